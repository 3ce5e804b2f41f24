// One credit customer's sale lines of one month, as the month-end window's
// transaction list shows them, without a window: the lines read from the
// month's sales file with their true positions, the rows of the list with
// its ten switchable columns and running total, the list lines aligned by
// code-page width, the check that a picked line still stands where it was
// read, and the two spreadsheet texts of the window.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "monthend/credit_customer_file.h"
#include "stores/sales_file.h"

namespace tallyro {

// A customer's month holds at most this many lines in the list.
inline constexpr int kMonthSaleLineCapacity = 6000;

// One sale line of the chosen customer, its texts as read.
struct MonthSaleLine {
    std::string barcode, category, productName, spec;
    std::string lineAmount, quantity;
    std::string saleDay;           // "5日"; "" when the sale date is no date
    std::string settlementStatus;  // "未结帐" for a sale on account
    std::string lineIndex;         // 0-based position in the file, every line counted
};

// The list's columns, each switched by the tick box of the same index.
enum TransactionColumn {
    kBarcodeColumn, kCategoryColumn, kNameColumn, kSpecColumn, kUnitPriceColumn,
    kQuantityColumn, kAmountColumn, kDayColumn, kSettlementColumn, kRunningTotalColumn,
};
inline constexpr int kTransactionColumns = 10;
// The tick boxes' captions and the list header's, which differ for three.
inline constexpr std::array<const char*, kTransactionColumns> kColumnSwitchCaptions = {
    "条码", "类别", "名称", "规格", "交易价", "数量", "总计", "交易日期", "结帐状况", "累积"};
inline constexpr std::array<const char*, kTransactionColumns> kTransactionCaptions = {
    "条码号", "分类", "名称", "规格", "交易价", "数量", "总计", "交易日期", "结帐状况", "累积金额"};

// One row of the list: the ten columns ("" while a column is off) and the
// line's position in the file, which is never shown.
struct TransactionRow {
    std::array<std::string, kTransactionColumns> columns;
    std::string lineIndex;
};

using ShownColumns = std::array<bool, kTransactionColumns>;

// Which lines the list takes: every line, those on account, the others.
enum class PaymentFilter { All = 0, OnAccount = 1, Other = 2 };

// Missing: no such file.  Read: the file read to its end (maybe no line of
// the customer).  Full: more lines of the customer than the list holds; the
// first ones are kept.  Damaged: a record that does not complete; nothing
// is kept and the caller answers with the repair.  Unreadable: the file
// exists but cannot be opened.
enum class MonthLinesStatus { Missing, Read, Full, Damaged, Unreadable };

// "\出售资料\" + year text + month + "月出售记录.bat".
std::string monthSalesPath(std::string_view yearText, int month);

// The lines whose credit customer is exactly `customer`, in file order.
MonthLinesStatus readCustomerMonthLines(std::string_view yearText, int month, std::string_view customer,
                                        std::vector<MonthSaleLine>& lines);

// "5日" of "2009年3月5日"; "" when the text is no date.
std::string saleDayOf(std::string_view saleDate);

// The rows of the lines the filter takes, in file order, then the header
// row.  `runningTotal` starts at "0" and advances only while the running
// total column is shown (its final text is what the list's tag keeps).
std::vector<TransactionRow> transactionRowsOf(const std::vector<MonthSaleLine>& lines, int mode,
                                              const ShownColumns& shown, std::string& runningTotal);

// The list: the header line, then the data rows last first.  Columns 0 to 8
// with a header are padded to their widest cell + 2 code-page bytes; the
// running total never is.  `rows` ends with the header row.
std::vector<std::string> transactionListLines(const std::vector<TransactionRow>& rows);

// Whether line `line.lineIndex` of the month's file still holds this
// customer's line as it was read.  False also when the file is gone.
bool saleLineStillStands(std::string_view yearText, int month, std::string_view customer,
                         const MonthSaleLine& line);

// The register for a spreadsheet: the six captions, then the customers
// newest first, texts as stored; TAB between cells, CR LF after each line.
std::string customerTableExport(const std::vector<CreditCustomerRecord>& customers);

// The month's held lines for a spreadsheet, last line first, under nine
// captions; the ninth cell is the running total of the amounts in file
// order, so the first data line carries the month's total.
std::string monthLinesExport(const std::vector<MonthSaleLine>& lines);

}  // namespace tallyro
