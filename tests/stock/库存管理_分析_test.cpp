// The yearly stock analysis panel: the year box, the monthly quantities and
// purchase values of the stock bought in the chosen year, the totals and
// the bars.
#include "stock/库存管理.h"

#include "catalogue/month_chart.h"
#include "stock_window_fixture.h"
#include "support/forms/fit_check.h"
#include "support/forms/month_figures_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseMove;
using test::Stock;

class StockAnalysisTest : public test::StockWindowTest {
protected:
    void SetUp() override {
        StockWindowTest::SetUp();
        // The list of years ends with the clock's year, and that year is the one chosen at first,
        // so a fixed date keeps the expectations from depending on the day of the run.
        test::setFixedClock(2026, 5, 17);
    }
    // The stock file has to be written before the window loads it. The panel is computed within
    // the click, so the captions and bars can be read as soon as this returns.
    库存管理& analyse(const std::vector<Stock>& stock) {
        writeStock(stock);
        库存管理& w = openLoaded();
        click(w.库存分析);
        return w;
    }
    static void chooseYear(库存管理& w, const std::string& year) {
        // Picks the year by its text, as its index depends on the first year in the list. A
        // missing year is a failure that does not stop the test, so the checks after it then run
        // on the year chosen before.
        for (int i = 0; i < w.分析年.ListCount(); ++i)
            if (w.分析年.List(i) == year) return chooseItem(w.分析年, i);
        ADD_FAILURE() << "no year " << year;
    }
};

TEST_F(StockAnalysisTest, TwoMarchRowsMakeTheTallestBarWithTheirSums) {
    // Only 甲 and 乙 count for March: 10 + 5 = 15 pieces and 2 x 10 + 4 x 5 = 40. 丁 is from another
    // year, 戊 has no date and 己 has one that can't be read; each would add 10000 if it were let
    // in. 庚 falls in July with nothing in stock.
    库存管理& w = analyse({
        {.name = "甲", .date = "2026年3月5日", .price = "2", .quantity = "10"},
        {.name = "乙", .date = "2026年3月20日", .price = "4", .quantity = "5"},
        {.name = "丙", .date = "2026年7月1日", .price = "1", .quantity = "8"},
        {.name = "丁", .date = "2025年3月1日", .price = "100", .quantity = "100"},
        {.name = "戊", .date = "", .price = "100", .quantity = "100"},
        {.name = "己", .date = "不是日期", .price = "100", .quantity = "100"},
        {.name = "庚", .date = "2026年7月9日", .price = "3", .quantity = "0"},
    });
    EXPECT_TRUE(w.年库存窗.Visible());
    EXPECT_EQ(w.分析年.Text(), "2026年");
    EXPECT_EQ(w.月数量[3].Caption(), "15");
    EXPECT_EQ(w.月收入[3].Caption(), "40");
    EXPECT_EQ(w.月数量[7].Caption(), "8") << "quantity 0 counts 0";
    EXPECT_EQ(w.月收入[7].Caption(), "8");
    // Index 0 is the year's total, 1 to 12 are the months: 15 + 8 = 23 and 40 + 8 = 48.
    EXPECT_EQ(w.月数量[0].Caption(), "23");
    EXPECT_EQ(w.月收入[0].Caption(), "48");
    EXPECT_EQ(w.月收入[1].Caption(), "0");
    // The month with the largest amount is lifted the full 1875 twips, from the rest position 2235
    // to 360.
    EXPECT_EQ(w.收入剂量[3].Top(), 360);
    // The body starts 105 below the top piece and reaches down to 2340, so its height changes with
    // its top.
    EXPECT_EQ(w.中间[3].Top(), 465);
    EXPECT_EQ(w.中间[3].Height(), 2340 - 465);
    // 1875 / (40 / 8): 375 above the rest position.
    EXPECT_EQ(w.收入剂量[7].Top(), 2235 - 375);
    EXPECT_EQ(w.收入剂量[1].Top(), 2235);
    EXPECT_EQ(w.中间[1].Height(), 2340 - 2340) << "a month with nothing keeps a body of no height";
}

TEST_F(StockAnalysisTest, AnotherYearComputesAgainAndAYearWithNothingShowsNoBars) {
    库存管理& w = analyse({{.date = "2026年3月5日", .price = "2", .quantity = "10"},
                           {.date = "2009年12月5日", .price = "0.5", .quantity = "3"}});
    // Bars are scaled by the chosen year's own largest month: 0.5 x 3 = 1.5 in December 2009
    // stands as high as a month of thousands would.
    chooseYear(w, "2009年");
    // March held 10 pieces in 2026; the figures of the year shown before must not stay behind.
    EXPECT_EQ(w.月数量[3].Caption(), "0");
    EXPECT_EQ(w.月收入[12].Caption(), "1.5");
    EXPECT_EQ(w.收入剂量[12].Top(), 360);
    chooseYear(w, "2010年");
    // Runs from 0 so that the total is checked for leftovers as well.
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(w.月数量[m].Caption(), "0") << m;
        EXPECT_EQ(w.月收入[m].Caption(), "0") << m;
    }
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(w.收入剂量[m].Top(), 2235) << m;
        // A year without stock has no largest month to scale by. Its bodies are moved out of sight
        // at -3000, whereas an empty month in a year with stock keeps a body of height 0 at 2340.
        EXPECT_EQ(w.中间[m].Top(), -3000) << m;
    }
}

