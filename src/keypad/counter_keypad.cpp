/*
 * Picks the box by target and line, and hands OK to the window's own confirm methods.
 */
#include "keypad/counter_keypad.h"

#include "frame/主视窗.h"

namespace tallyro {

namespace {

constexpr int kQuantity = 1, kDealPrice = 2;

}  // namespace

CounterKeypad::CounterKeypad(主视窗& window) : panel(window.数字框, 14), window_(window) {
    connectKeypad(panel, *this);
    panel.confirmOnlyByOk();
}

forms::TextBox* CounterKeypad::keypadBox() {
    const int row = window_.keypadRow;
    // The line may have no such box, so its existence is checked before indexing; nullptr then
    // makes typing keys do nothing.
    if (window_.keypadTarget == kQuantity && window_.购买量.exists(row)) return &window_.购买量[row];
    if (window_.keypadTarget == kDealPrice && window_.成交价.exists(row)) return &window_.成交价[row];
    return nullptr;
}

bool CounterKeypad::takesPoint() { return window_.keypadTarget == kDealPrice; }

bool CounterKeypad::finishEntry() {
    // Starts true so that any other target simply hides the panel.
    bool confirmed = true;
    if (window_.keypadTarget == kQuantity) confirmed = window_.confirmQuantity(window_.keypadRow);
    if (window_.keypadTarget == kDealPrice) confirmed = window_.confirmDealPrice(window_.keypadRow);
    if (confirmed) window_.数字框.setVisible(false);
    return false;
}

}  // namespace tallyro
