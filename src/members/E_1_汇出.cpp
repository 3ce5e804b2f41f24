// Passing the listed entries on: the list printed through the list-print
// dialog, and the ticked columns copied to the clipboard for a spreadsheet.
#include "members/E_1.h"

#include "frame/function_window.h"
#include "platform/services.h"

namespace tallyro {

void E_1::wireExport() {
    列印.Click = [this] { 列印_Click(); };
    列印.MouseDown = [this](int b, int s, double x, double y) { 列印_MouseDown(b, s, x, y); };
    列印.MouseUp = [this](int b, int s, double x, double y) { 列印_MouseUp(b, s, x, y); };
    转至Excel.MouseMove = [this](int b, int s, double x, double y) { 转至Excel_MouseMove(b, s, x, y); };
    转至Excel.MouseDown = [this](int b, int s, double x, double y) { 转至Excel_MouseDown(b, s, x, y); };
    转至Excel.MouseUp = [this](int b, int s, double x, double y) { 转至Excel_MouseUp(b, s, x, y); };
}

// The subject is written each time, whatever an earlier request left.
void E_1::列印_Click() {
    showListPrintDialog();
    writeListPrintCode("9");
}

// Disabled, the button shows its disabled face: it cannot print then.
void E_1::enablePrint(bool enabled) {
    列印.setEnabled(enabled);
    列印.setPicture(forms::图库::picture("列印图a", enabled ? 0 : 3));
}

void E_1::列印_MouseDown(int, int, double, double) { 列印.setPicture(forms::图库::picture("列印图a", 2)); }

void E_1::列印_MouseUp(int, int, double, double) { 列印.setPicture(forms::图库::picture("列印图a", 0)); }

void E_1::转至Excel_MouseMove(int, int, double, double) { 转至Excel.setPicture(forms::图库::picture("Excel_亮")); }

void E_1::转至Excel_MouseDown(int, int, double, double) { 转至Excel.setPicture(forms::图库::picture("Excel_凹")); }

void E_1::转至Excel_MouseUp(int, int, double, double) {
    转至Excel.setPicture(forms::图库::picture("Excel_凸"));
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(addressListExport(addressListRows, shownColumns()));
    showExclamation("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移", "载入完成 提示");
}

}  // namespace tallyro
