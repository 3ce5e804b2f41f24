// An item's recent sales: the months each period reads, the matching of a
// line by input mode and date, the rows with their file and place, the
// limit, and the list with its header and newest sale first.
#include "counter/sales_history.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Builds one sales line of fifteen fields. The amount stands before the quantity in the file
// although the parameters come the other way round, so a test giving quantity "3" and amount "30"
// writes 5,30,3. The text is still unencoded here; writeMonth turns it into the code page.
std::string saleLine(const std::string& barcode, const std::string& category, const std::string& name,
                     const std::string& spec, const std::string& date, const std::string& quantity = "1",
                     const std::string& amount = "10") {
    return "\"" + barcode + "\",\"" + category + "\",\"" + name + "\",\"" + spec + "\",5," + amount + "," + quantity +
           ",\"\",\"\",\"" + date + "\",\"\",\"\",\"\",\"L1\",43\r\n";
}

TEST(HistoryPeriods, MonthsReadOldestFirst) {
    struct Case {
        int period;
        Date today;
        std::vector<YearMonth> months;
    };
    // On 3 December the seven days before reach back to 26 November, so two months are read; on 8
    // December they reach 1 December and one month is enough. From 7 January they reach 31
    // December of the year before. The unknown period -1 gives no months.
    const std::vector<Case> cases = {
        {historyPeriod::sevenDays, {2026, 12, 3}, {{2026, 11}, {2026, 12}}},
        {historyPeriod::sevenDays, {2026, 12, 8}, {{2026, 12}}},
        {historyPeriod::sevenDays, {2026, 1, 7}, {{2025, 12}, {2026, 1}}},
        {historyPeriod::thisMonth, {2026, 12, 3}, {{2026, 12}}},
        {historyPeriod::threeMonths, {2026, 3, 31}, {{2026, 1}, {2026, 2}, {2026, 3}}},
        {historyPeriod::threeMonths, {2026, 1, 15}, {{2025, 11}, {2025, 12}, {2026, 1}}},
        {historyPeriod::thisYear, {2026, 5, 1}, {}},
        {historyPeriod::lastYear, {2026, 5, 1}, {}},
        {-1, {2026, 5, 1}, {}},
    };
    for (const Case& c : cases) {
        std::vector<YearMonth> expected = c.months;
        // The two year periods have empty lists in the table and get their twelve months here.
        // This year means all twelve even when today is 1 May, so months still to come are
        // expected too.
        if (c.period == historyPeriod::thisYear || c.period == historyPeriod::lastYear)
            for (int m = 1; m <= 12; ++m) expected.push_back({c.period == historyPeriod::thisYear ? 2026 : 2025, m});
        EXPECT_EQ(monthsOfPeriod(c.period, c.today), expected)
            << "period " << c.period << " on " << c.today.month << "/" << c.today.day;
    }
}

TEST(HistoryPeriods, MonthPrefixes) {
    EXPECT_EQ(monthPrefixOf({2025, 3}), "2025年3月");
    EXPECT_EQ(parseMonthPrefix("2025年3月"), (YearMonth{2025, 3}));
    EXPECT_EQ(parseMonthPrefix("2025年12月"), (YearMonth{2025, 12}));
    // These fail for a month above 12, a missing month number, the wrong separators, a missing
    // year and a missing closing 月.
    for (const char* bad : {"2025年13月", "2025年月", "2025-3", "年3月", "2025年3"})
        EXPECT_FALSE(parseMonthPrefix(bad).has_value()) << bad;
}

class SalesHistoryTest : public test::StoreTest {
protected:
    // The path comes from monthlySalesFile, so the lines land in the file that load looks for when
    // it is given the same year and month.
    void writeMonth(int year, int month, const std::string& lines) {
        folder.writeBytes(monthlySalesFile(year, month), gbk(lines));
    }
    // With byJoinedName false the item is matched as in barcode mode, with true as in list mode.
    // The seven-day window stays unset unless a test assigns sevenDaysOf itself.
    static HistoryItem item(const std::string& barcode, const std::string& category, const std::string& name,
                            const std::string& spec, bool byJoinedName = false) {
        HistoryItem i{barcode, category, name, spec};
        i.byJoinedName = byJoinedName;
        return i;
    }
    // Joins name and spec, so "BC" with no spec and "B" with spec "C" both read "BC". Where that
    // matters the tests also check fileLine to tell such rows apart.
    static std::vector<std::string> names(const SalesHistory& history) {
        std::vector<std::string> out;
        for (const HistoryRow& row : history.rows()) out.push_back(row.productName + row.spec);
        return out;
    }
};

TEST_F(SalesHistoryTest, BarcodeModeTakesCategoryAndBarcodeListModeTheJoinedName) {
    writeMonth(2026, 12,
               saleLine("1", "A", "BC", "", "2026年12月1日") +   // the item itself
               saleLine("1", "X", "BC", "", "2026年12月1日") +   // its barcode, another category
               saleLine("2", "A", "BC", "", "2026年12月1日") +   // another barcode, same name
               saleLine("3", "AB", "C", "", "2026年12月1日") +   // joined, another category
               saleLine("1", "A", "B", "C", "2026年12月1日") +   // joined the same
               saleLine("1", "A", "BC", "", "不是日期"));        // no date
    SalesHistory history;
    history.load({2026, 12}, item("1", "A", "BC", ""));
    EXPECT_EQ(names(history), (std::vector<std::string>{"BC", "BC"}));
    EXPECT_EQ(history.rows()[1].fileLine, 4);

    // load adds to the rows already held, so without clear the two rows of barcode mode would
    // stand before those of list mode.
    history.clear();
    history.load({2026, 12}, item("1", "A", "BC", "", true));
    EXPECT_EQ(names(history), (std::vector<std::string>{"BC", "BC", "BC"}))
        << "list mode takes another barcode of the same name and the same joined text in the same category";
    EXPECT_EQ(history.rows()[1].fileLine, 2);
    EXPECT_EQ(history.rows()[2].fileLine, 4);
}

