// The stocktaking sheet's paper and printing: the page layout in twips on
// the drawn paper, the paper sizes and directions with their scroll bars,
// the handle and the marker, the settings panel, copies, and printing the
// whole sheet or one page on the recording printer.
#include "stock/库存管理.h"

#include "stocktaking_fixture.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;

class StocktakingPrintTest : public test::StocktakingTest {
protected:
    // A document must have been printed already, since back() on an empty list is undefined. Most
    // tests assert the number of documents first.
    const forms::PrintedDocument& lastDocument() const { return printer.documents().back(); }
    // Drags a control by (dx, dy) with the left button.
    static void drag(forms::Image& control, double dx, double dy) {
        mouseDown(control, forms::kLeftButton, 0, 120, 120);
        mouseMove(control, forms::kLeftButton, 0, 120 + dx, 120 + dy);
        mouseUp(control, forms::kLeftButton, 0, 120 + dx, 120 + dy);
    }
    // The first text on a drawn or printed page is the caption 种类. at(0) throws on a page without
    // text instead of reading past the end.
    static DrawOp firstText(const std::vector<DrawOp>& ops) { return textsOf(ops).at(0); }
    static int dataRowsOn(const std::vector<DrawOp>& ops) { return static_cast<int>(namesOn(ops).size()); }
    static bool hasFooter(const std::vector<DrawOp>& ops) { return hasText(ops, kStocktakingFooter); }
};

// ---- The page ----

TEST_F(StocktakingPrintTest, AnA4PageAtSizeTenHoldsTheCaptionsAndSixtyOneRows) {
    库存管理& w = openSheet(numbered(100));
    EXPECT_EQ(w.列印纸张.Width(), 12000);
    EXPECT_EQ(w.列印纸张.Height(), 16700);
    EXPECT_EQ(w.列印位置.Left(), 240);
    EXPECT_EQ(w.列印位置.Top(), 240);
    EXPECT_EQ(w.列印底线.Y1(), 16100);
    const std::vector<DrawOp>& ops = w.列印纸张.drawOps();
    const DrawOp captions = firstText(ops);
    EXPECT_EQ(captions.text, "种类");
    EXPECT_TRUE(captions.font.bold);
    EXPECT_EQ(captions.font.name, "宋体");
    EXPECT_EQ(captions.font.size, 10);
    EXPECT_EQ(captions.x1, 330);
    EXPECT_EQ(captions.y1, 285);
    // A row is taken while its top is no lower than the limit less 240, here 16100 - 240 = 15860.
    // Row 61 starts at 285 + 61 x 255 = 15840 and fits, while row 62 at 16095 does not.
    EXPECT_EQ(dataRowsOn(ops), 61);
    EXPECT_EQ(w.pageLastRow, 61);
    const std::vector<DrawOp> names = textsOf(ops);
    // The texts run down the first column, caption first, so index 61 is the 61st data row and
    // index 0 the caption.
    EXPECT_EQ(names.at(61).y1, 285 + 61 * 255) << "the 61st row, whose next line would start at 16095";
    EXPECT_FALSE(names.at(61).font.bold);
    EXPECT_FALSE(hasFooter(ops));

    // The rules: boxes with one side of no length, black.
    EXPECT_TRUE(opsOf(ops, DrawOp::Kind::Line).empty());
    const std::vector<DrawOp> rules = opsOf(ops, DrawOp::Kind::Box);
    ASSERT_EQ(rules.size(), 7u + 63u) << "seven upright rules, one above each of 62 lines and one below";
    EXPECT_EQ(rules[0].x1, 240);
    EXPECT_EQ(rules[0].x2, 240);
    EXPECT_EQ(rules[0].y1, 240);
    EXPECT_EQ(rules[0].y2, 240 + 62 * 255);
    EXPECT_EQ(rules[0].color, forms::rgb(0, 0, 0));
    // The column is as wide as its caption measured in the regular font, with 90 before the text
    // and 60 after it.
    EXPECT_EQ(rules[1].x1, 330 + forms::textWidth({"宋体", 10}, "种类") + 60);
    EXPECT_EQ(rules.back().y1, 240 + 62 * 255);
    EXPECT_EQ(rules.back().x2, rules[6].x1);
}

