// Helpers for window tests: the Qt application on the offscreen platform, a
// fixture with a fresh program folder, scripted message boxes, an observed
// program end, a manual timer clock and a recording printer, and gestures
// that go through the same Qt events a user's would.  No Qt here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "support/test_support.h"

namespace tallyro::forms::testing {

// Creates the application once (offscreen unless QT_QPA_PLATFORM says otherwise).
void ensureApplication();
// Destroys windows and widgets left over from a test.
void settle();

class FormsTest : public ::testing::Test {
protected:
    FormsTest();
    ~FormsTest() override;
    void SetUp() override;
    void TearDown() override;

    test::TempProgramFolder folder;
    test::ScriptedMessages messages;
    test::ObservedProgramEnd programEnd;
    ManualTimerClock clock;
    RecordingPrinter printer;
    int beeps = 0;
    std::vector<std::string> openedAddresses;
};

// A forms test with one window shown, 9000 x 6000 twips, to put controls on.
class ShownFormTest : public FormsTest {
protected:
    Form form;
    void SetUp() override {
        FormsTest::SetUp();
        form.Move(0, 0, 9000, 6000);
        form.Show();
    }
};

// ---- Mouse (positions in twips relative to the control) ----
void mouseDown(Control& control, int button = kLeftButton, int shift = 0, double x = 15, double y = 15);
void mouseUp(Control& control, int button = kLeftButton, int shift = 0, double x = 15, double y = 15);
void mouseMove(Control& control, int buttons = 0, int shift = 0, double x = 15, double y = 15);
// A left press at a pixel counted from the control's outer corner (its border included).
void mouseDownAtOuterPixel(Control& control, int x, int y);
void click(Control& control, double x = 15, double y = 15, int button = kLeftButton, int shift = 0);
// A left click delivered as the system delivers a user's, so that Qt gives
// the focus by its own rules before the press arrives (activate the window
// first).
void systemClick(Control& control, double x = 15, double y = 15);
// The mouse as the system hands it to a window (points in twips from the
// window's top left corner): a press goes to the control shown in front at
// that point, the moves and the release that follow to the control that took
// the press, whatever happened to it meanwhile.
void mouseDownAt(Form& form, double x, double y, int button = kLeftButton);
void mouseMoveAt(Form& form, double x, double y, int buttons = 0);
void mouseUpAt(Form& form, double x, double y, int button = kLeftButton);
// A left click at a point of the window, taken by whatever control is shown there.
void clickAt(Form& form, double x, double y);
// A left click at the centre of the control's place on its window, taken by
// whatever control is shown there (the control itself, unless covered).
void clickWhereShown(Control& control);
// A picture button clicked where it shows: whether the press changed it
// (another picture, hidden or covered) and whether it shows as before once
// released, its release having come.  Not for a button that closes its
// window.
struct PressLook {
    bool changedWhileHeld = false;
    bool backAfterRelease = false;
};
PressLook clickPictureButton(Image& button);
void doubleClick(Control& control, double x = 15, double y = 15);
// Clicks item `index` of a list box as the user would.
void clickItem(ListBox& list, int index);
// Scrolls item `index` into view and clicks the window where it shows,
// taken by whatever control lies there in front.
void clickItemWhereShown(Form& form, ListBox& list, int index);
// Double-clicks item `index` of a list box as the user would.
void doubleClickItem(ListBox& list, int index);
// Chooses item `index` from a combo box's drop-down list.
void chooseItem(ComboBox& combo, int index);
// A left click on an editable combo box's text.
void clickComboText(ComboBox& combo);
// Whether a combo box's drop-down list is open.
bool listDropped(ComboBox& combo);
// A key pressed while a combo box's drop-down list is open: the list has
// the keys, as the system gives them to it.
void pressKeyInDroppedList(ComboBox& combo, int keyCode);
// Where the columns of the control's drawn text start as the screen shows
// it: the left edge, in twips from the control's, of each stretch of text
// that follows a blank of at least an em.
std::vector<double> shownColumnStarts(Control& control);
// The same along a strip of the control, `top` to `top` + `height` twips
// from its top edge (one row of a panel), each stretch following a blank of
// at least `gap` twips.
std::vector<double> shownColumnStarts(Control& control, double top, double height, double gap);
// Where the columns of line `index` start as the list shows it: the left
// edge, in twips from the line's left end, of each stretch of drawn text
// that follows a blank of at least an em (two blanks of a padded column).
std::vector<double> shownColumnStarts(ListBox& list, int index);
// Scrolls the list sideways as far as it goes and tells whether line
// `index` shows its end: its ink, from where the line begins to where it
// ends scrolled, spans every pixel column the line's ink takes when painted
// alone with room to spare (or it ended left of where the list then
// starts).  The last character's strokes lost at the list's edge, a single
// pixel column of them too, make the line cut.
bool lineShownWholeAtRightEnd(ListBox& list, int index);
// Line `index` of a list as drawn (brought into view): its height in
// pixels and the whole pixel rows its line keeps free of ink above and
// below its text.  Lines that touch, or a first line against the list's
// border, keep none.
struct ShownLine {
    int height = 0, freeAbove = 0, freeBelow = 0;
};
ShownLine shownLine(ListBox& list, int index);
// Every line of the list drawn at the list's line height with a free pixel
// row above and below its characters: clear of its neighbours and of the
// list's border.
::testing::AssertionResult everyLineDrawnClear(ListBox& list);
// Whether the list shows its vertical scroll bar (it holds more lines than
// it shows at once) where a click on the bar's middle reaches it: nothing
// of its window lies in front of it there, and no container cuts it off.
bool verticalScrollBarReachable(ListBox& list);
// How far a list's lines can be seen sideways: the width, in twips, that its
// sideways scroll bar scrolls its viewport over (its range and the viewport
// together); 0 while it shows no such bar.
double sidewaysScrollReach(const ListBox& list);
// Whether line `index` shows where the list now stands, not scrolled: the
// whole line inside the list's view, with nothing of its window in front
// of it at either end of its height.
bool lineShownInFront(ListBox& list, int index);
// Whether the combo box's own text is drawn whole: as wide as its measure
// in the font the box shows it in, and inside the room the box leaves it.
bool comboTextShownWhole(ComboBox& combo);
// Whether item `index` is drawn whole in the combo box's drop-down list
// (opened for the look when it is not): as wide as its measure, and inside
// the list.
bool droppedItemShownWhole(ComboBox& combo, int index);
// The texts of a printed document, page after page, in the order printed.
std::vector<DrawOp> printedTexts(const PrintedDocument& document);
// The printable area of the paper a document went out on (the whole page
// of a sheet's paper).
double printableWidth(const PrintedDocument& document);
double printableHeight(const PrintedDocument& document);

// Drags a scroll bar's thumb to `value` and lets go.
void dragThumb(ScrollBar& bar, int value);

// ---- Keyboard (to the control that has the focus, or to the window) ----
// Types each character (Enter for "\r" or "\n").
void typeText(Form& form, std::string_view text);
// A key by its Windows key code, with shift, ctrl and alt as a mask.
void pressKey(Form& form, int keyCode, int shift = 0);
// Focuses the control, then types.
void typeInto(Control& control, std::string_view text);
// Enter pressed on a message box, which the press closes (call it after the
// scripted answer): the press goes to the message box, a window of its own;
// the release, the message box gone, to the control that has the focus.
void enterOnMessageBox(Form& form);

// ---- Other ways text gets in ----
// Puts the text on the clipboard and presses Ctrl+V in the focused control.
void pasteWithKeys(Form& form, std::string_view clipboardText);
// Puts the text on the clipboard and pastes it from the box's context menu.
void pasteFromMenu(Control& box, std::string_view clipboardText);
// Commits text from an input method into the box.
void composeText(Control& box, std::string_view text);
// One character typed as a key the keyboard map does not hold, as an
// on-screen keyboard (or xdotool) sends it to the focused control: the
// system maps a spare key to the character for the press and takes the map
// back before the release, which comes with the same native key but neither
// the key code nor the text of the press.
void typeUnmappedKey(Form& form, std::string_view character);
// Drops text onto the box.
void dropText(Control& box, std::string_view text);

// ---- Other ----
// Esc pressed anywhere in the program.
void pressEscape();
// Makes the window the active one, so that the system's own focus changes
// (given by a press, taken by another control) reach its controls as they do
// on a desktop.
void activateWindow(Form& form);
// Whether the label's caption, as drawn on screen, lies whole inside it.
bool captionShownWhole(Label& label);
// Whether a left-aligned box's text, as drawn on screen, shows whole: drawn
// as the same box with room to spare draws it (neither cut nor scrolled),
// and clear of the box's border.
bool textShownWhole(TextBox& box);
// The control as the screen shows it now.
Picture shownPicture(Control& control);
// The dark pixels the screen shows inside a part of the control, `left`,
// `top`, `width` and `height` in twips from its outer corner: a bold text
// holds more ink than the same text in the regular weight.
int shownInk(Control& control, double left, double top, double width, double height);
// Whether the control's widget is visible on screen right now.
bool widgetShown(const Control& control);
// Whether a click at the control's centre reaches it (shown, and no other
// control of its window lies in front of it there).
bool frontmostAtCentre(const Control& control);

// Where a control's widget lies on its window, in twips.
struct WindowRect {
    double left = 0, top = 0, width = 0, height = 0;
    // The two share more than an edge.
    bool meets(const WindowRect& other) const;
};
WindowRect rectOnWindow(const Control& control);

}  // namespace tallyro::forms::testing
