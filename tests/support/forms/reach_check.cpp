#include "support/forms/reach_check.h"

#include <sstream>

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
    width = container.Width();
    height = container.Height();
}

bool insideItsContainer(const Control& control) {
    const Container* container = control.Parent();
    if (!container) return true;
    double width = 0, height = 0;
    innerSize(*container, width, height);
    return control.Left() >= 0 && control.Top() >= 0 && control.Left() + control.Width() <= width &&
           control.Top() + control.Height() <= height;
}

}  // namespace

bool shownWhole(const Control& control) {
    if (!control.isShowing()) return false;
    for (const Control* c = &control; c; c = c->Parent())
        if (!insideItsContainer(*c)) return false;
    return true;
}

std::string placeOf(const Control& control) {
    std::ostringstream out;
    for (const Control* c = &control; c && c->Parent(); c = c->Parent()) {
        double width = 0, height = 0;
        innerSize(*c->Parent(), width, height);
        out << "at " << c->Left() << "," << c->Top() << " size " << c->Width() << "x" << c->Height()
            << " in " << width << "x" << height << "; ";
    }
    return out.str();
}

}  // namespace tallyro::forms::testing
