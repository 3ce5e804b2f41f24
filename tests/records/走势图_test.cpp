// The profit trend chart under the product statistics by month: its scale,
// the markers' heights, the drawing steps and the notice for too small a
// profit.
#include <limits>

#include "record_query_fixture.h"
#include "records/trend_chart.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::rgb;
using test::Goods;
using test::goodsSaleLine;

// The cases fit a step of one unit in the value's second digit, at least 100, with the top one
// step above the whole steps in the value. 12345 has five digits, so the step is 1000 and 12 whole
// steps plus one give 13000. An exact multiple still moves up, 10000 to 11000, which keeps the
// largest month below the top.
TEST(TrendChartScale, TheTopIsTheNextStepAboveTheLargestMonth) {
    struct Case {
        std::int64_t largest, top;
    };
    const std::vector<Case> cases = {{10, 100},     {99, 100},      {250, 300},      {950, 1000},
                                     {999, 1000},   {1000, 1100},   {1234, 1300},    {9950, 10000},
                                     {10000, 11000}, {12345, 13000}, {99999, 100000}, {2147483647, 2200000000},
                                     {9000000000000000000, 9100000000000000000}};
    for (const Case& c : cases) EXPECT_EQ(chartScaleTop(c.largest), c.top) << c.largest;
}

// Near the end of the 64-bit range one more step may not exist: 9220000000000000000 holds 92 steps
// of 10^17 and the 93rd exceeds 9223372036854775807. The top then stops at that limit instead of
// overflowing.
TEST(TrendChartScale, BeyondTheLastStepTheTopIsTheLargestValue) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(chartScaleTop(kLargest), kLargest);
    EXPECT_EQ(chartScaleTop(9220000000000000000), kLargest) << "93 × 10^17 has no 64-bit value";
}

TEST(TrendChartScale, TheLargestValueIsRoundedWhenItTakesTheLead) {
    std::array<double, 12> values{};
    EXPECT_EQ(largestChartValue(values), 0);
    values = {-5, 9.6, 3};
    EXPECT_EQ(largestChartValue(values), 10);
    values = {10.5, 10.4};
    EXPECT_EQ(largestChartValue(values), 10) << "10.5 leads and rounds to the even 10; 10.4 beats 10";
    values = {12.5, 12.6};
    EXPECT_EQ(largestChartValue(values), 13);
}

// Each test starts with an open window in the goods sales statistics. `w` points to the window
// that open() returns by reference, so nothing here deletes it.
class TrendChartTest : public test::RecordQueryTest {
protected:
    查询记录* w = nullptr;
    void SetUp() override {
        RecordQueryTest::SetUp();
        w = &open();
        chooseMode(*w, "商品出售统计");
    }
    // Months 1 to 12 with these profits (column 4), the totals row at
    // `totalsRow`, drawn as the statistics by month.
    void drawProfits(const std::vector<std::string>& profits, int totalsRow = 13) {
        w->displayTable.clear();
        for (std::size_t i = 0; i < profits.size(); ++i) w->displayTable.set(static_cast<int>(i) + 1, 4, profits[i]);
        // Only column 0 of the totals row is written. Row 13 lies below the twelve months; a
        // smaller `totalsRow` lands on a month's row, which keeps the profit set above.
        w->displayTable.set(totalsRow, 0, "共计");
        w->displayLimit = totalsRow;
        w->dayByDayMode = false;
        w->绘出统计();
    }
    std::vector<std::string> valueCaptions() const {
        std::vector<std::string> captions;
        for (int k = 0; k <= 4; ++k) captions.push_back(w->走势金额[k].Caption());
        return captions;
    }
};

using Captions = std::vector<std::string>;

