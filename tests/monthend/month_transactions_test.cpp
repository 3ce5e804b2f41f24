// A customer's month without a window: the lines read with their true
// positions, the rows with their columns, filter and running total, the
// aligned list, the check of a picked line, and the spreadsheet texts.
#include "monthend/month_transactions.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Checks a customer's month from the sales file up to the texts shown and exported. Sales are
// written as lines of the March 2009 file, read back as the held lines of one customer, turned
// into rows by a filter and a choice of columns, and laid out as a list. The position kept with
// each held line goes along into its row, so a picked row can be checked against the file again.
// The row and export tests skip the file and build held lines directly.
struct Sale {
    std::string customer, status = "未结帐", amount = "10", quantity = "1", date = "2009年3月3日";
    std::string name = "可乐";
};

// A line has fifteen fields; amount and quantity are the sixth and seventh and go in without
// quotes, the date, customer and status are the tenth to twelfth. The values go in as they are, so
// a test can pass a date that is none.
std::string saleLine(const Sale& s) {
    return "\"6901\",\"饮料\",\"" + s.name + "\",\"330ml\",2," + s.amount + "," + s.quantity + ",\"\",\"\",\"" +
           s.date + "\",\"" + s.customer + "\",\"" + s.status + "\",\"\",\"C1\",43\r\n";
}

// A line as it is after reading: the day alone instead of the whole date, and every value a text,
// the position included. The amount is that of the whole line, not the price of one piece.
MonthSaleLine held(const std::string& amount, const std::string& quantity, const std::string& status = "未结帐",
                   const std::string& index = "0") {
    return {"6901", "饮料", "可乐", "330ml", amount, quantity, "3日", status, index};
}

ShownColumns allShown() {
    ShownColumns shown;
    shown.fill(true);
    return shown;
}

class MonthTransactionsTest : public test::StoreTest {
protected:
    // Each call replaces the whole month's file, which is how the tests move or change a sale
    // after it was read.
    void writeMarch(const std::vector<Sale>& sales) {
        std::string text;
        for (const Sale& s : sales) text += saleLine(s);
        folder.writeBytes(monthlySalesFile(2009, 3), gbk(text));
    }
};

TEST_F(MonthTransactionsTest, TheCustomersLinesKeepTheirTruePositionsAndDays) {
    writeMarch({{.customer = "大华", .date = "2009年3月3日"},
                {.customer = "小李"},
                {.customer = ""},
                {.customer = "大华 "},
                {.customer = "大华", .status = "", .amount = "7", .date = "2009年3月17日"},
                {.customer = "大华", .date = "三月"}});
    std::vector<MonthSaleLine> lines;
    EXPECT_EQ(readCustomerMonthLines("2009年", 3, "大华", lines), MonthLinesStatus::Read);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].lineIndex, "0");
    EXPECT_EQ(lines[0].saleDay, "3日");
    // Positions count every line of the file from 0, not only this customer's: the second match is
    // the fifth line and gets 4. "大华 " with a blank is another customer.
    EXPECT_EQ(lines[1].lineIndex, "4");
    EXPECT_EQ(lines[1].saleDay, "17日");
    EXPECT_EQ(lines[1].lineAmount, "7");
    EXPECT_EQ(lines[1].settlementStatus, "");
    EXPECT_EQ(lines[2].lineIndex, "5");
    EXPECT_EQ(lines[2].saleDay, "") << "no date, no day";
}

TEST_F(MonthTransactionsTest, MissingDamagedAndTooManyLines) {
    std::vector<MonthSaleLine> lines;
    EXPECT_EQ(readCustomerMonthLines("2009年", 3, "大华", lines), MonthLinesStatus::Missing);
    // The second line has only two of the fifteen fields. One such line spoils the whole month, so
    // even the good line before it is not handed out.
    folder.writeBytes(monthlySalesFile(2009, 3), gbk(saleLine({.customer = "大华"}) + "\"6901\",\"饮料\"\r\n"));
    EXPECT_EQ(readCustomerMonthLines("2009年", 3, "大华", lines), MonthLinesStatus::Damaged);
    EXPECT_TRUE(lines.empty());

    std::string many;
    const std::string one = saleLine({.customer = "大华"});
    // One line more than the table holds, all for the same customer, so the reader has to stop
    // with the table full.
    for (int k = 0; k < kMonthSaleLineCapacity + 1; ++k) many += one;
    folder.writeBytes(monthlySalesFile(2009, 3), gbk(many));
    EXPECT_EQ(readCustomerMonthLines("2009年", 3, "大华", lines), MonthLinesStatus::Full);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kMonthSaleLineCapacity));
}

