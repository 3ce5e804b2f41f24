// The year analysis without a window: the open customer-months from the
// receipts, their on-account amounts and the month totals from the sales
// files, the list and the chart's geometry.
#include "monthend/year_analysis.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// The date reads March 8 whichever file the line goes into, yet April's sales are expected under
// April: the month comes from the file, not from the line.
std::string saleLine(const std::string& customer, const std::string& status, const std::string& amount) {
    return "\"6901\",\"饮料\",\"可乐\",\"330ml\",2," + amount + ",1,\"\",\"\",\"2012年3月8日\",\"" + customer +
           "\",\"" + status + "\",\"\",\"C1\",43\r\n";
}

// The flag tells an open month from a settled one; the amount is the money received.
std::string receiptLine(const std::string& year, int month, const std::string& flag, const std::string& amount = "0") {
    return "\"" + year + "\",\"" + std::to_string(month) + "\",\"" + flag + "\",\"" + amount + "\",\"\",42\r\n";
}

CreditCustomerRecord customer(const std::string& name) {
    CreditCustomerRecord record;
    record.customerName = name;
    return record;
}

class YearAnalysisTest : public test::StoreTest {
protected:
    void writeReceipts(const std::string& name, const std::string& utf8) {
        folder.writeBytes("\\月结资料\\" + name + ".zip", gbk(utf8));
    }
    void writeMonth(int year, int month, const std::string& utf8) {
        folder.writeBytes(monthlySalesFile(year, month), gbk(utf8));
    }
    // Keeps the order of collection, so comparing the texts checks the order of the rows too.
    static std::vector<std::string> rowTexts(const YearAnalysis& a) {
        std::vector<std::string> out;
        for (const UnsettledMonth& r : a.rows) out.push_back(r.yearText + r.monthText + r.customer + "=" + r.amount);
        return out;
    }
};

TEST_F(YearAnalysisTest, OpenMonthsComeFromTheReceiptsOfTheYearWithTheirOnAccountAmount) {
    writeReceipts("大华", receiptLine("2012年", 3, "0") + receiptLine("2012年", 4, "") + receiptLine("2012年", 5, "1") +
                            receiptLine("2011年", 3, "0") + receiptLine("2012年", 6, "0", "40"));
    writeReceipts("张 三", receiptLine("2012年", 5, "0"));
    writeMonth(2012, 3,
               saleLine("大华", "未结帐", "100") + saleLine("大华", "", "30") + saleLine("张 三", "未结帐", "8") +
                   saleLine("大华", "未结帐", "0.5"));
    writeMonth(2012, 4, saleLine("大华", "未结帐", "20"));
    writeMonth(2012, 5, saleLine("大华", "未结帐", "60") + saleLine("张 三", "未结帐", "9"));
    writeMonth(2012, 6, saleLine("大华", "未结帐", "100"));
    writeMonth(2011, 3, saleLine("大华", "未结帐", "500"));
    // Rows follow the customers in the order passed and, within one customer, the order of the
    // receipts, so 张 三's May comes after 大华's June. The empty name and 无档案, which has no receipts
    // file, add no row.
    const YearAnalysis a = analyseYear({customer("大华"), customer(""), customer("无档案"), customer("张 三")}, "2012年");
    EXPECT_EQ(a.salesEnd.status, SalesFileStatus::Read);
    EXPECT_EQ(rowTexts(a), (std::vector<std::string>{"2012年3月大华=100.5", "2012年4月大华=20", "2012年6月大华=100",
                                                     "2012年5月张 三=9"}))
        << "flags 0 and empty are open, 1 is not; other years ignored; a part payment leaves the whole amount";
    // March sums 100 + 30 + 8 + 0.5, the line paid at once included; May sums 60 + 9 although 大华's
    // May is settled.
    EXPECT_EQ(a.monthTotals[3].text(), "138.5") << "every credit line, on account or not";
    EXPECT_EQ(a.monthTotals[5].text(), "69");
    EXPECT_EQ(a.monthTotals[1].text(), "0");
}

// An open month's on-account amount is kept as its number text after each
// addition.
TEST_F(YearAnalysisTest, ManyTwoDecimalAmountsOfAnOpenMonthAddUpWithoutBinaryNoise) {
    writeReceipts("大华", receiptLine("2012年", 3, "0"));
    std::string lines;
    // Adding 0.1 ten thousand times in plain doubles drifts off 1000, and the drift would show in
    // the texts compared below.
    for (int i = 0; i < 10000; ++i) lines += saleLine("大华", "未结帐", "0.1");
    writeMonth(2012, 3, lines);
    const YearAnalysis a = analyseYear({customer("大华")}, "2012年");
    EXPECT_EQ(rowTexts(a), (std::vector<std::string>{"2012年3月大华=1000"}));
    EXPECT_EQ(a.monthTotals[3].text(), "1000");
}

