// The print page of a statistics table: opening and closing it, the paper,
// direction and copies, the handle, the page table in both arrangements,
// and the printing of the same layout.
#include <set>

#include "platform/number.h"
#include "record_query_fixture.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::saleLine;

using test::regularWidth;
// Rounds to a whole twip, halves to even, and goes back to double so that an expected rule
// position can be compared exactly with a drawn coordinate. The tests round only the rules, not
// the texts.
double whole(double twips) { return static_cast<double>(roundHalfEven(twips)); }

// Each test starts with the form open in the monthly income mode. The helpers then fill the table,
// open the page over it, press its buttons or drag the handle, and the tests compare the draw
// operations recorded by the preview and by the printer.
class PrintPageTest : public test::RecordQueryTest {
protected:
    // Borrowed from open() in SetUp and set before each test body, so nothing here deletes it.
    查询记录* w = nullptr;
    void SetUp() override {
        RecordQueryTest::SetUp();
        w = &open();
        chooseMode(*w, "每月收入统计");
    }
    // A table of rows 0..R and columns 0..C, drawn as the monthly income's.
    void showTable(int R, int C, const std::function<std::string(int, int)>& text) {
        // The cells must be filled before the table is drawn, because the drawing is what turns
        // them into the operations the tests read.
        test::fillTable(*w, R, C, text);
        w->绘出表格();
    }
    void showSmallTable() {
        // Rows 0 to 2 and columns 0 to 3, so 12 texts. Each text names its own row and column, as
        // "r1c2", so a turned or shifted table is seen from the texts alone.
        showTable(2, 3, [](int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); });
    }
    // A press is a down and an up on the same button, and the button acts on the up. Button 1
    // opens the settings, 2 prints and 3 closes the page.
    void press(int button) {
        mouseDown(w->列印功能[button]);
        mouseUp(w->列印功能[button]);
    }
    // Works only while the page is closed, as a click on the print button does nothing once the
    // page shows. To open it for another table, close it with press(3) first.
    void openPage() { click(w->列印); }
    // Opens the page and its settings panel.
    void openSettings() {
        openPage();
        press(1);
    }
    // Drags the handle by (dx, dy) with the left button.
    void dragHandle(double dx, double dy, int buttons = forms::kLeftButton) {
        // The press is always with the left button at 120, 120 inside the handle; `buttons`
        // changes only what is held during the move. The handle shifts by the distance moved, not
        // to the pointer: from 240, 240 a drag by 500, 300 ends at 740, 540.
        mouseDown(w->列印位置, forms::kLeftButton, 0, 120, 120);
        mouseMove(w->列印位置, buttons, 0, 120 + dx, 120 + dy);
        mouseUp(w->列印位置, forms::kLeftButton, 0, 120 + dx, 120 + dy);
    }
    // Keeps the order of drawing, which the tests depend on when they pick texts and lines by
    // index.
    std::vector<DrawOp> ops(const std::vector<DrawOp>& all, DrawOp::Kind kind) const {
        std::vector<DrawOp> found;
        for (const DrawOp& op : all)
            if (op.kind == kind) found.push_back(op);
        return found;
    }
    // Needs at least one finished document, since back() of an empty list is undefined. A failed
    // print adds none.
    const forms::PrintedDocument& lastDocument() const { return printer.documents().back(); }
};

// ---- Opening, closing ---------------------------------------------------------------

TEST_F(PrintPageTest, PrintOpensTheA4PageInPlaceOfTheTable) {
    showSmallTable();
    // The held look is picture 1 of the button's set and the resting look picture 0, so both are
    // checked around one press.
    mouseDown(w->列印);
    EXPECT_TRUE(w->列印.Picture().sameAs(w->列印图[1].Picture()));
    mouseUp(w->列印);
    EXPECT_TRUE(w->列印.Picture().sameAs(w->列印图[0].Picture()));
    click(w->列印);
    EXPECT_TRUE(w->Picture2.Visible());
    EXPECT_FALSE(w->统计表格.Visible());
    EXPECT_FALSE(w->每天功能.Visible());
    EXPECT_TRUE(w->选项栏[3].Visible());
    EXPECT_EQ(w->选项栏[3].Left(), 30);
    EXPECT_EQ(w->选项栏[3].Top(), 30);
    EXPECT_FALSE(w->选项栏[4].Visible());
    EXPECT_EQ(w->Picture2.Width(), 12000);
    EXPECT_EQ(w->Picture2.Height(), 16700);
    EXPECT_EQ(w->Picture2.Left(), 240);
    EXPECT_EQ(w->Picture2.Top(), 240);
    EXPECT_TRUE(w->卷轴上下.Visible());
    // 16700 + 840 - 8775 + 20 is 8785, and 8785 / 360 is 24.4, so the bar goes to 24. The 8775 is
    // the window's 9375 less 600.
    EXPECT_EQ(w->卷轴上下.Max(), static_cast<int>(roundHalfEven((16700 + 840 - 8775 + 20) / 360.0)));
    EXPECT_TRUE(w->卷轴左右.Visible()) << "the page passes the viewport narrowed by the vertical bar";
    EXPECT_FALSE(ops(w->Picture2.drawOps(), DrawOp::Kind::Text).empty()) << "the preview is drawn at once";

    // The drawing is wiped first, so that a redraw by the second click would leave operations
    // behind and be noticed.
    w->Picture2.Cls();
    click(w->列印);
    EXPECT_TRUE(w->Picture2.drawOps().empty()) << "a click while the page shows does nothing";
}

