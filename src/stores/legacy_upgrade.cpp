/*
 * Moves old goods data into the current stock and catalogue files through two separate entry
 * points. The first reads the whole goods file into memory, saves the advanced item-code counter,
 * then the stock lines, and deletes its source last, so that deletion is what marks the work as
 * done. The second loads stock rows and their item codes side by side, turns catalogue links from
 * codes into names, and saves the catalogue before the stock. Both work on the shared settings,
 * stock and catalogue tables, and report a failure through one helper whose false result they pass
 * on.
 */
#include "stores/legacy_upgrade.h"

#include <unordered_map>

#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr const char* kSalesFolder = "\\出售资料";
constexpr const char* kCtrlZ = "\x1A";

// Returns false so that a caller can report and leave in one statement. Closing all files discards
// what open writers still hold, so no half-made rewrite reaches the disk; `outcome` tells the user
// what state the data is in.
bool reportStageFailure(const std::string& what, std::string_view outcome) {
    closeAllFiles();
    showCritical("版本升级未完成：" + what + "，" + std::string(outcome), "错误提示");
    return false;
}

bool stageOneFailed(const std::string& what) { return reportStageFailure(what, "旧版资料档案保持不变"); }

// Counts characters, not bytes; a text of `count` characters or fewer comes back whole.
std::string lastChars(std::string_view text, std::size_t count) {
    const std::size_t length = charCount(text);
    return length <= count ? std::string(text) : charMid(text, length - count);
}

// ---- Stage one ----

// Every record of the goods file, items 1 to 15 each; false with the reason
// when the file cannot be read whole.
bool readLegacyGoods(std::vector<LegacyGoodsRecord>& records, std::string& failure) {
    const std::string file = std::string("旧版商品档案 ") + kLegacyGoodsFile;
    RecordReader in;
    if (!in.openForInput(kLegacyGoodsFile)) {
        failure = "无法读取 " + file;
        return false;
    }
    std::vector<std::string> items;
    while (!in.atEnd()) {
        // Tested before each read, so a file of exactly kStockLimit records passes and one more
        // record fails the stage before anything is written.
        if (records.size() >= static_cast<std::size_t>(kStockLimit)) {
            failure = file + " 超过 " + std::to_string(kStockLimit) + " 项资料，超出库存资料可读取的数量";
            return false;
        }
        try {
            in.readItems(kLegacyGoodsItemCount, items);
        } catch (const RecordReadError&) {
            failure = file + " 第 " + std::to_string(records.size() + 1) + " 项资料不完整";
            return false;
        }
        LegacyGoodsRecord& record = records.emplace_back();
        for (int i = 0; i < kLegacyGoodsKeptItems; ++i) record[i] = std::move(items[i]);
    }
    return true;
}

// The stock file's bytes as they stand, ready for lines to follow: a
// trailing end-of-file mark dropped and a missing last line end added.
std::string stockBytesToAppendTo(const std::string& original) {
    std::string bytes = original;
    while (!bytes.empty() && bytes.back() == kCtrlZ[0]) bytes.pop_back();
    // An empty file gets no line end, which would put a blank line before the first record.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    return bytes;
}

// The converted stock lines (UTF-8), advancing `counter` once a record.
std::string convertedStockLines(const std::vector<LegacyGoodsRecord>& records, std::string& counter) {
    // Taken once, so all records of one run share a month code even if the date changes meanwhile.
    // From counter "12RJ" and month code "RJ", two records get "13RJ" and "14RJ", and the counter
    // ends as "14RJ".
    const std::string monthCode = itemCodeMonthCode(today());
    std::string lines;
    for (const LegacyGoodsRecord& record : records) {
        lines += recordLine(upgradedStockItems(record, nextItemCode(counter, monthCode)));
        lines += "\r\n";
    }
    return lines;
}

// Puts the counter back as it was before the stage (a failed write).
void restoreCounter(const std::string& counter) {
    if (settings[settingsElement::stockListColumns] == counter) return;
    settings[settingsElement::stockListColumns] = counter;
    储存设定资料();
}

