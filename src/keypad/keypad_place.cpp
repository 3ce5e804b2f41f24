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

bool fits(const WindowArea& place, const KeypadSurroundings& around) {
    return place.liesInside(around.window) && !place.meets(around.box);
}

bool coversNothing(const WindowArea& place, const KeypadSurroundings& around) {
    return fits(place, around) && coveredCount(place, around) == 0;
}

}  // namespace

WindowArea keypadPlace(const WindowArea& designPlace, const KeypadSurroundings& around) {
    const WindowArea& form = around.form;
    const WindowArea below = movedTo(designPlace, designPlace.left, form.bottom() + kKeypadGap);
    for (const WindowArea& place : {designPlace, mirrored(designPlace, around.box), below})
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
    for (const WindowArea& place : beside)
        if (coversNothing(place, around)) return place;

    // Nowhere free: the place inside the window that covers the fewest.
    std::vector<WindowArea> tried = {designPlace, mirrored(designPlace, around.box), below};
    tried.insert(tried.end(), beside.begin(), beside.end());
    const WindowArea* fewest = nullptr;
    for (const WindowArea& place : tried)
        if (fits(place, around) && (!fewest || coveredCount(place, around) < coveredCount(*fewest, around)))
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

bool takesEntryOrClicks(const forms::Control& control) {
    if (dynamic_cast<const forms::TextBox*>(&control) || dynamic_cast<const forms::ComboBox*>(&control) ||
        dynamic_cast<const forms::CommandButton*>(&control) || dynamic_cast<const forms::CheckBox*>(&control) ||
        dynamic_cast<const forms::OptionButton*>(&control))
        return true;
    return dynamic_cast<const forms::Image*>(&control) && (control.Click || control.MouseUp);
}

void collectEntryBoxesAndButtons(const forms::Container& container, const forms::Control& box,
                                 std::vector<WindowArea>& found) {
    for (const forms::Control* control : container.Controls()) {
        if (control == &box || !control->isShowing()) continue;
        if (takesEntryOrClicks(*control)) found.push_back(areaOnWindow(*control));
        if (const auto* inner = dynamic_cast<const forms::Container*>(control))
            collectEntryBoxesAndButtons(*inner, box, found);
    }
}

}  // namespace

std::vector<WindowArea> entryBoxesAndButtons(const forms::Container& form, const forms::Control& box) {
    std::vector<WindowArea> found;
    collectEntryBoxesAndButtons(form, box, found);
    return found;
}

void placeKeypad(forms::PictureBox& keypad, double left, double top, const KeypadSurroundings& around) {
    const WindowArea place = keypadPlace({left, top, keypad.Width(), keypad.Height()}, around);
    keypad.Move(place.left, place.top);
}

}  // namespace tallyro
