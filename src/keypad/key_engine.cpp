/*
 * Turns a released key into edits of the box its window serves. pressKeypadKey checks the focus,
 * opens the edit on the panel, sends the key to its press function, then closes the edit and
 * clears the marks. Calls into the window go through windowStep, which swaps an exception for a
 * fallback value. Calculator state carries over between presses: an operator key stores the left
 * operand and the operation, and the next operator or equals applies them.
 */
#include "keypad/key_engine.h"

#include <array>
#include <cmath>
#include <exception>

#include "keypad/keypad_panel.h"
#include "platform/codepage.h"
#include "platform/forms/entry_edit.h"
#include "platform/forms/forms.h"
#include "platform/number.h"

namespace tallyro {

namespace {

constexpr int kEquals = 10, kPoint = 11, kBackspace = 12, kClear = 13;
constexpr std::array<const char*, 4> kOperators = {"加", "减", "乘", "除"};

bool isOperator(std::string_view text) {
    for (const char* op : kOperators)
        if (text == op) return true;
    return false;
}

// A window operation run inside a press: when it fails it ends there,
// silently, and the press goes on with its next step.
template <class Step, class Result>
Result windowStep(Step step, Result failed) {
    try {
        return step();
    } catch (const std::exception&) {
        return failed;
    }
}

forms::TextBox* boxServed(KeypadWindow& window) {
    return windowStep([&] { return window.keypadBox(); }, static_cast<forms::TextBox*>(nullptr));
}

// Removes one whole UTF-8 character: trailing bytes of the form 10xxxxxx go first, then the lead
// byte. A three-byte character loses two bytes in the loop and one here, while "12" just becomes
// "1".
std::string withoutLastCharacter(std::string text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

void pressDigit(KeypadWindow& window, KeypadCalculator* calculator, int digit) {
    // The first digit after an operator starts the right operand, so the left one still showing is
    // emptied out. The state is reset so that the next digit is added to it.
    if (calculator && calculator->state == KeypadCalculator::kAfterOperator) {
        if (forms::TextBox* box = boxServed(window)) box->setText("");
        calculator->state = 0;
    }
    if (forms::TextBox* box = boxServed(window)) box->setSelText(std::string(1, static_cast<char>('0' + digit)));
}

void pressPoint(KeypadWindow& window) {
    forms::TextBox* box = boxServed(window);
    if (box && windowStep([&] { return window.takesPoint(); }, false)) box->setSelText(".");
}

void pressBackspace(KeypadWindow& window) {
    forms::TextBox* box = boxServed(window);
    if (!box) return;
    const std::string former = box->Text();
    const std::string shortened = withoutLastCharacter(former);
    if (!windowStep([&] { return window.backspaceWritesTwice(); }, true)) {
        if (former.empty()) return;
        box->setText(shortened);
        // The caret counts characters, not bytes, so charCount keeps it at the end after
        // multi-byte text.
        box->setSelStart(static_cast<int>(charCount(shortened)));
        return;
    }
    // Emptying the box can run handlers that move the keypad, so the box is asked for again before
    // the shortened text goes in.
    box->setText("");
    if (former.empty()) return;  // nothing to put back
    if (forms::TextBox* refilled = boxServed(window)) refilled->setSelText(shortened);
}

void pressClear(KeypadWindow& window, KeypadCalculator* calculator) {
    if (forms::TextBox* box = boxServed(window)) box->setText("");
    auto others = windowStep([&] { return window.clearedWithBox(); }, std::vector<forms::TextBox*>{});
    for (forms::TextBox* other : others)
        if (other) other->setText("");
    if (calculator) calculator->clear();
}

void pressOperator(KeypadWindow& window, KeypadCalculator& calculator, int index) {
    // Must come before the new operator is stored, as it still applies the earlier one. For 2 加 3
    // 乘 4 and equals, 乘 first shows 2 + 3 = 5, then equals gives 5 × 4 = 20, without operator
    // precedence.
    applyPendingOperator(boxServed(window), calculator);
    calculator.pendingOperator = kOperators[static_cast<std::size_t>(index - 14)];
    // A second operator pressed straight away only replaces the first: in this state
    // applyPendingOperator does not compute.
    calculator.state = KeypadCalculator::kAfterOperator;
}

// Key 10: equals first in a calculator keypad, then the window's own steps.
bool pressFinish(KeypadWindow& window, KeypadCalculator* calculator) {
    if (calculator) applyPendingOperator(boxServed(window), *calculator);
    return windowStep([&] { return window.finishEntry(); }, false);
}

}  // namespace

std::optional<std::string> pendingOperationResult(std::string_view pendingOperator, Currency left,
                                                  std::string_view text) {
    const double right = numberOf(text);
    // Sums and differences stay in Currency with a range check, while products and quotients are
    // worked out as double.
    if (pendingOperator == "加" || pendingOperator == "减") {
        std::optional<Currency> value = currencyOf(right);
        if (!value) return std::nullopt;
        std::optional<Currency> result =
            pendingOperator == "加" ? checkedSum(left, *value) : checkedDifference(left, *value);
        if (!result) return std::nullopt;
        return result->text();
    }
    if (pendingOperator == "乘" || pendingOperator == "除") {
        if (pendingOperator == "除" && right == 0) return std::nullopt;
        const double result = pendingOperator == "乘" ? left.value() * right : left.value() / right;
        if (!std::isfinite(result)) return std::nullopt;
        return numberText(result);
    }
    // Reached with no pending operator or an unknown one.
    return std::nullopt;
}

void applyPendingOperator(forms::TextBox* box, KeypadCalculator& calculator) {
    if (!box) return;
    if (calculator.state != KeypadCalculator::kAfterOperator && isOperator(calculator.pendingOperator)) {
        if (auto result = pendingOperationResult(calculator.pendingOperator, calculator.accumulator, box->Text()))
            box->setText(*result);
    }
    // Read back from the box rather than from the result, so the left operand matches what is
    // shown, even if a change handler altered it or the operation failed.
    if (std::optional<Currency> value = currencyOf(numberOf(box->Text()))) calculator.accumulator = *value;
}

void pressKeypadKey(KeypadWindow& window, KeypadPanel& panel, int index) {
    // Keys reach only the box that shows the focus; a keypad left open
    // beside another closes, leaving what it typed there as closing does.
    forms::TextBox* box = boxServed(window);
    // Without a box the press still goes on, so equals can run the window's own steps.
    if (box && !box->hasFocus()) {
        panel.closeUnconfirmed();
        panel.resetMarks();
        return;
    }
    KeypadCalculator* calculator = windowStep([&] { return window.calculator(); },
                                              static_cast<KeypadCalculator*>(nullptr));
    std::optional<forms::TypingForPerson> typing;
    if (box) {
        panel.beginKey(*box, index == kEquals);
        // Where only OK confirms, keys typed on the keyboard before were not
        // the box's value either: the keypad goes on with their edit.
        typing.emplace(*box, windowStep([&] { return window.clearedWithBox(); }, std::vector<forms::TextBox*>{}),
                       panel.onlyOkConfirms(box));
    }
    bool endedEarly = false;
    if (index >= 0 && index <= 9) {
        pressDigit(window, calculator, index);
    } else if (index == kEquals) {
        endedEarly = pressFinish(window, calculator);
    } else if (index == kPoint) {
        pressPoint(window);
    } else if (index == kBackspace) {
        pressBackspace(window);
    } else if (index == kClear) {
        // Also resets the accumulator and the pending operator, so no half-finished sum reaches
        // the next entry.
        pressClear(window, calculator);
    } else if (index >= 14 && index <= 17 && calculator) {
        pressOperator(window, *calculator, index);
    }
    // The typing scope ends before endKey accepts the entry.
    typing.reset();
    // Confirms the box the press began with, even if the window's steps have moved the keypad to
    // another.
    if (box) panel.endKey(*box, index == kEquals);
    if (!endedEarly) panel.resetMarks();
}

int keypadKeyTyped(int keyAscii) {
    if (keyAscii >= '0' && keyAscii <= '9') return keyAscii - '0';
    if (keyAscii == '.') return kPoint;
    if (keyAscii == 8) return kBackspace;
    return -1;
}

void connectKeypad(KeypadPanel& panel, KeypadWindow& window) {
    // The handler holds references, so panel and window must outlive it and stay at the same
    // address.
    panel.keyReleased = [&panel, &window](int index) { pressKeypadKey(window, panel, index); };
}

}  // namespace tallyro
