/*
 * Drives the keyboard through a panel and checks that Tab visits its boxes in reading order and
 * that typed keys land where the focus is. Keys are sent as spontaneous Qt events to the window's
 * focus widget, while the expected box is worked out from the places of the controls on the
 * window. The walk recomputes that order at each step, because typing may show or hide boxes. The
 * forward walk must run first, as it leaves the focus on the save button, where the backward walk
 * begins. A last check compares how Tab and Enter end a cell edit.
 */
#include "support/forms/tab_check.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPointer>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <sstream>

#include "platform/forms/detail/qt_bridge.h"
#include "support/forms/forms_testing.h"
#include "support/forms/reach_check.h"

namespace tallyro::forms::testing {

using detail::Access;

namespace {

bool isBox(const Control& control) {
    return dynamic_cast<const TextBox*>(&control) || dynamic_cast<const ComboBox*>(&control);
}

// Boxes that refuse typing are still stops of the walk; the answer only decides whether text is
// typed into them.
bool isTypedInto(const Control& control) {
    if (const auto* box = dynamic_cast<const TextBox*>(&control)) return !box->Locked();
    if (const auto* combo = dynamic_cast<const ComboBox*>(&control))
        return combo->Style() != ComboStyle::DropdownList && !combo->Locked();
    return false;
}

std::string textOf(const Control& control) {
    if (const auto* box = dynamic_cast<const TextBox*>(&control)) return box->Text();
    if (const auto* combo = dynamic_cast<const ComboBox*>(&control)) return combo->Text();
    return {};
}

void collectBoxes(const Container& container, std::vector<Control*>& boxes) {
    for (Control* child : container.Controls()) {
        // A container is entered without being tested or listed itself; showing, focus and
        // covering are asked of each box inside it.
        if (auto* inner = dynamic_cast<const Container*>(child)) collectBoxes(*inner, boxes);
        else if (isBox(*child) && child->isShowing() && child->canTakeFocus() && frontmostAtCentre(*child))
            boxes.push_back(child);
    }
}

bool liesIn(const Control& control, const Container& panel) {
    // Starting at the parent means the panel does not lie in itself, so focus resting on the
    // panel's own control counts as having left it.
    for (const Container* c = control.Parent(); c; c = c->Parent())
        if (c == &panel) return true;
    return false;
}

std::string nameOf(const Control* control) {
    if (!control) return "nothing";
    std::string name = control->Name();
    if (name.empty()) {
        // A control without a name is told apart by its kind and its place on the window, cut to
        // whole numbers, as in: text box@120,45.
        name = dynamic_cast<const TextBox*>(control)        ? "text box"
               : dynamic_cast<const ComboBox*>(control)     ? "combo box"
               : dynamic_cast<const CommandButton*>(control) ? "button \"" + static_cast<const CommandButton*>(control)->Caption() + "\""
                                                            : "control";
        const WindowRect place = rectOnWindow(*control);
        name += "@" + std::to_string(static_cast<int>(place.left)) + "," + std::to_string(static_cast<int>(place.top));
    }
    if (control->Index() >= 0) name += "(" + std::to_string(control->Index()) + ")";
    return name;
}

// The widget the system sends the window's keys to.
QWidget* keyReceiver(Form& form) { return Access::widget(form)->focusWidget(); }

// The widget of the control that gets its keys (an editable combo's editor).
QWidget* keyWidget(const Control& control) {
    QWidget* widget = Access::widget(control);
    // lineEdit() is null for a combo that cannot be edited, and then the combo widget itself is
    // the one that takes the keys.
    if (auto* combo = dynamic_cast<QComboBox*>(widget); combo && combo->lineEdit()) return combo->lineEdit();
    return widget;
}

// A key pressed and let go as the system delivers it (as QTest does): to the
// widget that has the window's focus at each of the two events.
void strike(Form& form, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    EventScope scope;
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Looked up anew for each event, because the press may move the focus: after a Tab press,
        // the release goes to the widget that has just received it.
        QPointer<QWidget> receiver = keyReceiver(form);
        // With no focus widget the window itself gets the key, so notify is not handed a null
        // receiver.
        if (!receiver) receiver = Access::widget(form);
        QKeyEvent event(type, qtKey, modifiers, text);
        // Marks the event as coming from the window system, so code that asks spontaneous() treats
        // it like a real key.
        QSpontaneKeyEvent::setSpontaneous(&event);
        // notify delivers at once, not through the event queue, so the key's direct effects can be
        // read as soon as this returns.
        QApplication::instance()->notify(receiver, &event);
    }
}

void press(Form& form, Qt::Key key) {
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, and it carries no text.
    if (key == Qt::Key_Backtab) return strike(form, key, QString(), Qt::ShiftModifier);
    strike(form, key, key == Qt::Key_Tab ? QStringLiteral("\t") : key == Qt::Key_Return ? QStringLiteral("\r") : QString());
}

// Digits and small letters by their keys, "\r" as Enter, "\x1b" as Esc and
// " " as Space; any other character as a key the keyboard map does not name,
// with the character as its text.
void typeCharacters(Form& form, const std::string& text) {
    // Going by whole code points makes a character that needs two UTF-16 units one key stroke, not
    // two.
    for (const uint c : QString::fromStdString(text).toUcs4()) {
        // Letters count on from Key_A, so 'c' gives Key_A + 2, which is Key_C; the Qt codes of the
        // digits equal their character codes. A capital letter matches no case and goes out as an
        // unknown key with its text.
        const int qtKey = c >= 'a' && c <= 'z' ? Qt::Key_A + static_cast<int>(c - 'a')
                          : c >= '0' && c <= '9' ? static_cast<int>(c)
                          : c == '\r'            ? Qt::Key_Return
                          : c == 0x1b            ? Qt::Key_Escape
                          : c == ' '             ? Qt::Key_Space
                                                 : Qt::Key_unknown;
        const char32_t character = c;
        strike(form, qtKey, QString::fromUcs4(&character, 1));
    }
}

// Where the keys go now: the control the window says has the focus, and
// whether the system sends the keys to that control's widget.
std::string focusProblem(Form& form, const Control* focused) {
    if (!focused) return "no control has the focus";
    // Compares the form's own idea of the focus with Qt's; when they differ, typed text would end
    // up somewhere other than in the box that looks focused.
    if (keyReceiver(form) != keyWidget(*focused))
        return nameOf(focused) + " has the focus, but the keys go to another widget";
    return {};
}

}  // namespace

