// The repairs window's keypad: created with the window, its target emptied
// at every load, and opened below the order panel's money boxes or beside
// them (the keys are in repair_keypad.*).
#include "keypad/keypad_place.h"
#include "keypad/repair_keypad.h"
#include "repairs/维修视窗.h"

namespace tallyro {

void 维修视窗::createRepairKeypad() {
    repairKeypad = std::make_unique<RepairKeypad>(*this);
    数字框.setVisible(false);
}

void 维修视窗::openKeypadBelow(const char* target, const forms::TextBox& box) {
    keypadTarget = target;
    repairKeypad->panel.placeBeside(box, [this, &box] {
        KeypadSurroundings around = keypadSurroundings(数字框, box, 新增维修窗);
        around.neverCover.push_back(areaOnWindow(说明框));
        placeKeypad(数字框, box.Left() + 新增维修窗.Left() - 360, box.Top() + 新增维修窗.Top() + box.Height() + 120,
                    around);
    });
    数字框.ZOrder(0);
    数字框.setVisible(true);
}

}  // namespace tallyro
