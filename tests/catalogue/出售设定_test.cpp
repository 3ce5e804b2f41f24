// The catalogue window: its size and stored window state, the tabs and
// panels, the catalogue list with its filter and column switches, the
// ranking board and the sales analysis chart.
#include "catalogue/出售设定.h"

#include <filesystem>

#include "catalogue/catalogue_list.h"
#include "catalogue_window_fixture.h"
#include "frame/P_列印.h"
#include "platform/codepage.h"
#include "stores/sales_file.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::gbk;
using test::Product;

// A sale line as the counter writes it: unit cost, amount and quantity bare.
std::string saleLine(const char* cost, const char* amount, const char* quantity) {
    // Drives the catalogue window through simulated mouse input and hand-fired timers, and checks
    // what its controls then show and what it writes to disk. A test first writes the catalogue,
    // settings or monthly sales into the test folder, then opens the window. Work that the window
    // hands to a timer happens when the test calls fire(): 读取档案 loads the catalogue and fills the
    // ranking board, 自动排列 rebuilds the list. The order therefore matters: load, choose the list
    // tab, then build. The sales chart needs no timer and reads its files when 出售分析 is clicked.
    return std::string("\"6901\",\"饮料\",\"可乐\",\"330ml\",") + cost + "," + amount + "," + quantity +
           ",\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",43\r\n";
}

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Adds to the shared window fixture the steps these tests repeat: writing a month's sales, opening
// with a built list and reading the settings back.
class CatalogueWindowTest : public test::CatalogueWindowFixture {
protected:
    // Replaces the month's whole file, so lines meant for the same month must be joined into one
    // call. The text is written in GBK, as the sales files are read.
    void writeSales(int year, int month, const std::string& lines) {
        folder.writeBytes(monthlySalesFile(year, month), gbk(lines));
    }
    // The list tab chosen and the list built.
    出售设定& openList() {
        // Loading alone builds no list, so the list tab has to be chosen as a second step.
        出售设定& w = openLoaded();
        showList(w);
        return w;
    }
    // The file is decoded from the code page so that tests can search it with the UTF-8 literals
    // of this source.
    std::string settingsFile() const { return fromCodePage(folder.readBytes(kSettingsFile)); }
};

// ---- Size and window state ----

TEST_F(CatalogueWindowTest, TheScreenDecidesTheSizeAndA600PixelHighScreenMaximises) {
    // width and height are screen pixels, while w and h are the window's size in the form's own
    // units, 15 to a pixel.
    struct Case { int width, height; double w, h; bool maximised; };
    const Case cases[] = {{1023, 768, 12090, 9375, false},
                          {1024, 768, 15000, 10500, false},
                          {1280, 1024, 15000, 10500, false},
                          {800, 600, 12090, 9375, true}};
    for (const auto& c : cases) {
        forms::setScreenPixels(c.width, c.height);
        出售设定& w = open();
        EXPECT_EQ(w.Tag(), std::to_string(c.width));
        EXPECT_EQ(w.Caption(), "商品管理") << "the title the desktop shows";
        EXPECT_EQ(w.Width(), c.w) << c.width;
        EXPECT_EQ(w.Height(), c.h) << c.width;
        // The window is centred on the screen: for 1024 pixels (15360 - 15000) / 2 = 180. For 800
        // pixels the result is (12000 - 12090) / 2 = -45, so the small window starts slightly off
        // the screen until it is maximised.
        EXPECT_EQ(w.Left(), (c.width * 15 - c.w) / 2) << c.width;
        EXPECT_EQ(w.最大化设定.Enabled(), c.maximised) << c.width;
        if (c.maximised) {
            // Opening only arms this timer. The window is maximised when it fires, and it switches
            // itself off so that this happens once.
            w.最大化设定.fire();
            EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
            EXPECT_FALSE(w.放大视窗.Visible());
            EXPECT_EQ(w.缩小视窗.Top(), 360);
            EXPECT_FALSE(w.最大化设定.Enabled());
            EXPECT_EQ(w.说明框.Top(), 600 * 15 - 390);  // laid out for the new size
        }
        reopen();
    }
}

TEST_F(CatalogueWindowTest, TheMaximiseButtonStoresTheWindowsStateAsElevenDigits) {
    struct Case { const char* stored; bool opensMaximised; const char* afterPress; };
    // The second digit belongs to this window: 2 is maximised, 0 is normal. The last case shows a
    // short, partly unreadable value: "a" opens as normal and becomes 2 on the press, the 2 behind
    // it is kept, and zeros fill the text up to eleven digits.
    const Case cases[] = {{"00000000000", false, "02000000000"},
                          {"02000000000", true, "00000000000"},
                          {"0a2", false, "02200000000"}};
    for (const auto& c : cases) {
        writeSettings({{settingsElement::windowStates, c.stored}});
        // The settings have to be read again before the window opens, because writing the file
        // alone does not change the values in memory.
        读取设定资料();
        出售设定& w = open();
        EXPECT_EQ(w.最大化设定.Enabled(), c.opensMaximised) << c.stored;
        // A window stored as maximised must reach that state first, or the press below would
        // maximise it instead of restoring it.
        if (c.opensMaximised) w.最大化设定.fire();
        EXPECT_TRUE(w.放大视窗.Visible());
        mouseDown(w.放大视窗);
        mouseUp(w.放大视窗);
        EXPECT_EQ(w.WindowState(), c.opensMaximised ? forms::WindowState::Normal
                                                    : forms::WindowState::Maximized) << c.stored;
        EXPECT_NE(settingsFile().find(std::string("\"") + c.afterPress + "\""), std::string::npos)
            << c.stored;
        // The hint bar stands 390 above the bottom edge, so this holds only if the layout was
        // redone after the size changed.
        EXPECT_EQ(w.说明框.Top(), w.Height() - 390);
        reopen();
    }
}

TEST_F(CatalogueWindowTest, TheShadowFollowsTheOpenListWhenTheWindowIsMaximised) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"}});
    出售设定& w = openList();
    mouseUp(w.放大视窗);
    // The list's width is derived from the window's, and the shadow pieces are placed from the
    // list. Resizing the list without moving its shadow would leave the right piece at the old
    // edge.
    EXPECT_EQ(w.查询清单.Width(), w.Width() - 465);
    EXPECT_EQ(w.清单阴影[3].Left(), w.查询清单.Left() + w.查询清单.Width());
    EXPECT_EQ(w.清单阴影[1].Width(), w.查询清单.Width());
    EXPECT_TRUE(w.清单阴影[3].Visible());
}

