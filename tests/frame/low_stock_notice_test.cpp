/*
 * Runs LowStockNotice without a window, through the cycle its owner drives. scan() takes rows of
 * four texts, the last two the quantity and its level, and rebuilds the lines; rotate() then hands
 * out one line per call and blink() one colour per call. The two share state: a rotation sets the
 * blink back to its first step, and a new scan sets the rotation back to the first line.
 */
#include <gtest/gtest.h>

#include "frame/low_stock_notice.h"

namespace tallyro {
namespace {

// Text that is no number counts as 0, so "abc" against level 0 is low and 1 against "abc" is not.
// An empty field on either side means no report at all: "" against 5 stays out although 0 would be
// low.
TEST(LowStockNotice, ReportsRowsAtOrBelowTheirLevel) {
    struct Case { const char* quantity; const char* level; bool reported; };
    const Case cases[] = {{"5", "5", true},   {"6", "5", false}, {"4", "5", true},
                          {"5", "", false},   {"", "5", false},  {"abc", "0", true},
                          {"-1", "0", true},  {"0", "abc", true}, {"1", "abc", false}};
    for (const auto& c : cases) {
        LowStockNotice notice;
        bool any = notice.scan({{"可乐", "600ml", c.quantity, c.level}});
        EXPECT_EQ(any, c.reported) << c.quantity << " / " << c.level;
        if (c.reported) {
            EXPECT_EQ(notice.lines().at(0), "可乐 600ml 库存量不足");
        }
    }
}

TEST(LowStockNotice, RotatesThroughTheLinesAndRestartsTheBlink) {
    LowStockNotice notice;
    notice.scan({{"a", "1", "0", "1"}, {"b", "2", "0", "1"}, {"c", "3", "0", "1"}});
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(notice.rotate());
    EXPECT_EQ(shown, (std::vector<std::string>{"a 1 库存量不足", "b 2 库存量不足", "c 3 库存量不足",
                                                "a 1 库存量不足", "b 2 库存量不足"}));
    // blinkStep() is the step the next blink will show: it starts at 1, so two blinks leave it at
    // 3.
    unsigned colour = 0;
    notice.blink(colour);
    notice.blink(colour);
    EXPECT_EQ(notice.blinkStep(), 3);
    notice.rotate();
    EXPECT_EQ(notice.blinkStep(), 1);
}

TEST(LowStockNotice, ANewScanStartsTheRotationAgain) {
    LowStockNotice notice;
    notice.scan({{"a", "", "0", "1"}, {"b", "", "0", "1"}, {"c", "", "0", "1"}});
    notice.rotate();
    notice.rotate();
    // "c" is no longer low: the next line must come from the new scan.
    notice.scan({{"a", "", "0", "1"}, {"b", "", "0", "1"}, {"c", "", "9", "1"}});
    EXPECT_EQ(notice.rotate(), "a  库存量不足");
    notice.scan({{"a", "", "9", "1"}});
    EXPECT_FALSE(notice.running());
    EXPECT_EQ(notice.rotate(), "");
}

TEST(LowStockNotice, BlinksThroughTenColoursEveryTwoSeconds) {
    LowStockNotice notice;
    notice.scan({{"a", "", "0", "1"}});
    // The low byte falls by 35 from 255 to 150, then the two others fall by 35 from 212 to 37; the
    // eleventh call wraps to the first colour.
    const unsigned expected[] = {0x0000FF, 0x0000DC, 0x0000B9, 0x000096, 0xD4D4FF,
                                 0xB1B1FF, 0x8E8EFF, 0x6B6BFF, 0x4848FF, 0x2525FF, 0x0000FF};
    for (unsigned want : expected) {
        unsigned colour = 0;
        ASSERT_TRUE(notice.blink(colour));
        EXPECT_EQ(colour, want);
    }
    notice.stop();
    // 7 is none of the colours, so it shows that a refused blink leaves its argument untouched.
    unsigned colour = 7;
    EXPECT_FALSE(notice.blink(colour));
    EXPECT_EQ(colour, 7u);
}

TEST(LowStockNotice, StopsCountingPastTenThousandLines) {
    std::vector<LowStockRow> rows(12000, {"x", "y", "0", "1"});
    LowStockNotice notice;
    notice.scan(rows);
    // The limit lets one line past ten thousand: 12000 low rows give 10001 lines.
    EXPECT_EQ(notice.lines().size(), 10001u);
}

}  // namespace
}  // namespace tallyro
