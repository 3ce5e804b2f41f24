// A person's edit of a text box, and its refusal.  The edit begins with the
// first change the person makes after the box took the focus, after the
// program last wrote into it, or after its entry was accepted; a window that
// refuses what was typed puts back the text from before that change, and
// the texts it filled from the box's keys meanwhile.
#pragma once

#include <string>
#include <vector>

namespace tallyro::forms {

class TextBox;

// The text from before the edit began (the text shown while no edit is open).
std::string textBeforeEdit(const TextBox& box);

// The text shown is the box's value: the next change begins a new edit.
void acceptEntry(TextBox& box);

// Boxes the program fills from this box's keys as they arrive (an amount
// computed from a quantity): their texts at the edit's beginning are kept
// with the box's own and come back with it.
void setFedBoxes(TextBox& box, std::vector<TextBox*> fed);

// A refused entry: the fed boxes, then the box itself, get back their texts
// from before the edit (each raising Change); the box's is selected whole,
// so that the next key replaces it.
void refuseEntry(TextBox& box);

}  // namespace tallyro::forms
