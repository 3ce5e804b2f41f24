// The month-end window's frame: its size and stored window state, the
// layout and frame, the year list, the opening panel, the title buttons,
// the tabs, the hints and their shadows, and the way back.
#include "monthend_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

// Adds nothing to the shared fixture and gives these tests a suite of their own. No customers or
// settings are prepared here, so a test writes the files it needs before it opens the window.
class MonthEndFrameTest : public test::MonthEndWindowTest {};

// ---- Size and window state ----

TEST_F(MonthEndFrameTest, TheScreenDecidesTheSizeAndA600PixelHighScreenMaximises) {
    struct Case { int width, height; double w, h; bool maximised; };
    // The step from the small to the large size lies between 1023 and 1024 pixels of width; the
    // last case has the small size too, but its 600 pixels of height make it open maximised.
    const Case cases[] = {{1023, 768, 12000, 9000, false},
                          {1024, 768, 15000, 10500, false},
                          {800, 600, 12000, 9000, true}};
    for (const auto& c : cases) {
        forms::setScreenPixels(c.width, c.height);
        月结视窗& w = open();
        EXPECT_EQ(w.Caption(), "月结管理") << "the title the desktop shows";
        EXPECT_EQ(w.Width(), c.w) << c.width;
        EXPECT_EQ(w.Height(), c.h) << c.width;
        // Centred across the screen at 15 twips to the pixel: a 1024-pixel screen is 15360 wide,
        // so a window of 15000 starts at 180.
        EXPECT_EQ(w.Left(), (c.width * 15 - c.w) / 2) << c.width;
        EXPECT_EQ(w.最大化设定.Interval(), 100);
        EXPECT_EQ(w.最大化设定.Enabled(), c.maximised) << c.width;
        if (c.maximised) {
            // Read before the timer fires, because firing hides this button and moves the minimise
            // button to its place.
            const double maximiseLeft = w.放大视窗.Left();
            w.最大化设定.fire();
            EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
            EXPECT_FALSE(w.放大视窗.Visible());
            EXPECT_TRUE(w.缩小视窗.Visible());
            EXPECT_EQ(w.缩小视窗.Left(), maximiseLeft) << "the minimise button takes its place";
            // The timer switches itself off after one run, so it does not maximise the window
            // again later.
            EXPECT_FALSE(w.最大化设定.Enabled());
            // On 9000 twips of height the hint strip starts at 8610, the same 390 above the bottom
            // edge as at the other sizes.
            EXPECT_EQ(w.说明框.Top(), 600 * 15 - 345 - 45);
        }
        reopen();
    }
}

TEST_F(MonthEndFrameTest, TheFifthCharacterOfTheWindowStatesOpensItMaximised) {
    // The stored text has one digit for each of eleven positions; a 2 in the fifth means maximised
    // for this window.
    writeSettings({{settingsElement::windowStates, "00002000000"}});
    // The settings must be in memory before the window opens, since it looks at its stored state
    // then.
    读取设定资料();
    月结视窗& w = open();
    ASSERT_TRUE(w.最大化设定.Enabled());
    w.最大化设定.fire();
    EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
    EXPECT_TRUE(w.放大视窗.Visible()) << "only a 600-pixel screen loses the button";
    EXPECT_EQ(w.说明框.Top(), w.Height() - 390);
}