TEST_F(PrintPageTest, TheFunctionButtonsShowTheBarWhilePressedAndTheSettingsOnRelease) {
    showSmallTable();
    openPage();
    mouseDown(w->列印功能[1]);
    // While held, the button has no picture of its own and the bar behind it shows through. The
    // release puts the picture back and opens the settings.
    EXPECT_TRUE(w->列印功能[1].Picture().isEmpty());
    mouseUp(w->列印功能[1]);
    EXPECT_TRUE(w->列印功能[1].Picture().sameAs(w->列印纽图[1].Picture()));
    EXPECT_TRUE(w->选项栏[4].Visible());
    EXPECT_EQ(w->选项栏[4].Left(), 60);
    EXPECT_EQ(w->选项栏[4].Top(), 120);
    mouseMove(w->Picture2);
    EXPECT_FALSE(w->选项栏[4].Visible()) << "the pointer over the page puts the settings away";
}

// The print button and the page's function buttons pressed where they
// show: each looks pressed while held and acts on the release.
TEST_F(PrintPageTest, RealPressesOpenThePageItsSettingsAndPrint) {
    showSmallTable();
    w->Show();
    auto look = forms::testing::clickPictureButton(w->列印);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(w->Picture2.Visible());
    look = forms::testing::clickPictureButton(w->列印功能[1]);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(w->选项栏[4].Visible());
    // Puts the settings panel away, as the pointer over the page does, before the next button is
    // pressed.
    mouseMove(w->Picture2);
    look = forms::testing::clickPictureButton(w->列印功能[2]);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    EXPECT_EQ(printer.documents().size(), 1u);
    look = forms::testing::clickPictureButton(w->列印功能[3]);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_FALSE(w->Picture2.Visible()) << "the page closed";
}

TEST_F(PrintPageTest, TheBarLaidOverTheTopStripCoversNoSwitchHalfway) {
    showSmallTable();
    // The switch must show before the page opens, or its return after the close would prove
    // nothing.
    ASSERT_TRUE(w->不列入功能.Visible());
    openPage();
    const forms::Control& bar = w->选项栏[3];
    for (forms::Control* c : std::vector<forms::Control*>{&w->查询功能, &w->统计分析, &w->不列入功能}) {
        // A control passes if it is hidden, lies clear of the bar, or ends no further right than
        // the bar does. What must not happen is one that starts under the bar and ends past its
        // right edge, because its tail would stick out.
        const bool under = c->Left() < bar.Left() + bar.Width() && c->Top() < bar.Top() + bar.Height();
        const bool wholly = c->Left() + c->Width() <= bar.Left() + bar.Width();
        EXPECT_TRUE(!c->Visible() || !under || wholly) << c->Name() << " shows from under the bar";
    }
    press(3);
    EXPECT_TRUE(w->不列入功能.Visible()) << "back with the table";
}

TEST_F(PrintPageTest, CloseShowsTheIncomeSelectorsAgainOnlyInTheMonthlyIncome) {
    showSmallTable();
    openSettings();
    // The page is scrolled before it is closed, so the table's Top of 600 shows that the fit does
    // not depend on where the bars stood.
    w->卷轴上下.setValue(2);
    press(3);
    EXPECT_TRUE(w->每天功能.Visible());
    EXPECT_TRUE(w->统计表格.Visible());
    EXPECT_EQ(w->统计表格.Top(), 600) << "the table's viewport is fitted again";
    for (forms::Control* c : std::vector<forms::Control*>{&w->Picture2, &w->选项栏[3], &w->选项栏[4]})
        EXPECT_FALSE(c->Visible()) << c->Name();

    // The same close in another mode must bring back the table but leave the income selectors
    // hidden, so the close has to look at the mode and not simply show everything it hid.
    chooseMode(*w, "商品出售统计");
    showSmallTable();
    openPage();
    press(3);
    EXPECT_FALSE(w->每天功能.Visible());
    EXPECT_TRUE(w->统计表格.Visible());
}

TEST_F(PrintPageTest, TheModeSwitchAndTheAnalysisButtonCloseThePage) {
    showSmallTable();
    openSettings();
    // This chooses the mode that is already in force, and even that closes the page with its bar
    // and settings.
    chooseMode(*w, "每月收入统计");
    for (forms::Control* c : std::vector<forms::Control*>{&w->Picture2, &w->选项栏[3], &w->选项栏[4]})
        EXPECT_FALSE(c->Visible()) << c->Name();
    showSmallTable();
    openSettings();
    click(w->统计分析);
    for (forms::Control* c : std::vector<forms::Control*>{&w->Picture2, &w->选项栏[3], &w->选项栏[4]})
        EXPECT_FALSE(c->Visible()) << c->Name();
}