TEST_F(StocktakingPrintTest, TheFooterTakesSixtyTwipsAndStandsUnderTheLastPageOnly) {
    库存管理& w = openSheet(numbered(100));
    click(w.页尾列印);
    // The footer lowers the last allowed row top from 15860 to 15800, and row 61 at 15840 no
    // longer fits. The room is kept on page one as well, although the footer is not drawn there.
    EXPECT_EQ(dataRowsOn(w.列印纸张.drawOps()), 60);
    EXPECT_FALSE(hasFooter(w.列印纸张.drawOps()));
    nextPage(w);
    const std::vector<DrawOp>& ops = w.列印纸张.drawOps();
    EXPECT_EQ(dataRowsOn(ops), 40);
    ASSERT_TRUE(hasFooter(ops));
    const DrawOp footer = textsOf(ops).back();
    EXPECT_EQ(footer.text, kStocktakingFooter);
    EXPECT_FALSE(footer.font.bold);
    EXPECT_EQ(footer.x1, 330);
    // The caption line and 40 rows make 41 lines, so the closing rule is at 240 + 41 x 255 = 10695
    // and the footer starts at 10875.
    const double bottomRule = 240 + 41 * 255;
    EXPECT_EQ(opsOf(ops, DrawOp::Kind::Box).back().y1, bottomRule);
    EXPECT_EQ(footer.y1, bottomRule + 180);
}

TEST_F(StocktakingPrintTest, LyingPaperHidesTheMarkerAndLineAndBreaksAtItsOwnLimit) {
    库存管理& w = openSheet(numbered(100));
    openSettings(w);
    click(w.列印方向[1]);
    EXPECT_EQ(w.列印纸张.Width(), 16700);
    EXPECT_EQ(w.列印纸张.Height(), 12000);
    EXPECT_EQ(w.列印底线.Y1(), 11400);
    EXPECT_FALSE(w.列印底线.Visible());
    EXPECT_FALSE(w.指标.Visible());
    // 285 + 43 x 255 passes 11400 - 240: the 42nd row ends the page.
    EXPECT_EQ(w.pageLastRow, 42);
    click(w.列印方向[0]);
    EXPECT_TRUE(w.列印底线.Visible());
    EXPECT_TRUE(w.指标.Visible());
    EXPECT_EQ(w.列印底线.X2(), 12000);
    // The marker's top is the paper's top plus the line's position less 210, and its left is the
    // paper's left less 270. Going back to upright paper must restore both along with the line's
    // length.
    EXPECT_EQ(w.指标.Top(), 240 + 16100 - 210);
    EXPECT_EQ(w.指标.Left(), 240 - 270);
}

TEST_F(StocktakingPrintTest, PaperAndDirectionRedrawTheCurrentPageWithoutGoingBack) {
    库存管理& w = openSheet(numbered(200));
    nextPage(w);
    openSettings(w);
    click(w.纸张大小[2]);
    EXPECT_EQ(w.列印纸张.Width(), 10300);
    EXPECT_EQ(w.下一页.Tag(), "2");
    // pageFirstRow counts the rows before the page, so 61 means that the page begins with row 62.
    // Redrawing on B5 keeps that start and only brings the end forward, to row 114.
    EXPECT_EQ(w.pageFirstRow, 61);
    // B5: the limit at 14650 - 600 - 240; 285 + 54 x 255 passes it.
    EXPECT_EQ(w.pageLastRow, 61 + 53);
}

TEST_F(StocktakingPrintTest, AnA5PaperIsCentredInAWideWindowWithoutAHorizontalBar) {
    forms::setScreenPixels(1024, 768);
    库存管理& w = openSheet(numbered(10));
    ASSERT_EQ(w.Width(), 15000);
    openSettings(w);
    click(w.纸张大小[1]);
    // Centred on the whole window width: (15000 - 8350) / 2 = 3325. The marker moves along with
    // the paper.
    EXPECT_EQ(w.列印纸张.Left(), 3325);
    EXPECT_EQ(w.列印纸张.Top(), 240);
    EXPECT_EQ(w.列印纸张.Height(), 12000);
    EXPECT_TRUE(w.卷轴上下.Visible());
    EXPECT_FALSE(w.卷轴左右.Visible());
    EXPECT_EQ(w.指标.Left(), 3325 - 270);
}

