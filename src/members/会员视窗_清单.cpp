// The member list: loading the member file into the table, laying the list
// out with its spreadsheet text, the quick search, choosing a member, the
// export, and the two changes made from the list: modify and delete.
#include "members/会员视窗.h"

#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// The scroll range a list wider than its box is given, in pixels.
constexpr int kWideListExtent = 1300;
constexpr const char* kExportTitle = "载入完成 提示";
constexpr const char* kFullMessage = "非常抱歉! 本软体最多只能读取 32500 项客户资料，现在读取资料已满";

}  // namespace

// ---- Loading ----

void 会员视窗::读取会员资料_Timer() {
    读取会员资料.setEnabled(false);
    清单宽度.setTag("0");
    hidePurchaseHistory();
    现有客户清单.Clear();
    memberCount = 0;

    MemberFileContent content = readMemberFileContent(memberTable.rows);
    keptLines = std::move(content.keptLines);
    memberCount = static_cast<int>(content.count);
    fillMemberTable(memberTable, memberCount, 兑点金额.Text());
    if (content.full) {
        setHint(kFullMessage);
        showCritical(kFullMessage, "错误提示");
    }
    reportUnreadFile(content);
    showMemberCount();
    自动排列.setEnabled(true);
}

// A damaged line is named once an opening and kept in its place by every
// change; the other members are read and changed as usual.  A file that
// cannot be read is not written again while the window is open: a rewrite
// from nothing would lose it.
void 会员视窗::reportUnreadFile(const MemberFileContent& content) {
    if (content.status == MemberFileStatus::Damaged && !damageReported) {
        damageReported = true;
        showExclamation("会员客户资料档案" + namedLines(keptLines.damagedLines()) +
                            "资料不完整，无法读取，已保留在档案中；其余会员资料照常读取",
                        "档案需修复提示");
    }
    if (content.status != MemberFileStatus::Unreadable) return;
    const bool firstReport = !memberFileGuard.refused();
    memberFileGuard.refuse("会员客户资料档案无法读取，请检查档案后重新开启会员功能");
    if (firstReport) showCritical(memberFileGuard.reason(), "档案需修复提示");
}

bool 会员视窗::memberFileWritable() const { return memberFileGuard.allowSave("会员客户资料"); }

void 会员视窗::showMemberCount() {
    总项数.setCaption("现有会员 " + std::to_string(memberCount) + " 个");
    总项数2.setCaption(总项数.Caption());
    总项数.setLeft(说明框.Width() - 总项数.Width() - 120);
    总项数2.setLeft(总项数.Left() + 10);
    总项数.setVisible(true);
    总项数2.setVisible(true);
}

// ---- The list ----

// The widest line is measured before the list is filled: the scroll range
// is set while the list is empty, with nothing to measure again.
void 会员视窗::自动排列_Timer() {
    自动排列.setEnabled(false);
    MemberListLayout layout = layOutMemberList(memberTable, memberCount);
    清单宽度.setCaption(layout.lines[layout.widestLine]);
    const double widest = 清单宽度.Width();
    清单宽度.setTag(numberText(widest));
    现有客户清单.Clear();
    现有客户清单.setHorizontalExtent(widest > 现有客户清单.Width() ? kWideListExtent : 0);
    现有客户清单.AddItems(std::move(layout.lines));
    转换区 = std::move(layout.exportText);
}

// Finds the earliest member whose card, name or phone begins with what is
// typed; a prefix only the header's caption has chooses the header line.
void 会员视窗::查询资料_Change(int index) {
    const std::string& typed = 查询资料[index].Text();
    if (typed.empty()) {
        现有客户清单.setListIndex(-1);
        return;
    }
    const int row = quickSearchRow(memberTable, memberCount, index, typed);
    if (row >= 0) 现有客户清单.setListIndex(memberCount - row);
}

void 会员视窗::hidePointsAndPurchasePanels() {
    for (forms::Control* panel :
         std::initializer_list<forms::Control*>{&数字框, &兑换商品窗, &兑换窗A, &兑换窗B, &删除或退货})
        panel->setVisible(false);
}

