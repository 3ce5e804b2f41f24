// How much of a page a ruled table may take: the last place a page's next
// row may start so that it and the footer line stay above the page's
// bottom, and the widest the whole table can be.
#include "printing/table_print.h"

#include <limits>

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

// A label lying across the table's columns below its caption line is a
// footer; one beside the table, or over the caption line or above it, is
// none.
TEST_F(TablePageRoomTest, OnlyALabelAcrossTheColumnsBelowTheCaptionsIsAFooter) {
    const RuledTable t = twelveRows();
    const double border = t.textLeft - t.firstLead, right = ruledTableRightEdge(t);
    const double underCaptions = t.textTop - t.textDrop + t.captionGap + t.rowHeight;
    const double none = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        SheetLabelBox label;
        double footerTop;
    };
    const Case cases[] = {
        {"across every column", {border, 3000, right - border, 300}, 3000},
        {"under the first column only", {border - 500, 2000, 600, 300}, 2000},
        {"reaching under the last column", {right - 1, 2500, 3000, 300}, 2500},
        {"right under the caption line", {border + 100, underCaptions, 800, 300}, underCaptions},
        {"right of the table", {right, 2000, 3000, 300}, none},
        {"left of the table", {border - 3000, 2000, 3000, 300}, none},
        {"on the caption line", {border + 100, t.textTop, 800, 300}, none},
        {"above the table", {border, 100, 3000, 300}, none},
    };
    for (const Case& c : cases) EXPECT_EQ(footerLabelTop(t, {c.label}), c.footerTop) << c.what;
    std::vector<SheetLabelBox> all;
    for (const Case& c : cases) all.push_back(c.label);
    EXPECT_EQ(footerLabelTop(t, all), underCaptions) << "the highest footer counts";
}

// Every page's rows, its total line among them, end above a footer label,
// and the rows go on over the next page, none left out.
TEST_F(TablePageRoomTest, ThePagesRowsEndAboveAFooterLabelAndGoOnOverTheNext) {
    const RuledTable t = twelveRows();
    const double textHeight = 280;
    const double border = t.textLeft - t.firstLead;
    forms::Printer& out = forms::printer();
    for (double footerTop : {1700.0, 2555.0, 3100.0}) {
        SCOPED_TRACE("footer at " + std::to_string(footerTop));
        const SheetLabelBox footer{border + 300, footerTop, 4000, 300};
        TablePage where;
        where.footerLine = true;
        where.footerOnEveryPage = true;
        where.footerOf = [](int, int) { return std::string("TOTAL"); };
        std::vector<std::string> numbers;
        for (int page = 0; page < 20; ++page) {
            // The sheet's bottom line and foot lie far below: the label ends the page.
            where.limit = sheetPageLimit(t, where, 90000, 100000, textHeight, {footer});
            const LaidPage laid = printRuledTablePage(out, t, where);
            const std::vector<DrawOp> ops = out.drawOps();
            out.KillDoc();
            EXPECT_LE(lowestLine(ops), footerTop);
            for (const DrawOp& op : ops) {
                if (op.kind != DrawOp::Kind::Text) continue;
                EXPECT_LE(op.y1 + textHeight, footerTop) << op.text;
                if (op.x1 == t.textLeft && op.text != "No" && op.text != "TOTAL") numbers.push_back(op.text);
            }
            if (laid.endsTable) break;
            where.firstRow = laid.lastRow;
        }
        std::vector<std::string> expected;
        for (int row = 1; row <= t.lastRow; ++row) expected.push_back(std::to_string(row));
        EXPECT_EQ(numbers, expected) << "every row once, in order, over the pages";
    }
}

}  // namespace
}  // namespace tallyro
