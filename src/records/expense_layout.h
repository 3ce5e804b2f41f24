// Where the income/expense analysis panel puts its bars, grid and values,
// in twips inside its income area `Picture1` and its expense area `扣支区`.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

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

// The tallest bar reaches no higher than this, clear of the month captions.
inline constexpr double kBarsHighestTop = kCapRestTop - 1395;
// The chart's background, its edge rule and its "共计" heading as laid out.
inline constexpr double kChartHeight = 2010;
inline constexpr double kTotalHeadingTop = 1800;

// A chart whose rows have grown by `rise` twips: the bars stand that much
// higher, their tallest on a scale no higher than kBarsHighestTop.
BarChartScale risenBars(const BarChartScale& design, double rise);

// Month m's bar (1 to 12); December stands at 9600.
inline double barLeft(int month) { return month == 12 ? 9600 : 1080 + 780.0 * (month - 1); }

// The month captions above the bars.
inline double monthCaptionLeft(int month) {
    if (month == 1) return 1065;
    return month == 12 ? 9600 : 1860 + 780.0 * (month - 2);
}

// Row r (1 to 8) of the expense grid and its label.
inline double rowTop(int row) { return 2100 + 300.0 * (row - 1); }

// The income area's rows (收入, 成本, 利润) and the rules under the first two;
// the first row's room begins under the bars' feet and under the "共计"
// heading beside them, which its total may reach.
inline constexpr std::array<double, 3> kIncomeRowTops = {2100, 2400, 2700};
inline constexpr std::array<double, 2> kIncomeRulesUnder = {2340, 2640};
inline constexpr double kIncomeFirstRoomTop = 1995;

inline constexpr std::array<double, 12> kGridLefts = {960, 1720, 2490, 3270, 4060, 4845,
                                                      5625, 6405, 7185, 7950, 8710, 9480};
inline constexpr double kGridBoxWidth = 735;
inline constexpr double kGridBoxHeight = 195;
// The rule under grid row r (1 to 8), the last the grey rule over the
// expense line; the chart's foot lies over the first row.
inline constexpr std::array<double, 8> kRulesUnderRows = {2340, 2640, 2940, 3240, 3540, 3840, 4130, 4440};
// The expense area's rows: the eight of the grid, 支出共计 and 剩余金额, and
// the rules under all but the last.
inline constexpr std::array<double, 10> kExpenseRowTops = {2100, 2400, 2700, 3000, 3300,
                                                           3600, 3900, 4200, 4500, 4800};
inline constexpr std::array<double, 9> kExpenseRulesUnder = {2340, 2640, 2940, 3240, 3540,
                                                             3840, 4130, 4440, 4740};

// An area's rows as laid out: their lines, the rules under all but the
// last, where the first row's room begins.
struct AreaRows {
    std::span<const double> tops, rulesUnder;
    double firstRoomTop;
};
inline constexpr double kRuleHeight = 15;
inline constexpr AreaRows kIncomeLayout{kIncomeRowTops, kIncomeRulesUnder, kIncomeFirstRoomTop};
inline constexpr AreaRows kExpenseLayout{kExpenseRowTops, kExpenseRulesUnder, kChartHeight};

// Row k's room as laid out, between the rules over and under it; the last
// row's down to `areaBottom`.
struct RowRoom {
    double top, bottom;
};
RowRoom designRoom(const AreaRows& rows, std::size_t k, double areaBottom);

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
// A total too long for its column takes the room the months leave on its
// line, its right edge kept: on a staggered row the upper line's, where
// December leaves room; on a row of one line, the room after December.
// The months make it that room before they step down as far as it would.
// The size of the row's smallest figure, the total's included.
double fitValueRow(forms::ControlArray<forms::Label>& row, const ValueColumns& columns, double roomTop,
                   double roomBottom);

// Fits a row of values, by `fit`, which lays it in a room and reports its
// smallest figure's size, where it shows its figures larger: between
// roomTop and roomBottom, or in two lines of the panel's size ending at
// roomBottom.  How much the row grows for that: 0 where it keeps its room.
double rowGrowth(double roomTop, double roomBottom, const std::function<double(double, double)>& fit);

// Where an area's rows stand once some have grown, the rows keeping the
// area's foot: each row rises by what the rows under it grew (`raised`),
// its rule under it with it, a grown row's line by half its own growth
// more, and the chart over them by the whole growth.
struct GrownRows {
    std::vector<double> tops, rulesUnder, raised;
    double rise;
};
GrownRows growRows(const AreaRows& rows, std::span<const double> growth);

// An expense box shows an amount too wide for it smaller, never cut.
void fitGridBox(forms::TextBox& box);

// Once a grid row's total is shown: its boxes as laid out, on the total's
// line, while every amount fits its box at the boxes' size; an amount too
// wide takes the room its neighbours' amounts leave, centred on its month,
// or the row staggers (odd months above, even months below) between
// roomTop and roomBottom, wherever that shows the amounts larger than
// their boxes do.  The box being typed in too: its amount shows whole as
// it grows.  The amounts keep clear of the row's label and of its total,
// which takes the room they leave as in a row of values.  The size of the
// row's smallest figure, the total's included.
double fitGridRow(forms::ControlArray<forms::TextBox>& row, forms::Label& total, double roomTop, double roomBottom);

// Sets a row label's name.  A name too long for the label is shown smaller,
// down to kSmallestFittingSize, and then on two lines above the row's rule
// (twelve Chinese characters at most are shown whole).
void showRowLabel(forms::Label& label, std::string name);

}  // namespace tallyro::expense_layout
