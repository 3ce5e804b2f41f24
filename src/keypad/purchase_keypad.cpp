/*
 * Serves the purchase grid's cell editor and two dialog fields from one keypad, with
 * window_.keypadTarget choosing the field and 0 meaning none. keypadBox() and takesPoint() read
 * that target on each call. finishEntry() converts the served field, tidies all three, writes a
 * grid value back to its row and only then resets the target and hides the panel.
 */
#include "keypad/purchase_keypad.h"

#include <cstddef>
#include <optional>
#include <string>

#include "frame/function_window.h"
#include "platform/amounts.h"
#include "platform/number.h"
#include "platform/services.h"
#include "purchases/进货商窗.h"

namespace tallyro {

namespace {

constexpr int kGridEditor = 1, kDialogPrice = 2, kDialogQuantity = 3;

void rewrite(forms::TextBox& field, const std::string& text) {
    if (field.Text() != text) field.setText(text);
}

}  // namespace

PurchaseKeypad::PurchaseKeypad(进货商窗& window) : panel(window.数字框, 18), window_(window) {
    connectKeypad(panel, *this);
    panel.confirmOnlyByOk(window.修改区);  // the grid's cell takes the editor's figure by OK alone
}

forms::TextBox* PurchaseKeypad::fieldOf(int target) {
    switch (target) {
        case kGridEditor: return &window_.修改区;
        case kDialogPrice: return &window_.改进价;
        case kDialogQuantity: return &window_.改数量;
        default: return nullptr;
    }
}

forms::TextBox* PurchaseKeypad::keypadBox() { return fieldOf(window_.keypadTarget); }

bool PurchaseKeypad::takesPoint() {
    const int target = window_.keypadTarget;
    // The one editor serves both grid columns, so the selected cell decides: a price cell takes
    // the point, a quantity cell does not.
    return target == kDialogPrice || (target == kGridEditor && window_.selectedCell[0] == entryColumn::purchasePrice);
}

KeypadCalculator* PurchaseKeypad::calculator() { return &window_.keypadCalculator; }

void PurchaseKeypad::normaliseTarget() {
    forms::TextBox* field = keypadBox();
    if (!field || field->Text().empty()) return;
    if (window_.keypadTarget == kDialogQuantity) {
        if (std::optional<int32_t> whole = wholeNumberOf(field->Text())) rewrite(*field, numberText(*whole));
    } else if (std::optional<std::string> amount = currencyTextOf(field->Text())) {
        rewrite(*field, *amount);
    }
}

// The cell takes the editor's reading (an empty editor writes "0"), and the
// row's amount is price times quantity in double.  A value that would make
// an amount the figures cannot hold is refused, naming the cell's column,
// and the row stays as it was.
void PurchaseKeypad::writeBackCell() {
    进货商窗& w = window_;
    // A negative row becomes a huge std::size_t, so the single size check below turns it away as
    // well.
    const auto row = static_cast<std::size_t>(w.selectedCell[1]);
    const auto column = static_cast<std::size_t>(w.selectedCell[0]);
    if (row >= w.entryGrid.size()) return;
    auto& cells = w.entryGrid[row];
    const std::string typed = numberText(numberOf(w.修改区.Text()));
    // Reads the typed text for the edited column and the stored cell for the other, since the row
    // is not changed yet. With price 2.5 and quantity 4, typing 6 as the quantity gives 2.5 and 6,
    // hence an amount of 15.
    const auto figure = [&](std::size_t c) { return numberOf(c == column ? typed : cells[c]); };
    const double price = figure(entryColumn::purchasePrice), quantity = figure(entryColumn::quantity);
    if (!exactAmountOf(price, quantity)) {
        showInformation(amountBeyondFiguresMessage(kEntryGridCaptions[column]), "提示");
        return;
    }
    cells[column] = typed;
    cells[entryColumn::amount] = numberText(heldProduct(price, quantity));
    w.今天出售记录();
}

bool PurchaseKeypad::finishEntry() {
    // Each step has its own ignoringErrors(), so an error in one keeps neither the next step nor
    // the closing from running.
    ignoringErrors([this] { normaliseTarget(); });
    ignoringErrors([this] {
        for (int target : {kGridEditor, kDialogPrice, kDialogQuantity})
            if (forms::TextBox* field = fieldOf(target)) rewrite(*field, tidiedUnlessNumber(field->Text()));
    });
    // Runs after the conversion, so the cell takes the tidied text, and before keypadTarget
    // becomes 0, which would skip it.
    if (window_.keypadTarget == kGridEditor) ignoringErrors([this] { writeBackCell(); });
    window_.keepFocusInGrid();
    window_.修改框.setVisible(false);
    window_.keypadCalculator.clear();
    window_.keypadTarget = 0;
    window_.数字框.setVisible(false);
    return false;
}

}  // namespace tallyro
