// The year analysis in the window: the list of open customer-months and the
// chart, the year selector, a damaged month, opening a listed customer's
// year; and the way from a month total to a returned line.
#include "monthend_window_fixture.h"

#include "stores/record_file.h"
#include "support/forms/fit_check.h"
#include "support/forms/month_figures_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using test::creditSaleLine;
using test::customerLine;

// The repair prompt that ADamagedMonthIsRepaired expects first, kept character for character with
// its punctuation.
constexpr const char* kReadError = "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复";

// Builds one six-field receipt record. The year comes with its 年 already on it and the month goes
// in unpadded. Flag "0" leaves a month open, so the list shows it; flag "1" keeps it out, as June
// shows in the load test below.
std::string receiptLine(const std::string& year, int month, const std::string& flag) {
    return "\"" + year + "\",\"" + std::to_string(month) + "\",\"" + flag + "\",\"0\",\"\",42\r\n";
}

class YearAnalysisWindowTest : public test::MonthEndWindowTest {
protected:
    // The base fixture is set up first, then the clock is fixed in 2026, the year the analysis
    // opens on, so months written for 2026 show without choosing a year. 大华 is written first,
    // which is why choosing customer 0 in the tests below gives 大华.
    void SetUp() override {
        MonthEndWindowTest::SetUp();
        test::setFixedClock(2026, 12, 12);
        writeCustomers(customerLine("大华") + customerLine("张 三"));
    }
    // Finds the row by its text, because a year's position depends on what the list holds. A year
    // that is not listed chooses nothing and leaves the box as it was.
    static void chooseYear(forms::ComboBox& years, const std::string& year) {
        for (int i = 0; i < years.ListCount(); ++i)
            if (years.List(i) == year) chooseItem(years, i);
    }
};

// A big customer's open month: its ten-character total steps down to stay
// whole above its bar instead of running into the next month's.
TEST_F(YearAnalysisWindowTest, ABigOpenMonthsTotalStaysWholeAboveItsBar) {
    // Both months get an open receipt, but that matters to the list alone; the chart's totals need
    // no receipts, as the next test shows by writing none.
    writeReceipts("大华", receiptLine("2026年", 5, "0") + receiptLine("2026年", 6, "0"));
    writeMonth(2026, 5, creditSaleLine("大华", "未结帐", "1234567.89"));
    writeMonth(2026, 6, creditSaleLine("大华", "未结帐", "7654321.98"));
    月结视窗& w = openLoaded();
    // Makes sure the ten characters are really there, since an empty or short label would pass the
    // fit check below.
    ASSERT_EQ(w.月收入[5].Caption(), "1234567.89");
    const auto findings = forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.月收入}));
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
}

// Month totals of eleven digits, alone among small months or in every
// month, on both screens: each reads as its figure, whole, under its own
// bar and clear of its neighbours.
TEST_F(YearAnalysisWindowTest, ElevenDigitMonthTotalsReadWholeUnderTheirOwnBars) {
    // Eleven digits before the point, fourteen characters in all.
    constexpr const char* kWide = "13111148306.05";
    struct Case {
        const char* name;
        std::vector<int> wideMonths;
        const char* otherAmount;
    };
    // The third case leaves its other amount empty because all twelve months are wide and it is
    // never used. The last case has no wide month, so the caption loop checks nothing and the fit
    // and position checks do the work.
    const Case cases[] = {
        {"one wide month among small ones", {3}, "12.5"},
        {"two wide neighbours among ten-figure months", {6, 7}, "1234567.89"},
        {"every month wide", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, ""},
        {"a big shop's ten-figure year", {}, "1234567.89"},
    };
    // The smaller screen is 600 pixels high and so opens the window maximised; the larger one
    // leaves it at its normal size.
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width) + " x " + std::to_string(height));
            // Set before the window opens, because the window takes its size from the screen at
            // that moment.
            forms::setScreenPixels(width, height);
            for (int m = 1; m <= 12; ++m) {
                const bool wide = std::find(c.wideMonths.begin(), c.wideMonths.end(), m) != c.wideMonths.end();
                // All twelve months are written anew for each case, so no amount of the case
                // before is left: June is 12.5 in the first case and wide in the second.
                writeMonth(2026, m, creditSaleLine("大华", "未结帐", wide ? kWide : c.otherAmount));
            }
            月结视窗& w = openLoaded();
            // The timer is enabled when the window is to open maximised. Firing it by hand applies
            // that layout without waiting for the interval.
            if (w.最大化设定.Enabled()) w.最大化设定.fire();
            for (int m : c.wideMonths) EXPECT_EQ(w.月收入[m].Caption(), kWide) << m;
            const auto findings = forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.月收入}));
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
            // The bottom edge of the first month's base serves as the end of the bars for the
            // whole row; the figures are checked between it and the height of the panel.
            const double barsEnd = w.底座[1].Top() + w.底座[1].Height();
            for (const std::string& fault :
                 forms::testing::monthFigureFaults(w.月收入, w.收入剂量, barsEnd, w.查询视窗.Height()))
                ADD_FAILURE() << fault;
            // The next case needs a new window, which reads the new files and the new screen size.
            reopen();
        }
    }
    // The screen size is shared by all windows of the process, so the forced one is taken back
    // once both passes are done.
    forms::resetScreenPixels();
}

