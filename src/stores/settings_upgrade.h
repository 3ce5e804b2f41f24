// The one-time conversion of an older release's settings file "\设定.dll"
// into the settings file of this release.
#pragma once

#include <string>
#include <vector>

namespace tallyro {

inline constexpr const char* kLegacySettingsFile = "\\设定.dll";
inline constexpr int kLegacySettingsItemCount = 11;

// The 22 texts of the settings line an old record (11 texts) becomes.
std::vector<std::string> convertLegacySettings(const std::vector<std::string>& oldRecord);

// Converts "\设定.dll": the converted records are added after the lines of
// the settings file (so an existing first line, the one the program reads,
// stays as it was), the old file is removed and the program ends.  On any
// failure the user is told, both files stay as they were, and the call
// returns to the start-up.
void 设定记录升级();

}  // namespace tallyro
