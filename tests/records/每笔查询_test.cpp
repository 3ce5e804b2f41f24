// The per-receipt query: choosing the day in the boxes or with the day
// buttons, the reader with its receipts, stepping, the marks that open the
// delete/return box, and the receipt drawn on 统计表格.
#include "receipt_fixture.h"
#include <algorithm>
#include <filesystem>

#include "stores/settings_store.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::rgb;
using forms::testing::click;
using forms::testing::doubleClick;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::SoldLine;

// Drives the per-receipt query of the 查询记录 window with month files that the tests write. Picking
// year, month and day starts the 每笔读取 timer; moving the test clock by 150 lets it read the month,
// group that day's lines into receipts and draw one of them on 统计表格 with a mark per line. The
// tests then press buttons and marks and compare captions, tags, pictures, drawing operations and
// file bytes. Messages have to be expected before the step that shows them, as with this repair
// question for a damaged line.
constexpr const char* kReadError = "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复";

// Holds the open window for one test and reads its state back. The pointer w is null until
// openReceipts has run, so that call comes before chooseDay, samePicture, drawnTexts and
// shownMarks.
class ReceiptQueryTest : public test::ReceiptTest {
protected:
    查询记录* w = nullptr;

    void openReceipts() {
        w = &open();
        chooseMode(*w, "每笔交易查询");
    }
    // Year, month and day from the boxes' lists, the reader run.
    void chooseDay(const std::string& year, const std::string& month, const std::string& day, bool run = true) {
        // Year goes first and month second: the month box is disabled until a year is chosen, and
        // the day list is built for the chosen month.
        chooseText(w->每笔年份, year);
        chooseText(w->每笔月份, month);
        chooseText(w->每笔日期, day);
        // The reader waits on a timer, so nothing is read until the clock moves. With run false
        // the reading is still pending, and a test can queue its expected messages first.
        if (run) clock.advance(150);
    }
    // Compares with the stock pictures of 上下笔图. As used below, 0, 1 and 4 are the back button at
    // rest, held and disabled, while 2 and 5 are the next button at rest and disabled.
    bool samePicture(const forms::Image& image, int picture) const {
        return image.Picture().sameAs(w->上下笔图[picture].Picture());
    }
    // Texts come back in drawing order with repeats kept, so a count tells how often a cell text
    // was drawn and the first entries can be checked by position.
    std::vector<std::string> drawnTexts() const {
        std::vector<std::string> texts;
        for (const DrawOp& op : w->统计表格.drawOps())
            if (op.kind == DrawOp::Kind::Text) texts.push_back(op.text);
        return texts;
    }
    // Marks are members of a control array and hidden ones are passed over, so the result, not the
    // array's size, gives the number of lines on the shown receipt.
    std::vector<forms::Label*> shownMarks() const {
        std::vector<forms::Label*> marks;
        for (int k : w->移除商品.indices())
            if (w->移除商品[k].Visible()) marks.push_back(&w->移除商品[k]);
        return marks;
    }
    // Holds only while 文字大小 is left alone: size 12, for one, gives rows of 325.
    double rowHeight() const { return 255; }  // 宋体 10
};

