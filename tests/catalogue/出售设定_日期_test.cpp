// The sale-deadline box: opening it, picking a year, a month and a day,
// today's date, the day list that follows the month, and the keys nobody
// can type a deadline with.
#include "catalogue_window_fixture.h"

namespace tallyro {
namespace {

using forms::ComboBox;
using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;

// Drives the box through its three lists by the text of their items. A test therefore need not
// know where a year stands in a list that depends on the clock.
class DeadlineBoxTest : public test::CatalogueWindowFixture {
protected:
    // Opens the box on the add tab with a complete product in the form.
    出售设定& openBox() {
        出售设定& w = openAddTab();
        // With the product's other fields filled in beforehand, the deadline is the last step, and
        // the guidance that runs after it can end at the prompt to store.
        w.hasMaterials = -1;
        w.物品类别.setText("饮料");
        w.商品名称.setText("可乐");
        w.定价.setText("3");
        click(w.出售期限);
        return w;
    }
    static void choose(ComboBox& list, std::string_view item) {
        // Stops at the first match. With the years starting at 2006, the item 2011年 is chosen at
        // index 5. An item that is missing is reported as a failure by its name, but the test runs
        // on.
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == item) return chooseItem(list, i);
        ADD_FAILURE() << "no item " << item;
    }
    // Picks a whole date as the user does: year, month, day.
    static void pick(出售设定& w, std::string_view year, std::string_view month, std::string_view day) {
        // The order matters: the month list is disabled until a year is chosen, and the day list
        // until a month is.
        choose(w.年[1], year);
        choose(w.月[1], month);
        choose(w.日[1], day);
    }
    static std::vector<std::string> days(出售设定& w) { return lines(w.日[1]); }
};

TEST_F(DeadlineBoxTest, TheBoxOpensFramedInFrontWithTodayFocusedAndTheYearsOfTheClock) {
    出售设定& w = openBox();
    forms::PictureBox& box = w.日期选项[1];
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Left(), 240);
    EXPECT_EQ(box.Top(), 3240);
    EXPECT_EQ(box.Width(), 3375);
    // Positions count from 0, so the last one among the controls of the form is the frontmost.
    EXPECT_EQ(box.zIndex(), static_cast<int>(w.建立表.Controls().size()) - 1);
    ASSERT_EQ(box.drawOps().size(), 2u);
    EXPECT_EQ(box.drawOps()[0].color, forms::rgb(0, 48, 166));
    EXPECT_EQ(box.drawOps()[1].x2, 3375 - 30);
    EXPECT_EQ(w.ActiveControl(), &w.今天[1]);
    EXPECT_EQ(w.dateTarget, 1);
    EXPECT_EQ(w.日期标题[1].Caption(), "出售期限选项");
    EXPECT_EQ(w.年[1].Text(), "年");
    EXPECT_EQ(w.月[1].Text(), "月");
    EXPECT_EQ(w.日[1].Text(), "日");
    EXPECT_FALSE(w.月[1].Enabled());
    EXPECT_FALSE(w.日[1].Enabled());
    // The day list stays empty until a month tells how many days it needs, whereas the twelve
    // months are there from the start, though still disabled.
    EXPECT_EQ(w.日[1].ListCount(), 0);
    EXPECT_EQ(w.月[1].ListCount(), 12);
    // The clock says 2026: the years reach six years ahead.
    const std::vector<std::string> years = lines(w.年[1]);
    // Both ends count: 2006 to 2032 makes 27 years.
    ASSERT_EQ(years.size(), 27u);
    EXPECT_EQ(years.front(), "2006年");
    EXPECT_EQ(years.back(), "2032年");
    EXPECT_EQ(w.年[1].FontName(), "宋体");
}

TEST_F(DeadlineBoxTest, YearMonthAndDayWriteTheDeadlineStepByStep) {
    出售设定& w = openBox();
    choose(w.年[1], "2011年");
    EXPECT_EQ(w.出售期限.Text(), "2011年");
    EXPECT_TRUE(w.月[1].Enabled());
    EXPECT_FALSE(w.日[1].Enabled());
    choose(w.月[1], "1月");
    EXPECT_EQ(w.出售期限.Text(), "2011年1月");
    EXPECT_TRUE(w.日[1].Enabled());
    EXPECT_EQ(days(w).size(), 31u);
    EXPECT_EQ(w.日[1].Text(), "日");
    // The day completes the date, which closes the box and runs the entry guidance. The year and
    // the month before it only lengthened the text of the deadline.
    choose(w.日[1], "15日");
    EXPECT_EQ(w.出售期限.Text(), "2011年1月15日");
    EXPECT_FALSE(w.日期选项[1].Visible());
    EXPECT_TRUE(w.商品储存.Visible());  // the guidance ran
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");

    // February 2011 has the 15th: the deadline is complete without a day click.
    click(w.出售期限);
    choose(w.月[1], "2月");
    EXPECT_EQ(days(w).size(), 28u);
    EXPECT_EQ(days(w).back(), "28日");
    EXPECT_EQ(w.日[1].Text(), "15日");
    EXPECT_EQ(w.出售期限.Text(), "2011年2月15日");
}

