// The sale table: its drawing, each line's controls, the line limit,
// removing lines, clearing the sale, scrolling, clicks and keys.
#include "counter_fixture.h"
#include "platform/number.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

// Drives the sale table of a real counter window and checks what it draws and which controls it
// shows, against a catalogue of three untaxed products. SetUp writes that catalogue before a test
// opens its window; lines then come in through the barcode box with scan, or straight from
// catalogue indexes with addLines. Results are read back from the recorded drawing operations, the
// controls, and the window's per-line arrays, which share one index with the line's boxes. Tests
// that open a second window in a loop first settle the old one and reset the shared tables.
class SaleTableTest : public test::CounterTest {
protected:
    // The base fixture is set up first, then the catalogue is written, so that it is in place when
    // a test opens its window. Barcodes start at 1 and catalogue indexes at 0: scanning "3" and
    // 增加出售商品(2) both sell 薯片 at 25.
    void SetUp() override {
        CounterTest::SetUp();
        writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"},
                        {"2", "饮料", "绿茶", "500ml", "15"},
                        {"3", "零食", "薯片", "原味", "25"}});
    }
    // Keeps the order in which the table drew its operations. Tests that index the result, such as
    // texts[100], depend on that order.
    static std::vector<DrawOp> opsOf(const 主视窗& w, DrawOp::Kind kind) {
        std::vector<DrawOp> ops;
        for (const DrawOp& op : w.出售表格.drawOps())
            if (op.kind == kind) ops.push_back(op);
        return ops;
    }
    // The buttons that are disabled while a sale has lines and enabled again once it is empty.
    // 维修功能 is left out on purpose of the check: it stays enabled during a sale.
    static std::vector<forms::Image*> sixButtons(主视窗& w) {
        return {&w.库存功能, &w.出售功能, &w.会员功能, &w.月结功能, &w.进商功能, &w.记录查询};
    }
    // Cycles through the three products, so line i holds product i % 3, and a repeated product
    // gets a line of its own rather than a larger quantity. The table is drawn once, after the
    // last line; without that call the new lines have no drawing or boxes to check.
    static void addLines(主视窗& w, int count) {
        for (int i = 0; i < count; ++i) w.增加出售商品(i % 3);
        w.今天出售记录();
    }
};

TEST_F(SaleTableTest, TheFirstLineOpensTheSale) {
    主视窗& w = openInMode("0");
    EXPECT_FALSE(w.清除表格.Visible());
    // Read after the window has opened, so that the comparison further down counts just the beep
    // of the scan.
    const int beepsBefore = beeps;
    scan(w, "1");
    // The table is 370 high for each line plus 360, so one line gives 370 + 360 = 730.
    EXPECT_EQ(w.出售表格.Height(), 730);
    const std::vector<DrawOp> bands = opsOf(w, DrawOp::Kind::FilledBox);
    ASSERT_EQ(bands.size(), 1u) << "the header row only";
    EXPECT_EQ(bands[0].y1, 0);
    EXPECT_EQ(bands[0].y2, 45 + 310);
    EXPECT_EQ(bands[0].x2, w.出售表格.Width());
    EXPECT_EQ(bands[0].color, forms::rgb(218, 218, 218));
    EXPECT_TRUE(w.退换货钮[0].Visible());
    EXPECT_FALSE(w.退换货钮[1].Visible());
    EXPECT_TRUE(w.清除表格.Visible());
    // An open sale locks these buttons and swaps in grey pictures; 库存功能 stands for the picture
    // check.
    for (forms::Image* b : sixButtons(w)) EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(w.库存功能.Picture().sameAs(w.库存灰.Picture()));
    EXPECT_TRUE(w.维修功能.Enabled());
    EXPECT_EQ(w.操纵说明1.Caption(), "出售商品 :   可乐 600ml     进行结帐请按下键盘 [Enter]");
    EXPECT_EQ(beeps, beepsBefore + 1);
    EXPECT_TRUE(w.条码编号.hasFocus());

    std::vector<std::string> texts;
    for (const DrawOp& op : opsOf(w, DrawOp::Kind::Text)) texts.push_back(op.text);
    // Text is drawn column by column, each header followed by the values of its lines, not row by
    // row.
    EXPECT_EQ(texts, (std::vector<std::string>{"序号", "1", "条码", "1", "品名", "可乐", "规格", "600ml",
                                               "数量", "1", "金额", "20"}));
    EXPECT_TRUE(w.移除商品[0].Visible());
    EXPECT_EQ(w.购买量[0].Text(), "1");
    EXPECT_EQ(w.成交价[0].Text(), "20");
}

