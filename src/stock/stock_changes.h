// The changes the stock window's entry makes to the stock and the catalogue,
// without a window: a new row with its batches' low-stock level, a changed
// record with its other batches and the catalogue links that name it, the
// products left without their stock after a delete, the lines of a direct
// sale with their two appends, and the restocked quantity.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"

namespace tallyro {

// A stock item's key: its category, name and spec joined without a
// separator, as the catalogue's links name it.
std::string stockKeyOf(std::string_view category, std::string_view productName, std::string_view spec);
std::string stockKeyOf(const StockRow& row);

// The entry's dates: the purchase date must be a date of the panel, the
// production date too when it is given.
enum class EntryDateFault { None, PurchaseDate, ProductionDate };
EntryDateFault entryDateFault(std::string_view purchaseDate, std::string_view productionDate);

// ---- Saving ----

// Whether the table has room for one more row (rows 0 to kStockRows - 1).
bool stockTableHasRoom();

// Puts `row` into row stockCount and counts it; every batch of its key then
// shares its low-stock level, also an empty one.  The table must have room.
void addStockRow(const StockRow& row);

// ---- Modifying ----

// Writes record `record` from `entered` (its purchase price and quantity
// as the texts of their values) and gives the other batches of its old key
// the new barcode, category, name, spec and low-stock level; their prices,
// quantities, dates, shelf life, reminder, supplier and remark stay.
// Returns the old key.
std::string modifyStockRecord(int record, const StockRow& entered);

// Every catalogue link that names `oldKey` names `newKey` instead.
void rekeyCatalogueLinks(std::string_view oldKey, const std::string& newKey);

// ---- The catalogue clean-up after a delete ----

// The catalogue rows, in table order, with a link that names no row of
// the stock table as it stands (rows 0 to stockCount - 1).
std::vector<int> productsWithoutTheirStock();

// Drops those products from the catalogue file (through the catalogue
// store, so its save guard and atomic replace apply).  True when nothing
// had to go or the file was written; the tables are not reloaded.
bool dropProductsWithoutTheirStock();

// ---- Direct sale ----

// The prices of the sale-price panel.
struct SalePrices {
    std::string listPrice{}, memberPrice{}, offerPrice{}, taxAmount{}, multiBuyCount{}, multiBuyPrice{};
};

// A price or count as the keypad's equals key leaves it: a text that is a
// number stays as typed, any other non-empty text becomes the text of its
// value ("12.5.1" 12.5, "." 0); the empty text stays empty.
std::string tidiedTypedNumber(std::string_view text);

// The stock line a direct sale appends: the reminder a bare 1 or 0, the
// two reserved fields empty and the mark 34.
std::vector<Item> directSaleStockItems(const StockRow& row);

// The catalogue line of the new item's product: the cost the bare value of
// the purchase price, the prices as given, the sold count a bare 0, the
// stock item's key the only link.
std::vector<Item> directSaleCatalogueItems(const StockRow& row, const SalePrices& prices);

// How the two appends of a direct sale went.
enum class DirectSaleWrite {
    Written,
    StockFailed,           // nothing was written
    CatalogueFailed,       // the stock file is back as it was
    CatalogueFailedStuck,  // the stock file could not be put back
};

// Appends the stock line, then the catalogue line; when the second fails
// the stock file is put back as it was.  Each failing write is reported
// by the store.
DirectSaleWrite appendDirectSale(const StockRow& row, const SalePrices& prices);

// ---- Putting a file back ----

// A file's content as it stood, to be put back when a later write of the
// same change fails.
class FileSnapshot {
public:
    explicit FileSnapshot(std::string_view path);
    // The file as it was (through the atomic replace), or gone again when it
    // did not exist.  False when that failed.
    bool restore() const;

private:
    std::string path_;
    bool existed_ = false;
    std::string bytes_;
};

// ---- Restocking ----

enum class RestockWay { Add, Deduct };

// The quantity after adding or deducting `count`, as a number text; no
// lower bound.
std::string restockedQuantity(std::string_view quantity, double count, RestockWay way);

}  // namespace tallyro
