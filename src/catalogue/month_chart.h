// The monthly bar chart of the analysis panels: twelve bars whose heights
// follow twelve amounts, and the years a chart's year box offers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/currency.h"

namespace tallyro {

// Tops and heights in twips inside the chart area.  A bar is a cap, a body
// stretched below it and a foot at kBarFootTop.
inline constexpr double kBarCapRestTop = 2235;
inline constexpr double kBarCapHeight = 105;
inline constexpr double kBarFootTop = 2340;
inline constexpr double kBarFullHeight = 1875;
// Where a body waits out of sight.
inline constexpr double kBarBodyHiddenTop = -3000;

struct MonthBar {
    double capTop = kBarCapRestTop;
    bool bodyShown = false;  // false: the body stays out of sight
    double bodyTop = kBarBodyHiddenTop;
    double bodyHeight = 0;
};

// The greatest amount gets the full height; every other positive amount h =
// 1875 / (greatest / amount), each step to four places (halves to even),
// and its cap stands h (to a whole number) above the rest position.  A
// month with nothing or less keeps its cap at rest and, when some month has
// a positive amount, a body of height 0.  With no positive amount at all
// every body stays out of sight.
std::array<MonthBar, 12> scaleMonthBars(const std::array<Currency, 12>& amounts);

// Where another chart's bars stand: the cap's rest top, the foot's top,
// the height of the greatest amount and where a body waits out of sight.
struct BarChartScale {
    double capRestTop;
    double footTop;
    double fullHeight;
    double bodyHiddenTop;
};

// The same scaling on a chart of that scale.  An amount that is not finite
// counts as nothing.
std::array<MonthBar, 12> scaleMonthBars(const std::array<double, 12>& amounts, const BarChartScale& scale);

// "2007年" up to the current year followed by "年".
std::vector<std::string> analysisYears(int currentYear);

}  // namespace tallyro
