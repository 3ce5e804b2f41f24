// Key sequences for the keypads' tests, written by the keys' marks: digits,
// "." the point, "加" "减" "乘" "除", "=" key 10 (equals, OK or close), "<"
// backspace and "C" clear, separated by blanks; a run of digits is one key
// each.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "keypad/keypad_panel.h"
#include "support/forms/forms_testing.h"

namespace tallyro::test {

inline std::vector<int> keypadKeysOf(const std::string& sequence) {
    std::vector<int> keys;
    std::istringstream words(sequence);
    for (std::string word; words >> word;) {
        if (word == "加") keys.push_back(14);
        else if (word == "减") keys.push_back(15);
        else if (word == "乘") keys.push_back(16);
        else if (word == "除") keys.push_back(17);
        else if (word == "=") keys.push_back(10);
        else if (word == "<") keys.push_back(12);
        else if (word == "C") keys.push_back(13);
        else
            for (char c : word) keys.push_back(c == '.' ? 11 : c - '0');
    }
    return keys;
}

// Each key clicked where it lies on the panel.
inline void pressKeypad(KeypadPanel& panel, const std::string& sequence,
                        int button = forms::kLeftButton) {
    for (int key : keypadKeysOf(sequence)) forms::testing::click(panel.数字按钮(key), 60, 60, button);
}

// The keypad meets none of the shown controls and lies inside its window.
inline void expectKeypadCoversNone(const forms::Form& window, const forms::Control& keypad,
                                   const std::vector<const forms::Control*>& controls) {
    const forms::testing::WindowRect pad = forms::testing::rectOnWindow(keypad);
    for (std::size_t k = 0; k < controls.size(); ++k)
        if (controls[k]->isShowing()) {
            EXPECT_FALSE(pad.meets(forms::testing::rectOnWindow(*controls[k]))) << "control " << k;
        }
    EXPECT_GE(pad.left, 0);
    EXPECT_GE(pad.top, 0);
    EXPECT_LE(pad.left + pad.width, window.Width());
    EXPECT_LE(pad.top + pad.height, window.Height());
}

// The marks of every key, in index order.
inline std::string keypadMarks(KeypadPanel& panel) {
    std::string all;
    for (int i = 0; i < panel.keyCount(); ++i) all += panel.数字按钮(i).Tag();
    return all;
}

}  // namespace tallyro::test