void 会员视窗::现有客户清单_Click() {
    hidePointsAndPurchasePanels();
    hideDateLists();
    if (!clearingListChoice_) {
        新增会员.setPicture(forms::图库::picture("新增图1"));
        功能选项[0].setValue(false);
        功能选项[1].setValue(false);
    }
    const int line = 现有客户清单.ListIndex();
    if (line > 0) {
        selectedMember = 现有客户清单.ListCount() - line - 1;
        if (isMemberRow(selectedMember)) fillEntryFrom(memberTable.rows[static_cast<std::size_t>(selectedMember)]);
        showModifyEnabled(true);
        showDeleteEnabled(true);
        读取购买史();
    } else {
        hidePurchaseHistory();
        showModifyEnabled(false);
        showDeleteEnabled(false);
    }
}

void 会员视窗::clearListChoice() {
    clearingListChoice_ = true;
    现有客户清单.setListIndex(-1);
    clearingListChoice_ = false;
}

void 会员视窗::fillEntryFrom(const MemberRecord& member) {
    会员卡号.setText(member.cardNumber);
    登记日期.setText(member.registrationDate);
    消费金额.setText(member.amountSpent);
    已兑点数.setText(member.pointsRedeemed);
    会员姓名.setText(member.memberName);
    电话.setText(member.phone);
    生日.setText(member.birthday);
    地址.setText(member.address);
    备注.setText(member.remark);
}

// ---- Export ----

// Any mouse button.  The clipboard holds the text before the message says so.
void 会员视窗::转至Excel_MouseUp(int, int, double, double) {
    转至Excel.setPicture(forms::图库::picture("Excel_凸"));
    if (memberCount == 0) {
        showExclamation("清单中查无显示资料无法将记忆载入 Excel 中", kExportTitle);
        return;
    }
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(转换区);
    showExclamation("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移", kExportTitle);
}

// ---- Changes ----

bool 会员视窗::覆盖会员客户档案() {
    if (!memberFileWritable()) return false;
    return rewriteMemberFile(std::span<const MemberRecord>(memberTable.rows.data(), static_cast<std::size_t>(memberCount)),
                             keptLines);
}

void 会员视窗::删除_Click() {
    if (!isMemberRow(selectedMember)) return;
    const std::string& name = memberTable.rows[static_cast<std::size_t>(selectedMember)].memberName;
    if (msgBox("确定删除 " + name + " 的会员资料吗 ?\r\n删除后，将无法查询该会员相关的消费记录", MsgButtons::YesNo,
               MsgIcon::Question, "删除资料") != MsgAnswer::Yes)
        return;
    if (memberFileWritable())
        rewriteMemberFileWithout(
            std::span<const MemberRecord>(memberTable.rows.data(), static_cast<std::size_t>(memberCount)),
            static_cast<std::size_t>(selectedMember), keptLines);
    reloadMembers();
    showModifyEnabled(false);
    showDeleteEnabled(false);
    新增客户窗.setVisible(false);
}

bool 会员视窗::cleanEntry() {
    for (forms::TextBox* box : {&会员卡号, &会员姓名, &电话, &地址, &备注})
        if (!box->Text().empty()) box->setText(过滤特殊字元(box->Text()));
    if (会员姓名.Text().empty()) {
        showCritical("会员姓名一定要输入", "错误提示");
        return false;
    }
    if (登记日期.Text().empty()) 登记日期.setText(dateText(today()));
    return true;
}

MemberRecord 会员视窗::entryRecord() const {
    MemberRecord m;
    m.cardNumber = 会员卡号.Text();
    m.registrationDate = 登记日期.Text();
    m.amountSpent = numberText(numberOf(消费金额.Text()));
    m.memberName = 会员姓名.Text();
    m.phone = 电话.Text();
    m.birthday = 生日.Text();
    m.address = 地址.Text();
    m.pointsRedeemed = numberText(numberOf(已兑点数.Text()));
    m.remark = 备注.Text();
    return m;
}

// A write that fails leaves the file as it was: the table is read again
// from it, and no completion is shown.
void 会员视窗::客户修改_Click() {
    if (!cleanEntry()) return;
    if (!isMemberRow(selectedMember) || !memberFileWritable()) return;
    memberTable.rows[static_cast<std::size_t>(selectedMember)] = entryRecord();
    if (!覆盖会员客户档案()) {
        reloadMembers();
        return;
    }
    新增预设值();
    showInformation("完成会员客户资料修改", "完成提示");
}

}  // namespace tallyro
