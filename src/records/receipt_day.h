// The sales of one day receipt by receipt: the lines of the day read from
// the month's file in file order, numbered into receipts by runs of one
// transaction number, and the rows of one receipt as its table shows them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "stores/sales_file.h"

namespace tallyro {

// Numbers the lines of one day in file order: a line opens a new receipt
// when its transaction number differs from the line before it.  The day's
// first line always opens receipt 1, whatever its number.
class ReceiptNumbering {
public:
    int next(std::string_view transactionNumber);
    int count() const { return count_; }

private:
    std::string last_;
    int count_ = 0;
};

struct ReceiptLine {
    long lineIndex = 0;   // 0-based line in the month file
    SaleLineRecord line;  // the 15 fields as read
    std::string amount;   // lineAmount, or "月结" for a credit sale left out
    int receipt = 0;      // 1-based
};

struct ReceiptDay {
    std::vector<ReceiptLine> lines;
    int receiptCount = 0;
    void clear() { *this = ReceiptDay{}; }
};

// The lines of `year`/`month`'s file sold on `day`.  A sale date that is no
// date belongs to no day.  With `excludeOnAccount` an unsettled credit sale
// shows "月结" as its amount.  Damaged: a line of the wrong item count
// (the lines before it are kept); Missing: no file.
SalesFileStatus readReceiptDay(int year, int month, const Date& day, bool excludeOnAccount, ReceiptDay& out);

// The table of one receipt: row 0 the header "续号", "条码", "品名",
// "规格", "数量", "金额", then each of its lines in file order with its
// sequence number from 1.
using ReceiptRow = std::array<std::string, 6>;
struct ReceiptTable {
    std::vector<ReceiptRow> rows;
    std::vector<long> lineIndices;  // the file line of rows 1, 2, ...
};
ReceiptTable receiptTable(const ReceiptDay& day, int receipt);

}  // namespace tallyro
