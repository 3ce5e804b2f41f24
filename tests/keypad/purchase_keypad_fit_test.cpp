// The purchase window's keypad on the entry grid's price and quantity
// cells and on the record edit dialog with the largest values typed: the
// window's fit check while the keypad shows and after it closed.
#include "../purchases/purchase_records_fixture.h"
#include "keypad/purchase_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::describe;
using forms::testing::fitFindings;

class PurchaseKeypadFitTest : public test::AtEachScreen<test::PurchaseRecordsWindowTest> {};

TEST_P(PurchaseKeypadFitTest, TheGridCellsHoldTheirLargestValues) {
    进货商窗& w = openEntry();
    PurchaseWindowTest::fillGrid(w, 2);
    w.今天出售记录();
    // The grid scrolls sideways: a column its viewport cuts scrolls into view.
    const std::vector<forms::testing::FitAllowance> scrolled = {
        {&w.出售表格, "scrolls sideways", "is cut by the edge of its container"}};
    for (int column : {entryColumn::purchasePrice, entryColumn::quantity}) {
        clickCell(w, 1, column);
        ASSERT_TRUE(w.数字框.Visible()) << column;
        const std::string value = column == entryColumn::quantity ? "99999" : "12345678.9";
        test::pressKeypad(w.purchaseKeypad->panel, "C " + value);
        const auto findings = test::fitFindingsBesideKeypad(w, w.数字框, w.修改区, scrolled);
        EXPECT_TRUE(findings.empty()) << value << " typed\n" << describe(findings);
        test::pressKeypad(w.purchaseKeypad->panel, "=");
        EXPECT_TRUE(fitFindings(w, scrolled).empty()) << value << " written\n" << describe(fitFindings(w, scrolled));
    }
}

TEST_P(PurchaseKeypadFitTest, TheEditDialogHoldsItsLargestValues) {
    writeMonth(2026, 3, test::recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
    进货商窗& w = open();
    pickYear(w);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    const auto findings =
        test::typedBesideKeypad(w, w.purchaseKeypad->panel, {{&w.改进价, "12345678.9"}, {&w.改数量, "99999"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    test::pressKeypad(w.purchaseKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

INSTANTIATE_TEST_SUITE_P(Screens, PurchaseKeypadFitTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
