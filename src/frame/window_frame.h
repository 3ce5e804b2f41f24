// The frames the windows draw for themselves: a window's four nested
// outlines and a panel's two.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace tallyro {

// Four outlines 15 twips apart, outermost first: RGB(0, 19, 140),
// RGB(0, 29, 160), RGB(0, 61, 220), RGB(128, 128, 128).
void drawWindowFrame(forms::Surface& surface, double width, double height);
// The width of those four outlines, in twips: a window's controls and
// panels lie inside it.
inline constexpr double kWindowFrameWidth = 60;

// Two outlines: RGB(0, 48, 166) and RGB(128, 128, 255) inside it.
void drawPanelFrame(forms::Surface& surface, double width, double height);

// The hint strip at a window's bottom: the strip at (40, top), its
// background picture from 1440 twips on, the hint line in dark red and its
// light grey shadow 15 twips right of and below it, both sized to their
// text.
void setUpHintStrip(forms::PictureBox& strip, forms::Image& background, forms::Label& shadow,
                    forms::Label& hint, double top, double width);

// The seven shadow pieces of a window's open panel, hidden until placed.
void createShadowPieces(forms::ControlArray<forms::Image>& pieces);

// Places the seven shadow pieces around `framed` (0 above, 1 below, 2 left,
// 3 right, 4 and 5 the lower corners, 6 the upper right corner), sizing the
// four edges to it, and shows them.
void placeShadowPieces(forms::ControlArray<forms::Image>& pieces, const forms::Control& framed);

// A caption on a panel: a transparent label sized to its text, at (left, top).
forms::Label& placeCaption(forms::Label& label, std::string caption, double left, double top);

// Shows picture `picture` of the picture store on a picture button.
void showFace(forms::Image& button, std::string_view picture);

// A picture box's background: a plain button face as large as the box (the
// delete/return boxes of the windows that list sale lines).
void showPlainFace(forms::PictureBox& box);

// The three title buttons at rest, as the pointer leaves them.
void restTitleButtons(forms::Image& close, forms::Image& maximise, forms::Image& minimise);

// A window's own close, maximise and minimise buttons take the mouse only,
// as a title bar's do: Tab never stops at them, so a Space meant for the
// window never closes it (nor drops what was typed in it).
void titleButtonsTakeMouseOnly(forms::Image& close, forms::Image& maximise, forms::Image& minimise);

// Steps a label's text size down from `designSize` points, only as far as
// it must for its caption to be at most `room` twips wide: a figure is made
// smaller, never cut.  The label sizes itself to its caption.
void fitCaptionSize(forms::Label& label, double designSize, double room);

// A figure's label that ends where it ends now: its size steps down as
// fitCaptionSize steps it, to fit `room` twips; a figure too wide even at
// the smallest size widens the label to the left by what it lacks.
// Returns where the label then starts.
double fitFigureSize(forms::Label& figure, double designSize, double room);

// A text label (a name, a category) that gives up room to a figure after
// it: cut with "…" to end by `right`, no wider than that, its caption as
// much of `text` as fits.  Only a text is ever shortened.
void cutTextBefore(forms::Label& label, std::string_view text, double right);

// A label of words (an item's category, name and spec) shown at
// `designSize` points, never smaller: wrapped onto as many lines of `room`
// twips as it needs, at most `lines`; a text longer still is cut with "…" at
// the end of the last line and shown whole when the pointer rests on it.
// The label sizes its height to its lines.
void fitWords(forms::Label& label, std::string_view text, double designSize, double room, int lines);

// A text box that shows `text` cut with "…" to the room its border and
// margins leave, whole when it fits: a read-only cell of words whose whole
// text is shown elsewhere.
void cutBoxText(forms::TextBox& box, std::string_view text);

// Steps a text box's text size down from `designSize` points, only as far
// as it must for its text to fit the room its border and margins leave: a
// long value is made smaller, never cut.  Back to the design size when the
// text fits it.
void fitTextSize(forms::TextBox& box, double designSize);
// Boxes whose text steps its size down as fitTextSize does, from each
// box's size now, on every change of the text before the box's own change
// handling: a long phone number, typed or set, shows whole, smaller.  (A
// box that knows a figure bound does so by itself.)
void keepFiguresWhole(std::initializer_list<forms::TextBox*> boxes);
// The same for a button's caption and a combo box's text, in the room the
// classic control leaves inside its own size: a value too long for it is
// shown smaller on its one line, never cut or wrapped out of sight.
void fitButtonCaption(forms::CommandButton& button, double designSize);
void fitComboText(forms::ComboBox& combo, double designSize);
// The same for an option button's caption, in the room its tick box
// leaves: a price beside its caption stays on the caption's one line while
// a readable size holds it there, else the caption wraps at `designSize`.
void fitOptionCaption(forms::OptionButton& option, double designSize);

