// The monthly sales files: one sold line per record in
// "\出售资料\<year>年<month>月出售记录.bat", the reader every window that
// looks back over the sales shares, the edits of a single stored line and
// the repair of a damaged month.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/currency.h"
#include "stores/record_file.h"

namespace tallyro {

inline constexpr int kSaleLineFieldCount = 15;
// The format marks of the writers: the counter, the line edits, the repair.
inline constexpr int kSaleMarkCounter = 43;
inline constexpr int kSaleMarkEdited = 50;
inline constexpr int kSaleMarkRepaired = 42;

// One sold line as every reader takes it back: 15 texts.
struct SaleLineRecord {
    std::string barcode;           // 1
    std::string category;          // 2
    std::string productName;       // 3
    std::string spec;              // 4
    std::string costPrice;         // 5  cost of one unit
    std::string lineAmount;        // 6  amount charged for the whole line
    std::string quantity;          // 7
    std::string pictureFile;       // 8  never read back
    std::string reserved;          // 9
    std::string saleDate;          // 10 "2009年3月8日"
    std::string creditCustomer;    // 11 "" for a cash sale
    std::string settlementStatus;  // 12 "未结帐" or ""
    std::string memberKey;         // 13 registration date + member name, or ""
    std::string transactionNumber; // 14 "C17"
    std::string formatMark;        // 15

    // From the 15 texts of one record, in file order.
    static SaleLineRecord fromItems(const std::vector<std::string>& items);
    std::vector<std::string> texts() const;

    // The values the readers derive from a line.
    Currency income() const;     // lineAmount
    Currency cost() const;       // costPrice x quantity, to four places
    Currency unitPrice() const;  // lineAmount / quantity (0 for quantity 0)

    friend bool operator==(const SaleLineRecord&, const SaleLineRecord&) = default;
};

// "\出售资料\2009年3月出售记录.bat": year and month in plain decimal.
std::string monthlySalesFile(int year, int month);

struct SaleLineView;

// Reads a month's file line by line, 15 items each, counting lines from 0.
// A line of another item count throws RecordReadError: the reading ends
// there, so no line is read with items shifted from or to its neighbours.
class SalesFileReader {
public:
    // False when the month has no file or it cannot be read.
    bool open(int year, int month);
    bool openPath(std::string_view path);
    // Opens the month's file as it stands: the items are its own code-page
    // bytes (see RecordReader::openBytesForInput), for a reader that
    // compares exact texts in their toCodePage() form and decodes only the
    // lines it keeps.
    bool openUndecoded(int year, int month);
    // The next line, or false at the end of the file.
    bool next(SaleLineRecord& line);
    // The next line as views into the decoded file, valid until the reader
    // is opened again or closed; its year and month are those open() was
    // given and its lineIndex is lineIndex().
    bool next(SaleLineView& line);
    // Position of the line `next` returned last (-1 before the first).
    long lineIndex() const { return lineIndex_; }
    void close() { reader_.closeFile(); }

private:
    RecordReader reader_;
    std::vector<std::string_view> views_;
    std::vector<std::string> items_;
    long lineIndex_ = -1;
    int year_ = 0, month_ = 0;
};

// Missing: no file.  Read: read to its end.  Damaged: a line of the wrong
// item count (the repair can help).  Unreadable: the file exists but cannot be
// opened (a repair could not open it either).
enum class SalesFileStatus { Missing, Read, Damaged, Unreadable };

// The whole month in file order.  Damaged: the lines before the error are in
// `lines`; the caller answers with repairAfterSalesReadError.  Unreadable:
// `lines` is empty; the caller answers with reportUnreadableSalesFile.
SalesFileStatus readMonthlySales(int year, int month, std::vector<SaleLineRecord>& lines);

// A month's income and the cost of its goods, summed line by line as
// income() and cost() derive them.
struct MonthlySalesSums {
    Currency income;
    Currency cost;
};

// Sums a month's file from its bytes as they stand: the numbers are all a
// sum needs, so nothing is decoded or kept.  Damaged: the sums of the lines
// before the error.  Unreadable: the file exists but cannot be opened.
SalesFileStatus sumMonthlySales(int year, int month, MonthlySalesSums& sums);

// The months (1 to 12, in order) of `year` that have a sales file.
std::vector<int> salesMonthsOfYear(int year);

// One line met by a walk over sales files.  Its 15 items are views into the
// month's decoded text: valid only while the visit runs, so a visitor
// converts or copies what it keeps.
struct SaleLineView {
    int year = 0;
    int month = 0;       // the month of the file, whatever the sale date says
    long lineIndex = 0;  // 0-based line number in that file
    std::vector<std::string_view> items;

