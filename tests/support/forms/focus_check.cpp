/*
 * Finds out whether the control holding the keyboard focus can be seen and used, and whether
 * clicks that should leave the focus alone do so. focusProblems activates the window and passes on
 * to focusProblemsAsItStands, which sets the window's active control against where keys really go,
 * what lies in front of it, and how it looks with and without the focus. The look is judged by
 * comparing pictures, taken while the focus is moved away for a moment and its events are held
 * back. The click check first gathers its spots through a map from widgets to controls, then
 * clicks them one after another and repeats the focus check after each.
 */
#include "support/forms/focus_check.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/focus_watch.h"
#include "platform/forms/list_scroll_bars.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro::forms::testing {

using detail::Access;

namespace {

// Walks up to the window, because a control that is enabled itself still cannot be used inside a
// disabled container.
bool enabledThroughout(const Control& control) {
    for (const Control* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

// A box that takes typing shows its focus by its caret.
bool showsACaret(const Control& control) {
    QWidget* widget = Access::widget(control);
    // A read-only or frameless line edit is not taken to show a caret, so the caller goes on to
    // compare pictures of it.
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
    // A filter on the application sees events before the widgets they are meant for, so one filter
    // covers every window and control.
    FocusEventsHeld() { qApp->installEventFilter(this); }
    ~FocusEventsHeld() override { qApp->removeEventFilter(this); }

protected:
    // Returning true stops the event there. All other event types pass on untouched.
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
    // Pictures of different sizes cannot be compared pixel by pixel, so the result is one more
    // than the loop could ever count: 101 for a 10 by 10 picture.
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    // Brightness runs from 0 to 255 and a step of 80 counts. A black dot on a grey of 192 is
    // counted, a tint from 255 to 240 is not.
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
    // Guarded, so that it turns null should the widget be destroyed while the focus is away.
    QPointer<QWidget> focused = window->focusWidget();
    if (!widget || !focused) return false;
    // Must be taken before the focus moves; the second picture is compared with it.
    const QImage withFocus = lookOf(*window, *widget);
    QImage without;
    {
        // Has to outlive both moves, there and back, hence the inner block. As no focus handler
        // runs, the second picture shows only what painting itself makes of the missing focus.
        FocusEventsHeld held;
        window->setFocus(Qt::OtherFocusReason);
        without = lookOf(*window, *widget);
        if (focused) focused->setFocus(Qt::OtherFocusReason);
    }
    // Fewer than eight clearly changed pixels do not count as a focus mark.
    return visiblyDifferingPixels(withFocus, without) >= 8;
}

// The panels open in front, or the window itself where none is.
std::vector<const Container*> areasInFront(const Form& form) {
    std::vector<const Container*> open = openPanels(form);
    if (open.empty()) open.push_back(&form);
    return open;
}

}  // namespace

// Counts every difference in colour, however faint, unlike visiblyDifferingPixels. Picture::pixel
// is asked in twips, so the pixel indices are multiplied up.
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
    // The caller must have taken `withoutFocus` before the control got the focus. A single
    // differing pixel, or a changed size, is enough to pass.
    if (!stop.hasFocus()) return ::testing::AssertionFailure() << "the control does not have the focus";
    if (differingPixels(shownPicture(stop), withoutFocus) == 0)
        return ::testing::AssertionFailure() << "the control looks the same with the focus as without it";
    return ::testing::AssertionSuccess();
}

std::vector<std::string> focusProblems(Form& form) {
    activateWindow(form);
    return focusProblemsAsItStands(form);
}

std::vector<std::string> focusProblemsAsItStands(Form& form) {
    QCoreApplication::processEvents();  // what the system has queued, as its event loop delivers it
    std::vector<std::string> problems;
    if (QApplication::activeWindow() != Access::widget(form))
        problems.push_back("the window is not in front: the keys typed next reach no control of it");
    const std::vector<const Container*> areas = areasInFront(form);
    bool anythingToUse = false;
    // A window with nothing to act on may be without a focused control; only otherwise is that a
    // problem.
    for (const Container* area : areas) anythingToUse = anythingToUse || !actedOnIn(*area).empty();
    Control* focused = form.ActiveControl();
    if (!focused) {
        if (anythingToUse) problems.push_back("no control has the focus (keys go to the window itself)");
        return problems;
    }
    const std::string name = describeControl(focused);
    if (!keysGoTo(form, *focused))
        problems.push_back(name + " has the focus, but its keys go to a " + keyReceiverKind(form));
    // Returns here, since a hidden control has no place or look to judge. A disabled one is still
    // checked further.
    if (!focused->isShowing()) {
        problems.push_back(name + " has the focus, but is hidden");
        return problems;
    }
    if (!enabledThroughout(*focused)) problems.push_back(name + " has the focus, but is disabled");
    const InFront front = inFrontAtMiddle(*focused);
    if (front == InFront::Covered) problems.push_back(name + " has the focus, but lies under another control");
    if (front == InFront::Neither) problems.push_back(name + " has the focus, but does not show at its middle");
    // The look is compared last, and only when it can mean something: a covered control would show
    // what lies over it, and one that gets no keys does not hold the system's focus. looksFocused
    // also moves the focus, so it runs only when needed.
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

namespace {

// Every control of the container, at any depth, by its widget.
void collectByWidget(const Container& container, std::map<const QWidget*, Control*>& found) {
    // The container itself is not entered in the map; WindowHits deals with the window separately.
    for (Control* child : container.Controls()) {
        if (QWidget* widget = Access::widget(*child)) found[widget] = child;
        if (auto* inner = dynamic_cast<const Container*>(child)) collectByWidget(*inner, found);
    }
}

// A hidden container is skipped with all it holds; a shown one comes before its children.
void collectShown(const Container& container, std::vector<Control*>& found) {
    for (Control* child : container.Controls()) {
        if (!child->isShowing()) continue;
        found.push_back(child);
        if (auto* inner = dynamic_cast<const Container*>(child)) collectShown(*inner, found);
    }
}

// The map is filled once, on construction, so an instance must not be used after controls have
// been added or removed.
class WindowHits {
public:
    explicit WindowHits(Form& form) : form_(form), window_(Access::widget(form)) {
        collectByWidget(form, byWidget_);
    }
    // The control a press at `at` (pixels of the window) reaches.
    Control* controlAt(QPoint at) const {
        // The widget found may be an inner part of a control, so the search climbs to the nearest
        // one a control owns. If none does, the press belongs to the window; outside the window
        // the result is null.
        for (QWidget* hit = window_->childAt(at); hit && hit != window_; hit = hit->parentWidget())
            if (const auto owner = byWidget_.find(hit); owner != byWidget_.end()) return owner->second;
        return window_->rect().contains(at) ? &form_ : nullptr;
    }
    // Tells a list's bar from its lines, where controlAt names the list for both.
    bool scrollBarAt(QPoint at) const {
        for (QWidget* hit = window_->childAt(at); hit && hit != window_; hit = hit->parentWidget())
            if (qobject_cast<QScrollBar*>(hit)) return true;
        return false;
    }
    // Clipped to the window only, not to the containers between, so spots taken from it are still
    // checked with controlAt. Empty when the control lies wholly outside.
    QRect placeOf(const Control& control) const {
        if (&control == &form_) return window_->rect();
        QWidget* widget = Access::widget(control);
        return QRect(widget->mapTo(window_, QPoint(0, 0)), widget->size()) & window_->rect();
    }

private:
    Form& form_;
    QWidget* window_;
    std::map<const QWidget*, Control*> byWidget_;
};

// Aims at the middle of the pixel: at 15 twips to the pixel, pixel 10 becomes 157.
SpotOfNoControl spotAt(QPoint at, std::string what) {
    return {at.x() * kTwipsPerPixel + kTwipsPerPixel / 2, at.y() * kTwipsPerPixel + kTwipsPerPixel / 2,
            std::move(what)};
}

// Where a click on a panel reaches the panel itself, nothing lying on it.
std::optional<QPoint> emptySpotOf(const WindowHits& hits, const Control& panel) {
    // Tries a grid from the top left, 2 pixels in from the edge: with a height of 20 from 0, rows
    // 2, 9 and 16. A gap narrower than the step can be missed, and then there is no spot.
    const QRect place = hits.placeOf(panel);
    constexpr int kStep = 7;
    for (int y = place.top() + 2; y < place.bottom() - 1; y += kStep)
        for (int x = place.left() + 2; x < place.right() - 1; x += kStep)
            if (hits.controlAt(QPoint(x, y)) == &panel) return QPoint(x, y);
    return std::nullopt;
}

// The far end of a scroll bar (its down or right arrow), `place` pixels of
// the window.
QPoint farEndOf(const QRect& place) {
    // Half the thickness in from the end: a bar 16 wide and 100 high at 0,0 gives the point 7,91.
    const bool vertical = place.height() > place.width();
    const int thickness = vertical ? place.width() : place.height();
    return vertical ? QPoint(place.center().x(), place.bottom() - thickness / 2)
                    : QPoint(place.right() - thickness / 2, place.center().y());
}

bool takesNoKeys(const Control& control) { return !control.KeyDown && !control.KeyUp && !control.KeyPress; }

bool takesNoPressNorKeys(const Control& control) { return !control.takesPresses() && takesNoKeys(control); }

}  // namespace

std::vector<SpotOfNoControl> spotsOfNoControl(Form& form) {
    const WindowHits hits(form);
    std::vector<SpotOfNoControl> spots;
    std::vector<Control*> shown;
    collectShown(form, shown);
    // The window is not among `shown`, so its own background is looked for here.
    if (const auto spot = emptySpotOf(hits, form)) spots.push_back(spotAt(*spot, "the window's background"));
    for (Control* control : shown) {
        const std::string name = describeControl(control);
        const QRect place = hits.placeOf(*control);
        if (place.isEmpty()) continue;
        if (dynamic_cast<const Container*>(control) && takesNoKeys(*control)) {
            if (const auto spot = emptySpotOf(hits, *control)) spots.push_back(spotAt(*spot, "the empty spot of " + name));
        } else if ((dynamic_cast<const Label*>(control) || dynamic_cast<const Image*>(control)) &&
                   takesNoPressNorKeys(*control) && hits.controlAt(place.center()) == control) {
            spots.push_back(spotAt(place.center(), "the middle of " + name));
        } else if (dynamic_cast<const ScrollBar*>(control) && hits.controlAt(farEndOf(place)) == control) {
            spots.push_back(spotAt(farEndOf(place), "the scroll bar " + name));
        } else if (auto* list = dynamic_cast<ListBox*>(control)) {
            // The strips are measured in twips from the list's corner, so they are turned into
            // pixels and moved to the list's place in the window.
            for (const ListBarStrip& strip : scrollBarsShown(*list)) {
                const QRect bar(place.topLeft() + QPoint(detail::px(strip.left), detail::px(strip.top)),
                                QSize(detail::px(strip.width), detail::px(strip.height)));
                const QPoint end = farEndOf(bar);
                // Both must hold: the click reaches this list, and lands on a bar rather than on a
                // line it would choose.
                if (hits.controlAt(end) == control && hits.scrollBarAt(end))
                    spots.push_back(spotAt(end, "the scroll bar of " + name));
            }
        }
    }
    return spots;
}

std::vector<std::string> focusProblemsAfterClicksOnNoControl(Form& form) {
    activateWindow(form);
    std::vector<std::string> problems;
    for (const SpotOfNoControl& spot : spotsOfNoControl(form)) {
        // Read anew for each spot, so a focus that has moved is reported for the click that moved
        // it and not for those after it.
        Control* before = form.ActiveControl();
        clickAt(form, spot.x, spot.y);
        Control* after = form.ActiveControl();
        // The click may have destroyed or hidden the control, and then losing the focus is no
        // problem. isAlive must be asked before the control is touched.
        if (before && after != before && detail::isAlive(before) && before->isShowing())
            problems.push_back("a click on " + spot.what + " took the focus from " + describeControl(before) +
                               " to " + describeControl(after));
        for (const std::string& problem : focusProblems(form))
            problems.push_back("after a click on " + spot.what + ": " + problem);
    }
    return problems;
}

}  // namespace tallyro::forms::testing