// The return and exchange buttons depend on the line count: button 0 shows with one line, button 1
// with two, and neither with three.
TEST_F(SaleTableTest, TheSecondLineIsBandedAndShowsTheExchangeButton) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "2");
    EXPECT_FALSE(w.退换货钮[0].Visible());
    EXPECT_TRUE(w.退换货钮[1].Visible());
    const std::vector<DrawOp> bands = opsOf(w, DrawOp::Kind::FilledBox);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].y1, 45 + 2 * 370 - 45);
    scan(w, "3");
    EXPECT_FALSE(w.退换货钮[0].Visible());
    EXPECT_FALSE(w.退换货钮[1].Visible());
}

TEST_F(SaleTableTest, ColumnsRulesAndLineControlsArePlacedFromTheWidestTexts) {
    主视窗& w = openInMode("0");
    // 99 lines is the most a sale can hold, so this checks the placing at the far end of the table
    // as well.
    addLines(w, 99);
    const forms::Font font = w.出售长度.Font();
    // Column 0's widest text is "序号" (wider than "99").
    const double rule0 = static_cast<double>(roundHalfEven(forms::textWidth(font, "序号") + 115));
    std::vector<double> verticals;
    for (const DrawOp& op : opsOf(w, DrawOp::Kind::Line))
        if (op.x1 == op.x2) verticals.push_back(op.x1);
    // Six columns need five rules between them; the horizontal rules are filtered out by comparing
    // x1 with x2.
    ASSERT_EQ(verticals.size(), 5u);
    EXPECT_EQ(verticals[0], rule0);
    std::vector<DrawOp> texts = opsOf(w, DrawOp::Kind::Text);
    EXPECT_EQ(texts[0].x1, 60);
    // Column 0 fills texts 0 to 99, its header and 99 line numbers, so text 100 is the header of
    // column 1.
    EXPECT_EQ(texts[100].x1, rule0 + 105) << "column 1 starts 105 after the rule";
    for (const DrawOp& op : opsOf(w, DrawOp::Kind::Line)) {
        if (op.x1 != op.x2) continue;
        EXPECT_EQ(op.y1, 0);
        // The rules run over the whole table and stop 5 short of its height: 36985 against 36990.
        EXPECT_EQ(op.y2, 370 * 99 + 355);
    }
    for (int k : {0, 98}) {
        EXPECT_EQ(w.移除商品[k].Top(), 415 + 370 * k) << k;
        EXPECT_EQ(w.移除商品[k].Left(), 300);
        EXPECT_EQ(w.购买量[k].Top(), 415 + 370 * k);
        EXPECT_EQ(w.成交价[k].Left() - w.购买量[k].Left(), 670);
        EXPECT_TRUE(w.成交价[k].Visible());
    }
    EXPECT_EQ(w.出售表格.Height(), 370 * 99 + 360);
    EXPECT_TRUE(w.卷轴上下.Visible());
    EXPECT_EQ(w.卷轴上下.Max(), saleTableScrollMaximum(w.出售表格.Height(), w.限制范围.Height()));
    EXPECT_EQ(w.卷轴上下.Top(), w.限制范围.Top());
    EXPECT_EQ(w.卷轴上下.Left(), w.限制范围.Left() + w.限制范围.Width());
    forms::testing::dragThumb(w.卷轴上下, w.卷轴上下.Max());
    // One step of the bar moves the table by 360, with 15 more on top once it has been dragged.
    EXPECT_EQ(w.出售表格.Top(), -(w.卷轴上下.Max() * 360) - 15);
}

