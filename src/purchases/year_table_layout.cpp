#include "purchases/year_table_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/forms/types.h"

namespace tallyro {

namespace {

using Widths = std::array<double, kYearTableColumns>;

double wholePixels(double twips) {
    return std::floor(twips / forms::kTwipsPerPixel + 1e-9) * forms::kTwipsPerPixel;
}
double wholePixelsUp(double twips) {
    return std::ceil(twips / forms::kTwipsPerPixel - 1e-9) * forms::kTwipsPerPixel;
}

double total(const Widths& widths) { return std::accumulate(widths.begin(), widths.end(), 0.0); }

// Every figure fits its cell as laid out at the size kept in view: a
// figure that would be drawn smaller widens its column, where the room
// holds it larger, or the months scroll.
bool fitsAsLaidOut(const YearTableMeasures& m) {
    for (int c = 1; c < kYearTableColumns; ++c)
        if (m.needed(c, m.inViewSize) + m.gap > m.designWidths[static_cast<std::size_t>(c)] + 1e-6) return false;
    return true;
}

// Each column as wide as its texts need at `size` with the gap before them;
// the row titles as laid out.
Widths neededWidths(const YearTableMeasures& m, double size) {
    Widths widths = m.designWidths;
    for (int c = 1; c < kYearTableColumns; ++c)
        widths[static_cast<std::size_t>(c)] = wholePixelsUp(m.needed(c, size) + m.gap);
    return widths;
}

// The needed widths made up toward the widths as laid out with the room
// left, each column in proportion to what it lacks: the columns of short
// figures give up only as much as the wide ones take.
Widths madeUp(const YearTableMeasures& m, const Widths& needed, double room) {
    Widths lacks{};
    for (std::size_t c = 0; c < lacks.size(); ++c) lacks[c] = std::max(0.0, m.designWidths[c] - needed[c]);
    const double lacking = total(lacks);
    const double share = lacking > 0 ? std::clamp((room - total(needed)) / lacking, 0.0, 1.0) : 0.0;
    Widths widths = needed;
    for (std::size_t c = 0; c < widths.size(); ++c)
        if (lacks[c] > 0) widths[c] = share < 1 ? std::max(needed[c], wholePixels(needed[c] + lacks[c] * share))
                                               : m.designWidths[c];
    return widths;
}

// The months in views of equal columns between the row titles and the
// year, their figures at the design size, as many to a view as the room
// holds.
YearTableColumns scrolledMonths(const YearTableMeasures& m, double room, int firstMonth) {
    Widths widths = neededWidths(m, m.designSize);
    const double widestMonth = *std::max_element(widths.begin() + 1, widths.begin() + 13);
    const double monthsRoom = room - widths[0] - widths[13];
    const int perView = std::clamp(static_cast<int>(std::floor(monthsRoom / widestMonth)), 1, 12);
    const double monthWidth = std::max(widestMonth, wholePixels(monthsRoom / perView));
    std::fill(widths.begin() + 1, widths.begin() + 13, monthWidth);

    YearTableColumns columns;
    columns.widths = widths;
    columns.lastFirstMonth = 12 - perView + 1;
    columns.firstMonth = std::clamp(firstMonth, 1, columns.lastFirstMonth);
    columns.lastMonth = columns.firstMonth + perView - 1;
    return columns;
}

}  // namespace

YearTableColumns layOutYearTable(const YearTableMeasures& m, double room, int firstMonth) {
    YearTableColumns columns;
    if (fitsAsLaidOut(m)) {
        columns.widths = m.designWidths;
        return columns;
    }
    for (double size = m.designSize; size >= m.inViewSize - 1e-9; size -= m.sizeStep) {
        const Widths needed = neededWidths(m, size);
        if (total(needed) <= room) {
            columns.widths = madeUp(m, needed, room);
            return columns;
        }
    }
    return scrolledMonths(m, room, firstMonth);
}

}  // namespace tallyro
