// A ruled table of text laid on a page: on the printer, or on a page
// picture that shows beforehand exactly what the printer will receive.
// Every column is as wide as its widest text plus its margins, the rows
// stand a fixed height apart, row 0 is bold, and thin black rules enclose
// every cell.
#pragma once

#include <functional>
#include <string>

namespace tallyro {

struct RuledTable {
    int lastRow = 0;     // rows 0 to lastRow
    int lastColumn = 0;  // columns 0 to lastColumn
    std::function<std::string(int row, int column)> cell;
    // The width of a text in the regular face at the table's size, as the
    // screen measures it (the page and the paper then agree).
    std::function<double(const std::string& text)> measure;
    double rowHeight = 0;
    // Where the text of cell (0, 0) starts, in whole twips.
    double textLeft = 0;
    double textTop = 0;
    // From a row's upper rule down to its text.
    double textDrop = 45;
    // From a rule to the text after it and from a column's widest text to
    // the rule after it: the first column, then every further one.
    double firstLead = 90, firstTrail = 60;
    double lead = 120, trail = 120;
};

// Prints the cells (the surface's font name and size stay as the caller
// set them; only the weight changes) and draws the rules: the left border,
// one after each column, all reaching from the top rule to the bottom one,
// and lastRow + 2 level rules across.  Returns the place of the last rule.
// PageSurface is forms::PictureBox or forms::Printer.
template <class PageSurface>
double printRuledTable(PageSurface& page, const RuledTable& table);

}  // namespace tallyro
