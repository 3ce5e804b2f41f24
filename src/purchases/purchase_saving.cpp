#include "purchases/purchase_saving.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

const std::string& cell(const EntryGridRow& row, int column) {
    return row[static_cast<std::size_t>(column)];
}

// A purchase file as it was before the save touched it.
struct FormerFile {
    bool existed = false;
    std::string bytes;
};

void restoreFiles(const std::map<std::string, FormerFile>& former) {
    for (const auto& [path, file] : former) {
        if (file.existed) replaceFileContent(path, file.bytes);
        else deleteFile(path);
    }
}

// The rows' lines grouped by the file of their purchase date.
std::map<std::string, std::vector<PurchaseRecord>> linesByFile(const EntryGrid& grid, int rowCount) {
    std::map<std::string, std::vector<PurchaseRecord>> files;
    for (int i = 1; i < rowCount; ++i) {
        const EntryGridRow& row = grid[static_cast<std::size_t>(i)];
        const Date date = parseDate(cell(row, entryColumn::purchaseDate)).value_or(Date{});
        files[monthlyPurchaseFile(date.year, date.month)].push_back(purchaseRecordOf(row));
    }
    return files;
}

}  // namespace

PurchaseRecord purchaseRecordOf(const EntryGridRow& row) {
    PurchaseRecord r;
    r.supplier = cell(row, entryColumn::supplier);
    r.purchaseDate = cell(row, entryColumn::purchaseDate);
    r.category = cell(row, entryColumn::category);
    r.productName = cell(row, entryColumn::productName);
    r.spec = cell(row, entryColumn::spec);
    r.purchasePrice = cell(row, entryColumn::purchasePrice);
    r.quantity = cell(row, entryColumn::quantity);
    r.amount = cell(row, entryColumn::amount);
    r.paymentMethod = cell(row, entryColumn::payment);
    return r;
}

StockRow stockRowOf(const EntryGridRow& row) {
    StockRow s;
    s.barcode = cell(row, entryColumn::barcode);
    s.category = cell(row, entryColumn::category);
    s.productName = cell(row, entryColumn::productName);
    s.spec = cell(row, entryColumn::spec);
    s.purchaseDate = cell(row, entryColumn::purchaseDate);
    s.purchasePrice = cell(row, entryColumn::purchasePrice);
    s.quantity = cell(row, entryColumn::quantity);
    s.lowStockLevel = cell(row, entryColumn::lowStockLevel);
    s.productionDate = cell(row, entryColumn::productionDate);
    s.shelfLife = cell(row, entryColumn::shelfLife);
    s.expiryReminder = cell(row, entryColumn::expiryReminder) == kRemind ? "1" : "0";
    s.supplier = cell(row, entryColumn::supplier);
    s.remark = cell(row, entryColumn::remark);
    return s;
}

std::vector<std::string> purchaseRowProblems(const EntryGrid& grid, int rowCount) {
    std::vector<std::string> problems;
    for (int i = 1; i < rowCount; ++i) {
        const EntryGridRow& row = grid[static_cast<std::size_t>(i)];
        const std::string prefix = "第" + std::to_string(i) + "行 的 进货资料，";
        if (cell(row, entryColumn::productName).empty() || cell(row, entryColumn::category).empty())
            problems.push_back(prefix + "尚未输入 种类 或 名称 无法储存");
        if (!(numberOf(cell(row, entryColumn::purchasePrice)) > 0) ||
            !(numberOf(cell(row, entryColumn::quantity)) > 0))
            problems.push_back(prefix + "尚未输入 金额 或 数量  无法储存");
        if (!isDate(cell(row, entryColumn::purchaseDate)))
            problems.push_back(prefix + "进货日期 不正确 无法储存");
    }
    return problems;
}

bool stockHasRoomFor(int rows) { return stockCount + rows <= kStockLimit; }

bool savePurchaseRows(const EntryGrid& grid, int rowCount) {
    std::map<std::string, FormerFile> former;
    for (const auto& [path, records] : linesByFile(grid, rowCount)) {
        FormerFile& file = former[path];
        file.existed = fileExists(path);
        if (file.existed && !readFileBytes(path, file.bytes)) {
            showCritical("无法开启进货记录档案 : " + path);
            former.erase(path);
            restoreFiles(former);
            return false;
        }
        if (!appendPurchaseRecords(path, records)) {
            former.erase(path);
            restoreFiles(former);
            return false;
        }
    }
    const int firstNewRow = stockCount;
    for (int i = 1; i < rowCount; ++i)
        stockTable[static_cast<std::size_t>(stockCount++)] = stockRowOf(grid[static_cast<std::size_t>(i)]);
    if (!储存库存商品()) {
        for (int r = firstNewRow; r < stockCount; ++r) stockTable[static_cast<std::size_t>(r)] = StockRow{};
        stockCount = firstNewRow;
        restoreFiles(former);
        return false;
    }
    return true;
}

}  // namespace tallyro
