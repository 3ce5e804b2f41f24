// Pricing the lines of the sale: one line by the price mode, the
// multi-piece offer, the offer price and the tax; the price-mode options
// that open the member area; the tax box and its switch.
#include "frame/主视窗.h"

#include "counter/line_pricing.h"
#include "platform/amounts.h"
#include "platform/number.h"

namespace tallyro {

// A line whose amount was typed by hand keeps it, and so does a line the
// rules would price beyond the figures; the box always shows the line's
// amount afterwards.
void 主视窗::金额计算() {
    const int p = currentLine;
    if (p < 0 || p >= kSaleSlots || !成交价.exists(p)) return;
    const auto i = static_cast<std::size_t>(p);
    if (numberOf(typedPriceFlag(p)) == 0 && (计算方式[0].Value() || 计算方式[1].Value())) {
        const PriceMode mode = 计算方式[0].Value() ? PriceMode::Fixed : PriceMode::Member;
        const double quantity = numberOf(购买量[p].Text());
        const auto amount = ruleAmount(saleLinePrices[i], quantity, mode, 含税状况.Value() == 1);
        if (amount && amountHeldExactly(*amount)) saleLineAmounts[i] = *amount;
    }
    成交价[p].setText(saleLineAmounts[i].text());
}

void 主视窗::多件优待计算() {
    const int p = currentLine;
    if (p < 0 || p >= kSaleSlots || !购买量.exists(p)) return;
    const auto i = static_cast<std::size_t>(p);
    if (auto amount = multiBuyAmount(saleLinePrices[i], numberOf(购买量[p].Text()))) saleLineAmounts[i] = *amount;
}

void 主视窗::计算方式_Click(int index) {
    if (saleLineCount > 0) 结算方式();
    if (index == 1 && 收费方式[0].Value()) openMemberArea();
}

// The member area: the panel grows by its lower part and the match lists
// stand beside it.
void 主视窗::openMemberArea() {
    结算框.setHeight(kSettlementPanelHeightWithMembers);
    placeMemberPanel();
    查询窗.ZOrder(0);
    查询窗.setVisible(true);
    memberMode = -1;
    会卡清单.ZOrder(0);
    读取会员();
    frameSettlementPanel(kSettlementPanelHeightWithMembers);
}

// Only the lines with a tax are priced again; the settlement's totals
// follow the next time it opens.
void 主视窗::含税状况_Click() {
    if (含税状况.Value() == 1) 含税选择.setPicture(税金图[1].Picture());
    if (含税状况.Value() == 0) 含税选择.setPicture(税金图[0].Picture());
    for (int i = 0; i < saleLineCount; ++i) {
        if (saleLinePrices[static_cast<std::size_t>(i)][salePrice::tax] <= Currency{}) continue;
        currentLine = i;
        金额计算();
    }
}

void 主视窗::含税选择_Click() {
    if (saleClosed) return;
    数字框.setVisible(false);
    putBackUnconfirmedFigure();
    if (含税状况.Value() == 1)
        含税状况.setValue(0);
    else if (含税状况.Value() == 0)
        含税状况.setValue(1);
}

// Fixed price again, the tax off and its switch hidden, nothing received:
// where clearing the sale and the reset after a sale leave the pricing.
void 主视窗::resetPricingChoices() {
    实收金额.setText("0");
    计算方式[0].setValue(true);
    结算选择[0].setPicture(forms::图库::picture("固定价Y"));
    结算选择[1].setPicture(forms::图库::picture("会员价N"));
    含税状况.setValue(0);
    showTaxSwitch(false);
}

}  // namespace tallyro
