// Storing the entry panel's item: the texts cleaned and the dates checked
// first; a new item (or a new batch of one) saved as a further stock row,
// or the chosen record changed with the other batches of its item and the
// catalogue links that name it.  The completion is told only once every
// write has succeeded; after a failed one the tables are read again from
// the files, and the panel keeps what was typed.
#include "stock/库存管理.h"

#include "platform/amounts.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stock/stock_changes.h"
#include "stores/catalogue_store.h"
#include "stores/stock_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr const char* kModifiedText = "完成资料修改";

}  // namespace

void 库存管理::wireStoringEvents() {
    商品储存.Click = [this] { 商品储存_Click(); };
    商品修改.Click = [this] { 商品修改_Click(); };
    删除.Click = [this] { 删除_Click(); };
    删除.MouseMove = [this](int b, int s, double x, double y) { 删除_MouseMove(b, s, x, y); };
    查询出售.Tick = [this] { 查询出售_Timer(); };
    直接出售.Click = [this] { 直接出售_Click(); };
    捕货方式.Click = [this](int index) { 捕货方式_Click(index); };
    补货数量.KeyPress = [this](int& k) { 补货数量_KeyPress(k); };
    补货数量.Change = [this] { 补货数量_Change(); };
    确定补数.Click = [this] { 确定补数_Click(); };
    关闭窗.Click = [this] { 关闭窗_Click(); };
    关闭窗.MouseMove = [this](int b, int s, double x, double y) { 关闭窗_MouseMove(b, s, x, y); };
    补货窗.MouseMove = [this](int b, int s, double x, double y) { 补货窗_MouseMove(b, s, x, y); };
}

int 库存管理::selectedRecord() const {
    if (selectedRow < 0 || selectedRow >= workingRowCount) return -1;
    const double record =
        numberOf(workingRows[static_cast<std::size_t>(selectedRow)][workingColumn::recordIndex]);
    if (record < 0 || record >= stockCount) return -1;
    return static_cast<int>(record);
}

// ---- Shared steps ----

// Each cleaned text goes back into its field, whose change handling runs.
void 库存管理::cleanEntryTexts() {
    for (forms::TextBox* field : {&条码编号, &物品类别, &商品名称, &规格名称, &进货厂商, &备注})
        if (!field->Text().empty()) field->setText(过滤特殊字元(field->Text()));
}

bool 库存管理::entryDatesValid(bool openPicker) {
    switch (entryDateFault(进货日期.Text(), 生产日期.Text())) {
        case EntryDateFault::PurchaseDate:
            if (openPicker) 进货日期_Click();
            操纵说明1.setCaption("进货日期 输入错误");
            return false;
        case EntryDateFault::ProductionDate:
            if (openPicker) 生产日期_Click();
            操纵说明1.setCaption("生产日期 输入错误");
            return false;
        case EntryDateFault::None: break;
    }
    return true;
}

// The price and quantity typed make an amount the figures hold; otherwise
// the refusal names the quantity box by its caption (库存数量, or 补货数量
// for a new batch), or the price box when the price alone is too large.
bool 库存管理::enteredAmountHeld() {
    const double price = numberOf(进货价.Text());
    if (exactAmountOf(price, numberOf(库存数量.Text()))) return true;
    const bool priceAlone = !exactAmountOf(price, 1);
    showCritical(amountBeyondFiguresMessage(标签[priceAlone ? 8 : 3].Caption()), "错误提示");
    forms::TextBox& box = priceAlone ? 进货价 : 库存数量;
    box.SetFocus();
    box.selectAll();
    return false;
}

StockRow 库存管理::enteredStockRow() const {
    StockRow row;
    row.barcode = 条码编号.Text();
    row.category = 物品类别.Text();
    row.productName = 商品名称.Text();
    row.spec = 规格名称.Text();
    row.purchaseDate = 进货日期.Text();
    row.purchasePrice = 进货价.Text();
    row.quantity = 库存数量.Text();
    row.lowStockLevel = 不足提示量.Text();
    row.productionDate = 生产日期.Text();
    row.shelfLife = 保质期.Text();
    row.expiryReminder = 过期提醒.Value() == 1 ? "1" : "0";
    row.supplier = 进货厂商.Text();
    row.remark = 备注.Text();
    return row;
}

// At once, so that no further click works on rows the file does not hold.
void 库存管理::reloadStockNow() { 读取档案_Timer(); }

// ---- Save ----

// An item whose key exists already is stored as a further batch.
void 库存管理::商品储存_Click() {
    cleanEntryTexts();
    if (!entryDatesValid()) return;
    if (!enteredAmountHeld()) return;
    if (!stockTableHasRoom()) {
        showCritical(kStockLimitMessage, "错误提示");
        return;
    }
    addStockRow(enteredStockRow());
    if (!储存库存商品()) {
        reloadStockNow();
        return;
    }
    showInformation("完成资料纪录", "完成提示");
    恢复预设.setTag("1");
    恢复预设.setEnabled(true);
    查询清单.Clear();
    读取档案.setEnabled(true);
    功能选项[0].setEnabled(true);
}

// ---- Modify ----

void 库存管理::商品修改_Click() {
    cleanEntryTexts();
    if (!entryDatesValid()) return;
    if (!enteredAmountHeld()) return;
    const int record = selectedRecord();
    if (record < 0) return;
    // The list is rebuilt in table order, where working row and record agree.
    selectedRow = record;
    if (!writeModifiedItem()) return;
    showInformation(kModifiedText, "完成修改提示");
    操纵说明1.setCaption(kModifiedText);  // the modify button goes with the form
    读取档案.setEnabled(true);
    查询清单.Clear();
    功能选项[0].setValue(true);
}

// Both files are written, the catalogue first, also when the key stays.
// When the stock cannot be written the catalogue file is put back, so its
// links never name a key the stock file does not hold.
bool 库存管理::writeModifiedItem() {
    const StockRow entered = enteredStockRow();
    const std::string oldKey = modifyStockRecord(selectedRow, entered);
    rekeyCatalogueLinks(oldKey, stockKeyOf(entered));
    const FileSnapshot catalogue(kCatalogueFile);
    bool written = 储存出售设定();
    if (written && !储存库存商品()) {
        written = false;
        if (!catalogue.restore())
            showCritical("库存资料无法储存，出售资料已经改用新的库存名称且无法还原，请在问题排除后再按 [修改] 储存一次",
                         "储存失败 提示");
    }
    if (written) return true;
    if (fileExists(kCatalogueFile)) 读取出售设定();
    else catalogueCount = 0;
    reloadStockNow();
    return false;
}

}  // namespace tallyro
