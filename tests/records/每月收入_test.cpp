// The monthly income by category as the user asks for it: the year and
// month selectors, the reader over the code-page month files, its messages
// and repairs, and the orientation buttons.
#include <cstdio>

#include "record_query_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseUp;
using test::saleLine;

// The two-step exchange differs from the browser's: here the message announces the repair and
// offers no refusal, so the tests expect it without an answer.
constexpr const char* kReadError = "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复";

class MonthlyIncomeTest : public test::RecordQueryTest {
protected:
    // Null until openIncome() has run. The other helpers use it unchecked, so a test has to call
    // openIncome() first.
    查询记录* w = nullptr;
    void SetUp() override {
        RecordQueryTest::SetUp();
        // Two categories serve most of the tests. In the table they come in reverse, 零食 in row 1
        // and 饮料 in row 2, which the cell checks below rely on.
        writeCatalogue({"饮料", "零食"});
    }
    查询记录& openIncome() {
        w = &open();
        chooseMode(*w, "每月收入统计");
        return *w;
    }
    // Chooses the year and lets the reader run.
    void chooseYear(const std::string& year) {
        // Choosing only starts the reader's timer. The 50 ms that follow are its exact delay: the
        // first test sees no table after 49 and a finished one after 50.
        chooseText(w->每天年份, year);
        clock.advance(50);
    }
    void chooseMonth(const std::string& entry) {
        chooseText(w->每天月份, entry);
        clock.advance(50);
    }
    std::vector<std::string> row(int r) const {
        std::vector<std::string> cells;
        // displayLimit is the index of the last column, not a count, hence the <=. A limit of 10
        // gives eleven cells.
        for (int c = 0; c <= w->displayLimit; ++c) cells.push_back(w->displayTable.cell(r, c));
        return cells;
    }
    // The orientation is told by the height alone: a horizontal table has displayLastRow + 1 lines
    // of 255 and 15 more. With a last row of 5 that is 6 * 255 + 15 = 1545. It holds only for the
    // font size whose line is 255 high, and only while displayLastRow and displayLimit differ.
    bool drawnHorizontally() const {
        const double h = 255;
        return w->统计表格.Height() == (w->displayLastRow + 1) * h + 15;
    }
};

using Row = std::vector<std::string>;

TEST_F(MonthlyIncomeTest, AYearWithSalesInMarchAndMayShowsFiveMonths) {
    // The figures after the category are unit cost, income and quantity. The cost is multiplied by
    // the quantity, 2 * 2 = 4 for March, while the income of 10 is taken as it stands.
    writeMonth(2026, 3, saleLine("饮料", "2", "10", "2", "2026年3月8日"));
    writeMonth(2026, 5, saleLine("饮料", "1.5", "6", "1", "2026年5月2日") + saleLine("零食", "1", "3", "1", "2026年5月9日"));
    openIncome();
    chooseText(w->每天年份, "2026年");
    EXPECT_EQ(w->每天月份.Text(), "查询月份");
    EXPECT_TRUE(w->每天月份.Enabled());
    // The month box offers only the months that have a file, although the table below also shows
    // the empty ones before May.
    ASSERT_EQ(w->每天月份.ListCount(), 2);
    EXPECT_EQ(w->每天月份.List(0), "3月份 出售记录");
    EXPECT_EQ(w->每天月份.List(1), "5月份 出售记录");
    EXPECT_TRUE(clock.isRunning(w->查询档案));
    clock.advance(49);
    EXPECT_FALSE(w->统计表格.Visible());
    clock.advance(1);

    EXPECT_FALSE(clock.isRunning(w->查询档案));
    EXPECT_EQ(w->fileLineNo, 3);
    EXPECT_EQ(w->displayLastRow, 5);
    // One column for the name, five for the months up to the last with a sale, then income, cost,
    // profit, quantity and the name again: eleven columns, the last at index 10.
    EXPECT_EQ(w->displayLimit, 10);
    EXPECT_EQ(row(0), (Row{"出售种类", "1月", "2月", "3月", "4月", "5月", "收入", "成本", "利润", "数量", "出售种类"}));
    // The catalogue lists 饮料 then 零食: the rows follow it read from its end.
    EXPECT_EQ(row(1), (Row{"零食", "", "", "", "", "3", "3", "1", "2", "1", "零食"}));
    EXPECT_EQ(row(2), (Row{"饮料", "", "", "10", "", "6", "16", "5.5", "10.5", "3", "饮料"}));
    // A month without sales shows 0 in the income and profit totals but stays blank in the cost
    // row. For May the income is 3 + 6 = 9, the cost 1 + 1.5 = 2.5 and the profit 6.5.
    EXPECT_EQ(row(3), (Row{"收入共计", "0", "0", "10", "0", "9", "19", "6.5", "12.5", "4", "收入共计"}));
    EXPECT_EQ(row(4), (Row{"成本共计", "", "", "4", "", "2.5", "6.5", "", "", "", "成本共计"}));
    EXPECT_EQ(row(5), (Row{"利润共计", "0", "0", "6", "0", "6.5", "12.5", "", "", "", "利润共计"}));
    EXPECT_TRUE(w->统计表格.Visible());
    EXPECT_TRUE(drawnHorizontally()) << "the first table after opening is horizontal";
    EXPECT_TRUE(w->每月直表.Visible());
    EXPECT_TRUE(w->列印.Enabled());
}

