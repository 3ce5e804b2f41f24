/*
 * Fills a year's income and cost from twelve monthly sums, stopping at the first file that is
 * damaged or cannot be opened.
 */
#include "catalogue/sales_analysis.h"

#include "stores/sales_file.h"

namespace tallyro {

YearSales readYearSales(int year) {
    YearSales sales;
    for (int month = 1; month <= 12; ++month) {
        MonthlySalesSums sums;
        const SalesFileStatus status = sumMonthlySales(year, month, sums);
        if (status == SalesFileStatus::Damaged) {
            sales.damagedMonth = month;
            return sales;
        }
        if (status == SalesFileStatus::Unreadable) {
            sales.unreadableMonth = month;
            return sales;
        }
        // Reached only after both early returns, so a failing month's partial sums stay out of the
        // year.
        MonthSales& m = sales.months[static_cast<std::size_t>(month - 1)];
        m.income = sums.income;
        m.cost = sums.cost;
    }
    return sales;
}

}  // namespace tallyro
