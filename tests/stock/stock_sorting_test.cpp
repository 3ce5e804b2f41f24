// The sort orders of the stock list: largest first with the last-standing
// row first among equals, the stocktaking categories' order, and always a
// permutation of the rows.
#include "stock/stock_sorting.h"

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::Stock;
using test::workingRowsOf;

// The names of the rows after sorting by `key`.
std::vector<std::string> sortedNames(const std::vector<Stock>& records, StockSort key,
                                     const std::vector<std::string>& categories = {}) {
    std::vector<WorkingRow> rows = workingRowsOf(records);
    const int count = static_cast<int>(records.size());
    // The rows are reordered in place. The categories matter to StockSort::Category only, so the
    // tests of the other keys leave them empty.
    reorderWorkingRows(rows, count, key, categories);
    std::vector<std::string> names;
    for (int r = 0; r < count; ++r) names.push_back(rows[static_cast<std::size_t>(r)][workingColumn::productName]);
    return names;
}

using Names = std::vector<std::string>;

// Traced: among a5 b3 c5 d1 the last row with 5 is c, and d fills its gap, leaving a b d. Then a
// is picked and d fills that gap, leaving d b. Then b goes, and d is left. A stable sort would put
// a before c.
TEST(StockSortOrder, QuantitiesLargestFirstTheLastStandingEqualFirst) {
    EXPECT_EQ(sortedNames({{.name = "a", .quantity = "5"}, {.name = "b", .quantity = "3"},
                           {.name = "c", .quantity = "5"}, {.name = "d", .quantity = "1"}},
                          StockSort::Quantity),
              (Names{"c", "a", "b", "d"}));
}

TEST(StockSortOrder, PricesAsAmounts) {
    // Compared as text, "2.5" would come before "10".
    EXPECT_EQ(sortedNames({{.name = "2.5", .price = "2.5"}, {.name = "10", .price = "10"}, {.name = "0", .price = "0"}},
                          StockSort::PurchasePrice),
              (Names{"10", "2.5", "0"}));
    // Four decimals: 1.00001 and 1 are equal amounts, so the later one goes first.
    EXPECT_EQ(sortedNames({{.name = "x", .price = "1.00001"}, {.name = "y", .price = "1"}}, StockSort::PurchasePrice),
              (Names{"y", "x"}));
}

TEST(StockSortOrder, PurchaseDatesAsText) {
    // The texts are compared character by character, not as days. After "2024年1" the next
    // character is "月" in one text and "2" in the other, and "月" is the greater, so 5 January goes
    // ahead of 1 December. March leads because "3" is above "1".
    EXPECT_EQ(sortedNames({{.name = "2023年5月1日", .date = "2023年5月1日"},
                           {.name = "2024年1月5日", .date = "2024年1月5日"},
                           {.name = "2024年12月1日", .date = "2024年12月1日"},
                           {.name = "2024年3月2日", .date = "2024年3月2日"}},
                          StockSort::PurchaseDate),
              (Names{"2024年3月2日", "2024年1月5日", "2024年12月1日", "2023年5月1日"}));
}

TEST(StockSortOrder, BarcodesAsNumbers) {
    EXPECT_EQ(sortedNames({{.barcode = "12", .name = "12"}, {.barcode = "690123", .name = "690123"}}, StockSort::Barcode),
              (Names{"690123", "12"}));
    // As text "9" would stand above "10", and "x" above both. A barcode that is no number does not
    // stop the sort; it takes its place below 9.
    EXPECT_EQ(sortedNames({{.barcode = "9", .name = "9"}, {.barcode = "10", .name = "10"}, {.barcode = "x", .name = "x"}},
                          StockSort::Barcode),
              (Names{"10", "9", "x"}));
}

TEST(StockSortOrder, CategoriesInTheStocktakingOrderRowsKeepTheirOrder) {
    const std::vector<Stock> rows = {{.category = "A", .name = "A1"}, {.category = "B", .name = "B1"},
                                     {.category = "A", .name = "A2"}, {.category = "B", .name = "B2"}};
    // Within a category the rows keep their order, unlike the equal keys of the other sorts, where
    // a later row can go first. The last entry of the list matches no row here and changes
    // nothing.
    EXPECT_EQ(sortedNames(rows, StockSort::Category, {"B", "A", "全部种类"}), (Names{"B1", "B2", "A1", "A2"}));
}

