// The credit-customer register: the loader and its list, picking and
// looking up a customer, adding, modifying, deleting and clearing, the keys
// of the entry fields, and the tab that opens the register.
#include "monthend/月结视窗.h"

#include <algorithm>

#include "monthend/customer_register.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr const char* kCustomerFileDescription = "月结客户资料 \\月结资料\\月结客户.bat";
constexpr const char* kLimitReason =
    "读取月结客户资料时已达 32500 项上限，档案中其后的客户没有读入，修改或删除会使其遗失";
constexpr const char* kUnreadableReason = "月结客户资料档案无法读取，修改或删除会使其遗失";
// A list wider than its box scrolls sideways over this many pixels.
constexpr int kWideListExtent = 1300;

}  // namespace

// ---- Loading and listing ----

void 月结视窗::读取客户资料_Timer() {
    读取客户资料.setEnabled(false);
    清单宽度.setTag("0");
    现有客户清单.Clear();
    customerFileGuard.reset();
    bool linesLeftOver = false;
    const CreditCustomerStatus status = readCreditCustomers(creditCustomers, &customerKeptLines, &linesLeftOver);
    creditCustomerCount = static_cast<int>(creditCustomers.size());
    if (status == CreditCustomerStatus::Full) {
        操纵说明1.setCaption(kCreditCustomerLimitMessage);
        showCritical(kCreditCustomerLimitMessage, "错误提示");
    } else if (status == CreditCustomerStatus::Unreadable) {
        showCritical("无法读取 月结客户资料 " + std::string(kCreditCustomerFile) + "，修改与删除暂停使用", "错误提示");
    }
    reportDamagedCustomerLines();
    if (linesLeftOver)
        customerFileGuard.refuse(status == CreditCustomerStatus::Full ? kLimitReason : kUnreadableReason);
    if (creditCustomerCount >= 1) {
        结帐图亮.setVisible(true);
        结帐设定.setVisible(true);
    }
    showCustomerCount();
    自动排列客户();
    读取整年分析();
}

// A damaged line is named once an opening and kept in its place by every
// change; the other customers are read and changed as usual.
void 月结视窗::reportDamagedCustomerLines() {
    if (customerKeptLines.damagedLines().empty() || customerDamageReported) return;
    customerDamageReported = true;
    showExclamation("月结客户资料档案" + namedLines(customerKeptLines.damagedLines()) +
                        "资料不完整，无法读取，已保留在档案中；其余客户资料照常读取",
                    "档案需修复提示");
}

void 月结视窗::showCustomerCount() {
    总项数.setCaption("现有月结客户 " + std::to_string(creditCustomerCount) + " 个");
    placeCustomerCount();
    总项数2.setVisible(true);
    总项数.setVisible(true);
}

// At the right end of the hint box, also after the window changed its size.
void 月结视窗::placeCustomerCount() {
    总项数.setLeft(说明框.Width() - 总项数.Width() - 120);
    总项数2.setLeft(总项数.Left() + 10);
}

// The lines are padded copies: the table keeps every text as read, so a
// rewrite never loses a name's trailing blanks.
void 月结视窗::自动排列客户() {
    const std::vector<std::string> lines = customerListLines(creditCustomers);
    现有客户清单.Clear();
    现有客户清单.setHorizontalExtent(0);
    for (const std::string& line : lines) 现有客户清单.AddItem(line);
    // Measured by the list, once: its scroll range uses the same measure.
    const double widest = std::max(numberOf(清单宽度.Tag()), 现有客户清单.widestLine());
    清单宽度.setTag(numberText(widest));
    if (widest > 现有客户清单.Width()) 现有客户清单.setHorizontalExtent(kWideListExtent);
}

// ---- Picking and looking up ----

void 月结视窗::现有客户清单_Click() {
    const int line = 现有客户清单.ListIndex();
    if (line < 0) return;  // unselected: no pick
    if (line == 0) {
        客户修改.setEnabled(false);
        删除.setEnabled(false);
        操纵说明1.setCaption("");
        emptyEntryFields();
        return;
    }
    const int entry = 现有客户清单.ListCount() - line - 1;
    if (entry < 0 || entry >= creditCustomerCount) return;
    selectedCustomer = entry;
    客户储存.setEnabled(false);
    客户修改.setEnabled(true);
    删除.setEnabled(true);
    操纵说明1.setCaption("请输入要修改的 客户资料");
    const CreditCustomerRecord& customer = creditCustomers[static_cast<std::size_t>(entry)];
    电话一.setText(customer.phone1);
    电话二.setText(customer.phone2);
    传真.setText(customer.fax);
    地址.setText(customer.address);
    备注.setText(customer.remark);
    // Last: its lookup may pick the first customer of the same name, which
    // then fills every field.
    客户名称.setText(customer.customerName);
}

void 月结视窗::客户名称_Change() {
    客户储存.setEnabled(false);
    客户修改.setEnabled(false);
    const std::string name = 客户名称.Text();
    if (name.empty()) return;
    const int entry = findCreditCustomer(creditCustomers, name);
    if (entry < 0) {
        客户储存.setEnabled(true);
        return;
    }
    现有客户清单.setListIndex(现有客户清单.ListCount() - 1 - entry);
    客户储存.setEnabled(false);
    客户修改.setEnabled(true);
}

// ---- Adding, modifying, deleting, clearing ----

