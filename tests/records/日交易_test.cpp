// The daily transaction window: the month and day buttons with their
// highlights, the kinds and columns, the list newest first, a missing or
// damaged month, and the spreadsheet export through the clipboard.
#include <algorithm>
#include <map>
#include <sstream>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/number.h"
#include "receipt_fixture.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::SoldLine;

// The window's message goes on after this text, for instance with the number of the unreadable
// line, so the expectation has to match a longer message than the one given here.
constexpr const char* kRepairOffer = "读取交易资料时发现错误，只显示错误之前的记录";
constexpr const char* kExported = "完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移";

// Tests write the month's file and register the expected messages before calling openDaily(),
// because choosing the mode already reads the file and may show a message at once.
class DailyWindowTest : public test::ReceiptTest {
protected:
    // Points at the form opened last and does not own it. It dangles once that form is unloaded,
    // so a test that unloads the window must open it again before using this.
    查询记录* w = nullptr;

    void SetUp() override {
        ReceiptTest::SetUp();
        // The window starts on the current year and month, so the fixed date makes 2009年 and 3月
        // the selection every test begins with.
        test::setFixedClock(2009, 3, 10);
    }
    void openDaily() {
        w = &open();
        chooseMode(*w, "每日交易记录");
    }
    std::vector<std::string> listLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < w->交易清单.ListCount(); ++i) lines.push_back(w->交易清单.List(i));
        return lines;
    }
    // The file runs oldest first: A for 10, then B for 20 with the status 未结帐. The running total
    // is therefore 10 at A and 30 at B, and the list shows B above A.
    void writeCashThenOnAccount() {
        writeLines(2009, 3, {{.date = "2009年3月8日", .name = "现金货", .amount = "10", .barcode = "A"},
                             {.date = "2009年3月9日", .name = "月结货", .amount = "20", .status = "未结帐",
                              .barcode = "B"}});
    }
    // The cells of a list line, its padding dropped (no cell here holds a blank).
    static std::vector<std::string> cellsOf(const std::string& line) {
        // Splitting at blanks would turn a marked price such as "20 (月结)" into two cells, so this
        // suits cash lines only.
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; in >> cell;) cells.push_back(cell);
        return cells;
    }
    // Two lines, a line without its last item, two lines.
    void writeMonthWithAShortLineInTheMiddle() {
        // The cut at the last comma drops the last item together with the line's ending, which is
        // why "\r\n" is added back below. Without it the next record would run on into this line.
        const std::string cut = test::soldLineText({.date = "2009年3月4日", .name = "短行", .barcode = "X"});
        writeMonth(2009, 3,
                   test::soldLineText({.date = "2009年3月2日", .name = "前甲", .barcode = "A1"}) +
                       test::soldLineText({.date = "2009年3月3日", .name = "前乙", .barcode = "A2"}) +
                       cut.substr(0, cut.rfind(',')) + "\r\n" +
                       test::soldLineText({.date = "2009年3月5日", .name = "后甲", .barcode = "B1"}) +
                       test::soldLineText({.date = "2009年3月6日", .name = "后乙", .barcode = "B2"}));
    }
};

// On either screen the column of day buttons ends where the list does,
// off the window's edge, each button sharing no more than its edge line
// with the next; the highlight lies on the day it marks.
TEST_F(DailyWindowTest, TheDayButtonsEndWithTheListOnEitherScreen) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Set before the window opens, so that each pass checks a window opened at that screen
        // size.
        forms::setScreenPixels(width, height);
        openDaily();
        for (int day = 1; day <= 31; ++day) {
            const forms::Image& button = w->显示日期[day];
            EXPECT_TRUE(forms::testing::shownWhole(button)) << day << "日 " << forms::testing::placeOf(button);
            if (day > 1) {
                // Bottom of the previous button minus top of this one is their overlap in twips. A
                // gap gives a negative number and passes as well.
                EXPECT_LE(w->显示日期[day - 1].Top() + w->显示日期[day - 1].Height() - button.Top(), 15) << day;
            }
        }
        EXPECT_LE(w->显示日期[31].Top() + w->显示日期[31].Height(), w->交易清单.Top() + w->交易清单.Height());
        click(w->显示日期[31]);
        EXPECT_EQ(w->遮盖日期.Top(), w->显示日期[31].Top());
        EXPECT_EQ(w->遮盖日期.Height(), w->显示日期[31].Height());
        // Unloading makes the next openDaily() build a new window for the other size; until then w
        // points at nothing usable.
        forms::unloadAllForms();
        forms::testing::settle();
    }
    // The screen size is not part of the window and outlives the unloading above, so it is put
    // back here.
    forms::resetScreenPixels();
}