TEST_F(DeadlineBoxTest, AMonthWithoutTheDayChosenBeforeLeavesTheDeadlineIncomplete) {
    出售设定& w = openBox();
    // The 31st is chosen because February lacks it even in a leap year. The day list then falls
    // back to its caption, and the deadline is cut to the year and month.
    pick(w, "2012年", "1月", "31日");
    EXPECT_EQ(w.出售期限.Text(), "2012年1月31日");
    click(w.出售期限);
    choose(w.月[1], "2月");
    EXPECT_EQ(days(w).size(), 29u);
    EXPECT_EQ(days(w).front(), "1日");
    EXPECT_EQ(days(w).back(), "29日");
    EXPECT_EQ(w.日[1].Text(), "日");
    EXPECT_EQ(w.出售期限.Text(), "2012年2月");
}

TEST_F(DeadlineBoxTest, ANewYearCompletesTheDateAgainOnlyWhenItHasTheDay) {
    struct Case { const char* year; const char* day; const char* deadline; };
    // Starting from 29 February 2012, the year 2011 has no such day and 2008 has. Without the day
    // the deadline shrinks to the year alone, although the month list still shows 2月.
    const Case cases[] = {{"2011年", "日", "2011年"}, {"2008年", "29日", "2008年2月29日"}};
    for (const auto& c : cases) {
        出售设定& w = openBox();
        pick(w, "2012年", "2月", "29日");
        ASSERT_EQ(w.出售期限.Text(), "2012年2月29日");
        click(w.出售期限);
        choose(w.年[1], c.year);
        EXPECT_EQ(w.日[1].Text(), c.day) << c.year;
        EXPECT_EQ(w.出售期限.Text(), c.deadline) << c.year;
        EXPECT_EQ(w.月[1].Text(), "2月");
        reopen();
    }
}

TEST_F(DeadlineBoxTest, TodayWritesTheDateEvenForAYearTheListLacks) {
    // The clock is set before the window opens, so the box is built and today's date written from
    // the same day.
    test::setFixedClock(2025, 3, 5);
    出售设定& w = openBox();
    // Cleared so that the value 1 found after the click must have been set by the click itself.
    w.dateTarget = 0;
    click(w.今天[1]);
    EXPECT_EQ(w.出售期限.Text(), "2025年3月5日");
    EXPECT_EQ(w.年[1].Text(), "2025年");
    EXPECT_EQ(w.月[1].Text(), "3月");
    EXPECT_EQ(w.日[1].Text(), "5日");
    EXPECT_TRUE(w.月[1].Enabled());
    EXPECT_TRUE(w.日[1].Enabled());
    EXPECT_EQ(days(w).size(), 31u);
    EXPECT_FALSE(w.日期选项[1].Visible());
    EXPECT_EQ(w.dateTarget, 1);
    EXPECT_TRUE(w.商品储存.Visible());

    // Opened again, the box shows what it showed; with no deadline it starts over.
    click(w.出售期限);
    EXPECT_EQ(w.年[1].Text(), "2025年");
    w.日期选项[1].setVisible(false);
    // Emptying the deadline is what makes the next opening start over; the opening before it, with
    // a deadline present, kept the year on show.
    w.出售期限.setText("");
    click(w.出售期限);
    EXPECT_EQ(w.年[1].Text(), "年");
    EXPECT_EQ(w.月[1].Text(), "月");
    EXPECT_EQ(w.日[1].Text(), "日");
    EXPECT_TRUE(w.月[1].Enabled());  // nothing disables the lists again
}

TEST_F(DeadlineBoxTest, NothingIsTypedButDeleteStillClearsTheDeadline) {
    出售设定& w = openBox();
    pick(w, "2012年", "2月", "29日");
    w.条码编号.SetFocus();
    // A digit, a letter and a quotation mark stand for what a user might type; the deadline
    // ignores them, and Backspace as well.
    typeInto(w.出售期限, "9x\"");
    EXPECT_EQ(w.出售期限.Text(), "2012年2月29日");
    pressKey(w, forms::key::Back);
    EXPECT_EQ(w.出售期限.Text(), "2012年2月29日");
    for (ComboBox* list : {&w.年[1], &w.月[1], &w.日[1]}) {
        const std::string before = list->Text();
        typeInto(*list, "2030");
        // The arrow key is tried too, as it would normally move a combo box to its next item
        // without any typing.
        pressKey(w, forms::key::Down);
        EXPECT_EQ(list->Text(), before);
    }
    // The focus leaves the field and comes back, because it is the arrival that selects the whole
    // text. Delete then removes the full deadline in one press.
    w.条码编号.SetFocus();
    w.出售期限.SetFocus();  // the whole deadline selected
    pressKey(w, forms::key::Delete);
    EXPECT_EQ(w.出售期限.Text(), "");
}

}  // namespace
}  // namespace tallyro