// A category that came after the stocktaking list was filled, or differs
// from its item in letter case, follows the listed ones in its own order.
TEST(StockSortOrder, RowsOfUnlistedCategoriesFollowInTheirOrder) {
    const std::vector<Stock> rows = {{.category = "新", .name = "N1"}, {.category = "A", .name = "A1"},
                                     {.category = "snack", .name = "s1"}, {.category = "A", .name = "A2"},
                                     {.category = "新", .name = "N2"}};
    // The unlisted rows are not grouped among themselves: N1 and N2 share a category, yet s1 stays
    // between them as it stood. "snack" does not match the listed "Snack".
    EXPECT_EQ(sortedNames(rows, StockSort::Category, {"A", "Snack", "全部种类"}),
              (Names{"A1", "A2", "N1", "s1", "N2"}));
    // With an empty list every row is unlisted, so nothing moves.
    EXPECT_EQ(sortedNames(rows, StockSort::Category, {}), (Names{"N1", "A1", "s1", "A2", "N2"}));
}

// Keys below 0, "" or an early date text are picked like any other.
TEST(StockSortOrder, NegativeQuantitiesPricesAndEmptyDatesTakeTheirPlace) {
    EXPECT_EQ(sortedNames({{.name = "a", .quantity = "-2"}, {.name = "b", .quantity = "-5"}, {.name = "c", .quantity = "-1"}},
                          StockSort::Quantity),
              (Names{"c", "a", "b"}));
    EXPECT_EQ(sortedNames({{.name = "a", .price = "-1"}, {.name = "b", .price = "3"}, {.name = "c", .price = "-0.5"}},
                          StockSort::PurchasePrice),
              (Names{"b", "c", "a"}));
    // The empty text is below every other text, so a row without a date goes last, even behind
    // 1899.
    EXPECT_EQ(sortedNames({{.name = "a", .date = ""}, {.name = "b", .date = "2024年1月1日"}, {.name = "c", .date = "1899年1月1日"}},
                          StockSort::PurchaseDate),
              (Names{"b", "c", "a"}));
}

TEST(StockSortOrder, NoRowAndOneRowStayAsTheyAre) {
    // An empty list must pass through without an access to a first row.
    EXPECT_TRUE(sortedNames({}, StockSort::Quantity).empty());
    EXPECT_EQ(sortedNames({{.name = "a", .quantity = "-3"}}, StockSort::Quantity), (Names{"a"}));
}

