/*
 * Turns the rows of the entry grid into purchase lines and stock batches, and takes everything
 * back when a write fails. savePurchaseRows checks no row itself: purchaseRowGaps and
 * stockHasRoomFor have to pass first, and purchaseRefusal words the message when the gaps do not.
 * The month files are written before the stock, with a copy of each kept in memory for the way
 * back. The batches go into the shared stockTable and stockCount, which grow only after the last
 * month file is written.
 */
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
    // Tells an empty file from an absent one: restoreFiles writes the first back with no content
    // and deletes the second.
    bool existed = false;
    std::string bytes;
};

// Every path in the map is rewritten or deleted, so a path may be in it only while its entry truly
// describes the state before the save.
void restoreFiles(const std::map<std::string, FormerFile>& former) {
    for (const auto& [path, file] : former) {
        if (file.existed) replaceFileContent(path, file.bytes);
        else deleteFile(path);
    }
}

// The rows' lines grouped by the file of their purchase date.
std::map<std::string, std::vector<PurchaseRecord>> linesByFile(const EntryGrid& grid, int rowCount) {
    std::map<std::string, std::vector<PurchaseRecord>> files;
    // Row 0 holds no purchase, yet rowCount counts it: a rowCount of 4 means the rows 1, 2 and 3.
    for (int i = 1; i < rowCount; ++i) {
        const EntryGridRow& row = grid[static_cast<std::size_t>(i)];
        // A text that does not parse gives Date{} instead of stopping the save, so the date check
        // of purchaseRowGaps has to come before.
        const Date date = parseDate(cell(row, entryColumn::purchaseDate)).value_or(Date{});
        // The first row of a month creates its list, and later rows join it in grid order. Rows of
        // March, April and March again give two files, the March one with two lines.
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
    // The grid holds the choice as its caption, the stock as a digit; any other text than kRemind,
    // an empty cell included, becomes "0".
    s.expiryReminder = cell(row, entryColumn::expiryReminder) == kRemind ? "1" : "0";
    s.supplier = cell(row, entryColumn::supplier);
    s.remark = cell(row, entryColumn::remark);
    return s;
}

// A row can stand in several of the lists at once, so one refusal can name all that it lacks.
PurchaseRowGaps purchaseRowGaps(const EntryGrid& grid, int rowCount) {
    PurchaseRowGaps gaps;
    for (int i = 1; i < rowCount; ++i) {
        const EntryGridRow& row = grid[static_cast<std::size_t>(i)];
        if (cell(row, entryColumn::productName).empty() || cell(row, entryColumn::category).empty())
            gaps.categoryOrName.push_back(i);
        // Written as "not above 0" rather than "0 or below" so that a value that is not a number
        // would count as a gap too.
        if (!(numberOf(cell(row, entryColumn::purchasePrice)) > 0) ||
            !(numberOf(cell(row, entryColumn::quantity)) > 0))
            gaps.priceOrQuantity.push_back(i);
        if (!isDate(cell(row, entryColumn::purchaseDate))) gaps.purchaseDate.push_back(i);
    }
    return gaps;
}

namespace {

// Rows in order, each run of three or more as a span.
std::vector<std::string> rowSpans(const std::vector<int>& rows) {
    std::vector<std::string> spans;
    // Needs ascending row numbers, as purchaseRowGaps gives them. The rows 2, 5, 6, 7 make two
    // spans, "2" and "5至7".
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) ++last;
        // A run of two is no shorter as a span, so 5 and 6 stay two separate entries.
        if (last >= first + 2) {
            spans.push_back(std::to_string(rows[first]) + "至" + std::to_string(rows[last]));
        } else {
            for (std::size_t k = first; k <= last; ++k) spans.push_back(std::to_string(rows[k]));
        }
        first = last + 1;
    }
    return spans;
}

}  // namespace

std::string namedRows(const std::vector<int>& rows) {
    // The limit counts spans, while the closing figure counts rows: twelve rows with no neighbours
    // name ten of them and end in "共12行".
    constexpr std::size_t kMostNamed = 10;
    const std::vector<std::string> spans = rowSpans(rows);
    std::string named = "第";
    for (std::size_t k = 0; k < spans.size() && k < kMostNamed; ++k) named += (k ? "、" : "") + spans[k];
    if (spans.size() > kMostNamed) return named + "……等 共" + std::to_string(rows.size()) + "行";
    return named + "行";
}

std::string purchaseRefusal(const PurchaseRowGaps& gaps) {
    std::string message = kPurchaseNotSaved;
    const std::pair<const std::vector<int>*, const char*> lines[] = {
        {&gaps.categoryOrName, "尚未输入 种类 或 名称 无法储存"},
        {&gaps.priceOrQuantity, "尚未输入 金额 或 数量  无法储存"},
        {&gaps.purchaseDate, "进货日期 不正确 无法储存"},
    };
    // A kind of gap without rows adds no line; the pointers refer into `gaps`, which outlives the
    // loop.
    for (const auto& [rows, gap] : lines)
        if (!rows->empty()) message += "\n" + namedRows(*rows) + " 的 进货资料，" + gap;
    return message;
}

// Filling the table to exactly kStockLimit is allowed. `rows` counts batches, so row 0 of the grid
// must not be included.
bool stockHasRoomFor(int rows) { return stockCount + rows <= kStockLimit; }

bool savePurchaseRows(const EntryGrid& grid, int rowCount) {
    std::map<std::string, FormerFile> former;
    for (const auto& [path, records] : linesByFile(grid, rowCount)) {
        FormerFile& file = former[path];
        file.existed = fileExists(path);
        // The former content has to be read before the append below changes it.
        if (file.existed && !readFileBytes(path, file.bytes)) {
            showCritical("无法开启进货记录档案 : " + path);
            // This file was not touched and its content is not known. Left in the map, it would be
            // overwritten by restoreFiles with whatever little was read.
            former.erase(path);
            restoreFiles(former);
            return false;
        }
        if (!appendPurchaseRecords(path, records)) {
            // Only the files appended in earlier rounds are put back; the one whose append failed
            // is left out.
            former.erase(path);
            restoreFiles(former);
            return false;
        }
    }
    // Marks where the new batches begin, so that a failed stock write can drop just those.
    const int firstNewRow = stockCount;
    for (int i = 1; i < rowCount; ++i)
        stockTable[static_cast<std::size_t>(stockCount++)] = stockRowOf(grid[static_cast<std::size_t>(i)]);
    if (!储存库存商品()) {
        // The rows are blanked while stockCount still covers them; lowering it first would leave
        // the loop nothing to do.
        for (int r = firstNewRow; r < stockCount; ++r) stockTable[static_cast<std::size_t>(r)] = StockRow{};
        stockCount = firstNewRow;
        restoreFiles(former);
        return false;
    }
    return true;
}

}  // namespace tallyro
