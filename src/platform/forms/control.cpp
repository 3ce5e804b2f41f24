#include "platform/forms/control.h"

#include <QApplication>
#include <QCursor>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/events.h"
#include "platform/forms/focus_watch.h"
#include "platform/forms/form.h"

namespace tallyro::forms {

using detail::Access;

namespace {

// Every show, hide, move, make, restacking, enabling and going of a control.
unsigned long rearrangements = 0;

// This and the key takers are never destroyed: controls of a window still
// loaded when the program ends go with the other program-wide objects, and
// their going looks here.
std::unordered_set<const Control*>& liveControls() {
    static auto* set = new std::unordered_set<const Control*>;
    return *set;
}

Qt::CursorShape cursorOf(int pointer) {
    switch (pointer) {
        case pointer::Cross: return Qt::CrossCursor;
        case pointer::IBeam: return Qt::IBeamCursor;
        case pointer::SizeAll: return Qt::SizeAllCursor;
        case pointer::SizeNESW: return Qt::SizeBDiagCursor;
        case pointer::SizeNS: return Qt::SizeVerCursor;
        case pointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case pointer::SizeWE: return Qt::SizeHorCursor;
        case pointer::UpArrow: return Qt::UpArrowCursor;
        case pointer::Hourglass: return Qt::WaitCursor;
        case pointer::NoDrop: return Qt::ForbiddenCursor;
        case pointer::ArrowHourglass: return Qt::BusyCursor;
        case pointer::ArrowQuestion: return Qt::WhatsThisCursor;
        case pointer::Hand: return Qt::PointingHandCursor;
        default: return Qt::ArrowCursor;
    }
}

bool alive(const Control* control) { return control && liveControls().count(control) != 0; }

// The key code of composed input: a character that comes from an input
// method, or from a key that has no code of its own.
constexpr int kComposedKeyCode = 229;

// The control that took the press of each key still down, with the key code
// its KeyDown had.  A release is the KeyUp of that control only: a key
// pressed elsewhere (on a message box that the press closed, in another
// window) and let go over the box that has the focus again is not the box's
// key.
struct KeyTaker {
    const Control* control = nullptr;
    int keyCode = 0;
};

std::map<qint64, KeyTaker>& keyTakers() {
    static auto* takers = new std::map<qint64, KeyTaker>;
    return *takers;
}

// Which key a press or release is: the physical key where the system names
// it, for its key code may change between the press and the release (a
// character typed through a key the keyboard map holds only for its press);
// the Qt key code elsewhere.
qint64 keyIdentity(const QKeyEvent& event) {
    if (event.nativeScanCode() != 0) return (qint64{1} << 32) | event.nativeScanCode();
    return event.key();
}

}  // namespace

// ---- Control ------------------------------------------------------------------

Control::Control(Container* parent) : impl_(std::make_unique<detail::ControlImpl>()) {
    impl_->owner = this;
    impl_->parent = parent;
    if (parent) {
        impl_->font = parent->Font();
        Access::children(*parent).push_back(this);
    }
    liveControls().insert(this);
}

Control::~Control() {
    ++rearrangements;
    liveControls().erase(this);
    std::erase_if(keyTakers(), [this](const auto& taker) { return taker.second.control == this; });
    detail::noteGone(*this);
    if (Form* form = ParentForm(); form && form != this && form->ActiveControl() == this)
        detail::Access::clearFocus(*form);
    if (impl_->parent) {
        auto& siblings = Access::children(*impl_->parent);
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (impl_->keptInFront) std::erase(Access::impl(*impl_->parent).keptInFrontChildren, this);
    }
    if (QWidget* widget = impl_->widget) {
        QObject::disconnect(widget, nullptr, nullptr, nullptr);
        widget->hide();
        widget->deleteLater();
    }
}

const std::string& Control::Name() const { return impl_->name; }
void Control::setName(std::string name) { impl_->name = std::move(name); }
int Control::Index() const { return impl_->index; }

bool Control::inArrayWith(const Control& other) const { return impl_->array && impl_->array == other.impl_->array; }
Container* Control::Parent() const { return impl_->parent; }

Form* Control::ParentForm() const {
    const Control* top = this;
    while (top->impl_->parent) top = top->impl_->parent;
    return dynamic_cast<Form*>(const_cast<Control*>(top));
}

double Control::Left() const { return impl_->left; }
double Control::Top() const { return impl_->top; }
double Control::Width() const { return impl_->width; }
double Control::Height() const { return impl_->height; }
void Control::setLeft(double left) { Move(left, impl_->top, impl_->width, impl_->height); }
void Control::setTop(double top) { Move(impl_->left, top, impl_->width, impl_->height); }
void Control::setWidth(double width) { Move(impl_->left, impl_->top, width, impl_->height); }
void Control::setHeight(double height) { Move(impl_->left, impl_->top, impl_->width, height); }
void Control::Move(double left, double top) { Move(left, top, impl_->width, impl_->height); }

void Control::Move(double left, double top, double width, double height) {
    bool resized = width != impl_->width || height != impl_->height;
    bool moved = left != impl_->left || top != impl_->top;
    if (!resized && !moved) return;
    impl_->left = left;
    impl_->top = top;
    impl_->width = std::max(0.0, width);
    impl_->height = std::max(0.0, height);
    Access::applyGeometry(*this);
    Access::checkKeptInFrontLater(*this);
    Access::noteRearranged(*this);
    geometryChanged();
}

void Control::setSizeSilently(double width, double height) {
    impl_->width = std::max(0.0, width);
    impl_->height = std::max(0.0, height);
    Access::applyGeometry(*this);
}

bool Control::Visible() const { return impl_->visible; }

void Control::setVisible(bool visible) {
    if (visible && !impl_->visible) impl_->shownByEvent = detail::noteShown();
    std::optional<detail::FocusHandOver> handOver;
    if (!visible && impl_->visible) handOver.emplace(*this);
    impl_->visible = visible;
    if (!visible) detail::noteHidden(*this);
    if (QWidget* widget = impl_->widget) widget->setVisible(visible);
    Access::checkKeptInFrontLater(*this);
    Access::noteRearranged(*this);
    if (handOver) handOver->complete();
    if (auto* panel = dynamic_cast<const Container*>(this); panel && visible)
        detail::takeFocusIntoOpenPanelLater(*panel);
    if (!visible) {
        Form* form = ParentForm();
        if (form && form != this && form->ActiveControl() && !form->ActiveControl()->isShowing() &&
            !detail::FocusHandOver::due(*form, form->ActiveControl()))
            Access::clearFocus(*form);
    }
}

bool Control::isShowing() const {
    for (const Control* control = this; control; control = control->impl_->parent)
        if (!control->impl_->visible) return false;
    return true;
}

bool Control::Enabled() const { return impl_->enabled; }

void Control::setEnabled(bool enabled) {
    if (impl_->enabled != enabled) ++rearrangements;
    impl_->enabled = enabled;
    Access::applyAppearance(*this);
    appearanceChanged();
}

const std::string& Control::Tag() const { return impl_->tag; }
void Control::setTag(std::string tag) { impl_->tag = std::move(tag); }
const std::string& Control::ToolTipText() const { return impl_->toolTip; }

void Control::setToolTipText(std::string text) {
    impl_->toolTip = std::move(text);
    Access::applyAppearance(*this);
}

int Control::MousePointer() const { return impl_->pointer; }

void Control::setMousePointer(int pointer) {
    if (impl_->pointer != pointer) ++rearrangements;  // a sizing arrow makes a picture a handle, no button
    impl_->pointer = pointer;
    Access::applyAppearance(*this);
}

void Control::ZOrder(int position) {
    QWidget* widget = impl_->widget;
    if (!widget) return;
    if (position == 0)
        widget->raise();
    else
        widget->lower();
    Access::raiseKeptInFront(impl_->parent);
    Access::noteRearranged(*this);
    if (auto* panel = dynamic_cast<const Container*>(this); panel && position == 0 && isShowing())
        detail::takeFocusIntoOpenPanelLater(*panel);
}

void Control::keepInFront() {
    if (!impl_->keptInFront && impl_->parent)
        Access::impl(*impl_->parent).keptInFrontChildren.push_back(this);
    impl_->keptInFront = true;
    Access::raiseKeptInFront(impl_->parent);
}

void Control::keepInFrontOfAll() {
    impl_->givesWayToPanels = false;
    keepInFront();
}

bool Control::keptInFront() const { return impl_->keptInFront && impl_->givesWayToPanels; }

int Control::zIndex() const {
    QWidget* widget = impl_->widget;
    if (!widget || !widget->parentWidget()) return 0;
    int index = 0;
    for (QObject* sibling : widget->parentWidget()->children()) {
        if (sibling == widget) return index;
        if (sibling->isWidgetType()) ++index;
    }
    return index;
}

const forms::Font& Control::Font() const { return impl_->font; }

void Control::setFont(const forms::Font& font) {
    // The same font again changes nothing: a layout that tries sizes sets
    // many a figure to the size it has.
    if (font == impl_->font) return;
    impl_->font = font;
    Access::applyAppearance(*this);
    appearanceChanged();
}

void Control::setFontName(std::string name) {
    forms::Font font = impl_->font;
    font.name = std::move(name);
    setFont(font);
}
void Control::setFontSize(double points) {
    forms::Font font = impl_->font;
    font.size = points;
    setFont(font);
}
void Control::setFontBold(bool on) {
    forms::Font font = impl_->font;
    font.bold = on;
    setFont(font);
}
void Control::setFontItalic(bool on) {
    forms::Font font = impl_->font;
    font.italic = on;
    setFont(font);
}
void Control::setFontUnderline(bool on) {
    forms::Font font = impl_->font;
    font.underline = on;
    setFont(font);
}

Color Control::ForeColor() const { return impl_->foreColor; }
void Control::setForeColor(Color color) {
    impl_->foreColor = color;
    Access::applyAppearance(*this);
    appearanceChanged();
}
Color Control::BackColor() const { return impl_->backColor; }
void Control::setBackColor(Color color) {
    impl_->backColor = color;
    Access::applyAppearance(*this);
    appearanceChanged();
}

bool Control::canTakeFocus() const {
    if (!focusable() || !impl_->widget) return false;
    for (const Control* control = this; control; control = control->impl_->parent)
        if (!control->impl_->visible || !control->impl_->enabled) return false;
    return true;
}

bool Control::takesPresses() const {
    if (impl_->arrayTakesPresses) return impl_->arrayTakesPresses();
    return Click || MouseDown || MouseUp;
}

bool Control::TabStop() const { return impl_->tabStop; }
void Control::setTabStop(bool on) {
    if (impl_->tabStop != on) ++rearrangements;
    impl_->tabStop = on;
}

void Control::SetFocus() {
    if (!canTakeFocus()) return;
    Form* form = ParentForm();
    if (!form) return;
    Access::moveFocus(*form, this);
    if (QWidget* widget = impl_->widget) widget->setFocus(Qt::OtherFocusReason);
}

void keepFocusWhenPressed(Control& control) { Access::impl(control).keepsFocusWhenPressed = true; }

namespace {

// The widget a press at `at` (pixels of `parent`) reaches, `besides` and
// what lies in it set aside: the frontmost shown child there, innermost.
// Hidden children, windows of their own and those a press goes through
// are passed over, as QWidget::childAt does.
QWidget* reachedAt(QWidget* parent, QPoint at, const QWidget* besides) {
    const QObjectList& children = parent->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* widget = qobject_cast<QWidget*>(*child);
        if (!widget || widget == besides || widget->isWindow() || !widget->isVisibleTo(parent) ||
            widget->testAttribute(Qt::WA_TransparentForMouseEvents) || !widget->geometry().contains(at))
            continue;
        QWidget* inner = reachedAt(widget, at - widget->pos(), besides);
        return inner ? inner : widget;
    }
    return nullptr;
}

// The middle of the control on the window (pixels); of a grid drawn larger
// than its viewport, the middle of the part its containers show.
QPoint middleOnWindow(const Control& control, QWidget* widget, QWidget* window) {
    if (!Access::impl(control).keyedGrid) return widget->mapTo(window, widget->rect().center());
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* container = widget->parentWidget(); container && container != window;
         container = container->parentWidget())
        shown &= QRect(container->mapTo(window, QPoint(0, 0)), container->size());
    return shown.isEmpty() ? QPoint(-1, -1) : shown.center();
}

}  // namespace

