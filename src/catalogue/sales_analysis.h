// A year's sales month by month, as the catalogue window's analysis chart
// shows them: income, cost of the goods sold and profit.
#pragma once

#include <array>

#include "platform/currency.h"

namespace tallyro {

struct MonthSales {
    Currency income;  // the lines' amounts
    Currency cost;    // each line's unit cost x quantity, to four places
    Currency profit() const { return income - cost; }
};

struct YearSales {
    std::array<MonthSales, 12> months;  // January first
    // The first month whose file did not read to its end (1 to 12), 0 when
    // every file read; the months from it on are left at 0.
    int damagedMonth = 0;
    // The first month whose file exists but cannot be opened, 0 when none;
    // the months from it on are left at 0 (no repair could open it either).
    int unreadableMonth = 0;
};

// Sums the twelve monthly sales files of the year; a month without a file
// counts 0.
YearSales readYearSales(int year);

}  // namespace tallyro
