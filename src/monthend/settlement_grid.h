// The figures of the settlement grid without a window: what one credit
// customer bought in each month of a year, on account ("未结帐") and paid
// at once, from the monthly sales files; and the rules by which the grid
// turns a received amount into what is still unpaid and counts its ticks.
// Amounts are doubles, as the grid computes with the values of its texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stores/sales_file.h"

namespace tallyro {

inline constexpr const char* kNoCustomerChosen = "月结客户";
inline constexpr const char* kOnAccountStatus = "未结帐";

struct MonthSalesFigures {
    int onAccountLines = 0;     // 取货量: sale lines, not quantities
    double onAccountTotal = 0;  // the month's on-account amount
    int paidLines = 0;          // 购买量
    double paidTotal = 0;       // 现金收入
};
// Months 1 to 12; element 0 is not used.
using CustomerYearFigures = std::array<MonthSalesFigures, 13>;

// Sums the lines whose credit customer is exactly `customer` in each month
// file of the year.  A walk stopped at a damaged or unreadable month says
// so in its end; the months before it are summed.
SalesWalkEnd customerYearSales(int year, std::string_view customer, CustomerYearFigures& figures);

// The year of a year selector's text ("2009年" is 2009).
int yearOfText(std::string_view yearText);

// What a month still owes: with something received (r not 0) the
// on-account total less it, never below 0, even when lines were deleted or
// returned after the receipt was stored; with nothing received what the
// grid shows already.
double unpaidAfterReceipt(double shownUnpaid, double onAccountTotal, double received);

// The totals row's tick count: "0" when no month carries the tick, else the
// count followed by "笔".
std::string tickCountText(int count);

}  // namespace tallyro
