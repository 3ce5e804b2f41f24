// Inside the forms layer only: the Qt side of controls.  Never included by
// windows or their tests.
#pragma once

#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/controls.h"
#include "platform/forms/drawing.h"
#include "platform/forms/form.h"

namespace tallyro::forms::detail {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ss(const QString& text) { return text.toUtf8().toStdString(); }

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double tw(double pixels) { return pixels * kTwipsPerPixel; }

QColor qcolor(Color color);

// The Qt pen style of a line or outline style.
inline Qt::PenStyle penStyle(DrawStyle style) {
    switch (style) {
        case DrawStyle::Dash: return Qt::DashLine;
        case DrawStyle::Dot: return Qt::DotLine;
        case DrawStyle::DashDot: return Qt::DashDotLine;
        case DrawStyle::DashDotDot: return Qt::DashDotDotLine;
        case DrawStyle::Transparent: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}
// The Qt font of a font at a pixel size (design metrics, no hinting).
QFont qtFont(const Font& font, double pixelSize);

// Character positions (code points) and Qt's UTF-16 positions.
int toQtPosition(const QString& text, int characters);
int fromQtPosition(const QString& text, int position);

struct PictureData {
    QImage image;
    // Draws the picture anew at another pixel size (a button face of the
    // picture store), so that stretching it does not squash its caption;
    // empty for a picture that is only ever scaled.
    std::function<QImage(QSize)> redraw;
    // The last size drawn anew, kept for the next paint.
    mutable QImage redrawn;
    // A button face of the picture store: its caption, and the share of the
    // face's height the caption is laid in (0: the whole face).
    std::string faceCaption;
    double faceCaptionShare = 0;
};
Picture makePicture(QImage image);
Picture makeRedrawablePicture(QImage image, std::function<QImage(QSize)> redraw, std::string faceCaption = {},
                              double faceCaptionShare = 0);
// The picture's image at `size`: drawn anew where it can be, else the image
// itself, for the caller to stretch.
const QImage& imageAt(const PictureData& data, QSize size);
const QImage* imageOf(const Picture& picture);

// A painter for a control's face; the control's pixel size is `size`.
class Painter {
public:
    Painter(QPainter& painter, QSize size, QRect exposed)
        : qt(painter), size(size), exposed(exposed) {}
    QPainter& qt;
    QSize size;
    QRect exposed;
};

// Paints drawing operations with `scale` device units per twip, skipping
// those outside `clip` (device units; empty = no clipping).
void paintOps(QPainter& painter, const std::vector<DrawOp>& ops, double scale, QRect clip);
void paintPicture(QPainter& painter, const Picture& picture, QRect target, bool stretch);

// Whether the control is to show that it has the focus: it is its window's
// active control and its widget the one the window's keys go to (also
// while another window is in front, so the window shows where they will go).
bool showsFocus(const Control& control);
// The focus frame: a dotted outline along the inside of `frame`, black dots
// on a white line, so that it shows on any face or picture.
void paintFocusFrame(QPainter& painter, QRect frame);

struct ControlImpl {
    Control* owner = nullptr;
    Container* parent = nullptr;
    QPointer<QWidget> widget;
    std::string name;
    int index = -1;
    const void* array = nullptr;  // the control array it is an element of
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true, enabled = true;
    std::string tag, toolTip;
    int pointer = 0;
    Font font;
    Color foreColor = kWindowText, backColor = kButtonFace;
    bool inDoubleClick = false;
    bool keepsFocusWhenPressed = false;
    int pressedButtons = 0;
    bool keptInFront = false;
    // Kept in front, it goes behind a panel that has a control under it.
    bool givesWayToPanels = true;
    bool frontCheckPending = false;
    // Of a container: its children kept in front, raised again whenever a
    // sibling is attached or reordered (a short list, not every child).
    std::vector<Control*> keptInFrontChildren;
    // Of an element of a control array: whether the array has a handler
    // for a press (the element's own handlers only pass it on).
    std::function<bool()> arrayTakesPresses;
    // The event that last showed it (eventsBegun() then): panels shown by
    // one press open together.
    unsigned shownByEvent = 0;
    // Of a panel: open over its window whenever it shows (opensOverItsWindow).
    bool opensOverWindow = false;
    // Of a figure box: its own text size, and the size it was last fitted to
    // (0: not yet), so that a size the window sets itself is taken as its own.
    double figureOwnSize = 0, figureFittedSize = 0;
    bool tabStop = true;
    // Of a picture box: its drawing is a grid a person moves through by keys.
    bool keyedGrid = false;
    // Of a container: where the focus was when it came into it from outside
    // (nullptr: the window itself), while `focusEntered` says it did.
    Control* focusCameFrom = nullptr;
    bool focusEntered = false;
};

// The widget class of custom-drawn controls (and of forms, picture boxes).
class ControlWidget : public QWidget {
public:
    ControlWidget(Control* owner, QWidget* parent);
    Control* owner;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
};

// Forwards mouse and focus events of a standard Qt widget to its control.
class EventBridge : public QObject {
public:
    // With `keys` the bridge also raises the key events (for widgets that do
    // not raise them themselves) and keeps handled keys from the window.
    EventBridge(Control* owner, QObject* parent, bool keys = true)
        : QObject(parent), owner(owner), keys(keys) {}
    Control* owner;
    bool keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

struct Access {
    static ControlImpl& impl(const Control& control) { return *control.impl_; }
    static QWidget* widget(const Control& control) { return control.impl_->widget; }
    // Gives the control its widget, parented in its container, and applies
    // every property to it.
    static void attach(Control& control, QWidget* widget);
    static void paint(const Control& control, Painter& painter) { control.paint(painter); }
    static bool focusable(const Control& control) { return control.focusable(); }
    static void clickedByUser(Control& control) { control.clickedByUser(); }
    static int clientInset(const Container& container) { return container.clientInset(); }
    static std::vector<Control*>& children(Container& container) { return container.children_; }
    static void focusGained(Control& control);
    static void moveFocus(Form& form, Control* control) { form.moveFocusTo(control); }
    static void clearFocus(Form& form) { form.activeControl_ = nullptr; }
    static void applyGeometry(Control& control);
    static void applyAppearance(Control& control);
    // Brings the container's controls that are kept in front to the front
    // again, in the order they were made; one that gives way to panels goes
    // behind the backmost shown panel with a control under it.
    static void raiseKeptInFront(Container* container);
    // Does that again, once the events settle, in every container around a
    // control shown, hidden, moved or made.
    static void checkKeptInFrontLater(const Control& changed);
    // Raises the window's ControlsRearranged once the events settle, after
    // a control of it was shown, hidden, moved, made or reordered.
    static void noteRearranged(const Control& changed);
    // False when the box refused the text (a figure past its bound).
    static bool setText(TextBox& box, std::string text, bool byUser);
    // A figure past the box's bound about to be typed: refused (true).
    static bool refusedAsTyped(TextBox& box, const std::string& text);
    // Characters typed that the full box cut off: refused (true) where the
    // box refuses them.
    static bool refusedPastLength(TextBox& box);
    // The editor shows the box's text again, raising nothing.
    static void showWidgetText(TextBox& box);
    static void userChoseItem(ListControl& list, int index);
    // Enter or Space on the line under a picker list's cursor: the line is
    // chosen as a click chooses it (Click raised, the chosen one too).
    static void chooseByKey(ListControl& list, int index);
    static void userScrolled(ScrollBar& bar, int value, bool dragging);
    static void comboEdited(ComboBox& box, std::string text);
    static void formClosedByUser(Form& form);
    static void formMovedByUser(Form& form, QPoint position, QSize size);
};

// Once the events settle, the window, if it still shows, is made the
// active one again and its control with the focus takes the keys: after a
// message box, and after a window it showed in front of it hid itself.
void giveActivationBackLater(QWidget* window);

// Tab and Shift+Tab move the focus in reading order, in every window
// (installed with the first control's widget, with the pickers' keys).
void installTabKeeper();
void installPickerKeeper();

// What the pickers' keys (pickers.cpp) take from the Tab order: whether Tab
// stops at the control now, the stops of a container in their order, the
// focus given as Tab gives it, and the window a widget receiving a key lies
// in (nullptr: none of ours).
bool isTabStopNow(const Control& control);
std::vector<Control*> tabStopsWithin(const Container& container);
void giveFocusAsTabDoes(Form& form, Control& stop);
Form* formReceiving(QObject* receiver);

// The focus moved in the window: a picker lying over the control it went to
// closes once the events settle.
void notePickerFocus(const Form& form);
// In a picker open now: its list shows the line under its cursor.
bool liesInOpenPicker(const Control& control);
// The window goes: its pickers are forgotten.
void forgetPickers(const Form& form);
// `hiding`, which holds the focused control, closes a picker dropped from a
// box: the box the focus goes on from (nullptr: none).
const Control* boxOfPickerClosing(const Form& form, const Control& focused, const Control& hiding);
// An Esc the pickers took counts for the Esc key's watch (desktop.h).
void noteEscapeForKeyWatch();
// A press on a scroll bar of a list or a multi-line box leaves the focus
// where it was (installed with the first control's widget).
void installScrollBarPressGuard();

// Hiding `hiding` takes the focus from the control in it that has it (nothing
// when the focus lies elsewhere): the focus goes on as Tab would have taken
// it from that control, to the first of the stops after it, round from the
// first, that is still a stop once `hiding` is out of sight; to the window
// itself when none is.  Never to the widget the system would make next in
// its own order, which may lie under the panel in front or outside it.
// A stop that the same event shows in that control's place (on its line in
// its panel), or between it and that next stop, takes it instead.
// When none of those stops is left in front (the panel that went held them
// all), the focus goes back where it was when it came into that panel: to
// the window itself, or to that control if it is still a stop; else to the
// first stop in front.  A picker (pickers.h) closing with the focus in it
// hands the focus on from its box instead, as Tab from the box would.  The
// focus is handed on once the events settle, to the first of those stops
// that is one then, unless the program put it elsewhere meanwhile; till then the window keeps the system's focus and
// the hidden control stays the window's active one, so that hiding what
// lies after it (a sale's line boxes, one by one) hands nothing on again
// and again.
class SharedWalk;
class FocusHandOver {
public:
    // Before `hiding` goes: notes the stops after the focused control.
    explicit FocusHandOver(const Control& hiding);
    // After it went: hands the focus on once the events settle.
    void complete();
    // The focus is to be handed on from `focused`, the window's active
    // control, once its events settle.
    static bool due(const Form& form, const Control* focused);
    void handOn(SharedWalk& walk);

private:
    bool goOnFromPickerBox(SharedWalk& walk);
    const Control* pickerBox_ = nullptr;
    Control* stopInItsPlace(const std::vector<Control*>& stops) const;

    Form* form_ = nullptr;
    const Control* from_ = nullptr;
    unsigned event_ = 0;  // the event that hid it
    bool fromWasAStop_ = false;
    std::vector<Control*> next_;
    bool cameFromKnown_ = false;
    Control* cameFrom_ = nullptr;
};

// A control is shown: the running event (eventsBegun(), returned) is the
// last that showed one.
unsigned noteShown();
unsigned lastEventThatShowedAControl();

// A panel that shows, or is brought to the front, takes the focus once the
// running events are done when it lies open in front and the focus lies
// under it, or nowhere (the window itself), or, for a panel marked as
// opening over its window (opensOverItsWindow), anywhere outside it and the
// panels opened with it: keys typed next go into the panel, never to what
// lies behind it.
void takeFocusIntoOpenPanelLater(const Container& shown);

// The window comes to the front without a control of its own holding the
// system's focus: the control the window says has the focus takes it, else
// the first stop in front (nothing when none is), so that the system picks
// none of its own choosing (a panel, a control under a panel).
void focusOnActivation(Form& form);

// A picture whose pointer is a sizing arrow is a handle dragged to size what
// lies beside it (a splitter), no button.
inline bool isDragHandle(const Control& control) {
    switch (control.MousePointer()) {
        case pointer::SizeAll:
        case pointer::SizeNESW:
        case pointer::SizeNS:
        case pointer::SizeNWSE:
        case pointer::SizeWE: return true;
        default: return false;
    }
}

// An image that takes presses, no handle: Tab stops at it and Space or
// Enter presses it as a click at its middle would.  A click gives it no
// focus.
inline bool isPictureButton(const Control& control) {
    return dynamic_cast<const Image*>(&control) && control.takesPresses() && !isDragHandle(control);
}
// The press of a picture button by Space or Enter: MouseDown, MouseUp and
// Click, with the left button at its middle.
void pressByKey(Control& button);

// Whether the control still exists (widgets outlive their controls briefly).
bool isAlive(const Control* control);

// The control, or a container it lies in, is being hidden: a control that
// holds the mouse inside it gets the rest of the press from the forms layer.
void noteHidden(const Control& control);
// Controls shown, hidden, moved, made, restacked, enabled or disabled so far,
// in any window: what the focus rule found in a window holds while it stays.
unsigned long rearrangementsMade();
// The control is going: it holds the mouse no longer.
void noteGone(const Control& control);

// The widget a container's children go into.
QWidget* childParentWidget(Container* container);

// Common event delivery for every control's widget.  The press gives the
// control the mouse until its buttons are up (`receiver`: the widget that
// took it).
void deliverMousePress(Control& control, QMouseEvent* event, QWidget* receiver);
void deliverMouseDoubleClick(Control& control, QMouseEvent* event);
void deliverMouseRelease(Control& control, QMouseEvent* event);
void deliverMouseMove(Control& control, QMouseEvent* event);
// KeyDown then KeyPress.  Returns the character to enter (0: none, or the key
// was dropped); `dropped` tells whether the widget must ignore the key.
int deliverKeyPress(Control& control, QKeyEvent* event, bool& dropped);
// KeyUp, only for the control that took the key's press.
void deliverKeyRelease(Control& control, QKeyEvent* event);
// A key press reaches a widget (a control's or any other, a message box's):
// the key is no control's until a control takes the press.
void keyPressArriving(const QKeyEvent& event);
// Text an input method commits, as the keys of its characters would bring
// it: KeyPress for each character (which may refuse or change it), then
// `enter` with what is left, then KeyUp.
void deliverCommitted(Control& control, const std::function<void(const QString& kept)>& enter,
                      const QString& committed);

int windowsKeyCode(const QKeyEvent* event);
int keyAsciiOf(const QKeyEvent* event);
int shiftMaskOf(Qt::KeyboardModifiers modifiers);
int buttonMaskOf(Qt::MouseButtons buttons);

// Passes every character of `incoming` through the control's KeyPress filter
// and returns what is left.
QString filterCharacters(Control& control, const QString& incoming);

}  // namespace tallyro::forms::detail
