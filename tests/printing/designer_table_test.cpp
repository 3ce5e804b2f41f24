// The designer's table: the delivery note's sample table and the
// statement's transactions drawn on the sheet, the statement's pages and
// its printing on the recording printer.
#include <cmath>
#include <regex>

#include "designer_fixture.h"
#include "frame/list_print.h"
#include "stores/text_routines.h"

namespace tallyro {
namespace {

// The result points into the list passed in, so it holds good as long as that list is left as it
// is; after a redraw the text is looked up again. The comparison is on the whole text, the first
// match in drawing order wins, and null means the text was not drawn.
const forms::DrawOp* textOp(const std::vector<forms::DrawOp>& ops, const std::string& text) {
    for (const forms::DrawOp& op : ops)
        if (op.kind == forms::DrawOp::Kind::Text && op.text == text) return &op;
    return nullptr;
}

int countOf(const std::vector<forms::DrawOp>& ops, forms::DrawOp::Kind kind) {
    int n = 0;
    for (const forms::DrawOp& op : ops) n += op.kind == kind ? 1 : 0;
    return n;
}

// Gives copies in drawing order, so a result taken from the sheet can still be compared after the
// sheet was redrawn or a page was printed.
std::vector<std::string> textsOf(const std::vector<forms::DrawOp>& ops) {
    std::vector<std::string> texts;
    for (const forms::DrawOp& op : ops)
        if (op.kind == forms::DrawOp::Kind::Text) texts.push_back(op.text);
    return texts;
}

// Matches whole texts, not parts: "B1" is not found in a list that has just "B11". The page checks
// rely on this to tell row 1 from rows 10 to 19.
bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class DesignerTableTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        // Set before a test opens the designer, so that each test starts from the same ticked
        // columns whatever the one before left behind.
        settings[settingsElement::deliveryNoteItems] = "001111111111";  // every column, as at start
    }
    // Hands out the sheet's own list by reference. A test that needs the texts from before a
    // redraw copies them with textsOf first.
    const std::vector<forms::DrawOp>& sheetOps(LayoutDesigner& d) { return d.列印纸张.drawOps(); }
    // The left edge of the table's first cell: 90 to the right of the handle, as y0 is 45 below
    // its top. Both are read from the handle on each call and so follow it when it moves.
    double x0(LayoutDesigner& d) { return d.列印位置.Left() + 90; }
    double y0(LayoutDesigner& d) { return d.列印位置.Top() + 45; }
    // Measures at the size 文字大小 holds at the moment of the call, and leaves the sheet's font set
    // to it. Choose the size first, then measure.
    double widthOf(LayoutDesigner& d, const std::string& text) {
        d.列印纸张.setFont(forms::Font{"宋体", numberOf(d.文字大小.Text())});
        return d.列印纸张.TextWidth(text);
    }
    static void retype(forms::TextBox& box, const std::string& text) { box.setText(text); }
    // Clicks when the box is not yet as wanted, so the box's own handler runs as it would for a
    // user. A box already in the wanted state gets no click, and therefore no redraw comes from
    // this call.
    static void setSwitch(forms::CheckBox& box, bool on) {
        if ((box.Value() == 1) != on) click(box);
    }

    // The statement of `rows` transactions, each of amount 10 * (k + 1)
    // (or `amount`), opened in its designer.
    月结视窗& openStatementOf(int rows, const std::string& amount = "") {
        月结视窗& w = showTransactions(2);
        // One blank entry more than there are rows: for 3 rows the list has 4 entries, indexes 0
        // to 2 are filled below and index 3 stays empty. Loops over the whole list in later tests
        // fill that spare entry too.
        w.transactionRows.assign(static_cast<std::size_t>(rows) + 1, TransactionRow{});
        for (int k = 0; k < rows; ++k) {
            // Row numbers count from 1 and list indexes from 0: index 2 becomes barcode "B3", name
            // "品名3", price 10, quantity 3 and amount "30". Tests find a row by its "B" text and
            // work out page totals as 10 times the row number.
            const std::string n = std::to_string(k + 1);
            w.transactionRows[static_cast<std::size_t>(k)].columns = {
                "B" + n, "饮料", "品名" + n, "瓶", "10", n, amount.empty() ? std::to_string(10 * (k + 1)) : amount,
                "3日", "月结", "0"};
        }
        // The count leaves out the spare entry. It is set together with the rows before the click
        // below opens the designer, which draws from both.
        w.transactionRowCount = rows;
        click(w.列印钮[1]);
        return w;
    }
    // A sheet whose page (size 10, no gaps) ends with data row `rows`.
    static void fitRows(LayoutDesigner& d, int rows) {
        // At size 10 a line is 255 high: the header stands at y0 and row r at y0 + 255 * r. For 10
        // rows the bottom line falls at y0 + 2800, between the top of row 10 at 2550 and the place
        // of row 11 at 2805. With another text size or a gap set, the sum no longer matches the
        // rows.
        const double y0 = d.列印位置.Top() + 45;
        const double line = y0 + 255 * rows + 240 + 10;
        // Moves the line and nothing more; the tests follow it with a preview, a switch or a
        // print, which lays out the page anew.
        d.列印底线.setPoints(d.列印底线.X1(), line, d.列印底线.X2(), line);
    }
};

// ---- The delivery note's sample table ----

TEST_F(DesignerTableTest, TheDeliveryNoteTablePlacesItsRowsAndColumnsByTheMeasuredTexts) {
    LayoutDesigner& d = openDeliveryNote().designer;
    d.列印预览();
    const auto& ops = sheetOps(d);
    const forms::DrawOp* header = textOp(ops, "序号");
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->font.bold);
    EXPECT_EQ(header->font.name, "宋体");
    EXPECT_EQ(header->font.size, 10);
    EXPECT_EQ(header->x1, x0(d));
    EXPECT_EQ(header->y1, y0(d));
    // The header takes the first line, so row r starts r lines below it: row 1 at y0 + 255, row 10
    // at y0 + 2550.
    for (int r = 1; r <= 10; ++r) {
        const forms::DrawOp* cell = textOp(ops, "模拟品名" + std::to_string(r));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->font.bold);
        EXPECT_EQ(cell->y1, y0(d) + 255 * r) << r;
    }
    const double secondColumn = textOp(ops, "条码编号")->x1;
    // The column is as wide as the wider of its heading and its longest number, plus 180. The name
    // column below is measured in the same way from its longest sample, "模拟品名10", but adds 240.
    // Both are compared to within 1 because the positions come from measured widths.
    const double widestNumber = std::max(widthOf(d, "序号"), widthOf(d, "10"));
    EXPECT_NEAR(secondColumn, x0(d) + widestNumber + 180, 1);
    const double nameColumn = textOp(ops, "品名")->x1;
    EXPECT_NEAR(textOp(ops, "规格")->x1, nameColumn + widthOf(d, "模拟品名10") + 240, 1);

    // The distance is put between the header and the rows: the header stays at y0, and row 1 moves
    // from y0 + 255 to y0 + 355.
    retype(d.标题距离, "100");
    d.列印预览();
    EXPECT_EQ(textOp(sheetOps(d), "序号")->y1, y0(d));
    EXPECT_EQ(textOp(sheetOps(d), "模拟品名1")->y1, y0(d) + 100 + 255);
}

