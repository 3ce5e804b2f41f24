/*
 * Drives forms and their controls as a person would, by mouse, keyboard, clipboard and input
 * method, and reads back what they draw, so that tests can check both. Mouse events take one of
 * two paths: straight to a control's widget, at a point counted from the control, or to the
 * window, where Qt picks the widget under the pointer and a control lying in front takes the
 * click. Checks of the drawing grab a widget into an image and compare pixels, converting between
 * twips and pixels on the way. The application object has to exist before any widget does, which
 * the fixture sees to; the fixture also sets the process-wide handlers and screen size before each
 * test and puts them back after it.
 */
#include "support/forms/forms_testing.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "platform/forms/control_metrics.h"
#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/detail/text_widgets.h"
#include "platform/forms/focus_frame.h"
#include "platform/forms/fonts.h"

namespace tallyro::forms::testing {

using detail::Access;
using detail::qs;

namespace {

// The widget that receives a control's keys (an editable combo's editor).
QWidget* keyWidgetOf(Control& control) {
    QWidget* widget = Access::widget(control);
    // lineEdit() is null for a combo that cannot be edited; such a combo takes the keys itself.
    if (auto* combo = dynamic_cast<QComboBox*>(widget); combo && combo->lineEdit()) return combo->lineEdit();
    return widget;
}

// The widget that receives a control's mouse (a scroll area's viewport).
QWidget* mouseWidgetOf(Control& control) {
    QWidget* widget = Access::widget(control);
    // Qt's scroll areas, lists among them, handle the mouse on their viewport, so positions sent
    // there count from the viewport's corner and not from the frame around it.
    if (auto* area = dynamic_cast<QAbstractScrollArea*>(widget)) return area->viewport();
    return widget;
}

// The bits are tested one by one, so masks can be combined: kShiftMask | kCtrlMask gives both
// modifiers, 0 gives none.
Qt::KeyboardModifiers modifiersOf(int shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift & kShiftMask) modifiers |= Qt::ShiftModifier;
    if (shift & kCtrlMask) modifiers |= Qt::ControlModifier;
    if (shift & kAltMask) modifiers |= Qt::AltModifier;
    return modifiers;
}

// Names the one button that changed. Right goes before middle, and a value with neither bit, 0
// included, comes out as the left button.
Qt::MouseButton qtButton(int button) {
    if (button & kRightButton) return Qt::RightButton;
    if (button & kMiddleButton) return Qt::MiddleButton;
    return Qt::LeftButton;
}

// The buttons held down. Unlike in qtButton, 0 stays no button, which a move with nothing pressed
// needs.
Qt::MouseButtons qtButtons(int buttons) {
    Qt::MouseButtons result;
    if (buttons & kLeftButton) result |= Qt::LeftButton;
    if (buttons & kRightButton) result |= Qt::RightButton;
    if (buttons & kMiddleButton) result |= Qt::MiddleButton;
    return result;
}

// sendEvent delivers before it returns, so the handlers have run by then and the widget may be
// gone: callers that send a second event check first.
void sendMouse(QWidget* widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
               Qt::MouseButtons buttons, int shift) {
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, modifiersOf(shift));
    QCoreApplication::sendEvent(widget, &event);
}

// Widget pixels of a point given in twips from the control's inner corner
// (inside a picture box's border).
QPointF pixelsOf(const Control& control, double x, double y) {
    auto* container = dynamic_cast<const Container*>(&control);
    // Only containers have an inset. With an inset of 2, x = 3 * kTwipsPerPixel lands on widget
    // pixel 5; fractions of a pixel are kept.
    int inset = container ? Access::clientInset(*container) : 0;
    return QPointF(x / kTwipsPerPixel + inset, y / kTwipsPerPixel + inset);
}

// The widget the next key goes to: that of the active control, or the window's own where no
// control is active. Ask again for each key, since a handler may move the focus.
QWidget* focusTarget(Form& form) {
    Control* active = form.ActiveControl();
    return active ? keyWidgetOf(*active) : Access::widget(form);
}

