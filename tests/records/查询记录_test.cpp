// The record-query window's frame: opening and its deferred layout, the
// five modes, the month-file list, the close button, the exclude switch,
// the font size and the hover highlights.
#include <functional>

#include "record_query_fixture.h"

namespace tallyro {
namespace {

using forms::rgb;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pressKey;
using forms::testing::typeInto;

// Adds nothing to the shared fixture; it gives these tests their suite name and serves as the base
// of MonthFileListTest below.
class RecordQueryFrameTest : public test::RecordQueryTest {};

// The controls that must be hidden after opening. The mode test shows them all first, so that one
// left over from another mode is noticed. The pointers refer to members of w and must not outlive
// it.
std::vector<forms::Control*> panelsAndTable(查询记录& w) {
    return {&w.日交易窗, &w.统计分析窗, &w.删除或退货, &w.列印范围, &w.已售查法, &w.每笔查法,
            &w.每天功能, &w.统计表格, &w.分析内容说明, &w.列印, &w.字型设定, &w.卷轴上下,
            &w.卷轴左右, &w.查询视窗, &w.走势图};
}

TEST_F(RecordQueryFrameTest, OpeningShowsTheTopStripAndLaysItOut100msLater) {
    // Show() is called directly here, so the test itself moves the clock through the layout delay.
    查询记录& w = forms::the<查询记录>();
    w.Show();
    EXPECT_EQ(w.Width(), 12000);
    EXPECT_EQ(w.Height(), 9375);
    EXPECT_EQ(w.BackColor(), rgb(212, 255, 212));
    EXPECT_EQ(clock.runningCount(), 1) << "the layout timer is the one timer running";
    EXPECT_TRUE(clock.isRunning(w.视窗调整));

    // The close button tells whether the layout has run: at 99 ms it is still at 10440, and the
    // next millisecond moves it to 10650. The timer then turns itself off, so the layout runs once
    // per opening.
    clock.advance(99);
    EXPECT_EQ(w.取消.Left(), 10440);
    clock.advance(1);
    EXPECT_EQ(w.取消.Left(), 10650);
    EXPECT_FALSE(w.视窗调整.Enabled());
    EXPECT_EQ(clock.runningCount(), 0);

    EXPECT_EQ(w.查询功能.Text(), "查询方式");
    for (forms::Control* shown : std::vector<forms::Control*>{&w.查询功能, &w.统计分析, &w.不列入功能, &w.取消})
        EXPECT_TRUE(shown->isShowing()) << shown->Name();
    for (forms::Control* hidden : panelsAndTable(w)) EXPECT_FALSE(hidden->isShowing());
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_EQ(w.不列入计算.Value(), 0);
    EXPECT_EQ(w.文字大小.Text(), "10");

    EXPECT_EQ(w.日交易窗.Width(), 12000);
    EXPECT_EQ(w.日交易窗.Height(), 9375);
    // The list fills its panel less fixed margins: 9375 - 1200 = 8175 high and 12000 - 960 = 11040
    // wide.
    EXPECT_EQ(w.交易清单.Height(), 9375 - (960 + 240));
    EXPECT_EQ(w.交易清单.Width(), 12000 - (720 + 240));
}

TEST_F(RecordQueryFrameTest, EveryYearListRunsFrom2007ToThisYear) {
    // The clock is set before the window opens, because the lists take their last year from it.
    // 2007 to 2031 inclusive makes 2031 - 2007 + 1 = 25 entries, the last at index 24.
    test::setFixedClock(2031, 5, 1);
    查询记录& w = open();
    for (forms::ComboBox* years : {&w.查询年份, &w.每天年份, &w.每笔年份, &w.详细查年, &w.每日查询年}) {
        ASSERT_EQ(years->ListCount(), 25);
        EXPECT_EQ(years->List(0), "2007年");
        EXPECT_EQ(years->List(24), "2031年");
    }
}

TEST_F(RecordQueryFrameTest, TheDeleteBoxTakesItsPicturesFromThePictureStore) {
    查询记录& w = open();
    EXPECT_EQ(w.删除或退货.Picture().width(), w.删除或退货.Width()) << "a plain face of the box's size";
    EXPECT_TRUE(w.确定删除.Picture().sameAs(forms::图库::picture("删退货图", 0)));
    EXPECT_TRUE(w.确定退货.Picture().sameAs(forms::图库::picture("删退货图", 1)));
}

// What a mode leaves shown and how it leaves its selectors.
struct ModeCase {
    std::string mode;
    // Both functions take the window as an argument because each case runs on a newly opened one;
    // a reference kept in the table would go stale between cases.
    std::function<forms::Control&(查询记录&)> panel;
    std::function<void(查询记录&)> check;
};

TEST_F(RecordQueryFrameTest, EachModeResetsTheFrameAndPreparesItsPanel) {
    const std::vector<ModeCase> cases = {
        {"每日交易记录", [](查询记录& w) -> forms::Control& { return w.日交易窗; },
         [](查询记录& w) {
             // This mode starts on the current year, while the other three put a prompt in their
             // year selector.
             EXPECT_EQ(w.每日查询年.Text(), "2026年");
             // The daily panel is as large as the window, so it must lie in front of the table's
             // viewport, and the mode selector in front of the panel, or the user could not change
             // the mode again.
             EXPECT_GT(w.日交易窗.zIndex(), w.列印范围.zIndex());
             EXPECT_GT(w.查询功能.zIndex(), w.日交易窗.zIndex());
         }},
        {"商品出售统计", [](查询记录& w) -> forms::Control& { return w.已售查法; },
         [](查询记录& w) {
             EXPECT_EQ(w.查询年份.Text(), "查询年");
             EXPECT_EQ(w.分类清单.Text(), "查询种类");
             // The category and product selectors stay disabled until a year is chosen, and the
             // product selector's text says so.
             EXPECT_FALSE(w.分类清单.Enabled());
             EXPECT_EQ(w.商品清单.Text(), "← 请先选择 [查询年份]");
             EXPECT_FALSE(w.商品清单.Enabled());
             for (forms::Control* c : std::vector<forms::Control*>{&w.笔数按钮[0], &w.笔数按钮[1], &w.共计笔数, &w.显示笔数})
                 EXPECT_FALSE(c->Visible());
         }},
        {"每笔交易查询", [](查询记录& w) -> forms::Control& { return w.每笔查法; },
         [](查询记录& w) {
             EXPECT_EQ(w.每笔年份.Text(), "年");
             EXPECT_EQ(w.每笔月份.Text(), "月");
             EXPECT_FALSE(w.每笔月份.Enabled());
             EXPECT_EQ(w.每笔日期.Text(), "日");
             EXPECT_FALSE(w.每笔日期.Enabled());
         }},
        {"每月收入统计", [](查询记录& w) -> forms::Control& { return w.每天功能; },
         [](查询记录& w) {
             EXPECT_EQ(w.每天年份.Text(), "查询年份");
             EXPECT_EQ(w.每天月份.Text(), "查询月份");
             EXPECT_FALSE(w.每天月份.Enabled());
         }},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        查询记录& w = open();
        // Leave the frame as another mode might have: panels, table and bars shown, selectors chosen.
        for (forms::Control* control : panelsAndTable(w)) control->setVisible(true);
        w.统计表格.Move(999, 999);
        w.统计表格.setFontBold(true);
        // All fourteen captions are shown, but the mode may hide only 0 to 12. Caption 13 has to
        // be set here too, or its check below would prove nothing.
        for (int k = 0; k <= 13; ++k) w.月份文字[k].setVisible(true);
        w.移除商品[100].setVisible(true);
        for (forms::ComboBox* combo : {&w.查询年份, &w.分类清单, &w.商品清单, &w.每笔年份, &w.每笔月份, &w.每笔日期,
                                       &w.每天年份, &w.每天月份, &w.每日查询年}) {
            // None of the checks expects this year, so a selector the mode forgot to reset fails
            // its text check.
            combo->setText("2009年");
            combo->setEnabled(true);
        }

        chooseMode(w, c.mode);

        forms::Control& panel = c.panel(w);
        EXPECT_TRUE(panel.isShowing());
        // Exactly one of the four mode panels may remain, found by comparing addresses with the
        // panel of this case.
        for (forms::Control* control : {&w.日交易窗, &w.已售查法, &w.每笔查法, &w.每天功能})
            if (control != &panel) {
                EXPECT_FALSE(control->Visible()) << control->Name();
            }
        // The daily panel is left out, as only the three selector panels share the place at 120,
        // 120.
        if (&panel != &w.日交易窗) {
            EXPECT_EQ(panel.Left(), 120);
            EXPECT_EQ(panel.Top(), 120);
        }
        for (forms::Control* hidden : std::vector<forms::Control*>{&w.统计分析窗, &w.删除或退货, &w.统计表格, &w.分析内容说明,
                                                                   &w.列印, &w.卷轴上下, &w.卷轴左右, &w.查询视窗, &w.走势图})
            EXPECT_FALSE(hidden->Visible()) << hidden->Name();
        for (int k = 0; k <= 12; ++k) EXPECT_FALSE(w.月份文字[k].Visible());
        EXPECT_TRUE(w.月份文字[13].Visible()) << "the totals caption is not the switch's";
        EXPECT_FALSE(w.移除商品[100].Visible());
        EXPECT_EQ(w.统计表格.Left(), 240);
        EXPECT_EQ(w.统计表格.Top(), 600);
        EXPECT_FALSE(w.统计表格.FontBold());
        EXPECT_TRUE(w.不列入功能.Visible());
        EXPECT_TRUE(w.列印范围.Visible());
        EXPECT_TRUE(w.字型设定.Visible());
        EXPECT_EQ(w.列印范围.Left(), 0);
        EXPECT_EQ(w.列印范围.Top(), 600);
        EXPECT_EQ(w.列印范围.Width(), 12000);
        // The viewport takes all the height below the top strip: 9375 - 600 = 8775.
        EXPECT_EQ(w.列印范围.Height(), 8775);
        EXPECT_EQ(w.区域图.Width(), 12000);
        c.check(w);
        // Unloading keeps the state forced on above from reaching the next case. The references w
        // and panel must not be used after this.
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(RecordQueryFrameTest, TheFileQueryShowsTheBrowserOverTheWholeWidth) {
    查询记录& w = open();
    // Shown first, so that the check below proves the mode hides it and not merely that it was
    // never shown.
    w.列印范围.setVisible(true);
    // The message has to be announced before the mode is chosen. It appears because this test
    // writes no month file.
    messages.expect("查无纪录资料");
    chooseMode(w, "档案查询");
    EXPECT_TRUE(w.查询视窗.isShowing());
    EXPECT_FALSE(w.列印范围.Visible());
    EXPECT_FALSE(w.字型设定.Visible());
    EXPECT_EQ(w.查询视窗.Left(), 0);
    EXPECT_EQ(w.查询视窗.Top(), 600);
    EXPECT_EQ(w.查询视窗.Width(), 12000);
    EXPECT_EQ(w.查询视窗.Height(), 8775);
    EXPECT_EQ(w.色阶.Width(), 12000);
    // The list ends 240 short of the right and bottom edges. The sizes are worked out from its own
    // Left and Top, so the check holds wherever its corner is.
    EXPECT_EQ(w.纪录清单.Width(), 12000 - w.纪录清单.Left() - 240);
    EXPECT_EQ(w.纪录清单.Height(), 8775 - w.纪录清单.Top() - 240);
    EXPECT_TRUE(w.列印清单.isShowing());
    EXPECT_EQ(w.列印清单.Caption(), "列 印");
}

TEST_F(RecordQueryFrameTest, ModesAreRecognisedByTheirText) {
    查询记录& w = open();
    w.每天功能.setVisible(true);
    // Only the beginning of the mode's name 每月收入统计. The text matches no mode, so the shared reset
    // runs but no mode panel opens.
    w.查询功能.setText("每月收入");
    w.查询功能.Click();
    EXPECT_FALSE(w.每天功能.Visible()) << "the common steps run";
    EXPECT_FALSE(w.已售查法.Visible());
    EXPECT_FALSE(w.每笔查法.Visible());
    EXPECT_TRUE(w.列印范围.Visible());
}

// ---- The month-file list ------------------------------------------------------

class MonthFileListTest : public RecordQueryFrameTest {
protected:
    int clicks = 0;
    查询记录& openCountingClicks() {
        查询记录& w = open();
        // The handler is copied before it is replaced, and the new one calls the copy, so clicks
        // are counted without losing the reading they start. Wrapping follows open(), so only
        // later clicks count.
        auto handler = w.档案清单.Click;
        w.档案清单.Click = [this, handler] {
            ++clicks;
            handler();
        };
        return w;
    }
    static std::vector<std::string> entries(查询记录& w) {
        std::vector<std::string> list;
        for (int i = 0; i < w.档案清单.ListCount(); ++i) list.push_back(w.档案清单.List(i));
        return list;
    }
};

TEST_F(MonthFileListTest, ListsTheFilesFrom2006ToThreeYearsAheadOnce) {
    // Both ends of the range are tried from either side: 2005 and 2030 fall outside, while January
    // 2006 and December 2029 (2026 + 3) are the first and last months listed.
    for (auto [year, month] : {std::pair{2005, 6}, {2006, 1}, {2029, 12}, {2030, 1}}) writeMonth(year, month, "");
    查询记录& w = openCountingClicks();
    chooseMode(w, "档案查询");
    EXPECT_EQ(entries(w), (std::vector<std::string>{"2006年1月出售记录", "2029年12月出售记录"}));
    EXPECT_EQ(w.档案清单.Tag(), "2026年12月出售记录") << "this month's entry, though it has no file";
    // This month has no file, so nothing is selected and no click is raised; the other files are
    // listed but not read.
    EXPECT_EQ(w.档案清单.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);

    // This file appears after the list was built, so choosing the mode again must still give two
    // entries, not three.
    writeMonth(2026, 12, "");
    w.档案清单.setListIndex(1);
    chooseMode(w, "档案查询");
    EXPECT_EQ(entries(w).size(), 2u) << "built once per opening";
    EXPECT_EQ(w.档案清单.ListIndex(), 1) << "the choice is not reset";
}

TEST_F(MonthFileListTest, ThisMonthIsChosenAndReadWhenItsFileExists) {
    writeMonth(2026, 11, "");
    writeMonth(2026, 12, "");
    查询记录& w = openCountingClicks();
    chooseMode(w, "档案查询");
    // November is entry 0 and December entry 1. Selecting December raises the one click that reads
    // it; choosing the mode again finds the list built and raises none.
    EXPECT_EQ(w.档案清单.ListIndex(), 1);
    EXPECT_EQ(w.档案清单.Text(), "2026年12月出售记录");
    EXPECT_EQ(clicks, 1);
    chooseMode(w, "档案查询");
    EXPECT_EQ(clicks, 1);
}

TEST_F(MonthFileListTest, NoFileSaysSo) {
    // A file exists, but from before 2006, so the list stays empty and the message still appears.
    writeMonth(2005, 1, "");
    查询记录& w = openCountingClicks();
    messages.expect("查无纪录资料");
    chooseMode(w, "档案查询");
    EXPECT_EQ(messages.shown().back().title, "问题提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(w.档案清单.ListCount(), 0);
    EXPECT_EQ(clicks, 0);
}

// ---- Close, switch, font size, highlights --------------------------------------------

TEST_F(RecordQueryFrameTest, TheCloseButtonsPicturesFollowThePointer) {
    查询记录& w = open();
    // Picture 0 is the button at rest, 1 under the pointer and 2 pressed.
    auto face = [](int i) { return forms::图库::picture("离开图", i); };
    EXPECT_TRUE(w.取消.Picture().sameAs(face(0)));
    mouseMove(w.取消);
    EXPECT_EQ(w.取消.Tag(), "1");
    EXPECT_TRUE(w.取消.Picture().sameAs(face(1)));
    // The button returns to rest when the window beneath it sees the pointer move, and its Tag
    // goes back to 0 along with the picture.
    mouseMove(w, 0, 0, 6000, 6000);
    EXPECT_EQ(w.取消.Tag(), "0");
    EXPECT_TRUE(w.取消.Picture().sameAs(face(0)));
    mouseDown(w.取消);
    EXPECT_TRUE(w.取消.Picture().sameAs(face(2)));
}

TEST_F(RecordQueryFrameTest, ClosingShowsTheMainWindowWithoutAReload) {
    主视窗& main = start();
    // Disabled and hidden beforehand, so the checks after the close show that closing brought the
    // window back and did not enable 读取档案.
    main.读取档案.setEnabled(false);
    main.setVisible(false);
    查询记录& w = open();
    click(w.取消);
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(forms::isLoaded<查询记录>());
    EXPECT_FALSE(main.读取档案.Enabled());
}

// Each face of the switch holds its whole caption: every pixel the caption
// paints lies clear of the face's rounded edge (the pressed face draws its
// caption a pixel to the right and lower).
TEST_F(RecordQueryFrameTest, TheExcludeSwitchsFacesHoldTheirWholeCaptions) {
    查询记录& w = open();
    const forms::ButtonFace faces[2] = {forms::ButtonFace::Normal, forms::ButtonFace::Pressed};
    for (int i : {0, 1}) {
        const forms::Picture face = w.不列入图[i].Picture();
        const double width = face.width(), height = face.height();
        // The same face drawn without a caption. A pixel that differs between the two belongs to
        // the caption, so the scan finds its leftmost and rightmost columns.
        const forms::Picture blank = forms::图库::drawButton("", faces[i], width, height);
        // Starting values no pixel can have: if no caption is drawn, last stays -1 and the ASSERT
        // below stops the test before the edges are compared.
        double first = width, last = -1;
        for (double y = 0; y < height; y += 15) {
            for (double x = 0; x < width; x += 15) {
                if (face.pixel(x, y) == blank.pixel(x, y)) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        ASSERT_GE(last, 0) << "a caption is drawn";
        EXPECT_GE(first, 3 * 15) << i;
        // last is the left side of the final painted column, so four pixels are taken off to leave
        // three clear. With a width of 900, last may be 840: that column ends at 855, and 45
        // remain.
        EXPECT_LE(last, width - 4 * 15) << i;
    }
}

TEST_F(RecordQueryFrameTest, TheExcludeSwitchShowsThePictureOfItsState) {
    查询记录& w = open();
    // Checks both pictures each time, so that one is shown and the other hidden, never both or
    // neither.
    auto shows = [&](int picture) {
        EXPECT_EQ(w.不列入图[0].Visible(), picture == 0);
        EXPECT_EQ(w.不列入图[1].Visible(), picture == 1);
    };
    shows(0);
    mouseUp(w.不列入图[0]);
    EXPECT_EQ(w.不列入计算.Value(), 1);
    shows(1);
    mouseUp(w.不列入图[1]);
    EXPECT_EQ(w.不列入计算.Value(), 0);
    shows(0);
    // The pictures follow the check box's value however it changes: by releasing the mouse on a
    // picture, by clicking the box itself, or by setting the value from code.
    click(w.不列入计算);
    EXPECT_EQ(w.不列入计算.Value(), 1);
    shows(1);
    w.不列入计算.setValue(0);
    shows(0);
}

TEST_F(RecordQueryFrameTest, TheFontSizeIsOnlyChosenFromItsList) {
    查询记录& w = open();
    chooseMode(w, "每月收入统计");
    typeInto(w.文字大小, "9");
    EXPECT_EQ(w.文字大小.Text(), "10");
    // The key is sent to the window, so the box needs the focus first. Selecting both characters
    // makes one Delete empty it, which typing a digit could not do.
    w.文字大小.SetFocus();
    w.文字大小.setSelStart(0);
    w.文字大小.setSelLength(2);
    pressKey(w, forms::key::Delete);
    EXPECT_EQ(w.文字大小.Text(), "10") << "emptied, it says 10 again";
    w.文字大小.setText("");
    EXPECT_EQ(w.文字大小.Text(), "10");
    chooseText(w.文字大小, "12");
    EXPECT_EQ(w.文字大小.Text(), "12");
}

TEST_F(RecordQueryFrameTest, MovingOverTheTableClearsTheHighlights) {
    查询记录& w = open();
    const forms::Color red = rgb(255, 0, 0);
    // Caption 3 lies within the range that is cleared; 0 and 13 lie just outside it at either end
    // and must stay red.
    for (int k : {0, 3, 13}) {
        w.月份文字[k].setForeColor(red);
        w.月份文字[k].setFontUnderline(true);
    }
    for (int k : {5, 100}) w.移除商品[k].setForeColor(red);
    // The table is hidden after opening, so it is shown before the pointer moves over it.
    w.统计表格.setVisible(true);
    mouseMove(w.统计表格);
    EXPECT_EQ(w.月份文字[3].ForeColor(), forms::kButtonText);
    EXPECT_FALSE(w.月份文字[3].FontUnderline());
    EXPECT_EQ(w.移除商品[5].ForeColor(), rgb(64, 64, 64));
    EXPECT_EQ(w.月份文字[0].ForeColor(), red) << "captions 1 to 12 only";
    EXPECT_EQ(w.月份文字[13].ForeColor(), red);
    EXPECT_EQ(w.移除商品[100].ForeColor(), rgb(64, 64, 64)) << "every mark: a receipt draws all its lines";
}

}  // namespace
}  // namespace tallyro
