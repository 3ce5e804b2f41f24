// The check of a month chart's table row in window tests: the figures of
// months 1 to 12 under the chart's bars, with the year's total at index 0
// where the row has one.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// Every fault of the row, one line each (none: every figure reads whole
// under its own month):
// - a figure cut: smaller than the smallest fitting size, or its label
//   narrower than its text;
// - a figure whose text runs into another figure of the row, the total
//   included, or past the room between the rules above and below the row;
// - a figure whose centre lies nearer another month's bar than its own.
std::vector<std::string> monthFigureFaults(const ControlArray<Label>& row, const ControlArray<Image>& bars,
                                           double roomTop, double roomBottom);

}  // namespace tallyro::forms::testing