// An open month gets its row from the receipts alone. 大华's March sale is not on account and July
// has no sales file, so both amounts stay empty text rather than "0".
TEST_F(YearAnalysisTest, CashLinesAndAnOpenMonthWithoutOnAccountLines) {
    writeReceipts("大华", receiptLine("2012年", 3, "0") + receiptLine("2012年", 7, "0"));
    writeMonth(2012, 3, saleLine("", "", "5") + saleLine("0", "", "6") + saleLine("大华", "", "7"));
    const YearAnalysis a = analyseYear({customer("大华")}, "2012年");
    EXPECT_EQ(rowTexts(a), (std::vector<std::string>{"2012年3月大华=", "2012年7月大华="}));
    EXPECT_EQ(a.monthTotals[3].text(), "7") << "customers \"\" and \"0\" are cash";
    std::vector<int> shown;
    EXPECT_EQ(unsettledListLines(a.rows, shown), (std::vector<std::string>{"年份    月份  客户  月结金额"}))
        << "rows without an amount are hidden, the caption stays";
    EXPECT_TRUE(shown.empty());
}

TEST_F(YearAnalysisTest, ADamagedMonthStopsTheWalkThere) {
    // January has no file and does not stop the walk; February's second line has a single field
    // and does.
    writeMonth(2012, 2, saleLine("大华", "未结帐", "5") + "\"broken\"\r\n");
    const YearAnalysis a = analyseYear({customer("大华")}, "2012年");
    EXPECT_EQ(a.salesEnd.status, SalesFileStatus::Damaged);
    EXPECT_EQ(a.salesEnd.month, 2);
}

TEST_F(YearAnalysisTest, CollectingStopsAtTheTablesCapacity) {
    std::vector<CreditCustomerRecord> customers;
    std::string year;
    for (int month = 1; month <= 12; ++month) year += receiptLine("2012年", month, "0");
    // 84 customers with 12 open months each offer 1008 rows, 83 offer 996. The capacity has to lie
    // between them: the first run is cut and says so, the second keeps every row.
    for (int c = 0; c < 84; ++c) {
        customers.push_back(customer("客户" + std::to_string(c)));
        writeReceipts("客户" + std::to_string(c), year);
    }
    YearAnalysis a = analyseYear(customers, "2012年");
    EXPECT_EQ(a.rows.size(), static_cast<std::size_t>(kUnsettledMonthCapacity));
    EXPECT_TRUE(a.rowsCapped);
    customers.pop_back();
    a = analyseYear(customers, "2012年");
    EXPECT_EQ(a.rows.size(), 83u * 12);
    EXPECT_FALSE(a.rowsCapped);
}

TEST(UnsettledList, TheLastCollectedFirstUnderTheCaption) {
    // The third row has no amount and is not listed, yet its name of 12 bytes still sets the width
    // of the customer column, with two spaces after it.
    const std::vector<UnsettledMonth> rows = {{"2012年", "3月", "张 三", "100"},
                                              {"2012年", "5月", "张 三", "60"},
                                              {"2012年", "12月", "长名字的客户", ""}};
    std::vector<int> shown;
    const std::vector<std::string> lines = unsettledListLines(rows, shown);
    EXPECT_EQ(lines, (std::vector<std::string>{"年份    月份  客户          月结金额",
                                               "2012年  5月   张 三         60",
                                               "2012年  3月   张 三         100"}))
        << "widths count every collected row";
    // Each entry leads from a list line under the caption back to its place in the rows. Without
    // rows even the caption is left out.
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    EXPECT_TRUE(unsettledListLines({}, shown).empty());
}

// A cap is 105 high, and its top goes from 2235 for nothing up to 360 for the largest month, a
// rise of 1875. Half the largest rises 937.5, so its cap starts at 2235 - 938 = 1297 and the body
// fills the 938 down to 2340. A negative total stays at the base and keeps its sign in the label.
TEST(AnalysisChart, TheLargestMonthRisesFullyAndTheOthersInProportion) {
    std::array<Currency, 13> totals{};
    totals[2] = Currency::fromText("2000");
    totals[5] = Currency::fromText("1000");
    totals[7] = Currency::fromText("-5");
    const std::array<ChartBar, 13> bars = chartBars(totals);
    EXPECT_EQ(bars[2].capTop, 360);
    EXPECT_EQ(bars[2].bodyTop, 465);
    EXPECT_EQ(bars[2].bodyHeight, 1875);
    EXPECT_EQ(bars[2].label, "2000");
    EXPECT_EQ(bars[5].capTop, 1297) << "937.5 rounds to the even 938";
    EXPECT_EQ(bars[5].bodyHeight, 2340 - 1297 - 105);
    EXPECT_EQ(bars[1].capTop, 2235);
    EXPECT_EQ(bars[1].bodyTop, 2340);
    EXPECT_EQ(bars[1].bodyHeight, 0);
    EXPECT_EQ(bars[7].capTop, 2235);
    EXPECT_EQ(bars[7].label, "-5");
}

// With every total zero there is no largest month to scale by. The bodies then go to -3000, not to
// 2340 as for an empty month in a year with sales.
TEST(AnalysisChart, AnEmptyYearKeepsEveryCapOnTheBaseAndNoBody) {
    const std::array<ChartBar, 13> bars = chartBars({});
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(bars[static_cast<std::size_t>(month)].capTop, 2235);
        EXPECT_EQ(bars[static_cast<std::size_t>(month)].bodyTop, -3000);
        EXPECT_EQ(bars[static_cast<std::size_t>(month)].label, "0");
    }
}

}  // namespace
}  // namespace tallyro
