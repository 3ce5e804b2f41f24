// No window makes a picture larger than itself: on the sample shop with a
// member file at its limit, each function window opened as its button opens
// it, its loaders run and the window painted.  A panel's size in twips taken
// for pixels would make a picture fifteen times as wide and as high as the
// panel, filled at every opening.
#include <string>

#include "every_window_fixture.h"

namespace tallyro {
namespace {

using forms::PixelSize;

class WindowPicturesTest : public test::EveryWindowTest {};

TEST_F(WindowPicturesTest, NoFunctionWindowMakesAPictureLargerThanItself) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        for (const test::FunctionWindow& each : test::everyFunctionWindow()) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(screen.width()) + " pixels");
            startMainWindow();
            forms::Picture::resetLargestMade();
            forms::Form& w = each.open();
            clock.advance(3000);
            forms::testing::shownPicture(w);  // painted: faces drawn anew at their controls' sizes
            const PixelSize largest = forms::Picture::largestMade();
            const PixelSize own = PixelSize::fromTwips(w.Width(), w.Height());
            EXPECT_LE(largest.width(), own.width());
            EXPECT_LE(largest.height(), own.height());
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
}

}  // namespace
}  // namespace tallyro