TEST(TransactionRows, FileOrderThenTheHeaderWithTheRunningTotal) {
    const std::vector<MonthSaleLine> lines = {held("10", "3", "未结帐", "2"), held("25", "2", "", "9"),
                                              held("4", "0", "已结帐", "11")};
    std::string total;
    // The header comes as the last row, behind the lines in file order. The list is shown from the
    // end, which brings it to the top.
    const std::vector<TransactionRow> rows = transactionRowsOf(lines, 0, allShown(), total);
    ASSERT_EQ(rows.size(), 4u);
    using Columns = std::array<std::string, kTransactionColumns>;
    // The unit price is the amount divided by the quantity, to four decimals: 10 / 3 gives 3.3333.
    // The status 未结帐 is shown as 月结, any other status in this test as 现金.
    EXPECT_EQ(rows[0].columns, (Columns{"6901", "饮料", "可乐", "330ml", "3.3333", "3", "10", "3日", "月结", "10"}));
    EXPECT_EQ(rows[1].columns[kUnitPriceColumn], "12.5");
    EXPECT_EQ(rows[1].columns[kSettlementColumn], "现金");
    EXPECT_EQ(rows[1].columns[kRunningTotalColumn], "35");
    EXPECT_EQ(rows[2].columns[kUnitPriceColumn], "") << "no quantity, no unit price";
    EXPECT_EQ(rows[2].columns[kSettlementColumn], "现金");
    // The line with quantity 0 has no unit price but its amount still counts: 10 + 25 + 4 = 39.
    EXPECT_EQ(rows[2].columns[kRunningTotalColumn], "39");
    EXPECT_EQ(total, "39");
    EXPECT_EQ(rows[2].lineIndex, "11");
    EXPECT_EQ(rows[3].columns,
              (Columns{"条码号", "分类", "名称", "规格", "交易价", "数量", "总计", "交易日期", "结帐状况", "累积金额"}));
    EXPECT_EQ(rows[3].lineIndex, "");
}

TEST(TransactionRows, FiltersTakeLinesOnAccountOrTheOthers) {
    const std::vector<MonthSaleLine> lines = {held("1", "1", "未结帐", "0"), held("2", "1", "", "1"),
                                              held("4", "1", "其他", "2")};
    struct Case { int mode; std::vector<std::string> indices; std::string total; };
    // Mode 0 takes all lines, 1 those with 未结帐, 2 the rest, and an unknown mode such as 7 none.
    // The total covers only the lines taken: mode 2 gives 2 + 4 = 6.
    const Case cases[] = {{0, {"0", "1", "2"}, "7"}, {1, {"0"}, "1"}, {2, {"1", "2"}, "6"}, {7, {}, "0"}};
    for (const Case& c : cases) {
        std::string total;
        const std::vector<TransactionRow> rows = transactionRowsOf(lines, c.mode, allShown(), total);
        std::vector<std::string> indices;
        // Stops before the last row, the header. Writing r + 1 on the left avoids size() - 1,
        // which would wrap round if there were no rows.
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) indices.push_back(rows[r].lineIndex);
        EXPECT_EQ(indices, c.indices) << "mode " << c.mode;
        EXPECT_EQ(total, c.total) << "mode " << c.mode;
    }
    std::string total;
    const std::vector<MonthSaleLine> cashOnly = {held("2", "1", "", "1")};
    EXPECT_EQ(transactionRowsOf(cashOnly, 1, allShown(), total).size(), 1u) << "the header alone";
}

TEST(TransactionRows, UntickedColumnsAreEmptyAndTheTotalStopsWithItsColumn) {
    const std::vector<MonthSaleLine> lines = {held("10", "1", "未结帐", "4"), held("5", "1", "未结帐", "6")};
    ShownColumns none{};
    std::string total;
    std::vector<TransactionRow> rows = transactionRowsOf(lines, 0, none, total);
    EXPECT_EQ(total, "0") << "advances only while its column is shown";
    // The header's captions are emptied along with the cells, but the row itself and its position
    // remain.
    for (const TransactionRow& row : rows)
        for (const std::string& cell : row.columns) EXPECT_EQ(cell, "");
    EXPECT_EQ(rows[1].lineIndex, "6") << "still pickable";
    const std::vector<std::string> list = transactionListLines(rows);
    // A column that is not shown takes no width, so each of the three rows becomes an empty text
    // and none is dropped.
    EXPECT_EQ(list, (std::vector<std::string>{"", "", ""}));
}