TEST_F(StocktakingPrintTest, TheBarsScrollTheA4PaperThreeHundredAndSixtyAStep) {
    库存管理& w = openSheet(numbered(10));
    // This is the area's height before the horizontal bar takes its 255. The vertical bar's Max is
    // worked out from this larger height, 7170, and both Max values are rounded to the nearest
    // step: 28.9 to 29 and 3.06 to 3.
    const double areaHeight = 9000 - (345 + 1440) - 45;
    EXPECT_TRUE(w.卷轴上下.Visible());
    EXPECT_EQ(w.卷轴上下.Top(), 1440);
    EXPECT_EQ(w.卷轴上下.Height(), 8610 - 45 - 1440);
    // (16700 + 840 - 7170 + 20) / 360 = 28.9
    EXPECT_EQ(w.卷轴上下.Max(), 29);
    EXPECT_TRUE(w.卷轴左右.Visible());
    EXPECT_EQ(w.卷轴左右.Width(), w.卷轴上下.Left() - 45);
    // The area narrowed by the vertical bar: (12000 + 720 - 11640 + 20) / 360 = 3.06
    EXPECT_EQ(w.列印范围.Width(), w.卷轴上下.Left() - 60);
    EXPECT_EQ(w.卷轴左右.Max(), 3);
    EXPECT_EQ(w.列印范围.Height(), areaHeight - 255);

    w.卷轴上下.setValue(10);
    EXPECT_EQ(w.列印纸张.Top(), 240 - 3600);
    EXPECT_EQ(w.指标.Top(), 16100 + 240 - 3600 - 210) << "the marker stays on the line";
    w.卷轴左右.setValue(2);
    EXPECT_EQ(w.列印纸张.Left(), 240 - 720);

    openSettings(w);
    click(w.纸张大小[1]);
    EXPECT_EQ(w.卷轴上下.Value(), 0) << "another paper starts unscrolled";
    EXPECT_EQ(w.列印纸张.Top(), 240);
}

// ---- The handle and the marker ----

TEST_F(StocktakingPrintTest, TheHandleStopsAtTheCornerAndTheTableFollowsIt) {
    库存管理& w = openSheet(numbered(130));
    nextPage(w);
    // The button stays down until the checks on the paging are done, because the move alone sends
    // the sheet back to page one. The table is checked after the release, with its text 90 right
    // of the handle and 45 below it.
    mouseDown(w.列印位置, forms::kLeftButton, 0, 120, 120);
    mouseMove(w.列印位置, forms::kLeftButton, 0, -5000, -5000);
    EXPECT_EQ(w.列印位置.Left(), 30);
    EXPECT_EQ(w.列印位置.Top(), 30);
    EXPECT_FALSE(w.下一页.Enabled()) << "a move goes back to page one";
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_FALSE(w.上一页.Enabled());
    mouseUp(w.列印位置, forms::kLeftButton, 0, -5000, -5000);
    const std::vector<DrawOp>& ops = w.列印纸张.drawOps();
    const DrawOp border = opsOf(ops, DrawOp::Kind::Box).at(0);
    EXPECT_EQ(border.x1, 30);
    EXPECT_EQ(border.y1, 30);
    EXPECT_EQ(firstText(ops).x1, 120);
    EXPECT_EQ(firstText(ops).y1, 75);
    EXPECT_EQ(namesOn(ops).front(), "品1");

    drag(w.列印位置, 50000, 50000);
    // The handle keeps 30 from the right edge and 60 from the foot of the paper, beyond its own
    // 240.
    EXPECT_EQ(w.列印位置.Left(), 12000 - 30 - 240);
    EXPECT_EQ(w.列印位置.Top(), 16700 - 60 - 240);
    mouseMove(w.列印位置, 0, 0, 120, 120);
    EXPECT_EQ(w.列印位置.Left(), 12000 - 30 - 240) << "without the left button it stays";
}

