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

// The fed boxes, then the box itself, get back their texts from before the
// edit (each raising Change), and the edit ends.  Nothing happens while no
// edit is open.
void putBackEntry(TextBox& box);

// A refused entry: put back, and the box's text selected whole, so that the
// next key replaces it.
void refuseEntry(TextBox& box);

// While it lasts, writes into `box` are the person's edit, as typed keys
// are: a control typing for the person (an on-screen keypad) writes so.
// Unless one it typed is open and the box shows what it left, the edit
// begins with it (what was typed on the keyboard meanwhile is the box's
// value then), and `alsoWritten` (boxes it may empty with the box) come
// back with the box as its fed boxes do.  Where keys typed are no value
// either until Enter confirms them (`keysUnconfirmed`: a counter sale
// line's box), an edit they opened goes on, and comes back whole.
class TypingForPerson {
public:
    explicit TypingForPerson(TextBox& box, const std::vector<TextBox*>& alsoWritten = {},
                             bool keysUnconfirmed = false);
    ~TypingForPerson();
    TypingForPerson(const TypingForPerson&) = delete;
    TypingForPerson& operator=(const TypingForPerson&) = delete;

private:
    TextBox& box_;
    const TextBox* outer_;
};

// Enter in the box: an open edit typed for the person is its value.
void acceptTypedEntry(TextBox& box);

// Puts back the edit of `box` (which may be gone) typed for the person,
// while the box shows what that typing left: changed since, typed on the
// keyboard or written by the program, it keeps its text.
void putBackTypedEntry(TextBox* box);

}  // namespace tallyro::forms
