// Font faces and text measuring.  Windows faces map to installed faces:
// "宋体" to "Noto Sans Mono CJK SC", in which a Latin character is exactly half
// as wide as a Chinese one, so space-padded columns line up.  Measures are in
// twips and independent of the screen: one em is the point size times 20.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/types.h"

namespace tallyro::forms {

// The installed face a font name is drawn with.
std::string mappedFontFamily(std::string_view name);

// The installed font families, sorted.
std::vector<std::string> installedFontFamilies();

// Width of the widest line of the text, in twips.
double textWidth(const Font& font, std::string_view text);
// Height of the text's lines (one line at least), in twips.
double textHeight(const Font& font, std::string_view text);

struct TextSize {
    double width = 0, height = 0;
};
// The text word-wrapped into lines no wider than `width` twips, as labels,
// buttons and captions wrap it: the widest line (wider than `width` when a
// word cannot be broken) and the height of all lines, in twips.
TextSize wrappedTextSize(const Font& font, std::string_view text, double width);

}  // namespace tallyro::forms
