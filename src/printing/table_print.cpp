#include "printing/table_print.h"

#include "platform/forms/forms.h"
#include "platform/number.h"

namespace tallyro {

namespace {

constexpr forms::Color kRule = forms::rgb(0, 0, 0);
// The footer stands this much above the line after the last one.
constexpr double kFooterRise = 120;

double whole(double twips) { return static_cast<double>(roundHalfEven(twips)); }

// The text of a row on a page that starts at `firstRow`: the captions take
// the first line.
std::string pageText(const RuledTable& table, int firstRow, int row, int column) {
    return table.cell(row == firstRow ? 0 : row, column);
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
        const double y = table.textTop + (row - firstRow) * table.rowHeight;
        const double width =
            printCell(page, table, pageText(table, firstRow, row, column), row == firstRow, x, y);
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
                        int& lastRow) {
    double widest = 0;
    double y = table.textTop;
    lastRow = where.firstRow;
    for (int row = where.firstRow; row <= table.lastRow; ++row) {
        const double width = printCell(page, table, pageText(table, where.firstRow, row, 0),
                                       row == where.firstRow, table.textLeft, y);
        if (widest < width) widest = width;
        y += table.rowHeight;
        lastRow = row;
        if (row > where.firstRow && y > where.limit) break;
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
    const double firstWidest = printFirstColumn(page, table, where, laid.lastRow);
    laid.endsTable = laid.lastRow >= table.lastRow;

    const int lines = laid.lastRow - where.firstRow + 1;
    const double top = table.textTop - table.textDrop;
    const double bottom = top + lines * table.rowHeight;
    const double border = table.textLeft - table.firstLead;
    auto rule = [&](double x) { page.Line(x, top, x, bottom, kRule, table.ruleKind); };

    double x = whole(firstWidest + table.firstTrail + table.textLeft);
    rule(border);
    rule(x);
    for (int column = 1; column <= table.lastColumn; ++column) {
        x += table.lead;
        x = whole(printColumn(page, table, column, x, where.firstRow, laid.lastRow) + table.trail + x);
        rule(x);
    }
    for (int k = 0; k <= lines; ++k) {
        const double y = top + k * table.rowHeight;
        page.Line(border, y, x, y, kRule, table.ruleKind);
    }
    laid.rightEdge = x;

    if (!where.footer.empty() && (where.footerOnEveryPage || laid.endsTable)) {
        page.setCurrentX(table.textLeft);
        page.setCurrentY(table.textTop + (lines + 1) * table.rowHeight - kFooterRise);
        page.Print(where.footer, false);
    }
    return laid;
}

template <class PageSurface>
double printRuledTable(PageSurface& page, const RuledTable& table) {
    return printRuledTablePage(page, table, TablePage{}).rightEdge;
}

template LaidPage printRuledTablePage(forms::PictureBox& page, const RuledTable& table,
                                      const TablePage& where);
template LaidPage printRuledTablePage(forms::Printer& page, const RuledTable& table,
                                      const TablePage& where);
template double printRuledTable(forms::PictureBox& page, const RuledTable& table);
template double printRuledTable(forms::Printer& page, const RuledTable& table);

}  // namespace tallyro