TEST_F(MonthEndFrameTest, TheMaximiseButtonStoresTheStateAsElevenDigits) {
    struct Case { const char* stored; bool opensMaximised; std::vector<const char*> afterPresses; };
    // Empty text is filled up to eleven zeros before the fifth digit is set. In "0a2" the letter
    // becomes 0, the third digit stays 2 and the rest is filled up, giving "00202000000". In the
    // last case the fifth digit goes from 2 to 0 and the other ten stay as they were.
    const Case cases[] = {{"", false, {"00002000000", "00000000000"}},
                          {"0a2", false, {"00202000000"}},
                          {"12342678901", true, {"12340678901"}}};
    for (const auto& c : cases) {
        writeSettings({{settingsElement::windowStates, c.stored}});
        读取设定资料();
        月结视窗& w = open();
        EXPECT_EQ(w.最大化设定.Enabled(), c.opensMaximised) << c.stored;
        // Puts the window into its stored state first, so that the press below takes it back to
        // normal size.
        if (c.opensMaximised) w.最大化设定.fire();
        for (const char* after : c.afterPresses) {
            const bool wasMaximised = w.WindowState() == forms::WindowState::Maximized;
            mouseDown(w.放大视窗);
            EXPECT_TRUE(shows(w.放大视窗, "放大_凹"));
            mouseUp(w.放大视窗);
            EXPECT_TRUE(shows(w.放大视窗, "放大_凸"));
            EXPECT_EQ(w.WindowState(), wasMaximised ? forms::WindowState::Normal : forms::WindowState::Maximized);
            // The quotes around the digits make the search match a whole field, so a longer text
            // that merely contains them does not count.
            EXPECT_NE(settingsFile().find(std::string("\"") + after + "\""), std::string::npos)
                << c.stored << " -> " << after;
            // Each change of state must place the strip by the new height, whichever way the
            // window went.
            EXPECT_EQ(w.说明框.Top(), w.Height() - 390) << "laid out again";
        }
        reopen();
    }
}

TEST_F(MonthEndFrameTest, MinimisingLeavesTheSettingsAlone) {
    月结视窗& w = open();
    mouseDown(w.缩小视窗);
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_凹"));
    mouseUp(w.缩小视窗);
    EXPECT_TRUE(shows(w.缩小视窗, "缩小_凸"));
    EXPECT_EQ(w.WindowState(), forms::WindowState::Minimized);
    // No settings were written in this test, so a file found here would come from the minimise
    // button.
    EXPECT_FALSE(folder.exists(kSettingsFile));
}

// ---- Layout and frame ----

TEST_F(MonthEndFrameTest, TheLayoutPlacesThePanelsToTheTwipAtBothSizes) {
    struct Case {
        int pixels;
        double hintTop, hintWidth, transactionsWidth, transactionsHeight, registerHeight, registerWidth,
            listHeight, previewWidth, buttonsLeft;
    };
    // The two rows belong to windows of 12000 x 9000 and 15000 x 10500, so widths and left edges
    // differ by 3000 and tops and heights by 1500. The hint strip, for example, is at 9000 - 390 =
    // 8610 and at 10500 - 390 = 10110.
    const Case cases[] = {{1023, 8610, 11910, 11520, 2140, 7650, 11520, 5610, 11760, 10785},
                          {1024, 10110, 14910, 14520, 3640, 9150, 14520, 7110, 14760, 13785}};
    for (const auto& c : cases) {
        // A height of 768 keeps the window from maximising, so the sizes below are those of the
        // normal window.
        forms::setScreenPixels(c.pixels, 768);
        月结视窗& w = open();
        EXPECT_EQ(w.说明框.Top(), c.hintTop);
        EXPECT_EQ(w.说明框.Width(), c.hintWidth);
        EXPECT_EQ(w.解说底图.Width(), c.hintWidth - 1440);
        EXPECT_EQ(w.取或资料窗.Top(), 6360);
        EXPECT_EQ(w.取或资料窗.Left(), 240);
        EXPECT_EQ(w.取或资料窗.Width(), c.transactionsWidth);
        // The panel keeps its top at 6360 and ends 110 above the hint strip: 8610 - 110 - 6360 =
        // 2140.
        EXPECT_EQ(w.取或资料窗.Height(), c.transactionsHeight);
        EXPECT_EQ(w.取货清单.Width(), c.transactionsWidth - 240);
        EXPECT_EQ(w.取货清单.Height(), c.transactionsHeight - 900);
        EXPECT_EQ(w.新增客户窗.Top(), 960);
        EXPECT_EQ(w.新增客户窗.Left(), 240);
        // The register fills the room from its top to the hint strip: 8610 - 960 = 7650.
        EXPECT_EQ(w.新增客户窗.Height(), c.registerHeight);
        EXPECT_EQ(w.新增客户窗.Width(), c.registerWidth);
        EXPECT_EQ(w.现有客户清单.Width(), c.registerWidth);
        EXPECT_EQ(w.现有客户清单.Height(), c.listHeight);
        EXPECT_EQ(w.列印范围.Top(), 960);
        EXPECT_EQ(w.列印范围.Left(), 120);
        EXPECT_EQ(w.列印范围.Height(), c.registerHeight);
        EXPECT_EQ(w.列印范围.Width(), c.previewWidth);
        EXPECT_EQ(w.卷轴上下.Top(), 60);
        EXPECT_EQ(w.卷轴左右.Left(), 60);
        EXPECT_EQ(w.关闭区域.Left(), c.buttonsLeft);
        const double W = w.Width(), H = w.Height();
        const forms::Color colours[4] = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160),
                                         forms::rgb(0, 61, 220), forms::rgb(128, 128, 128)};
        // Four nested boxes and nothing else; asserted first, because the loop below indexes into
        // them.
        ASSERT_EQ(w.drawOps().size(), 4u);
        for (int k = 0; k < 4; ++k) {
            const forms::DrawOp& op = w.drawOps()[static_cast<std::size_t>(k)];
            EXPECT_EQ(op.kind, forms::DrawOp::Kind::Box);
            EXPECT_EQ(op.color, colours[k]);
            // Each box lies one pixel, 15 twips, inside the one before. On a width of 12000 the
            // first runs from 0 to 11985 and the fourth from 45 to 11940.
            EXPECT_EQ(op.x1, 15.0 * k);
            EXPECT_EQ(op.y1, 15.0 * k);
            EXPECT_EQ(op.x2, W - 15.0 * (k + 1));
            EXPECT_EQ(op.y2, H - 15.0 * (k + 1));
        }
        reopen();
    }
}

