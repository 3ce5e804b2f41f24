// The members window's keypad: created with the window and opened beside
// the box it serves (the keys are in member_keypad.*).
#include "keypad/keypad_place.h"
#include "keypad/member_keypad.h"
#include "members/会员视窗.h"

namespace tallyro {

void 会员视窗::createMemberKeypad() {
    memberKeypad = std::make_unique<MemberKeypad>(*this);
    数字框.setVisible(false);
    兑点数.Click = [this](int row) { 兑点数_Click(row); };
    兑存量.Click = [this](int row) { 兑存量_Click(row); };
}

void 会员视窗::openKeypad(std::string target, const forms::TextBox& box, const forms::Container& form, double left,
                          double top, const forms::Control* alsoNeeded) {
    keypadTarget = std::move(target);
    KeypadSurroundings around = keypadSurroundings(数字框, box, form);
    around.neverCover.push_back(areaOnWindow(说明框));
    if (alsoNeeded) around.neverCover.push_back(areaOnWindow(*alsoNeeded));
    placeKeypad(数字框, left, top, around);
    数字框.ZOrder(0);
    数字框.setVisible(true);
}

void 会员视窗::openKeypadBesideRow(std::string target, int row, const forms::TextBox& box) {
    openKeypad(std::move(target), box, 兑换窗B, box.Left() + 兑换窗B.Left() + box.Width() + 120,
               box.Top() + 兑换窗B.Top() - 600, &优惠方式[row]);
}

void 会员视窗::兑点数_Click(int row) { openKeypadBesideRow(std::to_string(row) + "A", row, 兑点数[row]); }

void 会员视窗::兑存量_Click(int row) { openKeypadBesideRow(std::to_string(row) + "C", row, 兑存量[row]); }

}  // namespace tallyro