// The wanted barcode 1 differs from the 9 on both lines, so they can match by category and joined
// text alone: "A" + "BC", "AB" + "C" and "ABC" + "" all give "ABC".
TEST_F(SalesHistoryTest, ListModeMatchesTheNameAndSpecJoined) {
    // "AB" + "C" against "A" + "BC": the category must still be the same.
    writeMonth(2026, 12, saleLine("9", "K", "AB", "C", "2026年12月1日") + saleLine("9", "K", "ABC", "", "2026年12月1日"));
    SalesHistory history;
    history.load({2026, 12}, item("1", "K", "A", "BC", true));
    EXPECT_EQ(history.count(), 2);
}

// With today at 3 December the window runs from 26 November to 3 December, both ends included. 25
// November is too old and 4 December lies after today. The item's empty name does not matter,
// since barcode mode ignores it.
TEST_F(SalesHistoryTest, SevenDaysTakesTodayAndTheSevenDaysBefore) {
    writeMonth(2026, 11,
               saleLine("1", "c", "旧", "", "2026年11月25日") + saleLine("1", "c", "早", "", "2026年11月26日"));
    writeMonth(2026, 12, saleLine("1", "c", "今", "", "2026年12月3日") + saleLine("1", "c", "后", "", "2026年12月4日"));
    HistoryItem wanted = item("1", "c", "", "");
    wanted.sevenDaysOf = Date{2026, 12, 3};
    SalesHistory history;
    for (const YearMonth& month : monthsOfPeriod(historyPeriod::sevenDays, {2026, 12, 3})) history.load(month, wanted);
    EXPECT_EQ(names(history), (std::vector<std::string>{"早", "今"}));
    EXPECT_EQ(history.rows()[0].month, 11);
    EXPECT_EQ(history.rows()[1].month, 12);
}

TEST_F(SalesHistoryTest, AThirdLineIsLineTwoOfItsFile) {
    writeMonth(2026, 12, saleLine("5", "c", "x", "", "2026年12月1日") + saleLine("5", "c", "y", "", "2026年12月1日") +
                             saleLine("1", "c", "可乐", "s", "2026年12月2日", "3", "30"));
    SalesHistory history;
    EXPECT_EQ(history.load({2026, 12}, item("1", "c", "可乐", "s")), HistoryLoad::Read);
    ASSERT_EQ(history.count(), 1);
    const HistoryRow& row = history.rows()[0];
    EXPECT_EQ(row.fileLine, 2);
    EXPECT_EQ(row.year, 2026);
    EXPECT_EQ(row.saleDate, "2026年12月2日");
    EXPECT_EQ(row.quantity, "3");
    EXPECT_EQ(row.lineAmount, "30");
    EXPECT_EQ(history.load({2026, 11}, item("1", "c", "可乐", "s")), HistoryLoad::Missing);
}

TEST_F(SalesHistoryTest, TheListHasTheHeaderThenTheNewestSaleAndAlignsByBytes) {
    writeMonth(2026, 3, saleLine("1", "c", "三月", "s", "2026年3月9日"));
    writeMonth(2026, 4, saleLine("1", "c", "四月", "s", "2026年4月2日", "12", "120.5"));
    SalesHistory history;
    for (int month : {3, 4}) history.load({2026, month}, item("1", "c", "", ""));
    const std::vector<std::string> lines = history.listLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "出售日期      条码号  分类  品名  规格  数量  成交价  ");
    EXPECT_EQ(lines[1], "2026年4月2日  1       c     四月  s     12    120.5   ");
    EXPECT_EQ(lines[2], "2026年3月9日  1       c     三月  s     1     10      ");
    EXPECT_EQ(history.rowOfListLine(1), 1) << "April, read last, stands right under the header";
    EXPECT_EQ(history.rowOfListLine(2), 0);
    EXPECT_EQ(history.rowOfListLine(0), -1) << "the header is no sale";
    EXPECT_EQ(history.rowOfListLine(3), -1);
}

TEST_F(SalesHistoryTest, ReadingStopsAtTheLimitAndAtADamagedLine) {
    std::string many;
    // The loop includes its upper bound and so writes one line more than the limit; load has to
    // stop before the end of the file.
    for (int i = 0; i <= kHistoryLimit; ++i) many += saleLine("1", "c", "n", "", "2026年12月1日");
    writeMonth(2026, 12, many);
    SalesHistory history;
    EXPECT_EQ(history.load({2026, 12}, item("1", "c", "", "")), HistoryLoad::Full);
    EXPECT_EQ(history.count(), kHistoryLimit);
    // No November file exists, yet the answer is Full and not Missing: a history at its limit
    // reports that first.
    EXPECT_EQ(history.load({2026, 11}, item("1", "c", "", "")), HistoryLoad::Full);

    // The second line has two of the fifteen fields, which makes the load end as Damaged after one
    // good row.
    writeMonth(2026, 10, saleLine("1", "c", "n", "", "2026年10月1日") + "\"1\",\"c\"\r\n");
    history.clear();
    EXPECT_EQ(history.load({2026, 10}, item("1", "c", "", "")), HistoryLoad::Damaged);
    EXPECT_EQ(history.count(), 1) << "the lines before the damage stay";
}

}  // namespace
}  // namespace tallyro
