// Whether Tab takes a person through what is in front of them: a check for
// any window, as it stands, or for one of its panels opened over it.  Tab is
// pressed as the system delivers it, to the widget that has the window's
// focus, until the stops come round to the first one again.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// What a person can fill in or press and Tab is to reach: a box, a list, a
// button, an option, a check box or a picture button (an image that takes
// presses, no handle to drag), a Tab stop, enabled, shown and with nothing
// in front of it at its middle.
bool actedOnByAPerson(const Control& control);

// The controls of `area` (at any depth) a person can fill in or press now.
std::vector<Control*> actedOnIn(const Container& area);

// The name of a control in messages: its own, with its index and, without
// a name, its kind and where it lies on the window.
std::string describeControl(const Control* control);

// What is wrong with Tab over `areas` (the window, or the panels open over
// it), one line each, empty when nothing is: a stop hidden, covered, outside
// the areas, drawing no focus (it looks the same focused and not) or whose keys
// go to another widget; a stop that keeps the focus; no way round back to
// the first stop; or a control of the areas a person can fill in or press that
// Tab never reaches.
std::vector<std::string> tabWalkProblems(Form& form, const std::vector<const Container*>& areas);

}  // namespace tallyro::forms::testing
