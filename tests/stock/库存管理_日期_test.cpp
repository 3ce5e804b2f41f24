// The date pickers and the shelf-life choices: opening them from their
// fields, composing a date from the lists, the days of each month, "今天"
// and what it opens next, cancelling the production date, the years by
// the clock, the keys they refuse, and the choices with the reminder.
#include "stock/库存管理.h"

#include "stock/stock_entry.h"
#include "stock_entry_fixture.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;

// In these tests side 0 is the purchase date and side 1 the production date; the same index picks
// the picker, its three lists and its "今天" button.
class DatePickerTest : public test::StockEntryTest {
protected:
    // The index of a year in the picker's list (2006 first).
    static int year(int y) { return y - 2006; }
    // The list starts with 1月 at index 0, so month(3) is 2. Days are chosen by bare index in the
    // same way: index 30 is "31日".
    static int month(int m) { return m - 1; }
    // What the three lists show, in the order year, month, day. A list with nothing chosen shows
    // its bare unit, such as "月" or "日".
    static std::vector<std::string> texts(const 库存管理& w, int side) {
        return {w.年[side].Text(), w.月[side].Text(), w.日[side].Text()};
    }
};

// ---- Opening ----

TEST_F(DatePickerTest, TheDateFieldsOpenTheirPickersBelowThem) {
    // The field is a pointer to member because the table is built before a window exists;
    // w.*c.field binds it to the window opened later.
    struct Case {
        forms::TextBox 库存管理::*field;
        int side;
        const char* hint;
        double width;
    };
    const Case cases[] = {{&库存管理::进货日期, 0, "请输入 进货日期", 2895},
                          {&库存管理::生产日期, 1, "请输入 生产日期", 3375}};
    库存管理& w = openAdding();
    for (const Case& c : cases) {
        // The pop-ups have to be up before the click, or the checks for hidden ones further down
        // would pass without the opening having closed anything.
        showEveryPopup(w);
        click(w.*c.field);
        const forms::PictureBox& picker = w.日期选项[c.side];
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        EXPECT_EQ(w.dateTarget, c.side);
        EXPECT_TRUE(picker.Visible());
        EXPECT_FALSE(w.日期选项[1 - c.side].Visible());
        EXPECT_FALSE(w.数字框.Visible() || w.保质期限框.Visible() || w.历史清单框.Visible());
        EXPECT_TRUE(w.今天[c.side].hasFocus());
        EXPECT_EQ(picker.Width(), c.width);
        EXPECT_EQ(picker.Height(), 855);
        EXPECT_EQ(picker.Left(), (w.*c.field).Left());
        // The picker must start at or below the field's lower edge and at most 120 beyond it. The
        // exact gap is left open, so a small shift in the layout does not break the test.
        EXPECT_GE(picker.Top(), (w.*c.field).Top() + (w.*c.field).Height());
        EXPECT_LE(picker.Top(), (w.*c.field).Top() + (w.*c.field).Height() + 120);
        ASSERT_EQ(picker.drawOps().size(), 2u);
        EXPECT_EQ(picker.drawOps()[0].color, forms::rgb(0, 48, 166));
        // The second drawing ends 30 short of the picker's right edge: 2865 for the purchase date,
        // 3345 for the production date. A change of width has to carry the drawing with it.
        EXPECT_EQ(picker.drawOps()[1].x2, c.width - 30);
        // The index counts from 0, so this puts the picker last among the controls of 增加, even
        // after the other pop-ups were shown.
        EXPECT_EQ(picker.zIndex() + 1, static_cast<int>(w.增加.Controls().size()));
    }
}

TEST_F(DatePickerTest, AnEmptyFieldShowsThisYearAndNoMonthOrDay) {
    库存管理& w = openAdding();
    click(w.进货日期);
    // The year comes from the fixture's clock, as this test sets none. Opening shows it in the
    // list without choosing a month or a day.
    EXPECT_EQ(texts(w, 0), (std::vector<std::string>{"2026年", "月", "日"}));
    EXPECT_FALSE(w.日[0].Enabled());
    chooseItem(w.月[0], month(3));  // a month right away: this year's
    EXPECT_EQ(w.进货日期.Text(), "2026年3月");
    EXPECT_EQ(w.日[0].ListCount(), 31);
    EXPECT_TRUE(w.日[0].Enabled());
}

