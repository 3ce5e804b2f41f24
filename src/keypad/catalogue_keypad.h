// The catalogue window's keypad: the 18-key calculator panel `数字框` of
// 出售设定, typing into the product entry form's list price (keypadTarget
// 3), member price (5), offer price (6), sold quantity (7), multi-piece
// count (8) and price (9) and tax (10).  Equals brings the field to its
// form (an amount; a whole number for the sold quantity, the nearest whole
// number for the count; the multi-piece price and the tax only when the
// whole text is a number), tidies all seven, hands a count without its price
// over to the price, and otherwise closes and runs the entry check.
#pragma once

#include <vector>

#include "keypad/key_engine.h"
#include "keypad/keypad_panel.h"

namespace tallyro {

class 出售设定;

class CatalogueKeypad : public KeypadWindow {
public:
    explicit CatalogueKeypad(出售设定& window);

    KeypadPanel panel;

    forms::TextBox* keypadBox() override;
    bool takesPoint() override;
    bool finishEntry() override;
    KeypadCalculator* calculator() override;

private:
    forms::TextBox* fieldOf(int target);
    void normaliseTarget();
    void tidyAllFields();
    void closeKeypad();

    出售设定& window_;
};

}  // namespace tallyro
