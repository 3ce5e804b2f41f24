// A ruled table of text laid on the printer: column widths from the widest
// text, the margins around it, bold row 0, and the rules; a long table laid
// page by page with its captions repeated, the break, the footer.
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

// The texts laid in the column whose text starts at `x`, under its caption,
// top to bottom.
std::vector<std::string> linesAt(const std::vector<DrawOp>& texts, double x) {
    std::vector<std::string> lines;
    for (const DrawOp& op : texts)
        if (op.x1 == x && !op.font.bold) lines.push_back(op.text);
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

// Fitting a table to its paper: the text size steps down first; at the
// smallest size the column of words gives up width, its word going on over
// further lines inside its cell, whole, and the row growing with it; what
// does not fit even then is reported, never cut off silently.
TEST_F(TablePrintTest, AFittedTableStepsDownThenBreaksItsWordsOverLinesThenSaysWhatStillDoesNotFit) {
    const std::string word = "ABCDEFGHIJKLMNOPQRST";
    RuledTable t = table(1, 1, {{"NAME", "AMOUNT"}, {word, "1234567890"}});
    t.textColumns = {0};
    auto measureAt = [](double size) {
        return std::function<double(const std::string&)>(
            [size](const std::string& text) { return 10 * size * static_cast<double>(text.size()); });
    };
    struct Case {
        double width, size;
        std::size_t lines;
        bool fits;
    };
    // At 10 points the table reaches 4390, at 8 points 3790, at 6 points 3190;
    // a character a line at 6 points, 2050.  At 2800 the word gives up 390:
    // lines of 14 characters.
    for (const Case c : {Case{5000, 10, 1, true}, Case{3800, 8, 1, true}, Case{2800, 6, 2, true},
                         Case{2000, 6, 20, false}}) {
        SCOPED_TRACE(c.width);
        const TableFit fit = fitRuledTableWidth(t, 10, c.width, measureAt);
        EXPECT_EQ(fit.size, c.size);
        EXPECT_EQ(fit.fits, c.fits);
        RuledTable laid = t;
        laid.measure = measureAt(fit.size);
        applyTableFit(laid, fit);
        printRuledTablePage(static_cast<forms::Printer&>(printer), laid, TablePage{});
        const std::vector<DrawOp> texts = ops(DrawOp::Kind::Text);
        const std::vector<std::string> lines = linesAt(texts, laid.textLeft);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(joined(lines), word) << "the word whole";
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawOp& op) { return op.text == "1234567890"; }))
            << "the figure whole";
        double lowestText = 0, lowestRule = 0;
        for (const DrawOp& op : texts) lowestText = std::max(lowestText, op.y2);
        for (const DrawOp& op : ops(DrawOp::Kind::Line)) lowestRule = std::max(lowestRule, op.y1);
        EXPECT_LE(lowestText, lowestRule) << "the row grows with its lines";
        if (c.fits) {
            EXPECT_LE(ruledTableRightEdge(laid), c.width);
        }
        printer.KillDoc();
    }
}