TEST_F(ReceiptQueryTest, OneReceiptShowsItsCountAndOnlyTheNextButtonWorks) {
    // The three lines share one transaction, but the middle one is dated the 4th. A query for the
    // 3rd therefore yields one receipt with two lines, which is why two marks are expected at the
    // end.
    writeLines(2009, 5, {{.txn = "C1", .name = "茶"}, {.txn = "C1", .date = "2009年5月4日"}, {.txn = "C1"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    EXPECT_EQ(w->共计笔数.Caption(), "共计交易次数 1 笔");
    EXPECT_EQ(w->共计笔数.Tag(), "1");
    EXPECT_TRUE(w->共计笔数.Visible());
    EXPECT_FALSE(w->查无提示.Visible());
    EXPECT_EQ(w->显示笔数.Caption(), "显示笔数 1");
    EXPECT_FALSE(w->笔数按钮[0].Enabled());
    EXPECT_TRUE(samePicture(w->笔数按钮[0], 4));
    EXPECT_TRUE(w->笔数按钮[1].Enabled());
    EXPECT_TRUE(samePicture(w->笔数按钮[1], 2));
    EXPECT_FALSE(clock.isRunning(w->每笔读取));
    // The delete box is opened by hand so that the click has something to close: a step button
    // hides the box even when the receipt number cannot change.
    w->删除或退货.setVisible(true);
    click(w->笔数按钮[1]);
    EXPECT_EQ(w->显示笔数.Tag(), "1") << "no receipt to step to";
    EXPECT_FALSE(w->删除或退货.Visible());
    EXPECT_EQ(shownMarks().size(), 2u);
}

// The step and day buttons pressed where they show, as a person presses
// them: each looks pressed while held and acts on the release.
TEST_F(ReceiptQueryTest, RealPressesStepTheReceiptsAndPickTheDays) {
    writeLines(2009, 5, {{.txn = "C1", .name = "茶"}, {.txn = "C2", .name = "水"}, {.txn = "C3", .name = "糖"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    auto look = forms::testing::clickPictureButton(w->笔数按钮[1]);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    EXPECT_EQ(w->显示笔数.Tag(), "2");
    look = forms::testing::clickPictureButton(w->笔数按钮[0]);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_EQ(w->显示笔数.Tag(), "1");
    // Starts empty, so the first pass only asks that today's button fills in some day; the second
    // asks for a day other than today's.
    std::string dayShown;
    for (int day : {0, 1}) {
        look = forms::testing::clickPictureButton(w->哪天纽[day]);
        EXPECT_TRUE(look.changedWhileHeld) << day;
        EXPECT_TRUE(look.backAfterRelease) << day;
        EXPECT_NE(w->每笔日期.Text(), dayShown) << day << ": today, then the day before";
        dayShown = w->每笔日期.Text();
    }
}

// The delete box's buttons pressed where they show: the box's background
// while held, and the release asks.
TEST_F(ReceiptQueryTest, RealPressesOnTheDeleteBoxsButtonsAsk) {
    writeLines(2009, 5, {{.name = "茶"}, {.name = "水"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    // Answering No leaves the file and the receipt as they were, so the same first mark can open
    // the box again for the second button.
    for (forms::Image* button : {&w->确定删除, &w->确定退货}) {
        forms::testing::clickWhereShown(w->移除商品[0]);
        ASSERT_TRUE(w->删除或退货.Visible());
        messages.expect("的交易资料进行", MsgAnswer::No);
        EXPECT_TRUE(forms::testing::clickPictureButton(*button).changedWhileHeld);
        // No expected message left over means that the release really asked the question.
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_FALSE(w->删除或退货.Visible());
    }
}

TEST_F(ReceiptQueryTest, StepsThroughThreeReceiptsWithTheirPictures) {
    writeLines(2009, 5, {{.txn = "C1", .name = "茶"}, {.txn = "C2", .name = "水"}, {.txn = "C3", .name = "糖"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    EXPECT_EQ(w->共计笔数.Caption(), "共计交易次数 3 笔");
    click(w->笔数按钮[1]);
    EXPECT_EQ(w->显示笔数.Caption(), "显示笔数 2");
    EXPECT_TRUE(w->笔数按钮[0].Enabled());
    EXPECT_TRUE(samePicture(w->笔数按钮[0], 0));
    EXPECT_TRUE(w->笔数按钮[1].Enabled());
    EXPECT_NE(std::ranges::count(drawnTexts(), "水"), 0);
    click(w->笔数按钮[1]);
    EXPECT_EQ(w->显示笔数.Tag(), "3");
    EXPECT_FALSE(w->笔数按钮[1].Enabled());
    EXPECT_TRUE(samePicture(w->笔数按钮[1], 5));
    mouseDown(w->笔数按钮[0]);
    EXPECT_TRUE(samePicture(w->笔数按钮[0], 1));
    mouseUp(w->笔数按钮[0]);
    EXPECT_TRUE(samePicture(w->笔数按钮[0], 0));
    // From receipt 3 the two steps pass 2 and end at 1, where the back button is disabled.
    doubleClick(w->笔数按钮[0]);
    EXPECT_EQ(w->显示笔数.Tag(), "1") << "a double click steps twice";
    EXPECT_FALSE(w->笔数按钮[0].Enabled());
    EXPECT_TRUE(samePicture(w->笔数按钮[0], 4));
    EXPECT_NE(std::ranges::count(drawnTexts(), "茶"), 0);
}

TEST_F(ReceiptQueryTest, ADayOrAMonthWithoutLinesSaysSo) {
    // The month file exists and can be read, but its only line belongs to the 4th, so the empty
    // result comes from the day and not from an absent file.
    writeLines(2009, 5, {{.date = "2009年5月4日"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    EXPECT_TRUE(w->查无提示.Visible());
    EXPECT_EQ(w->查无提示.Caption(), "! 查无出售资料、无法显示");
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w->共计笔数, &w->显示笔数, &w->笔数按钮[0],
                                                                   &w->笔数按钮[1], &w->统计表格})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_FALSE(clock.isRunning(w->每笔读取));
}

TEST_F(ReceiptQueryTest, TheYearOffersOnlyMonthsWithAFile) {
    writeLines(2009, 5, {{}});
    writeLines(2009, 11, {{}});
    openReceipts();
    EXPECT_FALSE(w->每笔月份.Enabled());
    chooseText(w->每笔年份, "2009年");
    EXPECT_TRUE(w->每笔月份.Enabled());
    // List positions start at 0, so 11月 sits at 1 and, further down, the thirtieth day of November
    // at 29.
    ASSERT_EQ(w->每笔月份.ListCount(), 2);
    EXPECT_EQ(w->每笔月份.List(1), "11月");
    EXPECT_EQ(w->每笔月份.Text(), "月");
    chooseText(w->每笔月份, "11月");
    EXPECT_TRUE(w->每笔日期.Enabled());
    EXPECT_EQ(w->每笔日期.ListCount(), 30);
    EXPECT_EQ(w->每笔日期.List(29), "30日");
}

TEST_F(ReceiptQueryTest, TheThirtyFirstThenAThirtyDayMonthReadsNothing) {
    writeLines(2009, 5, {{.date = "2009年5月31日"}});
    // June has a line on its last day on purpose: were the 31st moved back to the 30th, there
    // would be a receipt to read, and the checks on the day box and the timer would fail.
    writeLines(2009, 6, {{.date = "2009年6月30日"}});
    openReceipts();
    chooseDay("2009年", "5月", "31日");
    ASSERT_TRUE(w->统计表格.Visible());
    chooseText(w->每笔月份, "6月");
    // A month of 30 days has no 31日 in its list, so the box falls back to its unit while its Tag
    // keeps the old choice. Without a complete date the reader is not started.
    EXPECT_EQ(w->每笔日期.Text(), "日");
    EXPECT_EQ(w->每笔日期.Tag(), "31日");
    EXPECT_FALSE(clock.isRunning(w->每笔读取));
    chooseText(w->每笔月份, "5月");
    EXPECT_EQ(w->每笔日期.Text(), "日") << "the remembered day was the bare unit";
}

TEST_F(ReceiptQueryTest, AnotherYearWithMonthAndDayChosenLooksForTheBareMonth) {
    writeLines(2009, 5, {{}});
    // This file holds a line for the old month and day in the new year, so the notice below cannot
    // come from missing data. It shows that the reading went by the month box and not by the date
    // kept in the reader's Tag.
    writeLines(2010, 5, {{.date = "2010年5月3日"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    ASSERT_TRUE(w->统计表格.Visible());
    chooseText(w->每笔年份, "2010年");
    EXPECT_EQ(w->每笔月份.Text(), "月");
    EXPECT_EQ(w->每笔读取.Tag(), "2010年5月3日") << "the day list was built with the old month";
    EXPECT_TRUE(clock.isRunning(w->每笔读取));
    clock.advance(150);
    EXPECT_TRUE(w->查无提示.Visible()) << "the file of the bare 月 does not exist";
    EXPECT_TRUE(w->统计表格.Visible()) << "the receipt shown before stays";
}

TEST_F(ReceiptQueryTest, TheBoxesTakeNoKeysAndAnEmptiedBoxShowsItsUnit) {
    openReceipts();
    // KeyPress takes the key by reference, and setting it to 0 swallows it.
    int key = 'x';
    w->每笔年份.KeyPress(key);
    EXPECT_EQ(key, 0);
    for (forms::ComboBox* box : {&w->每笔年份, &w->每笔月份, &w->每笔日期}) {
        // The boxes of a freshly opened window show only their units, so each box's own text
        // serves as the expected value.
        const std::string unit = box->Text();
        box->setText("");
        EXPECT_EQ(box->Text(), unit);
    }
    chooseText(w->每笔年份, "2009年");
    // The box must be enabled and focused to receive the key. The five characters of 2009年 are
    // selected so that a single Delete empties it, after which the unit appears.
    w->每笔年份.setEnabled(true);
    w->每笔年份.SetFocus();
    w->每笔年份.setSelStart(0);
    w->每笔年份.setSelLength(5);
    forms::testing::pressKey(*w, forms::key::Delete);
    EXPECT_EQ(w->每笔年份.Text(), "年");
}

TEST_F(ReceiptQueryTest, TheDayButtonsStepFromTheBrowseDate) {
    // Set before the window opens, so that today is 2009年5月3日 and the steps below cross from May
    // into April.
    test::setFixedClock(2009, 5, 3);
    writeLines(2009, 5, {{.date = "2009年5月1日"}, {.date = "2009年5月3日"}});
    writeLines(2009, 4, {{.date = "2009年4月30日"}});
    openReceipts();
    click(w->哪天纽[0]);
    // The browse date lives in the Tag of the second button. The first button sets it to today,
    // and the second moves it back one day at a time.
    EXPECT_EQ(w->哪天纽[1].Tag(), "2009年5月3日");
    EXPECT_EQ(w->每笔年份.Text() + w->每笔月份.Text() + w->每笔日期.Text(), "2009年5月3日");
    EXPECT_TRUE(w->每笔日期.Enabled());
    clock.advance(150);
    EXPECT_EQ(w->共计笔数.Tag(), "1");
    EXPECT_FALSE(clock.isRunning(w->每笔读取)) << "one reading";

    // Picking the 1st by hand leaves the browse date at the 3rd, so the next step gives the 2nd;
    // counting from the picked day would give 30 April.
    chooseDay("2009年", "5月", "1日");
    click(w->哪天纽[1]);
    EXPECT_EQ(w->每笔日期.Text(), "2日") << "from the browse date, not from the picked day";
    // From the 2nd the two steps go to the 1st and then to 30 April, taking the month box along.
    doubleClick(w->哪天纽[1]);
    EXPECT_EQ(w->哪天纽[1].Tag(), "2009年4月30日") << "a double click steps two days";
    EXPECT_EQ(w->每笔月份.Text(), "4月");
    clock.advance(150);
    EXPECT_EQ(w->共计笔数.Tag(), "1");
    EXPECT_TRUE(w->哪天纽[1].Picture().sameAs(w->选天图[1].Picture()));
    // An empty picture is the pressed look of a day button, and the release brings back the one
    // from 选天图.
    mouseDown(w->哪天纽[0]);
    EXPECT_TRUE(w->哪天纽[0].Picture().isEmpty());
    mouseUp(w->哪天纽[0]);
    EXPECT_TRUE(w->哪天纽[0].Picture().sameAs(w->选天图[0].Picture()));
    click(w->哪天纽[0]);
    EXPECT_EQ(w->哪天纽[1].Tag(), "2009年5月3日") << "today resets the browse date";
}

TEST_F(ReceiptQueryTest, MonthEndShowsOnlyWithTheSwitchAtTheReading) {
    writeLines(2009, 5, {{.amount = "20", .status = "未结帐"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    EXPECT_NE(std::ranges::count(drawnTexts(), "20"), 0);
    // The switch takes effect when a day is read. Changing it leaves the drawn 20 alone, and the
    // next reading of the 3rd draws 月结 in its place.
    w->不列入计算.setValue(1);
    EXPECT_NE(std::ranges::count(drawnTexts(), "20"), 0) << "nothing redrawn by the switch";
    click(w->哪天纽[0]);
    chooseDay("2009年", "5月", "3日");
    EXPECT_NE(std::ranges::count(drawnTexts(), "月结"), 0);
    EXPECT_EQ(std::ranges::count(drawnTexts(), "20"), 0);
}

TEST_F(ReceiptQueryTest, ASaleDateThatIsNoDateIsSkippedWithoutRepair) {
    // A line dated the 32nd is passed over and not treated as damage, which would rewrite the file
    // and end the program. It still counts in the numbering: the good line after it is index 1, as
    // the mark's Tag shows.
    writeLines(2009, 5, {{.date = "2009年5月32日"}, {}});
    const std::string before = monthBytes(2009, 5);
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    EXPECT_EQ(w->共计笔数.Tag(), "1");
    EXPECT_EQ(w->移除商品[0].Tag(), "1");
    EXPECT_EQ(monthBytes(2009, 5), before);
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(ReceiptQueryTest, ADamagedLineIsRepairedWithItsYearAndMonth) {
    // One whole line is followed by one with only two fields, so the repair has something to keep
    // and something to drop.
    writeMonth(2009, 5, test::soldLineText({}) + "\"6901\",\"饮料\"\r\n");
    openReceipts();
    chooseDay("2009年", "5月", "3日", false);
    // Two messages in this order, the question and then the completion, are queued before the
    // clock lets the reader run.
    messages.expect(kReadError).expect("完成 : 交易记录 档案修复");
    clock.advance(150);
    EXPECT_EQ(messages.shown().front().title, "档案需修复提示");
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(monthBytes(2009, 5).find(test::gbk("\"饮料\"\r\n")), std::string::npos) << "rewritten";
    EXPECT_FALSE(clock.isRunning(w->每笔读取));
}

TEST_F(ReceiptQueryTest, ARepairThatKeepsNothingLeavesTheReaderOff) {
    // With the short line as the whole file, nothing is left to write back: only the question
    // appears, no completion follows and the program goes on.
    writeMonth(2009, 5, "\"6901\",\"饮料\"\r\n");
    openReceipts();
    chooseDay("2009年", "5月", "3日", false);
    messages.expect(kReadError);
    clock.advance(150);
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_FALSE(clock.isRunning(w->每笔读取));
    // If the timer were still running, this extra time would bring the question up again.
    clock.advance(1000);
    EXPECT_EQ(messages.shown().size(), 1u) << "said once";
}

// ---- The marks ---------------------------------------------------------------------

TEST_F(ReceiptQueryTest, AMarkTurnsRedAndItsClickOpensTheBoxForItsLine) {
    writeLines(2009, 5, {{.txn = "C1", .date = "2009年5月4日"}, {.txn = "C1", .name = "茶", .amount = "8"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    forms::Label& mark = w->移除商品[0];
    EXPECT_EQ(mark.Tag(), "1");
    mouseMove(mark);
    EXPECT_EQ(mark.ForeColor(), rgb(255, 0, 0));
    // The mark learns that the pointer has left it from a move over the table, which puts it back
    // to its resting grey.
    mouseMove(w->统计表格);
    EXPECT_EQ(mark.ForeColor(), rgb(64, 64, 64));
    click(mark);
    ASSERT_TRUE(w->chosenLine.has_value());
    EXPECT_EQ(w->chosenLine->year, 2009);
    EXPECT_EQ(w->chosenLine->month, 5);
    EXPECT_EQ(w->chosenLine->lineIndex, 1);
    EXPECT_EQ(w->chosenLine->line.productName, "茶");
    EXPECT_EQ(w->删除或退货.Tag(), "1");
    // The month is kept here without its day: year and month name the file, and the Tag of the box
    // names the line in it.
    EXPECT_EQ(w->查询日.Tag(), "2009年5月");
    EXPECT_TRUE(w->删除或退货.Visible());
    EXPECT_EQ(w->删除或退货.Left(), (w->列印范围.Width() - w->删除或退货.Width()) / 2);
    EXPECT_EQ(w->删除或退货.Top(), (w->列印范围.Height() - w->删除或退货.Height()) / 2);
}

TEST_F(ReceiptQueryTest, AMarkWhoseLineChangedOpensNoBoxAndReadsTheDayAgain) {
    writeLines(2009, 5, {{.name = "茶"}, {.name = "水"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    writeLines(2009, 5, {{.name = "水"}});
    messages.expect("此交易记录已被变更，请重新查询");
    click(w->移除商品[0]);
    EXPECT_FALSE(w->删除或退货.Visible());
    EXPECT_FALSE(w->chosenLine.has_value());
    clock.advance(150);
    EXPECT_EQ(shownMarks().size(), 1u);
    EXPECT_EQ(std::ranges::count(drawnTexts(), "茶"), 0);
    EXPECT_EQ(std::ranges::count(drawnTexts(), "水"), 1);

    // A month file that is gone counts as a changed record too and gives the same message.
    std::filesystem::remove(folder.abs(monthlySalesFile(2009, 5)));
    messages.expect("此交易记录已被变更，请重新查询");
    click(w->移除商品[0]);
    EXPECT_FALSE(w->删除或退货.Visible());
}

TEST_F(ReceiptQueryTest, DeletingThroughAMarkReadsTheDayAgainWithoutTheLine) {
    writeLines(2009, 5, {{.name = "茶"}, {.name = "水"}, {.name = "糖"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    // Mark 1 is the middle line, so an index wrong by one in either direction would take 茶 or 糖
    // instead.
    click(w->移除商品[1]);
    ASSERT_TRUE(w->删除或退货.Visible());
    messages.expect("确定要将 水 的交易资料进行删除动作吗", MsgAnswer::Yes);
    click(w->确定删除);
    EXPECT_FALSE(w->删除或退货.Visible());
    clock.advance(150);
    EXPECT_EQ(shownMarks().size(), 2u);
    EXPECT_EQ(std::ranges::count(drawnTexts(), "水"), 0);
    EXPECT_EQ(monthBytes(2009, 5).find(test::gbk("水")), std::string::npos);
}

// The lines a delete leaves are written in the edit form (mark 50), their
// texts' bytes as they were, a byte the code page cannot decode included.
TEST_F(ReceiptQueryTest, DeletingThroughAMarkKeepsTheBytesOfTheLinesLeft) {
    // Swaps the quoted tea for the same bytes plus 0xFF. The name must occur in the input, since
    // replace throws when it is given the npos of a failed find.
    const auto withOddTea = [](std::string bytes) {
        const std::string tea = test::gbk("\"茶\"");
        return bytes.replace(bytes.find(tea), tea.size(), test::gbk("\"茶") + "\xFF\"");
    };
    // The odd byte goes in after the conversion to GBK, because it is a raw byte and not a
    // character that could be converted.
    folder.writeBytes(monthlySalesFile(2009, 5),
                      withOddTea(test::gbk(test::soldLineText({.name = "茶"}) + test::soldLineText({.name = "水"}))));
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    click(w->移除商品[1]);
    ASSERT_TRUE(w->删除或退货.Visible());
    messages.expect("确定要将 水 的交易资料进行删除动作吗", MsgAnswer::Yes);
    click(w->确定删除);
    std::string kept = test::soldLineText({.name = "茶"});
    // Searched from the right, so that the same two digits earlier in the line are not changed.
    kept.replace(kept.rfind("43"), 2, "50");
    EXPECT_EQ(monthBytes(2009, 5), withOddTea(test::gbk(kept)));
}

// ---- The drawing --------------------------------------------------------------------

TEST_F(ReceiptQueryTest, TheMarksStandOutFromEveryBandAndStayInsideTheirRows) {
    writeLines(2009, 5, {{}, {}, {}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    // Weighted brightness from 0 to 255. A mark in grey 64 gives 64 and the darkest band, rgb(255,
    // 177, 177), about 200, a distance of 136 against the 96 asked for.
    auto lightness = [](forms::Color c) {
        return 0.299 * forms::redOf(c) + 0.587 * forms::greenOf(c) + 0.114 * forms::blueOf(c);
    };
    const forms::Color bands[] = {rgb(218, 218, 218), rgb(255, 177, 177), rgb(255, 255, 142), rgb(226, 177, 255),
                                  rgb(177, 255, 177)};
    for (const forms::Color band : bands)
        EXPECT_GE(lightness(band) - lightness(w->移除商品[0].ForeColor()), 96) << "a light mark on a light band";
    const std::pair<const char*, double> sizes[] = {{"9", 225}, {"10", 255}, {"11", 285}, {"12", 325}};
    for (const auto& [size, h] : sizes) {
        chooseText(w->文字大小, size);
        const std::vector<forms::Label*> marks = shownMarks();
        ASSERT_EQ(marks.size(), 3u) << size;
        for (std::size_t k = 0; k < marks.size(); ++k) {
            // Row 0 is the header, so mark 0 belongs to row 1: at size 12 it has to lie between
            // 325 and 650.
            const double rowTop = h * static_cast<double>(k + 1);
            EXPECT_GE(marks[k]->Top(), rowTop) << size;
            EXPECT_LE(marks[k]->Top() + marks[k]->Height(), rowTop + h) << size << ": taller than its row";
        }
        std::vector<const forms::Control*> shown(marks.begin(), marks.end());
        const auto findings = forms::testing::fitFindingsOf(*w, shown);
        EXPECT_TRUE(findings.empty()) << size << "\n" << forms::testing::describe(findings);
    }
}

TEST_F(ReceiptQueryTest, OneLineGivesTwoRowsAndOneMark) {
    writeLines(2009, 5, {{}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    const double h = rowHeight();
    // Header and line at 255 each plus 15 for the closing rule give 525. The mark sits 45 below
    // the top of its row, at 300.
    EXPECT_EQ(w->统计表格.Height(), 2 * h + 15);
    ASSERT_EQ(shownMarks().size(), 1u);
    EXPECT_EQ(w->移除商品[0].Top(), h + 45);
    EXPECT_EQ(w->移除商品[0].Left(), 380);
    EXPECT_EQ(w->统计表格.Left(), 240);
    EXPECT_EQ(w->统计表格.Top(), 600);
    const std::vector<std::string> texts = drawnTexts();
    // Drawing goes down one column at a time, so the heading 续号 is followed by the number of the
    // first line and not by the next heading.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 2), (std::vector<std::string>{"续号", "1"}));
}

TEST_F(ReceiptQueryTest, BandsFollowTheColourScheme) {
    writeLines(2009, 5, {{}, {}, {}});
    struct Case { std::string scheme; std::optional<forms::Color> colour; };
    // An empty setting draws like scheme 0, and an unknown scheme such as 7 draws no bands.
    const std::vector<Case> cases = {{"0", rgb(218, 218, 218)}, {"1", rgb(255, 177, 177)}, {"2", rgb(255, 255, 142)},
                                     {"3", rgb(226, 177, 255)}, {"4", rgb(177, 255, 177)}, {"", rgb(218, 218, 218)},
                                     {"7", std::nullopt}};
    openReceipts();
    for (const Case& c : cases) {
        // The scheme is taken up when a receipt is drawn, so each case sets it first and then
        // picks the day once more.
        settings[settingsElement::tableColourScheme] = c.scheme;
        chooseDay("2009年", "5月", "3日");
        std::vector<std::pair<double, forms::Color>> bands;
        for (const DrawOp& op : w->统计表格.drawOps())
            if (op.kind == DrawOp::Kind::FilledBox) bands.emplace_back(op.y1, op.color);
        if (!c.colour) {
            EXPECT_TRUE(bands.empty()) << c.scheme;
            continue;
        }
        const double h = rowHeight();
        // Grid rows 1, 3 and 5: the header, the 2nd line and the empty row after the last.
        ASSERT_EQ(bands.size(), 3u) << c.scheme;
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(bands[k].first, 2 * h * static_cast<double>(k)) << c.scheme;
            EXPECT_EQ(bands[k].second, *c.colour) << c.scheme;
        }
    }
}

TEST_F(ReceiptQueryTest, ColumnWidthsFollowTheLongestTextOfTheShownReceipt) {
    writeLines(2009, 5, {{.txn = "C1", .name = "茶"}, {.txn = "C2", .name = "一个很长很长的商品名称"}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    const double narrow = w->统计表格.Width();
    click(w->笔数按钮[1]);
    const double wide = w->统计表格.Width();
    // 茶 is narrower than its heading 品名, so the heading sets the column's width on the first
    // receipt and the long name sets it on the second. The other columns are equal and cancel out.
    EXPECT_NEAR(wide - narrow, test::regularWidth("一个很长很长的商品名称") - test::regularWidth("品名"), 1);
    const double first = 90 + test::regularWidth("续号") + 120;
    std::vector<double> rules;
    // Equal x at both ends picks out the vertical rules. Seven of them bound six columns, and the
    // table ends 15 past the last.
    for (const DrawOp& op : w->统计表格.drawOps())
        if (op.kind == DrawOp::Kind::Line && op.x1 == op.x2) rules.push_back(op.x1);
    ASSERT_EQ(rules.size(), 7u);
    EXPECT_EQ(rules[0], 0);
    EXPECT_NEAR(rules[1], first, 0.01);
    EXPECT_NEAR(w->统计表格.Width(), rules[6] + 15, 0.01);
}

TEST_F(ReceiptQueryTest, AFontChangeRedrawsAtTheNewRowHeight) {
    writeLines(2009, 5, {{}, {}});
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    chooseText(w->文字大小, "12");
    EXPECT_EQ(w->统计表格.Height(), 3 * 325 + 15) << "the header and two lines";
    EXPECT_EQ(w->移除商品[1].Top(), 325 + 45 + 325);
    // The width limit of 1e9 leaves only the height to decide: 280, which is the row of 325 less
    // the inset of 45.
    EXPECT_EQ(w->移除商品[1].FontSize(), forms::fittingFontSize({"宋体", 12, true}, "╳", 1e9, 325 - 45))
        << "the largest size up to 12 whose mark stays inside its row";
}

TEST_F(ReceiptQueryTest, AReceiptOf120LinesDrawsEveryLineWithItsMark) {
    std::vector<SoldLine> lines(120);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].name = "货" + std::to_string(i);
    writeLines(2009, 5, lines);
    openReceipts();
    chooseDay("2009年", "5月", "3日");
    const double h = rowHeight();
    EXPECT_EQ(w->统计表格.Height(), 121 * h + 15);
    const std::vector<forms::Label*> marks = shownMarks();
    ASSERT_EQ(marks.size(), 120u);
    EXPECT_EQ(marks.back()->Tag(), "119");
    EXPECT_EQ(marks.back()->Top(), h + 45 + 119 * h);
    EXPECT_NE(std::ranges::count(drawnTexts(), "货119"), 0);
    click(*marks.back());
    EXPECT_EQ(w->chosenLine->line.productName, "货119");
}

}  // namespace
}  // namespace tallyro
