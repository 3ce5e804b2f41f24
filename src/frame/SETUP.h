// The settings window: the user password, the colour scheme of the sale
// table, the size of the counter's product pictures, the maker's web pages,
// and the function lock that hides main-window buttons behind a restriction
// password.  Storing a password or the lock ends the program so that the
// next start applies it.
#pragma once

#include <string>

#include "platform/forms/forms.h"

namespace tallyro {

class SETUP : public forms::Form {
public:
    SETUP();

    // ---- Password ----
    forms::PictureBox 密码功能{this};
    forms::Label Label3{&密码功能, "使用者密码设定"};
    forms::TextBox 密码{&密码功能};
    forms::ControlArray<forms::Image> 储存图{&密码功能};  // 0 active, 1 inactive
    forms::Image 储存{&密码功能};

    // ---- Colour of the sale table ----
    forms::PictureBox 颜色功能{this};
    forms::Label Label4{&颜色功能, "交 易 表 格 颜 色 设 定"};
    forms::Shape 颜色示范{&颜色功能};
    forms::ControlArray<forms::OptionButton> 交易表格色彩{&颜色功能};

    // ---- Picture size: 0 large, 1 small; the chosen option's picture is
    // hidden and uncovers the chosen look beneath it ----
    forms::ControlArray<forms::Image> 图形选中{this};
    forms::ControlArray<forms::Image> 图形设定{this};

    // ---- Web pages ----
    forms::PictureBox 网页功能{this};
    forms::ControlArray<forms::Image> 网页选中{&网页功能};
    forms::ControlArray<forms::Image> 网页选择{&网页功能};
    forms::Image 开启网页{&网页功能};  // tag: the chosen page

    // ---- Function lock ----
    forms::PictureBox 功能限制窗{this};
    forms::ControlArray<forms::Image> 限定钮{&功能限制窗};
    forms::Label 限制说明{&功能限制窗, "输入密码 限制功能使用"};
    // Tag: the stored restriction password while the panel is locked.
    forms::TextBox 限制密码{&功能限制窗};
    forms::Image 储存限制{&功能限制窗};

    // ---- Hint line and leave button ----
    forms::PictureBox 说明框{this};
    forms::Label 操纵说明2{&说明框, " 问题解说 "};
    forms::Label 操纵说明1{&说明框, " 问题解说"};
    forms::ControlArray<forms::Image> 小离开{this};  // normal, hover, pressed
    forms::Image 离开{this};                       // tag: "1" while the hover picture shows

protected:
    void Form_Load() override;

private:
    void createPasswordPanel();
    void createColourPanel();
    void createPicturePanel();
    void createWebPanel();
    void createFunctionLockPanel();
    void createHintAndLeave();
    void wireEvents();
    void drawFrames();

    // Window
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);
    void 离开_MouseMove(int button, int shift, double x, double y);
    void 离开_MouseDown(int button, int shift, double x, double y);
    void 离开_MouseUp(int button, int shift, double x, double y);
    void 离开_Click();
    void 操纵说明1_Change();

    // Password
    void 密码_Change();
    void 密码_KeyPress(int& keyAscii);
    void 密码_Click();
    void 密码功能_MouseMove(int button, int shift, double x, double y);
    void 储存_MouseDown(int button, int shift, double x, double y);
    void 储存_MouseUp(int button, int shift, double x, double y);
    void 储存_Click();

    // Colour, picture size, web pages
    void 交易表格色彩_Click(int index);
    void 颜色功能_MouseMove(int button, int shift, double x, double y);
    void 图形设定_Click(int index);
    void 网页选择_Click(int index);
    void 开启网页_MouseDown(int button, int shift, double x, double y);
    void 开启网页_MouseUp(int button, int shift, double x, double y);

    // Function lock (SETUP_功能限制.cpp)
    void setUpFunctionLock();
    void enableLockButton(int index, bool enabled);
    void 限制密码_Change();
    void 限制密码_KeyPress(int& keyAscii);
    void 限定钮_Click(int index);
    void 储存限制_MouseDown(int button, int shift, double x, double y);
    void 储存限制_MouseUp(int button, int shift, double x, double y);
    void unlockFunctions();
    void storeFunctionLock();
    std::string functionFlags() const;
    void setHint(const std::string& text);

    double dragStartX = 0, dragStartY = 0;
};

}  // namespace tallyro
