/*
 * Reads a year's purchases into rows, derives the list's lines, filters and running totals from
 * them, and changes single lines in the files. Each row remembers its file month and its line
 * index there, and an edit or delete finds the line again by that index. Because the file may have
 * changed since it was read, the line's fields are compared with the row before the rewrite and
 * once more during it. A row is therefore good only for the state of the file it was read from.
 */
#include "purchases/purchase_records.h"

#include <algorithm>
#include <unordered_set>

#include "platform/amounts.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// Compares the listed fields only; the reserved texts and the format mark play no part in whether
// a line is still the same.
bool sameFields(const PurchaseRecord& a, const PurchaseRecord& b) {
    const auto left = listedFields(a), right = listedFields(b);
    for (std::size_t i = 0; i < left.size(); ++i)
        if (*left[i] != *right[i]) return false;
    return true;
}

// The listed fields are followed by two empty texts and the mark, which makes up the twelve items.
// Lines that are merely copied pass through here as well, so they too come out with empty reserved
// texts and the current mark.
void writeRecordLine(RecordWriter& out, const PurchaseRecord& record) {
    std::vector<Item> items;
    items.reserve(kPurchaseFieldCount);
    for (const std::string* field : listedFields(record)) items.push_back(T(*field));
    items.push_back(T(""));
    items.push_back(T(""));
    items.push_back(I(kPurchaseFormatMark));
    out.writeRecord(items);
}

// Thrown from inside the rewrite when the record's line turns out to hold
// something else, so that nothing is written.
struct RecordLineMoved {};

// Copies the file, the record's line left out or replaced by `changed`.
RecordLineChange rewriteRecordLine(std::string_view path, const PurchaseListRow& row,
                                   const PurchaseRecord* changed) {
    // The check runs first so that a missing file or a changed line is reported before any
    // rewriting starts.
    if (const RecordLineChange check = checkRecordLine(path, row); check != RecordLineChange::Done)
        return check;
    const auto rule = [&](long index, const std::vector<std::string>& items, RecordWriter& out) {
        const PurchaseRecord record = PurchaseRecord::fromItems(items);
        // This index and the reader's lineIndex must count lines in the same way, damaged ones
        // included, or the wrong line would be met here.
        if (index != row.lineIndex) {
            writeRecordLine(out, record);
            return;
        }
        // Compared again because the file can change between the check above and this pass.
        if (!sameFields(record, row.record)) throw RecordLineMoved{};
        // With no replacement nothing is written for this line, and that is how a record is
        // deleted.
        if (changed) writeRecordLine(out, *changed);
    };
    try {
        return RewriteRecordLines(path, kPurchaseFieldCount, rule) ? RecordLineChange::Done
                                                                   : RecordLineChange::WriteFailed;
    } catch (const RecordLineMoved&) {
        return RecordLineChange::LineChanged;
    }
}

}  // namespace

// Rows come out by month and then in file order. The index starts again at 0 in each file, so it
// identifies a line only together with the month.
std::vector<PurchaseListRow> readYearPurchases(std::string_view yearText, std::vector<DamagedPurchaseLine>* damaged) {
    std::vector<PurchaseListRow> rows;
    for (int month = 1; month <= 12; ++month) {
        PurchaseFileReader reader;
        if (!reader.open(monthlyPurchaseFile(yearText, month))) continue;
        for (PurchaseRecord record; reader.next(record);)
            rows.push_back({std::move(record), month, reader.lineIndex()});
        // Has to follow the loop, since the reader finds damaged lines only as it passes them.
        reader.addDamagedLines(month, damaged);
    }
    return rows;
}

bool passesFilter(const PurchaseListRow& row, PurchaseFilter kind, std::string_view value) {
    switch (kind) {
        // Months are compared as numbers and the other two kinds as exact texts.
        case PurchaseFilter::Month: return numberOf(value) == row.fileMonth;
        case PurchaseFilter::Supplier: return row.record.supplier == value;
        case PurchaseFilter::Payment: return row.record.paymentMethod == value;
    }
    return false;
}

