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

class MemberKeypadFitTest : public test::RewardWindowTest {};

TEST_F(MemberKeypadFitTest, ThePointsPanelAndTheRewardTableHoldTheirLargestValues) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    forms::testing::activateWindow(w);
    click(w.积分);
    struct Case {
        forms::TextBox* box;
        const char* keys;
    };
    const Case cases[] = {{&w.兑点金额, "99999999"}, {&w.兑点数[0], "99999"}, {&w.兑存量[0], "99999"},
                          {&w.兑点数[1], "99999"}, {&w.兑商品[1], "95"}};
    for (const Case& c : cases) {
        const auto findings = test::typedBesideKeypad(w, w.memberKeypad->panel, *c.box, c.keys);
        EXPECT_TRUE(findings.empty()) << c.keys << " typed\n" << describe(findings);
    }
    test::pressKeypad(w.memberKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

TEST_F(MemberKeypadFitTest, TheEntryPanelHoldsTheLargestSpendingAndRedeemedPoints) {
    会员视窗& w = open();
    forms::testing::activateWindow(w);
    click(w.新增会员);
    for (auto [box, keys] : {std::pair{&w.消费金额, "12345678.9"}, std::pair{&w.已兑点数, "1234567890"}}) {
        const auto findings = test::typedBesideKeypad(w, w.memberKeypad->panel, *box, keys);
        EXPECT_TRUE(findings.empty()) << keys << " typed\n" << describe(findings);
    }
    test::pressKeypad(w.memberKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

}  // namespace
}  // namespace tallyro
