// Colour checks for the window tests: whether a text can be read on what
// lies under it.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: 1 for equal colours, 21 for black on white; 4.5 or more reads
// well.
double contrastRatio(Color a, Color b);

// The average colour of the picture over a rectangle in twips.
Color averageColour(const Picture& picture, double left, double top, double width, double height);

// The contrast of a label's text with the picture of the container it lies
// on, averaged over the label's rectangle.
double contrastOnPicture(const Label& label, const Picture& background);

}  // namespace tallyro::forms::testing
