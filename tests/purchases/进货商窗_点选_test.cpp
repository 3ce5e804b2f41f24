// Clicks on the entry grid: the cell under the pointer, deleting a row,
// the columns that open nothing, the payment, reminder and shelf-life
// pickers with their preselection and messages, and a cell shown only in
// part.
#include "purchases/进货商窗.h"

#include "purchase_window_fixture.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;

class GridClickTest : public test::PurchaseWindowTest {
protected:
    进货商窗& openWithRows(int rows) {
        进货商窗& w = openEntry();
        fillGrid(w, rows);
        return w;
    }
    static void moveTo(进货商窗& w, double x, double y) { mouseMove(w.出售表格, 0, 0, x, y); }
    static void release(进货商窗& w, double x, double y) { click(w.出售表格, x, y); }
};

// ---- Tracking ----

TEST_F(GridClickTest, TheCellUnderThePointerIsTrackedAndShownInTheLabels) {
    进货商窗& w = openWithRows(4);
    moveTo(w, cellX(w, 4), cellY(w, 3));
    EXPECT_EQ(w.hoverCell, (std::array<int, 2>{4, 3}));
    EXPECT_EQ(w.现在位置.Caption(), "位置 4");
    EXPECT_EQ(w.行位置.Caption(), "行置 3");
    // On an edge the column tracked before stays; on a rule the row does.
    moveTo(w, w.columnRights[6], w.rowBottoms[1]);
    EXPECT_EQ(w.hoverCell, (std::array<int, 2>{4, 3}));
    // Over the caption row the row stays too, and a click acts on it.
    moveTo(w, cellX(w, 5), cellY(w, 0));
    EXPECT_EQ(w.hoverCell, (std::array<int, 2>{5, 3}));
    EXPECT_EQ(w.行位置.Caption(), "行置 0");
    release(w, cellX(w, 5), cellY(w, 0));
    EXPECT_EQ(w.selectedCell, (std::array<int, 2>{5, 3}));
    EXPECT_TRUE(w.修改框.Visible());
    EXPECT_EQ(w.修改区.Text(), cell(w, 3, 5));
}

TEST_F(GridClickTest, WithoutADataRowTrackedAClickDoesNothing) {
    进货商窗& w = openWithRows(2);
    moveTo(w, cellX(w, 4), cellY(w, 0));
    release(w, cellX(w, 4), cellY(w, 0));
    EXPECT_EQ(w.hoverCell[1], 0);
    EXPECT_FALSE(w.修改框.Visible());
    // The grid, given the focus by the click, frames its first cell a click
    // edits, not the caption under the pointer.
    EXPECT_EQ(w.selectedCell, (std::array<int, 2>{entryColumn::barcode, 1}));
    // A row tracked before and deleted since is no data row either.
    moveTo(w, cellX(w, 4), cellY(w, 2));
    w.entryRowCount = 2;
    release(w, cellX(w, 4), cellY(w, 2));
    EXPECT_FALSE(w.修改框.Visible());
}

TEST_F(GridClickTest, TheEditorCoversTheClickedCell) {
    进货商窗& w = openWithRows(3);
    clickCell(w, 2, entryColumn::spec);
    EXPECT_EQ(w.修改框.Top(), w.rowBottoms[1] - 45);
    EXPECT_EQ(w.修改框.Top(), 2 * 255);
    EXPECT_EQ(w.修改框.Left(), w.columnRights[4]);
    EXPECT_EQ(w.修改框.Width(), w.columnRights[5] - w.columnRights[4] + 15);
    EXPECT_EQ(w.修改区.Width(), w.修改框.Width());
}

// ---- Deleting ----

