// The pickers' keys and their closing (see pickers.h).  A window names each
// picker's box as it opens it; the rules here hold in every window.
#include "platform/forms/pickers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <map>

#include "platform/forms/controls.h"
#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/entry_edit.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"

namespace tallyro::forms {

namespace detail {

namespace {

struct Picker {
    std::vector<Control*> parts;
    Control* box = nullptr;
};

struct FormPickers {
    std::vector<Picker> pickers;
    bool checkPending = false;
};

// Never destroyed, as the focus watches: a window going at the program's
// end looks here.
std::map<const Form*, FormPickers>& registry() {
    static auto* pickers = new std::map<const Form*, FormPickers>;
    return *pickers;
}

bool liesIn(const Control& control, const Control& container) {
    for (const Control* c = &control; c; c = c->Parent())
        if (c == &container) return true;
    return false;
}

bool isOpen(const Picker& picker) {
    return std::any_of(picker.parts.begin(), picker.parts.end(),
                       [](const Control* part) { return isAlive(part) && part->isShowing(); });
}

bool holds(const Picker& picker, const Control& control) {
    return std::any_of(picker.parts.begin(), picker.parts.end(),
                       [&control](const Control* part) { return liesIn(control, *part); });
}

bool serves(const Picker& picker, const Control* control) {
    return control && picker.box == control && isAlive(picker.box);
}

std::vector<Picker*> openPickersOf(const Form& form) {
    std::vector<Picker*> open;
    const auto found = registry().find(&form);
    if (found == registry().end()) return open;
    for (Picker& picker : found->second.pickers)
        if (isOpen(picker)) open.push_back(&picker);
    return open;
}

// What Tab visits in the picker, in its order.
std::vector<Control*> stopsOf(const Picker& picker) {
    std::vector<Control*> stops;
    for (Control* part : picker.parts) {
        if (!isAlive(part) || !part->isShowing()) continue;
        if (auto* panel = dynamic_cast<Container*>(part)) {
            const std::vector<Control*> inner = tabStopsWithin(*panel);
            stops.insert(stops.end(), inner.begin(), inner.end());
        } else if (isTabStopNow(*part)) {
            stops.push_back(part);
        }
    }
    return stops;
}

void hide(Picker& picker) {
    for (Control* part : picker.parts)
        if (isAlive(part)) part->setVisible(false);
}

// Closed onto its box, which takes the focus first: none of the picker's
// own stops is passed over to reach it.
void closeOntoBox(Form& form, Picker& picker) {
    if (serves(picker, picker.box) && picker.box->canTakeFocus()) giveFocusAsTabDoes(form, *picker.box);
    hide(picker);
}

QRect placeOnWindow(const Control& control) {
    QWidget* widget = Access::widget(control);
    if (!widget) return {};
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The picker lies over a part of the control, more than an edge of it.
bool liesOver(const Picker& picker, const Control& control) {
    const QRect place = placeOnWindow(control);
    return std::any_of(picker.parts.begin(), picker.parts.end(), [&place](const Control* part) {
        if (!isAlive(part) || !part->isShowing()) return false;
        const QRect common = placeOnWindow(*part).intersected(place);
        return common.width() > 2 && common.height() > 2;
    });
}

// Pickers lying over the control with the focus, which is neither in them
// nor their box: a key must not reach it unseen.
void closeThoseOverTheFocus(Form& form) {
    Control* focused = form.ActiveControl();
    if (!focused || !isAlive(focused)) return;
    for (Picker* picker : openPickersOf(form)) {
        if (holds(*picker, *focused) || serves(*picker, focused) || !liesOver(*picker, *focused)) continue;
        EventScope scope;
        hide(*picker);
    }
}

void checkOnceEventsSettle(const Form& form) {
    FormPickers& pickers = registry()[&form];
    if (pickers.checkPending) return;
    pickers.checkPending = true;
    const Form* watched = &form;
    whenEventsSettle([watched] {
        const auto found = registry().find(watched);
        if (found == registry().end()) return;
        found->second.checkPending = false;
        Form* form = const_cast<Form*>(watched);
        if (isAlive(form)) closeThoseOverTheFocus(*form);
    });
}

// ---- Keys ----

bool plainKey(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

// Into the picker's first list (a drop-down box too), or its first stop: a
// list shows its cursor on its chosen line, or on its first.
void goInto(Form& form, const Picker& picker) {
    const std::vector<Control*> stops = stopsOf(picker);
    if (stops.empty()) return;
    const auto firstList = std::find_if(stops.begin(), stops.end(),
                                        [](const Control* stop) { return dynamic_cast<const ListControl*>(stop); });
    Control& first = firstList != stops.end() ? **firstList : *stops.front();
    giveFocusAsTabDoes(form, first);
    if (auto* list = qobject_cast<QListWidget*>(Access::widget(first)); list && list->count() > 0) {
        const int row = list->currentRow() >= 0 ? list->currentRow() : 0;
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
    }
}

bool movesCursor(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
           key == Qt::Key_Home || key == Qt::Key_End;
}

// The line a key that moves the cursor takes it to, in a list of lines.
int cursorAfter(const QListWidget& list, int key) {
    const int last = list.count() - 1, now = list.currentRow();
    const int lineHeight = std::max(1, list.sizeHintForRow(0));
    const int page = std::max(1, list.viewport()->height() / lineHeight - 1);
    switch (key) {
        case Qt::Key_Up: return std::max(0, now - 1);
        case Qt::Key_Down: return std::min(last, now + 1);
        case Qt::Key_PageUp: return std::max(0, now - page);
        case Qt::Key_PageDown: return std::min(last, std::max(0, now) + page);
        case Qt::Key_Home: return 0;
        default: return last;
    }
}

// In a list of a picker the keys move a cursor, and Enter or Space chooses
// the line under it; other characters choose nothing either.
bool listKey(ListBox& listBox, const QKeyEvent& key) {
    auto* list = qobject_cast<QListWidget*>(Access::widget(listBox));
    if (!list || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const int k = key.key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
        if (list->currentRow() >= 0) Access::chooseByKey(listBox, list->currentRow());
        return true;
    }
    if (movesCursor(k)) {
        if (list->count() == 0) return true;
        const QModelIndex line = list->model()->index(cursorAfter(*list, k), 0);
        list->selectionModel()->setCurrentIndex(line, QItemSelectionModel::NoUpdate);
        list->scrollTo(line);
        list->viewport()->update();
        return true;
    }
    if (k == Qt::Key_Left || k == Qt::Key_Right) {  // sideways, as its scroll bar does
        list->horizontalScrollBar()->triggerAction(k == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                     : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    return !key.text().isEmpty() && key.text().front().isPrint();
}

// Up or Down on a drop-down box of a picker opens its list, where the keys
// move and Enter chooses; they never choose the next item at once.
bool comboKey(ComboBox& box, const QKeyEvent& key) {
    if ((key.key() != Qt::Key_Up && key.key() != Qt::Key_Down) || !box.Enabled() ||
        (key.modifiers() & Qt::ControlModifier))
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(Access::widget(box))) combo->showPopup();
    return true;
}

bool isCellEditor(const Control& box) {
    auto* editor = dynamic_cast<const TextBox*>(&box);
    return editor && editor->tabEndsEdit();
}

// Typed into, a cell editor keeps its own Tab, which ends the edit.
bool typedInto(const Control& box) {
    auto* editor = dynamic_cast<const TextBox*>(&box);
    return editor && editor->Text() != textBeforeEdit(*editor);
}

// Tab and Shift+Tab in a picker or from its box.  False: Tab goes on as it
// does elsewhere (from the box, the picker closed).
bool tabKey(Form& form, Picker& picker, Control* focused, bool forward) {
    const std::vector<Control*> stops = stopsOf(picker);
    if (serves(picker, focused)) {
        // A cell editor typed into keeps its Tab, which ends the edit and
        // closes the picker with the editor.
        const bool typedEditor = isCellEditor(*focused) && typedInto(*focused);
        if (forward && stops.size() > 1 && !typedEditor) {
            giveFocusAsTabDoes(form, *stops.front());
            return true;
        }
        if (!isCellEditor(*focused)) hide(picker);
        return false;
    }
    const auto at = std::find(stops.begin(), stops.end(), focused);
    if (at != stops.end()) {
        if (forward && at + 1 != stops.end()) {
            giveFocusAsTabDoes(form, **(at + 1));
            return true;
        }
        if (!forward && at != stops.begin()) {
            giveFocusAsTabDoes(form, **(at - 1));
            return true;
        }
    }
    closeOntoBox(form, picker);
    return !forward;
}

class PickerKeeper : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        Form* form = formReceiving(watched);
        if (!form) return false;
        const std::vector<Picker*> open = openPickersOf(*form);
        if (open.empty()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        Control* focused = form->ActiveControl();
        if (focused && !isAlive(focused)) focused = nullptr;
        Picker* picker = nullptr;
        for (Picker* each : open)
            if (focused && (holds(*each, *focused) || serves(*each, focused))) picker = each;
        if (!picker) {
            closeThoseOverTheFocus(*form);
            return false;
        }
        EventScope scope;
        if (!keyTaken(*form, *picker, focused, *key)) return false;
        keyPressArriving(*key);
        if (key->key() == Qt::Key_Escape) noteEscapeForKeyWatch();
        return true;
    }

private:
    static bool keyTaken(Form& form, Picker& picker, Control* focused, const QKeyEvent& key) {
        const int k = key.key();
        if (k == Qt::Key_Escape) {
            closeOntoBox(form, picker);
            return true;
        }
        if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return tabKey(form, picker, focused, k == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
        if (serves(picker, focused)) {
            const bool down = k == Qt::Key_Down && (plainKey(key) || key.modifiers() == Qt::AltModifier);
            if (down) goInto(form, picker);
            return down;
        }
        if (auto* list = dynamic_cast<ListBox*>(focused)) return listKey(*list, key);
        if (auto* combo = dynamic_cast<ComboBox*>(focused)) return comboKey(*combo, key);
        return false;
    }
};

}  // namespace

void installPickerKeeper() {
    static PickerKeeper* keeper = [] {
        auto* filter = new PickerKeeper;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        return filter;
    }();
    (void)keeper;
}

void notePickerFocus(const Form& form) {
    if (!openPickersOf(form).empty()) checkOnceEventsSettle(form);
}

void forgetPickers(const Form& form) { registry().erase(&form); }

bool liesInOpenPicker(const Control& control) {
    const Form* form = control.ParentForm();
    if (!form) return false;
    for (Picker* picker : openPickersOf(*form))
        if (holds(*picker, control)) return true;
    return false;
}

const Control* boxOfPickerClosing(const Form& form, const Control& focused, const Control& hiding) {
    for (Picker* picker : openPickersOf(form))
        if (holds(*picker, focused) && liesIn(focused, hiding) && serves(*picker, picker->box))
            return picker->box;
    return nullptr;
}

}  // namespace detail

void dropFrom(const std::vector<Control*>& parts, Control& box) {
    Form* form = box.ParentForm();
    if (!form || parts.empty()) return;
    std::vector<detail::Picker>& pickers = detail::registry()[form].pickers;
    auto same = std::find_if(pickers.begin(), pickers.end(),
                             [&parts](const detail::Picker& p) { return p.parts == parts; });
    if (same == pickers.end()) same = pickers.insert(pickers.end(), detail::Picker{parts, nullptr});
    same->box = &box;
}

void dropFrom(Container& picker, Control& box) { dropFrom(std::vector<Control*>{&picker}, box); }

}  // namespace tallyro::forms
