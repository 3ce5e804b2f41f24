#include "support/forms/focus_check.h"

#include <string>

#include "support/forms/forms_testing.h"

namespace tallyro::forms::testing {

int differingPixels(const Picture& a, const Picture& b) {
    if (a.size() != b.size()) return a.widthPixels() * a.heightPixels() + 1;
    int differing = 0;
    for (int y = 0; y < a.heightPixels(); ++y)
        for (int x = 0; x < a.widthPixels(); ++x)
            differing += a.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel) !=
                         b.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel);
    return differing;
}

::testing::AssertionResult showsItsFocus(Control& stop, const Picture& withoutFocus) {
    if (!stop.hasFocus()) return ::testing::AssertionFailure() << "the control does not have the focus";
    if (differingPixels(shownPicture(stop), withoutFocus) == 0)
        return ::testing::AssertionFailure() << "the control looks the same with the focus as without it";
    return ::testing::AssertionSuccess();
}

}  // namespace tallyro::forms::testing