TEST_F(StockAnalysisTest, TheYearsRunFrom2007ToTheClocksYearAndTheBorderIsDrawnOnce) {
    库存管理& w = analyse({{.date = "2026年3月5日", .price = "2", .quantity = "10"}});
    // 2007 to 2026, both included, makes 20 entries; a later clock year would lengthen the list.
    ASSERT_EQ(w.分析年.ListCount(), 20);
    EXPECT_EQ(w.分析年.List(0), "2007年");
    EXPECT_EQ(w.分析年.List(19), "2026年");
    const std::vector<forms::DrawOp>& border = w.年库存窗.drawOps();
    ASSERT_EQ(border.size(), 4u);
    const forms::Color colours[4] = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160), forms::rgb(0, 61, 220),
                                     forms::rgb(128, 128, 128)};
    // Each box lies 15 twips inside the one before it: the first runs from 0 to 10800 across, the
    // last from 45 to 10755. The order matters, as the colours go from the outermost box inwards.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(border[k].kind, forms::DrawOp::Kind::Box);
        EXPECT_EQ(border[k].color, colours[k]);
        EXPECT_EQ(border[k].x1, 15.0 * static_cast<double>(k));
        EXPECT_EQ(border[k].x2, 10815 - 15.0 * static_cast<double>(k + 1));
        EXPECT_EQ(border[k].y2, 3975 - 15.0 * static_cast<double>(k + 1));
    }
    // A second click must neither fill the year list again nor add four more boxes to the drawing.
    click(w.库存分析);
    EXPECT_EQ(w.分析年.ListCount(), 20);
    EXPECT_EQ(w.年库存窗.drawOps().size(), 4u);
}

TEST_F(StockAnalysisTest, TheRestockPanelGoesAndTheCloseButtonShowsItsNormalFaceAgain) {
    writeStock({{.name = "甲", .date = "2026年3月5日", .price = "2", .quantity = "10"}});
    库存管理& w = openLoaded();
    // Shown by hand, so that the click has an open panel to put away.
    w.补货窗.setVisible(true);
    click(w.库存分析);
    EXPECT_FALSE(w.补货窗.Visible());
    mouseMove(w.关闭视窗[5]);
    EXPECT_TRUE(shows(w.关闭视窗[5], "关闭亮"));
    // The button gets its normal face back from a move over the panel around it, so the pointer
    // has to go there before the picture is checked.
    mouseMove(w.年库存窗);
    EXPECT_TRUE(shows(w.关闭视窗[5], "关闭暗"));
}

// A row whose amount passes what the sums can hold is named in a message;
// the others are shown and summed.
TEST_F(StockAnalysisTest, ARowOfAHugeAmountIsNamedAndTheOthersAreSummed) {
    // Queued before analyse, because the message comes up during the click inside it.
    messages.expect("未加入分析");
    // 9999999999 x 99999 is 999989999900001, more than the 922337203685477 a stored figure can
    // hold, while its price and its quantity are each in range. Only the product is refused.
    库存管理& w = analyse({
        {.barcode = "6901", .name = "甲", .date = "2026年3月5日", .price = "2", .quantity = "10"},
        {.barcode = "6901234567890", .category = "进口休闲零食", .name = "特级原味综合坚果礼盒装", .spec = "500克",
         .date = "2026年3月6日", .price = "9999999999", .quantity = "99999"},
        {.barcode = "6903", .name = "丙", .date = "2026年7月1日", .price = "1", .quantity = "8"},
    });
    ASSERT_EQ(messages.shown().size(), 1u);
    const MessageRequest& told = messages.shown()[0];
    // The row is named by barcode, category, name and spec, so that the user can find it among
    // similar goods.
    EXPECT_NE(told.text.find("6901234567890 进口休闲零食 特级原味综合坚果礼盒装 500克"), std::string::npos) << told.text;
    EXPECT_EQ(told.text.find("甲"), std::string::npos) << told.text;
    EXPECT_EQ(told.title, "库存分析 提示");
    EXPECT_EQ(told.icon, MsgIcon::Exclamation);
    EXPECT_TRUE(w.年库存窗.Visible());
    // A refused row adds to neither figure: with its 99999 pieces March would show 100009. The
    // totals likewise hold only the two good rows, 20 + 8 = 28 and 10 + 8 = 18.
    EXPECT_EQ(w.月数量[3].Caption(), "10");
    EXPECT_EQ(w.月收入[3].Caption(), "20");
    EXPECT_EQ(w.月收入[7].Caption(), "8");
    EXPECT_EQ(w.月收入[0].Caption(), "28");
    EXPECT_EQ(w.月数量[0].Caption(), "18");
}