InFront inFrontAtMiddle(const Control& control, const Control* besides) {
    const Form* form = control.ParentForm();
    QWidget* widget = Access::widget(control);
    QWidget* window = form ? Access::widget(*form) : nullptr;
    if (!widget || !window || !control.isShowing() || !widget->isVisibleTo(window)) return InFront::Neither;
    const QPoint middle = middleOnWindow(control, widget, window);
    if (!window->rect().contains(middle)) return InFront::Neither;
    const QWidget* aside = besides ? Access::widget(*besides) : nullptr;
    QWidget* hit = reachedAt(window, middle, aside);
    if (!hit) return InFront::Neither;
    if (hit == widget || widget->isAncestorOf(hit)) return InFront::Itself;
    // A container of its own that clips it (a list scrolled past it).
    if (hit->isAncestorOf(widget)) return InFront::Neither;
    return InFront::Covered;
}

bool coveredAtMiddle(const Control& control, const Control* besides) {
    return inFrontAtMiddle(control, besides) == InFront::Covered;
}

bool Control::hasFocus() const {
    Form* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void Control::Refresh() {
    if (QWidget* widget = impl_->widget) widget->repaint();
}

void Control::copyFrom(const Control& source) {
    const detail::ControlImpl& from = *source.impl_;
    impl_->left = from.left;
    impl_->top = from.top;
    impl_->width = from.width;
    impl_->height = from.height;
    impl_->enabled = from.enabled;
    impl_->tag = from.tag;
    impl_->toolTip = from.toolTip;
    impl_->pointer = from.pointer;
    impl_->tabStop = from.tabStop;
    impl_->font = from.font;
    impl_->foreColor = from.foreColor;
    impl_->backColor = from.backColor;
    Access::applyGeometry(*this);
    Access::applyAppearance(*this);
}

void Control::geometryChanged() {}
void Control::appearanceChanged() {
    if (QWidget* widget = impl_->widget) widget->update();
}
void Control::paint(detail::Painter&) const {}

void Control::widgetRect(int& x, int& y, int& width, int& height) const {
    int inset = impl_->parent ? Access::clientInset(*impl_->parent) : 0;
    x = detail::px(impl_->left) + inset;
    y = detail::px(impl_->top) + inset;
    width = detail::px(impl_->width);
    height = detail::px(impl_->height);
}

void Control::clickedByUser() { raise(Click); }

Container::~Container() = default;

namespace detail {

namespace {
unsigned lastShowingEvent = 0;
}  // namespace

unsigned noteShown() { return lastShowingEvent = eventsBegun(); }
unsigned lastEventThatShowedAControl() { return lastShowingEvent; }

void setControlIndex(Control& control, int index, const void* array) {
    Access::impl(control).index = index;
    Access::impl(control).array = array;
}

void setArrayTakesPresses(Control& control, std::function<bool()> takesPresses) {
    Access::impl(control).arrayTakesPresses = std::move(takesPresses);
}

// ---- Access -------------------------------------------------------------------

QWidget* childParentWidget(Container* container) {
    return container ? Access::widget(*container) : nullptr;
}

namespace {

// A container takes the focus by a press on itself only, as the press's
// delivery gives it; Qt would also give it the focus for a press on a
// label or picture lying on it, which take none (a keypad's keys would take
// the focus from the box they type into).  A scroll bar takes none by a
// press: it scrolls and leaves the keys where they were.
Qt::FocusPolicy focusPolicyOf(const Control& control) {
    if (!Access::focusable(control) || dynamic_cast<const ScrollBar*>(&control)) return Qt::NoFocus;
    return dynamic_cast<const Container*>(&control) ? Qt::TabFocus : Qt::StrongFocus;
}

}  // namespace

void Access::attach(Control& control, QWidget* widget) {
    installTabKeeper();
    installScrollBarPressGuard();
    ControlImpl& im = impl(control);
    im.widget = widget;
    if (im.parent) widget->setParent(childParentWidget(im.parent));
    widget->setMouseTracking(true);
    widget->setFocusPolicy(focusPolicyOf(control));
    applyGeometry(control);
    applyAppearance(control);
    widget->setVisible(im.visible);
    raiseKeptInFront(im.parent);
    checkKeptInFrontLater(control);
    noteRearranged(control);
}

namespace {

// A control of its own that a panel shows within `area` (pixels of `base`,
// the widget of the container the panel lies in): a shown control, or one of
// a shown container's; lines and shapes draw only and let the mouse through.
bool showsControlWithin(const Container& panel, QRect area, QWidget* base) {
    for (Control* child : panel.Controls()) {
        QWidget* widget = Access::impl(*child).widget;
        if (!widget || !Access::impl(*child).visible || dynamic_cast<Line*>(child) || dynamic_cast<Shape*>(child))
            continue;
        const QRect place = QRect(widget->mapTo(base, QPoint(0, 0)), widget->size()) & area;
        if (place.isEmpty()) continue;
        auto* container = dynamic_cast<Container*>(child);
        if (!container || container->Controls().empty() || showsControlWithin(*container, place, base)) return true;
    }
    return false;
}

// Of the container's shown panels that have a control under `kept`, the
// backmost; none when it covers only their bare parts.
QWidget* backmostPanelUnder(Container& container, const Control& kept) {
    QWidget* base = childParentWidget(&container);
    const QRect area = Access::impl(kept).widget->geometry();
    QWidget* backmost = nullptr;
    for (Control* sibling : Access::children(container)) {
        const ControlImpl& im = Access::impl(*sibling);
        auto* panel = dynamic_cast<Container*>(sibling);
        if (!panel || im.keptInFront || !im.visible || !im.widget) continue;
        const QRect place = im.widget->geometry() & area;
        if (place.isEmpty() || !showsControlWithin(*panel, place, base)) continue;
        if (!backmost || base->children().indexOf(im.widget) < base->children().indexOf(backmost))
            backmost = im.widget;
    }
    return backmost;
}

}  // namespace

void Access::raiseKeptInFront(Container* container) {
    if (!container) return;
    if (!impl(*container).keptInFrontChildren.empty()) ++rearrangements;
    for (Control* child : impl(*container).keptInFrontChildren)
        if (QWidget* widget = impl(*child).widget) widget->raise();
    for (Control* child : impl(*container).keptInFrontChildren) {
        const ControlImpl& im = impl(*child);
        if (!im.widget || !im.givesWayToPanels || !im.visible) continue;
        if (QWidget* panel = backmostPanelUnder(*container, *child)) im.widget->stackUnder(panel);
    }
}

void Access::checkKeptInFrontLater(const Control& changed) {
    for (Container* container = impl(changed).parent; container; container = impl(*container).parent) {
        ControlImpl& im = impl(*container);
        if (im.keptInFrontChildren.empty() || im.frontCheckPending) continue;
        im.frontCheckPending = true;
        whenEventsSettle([container] {
            if (!alive(container)) return;
            impl(*container).frontCheckPending = false;
            raiseKeptInFront(container);
        });
    }
}

unsigned long rearrangementsMade() { return rearrangements; }

void Access::noteRearranged(const Control& changed) {
    ++rearrangements;
    Form* form = changed.ParentForm();
    if (!form || form == &changed || !form->ControlsRearranged || form->rearrangedPending_ ||
        form->raisingRearranged_)
        return;
    form->rearrangedPending_ = true;
    whenEventsSettle([form] {
        if (!alive(form)) return;
        form->rearrangedPending_ = false;
        form->raisingRearranged_ = true;
        raise(form->ControlsRearranged);
        form->raisingRearranged_ = false;
    });
}

void Access::applyGeometry(Control& control) {
    QWidget* widget = impl(control).widget;
    if (!widget) return;
    int x, y, w, h;
    control.widgetRect(x, y, w, h);
    widget->setGeometry(x, y, std::max(0, w), std::max(0, h));
}

void Access::applyAppearance(Control& control) {
    ControlImpl& im = impl(control);
    QWidget* widget = im.widget;
    if (!widget) return;
    widget->setEnabled(im.enabled);
    widget->setToolTip(qs(im.toolTip));
    if (im.pointer == pointer::Default)
        widget->unsetCursor();
    else
        widget->setCursor(cursorOf(im.pointer));
    widget->setFont(qtFont(im.font, im.font.size * 20.0 / kTwipsPerPixel));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, qcolor(im.foreColor));
    palette.setColor(QPalette::Text, qcolor(im.foreColor));
    palette.setColor(QPalette::ButtonText, qcolor(im.foreColor));
    palette.setColor(QPalette::Base, qcolor(im.backColor));
    palette.setColor(QPalette::Window, qcolor(im.backColor));
    widget->setPalette(palette);
    widget->update();
}

void Access::focusGained(Control& control) {
    if (!alive(&control)) return;
    if (Form* form = control.ParentForm(); form && form->ActiveControl() != &control &&
                                            control.canTakeFocus())
        moveFocus(*form, &control);
}

// ---- Event delivery -------------------------------------------------------------

int buttonMaskOf(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= kLeftButton;
    if (buttons & Qt::RightButton) mask |= kRightButton;
    if (buttons & Qt::MiddleButton) mask |= kMiddleButton;
    return mask;
}

int shiftMaskOf(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= kShiftMask;
    if (modifiers & Qt::ControlModifier) mask |= kCtrlMask;
    if (modifiers & Qt::AltModifier) mask |= kAltMask;
    return mask;
}

namespace {

// Pixels between a control's widget edge and the area its coordinates start
// from (a picture box's border).
int insetOf(const Control& control) {
    auto* container = dynamic_cast<const Container*>(&control);
    return container ? Access::clientInset(*container) : 0;
}

// The mouse position in twips from the control's inner top left corner.
QPointF twipsOf(const Control& control, QMouseEvent* event) {
    int inset = insetOf(control);
    return (event->position() - QPointF(inset, inset)) * kTwipsPerPixel;
}

bool acceptsMouse(Control& control) { return alive(&control) && control.Enabled(); }

// Buttons, option buttons and check boxes are clicked by their own release,
// before the release reaches MouseUp: a MouseUp handler sees what the Click
// did (the option chosen, the panel it shows).  Other controls are clicked
// after MouseUp.
bool clicksBeforeMouseUp(Control& control) {
    return dynamic_cast<CommandButton*>(&control) || dynamic_cast<OptionButton*>(&control) ||
           dynamic_cast<CheckBox*>(&control);
}

// ---- Mouse capture ----
// The control that takes a press keeps the mouse until every button is up,
// as on Windows, even when it is hidden or covered meanwhile.  Qt hands the
// moves and the release to the widget that took the press only while that
// widget stays shown: hidden, it loses them (a hidden panel's child may still
// get them).  Then the window's own events are handed to the control here,
// and Qt, left to clear its state, delivers none of them again.
struct MouseCapture {
    Control* control = nullptr;
    QPointer<QWidget> widget;  // the widget that took the press
    bool hidden = false;       // hidden since the press, maybe shown again
};

MouseCapture capture;
bool qtRoutingMuted = false;

void endCapture() { capture = MouseCapture{}; }

bool capturedWidgetLost() { return capture.hidden || !capture.widget->isVisible(); }

void deliverCaptured(QEvent::Type type, QMouseEvent* event) {
    const QPointF at = capture.widget->mapFromGlobal(event->globalPosition());
    QMouseEvent translated(type, at, event->scenePosition(), event->globalPosition(), event->button(),
                           event->buttons(), event->modifiers());
    if (type == QEvent::MouseMove)
        deliverMouseMove(*capture.control, &translated);
    else
        deliverMouseRelease(*capture.control, &translated);
}

class CaptureKeeper : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!watched->isWindowType() || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) ||
            !capture.control)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool ended = mouse->buttons() == Qt::NoButton;
        if (!alive(capture.control) || !capture.widget || !capture.widget->window()->windowHandle() ||
            capture.widget->window()->windowHandle() != watched || (type == QEvent::MouseMove && ended)) {
            endCapture();  // the release went elsewhere (another window took the mouse)
            return false;
        }
        if (!capturedWidgetLost()) {
            if (ended) endCapture();
            return false;
        }
        deliverCaptured(type, mouse);
        if (ended) endCapture();
        qtRoutingMuted = true;
        watched->event(event);
        qtRoutingMuted = false;
        return true;
    }
};

