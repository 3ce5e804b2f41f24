// The rules of the main window's start-up that need no window: the size for
// a screen width, the defaults of damaged settings elements, the function
// lock and the placing of the function buttons.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tallyro {

// The screen width in pixels as the start-up counts it: both values rounded
// to whole numbers, then divided as whole numbers.
int screenWidthPixels(double screenWidthTwips, double twipsPerPixel);

struct WindowSizing {
    bool smallScreen = false;  // exactly 800 pixels: no sign picture, no maximise button
    std::optional<double> width, height;  // twips; empty: the window keeps its size
};

WindowSizing sizingForScreen(int widthPixels);

// Settings element 16 (delivery-note items) must be 12 characters long.
std::string normalisedDeliveryNoteItems(const std::string& element16);

// The eight lockable function buttons in their flag order.
inline constexpr int kLockableButtons = 8;

// True when the function lock hides the button at `position` (0-based):
// only with a restriction password, and only for a "0" flag.
bool functionButtonHidden(const std::string& restrictionPassword,
                          const std::string& restrictedFunctions, int position);

// Left edges of the function buttons: the eight lockable ones in order
// (nothing for a hidden one) and then the system button.
struct ButtonPlacement {
    std::array<std::optional<double>, kLockableButtons> lefts;
    double systemLeft = 0;
};

ButtonPlacement placeFunctionButtons(bool signVisible, double signWidth,
                                     const std::array<bool, kLockableButtons>& visible,
                                     const std::array<double, kLockableButtons>& widths);

}  // namespace tallyro