TEST_F(DailyWindowTest, TheModeListsThisMonthNewestFirstUnderTheHeader) {
    writeCashThenOnAccount();
    openDaily();
    EXPECT_TRUE(w->日交易窗.Visible());
    EXPECT_EQ(w->每日查询年.Text(), "2009年");
    // The Tag of a highlight holds the number it marks, as text. For the day, "0" stands for the
    // whole month, and that highlight is hidden.
    EXPECT_EQ(w->遮盖月份.Tag(), "3");
    EXPECT_TRUE(w->遮盖月份.Visible());
    EXPECT_EQ(w->遮盖月份.Left(), w->显示月份[3].Left());
    EXPECT_TRUE(w->遮盖月份.Picture().sameAs(w->月份图[3].Picture()));
    EXPECT_GT(w->遮盖月份.zIndex(), w->显示月份[12].zIndex()) << "the highlight lies over the buttons";
    EXPECT_EQ(w->遮盖日期.Tag(), "0");
    EXPECT_FALSE(w->遮盖日期.Visible());
    for (int c = 0; c < 9; ++c) EXPECT_EQ(w->清单选项[c].Value(), 1);
    EXPECT_TRUE(w->每日查法[0].Value());
    const std::vector<std::string> lines = listLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("条码  分类  名称"));
    EXPECT_TRUE(lines[0].ends_with("累积金额"));
    // The (月结) mark appears while cash and on-account sales are listed together; the on-account
    // kind leaves it out.
    EXPECT_NE(lines[1].find("20 (月结)"), std::string::npos);
    // Totals are added up in file order and the lines then shown reversed, so the newest line
    // carries the month's sum: 10 + 20 = 30.
    EXPECT_TRUE(lines[1].ends_with("30"));
    EXPECT_TRUE(lines[2].ends_with("10"));
    EXPECT_EQ(w->交易清单.horizontalExtent(), 1300);
}

TEST_F(DailyWindowTest, TheKindsListCashOrOnAccountOnly) {
    writeCashThenOnAccount();
    openDaily();
    click(w->每日查法[1]);
    std::vector<std::string> lines = listLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("A "));
    // The total counts the lines of the chosen kind alone: A ends in 10 here, and B below ends in
    // 20, not 30.
    EXPECT_TRUE(lines[1].ends_with("10"));
    click(w->每日查法[2]);
    lines = listLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("B "));
    EXPECT_EQ(lines[1].find("(月结)"), std::string::npos);
    EXPECT_TRUE(lines[1].ends_with("20"));
}

TEST_F(DailyWindowTest, AMonthAndADayChosenByTheirButtons) {
    // There is no March file in this test, so the window opens on the 查无 line and the April click
    // is what first fills the list.
    writeLines(2009, 4, {{.date = "2009年4月30日", .name = "末日货"}, {.date = "2009年4月2日", .name = "二日货"}});
    openDaily();
    click(w->显示月份[4]);
    EXPECT_EQ(w->遮盖月份.Tag(), "4");
    EXPECT_EQ(listLines().size(), 3u);
    click(w->显示日期[30]);
    EXPECT_EQ(w->遮盖日期.Tag(), "30");
    EXPECT_TRUE(w->遮盖日期.Visible());
    EXPECT_EQ(w->遮盖日期.Top(), w->显示日期[30].Top());
    EXPECT_TRUE(w->遮盖日期.Picture().sameAs(w->日期图[30].Picture()));
    // The day 31 button stands in for its neighbours: the highlight has to lie above the buttons
    // to be seen over the one it marks.
    EXPECT_GT(w->遮盖日期.zIndex(), w->显示日期[31].zIndex());
    ASSERT_EQ(listLines().size(), 2u);
    EXPECT_NE(listLines()[1].find("末日货"), std::string::npos);
    // April has a file, so a day without sales leaves the header standing; the 查无 line is for a
    // month whose file is absent.
    click(w->显示日期[31]);
    EXPECT_EQ(listLines().size(), 1u) << "day 31 of a 30-day month: the header alone";

    // The columns start ticked, so this click takes 分类 away, from the header as well as from the
    // lines.
    click(w->清单选项[1]);
    EXPECT_EQ(w->遮盖日期.Tag(), "31") << "a column choice keeps the day";
    click(w->显示日期[2]);
    const std::vector<std::string> lines = listLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("分类"), std::string::npos);
    EXPECT_EQ(lines[1].find("饮料"), std::string::npos);
    // The highlight covers the chosen month's button and receives the click in its place, so it
    // must act as that button and clear the day.
    click(w->遮盖月份);
    EXPECT_EQ(w->遮盖日期.Tag(), "0") << "back to the whole month";
    EXPECT_EQ(listLines().size(), 3u);
}