TEST_F(StockAnalysisTest, AWideTotalKeepsItsPlaceAndEndsInsideTheChart) {
    库存管理& w = analyse({{.date = "2026年1月1日", .price = "1234567.8", .quantity = "1"}});
    EXPECT_EQ(w.月收入[0].Caption(), "1234567.8");
    EXPECT_EQ(w.月收入[0].Left(), 10185);
    // The label grows to the right from its fixed left edge, so its right edge is the one to
    // check; it has to end at least 60 twips before the chart does.
    EXPECT_LE(w.月收入[0].Left() + w.月收入[0].Width(), w.Picture1.Width() - 60);
    EXPECT_EQ(w.月数量[0].Left(), 10200) << "a narrow total keeps its place";
}

TEST_F(StockAnalysisTest, ABigStocksMonthsStandApartAndDecemberLeavesTheTotalWhole) {
    // Eleven months of 117815.3125 and a December of 1178153.1234, twelve
    // characters, that stood over the year's total.
    std::vector<Stock> stock;
    // The amounts use all four decimals on purpose, as the length of the text and not the size of
    // the amount is what crowds the row. The total, 2474121.5609, is twelve characters long too.
    for (int m = 1; m <= 11; ++m)
        stock.push_back({.date = "2026年" + std::to_string(m) + "月1日", .price = "117815.3125", .quantity = "1"});
    stock.push_back({.date = "2026年12月1日", .price = "1178153.1234", .quantity = "1"});
    库存管理& w = analyse(stock);
    ASSERT_EQ(w.月收入[12].Caption(), "1178153.1234");
    // Checks only the two rows of figures, so that a finding about another control of the window
    // does not fail this test.
    const auto findings = forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.月收入, &w.月数量}));
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    for (forms::ControlArray<forms::Label>* row : {&w.月收入, &w.月数量})
        EXPECT_LT((*row)[12].Left() + (*row)[12].Width(), (*row)[0].Left()) << "December overprints the total";
    // The totals stay where they are, so December can't be cleared by pushing them to the right.
    // The chart must still end inside the panel, and the panel inside the window.
    EXPECT_EQ(w.月收入[0].Left(), 10185);
    EXPECT_EQ(w.月数量[0].Left(), 10200);
    EXPECT_LE(w.Picture1.Left() + w.Picture1.Width(), w.年库存窗.Width() - 60);
    EXPECT_LE(w.年库存窗.Left() + w.年库存窗.Width(), w.Width());
}

// ---- Month figures too wide for their columns ----

// 1234567.89 x 99999, within the currency range: a month amount of 15
// characters, 900 twips wide at the smallest size in a column of 720.
const Stock kWidestRow = {.date = "", .price = "1234567.89", .quantity = "99999"};
// 123456789000 less 1234567.89. The year of twelve such months, 1481466653185.32, is still within
// range, so no row is refused and no message comes up.
constexpr const char* kWidestAmount = "123455554432.11";

// Makes one record for each month listed, dated on its first day, which replaces the date of the
// row given. Records follow the order of the groups, not the calendar. A month named in two groups
// would get two records and a summed figure, so the cases name each month once.
std::vector<Stock> stockOfMonths(std::initializer_list<std::pair<std::vector<int>, Stock>> groups) {
    std::vector<Stock> stock;
    for (const auto& [months, row] : groups) {
        for (int m : months) {
            Stock bought = row;
            bought.date = "2026年" + std::to_string(m) + "月1日";
            stock.push_back(bought);
        }
    }
    return stock;
}

struct Screen {
    int width, height;
};
// One screen on each side of 1024 pixels: below it the window keeps its design size.
constexpr Screen kScreens[] = {{800, 600}, {1280, 1024}};

class StockAnalysisFiguresTest : public StockAnalysisTest {
protected:
    void TearDown() override {
        // The screen size is shared by all forms and outlives the test, so it is put back here for
        // the tests that follow.
        forms::resetScreenPixels();
        StockAnalysisTest::TearDown();
    }
    库存管理& analyseOn(const Screen& screen, const std::vector<Stock>& stock) {
        forms::setScreenPixels(screen.width, screen.height);
        writeStock(stock);
        库存管理& w = openLoaded();
        // Fired by hand when it is waiting, and before the click, so that the figures are laid out
        // after the window's size is settled.
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        click(w.库存分析);
        return w;
    }
};

