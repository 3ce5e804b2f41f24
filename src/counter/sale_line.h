// One line of the sale at the counter as a catalogue product enters it, and
// the barcode lookup that finds the products to enter.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/currency.h"
#include "stores/catalogue_store.h"

namespace tallyro {

// The seven prices a line keeps of its product.
namespace salePrice {
inline constexpr int list = 0;
inline constexpr int member = 1;
inline constexpr int offer = 2;
inline constexpr int multiBuyCount = 3;
inline constexpr int multiBuyPrice = 4;
inline constexpr int tax = 5;
inline constexpr int cost = 6;
}  // namespace salePrice

struct SaleLine {
    std::string barcode, category, name, spec;
    Currency cost, amount;
    int quantity = 0;
    std::string picture, date;
    int catalogueIndex = 0;
    std::array<Currency, 7> prices{};
};

// The unit price a product enters the sale with: its offer price when the
// offer text is not empty, else its list price.
Currency entryPriceOf(const CatalogueRow& row);

// Whether a product is taxed at all: a catalogue tax of 1 or less is none.
bool chargesTax(const CatalogueRow& row);

// The seven prices a line keeps of catalogue row `row`.  The multi-piece
// cells are kept only for a count above 1, the tax only above 1.
std::array<Currency, 7> salePricesOf(const CatalogueRow& row);

// The line catalogue row `row` enters as, quantity 1, entered on `date`,
// with the row's sale prices.
SaleLine newSaleLine(const CatalogueRow& row, int rowIndex, std::string date);

// Catalogue rows whose barcode is exactly the text (letter case and blanks
// as typed), in table order.
std::vector<int> rowsWithBarcode(std::string_view barcode);

enum class BarcodeOutcome { NotFound, One, Several };
BarcodeOutcome barcodeOutcome(std::size_t matches);

}  // namespace tallyro
