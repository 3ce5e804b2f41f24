// The yearly income/expense analysis of the record-query window, without
// the window: a year's income and cost month by month from the sales files,
// the captions shown for them, the expense rows typed for each year and
// kept in "\月结资料\收支分析.zip", and the expense and balance sums.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/currency.h"
#include "stores/sales_file.h"

namespace tallyro {

inline constexpr const char* kExpenseAnalysisFile = "\\月结资料\\收支分析.zip";
inline constexpr int kExpenseRows = 8;
inline constexpr int kExpenseItemCount = 16;

template <class T>
using MonthValues = std::array<T, 12>;  // January first
using ExpenseGrid = std::array<MonthValues<std::string>, kExpenseRows>;  // row 1 first

// ---- The analysed year --------------------------------------------------------

// The year of a year text: four digits followed by "年" ("2009年").  Any
// other text names no year, so it never reaches a file name or a stored line.
std::optional<int> analysisYear(std::string_view yearText);

// ---- Income and cost --------------------------------------------------------

// A year's sales summed month by month, every line counted (sales on
// account included).  end: Damaged or Unreadable where the reading stopped,
// the months before it summed.
struct YearSalesSums {
    MonthValues<Currency> income;
    MonthValues<Currency> cost;
    SalesWalkEnd end;
};
YearSalesSums sumYearSales(int year);

// The mask "#########.00": two decimals, halves away from zero, no digit
// before the point below 1 ("12.35", ".50", ".00", "-3.00", "-.50").
std::string twoDecimalMask(Currency amount);

// What the income area shows: each month's income and cost in the mask and
// its profit worked out from those two captions, and the year's totals of
// the captions as plain number text.
struct IncomeCaptions {
    MonthValues<std::string> income, cost, profit;
    std::string incomeTotal, costTotal, profitTotal;
};
IncomeCaptions incomeCaptions(const YearSalesSums& sums);

// ---- The analysis file --------------------------------------------------------

// One line of the file: the year as shown when saved, the row "1" to "8",
// its label and its twelve amounts, all as text; a 42 follows on the line.
struct ExpenseAnalysisRow {
    std::string yearText;
    std::string rowNumber;
    std::string rowLabel;
    MonthValues<std::string> monthAmounts;
};

// Missing: no file.  Damaged: the file cannot be opened or ends inside a
// line; the lines before the damage are read.
enum class ExpenseFileStatus { Missing, Read, Damaged };
ExpenseFileStatus readExpenseAnalysis(std::vector<ExpenseAnalysisRow>& rows);

// The rows 1 to 8 stored for a year text, later lines winning; a row
// number that is not 1 to 8 is passed over.
std::array<std::optional<ExpenseAnalysisRow>, kExpenseRows> storedExpenseRows(
    const std::vector<ExpenseAnalysisRow>& rows, std::string_view yearText);

// Writes the file anew: the lines of the other years in their order (row
// numbers and amounts as the number text of their values), then the year's
// eight rows.  A damaged file is left alone and the save refused; a failed
// write is reported naming the file.  True when the file was written.
bool saveExpenseAnalysis(std::string_view yearText, const std::array<std::string, kExpenseRows>& labels,
                         const ExpenseGrid& amounts);

// ---- Expenses and balances ----------------------------------------------------

// The captions of the expense area.  A month's expenses are its eight
// amounts; its balance is its profit less its expenses; the totals add the
// shown captions up.  A result too large to hold shows "溢位".
struct ExpenseSheet {
    MonthValues<std::string> expense, balance;
    std::array<std::string, kExpenseRows> rowTotal;
    std::string expenseTotal, balanceTotal;
};
ExpenseSheet computeExpenseSheet(const MonthValues<std::string>& profitCaptions, const ExpenseGrid& amounts);

}  // namespace tallyro
