#include "members/会员视窗.h"

#include "frame/function_window.h"

namespace tallyro {

会员视窗::会员视窗() {
    setUpFunctionWindow(*this, 标题栏, "会员管理");
    现有客户清单.Move(240, 600, 5700, 7680);
    消费清单.Move(6060, 600, 5700, 7680);
    placePictureButton(列印, "列印暗", 240, 8400);
    placePictureButton(离开, "离开暗", 10725, 8400);
    现有客户清单.MouseDown = [this](int b, int s, double x, double y) {
        现有客户清单_MouseDown(b, s, x, y);
    };
    消费清单.MouseDown = [this](int b, int s, double x, double y) { 消费清单_MouseDown(b, s, x, y); };
    列印.Click = [this] { 列印_Click(); };
    离开.Click = [this] { 离开_Click(); };
}

void 会员视窗::Form_Load() { drawWindowFrame(*this, Width(), Height()); }

void 会员视窗::现有客户清单_MouseDown(int, int, double, double) {
    choosePrintSubject(现有客户清单, "6");
}

void 会员视窗::消费清单_MouseDown(int, int, double, double) { choosePrintSubject(消费清单, "7"); }

void 会员视窗::choosePrintSubject(const forms::ListBox& pressed, const char* code) {
    const bool printable = pressed.ListCount() >= 2;
    writeListPrintCode(printable ? code : "0");
    列印.setEnabled(printable);
}

void 会员视窗::列印_Click() { showListPrintDialog(); }

void 会员视窗::离开_Click() { returnToMainWindow(*this, {.reloadCounterData = true}); }

}  // namespace tallyro
