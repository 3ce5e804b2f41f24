// What a printed document shows on paper: the document painted through the
// Qt printer into a PDF, as the program prints it, and the words read back
// from that PDF by a PDF reader (poppler's pdftotext), so that a test sees
// where the glyphs landed, not only where the drawing operations asked for
// them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/forms/printer.h"

namespace tallyro::forms::testing {

// A word as the reader finds it: its glyphs' box, in twips as drawing
// operations count: from the printable area's top left corner, or on a
// sheet's paper from the paper's.
struct PaperWord {
    int page = 0;  // 0 for the first
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
};

// Paints the document through the Qt printer into `pdfPath` and reads its
// words back (fails the test when the reader is missing).
std::vector<PaperWord> wordsOnPaper(const PrintedDocument& document, const std::string& pdfPath);
// The same, each box in twips from the paper's top left corner.
std::vector<PaperWord> wordsFromPaperCorner(const PrintedDocument& document, const std::string& pdfPath);

// The size of each page of a PDF, in twips.
struct PaperPage {
    double width = 0, height = 0;
};
std::vector<PaperPage> pagesOfPdf(const std::string& pdfPath);

// The dark pixels inside a word's box (from the paper's corner) on its
// page, the PDF drawn at 144 dots an inch: a bold word holds more ink
// than the same word in the regular weight.
int inkOnPaper(const std::string& pdfPath, const PaperWord& word);

// The words of the line printed at `top` (a text's y1) on `page`, left to right.
std::vector<PaperWord> wordsOfLine(const std::vector<PaperWord>& words, int page, double top);

// A cell of a printed line as the paper shows it.
struct CellOnPaper {
    std::string text;
    double left = 0, right = 0;
};
// The line's words, taken left to right, shared out to the cells in order,
// blanks left out: each cell's place on paper.  Nothing when the words do
// not make up the cells (a piece of one cell printed inside another).
std::optional<std::vector<CellOnPaper>> cellsOnPaper(const std::vector<PaperWord>& line,
                                                     const std::vector<std::string>& cells);

// A text split at its blanks.
std::vector<std::string> blankSeparated(const std::string& text);

}  // namespace tallyro::forms::testing
