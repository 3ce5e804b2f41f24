// Settings element 13 keeps one character per function window: "2" opens
// that window maximised.  Each window's maximise button toggles its window
// and stores the whole element again as eleven digits.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace tallyro {

// Character positions in element 13, counted from 1.
inline constexpr int kStockWindowCharacter = 1;
inline constexpr int kCatalogueWindowCharacter = 2;
inline constexpr int kMonthEndWindowCharacter = 5;
inline constexpr int kPurchaseWindowCharacter = 6;
inline constexpr int kWindowStateCharacters = 11;

// True when the numeric value of the window's character is 2.
bool opensMaximised(const std::string& windowStates, int character);

// The element with the window's character set to "2" (maximised) or "0"
// and every other character of the eleven kept when it is a digit and
// written "0" otherwise (a missing one included).
std::string windowStatesWith(const std::string& windowStates, int character, bool maximised);

// Maximises the window or restores it, then stores its new state in
// element 13 and saves the settings.
void toggleMaximisedAndStore(forms::Form& window, int character);

// Stores a window's new state in element 13 and saves the settings.
void storeWindowState(int character, bool maximised);

}  // namespace tallyro
