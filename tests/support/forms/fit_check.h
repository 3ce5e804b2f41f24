// The fit check of window tests: walks a window's visible controls and
// reports every text that is not shown whole.  A text is measured in its own
// font, on one line or word-wrapped as its control lays it, against the room
// the classic control leaves it (control_metrics.h).  Reported are:
// - a caption, text, list line or drawn text that does not fit its room,
//   or is drawn smaller than the smallest fitting size (6 points, 8 pixels
//   on screen), however much room it has;
// - a text too small to read as the screen draws it, whatever its room:
//   its digits and capitals lower than 6 pixels, its Chinese characters
//   lower than 8 (readableOnScreen), figures sized at run time and the
//   captions picture buttons draw on their faces alike;
// - a picture button's caption broken inside a word, or cut with "…", on
//   its face;
// - a text cut by the edge of a container it lies in;
// - two texts that run into each other (neighbouring controls, or drawn
//   texts of one surface);
// - a text partly covered by a sibling drawn over it.  A text covered
//   whole is not reported: a panel laid over a window on purpose hides
//   what is under it; but an editor laid over a drawn table's text hides
//   no text beside the one it edits (the next cell's figure);
// - a shown, enabled control lying under a control kept in front (the
//   window's buttons), which hides it and takes its clicks;
// - a list item cut: a line of a list box wider than the list shows it, an
//   item of a combo box wider than its drop-down list, or wider than its
//   box shows it (at the smallest size) once chosen.  The user must read
//   them to choose: no allowance keeps them.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace tallyro::forms::testing {

struct FitFinding {
    const Control* control = nullptr;  // the control whose text is cut
    std::string text;                  // the text that is cut
    std::string problem;               // what cuts it, with the measures in twips
    bool listItem = false;             // a cut list item, which no allowance keeps
};

// Every finding of the window (none: every text is whole).
std::vector<FitFinding> fitFindings(const Form& form);

// A cut that loses nothing, kept on purpose: the control and why; when
// `problem` is given, only the control's findings whose problem says it.
// A figure that loses a digit is never allowed: only its partial cover by a
// panel laid over it is, and a drawn figure cut by the edge of the
// container its surface scrolls in.
struct FitAllowance {
    const Control* control;
    std::string why;
    std::string problem = {};
};
// The findings without those of the allowed controls (cut list items stay).
std::vector<FitFinding> fitFindings(const Form& form, const std::vector<FitAllowance>& allowed);

// The findings about the given controls only: the check of one panel or
// one row of figures in a window.
std::vector<FitFinding> fitFindingsOf(const Form& form, const std::vector<const Control*>& controls);

// Every element of the arrays, for fitFindingsOf.
template <class T>
std::vector<const Control*> elementsOf(std::initializer_list<const ControlArray<T>*> arrays) {
    std::vector<const Control*> controls;
    for (const ControlArray<T>* array : arrays)
        for (int index : array->indices()) controls.push_back(&(*array)[index]);
    return controls;
}

// The findings with the given scroll bars moved to the end of their range
// (each that shows, by a drag of its thumb), where they are left.  Besides
// the findings above, a text then still cut by the lower or the right edge
// of what it scrolls in is reported: the last row or column of a scrolled
// table no scroll brings into sight.
std::vector<FitFinding> fitFindingsAtScrollEnd(Form& form, const std::vector<ScrollBar*>& bars);

// One line per finding, for a test's failure message.
std::string describe(const std::vector<FitFinding>& findings);

}  // namespace tallyro::forms::testing