TEST_F(SaleTableTest, AHundredthLineIsRefusedAndLeavesNothing) {
    主视窗& w = openInMode("0");
    addLines(w, 99);
    const int beepsBefore = beeps;
    // The expected message has to be registered before the scan that raises it.
    messages.expect("帐目表格只能记录 99 项商品资料");
    scan(w, "2");
    EXPECT_EQ(w.saleLineCount, 99);
    // Index 99 is the slot the hundredth line would have taken, so an empty name shows that the
    // refusal wrote nothing there.
    EXPECT_EQ(w.saleLineNames[99], "");
    EXPECT_EQ(beeps, beepsBefore);
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(w.操纵说明1.Caption(), "帐目表格只能记录 99 项商品资料，请先结帐，再继续其他商品输入");

    // Removing a line shifts the later slots down, so anything the refused line had left at index
    // 99 would now be at 98. The next scan fills index 98, and a quantity of 1 shows that it
    // started from an empty slot.
    click(w.移除商品[0]);
    scan(w, "2");
    EXPECT_EQ(w.saleLineCount, 99);
    EXPECT_EQ(w.saleLineQuantities[98], 1);
}

// A taxed product refused as the hundredth line, or taken back because its
// barcode is shared, leaves no tax switch on a sale without a taxed line.
TEST_F(SaleTableTest, ARefusedTaxedLineLeavesNoTaxSwitch) {
    // Two taxed cases: barcode 4 belongs to one product, while barcode 5 is shared by a taxed 甜
    // and an untaxed 酸. All three products come after index 2, so addLines never sells them and
    // the 99 lines it adds carry no tax.
    Product taxed{"4", "零食", "饼干", "大", "30"};
    taxed.tax = "5";
    Product sharedTaxed{"5", "零食", "糖果", "甜", "12"};
    sharedTaxed.tax = "3";
    writeCatalogue({{"1", "饮料", "可乐", "600ml", "20"}, {"2", "饮料", "绿茶", "500ml", "15"},
                    {"3", "零食", "薯片", "原味", "25"}, taxed, sharedTaxed, {"5", "零食", "糖果", "酸", "12"}});
    主视窗& w = openInMode("0");
    addLines(w, 99);
    ASSERT_FALSE(w.含税选择.Visible());
    messages.expect("帐目表格只能记录 99 项商品资料");
    scan(w, "4");
    EXPECT_EQ(w.saleLineCount, 99);
    EXPECT_FALSE(w.含税选择.Visible()) << "未税 on a sale without a taxed line";

    // Makes room for one line, so that the shared barcode reaches its pick list instead of the
    // line limit. The count of 98 afterwards shows that no candidate stays on the sale until one
    // is picked.
    click(w.移除商品[0]);
    scan(w, "5");
    ASSERT_TRUE(w.出售清单框.Visible()) << "the pick list of the shared barcode";
    EXPECT_EQ(w.saleLineCount, 98);
    EXPECT_FALSE(w.含税选择.Visible()) << "the lines taken back leave no tax switch";
    scan(w, "4");
    EXPECT_EQ(w.saleLineCount, 99);
    EXPECT_TRUE(w.含税选择.Visible()) << "a taxed line sold shows it";
}

