/*
 * Judges where controls lie, for window tests, in two separate ways. The whole-control check
 * climbs from a control through its parents and uses the controls' own position and size figures.
 * The search for controls without area goes down from the form and compares the pixel rectangles
 * of the Qt widgets behind them. The text functions turn either result into a failure message, and
 * nothing is kept between calls.
 */
#include "support/forms/reach_check.h"

#include <QWidget>

#include <sstream>

#include "platform/forms/detail/qt_bridge.h"

namespace tallyro::forms::testing {

namespace {

// The inner size of a container: a bordered picture box gives its controls
// less room than its outer size.
void innerSize(const Container& container, double& width, double& height) {
    if (const auto* box = dynamic_cast<const PictureBox*>(&container)) {
        width = box->ScaleWidth();
        height = box->ScaleHeight();
        return;
    }
    // Any container that is not a picture box counts with its full outer size.
    width = container.Width();
    height = container.Height();
}

bool insideItsContainer(const Control& control) {
    const Container* container = control.Parent();
    // Having no parent counts as inside, so shownWhole can run its climb through the window itself
    // without a special case.
    if (!container) return true;
    double width = 0, height = 0;
    innerSize(*container, width, height);
    // Touching an edge is still inside, with no tolerance: in a width of 300, Left 100 and Width
    // 200 pass, while Width 201 fails.
    return control.Left() >= 0 && control.Top() >= 0 && control.Left() + control.Width() <= width &&
           control.Top() + control.Height() <= height;
}

// Visible itself and in every container up to the window (the window itself
// may be checked before it is shown).
bool shownByItsWindow(const Control& control) {
    for (const Control* c = &control; c && !dynamic_cast<const Form*>(c); c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

// A label that sizes itself to an empty caption: nothing to show yet.
bool emptyAutoSizeLabel(const Control& control) {
    const auto* label = dynamic_cast<const Label*>(&control);
    return label && label->AutoSize() && label->Caption().empty();
}

bool onScrolledSheet(const Control& control, const std::vector<ScrolledSheet>& sheets) {
    // The search starts at the parent, so the sheet itself is not on a sheet and must still show
    // some of its area in the window.
    for (const Container* c = control.Parent(); c; c = c->Parent())
        for (const ScrolledSheet& s : sheets)
            if (s.sheet == c) return true;
    return false;
}

// The widget's place as the screen lays it: an area of its own, some of it
// in its container's inner area and, unless it scrolls on a sheet, some of
// it in the window; in pixels.
bool hasAreaToShow(const Control& control, bool scrolled) {
    using detail::Access;
    QWidget* widget = Access::widget(control);
    const Form* form = control.ParentForm();
    const Container* container = control.Parent();
    if (!widget || !form || !container) return true;  // a timer: nothing to show
    QWidget* window = Access::widget(*form);
    QWidget* holder = Access::widget(*container);
    if (!window || !holder) return true;
    const int inset = Access::clientInset(*container);
    // The border is taken off all four sides: a holder of 200x100 pixels with an inset of 2 leaves
    // 196x96, starting at 2,2.
    const QRect inner = holder->rect().adjusted(inset, inset, -inset, -inset);
    // geometry() is given in the coordinates of the parent widget, so comparing it with `inner`
    // relies on the holder being that parent.
    const QRect own = widget->geometry();
    // One shared pixel is enough to pass; being partly cut off is the concern of shownWhole, not
    // of this test.
    if (own.isEmpty() || !own.intersects(inner)) return false;
    const QRect onWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return scrolled || onWindow.intersects(window->rect());
}

void collectWithoutArea(const Control& control, const std::vector<ScrolledSheet>& sheets,
                        std::vector<const Control*>& found) {
    if (!dynamic_cast<const Form*>(&control)) {
        // Leaving here skips the whole subtree, since whatever a hidden container holds is hidden
        // with it. A container that shows but has no area is reported, and its children are still
        // judged one by one.
        if (!shownByItsWindow(control)) return;
        if (!emptyAutoSizeLabel(control) && !hasAreaToShow(control, onScrolledSheet(control, sheets)))
            found.push_back(&control);
    }
    if (const auto* container = dynamic_cast<const Container*>(&control))
        for (const Control* child : container->Controls()) collectWithoutArea(*child, sheets, found);
}

std::string kindName(const Control& control) {
    // The first cast that fits decides the name, so a type derived from another in this list has
    // to be asked for before its base.
    if (dynamic_cast<const Label*>(&control)) return "label";
    if (dynamic_cast<const TextBox*>(&control)) return "text box";
    if (dynamic_cast<const ListControl*>(&control)) return "list";
    if (dynamic_cast<const CommandButton*>(&control)) return "button";
    if (dynamic_cast<const PictureBox*>(&control)) return "picture box";
    if (dynamic_cast<const Frame*>(&control)) return "frame";
    if (dynamic_cast<const Image*>(&control)) return "image";
    if (dynamic_cast<const Shape*>(&control)) return "shape";
    if (dynamic_cast<const Line*>(&control)) return "line";
    if (dynamic_cast<const ScrollBar*>(&control)) return "scroll bar";
    return "control";
}

std::string textOf(const Control& control) {
    if (const auto* label = dynamic_cast<const Label*>(&control)) return label->Caption();
    if (const auto* button = dynamic_cast<const CommandButton*>(&control)) return button->Caption();
    if (const auto* box = dynamic_cast<const TextBox*>(&control)) return box->Text();
    if (const auto* frame = dynamic_cast<const Frame*>(&control)) return frame->Caption();
    return {};
}

}  // namespace

std::vector<const Control*> shownWithoutArea(const Form& form, const std::vector<ScrolledSheet>& sheets) {
    std::vector<const Control*> found;
    // The result lists a container before its children. The pointers belong to the form's controls
    // and are good only while those live.
    collectWithoutArea(form, sheets, found);
    return found;
}

std::string describePlaces(const std::vector<const Control*>& controls) {
    std::ostringstream out;
    for (const Control* control : controls) {
        // A line for a control directly on the window reads: button(2) "Save" at 10,20 size 100x50
        // in 300x200. A negative index and an empty text are left out.
        out << kindName(*control);
        if (control->Index() >= 0) out << "(" << control->Index() << ")";
        const std::string text = textOf(*control);
        if (!text.empty()) out << " \"" << text << "\"";
        out << " " << placeOf(*control) << "\n";
    }
    return out.str();
}

bool shownWhole(const Control& control) {
    if (!control.isShowing()) return false;
    // A control can fit its own container while that container is itself cut off further up, so
    // each level is checked in turn.
    for (const Control* c = &control; c; c = c->Parent())
        if (!insideItsContainer(*c)) return false;
    return true;
}

std::string placeOf(const Control& control) {
    std::ostringstream out;
    // Writes one entry per level, innermost first, and stops at the window, which has no parent to
    // be placed in.
    for (const Control* c = &control; c && c->Parent(); c = c->Parent()) {
        double width = 0, height = 0;
        innerSize(*c->Parent(), width, height);
        out << "at " << c->Left() << "," << c->Top() << " size " << c->Width() << "x" << c->Height()
            << " in " << width << "x" << height << "; ";
    }
    return out.str();
}

}  // namespace tallyro::forms::testing
