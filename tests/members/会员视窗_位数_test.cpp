// A figure past what its field holds, typed into a box of the members
// window by keys or by its keypad, is refused with a message naming the box
// and its bound: the box holds what it held, and the member file is written
// as before.
#include <string>

#include "../keypad/keypad_keys.h"
#include "keypad/member_keypad.h"
#include "platform/figure_bound.h"
#include "reward_window_fixture.h"
#include "support/forms/tab_check.h"

namespace tallyro {
namespace {

using forms::testing::activateWindow;
using forms::testing::click;

class MemberFiguresTest : public test::RewardWindowTest {
protected:
    会员视窗& openModify() {
        writeMembers({{.card = "C1", .spent = "10", .name = "甲", .redeemed = "3"}});
        会员视窗& w = open();
        activateWindow(w);
        forms::testing::clickItem(w.现有客户清单, 1);
        click(w.修改会员);
        return w;
    }
    会员视窗& openPoints() {
        writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
        会员视窗& w = open();
        activateWindow(w);
        click(w.积分);
        return w;
    }
};

// The figure is refused at its sixteenth key; the message in front takes
// the keys typed after it.
TEST_F(MemberFiguresTest, ATwentyThreeFigureSpendingIsRefusedAndTheMemberSavedAsBefore) {
    会员视窗& w = openModify();
    const std::string before = fileBytes();
    click(w.消费金额);
    w.消费金额.selectAll();
    messages.expect(FigureBound::amount().refusal("消费金额"));
    forms::testing::typeAsTheSystemDoes(w, "1234567890123456");
    EXPECT_EQ(w.消费金额.Text(), "10") << "the box as before the edit";
    messages.expect("完成会员客户资料修改");
    click(w.客户修改);
    EXPECT_EQ(fileBytes(), before) << "the member line as before";
}

// One box of each bound, by keys and by the keypad: the figure that passes
// the bound is refused at its last key, naming the box, and the box holds
// its value from before the edit.
TEST_F(MemberFiguresTest, EachBoxRefusesTheFigurePastItsBoundByKeysAndByKeypad) {
    struct Case {
        const char* name;
        forms::TextBox* (*box)(会员视窗&);
        bool points;  // the reward table open, else the entry panel
        FigureBound bound;
        const char* boxName;
        const char* refused;
    };
    const Case cases[] = {
        {"16-bit points", [](会员视窗& w) { return &w.兑点数[0]; }, true, FigureBound::whole16(), "点数", "32768"},
        {"32-bit points redeemed", [](会员视窗& w) { return &w.已兑点数; }, false, FigureBound::whole32(), "已兑点数",
         "2147483648"},
        {"amount spent", [](会员视窗& w) { return &w.消费金额; }, false, FigureBound::amount(), "消费金额",
         "1234567890123456"},
        {"amount per point", [](会员视窗& w) { return &w.兑点金额; }, true, FigureBound::amount(), "消费满",
         "922337203685478"},
        {"discount figure", [](会员视窗& w) { return &w.兑商品[1]; }, true, FigureBound::upTo(99), "折扣", "100"},
    };
    for (const Case& c : cases) {
        for (const bool byKeypad : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byKeypad ? " by keypad" : " by keys"));
            会员视窗& w = c.points ? openPoints() : openModify();
            forms::TextBox& box = *c.box(w);
            const std::string held = box.Text();
            click(box);
            box.selectAll();
            messages.expect(c.bound.refusal(c.boxName));
            if (byKeypad) {
                ASSERT_TRUE(w.数字框.Visible()) << "the keypad opens";
                test::pressKeypad(w.memberKeypad->panel, c.refused);
            } else {
                forms::testing::typeAsTheSystemDoes(w, c.refused);
            }
            EXPECT_EQ(messages.shown().back().title, "错误提示");
            EXPECT_EQ(box.Text(), held);
            EXPECT_EQ(box.SelText(), held) << "selected whole: the next key replaces it";
            closeWindow();
        }
    }
}

// A goods row's box takes a name, digits at its start included: it has
// no bound while the row is a goods row.
TEST_F(MemberFiguresTest, AGoodsNameStartingWithDigitsIsNoFigure) {
    会员视窗& w = openPoints();
    click(w.兑商品[0]);
    w.兑商品[0].selectAll();
    forms::testing::typeAsTheSystemDoes(w, "100");
    EXPECT_EQ(w.兑商品[0].Text(), "100");
}

}  // namespace
}  // namespace tallyro