TEST_F(DesignerTableTest, RowsStandTheLineHeightOfTheTextSizeApart) {
    LayoutDesigner& d = openDeliveryNote().designer;
    click(d.列印方向[1]);  // lying A4 holds the sample table at 18 points too
    // The heights come from a table of sizes, not from a formula: going from 11 to 12 points adds
    // 40, from 16 to 18 just 20. Size 13 has no entry, so its line height is 0 and the first row
    // lands on the header's own line.
    const std::pair<const char*, double> heights[] = {{"9", 225},  {"10", 255}, {"11", 285}, {"12", 325},
                                                      {"14", 345}, {"16", 405}, {"18", 425}, {"13", 0}};
    for (const auto& [size, height] : heights) {
        d.文字大小.setText(size);
        d.列印预览();
        EXPECT_EQ(textOp(sheetOps(d), "A001")->y1 - textOp(sheetOps(d), "条码编号")->y1, height) << size;
    }
}

TEST_F(DesignerTableTest, TheTotalRowSumsTheTotalColumnAfterTheFirst) {
    出售设定& w = openDeliveryNote();
    LayoutDesigner& d = w.designer;
    setSwitch(d.总计状态, true);
    // The sample amounts are 100 * r * r for rows 1 to 10, so the total is 100 * (1 + 4 + 9 + ...
    // + 100) = 100 * 385 = 38500.
    EXPECT_NE(textOp(sheetOps(d), "总计金额 : 38500 元"), nullptr);
    EXPECT_TRUE(textOp(sheetOps(d), "总计金额 : 38500 元")->font.bold);

    // The sum is taken from the ticked total column. With that column off the line is still drawn,
    // but there is nothing to add and it shows 0.
    click(d.列印显项[6]);  // 总计 off
    EXPECT_NE(textOp(sheetOps(d), "总计金额 : 0 元"), nullptr);

    click(d.列印显项[6]);
    // Unticking the six columns before it makes 总计 the first column of the table. The sum passes
    // over the first column, so the total is 0 although the amounts are on the sheet.
    for (int k : {0, 1, 2, 3, 4, 5}) click(d.列印显项[k]);  // 总计 first
    EXPECT_NE(textOp(sheetOps(d), "总计金额 : 0 元"), nullptr);
}

TEST_F(DesignerTableTest, TheRemarkColumnComesAndGoesWithoutChangingTheColumnCount) {
    LayoutDesigner& d = openDeliveryNote().designer;
    // Read before the switch is touched, to show that the remark column is not counted in it. Code
    // that runs over the columns up to printColCount has to treat the remark column apart.
    const int columns = d.printColCount;
    setSwitch(d.备注状态, true);
    // The heading is looked up with its padding, since textOp compares the whole text; another
    // number of spaces here would find nothing.
    const forms::DrawOp* remark = textOp(sheetOps(d), "      备     注       ");
    ASSERT_NE(remark, nullptr);
    EXPECT_GT(remark->x1, textOp(sheetOps(d), "累积金额")->x1);
    EXPECT_EQ(d.printColCount, columns);
    setSwitch(d.备注状态, false);
    EXPECT_EQ(textOp(sheetOps(d), "      备     注       "), nullptr);
}

// Level rules: one above each of the page's lines and one below the last.
int levelRules(const std::vector<forms::DrawOp>& ops) {
    int n = 0;
    for (const forms::DrawOp& op : ops) n += op.kind == forms::DrawOp::Kind::Line && op.y1 == op.y2 ? 1 : 0;
    return n;
}

// The page total is kept as its number text after each addition.
TEST_F(DesignerTableTest, APageTotalOfManyTwoDecimalAmountsShowsNoBinaryNoise) {
    月结视窗& w = openStatementOf(2000, "0.1");
    LayoutDesigner& d = w.designer;
    // This puts the bottom line far below the sheet, so that the paper's height and not the line
    // ends the page.
    fitRows(d, 2000);
    setSwitch(d.总计状态, true);
    // the first page holds as many rows as fit the paper, each of 0.1
    const int rows = d.pageLastRow;
    // Enough additions for an error in binary to show: adding 0.1 as a double ten times already
    // gives 0.9999999999999999 instead of 1.
    ASSERT_GT(rows, 30);
    // A single division gives the double nearest to the true sum, so its text is the clean one to
    // expect: 40 rows give 4.
    const std::string total = numberText(rows / 10.0);
    EXPECT_NE(textOp(sheetOps(d), "总计金额 : " + total + " 元"), nullptr) << total;
    // The running total is kept in the switch's Tag as text, and after the page is drawn it holds
    // the same figure as the total line.
    EXPECT_EQ(d.总计状态.Tag(), total);
}

TEST_F(DesignerTableTest, TheTotalRowTakesALineOfItsOwnOnlyWhenTicked) {
    LayoutDesigner& d = openDeliveryNote().designer;
    setSwitch(d.总计状态, false);
    // The header and ten rows make 11 lines, with a rule above each and one below the last: 12.
    // The total adds a line and so a thirteenth rule.
    EXPECT_EQ(levelRules(sheetOps(d)), 12);
    setSwitch(d.总计状态, true);
    EXPECT_EQ(levelRules(sheetOps(d)), 13);
}

TEST_F(DesignerTableTest, WithoutRulesNoLineIsDrawnEvenUnderATotal) {
    LayoutDesigner& d = openDeliveryNote().designer;
    // Shows that rules are drawn to begin with; without this check the count of 0 below would
    // prove nothing.
    EXPECT_GT(countOf(sheetOps(d), forms::DrawOp::Kind::Line), 0);
    setSwitch(d.总计状态, true);
    setSwitch(d.表格状态, false);
    EXPECT_EQ(countOf(sheetOps(d), forms::DrawOp::Kind::Line), 0);
    EXPECT_NE(textOp(sheetOps(d), "总计金额 : 38500 元"), nullptr);
}

TEST_F(DesignerTableTest, LandscapeDrawsAllRowsAndAShortSheetEndsAtTheFirstRowPastTheLine) {
    LayoutDesigner& d = openDeliveryNote().designer;
    fitRows(d, 4);
    d.列印预览();
    EXPECT_EQ(d.pageLastRow, 4) << "the row after which the next passes the line is still drawn";
    EXPECT_NE(textOp(sheetOps(d), "A004"), nullptr);
    EXPECT_EQ(textOp(sheetOps(d), "A005"), nullptr);

    click(d.列印方向[1]);
    // Set again after the turn, so that the line is known to stand at row 4 again when the lying
    // sheet is previewed.
    fitRows(d, 4);
    d.列印预览();
    // On lying paper the sample table takes no notice of the bottom line: it stands at row 4 and
    // still all ten rows are drawn.
    EXPECT_EQ(d.pageLastRow, 10);
    EXPECT_NE(textOp(sheetOps(d), "A010"), nullptr);
}

TEST_F(DesignerTableTest, NoTickedColumnDrawsNoTable) {
    LayoutDesigner& d = openDeliveryNote().designer;
    for (int k = 0; k < 8; ++k) click(d.列印显项[k]);
    // printColCount is the highest column index, not the number of columns: ten ticked columns
    // give 9, nine give 8, and none gives -1. A loop over the columns therefore runs up to and
    // including it.
    EXPECT_EQ(d.printColCount, -1);
    EXPECT_TRUE(sheetOps(d).empty());
}

