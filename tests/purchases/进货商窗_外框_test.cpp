// The purchase window's frame: its folder, size and stored window state,
// what its start-up fills and runs in order, the layout of the entry panel,
// the close buttons of the window and its pop-ups, maximise and restore,
// the font size and the pictures of its buttons.
#include "purchases/进货商窗.h"

#include "frame/P_列印.h"
#include "purchase_window_fixture.h"
#include "stores/record_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::chooseItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

class PurchaseFrameTest : public test::PurchaseWindowTest {};

// Records the operations whose work belongs to the other panels, in the
// order the window runs them.
class WatchedWindow : public 进货商窗 {
public:
    // The overrides write their name here and do not call the base, so the panels they would fill
    // stay as they are. Tests that look at one action clear the vector first, because start-up has
    // already written to it.
    std::vector<std::string> calls;
    void 本月出售记录() override { calls.push_back("本月出售记录"); }
    void 读取年资料() override { calls.push_back("读取年资料"); }
    void 读取合作厂商() override { calls.push_back("读取合作厂商"); }
    // The month is recorded too, so that a test sees which month was asked for.
    void 查询月份_Click(int month) override { calls.push_back("查询月份_Click " + std::to_string(month)); }
    void 查询库存_Click() override { calls.push_back("查询库存_Click"); }
    // Records the state at the moment of the call: the number of years listed and the grid's row
    // count. A step moved behind this one would show up as other numbers.
    void restoreSplitterPositions() override {
        // The last step: everything before it is done.
        calls.push_back("restore " + std::to_string(查询年份.ListCount()) + " " +
                        std::to_string(entryRowCount));
    }
};

// Registers the watched window under the type of 进货商窗, so that code asking for the purchase window
// gets this one. Ownership goes to the forms library; the reference stays good because the object
// itself does not move. Show comes after the hand-over, so start-up already runs on the registered
// window.
WatchedWindow& openWatched() {
    auto made = std::make_unique<WatchedWindow>();
    WatchedWindow& w = *made;
    forms::detail::adoptForm(typeid(进货商窗), std::move(made));
    w.Show();
    return w;
}

// ---- Start-up ----

TEST_F(PurchaseFrameTest, StartUpCreatesThePurchaseFolderOnce) {
    EXPECT_FALSE(folderExists("\\进货资料"));
    open();
    EXPECT_TRUE(folderExists("\\进货资料"));
    folder.writeBytes("\\进货资料\\2026年1月进货记录.bat", "x");
    reopen();
    messages.expect("2026年1月进货记录.bat 第 1 行");  // no record: one item
    open();
    EXPECT_EQ(folder.readBytes("\\进货资料\\2026年1月进货记录.bat"), "x");
}

TEST_F(PurchaseFrameTest, TheScreenDecidesTheSizeAndWhetherItOpensMaximised) {
    struct Case { int width, height; const char* states; double w, h; bool maximised; };
    // Sizes are in twips, 15 to a pixel. Below 1024 pixels the window is 12000 by 9000, from 1024
    // on 15000 by 10500. Character six of the stored states asks for maximising: the fourth case
    // sets just that one to 2, the last sets all but that one. The 600-pixel screen maximises even
    // with zeros stored.
    const Case cases[] = {{1023, 768, "", 12000, 9000, false},
                          {1024, 768, "", 15000, 10500, false},
                          {800, 600, "00000000000", 12000, 9000, true},
                          {1024, 768, "00000200000", 15000, 10500, true},
                          {1024, 768, "22222022222", 15000, 10500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + c.states);
        forms::setScreenPixels(c.width, c.height);
        writeSettings({{settingsElement::windowStates, c.states}});
        // The settings are held in memory, so the file just written has to be read before the
        // window opens.
        读取设定资料();
        进货商窗& w = open();
        EXPECT_EQ(w.Caption(), "进货管理") << "the title the desktop shows";
        EXPECT_EQ(w.Tag(), std::to_string(c.width));
        EXPECT_EQ(w.Width(), c.w);
        EXPECT_EQ(w.Height(), c.h);
        // Centred across the screen: at 1024 pixels (15360 - 15000) / 2 = 180.
        EXPECT_EQ(w.Left(), (c.width * 15 - c.w) / 2);
        EXPECT_EQ(w.最大化设定.Enabled(), c.maximised);
        if (c.maximised) {
            // The window opens at its normal size and a timer maximises it afterwards. Firing it
            // by hand stands for that delay; the timer then turns itself off, so it acts once.
            w.最大化设定.fire();
            EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
            EXPECT_FALSE(w.最大化设定.Enabled());
            EXPECT_EQ(w.新进货窗.Width(), c.width * 15 - 480);
            // On a 600-pixel screen the window stays maximised.
            EXPECT_EQ(w.放大视窗.Visible(), c.height != 600);
            // With the maximise button hidden, the minimise button moves into its place so that no
            // gap is left.
            if (c.height == 600) {
                EXPECT_EQ(w.缩小视窗.Left(), w.放大视窗.Left());
            }
        }
        reopen();
    }
}

