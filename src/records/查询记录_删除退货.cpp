// Deleting or returning the picked sale line: the line is checked against
// its file first; a delete only removes it, a return also lowers the
// product's sold count in the catalogue and gives the quantity back to the
// stock of its materials.  What the window shows is read again afterwards.
#include "platform/number.h"
#include "platform/services.h"
#include "records/查询记录.h"
#include "stores/catalogue_store.h"
#include "stores/sale_returns.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"

namespace tallyro {

using forms::图库;

namespace {

constexpr const char* kFileQuery = "档案查询";
constexpr const char* kReceipts = "每笔交易查询";

// The last catalogue row of the item's barcode, category, name and spec, or -1.
int lastCatalogueRowOf(const SoldItem& item) {
    for (int row = catalogueCount - 1; row >= 0; --row) {
        const CatalogueRow& c = catalogueTable[static_cast<std::size_t>(row)];
        if (c.barcode == item.barcode && c.category == item.category && c.productName == item.productName &&
            c.spec == item.spec)
            return row;
    }
    return -1;
}

void reloadCatalogueAndStock() {
    if (fileExists(kCatalogueFile)) 读取出售设定();
    if (fileExists(kStockFile)) 读取库存商品();
}

}  // namespace

void 查询记录::refreshByMode() {
    const std::string mode = 查询功能.Text();
    if (mode == kFileQuery) 返回_Click();
    else if (mode == kReceipts) 每笔日期_Click();
}

bool 查询记录::pickStillOnFile() {
    if (chosenLine && stillOnFile(*chosenLine)) return true;
    showExclamation("此交易记录已被变更，请重新查询", "问题提示");
    return false;
}

// ---- Delete -------------------------------------------------------------------

void 查询记录::确定删除_Click() {
    if (chosenLine) {
        const ChosenSaleLine chosen = *chosenLine;
        if (msgBox("确定要将 " + chosen.line.productName + " 的交易资料进行删除动作吗 ?\r\n" +
                       "删除后，此交易记录将会取消，库存量不会增加回数量",
                   MsgButtons::YesNo, MsgIcon::Question, "删除资料") == MsgAnswer::Yes) {
            if (pickStillOnFile()) {
                selectedRecordIndex = static_cast<int>(chosen.lineIndex);
                删除出售记录(chosen.year, chosen.month, selectedRecordIndex);
            }
            chosenLine.reset();
            refreshByMode();
        }
    }
    删除或退货.setVisible(false);
}

void 查询记录::删除清单_Click() { 确定删除_Click(); }

// ---- Return -------------------------------------------------------------------

void 查询记录::退货按钮_Click() {
    if (!chosenLine) return;
    const ChosenSaleLine chosen = *chosenLine;
    if (msgBox("确定要将 " + chosen.line.productName + " 的交易资料进行退货动作吗 ?\r\n" +
                   "退货后，此交易记录将会删除，库存量将会增加回数量",
               MsgButtons::YesNo, MsgIcon::Question, "删除资料") == MsgAnswer::Yes) {
        if (pickStillOnFile()) returnChosenLine(chosen);
        chosenLine.reset();
    }
    refreshByMode();
}

void 查询记录::确定退货_Click() {
    删除或退货.setVisible(false);
    退货按钮_Click();
}

// Each step runs only when the one before it was written; the user is told
// how far it got, and the shared tables are read again from the files in
// every case.
void 查询记录::returnChosenLine(const ChosenSaleLine& chosen) {
    const SaleLineRecord& line = chosen.line;
    const SoldItem item{line.barcode, line.category, line.productName, line.spec};
    if (lastCatalogueRowOf(item) < 0) {
        showCritical("出售设定中查无此商品，无法退回库存；如要取消此交易请使用 [删除]", "错误提示");
        return;
    }
    const double quantity = static_cast<double>(roundHalfEven(numberOf(line.quantity)));
    selectedRecordIndex = static_cast<int>(chosen.lineIndex);
    if (!删除出售记录(chosen.year, chosen.month, selectedRecordIndex)) {
        showCritical("退货没有完成，交易记录、出售设定与库存都没有变更", "错误提示");
    } else {
        // Every line of the product gives back its sold count; the stock goes
        // back through the links of the last one, the row found above.
        const GiveBack back =
            giveBackReturnedQuantity(item, quantity, {CatalogueLines::Every, StockReturn::LinksOfLastProduct});
        if (back.written && back.catalogueMatched)
            showInformation("完成出售退货纪录", "完成提示");
        else if (!back.written && back.stockRowsRaised > 0)  // the catalogue was written, the stock not
            showCritical("交易记录已删除，出售设定已更新，但库存未更新", "错误提示");
        else
            showCritical("交易记录已删除，但出售设定与库存未更新", "错误提示");
    }
    reloadCatalogueAndStock();
}

// ---- The box's buttons --------------------------------------------------------

void 查询记录::确定删除_MouseDown(int, int, double, double) { 确定删除.setPicture(forms::Picture()); }

void 查询记录::确定删除_MouseUp(int, int, double, double) { 确定删除.setPicture(图库::picture("删退货图", 0)); }

void 查询记录::确定删除_MouseMove(int, int, double, double) {
    const std::string name = chosenLine ? chosenLine->line.productName : std::string();
    按钮说明.setCaption("删除记录\r\n\r\n会将 " + name + " 交易记录删除");
}

void 查询记录::确定退货_MouseDown(int, int, double, double) { 确定退货.setPicture(forms::Picture()); }

void 查询记录::确定退货_MouseUp(int, int, double, double) { 确定退货.setPicture(图库::picture("删退货图", 1)); }

void 查询记录::确定退货_MouseMove(int, int, double, double) {
    const std::string name = chosenLine ? chosenLine->line.productName : std::string();
    const std::string quantity = chosenLine ? chosenLine->line.quantity : std::string();
    按钮说明.setCaption("进行退货 (会员请至，会员功能进行退货)\r\n\r\n会将 " + name + " 交易记录删除\r\n购买数量 " +
                        quantity + " 将退回库存数量中");
}

}  // namespace tallyro
