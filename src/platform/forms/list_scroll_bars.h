// Where a list box's own scroll bars lie, for what must keep clear of them
// (a keypad opened beside the list).
#pragma once

#include <vector>

#include "platform/forms/controls.h"

namespace tallyro::forms {

// A strip along an edge of a list, in twips from its top-left corner.
struct ListBarStrip {
    double left = 0, top = 0, width = 0, height = 0;
};

// The strips along the list's edges that hold its scroll bars now, each
// with the border beside it: down its right edge while it holds more lines
// than it shows, along its foot while its lines run wider than it.  Lines
// just added count, even before the list has been drawn again.
std::vector<ListBarStrip> scrollBarsShown(const ListBox& list);

}  // namespace tallyro::forms
