#include "stock/stock_sorting.h"

#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/currency.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// The largest-key selection: take the largest key (of equal keys the one at
// the highest place), move the row at the last place into the gap, and go
// on with one place fewer.  An ordered set of (key, place) finds each pick
// in log n instead of scanning every remaining row.
template <class Key>
std::vector<int> largestFirst(std::vector<Key> keyAt) {
    const int n = static_cast<int>(keyAt.size());
    std::vector<int> rowAt(static_cast<std::size_t>(n));
    std::iota(rowAt.begin(), rowAt.end(), 0);
    std::set<std::pair<Key, int>> remaining;
    for (int place = 0; place < n; ++place) remaining.emplace(keyAt[static_cast<std::size_t>(place)], place);

    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    for (int last = n - 1; last > 0; --last) {
        const auto largest = std::prev(remaining.end());
        const auto pick = static_cast<std::size_t>(largest->second);
        order.push_back(rowAt[pick]);
        remaining.erase(largest);
        const auto from = static_cast<std::size_t>(last);
        if (pick == from) continue;
        remaining.erase({keyAt[from], last});
        keyAt[pick] = std::move(keyAt[from]);
        rowAt[pick] = rowAt[from];
        remaining.emplace(keyAt[pick], static_cast<int>(pick));
    }
    if (n > 0) order.push_back(rowAt[0]);
    return order;
}

template <class Key, class KeyOf>
std::vector<int> largestFirstBy(const std::vector<WorkingRow>& rows, int count, KeyOf keyOf) {
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) keys.push_back(keyOf(rows[static_cast<std::size_t>(r)]));
    return largestFirst(std::move(keys));
}

std::vector<int> categoryOrderOf(const std::vector<WorkingRow>& rows, int count,
                                 const std::vector<std::string>& categoryOrder) {
    std::unordered_map<std::string_view, std::size_t> rank;
    for (const std::string& category : categoryOrder) rank.emplace(category, rank.size());
    const std::size_t unlisted = rank.size();
    std::vector<std::vector<int>> groups(unlisted + 1);
    for (int r = 0; r < count; ++r) {
        const auto found = rank.find(rows[static_cast<std::size_t>(r)][workingColumn::category]);
        groups[found == rank.end() ? unlisted : found->second].push_back(r);
    }
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    for (const std::vector<int>& group : groups) order.insert(order.end(), group.begin(), group.end());
    return order;
}

// An amount past the currency's range keeps its place at that end.
Currency amountIn(const WorkingRow& row, int column) {
    const double value = numberOf(row[static_cast<std::size_t>(column)]);
    if (const std::optional<Currency> amount = currencyOf(value)) return *amount;
    return Currency::fromUnits(value > 0 ? std::numeric_limits<int64_t>::max()
                                         : std::numeric_limits<int64_t>::min());
}

}  // namespace

std::vector<int> stockSortOrder(const std::vector<WorkingRow>& rows, int count, StockSort key,
                                const std::vector<std::string>& categoryOrder) {
    switch (key) {
        case StockSort::Category: return categoryOrderOf(rows, count, categoryOrder);
        case StockSort::PurchaseDate:
            return largestFirstBy<std::string_view>(rows, count, [](const WorkingRow& row) {
                return std::string_view(row[workingColumn::purchaseDate]);
            });
        case StockSort::PurchasePrice:
            return largestFirstBy<Currency>(rows, count, [](const WorkingRow& row) {
                return amountIn(row, workingColumn::purchasePrice);
            });
        case StockSort::Quantity:
            return largestFirstBy<Currency>(rows, count, [](const WorkingRow& row) {
                return amountIn(row, workingColumn::quantity);
            });
        case StockSort::Barcode:
            return largestFirstBy<double>(rows, count, [](const WorkingRow& row) {
                // The number as the program holds it: 15 significant digits.
                return numberOf(numberText(numberOf(row[workingColumn::barcode])));
            });
    }
    return {};
}

void reorderWorkingRows(std::vector<WorkingRow>& rows, int count, StockSort key,
                        const std::vector<std::string>& categoryOrder) {
    const std::vector<int> order = stockSortOrder(rows, count, key, categoryOrder);
    std::vector<WorkingRow> sorted;
    sorted.reserve(order.size());
    for (int r : order) sorted.push_back(std::move(rows[static_cast<std::size_t>(r)]));
    std::move(sorted.begin(), sorted.end(), rows.begin());
}

}  // namespace tallyro
