// The entry panel: adding a member or changing the chosen one.  The two
// modes, the fields' key rules and hints, the two date pickers on the
// window's year, month and day lists, saving a new member, the reset after
// a change and closing the panel.
//
// A member's name and registration date make the key by which the sales
// files name the member's purchases: neither changes once the member exists.
#include "members/会员视窗.h"

#include "platform/dates.h"
#include "platform/number.h"

namespace tallyro {

namespace {

constexpr double kDateListsTop = 2400;

// Text boxes whose text is stored drop the double quote and Ctrl+V.
bool droppedQuoteOrPaste(int& keyAscii) {
    if (keyAscii != 34 && keyAscii != 22) return false;
    keyAscii = 0;
    return true;
}

bool isDigit(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }
bool isEditingKey(int keyAscii) { return keyAscii == 8 || keyAscii == 9 || keyAscii == 13 || keyAscii == 27; }

std::string todayText() { return dateText(today()); }

}  // namespace

void 会员视窗::hideDateLists() {
    年.setVisible(false);
    月.setVisible(false);
    日.setVisible(false);
}

// ---- Modes ----

void 会员视窗::功能选项_Click(int index) {
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &快速查询窗, &数字框, &兑换商品窗, &兑换窗A, &兑换窗B, &删除或退货, &新增客户窗,
             &客户储存, &客户修改})
        control->setVisible(false);
    hidePurchaseHistory();
    showSpendingFields(false);
    if (index == 0) {
        新增会员.setPicture(forms::图库::picture("新增图2"));
        修改会员.setPicture(forms::图库::picture("修改灰"));
        会员卡号.setText("");
        登记日期.setText(todayText());
        for (forms::TextBox* box : {&消费金额, &已兑点数, &会员姓名, &电话, &生日, &地址, &备注}) box->setText("");
        clearListChoice();
        showDeleteEnabled(false);
        setHint("请输入 会员客户 基本资料");
        新增客户窗.setVisible(true);
        客户储存.setVisible(true);
    } else {
        新增会员.setPicture(forms::图库::picture("新增图1"));
        修改会员.setPicture(forms::图库::picture("修改图2"));
        if (isMemberRow(selectedMember)) fillEntryFrom(memberTable.rows[static_cast<std::size_t>(selectedMember)]);
        新增客户窗.setVisible(true);
        客户修改.setVisible(true);
        setHint("请输入要修改的 客户资料");
        showSpendingFields(true);
    }
    if (新增客户窗.Visible()) 会员姓名.SetFocus();
}

// The spending and redeemed-points boxes with their captions: a new member
// starts with neither.
void 会员视窗::showSpendingFields(bool shown) {
    for (forms::Control* control : std::initializer_list<forms::Control*>{&消费金额, &已兑点数, &栏位标签[5], &栏位标签[6]})
        control->setVisible(shown);
}

// ---- The name ----

void 会员视窗::会员姓名_Change() {
    数字框.setVisible(false);
    if (modifyMode()) {
        if (isMemberRow(selectedMember)) 会员姓名.setText(memberTable.rows[static_cast<std::size_t>(selectedMember)].memberName);
        return;
    }
    客户储存.setEnabled(!会员姓名.Text().empty() && addMode());
}

void 会员视窗::会员姓名_KeyPress(int& keyAscii) {
    droppedQuoteOrPaste(keyAscii);
    if (keyAscii == 13) 电话.SetFocus();
    if (modifyMode()) {
        keyAscii = 0;
        setHint("已经建立好的会员姓名是不能修改的，以免无法查询消费资料");
    }
}

void 会员视窗::会员姓名_Click() {
    hideDateLists();
    setHint(modifyMode() ? "已经建立好的姓名，是不能修改的，以免无法查询消费资料" : "请输入: 姓名");
}

// ---- The other fields ----

void 会员视窗::会员卡号_Click() {
    数字框.setVisible(false);
    hideDateLists();
    setHint("请输入: 会员卡号，若无会员卡或刷卡机可不用输入 (不需要可不输入)");
}

void 会员视窗::会员卡号_KeyPress(int& keyAscii) {
    if (droppedQuoteOrPaste(keyAscii)) return;
    if (keyAscii == 13) 会员姓名.SetFocus();
}

void 会员视窗::电话_Click() {
    数字框.setVisible(false);
    hideDateLists();
    setHint("请输入: 联系电话，若有输入在结帐时可方便查询");
}

void 会员视窗::电话_KeyPress(int& keyAscii) {
    if (droppedQuoteOrPaste(keyAscii)) return;
    if (keyAscii == 13) 生日.SetFocus();
}

void 会员视窗::地址_Click() {
    数字框.setVisible(false);
    hideDateLists();
    setHint("请输入: 联系地址 (不需要可不输入)");
}

// Enter goes to the save or the modify button, whichever can be pressed;
// the button is focused, not pressed.
void 会员视窗::地址_KeyPress(int& keyAscii) {
    if (droppedQuoteOrPaste(keyAscii) || keyAscii != 13) return;
    if (客户储存.Visible() && 客户储存.Enabled()) {
        客户储存.SetFocus();
    } else if (客户修改.Visible() && 客户修改.Enabled()) {
        客户修改.SetFocus();
    }
}

void 会员视窗::备注_Click() {
    数字框.setVisible(false);
    hideDateLists();
    setHint("请输入: 备注资料 (不需要可不输入)");
}

void 会员视窗::备注_KeyPress(int& keyAscii) { droppedQuoteOrPaste(keyAscii); }