// ---- Paper, direction, copies -----------------------------------------------------------

TEST_F(PrintPageTest, PaperAndDirectionSizeThePage) {
    // Direction 1 is the sideways page: its width and height are those of direction 0 swapped, for
    // each of the three papers.
    struct Case {
        int paper, direction;
        double width, height;
    };
    const std::vector<Case> cases = {
        {0, 0, 12000, 16700}, {0, 1, 16700, 12000}, {1, 0, 8350, 12000},
        {1, 1, 12000, 8350},  {2, 0, 10300, 14650}, {2, 1, 14650, 10300},
    };
    showSmallTable();
    openSettings();
    // The page stays open through the loop, so each case starts from the size the last one left
    // and the order of the clicks must not matter to the result.
    for (const Case& c : cases) {
        click(w->纸张大小[c.paper]);
        click(w->列印方向[c.direction]);
        EXPECT_EQ(w->Picture2.Width(), c.width) << c.paper << "," << c.direction;
        EXPECT_EQ(w->Picture2.Height(), c.height) << c.paper << "," << c.direction;
        EXPECT_TRUE(w->Picture2.Visible());
    }
}

TEST_F(PrintPageTest, APageSmallerThanTheWindowIsCentred) {
    showSmallTable();
    openSettings();
    click(w->纸张大小[1]);
    click(w->列印方向[1]);
    EXPECT_EQ(w->Picture2.Left(), 240) << "as wide as the window";
    // Centred down the window: (9375 - 8350) / 2 = 512.5. Across, a page 12000 wide in a window as
    // wide would centre at 0, so the smallest margin of 240 is taken instead.
    EXPECT_EQ(w->Picture2.Top(), (9375 - 8350) / 2.0);
    EXPECT_TRUE(w->卷轴左右.Visible()) << "from 240 on it passes the viewport";

    // The larger window leaves room on every side: (20000 - 12000) / 2 = 4000 across and (20000 -
    // 16700) / 2 = 1650 down. The clicks that follow lay the page out for the new size.
    w->setWidth(20000);
    w->setHeight(20000);
    click(w->纸张大小[0]);
    click(w->列印方向[0]);
    EXPECT_EQ(w->Picture2.Left(), 4000);
    EXPECT_EQ(w->Picture2.Top(), 1650);
    EXPECT_EQ(w->列印范围.Width(), 20000);
    EXPECT_FALSE(w->卷轴上下.Visible()) << "1650 + 16700 fits 20000 - 600";
}

TEST_F(PrintPageTest, CopiesGoUpAndDownByTheArrowsAndTakeDigitsOnly) {
    showSmallTable();
    openSettings();
    EXPECT_EQ(w->列印份数.Text(), "1");
    click(w->份数按钮[1]);
    EXPECT_EQ(w->列印份数.Text(), "1") << "never below 1";
    w->列印份数.setText("9");
    click(w->份数按钮[0]);
    EXPECT_EQ(w->列印份数.Text(), "10");
    click(w->份数按钮[1]);
    EXPECT_EQ(w->列印份数.Text(), "9");
    w->列印份数.setText("");
    typeInto(w->列印份数, "a1-2");
    EXPECT_EQ(w->列印份数.Text(), "12") << "letters and signs are swallowed";
    // An empty box counts as 0 for the arrows: down leaves it empty rather than writing 0 or -1,
    // and up gives 1.
    w->列印份数.setText("");
    click(w->份数按钮[1]);
    EXPECT_EQ(w->列印份数.Text(), "");
    click(w->份数按钮[0]);
    EXPECT_EQ(w->列印份数.Text(), "1");
}

// The up arrow at 9999 gives the message a fifth digit typed gives.
TEST_F(PrintPageTest, TheUpArrowAtTheBoundSaysSoAndKeepsTheCopies) {
    showSmallTable();
    openSettings();
    w->列印份数.setText("9999");
    // The message has to be announced before the click that raises it. Nothing pending afterwards
    // shows that it really came.
    messages.expect("打印份数超出范围：最大 9999");
    click(w->份数按钮[0]);
    EXPECT_EQ(messages.pending(), 0u) << "the message came";
    EXPECT_EQ(w->列印份数.Text(), "9999");
}

// ---- The handle ---------------------------------------------------------------------------

