// The date picker of the grid's date cells: the days of the month shown, a
// day kept or dropped when the month changes, the picks that write the
// cell, "今天", the production years by the clock, and what closes the
// entry panel's pop-ups around the grid.
#include "purchases/进货商窗.h"

#include <functional>

#include "purchase_window_fixture.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::dragThumb;

class DatePickerTest : public test::PurchaseWindowTest {
protected:
    static int year(int y) { return y - 2007; }
    static int month(int m) { return m - 1; }
    // The production date of row 1 with the picker open on it.
    进货商窗& openOnProductionDate(const std::string& date) {
        进货商窗& w = openEntry();
        fillGrid(w, 1);
        w.entryGrid[1][entryColumn::productionDate] = date;
        clickCell(w, 1, entryColumn::productionDate);
        return w;
    }
    static const std::string& productionDate(const 进货商窗& w) {
        return cell(w, 1, entryColumn::productionDate);
    }
};

TEST_F(DatePickerTest, TheDayListHasTheDaysOfTheMonthShown) {
    进货商窗& w = openOnProductionDate("2012年1月10日");
    EXPECT_EQ(w.日选项.ListCount(), 31);
    const struct { int year, month, days; } cases[] = {
        {2012, 2, 29}, {2013, 2, 28}, {2013, 4, 30}, {2013, 12, 31}};
    for (const auto& c : cases) {
        chooseItem(w.年选项, year(c.year));
        chooseItem(w.月选项, month(c.month));
        EXPECT_EQ(w.日选项.ListCount(), c.days) << c.year << "-" << c.month;
        EXPECT_EQ(w.日选项.List(0), "1日");
        EXPECT_EQ(w.日选项.List(c.days - 1), std::to_string(c.days) + "日");
    }
}

TEST_F(DatePickerTest, ADayTheNewMonthLacksIsDroppedAndTheCellWaitsForADay) {
    进货商窗& w = openOnProductionDate("2026年5月31日");
    chooseItem(w.月选项, month(6));
    EXPECT_EQ(w.日选项.Text(), "日");
    EXPECT_EQ(w.日选项.BackColor(), forms::rgb(255, 192, 128));
    EXPECT_EQ(productionDate(w), "2026年5月31日");
    EXPECT_TRUE(w.日期选项.Visible());
    chooseItem(w.日选项, 4);
    EXPECT_EQ(productionDate(w), "2026年6月5日");
    EXPECT_FALSE(w.日期选项.Visible());
    EXPECT_FALSE(w.修改框.Visible());
}

TEST_F(DatePickerTest, ADayTheNewMonthHasIsKeptAndTheCellWrittenAtOnce) {
    进货商窗& w = openOnProductionDate("2026年5月15日");
    chooseItem(w.月选项, month(3));
    EXPECT_EQ(w.日选项.Text(), "15日");
    EXPECT_EQ(w.日选项.BackColor(), forms::rgb(255, 255, 255));
    EXPECT_EQ(productionDate(w), "2026年3月15日");
    EXPECT_TRUE(w.日期选项.Visible());
    chooseItem(w.年选项, year(2024));
    EXPECT_EQ(productionDate(w), "2024年3月15日");
    EXPECT_TRUE(w.日期选项.Visible());
    EXPECT_EQ(drawnCell(w, 1, entryColumn::productionDate), "2024年3月15日");  // drawn again
}

TEST_F(DatePickerTest, TodayWritesTheClocksDateWhateverTheBoxesShow) {
    进货商窗& w = openOnProductionDate("");
    ASSERT_EQ(w.日选项.Text(), "日");
    chooseItem(w.年选项, year(2010));
    click(w.今天);
    EXPECT_EQ(productionDate(w), "2026年12月12日");
    EXPECT_FALSE(w.日期选项.Visible());
}

TEST_F(DatePickerTest, APurchaseDatePickedIsThisYears) {
    进货商窗& w = openEntry();
    fillGrid(w, 1);
    w.entryGrid[1][entryColumn::purchaseDate] = "2019年5月3日";
    clickCell(w, 1, entryColumn::purchaseDate);
    chooseItem(w.日选项, 19);
    EXPECT_EQ(cell(w, 1, entryColumn::purchaseDate), "2026年5月20日");
}

TEST_F(DatePickerTest, TheProductionYearsFollowTheClock) {
    const std::pair<int, const char*> cases[] = {{2026, "2027年"}, {2031, "2032年"}};
    for (const auto& [clockYear, last] : cases) {
        test::setFixedClock(clockYear, 3, 1);
        进货商窗& w = open();
        EXPECT_EQ(w.年选项.List(0), "2007年");
        EXPECT_EQ(w.年选项.List(w.年选项.ListCount() - 1), last);
        EXPECT_EQ(w.年选项.ListCount(), clockYear + 1 - 2007 + 1);
        reopen();
    }
}

