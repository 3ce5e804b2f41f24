// The members window's keypad on the points panel, the reward table and
// the entry panel with the largest values typed: the window's fit check
// while the keypad shows.
#include "../members/reward_window_fixture.h"
#include "keypad/member_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::describe;
using forms::testing::fitFindings;

class MemberKeypadFitTest : public test::AtEachScreen<test::RewardWindowTest> {};

TEST_P(MemberKeypadFitTest, ThePointsPanelAndTheRewardTableHoldTheirLargestValues) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    forms::testing::activateWindow(w);
    click(w.积分);
    const auto findings = test::typedBesideKeypad(w, w.memberKeypad->panel,
                                                  {{&w.兑点金额, "99999999"},
                                                   {&w.兑点数[0], "99999"},
                                                   {&w.兑存量[0], "99999"},
                                                   {&w.兑点数[1], "99999"},
                                                   {&w.兑商品[1], "95"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    test::pressKeypad(w.memberKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

TEST_P(MemberKeypadFitTest, TheEntryPanelHoldsTheLargestSpendingAndRedeemedPoints) {
    会员视窗& w = open();
    forms::testing::activateWindow(w);
    click(w.新增会员);
    const auto findings =
        test::typedBesideKeypad(w, w.memberKeypad->panel, {{&w.消费金额, "12345678.9"}, {&w.已兑点数, "1234567890"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    test::pressKeypad(w.memberKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberKeypadFitTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