std::vector<Control*> boxesInReadingOrder(const Container& panel) {
    std::vector<Control*> boxes;
    collectBoxes(panel, boxes);
    std::vector<std::pair<WindowRect, Control*>> placed;
    for (Control* box : boxes) placed.emplace_back(rectOnWindow(*box), box);
    // The grouping below needs the topmost unplaced box first, and boxes further down in order of
    // their tops.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first.top < b.first.top; });
    std::vector<Control*> ordered;
    for (std::size_t start = 0; start < placed.size();) {
        const WindowRect& first = placed[start].first;
        std::size_t end = start + 1;
        // Each box is measured against the row's topmost box, not its neighbour, so a row cannot
        // creep downwards. With a first box at top 100, height 300, and another of height 200, the
        // limit is 100 + 200 / 2 = 200: top 199 joins the row, top 200 starts the next one.
        while (end < placed.size() &&
               placed[end].first.top < first.top + std::min(first.height, placed[end].first.height) / 2)
            ++end;
        // `first` refers to a slot that this sort may refill, so it must not be read after this
        // point.
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(start),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
        for (std::size_t i = start; i < end; ++i) ordered.push_back(placed[i].second);
        start = end;
    }
    return ordered;
}

const std::string& TypedTexts::textFor(const Control& box) const {
    // Boxes are matched by address, and an entry with an empty text still wins over `typed`. The
    // reference returned points into this object and lives no longer than it does.
    const auto named = own.find(&box);
    return named == own.end() ? typed : named->second;
}

