// Printing a sheet's controls at their own places.
#include "printing/sheet_print.h"

#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using Pieces = std::vector<std::string>;

TEST(SheetPrint, TextsSplitAtCrLfOnly) {
    EXPECT_EQ(piecesBetweenLineBreaks(""), Pieces{""});
    EXPECT_EQ(piecesBetweenLineBreaks("a\r\nb"), (Pieces{"a", "b"}));
    EXPECT_EQ(piecesBetweenLineBreaks("a\r\n\r\nb\r\n"), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(piecesBetweenLineBreaks("a\nb\rc"), Pieces{"a\nb\rc"});
}

class SheetPrintTest : public forms::testing::FormsTest {};

TEST_F(SheetPrintTest, ControlsPrintAtTheirPlacesInTheirFaceSizeAndSlant) {
    forms::Form sheet;
    forms::Label label(&sheet, "标题");
    label.Move(300, 400, 2000, 300);
    label.setFont({"黑体", 20, true, true, true});
    forms::TextBox box(&sheet);
    box.setMultiLine(true);
    box.Move(100, 1000, 3000, 600);
    box.setFont({"宋体", 10});
    box.setText("第一行\r\n第二行");
    forms::Shape frame(&sheet);
    frame.Move(50, 60, 1000, 2000);
    forms::Line rule(&sheet);
    rule.setPoints(0, 500, 4000, 500);

    forms::Printer& out = forms::printer();
    out.setFont({"宋体", 14});
    printLabelText(out, label);
    printTextPieces(out, box, 240);
    printShapeOutline(out, frame, 2);
    printLine(out, rule, 3, forms::rgb(0, 0, 0));
    ASSERT_TRUE(out.EndDoc());

    const std::vector<DrawOp>& ops = printer.documents().at(0).pages.at(0).ops;
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].text, "标题");
    EXPECT_EQ(ops[0].x1, 300);
    EXPECT_EQ(ops[0].y1, 400);
    EXPECT_EQ(ops[0].font, (forms::Font{"黑体", 20, false, true, false}));
    EXPECT_EQ(ops[1].text, "第一行");
    EXPECT_EQ(ops[2].text, "第二行");
    EXPECT_EQ(ops[2].x1, 100);
    EXPECT_EQ(ops[2].y1, 1240);
    EXPECT_EQ(ops[2].font, (forms::Font{"宋体", 10, false, false, false}));
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Box);
    EXPECT_EQ(ops[3].x2, 1050);
    EXPECT_EQ(ops[3].y2, 2060);
    EXPECT_EQ(ops[3].drawWidth, 2);
    EXPECT_EQ(ops[4].kind, DrawOp::Kind::Box);
    EXPECT_EQ(ops[4].y2, 500);
    EXPECT_EQ(ops[4].drawWidth, 3);
}

}  // namespace
}  // namespace tallyro
