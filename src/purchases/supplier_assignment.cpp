/*
 * Lists the stock batches without a supplier by key and gives the chosen keys a supplier, directly
 * in the shared stockTable. Both functions build the key with keyOf, so the keys passed to
 * assignSupplier must be texts that keysWithoutSupplier returned. Nothing is written to disk here.
 */
#include "purchases/supplier_assignment.h"

#include <algorithm>

#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr double kNarrowestList = 3000;
constexpr double kGap = 240;

std::string keyOf(const StockRow& row) { return row.category + row.productName + row.spec; }

}  // namespace

std::vector<std::string> keysWithoutSupplier() {
    std::vector<std::string> keys;
    for (int r = 0; r < stockCount; ++r) {
        const StockRow& row = stockTable[static_cast<std::size_t>(r)];
        if (row.supplier.empty()) keys.push_back(keyOf(row));
    }
    return keys;
}

int assignSupplier(const std::vector<std::string>& keys, std::string_view supplier) {
    int changed = 0;
    for (int r = 0; r < stockCount; ++r) {
        StockRow& row = stockTable[static_cast<std::size_t>(r)];
        // Batches that have a supplier are passed over first, which also spares them the search
        // through the keys.
        if (!row.supplier.empty() || std::find(keys.begin(), keys.end(), keyOf(row)) == keys.end()) continue;
        row.supplier = supplier;
        ++changed;
    }
    return changed;
}

AssignmentLists assignmentLists(double widestKey, double lineRoom, double leftListLeft, double panelWidth) {
    AssignmentLists lists;
    lists.leftWidth = std::max(widestKey + lineRoom, kNarrowestList);
    lists.rightLeft = leftListLeft + lists.leftWidth + kGap;
    // The 720 are three gaps of 240: before, between and after the lists. With a left width of
    // 3000, a left place of 240 and a panel of 6000, 6720 does not fit; the right list starts at
    // 3480 and gets 2280.
    lists.rightWidth = 2 * lists.leftWidth + 720 > panelWidth ? panelWidth - lists.rightLeft - kGap
                                                               : lists.leftWidth;
    return lists;
}

}  // namespace tallyro
