// The rules of the print layout designers that need no window: dragging a
// label with its alignment guide, the slide of the settings bar's pop-out
// panels, which slot an added label takes, the text and size boxes, the
// hotkeys and the colour palette's picture.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "platform/forms/types.h"

namespace tallyro {

// ---- Labels ----

inline constexpr int kLabelSlots = 37;       // the label controls 0 to 36
inline constexpr int kAddableLabels = 36;    // the add tool takes slots 0 to 35
inline constexpr int kStoredPositions = 100; // labelLeft and labelTop 0 to 99
inline constexpr int kGuideEntries = 36;     // entries 0 to 35 draw the guides
using StoredPositions = std::array<double, kStoredPositions>;
// The stored position of a pressed or deleted label, so that it is no
// guide target of its own (or of others) at its old place.
inline constexpr double kSetAsidePosition = 10;

// One move of a dragged label: where it goes and, when some stored
// position lies within 130 twips on an axis, the guide from that position
// (the last match wins); within 100 twips it snaps to it.  All
// comparisons strict.
struct GuideLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct DragStep {
    double left = 0, top = 0;
    std::optional<GuideLine> guide;
};
DragStep dragWithGuides(double left, double top, const StoredPositions& labelLeft,
                        const StoredPositions& labelTop);

// What the add tool does: refuse at the limit, show again the lowest
// deleted (hidden) slot below labelCount, or take slot labelCount.
struct LabelAdd {
    enum class Kind { Refused, Reused, Fresh };
    Kind kind = Kind::Refused;
    int slot = -1;
};
LabelAdd decideLabelAdd(int labelCount, const std::vector<bool>& slotShown);

// The caption "文字标签 : n" of an added label.
std::string newLabelCaption(int slot);

// The caption a text gives a label: an empty text or one ASCII blank
// shows as "空白 标签".
std::string labelCaptionOf(std::string_view text);

// The text without double quotes (a label text is stored quoted).
std::string withoutQuotes(std::string_view text);

// The size box's text rewritten as a whole number ("010" gives "10",
// "9.75" gives "10"); nothing for an empty text or a number past 255,
// which the box keeps as it is.
std::optional<std::string> wholeSizeText(std::string_view text);

// Keys of the size box: digits, Backspace, Tab, Enter and Esc.
bool sizeKeyAccepted(int keyAscii);

// The text a hotkey (F1 to F4) puts into the text box: F1 the customer
// (the placeholder "客户标签" in the delivery note, the customer box in the
// statement), F2 today's date, F3 and F4 the member placeholders of the
// delivery note; nothing for other keys.
std::optional<std::string> hotkeyText(int keyCode, bool deliveryNote, std::string_view customer,
                                      const Date& today);

// ---- The pop-out panels' slide ----

// One 15 ms tick for the panel named by the timer's tag: panels 1 and 3
// slide right 35 twips until they reach `end` (their tool's right edge),
// panel 2 (the paper sizes) slides left 35 twips until it reaches `end`
// (the left edge of the tool before its own), so that it lies over the
// orientation it goes with and leaves the copies tool after it free;
// panels 4 and 5 grow 45 twips until 855 high (clamped).  Nothing for any
// other tag.
struct SlideStep {
    double value = 0;  // the panel's new left (1-3) or height (4, 5)
    bool arrived = false;
};
inline constexpr double kSlotPanelHeight = 855;
std::optional<SlideStep> slideStep(int tag, double current, double end);

// ---- The colour palette ----
//
// A picture of 165 x 146 pixels, in pixels from its top left corner:
//   outer border           RGB(134,134,134), the outermost pixel ring
//   background             RGB(250,250,250), every pixel not named here
//   heading band 1         y 1-18,   x 1-163, RGB(221,231,238)
//     automatic swatch     x 5-15,   y 4-14, black
//   theme swatches         y 23-33,  x 5 + 16c to 15 + 16c (c = 0 to 9)
//   shade block            y 39-101, the same columns, rows of 13, 12,
//                          13, 12 and 13 pixels from the top
//   heading band 2         y 106-123, x 1-163
//   standard swatches      y 128-138, the same columns
//   swatch frames          RGB(197,197,197), one pixel around each
//                          swatch, around the automatic swatch and around
//                          each column of the shade block
inline constexpr int kPaletteWidthPixels = 165;
inline constexpr int kPaletteHeightPixels = 146;
forms::Color paletteColourAt(int x, int y);
// Every pixel, row after row.
std::vector<forms::Color> palettePixels();

}  // namespace tallyro
