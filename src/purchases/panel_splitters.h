// The rules of the purchase window's four splitter bars that need no
// window: where a dragged bar may go, and the layout text kept in the
// settings (the four bar positions as single-precision texts).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tallyro {

// Design positions: the tops of the two horizontal bars, the lefts of the
// two vertical ones.
inline constexpr float kHeightBarDesignTop = 8400;
inline constexpr float kWidthBarADesignLeft = 5640;
inline constexpr float kWidthBarBDesignLeft = 11640;
// The narrowest panels and the leftmost place of the bar between them.
inline constexpr float kMonthlyPanelDesignWidth = 5415;
inline constexpr float kRecordsPanelDesignWidth = 5775;
inline constexpr float kWidthBarALeftmost = 5655;
// Room kept for the bar at the records panel's right edge.
inline constexpr float kRightBarRoom = 255;

// The text of a single-precision value: at most 7 significant digits, no
// decimal point for a whole value ("8400", "5640.5").
std::string singleText(float value);

// The layout text: the four positions as single texts, one blank apart.
std::string splitterLayoutText(const std::array<float, 4>& positions);

// The four positions of a layout text, each the number its piece begins
// with (0 when it begins with none); nothing unless the text splits at
// single blanks into exactly four pieces.
std::optional<std::array<float, 4>> parseSplitterLayout(std::string_view text);

// Whether a move of a vertical bar from `start` to `x` is applied: a panel
// at its narrowest that still leaves room in the window only grows, one
// wider than that which reaches the window's edge only shrinks.
bool widthMoveAllowed(float panelWidth, float narrowest, float panelRightPlusBar, float windowWidth,
                      float start, float x);

// The left of the bar between the panels after a move: the records panel
// and the bar at its right must still fit in the window, and the monthly
// panel keep its design width.
float clampMiddleBarLeft(float left, float barWidth, float recordsWidth, float windowWidth);

// The top of a horizontal bar after a move: not above the design place,
// not past the window's bottom.
float clampHeightBarTop(float top, float barHeight, float windowHeight);

// The four positions, in the order of the layout text, kept inside a window
// of that size: every bar whole inside it, and the bar between the panels
// no further right than a records panel of its design width and the bar at
// its right edge allow.  The bars are `barWidth` wide and `barHeight` high.
std::array<float, 4> barsInsideWindow(std::array<float, 4> positions, float barWidth, float barHeight,
                                      float windowWidth, float windowHeight);

}  // namespace tallyro
