// The drawn paper the print settings show at full size, one twip on screen
// for one twip of paper: its sizes, its place in the viewport, the bottom
// line and its pointer, and the scroll bars that move it 360 twips a step.
// Shared by the stocktaking sheet and the print layout designers.
#pragma once

#include <optional>
#include <string_view>

namespace tallyro {

// The drawn paper in twips: 0 A4, 1 A5, 2 B5, upright or lying.  These are
// the program's own figures (A4 is 12000 x 16700).
struct PaperTwips {
    double width = 0, height = 0;
};
PaperTwips drawnPaper(int paperSize, bool landscape);

// The printer's paper (forms::paper) for a paper choice: A4, A5 or B5;
// a paper of its own size for dot-matrix paper; A4 for none.
int printerPaperOf(int paperSize);

// The range of a scroll bar that moves the paper 360 twips a step, for the
// paper's overhang beyond the area (with its margin): none up to half a
// twip, else (overhang + 20) / 360, each rounded to the nearest whole,
// halves to even.
int paperScrollMaximum(double overhang);

// ---- The designers' sheet ----

// The paper choice of a designer: 0 A4, 1 A5, 2 B5, 3 dot-matrix
// continuous paper ("针"), -1 none chosen; orientation 0 portrait,
// 1 landscape, -1 none chosen.
inline constexpr int kDotMatrixPaper = 3;
// Its name in a stored layout.
inline constexpr const char* kDotMatrixPaperName = "点针";
// The papers' names in a stored layout, by paper choice.
inline constexpr const char* kLayoutPaperNames[4] = {"A4", "A5", "B5", kDotMatrixPaperName};
inline constexpr double kDotMatrixWidth = 13700;
inline constexpr double kDotMatrixDefaultHeight = 5300;

// The height of dot-matrix paper from the sheet's tag: its leading number
// when above 1, else the default 5300.
double dotMatrixHeight(std::string_view tag);

// The sheet for a paper choice; nothing for no paper, or a cut sheet with
// no orientation (the sheet then keeps its size).  Dot-matrix paper is
// always upright.
bool designerSheetSize(int paper, int orientation, std::string_view sheetTag, PaperTwips& size);

// The sheet a stored layout names: its paper ("A4", "A5", "B5" or "点针")
// and its orientation field (0 upright, 1 on its side; for dot-matrix
// paper its height).  Nothing for another paper or side.
std::optional<PaperTwips> storedLayoutSheet(std::string_view paperName, std::string_view orientationField);

// Where the sheet lies in the viewport: 240 from an edge when it is at
// least as long as the viewport that way, else centred (a half twip kept);
// dot-matrix paper at top 480; below the settings bar while it shows.
struct SheetPlace {
    double left = 0, top = 0;
};
SheetPlace placeDesignerSheet(PaperTwips sheet, double viewportWidth, double viewportHeight,
                              bool dotMatrix, double settingsBarHeight);

// The bottom line's y on the sheet: 240 above the bottom of dot-matrix
// paper, 600 above a cut sheet's, in either orientation.
double bottomLineY(double sheetHeight, bool dotMatrix);
// The pointer's place for that line: its 420-high picture centred on the
// line, 270 left of the sheet.
SheetPlace pointerPlace(double lineY, double sheetLeft, double sheetTop);

// The pointer's top after a drag: a top above 120 jumps to 30, one past
// the viewport's height - 120 to the viewport's bottom.
double draggedPointerTop(double top, double viewportHeight, double pointerHeight);
// The table handle's place after a drag: at least 30 inside the sheet's
// top, left and right edges and 60 inside its bottom.
SheetPlace clampedHandlePlace(SheetPlace place, PaperTwips handle, PaperTwips sheet);

// The part of the viewport in view: from `top` (below the settings bar
// while it shows) down to `bottom` (above the scroll bar and the hint box),
// from 0 to `right` (left of the vertical bar).
struct ShownArea {
    double top = 0, right = 0, bottom = 0;
};
// Where the column panel opens for the table handle, both in the
// viewport: 120 below the handle, or 120 above it when below it would pass
// the bottom of the shown area; flush with the shown area's right edge
// when it would pass it; and, where neither side has room, wholly in view.
SheetPlace columnPanelPlace(SheetPlace handle, PaperTwips handleSize, PaperTwips panel, ShownArea shown);

// Where a label the add tool shows goes on the sheet, which lies at `sheet`
// in the viewport: 120 in from the sheet's corner, or, on a sheet scrolled
// so that this lies out of view, 120 in from the corner of its part that
// shows, where the person sees it.
SheetPlace addedLabelPlace(SheetPlace sheet, ShownArea shown);

// The sheet's offset for a scroll value: 240 - value x 360, in whole twips
// (the product taken in int).
double scrolledSheetOffset(int value);

}  // namespace tallyro
