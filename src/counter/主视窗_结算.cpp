// The settlement panel: opening it with the lines priced again and
// totalled, cash with the banknote buttons and the change, payment on
// account to a credit customer, the price choice, and the keys and clicks
// that save the sale.
#include "frame/主视窗.h"

#include "counter/counter_keys.h"
#include "counter/line_pricing.h"
#include "monthend/credit_customer_file.h"
#include "platform/amounts.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

constexpr double kPanelTop = 720;
constexpr double kChoiceTop = 180;
constexpr const char* kCashHint = "请输入或选择，实收金额，按下键盘 [Enter] 完成交易记录";
constexpr const char* kCreditHint = "清单中选择，月结客户 后，按下键盘 [Enter]，或，[点击清单二下]，完成交易记录";

// Chooses an option as setting its value in code does, its click handler
// running also when it was chosen already.
void choose(forms::ControlArray<forms::OptionButton>& options, int index, const std::function<void(int)>& click) {
    const bool already = options[index].Value();
    options[index].setValue(true);
    if (already && click) click(index);
}

}  // namespace

void 主视窗::结算方式() {
    if (saleClosed) return;
    ++settlementRequests;
    dropDiscount();  // the lines are priced again, without it
    累积金额.setText("0");
    saleTotal = Currency{};
    找零金额.setText("0");

    // A quantity typed beyond what a line holds, or pricing it beyond the
    // figures, is refused as Enter refuses it.
    for (int i = 0; i < saleLineCount; ++i) {
        const double quantity = numberOf(购买量[i].Text());
        if (quantity > kLargestQuantity || !lineQuantityHeld(i, quantity)) confirmQuantity(i);
    }
    交易数量.setCaption("0");
    for (int i = 0; i < saleLineCount; ++i) 交易数量.setCaption(sumText(交易数量.Caption(), 购买量[i].Text()));
    std::optional<Currency> total = Currency{};
    for (int i = 0; i < saleLineCount; ++i) {
        currentLine = i;
        金额计算();
        if (total) total = checkedSum(*total, saleLineAmounts[static_cast<std::size_t>(i)]);
    }
    // Every line is held, but their sum may not be: such a sale is not
    // settled at a total that would read as another number.
    if (!total || !amountHeldExactly(*total)) {
        showCritical(amountBeyondFiguresMessage("累积金额"), "错误提示");
        return;
    }
    showSettlementPanel();
    累积金额.setText(total->text());
    saleTotal = *total;
    saleDiscount.setBase(std::span<const Currency>(saleLineAmounts.data(), static_cast<std::size_t>(saleLineCount)));
    if (numberOf(实收金额.Text()) > 0) computeChange();
    实收金额.SetFocus();
}

void 主视窗::showSettlementPanel() {
    for (forms::PictureBox* panel : {&商品清单框, &规格清单框, &出售清单框}) panel->setVisible(false);
    结算框.Move(Width() - kSettlementPanelWidth - 360, kPanelTop, kSettlementPanelWidth, kSettlementPanelHeight);
    double height = kSettlementPanelHeight;
    if (memberMode != 0) {
        if (会员卡号.Text().empty() && 会员姓名.Text().empty() && 会员电话.Text().empty()) {
            placeMemberPanel();
            查询窗.setVisible(true);
        }
        height = kSettlementPanelHeightWithMembers;
    }
    frameSettlementPanel(height);
    结算框.setVisible(true);
    结算框.ZOrder(0);
    操纵说明1.setCaption(kCashHint);
    const bool creditCustomers = fileExists(kCreditCustomerFile);
    if (creditCustomers) 收费选择[1].setTop(kChoiceTop);
    收费选择[1].setVisible(creditCustomers);
}

void 主视窗::computeChange() { 找零金额.setText(changeText(实收金额.Text(), 累积金额.Text())); }

// ---- The panel itself ----

void 主视窗::结算框_MouseDown(int button, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
    if (button == forms::kRightButton) computeChange();
}

// The member lists beside the panel move with it.
void 主视窗::结算框_MouseMove(int button, int, double x, double y) {
    if (button == forms::kLeftButton) {
        const double dx = x - dragStartX, dy = y - dragStartY;
        结算框.Move(结算框.Left() + dx, 结算框.Top() + dy);
        if (查询窗.Visible()) 查询窗.Move(查询窗.Left() + dx, 查询窗.Top() + dy);
    }
    关闭视窗[1].setPicture(forms::图库::picture("关闭暗"));
    操纵说明1.setCaption(收费方式[1].Value() ? kCreditHint : kCashHint);
}

// ---- Payment: cash or on account ----

