// The printer: recorded documents, discarding, failures and a real PDF.
#include <string>

#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::FormsTest;
using PrinterTest = FormsTest;

// Prints `lines` lines from 300 twips, breaking pages like the list print.
void printLines(Printer& out, int lines) {
    out.setFontName("宋体");
    out.setFontSize(10);
    for (int i = 0; i < lines; ++i) {
        std::string line = "第 " + std::to_string(i + 1) + " 行";
        // Checked before the line is printed: a line that would end below the printable height
        // opens the next page, while one ending exactly on it stays.
        if (out.CurrentY() + out.TextHeight(line) > out.ScaleHeight()) out.NewPage();
        // Set anew for each line, after any page break, so that the line starts at 300 twips
        // wherever the printing before it left X.
        out.setCurrentX(300);
        out.Print(line);
    }
}

TEST_F(PrinterTest, DiscardedDocumentPrintsNothingAndTheNextOneHasTwoPages) {
    // Qualified because a bare `printer` in a test body names the fixture's recording printer,
    // which hides the function.
    Printer& out = forms::printer();
    EXPECT_EQ(&out, &printer) << "the fixture's recording printer is installed";
    out.setCurrentY(300);
    out.Print("作废的第一页");
    out.NewPage();
    out.Print("作废的第二页");
    out.KillDoc();
    EXPECT_TRUE(printer.documents().empty());

    // The page setup follows KillDoc, since discarding a document also puts copies, orientation
    // and paper back to their defaults.
    out.setCopies(2);
    out.setOrientation(kLandscape);
    out.setPaperSize(paper::A5);
    out.setCurrentX(300);
    out.setCurrentY(300);
    out.Print("第一页");
    out.Line(300, 600, 3000, 600);
    out.NewPage();
    EXPECT_EQ(out.CurrentY(), 0) << "a new page starts at its top";
    out.Print("第二页");
    ASSERT_TRUE(out.EndDoc());

    ASSERT_EQ(printer.documents().size(), 1u);
    const PrintedDocument& document = printer.documents()[0];
    EXPECT_EQ(document.copies, 2);
    EXPECT_EQ(document.orientation, kLandscape);
    EXPECT_EQ(document.paperSize, paper::A5);
    ASSERT_EQ(document.pages.size(), 2u);
    ASSERT_EQ(document.pages[0].ops.size(), 2u);
    EXPECT_EQ(document.pages[0].ops[0].text, "第一页");
    EXPECT_EQ(document.pages[0].ops[0].x1, 300);
    EXPECT_EQ(document.pages[0].ops[1].kind, DrawOp::Kind::Line);
    ASSERT_EQ(document.pages[1].ops.size(), 1u);
    // Neither page carries anything of the discarded document, and Y was not set after NewPage, so
    // this text lies at 0.
    EXPECT_EQ(document.pages[1].ops[0].text, "第二页");
    EXPECT_EQ(document.pages[1].ops[0].y1, 0);
}

TEST_F(PrinterTest, PageSizeAndLineHeightDecideThePageBreaks) {
    Printer& out = forms::printer();
    out.setPaperSize(paper::A4);
    out.setOrientation(kPortrait);
    EXPECT_EQ(out.Height(), 16838);
    EXPECT_EQ(out.ScaleHeight(), 16838 - 2 * Printer::kUnprintableMargin);
    // The comma sets the size before the height is measured, to the same 10 points printLines
    // uses.
    double lineHeight = (out.setFontSize(10), out.TextHeight("行"));
    // Rounded down, as a line must fit whole. With 2400 twips of height and lines of 240, ten fit,
    // the tenth ending exactly at 2400; printing fifteen then leaves five for the second page.
    int perPage = static_cast<int>(out.ScaleHeight() / lineHeight);
    printLines(out, perPage + 5);
    ASSERT_TRUE(out.EndDoc());
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].pages.size(), 2u);
    EXPECT_EQ(printer.documents()[0].pages[1].ops.size(), 5u);
}

