// The columns of the yearly purchase table: the row titles, the twelve
// months and the year, each as wide as laid out while every figure fits its
// cell at the size kept in view or larger.  A figure wider than that widens
// its column, into the room the other columns leave and the window has
// beside the table, at the largest size the room holds down to the size
// kept in view; where even that is not enough the months scroll sideways
// at the table's own size, a whole month at a time, between the row titles
// and the year, which stay.  Widths in twips; no window.
#pragma once

#include <array>
#include <functional>

namespace tallyro {

inline constexpr int kYearTableColumns = 14;  // 0 the row titles, 1 to 12 the months, 13 the year

struct YearTableColumns {
    std::array<double, kYearTableColumns> widths{};
    // The months shown, first to last; the others are scrolled out of view.
    int firstMonth = 1, lastMonth = 12;
    // The first month of the last view: 1 when every month shows at once.
    int lastFirstMonth = 1;
    bool scrolls() const { return lastFirstMonth > 1; }
    bool shows(int column) const {
        return column == 0 || column == 13 || (column >= firstMonth && column <= lastMonth);
    }
};

struct YearTableMeasures {
    // The columns' widths as laid out.
    std::array<double, kYearTableColumns> designWidths;
    // The room before a figure, which keeps it apart from the figure in the
    // cell before, whose cell abuts its own.
    double gap;
    double designSize, sizeStep;
    // Every month stays in view while its figures show at this size or
    // larger; below it, the months scroll at the design size.
    double inViewSize;
    // The width the texts of a column need at a figure size: its widest
    // figure at that size, or its heading, whichever is wider.
    std::function<double(int column, double size)> needed;
};

// The columns for `room` twips of table, the months scrolled to start at
// `firstMonth` where they scroll (held within the views there are).
YearTableColumns layOutYearTable(const YearTableMeasures& measures, double room, int firstMonth);

}  // namespace tallyro