namespace {

// A named object, so that walkThrough can bind a reference to either this or a text from
// TypedTexts without making a temporary.
const std::string kNothing;

// The box after `last` in the panel's reading order as the panel shows it
// now, the other way round for Shift+Tab; the first one when `last` is none.
Control* boxAfter(const Container& panel, const Control* last, bool forward) {
    // Collected afresh at each call, so a box that the last typing brought up or took away is
    // already accounted for.
    std::vector<Control*> boxes = boxesInReadingOrder(panel);
    if (!forward) std::reverse(boxes.begin(), boxes.end());
    if (boxes.empty()) return nullptr;
    if (!last) return boxes.front();
    const auto at = std::find(boxes.begin(), boxes.end(), last);
    // Null when `last` ends the order, and also when `last` is no longer among the boxes shown.
    return at == boxes.end() || at + 1 == boxes.end() ? nullptr : *(at + 1);
}

bool isShownBox(const Container& panel, const Control& control) {
    const std::vector<Control*> boxes = boxesInReadingOrder(panel);
    return std::find(boxes.begin(), boxes.end(), &control) != boxes.end();
}

// What went wrong when `typed` was typed into the box that has the focus.
std::string typingProblem(Form& form, const Control& box, const std::string& typed) {
    const std::string before = textOf(box);
    typeCharacters(form, typed);
    const std::string after = textOf(box);
    // The text must hold what was typed and must have changed: "1" typed into a box that reads
    // "10" before and after is a failure. A box that already read exactly "1" may stay as it is,
    // since typing over a selected text gives the same result. An empty `typed` passes whatever
    // the box reads.
    if (typed.empty() || (after.find(typed) != std::string::npos && (after != before || before == typed))) return {};
    return "\"" + typed + "\" typed in " + nameOf(&box) + " did not land there (it reads \"" + after + "\")";
}

// One way through the panel: by Tab from the first box to `save`, or by
// Shift+Tab from `save` back to the first box, typing into each box reached.
::testing::AssertionResult walkThrough(Container& panel, Control& save, const TypedTexts& texts, bool forward) {
    Form& form = *panel.ParentForm();
    std::ostringstream walk;
    walk << (forward ? "Tab" : "Shift+Tab") << " from " << nameOf(form.ActiveControl()) << ":";
    auto failure = [&walk](const std::string& why) { return ::testing::AssertionFailure() << walk.str() << "\n  " << why; };
    auto pressOn = [&] { press(form, forward ? Qt::Key_Tab : Qt::Key_Backtab); };

    // The backward walk starts with the focus on `save`, so one press is needed before the first
    // look; otherwise it would fail at once as having come round.
    if (!forward) pressOn();
    const Control* last = nullptr;  // the box reached last
    // A bound against endless rounds, with room for buttons between boxes and for boxes that
    // appear on the way: 4 boxes give 3 * 4 + 20 = 32 steps.
    const std::size_t steps = 3 * boxesInReadingOrder(panel).size() + 20;
    for (std::size_t step = 0; step <= steps; ++step) {
        Control* focused = form.ActiveControl();
        if (const std::string problem = focusProblem(form, focused); !problem.empty()) return failure(problem);
        if (step > 0 || !forward) walk << " " << nameOf(focused);
        // Asked before the test for leaving the panel, so `save` may lie outside the panel.
        if (focused == &save) {
            if (!forward) return failure("Shift+Tab came round to " + nameOf(&save) + " again");
            // Arriving at `save` is only right when no box follows the last one reached, judged by
            // the boxes shown now.
            if (Control* missed = boxAfter(panel, last, forward))
                return failure("the save button came before " + nameOf(missed));
            return ::testing::AssertionSuccess();
        }
        if (!liesIn(*focused, panel))
            return failure(std::string(forward ? "Tab" : "Shift+Tab") + " left the panel" +
                           (save.isShowing() && save.Enabled() ? "" : " (the save button is not shown)"));
        // Other stops inside the panel, such as option buttons, are passed over without typing and
        // without moving `last`.
        if (isShownBox(panel, *focused)) {
            Control* expected = boxAfter(panel, last, forward);
            // No expected box means that `save` was due next, so the message names it instead.
            if (focused != expected) return failure("expected " + (expected ? nameOf(expected) : nameOf(&save)));
            const std::string& typed = isTypedInto(*focused) ? texts.textFor(*focused) : kNothing;
            if (const std::string problem = typingProblem(form, *focused, typed); !problem.empty())
                return failure(problem);
            // Set only after the typing has succeeded, so the next box is sought from here in the
            // panel as the typing left it.
            last = focused;
            // The backward walk ends on the first box without another press, which would take the
            // focus beyond the boxes.
            if (!forward && !boxAfter(panel, last, forward)) return ::testing::AssertionSuccess();
        }
        pressOn();
    }
    return failure(forward ? "Tab never reached " + nameOf(&save) : "Shift+Tab never came back to the first box");
}

}  // namespace

