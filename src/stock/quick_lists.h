// The rules behind the stock window's quick lists: the distinct barcodes or
// categories of the stock, and the lines of the quick name list for one of
// them, sorted by the chosen key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stores/stock_store.h"

namespace tallyro {

// The texts once each, in the order they first come; texts that differ only
// in the letter case of ASCII letters count as one.
std::vector<std::string> distinctIgnoringAsciiCase(const std::vector<std::string>& texts);

// What the quick category list offers: barcodes or categories.
enum class QuickKey { Barcode = 0, Category = 1 };
// The quick name list's sort key and first column.
enum class QuickSort { Name = 0, Date = 1, Price = 2, Quantity = 3 };

// The barcode or category of each of the stock table's rows 0 to count - 1,
// empty ones left out, once each (ASCII letter case ignored), in record order.
std::vector<std::string> quickKeys(const std::vector<StockRow>& table, int count, QuickKey key);

// The quick name list: line 0 the heading, then one line per record whose
// barcode or category equals `chosen` exactly.  The records are in file
// order, or sorted by production date (as text), purchase price or
// quantity (as numbers), equal keys in file order.  Each line holds name,
// spec, production date, price and quantity, the sort key moved first, each
// padded to its column's widest cell + 2 code-page bytes.
struct QuickNameList {
    std::vector<std::string> lines;
    std::vector<int> records;  // the stock row of lines[k + 1]
};
QuickNameList buildQuickNameList(const std::vector<StockRow>& table, int count, QuickKey key,
                                 std::string_view chosen, QuickSort sort);

}  // namespace tallyro
