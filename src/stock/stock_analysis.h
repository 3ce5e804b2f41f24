// The rules behind the yearly stock analysis: what the stock still holds of
// the goods bought in each month of a year.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/currency.h"
#include "stores/stock_store.h"

namespace tallyro {

struct StockYear {
    // Month m (1 to 12) at index m - 1.
    std::array<Currency, 12> quantity{};
    std::array<Currency, 12> amount{};
    Currency totalQuantity, totalAmount;
    // The rows (table indexes) of the year left out of every sum: their
    // numbers would carry a sum past the currency's range.
    std::vector<int> leftOut;
};

// Over the stock table's rows 0 to count - 1 whose purchase date reads as a
// date of `year`: the quantities, and purchase price times quantity, each
// product brought to four decimals (halves to even), summed by the month
// of the purchase date.  Numbers are read leniently (no number is 0).  A
// row whose numbers would carry a sum beyond the currency's range is left
// out, and listed in leftOut.
StockYear sumStockYear(const std::vector<StockRow>& table, int count, int year);

// The message naming the rows left out (barcode, category, name, spec and
// purchase date, the first ten of them); empty when there are none.
std::string leftOutRowsMessage(const std::vector<StockRow>& table, const std::vector<int>& leftOut);

}  // namespace tallyro