TEST_F(MonthlyIncomeTest, AMonthRunsToItsLastDayWithASale) {
    writeMonth(2026, 4, saleLine("饮料", "1", "5", "1", "2026年4月3日") + saleLine("零食", "1", "2", "1", "2026年4月20日"));
    openIncome();
    chooseYear("2026年");
    chooseMonth("4月份 出售记录");
    // Twenty day columns up to the last sale, and the same five closing columns as in the year's
    // table. Days without a sale in between keep their column, so day n stands in column n.
    EXPECT_EQ(w->displayLimit, 20 + 5);
    EXPECT_EQ(w->displayTable.cell(0, 1), "1日");
    EXPECT_EQ(w->displayTable.cell(0, 20), "20日");
    EXPECT_EQ(w->displayTable.cell(2, 3), "5");
    EXPECT_EQ(w->displayTable.cell(1, 20), "2");
}

TEST_F(MonthlyIncomeTest, RowsFollowTheCatalogueFromItsLastRowAndRefillTheCategoryList) {
    // A stands twice. Read from the end the order is C, A, B, and the A in the first place is
    // skipped as already seen, which leaves three rows.
    writeCatalogue({"A", "B", "A", "C"});
    writeMonth(2026, 1, saleLine("B", "1", "1", "1", "2026年1月1日"));
    openIncome();
    // A stale entry, to show that the category list is emptied before it is filled and not just
    // added to.
    w->分类清单.AddItem("旧种类");
    chooseYear("2026年");
    EXPECT_EQ(w->displayTable.cell(1, 0), "C");
    EXPECT_EQ(w->displayTable.cell(2, 0), "A");
    EXPECT_EQ(w->displayTable.cell(3, 0), "B");
    ASSERT_EQ(w->分类清单.ListCount(), 3);
    EXPECT_EQ(w->分类清单.List(0), "C");
    EXPECT_EQ(w->分类清单.List(2), "B");
}

