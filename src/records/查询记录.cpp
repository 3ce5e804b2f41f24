#include "records/查询记录.h"

#include "frame/function_window.h"

namespace tallyro {

查询记录::查询记录() {
    setUpFunctionWindow(*this, 标题栏, "查询记录");
    纪录清单.Move(240, 600, 11520, 7680);
    placePictureButton(列印清单, "列印暗", 240, 8400);
    placePictureButton(取消, "离开暗", 10725, 8400);
    列印清单.Click = [this] { 列印清单_Click(); };
    取消.Click = [this] { 取消_Click(); };
}

void 查询记录::Form_Load() { drawWindowFrame(*this, Width(), Height()); }

void 查询记录::列印清单_Click() {
    showListPrintDialog();
    writeListPrintCode("4");
}

void 查询记录::取消_Click() { returnToMainWindow(*this, {}); }

}  // namespace tallyro