TEST_F(PrintPageTest, TheHandleFollowsTheLeftButtonAndStaysOnThePage) {
    showSmallTable();
    openPage();
    forms::Image& handle = w->列印位置;
    // The handle starts at 240, 240, so the end position is that plus the drag.
    dragHandle(500, 300);
    EXPECT_EQ(handle.Left(), 740);
    EXPECT_EQ(handle.Top(), 540);
    // The held buttons must be exactly the left one. The right alone, and left and right together,
    // both leave the handle where it was.
    dragHandle(500, 300, forms::kRightButton);
    dragHandle(500, 300, forms::kLeftButton | forms::kRightButton);
    EXPECT_EQ(handle.Left(), 740) << "only the left button alone drags";

    // Drags far past the edges are held at limits: 30 from the left and the top, and at the other
    // end 270 short of the page's width (11730) and 300 short of its height (16400).
    dragHandle(-5000, -5000);
    EXPECT_EQ(handle.Left(), 30);
    EXPECT_EQ(handle.Top(), 30);
    dragHandle(50000, 50000);
    EXPECT_EQ(handle.Left(), 12000 - 30 - 240);
    EXPECT_EQ(handle.Top(), 16700 - 60 - 240);
}

TEST_F(PrintPageTest, ASmallerPaperBringsTheHandleBackOntoThePage) {
    showSmallTable();
    openSettings();
    click(w->列印方向[1]);
    // On sideways A4, 16700 by 12000, the handle can stand at 15000, 11000. The next paper is only
    // 12000 by 8350, so that place lies off the page in both directions.
    dragHandle(15000 - 240, 11000 - 240);
    ASSERT_EQ(w->列印位置.Left(), 15000);
    click(w->纸张大小[1]);
    // A change of paper uses its own limit, 360 from the right and bottom edges, giving 11640 and
    // 7990. This is a little further in than the 270 and 300 a drag allows.
    EXPECT_EQ(w->列印位置.Left(), 12000 - 360);
    EXPECT_EQ(w->列印位置.Top(), 8350 - 360);
}

// ---- The page table -------------------------------------------------------------------------

TEST_F(PrintPageTest, ThePageTableStartsAtTheHandleWithItsColumnsMeasuredOnScreen) {
    // The four texts are taken by r * 2 + c: row 0 is "出售种类", "1月" and row 1 is "饮料", "12.5". In
    // each column one text is plainly the wider, and that one sets the column's width.
    showTable(1, 1, [](int r, int c) { return std::vector<std::string>{"出售种类", "1月", "饮料", "12.5"}[r * 2 + c]; });
    openPage();
    const std::vector<DrawOp>& all = w->Picture2.drawOps();
    const std::vector<DrawOp> texts = ops(all, DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    // The row height at font size 10. Size 12 gives 325.
    const double h = 255;
    // Text starts 90 right of and 45 below the handle, so with the handle at 240, 240 the first
    // text is at 330, 285.
    const double left0 = 240 + 90, top0 = 240 + 45;
    // The first column ends 60 after its widest text. Its width is measured in the regular font
    // although the header is drawn bold.
    const double rule0 = whole(regularWidth("出售种类") + 60 + left0);
    // Each later column starts its text 120 after the rule before it and ends 120 after its widest
    // text, here "12.5".
    const double text1 = rule0 + 120;
    const double rule1 = whole(regularWidth("12.5") + 120 + text1);
    EXPECT_EQ(texts[0].text, "出售种类");
    EXPECT_EQ(texts[0].x1, left0);
    EXPECT_EQ(texts[0].y1, top0);
    EXPECT_TRUE(texts[0].font.bold);
    // The texts are drawn column by column, so the second one is row 1 of column 0 and the third
    // is the header of column 1.
    EXPECT_EQ(texts[1].text, "饮料");
    EXPECT_EQ(texts[1].y1, top0 + h);
    EXPECT_FALSE(texts[1].font.bold);
    EXPECT_EQ(texts[2].x1, text1);
    EXPECT_EQ(texts[2].font, (forms::Font{"宋体", 10, true}));

    const std::vector<DrawOp> lines = ops(all, DrawOp::Kind::Line);
    // The upright rules come first, the left border and one after each column, then the level
    // rules, one above the first row and one below each row. One more column or row adds exactly
    // one line.
    ASSERT_EQ(lines.size(), 3u + 3u);
    const double top = top0 - 45, bottom = top + 2 * h;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[k].y1, top) << k;
        EXPECT_EQ(lines[k].y2, bottom) << "every rule reaches the bottom rule";
        EXPECT_EQ(lines[k].color, forms::rgb(0, 0, 0));
        EXPECT_EQ(lines[k].drawWidth, 1);
    }
    // The border stands at the handle's own left, 330 - 90 = 240, so the handle marks the corner
    // of the frame and not of the text.
    EXPECT_EQ(lines[0].x1, left0 - 90);
    EXPECT_EQ(lines[1].x1, rule0);
    EXPECT_EQ(lines[2].x1, rule1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[3 + k].x1, left0 - 90);
        EXPECT_EQ(lines[3 + k].x2, rule1);
        EXPECT_EQ(lines[3 + k].y1, top + k * h);
    }
    EXPECT_TRUE(ops(all, DrawOp::Kind::FilledBox).empty()) << "no bands on paper";
}

