/*
 * Sums a year's stock purchases by month and in total, and words a message about rows that could
 * not be added. sumStockYear collects the indexes of such rows in leftOut; leftOutRowsMessage
 * looks them up again, so it needs the same unchanged table.
 */
#include "stock/stock_analysis.h"

#include <optional>

#include "platform/dates.h"
#include "platform/number.h"

namespace tallyro {

StockYear sumStockYear(const std::vector<StockRow>& table, int count, int year) {
    StockYear sums;
    for (int i = 0; i < count; ++i) {
        const StockRow& row = table[static_cast<std::size_t>(i)];
        const std::optional<Date> bought = parseDate(row.purchaseDate);
        // Rows with an unreadable date or another year are skipped without entering leftOut.
        if (!bought || bought->year != year) continue;
        const double quantity = numberOf(row.quantity);
        const std::optional<Currency> q = currencyOf(quantity);
        const std::optional<Currency> a = currencyOf(numberOf(row.purchasePrice) * quantity);
        if (!q || !a) {
            sums.leftOut.push_back(i);
            continue;
        }
        const std::size_t m = static_cast<std::size_t>(bought->month - 1);
        // The four new sums are worked out before one is stored, so a row that overflows any of
        // them changes none, and the totals stay equal to the sum of the months.
        const auto monthQuantity = checkedSum(sums.quantity[m], *q);
        const auto monthAmount = checkedSum(sums.amount[m], *a);
        const auto totalQuantity = checkedSum(sums.totalQuantity, *q);
        const auto totalAmount = checkedSum(sums.totalAmount, *a);
        if (!monthQuantity || !monthAmount || !totalQuantity || !totalAmount) {
            sums.leftOut.push_back(i);
            continue;
        }
        sums.quantity[m] = *monthQuantity;
        sums.amount[m] = *monthAmount;
        sums.totalQuantity = *totalQuantity;
        sums.totalAmount = *totalAmount;
    }
    return sums;
}

std::string leftOutRowsMessage(const std::vector<StockRow>& table, const std::vector<int>& leftOut) {
    constexpr std::size_t kNamedRows = 10;
    if (leftOut.empty()) return "";
    std::string message = "下列库存资料的 数量或金额 超出可计算的范围，未加入分析：";
    for (std::size_t k = 0; k < leftOut.size() && k < kNamedRows; ++k) {
        const StockRow& row = table[static_cast<std::size_t>(leftOut[k])];
        message += "\r\n" + row.barcode + " " + row.category + " " + row.productName + " " + row.spec + " " +
                   row.purchaseDate;
    }
    // With 12 rows left out, ten are named and this line reports the other 2.
    if (leftOut.size() > kNamedRows) message += "\r\n…… 另有 " + std::to_string(leftOut.size() - kNamedRows) + " 项";
    return message;
}

}  // namespace tallyro
