/*
 * Carries a sale's quantities into the catalogue and stock tables in memory. StockLinkIndex first
 * gathers the stock rows behind the links of the sold products; deductStock() then walks those
 * rows and answers with notices and a removal flag, leaving the removal itself to its caller. The
 * index holds row numbers, not quantities, so lines that share a link see what earlier lines took.
 * It has to be built again once stock rows move or their names change.
 */
#include "counter/sale_saving.h"

#include "platform/amounts.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr const char* kCannotDeductTitle = "无法扣除 库存数量提示";

// FNV-1a, continued over the pieces of a text as over the whole.
constexpr std::size_t kHashStart = 14695981039346656037ULL;
std::size_t hashOn(std::size_t hash, std::string_view text) {
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

double quantityOf(int stockRow) { return numberOf(stockTable[static_cast<std::size_t>(stockRow)].quantity); }

void setQuantity(int stockRow, double quantity) {
    stockTable[static_cast<std::size_t>(stockRow)].quantity = numberText(quantity);
}

bool anyHoldsStock(std::span<const int> rows) {
    for (int row : rows)
        if (quantityOf(row) > 0) return true;
    return false;
}

}  // namespace

DeductionNotice shortfallNotice(const std::string& link, bool found, bool dropSoldOut) {
    // Tested first, so a link without a row gets this text even with dropSoldOut set.
    if (!found)
        return {"库存中找不到 (" + link + ") 商品，无法进行数量扣除\r\n请至出售功能中 [出售设定] 进行检测",
                kCannotDeductTitle};
    if (!dropSoldOut)
        return {"(" + link + ") 已无库存数量，无法进行数量扣除，请至库存功能中进行补货", kCannotDeductTitle};
    return {"(" + link + ") 库存数量，已经销售完毕，程式将自动删除此 [出售商品] 资料", "自动删除 提示"};
}

std::size_t StockLinkIndex::LinkHash::operator()(std::string_view text) const { return hashOn(kHashStart, text); }

// Has to hash category, name and spec in the order the links join them; otherwise a lookup by
// pieces would miss the key stored as one string.
std::size_t StockLinkIndex::LinkHash::operator()(const JoinedText& text) const {
    return hashOn(hashOn(hashOn(kHashStart, text.category), text.name), text.spec);
}

bool StockLinkIndex::LinkEqual::operator()(const JoinedText& joined, std::string_view link) const {
    // With equal lengths the three pieces cover the link exactly, without gap or overlap, so the
    // checks below prove equality. Where the pieces divide does not matter: "ab" + "c" and "a" +
    // "bc" both match "abc".
    if (link.size() != joined.category.size() + joined.name.size() + joined.spec.size()) return false;
    return link.starts_with(joined.category) && link.substr(joined.category.size()).starts_with(joined.name) &&
           link.ends_with(joined.spec);
}

void StockLinkIndex::build(std::span<const int> catalogueRows) {
    rows_.clear();
    // The wanted links become keys with empty lists first, so the stock pass below adds to known
    // keys only. A link that several products share gets one list.
    for (int row : catalogueRows) {
        if (row < 0) continue;
        for (const std::string& link : catalogueLinks[static_cast<std::size_t>(row)])
            if (!link.empty()) rows_.try_emplace(link);
    }
    if (rows_.empty()) return;
    // Going up through the table puts each list in table order, the order in which deductStock()
    // uses up batches.
    for (int row = 0; row < stockCount; ++row) {
        const StockRow& s = stockTable[static_cast<std::size_t>(row)];
        if (auto found = rows_.find(JoinedText{s.category, s.productName, s.spec}); found != rows_.end())
            found->second.push_back(row);
    }
}

// The span looks into the index's own list, so it must not be used after the next build().
std::span<const int> StockLinkIndex::rowsOf(std::string_view link) const {
    auto found = rows_.find(link);
    if (found == rows_.end()) return {};
    return found->second;
}

int soldProductRow(int row, std::string_view barcode, std::string_view category, std::string_view name,
                   std::string_view spec) {
    auto holds = [&](int r) {
        const CatalogueRow& c = catalogueTable[static_cast<std::size_t>(r)];
        return c.barcode == barcode && c.category == category && c.productName == name && c.spec == spec;
    };
    // The range is tested before holds() reads the table, so a stale or negative row falls through
    // to the search.
    if (row >= 0 && row < catalogueCount && holds(row)) return row;
    for (int r = 0; r < catalogueCount; ++r)
        if (holds(r)) return r;
    return -1;
}

void addSoldQuantity(int row, double quantity) {
    std::string& sold = catalogueTable[static_cast<std::size_t>(row)].soldQuantity;
    sold = numberText(heldSum(numberOf(sold), quantity));
}

LineDeduction deductStock(int catalogueRow, double quantity, bool dropSoldOut, const StockLinkIndex& index) {
    LineDeduction result;
    bool found = false, deducted = false;
    for (const std::string& link : catalogueLinks[static_cast<std::size_t>(catalogueRow)]) {
        if (link.empty()) continue;
        const std::span<const int> rows = index.rowsOf(link);
        double left = quantity;
        bool done = false;
        // Quantity 5 over batches of 3 and 4: the first goes to 0 and leaves 2, the second covers
        // that and ends at 2. With the batch of 3 alone, it goes to 0 and 2 stay uncovered.
        for (int row : rows) {
            found = true;
            const double held = quantityOf(row);
            if (left <= held) {
                setQuantity(row, held - left);
                deducted = done = true;
                // The new quantity is already written here, so anyHoldsStock() counts this batch
                // as empty. Taking 2 from a batch of 2 keeps the product while another batch of
                // the link still holds 6.
                if (dropSoldOut && held - left == 0 && !anyHoldsStock(rows)) result.removeProduct = true;
                break;
            }
            left -= held;
            setQuantity(row, 0);
        }
        if (done || deducted) continue;  // a line deducted in full through another link says nothing
        result.notices.push_back(shortfallNotice(link, found, dropSoldOut));
    }
    // Decided after the loop because a later link may still be deducted in full.
    if (!deducted && dropSoldOut) result.removeProduct = true;
    return result;
}

DeductionNotice vanishedProductNotice(std::string_view productName) {
    return {"(" + std::string(productName) + ") 已不在出售资料中，无法扣除库存数量", kCannotDeductTitle};
}

void removeProduct(int row) {
    CatalogueRow& product = catalogueTable[static_cast<std::size_t>(row)];
    // The row is emptied in place rather than erased, so the row numbers held for other lines stay
    // valid.
    for (std::string* field : {&product.barcode, &product.category, &product.productName, &product.spec})
        field->clear();
    catalogueKeys[static_cast<std::size_t>(row)] = ItemKey{};
}

}  // namespace tallyro
