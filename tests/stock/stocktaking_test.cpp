// The stocktaking sheet's rules: which records it lists in which order, the
// drawn paper, the scroll range and the copies the printer gets.
#include "stock/stocktaking.h"

#include <gtest/gtest.h>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::stockRows;

// The categories Snack and snack differ only in case, as do the names and specs of those two rows,
// so a comparison that folds case would show up as an extra row. 雪碧 has no spec and no quantity,
// so its cells must come out empty.
const std::vector<StockRow> kStock = stockRows({
    {.category = "饮料", .name = "可乐", .spec = "330ml", .quantity = "12"},
    {.category = "零食", .name = "薯片", .spec = "大", .quantity = "3"},
    {.category = "饮料", .name = "雪碧", .spec = "", .quantity = ""},
    {.category = "Snack", .name = "Chips", .spec = "S", .quantity = "7"},
    {.category = "snack", .name = "chips", .spec = "s", .quantity = "1"},
});

// Each data row as "category name".
std::vector<std::string> names(const std::vector<SheetRow>& sheet) {
    std::vector<std::string> out;
    // Starts at 1 because row 0 holds the captions; a sheet of captions only gives an empty list.
    for (std::size_t r = 1; r < sheet.size(); ++r) out.push_back(sheet[r][0] + " " + sheet[r][1]);
    return out;
}

TEST(StocktakingSheet, EveryCategoryListsEveryRecordInTableOrderWithItsCells) {
    // The 5 is the number of table rows in use. With no print order and kEveryStockCategory, no
    // record is filtered out or moved.
    const std::vector<SheetRow> sheet = buildStocktakingSheet(kStock, 5, {}, kEveryStockCategory);
    // Five records and the caption row. ASSERT, because the lines below index into the sheet.
    ASSERT_EQ(sheet.size(), 6u);
    EXPECT_EQ(sheet[0], (SheetRow{"种类", "名称", "规格", "库存数量", "盘点数量", "不足数量"}));
    EXPECT_EQ(sheet[1], (SheetRow{"饮料", "可乐", "330ml", "12", "", ""}));
    EXPECT_EQ(sheet[3], (SheetRow{"饮料", "雪碧", "", "", "", ""}));
    EXPECT_EQ(names(sheet), (std::vector<std::string>{"饮料 可乐", "零食 薯片", "饮料 雪碧", "Snack Chips",
                                                      "snack chips"}));
}

TEST(StocktakingSheet, OneCategoryOrAPrintOrderComparesExactly) {
    struct Case {
        std::vector<std::string> order;
        std::string category;
        std::vector<std::string> rows;
    };
    // A print order both filters and groups: with {"Snack", "饮料"} the Snack row comes first though
    // it is fourth in the table, the two 饮料 rows follow in table order, and 零食 and snack, not in
    // the order, are left out. The trailing space in "饮料 " is enough to match nothing.
    const Case cases[] = {
        {{}, "饮料", {"饮料 可乐", "饮料 雪碧"}},
        {{}, "Snack", {"Snack Chips"}},
        {{}, "文具", {}},
        {{"Snack", "饮料"}, kEveryStockCategory, {"Snack Chips", "饮料 可乐", "饮料 雪碧"}},
        {{"零食"}, "饮料", {"零食 薯片"}},  // the order wins over the box
        {{"饮料 "}, kEveryStockCategory, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(buildStocktakingSheet(kStock, 5, c.order, c.category)), c.rows) << c.category;
}

TEST(StocktakingSheet, OnlyTheRowsInUseAndAnEmptyTableGivesTheCaptions) {
    // The table holds five records, but a count of 2 ends the sheet after 薯片; rows past the count
    // must not be listed.
    EXPECT_EQ(names(buildStocktakingSheet(kStock, 2, {}, kEveryStockCategory)),
              (std::vector<std::string>{"饮料 可乐", "零食 薯片"}));
    const std::vector<SheetRow> empty = buildStocktakingSheet(stockRows({}), 0, {}, kEveryStockCategory);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0], stocktakingCaptions());
}

TEST(StocktakingSheet, TheFooterLeavesRoomForTheDateAndTheName) {
    // The blanks are spelled as counts, so that a space lost from the footer fails here instead of
    // narrowing the room for handwriting unnoticed.
    EXPECT_EQ(std::string(kStocktakingFooter),
              "盘点日期：" + std::string(7, ' ') + "年" + std::string(4, ' ') + "月" + std::string(4, ' ') +
                  "日" + std::string(6, ' ') + "盘点人：" + std::string(16, '_'));
}

TEST(DrawnPaper, SizesUprightAndLying) {
    struct Case { int paper; bool landscape; double width, height; };
    const Case cases[] = {{0, false, 12000, 16700}, {1, false, 8350, 12000}, {2, false, 10300, 14650},
                          {0, true, 16700, 12000},  {1, true, 12000, 8350},  {2, true, 14650, 10300}};
    // Lying paper is the upright size with width and height exchanged: paper 1 is 8350 x 12000
    // upright and 12000 x 8350 lying.
    for (const Case& c : cases) {
        const PaperTwips paper = drawnPaper(c.paper, c.landscape);
        EXPECT_EQ(paper.width, c.width) << c.paper << c.landscape;
        EXPECT_EQ(paper.height, c.height) << c.paper << c.landscape;
    }
}

TEST(DrawnPaper, TheScrollRangeRoundsHalvesToEven) {
    EXPECT_EQ(paperScrollMaximum(0), 0);
    EXPECT_EQ(paperScrollMaximum(0.5), 0) << "half a twip rounds to 0";
    // A negative overhang gives no range: -480 / 360 would round to -1, but the maximum stays at
    // 0.
    EXPECT_EQ(paperScrollMaximum(-500), 0);
    EXPECT_EQ(paperScrollMaximum(1), 0) << "21 / 360";
    EXPECT_EQ(paperScrollMaximum(160), 0) << "180 / 360 is a half: to the even 0";
    EXPECT_EQ(paperScrollMaximum(161), 1);
    EXPECT_EQ(paperScrollMaximum(520), 2) << "540 / 360 is one and a half: to the even 2";
    // 10390 / 360 is about 28.9, so the range rounds up to 29.
    EXPECT_EQ(paperScrollMaximum(10370), 29);
    EXPECT_EQ(paperScrollMaximum(1080), 3);
}

TEST(StocktakingCopies, AWholeNumberThatFitsSixteenBits) {
    EXPECT_EQ(stocktakingCopies("3"), 3);
    // Halves go to the even neighbour here too: 2.5 down to 2, but 3.5 up to 4.
    EXPECT_EQ(stocktakingCopies("2.5"), 2);
    EXPECT_EQ(stocktakingCopies("3.5"), 4);
    EXPECT_EQ(stocktakingCopies(""), 0) << "the printer raises it to 1";
    EXPECT_EQ(stocktakingCopies("32767"), 32767);
    // The limit applies after rounding: 32767.5 becomes 32768, one more than sixteen signed bits
    // hold, so there is no value at all, unlike the empty text, which counts as 0.
    EXPECT_EQ(stocktakingCopies("32767.5"), std::nullopt);
    EXPECT_EQ(stocktakingCopies("40000"), std::nullopt);
    EXPECT_EQ(stocktakingCopies("99999999999999999999"), std::nullopt);
}

}  // namespace
}  // namespace tallyro