// A press gives the focus to what takes keys: a box, a list, a button, an
// option, or a panel that takes keys of its own (a grid drawn on a picture
// box).  A press on a panel's empty spot or on a scroll bar leaves it where
// it was, as a press on a label or a picture does: the control that had it
// still shows it and takes the next key.
bool takesFocusByPress(const Control& control) {
    if (!Access::focusable(control) || Access::impl(control).keepsFocusWhenPressed) return false;
    if (dynamic_cast<const ScrollBar*>(&control)) return false;
    if (dynamic_cast<const Container*>(&control)) return control.KeyDown || control.KeyUp || control.KeyPress;
    return true;
}

// A press on a scroll bar a list or a multi-line box holds scrolls it and
// leaves the focus where it was, as a press on the window's own scroll bars
// does.  Qt gives the focus by a press before the press reaches the bar,
// to the nearest widget round it that takes the focus by a click: for the
// press, the widgets round the bar take it by Tab only.
class ScrollBarPressKeepsFocus : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!watched->isWindowType() || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
            return false;
        QWidget* window = widgetOfWindow(static_cast<QWindow*>(watched));
        QScrollBar* bar = window ? barAt(*window, static_cast<QMouseEvent*>(event)->position().toPoint()) : nullptr;
        if (!bar) return false;
        std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> lowered;
        for (QWidget* around = bar->parentWidget(); around; around = around->parentWidget()) {
            const Qt::FocusPolicy policy = around->focusPolicy();
            if (policy & Qt::ClickFocus) {
                lowered.emplace_back(around, policy);
                around->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::ClickFocus));
            }
            if (around->isWindow()) break;
        }
        if (lowered.empty()) return false;
        const bool handled = watched->event(event);
        for (auto& [widget, policy] : lowered)
            if (widget) widget->setFocusPolicy(policy);
        return handled;
    }