TEST_F(StocktakingPrintTest, AHandleOffASmallerPaperComesBackOntoIt) {
    库存管理& w = openSheet(numbered(10));
    drag(w.列印位置, 10000, 14000);
    ASSERT_GT(w.列印位置.Top(), 12000);
    openSettings(w);
    click(w.纸张大小[1]);
    // On A5 the handle at 10240 by 14240 would lie off the paper both ways. It comes back to 360
    // from the right and bottom edges, not to the nearer bound used while dragging.
    EXPECT_EQ(w.列印位置.Top(), 12000 - 360);
    EXPECT_EQ(w.列印位置.Left(), 8350 - 360);
}

TEST_F(StocktakingPrintTest, TheMarkerMovesTheLimitAndStopsAtTheAreasEdges) {
    库存管理& w = openSheet(numbered(100));
    // At step 29 the paper's top is 240 - 10440 = -10200, which puts the marker at 5690, inside
    // the area. Unscrolled it would lie below the area, and the first drag would jump to the
    // area's foot.
    w.卷轴上下.setValue(29);  // scrolled down to the marker
    const double paperTop = 240 - 29 * 360;
    const double top = 16100 + paperTop - 210;
    ASSERT_EQ(w.指标.Top(), top);
    drag(w.指标, 0, -2550);
    EXPECT_EQ(w.指标.Top(), top - 2550);
    EXPECT_EQ(w.列印底线.Y1(), 16100 - 2550);
    EXPECT_EQ(w.列印底线.Y2(), 16100 - 2550);
    // The limit is now 13550, so a row may start at 13310 at the latest. Row 51 starts at 13290
    // and fits, row 52 at 13545 does not.
    EXPECT_EQ(w.pageLastRow, 51);
    drag(w.指标, 0, 105 - w.指标.Top());
    EXPECT_EQ(w.指标.Top(), 30) << "a marker above 120 jumps to 30";
    EXPECT_EQ(w.列印底线.Y1(), 30 + 210 - paperTop);
    drag(w.指标, 0, 45000);
    EXPECT_EQ(w.指标.Top(), w.列印范围.Height() - 420);
}

TEST_F(StocktakingPrintTest, AMarkerDraggedBelowTheAreaStopsAtItsFoot) {
    库存管理& w = openSheet(numbered(100));
    ASSERT_GT(w.指标.Top(), w.列印范围.Height()) << "unscrolled, the marker lies below the area";
    drag(w.指标, 0, -15);
    // Even 15 up is enough: the bound is applied to the marker's new place, far below the area,
    // and the line follows it to 210 below the marker, less the paper's top of 240.
    EXPECT_EQ(w.指标.Top(), w.列印范围.Height() - 420);
    EXPECT_EQ(w.列印底线.Y1(), w.列印范围.Height() - 420 + 210 - 240);
}

// ---- The settings panel ----

TEST_F(StocktakingPrintTest, TheFunctionButtonsShowNothingWhilePressedAndActWhenLetGo) {
    库存管理& w = openSheet(numbered(10));
    mouseDown(w.列印功能[2]);
    EXPECT_TRUE(w.列印功能[2].Picture().isEmpty());
    EXPECT_FALSE(w.纸张设定窗.Visible());
    mouseUp(w.列印功能[2]);
    EXPECT_FALSE(w.列印功能[2].Picture().isEmpty());
    EXPECT_TRUE(w.纸张设定窗.Visible());
    EXPECT_GT(w.纸张设定窗.zIndex(), w.列印范围.zIndex());
    mouseMove(w.列印纸张);
    EXPECT_FALSE(w.纸张设定窗.Visible()) << "the pointer over the paper puts the settings away";
    openSettings(w);
    mouseMove(w.列印范围);
    EXPECT_FALSE(w.纸张设定窗.Visible());

    openSettings(w);
    // This button leaves the sheet: the paper, its bars and both settings panes go, the two tables
    // come back, and nothing may be printed on the way.
    press(w.列印功能[3]);
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &w.列印设定窗, &w.卷轴上下, &w.卷轴左右, &w.列印范围, &w.纸张设定窗})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_TRUE(w.保质表窗.Visible());
    EXPECT_TRUE(w.数量表窗.Visible());
    EXPECT_TRUE(printer.documents().empty());
}

