/*
 * Carries stock edits into the shared stock and catalogue tables, and a direct sale straight into
 * the two files. Batches of one item and the catalogue links to it meet only through the joined
 * key, so an edit that changes a key needs modifyStockRecord first and then rekeyCatalogueLinks
 * with the old key it returns. Those edits change memory only; dropProductsWithoutTheirStock saves
 * through the catalogue store, and appendDirectSale guards its two appends with FileSnapshot.
 */
#include "stock/stock_changes.h"

#include <functional>
#include <unordered_set>

#include "counter/sale_saving.h"
#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stock/stock_entry.h"

namespace tallyro {

namespace {

constexpr int kDirectSaleStockMark = 34;

StockRow& rowAt(int index) { return stockTable[static_cast<std::size_t>(index)]; }

bool hasKey(const StockRow& row, std::string_view key) {
    return joinsTo(key, row.category, row.productName, row.spec);
}

// Looks keys up by view, without a string made for each link.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// The set owns copies of the keys, so a later change to a row does not reach it. Batches of one
// item share one entry.
KeySet stockKeySet() {
    KeySet keys;
    keys.reserve(static_cast<std::size_t>(stockCount));
    for (int i = 0; i < stockCount; ++i) keys.insert(stockKeyOf(rowAt(i)));
    return keys;
}

}  // namespace

std::string stockKeyOf(std::string_view category, std::string_view productName, std::string_view spec) {
    std::string key;
    key.reserve(category.size() + productName.size() + spec.size());
    key.append(category).append(productName).append(spec);
    return key;
}

std::string stockKeyOf(const StockRow& row) { return stockKeyOf(row.category, row.productName, row.spec); }

// Reports one fault at a time, the purchase date first. An empty purchase date is a fault, an
// empty production date is not.
EntryDateFault entryDateFault(std::string_view purchaseDate, std::string_view productionDate) {
    if (!isEntryDate(purchaseDate)) return EntryDateFault::PurchaseDate;
    if (!productionDate.empty() && !isEntryDate(productionDate)) return EntryDateFault::ProductionDate;
    return EntryDateFault::None;
}

// ---- Saving ----

bool stockTableHasRoom() { return stockCount < kStockRows; }

// The row goes in at the old stockCount, so the caller checks stockTableHasRoom first. After the
// increment the loop also meets the new row, which just gets its own level again. With two batches
// at "5" and a new one at "8", all three end at "8".
void addStockRow(const StockRow& row) {
    rowAt(stockCount) = row;
    ++stockCount;
    if (stockCount <= 1) return;
    const std::string key = stockKeyOf(row);
    for (int i = 0; i < stockCount; ++i)
        if (hasKey(rowAt(i), key)) rowAt(i).lowStockLevel = row.lowStockLevel;
}

// ---- Modifying ----

std::string modifyStockRecord(int record, const StockRow& entered) {
    StockRow& row = rowAt(record);
    // Taken before the row is overwritten, since the other batches can be found only by the key
    // they still carry.
    const std::string oldKey = stockKeyOf(row);
    row = entered;
    row.purchasePrice = numberText(numberOf(entered.purchasePrice));
    row.quantity = numberText(numberOf(entered.quantity));
    for (int i = 0; i < stockCount; ++i) {
        StockRow& batch = rowAt(i);
        // Under a changed key the edited row no longer matches and is passed over; under an
        // unchanged key it matches and receives the values it already has.
        if (!hasKey(batch, oldKey)) continue;
        batch.barcode = entered.barcode;
        batch.category = entered.category;
        batch.productName = entered.productName;
        batch.spec = entered.spec;
        batch.lowStockLevel = entered.lowStockLevel;
    }
    return oldKey;
}

// Only a link equal to the whole old key changes. oldKey must not be a view into one of these
// links, because the assignment would change the text being compared.
void rekeyCatalogueLinks(std::string_view oldKey, const std::string& newKey) {
    for (int c = 0; c < catalogueCount; ++c)
        for (std::string& link : catalogueLinks[static_cast<std::size_t>(c)])
            if (!link.empty() && link == oldKey) link = newKey;
}

// ---- The catalogue clean-up ----

std::vector<int> productsWithoutTheirStock() {
    const KeySet keys = stockKeySet();
    std::vector<int> rows;
    for (int c = 0; c < catalogueCount; ++c) {
        for (const std::string& link : catalogueLinks[static_cast<std::size_t>(c)]) {
            if (!link.empty() && !keys.contains(std::string_view(link))) {
                rows.push_back(c);
                // One dead link is enough to list the product, even beside links that still work,
                // and leaving here lists it once.
                break;
            }
        }
    }
    return rows;
}

bool dropProductsWithoutTheirStock() {
    const std::vector<int> doomed = productsWithoutTheirStock();
    if (doomed.empty()) return true;
    for (int row : doomed) removeProduct(row);
    return 储存出售设定();
}

// ---- Direct sale ----

std::string tidiedTypedNumber(std::string_view text) {
    if (text.empty() || strictNumber(text)) return std::string(text);
    return numberText(numberOf(text));
}

// The items carry no field names, so their order alone places them in the record. A reminder text
// other than "1", the empty one included, is written as 0.
std::vector<Item> directSaleStockItems(const StockRow& row) {
    return {T(row.barcode),        T(row.category),  T(row.productName),   T(row.spec),
            T(row.purchaseDate),   T(row.purchasePrice), T(row.quantity),  T(row.lowStockLevel),
            T(row.productionDate), T(row.shelfLife), I(row.expiryReminder == "1" ? 1 : 0),
            T(row.supplier),       T(""),            T(""),                T(row.remark),
            I(kDirectSaleStockMark)};
}

std::vector<Item> directSaleCatalogueItems(const StockRow& row, const SalePrices& prices) {
    std::vector<Item> items = {T(row.barcode),          T(row.category),          T(row.productName),
                               T(row.spec),             N(numberOf(row.purchasePrice)),
                               T(prices.listPrice),     T(prices.memberPrice),    T(prices.offerPrice),
                               T(prices.taxAmount),     T(prices.multiBuyCount),  T(prices.multiBuyPrice),
                               I(0),                    T(""),                    T(""),
                               T(""),                   T(stockKeyOf(row))};
    while (items.size() < static_cast<std::size_t>(kCatalogueFieldCount)) items.push_back(T(""));
    return items;
}

namespace {

bool appendRecord(std::string_view path, const std::vector<Item>& items) {
    RecordWriter out;
    out.openForAppend(path);
    out.writeRecord(items);
    return out.closeFile();
}

}  // namespace

DirectSaleWrite appendDirectSale(const StockRow& row, const SalePrices& prices) {
    // A failed append may leave a file that did not exist as an empty one.
    const FileSnapshot stock(kStockFile), catalogue(kCatalogueFile);
    // Both snapshots exist before this first append, so neither can contain the new line.
    if (!appendRecord(kStockFile, directSaleStockItems(row))) {
        stock.restore();
        return DirectSaleWrite::StockFailed;
    }
    if (!appendRecord(kCatalogueFile, directSaleCatalogueItems(row, prices))) {
        catalogue.restore();
        return stock.restore() ? DirectSaleWrite::CatalogueFailed : DirectSaleWrite::CatalogueFailedStuck;
    }
    return DirectSaleWrite::Written;
}

// ---- Putting a file back ----

FileSnapshot::FileSnapshot(std::string_view path) : path_(path) {
    existed_ = fileExists(path);
    if (existed_ && !readFileBytes(path, bytes_)) path_.clear();  // nothing to put back
}

// A file that was absent is back once it is gone, so one that was never created counts as
// restored. An empty path means the constructor could not read the content, and nothing is
// touched. Content that still matches is left alone, which spares a write when the append added
// nothing.
bool FileSnapshot::restore() const {
    if (path_.empty()) return false;
    if (!existed_) return !fileExists(path_) || deleteFile(path_);
    std::string now;
    if (readFileBytes(path_, now) && now == bytes_) return true;
    return replaceFileContent(path_, bytes_);
}

// ---- Restocking ----

std::string restockedQuantity(std::string_view quantity, double count, RestockWay way) {
    // A quantity that is no number counts as 0; "5" with 8 deducted gives "-3".
    const double held = numberOf(quantity);
    return numberText(way == RestockWay::Add ? heldSum(held, count) : heldDifference(held, count));
}

}  // namespace tallyro