// Month 3 holds a loss larger in size than most of the cases, and it must not count for the scale.
// The captions are multiples of a quarter of the top, so 950 gives 1000 and steps of 250. The
// marker's Tag keeps the profit as written, 9.6 and not 10.
TEST_F(TrendChartTest, TheLargestMonthSetsTheTopAndTheCaptions) {
    struct Case {
        const char* largest;
        const char* top;
        Captions captions;
    };
    const std::vector<Case> cases = {
        {"9.6", "100", {"0", "25", "50", "75", "100"}},
        {"950", "1000", {"0", "250", "500", "750", "1000"}},
        {"1000", "1100", {"0", "275", "550", "825", "1100"}},
        {"10000", "11000", {"0", "2750", "5500", "8250", "11000"}},
        {"99999", "100000", {"0", "25000", "50000", "75000", "100000"}},
    };
    for (const Case& c : cases) {
        drawProfits({"3", c.largest, "-50000"});
        EXPECT_EQ(w->走势金额[4].Tag(), c.top) << c.largest;
        EXPECT_EQ(valueCaptions(), c.captions) << c.largest;
        EXPECT_EQ(w->金额点[2].Tag(), c.largest);
        EXPECT_TRUE(w->走势图.Visible());
        EXPECT_FALSE(w->无法统计.Visible());
    }
    EXPECT_EQ(w->走势金额[4].Left() + w->走势金额[4].Width(), 930) << "captions end where designed";
    EXPECT_EQ(w->走势金额[0].Left() + w->走势金额[0].Width(), 945);
}

