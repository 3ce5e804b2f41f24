/*
 * Works out the stock dashboard in one pass over the rows. computeDashboard adds up the totals and
 * gathers one quantity entry per row, plus an expiry entry where daysUntilExpiry finds one; only
 * then does smallestSixteen rank the two lists, and the picked entries are turned into display
 * texts. Nothing is kept between calls.
 */
#include "stock/stock_dashboard.h"

#include <algorithm>

#include "platform/amounts.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// Either days or months is set and the other is 0; a non-zero months decides that months are
// counted.
struct ShelfLife {
    const char* text;
    int days, months;
};

constexpr ShelfLife kShelfLives[] = {
    {"7天", 7, 0},     {"30天", 30, 0},    {"60天", 60, 0},    {"180天", 180, 0},
    {"6个月", 0, 6},   {"10个月", 0, 10},  {"12个月", 0, 12},  {"1年", 0, 12},
    {"2年", 0, 24},    {"3年", 0, 36},     {"4年", 0, 48},
};

const ShelfLife* shelfLifeOf(std::string_view text) {
    for (const ShelfLife& life : kShelfLives)
        if (text == life.text) return &life;
    return nullptr;
}

// The entries in the order of their values, equal values in entry order,
// those without a name left out, at most 16.
template <class Entry>
std::vector<const Entry*> smallestSixteen(const std::vector<Entry>& entries) {
    // The pointers refer into entries, so the caller's list must outlive the result and not grow
    // meanwhile.
    std::vector<const Entry*> ranked;
    for (const Entry& entry : entries)
        if (!entry.name.empty()) ranked.push_back(&entry);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Entry* a, const Entry* b) { return a->value < b->value; });
    if (ranked.size() > kDashboardRows) ranked.resize(kDashboardRows);
    return ranked;
}

struct QuantityEntry {
    std::string name;
    double value;
    int record;
};

struct ExpiryEntry {
    std::string category, name;
    long value;
};

}  // namespace

std::optional<long> daysUntilExpiry(std::string_view productionDate, std::string_view shelfLife,
                                    const Date& today) {
    const ShelfLife* life = shelfLifeOf(shelfLife);
    if (!life) return std::nullopt;
    const std::optional<Date> produced = parseDate(productionDate);
    if (!produced) return std::nullopt;
    // Goods produced on 1 May with "7天" expire on 8 May, which gives 0 on 8 May and -2 on 10 May.
    const Date expiry = life->months ? addMonths(*produced, life->months) : addDays(*produced, life->days);
    return daysBetween(today, expiry);
}

StockDashboard computeDashboard(const std::vector<StockRow>& table, int count, const Date& today) {
    StockDashboard dashboard;
    double totalQuantity = 0, totalPurchase = 0;
    std::vector<QuantityEntry> quantities;
    std::vector<ExpiryEntry> expiries;
    // A negative count would turn into a huge size in the cast.
    quantities.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const StockRow& row = table[static_cast<std::size_t>(i)];
        const double quantity = numberOf(row.quantity);
        // The running total is read back from its own text below, so each addition starts from the
        // number as it would be shown.
        dashboard.totalQuantity = numberText(heldSum(totalQuantity, quantity));
        totalQuantity = numberOf(dashboard.totalQuantity);
        dashboard.totalPurchase = numberText(heldSum(totalPurchase, heldProduct(quantity, numberOf(row.purchasePrice))));
        totalPurchase = numberOf(dashboard.totalPurchase);
        // The table index goes along, so a ranked row still leads back to its record after the
        // sort.
        quantities.push_back({row.productName, quantity, i});
        if (const auto days = daysUntilExpiry(row.productionDate, row.shelfLife, today))
            expiries.push_back({row.category, row.productName, *days});
    }
    for (const QuantityEntry* entry : smallestSixteen(quantities))
        dashboard.lowest.push_back({entry->name, numberText(entry->value), entry->record});
    for (const ExpiryEntry* entry : smallestSixteen(expiries))
        dashboard.nearest.push_back(
            {entry->category, entry->name, std::to_string(entry->value) + "天"});
    return dashboard;
}

}  // namespace tallyro