// The release goes to the widget that got the press, even when the press moved the focus, so the
// widget has to live through the press.
void sendKey(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Digits and letters have the same codes in Qt and pass unchanged. Function and number pad keys
// are moved by their distance from the first: key::F1 + 4 gives Qt::Key_F5, and key::Numpad0 + 7
// gives Qt::Key_7, the same as the digit above the letters. A code not listed becomes Key_unknown.
int qtKeyOf(int keyCode) {
    if (keyCode >= key::Digit0 && keyCode <= key::Digit0 + 9) return keyCode;
    if (keyCode >= key::A && keyCode <= key::A + 25) return keyCode;
    if (keyCode >= key::F1 && keyCode <= key::F1 + 11) return Qt::Key_F1 + keyCode - key::F1;
    if (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 9) return Qt::Key_0 + keyCode - key::Numpad0;
    switch (keyCode) {
        case key::Back: return Qt::Key_Backspace;
        case key::Tab: return Qt::Key_Tab;
        case key::Return: return Qt::Key_Return;
        case key::Escape: return Qt::Key_Escape;
        case key::Space: return Qt::Key_Space;
        case key::PageUp: return Qt::Key_PageUp;
        case key::PageDown: return Qt::Key_PageDown;
        case key::End: return Qt::Key_End;
        case key::Home: return Qt::Key_Home;
        case key::Left: return Qt::Key_Left;
        case key::Up: return Qt::Key_Up;
        case key::Right: return Qt::Key_Right;
        case key::Down: return Qt::Key_Down;
        case key::Insert: return Qt::Key_Insert;
        case key::Delete: return Qt::Key_Delete;
        default: return Qt::Key_unknown;
    }
}

// The text a key press carries, which is what Qt's text boxes insert. Keys that write nothing,
// such as the arrows, give an empty string.
QString textOfKey(int keyCode, int shift) {
    if (shift & kCtrlMask) {
        // Ctrl with a letter gives the control character by its place in the alphabet: V, 21 after
        // A, gives 22. Shift makes no difference here.
        if (keyCode >= key::A && keyCode <= key::A + 25) return QString(QChar(keyCode - key::A + 1));
        return {};
    }
    // The letter codes are those of the capitals, so without Shift 32 is added: 65 (A) becomes 97
    // (a).
    if (keyCode >= key::A && keyCode <= key::A + 25)
        return QString(QChar((shift & kShiftMask) ? keyCode : keyCode + 32));
    if (keyCode >= key::Digit0 && keyCode <= key::Digit0 + 9) return QString(QChar(keyCode));
    if (keyCode >= key::Numpad0 && keyCode <= key::Numpad0 + 9) return QString(QChar('0' + keyCode - key::Numpad0));
    switch (keyCode) {
        case key::Back: return QStringLiteral("\b");
        case key::Tab: return QStringLiteral("\t");
        case key::Return: return QStringLiteral("\r");
        case key::Escape: return QString(QChar(27));
        case key::Space: return QStringLiteral(" ");
        default: return {};
    }
}

void putOnClipboard(std::string_view text) { QGuiApplication::clipboard()->setText(qs(text)); }

// Hands a mouse event to the window itself, which routes it as it routes the
// system's: Qt picks the widget under the pointer for a press and the widget
// that took the press for what follows.
void sendToWindow(Form& form, QEvent::Type type, double x, double y, Qt::MouseButton button,
                  Qt::MouseButtons buttons) {
    QWidget* window = Access::widget(form);
    window->winId();  // the system window the events come through
    QWindow* handle = window->windowHandle();
    // Rounded down to whole pixels, as a pointer has them: 2.5 pixels gives 2, and a point just
    // left of the window gives -1, not 0.
    const QPointF at(std::floor(x / kTwipsPerPixel), std::floor(y / kTwipsPerPixel));
    QMouseEvent event(type, at, at, handle->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &event);
}

}  // namespace

// Does nothing when an application exists already, so it can be called before each test. The
// object made here is kept until the process ends.
void ensureApplication() {
    if (qApp) return;
    // Qt reads the platform when the application is built, so it has to be set before that. A
    // value already in the environment wins; otherwise the tests run without a display.
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps using argc and argv for as long as it lives, so they are static and not
    // locals that end with this call.
    static int argc = 1;
    static char name[] = "tallyro-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    // Tests close their last window again and again; that must not ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    installKeyWatch();
}

// Deletions put off with deleteLater wait for an event loop to carry them out. Sending them here
// ends those widgets now, so that they do not live on into the next test.
void settle() {
    unloadAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Fixture ----

FormsTest::FormsTest() { ensureApplication(); }
FormsTest::~FormsTest() = default;

// Gives each test the same screen of 1024 by 768 pixels, so that results do not hang on the
// machine. The two handlers capture this fixture, which is why TearDown has to take them off
// before it dies.
void FormsTest::SetUp() {
    resetProgramEnd();
    setScreenPixels(1024, 768);
    setBeepHandler([this] { ++beeps; });
    setWebAddressHandler([this](std::string_view address) {
        openedAddresses.emplace_back(address);
        return true;
    });
    escapeKeyState();  // forget an Esc of an earlier test
}

// The forms are unloaded first, while the handlers and the scripted messages are still in place,
// so that whatever unloading sets off still meets them. The count of pending messages is read
// after that for the same reason.
void FormsTest::TearDown() {
    settle();
    EXPECT_EQ(messages.pending(), 0u) << "scripted message boxes that never came";
    resetScreenPixels();
    setBeepHandler({});
    setWebAddressHandler({});
    resetProgramEnd();
}

// ---- Mouse ----

void mouseDown(Control& control, int button, int shift, double x, double y) {
    EventScope scope;
    // In Qt a press counts its own button among those held, while a release reports the state
    // after it: mouseUp therefore passes no button as held.
    sendMouse(mouseWidgetOf(control), QEvent::MouseButtonPress, pixelsOf(control, x, y), qtButton(button),
              qtButtons(button), shift);
}

// Takes widget pixels as they are, without pixelsOf, so (0, 0) is the outermost corner and a press
// can land on a picture box's border.
void mouseDownAtOuterPixel(Control& control, int x, int y) {
    EventScope scope;
    sendMouse(mouseWidgetOf(control), QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton, Qt::LeftButton, 0);
}

void mouseUp(Control& control, int button, int shift, double x, double y) {
    EventScope scope;
    sendMouse(mouseWidgetOf(control), QEvent::MouseButtonRelease, pixelsOf(control, x, y), qtButton(button),
              Qt::NoButton, shift);
}

void mouseMove(Control& control, int buttons, int shift, double x, double y) {
    // A move changes no button, so the event names none and only `buttons` tells what is held: 0
    // is plain hovering, kLeftButton a drag.
    EventScope scope;
    sendMouse(mouseWidgetOf(control), QEvent::MouseMove, pixelsOf(control, x, y), Qt::NoButton, qtButtons(buttons),
              shift);
}

void click(Control& control, double x, double y, int button, int shift) {
    EventScope scope;
    mouseDown(control, button, shift, x, y);
    // A handler of the press may unload the form. The control is then gone and must not be
    // touched, so the release is left out.
    if (detail::isAlive(&control)) mouseUp(control, button, shift, x, y);
}

// A left click marked as coming from the window system. Qt gives a widget the focus by a click
// just for events marked so, which the other mouse helpers' events are not.
void systemClick(Control& control, double x, double y) {
    EventScope scope;
    QPointer<QWidget> widget(mouseWidgetOf(control));
    // Worked out once, before the press, so that the loop need not touch the control again after a
    // handler may have destroyed it.
    const QPointF at = pixelsOf(control, x, y);
    for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                 std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        if (!widget) return;
        QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&event);
        // Goes to notify directly, because sendEvent would take the mark of a system event off
        // again.
        QApplication::instance()->notify(widget, &event);
    }
}

