// The board's texts and pages, the fee total, the collected list and its
// export, the ticket's order lines and the picker's lists, without a window.
#include "repair_fixtures.h"
#include "repairs/collected_list.h"
#include "repairs/goods_picker.h"
#include "repairs/repair_board.h"
#include "repairs/repair_ticket.h"

namespace tallyro {
namespace {

using Entries = std::vector<std::string>;

// Text that is no date, or a day the calendar lacks such as 30 February, gives an empty text. The
// days run up to the date passed in, so the same day reads 0.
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

TEST(RepairFeeTotal, SumsTheLeadingNumbersAndTurnsToExponentFormFromTenToTheFifteen) {
    struct Case { const char* repairFee; const char* handlingFee; const char* total; };
    // Blanks before a number are skipped and what follows it is dropped, so 3abc counts 3 and abc
    // counts 0. The form depends on the sum, not the parts: 999999999999999 + 1 already reads
    // 1E+15. Fifteen significant digits remain, and a negative total switches by its size.
    const Case cases[] = {
        {"100", "0.5", "100.5"},
        {"", "", "0"},
        {"", "3abc", "3"},
        {"abc", "", "0"},
        {" 12", "0.25", "12.25"},
        {"999999999999999", "", "999999999999999"},
        {"1000000000000000", "", "1E+15"},
        {"999999999999999", "1", "1E+15"},
        {"15000000000000000", "", "1.5E+16"},
        {"123456789012345678901", "", "1.23456789012346E+20"},
        {"", "-2000000000000000", "-2E+15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(feeTotalText(c.repairFee, c.handlingFee), c.total) << c.repairFee << " + " << c.handlingFee;
}

// A page holds 21 orders while offsets move by 20, so slot 20 ends the first page and opens the
// second. `full` needs all 21 places taken, which is why 20 orders leave it false. The offset
// counts orders of the wanted state, not slots: with ten repaired orders, offset 20 gives an empty
// page although some of them stand in slots beyond 20.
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
    // Slots 45 to 59 keep their old states, a 0 in slot 48 among them, but the count shuts them
    // out and the last page ends at 44.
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

// Level 2 needs an exact match, so "a" finds nothing under "A". Level 3 compares the second part
// alone, so X also brings s2, whose first part is B. Empty parts are left out, as for Y, and the
// last argument limits how many keys are read.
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

// Equal names need not be neighbours: c returns in fourth place and b in ninth, yet each is listed
// once, where it first stood. The result is not sorted, and the empty name drops out.
TEST(GoodsPicker, DuplicatesAnywhereGoWhateverTheirOrder) {
    std::vector<ItemKey> keys;
    for (const char* c : {"c", "a", "", "c", "b", "a", "a", "d", "b"}) keys.push_back({c, "", ""});
    EXPECT_EQ(pickerEntries(1, "", keys, 9), (Entries{"c", "a", "b", "d"}));
}

// ---- The collected list ----

RepairRecord collected(std::string name, std::string goods) {
    RepairRecord order;
    // State 2 puts an order on the collected list; tests that need one left out overwrite it with
    // 0 or 1.
    order.repairStatus = "2";
    order.customerName = std::move(name);
    order.goods = std::move(goods);
    return order;
}

RepairTable tableOf(const std::vector<RepairRecord>& orders) {
    RepairTable table;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        table.repairRecords[i] = orders[i];
        table.repairIndex[i] = static_cast<int>(i);
    }
    table.repairCount = static_cast<int>(orders.size());
    return table;
}

// Lines run from the newest order down, record indexes from the oldest up. The caption line has no
// index: with four lines, position 0 would lead to entry 3, one past the end.
TEST(CollectedList, NewestFirstUnderTheCaptionsWithTheRecordIndexesInFileOrder) {
    RepairRecord inRepair = collected("B", "b");
    inRepair.repairStatus = "0";
    const RepairTable table = tableOf({collected("A", "a"), inRepair, collected("C", "c"), collected("D", "d")});
    const CollectedList list = collectedList(table);
    ASSERT_EQ(list.lines.size(), 4u);
    EXPECT_EQ(list.lines[0].substr(0, 11), "送修人  ");
    EXPECT_EQ(list.lines[1].substr(0, 3), "D  ");
    EXPECT_EQ(list.lines[2].substr(0, 3), "C  ");
    EXPECT_EQ(list.lines[3].substr(0, 3), "A  ");
    EXPECT_EQ(list.recordIndexes, (std::vector<int>{0, 2, 3}));
    // List position 2 belongs to slot 4 - 1 - 2 = 1: order C.
    EXPECT_EQ(list.recordIndexes[list.lines.size() - 1 - 2], 2);

    const CollectedList none = collectedList(tableOf({inRepair}));
    EXPECT_EQ(none.lines.size(), 1u);
    EXPECT_TRUE(none.recordIndexes.empty());
}

TEST(CollectedList, ColumnsPadToTheWidestCellInCodePageBytesPlusTwo) {
    struct Case { const char* name; std::string firstCell; };
    const Case cases[] = {
        {"ab", "ab      "},          // "送修人" is the widest: 6 bytes + 2
        {"王", "王      "},          // one Chinese character counts 2 bytes
        {"王a", "王a     "},         // 3 bytes
        {"欧阳小明明", "欧阳小明明  "},  // 10 bytes widen the column to 12
    };
    for (const auto& c : cases) {
        const CollectedList list = collectedList(tableOf({collected(c.name, "x")}));
        ASSERT_EQ(list.lines.size(), 2u);
        // Widths count code-page bytes, so the lines are converted before an offset is taken. In
        // UTF-8 a Chinese character has 3 bytes, and the second column would seem to shift.
        const std::string line = test::gbk(list.lines[1]);
        const std::string cell = test::gbk(c.firstCell);
        EXPECT_EQ(line.substr(0, cell.size()), cell) << c.name;
        // The second column starts there on every line.
        EXPECT_EQ(test::gbk(list.lines[0]).substr(cell.size(), 8), test::gbk("联络电话")) << c.name;
    }
    // A whole line: every column its widest cell + 2 bytes, the fee sum last.
    RepairRecord order = collected("王", "手机");
    order.phone = "139";
    order.repairFee = "30";
    order.handlingFee = "5.5";
    const CollectedList list = collectedList(tableOf({order}));
    // The captions set every width here, as each is wider than the cell below it: 购买日期 has 8 bytes
    // and leaves 10 blanks, 备注 has 4 and leaves 6.
    EXPECT_EQ(list.lines[1],
              "王      139       " "          " "手机      " "          " "          " "          "
              "          " "30      " "5.5     " "          " "      " "35.5      ");
}

// A line break inside a cell would split the row, so CR LF, a lone CR and a lone LF each become
// one blank. Cell 11 is the remark, cell 12 the sum of both fees.
TEST(CollectedList, CellsKeepOneLineAndTheFeeSumReadsEmptyFeesAsNought) {
    RepairRecord order = collected("王", "手机");
    order.remark = "第一行\r\n第二行\r第三行\n完";
    order.repairFee = "30";
    order.handlingFee = "5.5";
    std::vector<std::string> cells = collectedCells(order);
    ASSERT_EQ(cells.size(), 13u);
    EXPECT_EQ(cells[11], "第一行 第二行 第三行 完");
    EXPECT_EQ(cells[12], "35.5");
    order.repairFee = "";
    order.handlingFee = "";
    EXPECT_EQ(collectedCells(order)[12], "0");
}

// Cells are not padded here; each one, the last included, is followed by a tab. Order b has state
// 1 and is skipped. An order without fees still ends in 0, and a table without collected orders
// gives the caption line alone.
TEST(CollectedList, TheExportIsTabbedNewestFirstFromTheTable) {
    RepairRecord a = collected("A", "a");
    a.repairFee = "30";
    a.handlingFee = "5.5";
    a.remark = "x\r\ny";
    RepairRecord b = collected("B", "b");
    b.repairStatus = "1";
    const std::string caps =
        "送修人\t联络电话\t购买日期\t送修商品\t商品金额\t故障现象\t记录日期\t修好日期\t维修费\t手续费\t修理位置\t备注\t共计费用\t\r\n";
    EXPECT_EQ(collectedExport(tableOf({a, b, collected("C", "c")})),
              caps + "C\t\t\tc\t\t\t\t\t\t\t\t\t0\t\r\n" + "A\t\t\ta\t\t\t\t\t30\t5.5\t\tx y\t35.5\t\r\n");
    EXPECT_EQ(collectedExport(tableOf({b})), caps);
}

// ---- The ticket's order lines ----

TEST(RepairTicketLines, PrefixesAndTheRepairDateFallsBackToToday) {
    // Each entry pairs a number with its text, and 10 is passed over. Entry 5 shows the
    // registration date while there is one; the day to fall back on is passed in, so the result
    // does not depend on the real date.
    RepairRecord panel;
    panel.customerName = "王小明";
    panel.phone = "139";
    panel.goodsValue = "1999";
    panel.goods = "手机";
    panel.purchaseDate = "2025年1月2日";
    panel.fault = "不开机";
    panel.registrationDate = "2026年11月5日";
    using Lines = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(ticketOrderLines(panel, {2026, 12, 12}),
              (Lines{{6, "姓名 : 王小明"}, {7, "电话 : 139"}, {8, "商品金额 : 1999"}, {9, "送修商品 : 手机"},
                     {11, "购买日期 : 2025年1月2日"}, {12, "维修日期 : 2026年11月5日"}, {13, "故障现象 : 不开机"}}));
    panel.registrationDate = "";
    EXPECT_EQ(ticketOrderLines(panel, {2026, 12, 12})[5].second, "维修日期 : 2026年12月12日");
}

// ---- The repaired panel's columns ----

// Name, phone and fee laid from 1290 to 4305, 90 apart at least.
TEST(RepairedColumns, TextsWholeWhereTheyFitTheNameThenThePhoneNarrowed) {
    struct Case {
        const char* what;
        RepairedWidths widths;
        RepairedColumns expected;
    };
    // The fee keeps its width at the right edge: 900 starts at 4305 - 900 = 3405 and leaves 3015 -
    // 900 - 2 × 90 = 1935 for name and phone. Of 45 to spare, half moves the phone to 2302.5. When
    // room is short the name gives way first, to 1935 - 990 = 945, but not below 540; then the
    // phone shrinks, to 1395. A fee of 2700 leaves only 135, so the phone gets nothing.
    const Case cases[] = {
        {"room to spare between the gaps", {900, 990, 900}, {{1290, 900}, {2302.5, 990}, {3405, 900}}},
        {"an exact fit", {945, 990, 900}, {{1290, 945}, {2325, 990}, {3405, 900}}},
        {"the name narrowed", {2160, 990, 900}, {{1290, 945}, {2325, 990}, {3405, 900}}},
        {"the name at its least, then the phone", {2160, 2250, 900}, {{1290, 540}, {1920, 1395}, {3405, 900}}},
        {"a short name is never widened to its least", {300, 2250, 900}, {{1290, 300}, {1680, 1635}, {3405, 900}}},
        {"a fee too wide even for the least name: no phone, the name in what is left", {2160, 2250, 2700},
         {{1290, 135}, {1515, 0}, {1605, 2700}}},
    };
    for (const Case& c : cases) {
        const RepairedColumns got = repairedColumns(1290, 4305, 90, c.widths, 540);
        for (const auto& [column, want] : {std::pair{got.name, c.expected.name}, std::pair{got.phone, c.expected.phone},
                                           std::pair{got.fee, c.expected.fee}}) {
            EXPECT_DOUBLE_EQ(column.left, want.left) << c.what;
            EXPECT_DOUBLE_EQ(column.width, want.width) << c.what;
        }
    }
}

// Of 3000 more in width each panel takes 1500, so the right one also starts 1500 further on. The
// margin at the right edge stays 225, which is 12000 - 11775 in the design.
TEST(RepairedColumns, AWiderWindowWidensBothPanelsByHalfWhatItAdds) {
    const BoardPanels design = boardPanels(12000);
    EXPECT_EQ(design.repairedWidth, kRepairedPanelWidth);
    EXPECT_EQ(design.inRepairWidth, kInRepairPanelWidth);
    EXPECT_EQ(design.inRepairLeft, 240 + kRepairedPanelWidth + 105);
    EXPECT_EQ(240 + design.repairedWidth + 105 + design.inRepairWidth, 11775) << "the right edge as designed";
    const BoardPanels wide = boardPanels(15000);
    EXPECT_EQ(wide.repairedWidth, kRepairedPanelWidth + 1500);
    EXPECT_EQ(wide.inRepairWidth, kInRepairPanelWidth + 1500);
    EXPECT_EQ(wide.inRepairLeft + wide.inRepairWidth, 15000 - 225);
}

}  // namespace
}  // namespace tallyro