// The order is the one the selection with the gap filled from the end
// gives, for every key, on many rows with many equal keys; and it is a
// permutation.
TEST(StockSortOrder, MatchesTheSelectionItStandsForOnManyRows) {
    std::vector<Stock> records;
    // The remainders give few distinct keys: 12 dates, 7 prices, 9 quantities and 11 barcodes over
    // 300 rows. Each key is therefore shared by many rows, and the rule for equal keys decides
    // most of the order. Prices and quantities run below 0 as well.
    for (int i = 0; i < 300; ++i) {
        const std::string n = std::to_string(i);
        records.push_back({.barcode = std::to_string((i * 37) % 11), .category = std::string(1, static_cast<char>('A' + i % 5)),
                           .name = n, .date = "2024年" + std::to_string(i % 12 + 1) + "月1日",
                           .price = std::to_string(i % 7 - 3) + ".5", .quantity = std::to_string((i * 13) % 9 - 4)});
    }
    const std::vector<WorkingRow> rows = workingRowsOf(records);
    const int n = static_cast<int>(records.size());
    for (StockSort key : {StockSort::PurchaseDate, StockSort::PurchasePrice, StockSort::Quantity, StockSort::Barcode}) {
        const std::vector<int> order = stockSortOrder(rows, n, key, {});
        // The selection itself, with each remaining row's key compared.
        const auto keyOf = [key](const WorkingRow& row) -> std::pair<double, std::string> {
            switch (key) {
                case StockSort::PurchaseDate: return {0, row[workingColumn::purchaseDate]};
                case StockSort::PurchasePrice: return {numberOf(row[workingColumn::purchasePrice]), ""};
                case StockSort::Quantity: return {numberOf(row[workingColumn::quantity]), ""};
                default: return {numberOf(row[workingColumn::barcode]), ""};
            }
        };
        // at[p] is the record now standing at place p; places 0 to last are those still to be
        // picked from.
        std::vector<int> at(static_cast<std::size_t>(n));
        std::iota(at.begin(), at.end(), 0);
        std::vector<int> expected;
        for (int last = n - 1; last > 0; --last) {
            int pick = 0;
            // With >= a later equal row replaces the earlier pick, so the last one standing wins.
            // A plain > would take the first.
            for (int r = 0; r <= last; ++r)
                if (keyOf(rows[static_cast<std::size_t>(at[static_cast<std::size_t>(r)])]) >=
                    keyOf(rows[static_cast<std::size_t>(at[static_cast<std::size_t>(pick)])]))
                    pick = r;
            expected.push_back(at[static_cast<std::size_t>(pick)]);
            // The last remaining row fills the gap, and the range then shrinks by one. This
            // changes which equal row stands last, so equal keys do not simply come out reversed.
            // With a5 b3 c3, a is picked and c moves to its place, leaving c b; then b goes before
            // c, although c came later in the list.
            at[static_cast<std::size_t>(pick)] = at[static_cast<std::size_t>(last)];
        }
        // The loop ends with one row left, which needs no comparison.
        expected.push_back(at[0]);
        EXPECT_EQ(order, expected) << static_cast<int>(key);
    }
    // The category order is no selection, so only completeness is checked. B, D and E are not
    // listed, which brings the unlisted rows in too. Once sorted, the order must be 0 to 299, so a
    // lost or doubled row shows up.
    std::vector<int> order = stockSortOrder(rows, n, StockSort::Category, {"C", "A"});
    std::sort(order.begin(), order.end());
    std::vector<int> all(static_cast<std::size_t>(n));
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all);
}

// Every row, all fifteen columns, goes whole to the place the order gives
// it, whatever cycles the order makes.
TEST(StockSortOrder, ReorderingPutsWholeRowsInTheOrder) {
    std::vector<Stock> records;
    // The name makes every row unlike the others, so a row put in the wrong place cannot pass for
    // the right one. 7919 and 301 share no factor, so all the barcodes differ as well, while the
    // other keys repeat. Remarks of 0 to 39 characters mix empty, short and long texts.
    for (int i = 0; i < 300; ++i)
        records.push_back({.barcode = std::to_string((i * 7919) % 301), .category = std::string(1, static_cast<char>('A' + i % 4)),
                           .name = "名" + std::to_string(i), .date = "2024年" + std::to_string(i % 12 + 1) + "月1日",
                           .price = std::to_string(i % 13), .quantity = std::to_string((i * 31) % 17),
                           .supplier = "供应商" + std::to_string(i % 5), .remark = std::string(static_cast<std::size_t>(i % 40), 'r')});
    const std::vector<WorkingRow> rows = workingRowsOf(records);
    const int n = static_cast<int>(records.size());
    for (StockSort key : {StockSort::Category, StockSort::PurchaseDate, StockSort::PurchasePrice, StockSort::Quantity,
                          StockSort::Barcode}) {
        const std::vector<std::string> categories = {"C", "A", "D", "B"};
        std::vector<WorkingRow> expected;
        // The order names, for each place from the top, the row that goes there. Copying by it
        // into a second vector needs no care about overwriting, and so gives a plain reference for
        // the reordering in place.
        for (int r : stockSortOrder(rows, n, key, categories)) expected.push_back(rows[static_cast<std::size_t>(r)]);
        // Each key starts from a fresh copy, because the order was computed for the rows as they
        // first stood.
        std::vector<WorkingRow> reordered = rows;
        reorderWorkingRows(reordered, n, key, categories);
        EXPECT_EQ(reordered, expected) << static_cast<int>(key);
    }
}

}  // namespace
}  // namespace tallyro