TEST_F(GridClickTest, TheCrossOfRowTwoOfFourMovesRowsThreeAndFourUp) {
    进货商窗& w = openWithRows(4);
    for (int r = 1; r <= 4; ++r) w.entryGrid[static_cast<std::size_t>(r)][entryColumn::lowStockLevel] = std::to_string(r);
    clickCell(w, 2, entryColumn::remove);
    EXPECT_EQ(w.entryRowCount, 4);
    EXPECT_EQ(cell(w, 2, entryColumn::productName), "名3");
    EXPECT_EQ(cell(w, 3, entryColumn::productName), "名4");
    EXPECT_EQ(cell(w, 2, entryColumn::lowStockLevel), "3");
    EXPECT_EQ(cell(w, 3, entryColumn::lowStockLevel), "4");
    EXPECT_EQ(cell(w, 4, entryColumn::productName), "");
    EXPECT_FALSE(w.修改框.Visible());
    EXPECT_EQ(w.出售表格.Height(), 255 * 4 + 30);  // drawn again
    // The last row's cross shrinks the grid by one.
    clickCell(w, 3, entryColumn::remove);
    EXPECT_EQ(w.entryRowCount, 3);
    EXPECT_EQ(cell(w, 2, entryColumn::productName), "名3");
}

TEST_F(GridClickTest, TheSupplierAndAmountCellsOpenNothing) {
    进货商窗& w = openWithRows(2);
    for (int column : {entryColumn::supplier, entryColumn::amount}) {
        clickCell(w, 1, column);
        EXPECT_EQ(w.selectedCell, (std::array<int, 2>{column, 1}));
        EXPECT_FALSE(anyEntryPopupShown(w)) << column;
    }
}

TEST_F(GridClickTest, ClickingTheGridClosesEveryPopUpFirst) {
    进货商窗& w = openWithRows(2);
    showEntryPopups(w);
    clickCell(w, 1, entryColumn::supplier);
    EXPECT_FALSE(anyEntryPopupShown(w));
}

// ---- Payment ----

TEST_F(GridClickTest, ThePaymentPickerOpensOnTheCellsChoiceAndIgnoresThatPreselection) {
    进货商窗& w = openWithRows(2);
    w.entryGrid[2][entryColumn::payment] = "现金";
    clickCell(w, 2, entryColumn::payment);
    ASSERT_TRUE(w.结算窗.Visible());
    EXPECT_TRUE(w.修改框.Visible());
    EXPECT_TRUE(w.结算方式[1].Value());
    EXPECT_EQ(w.结算方式[1].ForeColor(), forms::rgb(255, 0, 0));
    EXPECT_EQ(w.结算方式[0].ForeColor(), forms::rgb(128, 128, 128));
    EXPECT_EQ(cell(w, 2, entryColumn::payment), "现金");
    EXPECT_EQ(w.结算窗.Top(), w.修改框.Top() + w.出售表格.Top());
    EXPECT_EQ(w.结算窗.Left(), w.修改框.Left() + w.出售表格.Left() - 350);
    click(w.结算方式[0]);
    EXPECT_EQ(cell(w, 2, entryColumn::payment), "月结");
    EXPECT_FALSE(w.结算窗.Visible());
    EXPECT_FALSE(w.修改框.Visible());

    // Row 1 is "月结": the preselection changes the option, not the cell.
    clickCell(w, 1, entryColumn::payment);
    EXPECT_TRUE(w.结算方式[0].Value());
    EXPECT_EQ(w.结算方式[0].ForeColor(), forms::rgb(255, 0, 0));
    // A click on the option already chosen confirms it.
    click(w.结算方式[0]);
    EXPECT_FALSE(w.结算窗.Visible());
    EXPECT_EQ(cell(w, 1, entryColumn::payment), "月结");
    clickCell(w, 1, entryColumn::payment);
    click(w.结算方式[1]);
    EXPECT_EQ(cell(w, 1, entryColumn::payment), "现金");
}

// ---- Reminder ----

