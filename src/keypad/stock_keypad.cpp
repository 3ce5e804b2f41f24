/*
 * Types into eleven fields of the stock window, chosen by window_.keypadTarget through fieldOf().
 * finishEntry() converts the served field, tidies every field, then either moves from the
 * multi-piece count to its price or closes the keypad and opens the next empty entry field. The
 * target must stay set until closeKeypad(), because the conversion and the handover both depend on
 * it.
 */
#include "keypad/stock_keypad.h"

#include <optional>
#include <string>

#include "frame/function_window.h"
#include "platform/number.h"
#include "stock/库存管理.h"

namespace tallyro {

namespace {

constexpr int kPurchasePrice = 1, kQuantity = 2, kLowStockLevel = 3, kLowerBound = 4, kUpperBound = 5,
              kMultiPieceCount = 10, kMultiPiecePrice = 11;
// Bounds of the tidying loop; they match the cases of fieldOf(), so a new field needs a case there
// and a higher last number.
constexpr int kFirstField = 1, kLastField = 11;

// Writes only a changed text, so an unchanged field raises no Change.
void rewrite(forms::TextBox& field, const std::string& text) {
    if (field.Text() != text) field.setText(text);
}

}  // namespace

StockKeypad::StockKeypad(库存管理& window) : panel(window.数字框, 18), window_(window) {
    connectKeypad(panel, *this);
}

forms::TextBox* StockKeypad::fieldOf(int target) {
    库存管理& w = window_;
    switch (target) {
        case kPurchasePrice: return &w.进货价;
        case kQuantity: return &w.库存数量;
        case kLowStockLevel: return &w.不足提示量;
        case kLowerBound: return &w.上下金额[0];
        case kUpperBound: return &w.上下金额[1];
        case 6: return &w.定价;
        case 7: return &w.会员价;
        case 8: return &w.优惠价;
        case 9: return &w.税金;
        case kMultiPieceCount: return &w.多件数;
        case kMultiPiecePrice: return &w.多件价;
        default: return nullptr;
    }
}

forms::TextBox* StockKeypad::keypadBox() { return fieldOf(window_.keypadTarget); }

bool StockKeypad::takesPoint() {
    const int target = window_.keypadTarget;
    // True for 0 as well, where keypadBox() gives null and there is no field to type into.
    return target != kQuantity && target != kLowStockLevel && target != kMultiPieceCount;
}

std::vector<forms::TextBox*> StockKeypad::clearedWithBox() {
    // The price belongs to its count, so it is named for clearing with it. An empty price is also
    // what later lets handsOverToMultiPiecePrice() go on to it.
    if (window_.keypadTarget == kMultiPieceCount) return {&window_.多件价};
    return {};
}

KeypadCalculator* StockKeypad::calculator() { return &window_.keypadCalculator; }

// The served field as a whole number (quantity and low-stock level) or an
// amount (every other field, the multi-piece count too); a text that does
// not convert is left for the tidy pass.
void StockKeypad::normaliseTarget() {
    const int target = window_.keypadTarget;
    forms::TextBox* field = fieldOf(target);
    if (!field || field->Text().empty()) return;
    if (target == kQuantity || target == kLowStockLevel) {
        if (std::optional<int32_t> whole = wholeNumberOf(field->Text())) rewrite(*field, numberText(*whole));
    } else if (std::optional<std::string> amount = currencyTextOf(field->Text())) {
        rewrite(*field, *amount);
    }
}

void StockKeypad::tidyAllFields() {
    for (int target = kFirstField; target <= kLastField; ++target)
        if (forms::TextBox* field = fieldOf(target)) rewrite(*field, tidiedUnlessNumber(field->Text()));
}

// A multi-piece count just entered without its price goes on to the price.
bool StockKeypad::handsOverToMultiPiecePrice() {
    // A count of 3 with an empty price moves on; a count of 0, or a price already filled in, lets
    // the keypad close.
    return window_.keypadTarget == kMultiPieceCount && window_.多件价.Text().empty() &&
           numberOf(window_.多件数.Text()) > 0;
}

void StockKeypad::closeKeypad() {
    window_.keypadCalculator.clear();
    window_.keypadTarget = 0;
    window_.数字框.setVisible(false);
}

void StockKeypad::openNextEmptyField() {
    库存管理& w = window_;
    // At most one field opens per call: with the date filled and both price and quantity empty,
    // the price opens and the quantity waits for the next entry.
    if (w.进货日期.Text().empty()) w.进货日期_Click();
    else if (w.进货价.Text().empty()) w.进货价_Click();
    else if (w.库存数量.Text().empty()) w.库存数量_Click();
}

bool StockKeypad::finishEntry() {
    ignoringErrors([this] { normaliseTarget(); });
    ignoringErrors([this] { tidyAllFields(); });
    if (handsOverToMultiPiecePrice()) {
        ignoringErrors([this] { window_.多件价_Click(); });
        // Returning here skips closeKeypad(), which would clear the target and hide the panel.
        return true;
    }
    // Closing comes before openNextEmptyField(), since closing afterwards would hide a keypad that
    // its click had just opened.
    closeKeypad();
    ignoringErrors([this] { window_.checkTypedFigure(); });
    ignoringErrors([this] { openNextEmptyField(); });
    return false;
}

}  // namespace tallyro