private:
    static QWidget* widgetOfWindow(const QWindow* window) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return top;
        return nullptr;
    }
    static QScrollBar* barAt(QWidget& window, QPoint at) {
        for (QWidget* hit = window.childAt(at); hit && hit != &window; hit = hit->parentWidget())
            if (auto* bar = qobject_cast<QScrollBar*>(hit)) return bar;
        return nullptr;
    }
};

}  // namespace

void installScrollBarPressGuard() {
    static ScrollBarPressKeepsFocus* guard = [] {
        auto* filter = new ScrollBarPressKeepsFocus;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)guard;
}

namespace {

void startCapture(Control& control, QWidget* receiver, QMouseEvent* event) {
    if (event->buttons() != event->button()) return;  // a second button: the first one's capture holds
    static CaptureKeeper* keeper = [] {
        auto* filter = new CaptureKeeper;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)keeper;
    capture = MouseCapture{&control, receiver, false};
}

}  // namespace

void noteHidden(const Control& control) {
    for (const Control* c = capture.control; c; c = Access::impl(*c).parent)
        if (c == &control) capture.hidden = true;
}

void noteGone(const Control& control) {
    if (capture.control == &control) endCapture();
}

void deliverMousePress(Control& control, QMouseEvent* event, QWidget* receiver) {
    EventScope scope;
    if (qtRoutingMuted || !acceptsMouse(control)) return;
    startCapture(control, receiver, event);
    ControlImpl& im = Access::impl(control);
    im.inDoubleClick = false;
    if (takesFocusByPress(control)) control.SetFocus();
    QPointF at = twipsOf(control, event);
    raise(control.MouseDown, buttonMaskOf(event->button()), shiftMaskOf(event->modifiers()), at.x(),
          at.y());
}

