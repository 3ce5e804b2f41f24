// The measures of the classic Windows controls, in pixels: the borders,
// margins, arrows and tick boxes that stand between a control's edge and
// its text.  The windows' layouts were made for them; the controls are drawn
// with them, and the window tests' fit check measures texts against them.
#pragma once

namespace tallyro::forms::metrics {

// The sunken border of a text box or list box.
inline constexpr int kSunkenBorder = 2;
// Between a text box's border and its text, left and right.
inline constexpr int kEditMargin = 1;
// A combo box's flat border and drop-down button.
inline constexpr int kComboBorder = 1;
inline constexpr int kComboArrow = 16;
// The box of an option button or check box, and the gap to its caption.
inline constexpr int kTickBox = 13;
inline constexpr int kTickGap = 4;
// A command button's raised edge.
inline constexpr int kButtonEdge = 2;
// A label's or image's border.
inline constexpr int kLabelBorder = 2;
// A frame's caption starts this far in from its left edge, and keeps as much
// free on the right.
inline constexpr int kFrameCaptionIndent = 8;
// A list's vertical scroll bar.
inline constexpr int kScrollBar = 16;
// Between a list's edge (inside its border) and the start of its lines; a
// line scrolled to its end keeps as much free after it.
inline constexpr int kListTextMargin = 2;
// Beside its widest line a list keeps room for its sunken edges, the margins
// before and after a line, and its scroll bar.
inline constexpr int kListLineRoom = 2 * (kSunkenBorder + kListTextMargin) + kScrollBar;
// A combo box's drop-down list: its border, and the lines it shows at once.
inline constexpr int kDropDownBorder = 1;
inline constexpr int kDropDownLines = 12;

}  // namespace tallyro::forms::metrics
