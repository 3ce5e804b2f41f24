// Whether a control shows that it has the focus, as the screen shows it: for
// tests of the focus look and for checks that walk a window's Tab stops.
#pragma once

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

}  // namespace tallyro::forms::testing
