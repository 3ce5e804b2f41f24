/*
 * Reads one customer's lines from a month's sales file and turns them into list rows, padded list
 * lines and tab-separated text. Each line carries its position in the file as text; the rows pass
 * it on unshown, and saleLineStillStands uses it to find the line again. The rows end with their
 * header, and transactionListLines depends on that. Running totals are added up in file order,
 * although the list and the export put the last line first.
 */
#include "monthend/month_transactions.h"

#include "monthend/customer_register.h"
#include "monthend/settlement_grid.h"
#include "platform/amounts.h"
#include "platform/currency.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr const char* kTab = "\t";
constexpr const char* kLineEnd = "\r\n";

// The sale date is cut to its day here, so a later comparison with the file has to pass the
// record's date through saleDayOf as well.
MonthSaleLine monthSaleLineOf(const SaleLineRecord& r, long index) {
    return {r.barcode,    r.category, r.productName,         r.spec,
            r.lineAmount, r.quantity, saleDayOf(r.saleDate), r.settlementStatus,
            std::to_string(index)};
}

// The modes are the values of PaymentFilter; with any other number no line is taken and the list
// has only its header.
bool takes(int mode, const MonthSaleLine& line) {
    switch (mode) {
        case 0: return true;
        case 1: return line.settlementStatus == kOnAccountStatus;
        case 2: return line.settlementStatus != kOnAccountStatus;
        default: return false;
    }
}

// The unit price in the currency type; "" where there is no quantity.
std::string unitPriceText(const MonthSaleLine& line) {
    const double quantity = numberOf(line.quantity);
    if (quantity == 0) return "";
    return Currency::fromDouble(numberOf(line.lineAmount) / quantity).text();
}

template <typename Cells>
void appendExportLine(std::string& out, const Cells& cells) {
    bool first = true;
    for (const auto& cell : cells) {
        // The tab goes before each cell but the first, so a line has no tab at its end, and an
        // empty cell still holds its column.
        if (!first) out += kTab;
        out += cell;
        first = false;
    }
    out += kLineEnd;
}

}  // namespace

std::string monthSalesPath(std::string_view yearText, int month) {
    // The month has no leading zero: "2009年" and 3 give "2009年3月出售记录.bat".
    return "\\出售资料\\" + std::string(yearText) + std::to_string(month) + "月出售记录.bat";
}

std::string saleDayOf(std::string_view saleDate) {
    const std::optional<Date> date = parseDate(saleDate);
    return date ? std::to_string(date->day) + "日" : std::string();
}

MonthLinesStatus readCustomerMonthLines(std::string_view yearText, int month, std::string_view customer,
                                        std::vector<MonthSaleLine>& lines) {
    lines.clear();
    const std::string path = monthSalesPath(yearText, month);
    if (!fileExists(path)) return MonthLinesStatus::Missing;
    SalesFileReader reader;
    if (!reader.openPath(path)) return MonthLinesStatus::Unreadable;
    SaleLineRecord record;
    try {
        while (reader.next(record)) {
            if (record.creditCustomer != customer) continue;
            // Tested only when another line of this customer turns up: exactly 6000 lines end as
            // Read, and the 6001st gives Full.
            if (lines.size() == static_cast<std::size_t>(kMonthSaleLineCapacity)) return MonthLinesStatus::Full;
            lines.push_back(monthSaleLineOf(record, reader.lineIndex()));
        }
    } catch (const RecordReadError&) {
        lines.clear();
        return MonthLinesStatus::Damaged;
    }
    return MonthLinesStatus::Read;
}

