// The quick lists' rules: the distinct barcodes and categories, and the
// quick name list's lines in each sort order.
#include "stock/quick_lists.h"

#include <gtest/gtest.h>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::stockRows;

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// A key is kept at its first appearance and in its first spelling, so the result runs in file
// order, not sorted. SNACK differs from Snack only in case and is dropped, while snacks is another
// word and stays.
TEST(QuickKeys, CategoriesOnceWithoutTheEmptyOneAndCaseTwinsOnce) {
    const auto stock = stockRows({{.category = "饮料"},
                                  {.category = ""},
                                  {.category = "Snack"},
                                  {.category = "饮料"},
                                  {.category = "SNACK"},
                                  {.category = "snacks"}});
    EXPECT_EQ(quickKeys(stock, 6, QuickKey::Category),
              (std::vector<std::string>{"饮料", "Snack", "snacks"}));
}

// 6902 stands before 6901 because it comes first in the rows, and its second appearance adds
// nothing.
TEST(QuickKeys, BarcodesOnceWithoutTheEmptyOne) {
    const auto stock = stockRows({{.barcode = "6902"}, {.barcode = "6901"}, {.barcode = ""},
                                  {.barcode = "6902"}});
    EXPECT_EQ(quickKeys(stock, 4, QuickKey::Barcode), (std::vector<std::string>{"6902", "6901"}));
    // The second argument limits how many rows are read: with 1 only the first row counts,
    // although the vector holds four.
    EXPECT_EQ(quickKeys(stock, 1, QuickKey::Barcode), (std::vector<std::string>{"6902"}));
}

// Three records of one category with prices 5, 3, 5 and one of another.
const std::vector<test::Stock> kDrinks = {
    {.category = "饮料", .name = "可乐", .spec = "1L", .price = "5", .quantity = "20",
     .produced = "2008年9月1日"},
    {.category = "饮料", .name = "雪碧", .spec = "2L", .price = "3", .quantity = "7",
     .produced = "2008年10月1日"},
    {.category = "零食", .name = "薯片", .price = "1", .quantity = "1"},
    {.category = "饮料", .name = "芬达", .spec = "1L", .price = "5", .quantity = "9",
     .produced = "2008年9月1日"},
};

TEST(QuickNameList, ByNameTheRecordsStayInFileOrder) {
    // The heading is lines[0], and records[i] is the stock row behind lines[i + 1], so a line
    // picked from the list needs the shift by one to find its record.
    const QuickNameList list = buildQuickNameList(stockRows(kDrinks), 4, QuickKey::Category, "饮料",
                                                  QuickSort::Name);
    // Each column is as wide as its widest cell or heading plus two spaces, a Chinese character
    // counting as two places. The longest date, 2008年10月1日, takes 13 places, so the date column is
    // 15 wide and 日期 is followed by 11 spaces. The last column is padded too.
    const std::vector<std::string> expected = {
        "名称  规格  日期           进价额  数量  ",
        "可乐  1L    2008年9月1日   5       20    ",
        "雪碧  2L    2008年10月1日  3       7     ",
        "芬达  1L    2008年9月1日   5       9     ",
    };
    EXPECT_EQ(list.lines, expected);
    EXPECT_EQ(list.records, (std::vector<int>{0, 1, 3}));
}

// The sorted column moves to the front and the others keep their order. Rows 0 and 3 both cost 5
// and stay in that order behind row 1 at 3, so the sort must be stable.
TEST(QuickNameList, ByPriceTheCheapestFirstAndEqualPricesInFileOrder) {
    const QuickNameList list = buildQuickNameList(stockRows(kDrinks), 4, QuickKey::Category, "饮料",
                                                  QuickSort::Price);
    ASSERT_EQ(list.lines.size(), 4u);
    EXPECT_EQ(list.lines[0], "进价额  名称  规格  日期           数量  ");
    EXPECT_EQ(list.lines[1], "3       雪碧  2L    2008年10月1日  7     ");
    EXPECT_EQ(list.records, (std::vector<int>{1, 0, 3}));
}

// The texts first differ at the month's first digit, where the 1 of 10月 is less than the 9 of 9月;
// row 1 therefore leads although it is the later date.
TEST(QuickNameList, ByDateTheTextDecidesSoOctoberComesBeforeSeptember) {
    const QuickNameList list = buildQuickNameList(stockRows(kDrinks), 4, QuickKey::Category, "饮料",
                                                  QuickSort::Date);
    // The length is in bytes: each of the two characters takes three in UTF-8, so six bytes hold
    // the whole word.
    EXPECT_EQ(list.lines[0].substr(0, 6), "日期");
    EXPECT_EQ(list.records, (std::vector<int>{1, 0, 3}));
}

TEST(QuickNameList, ByQuantityTheSmallestFirstAndItsColumnFirst) {
    const QuickNameList list = buildQuickNameList(stockRows(kDrinks), 4, QuickKey::Category, "饮料",
                                                  QuickSort::Quantity);
    EXPECT_EQ(list.lines[0], "数量  名称  规格  日期           进价额  ");
    // Here the six bytes are six places: the digit and five spaces fill the width of 数量, four
    // places plus two.
    EXPECT_EQ(list.lines[1].substr(0, 6), "7" + spaces(5));
    // Quantities compare as numbers, 7, 9, 20; as text, 20 would come first.
    EXPECT_EQ(list.records, (std::vector<int>{1, 3, 0}));
}

TEST(QuickNameList, ByBarcodeAndWithoutMatchesOnlyTheHeading) {
    const auto stock = stockRows({{.barcode = "69", .name = "甲"}, {.barcode = "690", .name = "乙"}});
    // The key must match whole: 69 does not take in 690.
    EXPECT_EQ(buildQuickNameList(stock, 2, QuickKey::Barcode, "69", QuickSort::Name).records,
              std::vector<int>{0});
    const QuickNameList none = buildQuickNameList(stock, 2, QuickKey::Category, "饮料", QuickSort::Name);
    // With no rows to measure, the headings alone set the widths, so 日期 has just its two spaces.
    EXPECT_EQ(none.lines, std::vector<std::string>{"名称  规格  日期  进价额  数量  "});
    EXPECT_TRUE(none.records.empty());
}

// Every record of the chosen category is listed, past 1500.
TEST(QuickNameList, ListsEveryRecordOfTheKey) {
    std::vector<test::Stock> many(1600, test::Stock{.category = "饮料", .name = "水"});
    const QuickNameList list =
        buildQuickNameList(stockRows(many), 1600, QuickKey::Category, "饮料", QuickSort::Quantity);
    EXPECT_EQ(list.records.size(), 1600u);
    // One line more than the records, for the heading.
    EXPECT_EQ(list.lines.size(), 1601u);
}

}  // namespace
}  // namespace tallyro
