// The catalogue window's keypad: created with the window, cleared at every
// load, and opened beside the entry-form field it serves (the keys are in
// catalogue_keypad.*).
#include "catalogue/出售设定.h"

#include "keypad/catalogue_keypad.h"
#include "keypad/keypad_place.h"

namespace tallyro {

void 出售设定::createCatalogueKeypad() {
    catalogueKeypad = std::make_unique<CatalogueKeypad>(*this);
    数字框.setVisible(false);
}

// The keypad opens below and left of the field's corner, unless it would
// cover the field, another box of the entry form, a button (the entry
// panel's close button among them) or the hint line there.
void 出售设定::openKeypad(int target, double left, double top, const forms::TextBox& field) {
    keypadCalculator.clear();
    catalogueKeypad->panel.placeBeside(field, [this, left, top, &field] {
        KeypadSurroundings around = keypadSurroundings(数字框, field, 建立表);
        around.neverCover.push_back(areaOnWindow(关闭视窗[1]));
        around.neverCover.push_back(areaOnWindow(说明框));
        placeKeypad(数字框, left - 360, top + 360, around);
    });
    数字框.setVisible(true);
    数字框.ZOrder(0);
    keypadTarget = target;
}

// The field's place on the window: its own, its form's and the entry panel's.
void 出售设定::openKeypadBeside(int target, const forms::TextBox& field) {
    openKeypad(target, 建立表.Left() + 增加.Left() + field.Left(), 建立表.Top() + 增加.Top() + field.Top(),
               field);
}

}  // namespace tallyro
