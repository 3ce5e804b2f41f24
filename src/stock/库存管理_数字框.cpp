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

void 库存管理::openKeypad(int target, double left, double top) {
    keypadCalculator.clear();
    数字框.setTop(top);
    数字框.setLeft(left);
    数字框.setVisible(true);
    数字框.ZOrder(0);
    keypadTarget = target;
}

// Below and left of the field's corner, unless it would cover the field or
// another box or button of the entry form there.
void 库存管理::openKeypadBeside(int target, const forms::TextBox& field) {
    openKeypad(target, field.Left() + 增加.Left() - 360, field.Top() + 增加.Top() + 360);
    placeKeypad(数字框, 数字框.Left(), 数字框.Top(),
                {areaOnWindow(field), areaOnWindow(增加), {0, 0, Width(), Height()},
                 entryBoxesAndButtons(增加, field)});
}

// The price bounds share one place, unless it would cover another box or
// button of the query panel; this opener hides nothing, moves no focus and
// writes no hint, and brings the panel to the front last.
void 库存管理::上下金额_Click(int index) {
    keypadCalculator.clear();
    const forms::TextBox& bound = 上下金额[index];
    placeKeypad(数字框, 1920, 4200,
                {areaOnWindow(bound), areaOnWindow(查询视窗), {0, 0, Width(), Height()},
                 entryBoxesAndButtons(查询视窗, bound)});
    数字框.setVisible(true);
    keypadTarget = index + 4;
    数字框.ZOrder(0);
}

}  // namespace tallyro
