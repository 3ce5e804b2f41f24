/*
 * Prepares stock rows for picking and sums up the materials chosen. buildMaterialPicker filters
 * stockTable into aligned lines and keeps the row numbers beside them, so that a picked line can
 * be traced to its stock row. The category and name lists come from stockKeys, walked over the
 * same stockCount rows. materialTotals touches neither table and works only on the rows passed in.
 */
#include "catalogue/material_picker.h"

#include <unordered_set>

#include "catalogue/catalogue_list.h"
#include "platform/number.h"
#include "stores/stock_store.h"
#include "stores/text_routines.h"

namespace tallyro {

const std::array<const char*, kPickerColumns> kPickerHeadings = {
    "条码号", "分类", "名称", "规格", "进货日期", "进货价",
    "库存量", "不足提示", "生产日期", "保质期限", "过期提醒", "备注"};

namespace {

// Each cell copied once (a braced list would copy it twice).
std::vector<std::string> pickerCells(const StockRow& row) {
    // The cells must follow the order of kPickerHeadings, because columns are matched by position
    // alone.
    std::vector<std::string> cells;
    cells.reserve(kPickerColumns);
    for (const std::string* field : {&row.barcode, &row.category, &row.productName, &row.spec,
                                     &row.purchaseDate, &row.purchasePrice, &row.quantity,
                                     &row.lowStockLevel, &row.productionDate, &row.shelfLife})
        cells.push_back(*field);
    // Any value other than 1 shows as an empty cell.
    cells.emplace_back(numberOf(row.expiryReminder) == 1 ? "开" : "");
    cells.push_back(row.remark);
    return cells;
}

}  // namespace

MaterialPicker buildMaterialPicker(std::string_view category, std::string_view name) {
    // Either special category entry switches off the whole filter, and the name is then ignored
    // too. A name narrows the list only within a real category.
    const bool everyRow = category == kAllCategories || category == kNoStockCategory;
    const bool everyName = name == kNoStockName;
    AlignedColumns table(std::vector<std::string>(kPickerHeadings.begin(), kPickerHeadings.end()));
    table.reserve(static_cast<std::size_t>(stockCount));
    MaterialPicker picker;
    picker.rows.reserve(static_cast<std::size_t>(stockCount));
    for (int i = 0; i < stockCount; ++i) {
        const StockRow& row = stockTable[static_cast<std::size_t>(i)];
        if (!everyRow && (row.category != category || (!everyName && row.productName != name))) continue;
        table.addRow(pickerCells(row));
        picker.rows.push_back(i);
    }
    // The lines run newest first while picker.rows stays in table order, so the first line under
    // the heading belongs to the last entry of rows.
    picker.lines = table.lines(AlignedColumns::Order::NewestFirst);
    return picker;
}

std::vector<std::string> distinctStockCategories() {
    std::vector<std::string> categories;
    // The views point into stockKeys, not into categories, whose short strings would move when the
    // vector grows. stockKeys must therefore not change during the loop.
    std::unordered_set<std::string_view> seen;
    for (int i = 0; i < stockCount; ++i) {
        const std::string& category = stockKeys[static_cast<std::size_t>(i)].category;
        if (seen.insert(category).second) categories.push_back(category);
    }
    return categories;
}

std::vector<std::string> stockNamesNewestFirst(std::string_view category) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    for (int i = 0; i < stockCount; ++i) {
        const ItemKey& key = stockKeys[static_cast<std::size_t>(i)];
        if (key.category != category || key.productName.empty()) continue;
        if (seen.insert(key.productName).second) names.push_back(key.productName);
    }
    // A name's place is set by its first appearance and then reversed: rows named A, B, A give B,
    // A.
    return {names.rbegin(), names.rend()};
}

MaterialTotals materialTotals(const std::array<MaterialRow, kMaterialRows>& rows) {
    MaterialTotals totals;
    for (const MaterialRow& row : rows) {
        // A row that is not counted affects neither the sums nor the shared identity.
        if (!row.counted()) continue;
        ++totals.count;
        totals.cost += numberOf(row.purchasePrice);
        // The first counted row supplies all four fields; later rows can only blank them.
        if (!totals.identity) {
            totals.identity = MaterialIdentity{row.barcode, row.category, row.productName, row.spec};
            continue;
        }
        // A field survives only if every counted row agrees on it. Two rows of one category with
        // different specs keep the category and leave spec "". A blanked field is never filled
        // again, even if later rows agree with each other.
        MaterialIdentity& shared = *totals.identity;
        if (shared.barcode != row.barcode) shared.barcode.clear();
        if (shared.category != row.category) shared.category.clear();
        if (shared.productName != row.productName) shared.productName.clear();
        if (shared.spec != row.spec) shared.spec.clear();
    }
    return totals;
}

}  // namespace tallyro