// Takes back what the stage wrote when the goods file cannot be removed, so
// the next start does not convert the same goods twice.
bool undoStockLines(bool stockExisted, const std::string& originalStock, const std::string& counter) {
    // A stock file that was not there before is deleted rather than left empty. The counter goes
    // back only once the lines are gone; otherwise codes still standing in the stock file would be
    // given out again.
    const bool restored = stockExisted ? replaceFileContent(kStockFile, originalStock) : deleteFile(kStockFile);
    if (restored) restoreCounter(counter);
    return restored;
}

// Runs when the goods are already converted, so a file that cannot be deleted is named in a
// message but does not fail the stage.
void deleteLegacyListFiles() {
    std::string kept;
    for (const char* file : kLegacyListFiles)
        if (fileExists(file) && !deleteFile(file)) kept += std::string(kept.empty() ? "" : "、") + file;
    if (!kept.empty())
        showCritical("库存资料已经升级，但无法删除旧版清单档案 " + kept + "，请手动删除", "错误提示");
}

// ---- Stage two ----

bool stageTwoReadFailed(const std::string& what) { return reportStageFailure(what, "资料保持不变"); }

// Empties `items` by swapping: indexes 0 to 11 fill the fields in the order listed and 14 the
// remark. Index 13, the item code, has no place in the row and is collected by the caller.
StockRow stockRowOf(std::vector<std::string>& items) {
    StockRow row;
    std::string* const fields[] = {&row.barcode,        &row.category,      &row.productName,
                                   &row.spec,           &row.purchaseDate,  &row.purchasePrice,
                                   &row.quantity,       &row.lowStockLevel, &row.productionDate,
                                   &row.shelfLife,      &row.expiryReminder, &row.supplier};
    for (std::size_t i = 0; i < std::size(fields); ++i) fields[i]->swap(items[i]);
    row.remark.swap(items[14]);
    return row;
}

// Every line of the stock file with its item code (field 14); false with
// the reason when the file cannot be read whole or holds more lines than the
// table, so that no save drops a line.
bool readStockWithItemCodes(std::vector<StockRow>& rows, std::vector<std::string>& codes,
                            std::string& failure) {
    const std::string file = std::string("库存资料档案 ") + kStockFile;
    RecordReader in;
    if (!in.openForInput(kStockFile)) {
        failure = "无法读取 " + file;
        return false;
    }
    std::vector<std::string> items;
    while (!in.atEnd()) {
        if (rows.size() >= static_cast<std::size_t>(kStockLimit)) {
            failure = file + " 超过 " + std::to_string(kStockLimit) + " 项资料";
            return false;
        }
        try {
            in.readItems(kStockFieldCount, items);
        } catch (const RecordReadError&) {
            failure = file + " 第 " + std::to_string(rows.size() + 1) + " 项资料不完整";
            return false;
        }
        // One code is pushed for each row, an empty one included, so the same index names the same
        // item in both lists; the re-keying depends on that.
        codes.push_back(std::move(items[13]));
        rows.push_back(stockRowOf(items));
    }
    return true;
}

}  // namespace

std::string itemCodeMonthCode(const Date& date) {
    return 换算年份代码(date.year) + 换算月份代码(date.month);
}

// With month code "RJ", counter "57RJ" becomes "58RJ"; with "RK" it becomes "1RK". An empty
// counter also starts at 1.
std::string nextItemCode(std::string& counter, std::string_view monthCode) {
    if (lastChars(counter, 2) == monthCode)
        counter = numberText(numberOf(counter) + 1) + std::string(monthCode);
    else
        counter = "1" + std::string(monthCode);
    return counter;
}

// The order follows the stock line, not the goods record: goods item 9 becomes the purchase price,
// ahead of item 6, the quantity. The expiry reminder starts as 0 and the supplier empty, and the
// item code goes to index 13, where stage two looks for it.
std::vector<Item> upgradedStockItems(const LegacyGoodsRecord& goods, const std::string& itemCode) {
    const auto item = [&goods](int number) { return T(goods[static_cast<std::size_t>(number - 1)]); };
    return {item(1),  item(2),  item(3), item(4), item(5), item(9),  item(6),      item(7),
            item(13), item(14), I(0),    T(""),   T(""),   T(itemCode), item(15), I(kUpgradedStockFormat)};
}

