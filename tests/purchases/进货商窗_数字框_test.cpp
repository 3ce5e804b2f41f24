// The purchase window's keypad: opened by a click on a price or quantity
// cell beside the cell editor, or by the record edit dialog's boxes; the
// point by column; equals writing the cell and the row's amount back, far
// down the grid too; the dialog's boxes normalised and the dialog kept open.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../keypad/keypad_fit.h"
#include "../keypad/keypad_keys.h"
#include "keypad/keypad_place.h"
#include "keypad/purchase_keypad.h"
#include "platform/amounts.h"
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

// 1234567890 x 9876543210 would be stored as 12193263111263500000: the
// figure that makes such an amount is refused, naming its column, and the
// row keeps what it held.
TEST_F(PurchaseKeypadTest, AFigureMakingAnAmountBeyondTheFiguresIsRefusedNamingItsColumn) {
    进货商窗& w = openGrid(1);
    const std::string stockBefore = folder.readBytes(kStockFile);
    clickCell(w, 1, entryColumn::purchasePrice);
    keys(w, "1234567890 =");
    ASSERT_EQ(cell(w, 1, entryColumn::amount), "3703703670");
    clickCell(w, 1, entryColumn::quantity);
    messages.expect(amountBeyondFiguresMessage("进货量"));
    keys(w, "2147483647 =");  // the largest quantity: held, but not priced
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].text.find("922337203685477"), std::string::npos);
    EXPECT_EQ(cell(w, 1, entryColumn::quantity), "3");
    EXPECT_EQ(cell(w, 1, entryColumn::amount), "3703703670");
    EXPECT_EQ(drawnCell(w, 1, entryColumn::quantity), "3");

    // The price typed last, with the large quantity already in the row.
    w.entryGrid[1][entryColumn::purchasePrice] = "10";
    w.entryGrid[1][entryColumn::quantity] = "2147483647";
    w.今天出售记录();
    clickCell(w, 1, entryColumn::purchasePrice);
    messages.expect(amountBeyondFiguresMessage("进货价"));
    keys(w, "1234567890 =");
    EXPECT_EQ(cell(w, 1, entryColumn::purchasePrice), "10");
    EXPECT_EQ(folder.readBytes(kStockFile), stockBefore);
    EXPECT_EQ(messages.pending(), 0u);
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

// A grid of thirty rows added from the supply list, as a person fills it,
// so that it scrolls: wherever the grid shows the clicked row (at the top,
// in the middle, at the bottom), the keypad covers no button, no scroll
// bar, not the row it types into, and no more entry boxes and rows of the
// grid than the fewest any place in the window would.
class PurchaseFullGridKeypadTest : public AtEachScreen<PurchaseKeypadTest> {
protected:
    static constexpr int kRows = 30;

    进货商窗& openFullGrid() {
        writeAddressBook({{"厂商", "甲厂"}});
        进货商窗& w = openEntry();
        pickSupplier(w, "甲厂");
        const int newItem = w.供货清单.ListCount() - 1;
        for (int r = 1; r <= kRows; ++r) addSupplyLine(w, newItem);
        return w;
    }
    // The point of the window over the middle of a cell, as the grid shows it now.
    static double windowX(const 进货商窗& w, int column) {
        return areaOnWindow(w.出售表格).left + cellX(w, column);
    }
    static double windowY(const 进货商窗& w, int row) { return areaOnWindow(w.出售表格).top + cellY(w, row); }
    // Scrolls the grid by its bars until the cell shows, then clicks it where it shows.
    static void scrollToAndClick(进货商窗& w, int row, int column) {
        const WindowArea shown = areaOnWindow(w.限制范围);
        if (w.卷轴上下.Visible()) {
            const double rowTop = w.rowBottoms[static_cast<std::size_t>(row - 1)] - 45;
            const int value = static_cast<int>(std::lround((rowTop - shown.height / 2) / 360));
            forms::testing::dragThumb(w.卷轴上下, std::clamp(value, 0, w.卷轴上下.Max()));
        }
        if (w.卷轴左右.Visible() && windowX(w, column) > shown.right() - 240) {
            const int value = static_cast<int>(std::ceil((cellX(w, column) - shown.width / 2) / 360));
            forms::testing::dragThumb(w.卷轴左右, std::clamp(value, 0, w.卷轴左右.Max()));
        }
        forms::testing::mouseMoveAt(w, windowX(w, column), windowY(w, row));
        forms::testing::clickAt(w, windowX(w, column), windowY(w, row));
    }
    // The grid's rows as the viewport shows them, row 0 the headings.
    static std::vector<WindowArea> shownRows(const 进货商窗& w) {
        const WindowArea canvas = areaOnWindow(w.出售表格), viewport = areaOnWindow(w.限制范围);
        std::vector<WindowArea> rows;
        for (int r = 0; r <= kRows; ++r) {
            const double top = r == 0 ? 0 : w.rowBottoms[static_cast<std::size_t>(r - 1)] - 45;
            const double bottom = w.rowBottoms[static_cast<std::size_t>(r)] - 45;
            rows.push_back(WindowArea{canvas.left, canvas.top + top, canvas.width, bottom - top}.within(viewport));
        }
        return rows;
    }
    // Entry boxes of the window a click reaches, then the grid's other rows
    // that show.
    static std::pair<int, int> covered(const WindowArea& pad, const std::vector<WindowArea>& boxes,
                                       const std::vector<WindowArea>& rows, int row) {
        int boxesCovered = 0, rowsCovered = 0;
        for (const WindowArea& box : boxes) boxesCovered += pad.meets(box);
        for (std::size_t r = 0; r < rows.size(); ++r)
            rowsCovered += static_cast<int>(r) != row && rows[r].width > 0 && pad.meets(rows[r]);
        return {boxesCovered, rowsCovered};
    }
};

