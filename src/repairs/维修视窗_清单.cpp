// The collected list: the orders collected by their customers, newest first
// under a caption line, over the board; selecting one for the delete button,
// opening one with a double click, the spreadsheet export and the list print.
#include "repairs/维修视窗.h"

#include "platform/number.h"
#include "platform/services.h"
#include "repairs/collected_list.h"

namespace tallyro {

namespace {

// The scroll range a list wider than its box is given, in pixels.
constexpr int kWideListExtent = 1300;

}  // namespace

void 维修视窗::wireCollectedList() {
    修好查询.MouseDown = [this](int b, int s, double x, double y) { 修好查询_MouseDown(b, s, x, y); };
    修好查询.MouseMove = [this](int b, int s, double x, double y) { 修好查询_MouseMove(b, s, x, y); };
    修好查询.MouseUp = [this](int b, int s, double x, double y) { 修好查询_MouseUp(b, s, x, y); };
    自动排列.Tick = [this] { 自动排列_Timer(); };
    维修资料清单.Click = [this] { 维修资料清单_Click(); };
    维修资料清单.DblClick = [this] { 维修资料清单_DblClick(); };
    关闭清单.MouseMove = [this](int b, int s, double x, double y) { 关闭清单_MouseMove(b, s, x, y); };
    转至Excel.MouseDown = [this](int b, int s, double x, double y) { 转至Excel_MouseDown(b, s, x, y); };
    转至Excel.MouseMove = [this](int b, int s, double x, double y) { 转至Excel_MouseMove(b, s, x, y); };
    转至Excel.MouseUp = [this](int b, int s, double x, double y) { 转至Excel_MouseUp(b, s, x, y); };
    列印清单.MouseDown = [this](int b, int s, double x, double y) { 列印清单_MouseDown(b, s, x, y); };
    列印清单.MouseMove = [this](int b, int s, double x, double y) { 列印清单_MouseMove(b, s, x, y); };
}

void 维修视窗::修好查询_MouseDown(int, int, double, double) { 修好查询.setPicture(查询图2.Picture()); }

void 维修视窗::修好查询_MouseMove(int, int, double, double) { setHint("查询已经取走的维修资料"); }

void 维修视窗::修好查询_MouseUp(int, int, double, double) {
    修好查询.setPicture(查询图1.Picture());
    disableDelete();
    自动排列.setEnabled(true);
}

void 维修视窗::自动排列_Timer() {
    自动排列.setEnabled(false);
    hidePopups(true, true, true);
    新增维修窗.setVisible(false);
    维修资料清单.Clear();
    清单宽度.setTag("0");

    const CollectedList list = collectedList(repairTable);
    std::copy(list.recordIndexes.begin(), list.recordIndexes.end(), collectedRecordIndex.begin());
    for (const std::string& line : list.lines) 维修资料清单.AddItem(line);
    // Measured by the list, once: its scroll range uses the same measure.
    const double widest = 维修资料清单.widestLine();
    清单宽度.setTag(numberText(widest));
    if (widest > 维修资料清单.Width()) 维修资料清单.setHorizontalExtent(kWideListExtent);

    showBoard(false);
    新增维修窗.setVisible(false);
    维修资料清单.ZOrder(0);
    维修资料清单.setVisible(true);
    关闭清单.setVisible(true);
}

// The record index of the selected line's order; -1 on the caption line or
// with nothing selected.
int 维修视窗::listedRecordIndex() const {
    const int position = 维修资料清单.ListIndex();
    if (position < 1) return -1;
    const int slot = 维修资料清单.ListCount() - 1 - position;
    return slot >= 0 && slot < kRepairSlots ? collectedRecordIndex[static_cast<std::size_t>(slot)] : -1;
}

void 维修视窗::维修资料清单_Click() {
    const int recordIndex = listedRecordIndex();
    if (recordIndex < 0) {
        disableDelete();
        return;
    }
    selectedRepair = recordIndex;
    enableDelete();
    setHint("点击清单二下可对记录进行修改");
}

void 维修视窗::维修资料清单_DblClick() {
    const int recordIndex = listedRecordIndex();
    if (recordIndex < 0) return;
    selectedRepair = recordIndex;
    维修资料清单.setVisible(false);
    关闭清单.setVisible(false);
    修好商品资料();
    修改.setTag("3");
}

void 维修视窗::关闭清单_MouseMove(int, int, double, double) {
    维修资料清单.setVisible(false);
    关闭清单.setVisible(false);
    showBoard(true);
    disableDelete();
}

// ---- Export and list print ----

void 维修视窗::转至Excel_MouseDown(int, int, double, double) { 转至Excel.setPicture(forms::图库::picture("Excel_凹")); }

void 维修视窗::转至Excel_MouseMove(int, int, double, double) { 转至Excel.setPicture(forms::图库::picture("Excel_亮")); }

void 维修视窗::转至Excel_MouseUp(int, int, double, double) {
    if (维修资料清单.ListCount() < 2) return;
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(collectedExport(repairTable));
    showExclamation("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移", "载入完成 提示");
}

void 维修视窗::列印清单_MouseDown(int, int, double, double) { 列印清单.setPicture(forms::图库::picture("列印_凹")); }

void 维修视窗::列印清单_MouseMove(int, int, double, double) { 列印清单.setPicture(forms::图库::picture("列印_亮")); }

}  // namespace tallyro
