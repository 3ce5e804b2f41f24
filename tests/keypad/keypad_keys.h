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

// A person's presses: each key pressed and released by the mouse on the
// window at the middle of where the key showed when the presses began, so
// that whatever lies there then takes the press (a keypad that moved away
// or lies behind a panel is missed, as a person misses it).  Every key but
// key 10 leaves the keypad open where it was.
inline void pressKeypadWhereItShows(forms::Form& window, KeypadPanel& panel, const std::string& sequence) {
    using forms::testing::rectOnWindow;
    const forms::testing::WindowRect opened = rectOnWindow(panel.数字框);
    std::vector<forms::testing::WindowRect> keys;
    for (int key = 0; key < panel.keyCount(); ++key) keys.push_back(rectOnWindow(panel.数字按钮(key)));
    for (int key : keypadKeysOf(sequence)) {
        const forms::testing::WindowRect& at = keys[static_cast<std::size_t>(key)];
        const double x = at.left + at.width / 2, y = at.top + at.height / 2;
        forms::testing::mouseDownAt(window, x, y);
        forms::testing::mouseUpAt(window, x, y);
        if (key == 10) continue;
        EXPECT_TRUE(panel.数字框.Visible()) << "key " << key << " left the keypad open";
        const forms::testing::WindowRect now = rectOnWindow(panel.数字框);
        EXPECT_EQ(now.left, opened.left) << "key " << key << " left the keypad where it was";
        EXPECT_EQ(now.top, opened.top) << "key " << key << " left the keypad where it was";
    }
}

// The keypad meets none of the shown controls and lies inside its window.
inline void expectKeypadCoversNone(const forms::Form& window, const forms::Control& keypad,
                                   const std::vector<const forms::Control*>& controls) {
    const forms::testing::WindowRect pad = forms::testing::rectOnWindow(keypad);
    for (std::size_t k = 0; k < controls.size(); ++k)
        if (controls[k]->isShowing()) {
            const forms::testing::WindowRect area = forms::testing::rectOnWindow(*controls[k]);
            EXPECT_FALSE(pad.meets(area)) << "control " << k << " at " << area.left << ", " << area.top << " under "
                                          << pad.left << ", " << pad.top;
        }
    EXPECT_GE(pad.left, 0);
    EXPECT_GE(pad.top, 0);
    EXPECT_LE(pad.left + pad.width, window.Width());
    EXPECT_LE(pad.top + pad.height, window.Height());
}

// What a person takes for a button on the window and reaches with a click
// now: command, option and check buttons and whatever shows the hand
// pointer, where a click at their middle reaches them.
inline std::vector<const forms::Control*> buttonsReachable(const forms::Container& container) {
    std::vector<const forms::Control*> buttons;
    for (const forms::Control* control : container.Controls()) {
        if (!control->isShowing()) continue;
        const bool button = dynamic_cast<const forms::CommandButton*>(control) ||
                            dynamic_cast<const forms::OptionButton*>(control) ||
                            dynamic_cast<const forms::CheckBox*>(control) ||
                            control->MousePointer() == forms::pointer::Hand;
        if (button && forms::testing::frontmostAtCentre(*control)) buttons.push_back(control);
        if (auto* inner = dynamic_cast<const forms::Container*>(control)) {
            const std::vector<const forms::Control*> within = buttonsReachable(*inner);
            buttons.insert(buttons.end(), within.begin(), within.end());
        }
    }
    return buttons;
}

// The buttons that a click reaches before a keypad opens, sought with the
// keypad set aside (an open keypad hides what lies under it).  Once it
// opens, the keypad is to leave them free, with the box it types into, the
// next control of the box's row and the hint line, and to lie inside the
// window.
class KeypadClearance {
public:
    KeypadClearance(const forms::Form& window, forms::Control& keypad) : window_(window), keypad_(keypad) {
        const bool shown = keypad.Visible();
        keypad.setVisible(false);
        buttons_ = buttonsReachable(window);
        keypad.setVisible(shown);
    }

    // `alsoFree`: the next control of the box's row, the hint line and
    // whatever else the person needs there (nullptr: none).
    void expectFree(const forms::Control& box, std::vector<const forms::Control*> alsoFree) const {
        alsoFree.insert(alsoFree.begin(), &box);
        alsoFree.insert(alsoFree.end(), buttons_.begin(), buttons_.end());
        std::erase(alsoFree, nullptr);
        expectKeypadCoversNone(window_, keypad_, alsoFree);
    }

private:
    const forms::Form& window_;
    const forms::Control& keypad_;
    std::vector<const forms::Control*> buttons_;
};

// A box the keypad types into, the control the person needs next on its
// row (none: nullptr), the keys typed, and other controls the person needs
// there.
struct KeypadBox {
    const char* name;
    forms::TextBox* box;
    const forms::Control* next;
    std::string keys;
    std::vector<const forms::Control*> alsoFree{};
};

// Opens the keypad on the box with a click and types its keys: the keypad
// leaves free the box, the next control of its row, the hint line, the
// other controls named and each button that a click reached before it
// opened, and lies inside the window.
inline void expectKeypadLeavesFree(const forms::Form& window, KeypadPanel& keypad, const KeypadBox& opened,
                                   const forms::Control* hintLine) {
    SCOPED_TRACE(opened.name);
    keypad.数字框.setVisible(false);
    const KeypadClearance clearance(window, keypad.数字框);
    forms::testing::click(*opened.box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens";
    pressKeypad(keypad, "C " + opened.keys);
    std::vector<const forms::Control*> free = {opened.next, hintLine};
    free.insert(free.end(), opened.alsoFree.begin(), opened.alsoFree.end());
    clearance.expectFree(*opened.box, free);
    if (opened.next) {
        EXPECT_TRUE(opened.next->isShowing()) << "the next control shows";
    }
}

// With the keypad opened on the box, a click on its 5 as the system
// delivers it, then 7 typed on the keyboard: both go into the box.
inline void expectTypingGoesOnAfterAKey(forms::Form& window, KeypadPanel& keypad, forms::TextBox& box) {
    forms::testing::activateWindow(window);
    forms::testing::click(box);
    ASSERT_TRUE(keypad.数字框.Visible()) << "the keypad opens";
    pressKeypad(keypad, "C");
    forms::testing::systemClick(keypad.数字按钮(5), 60, 60);
    forms::testing::typeText(window, "7");
    EXPECT_EQ(box.Text(), "57");
    EXPECT_TRUE(box.hasFocus());
}

// The marks of every key, in index order.
inline std::string keypadMarks(KeypadPanel& panel) {
    std::string all;
    for (int i = 0; i < panel.keyCount(); ++i) all += panel.数字按钮(i).Tag();
    return all;
}

}  // namespace tallyro::test
