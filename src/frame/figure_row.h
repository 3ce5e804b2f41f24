// Laying a row of figures along a line: each figure as wide as its text,
// none running into the next, each as near the place it wishes as the
// figures beside it and the ends of the row allow.
#pragma once

#include <vector>

namespace tallyro {

struct FigureSpan {
    double wishedLeft;
    double width;
};

// The left edge of each figure, in order: at least `gap` apart, from
// `rowLeft` to `rowRight`, the sum of the squared moves as small as can be
// (figures that crowd each other move apart as a group around the middle
// of their wishes).  A row wider than its room starts at `rowLeft`.
std::vector<double> spreadFigures(const std::vector<FigureSpan>& figures, double gap, double rowLeft,
                                  double rowRight);

}  // namespace tallyro
