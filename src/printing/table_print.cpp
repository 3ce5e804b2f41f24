#include "printing/table_print.h"

#include <algorithm>
#include <cmath>

#include "frame/list_print.h"
#include "platform/forms/forms.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr forms::Color kRule = forms::rgb(0, 0, 0);
// A row's text stands this far below its upper rule (the printed line
// height of 9 points, 225, is its 180-twip text and these 45).
constexpr double kTextBelowRule = 45;
// The footer stands this much above the line after the last one.
constexpr double kFooterRise = 120;

double whole(double twips) { return static_cast<double>(roundHalfEven(twips)); }

// Where the text of `row` stands on a page that starts at `firstRow`.
double rowTextTop(const RuledTable& table, int firstRow, int row) {
    const int line = row - firstRow;
    return table.textTop + (line > 0 ? table.captionGap : 0) + line * table.rowHeight;
}

// A cell as it is laid: cut with "…" past its column's text room.
std::string shownCell(const RuledTable& table, int row, int column) {
    std::string text = table.cell(row, column);
    const auto at = static_cast<std::size_t>(column);
    const double room = at < table.textRooms.size() ? table.textRooms[at] : 0;
    if (room > 0 && table.measure(text) > room) return forms::shortenedText(text, room, table.measure);
    return text;
}

// The text of a row on a page that starts at `firstRow`: the captions take
// the first line.
std::string pageText(const RuledTable& table, int firstRow, int row, int column) {
    return shownCell(table, row == firstRow ? 0 : row, column);
}

template <class PageSurface>
double printCell(PageSurface& page, const RuledTable& table, const std::string& text, bool caption,
                 double x, double y) {
    page.setFontBold(caption);
    page.setCurrentX(x);
    page.setCurrentY(y);
    if (!text.empty()) page.Print(text, false);
    return table.measure(text);
}

// Prints column `column` of rows firstRow to lastRow at x and returns the
// widest text.
template <class PageSurface>
double printColumn(PageSurface& page, const RuledTable& table, int column, double x, int firstRow,
                   int lastRow) {
    double widest = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double width = printCell(page, table, pageText(table, firstRow, row, column), row == firstRow, x,
                                       rowTextTop(table, firstRow, row));
        if (widest < width) widest = width;
    }
    page.setFontBold(false);
    return widest;
}

// Prints column 0 from firstRow on until the next line would start below
// the limit, a row under the captions at least.  Returns the widest text
// and sets the page's last row.
template <class PageSurface>
double printFirstColumn(PageSurface& page, const RuledTable& table, const TablePage& where,
                        int& lastRow, bool& reachedLimit) {
    double widest = 0;
    lastRow = where.firstRow;
    for (int row = where.firstRow; row <= table.lastRow; ++row) {
        const double width = printCell(page, table, pageText(table, where.firstRow, row, 0),
                                       row == where.firstRow, table.textLeft,
                                       rowTextTop(table, where.firstRow, row));
        if (widest < width) widest = width;
        lastRow = row;
        if (row > where.firstRow && rowTextTop(table, where.firstRow, row + 1) > where.limit) {
            reachedLimit = true;
            break;
        }
    }
    page.setFontBold(false);
    return widest;
}

}  // namespace

template <class PageSurface>
LaidPage printRuledTablePage(PageSurface& page, const RuledTable& table, const TablePage& where) {
    page.setDrawWidth(1);
    page.setDrawStyle(forms::DrawStyle::Solid);
    LaidPage laid;
    const double firstWidest = printFirstColumn(page, table, where, laid.lastRow, laid.reachedLimit);
    laid.endsTable = laid.lastRow >= table.lastRow;

    const int lines = laid.lastRow - where.firstRow + 1;
    const int ruledLines = where.footerLine ? lines + 1 : lines;
    // The level rule above the page's line k (k = lines: under the last row).
    auto levelRule = [&](int k) { return rowTextTop(table, 0, k) - table.textDrop; };
    const double top = levelRule(0);
    const double bottom = levelRule(lines);
    const double footBottom = levelRule(ruledLines);
    const double border = table.textLeft - table.firstLead;
    auto rule = [&](double x, double to) {
        if (table.ruled) page.Line(x, top, x, to, kRule, table.ruleKind);
    };

    double x = ruleAfter(table, 0, border, firstWidest);
    rule(border, footBottom);
    rule(x, table.lastColumn == 0 ? footBottom : bottom);
    for (int column = 1; column <= table.lastColumn; ++column) {
        const double widest = printColumn(page, table, column, x + table.lead, where.firstRow, laid.lastRow);
        x = ruleAfter(table, column, x, widest);
        rule(x, column == table.lastColumn ? footBottom : bottom);
    }
    if (table.ruled) {
        for (int k = 0; k <= ruledLines; ++k) page.Line(border, levelRule(k), x, levelRule(k), kRule, table.ruleKind);
    }
    laid.rightEdge = x;

    const std::string footer = where.footerOf ? where.footerOf(where.firstRow, laid.lastRow) : where.footer;
    if (!footer.empty() && (where.footerOnEveryPage || laid.endsTable)) {
        page.setCurrentX(table.textLeft);
        page.setFontBold(where.footerLine);
        page.setCurrentY(where.footerLine ? rowTextTop(table, 0, lines)
                                          : rowTextTop(table, 0, lines + 1) - kFooterRise);
        page.Print(footer, false);
        page.setFontBold(false);
    }
    return laid;
}

