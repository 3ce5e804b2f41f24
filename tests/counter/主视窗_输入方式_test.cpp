// The counter's data load with the stored input mode, the mode switch, the
// splitter above the sale table and the hints over the entry panel.
#include "counter_fixture.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

// Adds the fixture files to the base set-up before a test body opens a window, and a way to read
// the chosen mode back from the three option buttons.
class InputModeTest : public test::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        copyFixtures();
    }
    static int chosenMode(主视窗& w) {
        // The first option that is set gives the mode; -1 means none of the three is, which is how
        // a stored 7 or 1.5 shows itself below.
        for (int i = 0; i < 3; ++i)
            if (w.商品输入方式[i].Value()) return i;
        return -1;
    }
};

TEST_F(InputModeTest, TheStoredModeIsChosenByItsNumber) {
    struct Case { const char* stored; int mode; };
    // An empty or non-numeric text falls back to barcode mode 0, while a number that fits no
    // option, such as 7 or 1.5, chooses nothing and leaves all three panels hidden in a freshly
    // opened window.
    const Case cases[] = {{"", 0}, {"x", 0}, {"1", 1}, {"2", 2}, {"7", -1}, {"1.5", -1}};
    for (const Case& c : cases) {
        // Six windows are opened in one test, so each round starts from a reset store and ends
        // with the window unloaded and settled; a mode left from the round before could otherwise
        // decide the result.
        resetSettingsStore();
        主视窗& w = openInMode(c.stored);
        EXPECT_EQ(chosenMode(w), c.mode) << c.stored;
        EXPECT_EQ(w.条码编号.Visible(), c.mode == 0) << c.stored;
        EXPECT_EQ(w.分类清单.Visible(), c.mode == 1) << c.stored;
        EXPECT_EQ(w.图形范围.Visible(), c.mode == 2) << c.stored;
        if (c.mode >= 0) {
            EXPECT_TRUE(w.商品输入方式[c.mode].FontBold()) << c.stored;
        }
        if (c.mode == 0) {
            EXPECT_TRUE(w.条码编号.hasFocus());
            EXPECT_TRUE(w.文字框.Visible());
            EXPECT_EQ(w.种类清单框.Height(), 1455);
            EXPECT_EQ(w.操纵说明1.Caption(), "请使用 条码枪 输入要出售的商品条码，增加出售商品");
        }
        if (c.mode == 1) {
            EXPECT_EQ(w.分类清单.Top(), 810);
            EXPECT_EQ(w.种类清单框.Width(), 2535);
            // The list is as tall as its entries plus one spare line, so 5 categories need 6 line
            // heights; the frame then adds the 810 above the list and 160 below it.
            EXPECT_EQ(w.分类清单.Height(), (w.分类清单.ListCount() + 1) * w.分类清单.lineHeight());
            EXPECT_EQ(w.种类清单框.Height(), 810 + w.分类清单.Height() + 160);
        }
        w.Unload();
        forms::testing::settle();
    }
}

// A stored 7 chooses no option, so the panels stay as the mode before left them.
TEST_F(InputModeTest, AnUnknownStoredModeKeepsThePanels) {
    主视窗& w = openInMode("1");
    settings[settingsElement::productInputMode] = "7";
    w.读取档案.fire();
    EXPECT_TRUE(w.商品输入方式[1].Value());
    EXPECT_TRUE(w.分类清单.Visible());
    EXPECT_FALSE(w.条码编号.Visible());
}

TEST_F(InputModeTest, AReloadInTheSameModeDoesNotLayTheModeOutAgain) {
    主视窗& w = openInMode("0");
    // The text and the height are markers: laying out barcode mode again would empty the box and
    // set the frame back to 1455.
    w.条码编号.setText("4710");
    w.种类清单框.setHeight(2000);
    w.读取档案.fire();
    EXPECT_EQ(w.条码编号.Text(), "4710");
    EXPECT_EQ(w.种类清单框.Height(), 2000);
    EXPECT_TRUE(w.条码编号.hasFocus());
}

