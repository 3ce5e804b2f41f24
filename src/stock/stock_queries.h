// The rules of the stock list's queries that need no window: the kind
// markers, the filter pass that narrows a query base into the working rows,
// the purchase-price bounds, the date ranges chosen from year, month and day
// lists, and the texts the query panel offers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "stock/stock_list.h"
#include "stores/catalogue_store.h"

namespace tallyro {

// The kind of the query being run.  A query of another kind than the one
// its base was taken for takes the working rows as its new base; queries of
// one kind filter the same base again.
namespace queryMarker {
inline constexpr const char* category = "◆";
inline constexpr const char* productName = "●";
inline constexpr const char* supplier = "█";
inline constexpr const char* purchasePrice = "▲";
inline constexpr const char* purchaseDate = "★";
inline constexpr const char* productionDate = "□";
// After a reset the two markers differ whatever query comes next.
inline constexpr const char* afterReset = "NO";
inline constexpr const char* baseAfterReset = "OK";
}  // namespace queryMarker

// The prompts of the query panel's lists.
inline constexpr const char* kChooseCategoryPrompt = "请选择要查询的 种类";
inline constexpr const char* kCategoryFirstPrompt = "请先选择   种类↑";
inline constexpr const char* kChooseNamePrompt = "请选择要查询的 名称";
inline constexpr const char* kChooseSupplierPrompt = "请选择要查询的 厂商";
inline constexpr const char* kNoSupplierItem = "查无厂商资料";
inline constexpr const char* kYearPrompt = "年";
inline constexpr const char* kMonthPrompt = "月";
inline constexpr const char* kDayPrompt = "日";

using RowMatch = std::function<bool(const WorkingRow&)>;

// Refills `rows` with the base rows 0 to baseCount - 1 that match, in order,
// and sets `rowCount`; the running amounts are those of the result.
WorkingTotals filterWorkingRows(const std::vector<WorkingRow>& base, int baseCount,
                                const RowMatch& match, std::vector<WorkingRow>& rows,
                                int& rowCount);

// The purchase-price bounds typed in the two boxes; a bound of 0 is none.
struct PriceBounds {
    double low = 0, high = 0;
    // A query runs only when at least one bound is given.
    bool given() const { return low != 0 || high != 0; }
    bool admits(double price) const;
};
PriceBounds priceBounds(std::string_view lowText, std::string_view highText);
// The keys a bound box takes: Enter, Backspace, Tab, Esc and the digits.
bool boundKeyAccepted(int keyAscii);

// One end of a date range: its year, month and day texts as chosen.
struct DateSide {
    std::string year, month, day;
};
// The date a side names: none when one of its texts is still the prompt or
// when they do not join into a real date (2月 with 30日, typed text).
std::optional<Date> sideDate(const DateSide& side);

// A date range, both ends inclusive; an end that is not set is open.
struct DateRange {
    std::optional<Date> start, end;
    // A query runs only when at least one end is set.
    bool given() const { return start.has_value() || end.has_value(); }
    // A text that does not read as a date is never admitted.
    bool admits(std::string_view dateText) const;
};

// The items of the date lists: the years from 2005 to `currentYear`, the
// twelve months and the 31 days.
std::vector<std::string> queryYearItems(int currentYear);
std::vector<std::string> queryMonthItems();
std::vector<std::string> queryDayItems();

// The categories of the records 0 to count - 1, each once, in the order of
// their first appearance (exact comparison).
std::vector<std::string> distinctCategories(const std::vector<ItemKey>& keys, int count);
// The product names of the records of a category, in record order, a name
// as often as records carry it.
std::vector<std::string> namesOfCategory(const std::vector<ItemKey>& keys, int count,
                                         std::string_view category);

}  // namespace tallyro
