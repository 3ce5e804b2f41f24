// The entry grid as it is drawn (canvas size, row bottoms, fitted columns,
// bands, rules, scroll bars), cleared, and edited with the cell editor.
#include "purchases/进货商窗.h"

#include "purchase_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::pasteWithKeys;
using forms::testing::pressKey;
using forms::testing::typeText;

// Draws the entry grid from entryGrid and checks the result through the recorded draw operations,
// the edge arrays rowBottoms and columnRights, and the places of the viewport, scroll bars and
// editor. 今天出售记录 does the drawing and sets those edges, so a test that changes entryGrid directly
// calls it again before it looks. The editor tests go on from a drawn grid: a click opens 修改框 over
// the cell, the keys go to 修改区, and Enter in a text cell stores the text and draws the grid anew.
// Positions of rows and columns come from the drawing, so font and contents must be set before it.
class EntryGridTest : public test::PurchaseWindowTest {
protected:
    // The 800 x 600 test changes the screen size outside the window object, so it is put back
    // after every test, also after one stopped by a failed ASSERT; otherwise later tests would
    // open their windows on the small screen.
    void TearDown() override {
        forms::resetScreenPixels();
        test::PurchaseWindowTest::TearDown();
    }
    // Copies the operations of one kind in the order they were drawn. Tests index into the result
    // (the rules under the rows come before those after the columns), so the order is part of what
    // they check.
    static std::vector<forms::DrawOp> opsOf(const 进货商窗& w, forms::DrawOp::Kind kind) {
        std::vector<forms::DrawOp> ops;
        for (const forms::DrawOp& op : w.出售表格.drawOps())
            if (op.kind == kind) ops.push_back(op);
        return ops;
    }
};

// ---- Drawing ----

TEST_F(EntryGridTest, AnEmptyGridDrawsTheBandedCaptionRowOnly) {
    进货商窗& w = openEntry();
    w.今天出售记录();
    EXPECT_TRUE(w.出售表格.Visible());
    EXPECT_EQ(w.出售表格.Height(), 255 + 30);
    EXPECT_EQ(w.出售表格.Width(), w.columnRights[14]);
    const std::vector<forms::DrawOp> texts = drawnTexts(w);
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts[0].text, "删除");
    EXPECT_EQ(texts[14].text, "备注");
    const std::vector<forms::DrawOp> bands = opsOf(w, forms::DrawOp::Kind::FilledBox);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].y1, 0);
    EXPECT_EQ(bands[0].y2, 255);
    // The edges kept for tracking lie 45 beyond the drawn ones: the caption row ends at 255 on the
    // canvas and is kept as 300.
    EXPECT_EQ(w.rowBottoms[0], 300);
}

TEST_F(EntryGridTest, ThreeRowsAtFontTenGiveTheCanvasAndTheRowBottoms) {
    进货商窗& w = openEntry();
    fillGrid(w, 3);
    // Three data rows and the caption row make 4 * 255 + 30 = 1050. The row bottoms follow as 45 +
    // 255 * (r + 1), so row 3 gives 1065, and the entry after the last row stays 0.
    EXPECT_EQ(w.出售表格.Height(), 1050);
    EXPECT_EQ(std::vector<int>(w.rowBottoms.begin(), w.rowBottoms.begin() + 5),
              (std::vector<int>{300, 555, 810, 1065, 0}));
    EXPECT_EQ(w.出售表格.FontName(), "宋体");
    EXPECT_EQ(w.出售表格.FontSize(), 10);
    EXPECT_EQ(w.修改框.Height(), 270);
    EXPECT_EQ(w.修改区.FontSize(), 10);
}

