#include "support/forms/month_figures_check.h"

#include <cmath>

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

}  // namespace

std::vector<std::string> monthFigureFaults(const ControlArray<Label>& row, const ControlArray<Image>& bars,
                                           double roomTop, double roomBottom) {
    std::vector<std::string> faults;
    auto fault = [&](int month, const std::string& what) {
        faults.push_back(name(month) + " \"" + row[month].Caption() + "\" " + what);
    };
    for (int m = 1; m <= 12; ++m) {
        const Label& figure = row[m];
        if (figure.FontSize() < kSmallestFittingSize - 1e-9)
            fault(m, "is drawn at " + std::to_string(figure.FontSize()) + " points");
        if (figure.Width() + 1e-6 < textWidth(figure.Font(), figure.Caption()))
            fault(m, "is cut: " + std::to_string(figure.Width()) + " wide for its text of " +
                         std::to_string(textWidth(figure.Font(), figure.Caption())));
        const Laid laid = laidText(figure);
        if (laid.top < roomTop || laid.bottom > roomBottom)
            fault(m, "lies from " + std::to_string(laid.top) + " to " + std::to_string(laid.bottom) +
                         " outside its row's room");
        for (int other = m + 1; other <= 13; ++other) {
            const int index = other % 13;  // the total last, where the row has one
            if (row.exists(index) && meet(laid, laidText(row[index]))) fault(m, "runs into " + name(index));
        }
        const double centre = centreOf(figure), own = std::abs(centre - centreOf(bars[m]));
        for (int other = 1; other <= 12; ++other)
            if (other != m && std::abs(centre - centreOf(bars[other])) <= own)
                fault(m, "stands under the bar of " + name(other));
    }
    return faults;
}

}  // namespace tallyro::forms::testing
