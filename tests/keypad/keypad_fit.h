// The fit check of a window while its keypad shows: the keypad is a pop-up
// laid over the window, so what lies under it is allowed for as long as it
// shows (the window's own check, with the keypad closed, sees it whole);
// the box it types into must stay clear of it.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "keypad/keypad_panel.h"
#include "keypad/keypad_place.h"
#include "keypad_keys.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {

inline void addControlsUnder(const forms::Container& container, const WindowArea& keypad,
                             const forms::Control& keypadControl,
                             std::vector<forms::testing::FitAllowance>& allowed) {
    for (const forms::Control* child : container.Controls()) {
        if (child == &keypadControl) continue;
        if (areaOnWindow(*child).meets(keypad)) allowed.push_back({child, "under the keypad while it shows"});
        if (auto* inner = dynamic_cast<const forms::Container*>(child)) addControlsUnder(*inner, keypad, keypadControl, allowed);
    }
}

// The controls the keypad lies over, wholly or partly.
inline std::vector<forms::testing::FitAllowance> underKeypad(const forms::Form& window, const forms::Control& keypad) {
    std::vector<forms::testing::FitAllowance> allowed;
    addControlsUnder(window, areaOnWindow(keypad), keypad, allowed);
    return allowed;
}

// The findings of the window with the keypad open on `box`: none expected,
// and a finding of its own when the keypad lies over the box.
inline std::vector<forms::testing::FitFinding> fitFindingsBesideKeypad(
    const forms::Form& window, const forms::Control& keypad, const forms::Control& box,
    const std::vector<forms::testing::FitAllowance>& alsoAllowed = {}) {
    std::vector<forms::testing::FitAllowance> allowed = underKeypad(window, keypad);
    allowed.insert(allowed.end(), alsoAllowed.begin(), alsoAllowed.end());
    std::vector<forms::testing::FitFinding> findings = forms::testing::fitFindings(window, allowed);
    if (areaOnWindow(keypad).meets(areaOnWindow(box)))
        findings.push_back({&box, "", "is covered by the keypad that types into it"});
    return findings;
}

// Clicks `box`, which opens the keypad, clears it and types `keys` on it;
// the window's findings beside the keypad.
inline std::vector<forms::testing::FitFinding> typedBesideKeypad(
    const forms::Form& window, KeypadPanel& keypad, forms::TextBox& box, const std::string& keys,
    const std::vector<forms::testing::FitAllowance>& alsoAllowed = {}) {
    forms::testing::click(box);
    if (!keypad.数字框.Visible()) return {{&box, keys, "opens no keypad"}};
    pressKeypad(keypad, "C " + keys);
    return fitFindingsBesideKeypad(window, keypad.数字框, box, alsoAllowed);
}

// A box and the largest value it takes.
struct LargestValue {
    forms::TextBox* box;
    std::string keys;
};

// Each value typed into its box in turn: the findings beside the keypad.
inline std::vector<forms::testing::FitFinding> typedBesideKeypad(
    const forms::Form& window, KeypadPanel& keypad, const std::vector<LargestValue>& values,
    const std::vector<forms::testing::FitAllowance>& alsoAllowed = {}) {
    std::vector<forms::testing::FitFinding> findings;
    for (const LargestValue& value : values) {
        std::vector<forms::testing::FitFinding> typed =
            typedBesideKeypad(window, keypad, *value.box, value.keys, alsoAllowed);
        findings.insert(findings.end(), typed.begin(), typed.end());
    }
    return findings;
}

// A window's test run at the two screen sizes its window is laid out for.
struct ScreenPixels {
    int width, height;
};
template <class Fixture>
class AtEachScreen : public Fixture, public ::testing::WithParamInterface<ScreenPixels> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        forms::setScreenPixels(this->GetParam().width, this->GetParam().height);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        Fixture::TearDown();
    }
};
inline auto bothScreens() { return ::testing::Values(ScreenPixels{1280, 1024}, ScreenPixels{800, 600}); }
inline std::string screenName(const ::testing::TestParamInfo<ScreenPixels>& info) {
    return std::to_string(info.param.width);
}

}  // namespace tallyro::test
