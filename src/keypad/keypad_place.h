// Where a keypad opens: at the place its window's design gives it, unless
// that would cover the box it types into or another control the person may
// need there (a list among them; in a grid, any cell of another row or a
// heading); then at the place nearest the box that covers none of them.
// Where no place is wholly free it covers the fewest entry boxes, then the
// fewest of a grid's other rows, then the fewest lists' lines, and never the
// box it types into, the next control of the box's row, a button, a scroll
// bar (a list's own among them) or the hint line.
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
    // The part of this area that `outer` shows; empty where it shows none.
    WindowArea within(const WindowArea& outer) const;
    // The row of this area (a table or grid) that `box` lies in: as wide as
    // the area, as high as the box.
    WindowArea rowAt(const WindowArea& box) const { return {left, box.top, width, box.height}; }
};

// Twips kept between the keypad and what it opens beside.
inline constexpr double kKeypadGap = 60;

struct KeypadSurroundings {
    WindowArea box;     // the box the keypad types into
    WindowArea form;    // the entry form or grid row the box belongs to
    WindowArea window;  // the window's inner area, from (0, 0)
    // The other entry boxes of the window that a click reaches: covered
    // only where no place is free, as few as can be.
    std::vector<WindowArea> keepClear;
    // What is never covered: the next control of the box's row, the
    // buttons and scroll bars, the hint line.
    std::vector<WindowArea> neverCover;
    // The captions of the form's boxes, which tell what each box is for:
    // covered only where no place is free, after the entry boxes.
    std::vector<WindowArea> captions{};
    // Where the box lies in a row of a grid: every cell of the grid's other
    // rows, an empty row's and one no click reaches too, and the grid's
    // headings.  Covered only where no place is free, after the entry boxes
    // and before the captions.
    std::vector<WindowArea> otherRows{};
    // The list boxes in sight, whose lines the person reads and picks from:
    // covered only where no place is free, after the entry boxes and a
    // grid's other rows, before the captions (their scroll bars are never
    // covered).
    std::vector<WindowArea> lists{};
};

// The design's place when it lies inside the window and covers neither the
// box nor anything of `keepClear`, `neverCover`, `otherRows` and `lists`
// (a caption under it is the design's own choice).  Otherwise, of the
// places that cover none of these nor anything of `captions` and stand at
// least the gap from the box, the one nearest the box, measured across the
// gap between their edges: first among those that keep the gap from all of
// these too, then among those that only touch them.  Of equally near places
// the first of: the design's place mirrored to the other side of the box,
// below the form, above, right of and left of the form, the places anywhere
// in the window with the keypad's centre nearest the box's.  When no place
// is free, the one of these that covers the fewest of `keepClear` (of
// equals, the fewest of `otherRows`, then of `lists`, then of `captions`,
// then the first) while it covers neither the box nor anything of
// `neverCover`; the design's place when there is none.
WindowArea keypadPlace(const WindowArea& designPlace, const KeypadSurroundings& around);

// The control's place on its window: its own place and its containers' added.
WindowArea areaOnWindow(const forms::Control& control);
// As much of that place as shows: cut by each of its containers and the
// window (a canvas scrolled in its viewport shows only inside it); empty
// where nothing shows.
WindowArea shownAreaOnWindow(const forms::Control& control);

// Around `box` of `form` on its window, for `keypad`: the entry boxes of
// the window in sight, enabled or not (a disabled one still shows what the
// person may need), to keep clear, and its list boxes in sight; never to
// cover, the next control of the box's row in `form` and every button and
// scroll bar of the window in sight, a list's own among them (the keypad's
// own keys left out); the captions of `form`: its labels that show a text
// and take no click as a button does.  Each as far as it shows.
KeypadSurroundings keypadSurroundings(const forms::PictureBox& keypad, const forms::Control& box,
                                      const forms::Container& form);

// Around `box` in a row of `grid`, a container that holds the grid's boxes
// and headings: as keypadSurroundings, the box's row being the form and
// never covered (its other boxes are filled next), and every entry box of
// the other rows that shows (enabled or not) and every caption of the grid,
// its headings, in `otherRows`.
KeypadSurroundings keypadSurroundingsInGrid(const forms::PictureBox& keypad, const forms::Control& box,
                                            const forms::Container& grid);

// Every entry box of the keypad's window in sight, enabled or not, as far
// as it shows: not scrolled out of its viewport nor behind a panel; `box`
// and the keypad's own left out.
std::vector<WindowArea> entryBoxesShown(const forms::PictureBox& keypad, const forms::Control& box);

// Every button of the keypad's window in sight, as far as it shows, scroll
// bars among them (their arrows and thumb are buttons), those a list box
// shows too (as far as no panel in front of it hides them); the keypad's own
// keys and a picture under `box` (a background that takes clicks) left out.
std::vector<WindowArea> buttonsReached(const forms::PictureBox& keypad, const forms::Control& box);

// Every list box of the keypad's window in sight, as far as it shows: the
// parts of it that no panel in front of it hides.
std::vector<WindowArea> listsShown(const forms::PictureBox& keypad, const forms::Control& box);

// The rows of a grid drawn on `canvas`, row r from rowEdges[r] to
// rowEdges[r + 1] (in the canvas's twips), each as wide as the canvas and as
// far as `viewport` shows it; row `skipped` and rows out of view left out.
std::vector<WindowArea> drawnRowsShown(const forms::Control& canvas, const forms::Control& viewport,
                                       const std::vector<double>& rowEdges, int skipped);

// Whether `box` shows on its window: it and its containers are visible
// (the window itself may be hidden).
bool shownOnItsWindow(const forms::Control& box);

// Moves the keypad from its design place (left, top) to keypadPlace's
// place beside `box` in the window.
void placeKeypad(forms::PictureBox& keypad, double left, double top, const KeypadSurroundings& around);

}  // namespace tallyro