TEST_F(MonthEndFrameTest, TheDesignersColumnPanelGetsItsTwoOutlines) {
    月结视窗& w = open();
    const auto& ops = w.显示设定窗.drawOps();
    ASSERT_EQ(ops.size(), 2u);
    const double width = w.显示设定窗.Width(), height = w.显示设定窗.Height();
    EXPECT_EQ(ops[0].color, forms::rgb(0, 48, 166));
    EXPECT_EQ(ops[0].x2, width - 15);
    EXPECT_EQ(ops[0].y2, height - 15);
    EXPECT_EQ(ops[1].color, forms::rgb(128, 128, 255));
    EXPECT_EQ(ops[1].x1, 15);
    // The inner outline begins one pixel in and ends one pixel before the outer one, hence 30 from
    // the edge instead of 15.
    EXPECT_EQ(ops[1].x2, width - 30);
    EXPECT_EQ(ops[1].y2, height - 30);
}

// ---- The year list ----

TEST_F(MonthEndFrameTest, TheYearAnalysisListsTheYearsFrom2007) {
    struct Case { int year; std::vector<std::string> items; };
    std::vector<std::string> to2025;
    // Both ends are included, which makes nineteen entries.
    for (int year = 2007; year <= 2025; ++year) to2025.push_back(std::to_string(year) + "年");
    // With the clock before 2007 the list is empty, while the box still shows the current year as
    // its text.
    const Case cases[] = {{2006, {}}, {2007, {"2007年"}}, {2025, to2025}};
    for (const auto& c : cases) {
        // The window builds its list from the clock when it opens, so the year is set first.
        test::setFixedClock(c.year, 5, 1);
        月结视窗& w = open();
        EXPECT_EQ(lines(w.年月结表), c.items) << c.year;
        EXPECT_EQ(w.年月结表.Text(), std::to_string(c.year) + "年");
        reopen();
    }
}

// ---- The opening panel ----

