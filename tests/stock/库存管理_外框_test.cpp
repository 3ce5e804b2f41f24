// The stock window's frame: its size and stored window state, the layout
// and frame, the modes with what they hand to the entry panel, the close
// buttons, the hints and hover pictures, and the way in from the main
// window and back.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::Stock;

class StockFrameTest : public test::StockWindowTest {};

// ---- Size and window state ----

TEST_F(StockFrameTest, TheScreenDecidesTheSizeAndA600PixelHighScreenMaximises) {
    struct Case { int width, height; double w, h; bool maximised; };
    // The window sizes are in units of 15 to the pixel. 1023 and 1024 lie on either side of the
    // limit: below it the window is 800 x 600 pixels, from it on 1000 x 700. On the 600-pixel-high
    // screen the small size fills the screen exactly, and there the window is maximised.
    const Case cases[] = {{1023, 768, 12000, 9000, false},
                          {1024, 768, 15000, 10500, false},
                          {800, 600, 12000, 9000, true}};
    for (const auto& c : cases) {
        forms::setScreenPixels(c.width, c.height);
        库存管理& w = open();
        EXPECT_EQ(w.Tag(), std::to_string(c.width));
        EXPECT_EQ(w.Caption(), "库存管理") << "the title the desktop shows";
        EXPECT_EQ(w.Width(), c.w) << c.width;
        EXPECT_EQ(w.Height(), c.h) << c.width;
        EXPECT_EQ(w.Left(), (c.width * 15 - c.w) / 2) << c.width;
        EXPECT_EQ(w.最大化设定.Enabled(), c.maximised) << c.width;
        if (c.maximised) {
            // Opening only switches the timer on; the maximising itself happens when it fires, and
            // firing switches it off again, as the check for Enabled below shows.
            w.最大化设定.fire();
            EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
            EXPECT_FALSE(w.放大视窗.Visible());
            EXPECT_EQ(w.缩小视窗.Top(), 360);
            EXPECT_FALSE(w.最大化设定.Enabled());
            EXPECT_EQ(w.说明框.Top(), 600 * 15 - 390);
        }
        reopen();
    }
    forms::resetScreenPixels();
}

TEST_F(StockFrameTest, TheMaximiseButtonStoresTheStateAsElevenDigits) {
    struct Case { const char* stored; bool opensMaximised; const char* afterPress; };
    // The first digit is this window's state. Pressed while maximised, 2 turns to 0 and ten zeros
    // fill up the rest. In 0a2 the press turns the leading 0 to 2, the letter counts as 0, the
    // third digit is kept and eight zeros follow: eleven digits each time.
    const Case cases[] = {{"2", true, "00000000000"}, {"0a2", false, "20200000000"}};
    for (const auto& c : cases) {
        writeSettings({{settingsElement::windowStates, c.stored}});
        读取设定资料();
        库存管理& w = open();
        EXPECT_EQ(w.最大化设定.Enabled(), c.opensMaximised) << c.stored;
        if (c.opensMaximised) {
            w.最大化设定.fire();
            EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
        }
        mouseDown(w.放大视窗);
        EXPECT_TRUE(shows(w.放大视窗, "放大_凹"));
        mouseUp(w.放大视窗);
        EXPECT_TRUE(shows(w.放大视窗, "放大_凸"));
        EXPECT_EQ(w.WindowState(), c.opensMaximised ? forms::WindowState::Normal
                                                    : forms::WindowState::Maximized);
        // The quotes on both sides make this match the whole stored value, so a longer string of
        // digits does not pass.
        EXPECT_NE(settingsFile().find(std::string("\"") + c.afterPress + "\""), std::string::npos)
            << c.stored;
        EXPECT_EQ(w.说明框.Top(), w.Height() - 390);
        reopen();
    }
}

TEST_F(StockFrameTest, MinimisingLeavesTheSettingsAlone) {
    库存管理& w = open();
    click(w.缩小视窗);
    EXPECT_EQ(w.WindowState(), forms::WindowState::Minimized);
    EXPECT_FALSE(folder.exists(kSettingsFile));
}

