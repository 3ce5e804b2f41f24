/*
 * Drives the main window through its start with real files in a fresh program folder. load() runs
 * the load step, which reads the settings and picks the login panel or the start-up step; start()
 * also fires 调整视窗大小 once, which sizes the window, creates the folders and enables 读取档案 for the
 * data load. An open agreement or an older goods file ends that chain early and hands over to
 * another window. Timers are mostly fired by hand, so each test controls the order of the steps.
 */
#include "frame/startup_rules.h"
#include "frame/同意视窗.h"
#include "frame/版本升级.h"
#include "main_window_fixture.h"
#include "stores/text_routines.h"

namespace tallyro {
namespace {

using forms::testing::click;
using test::gbk;

class StartupTest : public test::MainWindowTest {};

// At 801 and 1023 pixels the window keeps its own 14910 x 9000. Positions are in twips, 15 to a
// pixel: at 1280 pixels the left edge is (19200 - 15000) / 2 = 2100.
TEST_F(StartupTest, WindowSizeFollowsTheScreenWidth) {
    struct Case { int pixels; double width, height; bool sign, maximise; };
    const Case cases[] = {{800, 12000, 9000, false, false},
                          {801, 14910, 9000, true, true},
                          {1023, 14910, 9000, true, true},
                          {1024, 15000, 10500, true, true},
                          {1280, 15000, 10500, true, true}};
    for (const auto& c : cases) {
        forms::setScreenPixels(c.pixels, 1024);
        主视窗& w = start();
        EXPECT_EQ(w.Width(), c.width) << c.pixels;
        EXPECT_EQ(w.Height(), c.height) << c.pixels;
        EXPECT_EQ(w.招牌.Visible(), c.sign) << c.pixels;
        EXPECT_EQ(w.放大视窗.Visible(), c.maximise) << c.pixels;
        if (!c.maximise) {
            // With the maximise button gone, the minimise button moves up into its place.
            EXPECT_EQ(w.缩小视窗.Top(), w.放大视窗.Top());
        }
        EXPECT_EQ(w.Left(), (c.pixels * 15 - c.width) / 2) << c.pixels;
        EXPECT_EQ(w.Top(), (1024 * 15 - c.height) / 2) << c.pixels;
        EXPECT_TRUE(w.Visible());
        // The start-up step runs once: it turns its own timer off and passes on to the data load.
        EXPECT_FALSE(w.调整视窗大小.Enabled());
        EXPECT_TRUE(w.读取档案.Enabled());
        // The window has to be gone before the next case, so that its load step runs again under
        // the new screen width.
        w.Unload();
        forms::testing::settle();
    }
}

TEST_F(StartupTest, TheFrameIsFourOutlinesInsideEachOther) {
    主视窗& w = start();
    std::vector<forms::DrawOp> boxes;
    for (const auto& op : w.drawOps())
        if (op.kind == forms::DrawOp::Kind::Box) boxes.push_back(op);
    ASSERT_EQ(boxes.size(), 4u);
    const forms::Color colours[4] = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160),
                                     forms::rgb(0, 61, 220), forms::rgb(128, 128, 128)};
    for (int k = 0; k < 4; ++k) {
        // Outline k lies k pixels inside the window's edge. The far side is one pixel further in,
        // because a box drawn to the full width would fall outside: outline 0 ends at Width - 15,
        // outline 3 at Width - 60.
        EXPECT_EQ(boxes[k].x1, 15 * k);
        EXPECT_EQ(boxes[k].y1, 15 * k);
        EXPECT_EQ(boxes[k].x2, w.Width() - 15 * (k + 1));
        EXPECT_EQ(boxes[k].y2, w.Height() - 15 * (k + 1));
        EXPECT_EQ(boxes[k].color, colours[k]);
    }
}

