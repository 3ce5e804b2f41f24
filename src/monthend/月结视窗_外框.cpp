// The month-end window's frame: its start-up, the layout of its panels for
// the window size, the title buttons with the remembered maximised state,
// and the bare window's hints.
#include "monthend/月结视窗.h"

#include "frame/function_window.h"
#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "frame/window_states.h"
#include "platform/dates.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

int screenWidthInPixels() {
    return screenWidthPixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
}

}  // namespace

// ---- Start-up ----

void 月结视窗::Form_Load() {
    if (screenWidthInPixels() >= 1024) {
        setWidth(15000);
        setHeight(10500);
    }
    centreOnScreen(*this, Width(), Height());
    排列功能位置();
    if (screenHeightPixels() == 600) 最大化设定.setEnabled(true);
    if (opensMaximised(settings[settingsElement::windowStates], kMonthEndWindowCharacter))
        最大化设定.setEnabled(true);

    客户功能.setPicture(客户图暗.Picture());
    结帐设定.setPicture(结帐图暗.Picture());
    色阶图.setPicture(forms::图库::picture("分析色阶图"));

    新增客户窗.Move(240, 960);
    取或资料窗.Move(240, 6360);
    列印范围.Move(120, 960);
    卷轴上下.setTop(60);
    卷轴左右.setLeft(60);

    const int thisYear = today().year;
    for (int year = 2007; year <= thisYear; ++year) 年月结表.AddItem(std::to_string(year) + "年");
    年月结表.setText(std::to_string(thisYear) + "年");

    if (fileExists(kCreditCustomerFile)) {
        读取客户资料.setEnabled(true);
    } else {
        新增客户窗.setVisible(true);
        新增客户窗.ZOrder(0);
    }

    显示设定窗.setAutoRedraw(true);
    drawPanelFrame(显示设定窗, 显示设定窗.Width(), 显示设定窗.Height());
    显示设定窗.setAutoRedraw(false);
}

void 月结视窗::最大化设定_Timer() {
    if (screenHeightPixels() == 600) {
        // On such a screen the window stays maximised and cannot be restored.
        缩小视窗.setLeft(放大视窗.Left());
        放大视窗.setVisible(false);
    }
    setWindowState(forms::WindowState::Maximized);
    排列功能位置();
    最大化设定.setEnabled(false);
}

// ---- Layout ----

void 月结视窗::排列功能位置() {
    const double W = Width(), H = Height();
    说明框.setTop(H - 说明框.Height() - 45);
    说明框.setWidth(W - 90);
    解说底图.setWidth(说明框.Width() - 1440);
    取或资料窗.setWidth(W - 480);
    取或资料窗.setHeight(H - 取或资料窗.Top() - 500);
    取货清单.setWidth(取或资料窗.Width() - 240);
    取货清单.setHeight(取或资料窗.Height() - 900);
    转至Excel[1].setLeft(取或资料窗.Width() - 转至Excel[1].Width() - 120);
    placeDeleteReturnBox();
    未结帐窗.setWidth(W - 480);
    未结帐窗.setHeight(说明框.Top() - 未结帐窗.Top() - 90);
    未结客户清单.setWidth(未结帐窗.Width() - 240);
    未结客户清单.setHeight(未结帐窗.Height() - 660);
    新增客户窗.setHeight(H - (说明框.Height() + 列印范围.Top()) - 45);
    新增客户窗.setWidth(W - 480);
    关闭新增.setLeft(新增客户窗.Width() - 关闭新增.Width() - 60);
    现有客户清单.setWidth(新增客户窗.Width());
    现有客户清单.setHeight(新增客户窗.Height() - 现有客户清单.Top() - 120);
    列印范围.setHeight(H - (说明框.Height() + 列印范围.Top()) - 45);
    列印范围.setWidth(W - 240);
    卷轴上下.setTop(60);
    卷轴左右.setLeft(60);
    关闭区域.setLeft(W - 关闭区域.Width() - 60);
    关闭区域.ZOrder(0);
    if (列印范围.Visible()) 卷轴状态();
    if (总项数.Visible()) placeCustomerCount();

    setAutoRedraw(true);
    Cls();
    drawWindowFrame(*this, W, H);
    setAutoRedraw(false);
}

// The statement designer fits its scroll bars here.

// ---- Title buttons ----

void 月结视窗::离开视窗_MouseDown(int, int, double, double) { showFace(离开视窗, "关闭凹"); }
void 月结视窗::离开视窗_MouseMove(int, int, double, double) { showFace(离开视窗, "关闭亮"); }

void 月结视窗::离开视窗_MouseUp(int, int, double, double) {
    showFace(离开视窗, "关闭暗");
    returnToMainWindow(*this, {.reloadCounterData = true});
}

void 月结视窗::放大视窗_MouseDown(int, int, double, double) { showFace(放大视窗, "放大_凹"); }
void 月结视窗::放大视窗_MouseMove(int, int, double, double) { showFace(放大视窗, "放大_亮"); }

void 月结视窗::放大视窗_MouseUp(int, int, double, double) {
    showFace(放大视窗, "放大_凸");
    toggleMaximisedAndStore(*this, kMonthEndWindowCharacter);
    排列功能位置();
}

void 月结视窗::缩小视窗_MouseDown(int, int, double, double) { showFace(缩小视窗, "缩小_凹"); }
void 月结视窗::缩小视窗_MouseMove(int, int, double, double) { showFace(缩小视窗, "缩小_亮"); }

void 月结视窗::缩小视窗_MouseUp(int, int, double, double) {
    showFace(缩小视窗, "缩小_凸");
    setWindowState(forms::WindowState::Minimized);
}

void 月结视窗::关闭区域_MouseMove(int, int, double, double) {
    restTitleButtons(离开视窗, 放大视窗, 缩小视窗);
}

// ---- The bare window ----

void 月结视窗::Form_MouseMove(int, int, double, double) {
    操纵说明1.setCaption(现有客户清单.ListCount() > 0 ? "" : "请先点击 增加客户 新增月结用户");
    if (!新增客户窗.Visible()) 客户功能.setPicture(客户图暗.Picture());
    if (!结帐窗A.Visible()) 结帐设定.setPicture(结帐图暗.Picture());
}

// What the two tabs and the settlement panel's close hide: every panel of
// a job, an open statement designer with its settings bar included.  A
// designer not yet opened keeps its bar, which shows at its first opening.
void 月结视窗::hideWorkPanels() {
    if (列印范围.Visible()) 纸张设定窗.setVisible(false);
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &未结帐窗, &列印范围, &列印功能窗, &色彩选项, &卷轴上下, &卷轴左右, &结帐窗A, &结帐窗B,
             &取或资料窗, &新增客户窗})
        panel->setVisible(false);
}

}  // namespace tallyro