void deliverMouseDoubleClick(Control& control, QMouseEvent*) {
    EventScope scope;
    if (qtRoutingMuted || !acceptsMouse(control)) return;
    Access::impl(control).inDoubleClick = true;
    raise(control.DblClick);
}

void deliverMouseRelease(Control& control, QMouseEvent* event) {
    EventScope scope;
    if (qtRoutingMuted) return;
    if (event->buttons() == Qt::NoButton && capture.control == &control) endCapture();
    if (!acceptsMouse(control)) return;
    ControlImpl& im = Access::impl(control);
    bool afterDoubleClick = im.inDoubleClick;
    im.inDoubleClick = false;
    QPointF outer = event->position() * kTwipsPerPixel;
    bool inside = outer.x() >= 0 && outer.y() >= 0 && outer.x() < std::max(im.width, kTwipsPerPixel) &&
                  outer.y() < std::max(im.height, kTwipsPerPixel);
    bool clicks = !afterDoubleClick && inside;
    bool clickFirst = clicks && clicksBeforeMouseUp(control);
    if (clickFirst) Access::clickedByUser(control);
    if (!acceptsMouse(control)) return;  // a Click that disabled its button ends the release
    QPointF at = twipsOf(control, event);
    raise(control.MouseUp, buttonMaskOf(event->button()), shiftMaskOf(event->modifiers()), at.x(),
          at.y());
    if (clicks && !clickFirst && alive(&control)) Access::clickedByUser(control);
}