// A word goes on over lines at a blank or beside a Chinese character where
// it can, whole words of Latin letters and figures kept together; a word
// longer than a line breaks where the line is full.
TEST_F(TablePrintTest, WordsBreakAtBlanksAndBesideChineseBeforeInsideALatinWord) {
    // Latin characters 100 twips wide, any other 200.
    const auto measure = [](const std::string& text) {
        double width = 0;
        for (unsigned char c : text)
            if (c < 0x80) width += 100;
            else if ((c & 0xC0) != 0x80) width += 200;
        return width;
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(wrappedLines("250ml×24", 900, measure), (Lines{"250ml×24"}));
    EXPECT_EQ(wrappedLines("250ml×24", 800, measure), (Lines{"250ml×", "24"}));
    EXPECT_EQ(wrappedLines("250ml×24", 650, measure), (Lines{"250ml", "×24"}));
    EXPECT_EQ(wrappedLines("Φ12×100", 600, measure), (Lines{"Φ12×", "100"}));
    EXPECT_EQ(wrappedLines("五金工具", 500, measure), (Lines{"五金", "工具"}));
    EXPECT_EQ(wrappedLines("ABC DEF", 500, measure), (Lines{"ABC", "DEF"})) << "the blank at the break dropped";
    EXPECT_EQ(wrappedLines("ABCDEFGH", 300, measure), (Lines{"ABC", "DEF", "GH"}));
    EXPECT_EQ(wrappedLines("膨胀螺丝", 0, measure), (Lines{"膨", "胀", "螺", "丝"})) << "a character a line at least";
    EXPECT_EQ(wrappedLines("  备  注  ", 300, measure), (Lines{"备", "注"}));
    EXPECT_EQ(wrappedLines("", 0, measure), (Lines{""}));
}

// At the smallest size the gaps set between the columns give way, evenly
// and only as far as the paper needs, before a word is broken; the word
// gives up width only once no gap is left.
TEST_F(TablePrintTest, AtTheSmallestSizeTheColumnGapsGiveWayBeforeAWordIsBroken) {
    RuledTable t = table(1, 1, {{"NAME", "AMOUNT"}, {"ABCDEFGHIJKLMNOPQRST", "1234567890"}});
    t.textColumns = {0};
    t.firstTrail += 200;
    t.trail += 200;
    t.trailGap = 200;
    auto measureAt = [](double size) {
        return std::function<double(const std::string&)>(
            [size](const std::string& text) { return 10 * size * static_cast<double>(text.size()); });
    };
    struct Case {
        double width, size, given;
        bool broken;
    };
    // With its gaps the table reaches 3890 at 7 points and 3590 at 6; without
    // them 3190 at 6 points.
    for (const Case c : {Case{4000, 7, 0, false}, Case{3400, 6, 95, false}, Case{3000, 6, 200, true}}) {
        SCOPED_TRACE(c.width);
        const TableFit fit = fitRuledTableWidth(t, 10, c.width, measureAt);
        EXPECT_EQ(fit.size, c.size);
        EXPECT_EQ(fit.gapGivenUp, c.given);
        EXPECT_TRUE(fit.fits);
        RuledTable laid = t;
        laid.measure = measureAt(fit.size);
        applyTableFit(laid, fit);
        printRuledTablePage(static_cast<forms::Printer&>(printer), laid, TablePage{});
        const std::vector<std::string> lines = linesAt(ops(DrawOp::Kind::Text), laid.textLeft);
        EXPECT_EQ(lines.size() > 1, c.broken);
        EXPECT_EQ(joined(lines), "ABCDEFGHIJKLMNOPQRST");
        EXPECT_LE(ruledTableRightEdge(laid), c.width);
        if (!c.broken && c.given > 0) {
            EXPECT_GT(ruledTableRightEdge(laid) + 2, c.width) << "no more gap given than needed";
        }
        printer.KillDoc();
    }
}

TEST_F(TablePrintTest, PlacesAreWholeTwips) {
    forms::Printer& out = forms::printer();
    RuledTable t = table(0, 1, {{"A", "B"}});
    t.measure = [](const std::string&) { return 100.5; };
    EXPECT_EQ(printRuledTable(out, t), 1250 + 120 + 100.5 + 120 - 0.5) << "1250.5 rounds to the even 1250";
    out.KillDoc();
}

// ---- Page by page ----

class TablePageTest : public TablePrintTest {
protected:
    // Rows 0 (captions) to 5; row r holds "r<r>" and, in column 1, "x" r times.
    RuledTable sixRows() {
        std::vector<std::vector<std::string>> cells = {{"C0", "C1"}};
        for (int r = 1; r <= 5; ++r) cells.push_back({"r" + std::to_string(r), std::string(static_cast<std::size_t>(r), 'x')});
        return table(5, 1, cells);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DrawOp& op : ops(DrawOp::Kind::Text)) out.push_back(op.text);
        return out;
    }
    static TablePage at(int firstRow, double limit, std::string footer = "", bool footerOnEveryPage = false) {
        TablePage where;
        where.firstRow = firstRow;
        where.limit = limit;
        where.footer = std::move(footer);
        where.footerOnEveryPage = footerOnEveryPage;
        return where;
    }
    LaidPage lay(const RuledTable& t, TablePage where) {
        forms::Printer& out = forms::printer();
        out.KillDoc();
        return printRuledTablePage(out, t, where);
    }
};