TEST_F(MonthlyIncomeTest, TheExcludeSwitchIsReadWhenTheYearIsChosenAgain) {
    writeMonth(2026, 2, saleLine("饮料", "2", "10", "2", "2026年2月1日") +
                            saleLine("饮料", "3", "30", "1", "2026年2月2日", "未结帐"));
    openIncome();
    chooseYear("2026年");
    // With sales up to February, columns 1 and 2 are the months and column 3 is the income sum: 10
    // + 30 = 40.
    EXPECT_EQ(w->displayTable.cell(2, 3), "40");

    click(w->不列入计算);
    EXPECT_EQ(w->displayTable.cell(2, 3), "40") << "toggling redraws nothing";
    chooseYear("2026年");
    EXPECT_EQ(w->displayTable.cell(2, 2), "10") << "on-account income drops out";
    // The cost still includes the line on account, 2 * 2 + 3 * 1 = 7, so the switch lowers the
    // profit by the whole income left out.
    EXPECT_EQ(w->displayTable.cell(2, 4), "7") << "its cost stays";
    EXPECT_EQ(w->displayTable.cell(2, 6), "3") << "and its quantity";
}

TEST_F(MonthlyIncomeTest, MissingCategoriesAreSaidBeforeTooFewLines) {
    folder.writeBytes(kCatalogueFile, "");
    // SetUp has already written a catalogue, so the store is reset to make the emptied file the
    // one that counts.
    resetCatalogueStore();
    // The month is empty too and would give the message about too few lines by itself. Only one
    // message may appear, which fixes the order of the two checks.
    writeMonth(2026, 1, "");
    openIncome();
    messages.expect("找不到商品分类资料档案、无法统计");
    chooseYear("2026年");
    EXPECT_EQ(messages.shown().size(), 1u) << "the reader ends at the first";
    EXPECT_EQ(messages.shown().back().title, "储存错误提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(w->统计表格.Visible());
    EXPECT_FALSE(w->列印.Enabled());
    EXPECT_FALSE(clock.isRunning(w->查询档案));
}

TEST_F(MonthlyIncomeTest, AYearWhoseFilesHoldNoLineIsTooLittle) {
    // The file has to exist: for a year without files the reader is not even started, and the
    // message would not come.
    writeMonth(2026, 1, "");
    openIncome();
    messages.expect("记录资料太少、无法统计");
    chooseYear("2026年");
    EXPECT_EQ(messages.shown().back().title, "储存错误提示");
    EXPECT_FALSE(w->统计表格.Visible());
}

TEST_F(MonthlyIncomeTest, WithoutACatalogueFileNothingIsCounted) {
    std::remove(folder.abs(kCatalogueFile).c_str());
    writeMonth(2026, 1, saleLine("饮料", "1", "1", "1", "2026年1月1日"));
    openIncome();
    // Unlike a successful reading, which replaces the list, this one has to stop before the old
    // entry is touched.
    w->分类清单.AddItem("旧种类");
    messages.expect("找不到商品分类资料档案、无法统计");
    chooseYear("2026年");
    EXPECT_EQ(w->分类清单.ListCount(), 1) << "the category list is left as it was";
}

// The arrangement buttons pressed where they show: each looks pressed
// while held, and its release turns the table and gives way to the other.
TEST_F(MonthlyIncomeTest, RealPressesTurnTheTableBothWays) {
    writeMonth(2026, 6, saleLine("饮料", "1", "5", "1", "2026年6月3日"));
    openIncome();
    chooseYear("2026年");
    EXPECT_TRUE(forms::testing::clickPictureButton(w->每月直表).changedWhileHeld);
    EXPECT_TRUE(w->每月直表.Picture().sameAs(w->直排图[0].Picture()));
    ASSERT_TRUE(w->每月横表.Visible());
    EXPECT_FALSE(drawnHorizontally());
    EXPECT_TRUE(forms::testing::clickPictureButton(w->每月横表).changedWhileHeld);
    EXPECT_TRUE(w->每月横表.Picture().sameAs(w->横排图[0].Picture()));
    EXPECT_TRUE(w->每月直表.Visible());
    EXPECT_TRUE(drawnHorizontally());
}

TEST_F(MonthlyIncomeTest, TheOrientationIsKeptForTheNextTable) {
    writeMonth(2026, 6, saleLine("饮料", "1", "5", "1", "2026年6月3日"));
    openIncome();
    chooseYear("2026年");
    ASSERT_TRUE(w->每月直表.Visible());

    // Press and release only change the picture, index 1 while held and index 0 after. The turning
    // is checked on the separate click that follows.
    mouseDown(w->每月直表);
    EXPECT_TRUE(w->每月直表.Picture().sameAs(w->直排图[1].Picture()));
    mouseUp(w->每月直表);
    EXPECT_TRUE(w->每月直表.Picture().sameAs(w->直排图[0].Picture()));
    click(w->每月直表);
    EXPECT_FALSE(w->每月直表.Visible());
    EXPECT_TRUE(w->每月横表.Visible());
    EXPECT_FALSE(drawnHorizontally());
    // Turned, the columns become lines. June has a limit of 6 + 5 = 11, so the height is 12 * 255
    // + 15 = 3075.
    EXPECT_EQ(w->统计表格.Height(), (w->displayLimit + 1) * 255 + 15);

    // The new table has another size, a limit of 3 + 5 = 8 and a height of 9 * 255 + 15 = 2310, so
    // the check cannot pass on the old drawing.
    chooseMonth("6月份 出售记录");
    EXPECT_TRUE(w->每月横表.Visible());
    EXPECT_EQ(w->统计表格.Height(), (w->displayLimit + 1) * 255 + 15) << "drawn transposed again";

    mouseDown(w->每月横表);
    EXPECT_TRUE(w->每月横表.Picture().sameAs(w->横排图[1].Picture()));
    mouseUp(w->每月横表);
    click(w->每月横表);
    EXPECT_TRUE(w->每月直表.Visible());
    EXPECT_FALSE(w->每月横表.Visible());
    EXPECT_TRUE(drawnHorizontally());
}

TEST_F(MonthlyIncomeTest, AYearWithoutFilesHidesBothOrientationButtons) {
    writeMonth(2026, 6, saleLine("饮料", "1", "5", "1", "2026年6月3日"));
    openIncome();
    chooseYear("2026年");
    // The table is turned first, so that the last check can show that a year without files puts
    // the arrangement back to horizontal.
    click(w->每月直表);
    // The year is chosen directly and the clock is not moved: that the timer is idle shows the
    // reader was not started, not that it has finished.
    chooseText(w->每天年份, "2025年");
    EXPECT_EQ(w->每天月份.Text(), "查无出售记录档案");
    EXPECT_FALSE(w->每天月份.Enabled());
    EXPECT_FALSE(w->每月直表.Visible());
    EXPECT_FALSE(w->每月横表.Visible());
    EXPECT_FALSE(w->统计表格.Visible());
    EXPECT_FALSE(clock.isRunning(w->查询档案));

    chooseYear("2026年");
    EXPECT_TRUE(drawnHorizontally());
}

TEST_F(MonthlyIncomeTest, ADamagedLineIsRepairedAndTheProgramEnds) {
    const std::string sound = saleLine("饮料", "1", "5", "1", "2026年7月3日");
    writeMonth(2026, 3, sound);
    // The second line ends after two items. The repair drops it and keeps the sound line before
    // it.
    writeMonth(2026, 7, sound + "\"6905\",\"饮料\"\r\n");
    openIncome();
    messages.expect(kReadError).expect("完成 : 交易记录 档案修复");
    chooseYear("2026年");
    EXPECT_EQ(messages.shown().front().title, "档案需修复提示");
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(monthBytes(2026, 7),
              test::gbk("\"6901\",\"饮料\",\"品名\",\"规格\",\"1\",\"5\",\"1\",\"\",\"\",\"2026年7月3日\",\"\",\"\","
                        "\"\",\"C1\",42\r\n"));
    EXPECT_EQ(monthBytes(2026, 3), test::gbk(sound)) << "only the damaged month is repaired";
    EXPECT_FALSE(clock.isRunning(w->查询档案));
    EXPECT_FALSE(w->统计表格.Visible());
}

TEST_F(MonthlyIncomeTest, AMonthThatCannotBeOpenedIsSaidAndNotRepaired) {
    const std::string sound = saleLine("饮料", "1", "5", "1", "2026年7月3日");
    writeMonth(2026, 7, sound);
    // The fault matches July's path exactly. The file itself is sound, so an opening error taken
    // for damage would show as a program end or as changed bytes.
    setReadFaultForTests([](std::string_view path) { return path == monthlySalesFile(2026, 7); });
    openIncome();
    messages.expect("无法开启交易记录档案 : \\出售资料\\2026年7月出售记录.bat");
    chooseYear("2026年");
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_EQ(monthBytes(2026, 7), test::gbk(sound));
    EXPECT_FALSE(w->统计表格.Visible());
    EXPECT_FALSE(clock.isRunning(w->查询档案));
}

TEST_F(MonthlyIncomeTest, ASaleDateThatIsNoDateIsLeftOutAndCountedNotRepaired) {
    const std::string lines = saleLine("饮料", "1", "5", "1", "2026年8月3日") +
                              saleLine("饮料", "1", "7", "1", "八月某日") +
                              saleLine("零食", "1", "9", "1", "2026年2月30日") +
                              saleLine("零食", "1", "4", "1", "2026年8月12日");
    writeMonth(2026, 8, lines);
    openIncome();
    chooseYear("2026年");
    // Column 9 is the income sum behind eight months, and 5 + 7 + 9 + 4 = 25. The two lines
    // without a usable date are in it, so the year's table does not need the day.
    EXPECT_EQ(w->displayTable.cell(3, 9), "25") << "by month every line counts";

    messages.expect("有 2 笔交易记录的出售日期无法辨识，未列入统计");
    chooseMonth("8月份 出售记录");
    EXPECT_EQ(messages.shown().back().title, "问题提示");
    EXPECT_TRUE(w->统计表格.Visible()) << "the table came first";
    // Only the two lines with a real day are counted, 5 + 4 = 9, and the last of them on the 12th
    // sets the width. 2月30日 has the form of a date but is not a day of the calendar, so it is left
    // out like the plain text.
    EXPECT_EQ(w->fileLineNo, 2);
    EXPECT_EQ(w->displayLimit, 12 + 5);
    EXPECT_EQ(w->displayTable.cell(3, 13), "9");
    EXPECT_EQ(monthBytes(2026, 8), test::gbk(lines));
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(MonthlyIncomeTest, AMonthOfMoreThanTenThousandLinesIsReadWhole) {
    std::string lines;
    // One line more than ten thousand, each with an income of 2, so a reader that stopped at ten
    // thousand would show 20000 instead of 20002.
    for (int i = 0; i < 10001; ++i) lines += saleLine("饮料", "1", "2", "1", "2026年9月1日");
    writeMonth(2026, 9, lines);
    openIncome();
    chooseYear("2026年");
    EXPECT_EQ(w->fileLineNo, 10001);
    EXPECT_EQ(w->displayTable.cell(2, 9), "20002");
    EXPECT_EQ(monthBytes(2026, 9), test::gbk(lines));
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(MonthlyIncomeTest, ChoosingAnotherFontSizeDoesNotRedrawTheIncomeTable) {
    writeMonth(2026, 6, saleLine("饮料", "1", "5", "1", "2026年6月3日"));
    openIncome();
    chooseYear("2026年");
    // The number of recorded drawing operations is compared as well as the height, since a redraw
    // at the same size would leave the height alone.
    const std::size_t drawn = w->统计表格.drawOps().size();
    const double height = w->统计表格.Height();
    chooseText(w->文字大小, "12");
    EXPECT_EQ(w->统计表格.drawOps().size(), drawn);
    EXPECT_EQ(w->统计表格.Height(), height);
    click(w->每月直表);
    EXPECT_EQ(w->统计表格.Height(), (w->displayLimit + 1) * 325 + 15) << "the next drawing takes the size";
}

}  // namespace
}  // namespace tallyro