CreditCustomerRecord 月结视窗::typedCustomer() const {
    return CreditCustomerRecord::fromTexts(客户名称.Text(), 电话一.Text(), 电话二.Text(), 传真.Text(),
                                           地址.Text(), 备注.Text());
}

void 月结视窗::emptyEntryFields() {
    for (forms::TextBox* field : {&客户名称, &电话一, &电话二, &传真, &地址, &备注}) field->setText("");
}

// The name is stored trimmed, and only a name that can also name the
// customer's receipts file is taken.
void 月结视窗::客户储存_Click() {
    CreditCustomerRecord customer = typedCustomer();
    customer.customerName = trimmedCustomerName(customer.customerName);
    if (const std::string problem = newCustomerNameProblem(customer.customerName); !problem.empty()) {
        showExclamation(problem, "问题提示");
        客户名称.SetFocus();
        return;
    }
    if (findCreditCustomer(creditCustomers, customer.customerName) >= 0) {
        showExclamation("已有月结客户 ( " + customer.customerName + " )，请在清单中点选该客户后修改", "问题提示");
        客户名称.SetFocus();
        return;
    }
    if (!appendCreditCustomer(customer)) return;  // reported; the typed fields stay
    msgBox("完成新增月结客户资料", MsgButtons::Ok, MsgIcon::None, "完成提示");
    操纵说明1.setCaption("新增( " + customer.customerName + " )月结客户资料，在结帐时可以选择此客户进行月结");
    客户储存.setEnabled(false);
    emptyEntryFields();
    客户名称.SetFocus();
    读取客户资料.setEnabled(true);
}

void 月结视窗::客户修改_Click() {
    if (selectedCustomer < 0 || selectedCustomer >= creditCustomerCount) return;
    if (!customerFileGuard.allowSave(kCustomerFileDescription)) return;
    std::vector<CreditCustomerRecord> changed = creditCustomers;
    changed[static_cast<std::size_t>(selectedCustomer)] = typedCustomer();
    if (!rewriteCreditCustomers(changed, customerKeptLines)) return;
    creditCustomers = std::move(changed);
    客户修改.setEnabled(false);
    emptyEntryFields();
    客户名称.SetFocus();
    读取客户资料.setEnabled(true);
}

void 月结视窗::删除_Click() {
    if (selectedCustomer < 0 || selectedCustomer >= creditCustomerCount) return;
    if (!customerFileGuard.allowSave(kCustomerFileDescription)) return;
    const std::string& name = creditCustomers[static_cast<std::size_t>(selectedCustomer)].customerName;
    if (!askYesNo("确定删除 " + name + " 的资料吗?", "删除资料")) return;
    if (!rewriteCreditCustomers(creditCustomers, customerKeptLines, selectedCustomer)) return;
    emptyEntryFields();
    删除.setEnabled(false);
    读取客户资料.setEnabled(true);
}

void 月结视窗::预设清除_Click() {
    现有客户清单.setListIndex(-1);
    客户名称.setText("");
    客户名称.SetFocus();
    for (forms::TextBox* field : {&电话一, &电话二, &传真, &地址, &备注}) field->setText("");
}

// Quotes and Ctrl+V never go in; Enter moves on to the next field and from
// the address to the button that stores.
void 月结视窗::entryField_KeyPress(forms::TextBox& field, int& keyAscii) {
    if (keyAscii == 34 || keyAscii == 22) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != 13 || &field == &备注) return;
    keyAscii = 0;
    auto usable = [](const forms::CommandButton& button) { return button.Visible() && button.Enabled(); };
    if (&field == &客户名称) 电话一.SetFocus();
    else if (&field == &电话一) 电话二.SetFocus();
    else if (&field == &电话二) 传真.SetFocus();
    else if (&field == &传真) 地址.SetFocus();
    else if (usable(客户储存)) 客户储存.SetFocus();
    else if (usable(客户修改)) 客户修改.SetFocus();
}

// ---- Opening and closing the register ----

void 月结视窗::客户功能_Click() {
    hideWorkPanels();
    新增客户窗.setVisible(true);
    新增客户窗.ZOrder(0);
}

void 月结视窗::关闭新增_Click() {
    新增客户窗.setVisible(false);
    未结帐窗.setVisible(true);
}

void 月结视窗::客户功能_MouseMove(int, int, double, double) {
    客户功能.setPicture(forms::Picture());
    if (!结帐窗A.Visible()) 结帐设定.setPicture(结帐图暗.Picture());
}

void 月结视窗::客户功能_MouseDown(int, int, double, double) { 结帐设定.setPicture(结帐图暗.Picture()); }

void 月结视窗::客户功能_MouseUp(int, int, double, double) { 客户功能.setPicture(forms::Picture()); }

void 月结视窗::新增客户窗_Click() { 操纵说明1.setCaption(""); }

void 月结视窗::新增客户窗_MouseMove(int, int, double, double) {
    列印钮[0].setPicture(forms::图库::picture("列印_凸"));
    转至Excel[0].setPicture(forms::图库::picture("Excel_凸"));
}

void 月结视窗::现有客户清单_MouseMove(int, int, double, double) {
    if (现有客户清单.ListCount() > 0) 操纵说明1.setCaption("点击清单中客户可进行 修改 或 删除");
}

}  // namespace tallyro