void deliverMouseMove(Control& control, QMouseEvent* event) {
    EventScope scope;
    if (qtRoutingMuted || !acceptsMouse(control)) return;
    QPointF at = twipsOf(control, event);
    raise(control.MouseMove, buttonMaskOf(event->buttons()), shiftMaskOf(event->modifiers()), at.x(),
          at.y());
}

int windowsKeyCode(const QKeyEvent* event) {
    int key = event->key();
    bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? key - Qt::Key_0 + key::Numpad0 : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return key - Qt::Key_F1 + key::F1;
    switch (key) {
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Tab: case Qt::Key_Backtab: return key::Tab;
        case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
        case Qt::Key_Shift: return key::Shift;
        case Qt::Key_Control: return key::Control;
        case Qt::Key_Alt: return key::Menu;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Space: return key::Space;
        case Qt::Key_PageUp: return key::PageUp;
        case Qt::Key_PageDown: return key::PageDown;
        case Qt::Key_End: return key::End;
        case Qt::Key_Home: return key::Home;
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_Insert: return key::Insert;
        case Qt::Key_Delete: return key::Delete;
        case Qt::Key_Asterisk: return keypad ? key::Multiply : 56;
        case Qt::Key_Plus: return keypad ? key::Add : 187;
        case Qt::Key_Minus: return keypad ? key::Subtract : 189;
        case Qt::Key_Period: return keypad ? key::Decimal : 190;
        case Qt::Key_Slash: return keypad ? key::Divide : 191;
        case Qt::Key_Semicolon: return 186;
        case Qt::Key_Equal: return 187;
        case Qt::Key_Comma: return 188;
        case Qt::Key_QuoteLeft: return 192;
        case Qt::Key_BracketLeft: return 219;
        case Qt::Key_Backslash: return 220;
        case Qt::Key_BracketRight: return 221;
        case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
        default: return event->text().isEmpty() ? 0 : kComposedKeyCode;
    }
}