// ---- The statement's pages ----

TEST_F(DesignerTableTest, TheStatementListsTheTransactionsInTheirOrder) {
    月结视窗& w = openStatementOf(3);
    LayoutDesigner& d = w.designer;
    // Unlike printColCount this is a true count: three transactions give 3, while the ten columns
    // below give 9.
    EXPECT_EQ(d.printRowCount, 3);
    EXPECT_EQ(d.printColCount, 9);
    EXPECT_LT(textOp(sheetOps(d), "B1")->y1, textOp(sheetOps(d), "B3")->y1);
    EXPECT_NE(textOp(sheetOps(d), "条码号"), nullptr);
    EXPECT_FALSE(w.下一页.Enabled());

    click(w.显示选项[0]);  // the barcode column leaves
    // The preview is called here because the column's tick belongs to the statement's window, and
    // the sheet is wanted redrawn before the checks.
    d.列印预览();
    EXPECT_EQ(d.printColCount, 8);
    EXPECT_EQ(textOp(sheetOps(d), "条码号"), nullptr);
}

TEST_F(DesignerTableTest, TheStatementsPageEndOffersTheNextPage) {
    月结视窗& w = openStatementOf(30);
    LayoutDesigner& d = w.designer;
    fitRows(d, 10);
    d.列印预览();
    EXPECT_EQ(d.pageLastRow, 10);
    EXPECT_TRUE(w.下一页.Enabled());
}

TEST_F(DesignerTableTest, SteppingThroughThePagesRemembersWhereEachStarts) {
    月结视窗& w = openStatementOf(30);
    LayoutDesigner& d = w.designer;
    fitRows(d, 10);
    setSwitch(d.总计状态, true);
    ASSERT_TRUE(w.下一页.Enabled());
    // Read from the designer instead of taken as 10, so that the checks below hold wherever the
    // total line makes the page end.
    const int lastOfFirst = d.pageLastRow;

    click(w.下一页);
    EXPECT_EQ(w.下一页.Tag(), "2");
    // A page's start is the number of the last row already shown, not of its own first row. After
    // a page ending with row 10 the start is 10, the header is drawn in that row's place, and row
    // 11 comes first under it.
    EXPECT_EQ(d.pageStart(2), lastOfFirst);
    EXPECT_TRUE(w.上一页.Enabled());
    auto texts = textsOf(sheetOps(d));
    EXPECT_TRUE(holds(texts, "条码号"));
    EXPECT_FALSE(holds(texts, "B" + std::to_string(lastOfFirst)))
        << "the last row of page 1 gives its line to the header";
    EXPECT_TRUE(holds(texts, "B" + std::to_string(lastOfFirst + 1)));
    // Each amount is 10 times its row number, so a page of rows 11 to 20 would total 1550.
    // Counting from lastOfFirst + 1 leaves out the rows of page 1, which a total running on over
    // the pages would include.
    double sum = 0;
    for (int r = lastOfFirst + 1; r <= d.pageLastRow; ++r) sum += 10 * r;
    EXPECT_TRUE(holds(texts, "总计金额 : " + numberText(sum) + " 元")) << "the page's own total";

    click(w.上一页);
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_FALSE(w.上一页.Enabled());
    texts = textsOf(sheetOps(d));
    EXPECT_TRUE(holds(texts, "条码号"));
    EXPECT_TRUE(holds(texts, "B1"));
    // Going back must also bring the header back to the top of the table, not leave it where page
    // 2 had it.
    EXPECT_EQ(textOp(sheetOps(d), "条码号")->y1, y0(d));
}

TEST_F(DesignerTableTest, AListRebuiltShorterWhilePagingLeavesTheLaterRowsEmpty) {
    月结视窗& w = openStatementOf(30);
    LayoutDesigner& d = w.designer;
    fitRows(d, 10);
    d.列印预览();
    // Four rows and the spare entry remain while the designer still knows page 2 as starting after
    // row 10. Row 12 would be index 11 of a list of five, so drawing has to check the list's
    // length; the page turns all the same and the missing rows stay empty.
    w.transactionRows.resize(5);
    w.transactionRowCount = 4;
    click(w.下一页);
    EXPECT_EQ(w.下一页.Tag(), "2");
    EXPECT_FALSE(holds(textsOf(sheetOps(d)), "B12"));
}

TEST_F(DesignerTableTest, PagesPastTheHundredthAreRemembered) {
    月结视窗& w = openStatementOf(300);
    LayoutDesigner& d = w.designer;
    // The shortest page, one row under the header, so that 300 rows give more than the 120 pages
    // wanted.
    fitRows(d, 1);
    d.列印预览();
    // Starts on page 1 and clicks 119 times to reach page 120. Asking whether the button is
    // enabled ends the loop early if paging stops, and the Tag check below then names the page
    // reached.
    for (int page = 2; page <= 120 && w.下一页.Enabled(); ++page) click(w.下一页);
    EXPECT_EQ(w.下一页.Tag(), "120");
    EXPECT_EQ(d.pageStart(120), d.pageFirstRow);
    // Turning back has to find the start of page 119 among those remembered on the way, so a store
    // of page starts must not end at 100.
    click(w.上一页);
    EXPECT_EQ(w.下一页.Tag(), "119");
    EXPECT_EQ(d.pageFirstRow, d.pageStart(119));
}

TEST_F(DesignerTableTest, APageTakesAtLeastOneRowWhenNoneFitsUnderTheHeader) {
    月结视窗& w = openStatementOf(5);
    LayoutDesigner& d = w.designer;
    // The handle's top lies 45 above the header, so by the line there is room for nothing. Each
    // page takes one row even so; with none the next page would start where this one did and
    // printing could not come to an end.
    const double line = d.列印位置.Top();
    d.列印底线.setPoints(d.列印底线.X1(), line, d.列印底线.X2(), line);
    d.列印预览();
    EXPECT_EQ(d.pageLastRow, 1);
    click(w.列印功能[1]);
    ASSERT_EQ(printer.documents().size(), 1u);
    // Five rows at one row a page.
    EXPECT_EQ(printer.documents().back().pages.size(), 5u);
}

TEST_F(DesignerTableTest, DraggingTheHandleOnPageThreeReturnsToPageOne) {
    月结视窗& w = openStatementOf(60);
    LayoutDesigner& d = w.designer;
    fitRows(d, 10);
    d.列印预览();
    click(w.下一页);
    click(w.下一页);
    ASSERT_EQ(w.下一页.Tag(), "3");
    // Press, move and release are sent one by one so that the state in the middle of the drag can
    // be checked.
    mouseDown(d.列印位置, forms::kLeftButton, 0, 0, 0);
    mouseMove(d.列印位置, forms::kLeftButton, 0, 15, 0);
    // Checked with the button still held: moving the table makes the remembered page starts
    // useless, so the first movement goes back to page 1 and both page buttons are off until the
    // drag ends.
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_FALSE(w.上一页.Enabled());
    EXPECT_FALSE(w.下一页.Enabled());
    EXPECT_EQ(hintLine().Caption(), "按住滑鼠左键，托拉表格位置");
    mouseUp(d.列印位置);
    EXPECT_EQ(d.pageFirstRow, 0);
    EXPECT_TRUE(holds(textsOf(sheetOps(d)), "B1"));
}

