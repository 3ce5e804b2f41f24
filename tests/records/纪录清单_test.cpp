// The browser's record list: columns aligned by code-page width, newest
// line under the header, the column boxes, a picked line on the value
// buttons, the filters and the scroll range.
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/number.h"
#include "record_browser_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using test::Sale;

class RecordListTest : public test::RecordBrowserTest {};

TEST(RecordListLines, EachColumnIsPaddedToItsWidestCellPlusTwoBytes) {
    RecordTable table;
    table.header = {"条码", "分类", "", "", "", "", "", "", "", "", "", "", ""};
    // The stored category has two trailing blanks that must not count: 饮料 is 4 bytes in the code
    // page, so its column is 6 wide and not 8.
    for (const char* code : {"69010001", "69010002"}) table.rows.push_back({{code, "饮料  "}, {}});
    std::array<bool, kListedColumns> shown{};
    shown[cBarcode] = shown[cCategory] = true;
    EXPECT_EQ(recordListLines(table, shown),
              (std::vector<std::string>{"条码      分类  ", "69010002  饮料  ", "69010001  饮料  "}))
        << "\"条码\" (4 bytes) gets 6 blanks, each code 2; the newest line comes first";
    EXPECT_EQ(table.cell(0, cCategory), "饮料") << "the table holds its plain values again";

    // With no column shown each line is empty, but the number of lines stays: the heading and two
    // rows.
    shown = {};
    EXPECT_EQ(recordListLines(table, shown), (std::vector<std::string>(3, "")));
}

TEST(RecordListLines, ACellPast255BytesIsPaddedToItsOwnWidth) {
    RecordTable table;
    const std::string remark(300, 'x');
    table.rows.push_back({{"1", remark}, {}});
    table.rows.push_back({{"2", "y"}, {}});
    std::array<bool, kListedColumns> shown{};
    shown[cBarcode] = shown[cCategory] = true;
    const std::vector<std::string> lines = recordListLines(table, shown);
    // 1 byte plus 2 for the first column and 300 plus 2 for the second make 305, for the short row
    // as well.
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 3u + 302u);
}

TEST(RecordFilter, KeepsTheMatchingRowsWithATotalOfTheirOwnAndLeavesTheTableAlone) {
    RecordTable table;
    table.pickable = true;
    // Only the 7 belongs to 雪碧. 未结款 is text in the amount column and adds nothing, so the totals
    // of the kept rows run 5, 5, 16 and replace the stale ones.
    for (const char* amount : {"5", "未结款", "7", "11"}) {
        RecordRow row;
        row.cells[cProductName] = std::string(amount) == "7" ? "雪碧" : "可乐";
        row.cells[cLineAmount] = amount;
        row.cells[cRunningTotal] = "stale";
        table.rows.push_back(row);
    }
    const RecordTable kept = filterRecords(table, cProductName, "可乐");
    EXPECT_EQ(kept.rowCount(), 3);
    EXPECT_EQ(kept.cell(0, cRunningTotal), "5");
    EXPECT_EQ(kept.cell(1, cRunningTotal), "5");
    EXPECT_EQ(kept.cell(2, cRunningTotal), "16");
    // The index one past the last row reads the headings, which the filter supplies itself, as the
    // table here was given none.
    EXPECT_EQ(kept.cell(3, cCostPrice), "成本价");
    EXPECT_TRUE(kept.pickable);
    EXPECT_EQ(table.rowCount(), 4);
}

TEST_F(RecordListTest, AWholeYearStopsAtADamagedMonthAndKeepsTheRowsBeforeIt) {
    writeSales(2009, 3, {{.amount = "1"}});
    // April has a good line before the damaged one. It is kept, so the total reaches 1 + 2 = 3,
    // while the 4 of May is not read in.
    writeMonth(2009, 4, test::saleText({.amount = "2"}) + "\"6901\",\"饮料\"\r\n");
    writeSales(2009, 5, {{.amount = "4"}});
    RecordTable table;
    const RecordReading reading = readYearRecords(2009, false, table);
    EXPECT_EQ(reading.end, RecordReadEnd::Damaged);
    EXPECT_EQ(reading.month, 4);
    EXPECT_EQ(column(table, cRunningTotal), (std::vector<std::string>{"1", "3", "累加金额"}));
    // A year's rows come from several month files, while a picked line is identified by its index
    // within one month.
    EXPECT_FALSE(table.pickable);
}