TEST_F(DatePickerTest, AYearAndMonthThatMakeNoDateLeaveTheDayList) {
    进货商窗& w = openOnProductionDate("2026年2月10日");
    ASSERT_EQ(w.日选项.ListCount(), 28);
    w.年选项.setText("二六年");
    chooseItem(w.月选项, month(4));
    EXPECT_EQ(w.日选项.ListCount(), 28);
    EXPECT_EQ(w.日选项.Text(), "日");
    EXPECT_EQ(productionDate(w), "2026年2月10日");
}

// ---- Around the grid ----

TEST_F(DatePickerTest, ScrollingMovesTheGridAndClosesThePopUps) {
    进货商窗& w = openEntry();
    fillGrid(w, 60);
    w.entryGrid[1][entryColumn::remark] = std::string(200, 'x');
    w.今天出售记录();
    ASSERT_TRUE(w.卷轴上下.Visible() && w.卷轴左右.Visible());
    showEntryPopups(w);
    dragThumb(w.卷轴上下, 3);
    EXPECT_EQ(w.出售表格.Top(), -1095);
    EXPECT_FALSE(anyEntryPopupShown(w));
    showEntryPopups(w);
    dragThumb(w.卷轴左右, 2);
    EXPECT_EQ(w.出售表格.Left(), -750);
    EXPECT_FALSE(anyEntryPopupShown(w));
}

TEST_F(DatePickerTest, AClickBesideTheGridClosesThePopUps) {
    进货商窗& w = openEntry();
    showEntryPopups(w);
    click(w.限制范围, 9000, 6000);
    EXPECT_FALSE(anyEntryPopupShown(w));
}

TEST_F(DatePickerTest, ThePickersCloseButtonLightsAndGoesDarkOverThePicker) {
    进货商窗& w = openOnProductionDate("");
    forms::testing::mouseMove(w.关闭视窗[5]);
    EXPECT_TRUE(shows(w.关闭视窗[5], "关闭亮"));
    forms::testing::mouseMove(w.日期选项, 0, 0, 60, 600);
    EXPECT_TRUE(shows(w.关闭视窗[5], "关闭暗"));
    click(w.关闭视窗[5]);
    EXPECT_FALSE(w.日期选项.Visible());
}

// ---- The edit's end ----

// However the purchase date's edit ends (Enter or Tab on a date typed
// whole, a day or "今天" picked, the grid drawn again for a new font size),
// the picker beside the editor closes with it and the grid keeps the focus
// round the cell; Tab then goes on from the grid to the next stop (清除表格
// here, 进货储存 lying under its cover in a grid filled without the supply
// list), with nothing left open.
TEST_F(DatePickerTest, WhenTheCellsEditEndsItsPickerClosesToo) {
    const struct {
        const char* how;
        std::function<void(进货商窗&)> end;
        const char* date;
    } cases[] = {
        {"Enter", [](进货商窗& w) { forms::testing::typeAsTheSystemDoes(w, "2026年12月10日\r"); }, "2026年12月10日"},
        {"Tab",
         [](进货商窗& w) {
             forms::testing::typeAsTheSystemDoes(w, "2026年12月10日");
             forms::testing::pressTab(w);
         },
         "2026年12月10日"},
        {"a day picked", [](进货商窗& w) { chooseItem(w.日选项, 9); }, "2026年12月10日"},
        {"今天", [](进货商窗& w) { forms::testing::clickWhereShown(w.今天); }, "2026年12月12日"},
        {"a new font size", [](进货商窗& w) { chooseItem(w.文字大小, 1); }, "2026年12月15日"},
    };
    for (const forms::PixelSize screen : {forms::PixelSize(1280, 1024), forms::PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.how) + " at " + std::to_string(screen.width()) + " pixels");
            进货商窗& w = openEntry();
            fillGrid(w, 2);
            w.entryGrid[1][entryColumn::purchaseDate] = "2026年12月15日";
            w.今天出售记录();
            clickCell(w, 1, entryColumn::purchaseDate);
            ASSERT_TRUE(w.日期选项.isShowing());
            ASSERT_EQ(w.ActiveControl(), &w.修改区);
            c.end(w);
            EXPECT_EQ(cell(w, 1, entryColumn::purchaseDate), c.date);
            EXPECT_FALSE(w.修改框.isShowing());
            EXPECT_FALSE(w.日期选项.isShowing()) << "the picker closes with the edit";
            EXPECT_EQ(w.ActiveControl(), &w.出售表格);
            EXPECT_TRUE(forms::testing::focusShownInFront(w));
            forms::testing::pressTab(w);
            EXPECT_EQ(w.ActiveControl(), &w.清除表格);
            EXPECT_FALSE(w.日期选项.isShowing());
            EXPECT_TRUE(forms::testing::focusShownInFront(w));
            reopen();
        }
    }
}

// A new month with the day kept writes the cell and leaves the picker open
// for the other parts, with the focus in it.
TEST_F(DatePickerTest, AMonthPickedLeavesThePickerOpenWithTheFocusInFront) {
    进货商窗& w = openOnProductionDate("2026年5月15日");
    chooseItem(w.月选项, month(3));
    EXPECT_EQ(productionDate(w), "2026年3月15日");
    EXPECT_TRUE(w.日期选项.isShowing());
    EXPECT_TRUE(forms::testing::focusShownInFront(w));
}