TEST(TransactionRows, TheListShowsTheHeaderThenTheLastLineFirstPaddedByBytes) {
    std::vector<MonthSaleLine> lines = {held("10", "1", "未结帐", "0"), held("7", "1", "", "5")};
    lines[0].saleDay = "3日";
    lines[1].saleDay = "17日";
    lines[1].productName = "雪碧汽水";  // 8 bytes: the name column is 10 wide
    ShownColumns shown{};
    shown[kNameColumn] = shown[kDayColumn] = shown[kRunningTotalColumn] = true;
    std::string total;
    const std::vector<std::string> list = transactionListLines(transactionRowsOf(lines, 0, shown, total));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], "名称      交易日期  累积金额");
    // The total is summed in file order, 10 and then 17, so the newest line on top shows the full
    // sum. "17日" is 4 bytes and is filled to 8 + 2 = 10, the width of its caption; the running
    // total ends the line without padding.
    EXPECT_EQ(list[1], "雪碧汽水  17日      17");
    EXPECT_EQ(list[2], "可乐      3日       10");
}

TEST_F(MonthTransactionsTest, APickedLineMustStillStandWhereItWasRead) {
    writeMarch({{.customer = "小李"}, {.customer = "大华", .amount = "12", .quantity = "2"}});
    std::vector<MonthSaleLine> lines;
    readCustomerMonthLines("2009年", 3, "大华", lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(saleLineStillStands("2009年", 3, "大华", lines[0]));
    // The same sale now stands at position 0 while the held line still says 1. An equal sale
    // elsewhere in the file does not count.
    writeMarch({{.customer = "大华", .amount = "12", .quantity = "2"}});
    EXPECT_FALSE(saleLineStillStands("2009年", 3, "大华", lines[0])) << "moved up one line";
    writeMarch({{.customer = "小李"}, {.customer = "大华", .amount = "12", .quantity = "3"}});
    EXPECT_FALSE(saleLineStillStands("2009年", 3, "大华", lines[0])) << "another quantity";
    writeMarch({{.customer = "小李"}, {.customer = "大华", .amount = "12", .quantity = "2", .date = "2009年3月4日"}});
    EXPECT_FALSE(saleLineStillStands("2009年", 3, "大华", lines[0])) << "another day";
    // The sale at this position has by now another day as well, so this call differs from the file
    // in both customer and day.
    EXPECT_FALSE(saleLineStillStands("2009年", 3, "小李", lines[0])) << "another customer";
    EXPECT_FALSE(saleLineStillStands("2009年", 4, "大华", lines[0])) << "no such file";
}

TEST(MonthEndExports, TheRegisterNewestFirstUnpadded) {
    // An empty register still gives the line of captions. Cells are parted by tabs and lines end
    // in CR LF.
    EXPECT_EQ(customerTableExport({}), "客户名称\t电话号码一\t电话号码二\t传真号码\t地址\t备注\r\n");
    CreditCustomerRecord first, second;
    first.customerName = "张 三";
    first.phone1 = "123";
    first.address = "北京";
    second.customerName = "李四";
    second.remark = "老客户";
    EXPECT_EQ(customerTableExport({first, second}),
              "客户名称\t电话号码一\t电话号码二\t传真号码\t地址\t备注\r\n"
              "李四\t\t\t\t\t老客户\r\n"
              "张 三\t123\t\t\t北京\t\r\n");
}

TEST(MonthEndExports, EveryHeldLineLastFirstWithTheRunningTotals) {
    std::vector<MonthSaleLine> lines = {held("10", "2", "未结帐", "0"), held("5.5", "1", "", "3")};
    lines[1].saleDay = "17日";
    // The totals are built in file order, 10 and then 15.5, and only then written last line first.
    // Unlike the rows of the list, the status is exported as it is held, and the amount is that of
    // the line: 10 with quantity 2 stays 10.
    EXPECT_EQ(monthLinesExport(lines),
              "条码\t分类\t品名\t规格\t交易价\t数量\t交易日期\t结帐状况\t累积金额\r\n"
              "6901\t饮料\t可乐\t330ml\t5.5\t1\t17日\t\t15.5\r\n"
              "6901\t饮料\t可乐\t330ml\t10\t2\t3日\t未结帐\t10\r\n");
}

TEST(MonthEndExports, TheRunningTotalsOfManyTwoDecimalAmountsShowNoBinaryNoise) {
    // 0.1 has no exact binary form, so a plain sum of doubles drifts away from 1000 over 10000
    // lines.
    const std::vector<MonthSaleLine> lines(10000, held("0.1", "1"));
    const std::string exported = monthLinesExport(lines);
    EXPECT_NE(exported.find("\t1000\r\n"), std::string::npos) << "the newest line's total first";
    // Five zeros in a row occur in no proper total up to 1000, but they do in a drifted one such
    // as 0.30000000000000004.
    EXPECT_EQ(exported.find("00000"), std::string::npos);
}

}  // namespace
}  // namespace tallyro
