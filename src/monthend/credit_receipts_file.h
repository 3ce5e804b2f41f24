// A credit customer's receipts file "\月结资料\<name>.zip" (plain text
// despite its extension): month by month and year by year whether the
// month's purchases on account were received and how much.  Six items a
// line: the year text ("2009年"), the month ("1" to "12"), the flag ("1"
// received, "0" not), the amount received, an empty text and the mark 42.
// A year saved at least once has twelve lines, months 1 to 12, written as
// one block; the block saved last is at the end of the file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tallyro {

inline constexpr int kCreditReceiptFieldCount = 6;
inline constexpr int kCreditReceiptFormatMark = 42;
// The most lines a file may hold: the year saved and the kept lines of
// every other year.
inline constexpr int kCreditReceiptCapacity = 601;

// "\月结资料\" + the name exactly as the register holds it + ".zip".
std::string creditReceiptFile(std::string_view customerName);

// One month of a year as the grid shows it.
struct MonthReceipt {
    bool stored = false;    // a line of the file named this month
    bool received = false;  // ticked 已收
    std::string amount = "0";
};
// Months 1 to 12; element 0 is not used.
using YearReceipts = std::array<MonthReceipt, 13>;

// Missing: no file (every month not received, 0).  Read: the lines of the
// year were taken.  Unreadable: the file exists but cannot be read.
// Refused: the name cannot name a file (nothing read).
enum class ReceiptReadStatus { Missing, Read, Unreadable, Refused };

// The lines whose year text is exactly `yearText`, in file order, a later
// line of a month winning.  A month that is no number 1 to 12 takes the
// month of the year's last line taken when it is 0 or less and is skipped
// otherwise (or when no line was taken yet); a flag other than 0 and 1 is
// skipped with its line.  Amounts are the decimal text of their value.
ReceiptReadStatus readYearReceipts(std::string_view customerName, std::string_view yearText,
                                   YearReceipts& months);

// Saved.  Refused: the name cannot name a file.  Unreadable: the old file
// cannot be read, so its other years could not be kept.  Full: the other
// years' lines and the twelve new ones would pass the capacity.
// WriteFailed: the write failed (reported with the file's name).  The file
// is unchanged whenever the outcome is not Saved.
enum class ReceiptSaveStatus { Saved, Refused, Unreadable, Full, WriteFailed };

// Rewrites the file with the lines of the other years as they stand (flag
// and amount as the decimal text of their values) and the twelve months
// of `yearText` at its end.
ReceiptSaveStatus saveYearReceipts(std::string_view customerName, std::string_view yearText,
                                   const YearReceipts& months);

}  // namespace tallyro