TEST_F(RecordListTest, TheNewestLineComesUnderTheHeader) {
    writeSales(2009, 3, {{.barcode = "11111111"}, {.barcode = "22222222"}, {.barcode = "33333333"}});
    openBrowser();
    chooseMonth(2009, 3);
    const std::vector<std::string> lines = listLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("条码      分类  "));
    EXPECT_TRUE(lines[1].starts_with("33333333  饮料  "));
    EXPECT_TRUE(lines[3].starts_with("11111111  "));
    // The two Tags tell which list is showing: 1 and 0 once the full list is built. The builder
    // then switches itself off until something asks for a new list.
    EXPECT_EQ(w->自动并排.Tag(), "1");
    EXPECT_EQ(w->阵列自动排列.Tag(), "0");
    EXPECT_FALSE(w->自动并排.Enabled());
}

TEST_F(RecordListTest, ClearingEveryBoxLeavesEmptyLinesAndTickingOneShowsIt) {
    writeSales(2009, 3, {{}, {}});
    openBrowser();
    chooseMonth(2009, 3);
    // Box 7 is left out: the list has to come out empty without a click on it.
    for (int box : {0, 1, 2, 3, 4, 5, 6, 8, 9}) click(w->显示选项[box]);
    EXPECT_TRUE(w->自动并排.Enabled());
    clock.advance(100);
    EXPECT_EQ(listLines(), (std::vector<std::string>(3, "")));
    click(w->显示选项[2]);
    clock.advance(100);
    EXPECT_EQ(listLines(), (std::vector<std::string>{"品名  ", "可乐  ", "可乐  "}));
}

TEST_F(RecordListTest, AToggleDuringAReadingBuildsNothing) {
    writeSales(2009, 3, {{}});
    writeSales(2009, 4, {{}, {}});
    openBrowser();
    chooseMonth(2009, 3);
    // The reading of April is left pending, so the rows in memory are still those of March. A
    // toggle at this moment must not start the builder.
    chooseMonth(2009, 4, false);
    click(w->显示选项[0]);
    EXPECT_FALSE(w->自动并排.Enabled()) << "the markers are reset before a reading";
    EXPECT_EQ(w->纪录清单.ListCount(), 2) << "the old list stays until the new one is built";
    readAndBuild(150);
    EXPECT_EQ(w->纪录清单.ListCount(), 3);
}

TEST_F(RecordListTest, AClickOnTheHeaderChangesNothing) {
    writeSales(2009, 3, {{}});
    openBrowser();
    chooseMonth(2009, 3);
    clickLine(0);
    EXPECT_EQ(w->查询按钮[2].Caption(), "品名");
    EXPECT_FALSE(w->查询按钮[2].Enabled());
    EXPECT_FALSE(w->删除清单.Enabled());
    EXPECT_FALSE(w->退货按钮.Enabled());
    EXPECT_FALSE(w->chosenLine.has_value());
}

TEST_F(RecordListTest, APickedLineFillsTheValueButtonsAndIsChosen) {
    writeSales(2009, 3, {{.name = "雪碧"}, {.cost = "", .amount = "8", .date = "2009年3月7日"}});
    openBrowser();
    chooseMonth(2009, 3);
    clickLine(1);
    const std::vector<std::string> captions = {"69010001", "饮料", "可乐", "330ml", "", "8", "1", "", "2009年3月7日"};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(w->查询按钮[c].Caption(), captions[static_cast<std::size_t>(c)]) << c;
        // A button with an empty caption is disabled, as it has no value to filter by.
        EXPECT_EQ(w->查询按钮[c].Enabled(), !captions[static_cast<std::size_t>(c)].empty()) << c;
    }
    EXPECT_EQ(w->退货按钮.Caption(), "可乐 (退货)");
    EXPECT_EQ(w->退货按钮.ToolTipText(), "将此 (可乐) 商品进行退货");
    EXPECT_TRUE(w->退货按钮.Enabled());
    EXPECT_TRUE(w->删除清单.Enabled());
    EXPECT_EQ(w->删除或退货.Tag(), "1");
    ASSERT_TRUE(w->chosenLine.has_value());
    EXPECT_EQ(w->chosenLine->year, 2009);
    EXPECT_EQ(w->chosenLine->month, 3);
    EXPECT_EQ(w->chosenLine->lineIndex, 1);
    EXPECT_EQ(w->chosenLine->line.saleDate, "2009年3月7日");
}