TEST_F(PrintPageTest, OneHeaderRowOrOneColumnMakeSmallPages) {
    showTable(0, 2, [](int, int c) { return "头" + std::to_string(c); });
    openPage();
    EXPECT_EQ(ops(w->Picture2.drawOps(), DrawOp::Kind::Text).size(), 3u);
    std::vector<DrawOp> lines = ops(w->Picture2.drawOps(), DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u + 2u) << "a border, three column rules, the top and the bottom rule";
    // The two level rules are the last two lines, at 240 and one row height lower, 495. Row 0
    // alone makes the whole table, so all its texts are header texts and bold.
    EXPECT_EQ(lines[4].y1, 240);
    EXPECT_EQ(lines[5].y1, 240 + 255);
    for (const DrawOp& text : ops(w->Picture2.drawOps(), DrawOp::Kind::Text)) EXPECT_TRUE(text.font.bold);

    // The page has to be closed before the next table is filled, because the print button would
    // not open or redraw it while it shows.
    press(3);
    showTable(2, 0, [](int r, int) { return "行" + std::to_string(r); });
    openPage();
    lines = ops(w->Picture2.drawOps(), DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u + 4u) << "the border and one rule, then four level rules";
    EXPECT_EQ(lines[0].x1, 240);
    EXPECT_EQ(lines[1].x1, whole(regularWidth("行0") + 60 + 330));
}

TEST_F(PrintPageTest, TheTransposedPageHasTheRowLabelsAsItsBoldFirstRow) {
    showSmallTable();
    // The click turns the arrangement, and the button for the other one takes its place. Its
    // showing is the sign that the page will be drawn transposed.
    click(w->每月直表);
    ASSERT_TRUE(w->每月横表.Visible());
    openPage();
    const std::vector<DrawOp> texts = ops(w->Picture2.drawOps(), DrawOp::Kind::Text);
    // Three table rows of four columns become three page columns of four rows. Drawn column by
    // column, texts 0 to 3 are table row 0 and text 4 begins table row 1.
    ASSERT_EQ(texts.size(), 12u);
    // Page column 0 holds the table's header row, down the page.
    EXPECT_EQ(texts[0].text, "r0c0");
    EXPECT_EQ(texts[1].text, "r0c1");
    EXPECT_EQ(texts[3].text, "r0c3");
    // Page row 0 holds the table's column 0, bold.
    EXPECT_EQ(texts[4].text, "r1c0");
    EXPECT_TRUE(texts[4].font.bold);
    EXPECT_EQ(texts[4].y1, texts[0].y1);
    EXPECT_FALSE(texts[5].font.bold);
    // Three page columns give 4 upright rules and four page rows give 5 level ones, the reverse of
    // the 5 and 4 the same table has untransposed.
    EXPECT_EQ(ops(w->Picture2.drawOps(), DrawOp::Kind::Line).size(), 4u + 5u);
}

TEST_F(PrintPageTest, ThePaperGetsWhatThePageShowsAndFollowsTheHandle) {
    showSmallTable();
    openSettings();
    press(2);
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(lastDocument().pages.size(), 1u);
    // Compares operation by operation, in order. Both x values may differ by dx while the y values
    // must be equal, so a table that was stretched and not moved would fail. The size check comes
    // first because the loop indexes both lists.
    auto same = [&](const std::vector<DrawOp>& printed, const std::vector<DrawOp>& shown, double dx) {
        ASSERT_EQ(printed.size(), shown.size());
        for (std::size_t n = 0; n < printed.size(); ++n) {
            EXPECT_EQ(printed[n].kind, shown[n].kind) << n;
            EXPECT_EQ(printed[n].text, shown[n].text) << n;
            EXPECT_EQ(printed[n].font, shown[n].font) << n;
            EXPECT_EQ(printed[n].x1, shown[n].x1 + dx) << n;
            EXPECT_EQ(printed[n].y1, shown[n].y1) << n;
            EXPECT_EQ(printed[n].x2, shown[n].x2 + dx) << n;
            EXPECT_EQ(printed[n].y2, shown[n].y2) << n;
        }
    };
    // Copied, not referenced: the drag below redraws the page, and the old drawing is needed to
    // compare with the new one.
    const std::vector<DrawOp> shown = w->Picture2.drawOps();
    same(lastDocument().pages[0].ops, shown, 0);

    // Neither the preview nor the paper may keep the old place: both are checked against the first
    // drawing moved by 1000.
    dragHandle(1000, 0);
    press(2);
    ASSERT_EQ(printer.documents().size(), 2u);
    same(lastDocument().pages[0].ops, shown, 1000);
    same(w->Picture2.drawOps(), shown, 1000);
}