TEST_F(PurchaseFrameTest, StartUpFillsTheDatesTheYearListsAndThePanels) {
    进货商窗& w = open();
    EXPECT_EQ(w.年选项.Text(), "2026年");
    EXPECT_EQ(w.月选项.Text(), "12月");
    EXPECT_EQ(w.日选项.Text(), "12日");
    // Twenty years from 2008 run to 2027, one past the current 2026 of the date boxes. 查询年份 starts
    // on the current year, 清单年份 on a prompt that is no year.
    for (forms::ComboBox* years : {&w.查询年份, &w.清单年份}) {
        ASSERT_EQ(years->ListCount(), 20);
        EXPECT_EQ(years->List(0), "2008年");
        EXPECT_EQ(years->List(19), "2027年");
    }
    EXPECT_EQ(w.查询年份.Text(), "2026年");
    EXPECT_EQ(w.清单年份.Text(), "查询年");
    // Each pop-up carries its own frame of two drawing operations, sized from the pop-up: a
    // changed width or height needs a new drawing.
    for (forms::PictureBox* popup : {&w.日期选项, &w.保质期限框, &w.提醒窗, &w.结算窗}) {
        ASSERT_EQ(popup->drawOps().size(), 2u);
        EXPECT_EQ(popup->drawOps()[0].color, forms::rgb(0, 48, 166));
        EXPECT_EQ(popup->drawOps()[0].x2, popup->Width() - 15);
        EXPECT_EQ(popup->drawOps()[1].color, forms::rgb(128, 128, 255));
        EXPECT_EQ(popup->drawOps()[1].y2, popup->Height() - 30);
    }
    for (forms::Image* bar : {&w.宽调整A, &w.宽调整B, &w.高调整A, &w.高调整B}) EXPECT_TRUE(bar->Visible());
    EXPECT_EQ(w.新进货窗.Left(), 240);
    EXPECT_EQ(w.新进货窗.Top(), 840);
    EXPECT_EQ(w.修改排列窗.Top(), 840);
    // One row is the caption row alone, so the grid stays hidden and the save button covered until
    // a purchase is added.
    EXPECT_EQ(w.entryRowCount, 1);
    EXPECT_TRUE(w.年进货表上.Visible());
    EXPECT_FALSE(w.新进货窗.Visible());
    EXPECT_FALSE(w.出售表格.Visible());
    EXPECT_TRUE(w.进货储存_遮.Visible());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.文字大小.Text(), "10");
    EXPECT_EQ(w.文字大小.ToolTipText(), "字型大小");
}

TEST_F(PurchaseFrameTest, StartUpRunsTheYearlyAndMonthlyLoadsThenRestoresTheSplitters) {
    WatchedWindow& w = openWatched();
    // The 12 is the current month. "restore 20 1" tells that the twenty years were listed and the
    // grid had its caption row before the splitters were put back.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"读取年资料", "读取合作厂商", "查询月份_Click 12",
                                                 "restore 20 1"}));
}

