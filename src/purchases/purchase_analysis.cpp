/*
 * Sums the month files into a table per supplier for one month and a table per measure for one
 * year. Lines arrive from PurchaseFileReader::readRest as code-page bytes, so the payment words
 * and the wanted supplier are converted to that form before they are compared. The year of all
 * suppliers is summed in Currency and made text at the end; the other two tables add to texts line
 * by line. In both yearly tables a line counts in its month and in element 13, and the total row
 * is filled last.
 */
#include "purchases/purchase_analysis.h"

#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/currency.h"
#include "purchases/entry_grid.h"
#include "purchases/purchase_file.h"

namespace tallyro {

namespace {

// The fields the tables read, counted from 0.
constexpr std::size_t kSupplierItem = 0, kQuantityItem = 6, kAmountItem = 7, kPaymentItem = 8;

// An index past the end reads as an empty item, not as an error.
std::string_view itemOf(const std::vector<std::string_view>& items, std::size_t i) {
    return i < items.size() ? items[i] : std::string_view();
}

// Converted on the first call and then kept, so that comparing a payment on each line costs no
// conversion.
const std::string& monthlyBytes() {
    static const std::string bytes = toCodePage(kMonthlyPayment);
    return bytes;
}

const std::string& cashBytes() {
    static const std::string bytes = toCodePage(kCashPayment);
    return bytes;
}

// A sum held as the text of its value, as the tables hold it.
void addToText(std::string& sum, std::string_view value) { sum = addedAmountText(sum, value); }

using LineVisit = std::function<void(std::string_view supplier, std::string_view quantity,
                                     std::string_view amount, std::string_view payment)>;

// The lines of month `month` that give a record, through the records list's
// own reader (nothing when the month has no file).
void forEachPurchaseLine(std::string_view yearText, int month, std::vector<DamagedPurchaseLine>* damaged,
                         const LineVisit& visit) {
    PurchaseFileReader reader;
    // A month that cannot be opened adds neither sums nor damaged lines, which leaves its elements
    // at zero.
    if (!reader.open(monthlyPurchaseFile(yearText, month))) return;
    reader.readRest([&](const std::vector<std::string_view>& items) {
        visit(itemOf(items, kSupplierItem), itemOf(items, kQuantityItem), itemOf(items, kAmountItem),
              itemOf(items, kPaymentItem));
    });
    // The reader notes damaged lines while it reads, so they can be collected only after readRest.
    reader.addDamagedLines(month, damaged);
}

// A month beyond the end of `settled` counts as unsettled, so an empty vector makes the whole year
// unsettled. The test for an empty set comes first to spare building a string for each line of a
// month with no settled supplier.
bool isSettledFor(const SettledByMonth& settled, int month, std::string_view supplier) {
    if (static_cast<std::size_t>(month) >= settled.size()) return false;
    const auto& names = settled[static_cast<std::size_t>(month)];
    return !names.empty() && names.count(std::string(supplier)) != 0;
}

// Element 0 of each row also gets "0" and keeps it, since the sums use only elements 1 to 13.
YearAnalysis zeroAnalysis() {
    YearAnalysis analysis;
    for (auto& row : analysis) row.fill("0");
    return analysis;
}

// Needs the cash and on-account rows finished. A line paid in neither way is missing from this
// total although its amount is in the settled or unsettled row, so the two splits of a year need
// not agree.
void fillTotals(YearAnalysis& analysis) {
    for (std::size_t c = 1; c <= 13; ++c)
        analysis[kYearTotal][c] = addedAmountText(analysis[kYearCash][c], analysis[kYearOnAccount][c]);
}

}  // namespace

std::vector<MonthSupplierRow> monthSupplierRows(std::string_view path, MonthReadStatus& status,
                                               std::vector<long>* damagedLines) {
    std::vector<MonthSupplierRow> rows;
    status = MonthReadStatus::Missing;
    PurchaseFileReader reader;
    if (!reader.open(path)) return rows;
    status = MonthReadStatus::Read;
    // Maps a supplier's bytes to the index of its row. An index stays right when `rows` grows and
    // moves its elements, where a pointer or reference would not.
    std::unordered_map<std::string, std::size_t> rowOf;
    reader.readRest([&](const std::vector<std::string_view>& items) {
        const std::string_view supplier = itemOf(items, kSupplierItem);
        if (supplier.empty()) return;
        auto found = rowOf.find(std::string(supplier));
        if (found == rowOf.end()) {
            found = rowOf.emplace(std::string(supplier), rows.size()).first;
            // The name is decoded only here, once per supplier. The sums start as empty texts, so
            // a payment method that never occurs stays empty instead of showing "0".
            rows.push_back({fromCodePage(supplier), "", "", ""});
        }
        MonthSupplierRow& row = rows[found->second];
        addToText(row.quantity, itemOf(items, kQuantityItem));
        const std::string_view payment = itemOf(items, kPaymentItem);
        // A line with another payment text still adds its quantity, but its amount goes to neither
        // sum.
        if (payment == monthlyBytes()) addToText(row.onAccount, itemOf(items, kAmountItem));
        else if (payment == cashBytes()) addToText(row.cash, itemOf(items, kAmountItem));
    });
    if (damagedLines) *damagedLines = reader.damagedLines();
    return rows;
}

YearAnalysis analyseYearPurchases(std::string_view yearText, const SettledByMonth& settled,
                                  std::vector<DamagedPurchaseLine>* damaged) {
    // A sum that leaves the currency range stays out of it.
    std::array<std::array<std::optional<Currency>, 14>, kYearMeasureCount> sums;
    // The sums must be set to zero first: a default optional is empty, and empty here means that
    // the sum is lost.
    for (auto& row : sums) row.fill(Currency{});
    const auto add = [&sums](int measure, int month, std::string_view value) {
        const std::optional<Currency> v = amountOf(value);
        for (std::size_t c : {static_cast<std::size_t>(month), std::size_t{13}}) {
            std::optional<Currency>& sum = sums[static_cast<std::size_t>(measure)][c];
            // Once a value gives no amount or checkedSum gives no result, the sum turns empty and
            // the outer test keeps it so. The month and the year are separate sums, so a year can
            // overflow while each of its months still holds.
            if (sum) sum = v ? checkedSum(*sum, *v) : std::nullopt;
        }
    };
    for (int m = 1; m <= 12; ++m) {
        forEachPurchaseLine(yearText, m, damaged, [&](std::string_view supplier, std::string_view quantity,
                                                      std::string_view amount, std::string_view payment) {
            add(kYearQuantity, m, quantity);
            if (payment == monthlyBytes()) add(kYearOnAccount, m, amount);
            else if (payment == cashBytes()) add(kYearCash, m, amount);
            // Each amount goes to exactly one of these two rows, whatever its payment. An
            // unsettled cash line of quantity 2 and amount 30 in March adds 2 to the quantity and
            // 30 to cash and unsettled, each in elements 3 and 13; its total becomes 30.
            add(isSettledFor(settled, m, supplier) ? kYearSettled : kYearUnsettled, m, amount);
        });
    }
    YearAnalysis analysis = zeroAnalysis();
    // Relies on kYearTotal standing after the five summed measures in the enum. The total row is
    // left to fillTotals.
    for (int measure = 0; measure < kYearTotal; ++measure)
        for (std::size_t c = 1; c <= 13; ++c)
            analysis[static_cast<std::size_t>(measure)][c] =
                amountSumText(sums[static_cast<std::size_t>(measure)][c]);
    fillTotals(analysis);
    return analysis;
}

YearAnalysis analyseSupplierPurchases(std::string_view yearText, std::string_view supplier,
                                      const SettledByMonth& settled, std::vector<DamagedPurchaseLine>* damaged) {
    YearAnalysis analysis = zeroAnalysis();
    const std::string wanted = toCodePage(supplier);
    for (int m = 1; m <= 12; ++m) {
        // One supplier has one answer for the whole month, so the set is searched once here and
        // not for each line.
        const bool settledInMonth = isSettledFor(settled, m, wanted);
        const auto add = [&analysis, m](int measure, std::string_view value) {
            for (std::size_t c : {static_cast<std::size_t>(m), std::size_t{13}})
                addToText(analysis[static_cast<std::size_t>(measure)][c], value);
        };
        forEachPurchaseLine(yearText, m, damaged, [&](std::string_view lineSupplier, std::string_view quantity,
                                                      std::string_view amount, std::string_view payment) {
            // Other suppliers' lines are dropped only after the reader has checked them, so
            // `damaged` receives the damaged lines of the whole file, not just this supplier's.
            if (lineSupplier != wanted) return;
            add(kYearQuantity, quantity);
            if (payment == monthlyBytes()) add(kYearOnAccount, amount);
            else if (payment == cashBytes()) add(kYearCash, amount);
            add(settledInMonth ? kYearSettled : kYearUnsettled, amount);
        });
    }
    fillTotals(analysis);
    return analysis;
}

}  // namespace tallyro
