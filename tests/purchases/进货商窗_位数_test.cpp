// A figure past what its field holds, typed into the purchase grid's cell
// or the record edit dialog's boxes by keys or by the keypad, is refused
// with a message naming the box: the cell and the row stay as they were.
#include <string>

#include "../keypad/keypad_keys.h"
#include "keypad/purchase_keypad.h"
#include "platform/figure_bound.h"
#include "purchase_records_fixture.h"

namespace tallyro::test {
namespace {

class PurchaseFiguresTest : public PurchaseRecordsWindowTest {};

// Twenty presses of 9 on a cell's keypad: the figure that passes the bound
// is refused with a message, never kept in part, and the row is unchanged.
TEST_F(PurchaseFiguresTest, TwentyNinesOnACellsKeypadAreRefusedAndTheRowKept) {
    struct Case {
        int column;
        FigureBound bound;
    };
    for (const Case& c : {Case{entryColumn::purchasePrice, FigureBound::amount()},
                          Case{entryColumn::quantity, FigureBound::whole32()}}) {
        SCOPED_TRACE(kEntryGridCaptions[static_cast<std::size_t>(c.column)]);
        进货商窗& w = openPricedRow();
        clickCell(w, 1, c.column);
        ASSERT_TRUE(w.数字框.Visible());
        const std::size_t shownBefore = messages.shown().size();
        messages.allowUnexpected(true);
        pressKeypad(w.purchaseKeypad->panel, "C " + std::string(20, '9'));
        messages.allowUnexpected(false);
        ASSERT_GT(messages.shown().size(), shownBefore) << "a refusal was shown";
        EXPECT_EQ(messages.shown()[shownBefore].text,
                  c.bound.refusal(kEntryGridCaptions[static_cast<std::size_t>(c.column)]));
        EXPECT_TRUE(c.bound.holds(w.修改区.Text())) << w.修改区.Text();
        EXPECT_EQ(cell(w, 1, entryColumn::purchasePrice), "10");
        EXPECT_EQ(cell(w, 1, entryColumn::quantity), "3");
        EXPECT_EQ(cell(w, 1, entryColumn::amount), "30");
        reopen();
    }
}

TEST_F(PurchaseFiguresTest, TheEditDialogsBoxesRefuseByKeys) {
    writeMonth(2026, 3, recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
    进货商窗& w = open();
    pickYear(w);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    forms::testing::activateWindow(w);
    w.改数量.SetFocus();
    w.改数量.selectAll();
    messages.expect(FigureBound::whole32().refusal("数量"));
    forms::testing::typeText(w, "9999999999");  // its tenth figure passes the bound
    EXPECT_EQ(w.改数量.Text(), "3");
}

}  // namespace
}  // namespace tallyro::test