TEST_F(CatalogueWindowTest, TheLaterOfTwoStoredColumnChoicesSetsTheBoxes) {
    // The same name is stored three times. The last value has eleven digits instead of twelve and
    // is passed over, so the second one counts: its final two digits tick boxes 10 and 11.
    const std::pair<const char*, const char*> pairs[] = {
        {"出售勾选", "111111111111"}, {"出售勾选", "000000000011"}, {"出售勾选", "11111111111"}};
    for (const auto& [name, value] : pairs) namedOptions[static_cast<std::size_t>(namedOptionCount++)] = {name, value};
    出售设定& w = open();
    for (int k = 0; k < 12; ++k) EXPECT_EQ(w.显示选项[k].Value(), k >= 10 ? 1 : 0) << k;
}

TEST_F(CatalogueWindowTest, WithoutAnyStoredChoiceEveryColumnIsShown) {
    // Four digits cannot describe twelve boxes, so this entry counts as no choice and the boxes
    // fall back to ticked.
    namedOptions[0] = {"出售勾选", "0000"};
    namedOptionCount = 1;
    出售设定& w = open();
    for (int k = 0; k < 12; ++k) EXPECT_EQ(w.显示选项[k].Value(), 1) << k;
}

// ---- Start-up and layout ----

TEST_F(CatalogueWindowTest, WithoutCatalogueTheListTabStaysOffAndTheHintSaysWhatToDo) {
    出售设定& w = open();
    // The tabs are 0 for the list, 1 for adding and 2 for modifying. With nothing to list or
    // modify, adding is the one way on, and no load is started.
    EXPECT_FALSE(w.功能选项[0].Enabled());
    EXPECT_TRUE(w.功能选项[1].Enabled());
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择 [增加商品] 建立出售商品资料");
    EXPECT_EQ(w.操纵说明2.Caption(), w.操纵说明1.Caption());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.功能选项[i].Value());
    EXPECT_FALSE(w.列印.Enabled());
}

TEST_F(CatalogueWindowTest, WithACatalogueTheListTabIsOnAndTheLoadIsStarted) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"}});
    出售设定& w = open();
    EXPECT_TRUE(w.功能选项[0].Enabled());
    // The load is armed but has not run yet. Tests that need products must fire this timer, as
    // openLoaded() does.
    EXPECT_TRUE(w.读取档案.Enabled());
    EXPECT_EQ(w.查询清单.Top(), 1800);
    EXPECT_EQ(w.增加.Top(), 1560);
    EXPECT_TRUE(w.列印.Picture().sameAs(forms::图库::picture("列印图")));
}

TEST_F(CatalogueWindowTest, TheLayoutFollowsTheWindowSizeAndTheFrameIsFourOutlines) {
    // These two widths lie on either side of the size limit, so the same formulas are checked for
    // a window of 12090 by 9375 and one of 15000 by 10500.
    for (int pixels : {1023, 1024}) {
        forms::setScreenPixels(pixels, 768);
        出售设定& w = open();
        const double W = w.Width(), H = w.Height();
        EXPECT_EQ(w.说明框.Top(), H - 390) << pixels;
        EXPECT_EQ(w.说明框.Width(), W - 90);
        EXPECT_EQ(w.解说底图.Width(), W - 90 - 1440);
        EXPECT_EQ(w.增加.Width(), W - 465);
        EXPECT_EQ(w.增加.Height(), H - 2205);
        EXPECT_EQ(w.查询清单.Width(), W - 465);
        EXPECT_EQ(w.查询清单.Height(), H - 2205);
        EXPECT_EQ(w.关闭视窗[1].Left(), W - 465 - 315 - 90);
        // The positions inside the entry panel are taken from its height, H - 2205, and not from
        // the window's, so a change to that height moves these controls too.
        EXPECT_EQ(w.建立表.Top(), H - 2205 - w.建立表.Height() - 120);
        EXPECT_EQ(w.库存清单.Height(), H - 2205 - w.建立表.Height() - 300);
        EXPECT_EQ(w.外框.Width(), W - 465);
        EXPECT_EQ(w.VScroll1.Left(), W - 465 - w.VScroll1.Width());
        EXPECT_EQ(w.修改排列窗.Height(), H - 2000);
        EXPECT_EQ(w.储存新排列.Top(), w.修改排列.Top() + w.修改排列.Height() + 120);
        EXPECT_EQ(w.关闭区域.Left(), W - 420 - 60);
        const forms::Color colours[4] = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160),
                                         forms::rgb(0, 61, 220), forms::rgb(128, 128, 128)};
        // The count guards against outlines piling up when the layout runs more than once.
        ASSERT_EQ(w.drawOps().size(), 4u);
        for (int k = 0; k < 4; ++k) {
            const forms::DrawOp& op = w.drawOps()[static_cast<std::size_t>(k)];
            EXPECT_EQ(op.kind, forms::DrawOp::Kind::Box);
            EXPECT_EQ(op.color, colours[k]);
            // Each outline lies 15 units, one pixel, inside the one before. The fourth runs from
            // 45 to W - 60.
            EXPECT_EQ(op.x1, 15.0 * k);
            EXPECT_EQ(op.y1, 15.0 * k);
            EXPECT_EQ(op.x2, W - 15.0 * (k + 1));
            EXPECT_EQ(op.y2, H - 15.0 * (k + 1));
        }
        // The designer's column panel is framed at start-up.
        EXPECT_EQ(w.显示设定窗.drawOps().size(), 2u);
        reopen();
    }
}

// ---- Tabs ----