// ---- Printing the statement ----

TEST_F(DesignerTableTest, AShortStatementPrintsOnePage) {
    月结视窗& w = openStatementOf(3);
    forms::Label& label = addLabel(w.designer);
    label.setCaption("对帐单");
    click(w.列印功能[1]);
    ASSERT_EQ(printer.documents().size(), 1u);
    const auto& doc = printer.documents().back();
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto texts = textsOf(doc.pages[0].ops);
    EXPECT_TRUE(holds(texts, "对帐单"));
    EXPECT_TRUE(holds(texts, "B3"));
}

TEST_F(DesignerTableTest, AStatementOfThreePagesPrintsEachWithLabelsHeaderAndOwnTotal) {
    月结视窗& w = openStatementOf(30);
    LayoutDesigner& d = w.designer;
    forms::Label& title = addLabel(d);
    title.setCaption("对帐单");
    forms::Label& gone = addLabel(d);
    gone.setCaption("删掉的");
    // A hidden label is still among the designer's labels; printing has to go by its visibility
    // and leave it out.
    gone.setVisible(false);
    fitRows(d, 11);
    setSwitch(d.总计状态, true);
    click(w.列印功能[1]);
    ASSERT_EQ(printer.documents().size(), 1u);
    const auto& pages = printer.documents().back().pages;
    ASSERT_EQ(pages.size(), 3u);
    // The pages are walked with the row each should begin with, so a row lost or printed twice at
    // a page break shows as a missing "B" text.
    int nextRow = 1;
    for (const forms::PrintedPage& page : pages) {
        const auto texts = textsOf(page.ops);
        EXPECT_TRUE(holds(texts, "对帐单"));
        EXPECT_FALSE(holds(texts, "删掉的"));
        EXPECT_TRUE(holds(texts, "条码号"));
        EXPECT_TRUE(holds(texts, "B" + std::to_string(nextRow))) << nextRow;
        // Looks for the page's last row by trying the next number until it is not there. If the
        // first page held rows 1 to 10, last would stop at 10, the total would be 550 and the next
        // page would have to begin with row 11.
        int last = nextRow;
        while (holds(texts, "B" + std::to_string(last + 1))) ++last;
        double sum = 0;
        for (int r = nextRow; r <= last; ++r) sum += 10 * r;
        EXPECT_TRUE(holds(texts, "总计金额 : " + numberText(sum) + " 元")) << nextRow;
        nextRow = last + 1;
    }
    // One past the last row: all 30 were met, in order, over the three pages.
    EXPECT_EQ(nextRow, 31);
}

TEST_F(DesignerTableTest, AThreePageStatementMakesARealPdfOfThreePages) {
    月结视窗& w = openStatementOf(30);
    fitRows(w.designer, 11);
    forms::QtPrinter pdf;
    const std::string path = folder.abs("对帐单.pdf");
    pdf.setPdfFile(path);
    // The printer in use is a global setting, so this test lends it a real one that writes to a
    // file.
    forms::setPrinter(&pdf);
    click(w.列印功能[1]);
    // Put back before the first check, because a failing ASSERT leaves the test at once and the
    // pointer to the local pdf would outlive it.
    forms::setPrinter(&printer);
    const std::string bytes = folder.readBytes("对帐单.pdf");
    ASSERT_EQ(bytes.substr(0, 4), "%PDF");
    // Counts the page objects in the file. The last part of the pattern keeps out the "/Type
    // /Pages" node that stands above the pages in a PDF and would add to the count.
    const std::regex page("/Type\\s*/Page[^s]");
    EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()), 3);
}

TEST_F(DesignerTableTest, PrintingThePageShownPrintsThePreviewsRowsAndStaysOnThePage) {
    月结视窗& w = openStatementOf(30);
    LayoutDesigner& d = w.designer;
    fitRows(d, 10);
    d.列印预览();
    click(w.下一页);
    // Copied before printing, so the comparison is with what the sheet showed when the button was
    // pressed.
    const auto shown = textsOf(sheetOps(d));
    click(w.列印本页);
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(printer.documents().back().pages.size(), 1u);
    EXPECT_EQ(textsOf(printer.documents().back().pages[0].ops), shown);
    // The button's Tag is the flag for printing one page; it has to be back at "0" so that the
    // next full print is not taken for a single page. The page number and the next-page button
    // stay as they were.
    EXPECT_EQ(w.列印本页.Tag(), "0");
    EXPECT_EQ(w.下一页.Tag(), "2");
    EXPECT_TRUE(w.下一页.Enabled());
}

// The page buttons and the print-this-page button pressed as a person
// presses them: ▶ and 本页 hide on the press, and their release turns the
// page or prints the page shown; ◀ shows its pressed face meanwhile.
TEST_F(DesignerTableTest, RealPressesTurnThePagesAndPrintThePageShown) {
    月结视窗& w = openStatementOf(30);
    LayoutDesigner& d = w.designer;
    fitRows(d, 10);
    d.列印预览();
    // A real press goes to whatever lies in front at that spot, so this first makes sure that
    // neither button is covered.
    for (forms::Control* button : std::initializer_list<forms::Control*>{&w.下一页, &w.列印本页})
        ASSERT_TRUE(forms::testing::frontmostAtCentre(*button));

    forms::testing::clickWhereShown(w.下一页);
    EXPECT_EQ(w.下一页.Tag(), "2");
    EXPECT_TRUE(w.下一页.Visible());
    EXPECT_TRUE(w.上一页.Enabled());
    const auto shown = textsOf(sheetOps(d));
    EXPECT_TRUE(holds(shown, "B11"));
    EXPECT_FALSE(holds(shown, "B1"));

    forms::testing::clickWhereShown(w.列印本页);
    EXPECT_TRUE(w.列印本页.Visible());
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(printer.documents().back().pages.size(), 1u);
    EXPECT_EQ(textsOf(printer.documents().back().pages[0].ops), shown) << "the page shown, and it only";
    EXPECT_EQ(w.下一页.Tag(), "2");

    forms::testing::clickWhereShown(w.上一页);
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_TRUE(holds(textsOf(sheetOps(d)), "B1"));
}

// The print button and the strip's buttons pressed where they show: each
// looks pressed while held and acts on the release.
TEST_F(DesignerTableTest, RealPressesOpenTheDesignerShowItsBarAndCloseIt) {
    月结视窗& w = showTransactions(2);
    w.transactionRows.assign(2, TransactionRow{});
    w.transactionRowCount = 1;
    EXPECT_TRUE(forms::testing::clickPictureButton(w.列印钮[1]).changedWhileHeld);
    ASSERT_TRUE(w.列印功能窗.Visible());
    EXPECT_TRUE(w.列印范围.Visible());
    // Closes the paper settings first, so that finding them open afterwards is the work of the
    // button pressed next.
    click(w.关列印窗[1]);
    ASSERT_FALSE(w.纸张设定窗.Visible());
    const auto look = forms::testing::clickPictureButton(w.列印功能[2]);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    EXPECT_TRUE(w.纸张设定窗.Visible());
    // This button closes the strip it stands on, so its look is checked while held and not after
    // the release.
    EXPECT_TRUE(forms::testing::clickPictureButton(w.列印功能[3]).changedWhileHeld);
    EXPECT_FALSE(w.列印范围.Visible());
    EXPECT_FALSE(w.列印功能窗.Visible());
}

