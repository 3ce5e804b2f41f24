// The printer.  Output is composed page by page as drawing operations (in
// twips from the page's top left corner); EndDoc sends the document, KillDoc
// throws it away.  Either way the next document starts on upright A4, one
// copy, inside the printable area, so no print comes out on the paper or
// side the one before it chose.  The program prints through Qt (or, with
// no printer, into a PDF file in the program folder); tests install a
// RecordingPrinter.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/drawing.h"

namespace tallyro::forms {

// Paper sizes, numbered as the windows set them.
namespace paper {
inline constexpr int Letter = 1;
inline constexpr int A3 = 8;
inline constexpr int A4 = 9;
inline constexpr int A5 = 11;
inline constexpr int B5 = 13;  // JIS B5, 182 x 257 mm
// A paper of its own size (continuous dot-matrix paper).
inline constexpr int User = 256;
}  // namespace paper

inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

struct PrintedPage {
    std::vector<DrawOp> ops;
};

struct PrintedDocument {
    std::vector<PrintedPage> pages;
    int copies = 1;
    int orientation = kPortrait;
    int paperSize = paper::A4;
    // A print laid out on a designer's sheet: the page is the sheet, this
    // size in twips (the orientation's sides), and positions count from its
    // top-left corner.  0 for a page of paperSize whose positions count from
    // its printable area.
    double sheetWidth = 0, sheetHeight = 0;
    bool onSheet() const { return sheetWidth > 0 && sheetHeight > 0; }
};

class Printer : public Surface {
public:
    Printer();
    ~Printer() override;

    int Copies() const { return copies_; }
    void setCopies(int copies) { copies_ = copies < 1 ? 1 : copies; }
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);  // kPortrait or kLandscape
    int PaperSize() const { return paperSize_; }
    void setPaperSize(int size);  // paper::A4, ...

    const forms::Font& Font() const { return font_; }
    void setFont(const forms::Font& font) { font_ = font; }
    const std::string& FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }
    bool FontItalic() const { return font_.italic; }
    bool FontUnderline() const { return font_.underline; }
    void setFontName(std::string name) { font_.name = std::move(name); }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool on) { font_.bold = on; }
    void setFontItalic(bool on) { font_.italic = on; }
    void setFontUnderline(bool on) { font_.underline = on; }
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color color) { foreColor_ = color; }

    // A print laid out on a designer's sheet prints on paper of the sheet's
    // size, `width` x `height` twips as the sheet lies, each position where
    // the sheet shows it: counted from the paper's top-left corner, with no
    // margin kept.  The paper size and orientation still name the paper.
    void setSheetPaper(double width, double height);
    bool onSheet() const { return sheetWidth_ > 0 && sheetHeight_ > 0; }

    // The paper size in twips (by paper size and orientation, or the sheet's).
    double Width() const;
    double Height() const;
    // The printable area in twips (what a page holds).  Positions count from
    // its top left corner, which lies kUnprintableMargin inside the paper's
    // edges: a printer cannot put ink right at the edge of the sheet.  On a
    // sheet's paper the whole page is the area.
    static constexpr double kUnprintableMargin = 240;
    double ScaleWidth() const { return onSheet() ? sheetWidth_ : printableWidth(paperSize_, orientation_); }
    double ScaleHeight() const { return onSheet() ? sheetHeight_ : printableHeight(paperSize_, orientation_); }
    // The printable area of a paper, before the printer is set to it.
    static double printableWidth(int paperSize, int orientation);
    static double printableHeight(int paperSize, int orientation);
    // Page number of the page being composed (1 for the first).
    int Page() const { return static_cast<int>(pages_.size()) + 1; }
    bool hasDocument() const { return started_; }

    // Starts a new page (the position goes to the top left).
    void NewPage();
    // Sends the document.  A failure is reported by the result and lastError().
    bool EndDoc();
    // Throws the document away without printing anything.
    void KillDoc();
    const std::string& lastError() const { return lastError_; }

    // The fonts the printer can use.
    std::vector<std::string> Fonts() const;

protected:
    // Sends a finished document; false with `error` set on failure.
    virtual bool deliver(const PrintedDocument& document, std::string& error) = 0;
    forms::Font surfaceFont() const override { return font_; }
    Color surfaceForeColor() const override { return foreColor_; }
    void drawingChanged(const DrawOp* added) override;

private:
    void resetDocument();
    int copies_ = 1, orientation_ = kPortrait, paperSize_ = paper::A4;
    double sheetWidth_ = 0, sheetHeight_ = 0;
    forms::Font font_{"宋体", 12};
    Color foreColor_ = 0;
    bool started_ = false;
    std::vector<PrintedPage> pages_;
    std::string lastError_;
};

// The printer every window prints on.
Printer& printer();
// Installs a printer; nullptr restores the Qt printer.
void setPrinter(Printer* printer);

// Keeps every document sent, for tests.  It installs itself for its lifetime.
class RecordingPrinter : public Printer {
public:
    RecordingPrinter();
    ~RecordingPrinter() override;
    const std::vector<PrintedDocument>& documents() const { return documents_; }
    // The next EndDoc fails with this error (once).
    void failNextDocument(std::string error) { failure_ = std::move(error); }

protected:
    bool deliver(const PrintedDocument& document, std::string& error) override;

private:
    Printer* previous_;
    std::vector<PrintedDocument> documents_;
    std::string failure_;
};

// Prints through Qt on the default printer, copies as whole sets of the
// document's pages; with no printer (or when a PDF file is asked for) the
// document goes to a PDF file, by default in the program folder, and a
// message says where.  A PDF holds every copy asked for, set after set.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    // Writes every document to this PDF file instead of the printer.
    void setPdfFile(std::string path) { pdfFile_ = std::move(path); }
    // The file the last document went to ("" when it went to a printer).
    const std::string& lastPdfFile() const { return lastPdf_; }

protected:
    bool deliver(const PrintedDocument& document, std::string& error) override;

private:
    std::string pdfFile_, lastPdf_;
};

}  // namespace tallyro::forms
