// The purchase records list: a year's records with their running totals,
// the cascade of the three filters, the reset, and which lines pick a record.
#include "purchase_records_fixture.h"

namespace tallyro::test {
namespace {

using forms::testing::clickItem;

// yearPurchaseTable holds the whole year and purchaseListTable the rows the filters left, both
// oldest first. The list control shows them newest first under a caption line, so line i stands
// for row count - i.
class RecordsListTest : public PurchaseRecordsWindowTest {};

TEST_F(RecordsListTest, AYearShowsItsRecordsLastFirstWithRunningTotals) {
    writeTwoMonths();
    auto& w = open();
    EXPECT_EQ(w.清单年份.Text(), "查询年");
    EXPECT_EQ(w.进货清单.ListCount(), 0);
    // Before a year is listed there is nothing to filter, reset, delete, edit or print, so these
    // controls start locked.
    for (forms::Control* off : std::vector<forms::Control*>{&w.清单月份, &w.清单客户, &w.结算选项, &w.预设钮,
                                                             &w.删除钮, &w.修改钮, &w.列印钮})
        EXPECT_FALSE(off->Enabled());

    pickYear(w);
    ASSERT_EQ(w.yearPurchaseCount, 3);
    // Each pair is the month of the file and the line's index in it, counted from 0: two records
    // in March, then one in May.
    const std::vector<std::pair<int, long>> places = {{3, 0}, {3, 1}, {5, 0}};
    for (std::size_t r = 0; r < places.size(); ++r) {
        EXPECT_EQ(w.yearPurchaseTable[r].fileMonth, places[r].first);
        EXPECT_EQ(w.yearPurchaseTable[r].lineIndex, places[r].second);
    }
    ASSERT_EQ(w.进货清单.ListCount(), 4);
    EXPECT_TRUE(w.进货清单.List(0).starts_with("厂商  "));
    EXPECT_TRUE(w.进货清单.List(1).find("2026年5月3日") != std::string::npos);
    // The total runs from the oldest record, 10, 30.5, 60.5, so the top line carries the sum of
    // the whole list.
    EXPECT_TRUE(w.进货清单.List(1).ends_with("60.5"));
    EXPECT_TRUE(w.进货清单.List(2).ends_with("30.5"));
    EXPECT_TRUE(w.进货清单.List(3).find("2026年3月1日") != std::string::npos);
    EXPECT_TRUE(w.进货清单.List(3).ends_with("  10"));
    EXPECT_EQ(w.进货清单.horizontalExtent(), 900);
    for (forms::Control* on : std::vector<forms::Control*>{&w.清单月份, &w.清单客户, &w.结算选项, &w.列印钮})
        EXPECT_TRUE(on->Enabled());
    // The reset stays locked, as no filter has been set that it could undo.
    EXPECT_FALSE(w.预设钮.Enabled());
    // Three records give two entries: a supplier is offered once, however many records it has.
    EXPECT_EQ(items(w.清单客户), (std::vector<std::string>{"甲厂", "乙厂"}));
    EXPECT_EQ(w.清单客户.Text(), "查询厂商");
}

TEST_F(RecordsListTest, DecemberOfAYearPastTenThousandRecordsIsListedAndFilteredWithoutANotice) {
    writeBusyYear();
    auto& w = open();
    pickYear(w);  // nothing is said: the whole year is read
    const int yearLines = 12 * kBusyMonthLines;
    ASSERT_EQ(w.yearPurchaseCount, yearLines);
    ASSERT_EQ(w.进货清单.ListCount(), yearLines + 1);
    const int lastLine = kBusyMonthLines - 1;
    EXPECT_EQ(w.purchaseListTable.back().fileMonth, 12);
    EXPECT_EQ(w.purchaseListTable.back().lineIndex, lastLine);
    EXPECT_TRUE(w.进货清单.List(1).starts_with(busySupplier(lastLine)));
    EXPECT_NE(w.进货清单.List(1).find(busyDate(12, lastLine)), std::string::npos);

    pick(w.清单月份, "12月");
    ASSERT_EQ(w.purchaseListCount, kBusyMonthLines);
    for (const PurchaseListRow& row : w.purchaseListTable) EXPECT_EQ(row.fileMonth, 12);
    EXPECT_EQ(items(w.清单客户), (std::vector<std::string>{"甲厂", "乙厂", "丙厂"}));

    pick(w.清单客户, "乙厂");
    std::vector<long> lines;
    for (const PurchaseListRow& row : w.purchaseListTable) {
        EXPECT_EQ(row.fileMonth, 12);
        EXPECT_EQ(row.record.supplier, "乙厂");
        lines.push_back(row.lineIndex);
    }
    std::vector<long> expected;
    // The suppliers take turns through the month's lines, and 乙厂 has those at 1, 4, 7 and so on.
    // lineIndex must stay the place in the month's file, not the place among the filtered rows.
    for (long j = 1; j < kBusyMonthLines; j += 3) expected.push_back(j);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(w.进货清单.ListCount(), static_cast<int>(expected.size()) + 1);
    EXPECT_NE(w.进货清单.List(1).find(busyDate(12, expected.back())), std::string::npos);

    // 乙厂's December records are all 月结, so this third filter must leave the count as it was.
    pick(w.结算选项, "月结");
    EXPECT_EQ(w.purchaseListCount, static_cast<int>(expected.size()));
}

// A February line with a quote inside its date (测试厂商乙, 3 bought for 6)
// gives no record in any view of the year: it is named once, when the
// window first reads it, and the year table, the supplier filter's view,
// the month's supplier table and the records list all leave it out, so
// their figures for February agree.
TEST_F(RecordsListTest, AStrayQuoteLineCountsInNoViewOfItsMonth) {
    // With the damaged second line left out, the month has 10 + 2 = 12 pieces and 100.5 + 4 =
    // 104.5 in money. Counting it would give 15 and 110.5.
    writeMonth(2026, 2,
               recordLine("测试厂商甲", "2026年2月1日", "10.05", "10", "100.5") +
                   recordLine("测试厂商乙", "2026年2月\"5日", "2", "3", "6") +
                   recordLine("测试厂商乙", "2026年2月9日", "2", "2", "4", "现金"));
    // A recorded 0 means not settled, so 测试厂商乙's 4 stays in the unsettled sum, which is therefore
    // the full 104.5.
    writeSettlements("2026年", "2,\"测试厂商乙\",0,\"\",\"\",35\r\n");
    messages.expect("2026年2月进货记录.bat 第 2 行");
    auto& w = open();
    EXPECT_EQ(w.进货数量[2].Caption(), "12");
    EXPECT_EQ(w.月结费用[2].Caption(), "100.5");
    EXPECT_EQ(w.现金费用[2].Caption(), "4");
    EXPECT_EQ(w.未结费用[2].Caption(), "104.5");
    EXPECT_EQ(w.上下共计[2].Caption(), "104.5");
    // Index 13 is the year's total after the twelve months; February is the only month written, so
    // both agree.
    EXPECT_EQ(w.上下共计[13].Caption(), "104.5");

    pick(w.合作厂商, "测试厂商乙");
    EXPECT_EQ(w.进货数量[2].Caption(), "2");
    EXPECT_EQ(w.上下共计[2].Caption(), "4");
    EXPECT_EQ(w.未结费用[2].Caption(), "4");

    forms::testing::click(w.查询月份[2]);
    ASSERT_EQ(w.monthlySupplierCount, 3);
    EXPECT_EQ(w.monthlySupplierTable[1], (std::array<std::string, 5>{"测试厂商甲", "10", "100.5", "", ""}));
    // Only the 现金 line of the 9th counts for this supplier, so the 月结 cell is empty and the
    // quantity is 2, not 5.
    EXPECT_EQ(w.monthlySupplierTable[2], (std::array<std::string, 5>{"测试厂商乙", "2", "", "4", ""}));

    pickYear(w);
    pick(w.清单月份, "2月");
    ASSERT_EQ(w.purchaseListCount, 2);
    EXPECT_TRUE(w.进货清单.List(1).ends_with("  104.5"));
    // The month click, the year and the filters have all run by now, and still only the message
    // from opening the window was shown.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
}

TEST_F(RecordsListTest, AYearWithoutRecordsSaysSoAndKeepsTheFiltersLocked) {
    auto& w = open();
    messages.expect("抱歉查无，进货记录资料，无法显示");
    // Only the year's name is picked here; no file was written for 2025, so the list stays empty
    // and the month filter stays locked.
    pickYear(w, "2025年");
    EXPECT_EQ(messages.shown().back().title, "查无档案提示");
    EXPECT_EQ(w.进货清单.ListCount(), 0);
    EXPECT_FALSE(w.清单月份.Enabled());
}

TEST_F(RecordsListTest, AMonthThenASupplierFilterTheSameBaseAndTheMonthLocks) {
    writeMonth(2026, 3,
               recordLine("甲厂", "2026年3月1日", "1", "1", "1") + recordLine("乙厂", "2026年3月2日", "1", "1", "2"));
    writeMonth(2026, 5, recordLine("丙厂", "2026年5月3日", "1", "1", "3"));
    auto& w = open();
    pickYear(w);
    pick(w.清单月份, "3月");
    EXPECT_EQ(suppliersShown(w), (std::vector<std::string>{"甲厂", "乙厂"}));
    EXPECT_EQ(items(w.清单客户), (std::vector<std::string>{"甲厂", "乙厂"}));  // March's only
    EXPECT_TRUE(w.预设钮.Enabled());
    EXPECT_TRUE(w.清单月份.Enabled());  // months are alternatives
    // The supplier filter works on March's two records. It locks the month it was built on, while
    // the settlement filter stays open as the next step.
    pick(w.清单客户, "甲厂");
    EXPECT_EQ(suppliersShown(w), (std::vector<std::string>{"甲厂"}));
    EXPECT_FALSE(w.清单月份.Enabled());
    EXPECT_TRUE(w.结算选项.Enabled());
    // Another supplier filters March again, not 甲厂's records.
    pick(w.清单客户, "乙厂");
    EXPECT_EQ(suppliersShown(w), (std::vector<std::string>{"乙厂"}));
}

TEST_F(RecordsListTest, ASupplierThenAMonthLocksTheSupplierAndRefillsIt) {
    writeTwoMonths();
    auto& w = open();
    pickYear(w);
    pick(w.清单客户, "甲厂");
    EXPECT_EQ(w.purchaseListCount, 2);
    // Taken in this order, the month narrows 甲厂's two records to the one in May. The supplier box
    // is refilled from that result, shows its prompt again and locks, because the month now rests
    // on it.
    pick(w.清单月份, "5月");
    EXPECT_EQ(w.purchaseListCount, 1);
    EXPECT_EQ(w.purchaseListTable[0].fileMonth, 5);
    EXPECT_FALSE(w.清单客户.Enabled());
    EXPECT_EQ(items(w.清单客户), (std::vector<std::string>{"甲厂"}));
    EXPECT_EQ(w.清单客户.Text(), "查询厂商");
    // 甲厂's May record is 现金, so the count stays 1, and the month locks in turn under the
    // settlement filter.
    pick(w.结算选项, "现金");
    EXPECT_EQ(w.purchaseListCount, 1);
    EXPECT_FALSE(w.清单月份.Enabled());
}

TEST_F(RecordsListTest, ANoMatchKeepsTheOldLinesWhoseClickPicksNothing) {
    writeTwoMonths();
    auto& w = open();
    pickYear(w);
    pick(w.清单客户, "乙厂");
    ASSERT_EQ(w.进货清单.ListCount(), 2);
    messages.expect("查无月结 的相关 进货记录资料");
    // 乙厂's only record is not 月结. The table is emptied but the list is not redrawn, so the two no
    // longer match until the next filter or reset.
    pick(w.结算选项, "月结");
    EXPECT_EQ(messages.shown().back().title, "查无档案提示");
    EXPECT_EQ(w.purchaseListCount, 0);
    EXPECT_EQ(w.进货清单.ListCount(), 2);  // the lines shown before stay
    clickItem(w.进货清单, 1);
    EXPECT_EQ(w.selectedListRow, -1);
    EXPECT_FALSE(w.删除钮.Enabled());
    EXPECT_FALSE(w.修改钮.Enabled());
    // Pressed anyway, neither acts.
    press(w.删除钮);
    press(w.修改钮);
    EXPECT_FALSE(w.修改窗.Visible());

    // The reset brings back all three records of the year without picking the year again, puts the
    // prompts back in the boxes and locks itself.
    press(w.预设钮);
    EXPECT_EQ(w.purchaseListCount, 3);
    EXPECT_EQ(w.清单客户.Text(), "查询厂商");
    EXPECT_EQ(w.结算选项.Text(), "结算");
    EXPECT_EQ(w.清单月份.Text(), "月份");
    EXPECT_TRUE(w.清单客户.Enabled());
    EXPECT_FALSE(w.预设钮.Enabled());
}

TEST_F(RecordsListTest, ALineClickedPicksItsRowAndTheCaptionPicksNone) {
    writeTwoMonths();
    auto& w = open();
    pickYear(w);
    clickItem(w.进货清单, 1);
    EXPECT_EQ(w.selectedListRow, 2);  // the top line is the table's last row
    EXPECT_TRUE(w.删除钮.Enabled());
    EXPECT_TRUE(showsFace(w.修改钮, "修图_凸"));
    clickItem(w.进货清单, 3);
    EXPECT_EQ(w.selectedListRow, 0);
    // A click on the caption also drops the pick made before it, so the delete button locks and
    // changes its picture.
    clickItem(w.进货清单, 0);
    EXPECT_FALSE(w.删除钮.Enabled());
    EXPECT_TRUE(showsFace(w.删除钮, "删图_灰"));
}

TEST_F(RecordsListTest, AFilterOrAReloadClosesTheEditDialog) {
    writeTwoMonths();
    auto& w = open();
    pickYear(w);
    clickItem(w.进货清单, 1);
    press(w.修改钮);
    ASSERT_TRUE(w.修改窗.Visible());
    // The filter replaces the rows the dialog's record was picked from, so the dialog closes and
    // the pick is lost; the line has to be clicked again before the next edit.
    pick(w.清单月份, "3月");
    EXPECT_FALSE(w.修改窗.Visible());
    EXPECT_FALSE(w.修改钮.Enabled());
    clickItem(w.进货清单, 1);
    press(w.修改钮);
    ASSERT_TRUE(w.修改窗.Visible());
    // Picking the year that is already shown still reloads it, and that closes the dialog as a
    // filter does.
    pickYear(w);
    EXPECT_FALSE(w.修改窗.Visible());
}

TEST_F(RecordsListTest, TheResetButtonsPicturesFollowTheMouse) {
    writeTwoMonths();
    auto& w = open();
    pickYear(w);
    // The reset is locked until a filter is set, so one is set before the mouse moves over it.
    pick(w.清单月份, "3月");
    forms::testing::mouseMove(w.预设钮);
    EXPECT_TRUE(w.预设钮.Picture().sameAs(forms::图库::picture(kResetFace, 1)));
    // The button goes back to its first picture when the mouse moves over the panel 查档案区, here at
    // a point given in that panel's own coordinates.
    forms::testing::mouseMove(w.查档案区, 0, 0, 3000, 4980);
    EXPECT_TRUE(w.预设钮.Picture().sameAs(forms::图库::picture(kResetFace, 0)));
}

}  // namespace
}  // namespace tallyro::test