// The scroll offset must not outlive the bar. Twenty lines dragged to step 3 put the table at
// -1095; once five lines fit the area, the bar goes back to 0 and the table to the top, or its
// first lines would stay out of reach.
TEST_F(SaleTableTest, ATableNoTallerThanItsAreaHidesTheBarAndStandsAtTheTop) {
    主视窗& w = openInMode("0");
    addLines(w, 20);
    ASSERT_TRUE(w.卷轴上下.Visible());
    forms::testing::dragThumb(w.卷轴上下, 3);
    EXPECT_EQ(w.出售表格.Top(), -3 * 360 - 15);
    while (w.saleLineCount > 5) click(w.移除商品[0]);
    EXPECT_FALSE(w.卷轴上下.Visible());
    EXPECT_EQ(w.卷轴上下.Value(), 0);
    EXPECT_EQ(w.出售表格.Top(), 0);
}

// Scrolled to its last line, the table keeps its clear button in view at
// both screen sizes: pressed where it shows, it clears the sale.
TEST_F(SaleTableTest, TheClearButtonStaysInViewWhileTheTableScrolls) {
    using forms::testing::rectOnWindow;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const std::string name = std::to_string(width) + " x " + std::to_string(height);
        // The screen size is set before the window opens, so that the window is laid out for it.
        forms::setScreenPixels(width, height);
        主视窗& w = openInMode("0");
        w.Show();
        for (int i = 0; i < 30; ++i) scan(w, std::to_string(1 + i % 3));
        ASSERT_TRUE(w.卷轴上下.Visible()) << name;
        forms::testing::dragThumb(w.卷轴上下, w.卷轴上下.Max());
        // Makes sure the table has really moved far up; otherwise a button that simply scrolled
        // away with it could still pass the checks below.
        ASSERT_LT(w.出售表格.Top(), -3000) << name;
        const forms::testing::WindowRect button = rectOnWindow(w.清除表格), area = rectOnWindow(w.限制范围);
        EXPECT_TRUE(button.left >= area.left && button.top >= area.top &&
                    button.left + button.width <= area.left + area.width &&
                    button.top + button.height <= area.top + area.height)
            << name;
        // Lying inside the area is not enough: another control could cover the button, so the
        // frontmost control at its centre is checked too.
        EXPECT_TRUE(forms::testing::frontmostAtCentre(w.清除表格)) << name;
        EXPECT_TRUE(forms::testing::clickPictureButton(w.清除表格).changedWhileHeld) << name;
        EXPECT_EQ(w.saleLineCount, 0) << name;

        scan(w, "1");  // a one-line sale shows the return button where the clear button was beside it
        EXPECT_TRUE(forms::testing::frontmostAtCentre(w.退换货钮[0])) << name;
        EXPECT_TRUE(forms::testing::frontmostAtCentre(w.清除表格)) << name;
        // Pending work is finished and the shared tables are emptied before the next pass opens
        // another window.
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// The area of an open sale changes with the splitter above it and when the
// window is maximised: the table keeps all its lines, its bands reach
// across the area, its scroll bar stands beside the area and its last step
// shows the last line.
TEST_F(SaleTableTest, TheTableScrollsToItsLastLineWhenItsAreaChanges) {
    using forms::testing::rectOnWindow;
    主视窗& w = openInMode("0");
    w.Show();
    for (int i = 0; i < 30; ++i) scan(w, std::to_string(1 + i % 3));
    // Run after each change of the area. An ASSERT that fails in here leaves the lambda alone and
    // the test goes on, so the text in when tells which stage failed.
    const auto scrollsToTheLastLine = [&](const std::string& when) {
        EXPECT_EQ(w.出售表格.Height(), 370 * 30 + 360) << when;
        ASSERT_TRUE(w.卷轴上下.Visible()) << when;
        EXPECT_EQ(w.卷轴上下.Top(), w.限制范围.Top()) << when;
        EXPECT_EQ(w.卷轴上下.Height(), w.限制范围.Height()) << when;
        EXPECT_EQ(w.卷轴上下.Left(), w.限制范围.Left() + w.限制范围.Width()) << when;
        for (const DrawOp& band : opsOf(w, DrawOp::Kind::FilledBox)) EXPECT_EQ(band.x2, w.出售表格.Width()) << when;
        EXPECT_GE(w.出售表格.Width(), w.限制范围.Width()) << when;
        forms::testing::dragThumb(w.卷轴上下, w.卷轴上下.Max());
        const forms::testing::WindowRect box = rectOnWindow(w.成交价[29]), area = rectOnWindow(w.限制范围);
        EXPECT_TRUE(box.top >= area.top && box.top + box.height <= area.top + area.height)
            << when << ": the last line shows at the bar's last step";
        forms::testing::dragThumb(w.卷轴上下, 0);
    };
    scrollsToTheLastLine("as drawn");

    // Drags the splitter down by 2000, which takes height from the table area. The ASSERT on 4800
    // proves that the drag took effect before the scrolling is checked again.
    mouseDown(w.清单阴影[0], forms::kLeftButton, 0, 600, 30);
    mouseMove(w.清单阴影[0], forms::kLeftButton, 0, 600, 30 + 2000);
    mouseUp(w.清单阴影[0], forms::kLeftButton, 0, 600, 30 + 2000);
    ASSERT_LT(w.限制范围.Height(), 4800);
    scrollsToTheLastLine("the area made smaller");

    mouseDown(w.放大视窗);
    mouseUp(w.放大视窗);
    ASSERT_EQ(w.WindowState(), forms::WindowState::Maximized);
    scrollsToTheLastLine("the window maximised");
}

TEST_F(SaleTableTest, ASchemeOutsideZeroToFourDrawsNoBands) {
    // Setting 3 picks the colour scheme. With 7 even the header band is missing, while the text
    // check shows that the table was still drawn.
    主视窗& w = open({{2, "0"}, {3, "7"}});
    scan(w, "1");
    scan(w, "2");
    EXPECT_TRUE(opsOf(w, DrawOp::Kind::FilledBox).empty());
    EXPECT_FALSE(opsOf(w, DrawOp::Kind::Text).empty());
}

TEST_F(SaleTableTest, RemovingALineMovesTheLinesAfterItWithTheirTypedFlags) {
    主视窗& w = openInMode("0");
    for (const char* code : {"1", "2", "3"}) scan(w, code);
    w.saleLineAmounts[1] = Currency::fromText("12");
    w.成交价[1].setTag("1");
    click(w.移除商品[0]);
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"绿茶 500ml", "薯片 原味"}));
    EXPECT_EQ(w.saleLineAmounts[0].text(), "12");
    EXPECT_EQ(w.成交价[0].Tag(), "1");
    EXPECT_EQ(w.成交价[1].Tag(), "0");
    EXPECT_EQ(w.成交价[0].Text(), "12");
    // The slot freed at the end has to be emptied and its controls hidden, as two lines now fill
    // indexes 0 and 1.
    EXPECT_FALSE(w.移除商品[2].Visible());
    EXPECT_EQ(w.saleLineNames[2], "");
    // 薯片 keeps its catalogue index 2 although its line moved from 2 to 1: the stored value refers
    // to the catalogue, not to the line.
    EXPECT_EQ(w.saleLineCatalogueIndex[1], 2);
}

