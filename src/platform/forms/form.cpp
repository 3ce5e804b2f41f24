#include "platform/forms/form.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <map>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/desktop.h"
#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/entry_edit.h"
#include "platform/forms/events.h"
#include "platform/forms/focus_watch.h"

namespace tallyro::forms {

using detail::Access;

namespace {

std::map<std::type_index, std::unique_ptr<Form>>& registry() {
    static std::map<std::type_index, std::unique_ptr<Form>> forms;
    return forms;
}

struct FocusWatch {
    std::function<void()> watcher;
    bool pending = false;
};

// Never destroyed: a window still loaded when the program ends goes with the
// other program-wide objects, and its going looks here.
std::map<const Form*, FocusWatch>& focusWatches() {
    static auto* watches = new std::map<const Form*, FocusWatch>;
    return *watches;
}

// The window that was in front when each window was shown: it takes the
// keys back when that window hides itself (a dialog left).
std::map<const Form*, QPointer<QWidget>>& windowsShownFrom() {
    static auto* windows = new std::map<const Form*, QPointer<QWidget>>;
    return *windows;
}

// Unloaded forms wait here until the running events are done.
std::vector<std::unique_ptr<Form>>& released() {
    static std::vector<std::unique_ptr<Form>> forms;
    return forms;
}

void destroyReleased() {
    auto forms = std::move(released());
    released().clear();
    forms.clear();
}

}  // namespace

Form::Form() : Container(nullptr) {
    detail::ControlImpl& im = impl();
    im.visible = false;
    im.width = 4800;
    im.height = 3600;
    im.backColor = kButtonFace;
    im.foreColor = kWindowText;
    auto* widget = new detail::ControlWidget(this, nullptr);
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    Access::attach(*this, widget);
}

Form::~Form() {
    focusWatches().erase(this);
    detail::forgetPickers(*this);
    windowsShownFrom().erase(this);
}

void Form::setCaption(std::string caption) {
    caption_ = std::move(caption);
    if (QWidget* widget = impl().widget) widget->setWindowTitle(detail::qs(caption_));
}

void Form::setPicture(const forms::Picture& picture) {
    picture_ = picture;
    if (QWidget* widget = impl().widget) widget->update();
}

void Form::setBorderStyle(forms::BorderStyle style) {
    borderStyle_ = style;
    QWidget* widget = impl().widget;
    if (!widget) return;
    bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::FramelessWindowHint, style == forms::BorderStyle::None);
    if (shown) widget->show();
}

void Form::setWindowState(forms::WindowState state) {
    if (state == windowState_) return;
    forms::WindowState previous = windowState_;
    windowState_ = state;
    if (state == forms::WindowState::Maximized) {
        normalLeft_ = Left();
        normalTop_ = Top();
        normalWidth_ = Width();
        normalHeight_ = Height();
        Move(0, 0, Screen::Width(), Screen::Height());
    } else if (previous == forms::WindowState::Maximized) {
        Move(normalLeft_, normalTop_, normalWidth_, normalHeight_);
    }
    if (QWidget* widget = impl().widget; widget && widget->isVisible()) {
        if (state == forms::WindowState::Minimized) widget->showMinimized();
        else widget->showNormal();
    }
}

void Form::Show() {
    Load();
    if (QWidget* inFront = QApplication::activeWindow(); inFront && inFront != impl().widget)
        windowsShownFrom()[this] = inFront;
    setVisible(true);
    if (QWidget* widget = impl().widget; widget && QGuiApplication::platformName() != "offscreen") {
        widget->raise();
        widget->activateWindow();
    }
}

void Form::setVisible(bool visible) {
    // A window in front that hides itself (a dialog printed or left) hands
    // the keys back to the window it was shown from, as a message box does;
    // the system, with no window manager, would leave no window in front.
    QWidget* widget = impl().widget;
    const QWidget* inFront = QApplication::activeWindow();
    const bool handsBack = !visible && Visible() && widget && (!inFront || inFront == widget);
    Control::setVisible(visible);
    if (visible && windowState_ == forms::WindowState::Minimized)
        if (widget) widget->showMinimized();
    if (const auto from = windowsShownFrom().find(this); handsBack && from != windowsShownFrom().end())
        detail::giveActivationBackLater(from->second);
}

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    raiseEvent([this] { Form_Load(); });
}

void Form::Unload() {
    if (unloading_) return;
    unloading_ = true;
    raiseEvent([this] { Form_Unload(); });
    setVisible(false);
    loaded_ = false;
    auto& forms = registry();
    for (auto entry = forms.begin(); entry != forms.end(); ++entry) {
        if (entry->second.get() != this) continue;
        released().push_back(std::move(entry->second));
        forms.erase(entry);
        whenEventsSettle(destroyReleased);
        return;
    }
    unloading_ = false;  // a window made by hand stays usable
}

