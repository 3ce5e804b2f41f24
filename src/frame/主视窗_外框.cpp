// The main window's frame: the layout of the counter's areas for the window
// size, the window frame, the function-button row, the minimise and maximise
// buttons, dragging the window and the hints of its free surface.
#include "frame/主视窗.h"

#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "platform/number.h"

namespace tallyro {

using forms::rgb;

// Visibility and width of each lockable button go to placeFunctionButtons, which returns the left
// edges. Buttons must be shown or hidden before this runs, as the start-up step does after
// checking the restricted functions. The sign counts too, and a small screen has already hidden it
// by then.
void 主视窗::按钮位置排列() {
    auto buttons = functionButtons();
    std::array<bool, kLockableButtons> visible{};
    std::array<double, kLockableButtons> widths{};
    for (int i = 0; i < kLockableButtons; ++i) {
        visible[static_cast<std::size_t>(i)] = buttons[static_cast<std::size_t>(i)].button->Visible();
        widths[static_cast<std::size_t>(i)] = buttons[static_cast<std::size_t>(i)].button->Width();
    }
    ButtonPlacement placement = placeFunctionButtons(招牌.Visible(), 招牌.Width(), visible, widths);
    // A button without a returned left edge keeps its old place.
    for (int i = 0; i < kLockableButtons; ++i)
        if (auto left = placement.lefts[static_cast<std::size_t>(i)]) buttons[static_cast<std::size_t>(i)].button->setLeft(*left);
    系统功能.setLeft(placement.systemLeft);
}

// Lays everything out from the current window size, so it must run after each size change. The
// order matters: later positions are computed from controls placed earlier, first the area 限制范围,
// then the table, the shadows and the list panel above it.
void 主视窗::绘制主视窗() {
    const double W = Width(), H = Height();
    Cls();

    说明框.setTop(H - 390);
    说明框.setWidth(W - 90);
    解说底图.setWidth(说明框.Width() - 解说底图.Left());
    进货价.setLeft(说明框.Width() - 进货价.Width() - 60);

    // The area's bottom edge stays 630 twips above the window's bottom whatever its height. With H
    // 9000 and a height of 4000 the top is 4370 and the bottom 8370, leaving 240 above 说明框 at
    // 8610.
    限制范围.setTop(H - 限制范围.Height() - 630);
    限制范围.setWidth(W - 限制范围.Left() - 240);
    出售表格.setWidth(限制范围.Width());
    出售表格.setHeight(限制范围.Height());

    含税选择.setTop(限制范围.Top() - 含税选择.Height() - 120);
    含税选择.setLeft(限制范围.Left() + 限制范围.Width() - 含税选择.Width());
    // Measured from the table's width, not from W, so the table must have its new width first.
    // Both 退换货钮 buttons share one place.
    清除表格.setLeft(出售表格.Width() - 清除表格.Width() - 360);
    退换货钮[0].setLeft(清除表格.Left() - 退换货钮[0].Width() - 120);
    退换货钮[1].setLeft(退换货钮[0].Left());
    关闭区域.setLeft(W - 关闭区域.Width() - 60);
    // The product picture stands 180 twips before the window buttons, hiding none.
    产品图形.setLeft(关闭区域.Left() - 180 - 产品图形.Width());

    if (商品输入方式[2].Value()) layOutPictureArea();

    const double T = 限制范围.Top(), L = 限制范围.Left(), Wd = 限制范围.Width(), Ht = 限制范围.Height();
    // Shadows 0 to 3 are the strips above, below, left and right of the area, stretched to its
    // sides. Shadows 4 to 6 are corner pieces that are only moved and keep their size.
    清单阴影[0].Move(L - 15, T - 清单阴影[0].Height(), Wd + 15, 清单阴影[0].Height());
    清单阴影[1].Move(L, T + Ht, Wd, 清单阴影[1].Height());
    清单阴影[2].Move(L - 清单阴影[2].Width(), T - 15, 清单阴影[2].Width(), Ht + 15);
    清单阴影[3].Move(L + Wd, T, 清单阴影[3].Width(), Ht);
    清单阴影[4].Move(L - 45, T + Ht);
    清单阴影[5].Move(L + Wd - 60, T + Ht);
    清单阴影[6].Move(L + Wd, T - 清单阴影[6].Height());

    出售清单框.Cls();
    // The panel ends 180 twips above the area: with the area at 4370 and the panel's top at 1000,
    // the height is 3190 and the bottom 4190. Its old frame was cleared just before, because the
    // new one is drawn at another height.
    出售清单框.setHeight(限制范围.Top() - 出售清单框.Top() - 180);
    出售清单.setHeight(出售清单框.Height() - 出售清单.Top() - 60);
    规格倒角[6].Move(0, 出售清单框.Height() - 规格倒角[6].Height());
    规格倒角[7].Move(出售清单框.Width() - 规格倒角[7].Width(), 出售清单框.Height() - 规格倒角[7].Height());
    drawPanelFrame(出售清单框, 出售清单框.Width(), 出售清单框.Height());

    drawWindowFrame(*this, W, H);
    if (saleLineCount > 0) drawSaleTableInArea();
    重新列印窗.Move((forms::Screen::Width() - 重新列印窗.Width()) / 2,
                    (forms::Screen::Height() - 重新列印窗.Height()) / 2);
}

// ---- Minimise and maximise ----

void 主视窗::缩小视窗_MouseDown(int, int, double, double) { 缩小视窗.setPicture(forms::图库::picture("缩小_凹")); }
void 主视窗::缩小视窗_MouseMove(int, int, double, double) { 缩小视窗.setPicture(forms::图库::picture("缩小_亮")); }

void 主视窗::缩小视窗_MouseUp(int, int, double, double) {
    缩小视窗.setPicture(forms::图库::picture("缩小_凸"));
    setWindowState(forms::WindowState::Minimized);
}

void 主视窗::放大视窗_MouseDown(int, int, double, double) { 放大视窗.setPicture(forms::图库::picture("放大_凹")); }
void 主视窗::放大视窗_MouseMove(int, int, double, double) { 放大视窗.setPicture(forms::图库::picture("放大_亮")); }

void 主视窗::放大视窗_MouseUp(int, int, double, double) {
    放大视窗.setPicture(forms::图库::picture("放大_凸"));
    // The redraw must follow the state change, since it reads the new width and height.
    setWindowState(WindowState() == forms::WindowState::Maximized ? forms::WindowState::Normal
                                                                  : forms::WindowState::Maximized);
    绘制主视窗();
}

// ---- Drag and hints on the free surface ----

void 主视窗::Form_MouseDown(int, int, double x, double y) {
    // The press point is the anchor from which Form_MouseMove measures the drag.
    dragStartX = x;
    dragStartY = y;
}

void 主视窗::Form_MouseUp(int, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
}

// The window moves by the distance from the press point: pressed at x 300 and now at 450, a left
// edge of 1000 becomes 1150. The anchor is not updated, because x is relative to the window, which
// follows the pointer. A maximised window stays put.
void 主视窗::Form_MouseMove(int button, int, double x, double y) {
    if (button == forms::kLeftButton && WindowState() != forms::WindowState::Maximized)
        Move(Left() + x - dragStartX, Top() + y - dragStartY);
    // An event at the stored point is no real movement, so the hint keeps its text.
    if (x == dragStartX && y == dragStartY) return;
    // The first match wins: an open product list with sale lines, then the settlement panel, then
    // sale lines alone. With none of these the caption stays as it is.
    if (商品清单框.Visible() && saleLineCount != 0)
        操纵说明1.setCaption("滑鼠点击左键，关闭商品清单选项     滑鼠移动至下面 [购买表格] 进行，修改或结帐");
    else if (结算框.Visible())
        操纵说明1.setCaption("滑鼠点击左键，可关闭 [结算视窗]");
    else if (!商品清单框.Visible() && saleLineCount != 0)
        操纵说明1.setCaption("滑鼠移动至下面 [购买表格] 进行，修改或结帐");
}

}  // namespace tallyro
