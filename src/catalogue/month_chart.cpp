/*
 * Turns twelve monthly amounts into bar positions scaled against the greatest month, and lists the
 * years a chart's year box offers. The overload for Currency only converts its amounts and
 * supplies the built-in measures; the overload taking a BarChartScale does the arithmetic for
 * both.
 */
#include "catalogue/month_chart.h"

#include <algorithm>
#include <cmath>

#include "platform/number.h"

namespace tallyro {

namespace {

constexpr int kFirstAnalysisYear = 2007;

// Four decimal places, halves to even (the default rounding mode), without
// the currency's range limit: a tiny month beside a large one gives a
// large ratio.
double toFourPlaces(double value) { return std::nearbyint(value * 10000) / 10000; }

}  // namespace

std::array<MonthBar, 12> scaleMonthBars(const std::array<Currency, 12>& amounts) {
    std::array<double, 12> values{};
    for (std::size_t m = 0; m < values.size(); ++m) values[m] = amounts[m].value();
    return scaleMonthBars(values, {kBarCapRestTop, kBarFootTop, kBarFullHeight, kBarBodyHiddenTop});
}

std::array<MonthBar, 12> scaleMonthBars(const std::array<double, 12>& amounts, const BarChartScale& scale) {
    std::array<MonthBar, 12> bars{};
    double max = 0;
    for (double amount : amounts)
        if (std::isfinite(amount)) max = std::max(max, amount);
    for (MonthBar& bar : bars) {
        bar.capTop = scale.capRestTop;
        bar.bodyTop = scale.bodyHiddenTop;
    }
    if (max == 0) return bars;
    for (std::size_t m = 0; m < bars.size(); ++m) {
        MonthBar& bar = bars[m];
        if (std::isfinite(amounts[m]) && amounts[m] > 0) {
            // With a greatest amount of 300, a month of 100 has ratio 3, so on the built-in scale
            // h is 625 and the cap top 2235 - 625 = 1610.
            const double ratio = toFourPlaces(max / amounts[m]);
            const double h = toFourPlaces(scale.fullHeight / ratio);
            bar.capTop = scale.capRestTop - static_cast<double>(roundHalfEven(h));
        }
        // A month without a positive amount arrives with its cap at rest: on the built-in scale
        // 2235 + 105 = 2340, the foot's top, so its body height is 0.
        bar.bodyShown = true;
        bar.bodyTop = bar.capTop + kBarCapHeight;
        bar.bodyHeight = scale.footTop - bar.bodyTop;
    }
    return bars;
}

std::vector<std::string> analysisYears(int currentYear) {
    std::vector<std::string> years;
    for (int year = kFirstAnalysisYear; year <= currentYear; ++year)
        years.push_back(std::to_string(year) + "年");
    return years;
}

}  // namespace tallyro