TEST_F(StockFrameTest, TheLayoutFollowsTheWindowSizeAndTheFrameIsFourOutlines) {
    struct Case { int pixels; double hintTop, frameWidth, frameHeight, buttonsLeft; };
    // The four values follow from the window's size, 12000 x 9000 or 15000 x 10500: hint line at
    // the height less 390, frame at the width less 240 and the height less 690, buttons at the
    // width less 480. For the small window that is 8610, 11760, 8310 and 11520.
    const Case cases[] = {{1023, 8610, 11760, 8310, 11520}, {1024, 10110, 14760, 9810, 14520}};
    for (const auto& c : cases) {
        forms::setScreenPixels(c.pixels, 768);
        库存管理& w = open();
        const double W = w.Width(), H = w.Height();
        EXPECT_EQ(w.说明框.Top(), c.hintTop);
        EXPECT_EQ(w.说明框.Width(), W - 90);
        EXPECT_EQ(w.解说底图.Width(), W - 90 - 1440);
        EXPECT_EQ(w.选项框.Width(), c.frameWidth);
        EXPECT_EQ(w.选项框.Height(), c.frameHeight);
        EXPECT_EQ(w.关闭区域.Left(), c.buttonsLeft);
        EXPECT_EQ(w.列印范围.Left(), 60);
        EXPECT_EQ(w.列印范围.Height(), H - (345 + 1440) - 45);
        EXPECT_EQ(w.列印范围.Width(), W - 120);
        EXPECT_EQ(w.卷轴上下.Left(), W - 255 - 45);
        EXPECT_EQ(w.卷轴上下.Top(), 1440) << "beside the paper's area, below the title buttons";
        // The upright bar runs from 1440 to 45 above the hint line, for the small window 8610 - 45
        // - 1440 = 7125. The level one starts 255 above that line, and its width leaves out 255
        // for the upright bar and two margins of 45.
        EXPECT_EQ(w.卷轴上下.Height(), c.hintTop - 45 - 1440);
        EXPECT_EQ(w.卷轴左右.Top(), c.hintTop - 255);
        EXPECT_EQ(w.卷轴左右.Width(), W - 255 - 45 - 45);
        const forms::Color colours[4] = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160),
                                         forms::rgb(0, 61, 220), forms::rgb(128, 128, 128)};
        ASSERT_EQ(w.drawOps().size(), 4u);
        for (int k = 0; k < 4; ++k) {
            const forms::DrawOp& op = w.drawOps()[static_cast<std::size_t>(k)];
            EXPECT_EQ(op.kind, forms::DrawOp::Kind::Box);
            EXPECT_EQ(op.color, colours[k]);
            // Each outline lies one pixel, 15 units, inside the one before. For a width of 12000
            // the right edges are 11985, 11970, 11955 and 11940: one pixel more is taken off than
            // on the left, because the edge is the last pixel itself and not the one after it.
            EXPECT_EQ(op.x1, 15.0 * k);
            EXPECT_EQ(op.x2, W - 15.0 * (k + 1));
            EXPECT_EQ(op.y2, H - 15.0 * (k + 1));
        }
        reopen();
    }
    forms::resetScreenPixels();
}

TEST_F(StockFrameTest, StartUpPlacesAndFramesThePanelsAndShowsTheDashboard) {
    库存管理& w = open();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.功能选项[i].Value());
    EXPECT_EQ(w.选项框.Left(), 120);
    EXPECT_EQ(w.选项框.zIndex(), 0);
    EXPECT_EQ(w.增加.Left(), 240);
    EXPECT_EQ(w.保质期限框.Left(), 2280);
    EXPECT_EQ(w.保质期限框.Top(), 2520);
    ASSERT_EQ(w.保质期限框.drawOps().size(), 2u);
    EXPECT_EQ(w.保质期限框.drawOps()[0].color, forms::rgb(0, 48, 166));
    EXPECT_EQ(w.保质期限框.drawOps()[1].x2, w.保质期限框.Width() - 30);
    EXPECT_TRUE(shows(w.列印, "列印_灰"));
    EXPECT_TRUE(w.色阶图.Picture().sameAs(forms::图库::picture("分析色阶图")));
    EXPECT_TRUE(w.数量表窗.Visible());
    EXPECT_TRUE(w.保质表窗.Visible());
    EXPECT_FALSE(w.选项框.Visible());
    EXPECT_FALSE(w.增加.Visible());
}

