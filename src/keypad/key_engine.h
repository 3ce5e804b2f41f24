// What one released key of an on-screen keypad does to the box it serves:
// digits and the point go in at the caret over the selection, backspace drops
// the last character, clear empties the box, and in the calculator keypads
// the operator keys and the equals key compute in the box from left to right.
// Every write that changes a box's text raises its Change at once, so a
// window's change handlers run inside the press; the box served is therefore
// asked of the window again at every step.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/currency.h"

namespace tallyro {

namespace forms {
class TextBox;
}
class KeypadPanel;

// The calculator of a calculator keypad, one per window; the window's
// keypad openers clear it.
struct KeypadCalculator {
    static constexpr int kAfterOperator = 10;
    int state = 0;                // keypadState: kAfterOperator right after an operator key
    Currency accumulator;         // keypadAccumulator: the left operand
    std::string pendingOperator;  // keypadOperator: "加", "减", "乘", "除" or ""
    void clear() { *this = KeypadCalculator{}; }
};

// What a keypad needs of its window.
class KeypadWindow {
public:
    virtual ~KeypadWindow() = default;
    // The box keypadTarget names now, or nullptr.
    virtual forms::TextBox* keypadBox() = 0;
    // Whether the box served now takes the decimal point.
    virtual bool takesPoint() = 0;
    // Further boxes the clear key empties with the box served.
    virtual std::vector<forms::TextBox*> clearedWithBox() { return {}; }
    // Key 10's own steps (OK, close, or the steps after equals).  True when
    // they end the press early, which leaves the key marks as they are.
    virtual bool finishEntry() = 0;
    // The window's calculator, or nullptr for a keypad without one.
    virtual KeypadCalculator* calculator() { return nullptr; }
    // Backspace empties the box and inserts the shortened text (two writes,
    // two Change events) or sets the shortened text at once.
    virtual bool backspaceWritesTwice() { return true; }
};

// The release of key `index`: its steps, then every mark back to "0" unless
// key 10's steps ended the press early.
void pressKeypadKey(KeypadWindow& window, KeypadPanel& panel, int index);

// The key a typed character stands for where a box takes its figure from
// the keypad alone: a digit its own key, "." the point, Backspace (8) the
// backspace key; -1 for any other character.
int keypadKeyTyped(int keyAscii);

// Has the panel's key releases handled by pressKeypadKey for the window.
void connectKeypad(KeypadPanel& panel, KeypadWindow& window);

// The text of `text` with the pending operation applied to the left operand,
// or nothing when it fails: a value or sum outside the currency range, a zero
// divisor, a product or quotient that is not finite.
std::optional<std::string> pendingOperationResult(std::string_view pendingOperator, Currency left,
                                                  std::string_view text);

// The step the operator keys and equals share: unless an operator key came
// just before, the box shows the pending operation's result; then the
// accumulator takes the box's value (kept when that value does not fit).
void applyPendingOperator(forms::TextBox* box, KeypadCalculator& calculator);

}  // namespace tallyro