// Printing the whole statement leaves ▶ doing nothing until the next
// preview, and it looks so.
TEST_F(DesignerTableTest, AfterPrintingTheWholeStatementTheNextPageButtonLooksDisabled) {
    月结视窗& w = openStatementOf(30);
    fitRows(w.designer, 10);
    w.designer.列印预览();
    ASSERT_TRUE(w.下一页.Enabled());
    forms::testing::clickWhereShown(w.列印功能[1]);
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_FALSE(w.下一页.Enabled());
    // A disabled button must also look it: the picture is set apart from Enabled, so both are
    // checked.
    EXPECT_TRUE(w.下一页.Picture().sameAs(forms::图库::picture("按钮6(1)")));
}

TEST_F(DesignerTableTest, AHeaderOnlyLastPageIsPreviewedButNotPrinted) {
    月结视窗& w = openStatementOf(10);
    LayoutDesigner& d = w.designer;
    fitRows(d, 10);  // the page ends with the last row
    d.列印预览();
    EXPECT_EQ(d.pageLastRow, 10);
    // The page ends exactly with row 10 of 10. The next page is offered nonetheless, and holds the
    // header alone. Printing leaves such a page out, which is why one page is expected below and
    // not two.
    EXPECT_TRUE(w.下一页.Enabled());
    click(w.下一页);
    auto texts = textsOf(sheetOps(d));
    EXPECT_TRUE(holds(texts, "条码号"));
    EXPECT_FALSE(holds(texts, "B10"));

    click(w.列印功能[1]);
    EXPECT_EQ(printer.documents().back().pages.size(), 1u);
}

TEST_F(DesignerTableTest, TheTableIsPrintedUprightPlainAndBlackAfterAStyledLabel) {
    月结视窗& w = openStatementOf(2);
    LayoutDesigner& d = w.designer;
    forms::Label& label = addLabel(d);
    label.setCaption("斜体标题");
    forms::Font font = label.Font();
    // The label is made to differ from the table in slant, underline and colour. Any of them would
    // show in the cells if the table took over the printer's last settings instead of setting its
    // own.
    font.italic = font.underline = true;
    label.setFont(font);
    label.setForeColor(forms::rgb(255, 0, 0));
    click(w.列印功能[1]);
    const auto& ops = printer.documents().back().pages[0].ops;
    EXPECT_TRUE(textOp(ops, "斜体标题")->font.italic);
    const forms::DrawOp* cell = textOp(ops, "B1");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->font.italic);
    EXPECT_FALSE(cell->font.underline);
    EXPECT_EQ(cell->color, forms::rgb(0, 0, 0));
}

TEST_F(DesignerTableTest, WithoutAColumnTheLabelsAloneArePrinted) {
    月结视窗& w = openStatementOf(3);
    forms::Label& label = addLabel(w.designer);
    label.setCaption("对帐单");
    // All ten columns are ticked at first, so one click on each takes the table away altogether.
    for (int k = 0; k < 10; ++k) click(w.显示选项[k]);
    click(w.列印功能[1]);
    ASSERT_EQ(printer.documents().back().pages.size(), 1u);
    // Comparing the whole list shows that neither a header nor an empty cell is printed; the page
    // itself is still made for the label.
    EXPECT_EQ(textsOf(printer.documents().back().pages[0].ops), std::vector<std::string>{"对帐单"});
    EXPECT_EQ(countOf(printer.documents().back().pages[0].ops, forms::DrawOp::Kind::Line), 0);
}

TEST_F(DesignerTableTest, CopiesAndOrientationGoToThePrinter) {
    月结视窗& w = openStatementOf(2);
    LayoutDesigner& d = w.designer;
    d.列印份数.setText("3");
    click(d.列印方向[1]);
    click(w.列印功能[1]);
    EXPECT_EQ(printer.documents().back().copies, 3);
    EXPECT_EQ(printer.documents().back().orientation, forms::kLandscape);
}

TEST_F(DesignerTableTest, ALandscapeStatementPrintsNoRowBelowThePaper) {
    月结视窗& w = openStatementOf(200);
    LayoutDesigner& d = w.designer;
    click(d.列印方向[1]);
    click(w.列印功能[1]);
    const auto& pages = printer.documents().back().pages;
    // The statement is divided into pages on lying paper as well. More than one page is needed
    // here, or the check on the rows below would say nothing about page breaks.
    ASSERT_GT(pages.size(), 1u);
    for (const forms::PrintedPage& page : pages)
        for (const forms::DrawOp& op : page.ops)
            if (op.kind == forms::DrawOp::Kind::Text) {
                EXPECT_LE(op.y1, d.列印纸张.Height()) << op.text;
            }
}

// A label laid across the table's columns under its heading is the
// statement's footer: the preview and every printed page end their rows,
// the total line among them, above it, and the rows go on over the next
// page, none left out.
TEST_F(DesignerTableTest, TheStatementsRowsEndAboveAFooterLabelOnEveryPage) {
    月结视窗& w = openStatementOf(40);
    LayoutDesigner& d = w.designer;
    setSwitch(d.总计状态, true);
    forms::Label& footer = addLabel(d);
    footer.setCaption("谢谢惠顾，欢迎再次光临");
    // Row 12 starts at y0 + 3060, exactly the footer's top, so row 11 is the last that could end
    // above it, and the total line needs room there too.
    const double footerTop = y0(d) + 255 * 12;  // across rows 12 and 13
    footer.Move(x0(d) + 600, footerTop);
    d.列印预览();
    EXPECT_LT(d.pageLastRow, 12);
    EXPECT_TRUE(w.下一页.Enabled());
    // The sheet's list holds the table without the label, so here each text and rule can be held
    // against the footer's top. On the printed pages the label is drawn as well and has to be
    // skipped.
    for (const forms::DrawOp& op : sheetOps(d)) {
        const double bottom = op.kind == forms::DrawOp::Kind::Text ? op.y2 : std::max(op.y1, op.y2);
        EXPECT_LE(bottom, footerTop) << op.text;
    }

    click(w.列印功能[1]);
    ASSERT_EQ(printer.documents().size(), 1u);
    const auto& pages = printer.documents().back().pages;
    // At most 11 rows fit above the footer, and 40 rows at 11 a page need four pages.
    ASSERT_GE(pages.size(), 4u);
    std::vector<std::string> rows;
    for (const forms::PrintedPage& page : pages) {
        const forms::DrawOp* label = textOp(page.ops, footer.Caption());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->y1, footerTop);
        for (const forms::DrawOp& op : page.ops) {
            // Passes over the footer itself, known by its address, and texts above the table,
            // which the footer does not limit.
            if (&op == label || (op.kind == forms::DrawOp::Kind::Text && op.y1 < y0(d))) continue;
            const double bottom = op.kind == forms::DrawOp::Kind::Text ? op.y2 : std::max(op.y1, op.y2);
            EXPECT_LE(bottom, footerTop) << op.text;
            // Gathers the barcodes: texts standing at the first column's left edge that begin with
            // "B". The position keeps out other texts with the same first letter.
            if (op.kind == forms::DrawOp::Kind::Text && op.x1 == x0(d) && op.text.rfind('B', 0) == 0)
                rows.push_back(op.text);
        }
    }
    std::vector<std::string> expected;
    for (int row = 1; row <= 40; ++row) expected.push_back("B" + std::to_string(row));
    EXPECT_EQ(rows, expected) << "every row once, in order, over the pages";
}

