// The entry panel: adding an entry, changing the one double-clicked in the
// list, deleting the chosen one, and the panel's modes.  Every change is
// written to the file at once (a change or a delete as one atomic rewrite)
// and followed by a fresh load.
#include "members/E_1.h"

#include "catalogue/entry_rules.h"
#include "platform/services.h"
#include "stores/text_routines.h"

namespace tallyro {

void E_1::wireEntryPanel() {
    新增话簿.Click = [this] { 新增话簿_Click(); };
    功能选项.Click = [this](int i) { 功能选项_Click(i); };
    话簿清单2.DblClick = [this] { 话簿清单2_DblClick(); };
    类别.Click = [this](int i) { 类别_Click(i); };
    姓名.Change = [this] { 姓名_Change(); };
    话簿储存2.Click = [this] { 话簿储存2_Click(); };
    话簿修改2.Click = [this] { 话簿修改2_Click(); };
    删除.Click = [this] { 删除_Click(); };
    删除.MouseDown = [this](int b, int s, double x, double y) { 删除_MouseDown(b, s, x, y); };
    删除.MouseUp = [this](int b, int s, double x, double y) { 删除_MouseUp(b, s, x, y); };
    关闭新增窗.Click = [this] { 关闭新增窗_Click(); };
    for (forms::TextBox* box : entryBoxes()) {
        box->KeyPress = [](int& keyAscii) { filterEntryKey(EntryKeys::Text, keyAscii); };
        box->GotFocus = [box] { box->selectAll(); };
    }
}

// In the order the panel is cleared.
std::vector<forms::TextBox*> E_1::entryBoxes() {
    return {&公司名称, &服务项目, &姓名, &电话, &传真, &地址2, &网址, &信箱2, &备注2};
}

void E_1::disableDelete() {
    删除.setEnabled(false);
    删除.setPicture(forms::图库::picture("删除灰"));
}

// ---- Modes ----

void E_1::新增话簿_Click() { 功能选项[0].setValue(true); }

void E_1::openAddMode() {
    if (功能选项[0].Value()) 功能选项_Click(0);
    else 功能选项[0].setValue(true);
}

void E_1::功能选项_Click(int) {
    显示选项窗2.setVisible(false);
    话簿清单2.setVisible(false);
    话簿储存2.setEnabled(false);
    话簿修改2.setEnabled(false);
    新增话簿窗2.setVisible(false);
    if (功能选项[0].Value()) {
        editedEntry = -1;
        新增话簿.setPicture(forms::图库::picture("新增图2"));
        修改话簿.setPicture(forms::图库::picture("修改灰"));
        新增预设值();
        disableDelete();
        话簿储存2.setVisible(true);
        新增话簿窗2.setVisible(true);
        话簿储存2.ZOrder(0);
    } else {
        新增话簿.setPicture(forms::图库::picture("新增图1"));
        修改话簿.setPicture(forms::图库::picture("修改图2"));
        话簿修改2.setVisible(true);
        新增话簿窗2.setVisible(true);
        话簿修改2.ZOrder(0);
    }
}

// Only a line that stands for a listed row is loaded, and the entry loaded
// is the one a change replaces.
void E_1::话簿清单2_DblClick() {
    if (话簿清单2.ListIndex() < 1 || selectedAddressRow < 0 ||
        selectedAddressRow >= static_cast<int>(addressListRows.size()))
        return;
    显示选项窗2.setVisible(false);
    话簿清单2.setVisible(false);
    新增话簿窗2.setVisible(true);
    话簿修改2.setVisible(true);
    editedEntry = addressListRows[static_cast<std::size_t>(selectedAddressRow)].entry;
    const AddressBookEntry& entry = addressBookTable[static_cast<std::size_t>(editedEntry)];
    for (int i : 类别.indices()) 类别[i].setValue(false);
    entryKindChoice.clear();
    for (int i : 类别.indices())
        if (类别[i].Caption() == entry.entryKind()) 类别[i].setValue(true);
    const std::string* texts[9] = {&entry.companyName(), &entry.services(), &entry.contactName(),
                                   &entry.phone(),       &entry.fax(),      &entry.address(),
                                   &entry.website(),     &entry.email(),    &entry.remark()};
    const std::vector<forms::TextBox*> boxes = entryBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(*texts[i]);
    // Chosen anew, so that the mode's pictures and button follow even when
    // the panel was left in this mode by a delete.
    功能选项[1].setValue(false);
    功能选项[1].setValue(true);
    可否存档();
    enablePrint(false);
}

void E_1::关闭新增窗_Click() {
    for (int i : {0, 1}) 功能选项[i].setValue(false);
    新增话簿窗2.setVisible(false);
    新增话簿.setPicture(forms::图库::picture("新增图1"));
    修改话簿.setEnabled(false);
    修改话簿.setPicture(forms::图库::picture("修改灰"));
    editedEntry = -1;
    if (addressBookExists()) 读电话簿资料.setEnabled(true);
    else 功能选项[0].setValue(true);
}

void E_1::新增预设值() {
    for (forms::TextBox* box : entryBoxes()) box->setText("");
    for (int i : 类别.indices()) 类别[i].setValue(false);
    entryKindChoice.clear();
}

void E_1::类别_Click(int index) {
    entryKindChoice = 类别[index].Caption();
    可否存档();
}

void E_1::姓名_Change() { 可否存档(); }

void E_1::可否存档() {
    话簿储存2.setEnabled(false);
    话簿修改2.setEnabled(false);
    if (entryKindChoice.empty() || 姓名.Text().empty()) return;
    if (功能选项[0].Value()) 话簿储存2.setEnabled(true);
    else if (功能选项[1].Value()) 话簿修改2.setEnabled(true);
}

// ---- Saving ----

void E_1::cleanEntryBoxes() {
    for (forms::TextBox* box : entryBoxes())
        if (!box->Text().empty()) box->setText(过滤特殊字元(box->Text()));
}

AddressBookEntry E_1::entryOfPanel() const {
    AddressBookEntry entry;
    entry.items[addressItem::entryKind] = entryKindChoice;
    entry.items[addressItem::contactName] = 姓名.Text();
    entry.items[addressItem::phone] = 电话.Text();
    entry.items[addressItem::fax] = 传真.Text();
    entry.items[addressItem::address] = 地址2.Text();
    entry.items[addressItem::website] = 网址.Text();
    entry.items[addressItem::companyName] = 公司名称.Text();
    entry.items[addressItem::services] = 服务项目.Text();
    entry.items[addressItem::email] = 信箱2.Text();
    entry.items[addressItem::remark] = 备注2.Text();
    return entry;
}

void E_1::closePanelAndReload() {
    for (int i : {0, 1}) 功能选项[i].setValue(false);
    新增话簿窗2.setVisible(false);
    新增话簿.setPicture(forms::图库::picture("新增图1"));
    修改话簿.setPicture(forms::图库::picture("修改灰"));
    editedEntry = -1;
    新增预设值();
    读电话簿资料.setEnabled(true);
}

bool E_1::新增电话簿() {
    cleanEntryBoxes();
    if (!appendAddressBookEntry(entryOfPanel())) return false;
    closePanelAndReload();
    return true;
}

void E_1::话簿储存2_Click() {
    if (新增电话簿()) showInformation("电话簿资料新增完成", "完成提示");
}

// The entry leaves its place and is written last, in the same rewrite that
// removes it, so a failure leaves the file as it was.
void E_1::话簿修改2_Click() {
    if (editedEntry < 0) return;
    cleanEntryBoxes();
    const AddressBookEntry edited = entryOfPanel();
    if (!rewriteAddressBook(static_cast<std::size_t>(editedEntry), &edited)) return;
    closePanelAndReload();
    showInformation("电话簿资料修改完成", "完成修改提示");
}

// ---- Deleting ----

bool E_1::删除电话簿() {
    if (selectedAddressRow < 0 || selectedAddressRow >= static_cast<int>(addressListRows.size())) return false;
    return rewriteAddressBook(static_cast<std::size_t>(addressListRows[static_cast<std::size_t>(selectedAddressRow)].entry));
}

// Nothing is deleted without the question naming the entry's contact.
void E_1::删除_Click() {
    if (selectedAddressRow < 0 || selectedAddressRow >= static_cast<int>(addressListRows.size())) return;
    const int entry = addressListRows[static_cast<std::size_t>(selectedAddressRow)].entry;
    const std::string& contact = addressBookTable[static_cast<std::size_t>(entry)].contactName();
    if (msgBox("确定删除 " + contact + " 的通讯记录资料吗 ?", MsgButtons::YesNo, MsgIcon::Question, "删除资料") !=
        MsgAnswer::Yes)
        return;
    if (!删除电话簿()) return;
    editedEntry = -1;
    修改话簿.setEnabled(false);
    修改话簿.setPicture(forms::图库::picture("修改灰"));
    disableDelete();
    新增话簿窗2.setVisible(false);
    读电话簿资料.setEnabled(true);
}

void E_1::删除_MouseDown(int, int, double, double) { 删除.setPicture(forms::图库::picture("删除图2")); }

void E_1::删除_MouseUp(int, int, double, double) { 删除.setPicture(forms::图库::picture("删除图1")); }

}  // namespace tallyro