TEST_F(CatalogueWindowTest, TheAddTabClearsTheFormOnlyWhenNoLineIsChosen) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"},
                    {.barcode = "2", .category = "饮料", .name = "雪碧"}});
    struct Case { int chosenLine; const char* resetTag; };
    const Case cases[] = {{-1, "1"}, {0, "keep"}, {2, "keep"}};
    for (const auto& c : cases) {
        出售设定& w = openList();
        // The marker shows whether the tab click wrote a new tag. Without it, an untouched tag
        // could not be told from one that was set again.
        w.恢复预设.setTag("keep");
        if (c.chosenLine >= 0) clickItem(w.查询清单, c.chosenLine);
        click(w.功能选项[1]);
        EXPECT_EQ(w.恢复预设.Tag(), c.resetTag) << c.chosenLine;
        EXPECT_TRUE(w.恢复预设.Enabled());
        EXPECT_TRUE(w.增加.Visible());
        EXPECT_FALSE(w.查询清单.Visible());
        // The save and change buttons are told apart by stacking order, so the one that belongs to
        // the chosen tab has to be in front.
        EXPECT_GT(w.商品储存.zIndex(), w.商品修改.zIndex());
        EXPECT_FALSE(w.功能选项[2].Enabled());
        EXPECT_FALSE(w.删除.Enabled());
        EXPECT_FALSE(w.列印.Enabled());
        EXPECT_TRUE(w.操纵说明1.Visible());
        EXPECT_TRUE(w.清单阴影[1].Visible());
        EXPECT_EQ(w.清单阴影[1].Top(), w.增加.Top() + w.增加.Height());
        // The list is not rebuilt while the entry panel shows.
        const int lineCount = w.查询清单.ListCount();
        // The timer is fired although the entry panel is open. A rebuild here would drop the line
        // that the user has chosen for editing.
        w.自动排列.fire();
        EXPECT_EQ(w.查询清单.ListCount(), lineCount);
        // The reset is done once per tab click, and the timer must stop itself afterwards or it
        // would keep clearing what the user types.
        w.恢复预设.fire();
        EXPECT_FALSE(w.恢复预设.Enabled());
        reopen();
    }
}

TEST_F(CatalogueWindowTest, TheModifyTabPutsTheChangeButtonInFront) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"}});
    出售设定& w = openList();
    clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    EXPECT_TRUE(w.功能选项[2].Value());
    // The tag tells the reset what to do when it fires: the modify tab sets 2, where the add tab
    // sets 1 for a form to be cleared.
    EXPECT_EQ(w.恢复预设.Tag(), "2");
    EXPECT_TRUE(w.恢复预设.Enabled());
    EXPECT_GT(w.商品修改.zIndex(), w.商品储存.zIndex());
    EXPECT_TRUE(w.增加.Visible());
    EXPECT_TRUE(w.操纵说明2.Visible());
}

TEST_F(CatalogueWindowTest, TheListTabLoadsFirstAndLaterShowsTheListAsItWasBuilt) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"}});
    出售设定& w = openLoaded();
    EXPECT_FALSE(w.自动排列.Enabled());  // the load builds no list without the list tab
    EXPECT_FALSE(w.选项框.Visible());
    click(w.功能选项[0]);
    // Until a list has been built, the tab click starts a load and leaves the list hidden. The
    // list appears when the load has run, and its lines come with the next timer.
    EXPECT_TRUE(w.读取档案.Enabled());
    EXPECT_FALSE(w.查询清单.Visible());
    w.读取档案.fire();
    EXPECT_TRUE(w.查询清单.Visible());
    EXPECT_TRUE(w.清单阴影[0].Visible());
    EXPECT_EQ(w.清单阴影[3].Left(), w.查询清单.Left() + w.查询清单.Width());
    EXPECT_TRUE(w.自动排列.Enabled());
    w.自动排列.fire();
    // The lines are kept to compare with after the tab change: one heading and one product.
    const std::vector<std::string> built = lines(w.查询清单);
    EXPECT_EQ(built.size(), 2u);
    EXPECT_TRUE(w.列印.Enabled());

    click(w.功能选项[1]);
    EXPECT_FALSE(w.查询清单.Visible());
    click(w.功能选项[0]);
    // On the second visit neither timer is armed. The lines that are already there are shown
    // again, which spares the user another load.
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_FALSE(w.自动排列.Enabled());
    EXPECT_TRUE(w.查询清单.Visible());
    EXPECT_TRUE(w.选项框.Visible());
    EXPECT_TRUE(w.列印.Enabled());
    EXPECT_EQ(lines(w.查询清单), built);
}

TEST_F(CatalogueWindowTest, TheChartsCloseButtonHidesOnlyTheChart) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"}});
    出售设定& w = openList();
    click(w.出售分析);
    ASSERT_TRUE(w.年分析窗.Visible());
    // Hovering puts the button's purpose in the hint bar and changes its picture.
    mouseMove(w.关闭视窗[3]);
    EXPECT_EQ(w.操纵说明1.Caption(), "离开此功能、关闭此视窗");
    mouseDown(w.关闭视窗[3]);
    mouseUp(w.关闭视窗[3]);
    EXPECT_FALSE(w.年分析窗.Visible());
    // The chart lies over the list tab and does not replace it, so closing it leaves the tab
    // chosen and the list in view.
    EXPECT_TRUE(w.功能选项[0].Value());
    EXPECT_TRUE(w.查询清单.Visible());
    // The button gets no event of its own when the mouse leaves it. The panel beneath it sets the
    // dark picture when the mouse moves there.
    mouseMove(w.年分析窗);
    EXPECT_TRUE(w.关闭视窗[3].Picture().sameAs(forms::图库::picture("关闭暗")));

    // The list's own close button shows a pressed picture while it is held and acts on release.
    // Unlike the chart's button, it leaves no tab chosen.
    mouseDown(w.关闭视窗[0]);
    EXPECT_TRUE(w.关闭视窗[0].Picture().sameAs(forms::图库::picture("关闭凹")));
    mouseUp(w.关闭视窗[0]);
    EXPECT_TRUE(w.关闭视窗[0].Picture().sameAs(forms::图库::picture("关闭暗")));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.功能选项[i].Value());
    EXPECT_FALSE(w.查询清单.Visible());
    EXPECT_FALSE(w.选项框.Visible());
    EXPECT_FALSE(w.清单阴影[0].Visible());
    EXPECT_EQ(w.查询清单.ListCount(), 2);  // the list keeps its lines
}

TEST_F(CatalogueWindowTest, LeavingShowsTheCounterEmptiesItsCategoriesAndReloadsIt) {
    主视窗& main = start();
    // The counter is put into the opposite of the expected state first: timer off, one category,
    // hidden. What is checked below can then only come from leaving.
    main.读取档案.setEnabled(false);
    main.分类清单.AddItem("饮料");
    main.setVisible(false);
    出售设定& w = open();
    mouseMove(w.离开视窗);
    EXPECT_TRUE(w.离开视窗.Picture().sameAs(forms::图库::picture("关闭亮")));
    mouseMove(w.关闭区域);
    EXPECT_TRUE(w.离开视窗.Picture().sameAs(forms::图库::picture("关闭暗")));
    mouseDown(w.离开视窗);
    // The window is unloaded during this release, so w must not be used after it.
    mouseUp(w.离开视窗);
    EXPECT_TRUE(main.Visible());
    // The categories are emptied before the counter's reload, since the reload would otherwise add
    // to the old entries.
    EXPECT_EQ(main.分类清单.ListCount(), 0);
    EXPECT_TRUE(main.读取档案.Enabled());
    EXPECT_FALSE(forms::isLoaded<出售设定>());
}

