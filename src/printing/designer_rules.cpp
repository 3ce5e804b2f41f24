/*
 * Makes the decisions of a label designer without touching any window: where a dragged label
 * snaps, which slot a new label takes, what text a size or hotkey yields, how a panel moves per
 * step and which colour each palette pixel has. The functions keep no state between calls; the
 * caller passes in the current positions or text and applies the returned result. An empty
 * optional means there is nothing to apply. The palette is computed from coordinates and colour
 * tables, one pixel at a time.
 */
#include "printing/designer_rules.h"

#include <algorithm>

#include "platform/number.h"

namespace tallyro {

using forms::Color;
using forms::rgb;

namespace {

constexpr double kGuideReach = 130;
// Must stay below kGuideReach: the snap test runs only once the guide test has passed.
constexpr double kSnapReach = 100;
constexpr double kSlideStep = 35;
constexpr double kGrowStep = 45;

// Both ends are exclusive: a stored 1000 with reach 100 takes 1099 but not 1100.
bool within(double stored, double reach, double value) {
    return stored - reach < value && stored + reach > value;
}

}  // namespace

// Compares the dragged position with each stored label, left edge before top edge. With a stored
// left of 1000, a drag to 1120 only shows the guide, while 1090 also snaps to 1000. A snap changes
// the position that later entries are tested against, and each later match replaces the guide, so
// at most one line is returned.
DragStep dragWithGuides(double left, double top, const StoredPositions& labelLeft,
                        const StoredPositions& labelTop) {
    DragStep step{left, top, std::nullopt};
    for (std::size_t i = 0; i < kGuideEntries; ++i) {
        if (within(labelLeft[i], kGuideReach, step.left)) {
            step.guide = GuideLine{labelLeft[i], step.top, labelLeft[i], labelTop[i]};
            if (within(labelLeft[i], kSnapReach, step.left)) step.left = labelLeft[i];
        }
        if (within(labelTop[i], kGuideReach, step.top)) {
            step.guide = GuideLine{labelLeft[i], labelTop[i], step.left, labelTop[i]};
            if (within(labelTop[i], kSnapReach, step.top)) step.top = labelTop[i];
        }
    }
    return step;
}

// Takes the lowest hidden slot before opening a new one: three labels shown as true, false, true
// reuse slot 1, and three visible ones give a fresh slot 3, as long as the count is below the
// limit. A slot past the end of slotShown counts as hidden.
LabelAdd decideLabelAdd(int labelCount, const std::vector<bool>& slotShown) {
    if (labelCount >= kAddableLabels) return {LabelAdd::Kind::Refused, -1};
    for (int i = 0; i < labelCount; ++i) {
        const bool shown = static_cast<std::size_t>(i) < slotShown.size() && slotShown[static_cast<std::size_t>(i)];
        if (!shown) return {LabelAdd::Kind::Reused, i};
    }
    // A negative count skips the loop and is raised to slot 0 here.
    return {LabelAdd::Kind::Fresh, std::max(labelCount, 0)};
}

std::string newLabelCaption(int slot) { return "文字标签 : " + std::to_string(slot); }

std::string labelCaptionOf(std::string_view text) {
    // Only an empty text or exactly one space is replaced; two spaces are kept.
    if (text.empty() || text == " ") return "空白 标签";
    return std::string(text);
}

std::string withoutQuotes(std::string_view text) {
    std::string kept(text);
    kept.erase(std::remove(kept.begin(), kept.end(), '"'), kept.end());
    return kept;
}

std::optional<std::string> wholeSizeText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const double size = numberOf(text);
    // Written as a negated range so that a NaN would be refused too. Text with no readable number
    // reads as 0 and passes.
    if (!(size >= 0 && size < 256)) return std::nullopt;
    const int64_t whole = roundHalfEven(size);
    // Rounding can still leave the range: 255.5 passes the test above but goes to the even 256,
    // while 254.5 becomes 254.
    if (whole > 255) return std::nullopt;
    return std::to_string(whole);
}