// The bottom line lies 600 above the drawn paper's foot, lower than the
// printer can print; each page's total line stays inside what it can.
TEST_F(DesignerTableTest, EveryStatementPageKeepsItsTotalInsideThePrintablePaper) {
    月结视窗& w = openStatementOf(200);
    LayoutDesigner& d = w.designer;
    click(d.纸张大小[1]);  // A5
    d.文字大小.setText("18");
    setSwitch(d.总计状态, true);
    click(w.列印功能[1]);
    const forms::PrintedDocument& document = printer.documents().back();
    EXPECT_EQ(document.paperSize, forms::paper::A5);
    const double height = forms::testing::printableHeight(document);
    EXPECT_EQ(height, d.列印纸张.Height()) << "the paper is the sheet";
    ASSERT_GT(document.pages.size(), 1u);
    for (const forms::PrintedPage& page : document.pages) {
        // Set anew for each page, so that a total on one page cannot stand in for a missing one on
        // another.
        bool total = false;
        for (const forms::DrawOp& op : page.ops) {
            if (op.kind == forms::DrawOp::Kind::Text) {
                // The foot of a text is worked out from its top and the measured height of its
                // font, so that large type is held to the paper's edge by its whole height and not
                // just by where it starts.
                EXPECT_LE(op.y1 + forms::textHeight(op.font, op.text), height) << op.text;
                total = total || op.text.rfind("总计金额", 0) == 0;
            } else {
                EXPECT_LE(std::max(op.y1, op.y2), height);
            }
        }
        EXPECT_TRUE(total);
    }
}

// The delivery note's preview fits its paper as the counter prints the
// note: on upright B5 the remark column is narrowed and the text made
// smaller until every column stands inside the printable width.
TEST_F(DesignerTableTest, TheDeliveryNotePreviewFitsItsPaperAsTheCounterPrintsIt) {
    LayoutDesigner& d = openDeliveryNote().designer;
    setSwitch(d.备注状态, true);
    chooseItem(d.文字大小, 3);  // 12
    click(d.纸张大小[2]);       // B5
    click(d.列印方向[0]);
    const double width = d.列印纸张.Width();  // the paper is the sheet
    bool remark = false;
    for (const forms::DrawOp& op : sheetOps(d)) {
        if (op.kind != forms::DrawOp::Kind::Text) continue;
        EXPECT_LE(op.x1 + forms::textWidth(op.font, op.text), width) << op.text;
        // Looks for one character instead of the padded heading, as a narrowed column need not
        // draw that heading whole.
        remark = remark || op.text.find("备") != std::string::npos;
    }
    EXPECT_TRUE(remark) << "the remark column narrowed, not left off";
    EXPECT_EQ(d.文字大小.Text(), "12") << "the shop's choice is kept";
}

// A cell as a page shows it: its text and where it stands from the table's
// first cell, in whole twips.
struct PlacedCell {
    std::string text;
    long x = 0, y = 0;
    bool operator==(const PlacedCell&) const = default;
};
// GoogleTest finds this through the argument's type and uses it when two lists differ, so a
// failure reads as text and position instead of raw bytes.
[[maybe_unused]] void PrintTo(const PlacedCell& cell, std::ostream* out) {
    *out << cell.text << "@" << cell.x << "," << cell.y;
}
// The table's cells: the texts in the table's face, from the one whose text
// is `first` on.
std::vector<PlacedCell> tableCells(const std::vector<forms::DrawOp>& ops, const std::string& first) {
    std::vector<PlacedCell> cells;
    // Null until the text named by first is met; that cell then becomes the zero point. Positions
    // are taken from it and rounded, so the sheet and the printer can be compared even if their
    // tables start at different places or differ by a fraction. If the text is not there the
    // result is empty.
    const forms::DrawOp* origin = nullptr;
    for (const forms::DrawOp& op : ops) {
        if (op.kind != forms::DrawOp::Kind::Text) continue;
        if (!origin && op.text == first) origin = &op;
        if (!origin || op.font.name != "宋体") continue;
        cells.push_back({op.text, std::lround(op.x1 - origin->x1), std::lround(op.y1 - origin->y1)});
    }
    return cells;
}