TEST_F(PrintPageTest, AnotherTableSizeRedrawsTheOpenPage) {
    showSmallTable();
    openPage();
    chooseText(w->文字大小, "12");
    const std::vector<DrawOp> texts = ops(w->Picture2.drawOps(), DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0].font.size, 12);
    // The second text lies one row below the first, so the difference is the row height, 325 at
    // size 12 against 255 at size 10. The printed rows must use the same height.
    EXPECT_EQ(texts[1].y1 - texts[0].y1, 325);
    press(2);
    EXPECT_EQ(ops(lastDocument().pages[0].ops, DrawOp::Kind::Text)[1].y1, texts[1].y1);
}

TEST_F(PrintPageTest, BothArrangementsPrintInTheChosenDirection) {
    showSmallTable();
    openSettings();
    // Sideways comes first because upright is the starting direction; the second round shows that
    // the printer is set back.
    for (int direction : {1, 0}) {
        click(w->列印方向[direction]);
        w->确定列印();
        EXPECT_EQ(lastDocument().orientation, direction == 1 ? forms::kLandscape : forms::kPortrait);
        // Called directly, this prints the transposed table whatever arrangement the screen shows.
        // The second text tells the two apart: "r0c1" here, "r1c0" when the table is printed as it
        // stands.
        w->确定直向列印();
        EXPECT_EQ(lastDocument().orientation, direction == 1 ? forms::kLandscape : forms::kPortrait);
        EXPECT_EQ(ops(lastDocument().pages[0].ops, DrawOp::Kind::Text)[1].text, "r0c1") << "transposed";
    }
    EXPECT_EQ(printer.documents().size(), 4u);
}

TEST_F(PrintPageTest, TheCopiesAskedForArePrintedAndAnEmptyBoxPrintsOne) {
    showSmallTable();
    openSettings();
    w->列印份数.setText("3");
    press(2);
    EXPECT_EQ(lastDocument().copies, 3);
    w->列印份数.setText("");
    press(2);
    EXPECT_EQ(lastDocument().copies, 1);
}

TEST_F(PrintPageTest, AFailedPrintIsSaidOnce) {
    showSmallTable();
    openPage();
    // The fault holds for one document only, so the second press goes through. The failed one must
    // leave nothing in the printer's list.
    printer.failNextDocument("印表机离线");
    messages.expect("列印失败 : 印表机离线");
    press(2);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_TRUE(printer.documents().empty());
    press(2);
    EXPECT_EQ(printer.documents().size(), 1u) << "the next print goes out";
}

// ---- Tables too big for one page ------------------------------------------------------

// The texts of each page of a document.
std::vector<std::vector<DrawOp>> pageTexts(const forms::PrintedDocument& document) {
    std::vector<std::vector<DrawOp>> pages;
    for (const forms::PrintedPage& page : document.pages) {
        // A list is added for each page before its operations are looked at, so a page without
        // texts still has its place and the indexes agree with the document's pages.
        pages.emplace_back();
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text) pages.back().push_back(op);
    }
    return pages;
}

TEST_F(PrintPageTest, FortyCategoriesTransposedOnUprightA4PrintEveryCategoryWithLabelsAndCaptions) {
    std::vector<std::string> categories;
    for (int k = 1; k <= 40; ++k) categories.push_back("分类" + std::to_string(k) + "号商品");
    writeCatalogue(categories);
    for (int month = 1; month <= 12; ++month) {
        std::string lines;
        for (int k = 0; k < 40; ++k) {
            const std::string date = "2026年" + std::to_string(month) + "月1日";
            // The arguments after the category are the cost of one piece, the income, the count
            // and the date. The long figures make wide columns, and 40 of those cannot stand side
            // by side on one upright page.
            lines += saleLine(categories[static_cast<std::size_t>(k)], "1234.5", std::to_string(98765 + k), "37", date);
        }
        writeMonth(2026, month, lines);
    }
    chooseText(w->每天年份, "2026年");
    // The table is built by a timer on the test's clock, so it is ready only after this step.
    clock.advance(50);
    click(w->每月直表);  // the categories across
    ASSERT_TRUE(w->每月横表.Visible());
    openPage();
    press(2);

    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    EXPECT_EQ(document.orientation, forms::kPortrait);
    const auto pages = pageTexts(document);
    ASSERT_GE(pages.size(), 4u);
    // Both are the last index in use, not a count, which is why the loops below run with <=.
    const int lastRow = w->displayLastRow, lastColumn = w->displayLimit;
    std::set<std::string> labelsPrinted;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<DrawOp>& texts = pages[p];
        ASSERT_GT(texts.size(), static_cast<std::size_t>(lastColumn + 1));
        // Page column 0: the table's captions, every one of them, down the page.
        for (int c = 0; c <= lastColumn; ++c) {
            // Page column 0 is drawn first on every page, so the first lastColumn + 1 texts are
            // the table's row 0. Equal x1 shows they stand in one column.
            EXPECT_EQ(texts[static_cast<std::size_t>(c)].text, w->displayTable.cell(0, c));
            EXPECT_EQ(texts[static_cast<std::size_t>(c)].x1, texts[0].x1);
        }
        // Page row 0: the row labels, bold.
        for (const DrawOp& text : texts) {
            EXPECT_LE(text.x2, forms::testing::printableWidth(document)) << text.text;
            EXPECT_LE(text.y2, forms::testing::printableHeight(document)) << text.text;
            // Texts at the height of the first one form the page's top row. Their labels are
            // gathered over all pages, since no single page holds all of them.
            if (text.y1 == texts[0].y1) {
                EXPECT_TRUE(text.font.bold) << text.text;
                labelsPrinted.insert(text.text);
            }
        }
        EXPECT_GT(labelsPrinted.size(), 1u);
    }
    // Starts at 1 because row 0 is the captions' own row. A set is used, so this proves that each
    // label was printed, not how many times.
    for (int r = 1; r <= lastRow; ++r) EXPECT_EQ(labelsPrinted.count(w->displayTable.cell(r, 0)), 1u) << r;
    for (const std::string& category : categories) EXPECT_EQ(labelsPrinted.count(category), 1u) << category;
}