void 主视窗::收费选择_Click(int index) {
    const bool cash = index == 0;
    收费选择[0].setPicture(forms::图库::picture(cash ? "现金交易Y" : "现金交易N"));
    收费选择[1].setPicture(forms::图库::picture(cash ? "月结记帐N" : "月结记帐Y"));
    结算框.setPicture(forms::图库::picture(cash ? "现金图示" : "月结图示"));
    金额选窗.setVisible(cash);
    for (int i : {0, 1}) 金额切换[i].setVisible(cash);
    if (cash) {
        台币.setVisible(金额切换[0].Value());
        人民币.setVisible(!金额切换[0].Value());
    }
    找零金额.setVisible(cash);
    settlementCaptions[3].setVisible(cash);
    月结客户.setVisible(!cash);
    choose(收费方式, index, 收费方式.Click);
    客户结帐[0].setVisible(!cash);
    客户结帐[1].setVisible(!cash);
    if (!cash) {
        客户结帐[0].setPicture(结帐图[0].Picture());
        客户结帐[1].setPicture(forms::图库::picture("已结帐N"));
        creditUnsettled = true;
    }
}

void 主视窗::收费选择_MouseMove(int index, int, int, double, double) {
    if (index == 0 && 收费方式[1].Value()) 操纵说明1.setCaption("点击滑鼠，选择 现金交易");
    if (index == 1 && 收费方式[0].Value()) 操纵说明1.setCaption("点击滑鼠，选择 月节记帐");
}

void 主视窗::收费方式_Click(int index) {
    月结客户.Clear();
    if (index == 0) {
        操纵说明1.setCaption(kCashHint);
        return;
    }
    // A sale on account carries no member, nor a member's discount.
    memberMode = 0;
    clearMemberChoice();
    frameSettlementPanel(kSettlementPanelHeight);
    查询窗.setVisible(false);
    实收金额.setText("");
    std::vector<std::string> names;
    const CreditCustomerStatus status = readCreditCustomerNames(names);
    if (status == CreditCustomerStatus::Missing) {
        操纵说明1.setCaption("查无月结客户资料 请至 [月结功能] 中，建立客户资料");
        return;
    }
    for (std::string& name : names) 月结客户.AddItem(std::move(name));
    if (status == CreditCustomerStatus::Full) {
        操纵说明1.setCaption(kCreditCustomerLimitMessage);
        showCritical(kCreditCustomerLimitMessage, "错误提示");
    }
}

void 主视窗::月结客户_DblClick() {
    if (月结客户.ListIndex() >= 0) 储存交易资料();
}

void 主视窗::月结客户_KeyPress(int& keyAscii) {
    if (keyAscii == 13 && 月结客户.ListIndex() >= 0) 储存交易资料();
}

void 主视窗::客户结帐_Click(int index) {
    客户结帐[0].setPicture(index == 0 ? 结帐图[0].Picture() : forms::图库::picture("未结帐N"));
    客户结帐[1].setPicture(index == 1 ? 结帐图[1].Picture() : forms::图库::picture("已结帐N"));
    creditUnsettled = index == 0;
}

// ---- Price choice ----

void 主视窗::结算选择_Click(int index) {
    结算选择[0].setPicture(forms::图库::picture(index == 0 ? "固定价Y" : "固定价N"));
    结算选择[1].setPicture(forms::图库::picture(index == 1 ? "会员价Y" : "会员价N"));
    choose(计算方式, index, 计算方式.Click);
}

void 主视窗::结算选择_MouseMove(int index, int, int, double, double) {
    if (index == 0 && 计算方式[1].Value()) 操纵说明1.setCaption("点击滑鼠，选择 固定价 金额交易");
    if (index == 1 && 计算方式[0].Value()) 操纵说明1.setCaption("点击滑鼠，选择 会员价 金额交易");
}

// ---- Cash: banknotes, the amount received, the change ----

// The set chosen is kept in settings element 4 and written at once.
void 主视窗::金额切换_Click(int) {
    std::string chosen;
    if (金额切换[0].Value()) chosen = "1";
    else if (金额切换[1].Value()) chosen = "2";
    else return;
    台币.setVisible(chosen == "1");
    人民币.setVisible(chosen == "2");
    std::string& stored = settings[settingsElement::banknoteSet];
    if (stored == chosen) return;
    stored = chosen;
    储存设定资料();
}

void 主视窗::banknote_MouseUp(BanknoteSet set, int index) {
    const bool taiwan = set == BanknoteSet::Taiwan;
    forms::ControlArray<forms::Image>& buttons = taiwan ? 金额选择TW : 金额选择CN;
    buttons[index].setPicture((taiwan ? 台币图凸 : 草币图凸)[index].Picture());
    // The amount the notes make is selected: an amount typed next replaces it.
    实收金额.setTextSelected(receivedAfterBanknote(实收金额.Text(), set, index));
    computeChange();
    实收金额.SetFocus();
}

void 主视窗::实收金额_KeyPress(int& keyAscii) {
    if (keyAscii == 27) 实收金额.setText("");
    if (!isNumberKey(keyAscii, true)) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != 13) return;
    // On account the sale is booked to the customer chosen in the list, never
    // to none.
    if (收费方式[1].Value() && 月结客户.ListIndex() < 0) {
        操纵说明1.setCaption(kCreditHint);
        return;
    }
    switch (checkReceived(实收金额.Text(), 累积金额.Text())) {
    case ReceivedCheck::Short:
        操纵说明1.setCaption("实收金额 不足无法结算");
        break;
    case ReceivedCheck::Enough:
        储存交易资料();
        break;
    case ReceivedCheck::Nothing:
        break;
    }
}

}  // namespace tallyro