// A month of 12,000 lines, 387 or 388 a day, whose newest 9,999 begin
// inside 6日: the list ends (oldest last) with the first line of 7日 and
// says so; 7日's running total is the file's sum of that day, and the day
// buttons list 7日 and 6日 whole.
TEST_F(DailyWindowTest, AMonthLongerThanTheListBeginsAtAWholeDay) {
    std::map<int, double> daySums;
    std::map<int, std::size_t> dayLines;
    std::string text;
    for (int i = 0; i < 12000; ++i) {
        // Integer division spreads the lines over 31 days. 7日 begins at the first i with i * 31 /
        // 12000 = 6, which is i = 2323, leaving 12000 - 2323 = 9677 lines. The newest 9,999 would
        // start at i = 2001, where 2001 * 31 / 12000 = 5 gives 6日.
        const int day = 1 + i * 31 / 12000;
        // Amounts ending in .5 are exact in a double, so the sums kept here and those of the
        // window can be compared as text without rounding differences.
        const double amount = i % 7 + 0.5;
        daySums[day] += amount;
        ++dayLines[day];
        text += test::soldLineText({.date = "2009年3月" + std::to_string(day) + "日", .amount = numberText(amount),
                                    .barcode = "B" + std::to_string(i)});
    }
    writeMonth(2009, 3, text);
    messages.expect("清单只显示 2009年3月7日 起的 9677 笔");
    openDaily();
    ASSERT_EQ(w->dailyRows.rows.size(), 9677u);
    // dailyRows keeps its rows oldest first, the reverse of the list on screen, so front() here is
    // the list's last line.
    EXPECT_EQ(w->dailyRows.rows.front().cell(0), "B2323") << "the first line of 7日";
    EXPECT_EQ(w->dailyRows.rows.front().cell(7), "2009年3月7日");
    // The last row of 7日 has to equal that day's sum alone: the running total starts at the first
    // row kept, without the 2,323 lines before it.
    EXPECT_EQ(w->dailyRows.rows[dayLines[7] - 1].cell(8), numberText(daySums[7]));
    EXPECT_EQ(w->dailyRows.rows[dayLines[7]].cell(7), "2009年3月8日");
    EXPECT_TRUE(cellsOf(w->交易清单.List(w->交易清单.ListCount() - 1))[0] == "B2323");
    for (const int day : {7, 6}) {
        SCOPED_TRACE(std::to_string(day) + "日");
        // 6日 is missing from the month's list, yet choosing it gives the whole day, so the day has
        // to be picked from the file before the limit on rows applies.
        click(w->显示日期[day]);
        ASSERT_EQ(w->dailyRows.rows.size(), dayLines[day]);
        EXPECT_EQ(w->dailyRows.rows.back().cell(8), numberText(daySums[day]));
    }
}

TEST_F(DailyWindowTest, AYearWithoutTheMonthsFileSaysSoAndExportsNothing) {
    writeCashThenOnAccount();
    openDaily();
    chooseText(w->每日查询年, "2008年");
    EXPECT_EQ(listLines(), (std::vector<std::string>{"查无 : 2008年3月 交易记录"}));
    // A marker text: if it is still there after the button is released, the export did not touch
    // the clipboard.
    forms::Clipboard::SetText("before");
    mouseUp(w->转至Excel);
    EXPECT_EQ(forms::Clipboard::GetText(), "before");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DailyWindowTest, AMissingMonthShowsTheNotFoundLine) {
    openDaily();
    EXPECT_EQ(listLines(), (std::vector<std::string>{"查无 : 2009年3月 交易记录"}));
}

