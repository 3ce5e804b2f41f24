/*
 * Runs the settings window against a real settings file: a test writes the file, opens the window,
 * drives its controls with simulated input, then checks controls, messages and file. The file has
 * to be written before the window is opened, because the window fills its controls while loading.
 * Expected messages are announced before the click that raises them. The shared table settings and
 * the file are separate states, and some tests make them differ on purpose to see which one the
 * window wrote.
 */
#include "frame/SETUP.h"
#include "platform/forms/control_metrics.h"
#include "frame/web_links.h"
#include "main_window_fixture.h"
#include "stores/text_routines.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pasteWithKeys;
using forms::testing::typeInto;

class SettingsWindowTest : public test::MainWindowTest {
protected:
    // The main window started and the settings window opened from it.
    SETUP& open() {
        主视窗& w = start();
        click(w.系统功能);
        return forms::the<SETUP>();
    }
    // The settings as the file holds them now.
    std::array<std::string, kSettingsCount> stored() {
        // Reading the file overwrites the shared table, so the table is copied first and put back
        // afterwards. Without that, a check in mid-test would replace the values the open window
        // works with.
        auto inMemory = settings;
        读取设定资料();
        auto onDisk = settings;
        settings = inMemory;
        return onDisk;
    }
};

// The password's first letter lies clear of the box's frame (and of the
// focus ring drawn inside it), where a classic text box puts its text: a
// sunken border and a margin in from the edge.
TEST_F(SettingsWindowTest, ThePasswordsFirstLetterLiesClearOfTheFrame) {
    SETUP& s = open();
    forms::testing::activateWindow(s);
    // The metrics count pixels while the scan below counts twips, 15 to a pixel, hence the factor
    // in the final check.
    const double textStart = forms::metrics::kSunkenBorder + forms::metrics::kEditMargin;
    for (forms::TextBox* box : {&s.密码, &s.限制密码}) {
        typeInto(*box, "W1");
        const forms::Picture shown = forms::testing::shownPicture(*box);
        // Stays -1 if no ink is found, so a box that draws no text fails the check too.
        double firstInk = -1;
        // Goes column by column from the left and stops at the first dark pixel. Leaving out 90
        // twips, six pixels, at top and bottom keeps the horizontal frame lines from counting as
        // ink.
        for (double x = 15; x < box->Width() && firstInk < 0; x += 15)  // past the frame line
            for (double y = 90; y < box->Height() - 90 && firstInk < 0; y += 15) {
                const forms::Color c = static_cast<forms::Color>(shown.pixel(x, y));
                // Ink is a channel sum below 600: white gives 765 and is passed over, a grey of
                // 192 gives 576 and counts.
                if (forms::redOf(c) + forms::greenOf(c) + forms::blueOf(c) < 3 * 200) firstInk = x;
            }
        EXPECT_GE(firstInk, textStart * 15) << box->Text();
    }
}

TEST_F(SettingsWindowTest, StoringAnEmptyPasswordRemovesItAndEndsTheProgram) {
    writeSettings({{1, 加密密码("Ab1")}, {3, "2"}});
    forms::the<主视窗>().输入密码.setText("Ab1");
    SETUP& s = forms::the<SETUP>();
    s.Show();
    EXPECT_EQ(s.密码.Text(), "Ab1");  // shown in plain text
    EXPECT_FALSE(s.储存.Enabled());
    s.密码.setText("");
    messages.expect("完成密码设定、程式须关闭、重新启动后才能生效");
    click(s.储存);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(programEnd.count(), 1);
    auto onDisk = stored();
    EXPECT_EQ(onDisk[settingsElement::userPassword], "");
    EXPECT_EQ(onDisk[settingsElement::formatStamp], "43");

    // The next start shows no login panel.
    forms::unloadAllForms();
    forms::testing::settle();
    resetProgramEnd();
    // Clears what the first run left in memory, so that the empty login password below has to come
    // from the file.
    test::resetSharedTables();
    主视窗& next = load();
    EXPECT_EQ(next.loginPassword, "");
    EXPECT_FALSE(next.登入密码窗.Visible());
}

TEST_F(SettingsWindowTest, StoringAPasswordKeepsItScrambled) {
    writeSettings({});
    SETUP& s = open();
    EXPECT_FALSE(s.储存.Enabled());  // nothing to store before the box changed
    // The typed quote is dropped on its way into the box, so four keys leave three characters.
    typeInto(s.密码, "Ab\"1");
    EXPECT_EQ(s.密码.Text(), "Ab1");
    EXPECT_TRUE(s.储存.Enabled());
    messages.expect("完成密码设定");
    click(s.储存);
    EXPECT_EQ(programEnd.count(), 1);
    const std::string scrambled = stored()[settingsElement::userPassword];
    EXPECT_NE(scrambled, "Ab1");
    EXPECT_EQ(解密密码(scrambled), "Ab1");
}