TEST_F(GridClickTest, AReminderNeedsTheProductionDateAndTheShelfLife) {
    const struct { const char* produced; const char* shelfLife; bool accepted; } cases[] = {
        {"", "6个月", false}, {"2026年1月1日", "", false}, {"2026年1月1日", "6个月", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.produced) + c.shelfLife);
        进货商窗& w = openWithRows(1);
        w.entryGrid[1][entryColumn::productionDate] = c.produced;
        w.entryGrid[1][entryColumn::shelfLife] = c.shelfLife;
        clickCell(w, 1, entryColumn::expiryReminder);
        ASSERT_TRUE(w.提醒窗.Visible());
        EXPECT_TRUE(w.提醒方式[0].Value());  // the cell says "不提醒"
        EXPECT_EQ(w.提醒方式[0].ForeColor(), forms::rgb(255, 0, 0));
        EXPECT_EQ(w.提醒方式[1].ForeColor(), forms::rgb(128, 128, 128));
        EXPECT_EQ(w.提醒窗.Left(), w.修改框.Left() + w.出售表格.Left() - 350);
        if (!c.accepted) messages.expect("请先设定 ( 生产日期 与 保质日期 ) 再设定本功能");
        click(w.提醒方式[1]);
        EXPECT_EQ(cell(w, 1, entryColumn::expiryReminder), c.accepted ? "提醒" : "不提醒");
        EXPECT_FALSE(w.提醒窗.Visible());
        EXPECT_FALSE(w.修改框.Visible());
        if (!c.accepted) {
            EXPECT_EQ(messages.shown().back().title, "提示");
            EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        }
        reopen();
    }
}

TEST_F(GridClickTest, NoReminderIsAlwaysAcceptedAndThePreselectionIgnored) {
    进货商窗& w = openWithRows(1);
    w.entryGrid[1][entryColumn::expiryReminder] = "提醒";
    clickCell(w, 1, entryColumn::expiryReminder);
    EXPECT_TRUE(w.提醒方式[1].Value());
    EXPECT_EQ(w.提醒方式[1].ForeColor(), forms::rgb(255, 0, 0));
    EXPECT_EQ(cell(w, 1, entryColumn::expiryReminder), "提醒");
    click(w.提醒方式[0]);
    EXPECT_EQ(cell(w, 1, entryColumn::expiryReminder), "不提醒");
    EXPECT_FALSE(w.提醒窗.Visible());
}

// ---- Shelf life ----