TEST_F(MonthEndFrameTest, WithoutACustomerFileTheWindowOpensOnTheRegister) {
    月结视窗& w = open();
    EXPECT_TRUE(w.新增客户窗.Visible());
    for (forms::Control* panel : std::initializer_list<forms::Control*>{&w.未结帐窗, &w.查询视窗})
        EXPECT_LT(panel->zIndex(), w.新增客户窗.zIndex()) << "the register is on top";
    // The loader stays off because there is no customer file to read.
    EXPECT_FALSE(w.读取客户资料.Enabled());
    EXPECT_FALSE(w.总项数.Visible());
    EXPECT_FALSE(w.总项数2.Visible());
    EXPECT_FALSE(w.结帐设定.Visible());
    // Moving over the bare window sets the hint again; with no customers it asks for one to be
    // added, in the label and in its shadow.
    mouseMove(w);
    EXPECT_EQ(w.操纵说明1.Caption(), "请先点击 增加客户 新增月结用户");
    EXPECT_EQ(w.操纵说明2.Caption(), "请先点击 增加客户 新增月结用户");
}

TEST_F(MonthEndFrameTest, WithACustomerFileTheLoaderRunsAfterTheWindowShows) {
    writeCustomers(test::customerLine("大华"));
    月结视窗& w = open();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.未结帐窗.Visible());
    EXPECT_TRUE(w.查询视窗.Visible());
    // open() leaves the load waiting on its 250 ms timer, so the window can be looked at here as
    // it is before any customer is read.
    EXPECT_TRUE(w.读取客户资料.Enabled());
    EXPECT_EQ(w.读取客户资料.Interval(), 250);
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &w.结帐窗A, &w.结帐窗B, &w.取或资料窗, &w.列印范围, &w.卷轴上下, &w.卷轴左右, &w.列印功能窗,
             &w.色彩选项, &w.显示设定窗})
        EXPECT_FALSE(hidden->Visible());
    // The designer's settings bar is shown the first time it opens, inside its hidden viewport.
    EXPECT_FALSE(w.纸张设定窗.isShowing());
    // The slide timer is at rest until a panel has to move; its interval is already set.
    EXPECT_FALSE(w.功能滑出.Enabled());
    EXPECT_EQ(w.功能滑出.Interval(), 15);
    EXPECT_TRUE(w.色阶图.Picture().sameAs(forms::图库::picture("分析色阶图")));
}

// ---- Title buttons, tabs, hints ----

TEST_F(MonthEndFrameTest, TheTitleButtonsShowTheirFacesAndTheAreaPutsThemBack) {
    月结视窗& w = open();
    const std::tuple<forms::Image*, const char*, const char*, const char*> buttons[] = {
        {&w.离开视窗, "关闭暗", "关闭亮", "关闭凹"},
        {&w.放大视窗, "放大_凸", "放大_亮", "放大_凹"},
        {&w.缩小视窗, "缩小_凸", "缩小_亮", "缩小_凹"}};
    for (const auto& [button, normal, hover, pressed] : buttons) {
        EXPECT_TRUE(shows(*button, normal));
        // The buttons sit in the area's own panel, so the mouse leaves a button by moving onto
        // that area, which restores the normal faces.
        EXPECT_EQ(button->Parent(), &w.关闭区域);
        mouseMove(*button);
        EXPECT_TRUE(shows(*button, hover));
        // Pressed but not released: a full click on the first button closes the window, and the
        // loop still needs it for the other two.
        mouseDown(*button);
        EXPECT_TRUE(shows(*button, pressed));
        mouseMove(w.关闭区域, 0, 0, 15, 400);
        EXPECT_TRUE(shows(*button, normal));
    }
}

TEST_F(MonthEndFrameTest, LeavingAlwaysAsksTheCounterToReload) {
    主视窗& main = start();
    // Hidden first, so that finding it visible below proves that leaving brought it back.
    main.setVisible(false);
    月结视窗& w = open();
    mouseDown(w.离开视窗);
    mouseUp(w.离开视窗);
    EXPECT_TRUE(main.Visible());
    // The main window's timer is left enabled, and through it the files are read again.
    EXPECT_TRUE(main.读取档案.Enabled());
    // The window is unloaded by now, so w must not be used after the button is released.
    EXPECT_FALSE(forms::isLoaded<月结视窗>());
}

