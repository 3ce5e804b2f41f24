// The yearly stock analysis's sums: per purchase month of one year, the
// quantity in stock and its purchase value.
#include "stock/stock_analysis.h"

#include <gtest/gtest.h>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::stockRows;

TEST(StockYear, SumsByPurchaseMonthOfTheYearOnly) {
    // Rows four and five fall in December, the next three have no date that exists (empty, 30
    // February, a year in Chinese numerals), and the last two are June rows that add nothing.
    const std::vector<StockRow> stock = stockRows({
        {.date = "2026年3月5日", .price = "2", .quantity = "10"},
        {.date = "2026年3月20日", .price = "4", .quantity = "5"},
        {.date = "2025年3月20日", .price = "4", .quantity = "5"},
        {.date = "2026年12月31日", .price = "0.33333", .quantity = "3"},
        {.date = "2026年12月1日", .price = "0.12344", .quantity = "1"},
        {.date = "", .price = "9", .quantity = "9"},
        {.date = "2026年2月30日", .price = "9", .quantity = "9"},
        {.date = "二〇二六年", .price = "9", .quantity = "9"},
        {.date = "2026年6月1日", .price = "7", .quantity = "0"},
        {.date = "2026年6月2日", .price = "abc", .quantity = "x"},
    });
    const StockYear year = sumStockYear(stock, 10, 2026);
    // Months are counted from 0, so March is index 2: 10 + 5 pieces, and 2 × 10 + 4 × 5 = 40 in
    // value. The row of March 2025 has the wrong year and stays out.
    EXPECT_EQ(year.quantity[2].text(), "15");
    EXPECT_EQ(year.amount[2].text(), "40");
    EXPECT_EQ(year.quantity[11].text(), "4");
    // 0.33333 × 3 is 0.99999, which rounds to 1, and 0.12344 rounds to 0.1234. Rounding the price
    // before multiplying would give 0.9999 and a sum of 1.1233.
    EXPECT_EQ(year.amount[11].text(), "1.1234") << "each product to four places: 1 and 0.1234";
    // A quantity of 0 and texts that are not numbers both count as zero.
    EXPECT_EQ(year.quantity[5].text(), "0");
    EXPECT_EQ(year.amount[5].text(), "0");
    EXPECT_EQ(year.totalQuantity.text(), "19");
    EXPECT_EQ(year.totalAmount.text(), "41.1234");
    // These are the months without a counted row; February is among them, so the row dated the
    // 30th did not slip in there.
    for (std::size_t m : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u, 10u}) EXPECT_EQ(year.amount[m].units(), 0) << m;
}

TEST(StockYear, NoRowsAndNoDateGiveZeros) {
    const StockYear none = sumStockYear(stockRows({}), 0, 2026);
    EXPECT_EQ(none.totalQuantity.units(), 0);
    EXPECT_EQ(none.totalAmount.units(), 0);
    // A valid row of 2026 adds nothing when 2009 is asked for.
    const StockYear other = sumStockYear(stockRows({{.date = "2026年1月1日", .price = "1", .quantity = "1"}}), 1, 2009);
    EXPECT_EQ(other.totalQuantity.units(), 0);
}

TEST(StockYear, ARowBeyondTheCurrencyRangeIsLeftOut) {
    // Row 1 has a price too large to hold. Row 3 has a value of 0, but its quantity would bring
    // January to 1800000000000003, past the range. Row 2 still fits on top of row 0.
    const std::vector<StockRow> stock = stockRows({
        {.date = "2026年1月1日", .price = "2", .quantity = "3"},
        {.date = "2026年1月2日", .price = "1e30", .quantity = "1"},
        {.date = "2026年1月3日", .price = "1", .quantity = "900000000000000"},
        {.date = "2026年1月4日", .price = "0", .quantity = "900000000000000"},
    });
    const StockYear year = sumStockYear(stock, 4, 2026);
    // The value is 2 × 3 + 900000000000000. A row is left out whole: row 1's quantity of 1 is
    // missing from the sum below as well, though it would have fitted alone.
    EXPECT_EQ(year.amount[0].text(), "900000000000006");
    EXPECT_EQ(year.quantity[0].text(), "900000000000003");
    EXPECT_EQ(year.leftOut, (std::vector<int>{1, 3})) << "the rows it could not add";
}

// The message names each row left out by its barcode, category, name, spec
// and purchase date; a long list ends with how many more there are.
TEST(StockYear, TheRowsLeftOutAreNamed) {
    std::vector<test::Stock> records;
    // Thirteen rows are three more than the message names, and the number i at the end of each
    // name tells them apart.
    for (int i = 0; i < 13; ++i)
        records.push_back({.barcode = "69012345678" + std::to_string(10 + i), .category = "进口休闲零食",
                           .name = "特级原味综合坚果礼盒" + std::to_string(i), .spec = "500克",
                           .date = "2026年3月1日", .price = "9999999999", .quantity = "99999"});
    const std::vector<StockRow> stock = stockRows(records);
    // A single row gives the heading and its own line, with no count of further rows.
    EXPECT_EQ(leftOutRowsMessage(stock, {0}),
              "下列库存资料的 数量或金额 超出可计算的范围，未加入分析：\r\n"
              "6901234567810 进口休闲零食 特级原味综合坚果礼盒0 500克 2026年3月1日");
    std::vector<int> all;
    for (int i = 0; i < 13; ++i) all.push_back(i);
    const std::string many = leftOutRowsMessage(stock, all);
    // The space after the number ends the name, so a search for one number cannot match the start
    // of a longer one. Rows 0 to 9 are named, and 13 - 10 leaves the 3 of the last line.
    EXPECT_NE(many.find("特级原味综合坚果礼盒9 "), std::string::npos) << many;
    EXPECT_EQ(many.find("特级原味综合坚果礼盒10 "), std::string::npos) << "ten rows named";
    EXPECT_EQ(many.substr(many.size() - std::string("另有 3 项").size()), "另有 3 项") << many;
    EXPECT_EQ(leftOutRowsMessage(stock, {}), "");
}

}  // namespace
}  // namespace tallyro