// Digits plus backspace, tab, return and escape; a decimal point or a sign is refused.
bool sizeKeyAccepted(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == 9 || keyAscii == 13 ||
           keyAscii == 27;
}

// The keys are F1 to F4, counted up from F1. F3 and F4 give a text only on a delivery note, and an
// empty customer still gives an empty text rather than nothing.
std::optional<std::string> hotkeyText(int keyCode, bool deliveryNote, std::string_view customer,
                                      const Date& today) {
    switch (keyCode) {
        case forms::key::F1: return deliveryNote ? std::string("客户标签") : std::string(customer);
        case forms::key::F1 + 1: return dateText(today);
        case forms::key::F1 + 2:
            if (deliveryNote) return std::string("(会员卡号)");
            return std::nullopt;
        case forms::key::F1 + 3:
            if (deliveryNote) return std::string("(会员姓名)");
            return std::nullopt;
        default: return std::nullopt;
    }
}

// The tag picks the motion: 1 and 3 move right, 2 moves left, 4 and 5 grow the height and ignore
// `end`. The flag in the result turns true on the step that reaches the limit.
std::optional<SlideStep> slideStep(int tag, double current, double end) {
    if (tag == 1 || tag == 3) {
        const double left = current + kSlideStep;
        return SlideStep{left, left >= end};
    }
    if (tag == 2) {
        const double left = current - kSlideStep;
        // Held at the end: from 120 towards 100 the step gives 85, so 100 is returned with the
        // flag set.
        return SlideStep{std::max(left, end), left <= end};
    }
    if (tag == 4 || tag == 5) {
        const double height = current + kGrowStep;
        if (height >= kSlotPanelHeight) return SlideStep{kSlotPanelHeight, true};
        return SlideStep{height, false};
    }
    return std::nullopt;
}

// ---- The palette ----

namespace {

constexpr Color kBorder = rgb(134, 134, 134);
constexpr Color kBackground = rgb(250, 250, 250);
constexpr Color kBand = rgb(221, 231, 238);
constexpr Color kFrame = rgb(197, 197, 197);

constexpr Color kTheme[10] = {rgb(255, 255, 255), rgb(0, 0, 0),      rgb(238, 236, 225), rgb(31, 73, 125),
                              rgb(79, 129, 189),  rgb(192, 80, 77),  rgb(155, 187, 89),  rgb(128, 100, 162),
                              rgb(75, 172, 198),  rgb(247, 150, 70)};
// Indexed by row, then by the same column as kTheme; the rows match kShadeRowEnds.
constexpr Color kShades[5][10] = {
    {rgb(242, 242, 242), rgb(127, 127, 127), rgb(221, 217, 195), rgb(198, 217, 240), rgb(219, 229, 241),
     rgb(242, 220, 219), rgb(235, 241, 221), rgb(229, 224, 236), rgb(219, 238, 243), rgb(253, 234, 218)},
    {rgb(216, 216, 216), rgb(89, 89, 89), rgb(196, 189, 151), rgb(141, 179, 226), rgb(184, 204, 228),
     rgb(229, 185, 183), rgb(215, 227, 188), rgb(204, 193, 217), rgb(183, 221, 232), rgb(251, 213, 181)},
    {rgb(191, 191, 191), rgb(63, 63, 63), rgb(147, 137, 83), rgb(84, 141, 212), rgb(149, 179, 215),
     rgb(217, 150, 148), rgb(195, 214, 155), rgb(178, 162, 199), rgb(146, 205, 220), rgb(250, 192, 143)},
    {rgb(165, 165, 165), rgb(38, 38, 38), rgb(73, 68, 41), rgb(23, 54, 93), rgb(54, 96, 146),
     rgb(149, 55, 52), rgb(118, 146, 60), rgb(95, 73, 122), rgb(49, 133, 155), rgb(227, 108, 9)},
    {rgb(127, 127, 127), rgb(12, 12, 12), rgb(29, 27, 16), rgb(15, 36, 62), rgb(36, 64, 97),
     rgb(99, 36, 35), rgb(79, 97, 40), rgb(63, 49, 81), rgb(32, 88, 103), rgb(151, 72, 6)}};
constexpr Color kStandard[10] = {rgb(192, 0, 0),   rgb(255, 0, 0),    rgb(255, 192, 0), rgb(255, 255, 0),
                                 rgb(146, 208, 80), rgb(0, 176, 80),   rgb(0, 176, 240), rgb(0, 112, 192),
                                 rgb(0, 32, 96),    rgb(112, 48, 160)};

// Rows of the shade block, from its top.
constexpr int kShadeTop = 39;
// The rows are alternately 13 and 12 pixels high, so a row is found by this table and not by a
// division.
constexpr int kShadeRowEnds[5] = {51, 63, 76, 88, 101};  // last pixel of each row

// The swatch column of x (0 to 9), -1 between columns; `framed` widens
// each column by its one-pixel frame.
int columnOf(int x, bool framed) {
    const int inColumn = x - (framed ? 4 : 5);
    // Needed before the division: -1 / 16 is 0 in C++, which would pass for the first column.
    if (inColumn < 0) return -1;
    // Columns repeat every 16 pixels. Unframed, x = 21 is the first pixel of column 1; x = 20
    // falls between columns, but framed it belongs to column 1.
    const int column = inColumn / 16, offset = inColumn % 16;
    if (column > 9 || offset >= (framed ? 13 : 11)) return -1;
    return column;
}

bool inRows(int y, int first, int last) { return y >= first && y <= last; }

// The colour in a row of swatches whose pixels run from `top` to `bottom`.
std::optional<Color> swatchRowAt(int x, int y, int top, int bottom, const Color* colours) {
    if (inRows(y, top, bottom) && columnOf(x, false) >= 0) return colours[columnOf(x, false)];
    // The swatch itself has already returned, so only its one-pixel rim is left here.
    if (inRows(y, top - 1, bottom + 1) && columnOf(x, true) >= 0) return kFrame;
    return std::nullopt;
}

}  // namespace