// The counter's delivery note of the sample rows, printed from the slot
// the designer saved, at 18 points with the remark column, on each paper
// and side, with the handle high, low or far right, and with gaps up to
// the widest (too wide even at 6 points, printed on the cashier's yes):
// the preview shows what the paper gets, the same texts, cut or whole, at
// the same places, and the same rows on the page.
TEST_F(DesignerTableTest, AWideDeliveryNotePreviewShowsWhatTheCounterPrints) {
    struct Case {
        const char* what;
        const char* columnGap;
        double handleLeft;
        // These are indexes into 纸张大小 and 列印方向: paper 0 is A4, 1 A5, 2 B5 and 3 dot matrix;
        // orientation 0 is upright and 1 lying.
        int paper, orientation;
        // Cases that leave out the last value get this height; the two with the handle low give
        // their own.
        double handleTop = 1200;
    };
    const Case cases[] = {{"the design place", "0", 240, 1, 0},
                          {"wide gaps", "200", 240, 1, 0},
                          {"the handle far right", "0", 3000, 1, 0},
                          {"widest gaps (given up to fit)", "999", 240, 1, 0},
                          {"A5 lying", "300", 240, 1, 1},
                          {"B5", "300", 240, 2, 0},
                          {"dot matrix, lying chosen", "300", 240, 3, 1},
                          {"dot matrix, upright", "300", 240, 3, 0},
                          {"A4 lying far right", "300", 9000, 0, 1},
                          {"A5 with the handle low", "0", 240, 1, 0, 8200},
                          {"dot matrix with the handle low", "0", 240, 3, 0, 2600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutDesigner& d = openDeliveryNote().designer;
        setSwitch(d.列印显项[0], false);  // no 序号: the counter numbers its lines 1, 2, …, the samples 01, 02, …
        setSwitch(d.备注状态, true);
        setSwitch(d.表格状态, true);
        chooseItem(d.文字大小, d.文字大小.ListCount() - 1);
        ASSERT_EQ(d.文字大小.Text(), "18");
        click(d.纸张大小[c.paper]);
        click(d.列印方向[c.orientation]);
        d.左右距离.setText(c.columnGap);
        d.列印位置.Move(c.handleLeft, c.handleTop);
        addLabel(d).setCaption("出货单");
        // Messages are let pass while the design is saved, and are refused again before the
        // counter prints, where one would be a finding.
        messages.allowUnexpected(true);
        // Cleared first so that the click chooses slot 7 even if it was chosen already; the check
        // below shows that it is the slot remembered.
        d.储存选项[7].setValue(false);
        click(d.储存选项[7]);
        ASSERT_EQ(printMemory[0], "7");
        d.列印预览();
        const std::vector<PlacedCell> preview = tableCells(sheetOps(d), "条码编号");
        ASSERT_FALSE(preview.empty());

        主视窗& counter = forms::the<主视窗>();
        counter.saleLineCount = 10;
        // The counter is given the same texts and amounts as the designer's samples, or the two
        // lists could not be equal. Row 1 becomes "A001" with 100.00, row 10 "A010" with 10000.00.
        for (int row = 1; row <= 10; ++row) {
            const auto k = static_cast<std::size_t>(row - 1);
            const std::string digits = std::to_string(row);
            counter.saleLineBarcodes[k] = "A" + std::string(3 - digits.size(), '0') + digits;
            counter.saleLineNames[k] = "模拟品名" + digits;
            counter.saleLineSpecs[k] = "模拟规格" + digits;
            counter.saleLineQuantities[k] = row;
            counter.saleLineAmounts[k] = Currency::fromDouble(100.0 * row * row);
        }
        // The printer keeps the documents of earlier cases, so the new one is told by the count
        // going up by one.
        const std::size_t before = printer.documents().size();
        messages.allowUnexpected(false);
        counter.列印出货单();
        ASSERT_EQ(printer.documents().size(), before + 1);
        const std::vector<PlacedCell> printed = tableCells(printer.documents().back().pages.at(0).ops, "条码编号");
        EXPECT_EQ(preview, printed);
        // The counter's window is shared by all cases, so its sale is emptied, and the designer's
        // window is unloaded so that the next case opens it afresh.
        counter.saleLineCount = 0;
        forms::unload<出售设定>();
        forms::testing::settle();
    }
}

// The right-most upright rule of a page: the table's right-hand rule.
double rightHandRule(const std::vector<forms::DrawOp>& ops) {
    // Stays at -1 when no upright rule was drawn, which lets the caller tell a table without rules
    // from one that fits.
    double right = -1;
    for (const forms::DrawOp& op : ops)
        if (op.kind != forms::DrawOp::Kind::Text && op.x1 == op.x2 && op.y1 != op.y2) right = std::max(right, op.x1);
    return right;
}

// Each paper the designers offer, upright and lying (dot-matrix paper is
// upright only).
struct OfferedPaper {
    const char* name;
    int size, orientation;
};
const OfferedPaper kOfferedPapers[] = {{"A4", 0, 0}, {"A4 lying", 0, 1}, {"A5", 1, 0}, {"A5 lying", 1, 1},
                                       {"B5", 2, 0}, {"B5 lying", 2, 1}, {"点针", 3, 0}};

// A statement of the shop's longest texts and figures, wider than any paper
// at 文字大小 10, and the delivery note's samples with its remark column at every
// 文字大小: on every
// paper the table's right-hand rule, and every text, stands inside the
// printable area, a printer's margin inside the paper's edge, on the sheet
// and on paper alike.
TEST_F(DesignerTableTest, EveryPaperKeepsTheTablesRightHandRuleInsideThePrintableArea) {
    const double margin = forms::Printer::kUnprintableMargin;
    // An ASSERT in here leaves just the lambda, so after a paper without rules the test goes on to
    // the next one. The trace names where the failure happened.
    auto expectInside = [&](const std::vector<forms::DrawOp>& ops, double sheetWidth, const char* where) {
        SCOPED_TRACE(where);
        const double rule = rightHandRule(ops);
        ASSERT_GT(rule, 0) << "the table is ruled";
        EXPECT_LE(rule, sheetWidth - margin);
        for (const forms::DrawOp& op : ops)
            if (op.kind == forms::DrawOp::Kind::Text) {
                EXPECT_LE(op.x2, sheetWidth - margin) << op.text;
            }
    };
    月结视窗& w = openStatementOf(12);
    // Figures that agree with each other: 1234567.89 times 3 is 3703703.67, and the last column is
    // the running sum, reaching 44444444.04 in row 12. It is the widest there and stands at the
    // right.
    for (std::size_t k = 0; k < 12; ++k)
        w.transactionRows[k].columns = {"6920000000017", "五金工具", "Φ12膨胀螺丝加长款不锈钢", "250ml×6",
                                        "1234567.89", "3", "3703703.67", "28日", "月结",
                                        numberText(3703703.67 * static_cast<double>(k + 1))};
    // Sets the value instead of clicking, as a click would untick a column that is already on.
    for (int column : w.显示选项.indices()) w.显示选项[column].setValue(1);
    LayoutDesigner& statement = w.designer;
    for (const OfferedPaper& paper : kOfferedPapers) {
        SCOPED_TRACE(std::string("statement on ") + paper.name);
        click(statement.纸张大小[paper.size]);
        click(statement.列印方向[paper.orientation]);
        // Read after both clicks, because choosing the paper or its direction changes the sheet's
        // width.
        const double width = statement.列印纸张.Width();
        expectInside(sheetOps(statement), width, "preview");
        click(w.列印功能[1]);
        expectInside(printer.documents().back().pages.at(0).ops, width, "paper");
    }

    // Seven papers with three entries of the size list make 21 passes. The window is opened and
    // unloaded in each, so no pass depends on the paper chosen in the one before.
    for (const OfferedPaper& paper : kOfferedPapers)
    for (int size : {0, 3, 6}) {
        SCOPED_TRACE(std::string("delivery note on ") + paper.name + " at size choice " + std::to_string(size));
        LayoutDesigner& d = openDeliveryNote().designer;
        setSwitch(d.表格状态, true);
        setSwitch(d.备注状态, true);
        chooseItem(d.文字大小, size);
        click(d.纸张大小[paper.size]);
        click(d.列印方向[paper.orientation]);
        const double width = d.列印纸张.Width();
        // Adds a label when the design opens without one, so labels do not pile up if an earlier
        // pass's design comes back with its own.
        if (d.labelCount == 0) addLabel(d).setCaption("出货单");
        messages.allowUnexpected(true);
        d.储存选项[7].setValue(false);
        click(d.储存选项[7]);
        messages.allowUnexpected(false);
        d.列印预览();
        expectInside(sheetOps(d), width, "preview");

        主视窗& counter = forms::the<主视窗>();
        counter.saleLineCount = 10;
        for (int row = 1; row <= 10; ++row) {
            const auto k = static_cast<std::size_t>(row - 1);
            counter.saleLineBarcodes[k] = "A00" + std::to_string(row);
            counter.saleLineNames[k] = "模拟品名" + std::to_string(row);
            counter.saleLineSpecs[k] = "模拟规格" + std::to_string(row);
            counter.saleLineQuantities[k] = row;
            counter.saleLineAmounts[k] = Currency::fromDouble(100.0 * row * row);
        }
        counter.列印出货单();
        expectInside(printer.documents().back().pages.at(0).ops, width, "paper");
        counter.saleLineCount = 0;
        forms::unload<出售设定>();
        forms::testing::settle();
    }
}

// Every column of the longest transactions at 18 points is wider than any
// paper: the table steps its text down a point at a time until it fits the
// paper's printable width, on the sheet and on the printer alike.
TEST_F(DesignerTableTest, AStatementTooWideForItsPaperStepsItsTextDownToStayOnIt) {
    月结视窗& w = openStatementOf(3);
    for (TransactionRow& row : w.transactionRows)
        row.columns = {"4712345678901", "进口休闲零食", "特级原味综合坚果礼盒装特", "500克大包装", "1234567.89",
                       "99999", "12345678.90", "31日", "未结帐", "123456789.00"};
    for (int column : w.显示选项.indices()) w.显示选项[column].setValue(1);
    LayoutDesigner& d = w.designer;
    chooseItem(d.文字大小, d.文字大小.ListCount() - 1);
    ASSERT_EQ(d.文字大小.Text(), "18");
    struct Paper { int size, orientation; };
    // Upright A5 is not among these: there the names are broken over several lines as well, and
    // the test after this one covers it.
    for (const Paper paper : {Paper{0, 0}, Paper{0, 1}, Paper{1, 1}, Paper{2, 0}, Paper{3, 0}}) {
        click(d.纸张大小[paper.size]);
        click(d.列印方向[paper.orientation]);
        const double width = d.列印纸张.Width();  // the paper is the sheet
        // This is the last column's figure, so if its right end is on the paper the columns to its
        // left are too. The lookup finds it in the first row.
        const forms::DrawOp* last = textOp(sheetOps(d), "123456789.00");
        ASSERT_NE(last, nullptr);
        EXPECT_LE(last->x2, std::min(width, d.列印纸张.Width())) << paper.size << "," << paper.orientation;
        EXPECT_LT(last->font.size, 18);
        EXPECT_EQ(d.文字大小.Text(), "18") << "the shop's choice is kept";
        // The smaller rows still hold their text between their rules.
        std::vector<double> rowTops;
        // The same figure stands in each row, so the tops of its copies give the distance from one
        // row to the next.
        for (const forms::DrawOp& op : sheetOps(d))
            if (op.kind == forms::DrawOp::Kind::Text && op.text == "123456789.00") rowTops.push_back(op.y1);
        ASSERT_GE(rowTops.size(), 2u);
        // The line height has to follow the size actually drawn, not the 18 points still chosen:
        // the rows must stand at least the text's height plus 45 apart.
        EXPECT_GE(rowTops[1] - rowTops[0], forms::textHeight(last->font, "123456789.00") + 45);

        click(w.列印功能[1]);
        for (const forms::DrawOp& op : printer.documents().back().pages.at(0).ops)
            if (op.kind == forms::DrawOp::Kind::Text) {
                EXPECT_LE(op.x1 + forms::textWidth(op.font, op.text), width) << op.text;
            }
    }
}

// Upright A5 with every column of transactions with twelve-character names
// and ten-figure amounts: at 6 points the name columns give up width, the
// names going on over a further line in their cells, whole, and every
// figure of every row prints whole on the paper.
TEST_F(DesignerTableTest, OnUprightA5TheNamesGiveUpWidthSoThatEveryFigurePrintsWhole) {
    月结视窗& w = openStatementOf(30);
    for (std::size_t k = 0; k < w.transactionRows.size(); ++k)
        w.transactionRows[k].columns = {"4712345678901", "零食", "特级原味综合坚果礼盒装大", "500克",
                                        "1234567.89", "3", "3703703.67", "31日", "月结",
                                        numberText(3703703.67 * static_cast<double>(k + 1))};
    for (int column : w.显示选项.indices()) w.显示选项[column].setValue(1);
    LayoutDesigner& d = w.designer;
    setSwitch(d.备注状态, true);
    click(d.纸张大小[1]);  // A5
    click(d.列印方向[0]);
    click(w.列印功能[1]);
    ASSERT_EQ(messages.shown().size(), 0u) << "no question: the figures fit once the names give way";
    const forms::PrintedDocument& document = printer.documents().back();
    ASSERT_EQ(document.paperSize, forms::paper::A5);
    ASSERT_EQ(document.orientation, forms::kPortrait);
    const double width = forms::testing::printableWidth(document);
    std::vector<std::string> texts;
    for (const forms::PrintedPage& page : document.pages) {
        for (const forms::DrawOp& op : page.ops) {
            if (op.kind != forms::DrawOp::Kind::Text) continue;
            EXPECT_LE(op.x1 + forms::textWidth(op.font, op.text), width) << op.text;
            texts.push_back(op.text);
        }
    }
    for (std::size_t k = 0; k < 30; ++k)
        EXPECT_TRUE(holds(texts, numberText(3703703.67 * static_cast<double>(k + 1)))) << "running sum " << k;
    // The amount appears once in each of the 30 rows, and once more as the running sum of the
    // first row, where the sum is the amount itself.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "3703703.67"), 30 + 1) << "every line's amount and the first sum";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1234567.89"), 30);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "4712345678901"), 30);
    const std::string name = "特级原味综合坚果礼盒装大";
    std::string names, wholeNames;
    int brokenLines = 0;
    // Puts the names together again from their pieces, in drawing order. A text counts as a piece
    // when it is part of the name; empty texts are passed over because they are found in any
    // string.
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("…"), std::string::npos) << text;
        if (text.empty() || name.find(text) == std::string::npos) continue;
        names += text;
        brokenLines += text == name ? 0 : 1;
    }
    for (int k = 0; k < 30; ++k) wholeNames += name;
    EXPECT_EQ(names, wholeNames) << "every name whole, line after line";
    // A name drawn whole adds nothing here and one broken in two adds 2, so 30 names on two lines
    // each give 60.
    EXPECT_GE(brokenLines, 60) << "each name on two lines at least";
    // The full heading begins with spaces; a text that begins with the character itself is the
    // heading as drawn in the narrowed column.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("备") == 0; }))
        << "the remark column kept";
}

