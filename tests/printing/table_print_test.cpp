// A ruled table of text laid on the printer: column widths from the widest
// text, the margins around it, bold row 0, and the rules.
#include "printing/table_print.h"

#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::DrawOp;

class TablePrintTest : public forms::testing::FormsTest {
protected:
    // Every text is 100 twips a character (ASCII here), so the widths are plain.
    RuledTable table(int lastRow, int lastColumn, std::vector<std::vector<std::string>> cells) {
        RuledTable t;
        t.lastRow = lastRow;
        t.lastColumn = lastColumn;
        t.cell = [cells](int r, int c) { return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
        t.measure = [](const std::string& text) { return 100.0 * static_cast<double>(text.size()); };
        t.rowHeight = 300;
        t.textLeft = 1090;
        t.textTop = 545;
        return t;
    }
    std::vector<DrawOp> ops(DrawOp::Kind kind) const {
        std::vector<DrawOp> found;
        for (const DrawOp& op : printer.drawOps())
            if (op.kind == kind) found.push_back(op);
        return found;
    }
};

TEST_F(TablePrintTest, ColumnsAreTheirWidestTextWithTheirMarginsAndRowZeroIsBold) {
    forms::Printer& out = forms::printer();
    out.setFont({"宋体", 10});
    out.setDrawWidth(3);
    const double last = printRuledTable(out, table(2, 2, {{"AB", "C", ""}, {"ABCD", "CC", ""}, {"", "CCC", ""}}));
    // Column 0: 1090 + 400 + 60; column 1 from 1670: 300 + 120; column 2 (empty) 240 wide.
    EXPECT_EQ(last, 1550 + 120 + 300 + 120 + 240);

    const std::vector<DrawOp> texts = ops(DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 5u) << "empty cells print nothing";
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].x1, 1090);
    EXPECT_EQ(texts[0].y1, 545);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[1].y1, 845);
    EXPECT_FALSE(texts[1].font.bold);
    EXPECT_EQ(texts[2].text, "C");
    EXPECT_EQ(texts[2].x1, 1670);
    EXPECT_TRUE(texts[2].font.bold);
    EXPECT_FALSE(out.FontBold()) << "the weight is left regular";

    const std::vector<DrawOp> lines = ops(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u + 4u);
    const std::vector<double> xs = {1000, 1550, 2090, 2330};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k].x1, xs[k]);
        EXPECT_EQ(lines[k].y1, 500);
        EXPECT_EQ(lines[k].y2, 1400);
        EXPECT_EQ(lines[k].drawWidth, 1) << "thin rules whatever the pen was";
    }
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[4 + k].x1, 1000);
        EXPECT_EQ(lines[4 + k].x2, 2330);
        EXPECT_EQ(lines[4 + k].y1, 500 + 300.0 * static_cast<double>(k));
    }
    out.KillDoc();
}

TEST_F(TablePrintTest, PlacesAreWholeTwips) {
    forms::Printer& out = forms::printer();
    RuledTable t = table(0, 1, {{"A", "B"}});
    t.measure = [](const std::string&) { return 100.5; };
    EXPECT_EQ(printRuledTable(out, t), 1250 + 120 + 100.5 + 120 - 0.5) << "1250.5 rounds to the even 1250";
    out.KillDoc();
}

}  // namespace
}  // namespace tallyro
