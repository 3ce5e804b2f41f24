// Goods that come back from a sale: the catalogue's sold count of the item
// lowered and the returned quantity put back into stock, the catalogue file
// rewritten line by line and the stock file from the stock table, each
// replaced whole and atomically.  The counter's returns and exchanges, the
// members window, the month-end window and the record browser all give
// goods back through here; where they differ they say so in GiveBackRules.
#pragma once

#include <string>
#include <vector>

#include "stores/catalogue_store.h"

namespace tallyro {

// The goods of a sale line: what the catalogue and the stock are matched by.
struct SoldItem {
    std::string barcode, category, productName, spec;
};

// The stock key of an item: category, name and spec joined without a
// separator, as stock links and stock rows are matched.
std::string stockKeyOf(const SoldItem& item);

// A change of a product's sold count: `change` is added to soldQuantity.
struct SoldCountChange {
    SoldItem item;
    double change = 0;
};

// Which catalogue lines with the item's barcode, category, name and spec
// take the change: the first only, or every one.
enum class CatalogueLines { First, Every };

// Where a returned quantity goes back into stock: the first stock row of
// the item's own key, or the first stock row of each stock link of the
// first (or last) catalogue line of the item.
enum class StockReturn { ItemRow, LinksOfFirstProduct, LinksOfLastProduct };

struct GiveBackRules {
    CatalogueLines lowered = CatalogueLines::First;
    StockReturn raised = StockReturn::ItemRow;
};

// What a change of the catalogue file met: per change, whether a line took
// it, and the stock links of the first and of the last line that did.
struct SoldCountResult {
    bool written = false;  // false: the file could not be read or written (reported)
    std::vector<bool> matched;
    std::vector<CatalogueLinks> firstLinks, lastLinks;
};

// Copies the catalogue file through a scratch file, 30 texts a line, with
// each change added to the sold count of the lines of its item; every
// change is tested on every line independently.  The file is replaced only
// when the whole copy was written.
SoldCountResult changeSoldCounts(const std::vector<SoldCountChange>& changes, CatalogueLines lines);

// The first row of stockTable whose key is `key`, or -1.
int firstStockRow(const std::string& key);

// Adds `quantity` to the first stock row of `key`; false when there is none.
bool raiseStock(const std::string& key, double quantity);

// What taking a quantity from stock met.
struct StockTaking {
    bool found = false;     // some row holds the key
    bool covered = false;   // the rows held the whole quantity
};

// Takes `quantity` from the rows of `key` batch by batch in table order,
// each row brought to 0 before the next is touched, as a sale does.
StockTaking takeStock(const std::string& key, double quantity);

// What a give-back did.
struct GiveBack {
    bool written = false;           // both files written (or nothing to write)
    bool catalogueMatched = false;  // some catalogue line took the change
    int stockRowsRaised = 0;
};

// Lowers the item's sold count by `quantity` in the catalogue file and
// raises the stock by it as the rules say, then writes the stock from the
// table (only when a row changed).  Messages are the caller's.
GiveBack giveBackReturnedQuantity(const SoldItem& item, double quantity, const GiveBackRules& rules);

}  // namespace tallyro