TEST_F(StockFrameTest, WithoutAStockFileTheHintSaysWhatToDoAndNothingLoads) {
    // Without stock there is nothing to list, count or analyse; of the three modes only adding
    // stays on, being the way to get a first record.
    库存管理& w = open();
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择 [增加库存] 建立库存资料");
    EXPECT_EQ(w.操纵说明2.Caption(), w.操纵说明1.Caption());
    EXPECT_FALSE(w.功能选项[0].Enabled());
    EXPECT_TRUE(w.功能选项[1].Enabled());
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.盘点列印.Enabled());
    EXPECT_FALSE(w.库存分析.Enabled());
    EXPECT_FALSE(w.读取档案.Enabled());
    click(w.功能选项[1]);  // adding stock works
    EXPECT_TRUE(w.增加.Visible());
    EXPECT_EQ(w.恢复预设.Tag(), "1");
}

TEST_F(StockFrameTest, WithAStockFileTheListAndStocktakingAreOnAndTheLoadStarts) {
    writeStock({{.name = "可乐", .quantity = "3"}});
    库存管理& w = open();
    EXPECT_TRUE(w.功能选项[0].Enabled());
    EXPECT_TRUE(w.盘点列印.Enabled());
    EXPECT_TRUE(w.读取档案.Enabled());
    EXPECT_EQ(w.操纵说明1.Caption(), "");
}

// ---- Modes ----

const std::vector<Stock> kTwoItems = {
    {.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "330ml", .date = "2026年1月2日",
     .price = "2.5", .quantity = "12", .low = "3", .produced = "2025年12月1日", .shelfLife = "1年",
     .reminder = "1", .supplier = "甲公司", .remark = "冷藏"},
    {.barcode = "6902", .category = "零食", .name = "薯片", .spec = "大包", .date = "2026年2月3日",
     .price = "4", .quantity = "5", .low = "1", .produced = "2026年1月1日", .shelfLife = "6个月",
     .reminder = "0", .supplier = "乙公司", .remark = "易碎"},
};

// Remark comes before supplier, as in the hand-over to the form. The expected lists in the tests
// follow this order; the reminder is a tick box and is checked on its own.
std::vector<std::string> entryFields(const 库存管理& w) {
    return {w.条码编号.Text(), w.物品类别.Text(), w.商品名称.Text(), w.规格名称.Text(),
            w.进货日期.Text(), w.进货价.Text(),   w.库存数量.Text(), w.不足提示量.Text(),
            w.生产日期.Text(), w.保质期.Text(),   w.备注.Text(),     w.进货厂商.Text()};
}

TEST_F(StockFrameTest, AddingWithNoLineChosenClearsTheForm) {
    writeStock(kTwoItems);
    库存管理& w = openList();
    click(w.功能选项[1]);
    // The reset timer carries the mode in its tag: 1 for an empty form, 0 when the fields are kept
    // or taken from a line, 2 for modifying.
    EXPECT_EQ(w.恢复预设.Tag(), "1");
    EXPECT_TRUE(w.恢复预设.Enabled());
    EXPECT_TRUE(w.增加.Visible());
    EXPECT_TRUE(w.条码编号.hasFocus());
    EXPECT_FALSE(w.选项框.Visible());
    EXPECT_FALSE(w.数量表窗.Visible());
    EXPECT_FALSE(w.保质表窗.Visible());
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_TRUE(shows(w.列印, "列印_灰"));
    w.恢复预设.fire();
    EXPECT_FALSE(w.恢复预设.Enabled());
}

TEST_F(StockFrameTest, AddingWithTheHeadingChosenKeepsTheFields) {
    writeStock(kTwoItems);
    库存管理& w = openList();
    clickItem(w.查询清单, 0);
    w.商品名称.setText("手写的");
    click(w.功能选项[1]);
    EXPECT_EQ(w.恢复预设.Tag(), "0");
    EXPECT_TRUE(w.恢复预设.Enabled());
    EXPECT_EQ(w.商品名称.Text(), "手写的");
    EXPECT_EQ(w.条码编号.Text(), "");
}

