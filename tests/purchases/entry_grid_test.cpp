// The entry grid's rules without a window: row heights, bands, scroll
// steps, fitted columns, the cell under the pointer, deleting a row, the
// supply list of a supplier and the rows it adds, the year lists.
#include "purchases/entry_grid.h"

#include <gtest/gtest.h>

#include "../stock/stock_fixtures.h"

namespace tallyro {
namespace {

using test::Stock;

TEST(EntryGridRules, RowHeightsOfTheFourSizesAndTheNearestForOthers) {
    const std::pair<double, int> cases[] = {{9, 225}, {10, 255}, {11, 285}, {12, 325},
                                            {8, 225}, {10.4, 255}, {11.6, 325}, {14, 325}, {0, 225}};
    for (const auto& [size, height] : cases) EXPECT_EQ(entryRowHeight(size), height) << size;
}

// The scheme arrives as text. An empty one counts as "0", while a number outside the schemes or a
// fraction yields an empty result instead of a default colour.
TEST(EntryGridRules, BandColoursFollowTheSchemeAndOtherValuesDrawNone) {
    using forms::rgb;
    EXPECT_EQ(entryBandColour(""), rgb(218, 218, 218));
    EXPECT_EQ(entryBandColour("0"), rgb(218, 218, 218));
    EXPECT_EQ(entryBandColour("1"), rgb(255, 177, 177));
    EXPECT_EQ(entryBandColour("2"), rgb(255, 255, 142));
    EXPECT_EQ(entryBandColour("3"), rgb(226, 177, 255));
    EXPECT_EQ(entryBandColour("4"), rgb(177, 255, 177));
    EXPECT_FALSE(entryBandColour("7"));
    EXPECT_FALSE(entryBandColour("2.5"));
}

// (overflow + 20) / step rounded, halves to the even number, unless that
// leaves the far edge out of view: at the last step the canvas, lying
// `lead` twips before the viewport's edge at step 0, ends inside it.
TEST(EntryGridRules, ScrollStepsRoundHalvesToEvenYetReachTheFarEdge) {
    struct Case {
        double overflow, step, lead;
        int steps;
    };
    // For 1240 the sum is 1260 / 360 = 3.5, which goes to 4. For 880 it is 2.5, which goes to 2,
    // but 2 * 360 + 15 = 735 falls short of 880, so a third step is added. The pairs 735 and 736,
    // and 750 and 751 with a lead of 30, sit on either side of that limit: two steps reach exactly
    // 735 or 750.
    const Case cases[] = {{0, 360, 15, 0},    {0.5, 360, 15, 0},  {1, 360, 15, 0},     {520, 360, 15, 2},
                          {700, 360, 15, 2},  {1060, 360, 15, 3}, {1240, 360, 30, 4},  // 3.5 -> 4
                          {160, 360, 15, 1},  {880, 360, 15, 3},  {880, 360, 30, 3},   // rounded down short
                          {735, 360, 15, 2},  {736, 360, 15, 3},  {750, 360, 30, 2},   {751, 360, 30, 3},
                          {430, 210, 15, 2},  {440, 120, 15, 4}};
    for (const Case& c : cases) {
        const int steps = scrollSteps(c.overflow, c.step, c.lead);
        EXPECT_EQ(steps, c.steps) << c.overflow << " in steps of " << c.step << " after " << c.lead;
        if (c.overflow >= 1) {
            EXPECT_GE(steps * c.step + c.lead, c.overflow) << c.overflow;
        }
    }
}

// The scroll step that brings a cell whole into view moves as little as
// it can from where the grid stands, within the bar's range.
TEST(EntryGridRules, TheStepShowingACellMovesTheLeastItCan) {
    // At step s the view starts at s * 360 + 15. The cell ending at 2255 needs a start of at least
    // 1255: step 3 gives 1095, step 4 gives 1455. Going back to the cell at 400, step 2 starts at
    // 735 and hides its top, while step 1 starts at 375 and shows it. The cell ending at 4255
    // would need step 9 and is held at max, 5.
    struct Case {
        double start, end;
        int current, max, step;
    };
    // A viewport of 1000 twips, steps of 360 after a lead of 15.
    const Case cases[] = {
        {100, 355, 0, 5, 0},     // in view already
        {900, 1155, 0, 5, 1},    // below: one step brings its bottom in
        {2000, 2255, 0, 5, 4},   // far below
        {400, 655, 3, 5, 1},     // above: back to where its top shows
        {4000, 4255, 0, 5, 5},   // past the range: as far as the bar goes
        {0, 255, 2, 5, 0},       // the first row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stepShowing(c.start, c.end, 1000, 360, 15, c.current, c.max), c.step)
            << c.start << " to " << c.end << " from step " << c.current;
    }
}

// For column 3 the text starts 120 after the edge, at 2120, and the column closes 120 after the
// text: 2120 + 600 + 120 = 2840.
TEST(EntryGridRules, AColumnPrintsAfterTheEdgeBeforeItAndEndsAfterItsWidestText) {
    EXPECT_EQ(entryColumnPlace(3, 2000, 600).textLeft, 2120);
    EXPECT_EQ(entryColumnPlace(3, 2000, 600).right, 2840);
    // The first column prints at 60 and ends 120 after its widest text.
    EXPECT_EQ(entryColumnPlace(0, 0, 400).textLeft, 60);
    EXPECT_EQ(entryColumnPlace(0, 0, 400).right, 520);
}

// With edges at 500, 1000 and so on, an x exactly on an edge belongs to neither neighbour, so 500
// returns the tracked column 7, while 499 and 501 give 0 and 1. An x beyond the last edge, such as
// 9000, keeps the tracked column too.
TEST(EntryGridRules, TheColumnUnderThePointerKeepsTheTrackedOneOnAnEdge) {
    std::array<int, kEntryDrawnColumns> rights{};
    for (int c = 0; c < kEntryDrawnColumns; ++c) rights[static_cast<std::size_t>(c)] = 500 * (c + 1);
    const struct { double x; int tracked, column; } cases[] = {
        {10, 7, 0},      {499, 7, 0},   {500, 7, 7},    {501, 7, 1},   {999, 3, 1},
        {1000, 3, 3},    {7499, 0, 14}, {7500, 4, 4},   {9000, 4, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(columnUnder(c.x, rights, c.tracked), c.column) << c.x;
}

// rowCount includes the caption, so 4 means rows 0 to 3. A y on a border or below the last counted
// row gives -1; with a count of 1, y 400 gives -1 although row 1 has a bottom at 555.
TEST(EntryGridRules, TheRowUnderThePointerIsTheCaptionADataRowOrNothing) {
    const std::vector<int> bottoms = {300, 555, 810, 1065, 0, 0};
    const struct { double y; int rowCount, row; } cases[] = {
        {100, 4, 0},  {299, 4, 0},   {300, 4, -1}, {301, 4, 1},  {554, 4, 1},
        {555, 4, -1}, {900, 4, 3},   {1100, 4, -1},
        // No data row yet: only the caption row answers.
        {400, 1, -1}, {200, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(rowUnder(c.y, bottoms, c.rowCount), c.row) << c.y;
}

TEST(EntryGridRules, RowsPast255AndAtFont12FarDownAreFound) {
    std::vector<int> bottoms(kEntryGridRows, 0);
    for (int r = 0; r < 999; ++r) bottoms[static_cast<std::size_t>(r)] = 45 + (r + 1) * 325;
    // Row 300 starts at 45 + 300 * 325 = 97545, so the pointer is 100 twips inside it. Both the
    // row number and the distance outgrow small integer types: 300 does not fit a byte, nor 97545
    // sixteen bits.
    EXPECT_EQ(rowUnder(45 + 300 * 325 + 100, bottoms, 999), 300);
    EXPECT_EQ(rowUnder(45 + 998 * 325 + 100, bottoms, 999), 998);
}

TEST(EntryGridRules, DeletingARowMovesTheRowsBelowUpColumnFifteenIncluded) {
    EntryGrid grid = emptyEntryGrid();
    writeEntryCaptions(grid[0]);
    for (int r = 1; r <= 4; ++r) {
        grid[static_cast<std::size_t>(r)][entryColumn::productName] = "名" + std::to_string(r);
        grid[static_cast<std::size_t>(r)][entryColumn::lowStockLevel] = std::to_string(r * 10);
    }
    // The count includes the caption row, so 5 stands for the caption and four data rows. Deleting
    // row 2 copies 3 to 2 and 4 to 3, then blanks row 4, which would otherwise show 名4 twice.
    int rows = 5;
    deleteEntryRow(grid, rows, 2);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(grid[2][entryColumn::productName], "名3");
    EXPECT_EQ(grid[2][entryColumn::lowStockLevel], "30");
    EXPECT_EQ(grid[3][entryColumn::productName], "名4");
    EXPECT_EQ(grid[3][entryColumn::lowStockLevel], "40");
    EXPECT_EQ(grid[4][entryColumn::productName], "");
    EXPECT_EQ(grid[1][entryColumn::productName], "名1");
    EXPECT_EQ(grid[0][entryColumn::remove], "删除");
}

TEST(EntryGridRules, DeletingTheLastRowOfAFullGridStaysInsideTheTable) {
    EntryGrid grid = emptyEntryGrid();
    grid[998][entryColumn::remark] = "最后";
    int rows = kEntryRowLimit;
    // Row 998 is the last one a full grid counts, so there is no counted row below to move up; it
    // is just blanked and the count drops from 999 to 998.
    deleteEntryRow(grid, rows, 998);
    EXPECT_EQ(rows, 998);
    EXPECT_EQ(grid[998][entryColumn::remark], "");
}

// ---- Supply lists ----

std::vector<StockRow> table(const std::vector<Stock>& records) {
    std::vector<StockRow> rows = test::stockRows(records);
    // Blank rows pad the table past its records, which is why supplyLines is also given the number
    // of rows in use. More than ten records would be cut off here.
    rows.resize(10);
    return rows;
}

TEST(SupplyLines, EachItemOnceInOrderOfItsFirstRowAndTheNewItemFirst) {
    const std::vector<Stock> stock = {
        {.category = "饮料", .name = "绿茶", .spec = "大", .supplier = "乙"},
        {.category = "饼干", .name = "苏打", .spec = "", .supplier = "甲"},
        {.category = "饮料", .name = "绿茶", .spec = "大", .supplier = "甲"},
        {.category = "饼干", .name = "苏打", .spec = "", .supplier = "甲"},  // a second batch
        {.category = "饼干", .name = "苏", .spec = "打", .supplier = "甲"},  // the same joined text
        {.category = "糖", .name = "棒", .spec = "", .supplier = "甲 "},
    };
    // Row 0 belongs to 乙 and row 5 to a supplier with a trailing space, so neither matches 甲. Row
    // 3 repeats row 1 and is dropped. Row 4 joins to the same text as row 1 but splits it
    // differently between name and spec, so it stays a line of its own, told apart by its
    // stockRow.
    const std::vector<SupplyLine> lines = supplyLines("甲", table(stock), 6);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, kNewItemLine);
    EXPECT_EQ(lines[0].stockRow, 0);
    EXPECT_EQ(lines[1].text, "饼干苏打");
    EXPECT_EQ(lines[1].stockRow, 1);
    EXPECT_EQ(lines[2].text, "饮料绿茶大");
    EXPECT_EQ(lines[2].stockRow, 2);
    EXPECT_EQ(lines[3].text, "饼干苏打");
    EXPECT_EQ(lines[3].stockRow, 4);
}

// The new item carries stock row 0, and a real item standing at row 0 goes before it. Code that
// takes the first line for the new item would be wrong in this case.
TEST(SupplyLines, TheNewItemComesSecondWhenStockRowZeroIsTheSuppliers) {
    const std::vector<Stock> stock = {{.category = "饮料", .name = "绿茶", .supplier = "甲"},
                                      {.category = "饼干", .name = "苏打", .supplier = "甲"}};
    const std::vector<SupplyLine> lines = supplyLines("甲", table(stock), 2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "饮料绿茶");
    EXPECT_EQ(lines[1].text, kNewItemLine);
    EXPECT_EQ(lines[1].stockRow, 0);
    EXPECT_EQ(lines[2].text, "饼干苏打");
}

TEST(SupplyLines, ASupplierWithoutStockHasOnlyTheNewItem) {
    const std::vector<SupplyLine> lines = supplyLines("丙", table({{.supplier = "甲"}}), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, kNewItemLine);
}

TEST(SuppliedRows, AStockItemGivesItsFieldsAndANewItemAnEmptyRow) {
    const Date day{2026, 3, 5};
    const StockRow item = test::stockRow({.barcode = "471", .category = "饮料", .name = "绿茶",
                                          .spec = "大", .price = "12.5", .quantity = "30", .low = "5",
                                          .produced = "2026年1月1日", .shelfLife = "6个月", .reminder = "1",
                                          .supplier = "甲", .remark = "备"});
    // The item's own supplier 甲 wins over the one passed in. The stock quantity 30, the production
    // date and the remark appear nowhere in the new row, while the price, shelf life and low level
    // are carried over.
    const EntryGridRow fromStock = suppliedRow(&item, "别的", day);
    const EntryGridRow expected = {" ╳", "甲",     "471", "饮料",      "绿茶", "大",  "12.5", "0",
                                   "0",  "月结",   "2026年3月5日", "", "6个月", "提醒", "",     "5"};
    EXPECT_EQ(fromStock, expected);
    // A null item means a new product: the supplier passed in is used and the price starts at 0.
    const EntryGridRow newItem = suppliedRow(nullptr, "乙厂", day);
    const EntryGridRow empty = {" ╳", "乙厂", "", "", "", "", "0", "0",
                                "0",  "月结", "2026年3月5日", "", "", "不提醒", "", ""};
    EXPECT_EQ(newItem, empty);
}

TEST(SuppliedRows, OnlyAReminderFlagOfOneReminds) {
    // The flag is compared as a number and the whole text must parse: " 1 " and "1.0" remind, "1x"
    // does not. The displayed word 提醒 is not accepted as a flag either.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "提醒"}, {" 1 ", "提醒"}, {"1.0", "提醒"}, {"0", "不提醒"}, {"", "不提醒"},
        {"2", "不提醒"}, {"1x", "不提醒"}, {"提醒", "不提醒"}};
    for (const auto& [flag, shown] : cases) {
        const StockRow item = test::stockRow({.reminder = flag});
        EXPECT_EQ(suppliedRow(&item, "", {2026, 1, 1})[entryColumn::expiryReminder], shown) << flag;
    }
}

TEST(YearTexts, FromTheFirstYearToTheLastIncluded) {
    EXPECT_EQ(yearTexts(2007, 2009), (std::vector<std::string>{"2007年", "2008年", "2009年"}));
    // A first year after the last gives an empty list.
    EXPECT_TRUE(yearTexts(2010, 2009).empty());
}

}  // namespace
}  // namespace tallyro