TEST_F(TablePageTest, TheFirstColumnEndsThePageWithTheRowThatPassesTheLimit) {
    const RuledTable t = sixRows();
    // After row 3 the next line would start at 545 + 4 x 300 = 1745, below 1500.
    const LaidPage first = lay(t, at(0, 1500));
    EXPECT_EQ(first.lastRow, 3);
    EXPECT_FALSE(first.endsTable);
    EXPECT_EQ(texts(), (std::vector<std::string>{"C0", "r1", "r2", "r3", "C1", "x", "xx", "xxx"}));
    // Column 1 is as wide as "xxx" on this page: 1090 + 200 + 60 = 1350, + 120 + 300 + 120.
    EXPECT_EQ(first.rightEdge, 1890);
    EXPECT_EQ(ops(DrawOp::Kind::Line).size(), 3u + 5u) << "rules above the 4 lines and below the last";

    const LaidPage second = lay(t, at(3, 1500));
    EXPECT_EQ(second.lastRow, 5);
    EXPECT_TRUE(second.endsTable);
    EXPECT_EQ(texts(), (std::vector<std::string>{"C0", "r4", "r5", "C1", "xxxx", "xxxxx"}))
        << "the captions stand in the place of the row the page starts at";
    const std::vector<DrawOp> placed = ops(DrawOp::Kind::Text);
    EXPECT_EQ(placed[0].y1, 545);
    EXPECT_TRUE(placed[0].font.bold);
    EXPECT_EQ(placed[1].y1, 845);
    EXPECT_FALSE(placed[1].font.bold);
    EXPECT_EQ(second.rightEdge, 1350 + 120 + 500 + 120) << "each page measures its own rows";
    forms::printer().KillDoc();
}

TEST_F(TablePageTest, APageTakesARowUnderTheCaptionsHoweverHighTheLimit) {
    const RuledTable t = sixRows();
    int firstRow = 0, pages = 0;
    for (bool ended = false; !ended && pages < 10; ++pages) {
        const LaidPage laid = lay(t, at(firstRow, -1000));
        EXPECT_EQ(laid.lastRow, firstRow + 1);
        EXPECT_EQ(ops(DrawOp::Kind::Text).size(), 4u) << "captions and one row, two columns";
        ended = laid.endsTable;
        firstRow = laid.lastRow;
    }
    EXPECT_EQ(pages, 5);
    forms::printer().KillDoc();
}

TEST_F(TablePageTest, TheFooterGoesUnderTheLastPageOrUnderEveryPage) {
    const RuledTable t = sixRows();
    const std::string footer = "signed";
    lay(t, at(0, 1500, footer));
    EXPECT_EQ(texts().back(), "xxx") << "not on a page that does not end the table";
    lay(t, at(0, 1500, footer, true));
    EXPECT_EQ(texts().back(), footer);
    lay(t, at(3, 1500, footer));
    const DrawOp last = ops(DrawOp::Kind::Text).back();
    EXPECT_EQ(last.text, footer);
    EXPECT_EQ(last.x1, 1090);
    // Three lines: the bottom rule at 500 + 900; the footer 300 - 75 below it.
    EXPECT_EQ(last.y1, 1400 + 225);
    EXPECT_FALSE(last.font.bold);
    forms::printer().KillDoc();
}