// A document sent or thrown away leaves no page setup behind: the next one
// starts on upright A4, one copy, unless it sets its own.
TEST_F(PrinterTest, EachDocumentStartsFromTheDefaultPageSetup) {
    Printer& out = forms::printer();
    for (bool send : {true, false}) {
        SCOPED_TRACE(send ? "sent" : "thrown away");
        out.setCopies(3);
        out.setOrientation(kLandscape);
        out.setPaperSize(paper::A5);
        out.Print("横印的清单");
        // The assertion macro closes its own if and else, so the else below pairs with `if
        // (send)`.
        if (send) ASSERT_TRUE(out.EndDoc());
        else out.KillDoc();
        EXPECT_EQ(out.Orientation(), kPortrait);
        EXPECT_EQ(out.PaperSize(), paper::A4);
        EXPECT_EQ(out.Copies(), 1);
        EXPECT_EQ(out.ScaleHeight(), Printer::printableHeight(paper::A4, kPortrait));
    }
    // Follows the thrown-away document of the last pass; back() picks it out from the one sent in
    // the first pass.
    out.Print("下一份");
    ASSERT_TRUE(out.EndDoc());
    EXPECT_EQ(printer.documents().back().orientation, kPortrait);
    EXPECT_EQ(printer.documents().back().paperSize, paper::A4);
    EXPECT_EQ(printer.documents().back().copies, 1);
}

TEST(PrintableArea, ThePaperLessTheUnprintableMarginOnEverySide) {
    const double margins = 2 * Printer::kUnprintableMargin;
    EXPECT_EQ(Printer::printableWidth(paper::A4, kPortrait), 11906 - margins);
    EXPECT_EQ(Printer::printableHeight(paper::A4, kPortrait), 16838 - margins);
    // Landscape swaps the sides: the long side of A5, 11906 twips, becomes the width, and its
    // short side, 8391, the height.
    EXPECT_EQ(Printer::printableWidth(paper::A5, kLandscape), 11906 - margins);
    EXPECT_EQ(Printer::printableHeight(paper::A5, kLandscape), 8391 - margins);
    EXPECT_EQ(Printer::printableHeight(paper::B5, kPortrait), 14571 - margins);
}

TEST_F(PrinterTest, AFailureIsReportedToTheCaller) {
    Printer& out = forms::printer();
    printer.failNextDocument("印表机离线");
    out.Print("x");
    EXPECT_FALSE(out.EndDoc());
    EXPECT_EQ(out.lastError(), "印表机离线");
    EXPECT_TRUE(printer.documents().empty());
    // The failed EndDoc dropped the document instead of keeping it for another try, so this call
    // has no pages to send and succeeds.
    EXPECT_TRUE(out.EndDoc()) << "nothing left to print";
}

TEST_F(PrinterTest, QtPrinterWritesARealPdf) {
    QtPrinter pdf;
    std::string path = folder.abs("列印测试.pdf");
    pdf.setPdfFile(path);
    pdf.setCurrentX(300);
    pdf.setCurrentY(300);
    pdf.setFontBold(true);
    pdf.Print("出货单 Tallyro 12.5");
    pdf.setForeColor(rgb(0, 0, 255));
    pdf.Line(300, 900, 6000, 900);
    pdf.Line(300, 1000, 6000, 2000, kForeColor, LineKind::Box);
    pdf.NewPage();
    pdf.Print("第二页");
    ASSERT_TRUE(pdf.EndDoc()) << pdf.lastError();
    EXPECT_EQ(pdf.lastPdfFile(), path);
    std::string bytes = folder.readBytes("列印测试.pdf");
    ASSERT_GT(bytes.size(), 100u);
    // A PDF file opens with this signature, so a file merely created or filled with something else
    // does not pass.
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
}

TEST_F(PrinterTest, WithoutAPrinterTheDocumentGoesToAPdfInTheProgramFolder) {
    QtPrinter qt;
    setPrinter(&qt);
    messages.expect("PDF");
    forms::printer().Print("无印表机");
    bool printed = forms::printer().EndDoc();
    // Put back before any assertion can leave the test, because `qt` is a local and must not stay
    // installed once it is destroyed.
    setPrinter(&printer);
    // No PDF path means the document went to a real printer, where the checks below do not apply.
    if (qt.lastPdfFile().empty()) {
        GTEST_SKIP() << "a real printer is installed on this machine";
        return;
    }
    ASSERT_TRUE(printed);
    // A starts-with test: searching backwards from position 0 can match only there, and a path
    // outside the folder gives npos.
    EXPECT_EQ(qt.lastPdfFile().rfind(folder.path(), 0), 0u);
    EXPECT_TRUE(messages.anyShownContaining(qt.lastPdfFile()));
}

}  // namespace
}  // namespace tallyro::forms
