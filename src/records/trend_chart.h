// The profit trend chart under the product statistics by month: the top of
// its value axis, found from the largest month, and the height of each
// month's marker.
#pragma once

#include <array>
#include <cstdint>

namespace tallyro {

// Below this largest value nothing is drawn: the chart says it cannot tell.
inline constexpr std::int64_t kLeastChartValue = 10;

// The largest of the twelve values, each rounded to a whole number (halves
// to even) when it takes the lead; 0 when none is positive.
std::int64_t largestChartValue(const std::array<double, 12>& values);

// The top of the value axis, a multiple of 100 above the largest value:
// the next hundred below 1000 (950 gives 1000), else the first two digits
// plus one followed by zeros (1234 gives 1300, 99999 gives 100000); the
// largest 64-bit value where that step has none.
std::int64_t chartScaleTop(std::int64_t largest);

// Where a marker's top goes (twips, y growing downwards): a value v of a
// month before the totals row stands at (baseline + 60) − zeroTop / r with
// r = top ÷ v to four places, zeroTop the height given to the full scale;
// it never goes below baseline − 60, where a loss, nothing, a month from
// the totals row on and a value too small to lift it stay.
double markerTop(double value, bool plotted, std::int64_t scaleTop, double baseline, double zeroTop);

}  // namespace tallyro