TEST_F(TablePageTest, RulesMayBeDrawnAsBoxesWithOneSideOfNoLength) {
    RuledTable t = sixRows();
    t.ruleKind = forms::LineKind::Box;
    lay(t, at(0, 1500));
    EXPECT_TRUE(ops(DrawOp::Kind::Line).empty());
    const std::vector<DrawOp> boxes = ops(DrawOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_EQ(boxes[0].x1, boxes[0].x2);
    EXPECT_EQ(boxes[0].x1, 1000);
    EXPECT_EQ(boxes[0].y2, 500 + 4 * 300);
    EXPECT_EQ(boxes[3].y1, boxes[3].y2);
    forms::printer().KillDoc();
}

TEST_F(TablePageTest, ACaptionGapAndAFooterLineOfItsOwnMadeFromThePagesRows) {
    RuledTable t = sixRows();
    t.captionGap = 60;
    TablePage where = at(0, 1500);
    where.footerOnEveryPage = true;
    where.footerLine = true;
    where.footerOf = [](int firstRow, int lastRow) {
        return "rows " + std::to_string(firstRow) + "-" + std::to_string(lastRow);
    };
    // Rows under the captions start at 545 + 60 + 300 r; after row 2 the next would start at 1505.
    const LaidPage laid = lay(t, where);
    EXPECT_EQ(laid.lastRow, 2);
    const std::vector<DrawOp> placed = ops(DrawOp::Kind::Text);
    EXPECT_EQ(placed[1].y1, 905);
    const DrawOp footer = placed.back();
    EXPECT_EQ(footer.text, "rows 0-2");
    EXPECT_EQ(footer.x1, 1090);
    EXPECT_EQ(footer.y1, 1505) << "where the next row's text would stand";
    EXPECT_TRUE(footer.font.bold);

    const std::vector<DrawOp> lines = ops(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 3u + 5u);
    EXPECT_EQ(lines[0].x1, 1000);
    EXPECT_EQ(lines[0].y2, 1760) << "the border reaches down around the footer line";
    EXPECT_EQ(lines[1].y2, 1460) << "an inner rule stops under the last row";
    EXPECT_EQ(lines[2].y2, 1760) << "so does the last column's rule";
    const std::vector<double> levels = {500, 860, 1160, 1460, 1760};
    for (std::size_t k = 0; k < levels.size(); ++k) EXPECT_EQ(lines[3 + k].y1, levels[k]);
    forms::printer().KillDoc();
}

TEST_F(TablePageTest, WithoutRulesOnlyTheTextsAndTheFooter) {
    RuledTable t = sixRows();
    t.ruled = false;
    TablePage where = at(3, 1500, "end");
    where.footerLine = true;
    lay(t, where);
    EXPECT_TRUE(ops(DrawOp::Kind::Line).empty());
    EXPECT_EQ(texts(), (std::vector<std::string>{"C0", "r4", "r5", "C1", "xxxx", "xxxxx", "end"}));
    forms::printer().KillDoc();
}

TEST_F(TablePageTest, ATableOfCaptionsOnlyIsOnePage) {
    const LaidPage laid = lay(table(0, 1, {{"C0", "C1"}}), at(0, 0));
    EXPECT_EQ(laid.lastRow, 0);
    EXPECT_TRUE(laid.endsTable);
    EXPECT_EQ(ops(DrawOp::Kind::Line).size(), 3u + 2u);
    forms::printer().KillDoc();
}

// ---- As many pages as the paper needs ----

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Rows 0 (captions) to R, columns 0 (labels) to C: "L<rr>" in column 0,
// "H<cc>" in row 0, "<rr>.<cc>" elsewhere; every text 100 twips a character.
RuledTable grid(int R, int C) {
    RuledTable t;
    t.lastRow = R;
    t.lastColumn = C;
    t.cell = [](int r, int c) {
        if (c == 0) return r == 0 ? std::string("LH") : "L" + twoDigits(r);
        if (r == 0) return "H" + twoDigits(c);
        return twoDigits(r) + "." + twoDigits(c);
    };
    t.measure = [](const std::string& text) { return 100.0 * static_cast<double>(text.size()); };
    t.rowHeight = 300;
    t.textLeft = 330;
    t.textTop = 285;
    return t;
}

struct PageCells {
    std::vector<std::string> texts;
    double right = 0, bottom = 0;  // the farthest rule
};

std::vector<PageCells> pagesOf(const forms::PrintedDocument& document) {
    std::vector<PageCells> pages;
    for (const forms::PrintedPage& page : document.pages) {
        PageCells cells;
        for (const DrawOp& op : page.ops) {
            if (op.kind == DrawOp::Kind::Text) cells.texts.push_back(op.text);
            if (op.kind == DrawOp::Kind::Line) {
                cells.right = std::max({cells.right, op.x1, op.x2});
                cells.bottom = std::max({cells.bottom, op.y1, op.y2});
            }
        }
        pages.push_back(cells);
    }
    return pages;
}

bool holds(const PageCells& page, const std::string& text) {
    return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
}

TEST_F(TablePrintTest, ATableTooBigGoesAcrossFirstThenDownWithLabelsAndCaptionsOnEveryPage) {
    // Column 0's rule stands at 330 + 300 + 60 = 690, every further column
    // takes 120 + 500 + 120 = 740: three a page in 3000.  The level rules
    // stand at 240 + 300k: five lines in 2000, the captions and four rows.
    const RuledTable t = grid(12, 10);
    forms::Printer& out = forms::printer();
    out.setFont({"宋体", 10});
    EXPECT_EQ(printRuledTablePages(out, t, 3000, 2000), 3 * 4);
    ASSERT_TRUE(out.EndDoc());
    const std::vector<PageCells> pages = pagesOf(printer.documents().at(0));
    ASSERT_EQ(pages.size(), 12u);

    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const int row = 1 + 4 * static_cast<int>(p / 4), column = 1 + 3 * static_cast<int>(p % 4);
        EXPECT_EQ(pages[p].texts.at(0), "LH") << "the captions' label first";
        EXPECT_EQ(pages[p].texts.at(1), "L" + twoDigits(row)) << "then the page's row labels";
        EXPECT_TRUE(holds(pages[p], "H" + twoDigits(column))) << "the captions of the page's columns";
        EXPECT_TRUE(holds(pages[p], twoDigits(row) + "." + twoDigits(column)));
        EXPECT_LE(pages[p].right, 3000);
        EXPECT_LE(pages[p].bottom, 2000);
    }
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const std::string cell = twoDigits(r) + "." + twoDigits(c);
            EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [&](const PageCells& p) { return holds(p, cell); }), 1)
                << cell << " on exactly one page";
        }
    }
}