TEST_F(GridClickTest, ChoosingUnlimitedTakesTheReminderAwayAndThenRefusesIt) {
    进货商窗& w = openWithRows(1);
    w.entryGrid[1][entryColumn::expiryReminder] = "提醒";
    clickCell(w, 1, entryColumn::shelfLife);
    ASSERT_TRUE(w.保质期限框.Visible());
    click(w.保期选择[11]);
    EXPECT_EQ(cell(w, 1, entryColumn::shelfLife), "无限");
    EXPECT_EQ(cell(w, 1, entryColumn::expiryReminder), "不提醒");
    EXPECT_FALSE(w.保质期限框.Visible());
    messages.expect("保质日期设定成 [无限] 将无法设定 [过期提醒]");
    clickCell(w, 1, entryColumn::expiryReminder);
    EXPECT_EQ(messages.shown().back().title, "问题提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
    EXPECT_FALSE(w.提醒窗.Visible());
    EXPECT_FALSE(w.修改框.Visible());
}

TEST_F(GridClickTest, TheShelfLifePickerPreselectsTheCellsChoice) {
    进货商窗& w = openWithRows(3);
    w.entryGrid[1][entryColumn::shelfLife] = "6个月";
    w.entryGrid[3][entryColumn::shelfLife] = "5年";
    clickCell(w, 1, entryColumn::shelfLife);
    EXPECT_TRUE(w.保期选择[4].Value());
    EXPECT_EQ(cell(w, 1, entryColumn::shelfLife), "6个月");
    EXPECT_TRUE(w.保质期限框.Visible());
    EXPECT_TRUE(w.修改框.Visible());
    EXPECT_EQ(w.修改区.Text(), "6个月");
    EXPECT_EQ(w.保质期限框.Left(), w.限制范围.Width() - w.保质期限框.Width() - 60);
    EXPECT_EQ(w.保质期限框.Top(), w.修改框.Top() + w.出售表格.Top());
    // Any other text leaves the choices as they were.
    clickCell(w, 3, entryColumn::shelfLife);
    EXPECT_TRUE(w.保期选择[4].Value());
    EXPECT_EQ(cell(w, 3, entryColumn::shelfLife), "5年");
    // An empty cell has none chosen.
    clickCell(w, 2, entryColumn::shelfLife);
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(w.保期选择[i].Value()) << i;
    click(w.保期选择[1]);
    EXPECT_EQ(cell(w, 2, entryColumn::shelfLife), "30天");
    // The chosen option clicked again confirms it.
    clickCell(w, 2, entryColumn::shelfLife);
    EXPECT_TRUE(w.保期选择[1].Value());
    click(w.保期选择[1]);
    EXPECT_FALSE(w.保质期限框.Visible());
}

TEST_F(GridClickTest, APreselectedUnlimitedShelfLifeSetsNoReminderBeforeThePickerOpens) {
    进货商窗& w = openWithRows(2);
    w.entryGrid[2][entryColumn::shelfLife] = "无限";
    w.entryGrid[2][entryColumn::expiryReminder] = "提醒";
    clickCell(w, 2, entryColumn::shelfLife);
    EXPECT_EQ(cell(w, 2, entryColumn::expiryReminder), "不提醒");
    EXPECT_TRUE(w.保质期限框.Visible());
}

TEST_F(GridClickTest, PickersNearTheViewportsBottomMoveUpIntoIt) {
    进货商窗& w = openWithRows(40);
    clickCell(w, 30, entryColumn::shelfLife);
    ASSERT_GT(w.修改框.Top() + w.保质期限框.Height(), w.限制范围.Height());
    EXPECT_EQ(w.保质期限框.Top(), w.限制范围.Height() - w.保质期限框.Height() - 60);
    // The date picker goes above the editor instead, clear of it.
    clickCell(w, 30, entryColumn::productionDate);
    EXPECT_EQ(w.日期选项.Top() + w.日期选项.Height(), w.修改框.Top() + w.出售表格.Top());
}

// ---- Opening the date picker ----

TEST_F(GridClickTest, ThePurchaseDateOpensOnThisYearWithTheYearBoxDisabled) {
    进货商窗& w = openWithRows(1);
    w.entryGrid[1][entryColumn::purchaseDate] = "2019年5月3日";
    clickCell(w, 1, entryColumn::purchaseDate);
    ASSERT_TRUE(w.日期选项.Visible());
    EXPECT_EQ(w.功能标签.Caption(), "进货日期选项");
    EXPECT_EQ(w.年选项.Text(), "2026年");
    EXPECT_EQ(w.月选项.Text(), "5月");
    EXPECT_EQ(w.日选项.Text(), "3日");
    EXPECT_FALSE(w.年选项.Enabled());
    EXPECT_TRUE(w.修改框.Visible());
    // Just below the cell's editor, which stays in sight with its keys.
    EXPECT_EQ(w.日期选项.Top(), w.修改框.Top() + w.出售表格.Top() + w.修改框.Height());
    EXPECT_EQ(w.日期选项.Left(), w.修改框.Left() + w.出售表格.Left());
}

TEST_F(GridClickTest, AProductionDateThatIsNoDateOpensOnThisMonthWithoutADay) {
    进货商窗& w = openWithRows(1);
    w.entryGrid[1][entryColumn::productionDate] = "去年";
    clickCell(w, 1, entryColumn::productionDate);
    EXPECT_EQ(w.功能标签.Caption(), "生产日期选项");
    EXPECT_EQ(w.年选项.Text(), "2026年");
    EXPECT_EQ(w.月选项.Text(), "12月");
    EXPECT_EQ(w.日选项.Text(), "日");
    EXPECT_TRUE(w.年选项.Enabled());
    w.entryGrid[1][entryColumn::productionDate] = "2019年5月3日";
    clickCell(w, 1, entryColumn::productionDate);
    EXPECT_EQ(w.年选项.Text(), "2019年");
    EXPECT_EQ(w.日选项.Text(), "3日");
}

// ---- Where the keys go ----

// After a click on a cell one control shows the focus in front and takes
// the keys: a picker laid over the cell's editor takes them itself (an
// option chosen by its key), the date picker opens beside the editor, which
// keeps them for a date typed whole.  Near the viewport's bottom too.
TEST_F(GridClickTest, AfterAClickOnACellTheFocusShowsInFrontAndTakesTheKeys) {
    const struct { const char* name; int column; bool editorKeepsTheKeys; } cases[] = {
        {"payment", entryColumn::payment, false},
        {"purchase date", entryColumn::purchaseDate, true},
        {"production date", entryColumn::productionDate, true},
        {"shelf life", entryColumn::shelfLife, false},
        {"reminder", entryColumn::expiryReminder, false},
    };
    for (const int row : {1, 30}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", row " + std::to_string(row));
            进货商窗& w = openWithRows(40);
            w.entryGrid[static_cast<std::size_t>(row)][entryColumn::shelfLife] = "30天";
            w.entryGrid[static_cast<std::size_t>(row)][entryColumn::productionDate] = "2026年12月1日";
            clickCell(w, row, c.column);
            EXPECT_TRUE(w.修改框.Visible());
            EXPECT_TRUE(forms::testing::focusShownInFront(w));
            if (c.editorKeepsTheKeys) {
                EXPECT_EQ(w.ActiveControl(), &w.修改区);
                forms::testing::typeAsTheSystemDoes(w, "9");
                EXPECT_EQ(w.修改区.Text(), "9");
            }
            reopen();
        }
    }
}