TEST_F(StartupTest, TheStartupStepFramesTheEntryPanel) {
    主视窗& w = start();
    std::vector<forms::DrawOp> boxes;
    for (const auto& op : w.种类清单框.drawOps())
        if (op.kind == forms::DrawOp::Kind::Box) boxes.push_back(op);
    ASSERT_EQ(boxes.size(), 2u);
    const double width = w.种类清单框.Width(), height = w.种类清单框.Height();
    EXPECT_EQ(boxes[0].color, forms::rgb(0, 48, 166));
    EXPECT_EQ(boxes[0].x2, width - 15);
    EXPECT_EQ(boxes[0].y2, height - 15);
    EXPECT_EQ(boxes[1].color, forms::rgb(128, 128, 255));
    EXPECT_EQ(boxes[1].x1, 15);
    EXPECT_EQ(boxes[1].y2, height - 30);
    // The corner pieces sit flush with the panel's edges: 1 at the right, 2 at the bottom, 3 at
    // both. They have to be placed from the panel's actual size.
    EXPECT_EQ(w.种类倒角[1].Left(), width - w.种类倒角[1].Width());
    EXPECT_EQ(w.种类倒角[2].Top(), height - w.种类倒角[2].Height());
    EXPECT_EQ(w.种类倒角[3].Left(), width - w.种类倒角[3].Width());
    EXPECT_EQ(w.种类倒角[3].Top(), height - w.种类倒角[3].Height());
    EXPECT_TRUE(w.种类清单框.Visible());
}

// The whole line of the hint stays inside the strip, so no character is cut
// (its shadow, 15 twips lower, loses at most part of the blank below).
TEST_F(StartupTest, TheHintLineFitsTheStatusStrip) {
    主视窗& w = start();
    w.操纵说明1.setCaption("找不到 库存商品记录，请至 [库存功能] 建立库存商品资料");
    // Only the first label was given the text; the second, its shadow, has to follow by itself.
    EXPECT_EQ(w.操纵说明2.Caption(), w.操纵说明1.Caption());
    EXPECT_LE(w.操纵说明1.Top() + w.操纵说明1.Height(), w.说明框.Height());
    EXPECT_LE(w.操纵说明2.Top() + w.操纵说明2.Height(), w.说明框.Height() + 15);
}

// The five characters of element 16 are replaced by the default. Element 17 holds six values, of
// which the first two survive the load and the four 1s come back as 0.
TEST_F(StartupTest, SettingsElementsAreNormalisedAtLoad) {
    writeSettings({{16, "00111"}, {17, "9 4 1 1 1 1"}});
    load();
    EXPECT_EQ(settings[settingsElement::deliveryNoteItems], "001111111111");
    EXPECT_EQ(printMemory, (std::array<std::string, 6>{"9", "4", "0", "0", "0", "0"}));
}

// With only two values stored, even the 9 and the 4 are dropped, unlike in the six-value line
// above. Element 16 has its twelve characters here and stays as written.
TEST_F(StartupTest, TwoPrintMemoryValuesZeroAllSix) {
    writeSettings({{16, "001010101010"}, {17, "9 4"}});
    load();
    EXPECT_EQ(settings[settingsElement::deliveryNoteItems], "001010101010");
    EXPECT_EQ(printMemory, (std::array<std::string, 6>{"0", "0", "0", "0", "0", "0"}));
}

TEST_F(StartupTest, FunctionLockHidesButtonsOnlyWithARestrictionPassword) {
    writeSettings({{12, "01111110"}});
    主视窗& w = start();
    for (auto b : w.functionButtons()) EXPECT_TRUE(b.button->Visible());
    w.Unload();
    forms::testing::settle();
    // The settings table outlives the window, so it is emptied before the second file is loaded.
    resetSettingsStore();

    // Passwords are stored encrypted, so the test writes them through 加密密码. The digits hide
    // buttons 0 and 7.
    writeSettings({{11, 加密密码("boss")}, {12, "01111110"}});
    主视窗& locked = start();
    auto buttons = locked.functionButtons();
    EXPECT_FALSE(buttons[0].button->Visible());
    EXPECT_FALSE(buttons[7].button->Visible());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(buttons[i].button->Visible()) << i;
    EXPECT_TRUE(locked.系统功能.Visible());
    // 出售功能 is button 1 and moves into the first place. Six buttons stay, so 通讯功能 takes the sixth
    // place and the system button, which the lock does not cover, the seventh.
    EXPECT_EQ(locked.出售功能.Left(), 3615);
    EXPECT_EQ(locked.通讯功能.Left(), 3615 + 5 * 1215);
    EXPECT_EQ(locked.系统功能.Left(), 3615 + 6 * 1215);
}