void mouseDownAt(Form& form, double x, double y, int button) {
    EventScope scope;
    sendToWindow(form, QEvent::MouseButtonPress, x, y, qtButton(button), qtButtons(button));
}

void mouseMoveAt(Form& form, double x, double y, int buttons) {
    EventScope scope;
    sendToWindow(form, QEvent::MouseMove, x, y, Qt::NoButton, qtButtons(buttons));
}

void mouseUpAt(Form& form, double x, double y, int button) {
    EventScope scope;
    sendToWindow(form, QEvent::MouseButtonRelease, x, y, qtButton(button), Qt::NoButton);
}

void clickAt(Form& form, double x, double y) {
    EventScope scope;
    // Clears itself when the press closes the form and its widget is destroyed; the release then
    // has no window to go to.
    QPointer<QWidget> window(Access::widget(form));
    mouseDownAt(form, x, y);
    if (window) mouseUpAt(form, x, y);
}

// Clicks the middle of the control through the window, so whatever lies in front there gets the
// click, even if it is not this control. Use click to reach the control regardless.
void clickWhereShown(Control& control) {
    Form* form = control.ParentForm();
    if (!form) return;
    const WindowRect place = rectOnWindow(control);
    clickAt(*form, place.left + place.width / 2, place.top + place.height / 2);
}

// Presses and releases a picture button at its middle and tells whether its look changed while
// held and came back afterwards. The button is read again after each event, so it has to outlive
// both.
PressLook clickPictureButton(Image& button) {
    Form* form = button.ParentForm();
    if (!form) return {};
    const Picture rest = button.Picture();
    // At rest means shown, in front at its centre and holding the picture it began with. A button
    // that swaps its picture thus counts as changed, and so does one that hides itself or is
    // covered by another.
    const auto looksAtRest = [&] {
        return button.isShowing() && frontmostAtCentre(button) && button.Picture().sameAs(rest);
    };
    if (!looksAtRest()) {
        ADD_FAILURE() << button.Name() << " is not shown in front where it stands";
        return {};
    }
    // The place is taken before the press: a button that hides or moves while held still gets its
    // release where the press went.
    const WindowRect place = rectOnWindow(button);
    const double x = place.left + place.width / 2, y = place.top + place.height / 2;
    PressLook look;
    mouseDownAt(*form, x, y);
    look.changedWhileHeld = !looksAtRest();
    mouseUpAt(*form, x, y);
    look.backAfterRelease = looksAtRest();
    return look;
}

// Follows Qt's order for a double click: press, release, then a double-click event in place of the
// second press, then release. The control is checked before each further event, as any of them may
// destroy it.
void doubleClick(Control& control, double x, double y) {
    EventScope scope;
    QWidget* widget = mouseWidgetOf(control);
    QPointF at = pixelsOf(control, x, y);
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, 0);
    if (!detail::isAlive(&control)) return;
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, 0);
    if (!detail::isAlive(&control)) return;
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, 0);
    if (!detail::isAlive(&control)) return;
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, 0);
}

void clickItem(ListBox& list, int index) {
    EventScope scope;
    auto* widget = static_cast<QListWidget*>(Access::widget(list));
    QListWidgetItem* item = widget->item(index);
    // An index outside the list has no item, and nothing is clicked.
    if (!item) return;
    // Item rectangles come from the last layout, so a list filled a moment ago has to be laid out
    // before they are asked for.
    widget->doItemsLayout();
    QRect rect = widget->visualItemRect(item);
    QPointF at = rect.isValid() ? QPointF(rect.center()) : QPointF(1, 1);
    QWidget* viewport = widget->viewport();
    // The press chooses the item; its Click may refill the list, which must
    // not count as the item still waiting to be chosen.
    int clicks = 0;
    // The wrapper put in its place calls this copy, so the program's own handler still runs while
    // the clicks are counted.
    std::function<void()> handler = list.Click;
    list.Click = [&clicks, handler] {
        ++clicks;
        if (handler) handler();
    };
    sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, 0);
    if (!detail::isAlive(&list)) return;
    // The wrapper refers to the local count and must not outlast this call. Where the list died in
    // the press it went with it, hence the check just above.
    list.Click = handler;
    if (clicks == 0 && list.ListIndex() != index) Access::userChoseItem(list, index);
    if (detail::isAlive(&list)) sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, 0);
}