TEST_F(StocktakingPrintTest, CopiesGoUpAndDownByOneNeverBelowOneAndTakeDigitsOnly) {
    库存管理& w = openSheet(numbered(10));
    openSettings(w);
    EXPECT_EQ(w.列印份数.Text(), "1");
    click(w.份数按钮[1]);
    EXPECT_EQ(w.列印份数.Text(), "1");
    click(w.份数按钮[0]);
    click(w.份数按钮[0]);
    EXPECT_EQ(w.列印份数.Text(), "3");
    click(w.份数按钮[1]);
    EXPECT_EQ(w.列印份数.Text(), "2");
    // An empty box counts as 0, so one step up gives 1.
    w.列印份数.setText("");
    click(w.份数按钮[0]);
    EXPECT_EQ(w.列印份数.Text(), "1");
    w.列印份数.setText("");
    typeInto(w.列印份数, "a4b-.");
    EXPECT_EQ(w.列印份数.Text(), "4");
}

// The up arrow at 9999 gives the message a fifth digit typed gives.
TEST_F(StocktakingPrintTest, TheUpArrowAtTheBoundSaysSoAndKeepsTheCopies) {
    库存管理& w = openSheet(numbered(10));
    openSettings(w);
    w.列印份数.setText("9999");
    // The expected message is registered before the click that raises it, and pending() at 0 then
    // proves that it was shown.
    messages.expect("列印份数超出范围：最大 9999");
    click(w.份数按钮[0]);
    EXPECT_EQ(messages.pending(), 0u) << "the message came";
    EXPECT_EQ(w.列印份数.Text(), "9999");
}

TEST_F(StocktakingPrintTest, KeysInTheTextSizeBoxChangeNothing) {
    库存管理& w = openSheet(numbered(10));
    openSettings(w);
    // The window is activated and the box given the focus first, so that the keys are aimed at the
    // box.
    forms::testing::activateWindow(w);
    w.文字大小.SetFocus();
    for (int key : {forms::key::Up, forms::key::Down, forms::key::Digit0 + 9})
        forms::testing::pressKey(w, key);
    EXPECT_EQ(w.文字大小.Text(), "10");
}

// ---- Printing ----

TEST_F(StocktakingPrintTest, PrintAllStartsAtPageOneWithTheFooterOnEveryPage) {
    库存管理& w = openSheet(numbered(130));
    click(w.页尾列印);
    nextPage(w);
    nextPage(w);
    // With the footer a page holds 60 rows, so 130 rows make pages of 60, 60 and 10. Printing is
    // started from page three to show that it still begins with row 1.
    ASSERT_EQ(w.下一页.Tag(), "3");
    w.列印份数.setText("2");
    openSettings(w);
    click(w.列印方向[1]);
    click(w.列印方向[0]);
    printAll(w);

    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    ASSERT_EQ(document.pages.size(), 3u) << "three pages: two breaks";
    EXPECT_EQ(document.copies, 2);
    EXPECT_EQ(document.orientation, forms::kPortrait);
    EXPECT_EQ(namesOn(document.pages[0].ops), names(1, 60));
    EXPECT_EQ(namesOn(document.pages[1].ops), names(61, 120));
    EXPECT_EQ(namesOn(document.pages[2].ops), names(121, 130));
    for (const forms::PrintedPage& page : document.pages) {
        // Printing the whole sheet puts the footer on each page, unlike the drawn paper and the
        // single-page print, where only the last page has it.
        EXPECT_TRUE(hasFooter(page.ops));
        EXPECT_EQ(firstText(page.ops).text, "种类");
        EXPECT_EQ(firstText(page.ops).font, (forms::Font{"宋体", 10, true}));
        EXPECT_EQ(firstText(page.ops).y1, 285);
    }
    EXPECT_FALSE(w.下一页.Enabled()) << "the next redraw starts from page one";
    EXPECT_EQ(w.列印本页.Tag(), "0");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StocktakingPrintTest, ThisPagePrintsTheShownPageWithTheFooterOnlyOnTheLastPage) {
    库存管理& w = openSheet(numbered(130));
    click(w.页尾列印);
    nextPage(w);
    mouseDown(w.列印本页);
    EXPECT_TRUE(w.列印本页.Picture().isEmpty());
    mouseUp(w.列印本页);
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(lastDocument().pages.size(), 1u);
    EXPECT_EQ(namesOn(lastDocument().pages[0].ops), names(61, 120));
    EXPECT_FALSE(hasFooter(lastDocument().pages[0].ops));
    EXPECT_EQ(w.列印本页.Tag(), "0");
    EXPECT_FALSE(w.列印本页.Picture().isEmpty());

    nextPage(w);
    press(w.列印本页);
    ASSERT_EQ(printer.documents().size(), 2u);
    ASSERT_EQ(lastDocument().pages.size(), 1u);
    EXPECT_EQ(namesOn(lastDocument().pages[0].ops), names(121, 130));
    EXPECT_TRUE(hasFooter(lastDocument().pages[0].ops));
}

