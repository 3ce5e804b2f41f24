// Tab in the purchase entry panel as a person meets it: with the supplier
// box open over the panel (rows in the grid under it, the cell editor open
// under the box), and after the cell editor ends an edit.  The keys are
// pressed as the system delivers them, to the widget with the focus.
#include <string>
#include <vector>

#include "purchases/进货商窗.h"

#include "../keypad/keypad_keys.h"
#include "keypad/purchase_keypad.h"
#include "purchase_window_fixture.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::Control;
using forms::testing::describeControl;
using forms::testing::pressTab;

class EntryPanelTabTest : public test::PurchaseWindowTest {
protected:
    void SetUp() override {
        PurchaseWindowTest::SetUp();
        writeAddressBook({{"厂商", "甲厂"}, {"厂商", "乙厂"}});
    }
    // The entry panel with two rows from the supply list of 甲厂.
    进货商窗& openEntryWithRows() {
        setStock({test::Stock{.category = "饮料", .name = "可乐", .spec = "瓶", .supplier = "甲厂"}});
        进货商窗& w = openEntry();
        pickSupplier(w, "甲厂");
        addSupplyLine(w, 0);
        addSupplyLine(w, 1);
        return w;
    }
    // The stops Tab reaches from the window itself until it comes round.
    static std::vector<Control*> tabStops(进货商窗& w) {
        std::vector<Control*> stops;
        w.focusItself();
        for (int press = 0; press < 40; ++press) {
            pressTab(w);
            Control* stop = w.ActiveControl();
            if (!stop || (!stops.empty() && stop == stops.front())) break;
            stops.push_back(stop);
        }
        return stops;
    }
    static std::string names(const std::vector<Control*>& stops) {
        std::string text;
        for (const Control* stop : stops) text += describeControl(stop) + " ";
        return text;
    }
    // Whether the control's middle lies inside the supplier box's place on
    // the window.
    static bool underTheBox(const 进货商窗& w, const Control& control) {
        const auto box = forms::testing::rectOnWindow(w.厂商框);
        const auto place = forms::testing::rectOnWindow(control);
        const double x = place.left + place.width / 2, y = place.top + place.height / 2;
        return x > box.left && x < box.left + box.width && y > box.top && y < box.top + box.height;
    }
    static bool inBox(const 进货商窗& w, const Control& control) {
        for (const Control* c = &control; c; c = c->Parent())
            if (c == &w.厂商框) return true;
        return false;
    }
};

