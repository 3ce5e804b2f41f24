// Confirming a return or an exchange: the picked sale line changed or
// removed in its monthly file, the sold counts in the catalogue file, the
// stock, then the counter's data reloaded and the sale cleared.  Each file
// is written whole before the next is touched; a question answered No
// changes nothing.
#include "frame/主视窗.h"

#include "counter/sale_saving.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/sale_returns.h"
#include "stores/sales_file.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr double kMostQuantity = 32767;

void reportMissingStockRow(const std::string& key) {
    showExclamation("库存中找不到 (" + key + ") 商品，库存数量没有变更", "提示");
}

SoldItem itemOf(const HistoryRow& row) { return {row.barcode, row.category, row.productName, row.spec}; }

}  // namespace

// The monthly file of the picked line, the catalogue and the stock must all
// be there before anything is changed.
bool 主视窗::confirmationFilesExist() {
    const HistoryRow& row = salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)];
    for (const std::string& path : {monthlySalesFile(row.year, row.month), std::string(kCatalogueFile),
                                    std::string(kStockFile)}) {
        if (fileExists(path)) continue;
        showCritical("找不到档案 " + path + "，无法完成" + (returnsMode == 0 ? "退货" : "换货") + "，资料没有变更",
                     "错误提示");
        return false;
    }
    return true;
}

void 主视窗::确定退货_Click() {
    if (selectedHistoryRow < 0 || !confirmationFilesExist() || !pickedLineAllowsConfirm()) return;
    const HistoryRow row = salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)];
    if (msgBox("确定将【 " + row.saleDate + " " + row.productName + " 】的交易资料进行退货 ?\r\n" +
                   "退货后，此交易记录将会删除，库存 将退回 该数量",
               MsgButtons::YesNo, MsgIcon::Question, "删除资料") != MsgAnswer::Yes)
        return;
    const double sold = numberOf(row.quantity), returned = numberOf(退货数量.Text());
    const Currency paid = Currency::fromText(row.lineAmount), refund = Currency::fromText(退款金额.Text());
    const int line = static_cast<int>(row.fileLine);
    bool edited = false;
    if (returned == sold && refund == paid) {
        edited = 删除出售记录(row.year, row.month, line);
    } else {
        if (msgBox("发现 退货前后资料 不同 是否 只是要进行 交易修改动作 ?", MsgButtons::YesNo, MsgIcon::Question,
                   "删除资料") != MsgAnswer::Yes)
            return;
        std::string flag = "NO";
        edited = 改写出售记录(flag, row.year, row.month, line, row.barcode, row.category, row.productName, row.spec,
                              paid - refund, static_cast<int>(sold - returned), Currency{}, 0);
    }
    if (!edited) return;
    const GiveBack back = giveBackReturnedQuantity(itemOf(row), returned, GiveBackRules{});
    if (back.written && back.stockRowsRaised == 0) reportMissingStockRow(stockKeyOf(itemOf(row)));
    finishReturnOrExchange(back.written ? "完成 退货记录" : nullptr);
}

void 主视窗::确定换货_Click() {
    if (selectedHistoryRow < 0 || !confirmationFilesExist() || !pickedLineAllowsConfirm()) return;
    const double exchanged = numberOf(换货数量.Text());
    if (exchanged > kMostQuantity) {
        showCritical("购买数量不能大于 32767", "错误提示");
        return;
    }
    const HistoryRow row = salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)];
    if (msgBox("确定将【 " + row.productName + " 】换成【 " + saleLineNames[1] + " 】的交易资料吗 ?\r\n" +
                   "交换后，此交易记录将会进行修改，数量不同将会 退回 库存数量",
               MsgButtons::YesNo, MsgIcon::Question, "修改资料") != MsgAnswer::Yes)
        return;
    const double sold = numberOf(row.quantity), returned = numberOf(退货数量.Text());
    const Currency paid = Currency::fromText(row.lineAmount), refund = Currency::fromText(退款金额.Text());
    const SoldItem newGoods{saleLineBarcodes[1], saleLineCategories[1], saleLineNames[1], saleLineSpecs[1]};
    // Units kept stay on the old line; the new goods follow on a line of their own.
    const bool someKept = returned != sold;
    std::string flag = someKept ? "YES" : "NO";
    if (!改写出售记录(flag, row.year, row.month, static_cast<int>(row.fileLine), newGoods.barcode, newGoods.category,
                      newGoods.productName, newGoods.spec, Currency::fromText(换款金额.Text()),
                      static_cast<int>(exchanged), someKept ? paid - refund : Currency{},
                      someKept ? static_cast<int>(sold - returned) : 0, saleLineCosts[1]))
        return;

    const SoldCountResult counts =
        changeSoldCounts({{itemOf(row), -returned}, {newGoods, exchanged}}, CatalogueLines::First);
    if (counts.written) {
        bool stockChanged = raiseStock(stockKeyOf(itemOf(row)), returned);
        if (!stockChanged) reportMissingStockRow(stockKeyOf(itemOf(row)));
        const std::string newKey = stockKeyOf(newGoods);
        const StockTaking taking = takeStock(newKey, exchanged);
        if (!taking.found) {
            reportMissingStockRow(newKey);
        } else {
            stockChanged = true;
            if (!taking.covered) {
                const DeductionNotice notice = shortfallNotice(newKey, true, false);
                showExclamation(notice.text, notice.title);
            }
        }
        if (stockChanged && !储存库存商品()) return finishReturnOrExchange(nullptr);
    }
    finishReturnOrExchange(counts.written ? "完成 换货记录" : nullptr);
}

// A confirmed change ends the sale at the counter, also when a later file
// could not be written (the sale line is changed already and must not be
// returned twice); the completion is shown only when every file was written.
void 主视窗::finishReturnOrExchange(const char* completion) {
    if (completion) msgBox(completion, MsgButtons::Ok, MsgIcon::Information, "完成提示");
    ReloadCounterData();
    退换货窗.setVisible(false);
    清除表格_Click();
}

}  // namespace tallyro