int keyAsciiOf(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Delete: return 0;
        default: break;
    }
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A &&
        event->key() <= Qt::Key_Z)
        return event->key() - Qt::Key_A + 1;
    QList<uint> text = event->text().toUcs4();
    if (text.isEmpty() || text.front() < 32 || text.front() == 127) return 0;
    return static_cast<int>(text.front());
}

void keyPressArriving(const QKeyEvent& event) { keyTakers().erase(keyIdentity(event)); }

int deliverKeyPress(Control& control, QKeyEvent* event, bool& dropped) {
    EventScope scope;
    dropped = false;
    if (!alive(&control)) {
        dropped = true;
        return 0;
    }
    int shift = shiftMaskOf(event->modifiers());
    int code = windowsKeyCode(event);
    keyTakers()[keyIdentity(*event)] = {&control, code};
    if (code != 0) {
        raise(control.KeyDown, code, shift);
        if (code == 0 || !alive(&control)) {
            dropped = true;
            return 0;
        }
    }
    int ascii = keyAsciiOf(event);
    if (ascii == 0) return 0;
    raise(control.KeyPress, ascii);
    if (ascii == 0) dropped = true;
    return ascii;
}

void deliverKeyRelease(Control& control, QKeyEvent* event) {
    EventScope scope;
    if (!alive(&control)) return;
    const auto taker = keyTakers().find(keyIdentity(*event));
    if (taker == keyTakers().end() || taker->second.control != &control) return;
    int code = taker->second.keyCode != 0 ? taker->second.keyCode : windowsKeyCode(event);
    keyTakers().erase(taker);
    if (code != 0) raise(control.KeyUp, code, shiftMaskOf(event->modifiers()));
}