TEST_F(SaleTableTest, RemovingTheOnlyLineGivesTheButtonsBackWithoutABeep) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    const int beepsBefore = beeps;
    click(w.移除商品[0]);
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_EQ(beeps, beepsBefore);
    EXPECT_TRUE(w.出售表格.drawOps().empty());
    for (forms::Image* b : sixButtons(w)) EXPECT_TRUE(b->Enabled());
    EXPECT_TRUE(w.出售功能.Picture().sameAs(w.出售图1.Picture()));
    EXPECT_FALSE(w.清除表格.Visible());
    EXPECT_FALSE(w.退换货钮[0].Visible());
    EXPECT_FALSE(w.移除商品[0].Visible());
}

TEST_F(SaleTableTest, ClearingTheSaleEmptiesEveryLineAndTheTypedFlags) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "2");
    w.成交价[1].setTag("1");
    // The keypad and the tax switch are shown by hand, since this untaxed sale would not bring up
    // the switch, to give the clearing something to hide.
    w.数字框.setVisible(true);
    w.含税选择.setVisible(true);
    click(w.清除表格);
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_EQ(w.saleLineNames[0], "");
    EXPECT_EQ(w.saleLineAmounts[1].text(), "0");
    EXPECT_EQ(w.成交价[1].Tag(), "0");
    EXPECT_FALSE(w.成交价[1].Visible());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.含税选择.Visible());
    EXPECT_FALSE(w.清除表格.Visible());
    for (forms::Image* b : sixButtons(w)) EXPECT_TRUE(b->Enabled());
    // A flag left at "1" would make the next product on that line count as priced by hand, so a
    // new sale is started to check it.
    scan(w, "2");
    EXPECT_EQ(w.成交价[0].Tag(), "0") << "the next sale's lines follow the price rules";
}

