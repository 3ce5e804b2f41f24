// The focus as a control laid beside a box for it needs to know it (an
// on-screen keypad that types into the box): when the focus moved, that a
// press on the control itself leaves it where it is, and whether the box
// still lies in front.
#pragma once

#include <functional>

namespace tallyro::forms {

class Control;
class Form;

// Runs `watcher` once the events settle after the focus went from one
// control of the window to another, or to the window itself (one watcher
// per window; a later one takes its place).
void watchFocusMoves(Form& window, std::function<void()> watcher);

// A press on the control (a container) leaves the focus where it is.
void keepFocusWhenPressed(Control& control);

// Shown, and at its middle another control of its window lies in front of
// it (a panel opened over it), `besides` (a pad laid beside it) and what
// lies in that set aside.  A container of its own that clips it (a list
// scrolled past it) covers nothing.
bool coveredAtMiddle(const Control& control, const Control* besides = nullptr);

}  // namespace tallyro::forms
