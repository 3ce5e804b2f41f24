// The purchase records of a year as the records list shows them: every line
// of the twelve month files with the place it came from, the three filters,
// the aligned list lines with their running totals, the change or removal of
// one record's line, and the batch of stock a record added.  Plain
// functions, no window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "purchases/purchase_file.h"

namespace tallyro {


// The list's captions; the last column is the running total.
inline constexpr std::array<const char*, 10> kPurchaseListCaptions = {
    "厂商", "进货日", "分类", "名称", "规格", "进货价", "数量", "金额", "结算方式", "累积金额"};
inline constexpr std::size_t kPurchaseTotalColumn = 9;

// The nine fields of a record the list shows, in order, as a record's line
// holds them.
inline std::array<const std::string*, 9> listedFields(const PurchaseRecord& r) {
    return {&r.supplier, &r.purchaseDate, &r.category, &r.productName, &r.spec,
            &r.purchasePrice, &r.quantity, &r.amount, &r.paymentMethod};
}

// One record of the list and where its line stands.
struct PurchaseListRow {
    PurchaseRecord record;
    int fileMonth = 0;    // 1 to 12
    long lineIndex = 0;   // counted from 0 in its month file

    friend bool operator==(const PurchaseListRow&, const PurchaseListRow&) = default;
};

// Every record of the year text ("2024年"), month 1 to 12, each month in
// file order; missing months are skipped.  The whole year, however busy:
// the list, its filters and its edits reach every record.  The damaged
// lines, which give none, go to `damaged` when given.
std::vector<PurchaseListRow> readYearPurchases(std::string_view yearText,
                                               std::vector<DamagedPurchaseLine>* damaged = nullptr);

// What a filter box picks the rows by.
enum class PurchaseFilter { Month, Supplier, Payment };

// Whether a row passes a filter of that kind with the box's text ("3月",
// a supplier, "月结" or "现金").
bool passesFilter(const PurchaseListRow& row, PurchaseFilter kind, std::string_view value);

// The distinct non-empty suppliers of the rows in the order they first
// appear, every one of them.
std::vector<std::string> suppliersOf(const std::vector<PurchaseListRow>& rows);

// The running total of each row: row 0's amount, then each row's amount
// added to the total before it, exactly (addedAmountText), as decimal texts.
std::vector<std::string> runningTotals(const std::vector<PurchaseListRow>& rows);

// The list's lines: the caption line, then the rows last to first, each
// with its running total; columns padded to their widest cell + 2 bytes of
// the code page, the total left as it is.
std::vector<std::string> purchaseListLines(const std::vector<PurchaseListRow>& rows);

// ---- Changing a record's line -------------------------------------------------

enum class RecordLineChange {
    Done,
    FileMissing,   // the month file is gone
    LineChanged,   // its line no longer holds the record: nothing written
    WriteFailed,   // reported by the file routines; the file is as it was
};

// Whether line `row.lineIndex` of `path` still holds the record (supplier,
// date, category, name, spec, price, quantity, amount and payment).
RecordLineChange checkRecordLine(std::string_view path, const PurchaseListRow& row);

// Rewrites `path` without the record's line, or with it replaced by
// `changed`; every line is written as its first nine fields, two empty
// texts and the mark 35, a damaged line as it stands.  Nothing is written
// unless the line still holds the record.
RecordLineChange removeRecordLine(std::string_view path, const PurchaseListRow& row);
RecordLineChange replaceRecordLine(std::string_view path, const PurchaseListRow& row,
                                   const PurchaseRecord& changed);

// The stock batch a record added: the first stock row with the record's
// category, name and spec, its supplier and exactly its quantity text;
// -1 when there is none (some of it was sold, or it was removed).
int stockRowOfRecord(const PurchaseRecord& record);

}  // namespace tallyro
