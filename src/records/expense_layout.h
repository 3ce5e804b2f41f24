// Where the income/expense analysis panel puts its bars, grid and values,
// in twips inside its income area `Picture1` and its expense area `扣支区`.
#pragma once

#include <array>
#include <string>

#include "catalogue/month_chart.h"
#include "platform/forms/forms.h"

namespace tallyro::expense_layout {

// A bar's cap rests on its foot; the greatest income stands 1000 twips
// high, the greatest balance 1395.
inline constexpr double kCapRestTop = 1755;
inline constexpr double kCapHeight = kBarCapHeight;
inline constexpr double kFootTop = 1860;
inline constexpr double kIncomeBodyHiddenTop = -2000;
inline constexpr double kBalanceBodyHiddenTop = -4200;
inline constexpr BarChartScale kIncomeBars{kCapRestTop, kFootTop, 1000, kIncomeBodyHiddenTop};
inline constexpr BarChartScale kBalanceBars{kCapRestTop, kFootTop, 1395, kBalanceBodyHiddenTop};

// Month m's bar (1 to 12); December stands at 9600.
inline double barLeft(int month) { return month == 12 ? 9600 : 1080 + 780.0 * (month - 1); }

// The month captions above the bars.
inline double monthCaptionLeft(int month) {
    if (month == 1) return 1065;
    return month == 12 ? 9600 : 1860 + 780.0 * (month - 2);
}

// Row r (1 to 8) of the expense grid and its label.
inline double rowTop(int row) { return 2100 + 300.0 * (row - 1); }

inline constexpr std::array<double, 12> kGridLefts = {960, 1720, 2490, 3270, 4060, 4845,
                                                      5625, 6405, 7185, 7950, 8710, 9480};
inline constexpr double kGridBoxWidth = 735;
inline constexpr double kGridBoxHeight = 195;
// The rule under grid row r (1 to 8), the last the grey rule over the
// expense line; the chart's foot lies over the first row.
inline constexpr std::array<double, 8> kRulesUnderRows = {2340, 2640, 2940, 3240, 3540, 3840, 4130, 4440};
inline constexpr double kChartFoot = 2010;

// Where a row of values stands: month m's value at monthLefts[m - 1], the
// year's total (index 0) at totalLeft.
struct ValueColumns {
    std::array<double, 12> monthLefts;
    double totalLeft;
};
inline constexpr ValueColumns kIncomeColumns{
    {1230, 2040, 2835, 3615, 4380, 5175, 5955, 6735, 7515, 8295, 9045, 9795}, 11040};
inline constexpr ValueColumns kExpenseColumns{
    {1185, 2040, 2835, 3615, 4380, 5175, 5955, 6735, 7515, 8295, 9045, 9795}, 11010};

// Where the row captions end and the totals column begins: the December
// grid box's right edge and a blank.
inline constexpr double kRowCaptionsRight = 780;
inline constexpr double kTotalsColumnLeft = 10260;

// Sets a value's caption.  A value label sizes itself to its caption around
// where its design caption "0" stood: a month's value keeps its middle, a
// total (right-aligned) its right edge.  A value too wide for its column is
// shown smaller: a month's column reaches halfway to its neighbours' middles
// (from the row captions for January, up to the totals column for
// December), a total's from the totals column.
void showValue(forms::ControlArray<forms::Label>& row, int index, std::string caption, const ValueColumns& columns);

// Once a row's values and its total are shown: a month's value too wide
// for its column takes the room its neighbours leave, centred on its
// month, or the row staggers (odd months above, even months below) between
// roomTop and roomBottom, wherever that shows the values larger than their
// columns do.  The row keeps clear of the row captions and of its total.
void fitValueRow(forms::ControlArray<forms::Label>& row, const ValueColumns& columns, double roomTop,
                 double roomBottom);

// An expense box shows an amount too wide for it smaller, never cut.
void fitGridBox(forms::TextBox& box);

// Once grid row r's total is shown: its boxes as laid out while every
// amount fits its box at the boxes' size; an amount too wide takes the
// room its neighbours' amounts leave, centred on its month, or the row
// staggers (odd months above, even months below) between the rules above
// and below it, wherever that shows the amounts larger than their boxes
// do.  The box being typed in too: its amount shows whole as it grows.
// The amounts keep clear of the row's label and of its total.
void fitGridRow(forms::ControlArray<forms::TextBox>& row, int rowNumber, const forms::Label& total);

// Sets a row label's name.  A name too long for the label is shown smaller,
// down to kSmallestFittingSize, and then on two lines above the row's rule
// (twelve Chinese characters at most are shown whole).
void showRowLabel(forms::Label& label, std::string name);

}  // namespace tallyro::expense_layout
