// Every text of the repairs window whole when it opens: the window tests'
// fit check.
#include "repair_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

class RepairFitTest : public RepairWindowTest {};

TEST_F(RepairFitTest, TheOpenedWindowShowsEveryTextWhole) {
    auto& w = open();
    EXPECT_TRUE(forms::testing::fitFindings(w).empty()) << forms::testing::describe(forms::testing::fitFindings(w));
}

}  // namespace
}  // namespace tallyro::test