bool convertLegacyGoods() {
    std::vector<LegacyGoodsRecord> records;
    std::string failure;
    if (!readLegacyGoods(records, failure)) return stageOneFailed(failure);
    if (!createFolder(kSalesFolder)) return stageOneFailed(std::string("无法建立资料夹 ") + kSalesFolder);

    // Noted before any write, because the undo must know whether to put the old bytes back or
    // delete the file.
    const bool stockExisted = fileExists(kStockFile);
    std::string originalStock;
    if (stockExisted && !readFileBytes(kStockFile, originalStock))
        return stageOneFailed(std::string("无法读取 库存资料档案 ") + kStockFile);

    const std::string oldCounter = settings[settingsElement::stockListColumns];
    // A goods file without records changes neither counter nor stock; it goes straight to the
    // deletion.
    if (!records.empty()) {
        std::string counter = oldCounter;
        const std::string lines = convertedStockLines(records, counter);
        // The counter goes first: should the stock write then fail, it is
        // put back, and at worst a number is skipped; no goods are ever
        // converted twice.
        settings[settingsElement::stockListColumns] = counter;
        if (!储存设定资料()) {
            settings[settingsElement::stockListColumns] = oldCounter;
            return stageOneFailed(std::string("无法储存 设定资料档案 ") + kSettingsFile);
        }
        if (!replaceFileContent(kStockFile, stockBytesToAppendTo(originalStock) + toCodePage(lines))) {
            restoreCounter(oldCounter);
            return stageOneFailed(std::string("无法写入 库存资料档案 ") + kStockFile);
        }
    }

    if (!deleteFile(kLegacyGoodsFile)) {
        const std::string what = std::string("无法删除 旧版商品档案 ") + kLegacyGoodsFile;
        // Without records there is nothing to undo. If the undo fails, the goods stand in both
        // files and another run would append them again, hence the different message below.
        if (records.empty() || undoStockLines(stockExisted, originalStock, oldCounter))
            return stageOneFailed(what);
        return reportStageFailure(what, std::string("且已转入 ") + kStockFile +
                                            " 的资料无法复原，请先手动删除 " + kLegacyGoodsFile +
                                            " 再重新执行程式，以免重复升级");
    }
    deleteLegacyListFiles();
    return true;
}

void rekeyCatalogueLinks(const std::vector<std::string>& itemCodes) {
    std::unordered_map<std::string, std::size_t> firstRowOfCode;
    // emplace keeps the entry already there, so the first of several rows with one code wins.
    // Empty codes are left out.
    for (std::size_t row = 0; row < itemCodes.size(); ++row)
        if (!itemCodes[row].empty()) firstRowOfCode.emplace(itemCodes[row], row);
    for (int row = 0; row < catalogueCount; ++row) {
        for (std::string& link : catalogueLinks[static_cast<std::size_t>(row)]) {
            if (link.empty()) continue;
            auto found = firstRowOfCode.find(link);
            if (found == firstRowOfCode.end()) continue;
            const StockRow& stock = stockTable[found->second];
            // Code "3RJ" on a row with category "A", name "B" and spec "C" becomes "ABC". The row
            // comes from stockTable, which must already hold the rows in the order of `itemCodes`.
            link = stock.category + stock.productName + stock.spec;
        }
    }
}

bool rekeyLegacyStockLinks() {
    std::vector<StockRow> rows;
    std::vector<std::string> codes;
    std::string failure;
    if (!readStockWithItemCodes(rows, codes, failure)) return stageTwoReadFailed(failure);
    // The table is filled only after the whole file was read, so a failed read leaves it
    // untouched.
    for (std::size_t i = 0; i < rows.size(); ++i) stockTable[i] = std::move(rows[i]);
    stockCount = static_cast<int>(rows.size());

    rekeyCatalogueLinks(codes);
    // The rows carry no item codes, so the links are saved while the stock file still holds them.
    // If the stock save then fails, another run can still look up the codes, and links already
    // turned into names stay unless one equals a code.
    if (!储存出售设定())
        return reportStageFailure("出售资料未能储存", "资料保持不变，请排除问题后重新执行程式再进行升级");
    if (!储存库存商品())
        return reportStageFailure("出售资料已经更新，但库存资料未能储存",
                                  "请排除问题后重新执行程式，将再次进行升级");
    return true;
}

}  // namespace tallyro