// Scrolls the line into view and clicks it through the window, so that anything lying over the
// list there takes the click. clickItem reaches the line whatever covers it.
void clickItemWhereShown(Form& form, ListBox& list, int index) {
    EventScope scope;
    auto* widget = static_cast<QListWidget*>(Access::widget(list));
    QListWidgetItem* item = widget->item(index);
    if (!item) return;
    widget->scrollToItem(item);
    widget->doItemsLayout();
    const QPoint at = widget->viewport()->mapTo(Access::widget(form), widget->visualItemRect(item).center());
    // clickAt divides by kTwipsPerPixel again, which gives back the same whole pixel.
    clickAt(form, at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
}

// Draws the label 3000 twips wider for a moment and looks for ink past its real right edge. For a
// label 80 pixels wide, columns from 80 on must each match the last pixel of their row; a caption
// that runs on there would be cut off in the real label.
bool captionShownWhole(Label& label) {
    QWidget* widget = Access::widget(label);
    const int shownWidth = widget->width();
    const bool autoSize = label.AutoSize();
    const double width = label.Width();
    // Off while the width is changed, since a label that sizes itself would not keep the extra
    // room. The width goes back before AutoSize does.
    label.setAutoSize(false);
    label.setWidth(width + 3000);
    const QImage roomy = widget->grab().toImage();
    label.setWidth(width);
    label.setAutoSize(autoSize);
    // With room to spare nothing is drawn right of the label's own width.
    for (int y = 0; y < roomy.height(); ++y)
        for (int x = shownWidth; x < roomy.width(); ++x)
            if (roomy.pixel(x, y) != roomy.pixel(roomy.width() - 1, y)) return false;
    return true;
}

// Draws the box 3000 twips wider to learn how far its text reaches, then asks whether the real box
// has that column inside its border and shows the same pixels up to it.
bool textShownWhole(TextBox& box) {
    QWidget* widget = Access::widget(box);
    const QImage shown = widget->grab().toImage();
    const double width = box.Width();
    box.setWidth(width + 3000);
    const QImage roomy = widget->grab().toImage();
    box.setWidth(width);
    const int border = box.BorderStyle() == BorderStyle::None ? 0 : metrics::kSunkenBorder;
    // The last column the text reaches in the roomy box, its border left out.
    const int inside = roomy.width() - border;
    int last = -1;
    for (int y = border; y < roomy.height() - border; ++y)
        for (int x = border; x < inside; ++x)
            if (roomy.pixel(x, y) != roomy.pixel(inside - 1, y)) last = std::max(last, x);
    // Nothing is drawn in the roomy box either: no text is cut off.
    if (last < 0) return true;
    // In a box 100 pixels wide with a border of 2 the inside ends at column 97, so text reaching
    // column 98 does not fit.
    if (last >= shown.width() - border) return false;
    // Room alone is not enough: a box that has scrolled its text sideways or broken it differently
    // shows other pixels in these columns.
    for (int y = border; y < shown.height() - border; ++y)
        for (int x = border; x <= last; ++x)
            if (shown.pixel(x, y) != roomy.pixel(x, y)) return false;
    return true;
}

// grab paints the widget and its children by themselves, so anything lying over the control does
// not show in the picture.
Picture shownPicture(Control& control) { return detail::makePicture(Access::widget(control)->grab().toImage()); }

int shownInk(Control& control, double left, double top, double width, double height) {
    const QImage shown = Access::widget(control)->grab().toImage();
    // Cut to the control's own picture, so a part reaching past its edge counts just the pixels
    // that exist.
    const QRect part = QRect(detail::px(left), detail::px(top), detail::px(width), detail::px(height)) & shown.rect();
    int ink = 0;
    // Ink is anything in the darker half of the greys, 0 to 127; pale smoothing at a character's
    // edge is left out.
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) ink += qGray(shown.pixel(x, y)) < 128;
    return ink;
}

void doubleClickItem(ListBox& list, int index) {
    EventScope scope;
    clickItem(list, index);
    if (!detail::isAlive(&list)) return;
    auto* widget = static_cast<QListWidget*>(Access::widget(list));
    // Looked up again after the first click, whose handler may have refilled the list: the old
    // item may be gone, and the line at this index may have moved.
    QListWidgetItem* item = widget->item(index);
    if (!item) return;
    const QRect rect = widget->visualItemRect(item);
    const QPointF at = rect.isValid() ? QPointF(rect.center()) : QPointF(1, 1);
    sendMouse(widget->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, 0);
    if (detail::isAlive(&list))
        sendMouse(widget->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, 0);
}

void chooseItem(ComboBox& combo, int index) {
    EventScope scope;
    auto* widget = static_cast<QComboBox*>(Access::widget(combo));
    widget->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a person's choice.
    // Emitting it here also covers choosing the entry that was current already.
    emit widget->activated(index);
}

void pressKeyInDroppedList(ComboBox& combo, int keyCode) {
    EventScope scope;
    auto* widget = static_cast<QComboBox*>(Access::widget(combo));
    // The key goes to the dropped list's own view, where Qt handles moving and choosing, and not
    // to the combo or its editor.
    sendKey(widget->view(), qtKeyOf(keyCode), Qt::NoModifier, textOfKey(keyCode, 0));
}

void clickComboText(ComboBox& combo) {
    EventScope scope;
    auto* widget = static_cast<QComboBox*>(Access::widget(combo));
    QWidget* text = widget->lineEdit() ? static_cast<QWidget*>(widget->lineEdit()) : widget;
    // Three pixels in from the top left corner, which is on the text side and away from the arrow.
    sendMouse(text, QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, 0);
    if (detail::isAlive(&combo))
        sendMouse(text, QEvent::MouseButtonRelease, QPointF(3, 3), Qt::LeftButton, Qt::NoButton, 0);
}

