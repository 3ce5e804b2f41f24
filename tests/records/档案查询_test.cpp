// The month-file browser: a month or a whole year read into the browser's
// rows with the running total and the exclude switch, the day list and the
// day filter, the way back, and what a damaged, missing or overfull file
// leaves.
#include <map>

#include "frame/P_列印.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "record_browser_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;
using test::Sale;

// Only the opening of the message: the full text goes on with the line number and the question.
// The expectations match on this part, so the same constant serves the month and the year,
// whatever line the reading stopped at.
constexpr const char* kRepairOffer = "读取交易资料时发现错误，只显示错误之前的记录";

class BrowserReadingTest : public test::RecordBrowserTest {
protected:
    // Two lines, a line without its last item, two lines.
    void writeMonthWithAShortLineInTheMiddle() {
        // The cut at the last comma takes the last item and the line end with it, so the CR LF is
        // put back below. Without it the next sale would run on in the same line and the damage
        // would reach further than one record.
        const std::string cut = test::saleText({.barcode = "X", .date = "2009年3月4日"});
        writeMonth(2009, 3,
                   test::saleText({.barcode = "A1", .amount = "1", .date = "2009年3月2日"}) +
                       test::saleText({.barcode = "A2", .amount = "2", .date = "2009年3月3日"}) +
                       cut.substr(0, cut.rfind(',')) + "\r\n" +
                       test::saleText({.barcode = "B1", .amount = "4", .date = "2009年3月5日"}) +
                       test::saleText({.barcode = "B2", .amount = "8", .date = "2009年3月6日"}));
    }
    // The three lines of a month: the second on account.
    void writeThreeLines() {
        // With the second line counted the running total goes 10.5, 14.5, 16.75; with it excluded
        // it goes 10.5, 10.5, 12.75.
        writeSales(2009, 3, {{.amount = "10.5"},
                             {.amount = "4", .customer = "王五", .status = "未结帐"},
                             {.amount = "2.25", .date = "2009年3月6日"}});
    }
};

