#include "printing/sheet_print.h"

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

void takeFaceSizeAndSlant(forms::Printer& out, const forms::Font& font) {
    out.setFontName(font.name);
    out.setFontSize(font.size);
    out.setFontItalic(font.italic);
}

void printLabelText(forms::Printer& out, const forms::Label& label) {
    takeFaceSizeAndSlant(out, label.Font());
    out.setCurrentX(label.Left());
    out.setCurrentY(label.Top());
    out.Print(label.Caption());
}

std::vector<std::string> piecesBetweenLineBreaks(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 2;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void printTextPieces(forms::Printer& out, const forms::TextBox& box, double lineStep) {
    takeFaceSizeAndSlant(out, box.Font());
    const std::vector<std::string> pieces = piecesBetweenLineBreaks(box.Text());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        out.setCurrentX(box.Left());
        out.setCurrentY(box.Top() + lineStep * static_cast<double>(k));
        out.Print(pieces[k]);
    }
}

void printShapeOutline(forms::Printer& out, const forms::Shape& shape, int penWidth) {
    out.setDrawWidth(penWidth);
    out.setDrawStyle(forms::DrawStyle::Solid);
    out.Line(shape.Left(), shape.Top(), shape.Left() + shape.Width(), shape.Top() + shape.Height(),
             forms::kForeColor, forms::LineKind::Box);
}

void printLine(forms::Printer& out, const forms::Line& line, int penWidth, forms::Color colour) {
    out.setDrawWidth(penWidth);
    out.setDrawStyle(forms::DrawStyle::Solid);
    out.Line(line.X1(), line.Y1(), line.X2(), line.Y2(), colour, forms::LineKind::Box);
}

}  // namespace tallyro
