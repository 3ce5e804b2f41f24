// The counter's keypad: the 14-key panel `数字框` of the main window, typing
// into the quantity box (keypadTarget 1) or the deal-price box (2) of line
// keypadRow.  The point goes only into a deal price; clear empties the box
// alone; OK confirms the entry on the line and hides the panel, unless the
// line refuses it.
#pragma once

#include "keypad/key_engine.h"
#include "keypad/keypad_panel.h"

namespace tallyro {

class 主视窗;

class CounterKeypad : public KeypadWindow {
public:
    explicit CounterKeypad(主视窗& window);

    KeypadPanel panel;

    forms::TextBox* keypadBox() override;
    bool takesPoint() override;
    bool finishEntry() override;

private:
    主视窗& window_;
};

}  // namespace tallyro
