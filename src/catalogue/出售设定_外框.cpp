// The catalogue window's frame: its start-up, the layout of its panels for
// the window size, the three function tabs, the shadow frame of the open
// panel, the window buttons and the panels' close buttons.
#include "catalogue/出售设定.h"

#include <algorithm>

#include "catalogue/catalogue_list.h"
#include "frame/function_window.h"
#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "frame/window_states.h"
#include "platform/forms/control_metrics.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

constexpr const char* kCloseHint = "离开此功能、关闭此视窗";

}  // namespace

// ---- Start-up ----

void 出售设定::Form_Load() {
    keypadTarget = 0;
    keypadCalculator.clear();
    clearTabs();
    const int widthPixels =
        screenWidthPixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
    setTag(std::to_string(widthPixels));
    if (widthPixels >= 1024) {
        setHeight(10500);
        setWidth(15000);
    }
    centreOnScreen(*this, Width(), Height());
    排列功能位置();
    if (screenHeightPixels() == 600) 最大化设定.setEnabled(true);
    if (opensMaximised(settings[settingsElement::windowStates], kCatalogueWindowCharacter))
        最大化设定.setEnabled(true);

    查询清单.Move(240, 1800);
    增加.Move(240, 1560);
    外框.Move(240, 1560);
    列印.setPicture(forms::图库::picture("列印图"));
    色阶图.setPicture(forms::图库::picture("分析色阶图"));

    loadStock();
    if (fileExists(kCatalogueFile)) {
        功能选项[0].setEnabled(true);
        读取档案.setEnabled(true);
    } else {
        操纵说明1.setCaption("请选择 [增加商品] 建立出售商品资料");
    }
    drawPanelFrame(显示设定窗, 显示设定窗.Width(), 显示设定窗.Height());
    if (const auto stored = storedCatalogueColumns())
        for (int k = 0; k < kCatalogueListColumns; ++k)
            显示选项[k].setValue((*stored)[static_cast<std::size_t>(k)]);
}

void 出售设定::最大化设定_Timer() {
    最大化设定.setEnabled(false);
    if (screenHeightPixels() == 600) {
        缩小视窗.setTop(放大视窗.Top());
        放大视窗.setVisible(false);
    }
    setWindowState(forms::WindowState::Maximized);
    排列功能位置();
}

// ---- Layout ----

void 出售设定::排列功能位置() {
    const double W = Width(), H = Height();
    说明框.setTop(H - 390);
    说明框.setWidth(W - 90);
    解说底图.setWidth(说明框.Width() - 1440);

    增加.setHeight(H - 2205);
    增加.setWidth(W - 465);
    关闭视窗[1].setLeft(增加.Width() - 关闭视窗[1].Width() - 90);
    库存清单.setWidth(关闭视窗[1].Left() - 库存清单.Left() - 120);
    外框.setHeight(增加.Height());
    外框.setWidth(增加.Width());
    VScroll1.setLeft(外框.Width() - VScroll1.Width());
    VScroll1.setHeight(外框.Height());
    显示区.setHeight(外框.Height());
    显示区.setWidth(外框.Width());
    查询清单.setHeight(H - 2205);
    查询清单.setWidth(W - 465);
    建立表.setTop(增加.Height() - 建立表.Height() - 120);
    库存清单.setHeight(增加.Height() - 建立表.Height() - 300);
    placePicturePreview();

    修改排列窗.setHeight(H - 2000);
    预设排列.setHeight(修改排列窗.Height() - 预设排列.Top() - 120);
    修改排列.setHeight(预设排列.Height() - 480);
    储存新排列.setTop(修改排列.Top() + 修改排列.Height() + 120);
    重新排列.setTop(储存新排列.Top() - 30);
    if (修改排列窗.Visible()) placeReorderPanel();

    关闭区域.setLeft(W - 关闭区域.Width() - 60);
    关闭区域.ZOrder(0);

    // The shadow follows the open panel to its new size.
    if (查询清单.Visible()) placeShadowPieces(清单阴影, 查询清单);
    else if (增加.Visible()) placeShadowPieces(清单阴影, 增加);

    Cls();
    drawWindowFrame(*this, W, H);
}

// The picture preview lies in the free room under the two search boxes,
// left of the stock list and above the entry form, so that it hides none of
// them: 1500 twips square where the room allows, smaller on a low window.
void 出售设定::placePicturePreview() {
    constexpr double kLargest = 1500, kGap = 120;
    const double left = 查询名称.Left(), top = 查询名称.Top() + 查询名称.Height() + kGap;
    const double roomWide = 库存清单.Left() - kGap - left;
    const double roomHigh = 建立表.Top() - kGap - top;
    const double side = std::max(0.0, std::min({kLargest, roomWide, roomHigh}));
    图形.Move(left + (roomWide - side) / 2, top, side, side);
}

void 出售设定::scrollSidewaysWhenNarrow(forms::ListBox& list, double widest) {
    const int inside = static_cast<int>(list.Width() / forms::kTwipsPerPixel) - forms::metrics::kListLineRoom;
    list.setHorizontalExtent(widest > inside * forms::kTwipsPerPixel ? inside : 0);
}

// ---- Function tabs ----

void 出售设定::clearTabs() {
    for (int i = 0; i < 3; ++i) 功能选项[i].setValue(false);
}

// A panel no tab owns takes the window (the sale settings, the reorder
// lists, the delivery-note designer), or a close button empties it: no tab
// shows as chosen any more, so a click on any tab opens its panel again.
void 出售设定::closeTabPanels() {
    clearTabs();
    关闭所有视窗();
}

