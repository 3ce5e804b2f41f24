// Saving the purchase entry grid: every row becomes a line of its month's
// purchase file and a new stock batch.  The rows are checked first; a save
// writes all of them or nothing.
#pragma once

#include <string>
#include <vector>

#include "purchases/entry_grid.h"
#include "purchases/purchase_file.h"
#include "stores/stock_store.h"

namespace tallyro {

inline constexpr const char* kPurchaseRowTitle = "资料不足 提示";
inline constexpr const char* kPurchaseSavedMessage = "完成 新增进货记录，并自动增加，库存商品 与 数量";
inline constexpr const char* kPurchaseStockFullMessage =
    "抱歉! 库存资料最多只能记录 32500 项，本次进货无法储存，请先删除无用的库存资料";

// The purchase line of a grid row.
PurchaseRecord purchaseRecordOf(const EntryGridRow& row);
// The new stock batch of a grid row.
StockRow stockRowOf(const EntryGridRow& row);

// What keeps rows 1 to rowCount - 1 from being saved, in row order: for
// each row the missing category or name, a price or quantity not above 0,
// and a purchase date that is not a date.
std::vector<std::string> purchaseRowProblems(const EntryGrid& grid, int rowCount);

// Whether the stock table has room for `rows` more batches.
bool stockHasRoomFor(int rows);

// Writes rows 1 to rowCount - 1 (checked beforehand): each row's line
// appended to the file of its purchase date's year and month, its batch
// added to the stock table, then the stock file rewritten once.  A failed
// write is reported by the file routines and undone: the purchase files get
// their former content back and the stock table its former rows.  True
// when everything was written.
bool savePurchaseRows(const EntryGrid& grid, int rowCount);

}  // namespace tallyro
