// The focus as a control laid beside a box for it needs to know it (an
// on-screen keypad that types into the box): when the focus moved, that a
// press on the control itself leaves it where it is, and whether the box
// still lies in front (which Tab asks of its stops too).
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

// What a press at the middle of a shown control reaches, `besides` (a pad
// laid beside it) and what lies in that set aside: the control itself (or
// what lies in it), another control of its window in front of it (a panel
// opened over it), or neither (not shown, its middle outside the window,
// or clipped by a container of its own, as a list scrolled past it).
enum class InFront { Itself, Covered, Neither };
InFront inFrontAtMiddle(const Control& control, const Control* besides = nullptr);

// Another control of its window lies in front of it at its middle.
bool coveredAtMiddle(const Control& control, const Control* besides = nullptr);

}  // namespace tallyro::forms