namespace {

// A stretch of drawn text across a line's picture, in pixel columns.
struct Ink {
    int left = 0, right = 0;  // right: the column after its last
};

// The stretches of pixels that differ from the line's background (the most
// common colour of their pixel row: a current line may be shaded from top to
// bottom), stretches closer than `gap` columns joined.
std::vector<Ink> inkAlong(const QImage& line, int gap) {
    std::vector<QRgb> background(static_cast<std::size_t>(line.height()));
    for (int y = 0; y < line.height(); ++y) {
        std::map<QRgb, int> counts;
        for (int x = 0; x < line.width(); ++x) ++counts[line.pixel(x, y)];
        background[static_cast<std::size_t>(y)] =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
                ->first;
    }
    std::vector<Ink> runs;
    for (int x = 0; x < line.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < line.height() && !ink; ++y) ink = line.pixel(x, y) != background[static_cast<std::size_t>(y)];
        if (!ink) continue;
        // With ink in columns 4 to 9 and again from 12, the first run's right is 10 and the
        // distance is 2: a gap of 3 joins them, a gap of 2 keeps them apart. A gap of 1 joins just
        // the columns that touch.
        if (!runs.empty() && x - runs.back().right < gap) runs.back().right = x + 1;
        else runs.push_back({x, x + 1});
    }
    return runs;
}

// A font's size is in points, 20 twips each: at 15 twips to the pixel, 12 points are 240 twips or
// 16 pixels.
double emPixels(const Font& font) { return font.size * 20 / kTwipsPerPixel; }

// The pixels from a text's first drawn character to its last, as measured
// (the blanks around it draw nothing).
double inkedPixels(const Font& font, const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    // For two blanks, "ab" and a blank, first is 2 and the last is 3, so the two characters
    // between are measured.
    return textWidth(font, text.substr(first, text.find_last_not_of(' ') - first + 1)) / kTwipsPerPixel;
}

// From the first pixel column to the column after the last that differ from
// the line's ground, the colour of its first pixel (a stroke across many
// characters may outnumber the ground on its pixel row); empty: {0, 0}.
Ink inkSpan(const QImage& line) {
    if (line.isNull()) return {};
    const QRgb ground = line.pixel(0, 0);
    // Starts inside out: the first differing pixel sets both ends, and if there is none right
    // stays at 0 and the result is empty.
    Ink ink{line.width(), 0};
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x)
            if (line.pixel(x, y) != ground) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
            }
    return ink.right > ink.left ? ink : Ink{};
}

// The pixel columns from a line's first drawn pixel to the column after its
// last, the line painted as its list paints it over a room wide enough for
// all of it: the last character's ink counts where it ends short of its
// advance and where it reaches past it.
int drawnInkColumns(ListBox& list, QListWidget* widget, int index) {
    const QModelIndex item = widget->model()->index(index, 0);
    const double em = emPixels(list.Font());
    // Eight ems more than the text measures, so that ink reaching past the last character's
    // advance still falls inside the image.
    const int width = static_cast<int>(std::ceil((textWidth(list.Font(), list.List(index)) / kTwipsPerPixel) + 8 * em));
    QImage image(width, widget->visualRect(item).height(), QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Base));
    {
        // The painter has its own block because it must have finished before the image is read.
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(widget->viewport());
        // A selected, focused or hovered line may have a shaded ground or a frame. Without these
        // states the first pixel is plain ground, as inkSpan needs it.
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.rect = QRect(0, 0, width, image.height());
        option.widget = widget;
        widget->itemDelegate()->paint(&painter, option, item);
    }
    const Ink ink = inkSpan(image);
    return ink.right - ink.left;
}

// The part of a line an item view shows now, as drawn, without its edge
// pixels (where a focus frame may run round it).
QImage shownRow(QAbstractItemView* view, const QModelIndex& index) {
    // Also cut to the viewport, so a long line comes back just as far as it is in view. A line
    // scrolled out of view gives a null image.
    const QRect rect = view->visualRect(index).intersected(view->viewport()->rect()).adjusted(1, 1, -1, -1);
    return rect.isEmpty() ? QImage() : view->viewport()->grab(rect).toImage();
}

QListWidget* listWidgetOf(ListBox& list) {
    QCoreApplication::processEvents();  // the list laid out as the user then sees it
    return static_cast<QListWidget*>(Access::widget(list));
}

// Line `index` brought into view, scrolled sideways to `value` (clamped).
QImage lineScrolledTo(QListWidget* widget, int index, int value) {
    QListWidgetItem* item = widget->item(index);
    if (!item) return {};
    widget->scrollToItem(item);
    // Set after scrollToItem, which may move the sideways bar as well.
    widget->horizontalScrollBar()->setValue(value);
    return shownRow(widget, widget->indexFromItem(item));
}

}  // namespace

// Blanks narrower than one em count as part of a column, wider ones start the next. The line is
// read unscrolled, and the starts count from the left edge of shownRow's picture, one pixel inside
// the line.
std::vector<double> shownColumnStarts(ListBox& list, int index) {
    const QImage line = lineScrolledTo(listWidgetOf(list), index, 0);
    std::vector<double> starts;
    for (const Ink& ink : inkAlong(line, static_cast<int>(emPixels(list.Font()))))
        starts.push_back(ink.left * kTwipsPerPixel);
    return starts;
}

// The same for any control, over its full height and counted from its outer left edge.
std::vector<double> shownColumnStarts(Control& control) {
    const QImage shown = Access::widget(control)->grab().toImage();
    std::vector<double> starts;
    for (const Ink& ink : inkAlong(shown, static_cast<int>(emPixels(control.Font()))))
        starts.push_back(ink.left * kTwipsPerPixel);
    return starts;
}

