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
// past them it closes and Tab goes on through the panel.  Each stop shown
// and in front, none under the box while it is open.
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
        // The cell editor the box covered takes its turn once the box closed;
        // its Tab ends the edit, the grid keeping the focus round the cell.
        const std::vector<Control*> expected = {
            &w.进货厂商2, &w.挑选厂商[0], &w.挑选厂商[1], &w.挑选厂商[2], &w.厂商清单,
            &w.关闭视窗[3], &w.供货清单,  &w.修改区,      &w.出售表格};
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

// The cell editor ends its edit on Tab and the focus stays in the grid,
// so that the next Enter saves nothing; Tab from the grid goes round the
// panel's stops from the first, reaching its save, clear and close buttons,
// and Space presses each of them.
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
        for (int press = 0; press < 5; ++press) {
            pressTab(w);
            stops.push_back(w.ActiveControl());
        }
        const std::vector<Control*> expected = {&w.进货厂商2, &w.供货清单, &w.进货储存, &w.清除表格,
                                                &w.关闭视窗[4]};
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
