// Deleting the chosen stock record, and on request the clean-up of the
// catalogue afterwards: the products that name a stock item the reloaded
// stock no longer holds are dropped.  The reload (150 ms) is started before
// the clean-up question and the clean-up (200 ms) only after it, so the
// clean-up always compares with the stock as the file now holds it.
#include "stock/库存管理.h"

#include "platform/services.h"
#include "stock/stock_changes.h"
#include "stores/catalogue_store.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"

namespace tallyro {

void 库存管理::删除_Click() {
    补货窗.setVisible(false);
    const int record = selectedRecord();
    if (record < 0) return;
    const std::string& name = stockTable[static_cast<std::size_t>(record)].productName;
    if (!askYesNo("确定删除 " + name + " 的资料吗?", "删除资料")) return;
    selectedRecordIndex = record;
    if (!删除库存商品()) return;  // reported by the store; the file and the tables are as they were
    if (查询视窗.Visible()) 查询预设状态();
    读取档案.setEnabled(true);
    forgetDeletedRecord();
    if (stockCount > 0 && fileExists(kCatalogueFile) &&
        askYesNo("库存资料已经删除 是否查询 需要删除的 出售资料", "出售资料 自动删除")) {
        离开视窗.setVisible(false);
        查询出售.setEnabled(true);
    }
}

// A write that fails has been reported and leaves the file as it was; the
// catalogue is read again either way, so the tables hold what the file holds.
void 库存管理::查询出售_Timer() {
    查询出售.setEnabled(false);
    dropProductsWithoutTheirStock();
    离开视窗.setVisible(true);
    if (fileExists(kCatalogueFile)) 读取出售设定();
}

void 库存管理::删除_MouseMove(int, int, double, double) {
    if (const StockRow* record = chosenRecord())
        操纵说明1.setCaption("点击此纽 进行 (" + record->productName + ") 资料删除");
}

}  // namespace tallyro
