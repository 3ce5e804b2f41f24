/*
 * Finds the text boxes that keep a typed digit but not a typed letter, then overfills them with
 * nines and compares what stays with the box's own bound. Candidates are gathered from the
 * container tree, sifted by trial once the window is active, and tried one after another, adding
 * to one shared list of problems. The trials type into the live window, so the text is saved
 * beforehand and set back by code.
 */
#include "support/forms/figure_check.h"

#include <algorithm>
#include <string>

#include "platform/codepage.h"
#include "support/forms/forms_testing.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro::forms::testing {

namespace {

// As many nines as the keypad trial presses, so both ways of typing are tested equally hard.
const std::string kNines(25, '9');

void collectBoxes(const Container& container, std::vector<TextBox*>& found) {
    for (Control* child : container.Controls()) {
        // A container is entered rather than listed, so boxes come out depth first in the order of
        // Controls().
        if (auto* inner = dynamic_cast<const Container*>(child)) collectBoxes(*inner, found);
        else if (auto* box = dynamic_cast<TextBox*>(child)) found.push_back(box);
    }
}

bool typable(TextBox& box) {
    return actedOnByAPerson(box) && !box.Locked() && box.PasswordChar().empty();
}

// The box focused with its text selected whole, so that what is typed next
// replaces it; false when it takes no focus now.
bool focusedWhole(TextBox& box) {
    if (!box.isShowing()) return false;
    box.SetFocus();
    if (!box.hasFocus()) return false;
    box.selectAll();
    return true;
}

// What typing `text` over the whole box leaves in it.
std::string typedOver(Form& form, TextBox& box, const std::string& text) {
    // Without focus nothing is typed, and the text as it stands is the answer.
    if (!focusedWhole(box)) return box.Text();
    typeAsTheSystemDoes(form, text);
    return box.Text();
}

bool takesFigures(Form& form, TextBox& box) {
    const std::string before = box.Text();
    // The letter goes first: a box that keeps it takes free text and needs no digit trial. The old
    // text is back before either return.
    const bool letter = typedOver(form, box, "a").find('a') != std::string::npos;
    box.setText(before);
    if (letter) return false;
    const bool digit = typedOver(form, box, "7").find('7') != std::string::npos;
    box.setText(before);
    return digit;
}

// The on-screen keypad shown on the window: a picture box of fourteen or
// eighteen keys, the digits among them.
PictureBox* keypadShown(const Container& container) {
    for (Control* child : container.Controls()) {
        auto* panel = dynamic_cast<PictureBox*>(child);
        if (panel && panel->isShowing()) {
            int keys = 0;
            // Counts only labels with an index of 0 or more; other children do not affect the
            // total.
            for (Control* key : panel->Controls()) keys += dynamic_cast<Label*>(key) && key->Index() >= 0;
            if (keys == 14 || keys == 18) return panel;
        }
        // A picture box that is no keypad is still searched for one inside it.
        if (auto* inner = dynamic_cast<const Container*>(child))
            if (PictureBox* found = keypadShown(*inner)) return found;
    }
    return nullptr;
}

Label* keyOf(PictureBox& keypad, int index) {
    // The first control with this index decides; if it is no label, the cast gives nullptr, just
    // as when none matches.
    for (Control* key : keypad.Controls())
        if (key->Index() == index) return dynamic_cast<Label*>(key);
    return nullptr;
}

// What twenty-five presses of the keypad's 9 leave in the emptied box, or
// nothing when a click on the box opens no keypad.
std::optional<std::string> typedByKeypad(Form& form, TextBox& box) {
    if (!box.isShowing()) return std::nullopt;
    // Emptied before the click so that only keypad presses count; the caller sets the old text
    // back.
    box.setText("");
    click(box);
    PictureBox* keypad = keypadShown(form);
    Label* nine = keypad ? keyOf(*keypad, 9) : nullptr;
    if (!nine) return std::nullopt;
    // Showing and focus are asked again before each press, as a press may close the keypad or move
    // the focus. The presses made until then still count.
    for (int press = 0; press < 25 && nine->isShowing() && box.hasFocus(); ++press) click(*nine, 60, 60);
    return box.Text();
}

std::string nameOf(const TextBox& box) {
    return box.figureName().empty() ? describeControl(&box) : box.figureName() + " (" + describeControl(&box) + ")";
}

void tryBox(Form& form, TextBox& box, std::vector<std::string>& problems) {
    const std::string before = box.Text();
    const std::optional<FigureBound>& bound = box.figureBound();
    // A missing bound is reported but does not end the trial, since the length check below works
    // without one.
    if (!bound) problems.push_back(nameOf(box) + " takes figures but knows no bound of its field");
    const std::string byKeys = typedOver(form, box, kNines);
    if (bound && !bound->holds(byKeys))
        problems.push_back(nameOf(box) + " holds " + byKeys + " typed by keys, past its bound");
    box.setText(before);
    if (const std::optional<std::string> byKeypad = typedByKeypad(form, box)) {
        if (bound && !bound->holds(*byKeypad))
            problems.push_back(nameOf(box) + " holds " + *byKeypad + " typed by its keypad, past its bound");
        // A MaxLength of 0 skips this check. With 8, a keypad that left all 25 nines is reported
        // even if the bound holds them.
        if (box.MaxLength() > 0 && static_cast<int>(charCount(*byKeypad)) > box.MaxLength())
            problems.push_back(nameOf(box) + " took " + *byKeypad + " from its keypad, more than its " +
                               std::to_string(box.MaxLength()) + " characters from keys");
    }
    // The trial may have changed what the window shows, so only a box still showing is written to.
    if (box.isShowing()) box.setText(before);
}

}  // namespace

std::vector<TextBox*> figureBoxesIn(Form& form, const std::vector<const Container*>& areas) {
    std::vector<TextBox*> boxes, figures;
    for (const Container* area : areas) collectBoxes(*area, boxes);
    activateWindow(form);
    // typable is asked first, so locked and masked boxes receive no keystrokes.
    for (TextBox* box : boxes)
        if (typable(*box) && takesFigures(form, *box)) figures.push_back(box);
    return figures;
}

std::vector<std::string> figureBoxProblems(Form& form, const std::vector<const Container*>& areas) {
    std::vector<std::string> problems;
    // The whole list is built before the first trial, and a box that an earlier trial has hidden
    // is passed over.
    for (TextBox* box : figureBoxesIn(form, areas))
        if (box->isShowing()) tryBox(form, *box, problems);
    return problems;
}

}  // namespace tallyro::forms::testing
