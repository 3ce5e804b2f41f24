// A member's purchases: the history read from the monthly sales files when
// a member is chosen, the choice of a sale line, and the box that deletes
// the line or takes the goods back.
//
// Each file is written whole before the next is touched.  A step that
// fails has said so, naming its file; the steps after it do not run, no
// completion is shown, and the tables are read again from the files as
// they now stand.
#include "members/会员视窗.h"

#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

// The scroll range a list wider than its box is given, in pixels.
constexpr int kWideListExtent = 1300;
constexpr std::size_t kProductColumn = 1;
constexpr std::size_t kQuantityColumn = 2;
constexpr const char* kDoneTitle = "完成提示";

}  // namespace

void 会员视窗::setUpPurchaseHistory() {
    // Over the member list, just above the history's title: the box covers
    // none of the purchases it acts on.
    删除或退货.setTop(消费历史资料.Top() - 删除或退货.Height() - 105);
    按钮说明.Move(3300, 240, 2520, 1380);
    按钮说明.setBackStyle(0);
    按钮说明.setWordWrap(true);
    按钮说明.setFontName("宋体");
    按钮说明.setFontSize(9);
    按钮说明.setForeColor(forms::rgb(0, 0, 128));

    消费清单.Click = [this] { 消费清单_Click(); };
    消费清单.MouseMove = [this](int b, int s, double x, double y) { 消费清单_MouseMove(b, s, x, y); };
    确定删除.Click = [this] { 确定删除_Click(); };
    确定退货.Click = [this] { 确定退货_Click(); };
    确定删除.MouseMove = [this](int b, int s, double x, double y) { 确定删除_MouseMove(b, s, x, y); };
    确定退货.MouseMove = [this](int b, int s, double x, double y) { 确定退货_MouseMove(b, s, x, y); };
    确定删除.MouseDown = [this](int b, int s, double x, double y) { 确定删除_MouseDown(b, s, x, y); };
    确定退货.MouseDown = [this](int b, int s, double x, double y) { 确定退货_MouseDown(b, s, x, y); };
    确定删除.MouseUp = [this](int b, int s, double x, double y) { 确定删除_MouseUp(b, s, x, y); };
    确定退货.MouseUp = [this](int b, int s, double x, double y) { 确定退货_MouseUp(b, s, x, y); };
}

// Pressed, a button shows no picture; released, its own again.
void 会员视窗::确定删除_MouseDown(int, int, double, double) { 确定删除.setPicture(forms::Picture()); }

void 会员视窗::确定退货_MouseDown(int, int, double, double) { 确定退货.setPicture(forms::Picture()); }

void 会员视窗::确定删除_MouseUp(int, int, double, double) { 确定删除.setPicture(forms::图库::picture("删退货图", 0)); }

void 会员视窗::确定退货_MouseUp(int, int, double, double) { 确定退货.setPicture(forms::图库::picture("删退货图", 1)); }

// ---- The history ----

// A damaged month file is handed to the sales-file repair, which ends the
// program; should it return, the list stays as it was.
void 会员视窗::读取购买史() {
    清单宽度.setTag("0");
    消费历史资料.setTag("0");
    if (!isMemberRow(selectedMember)) return;
    const MemberRecord& member = chosenMember();
    const SalesWalkEnd end = purchaseHistory.read(member.registrationDate, member.memberName, today().year);
    if (answerStoppedSalesWalk(end)) return;
    消费历史资料.setTag(purchaseHistory.total());

    std::vector<std::string> lines = purchaseHistory.layOut();
    // Every line is padded to the same width: the header measures them all.
    清单宽度.setCaption(lines.front());
    const double widest = 清单宽度.Width();
    清单宽度.setTag(numberText(widest));
    消费清单.Clear();
    消费清单.setVisible(true);
    消费历史资料.setVisible(true);
    fitMemberListToPurchases(true);
    消费清单.setHorizontalExtent(widest > 消费清单.Width() ? kWideListExtent : 0);
    消费清单.AddItems(std::move(lines));
}

void 会员视窗::消费清单_Click() {
    删除或退货.setVisible(false);
    const int row = purchaseHistory.rowOfListLine(消费清单.ListIndex());
    if (row < 0) return;
    selectedHistoryRow = row;
    const PurchaseRow& chosen = purchaseHistory.rows()[static_cast<std::size_t>(row)];
    selectedRecordIndex = static_cast<int>(chosen.fileLine);
    selectedSaleFile = saleFileNameOf(chosen.year, chosen.month);
    按钮说明.setCaption("");  // an earlier line's hint would name the wrong goods
    删除或退货.setVisible(true);
    删除或退货.ZOrder(0);
}

