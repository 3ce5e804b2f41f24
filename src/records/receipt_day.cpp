/*
 * Reads one day's sales out of a month file and splits them into receipts. readReceiptDay() walks
 * the file as undecoded bytes and lets DayMatch test each line's date; a line that matches is
 * decoded, given the amount to show and numbered by ReceiptNumbering before the next one is read,
 * since the numbering depends on file order. receiptTable() then picks one receipt out of the
 * filled ReceiptDay without going back to the file.
 */
#include "records/receipt_day.h"

#include <map>

#include "platform/codepage.h"

namespace tallyro {

namespace {

constexpr std::string_view kOnAccount = "未结帐";
constexpr const char* kOnAccountAmount = "月结";

// Whether a sale date, in the file's code-page bytes, names `day`.  A month
// holds few distinct date texts, so each is decoded and read once.
class DayMatch {
public:
    explicit DayMatch(const Date& day) : day_(day) {}
    // std::less<> lets the map be searched with the view itself, so a string is built only for a
    // date text not met before. A text that is no date is stored as false and is not parsed again.
    bool operator()(std::string_view saleDateBytes) {
        auto known = answers_.find(saleDateBytes);
        if (known == answers_.end()) {
            const std::optional<Date> date = parseDate(fromCodePage(saleDateBytes));
            known = answers_.emplace(std::string(saleDateBytes), date && *date == day_).first;
        }
        return known->second;
    }

private:
    Date day_;
    std::map<std::string, bool, std::less<>> answers_;
};

SaleLineRecord decodedRecord(const SaleLineView& raw) {
    std::vector<std::string> items;
    items.reserve(raw.items.size());
    for (std::string_view item : raw.items) items.push_back(fromCodePage(item));
    return SaleLineRecord::fromItems(items);
}

}  // namespace

// Without the test for 0 a first line with an empty number would equal the empty last_ and get
// receipt 0. The numbers A, A, B, A give receipts 1, 1, 2, 3: a number that comes back later opens
// a new receipt.
int ReceiptNumbering::next(std::string_view transactionNumber) {
    if (count_ == 0 || transactionNumber != last_) {
        last_.assign(transactionNumber);
        ++count_;
    }
    return count_;
}

// The file is read as its code-page bytes: only the day's lines are decoded.
SalesFileStatus readReceiptDay(int year, int month, const Date& day, bool excludeOnAccount, ReceiptDay& out) {
    out.clear();
    if (!fileExists(monthlySalesFile(year, month))) return SalesFileStatus::Missing;
    SalesFileReader reader;
    if (!reader.openUndecoded(year, month)) return SalesFileStatus::Unreadable;
    // Encoded once here, so that the status of a line can be compared as bytes.
    const std::string onAccount = toCodePage(kOnAccount);
    DayMatch onDay(day);
    ReceiptNumbering numbering;
    SaleLineView raw;
    try {
        while (reader.next(raw)) {
            if (!onDay(raw.saleDate())) continue;
            ReceiptLine& kept = out.lines.emplace_back();
            kept.lineIndex = raw.lineIndex;
            kept.line = decodedRecord(raw);
            kept.amount = excludeOnAccount && raw.settlementStatus() == onAccount ? kOnAccountAmount
                                                                                 : kept.line.lineAmount;
            kept.receipt = numbering.next(raw.transactionNumber());
        }
    } catch (const RecordReadError&) {
        out.receiptCount = numbering.count();
        return SalesFileStatus::Damaged;
    }
    out.receiptCount = numbering.count();
    return SalesFileStatus::Read;
}

ReceiptTable receiptTable(const ReceiptDay& day, int receipt) {
    ReceiptTable table;
    table.rows.push_back({"续号", "条码", "品名", "规格", "数量", "金额"});
    for (const ReceiptLine& l : day.lines) {
        if (l.receipt != receipt) continue;
        // The size is taken before the row is added: with only the header in place it is 1, the
        // first sequence number.
        table.rows.push_back({std::to_string(table.rows.size()), l.line.barcode, l.line.productName, l.line.spec,
                              l.line.quantity, l.amount});
        table.lineIndices.push_back(l.lineIndex);
    }
    return table;
}

}  // namespace tallyro