// The first matching area wins, so inner areas are tested before the frames and bands around them,
// and the background comes last. Coordinates outside the picture get the border colour.
Color paletteColourAt(int x, int y) {
    if (x <= 0 || y <= 0 || x >= kPaletteWidthPixels - 1 || y >= kPaletteHeightPixels - 1) return kBorder;
    if (inRows(y, 1, 18)) {
        if (x >= 5 && x <= 15 && inRows(y, 4, 14)) return rgb(0, 0, 0);
        if (x >= 4 && x <= 16 && inRows(y, 3, 15)) return kFrame;
        return kBand;
    }
    if (auto theme = swatchRowAt(x, y, 23, 33, kTheme)) return *theme;
    if (inRows(y, kShadeTop, kShadeRowEnds[4])) {
        if (const int column = columnOf(x, false); column >= 0) {
            // The row check above ends at the last entry, so the search always stops inside the
            // table; y = 64 passes 51 and 63 and gives row 2.
            int row = 0;
            while (y > kShadeRowEnds[row]) ++row;
            return kShades[row][column];
        }
    }
    // Frames each shade column as one block: the rows inside it touch, with no line between them.
    if (inRows(y, kShadeTop - 1, kShadeRowEnds[4] + 1) && columnOf(x, true) >= 0) return kFrame;
    if (inRows(y, 106, 123)) return kBand;
    if (auto standard = swatchRowAt(x, y, 128, 138, kStandard)) return *standard;
    return kBackground;
}

// Row by row from the top, so pixel (x, y) is at index y * kPaletteWidthPixels + x.
std::vector<Color> palettePixels() {
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(kPaletteWidthPixels) * kPaletteHeightPixels);
    for (int y = 0; y < kPaletteHeightPixels; ++y)
        for (int x = 0; x < kPaletteWidthPixels; ++x) pixels.push_back(paletteColourAt(x, y));
    return pixels;
}

}  // namespace tallyro