// Uses load(), not start(): start() would fire the start-up step by hand, while the point is that
// the window leaves it off and shrinks to the login panel.
TEST_F(StartupTest, AStoredPasswordShowsTheLoginPanelAndStartsNoStartupStep) {
    writeSettings({{1, 加密密码("abc")}});
    主视窗& w = load();
    EXPECT_EQ(w.loginPassword, "abc");
    EXPECT_TRUE(w.登入密码窗.Visible());
    EXPECT_EQ(w.Width(), w.登入密码窗.Width());
    EXPECT_EQ(w.Height(), w.登入密码窗.Height());
    EXPECT_TRUE(w.输入密码.hasFocus());
    EXPECT_TRUE(w.安全保护.Enabled());
    EXPECT_FALSE(w.调整视窗大小.Enabled());
}

TEST_F(StartupTest, NoPasswordStartsTheStartupStepAndNoPoller) {
    writeSettings({});
    主视窗& w = load();
    EXPECT_FALSE(w.登入密码窗.Visible());
    EXPECT_FALSE(w.安全保护.Enabled());
    EXPECT_TRUE(w.调整视窗大小.Enabled());
}

TEST_F(StartupTest, ASecondInstanceIsRefused) {
    forms::SingleInstanceLock other;
    // The claim must be held before the window loads, because the load step is what asks for it.
    ASSERT_TRUE(other.tryClaim());
    messages.expect("程式已经执行中，无法同时开启二个");
    load();
    // load() returns normally here, unlike the close button's handler, which throws ProgramEnded,
    // so the end shows only in the counter.
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(messages.shown().at(0).title, "错误提示");
    EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Critical);
}

TEST_F(StartupTest, WithoutTheAgreementTheAgreementWindowShowsAndNothingIsCreated) {
    // The fixture has already accepted the agreement, so its file is removed first. The file under
    // the other name does not count as acceptance and is deleted by the start.
    deleteFile("\\同意使用条约");
    folder.writeBytes("\\已经同意使用条约", "old");
    主视窗& w = start();
    EXPECT_FALSE(folder.exists("\\已经同意使用条约"));
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(forms::isLoaded<同意视窗>());
    EXPECT_FALSE(w.调整视窗大小.Enabled());
    EXPECT_FALSE(w.读取档案.Enabled());
    // The agreement comes before the data folders: until it is accepted, the start leaves no
    // folder behind.
    EXPECT_FALSE(folder.exists("\\出售资料"));
}

TEST_F(StartupTest, TheStartupStepCreatesTheDataFolders) {
    start();
    for (const char* f : {"\\会员资料", "\\月结资料", "\\出售资料", "\\图形资料"})
        EXPECT_TRUE(folder.exists(f)) << f;
}

TEST_F(StartupTest, AnOlderReceiptsFileIsRetiredWithANotice) {
    folder.writeBytes("\\月结资料\\未结款记录.bat", "x");
    messages.expect("更新提示! 此版后 [月结功能]");
    start();
    EXPECT_FALSE(folder.exists("\\月结资料\\未结款记录.bat"));
}

TEST_F(StartupTest, AnOlderGoodsFileHandsOverToTheUpgradeWindow) {
    folder.writeBytes("\\出售商品.bat", "x");
    // The upgrade window shows a message of its own, which would otherwise count as unexpected.
    messages.allowUnexpected(true);  // the upgrade window's backup advice
    主视窗& w = start();
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(forms::isLoaded<版本升级>());
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_FALSE(w.调整视窗大小.Enabled());
}

TEST_F(StartupTest, MissingStockFileStartsTheBeginnerHintWhichBlinks) {
    主视窗& w = start();
    // The fresh folder has no stock file, which is what enables the hint. Each tick then switches
    // the outline over, so it takes two ticks to see it go again.
    ASSERT_TRUE(w.新手提示.Enabled());
    EXPECT_FALSE(w.新手闪烁.Visible());
    w.新手提示.fire();
    EXPECT_TRUE(w.新手闪烁.Visible());
    w.新手提示.fire();
    EXPECT_FALSE(w.新手闪烁.Visible());
}

