// Clearing the counter for the next sale: after a save, or when the reprint
// panel closes.
#include "frame/主视窗.h"

namespace tallyro {

void 主视窗::恢复出售预设() {
    saleLineCount = 0;
    memberMode = 0;
    结算框.setVisible(false);
    查询窗.setVisible(false);
    数字框.setVisible(false);
    含税选择.setVisible(false);
    退换货钮[0].setVisible(false);
    退换货钮[1].setVisible(false);
    清除表格.setVisible(false);
    出售表格.Cls();
    greyButtonsForOpenSale(false);
}

}  // namespace tallyro
