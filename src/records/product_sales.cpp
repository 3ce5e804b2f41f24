/*
 * Sums the sales of the chosen goods by month or by day and writes them out as a table of text.
 * readProductSales passes every line of the year through one callback, which filters with
 * GoodsMatch and adds the line's figures to the entry of its month or day. fillProductSales then
 * works from that reading and takes profits and totals from the cell texts it has just written.
 * Its byDay must agree with the request the reading came from, as the reading does not record it.
 */
#include "records/product_sales.h"

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/currency.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "records/monthly_income.h"

namespace tallyro {

namespace {

// The goods asked for, in the code page of the undecoded walk.
class GoodsMatch {
public:
    explicit GoodsMatch(const ProductSalesRequest& request)
        : every_(request.category == kAllCategories),
          category_(toCodePage(request.category)),
          product_(toCodePage(request.productName)),
          oneProduct_(!request.productName.empty()) {}

    // A product name is tested first, together with its category, so every_ matters only when no
    // product is named.
    bool operator()(const SaleLineView& line) const {
        if (oneProduct_) return line.category() == category_ && line.productName() == product_;
        return every_ || line.category() == category_;
    }

private:
    bool every_;
    std::string category_, product_;
    bool oneProduct_;
};

// Each sum is held as the text of its cell: after each addition it takes
// the value its number text reads back as.
void add(EntrySums& sums, const SaleFigures& figures) {
    sums.quantity = heldSum(sums.quantity, figures.quantity);
    sums.cost = heldSum(sums.cost, figures.cost);
    sums.income = heldSum(sums.income, figures.income);
    sums.reached = true;
}

}  // namespace

ProductSalesReading readProductSales(const ProductSalesRequest& request) {
    ProductSalesReading reading;
    const GoodsMatch wanted(request);
    const bool byDay = request.month != 0;
    // By day the whole year is still walked, so a line kept in another month's file counts if its
    // sale date falls in the month asked for.
    const int days = byDay ? daysInMonth(request.year, request.month) : 0;
    int lastMonth = 0;

    auto count = [&](const SaleLineView& line) {
        // Counted before the goods are matched: a year with sales but none of these goods still
        // gets its entry rows.
        ++reading.linesRead;
        if (line.month > lastMonth) lastMonth = line.month;
        if (!wanted(line)) return;
        int entry = line.month;
        if (byDay) {
            // The walk hands over code-page bytes, so the date is decoded before parsing.
            const auto date = parseDate(fromCodePage(line.saleDate()));
            if (!date) {
                if (line.month == request.month) ++reading.undated;
                return;
            }
            // A date of another year may name a day this month does not have.
            if (date->month != request.month || date->day > days) return;
            entry = date->day;
        }
        add(reading.sums[static_cast<std::size_t>(entry)], undecodedSaleFigures(line, request.excludeOnAccount));
    };
    reading.end = walkYearSalesUndecoded(request.year, count);
    if (reading.linesRead > 0) reading.entries = byDay ? days : lastMonth;
    return reading;
}

int fillProductSales(const ProductSalesReading& reading, bool byDay, DisplayTable& table) {
    table.clear();
    const int n = reading.entries;
    const char* captions[5] = {byDay ? "日期" : "月份", "出售数量", "共计成本", "收入金额", "剩余利润"};
    for (int c = 0; c <= 4; ++c) table.set(0, c, captions[c]);

    double totals[5] = {};
    for (int r = 1; r <= n; ++r) {
        if (byDay) table.set(r, 0, std::to_string(r) + "日");
        const EntrySums& sums = reading.sums[static_cast<std::size_t>(r)];
        if (sums.reached) {
            table.set(r, 1, numberText(sums.quantity));
            table.set(r, 2, numberText(sums.cost));
            table.set(r, 3, numberText(sums.income));
        }
        // Rounded to four places row by row, and the total adds these rounded profits. Two rows of
        // income 10 and cost 3.33333 show 6.6667 each and a total of 13.3334.
        const Currency profit = Currency::fromDouble(numberOf(table.cell(r, 3)) - numberOf(table.cell(r, 2)));
        table.set(r, 4, profit.text());
        for (int c = 1; c <= 4; ++c) totals[c] = heldSum(totals[c], numberOf(table.cell(r, c)));
    }
    table.set(n + 1, 0, "共计");
    for (int c = 1; c <= 4; ++c) table.set(n + 1, c, numberText(totals[c]));
    return n + 1;
}

}  // namespace tallyro
