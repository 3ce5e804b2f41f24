// The bar scaling of the analysis charts and their year boxes.
#include "catalogue/month_chart.h"

#include <gtest/gtest.h>

#include <limits>

namespace tallyro {
namespace {

// Feeds twelve monthly amounts to scaleMonthBars and checks where each bar's cap and body land,
// then checks the list of years. amounts() builds the input from pairs of a month counted from 1
// and its amount, so month 3 is bars[2], and months left out stay zero. The greatest positive
// amount sets the scale, and the other bars are sized by their ratio to it.
std::array<Currency, 12> amounts(std::initializer_list<std::pair<int, double>> months) {
    std::array<Currency, 12> values{};
    for (const auto& [month, amount] : months)
        values[static_cast<std::size_t>(month - 1)] = Currency::fromDouble(amount);
    return values;
}

TEST(MonthBars, TheGreatestAmountFillsTheChartAndHalfOfItStandsHalfAsHigh) {
    const auto bars = scaleMonthBars(amounts({{3, 500}, {7, 1000}}));
    EXPECT_EQ(bars[2].capTop, 1297);  // ratio 2, h 937.5 taken as 938
    // The body starts 105 below the cap's top, 1297 + 105 = 1402, and reaches down to the foot:
    // 2340 - 1402 = 938.
    EXPECT_EQ(bars[2].bodyTop, 1402);
    EXPECT_EQ(bars[2].bodyHeight, 938);
    EXPECT_EQ(bars[6].capTop, 360);
    EXPECT_EQ(bars[6].bodyTop, 465);
    EXPECT_EQ(bars[6].bodyHeight, 1875);
    // A month without sales shows a body of height 0 on its foot.
    EXPECT_EQ(bars[0].capTop, 2235);
    EXPECT_TRUE(bars[0].bodyShown);
    EXPECT_EQ(bars[0].bodyTop, 2340);
    EXPECT_EQ(bars[0].bodyHeight, 0);
}

TEST(MonthBars, ANegativeMonthKeepsItsCapAtRest) {
    const auto bars = scaleMonthBars(amounts({{1, -200}, {2, 300}}));
    EXPECT_EQ(bars[0].capTop, 2235);
    EXPECT_EQ(bars[0].bodyHeight, 0);
    EXPECT_EQ(bars[1].capTop, 360);
}

TEST(MonthBars, WithoutAPositiveAmountNoBodyIsShown) {
    for (const auto& values : {amounts({}), amounts({{4, -10}, {5, -0.5}})}) {
        for (const MonthBar& bar : scaleMonthBars(values)) {
            EXPECT_EQ(bar.capTop, 2235);
            EXPECT_FALSE(bar.bodyShown);
            EXPECT_EQ(bar.bodyTop, -3000);
        }
    }
}

TEST(MonthBars, EachStepIsBroughtToFourPlacesAndAHugeRatioStaysInRange) {
    // 1000 / 300 = 3.3333; 1875 / 3.3333 = 562.5056; the cap stands 563 high.
    EXPECT_EQ(scaleMonthBars(amounts({{1, 1000}, {2, 300}}))[1].capTop, 2235 - 563);
    // The ratio here is 1e12 / 0.0001 = 1e16, and 1875 divided by that rounds to a height of 0.
    const auto bars = scaleMonthBars(amounts({{1, 1e12}, {2, 0.0001}}));
    EXPECT_EQ(bars[1].capTop, 2235);
    EXPECT_EQ(bars[0].capTop, 360);
}

TEST(MonthBars, AnotherScaleSetsRestFootHeightAndHidingPlace) {
    std::array<double, 12> values{};
    values[0] = 200;
    values[1] = 100;
    // If infinity counted as the greatest amount, January could not reach the full height.
    values[2] = std::numeric_limits<double>::infinity();
    // The fields are the cap's rest, the foot, the full height and the hiding place. Half of 1395
    // is 697.5, taken as 698.
    const BarChartScale scale{1755, 1860, 1395, -4200};
    const auto bars = scaleMonthBars(values, scale);
    EXPECT_EQ(bars[0].capTop, 1755 - 1395);
    EXPECT_EQ(bars[1].capTop, 1755 - 698);
    EXPECT_EQ(bars[1].bodyHeight, 1860 - (1755 - 698 + 105));
    EXPECT_EQ(bars[2].capTop, 1755) << "an amount too large to hold counts as nothing";
    values.fill(0);
    for (const MonthBar& bar : scaleMonthBars(values, scale)) {
        EXPECT_FALSE(bar.bodyShown);
        EXPECT_EQ(bar.bodyTop, -4200);
    }
}

TEST(AnalysisYears, FromTwoThousandSevenToTheCurrentYear) {
    EXPECT_EQ(analysisYears(2010), (std::vector<std::string>{"2007年", "2008年", "2009年", "2010年"}));
    EXPECT_EQ(analysisYears(2007), (std::vector<std::string>{"2007年"}));
}

}  // namespace
}  // namespace tallyro