TEST_F(SettingsWindowTest, APasswordThatCouldNotBeWrittenIsNotReportedAsSet) {
    folder.writeBytes("\\出售资料\\设定资料.bat\\blocked", "");  // a folder where the file goes
    messages.allowUnexpected(true);  // the store reports each failed write
    SETUP& s = open();
    typeInto(s.密码, "Ab1");
    click(s.储存);
    // A failed write must still say something, but it may neither claim success nor end the
    // program, and the window stays open with it.
    EXPECT_FALSE(messages.shown().empty());
    EXPECT_FALSE(messages.anyShownContaining("完成密码设定"));
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_TRUE(forms::isLoaded<SETUP>());
}

TEST_F(SettingsWindowTest, PastingWithKeysIntoThePasswordIsRefused) {
    writeSettings({});
    SETUP& s = open();
    // The keys are sent to the window, so the box needs the focus first; otherwise it would stay
    // empty merely because the paste went elsewhere.
    s.密码.SetFocus();
    pasteWithKeys(s, "abc");
    EXPECT_EQ(s.密码.Text(), "");
}

TEST_F(SettingsWindowTest, ThePictureSizeMessageDoesNotEndTheProgram) {
    writeSettings({{10, "0"}});
    SETUP& s = open();
    // The stored size is the hidden one: "0" hides entry 0 and leaves entry 1 to be chosen.
    // Choosing it swaps the two and writes at once, without the store button.
    EXPECT_FALSE(s.图形设定[0].Visible());
    EXPECT_TRUE(s.图形设定[1].Visible());
    messages.expect("完成图形大小设定、程式须关闭、重新启动后才能生效");
    click(s.图形设定[1]);
    EXPECT_EQ(messages.shown().back().title, "完成图形大小设定");
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_TRUE(s.图形设定[0].Visible());
    EXPECT_FALSE(s.图形设定[1].Visible());
    EXPECT_EQ(stored()[settingsElement::pictureSize], "1");
    EXPECT_TRUE(forms::isLoaded<SETUP>());
}

