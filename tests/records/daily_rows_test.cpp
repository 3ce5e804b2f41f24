// The daily list without a window: the month's lines filtered by day and
// kind with a running total, the aligned list lines and the spreadsheet text.
#include <algorithm>

#include "platform/codepage.h"
#include "receipt_fixture.h"
#include "records/daily_rows.h"

namespace tallyro {
namespace {

using test::SoldLine;

// One flag for each of the nine columns, in the order of the header: index 0 is 条码, 5 is 交易价, 7 is
// 出售日期 and 8 is the running total 累积金额. The tests below use these indices directly.
constexpr DailyColumns kAll = {true, true, true, true, true, true, true, true, true};

class DailyRowsTest : public test::ReceiptTest {
protected:
    DailyTable table;
    // Day 0 reads the whole month. Each call replaces the rows left in the table by the one
    // before, so a test can read again with another filter without clearing it.
    RecordReading read(int day, DailyKind kind, int month = 3) { return readDailyRows(2009, month, day, kind, table); }
    std::vector<std::string> column(int c) const {
        std::vector<std::string> cells;
        for (const DailyRow& row : table.rows) cells.emplace_back(row.cell(c));
        return cells;
    }
    // The cash line of 10 and the on-account line of 20 after it.
    void writeCashThenOnAccount() {
        // The status decides the kind: 未结帐 puts the second line on account, while the first, which
        // names no status, counts as cash.
        writeLines(2009, 3, {{.date = "2009年3月8日", .name = "现金货", .amount = "10", .barcode = "A"},
                             {.date = "2009年3月9日", .name = "月结货", .amount = "20", .status = "未结帐",
                              .barcode = "B"}});
    }
};

TEST_F(DailyRowsTest, CashAndOnAccountUnderEachKind) {
    writeCashThenOnAccount();
    EXPECT_EQ(read(0, DailyKind::All).end, RecordReadEnd::Read);
    EXPECT_EQ(column(0), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(column(5), (std::vector<std::string>{"10", "20 (月结)"}));
    // The total runs in file order, 10 and then 10 + 20 = 30. It counts just the lines that pass
    // the filter, so the on-account reading below starts again and shows 20.
    EXPECT_EQ(column(8), (std::vector<std::string>{"10", "30"}));
    // The table keeps the file's order, but the list turns it round: after the header comes B with
    // 30, then A with 10.
    const std::vector<std::string> lines = dailyListLines(table, kAll);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("条码")) << "the header first";
    EXPECT_TRUE(lines[1].starts_with("B ")) << "then the last line of the file";
    EXPECT_TRUE(lines[1].ends_with("30"));
    EXPECT_TRUE(lines[2].starts_with("A "));
    EXPECT_TRUE(lines[2].ends_with("10")) << "the total is not padded";

    read(0, DailyKind::Cash);
    EXPECT_EQ(column(0), (std::vector<std::string>{"A"}));
    EXPECT_EQ(column(8), (std::vector<std::string>{"10"}));
    read(0, DailyKind::OnAccount);
    EXPECT_EQ(column(0), (std::vector<std::string>{"B"}));
    EXPECT_EQ(column(5), (std::vector<std::string>{"20"})) << "no mark outside 全部";
    EXPECT_EQ(column(8), (std::vector<std::string>{"20"}));
}

TEST_F(DailyRowsTest, ADayFilterKeepsOnlyDatesOfThatDay) {
    writeLines(2009, 4, {{.date = "2009年4月30日"}, {.date = "不是日期"}, {.date = "2009年4月3日"}});
    read(30, DailyKind::All, 4);
    EXPECT_EQ(column(7), (std::vector<std::string>{"2009年4月30日"}));
    // April has no 31st, so no line can match, and the rows of the reading before must be gone as
    // well.
    read(31, DailyKind::All, 4);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(dailyListLines(table, kAll).size(), 1u) << "the header alone";
    // A tab follows each cell, the last one included, before the line end.
    EXPECT_EQ(dailyExport(table, kAll), "条码\t分类\t名称\t规格\t进货价\t交易价\t数量\t出售日期\t累积金额\t\r\n");
    read(0, DailyKind::All, 4);
    EXPECT_EQ(table.rows.size(), 3u) << "the whole month keeps a line that is no date";
}

TEST_F(DailyRowsTest, UntickedColumnsLeaveTheListTheWidthsAndTheExport) {
    writeLines(2009, 3, {{.name = "茶", .category = "很长很长的分类名称"}});
    read(0, DailyKind::All);
    DailyColumns ticked = kAll;
    ticked[1] = false;
    const std::vector<std::string> lines = dailyListLines(table, ticked);
    EXPECT_EQ(lines[0].find("分类"), std::string::npos);
    EXPECT_EQ(lines[1].find("很长"), std::string::npos);
    // The place is measured in code page bytes: 条码 takes 4 and the gap 2, so 名称 must start at byte
    // 6, where the unticked 分类 would have stood.
    EXPECT_EQ(toCodePage(lines[0]).find(toCodePage("名称")), toCodePage("条码  ").size()) << "no blanks left for the column";
    EXPECT_EQ(dailyExport(table, ticked).find("分类"), std::string::npos);
}

TEST_F(DailyRowsTest, CellsArePaddedToTheWidestCellOfTheirColumnPlusTwoBytes) {
    writeLines(2009, 3, {{.name = "可口可乐", .barcode = "69010001"}, {.name = "茶", .barcode = "690"}});
    read(0, DailyKind::All);
    DailyColumns ticked{};
    ticked[0] = ticked[2] = ticked[8] = true;
    const std::vector<std::string> lines = dailyListLines(table, ticked);
    // Widths count code page bytes, two for a Chinese character. 69010001 and 可口可乐 both take 8, so
    // both columns are 10 wide and 茶 gets 8 blanks after it. The last column has no padding.
    EXPECT_EQ(toCodePage(lines[0]), toCodePage("条码      名称      累积金额"));
    EXPECT_EQ(toCodePage(lines[1]), toCodePage("690       茶        6"));
    EXPECT_EQ(toCodePage(lines[2]), toCodePage("69010001  可口可乐  3"));
}

TEST_F(DailyRowsTest, TheExportOfTwoLinesInTwoColumns) {
    writeCashThenOnAccount();
    read(0, DailyKind::All);
    DailyColumns ticked{};
    ticked[0] = ticked[5] = true;
    // The export has the list's order, newest line first, and keeps the (月结) mark.
    EXPECT_EQ(dailyExport(table, ticked), "条码\t交易价\t\r\nB\t20 (月结)\t\r\nA\t10\t\r\n");
}

TEST_F(DailyRowsTest, ADamagedLineStopsTheReadingWithTheLinesBeforeIt) {
    // The middle line breaks off after two fields. The good line behind it, with amount 8, must
    // not be read.
    writeMonth(2009, 3, test::soldLineText({.amount = "4"}) + "\"6901\",\"饮料\"\r\n" +
                            test::soldLineText({.amount = "8", .barcode = "after"}));
    const RecordReading reading = read(0, DailyKind::All);
    EXPECT_EQ(reading.end, RecordReadEnd::Damaged);
    EXPECT_EQ(column(5), (std::vector<std::string>{"4"}));
    EXPECT_EQ(column(0), (std::vector<std::string>{"6901"}));
}

// Of 20,000 listed lines, 1,000 a day, the newest whole days that fit are
// kept (11日 lost a line, so 12日 to 20日), and the export follows the list.
TEST_F(DailyRowsTest, OfAMonthOf20000LinesTheNewestWholeDaysAreListedAndExported) {
    std::string text;
    // Line i falls on day 1 + i / 1000, so 12日 begins at B11000 and 20日 ends at B19999.
    for (int i = 0; i < 20000; ++i)
        text += test::soldLineText({.date = "2009年3月" + std::to_string(1 + i / 1000) + "日",
                                    .barcode = "B" + std::to_string(i)});
    writeMonth(2009, 3, text);
    const RecordReading reading = read(0, DailyKind::All);
    EXPECT_EQ(reading.end, RecordReadEnd::Full);
    EXPECT_EQ(reading.firstDateKept, "2009年3月12日");
    EXPECT_EQ(reading.rowsKept, 9000);
    EXPECT_FALSE(reading.dayCut);
    ASSERT_EQ(table.rows.size(), 9000u);
    EXPECT_EQ(table.rows.front().cell(0), "B11000");
    EXPECT_EQ(table.rows.back().cell(0), "B19999");
    // The total starts at the first line kept: 9,000 lines at the default amount of 3 make 27000.
    EXPECT_EQ(table.rows.back().cell(8), "27000");
    const std::vector<std::string> lines = dailyListLines(table, kAll);
    ASSERT_EQ(lines.size(), 9001u);
    EXPECT_TRUE(lines[1].starts_with("B19999 ")) << "the last line of the file first";
    const std::string exported = dailyExport(table, kAll);
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 9001);
    EXPECT_NE(exported.find("\r\nB19999\t"), std::string::npos);
    // B10999 is the last line of 11日, the day dropped whole.
    EXPECT_EQ(exported.find("B10999\t"), std::string::npos);