TEST_F(PurchaseFrameTest, TheRefreshButtonOfTheAssignmentPanelQueriesTheStock) {
    WatchedWindow& w = openWatched();
    // Drops the calls of start-up, so that the release of the button is the sole source of what
    // follows.
    w.calls.clear();
    w.修改排列窗.setVisible(true);
    mouseDown(w.重新排列);
    EXPECT_TRUE(showsElement(w.重新排列, "取消图", 2));
    mouseUp(w.重新排列);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"查询库存_Click"}));
    // Moving over the neighbouring box puts the button's picture back to element 0; the press had
    // set element 2.
    mouseMove(w.厂商选框);
    EXPECT_TRUE(showsElement(w.重新排列, "取消图", 0));
}

// ---- Layout ----

TEST_F(PurchaseFrameTest, TheLayoutSizesTheEntryPanelAndPlacesItsFramePieces) {
    // One pixel below the limit of 1024, which gives the 12000 by 9000 window the numbers below
    // are worked from.
    forms::setScreenPixels(1023, 768);
    进货商窗& w = open();
    const double W = 12000, H = 9000;
    EXPECT_EQ(w.关闭区域.Left(), W - 1155 - 60);
    EXPECT_EQ(w.关闭区域.Top(), 60);
    const forms::Color outlines[4] = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160),
                                      forms::rgb(0, 61, 220), forms::rgb(128, 128, 128)};
    // Four nested outlines, each one pixel or 15 twips inside the last: the innermost, k = 3, runs
    // from 45 to 11940 across and down to 8940.
    ASSERT_EQ(w.drawOps().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const forms::DrawOp& op = w.drawOps()[static_cast<std::size_t>(k)];
        EXPECT_EQ(op.color, outlines[k]);
        EXPECT_EQ(op.x1, 15.0 * k);
        EXPECT_EQ(op.x2, W - 15.0 * (k + 1));
        EXPECT_EQ(op.y2, H - 15.0 * (k + 1));
    }
    // The entry panel is 11520 by 7920 here, and its viewport 10920 by 6960.
    const double w_ = W - 480, h = H - 1080;
    EXPECT_EQ(w.新进货窗.Width(), w_);
    EXPECT_EQ(w.新进货窗.Height(), h);
    // Pieces 1, 3 and 4 end at the right edge and 2, 5 and 3 at the bottom, so 3 is the corner
    // they share. Piece 5 stretches up to it along the bottom and piece 4 fills the height between
    // 1 and 3.
    for (int k : {1, 3, 4}) EXPECT_EQ(w.圆角C[k].Left() + w.圆角C[k].Width(), w_) << k;
    for (int k : {2, 5, 3}) EXPECT_EQ(w.圆角C[k].Top() + w.圆角C[k].Height(), h) << k;
    EXPECT_EQ(w.圆角C[5].Left() + w.圆角C[5].Width(), w.圆角C[3].Left());
    EXPECT_EQ(w.圆角C[4].Top(), w.圆角C[1].Height());
    EXPECT_EQ(w.圆角C[4].Height(), w.圆角C[3].Top() - w.圆角C[1].Height());
    EXPECT_EQ(w.圆角C[0].Left(), 0);
    EXPECT_EQ(w.限制范围.Width(), w_ - 600);
    EXPECT_EQ(w.限制范围.Height(), h - 960);
}

