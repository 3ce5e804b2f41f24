#include "keypad/keypad_place.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/forms/list_scroll_bars.h"

namespace tallyro {

bool WindowArea::meets(const WindowArea& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
}

bool WindowArea::liesInside(const WindowArea& outer) const {
    return left >= outer.left && top >= outer.top && right() <= outer.right() && bottom() <= outer.bottom();
}

WindowArea WindowArea::within(const WindowArea& outer) const {
    const double l = std::max(left, outer.left), t = std::max(top, outer.top);
    const double r = std::min(right(), outer.right()), b = std::min(bottom(), outer.bottom());
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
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

// How far apart the two lie: across the gap between their nearest edges.
double gapBetween(const WindowArea& a, const WindowArea& b) {
    const double across = std::max({a.left - b.right(), b.left - a.right(), 0.0});
    const double upDown = std::max({a.top - b.bottom(), b.top - a.bottom(), 0.0});
    return std::hypot(across, upDown);
}

long countMet(const WindowArea& place, const std::vector<WindowArea>& areas) {
    return std::count_if(areas.begin(), areas.end(), [&](const WindowArea& area) { return place.meets(area); });
}

// Inside the window, over neither the box nor anything never to cover.
bool allowed(const WindowArea& place, const KeypadSurroundings& around) {
    return place.liesInside(around.window) && !place.meets(around.box) && countMet(place, around.neverCover) == 0;
}

bool coversNoControl(const WindowArea& place, const KeypadSurroundings& around) {
    return allowed(place, around) && countMet(place, around.keepClear) == 0 && countMet(place, around.lists) == 0 &&
           countMet(place, around.otherRows) == 0;
}

// Everything a free place keeps clear of.
std::vector<const std::vector<WindowArea>*> obstaclesAround(const KeypadSurroundings& around) {
    return {&around.keepClear, &around.neverCover, &around.captions, &around.otherRows, &around.lists};
}

WindowArea grownBy(const WindowArea& area, double margin) {
    return {area.left - margin, area.top - margin, area.width + 2 * margin, area.height + 2 * margin};
}

// Inside the window, at least the gap from the box and `margin` from
// everything it is to keep clear of.
bool clearBy(const WindowArea& place, double margin, const KeypadSurroundings& around) {
    if (!place.liesInside(around.window) || gapBetween(place, around.box) < kKeypadGap) return false;
    for (const auto* areas : obstaclesAround(around))
        for (const WindowArea& area : *areas)
            if (place.meets(grownBy(area, margin))) return false;
    return true;
}

// Every place inside the window that stands against an edge of the window,
// a gap beside or against something it is to keep clear of, level with the
// box or centred on it, the keypad's centre nearest the box's first.
std::vector<WindowArea> placesAgainstEdges(const WindowArea& designPlace, const KeypadSurroundings& around) {
    const double width = designPlace.width, height = designPlace.height;
    const WindowArea& box = around.box;
    std::vector<double> lefts = {designPlace.left, around.window.left, around.window.right() - width,
                                 box.left, box.right() - width, box.left + (box.width - width) / 2};
    std::vector<double> tops = {designPlace.top, around.window.top, around.window.bottom() - height,
                                box.top, box.bottom() - height, box.top + (box.height - height) / 2};
    // A gap beside it, or against it where the room is no wider than the
    // keypad.
    auto addBeside = [&](const WindowArea& area) {
        lefts.insert(lefts.end(),
                     {area.left - kKeypadGap - width, area.right() + kKeypadGap, area.left - width, area.right()});
        tops.insert(tops.end(),
                    {area.top - kKeypadGap - height, area.bottom() + kKeypadGap, area.top - height, area.bottom()});
    };
    addBeside(box);
    addBeside(around.form);
    for (const auto* areas : obstaclesAround(around))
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
        return distanceFrom(a, box) < distanceFrom(b, box);
    });
    return places;
}

// The places to try in their order: the design's, mirrored, below the
// form, the nearest of above, right of and left of it, then anywhere.
std::vector<WindowArea> placesToTry(const WindowArea& designPlace, const KeypadSurroundings& around) {
    const WindowArea& form = around.form;
    std::vector<WindowArea> tried = {designPlace, mirrored(designPlace, around.box),
                                     movedTo(designPlace, designPlace.left, form.bottom() + kKeypadGap)};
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
    return tried;
}