void 会员视窗::消费清单_MouseMove(int, int, double, double) {
    if (消费清单.ListCount() > 0) setHint("点击清单中客户可进行 款项结清 或修改 取货金额");
}

void 会员视窗::确定删除_MouseMove(int, int, double, double) {
    按钮说明.setCaption("删除记录\r\n\r\n会将 " + purchaseHistory.paddedCell(selectedHistoryRow, kProductColumn));
}

void 会员视窗::确定退货_MouseMove(int, int, double, double) {
    按钮说明.setCaption("进行退货\r\n\r\n会将 " + purchaseHistory.paddedCell(selectedHistoryRow, kProductColumn) +
                        "\r\n购买数量 " + purchaseHistory.paddedCell(selectedHistoryRow, kQuantityColumn) +
                        " 将退回库存数量中");
}

// ---- Delete and return ----

std::optional<ListedPurchase> 会员视窗::stillListedPurchase() {
    if (selectedHistoryRow < 0 || selectedHistoryRow >= purchaseHistory.count()) return std::nullopt;
    const ListedPurchase listed = listedPurchaseOf(purchaseHistory, selectedHistoryRow, selectedRecordIndex);
    ListedLineCheck check = ListedLineCheck::Changed;
    if (isMemberRow(selectedMember) &&
        memberKeyOf(chosenMember().registrationDate, chosenMember().memberName) == listed.memberKey)
        check = checkListedPurchase(listed);
    if (check == ListedLineCheck::Listed) return listed;
    if (check == ListedLineCheck::Changed)
        showExclamation("交易记录已经变更，消费清单将重新读取，请重新选择要处理的交易资料", "资料变更提示");
    读取购买史();
    return std::nullopt;
}

bool 会员视窗::takeChosenLineOut(SaleLineRecord& removed) {
    const std::optional<ListedPurchase> listed = stillListedPurchase();
    if (!listed) return false;
    if (removeListedPurchase(*listed, removed)) return true;
    读取购买史();
    return false;
}

bool 会员视窗::confirmTakeBack(const char* action, const char* consequence) {
    const std::string product = purchaseHistory.paddedCell(selectedHistoryRow, kProductColumn);
    return msgBox("确定要将 " + product + " 的交易资料进行" + action + "动作吗 ?\r\n" + consequence,
                  MsgButtons::YesNo, MsgIcon::Question, "删除资料") == MsgAnswer::Yes;
}

void 会员视窗::确定删除_Click() {
    SaleLineRecord removed;
    if (confirmTakeBack("删除", "删除后，此交易记录将会取消，库存量不会增加回数量") && memberFileWritable() &&
        takeChosenLineOut(removed)) {
        // The spending is lowered in the member's row itself: what the entry
        // form shows is not stored with it.
        MemberRecord& member = chosenMember();
        member.amountSpent = spendingAfterDelete(member.amountSpent, removed.lineAmount);
        if (覆盖会员客户档案()) {
            msgBox("完成 : 交易资料删除", MsgButtons::Ok, MsgIcon::None, kDoneTitle);
            新增预设值();
            showInformation("完成会员客户资料修改", kDoneTitle);
        } else {
            读取购买史();
            reloadMembers();
        }
    }
    删除或退货.setVisible(false);
}

void 会员视窗::确定退货_Click() {
    SaleLineRecord removed;
    if (confirmTakeBack("退货", "退货后，此交易记录将会删除，库存量将会增加回数量") && memberFileWritable() &&
        stockSaveGuard.allowSave("库存资料") && takeChosenLineOut(removed)) {
        bool done = giveBackPurchase(removed).written;
        if (done) {
            MemberRecord& member = chosenMember();
            member.amountSpent = spendingAfterReturn(member.amountSpent, removed.lineAmount);
            done = 覆盖会员客户档案();
        }
        if (done) msgBox("完成商品退货纪录", MsgButtons::Ok, MsgIcon::None, kDoneTitle);
        读取购买史();
        readSharedTablesAgain();
        reloadMembers();
    }
    删除或退货.setVisible(false);
}

void 会员视窗::readSharedTablesAgain() {
    if (fileExists(kCatalogueFile)) 读取出售设定();
    if (fileExists(kStockFile)) 读取库存商品();
}

}  // namespace tallyro
