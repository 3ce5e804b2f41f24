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
// The first line of the message of a refused save; a line for each gap
// follows, naming the rows that have it.
inline constexpr const char* kPurchaseNotSaved = "本次进货 全部没有储存，请补齐下列各行的资料：";
inline constexpr const char* kPurchaseSavedMessage = "完成 新增进货记录，并自动增加，库存商品 与 数量";
inline constexpr const char* kPurchaseStockFullMessage =
    "抱歉! 库存资料最多只能记录 32500 项，本次进货无法储存，请先删除无用的库存资料";

// The purchase line of a grid row.
PurchaseRecord purchaseRecordOf(const EntryGridRow& row);
// The new stock batch of a grid row.
StockRow stockRowOf(const EntryGridRow& row);

// What keeps rows 1 to rowCount - 1 from being saved: the rows missing a
// category or name, those whose price or quantity is not above 0, those
// whose purchase date is not a date; each in row order.
struct PurchaseRowGaps {
    std::vector<int> categoryOrName, priceOrQuantity, purchaseDate;

    bool none() const { return categoryOrName.empty() && priceOrQuantity.empty() && purchaseDate.empty(); }
};
PurchaseRowGaps purchaseRowGaps(const EntryGrid& grid, int rowCount);

// The rows as a message names them: "第2、5至7行"; past ten numbers or
// spans the first ten and the count ("……等 共12行").
std::string namedRows(const std::vector<int>& rows);

// The one message of a save refused for `gaps`: that nothing was saved,
// then a line for each kind of gap naming its rows.
std::string purchaseRefusal(const PurchaseRowGaps& gaps);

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