// Enter on the picture size not chosen, the message answered: the focus
// rests on the other size, which now shows in that row to be chosen, not
// on the web row after it; Space there chooses it back.
TEST_F(SettingsWindowTest, ThePictureSizeChosenByKeysLeavesTheFocusOnTheOtherSize) {
    struct Case {
        const char* stored;
        int pressed;
    };
    // With "1" stored, entry 1 is hidden and entry 0 is pressed; Enter stores 0 and moves the
    // focus to entry 1, and Space there stores 1 again. The second case is the mirror image.
    for (const Case c : {Case{"1", 0}, Case{"0", 1}}) {
        SCOPED_TRACE(std::string("pressing ") + (c.pressed == 0 ? "大图形" : "小图形"));
        writeSettings({{10, c.stored}});
        SETUP& s = open();
        forms::testing::activateWindow(s);
        const int other = 1 - c.pressed;
        ASSERT_FALSE(s.图形设定[other].Visible()) << "the other size is the chosen one";
        // The limit of 30 presses turns an entry that Tab cannot reach into a failed assertion
        // instead of an endless loop.
        for (int press = 0; press < 30 && s.ActiveControl() != &s.图形设定[c.pressed]; ++press)
            forms::testing::pressTab(s);
        ASSERT_EQ(s.ActiveControl(), &s.图形设定[c.pressed]);
        messages.expect("完成图形大小设定");
        forms::testing::pressKey(s, forms::key::Return);
        ASSERT_FALSE(s.图形设定[c.pressed].Visible());
        EXPECT_EQ(s.ActiveControl(), &s.图形设定[other]) << forms::testing::describeControl(s.ActiveControl());
        EXPECT_TRUE(forms::testing::focusShownInFront(s));
        messages.expect("完成图形大小设定");
        forms::testing::pressKey(s, forms::key::Space);
        EXPECT_EQ(stored()[settingsElement::pictureSize], c.stored) << "chosen back by Space";
        EXPECT_EQ(s.ActiveControl(), &s.图形设定[c.pressed]) << forms::testing::describeControl(s.ActiveControl());
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_F(SettingsWindowTest, OpeningStoresTheColourSchemeAndChoosingOnePaintsTheSample) {
    struct Case { const char* stored; int chosen; forms::Color sample; };
    const Case cases[] = {{"", 0, 12632256}, {"2", 2, 9371647}, {"4", 4, 11272107}, {"7", 0, 12632256}};
    for (const auto& c : cases) {
        writeSettings({{3, "3"}});
        load();
        // Changed in memory after loading, so the value found in the file later can only have been
        // written by opening the window.
        settings[settingsElement::tableColourScheme] = c.stored;  // differs from the file
        SETUP& s = forms::the<SETUP>();
        EXPECT_TRUE(s.交易表格色彩[c.chosen].Value()) << c.stored;
        EXPECT_EQ(s.颜色示范.FillColor(), c.sample) << c.stored;
        // The scheme is written back in its corrected form: an empty value and the unknown "7"
        // both end up as "0".
        EXPECT_EQ(stored()[settingsElement::tableColourScheme], std::to_string(c.chosen)) << c.stored;
        forms::unloadAllForms();
        forms::testing::settle();
    }
    SETUP& s = forms::the<SETUP>();
    click(s.交易表格色彩[1]);
    EXPECT_EQ(s.颜色示范.FillColor(), 10924543u);
    EXPECT_EQ(stored()[settingsElement::tableColourScheme], "1");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SettingsWindowTest, WithoutASettingsFileTheFirstOpeningCreatesIt) {
    SETUP& s = open();
    EXPECT_TRUE(folder.exists("\\出售资料\\设定资料.bat"));
    EXPECT_EQ(stored()[settingsElement::tableColourScheme], "0");
    EXPECT_EQ(s.密码.Text(), "");
    // With no size stored, neither entry counts as chosen, so both are offered.
    EXPECT_TRUE(s.图形设定[0].Visible());
    EXPECT_TRUE(s.图形设定[1].Visible());
}

TEST_F(SettingsWindowTest, LeavingShowsTheMainWindowWithoutAReload) {
    writeSettings({});
    SETUP& s = open();
    主视窗& w = forms::the<主视窗>();
    // Switched off by hand, so that a reload requested by leaving would show as switched on again.
    w.读取档案.setEnabled(false);
    EXPECT_FALSE(w.Visible());
    click(s.离开);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_FALSE(forms::isLoaded<SETUP>());
}

TEST_F(SettingsWindowTest, TheChosenWebPageOpensInTheBrowser) {
    writeSettings({});
    folder.writeBytes("\\help\\index.html", "<html></html>");
    SETUP& s = open();
    EXPECT_EQ(s.开启网页.Tag(), "0");
    click(s.网页选择[1]);
    EXPECT_EQ(s.开启网页.Tag(), "1");
    EXPECT_FALSE(s.网页选择[1].Visible());
    EXPECT_TRUE(s.网页选择[0].Visible());
    // Pressing blanks the button's picture; releasing brings it back and opens the page, whose
    // number the button carries in its Tag.
    mouseDown(s.开启网页);
    EXPECT_TRUE(s.开启网页.Picture().isEmpty());
    mouseUp(s.开启网页);
    EXPECT_FALSE(s.开启网页.Picture().isEmpty());
    ASSERT_EQ(openedAddresses.size(), 1u);
    EXPECT_EQ(openedAddresses[0], settingsWebAddress(1));
}

TEST_F(SettingsWindowTest, HintsFollowThePointerAndTheWindowIsDraggedByItsSurface) {
    writeSettings({});
    SETUP& s = open();
    mouseMove(s.密码功能);
    EXPECT_EQ(s.操纵说明1.Caption(), "防止其他人使用本软体可以设定密码保护");
    EXPECT_EQ(s.操纵说明2.Caption(), s.操纵说明1.Caption());
    mouseMove(s.颜色功能);
    EXPECT_EQ(s.操纵说明1.Caption(), "出售交易表格，颜色更换设定");
    click(s.密码);
    EXPECT_EQ(s.操纵说明1.Caption(), "使用密码保护，若暂时离开可按 Esc 键启动");
    mouseMove(s.离开);
    EXPECT_EQ(s.离开.Tag(), "1");
    // Moving over the bare surface takes back both effects of hovering: the hint text and the mark
    // in the button's Tag.
    mouseMove(s, 0, 0, 6600, 30);
    EXPECT_EQ(s.操纵说明1.Caption(), "");
    EXPECT_EQ(s.离开.Tag(), "0");

    const double left = s.Left(), top = s.Top();
    // The window moves by the pointer's distance from the point of the press: 6600 to 6900 is 300
    // to the right, 30 to 180 is 150 down.
    mouseDown(s, forms::kLeftButton, 0, 6600, 30);
    mouseMove(s, forms::kLeftButton, 0, 6900, 180);
    EXPECT_EQ(s.Left(), left + 300);
    EXPECT_EQ(s.Top(), top + 150);
}

TEST_F(SettingsWindowTest, TheWindowDrawsTwoFrames) {
    writeSettings({});
    SETUP& s = open();
    const auto& ops = s.drawOps();
    // Four outlines to a frame: the first four operations go round the hint area, the last four
    // round the whole window.
    ASSERT_EQ(ops.size(), 8u);
    EXPECT_EQ(ops[0].x2, s.说明框.Width() - 15);
    EXPECT_EQ(ops[0].y2, s.Height() - 15);
    EXPECT_EQ(ops[4].x2, s.Width() - 15);
    EXPECT_EQ(ops[7].color, forms::rgb(128, 128, 128));
}

}  // namespace
}  // namespace tallyro