TEST_F(InputModeTest, TheModeIsWrittenOnlyWhenItChanges) {
    writeSettings({{2, "1"}, {16, "001111111111"}});
    const std::string before = folder.readBytes("\\出售资料\\设定资料.bat");
    主视窗& w = start();
    w.读取档案.fire();
    EXPECT_EQ(folder.readBytes("\\出售资料\\设定资料.bat"), before);
    click(w.商品输入方式[2]);
    const std::string after = folder.readBytes("\\出售资料\\设定资料.bat");
    EXPECT_NE(after, before);
    // Settings are counted from 0, so element 2, the input mode, is the third field: two empty
    // fields and "2" with their commas make these 10 characters.
    EXPECT_EQ(after.substr(0, 10), "\"\",\"\",\"2\",");
    click(w.商品输入方式[1]);
    // Back in mode 1 the file has its first bytes again, which shows that the write changes
    // nothing but the mode.
    EXPECT_EQ(folder.readBytes("\\出售资料\\设定资料.bat"), before);
}

TEST_F(InputModeTest, AModeSwitchEmptiesTheBarcodeBoxAndClosesThePanelsButKeepsTheSale) {
    主视窗& w = openInMode("0");
    scan(w, "4710000000017");
    w.条码编号.setText("47");
    w.结算框.setVisible(true);
    w.查询窗.setVisible(true);
    click(w.商品输入方式[1]);
    EXPECT_EQ(w.条码编号.Text(), "");
    EXPECT_FALSE(w.结算框.Visible());
    EXPECT_FALSE(w.查询窗.Visible());
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_FALSE(w.商品输入方式[0].FontBold());
    EXPECT_TRUE(w.商品输入方式[1].FontBold());
}

TEST_F(InputModeTest, BothFilesMissingOnAReloadReportTheStockLastAndKeepTheList) {
    主视窗& w = openInMode("1");
    const int categories = w.分类清单.ListCount();
    // With no categories at the start, a list emptied by the failed reload would pass the last
    // check unnoticed.
    ASSERT_GT(categories, 0);
    deleteFile("\\出售资料\\出售设定.bat");
    deleteFile("\\出售资料\\库存商品.bat");
    w.读取档案.fire();
    EXPECT_EQ(w.操纵说明1.Caption(), "找不到 库存商品记录，请至 [库存功能] 建立库存商品资料");
    EXPECT_EQ(w.分类清单.ListCount(), categories);
}

// The catalogue button must not open under a sale: the catalogue could be
// changed beneath its lines.
TEST_F(InputModeTest, AReloadWhileASaleIsOpenKeepsTheSixButtonsGrey) {
    主视窗& w = openInMode("0");
    scan(w, "4710000000017");
    ASSERT_EQ(w.saleLineCount, 1);
    w.读取档案.fire();
    for (forms::Image* b : {&w.库存功能, &w.出售功能, &w.会员功能, &w.月结功能, &w.进商功能, &w.记录查询})
        EXPECT_FALSE(b->Enabled());
    EXPECT_TRUE(w.出售功能.Picture().sameAs(w.出售灰.Picture()));
    click(w.出售功能);
    EXPECT_TRUE(w.Visible());
}

TEST_F(InputModeTest, TheBarcodeOptionPutsTheFocusInTheBoxEvenWhenChosen) {
    主视窗& w = openInMode("0");
    // The category list is hidden in barcode mode; it is shown here just to take the focus away
    // from the box, since a hidden control cannot hold it.
    w.分类清单.setVisible(true);
    w.分类清单.SetFocus();
    ASSERT_FALSE(w.条码编号.hasFocus());
    click(w.商品输入方式[0]);
    EXPECT_TRUE(w.条码编号.hasFocus());
}