TEST_F(BrowserReadingTest, AMonthIsReadWithItsTotalsLineNumbersAndHeader) {
    // The header is kept as one more row behind the data, at index rowCount(). That is why totals
    // holds four texts for three sales, the last one being the column's caption.
    struct Case {
        int excludeSwitch;
        std::string secondAmount;
        std::vector<std::string> totals;
    };
    // With the switch at 1 the line on account shows 未结款 in place of its amount and adds nothing,
    // so the third total is 10.5 + 2.25 = 12.75. With it at 0 the 4 counts and the third total is
    // 16.75.
    for (const Case& c : {Case{1, "未结款", {"10.5", "10.5", "12.75", "累积金额"}},
                          Case{0, "4", {"10.5", "14.5", "16.75", "累积金额"}}}) {
        SCOPED_TRACE(c.excludeSwitch);
        writeThreeLines();
        openBrowser();
        // The switch has to be set before the clock runs: the rows and totals checked below are
        // made by the reading that follows.
        w->不列入计算.setValue(c.excludeSwitch);
        // With false as its last argument the helper leaves the clock alone, so the reading is
        // still pending and its timer can be seen enabled. Without the argument the rows and the
        // list are ready on return.
        chooseMonth(2009, 3, false);
        EXPECT_TRUE(w->读取查询档案.Enabled());
        clock.advance(150);
        const RecordTable& rows = w->recordRows;
        ASSERT_EQ(rows.rowCount(), 3);
        EXPECT_EQ(rows.cell(1, cLineAmount), c.secondAmount);
        EXPECT_EQ(column(rows, cRunningTotal), c.totals);
        EXPECT_EQ(column(rows, cLineNumber), (std::vector<std::string>{"0", "1", "2", ""}));
        EXPECT_EQ(column(rows, cCostPrice).back(), "成本价");
        EXPECT_EQ(rows.cell(1, cCreditCustomer), "王五");
        EXPECT_EQ(rows.cell(1, cSettlementStatus), "未结帐");
        EXPECT_EQ(rows.cell(2, cSaleDate), "2009年3月6日");
        EXPECT_EQ(w->花费共计2.Tag(), c.totals[2]);
        // The two tags tell which reading filled the rows: month 1 and year 0 here, the reverse
        // after a whole year was read.
        EXPECT_EQ(w->读取查询档案.Tag(), "1");
        EXPECT_EQ(w->整年读取.Tag(), "0");
        EXPECT_FALSE(w->读取查询档案.Enabled());
        // Box 7 is missing from this loop on purpose: its column stays off and the box itself is
        // hidden, as the two checks after it show.
        for (int box : {0, 1, 2, 3, 4, 5, 6, 8, 9}) EXPECT_EQ(w->显示选项[box].Value(), 1) << box;
        EXPECT_EQ(w->显示选项[7].Value(), 0);
        EXPECT_FALSE(w->显示选项[7].Visible());
        // The list is built in a second step after the rows are read, so it needs more time on the
        // clock. Its four lines are the header and three sales.
        clock.advance(100);
        EXPECT_EQ(w->纪录清单.ListCount(), 4);
        // The next turn opens a browser of its own, so the forms of this one are unloaded and
        // settled first.
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

// The list aligns its columns by code-page bytes: a spec holding "×", a
// character of two bytes, keeps the columns after it where the other lines
// have them, as drawn.
TEST_F(BrowserReadingTest, ALineHoldingATimesSignStartsItsColumnsWhereTheOtherLinesDo) {
    writeSales(2009, 3, {{.spec = "330ml", .amount = "100"},
                         {.spec = "250ml×6", .amount = "100"},
                         {.spec = "1.25L", .amount = "100"}});
    openBrowser();
    chooseMonth(2009, 3);
    ASSERT_EQ(w->纪录清单.ListCount(), 4);
    ASSERT_NE(w->纪录清单.List(2).find("250ml×6"), std::string::npos);
    const std::vector<double> plain = forms::testing::shownColumnStarts(w->纪录清单, 1);
    // Guards against an empty comparison: were no column starts found, the loop below would pass
    // without checking anything. The size check inside the loop likewise keeps starts[c] within
    // range.
    ASSERT_GE(plain.size(), 8u);
    for (int line : {2, 3}) {
        const std::vector<double> starts = forms::testing::shownColumnStarts(w->纪录清单, line);
        ASSERT_EQ(starts.size(), plain.size()) << w->纪录清单.List(line);
        for (std::size_t c = 0; c < plain.size(); ++c)
            EXPECT_NEAR(starts[c], plain[c], 2 * forms::kTwipsPerPixel) << w->纪录清单.List(line) << " column " << c;
    }
}

TEST_F(BrowserReadingTest, AWholeYearRunsOneTotalAcrossItsMonths) {
    writeSales(2009, 3, {{.amount = "1"}, {.amount = "2"}});
    writeSales(2009, 5, {{.amount = "4", .date = "2009年5月1日", .customer = "王五", .status = "未结帐"}});
    openBrowser();
    chooseMonth(2009, 3);
    // The reading is held back so that the next three checks see what the choice alone does: the
    // month is deselected, the day box is disabled and the old list is emptied before a single
    // line of the year is read.
    chooseYear("2009年", false);
    EXPECT_EQ(w->档案清单.ListIndex(), -1);
    EXPECT_FALSE(w->查询日.Enabled());
    EXPECT_EQ(w->纪录清单.ListCount(), 0);
    clock.advance(100);
    const RecordTable& rows = w->recordRows;
    ASSERT_EQ(rows.rowCount(), 3);
    // March gives 1 and 3, and May goes on from there with 3 + 4 = 7 instead of starting again.
    // The 4 is on account and still counts, since the exclude switch is left as the browser opened
    // it.
    EXPECT_EQ(column(rows, cRunningTotal), (std::vector<std::string>{"1", "3", "7", "累加金额"}));
    EXPECT_EQ(column(rows, cCostPrice).back(), "进货价");
    EXPECT_EQ(rows.cell(2, cSaleDate), "2009年5月1日");
    // A year's rows leave these three columns blank even in the header, hence four empty texts for
    // three sales.
    for (int c : {cCreditCustomer, cSettlementStatus, cLineNumber})
        EXPECT_EQ(column(rows, c), (std::vector<std::string>(4, ""))) << c;
    EXPECT_EQ(w->整年读取.Tag(), "1");
    EXPECT_EQ(w->读取查询档案.Tag(), "0");
    clock.advance(100);
    EXPECT_EQ(w->纪录清单.ListCount(), 4);

    // Going back to a month has to undo the year choice: the year box returns to its prompt, and
    // the rows are those of May alone.
    chooseMonth(2009, 5);
    EXPECT_EQ(w->详细查年.Text(), "请选择年份");
    EXPECT_EQ(w->recordRows.rowCount(), 1);
}

// The whole-year box is chosen from its list only: a click anywhere on its
// text opens the list, not only one on its arrow.
TEST_F(BrowserReadingTest, AClickOnTheWholeYearBoxsTextOpensItsList) {
    openBrowser();
    // The list has to be closed beforehand, or the check after the click would prove nothing.
    ASSERT_FALSE(forms::testing::listDropped(w->详细查年));
    forms::testing::clickComboText(w->详细查年);
    EXPECT_TRUE(forms::testing::listDropped(w->详细查年));
    EXPECT_EQ(w->详细查年.Text(), "请选择年份");
}

TEST_F(BrowserReadingTest, AYearWithoutFilesSaysSoAndReadsNothing) {
    // The inner braces stand for one sale made of default values. A plain {} in other tests writes
    // a month file without any line.
    writeSales(2009, 3, {{}});
    openBrowser();
    chooseMonth(2009, 3);
    chooseYear("2011年", false);
    EXPECT_EQ(listLines(), (std::vector<std::string>{"查无！ 2011年的出售记录！"}));
    EXPECT_FALSE(w->整年读取.Enabled());
    EXPECT_EQ(w->recordRows.rowCount(), 1) << "the rows stay";
    // One row is still held, so a rebuild would replace the notice with two lines, the header and
    // that sale. A count of 1 shows that the notice stayed.
    w->显示选项[0].setValue(0);
    clock.advance(100);
    EXPECT_EQ(w->纪录清单.ListCount(), 1) << "a column toggle rebuilds nothing over it";
}

TEST_F(BrowserReadingTest, TheDayListHasTheDaysOfTheChosenMonth) {
    struct Case {
        int year, month;
        std::string tag;
        int days;
    };
    // February is taken from a common year and a leap year, 28 and 29 days, and December stands
    // for the months of 31.
    for (const Case& c : {Case{2009, 2, "2009年2月", 28}, Case{2008, 2, "2008年2月", 29}, Case{2009, 12, "2009年12月", 31}})
        writeSales(c.year, c.month, {});
    openBrowser();
    for (const Case& c : {Case{2009, 2, "2009年2月", 28}, Case{2008, 2, "2008年2月", 29}, Case{2009, 12, "2009年12月", 31}}) {
        chooseMonth(c.year, c.month);
        EXPECT_EQ(w->查询日.Tag(), c.tag);
        ASSERT_EQ(w->查询日.ListCount(), c.days);
        EXPECT_EQ(w->查询日.List(0), "1日");
        // Entry n holds day n + 1, so in February 2009 the last day, 28日, is at index 27.
        EXPECT_EQ(w->查询日.List(c.days - 1), std::to_string(c.days) + "日");
        EXPECT_EQ(w->查询日.Text(), "日");
        EXPECT_TRUE(w->查询日.Enabled());
    }
}

TEST_F(BrowserReadingTest, ADayFiltersTheMonthAndBackReadsItAgain) {
    // Sales without a date fall on 2009年3月5日, so the first and third belong to the day chosen
    // below and the second does not. The filtered total skips it: 1, then 1 + 4 = 5.
    writeSales(2009, 3, {{.amount = "1"}, {.amount = "2", .date = "2009年3月6日"}, {.amount = "4"}});
    openBrowser();
    chooseMonth(2009, 3);
    chooseText(w->查询日, "5日");
    EXPECT_FALSE(w->查询日.Visible());
    // While the filter is on, the caption of the date button carries the full date, and going back
    // restores the column's name. The day box is hidden for the same time.
    EXPECT_EQ(w->查询按钮[8].Caption(), "2009年3月5日");
    clock.advance(100);
    EXPECT_EQ(column(w->filteredRows, cRunningTotal), (std::vector<std::string>{"1", "5", "累积金额"}));
    EXPECT_EQ(w->纪录清单.ListCount(), 3);
    EXPECT_TRUE(w->返回.Enabled());

    // The file changes meanwhile: back shows it as it is now.
    writeSales(2009, 3, {{.amount = "1"}});
    click(w->返回);
    EXPECT_TRUE(w->查询日.Visible());
    EXPECT_EQ(w->查询日.Text(), "日");
    EXPECT_EQ(w->查询按钮[8].Caption(), "出售日期");
    EXPECT_EQ(w->查询按钮[5].Caption(), "成交价");
    // Back only starts a new reading, so the clock must run before the rows are checked. Rows kept
    // from the first reading would still number three.
    readAndBuild(150);
    EXPECT_EQ(w->recordRows.rowCount(), 1);
    EXPECT_EQ(w->纪录清单.ListCount(), 2);
}

TEST_F(BrowserReadingTest, AnEmptiedDayBoxSaysToday) {
    writeSales(2009, 3, {});
    openBrowser();
    chooseMonth(2009, 3);
    w->查询日.setText("");
    // The expected day is taken from the clock of the platform, so the test does not depend on the
    // date it runs on.
    EXPECT_EQ(w->查询日.Text(), std::to_string(today().day) + "日");
}

TEST_F(BrowserReadingTest, AClickOnTheStatisticsViewportReadsTheChosenMonthAgain) {
    writeSales(2009, 3, {{}});
    openBrowser();
    chooseMonth(2009, 3);
    // The file grows after it was read, so the two rows at the end can only come from a second
    // reading.
    writeSales(2009, 3, {{}, {}});
    chooseMode(*w, "每月收入统计");
    click(w->列印范围, 3000, 3000);
    EXPECT_TRUE(w->读取查询档案.Enabled());
    readAndBuild(150);
    EXPECT_EQ(w->recordRows.rowCount(), 2);
}

TEST_F(BrowserReadingTest, AnEmptyFileListsTheHeaderAlone) {
    writeSales(2009, 3, {});
    openBrowser();
    chooseMonth(2009, 3);
    EXPECT_EQ(w->recordRows.rowCount(), 0);
    // With no data rows the header moves up to row 0, following the rule that it stands at
    // rowCount().
    EXPECT_EQ(w->recordRows.cell(0, cBarcode), "条码");
    for (int box = 0; box < kListedColumns; ++box) EXPECT_EQ(w->显示选项[box].Value(), 0);
    // All the listed columns are switched off for an empty file, so the header line is there but
    // has no text in it.
    EXPECT_EQ(listLines(), (std::vector<std::string>{""}));
}

TEST_F(BrowserReadingTest, ADamagedRecordStopsTheReadingAndNothingCanBeDeletedOrReturned) {
    // The third record ends after two items. The two before it are sound and must stay readable.
    writeMonth(2009, 3, test::saleText({.amount = "1"}) + test::saleText({.amount = "2"}) + "\"6901\",\"饮料\"\r\n");
    const std::string before = monthBytes(2009, 3);
    openBrowser();
    chooseMonth(2009, 3, false);
    messages.expect(kRepairOffer, MsgAnswer::No);
    readAndBuild(150);
    EXPECT_EQ(messages.shown().back().title, "档案需修复提示");
    EXPECT_EQ(w->recordRows.rowCount(), 2);
    EXPECT_EQ(w->纪录清单.ListCount(), 3);
    clickLine(1);
    EXPECT_EQ(w->查询按钮[5].Caption(), "2");
    EXPECT_TRUE(w->查询按钮[5].Enabled()) << "its lines still filter";
    EXPECT_FALSE(w->删除清单.Enabled());
    EXPECT_FALSE(w->退货按钮.Enabled());
    EXPECT_FALSE(w->chosenLine.has_value());
    EXPECT_EQ(programEnd.count(), 0) << "the repair was declined";
    EXPECT_EQ(monthBytes(2009, 3), before);
}

// A line cut short in the middle of a month: the month's list and the
// year's list hold exactly the lines before it, each cell in its column, and
// none of the lines after it or of the months after it.
TEST_F(BrowserReadingTest, AShortLineInTheMiddleListsOnlyTheLinesBeforeIt) {
    // The neighbours of the damaged March show where the year stops: F1 from February is listed,
    // R1 from April is not. The year's totals are therefore 5, 5 + 1 = 6 and 6 + 2 = 8.
    writeSales(2009, 2, {{.barcode = "F1", .amount = "5", .date = "2009年2月1日"}});
    writeMonthWithAShortLineInTheMiddle();
    writeSales(2009, 4, {{.barcode = "R1", .amount = "7", .date = "2009年4月1日"}});
    const std::string before = monthBytes(2009, 3);
    openBrowser();
    chooseMonth(2009, 3, false);
    messages.expect(kRepairOffer, MsgAnswer::No);
    readAndBuild(150);
    EXPECT_EQ(column(w->recordRows, cBarcode), (std::vector<std::string>{"A1", "A2", "条码"}));
    EXPECT_EQ(column(w->recordRows, cCategory), (std::vector<std::string>{"饮料", "饮料", "分类"}));
    EXPECT_EQ(column(w->recordRows, cSaleDate), (std::vector<std::string>{"2009年3月2日", "2009年3月3日", "出售日期"}));
    EXPECT_EQ(column(w->recordRows, cRunningTotal), (std::vector<std::string>{"1", "3", "累积金额"}));
    EXPECT_EQ(w->纪录清单.ListCount(), 3);

    // The file was left as it was, so the year's reading meets the same line and asks again. Each
    // reading needs its own expected answer.
    messages.expect(kRepairOffer, MsgAnswer::No);
    chooseYear("2009年");
    EXPECT_EQ(column(w->recordRows, cBarcode), (std::vector<std::string>{"F1", "A1", "A2", "条码"}));
    EXPECT_EQ(column(w->recordRows, cRunningTotal), (std::vector<std::string>{"5", "6", "8", "累加金额"}));
    EXPECT_EQ(monthBytes(2009, 3), before);
    EXPECT_EQ(programEnd.count(), 0);
}

// The offer names the line the reading stopped at, for the month and for
// the year alike.
TEST_F(BrowserReadingTest, TheRepairOfferNamesTheLineTheReadingStoppedAt) {
    writeMonthWithAShortLineInTheMiddle();
    openBrowser();
    chooseMonth(2009, 3, false);
    messages.expect(kRepairOffer, MsgAnswer::No);
    readAndBuild(150);
    EXPECT_NE(messages.shown().back().text.find("\r\n第 3 行无法读取，这一行和其后的记录都没有显示"), std::string::npos)
        << messages.shown().back().text;
    messages.expect(kRepairOffer, MsgAnswer::No);
    chooseYear("2009年");
    EXPECT_NE(messages.shown().back().text.find("\r\n第 3 行无法读取"), std::string::npos);
    EXPECT_EQ(programEnd.count(), 0);
}

// Accepted, the repair keeps the sound lines and a copy of the damaged file.
TEST_F(BrowserReadingTest, TheOfferedRepairKeepsTheSoundLinesAndACopyOfTheDamagedFile) {
    writeMonthWithAShortLineInTheMiddle();
    const std::string before = monthBytes(2009, 3);
    openBrowser();
    chooseMonth(2009, 3, false);
    // Two messages come in this order, the question and then the completion. The program end is
    // only counted by the test, so the files can still be examined afterwards.
    messages.expect(kRepairOffer, MsgAnswer::Yes).expect("完成 : 交易记录 档案修复");
    readAndBuild(150);
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(folder.readBytes(monthlySalesFile(2009, 3) + ".损坏1"), before);
    std::vector<SaleLineRecord> kept;
    // The status matters as much as the lines: the repaired file must now be read to its end
    // without an error. Only the cut line X is gone, while B1 and B2 behind it are back.
    ASSERT_EQ(readMonthlySales(2009, 3, kept), SalesFileStatus::Read);
    std::vector<std::string> barcodes;
    for (const SaleLineRecord& line : kept) barcodes.push_back(line.barcode);
    EXPECT_EQ(barcodes, (std::vector<std::string>{"A1", "A2", "B1", "B2"}));
}

// A stray quote on line 3 stops the reading there, but the repair keeps that
// line, its quote left out, and drops the lines cut short, 6 and 9: the
// question names exactly that and the copy, as the completion does, and the
// file is then what it said.
TEST_F(BrowserReadingTest, TheRepairQuestionNamesExactlyWhatTheRepairDropsAndChanges) {
    const auto sale = [](const char* barcode) { return test::Sale{.barcode = barcode, .amount = "2"}; };
    // The line is cut right before its date, so the date and the items after it are lost, and the
    // line end is put back to keep the damage to one line.
    const auto cut = [&](const char* barcode) {
        const std::string line = test::saleText(sale(barcode));
        return line.substr(0, line.find("2009")) + "\r\n";
    };
    // A line as the repair writes it: fourteen quoted items and a bare number at the end.
    const auto repaired = [&](const char* barcode) {
        return "\"" + std::string(barcode) + "\",\"饮料\",\"可乐\",\"330ml\",\"2\",\"2\",\"1\",\"\",\"\",\"2009年3月5日\","
               "\"\",\"\",\"\",\"C1\",42\r\n";
    };
    std::string stray = test::saleText(sale("A3"));
    // The 6 is a length in bytes: 可乐 is two characters of three bytes each in UTF-8. The
    // conversion to the code page comes later.
    stray.replace(stray.find("可乐"), 6, "绿\"源清爽酱油");
    std::string mended = repaired("A3");
    mended.replace(mended.find("可乐"), 6, "绿源清爽酱油");
    writeMonth(2009, 3,
               test::saleText(sale("A1")) + test::saleText(sale("A2")) + stray + test::saleText(sale("A4")) +
                   test::saleText(sale("A5")) + cut("A6") + test::saleText(sale("A7")) + test::saleText(sale("A8")) +
                   cut("A9") + test::saleText(sale("A10")));
    const std::string before = monthBytes(2009, 3);
    openBrowser();
    chooseMonth(2009, 3, false);
    messages.expect(kRepairOffer, MsgAnswer::Yes).expect("完成 : 交易记录 档案修复");
    readAndBuild(150);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text,
              "读取交易资料时发现错误，只显示错误之前的记录\r\n第 3 行无法读取，这一行和其后的记录都没有显示\r\n"
              "修复时将删除无法读取的第 6、9 行，修改 第 3 行\r\n原档案将另存为 2009年3月出售记录.bat.损坏1\r\n"
              "是否自动修复 交易记录档案? (保留可读取的记录，原档案另存备份，修复后程式将自动关闭)");
    EXPECT_EQ(messages.shown()[1].text,
              "完成 : 交易记录 档案修复，程式将自动关闭，请重新执行\r\n"
              "已删除无法读取的第 6、9 行，修改 第 3 行\r\n原档案已另存为 2009年3月出售记录.bat.损坏1");
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(folder.readBytes(monthlySalesFile(2009, 3) + ".损坏1"), before);
    // Eight of the ten lines remain in their old order, and the comparison is by bytes in the code
    // page, so quoting and line ends count too.
    EXPECT_EQ(monthBytes(2009, 3), test::gbk(repaired("A1") + repaired("A2") + mended + repaired("A4") + repaired("A5") +
                                       repaired("A7") + repaired("A8") + repaired("A10")));
}

TEST_F(BrowserReadingTest, AFileThatCannotBeOpenedIsReported) {
    writeSales(2009, 3, {{}});
    openBrowser();
    chooseMonth(2009, 3, false);
    // The fault is set after the month was chosen and before the clock runs, so the choice itself
    // succeeds and only the reading fails.
    setReadFaultForTests([](std::string_view path) { return path.find("2009年3月") != std::string_view::npos; });
    messages.expect("无法开启交易记录档案");
    readAndBuild(150);
    EXPECT_EQ(w->recordRows.rowCount(), 0);
    EXPECT_FALSE(w->读取查询档案.Enabled());
}

// Of a year of 15,000 lines, 200 a day, the newest 9,999 begin on the
// second line of February: January is not read, and 2月1日, which lost a
// line, is left out whole; the list begins with 2月2日.
TEST_F(BrowserReadingTest, OfAYearLongerThanTheListTheNewestWholeDaysAreKept) {
    for (int month = 1; month <= 3; ++month) {
        std::string lines;
        for (int i = 0; i < 5000; ++i)
            lines += test::saleText({.barcode = std::to_string(month) + "-" + std::to_string(i), .amount = "1",
                                     .date = "2009年" + std::to_string(month) + "月" + std::to_string(1 + i / 200) + "日"});
        writeMonth(2009, month, lines);
    }
    openBrowser();
    messages.expect("记录超过 9999 笔，清单只显示 2009年2月2日 起的 9800 笔");
    chooseYear("2009年");
    EXPECT_EQ(messages.shown().back().title, "问题提示");
    ASSERT_EQ(w->recordRows.rowCount(), 9800);
    EXPECT_EQ(w->recordRows.cell(0, cBarcode), "2-200");
    EXPECT_EQ(w->recordRows.cell(9799, cBarcode), "3-4999");
    EXPECT_EQ(w->recordRows.cell(9799, cRunningTotal), "9800") << "the total runs over the lines kept";
    ASSERT_EQ(w->纪录清单.ListCount(), 9801);
    EXPECT_TRUE(w->纪录清单.List(1).starts_with("3-4999 ")) << "the latest sale first";
}

// A month of 12,000 lines, 387 or 388 a day, whose newest 9,999 begin
// inside 6日: the list begins with 7日 whole and says so, the day filter of
// 7日 totals the file's whole day, and so does the filter of 6日, a day the
// list leaves out.
TEST_F(BrowserReadingTest, AMonthLongerThanTheListBeginsAtAWholeDayAndEveryDayFilterIsWhole) {
    std::map<int, double> daySums;
    std::map<int, int> dayLines;
    std::string lines;
    for (int i = 0; i < 12000; ++i) {
        const int day = 1 + i * 31 / 12000;
        // The amounts run from 0.5 to 6.5 in steps of one. Halves are exact in binary, so the sums
        // kept here can be compared as text with the browser's total.
        const double amount = i % 7 + 0.5;
        daySums[day] += amount;
        ++dayLines[day];
        lines += test::saleText({.barcode = "B" + std::to_string(i), .amount = numberText(amount),
                                 .date = "2009年3月" + std::to_string(day) + "日"});
    }
    writeMonth(2009, 3, lines);
    openBrowser();
    messages.expect("清单只显示 2009年3月7日 起的 9677 笔");
    chooseMonth(2009, 3);
    ASSERT_EQ(w->recordRows.rowCount(), 9677);
    EXPECT_EQ(w->recordRows.cell(0, cSaleDate), "2009年3月7日");
    EXPECT_EQ(w->recordRows.cell(0, cBarcode), "B2323") << "the first line of 7日";
    EXPECT_EQ(w->recordRows.cell(9676, cBarcode), "B11999");
    EXPECT_EQ(w->纪录清单.ListCount(), 9678);
    // 7日 is in the list and 6日 is not, so the rows of 6日 have to come from the file and not from
    // the rows held.
    for (const int day : {7, 6}) {
        SCOPED_TRACE(std::to_string(day) + "日");
        chooseText(w->查询日, std::to_string(day) + "日");
        clock.advance(100);
        EXPECT_EQ(w->filteredRows.rowCount(), dayLines[day]);
        EXPECT_EQ(w->花费共计.Tag(), numberText(daySums[day]));
        EXPECT_EQ(w->纪录清单.ListCount(), dayLines[day] + 1);
        // Going back reads the long month again, and with it comes the notice that the list is
        // shortened, once in each round.
        messages.expect("2009年3月7日 起");
        click(w->返回);
        readAndBuild(150);
    }
}

TEST_F(BrowserReadingTest, TheCloseMarkHidesTheDeleteBox) {
    openBrowser();
    // The box is shown by hand, so that moving the mouse over the close mark has something to
    // hide.
    w->删除或退货.setVisible(true);
    mouseMove(w->关闭窗);
    EXPECT_FALSE(w->删除或退货.Visible());
}

TEST_F(BrowserReadingTest, PrintingHandsTheListToTheListPrintDialog) {
    writeSales(2009, 3, {{}});
    openBrowser();
    chooseMonth(2009, 3);
    click(w->列印清单);
    EXPECT_TRUE(forms::the<P_列印>().Visible());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "4");
}

}  // namespace
}  // namespace tallyro
