// Printing a sheet's controls at their own places.
#include "printing/sheet_print.h"

#include <cmath>

#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using Pieces = std::vector<std::string>;

// A text with n CR LF pairs gives n + 1 pieces, so joining the pieces with CR LF restores the
// text.
TEST(SheetPrint, TextsSplitAtCrLfOnly) {
    // An empty text is one empty piece, not an empty list.
    EXPECT_EQ(piecesBetweenLineBreaks(""), Pieces{""});
    EXPECT_EQ(piecesBetweenLineBreaks("a\r\nb"), (Pieces{"a", "b"}));
    // Three breaks give four pieces: the blank line keeps its place, and the closing break leaves
    // an empty piece at the end.
    EXPECT_EQ(piecesBetweenLineBreaks("a\r\n\r\nb\r\n"), (Pieces{"a", "", "b", ""}));
    // A lone LF or a lone CR stays inside its piece.
    EXPECT_EQ(piecesBetweenLineBreaks("a\nb\rc"), Pieces{"a\nb\rc"});
}

class SheetPrintTest : public forms::testing::FormsTest {};

// A sheet of one control of each kind.
struct SheetOfControls {
    // The form is declared before the controls that take its address, so it is constructed first
    // and destroyed last.
    forms::Form sheet;
    forms::Label label{&sheet, "标题"};
    forms::TextBox box{&sheet};
    forms::Shape frame{&sheet};
    forms::Line rule{&sheet};
    SheetOfControls() {
        label.Move(300, 400, 2000, 300);
        // All three style flags are set, so that the printed font shows which of them printing
        // carries over.
        label.setFont({"黑体", 20, true, true, true});
        box.setMultiLine(true);
        box.Move(100, 1000, 3000, 600);
        box.setFont({"宋体", 10});
        box.setText("第一行\r\n第二行");
        frame.Move(50, 60, 1000, 2000);
        rule.setPoints(0, 500, 4000, 500);
    }
};

TEST_F(SheetPrintTest, ControlsPrintAtTheirPlacesInTheirFaceSizeAndSlant) {
    SheetOfControls sheet;
    forms::Printer& out = forms::printer();
    // A font unlike those of the controls, so a text printed in the printer's current font would
    // fail the checks below.
    out.setFont({"宋体", 14});
    printLabelText(out, sheet.label);
    printTextPieces(out, sheet.box, 240);
    printShapeOutline(out, sheet.frame, 2);
    printLine(out, sheet.rule, 3, forms::rgb(0, 0, 0));
    ASSERT_TRUE(out.EndDoc());

    const std::vector<DrawOp>& ops = printer.documents().at(0).pages.at(0).ops;
    // Four calls make five operations, in the order of the calls, because the box prints one text
    // for each of its two lines.
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].text, "标题");
    EXPECT_EQ(ops[0].x1, 300);
    EXPECT_EQ(ops[0].y1, 400);
    // Of the label's three flags only the middle one, the slant, reaches the paper.
    EXPECT_EQ(ops[0].font, (forms::Font{"黑体", 20, false, true, false}));
    EXPECT_EQ(ops[1].text, "第一行");
    EXPECT_EQ(ops[2].text, "第二行");
    EXPECT_EQ(ops[2].x1, 100);
    // The second piece stands one line step below the box's top: 1000 + 240.
    EXPECT_EQ(ops[2].y1, 1240);
    // The slanted 20-point label was printed just before; none of its font may carry over to the
    // box.
    EXPECT_EQ(ops[2].font, (forms::Font{"宋体", 10, false, false, false}));
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Box);
    // The far corner is the place plus the size: 50 + 1000 across and 60 + 2000 down.
    EXPECT_EQ(ops[3].x2, 1050);
    EXPECT_EQ(ops[3].y2, 2060);
    EXPECT_EQ(ops[3].drawWidth, 2);
    // A line is recorded as a box too, here one without height, since both its ends lie at 500.
    EXPECT_EQ(ops[4].kind, DrawOp::Kind::Box);
    EXPECT_EQ(ops[4].y2, 500);
    EXPECT_EQ(ops[4].drawWidth, 3);
}