// A scale of eleven digits and more: each value caption reads as its
// figure, whole inside the chart, and left of the value axis while it fits
// there at the smallest size; the axis keeps one size of figures.
TEST_F(TrendChartTest, ValueCaptionsOfElevenDigitsAndMoreReadWhole) {
    struct Case {
        const char* largest;
        Captions captions;
    };
    // The last value is beyond the 64-bit range, so the top is 9223372036854775807. Its quarter is
    // cut to 2305843009213693951, and four of those make the top caption read 3 less than the
    // limit.
    const std::vector<Case> cases = {
        {"10500000000", {"0", "2750000000", "5500000000", "8250000000", "11000000000"}},
        {"99999999999", {"0", "25000000000", "50000000000", "75000000000", "100000000000"}},
        {"950", {"0", "250", "500", "750", "1000"}},
        {"9300000000000000000",
         {"0", "2305843009213693951", "4611686018427387902", "6917529027641081853", "9223372036854775804"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        drawProfits({"3", c.largest});
        EXPECT_EQ(valueCaptions(), c.captions);
        const auto findings = forms::testing::fitFindingsOf(*w, forms::testing::elementsOf({&w->走势金额}));
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        for (int k = 0; k <= 4; ++k) {
            const forms::Label& caption = w->走势金额[k];
            EXPECT_EQ(caption.FontSize(), w->走势金额[4].FontSize()) << k << " one size along the axis";
            EXPECT_GE(caption.Left(), 30) << k << " inside the chart's frame";
            // A caption no wider than 900 in the smallest size has to end by 945. A wider one may
            // cross the axis, but must still start inside the frame and pass the fit check.
            if (forms::textWidth({"宋体", forms::kSmallestFittingSize, true}, caption.Caption()) <= 900) {
                EXPECT_LE(caption.Left() + caption.Width(), 945) << k << " clear of the axis";
            }
        }
    }
}

TEST_F(TrendChartTest, MarkersStandAtTheHeightOfTheirProfit) {
    // The top is 1000: half of it reaches the grid line of 500.
    drawProfits({"500", "950", "-20", "0", "50", "57", "60", "800", "", "abc", "250", "400"});
    ASSERT_EQ(w->走势金额[4].Tag(), "1000");
    // A marker's top is 2340 less its share of 2100, held at 2220 at the lowest: 57 would give
    // 2220.3 and stays on the baseline, 60 gives 2214 and leaves it. Losses, empty cells and text
    // without a number stay down too. For 950 the expected 344.94 is 2340 - 2100 / 1.0526, with
    // 1000 / 950 taken to four decimals; the exact ratio gives 345, which the tolerance of 0.01
    // tells apart.
    const std::vector<double> tops = {1290, 344.94, 2220, 2220, 2220, 2220, 2214, 660, 2220, 2220, 1815, 1500};
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(w->金额点[i].Top(), tops[static_cast<std::size_t>(i - 1)], 0.01) << i;
    const std::vector<double> centres = {1350, 1830, 2310, 2790, 3270, 3750, 4230, 4710, 5190, 5722, 6322, 6922};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(w->金额点[i].Left(), centres[static_cast<std::size_t>(i - 1)] - 60) << i;
}

// The totals row sits among the months here. Its 1000 still raises the top, yet its own marker
// stays down, and so does month 6 with its 500. Months 1 to 4 rise to about 1385.
TEST_F(TrendChartTest, MonthsFromTheTotalsRowOnStayOnTheBaseline) {
    drawProfits({"500", "500", "500", "500", "1000", "500"}, 5);
    EXPECT_EQ(w->走势金额[4].Tag(), "1100") << "the value of row 5 counts for the scale";
    for (int i = 1; i <= 4; ++i) EXPECT_LT(w->金额点[i].Top(), 2220) << i;
    for (int i = 5; i <= 12; ++i) EXPECT_EQ(w->金额点[i].Top(), 2220) << i;
}

// The retained steps are compared index by index, so their order is fixed as well as their places:
// bands first, then axes, grid, month ticks and the trend line, with the two frames last.
TEST_F(TrendChartTest, TheChartIsDrawnInFourteenStepsUnderTheTitle) {
    drawProfits({"500", "950"});
    EXPECT_EQ(w->走势图.Left(), w->统计表格.Left());
    EXPECT_EQ(w->走势图.Top(), w->分析内容说明.Top() + w->分析内容说明.Height() + 120);
    EXPECT_EQ(w->走势图.Width(), 7245);
    EXPECT_EQ(w->走势图.Height(), 2700);

    struct Op {
        DrawOp::Kind kind;
        int width;
        forms::Color colour;
        double x1, y1, x2, y2;
    };
    const auto line = DrawOp::Kind::Line;
    const auto filled = DrawOp::Kind::FilledBox;
    const forms::Color grey = rgb(154, 154, 154), red = rgb(255, 0, 0);
    std::vector<Op> expected = {
        {filled, 1, rgb(255, 204, 204), 1000, 330, 7245, 810},
        {filled, 1, rgb(255, 204, 204), 1000, 1290, 7245, 1770},
        {filled, 1, rgb(204, 255, 204), 1000, 810, 7245, 1290},
        {filled, 1, rgb(204, 240, 204), 1000, 1770, 7245, 2250},
        {line, 1, grey, 1010, 2295, 7245, 2295},
        {line, 1, grey, 1015, 2295, 1015, 120},
        {line, 2, red, 1000, 2280, 7245, 2280},
        {line, 2, red, 1000, 2265, 1000, 120},
    };
    // Each grid line is a grey shadow 15 lower, a red stub from the axis and a pale line on to the
    // right edge. The ticks of the next loop lie 240 below each, halfway to the next line.
    for (double y : {1770.0, 1290.0, 810.0, 330.0}) {
        expected.push_back({line, 1, grey, 1015, y + 15, 1225, y + 15});
        expected.push_back({line, 1, red, 1015, y, 1215, y});
        expected.push_back({line, 1, rgb(255, 255, 204), 1215, y, 7245, y});
    }
    for (double y : {2010.0, 1530.0, 1050.0, 570.0}) expected.push_back({line, 1, red, 1015, y, 1115, y});
    const std::vector<double> xs = {1350, 1830, 2310, 2790, 3270, 3750, 4230, 4710, 5190, 5722, 6322, 6922};
    for (double x : xs) {
        expected.push_back({line, 1, grey, x + 15, 2080, x + 15, 2280});
        expected.push_back({line, 1, red, x, 2080, x, 2280});
    }
    // Months without a profit keep the baseline of 2220. The trend line joins points 67 right of
    // and below each marker's corner, so twelve markers give eleven segments.
    std::vector<double> centreYs(12, 2220 + 67);
    centreYs[0] = 1290 + 67;    // 500 of 1000
    centreYs[1] = 344.94 + 67;  // 950 of 1000
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        expected.push_back({line, 3, rgb(153, 51, 255), xs[i] - 60 + 67, centreYs[i], xs[i + 1] - 60 + 67, centreYs[i + 1]});
    expected.push_back({DrawOp::Kind::Box, 1, rgb(0, 48, 166), 0, 0, 7230, 2685});
    expected.push_back({DrawOp::Kind::Box, 1, rgb(128, 128, 255), 15, 15, 7215, 2670});

    const std::vector<DrawOp>& ops = w->走势图.drawOps();
    ASSERT_EQ(ops.size(), expected.size());
    for (std::size_t n = 0; n < ops.size(); ++n) {
        const Op& e = expected[n];
        EXPECT_EQ(ops[n].kind, e.kind) << n;
        EXPECT_EQ(ops[n].drawWidth, e.width) << n;
        EXPECT_EQ(ops[n].color, e.colour) << n;
        EXPECT_NEAR(ops[n].x1, e.x1, 0.5) << n;
        EXPECT_NEAR(ops[n].y1, e.y1, 0.5) << n;
        EXPECT_NEAR(ops[n].x2, e.x2, 0.5) << n;
        EXPECT_NEAR(ops[n].y2, e.y2, 0.5) << n;
    }
    EXPECT_FALSE(w->走势图.AutoRedraw()) << "the retained drawing is switched off again";
}

// 9.4 rounds to 9 and is refused, whereas 9.6 rounds to 10 and is drawn in the caption test. The
// full chart before it shows that old steps, markers and captions are taken away, the one after it
// that they come back.
TEST_F(TrendChartTest, TooSmallAProfitShowsOnlyTheNotice) {
    drawProfits({"500", "1000"});
    drawProfits({"9.4", "-300", "0"});
    EXPECT_TRUE(w->走势图.Visible());
    EXPECT_TRUE(w->无法统计.Visible());
    EXPECT_EQ(w->无法统计.Caption(), "收入金额太少无法统计");
    EXPECT_TRUE(w->走势图.drawOps().empty());
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(w->金额点[i].Visible()) << i;
        EXPECT_FALSE(w->月份[i].Visible()) << i;
    }
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(w->走势金额[k].Visible()) << k;

    drawProfits({"500", "1000"});
    EXPECT_FALSE(w->无法统计.Visible());
    EXPECT_TRUE(w->金额点[12].Visible());
    EXPECT_TRUE(w->月份[12].Visible());
    EXPECT_FALSE(w->月份[0].Visible());
}

// Six months of 100 put the totals row at 7, among the rows that count for the scale, so the 600
// there leads to a top of 700. The six markers then stand at 2340 - 300 = 2040, while row 7 stays
// on the baseline.
TEST_F(TrendChartTest, SalesFromJanuaryToJuneScaleTheChartByTheYearsTotal) {
    writeCatalogue({"饮料"});
    for (int m = 1; m <= 6; ++m)
        writeMonth(2026, m, goodsSaleLine(Goods{"饮料"}, "1", "101", "1", "2026年" + std::to_string(m) + "月1日"));
    chooseText(w->查询年份, "2026年");
    chooseText(w->分类清单, "饮料");
    clock.advance(150);
    ASSERT_EQ(w->displayLimit, 7);
    EXPECT_EQ(w->displayTable.cell(7, 4), "600");
    EXPECT_EQ(w->走势金额[4].Tag(), "700") << "the year's total sets the scale";
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w->金额点[i].Top(), 2340 - 2100 * 100 / 700.0) << i;
    for (int i = 7; i <= 12; ++i) EXPECT_EQ(w->金额点[i].Top(), 2220) << i;
}

}  // namespace
}  // namespace tallyro
