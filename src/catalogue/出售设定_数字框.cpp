// The catalogue window's keypad: created with the window, cleared at every
// load, and opened beside the entry-form field it serves (the keys are in
// catalogue_keypad.*).
#include "catalogue/出售设定.h"
#include "keypad/catalogue_keypad.h"

namespace tallyro {

void 出售设定::createCatalogueKeypad() {
    catalogueKeypad = std::make_unique<CatalogueKeypad>(*this);
    数字框.setVisible(false);
}

void 出售设定::openKeypad(int target, double left, double top) {
    keypadCalculator.clear();
    数字框.setTop(top + 360);
    数字框.setLeft(left - 360);
    数字框.setVisible(true);
    数字框.ZOrder(0);
    keypadTarget = target;
}

// The field's place on the window: its own, its form's and the entry panel's.
void 出售设定::openKeypadBeside(int target, const forms::TextBox& field) {
    openKeypad(target, 建立表.Left() + 增加.Left() + field.Left(), 建立表.Top() + 增加.Top() + field.Top());
}

}  // namespace tallyro
