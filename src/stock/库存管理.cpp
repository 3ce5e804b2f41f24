#include "stock/库存管理.h"

#include "frame/function_window.h"

namespace tallyro {

库存管理::库存管理() {
    setUpFunctionWindow(*this, 标题栏, "库存管理");
    查询清单.Move(240, 600, 11520, 7680);
    数字框.Move(8400, 4200, 3000, 3600);
    数字框.setVisible(false);
    placePictureButton(列印, "列印暗", 240, 8400);
    placePictureButton(离开视窗, "离开暗", 10725, 8400);
    列印.Click = [this] { 列印_Click(); };
    离开视窗.MouseUp = [this](int b, int s, double x, double y) { 离开视窗_MouseUp(b, s, x, y); };
}

void 库存管理::Form_Load() { drawWindowFrame(*this, Width(), Height()); }

void 库存管理::列印_Click() {
    数字框.setVisible(false);
    showListPrintDialog();
    writeListPrintCode("8");
}

void 库存管理::离开视窗_MouseUp(int, int, double, double) {
    returnToMainWindow(*this, {.reloadCounterData = true, .clearCategoryList = true});
}

}  // namespace tallyro
