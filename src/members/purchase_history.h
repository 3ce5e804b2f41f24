// A member's purchases, read from the monthly sales files for the members
// window: every sale line that names the member by its key, with a running
// total, the file and line it came from, and the list lines that show them
// under a header, the latest purchase first.
//
// The history is never stored: it is read again from the sales files each
// time it is shown, from January of the registration year through the
// current year.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "stores/sales_file.h"

namespace tallyro {

// One sale line of the member, with the texts the list shows and what a
// delete or a return needs to find the line again.
struct PurchaseRow {
    // Shown: the sale date as stored, name and spec joined by one blank, the
    // quantity and the amount as the text of their values, and the sum of
    // the amounts of this row and every row read before it.
    std::string date, product, quantity, amount, runningTotal;
    // The month file the line was read from and its 0-based line in it,
    // counting every line of the file.
    int year = 0, month = 0;
    long fileLine = 0;
    // The line's own texts, to tell whether it still stands there.
    std::string productName, spec, lineAmount;
};

// The list's captions, in column order.
inline constexpr const char* kPurchaseListCaptions[] = {"出售日期", "商品名称", "购买数量", "收入金额", "累积金额"};
inline constexpr std::size_t kPurchaseListColumns = std::size(kPurchaseListCaptions);

// "2014年3月出售记录": a month file's name without folder and extension.
std::string saleFileNameOf(int year, int month);

class PurchaseHistory {
public:
    // Reads the purchases of the member whose key is registration date +
    // name, from the registration year through `lastYear`, months 1 to 12,
    // lines in file order.  A registration date that is not a date reads
    // nothing.  The walk stops at a file that is damaged or cannot be
    // opened; the rows before it are kept and the end names that file.
    SalesWalkEnd read(std::string_view registrationDate, std::string_view memberName, int lastYear);
    void clear();

    const std::vector<PurchaseRow>& rows() const { return rows_; }
    int count() const { return static_cast<int>(rows_.size()); }
    // The key of the member the history was read for.
    const std::string& memberKey() const { return memberKey_; }
    // The sum of every amount read, as text ("0" without purchases).
    const std::string& total() const { return total_; }

    // The header line, then the rows from the last read to the first, each
    // cell padded to its column's widest cell + 2 bytes: every line is
    // equally wide.  Also keeps the column widths for paddedCell().
    std::vector<std::string> layOut();
    // A cell of row `row` as the last layOut() padded it (column 1 the
    // product, 2 the quantity).
    std::string paddedCell(int row, std::size_t column) const;
    // The row list line `index` shows; -1 for the header or outside.
    int rowOfListLine(int index) const;

private:
    std::vector<PurchaseRow> rows_;
    std::string memberKey_;
    std::string total_ = "0";
    std::vector<std::size_t> widths_;
};

}  // namespace tallyro
