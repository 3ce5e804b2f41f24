// Giving stock batches without a supplier one: the batches listed by their
// item key, the supplier set on the chosen items' batches, and the widths
// of the panel's two lists.  Works on the shared stock table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

// The key of each stock batch without a supplier, in stock order; two
// batches of one item give two equal keys.
std::vector<std::string> keysWithoutSupplier();

// Each stock batch without a supplier whose key is one of `keys` gets the
// supplier; batches of another supplier keep theirs.  Returns how many
// batches changed.
int assignSupplier(const std::vector<std::string>& keys, std::string_view supplier);

// Widths and places of the two lists, in twips.
struct AssignmentLists {
    double leftWidth = 0;
    double rightLeft = 0;
    double rightWidth = 0;
};
// From the widest key, the room a list takes beside a line (its edges and
// scroll bar), the left list's place and the panel's width: the left list
// that much wider than the widest key but at least 3000, the right one 240
// beside it and as wide, or ending 240 before the panel's edge when two
// such lists do not fit.
AssignmentLists assignmentLists(double widestKey, double lineRoom, double leftListLeft, double panelWidth);

}  // namespace tallyro
