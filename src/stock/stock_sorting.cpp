#include "stock/stock_sorting.h"

#include <limits>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/currency.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// The largest-key selection: take the largest key (of equal keys the one at
// the highest place), move the row at the last place into the gap, and go
// on with one place fewer.  A tournament over the places (each node holds
// the winning place of its two children) finds each pick at its root; a
// move replays only the matches on the two places' paths.
template <class Key>
std::vector<int> largestFirst(std::vector<Key> keyAt) {
    const std::size_t n = keyAt.size();
    std::vector<int> order;
    order.reserve(n);
    if (n == 0) return order;
    std::vector<int> rowAt(n);
    std::iota(rowAt.begin(), rowAt.end(), 0);

    constexpr int kNone = -1;
    std::size_t leaves = 1;
    while (leaves < n) leaves *= 2;
    std::vector<int> winner(2 * leaves, kNone);
    auto match = [&](int a, int b) {
        if (a == kNone) return b;
        if (b == kNone) return a;
        const Key& keyA = keyAt[static_cast<std::size_t>(a)];
        const Key& keyB = keyAt[static_cast<std::size_t>(b)];
        return keyB < keyA || (!(keyA < keyB) && a > b) ? a : b;
    };
    auto replay = [&](std::size_t place) {
        for (std::size_t node = (leaves + place) / 2; node > 0; node /= 2)
            winner[node] = match(winner[2 * node], winner[2 * node + 1]);
    };
    for (std::size_t place = 0; place < n; ++place) winner[leaves + place] = static_cast<int>(place);
    for (std::size_t node = leaves - 1; node > 0; --node) winner[node] = match(winner[2 * node], winner[2 * node + 1]);

    for (std::size_t last = n - 1; last > 0; --last) {
        const auto pick = static_cast<std::size_t>(winner[1]);
        order.push_back(rowAt[pick]);
        winner[leaves + last] = kNone;
        replay(last);
        if (pick == last) continue;
        keyAt[pick] = std::move(keyAt[last]);
        rowAt[pick] = rowAt[last];
        replay(pick);
    }
    order.push_back(rowAt[0]);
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

// Each row is moved once, straight to its new place, following the cycles
// of the order: no second table of rows.
void reorderWorkingRows(std::vector<WorkingRow>& rows, int count, StockSort key,
                        const std::vector<std::string>& categoryOrder) {
    const std::vector<int> order = stockSortOrder(rows, count, key, categoryOrder);
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) continue;
        WorkingRow held = std::move(rows[start]);
        std::size_t place = start;
        for (auto from = static_cast<std::size_t>(order[place]); from != start;
             from = static_cast<std::size_t>(order[place])) {
            rows[place] = std::move(rows[from]);
            placed[place] = true;
            place = from;
        }
        rows[place] = std::move(held);
        placed[place] = true;
    }
}

}  // namespace tallyro