double lastRowStart(const RuledTable& table, const TablePage& where, double bottom, double textHeight) {
    const double lineDepth = std::max(table.rowHeight - table.textDrop, textHeight);
    return bottom - lineDepth - (where.footerLine ? table.rowHeight : 0);
}

double sheetPageLimit(const RuledTable& table, const TablePage& where, double bottomLineY, double pageBottom,
                      double textHeight) {
    constexpr double kRoomAboveBottomLine = 240;
    return std::min(bottomLineY - kRoomAboveBottomLine, lastRowStart(table, where, pageBottom, textHeight));
}

double sheetPrintableRight(double sheetWidth) { return sheetWidth - forms::Printer::kUnprintableMargin; }

double ruleAfter(const RuledTable& table, int column, double x, double widest) {
    if (column == 0) return whole(widest + table.firstTrail + table.textLeft);
    return whole(widest + table.trail + (x + table.lead));
}

namespace {

// The widest laid text of each column, every row of the table on one page.
std::vector<double> columnWidths(const RuledTable& table) {
    std::vector<double> widths;
    for (int column = 0; column <= table.lastColumn; ++column) {
        double widest = 0;
        for (int row = 0; row <= table.lastRow; ++row)
            widest = std::max(widest, table.measure(shownCell(table, row, column)));
        widths.push_back(widest);
    }
    return widths;
}

double rightEdgeOf(const RuledTable& table, const std::vector<double>& widths) {
    double x = table.textLeft - table.firstLead;
    for (int column = 0; column <= table.lastColumn; ++column)
        x = ruleAfter(table, column, x, widths[static_cast<std::size_t>(column)]);
    return x;
}

// The remark column after the table's last column, in its narrowest form,
// as a column of words of the table.
void addNarrowestRemark(RuledTable& table, const RemarkCaptionWithin& remarkWithin, TableFit& fit) {
    std::string narrowest;
    remarkWithin([&](const std::string& caption) {
        narrowest = caption;
        return false;  // asks for every form, down to the narrowest
    });
    fit.remarkCaption = narrowest;
    const int remark = ++table.lastColumn;
    table.cell = [cell = table.cell, remark, narrowest](int row, int column) {
        if (column != remark) return cell(row, column);
        return row == 0 ? narrowest : std::string();
    };
    table.textColumns.push_back(remark);
}

// At the smallest size: the text columns laid no wider than one room, the
// widest room (never less than "…") with which the table fits `width`.
void cutTextColumns(RuledTable table, double width, TableFit& fit) {
    const std::vector<double> widths = columnWidths(table);
    const double least = table.measure("…");
    auto edgeWithRoom = [&](double room) {
        std::vector<double> laid = widths;
        for (int column : table.textColumns) {
            double& w = laid[static_cast<std::size_t>(column)];
            w = std::min(w, std::max(room, least));
        }
        return rightEdgeOf(table, laid);
    };
    double fitting = least, over = least;
    for (int column : table.textColumns) over = std::max(over, widths[static_cast<std::size_t>(column)]);
    fit.fits = edgeWithRoom(least) <= width;
    if (!fit.fits) over = least;  // the words as short as they go, the figures past the edge all the same
    else if (edgeWithRoom(over) <= width) fitting = over;
    while (over - fitting > 1) {
        const double room = std::floor((fitting + over) / 2);
        (edgeWithRoom(room) <= width ? fitting : over) = room;
    }
    fit.textRooms.assign(widths.size(), 0);
    for (int column : table.textColumns) {
        const auto at = static_cast<std::size_t>(column);
        if (widths[at] > fitting) fit.textRooms[at] = fitting;
    }
}

}  // namespace

