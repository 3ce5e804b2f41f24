// The repairs window's keypad: created with the window, its target emptied
// at every load, and opened below the order panel's money boxes (the keys
// are in repair_keypad.*).
#include "keypad/repair_keypad.h"
#include "repairs/维修视窗.h"

namespace tallyro {

void 维修视窗::createRepairKeypad() {
    repairKeypad = std::make_unique<RepairKeypad>(*this);
    数字框.setVisible(false);
}

void 维修视窗::openKeypadBelow(const char* target, const forms::TextBox& box) {
    keypadTarget = target;
    数字框.setTop(box.Top() + 新增维修窗.Top() + box.Height() + 120);
    数字框.setLeft(box.Left() + 新增维修窗.Left() - 360);
    数字框.ZOrder(0);
    数字框.setVisible(true);
}

}  // namespace tallyro