// A month day by day, its categories down: the table's right end repeats
// the categories, as the screen shows them again there.  Printed on upright
// A4 it goes over pages across, each starting with the categories; every
// page holds figures under its own captions, none only the categories again.
bool isFigure(const std::string& text) {
    // The empty text needs its own test, since searching it also gives npos. "363.4" and "-1" are
    // figures; "1日" is not, because of its last character.
    return !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
}

TEST_F(PrintPageTest, AMonthByDayPrintsFiguresUnderTheCaptionsOfEveryPage) {
    const std::vector<std::string> categories = {"饮料", "零食", "日用品"};
    writeCatalogue(categories);
    std::string lines;
    for (int day = 1; day <= 31; ++day)
        for (const std::string& category : categories)
            lines += saleLine(category, "12.5", std::to_string(1000 + day) + ".5", "2",
                              "2026年3月" + std::to_string(day) + "日");
    // Every category sells on each of the 31 days, so no day's column is without a figure and an
    // empty column on paper can only come from the paging.
    writeMonth(2026, 3, lines);
    chooseText(w->每天年份, "2026年");
    clock.advance(50);
    chooseText(w->每天月份, "3月份 出售记录");
    clock.advance(50);
    // Column 1 headed "1日" shows that the table by day has replaced the year's table before it is
    // printed.
    ASSERT_EQ(w->displayTable.cell(0, 1), "1日");
    openPage();
    press(2);

    ASSERT_EQ(printer.documents().size(), 1u);
    const auto pages = pageTexts(lastDocument());
    ASSERT_GE(pages.size(), 2u);
    const std::string& labelsCaption = w->displayTable.cell(0, 0);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<DrawOp>& texts = pages[p];
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, labelsCaption) << "the categories start the page";
        int captions = 0;
        for (const DrawOp& caption : texts) {
            // Takes only the texts in the top row, and leaves out the first column, whose caption
            // is that of the categories and has no figures under it.
            if (caption.y1 != texts[0].y1 || caption.x1 == texts[0].x1) continue;
            ++captions;
            EXPECT_NE(caption.text, labelsCaption) << "the categories only once on a page";
            // Texts of one column share the same x1, so the figures below a caption are found by
            // their position alone.
            int figures = 0;
            for (const DrawOp& cell : texts)
                if (cell.x1 == caption.x1 && cell.y1 > caption.y1 && isFigure(cell.text)) ++figures;
            EXPECT_GT(figures, 0) << "figures under " << caption.text;
        }
        EXPECT_GT(captions, 0) << "a page of figures, not only the categories";
    }
}

// November 2026 by day, on-account lines left out, at font 10: on the 10th
// an income of 10363.7 against a cost of 10000.3 leaves a profit of 363.4,
// on screen and on paper, never 363.400000000001 as the double alone gives.
TEST_F(PrintPageTest, AProfitShowsAndPrintsToTheDecimalsOfItsIncomeAndCost) {
    writeCatalogue({"饮料", "零食"});
    // The cost is per piece: 5000.15 times 2 is 10000.3. The second line is on account, so the
    // click below takes its 45.5 out of the income.
    writeMonth(2026, 11, saleLine("饮料", "5000.15", "10363.7", "2", "2026年11月10日") +
                             saleLine("零食", "0", "45.5", "1", "2026年11月10日", "未结帐"));
    click(w->不列入计算);
    ASSERT_EQ(w->文字大小.Text(), "10");
    chooseText(w->每天年份, "2026年");
    clock.advance(50);
    chooseText(w->每天月份, "11月份 出售记录");
    clock.advance(50);
    // Column 0 holds the labels, so the 10th is column 10. It is the last day with a sale, and the
    // column right after it is already the month's sum; the categories' profit stands two further
    // on.
    const int profitTotal = w->displayLastRow, day10 = 10, categoryProfit = day10 + 3;
    ASSERT_EQ(w->displayTable.cell(profitTotal, 0), "利润共计");
    EXPECT_EQ(w->displayTable.cell(profitTotal, day10), "363.4");
    EXPECT_EQ(w->displayTable.cell(profitTotal, day10 + 1), "363.4") << "the month's profit";
    EXPECT_EQ(w->displayTable.cell(2, categoryProfit), "363.4") << "饮料's profit";
    EXPECT_EQ(w->displayTable.cell(3, categoryProfit), "363.4") << "all the categories' profit";

    const auto texts = [](const std::vector<DrawOp>& all) {
        std::multiset<std::string> found;
        for (const DrawOp& op : all)
            if (op.kind == DrawOp::Kind::Text) found.insert(op.text);
        return found;
    };
    const std::multiset<std::string> shown = texts(w->统计表格.drawOps());
    // A multiset keeps repeats, so the count covers the four cells checked above: the day, the
    // month, the category and all the categories.
    EXPECT_EQ(shown.count("363.4"), 4u);
    EXPECT_EQ(shown.count("363.400000000001"), 0u);
    openPage();
    press(2);
    ASSERT_EQ(printer.documents().size(), 1u);
    std::multiset<std::string> printed;
    // The pages' texts are added together, so it does not matter on which page each of the four
    // figures falls.
    for (const forms::PrintedPage& page : lastDocument().pages) printed.merge(texts(page.ops));
    EXPECT_EQ(printed.count("363.4"), 4u);
    EXPECT_EQ(printed.count("363.400000000001"), 0u);
}

