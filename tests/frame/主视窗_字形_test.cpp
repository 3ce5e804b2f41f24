// Every text of the main window whole once it has started: the window
// tests' fit check.
#include "main_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

class MainWindowFitTest : public MainWindowTest {};

TEST_F(MainWindowFitTest, TheStartedWindowShowsEveryTextWhole) {
    auto& w = start();
    EXPECT_TRUE(forms::testing::fitFindings(w).empty()) << forms::testing::describe(forms::testing::fitFindings(w));
}

}  // namespace
}  // namespace tallyro::test