TEST_F(PurchaseFrameTest, TheLayoutHidesTheBarsOfAGridThatFitsAndFitsThoseStillNeeded) {
    进货商窗& w = openEntry();
    // 40 purchases and the caption row are 41 * 255 + 30 = 10485 high, against a viewport of 10500
    // - 1080 - 960 = 8460.
    fillGrid(w, 40);  // taller than the viewport, narrower than it
    ASSERT_TRUE(w.卷轴上下.Visible());
    w.卷轴左右.setVisible(true);  // as a wider grid left it
    w.排列功能位置();
    EXPECT_FALSE(w.卷轴左右.Visible());
    EXPECT_TRUE(w.卷轴上下.Visible());
    EXPECT_EQ(w.卷轴上下.Top(), w.限制范围.Top());
    EXPECT_EQ(w.卷轴上下.Left(), w.限制范围.Left() + w.限制范围.Width() - w.卷轴上下.Width());
    EXPECT_EQ(w.卷轴上下.Height(), w.限制范围.Height());

    // A remark of 300 characters widens its column past the viewport; the redraw by 今天出售记录 is what
    // brings up the horizontal bar.
    w.entryGrid[1][entryColumn::remark] = std::string(300, 'x');  // now wider too
    w.今天出售记录();
    ASSERT_TRUE(w.卷轴左右.Visible());
    w.排列功能位置();
    // The horizontal bar takes its height from the viewport and sits right under it, so that it
    // does not cover the last rows.
    const double viewportHeight = w.新进货窗.Height() - 960 - w.卷轴左右.Height();
    EXPECT_EQ(w.限制范围.Height(), viewportHeight);
    EXPECT_EQ(w.卷轴左右.Top(), w.限制范围.Top() + viewportHeight);
    EXPECT_EQ(w.卷轴左右.Width(), w.限制范围.Width());

    // Two short purchases fit both ways again, so the layout has to hide both bars.
    fillGrid(w, 2);
    w.排列功能位置();
    EXPECT_FALSE(w.卷轴上下.Visible());
    EXPECT_FALSE(w.卷轴左右.Visible());
}

// ---- Close buttons ----

TEST_F(PurchaseFrameTest, TheWindowsCloseButtonReturnsToTheCounter) {
    主视窗& main = start();
    // Three traces for the close to undo: an old entry in the category list, a hidden counter and
    // a disabled 读取档案.
    main.分类清单.AddItem("饮料");
    main.setVisible(false);
    main.读取档案.setEnabled(false);
    进货商窗& w = open();
    click(w.关闭视窗[0]);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.分类清单.ListCount(), 0);
    EXPECT_TRUE(main.读取档案.Enabled());
    // Closing unloads the window, so w refers to nothing from the click on.
    EXPECT_FALSE(forms::isLoaded<进货商窗>());
}

TEST_F(PurchaseFrameTest, EachPopUpsCloseButtonHidesItAndTheCellsEditAndKeypad) {
    // The index picks the close button and the member pointer the panel it must hide. stripShown
    // is true for the two large panels, the assignment and the entry, which uncover the yearly
    // strip when they go.
    struct Case { int index; forms::PictureBox 进货商窗::*closed; bool stripShown; };
    const Case cases[] = {{1, &进货商窗::保质期限框, false}, {2, &进货商窗::修改排列窗, true},
                          {3, &进货商窗::厂商框, false},     {4, &进货商窗::新进货窗, true},
                          {5, &进货商窗::日期选项, false},   {6, &进货商窗::修改窗, false}};
    进货商窗& w = openEntry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Everything is shown at once, so that whatever is hidden afterwards was hidden by this
        // one button. The yearly strip starts hidden for the same reason.
        for (forms::Control* shown : std::initializer_list<forms::Control*>{
                 &w.新进货窗, &w.修改排列窗, &w.修改窗, &w.厂商框, &w.日期选项, &w.保质期限框, &w.修改框,
                 &w.数字框})
            shown->setVisible(true);
        w.年进货表上.setVisible(false);
        mouseDown(w.关闭视窗[c.index]);
        EXPECT_TRUE(shows(w.关闭视窗[c.index], "关闭凹"));
        mouseUp(w.关闭视窗[c.index]);
        EXPECT_TRUE(shows(w.关闭视窗[c.index], "关闭暗"));
        EXPECT_FALSE((w.*c.closed).Visible());
        EXPECT_FALSE(w.修改框.Visible());
        EXPECT_FALSE(w.数字框.Visible());
        // The cell's edit ends, and the pickers beside its editor close with it.
        EXPECT_FALSE(w.日期选项.Visible());
        EXPECT_FALSE(w.保质期限框.Visible());
        EXPECT_EQ(w.年进货表上.Visible(), c.stripShown);
        // No other panel closes.
        for (forms::PictureBox 进货商窗::*other :
             {&进货商窗::新进货窗, &进货商窗::修改排列窗, &进货商窗::修改窗, &进货商窗::厂商框})
            if (other != c.closed) {
                EXPECT_TRUE((w.*other).Visible()) << (w.*other).Name();
            }
    }
}

