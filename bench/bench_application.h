// The Qt application the window benchmarks share: made once on the
// offscreen platform and kept to the end (the windows go with the program).
// The program folder stays what a benchmark set before.
#pragma once

#include <string>

#include "platform/forms/printer.h"

namespace tallyro::bench {

void ensureApplication();

// Destroys the widgets of closed windows and controls, as the program's event
// loop does once a window has closed (a benchmark runs no event loop).
void deleteClosedWidgets();

// Makes a temporary folder named after `name` the program folder (the same
// one on every call), removed when the benchmarks end.
void useTemporaryProgramFolder(const std::string& name);

// Prints a printed document's texts and rules again at the same places on a
// recording printer (in `font`, each text in its own weight), laying
// nothing out: the baseline of the print benchmarks.  Returns its pages.
std::size_t printSameOps(const forms::PrintedDocument& document, const forms::Font& font,
                         forms::LineKind rules = forms::LineKind::Line);

}  // namespace tallyro::bench