    std::string_view barcode() const { return items[0]; }
    std::string_view category() const { return items[1]; }
    std::string_view productName() const { return items[2]; }
    std::string_view spec() const { return items[3]; }
    std::string_view costPrice() const { return items[4]; }
    std::string_view lineAmount() const { return items[5]; }
    std::string_view quantity() const { return items[6]; }
    std::string_view saleDate() const { return items[9]; }
    std::string_view creditCustomer() const { return items[10]; }
    std::string_view settlementStatus() const { return items[11]; }
    std::string_view memberKey() const { return items[12]; }
    std::string_view transactionNumber() const { return items[13]; }
    // The line as an owned record.
    SaleLineRecord record() const;
    // income() and cost() as the record derives them.
    Currency income() const;
    Currency cost() const;
};

using SaleLineVisitor = std::function<void(const SaleLineView& line)>;

// Where a walk ended.  Read: every file to its end.  Missing: no file at
// all.  Damaged or Unreadable: the walk stopped at that file, after visiting
// the lines before the damage; year and month name it.
struct SalesWalkEnd {
    SalesFileStatus status = SalesFileStatus::Read;
    int year = 0;
    int month = 0;
};

// Every line of the year's month files, month by month in file order.
SalesWalkEnd walkYearSales(int year, const SaleLineVisitor& visit);
// Every line of one month's file.
SalesWalkEnd walkMonthSales(int year, int month, const SaleLineVisitor& visit);
// The year's walk over the files' own code-page bytes, not decoded: a
// visitor that needs only the numbers and exact texts of a line compares
// those texts with their toCodePage() and spares the decoding.
SalesWalkEnd walkYearSalesUndecoded(int year, const SaleLineVisitor& visit);

// What a window does when a month's file exists but cannot be opened: says
// so, "无法开启交易记录档案 : " and the file ("错误提示"); nothing is repaired.
void reportUnreadableSalesFile(int year, int month);

// What a window does when a walk stopped at a file that is damaged
// (repairAfterSalesReadError) or cannot be opened (reportUnreadableSalesFile);
// false, and nothing done, when the walk was not stopped.
bool answerStoppedSalesWalk(const SalesWalkEnd& end);

// What a window does when a month's file fails to read: closes every file,
// tells the user ("档案需修复提示") what the repair will do (the lines it
// drops and changes, the copy's name) and repairs the month as 修复交易记录
// does, which ends the program when it rewrote the file and returns when it
// kept nothing.
void repairAfterSalesReadError(int year, int month);

// What a list does when a month's file stopped at a damaged line: it shows
// the lines before it and offers the repair ("档案需修复提示"), naming the
// line it stopped at and what the repair will do; accepted, the month is
// repaired as 修复交易记录 repairs it, which ends the program when it
// rewrote the file.  With no line to keep, it only says so.
void offerSalesFileRepair(int year, int month);

// A line in the counter's layout: four texts, cost, amount and quantity as
// bare numbers (the values of their texts), seven texts and `formatMark`.
std::vector<Item> saleLineItems(const std::vector<std::string>& fields, int formatMark);

// Appends a sale's lines to the month's file as the counter writes them:
// four texts, cost, amount and quantity as bare numbers (read from the
// record's texts), seven texts and the mark 43, whatever the record's own
// mark says.  One append with a flush: all lines or none.  False when the
// write failed (reported with the file's name).
bool appendCounterSale(int year, int month, const std::vector<SaleLineRecord>& lines);

// Rewrites line `lineIndex` of the month's file with new goods, amount and
// quantity.  With flag "YES" the old goods stay on a line of their own with
// keptAmount and keptQuantity and the new goods follow on the next line;
// flag then becomes "" (it stays as it was when the file has no such line).
// Every line of the file is written in the edit form: numbers bare, picture
// and reserved field empty, mark 50.  The new goods' line keeps the old
// line's cost price unless newGoodsCost gives theirs.  False when the file
// could not be read or written (reported).
bool 改写出售记录(std::string& flag, int year, int month, int lineIndex,
                  const std::string& barcode, const std::string& category,
                  const std::string& productName, const std::string& spec,
                  Currency amount, int quantity, Currency keptAmount, int keptQuantity,
                  std::optional<Currency> newGoodsCost = std::nullopt);

// Removes line `lineIndex` of the month's file; the other lines are written
// in the edit form.  Deleting the only line leaves an empty file.
bool 删除出售记录(int year, int month, int lineIndex);

// Rebuilds a damaged month from its lines that split into 15 fields (texts,
// mark 42) and ends the program.  Returns when the month has no file or no
// line could be kept; the file is then unchanged.
void 修复交易记录(int year, int month);

}  // namespace tallyro
