/*
 * Works out, in twips, how big a sheet is and where it and the things around it go; each function
 * computes from its arguments alone and keeps nothing between calls. A stored layout's two texts
 * become a paper choice and a side, which designerSheetSize turns into a size through drawnPaper
 * or dotMatrixHeight. That size is what placeDesignerSheet and the clamping functions take, and
 * the resulting place feeds the pointer, panel and label arithmetic.
 */
#include "printing/paper_sheet.h"

#include <algorithm>

#include "platform/forms/printer.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// Shared by placeDesignerSheet and scrolledSheetOffset, so scroll value 0 gives the same 240 as an
// oversize sheet's resting edge.
constexpr double kSheetMargin = 240;
constexpr double kDotMatrixTop = 480;
constexpr double kScrollStep = 360;

}  // namespace

PaperTwips drawnPaper(int paperSize, bool landscape) {
    static constexpr PaperTwips kUpright[3] = {{12000, 16700}, {8350, 12000}, {10300, 14650}};
    // Any choice outside 0 to 2 falls back to A4, so designerSheetSize sorts out dot-matrix and
    // unknown papers before calling here.
    const PaperTwips upright = kUpright[paperSize >= 0 && paperSize < 3 ? paperSize : 0];
    return landscape ? PaperTwips{upright.height, upright.width} : upright;
}

int printerPaperOf(int paperSize) {
    switch (paperSize) {
        case 1: return forms::paper::A5;
        case 2: return forms::paper::B5;
        case kDotMatrixPaper: return forms::paper::User;
        default: return forms::paper::A4;
    }
}

int paperScrollMaximum(double overhang) {
    const auto d = roundHalfEven(overhang);
    if (d < 1) return 0;
    // An overhang of 160 gives 180 / 360 = 0.5, which rounds to 0; 161 gives 1, and 520 gives 1.5,
    // which rounds to 2.
    return static_cast<int>(roundHalfEven(static_cast<double>(d + 20) / 360));
}

double dotMatrixHeight(std::string_view tag) {
    const double height = numberOf(tag);
    return height > 1 ? height : kDotMatrixDefaultHeight;
}

bool designerSheetSize(int paper, int orientation, std::string_view sheetTag, PaperTwips& size) {
    // Tested before the orientation, so dot-matrix paper is accepted with any side, even -1.
    if (paper == kDotMatrixPaper) {
        size = {kDotMatrixWidth, dotMatrixHeight(sheetTag)};
        return true;
    }
    if (paper < 0 || paper > 2 || (orientation != 0 && orientation != 1)) return false;
    size = drawnPaper(paper, orientation == 1);
    return true;
}

std::optional<PaperTwips> storedLayoutSheet(std::string_view paperName, std::string_view orientationField) {
    const auto named = std::find(std::begin(kLayoutPaperNames), std::end(kLayoutPaperNames), paperName);
    const int paper = named == std::end(kLayoutPaperNames) ? -1 : static_cast<int>(named - std::begin(kLayoutPaperNames));
    const double orientation = numberOf(orientationField);
    PaperTwips size;
    const int side = orientation == 0 ? 0 : orientation == 1 ? 1 : -1;
    // The one field serves as side and as tag: "点针" with "6000" has side -1 yet yields a height of
    // 6000, while "A4" with "2" yields nothing.
    if (!designerSheetSize(paper, side, orientationField, size)) return std::nullopt;
    return size;
}

SheetPlace placeDesignerSheet(PaperTwips sheet, double viewportWidth, double viewportHeight,
                              bool dotMatrix, double settingsBarHeight) {
    SheetPlace place;
    place.left = sheet.width >= viewportWidth ? kSheetMargin : (viewportWidth - sheet.width) / 2;
    place.top = sheet.height >= viewportHeight ? kSheetMargin : (viewportHeight - sheet.height) / 2;
    // Replaces only the top; the left stays centred or at the margin. The bar's height is added
    // afterwards so that it shifts this fixed top too.
    if (dotMatrix) place.top = kDotMatrixTop;
    place.top += settingsBarHeight;
    return place;
}

double bottomLineY(double sheetHeight, bool dotMatrix) { return sheetHeight - (dotMatrix ? 240 : 600); }

SheetPlace pointerPlace(double lineY, double sheetLeft, double sheetTop) {
    return {sheetLeft - 270, lineY + sheetTop - 210};
}

double scrolledSheetOffset(int value) {
    return kSheetMargin - static_cast<double>(value * static_cast<int>(kScrollStep));
}

double draggedPointerTop(double top, double viewportHeight, double pointerHeight) {
    constexpr double kLowTop = 120, kTopmost = 30;
    if (top < kLowTop) top = kTopmost;
    if (top > viewportHeight - kLowTop) top = viewportHeight - pointerHeight;
    return top;
}

SheetPlace clampedHandlePlace(SheetPlace place, PaperTwips handle, PaperTwips sheet) {
    constexpr double kInset = 30, kBottomInset = 60;
    if (place.top < kInset) place.top = kInset;
    if (place.left < kInset) place.left = kInset;
    // The far edges are tested last, so they win over the 30 inset when the handle is too big for
    // the sheet.
    if (place.top + handle.height > sheet.height - kBottomInset) place.top = sheet.height - kBottomInset - handle.height;
    if (place.left + handle.width > sheet.width - kInset) place.left = sheet.width - kInset - handle.width;
    return place;
}

SheetPlace columnPanelPlace(SheetPlace handle, PaperTwips handleSize, PaperTwips panel, ShownArea shown) {
    constexpr double kClearOfHandle = 120;
    SheetPlace place{handle.left, handle.top + handleSize.height + kClearOfHandle};
    if (place.top + panel.height > shown.bottom) place.top = handle.top - kClearOfHandle - panel.height;
    // The outer max makes the shown area's top win when the panel is taller than that area.
    place.top = std::max(shown.top, std::min(place.top, shown.bottom - panel.height));
    place.left = std::max(0.0, std::min(place.left, shown.right - panel.width));
    return place;
}

SheetPlace addedLabelPlace(SheetPlace sheet, ShownArea shown) {
    constexpr double kInside = 120;
    // The result is in the sheet's own coordinates: a sheet at left -480 gives 120 + 480 = 600,
    // which lies 120 into the viewport.
    return {std::max(kInside, kInside - sheet.left), std::max(kInside, shown.top + kInside - sheet.top)};
}

}  // namespace tallyro
