// Font faces and text measuring.  Windows faces map to installed faces:
// "宋体" to the Ming face "AR PL UMing CN" (fonts-arphic-uming), in which a
// Latin character is exactly half as wide as a Chinese one, so space-padded
// columns line up, and whose lines are one em high like 宋体's, so a text
// fits the rows and boxes the layouts made for 宋体.  Without it, "Noto Sans
// Mono CJK SC" (same widths, taller lines).  Measures are in twips and
// independent of the screen: one em is the point size times 20.
#pragma once

#include <functional>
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
// From the top of a line to its baseline, in twips.
double textBaseline(const Font& font);

// The smallest size a figure is stepped down to: 8 pixels on the screen.
inline constexpr double kSmallestFittingSize = 6;

// What a person reads on the screen: digits and capitals at least 6 pixels
// high, Chinese characters (and a cross standing for "close") at least 8.
inline constexpr double kSmallestFigurePixels = 6, kSmallestChinesePixels = 8;

// How high a text's characters stand on the screen in a font, in pixels,
// by the outlines the screen fills: its digits and capitals (as high as an
// "H"), its Chinese characters (as high as a "国", a cross as its own
// outline).  0 for a kind the text has none of.
struct ShownHeights {
    double figures = 0, chinese = 0;
};
ShownHeights shownHeights(const Font& font, std::string_view text);
// Every digit, capital and Chinese character of the text stands at least
// at its floor above.
bool readableOnScreen(const Font& font, std::string_view text);

// The largest size, from the font's own down in steps of one screen pixel,
// at which the text is at most `width` twips wide and, when `height` is
// given, at most that high; the last step at or above kSmallestFittingSize
// at which the text is still readable on the screen when none is (the
// font's own size when even that is not).
double fittingFontSize(const Font& font, std::string_view text, double width, double height = 0);

// The text cut to at most `width` twips wide (by `widthOf`, or in the
// font): the characters that fit, blanks at the cut dropped, then "…";
// "…" alone when not even one character fits.  A text that fits is
// returned whole.  Only words are cut so: a figure is made smaller instead.
std::string shortenedText(std::string_view text, double width,
                          const std::function<double(const std::string&)>& widthOf);
std::string shortenedText(const Font& font, std::string_view text, double width);

struct TextSize {
    double width = 0, height = 0;
};
// The text word-wrapped into lines no wider than `width` twips, as labels,
// buttons and captions wrap it: the widest line (wider than `width` when a
// word cannot be broken) and the height of all lines, in twips.
TextSize wrappedTextSize(const Font& font, std::string_view text, double width);

}  // namespace tallyro::forms
