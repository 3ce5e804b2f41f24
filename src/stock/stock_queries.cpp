/*
 * Narrows the working rows to those a query keeps and supplies what queries work with: price and
 * date bounds, the year, month and day choices, and the category and name lists. The bounds only
 * judge one value at a time; filterWorkingRows asks its RowMatch about each base row, copies the
 * rows that pass and runs their totals afresh. Its result ends at rowCount, not at the vector's
 * size.
 */
#include "stock/stock_queries.h"

#include <unordered_set>

#include "platform/number.h"

namespace tallyro {

namespace {

constexpr int kFirstQueryYear = 2005;

std::vector<std::string> numberedItems(int first, int last, const char* unit) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n) + unit);
    return items;
}

}  // namespace

WorkingTotals filterWorkingRows(const std::vector<WorkingRow>& base, int baseCount,
                                const RowMatch& match, std::vector<WorkingRow>& rows,
                                int& rowCount) {
    // Room for every row, taken only as rows are kept: a query that keeps a
    // few rows does not fill a table the size of the base.
    rows.reserve(static_cast<std::size_t>(baseCount));
    RunningTotals running;
    rowCount = 0;
    for (int r = 0; r < baseCount; ++r) {
        const WorkingRow& from = base[static_cast<std::size_t>(r)];
        if (!match(from)) continue;
        if (static_cast<std::size_t>(rowCount) == rows.size()) rows.emplace_back();
        WorkingRow& row = rows[static_cast<std::size_t>(rowCount)];
        row = from;
        // The index stays that of the stock record, not of the base row.
        row[workingColumn::recordIndex] = numberText(numberOf(from[workingColumn::recordIndex]));
        // Rows worth 3, 6 and 1 run 3, 9, 10 in the base; keeping the first and last gives 3 and
        // 4.
        running.add(row);
        ++rowCount;
    }
    return running.totals();
}

// A bound of 0 is no bound: low 5 with high 0 admits 5 and 800 but not 4.99.
bool PriceBounds::admits(double price) const {
    if (low != 0 && price < low) return false;
    if (high != 0 && price > high) return false;
    return true;
}

PriceBounds priceBounds(std::string_view lowText, std::string_view highText) {
    return {numberOf(lowText), numberOf(highText)};
}

bool boundKeyAccepted(int keyAscii) {
    switch (keyAscii) {
        case 13: case 8: case 9: case 27: return true;
        default: return keyAscii >= '0' && keyAscii <= '9';
    }
}

// One part left at its prompt is enough to leave the side without a date.
std::optional<Date> sideDate(const DateSide& side) {
    if (side.year == kYearPrompt || side.month == kMonthPrompt || side.day == kDayPrompt)
        return std::nullopt;
    return parseDate(side.year + side.month + side.day);
}

// A text that is no date is refused even with both ends open; the end dates themselves are
// admitted.
bool DateRange::admits(std::string_view dateText) const {
    const std::optional<Date> date = parseDate(dateText);
    if (!date) return false;
    if (start && *date < *start) return false;
    if (end && *date > *end) return false;
    return true;
}

std::vector<std::string> queryYearItems(int currentYear) {
    // A current year before 2005, say 2003, gives that one year instead of an empty list.
    return numberedItems(std::min(kFirstQueryYear, currentYear), currentYear, "年");
}

std::vector<std::string> queryMonthItems() { return numberedItems(1, 12, "月"); }

std::vector<std::string> queryDayItems() { return numberedItems(1, 31, "日"); }

std::vector<std::string> distinctCategories(const std::vector<ItemKey>& keys, int count) {
    std::vector<std::string> categories;
    // The views point into keys, not into categories, whose strings move as it grows.
    std::unordered_set<std::string_view> seen;
    for (int i = 0; i < count; ++i) {
        const std::string& category = keys[static_cast<std::size_t>(i)].category;
        if (seen.insert(category).second) categories.push_back(category);
    }
    return categories;
}

std::vector<std::string> namesOfCategory(const std::vector<ItemKey>& keys, int count,
                                         std::string_view category) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const ItemKey& key = keys[static_cast<std::size_t>(i)];
        if (key.category == category) names.push_back(key.productName);
    }
    return names;
}

}  // namespace tallyro
