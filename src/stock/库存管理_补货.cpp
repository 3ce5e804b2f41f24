// The restock panel of one stock item, opened narrow beside the dashboard,
// the stock list or the quick name list with its four ways: add a
// restocked quantity or deduct a returned one (the panel widens to take the
// quantity, and the item's quantity is changed in place and written), or
// hand the item to the entry panel as a new batch or to be modified.
#include "stock/库存管理.h"

#include "catalogue/entry_rules.h"
#include "frame/window_frame.h"
#include "platform/amounts.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stock/stock_changes.h"
#include "stock/stock_design.h"
#include "stores/stock_store.h"

namespace tallyro {

using stock_design::hiddenPanel;
using stock_design::plainLabel;

namespace {

constexpr double kRestockPanelFullWidth = 4035;
const char* const kRestockWays[4] = {"加入 补货数量", "扣除 退货数量", "新增 补货资料", "修改 库存资料"};

}  // namespace

// The four ways fill the narrow part the openers show; the quantity, the
// confirm button and the close button stand in the part the first two
// ways reveal.
void 库存管理::createRestockPanel() {
    hiddenPanel(补货窗, 6720, 0, kRestockPanelFullWidth, 1170);
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& way = 捕货方式.add(i);
        way.setCaption(kRestockWays[i]);
        way.Move(120, 60 + 255.0 * i, 1875, 255);
        way.setBackColor(stock_design::kPanel);
    }
    // Past the narrow part's edge; the box as wide as a count of ten figures.
    plainLabel(Label6, "数量", 2130, 135);
    补货数量.Move(2535, 90, 1035, 300);
    补货数量.setInputMethodEnabled(false);
    补货数量.setFigureBound(FigureBound::whole32(), "补货数量");
    确定补数.Move(2220, 510, 1695, 540);
    确定补数.setEnabled(false);
    stock_design::squareButton(关闭窗, "关闭暗", kRestockPanelFullWidth - 375, 60);
}

void 库存管理::捕货方式_Click(int index) {
    确定补数.setTag("");
    const int record = static_cast<int>(numberOf(补货窗.Tag()));
    switch (index) {
        case 0: widenRestockPanel("确定 加入数量"); break;
        case 1: widenRestockPanel("确定 扣除数量"); break;
        case 2: startNewBatch(record); break;
        case 3: openForModify(record); break;
        default: break;
    }
}

void 库存管理::widenRestockPanel(const char* confirmCaption) {
    补货数量.setText("");
    补货窗.setWidth(kRestockPanelFullWidth);
    补货窗.Cls();
    drawPanelFrame(补货窗, 补货窗.Width(), 补货窗.Height());
    确定补数.setCaption(confirmCaption);
    补货数量.SetFocus();
}

// The entry panel in add mode, filled from the item for its next batch:
// the dates and the quantity are left to the user (emptied first, so that
// no picker opens for the old ones while the rest is filled).
void 库存管理::startNewBatch(int record) {
    补货窗.setVisible(false);
    if (record < 0 || record >= stockCount) return;
    const StockRow item = stockTable[static_cast<std::size_t>(record)];
    功能选项[1].setValue(true);
    恢复预设.setTag("0");  // the mode's reset would empty the panel
    恢复预设.setEnabled(false);
    进货日期.setText("");
    库存数量.setText("");
    生产日期.setText("");
    过期提醒.setValue(0);
    条码编号.setTextSelected(item.barcode);  // it has the focus: a scan replaces it
    物品类别.setText(item.category);
    商品名称.setText(item.productName);
    规格名称.setText(item.spec);
    进货价.setText(item.purchasePrice);
    不足提示量.setText(item.lowStockLevel);
    保质期.setText(item.shelfLife);
    备注.setText(item.remark);
    进货厂商.setText(item.supplier);
    标签[3].setCaption("补货数量");
}

// The modify mode loads the record of the chosen working row.  A query may
// have left the item out of the working rows: the full list comes back
// then, laid out afresh when it is shown again.
void 库存管理::openForModify(int record) {
    补货窗.setVisible(false);
    if (record < 0 || record >= stockCount) return;
    if (!chooseRecord(record)) {
        重新写入();
        查询清单.Clear();
        chooseRecord(record);
    }
    功能选项[2].setValue(true);
}

// Digits only: the quantity has no point and no sign.
void 库存管理::补货数量_KeyPress(int& keyAscii) { filterEntryKey(EntryKeys::Digits, keyAscii); }

void 库存管理::补货数量_Change() { 确定补数.setEnabled(numberOf(补货数量.Text()) > 0); }

// The quantity is written first and the completion told only when the
// write succeeded; a failed write has been reported by the store, and the
// table is read again at once.
void 库存管理::确定补数_Click() {
    确定补数.setTag(快选种类.Text());
    const int record = static_cast<int>(numberOf(补货窗.Tag()));
    const double count = numberOf(补货数量.Text());
    bool written = true;
    if ((捕货方式[0].Value() || 捕货方式[1].Value()) && record >= 0 && record < stockCount) {
        const RestockWay way = 捕货方式[0].Value() ? RestockWay::Add : RestockWay::Deduct;
        StockRow& item = stockTable[static_cast<std::size_t>(record)];
        const std::string quantity = restockedQuantity(item.quantity, count, way);
        if (!exactAmountOf(numberOf(item.purchasePrice), numberOf(quantity))) {
            showCritical(amountBeyondFiguresMessage("补货数量"), "错误提示");
            补货数量.SetFocus();
            补货数量.selectAll();
            return;
        }
        item.quantity = quantity;
        written = 储存库存商品();
        if (written)
            showInformation(way == RestockWay::Add ? "完成库存数量 补充" : "完成库存数量 扣除", "完成提示");
    }
    补货窗.setVisible(false);
    if (written) 读取档案.setEnabled(true);
    else reloadStockNow();
}

void 库存管理::关闭窗_Click() { 补货窗.setVisible(false); }

void 库存管理::关闭窗_MouseMove(int, int, double, double) {
    关闭窗.setPicture(forms::图库::picture("关闭亮"));
}

void 库存管理::补货窗_MouseMove(int, int, double, double) {
    关闭窗.setPicture(forms::图库::picture("关闭暗"));
}

}  // namespace tallyro
