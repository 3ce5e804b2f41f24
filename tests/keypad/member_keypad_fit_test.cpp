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
                                                   {&w.兑点数[0], "32767"},
                                                   {&w.兑存量[0], "99999"},
                                                   {&w.兑点数[1], "32767"},
                                                   {&w.兑商品[1], "95"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    test::pressKeypad(w.memberKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

// The spending and the points redeemed show on a member opened to modify
// (a new member has none yet: the boxes are hidden, and no keypad opens).
// The entry panel lies over the top of the member list, where the search
// panel it replaces stood, until it closes: only that cover is allowed.
TEST_P(MemberKeypadFitTest, TheEntryPanelHoldsTheLargestSpendingAndRedeemedPoints) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲", .address = "台北市"}});
    会员视窗& w = open();
    forms::testing::activateWindow(w);
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    ASSERT_TRUE(w.消费金额.isShowing());
    const std::vector<forms::testing::FitAllowance> listUnderPanel = {
        {&w.现有客户清单, "the entry panel lies over the list until it closes", "partly covered by a picture box"}};
    const auto findings = test::typedBesideKeypad(
        w, w.memberKeypad->panel, {{&w.消费金额, "12345678.9"}, {&w.已兑点数, "1234567890"}}, listUnderPanel);
    EXPECT_TRUE(findings.empty()) << describe(findings);
    test::pressKeypad(w.memberKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w, listUnderPanel).empty()) << "closed\n" << describe(fitFindings(w, listUnderPanel));
}

INSTANTIATE_TEST_SUITE_P(Screens, MemberKeypadFitTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
