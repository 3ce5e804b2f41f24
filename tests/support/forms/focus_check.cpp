#include "support/forms/focus_check.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/focus_watch.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro::forms::testing {

using detail::Access;

namespace {

bool enabledThroughout(const Control& control) {
    for (const Control* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

// A box that takes typing shows its focus by its caret.
bool showsACaret(const Control& control) {
    QWidget* widget = Access::widget(control);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return !line->isReadOnly() && line->hasFrame();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->isEditable() && combo->lineEdit() &&
                                                              !combo->lineEdit()->isReadOnly();
    return false;
}

// Keeps every focus event from every widget while it lives: the system's
// focus can be moved for a look and moved back without any control of the
// window hearing of it.
class FocusEventsHeld : public QObject {
public:
    FocusEventsHeld() { qApp->installEventFilter(this); }
    ~FocusEventsHeld() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        return type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::FocusAboutToChange;
    }
};

// The window as the screen shows it where the control lies: what lies over
// the control shows too.
QImage lookOf(QWidget& window, QWidget& widget) {
    return window.grab(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size())).toImage();
}

// Pixels that differ so much in brightness that a person sees the change
// (a dotted frame over a face, not a faint tint on white).
int visiblyDifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 80;
    return differing;
}

// Whether the control looks otherwise with the focus than without it, as a
// person sees it: the system's focus is taken to the window itself for a
// moment, unheard by the controls, and given back.
bool looksFocused(Form& form, const Control& control) {
    QWidget* widget = Access::widget(control);
    QWidget* window = Access::widget(form);
    QPointer<QWidget> focused = window->focusWidget();
    if (!widget || !focused) return false;
    const QImage withFocus = lookOf(*window, *widget);
    QImage without;
    {
        FocusEventsHeld held;
        window->setFocus(Qt::OtherFocusReason);
        without = lookOf(*window, *widget);
        if (focused) focused->setFocus(Qt::OtherFocusReason);
    }
    return visiblyDifferingPixels(withFocus, without) >= 8;
}

// The panels open in front, or the window itself where none is.
std::vector<const Container*> areasInFront(const Form& form) {
    std::vector<const Container*> open = openPanels(form);
    if (open.empty()) open.push_back(&form);
    return open;
}

}  // namespace

int differingPixels(const Picture& a, const Picture& b) {
    if (a.size() != b.size()) return a.widthPixels() * a.heightPixels() + 1;
    int differing = 0;
    for (int y = 0; y < a.heightPixels(); ++y)
        for (int x = 0; x < a.widthPixels(); ++x)
            differing += a.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel) !=
                         b.pixel(x * kTwipsPerPixel, y * kTwipsPerPixel);
    return differing;
}

::testing::AssertionResult showsItsFocus(Control& stop, const Picture& withoutFocus) {
    if (!stop.hasFocus()) return ::testing::AssertionFailure() << "the control does not have the focus";
    if (differingPixels(shownPicture(stop), withoutFocus) == 0)
        return ::testing::AssertionFailure() << "the control looks the same with the focus as without it";
    return ::testing::AssertionSuccess();
}

std::vector<std::string> focusProblems(Form& form) {
    activateWindow(form);
    std::vector<std::string> problems;
    const std::vector<const Container*> areas = areasInFront(form);
    bool anythingToUse = false;
    for (const Container* area : areas) anythingToUse = anythingToUse || !actedOnIn(*area).empty();
    Control* focused = form.ActiveControl();
    if (!focused) {
        if (anythingToUse) problems.push_back("no control has the focus (keys go to the window itself)");
        return problems;
    }
    const std::string name = describeControl(focused);
    if (!keysGoTo(form, *focused))
        problems.push_back(name + " has the focus, but its keys go to a " + keyReceiverKind(form));
    if (!focused->isShowing()) {
        problems.push_back(name + " has the focus, but is hidden");
        return problems;
    }
    if (!enabledThroughout(*focused)) problems.push_back(name + " has the focus, but is disabled");
    const InFront front = inFrontAtMiddle(*focused);
    if (front == InFront::Covered) problems.push_back(name + " has the focus, but lies under another control");
    if (front == InFront::Neither) problems.push_back(name + " has the focus, but does not show at its middle");
    if (front == InFront::Itself && keysGoTo(form, *focused) && !showsACaret(*focused) &&
        !looksFocused(form, *focused))
        problems.push_back(name + " has the focus, but draws no focus");
    return problems;
}

::testing::AssertionResult focusShownInFront(Form& form) {
    const std::vector<std::string> problems = focusProblems(form);
    if (problems.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const std::string& problem : problems) failure << "\n  " << problem;
    return failure;
}

}  // namespace tallyro::forms::testing
