/*
 * Works out a year's monthly income, cost and profit from its sales lines, and sets them against
 * expense amounts kept in one file for several years. Income and cost are summed exactly as read,
 * then rounded to cents month by month, and the totals add the rounded months so that they agree
 * with the captions. The expense sheet takes the profit captions as text and reads them back as
 * numbers. Saving one year reads the whole file first and writes it anew, since other years' rows
 * stand in it too.
 */
#include "records/expense_analysis.h"

#include <cmath>
#include <cstdlib>

#include "platform/amounts.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

constexpr int kExpenseFormatMark = 42;
constexpr const char* kExpenseFolder = "\\月结资料";
constexpr const char* kOverflow = "溢位";

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The amount to two decimals, halves away from zero: the value a masked
// caption shows.
Currency toCents(Currency amount) {
    // 100 units make a cent. The 50 is added to the magnitude, so halves move away from zero on
    // both sides: 12350 units become 12400, and -12350 become -12400.
    const int64_t units = amount.units();
    const int64_t magnitude = (units < 0 ? -units : units) + 50;
    const int64_t cents = magnitude / 100 * 100;
    return Currency::fromUnits(units < 0 ? -cents : cents);
}

// A stored number's text as its value writes it: "0012.50" gives "12.5",
// a text that is no number "0".
std::string storedNumberText(std::string_view text) {
    const double value = numberOf(text);
    // A value that is not finite is stored as "0", whereas captionOf shows it as kOverflow.
    return std::isfinite(value) ? numberText(value) : "0";
}

// The order must match what readExpenseAnalysis picks by index: year, row number, label, amounts
// from item 3, and the mark last. The number of items must equal kExpenseItemCount, or the next
// reading ends as Damaged.
std::vector<Item> expenseLine(std::string_view yearText, std::string_view rowNumber, std::string_view label,
                              const MonthValues<std::string>& amounts) {
    std::vector<Item> items;
    items.reserve(kExpenseItemCount);
    items.push_back(T(yearText));
    items.push_back(T(rowNumber));
    items.push_back(T(label));
    for (const std::string& amount : amounts) items.push_back(T(storedNumberText(amount)));
    items.push_back(I(kExpenseFormatMark));
    return items;
}

std::string captionOf(double value) { return std::isfinite(value) ? numberText(value) : kOverflow; }

}  // namespace

// ---- The analysed year --------------------------------------------------------

std::optional<int> analysisYear(std::string_view yearText) {
    constexpr std::string_view kYearMark = "年";
    // Sizes count bytes, so the mark's own byte length is added to the four digits. "2024年" gives
    // 2024; "24年" or a text without the mark gives nullopt.
    if (yearText.size() != 4 + kYearMark.size() || !yearText.ends_with(kYearMark)) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i)
        if (!isAsciiDigit(yearText[i])) return std::nullopt;
    return std::atoi(std::string(yearText.substr(0, 4)).c_str());
}

// ---- Income and cost --------------------------------------------------------

YearSalesSums sumYearSales(int year) {
    YearSalesSums sums{};
    // Only the numbers of a line count: the files are read as they stand.
    sums.end = walkYearSalesUndecoded(year, [&sums](const SaleLineView& line) {
        // Months 1 to 12 become indexes 0 to 11.
        const std::size_t m = static_cast<std::size_t>(line.month - 1);
        sums.income[m] += line.income();
        sums.cost[m] += line.cost();
    });
    return sums;
}