// The page and print buttons pressed where they show, as a person presses
// them: each looks pressed while held, and its release turns the page or
// prints.
TEST_F(StocktakingPrintTest, RealPressesTurnThePagesAndPrintThePageShown) {
    库存管理& w = openSheet(numbered(130));
    auto look = forms::testing::clickPictureButton(w.下一页);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    EXPECT_EQ(w.下一页.Tag(), "2");
    look = forms::testing::clickPictureButton(w.列印本页);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(lastDocument().pages.size(), 1u);
    // Without the footer a page holds 61 rows, so page two is rows 62 to 122, not 61 to 120 as in
    // the test before.
    EXPECT_EQ(namesOn(lastDocument().pages[0].ops), names(62, 122));
    EXPECT_TRUE(forms::testing::clickPictureButton(w.上一页).changedWhileHeld);
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_TRUE(forms::testing::clickPictureButton(w.列印功能[1]).changedWhileHeld);
    ASSERT_EQ(printer.documents().size(), 2u);
    EXPECT_EQ(lastDocument().pages.size(), 3u);
}

TEST_F(StocktakingPrintTest, AfterPrintingAllThisPageIsStillTheShownPage) {
    库存管理& w = openSheet(numbered(130));
    nextPage(w);
    printAll(w);
    press(w.列印本页);
    ASSERT_EQ(printer.documents().size(), 2u);
    // Printing everything runs through all the pages, but the page shown must survive it: page two
    // still prints rows 62 to 122.
    EXPECT_EQ(namesOn(lastDocument().pages.at(0).ops), names(62, 122));
}

TEST_F(StocktakingPrintTest, TheSheetGoesOutOnThePaperAndSideChosen) {
    库存管理& w = openSheet(numbered(5));
    openSettings(w);
    click(w.纸张大小[1]);
    click(w.列印方向[1]);
    printAll(w);
    EXPECT_EQ(lastDocument().paperSize, forms::paper::A5);
    EXPECT_EQ(lastDocument().orientation, forms::kLandscape);
    click(w.纸张大小[2]);
    click(w.列印方向[0]);
    printAll(w);
    EXPECT_EQ(lastDocument().paperSize, forms::paper::B5);
    EXPECT_EQ(lastDocument().orientation, forms::kPortrait);
}

TEST_F(StocktakingPrintTest, CopiesBeyondSixteenBitsLeaveThePrintersCount) {
    库存管理& w = openSheet(numbered(5));
    // The printer starts with 4 copies of its own, so a count of 40000, above the 32767 a signed
    // 16-bit number holds, can be seen to leave that value alone.
    forms::printer().setCopies(4);
    w.列印份数.setText("40000");
    printAll(w);
    EXPECT_EQ(lastDocument().copies, 4);
    w.列印份数.setText("0");
    printAll(w);
    EXPECT_EQ(lastDocument().copies, 1) << "the printer raises 0 to 1";
    openSettings(w);
    click(w.列印方向[1]);
    printAll(w);
    EXPECT_EQ(lastDocument().orientation, forms::kLandscape);
}