double ruledTableRightEdge(const RuledTable& table) { return rightEdgeOf(table, columnWidths(table)); }

namespace {

// The table with `given` twips of each column's trail gap given up.
RuledTable withGapGivenUp(RuledTable table, double given) {
    table.firstTrail -= given;
    table.trail -= given;
    table.trailGap -= given;
    return table;
}

// Whether the table's columns, as wide as `widths`, and its remark column
// (whose widest form that fits goes to `remark`) fit `width`.
bool fitsWidth(const RuledTable& table, const std::vector<double>& widths, double width,
               const RemarkCaptionWithin& remarkWithin, std::optional<std::string>& remark) {
    const double fixedEdge = table.lastColumn >= 0 ? rightEdgeOf(table, widths) : table.textLeft - table.firstLead;
    if (remarkWithin) {
        remark = remarkWithin([&](const std::string& caption) {
            return ruleAfter(table, table.lastColumn + 1, fixedEdge, table.measure(caption)) <= width;
        });
    }
    return fixedEdge <= width && (!remarkWithin || remark);
}

// At the smallest size: the least of the gaps (whole twips) each column
// gives up so that the table fits, or all of them when even that is not
// enough.  True when the table fits so.
bool giveUpGaps(RuledTable& table, double width, const RemarkCaptionWithin& remarkWithin, TableFit& fit) {
    const std::vector<double> widths = columnWidths(table);
    const auto fitsGivingUp = [&](double given) {
        return fitsWidth(withGapGivenUp(table, given), widths, width, remarkWithin, fit.remarkCaption);
    };
    double fitting = table.trailGap, over = 0;
    if (!fitsGivingUp(fitting)) {
        fit.gapGivenUp = table.trailGap;
        table = withGapGivenUp(table, fit.gapGivenUp);
        return false;
    }
    while (fitting - over > 1) {
        const double given = std::floor((fitting + over) / 2);
        (fitsGivingUp(given) ? fitting : over) = given;
    }
    fitsGivingUp(fitting);  // the remark caption of the gap kept
    fit.gapGivenUp = fitting;
    table = withGapGivenUp(table, fitting);
    return true;
}

}  // namespace

TableFit fitRuledTableWidth(RuledTable table, double size, double width,
                            const std::function<std::function<double(const std::string&)>(double size)>& measureAt,
                            const RemarkCaptionWithin& remarkWithin) {
    TableFit fit;
    bool fits = false;
    for (;; size = std::max(kSmallestTableTextSize, size - 1)) {
        table.measure = measureAt(size);
        const double fixedEdge = table.lastColumn >= 0 ? ruledTableRightEdge(table) : table.textLeft - table.firstLead;
        if (remarkWithin) {
            fit.remarkCaption = remarkWithin([&](const std::string& caption) {
                return ruleAfter(table, table.lastColumn + 1, fixedEdge, table.measure(caption)) <= width;
            });
        }
        fits = fixedEdge <= width && (!remarkWithin || fit.remarkCaption);
        if (fits || size <= kSmallestTableTextSize) break;
    }
    fit.size = size;
    if (fits) return fit;
    if (table.trailGap > 0 && giveUpGaps(table, width, remarkWithin, fit)) return fit;
    if (remarkWithin) addNarrowestRemark(table, remarkWithin, fit);
    cutTextColumns(table, width, fit);
    return fit;
}

void applyTableFit(RuledTable& table, const TableFit& fit) {
    table = withGapGivenUp(std::move(table), fit.gapGivenUp);
    table.textRooms = fit.textRooms;
}

bool mayPrintFittedTable(const TableFit& fit) { return fit.fits || askYesNo(kListTooWide, kListTooWideTitle); }

double tableLineHeight(double size) {
    const double height = 换算列印行高(size);
    return height > 0 ? height : std::round(forms::textHeight(forms::Font{"宋体", size}, "序号") + kTextBelowRule);
}

template <class PageSurface>
double printRuledTable(PageSurface& page, const RuledTable& table) {
    return printRuledTablePage(page, table, TablePage{}).rightEdge;
}