// ---- By keys ----

// A date cell takes a date: "5" typed into the purchase date is refused, by
// Enter and by Tab alike, with a message naming the cell and the form it
// wants; the cell keeps its date, which the editor shows again, chosen
// whole, the picker still beside it.
TEST_F(DatePickerTest, ADateCellRefusesWhatIsNoDateWithAMessage) {
    for (const bool byTab : {false, true}) {
        SCOPED_TRACE(byTab ? "Tab" : "Enter");
        进货商窗& w = openEntry();
        fillGrid(w, 2);
        w.entryGrid[1][entryColumn::purchaseDate] = "2026年12月15日";
        w.今天出售记录();
        forms::testing::activateWindow(w);
        clickCell(w, 1, entryColumn::purchaseDate);
        ASSERT_EQ(w.ActiveControl(), &w.修改区);
        forms::testing::typeAsTheSystemDoes(w, "5");
        messages.expect("进货日期 只能输入日期 (例如 2026年12月12日)，请重新输入，或在 [进货日期选项] 中选择");
        if (byTab) forms::testing::pressTab(w);
        else forms::testing::typeAsTheSystemDoes(w, "\r");
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().title, "错误提示");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(cell(w, 1, entryColumn::purchaseDate), "2026年12月15日");
        EXPECT_TRUE(w.修改框.isShowing());
        EXPECT_TRUE(w.日期选项.isShowing());
        EXPECT_EQ(w.ActiveControl(), &w.修改区);
        EXPECT_EQ(w.修改区.Text(), "2026年12月15日");
        EXPECT_EQ(w.修改区.SelStart(), 0);
        EXPECT_EQ(w.修改区.SelLength(), 11);
        forms::testing::typeText(w, "2026-3-5\r");
        EXPECT_EQ(cell(w, 1, entryColumn::purchaseDate), "2026年3月5日") << "a date typed whole is the pickers' form";
        reopen();
    }
}

// The picker beside a date cell's editor is worked by keys: from the editor,
// nothing typed, Tab reaches the year (a production date's), the month, the
// day and 今天, and closes it past its end, the edit ending as Tab ends it;
// Esc closes it onto the editor; a day chosen in its list by keys writes
// the cell.
TEST_F(DatePickerTest, TabReachesEveryPartOfThePickerAndKeysChooseTheDay) {
    for (const forms::PixelSize screen : {forms::PixelSize(1280, 1024), forms::PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        SCOPED_TRACE("at " + std::to_string(screen.width()) + " pixels");
        进货商窗& w = openOnProductionDate("2026年5月15日");
        forms::testing::activateWindow(w);
        ASSERT_EQ(w.ActiveControl(), &w.修改区);
        std::vector<const forms::Control*> reached;
        for (int press = 0; press < 8 && w.日期选项.isShowing(); ++press) {
            forms::testing::pressTab(w);
            reached.push_back(w.ActiveControl());
            EXPECT_TRUE(forms::testing::focusShownInFront(w)) << forms::testing::describeControl(w.ActiveControl());
        }
        const std::vector<const forms::Control*> expected = {&w.年选项, &w.月选项, &w.日选项, &w.今天,
                                                             &w.关闭视窗[5], &w.出售表格};
        EXPECT_EQ(reached, expected);
        EXPECT_FALSE(w.日期选项.isShowing());
        EXPECT_FALSE(w.修改框.isShowing());
        EXPECT_EQ(productionDate(w), "2026年5月15日");

        clickCell(w, 1, entryColumn::productionDate);
        forms::testing::pressTab(w);
        forms::testing::typeAsTheSystemDoes(w, "\x1b");
        EXPECT_FALSE(w.日期选项.isShowing());
        EXPECT_EQ(w.ActiveControl(), &w.修改区);
        EXPECT_TRUE(forms::testing::focusShownInFront(w));

        clickCell(w, 1, entryColumn::productionDate);
        forms::testing::pressKey(w, forms::key::Down);
        EXPECT_EQ(w.ActiveControl(), &w.年选项);
        forms::testing::pressTab(w);
        forms::testing::pressTab(w);
        ASSERT_EQ(w.ActiveControl(), &w.日选项);
        forms::testing::pressKey(w, forms::key::Down);
        ASSERT_TRUE(forms::testing::listDropped(w.日选项));
        forms::testing::pressKeyInDroppedList(w.日选项, forms::key::Down);
        EXPECT_EQ(productionDate(w), "2026年5月15日") << "moving in the list chose";
        forms::testing::pressKeyInDroppedList(w.日选项, forms::key::Return);
        EXPECT_EQ(productionDate(w), "2026年5月16日");
        EXPECT_FALSE(w.日期选项.isShowing());
        EXPECT_EQ(w.ActiveControl(), &w.出售表格);
        EXPECT_TRUE(forms::testing::focusShownInFront(w));
        reopen();
    }
}

}  // namespace
}  // namespace tallyro
