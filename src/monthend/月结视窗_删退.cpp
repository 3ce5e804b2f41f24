// Deleting or returning a line picked in the month transactions: the box
// with its two buttons and hints, the checks before anything is changed,
// and the reload of the customer's year afterwards.
#include "monthend/月结视窗.h"

#include "monthend/settlement_grid.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"
#include "stores/sale_returns.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr const char* kBoxHint = "请选择 对此交易进行 [删除] 或 [退货]";

// The first catalogue row of the line's goods, or -1.
int catalogueRowOf(const MonthSaleLine& line) {
    for (int row = 0; row < catalogueCount; ++row) {
        const CatalogueRow& c = catalogueTable[static_cast<std::size_t>(row)];
        if (c.barcode == line.barcode && c.category == line.category && c.productName == line.productName &&
            c.spec == line.spec)
            return row;
    }
    return -1;
}

}  // namespace

// The held line the picked row was built from.
const MonthSaleLine* 月结视窗::selectedSaleLine() const {
    if (selectedTransactionRow < 0) return nullptr;
    const std::string wanted = std::to_string(selectedRecordIndex);
    for (const MonthSaleLine& line : monthSaleLines)
        if (line.lineIndex == wanted) return &line;
    return nullptr;
}

// A file changed since it was read (by another window, or by hand) would
// make the stored position name another line.
bool 月结视窗::selectedLineStillStands(const MonthSaleLine& line) {
    if (saleLineStillStands(transactionYearText, transactionMonth, transactionCustomer, line)) return true;
    showCritical("交易记录档案 " + monthSalesPath(transactionYearText, transactionMonth) +
                     " 已经变更，所选的交易资料已不在原位置，没有删除任何资料，请重新点选该月份",
                 "错误提示");
    return false;
}

// The month is read again from the grid before anything can be picked.
void 月结视窗::afterLineRemoved() {
    forgetMonthLines();
    查询选项_Click(0);
    删除或退货.setVisible(false);
}

void 月结视窗::确定删除_Click() {
    const MonthSaleLine* picked = selectedSaleLine();
    if (!picked) return;
    const MonthSaleLine line = *picked;
    if (msgBox("确定要将 [" + line.productName + "] 的交易资料进行删除动作吗 ?\r\n" +
                   "删除后，此交易记录将会取消，库存量不会增加回数量",
               MsgButtons::YesNo, MsgIcon::Question, "删除资料") != MsgAnswer::Yes)
        return;
    if (!selectedLineStillStands(line)) return;
    if (!删除出售记录(yearOfText(transactionYearText), transactionMonth, static_cast<int>(numberOf(line.lineIndex))))
        return;
    showInformation("完成 : 交易资料删除", "完成提示");
    afterLineRemoved();
}

void 月结视窗::确定退货_Click() {
    const MonthSaleLine* picked = selectedSaleLine();
    if (!picked) return;
    const MonthSaleLine line = *picked;
    if (msgBox("确定要将 [" + line.productName + "] 的交易资料进行退货动作吗 ?\r\n" +
                   "退货后，此交易记录将会删除，库存量将会增加回数量",
               MsgButtons::YesNo, MsgIcon::Question, "删除资料") != MsgAnswer::Yes)
        return;
    if (!selectedLineStillStands(line)) return;
    // The goods are looked up before the line goes, so a return that cannot
    // give them back leaves the sale as it was.
    if (catalogueRowOf(line) < 0) {
        showCritical("查无相对印的 出售资料 无法完成 [出售数量] 退回动作", "错误提示");
        return;
    }
    if (!删除出售记录(yearOfText(transactionYearText), transactionMonth, static_cast<int>(numberOf(line.lineIndex))))
        return;
    const SoldItem item{line.barcode, line.category, line.productName, line.spec};
    const GiveBack back = giveBackReturnedQuantity(
        item, numberOf(line.quantity), {CatalogueLines::First, StockReturn::LinksOfFirstProduct});
    if (fileExists(kCatalogueFile)) 读取出售设定();
    if (fileExists(kStockFile)) 读取库存商品();
    if (back.written) showInformation("完成 商品退货 工作", "完成提示");
    afterLineRemoved();
}

// ---- Hints ----

// The box's own hint names the line it acts on: it shows from the moment
// the box opens, so that no earlier line's name is left in the box.
void 月结视窗::showDeleteBoxHint() {
    const MonthSaleLine* line = selectedSaleLine();
    按钮说明.setCaption(line ? std::string(kBoxHint) + "\r\n\r\n交易商品 : " + line->productName : kBoxHint);
}

void 月结视窗::删除或退货_MouseMove(int, int, double, double) {
    showDeleteBoxHint();
    操纵说明1.setCaption(kBoxHint);
}

void 月结视窗::确定删除_MouseMove(int, int, double, double) {
    const MonthSaleLine* line = selectedSaleLine();
    按钮说明.setCaption("删除交易记录\r\n\r\n直接删除 : " + (line ? line->productName : std::string()));
}

void 月结视窗::确定退货_MouseMove(int, int, double, double) {
    const MonthSaleLine* line = selectedSaleLine();
    if (!line) return;
    按钮说明.setCaption("进行交易退货\r\n\r\n退货商品 : " + line->productName + "\r\n退回库存数量 : " + line->quantity);
}

}  // namespace tallyro
