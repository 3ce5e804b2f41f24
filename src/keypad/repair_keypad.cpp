/*
 * Picks the order panel's box by comparing window_.keypadTarget with "2", "3" and "4"; another
 * code gives null. finishEntry() hides the frame and the panel but leaves the target and the typed
 * text alone.
 */
#include "keypad/repair_keypad.h"

#include "repairs/维修视窗.h"

namespace tallyro {

RepairKeypad::RepairKeypad(维修视窗& window) : panel(window.数字框, 14), window_(window) {
    connectKeypad(panel, *this);
}

forms::TextBox* RepairKeypad::keypadBox() {
    const std::string& target = window_.keypadTarget;
    if (target == "2") return &window_.商品金额;
    if (target == "3") return &window_.维修费;
    if (target == "4") return &window_.手续费;
    return nullptr;
}

bool RepairKeypad::takesPoint() { return window_.keypadTarget == "2" || window_.keypadTarget == "4"; }

bool RepairKeypad::finishEntry() {
    window_.位置框.setVisible(false);
    window_.数字框.setVisible(false);
    return false;
}

}  // namespace tallyro
