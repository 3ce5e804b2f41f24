#include "support/forms/month_figures_check.h"

#include <cmath>
#include <optional>

namespace tallyro::forms::testing {

namespace {

struct Laid {
    double left, top, right, bottom;
};

// Where the label's text lies: its own width at least, its line's height.
Laid laidText(const Label& label) {
    const double width = std::max(label.Width(), textWidth(label.Font(), label.Caption()));
    return {label.Left(), label.Top(), label.Left() + width, label.Top() + textHeight(label.Font(), label.Caption())};
}

bool meet(const Laid& a, const Laid& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double centreOf(const Control& control) { return control.Left() + control.Width() / 2; }

std::string name(int month) { return month == 0 ? "the total" : "month " + std::to_string(month); }

std::string points(double size) { return std::to_string(size) + " points"; }

// The blank every month chart keeps between two figures of a line.
constexpr double kFigureGap = 45;

// Where the figures before the total on its line end, the total's room
// starting a blank after them; none where no figure stands before it.
std::optional<double> figuresBefore(const ControlArray<Label>& row) {
    const Laid total = laidText(row[0]);
    std::optional<double> end;
    for (int m = 1; m <= 12; ++m) {
        const Laid figure = laidText(row[m]);
        if (figure.top < total.bottom && total.top < figure.bottom && figure.left < total.left)
            end = std::max(end.value_or(figure.right), figure.right);
    }
    return end;
}

}  // namespace

std::vector<std::string> monthFigureFaults(const ControlArray<Label>& row, const ControlArray<Image>& bars,
                                           double roomTop, double roomBottom) {
    std::vector<std::string> faults;
    auto fault = [&](int month, const std::string& what) {
        faults.push_back(name(month) + " \"" + row[month].Caption() + "\" " + what);
    };
    const bool hasTotal = row.exists(0);
    for (int m = hasTotal ? 0 : 1; m <= 12; ++m) {
        const Label& figure = row[m];
        if (figure.FontSize() < kSmallestFittingSize - 1e-9) fault(m, "is drawn at " + points(figure.FontSize()));
        if (!readableOnScreen(figure.Font(), figure.Caption()))
            fault(m, "is drawn " + std::to_string(shownHeights(figure.Font(), figure.Caption()).figures) +
                         " pixels high, too low to read");
        if (figure.Width() + 1e-6 < textWidth(figure.Font(), figure.Caption()))
            fault(m, "is cut: " + std::to_string(figure.Width()) + " wide for its text of " +
                         std::to_string(textWidth(figure.Font(), figure.Caption())));
        const Laid laid = laidText(figure);
        if (laid.top < roomTop || laid.bottom > roomBottom)
            fault(m, "lies from " + std::to_string(laid.top) + " to " + std::to_string(laid.bottom) +
                         " outside its row's room");
        if (m == 0) continue;
        for (int other = m + 1; other <= 13; ++other) {
            const int index = other % 13;  // the total last, where the row has one
            if (row.exists(index) && meet(laid, laidText(row[index]))) fault(m, "runs into " + name(index));
        }
        const double centre = centreOf(figure), own = std::abs(centre - centreOf(bars[m]));
        for (int other = 1; other <= 12; ++other)
            if (other != m && std::abs(centre - centreOf(bars[other])) <= own)
                fault(m, "stands under the bar of " + name(other));
    }
    if (!hasTotal) return faults;

    // The total steps down only as its room makes it: where it shows smaller
    // than all the months, its line leaves it no room at their size.
    double months = row[1].FontSize();
    for (int m = 2; m <= 12; ++m) months = std::min(months, row[m].FontSize());
    const Label& total = row[0];
    const std::optional<double> before = figuresBefore(row);
    if (total.FontSize() < months - 1e-9 && before) {
        Font asLarge = total.Font();
        asLarge.size = months;
        const double right = laidText(total).right;
        const Laid larger = {right - textWidth(asLarge, total.Caption()), total.Top(), right,
                             total.Top() + textHeight(asLarge, total.Caption())};
        bool clear = larger.left >= *before + kFigureGap - 1e-6 && larger.bottom <= roomBottom + 1e-6;
        for (int m = 1; m <= 12; ++m) clear = clear && !meet(larger, laidText(row[m]));
        if (clear)
            fault(0, "is drawn at " + points(total.FontSize()) + " beside months of " + points(months) +
                         " though its line has room for it at their size");
    }
    return faults;
}

}  // namespace tallyro::forms::testing
