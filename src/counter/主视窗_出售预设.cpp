// Clearing the counter for the next sale: after a save, or when the reprint
// panel closes; and the saved sale kept closed while the panel shows it.
#include "frame/主视窗.h"

namespace tallyro {

// The customer list is cleared for the next sale at once; the note and its
// reprints keep the customer this one was booked to.
void 主视窗::closeSavedSale() {
    saleClosed = true;
    savedSaleCustomer = 月结客户.Text();
    月结客户.setListIndex(-1);
    结算框.setVisible(false);
    查询窗.setVisible(false);
    数字框.setVisible(false);
    for (int p : 购买量.indices()) {
        购买量[p].setLocked(true);
        成交价[p].setLocked(true);
    }
}

void 主视窗::closeReprintPanel() {
    reprintPage = 0;
    for (int page = 2; page <= 6; ++page)
        if (重新列印.exists(page)) 重新列印[page].setVisible(false);
    重新列印窗.setVisible(false);
}

std::string 主视窗::noteCustomer() const { return saleClosed ? savedSaleCustomer : 月结客户.Text(); }

// No customer stays chosen: the next sale is booked on account only to a
// customer chosen for it.
void 主视窗::恢复出售预设() {
    resetSaleLines();
    月结客户.setListIndex(-1);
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