TEST_F(SaleTableTest, TheResetAfterASaleEmptiesTheLinesAndTheirBoxes) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    w.成交价[0].setTag("1");
    // Called directly, without a settlement, so that the reset is tested by itself. It also gives
    // the focus back to the barcode box for the next scan.
    w.恢复出售预设();
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_EQ(w.saleLineNames[0], "");
    EXPECT_EQ(w.购买量[0].Text(), "");
    EXPECT_EQ(w.成交价[0].Tag(), "0");
    EXPECT_FALSE(w.移除商品[0].Visible());
    EXPECT_TRUE(w.出售功能.Enabled());
    EXPECT_TRUE(w.条码编号.hasFocus());
}

// Picture 0 is the resting state, 1 the hover and 2 the pressed one, and tag "1" records the
// hover. The release at x = -3000 falls outside the button and returns it to the hover picture;
// the resting picture comes back when the mouse moves over the table.
TEST_F(SaleTableTest, TheClearButtonShowsItsHoverAndPressedPictures) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    mouseMove(w.清除表格);
    EXPECT_EQ(w.清除表格.Tag(), "1");
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 1)));
    mouseDown(w.清除表格);
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 2)));
    mouseUp(w.清除表格, forms::kLeftButton, 0, -3000, 15);
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 1)));
    mouseMove(w.出售表格, 0, 0, 600, 600);
    EXPECT_EQ(w.清除表格.Tag(), "0");
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 0)));
}

// Pressed where it shows, as a person presses it: the pressed picture while
// held, and the release clears the sale.
TEST_F(SaleTableTest, ARealPressOnTheClearButtonClearsTheSale) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    EXPECT_TRUE(forms::testing::clickPictureButton(w.清除表格).changedWhileHeld);
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_FALSE(w.清除表格.Visible());
}

TEST_F(SaleTableTest, ClicksOnTheTableClosePopUpsOrSettle) {
    主视窗& w = openInMode("0");
    w.出售清单框.setVisible(true);
    mouseDown(w.出售表格, forms::kLeftButton, 0, 600, 600);
    EXPECT_TRUE(w.出售清单框.Visible()) << "nothing happens while the sale is empty";
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    EXPECT_EQ(w.settlementRequests, 0);

    scan(w, "1");
    w.出售清单框.setVisible(true);
    w.结算框.setVisible(true);
    // The area around the table answers clicks as the table does: with lines on the sale, a left
    // click closes both the pick list and the settlement.
    mouseDown(w.限制范围, forms::kLeftButton, 0, 600, 4000);
    EXPECT_FALSE(w.出售清单框.Visible());
    EXPECT_FALSE(w.结算框.Visible());
    w.数字框.setVisible(true);
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    EXPECT_EQ(w.settlementRequests, 0) << "not while the keypad is shown";
    w.数字框.setVisible(false);
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    EXPECT_EQ(w.settlementRequests, 1);
}