// A big shop's year of six- to eight-figure months with months of eleven
// digits among them, on both screens: a wide month stands clear of its
// neighbours' figures, each of which stays in its own column under its bar
// (half-way to the next bars, the gap between figures kept), rather than
// being pushed aside along one crowded line.
TEST_F(YearAnalysisWindowTest, ElevenDigitMonthsAmongABigShopsLeaveTheirNeighboursInTheirColumns) {
    constexpr const char* kWide = "13111148306.05";
    // January is at index 0, hence m - 1 where the months are written.
    const char* const bigShop[12] = {"186649.4", "212765",   "205552.5", "212805.6", "197636.4", "206442.9",
                                     "190572.1", "216880.4", "201692.2", "220385.9", "223259.6", "188895.5"};
    // One wide month inside the year, one at each end where there is a neighbour on one side only,
    // two side by side, and every second month, which puts March between two wide figures.
    const std::vector<std::vector<int>> cases = {{3}, {1}, {12}, {6, 7}, {2, 4, 6, 8, 10, 12}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const std::vector<int>& wideMonths : cases) {
            SCOPED_TRACE(std::to_string(wideMonths.size()) + " wide months from " + std::to_string(wideMonths.front()) +
                         " at " + std::to_string(width) + " x " + std::to_string(height));
            forms::setScreenPixels(width, height);
            for (int m = 1; m <= 12; ++m) {
                const bool wide = std::find(wideMonths.begin(), wideMonths.end(), m) != wideMonths.end();
                writeMonth(2026, m, creditSaleLine("大华", "未结帐", wide ? kWide : bigShop[m - 1]));
            }
            月结视窗& w = openLoaded();
            if (w.最大化设定.Enabled()) w.最大化设定.fire();
            const double barsEnd = w.底座[1].Top() + w.底座[1].Height();
            for (const std::string& fault :
                 forms::testing::monthFigureFaults(w.月收入, w.收入剂量, barsEnd, w.查询视窗.Height()))
                ADD_FAILURE() << fault;
            // Twips from one bar to the next, and the gap kept between two figures; a figure's own
            // column is therefore 720 - 45 = 675 wide.
            constexpr double kStep = 720, kGap = 45;
            for (int m = 1; m <= 12; ++m) {
                const forms::Label& figure = w.月收入[m];
                const double bar = w.收入剂量[m].Left() + w.收入剂量[m].Width() / 2;
                // How far a figure may move to either side of its bar without leaving its column:
                // one 575 wide has (675 - 575) / 2 = 50, and one wider than 675 gets a negative
                // value and is passed over.
                const double slack = (kStep - kGap - figure.Width()) / 2;
                if (slack < 0) continue;  // too wide for its column: it may take its neighbours' room
                // Compares the centre of the figure with the centre of the bar; the 1e-6 takes up
                // floating-point rounding when a figure sits exactly at its limit.
                EXPECT_LE(std::abs(figure.Left() + figure.Width() / 2 - bar), slack + 1e-6)
                    << figure.Caption() << " of month " << m << " pushed out of its column";
            }
            reopen();
        }
    }
    forms::resetScreenPixels();
}

