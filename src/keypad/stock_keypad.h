// The stock window's keypad: the 18-key calculator panel `数字框` of
// 库存管理.  keypadTarget names the field it types into: 1 the purchase
// price, 2 the quantity and 3 the low-stock level of the entry form, 4 and 5
// the price bounds of the list query, 6 to 11 the list, member and offer
// price, the tax, the multi-piece count and price of the sale-price panel.
// Equals makes the field a whole number (2, 3) or an amount (the others),
// tidies all eleven, hands a new multi-piece count over to its price, and
// otherwise closes, runs the entry check and opens the first empty one of
// the purchase date, price and quantity.
#pragma once

#include <vector>

#include "keypad/key_engine.h"
#include "keypad/keypad_panel.h"

namespace tallyro {

class 库存管理;

class StockKeypad : public KeypadWindow {
public:
    explicit StockKeypad(库存管理& window);

    KeypadPanel panel;

    forms::TextBox* keypadBox() override;
    bool takesPoint() override;
    std::vector<forms::TextBox*> clearedWithBox() override;
    bool finishEntry() override;
    KeypadCalculator* calculator() override;

private:
    forms::TextBox* fieldOf(int target);
    void normaliseTarget();
    void tidyAllFields();
    bool handsOverToMultiPiecePrice();
    void closeKeypad();
    void openNextEmptyField();

    库存管理& window_;
};

}  // namespace tallyro