// The hint marks the stock button wherever the row put it (at the left edge
// on an 800-pixel screen), and nothing while the lock hides that button.
TEST_F(StartupTest, TheBeginnerHintOutlinesTheStockButtonWhereItStands) {
    struct Case { int pixels; bool locked; double left; bool shown; };
    const Case cases[] = {{1280, false, 3615, true}, {800, false, 120, true}, {1280, true, 0, false}};
    for (const auto& c : cases) {
        resetSettingsStore();
        // The settings file stays in the folder between cases, so it is rewritten or deleted each
        // time. The first digit, 0, hides button 0, the stock button.
        if (c.locked) writeSettings({{11, 加密密码("boss")}, {12, "01111111"}});
        else deleteFile("\\出售资料\\设定资料.bat");
        forms::setScreenPixels(c.pixels, 1024);
        主视窗& w = start();
        ASSERT_TRUE(w.新手提示.Enabled()) << c.pixels;
        w.新手提示.fire();
        EXPECT_EQ(w.新手闪烁.Visible(), c.shown) << c.pixels;
        if (c.shown) {
            EXPECT_EQ(w.新手闪烁.Left(), c.left) << c.pixels;
            EXPECT_EQ(w.新手闪烁.Top(), w.库存功能.Top());
        }
        w.Unload();
        forms::testing::settle();
    }
}

// Both older files are present, and both messages must come in this order: the receipts notice
// first, then the upgrade window's advice.
TEST_F(StartupTest, TheOlderReceiptsNoticeComesBeforeTheUpgradeWindow) {
    folder.writeBytes("\\月结资料\\未结款记录.bat", "x");
    folder.writeBytes("\\出售商品.bat", "x");
    messages.expect("更新提示! 此版后 [月结功能]");
    messages.expect("注意! 确保您的记录资料安全");
    start();
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].title, "更新提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(forms::isLoaded<版本升级>());
}

TEST_F(StartupTest, OptionsSetTheAfterSaleFlagsByTheirNumber) {
    // Despite its ending the file is quoted text. The values are read as numbers: "1.0" is 1 and
    // switches the flag on, while "yes" is no number and leaves it off.
    folder.writeBytes("\\出售资料\\toop.zip",
                      gbk("\"售完列印\",\"1.0\"\r\n\"售完设定\",\"yes\"\r\n"));
    load();
    EXPECT_TRUE(printAfterSale);
    EXPECT_FALSE(dropSoldOut);
}

TEST_F(StartupTest, TheDataLoadFillsTheCategoryListAndStartsTheLowStockNotice) {
    folder.writeBytes("\\出售资料\\库存商品.bat",
                      gbk("\"1\",\"饮料\",\"可乐\",\"瓶\",\"\",\"2\",\"3\",\"5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"));
    std::string catalogue;
    for (const char* category : {"Food", "饮料", "FOOD", ""}) {
        catalogue += "\"b\",\"" + std::string(category) + "\",\"n\",\"s\"";
        // The two loops fill the row up to 30 fields. Field 15, counted from 0, joins the stock
        // row's category, name and third text.
        for (int i = 4; i < 15; ++i) catalogue += ",\"\"";
        catalogue += ",\"饮料可乐瓶\"";
        for (int i = 16; i < 30; ++i) catalogue += ",\"\"";
        catalogue += "\r\n";
    }
    folder.writeBytes("\\出售资料\\出售设定.bat", gbk(catalogue));
    主视窗& w = start();
    w.读取档案.fire();
    EXPECT_FALSE(w.读取档案.Enabled());
    // Categories are told apart by their exact text, as they are chosen.
    ASSERT_EQ(w.分类清单.ListCount(), 3);
    EXPECT_EQ(w.分类清单.List(0), "Food");
    EXPECT_EQ(w.分类清单.List(1), "饮料");
    EXPECT_EQ(w.分类清单.List(2), "FOOD");
    EXPECT_EQ(w.分类清单.ListIndex(), -1);
    // Each timer starts the next, so the order of firing matters: the data load enables 库存不足提示,
    // its tick scans the stock and enables 切换文字, and that one's tick writes the line.
    ASSERT_TRUE(w.库存不足提示.Enabled());
    w.库存不足提示.fire();
    EXPECT_TRUE(w.切换文字.Enabled());
    w.切换文字.fire();
    EXPECT_EQ(w.操纵说明1.Caption(), "可乐 瓶 库存量不足");
    EXPECT_EQ(w.操纵说明2.Caption(), w.操纵说明1.Caption());
    w.提示闪烁.fire();
    EXPECT_EQ(w.操纵说明1.ForeColor(), forms::rgb(255, 0, 0));
}

// The first load ends with the stored input mode's hint; a reload in the
// same mode leaves the report standing.
TEST_F(StartupTest, TheDataLoadReportsMissingFiles) {
    主视窗& w = start();
    w.读取档案.fire();
    w.读取档案.fire();
    EXPECT_EQ(w.操纵说明1.Caption(), "找不到 库存商品记录，请至 [库存功能] 建立库存商品资料");
    // Without stock records there is nothing to scan, so the notice's timer stays off.
    EXPECT_FALSE(w.库存不足提示.Enabled());
}

