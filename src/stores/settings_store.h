// The settings: 19 texts kept for the whole run and stored as the one line
// of "\出售资料\设定资料.bat" (the 19 elements, "", "" and "47").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "stores/record_file.h"

namespace tallyro {

inline constexpr const char* kSettingsFile = "\\出售资料\\设定资料.bat";
inline constexpr int kSettingsCount = 19;
inline constexpr int kSettingsItemCount = 22;

// Element numbers, as in settings[settingsElement::transactionNumber];
// each element's meaning belongs to the window that uses it.  Elements 5, 8
// and 9 are reserved and carried unchanged.
namespace settingsElement {
inline constexpr int formatStamp = 0;
inline constexpr int userPassword = 1;
inline constexpr int productInputMode = 2;
inline constexpr int tableColourScheme = 3;
inline constexpr int banknoteSet = 4;
inline constexpr int transactionNumber = 6;
inline constexpr int stockListColumns = 7;
inline constexpr int pictureSize = 10;
inline constexpr int restrictionPassword = 11;
inline constexpr int restrictedFunctions = 12;
inline constexpr int windowStates = 13;
inline constexpr int stockWindowLayout = 14;
inline constexpr int purchaseWindowLayout = 15;
inline constexpr int deliveryNoteItems = 16;
inline constexpr int printMemoryText = 17;
inline constexpr int addressBookView = 18;
}  // namespace settingsElement

extern std::array<std::string, kSettingsCount> settings;

// Reads elements 0 to 18 from the first record of the file.  Without a file
// the settings stay as they are and nothing is said.  A file that exists
// but cannot be opened is reported and the program ends, the file untouched; a
// damaged one is copied aside, rewritten from memory (the elements read
// before the damage, the rest as they were) and the program ends.
void 读取设定资料();

// Rewrites the file as one record from `settings`.  False when the write
// failed (reported).
bool 储存设定资料();

// The 22 text items of a settings line.
std::vector<Item> settingsItems(const std::array<std::string, kSettingsCount>& values);

// Empties every element (tests).
void resetSettingsStore();

}  // namespace tallyro
