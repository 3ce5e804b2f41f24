/*
 * Holds the arithmetic of the twelve-month chart without drawing anything: the largest value sets
 * the top of the scale, and each marker's height follows from its value's share of that top.
 */
#include "records/trend_chart.h"

#include <cmath>
#include <limits>

#include "platform/number.h"

namespace tallyro {

namespace {

constexpr double kMarkerLift = 60;

double toFourPlaces(double value) { return std::nearbyint(value * 10000) / 10000; }

}  // namespace

std::int64_t largestChartValue(const std::array<double, 12>& values) {
    std::int64_t largest = 0;
    for (double value : values)
        if (value > static_cast<double>(largest)) largest = roundHalfEven(value);
    return largest;
}

std::int64_t chartScaleTop(std::int64_t largest) {
    if (largest < 1000) return (largest / 100 + 1) * 100;
    // For 1234 zeros grows to 100, where 12 is left; the lead becomes 13 and the top 1300.
    std::int64_t zeros = 1;
    while (largest / zeros >= 100) zeros *= 10;
    const std::int64_t lead = largest / zeros + 1;
    // Above 9.2 × 10^18 the next step has no 64-bit value: the scale stops at the largest.
    if (lead > std::numeric_limits<std::int64_t>::max() / zeros) return std::numeric_limits<std::int64_t>::max();
    return lead * zeros;
}

double markerTop(double value, bool plotted, std::int64_t scaleTop, double baseline, double zeroTop) {
    const double rest = baseline - kMarkerLift;
    if (value == 0 || !plotted) return rest;
    // With scaleTop 1300, baseline 2000 and zeroTop 1500, a value of 650 gives ratio 2 and top
    // 2060 − 750 = 1310. A loss of 650 gives 2060 + 750 = 2810, below the resting place 1940, and
    // so stays there.
    const double ratio = toFourPlaces(static_cast<double>(scaleTop) / value);
    const double top = baseline + kMarkerLift - zeroTop / ratio;
    return top > rest ? rest : top;
}

}  // namespace tallyro
