// The address list: loading the address book, the kind tabs, the prefix
// search, the layout of the ticked columns, choosing a line, the stored view
// and the picture buttons of the search panel and the exit.
#include "members/E_1.h"

#include "frame/function_window.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stock/stock_entry.h"
#include "stores/settings_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// The scroll range of a list wider than its box, in pixels.
constexpr int kWideListExtent = 1300;

const char* const kLeaveFaces[3] = {"离开暗", "离开亮", "离开凹"};

}  // namespace

void E_1::wireList() {
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    读电话簿资料.Tick = [this] { 读电话簿资料_Timer(); };
    自动排列.Tick = [this] { 自动排列_Timer(); };
    文字寻找.Click = [this](int i) { 文字寻找_Click(i); };
    查询B.Change = [this](int i) { 查询B_Change(i); };
    查询B.Click = [this](int i) { 查询B_Click(i); };
    查询B.GotFocus = [this](int i) { 查询B_GotFocus(i); };
    显示选项B.Click = [this](int i) { 显示选项B_Click(i); };
    话簿清单2.Click = [this] { 话簿清单2_Click(); };
    话簿清单2.MouseDown = [this](int b, int s, double x, double y) { 话簿清单2_MouseDown(b, s, x, y); };
    清除表格.MouseDown = [this](int b, int s, double x, double y) { 清除表格_MouseDown(b, s, x, y); };
    清除表格.MouseMove = [this](int b, int s, double x, double y) { 清除表格_MouseMove(b, s, x, y); };
    清除表格.MouseUp = [this](int b, int s, double x, double y) { 清除表格_MouseUp(b, s, x, y); };
    查询功能窗.MouseMove = [this](int b, int s, double x, double y) { 查询功能窗_MouseMove(b, s, x, y); };
    离开.Click = [this] { 离开_Click(); };
    离开.MouseMove = [this](int b, int s, double x, double y) { 离开_MouseMove(b, s, x, y); };
    离开.MouseDown = [this](int b, int s, double x, double y) { 离开_MouseDown(b, s, x, y); };
    离开.MouseUp = [this](int b, int s, double x, double y) { 离开_MouseUp(b, s, x, y); };
}

// ---- The view kept in the settings ----

int E_1::currentTab() const { return static_cast<int>(numberOf(查询功能窗.Tag())); }

AddressColumnChoice E_1::shownColumns() const {
    AddressColumnChoice shown{};
    for (int k = 0; k < kAddressListColumns; ++k) shown[static_cast<std::size_t>(k)] = 显示选项B[k].Value() == 1;
    return shown;
}

void E_1::storeView() {
    settings[settingsElement::addressBookView] = addressBookViewText({currentTab(), shownColumns()});
    储存设定资料();
}

// A stored view of another length, or naming no tab, gives every kind and
// every column, and stays as it is until the user changes the tab or a column.
void E_1::restoreView() {
    viewRestoring = true;
    const AddressBookView view =
        parseAddressBookView(settings[settingsElement::addressBookView]).value_or(AddressBookView{});
    查询功能窗.setTag(std::to_string(view.tab));
    文字寻找[view.tab].setValue(true);
    for (int k = 0; k < kAddressListColumns; ++k) 显示选项B[k].setValue(view.shown[static_cast<std::size_t>(k)] ? 1 : 0);
    viewRestoring = false;
}

// ---- Loading ----

// A damaged line is named once an opening and left in the file; every
// other line is read as its entry.
void E_1::读电话簿资料_Timer() {
    读电话簿资料.setEnabled(false);
    addressListDrawn = false;
    std::vector<long> damagedLines;
    readAddressBook(addressBookTable, &damagedLines);
    reportDamagedLines(damagedLines);
    if (addressBookTable.size() >= static_cast<std::size_t>(kAddressBookLimit)) {
        addressBookTable.resize(kAddressBookLimit);
        showCritical("非常抱歉! 本软体最多只能读取 3000 项通讯簿资料，现在读取资料已满", "错误提示");
    }
    if (addressBookTable.empty()) {
        addressListRows.clear();
        addressSearchRows.clear();
        话簿清单2.Clear();
        forgetChosenRow();
        openAddMode();
        return;
    }
    文字寻找_Click(currentTab());
}

void E_1::reportDamagedLines(const std::vector<long>& lines) {
    if (lines.empty() || damageReported) return;
    damageReported = true;
    showExclamation("通讯簿档案" + namedLines(lines) + "资料不完整，无法读取，已保留在档案中；其余资料照常读取",
                    "档案需修复提示");
}

// ---- Tabs and search ----