TEST_F(EntryGridTest, EachColumnPrintsAfterThePreviousEdgeAndEndsAfterItsWidestText) {
    进货商窗& w = openEntry();
    fillGrid(w, 3);
    w.entryGrid[2][entryColumn::productName] = "很长的商品名称";
    w.今天出售记录();
    int filled = 0;
    for (int c = 0; c < 15; ++c) {
        // The first column's text starts at 60 and the others 120 after the previous edge. With
        // 120 more after the widest text, the edges are cumulative: one longer text moves every
        // column to its right. The first column ends at 60 + widest + 60, hence its own formula
        // below.
        const double textLeft = c == 0 ? 60 : w.columnRights[static_cast<std::size_t>(c - 1)] + 120;
        double widest = 0;
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(drawnCell(w, r, c), cell(w, r, c)) << r << " " << c;
            widest = std::max(widest, w.出售表格.TextWidth(cell(w, r, c)));
            filled += cell(w, r, c).empty() ? 0 : 1;
        }
        const double right = c == 0 ? widest + 120 : textLeft + widest + 120;
        EXPECT_EQ(w.columnRights[static_cast<std::size_t>(c)], right) << c;
    }
    // An empty cell draws no text at all, so the number of text operations equals the number of
    // filled cells, captions included.
    EXPECT_EQ(static_cast<int>(drawnTexts(w).size()), filled);
    EXPECT_EQ(w.出售表格.TextWidth("很长的商品名称"), 1400);  // the name column's widest
    EXPECT_EQ(w.columnRights[4], w.columnRights[3] + 120 + 1400 + 120);
    // Rules: one under each row across the drawing, one after each column but the last.
    const std::vector<forms::DrawOp> lines = opsOf(w, forms::DrawOp::Kind::Line);
    // The first four lines are the row rules, at 255, 510, 765 and 1020; the column rules follow
    // from index 4. Index 17 is therefore 4 + 13, the rule after column 13, the last but one.
    ASSERT_EQ(lines.size(), 4u + 14u);
    for (const forms::DrawOp& line : lines) EXPECT_EQ(line.color, forms::rgb(192, 192, 192));
    EXPECT_EQ(lines[0].y1, 255);
    EXPECT_EQ(lines[3].y1, 1020);
    EXPECT_EQ(lines[4].x1, w.columnRights[0]);
    EXPECT_EQ(lines[4].y2, 1020);
    EXPECT_EQ(lines[17].x1, w.columnRights[13]);
}

// A row of the longest real values: the grid scrolls sideways, and its
// texts show whole but for the columns its viewport cuts, which scroll into
// view.
TEST_F(EntryGridTest, ARowOfTheLongestValuesShowsEveryTextWhole) {
    进货商窗& w = openEntry();
    fillGrid(w, 3);
    EntryGridRow& row = w.entryGrid[1];
    row[entryColumn::supplier] = "大同国际贸易股份有限公司";
    row[entryColumn::category] = "进口休闲零食";
    row[entryColumn::productName] = "特级原味综合坚果礼盒装A";
    row[entryColumn::purchasePrice] = "1234567.89";
    row[entryColumn::quantity] = "99999";
    row[entryColumn::amount] = "1234554.32";
    w.今天出售记录();
    // Drops one finding only: the canvas itself being cut by its container, which is expected of a
    // grid wider than its viewport. The same problem on another control, or another problem on the
    // canvas, still fails the test.
    const auto notScrolledOff = [&w] {
        std::vector<forms::testing::FitFinding> findings;
        for (const forms::testing::FitFinding& finding : forms::testing::fitFindings(w))
            if (!(finding.control == &w.出售表格 && finding.problem == "is cut by the edge of its container"))
                findings.push_back(finding);
        return findings;
    };
    EXPECT_TRUE(notScrolledOff().empty()) << forms::testing::describe(notScrolledOff());
}