// When the figure columns alone do not fit at 6 points, printing asks
// first; No prints nothing.
TEST_F(DesignerTableTest, AStatementWhoseFiguresAloneDoNotFitIsAskedAboutFirst) {
    月结视窗& w = openStatementOf(3);
    // The overlong barcode is what cannot fit: a name can go on over a further line, but a figure
    // has to stand whole.
    for (TransactionRow& row : w.transactionRows)
        row.columns = {"471234567890123456789012345678901234567890123456", "零食", "坚果", "500克", "1234567.89",
                       "3", "3703703.67", "31日", "月结", "3703703.67"};
    for (int column : w.显示选项.indices()) w.显示选项[column].setValue(1);
    LayoutDesigner& d = w.designer;
    click(d.纸张大小[1]);  // A5
    click(d.列印方向[0]);
    const std::size_t before = printer.documents().size();
    // The question and its answer are queued before the click that raises it. Nothing left pending
    // afterwards shows that it was really asked.
    messages.expect(kListTooWide, MsgAnswer::No);
    click(w.列印功能[1]);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(printer.documents().size(), before);
    // Printing the page shown asks the same question. After a No its flag must be back at "0",
    // just as after a print that went through.
    messages.expect(kListTooWide, MsgAnswer::No);
    click(w.列印本页);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(printer.documents().size(), before);
    EXPECT_EQ(w.列印本页.Tag(), "0");
    // Yes prints in spite of the width, so the question is a warning and not a bar.
    messages.expect(kListTooWide, MsgAnswer::Yes);
    click(w.列印功能[1]);
    EXPECT_EQ(printer.documents().size(), before + 1);
}

TEST_F(DesignerTableTest, AFailedPrintIsReportedAndTheFlagReturns) {
    月结视窗& w = openStatementOf(2);
    printer.failNextDocument("印表机离线");
    messages.expect("列印失败 : 印表机离线");
    click(w.列印本页);
    EXPECT_EQ(messages.pending(), 0u);
    // The flag has to be put back on the way out of a failure too, or the next print would still
    // be taken for a single page.
    EXPECT_EQ(w.列印本页.Tag(), "0");
}

}  // namespace
}  // namespace tallyro