void E_1::文字寻找_Click(int index) {
    if (index != currentTab()) {
        查询功能窗.setTag(std::to_string(index));
        storeView();
    }
    emptySearchBoxes();
    话簿清单2.Clear();
    if (index == kAllKindsTab) 重新写入();
    else addressListRows = addressRowsOfTab(addressBookTable, index);
    forgetChosenRow();
    查询定型();
    自动排列.setEnabled(true);
}

void E_1::重新写入() { addressListRows = addressRowsOfTab(addressBookTable, kAllKindsTab); }

void E_1::查询定型() { addressSearchRows = addressListRows; }

void E_1::emptySearchBoxes() {
    for (int i = 0; i < 3; ++i) 查询B[i].setText("");
}

void E_1::查询B_Change(int index) {
    addressListRows = searchAddressRows(addressSearchRows, index, 查询B[index].Text());
    forgetChosenRow();
    自动排列.setEnabled(true);
}

void E_1::查询B_Click(int) { emptySearchBoxes(); }

void E_1::查询B_GotFocus(int index) { 查询B[index].selectAll(); }

void E_1::forgetChosenRow() {
    listLinesMatchRows = false;
    selectedAddressRow = -1;
    disableDelete();
}

// ---- Layout ----

// Rows without a match clear the list, so that no line stands for a row
// that is gone.  The list and its columns stay behind the entry panel while
// that is open.
void E_1::自动排列_Timer() {
    自动排列.setEnabled(false);
    话簿清单2.Clear();
    清单宽度.setTag("0");
    if (!addressListRows.empty()) {
        显示选项窗2.setVisible(false);
        for (std::string& line : addressListLines(addressListRows, shownColumns()))
            话簿清单2.AddItem(std::move(line));
        // Measured by the list, once: its scroll range uses the same measure.
        const double widest = 话簿清单2.widestLine();
        清单宽度.setTag(numberText(widest));
        if (widest > 话簿清单2.Width()) 话簿清单2.setHorizontalExtent(kWideListExtent);
        const bool panelOpen = 新增话簿窗2.Visible();
        显示选项窗2.setVisible(!panelOpen);
        话簿清单2.setVisible(!panelOpen);
        列印.setVisible(true);
    }
    forgetChosenRow();
    listLinesMatchRows = true;
    addressListDrawn = true;
}

void E_1::显示选项B_Click(int) {
    if (addressListDrawn) 自动排列.setEnabled(true);
    if (!viewRestoring) storeView();
}

// ---- Choosing a line ----

void E_1::话簿清单2_Click() {
    disableDelete();
    const int line = 话簿清单2.ListIndex();
    if (line < 1 || !listLinesMatchRows) return;
    selectedAddressRow = 话簿清单2.ListCount() - line - 1;
    删除.setEnabled(true);
    删除.setPicture(forms::图库::picture("删除图1"));
}

// The first line is the list's header: pressing it offers nothing to print.
void E_1::话簿清单2_MouseDown(int, int, double, double) {
    if (话簿清单2.ListIndex() == 0) {
        enablePrint(false);
        return;
    }
    enablePrint(true);
    writeListPrintCode("9");
}

// ---- Picture buttons of the search panel and the exit ----

void E_1::清除表格_MouseDown(int, int, double, double) {
    清除表格.setPicture(forms::图库::picture("取消图", 2));
    emptySearchBoxes();
    文字寻找[kAllKindsTab].setValue(true);
}

void E_1::清除表格_MouseMove(int, int, double, double) {
    if (清除表格.Tag() != "0") return;
    清除表格.setPicture(forms::图库::picture("取消图", 1));
    清除表格.setTag("1");
}

void E_1::清除表格_MouseUp(int, int, double, double) { 清除表格.setPicture(forms::图库::picture("取消图", 1)); }

void E_1::查询功能窗_MouseMove(int, int, double, double) {
    转至Excel.setPicture(forms::图库::picture("Excel_凸"));
    if (清除表格.Tag() != "1") return;
    清除表格.setTag("0");
    清除表格.setPicture(forms::图库::picture("取消图", 0));
}

void E_1::Form_MouseMove(int, int, double, double) {
    if (离开.Tag() != "1") return;
    离开.setTag("0");
    离开.setPicture(forms::图库::picture(kLeaveFaces[0]));
}

void E_1::离开_MouseMove(int, int, double, double) {
    if (离开.Tag() != "0") return;
    离开.setPicture(forms::图库::picture(kLeaveFaces[1]));
    离开.setTag("1");
}

void E_1::离开_MouseDown(int, int, double, double) { 离开.setPicture(forms::图库::picture(kLeaveFaces[2])); }

void E_1::离开_MouseUp(int, int, double, double) { 离开.setPicture(forms::图库::picture(kLeaveFaces[0])); }

// The address book changes nothing the counter holds: no reload.
void E_1::离开_Click() { returnToMainWindow(*this, {}); }

}  // namespace tallyro
