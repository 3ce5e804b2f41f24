// Whether a control can be seen and reached whole: a check for the window
// tests of controls that panes, splitters and window sizes move about.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// The control is showing and lies inside the inner area of its container,
// that container inside its own, and so on up to the window: no edge cuts
// any of it off.
bool shownWhole(const Control& control);

// Where the control lies in its container and how much room that gives it,
// in twips, for a failure message.
std::string placeOf(const Control& control);

// A container taller or wider than the room it scrolls in (a sheet of rows
// under a scroll bar), and why: its controls are reached by scrolling it, so
// they need an area inside the sheet, not inside the window as it stands.
struct ScrolledSheet {
    const Container* sheet;
    std::string why;
};

// Every control the window shows (visible itself and in every container
// around it) that has no area to show: no width or no height on screen, or
// none of it inside its container's inner area or inside the window.  Such a
// control counts as shown, so nothing tells its user it is missing, yet no
// one can see it or click it: a page box laid out without a size hides its
// page buttons.  An AutoSize label without a caption is as wide as its
// caption: it has nothing to show until it has one, and is not reported.
std::vector<const Control*> shownWithoutArea(const Form& form, const std::vector<ScrolledSheet>& sheets = {});

// One line per control: its name, index and place, for a failure message.
std::string describePlaces(const std::vector<const Control*>& controls);

}  // namespace tallyro::forms::testing