// A sheet passing the printable area of the paper prints smaller, just
// enough to fit it: the repair ticket's 12000 x 8160 twips on each paper;
// one that fits prints as it is.
TEST_F(SheetPrintTest, ASheetPassingThePrintableAreaPrintsJustSmallEnoughToFitIt) {
    forms::Printer& out = forms::printer();
    struct Paper {
        const char* name;
        int size, orientation;
    };
    const Paper papers[] = {{"A4", forms::paper::A4, forms::kPortrait},   {"A5", forms::paper::A5, forms::kPortrait},
                            {"B5", forms::paper::B5, forms::kPortrait},   {"Letter", forms::paper::Letter, forms::kPortrait},
                            {"A4 on its side", forms::paper::A4, forms::kLandscape},
                            {"A5 on its side", forms::paper::A5, forms::kLandscape}, {"A3", forms::paper::A3, forms::kPortrait}};
    for (const Paper& paper : papers) {
        SCOPED_TRACE(paper.name);
        // Size and orientation come before the scale is asked for, since the scale is measured
        // against the printable area they leave.
        out.setPaperSize(paper.size);
        out.setOrientation(paper.orientation);
        const double scale = printableAreaScale(out, 12000, 8160);
        EXPECT_LE(12000 * scale, out.ScaleWidth() + 1e-6);
        EXPECT_LE(8160 * scale, out.ScaleHeight() + 1e-6);
        const bool fits = 12000 <= out.ScaleWidth() && 8160 <= out.ScaleHeight();
        if (fits) {
            // The scale is exactly 1 when both sides fit, so a larger paper such as A3 never
            // enlarges the sheet.
            EXPECT_EQ(scale, 1);
        } else {
            // The tighter side decides, so one side must fill its printable length. An area 9000
            // wide and 8160 high, for example, would give 0.75: 12000 becomes 9000, and 8160
            // becomes 6120.
            EXPECT_TRUE(std::abs(12000 * scale - out.ScaleWidth()) < 1e-6 ||
                        std::abs(8160 * scale - out.ScaleHeight()) < 1e-6)
                << "no smaller than it must";
        }
        out.KillDoc();
    }
}

TEST_F(SheetPrintTest, AtAScaleEveryPlaceAndTypeSizeIsTakenDownAlike) {
    SheetOfControls sheet;
    forms::Printer& out = forms::printer();
    // The scale is the last argument; the calls in the earlier test leave it out and print at full
    // size.
    printLabelText(out, sheet.label, 0.5);
    printTextPieces(out, sheet.box, 240, 0.5);
    printShapeOutline(out, sheet.frame, 2, 0.5);
    printLine(out, sheet.rule, 1, forms::rgb(0, 0, 0), 0.5);
    ASSERT_TRUE(out.EndDoc());
    const std::vector<DrawOp>& ops = printer.documents().at(0).pages.at(0).ops;
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].x1, 150);
    EXPECT_EQ(ops[0].y1, 200);
    EXPECT_EQ(ops[0].font.size, 10);
    EXPECT_EQ(ops[2].x1, 50);
    EXPECT_EQ(ops[2].y1, 620) << "the second piece: (1000 + 240) / 2";
    EXPECT_EQ(ops[2].font.size, 5);
    // The corner is scaled as a whole, place and size together: (50 + 1000) / 2 = 525, and (60 +
    // 2000) / 2 = 1030 below.
    EXPECT_EQ(ops[3].x2, 525);
    EXPECT_EQ(ops[3].y2, 1030);
    EXPECT_EQ(ops[4].x2, 2000);
    EXPECT_EQ(ops[4].y1, 250);
}

}  // namespace
}  // namespace tallyro
