// What the purchase window shows of the purchase files: a month's purchases
// per supplier (quantity, on monthly account, in cash) and the year's
// purchases month by month, split by payment and by whether the supplier is
// settled for the month.  Plain functions over the files, no window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "purchases/purchase_file.h"

namespace tallyro {

// The suppliers settled in one month, and those the filter offers.
inline constexpr std::size_t kSettledSupplierCapacity = 1000;

// One supplier of a month, its sums as plain decimal texts; a sum without
// any line of its payment method stays empty.
struct MonthSupplierRow {
    std::string supplier;
    std::string quantity;
    std::string onAccount;  // lines paid "月结"
    std::string cash;       // lines paid "现金"

    friend bool operator==(const MonthSupplierRow&, const MonthSupplierRow&) = default;
};

enum class MonthReadStatus {
    Missing,  // no file: no rows
    Read,
};

// The suppliers of a month's file in the order they first appear (a line
// without a supplier is left out), each with its lines summed in file order:
// every line and every supplier, however busy the month.  A damaged line
// counts nowhere, as in the records list; its number goes to `damagedLines`
// when given.
std::vector<MonthSupplierRow> monthSupplierRows(std::string_view path, MonthReadStatus& status,
                                               std::vector<long>* damagedLines = nullptr);

// The rows of the yearly table, elements 1 to 12 the months, 13 the year.
enum YearMeasure { kYearQuantity, kYearOnAccount, kYearCash, kYearSettled, kYearUnsettled,
                   kYearTotal, kYearMeasureCount };
using YearAnalysis = std::array<std::array<std::string, 14>, kYearMeasureCount>;

// Suppliers settled in each month (index 1 to 12), as code-page bytes
// (settledSuppliersByMonth makes them).
using SettledByMonth = std::vector<std::unordered_set<std::string>>;

// The year's purchases of every supplier, from the twelve month files of
// the year text ("2024年"): the sums kept to four decimals; the total of a
// month is its on-account plus its cash sum.  A month without a file shows
// "0".  Reads the files' own bytes: nothing is decoded.  The lines are
// those the records list shows: a damaged line counts nowhere and goes to
// `damaged` when given.
YearAnalysis analyseYearPurchases(std::string_view yearText, const SettledByMonth& settled,
                                  std::vector<DamagedPurchaseLine>* damaged = nullptr);

// The same for one supplier's lines only, the sums kept as decimal texts.
YearAnalysis analyseSupplierPurchases(std::string_view yearText, std::string_view supplier,
                                      const SettledByMonth& settled,
                                      std::vector<DamagedPurchaseLine>* damaged = nullptr);

}  // namespace tallyro
