/*
 * Presses Tab round a window and gathers every problem it meets as text instead of stopping at the
 * first one. It first lets Tab choose a starting stop, then follows the focus until it returns
 * there, gets stuck or exceeds a limit. Each stop is checked for being visible, inside the given
 * areas and the real receiver of keys, and its picture with focus is compared with one taken after
 * the focus has moved on. Finally the controls a person could act on are compared with those
 * reached.
 */
#include "support/forms/tab_walk_check.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <map>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/focus_frame.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"

namespace tallyro::forms::testing {

using detail::Access;

namespace {

bool enabledAll(const Control& control) {
    // Disabling a container disables what it holds, so the control and each parent up to the
    // window must be enabled.
    for (const Control* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

bool liesIn(const Control& control, const std::vector<const Container*>& areas) {
    // Starts at the control itself, so a stop that is one of the areas counts as lying in it.
    for (const Control* c = &control; c; c = c->Parent())
        if (std::find(areas.begin(), areas.end(), c) != areas.end()) return true;
    return false;
}

void collectActedOn(const Container& container, std::vector<Control*>& found) {
    for (Control* child : container.Controls()) {
        // A keyed grid that is a container is listed itself and then entered too, so the controls
        // it holds follow it in the list.
        if (isKeyedGrid(*child) && actedOnByAPerson(*child)) found.push_back(child);
        if (auto* inner = dynamic_cast<const Container*>(child)) collectActedOn(*inner, found);
        else if (actedOnByAPerson(*child)) found.push_back(child);
    }
}

std::vector<Control*> actedOnInAll(const std::vector<const Container*>& areas) {
    std::vector<Control*> found;
    for (const Container* area : areas) collectActedOn(*area, found);
    return found;
}

std::string captionOf(const Control& control) {
    if (auto* button = dynamic_cast<const CommandButton*>(&control)) return button->Caption();
    if (auto* option = dynamic_cast<const OptionButton*>(&control)) return option->Caption();
    if (auto* check = dynamic_cast<const CheckBox*>(&control)) return check->Caption();
    return {};
}

std::string kindOf(const Control& control) {
    if (dynamic_cast<const TextBox*>(&control)) return "text box";
    if (dynamic_cast<const ComboBox*>(&control)) return "combo box";
    if (dynamic_cast<const ListBox*>(&control)) return "list";
    if (dynamic_cast<const CommandButton*>(&control)) return "button";
    if (dynamic_cast<const OptionButton*>(&control)) return "option";
    if (dynamic_cast<const CheckBox*>(&control)) return "check box";
    if (dynamic_cast<const Image*>(&control)) return "picture button";
    if (isKeyedGrid(control)) return "grid";
    if (dynamic_cast<const Container*>(&control)) return "panel";
    return "control";
}

// A picture laid under other controls of its panel, covering the middle of
// one a person acts on: the panel's face, which a person takes for the panel
// itself and never presses as a button.
bool isPanelFace(const Control& control) {
    if (!dynamic_cast<const Image*>(&control) || !control.Parent()) return false;
    const WindowRect face = rectOnWindow(control);
    for (const Control* other : control.Parent()->Controls()) {
        // Only showing siblings with a higher zIndex, drawn in front of the picture, can make it a
        // face.
        if (other == &control || !other->isShowing() || other->zIndex() <= control.zIndex()) continue;
        const bool acted = dynamic_cast<const TextBox*>(other) || dynamic_cast<const ListControl*>(other) ||
                           dynamic_cast<const CommandButton*>(other) || dynamic_cast<const OptionButton*>(other) ||
                           dynamic_cast<const CheckBox*>(other);
        const WindowRect place = rectOnWindow(*other);
        // The centre decides: on a face from 0 to 1000, a button at 400 with width 200 has its
        // middle at 500 and counts, while one that merely overlaps the edge with its middle
        // outside does not.
        const double x = place.left + place.width / 2, y = place.top + place.height / 2;
        if (acted && x > face.left && x < face.left + face.width && y > face.top && y < face.top + face.height)
            return true;
    }
    return false;
}

QImage lookOf(const Control& control) {
    QWidget* widget = Access::widget(control);
    // grab() draws the widget into a pixmap as it looks at this moment, focus marks included, so
    // the time of the call matters.
    return widget ? widget->grab().toImage() : QImage();
}

}  // namespace

bool actedOnByAPerson(const Control& control) {
    // Grids are asked for first, because the next test turns away containers in general.
    if (isKeyedGrid(control))
        return control.TabStop() && control.isShowing() && enabledAll(control) && frontmostAtCentre(control);
    if (dynamic_cast<const Container*>(&control) || dynamic_cast<const ScrollBar*>(&control)) return false;
    const bool kind = dynamic_cast<const TextBox*>(&control) || dynamic_cast<const ListControl*>(&control) ||
                      dynamic_cast<const CommandButton*>(&control) ||
                      dynamic_cast<const OptionButton*>(&control) || dynamic_cast<const CheckBox*>(&control) ||
                      (detail::isPictureButton(control) && !isPanelFace(control));
    // TabStop is required, so a control deliberately taken out of the Tab order is not later
    // reported as never reached.
    return kind && control.TabStop() && control.isShowing() && enabledAll(control) && frontmostAtCentre(control);
}

std::vector<Control*> actedOnIn(const Container& area) {
    std::vector<Control*> found;
    collectActedOn(area, found);
    return found;
}

std::string describeControl(const Control* control) {
    // Null is accepted because the walk may have no previous stop to name yet.
    if (!control) return "nothing";
    // The parts are joined as name or kind, caption, index and place, for example: button
    // "Save"(2)@120,40.
    std::string name = control->Name().empty() ? kindOf(*control) : control->Name();
    if (const std::string caption = captionOf(*control); !caption.empty()) name += " \"" + caption + "\"";
    if (control->Index() >= 0) name += "(" + std::to_string(control->Index()) + ")";
    const WindowRect place = rectOnWindow(*control);
    name += "@" + std::to_string(static_cast<int>(place.left)) + "," + std::to_string(static_cast<int>(place.top));
    return name;
}

std::vector<std::string> tabWalkProblems(Form& form, const std::vector<const Container*>& areas) {
    activateWindow(form);
    std::vector<std::string> problems;
    std::map<const Control*, QImage> focusedLook;
    std::vector<const Control*> reached;
    const Control* first = nullptr;
    const Control* previous = nullptr;
    // Allows about two rounds plus some spare presses for stops that are not counted here: 5
    // controls give 2 * 5 + 12 = 22.
    const std::size_t limit = 2 * actedOnInAll(areas).size() + 12;
    // Called one step late, since a stop can be seen without focus only after Tab has moved on.
    auto lookProblem = [&](const Control* stop) {
        const auto look = focusedLook.find(stop);
        // The map is searched by address alone, and isAlive is asked before the control is used,
        // as a key press may have destroyed it. A covered stop, or one that still has the focus,
        // gives no fair picture to compare.
        if (look == focusedLook.end() || !detail::isAlive(stop) ||
            !frontmostAtCentre(*stop) || stop->hasFocus())
            return;
        // Equal pixels with and without the focus mean that nothing on the control tells a person
        // where they are.
        if (look->second == lookOf(*stop)) problems.push_back(describeControl(stop) + " draws no focus");
        focusedLook.erase(look);
    };
    bool cameRound = false;
    // The round begins wherever this first Tab leads from the present focus, so the starting stop
    // need not be the first control of the panel.
    pressTab(form);
    for (std::size_t step = 0; step < limit; ++step) {
        Control* stop = form.ActiveControl();
        if (previous) lookProblem(previous);
        if (!stop && reached.empty() && actedOnInAll(areas).empty()) {
            cameRound = true;  // nothing here to fill in or press
            break;
        }
        if (!stop) {
            problems.push_back("Tab after " + describeControl(previous) + " leaves no control with the focus");
            break;
        }
        // Must come before the test for a stuck focus: with a single stop, Tab returns to it at
        // once, which is a complete round.
        if (stop == first) {
            cameRound = true;
            break;
        }
        if (stop == previous) {
            problems.push_back(describeControl(stop) + " keeps the focus when Tab is pressed");
            break;
        }
        // A stop met again that is not the first one means a smaller ring: after A, B, C, a return
        // to B leaves A out for good.
        if (std::find(reached.begin(), reached.end(), stop) != reached.end()) {
            problems.push_back("Tab goes round without " + describeControl(first) + ", from " + describeControl(stop));
            break;
        }
        if (!first) first = stop;
        const std::string name = describeControl(stop);
        if ((dynamic_cast<const Container*>(stop) && !isKeyedGrid(*stop)) || isPanelFace(*stop))
            problems.push_back(name + " is a stop on a panel, not on what it holds");
        if (!stop->isShowing()) problems.push_back(name + " is a stop but hidden");
        else if (!frontmostAtCentre(*stop)) problems.push_back(name + " is a stop but covered");
        if (!liesIn(*stop, areas)) problems.push_back(name + " is a stop outside the panel in front");
        if (!keysGoTo(form, *stop)) problems.push_back(name + " has the focus but its keys go to a " + keyReceiverKind(form));
        // Taken before the next Tab, while the stop still has the focus; lookProblem compares
        // against it later.
        focusedLook[stop] = lookOf(*stop);
        reached.push_back(stop);
        previous = stop;
        pressTab(form);
    }
    // Running out of presses is reported only when nothing else was found, as an earlier problem
    // usually explains it.
    if (!cameRound && problems.empty())
        problems.push_back("Tab never came back to " + describeControl(first) + " after " + std::to_string(limit) +
                           " presses");
    // Collected again after the walk, so the list fits the panel as it now stands. It also runs
    // when the walk broke off early, and then names the controls beyond that point.
    for (const Control* missed : actedOnInAll(areas))
        if (std::find(reached.begin(), reached.end(), missed) == reached.end())
            problems.push_back(describeControl(missed) + " is never reached");
    return problems;
}

}  // namespace tallyro::forms::testing
