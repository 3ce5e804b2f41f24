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
    std::array<MonthBar, 12> bars{};
    Currency max;
    for (const Currency& amount : amounts) max = std::max(max, amount);
    if (max == Currency{}) return bars;
    for (std::size_t m = 0; m < bars.size(); ++m) {
        MonthBar& bar = bars[m];
        if (amounts[m] > Currency{}) {
            const double ratio = toFourPlaces(max.value() / amounts[m].value());
            const double h = toFourPlaces(kBarFullHeight / ratio);
            bar.capTop = kBarCapRestTop - static_cast<double>(roundHalfEven(h));
        }
        bar.bodyShown = true;
        bar.bodyTop = bar.capTop + kBarCapHeight;
        bar.bodyHeight = kBarFootTop - bar.bodyTop;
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