TEST_F(DatePickerTest, OpeningShowsBothFieldsDatesAndTheDaysOfTheMonthShown) {
    库存管理& w = openAdding();
    w.进货日期.setText("2009年4月5日");
    w.生产日期.setText("2008年2月29日");
    // One click on the purchase date fills the lists of both sides, which is why the production
    // date's lists are checked without its picker being opened.
    click(w.进货日期);
    EXPECT_EQ(texts(w, 0), (std::vector<std::string>{"2009年", "4月", "5日"}));
    EXPECT_EQ(texts(w, 1), (std::vector<std::string>{"2008年", "2月", "29日"}));
    EXPECT_TRUE(w.日[0].Enabled());
    EXPECT_EQ(w.日[0].ListCount(), 30);
    // Setting the lists on opening must not compose the date anew and write a different text into
    // the field.
    EXPECT_EQ(w.进货日期.Text(), "2009年4月5日");
}

TEST_F(DatePickerTest, APartialDateLeavesTheListsAsTheyWere) {
    库存管理& w = openAdding();
    click(w.进货日期);
    chooseItem(w.年[0], year(2010));
    EXPECT_EQ(w.进货日期.Text(), "2010年");
    // Closed by hand, since choosing a year leaves the date unfinished. The second click then
    // meets the text "2010年", which gives no month or day to put into the lists.
    w.日期选项[0].setVisible(false);
    click(w.进货日期);
    EXPECT_EQ(texts(w, 0), (std::vector<std::string>{"2010年", "月", "日"}));
    EXPECT_TRUE(w.日[0].Enabled());  // a text is there
}

// ---- Composing ----

TEST_F(DatePickerTest, EachMonthHasItsDays) {
    // One window serves all four cases, so each count must replace the one before: 29, 28, 30, 31.
    // The step from 2008 to 2009 keeps February and changes the year, which tests the leap day
    // both ways.
    const std::array<int, 3> cases[] = {{2008, 2, 29}, {2009, 2, 28}, {2009, 4, 30}, {2012, 12, 31}};
    库存管理& w = openAdding();
    click(w.进货日期);
    for (const auto& [y, m, days] : cases) {
        chooseItem(w.年[0], year(y));
        chooseItem(w.月[0], month(m));
        ASSERT_EQ(w.日[0].ListCount(), days) << y << "-" << m;
        EXPECT_EQ(w.日[0].List(0), "1日");
        // The last entry stands at days - 1: for February 2009 index 27 is "28日".
        EXPECT_EQ(w.日[0].List(days - 1), std::to_string(days) + "日");
    }
}