TEST_F(CatalogueWindowTest, ThePrintAreasCloseButtonHidesTheDesignersControls) {
    出售设定& w = open();
    // The controls are shown by hand first, so that finding them hidden afterwards proves that the
    // button did it.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.列印范围, &w.卷轴上下, &w.卷轴左右, &w.色彩选项})
        c->setVisible(true);
    click(w.关列印窗[0]);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.列印范围, &w.卷轴上下, &w.卷轴左右, &w.色彩选项})
        EXPECT_FALSE(c->Visible());
}

// ---- The catalogue list ----

class CatalogueListWindowTest : public CatalogueWindowTest {
protected:
    // Rows 0 to 2 differ on purpose: a complete multi-buy offer with a tax of 0, an offer with a
    // price but a count of 0, and a row with neither. Two rows share a category, and the names and
    // barcodes differ in width to test the padding.
    void SetUp() override {
        CatalogueWindowTest::SetUp();
        writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "330ml",
                         .tax = "0", .count = "3", .price = "8", .sold = "12"},
                        {.barcode = "ABC123456", .category = "零食", .name = "Potato薯片", .spec = "大包",
                         .count = "0", .price = "5", .sold = "3"},
                        {.barcode = "6902", .category = "饮料", .name = "雪碧", .spec = "2L", .sold = "7"}});
    }
    // Clears the twelve boxes before ticking the given ones, so the result does not depend on
    // earlier choices. The list follows only when 自动排列 is fired afterwards.
    void showOnly(出售设定& w, std::initializer_list<int> columns) {
        for (int k = 0; k < 12; ++k) w.显示选项[k].setValue(0);
        for (int k : columns) w.显示选项[k].setValue(1);
    }
};

TEST_F(CatalogueListWindowTest, TheListShowsPaddedLinesWithTheNewestProductUnderTheHeading) {
    出售设定& w = openList();
    showOnly(w, {0, 2, 3});
    w.自动排列.fire();
    // Each column is as wide as its widest entry, heading included, plus two blanks, and a Chinese
    // character counts as two. ABC123456 has 9, which makes 11, so 条码号 with 6 gets 5 blanks.
    // Potato薯片 counts 6 + 4 = 10, which makes 12.
    EXPECT_EQ(lines(w.查询清单),
              (std::vector<std::string>{
                  "条码号" + spaces(5) + "名称" + spaces(8) + "规格" + spaces(3),
                  "6902" + spaces(7) + "雪碧" + spaces(8) + "2L" + spaces(5),
                  "ABC123456" + spaces(2) + "Potato薯片" + spaces(2) + "大包" + spaces(3),
                  "6901" + spaces(7) + "可乐" + spaces(8) + "330ml" + spaces(2)}));
    EXPECT_EQ(w.查询清单.horizontalExtent(), 1300);
    EXPECT_TRUE(w.选项框.Visible());
}

TEST_F(CatalogueListWindowTest, TheFilterOffersEachCategoryOnceAndAChosenLineNamesItsCatalogueRow) {
    出售设定& w = openList();
    EXPECT_EQ(lines(w.显示种类), (std::vector<std::string>{"● 全部种类 ●", "零食", "饮料"}));
    EXPECT_EQ(w.显示种类.Text(), "● 全部种类 ●");
    forms::testing::chooseItem(w.显示种类, 2);
    // Choosing a category does not filter at once. It arms the rebuild, which then leaves the
    // heading and the two 饮料 rows.
    EXPECT_TRUE(w.自动排列.Enabled());
    w.自动排列.fire();
    ASSERT_EQ(w.查询清单.ListCount(), 3);

    clickItem(w.查询清单, 1);  // 雪碧, catalogue row 2
    // The line number cannot be used as a row: the list runs from newest to oldest and the filter
    // leaves rows out. The window keeps the row behind each line.
    EXPECT_EQ(w.chosenProductIndex, 2);
    EXPECT_TRUE(w.功能选项[2].Enabled());
    EXPECT_TRUE(w.删除.Enabled());
    clickItem(w.查询清单, 2);  // 可乐, catalogue row 0
    EXPECT_EQ(w.chosenProductIndex, 0);
    // The heading stands for no product, so modifying and deleting are switched off. The row
    // chosen before stays as it was, and code that uses it has to look at the tabs as well.
    clickItem(w.查询清单, 0);
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_EQ(w.chosenProductIndex, 0);
}

TEST_F(CatalogueListWindowTest, CategoriesDifferingInLetterCaseAreOfferedOnceButFilteredExactly) {
    writeCatalogue({{.barcode = "1", .category = "Tea", .name = "红茶"},
                    {.barcode = "2", .category = "tea", .name = "绿茶"},
                    {.barcode = "3", .category = "Tea", .name = "乌龙"}});
    出售设定& w = openList();
    // The offer ignores letter case, so tea is not listed beside Tea. The filter compares exactly,
    // so 绿茶 is missing from the three lines counted below.
    EXPECT_EQ(lines(w.显示种类), (std::vector<std::string>{"● 全部种类 ●", "Tea"}));
    forms::testing::chooseItem(w.显示种类, 1);
    w.自动排列.fire();
    EXPECT_EQ(w.查询清单.ListCount(), 3);  // heading, 乌龙, 红茶
}

TEST_F(CatalogueListWindowTest, EveryBoxUntickedLeavesOneEmptyLinePerProductAndTheHeading) {
    出售设定& w = openList();
    showOnly(w, {});
    w.自动排列.fire();
    // With no columns left the lines are empty but still there, so line numbers keep matching
    // products.
    EXPECT_EQ(lines(w.查询清单), std::vector<std::string>(4, ""));
}

TEST_F(CatalogueListWindowTest, AStoredZeroIsEmptiedAndTheMultiBuyColumnShowsOnlyCompleteOffers) {
    出售设定& w = openList();
    // Loading turns a stored 0 into an empty text, for the tax of row 0 as for the count of row 1.
    EXPECT_EQ(catalogueTable[0].taxAmount, "");
    EXPECT_EQ(catalogueTable[1].multiBuyCount, "");
    // The texts are prepared per catalogue row. Row 1 has a price of 5, but its count was emptied,
    // so the offer is incomplete and stays blank.
    EXPECT_EQ(w.multiBuyTexts, (std::vector<std::string>{"购买3件8元", "", ""}));
    showOnly(w, {2, 9});
    w.自动排列.fire();
    // The offer text counts 10 columns, Chinese characters as two, and two blanks make it 12. The
    // row without an offer gets 12 blanks, which keeps the columns behind it aligned.
    EXPECT_EQ(w.查询清单.List(3), "可乐" + spaces(8) + "购买3件8元" + spaces(2));
    EXPECT_EQ(w.查询清单.List(2), "Potato薯片" + spaces(2) + spaces(12));
}

