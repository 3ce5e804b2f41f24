// The stock list's sort orders, without a window: the working rows put in
// the order of one key.  The category order follows the stocktaking list's
// categories; every other key puts the largest first.
#pragma once

#include <string>
#include <vector>

#include "stock/stock_list.h"

namespace tallyro {

// The sort buttons' indexes.
enum class StockSort { Category = 0, PurchaseDate = 1, PurchasePrice = 2, Quantity = 3, Barcode = 4 };

// The new order of rows 0 to count - 1, as the rows' present indexes; always
// a permutation.
//
// Category: the rows of each category of `categoryOrder` in turn (exact
// comparison), each category's rows in their present order, then the rows
// of categories not in that list, in their present order.
//
// The other keys: the order a selection of the largest key gives when the
// chosen row's place is filled by the last remaining row.  Of equal keys the
// row standing last goes first.  Purchase dates compare as text, prices and
// quantities as four-decimal amounts, barcodes as numbers.
std::vector<int> stockSortOrder(const std::vector<WorkingRow>& rows, int count, StockSort key,
                                const std::vector<std::string>& categoryOrder);

// Puts rows 0 to count - 1 in that order (the running amounts stay as they
// were: the caller runs them again).
void reorderWorkingRows(std::vector<WorkingRow>& rows, int count, StockSort key,
                        const std::vector<std::string>& categoryOrder);

}  // namespace tallyro
