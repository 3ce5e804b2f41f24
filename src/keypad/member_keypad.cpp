/*
 * Turns the window's keypadTarget code into the text box the keypad types into. memberKeypadBox()
 * parses the code, and keypadBox() and takesPoint() each parse it afresh, so both follow a changed
 * target at once.
 */
#include "keypad/member_keypad.h"

#include "members/会员视窗.h"
#include "platform/number.h"

namespace tallyro {

MemberKeypadBox memberKeypadBox(const std::string& code) {
    if (code == "1" || code == "2" || code == "3") return {.single = code[0] - '0'};
    if (code.empty()) return {};
    // The last character picks the column and the number before it the row: "12A" gives column 'A'
    // and row 12, while "12" ends in '2' and names no box.
    const char column = code.back();
    if (column != 'A' && column != 'B' && column != 'C') return {};
    const double row = numberOf(code);
    // Checked before the cast, since converting a double outside int's range is undefined.
    if (row < 0 || row > 1e9) return {};
    return {.column = column, .row = static_cast<int>(roundHalfEven(row))};
}

MemberKeypad::MemberKeypad(会员视窗& window) : panel(window.数字框, 14), window_(window) {
    connectKeypad(panel, *this);
}

forms::TextBox* MemberKeypad::keypadBox() {
    会员视窗& w = window_;
    const MemberKeypadBox box = memberKeypadBox(w.keypadTarget);
    switch (box.single) {
        case 1: return &w.兑点金额;
        case 2: return &w.消费金额;
        case 3: return &w.已兑点数;
        default: break;
    }
    forms::ControlArray<forms::TextBox>* column = box.column == 'A'   ? &w.兑点数
                                                  : box.column == 'B' ? &w.兑商品
                                                  : box.column == 'C' ? &w.兑存量
                                                                      : nullptr;
    // A well-formed code can still name a row that is not there; null then means no box.
    if (!column || !column->exists(box.row)) return nullptr;
    return &(*column)[box.row];
}

bool MemberKeypad::takesPoint() {
    const MemberKeypadBox box = memberKeypadBox(window_.keypadTarget);
    return box.single == 2 || box.column == 'A';
}

bool MemberKeypad::finishEntry() {
    window_.位置框.setTag("N");
    window_.位置框.setVisible(false);
    window_.数字框.setVisible(false);
    return false;
}

}  // namespace tallyro