TEST_F(CatalogueListWindowTest, AHundredAndFiftyCharacterRemarkWidensItsColumn) {
    std::string remark;
    for (int i = 0; i < 150; ++i) remark += "注";
    writeCatalogue({{.barcode = "1", .category = "A", .name = "甲", .remark = remark},
                    {.barcode = "2", .category = "A", .name = "乙", .remark = "x"}});
    出售设定& w = openList();
    showOnly(w, {2, 11});
    w.自动排列.fire();
    ASSERT_EQ(w.查询清单.ListCount(), 3);
    EXPECT_EQ(w.查询清单.List(2), "甲" + spaces(4) + remark + spaces(2));
    // The remark of 150 Chinese characters takes 300 columns, and with two blanks 302. The single
    // x is therefore followed by 301 blanks. The name column is set by its heading: 4 + 2 = 6,
    // less the 2 of 乙.
    EXPECT_EQ(w.查询清单.List(1), "乙" + spaces(4) + "x" + spaces(301));
}

TEST_F(CatalogueListWindowTest, MoreThanTenThousandProductsAreAllListed) {
    std::vector<Product> many;
    for (int i = 0; i < 10050; ++i)
        many.push_back({.barcode = std::to_string(i), .category = "饮料", .name = "水" + std::to_string(i)});
    writeCatalogue(many);
    出售设定& w = openList();
    ASSERT_EQ(w.查询清单.ListCount(), 10051);
    EXPECT_EQ(w.查询清单.List(1).substr(0, 5), "10049");
    clickItem(w.查询清单, 10050);
    EXPECT_EQ(w.chosenProductIndex, 0);
    clickItem(w.查询清单, 1);
    EXPECT_EQ(w.chosenProductIndex, 10049);
}

TEST_F(CatalogueListWindowTest, ReleasingTheMouseOnABoxStoresWhatTheBoxesShow) {
    出售设定& w = openList();
    click(w.显示选项[11]);
    EXPECT_EQ(w.显示选项[11].Value(), 0);
    EXPECT_TRUE(w.自动排列.Enabled());
    // One digit is written per box, in box order, so unticking box 11 turns the last digit to 0.
    EXPECT_EQ(folder.readBytes("\\出售资料\\toop.zip"), gbk("\"出售勾选\",\"111111111110\"\r\n"));
    // Every release rewrites the option, changed or not.
    click(w.显示选项[0]);
    // The file is removed so that its return proves a new write. The content alone could not show
    // that, since the boxes do not change.
    std::filesystem::remove(folder.abs("\\出售资料\\toop.zip"));
    mouseUp(w.显示选项[0], forms::kLeftButton, 0, -600, 15);  // outside: the box keeps its tick
    EXPECT_EQ(w.显示选项[0].Value(), 0);
    EXPECT_EQ(folder.readBytes("\\出售资料\\toop.zip"), gbk("\"出售勾选\",\"011111111110\"\r\n"));
    // Three releases leave one entry in memory: storing replaces the option of that name and does
    // not append another.
    EXPECT_EQ(namedOptionCount, 1);
}

TEST_F(CatalogueListWindowTest, ThePrintButtonHidesTheKeypadAndAsksForTheCatalogueList) {
    出售设定& w = openList();
    w.数字框.setVisible(true);
    click(w.列印);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_TRUE(forms::the<P_列印>().Visible());
    // The print dialog serves more than one kind of printout and learns from its tag which one is
    // asked for.
    EXPECT_EQ(forms::the<P_列印>().Tag(), "1");
}

// The catalogue list of a real shop, every column ticked, printed upright on
// A4 as the dialog comes up: every column is on the paper.
TEST_F(CatalogueListWindowTest, EveryColumnOfARealShopsListPrintsUprightOnA4) {
    // The entries are long enough to make a line wider than the paper at the font size asked for.
    // With short ones the shrinking would not be tested.
    std::vector<Product> products;
    for (int i = 0; i < 80; ++i)
        products.push_back({.barcode = std::to_string(6920000000000LL + i), .category = "进口咖啡冲调",
                            .name = "意式特浓咖啡豆研磨装" + std::to_string(i) + "号", .spec = "500克罐装",
                            .cost = "123.45", .list = "168", .member = "158", .offer = "149.5", .tax = "5",
                            .count = "3", .price = "420", .sold = "12345",
                            .remark = "冷藏保存开封后七天内饮用完毕"});
    writeCatalogue(products);
    出售设定& w = openList();
    showOnly(w, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    w.自动排列.fire();
    const std::string heading = w.查询清单.List(0);
    // The sold count and the remark are looked for in the heading, so that a missing column cannot
    // make the line fit by being left out.
    ASSERT_NE(heading.find("卖出数量"), std::string::npos);
    ASSERT_NE(heading.find("备注"), std::string::npos);

    click(w.列印);
    P_列印& dialog = forms::the<P_列印>();
    forms::testing::typeInto(dialog.标题, "商品清单");
    click(dialog.确定列印);

    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].orientation, forms::kPortrait);
    const std::vector<forms::DrawOp> texts = forms::testing::printedTexts(printer.documents()[0]);
    // One title, then the heading and the 80 products.
    ASSERT_EQ(texts.size(), 1u + 81u);
    EXPECT_EQ(texts[1].text, heading);
    // Text 0 is the title, which keeps its own size. The list lines start at 1 and must end inside
    // the printable width.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        EXPECT_LT(texts[i].font.size, 10) << "smaller than asked, to fit";
        EXPECT_LE(texts[i].x2, forms::testing::printableWidth(printer.documents()[0])) << texts[i].text;
    }
    EXPECT_TRUE(messages.shown().empty());
}

// ---- Ranking board ----

