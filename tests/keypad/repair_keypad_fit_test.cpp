// The repairs window's keypad on the goods value and the two fees with the
// largest values typed: the window's fit check while the keypad shows.
#include "../repairs/repair_window_fixture.h"
#include "keypad/repair_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::describe;
using forms::testing::fitFindings;

using RepairKeypadFitTest = test::AtEachScreen<test::RepairWindowTest>;

TEST_P(RepairKeypadFitTest, TheGoodsValueAndTheFeesHoldTheirLargestValues) {
    维修视窗& w = openWithAnOrder();
    forms::testing::mouseUp(w.新增维修);
    const auto findings = test::typedBesideKeypad(w, w.repairKeypad->panel, w.商品金额, "12345678.9");
    EXPECT_TRUE(findings.empty()) << "goods value\n" << describe(findings);
    test::pressKeypad(w.repairKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));

    维修视窗& again = openWithAnOrder();
    click(again.送修字B[0]);
    const auto fees = test::typedBesideKeypad(again, again.repairKeypad->panel,
                                              {{&again.维修费, "1234567890"}, {&again.手续费, "1234567.89"}});
    EXPECT_TRUE(fees.empty()) << describe(fees);
    test::pressKeypad(again.repairKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(again).empty()) << "closed\n" << describe(fitFindings(again));
}

INSTANTIATE_TEST_SUITE_P(Screens, RepairKeypadFitTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