TEST_F(MonthEndFrameTest, ATabLooksLitWhileItsPanelIsOpen) {
    writeCustomers(test::customerLine("大华"));
    月结视窗& w = openLoaded();
    // A tab at rest carries the dark picture; emptying it uncovers the lit one beneath. The checks
    // below therefore read an empty picture as lit.
    EXPECT_TRUE(w.客户功能.Picture().sameAs(w.客户图暗.Picture()));
    EXPECT_TRUE(w.结帐设定.Picture().sameAs(w.结帐图暗.Picture()));
    mouseMove(w.客户功能);
    EXPECT_TRUE(w.客户功能.Picture().isEmpty()) << "the lit picture beneath shows";
    mouseMove(w);
    EXPECT_TRUE(w.客户功能.Picture().sameAs(w.客户图暗.Picture())) << "the register is closed";

    click(w.客户功能);
    EXPECT_TRUE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.客户功能.Picture().isEmpty());
    // Moves the mouse away from the tab, so that the open panel and not the hover is what keeps it
    // lit.
    mouseMove(w);
    EXPECT_TRUE(w.客户功能.Picture().isEmpty()) << "lit while the register is open";

    mouseMove(w.结帐设定);
    EXPECT_TRUE(w.结帐设定.Picture().isEmpty());
    EXPECT_TRUE(w.客户功能.Picture().isEmpty()) << "the open register keeps its tab lit";
    click(w.结帐设定);
    mouseMove(w);
    EXPECT_TRUE(w.结帐设定.Picture().isEmpty()) << "lit while the settlement panel is open";
    EXPECT_TRUE(w.客户功能.Picture().sameAs(w.客户图暗.Picture()));
    // The press alone switches the panels: the settlement tab is dark again before the button is
    // released.
    mouseDown(w.客户功能);
    EXPECT_TRUE(w.结帐设定.Picture().sameAs(w.结帐图暗.Picture()));
}

TEST_F(MonthEndFrameTest, TheHintAndTheCountHaveTheirShadows) {
    writeSettings({});
    writeCustomers(test::customerLine("大华") + test::customerLine("小李"));
    月结视窗& w = openLoaded();
    EXPECT_EQ(w.总项数.Caption(), "现有月结客户 2 个");
    EXPECT_EQ(w.总项数2.Caption(), "现有月结客户 2 个");
    EXPECT_TRUE(w.总项数.Visible());
    EXPECT_TRUE(w.总项数2.Visible());
    // Set against the right end of the hint strip with 120 twips to spare, so its left edge
    // depends on the width of its own text.
    EXPECT_EQ(w.总项数.Left(), w.说明框.Width() - w.总项数.Width() - 120);
    // The shadow is the same text 10 twips further right, and it has to move along whenever the
    // count is placed.
    EXPECT_EQ(w.总项数2.Left(), w.总项数.Left() + 10);
    click(w.放大视窗);
    EXPECT_EQ(w.总项数.Left(), w.说明框.Width() - w.总项数.Width() - 120) << "it follows the maximised window";
    EXPECT_EQ(w.总项数2.Left(), w.总项数.Left() + 10);
    // The hint is set in one label alone; its shadow must take over the text by itself.
    w.操纵说明1.setCaption("提示");
    EXPECT_EQ(w.操纵说明2.Caption(), "提示");
    // With customers in the list, the same move that asks for a first customer in an empty
    // register clears the hint instead.
    mouseMove(w);
    EXPECT_EQ(w.操纵说明1.Caption(), "") << "the list has lines";
    EXPECT_EQ(w.操纵说明2.Caption(), "");
}

}  // namespace
}  // namespace tallyro