TEST_F(PurchaseFrameTest, ACloseButtonLightsUpOnlyWhileNoButtonIsHeld) {
    进货商窗& w = openEntry();
    // Moving with the left button down is a drag, so the picture stays dark; the same move without
    // a button lights it.
    mouseMove(w.关闭视窗[4], forms::kLeftButton);
    EXPECT_TRUE(shows(w.关闭视窗[4], "关闭暗"));
    mouseMove(w.关闭视窗[4]);
    EXPECT_TRUE(shows(w.关闭视窗[4], "关闭亮"));
    mouseMove(w.新进货窗, 0, 0, 3000, 3000);
    EXPECT_TRUE(shows(w.关闭视窗[4], "关闭暗"));
    const struct { int index; forms::PictureBox 进货商窗::*popup; } panels[] = {
        {1, &进货商窗::保质期限框}, {3, &进货商窗::厂商框}, {5, &进货商窗::日期选项}};
    for (const auto& p : panels) {
        (w.*p.popup).setVisible(true);
        mouseMove(w.关闭视窗[p.index]);
        EXPECT_TRUE(shows(w.关闭视窗[p.index], "关闭亮"));
        mouseMove(w.*p.popup, 0, 0, 60, 600);
        EXPECT_TRUE(shows(w.关闭视窗[p.index], "关闭暗")) << p.index;
    }
}

// ---- Window buttons ----

TEST_F(PurchaseFrameTest, MaximisingStoresCharacterSixAndKeepsTheOtherDigits) {
    // Too short and with a letter in it. The result 10200200000 keeps the 1 and the 2, turns the
    // letter into 0, fills up to eleven characters with zeros and puts 2 in sixth place.
    writeSettings({{settingsElement::windowStates, "1a2"}});
    读取设定资料();
    进货商窗& w = open();
    mouseDown(w.放大视窗);
    EXPECT_TRUE(shows(w.放大视窗, "放大_凹"));
    mouseUp(w.放大视窗);
    EXPECT_TRUE(shows(w.放大视窗, "放大_凸"));
    EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
    EXPECT_EQ(settings[settingsElement::windowStates], "10200200000");
    // The state is in the file as well as in memory, so a new window finds it and enables its
    // maximising timer.
    EXPECT_NE(settingsFile().find("\"10200200000\""), std::string::npos);
    EXPECT_EQ(w.新进货窗.Width(), 1024 * 15 - 480);
    reopen();
    EXPECT_TRUE(open().最大化设定.Enabled());
}

TEST_F(PurchaseFrameTest, RestoringSizesTheWindowFromTheSplittersAndCentresIt) {
    进货商窗& w = open();
    click(w.放大视窗);
    // The second click restores. The size comes from the splitters, not from the 15000 by 10500
    // the window opened with, and character six goes back to 0.
    click(w.放大视窗);
    EXPECT_EQ(w.WindowState(), forms::WindowState::Normal);
    EXPECT_EQ(w.Width(), 11895);
    EXPECT_EQ(w.Height(), 8640);
    EXPECT_EQ(w.Left(), (1024 * 15 - 11895) / 2.0);
    EXPECT_EQ(w.Top(), (768 * 15 - 8640) / 2.0);
    EXPECT_EQ(settings[settingsElement::windowStates], "00000000000");
    EXPECT_EQ(w.新进货窗.Width(), 11895 - 480);
    EXPECT_EQ(w.关闭区域.Left(), 11895 - 1155 - 60);

    // Bars dragged outwards give a larger window; the lower bottom bar decides.
    click(w.放大视窗);
    // The right bar at 13000 gives 13000 + 255 = 13255. Of the two bottom bars just one is moved,
    // to 9000, and being the lower it gives 9000 + 240 = 9240.
    w.宽调整B.setLeft(13000);
    w.高调整A.setTop(9000);
    click(w.放大视窗);
    EXPECT_EQ(w.Width(), 13255);
    EXPECT_EQ(w.Height(), 9240);
}