void pressTab(Form& form, bool forward) { press(form, forward ? Qt::Key_Tab : Qt::Key_Backtab); }

void typeAsTheSystemDoes(Form& form, const std::string& text) { typeCharacters(form, text); }

// An editable combo box takes its keys on itself and hands them to its editor.
bool keysGoTo(Form& form, const Control& control) {
    QWidget* receiver = keyReceiver(form);
    // Either widget counts for a combo box: its editor, or the combo widget itself.
    return receiver == keyWidget(control) || (dynamic_cast<const ComboBox*>(&control) && receiver == Access::widget(control));
}

std::string keyReceiverKind(Form& form) {
    QWidget* receiver = keyReceiver(form);
    if (!receiver) return "no widget";
    std::string kind = receiver->metaObject()->className();
    // For a widget that stands for one of our controls, the owner is added, so the message names
    // the control as well as the Qt class.
    if (auto* bridge = dynamic_cast<detail::ControlWidget*>(receiver)) kind += " of " + nameOf(bridge->owner);
    return kind;
}

::testing::AssertionResult tabReachesEveryBoxThenSaveAndBack(Container& panel, Control& save,
                                                             const TypedTexts& texts) {
    activateWindow(*panel.ParentForm());
    Control* first = boxAfter(panel, nullptr, true);
    if (!first) return ::testing::AssertionFailure() << "the panel shows no box";
    first->SetFocus();
    // Success here means the focus rests on `save`, which the backward walk depends on; a failure
    // ends the check, as the way back would start from the wrong place.
    if (auto there = walkThrough(panel, save, texts, true); !there) return there;
    return walkThrough(panel, save, texts, false);
}

::testing::AssertionResult tabEndsTheEditAsEnterDoes(Form& form, const Container& editorPanel,
                                                     const std::function<void()>& open,
                                                     const std::function<std::string()>& committed) {
    activateWindow(form);
    struct Outcome {
        bool editorShown;
        std::string committed;
        QWidget* keysGoTo;
    };
    auto finishWith = [&](Qt::Key key, const std::string& typed) {
        open();
        typeCharacters(form, typed);
        press(form, key);
        // The members are filled in this order after the key has been handled, so all three
        // describe the state the key left behind.
        return Outcome{editorPanel.isShowing(), committed(), keyReceiver(form)};
    };
    // The two runs type different texts, so a value left over from the Tab run cannot pass for one
    // committed by Enter.
    const Outcome byTab = finishWith(Qt::Key_Tab, "tab1");
    const Outcome byEnter = finishWith(Qt::Key_Return, "ret2");
    // Built as a failure so that text can be streamed into it from the start; it is returned only
    // if one of the checks below sets `failed`.
    auto result = ::testing::AssertionFailure();
    bool failed = false;
    if (byEnter.editorShown || byEnter.committed != "ret2") {
        failed = true;
        result << "Enter: the editor " << (byEnter.editorShown ? "stays open" : "closes") << " and leaves \""
               << byEnter.committed << "\"; ";
    }
    if (byTab.editorShown || byTab.committed != "tab1") {
        failed = true;
        result << "Tab: the editor " << (byTab.editorShown ? "stays open" : "closes") << " and leaves \""
               << byTab.committed << "\" where \"tab1\" was typed; ";
    }
    // Compares addresses only: no focus widget after either key also counts as the same place.
    if (byTab.keysGoTo != byEnter.keysGoTo) {
        failed = true;
        result << "the keys go elsewhere after Tab than after Enter";
    }
    return failed ? result : ::testing::AssertionSuccess();
}

}  // namespace tallyro::forms::testing
