// The sale-price panel of a new item: its fields open the keypad at their
// design places (库存管理_数字框.cpp), the multi-piece price asks for the count
// first, and a list, member or offer price offers the direct sale.
#include "stock/库存管理.h"

#include "stock/stock_entry.h"

namespace tallyro {

// The sale-price fields' design places are fixed places on the window.
void 库存管理::定价_Click() {
    if (startNumberEntry(定价, "请输入 出售价")) openKeypad(6, 360, 6840, 定价);
}

void 库存管理::会员价_Click() {
    if (startNumberEntry(会员价, "注意! 会员价需要比，定价，优惠价，多件优待价，还要便宜，若无不需要输入"))
        openKeypad(7, 1560, 6840, 会员价);
}

void 库存管理::优惠价_Click() {
    if (startNumberEntry(优惠价, "注意! 商品没有优惠活动时请勿输入，若输入优惠价，结算时将会依照此金额结算"))
        openKeypad(8, 2760, 6840, 优惠价);
}

void 库存管理::税金_Click() {
    if (startNumberEntry(税金,
                         "若出售商品需要加入税金计算，请单独输入，税金金额，以便结帐时，选择加入或不加入，税金计算"))
        openKeypad(9, 3960, 6840, 税金);
}

void 库存管理::多件数_Click() {
    if (startNumberEntry(多件数, "请输入 须购买多少数量才有优惠")) openKeypad(10, 2280, 6720, 多件数);
}

// Without a count the count comes first.
void 库存管理::多件价_Click() {
    if (多件数.Text().empty()) {
        多件数_Click();
        return;
    }
    if (startNumberEntry(多件价, "请输入 购买 " + 多件数.Text() + "件 优惠金额")) openKeypad(11, 3600, 6720, 多件价);
}

void 库存管理::showDirectSaleRule() {
    直接出售.setVisible(directSaleOffered(定价.Text(), 会员价.Text(), 优惠价.Text()));
}

}  // namespace tallyro
