#include "stores/stock_store.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/options_store.h"
#include "stores/self_repair.h"
#include "stores/shared_state.h"

namespace tallyro {

std::vector<StockRow> stockTable(kStockRows);
std::vector<ItemKey> stockKeys(kStockRows);
int stockCount = 0;
bool stockNeedsUpgrade = false;
SaveGuard stockSaveGuard;

namespace {

constexpr const char* kLimitReason =
    "读取库存资料时已达 32500 项上限，档案中其后的资料没有读入，储存会使其遗失";
constexpr const char* kUnreadableMessage =
    "无法读取 库存记录档案 \\出售资料\\库存商品.bat，请检查档案后重新执行";
constexpr const char* kUnreadableReason = "库存资料档案无法读取，储存会以空白资料覆盖档案";

// Fields 1-12 and 15 of a row in file order.
template <typename Row>
auto rowFields(Row& row) {
    return std::array{&row.barcode,        &row.category,      &row.productName,
                      &row.spec,           &row.purchaseDate,  &row.purchasePrice,
                      &row.quantity,       &row.lowStockLevel, &row.productionDate,
                      &row.shelfLife,      &row.expiryReminder, &row.supplier,
                      &row.remark};
}

constexpr int kRemarkItem = 14;
constexpr int kMarkItem = 15;

// The items of a record beside the row's own: two unused and the format mark.
struct OtherItems {
    std::string unused[2];
    std::string formatMark;
};

// Reads a record's items decoded straight into the row's strings, which
// keep their buffers from the last load.
void readRow(RecordReader& in, StockRow& row, OtherItems& other) {
    std::array<std::string*, kStockFieldCount> texts;
    const auto fields = rowFields(row);
    std::copy(fields.begin(), fields.begin() + 12, texts.begin());
    texts[12] = &other.unused[0];
    texts[13] = &other.unused[1];
    texts[kRemarkItem] = &row.remark;
    texts[kMarkItem] = &other.formatMark;
    in.readDecodedItems(texts);
}

double formatMarkOf(const std::string& text) {
    std::optional<double> mark = strictNumber(text);
    if (!mark) throw RecordReadError("the stock format mark is not a number: " + text);
    return *mark;
}

bool isSoldOut(const StockRow& row) { return numberOf(row.quantity) <= 0; }

// A kept line keeps its format mark when that is a number, so a line of an
// older release still shows as one after the repair.
std::vector<Item> repairedItems(const std::vector<std::string>& fields) {
    std::vector<Item> items;
    items.reserve(kStockFieldCount);
    for (int i = 0; i < kMarkItem; ++i) items.push_back(T(fields[i]));
    std::optional<double> mark = strictNumber(fields[kMarkItem]);
    items.push_back(mark ? N(*mark) : I(kStockFormatMark));
    return items;
}

RepairSpec stockRepairSpec() {
    RepairSpec spec;
    spec.path = kStockFile;
    spec.fieldCount = kStockFieldCount;
    spec.warning = "读取 库存记录档案时 发现错误，程式将自动修复错误";
    spec.completion = "完成 : 库存记录 档案修复，程式将自动关闭，请重新执行";
    spec.toItems = repairedItems;
    spec.guard = &stockSaveGuard;
    return spec;
}

// The line of each row as read or last written, for the rows that have not
// changed since, and the bytes of the last rewrite.
RecordLineCache rowLines;
std::string savedFile;
// What a save writes after a row's texts.
const std::string kMarkAndLineEnd = "," + std::to_string(kStockFormatMark) + "\r\n";

// The 15 texts of a line: fields 1-12, the two unused items, the remark.
std::array<const std::string*, kMarkItem> lineTexts(const StockRow& row, const std::string (&unused)[2]) {
    std::array<const std::string*, kMarkItem> texts;
    std::ranges::copy(rowFields(row), texts.begin());
    texts[kRemarkItem] = texts[12];
    texts[12] = &unused[0];
    texts[13] = &unused[1];
    return texts;
}

// Each kept row keeps the line it was read from, which a save writes back as
// long as the row stays as it was loaded and the line is in the form a save
// writes (the unused items empty, the mark 42).  Any other line (the mark 34
// of the stock window, a legacy code) a save brings to that form, its texts
// keeping the bytes they were read from.
void loadRecords(RecordReader& in) {
    OtherItems other;
    while (!in.atEnd()) {
        StockRow& row = stockTable[stockCount];
        readRow(in, row, other);
        if (formatMarkOf(other.formatMark) < kStockCurrentFormat) stockNeedsUpgrade = true;
        copyKey(row, stockKeys[stockCount]);
        if (!(dropSoldOut && isSoldOut(row))) {
            if (const std::optional<std::string_view> line = in.lastRecordLine())
                rowLines.keepLoadedLine(static_cast<std::size_t>(stockCount), lineTexts(row, other.unused), *line,
                                        kMarkAndLineEnd);
            ++stockCount;
        }
        if (stockCount >= kStockLimit) {
            showCritical(kStockLimitMessage, "错误提示");
            stockSaveGuard.refuse(kLimitReason);
            return;
        }
    }
}

std::size_t lineSize(const StockRow& row) {
    std::size_t size = kStockFieldCount * 3 + 1;  // quotes, commas, CR LF
    for (const auto* field : rowFields(row)) size += field->size();
    return size;
}

// Appends the code-page bytes of a line of fields 1-12, two empty fields, the remark and the mark 42.
void appendLine(std::string& lines, int index) {
    static const std::string none[2];
    const auto row = static_cast<std::size_t>(index);
    rowLines.appendLine(lines, row, lineTexts(stockTable[row], none), kMarkAndLineEnd);
}

bool writeRows(const std::function<bool(int index, const StockRow& row)>& keep) {
    if (!stockSaveGuard.allowSave("库存资料")) return false;
    // Record lines put together in code-page bytes in one buffer, kept for
    // the next save so that its room is ready; the first gets room for about
    // their size (the UTF-8 size, which Chinese text shrinks).
    if (savedFile.empty()) {
        std::size_t size = 0;
        for (int i = 0; i < stockCount; ++i) size += lineSize(stockTable[i]);
        savedFile.reserve(size);
    }
    savedFile.clear();
    for (int i = 0; i < stockCount; ++i)
        if (keep(i, stockTable[i])) appendLine(savedFile, i);
    return replaceFileContent(kStockFile, savedFile);
}

}  // namespace

void 读取库存商品() {
    stockNeedsUpgrade = false;
    stockCount = 0;
    loadStoreFile({kStockFile, &stockSaveGuard, kUnreadableMessage, kUnreadableReason, true}, loadRecords,
                  stockRepairSpec);
}

bool 储存库存商品() {
    return writeRows([](int, const StockRow& row) { return !(dropSoldOut && isSoldOut(row)); });
}

bool 删除库存商品() {
    const int skipped = selectedRecordIndex;
    return writeRows([skipped](int index, const StockRow&) { return index != skipped; });
}

void resetStockStore() {
    std::fill(stockTable.begin(), stockTable.end(), StockRow{});
    std::fill(stockKeys.begin(), stockKeys.end(), ItemKey{});
    stockCount = 0;
    stockNeedsUpgrade = false;
    stockSaveGuard.reset();
    rowLines.clear();
    std::string().swap(savedFile);
}

}  // namespace tallyro
