// Whether every box that takes a figure holds only what its field holds: a
// check for any window, as it stands, or for one of its panels opened over
// it.  Each box a person can type into is tried by keys as the system
// delivers them, and where a click on it opens an on-screen keypad, by the
// keypad's keys too.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// A box takes a figure when a digit typed lands in it and a letter does
// not.  What is wrong with the figure boxes of `areas`, one line each, empty
// when nothing is: a box that knows no bound of its field; one left past
// its bound by twenty-five nines typed, by keys or by its keypad; one whose
// keypad typed more characters than its keys take.  Every box tried gets
// back its text, set by code.  Message boxes are to be allowed while it
// runs: a refusal shows one.
std::vector<std::string> figureBoxProblems(Form& form, const std::vector<const Container*>& areas);

// The figure boxes of `areas` found by the same trial (each gets its text back).
std::vector<TextBox*> figureBoxesIn(Form& form, const std::vector<const Container*>& areas);

}  // namespace tallyro::forms::testing
