// The dashboard's rules: the totals, the lowest stocks and the expiries.
#include "stock/stock_dashboard.h"

#include <gtest/gtest.h>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::Stock;
using test::stockRows;

// Feeds hand-written stock records through stockRows into computeDashboard and compares the
// totals, the lowest quantities and the nearest expiries as the texts shown. The record count is
// passed beside the rows, and the day is a constant, so results never depend on the clock. The
// expiry rules are also tested one at a time by calling daysUntilExpiry directly. This helper
// joins name and quantity as "name:quantity", so one comparison covers a list's order and its
// shown numbers.
std::vector<std::string> names(const StockDashboard& board) {
    std::vector<std::string> out;
    for (const LowStockRow& row : board.lowest) out.push_back(row.name + ":" + row.quantity);
    return out;
}

// All day counts below are worked out from 15 June 2009; changing this date changes the expected
// texts of the expiry list.
const Date kToday{2009, 6, 15};

// 4 x 2.5 + 3 x 0.1 = 10.3. The blank quantity of "c" counts as 0, so its price of 9 adds nothing
// to either total.
TEST(Dashboard, TotalsOfQuantityAndPurchaseValue) {
    const StockDashboard board = computeDashboard(
        stockRows({{.name = "a", .price = "2.5", .quantity = "4"},
                   {.name = "b", .price = "0.1", .quantity = "3"},
                   {.name = "c", .price = "9", .quantity = ""}}),
        3, kToday);
    EXPECT_EQ(board.totalQuantity, "7");
    EXPECT_EQ(board.totalPurchase, "10.3");
}

// 0.1 has no exact binary form, so adding it 10000 times in plain floating point drifts away from
// 1000; the shown text must still be exactly "1000".
TEST(Dashboard, TotalsOfManyTwoDecimalPricesShowNoBinaryNoise) {
    const std::vector<test::Stock> stock(10000, test::Stock{.name = "a", .price = "0.1", .quantity = "1"});
    const StockDashboard board = computeDashboard(stockRows(stock), 10000, kToday);
    EXPECT_EQ(board.totalQuantity, "10000");
    EXPECT_EQ(board.totalPurchase, "1000");
}

// A blank quantity ranks and shows as 0. The two zeros tie and keep the order of their records, 1
// before 2.
TEST(Dashboard, TheLowestQuantitiesTiesInFileOrder) {
    const StockDashboard board = computeDashboard(
        stockRows({{.name = "三", .quantity = "3"},
                   {.name = "零甲", .quantity = "0"},
                   {.name = "零乙", .quantity = ""},
                   {.name = "七", .quantity = "7"}}),
        4, kToday);
    EXPECT_EQ(names(board), (std::vector<std::string>{"零甲:0", "零乙:0", "三:3", "七:7"}));
    // The record field is the position in the stock, not in the ranking: "三" is third here but is
    // record 0.
    EXPECT_EQ(board.lowest[2].record, 0);
    EXPECT_EQ(board.lowest[3].record, 3);
}

// The nameless record has the lowest quantity, -5, and would lead the list if it were not skipped.
// Of the 17 zeros, n0 to n15 fill the 16 places and n16 drops out.
TEST(Dashboard, OnlyTheFirstSixteenOfSeventeenZerosAndNoNamelessRecord) {
    std::vector<Stock> stock;
    stock.push_back({.name = "", .quantity = "-5"});
    for (int k = 0; k < 17; ++k) stock.push_back({.name = "n" + std::to_string(k), .quantity = "0"});
    const StockDashboard board = computeDashboard(stockRows(stock), 18, kToday);
    ASSERT_EQ(board.lowest.size(), 16u);
    EXPECT_EQ(board.lowest.front().name, "n0");
    EXPECT_EQ(board.lowest.back().name, "n15");
    // The skipped record still takes position 0, so n15 is record 16, not 15.
    EXPECT_EQ(board.lowest.back().record, 16);
}

// Fractions and quantities past 32767 are ranked by their exact value.
TEST(Dashboard, FractionsAndLargeQuantitiesAreRanked) {
    const StockDashboard board = computeDashboard(
        stockRows({{.name = "七", .quantity = "7"},
                   {.name = "大", .quantity = "40000"},
                   {.name = "半", .quantity = "0.5"},
                   {.name = "三", .quantity = "3"}}),
        4, kToday);
    // Compared as texts, "40000" would come before "7"; compared as whole numbers, 0.5 would lose
    // its fraction.
    EXPECT_EQ(names(board), (std::vector<std::string>{"半:0.5", "三:3", "七:7", "大:40000"}));
}