TEST_F(CatalogueWindowTest, TheBoardShowsTheTotalsAndEqualSellersOnceEach) {
    // The sales figures are compared as numbers: 10 and 10.0 are equal, yet both products get a
    // place of their own. Both are shown as 10, and the total is 10 + 10 + 5 = 25.
    writeCatalogue({{.barcode = "1", .category = "饮", .name = "A", .sold = "10"},
                    {.barcode = "2", .category = "饮", .name = "B", .sold = "10.0"},
                    {.barcode = "3", .category = "饮", .name = "C", .sold = "5"}});
    出售设定& w = openLoaded();
    const char* names[] = {"A", "B", "C"};
    const char* sold[] = {"10", "10", "5"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w.排名商品[k].Caption(), names[k]) << k;
        EXPECT_EQ(w.排名售量[k].Caption(), sold[k]) << k;
    }
    EXPECT_EQ(w.排名商品[3].Caption(), "");
    EXPECT_EQ(w.总项数.Caption(), "出售商品数量 3 项");
    EXPECT_EQ(w.总出量.Caption(), "出售商品数量 : 25");
    EXPECT_EQ(w.总出量.Tag(), "25");
    EXPECT_EQ(w.总项数2.Caption(), w.总项数.Caption());
    EXPECT_EQ(w.总出量2.Caption(), w.总出量.Caption());
    // The second pair of labels repeats the text 10 units further right, so caption and position
    // have to change together with the first pair.
    EXPECT_EQ(w.总项数2.Left(), w.总项数.Left() + 10);
    const forms::Label& title = w.说明文字[22];
    EXPECT_EQ(title.Left(), (w.排名表[0].Width() - title.Width()) / 2 + 360);
}

TEST_F(CatalogueWindowTest, TheBestSellerStandsOnceAndNothingSoldGivesOnePlace) {
    writeCatalogue({{.barcode = "1", .category = "x", .name = "A", .sold = "5"},
                    {.barcode = "2", .category = "x", .name = "B", .sold = "3"},
                    {.barcode = "3", .category = "x", .name = "C", .sold = "2"},
                    {.barcode = "4", .category = "x", .name = "D", .sold = "9"}});
    出售设定& w = openLoaded();
    // D stands last in the catalogue and sells most. It must move to the front without also
    // keeping a place at its old position.
    const char* expected[] = {"D", "A", "B", "C", "", ""};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(w.排名商品[k].Caption(), expected[k]) << k;
    EXPECT_EQ(w.排名售量[4].Caption(), "");

    // With nothing sold there is no order to show, so the first product alone takes a place with
    // 0. The names from the load before must be gone from the other places.
    writeCatalogue({{.barcode = "1", .category = "x", .name = "A", .sold = "0"},
                    {.barcode = "2", .category = "x", .name = "B"}});
    w.读取档案.fire();
    EXPECT_EQ(w.排名商品[0].Caption(), "A");
    EXPECT_EQ(w.排名售量[0].Caption(), "0");
    for (int k = 1; k < 16; ++k) EXPECT_EQ(w.排名商品[k].Caption(), "") << k;
    EXPECT_EQ(w.总出量.Caption(), "出售商品数量 : 0");
}

TEST_F(CatalogueWindowTest, AnEmptyCatalogueKeepsTheBoardAndTheFilter) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐", .sold = "4"}});
    出售设定& w = openLoaded();
    writeCatalogue({});
    // The load builds the list only with the list tab chosen, so the click has to come before the
    // timer.
    click(w.功能选项[0]);
    w.读取档案.fire();
    EXPECT_EQ(catalogueCount, 0);
    w.自动排列.fire();
    // An empty load leaves the board and the filter as the earlier load made them, although
    // catalogueCount is 0 already. Only the list shows that the catalogue is empty.
    EXPECT_EQ(w.排名商品[0].Caption(), "可乐");
    EXPECT_EQ(w.总项数.Caption(), "出售商品数量 1 项");
    EXPECT_EQ(lines(w.显示种类), (std::vector<std::string>{"● 全部种类 ●", "饮料"}));
    EXPECT_EQ(w.查询清单.ListCount(), 1);  // the heading only
    EXPECT_FALSE(w.列印.Enabled());
}

TEST_F(CatalogueWindowTest, ANameWiderThanTheBoardWidensIt) {
    const std::string wide = "特别长的商品名称特别长的商品名称特别长的商品名称";
    writeCatalogue({{.barcode = "1", .category = "x", .name = "短", .sold = "1"},
                    {.barcode = "2", .category = "x", .name = wide, .sold = "2"}});
    出售设定& w = open();
    const double titleWidth = w.说明文字[22].Width();
    w.读取档案.fire();
    const double N = w.排名商品[0].Width();
    ASSERT_GT(N, 2100);
    // The divider stands 600 beyond the widest name, and the rest is placed from it. A name 2400
    // wide would give x = 3000, sales figures at 3240 and a board 3920 wide.
    const double x = N + 600;
    EXPECT_EQ(w.分割线.X1(), x);
    EXPECT_EQ(w.分割线.X2(), x);
    EXPECT_EQ(w.分割线.Y1(), 2835);
    EXPECT_EQ(w.说明文字[1].Left(), x + 120);
    for (int k = 0; k <= 18; ++k) EXPECT_EQ(w.排名表[k].Width(), x + 920) << k;
    for (int k = 0; k < 16; ++k) EXPECT_EQ(w.排名售量[k].Left(), x + 240) << k;
    // The title is centred on the new width, so it has to be placed after the board was widened.
    EXPECT_EQ(w.说明文字[22].Left(), (x + 920 - titleWidth) / 2 + 360);
}

TEST_F(CatalogueWindowTest, ShortNamesKeepTheBoardsLayout) {
    writeCatalogue({{.barcode = "1", .category = "x", .name = "可乐", .sold = "1"}});
    出售设定& w = openLoaded();
    // The divider and the figures keep the 240 between them here as well: 2760 + 240 = 3000. Names
    // that fit leave the designed positions unchanged.
    EXPECT_EQ(w.分割线.X1(), 2760);
    EXPECT_EQ(w.排名表[5].Width(), 3705);
    EXPECT_EQ(w.排名售量[0].Left(), 3000);
}

// ---- Sales analysis chart ----

TEST_F(CatalogueWindowTest, TheFirstAnalysisOffersTheYearsSince2007AndDrawsTheBorder) {
    // The list of years ends with the current year, so the clock is fixed before the window opens.
    test::setFixedClock(2010, 1, 15);
    出售设定& w = open();
    click(w.出售分析);
    EXPECT_EQ(lines(w.分析年), (std::vector<std::string>{"2007年", "2008年", "2009年", "2010年"}));
    EXPECT_EQ(w.分析年.Text(), "2010年");
    EXPECT_EQ(w.分析年.Style(), forms::ComboStyle::DropdownList);
    ASSERT_EQ(w.年分析窗.drawOps().size(), 4u);
    EXPECT_EQ(w.年分析窗.drawOps()[3].color, forms::rgb(128, 128, 128));
    EXPECT_EQ(w.年分析窗.drawOps()[3].x2, 10815 - 60);
    EXPECT_TRUE(w.年分析窗.Visible());
    // The second click must neither append the years again nor draw a second border over the
    // first.
    click(w.出售分析);
    EXPECT_EQ(w.分析年.ListCount(), 4);
    EXPECT_EQ(w.年分析窗.drawOps().size(), 4u);
}

