// Product sales statistics: what a category, one product or every sale line
// of a year sold, month by month, or in one month day by day: quantity,
// cost, income and profit, as the record-query window's statistics table
// shows them.
#pragma once

#include <array>
#include <string>

#include "records/display_table.h"
#include "stores/sales_file.h"

namespace tallyro {

// The category choice that asks for every sale line of the year, whatever
// its category (also one no longer in the catalogue).
inline constexpr const char* kAllCategories = "查询全部种类";

struct ProductSalesRequest {
    int year = 0;
    std::string category;     // kAllCategories: every line
    std::string productName;  // "" : every product of the category, its specs together
    int month = 0;            // 0: the year month by month; 1 to 12: that month day by day
    bool excludeOnAccount = false;
};

// What the lines of one entry row (a month or a day) add up to.
struct EntrySums {
    double quantity = 0;
    double cost = 0;    // cost price x quantity of each line
    double income = 0;  // the lines' amounts
    bool reached = false;
};

struct ProductSalesReading {
    static constexpr int kMostEntries = 31;

    SalesWalkEnd end;    // Damaged or Unreadable: where the reading stopped
    long linesRead = 0;  // every line of the year's files, whatever it is
    // The entry rows n: by month the highest month whose file holds a line,
    // by day the days of the month; 0 when the year holds no line at all.
    int entries = 0;
    // By day: lines of the goods asked for in that month's file whose sale
    // date is no date; they are left out.
    long undated = 0;
    std::array<EntrySums, kMostEntries + 1> sums{};  // 1 to entries
};

// Reads every line of the year's files.  By month a line counts in the
// month of its file; by day in the day of its sale date when the date falls
// in the month asked for.
ProductSalesReading readProductSales(const ProductSalesRequest& request);

// Writes the statistics into `table` (emptied first) and returns the row of
// the totals.  Row 0 holds the captions; rows 1 to n the months (their
// label cell left empty: the window shows the month captions there) or the
// days "1日" ...; then "共计".  Quantity, cost and income of a row no line
// reached stay empty; the profit is income − cost to four places, "0" for
// such a row; the totals add up the rows as shown.
int fillProductSales(const ProductSalesReading& reading, bool byDay, DisplayTable& table);

}  // namespace tallyro
