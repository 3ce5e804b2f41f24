#include "catalogue/sales_analysis.h"

#include <vector>

#include "stores/sales_file.h"

namespace tallyro {

YearSales readYearSales(int year) {
    YearSales sales;
    std::vector<SaleLineRecord> lines;
    for (int month = 1; month <= 12; ++month) {
        const SalesFileStatus status = readMonthlySales(year, month, lines);
        if (status == SalesFileStatus::Damaged) {
            sales.damagedMonth = month;
            return sales;
        }
        MonthSales& sums = sales.months[static_cast<std::size_t>(month - 1)];
        for (const SaleLineRecord& line : lines) {
            sums.income += line.income();
            sums.cost += line.cost();
        }
    }
    return sales;
}

}  // namespace tallyro