TEST_F(DailyWindowTest, ADamagedLineListsTheLinesBeforeItWithANotice) {
    // The second record has two items and no more, so reading stops after 好货.
    writeMonth(2009, 3, test::soldLineText({.date = "2009年3月2日", .name = "好货"}) + "\"6901\",\"饮料\"\r\n");
    messages.expect(kRepairOffer, MsgAnswer::No);
    openDaily();
    EXPECT_EQ(messages.shown().back().title, "档案需修复提示");
    ASSERT_EQ(listLines().size(), 2u);
    EXPECT_NE(listLines()[1].find("好货"), std::string::npos);
    EXPECT_EQ(programEnd.count(), 0);
    // Every new reading of the damaged file makes the offer again, so a change of kind needs its
    // own expected answer.
    messages.expect(kRepairOffer, MsgAnswer::No);
    click(w->每日查法[1]);
    EXPECT_EQ(listLines().size(), 2u) << "the window stays usable";
}

// A line cut short in the middle of the month: the list and the export hold
// exactly the two lines before it, each cell in its own column, and none of
// the lines after it; the repair is offered and, declined, changes nothing.
TEST_F(DailyWindowTest, AShortLineInTheMiddleListsAndExportsOnlyTheLinesBeforeIt) {
    writeMonthWithAShortLineInTheMiddle();
    const std::string before = monthBytes(2009, 3);
    messages.expect(kRepairOffer, MsgAnswer::No);
    openDaily();
    EXPECT_EQ(messages.shown().back().buttons, MsgButtons::YesNo);
    const std::vector<std::string> lines = listLines();
    ASSERT_EQ(lines.size(), 3u);
    // Both lines have the amount 3, so the older A1 shows a total of 3 and the newer A2 shows 6.
    EXPECT_EQ(cellsOf(lines[1]), (std::vector<std::string>{"A2", "饮料", "前乙", "瓶", "2", "3", "1", "2009年3月3日", "6"}));
    EXPECT_EQ(cellsOf(lines[2]), (std::vector<std::string>{"A1", "饮料", "前甲", "瓶", "2", "3", "1", "2009年3月2日", "3"}));
    messages.expect(kExported);
    mouseUp(w->转至Excel);
    // Every cell is followed by a tab, the last one included, and every row ends in "\r\n"; the
    // header is the first row.
    EXPECT_EQ(forms::Clipboard::GetText(),
              "条码\t分类\t名称\t规格\t进货价\t交易价\t数量\t出售日期\t累积金额\t\r\n"
              "A2\t饮料\t前乙\t瓶\t2\t3\t1\t2009年3月3日\t6\t\r\n"
              "A1\t饮料\t前甲\t瓶\t2\t3\t1\t2009年3月2日\t3\t\r\n");
    // Declining the repair must leave the file byte for byte as it was, the short line included.
    EXPECT_EQ(monthBytes(2009, 3), before);
    EXPECT_EQ(programEnd.count(), 0);
}

// The offer names the line the reading stopped at, whatever the filter.
TEST_F(DailyWindowTest, TheRepairOfferNamesTheLineTheReadingStoppedAt) {
    writeMonthWithAShortLineInTheMiddle();
    messages.expect(kRepairOffer, MsgAnswer::No);
    openDaily();
    // The number counts the file's lines from 1: A1 and A2 can be read, the short line is the
    // third.
    EXPECT_NE(messages.shown().back().text.find("\r\n第 3 行无法读取，这一行和其后的记录都没有显示"), std::string::npos)
        << messages.shown().back().text;
    messages.expect(kRepairOffer, MsgAnswer::No);
    click(w->每日查法[1]);
    EXPECT_NE(messages.shown().back().text.find("\r\n第 3 行无法读取"), std::string::npos);
    EXPECT_EQ(programEnd.count(), 0);
}

