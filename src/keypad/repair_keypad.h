// The repairs window's keypad: the 14-key panel `数字框` of 维修视窗, typing
// into the order panel's goods value (keypadTarget "2"), repair fee ("3",
// no point) and handling fee ("4").  It only types: key 10 closes it and
// hides the board's hover frame, whose Tag keeps the row it framed.
#pragma once

#include "keypad/key_engine.h"
#include "keypad/keypad_panel.h"

namespace tallyro {

class 维修视窗;

class RepairKeypad : public KeypadWindow {
public:
    explicit RepairKeypad(维修视窗& window);

    KeypadPanel panel;

    forms::TextBox* keypadBox() override;
    bool takesPoint() override;
    bool finishEntry() override;

private:
    维修视窗& window_;
};

}  // namespace tallyro
