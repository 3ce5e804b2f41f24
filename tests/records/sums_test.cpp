// The sums of the record-query window as the shop reads them: every sum is
// kept as its number text after each addition, so many two-decimal amounts
// add up to two decimals in the product statistics, the monthly income and
// the daily list's running total.
#include "platform/number.h"
#include "receipt_fixture.h"
#include "records/daily_rows.h"
#include "records/monthly_income.h"
#include "records/product_sales.h"

namespace tallyro {
namespace {

struct SumCase {
    const char* what;
    std::vector<const char*> cycle;  // the amounts, repeated line after line
    int lines;
    const char* sum;       // the sum of every line
    // The sum of the lines the daily list holds: the newest whole days that
    // fit in 9,999 lines (ten thousand lines leave out every line of 1日, whose
    // first line does not fit).
    const char* listSum;
};

// Each of these sums shows binary noise when the amounts are added in
// double precision alone (1000.00000000016, 77414.1000000025, 20401.4999999993).
const SumCase kSumCases[] = {
    {"ten thousand times 0.1", {"0.1"}, 10000, "1000", "964.2"},
    {"a busy month of the big shop", {"19.9", "3.3", "12.8", "7.45", "0.65"}, 8776, "77414.1", "77414.1"},
    {"returns mixed in", {"0.1", "-0.2", "0.3", "19.99", "-7.07"}, 7777, "20401.5", "20401.5"},
};

class TextSumsTest : public test::ReceiptTest, public testing::WithParamInterface<SumCase> {
protected:
    // The lines of one month of 2009, each of quantity 1 with its amount as
    // cost price too; the last line of the 77414.1 case is 18.6.
    void writeCase(const SumCase& c) {
        std::string text;
        for (int i = 0; i < c.lines; ++i) {
            std::string amount = c.cycle[static_cast<std::size_t>(i) % c.cycle.size()];
            if (std::string(c.sum) == "77414.1" && i == c.lines - 1) amount = "18.6";
            text += test::saleLine("饮料", amount, amount, "1", "2009年3月" + std::to_string(i % 28 + 1) + "日");
        }
        writeMonth(2009, 3, text);
    }
};

TEST_P(TextSumsTest, TheStatisticsTheMonthlyIncomeAndTheDailyListShowTheSumWithoutNoise) {
    const SumCase& c = GetParam();
    writeCase(c);

    DisplayTable statistics;
    const int totals = fillProductSales(readProductSales({2009, kAllCategories, "", 0, false}), false, statistics);
    EXPECT_EQ(statistics.cell(3, 3), c.sum) << "income of March";
    EXPECT_EQ(statistics.cell(3, 2), c.sum) << "cost of March";
    EXPECT_EQ(statistics.cell(totals, 3), c.sum) << "income of the year";

    DisplayTable income;
    int lastRow = 0, lastColumn = 0;
    readMonthlyIncome(2009, 0, {"饮料"}, false).income.fill(income, lastRow, lastColumn);
    EXPECT_EQ(income.cell(1, 3), c.sum) << "March";
    EXPECT_EQ(income.cell(1, 4), c.sum) << "income of the category";
    EXPECT_EQ(income.cell(1, 5), c.sum) << "cost of the category";
    EXPECT_EQ(income.cell(2, 4), c.sum) << "income of every category";

    DailyTable daily;
    readDailyRows(2009, 3, 0, DailyKind::All, daily);
    ASSERT_FALSE(daily.rows.empty());
    EXPECT_EQ(daily.rows.back().cell(8), c.listSum) << "the running total of the newest line";
}

INSTANTIATE_TEST_SUITE_P(ManyTwoDecimalAmounts, TextSumsTest, testing::ValuesIn(kSumCases));

}  // namespace
}  // namespace tallyro
