// A ruled table of text laid on a page: on the printer, or on a page
// picture that shows beforehand exactly what the printer will receive.
// Every column is as wide as its widest text on the page plus its margins,
// the rows stand a fixed height apart, the caption line is bold, and thin
// black rules enclose every cell.
//
// A table that runs over several pages is laid one page at a time with
// printRuledTablePage: each page starts with the captions (row 0) and
// measures its own columns, and the caller carries the page's last row on
// to the next page (see TablePage).  printRuledTablePages also splits a
// table too wide for the paper, column 0 repeated on every page.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/drawing.h"
#include "platform/forms/printer.h"

namespace tallyro {

struct RuledTable {
    int lastRow = 0;     // rows 0 to lastRow; row 0 holds the captions
    int lastColumn = 0;  // columns 0 to lastColumn
    std::function<std::string(int row, int column)> cell;
    // The width of a text in the regular face at the table's size, as the
    // screen measures it (the page and the paper then agree).
    std::function<double(const std::string& text)> measure;
    double rowHeight = 0;
    // Where the text of the page's first line starts, in whole twips.
    double textLeft = 0;
    double textTop = 0;
    // From a row's upper rule down to its text.
    double textDrop = 45;
    // From a rule to the text after it and from a column's widest text to
    // the rule after it: the first column, then every further one.
    double firstLead = 90, firstTrail = 60;
    double lead = 120, trail = 120;
    // The part of each trail (the first column's too) that a designed gap
    // between the columns adds: on a paper too narrow for the table at its
    // smallest size it gives way, evenly, before a word is cut.
    double trailGap = 0;
    // How a rule is drawn: as a line, or as a box one of whose sides has no
    // length (the same stroke; some layouts are kept that way).
    forms::LineKind ruleKind = forms::LineKind::Line;
    // Extra room under the caption line: the rows under it start this much
    // lower, and the caption line's cells are that much taller.
    double captionGap = 0;
    // Without rules only the texts (and the footer) are laid.
    bool ruled = true;
    // The columns of words (names, categories, specs): on a paper too
    // narrow for the table even at its smallest size they give up width;
    // the other columns hold figures, codes and dates and are never broken.
    std::vector<int> textColumns;
    // By column, the widest a line of its texts is laid: a longer text goes
    // on over further lines inside its cell (wrappedLines), and its row
    // grows by lineStep for each; 0, or no entry, for a column whose texts
    // stand whole on one line.
    std::vector<double> textRooms;
    // From one line of a text so broken to the next.
    double lineStep = 0;
};

// A text broken into lines no wider than `room`, each as long as fits, one
// character at least.  A line breaks at a blank, or between two characters
// one of which is not a Latin letter, digit or sign (Chinese breaks between
// any two), where the line has such a place; otherwise between the last two
// characters that fit.  The blanks at a break are dropped.  A text that fits
// is its one line.
std::vector<std::string> wrappedLines(const std::string& text, double room,
                                      const std::function<double(const std::string&)>& measure);

// Where a page of a table starts and ends, and what goes under it.
struct TablePage {
    // The row whose line the captions take on this page: 0 on the first
    // page; on a later page the last row of the page before, whose own line
    // stands at the bottom of that page.
    int firstRow = 0;
    // The page ends with the first row after which the next row's last
    // line would start below this y; it holds at least one row under the
    // captions, however high the limit.
    double limit = std::numeric_limits<double>::infinity();
    // Written in the regular face under the table, at the first column's
    // text and rowHeight - 75 below the bottom rule; "" for none.
    std::string footer;
    // The footer on every page, or only on the page that ends the table.
    bool footerOnEveryPage = false;
    // When set, the footer is made from the page's rows (firstRow to
    // lastRow) instead of being the text above.
    std::function<std::string(int firstRow, int lastRow)> footerOf;
    // The footer takes a line of its own under the last row: bold, at the
    // place of the next row's text, ruled below, with the outer upright
    // rules reaching down around it.
    bool footerLine = false;
};

struct LaidPage {
    int lastRow = 0;         // the last row on the page
    bool endsTable = false;  // lastRow is the table's last row
    bool reachedLimit = false;  // the limit ended the page (maybe at the last row)
    double rightEdge = 0;    // the place of the last upright rule
};

// Lays one page: the cells (the surface's font name and size stay as the
// caller set them; only the weight changes) and the rules: the left border,
// one after each column, all reaching from the top rule to the bottom one,
// and one level rule above each line and one below the last.  Column 0 is
// laid first and decides where the page ends; the other columns follow
// over the same rows.  PageSurface is forms::PictureBox or forms::Printer.
template <class PageSurface>
LaidPage printRuledTablePage(PageSurface& page, const RuledTable& table, const TablePage& where);

// The limit for a page that must keep its next row, and the footer line
// under it when the page has one, above `bottom`: a row's last line reaches
// down to its lower rule, or by `textHeight` below its text when that is
// lower.
double lastRowStart(const RuledTable& table, const TablePage& where, double bottom, double textHeight);

// A text label laid on a designed sheet, where it prints: its box in twips.
struct SheetLabelBox {
    double left = 0, top = 0, width = 0, height = 0;
};

// The top of the highest label lying across the table's columns (over
// some part of the table's width, with every row on one page) below its
// caption line: the table's footer, which every page's rows end above;
// infinity when no label is one.
double footerLabelTop(const RuledTable& table, const std::vector<SheetLabelBox>& labels);

// The limit that keeps a page's rows, and the footer line under them when
// the page has one, above the table's footer label (infinity without one).
double footerLabelLimit(const RuledTable& table, const TablePage& where, const std::vector<SheetLabelBox>& labels,
                        double textHeight);

// The limit of a page of a table laid out on a designed sheet, the same on
// the designer's sheet and on paper: the next row starts no lower than 240
// above the sheet's bottom line, and the page's last line, with its total
// line, stays above `pageBottom` (the foot of the sheet, which is the
// paper's) and above the footer among the sheet's `labels`.
double sheetPageLimit(const RuledTable& table, const TablePage& where, double bottomLineY, double pageBottom,
                      double textHeight, const std::vector<SheetLabelBox>& labels);

// The right end of what a printer can print on a designer's sheet: it puts
// no ink within its unprintable margin of the paper's edge, so a table laid
// on the sheet, its right-hand rule and every text, is fitted to end that
// far inside the sheet's right edge.
double sheetPrintableRight(double sheetWidth);

// The place of the last upright rule with every row of the table on one
// page: the widest any page of it can be.
double ruledTableRightEdge(const RuledTable& table);

// The place of the upright rule after `column` when the rule before it
// stands at `x` and the column's widest text is `widest`.
double ruleAfter(const RuledTable& table, int column, double x, double widest);

// A table too wide for its paper steps its text down a point at a time,
// never below this size.
inline constexpr double kSmallestTableTextSize = 6;

// A table fitted to its paper's width: its text size; for a table with a
// remark column, that column's caption narrowed to the room left; the room
// of the text columns whose words go on over further lines
// (RuledTable::textRooms, the remark column's included); and whether the
// figures fit at all.
struct TableFit {
    double size = 0;
    std::optional<std::string> remarkCaption;
    std::vector<double> textRooms;
    // How much of its trail gap each column gives up (RuledTable::trailGap).
    double gapGivenUp = 0;
    // False when even with its words a character a line the table passes
    // the paper's edge at the smallest size: the figures alone are too wide.
    bool fits = true;
};
// The widest of a remark caption's forms, widest first, that `fits` takes;
// none when it takes none.
using RemarkCaptionWithin = std::function<std::optional<std::string>(const std::function<bool(const std::string&)>& fits)>;

// Fits `table` into `width` from the page's left: a figure is made
// smaller, never cut off by the paper's edge.  In this order:
// - a remark column after the table's last column, when `remarkWithin` is
//   given, is narrowed to what is left;
// - the text size steps down a point at a time, down to
//   kSmallestTableTextSize, until the columns (and the narrowest remark
//   caption) fit;
// - at that size the gaps between the columns (RuledTable::trailGap) give
//   way, evenly, as far as the width needs;
// - without them the text columns (the remark's too) give up width, the
//   widest first, as little as the width needs: their longer texts go on
//   over further lines in their cells, whole, never cut;
// - what still does not fit is reported (TableFit::fits) for the caller to
//   ask about before it prints.
// `measureAt` gives the table's measure at a text size.
TableFit fitRuledTableWidth(RuledTable table, double size, double width,
                            const std::function<std::function<double(const std::string&)>(double size)>& measureAt,
                            const RemarkCaptionWithin& remarkWithin = {});

// The table laid as fitted: its words' rooms, the step between the lines of
// a broken text (one line of the table's face at the fitted size) and what
// is left of its gaps.
void applyTableFit(RuledTable& table, const TableFit& fit);

// Whether a table so fitted is to be printed: yes when it fits; otherwise
// the user is asked, with the list print's question, whether to print it
// cut by the paper.
bool mayPrintFittedTable(const TableFit& fit);

// The row height of a table text size: the printed line height where the
// size has one, else the height of its text and the room above it.
double tableLineHeight(double size);

// The whole table as one page, however long; returns the place of the last
// upright rule.
template <class PageSurface>
double printRuledTable(PageSurface& page, const RuledTable& table);

// The whole table on as many pages of the printer as it needs, across first,
// then down.  Every page holds the caption row and column 0, then the rows
// and the columns after them that fit whole inside `width` x `height` from
// the page's corner (one of each at least, cut by the paper if even that is
// too big); no cell is split, and every text stands on one line (textRooms
// are not looked at).  A last column that repeats column 0, or a
// last row that repeats row 0, is left off when the table goes over more
// than one page that way (every page starts with them).  A table that fits
// is laid exactly as printRuledTable lays it.  Returns the number of pages.
int printRuledTablePages(forms::Printer& out, RuledTable table, double width, double height);

}  // namespace tallyro
