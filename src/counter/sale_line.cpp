/*
 * Builds a sale line from a catalogue row by turning its price texts into currency, and finds rows
 * by barcode in one pass over the catalogue. newSaleLine() takes the line amount from
 * entryPriceOf() and the kept prices from salePricesOf(). The number of rows found then goes
 * through barcodeOutcome() to tell none, one and several apart.
 */
#include "counter/sale_line.h"

#include "platform/number.h"

namespace tallyro {

namespace {

Currency priceOf(const std::string& text) { return Currency::fromText(text); }

}  // namespace

Currency entryPriceOf(const CatalogueRow& row) {
    // The choice rests on the text, not its value: an offer of "0" still goes before the list
    // price.
    return priceOf(row.offerPrice.empty() ? row.listPrice : row.offerPrice);
}

bool chargesTax(const CatalogueRow& row) { return numberOf(row.taxAmount) > 1; }

SaleLine newSaleLine(const CatalogueRow& row, int rowIndex, std::string date) {
    SaleLine line;
    line.barcode = row.barcode;
    line.category = row.category;
    line.name = row.productName;
    line.spec = row.spec;
    line.cost = priceOf(row.costPrice);
    line.amount = entryPriceOf(row);
    line.quantity = 1;
    line.picture = row.pictureFile;
    line.date = std::move(date);
    // Stored as given, with no check against `row`, so the caller has to pass a matching pair.
    line.catalogueIndex = rowIndex;
    line.prices = salePricesOf(row);
    return line;
}

std::array<Currency, 7> salePricesOf(const CatalogueRow& row) {
    // Cells skipped below keep the default Currency: a count of 1 fills neither multi-piece cell.
    std::array<Currency, 7> prices{};
    prices[salePrice::list] = priceOf(row.listPrice);
    prices[salePrice::member] = priceOf(row.memberPrice);
    prices[salePrice::offer] = priceOf(row.offerPrice);
    if (numberOf(row.multiBuyCount) > 1) {
        prices[salePrice::multiBuyCount] = priceOf(row.multiBuyCount);
        prices[salePrice::multiBuyPrice] = priceOf(row.multiBuyPrice);
    }
    if (chargesTax(row)) prices[salePrice::tax] = priceOf(row.taxAmount);
    prices[salePrice::cost] = priceOf(row.costPrice);
    return prices;
}

std::vector<int> rowsWithBarcode(std::string_view barcode) {
    std::vector<int> rows;
    for (int row = 0; row < catalogueCount; ++row)
        if (catalogueTable[static_cast<std::size_t>(row)].barcode == barcode) rows.push_back(row);
    return rows;
}

BarcodeOutcome barcodeOutcome(std::size_t matches) {
    if (matches == 0) return BarcodeOutcome::NotFound;
    return matches == 1 ? BarcodeOutcome::One : BarcodeOutcome::Several;
}

}  // namespace tallyro
