// The cross table of monthly income by category, without a window.
#include "records/monthly_income.h"

#include <gtest/gtest.h>

#include "platform/number.h"

namespace tallyro {
namespace {

// Checks the income cross table in stages: which categories get a row, what one sale line yields
// as income, cost and quantity, and how added figures turn into cells. Figures written by hand or
// taken from saleFigures go into a MonthlyIncome through add; fill then writes the table and hands
// back its last row and column. With K categories and N periods, the totals stand in rows K+1 to
// K+3 and columns N+1 to N+4, and column N+5 repeats the first column.
std::vector<ItemKey> keysOf(const std::vector<std::string>& categories) {
    std::vector<ItemKey> keys;
    for (const std::string& category : categories) keys.push_back({category, "品名", "规格"});
    return keys;
}

// The table's cells as rows of text, for comparing whole rows.
std::vector<std::string> row(const DisplayTable& table, int r, int lastColumn) {
    std::vector<std::string> cells;
    // The bound is inclusive, so a lastColumn of 10 gives 11 cells; an expected row has to list
    // the repeated name at the end too.
    for (int c = 0; c <= lastColumn; ++c) cells.push_back(table.cell(r, c));
    return cells;
}

SaleLineView lineView(std::vector<std::string>& storage) {
    SaleLineView view;
    for (const std::string& item : storage) view.items.push_back(item);
    return view;
}

TEST(IncomeCategories, EachCategoryOnceInReverseCatalogueOrder) {
    // Reading from the last key back gives C, A, B; the first A is then a repeat and adds nothing.
    EXPECT_EQ(incomeCategories(keysOf({"A", "B", "A", "C"}), 4), (std::vector<std::string>{"C", "A", "B"}));
    // An empty category gets no row, and categories differing only in case stay apart.
    EXPECT_EQ(incomeCategories(keysOf({"A", "", "B", "b"}), 4), (std::vector<std::string>{"b", "B", "A"}));
    EXPECT_EQ(incomeCategories(keysOf({"A", "B", "C"}), 2), (std::vector<std::string>{"B", "A"}))
        << "only the rows in use";
    EXPECT_TRUE(incomeCategories(keysOf({"", ""}), 2).empty());
}

TEST(SaleFigures, OnAccountIncomeCountsOnlyWhenNotExcluded) {
    // Positions matter here: item 4 is the cost price, 5 the line's amount, 6 the quantity and 11
    // the status. The cost is 1.5 * 4 = 6 whether or not the income is excluded.
    std::vector<std::string> items = {"69", "饮料", "茶", "", "1.5", "12", "4", "", "",
                                      "2009年3月8日", "王五", "未结帐", "", "C1", "43"};
    const SaleLineView line = lineView(items);
    struct Case { bool exclude; double income; };
    for (const Case& c : {Case{false, 12}, Case{true, 0}}) {
        const SaleFigures figures = saleFigures(line, c.exclude);
        EXPECT_EQ(figures.income, c.income);
        EXPECT_EQ(figures.cost, 6);
        EXPECT_EQ(figures.quantity, 4);
    }
    items[11] = "";
    EXPECT_EQ(saleFigures(lineView(items), true).income, 12) << "a settled line keeps its income";
    // A number is read past a leading space and up to the first foreign character, giving 7.5; a
    // text without a number gives 0, which also makes the cost 1.5 * 0 = 0.
    items[5] = " 7.5元";
    items[6] = "abc";
    const SaleFigures lenient = saleFigures(lineView(items), false);
    EXPECT_EQ(lenient.income, 7.5);
    EXPECT_EQ(lenient.quantity, 0);
    EXPECT_EQ(lenient.cost, 0);
}

TEST(MonthlyIncomeTable, EmptyAndZeroCellsOfAYearWithSalesInMarchAndMay) {
    MonthlyIncome income({"饮料", "零食"}, IncomePeriod::Month);
    // The braces hold income, cost and quantity, in that order.
    income.add(3, "饮料", {10, 4, 2});
    income.add(5, "饮料", {6, 2, 1});
    income.add(5, "饮料", {0, 1, 1});
    income.add(3, "文具", {100, 50, 9});  // no longer in the catalogue: counted nowhere
    DisplayTable table;
    int lastRow = 0, lastColumn = 0;
    income.fill(table, lastRow, lastColumn);

    EXPECT_EQ(income.lastPeriod(), 5);
    // The line of the unknown category is included in this count, although its 100 appears in no
    // cell or total.
    EXPECT_EQ(income.lineCount(), 4);
    EXPECT_EQ(lastRow, 5);
    EXPECT_EQ(lastColumn, 10);
    using Row = std::vector<std::string>;
    EXPECT_EQ(row(table, 0, 10), (Row{"出售种类", "1月", "2月", "3月", "4月", "5月", "收入", "成本", "利润", "数量", "出售种类"}));
    EXPECT_EQ(row(table, 1, 10), (Row{"饮料", "", "", "10", "", "6", "16", "7", "9", "4", "饮料"}));
    // A category without sales shows "0" for income and profit but leaves its period cells, cost
    // and quantity blank.
    EXPECT_EQ(row(table, 2, 10), (Row{"零食", "", "", "", "", "", "0", "", "0", "", "零食"}));
    EXPECT_EQ(row(table, 3, 10), (Row{"收入共计", "0", "0", "10", "0", "6", "16", "7", "9", "4", "收入共计"}));
    // A cost total of zero stays blank, whereas the income and profit rows print "0" for the same
    // months.
    EXPECT_EQ(row(table, 4, 10), (Row{"成本共计", "", "", "4", "", "3", "7", "", "", "", "成本共计"}));
    EXPECT_EQ(row(table, 5, 10), (Row{"利润共计", "0", "0", "6", "0", "3", "9", "", "", "", "利润共计"}));
}

// Costs of four decimals, as cost prices times quantities are: every sum is
// kept to its number text after each addition, so both ways come out alike.
TEST(MonthlyIncomeTable, GrandProfitAndTotalCostAreWorkedOutTwiceAndAgree) {
    MonthlyIncome income({"甲", "乙", "丙"}, IncomePeriod::Day);
    const double amounts[] = {19.99, 0.1, 0.2, 1234.56, 3.3};
    // Forty lines over 20 days put two lines on each day, 20 apart and in different categories, so
    // both the row and the column sums have something to add.
    for (int i = 0; i < 40; ++i)
        income.add(1 + i % 20, i % 3 == 0 ? "甲" : i % 3 == 1 ? "乙" : "丙", {amounts[i % 5], amounts[(i + 2) % 5] * 0.35, 1});
    DisplayTable table;
    int R = 0, C = 0;
    income.fill(table, R, C);
    const int K = 3, N = 20;
    ASSERT_EQ(R, K + 3);
    ASSERT_EQ(C, N + 5);
    EXPECT_EQ(table.cell(0, N), "20日");
    EXPECT_EQ(table.cell(K + 1, N + 3), table.cell(K + 3, N + 1)) << "grand profit";
    EXPECT_EQ(table.cell(K + 1, N + 2), table.cell(K + 2, N + 1)) << "total cost";
    EXPECT_FALSE(table.cell(K + 1, N + 3).empty());
}

// Each profit is its income less its cost to their decimals, a category's
// and a period's alike, and a sale line's cost its price times its quantity
// to theirs.
TEST(MonthlyIncomeTable, ProfitsAndCostsKeepTheDecimalsOfTheirFigures) {
    std::vector<std::string> items = {"69", "饮料", "茶", "", "5000.15", "10363.7", "2", "", "",
                                      "2026年11月10日", "", "", "", "C1", "43"};
    const SaleFigures drink = saleFigures(lineView(items), true);
    items[4] = "1.1";
    items[5] = "4.4";
    items[6] = "3";
    const SaleFigures tea = saleFigures(lineView(items), true);
    // In plain doubles 1.1 * 3 comes out slightly above 3.3; the number text must not show that.
    EXPECT_EQ(numberText(tea.cost), "3.3");
    MonthlyIncome income({"饮料", "茶叶"}, IncomePeriod::Day);
    income.add(10, "饮料", drink);
    income.add(12, "茶叶", tea);
    income.add(12, "茶叶", {-4101.6, -3140.7, -1});  // a return
    DisplayTable table;
    int R = 0, C = 0;
    income.fill(table, R, C);
    // The columns end at day 12, the last with a sale, not at the end of the month.
    const int K = 2, N = 12;
    using Row = std::vector<std::string>;
    EXPECT_EQ(row(table, 1, C), (Row{"饮料", "", "", "", "", "", "", "", "", "", "10363.7", "", "", "10363.7",
                                     "10000.3", "363.4", "2", "饮料"}));
    // The income is 4.4 - 4101.6 = -4097.2 and the cost 3.3 - 3140.7 = -3137.4, so the return
    // outweighs the sale in both.
    EXPECT_EQ(row(table, 2, C)[N + 3], "-959.8") << "-4097.2 less -3137.4";
    EXPECT_EQ(table.cell(K + 3, 10), "363.4");
    EXPECT_EQ(table.cell(K + 3, 12), "-959.8");
    // 363.4 - 959.8 = -596.4, reached here along the profit row and below down the profit column.
    EXPECT_EQ(table.cell(K + 3, N + 1), "-596.4");
    EXPECT_EQ(table.cell(K + 1, N + 3), "-596.4");
}

TEST(MonthlyIncomeTable, ExcludedIncomeCanLeaveANegativeProfit) {
    MonthlyIncome income({"饮料"}, IncomePeriod::Month);
    // Income 0 with cost 8 is what an excluded on-account line yields. With one period the profit
    // stands in column 4 and the quantity in column 5.
    income.add(1, "饮料", {0, 8, 2});
    DisplayTable table;
    int R = 0, C = 0;
    income.fill(table, R, C);
    EXPECT_EQ(table.cell(1, 1), "0") << "a sale with no income still fills its cell";
    EXPECT_EQ(table.cell(1, 4), "-8");
    EXPECT_EQ(table.cell(1, 5), "2");
}

}  // namespace
}  // namespace tallyro
