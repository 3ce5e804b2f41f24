/*
 * Sale lines are added one at a time into sums by category and period, and those sums are then
 * laid out as a text table with totals. readMonthlyIncome walks the sales files and turns each
 * line into figures for MonthlyIncome::add, which finds the category's row through a hash table
 * built in the constructor. The category keys must be in the same encoding as the lines, so the
 * walk, the CategoryText and the figures function are chosen together. Calling fill afterwards
 * works out the totals in a NumberGrid and leaves the sums unchanged, so it can be repeated.
 */
#include "records/monthly_income.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// The cross table's numbers while the totals are worked out.  A written
// cell holds the value its text shows, as the totals are taken from the
// shown texts.
class NumberGrid {
public:
    NumberGrid(int rows, int columns)
        : columns_(columns), cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}

    // Stores the value its text reads back as, and marks the cell as written even when that value
    // is 0. This lets fill tell a "0" from a cell that stays empty.
    void set(int row, int column, double value) {
        Cell& cell = at(row, column);
        cell.value = asNumberText(value);
        cell.written = true;
    }
    double value(int row, int column) const { return at(row, column).value; }
    bool written(int row, int column) const { return at(row, column).written; }
    // Columns first to last, both included. Unwritten cells count as 0, and an empty range (last
    // below first) gives 0.
    double rowSum(int row, int first, int last) const {
        double sum = 0;
        for (int column = first; column <= last; ++column) sum = heldSum(sum, value(row, column));
        return sum;
    }
    double columnSum(int column, int first, int last) const {
        double sum = 0;
        for (int row = first; row <= last; ++row) sum = heldSum(sum, value(row, column));
        return sum;
    }

private:
    struct Cell {
        double value = 0;
        bool written = false;
    };
    Cell& at(int row, int column) { return cells_[index(row, column)]; }
    const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    int columns_;
    std::vector<Cell> cells_;
};

}  // namespace

// A count beyond the keys is cut to their number, and a count of 0 or less gives an empty list.
// The set holds views into the keys' own strings, which stay in place throughout the call.
std::vector<std::string> incomeCategories(const std::vector<ItemKey>& keys, int count) {
    std::vector<std::string> categories;
    std::unordered_set<std::string_view> met;
    const int last = std::min(count, static_cast<int>(keys.size())) - 1;
    for (int row = last; row >= 0; --row) {
        const std::string& category = keys[static_cast<std::size_t>(row)].category;
        if (!category.empty() && met.insert(category).second) categories.push_back(category);
    }
    return categories;
}

namespace {

constexpr std::string_view kUnsettled = "未结帐";

// The mark must be in the same encoding as the line's items, because the status is compared byte
// for byte. An excluded unsettled line loses only its income: with quantity 3 and cost price 2 it
// still adds cost 6 and quantity 3.
SaleFigures figuresOf(const SaleLineView& line, bool excludeOnAccount, std::string_view unsettledMark) {
    SaleFigures figures;
    figures.quantity = numberOf(line.quantity());
    figures.cost = heldProduct(numberOf(line.costPrice()), figures.quantity);
    const bool unsettled = line.settlementStatus() == unsettledMark;
    figures.income = excludeOnAccount && unsettled ? 0 : numberOf(line.lineAmount());
    return figures;
}

}  // namespace

SaleFigures saleFigures(const SaleLineView& line, bool excludeOnAccount) {
    return figuresOf(line, excludeOnAccount, kUnsettled);
}

SaleFigures undecodedSaleFigures(const SaleLineView& line, bool excludeOnAccount) {
    // Converted once and kept, as this runs for every line of an undecoded walk.
    static const std::string unsettled = toCodePage(kUnsettled);
    return figuresOf(line, excludeOnAccount, unsettled);
}

