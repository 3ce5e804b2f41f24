// The stock list's spreadsheet export: the checked columns of the working
// rows put on the clipboard as tab-separated text.
#include "stock/库存管理.h"

#include "platform/services.h"
#include "stock/stock_export.h"

namespace tallyro {

namespace {

constexpr const char* kExportTitle = "载入完成 提示";

}  // namespace

void 库存管理::转至Excel_MouseDown(int, int, double, double) {
    转至Excel.setPicture(forms::图库::picture("Excel_凹"));
}

void 库存管理::转至Excel_MouseMove(int, int, double, double) {
    转至Excel.setPicture(forms::图库::picture("Excel_亮"));
}

// Any mouse button.
void 库存管理::转至Excel_MouseUp(int, int, double, double) {
    转至Excel.setPicture(forms::图库::picture("Excel_凸"));
    if (workingRowCount == 0) {
        showExclamation("清单中查无显示资料无法将记忆载入 Excel 中", kExportTitle);
        return;
    }
    StockListBoxes checked{};
    for (int k = 0; k < kStockListBoxes; ++k)
        checked[static_cast<std::size_t>(k)] = 显示选项[k].Value() == 1;
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(stockExportText(workingRows, workingRowCount, checked));
    showExclamation("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移",
                    kExportTitle);
}

}  // namespace tallyro
