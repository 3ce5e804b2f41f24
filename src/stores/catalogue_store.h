// The catalogue: the products the counter sells, one line each in
// "\出售资料\出售设定.bat", held in memory in program-wide tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "stores/record_file.h"

namespace tallyro {

inline constexpr const char* kCatalogueFile = "\\出售资料\\出售设定.bat";
inline constexpr int kCatalogueFieldCount = 30;
inline constexpr int kCatalogueLinkCount = 15;
// Rows 0 to 32500 exist; at most 32500 are ever in use.
inline constexpr int kCatalogueRows = 32501;
inline constexpr int kCatalogueLimit = 32500;

// The fields of one product line, in file order except the links (fields
// 16-30), which live in catalogueLinks.
struct CatalogueRow {
    std::string barcode;        // 1
    std::string category;       // 2
    std::string productName;    // 3
    std::string spec;           // 4
    std::string costPrice;      // 5
    std::string listPrice;      // 6
    std::string memberPrice;    // 7
    std::string offerPrice;     // 8
    std::string taxAmount;      // 9
    std::string multiBuyCount;  // 10
    std::string multiBuyPrice;  // 11
    std::string soldQuantity;   // 12
    std::string saleDeadline;   // 13, written back as read
    std::string remark;         // 14
    std::string pictureFile;    // 15
};

// The stock items a product consumes: category, name and spec of each
// joined without a separator; "" names nothing.
using CatalogueLinks = std::array<std::string, kCatalogueLinkCount>;

// Category, name and spec of a row again, for the pick lists.
struct ItemKey {
    std::string category;
    std::string productName;
    std::string spec;
};

// kCatalogueRows rows each; rows 0 to catalogueCount - 1 are the catalogue
// in file order.  A load does not clear rows beyond the new count.
// Copies a row's category, name and spec into its key, reusing the key's
// storage (a load does it for every row).
template <typename Row>
void copyKey(const Row& row, ItemKey& key) {
    key.category.assign(row.category);
    key.productName.assign(row.productName);
    key.spec.assign(row.spec);
}

extern std::vector<CatalogueRow> catalogueTable;
extern std::vector<CatalogueLinks> catalogueLinks;
extern std::vector<ItemKey> catalogueKeys;
extern int catalogueCount;

// Refuses saves once the table may not hold the whole file (a load stopped
// at the limit, a repair that rewrote nothing).
extern SaveGuard catalogueSaveGuard;

// Fills the tables from the file (the caller has tested that it exists).
// Rows without any link are dropped; a link "0" is read as "".  A damaged
// file is repaired and the program ends.
void 读取出售设定();

// Rewrites the file from rows 0 to catalogueCount - 1, leaving out rows
// whose barcode, category, name and spec are all empty.  False when the
// save was refused or the write failed (both reported).
bool 储存出售设定();

// The 30 items of a row as the file holds them, all text.
std::vector<Item> catalogueItems(const CatalogueRow& row, const CatalogueLinks& links);

// Appends the line of a row as a rewrite of the file writes it, in
// code-page bytes: the 30 items all text, CR LF at the end.
void appendCatalogueLine(std::string& bytes, const CatalogueRow& row, const CatalogueLinks& links);
// The same for row `row` of the tables, copying the line read or last
// written for that row when its texts are unchanged.
void appendCatalogueRow(std::string& bytes, int row);

// Empties every row and resets the count and the save guard (tests).
void resetCatalogueStore();

}  // namespace tallyro
