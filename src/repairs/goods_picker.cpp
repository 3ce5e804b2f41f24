/*
 * Collects the distinct, non-empty texts of one picker level from the stock rows in a single pass.
 * The level chooses both the field that is listed and the field the filter is compared with.
 */
#include "repairs/goods_picker.h"

#include <algorithm>
#include <unordered_set>

namespace tallyro {

std::vector<std::string> pickerEntries(int level, std::string_view filter,
                                       const std::vector<ItemKey>& keys, int count) {
    std::vector<std::string> entries;
    if (level < 1 || level > 3) return entries;
    // These views point into the strings of `keys`, not into `entries`, whose strings may move as
    // the vector grows.
    std::unordered_set<std::string_view> seen;
    // A count larger than the vector is cut to its size, and a negative one reads no rows.
    const int rows = std::min(count, static_cast<int>(keys.size()));
    for (int i = 0; i < rows; ++i) {
        const ItemKey& key = keys[static_cast<std::size_t>(i)];
        const std::string* text = &key.category;
        if (level == 2) {
            if (key.category != filter) continue;
            text = &key.productName;
        } else if (level == 3) {
            if (key.productName != filter) continue;
            text = &key.spec;
        }
        if (text->empty() || !seen.insert(*text).second) continue;
        entries.push_back(*text);
    }
    return entries;
}

}  // namespace tallyro