// Every month's figure is whole, apart from the next and the total, inside
// its row's rules and under its own month's bar, on both screens: the
// widest figures a stock row can give in every month, in two months side
// by side, in one month among short ones, and a big shop's year.
TEST_F(StockAnalysisFiguresTest, EveryMonthsFigureReadsWholeUnderItsOwnMonth) {
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Ten characters with a quantity of 1; small gives 12.5 x 3 = 37.5, four characters. They
    // stand beside the widest figure to show whether it takes room from its neighbours.
    const Stock tenFigures = {.price = "1234567.89", .quantity = "1"};
    const Stock small = {.price = "12.5", .quantity = "3"};
    struct Case {
        const char* name;
        std::vector<Stock> stock;
        int wideMonth;
    };
    // wideMonth is a month that must show the 15-character amount, a proof that the case really
    // has the width it is named for; 0 means the case has none.
    const Case cases[] = {
        {"every month 15 characters", stockOfMonths({{all, kWidestRow}}), 7},
        {"March and April 15 characters among 10",
         stockOfMonths({{{1, 2, 5, 6, 7, 8, 9, 10, 11, 12}, tenFigures}, {{3, 4}, kWidestRow}}), 3},
        {"December 15 characters among short ones",
         stockOfMonths({{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, small}, {{12}, kWidestRow}}), 12},
        {"January 15 characters among short ones",
         stockOfMonths({{{1}, kWidestRow}, {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, small}}), 1},
        {"a big shop's year", stockOfMonths({{all, tenFigures}}), 0},
    };
    for (const Screen& screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(screen.width) + " x " +
                         std::to_string(screen.height));
            库存管理& w = analyseOn(screen, c.stock);
            if (c.wideMonth != 0) {
                EXPECT_EQ(w.月收入[c.wideMonth].Caption(), kWidestAmount);
            }
            // The lower edge of the bars' base is the upper limit for the amounts, so a figure
            // moved up for room can't run into the bars.
            const double barsEnd = w.底座[1].Top() + w.底座[1].Height();
            const struct {
                const forms::ControlArray<forms::Label>* row;
                // The amounts lie between the bars and Line3, the quantities between Line3 and
                // Line5. The 15 twips added keep the quantities off the line itself.
                double top, bottom;
            } rows[] = {{&w.月收入, barsEnd, w.Line3.Y1()}, {&w.月数量, w.Line3.Y1() + 15, w.Line5.Y1()}};
            for (const auto& row : rows) {
                const std::vector<std::string> faults =
                    forms::testing::monthFigureFaults(*row.row, w.收入剂量, row.top, row.bottom);
                // Each fault is reported without stopping, so one run shows all the months that
                // are wrong on both screens.
                for (const std::string& fault : faults) ADD_FAILURE() << fault;
            }
            const auto findings =
                forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.月收入, &w.月数量}));
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
            // Unloads the window, so the next case loads its own stock at its own screen size. The
            // reference w must not be used after this.
            reopen();
        }
    }
}

TEST_F(StockAnalysisTest, ThePanelsPlaces) {
    // One record is enough, as only places and fixed captions are checked; its short figures leave
    // the labels at their usual places.
    库存管理& w = analyse({{.date = "2026年1月1日", .quantity = "1"}});
    EXPECT_EQ(w.分析年.Left(), 240);
    EXPECT_EQ(w.分析年.Top(), 165);
    EXPECT_EQ(w.计量标签.Caption(), "库存 数量 金额");
    EXPECT_EQ(w.Picture1.Left(), 240);
    EXPECT_EQ(w.Picture1.Top(), 720);
    EXPECT_EQ(w.字[10].Caption(), "10月");
    // Months of one digit have a space before 月, those of two digits have none.
    EXPECT_EQ(w.字[1].Caption(), "1 月");
    // The columns are 720 twips apart, counted from January: the twelfth bar stands at 1080 + 7920
    // = 9000.
    EXPECT_EQ(w.收入剂量[12].Left(), 1080 + 720 * 11);
    EXPECT_EQ(w.月收入[2].Left(), 1215 + 720);
    EXPECT_EQ(w.月数量[2].Top(), 2835);
    EXPECT_EQ(w.标签[23].Caption(), "库存金额");
    EXPECT_EQ(w.标签[22].Caption(), "库存数量");
    EXPECT_EQ(w.标签[20].Caption(), "共计");
    EXPECT_EQ(w.月收入[0].Left(), 10185);
    EXPECT_EQ(w.月数量[0].Left(), 10200);
    EXPECT_EQ(w.Line1[9].X1(), 9600);
}

}  // namespace
}  // namespace tallyro
