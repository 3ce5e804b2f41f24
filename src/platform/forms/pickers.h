// Pickers: a pick list, or a chooser of a date's year, month and day or of
// one option among a few, dropped from a box to fill it.  The window names
// the box each time it opens one; the forms layer then keeps these rules in
// every window:
// - Esc closes it, and the box has the focus again.
// - A pick list of one list closes on Tab from its box, the focus going on
//   from the box.  A picker of several parts (a date's year, month and day)
//   is read right after its box: Tab from the box goes into it, moves
//   through what it holds and closes it past its end, the focus going on
//   from the box as Tab from the box would take it; Shift+Tab before its
//   start closes it onto the box.  From a cell editor typed into, Tab ends
//   the edit as it does, closing the picker with the editor.
// - Down (or Alt+Down) in the box goes into it.  In its lists the arrow,
//   page, Home and End keys move a cursor without choosing, and Enter or
//   Space chooses the line under it, as a click does; Up or Down on one of
//   its drop-down boxes opens that box's list.
// - No key reaches a box it covers: the focus coming to rest on a control
//   it lies over (moved there by a key of the box), or a key for one, closes
//   it first.  Closed by a choice with the focus in it, the focus goes on
//   from the box.
#pragma once

#include <vector>

namespace tallyro::forms {

class Container;
class Control;

// The picker (a panel) drops from `box`: call it as it opens.
void dropFrom(Container& picker, Control& box);
// A picker made of controls of the window standing side by side (the
// year, month and day lists of a date), in the order Tab visits them.
void dropFrom(const std::vector<Control*>& parts, Control& box);

}  // namespace tallyro::forms