// Accepted, the repair keeps the four sound lines in their order, keeps the
// damaged file as it was beside it, says so and ends the program.
TEST_F(DailyWindowTest, TheOfferedRepairKeepsTheSoundLinesAndACopyOfTheDamagedFile) {
    writeMonthWithAShortLineInTheMiddle();
    const std::string before = monthBytes(2009, 3);
    // Two messages come in this order: the offer, answered with yes, then the notice that the
    // repair is done.
    messages.expect(kRepairOffer, MsgAnswer::Yes).expect("完成 : 交易记录 档案修复");
    openDaily();
    // The end of the program is counted here instead of carried out, so the test can go on to look
    // at the files.
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(folder.readBytes(monthlySalesFile(2009, 3) + ".损坏1"), before);
    std::vector<SaleLineRecord> kept;
    // Reading the file again with status Read shows that the short line is gone; a damaged file
    // would not be read to its end.
    ASSERT_EQ(readMonthlySales(2009, 3, kept), SalesFileStatus::Read);
    std::vector<std::string> names;
    for (const SaleLineRecord& line : kept) names.push_back(line.barcode + " " + line.productName);
    EXPECT_EQ(names, (std::vector<std::string>{"A1 前甲", "A2 前乙", "B1 后甲", "B2 后乙"}));
}

TEST_F(DailyWindowTest, TheExportPutsTheListOnTheClipboard) {
    writeCashThenOnAccount();
    openDaily();
    // Seven of the nine columns are switched off, leaving 0 and 5, the barcode and the price.
    for (int c : {1, 2, 3, 4, 6, 7, 8}) click(w->清单选项[c]);
    mouseMove(w->转至Excel);
    EXPECT_TRUE(w->转至Excel.Picture().sameAs(forms::图库::picture("Excel_亮")));
    // Moving over the panel is what takes the lit picture off the button again.
    mouseMove(w->日交易窗);
    EXPECT_TRUE(w->转至Excel.Picture().sameAs(forms::图库::picture("Excel_凸")));
    mouseDown(w->转至Excel);
    EXPECT_TRUE(w->转至Excel.Picture().sameAs(forms::图库::picture("Excel_凹")));
    // The export runs when the button is released, so the message has to be expected before
    // mouseUp.
    messages.expect(kExported);
    mouseUp(w->转至Excel);
    // The price keeps its (月结) mark in the export, as in the list.
    EXPECT_EQ(forms::Clipboard::GetText(), "条码\t交易价\t\r\nB\t20 (月结)\t\r\nA\t10\t\r\n");
    EXPECT_EQ(messages.shown().back().title, "载入完成 提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
}

// Clicked where it shows, as a person clicks it, at either screen size: the
// export button and the panel's close button are the panel's own, not the
// window's exit lying beside them.
TEST_F(DailyWindowTest, ARealClickOnTheExportButtonExportsTheMonth) {
    writeCashThenOnAccount();
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        forms::setScreenPixels(width, height);
        openDaily();
        messages.expect(kExported);
        // This click goes to whatever control lies on top at that spot, whereas click() names its
        // control and would not notice one covering it.
        forms::testing::clickWhereShown(w->转至Excel);
        // The test has to stop here if the window is gone, because the lines below use w.
        ASSERT_TRUE(forms::isLoaded<查询记录>()) << width << ": the click went to the window's exit";
        EXPECT_EQ(forms::Clipboard::GetText(),
                  "条码\t分类\t名称\t规格\t进货价\t交易价\t数量\t出售日期\t累积金额\t\r\n"
                  "B\t饮料\t月结货\t瓶\t2\t20 (月结)\t1\t2009年3月9日\t30\t\r\n"
                  "A\t饮料\t现金货\t瓶\t2\t10\t1\t2009年3月8日\t10\t\r\n")
            << width;
        forms::testing::clickWhereShown(w->关闭日窗);
        ASSERT_TRUE(forms::isLoaded<查询记录>()) << width;
        EXPECT_FALSE(w->日交易窗.Visible()) << width;
        // With the panel hidden the same kind of click reaches the window's own exit, which
        // unloads the window; the next pass then opens a new one.
        forms::testing::clickWhereShown(w->取消);
        EXPECT_FALSE(forms::isLoaded<查询记录>()) << width << ": the window's exit shows again";
        forms::testing::settle();
    }
}