TEST_F(StockFrameTest, AddingWithADataLineTakesTheItemAsATemplateWithoutDatesOrReminder) {
    writeStock(kTwoItems);
    库存管理& w = openList();
    clickItem(w.查询清单, 2);  // the first record, shown last
    ASSERT_TRUE(w.功能选项[2].Enabled());
    // 可乐 has the reminder 1 in stock and the box is ticked beforehand, so neither a plain copy nor
    // leaving the box alone would give the 0 expected below.
    w.过期提醒.setValue(1);
    click(w.功能选项[1]);
    EXPECT_EQ(w.恢复预设.Tag(), "0");
    EXPECT_EQ(entryFields(w), (std::vector<std::string>{"6901", "饮料", "可乐", "330ml", "", "2.5", "12",
                                                        "3", "", "1年", "冷藏", "甲公司"}));
    EXPECT_EQ(w.过期提醒.Value(), 0);
    EXPECT_FALSE(w.功能选项[2].Enabled());
}

TEST_F(StockFrameTest, ModifyingCopiesEveryFieldAndTicksTheReminderOnlyForOne) {
    // The tick is for exactly 1, not for everything other than 0, which is why 2 is among the
    // cases.
    for (const auto& [reminder, ticked] : {std::pair{"1", 1}, {"0", 0}, {"2", 0}}) {
        std::vector<Stock> stock = kTwoItems;
        stock[1].reminder = reminder;
        writeStock(stock);
        库存管理& w = openList();
        clickItem(w.查询清单, 1);  // the last record, shown first
        // Starts from the opposite state, unticked for reminder 1 and ticked for 0 and 2, so the
        // right value cannot be a leftover.
        w.过期提醒.setValue(1 - ticked);
        click(w.功能选项[2]);
        EXPECT_TRUE(w.功能选项[2].Value());
        EXPECT_EQ(w.恢复预设.Tag(), "2");
        EXPECT_TRUE(w.恢复预设.Enabled());
        EXPECT_TRUE(w.增加.Visible());
        EXPECT_EQ(entryFields(w),
                  (std::vector<std::string>{"6902", "零食", "薯片", "大包", "2026年2月3日", "4", "5", "1",
                                            "2026年1月1日", "6个月", "易碎", "乙公司"}));
        EXPECT_EQ(w.过期提醒.Value(), ticked) << reminder;
        reopen();
    }
}

TEST_F(StockFrameTest, EachHandedOverFieldRaisesItsChangeInTheTableOrder) {
    writeStock(kTwoItems);
    库存管理& w = openList();
    clickItem(w.查询清单, 1);
    std::vector<std::string> changed;
    // These handlers take the place of the ones the boxes had, and each notes the text of its box
    // at the moment of the event, so both the order and the values are recorded.
    for (forms::TextBox* box : {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.进货日期, &w.进货价,
                                &w.库存数量, &w.不足提示量, &w.生产日期, &w.保质期, &w.备注, &w.进货厂商})
        box->Change = [&changed, box] { changed.push_back(box->Text()); };
    w.过期提醒.Click = [&changed] { changed.emplace_back("reminder"); };
    // 薯片 has the reminder 0, so the box is ticked first to make the hand-over a real change; the
    // clear afterwards drops what the ticking itself recorded.
    w.过期提醒.setValue(1);
    changed.clear();
    click(w.功能选项[2]);
    EXPECT_EQ(changed, (std::vector<std::string>{"6902", "零食", "薯片", "大包", "2026年2月3日", "4", "5",
                                                 "1", "2026年1月1日", "6个月", "reminder", "易碎", "乙公司"}));
}

TEST_F(StockFrameTest, ShowingTheStockLaysTheListOutOnceAndChoosesTheQuickQuery) {
    writeStock(kTwoItems);
    库存管理& w = openLoaded();
    EXPECT_EQ(w.查询清单.ListCount(), 0);
    // Both tags are set the wrong way round, so that the values after the click must come from the
    // click.
    w.快速查询.setTag("0");
    w.详细查询.setTag("1");
    click(w.功能选项[0]);
    EXPECT_EQ(w.查询清单.ListCount(), 3);
    EXPECT_TRUE(w.查询清单.Visible());
    EXPECT_TRUE(w.选项框.Visible());
    EXPECT_FALSE(w.数量表窗.Visible());
    EXPECT_EQ(w.快速查询.Tag(), "1");
    EXPECT_EQ(w.详细查询.Tag(), "0");
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[0].Picture()));
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[1].Picture()));
    EXPECT_FALSE(w.恢复预设.Enabled());
    EXPECT_EQ(w.恢复预设.Tag(), "0");
}