TEST_F(PrintPageTest, ALongTableGoesDownOnMorePagesAndCopiesAreWholeSets) {
    // Row 0 holds the captions and the others r * 10 + c, so column 0 ends with 1500. The 151 rows
    // of 255 need 38505, more than twice the page's 16700.
    showTable(150, 3, [](int r, int c) { return r == 0 ? "列" + std::to_string(c) : std::to_string(r * 10 + c); });
    openSettings();
    w->列印份数.setText("2");
    press(2);
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(lastDocument().copies, 2) << "the printer prints the pages in sets";
    const auto pages = pageTexts(lastDocument());
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::string> firstColumn;
    for (const auto& texts : pages) {
        std::vector<std::string> captions;
        for (const DrawOp& text : texts) {
            EXPECT_LE(text.y2, forms::testing::printableHeight(lastDocument()));
            // The top row of each page is its captions; anything lower at the first text's x1 is a
            // row of the table, gathered in printing order.
            if (text.y1 == texts[0].y1) captions.push_back(text.text);
            else if (text.x1 == texts[0].x1) firstColumn.push_back(text.text);
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"列0", "列1", "列2", "列3"})) << "the captions head every page";
    }
    // Exactly 150 shows that no row is lost or repeated at a page's end, and that the two copies
    // are left to the printer and not written into the document as further pages.
    ASSERT_EQ(firstColumn.size(), 150u) << "every row once";
    EXPECT_EQ(firstColumn.back(), "1500");
}

// ---- As a user goes -------------------------------------------------------------------

TEST_F(PrintPageTest, FromTheStatisticsToAPrintedIncomeTableWithTheMouse) {
    writeCatalogue({"饮料", "零食"});
    writeMonth(2026, 2, saleLine("饮料", "1", "3", "1", "2026年2月1日"));
    writeMonth(2026, 3, saleLine("饮料", "1", "5", "1", "2026年3月4日") + saleLine("零食", "2", "7", "1", "2026年3月9日"));
    chooseMode(*w, "商品出售统计");
    chooseText(w->查询年份, "2026年");
    chooseText(w->分类清单, "饮料");
    clock.advance(150);
    ASSERT_TRUE(w->月份文字[3].Visible());
    mouseMove(w->月份文字[3]);
    mouseUp(w->月份文字[3]);
    clock.advance(150);
    // The March income of 饮料 is 5 and the February one 3, so the value shows that the month
    // pointed at was the one read.
    EXPECT_EQ(w->displayTable.cell(4, 3), "5");
    EXPECT_FALSE(w->列印.Visible());

    chooseMode(*w, "每月收入统计");
    chooseText(w->每天年份, "2026年");
    clock.advance(50);
    ASSERT_TRUE(w->列印.Visible());
    click(w->列印);
    press(1);
    click(w->纸张大小[1]);
    click(w->列印方向[1]);
    EXPECT_EQ(w->Picture2.Width(), 12000);
    // The handle moves from 240, 240 to 840, 640, well inside the 12000 by 8350 page, so no limit
    // changes it. The first text is then expected at 930, 685.
    dragHandle(600, 400);
    press(2);
    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    EXPECT_EQ(document.orientation, forms::kLandscape);
    EXPECT_EQ(document.copies, 1);
    ASSERT_EQ(document.pages.size(), 1u);
    const std::vector<DrawOp> texts = ops(document.pages[0].ops, DrawOp::Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "出售种类");
    EXPECT_EQ(texts[0].x1, 240 + 600 + 90);
    EXPECT_EQ(texts[0].y1, 240 + 400 + 45);
}

}  // namespace
}  // namespace tallyro
