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
    showKeypad(std::move(target), box, left, top, [this, &box, &form, alsoNeeded] {
        return withHintLine(keypadSurroundings(数字框, box, form), alsoNeeded);
    });
}

// Never covered either: the hint line and the control the person needs next.
KeypadSurroundings 会员视窗::withHintLine(KeypadSurroundings around, const forms::Control* alsoNeeded) const {
    around.neverCover.push_back(areaOnWindow(说明框));
    if (alsoNeeded) around.neverCover.push_back(areaOnWindow(*alsoNeeded));
    return around;
}

void 会员视窗::showKeypad(std::string target, const forms::TextBox& box, double left, double top,
                          std::function<KeypadSurroundings()> around) {
    keypadTarget = std::move(target);
    memberKeypad->panel.placeBeside(box, [this, left, top, around = std::move(around)] {
        placeKeypad(数字框, left, top, around());
    });
    数字框.ZOrder(0);
    数字框.setVisible(true);
}

// The reward table is a grid: the keypad keeps beside the box's row and
// off the other rows' boxes, an empty row's too, and the headings.
void 会员视窗::openKeypadBesideRow(std::string target, int row, const forms::TextBox& box) {
    const auto around = [this, row, &box] {
        return withHintLine(keypadSurroundingsInGrid(数字框, box, 兑换窗B), &优惠方式[row]);
    };
    showKeypad(std::move(target), box, box.Left() + 兑换窗B.Left() + box.Width() + 120, box.Top() + 兑换窗B.Top() - 600,
               around);
}

void 会员视窗::兑点数_Click(int row) { openKeypadBesideRow(std::to_string(row) + "A", row, 兑点数[row]); }

void 会员视窗::兑存量_Click(int row) { openKeypadBesideRow(std::to_string(row) + "C", row, 兑存量[row]); }

}  // namespace tallyro