// A click on the table or its area that opens nothing leaves the keys where
// the input mode takes them: a scan right after it is not lost.
TEST_F(SaleTableTest, AClickThatOpensNothingGivesTheFocusBackToTheBarcodeBox) {
    主视窗& w = openInMode("0");
    // click is used here rather than mouseDown, because this test is about where the focus ends
    // up.
    click(w.出售表格, 600, 600, forms::kRightButton);
    click(w.限制范围, 600, 4000, forms::kLeftButton);
    EXPECT_TRUE(w.条码编号.hasFocus());
    forms::testing::typeText(w, "1\r");
    EXPECT_EQ(w.saleLineCount, 1);

    click(w.出售表格, 600, 600, forms::kLeftButton);
    click(w.限制范围, 600, 4000, forms::kRightButton);
    ASSERT_TRUE(w.结算框.Visible()) << "a right click on a sale opens the settlement";
    EXPECT_TRUE(w.实收金额.hasFocus());
    // The left click closes the settlement and takes the focus from 实收金额, so the typed 2 is read
    // as a barcode and not as money received.
    click(w.限制范围, 600, 4000, forms::kLeftButton);
    forms::testing::typeText(w, "2\r");
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml", "绿茶 500ml"}));
    w.数字框.setVisible(true);
    click(w.出售表格, 600, 600, forms::kRightButton);
    EXPECT_TRUE(w.条码编号.hasFocus()) << "the keypad keeps the settlement shut";
}

TEST_F(SaleTableTest, WhileTheReprintPanelShowsAClickOnTheTableLeavesTheNextScanToTheBarcodeBox) {
    // Both files must be there before the window opens. The first turns on printing after a sale,
    // which leads to the question answered with Yes below.
    folder.writeBytes("\\出售资料\\toop.zip", test::gbk("\"售完列印\",\"1\"\r\n"));
    folder.writeBytes("\\月结资料\\列印记录.zip",
                      test::gbk("7,\"宋体\",12,\"000\",\"A4\",0,\"0\",\"出货单\",300,300,900,300,0,0,0,\"111\",10\r\n"));
    主视窗& w = open({{2, "0"}, {17, "7 1 0 0 0 0"}});
    scan(w, "1");
    click(w.出售表格, 600, 600, forms::kRightButton);
    messages.expect("是否列印出货单?", MsgAnswer::Yes);
    // Pays exactly the 20 that the one 可乐 costs; Enter then saves the sale and the reprint panel
    // opens.
    forms::testing::typeText(w, "20\r");
    ASSERT_TRUE(w.重新列印窗.Visible());
    click(w.出售表格, 600, 600, forms::kRightButton);
    click(w.限制范围, 600, 4000, forms::kLeftButton);
    EXPECT_TRUE(w.条码编号.hasFocus());
    ASSERT_TRUE(w.清除表格.Visible());
    for (forms::Control* mark : std::initializer_list<forms::Control*>{&w.清除表格, &w.移除商品[0]}) {
        w.出售表格.SetFocus();  // as a press on a mark of the table does on a desktop
        click(*mark);
        EXPECT_EQ(w.saleLineCount, 1) << "the saved sale stays for its reprints";
        EXPECT_TRUE(w.条码编号.hasFocus());
    }
    // The next scan ends the reprint state: it replaces the saved sale with a new one and closes
    // the panel.
    forms::testing::typeText(w, "3\r");
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"薯片 原味"}));
    EXPECT_FALSE(w.重新列印窗.Visible());
}