TEST_F(StartupTest, LowStockRotationRunsOnTheTimerClock) {
    folder.writeBytes("\\出售资料\\库存商品.bat",
                      gbk("\"1\",\"c\",\"甲\",\"\",\"\",\"\",\"1\",\"5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"
                          "\"2\",\"c\",\"乙\",\"\",\"\",\"\",\"9\",\"5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"
                          "\"3\",\"c\",\"丙\",\"\",\"\",\"\",\"0\",\"0\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"));
    主视窗& w = start();
    // The stock is read directly, without the data load, so the notice's timer has to be enabled
    // by hand. From there the clock drives it: 250 for its single tick, then 2500 for each line.
    读取库存商品();
    w.库存不足提示.setEnabled(true);
    clock.advance(250);
    EXPECT_FALSE(w.库存不足提示.Enabled());
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        clock.advance(2500);
        shown.push_back(w.操纵说明1.Caption());
    }
    // 乙 has 9 against a level of 5 and is left out; 丙 is low at 0 against 0. The third tick wraps
    // round to 甲. The double space comes from the empty text after the name.
    EXPECT_EQ(shown, (std::vector<std::string>{"甲  库存量不足", "丙  库存量不足", "甲  库存量不足"}));
}

TEST_F(StartupTest, ThePointsTableGivesTheDiscountTiers) {
    std::string table;
    table += "\"100\",\"打折优惠\",\"9\",\"0\",\"\",\"\",\"\",\"50\",32\r\n";
    table += "\"300\",\"兑换商品\",\"杯子\",\"2\",\"\",\"\",\"\",\"50\",32\r\n";
    table += "\"500\",\"打折优惠\",\"85\",\"0\",\"\",\"\",\"\",\"50\",32\r\n";
    folder.writeBytes("\\会员资料\\积分优惠.bat", gbk(table));
    主视窗& w = start();
    EXPECT_EQ(w.兑点金额.Text(), "50");
    // Only the 打折优惠 rows become tiers, and they close up: the 500 row is tier 1 although it is
    // third in the file. A tier keeps the points and the third field. The 50 in the box comes from
    // the eighth field.
    ASSERT_EQ(w.discountTierCount, 2);
    EXPECT_EQ(w.discountTiers[0], (std::array<std::string, 2>{"100", "9"}));
    EXPECT_EQ(w.discountTiers[1], (std::array<std::string, 2>{"500", "85"}));
}

TEST_F(StartupTest, TheCloseButtonEndsTheProgram) {
    主视窗& w = start();
    // The first argument is the index in the control array: 0 is the window's own close button,
    // while 1 belongs to the settlement panel.
    EXPECT_THROW(w.关闭视窗.MouseUp(0, 1, 0, 0, 0), ProgramEnded);
    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(StartupTest, DraggingMovesTheWindowOnlyWithTheLeftButton) {
    主视窗& w = start();
    const double left = w.Left(), top = w.Top();
    // The window moves by the distance from the point pressed: 1300 - 1000 to the right and 1200 -
    // 1000 down. In the moves, 1 is the left button, 2 the right and 3 both, so the left button
    // must be the only one held.
    w.MouseDown(1, 0, 1000, 1000);
    w.MouseMove(2, 0, 1300, 1200);
    EXPECT_EQ(w.Left(), left);
    w.MouseMove(3, 0, 1300, 1200);
    EXPECT_EQ(w.Left(), left);
    w.MouseMove(1, 0, 1300, 1200);
    EXPECT_EQ(w.Left(), left + 300);
    EXPECT_EQ(w.Top(), top + 200);
}

TEST_F(StartupTest, MaximisingLaysTheAreasOutForTheNewSize) {
    主视窗& w = start();
    w.放大视窗.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(w.WindowState(), forms::WindowState::Maximized);
    // The strip is placed from the current height, so the same distance of 390 must hold both
    // maximised and after the second click restores the window.
    EXPECT_EQ(w.说明框.Top(), w.Height() - 390);
    EXPECT_EQ(w.说明框.Width(), w.Width() - 90);
    w.放大视窗.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(w.WindowState(), forms::WindowState::Normal);
    EXPECT_EQ(w.说明框.Top(), w.Height() - 390);
}

}  // namespace
}  // namespace tallyro