void 出售设定::关闭所有视窗() {
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &年分析窗, &修改排列窗, &查询清单, &选项框, &增加, &外框})
        panel->setVisible(false);
    for (int k = 0; k <= 6; ++k) 清单阴影[k].setVisible(false);
    关列印窗_Click(0);  // the designer, with its bars and palette lying in the window
    出货设定窗.setVisible(false);
    hideDateBoxAndKeypad();  // they serve the entry form only
}

void 出售设定::绘制增加窗() {
    placeShadowPieces(清单阴影, 增加);
    增加.ZOrder(0);
    增加.setVisible(true);
    条码编号.SetFocus();
}

void 出售设定::绘制清单窗() {
    placeShadowPieces(清单阴影, 查询清单);
    查询清单.ZOrder(0);
    查询清单.setVisible(true);
    选项框.setVisible(true);
}

// Every step runs even when an earlier one failed.
void 出售设定::功能选项_Click(int) {
    ignoringErrors([this] { 关闭所有视窗(); });
    ignoringErrors([this] {
        列印.setEnabled(false);
        删除.setEnabled(false);
        历史清单框.setVisible(false);
        图形.setVisible(false);
        图形.setPicture(forms::Picture());
        卷轴上下.setVisible(false);
        卷轴左右.setVisible(false);
        卖出改窗.setVisible(false);
        日期选项[1].setVisible(false);
        数字框.setVisible(false);
        操纵说明1.setVisible(false);
        操纵说明2.setVisible(false);
    });
    auto showHints = [this] {
        操纵说明1.setVisible(true);
        操纵说明2.setVisible(true);
    };

    if (功能选项[0].Value()) {
        if (查询清单.ListCount() == 0) {
            读取档案.setEnabled(true);  // the load frames and fills the list
            return;
        }
        列印.setEnabled(true);
        ignoringErrors([this] { 绘制清单窗(); });
    } else if (功能选项[1].Value()) {
        商品储存.ZOrder(0);
        showHints();
        ignoringErrors([this] {
            const int chosen = 查询清单.ListIndex();
            if (chosen == -1) 恢复预设.setTag("1");
            else if (chosen >= 1) 写入修改资料();
        });
        功能选项[2].setEnabled(false);
        if (查询种类.ListCount() >= 1) 查询种类.setVisible(true);
        ignoringErrors([this] { 绘制增加窗(); });
        恢复预设.setEnabled(true);
    } else if (功能选项[2].Value()) {
        商品修改.ZOrder(0);
        恢复预设.setTag("2");
        ignoringErrors([this] { 绘制增加窗(); });
        showHints();
        ignoringErrors([this] { 写入修改资料(); });
        恢复预设.setEnabled(true);
    }
}

// ---- Window buttons ----

void 出售设定::离开视窗_MouseDown(int, int, double, double) { showFace(离开视窗, "关闭凹"); }
void 出售设定::离开视窗_MouseMove(int, int, double, double) { showFace(离开视窗, "关闭亮"); }

void 出售设定::离开视窗_MouseUp(int, int, double, double) {
    showFace(离开视窗, "关闭暗");
    returnToMainWindow(*this, {.reloadCounterData = true, .clearCategoryList = true});
}

void 出售设定::放大视窗_MouseDown(int, int, double, double) { showFace(放大视窗, "放大_凹"); }
void 出售设定::放大视窗_MouseMove(int, int, double, double) { showFace(放大视窗, "放大_亮"); }

void 出售设定::放大视窗_MouseUp(int, int, double, double) {
    showFace(放大视窗, "放大_凸");
    toggleMaximisedAndStore(*this, kCatalogueWindowCharacter);
    排列功能位置();
}

void 出售设定::缩小视窗_MouseDown(int, int, double, double) { showFace(缩小视窗, "缩小_凹"); }
void 出售设定::缩小视窗_MouseMove(int, int, double, double) { showFace(缩小视窗, "缩小_亮"); }

void 出售设定::缩小视窗_MouseUp(int, int, double, double) {
    showFace(缩小视窗, "缩小_凸");
    setWindowState(forms::WindowState::Minimized);
}

void 出售设定::关闭区域_MouseMove(int, int, double, double) {
    restTitleButtons(离开视窗, 放大视窗, 缩小视窗);
}

// ---- Close buttons of the panels ----

void 出售设定::关闭视窗_MouseDown(int index, int, int, double, double) {
    showFace(关闭视窗[index], "关闭凹");
}

void 出售设定::关闭视窗_MouseMove(int index, int, int, double, double) {
    showFace(关闭视窗[index], "关闭亮");
    操纵说明1.setCaption(kCloseHint);
}

void 出售设定::关闭视窗_MouseUp(int index, int, int, double, double) {
    if (index == 3) {
        年分析窗.setVisible(false);
        return;
    }
    closeTabPanels();
    showFace(关闭视窗[index], "关闭暗");
}

void 出售设定::关列印窗_Click(int) {
    色彩选项.setVisible(false);
    卷轴上下.setVisible(false);
    卷轴左右.setVisible(false);
    列印范围.setVisible(false);
}

// The tax button gets its normal face back when the mouse leaves it.
void 出售设定::增加_MouseMove(int, int, double, double) {
    showFace(关闭视窗[1], "关闭暗");
    if (提醒说明[0].Visible()) return;
    提醒说明[0].setVisible(true);
    提醒说明[1].setVisible(false);
    提醒说明[2].setVisible(false);
}

}  // namespace tallyro