// In list mode the keys go back to the category list, in picture mode to the
// window itself: either way Enter settles the sale.
TEST_F(SaleTableTest, AClickThatOpensNothingGivesTheKeysBackToTheListOrTheWindow) {
    for (const char* mode : {"1", "2"}) {
        主视窗& w = openInMode(mode);
        w.增加出售商品(0);
        w.今天出售记录();
        click(w.出售表格, 600, 600, forms::kLeftButton);
        // Picture mode has no control to take the keys, so no active control means that the window
        // itself receives them.
        if (std::string(mode) == "1") EXPECT_TRUE(w.分类清单.hasFocus());
        else EXPECT_EQ(w.ActiveControl(), nullptr);
        forms::testing::pressKey(w, forms::key::Return);
        EXPECT_EQ(w.settlementRequests, 1) << mode;
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// On a desktop a press on the table's remove mark or clear button gives the
// table itself the focus first (the marks take none); the test does the same.
TEST_F(SaleTableTest, TheLastRemoveMarkOrTheClearButtonLeavesTheNextScanToTheBarcodeBox) {
    主视窗& w = openInMode("0");
    // Both passes share one window, so the line sold at the end of a pass is cleared before the
    // next one starts.
    for (bool clearButton : {false, true}) {
        scan(w, "1");
        // The cast gives both branches of the conditional one type, so a single reference can
        // stand for either control.
        forms::Control& pressed = clearButton ? static_cast<forms::Control&>(w.清除表格) : w.移除商品[0];
        w.出售表格.SetFocus();
        click(pressed);
        ASSERT_EQ(w.saleLineCount, 0);
        EXPECT_TRUE(w.条码编号.hasFocus());
        forms::testing::typeText(w, "2\r");
        EXPECT_EQ(saleNames(w), (std::vector<std::string>{"绿茶 500ml"}));
        click(w.清除表格);
    }
}

TEST_F(SaleTableTest, HintsOverTheTable) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    // A caption is put in first, so that the check can tell that moving over the table clears it.
    w.进货价.setCaption("5");
    mouseMove(w.出售表格, 0, 0, 600, 600);
    EXPECT_EQ(w.进货价.Caption(), "");
    EXPECT_EQ(w.操纵说明1.Caption(), "点击 ╳ 可删除购买商品，若交易有议价 可修改金额     (点击滑鼠 右键，进行结帐)");
    // The hint depends on the state: while the settlement is open, it tells the cashier to left
    // click to get back to the lines.
    w.结算框.setVisible(true);
    mouseMove(w.限制范围, 0, 0, 600, 4000);
    EXPECT_EQ(w.操纵说明1.Caption(), "在 [购买表格] 中可修改 或 删除，交易金额，请点击滑鼠 左键");
    mouseMove(w.移除商品[0]);
    EXPECT_EQ(w.操纵说明1.Caption(), "删除此购买资料");
}

// Keys reach the window only while none of its controls has the focus.
TEST_F(SaleTableTest, EnterInTheWindowItselfSettlesASaleWithLines) {
    主视窗& w = openInMode("1");
    ASSERT_EQ(w.ActiveControl(), nullptr);
    forms::testing::pressKey(w, forms::key::Return);
    EXPECT_EQ(w.settlementRequests, 0);
    w.增加出售商品(0);
    w.今天出售记录();
    // A code waiting in the barcode box blocks Enter from settling, or a product not yet on the
    // sale would be left out of it.
    w.条码编号.setText("1");
    forms::testing::pressKey(w, forms::key::Return);
    EXPECT_EQ(w.settlementRequests, 0) << "not while the barcode box holds a code";
    w.条码编号.setText("");
    forms::testing::pressKey(w, forms::key::Return);
    EXPECT_EQ(w.settlementRequests, 1);
}

TEST_F(SaleTableTest, PricingALineShowsItsAmountInItsBox) {
    主视窗& w = openInMode("0");
    scan(w, "1");
    w.saleLineAmounts[0] = Currency::fromText("17.50");
    w.成交价[0].setTag("1");  // typed by hand: the price rules leave it
    // 金额计算 works on the line in currentLine, so it is set to the line under test. The tag keeps
    // 17.50 from being replaced by the catalogue's 20, and the box shows it without the trailing
    // zero, as 17.5.
    w.currentLine = 0;
    w.金额计算();
    EXPECT_EQ(w.成交价[0].Text(), "17.5");
}

}  // namespace
}  // namespace tallyro
