// The direct sale of a new item: its stock line and a catalogue product
// that sells just that item at the prices typed, appended to their files in
// one step, so the counter can sell it at once.  When the product cannot be
// written the stock file is put back, so no item is left without it.
#include "stock/库存管理.h"

#include "platform/services.h"
#include "stock/stock_changes.h"
#include "stores/catalogue_store.h"

namespace tallyro {

void 库存管理::直接出售_Click() {
    cleanEntryTexts();
    if (多件数.Text().empty() != 多件价.Text().empty()) {
        showInformation("多件优待价 尚未输入完毕 无法储存", "完成提示");
        return;
    }
    if (!商品储存.Visible()) {
        showCritical("新增库存资料尚未输入完整 无法新增 直接出售资料", "资料不足提示");
        return;
    }
    if (!entryDatesValid()) return;
    if (!enteredAmountHeld()) return;
    const SalePrices prices = tidiedSalePrices();
    const DirectSaleWrite outcome = appendDirectSale(enteredStockRow(), prices);
    if (outcome != DirectSaleWrite::Written) {
        showDirectSaleFailure(outcome);
        return;
    }
    showInformation("完成 库存 与 出售 资料纪录", "完成提示");
    恢复预设.setTag("1");
    恢复预设.setEnabled(true);
    查询清单.Clear();
    读取出售设定();
    读取档案.setEnabled(true);
    功能选项[0].setEnabled(true);
}

// Each price and count as the keypad's equals key would leave it, shown in
// its field as it is stored.
SalePrices 库存管理::tidiedSalePrices() {
    for (forms::TextBox* field : {&定价, &会员价, &优惠价, &税金, &多件数, &多件价})
        field->setText(tidiedTypedNumber(field->Text()));
    return {定价.Text(), 会员价.Text(), 优惠价.Text(), 税金.Text(), 多件数.Text(), 多件价.Text()};
}

// The failing write has been reported by the store; this says what became
// of the item.  The panel keeps what was typed.
void 库存管理::showDirectSaleFailure(DirectSaleWrite outcome) {
    switch (outcome) {
        case DirectSaleWrite::CatalogueFailed:
            showExclamation("出售资料无法写入，库存资料已还原，这次的 库存 与 出售 资料都没有储存",
                            "储存失败 提示");
            break;
        case DirectSaleWrite::CatalogueFailedStuck:
            showCritical("出售资料无法写入，库存资料也无法还原：库存中已有此商品，出售资料中却没有，"
                         "请至 [出售] 功能中建立此商品的出售资料",
                         "储存失败 提示");
            break;
        case DirectSaleWrite::StockFailed:
        case DirectSaleWrite::Written: break;
    }
}

}  // namespace tallyro
