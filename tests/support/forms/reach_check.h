// Whether a control can be seen and reached whole: a check for the window
// tests of controls that panes, splitters and window sizes move about.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// The control is showing and lies inside the inner area of its container,
// that container inside its own, and so on up to the window: no edge cuts
// any of it off.
bool shownWhole(const Control& control);

// Where the control lies in its container and how much room that gives it,
// in twips, for a failure message.
std::string placeOf(const Control& control);

}  // namespace tallyro::forms::testing
