// The stock window's keypad: created with the window, cleared at every load,
// and opened beside the field it serves (the keys are in stock_keypad.*).
#include "keypad/keypad_place.h"
#include "keypad/stock_keypad.h"
#include "stock/库存管理.h"

namespace tallyro {

void 库存管理::createStockKeypad() {
    stockKeypad = std::make_unique<StockKeypad>(*this);
    数字框.setVisible(false);
    上下金额.Click = [this](int index) { 上下金额_Click(index); };
}

// At the design's place unless it would cover the field or another box,
// a button or the hint line there.  The keypad stays where it opened while
// it serves its field; in the entry form, what the entry check shows as the
// figures come and go therefore counts where it would show, so that none of
// it comes up under the keypad: the store and modify buttons, and for a new
// item the sale-price panel's boxes and its direct-sale button.
KeypadSurroundings 库存管理::keypadSurroundingsOf(const forms::TextBox& field, const forms::Container& form) const {
    KeypadSurroundings around = keypadSurroundings(数字框, field, form);
    around.neverCover.push_back(areaOnWindow(说明框));
    if (&form != &增加) return around;
    for (const forms::Control* button : {&商品储存, &商品修改}) around.neverCover.push_back(areaOnWindow(*button));
    if (!出售资料窗.Visible() && !(newItemFlag && 功能选项[1].Value())) return around;
    for (const forms::TextBox* price : {&定价, &会员价, &优惠价, &税金, &多件数, &多件价})
        if (price != &field && !price->isShowing()) around.keepClear.push_back(areaOnWindow(*price));
    around.neverCover.push_back(areaOnWindow(直接出售));
    return around;
}

void 库存管理::openKeypad(int target, double left, double top, const forms::TextBox& field) {
    keypadCalculator.clear();
    stockKeypad->panel.placeBeside(field, [this, left, top, &field] {
        placeKeypad(数字框, left, top, keypadSurroundingsOf(field, 增加));
    });
    数字框.setVisible(true);
    数字框.ZOrder(0);
    keypadTarget = target;
}

// Below and left of the field's corner.
void 库存管理::openKeypadBeside(int target, const forms::TextBox& field) {
    openKeypad(target, field.Left() + 增加.Left() - 360, field.Top() + 增加.Top() + 360, field);
}

// The price bounds share one place; this opener hides nothing, moves no
// focus and writes no hint, and brings the panel to the front last.
void 库存管理::上下金额_Click(int index) {
    keypadCalculator.clear();
    stockKeypad->panel.placeBeside(上下金额[index], [this, index] {
        placeKeypad(数字框, 1920, 4200, keypadSurroundingsOf(上下金额[index], 查询视窗));
    });
    数字框.setVisible(true);
    keypadTarget = index + 4;
    数字框.ZOrder(0);
}

}  // namespace tallyro
