// The members window's keypad: the 14-key panel `数字框` of 会员视窗.
// keypadTarget names the box it types into: "1" the spending per point,
// "2" a member's total spending, "3" the points redeemed, and a reward row
// followed by "A" its points, "B" its discount figure, "C" its stock
// ("12A" is row 12's points).  The point goes into "2" and the points of a
// row; backspace rewrites a box once, so a points box never passes through
// empty on the way.  Key 10 closes the keypad and releases the reward
// table's hover frame.
#pragma once

#include <string>

#include "keypad/key_engine.h"
#include "keypad/keypad_panel.h"

namespace tallyro {

class 会员视窗;

// The box a code names: 0 none, 1 to 3 the single boxes, or a reward row's
// column 'A', 'B' or 'C' with its row (which may not exist).
struct MemberKeypadBox {
    int single = 0;
    char column = 0;
    int row = -1;
};
MemberKeypadBox memberKeypadBox(const std::string& code);

class MemberKeypad : public KeypadWindow {
public:
    explicit MemberKeypad(会员视窗& window);

    KeypadPanel panel;

    forms::TextBox* keypadBox() override;
    bool takesPoint() override;
    bool finishEntry() override;
    bool backspaceWritesTwice() override { return false; }

private:
    会员视窗& window_;
};

}  // namespace tallyro
