// The check of a month chart's table row in window tests: the figures of
// months 1 to 12 under the chart's bars, with the year's total at index 0
// where the row has one.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// Every fault of the row, one line each (none: every figure reads whole
// under its own month, the total after them):
// - a figure or the total cut: smaller than the smallest fitting size, its
//   digits lower than the screen shows readably, or its label narrower
//   than its text;
// - a figure or the total whose text runs into another figure of the row,
//   or past the room between the rules above and below the row;
// - a figure whose centre lies nearer another month's bar than its own;
// - a total drawn smaller than every month of its row though the room on
//   its line, from the figure before it to its own right edge and within
//   the row's room, would show it as large as the smallest of them.
std::vector<std::string> monthFigureFaults(const ControlArray<Label>& row, const ControlArray<Image>& bars,
                                           double roomTop, double roomBottom);

}  // namespace tallyro::forms::testing