// The click on 条码 shows the barcode box, and its release puts the focus
// there: the next scan goes into the box, without touching the mouse again.
TEST_F(InputModeTest, BackToBarcodeModeTheNextScanIsOneLine) {
    for (const char* mode : {"1", "2"}) {
        主视窗& w = openInMode(mode);
        forms::testing::activateWindow(w);
        click(w.商品输入方式[0]);
        ASSERT_TRUE(w.条码编号.Visible()) << mode;
        EXPECT_TRUE(w.条码编号.hasFocus()) << mode;
        forms::testing::typeText(w, "4710000000017\r");
        // Comparing the whole list catches a lost scan as well as one entered twice.
        EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml"})) << mode;
        w.Unload();
        forms::testing::settle();
        resetSettingsStore();
    }
}

// ---- The splitter ----

TEST_F(InputModeTest, TheSplitterKeepsTheTableAreaBetween1500And5295) {
    主视窗& w = openInMode("0");
    forms::Image& handle = w.清单阴影[0];
    // Mouse positions are relative to the handle, so each drag presses at y 30 and moves to 30 +
    // dy; no release is sent between drags.
    auto drag = [&](double dy) {
        mouseDown(handle, forms::kLeftButton, 0, 600, 30);
        mouseMove(handle, forms::kLeftButton, 0, 600, 30 + dy);
    };
    drag(-600);  // up: the area grows to its largest, where the handle stops
    EXPECT_EQ(w.限制范围.Height(), 5295);
    const double largestTop = handle.Top();
    // The lower edge of the area stays 240 above 说明框, so the handle's place follows from the
    // height: subtract 240, 5295 and the handle itself.
    EXPECT_EQ(largestTop, w.说明框.Top() - 240 - 5295 - handle.Height());
    drag(-300);  // at 5295 a drag upwards moves nothing
    EXPECT_EQ(handle.Top(), largestTop);
    EXPECT_EQ(w.限制范围.Height(), 5295);
    drag(900);  // down moves
    EXPECT_EQ(handle.Top(), largestTop + 900);
    EXPECT_EQ(w.限制范围.Top(), handle.Top() + handle.Height());
    EXPECT_EQ(w.限制范围.Height(), w.说明框.Top() - w.限制范围.Top() - 240);
    // After the 900 down the area is 4395 high. Four drags of 600 leave 1995, and the fifth would
    // leave 1395, so it must stop at exactly 1500; the rest change nothing.
    for (int i = 0; i < 12; ++i) drag(600);
    EXPECT_EQ(w.限制范围.Height(), 1500);
    const double smallestTop = handle.Top();
    drag(600);
    EXPECT_EQ(handle.Top(), smallestTop);
    mouseMove(handle, forms::kRightButton, 0, 600, -300);
    EXPECT_EQ(handle.Top(), smallestTop) << "only the left button drags";

    const double top = w.限制范围.Top(), left = w.限制范围.Left();
    const double width = w.限制范围.Width(), height = w.限制范围.Height();
    // The shadows must follow the area: 2 runs along its left side from 15 higher, 3 along its
    // right side, and 6 stands on top of 3.
    EXPECT_EQ(w.清单阴影[2].Top(), top - 15);
    EXPECT_EQ(w.清单阴影[2].Left(), left - w.清单阴影[2].Width());
    EXPECT_EQ(w.清单阴影[2].Height(), height + 15);
    EXPECT_EQ(w.清单阴影[3].Top(), top);
    EXPECT_EQ(w.清单阴影[3].Left(), left + width);
    EXPECT_EQ(w.清单阴影[3].Height(), height);
    EXPECT_EQ(w.清单阴影[6].Top(), top - w.清单阴影[6].Height());
    EXPECT_EQ(w.清单阴影[6].Left(), left + width);
}