std::vector<double> shownColumnStarts(Control& control, double top, double height, double gap) {
    QWidget* widget = Access::widget(control);
    const QRect strip(0, static_cast<int>(std::lround(top / kTwipsPerPixel)), widget->width(),
                      static_cast<int>(std::lround(height / kTwipsPerPixel)));
    const QImage shown = widget->grab(strip).toImage();
    std::vector<double> starts;
    // The gap is rounded up to whole pixels, so 1.2 pixels asks for 2 free columns between two
    // starts.
    for (const Ink& ink : inkAlong(shown, static_cast<int>(std::ceil(gap / kTwipsPerPixel))))
        starts.push_back(ink.left * kTwipsPerPixel);
    return starts;
}

// Tells whether scrolling a line as far right as it goes brings its end into view. It compares the
// last inked column, counted from the unscrolled line's start, with where the ink begins plus the
// width it has when drawn with room to spare.
bool lineShownWholeAtRightEnd(ListBox& list, int index) {
    QListWidget* widget = listWidgetOf(list);
    const Ink atStart = inkSpan(lineScrolledTo(widget, index, 0));
    // Nothing is drawn, as for a blank line, so nothing can be cut off.
    if (atStart.right == 0) return true;
    QScrollBar* bar = widget->horizontalScrollBar();
    const Ink shown = inkSpan(lineScrolledTo(widget, index, bar->maximum()));
    if (shown.right == 0) return true;  // it ends left of where the list then starts
    // The bar moves by pixels. With ink from column 3 and 400 columns of it, the end is at 403:
    // scrolled by 110, the view has to show ink up to column 293.
    const int reached = shown.right + bar->value();
    return reached >= atStart.left + drawnInkColumns(list, widget, index);
}

ShownLine shownLine(ListBox& list, int index) {
    constexpr int kFaintInk = 96;
    QListWidget* widget = listWidgetOf(list);
    QListWidgetItem* item = widget->item(index);
    if (!item) return {};
    // Just visible pixels can be grabbed, so the line is brought into view first. Its edge rows
    // are kept, unlike in shownRow, because they are what is measured.
    widget->scrollToItem(item);
    const QRect rect = widget->visualItemRect(item);
    const QImage line = widget->viewport()->grab(rect).toImage();
    std::map<QRgb, int> counts;  // the ground: the most common colour
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x) ++counts[line.pixel(x, y)];
    const QRgb ground =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    // The faint edge pixels a character's smoothing lays on the next row
    // are not ink: a row of them reads as free.
    auto inked = [&](int y) {
        for (int x = 0; x < line.width(); ++x)
            if (std::abs(qGray(line.pixel(x, y)) - qGray(ground)) > kFaintInk) return true;
        return false;
    };
    ShownLine shown{rect.height(), 0, 0};
    while (shown.freeAbove < line.height() && !inked(shown.freeAbove)) ++shown.freeAbove;
    while (shown.freeBelow < line.height() && !inked(line.height() - 1 - shown.freeBelow)) ++shown.freeBelow;
    return shown;
}

::testing::AssertionResult everyLineDrawnClear(ListBox& list) {
    // A list without lines fails, since a check that looked at nothing would prove nothing.
    if (list.ListCount() < 1) return ::testing::AssertionFailure() << list.Name() << " holds no line";
    for (int i = 0; i < list.ListCount(); ++i) {
        const ShownLine line = shownLine(list, i);
        // The drawn height must equal the list's line height exactly, with at least one free row
        // above and below, so that characters of neighbouring lines do not touch. The first line
        // that breaks this is the one reported.
        if (line.height * kTwipsPerPixel != list.lineHeight() || line.freeAbove < 1 || line.freeBelow < 1)
            return ::testing::AssertionFailure()
                   << list.Name() << " line " << list.List(i) << ": " << line.height << " px high, "
                   << line.freeAbove << " free above, " << line.freeBelow << " below";
    }
    return ::testing::AssertionSuccess();
}

bool comboTextShownWhole(ComboBox& combo) {
    auto* widget = static_cast<QComboBox*>(Access::widget(combo));
    const int border = metrics::kComboBorder;
    const int arrow = combo.Style() == ComboStyle::SimpleCombo ? 0 : metrics::kComboArrow;
    // The room left for the text: inside the border and, except in a simple combo, left of the
    // arrow.
    const QRect room(border, border, widget->width() - 2 * border - arrow, widget->height() - 2 * border);
    const QImage text = widget->grab(room).toImage();
    const std::vector<Ink> ink = inkAlong(text, 1);
    // No ink is right just for a text that is empty or all blanks.
    if (ink.empty()) return combo.Text().find_first_not_of(' ') == std::string::npos;
    const Font shown = combo.shownFont();
    const double measured = inkedPixels(shown, combo.Text());
    // A quarter of an em is allowed for, since a character's ink may end short of its measured
    // advance. With 100 pixels measured and an em of 16, 96 drawn columns are enough.
    return ink.back().right - ink.front().left >= measured - emPixels(shown) / 4 && ink.back().right <= text.width();
}

bool droppedItemShownWhole(ComboBox& combo, int index) {
    auto* widget = static_cast<QComboBox*>(Access::widget(combo));
    QAbstractItemView* view = widget->view();
    const bool dropped = view->isVisible();
    // Opened just for the look when it is not down already, and closed again below in that case
    // alone, so the combo is left as it was found.
    if (!dropped) widget->showPopup();
    QCoreApplication::processEvents();
    const QModelIndex item = view->model()->index(index, widget->modelColumn());
    // The entry may lie below those the dropped list shows at once, and shownRow sees just what is
    // in view.
    view->scrollTo(item);
    const QImage row = shownRow(view, item);
    if (!dropped) widget->hidePopup();
    const std::vector<Ink> ink = inkAlong(row, 1);
    if (ink.empty()) return combo.List(index).find_first_not_of(' ') == std::string::npos;
    const double measured = inkedPixels(combo.Font(), combo.List(index));
    return ink.back().right - ink.front().left >= measured - emPixels(combo.Font()) / 4 &&
           ink.back().right <= row.width();
}

