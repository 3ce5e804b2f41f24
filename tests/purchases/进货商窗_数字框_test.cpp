// The purchase window's keypad: opened by a click on a price or quantity
// cell beside the cell editor, or by the record edit dialog's boxes; the
// point by column; equals writing the cell and the row's amount back, far
// down the grid too; the dialog's boxes normalised and the dialog kept open.
#include <string>

#include "../keypad/keypad_fit.h"
#include "../keypad/keypad_keys.h"
#include "keypad/keypad_place.h"
#include "keypad/purchase_keypad.h"
#include "purchase_records_fixture.h"

namespace tallyro::test {
namespace {

using forms::testing::clickItem;
using forms::testing::rectOnWindow;
using forms::testing::WindowRect;

class PurchaseKeypadTest : public PurchaseRecordsWindowTest {
protected:
    // The entry panel with `rows` rows, each of price 10 and quantity 3.
    进货商窗& openGrid(int rows) {
        进货商窗& w = openEntry();
        PurchaseWindowTest::fillGrid(w, rows);
        for (int r = 1; r <= rows; ++r) {
            w.entryGrid[static_cast<std::size_t>(r)][entryColumn::purchasePrice] = "10";
            w.entryGrid[static_cast<std::size_t>(r)][entryColumn::quantity] = "3";
        }
        w.今天出售记录();
        return w;
    }
    // The edit dialog of a stored record of price 10 and quantity 3.
    进货商窗& openEditDialog() {
        writeMonth(2026, 3, recordLine("甲厂", "2026年3月1日", "10", "3", "30"));
        进货商窗& w = open();
        pickYear(w);
        clickItem(w.进货清单, w.进货清单.ListCount() - 1);
        press(w.修改钮);
        return w;
    }
    static void keys(进货商窗& w, const std::string& sequence) { pressKeypad(w.purchaseKeypad->panel, sequence); }
    static bool calculatorCleared(const 进货商窗& w) {
        return w.keypadCalculator.state == 0 && w.keypadCalculator.accumulator == Currency{} &&
               w.keypadCalculator.pendingOperator.empty();
    }
};

struct GridCase {
    const char* name;
    int column;
    const char* before;  // the cell before the click
    const char* keys;
    const char* cell;
    const char* amount;
};

TEST_F(PurchaseKeypadTest, EqualsWritesTheCellAndTheRowsAmount) {
    const GridCase cases[] = {
        {"price replaced", entryColumn::purchasePrice, "12.5", "8 =", "8", "24"},
        {"price 1.1", entryColumn::purchasePrice, "10", "1 . 1 =", "1.1", "3.3"},
        {"quantity takes no point", entryColumn::quantity, "3", "7 除 2 . =", "3.5", "35"},
        {"cleared", entryColumn::purchasePrice, "10", "C =", "0", "0"},
        {"backspace after the click", entryColumn::purchasePrice, "12.5", "< =", "12", "36"},
        {"price 1.23456", entryColumn::purchasePrice, "10", "1.23456 =", "1.2346", "3.7038"},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        进货商窗& w = openGrid(2);
        w.entryGrid[1][static_cast<std::size_t>(c.column)] = c.before;
        w.今天出售记录();
        clickCell(w, 1, c.column);
        ASSERT_EQ(w.keypadTarget, 1);
        keys(w, c.keys);
        EXPECT_EQ(cell(w, 1, c.column), c.cell);
        EXPECT_EQ(cell(w, 1, entryColumn::amount), c.amount);
        EXPECT_EQ(drawnCell(w, 1, c.column), c.cell) << "the grid was drawn again";
        EXPECT_FALSE(w.修改框.Visible());
        EXPECT_FALSE(w.数字框.Visible());
        EXPECT_EQ(w.keypadTarget, 0);
        EXPECT_TRUE(calculatorCleared(w));
        reopen();
    }
}

TEST_F(PurchaseKeypadTest, AClickOnAPriceOrQuantityOpensItBesideTheEditorWithAFreshCalculator) {
    进货商窗& w = openGrid(3);
    w.keypadCalculator.pendingOperator = "乘";
    w.keypadCalculator.state = KeypadCalculator::kAfterOperator;
    clickCell(w, 2, entryColumn::quantity);
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_TRUE(calculatorCleared(w));
    EXPECT_TRUE(w.修改框.Visible());
    EXPECT_EQ(w.修改区.Text(), "3");
    // Beside the editor it would cover the row's other cells, right under
    // it the third row's: under the last row, centred on the editor, is the
    // nearest free place.
    const WindowArea editor = areaOnWindow(w.修改框);
    const double lastRowBottom = areaOnWindow(w.出售表格).top + w.rowBottoms[3] - 45;
    EXPECT_EQ(w.数字框.Left(), editor.left + (editor.width - w.数字框.Width()) / 2);
    EXPECT_EQ(w.数字框.Top(), lastRowBottom + 60);

    // Another cell before equals drops what was typed.
    keys(w, "9");
    clickCell(w, 1, entryColumn::productName);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(cell(w, 2, entryColumn::quantity), "3");
}

TEST_F(PurchaseKeypadTest, FarDownTheGridItStaysInsideTheWindowAndWritesTheRightRow) {
    进货商窗& w = openGrid(300);
    clickCell(w, 300, entryColumn::purchasePrice);
    ASSERT_EQ(w.selectedCell[1], 300);
    EXPECT_LE(w.数字框.Top() + w.数字框.Height(), w.Height());
    keys(w, "C 5 =");
    EXPECT_EQ(cell(w, 300, entryColumn::purchasePrice), "5");
    EXPECT_EQ(cell(w, 300, entryColumn::amount), "15");
    EXPECT_EQ(cell(w, 44, entryColumn::purchasePrice), "10") << "row 300 is not row 44";
}

// The row's other cells stay in sight while a price or quantity is typed.
TEST_F(PurchaseKeypadTest, InTheGridTheKeypadCoversNoCellOfTheRowItTypesInto) {
    for (int row : {1, 2, 300}) {
        for (int column : {entryColumn::purchasePrice, entryColumn::quantity}) {
            SCOPED_TRACE(std::to_string(row) + "/" + std::to_string(column));
            进货商窗& w = openGrid(300);
            clickCell(w, row, column);
            ASSERT_TRUE(w.数字框.Visible());
            const WindowRect pad = rectOnWindow(w.数字框);
            const WindowRect editor = rectOnWindow(w.修改框);
            const WindowRect grid = rectOnWindow(w.限制范围);
            EXPECT_FALSE(pad.meets({grid.left, editor.top, grid.width, editor.height}));
            EXPECT_GE(pad.top, 0);
            EXPECT_LE(pad.top + pad.height, w.Height());
            EXPECT_LE(pad.left + pad.width, w.Width());
            reopen();
        }
    }
}

TEST_F(PurchaseKeypadTest, InTheEditDialogTheKeypadCoversNoBoxOrButtonOfTheDialog) {
    进货商窗& w = openEditDialog();
    ASSERT_TRUE(w.修改窗.Visible());
    const std::vector<forms::Control*> dialog = {&w.改日期, &w.改进价, &w.改数量, &w.改结法[0],
                                                 &w.改结法[1], &w.修改确定, &w.关闭视窗[6]};
    for (forms::TextBox* box : {&w.改进价, &w.改数量}) {
        SCOPED_TRACE(box == &w.改进价 ? "price" : "quantity");
        w.数字框.setVisible(false);
        forms::testing::click(*box);
        ASSERT_TRUE(w.数字框.Visible());
        const WindowRect pad = rectOnWindow(w.数字框);
        for (std::size_t k = 0; k < dialog.size(); ++k)
            if (dialog[k]->isShowing()) {
                EXPECT_FALSE(pad.meets(rectOnWindow(*dialog[k]))) << "control " << k;
            }
        EXPECT_GE(pad.left, 0);
        EXPECT_LE(pad.top + pad.height, w.Height());
    }
}

// A short grid with the viewport empty below it: wherever a price or
// quantity is typed, the keypad lies over no cell of another row and not
// over the headings, at both screen sizes.
class PurchaseGridKeypadTest : public AtEachScreen<PurchaseKeypadTest> {
protected:
    // A drawn row on the window, as far as the grid's viewport shows it;
    // row 0 holds the headings.
    static WindowArea drawnRow(const 进货商窗& w, int row) {
        const WindowArea canvas = areaOnWindow(w.出售表格);
        const double top = row == 0 ? 0 : w.rowBottoms[static_cast<std::size_t>(row - 1)] - 45;
        const double bottom = w.rowBottoms[static_cast<std::size_t>(row)] - 45;
        return WindowArea{canvas.left, canvas.top + top, canvas.width, bottom - top}.within(areaOnWindow(w.限制范围));
    }
};

TEST_P(PurchaseGridKeypadTest, TheKeypadCoversNoCellOfAnotherRowAndNoHeading) {
    const struct {
        int rows, clicked;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {8, 1}, {3, 2}, {8, 5}, {8, 8}};
    for (const auto& c : cases) {
        for (int column : {entryColumn::purchasePrice, entryColumn::quantity}) {
            SCOPED_TRACE(std::to_string(c.rows) + " rows, row " + std::to_string(c.clicked) + ", column " +
                         std::to_string(column));
            进货商窗& w = openGrid(c.rows);
            const KeypadClearance clearance(w, w.数字框);
            clickCell(w, c.clicked, column);
            ASSERT_TRUE(w.数字框.Visible());
            keys(w, "C 1 2 3");
            const WindowArea pad = areaOnWindow(w.数字框);
            for (int row = 0; row <= c.rows; ++row) {
                if (row == c.clicked) continue;
                EXPECT_FALSE(pad.meets(drawnRow(w, row))) << "row " << row;
            }
            const WindowArea editor = areaOnWindow(w.修改框);
            EXPECT_FALSE(pad.meets(areaOnWindow(w.限制范围).rowAt(editor))) << "the row it types into";
            clearance.expectFree(w.修改区, {});
            reopen();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PurchaseGridKeypadTest, bothScreens(), screenName);

TEST_F(PurchaseKeypadTest, AnEmptyQuantityGivesAnAmountOfZero) {
    进货商窗& w = openGrid(1);
    w.entryGrid[1][entryColumn::quantity] = "";
    clickCell(w, 1, entryColumn::purchasePrice);
    keys(w, "C 4 =");
    EXPECT_EQ(cell(w, 1, entryColumn::amount), "0");
}

TEST_F(PurchaseKeypadTest, TheEditDialogsBoxesAreNormalisedAndTheDialogStaysOpen) {
    进货商窗& w = openEditDialog();
    ASSERT_TRUE(w.修改窗.Visible());

    const KeypadClearance clearance(w, w.数字框);
    forms::testing::click(w.改数量);
    EXPECT_EQ(w.keypadTarget, 3);
    clearance.expectFree(w.改数量, {&w.改进价});
    keys(w, "C 7 除 2 . =");
    EXPECT_EQ(w.改数量.Text(), "4") << "3.5 to the even neighbour, no point taken";
    EXPECT_TRUE(w.修改窗.Visible());
    EXPECT_FALSE(w.数字框.Visible());

    forms::testing::click(w.改进价);
    EXPECT_EQ(w.keypadTarget, 2);
    keys(w, "C 1 . 2 3 4 5 6 =");
    EXPECT_EQ(w.改进价.Text(), "1.2346");
    EXPECT_EQ(w.改金额.Caption(), "共计金额：4.9384");
    EXPECT_EQ(month(2026, 3), recordLine("甲厂", "2026年3月1日", "10", "3", "30")) << "only 确定修改 stores";
}

}  // namespace
}  // namespace tallyro::test