// Months and years keep the day of the month unless the target month is too short: 31 August plus
// 6 months would be 31 February, so it becomes 28 February 2009. Days are counted through the
// calendar: 60 days from 1 January 2008 cross a 29-day February and end on 1 March.
TEST(Expiry, PeriodsInDaysMonthsAndYearsWithShorterMonthsClamped) {
    struct Case { const char* produced; const char* life; Date expiry; };
    const Case cases[] = {
        {"2008年1月31日", "1年", {2009, 1, 31}},
        {"2008年1月31日", "6个月", {2008, 7, 31}},
        {"2008年8月31日", "6个月", {2009, 2, 28}},
        {"2008年2月29日", "4年", {2012, 2, 29}},
        {"2008年2月29日", "1年", {2009, 2, 28}},
        {"2008年1月1日", "7天", {2008, 1, 8}},
        {"2008年12月31日", "30天", {2009, 1, 30}},
        {"2008年1月1日", "60天", {2008, 3, 1}},
        {"2008年1月1日", "180天", {2008, 6, 29}},
        {"2008年1月31日", "10个月", {2008, 11, 30}},
        {"2008年1月31日", "12个月", {2009, 1, 31}},
        {"2008年1月31日", "2年", {2010, 1, 31}},
        {"2008年1月31日", "3年", {2011, 1, 31}},
    };
    for (const Case& c : cases) {
        const auto days = daysUntilExpiry(c.produced, c.life, kToday);
        // Stops here when there is no result, because the next line dereferences it.
        ASSERT_TRUE(days) << c.produced << c.life;
        // An expiry before kToday gives a negative number: 31 January 2009 is -135.
        EXPECT_EQ(*days, daysBetween(kToday, c.expiry)) << c.produced << c.life;
    }
}

// A period must match exactly: weeks are not a known unit, and the blank inside "1 年" is enough to
// refuse it.
TEST(Expiry, RecordsWithoutAPeriodOrADateAreLeftOut) {
    for (const char* life : {"无限", "", "2周", "1 年"})
        EXPECT_FALSE(daysUntilExpiry("2008年1月1日", life, kToday)) << life;
    for (const char* produced : {"", "2008年2月30日", "去年"})
        EXPECT_FALSE(daysUntilExpiry(produced, "1年", kToday)) << produced;
}

// Expiry dates are 12 June (-3), 15 June (0) and 1 January 2010 (200), so ascending days put the
// expired item first. The other four records have no usable period or date and are dropped instead
// of being listed with a made-up number.
TEST(Expiry, TheNearestFirstExpiredOnesBeforeAnyOther) {
    const StockDashboard board = computeDashboard(
        stockRows({{.category = "奶", .name = "今天", .produced = "2009年6月8日", .shelfLife = "7天"},
                   {.category = "奶", .name = "无限", .produced = "2009年6月8日", .shelfLife = "无限"},
                   {.category = "饼", .name = "一年", .produced = "2009年1月1日", .shelfLife = "1年"},
                   {.category = "奶", .name = "过期", .produced = "2009年6月5日", .shelfLife = "7天"},
                   {.category = "奶", .name = "两周", .produced = "2009年6月5日", .shelfLife = "2周"},
                   {.category = "奶", .name = "坏日", .produced = "2009年13月5日", .shelfLife = "7天"},
                   {.category = "奶", .name = "空", .produced = "", .shelfLife = "7天"}}),
        7, kToday);
    ASSERT_EQ(board.nearest.size(), 3u);
    EXPECT_EQ(board.nearest[0].name, "过期");
    EXPECT_EQ(board.nearest[0].daysLeft, "-3天");
    EXPECT_EQ(board.nearest[1].name, "今天");
    EXPECT_EQ(board.nearest[1].daysLeft, "0天");
    EXPECT_EQ(board.nearest[2].category, "饼");
    EXPECT_EQ(board.nearest[2].daysLeft, "200天");
}

}  // namespace
}  // namespace tallyro