TEST_F(DailyWindowTest, AHeaderOnlyListExportsNothing) {
    writeCashThenOnAccount();
    openDaily();
    // 20日 has no sale, so the header is left alone in the list, and a header by itself is not
    // worth an export.
    click(w->显示日期[20]);
    ASSERT_EQ(listLines().size(), 1u);
    forms::Clipboard::SetText("before");
    mouseUp(w->转至Excel);
    EXPECT_EQ(forms::Clipboard::GetText(), "before");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DailyWindowTest, TheCloseButtonHidesThePanel) {
    openDaily();
    click(w->关闭日窗);
    EXPECT_FALSE(w->日交易窗.Visible());
    // The window stayed loaded behind the closed panel, so choosing the mode again brings the
    // panel back on the same form.
    chooseMode(*w, "每日交易记录");
    EXPECT_TRUE(w->日交易窗.Visible());
}

// ---- A user's walk ---------------------------------------------------------------

TEST_F(DailyWindowTest, AMonthImageADayImageAndTheExport) {
    // The two sales of 5日 lie on either side of one of 6日, so the day filter has to pick lines
    // from the whole file, not a single run of them.
    writeLines(2009, 2, {{.date = "2009年2月5日", .name = "五日", .amount = "7", .barcode = "X"},
                         {.date = "2009年2月6日", .name = "六日", .amount = "9", .barcode = "Y"},
                         {.date = "2009年2月5日", .name = "又五日", .amount = "2", .barcode = "Z"}});
    openDaily();
    click(w->显示月份[2]);
    click(w->显示日期[5]);
    // Columns 0, 2, 5 and 8 stay: barcode, name, price and running total.
    for (int c : {1, 3, 4, 6, 7}) click(w->清单选项[c]);
    messages.expect(kExported);
    mouseDown(w->转至Excel);
    mouseUp(w->转至Excel);
    // The total runs over the chosen day alone: X gives 7, Z gives 7 + 2 = 9. The 9 of 六日 is left
    // out, and Z comes first as the later line in the file.
    EXPECT_EQ(forms::Clipboard::GetText(),
              "条码\t名称\t交易价\t累积金额\t\r\nZ\t又五日\t2\t9\t\r\nX\t五日\t7\t7\t\r\n");
}

TEST_F(DailyWindowTest, AReceiptsWalkTodayStepMarkAndDelete) {
    // Three lines but two transaction numbers, C1 and C2, so the window counts two receipts; 糖 is
    // the second line of the second one.
    writeLines(2009, 3, {{.txn = "C1", .date = "2009年3月10日", .name = "茶"},
                         {.txn = "C2", .date = "2009年3月10日", .name = "水"},
                         {.txn = "C2", .date = "2009年3月10日", .name = "糖"}});
    w = &open();
    chooseMode(*w, "每笔交易查询");
    click(w->哪天纽[0]);
    // The receipts are looked up on a timer, so the test clock has to move on before the captions
    // can be checked; the same holds after the deletion.
    clock.advance(150);
    EXPECT_EQ(w->共计笔数.Caption(), "共计交易次数 2 笔");
    click(w->笔数按钮[1]);
    EXPECT_EQ(w->显示笔数.Caption(), "显示笔数 2");
    click(w->移除商品[1]);
    ASSERT_TRUE(w->删除或退货.Visible());
    messages.expect("确定要将 糖 的交易资料进行删除动作吗", MsgAnswer::Yes);
    click(w->确定删除);
    clock.advance(150);
    EXPECT_EQ(w->显示笔数.Caption(), "显示笔数 1");
    // After the deletion the window is back at receipt 1, so the test steps to receipt 2 again to
    // see what is left of it.
    click(w->笔数按钮[1]);
    EXPECT_EQ(w->移除商品[0].Tag(), "1");
    // One line remains in C2, so the second line's button has nothing to remove and is hidden.
    EXPECT_FALSE(w->移除商品[1].Visible());
    // The file holds GBK text, so the name is converted before the search; its UTF-8 bytes would
    // not be found even if the line were still there.
    EXPECT_EQ(monthBytes(2009, 3).find(test::gbk("糖")), std::string::npos);
}

