// Printing a sheet a window composes from controls: each label, text box,
// shape or line goes to the printer at its own place, read as twips from the
// printable origin, so the paper shows what the sheet shows on screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms.h"
#include "printing/paper_sheet.h"

namespace tallyro {

// ---- A print laid out on a designer's sheet ----

// The copies a copies box asks for: its text read as a whole number
// (halves to even); one for a text that names no count above 0.
int sheetCopies(std::string_view copiesText);

// The printer set for a page of a print laid out on a designer's sheet (the
// counter's delivery note, the month-end statement): its paper and
// orientation, the sheet's size as the page when the paper has one, and
// the copies, each copy a whole set of the document's pages.  Set again
// before every page: a page thrown away leaves the printer's setup behind.
struct SheetPrintSetup {
    int paperSize = forms::paper::A4;
    int orientation = forms::kPortrait;
    std::optional<PaperTwips> sheet;
    int copies = 1;
};
void setUpSheetPrint(forms::Printer& out, const SheetPrintSetup& setup);

// ---- A sheet laid out on the printable area ----
//
// A sheet a window composes from controls (the repair ticket) prints each
// control where the sheet shows it, counted from the printable area's
// corner, at `scale`: a sheet wider or taller than the printer's printable
// area is printed smaller, places and type sizes alike, so that it keeps
// the printer's margin.

// The scale at which a sheet of `width` x `height` twips fits the printable
// area of the printer as it is set now: 1 where it fits as it is.
double printableAreaScale(const forms::Printer& out, double width, double height);

// Takes a control's face, size (at `scale`) and slant for the printer; its
// weight and underline are not taken, so they stay as the printer has them.
void takeFaceSizeAndSlant(forms::Printer& out, const forms::Font& font, double scale = 1);

// A label's caption at the label's Left and Top, in its face, size and slant.
void printLabelText(forms::Printer& out, const forms::Label& label, double scale = 1);

// A text's pieces between its CR LFs.
std::vector<std::string> piecesBetweenLineBreaks(std::string_view text);

// A text box's pieces (split at CR LF) at the box's Left, piece k at Top +
// lineStep * k, in its face, size and slant.  Nothing is wrapped: a long
// piece runs past the box's right edge and many pieces run on below it.
void printTextPieces(forms::Printer& out, const forms::TextBox& box, double lineStep, double scale = 1);

// A shape's rectangle as an outline with the given pen, in the printer's
// drawing colour.
void printShapeOutline(forms::Printer& out, const forms::Shape& shape, int penWidth, double scale = 1);

// A line as the solid outline whose opposite corners are its end points
// (for a level or upright line, the line itself), with the given pen.
void printLine(forms::Printer& out, const forms::Line& line, int penWidth, forms::Color colour, double scale = 1);

}  // namespace tallyro
