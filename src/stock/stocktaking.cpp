/*
 * Turns stock records into the rows of the stocktaking sheet and reads the number of copies to
 * print. Rows are built by sheetRowOf, whose column order has to match the captions that open the
 * sheet. A print order with entries overrides the category.
 */
#include "stock/stocktaking.h"

#include <algorithm>
#include <cstdint>

#include "platform/number.h"

namespace tallyro {

namespace {

SheetRow sheetRowOf(const StockRow& record) {
    return {record.category, record.productName, record.spec, record.quantity, "", ""};
}

}  // namespace

const SheetRow& stocktakingCaptions() {
    static const SheetRow captions = {"种类", "名称", "规格", "库存数量", "盘点数量", "不足数量"};
    return captions;
}

std::vector<SheetRow> buildStocktakingSheet(const std::vector<StockRow>& table, int count,
                                            const std::vector<std::string>& printOrder,
                                            std::string_view category) {
    std::vector<SheetRow> sheet;
    // A negative count is taken as 0, since cast to an unsigned size it would ask for an enormous
    // reserve; the 1 is the caption row.
    sheet.reserve(static_cast<std::size_t>(std::max(count, 0)) + 1);
    sheet.push_back(stocktakingCaptions());
    auto appendCategory = [&](std::string_view wanted) {
        for (int i = 0; i < count; ++i) {
            const StockRow& record = table[static_cast<std::size_t>(i)];
            if (record.category == wanted) sheet.push_back(sheetRowOf(record));
        }
    };
    if (!printOrder.empty()) {
        for (const std::string& wanted : printOrder) appendCategory(wanted);
    } else if (category == kEveryStockCategory) {
        for (int i = 0; i < count; ++i) sheet.push_back(sheetRowOf(table[static_cast<std::size_t>(i)]));
    } else {
        appendCategory(category);
    }
    return sheet;
}

std::optional<int> stocktakingCopies(std::string_view copies) {
    const double number = numberOf(copies);
    // NaN fails both comparisons, so the negated test refuses it too.
    if (!(number > -40000 && number < 40000)) return std::nullopt;  // also keeps the rounding safe
    // 2.5 gives 2 and 3.5 gives 4; 32767.5 rounds to 32768 and is refused below.
    const int64_t whole = roundHalfEven(number);
    if (whole < INT16_MIN || whole > INT16_MAX) return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace tallyro