TEST_F(TablePrintTest, ATableThatFitsIsLaidAsOnePageExactlyAsBefore) {
    const RuledTable t = grid(4, 3);
    forms::Printer& out = forms::printer();
    out.setFont({"宋体", 10});
    printRuledTable(out, t);
    ASSERT_TRUE(out.EndDoc());
    EXPECT_EQ(printRuledTablePages(out, t, 11426, 16358), 1);
    ASSERT_TRUE(out.EndDoc());
    ASSERT_EQ(printer.documents().size(), 2u);
    EXPECT_EQ(printer.documents()[1].pages.size(), 1u);
    const std::vector<DrawOp>& before = printer.documents()[0].pages[0].ops;
    const std::vector<DrawOp>& now = printer.documents()[1].pages[0].ops;
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t n = 0; n < now.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(now[n].kind, before[n].kind);
        EXPECT_EQ(now[n].text, before[n].text);
        EXPECT_EQ(now[n].font, before[n].font);
        EXPECT_EQ(now[n].color, before[n].color);
        EXPECT_EQ(now[n].drawWidth, before[n].drawWidth);
        EXPECT_EQ(std::vector<double>({now[n].x1, now[n].y1, now[n].x2, now[n].y2}),
                  std::vector<double>({before[n].x1, before[n].y1, before[n].x2, before[n].y2}));
    }
}

TEST_F(TablePrintTest, AColumnOrARowTooBigForAPageStillHasAPageOfItsOwn) {
    RuledTable t = grid(3, 2);
    t.measure = [](const std::string& text) { return text == "H01" ? 5000.0 : 200.0; };
    forms::Printer& out = forms::printer();
    EXPECT_EQ(printRuledTablePages(out, t, 3000, 600), 2 * 3) << "one column and one row a page";
    ASSERT_TRUE(out.EndDoc());
    const std::vector<PageCells> pages = pagesOf(printer.documents().at(0));
    EXPECT_TRUE(holds(pages[0], "01.01"));
    EXPECT_TRUE(holds(pages[1], "01.02"));
    EXPECT_TRUE(holds(pages[5], "03.02"));
}

}  // namespace
}  // namespace tallyro
