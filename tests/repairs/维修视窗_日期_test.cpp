// The calendar pop-up: the day grid of a month, picking today, a day, a
// year or a month, the year pages, and widening and collapsing.
#include "repair_window_fixture.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

class RepairCalendarTest : public test::RepairWindowTest {
protected:
    // The cells shown, first and last, and the number on the last one.
    struct Grid { int first = -1, last = -1; std::string lastCaption; int shown = 0; };
    static Grid grid(维修视窗& w) {
        Grid g;
        for (int i = 0; i < 37; ++i) {
            if (!w.日期字[i].Visible()) continue;
            if (g.first < 0) g.first = i;
            g.last = i;
            g.lastCaption = w.日期字[i].Caption();
            ++g.shown;
        }
        return g;
    }
    // Chooses a year on the page it is on, then a month.
    static void choose(维修视窗& w, int year, int month) {
        const int pages = (year - 2005) / 11;
        for (int p = 0; p < pages; ++p) mouseUp(w.年字[12]);
        mouseUp(w.年字[(year - 2005) % 11 + 1]);
        mouseUp(w.月字[month]);
    }
    static std::vector<std::string> yearCaptions(维修视窗& w) {
        std::vector<std::string> years;
        for (int i = 1; i <= 11; ++i) years.push_back(w.年字[i].Caption());
        return years;
    }
};

TEST_F(RepairCalendarTest, TheGridShowsTheMonthFromItsWeekday) {
    struct Case { int year, month, first, last; const char* lastCaption; };
    const Case cases[] = {{2015, 2, 0, 27, "28"}, {2023, 7, 6, 36, "31"}, {2016, 2, 1, 29, "29"},
                          {2026, 12, 2, 32, "31"}};
    维修视窗& w = open();
    for (const auto& c : cases) {
        choose(w, c.year, c.month);
        const Grid g = grid(w);
        EXPECT_EQ(g.first, c.first) << c.year << "-" << c.month;
        EXPECT_EQ(g.last, c.last) << c.year << "-" << c.month;
        EXPECT_EQ(g.lastCaption, c.lastCaption) << c.year << "-" << c.month;
        EXPECT_EQ(g.shown, c.last - c.first + 1);
        EXPECT_EQ(w.日期字[c.first].Caption(), "1");
        click(w.今天);  // back to the first page of years
    }
}

TEST_F(RepairCalendarTest, ChoosingAYearOrMonthKeepsTheDayOrTakesTheMonthsLast) {
    维修视窗& w = open();
    choose(w, 2016, 2);
    click(w.日期字[29]);  // 29 February 2016, Monday the 1st
    EXPECT_EQ(w.选择日期.Text(), "2016年2月29日");
    mouseUp(w.年字[2]);  // 2017
    EXPECT_EQ(w.选择日期.Text(), "2017年2月28日");
    click(w.今天);
    choose(w, 2024, 3);
    click(w.日期字[35]);  // 1 March 2024 is a Friday
    ASSERT_EQ(w.选择日期.Text(), "2024年3月31日");
    mouseUp(w.月字[4]);
    EXPECT_EQ(w.选择日期.Text(), "2024年4月30日");
    EXPECT_EQ(w.月字[4].Tag(), "1");
    EXPECT_EQ(w.月字[3].Tag(), "0");
    click(w.日期字[15]);  // 1 April 2024 is a Monday
    mouseUp(w.月字[3]);
    EXPECT_EQ(w.选择日期.Text(), "2024年3月15日");
}

