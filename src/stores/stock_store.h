// The stock: the goods the shop holds, one batch a line in
// "\出售资料\库存商品.bat", held in memory in program-wide tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"

namespace tallyro {

inline constexpr const char* kStockFile = "\\出售资料\\库存商品.bat";
inline constexpr int kStockFieldCount = 16;
// Rows 0 to 32500 exist; at most 32500 are ever in use.
inline constexpr int kStockRows = 32501;
inline constexpr int kStockLimit = 32500;
// Shown when the stock holds as many rows as it can.
inline constexpr const char* kStockLimitMessage =
    "抱歉! 本软体最多只能读取 32500 项库存资料，现在读取资料已满，请删除无用的库存资料";
// The mark this store writes last on a line; a mark below
// kStockCurrentFormat is a line of an older release.
inline constexpr int kStockFormatMark = 42;
inline constexpr int kStockCurrentFormat = 34;

// The kept fields of one stock line (fields 13, 14 and 16 are not kept).
struct StockRow {
    std::string barcode;         // 1
    std::string category;        // 2
    std::string productName;     // 3
    std::string spec;            // 4
    std::string purchaseDate;    // 5
    std::string purchasePrice;   // 6
    std::string quantity;        // 7
    std::string lowStockLevel;   // 8
    std::string productionDate;  // 9
    std::string shelfLife;       // 10
    std::string expiryReminder;  // 11
    std::string supplier;        // 12
    std::string remark;          // 15
};

// kStockRows rows each; rows 0 to stockCount - 1 are the stock in file
// order.  Windows that append a stock line also add 1 to stockCount.
extern std::vector<StockRow> stockTable;
extern std::vector<ItemKey> stockKeys;
extern int stockCount;
// True when the last load met a line of an older release.
extern bool stockNeedsUpgrade;

extern SaveGuard stockSaveGuard;

// Fills the tables from the file (the caller has tested that it exists);
// with dropSoldOut on, rows of quantity 0 or less are left out.  A damaged
// file is repaired and the program ends.
void 读取库存商品();

// Rewrites the file from rows 0 to stockCount - 1, leaving out sold-out
// rows when dropSoldOut is on.  False when refused or the write failed.
bool 储存库存商品();

// Rewrites the file from rows 0 to stockCount - 1 except row
// selectedRecordIndex, whatever their quantity.  The tables stay as they
// are; callers reload them.  False when refused or the write failed.
bool 删除库存商品();

void resetStockStore();

}  // namespace tallyro
