/*
 * Builds the stock list as tab-separated text: a heading line, then the rows from last to first.
 * The checked boxes choose the columns, and the running amount closes every line whatever is
 * checked.
 */
#include "stock/stock_export.h"

#include <algorithm>

namespace tallyro {

namespace {

constexpr char kSeparator = '\t';
constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string stockExportText(const std::vector<WorkingRow>& rows, int count,
                            const StockListBoxes& checked) {
    // In box order: the supplier (box 11) comes after the remark here,
    // while the list on screen shows it after the purchase date.
    std::vector<const StockListColumn*> columns;
    for (const StockListColumn& column : kStockListColumns)
        if (checked[static_cast<std::size_t>(column.box)]) columns.push_back(&column);
    std::stable_sort(columns.begin(), columns.end(),
                     [](const StockListColumn* a, const StockListColumn* b) { return a->box < b->box; });

    std::string text;
    std::size_t size = 0;
    for (int r = 0; r < count; ++r)
        for (const std::string& cell : rows[static_cast<std::size_t>(r)]) size += cell.size() + 1;
    // The size counts unchecked cells too, and 256 allows for headings and line ends. It only
    // saves reallocations; the text still grows if more is needed.
    text.reserve(size + 256);

    for (const StockListColumn* column : columns) {
        text += column->heading;
        text += kSeparator;
    }
    text += "累积金额";
    text += kLineEnd;
    // With a count of 3 the rows come out as 2, 1, 0; count must not exceed the size of rows.
    for (int r = count - 1; r >= 0; --r) {
        const WorkingRow& row = rows[static_cast<std::size_t>(r)];
        for (const StockListColumn* column : columns) {
            text += row[static_cast<std::size_t>(column->column)];
            text += kSeparator;
        }
        text += row[workingColumn::runningAmount];
        text += kLineEnd;
    }
    return text;
}

}  // namespace tallyro