bool listDropped(ComboBox& combo) {
    auto* widget = static_cast<QComboBox*>(Access::widget(combo));
    return widget->view() && widget->view()->isVisible();
}

void dragThumb(ScrollBar& bar, int value) {
    EventScope scope;
    auto* widget = static_cast<QScrollBar*>(Access::widget(bar));
    // While the slider counts as held, setting its position is a drag to Qt, which reports it as
    // moved. Letting go then reports the release, so both of the bar's notices come as in a
    // person's drag.
    widget->setSliderDown(true);
    widget->setSliderPosition(value);
    widget->setSliderDown(false);
}

// ---- Keyboard ----

void typeText(Form& form, std::string_view text) {
    EventScope scope;
    for (uint character : qs(text).toUcs4()) {
        // Asked for each character, since a handler may pass the focus on in the middle of the
        // text, and the rest then goes to the next control.
        QWidget* target = focusTarget(form);
        // Each of the two is a Return of its own, so "\r\n" presses it twice.
        if (character == '\r' || character == '\n') {
            sendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            continue;
        }
        char32_t c = character;
        QString typed = QString::fromUcs4(&c, 1);
        // Characters without a key listed below, accented ones for example, go as an unknown key;
        // their text is still carried for the box to insert.
        int qtKey = Qt::Key_unknown;
        if (character >= 'a' && character <= 'z') qtKey = Qt::Key_A + static_cast<int>(character - 'a');
        else if (character >= 'A' && character <= 'Z') qtKey = static_cast<int>(character);
        else if (character >= '0' && character <= '9') qtKey = static_cast<int>(character);
        else if (character == ' ') qtKey = Qt::Key_Space;
        else if (character == '"') qtKey = Qt::Key_QuoteDbl;
        else if (character == '.') qtKey = Qt::Key_Period;
        else if (character == '-') qtKey = Qt::Key_Minus;
        Qt::KeyboardModifiers modifiers =
            (character >= 'A' && character <= 'Z') || character == '"' ? Qt::ShiftModifier : Qt::NoModifier;
        sendKey(target, qtKey, modifiers, typed);
    }
}

void pressKey(Form& form, int keyCode, int shift) {
    EventScope scope;
    sendKey(focusTarget(form), qtKeyOf(keyCode), modifiersOf(shift), textOfKey(keyCode, shift));
}

std::vector<DrawOp> printedTexts(const PrintedDocument& document) {
    std::vector<DrawOp> texts;
    for (const PrintedPage& page : document.pages)
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text) texts.push_back(op);
    return texts;
}

double printableWidth(const PrintedDocument& document) {
    // A document on its own sheet brings its measures with it; otherwise they follow from paper
    // size and orientation.
    if (document.onSheet()) return document.sheetWidth;
    return Printer::printableWidth(document.paperSize, document.orientation);
}

double printableHeight(const PrintedDocument& document) {
    if (document.onSheet()) return document.sheetHeight;
    return Printer::printableHeight(document.paperSize, document.orientation);
}

void typeInto(Control& control, std::string_view text) {
    EventScope scope;
    // The text goes to the form's active control as it is after this, so a focus handler that
    // sends the focus elsewhere takes the text with it.
    control.SetFocus();
    if (Form* form = control.ParentForm()) typeText(*form, text);
}

// A message box closes on the press of Enter, and the release then reaches the window behind it. A
// loose widget takes the press here, and the form's control with the focus gets a release whose
// press it did not see.
void enterOnMessageBox(Form& form) {
    EventScope scope;
    QWidget messageBox;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&messageBox, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(focusTarget(form), &release);
}

// ---- Other ways text gets in ----

void pasteWithKeys(Form& form, std::string_view clipboardText) {
    putOnClipboard(clipboardText);
    // Counts 21 on from A to V. textOfKey adds the control character 22 to the press, as a
    // keyboard would.
    pressKey(form, key::A + ('V' - 'A'), kCtrlMask);
}

void pasteFromMenu(Control& box, std::string_view clipboardText) {
    EventScope scope;
    putOnClipboard(clipboardText);
    QWidget* widget = keyWidgetOf(box);
    // Calls the box's own paste directly, with no key event before it. A control whose key widget
    // is neither of these two kinds is left unchanged.
    if (auto* line = dynamic_cast<detail::FilteredLineEdit*>(widget)) line->pasteFiltered();
    else if (auto* plain = dynamic_cast<detail::FilteredPlainEdit*>(widget)) plain->pasteFiltered();
}

// Commits finished text as an input method does. No key press comes with it, so whatever a box
// checks in its key handling is not asked.
void composeText(Control& box, std::string_view text) {
    EventScope scope;
    QInputMethodEvent event;
    event.setCommitString(qs(text));
    QCoreApplication::sendEvent(keyWidgetOf(box), &event);
}

void typeUnmappedKey(Form& form, std::string_view character) {
    EventScope scope;
    constexpr quint32 kSpareKey = 8;  // the X key code such tools borrow
    const QString text = qs(character);
    // The key is the code of the capital, the text stays as typed: for é the key is 201 (É), the
    // native key and the text are é, 233. An empty text gives key 0.
    const int pressedKey = static_cast<int>(text.toUpper().toUcs4().value(0));
    QKeyEvent press(QEvent::KeyPress, pressedKey, Qt::NoModifier, kSpareKey, text.toUcs4().value(0), 0, text);
    QCoreApplication::sendEvent(focusTarget(form), &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, kSpareKey, 0, 0, QString());
    // The focus is asked for again, unlike in sendKey, so the release goes to the new control if
    // the press moved the focus.
    QCoreApplication::sendEvent(focusTarget(form), &release);
}

