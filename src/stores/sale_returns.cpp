/*
 * Moves returned quantities out of the catalogue's sold counts and back into stock.
 * giveBackReturnedQuantity rewrites the catalogue first, because that pass also collects the stock
 * links that say which rows to raise, and a failure there leaves the stock untouched. The stock
 * side works on the shared stockTable in memory. raiseStock and takeStock change only that table,
 * so whoever calls them directly has to save it afterwards.
 */
#include "stores/sale_returns.h"

#include "platform/amounts.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

// Field positions (0-based) of a catalogue line.
constexpr int kSoldQuantityField = 11;
constexpr int kFirstLinkField = 15;

bool holdsItem(const std::vector<std::string>& fields, const SoldItem& item) {
    return fields[0] == item.barcode && fields[1] == item.category && fields[2] == item.productName &&
           fields[3] == item.spec;
}

// Link k stands in field 15 + k. A stored "0" becomes an empty string, so callers have a single
// test for "no link".
CatalogueLinks linksOf(const std::vector<std::string>& fields) {
    CatalogueLinks links;
    for (int k = 0; k < kCatalogueLinkCount; ++k) {
        const std::string& link = fields[static_cast<std::size_t>(kFirstLinkField + k)];
        links[static_cast<std::size_t>(k)] = link == "0" ? std::string() : link;
    }
    return links;
}

std::vector<Item> textItems(const std::vector<std::string>& fields) {
    std::vector<Item> items;
    items.reserve(fields.size());
    for (const std::string& field : fields) items.push_back(T(field));
    return items;
}

double stockQuantity(int row) { return numberOf(stockTable[static_cast<std::size_t>(row)].quantity); }

void setStockQuantity(int row, double quantity) {
    stockTable[static_cast<std::size_t>(row)].quantity = numberText(quantity);
}

// Compares the key piece by piece instead of building the joined text for each row. The length
// test makes the three parts cover the key exactly, with no gap or overlap between name and spec.
bool rowHoldsKey(int row, const std::string& key) {
    const StockRow& s = stockTable[static_cast<std::size_t>(row)];
    return key.size() == s.category.size() + s.productName.size() + s.spec.size() && key.starts_with(s.category) &&
           key.compare(s.category.size(), s.productName.size(), s.productName) == 0 && key.ends_with(s.spec);
}

}  // namespace

std::string stockKeyOf(const SoldItem& item) { return item.category + item.productName + item.spec; }

SoldCountResult changeSoldCounts(const std::vector<SoldCountChange>& changes, CatalogueLines lines) {
    SoldCountResult result;
    // The three lists run parallel to `changes`: entry c always belongs to change c.
    result.matched.assign(changes.size(), false);
    result.firstLinks.resize(changes.size());
    result.lastLinks.resize(changes.size());
    auto rule = [&](long, const std::vector<std::string>& items, RecordWriter& out) {
        // Matching reads the untouched `items` while sums gather in this copy, so two changes of
        // the same item both apply, the second starting from the first one's result.
        std::vector<std::string> fields = items;
        for (std::size_t c = 0; c < changes.size(); ++c) {
            if (lines == CatalogueLines::First && result.matched[c]) continue;
            if (!holdsItem(items, changes[c].item)) continue;
            std::string& sold = fields[kSoldQuantityField];
            sold = numberText(heldSum(numberOf(sold), changes[c].change));
            // Must run before `matched` is set, since that flag tells the first match from later
            // ones. The last links are overwritten at each match.
            if (!result.matched[c]) result.firstLinks[c] = linksOf(items);
            result.lastLinks[c] = linksOf(items);
            result.matched[c] = true;
        }
        out.writeRecord(textItems(fields));
    };
    try {
        result.written = RewriteScratchFile(kCatalogueFile, kCatalogueFieldCount, rule);
    } catch (const RecordReadError&) {
        showCritical("出售资料档案 " + std::string(kCatalogueFile) + " 读取错误，出售数量没有变更", "错误提示");
        result.written = false;
    }
    // Without a replaced file no line took a change, whatever the pass had met. The links are not
    // cleared, so they count only when `written` is true.
    if (!result.written) result.matched.assign(changes.size(), false);
    return result;
}

int firstStockRow(const std::string& key) {
    for (int row = 0; row < stockCount; ++row)
        if (rowHoldsKey(row, key)) return row;
    return -1;
}

bool raiseStock(const std::string& key, double quantity) {
    const int row = firstStockRow(key);
    if (row < 0) return false;
    setStockQuantity(row, stockQuantity(row) + quantity);
    return true;
}

// Rows of 3 and 5 asked for 4 end at 0 and 4. Asked for 10, both end at 0 and `covered` stays
// false; nothing is put back.
StockTaking takeStock(const std::string& key, double quantity) {
    StockTaking taking;
    double left = quantity;
    for (int row = 0; row < stockCount; ++row) {
        if (!rowHoldsKey(row, key)) continue;
        taking.found = true;
        const double held = stockQuantity(row);
        // An exact fit ends here too, leaving the row at 0.
        if (left <= held) {
            setStockQuantity(row, held - left);
            taking.covered = true;
            return taking;
        }
        left -= held;
        setStockQuantity(row, 0);
    }
    return taking;
}

GiveBack giveBackReturnedQuantity(const SoldItem& item, double quantity, const GiveBackRules& rules) {
    GiveBack done;
    const SoldCountResult sold = changeSoldCounts({{item, -quantity}}, rules.lowered);
    if (!sold.written) return done;
    done.catalogueMatched = sold.matched[0];
    // The item's own row is raised even if no catalogue line matched; the link rules need a match,
    // as their links come from the matched line.
    if (rules.raised == StockReturn::ItemRow) {
        if (raiseStock(stockKeyOf(item), quantity)) ++done.stockRowsRaised;
    } else if (done.catalogueMatched) {
        const CatalogueLinks& links =
            rules.raised == StockReturn::LinksOfFirstProduct ? sold.firstLinks[0] : sold.lastLinks[0];
        // Each link receives the full quantity, not a share: 2 pieces returned with three links
        // raise three rows by 2 each.
        for (const std::string& link : links)
            if (!link.empty() && raiseStock(link, quantity)) ++done.stockRowsRaised;
    }
    done.written = done.stockRowsRaised == 0 || 储存库存商品();
    return done;
}

}  // namespace tallyro
