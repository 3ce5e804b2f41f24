// The stock window's keypad on each of its fields with the largest value
// typed: the window's fit check while the keypad shows and after it closed.
#include "../stock/stock_entry_fixture.h"
#include "keypad/stock_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::describe;
using forms::testing::fitFindings;

class StockKeypadFitTest : public test::AtEachScreen<test::StockEntryTest> {};

TEST_P(StockKeypadFitTest, EveryFieldHoldsItsLargestValue) {
    库存管理& w = openAdding();
    w.出售资料窗.setVisible(true);
    const auto findings = test::typedBesideKeypad(
        w, w.stockKeypad->panel,
        {{&w.进货价, "12345678.9"}, {&w.库存数量, "99999"}, {&w.不足提示量, "99999"}, {&w.定价, "12345678.9"},
         {&w.会员价, "12345678.9"}, {&w.优惠价, "12345678.9"}, {&w.税金, "1234567.89"}, {&w.多件数, "32767"},
         {&w.多件价, "12345678.9"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    w.数字框.setVisible(false);
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

TEST_P(StockKeypadFitTest, ThePriceBoundsHoldTheirLargestValue) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    // The list lies over the column boxes in this state; they wrap into
    // rows on the narrow pane of a small screen, none cut.
    ASSERT_EQ(w.查询清单.Top(), w.显示选项[0].Top());
    const auto findings = test::typedBesideKeypad(
        w, w.stockKeypad->panel, {{&w.上下金额[0], "12345678.9"}, {&w.上下金额[1], "12345678.9"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    test::pressKeypad(w.stockKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

INSTANTIATE_TEST_SUITE_P(Screens, StockKeypadFitTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
