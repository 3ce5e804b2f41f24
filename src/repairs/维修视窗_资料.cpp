// The repairs window's orders and their file: the loader, and the handlers
// that append, complete, collect, delete and modify an order.  Each changes
// the file, shows its completion message and then starts the loader; a
// failed write is reported by the file layer, no completion follows, and the
// loader shows what the file holds.
#include "repairs/维修视窗.h"

#include "platform/services.h"
#include "repairs/repair_board.h"
#include "stores/text_routines.h"

namespace tallyro {

void 维修视窗::读取会员资料_Timer() {
    // Off first: the messages below must not let the timer run again.
    读取会员资料.setEnabled(false);
    for (int row = 0; row < kBoardRows; ++row) {
        clearRowB(row);
        clearRowA(row);
    }
    for (forms::Control* popup : {static_cast<forms::Control*>(&数字框), static_cast<forms::Control*>(&日期框),
                                  static_cast<forms::Control*>(&历史清单框), static_cast<forms::Control*>(&新增维修窗)})
        popup->setVisible(false);
    清单宽度.setTag("0");
    // What the hint line and the info box said belongs to the board as it
    // was: they start afresh, and the info box follows the pointer again.
    setHint(kOpeningHint);
    查询[0].setCaption("");
    查询[1].setCaption("");

    const RepairLoad load = loadRepairFile(repairTable);
    if (load.full) {
        setHint(kRepairLimitHint);
        showCritical(kRepairLimitMessage, "错误提示");
    }
    if (!load.damagedLines.empty() && !damageReported_) {
        damageReported_ = true;
        showExclamation("维修记录档案" + namedLines(load.damagedLines) + "资料格式错误，已保留在档案中，无法显示",
                        "错误提示");
    }
    if (repairTable.repairCount > 0) {
        写入表格();
    } else if (!维修资料清单.Visible()) {
        showBoard(true);
    }
    if (维修资料清单.Visible()) 自动排列.setEnabled(true);
}

void 维修视窗::showBoard(bool visible) {
    for (forms::PictureBox* part : {&维修窗A, &修选窗A, &维修窗B, &修选窗B}) part->setVisible(visible);
}

RepairRecord 维修视窗::panelFields() const {
    return {"",
            送修人.Text(),   电话.Text(),     购买日期.Text(), 送修商品.Text(),
            商品金额.Text(), 故障现象.Text(), 备注.Text(),     登记日期.Text(),
            修好日期.Text(), 维修费.Text(),   手续费.Text(),   修理位置.Text()};
}

bool 维修视窗::isLoadedOrder(int recordIndex) const {
    return recordIndex >= 0 && recordIndex < repairTable.repairCount;
}

bool 维修视窗::覆盖档案() { return rewriteRepairFile(repairTable); }

void 维修视窗::可否储存() {
    新增储存.setEnabled(false);
    储存修改.setEnabled(false);
    if (canSaveOrder(panelFields())) {
        新增储存.setEnabled(true);
        储存修改.setEnabled(true);
    }
}

void 维修视窗::可否修好() { 修好储存.setEnabled(canMarkRepaired(panelFields())); }

void 维修视窗::新增储存_Click() {
    hidePopups(true, true, true);
    if (送修人.Text().empty()) {
        showCritical("送修人姓名一定要输入", "错误提示");
        return;
    }
    if (电话.Text().empty()) {
        showCritical("联络电话一定要输入", "错误提示");
        return;
    }
    // The table holds 999 orders: one more would be written where no load
    // reaches it, and a rewrite would have to carry it unseen.
    if (repairTable.repairCount >= kRepairLimit) {
        showCritical(kRepairFullNotSavedMessage, "错误提示");
        return;
    }
    // A failed append keeps the panel open with what was typed.
    if (!appendRepair(panelFields())) return;
    showInformation("完成新增维修客户资料", "完成提示");
    新增维修.setPicture(新增图1.Picture());
    读取会员资料.setEnabled(true);
}

void 维修视窗::修好储存_Click() {
    hidePopups(true, true, false);
    if (!isLoadedOrder(selectedRepair)) return;
    markRepaired(repairTable.repairRecords[static_cast<std::size_t>(selectedRepair)], panelFields());
    if (覆盖档案()) showInformation("完成商品维修完成记录", "完成提示");
    读取会员资料.setEnabled(true);
    forgetChosenOrder();
}

void 维修视窗::确定取走_Click(int index) {
    const int recordIndex = recordIndexOf(确定取走[index].Tag());
    if (isLoadedOrder(recordIndex)) {
        RepairRecord& order = repairTable.repairRecords[static_cast<std::size_t>(recordIndex)];
        if (askYesNo("确定 " + order.goods + " 维修商品已经取走了吗 ?", "商品取走")) {
            order.repairStatus = "2";
            if (覆盖档案()) showExclamation("完成维修商品取走记录", "完成提示");
            读取会员资料.setEnabled(true);
        }
    }
    亮起框.setVisible(false);
}

void 维修视窗::删除_Click() {
    if (!isLoadedOrder(selectedRepair)) return;
    const RepairRecord& order = repairTable.repairRecords[static_cast<std::size_t>(selectedRepair)];
    if (!askYesNo("确定删除 " + order.goods + " 的维修资料吗 ?", "删除资料")) return;
    const bool written = rewriteRepairFile(repairTable, selectedRepair);
    forgetChosenOrder();
    新增维修窗.setVisible(false);
    if (written) showInformation("完成资料移除", "删除完成提示");
    读取会员资料.setEnabled(true);
}

// The reload that follows a change closes the order panel: no order stays
// chosen for a delete, a completion or a further change.
void 维修视窗::forgetChosenOrder() {
    selectedRepair = -1;
    disableDelete();
}

void 维修视窗::disableDelete() {
    删除.setEnabled(false);
    删除.setPicture(删除灰.Picture());
}

void 维修视窗::enableDelete() {
    删除.setEnabled(true);
    删除.setPicture(删除图1.Picture());
}

void 维修视窗::删除_MouseDown(int, int, double, double) { 删除.setPicture(删除图2.Picture()); }

void 维修视窗::删除_MouseUp(int, int, double, double) { 删除.setPicture(删除图1.Picture()); }

void 维修视窗::储存修改_Click() {
    if (!isLoadedOrder(selectedRepair)) return;
    storeModification(repairTable.repairRecords[static_cast<std::size_t>(selectedRepair)], 修改.Tag(),
                      panelFields());
    if (覆盖档案()) showInformation("完成修改记录", "完成修改提示");
    读取会员资料.setEnabled(true);
    forgetChosenOrder();
}

}  // namespace tallyro