void 会员视窗::已兑点数_Click() {
    hideDateLists();
    setHint("客人，已经兑换点数，若无错误不需要修改");
    // Both boxes stand on one row of the panel: the top is the spending's.
    openKeypad("3", 已兑点数, 新增客户窗, 已兑点数.Left() + 新增客户窗.Left() - 360,
               消费金额.Top() + 新增客户窗.Top() + 已兑点数.Height() + 120);
}

void 会员视窗::已兑点数_KeyPress(int& keyAscii) {
    if (!isDigit(keyAscii) && !isEditingKey(keyAscii)) keyAscii = 0;
}

void 会员视窗::消费金额_Click() {
    hideDateLists();
    setHint("客人，所有消费金额都会在此累积，若无错误不需要修改");
    openKeypad("2", 消费金额, 新增客户窗, 消费金额.Left() + 新增客户窗.Left() - 360,
               消费金额.Top() + 新增客户窗.Top() + 消费金额.Height() + 120);
}

void 会员视窗::消费金额_KeyPress(int& keyAscii) {
    if (!isDigit(keyAscii) && keyAscii != '.' && !isEditingKey(keyAscii)) keyAscii = 0;
}

// ---- Date pickers ----

void 会员视窗::登记日期_Click() {
    数字框.setVisible(false);
    if (modifyMode()) {
        setHint("已经建立好的登记日期是不能修改的，以免无法查询消费资料");
        return;
    }
    setHint("请输入: 登记日期");
    openDatePicker(1, 登记日期.Left(), 2000, today().year);
}

void 会员视窗::生日_Click() {
    数字框.setVisible(false);
    setHint("请输入: 生日日期 (不需要可不输入)");
    openDatePicker(2, 生日.Left() + 生日.Width() + 360, 1940, today().year - 15);
}

// Nothing is typed into a date; Enter opens its picker, as a click does.
void 会员视窗::登记日期_KeyPress(int& keyAscii) {
    if (keyAscii == 13) 登记日期_Click();
    keyAscii = 0;
}

void 会员视窗::生日_KeyPress(int& keyAscii) {
    if (keyAscii == 13) 生日_Click();
    keyAscii = 0;
}

// The lists stand in the window, from the box's left inside the panel: a
// picker dropped from the date's box.
void 会员视窗::openDatePicker(int target, double left, int firstYear, int lastYear) {
    forms::dropFrom({&年, &月, &日}, target == 1 ? 登记日期 : 生日);
    年.Clear();
    for (int year = firstYear; year <= lastYear; ++year) 年.AddItem(std::to_string(year) + "年");
    for (forms::ListBox* list : {&年, &月, &日}) list->setTop(kDateListsTop);
    年.setLeft(left);
    月.setLeft(年.Left() + 年.Width() - 15);
    日.setLeft(月.Left() + 月.Width() - 15);
    dateTarget = target;
    for (forms::ListBox* list : {&年, &月, &日}) {
        list->setVisible(true);
        list->ZOrder(0);
    }
}

void 会员视窗::年_Click() { 天数查询(); }

void 会员视窗::月_Click() { 天数查询(); }

void 会员视窗::天数查询() {
    if (年.ListIndex() < 0 || 月.ListIndex() < 0) return;
    日.Clear();
    const int days = daysInMonth(static_cast<int>(numberOf(年.Text())), static_cast<int>(numberOf(月.Text())));
    for (int day = 1; day <= days; ++day) 日.AddItem(std::to_string(day) + "日");
}

void 会员视窗::日_Click() {
    if (年.ListIndex() < 0 || 月.ListIndex() < 0) return;
    const std::string date = 年.Text() + 月.Text() + 日.Text();
    if (dateTarget == 1) 登记日期.setText(date);
    if (dateTarget == 2) 生日.setText(date);
    dateTarget = 0;
    hideDateLists();
    日.setListIndex(-1);
}

// ---- Saving, the reset, closing ----

// A write that fails leaves the file as it was and shows no completion.
void 会员视窗::客户储存_Click() {
    if (!cleanEntry() || !memberFileWritable()) return;
    if (!appendMember(entryRecord())) {
        reloadMembers();
        return;
    }
    showInformation("完成新增会员客户资料", "完成提示");
    setHint("新增( " + 会员姓名.Text() + " )会员客户资料，在结帐时可以选择此客户进行消费记录");
    新增预设值();
}

void 会员视窗::新增预设值() {
    功能选项[0].setValue(false);
    功能选项[1].setValue(false);
    会员卡号.setText("");
    登记日期.setText(todayText());
    for (forms::TextBox* box : {&消费金额, &已兑点数, &会员姓名, &电话, &生日, &地址, &备注}) box->setText("");
    reloadMembers();
    删除或退货.setVisible(false);
    新增客户窗.setVisible(false);
    新增会员.setPicture(forms::图库::picture("新增图1"));
    修改会员.setPicture(forms::图库::picture("修改灰"));
    删除.setPicture(forms::图库::picture("删除灰"));
    快速查询窗.setVisible(true);
}

void 会员视窗::新增客户窗_Click() { setHint(""); }

void 会员视窗::新增底图_MouseMove(int, int, double, double) { 关闭新增.setPicture(forms::图库::picture("关闭暗")); }

void 会员视窗::关闭新增_MouseMove(int, int, double, double) { 关闭新增.setPicture(forms::图库::picture("关闭亮")); }

// Nothing is saved; the boxes keep their text.
void 会员视窗::关闭新增_MouseDown(int, int, double, double) {
    hideDateLists();
    clearListChoice();
    功能选项[0].setValue(false);
    功能选项[1].setValue(false);
    新增会员.setPicture(forms::图库::picture("新增图1"));
    关闭新增.setPicture(forms::图库::picture("关闭暗"));
    新增客户窗.setVisible(false);
    快速查询窗.setVisible(true);
}

}  // namespace tallyro
