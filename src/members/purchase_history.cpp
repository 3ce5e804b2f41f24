/*
 * Collects one member's sale lines year by year into rows with a running total and lays them out
 * as list lines, newest first. read() starts from an emptied history, so a second read never mixes
 * two members. layOut() comes after it and stores the column widths that paddedCell() relies on,
 * while rowOfListLine() turns a list position back into a row.
 */
#include "members/purchase_history.h"

#include "members/member_file.h"
#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

std::vector<std::string> cellsOf(const PurchaseRow& row) {
    return {row.date, row.product, row.quantity, row.amount, row.runningTotal};
}

// Keeps the column order of cellsOf, because paddedCell pairs a cell from here with a width
// measured there. The column is not range-checked here.
const std::string& cellOf(const PurchaseRow& row, std::size_t column) {
    const std::string* cells[kMemberPurchaseColumns] = {&row.date, &row.product, &row.quantity, &row.amount,
                                                      &row.runningTotal};
    return *cells[column];
}

}  // namespace

std::string saleFileNameOf(int year, int month) {
    return std::to_string(year) + "年" + std::to_string(month) + "月出售记录";
}

void PurchaseHistory::clear() {
    rows_.clear();
    memberKey_.clear();
    total_ = "0";
    widths_.clear();
}

// The files are read as they stand and only the member's lines are decoded:
// the key is compared in the files' own code page, where a name read from
// bytes the code page cannot decode is found by those bytes.
SalesWalkEnd PurchaseHistory::read(std::string_view registrationDate, std::string_view memberName, int lastYear) {
    clear();
    // Set before the date is parsed, so memberKey() answers even when the date cannot be read and
    // no row is kept.
    memberKey_ = memberKeyOf(registrationDate, memberName);
    const std::optional<Date> registered = parseDate(registrationDate);
    if (!registered) return {SalesFileStatus::Missing, 0, 0};
    const CodePageText key(memberKey_);
    double runningTotal = 0;
    auto keep = [&](const SaleLineView& line) {
        if (!key.matches(line.memberKey())) return;
        PurchaseRow& row = rows_.emplace_back();
        row.productName = fromCodePage(line.productName());
        row.spec = fromCodePage(line.spec());
        // Kept as stored, because a later check compares it with the line on disk; the shown
        // amount is the text of its value.
        row.lineAmount = fromCodePage(line.lineAmount());
        row.date = fromCodePage(line.saleDate());
        row.product = row.productName + " " + row.spec;
        row.quantity = numberText(numberOf(line.quantity()));
        const double amount = numberOf(row.lineAmount);
        row.amount = numberText(amount);
        runningTotal = heldSum(runningTotal, amount);
        row.runningTotal = numberText(runningTotal);
        row.year = line.year;
        row.month = line.month;
        row.fileLine = line.lineIndex;
    };
    SalesWalkEnd end{SalesFileStatus::Missing, 0, 0};
    for (int year = registered->year; year <= lastYear; ++year) {
        const SalesWalkEnd yearEnd = walkYearSalesUndecoded(year, keep);
        // A year without files neither ends the walk nor hides the outcome of an earlier year.
        if (yearEnd.status == SalesFileStatus::Missing) continue;
        end = yearEnd;
        if (end.status != SalesFileStatus::Read) break;
    }
    total_ = numberText(runningTotal);
    return end;
}

std::vector<std::string> PurchaseHistory::layOut() {
    AlignedColumns columns(std::vector<std::string>(std::begin(kMemberPurchaseCaptions), std::end(kMemberPurchaseCaptions)));
    columns.reserve(rows_.size());
    for (const PurchaseRow& row : rows_) columns.addRow(cellsOf(row));
    widths_ = columns.widths();
    return columns.lines(AlignedColumns::Order::NewestFirst);
}

// Gives an empty text until layOut() has run after the latest read, since clear() drops the
// widths.
std::string PurchaseHistory::paddedCell(int row, std::size_t column) const {
    if (row < 0 || row >= count() || column >= widths_.size()) return {};
    return padToWidth(cellOf(rows_[static_cast<std::size_t>(row)], column), widths_[column] + 2);
}

int PurchaseHistory::rowOfListLine(int index) const {
    if (index < 1 || index > count()) return -1;
    return count() - index;
}

}  // namespace tallyro
