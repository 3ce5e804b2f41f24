// The board's texts and pages and the picker's lists, without a window.
#include "repair_fixtures.h"
#include "repairs/goods_picker.h"
#include "repairs/repair_board.h"

namespace tallyro {
namespace {

using Entries = std::vector<std::string>;

TEST(RepairBoardTexts, DatesDaysAndFees) {
    EXPECT_EQ(monthDayText("2026年11月5日"), "11月5日");
    EXPECT_EQ(monthDayText("2026年1月15日"), "1月15日");
    EXPECT_EQ(monthDayText(""), "");
    EXPECT_EQ(monthDayText("下周"), "");
    EXPECT_EQ(monthDayText("2026年2月30日"), "");
    EXPECT_EQ(daysInRepairText("2026年12月12日", {2026, 12, 12}), "0 天");
    EXPECT_EQ(daysInRepairText("2025年12月12日", {2026, 12, 12}), "365 天");
    EXPECT_EQ(daysInRepairText("?", {2026, 12, 12}), "");
    EXPECT_EQ(feeSumText("30", "5"), "35");
    EXPECT_EQ(feeSumText("", ""), "0");
    EXPECT_EQ(feeSumText("12.5", "0.25"), "12.75");
}

TEST(RepairBoardPages, PagesOverlapByOneRowAndSkipOtherStates) {
    RepairTable table;
    const char* states[] = {"0", "1", "5", "", "2", "0.5"};
    for (int i = 0; i < 60; ++i) table.repairRecords[static_cast<std::size_t>(i)].repairStatus = states[i % 6];
    table.repairCount = 60;
    // "" counts as 0: slots 0, 3, 6, 9, ... are in repair (20 of them).
    BoardPage first = boardPage(table, 0, 0);
    EXPECT_EQ(first.slots.size(), 20u);
    EXPECT_FALSE(first.full);
    EXPECT_EQ(first.slots[1], 3);
    BoardPage repaired = boardPage(table, 1, 0);
    EXPECT_EQ(repaired.slots.size(), 10u);
    EXPECT_TRUE(boardPage(table, 1, 20).slots.empty());

    for (int i = 0; i < 45; ++i) table.repairRecords[static_cast<std::size_t>(i)].repairStatus = "0";
    table.repairCount = 45;
    const std::pair<int, std::pair<int, int>> pages[] = {{0, {0, 20}}, {20, {20, 40}}, {40, {40, 44}}};
    for (const auto& [offset, range] : pages) {
        BoardPage page = boardPage(table, 0, offset);
        ASSERT_FALSE(page.slots.empty());
        EXPECT_EQ(page.slots.front(), range.first) << offset;
        EXPECT_EQ(page.slots.back(), range.second) << offset;
        EXPECT_EQ(page.full, offset < 40) << offset;
    }
    EXPECT_EQ(recordIndexOf(""), -1);
    EXPECT_EQ(recordIndexOf("256"), 256);
}

TEST(GoodsPicker, LevelsKeepFirstOccurrencesAndLevelThreeFiltersByNameAlone) {
    const std::vector<ItemKey> keys = {{"A", "X", "s1"}, {"B", "X", "s2"}, {"A", "X", "s3"}, {"A", "Y", ""}};
    EXPECT_EQ(pickerEntries(1, "", keys, 4), (Entries{"A", "B"}));
    EXPECT_EQ(pickerEntries(2, "A", keys, 4), (Entries{"X", "Y"}));
    EXPECT_EQ(pickerEntries(2, "a", keys, 4), Entries{});
    EXPECT_EQ(pickerEntries(3, "X", keys, 4), (Entries{"s1", "s2", "s3"}));
    EXPECT_EQ(pickerEntries(3, "Y", keys, 4), Entries{});
    EXPECT_EQ(pickerEntries(4, "s1", keys, 4), Entries{});
    EXPECT_EQ(pickerEntries(1, "", keys, 1), (Entries{"A"}));
    EXPECT_EQ(pickerEntries(1, "", keys, 0), Entries{});
}

TEST(GoodsPicker, DuplicatesAnywhereGoWhateverTheirOrder) {
    std::vector<ItemKey> keys;
    for (const char* c : {"c", "a", "", "c", "b", "a", "a", "d", "b"}) keys.push_back({c, "", ""});
    EXPECT_EQ(pickerEntries(1, "", keys, 9), (Entries{"c", "a", "b", "d"}));
}

}  // namespace
}  // namespace tallyro
