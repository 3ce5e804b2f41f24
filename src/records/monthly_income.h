// Monthly income by category: the cross table of a year by month, or of a
// month by day, with one row per catalogue category and the income, cost,
// profit and quantity of each, as the record-query window shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/display_table.h"
#include "stores/catalogue_store.h"
#include "stores/sales_file.h"

namespace tallyro {

// The table's rows: the non-empty categories of catalogue rows 0 to
// count - 1, each once, in the order met reading from the last row to the
// first (rows A, B, A, C give C, A, B).
std::vector<std::string> incomeCategories(const std::vector<ItemKey>& keys, int count);

// What one sale line adds: its amount as income (0 for a line booked on
// account and not settled, when such lines are excluded), cost price times
// quantity as cost, and its quantity.
struct SaleFigures {
    double income = 0;
    double cost = 0;
    double quantity = 0;
};
SaleFigures saleFigures(const SaleLineView& line, bool excludeOnAccount);
// The same for a line whose items are code-page bytes (an undecoded walk).
SaleFigures undecodedSaleFigures(const SaleLineView& line, bool excludeOnAccount);

enum class IncomePeriod { Day, Month };
// The text the sale lines give their categories in: decoded, or the file's
// own code-page bytes (an undecoded walk).
enum class CategoryText { Decoded, CodePage };

class MonthlyIncome {
public:
    static constexpr int kMostPeriods = 31;

    MonthlyIncome(std::vector<std::string> categories, IncomePeriod period,
                  CategoryText lineText = CategoryText::Decoded);

    // One sale line of a period (day 1-31 or month 1-12; others are not
    // counted).  A line whose category is not a row counts only towards the
    // lines read and the last period.
    void add(int period, std::string_view category, const SaleFigures& figures);

    long lineCount() const { return lines_; }
    // The highest period met: the number of period columns.
    int lastPeriod() const { return lastPeriod_; }
    int categoryCount() const { return static_cast<int>(categories_.size()); }

    // Writes the cross table into `table`, emptied first, and its highest
    // row (categories + 3) and column (periods + 5).  Row 0 holds the
    // captions, rows 1 to K the categories, then the income, cost and profit
    // totals; columns 1 to N the periods, then income, cost, profit,
    // quantity and the labels again.  A period cell of a category with no
    // line in it stays empty; a total over nothing is "0".
    void fill(DisplayTable& table, int& lastRow, int& lastColumn) const;

private:
    struct CategorySums {
        double income[kMostPeriods + 1] = {};
        bool sold[kMostPeriods + 1] = {};
        double cost = 0;
        double quantity = 0;
        bool anySale = false;
    };
    // The row of a category, or -1: an open-addressing table of row numbers,
    // as every sale line looks its category up.
    int rowOf(std::string_view category) const;

    std::vector<std::string> categories_;
    std::vector<std::string> keys_;  // the categories as the lines give them
    IncomePeriod period_;
    std::vector<int> slots_;  // -1: empty
    std::size_t slotMask_ = 0;
    std::vector<CategorySums> sums_;
    double periodCost_[kMostPeriods + 1] = {};
    bool periodCostMet_[kMostPeriods + 1] = {};
    long lines_ = 0;
    int lastPeriod_ = 0;
};

// A reading of the sales files into the cross table.
struct IncomeReading {
    MonthlyIncome income;
    SalesWalkEnd end;   // Damaged or Unreadable: where the reading stopped
    long undated = 0;   // day by day: lines whose sale date is no date, left out
};

// Reads the year's files month by month (month 0), each line in the month
// of its file, or one month's file day by day, each line on the day of its
// sale date.  Every line is read, however many.
IncomeReading readMonthlyIncome(int year, int month, std::vector<std::string> categories,
                                bool excludeOnAccount);

}  // namespace tallyro