// A cell the viewport's right edge cuts: the click the person makes on the
// part in sight.
class PartlyShownCellTest : public test::PurchaseWindowTest {
protected:
    // The entry panel at 800 x 600 pixels, a supplier picked and one of its
    // items added, by clicks where they show.
    进货商窗& openWithARowAdded() {
        forms::setScreenPixels(800, 600);
        writeAddressBook({{"厂商", "甲厂"}});
        setStock({test::Stock{.barcode = "4710000000017", .category = "茶叶", .name = "特级精选高山乌龙茶叶礼盒",
                              .spec = "盒", .price = "12.5", .supplier = "甲厂"}});
        进货商窗& w = openEntry();
        forms::testing::clickWhereShown(w.进货厂商2);
        forms::testing::clickItemWhereShown(w, w.厂商清单, 0);
        forms::testing::clickItemWhereShown(w, w.供货清单, 0);
        return w;
    }
    // The first column the viewport's right edge cuts, -1 when none.
    static int cutColumn(const 进货商窗& w) {
        const auto viewport = forms::testing::rectOnWindow(w.限制范围);
        const auto canvas = forms::testing::rectOnWindow(w.出售表格);
        const double edge = viewport.left + viewport.width;
        for (int c = 1; c < kEntryDrawnColumns; ++c)
            if (canvas.left + w.columnRights[static_cast<std::size_t>(c - 1)] < edge - 60 &&
                canvas.left + w.columnRights[static_cast<std::size_t>(c)] > edge)
                return c;
        return -1;
    }
};

// The cell scrolls whole into view and opens there, its editor taking the
// keys with the date picker beside it, the focus shown in front.
TEST_F(PartlyShownCellTest, AClickOnThePartInSightOpensTheCellAsAWholeOneDoes) {
    进货商窗& w = openWithARowAdded();
    ASSERT_EQ(w.entryRowCount, 2);
    const int column = cutColumn(w);
    ASSERT_EQ(column, entryColumn::purchaseDate);
    const auto viewport = forms::testing::rectOnWindow(w.限制范围);
    const auto canvas = forms::testing::rectOnWindow(w.出售表格);
    const double x = (canvas.left + w.columnRights[static_cast<std::size_t>(column - 1)] + viewport.left +
                      viewport.width) / 2;
    const double y = canvas.top + cellY(w, 1);
    forms::testing::mouseMoveAt(w, x, y);
    forms::testing::clickAt(w, x, y);
    EXPECT_TRUE(forms::testing::focusShownInFront(w));
    EXPECT_EQ(w.selectedCell, (std::array<int, 2>{column, 1}));
    EXPECT_TRUE(w.修改框.isShowing());
    EXPECT_TRUE(w.日期选项.isShowing());
    const auto scrolled = forms::testing::rectOnWindow(w.出售表格);
    EXPECT_LE(scrolled.left + w.columnRights[static_cast<std::size_t>(column)], viewport.left + viewport.width + 1)
        << "the cell is scrolled into view";
    EXPECT_EQ(w.ActiveControl(), &w.修改区) << forms::testing::describeControl(w.ActiveControl());
    forms::testing::typeAsTheSystemDoes(w, "2026");
    EXPECT_EQ(w.修改区.Text(), "2026");
}

}  // namespace
}  // namespace tallyro
