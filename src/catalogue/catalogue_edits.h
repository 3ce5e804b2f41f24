// Changes of the catalogue file that need no window: appending a product,
// and the rewrites that drop, check or regroup the rows of the table.  Every
// rewrite is built whole first and then put in place through the atomic
// replace, so a failure leaves the file as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stores/catalogue_store.h"

namespace tallyro {

struct StockRow;

// The catalogue as it was before the last category reorder.
inline constexpr const char* kCatalogueBackupFile = "\\出售资料\\出售设定_修改前备份.bat";

// Appends one product line: the row's 30 items as text, except field 5, the
// cost, written as a bare number.  False when it was not written (reported);
// the file then holds no part of the line.
bool appendProduct(const CatalogueRow& row, const CatalogueLinks& links, double cost);

// Rewrites the file with these rows of the table in this order, every item
// as text, rows without barcode, category, name and spec included.  False
// (reported) when the store refuses saves or the write failed.
bool rewriteCatalogue(const std::vector<int>& rows);

// The same, with the file as it stood copied to the backup first; when the
// copy fails the file is not rewritten.
bool rewriteCatalogueKeepingBackup(const std::vector<int>& rows);

// The link names the stock row: its category, name and spec joined.
bool linkNames(std::string_view link, const StockRow& stock);

// Rows 0 to catalogueCount - 1 except `left`.
std::vector<int> rowsWithout(int left);

// The rows the catalogue check keeps: a row without any link, and a row
// whose first non-empty link is the category, name and spec of a stock row
// joined (exactly).  Later links are not looked at.
std::vector<int> rowsWithStock();

// Each category of the catalogue once, in order of first appearance,
// compared exactly.
std::vector<std::string> categoriesInTableOrder();

// The rows grouped by the placed categories: the group of the last entry
// first and that of the first entry last, each group in table order.
std::vector<int> rowsByCategories(const std::vector<std::string>& placed);

}  // namespace tallyro
