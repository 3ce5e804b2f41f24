/*
 * Checks which typed figures a bound accepts and what its refusal says. A bound judges the text
 * itself, so unfinished entries and figures too long for an integer type are tried as well as
 * values on either side of each limit.
 */
#include "platform/figure_bound.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyro {
namespace {

TEST(FigureBound, HoldsWhatItsFieldHoldsAndNothingPast) {
    struct Case {
        FigureBound bound;
        std::string text;
        bool held;
    };
    // Twenty nines exceed even an unsigned 64-bit integer, so holds() must refuse them without
    // relying on a wrapped value.
    const std::string twenty(20, '9');
    // An amount has two limits: 922337203685478 has fifteen digits but is one too large, while
    // 12345678901234.56 is small enough but has sixteen.
    const Case cases[] = {
        {FigureBound::whole16(), "32767", true},
        {FigureBound::whole16(), "32768", false},
        {FigureBound::whole16(), "9876543210", false},
        {FigureBound::whole16(), "", true},
        {FigureBound::whole32(), "2147483647", true},
        {FigureBound::whole32(), "2147483648", false},
        {FigureBound::whole32(), "99999999999", false},
        {FigureBound::whole32(), twenty, false},
        {FigureBound::amount(), "922337203685477", true},
        {FigureBound::amount(), "922337203685478", false},
        {FigureBound::amount(), "9999999999.99", true},
        {FigureBound::amount(), "1234567890123.45", true},   // fifteen figures
        {FigureBound::amount(), "12345678901234.56", false},  // sixteen
        {FigureBound::amount(), "12345678901234567890123", false},
        {FigureBound::amount(), twenty, false},
        {FigureBound::amount(), "12.", true},
        {FigureBound::amount(), ".", true},
        {FigureBound::upTo(99), "99", true},
        {FigureBound::upTo(99), "100", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bound.holds(c.text), c.held) << c.text << " up to " << c.bound.largest();
}

TEST(FigureBound, ItsRefusalNamesTheBoxAndTheBound) {
    EXPECT_EQ(FigureBound::whole16().refusal("补货数量"), "补货数量超出范围：最大 32767");
    EXPECT_EQ(FigureBound::whole32().refusal("库存数量"), "库存数量超出范围：最大 2147483647");
    // The amount's message also states the digit limit, since a figure below the maximum can be
    // refused for its length.
    EXPECT_EQ(FigureBound::amount().refusal("消费金额"),
              "消费金额超出范围：金额最多 15 位数字，最大 922337203685477");
}

}  // namespace
}  // namespace tallyro