// Writes no zero before the point: 500 units are 5 cents and give ".05", and zero gives ".00". The
// sign is taken after rounding, so -40 units show as ".00" and not "-.00".
std::string twoDecimalMask(Currency amount) {
    const int64_t cents = toCents(amount).units() / 100;
    const int64_t magnitude = cents < 0 ? -cents : cents;
    std::string text = cents < 0 ? "-" : "";
    if (magnitude >= 100) text += std::to_string(magnitude / 100);
    const int64_t fraction = magnitude % 100;
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

IncomeCaptions incomeCaptions(const YearSalesSums& sums) {
    IncomeCaptions captions;
    Currency incomeTotal, costTotal, profitTotal;
    for (std::size_t m = 0; m < 12; ++m) {
        const Currency income = toCents(sums.income[m]);
        const Currency cost = toCents(sums.cost[m]);
        // Profit is the difference of the rounded figures, so each column checks by hand: income
        // 10.004 and cost 3.006 give 10.00 - 3.01 = 6.99, where the unrounded difference would
        // show 7.00.
        const Currency profit = income - cost;
        captions.income[m] = twoDecimalMask(income);
        captions.cost[m] = twoDecimalMask(cost);
        captions.profit[m] = twoDecimalMask(profit);
        incomeTotal += income;
        costTotal += cost;
        profitTotal += profit;
    }
    captions.incomeTotal = incomeTotal.text();
    captions.costTotal = costTotal.text();
    captions.profitTotal = profitTotal.text();
    return captions;
}

// ---- The analysis file --------------------------------------------------------

ExpenseFileStatus readExpenseAnalysis(std::vector<ExpenseAnalysisRow>& rows) {
    // Cleared first, so a missing file leaves no rows behind. When a line stops the reading, the
    // rows before it remain in `rows` along with the Damaged status.
    rows.clear();
    if (!fileExists(kExpenseAnalysisFile)) return ExpenseFileStatus::Missing;
    std::vector<RecordLine> lines;
    if (!readRecordLines(kExpenseAnalysisFile, lines)) return ExpenseFileStatus::Damaged;
    for (const RecordLine& line : lines) {
        // A line short of its items, or with more, would shift every item
        // after it: the reading stops there.
        if (line.damaged || line.items.size() != static_cast<std::size_t>(kExpenseItemCount))
            return ExpenseFileStatus::Damaged;
        ExpenseAnalysisRow& row = rows.emplace_back();
        row.yearText = line.items[0];
        row.rowNumber = line.items[1];
        row.rowLabel = line.items[2];
        for (std::size_t m = 0; m < 12; ++m) row.monthAmounts[m] = line.items[3 + m];
    }
    return ExpenseFileStatus::Read;
}

std::array<std::optional<ExpenseAnalysisRow>, kExpenseRows> storedExpenseRows(
    const std::vector<ExpenseAnalysisRow>& rows, std::string_view yearText) {
    std::array<std::optional<ExpenseAnalysisRow>, kExpenseRows> stored;
    for (const ExpenseAnalysisRow& row : rows) {
        if (row.yearText != yearText) continue;
        const double n = numberOf(row.rowNumber);
        // Only whole numbers from 1 to kExpenseRows have a slot: "3" goes to index 2, "2.5" is
        // passed over. The floor test also turns away NaN, which passes the two range tests. Of
        // two rows with the same number, the later one wins.
        if (n < 1 || n > kExpenseRows || n != std::floor(n)) continue;
        stored[static_cast<std::size_t>(n) - 1] = row;
    }
    return stored;
}

bool saveExpenseAnalysis(std::string_view yearText, const std::array<std::string, kExpenseRows>& labels,
                         const ExpenseGrid& amounts) {
    std::vector<ExpenseAnalysisRow> rows;
    // Must come before the file is opened for output: a damaged file is left as it is, and the
    // rows to carry over are already in memory. A missing file counts as one without rows.
    if (readExpenseAnalysis(rows) == ExpenseFileStatus::Damaged) {
        showCritical("收支分析 档案有错误，为保护其他年度的资料，暂不储存", "错误提示");
        return false;
    }
    createFolder(kExpenseFolder);
    RecordWriter out;
    out.openForOutput(kExpenseAnalysisFile);
    // Other years keep their order, and this year's old rows are left out because the full set is
    // written after them, numbered from 1.
    for (const ExpenseAnalysisRow& row : rows)
        if (row.yearText != yearText)
            out.writeRecord(expenseLine(row.yearText, storedNumberText(row.rowNumber), row.rowLabel, row.monthAmounts));
    for (std::size_t r = 0; r < kExpenseRows; ++r)
        out.writeRecord(expenseLine(yearText, std::to_string(r + 1), labels[r], amounts[r]));
    return out.closeFile();
}

// ---- Expenses and balances ----------------------------------------------------

ExpenseSheet computeExpenseSheet(const MonthValues<std::string>& profitCaptions, const ExpenseGrid& amounts) {
    ExpenseSheet sheet;
    std::array<double, kExpenseRows> rowTotal{};
    double expenseTotal = 0, balanceTotal = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        double expense = 0;
        // Each amount counts twice, here down its month and below along its row. The sums carry
        // the numbers themselves; kOverflow only enters through captionOf and is not added up.
        for (std::size_t r = 0; r < kExpenseRows; ++r) expense = heldSum(expense, numberOf(amounts[r][m]));
        const double balance = heldDifference(numberOf(profitCaptions[m]), expense);
        sheet.expense[m] = captionOf(expense);
        sheet.balance[m] = captionOf(balance);
        for (std::size_t r = 0; r < kExpenseRows; ++r) rowTotal[r] = heldSum(rowTotal[r], numberOf(amounts[r][m]));
        expenseTotal = heldSum(expenseTotal, expense);
        balanceTotal = heldSum(balanceTotal, balance);
    }
    for (std::size_t r = 0; r < kExpenseRows; ++r) sheet.rowTotal[r] = captionOf(rowTotal[r]);
    sheet.expenseTotal = captionOf(expenseTotal);
    sheet.balanceTotal = captionOf(balanceTotal);
    return sheet;
}

}  // namespace tallyro