TEST_P(PurchaseFullGridKeypadTest, AtTheTopMiddleAndBottomRowItCoversNoButtonNoBarAndAsLittleAsItCan) {
    for (int row : {1, kRows / 2, kRows}) {
        for (int column : {entryColumn::purchasePrice, entryColumn::quantity}) {
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
            进货商窗& w = openFullGrid();
            ASSERT_EQ(w.entryRowCount, kRows + 1);
            if (GetParam().height == 600) {
                ASSERT_TRUE(w.卷轴上下.Visible()) << "thirty rows scroll at 800 x 600";
            }
            const KeypadClearance clearance(w, w.数字框);
            w.数字框.setVisible(false);
            const std::vector<const forms::Control*> buttons = buttonsReachable(w);
            scrollToAndClick(w, row, column);
            ASSERT_TRUE(w.数字框.Visible());
            ASSERT_EQ(w.selectedCell[1], row);
            ASSERT_EQ(w.selectedCell[0], column);

            const WindowArea pad = areaOnWindow(w.数字框), editor = areaOnWindow(w.修改框);
            const WindowArea ownRow = areaOnWindow(w.限制范围).rowAt(editor);
            EXPECT_FALSE(pad.meets(ownRow)) << "the row it types into";
            clearance.expectFree(w.修改区, {&w.卷轴上下, &w.卷轴左右});

            // The fewest boxes and rows any place of the window covers that
            // stays off the buttons, the bars, the editor and its row.
            std::vector<WindowArea> never = {ownRow, editor};
            for (const forms::Control* c : buttons) never.push_back(areaOnWindow(*c));
            for (const forms::Control* bar : {static_cast<const forms::Control*>(&w.卷轴上下),
                                              static_cast<const forms::Control*>(&w.卷轴左右)})
                if (bar->isShowing()) never.push_back(areaOnWindow(*bar));
            std::vector<WindowArea> boxes;
            for (const forms::Control* box : {static_cast<const forms::Control*>(&w.进货厂商2),
                                              static_cast<const forms::Control*>(&w.查询年份),
                                              static_cast<const forms::Control*>(&w.合作厂商)})
                if (box->isShowing()) boxes.push_back(areaOnWindow(*box));
            const std::vector<WindowArea> rows = shownRows(w);
            std::pair<int, int> fewest{1000, 1000};
            for (double top = 0; top + pad.height <= w.Height(); top += 15)
                for (double left = 0; left + pad.width <= w.Width(); left += 15) {
                    const WindowArea place{left, top, pad.width, pad.height};
                    if (std::none_of(never.begin(), never.end(), [&](const WindowArea& a) { return place.meets(a); }))
                        fewest = std::min(fewest, covered(place, boxes, rows, row));
                }
            ASSERT_LT(fewest.first, 1000) << "some place covers no button";
            EXPECT_EQ(covered(pad, boxes, rows, row), fewest)
                << "keypad at " << pad.left << ", " << pad.top << " in a window of " << w.Width() << " x "
                << w.Height();

            // A figure typed on the keypad goes into the cell.
            keys(w, "C 1 2 3 4 . 5 =");
            EXPECT_EQ(cell(w, row, column), column == entryColumn::purchasePrice ? "1234.5" : "12345");
            reopen();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PurchaseFullGridKeypadTest, bothScreens(), screenName);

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
