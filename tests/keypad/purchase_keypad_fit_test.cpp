// The purchase window's keypad on the entry grid's price and quantity
// cells and on the record edit dialog with the largest values typed: the
// window's fit check while the keypad shows and after it closed.
#include "../purchases/purchase_records_fixture.h"
#include "keypad/purchase_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"
#include "platform/figure_bound.h"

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

// Ten to fifteen figures typed on the keypad into a price cell: the
// editor's digits stay readable, the editor widens only as its figure
// needs, the next cell's figure stays in view beside it, and the refused
// sixteenth figure gives the editor back the width of what it holds again.
TEST_P(PurchaseKeypadFitTest, TheGridEditorShowsTenToFifteenFiguresReadableBesideTheNextFigure) {
    进货商窗& w = openPricedRow();
    const std::vector<forms::testing::FitAllowance> scrolled = {
        {&w.出售表格, "scrolls sideways", "is cut by the edge of its container"}};
    const std::string figures = "123456789012345";
    for (std::size_t count = 10; count <= figures.size(); ++count) {
        SCOPED_TRACE(std::to_string(count) + " figures");
        clickCell(w, 1, entryColumn::purchasePrice);
        ASSERT_TRUE(w.数字框.Visible());
        test::pressKeypad(w.purchaseKeypad->panel, "C " + figures.substr(0, count));
        ASSERT_EQ(w.修改区.Text(), figures.substr(0, count));
        EXPECT_EQ(w.修改区.FontSize(), w.出售表格.FontSize()) << "the digits keep the grid's size";
        const auto findings = test::fitFindingsBesideKeypad(w, w.数字框, w.修改区, scrolled);
        EXPECT_TRUE(findings.empty()) << describe(findings);
    }
    const double openedWidth = [&] {
        clickCell(w, 1, entryColumn::purchasePrice);
        return w.修改框.Width();
    }();
    test::pressKeypad(w.purchaseKeypad->panel, figures);
    messages.expect(FigureBound::amount().refusal("进货价"));
    test::pressKeypad(w.purchaseKeypad->panel, "6");
    ASSERT_EQ(w.修改区.Text(), "10") << "the refusal puts back the cell's figure";
    EXPECT_EQ(w.修改框.Width(), openedWidth) << "the editor is as wide as before the typing";
    EXPECT_EQ(w.修改区.Width(), openedWidth);
    const auto findings = test::fitFindingsBesideKeypad(w, w.数字框, w.修改区, scrolled);
    EXPECT_TRUE(findings.empty()) << "after the refusal\n" << describe(findings);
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
