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

class StockKeypadFitTest : public test::StockEntryTest {};

TEST_F(StockKeypadFitTest, EveryFieldHoldsItsLargestValue) {
    struct Case {
        forms::TextBox 库存管理::*field;
        const char* keys;
    };
    const Case cases[] = {
        {&库存管理::进货价, "12345678.9"}, {&库存管理::库存数量, "99999"},   {&库存管理::不足提示量, "99999"},
        {&库存管理::定价, "12345678.9"},   {&库存管理::会员价, "12345678.9"}, {&库存管理::优惠价, "12345678.9"},
        {&库存管理::税金, "1234567.89"},   {&库存管理::多件数, "32767"},      {&库存管理::多件价, "12345678.9"},
    };
    库存管理& w = openAdding();
    w.出售资料窗.setVisible(true);
    for (const Case& c : cases) {
        const auto findings = test::typedBesideKeypad(w, w.stockKeypad->panel, w.*c.field, c.keys);
        EXPECT_TRUE(findings.empty()) << c.keys << " typed\n" << describe(findings);
    }
    w.数字框.setVisible(false);
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

TEST_F(StockKeypadFitTest, ThePriceBoundsHoldTheirLargestValue) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
                 .quantity = "10"}});
    库存管理& w = openList();
    click(w.详细查询);
    for (int side : {0, 1}) {
        const auto findings = test::typedBesideKeypad(w, w.stockKeypad->panel, w.上下金额[side], "12345678.9");
        EXPECT_TRUE(findings.empty()) << side << "\n" << describe(findings);
    }
    test::pressKeypad(w.stockKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

}  // namespace
}  // namespace tallyro