TEST_F(DatePickerTest, YearMonthAndDayComposeTheDateAndTheDayClosesThePicker) {
    库存管理& w = openAdding();
    // Everything but the purchase date is filled in, so the day chosen at the end completes the
    // entry and brings up the save button.
    fill(w, {.date = ""});
    click(w.进货日期);
    chooseItem(w.年[0], year(2008));
    EXPECT_EQ(w.进货日期.Text(), "2008年");
    EXPECT_TRUE(w.月[0].Enabled());
    chooseItem(w.月[0], month(5));
    EXPECT_EQ(w.进货日期.Text(), "2008年5月");
    EXPECT_TRUE(w.日[0].Enabled());
    EXPECT_TRUE(w.日期选项[0].Visible());
    // Index 6 is the seventh. The day is the last part of the date, so this choice also closes the
    // picker and runs the entry check.
    chooseItem(w.日[0], 6);
    EXPECT_EQ(w.进货日期.Text(), "2008年5月7日");
    EXPECT_FALSE(w.日期选项[0].Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    EXPECT_TRUE(w.商品储存.Visible());
}

TEST_F(DatePickerTest, ThirtyFirstOfMarchThenAprilLeavesTheDayToChoose) {
    库存管理& w = openAdding();
    click(w.进货日期);
    chooseItem(w.年[0], year(2008));
    chooseItem(w.月[0], month(3));
    chooseItem(w.日[0], 30);
    // Choosing the 31st closed the picker, so it is opened again before the month is changed.
    click(w.进货日期);
    chooseItem(w.月[0], month(4));
    // April has no 31st: the day is dropped rather than moved to the 30th, and the field falls
    // back to year and month.
    EXPECT_EQ(w.进货日期.Text(), "2008年4月");
    EXPECT_EQ(w.日[0].Text(), "日");
    chooseItem(w.月[0], month(5));  // the placeholder is no day to keep
    EXPECT_EQ(w.日[0].Text(), "日");
}

TEST_F(DatePickerTest, TwentyNinthOfFebruaryThenAYearWithoutIt) {
    库存管理& w = openAdding();
    w.生产日期.setText("2012年2月29日");
    click(w.生产日期);
    chooseItem(w.年[1], year(2011));
    // When a new year loses the day, the field keeps the year alone, unlike a new month, which
    // leaves year and month. The 28 days listed show that February still counts as the chosen
    // month.
    EXPECT_EQ(w.生产日期.Text(), "2011年");
    EXPECT_EQ(w.日[1].Text(), "日");
    EXPECT_EQ(w.日[1].ListCount(), 28);
}

TEST_F(DatePickerTest, ADayThatTheNewYearHasStaysAndTheDateIsWhole) {
    库存管理& w = openAdding();
    w.进货日期.setText("2012年3月15日");
    click(w.进货日期);
    chooseItem(w.年[0], year(2010));
    // March 2010 has a 15th, so the day is kept and the whole date is written at once, without the
    // day being chosen again.
    EXPECT_EQ(w.日[0].Text(), "15日");
    EXPECT_EQ(w.进货日期.Text(), "2010年3月15日");
}

// ---- Today ----

TEST_F(DatePickerTest, TodayThenThePriceOrTheQuantityStillMissing) {
    struct Case {
        const char *price, *quantity, *hint;
        forms::TextBox 库存管理::*focused;
    };
    // The price is asked for before the quantity: with both missing, the hint and the focus are
    // the price's. The null pointer marks the complete entry, whose focus is tested separately
    // further down.
    const Case cases[] = {
        {"", "", "请输入 进货价 金额", &库存管理::进货价},
        {"", "5", "请输入 进货价 金额", &库存管理::进货价},
        {"2", "", "请输入 库存数量", &库存管理::库存数量},
        {"2", "5", "资料正确可进行储存", nullptr},
    };
    for (const Case& c : cases) {
        // Set before the window opens and again in each round, so the date written by "今天" is
        // known: 2031年7月9日, month and day without leading zeros.
        test::setFixedClock(2031, 7, 9);
        库存管理& w = openAdding();
        fill(w, {.date = "", .price = c.price, .quantity = c.quantity});
        click(w.进货日期);
        click(w.今天[0]);
        EXPECT_EQ(w.进货日期.Text(), "2031年7月9日");
        EXPECT_EQ(texts(w, 0), (std::vector<std::string>{"2031年", "7月", "9日"}));
        // "今天" must also refill the day list for its month: July has 31 days.
        EXPECT_EQ(w.日[0].ListCount(), 31);
        EXPECT_FALSE(w.日期选项[0].Visible());
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        if (c.focused) {
            EXPECT_TRUE((w.*c.focused).hasFocus()) << c.hint;
        }
        reopen();
    }
}

TEST_F(DatePickerTest, TodayForTheProductionDateClosesBothPickers) {
    库存管理& w = openAdding();
    fill(w);
    click(w.生产日期);
    // Opening the production date's picker hides the other one, so it is shown again by hand;
    // otherwise its closing by "今天" could not be seen.
    w.日期选项[0].setVisible(true);
    click(w.今天[1]);
    EXPECT_EQ(w.生产日期.Text(), "2026年12月12日");
    // This is the date fill put in: "今天" of one side must not write into the other side's field.
    EXPECT_EQ(w.进货日期.Text(), "2008年1月1日");
    EXPECT_FALSE(w.日期选项[0].Visible());
    EXPECT_FALSE(w.日期选项[1].Visible());
    EXPECT_TRUE(w.保质期限框.Visible());  // a production date wants its shelf life
}

// ---- Where the focus goes once a date is chosen ----

// A whole entry by keys: the shelf life picked, then category, name,
// Enter on the purchase date's "今天", price and quantity each ended by
// Enter; the quantity's end asks for the production date.  Left on "今天".
void typeEntryUpToTheProductionDate(库存管理& w) {
    forms::testing::activateWindow(w);
    // The shelf life comes first on purpose. With it set and no production date, the end of the
    // quantity leads to the production date's picker.
    click(w.保质期);
    click(w.保期选择[7]);  // 1年
    typeInto(w.物品类别, "乳品\r");
    typeText(w, "鲜奶\r");
    // A failed ASSERT returns from the function it stands in, so it needs a function returning
    // void, and it ends this helper rather than the calling test.
    ASSERT_TRUE(w.今天[0].hasFocus());
    typeText(w, "\r3.5\r30\r");
    ASSERT_TRUE(w.日期选项[1].Visible());
    ASSERT_TRUE(w.今天[1].hasFocus());
}

// Once the picker closes on "今天" or a day, the focus goes where the entry
// goes on: to 储存 when the entry is complete, to the first box still
// missing otherwise; never on to a button of another function (the next in
// the window's order is 盘点表, whose Enter opened the stocktaking sheet).
TEST_F(DatePickerTest, AfterTodayOrADayTheFocusGoesWhereTheEntryGoesOn) {
    struct Case {
        const char* name;
        std::function<void(库存管理&)> choose;
        const char* produced;
    };
    const Case cases[] = {
        {"Enter on 今天", [](库存管理& w) { typeText(w, "\r"); }, "2031年7月9日"},
        {"a day chosen",
         [](库存管理& w) {
             // No year is chosen here: the empty field's picker already shows the clock's year, so
             // June and index 4 give 2031年6月5日.
             chooseItem(w.月[1], month(6));
             chooseItem(w.日[1], 4);
         },
         "2031年6月5日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::setFixedClock(2031, 7, 9);
        // The file starts empty in each round, because the comparison at the end is with the whole
        // file and expects a single record.
        folder.writeBytes(kStockFile, "");
        库存管理& w = openAdding();
        typeEntryUpToTheProductionDate(w);
        c.choose(w);
        ASSERT_TRUE(w.商品储存.Visible());
        EXPECT_EQ(w.ActiveControl(), &w.商品储存);
        // Announced before the Enter that saves, since the message appears while that key is
        // handled.
        messages.expect("完成资料纪录");
        typeText(w, "\r");
        EXPECT_FALSE(w.列印设定窗.Visible()) << "the stocktaking sheet opened";
        const test::Stock stored = {.category = "乳品", .name = "鲜奶", .date = "2031年7月9日", .price = "3.5",
                                    .quantity = "30", .produced = c.produced, .shelfLife = "1年", .reminder = "0"};
        // The bytes are compared in GBK, the encoding of the stock file. The purchase date is the
        // clock's day in both rounds; only the production date differs with the way it was chosen.
        EXPECT_EQ(folder.readBytes(kStockFile), test::gbk(test::stockLine(stored)));
        reopen();
    }
}

// With an entry still missing the focus goes to its box.
TEST_F(DatePickerTest, AfterTodayTheFocusGoesToTheFirstBoxStillMissing) {
    库存管理& w = openAdding();
    forms::testing::activateWindow(w);
    fill(w, {.category = "", .date = ""});
    typeInto(w.进货日期, "\r");
    // The first Enter opened the picker and put the focus on "今天"; this one presses it. The date
    // is then filled and the category is what remains missing.
    typeText(w, "\r");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入库存品 种类");
    EXPECT_EQ(w.ActiveControl(), &w.物品类别);
}

// Fault mended: the years stopped at 2012.
TEST_F(DatePickerTest, TheYearsRunFrom2006ToNextYearByTheClock) {
    test::setFixedClock(2031, 1, 5);
    库存管理& w = openAdding();
    for (int side = 0; side < 2; ++side) {
        // 2006 to 2032 inclusive makes 2032 - 2006 + 1 = 27 entries. The ASSERT stops the test
        // before index 26 is read from a shorter list.
        ASSERT_EQ(w.年[side].ListCount(), 27);
        EXPECT_EQ(w.年[side].List(0), "2006年");
        EXPECT_EQ(w.年[side].List(26), "2032年");
    }
    click(w.进货日期);
    chooseItem(w.年[0], year(2030));
    chooseItem(w.月[0], month(12));
    chooseItem(w.日[0], 24);
    EXPECT_EQ(w.进货日期.Text(), "2030年12月25日");
    w.生产日期.setText("2040年3月1日");  // beyond the list, it still stands
    click(w.生产日期);
    EXPECT_EQ(w.年[1].Text(), "2040年");
}

// ---- Cancelling the production date ----

TEST_F(DatePickerTest, CancellingEmptiesProductionDateShelfLifeAndReminder) {
    库存管理& w = openAdding();
    fill(w);
    w.生产日期.setText("2008年1月1日");
    w.保质期.setText("1年");
    w.过期提醒.setValue(1);
    click(w.生产日期);
    w.历史清单框.setVisible(true);  // the shelf life's change runs the checks
    mouseMove(w.取消日期);
    EXPECT_EQ(w.取消日期.ForeColor(), forms::rgb(255, 0, 0));
    mouseDown(w.取消日期);
    EXPECT_EQ(w.取消日期.ForeColor(), forms::rgb(128, 0, 0));
    // The press changes the colour and the release does the cancelling, so both steps are needed
    // to follow the label from hover to result.
    mouseUp(w.取消日期);
    EXPECT_EQ(w.生产日期.Text(), "");
    EXPECT_EQ(w.保质期.Text(), "");
    EXPECT_EQ(w.过期提醒.Value(), 0);
    EXPECT_EQ(w.进货日期.Text(), "2008年1月1日");
    EXPECT_FALSE(w.日期选项[1].Visible());
    EXPECT_FALSE(w.历史清单框.Visible());
    // With the shelf life emptied as well, no production date is asked for any more, and the entry
    // counts as complete.
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
}

TEST_F(DatePickerTest, ThePickersBackgroundPutsTheHoverBack) {
    库存管理& w = openAdding();
    click(w.进货日期);
    mouseMove(w.关闭视窗[4]);
    EXPECT_TRUE(shows(w.关闭视窗[4], "关闭亮"));
    // The label is coloured by hand to stand for a hover left behind. Moving over the purchase
    // date's picker must put it back too.
    w.取消日期.setForeColor(forms::rgb(255, 0, 0));
    mouseMove(w.日期选项[0], 0, 0, 60, 60);
    EXPECT_TRUE(shows(w.关闭视窗[4], "关闭暗"));
    EXPECT_EQ(w.取消日期.ForeColor(), forms::rgb(128, 0, 0));
    // The close button acts on the press; no release is sent before the picker is checked.
    mouseDown(w.关闭视窗[4]);
    EXPECT_FALSE(w.日期选项[0].Visible());
}

// ---- Keys ----

TEST_F(DatePickerTest, NothingIsTypedIntoTheDatesOrTheListsAndEnterOpens) {
    库存管理& w = openAdding();
    w.进货日期.setText("2008年1月1日");
    typeInto(w.进货日期, "9");
    EXPECT_EQ(w.进货日期.Text(), "2008年1月1日");
    EXPECT_FALSE(w.日期选项[0].Visible());
    typeText(w, "\r");
    EXPECT_TRUE(w.日期选项[0].Visible());
    typeInto(w.生产日期, "\r");
    EXPECT_TRUE(w.日期选项[1].Visible());
    EXPECT_FALSE(w.日期选项[0].Visible());
    for (forms::ComboBox* list : {&w.年[1], &w.月[1], &w.日[1]}) {
        const std::string before = list->Text();
        list->SetFocus();
        typeText(w, "3");
        // Down would normally step a list to its next entry, and a changed list writes into the
        // date field. The empty production date at the end shows that no key got through.
        pressKey(w, forms::key::Down);
        pressKey(w, forms::key::Back);
        EXPECT_EQ(list->Text(), before);
    }
    EXPECT_EQ(w.生产日期.Text(), "");
}

// ---- Shelf life ----

class ShelfLifeTest : public test::StockEntryTest {
protected:
    // The index of the ticked choice among the twelve, or -1 when none is ticked.
    static int chosen(const 库存管理& w) {
        for (int i = 0; i < 12; ++i)
            if (w.保期选择[i].Value()) return i;
        return -1;
    }
};

TEST_F(ShelfLifeTest, TheChoicesStandInTheirRowsWithTheReminder) {
    库存管理& w = openAdding();
    EXPECT_EQ(w.标签[12].Caption(), "保质期限");
    // Each row's height is taken from its first button: choices 0, 4 and 7. The others are
    // compared with these, so no fixed positions are needed.
    const double rows[3] = {w.保期选择[0].Top(), w.保期选择[4].Top(), w.保期选择[7].Top()};
    EXPECT_LT(rows[0], rows[1]);
    EXPECT_LT(rows[1], rows[2]);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(w.保期选择[i].Caption(), kShelfLifeChoices[static_cast<std::size_t>(i)]);
        // Choices 0 to 3 stand in the first row, 4 to 6 in the second and 7 to 10 in the third.
        // Choice 11 is the exception: it sits in the second row, directly above the reminder.
        const int row = i < 4 ? 0 : i < 7 || i == 11 ? 1 : 2;
        EXPECT_EQ(w.保期选择[i].Top(), rows[row]) << i;
        EXPECT_EQ(w.保期选择[i].Parent(), &w.保质期限框);
    }
    EXPECT_GT(w.保期选择[11].Left(), w.保期选择[10].Left());
    EXPECT_EQ(w.过期提醒.Top(), rows[2]);
    EXPECT_EQ(w.过期提醒.Left(), w.保期选择[11].Left());
    EXPECT_EQ(w.过期提醒.Parent(), &w.保质期限框);
    EXPECT_EQ(w.过期提醒.Caption(), "过期提醒");
}

TEST_F(ShelfLifeTest, OpeningChoosesAgainWhatTheFieldHolds) {
    库存管理& w = openAdding();
    fill(w);
    w.生产日期.setText("2008年1月1日");
    w.保质期.setText("10个月");
    w.数字框.setVisible(true);
    w.日期选项[0].setVisible(true);
    click(w.保质期);
    // Index 5 is "10个月". Ticking it on opening must not act like a click on it, which would close
    // the pop-up at once.
    EXPECT_EQ(chosen(w), 5);
    EXPECT_TRUE(w.保质期限框.Visible());
    EXPECT_TRUE(w.保质期.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择 商品保质期限");
    EXPECT_FALSE(w.数字框.Visible() || w.日期选项[0].Visible());
    EXPECT_EQ(w.保质期.Text(), "10个月");
    EXPECT_TRUE(w.商品储存.Visible());
}

TEST_F(ShelfLifeTest, AnEmptyFieldChoosesNoneAndAnUnknownTextLeavesTheChoices) {
    库存管理& w = openAdding();
    w.保期选择[2].setValue(true);
    // The text is set after the tick, so that anything the tick writes into the field is replaced
    // before the pop-up opens.
    w.保质期.setText("");
    click(w.保质期);
    EXPECT_EQ(chosen(w), -1);
    w.保期选择[2].setValue(true);
    w.保质期.setText("15天");
    click(w.保质期);
    // "15天" is none of the choices, so the earlier tick stays as it was and the field keeps its
    // text.
    EXPECT_EQ(chosen(w), 2);
    EXPECT_EQ(w.保质期.Text(), "15天");
}

TEST_F(ShelfLifeTest, AChoiceFillsTheFieldClosesThePopUpAndChecks) {
    库存管理& w = openAdding();
    fill(w);
    w.生产日期.setText("2008年1月1日");
    click(w.保质期);
    click(w.保期选择[8]);
    EXPECT_EQ(w.保质期.Text(), "2年");
    EXPECT_FALSE(w.保质期限框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    EXPECT_TRUE(w.商品储存.Visible());
}

// A choice, or cancelling the production date with its shelf life, closes
// the pop-up the focus was in: the focus goes where the entry goes on.
TEST_F(ShelfLifeTest, AChoiceOrTheCancelHandsTheFocusOnWhereTheEntryGoesOn) {
    // The entries say what is missing, close opens a pop-up and ends it, and focused names the
    // control expected afterwards. Both work on the window passed in, as each round opens a new
    // one.
    struct Case {
        const char* name;
        test::Required entries;
        std::function<void(库存管理&)> close;
        std::function<const forms::Control&(库存管理&)> focused;
    };
    const auto saveButton = [](库存管理& w) -> const forms::Control& { return w.商品储存; };
    const auto choose = [](库存管理& w) {
        click(w.保质期);
        click(w.保期选择[8]);
    };
    const auto cancel = [](库存管理& w) {
        click(w.生产日期);
        mouseUp(w.取消日期);
    };
    const Case cases[] = {
        {"a choice, the entry complete", {}, choose, saveButton},
        {"a choice, the price missing", {.price = ""}, choose,
         [](库存管理& w) -> const forms::Control& { return w.进货价; }},
        {"the cancel, the entry complete", {}, cancel, saveButton},
        {"the cancel, the name missing", {.name = ""}, cancel,
         [](库存管理& w) -> const forms::Control& { return w.商品名称; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        库存管理& w = openAdding();
        forms::testing::activateWindow(w);
        fill(w, c.entries);
        // A shelf life wants a production date. Without this one, the choice would leave a second
        // box missing and the expected focus would differ.
        w.生产日期.setText("2008年1月1日");
        c.close(w);
        EXPECT_FALSE(w.保质期限框.Visible() || w.日期选项[1].Visible());
        EXPECT_EQ(w.ActiveControl(), &c.focused(w));
        reopen();
    }
}

TEST_F(ShelfLifeTest, UnlimitedUnticksTheReminderAndRefusesIt) {
    库存管理& w = openAdding();
    click(w.保质期);
    click(w.过期提醒);
    EXPECT_EQ(w.过期提醒.Value(), 1);
    click(w.保期选择[11]);
    EXPECT_EQ(w.保质期.Text(), "无限");
    EXPECT_EQ(w.过期提醒.Value(), 0);
    click(w.保质期);
    click(w.过期提醒);
    EXPECT_EQ(w.过期提醒.Value(), 0);
    // Setting the value from code is refused just like the click, so the rule has to hold on a
    // change of the value, not merely on the mouse.
    w.过期提醒.setValue(1);
    EXPECT_EQ(w.过期提醒.Value(), 0);
    click(w.保期选择[0]);
    // The choice before closed the pop-up, so it is opened again to reach the reminder, which a
    // limited shelf life allows once more.
    click(w.保质期);
    click(w.过期提醒);
    EXPECT_EQ(w.过期提醒.Value(), 1);
}

TEST_F(ShelfLifeTest, NothingIsTypedAndEnterOpens) {
    库存管理& w = openAdding();
    w.保质期.setText("1年");
    typeInto(w.保质期, "3");
    pressKey(w, forms::key::Back);
    EXPECT_EQ(w.保质期.Text(), "1年");
    EXPECT_FALSE(w.保质期限框.Visible());
    typeText(w, "\r");
    EXPECT_TRUE(w.保质期限框.Visible());
    // Index 7 is "1年": opening by Enter ticks the field's choice just as opening by a click does.
    EXPECT_EQ(chosen(w), 7);
}

TEST_F(ShelfLifeTest, ThePopUpsBackgroundPutsTheCloseButtonOut) {
    库存管理& w = openAdding();
    click(w.保质期);
    mouseMove(w.关闭视窗[2]);
    EXPECT_TRUE(shows(w.关闭视窗[2], "关闭亮"));
    // The move onto the background stands for the pointer leaving the button, whose lit picture
    // must then give way to the dark one.
    mouseMove(w.保质期限框, 0, 0, 60, 60);
    EXPECT_TRUE(shows(w.关闭视窗[2], "关闭暗"));
}

}  // namespace
}  // namespace tallyro