// ---- Close buttons ----

TEST_F(StockFrameTest, ClosingTheListGoesBackToTheDashboardOnThePress) {
    writeStock(kTwoItems);
    库存管理& w = openList();
    w.补货窗.setVisible(true);
    w.数字框.setVisible(true);
    mouseMove(w.关闭视窗[0]);
    EXPECT_TRUE(shows(w.关闭视窗[0], "关闭亮"));
    // There is no mouseUp in this test: everything below must have happened on the press.
    mouseDown(w.关闭视窗[0]);
    EXPECT_TRUE(shows(w.关闭视窗[0], "关闭暗"));
    EXPECT_FALSE(w.选项框.Visible());
    EXPECT_FALSE(w.功能选项[0].Value());
    EXPECT_FALSE(w.查询清单.Visible());
    EXPECT_FALSE(w.补货窗.Visible());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_TRUE(w.数量表窗.Visible());
    EXPECT_TRUE(w.保质表窗.Visible());
}

TEST_F(StockFrameTest, ClosingTheEntryPanelEmptiesTheSearchAndKeyFields) {
    writeStock(kTwoItems);
    库存管理& w = openList();
    w.查询资料[0].setText("69");
    w.查询资料[1].setText("可");
    click(w.功能选项[1]);
    w.条码编号.setText("6903");
    w.物品类别.setText("饮料");
    w.商品名称.setText("雪碧");
    w.规格名称.setText("1L");
    w.保质期限框.setVisible(true);
    w.日期选项[0].setVisible(true);
    w.日期选项[1].setVisible(true);
    w.历史清单框.setVisible(true);
    mouseDown(w.关闭视窗[1]);
    EXPECT_EQ(w.查询资料[0].Text(), "");
    EXPECT_EQ(w.查询资料[1].Text(), "");
    EXPECT_EQ(w.物品类别.Text(), "");
    EXPECT_EQ(w.商品名称.Text(), "");
    EXPECT_EQ(w.规格名称.Text(), "");
    // The barcode is the one field of the four that keeps its text; category, name and spec are
    // emptied along with both search fields.
    EXPECT_EQ(w.条码编号.Text(), "6903");
    EXPECT_FALSE(w.增加.Visible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.功能选项[i].Value());
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &w.保质期限框, &w.日期选项[0], &w.日期选项[1], &w.历史清单框, &w.选项框, &w.查询清单})
        EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(w.数量表窗.Visible());
    EXPECT_TRUE(w.保质表窗.Visible());
}

TEST_F(StockFrameTest, ThePopUpsCloseButtonsHideTheirOwnPanel) {
    库存管理& w = open();
    click(w.功能选项[1]);
    struct Case { int index; forms::Control* panel; };
    // Buttons 0 and 1 close the list and the entry panel and leave the mode; 2 to 5 close their
    // pop-up and the restock panel with it, which is why that panel is shown again in each pass.
    const Case cases[] = {{2, &w.保质期限框}, {3, &w.厂商框}, {4, &w.日期选项[0]}, {5, &w.年库存窗}};
    for (const Case& c : cases) {
        c.panel->setVisible(true);
        w.补货窗.setVisible(true);
        mouseDown(w.关闭视窗[c.index]);
        EXPECT_FALSE(c.panel->Visible()) << c.index;
        EXPECT_FALSE(w.补货窗.Visible()) << c.index;
        EXPECT_TRUE(w.增加.Visible()) << c.index;
        EXPECT_TRUE(w.功能选项[1].Value()) << c.index;
    }
}

// ---- Hints and hover pictures ----

TEST_F(StockFrameTest, TheModeButtonsHintsNameTheChosenItem) {
    writeStock(kTwoItems);
    库存管理& w = openList();
    mouseMove(w.功能选项[0]);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击此纽 显示库存清单资料");
    EXPECT_EQ(w.操纵说明2.Caption(), "点击此纽 显示库存清单资料");
    mouseMove(w.功能选项[1]);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击此纽 新增库存资料");
    clickItem(w.查询清单, 1);
    mouseMove(w.功能选项[2]);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击此纽 进行 (薯片) 资料修改");
}

