/*
 * Chooses and orders catalogue rows and writes them to the catalogue file. The choosing functions
 * only read the tables and return row numbers; such a list can be handed to a rewrite, which
 * writes exactly those rows in list order, so a row missing from the list is gone from the file.
 * The rewrites ask the save guard first, and the old file stays in place until closeFile.
 * appendProduct adds its line without going through the row lists.
 */
#include "catalogue/catalogue_edits.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr const char* kCatalogueDescription = "出售资料";

// A negative value would wrap to a huge index, so rows and counts must be 0 or more.
std::size_t index(int row) { return static_cast<std::size_t>(row); }

// The new content in a writer that puts it in place when closed.
void writeRows(RecordWriter& out, const std::vector<int>& rows) {
    out.openForOutput(kCatalogueFile);
    for (int row : rows) appendCatalogueRow(out.bytes(), row);
}

// The result points into the caller's links and is valid only as long as they are; null means that
// every link is empty.
const std::string* firstLink(const CatalogueLinks& links) {
    for (const std::string& link : links)
        if (!link.empty()) return &link;
    return nullptr;
}

}  // namespace

bool appendProduct(const CatalogueRow& row, const CatalogueLinks& links, double cost) {
    std::vector<Item> items = catalogueItems(row, links);
    // Index 4 is field 5 counted from one; the cost argument takes the place of the row's own cost
    // text.
    items[4] = N(cost);
    RecordWriter out;
    out.openForAppend(kCatalogueFile);
    out.writeRecord(items);
    return out.closeFile();
}

bool rewriteCatalogue(const std::vector<int>& rows) {
    if (!catalogueSaveGuard.allowSave(kCatalogueDescription)) return false;
    RecordWriter out;
    writeRows(out, rows);
    return out.closeFile();
}

bool rewriteCatalogueKeepingBackup(const std::vector<int>& rows) {
    if (!catalogueSaveGuard.allowSave(kCatalogueDescription)) return false;
    RecordWriter out;
    writeRows(out, rows);
    // The copy has to run before closeFile, which replaces the very file being copied. The &&
    // leaves the close out when the copy fails.
    return copyFileForBackup(kCatalogueFile, kCatalogueBackupFile) && out.closeFile();
}

// A number outside the table, such as -1, keeps every row.
std::vector<int> rowsWithout(int left) {
    std::vector<int> rows;
    rows.reserve(index(catalogueCount));
    for (int r = 0; r < catalogueCount; ++r)
        if (r != left) rows.push_back(r);
    return rows;
}

// Compares piece by piece without building the joined string. Since the lengths add up, the text
// left after category and name is exactly as long as the spec, so ends_with covers the rest. Only
// the joined text counts: "A" + "BC" and "AB" + "C" both match "ABC".
bool linkNames(std::string_view link, const StockRow& stock) {
    return link.size() == stock.category.size() + stock.productName.size() + stock.spec.size() &&
           link.starts_with(stock.category) && link.substr(stock.category.size()).starts_with(stock.productName) &&
           link.ends_with(stock.spec);
}

std::vector<int> rowsWithStock() {
    // The stock rows in an open-addressed table by the hash of their joined
    // key (its low 32 bits kept beside the row, to pass over most others
    // without comparing), so each link is looked up in one place or a few.
    struct Slot {
        std::uint32_t hash = 0;
        int row = -1;
    };
    // A power of two lets a mask do the work of a remainder, and at least twice the row count
    // keeps half the slots free, so every probe meets a free slot and ends. Five stock rows give
    // 16 slots; none give 2.
    std::size_t size = 2;
    while (size < 2 * index(stockCount)) size *= 2;
    std::vector<Slot> slots(size);
    const std::hash<std::string_view> hashOf;
    std::string joined;
    for (int s = 0; s < stockCount; ++s) {
        const StockRow& stock = stockTable[index(s)];
        joined.assign(stock.category).append(stock.productName).append(stock.spec);
        const std::size_t hash = hashOf(joined);
        // A taken slot sends the row on to the next one, wrapping at the end of the table. Rows
        // with equal keys simply take a slot each.
        std::size_t at = hash & (size - 1);
        while (slots[at].row >= 0) at = (at + 1) & (size - 1);
        slots[at] = {static_cast<std::uint32_t>(hash), s};
    }
    // Walks the same path as the insertion. The first free slot proves the link absent, because no
    // insertion passes over a free slot and nothing is ever removed. Equal low hash bits are only
    // a hint; linkNames decides.
    auto inStock = [&](const std::string& link) {
        const std::size_t hash = hashOf(link);
        for (std::size_t at = hash & (size - 1); slots[at].row >= 0; at = (at + 1) & (size - 1))
            if (slots[at].hash == static_cast<std::uint32_t>(hash) && linkNames(link, stockTable[index(slots[at].row)]))
                return true;
        return false;
    };
    std::vector<int> rows;
    rows.reserve(index(catalogueCount));
    for (int r = 0; r < catalogueCount; ++r) {
        const std::string* link = firstLink(catalogueLinks[index(r)]);
        if (!link || inStock(*link)) rows.push_back(r);
    }
    return rows;
}

std::vector<std::string> categoriesInTableOrder() {
    std::vector<std::string> categories;
    std::unordered_set<std::string> seen;
    for (int r = 0; r < catalogueCount; ++r) {
        const std::string& category = catalogueTable[index(r)].category;
        // insert reports true only for a category not seen before, which keeps the order of first
        // appearance.
        if (seen.insert(category).second) categories.push_back(category);
    }
    return categories;
}

std::vector<int> rowsByCategories(const std::vector<std::string>& placed) {
    std::unordered_map<std::string, std::vector<int>> groups;
    for (int r = 0; r < catalogueCount; ++r) groups[catalogueTable[index(r)].category].push_back(r);
    std::vector<int> rows;
    rows.reserve(index(catalogueCount));
    // Walking backwards puts the last entry first: placed {"A", "B"} gives the rows of B, then
    // those of A. Rows whose category is not in placed do not appear in the result.
    for (auto entry = placed.rbegin(); entry != placed.rend(); ++entry) {
        auto group = groups.find(*entry);
        if (group == groups.end()) continue;
        rows.insert(rows.end(), group->second.begin(), group->second.end());
        groups.erase(group);  // an entry placed twice adds its products once
    }
    return rows;
}

}  // namespace tallyro
