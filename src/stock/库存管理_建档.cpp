// The entry workflow: the checks after every edit that guide the user to
// the next entry and show the end buttons, the new-item check behind the
// sale-price panel, the deferred reset of the panel, and the clear button.
#include "stock/库存管理.h"

#include "catalogue/entry_rules.h"
#include "stock/stock_entry.h"
#include "stores/stock_store.h"

namespace tallyro {

void 库存管理::hideEndButtons() {
    商品储存.setVisible(false);
    商品修改.setVisible(false);
}

void 库存管理::closePickers() {
    for (forms::Control* popup : std::initializer_list<forms::Control*>{
             &保质期限框, &日期选项[0], &日期选项[1], &历史清单框, &厂商框})
        popup->setVisible(false);
}

void 库存管理::closeEntryPopups() {
    closePickers();
    数字框.setVisible(false);
}

// The field shows its number plainly; a text already plain is left alone,
// so its change handling does not run again.  The caret goes behind the
// number, so typing goes on where it was.
void 库存管理::rewriteAsNumber(forms::TextBox& field) {
    if (field.Text().empty()) return;
    std::string tidied = tidiedNumber(field.Text());
    if (tidied != field.Text()) field.setTextCaretAtEnd(std::move(tidied));
}

void 库存管理::建档流程() {
    历史清单框.setVisible(false);
    if (功能选项[1].Value()) 商品储存.setVisible(true);
    if (功能选项[2].Value()) 商品修改.setVisible(true);
    const bool typing = typingFigure();
    for (forms::TextBox* field : {&进货价, &库存数量, &不足提示量}) rewriteAsNumber(*field);
    if (!typing) figureBeingTyped = nullptr;  // the check's own tidying is no typing

    const std::optional<std::string_view> missing = missingEntryHint(
        {物品类别.Text(), 商品名称.Text(), 进货日期.Text(), 进货价.Text(), 库存数量.Text()});
    if (missing) {
        操纵说明1.setCaption(std::string(*missing));
        hideEndButtons();
    } else if (!entryDatesPairUp()) {
        hideEndButtons();
    } else if ((商品储存.Visible() || 商品修改.Visible()) && !entryDatesValid(!typingFigure())) {
        hideEndButtons();
    }
    if (商品储存.Visible() || 商品修改.Visible()) 操纵说明1.setCaption("资料正确可进行储存");
    出售资料窗.setVisible(newItemFlag && 商品储存.Visible());
}

// The missing one's picker opens and writes its own hint; while a figure is
// typed the hint alone asks for it.
bool 库存管理::entryDatesPairUp() {
    const bool produced = !生产日期.Text().empty(), lasting = !保质期.Text().empty();
    if (produced == lasting) return true;
    if (typingFigure()) 操纵说明1.setCaption(produced ? "请选择 商品保质期限" : "请输入 生产日期");
    else if (produced) 保质期_Click();
    else 生产日期_Click();
    return false;
}

// ---- A figure typed ----

bool 库存管理::typingFigure() const { return figureBeingTyped && figureBeingTyped->hasFocus(); }

void 库存管理::figureChanged(forms::TextBox& box) {
    if (box.hasFocus()) figureBeingTyped = &box;
    建档流程();
}

void 库存管理::checkTypedFigure() {
    figureBeingTyped = nullptr;
    建档流程();
}

void 库存管理::endFigure() {
    if (figureBeingTyped) checkTypedFigure();
}

// The picker the check opens would take the focus from the box the person
// went to.
void 库存管理::figureLeft(const forms::TextBox& box) {
    if (figureBeingTyped != &box) return;
    forms::Control* movedTo = ActiveControl();
    checkTypedFigure();
    if (movedTo && ActiveControl() != movedTo) movedTo->SetFocus();
}

void 库存管理::新旧商品查询() {
    newItemFlag = !stockItemExists(物品类别.Text(), 商品名称.Text(), 规格名称.Text(), stockTable, stockCount);
    出售资料窗.setVisible(newItemFlag);
}

// ---- The reset ----

void 库存管理::恢复预设_Timer() {
    恢复预设.setEnabled(false);  // first, so that a failing step cannot make it tick on
    for (forms::Control* popup : std::initializer_list<forms::Control*>{
             &数字框, &商品修改, &保质期限框, &日期选项[0], &日期选项[1], &历史清单框})
        popup->setVisible(false);
    if (恢复预设.Tag() == "1") {
        emptyEntry();
        if (增加.Visible()) 条码编号.SetFocus();
        操纵说明1.setCaption(kStockBarcodeHint);
        hideEndButtons();
    } else if (恢复预设.Tag() == "2") {
        商品修改.setVisible(true);
    }
}

// Each field is emptied as if by hand, so its change handling runs.
void 库存管理::emptyEntry() {
    for (forms::TextBox* field :
         {&条码编号, &物品类别, &商品名称, &规格名称, &进货日期, &进货价, &库存数量})
        field->setText("");
    标签[3].setCaption("库存数量");
    for (forms::TextBox* field : {&不足提示量, &生产日期, &保质期}) field->setText("");
    过期提醒.setValue(0);
    for (int i : 保期选择.indices()) 保期选择[i].setValue(false);
    for (forms::TextBox* field : {&备注, &定价, &会员价, &优惠价, &税金, &多件数, &多件价}) field->setText("");
    直接出售.setVisible(false);
    进货厂商.setText("");
}

// ---- The clear button and the panel ----

void 库存管理::清除表格_MouseDown(int, int, double, double) {
    清除表格.setPicture(forms::图库::picture("取消图", 2));
    恢复预设.setTag("1");
    恢复预设.setEnabled(true);
}

void 库存管理::清除表格_MouseMove(int, int, double, double) {
    if (清除表格.Tag() != "0") return;
    清除表格.setPicture(forms::图库::picture("取消图", 1));
    清除表格.setTag("1");
}

void 库存管理::清除表格_MouseUp(int, int, double, double) {
    清除表格.setPicture(forms::图库::picture("取消图", 1));
}

void 库存管理::增加_MouseMove(int, int, double, double) {
    关闭视窗[1].setPicture(forms::图库::picture("关闭暗"));
    if (清除表格.Tag() != "1") return;
    清除表格.setTag("0");
    清除表格.setPicture(forms::图库::picture("取消图", 0));
}

void 库存管理::增加_Click() {
    操纵说明1.setCaption("");
    closeEntryPopups();
}

}  // namespace tallyro
