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

}  // namespace tallyro::forms::testing
