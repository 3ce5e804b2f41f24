// Where a keypad opens: at the place its window's design gives it, unless
// that would cover the box it types into or another entry box or button of
// the same entry form or grid row; then at the nearest place beside them.
#pragma once

#include <vector>

#include "platform/forms/forms.h"

namespace tallyro {

// A rectangle on the window, in twips.
struct WindowArea {
    double left = 0, top = 0, width = 0, height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    // The two share more than an edge.
    bool meets(const WindowArea& other) const;
    bool liesInside(const WindowArea& outer) const;
};

// Twips kept between the keypad and what it opens beside.
inline constexpr double kKeypadGap = 60;

struct KeypadSurroundings {
    WindowArea box;     // the box the keypad types into
    WindowArea form;    // the entry form or grid row the box belongs to
    WindowArea window;  // the window's inner area, from (0, 0)
    // The other entry boxes and buttons of the form or row that are shown.
    std::vector<WindowArea> keepClear;
};

// The first of these that covers neither the box nor anything of
// `keepClear` and lies inside the window: the design's place; the same
// place mirrored to the other side of the box; below the form; then the
// nearest of above, right of and left of the form.  When none does, the one
// of them inside the window that covers the fewest; the design's place when
// none lies inside.
WindowArea keypadPlace(const WindowArea& designPlace, const KeypadSurroundings& around);

// The control's place on its window: its own place and its containers' added.
WindowArea areaOnWindow(const forms::Control& control);

// The entry boxes and buttons (picture buttons too) shown in `form` and in
// the panels inside it, `box` left out.
std::vector<WindowArea> entryBoxesAndButtons(const forms::Container& form, const forms::Control& box);

// Moves the keypad from its design place (left, top) to keypadPlace's
// place beside `box` in the window.
void placeKeypad(forms::PictureBox& keypad, double left, double top, const KeypadSurroundings& around);

}  // namespace tallyro
