// The purchase window's keypad: created with the window and opened on the
// grid's cell editor over a price or quantity cell or on a box of the
// record edit dialog (the keys are in purchase_keypad.*).
#include "keypad/purchase_keypad.h"
#include "purchases/进货商窗.h"

namespace tallyro {

void 进货商窗::createPurchaseKeypad() {
    purchaseKeypad = std::make_unique<PurchaseKeypad>(*this);
    数字框.setVisible(false);
}

// The editor lies in the grid, which lies in the scrolled canvas of the
// entry panel: their places add up.
void 进货商窗::openGridKeypad() {
    数字框.setLeft(限制范围.Left() + 新进货窗.Left() + 出售表格.Left() + 修改框.Left() + 修改框.Width() + 60);
    double top = 限制范围.Top() + 新进货窗.Top() + 出售表格.Top() + 修改框.Top() - 800;
    if (top + 数字框.Height() > Height()) top = Height() - 数字框.Height() - 120;
    数字框.setTop(top);
    keypadCalculator.clear();
    keypadTarget = 1;
    数字框.setVisible(true);
    数字框.ZOrder(0);
}

void 进货商窗::openDialogKeypad(int target, const forms::TextBox& box) {
    keypadCalculator.clear();
    keypadTarget = target;
    数字框.setTop(6120);
    数字框.setLeft(修改窗.Left() + box.Left() + 查档案区.Left() - 480);
    数字框.setVisible(true);
    数字框.ZOrder(0);
}

}  // namespace tallyro
