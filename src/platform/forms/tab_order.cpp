// Tab and Shift+Tab: the focus goes from control to control as a person
// reads the window, row after row from the top and each row from the left,
// a panel's controls in turn where the panel lies, its buttons last.  The order is taken from
// where the controls lie when the key is pressed, so no order made when the
// window was built (nor a widget made again later, such as a box turned
// multi-line) can send the focus elsewhere.
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

#include "platform/forms/controls.h"
#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"

namespace tallyro::forms::detail {

namespace {

// A control Tab stops at: one that takes typed keys or a press of Space or
// Enter.  Panels and scroll bars take none a person means for them.
bool isTabStop(const Control& control) {
    if (dynamic_cast<const Container*>(&control) || dynamic_cast<const ScrollBar*>(&control)) return false;
    return control.canTakeFocus();
}

// A row of one control array staggered on two lines, each element between
// its neighbours on the other line: `control` lies on the line under an
// element of its array in the row, and no element of its array there
// stands straight over it, as in a column (their lefts alike, or their
// middles closer than a quarter of the narrower of them; a staggered
// row's elements, wider than their columns, may reach over each other).
bool onStaggeredLine(const Control& control, const std::vector<Control*>& row) {
    const auto under = [&](const Control* placed) {
        return placed->inArrayWith(control) && control.Top() <= placed->Top() + placed->Height() + 1e-6;
    };
    const auto middle = [](const Control& c) { return c.Left() + c.Width() / 2; };
    const auto over = [&](const Control* placed) {
        return placed->inArrayWith(control) &&
               (std::abs(control.Left() - placed->Left()) < 1e-6 ||
                std::abs(middle(control) - middle(*placed)) < std::min(control.Width(), placed->Width()) / 4);
    };
    return std::any_of(row.begin(), row.end(), under) && std::none_of(row.begin(), row.end(), over);
}

// Rows from the top, each row from the left.  A control joins the row of
// the topmost control not yet placed when its top lies less than half the
// lower of their two heights below that control's top (and every control
// between them has joined), or when it lies on the lower line of a row of
// its array staggered, whatever lies between the lines.
std::vector<Control*> inReadingOrder(std::vector<Control*> controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->Top() < b->Top(); });
    std::vector<Control*> ordered;
    std::vector<bool> placed(controls.size(), false);
    for (std::size_t start = 0; start < controls.size(); ++start) {
        if (placed[start]) continue;
        const Control& first = *controls[start];
        std::vector<Control*> row = {controls[start]};
        bool unbroken = true;
        for (std::size_t next = start + 1;
             next < controls.size() && controls[next]->Top() <= first.Top() + first.Height() + 1e-6; ++next) {
            if (placed[next]) continue;
            Control& control = *controls[next];
            const bool sameLine =
                unbroken && control.Top() < first.Top() + std::min(first.Height(), control.Height()) / 2;
            if (sameLine || onStaggeredLine(control, row)) {
                row.push_back(&control);
                placed[next] = true;
            } else {
                unbroken = false;
            }
        }
        std::stable_sort(row.begin(), row.end(),
                         [](const Control* a, const Control* b) { return a->Left() < b->Left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
    }
    return ordered;
}

// A panel's buttons come after what is typed or chosen in it, so that Tab
// ends at the button that saves what was filled in.
void collectTabStops(const Container& container, std::vector<Control*>& stops) {
    std::vector<Control*> filledIn, buttons;
    for (Control* child : container.Controls())
        if (child->Visible()) (dynamic_cast<CommandButton*>(child) ? buttons : filledIn).push_back(child);
    for (Control* child : inReadingOrder(filledIn)) {
        if (auto* panel = dynamic_cast<const Container*>(child)) collectTabStops(*panel, stops);
        else if (isTabStop(*child)) stops.push_back(child);
    }
    for (Control* button : inReadingOrder(buttons))
        if (isTabStop(*button)) stops.push_back(button);
}

// The stop after (or before) `from`; the first (or last) when `from` is
// none of them.
Control* nextTabStop(const Form& form, const Control* from, bool forward) {
    std::vector<Control*> stops;
    collectTabStops(form, stops);
    if (stops.empty()) return nullptr;
    if (!forward) std::reverse(stops.begin(), stops.end());
    const auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end() || at + 1 == stops.end()) return stops.front();
    return *(at + 1);
}

Form* formOfWindow(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget) return nullptr;
    auto* window = dynamic_cast<ControlWidget*>(widget->window());
    if (!window || !isAlive(window->owner)) return nullptr;
    return dynamic_cast<Form*>(window->owner);
}

bool isTabKey(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// Tab in a cell editor is Enter to it: the editor ends its edit as on Enter.
void tabAsEnter(TextBox& editor) {
    QWidget* widget = Access::widget(editor);
    if (!widget) return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(widget, &enter);
}

class TabKeeper : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        Form* form = isTabKey(*key) ? formOfWindow(watched) : nullptr;
        if (!form) return false;
        keyPressArriving(*key);
        EventScope scope;
        Control* from = form->ActiveControl();
        if (auto* editor = dynamic_cast<TextBox*>(from); editor && editor->tabEndsEdit()) {
            tabAsEnter(*editor);
            return true;
        }
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (Control* next = nextTabStop(*form, from, forward)) {
            Access::moveFocus(*form, next);
            if (QWidget* widget = Access::widget(*next); widget && isAlive(next))
                widget->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
};

}  // namespace

void installTabKeeper() {
    static TabKeeper* keeper = [] {
        auto* filter = new TabKeeper;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)keeper;
}

}  // namespace tallyro::forms::detail