// Of the places clear by `margin`, the nearest to the box (of equals, the
// first); none when no place is.
const WindowArea* nearestClearBy(double margin, const std::vector<WindowArea>& places,
                                 const KeypadSurroundings& around) {
    const WindowArea* nearest = nullptr;
    double nearestGap = 0;
    for (const WindowArea& place : places) {
        const double gap = gapBetween(place, around.box);
        if ((nearest && gap >= nearestGap) || !clearBy(place, margin, around)) continue;
        nearest = &place;
        nearestGap = gap;
    }
    return nearest;
}

// Of the allowed places, the one that covers the fewest entry boxes, then
// the fewest cells of a grid's other rows, then the fewest lists, then the
// fewest captions (of equals, the first); none when none is allowed.
const WindowArea* coveringFewest(const std::vector<WindowArea>& places, const KeypadSurroundings& around) {
    const WindowArea* fewest = nullptr;
    std::tuple<long, long, long, long> fewestCovered;
    for (const WindowArea& place : places) {
        if (!allowed(place, around)) continue;
        const std::tuple<long, long, long, long> covered = {
            countMet(place, around.keepClear), countMet(place, around.otherRows), countMet(place, around.lists),
            countMet(place, around.captions)};
        if (fewest && covered >= fewestCovered) continue;
        fewest = &place;
        fewestCovered = covered;
    }
    return fewest;
}

}  // namespace