TEST_F(CatalogueWindowTest, AYearWithoutSalesShowsZerosAndNoBars) {
    出售设定& w = open();
    click(w.出售分析);
    // Index 0 holds the year's total and 1 to 12 the months. The bar arrays below are checked from
    // 1 for that reason.
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(w.月收入[m].Caption(), "0") << m;
        EXPECT_EQ(w.月成本[m].Caption(), "0") << m;
        EXPECT_EQ(w.月利润[m].Caption(), "0") << m;
    }
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(w.收入剂量[m].Top(), 2235) << m;
        EXPECT_EQ(w.中间[m].Top(), -3000) << m;
    }
}

TEST_F(CatalogueWindowTest, BarsFollowTheIncomesAndTheTableShowsIncomeCostAndProfit) {
    // The cost is per unit and is multiplied by the quantity, while the amount already covers the
    // line. March costs 2.5 * 3 + 100 = 107.5 and brings in 10 + 490 = 500.
    writeSales(2009, 3, saleLine("2.5", "10", "3") + saleLine("100", "490", "1"));
    writeSales(2009, 7, saleLine("0.33333", "1000", "3"));
    // A return has a negative amount and quantity: the cost is 1 * -2 = -2 and the profit -20 -
    // (-2) = -18.
    writeSales(2009, 9, saleLine("1", "-20", "-2"));
    出售设定& w = open();
    click(w.出售分析);
    // The years start at 2007, so entry 2 is 2009.
    forms::testing::chooseItem(w.分析年, 2);  // 2009年
    ASSERT_EQ(w.分析年.Text(), "2009年");
    EXPECT_EQ(w.月收入[3].Caption(), "500");
    EXPECT_EQ(w.月成本[3].Caption(), "107.5");
    EXPECT_EQ(w.月利润[3].Caption(), "392.5");
    // 0.33333 * 3 is 0.99999 and is shown as 1.
    EXPECT_EQ(w.月成本[7].Caption(), "1");
    EXPECT_EQ(w.月利润[7].Caption(), "999");
    EXPECT_EQ(w.月收入[9].Caption(), "-20");
    EXPECT_EQ(w.月利润[9].Caption(), "-18");
    // The totals include the return: 500 + 1000 - 20 = 1480 and 107.5 + 1 - 2 = 106.5.
    EXPECT_EQ(w.月收入[0].Caption(), "1480");
    EXPECT_EQ(w.月成本[0].Caption(), "106.5");
    EXPECT_EQ(w.月利润[0].Caption(), "1373.5");

    // July is the greatest month and fills the chart. March has half of it, so its bar is 1875 / 2
    // = 937.5 high, taken as 938.
    EXPECT_EQ(w.收入剂量[3].Top(), 1297);
    EXPECT_EQ(w.中间[3].Top(), 1402);
    EXPECT_EQ(w.中间[3].Height(), 938);
    EXPECT_EQ(w.收入剂量[7].Top(), 360);
    EXPECT_EQ(w.中间[7].Top(), 465);
    EXPECT_EQ(w.收入剂量[9].Top(), 2235);  // a negative month keeps its cap at rest
    EXPECT_EQ(w.中间[9].Height(), 0);
    EXPECT_EQ(w.收入剂量[1].Top(), 2235);
}

TEST_F(CatalogueWindowTest, ABigShopsYearReadsWholeFiguresApartAndWholeTotals) {
    // Every month sells for 117815.31 at a cost of 94252.25: the year's
    // income is 1413783.72, ten characters.
    for (int m = 1; m <= 12; ++m) writeSales(2026, m, saleLine("94252.25", "117815.31", "1"));
    出售设定& w = open();
    click(w.出售分析);
    ASSERT_EQ(w.月收入[0].Caption(), "1413783.72");
    // A label too narrow for its figure would cut digits off and show a wrong amount, so the three
    // rows are checked for fit at their final font size.
    const auto findings = forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.月收入, &w.月成本, &w.月利润}));
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    // The chart's panel is laid over the ranking board; its heading shows
    // whole again when the panel closes.
    const std::vector<forms::testing::FitAllowance> underThePanel = {{&w.说明文字[0], "under the chart's panel"}};
    EXPECT_TRUE(forms::testing::fitFindings(w, underThePanel).empty())
        << "the chart's panel\n" << forms::testing::describe(forms::testing::fitFindings(w, underThePanel));
    for (forms::ControlArray<forms::Label>* row : {&w.月收入, &w.月成本, &w.月利润}) {
        for (int m = 0; m <= 12; ++m) EXPECT_GE((*row)[m].FontSize(), forms::kSmallestFittingSize) << m;
        // The months move together to make room, and the total at the end of the row must not be
        // covered by December.
        EXPECT_LT((*row)[12].Left() + (*row)[12].Width(), (*row)[0].Left()) << "December runs into the total";
        EXPECT_EQ((*row)[0].Left(), 10185);
    }
    EXPECT_LE(w.查询视窗.Left() + w.查询视窗.Width(), w.年分析窗.Width() - 60);
    EXPECT_LE(w.年分析窗.Left() + w.年分析窗.Width(), w.Width());
    EXPECT_EQ(w.关闭视窗[3].Left() + 315 + 120, w.年分析窗.Width()) << "the close button keeps its corner";

    // A small year shows its figures at their own size in the panel as laid out.
    for (int m = 1; m <= 12; ++m) writeSales(2026, m, saleLine("1", "2", "1"));
    click(w.出售分析);
    EXPECT_EQ(w.月收入[1].FontSize(), 9);
    EXPECT_EQ(w.月收入[0].FontSize(), 9);
    EXPECT_EQ(w.年分析窗.Width(), 10815);
    EXPECT_EQ(w.查询视窗.Width(), 10455);
    EXPECT_EQ(w.年分析窗.drawOps().size(), 4u);
}

