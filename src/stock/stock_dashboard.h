// The rules behind the stock dashboard: the totals, the sixteen records with
// the least in stock and the sixteen whose expiry comes soonest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "stores/stock_store.h"

namespace tallyro {

inline constexpr int kDashboardRows = 16;

// The days from `today` to the expiry of goods produced on `productionDate`
// with that shelf life ("7天" … "4年"); negative once expired.  Nothing for
// an empty or unknown shelf life, "无限", or a production date that is no
// date.
std::optional<long> daysUntilExpiry(std::string_view productionDate, std::string_view shelfLife,
                                    const Date& today);

struct LowStockRow {
    std::string name;
    std::string quantity;  // the quantity's number text ("0" for an empty one)
    int record = 0;
};

struct ExpiryRow {
    std::string category;
    std::string name;
    std::string daysLeft;  // "12天", "0天", "-3天"
};

struct StockDashboard {
    std::string totalQuantity = "0";
    std::string totalPurchase = "0";  // quantity × purchase price over every record
    std::vector<LowStockRow> lowest;   // at most 16, the smallest quantities first
    std::vector<ExpiryRow> nearest;    // at most 16, the fewest days left first
};

// Over the stock table's rows 0 to count - 1.  Both rankings leave out
// records without a name and keep file order between equal values.
StockDashboard computeDashboard(const std::vector<StockRow>& table, int count, const Date& today);

}  // namespace tallyro
