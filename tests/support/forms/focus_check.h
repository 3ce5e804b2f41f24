// Whether a control shows that it has the focus, as the screen shows it: for
// tests of the focus look, for checks that walk a window's Tab stops, and for
// the check run after a panel, picker, pop-up or message opens or closes.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// The pixels in which two pictures differ (every pixel, and one more, when
// their sizes differ).
int differingPixels(const Picture& a, const Picture& b);

// `stop` has the focus: as the screen shows it now, it must differ from
// `withoutFocus`, the same control taken by shownPicture before the focus
// came to it (or after it left).
::testing::AssertionResult showsItsFocus(Control& stop, const Picture& withoutFocus);

// What is wrong with the focus of the window as it stands, one line each,
// empty when nothing is.  Exactly one control has the focus whenever the
// window shows something to fill in or press in front (in the panels open
// over it, or in the window itself where none is): the control the window
// says has it, whose widget the system sends the keys to.  It is shown and
// enabled, nothing of its window lies in front of it at its middle, and it
// draws its focus as a person sees it: a box typed into by its caret,
// anything else by looking plainly otherwise than it does without the
// focus.  The window is made the active one first.
std::vector<std::string> focusProblems(Form& form);

// The same as a test's assertion.
::testing::AssertionResult focusShownInFront(Form& form);

// The same for the window as it stands, not made the active one first: it
// must be the window in front already (one that took the keys back after
// a dialog it showed closed), or the keys typed next reach no window.
std::vector<std::string> focusProblemsAsItStands(Form& form);

// A point of the window (twips from its top left corner) where a click
// reaches no control that takes the focus or a press, and what lies there.
struct SpotOfNoControl {
    double x = 0, y = 0;
    std::string what;
};

// Such points, as the window shows them now: an empty spot of each panel
// shown (the window's own background among them) that takes no keys of its
// own (one that closes its pop-ups when pressed among them), the middle of
// each label and picture that takes no presses (a panel's face) where it
// lies in front, and the far end of each scroll bar shown in front, the
// lists' own included.
std::vector<SpotOfNoControl> spotsOfNoControl(Form& form);

// Clicks each of those points in turn, as the system delivers a person's
// click: after each, the control that had the focus before has it still
// (unless the click hid it, closing its panel) and the focus check holds
// (focusProblems).
// What is wrong, one line each.
std::vector<std::string> focusProblemsAfterClicksOnNoControl(Form& form);

}  // namespace tallyro::forms::testing