// The supplier box is read right after its field: its kinds, names and ╳;
// past them it closes and Tab goes on through the panel, the grid among its
// stops, its buttons last.  Each stop shown and in front, none under the box
// while it is open.
TEST_F(EntryPanelTabTest, WithTheSupplierBoxOpenTabGoesThroughThePanelAndTheBoxAndNothingUnderIt) {
    for (const forms::PixelSize screen : {forms::PixelSize(1280, 1024), forms::PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        SCOPED_TRACE("at " + std::to_string(screen.width()) + " pixels");
        进货商窗& w = openEntryWithRows();
        clickCell(w, 1, entryColumn::barcode);  // the cell editor open, then the box over it
        ASSERT_TRUE(w.修改框.isShowing());
        forms::testing::click(w.进货厂商2);
        ASSERT_TRUE(w.厂商框.isShowing());
        ASSERT_TRUE(underTheBox(w, w.修改区));
        // The cell edit the box covered was left open while the focus went
        // elsewhere: the grid takes its turn, framing the cell.
        const std::vector<Control*> expected = {
            &w.进货厂商2, &w.挑选厂商[0], &w.挑选厂商[1], &w.挑选厂商[2], &w.厂商清单, &w.关闭视窗[3],
            &w.供货清单,  &w.出售表格,    &w.进货储存,    &w.清除表格,    &w.关闭视窗[4]};
        std::vector<Control*> stops;
        w.focusItself();
        for (int press = 0; press < 40; ++press) {
            pressTab(w);
            Control* stop = w.ActiveControl();
            if (!stop || (!stops.empty() && stop == stops.front())) break;
            stops.push_back(stop);
            EXPECT_TRUE(forms::testing::frontmostAtCentre(*stop)) << describeControl(stop);
            if (w.厂商框.isShowing()) {
                EXPECT_TRUE(inBox(w, *stop) || !underTheBox(w, *stop)) << describeControl(stop) << " lies under the box";
            }
        }
        EXPECT_EQ(stops, expected) << names(stops);
        EXPECT_FALSE(w.厂商框.isShowing()) << "Tab past the box closed it";
        // Space presses the panel's picture buttons reached by Tab.
        w.focusItself();
        for (int press = 0; press < 12 && w.ActiveControl() != &w.清除表格; ++press) pressTab(w);
        ASSERT_EQ(w.ActiveControl(), &w.清除表格) << describeControl(w.ActiveControl());
        forms::testing::pressKey(w, forms::key::Space);
        EXPECT_EQ(w.entryRowCount, 1) << "Space on the clear button clears the grid";
        for (int press = 0; press < 12 && w.ActiveControl() != &w.关闭视窗[4]; ++press) pressTab(w);
        ASSERT_EQ(w.ActiveControl(), &w.关闭视窗[4]) << describeControl(w.ActiveControl());
        forms::testing::pressKey(w, forms::key::Space);
        EXPECT_FALSE(w.新进货窗.Visible()) << "Space on the close button closes the panel";
        EXPECT_FALSE(w.厂商框.Visible());
        reopen();
    }
}

// Space or Enter on the supplier field opens the supplier box under it, as
// a click does; the focus stays on the field, and Tab reads the box next,
// Shift+Tab going back to the field.
TEST_F(EntryPanelTabTest, SpaceOrEnterOnTheSupplierFieldOpensItsBoxWhichTabReadsRightAfterIt) {
    for (const int key : {forms::key::Space, forms::key::Return}) {
        SCOPED_TRACE(key == forms::key::Space ? "Space" : "Enter");
        进货商窗& w = openEntry();
        w.focusItself();
        pressTab(w);
        ASSERT_EQ(w.ActiveControl(), &w.进货厂商2) << describeControl(w.ActiveControl());
        forms::testing::pressKey(w, key);
        ASSERT_TRUE(w.厂商框.isShowing()) << "the supplier box opens by keys";
        EXPECT_EQ(w.ActiveControl(), &w.进货厂商2) << describeControl(w.ActiveControl());
        EXPECT_EQ(w.进货厂商2.Text(), "") << "the key types nothing into the field";
        pressTab(w);
        EXPECT_EQ(w.ActiveControl(), &w.挑选厂商[0]) << describeControl(w.ActiveControl());
        pressTab(w, false);
        EXPECT_EQ(w.ActiveControl(), &w.进货厂商2) << describeControl(w.ActiveControl());
        reopen();
    }
}

// The grid is a stop where it lies, after the supply list: Tab reaches it
// from the panel's first stop and after its buttons alike, it frames a
// cell, and Space edits that cell as a click does.
TEST_F(EntryPanelTabTest, TabReachesTheGridInReadingOrderAndSpaceEditsItsFramedCell) {
    for (const forms::PixelSize screen : {forms::PixelSize(1280, 1024), forms::PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        SCOPED_TRACE("at " + std::to_string(screen.width()) + " pixels");
        进货商窗& w = openEntryWithRows();
        const auto problems = forms::testing::tabWalkProblems(w, forms::openPanels(w));
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        w.focusItself();
        const std::vector<Control*> stops = tabStops(w);
        const std::vector<Control*> expected = {&w.进货厂商2, &w.供货清单, &w.出售表格,
                                                &w.进货储存,  &w.清除表格, &w.关闭视窗[4]};
        EXPECT_EQ(stops, expected) << names(stops);
        w.focusItself();
        for (int press = 0; press < 12 && w.ActiveControl() != &w.出售表格; ++press) pressTab(w);
        ASSERT_EQ(w.ActiveControl(), &w.出售表格) << describeControl(w.ActiveControl());
        EXPECT_TRUE(forms::testing::keysGoTo(w, w.出售表格)) << forms::testing::keyReceiverKind(w);
        EXPECT_EQ(w.selectedCell, (std::array<int, 2>{entryColumn::barcode, 1})) << "the first cell a click edits";
        forms::testing::pressKey(w, forms::key::Space);
        EXPECT_TRUE(w.修改框.isShowing());
        EXPECT_EQ(w.ActiveControl(), &w.修改区) << describeControl(w.ActiveControl());
        reopen();
    }
}

// The cell editor ends its edit on Tab and the focus stays in the grid,
// so that the next Enter saves nothing; Tab from the grid goes on to the
// panel's save, clear and close buttons and round its stops back to the
// grid, and Space presses each of the buttons.
TEST_F(EntryPanelTabTest, AfterTheCellEditorEndsItsEditTabGoesFromTheGridToThePanelsStopsAndSpacePressesThem) {
    for (const forms::PixelSize screen : {forms::PixelSize(1280, 1024), forms::PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        SCOPED_TRACE("at " + std::to_string(screen.width()) + " pixels");
        进货商窗& w = openEntryWithRows();
        clickCell(w, 1, entryColumn::productName);
        ASSERT_TRUE(w.修改区.hasFocus());
        ASSERT_TRUE(forms::testing::frontmostAtCentre(w.修改区));
        forms::testing::typeAsTheSystemDoes(w, "ab");
        pressTab(w);  // ends the edit
        EXPECT_EQ(cell(w, 1, entryColumn::productName), "ab");
        EXPECT_FALSE(w.修改框.isShowing());
        EXPECT_EQ(w.ActiveControl(), &w.出售表格) << describeControl(w.ActiveControl());
        EXPECT_TRUE(forms::testing::keysGoTo(w, w.出售表格)) << forms::testing::keyReceiverKind(w);
        std::vector<Control*> stops;
        for (int press = 0; press < 6; ++press) {
            pressTab(w);
            stops.push_back(w.ActiveControl());
        }
        const std::vector<Control*> expected = {&w.进货储存, &w.清除表格, &w.关闭视窗[4],
                                                &w.进货厂商2, &w.供货清单, &w.出售表格};
        EXPECT_EQ(stops, expected) << names(stops);
        w.focusItself();
        for (int press = 0; press < 12 && w.ActiveControl() != &w.清除表格; ++press) pressTab(w);
        ASSERT_EQ(w.ActiveControl(), &w.清除表格) << describeControl(w.ActiveControl());
        forms::testing::pressKey(w, forms::key::Space);
        EXPECT_EQ(w.entryRowCount, 1) << "Space on the clear button clears the grid";
        pressTab(w);
        EXPECT_EQ(w.ActiveControl(), &w.关闭视窗[4]) << describeControl(w.ActiveControl());
        forms::testing::pressKey(w, forms::key::Space);
        EXPECT_FALSE(w.新进货窗.Visible()) << "Space on the close button closes the panel";
        reopen();
    }
}

// In the price and quantity editors, which take their figure from the
// keypad alone, Tab ends the edit as the keypad's equals key does: the
// cell takes the figure, the editor and the keypad close and the focus
// stays in the grid.  Enter there is still refused.
TEST_F(EntryPanelTabTest, TabEndsThePriceAndQuantityEditsAndEnterThereStaysRefused) {
    for (const int column : {entryColumn::purchasePrice, entryColumn::quantity}) {
        SCOPED_TRACE(column);
        进货商窗& w = openEntryWithRows();
        clickCell(w, 1, column);
        ASSERT_TRUE(w.数字框.isShowing());
        test::pressKeypad(w.purchaseKeypad->panel, "4 2");
        forms::testing::pressKey(w, forms::key::Return);
        EXPECT_TRUE(w.修改框.isShowing()) << "Enter is refused in the price and quantity editors";
        EXPECT_EQ(w.ActiveControl(), &w.修改区);
        pressTab(w);
        EXPECT_FALSE(w.修改框.isShowing());
        EXPECT_FALSE(w.数字框.isShowing());
        EXPECT_EQ(cell(w, 1, column), "42");
        EXPECT_EQ(w.ActiveControl(), &w.出售表格) << describeControl(w.ActiveControl());
        reopen();
    }
}

// With the focus on the grid, the arrows move the framed cell, scrolling
// it whole into view, and Space acts on it as a click does.
TEST_F(EntryPanelTabTest, TheArrowsMoveTheFramedCellAndSpaceEditsIt) {
    forms::setScreenPixels(800, 600);
    进货商窗& w = openEntryWithRows();
    clickCell(w, 1, entryColumn::barcode);
    forms::testing::typeAsTheSystemDoes(w, "9");
    forms::testing::pressKey(w, forms::key::Return);
    ASSERT_EQ(w.ActiveControl(), &w.出售表格);
    for (int press = 0; press < 14; ++press) forms::testing::pressKey(w, forms::key::Right);
    forms::testing::pressKey(w, forms::key::Down);
    EXPECT_EQ(w.selectedCell, (std::array<int, 2>{entryColumn::remark, 2}));
    const auto viewport = forms::testing::rectOnWindow(w.限制范围);
    const auto canvas = forms::testing::rectOnWindow(w.出售表格);
    const double cellRight = canvas.left + w.columnRights[entryColumn::remark];
    EXPECT_LE(cellRight, viewport.left + viewport.width + 1) << "the framed cell is scrolled into view";
    forms::testing::pressKey(w, forms::key::Space);
    EXPECT_TRUE(w.修改框.isShowing());
    EXPECT_EQ(w.ActiveControl(), &w.修改区);
    forms::testing::typeAsTheSystemDoes(w, "xy");
    forms::testing::pressKey(w, forms::key::Return);
    EXPECT_EQ(cell(w, 2, entryColumn::remark), "xy");
    EXPECT_EQ(w.ActiveControl(), &w.出售表格);
}

}  // namespace
}  // namespace tallyro
