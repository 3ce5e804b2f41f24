// Whether Tab takes a person through an entry panel as they read it: a check
// for the window tests of panels whose boxes are laid out in rows.  The keys
// go where the system sends them, to the widget that has the focus on the
// window, so a box that looks focused but does not get the keys is caught.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

// The boxes of the panel (text and combo boxes, at any depth), shown in
// front (not covered, nor past the panel's edge) and enabled, those filled from a picker or a list too, in reading order: row
// after row from the top, each row from the left.  A box joins the row of
// the topmost box not yet placed when its top lies less than half the lower
// of their two heights below that box's top.
std::vector<Control*> boxesInReadingOrder(const Container& panel);

// What a walk types into the boxes it reaches: `typed` into each box not
// named in `own`, which gives a box a text of its own (a valid entry's
// figure or name).  The empty text says that a box rightly drops every key
// (a date filled from its date box); a locked box and a drop-down list take
// nothing typed without being named.  Tab has to reach them all the same.
struct TypedTexts {
    std::string typed = "1";
    std::map<const Control*, std::string> own;

    const std::string& textFor(const Control& box) const;
};

// From the panel's first box, Tab is pressed again and again: it must reach
// each box after it in reading order and then `save`, staying inside the
// panel (its option buttons, check boxes and other buttons may take a turn
// between boxes), and what is typed in each box it reaches must land in that
// box.  Then Shift+Tab from `save` must reach the same boxes the other way
// round, back to the first one, the keys typed on the way landing as well.
// The boxes are those the panel shows when the focus gets there: a part of
// the panel that the typing shows (a price panel for a new item) takes its
// turn where it lies.  Typing must leave the panel with `save` enabled and
// shown (a valid entry), so `texts` gives each box what makes one.
::testing::AssertionResult tabReachesEveryBoxThenSaveAndBack(Container& panel, Control& save,
                                                             const TypedTexts& texts = {});

// Keys as the system delivers them, to the widget that has the window's
// focus: Tab (Shift+Tab when not `forward`), and characters typed (digits
// and small letters by their keys, "\r" Enter, "\x1b" Esc, " " Space).
void pressTab(Form& form, bool forward = true);
void typeAsTheSystemDoes(Form& form, const std::string& text);
// Whether the system sends the window's keys to the control's widget.
bool keysGoTo(Form& form, const Control& control);
// The kind of widget the system sends the window's keys to, for messages.
std::string keyReceiverKind(Form& form);

// Tab in a cell editor ends the edit as Enter does: `open` opens the editor
// and gives it the focus, `typed` is typed into it, and `committed` reads
// back what the edit left behind.  After Tab as after Enter the editor is
// closed, what was typed is committed, and the focus is on the same widget.
::testing::AssertionResult tabEndsTheEditAsEnterDoes(Form& form, const Container& editorPanel,
                                                     const std::function<void()>& open,
                                                     const std::function<std::string()>& committed);

}  // namespace tallyro::forms::testing