TEST_F(RecordListTest, FiltersKeepTheLinesOfAValueAndAPickOnThemIsTheRightLine) {
    writeSales(2009, 3, {{.name = "可乐", .amount = "1"},
                         {.name = "雪碧", .amount = "2", .date = "2009年3月6日"},
                         {.name = "可乐", .amount = "4", .date = "2009年3月6日"},
                         {.name = "雪碧", .amount = "8"}});
    openBrowser();
    chooseMonth(2009, 3);
    clickLine(1);  // line 3 of the file: 雪碧 on the 5th
    click(w->查询按钮[2]);
    EXPECT_EQ(w->自动并排.Tag(), "3");
    EXPECT_FALSE(w->查询日.Visible());
    clock.advance(100);
    EXPECT_EQ(w->阵列自动排列.Tag(), "1");
    EXPECT_EQ(column(w->filteredRows, cLineNumber), (std::vector<std::string>{"1", "3", ""}));
    EXPECT_EQ(column(w->filteredRows, cRunningTotal), (std::vector<std::string>{"2", "10", "累积金额"}));
    EXPECT_EQ(w->花费共计.Tag(), "10");
    EXPECT_EQ(w->recordRows.rowCount(), 4) << "the full rows stay";

    // The filtered list's older line: 雪碧 of the 6th, line 1; then its date.
    clickLine(2);
    ASSERT_TRUE(w->chosenLine.has_value());
    EXPECT_EQ(w->chosenLine->lineIndex, 1);
    click(w->查询按钮[8]);
    clock.advance(100);
    EXPECT_EQ(column(w->filteredRows, cLineNumber), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(column(w->filteredRows, cRunningTotal), (std::vector<std::string>{"2", "6", "累积金额"}));
    clickLine(1);
    EXPECT_EQ(w->chosenLine->lineIndex, 2);
    EXPECT_EQ(w->chosenLine->line.productName, "可乐");
    EXPECT_TRUE(w->删除清单.Enabled());

    // A column toggle rebuilds the filtered list.
    click(w->显示选项[0]);
    // While a filtered list is showing, a toggle starts this timer, so the filter survives the
    // change of columns.
    EXPECT_TRUE(w->阵列自动排列.Enabled());
    clock.advance(100);
    EXPECT_TRUE(listLines()[0].starts_with("分类"));
}

TEST_F(RecordListTest, WholeYearLinesFilterButOfferNoDeleteOrReturn) {
    writeSales(2009, 3, {{.name = "可乐"}, {.name = "雪碧"}});
    writeSales(2009, 4, {{.name = "可乐", .date = "2009年4月1日"}});
    openBrowser();
    chooseYear("2009年");
    clickLine(1);
    EXPECT_EQ(w->查询按钮[2].Caption(), "可乐");
    EXPECT_FALSE(w->退货按钮.Enabled());
    EXPECT_FALSE(w->删除清单.Enabled());
    EXPECT_FALSE(w->chosenLine.has_value());
    // One 可乐 in each month gives two rows. The filtered table takes over the ban on picking from
    // the year's table.
    click(w->查询按钮[2]);
    clock.advance(100);
    EXPECT_EQ(w->filteredRows.rowCount(), 2);
    clickLine(1);
    EXPECT_FALSE(w->删除清单.Enabled());
}

TEST_F(RecordListTest, LinesWiderThanTheListGetA1300PixelScrollRange) {
    writeSales(2009, 3, {{}});
    openBrowser();
    // Narrowed before the month is chosen, so that the builder compares its widest line, kept in
    // the Tag of 查询长度, with this width. The range then given is a fixed 1300 and not the measured
    // width.
    w->纪录清单.setWidth(600);
    chooseMonth(2009, 3);
    EXPECT_GT(numberOf(w->查询长度.Tag()), 600);
    EXPECT_EQ(w->纪录清单.horizontalExtent(), 1300);
}

TEST_F(RecordListTest, LinesWithinTheListGetNoScrollRange) {
    writeSales(2009, 3, {{}});
    openBrowser();
    chooseMonth(2009, 3);
    EXPECT_GT(numberOf(w->查询长度.Tag()), 0);
    EXPECT_LT(numberOf(w->查询长度.Tag()), w->纪录清单.Width());
    EXPECT_EQ(w->纪录清单.horizontalExtent(), 0);
}

// Scrolled sideways, then rebuilt with another set of columns: the list
// starts again at its left edge, its first column whole.
TEST_F(RecordListTest, ARebuiltListStartsAtItsLeftEdge) {
    writeSales(2009, 3, {{}, {}});
    openBrowser();
    w->纪录清单.setWidth(3000);
    chooseMonth(2009, 3);
    ASSERT_EQ(w->纪录清单.horizontalExtent(), 1300);
    auto* widget = static_cast<QListWidget*>(forms::detail::Access::widget(w->纪录清单));
    // Qt brings the scroll bar's range up to date while events are handled; before that its
    // maximum could still be 0 and the scroll would go nowhere.
    QCoreApplication::processEvents();
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_GT(widget->horizontalScrollBar()->value(), 0);
    // Dropping a column gives the list new lines, and a sideways offset left from the old ones
    // would cut into the first column.
    click(w->显示选项[cCategory]);
    clock.advance(100);
    // The rebuilt list gets its layout pass too, so the position read next is the final one.
    QCoreApplication::processEvents();
    EXPECT_EQ(widget->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(w->纪录清单.List(1).starts_with("69010001")) << "the barcode column whole";
}

}  // namespace
}  // namespace tallyro
