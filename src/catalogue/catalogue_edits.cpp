#include "catalogue/catalogue_edits.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/services.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr const char* kCatalogueDescription = "出售资料";

std::size_t index(int row) { return static_cast<std::size_t>(row); }

// The new content in a writer that puts it in place when closed.
void writeRows(RecordWriter& out, const std::vector<int>& rows) {
    out.openForOutput(kCatalogueFile);
    for (int row : rows) out.writeLine(catalogueLine(catalogueTable[index(row)], catalogueLinks[index(row)]));
}

const std::string* firstLink(const CatalogueLinks& links) {
    for (const std::string& link : links)
        if (!link.empty()) return &link;
    return nullptr;
}

}  // namespace

bool appendProduct(const CatalogueRow& row, const CatalogueLinks& links, double cost) {
    std::vector<Item> items = catalogueItems(row, links);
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
    std::string before;
    if (!readFileBytes(kCatalogueFile, before)) {
        showCritical(std::string("无法读取档案 ") + kCatalogueFile + "，无法备份修改前的记录，档案保持不变",
                     "错误提示");
        return false;
    }
    if (!replaceFileContent(kCatalogueBackupFile, before)) return false;
    return out.closeFile();
}

std::vector<int> rowsWithout(int left) {
    std::vector<int> rows;
    rows.reserve(index(catalogueCount));
    for (int r = 0; r < catalogueCount; ++r)
        if (r != left) rows.push_back(r);
    return rows;
}

std::vector<int> rowsWithStock() {
    std::unordered_set<std::string> keys;
    keys.reserve(index(stockCount));
    for (int s = 0; s < stockCount; ++s) {
        const StockRow& stock = stockTable[index(s)];
        keys.insert(stock.category + stock.productName + stock.spec);
    }
    std::vector<int> rows;
    rows.reserve(index(catalogueCount));
    for (int r = 0; r < catalogueCount; ++r) {
        const std::string* link = firstLink(catalogueLinks[index(r)]);
        if (!link || keys.contains(*link)) rows.push_back(r);
    }
    return rows;
}

std::vector<std::string> categoriesInTableOrder() {
    std::vector<std::string> categories;
    std::unordered_set<std::string> seen;
    for (int r = 0; r < catalogueCount; ++r) {
        const std::string& category = catalogueTable[index(r)].category;
        if (seen.insert(category).second) categories.push_back(category);
    }
    return categories;
}

std::vector<int> rowsByCategories(const std::vector<std::string>& placed) {
    std::unordered_map<std::string, std::vector<int>> groups;
    for (int r = 0; r < catalogueCount; ++r) groups[catalogueTable[index(r)].category].push_back(r);
    std::vector<int> rows;
    rows.reserve(index(catalogueCount));
    for (auto entry = placed.rbegin(); entry != placed.rend(); ++entry) {
        auto group = groups.find(*entry);
        if (group == groups.end()) continue;
        rows.insert(rows.end(), group->second.begin(), group->second.end());
        groups.erase(group);  // an entry placed twice adds its products once
    }
    return rows;
}

}  // namespace tallyro