void deliverCommitted(Control& control, const std::function<void(const QString& kept)>& enter,
                      const QString& committed) {
    EventScope scope;
    QString kept = filterCharacters(control, committed);
    if (!alive(&control)) return;
    enter(kept);
    if (!alive(&control)) return;
    int code = kComposedKeyCode;
    raise(control.KeyUp, code, 0);
}

QString filterCharacters(Control& control, const QString& incoming) {
    EventScope scope;
    QString kept;
    for (uint character : incoming.toUcs4()) {
        int ascii = character == '\n' ? 10 : static_cast<int>(character);
        raise(control.KeyPress, ascii);
        if (ascii != 0) {
            char32_t out = static_cast<char32_t>(ascii);
            kept += QString::fromUcs4(&out, 1);
        }
    }
    return kept;
}

// ---- Widgets --------------------------------------------------------------------

ControlWidget::ControlWidget(Control* owner, QWidget* parent) : QWidget(parent), owner(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ControlWidget::paintEvent(QPaintEvent* event) {
    if (!alive(owner)) return;
    QPainter painter(this);
    Painter face(painter, size(), event->rect());
    Access::paint(*owner, face);
}

void ControlWidget::mousePressEvent(QMouseEvent* event) {
    if (alive(owner)) deliverMousePress(*owner, event, this);
}
void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (alive(owner)) deliverMouseDoubleClick(*owner, event);
}
void ControlWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (alive(owner)) deliverMouseRelease(*owner, event);
}
void ControlWidget::mouseMoveEvent(QMouseEvent* event) { if (alive(owner)) deliverMouseMove(*owner, event); }

void ControlWidget::keyPressEvent(QKeyEvent* event) {
    if (!alive(owner)) return;
    EventScope scope;
    bool dropped = false;
    int ascii = deliverKeyPress(*owner, event, dropped);
    if (dropped || !alive(owner)) return;
    bool isButton = dynamic_cast<CommandButton*>(owner) != nullptr;
    bool isChoice = dynamic_cast<OptionButton*>(owner) || dynamic_cast<CheckBox*>(owner);
    if ((isButton && (ascii == 32 || ascii == 13)) || (isChoice && ascii == 32))
        Access::clickedByUser(*owner);
    else if (isPictureButton(*owner) && (ascii == 32 || ascii == 13))
        pressByKey(*owner);
}

void ControlWidget::keyReleaseEvent(QKeyEvent* event) {
    if (alive(owner)) deliverKeyRelease(*owner, event);
}

void ControlWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (alive(owner)) Access::focusGained(*owner);
}

void ControlWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (auto* form = dynamic_cast<Form*>(owner); form && alive(owner)) Access::formClosedByUser(*form);
}

void ControlWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (auto* form = dynamic_cast<Form*>(owner); form && isWindow() && alive(owner))
        Access::formMovedByUser(*form, pos(), size());
}

void ControlWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (auto* form = dynamic_cast<Form*>(owner); form && isWindow() && alive(owner))
        Access::formMovedByUser(*form, pos(), size());
}

bool EventBridge::eventFilter(QObject* watched, QEvent* event) {
    if (!alive(owner)) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            deliverMousePress(*owner, static_cast<QMouseEvent*>(event), static_cast<QWidget*>(watched));
            break;
        case QEvent::MouseButtonDblClick:
            deliverMouseDoubleClick(*owner, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            deliverMouseRelease(*owner, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            deliverMouseMove(*owner, static_cast<QMouseEvent*>(event));
            break;
        case QEvent::FocusIn:
            Access::focusGained(*owner);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (!keys) break;
            EventScope scope;
            auto* key = static_cast<QKeyEvent*>(event);
            bool dropped = false;
            if (event->type() == QEvent::KeyRelease) {
                deliverKeyRelease(*owner, key);
            } else {
                deliverKeyPress(*owner, key, dropped);
            }
            if (!dropped && alive(owner)) static_cast<QObject*>(watched)->event(event);
            event->accept();  // a control's key never reaches its window
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

bool isAlive(const Control* control) { return alive(control); }

void pressByKey(Control& button) {
    EventScope scope;
    const double x = button.Width() / 2, y = button.Height() / 2;
    raise(button.MouseDown, kLeftButton, 0, x, y);
    if (!acceptsMouse(button)) return;
    raise(button.MouseUp, kLeftButton, 0, x, y);
    if (alive(&button)) Access::clickedByUser(button);
}

}  // namespace detail

}  // namespace tallyro::forms