TEST_F(YearAnalysisWindowTest, TheLoadListsTheOpenMonthsAndDrawsTheChart) {
    // March and May stay open while June is flagged as settled, so June must be missing from the
    // list although its file has an unpaid line of 700.
    writeReceipts("大华", receiptLine("2026年", 3, "0") + receiptLine("2026年", 5, "0") + receiptLine("2026年", 6, "1"));
    writeMonth(2026, 3, creditSaleLine("大华", "未结帐", "1000"));
    // The second line has neither a customer nor the 未结帐 mark. Its 50 must stay out of both the
    // list and the chart, so May reads 2000 and not 2050.
    writeMonth(2026, 5, creditSaleLine("大华", "未结帐", "2000") + creditSaleLine("", "", "50"));
    writeMonth(2026, 6, creditSaleLine("大华", "未结帐", "700"));
    月结视窗& w = openLoaded();
    // Row 0 is the column caption; the open months follow with the latest first.
    EXPECT_EQ(lines(w.未结客户清单), (std::vector<std::string>{"年份    月份  客户  月结金额",
                                                                "2026年  5月   大华  2000",
                                                                "2026年  3月   大华  1000"}));
    EXPECT_EQ(w.查询视窗.Left(), 360);
    EXPECT_EQ(w.查询视窗.Top(), 1440);
    // The bars run from 2235 for nothing up to 360 for the year's largest month, a span of 1875.
    // May's 2000 is the largest and reaches 360; March's 1000 is half of it, 2235 - 937.5 =
    // 1297.5, placed at 1297.
    EXPECT_EQ(w.收入剂量[5].Top(), 360);
    EXPECT_EQ(w.中间[5].Top(), 465);
    EXPECT_EQ(w.中间[5].Height(), 1875);
    EXPECT_EQ(w.收入剂量[3].Top(), 1297);
    EXPECT_EQ(w.收入剂量[1].Top(), 2235);
    EXPECT_EQ(w.月收入[5].Caption(), "2000");
    EXPECT_EQ(w.月收入[1].Caption(), "0");

    // No month of 2025 was written. An empty year drops even the caption row, and its bars lie on
    // the base line at 2235.
    chooseYear(w.年月结表, "2025年");
    EXPECT_EQ(w.未结客户清单.ListCount(), 0);
    EXPECT_EQ(w.收入剂量[5].Top(), 2235);
    EXPECT_LT(w.中间[5].Top(), 0) << "no body in an empty year";
    EXPECT_EQ(w.月收入[5].Caption(), "0");
}

TEST_F(YearAnalysisWindowTest, AListedRowOpensItsCustomerInItsYear) {
    // The customer's name contains a blank, the same character that pads the list's columns, so a
    // name cut at the first blank would arrive as 张 alone.
    writeReceipts("张 三", receiptLine("2012年", 4, "0") + receiptLine("2007年", 2, "0"));
    writeMonth(2012, 4, creditSaleLine("张 三", "未结帐", "30"));
    writeMonth(2007, 2, creditSaleLine("张 三", "未结帐", "9"));
    月结视窗& w = openLoaded();
    chooseYear(w.年月结表, "2012年");
    // The caption and one row: the open month of 2007 does not show while 2012 is chosen.
    ASSERT_EQ(w.未结客户清单.ListCount(), 2);
    clickItem(w.未结客户清单, 1);
    EXPECT_EQ(w.查询选项[0].Text(), "张 三") << "the whole name";
    EXPECT_EQ(w.查询选项[1].Text(), "2012年");
    EXPECT_TRUE(w.结帐窗B.Visible());
    // The grid is indexed by month, so April's unpaid amount stands at 4.
    EXPECT_EQ(w.未结表[4].Caption(), "30");

    click(w.关闭结帐);
    chooseYear(w.年月结表, "2007年");
    clickItem(w.未结客户清单, 1);
    EXPECT_EQ(w.查询选项[1].Text(), "2007年") << "added to the grid's years";
    EXPECT_EQ(w.查询选项[1].List(0), "2007年");
    EXPECT_EQ(w.未结表[2].Caption(), "9");
    clickItem(w.未结客户清单, 0);  // the caption: nothing
}

