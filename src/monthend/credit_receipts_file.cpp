/*
 * Reads one year out of a customer's receipts file and saves a year by writing the whole file
 * anew. Both calls check the name before building a path from it. A save first loads the lines of
 * the other years into a table, adds the year's twelve months, and opens the file for output only
 * when the table is complete, since the old lines come from that same file.
 */
#include "monthend/credit_receipts_file.h"

#include <vector>

#include "monthend/credit_customer_file.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

// The first four items of a line; a short line's missing items are empty.
struct ReceiptLine {
    std::string yearText, month, flag, amount;
};

// The resize makes the four indexes below valid for a line of any length, and drops the empty text
// and the mark, which writeReceiptLine puts back.
ReceiptLine receiptLineOf(std::vector<std::string> items) {
    items.resize(4);
    return {std::move(items[0]), std::move(items[1]), std::move(items[2]), std::move(items[3])};
}

std::string decimalText(std::string_view text) { return numberText(numberOf(text)); }

void writeReceiptLine(RecordWriter& out, const ReceiptLine& line) {
    out.writeRecord({T(line.yearText), T(line.month), T(line.flag), T(line.amount), T(""),
                     I(kCreditReceiptFormatMark)});
}

}  // namespace

std::string creditReceiptFile(std::string_view customerName) {
    return std::string(kMonthEndFolder) + "\\" + std::string(customerName) + ".zip";
}

ReceiptReadStatus readYearReceipts(std::string_view customerName, std::string_view yearText,
                                   YearReceipts& months) {
    // Reset before any return, so whatever the status, the caller holds no month of an earlier
    // customer or year.
    months = YearReceipts{};
    if (!customerFileNameProblem(customerName).empty()) return ReceiptReadStatus::Refused;
    const std::string path = creditReceiptFile(customerName);
    if (!fileExists(path)) return ReceiptReadStatus::Missing;
    std::vector<RecordLine> lines;
    if (!readRecordLines(path, lines)) return ReceiptReadStatus::Unreadable;

    int previousMonth = 0;
    for (RecordLine& record : lines) {
        const ReceiptLine line = receiptLineOf(std::move(record.items));
        if (line.yearText != yearText) continue;
        const double monthValue = numberOf(line.month);
        // After a line for month 3, a line with month "0" counts as month 3 again and overwrites
        // it. With no line taken yet, previousMonth is 0 and the range test below skips the line.
        // Halves round to even, so 2.5 gives month 2, and 0.4 rounds to 0 and is skipped.
        const int month = monthValue > 0 ? static_cast<int>(roundHalfEven(monthValue)) : previousMonth;
        if (month < 1 || month > 12) continue;
        const double flag = numberOf(line.flag);
        if (flag != 0 && flag != 1) continue;
        // Set only once month and flag have both passed, so a skipped line never lends its month
        // to the next one.
        previousMonth = month;
        MonthReceipt& receipt = months[static_cast<std::size_t>(month)];
        receipt.stored = true;
        receipt.received = flag == 1;
        receipt.amount = decimalText(line.amount);
    }
    return ReceiptReadStatus::Read;
}

ReceiptSaveStatus saveYearReceipts(std::string_view customerName, std::string_view yearText,
                                   const YearReceipts& months) {
    if (!customerFileNameProblem(customerName).empty()) return ReceiptSaveStatus::Refused;
    const std::string path = creditReceiptFile(customerName);

    std::vector<ReceiptLine> table;
    if (fileExists(path)) {
        std::vector<RecordLine> lines;
        if (!readRecordLines(path, lines)) return ReceiptSaveStatus::Unreadable;
        for (RecordLine& record : lines) {
            ReceiptLine line = receiptLineOf(std::move(record.items));
            // Every old line of this year goes, including those readYearReceipts would skip,
            // because the twelve new lines replace the year as a whole.
            if (line.yearText == yearText) continue;
            line.flag = decimalText(line.flag);
            line.amount = decimalText(line.amount);
            table.push_back(std::move(line));
        }
    }
    // At most 589 lines of other years fit: 589 + 12 is 601 and passes, 590 is refused. The test
    // stands before the file is opened for output, so a refusal leaves it untouched.
    if (table.size() + 12 > static_cast<std::size_t>(kCreditReceiptCapacity)) return ReceiptSaveStatus::Full;
    for (int m = 1; m <= 12; ++m) {
        const MonthReceipt& receipt = months[static_cast<std::size_t>(m)];
        // `stored` is not looked at: a month that had no line before is written too, so the year's
        // block is always complete.
        table.push_back({std::string(yearText), std::to_string(m), receipt.received ? "1" : "0",
                         decimalText(receipt.amount)});
    }

    createFolder(kMonthEndFolder);
    RecordWriter out;
    out.openForOutput(path);
    for (const ReceiptLine& line : table) writeReceiptLine(out, line);
    return out.closeFile() ? ReceiptSaveStatus::Saved : ReceiptSaveStatus::WriteFailed;
}

}  // namespace tallyro