TEST_F(RepairCalendarTest, PickingADayWritesTheTargetFieldAndCloses) {
    维修视窗& w = open();
    mouseUp(w.新增维修);
    click(w.购买日期);
    ASSERT_TRUE(w.日期框.Visible());
    choose(w, 2024, 3);  // 1 March 2024 is a Friday: cell 5
    EXPECT_TRUE(w.日期框.Visible());
    EXPECT_EQ(w.日期字[9].Caption(), "5");
    click(w.日期字[9]);
    EXPECT_EQ(w.购买日期.Text(), "2024年3月5日");
    EXPECT_EQ(w.选择日期.Text(), "2024年3月5日");
    EXPECT_FALSE(w.日期框.Visible());

    click(w.登记日期);  // opens on the date picked last
    EXPECT_EQ(w.选择日期.Text(), "2024年3月5日");
    click(w.关闭日期);
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_EQ(w.登记日期.Text(), "2026年12月12日");

    w.dateTarget = 3;
    w.日期框.setVisible(true);
    click(w.今天);
    EXPECT_EQ(w.修好日期.Text(), "2026年12月12日");
    EXPECT_FALSE(w.日期框.Visible());
}

TEST_F(RepairCalendarTest, TheLoadPicksTodayForNoField) {
    维修视窗& w = open();
    EXPECT_EQ(w.dateTarget, 0);
    EXPECT_EQ(w.选择日期.Text(), "2026年12月12日");
    for (forms::TextBox* field : {&w.购买日期, &w.登记日期, &w.修好日期}) EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_EQ(w.日期框.Width(), 2175);
    EXPECT_EQ(w.月字[12].Tag(), "1");
    EXPECT_EQ(w.月字[12].ForeColor(), forms::rgb(255, 255, 0));
    // 2026 is not on the first page: no year is highlighted.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(w.年字[i].Tag(), "0") << i;
    EXPECT_EQ(grid(w).first, 2);  // 1 December 2026 is a Tuesday
}

TEST_F(RepairCalendarTest, TheYearPagesStepToTheLastAndTodayGoesBack) {
    维修视窗& w = open();
    EXPECT_EQ(yearCaptions(w).front(), "2005年");
    const char* firsts[] = {"2016年", "2027年", "2038年", "2049年", "2049年"};
    for (const char* first : firsts) {
        mouseUp(w.年字[12]);
        EXPECT_EQ(yearCaptions(w).front(), first);
        EXPECT_EQ(w.年字[12].Caption(), "↓↓↓");
        EXPECT_EQ(w.年字[12].Tag(), "1");
    }
    EXPECT_EQ(yearCaptions(w).back(), "2059年");
    EXPECT_EQ(w.选择日期.Text(), "2026年12月12日");  // paging picks no year

    mouseUp(w.年字[12]);
    mouseUp(w.年字[5]);
    EXPECT_EQ(w.选择日期.Text(), "2053年12月12日");
    mouseUp(w.年字[1]);
    click(w.今天);
    EXPECT_EQ(yearCaptions(w).front(), "2005年");
    EXPECT_EQ(w.选择日期.Text(), "2026年12月12日");
}

TEST_F(RepairCalendarTest, TodayOnTheFirstPageHighlightsItsYear) {
    test::setFixedClock(2015, 6, 1);
    维修视窗& w = open();
    EXPECT_EQ(w.年字[11].Tag(), "1");
    EXPECT_EQ(w.年字[11].ForeColor(), forms::rgb(255, 255, 0));
    EXPECT_EQ(w.年字[10].ForeColor(), forms::rgb(0, 0, 128));
    EXPECT_EQ(w.月字[6].Tag(), "1");
}