TEST_F(CatalogueWindowTest, ALineOfCostTwoAndAHalfTimesThreeCostsSevenAndAHalf) {
    writeSales(2026, 5, saleLine("2.5", "10", "3"));
    出售设定& w = open();
    click(w.出售分析);
    // The unit cost must not be rounded before it is multiplied: 2.5 * 3 = 7.5, which leaves 2.5
    // of the 10.
    EXPECT_EQ(w.月收入[5].Caption(), "10");
    EXPECT_EQ(w.月成本[5].Caption(), "7.5");
    EXPECT_EQ(w.月利润[5].Caption(), "2.5");
}

TEST_F(CatalogueWindowTest, TheYearBoxTakesNoTypedPath) {
    writeSales(2026, 1, saleLine("1", "10", "1"));
    // This file would be found if the typed text became part of the path. Its amount of 99 would
    // then show up in place of the 10.
    folder.writeBytes("\\会员资料\\1月出售记录.bat", gbk(saleLine("1", "99", "1")));
    出售设定& w = open();
    click(w.出售分析);
    // The box is a drop-down list, so a text that is not among its entries leaves the chosen year
    // in place.
    w.分析年.setText("..\\会员资料\\");
    EXPECT_EQ(w.分析年.Text(), "2026年");
    click(w.出售分析);
    EXPECT_EQ(w.月收入[1].Caption(), "10");
}

TEST_F(CatalogueWindowTest, AMarchFileCutMidLineIsRepairedAndTheProgramEnds) {
    writeSales(2026, 2, saleLine("1", "10", "1"));
    // The second line breaks off in its fifth field. The first one is complete and is what the
    // repair has to keep.
    writeSales(2026, 3, saleLine("2", "20", "1") + "\"6902\",\"饮料\",\"绿茶\",\"500ml\",1.2");
    messages.expect("读取交易资料，发现错误").expect("完成 : 交易记录 档案修复");
    出售设定& w = open();
    click(w.出售分析);
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(messages.shown()[0].title, "档案需修复提示");
    // The repair drops the cut line and writes the kept one anew: the three bare numbers are now
    // quoted, and the number at the end goes from 43 to 42.
    EXPECT_EQ(fromCodePage(folder.readBytes(monthlySalesFile(2026, 3))),
              "\"6901\",\"饮料\",\"可乐\",\"330ml\",\"2\",\"20\",\"1\",\"\",\"\",\"2009年3月8日\","
              "\"\",\"\",\"\",\"C17\",42\r\n");
    EXPECT_FALSE(w.年分析窗.Visible());
}

TEST_F(CatalogueWindowTest, NumbersOutOfRangeOrUnreadableAreNoDamage) {
    // What cannot be read counts as 0 and a leading number is used: the incomes are 12 + 0 + 10 =
    // 22. The costs of the first two lines come to 0, so the 2 of the last line remains.
    writeSales(2026, 6, saleLine("1e999", "12abc", "99999999999999999999999") + saleLine("x", "", "2") +
                            saleLine("2", "10", "1"));
    出售设定& w = open();
    click(w.出售分析);  // no box: nothing to repair
    EXPECT_TRUE(w.年分析窗.Visible());
    EXPECT_EQ(w.月收入[6].Caption(), "22");
    EXPECT_EQ(w.月成本[6].Caption(), "2");
    EXPECT_EQ(w.收入剂量[6].Top(), 360);
}

TEST_F(CatalogueWindowTest, ADamagedMonthWithNothingToKeepShowsNoChart) {
    writeSales(2026, 4, "\"6902\",\"饮料\",\"绿茶\"");
    // One message is expected here, not two: without a complete line no repair is carried out, and
    // the program goes on.
    messages.expect("读取交易资料，发现错误");
    出售设定& w = open();
    click(w.出售分析);
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_FALSE(w.年分析窗.Visible());
}

TEST_F(CatalogueWindowTest, AMonthThatCannotBeOpenedIsSaidAndNotRepaired) {
    const std::string lines = saleLine("2", "20", "1");
    writeSales(2026, 2, saleLine("1", "10", "1"));
    writeSales(2026, 5, lines);
    // The fault hits the May file alone, while February stays readable. The file itself is in
    // order, so treating a failed read as damage would rewrite good records.
    setReadFaultForTests([](std::string_view path) { return path == monthlySalesFile(2026, 5); });
    messages.expect("无法开启交易记录档案 : \\出售资料\\2026年5月出售记录.bat");
    出售设定& w = open();
    click(w.出售分析);
    // The fault is a setting outside this window and would reach later reads and tests if it
    // stayed.
    setReadFaultForTests({});
    EXPECT_EQ(messages.shown().size(), 1u) << "no repair is offered";
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(programEnd.count(), 0);
    // The bytes must be unchanged. A repair would have put quotes around the bare numbers, as it
    // does for a damaged month.
    EXPECT_EQ(folder.readBytes(monthlySalesFile(2026, 5)), gbk(lines));
    EXPECT_FALSE(w.年分析窗.Visible());
}

// ---- From the counter, as a user goes ----

TEST_F(CatalogueWindowTest, FromTheCounterTheListIsBuiltChosenAndNarrowedWithTheMouse) {
    writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "600ml", .remark = "冰"},
                    {.barcode = "6902", .category = "饮料", .name = "雪碧", .spec = "2L"}});
    主视窗& main = start();
    // The counter opens the window through its own button here, and not through the fixture, so
    // hiding the counter is tested along with it.
    mouseDown(main.出售功能);
    mouseUp(main.出售功能);
    ASSERT_TRUE(forms::isLoaded<出售设定>());
    出售设定& w = forms::the<出售设定>();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(main.Visible());
    w.读取档案.fire();
    click(w.功能选项[0]);
    // The first load ran without the list tab. The click on the tab starts another, and only after
    // this one can the list be built.
    w.读取档案.fire();
    w.自动排列.fire();
    ASSERT_EQ(w.查询清单.ListCount(), 3);
    clickItem(w.查询清单, 2);
    EXPECT_TRUE(w.功能选项[2].Enabled());
    EXPECT_EQ(w.chosenProductIndex, 0);

    // Unticking the remark column takes it out of the heading and the lines alike, while the
    // product lines keep their places.
    click(w.显示选项[11]);
    w.自动排列.fire();
    const std::string heading = w.查询清单.List(0);
    EXPECT_EQ(heading.find("备注"), std::string::npos);
    EXPECT_NE(heading.find("规格"), std::string::npos);
    EXPECT_EQ(w.查询清单.List(2).substr(0, 4), "6901");
    EXPECT_EQ(w.查询清单.List(2).find("冰"), std::string::npos);
}

}  // namespace
}  // namespace tallyro