std::vector<TransactionRow> transactionRowsOf(const std::vector<MonthSaleLine>& lines, int mode,
                                              const ShownColumns& shown, std::string& runningTotal) {
    runningTotal = "0";
    std::vector<TransactionRow> rows;
    for (const MonthSaleLine& line : lines) {
        if (!takes(mode, line)) continue;
        TransactionRow row;
        // Every status other than on account is shown as 现金, whatever its text; the stored status
        // appears only in the export.
        const std::string settlement = line.settlementStatus == kOnAccountStatus ? "月结" : "现金";
        // The slots follow TransactionColumn, so the quantity stands before the amount. The null
        // slot is the unit price, which is worked out instead of copied and must never be
        // dereferenced; the running total has no slot, as the loop ends before it.
        const std::string* texts[] = {&line.barcode, &line.category, &line.productName, &line.spec, nullptr,
                                      &line.quantity, &line.lineAmount, &line.saleDay, &settlement};
        for (int k = 0; k < kRunningTotalColumn; ++k) {
            if (!shown[static_cast<std::size_t>(k)]) continue;
            row.columns[static_cast<std::size_t>(k)] = k == kUnitPriceColumn ? unitPriceText(line) : *texts[k];
        }
        if (shown[kRunningTotalColumn]) {
            // Only lines the filter took get here, so under OnAccount the total covers the lines
            // on account alone. The sum is kept as text between lines: amounts 10 and 5 give "10",
            // then "15".
            runningTotal = numberText(heldSum(numberOf(runningTotal), numberOf(line.lineAmount)));
            row.columns[kRunningTotalColumn] = runningTotal;
        }
        row.lineIndex = numberText(numberOf(line.lineIndex));
        rows.push_back(std::move(row));
    }
    // Added even when no line was taken, so the result is never empty. An empty caption marks a
    // column as switched off.
    TransactionRow header;
    for (std::size_t k = 0; k < kTransactionColumns; ++k)
        if (shown[k]) header.columns[k] = kTransactionCaptions[k];
    rows.push_back(std::move(header));
    return rows;
}

std::vector<std::string> transactionListLines(const std::vector<TransactionRow>& rows) {
    // Needs at least the header row: on an empty vector back() would be undefined and size() - 1
    // below would wrap round.
    const TransactionRow& header = rows.back();
    AlignedColumns table({header.columns.begin(), header.columns.end()});
    // A switched-off column is left unpadded, as it would otherwise still take up its two blanks
    // in every line.
    for (std::size_t k = 0; k < kTransactionColumns; ++k)
        if (k == kRunningTotalColumn || header.columns[k].empty()) table.leaveUnpadded(k);
    table.reserve(rows.size() - 1);
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        table.addRow({rows[r].columns.begin(), rows[r].columns.end()});
    return table.lines(AlignedColumns::Order::NewestFirst);
}

// Category, spec and settlement status are not compared, so a line whose status alone has changed
// still stands. The other texts must match as written: "5" and "5.0" count as different.
bool saleLineStillStands(std::string_view yearText, int month, std::string_view customer,
                         const MonthSaleLine& line) {
    const std::string path = monthSalesPath(yearText, month);
    if (!fileExists(path)) return false;
    SalesFileReader reader;
    if (!reader.openPath(path)) return false;
    const long wanted = static_cast<long>(numberOf(line.lineIndex));
    SaleLineRecord record;
    try {
        while (reader.next(record)) {
            // Passes over the lines before the wanted position; the next one decides the answer
            // either way, and no further line is searched for a match.
            if (reader.lineIndex() < wanted) continue;
            return record.creditCustomer == customer && record.barcode == line.barcode &&
                   record.productName == line.productName && saleDayOf(record.saleDate) == line.saleDay &&
                   record.lineAmount == line.lineAmount && record.quantity == line.quantity;
        }
    } catch (const RecordReadError&) {
    }
    // Reached when the file ends before the wanted position or a record that cannot be read comes
    // first.
    return false;
}

std::string customerTableExport(const std::vector<CreditCustomerRecord>& customers) {
    std::string out;
    appendExportLine(out, kCustomerCaptions);
    for (auto c = customers.rbegin(); c != customers.rend(); ++c)
        appendExportLine(out, std::array<std::string_view, 6>{c->customerName, c->phone1, c->phone2, c->fax,
                                                              c->address, c->remark});
    return out;
}

// Takes every line held, whatever filter and columns the list uses. The totals need file order and
// the output the reverse, hence two passes: amounts 10, 5 and 20 give totals 10, 15 and 35,
// written as 35, 15, 10.
std::string monthLinesExport(const std::vector<MonthSaleLine>& lines) {
    std::vector<std::string> totals;
    totals.reserve(lines.size());
    double total = 0;
    for (const MonthSaleLine& line : lines) {
        total = heldSum(total, numberOf(line.lineAmount));
        totals.push_back(numberText(total));
    }
    std::string out;
    appendExportLine(out, std::array<const char*, 9>{"条码", "分类", "品名", "规格", "交易价", "数量", "交易日期",
                                                     "结帐状况", "累积金额"});
    for (std::size_t k = lines.size(); k-- > 0;) {
        const MonthSaleLine& l = lines[k];
        appendExportLine(out, std::array<std::string_view, 9>{l.barcode, l.category, l.productName, l.spec,
                                                              l.lineAmount, l.quantity, l.saleDay,
                                                              l.settlementStatus, totals[k]});
    }
    return out;
}

}  // namespace tallyro
