// The rules behind the stocktaking sheet: which stock records it lists and
// in which order, its captions and footer, and the measures of the drawn
// paper it is previewed on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/paper_sheet.h"
#include "stores/stock_store.h"

namespace tallyro {

// The last item of the sheet's category box: the sheet lists every category.
inline constexpr const char* kEveryStockCategory = "全部种类";

// A line of the sheet: category, name, spec, quantity on the books, and the
// counted quantity and the shortage, which stay empty for the counter's pen.
inline constexpr int kSheetColumns = 6;
using SheetRow = std::array<std::string, kSheetColumns>;
const SheetRow& stocktakingCaptions();

// The line under the last page: the date and the name of who counted.
inline constexpr const char* kStocktakingFooter =
    "盘点日期：       年    月    日      盘点人：________________";

// Row 0 the captions, then one row per stock record of rows 0 to count - 1:
// with a print order, the records of each of its categories in turn (each
// group in table order, other categories left off); without one, every
// record in table order when `category` is kEveryStockCategory, else the
// records of that category.  Categories compare exactly.
std::vector<SheetRow> buildStocktakingSheet(const std::vector<StockRow>& table, int count,
                                            const std::vector<std::string>& printOrder,
                                            std::string_view category);

// The copies to give the printer: the box's number rounded to a whole
// number, when it fits a 16-bit signed number; nothing otherwise (the
// printer then keeps what it had).
std::optional<int> stocktakingCopies(std::string_view copies);

}  // namespace tallyro
