// The purchase window's tables copied to the clipboard for a spreadsheet:
// the yearly analysis (0), the monthly supplier table (1) and the records
// list (2), each from its own button.
#include "purchases/进货商窗.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "platform/services.h"
#include "purchases/purchase_exports.h"

namespace tallyro {

namespace {

constexpr double kExcelWidth = 435, kExcelHeight = 435;

}  // namespace

void 进货商窗::createRecordViews() {
    createRecordsList();
    createEditDialog();
    createAssignmentPanel();
    createExportButtons();
}

void 进货商窗::createExportButtons() {
    forms::图库::define("Excel_凸", "Excel", forms::ButtonFace::Normal, kExcelWidth, kExcelHeight);
    forms::图库::define("Excel_亮", "Excel", forms::ButtonFace::Hover, kExcelWidth, kExcelHeight);
    forms::图库::define("Excel_凹", "Excel", forms::ButtonFace::Pressed, kExcelWidth, kExcelHeight);
    // The month buttons close up a little to leave the monthly table's
    // export button room beside them.
    for (int m = 1; m <= 12; ++m) 查询月份[m].Move(120 + 390.0 * (m - 1), 150, 375, 255);
    placePictureButton(转至Excel.add(0, this), "Excel_凸", 6600, 390, kExcelWidth, kExcelHeight);
    placePictureButton(转至Excel.add(1, &每月货窗), "Excel_凸", 4860, 60, kExcelWidth, kExcelHeight);
    placePictureButton(转至Excel.add(2, &查档案区), "Excel_凸", 5220, 30, kExcelWidth, kExcelHeight);
    for (int i : 转至Excel.indices()) 转至Excel[i].setToolTipText("资料转入Excel");
    圆角右.Move(年进货表上.Left() + 年进货表上.Width(), 年进货表上.Top(), 90, 年进货表上.Height());
    圆角右.setStretch(true);
    圆角右.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), 年进货表上.BackColor()));

    转至Excel.MouseDown = [this](int i, int b, int s, double x, double y) { 转至Excel_MouseDown(i, b, s, x, y); };
    转至Excel.MouseMove = [this](int i, int b, int s, double x, double y) { 转至Excel_MouseMove(i, b, s, x, y); };
    转至Excel.MouseUp = [this](int i, int b, int s, double x, double y) { 转至Excel_MouseUp(i, b, s, x, y); };
    圆角右.MouseMove = [this](int b, int s, double x, double y) { 圆角右_MouseMove(b, s, x, y); };
    年进货表上.MouseMove = [this](int b, int s, double x, double y) { 年进货表上_MouseMove(b, s, x, y); };
    // The panels put the resting pictures of their buttons back.
    每月货窗.MouseMove = [this](int b, int s, double x, double y) {
        每月货窗_MouseMove(b, s, x, y);
        if (转至Excel[1].Enabled()) showFace(转至Excel[1], "Excel_凸");
    };
    查档案区.MouseMove = [this](int b, int s, double x, double y) {
        查档案区_MouseMove(b, s, x, y);
        if (预设钮.Enabled()) 预设钮.setPicture(forms::图库::picture(kResetFace, 0));
        if (删除钮.Enabled()) showFace(删除钮, "删图_凸");
        if (修改钮.Enabled()) showFace(修改钮, "修图_凸");
        if (转至Excel[2].Enabled()) showFace(转至Excel[2], "Excel_凸");
    };
}

void 进货商窗::转至Excel_MouseDown(int index, int, int, double, double) { showFace(转至Excel[index], "Excel_凹"); }
void 进货商窗::转至Excel_MouseMove(int index, int, int, double, double) { showFace(转至Excel[index], "Excel_亮"); }

// Any mouse button exports.  A table without rows is refused and the
// clipboard keeps what it held.
void 进货商窗::转至Excel_MouseUp(int index, int, int, double, double) {
    showFace(转至Excel[index], "Excel_凸");
    const std::string 转换区 = exportText(index);
    if (转换区.empty()) {
        showCritical("查资料无法进行 Excel 转入", "转入问题 提示");
        return;
    }
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(转换区);
    showExclamation("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移", "载入完成 提示");
}

// The table of the button as text; empty when it has nothing to export.
std::string 进货商窗::exportText(int index) {
    if (index == 0) {
        std::vector<std::array<std::string, 14>> rows;
        for (auto* labels : {&月标签, &进货数量, &月结费用, &现金费用, &已结费用, &未结费用, &上下共计}) {
            std::array<std::string, 14>& row = rows.emplace_back();
            for (int c = 0; c <= 13; ++c) row[static_cast<std::size_t>(c)] = (*labels)[c].Caption();
        }
        return yearAnalysisExport(rows);
    }
    if (index == 1) {
        if (monthlySupplierCount < 2) return {};
        std::vector<MonthlyExportRow> rows;
        for (int r = 1; r < monthlySupplierCount; ++r) {
            const auto& cells = monthlySupplierTable[static_cast<std::size_t>(r)];
            rows.push_back({{cells[0], cells[1], cells[2], cells[3]}, 已结选[r].Value() == 1});
        }
        return monthlySupplierExport(rows);
    }
    if (进货清单.ListCount() == 0) return {};
    return purchaseRecordsExport(purchaseListTable);
}

}  // namespace tallyro