TEST_F(RepairCalendarTest, ThePointerWidensAndCollapsesThePopUp) {
    维修视窗& w = open();
    mouseMove(w.日期底图, 0, 0, 2001, 300);
    EXPECT_EQ(w.日期框.Width(), 3195);
    EXPECT_EQ(w.日期边.Left(), 3120);
    mouseMove(w.日期底图, 0, 0, 2000, 300);
    EXPECT_EQ(w.日期框.Width(), 3195);
    mouseMove(w.日期底图, 0, 0, 1999, 300);
    EXPECT_EQ(w.日期框.Width(), 2175);
    EXPECT_EQ(w.日期边.Left(), 2100);
    mouseMove(w.日期边);
    EXPECT_EQ(w.日期框.Width(), 3195);
    mouseMove(w.关闭日期);
    EXPECT_EQ(w.日期框.Width(), 2175);
    EXPECT_EQ(w.关闭日期.ForeColor(), forms::rgb(255, 0, 0));
    mouseMove(w.今天);
    EXPECT_EQ(w.今天.ForeColor(), forms::rgb(255, 255, 0));
    mouseMove(w.年字[3]);
    EXPECT_EQ(w.年字[3].ForeColor(), forms::rgb(255, 255, 0));
    mouseMove(w.年字[4]);
    EXPECT_EQ(w.年字[3].ForeColor(), forms::rgb(0, 0, 128));
    mouseMove(w.月字[1]);
    EXPECT_EQ(w.月字[12].ForeColor(), forms::rgb(255, 255, 0));  // the chosen month stays
    mouseMove(w.日期底图, 0, 0, 100, 300);
    EXPECT_EQ(w.关闭日期.ForeColor(), forms::rgb(128, 0, 0));
    EXPECT_EQ(w.今天.ForeColor(), forms::rgb(0, 0, 128));
    EXPECT_EQ(w.年字[4].ForeColor(), forms::rgb(0, 0, 128));
    EXPECT_EQ(w.月字[1].ForeColor(), forms::rgb(0, 0, 128));
}

TEST_F(RepairCalendarTest, TheMarkerSitsBehindTheSelectedDay) {
    维修视窗& w = open();
    // 12 December 2026: cell 2 + 11 = 13.
    EXPECT_EQ(w.日期处.Top(), w.日期字[13].Top() - 30);
    EXPECT_EQ(w.日期处.Left(), w.日期字[13].Left() - 30);
    click(w.日期字[6]);  // the 5th
    EXPECT_EQ(w.日期处.Top(), w.日期字[6].Top() - 30);
    EXPECT_EQ(w.日期处.Left(), w.日期字[6].Left() - 75);
    EXPECT_LT(w.日期处.zIndex(), w.日期字[6].zIndex());
}

// The calendar by keys: Enter in the purchase date opens it, Down goes into
// its date, the arrows move a day or a week, Page Down a month, and Enter
// picks the date shown into the field and closes it, the keys going on in
// front.  Esc closes it onto the field; Tab from the field closes it too.
TEST_F(RepairCalendarTest, TheCalendarIsWorkedByKeysAndEscAndTabCloseIt) {
    维修视窗& w = open();
    mouseUp(w.新增维修);
    forms::testing::activateWindow(w);
    w.购买日期.SetFocus();
    forms::testing::typeAsTheSystemDoes(w, "\r");
    ASSERT_TRUE(w.日期框.isShowing());
    ASSERT_EQ(w.选择日期.Text(), "2026年12月12日");
    forms::testing::pressKey(w, forms::key::Down);
    EXPECT_EQ(w.ActiveControl(), &w.选择日期);
    for (const int key : {forms::key::Right, forms::key::Right, forms::key::Down, forms::key::PageDown,
                          forms::key::Up, forms::key::Left})
        forms::testing::pressKey(w, key);
    EXPECT_EQ(w.选择日期.Text(), "2027年1月13日");
    EXPECT_EQ(w.购买日期.Text(), "") << "moving picks nothing";
    forms::testing::typeAsTheSystemDoes(w, "\r");
    EXPECT_EQ(w.购买日期.Text(), "2027年1月13日");
    EXPECT_FALSE(w.日期框.isShowing());
    EXPECT_NE(w.ActiveControl(), &w.选择日期);
    EXPECT_TRUE(forms::testing::focusShownInFront(w));

    for (const bool byTab : {false, true}) {
        w.购买日期.SetFocus();
        forms::testing::typeAsTheSystemDoes(w, "\r");
        ASSERT_TRUE(w.日期框.isShowing());
        if (byTab) forms::testing::pressTab(w);
        else forms::testing::typeAsTheSystemDoes(w, "\x1b");
        EXPECT_FALSE(w.日期框.isShowing());
        if (!byTab) {
            EXPECT_EQ(w.ActiveControl(), &w.购买日期);
        }
        EXPECT_TRUE(forms::testing::focusShownInFront(w));
    }
    EXPECT_EQ(w.购买日期.Text(), "2027年1月13日");
}

}  // namespace
}  // namespace tallyro