namespace {

// Mixes the length with the first and the last eight bytes: quick for the
// short names categories have; the table's probing sorts out collisions.
std::size_t hashOf(std::string_view text) {
    std::uint64_t head = 0, tail = 0;
    const std::size_t n = std::min<std::size_t>(text.size(), 8);
    // For texts under eight bytes head and tail hold the same bytes, the rest staying 0. An empty
    // text skips the copy, since its data pointer may be null.
    if (n > 0) {
        std::memcpy(&head, text.data(), n);
        std::memcpy(&tail, text.data() + text.size() - n, n);
    }
    std::uint64_t hash = (head * 0x9E3779B97F4A7C15ULL) ^ (tail + text.size()) * 0xC2B2AE3D27D4EB4FULL;
    // Folds the upper half into the lower, because the slot mask keeps only low bits.
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace

// The sums are sized from the member categories_, declared before them and so already filled; the
// parameter has been moved from by then.
MonthlyIncome::MonthlyIncome(std::vector<std::string> categories, IncomePeriod period,
                             CategoryText lineText)
    : categories_(std::move(categories)), period_(period), sums_(categories_.size()) {
    keys_.reserve(categories_.size());
    for (const std::string& category : categories_)
        keys_.push_back(lineText == CategoryText::CodePage ? toCodePage(category) : category);
    // A power of two, so that the mask can replace a remainder, and at least twice the number of
    // keys: 20 categories give 64 slots. The slots left empty are what ends the search in rowOf
    // for an unknown category.
    std::size_t capacity = 16;
    while (capacity < keys_.size() * 2) capacity *= 2;
    slots_.assign(capacity, -1);
    slotMask_ = capacity - 1;
    for (std::size_t row = 0; row < keys_.size(); ++row) {
        std::size_t slot = hashOf(keys_[row]) & slotMask_;
        while (slots_[slot] >= 0) slot = (slot + 1) & slotMask_;
        slots_[slot] = static_cast<int>(row);
    }
}

// Must step through the slots exactly as the constructor did when placing the rows. An empty slot
// holds -1, which is returned as "no such row".
int MonthlyIncome::rowOf(std::string_view category) const {
    for (std::size_t slot = hashOf(category) & slotMask_;; slot = (slot + 1) & slotMask_) {
        const int row = slots_[slot];
        if (row < 0 || keys_[static_cast<std::size_t>(row)] == category) return row;
    }
}

void MonthlyIncome::add(int period, std::string_view category, const SaleFigures& figures) {
    // Guards the arrays indexed by period, whose entry 0 stays unused.
    if (period < 1 || period > kMostPeriods) return;
    // Counted before the category is looked up, so a line of an unknown category can still widen
    // the table by a period column.
    ++lines_;
    if (period > lastPeriod_) lastPeriod_ = period;
    const int row = rowOf(category);
    if (row < 0) return;
    CategorySums& sums = sums_[static_cast<std::size_t>(row)];
    // Every sum is held as the text of its cell, rewritten after each addition.
    sums.income[period] = heldSum(sums.income[period], figures.income);
    sums.sold[period] = true;
    sums.cost = heldSum(sums.cost, figures.cost);
    sums.quantity = heldSum(sums.quantity, figures.quantity);
    sums.anySale = true;
    periodCost_[period] = heldSum(periodCost_[period], figures.cost);
    periodCostMet_[period] = true;
}

void MonthlyIncome::fill(DisplayTable& table, int& lastRow, int& lastColumn) const {
    const int K = categoryCount();
    const int N = lastPeriod_;
    const int incomeTotal = K + 1, costTotal = K + 2, profitTotal = K + 3;
    const int income = N + 1, cost = N + 2, profit = N + 3, quantity = N + 4, labels = N + 5;

    // One more than the highest row and column, as row 0 and column 0 are the captions' places and
    // stay unwritten here.
    NumberGrid grid(K + 4, N + 6);
    for (int r = 1; r <= K; ++r) {
        const CategorySums& sums = sums_[static_cast<std::size_t>(r - 1)];
        for (int p = 1; p <= N; ++p)
            if (sums.sold[p]) grid.set(r, p, sums.income[p]);
        if (sums.anySale) {
            grid.set(r, cost, sums.cost);
            grid.set(r, quantity, sums.quantity);
        }
    }
    for (int p = 1; p <= N; ++p)
        if (periodCostMet_[p]) grid.set(costTotal, p, periodCost_[p]);

    // The totals in the order the table has always taken them: the two
    // grand profits and the two total costs are worked out apart.
    for (int r = 1; r <= profitTotal; ++r) grid.set(r, income, grid.rowSum(r, 1, N));
    // The profit column has to be filled before the next loop sums it into the income total row.
    // That loop also replaces the 0 the row sums left in that row's income cell, and the one after
    // it does the same for the profit total row. With incomes 10 and 20 and costs 4 and 5, the
    // category profits 6 and 15 add up to 21, while the profit row takes 30 less 9.
    for (int r = 1; r <= K; ++r) grid.set(r, profit, heldDifference(grid.value(r, income), grid.value(r, cost)));
    for (int c = 1; c <= quantity; ++c) grid.set(incomeTotal, c, grid.columnSum(c, 1, K));
    for (int c = 1; c <= income; ++c)
        grid.set(profitTotal, c, heldDifference(grid.value(incomeTotal, c), grid.value(costTotal, c)));

    table.clear();
    const char* unit = period_ == IncomePeriod::Day ? "日" : "月";
    table.set(0, 0, "出售种类");
    for (int p = 1; p <= N; ++p) table.set(0, p, std::to_string(p) + unit);
    table.set(0, income, "收入");
    table.set(0, cost, "成本");
    table.set(0, profit, "利润");
    table.set(0, quantity, "数量");
    for (int r = 1; r <= K; ++r) table.set(r, 0, categories_[static_cast<std::size_t>(r - 1)]);
    table.set(incomeTotal, 0, "收入共计");
    table.set(costTotal, 0, "成本共计");
    table.set(profitTotal, 0, "利润共计");
    // Cells not written stay empty, such as the cost row under cost, profit and quantity.
    for (int r = 1; r <= profitTotal; ++r)
        for (int c = 1; c <= quantity; ++c)
            if (grid.written(r, c)) table.set(r, c, numberText(grid.value(r, c)));
    for (int r = 0; r <= profitTotal; ++r) table.set(r, labels, table.cell(r, 0));

    lastRow = profitTotal;
    lastColumn = labels;
}

IncomeReading readMonthlyIncome(int year, int month, std::vector<std::string> categories,
                                bool excludeOnAccount) {
    if (month == 0) {
        // A year by month needs no sale date, so the files' own bytes are
        // read undecoded, the categories compared in the code page.
        IncomeReading reading{
            MonthlyIncome(std::move(categories), IncomePeriod::Month, CategoryText::CodePage), {}, 0};
        reading.end = walkYearSalesUndecoded(year, [&](const SaleLineView& line) {
            reading.income.add(line.month, line.category(), undecodedSaleFigures(line, excludeOnAccount));
        });
        return reading;
    }
    IncomeReading reading{MonthlyIncome(std::move(categories), IncomePeriod::Day), {}, 0};
    reading.end = walkMonthSales(year, month, [&](const SaleLineView& line) {
        auto date = parseDate(line.saleDate());
        // An undated line is left out before add, so it is missing from lineCount as well.
        if (!date) {
            ++reading.undated;
            return;
        }
        reading.income.add(date->day, line.category(), saleFigures(line, excludeOnAccount));
    });
    return reading;
}

}  // namespace tallyro
