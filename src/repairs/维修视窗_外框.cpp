// The repairs window's frame: the load, the size for the screen, the frame
// it draws, the hint line and the way back to the main window.
#include "repairs/维修视窗.h"

#include "frame/function_window.h"
#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "stores/record_file.h"

namespace tallyro {

using forms::rgb;

void 维修视窗::Form_Load() {
    keypadTarget.clear();
    日期框.PaintPicture(日期底图.Picture(), 0, 0, 日期底图.Width(), 日期底图.Height());
    今天_Click();

    关闭新增.setPicture(forms::图库::picture("关闭暗"));
    新增维修.setPicture(新增图1.Picture());
    修好查询.setPicture(查询灰.Picture());
    修好查询.setEnabled(false);
    删除.setPicture(删除灰.Picture());
    数字框.setPicture(forms::图库::picture("数字图"));
    新增维修窗.Move(240, 1680);

    sizeForScreen();
    列印纸张.Move(60, 120);

    const double W = Width(), H = Height();
    drawWindowFrame(*this, W, H);
    for (forms::PictureBox* panel : {&维修窗A, &维修窗B})
        panel->Line(0, 0, panel->Width() - 15, panel->Height() - 15, rgb(0, 48, 166), forms::LineKind::Box);
    修选窗A.ZOrder(0);
    修选窗B.ZOrder(0);

    if (fileExists(kRepairFile)) 读取会员资料.setEnabled(true);
}

// Below 1024 pixels the window keeps its design size; from 1024 on it is
// enlarged and the controls that hang on its edges follow.
void 维修视窗::sizeForScreen() {
    const int pixels = screenWidthPixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
    setTag(std::to_string(pixels));
    if (pixels < 1024) return;
    centreOnScreen(*this, 15000, 10500);
    const double W = Width(), H = Height();
    说明框.setTop(H - 390);
    说明框.setWidth(W - 90);
    离开.setLeft(W - 离开.Width() - 120);
    维修资料清单.setHeight(H - 2020);
    维修资料清单.setWidth(W - 维修资料清单.Left() - 240);
    关闭清单.setLeft(维修资料清单.Width() - 60);
    placeBoard();
}

void 维修视窗::Form_MouseMove(int, int, double, double) {
    转至Excel.setPicture(forms::图库::picture("Excel_凸"));
    列印清单.setPicture(forms::图库::picture("列印_凸"));
    setHint("");
    查询[0].setCaption("");
    查询[1].setCaption("");
    if (离开.Tag() == "1") {
        离开.setPicture(forms::图库::picture("离开图", 0));
        离开.setTag("0");
    }
}

void 维修视窗::操纵说明1_Change() { 操纵说明2.setCaption(操纵说明1.Caption()); }

void 维修视窗::离开_MouseMove(int, int, double, double) {
    setHint("离开 : 维修记录功能");
    if (离开.Tag() != "0") return;
    离开.setPicture(forms::图库::picture("离开图", 1));
    离开.setTag("1");
}

void 维修视窗::离开_MouseDown(int, int, double, double) { 离开.setPicture(forms::图库::picture("离开图", 2)); }

void 维修视窗::离开_MouseUp(int, int, double, double) { 离开.setPicture(forms::图库::picture("离开图", 0)); }

// Every change was written when it was made: nothing to save on the way out.
void 维修视窗::离开_Click() { returnToMainWindow(*this, {.reloadCounterData = true}); }

void 维修视窗::列印清单_MouseUp(int, int, double, double) {
    showListPrintDialog();
    writeListPrintCode("3");
}

}  // namespace tallyro