TEST_F(PurchaseFrameTest, MinimisingStoresNothing) {
    进货商窗& w = open();
    mouseDown(w.缩小视窗);
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_凹"));
    mouseMove(w.缩小视窗);
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_亮"));
    mouseUp(w.缩小视窗);
    EXPECT_EQ(w.WindowState(), forms::WindowState::Minimized);
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_凸"));
    // No settings file comes into being: a minimised state, once stored, would be confused with
    // the maximised one kept in the same setting.
    EXPECT_FALSE(folder.exists(kSettingsFile));
}

TEST_F(PurchaseFrameTest, TheCloseAreaPutsTheTitleButtonsBack) {
    进货商窗& w = open();
    mouseMove(w.关闭视窗[0]);
    mouseMove(w.放大视窗);
    mouseMove(w.缩小视窗);
    mouseMove(w.关闭区域, 0, 0, 30, 450);
    EXPECT_TRUE(shows(w.关闭视窗[0], "关闭暗"));
    EXPECT_TRUE(shows(w.放大视窗, "放大_凸"));
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_凸"));
}

// ---- Print and font size ----

TEST_F(PurchaseFrameTest, ThePrintButtonAsksForTheRecordsList) {
    进货商窗& w = open();
    EXPECT_FALSE(w.列印钮.Enabled());  // until a year's records are listed
    // Enabled by hand, since no year is listed here. The release then opens the print window,
    // whose Tag tells it what was asked for.
    w.列印钮.setEnabled(true);
    mouseDown(w.列印钮);
    EXPECT_TRUE(shows(w.列印钮, (std::string(kPrintFace) + "_凹").c_str()));
    mouseMove(w.列印钮);
    EXPECT_TRUE(shows(w.列印钮, (std::string(kPrintFace) + "_亮").c_str()));
    mouseUp(w.列印钮);
    EXPECT_TRUE(shows(w.列印钮, (std::string(kPrintFace) + "_亮").c_str()));  // unchanged by the release
    EXPECT_EQ(forms::the<P_列印>().Tag(), "10");
    EXPECT_TRUE(forms::the<P_列印>().Visible());
    mouseMove(w.查档案区, 0, 0, 3000, 4900);
    EXPECT_TRUE(shows(w.列印钮, (std::string(kPrintFace) + "_凸").c_str()));
}

TEST_F(PurchaseFrameTest, TheFontSizeRedrawsTheOpenGridOrTheLoadedMonthAndSizesTheList) {
    struct Case { bool entryOpen; int suppliers; bool gridDrawn; bool monthDrawn; };
    // The open entry panel comes first: with it open the grid is redrawn and the month is not,
    // even though suppliers are loaded. With it closed the month is drawn again, but not when it
    // has no supplier.
    const Case cases[] = {{true, 3, true, false}, {false, 3, false, true}, {false, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entryOpen) + " " + std::to_string(c.suppliers));
        WatchedWindow& w = openWatched();
        if (c.entryOpen) click(w.新增进货钮);
        w.monthlySupplierCount = c.suppliers;
        // Cleared after the panel has opened, because start-up has left its own calls here.
        w.calls.clear();
        chooseItem(w.文字大小, 2);
        // A grid that is not drawn keeps its size of 10 and stays hidden, whereas the records list
        // below takes the new size in all three cases.
        EXPECT_EQ(w.出售表格.FontSize(), c.gridDrawn ? 12 : 10);
        EXPECT_EQ(w.出售表格.Visible(), c.gridDrawn);
        EXPECT_EQ(w.calls, c.monthDrawn ? std::vector<std::string>{"本月出售记录"}
                                        : std::vector<std::string>{});
        EXPECT_EQ(w.进货清单.FontName(), "宋体");
        EXPECT_EQ(w.进货清单.FontSize(), 12);
        EXPECT_EQ(w.进货清单.Height(), w.查档案区.Height() - 600);
        reopen();
    }
}

}  // namespace
}  // namespace tallyro
