/*
 * Finds the customer-months of a year still open, sums what was bought in them, and prepares the
 * list and the bar chart from the result. The receipts files come first and give the rows; one
 * walk over the sales files then fills the row amounts and the month totals together. The list
 * works on those rows and the chart on those totals, so both need a finished analysis.
 */
#include "monthend/year_analysis.h"

#include <unordered_map>

#include "monthend/credit_receipts_file.h"
#include "monthend/settlement_grid.h"
#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// The transparent hash, with the equal_to<> beside it, lets openRows.find take the line's
// string_view directly, without building a string for each sales line.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The open rows of each customer (by the name's code-page bytes) and month.
using OpenRowIndex = std::unordered_map<std::string, std::array<std::vector<int>, 13>, TextHash, std::equal_to<>>;

// A customer with an empty name, or whose receipts cannot be read, adds no rows, and the others
// are still collected.
void collectOpenMonths(const std::vector<CreditCustomerRecord>& customers, std::string_view yearText,
                       YearAnalysis& analysis) {
    for (const CreditCustomerRecord& customer : customers) {
        if (customer.customerName.empty()) continue;
        YearReceipts months;
        if (readYearReceipts(customer.customerName, yearText, months) != ReceiptReadStatus::Read) continue;
        for (int month = 1; month <= 12; ++month) {
            const MonthReceipt& receipt = months[static_cast<std::size_t>(month)];
            // A month with no stored receipt entry is not open; it has to be stored as not
            // received to become a row.
            if (!receipt.stored || receipt.received) continue;
            // Tested before the push, so exactly 999 open months leave rowsCapped false and the
            // 1000th sets it.
            if (analysis.rows.size() == static_cast<std::size_t>(kUnsettledMonthCapacity)) {
                analysis.rowsCapped = true;
                return;
            }
            analysis.rows.push_back({std::string(yearText), std::to_string(month) + "月", customer.customerName, ""});
        }
    }
}

// Halves go to the even digit: 1.23456 becomes 12346 ten-thousandths, which is 1.2346.
double roundedToFourPlaces(double value) { return static_cast<double>(roundHalfEven(value * 10000)) / 10000; }

}  // namespace

YearAnalysis analyseYear(const std::vector<CreditCustomerRecord>& customers, std::string_view yearText) {
    YearAnalysis analysis;
    collectOpenMonths(customers, yearText, analysis);

    OpenRowIndex openRows;
    for (std::size_t r = 0; r < analysis.rows.size(); ++r) {
        const UnsettledMonth& row = analysis.rows[r];
        // Reads the month back from the text built above, so "3月" gives 3.
        const int month = static_cast<int>(numberOf(row.monthText));
        // A list of row numbers, because a name registered twice has two rows for the same month
        // and both must receive the sum.
        openRows[toCodePage(row.customer)][static_cast<std::size_t>(month)].push_back(static_cast<int>(r));
    }
    std::vector<double> sums(analysis.rows.size(), 0);
    // Tells a month whose lines sum to 0 from one without an on-account line; the latter keeps its
    // empty amount and stays off the list.
    std::vector<bool> met(analysis.rows.size(), false);
    const std::string onAccount = toCodePage(kOnAccountStatus);

    analysis.salesEnd = walkYearSalesUndecoded(yearOfText(yearText), [&](const SaleLineView& line) {
        const std::string_view customer = line.creditCustomer();
        if (customer.empty() || customer == "0") return;
        // Added before the status test, so the chart's totals include lines paid at once.
        analysis.monthTotals[static_cast<std::size_t>(line.month)] += Currency::fromText(line.lineAmount());
        if (line.settlementStatus() != onAccount) return;
        const auto found = openRows.find(customer);
        if (found == openRows.end()) return;
        for (int r : found->second[static_cast<std::size_t>(line.month)]) {
            double& sum = sums[static_cast<std::size_t>(r)];
            sum = heldSum(sum, numberOf(line.lineAmount()));
            met[static_cast<std::size_t>(r)] = true;
        }
    });
    for (std::size_t r = 0; r < analysis.rows.size(); ++r)
        if (met[r]) analysis.rows[r].amount = numberText(sums[r]);
    return analysis;
}

std::vector<std::string> unsettledListLines(const std::vector<UnsettledMonth>& rows, std::vector<int>& shownRows) {
    shownRows.clear();
    std::vector<std::string> lines;
    if (rows.empty()) return lines;
    AlignedColumns table({"年份", "月份", "客户", "月结金额"});
    table.leaveUnpadded(3);
    std::vector<std::array<std::size_t, 4>> widths(rows.size());
    // The widest cells must be known before a line can be padded, so a first pass measures the
    // rows and keeps their widths for the second.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::array<std::string_view, 4> cells{rows[r].yearText, rows[r].monthText, rows[r].customer,
                                                    rows[r].amount};
        table.widen(cells, widths[r].data());
    }
    lines.push_back(table.headerLine());
    // The test compares before it decrements, so the unsigned counter ends after row 0 without
    // wrapping.
    for (std::size_t r = rows.size(); r-- > 0;) {
        if (rows[r].amount.empty()) continue;
        const std::array<std::string_view, 4> cells{rows[r].yearText, rows[r].monthText, rows[r].customer,
                                                    rows[r].amount};
        lines.push_back(table.lineOf(cells, widths[r].data()));
        shownRows.push_back(static_cast<int>(r));
    }
    return lines;
}

std::array<ChartBar, 13> chartBars(const std::array<Currency, 13>& monthTotals) {
    std::array<ChartBar, 13> bars;
    Currency largest;
    for (int month = 1; month <= 12; ++month) {
        ChartBar& bar = bars[static_cast<std::size_t>(month)];
        const Currency total = monthTotals[static_cast<std::size_t>(month)];
        bar.capTop = kChartCapBase;
        bar.bodyTop = -3000;
        bar.label = total.text();
        if (largest < total) largest = total;
    }
    // With no total above 0 the bodies stay out of sight, and the division below has a largest
    // month to work from.
    if (largest == Currency{}) return bars;
    for (int month = 1; month <= 12; ++month) {
        ChartBar& bar = bars[static_cast<std::size_t>(month)];
        const double value = numberOf(bar.label);
        if (value > 0) {
            // With a largest month of 3000, a month of 1000 has ratio 3 and rise 625: cap top
            // 1610, body top 1715, height 625.
            const double ratio = roundedToFourPlaces(largest.value() / value);
            const double rise = roundedToFourPlaces(kChartRise / ratio);
            bar.capTop = kChartCapBase - static_cast<double>(roundHalfEven(rise));
        }
        // A month without a positive total passes too: its cap stays at 2235 and its body gets
        // height 0 at 2340.
        if (bar.capTop <= kChartCapBase) {
            bar.bodyTop = bar.capTop + kChartCapHeight;
            bar.bodyHeight = kChartBaseTop - bar.bodyTop;
        }
    }
    return bars;
}

}  // namespace tallyro
