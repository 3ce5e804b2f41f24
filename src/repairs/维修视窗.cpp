#include "repairs/维修视窗.h"

#include "frame/function_window.h"

namespace tallyro {

维修视窗::维修视窗() {
    setUpFunctionWindow(*this, 标题栏, "维修管理");
    维修资料清单.Move(240, 600, 11520, 7680);
    placePictureButton(列印清单, "列印暗", 240, 8400);
    placePictureButton(离开, "离开暗", 10725, 8400);
    列印清单.MouseUp = [this](int b, int s, double x, double y) { 列印清单_MouseUp(b, s, x, y); };
    离开.Click = [this] { 离开_Click(); };
}

void 维修视窗::Form_Load() { drawWindowFrame(*this, Width(), Height()); }

void 维修视窗::列印清单_MouseUp(int, int, double, double) {
    showListPrintDialog();
    writeListPrintCode("3");
}

void 维修视窗::离开_Click() { returnToMainWindow(*this, {.reloadCounterData = true}); }

}  // namespace tallyro