TEST_F(StocktakingPrintTest, WhenNoRowFitsEveryPageTakesOneRowAndPrintingEnds) {
    库存管理& w = openSheet(numbered(5));
    drag(w.指标, 0, -50000);
    // On unscrolled paper a marker at 30 puts the line at 30 + 210 - 240 = 0, above the first row.
    // Each page must still take one row, or paging would stand still and printing would never end.
    ASSERT_EQ(w.指标.Top(), 30);
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()), names(1, 1));
    nextPage(w);
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()), names(2, 2)) << "paging moves on";
    printAll(w);
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(lastDocument().pages.size(), 5u);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(namesOn(lastDocument().pages[static_cast<std::size_t>(p)].ops), names(p + 1, p + 1));
}

TEST_F(StocktakingPrintTest, APrinterThatFailsEndsTheJobWithTheListPrintMessage) {
    库存管理& w = openSheet(numbered(130));
    // Only the next document fails, so the second printAll checks that the failed job left nothing
    // behind to block it.
    printer.failNextDocument("印表机离线");
    messages.expect("列印失败 : 印表机离线\r\n请检查印表机后再按一次 [列印]");
    printAll(w);
    EXPECT_TRUE(printer.documents().empty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "问题提示");
    EXPECT_EQ(w.列印本页.Tag(), "0");
    EXPECT_FALSE(forms::printer().hasDocument()) << "nothing left half-printed";
    printAll(w);
    EXPECT_EQ(printer.documents().size(), 1u) << "the next print goes through";
}

// ---- As a user goes through it ----

TEST_F(StocktakingPrintTest, AShopkeeperPagesChoosesA5LyingWithTheFooterAndPrintsEverything) {
    writeStock(numbered(90, {"饮料", "零食"}));
    库存管理& w = openLoaded();
    click(w.盘点列印);
    nextPage(w);
    previousPage(w);
    EXPECT_EQ(w.下一页.Tag(), "1");
    openSettings(w);
    click(w.纸张大小[1]);
    click(w.列印方向[1]);
    click(w.页尾列印);
    mouseMove(w.列印纸张);
    ASSERT_FALSE(w.纸张设定窗.Visible());
    printAll(w);

    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    // A row may start at 7450 at the latest, and row 28 starts at 285 + 28 x 255 = 7425. So 90
    // rows make pages of 28, 28, 28 and 6.
    EXPECT_EQ(document.orientation, forms::kLandscape);
    // A5 lying: 8350 high, the limit 8350 - 600 - 300; 285 + 29 x 255 passes it.
    ASSERT_EQ(document.pages.size(), 4u);
    std::vector<std::string> printed;
    for (const forms::PrintedPage& page : document.pages) {
        EXPECT_TRUE(hasFooter(page.ops));
        for (const std::string& name : namesOn(page.ops)) printed.push_back(name);
    }
    // The names of all pages joined together must be 1 to 90 in order, which shows that no row is
    // lost or repeated at a page break.
    EXPECT_EQ(printed, names(1, 90));
    EXPECT_EQ(namesOn(document.pages[0].ops).size(), 28u);
}

// The paper settings go with the stocktaking view whichever mode is chosen.
TEST_F(StocktakingPrintTest, EveryModeButtonPutsThePaperSettingsAway) {
    for (int mode = 0; mode < 3; ++mode) {
        库存管理& w = openSheet(numbered(10));
        openSettings(w);
        ASSERT_TRUE(w.纸张设定窗.Visible()) << mode;
        // The button is enabled by hand so that the click reaches it in each of the three modes,
        // whatever state the sheet left it in.
        w.功能选项[mode].setEnabled(true);
        click(w.功能选项[mode]);
        EXPECT_FALSE(w.纸张设定窗.Visible()) << "mode " << mode;
        reopen();
    }
}

}  // namespace
}  // namespace tallyro
