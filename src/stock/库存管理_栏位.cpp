// The entry fields: the characters each takes, what Enter does, the hints
// and pickers their clicks open, the edits that run the workflow, and the
// barcode lookup that fills the panel from a stock item.
#include "stock/库存管理.h"

#include "catalogue/entry_rules.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "stock/stock_entry.h"
#include "stores/stock_store.h"

namespace tallyro {

// ---- Clicks ----

void 库存管理::条码编号_Click() {
    closeEntryPopups();
    操纵说明1.setCaption(kStockBarcodeHint);
}

void 库存管理::备注_Click() {
    closeEntryPopups();
    操纵说明1.setCaption("对此库存需要注意的问题记录");
}

bool 库存管理::startNumberEntry(forms::TextBox& field, std::string hint) {
    closePickers();
    if (!field.canTakeFocus()) return false;
    field.SetFocus();
    操纵说明1.setCaption(std::move(hint));
    return true;
}

void 库存管理::进货价_Click() {
    if (startNumberEntry(进货价, "请输入 进货价 金额")) openKeypadBeside(1, 进货价);
}

void 库存管理::库存数量_Click() {
    if (startNumberEntry(库存数量, "请输入 库存数量")) openKeypadBeside(2, 库存数量);
}

void 库存管理::不足提示量_Click() {
    if (startNumberEntry(不足提示量,
                         "请输入 安全提示数量 (当库存数量少于 此设定 将会自动出现提示) 没输入表示不提醒"))
        openKeypadBeside(3, 不足提示量);
}

// Without a category the categories open under their field first, and the
// focus goes there.
void 库存管理::商品名称_Click() {
    商品名称.setTag(商品名称.Text());
    closeEntryPopups();
    if (!isFilledIn(物品类别.Text())) {
        openPickList(物品类别, "1");
        物品类别.SetFocus();
        return;
    }
    openPickList(商品名称, "2");
}

void 库存管理::规格名称_Click() {
    closeEntryPopups();
    if (!isFilledIn(物品类别.Text())) {
        openPickList(物品类别, "1");
        物品类别.SetFocus();
    } else if (!isFilledIn(商品名称.Text())) {
        openPickList(商品名称, "2");
    } else {
        openPickList(规格名称, "3");
    }
}

// ---- Keys ----

void 库存管理::条码编号_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Text, keyAscii);
    if (keyAscii == 13 && !条码编号.Text().empty() && 功能选项[1].Value()) {
        lookUpBarcode();
        建档流程();
    }
}

void 库存管理::商品名称_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Text, keyAscii);
    if (keyAscii == 13 && 进货日期.Text().empty()) 进货日期_Click();
}

void 库存管理::进货价_KeyPress(int& keyAscii) {
    数字框.setVisible(false);
    filterEntryKey(EntryKeys::Decimal, keyAscii);
    if (keyAscii != 13) return;
    endFigure();
    if (库存数量.Text().empty()) 库存数量.SetFocus();
    else focusEndButton();
}

void 库存管理::库存数量_KeyPress(int& keyAscii) {
    数字框.setVisible(false);
    filterEntryKey(EntryKeys::Digits, keyAscii);
    if (keyAscii != 13) return;
    endFigure();
    if (进货价.Text().empty()) 进货价.SetFocus();
    else focusEndButton();
}

void 库存管理::不足提示量_KeyPress(int& keyAscii) {
    数字框.setVisible(false);
    filterEntryKey(EntryKeys::Digits, keyAscii);
    if (keyAscii != 13) return;
    endFigure();
    if (进货价.Text().empty()) 进货价.SetFocus();
    else if (库存数量.Text().empty()) 库存数量.SetFocus();
    else focusEndButton();
}

void 库存管理::focusEndButton() {
    if (商品储存.Visible()) 商品储存.SetFocus();
    else if (商品修改.Visible()) 商品修改.SetFocus();
}

// A picker the check opened has taken the focus; otherwise the box of the
// first entry still missing takes it, or, the entry complete, the end
// button.
void 库存管理::focusWhereEntryGoesOn() {
    if (日期选项[0].Visible() || 日期选项[1].Visible() || 保质期限框.Visible()) return;
    for (forms::TextBox* box : {&物品类别, &商品名称, &进货日期, &进货价, &库存数量}) {
        if (box->Text().empty()) {
            box->SetFocus();
            return;
        }
    }
    focusEndButton();
}

// ---- Edits ----

void 库存管理::商品名称_Change() {
    历史清单框.setVisible(false);
    if (商品名称.Text().empty()) 规格名称.setText("");
    新旧商品查询();
    建档流程();
}

void 库存管理::规格名称_Change() {
    历史清单框.setVisible(false);
    新旧商品查询();
}

// While the price may still change with the next key ("12.", "1.0") it is
// not tidied, or "1.05" could never be typed.
void 库存管理::进货价_Change() {
    if (!isUnfinishedDecimal(进货价.Text())) figureChanged(进货价);
}

void 库存管理::库存数量_Change() { figureChanged(库存数量); }

// ---- The barcode lookup ----

// The first stock item with the barcode typed fills the panel, bought
// today; each field is set as if typed, so its change handling runs.
void 库存管理::lookUpBarcode() {
    const int row = firstRowWithBarcode(条码编号.Text(), stockTable, stockCount);
    if (row < 0) return;
    const StockRow found = stockTable[static_cast<std::size_t>(row)];
    条码编号.setText(found.barcode);
    物品类别.setText(found.category);
    商品名称.setText(found.productName);
    规格名称.setText(found.spec);
    进货日期.setText(dateText(today()));
    进货价.setText(found.purchasePrice);
    库存数量.setText(found.quantity);
    不足提示量.setText(found.lowStockLevel);
    生产日期.setText(found.productionDate);
    保质期.setText(found.shelfLife);
    过期提醒.setValue(numberOf(found.expiryReminder) == 1 ? 1 : 0);
    进货厂商.setText(found.supplier);
    备注.setText(found.remark);
}

}  // namespace tallyro
