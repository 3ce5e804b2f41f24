/*
 * Reads one credit customer's sales of a year into month figures and holds the small rules the
 * settlement grid applies to amounts. The walk over the sales files hands each line to a callback,
 * which adds it to its month as on account or paid.
 */
#include "monthend/settlement_grid.h"

#include <algorithm>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/number.h"

namespace tallyro {

SalesWalkEnd customerYearSales(int year, std::string_view customer, CustomerYearFigures& figures) {
    figures = CustomerYearFigures{};
    // The files are walked as they stand: the two texts compared are
    // compared in the code page, and only the amount is converted.
    const std::string customerBytes = toCodePage(customer);
    const std::string onAccountBytes = toCodePage(kOnAccountStatus);
    return walkYearSalesUndecoded(year, [&](const SaleLineView& line) {
        if (line.creditCustomer() != customerBytes) return;
        MonthSalesFigures& month = figures[static_cast<std::size_t>(line.month)];
        const double amount = numberOf(line.lineAmount());
        // A status other than the on-account text counts as paid, an empty one included.
        if (line.settlementStatus() == onAccountBytes) {
            ++month.onAccountLines;
            month.onAccountTotal = heldSum(month.onAccountTotal, amount);
        } else {
            ++month.paidLines;
            month.paidTotal = heldSum(month.paidTotal, amount);
        }
    });
}

int yearOfText(std::string_view yearText) {
    const double value = numberOf(yearText);
    // The bound also keeps the cast within int; text outside it gives year 0.
    return value > 0 && value < 100000 ? static_cast<int>(value) : 0;
}

double unpaidAfterReceipt(double shownUnpaid, double onAccountTotal, double received) {
    if (received == 0) return shownUnpaid;
    // With 500 on account and 600 received, -100 is raised to 0.
    return std::max(0.0, heldDifference(onAccountTotal, received));
}

std::string tickCountText(int count) { return count == 0 ? "0" : std::to_string(count) + "笔"; }

}  // namespace tallyro