std::vector<std::string> suppliersOf(const std::vector<PurchaseListRow>& rows) {
    std::vector<std::string> suppliers;
    // The views point into `rows`, which does not change here. Views into `suppliers` would break
    // when that vector grows and moves its strings.
    std::unordered_set<std::string_view> seen;
    for (const PurchaseListRow& row : rows) {
        const std::string& supplier = row.record.supplier;
        if (supplier.empty() || !seen.insert(supplier).second) continue;
        suppliers.push_back(supplier);
    }
    return suppliers;
}

std::vector<std::string> runningTotals(const std::vector<PurchaseListRow>& rows) {
    std::vector<std::string> totals;
    totals.reserve(rows.size());
    std::optional<Currency> total = Currency{};
    for (const PurchaseListRow& row : rows) {
        const std::optional<Currency> amount = amountOf(row.record.amount);
        // After an amount that cannot be read or a sum out of range, the total stays empty for
        // this row and all later ones, as the sum can no longer be known.
        if (total) total = amount ? checkedSum(*total, *amount) : std::nullopt;
        totals.push_back(amountSumText(total));
    }
    return totals;
}

std::vector<std::string> purchaseListLines(const std::vector<PurchaseListRow>& rows) {
    AlignedColumns columns(std::vector<std::string>(kPurchaseListCaptions.begin(), kPurchaseListCaptions.end()));
    columns.leaveUnpadded(kPurchaseTotalColumn);
    columns.reserve(rows.size());
    // The totals follow the order of `rows`, oldest first, and each is tied to its row before the
    // lines are turned round. The top line therefore shows the total of the whole list.
    const std::vector<std::string> totals = runningTotals(rows);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> cells;
        cells.reserve(kPurchaseListCaptions.size());
        for (const std::string* field : listedFields(rows[r].record)) cells.push_back(*field);
        cells.push_back(totals[r]);
        columns.addRow(std::move(cells));
    }
    return columns.lines(AlignedColumns::Order::NewestFirst);
}

// ---- Changing a record's line -------------------------------------------------

RecordLineChange checkRecordLine(std::string_view path, const PurchaseListRow& row) {
    PurchaseFileReader reader;
    if (!fileExists(path) || !reader.open(path)) return RecordLineChange::FileMissing;
    for (PurchaseRecord record; reader.next(record);) {
        // The records before the row's line are only read past. Indexes of damaged lines are never
        // returned, so the test is for "less than" and the loop goes no further than the first
        // record from that index on.
        if (reader.lineIndex() < row.lineIndex) continue;
        return sameFields(record, row.record) ? RecordLineChange::Done : RecordLineChange::LineChanged;
    }
    // Reached when the file now ends before the row's line, for instance after other lines were
    // deleted.
    return RecordLineChange::LineChanged;
}

RecordLineChange removeRecordLine(std::string_view path, const PurchaseListRow& row) {
    return rewriteRecordLine(path, row, nullptr);
}

RecordLineChange replaceRecordLine(std::string_view path, const PurchaseListRow& row,
                                   const PurchaseRecord& changed) {
    return rewriteRecordLine(path, row, &changed);
}

// All five texts must match exactly, the quantity included, so a stock row whose quantity has
// changed since the purchase is not found. Of several equal rows the first is taken, and -1 means
// none, which a caller must test before using it as an index.
int stockRowOfRecord(const PurchaseRecord& record) {
    for (int j = 0; j < stockCount; ++j) {
        const StockRow& stock = stockTable[static_cast<std::size_t>(j)];
        if (stock.category == record.category && stock.productName == record.productName &&
            stock.spec == record.spec && stock.supplier == record.supplier && stock.quantity == record.quantity)
            return j;
    }
    return -1;
}

}  // namespace tallyro
