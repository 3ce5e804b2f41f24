// Every control a window shows can be seen and reached: on the sample shop,
// with more rows than a page wherever a window pages or scrolls, the main
// window with a sale longer than its table and each function window opened
// as its button opens it, at both screen sizes, no control that counts as
// shown (visible, in visible containers) is without an area of its own
// inside its container and inside the window.  The sale lines scroll on
// their sheet, so they need their area inside the sheet only; a label that
// sizes itself to an empty caption has nothing to show (reach_check.h).
#include <string>

#include "every_window_fixture.h"
#include "repairs/repair_fixtures.h"
#include "repairs/repair_store.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::PixelSize;
using forms::testing::describePlaces;
using forms::testing::shownWithoutArea;

class ShownControlsTest : public test::EveryWindowTest {
protected:
    // More orders than a page in both panels of the repair board, and
    // collected ones for the collected list.
    void writeFullRepairBoard() {
        std::vector<std::string> lines = test::ordersOf(45, "0", "送修");
        for (const auto& line : test::ordersOf(22, "1", "修好")) lines.push_back(line);
        for (const auto& line : test::ordersOf(30, "2", "取走")) lines.push_back(line);
        folder.writeBytes(kRepairFile, test::fileOf(lines));
    }
    // A sale of more lines than the sale table shows at once.
    void sellManyLines(主视窗& w) {
        for (int line = 0; line < 40; ++line) forms::testing::typeInto(w.条码编号, facts.firstBarcode + "\r");
        ASSERT_EQ(w.saleLineCount, 40);
    }
};

TEST_F(ShownControlsTest, EveryShownControlHasAnAreaInItsContainerAndInTheWindow) {
    writeFullRepairBoard();
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        const std::string size = " at " + std::to_string(screen.width()) + " pixels";
        {
            SCOPED_TRACE("counter" + size);
            主视窗& main = startMainWindow();
            sellManyLines(main);
            const auto unseen = shownWithoutArea(
                main, {{&main.出售表格, "the sale lines scroll in their frame; its scroll bar brings each into view"}});
            EXPECT_TRUE(unseen.empty()) << describePlaces(unseen);
            forms::unloadAllForms();
            forms::testing::settle();
        }
        for (const test::FunctionWindow& each : test::everyFunctionWindow()) {
            SCOPED_TRACE(std::string(each.name) + size);
            startMainWindow();
            forms::Form& w = each.open();
            clock.advance(3000);
            const auto unseen = shownWithoutArea(w);
            EXPECT_TRUE(unseen.empty()) << describePlaces(unseen);
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
}

}  // namespace
}  // namespace tallyro
