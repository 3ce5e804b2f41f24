/*
 * Pure calculations on values passed in, with no state kept between calls. Sizes and positions are
 * in twips, while the window size is chosen from a width in pixels.
 */
#include "frame/startup_rules.h"

#include "platform/codepage.h"
#include "platform/number.h"

namespace tallyro {

int screenWidthPixels(double screenWidthTwips, double twipsPerPixel) {
    int64_t perPixel = roundHalfEven(twipsPerPixel);
    // A scale below half a twip rounds to 0 and would divide by zero. Normally 12000 twips at 15
    // per pixel give 800.
    if (perPixel <= 0) return 0;
    return static_cast<int>(roundHalfEven(screenWidthTwips) / perPixel);
}

WindowSizing sizingForScreen(int widthPixels) {
    WindowSizing s;
    if (widthPixels == 800) {
        s.smallScreen = true;
        s.width = 12000;
        s.height = 9000;
    } else if (widthPixels > 1023) {
        s.width = 15000;
        s.height = 10500;
    }
    return s;
}

std::string normalisedDeliveryNoteItems(const std::string& element16) {
    // A wrong length replaces the whole value; nothing is padded or cut.
    return charCount(element16) == 12 ? element16 : "001111111111";
}

bool functionButtonHidden(const std::string& restrictionPassword,
                          const std::string& restrictedFunctions, int position) {
    if (restrictionPassword.empty()) return false;
    return charMid(restrictedFunctions, static_cast<std::size_t>(position), 1) == "0";
}

ButtonPlacement placeFunctionButtons(bool signVisible, double signWidth,
                                     const std::array<bool, kLockableButtons>& visible,
                                     const std::array<double, kLockableButtons>& widths) {
    ButtonPlacement p;
    double x = signVisible ? static_cast<double>(roundHalfEven(signWidth + 60)) : 120;
    for (int i = 0; i < kLockableButtons; ++i) {
        // A hidden button gets no left edge and takes no space, so later ones close up. Without a
        // sign, a 900-wide first button at 120 puts the next at 1080.
        if (!visible[i]) continue;
        p.lefts[i] = x;
        x = static_cast<double>(roundHalfEven(x + widths[i] + 60));
    }
    p.systemLeft = x;
    return p;
}

}  // namespace tallyro