TEST_F(YearAnalysisWindowTest, ADamagedMonthIsRepaired) {
    // A good line followed by one with a single field, so the fault turns up after reading has
    // begun.
    writeMonth(2026, 4, creditSaleLine("大华", "未结帐", "5") + "\"broken\"\r\n");
    // Both messages are announced before the window opens, because the load itself raises them.
    messages.expect(kReadError).expect("完成 : 交易记录 档案修复");
    openLoaded();
    EXPECT_EQ(messages.shown()[0].title, "档案需修复提示");
    // The repair finishes by ending the program, and does so once.
    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(YearAnalysisWindowTest, SavingReceiptsRunsTheAnalysisAgain) {
    writeMonth(2026, 3, creditSaleLine("大华", "未结帐", "80"));
    月结视窗& w = openLoaded();
    EXPECT_EQ(w.未结客户清单.ListCount(), 0) << "never saved: not listed";
    click(w.结帐设定);
    chooseItem(w.查询选项[0], 0);
    chooseYear(w.查询选项[1], "2026年");
    // March is marked as received and then put back, so it is saved as still open. That save gives
    // it the receipt record it lacked, and the list then shows it.
    click(w.已收选[3]);
    click(w.未收选[3]);
    messages.expect("完成 结算表格储存");
    click(w.储存结帐);
    EXPECT_EQ(lines(w.未结客户清单),
              (std::vector<std::string>{"年份    月份  客户  月结金额", "2026年  3月   大华  80"}));
}

// The whole way: a month total, a line, its return, the files and the grid.
TEST_F(YearAnalysisWindowTest, AReturnFromTheMonthTotal) {
    // 小李's 5 must stay out of 大华's figures: the month total is 30 on account plus 12 paid, 42.
    writeMonth(2026, 3,
               creditSaleLine("小李", "未结帐", "5") + creditSaleLine("大华", "未结帐", "30") +
                   creditSaleLine("大华", "", "12"));
    // The field 材料瓶子大 joins the three fields 材料, 瓶子 and 大 of the stock record below; through it
    // the return finds the material to put back. The files are kept in the code page, so the text
    // is converted on the way in and out.
    folder.writeBytes(kCatalogueFile,
                      test::gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",\"2\",\"10\",\"\",\"\",\"\",\"\",\"\",\"8\","
                                "\"\",\"\",\"\",\"材料瓶子大\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                "\"\",\"\",\"\"\r\n"));
    folder.writeBytes(kStockFile, test::gbk("\"S\",\"材料\",\"瓶子\",\"大\",\"2026年1月5日\",\"5\",\"10\",\"5\",\"\","
                                            "\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n"));
    // The catalogue and the stock are read into memory before the window opens; the return changes
    // the stock table as well as the files.
    读取出售设定();
    读取库存商品();
    月结视窗& w = openLoaded();
    click(w.结帐设定);
    chooseItem(w.查询选项[0], 0);
    chooseYear(w.查询选项[1], "2026年");
    ASSERT_EQ(w.月共计[3].Caption(), "42");
    mouseMove(w.月共计[3]);
    mouseDown(w.月共计[3]);
    // The caption and 大华's two lines, the latest first, so the 30 on account is in row 2.
    ASSERT_EQ(w.取货清单.ListCount(), 3);
    clickItem(w.取货清单, 2);  // the first line of the file
    messages.expect("确定要将 [可乐] 的交易资料进行退货动作吗 ?", MsgAnswer::Yes).expect("完成 商品退货 工作");
    click(w.确定退货);
    const std::string march = fromCodePage(folder.readBytes(monthlySalesFile(2026, 3)));
    // Another customer's line must survive when the month's file is written again.
    EXPECT_NE(march.find("小李"), std::string::npos);
    EXPECT_EQ(march.find("\"大华\",\"未结帐\""), std::string::npos);
    EXPECT_NE(march.find("\"大华\",\"\""), std::string::npos);
    // No field held "7" before; it is the "8" counted down by the one piece returned.
    EXPECT_NE(fromCodePage(folder.readBytes(kCatalogueFile)).find("\"7\""), std::string::npos);
    // The stock goes the other way, from 10 to 11.
    EXPECT_EQ(stockTable[0].quantity, "11");
    // The grid follows without being chosen again: nothing is left unpaid, and the total falls
    // from 42 to the 12 paid at once.
    EXPECT_EQ(w.未结表[3].Caption(), "0");
    EXPECT_EQ(w.月共计[3].Caption(), "12");
    EXPECT_FALSE(w.取或资料窗.Visible());
}

}  // namespace
}  // namespace tallyro
