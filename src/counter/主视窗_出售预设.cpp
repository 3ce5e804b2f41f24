// Clearing the counter for the next sale: after a save, or when the reprint
// panel closes.
#include "frame/主视窗.h"

namespace tallyro {

void 主视窗::恢复出售预设() {
    resetSaleLines();
    for (int p : 购买量.indices()) 购买量[p].setText("");
    退换货钮[0].setVisible(false);
    退换货钮[1].setVisible(false);
    出售表格.Cls();
    结算框.setVisible(false);
    查询窗.setVisible(false);
    数字框.setVisible(false);
    resetPricingChoices();
    产品图形.setPicture(forms::Picture());
    产品图形.setVisible(false);
    greyButtonsForOpenSale(false);
    清除表格.setVisible(false);
    if (商品输入方式[0].Value()) 条码编号.SetFocus();
}

}  // namespace tallyro
