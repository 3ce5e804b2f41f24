#include "monthend/月结视窗.h"

#include "frame/function_window.h"

namespace tallyro {

月结视窗::月结视窗() {
    setUpFunctionWindow(*this, 标题栏, "月结管理");
    现有客户清单.Move(240, 600, 11520, 7680);
    placePictureButton(列印钮.add(0), "列印暗", 240, 8400);
    placePictureButton(离开视窗, "离开暗", 10725, 8400);
    列印钮.MouseUp = [this](int i, int b, int s, double x, double y) { 列印钮_MouseUp(i, b, s, x, y); };
    离开视窗.MouseUp = [this](int b, int s, double x, double y) { 离开视窗_MouseUp(b, s, x, y); };
}

void 月结视窗::Form_Load() { drawWindowFrame(*this, Width(), Height()); }

void 月结视窗::列印钮_MouseUp(int index, int, int, double, double) {
    if (index != 0) return;
    writeListPrintCode("2");
    showListPrintDialog();
}

void 月结视窗::离开视窗_MouseUp(int, int, double, double) {
    returnToMainWindow(*this, {.reloadCounterData = true});
}

}  // namespace tallyro