// Scrolls the list, as little as it must, so that its chosen line shows
// whole within the rows it shows now: a list made shorter keeps its chosen
// line in view.
void keepChosenLineInView(forms::ListBox& list);

// The year's total of a month chart's row, index 0 of its figures: it
// stands after the last month of its line, from `left` where it fits by
// `right` (a right-aligned total ends at `right`), else further left, by
// what it lacks, clear of its column's heading where it has one.
struct RowTotal {
    forms::Label& label;
    const forms::Control* heading;
    double left, right;
};

// A row of a month chart's table: the figures of months 1 to 12 under the
// chart's bars and the year's total (index 0) after them, the row's title
// before them, and the room between the rules above and below the row.
struct MonthFigureRow {
    forms::ControlArray<forms::Label>& figures;
    const forms::ControlArray<forms::Image>& bars;
    const forms::Label& title;
    // The total's column heading, which the total keeps clear of.
    const forms::Label& totalHeading;
    double top;
    // Month m's figure is laid out at firstLeft + step × (m − 1).
    double firstLeft, step;
    // The total is laid out from totalLeft and ends by totalRight.
    double totalLeft, totalRight;
    double roomTop, roomBottom;
};

// Fits a chart row's figures, none cut, none running into the next, each
// month's under its own bar, each as large as it can show between the
// rules above and below the row, from `designSize` down to the smallest
// size it reads at.  The months are laid in one of three ways, the one
// that shows them largest (the simpler where two show them alike, so a row
// keeps its columns unless its figures show smaller there than moved):
// - each in its own column, `gap` short of the next figure;
// - one line, a figure too wide for its column centred under its bar and
//   taking the room its neighbours leave free in their columns: the
//   figures around it move apart as little as they must, each within a
//   third of a column of its bar, a figure that fits its own column
//   within it;
// - staggered: odd months on an upper line and even months on a lower
//   one, each figure centred under its bar with two columns of room,
//   moved apart, where they crowd, no nearer another month's bar.
// The total then stands after the last month of the line (of the two
// lines, the one where it shows larger), clear of its heading, stepping
// down only as it must: the months make it room, ending before it, unless
// they would then show no larger than it does.  Staggered, only the odd
// months' line need leave it room.
void fitMonthFigures(const MonthFigureRow& row, double designSize, double gap);

// A row of a chart's figures that stand centred on their months rather
// than in columns, the row's title already placed: month m's figure (1 to
// 12) centred at centres[m − 1], the months about `step` apart, the
// figures running from rowLeft to rowRight, the year's total, if any,
// after them.
struct CentredFigureRow {
    forms::ControlArray<forms::Label>& figures;
    std::array<double, 12> centres;
    double step;
    double top;
    double rowLeft, rowRight;
    double roomTop, roomBottom;
    const RowTotal* total = nullptr;
};

// Fits such a row by the rule of fitMonthFigures: a month's figure keeps
// within halfway to its neighbours' centres, `gap` short of them, unless
// taking the room its neighbours leave or staggering the row shows the
// figures larger; a total stands after them as in fitMonthFigures.  The
// size of the row's smallest figure, the total's included.
double fitCentredFigures(const CentredFigureRow& row, double designSize, double gap);

// A row of borderless text boxes in which months 1 to 12 are typed: month
// m's box laid out at lefts[m - 1] and `top`, `width` × `height`, the
// boxes' figures running from rowLeft to rowRight, the year's total, if
// any, after them.
struct MonthBoxRow {
    forms::ControlArray<forms::TextBox>& boxes;
    std::array<double, 12> lefts;
    double top, width, height;
    double rowLeft, rowRight;
    double roomTop, roomBottom;
    const RowTotal* total = nullptr;
};

// Fits such a row by the rule of fitCentredFigures, each box's text its
// figure, the box the keys are in as well: while every figure fits its box
// at some size down to the smallest, the boxes stay as laid out.  A figure
// too wide even then takes the room its neighbours' figures leave, centred
// on its month, or the row staggers; a box so moved is as wide as its
// figure, and wider, up to its width as laid out, where its neighbours'
// figures and the total leave room.  The size of the row's smallest
// figure, the total's included.
double fitMonthBoxes(const MonthBoxRow& row, double designSize, double gap);

// The middles of bars 1 to 12, where their months' figures are centred.
std::array<double, 12> barCentres(const forms::ControlArray<forms::Image>& bars);

// A chart panel with its four-outline frame, the chart area inside it and
// its close button, and their widths as laid out.
struct ChartPanel {
    forms::PictureBox& panel;
    forms::PictureBox& area;
    forms::Image& close;
    double panelWidth;
    double areaWidth;
};

// Widens the chart area so that it reaches `right` (in its own twips), and
// the panel by as much with its close button and frame, never narrower than
// laid out and no further than the panel's own container leaves room for.
// Returns the area's width.
double widenChartPanel(const ChartPanel& chart, double right);

// The screen's height in pixels.
int screenHeightPixels();

}  // namespace tallyro
