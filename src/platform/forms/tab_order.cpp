// Tab and Shift+Tab: the focus goes from control to control as a person
// reads what is in front of them, row after row from the top and each row
// from the left, a panel's controls in turn where the panel lies, its
// buttons last.  While a panel lies open over the window (a dialog, a
// pop-up such as the settlement panel, an entry panel over a list), Tab
// keeps to that panel and wraps there; a control hidden or covered, by that
// panel or anything else in front of it, is never a stop, nor is a panel or
// the picture that is its face.  A pick list dropped from a box is no panel
// to keep to: Tab closes it and goes on from the box.  The order is taken from where the controls
// lie when the key is pressed, so no order made when the window was built
// (nor a widget made again later, such as a box turned multi-line) can send
// the focus elsewhere.  Hiding the control with the focus (a cell editor
// closing on Enter or Tab) passes the focus on the same way.
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/forms/controls.h"
#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/detail/window_walks.h"
#include "platform/forms/events.h"
#include "platform/forms/focus_watch.h"
#include "platform/forms/form.h"

namespace tallyro::forms::detail {

std::vector<const Container*> droppedListsOf(const Form& form);
std::vector<const Container*> openPanelsOf(const Form& form);

namespace {

unsigned long walksMade = 0;

// Lines and shapes only draw; a press goes through them.
bool drawsOnly(const Control& control) {
    return dynamic_cast<const Line*>(&control) || dynamic_cast<const Shape*>(&control);
}

// Shown, inside its window, and nothing of the window in front of it at
// its middle: a press there would reach it.
bool shownInFront(const Control& control) { return inFrontAtMiddle(control) == InFront::Itself; }

QPoint placeOnWindow(const Control& control) {
    QWidget* widget = Access::widget(control);
    return widget ? widget->mapTo(widget->window(), QPoint(0, 0)) : QPoint();
}

// Enabled, and so is every container it lies in.
bool enabledThroughout(const Control& control) {
    for (const Control* c = &control; c; c = c->Parent())
        if (!c->Enabled()) return false;
    return true;
}

// A picture laid under other controls of its panel, behind the middle of
// a box, a list or a button there: the panel's face.  A press on it is a press on the
// panel, never a button a person means to press by a key.
bool isPanelFace(const Control& control) {
    QWidget* face = Access::widget(control);
    if (!dynamic_cast<const Image*>(&control) || !face || !control.Parent()) return false;
    const QRect place = face->geometry();
    const QObjectList& order = face->parentWidget()->children();
    qsizetype depth = -1;  // found only when something lies at its middle: a grid of pictures has none
    for (Control* other : control.Parent()->Controls()) {
        QWidget* widget = Access::widget(*other);
        if (other == &control || !widget || !other->Visible() || !place.contains(widget->geometry().center()))
            continue;
        const bool boxOrButton = other->canTakeFocus() && !dynamic_cast<const Container*>(other) &&
                                 !dynamic_cast<const ScrollBar*>(other);
        if (!boxOrButton) continue;
        if (depth < 0) depth = order.indexOf(face);
        if (order.indexOf(widget) >= depth) return true;
    }
    return false;
}

// A picture that takes presses, enabled, and no panel's face.
bool isPressablePicture(const Control& control) {
    return isPictureButton(control) && enabledThroughout(control) && !isPanelFace(control);
}

// A picture box whose drawing is a grid moved through by keys.
bool isKeyedGrid(const Control& control) { return Access::impl(control).keyedGrid; }

// Takes typed keys or a press of Space or Enter: a box, a list, a button,
// an option, a picture button, a grid moved through by keys.
bool takesKeys(const Control& control) {
    if (isKeyedGrid(control)) return control.canTakeFocus();
    if (dynamic_cast<const Container*>(&control) || dynamic_cast<const ScrollBar*>(&control)) return false;
    return control.canTakeFocus() || isPressablePicture(control);
}

// A control Tab stops at: one that takes keys, shown in front.  Panels,
// their faces and scroll bars take none a person means for them.
bool isTabStop(const Control& control) {
    return control.TabStop() && takesKeys(control) && shownInFront(control);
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

// Takes the focus by Tab, or holds a control that does.
bool takesTabFocus(const Control& control) {
    if (!control.Visible()) return false;
    if (isKeyedGrid(control)) return control.canTakeFocus();
    if (auto* panel = dynamic_cast<const Container*>(&control)) {
        const auto& children = panel->Controls();
        return std::any_of(children.begin(), children.end(), [](const Control* c) { return takesTabFocus(*c); });
    }
    return control.canTakeFocus() || isPictureButton(control);
}

// Where a control is read: a panel where the first control in it that
// takes the focus lies (a box under the caption the panel shows with it),
// a grid where its viewport starts to show it, any other control where it
// lies.
double readingTop(const Control& control) {
    if (isKeyedGrid(control)) return std::max(0.0, control.Top());
    auto* panel = dynamic_cast<const Container*>(&control);
    if (!panel) return control.Top();
    double first = -1;
    for (const Control* child : panel->Controls())
        if (takesTabFocus(*child) && (first < 0 || readingTop(*child) < first)) first = readingTop(*child);
    return control.Top() + std::max(0.0, first);
}

// Rows from the top, each row from the left.  A control joins the row of
// the topmost control not yet placed when its top lies less than half the
// lower of their two heights below that control's top (and every control
// between them has joined), or when it lies on the lower line of a row of
// its array staggered, whatever lies between the lines.
std::vector<Control*> inRows(std::vector<Control*> controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return readingTop(*a) < readingTop(*b); });
    std::vector<Control*> ordered;
    std::vector<bool> placed(controls.size(), false);
    for (std::size_t start = 0; start < controls.size(); ++start) {
        if (placed[start]) continue;
        const Control& first = *controls[start];
        const double firstTop = readingTop(first);
        std::vector<Control*> row = {controls[start]};
        bool unbroken = true;
        for (std::size_t next = start + 1;
             next < controls.size() && readingTop(*controls[next]) <= firstTop + first.Height() + 1e-6; ++next) {
            if (placed[next]) continue;
            Control& control = *controls[next];
            const bool sameLine =
                unbroken && readingTop(control) < firstTop + std::min(first.Height(), control.Height()) / 2;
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

// Lies wholly left of `panel`, on a line below the panel's first and above
// its bottom: in the column beside it.
bool inColumnBeside(const Control& control, const Control& panel) {
    return control.Left() + control.Width() <= panel.Left() + 1e-6 &&
           readingTop(control) >= readingTop(panel) + std::min(control.Height(), panel.Height()) / 2 &&
           control.Top() < panel.Top() + panel.Height();
}

// The options of `option`'s array among `controls` that stand in one
// column with it, one under the other, from the top; empty when they are
// no such column of two or more.
std::vector<const Control*> optionColumnOf(const Control& option, const std::vector<Control*>& controls) {
    std::vector<const Control*> column;
    for (const Control* other : controls)
        if (dynamic_cast<const OptionButton*>(other) && other->inArrayWith(option) &&
            std::abs(other->Left() - option.Left()) < 1e-6)
            column.push_back(other);
    std::stable_sort(column.begin(), column.end(),
                     [](const Control* a, const Control* b) { return a->Top() < b->Top(); });
    for (std::size_t i = 1; i < column.size(); ++i) {
        const Control& above = *column[i - 1];
        const double gap = column[i]->Top() - (above.Top() + above.Height());
        if (gap < -above.Height() / 2 || gap > above.Height()) return {};
    }
    return column.size() >= 2 ? column : std::vector<const Control*>{};
}

// A column of options left of `control`, its first option on or above the
// control's line and its last below it: one choice, read whole before what
// stands beside it (the restock panel's four ways before its quantity).
// Its last option, or nothing.
const Control* optionColumnBeside(const Control& control, const std::vector<Control*>& controls) {
    if (dynamic_cast<const Container*>(&control)) return nullptr;
    const double line = readingTop(control);
    for (const Control* option : controls) {
        if (!dynamic_cast<const OptionButton*>(option) || option->inArrayWith(control) ||
            option->Left() + option->Width() > control.Left() + 1e-6)
            continue;
        const std::vector<const Control*> column = optionColumnOf(*option, controls);
        if (column.empty() || column.front() != option) continue;
        const Control& last = *column.back();
        if (option->Top() < line + std::min(option->Height(), control.Height()) / 2 &&
            last.Top() >= line + control.Height() / 2 && control.Top() < last.Top() + last.Height())
            return &last;
    }
    return nullptr;
}

// In reading order, and a panel that stands beside a column of others
// reaching down past its first line (the settings window's lock panel
// beside its password, colour, picture and web rows) read after that
// column, as a page's left column is read before its right one; so is what
// stands beside a column of options, after its last option.
std::vector<Control*> inReadingOrder(const std::vector<Control*>& controls) {
    std::vector<Control*> options;  // all a column of options is made of: a grid of pictures holds none
    for (Control* control : controls)
        if (dynamic_cast<const OptionButton*>(control)) options.push_back(control);
    std::vector<Control*> columns, besideOptions, rest;
    for (Control* control : controls) {
        const bool beside = dynamic_cast<const Container*>(control) &&
                            std::any_of(controls.begin(), controls.end(), [control](const Control* other) {
                                return other != control && inColumnBeside(*other, *control);
                            });
        if (beside) columns.push_back(control);
        else if (optionColumnBeside(*control, options)) besideOptions.push_back(control);
        else rest.push_back(control);
    }
    std::vector<Control*> ordered = inRows(rest);
    for (Control* panel : inRows(columns)) {
        auto after = ordered.begin();
        for (auto at = ordered.begin(); at != ordered.end(); ++at)
            if (inColumnBeside(**at, *panel)) after = at + 1;
        ordered.insert(after, panel);
    }
    const Control* lastInserted = nullptr;
    for (Control* control : inRows(besideOptions)) {
        const Control* column = optionColumnBeside(*control, options);
        auto after = std::find(ordered.begin(), ordered.end(), column);
        if (lastInserted && optionColumnBeside(*lastInserted, options) == column)
            after = std::find(ordered.begin(), ordered.end(), lastInserted);
        ordered.insert(after == ordered.end() ? after : after + 1, control);
        lastInserted = control;
    }
    return ordered;
}

// What is filled in or chosen in a panel lies within these edges (twips of
// the panel).
struct StopsExtent {
    bool any = false;
    double top = 0, bottom = 0, right = 0;
    // The first row: the topmost of them, and the right edge of those on
    // its line.
    double firstHeight = 0, firstRowRight = 0;
};

// A box, list or choice, or a panel holding one: no button, no scroll bar,
// nor a panel of buttons only (a window's close and minimise buttons, a
// table's 补货 buttons).
bool isFilledIn(const Control& control) {
    if (auto* panel = dynamic_cast<const Container*>(&control)) {
        const auto& children = panel->Controls();
        return control.Visible() &&
               std::any_of(children.begin(), children.end(), [](const Control* c) { return isFilledIn(*c); });
    }
    return !dynamic_cast<const CommandButton*>(&control) && !isPictureButton(control) &&
           !dynamic_cast<const ScrollBar*>(&control) && takesTabFocus(control);
}

// A choice shown as a button that stays down (a window's mode buttons).
bool isChoiceShownAsButton(const Control& control) {
    auto* option = dynamic_cast<const OptionButton*>(&control);
    return option && option->Style() == ButtonStyle::Graphical;
}

StopsExtent extentOfStops(const std::vector<Control*>& controls) {
    StopsExtent extent;
    for (const Control* control : controls) {
        if (!isFilledIn(*control)) continue;
        const double top = readingTop(*control), bottom = control->Top() + control->Height();
        const double right = control->Left() + control->Width();
        if (!extent.any || top < extent.top) extent.firstHeight = control->Height();
        extent.top = extent.any ? std::min(extent.top, top) : top;
        extent.bottom = extent.any ? std::max(extent.bottom, bottom) : bottom;
        extent.right = extent.any ? std::max(extent.right, right) : right;
        extent.any = true;
    }
    for (const Control* control : controls)
        if (isFilledIn(*control) && readingTop(*control) < extent.top + extent.firstHeight / 2)
            extent.firstRowRight = std::max(extent.firstRowRight, control->Left() + control->Width());
    return extent;
}

constexpr double kTolerance = 1e-6;

// Below all that is filled in or chosen in the panel, or right of all of
// it: beside its rows, not among them (a save or print button beside the
// boxes, a leave button under them).
bool liesBesideAll(const Control& button, const StopsExtent& stops) {
    return stops.any &&
           (button.Top() >= stops.bottom - kTolerance || button.Left() >= stops.right - kTolerance);
}

// Above all that is filled in or chosen in the panel: in its title strip.
bool liesAbove(const Control& button, const StopsExtent& stops) {
    return button.Top() + button.Height() <= stops.top + kTolerance;
}

// At the end of the first row, right of all that is filled in there.
bool endsFirstRow(const Control& button, const StopsExtent& stops) {
    const double lowerHeight = std::min(button.Height(), stops.firstHeight);
    return std::abs(button.Top() - stops.top) < lowerHeight / 2 && button.Left() >= stops.firstRowRight - kTolerance;
}

// In the panel's top right-hand corner, no farther from its top and right
// edges than its own height, in its title strip or at the end of its first
// row: a close button, the window's leave button.
bool atTopRightCorner(const Control& button, const Container& panel, const StopsExtent& stops) {
    const double room = button.Height() + kTolerance;
    return button.Top() <= room && panel.Width() - (button.Left() + button.Width()) <= room &&
           (liesAbove(button, stops) || endsFirstRow(button, stops));
}

// On one line with `other` and just left of it, nearer than half the lower
// one's height: the clear button beside a close button.
bool adjoinsOnTheLeft(const Control& button, const Control& other) {
    const double lower = std::min(button.Height(), other.Height());
    const double gap = other.Left() - (button.Left() + button.Width());
    return std::abs(button.Top() - other.Top()) < lower / 2 && gap >= -kTolerance && gap <= lower / 2;
}

void collectKeyTakers(const Container& panel, std::vector<Control*>& found);

// A panel holding picture buttons and nothing else that takes keys: the
// strip a window keeps its own close and minimise buttons in.
bool isStripOfPictureButtons(const Control& control) {
    auto* panel = dynamic_cast<const Container*>(&control);
    if (!panel) return false;
    std::vector<Control*> takers;
    collectKeyTakers(*panel, takers);
    return !takers.empty() && std::all_of(takers.begin(), takers.end(), [](const Control* c) {
        return isPictureButton(*c);
    });
}

// The picture buttons of a panel's title corner: the one at its top
// right-hand corner (or the strip of them there, a window's ╳, □ and ─)
// and those adjoining it on its line, leftwards (取消 before ╳).  A row of
// buttons that only starts on that line and runs on from the left (the
// members window's 新增会员 … 积分, the settlement's payment and price
// choices) is one of the panel's rows.
std::vector<const Control*> titleCorner(const std::vector<Control*>& controls, const Container& panel,
                                        const StopsExtent& stops) {
    std::vector<const Control*> corner;
    if (!stops.any) return corner;  // a strip of buttons only: read as it lies
    for (const Control* control : controls)
        if ((isPictureButton(*control) || isStripOfPictureButtons(*control)) &&
            atTopRightCorner(*control, panel, stops))
            corner.push_back(control);
    for (std::size_t i = 0; i < corner.size(); ++i)
        for (const Control* control : controls)
            if (isPictureButton(*control) && adjoinsOnTheLeft(*control, *corner[i]) &&
                std::find(corner.begin(), corner.end(), control) == corner.end())
                corner.push_back(control);
    return corner;
}

// A command button in a row of buttons of its own between what is filled
// in above it and what lies below it (the month-end register's 清除 and
// 储存 over its customer list), or in one row with choices shown as
// buttons and nothing else filled in there (the stock window's 显示库存 and
// 增加库存 beside its 删除, 盘点表 and 库存表): read in its row, as a person
// reads it, not after what is below.
bool inButtonRowBetween(const Control& command, const std::vector<Control*>& controls) {
    bool above = false, below = false, besideChoiceButtons = false;
    for (const Control* control : controls) {
        if (!isFilledIn(*control)) continue;
        const double top = readingTop(*control), bottom = control->Top() + control->Height();
        const double lower = std::min(command.Height(), control->Height());
        if (top >= command.Top() + command.Height() - kTolerance) below = true;
        else if (bottom <= command.Top() + kTolerance) above = true;
        else if (isChoiceShownAsButton(*control) && std::abs(top - command.Top()) < lower / 2)
            besideChoiceButtons = true;
        else return false;  // on its line, or reaching into it
    }
    return (above && below) || besideChoiceButtons;
}

// The text box of `controls` that `button` belongs to, as a spin button's
// ▲ or ▼ belongs to its copies box: lying on it, its middle inside the
// box, or standing against the box's right edge, no taller than the box,
// its middle within the box's height (the list-print dialog's ▲ and ▼).
const Control* boxUnder(const Control& button, const std::vector<Control*>& controls) {
    const double x = button.Left() + button.Width() / 2, y = button.Top() + button.Height() / 2;
    for (const Control* control : controls) {
        if (!dynamic_cast<const TextBox*>(control) || !control->canTakeFocus()) continue;
        const double right = control->Left() + control->Width();
        const bool acrossIt = y > control->Top() && y < control->Top() + control->Height();
        const bool onIt = x > control->Left() && x < right;
        const double gap = button.Left() - right;
        const bool againstIt = gap >= -kTolerance && gap <= button.Height() / 2 &&
                               button.Height() <= control->Height() + kTolerance;
        if (acrossIt && (onIt || againstIt)) return control;
    }
    return nullptr;
}

// A panel's command buttons come after what is typed or chosen in it, its
// inner panels' boxes included, so that Tab ends at the button that saves
// what was filled in; an inner panel's command buttons come with them, in
// reading order (the stock entry's 储存, then its price panel's direct
// sale); a row of command buttons over what lies below them is read in its
// row.  A window's panels lying side by side keep their buttons each.
// Picture buttons lying among the panel's rows (a style switch before a
// font box, a "?" over its box) are read where they lie; those beside or
// below all the rest come after its command buttons, and those of its
// title corner (取消, ╳, 离开) last of all.  A button lying on or against
// a box is read right after that box, as part of it.  `outerCommands`,
// when given, takes the panel's command buttons for the panel round it.
void collectTabStops(const Container& container, std::vector<Control*>& stops,
                     std::vector<Control*>* outerCommands = nullptr) {
    std::vector<Control*> visible, boxes;
    for (Control* child : container.Controls()) {
        if (!child->Visible()) continue;
        visible.push_back(child);
        if (dynamic_cast<const TextBox*>(child)) boxes.push_back(child);
    }
    const StopsExtent extent = extentOfStops(visible);
    const std::vector<const Control*> title = titleCorner(visible, container, extent);
    std::vector<Control*> items, commandPlaces, besideAll, titleButtons;
    std::vector<std::pair<const Control*, Control*>> onBoxes;  // (box, button)
    for (Control* child : visible) {
        const bool command = dynamic_cast<CommandButton*>(child) != nullptr;
        if (command || isPictureButton(*child)) {
            if (const Control* box = boxUnder(*child, boxes)) {
                onBoxes.emplace_back(box, child);
                continue;
            }
        }
        if (command) (inButtonRowBetween(*child, visible) ? items : commandPlaces).push_back(child);
        else if (std::find(title.begin(), title.end(), child) != title.end()) titleButtons.push_back(child);
        else if (isPictureButton(*child) && liesBesideAll(*child, extent)) besideAll.push_back(child);
        else items.push_back(child);
    }
    const bool sideBySide = dynamic_cast<const Form*>(&container) != nullptr;
    std::vector<std::pair<const Control*, std::vector<Control*>>> handedOn;
    for (Control* child : inReadingOrder(items)) {
        if (isKeyedGrid(*child) && isTabStop(*child)) stops.push_back(child);
        if (auto* panel = dynamic_cast<const Container*>(child)) {
            std::vector<Control*> inner;
            collectTabStops(*panel, stops, sideBySide ? nullptr : &inner);
            if (!inner.empty()) {
                handedOn.emplace_back(panel, std::move(inner));
                commandPlaces.push_back(child);
            }
        } else if (isTabStop(*child)) {
            stops.push_back(child);
            std::vector<Control*> onIt;
            for (const auto& [box, button] : onBoxes)
                if (box == child) onIt.push_back(button);
            for (Control* button : inReadingOrder(onIt))
                if (isTabStop(*button)) stops.push_back(button);
        }
    }
    std::vector<Control*> commands;
    for (Control* place : inReadingOrder(commandPlaces)) {
        const auto inner = std::find_if(handedOn.begin(), handedOn.end(),
                                        [place](const auto& handed) { return handed.first == place; });
        if (inner == handedOn.end()) commands.push_back(place);
        else commands.insert(commands.end(), inner->second.begin(), inner->second.end());
    }
    if (outerCommands) {
        outerCommands->insert(outerCommands->end(), commands.begin(), commands.end());
    } else {
        for (Control* command : commands)
            if (isTabStop(*command)) stops.push_back(command);
    }
    for (const std::vector<Control*>* buttons : {&besideAll, &titleButtons})
        for (Control* button : inReadingOrder(*buttons)) {
            if (auto* strip = dynamic_cast<const Container*>(button)) collectTabStops(*strip, stops);
            else if (isTabStop(*button)) stops.push_back(button);
        }
}

// A control of the container other than lines and shapes, or of a panel in
// it, has its middle within `area` (pixels of `base`): the area covers it.
bool coversControlIn(const Container& container, const QRect& area, QWidget* base) {
    for (Control* child : container.Controls()) {
        QWidget* widget = Access::widget(*child);
        if (!widget || !child->Visible() || drawsOnly(*child)) continue;
        const QRect place(widget->mapTo(base, QPoint(0, 0)), widget->size());
        auto* panel = dynamic_cast<const Container*>(child);
        if (panel && !panel->Controls().empty()) {
            if (place.intersects(area) && coversControlIn(*panel, area, base)) return true;
        } else if (area.contains(place.center())) {
            return true;
        }
    }
    return false;
}

// What a person uses that lies under a panel: a box, a list, a button or a
// picture button, or a label that takes presses (a receipt line's mark).
bool usedByAPerson(const Control& control) {
    if (drawsOnly(control) || !control.isShowing()) return false;
    if (takesKeys(control)) return true;
    return dynamic_cast<const Label*>(&control) && control.takesPresses() && enabledThroughout(control);
}

// The two overlap by more than an edge or a seam of a pixel or two.
bool overlapsInside(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.width() > 2 && common.height() > 2;
}

// A control a person uses, of the container or of a panel in it, lies
// partly under `area` (pixels of `base`).
bool coversPartOfWhatIsUsedIn(const Container& container, const QRect& area, QWidget* base) {
    for (Control* child : container.Controls()) {
        QWidget* widget = Access::widget(*child);
        if (!widget || !child->Visible()) continue;
        const QRect place(widget->mapTo(base, QPoint(0, 0)), widget->size());
        if (!overlapsInside(place, area)) continue;
        auto* panel = dynamic_cast<const Container*>(child);
        if (panel ? coversPartOfWhatIsUsedIn(*panel, area, base) : usedByAPerson(*child)) return true;
    }
    return false;
}

// In front of a control of its own container, or of a panel there: over
// its middle, not only over an edge it shares, or, for a box, a list or a
// button a person uses, over any part of it.  An empty panel laid behind
// it is its backdrop, nothing it lies over.
bool liesOverAnother(const Container& panel) {
    QWidget* widget = Access::widget(panel);
    Container* parent = panel.Parent();
    if (!widget || !parent || !widget->parentWidget()) return false;
    QWidget* base = widget->parentWidget();
    const QRect area = widget->geometry();
    const QObjectList& order = base->children();
    const auto depth = order.indexOf(widget);
    for (Control* sibling : parent->Controls()) {
        QWidget* other = Access::widget(*sibling);
        if (sibling == &panel || !other || !sibling->Visible() || order.indexOf(other) > depth ||
            !overlapsInside(other->geometry(), area))
            continue;
        auto* covered = dynamic_cast<const Container*>(sibling);
        if (covered && covered->Controls().empty()) continue;
        const bool overMiddle = covered ? coversControlIn(*covered, area, base)
                                        : !drawsOnly(*sibling) && area.contains(other->geometry().center());
        const bool overPart = covered ? coversPartOfWhatIsUsedIn(*covered, area, base) : usedByAPerson(*sibling);
        if (overMiddle || overPart) return true;
    }
    return false;
}

// The keys-taking controls of a panel, at any depth; the first `enough`
// of them when that is all a question needs.
void collectKeyTakers(const Container& panel, std::vector<Control*>& found, std::size_t enough) {
    for (Control* child : panel.Controls()) {
        if (found.size() >= enough) return;
        if (!child->Visible()) continue;
        if (auto* inner = dynamic_cast<const Container*>(child)) collectKeyTakers(*inner, found, enough);
        else if (takesKeys(*child)) found.push_back(child);
    }
}

void collectKeyTakers(const Container& panel, std::vector<Control*>& found) {
    collectKeyTakers(panel, found, std::numeric_limits<std::size_t>::max());
}

// Holds a box or a button that takes keys, a picture button among them (a
// pad of keys laid over a box it types into takes none).
bool holdsFocusTaker(const Container& panel) {
    std::vector<Control*> takers;
    collectKeyTakers(panel, takers, 1);
    return !takers.empty();
}

// A panel open over the window (a dialog, an entry panel over a list): shown
// in front of a part of what a person uses there, or marked as opening over
// its window, with something of its own to fill in or press.  Areas laid
// side by side are no such panels.
bool isOpenPanel(const Container& panel) {
    return holdsFocusTaker(panel) && (Access::impl(panel).opensOverWindow || liesOverAnother(panel));
}

// A pick list dropped from a box: a panel open in front whose one control
// to use is a list.  It is part of the box it dropped from, not a panel Tab
// keeps to: Tab closes it and goes on.
bool isDroppedList(const Container& panel) {
    std::vector<Control*> takers;
    collectKeyTakers(panel, takers, 2);
    return takers.size() == 1 && dynamic_cast<const ListBox*>(takers.front());
}

QRect placeOnWindowOf(const Control& control) {
    QWidget* widget = Access::widget(control);
    return widget ? QRect(placeOnWindow(control), widget->size()) : QRect();
}

// The box of `stops` (a text or combo box) that `panel` opened under, lying
// over part of the panel that holds the box (the purchase entry's supplier
// box under its field): the panel's top just under the box's foot, no
// further than the box is high, and across from it; of several, the one
// whose left edge lies nearest the panel's.  Nullptr when it is none's.
Control* boxOpenedUnder(const Container& panel, const std::vector<Control*>& stops) {
    const QRect place = placeOnWindowOf(panel);
    Control* nearest = nullptr;
    int nearestOffset = 0;
    for (Control* stop : stops) {
        if (!dynamic_cast<const TextBox*>(stop) && !dynamic_cast<const ComboBox*>(stop)) continue;
        const QRect box = placeOnWindowOf(*stop);
        const int gap = place.top() - (box.bottom() + 1);
        if (gap < -2 || gap > box.height() || box.right() < place.left() || box.left() > place.right()) continue;
        const int offset = std::abs(box.left() - place.left());
        if (!nearest || offset < nearestOffset) {
            nearest = stop;
            nearestOffset = offset;
        }
    }
    return nearest;
}

// Where Tab moves: the panels open in front (`open`), or else the whole
// window.  A panel opened under a box of another panel it lies over is read
// right after that box, as a part of it.
std::vector<Control*> tabStopsWithin(const Form& form, std::vector<const Container*> open) {
    std::stable_sort(open.begin(), open.end(), [](const Container* a, const Container* b) {
        const QPoint pa = placeOnWindow(*a), pb = placeOnWindow(*b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    std::vector<Control*> stops;
    if (open.empty()) collectTabStops(form, stops);
    std::vector<std::pair<const Container*, std::vector<Control*>>> ofPanels;
    for (const Container* panel : open) {
        ofPanels.emplace_back(panel, std::vector<Control*>());
        collectTabStops(*panel, ofPanels.back().second);
    }
    std::vector<std::pair<Control*, const std::vector<Control*>*>> underBoxes;
    for (const auto& [panel, own] : ofPanels) {
        Control* box = nullptr;
        for (const auto& [other, itsOwn] : ofPanels)
            if (other != panel && !box && overlapsInside(placeOnWindowOf(*other), placeOnWindowOf(*panel)))
                box = boxOpenedUnder(*panel, itsOwn);
        if (box) underBoxes.emplace_back(box, &own);
        else stops.insert(stops.end(), own.begin(), own.end());
    }
    for (const auto& [box, own] : underBoxes) {
        const auto at = std::find(stops.begin(), stops.end(), box);
        stops.insert(at == stops.end() ? at : at + 1, own->begin(), own->end());
    }
    return stops;
}

std::vector<Control*> tabStopsOf(const Form& form) {
    ++walksMade;
    return tabStopsWithin(form, openPanelsOf(form));
}

// The stop of `stops` after (or before) `from`; the first (or last) when
// `from` is none of them.
Control* nextStopAmong(std::vector<Control*> stops, const Control* from, bool forward) {
    if (stops.empty()) return nullptr;
    if (!forward) std::reverse(stops.begin(), stops.end());
    const auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end() || at + 1 == stops.end()) return stops.front();
    return *(at + 1);
}

Control* nextTabStop(const Form& form, const Control* from, bool forward) {
    return nextStopAmong(tabStopsOf(form), from, forward);
}

// The focus drawn on `stop` as Tab gives it.
void giveTabFocus(Form& form, Control& stop) {
    Access::moveFocus(form, &stop);
    if (QWidget* widget = Access::widget(stop); widget && isAlive(&stop)) {
        // A picture button takes the focus by Tab only, never by a click.
        if (isPictureButton(stop)) widget->setFocusPolicy(Qt::TabFocus);
        widget->setFocus(Qt::TabFocusReason);
    }
}

bool liesWithin(const Control& control, const Control& container) {
    for (const Control* c = &control; c; c = c->Parent())
        if (c == &container) return true;
    return false;
}

// The box a list dropped from: of the stops just above the list's top and
// across from it, the one whose left edge lies nearest the list's, as a
// list drops under its box.
Control* boxDroppedFrom(const Form& form, const Container& list) {
    QWidget* window = Access::widget(form);
    QWidget* listWidget = Access::widget(list);
    if (!window || !listWidget) return nullptr;
    const QRect listPlace(listWidget->mapTo(window, QPoint(0, 0)), listWidget->size());
    Control* nearest = nullptr;
    int nearestOffset = 0;
    for (Control* stop : tabStopsOf(form)) {
        QWidget* widget = Access::widget(*stop);
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const int gap = listPlace.top() - place.bottom();
        if (gap < -2 || gap > place.height() || place.right() < listPlace.left() || place.left() > listPlace.right())
            continue;
        const int offset = std::abs(place.left() - listPlace.left());
        if (!nearest || offset < nearestOffset) {
            nearest = stop;
            nearestOffset = offset;
        }
    }
    return nearest;
}

// Tab over a pick list dropped from a box closes the list; the focus then
// goes on from the box it dropped from (or from where it was, outside it).
const Control* closeDroppedLists(Form& form, const Control* from) {
    std::vector<Container*> dropped;
    for (const Container* panel : droppedListsOf(form)) dropped.push_back(const_cast<Container*>(panel));
    for (Container* list : dropped) {
        const bool within = from && liesWithin(*from, *list);
        list->setVisible(false);
        if (within) from = boxDroppedFrom(form, *list);
    }
    return from;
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

// Tab in a cell editor ends its edit: the editor gets Tab's KeyDown and,
// unless that takes the key (an editor that refuses Enter ends its edit
// there), Enter, as on Enter.
void tabAsEnter(TextBox& editor, int shift) {
    int keyCode = key::Tab;
    raise(editor.KeyDown, keyCode, shift);
    QWidget* widget = Access::widget(editor);
    if (keyCode == 0 || !isAlive(&editor) || !widget) return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(widget, &enter);
}

class TabKeeper : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            if (Form* form = formOfWindow(watched); form && Access::widget(*form) == watched) {
                EventScope scope;
                focusOnActivation(*form);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        Form* form = isTabKey(*key) ? formOfWindow(watched) : nullptr;
        if (!form) return false;
        keyPressArriving(*key);
        EventScope scope;
        Control* from = form->ActiveControl();
        if (auto* editor = dynamic_cast<TextBox*>(from); editor && editor->tabEndsEdit() && editor->isShowing()) {
            tabAsEnter(*editor, shiftMaskOf(key->modifiers()));
            return true;
        }
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        const Control* after = closeDroppedLists(*form, from);
        if (Control* next = nextTabStop(*form, after, forward)) giveTabFocus(*form, *next);
        return true;
    }
};

}  // namespace

// The panels open in front, innermost: one open inside another takes Tab
// to itself.  A pick list dropped from a box is none (droppedListsOf).
void collectOpenPanels(const Container& container, std::vector<const Container*>& open, bool dropped) {
    for (Control* child : container.Controls()) {
        auto* panel = dynamic_cast<const Container*>(child);
        if (!panel || !panel->Visible()) continue;
        const std::size_t before = open.size();
        collectOpenPanels(*panel, open, dropped);
        if (open.size() == before && isOpenPanel(*panel) && isDroppedList(*panel) == dropped) open.push_back(panel);
    }
}

std::vector<const Container*> droppedListsOf(const Form& form) {
    ++walksMade;
    std::vector<const Container*> dropped;
    collectOpenPanels(form, dropped, true);
    return dropped;
}

// A panel shown by the same press as an open panel beside it, in the same
// container, is part of it: one dialog built of two panels (a heading with
// its save button over a grid).  So is a panel with something to fill in or
// press that adjoins an open panel without lying under it: the heading a
// grid opened under, the lists beside a member area), opened since its
// window showed: the window's own frame and bars are none.
bool adjoinsWithoutLyingUnder(const Container& other, const Container& open) {
    QWidget* a = Access::widget(other);
    QWidget* b = Access::widget(open);
    if (!a || !b || a->parentWidget() != b->parentWidget()) return false;
    const QRect place = a->geometry(), openPlace = b->geometry();
    if (!place.adjusted(-1, -1, 1, 1).intersects(openPlace)) return false;
    const QObjectList& order = a->parentWidget()->children();
    const bool under = order.indexOf(a) < order.indexOf(b);
    return !(under && coversPartOfWhatIsUsedIn(other, openPlace, a->parentWidget()));
}

// A panel marked as opening over its window, shown after the others open
// in front (a designer's pop-out over its settings bar), lies over them all:
// Tab keeps to it, with what opened by the same press.
void keepToTheLatestPopUp(std::vector<const Container*>& open) {
    unsigned latest = 0;
    for (const Container* panel : open)
        if (Access::impl(*panel).opensOverWindow) latest = std::max(latest, Access::impl(*panel).shownByEvent);
    if (latest == 0) return;
    std::vector<const Container*> front;
    for (const Container* panel : open)
        if (Access::impl(*panel).shownByEvent >= latest) front.push_back(panel);
    open = std::move(front);
}

void addPanelsOpenedWith(std::vector<const Container*>& open) {
    const std::vector<const Container*> opened = open;
    for (const Container* panel : opened) {
        const unsigned event = Access::impl(*panel).shownByEvent;
        if (!panel->Parent()) continue;
        for (Control* sibling : panel->Parent()->Controls()) {
            auto* other = dynamic_cast<const Container*>(sibling);
            if (!other || other == panel || !other->Visible() ||
                std::find(open.begin(), open.end(), other) != open.end() || !holdsFocusTaker(*other) ||
                isDroppedList(*other))
                continue;
            const unsigned shown = Access::impl(*other).shownByEvent;
            const bool sameEvent = event != 0 && shown == event;
            const Form* form = panel->ParentForm();
            const bool openedSince = form && shown > Access::impl(*form).shownByEvent;
            if (sameEvent || (openedSince && adjoinsWithoutLyingUnder(*other, *panel))) open.push_back(other);
        }
    }
}

// One walk of a window shared by all the focus rule does as its events
// settle: the panels open in front and the Tab stops, found when first
// asked for, and found again only when a control was shown, hidden, moved,
// restacked or enabled since.
class SharedWalk {
public:
    explicit SharedWalk(const Form& form) : form_(form) {}

    std::vector<const Container*> openPanels() {
        refresh();
        if (!open_) {
            ++walksMade;
            open_ = openPanelsOf(form_);
        }
        return *open_;
    }
    std::vector<Control*> tabStops() {
        refresh();
        if (!stops_) stops_ = tabStopsWithin(form_, openPanels());
        return *stops_;
    }

private:
    void refresh() {
        if (seen_ == rearrangementsMade()) return;
        seen_ = rearrangementsMade();
        open_.reset();
        stops_.reset();
    }

    const Form& form_;
    unsigned long seen_ = rearrangementsMade();
    std::optional<std::vector<const Container*>> open_;
    std::optional<std::vector<Control*>> stops_;
};

namespace {

// What the focus rule has still to do in a window once its events settle:
// the focus to hand on from a control hidden, then the panels shown or
// brought to the front, in turn.
struct FocusDue {
    std::optional<FocusHandOver> handOver;
    std::vector<const Container*> panels;
    bool asked = false;
};

std::unordered_map<const Form*, FocusDue>& focusDue() {
    static std::unordered_map<const Form*, FocusDue> due;
    return due;
}

void settleFocus(Form* form);

// One settling of the rule per window, asked for with the first of its due
// work, after what else the events left to do (controls kept in front
// raised again, the window told of its changes); at once outside events.
void settleFocusLater(Form& form) {
    FocusDue& due = focusDue()[&form];
    if (due.asked) return;
    due.asked = true;
    whenEventsSettleLast([window = &form] { settleFocus(window); });
}

// Where the focus was when it came into the outermost panel, `hiding` or
// one inside it, that holds the focused control (nullptr: nowhere known, or
// the window itself).
struct CameFrom {
    bool known = false;
    Control* control = nullptr;  // nullptr: the window itself
};

CameFrom whereTheFocusCameFrom(const Control& focused, const Control& hiding) {
    CameFrom cameFrom;
    for (const Control* c = focused.Parent(); c; c = c->Parent()) {
        const ControlImpl& im = Access::impl(*c);
        if (im.focusEntered && (!im.focusCameFrom || !liesWithin(*im.focusCameFrom, hiding)))
            cameFrom = {true, im.focusCameFrom};
        if (c == &hiding) break;
    }
    return cameFrom;
}

}  // namespace

FocusHandOver::FocusHandOver(const Control& hiding) {
    Form* form = hiding.ParentForm();
    const Control* focused = form && form != &hiding ? form->ActiveControl() : nullptr;
    if (!focused || !focused->isShowing() || !hiding.isShowing() || !liesWithin(*focused, hiding)) return;
    std::vector<Control*> stops = tabStopsOf(*form);
    const auto at = std::find(stops.begin(), stops.end(), focused);
    fromWasAStop_ = at != stops.end();
    if (fromWasAStop_) std::rotate(stops.begin(), at + 1, stops.end());
    form_ = form;
    from_ = focused;
    event_ = eventsBegun();
    next_ = std::move(stops);
    pickerBox_ = boxOfPickerClosing(*form, *focused, hiding);
    const CameFrom cameFrom = whereTheFocusCameFrom(*focused, hiding);
    cameFromKnown_ = cameFrom.known;
    cameFrom_ = cameFrom.control;
    // The window holds the system's focus meanwhile, so that hiding hands
    // it to no widget of the system's choosing.
    if (QWidget* window = Access::widget(*form)) window->setFocus(Qt::OtherFocusReason);
}

// A picker closing with the focus in it (a line or a day chosen) hands it
// on from its box, as Tab from the box, among the stops it no longer covers.
bool FocusHandOver::goOnFromPickerBox(SharedWalk& walk) {
    if (!pickerBox_ || !isAlive(pickerBox_)) return false;
    std::vector<Control*> stops = walk.tabStops();
    const auto at = std::find(stops.begin(), stops.end(), pickerBox_);
    if (at == stops.end()) return false;
    std::rotate(stops.begin(), at + 1, stops.end());
    for (Control* stop : stops) {
        if (stop == from_) continue;
        giveTabFocus(*form_, *stop);
        return true;
    }
    return false;
}

void FocusHandOver::complete() {
    if (!form_) return;
    Form& form = *form_;
    focusDue()[&form].handOver = std::move(*this);
    settleFocusLater(form);
}

bool FocusHandOver::due(const Form& form, const Control* focused) {
    const auto found = focusDue().find(&form);
    return focused && found != focusDue().end() && found->second.handOver &&
           found->second.handOver->from_ == focused;
}

void FocusHandOver::handOn(SharedWalk& walk) {
    // The focus went elsewhere meanwhile, by the program (the control gone
    // with it left it nowhere).
    if (!isAlive(form_) || form_->ActiveControl() != (isAlive(from_) ? from_ : nullptr)) return;
    if (goOnFromPickerBox(walk)) return;
    // The event that hid it showed a control too, before or after it went
    // (one of two picture buttons of a choice hidden, the other shown).
    if (fromWasAStop_ && lastEventThatShowedAControl() == event_)
        if (Control* inPlace = stopInItsPlace(walk.tabStops())) return giveTabFocus(*form_, *inPlace);
    for (Control* stop : next_) {
        if (!isAlive(stop) || stop == from_ || !isTabStop(*stop)) continue;
        giveTabFocus(*form_, *stop);
        return;
    }
    // Back where it was: a control still in front, or the window itself,
    // where the window keeps the keys for itself (the counter's Enter).
    if (cameFromKnown_ && !cameFrom_) return form_->focusItself();
    if (cameFrom_ && isAlive(cameFrom_) && isTabStop(*cameFrom_)) return giveTabFocus(*form_, *cameFrom_);
    const std::vector<Control*> inFront = walk.tabStops();
    if (!inFront.empty()) giveTabFocus(*form_, *inFront.front());
    else form_->focusItself();
}

// The stop that stands in the place of `from_` among `stops`, those in
// front now: one the event that hid it showed on its line in its panel
// (the other button of a choice), else the stop after the nearest of those
// before `from_` that is still a stop, so that a stop shown where `from_`
// stood, or after it, is the next one.
Control* FocusHandOver::stopInItsPlace(const std::vector<Control*>& stops) const {
    if (isAlive(from_))
        for (Control* stop : stops)
            if (stop->Parent() == from_->Parent() && Access::impl(*stop).shownByEvent == event_ &&
                std::abs(stop->Top() - from_->Top()) < std::min(stop->Height(), from_->Height()) / 2)
                return stop;
    for (auto previous = next_.rbegin(); previous != next_.rend(); ++previous) {
        const auto at = std::find(stops.begin(), stops.end(), *previous);
        if (at != stops.end()) return at + 1 == stops.end() ? stops.front() : *(at + 1);
    }
    return nullptr;
}

namespace {

// The panel lies in front of the focused control at its middle: a press
// there would reach the panel, not the control.
bool liesOverTheFocus(const Control& focused, const Container& panel) {
    return !liesWithin(focused, panel) && inFrontAtMiddle(focused) == InFront::Covered &&
           inFrontAtMiddle(focused, &panel) == InFront::Itself;
}

// The open panels shown by the same press as `panel`, and the panel itself.
std::vector<const Container*> openedWith(const Container& panel, const std::vector<const Container*>& open) {
    std::vector<const Container*> together;
    const unsigned event = Access::impl(panel).shownByEvent;
    for (const Container* other : open)
        if (other == &panel || (event != 0 && Access::impl(*other).shownByEvent == event)) together.push_back(other);
    return together;
}

void takeFocusIntoOpenPanel(Form& form, const Container& panel, SharedWalk& walk) {
    Control* focused = form.ActiveControl();
    if (focused && !isAlive(focused)) focused = nullptr;
    const bool marked = Access::impl(panel).opensOverWindow;
    const bool under = focused && focused->isShowing() && liesOverTheFocus(*focused, panel);
    if (!marked && !under && focused) return;
    const std::vector<const Container*> open = walk.openPanels();
    if (std::find(open.begin(), open.end(), &panel) != open.end()) {
        const std::vector<const Container*> together = openedWith(panel, open);
        const auto holdsTheFocus = [focused](const Container* p) { return focused && liesWithin(*focused, *p); };
        if (std::any_of(together.begin(), together.end(), holdsTheFocus)) return;
        // The first thing to fill in, where the panel has one: not a button
        // of its title strip, which a Space would press.
        std::vector<Control*> stops;
        for (Control* stop : walk.tabStops()) {
            const auto holdsStop = [stop](const Container* p) { return liesWithin(*stop, *p); };
            if (std::any_of(together.begin(), together.end(), holdsStop)) stops.push_back(stop);
        }
        const auto firstToFill = std::find_if(stops.begin(), stops.end(), [](const Control* stop) {
            return isFilledIn(*stop) && enabledThroughout(*stop);
        });
        if (firstToFill != stops.end()) return giveTabFocus(form, **firstToFill);
        if (!stops.empty()) return giveTabFocus(form, *stops.front());
    }
    // A panel with nothing of its own to take the keys lies over the focused
    // control: the focus goes on as Tab would take it, to a stop in front.
    if (under)
        if (Control* next = nextStopAmong(walk.tabStops(), focused, true); next && next != focused)
            giveTabFocus(form, *next);
}

// What the rule has to do in the window, with one walk of it (or none, when
// nothing asks for one).
void settleFocus(Form* form) {
    const auto found = focusDue().find(form);
    if (found == focusDue().end()) return;
    FocusDue due = std::move(found->second);
    focusDue().erase(found);
    if (!isAlive(form) || !form->isShowing()) return;
    SharedWalk walk(*form);
    if (due.handOver) due.handOver->handOn(walk);
    for (const Container* panel : due.panels) {
        if (!isAlive(form) || !form->isShowing()) return;
        if (isAlive(panel) && panel->isShowing()) takeFocusIntoOpenPanel(*form, *panel, walk);
    }
}

}  // namespace

void takeFocusIntoOpenPanelLater(const Container& shown) {
    Form* form = shown.ParentForm();
    if (!form || form == &shown || !form->isShowing()) return;
    focusDue()[form].panels.push_back(&shown);
    settleFocusLater(*form);
}

void focusOnActivation(Form& form) {
    QWidget* window = Access::widget(form);
    if (!window || !form.isShowing()) return;
    if (QWidget* kept = window->focusWidget(); kept && kept->isVisible()) return;
    Control* active = form.ActiveControl();
    if (active && isAlive(active) && isTabStop(*active)) {
        giveTabFocus(form, *active);
        return;
    }
    const std::vector<Control*> stops = tabStopsOf(form);
    if (!stops.empty()) giveTabFocus(form, *stops.front());
}

std::vector<const Container*> openPanelsOf(const Form& form) {
    std::vector<const Container*> open;
    collectOpenPanels(form, open, false);
    keepToTheLatestPopUp(open);
    addPanelsOpenedWith(open);
    return open;
}

unsigned long windowWalks() { return walksMade; }

void installTabKeeper() {
    static TabKeeper* keeper = [] {
        auto* filter = new TabKeeper;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        // Installed after, the pickers' keys come first.
        installPickerKeeper();
        return filter;
    }();
    (void)keeper;
}

bool isTabStopNow(const Control& control) { return isTabStop(control); }

std::vector<Control*> tabStopsWithin(const Container& container) {
    std::vector<Control*> stops;
    collectTabStops(container, stops);
    return stops;
}

void giveFocusAsTabDoes(Form& form, Control& stop) { giveTabFocus(form, stop); }

Form* formReceiving(QObject* receiver) { return formOfWindow(receiver); }

}  // namespace tallyro::forms::detail

namespace tallyro::forms {

std::vector<const Container*> openPanels(const Form& form) {
    ++detail::walksMade;
    return detail::openPanelsOf(form);
}

void opensOverItsWindow(Container& panel) {
    detail::Access::impl(panel).opensOverWindow = true;
}

}  // namespace tallyro::forms