// Dragged as far as a hand goes, up or down, on either screen, the handle
// and the sale table stay whole in the window, above the hint line.
TEST_F(InputModeTest, TheSplitterDraggedToEitherEndKeepsTheHandleAndTheTableInTheWindow) {
    struct Screen { int width, height; };
    for (const Screen screen : {Screen{800, 600}, Screen{1280, 1024}}) {
        for (double far : {-20000.0, 20000.0}) {
            forms::setScreenPixels(screen.width, screen.height);
            主视窗& w = openInMode("1");
            forms::Image& handle = w.清单阴影[0];
            const double top = handle.Top();
            mouseDown(handle, forms::kLeftButton, 0, 600, 30);
            double y = 30;
            for (int k = 1; k <= 8; ++k) {
                // The handle moves under the pointer, so the distance it has gone is taken off.
                // Dragging by 20000, step 2 aims at 5000: had the handle moved 600, y would be 30
                // + 5000 - 600 = 4430.
                y = 30 + far * k / 8 - (handle.Top() - top);
                mouseMove(handle, forms::kLeftButton, 0, 600, y);
            }
            mouseUp(handle, forms::kLeftButton, 0, 600, y);
            const std::string state = std::to_string(screen.width) + " dragged by " + std::to_string(far);
            EXPECT_TRUE(forms::testing::shownWhole(handle)) << state << " " << forms::testing::placeOf(handle);
            EXPECT_TRUE(forms::testing::frontmostAtCentre(handle)) << state;
            EXPECT_TRUE(forms::testing::shownWhole(w.限制范围)) << state << " " << forms::testing::placeOf(w.限制范围);
            EXPECT_EQ(w.限制范围.Top(), handle.Top() + handle.Height()) << state;
            EXPECT_EQ(w.限制范围.Top() + w.限制范围.Height(), w.说明框.Top() - 240) << state;
            w.Unload();
            forms::testing::settle();
        }
    }
    // The screen size outlives the window, so it is put back for the tests that follow.
    forms::resetScreenPixels();
}

TEST_F(InputModeTest, InPictureModeThePictureAreaFollowsTheSplitter) {
    主视窗& w = openInMode("2");
    forms::Image& handle = w.清单阴影[0];
    mouseDown(handle, forms::kLeftButton, 0, 600, 30);
    mouseMove(handle, forms::kLeftButton, 0, 600, 630);
    // The frame ends 120 above the table area, the picture area 30 above the frame's lower edge,
    // and the scroll bar fills the space from 关闭区域 down to that edge.
    EXPECT_EQ(w.种类清单框.Height(), w.限制范围.Top() - w.种类清单框.Top() - 120);
    EXPECT_EQ(w.图形范围.Height(), w.种类清单框.Height() - w.图形范围.Top() - 30);
    EXPECT_EQ(w.上下卷轴.Height(),
              w.种类清单框.Top() + w.种类清单框.Height() - (w.关闭区域.Top() + w.关闭区域.Height()));
}

// ---- Hints ----

TEST_F(InputModeTest, HintsOverTheEntryPanelFollowTheMode) {
    主视窗& w = openInMode("1");
    mouseMove(w.种类清单框, 0, 0, 30, 60);
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择 清单中 要出售的商品资料，增加出售商品");
    click(w.商品输入方式[2]);
    // The x differs from the 30 before, because a move to the same place is ignored.
    mouseMove(w.种类清单框, 0, 0, 45, 60);
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择，出售商品资料输入方式，可采用 条码 或 清单 方式输入");
    w.操纵说明1.setCaption("");
    mouseMove(w.种类清单框, 0, 0, 45, 60);
    EXPECT_EQ(w.操纵说明1.Caption(), "") << "the same place again changes nothing";
    // An empty catalogue is reported even at the same place, so the missing goods take precedence
    // over the unmoved pointer.
    catalogueCount = 0;
    mouseMove(w.种类清单框, 0, 0, 45, 60);
    EXPECT_EQ(w.操纵说明1.Caption(), "找不到 商品记录，请至 [商品管理] 建立出售商品记录");
}

}  // namespace
}  // namespace tallyro