void dropText(Control& box, std::string_view text) {
    EventScope scope;
    QWidget* widget = keyWidgetOf(box);
    // Hands the text over without any drag events. The line editor is told a point, 2 pixels in
    // from its corner; the larger editor takes the text alone.
    if (auto* line = dynamic_cast<detail::FilteredLineEdit*>(widget)) line->dropTextAt(qs(text), QPoint(2, 2));
    else if (auto* plain = dynamic_cast<detail::FilteredPlainEdit*>(widget)) plain->dropText(qs(text));
}

void pressEscape() {
    // The widget belongs to no form, so no control handles the key: just what watches keys outside
    // the controls can notice it.
    QWidget anywhere;
    sendKey(&anywhere, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
}

void activateWindow(Form& form) {
    QWidget* widget = Access::widget(form);
    widget->activateWindow();
    // Activation arrives as an event, so it has to be handled before the caller relies on the
    // window being active.
    QCoreApplication::processEvents();
}

bool widgetShown(const Control& control) {
    QWidget* widget = Access::widget(control);
    return widget && widget->isVisible();
}

// Asks the window which widget lies at the control's centre. A control covered there counts as not
// in front even where its edges show.
bool frontmostAtCentre(const Control& control) {
    QWidget* widget = Access::widget(control);
    const Form* form = control.ParentForm();
    if (!widget || !form || !widget->isVisibleTo(Access::widget(*form))) return false;
    QWidget* window = Access::widget(*form);
    QPoint centre = widget->mapTo(window, widget->rect().center());
    // A grid drawn larger than its viewport: the centre of what it shows.
    if (isKeyedGrid(control)) {
        // The rectangle is cut by each parent up to the window. A grid 400 pixels high in a
        // 100-pixel viewport, not scrolled, has its own centre at 200, out of sight; the centre of
        // the part shown is near 50.
        QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (QWidget* c = widget->parentWidget(); c && c != window; c = c->parentWidget())
            shown &= QRect(c->mapTo(window, QPoint(0, 0)), c->size());
        if (shown.isEmpty()) return false;
        centre = shown.center();
    }
    QWidget* hit = window->childAt(centre);
    // The hit may be a part of the control, such as a combo's editor or a list's viewport, which
    // counts as the control.
    return hit && (hit == widget || widget->isAncestorOf(hit));
}

bool verticalScrollBarReachable(ListBox& list) {
    QListWidget* widget = listWidgetOf(list);
    const Form* form = list.ParentForm();
    if (!form) return false;
    QWidget* window = Access::widget(*form);
    QScrollBar* bar = widget->verticalScrollBar();
    // A bar the list does not need is hidden, and so not reachable.
    if (!bar->isVisibleTo(window)) return false;
    const QPoint middle = bar->mapTo(window, bar->rect().center());
    QWidget* hit = window->childAt(middle);
    return hit && (hit == bar || bar->isAncestorOf(hit));
}

double sidewaysScrollReach(const ListBox& list) {
    QCoreApplication::processEvents();  // the list laid out as the user then sees it
    const auto* widget = static_cast<const QListWidget*>(Access::widget(list));
    const QScrollBar* bar = widget->horizontalScrollBar();
    const Qt::ScrollBarPolicy policy = widget->horizontalScrollBarPolicy();
    const bool shows = policy == Qt::ScrollBarAlwaysOn ||
                       (policy == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    if (!shows) return 0;
    // The range plus one view's width is all that can be brought into sight: a range of 0 to 110
    // with a viewport 300 wide reaches 410 pixels, given in twips.
    return (bar->maximum() - bar->minimum() + widget->viewport()->width()) * kTwipsPerPixel;
}

// Looks at the list as it is scrolled now. The line has to lie in the view with its whole height,
// and nothing may cover its middle column near the top or the bottom.
bool lineShownInFront(ListBox& list, int index) {
    QListWidget* widget = listWidgetOf(list);
    QListWidgetItem* item = widget->item(index);
    const Form* form = list.ParentForm();
    if (!item || !form) return false;
    widget->doItemsLayout();
    const QRect line = widget->visualItemRect(item);
    const QRect view = widget->viewport()->rect();
    if (line.top() < view.top() || line.bottom() > view.bottom()) return false;
    QWidget* window = Access::widget(*form);
    for (const int y : {line.top() + 1, line.bottom() - 1}) {
        const QPoint at = widget->viewport()->mapTo(window, QPoint(line.center().x(), y));
        QWidget* hit = window->childAt(at);
        if (!hit || (hit != widget && !widget->isAncestorOf(hit))) return false;
    }
    return true;
}

bool WindowRect::meets(const WindowRect& other) const {
    // Edges that merely touch do not meet: one ending at 100 and one starting at 100 fail the
    // strict comparison.
    return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
           other.top < top + height;
}

WindowRect rectOnWindow(const Control& control) {
    QWidget* widget = Access::widget(control);
    const Form* form = control.ParentForm();
    if (!widget || !form) return {};
    // Mapped through all parents, so the place counts from the window's corner however deep the
    // control lies. The size is the widget's outer one and is not cut by containers. Without a
    // form the result is an empty rectangle.
    const QPoint corner = widget->mapTo(Access::widget(*form), QPoint(0, 0));
    return {corner.x() * kTwipsPerPixel, corner.y() * kTwipsPerPixel, widget->width() * kTwipsPerPixel,
            widget->height() * kTwipsPerPixel};
}

}  // namespace tallyro::forms::testing