TEST_F(EntryGridTest, BandsFollowTheColourSchemeOnEveryOtherRow) {
    // Rows 0 and 2 of the four drawn are banded, which gives two bands, the second at 2 * 255 =
    // 510. With no band expected the colour of the last case is not compared, since the loop over
    // the bands has nothing to run on.
    const struct { const char* scheme; int bands; forms::Color colour; } cases[] = {
        {"", 2, forms::rgb(218, 218, 218)}, {"3", 2, forms::rgb(226, 177, 255)}, {"7", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        settings[settingsElement::tableColourScheme] = c.scheme;
        进货商窗& w = openEntry();
        fillGrid(w, 3);
        const std::vector<forms::DrawOp> bands = opsOf(w, forms::DrawOp::Kind::FilledBox);
        ASSERT_EQ(static_cast<int>(bands.size()), c.bands);
        for (std::size_t k = 0; k < bands.size(); ++k) {
            EXPECT_EQ(bands[k].color, c.colour);
            EXPECT_EQ(bands[k].y1, 510.0 * static_cast<double>(k));  // rows 0 and 2
            EXPECT_EQ(bands[k].y2 - bands[k].y1, 255);
        }
        reopen();
    }
}

TEST_F(EntryGridTest, ATallGridGetsTheVerticalBarAndTheViewportNarrowsOncePerDrawing) {
    进货商窗& w = openEntry();
    const double viewportWidth = w.新进货窗.Width() - 600, viewportHeight = w.新进货窗.Height() - 960;
    fillGrid(w, 40);
    // fillGrid has drawn the grid already, so this is a second drawing with the bar in place. The
    // viewport must be worked out from the panel's size again; taking the bar's width off the
    // current width would narrow it at each drawing.
    w.今天出售记录();
    ASSERT_TRUE(w.卷轴上下.Visible());
    EXPECT_FALSE(w.卷轴左右.Visible());
    EXPECT_EQ(w.限制范围.Width(), viewportWidth - w.卷轴上下.Width());
    EXPECT_EQ(w.卷轴上下.Left(), w.限制范围.Left() + viewportWidth - w.卷轴上下.Width());
    EXPECT_EQ(w.卷轴上下.Top(), w.限制范围.Top());
    EXPECT_EQ(w.卷轴上下.Height(), viewportHeight);
    EXPECT_EQ(w.卷轴上下.Max(), scrollSteps(255.0 * 41 + 30 - viewportHeight, 360, 15));
}

// The two bars depend on each other: the horizontal one takes its height from the viewport, and
// that leaves more of the canvas out of sight for the vertical one. The vertical range has to be
// computed after the shortening, or the last rows could not be scrolled fully into view.
TEST_F(EntryGridTest, AWideGridGetsTheHorizontalBarAndShortensTheViewportOnlyOnce) {
    进货商窗& w = openEntry();
    const double viewportHeight = w.新进货窗.Height() - 960;
    fillGrid(w, 40);
    w.entryGrid[3][entryColumn::remark] = std::string(200, 'x');
    w.今天出售记录();
    ASSERT_TRUE(w.卷轴左右.Visible());
    const double shortened = viewportHeight - w.卷轴左右.Height();
    EXPECT_EQ(w.限制范围.Height(), shortened);
    EXPECT_EQ(w.卷轴左右.Top(), w.限制范围.Top() + shortened);
    EXPECT_EQ(w.卷轴左右.Width(), w.限制范围.Width());
    EXPECT_EQ(w.卷轴左右.Max(), scrollSteps(w.出售表格.Width() - w.限制范围.Width(), 360, 30));
    // The vertical bar's range follows the shorter viewport.
    EXPECT_EQ(w.卷轴上下.Max(), scrollSteps(w.出售表格.Height() - shortened, 360, 15));
    w.今天出售记录();
    EXPECT_EQ(w.限制范围.Height(), shortened);
}

// On an 800 x 600 screen the bar scrolled to its end shows the last of 30
// rows whole, and the editor of its cell, clicked where it shows, lies
// inside the viewport clear of the scroll bars.
TEST_F(EntryGridTest, At800x600TheThirtiethRowScrollsWhollyIntoViewAndItsEditorIsClearOfTheBars) {
    // The screen size has to be set before the window is opened. 最大化设定, if still enabled, is fired
    // by hand so that its work is done before the entry panel opens and the grid is laid out.
    forms::setScreenPixels(800, 600);
    进货商窗& w = open();
    if (w.最大化设定.Enabled()) w.最大化设定.fire();
    forms::testing::click(w.新增进货钮);
    fillGrid(w, 30);
    ASSERT_TRUE(w.卷轴上下.Visible());
    forms::testing::dragThumb(w.卷轴上下, w.卷轴上下.Max());

    const forms::testing::WindowRect viewport = forms::testing::rectOnWindow(w.限制范围);
    const forms::testing::WindowRect canvas = forms::testing::rectOnWindow(w.出售表格);
    // A row's top is the bottom of the row before it, and both kept edges carry the extra 45,
    // which is taken off here. The canvas rectangle must be read after the thumb is dragged,
    // because scrolling moves the canvas.
    const double rowTop = canvas.top + w.rowBottoms[29] - 45, rowBottom = canvas.top + w.rowBottoms[30] - 45;
    EXPECT_GE(rowTop, viewport.top);
    EXPECT_LE(rowBottom, viewport.top + viewport.height);

    const double x = canvas.left + cellX(w, entryColumn::productName), y = (rowTop + rowBottom) / 2;
    // The move comes first because a click acts on the cell tracked by the last pointer move, not
    // on the position of the click itself.
    forms::testing::mouseMoveAt(w, x, y);
    forms::testing::clickAt(w, x, y);
    ASSERT_TRUE(w.修改框.Visible());
    EXPECT_EQ(w.selectedCell[1], 30);
    const forms::testing::WindowRect editor = forms::testing::rectOnWindow(w.修改框);
    EXPECT_LE(editor.top + editor.height, viewport.top + viewport.height);
    for (const forms::ScrollBar* bar : {static_cast<const forms::ScrollBar*>(&w.卷轴左右),
                                        static_cast<const forms::ScrollBar*>(&w.卷轴上下)})
        if (bar->Visible()) {
            EXPECT_FALSE(editor.meets(forms::testing::rectOnWindow(*bar)));
        }
    EXPECT_TRUE(forms::testing::frontmostAtCentre(w.修改框));
}

// ---- Clearing ----

TEST_F(EntryGridTest, ClearingEmptiesTheGridAndHidesEverythingOverIt) {
    进货商窗& w = openEntry();
    fillGrid(w, 40);
    w.entryGrid[3][entryColumn::remark] = std::string(200, 'x');
    w.今天出售记录();
    // Clearing has to show this control again, so it is hidden first; likewise the long remark
    // brings up both bars and the pop-ups are opened, so that each check below sees a real change.
    w.进货储存_遮.setVisible(false);
    showEntryPopups(w);
    forms::testing::click(w.清除表格);
    // The count includes the caption row, so an empty grid has 1, not 0. The captions stay in row
    // 0 while the edges go back to 0 until the next drawing.
    EXPECT_EQ(w.entryRowCount, 1);
    for (int c = 0; c < 15; ++c) EXPECT_EQ(cell(w, 0, c), kEntryGridCaptions[static_cast<std::size_t>(c)]);
    EXPECT_EQ(cell(w, 0, 15), "");
    EXPECT_EQ(cell(w, 1, entryColumn::productName), "");
    EXPECT_EQ(cell(w, 3, entryColumn::remark), "");
    EXPECT_EQ(w.rowBottoms[0], 0);
    EXPECT_EQ(w.columnRights[14], 0);
    EXPECT_FALSE(w.出售表格.Visible());
    EXPECT_TRUE(w.出售表格.drawOps().empty());
    EXPECT_EQ(w.出售表格.Top(), -15);
    EXPECT_EQ(w.出售表格.Left(), -15);
    EXPECT_FALSE(w.卷轴上下.Visible());
    EXPECT_FALSE(w.卷轴左右.Visible());
    EXPECT_TRUE(w.进货储存_遮.Visible());
    EXPECT_FALSE(anyEntryPopupShown(w));
    EXPECT_EQ(w.限制范围.Width(), w.新进货窗.Width() - 600);
    EXPECT_EQ(w.限制范围.Height(), w.新进货窗.Height() - 960);
}

TEST_F(EntryGridTest, TheClearButtonShowsItsPressedAndHoverPictures) {
    进货商窗& w = openEntry();
    forms::testing::mouseMove(w.清除表格);
    EXPECT_TRUE(showsElement(w.清除表格, "取消图", 1));
    forms::testing::mouseDown(w.清除表格);
    EXPECT_TRUE(showsElement(w.清除表格, "取消图", 2));
    // The button gets its plain picture back through a pointer move over the panel behind it, at a
    // point away from the button.
    forms::testing::mouseMove(w.新进货窗, 0, 0, 3000, 300);
    EXPECT_TRUE(showsElement(w.清除表格, "取消图", 0));
}

// ---- The cell editor ----

TEST_F(EntryGridTest, TheEditorRefusesQuotesCommasAndPasteAndStoresSpacesAsIdeographic) {
    进货商窗& w = openEntry();
    fillGrid(w, 2);
    clickCell(w, 2, entryColumn::productName);
    ASSERT_TRUE(w.修改框.Visible());
    EXPECT_TRUE(w.修改区.hasFocus());
    EXPECT_EQ(w.修改区.Text(), "名2");
    // The selection is counted in characters, not in bytes: 名2 is two. Because all of it is
    // selected, the first typed character replaces the old text.
    EXPECT_EQ(w.修改区.SelLength(), 2);  // the whole text, replaced by what is typed
    // The comma and the quote are dropped as they are typed and the paste adds nothing, leaving
    // \"abc d\" in the editor. The ordinary space is kept there and becomes an ideographic one
    // only when Enter stores the text.
    typeText(w, "a,b\"c d");
    pasteWithKeys(w, "粘贴");
    EXPECT_EQ(w.修改区.Text(), "abc d");
    typeText(w, "\r");
    EXPECT_EQ(cell(w, 2, entryColumn::productName), "abc　d");
    EXPECT_FALSE(w.修改框.Visible());
    EXPECT_EQ(drawnCell(w, 2, entryColumn::productName), "abc　d");  // drawn again
}

TEST_F(EntryGridTest, EnterOnAnEmptiedEditorEmptiesTheCell) {
    进货商窗& w = openEntry();
    fillGrid(w, 2);
    clickCell(w, 1, entryColumn::remark);
    w.修改区.setText("备注");
    typeText(w, "\r");
    EXPECT_EQ(cell(w, 1, entryColumn::remark), "备注");
    clickCell(w, 1, entryColumn::remark);
    // One Backspace is enough for the two characters because opening the editor selects the whole
    // text.
    pressKey(w, forms::key::Back);
    EXPECT_EQ(w.修改区.Text(), "");
    typeText(w, "\r");
    EXPECT_EQ(cell(w, 1, entryColumn::remark), "");
}

// Price and quantity take their figure from the keypad alone: a digit, the
// point or Backspace typed presses its key there (the point only in a
// price, as on the keypad); any other key does nothing, and Enter is
// refused, the cell keeping its figure until the keypad's equals.
TEST_F(EntryGridTest, PriceAndQuantityTakeTypedFiguresThroughTheKeypadAndRefuseEnter) {
    进货商窗& w = openEntry();
    fillGrid(w, 1);
    for (int column : {entryColumn::purchasePrice, entryColumn::quantity}) {
        clickCell(w, 1, column);
        ASSERT_TRUE(w.修改框.Visible()) << column;
        EXPECT_EQ(w.修改区.Text(), "0");
        EXPECT_TRUE(w.修改区.hasFocus());
        // In the price cell 1, 2, the point and 5 get through, giving 12.5, and Backspace leaves
        // \"12.\". In the quantity cell the point is refused too, so 125 becomes 12. The first
        // digit replaces the 0 shown at opening.
        typeText(w, "1a2,.5");
        pressKey(w, forms::key::Back);
        typeText(w, "\r");
        EXPECT_EQ(w.修改区.Text(), column == entryColumn::purchasePrice ? "12." : "12");
        EXPECT_EQ(cell(w, 1, column), "0");
        EXPECT_TRUE(w.修改框.Visible());
        EXPECT_TRUE(w.数字框.Visible()) << "the keypad takes these cells";
    }
}

TEST_F(EntryGridTest, AtFontTwelveRowThreeHundredOfAFullSizeGridIsClicked) {
    进货商窗& w = openEntry();
    chooseItem(w.文字大小, 2);
    fillGrid(w, 300);
    // At this font a row is 325 high, so row 300 ends at 45 + 301 * 325 = 97870 and its editor
    // starts at 97500. Such positions do not fit in 16 bits, so the edges, the pointer tracking
    // and the editor's place all need a wider type.
    EXPECT_EQ(w.rowBottoms[300], 45 + 301 * 325);
    clickCell(w, 300, entryColumn::productName);
    EXPECT_EQ(w.selectedCell[1], 300);
    EXPECT_EQ(w.修改区.Text(), "名300");
    EXPECT_EQ(w.修改框.Top(), 300 * 325);
    typeText(w, "改\r");
    EXPECT_EQ(cell(w, 300, entryColumn::productName), "改");
}

}  // namespace
}  // namespace tallyro