TEST_F(StockFrameTest, HoverPicturesOfTheWindowButtonsAndTheListFrame) {
    库存管理& w = open();
    mouseMove(w.离开视窗);
    mouseMove(w.放大视窗);
    mouseMove(w.缩小视窗);
    EXPECT_TRUE(shows(w.离开视窗, "关闭亮"));
    EXPECT_TRUE(shows(w.放大视窗, "放大_亮"));
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_亮"));
    // Leaving a button does not restore it: the three are lit at once above. The area around them
    // does that, so one move over it puts back all three.
    mouseMove(w.关闭区域, 0, 0, 15, 1100);
    EXPECT_TRUE(shows(w.离开视窗, "关闭暗"));
    EXPECT_TRUE(shows(w.放大视窗, "放大_凸"));
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_凸"));
    mouseDown(w.离开视窗);
    EXPECT_TRUE(shows(w.离开视窗, "关闭凹"));
    mouseDown(w.缩小视窗);
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_凹"));

    w.选项框.setVisible(true);
    w.快速查询.setPicture(w.快速查询图[0].Picture());
    w.详细查询.setPicture(w.详细查询图[0].Picture());
    w.关闭视窗[0].setPicture(forms::图库::picture("关闭亮"));
    w.操纵说明1.setCaption("hint");
    // The pictures and the hint were set by hand above, as hovering would leave them. Moving over
    // the frame returns each query button to its own state, so the quick query keeps picture 0
    // while the detailed one falls back to 1.
    mouseMove(w.选项框, 0, 0, 60, 7000);
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[0].Picture())) << "the quick query is on";
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[1].Picture()));
    EXPECT_TRUE(shows(w.关闭视窗[0], "关闭暗"));
    EXPECT_EQ(w.操纵说明1.Caption(), "");
    EXPECT_EQ(w.操纵说明2.Caption(), "");

    w.库存清单窗.setVisible(true);
    mouseMove(w.库存清单窗, 0, 0, 15, 300);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_凸"));
    w.转至Excel.setEnabled(false);
    mouseMove(w.库存清单窗, 0, 0, 15, 300);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_灰"));
}

// ---- In from the main window and back ----

TEST_F(StockFrameTest, FromTheMainWindowThroughTheListAndADragBackAgain) {
    writeStock(kTwoItems);
    主视窗& main = start();
    // The switched-off timer and the leftover category are marks: at the end the timer must be on
    // and the list empty, which shows that the way back makes the main window load anew.
    main.读取档案.setEnabled(false);
    main.分类清单.AddItem("饮料");
    click(main.库存功能);
    ASSERT_TRUE(forms::isLoaded<库存管理>());
    库存管理& w = forms::the<库存管理>();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(main.Visible());
    // The order matters: the load must have the records before the calculation ranks them. The
    // smallest quantity comes first, 薯片 with 5 before 可乐 with 12.
    w.读取档案.fire();
    w.自动计算.fire();
    EXPECT_EQ(w.排名库存[0].Caption(), "薯片");

    click(w.功能选项[0]);
    clickItem(w.查询清单, 1);
    EXPECT_TRUE(w.删除.Enabled());
    // Pressed at 60 and dragged to -540, that is 600 units or 40 pixels to the left, with the
    // button held. After the release the divider's 3960 stands third among the four stored
    // positions.
    mouseDown(w.宽调整A, forms::kLeftButton, 0, 60, 300);
    mouseMove(w.宽调整A, forms::kLeftButton, 0, 60 - 600, 300);
    mouseUp(w.宽调整A, forms::kLeftButton, 0, 60 - 600, 300);
    EXPECT_EQ(w.宽调整A.Left(), 3960);
    EXPECT_NE(settingsFile().find("\"3720 8160 3960 11580\""), std::string::npos);

    main.读取档案.setEnabled(false);
    click(w.离开视窗);
    EXPECT_FALSE(forms::isLoaded<库存管理>());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.分类清单.ListCount(), 0);
    EXPECT_TRUE(main.读取档案.Enabled());
}

}  // namespace
}  // namespace tallyro
