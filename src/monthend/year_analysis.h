// The year analysis of credit sales without a window: the customer-months
// of a year recorded as not received, each with what the customer bought on
// account that month, the year's credit sales month by month, the list the
// window shows of them, and the bar chart's geometry.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "monthend/credit_customer_file.h"
#include "platform/currency.h"
#include "stores/sales_file.h"

namespace tallyro {

// Rows of customer-months one analysis collects at most.
inline constexpr int kUnsettledMonthCapacity = 999;

// A month of a customer whose receipts say "not received".
struct UnsettledMonth {
    std::string yearText;   // "2009年"
    std::string monthText;  // "3月"
    std::string customer;
    std::string amount;     // "" until an on-account line of the month is met
};

struct YearAnalysis {
    std::vector<UnsettledMonth> rows;  // customers in register order, months in order
    bool rowsCapped = false;           // more open months than the table holds
    // Months 1 to 12 (0 unused): lines of any credit customer.
    std::array<Currency, 13> monthTotals{};
    SalesWalkEnd salesEnd;             // where the walk over the year's files stopped
};

// Collects the open months from the customers' receipts files and walks the
// sales files of `yearText` once; lines are matched to their open rows by
// customer and month.
YearAnalysis analyseYear(const std::vector<CreditCustomerRecord>& customers, std::string_view yearText);

// The list of open months that have an amount: the caption line, then the
// rows last collected first.  The first three columns are padded to their
// widest cell (over every collected row and the caption) + 2 code-page
// bytes.  `shownRows` receives the row behind each data line (line k, from
// 1, is rows[shownRows[k - 1]]).  No line at all without a collected row.
std::vector<std::string> unsettledListLines(const std::vector<UnsettledMonth>& rows, std::vector<int>& shownRows);

// Where the chart draws month i: the cap's top, the body's top and height
// (top -3000 and height 0: out of sight) and the label's text.
struct ChartBar {
    double capTop = 0;
    double bodyTop = 0;
    double bodyHeight = 0;
    std::string label;
};

inline constexpr double kChartCapBase = 2235;
inline constexpr double kChartCapHeight = 105;
inline constexpr double kChartBaseTop = 2340;
inline constexpr double kChartRise = 1875;

// Months 1 to 12 (0 unused).  The largest month's cap rises 1875 twips
// above 2235; the others in proportion; a body fills from under its cap to
// the base.
std::array<ChartBar, 13> chartBars(const std::array<Currency, 13>& monthTotals);

}  // namespace tallyro