namespace {

// The rows under the captions whose rules and texts (`textHeight` high) fit
// above `height`, one at least; every row when the row height is unknown.
int rowsPerPage(const RuledTable& table, double height, double textHeight) {
    if (table.rowHeight <= 0) return std::max(1, table.lastRow);
    auto fits = [&](int lines) {
        const double ruleBelow = rowTextTop(table, 0, lines) - table.textDrop;
        return std::max(ruleBelow, rowTextTop(table, 0, lines - 1) + textHeight) <= height;
    };
    int rows = 1;
    while (rows < table.lastRow && fits(rows + 2)) ++rows;
    return rows;
}

// Lays column 0 and the columns from `first` on that fit inside `width` (one
// at least) of rows firstRow to lastRow, the captions on the first line, as
// printRuledTablePage lays a page; returns the first column left over.  A
// column is measured as it is laid and taken back when it passes the width.
int layPagePart(forms::Printer& out, const RuledTable& table, int firstRow, int lastRow, int first,
                double width) {
    out.setDrawWidth(1);
    out.setDrawStyle(forms::DrawStyle::Solid);
    const int lines = lastRow - firstRow + 1;
    auto levelRule = [&](int k) { return rowTextTop(table, 0, k) - table.textDrop; };
    const double top = levelRule(0);
    const double bottom = levelRule(lines);
    const double border = table.textLeft - table.firstLead;
    auto rule = [&](double x) {
        if (table.ruled) out.Line(x, top, x, bottom, kRule, table.ruleKind);
    };

    double x = whole(printColumn(out, table, 0, table.textLeft, firstRow, lastRow) + table.firstTrail +
                     table.textLeft);
    rule(border);
    rule(x);
    int column = first;
    for (; column <= table.lastColumn; ++column) {
        const std::size_t before = out.drawOps().size();
        const double textX = x + table.lead;
        const double right = whole(printColumn(out, table, column, textX, firstRow, lastRow) + table.trail + textX);
        if (right > width && column > first) {
            out.eraseDrawingAfter(before);
            break;
        }
        x = right;
        rule(x);
    }
    if (table.ruled) {
        for (int k = 0; k <= lines; ++k) out.Line(border, levelRule(k), x, levelRule(k), kRule, table.ruleKind);
    }
    return column;
}

// Whether `column` repeats column 0 cell for cell (the row labels a wide
// table shows again at its right end), or `row` row 0 (the captions again
// at its foot).
bool repeatsFirstColumn(const RuledTable& table, int column) {
    for (int row = 0; row <= table.lastRow; ++row)
        if (table.cell(row, column) != table.cell(row, 0)) return false;
    return true;
}

bool repeatsFirstRow(const RuledTable& table, int row) {
    for (int column = 0; column <= table.lastColumn; ++column)
        if (table.cell(row, column) != table.cell(0, column)) return false;
    return true;
}

// The table as its pages take it.  Every page starts with the captions and
// the row labels, so a last column or row that only repeats them is left
// off when the table goes over more than one page that way: laid on a page
// of its own it would show the labels twice and not one figure.
RuledTable withoutRepeatedHeads(RuledTable table, double width, double height, double textHeight) {
    while (table.lastColumn > 1 && repeatsFirstColumn(table, table.lastColumn) && ruledTableRightEdge(table) > width)
        --table.lastColumn;
    while (table.lastRow > 1 && repeatsFirstRow(table, table.lastRow) &&
           rowsPerPage(table, height, textHeight) < table.lastRow)
        --table.lastRow;
    return table;
}

}  // namespace

int printRuledTablePages(forms::Printer& out, const RuledTable& full, double width, double height) {
    const RuledTable table = withoutRepeatedHeads(full, width, height, out.TextHeight());
    const int rows = rowsPerPage(table, height, out.TextHeight());
    int pages = 0;
    // A later band of rows starts on the line of the band before's last row,
    // which the captions take.
    for (int firstRow = 0;;) {
        const int lastRow = std::min(table.lastRow, firstRow + rows);
        int column = 1;
        do {
            if (pages++ > 0) out.NewPage();
            column = layPagePart(out, table, firstRow, lastRow, column, width);
        } while (column <= table.lastColumn);
        if (lastRow >= table.lastRow) break;
        firstRow = lastRow;
    }
    return pages;
}

template LaidPage printRuledTablePage(forms::PictureBox& page, const RuledTable& table,
                                      const TablePage& where);
template LaidPage printRuledTablePage(forms::Printer& page, const RuledTable& table,
                                      const TablePage& where);
template double printRuledTable(forms::PictureBox& page, const RuledTable& table);
template double printRuledTable(forms::Printer& page, const RuledTable& table);

}  // namespace tallyro
