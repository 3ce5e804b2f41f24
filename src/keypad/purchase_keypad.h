// The purchase window's keypad: the 18-key calculator panel `数字框` of
// 进货商窗, typing into the entry grid's cell editor `修改区` (keypadTarget
// 1) over a price or quantity cell, the only way those cells take a value,
// or into the record edit dialog's price `改进价` (2) and quantity `改数量`
// (3).  The point goes only into a price.  Equals makes the field an amount
// (the dialog's quantity a whole number) and tidies all three; on the grid
// it writes the cell back, computes the row's amount as price times
// quantity and redraws; it always closes the editor and the keypad, and
// leaves the dialog open.
#pragma once

#include "keypad/key_engine.h"
#include "keypad/keypad_panel.h"

namespace tallyro {

class 进货商窗;

class PurchaseKeypad : public KeypadWindow {
public:
    explicit PurchaseKeypad(进货商窗& window);

    KeypadPanel panel;

    forms::TextBox* keypadBox() override;
    bool takesPoint() override;
    bool finishEntry() override;
    KeypadCalculator* calculator() override;

private:
    forms::TextBox* fieldOf(int target);
    void normaliseTarget();
    void writeBackCell();

    进货商窗& window_;
};

}  // namespace tallyro
