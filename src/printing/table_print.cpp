#include "printing/table_print.h"

#include "platform/forms/forms.h"
#include "platform/number.h"

namespace tallyro {

namespace {

constexpr forms::Color kRule = forms::rgb(0, 0, 0);

double whole(double twips) { return static_cast<double>(roundHalfEven(twips)); }

// Prints column `column` with its text at x and returns the widest text.
template <class PageSurface>
double printColumn(PageSurface& page, const RuledTable& table, int column, double x) {
    double widest = 0;
    for (int row = 0; row <= table.lastRow; ++row) {
        const std::string text = table.cell(row, column);
        page.setFontBold(row == 0);
        page.setCurrentX(x);
        page.setCurrentY(table.textTop + row * table.rowHeight);
        if (!text.empty()) page.Print(text, false);
        const double width = table.measure(text);
        if (widest < width) widest = width;
    }
    page.setFontBold(false);
    return widest;
}

}  // namespace

template <class PageSurface>
double printRuledTable(PageSurface& page, const RuledTable& table) {
    page.setDrawWidth(1);
    page.setDrawStyle(forms::DrawStyle::Solid);
    const double top = table.textTop - table.textDrop;
    const double bottom = top + (table.lastRow + 1) * table.rowHeight;
    const double border = table.textLeft - table.firstLead;
    auto rule = [&](double x) { page.Line(x, top, x, bottom, kRule); };

    double x = whole(printColumn(page, table, 0, table.textLeft) + table.firstTrail + table.textLeft);
    rule(border);
    rule(x);
    for (int column = 1; column <= table.lastColumn; ++column) {
        x += table.lead;
        x = whole(printColumn(page, table, column, x) + table.trail + x);
        rule(x);
    }
    for (int k = 0; k <= table.lastRow + 1; ++k) {
        const double y = top + k * table.rowHeight;
        page.Line(border, y, x, y, kRule);
    }
    return x;
}

template double printRuledTable(forms::PictureBox& page, const RuledTable& table);
template double printRuledTable(forms::Printer& page, const RuledTable& table);

}  // namespace tallyro