    // The day filter works before the limit: the lines of 5日 are too old for the month's list, yet
    // they are found here and nothing counts as full.
    EXPECT_EQ(read(5, DailyKind::All).end, RecordReadEnd::Read) << "a day of 1,000 lines is listed whole";
    EXPECT_EQ(table.rows.size(), 1000u);
}

// One day of 12,000 lines cannot be listed whole, by month or by day: its
// newest 9,999 are, and the reading says that the day is cut.
TEST_F(DailyRowsTest, ADayLongerThanTheListKeepsItsNewestLinesAndSaysSo) {
    std::string text;
    for (int i = 0; i < 12000; ++i) text += test::soldLineText({.date = "2009年3月5日", .barcode = "B" + std::to_string(i)});
    writeMonth(2009, 3, text);
    for (const int day : {0, 5}) {
        SCOPED_TRACE(day);
        const RecordReading reading = read(day, DailyKind::All);
        EXPECT_EQ(reading.end, RecordReadEnd::Full);
        EXPECT_TRUE(reading.dayCut);
        EXPECT_EQ(reading.firstDateKept, "2009年3月5日");
        EXPECT_EQ(reading.rowsKept, 9999);
        ASSERT_EQ(table.rows.size(), 9999u);
        // 12,000 less 9,999 leaves 2,001 lines dropped, B0 to B2000.
        EXPECT_EQ(table.rows.front().cell(0), "B2001");
    }
}

}  // namespace
}  // namespace tallyro
