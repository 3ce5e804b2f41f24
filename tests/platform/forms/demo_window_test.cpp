// A small window to look at by hand:
//   TALLYRO_DEMO=1 QT_QPA_PLATFORM=xcb ./test_forms --gtest_filter='Demo*'
// Without TALLYRO_DEMO it is only built, loaded and unloaded.
#include <QApplication>

#include <cstdlib>

#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

// A borderless window built entirely in its constructor, where the handlers are wired; Form_Load
// then draws the frame and hint text and starts the blinking timer. Digits typed in the box become
// list rows on Enter, and releasing button 0 unloads the window. That unload runs Form_Unload,
// which ends the event loop the test enters when TALLYRO_DEMO is set.
class 示例视窗 : public Form {
public:
    Label 标题{this, "Tallyro 示例视窗"};
    TextBox 条码编号{this};
    ListBox 清单{this};
    ControlArray<Image> 按钮{this, {0, 1, 2}};
    Label 操纵说明1{this, " 问题解说 "};
    Timer 闪烁{this, 500};

    示例视窗() {
        setBorderStyle(BorderStyle::None);
        setBackColor(rgb(142, 171, 255));
        Move(3000, 2000, 9000, 6000);
        标题.Move(240, 150, 4000, 300);
        标题.setBackStyle(0);
        标题.setFont(forms::Font{"宋体", 14, true});
        条码编号.Move(240, 600, 3000, 330);
        条码编号.setInputMethodEnabled(false);
        // Enter (13) puts the text at row 0, so the newest entry stands on top, and empties the
        // box. Backspace (8) must pass or typing could not be corrected; of the rest only '0' to
        // '9' survive, as zeroing keyAscii drops the character.
        条码编号.KeyPress = [this](int& keyAscii) {
            if (keyAscii == 13) {
                清单.AddItem(条码编号.Text(), 0);
                条码编号.setText("");
            } else if (keyAscii != 8 && (keyAscii < '0' || keyAscii > '9')) {
                keyAscii = 0;
            }
        };
        清单.Move(240, 1080, 4000, 3600);
        清单.AddItem("条码      品名      ");
        const char* names[] = {"关闭", "放大", "缩小"};
        for (int i = 0; i < 3; ++i) {
            按钮[i].setPicture(图库::picture(std::string(names[i]) + "暗"));
            按钮[i].Move(8400, 120 + 360 * i);
        }
        按钮.MouseMove = [this](int i, int, int, double, double) {
            const char* stems[] = {"关闭", "放大", "缩小"};
            按钮[i].setPicture(图库::picture(std::string(stems[i]) + "亮"));
        };
        按钮.MouseUp = [this](int i, int, int, double, double) {
            if (i == 0) Unload();
        };
        操纵说明1.Move(240, 5550, 6000, 300);
        操纵说明1.setBackStyle(0);
        操纵说明1.setForeColor(rgb(192, 0, 0));
        闪烁.Tick = [this] {
            操纵说明1.setVisible(!操纵说明1.Visible());
        };
    }

protected:
    void Form_Load() override {
        const Color colours[] = {rgb(0, 19, 140), rgb(0, 29, 160), rgb(0, 61, 220), rgb(128, 128, 128)};
        // Each outline lies 15 twips, one pixel, inside the last: at 9000 by 6000, k = 3 runs from
        // (45, 45) to (8940, 5940).
        for (int k = 0; k < 4; ++k)
            Line(15 * k, 15 * k, Width() - 15 * (k + 1), Height() - 15 * (k + 1), colours[k], LineKind::Box);
        setCurrentX(4600);
        setCurrentY(700);
        Print("输入条码后按 Enter");
        闪烁.setEnabled(true);
    }
    void Form_Unload() override {
        // Quits only in the demo run, since otherwise the test never enters exec() and has no loop
        // to end.
        if (std::getenv("TALLYRO_DEMO")) QApplication::quit();
    }
};

TEST(DemoWindow, Opens) {
    testing::ensureApplication();
    示例视窗& window = the<示例视窗>();
    window.Show();
    if (std::getenv("TALLYRO_DEMO")) {
        setTimerClock(nullptr);
        QApplication::exec();
    }
    EXPECT_FALSE(window.drawOps().empty());
    testing::settle();
    EXPECT_FALSE(isLoaded<示例视窗>());
}

}  // namespace
}  // namespace tallyro::forms