namespace {

// The window's watcher runs once, when the events settle.
void noteFocusMoved(const Form& form) {
    const auto watch = focusWatches().find(&form);
    if (watch == focusWatches().end() || !watch->second.watcher || watch->second.pending) return;
    watch->second.pending = true;
    whenEventsSettle([&form] {
        const auto settled = focusWatches().find(&form);
        if (settled == focusWatches().end()) return;
        settled->second.pending = false;
        const std::function<void()> watcher = settled->second.watcher;
        raise(watcher);
    });
}

// A control draws its focus by the window's active control too, which can
// change while the system sends no focus event (the window not in front).
void repaintFocusLook(const Control* control) {
    QWidget* widget = control ? detail::Access::widget(*control) : nullptr;
    if (!widget) return;
    widget->update();
    // A scrolled area (a list, a multi-line box) draws in its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) area->viewport()->update();
}

bool liesWithin(const Control& control, const Container& container) {
    for (const Control* c = &control; c; c = c->Parent())
        if (c == &container) return true;
    return false;
}

// Each panel the focus comes into from outside remembers where it was, so
// that closing the panel can give it back there.
void noteWhereTheFocusCameFrom(const Control* to, Control* from) {
    for (Container* panel = to ? to->Parent() : nullptr; panel && !dynamic_cast<Form*>(panel);
         panel = panel->Parent()) {
        if (from && liesWithin(*from, *panel)) break;
        detail::ControlImpl& im = Access::impl(*panel);
        im.focusCameFrom = from;
        im.focusEntered = true;
    }
}

}  // namespace

void Form::moveFocusTo(Control* control) {
    if (activeControl_ == control) return;
    Control* previous = activeControl_;
    noteWhereTheFocusCameFrom(control, previous);
    activeControl_ = control;
    repaintFocusLook(previous);
    repaintFocusLook(control);
    if (previous) raise(previous->LostFocus);
    // A box taken anew: the person's next change there begins a new edit.
    if (auto* box = dynamic_cast<TextBox*>(control); box && activeControl_ == control) acceptEntry(*box);
    if (control && activeControl_ == control) raise(control->GotFocus);
    noteFocusMoved(*this);
    detail::notePickerFocus(*this);
}

void Form::focusItself() {
    moveFocusTo(nullptr);
    if (QWidget* widget = impl().widget) widget->setFocus(Qt::OtherFocusReason);
}

void Form::geometryChanged() { raise(Resize); }

void Form::paint(detail::Painter& painter) const {
    painter.qt.fillRect(QRect(QPoint(0, 0), painter.size), detail::qcolor(BackColor()));
    detail::paintPicture(painter.qt, picture_, QRect(QPoint(0, 0), painter.size), false);
    detail::paintOps(painter.qt, drawOps(), 1.0 / kTwipsPerPixel, painter.exposed);
}

void Form::drawingChanged(const DrawOp*) {
    if (QWidget* widget = impl().widget) widget->update();
}

namespace detail {

Form* findForm(std::type_index type) {
    auto found = registry().find(type);
    return found == registry().end() ? nullptr : found->second.get();
}

void adoptForm(std::type_index type, std::unique_ptr<Form> form) {
    Form& adopted = *form;
    registry()[type] = std::move(form);
    adopted.Load();
}

void Access::formClosedByUser(Form& form) { form.Unload(); }

void Access::formMovedByUser(Form& form, QPoint position, QSize size) {
    if (form.WindowState() != WindowState::Normal) return;
    ControlImpl& im = impl(form);
    // Only a change the user made: a size we set reads back as we set it.
    if (px(im.left) == position.x() && px(im.top) == position.y() && px(im.width) == size.width() &&
        px(im.height) == size.height())
        return;
    bool resized = px(im.width) != size.width() || px(im.height) != size.height();
    im.left = tw(position.x());
    im.top = tw(position.y());
    im.width = tw(size.width());
    im.height = tw(size.height());
    if (resized) raise(form.Resize);
}

}  // namespace detail

void unloadAllForms() {
    EventScope scope;
    std::vector<Form*> loaded;
    for (auto& entry : registry()) loaded.push_back(entry.second.get());
    for (Form* form : loaded) form->Unload();
}

void watchFocusMoves(Form& window, std::function<void()> watcher) {
    focusWatches()[&window].watcher = std::move(watcher);
}

std::vector<Form*> loadedForms() {
    std::vector<Form*> loaded;
    for (auto& entry : registry()) loaded.push_back(entry.second.get());
    return loaded;
}

}  // namespace tallyro::forms