WindowArea keypadPlace(const WindowArea& designPlace, const KeypadSurroundings& around) {
    // The design was laid out with its window's captions in view.
    if (coversNoControl(designPlace, around)) return designPlace;
    const std::vector<WindowArea> tried = placesToTry(designPlace, around);
    // A free place keeps the gap from what it keeps clear of where there is
    // room for that.
    for (double margin : {kKeypadGap, 0.0})
        if (const WindowArea* nearest = nearestClearBy(margin, tried, around)) return *nearest;
    const WindowArea* fewest = coveringFewest(tried, around);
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

WindowArea shownAreaOnWindow(const forms::Control& control) {
    WindowArea shown = areaOnWindow(control);
    for (const forms::Control* outer = control.Parent(); outer && outer != control.ParentForm();
         outer = outer->Parent())
        shown = shown.within(areaOnWindow(*outer));
    if (const forms::Form* window = control.ParentForm())
        shown = shown.within({0, 0, window->Width(), window->Height()});
    return shown;
}

namespace {

bool isEntryBox(const forms::Control& control) {
    return dynamic_cast<const forms::TextBox*>(&control) || dynamic_cast<const forms::ComboBox*>(&control);
}

// What shows the hand pointer is a button, as are a scroll bar (its arrows
// and its thumb) and a lone picture that takes clicks (a picture in a
// control array takes them whether it is a button or not) unless it lies
// under the box, where it is its panel's background.
bool isButton(const forms::Control& control, const WindowArea& box) {
    if (dynamic_cast<const forms::CommandButton*>(&control) || dynamic_cast<const forms::CheckBox*>(&control) ||
        dynamic_cast<const forms::OptionButton*>(&control) || dynamic_cast<const forms::ScrollBar*>(&control) ||
        control.MousePointer() == forms::pointer::Hand)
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

// A shown panel in front of the control hides it whole, as far as the
// panel itself shows: a canvas scrolled in its viewport hides nothing
// beyond the viewport.
bool hiddenByAPanel(const forms::Control& control, const forms::Form& window, const forms::Control& keypad) {
    const WindowArea area = shownAreaOnWindow(control);
    bool hidden = false;
    forEachShownControl(window, [&](const forms::Control& panel) {
        if (!hidden && &panel != &keypad && dynamic_cast<const forms::Container*>(&panel) &&
            area.liesInside(shownAreaOnWindow(panel)) && liesInFrontOf(panel, control))
            hidden = true;
    });
    return hidden;
}

// What is left of `area` around `cover`: up to four pieces, above, below,
// left and right of it.
std::vector<WindowArea> leftUncovered(const WindowArea& area, const WindowArea& cover) {
    if (!area.meets(cover)) return {area};
    std::vector<WindowArea> pieces;
    const auto add = [&](double left, double top, double right, double bottom) {
        if (right > left && bottom > top) pieces.push_back({left, top, right - left, bottom - top});
    };
    const double top = std::max(area.top, cover.top), bottom = std::min(area.bottom(), cover.bottom());
    add(area.left, area.top, area.right(), cover.top);
    add(area.left, cover.bottom(), area.right(), area.bottom());
    add(area.left, top, cover.left, bottom);
    add(cover.right(), top, area.right(), bottom);
    return pieces;
}

// The parts of `area`, a place of the control or on it, that no shown panel
// in front of the control hides.
std::vector<WindowArea> partsInSight(const WindowArea& area, const forms::Control& control,
                                     const forms::Form& window, const forms::Control& keypad) {
    std::vector<WindowArea> parts = {area};
    forEachShownControl(window, [&](const forms::Control& panel) {
        if (&panel == &keypad || !dynamic_cast<const forms::Container*>(&panel) || !liesInFrontOf(panel, control))
            return;
        const WindowArea cover = shownAreaOnWindow(panel);
        std::vector<WindowArea> left;
        for (const WindowArea& part : parts) {
            const std::vector<WindowArea> pieces = leftUncovered(part, cover);
            left.insert(left.end(), pieces.begin(), pieces.end());
        }
        parts = std::move(left);
    });
    return parts;
}

// Whether any of the control shows in its window: not scrolled out of its
// viewport nor hidden by a panel in front of it.
bool inSight(const forms::Control& control, const forms::Form& window, const forms::Control& keypad) {
    const WindowArea shown = shownAreaOnWindow(control);
    return shown.width > 0 && shown.height > 0 && !hiddenByAPanel(control, window, keypad);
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

// Visits the controls of the keypad's window in sight that `wanted` picks,
// the box and the keypad's own left out.
template <class Wanted, class Visit>
void forEachInSight(const forms::PictureBox& keypad, const forms::Control& box, const Wanted& wanted,
                    const Visit& visit) {
    const forms::Form* window = box.ParentForm();
    if (!window) return;
    forEachShownControl(*window, [&](const forms::Control& control) {
        if (&control != &box && !insideOf(control, keypad) && wanted(control) && inSight(control, *window, keypad))
            visit(control);
    });
}

// The controls of the keypad's window in sight that `wanted` picks, as far
// as they show, the box and the keypad's own left out.
template <class Wanted>
std::vector<WindowArea> inSightOnWindow(const forms::PictureBox& keypad, const forms::Control& box,
                                        const Wanted& wanted) {
    std::vector<WindowArea> found;
    forEachInSight(keypad, box, wanted,
                   [&](const forms::Control& control) { found.push_back(shownAreaOnWindow(control)); });
    return found;
}

bool isList(const forms::Control& control) { return dynamic_cast<const forms::ListBox*>(&control) != nullptr; }

// The captions shown in `form`: its labels that show a text and take no
// click as a button does.
std::vector<WindowArea> captionsIn(const forms::PictureBox& keypad, const forms::Container& form) {
    std::vector<WindowArea> captions;
    const forms::Form* window = form.ParentForm();
    if (!window) return captions;
    forEachShownControl(form, [&](const forms::Control& control) {
        const auto* label = dynamic_cast<const forms::Label*>(&control);
        if (label && !label->Caption().empty() && control.MousePointer() != forms::pointer::Hand &&
            !insideOf(control, keypad) && inSight(control, *window, keypad))
            captions.push_back(shownAreaOnWindow(control));
    });
    return captions;
}

// Every entry box that shows in `grid` off the box's row, enabled or not.
std::vector<WindowArea> boxesOffTheRow(const forms::PictureBox& keypad, const forms::Control& box,
                                       const forms::Container& grid) {
    std::vector<WindowArea> boxes;
    const forms::Form* window = grid.ParentForm();
    if (!window) return boxes;
    const WindowArea boxArea = areaOnWindow(box);
    forEachShownControl(grid, [&](const forms::Control& control) {
        if (!isEntryBox(control) || insideOf(control, keypad) || !inSight(control, *window, keypad)) return;
        if (const WindowArea area = shownAreaOnWindow(control); !onTheSameRow(area, boxArea)) boxes.push_back(area);
    });
    return boxes;
}

// The parts of the list boxes in sight that show, each list's lines or its
// scroll bars: a list often lies partly behind a panel opened over it.
template <class PlacesOf>
std::vector<WindowArea> listPartsShown(const forms::PictureBox& keypad, const forms::Control& box,
                                       const PlacesOf& placesOf) {
    std::vector<WindowArea> parts;
    forEachInSight(keypad, box, isList, [&](const forms::Control& control) {
        const WindowArea shown = shownAreaOnWindow(control);
        for (const WindowArea& place : placesOf(static_cast<const forms::ListBox&>(control))) {
            const WindowArea placeShown = place.within(shown);
            if (placeShown.width <= 0 || placeShown.height <= 0) continue;
            const std::vector<WindowArea> inSight = partsInSight(placeShown, control, *box.ParentForm(), keypad);
            parts.insert(parts.end(), inSight.begin(), inSight.end());
        }
    });
    return parts;
}

std::vector<WindowArea> scrollBarsOnWindow(const forms::ListBox& list) {
    const WindowArea area = areaOnWindow(list);
    std::vector<WindowArea> bars;
    for (const forms::ListBarStrip& bar : forms::scrollBarsShown(list))
        bars.push_back({area.left + bar.left, area.top + bar.top, bar.width, bar.height});
    return bars;
}

}  // namespace

std::vector<WindowArea> buttonsReached(const forms::PictureBox& keypad, const forms::Control& box) {
    const WindowArea boxArea = areaOnWindow(box);
    std::vector<WindowArea> buttons =
        inSightOnWindow(keypad, box, [&](const forms::Control& control) { return isButton(control, boxArea); });
    const std::vector<WindowArea> listBars = listPartsShown(keypad, box, scrollBarsOnWindow);
    buttons.insert(buttons.end(), listBars.begin(), listBars.end());
    return buttons;
}

std::vector<WindowArea> listsShown(const forms::PictureBox& keypad, const forms::Control& box) {
    return listPartsShown(keypad, box, [](const forms::ListBox& list) {
        return std::vector<WindowArea>{areaOnWindow(list)};
    });
}

std::vector<WindowArea> entryBoxesShown(const forms::PictureBox& keypad, const forms::Control& box) {
    return inSightOnWindow(keypad, box, [](const forms::Control& control) { return isEntryBox(control); });
}

KeypadSurroundings keypadSurroundings(const forms::PictureBox& keypad, const forms::Control& box,
                                      const forms::Container& form) {
    const forms::Form* window = box.ParentForm();
    KeypadSurroundings around{areaOnWindow(box), areaOnWindow(form),
                              {0, 0, window ? window->Width() : 0, window ? window->Height() : 0},
                              entryBoxesShown(keypad, box), nextInRow(form, box)};
    const std::vector<WindowArea> buttons = buttonsReached(keypad, box);
    around.neverCover.insert(around.neverCover.end(), buttons.begin(), buttons.end());
    around.captions = captionsIn(keypad, form);
    around.lists = listsShown(keypad, box);
    return around;
}

KeypadSurroundings keypadSurroundingsInGrid(const forms::PictureBox& keypad, const forms::Control& box,
                                            const forms::Container& grid) {
    KeypadSurroundings around = keypadSurroundings(keypad, box, grid);
    around.form = around.form.rowAt(around.box);
    around.neverCover.push_back(around.form);
    around.otherRows = boxesOffTheRow(keypad, box, grid);
    around.otherRows.insert(around.otherRows.end(), around.captions.begin(), around.captions.end());
    return around;
}

std::vector<WindowArea> drawnRowsShown(const forms::Control& canvas, const forms::Control& viewport,
                                       const std::vector<double>& rowEdges, int skipped) {
    const WindowArea drawn = areaOnWindow(canvas), shown = areaOnWindow(viewport);
    std::vector<WindowArea> rows;
    for (std::size_t r = 0; r + 1 < rowEdges.size(); ++r) {
        const WindowArea row{drawn.left, drawn.top + rowEdges[r], drawn.width, rowEdges[r + 1] - rowEdges[r]};
        if (const WindowArea inView = row.within(shown); static_cast<int>(r) != skipped && inView.width > 0)
            rows.push_back(inView);
    }
    return rows;
}

bool shownOnItsWindow(const forms::Control& box) {
    const forms::Form* window = box.ParentForm();
    for (const forms::Control* c = &box; c && c != window; c = c->Parent())
        if (!c->Visible()) return false;
    return window != nullptr;
}

void placeKeypad(forms::PictureBox& keypad, double left, double top, const KeypadSurroundings& around) {
    const WindowArea place = keypadPlace({left, top, keypad.Width(), keypad.Height()}, around);
    keypad.Move(place.left, place.top);
}

}  // namespace tallyro
