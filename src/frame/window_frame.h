// The frames the windows draw for themselves: a window's four nested
// outlines and a panel's two.
#pragma once

#include "platform/forms/forms.h"

namespace tallyro {

// Four outlines 15 twips apart, outermost first: RGB(0, 19, 140),
// RGB(0, 29, 160), RGB(0, 61, 220), RGB(128, 128, 128).
void drawWindowFrame(forms::Surface& surface, double width, double height);

// Two outlines: RGB(0, 48, 166) and RGB(128, 128, 255) inside it.
void drawPanelFrame(forms::Surface& surface, double width, double height);

}  // namespace tallyro
