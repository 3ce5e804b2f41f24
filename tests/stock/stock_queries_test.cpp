// The query rules: the filter pass with its running amounts, the price
// bounds and their keys, the date sides and ranges, and the panel's texts.
#include "stock/stock_queries.h"

#include <gtest/gtest.h>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::Stock;
using test::workingRowsOf;

// Reads the first `count` rows and not rows.size(), because the filter reports through its count
// how many rows it kept. `rows` must hold at least that many.
std::vector<std::string> column(const std::vector<WorkingRow>& rows, int count, int c) {
    std::vector<std::string> cells;
    for (int r = 0; r < count; ++r) cells.push_back(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    return cells;
}

TEST(QueryFilter, KeepsTheMatchingRowsInOrderAndRunsTheirAmountsAgain) {
    const std::vector<WorkingRow> base = workingRowsOf({{.category = "A", .name = "a1", .price = "2", .quantity = "3"},
                                                  {.category = "B", .name = "b1", .price = "5", .quantity = "1"},
                                                  {.category = "A", .name = "a2", .price = "0.5", .quantity = "4"}});
    // One row is fewer than the two that are kept, so the filter has to make room itself. The
    // count starts at a value no result can have.
    std::vector<WorkingRow> rows(1);
    int count = -1;
    const WorkingTotals totals = filterWorkingRows(
        base, 3, [](const WorkingRow& row) { return row[workingColumn::category] == "A"; }, rows, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(column(rows, count, workingColumn::productName), (std::vector<std::string>{"a1", "a2"}));
    // The amounts are 2 x 3 = 6, 5 x 1 = 5 and 0.5 x 4 = 2. The running amount is built over the
    // kept rows alone, 6 and then 8, without the 5 of b1.
    EXPECT_EQ(column(rows, count, workingColumn::runningAmount), (std::vector<std::string>{"6", "8"}));
    // The record index is carried over, not renumbered, so a filtered row still leads back to its
    // place in the base.
    EXPECT_EQ(column(rows, count, workingColumn::recordIndex), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(totals.quantity, "7");
    EXPECT_EQ(totals.amount, "8");
}

TEST(QueryFilter, NothingKeptGivesZeroTotals) {
    const std::vector<WorkingRow> base = workingRowsOf({{.category = "A", .price = "2", .quantity = "3"}});
    std::vector<WorkingRow> rows;
    // A stale count, to show that it is overwritten even when no row is kept.
    int count = 5;
    const WorkingTotals totals = filterWorkingRows(base, 1, [](const WorkingRow&) { return false; }, rows, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(totals.quantity, "0");
    EXPECT_EQ(totals.amount, "0");
}

TEST(PriceBoundsRule, ABoundOfZeroIsNone) {
    struct Case {
        const char *low, *high;
        double price;
        bool admitted;
    };
    // Both bounds are inclusive. Bounds the wrong way round, 60 and 50, are not swapped and admit
    // nothing between them. A text that is no number, like "abc", sets no bound, and without a low
    // bound even -1 is admitted.
    const Case cases[] = {
        {"10", "0", 10, true},   {"10", "0", 9.99, false}, {"10", "0", 0, false},
        {"0", "50", 50, true},   {"0", "50", 0, true},     {"0", "50", 50.01, false},
        {"10", "50", 10, true},  {"10", "50", 50, true},   {"10", "50", 51, false},
        {"60", "50", 55, false}, {"abc", "5x", 5, true},   {"", "5", -1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(priceBounds(c.low, c.high).admits(c.price), c.admitted) << c.low << " " << c.high << " " << c.price;
    EXPECT_FALSE(priceBounds("0", "0").given());
    EXPECT_FALSE(priceBounds("", "x").given());
    EXPECT_TRUE(priceBounds("0", "1").given());
}

TEST(PriceBoundsRule, TheBoxesTakeDigitsAndTheEditingKeysOnly) {
    for (int key : {13, 8, 9, 27, int{'0'}, int{'5'}, int{'9'}}) EXPECT_TRUE(boundKeyAccepted(key)) << key;
    // The decimal point and the signs are refused, so only whole numbers can be typed. 22 shows
    // that a code below the printable characters does not pass for that alone, and 0x4E00 that
    // codes beyond one byte are refused too.
    for (int key : {int{'.'}, int{'-'}, int{'+'}, int{'a'}, int{' '}, 22, 0x4E00}) EXPECT_FALSE(boundKeyAccepted(key)) << key;
}

TEST(DateSideRule, ASideIsSetOnlyWhenItsTextsFormADate) {
    // The result is an optional. Compared with a Date, an empty one is unequal, so this checks
    // both that the side is set and its value.
    EXPECT_EQ(sideDate({"2024年", "3月", "5日"}), (Date{2024, 3, 5}));
    // A text with only its unit has no number, and one such part leaves the whole side unset.
    EXPECT_FALSE(sideDate({"2024年", "3月", "日"}));
    EXPECT_FALSE(sideDate({"年", "3月", "5日"}));
    EXPECT_FALSE(sideDate({"2024年", "月", "5日"}));
    // The parts must form a real day: 30 February is refused, while the 29th below stands because
    // 2024 is a leap year.
    EXPECT_FALSE(sideDate({"2024年", "2月", "30日"}));
    EXPECT_EQ(sideDate({"2024年", "2月", "29日"}), (Date{2024, 2, 29}));
    EXPECT_FALSE(sideDate({"二〇二四", "3月", "5日"}));
    EXPECT_FALSE(sideDate({"", "", ""}));
}

TEST(DateRangeRule, BothEndsAreInclusiveAndAnUnreadableDateIsNeverAdmitted) {
    const DateRange both{Date{2024, 3, 5}, Date{2024, 3, 10}};
    EXPECT_TRUE(both.admits("2024年3月5日"));
    // Days compare as numbers. As text "10日" would come before "5日", and this date would fall
    // outside the range.
    EXPECT_TRUE(both.admits("2024年3月10日"));
    EXPECT_FALSE(both.admits("2024年3月4日"));
    EXPECT_FALSE(both.admits("2024年3月11日"));
    const DateRange fromOnly{Date{2024, 3, 5}, std::nullopt};
    EXPECT_TRUE(fromOnly.admits("2030年1月1日"));
    EXPECT_FALSE(fromOnly.admits("2024年3月4日"));
    const DateRange untilOnly{std::nullopt, Date{2024, 3, 5}};
    EXPECT_TRUE(untilOnly.admits("1999年1月1日"));
    EXPECT_FALSE(untilOnly.admits("2024年3月6日"));
    // With no lower end these could pass as early dates, but a text that gives no date is refused
    // before either end matters.
    for (const char* text : {"", "无", "2024年2月30日"}) EXPECT_FALSE(untilOnly.admits(text)) << text;
    const DateRange reversed{Date{2024, 3, 10}, Date{2024, 3, 5}};
    EXPECT_FALSE(reversed.admits("2024年3月7日"));
    EXPECT_FALSE((DateRange{}.given()));
}

TEST(QueryPanelTexts, YearsFrom2005ToThisYearMonthsAndDays) {
    const std::vector<std::string> years = queryYearItems(2026);
    // Both end years are included: 2026 - 2005 + 1 = 22.
    ASSERT_EQ(years.size(), 22u);
    EXPECT_EQ(years.front(), "2005年");
    EXPECT_EQ(years.back(), "2026年");
    EXPECT_EQ(queryYearItems(2005), (std::vector<std::string>{"2005年"}));
    EXPECT_EQ(queryMonthItems().size(), 12u);
    EXPECT_EQ(queryMonthItems().back(), "12月");
    // The days do not depend on the chosen month, so the panel can offer 30 February; sideDate is
    // what refuses it.
    EXPECT_EQ(queryDayItems().size(), 31u);
    EXPECT_EQ(queryDayItems().front(), "1日");
}

TEST(QueryPanelTexts, CategoriesOnceInFirstOrderAndNamesOncePerRecord) {
    const std::vector<ItemKey> keys = {{"B", "b1", ""}, {"A", "a1", ""}, {"B", "b1", ""},
                                       {"C", "c1", ""}, {"b", "b2", ""}, {"A", "a2", ""}};
    // Letter case counts: "b" is a category of its own beside "B", and its b2 is missing from the
    // names of "B" below.
    EXPECT_EQ(distinctCategories(keys, 6), (std::vector<std::string>{"B", "A", "C", "b"}));
    // Only the first 3 keys are read, though the vector holds six, so "C" and "b" do not appear.
    EXPECT_EQ(distinctCategories(keys, 3), (std::vector<std::string>{"B", "A"}));
    // Names are not made distinct: b1 stands on two records and is listed twice.
    EXPECT_EQ(namesOfCategory(keys, 6, "B"), (std::vector<std::string>{"b1", "b1"}));
    EXPECT_EQ(namesOfCategory(keys, 6, "A"), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_TRUE(namesOfCategory(keys, 6, "D").empty());
}

}  // namespace
}  // namespace tallyro