// A line marked after another opens the box without the other's hint.
TEST_F(DailyWindowTest, TheDeleteBoxOpensWithoutAnEarlierLinesHint) {
    writeLines(2009, 3, {{.txn = "C2", .date = "2009年3月10日", .name = "水"},
                         {.txn = "C2", .date = "2009年3月10日", .name = "糖"}});
    w = &open();
    chooseMode(*w, "每笔交易查询");
    click(w->哪天纽[0]);
    clock.advance(150);
    click(w->移除商品[1]);
    mouseMove(w->确定退货);
    // Checks that the hint named 糖 in the first place; otherwise the last check would pass without
    // proving anything.
    ASSERT_NE(w->按钮说明.Caption().find("糖"), std::string::npos);
    // The box is still open for 糖 when the other line is marked, so opening it again has to clear
    // the hint.
    click(w->移除商品[0]);
    ASSERT_TRUE(w->删除或退货.Visible());
    EXPECT_EQ(w->按钮说明.Caption().find("糖"), std::string::npos) << w->按钮说明.Caption();
}

// The list aligns its columns by code-page bytes: a name holding "×", a
// character of two bytes, keeps the columns after it where the other lines
// have them, as drawn.
TEST_F(DailyWindowTest, ALineHoldingATimesSignStartsItsColumnsWhereTheOtherLinesDo) {
    writeLines(2009, 3, {{.date = "2009年3月8日", .name = "可乐330ml", .amount = "100"},
                         {.date = "2009年3月8日", .name = "可乐250ml×6", .amount = "100"},
                         {.date = "2009年3月8日", .name = "可乐1.25L", .amount = "100"}});
    openDaily();
    ASSERT_EQ(w->交易清单.ListCount(), 4);
    ASSERT_NE(w->交易清单.List(2).find("250ml×6"), std::string::npos);
    const std::vector<double> plain = forms::testing::shownColumnStarts(w->交易清单, 1);
    ASSERT_GE(plain.size(), 8u);
    for (int line : {2, 3}) {
        const std::vector<double> starts = forms::testing::shownColumnStarts(w->交易清单, line);
        // The counts must agree before starts are compared by index, or column c of one line could
        // be set against another column of the other.
        ASSERT_EQ(starts.size(), plain.size()) << w->交易清单.List(line);
        for (std::size_t c = 0; c < plain.size(); ++c)
            EXPECT_NEAR(starts[c], plain[c], 2 * forms::kTwipsPerPixel) << w->交易清单.List(line) << " column " << c;
    }
}

// The running total stands unpadded after the header's last caption: the
// list's 1,300 pixels of extent let it be scrolled to and read whole.
TEST_F(DailyWindowTest, TheRunningTotalOfALineWiderThanTheListCanBeScrolledToWhole) {
    // The newer line's total is 123456789012.33 + 0.01 = 123456789012.34, long enough to show a
    // lost digit at either end.
    writeLines(2009, 3, {{.date = "2009年3月8日", .name = "金源原味薯片家庭装", .amount = "123456789012.33"},
                         {.date = "2009年3月9日", .name = "金源原味薯片家庭装", .amount = "0.01"}});
    openDaily();
    w->交易清单.setWidth(4500);
    // Lets Qt carry out the new width before the viewport is measured.
    QCoreApplication::processEvents();
    auto* widget = static_cast<QListWidget*>(forms::detail::Access::widget(w->交易清单));
    const QString newest = QString::fromStdString(w->交易清单.List(1));
    ASSERT_TRUE(newest.endsWith("123456789012.34"));
    const int lineWidth = QFontMetrics(widget->font()).horizontalAdvance(newest);
    // If the line fitted the list, scrolling would prove nothing, so the test stops here in that
    // case.
    ASSERT_GT(lineWidth, widget->viewport()->width()) << "the line is wider than the list";
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const QRect line = widget->visualItemRect(widget->item(1));
    EXPECT_GE(line.width(), lineWidth);
    // The item's rectangle is in viewport coordinates and its left edge moves below zero when
    // scrolled. Left plus text width is thus where the total ends on screen.
    EXPECT_LE(line.left() + lineWidth, widget->viewport()->width()) << "its total on screen, not cut";
}

}  // namespace
}  // namespace tallyro
