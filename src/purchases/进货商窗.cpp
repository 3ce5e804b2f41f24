#include "purchases/进货商窗.h"

#include "frame/function_window.h"

namespace tallyro {

进货商窗::进货商窗() {
    setUpFunctionWindow(*this, 标题栏, "进货管理");
    进货清单.Move(240, 600, 11520, 7680);
    placePictureButton(列印钮, "列印暗", 240, 8400);
    placePictureButton(关闭视窗, "离开暗", 10725, 8400);
    列印钮.MouseUp = [this](int b, int s, double x, double y) { 列印钮_MouseUp(b, s, x, y); };
    关闭视窗.Click = [this] { 关闭视窗_Click(); };
}

void 进货商窗::Form_Load() { drawWindowFrame(*this, Width(), Height()); }

void 进货商窗::列印钮_MouseUp(int, int, double, double) {
    writeListPrintCode("10");
    showListPrintDialog();
}

void 进货商窗::关闭视窗_Click() {
    returnToMainWindow(*this, {.reloadCounterData = true, .clearCategoryList = true});
}

}  // namespace tallyro
