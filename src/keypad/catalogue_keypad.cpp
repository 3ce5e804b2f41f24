/*
 * Ties the shared key handling to the product fields of 出售设定 through the window's keypadTarget.
 * fieldOf maps that number to a text box and is asked again at each step, because a write can run
 * change handlers that move the target. The calculator state also lives in the window, and closing
 * the keypad resets it together with the target.
 */
#include "keypad/catalogue_keypad.h"

#include <optional>
#include <string>

#include "catalogue/出售设定.h"
#include "frame/function_window.h"
#include "platform/number.h"

namespace tallyro {

namespace {

constexpr int kListPrice = 3, kMemberPrice = 5, kOfferPrice = 6, kSoldQuantity = 7, kMultiPieceCount = 8,
              kMultiPiecePrice = 9, kTax = 10;
// The order of the tidy pass.
constexpr int kFieldOrder[] = {kListPrice,       kMemberPrice,     kOfferPrice, kSoldQuantity,
                               kMultiPieceCount, kMultiPiecePrice, kTax};

// Setting the text can run the window's change handlers at once, so a field already in its form is
// left unwritten.
void rewrite(forms::TextBox& field, const std::string& text) {
    if (field.Text() != text) field.setText(text);
}

std::optional<std::string> wholeText(std::optional<int32_t> whole) {
    if (whole) return numberText(*whole);
    return std::nullopt;
}

// The served field's text in its form, or nothing when it does not convert.
std::optional<std::string> normalised(int target, const std::string& text) {
    switch (target) {
        case kSoldQuantity: return wholeText(wholeNumberOf(text));
        case kMultiPieceCount: return wholeText(nearestWholeOf(text));
        case kMultiPiecePrice:
        case kTax: return strictCurrencyTextOf(text);
        default: return currencyTextOf(text);
    }
}

}  // namespace

CatalogueKeypad::CatalogueKeypad(出售设定& window) : panel(window.数字框, 18), window_(window) {
    connectKeypad(panel, *this);
}

forms::TextBox* CatalogueKeypad::fieldOf(int target) {
    出售设定& w = window_;
    switch (target) {
        case kListPrice: return &w.定价;
        case kMemberPrice: return &w.会员价;
        case kOfferPrice: return &w.优惠价;
        case kSoldQuantity: return &w.卖出数量;
        case kMultiPieceCount: return &w.多件数;
        case kMultiPiecePrice: return &w.多件价;
        case kTax: return &w.税金;
        default: return nullptr;
    }
}

forms::TextBox* CatalogueKeypad::keypadBox() { return fieldOf(window_.keypadTarget); }

// The two counts are whole numbers, so the point key does nothing while either is the target.
bool CatalogueKeypad::takesPoint() {
    return window_.keypadTarget != kSoldQuantity && window_.keypadTarget != kMultiPieceCount;
}

KeypadCalculator* CatalogueKeypad::calculator() { return &window_.keypadCalculator; }

// The list price's change may move the keypad to another field while the
// earlier steps write: the target is read here afresh.
void CatalogueKeypad::normaliseTarget() {
    const int target = window_.keypadTarget;
    forms::TextBox* field = fieldOf(target);
    // An empty field stays empty instead of being turned into a zero, and target 0 has no field at
    // all.
    if (!field || field->Text().empty()) return;
    // Text that does not convert stays as typed.
    if (std::optional<std::string> text = normalised(target, field->Text())) rewrite(*field, *text);
}

void CatalogueKeypad::tidyAllFields() {
    for (int target : kFieldOrder)
        if (forms::TextBox* field = fieldOf(target)) rewrite(*field, tidiedUnlessNumber(field->Text()));
}

void CatalogueKeypad::closeKeypad() {
    window_.keypadCalculator.clear();
    // With target 0 fieldOf gives nullptr, so later keys find no box.
    window_.keypadTarget = 0;
    window_.数字框.setVisible(false);
}

bool CatalogueKeypad::finishEntry() {
    // Each step has its own guard, so a failure in one does not keep the next from running.
    ignoringErrors([this] { normaliseTarget(); });
    ignoringErrors([this] { tidyAllFields(); });
    // A count goes on to its price whatever it holds.
    if (window_.keypadTarget == kMultiPieceCount && window_.多件价.Text().empty()) {
        // The keypad stays in use here: target 8 with an empty 多件价 goes on to that field, and true
        // leaves the key marks alone.
        ignoringErrors([this] { window_.多件价_Click(); });
        return true;
    }
    // Closed before the entry check, so a keypad the check might open is not shut again.
    closeKeypad();
    ignoringErrors([this] { window_.建档流程(); });
    return false;
}

}  // namespace tallyro
