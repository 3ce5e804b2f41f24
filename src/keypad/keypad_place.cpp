#include "keypad/keypad_place.h"

#include <algorithm>
#include <cmath>

namespace tallyro {

bool WindowArea::meets(const WindowArea& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
}

bool WindowArea::liesInside(const WindowArea& outer) const {
    return left >= outer.left && top >= outer.top && right() <= outer.right() && bottom() <= outer.bottom();
}

namespace {

WindowArea movedTo(const WindowArea& area, double left, double top) {
    return {left, top, area.width, area.height};
}

// The design's place on the box's other side, as far from the box (at
// least the gap): across it sideways when the place stands beside the box,
// otherwise across it up or down.
WindowArea mirrored(const WindowArea& place, const WindowArea& box) {
    if (place.left >= box.right())
        return movedTo(place, box.left - (place.left - box.right()) - place.width, place.top);
    if (place.right() <= box.left)
        return movedTo(place, box.right() + (box.left - place.right()), place.top);
    const bool below = place.top + place.height / 2 >= box.top + box.height / 2;
    if (below) {
        const double distance = std::max(place.top - box.bottom(), kKeypadGap);
        return movedTo(place, place.left, box.top - distance - place.height);
    }
    const double distance = std::max(box.top - place.bottom(), kKeypadGap);
    return movedTo(place, place.left, box.bottom() + distance);
}

// How far the place's centre lies from the box's centre.
double distanceFrom(const WindowArea& place, const WindowArea& box) {
    return std::hypot(place.left + place.width / 2 - (box.left + box.width / 2),
                      place.top + place.height / 2 - (box.top + box.height / 2));
}

// How many of the areas to keep clear the place covers.
long coveredCount(const WindowArea& place, const KeypadSurroundings& around) {
    return std::count_if(around.keepClear.begin(), around.keepClear.end(),
                         [&](const WindowArea& area) { return place.meets(area); });
}

// Inside the window, over neither the box nor anything never to cover.
bool allowed(const WindowArea& place, const KeypadSurroundings& around) {
    return place.liesInside(around.window) && !place.meets(around.box) &&
           std::none_of(around.neverCover.begin(), around.neverCover.end(),
                        [&](const WindowArea& area) { return place.meets(area); });
}

bool coversNothing(const WindowArea& place, const KeypadSurroundings& around) {
    return allowed(place, around) && coveredCount(place, around) == 0;
}

// Every place inside the window that stands against an edge of the window
// or a gap beside something it is to keep clear of, nearest the box first.
std::vector<WindowArea> placesAgainstEdges(const WindowArea& designPlace, const KeypadSurroundings& around) {
    const double width = designPlace.width, height = designPlace.height;
    std::vector<double> lefts = {designPlace.left, around.window.left, around.window.right() - width};
    std::vector<double> tops = {designPlace.top, around.window.top, around.window.bottom() - height};
    auto addBeside = [&](const WindowArea& area) {
        lefts.insert(lefts.end(), {area.left - kKeypadGap - width, area.right() + kKeypadGap});
        tops.insert(tops.end(), {area.top - kKeypadGap - height, area.bottom() + kKeypadGap});
    };
    addBeside(around.box);
    addBeside(around.form);
    for (const auto* areas : {&around.keepClear, &around.neverCover})
        for (const WindowArea& area : *areas) addBeside(area);
    for (std::vector<double>* values : {&lefts, &tops}) {
        std::sort(values->begin(), values->end());
        values->erase(std::unique(values->begin(), values->end()), values->end());
    }
    std::vector<WindowArea> places;
    for (double left : lefts)
        for (double top : tops)
            if (const WindowArea place = movedTo(designPlace, left, top); place.liesInside(around.window))
                places.push_back(place);
    std::stable_sort(places.begin(), places.end(), [&](const WindowArea& a, const WindowArea& b) {
        return distanceFrom(a, around.box) < distanceFrom(b, around.box);
    });
    return places;
}

}  // namespace

WindowArea keypadPlace(const WindowArea& designPlace, const KeypadSurroundings& around) {
    const WindowArea& form = around.form;
    const WindowArea below = movedTo(designPlace, designPlace.left, form.bottom() + kKeypadGap);
    std::vector<WindowArea> tried = {designPlace, mirrored(designPlace, around.box), below};
    for (const WindowArea& place : tried)
        if (coversNothing(place, around)) return place;

    // Sideways it starts level with the box, or as low as the window lets it.
    const double level = std::max(around.window.top,
                                  std::min(around.box.top, around.window.bottom() - designPlace.height));
    std::vector<WindowArea> beside = {
        movedTo(designPlace, designPlace.left, form.top - kKeypadGap - designPlace.height),
        movedTo(designPlace, form.right() + kKeypadGap, level),
        movedTo(designPlace, form.left - kKeypadGap - designPlace.width, level),
    };
    std::stable_sort(beside.begin(), beside.end(), [&](const WindowArea& a, const WindowArea& b) {
        return distanceFrom(a, around.box) < distanceFrom(b, around.box);
    });
    tried.insert(tried.end(), beside.begin(), beside.end());
    const std::vector<WindowArea> anywhere = placesAgainstEdges(designPlace, around);
    tried.insert(tried.end(), anywhere.begin(), anywhere.end());
    for (auto place = tried.begin() + 3; place != tried.end(); ++place)
        if (coversNothing(*place, around)) return *place;

    // Nowhere free: the allowed place that covers the fewest.
    const WindowArea* fewest = nullptr;
    for (const WindowArea& place : tried)
        if (allowed(place, around) && (!fewest || coveredCount(place, around) < coveredCount(*fewest, around)))
            fewest = &place;
    return fewest ? *fewest : designPlace;
}

WindowArea areaOnWindow(const forms::Control& control) {
    WindowArea area{control.Left(), control.Top(), control.Width(), control.Height()};
    for (const forms::Control* outer = control.Parent(); outer && outer != control.ParentForm();
         outer = outer->Parent()) {
        area.left += outer->Left();
        area.top += outer->Top();
    }
    return area;
}

namespace {

bool isEntryBox(const forms::Control& control) {
    return dynamic_cast<const forms::TextBox*>(&control) || dynamic_cast<const forms::ComboBox*>(&control);
}

// A click reaches no disabled control, nor one in a disabled container.
bool enabledAlongItsBranch(const forms::Control& control) {
    for (const forms::Control* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

// What shows the hand pointer is a button, as are a lone picture that takes
// clicks (a picture in a control array takes them whether it is a button or
// not) unless it lies under the box, where it is its panel's background.
bool isButton(const forms::Control& control, const WindowArea& box) {
    if (dynamic_cast<const forms::CommandButton*>(&control) || dynamic_cast<const forms::CheckBox*>(&control) ||
        dynamic_cast<const forms::OptionButton*>(&control) || control.MousePointer() == forms::pointer::Hand)
        return true;
    return dynamic_cast<const forms::Image*>(&control) && control.Index() < 0 && (control.Click || control.MouseUp) &&
           !box.liesInside(areaOnWindow(control));
}

template <class Visit>
void forEachShownControl(const forms::Container& container, const Visit& visit) {
    for (const forms::Control* control : container.Controls()) {
        if (!control->isShowing()) continue;
        visit(*control);
        if (const auto* inner = dynamic_cast<const forms::Container*>(control)) forEachShownControl(*inner, visit);
    }
}

// The control and its containers, up to the window.
std::vector<const forms::Control*> branchOf(const forms::Control& control) {
    std::vector<const forms::Control*> branch;
    for (const forms::Control* c = &control; c; c = c->Parent()) branch.push_back(c);
    return branch;
}

// Of the two branches under the container they share, the front one's is
// later in the z order.
bool liesInFrontOf(const forms::Control& front, const forms::Control& control) {
    const std::vector<const forms::Control*> behind = branchOf(control), ahead = branchOf(front);
    for (std::size_t a = 1; a < ahead.size(); ++a) {
        const auto shared = std::find(behind.begin() + 1, behind.end(), ahead[a]);
        if (shared == behind.end()) continue;
        const forms::Control* under = *(shared - 1);
        return under != ahead[a - 1] && ahead[a - 1]->zIndex() > under->zIndex();
    }
    return false;
}

// A shown panel in front of the control hides it whole.
bool hiddenByAPanel(const forms::Control& control, const forms::Form& window, const forms::Control& keypad) {
    const WindowArea area = areaOnWindow(control);
    bool hidden = false;
    forEachShownControl(window, [&](const forms::Control& panel) {
        if (!hidden && &panel != &keypad && dynamic_cast<const forms::Container*>(&panel) &&
            area.liesInside(areaOnWindow(panel)) && liesInFrontOf(panel, control))
            hidden = true;
    });
    return hidden;
}

bool insideOf(const forms::Control& control, const forms::Control& outer) {
    for (const forms::Control* c = &control; c; c = c->Parent())
        if (c == &outer) return true;
    return false;
}

bool onTheSameRow(const WindowArea& a, const WindowArea& b) {
    const double aMiddle = a.top + a.height / 2, bMiddle = b.top + b.height / 2;
    return (aMiddle > b.top && aMiddle < b.bottom()) || (bMiddle > a.top && bMiddle < a.bottom());
}

// Of the entry boxes and buttons shown in `form` on the box's row right of
// it, the nearest.
std::vector<WindowArea> nextInRow(const forms::Container& form, const forms::Control& box) {
    const WindowArea boxArea = areaOnWindow(box);
    std::vector<WindowArea> next;
    forEachShownControl(form, [&](const forms::Control& control) {
        if (&control == &box || !(isEntryBox(control) || isButton(control, boxArea))) return;
        const WindowArea area = areaOnWindow(control);
        if (!onTheSameRow(area, boxArea) || area.left < boxArea.right() - kKeypadGap) return;
        if (next.empty() || area.left < next.front().left) next = {area};
    });
    return next;
}

// The controls of the keypad's window that a click reaches and `wanted`
// picks, the keypad's own left out.
template <class Wanted>
std::vector<WindowArea> reachedOnWindow(const forms::PictureBox& keypad, const forms::Control& box,
                                        const Wanted& wanted) {
    std::vector<WindowArea> found;
    const forms::Form* window = box.ParentForm();
    if (!window) return found;
    forEachShownControl(*window, [&](const forms::Control& control) {
        if (&control != &box && !insideOf(control, keypad) && wanted(control) &&
            !hiddenByAPanel(control, *window, keypad))
            found.push_back(areaOnWindow(control));
    });
    return found;
}

}  // namespace

std::vector<WindowArea> buttonsReached(const forms::PictureBox& keypad, const forms::Control& box) {
    const WindowArea boxArea = areaOnWindow(box);
    return reachedOnWindow(keypad, box, [&](const forms::Control& control) { return isButton(control, boxArea); });
}

std::vector<WindowArea> entryBoxesReached(const forms::PictureBox& keypad, const forms::Control& box) {
    return reachedOnWindow(keypad, box, [](const forms::Control& control) {
        return isEntryBox(control) && enabledAlongItsBranch(control);
    });
}

KeypadSurroundings keypadSurroundings(const forms::PictureBox& keypad, const forms::Control& box,
                                      const forms::Container& form) {
    const forms::Form* window = box.ParentForm();
    KeypadSurroundings around{areaOnWindow(box), areaOnWindow(form),
                              {0, 0, window ? window->Width() : 0, window ? window->Height() : 0},
                              entryBoxesReached(keypad, box), nextInRow(form, box)};
    const std::vector<WindowArea> buttons = buttonsReached(keypad, box);
    around.neverCover.insert(around.neverCover.end(), buttons.begin(), buttons.end());
    return around;
}

void placeKeypad(forms::PictureBox& keypad, double left, double top, const KeypadSurroundings& around) {
    const WindowArea place = keypadPlace({left, top, keypad.Width(), keypad.Height()}, around);
    keypad.Move(place.left, place.top);
}

}  // namespace tallyro
