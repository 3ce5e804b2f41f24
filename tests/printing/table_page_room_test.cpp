// How much of a page a ruled table may take: the last place a page's next
// row may start so that it and the footer line stay above the page's
// bottom, and the widest the whole table can be.
#include "printing/table_print.h"

#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using TablePageRoomTest = forms::testing::FormsTest;

// Rows 0 (captions) to 12, two columns; 100 twips a character.
RuledTable twelveRows() {
    RuledTable t;
    t.lastRow = 12;
    t.lastColumn = 1;
    t.cell = [](int row, int column) {
        if (row == 0) return std::string(column == 0 ? "No" : "Item");
        return column == 0 ? std::to_string(row) : std::string(static_cast<std::size_t>(row), 'x');
    };
    t.measure = [](const std::string& text) { return 100.0 * static_cast<double>(text.size()); };
    t.rowHeight = 300;
    t.textLeft = 1090;
    t.textTop = 545;
    t.textDrop = 75;
    t.captionGap = 60;
    return t;
}

double lowestLine(const std::vector<DrawOp>& ops) {
    double lowest = 0;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Line) lowest = std::max({lowest, op.y1, op.y2});
    return lowest;
}

TEST_F(TablePageRoomTest, TheNextRowAndTheFooterLineStayAboveTheBottom) {
    const RuledTable t = twelveRows();
    const double textHeight = 280;  // a font whose lines reach lower than the rules
    forms::Printer& out = forms::printer();
    for (bool footerLine : {true, false}) {
        for (double bottom = 1500; bottom <= 4000; bottom += 50) {
            SCOPED_TRACE("bottom " + std::to_string(bottom) + (footerLine ? " with" : " without") + " a footer line");
            TablePage where;
            where.footerLine = footerLine;
            where.footer = "TOTAL";
            where.footerOnEveryPage = true;
            where.limit = lastRowStart(t, where, bottom, textHeight);
            const LaidPage laid = printRuledTablePage(out, t, where);
            const std::vector<DrawOp> ops = out.drawOps();
            out.KillDoc();
            const double lowest = lowestLine(ops);
            EXPECT_LE(lowest, bottom);
            double lowestText = 0;
            for (const DrawOp& op : ops)
                if (op.kind == DrawOp::Kind::Text && (footerLine || op.text != "TOTAL"))
                    lowestText = std::max(lowestText, op.y1 + textHeight);
            EXPECT_LE(lowestText, bottom);
            if (laid.lastRow > 1 && !laid.endsTable) {
                EXPECT_GT(std::max(lowest, lowestText) + t.rowHeight, bottom) << "one more row would have fitted";
            }
        }
    }
}

TEST_F(TablePageRoomTest, TheWholeTableIsAsWideAsItsWidestPage) {
    const RuledTable t = twelveRows();
    forms::Printer& out = forms::printer();
    const double whole = ruledTableRightEdge(t);
    EXPECT_EQ(whole, printRuledTable(out, t));
    out.KillDoc();
    TablePage where;
    where.limit = 2000;
    const LaidPage first = printRuledTablePage(out, t, where);
    out.KillDoc();
    EXPECT_LT(first.rightEdge, whole) << "the first page holds the shorter rows only";
}

}  // namespace
}  // namespace tallyro
