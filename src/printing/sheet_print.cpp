/*
 * Sends a sheet's controls to the printer one by one, turning their twips into page positions with
 * a common scale. The paper is set first with setUpSheetPrint, because printableAreaScale reads
 * the area of the printer as it then stands; its result is handed to each printing call. Font,
 * position and pen are state kept in the printer, so every function sets what it needs just before
 * it draws.
 */
#include "printing/sheet_print.h"

#include <algorithm>

#include "stock/stocktaking.h"

namespace tallyro {

int sheetCopies(std::string_view copiesText) {
    const std::optional<int> copies = stocktakingCopies(copiesText);
    return copies && *copies > 1 ? *copies : 1;
}

void setUpSheetPrint(forms::Printer& out, const SheetPrintSetup& setup) {
    out.setCopies(setup.copies);
    out.setPaperSize(setup.paperSize);
    out.setOrientation(setup.orientation);
    if (setup.sheet) out.setSheetPaper(setup.sheet->width, setup.sheet->height);
}

double printableAreaScale(const forms::Printer& out, double width, double height) {
    // Keeps an empty sheet from dividing by zero below.
    if (width <= 0 || height <= 0) return 1;
    // The smaller ratio serves both directions, so proportions hold, and the 1.0 prevents
    // enlarging: 12000 x 16000 on an area of 9000 x 14400 gives min(1, 0.75, 0.9) = 0.75.
    return std::min({1.0, out.ScaleWidth() / width, out.ScaleHeight() / height});
}

void takeFaceSizeAndSlant(forms::Printer& out, const forms::Font& font, double scale) {
    out.setFontName(font.name);
    out.setFontSize(font.size * scale);
    out.setFontItalic(font.italic);
}

void printLabelText(forms::Printer& out, const forms::Label& label, double scale) {
    takeFaceSizeAndSlant(out, label.Font(), scale);
    out.setCurrentX(label.Left() * scale);
    out.setCurrentY(label.Top() * scale);
    out.Print(label.Caption());
}

std::vector<std::string> piecesBetweenLineBreaks(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 2;
    }
    // The rest after the last break is added even when empty, so n breaks give n + 1 pieces:
    // "A\r\n\r\nB" gives "A", "" and "B", and an empty text gives one empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void printTextPieces(forms::Printer& out, const forms::TextBox& box, double lineStep, double scale) {
    takeFaceSizeAndSlant(out, box.Font(), scale);
    const std::vector<std::string> pieces = piecesBetweenLineBreaks(box.Text());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        out.setCurrentX(box.Left() * scale);
        // Counted from the box's top, so an empty piece still takes up its line.
        out.setCurrentY((box.Top() + lineStep * static_cast<double>(k)) * scale);
        out.Print(pieces[k]);
    }
}

void printShapeOutline(forms::Printer& out, const forms::Shape& shape, int penWidth, double scale) {
    // The pen width is passed on unscaled, unlike the corners.
    out.setDrawWidth(penWidth);
    out.setDrawStyle(forms::DrawStyle::Solid);
    out.Line(shape.Left() * scale, shape.Top() * scale, (shape.Left() + shape.Width()) * scale,
             (shape.Top() + shape.Height()) * scale, forms::kForeColor, forms::LineKind::Box);
}

void printLine(forms::Printer& out, const forms::Line& line, int penWidth, forms::Color colour, double scale) {
    out.setDrawWidth(penWidth);
    out.setDrawStyle(forms::DrawStyle::Solid);
    out.Line(line.X1() * scale, line.Y1() * scale, line.X2() * scale, line.Y2() * scale, colour,
             forms::LineKind::Box);
}

}  // namespace tallyro
