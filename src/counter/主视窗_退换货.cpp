// The returns panel: opening it for a return or an exchange, the recent
// sales of the first line's item over the chosen period, the pick of the
// sale being undone, the entry of quantities, prices and money, and the
// difference to give back or to collect.
#include "frame/主视窗.h"

#include "frame/window_frame.h"
#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/forms/entry_edit.h"
#include "platform/number.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

constexpr const char* kTooManyReturned = "错误提示! 退货数量 大于 购买数量";
constexpr const char* kRefundTooLarge = "错误提示! 退款金额 大于 收款金额";
// The status line has room for the shorter form only.
constexpr const char* kRefundTooLargeHint = "错误提示! 退款金额 大于 收款金";

const char* const kPriceCaptions[3] = {"单件售价：", "会员定价：", "优惠售价："};
// The lines an item may take: the return area has room for two above its
// number boxes, the exchange area for three.
constexpr int kReturnedItemLines = 2, kExchangeItemLines = 3;
// The sold quantity and the paid amount stand side by side under the item,
// in the columns of the number boxes' captions.
constexpr double kSoldRowTop = 600, kRowGap = 55, kSoldQuantityLeft = 120, kPaidAmountLeft = 2520;

// The price options' text size as laid out; a longer price steps it down.
constexpr double kPriceOptionSize = 9;

bool isEditingKey(int key) { return key == 13 || key == 8 || key == 9 || key == 27; }

bool isDigit(int key) { return key >= '0' && key <= '9'; }

// The item (category, name and spec) at the area's text size, as far from
// the area's right edge as from its left, on as many lines as `lines`: a
// long one wraps rather than shrinks.  Returns the item's foot.
double showItem(forms::Label& label, const forms::PictureBox& area, const std::string& caption, int lines) {
    constexpr double kDesignSize = 10;
    fitWords(label, caption, kDesignSize, area.ScaleWidth() - 2 * label.Left(), lines);
    return label.Top() + label.Height();
}

}  // namespace

// ---- Opening ----

void 主视窗::退换货钮_Click(int index) {
    returnsMode = index;
    salesHistory.clear();
    历史清单.Clear();
    selectedHistoryRow = -1;
    selectedFileLine = -1;
    确定退货.setEnabled(false);
    确定换货.setEnabled(false);
    resetReturnArea("");
    setPriceOptions(退选价格, 0);

    buildSalesHistory();
    const bool found = salesHistory.count() > 0;
    确定退货.setVisible(found && index == 0);
    确定换货.setVisible(found && index == 1);
    退货资料区.setVisible(found);
    换货资料区.setVisible(found && index == 1);
    if (found && index == 1) {
        换标签[0].setCaption("条码：" + saleLineBarcodes[1]);
        showItem(换标签[1], 换货资料区,
                 "交换品：" + saleLineCategories[1] + " " + saleLineNames[1] + " " + saleLineSpecs[1],
                 kExchangeItemLines);
        setPriceOptions(换选价格, 1);
        换货数量.setText("1");
        换款金额.setText(chosenPrice(换选价格).value_or(Currency{}).text());
    }
    if (found) fillHistoryList();
    else 历史清单.AddItem(kHistoryNotFound);
    退换货窗.ZOrder(0);
    退换货窗.setVisible(true);
}

// The return area as it stands before a line is picked; the kept amount
// and quantity end in `keptSuffix`.
void 主视窗::resetReturnArea(const char* keptSuffix) {
    static const char* const kCaptions[4] = {"条码：", "退换品：", "交易数量：", "收款金额："};
    for (int i = 0; i < 4; ++i) 退标签[i].setCaption(kCaptions[i]);
    showReturnedItem(kCaptions[1]);
    退货数量.setText("");
    退款金额.setText("");
    退换标签[0].setCaption(std::string("剩余金额：") + keptSuffix);
    退换标签[1].setCaption(std::string("保留数量：") + keptSuffix);
}

// The picked item on up to two lines, its sold quantity and paid amount
// side by side under it.
void 主视窗::showReturnedItem(const std::string& caption) {
    const double top = std::max(kSoldRowTop, showItem(退标签[1], 退货资料区, caption, kReturnedItemLines) + kRowGap);
    退标签[2].Move(kSoldQuantityLeft, top);
    退标签[3].Move(kPaidAmountLeft, top);
}

// List, member and offer price of sale line `line`; the offer is chosen
// when it is above 0, else the list price; a price of 0 cannot be chosen.
void 主视窗::setPriceOptions(forms::ControlArray<forms::OptionButton>& options, int line) {
    const auto& prices = saleLinePrices[static_cast<std::size_t>(line)];
    for (int i = 0; i < 3; ++i) {
        const std::string price = prices[static_cast<std::size_t>(i)].text();
        options[i].setCaption(kPriceCaptions[i] + price);
        fitOptionCaption(options[i], kPriceOptionSize);
        options[i].setTag(price);
    }
    const bool offered = prices[salePrice::offer] > Currency{};
    options[offered ? 2 : 0].setValue(true);
    for (int i = 0; i < 3; ++i) options[i].setEnabled(prices[static_cast<std::size_t>(i)] != Currency{});
}

std::optional<Currency> 主视窗::chosenPrice(forms::ControlArray<forms::OptionButton>& options) {
    for (int i : options.indices())
        if (options[i].Value()) return Currency::fromText(options[i].Tag());
    return std::nullopt;
}

// ---- The recent sales ----

HistoryItem 主视窗::historyItem() {
    HistoryItem item{saleLineBarcodes[0], saleLineCategories[0], saleLineNames[0], saleLineSpecs[0]};
    item.byJoinedName = 商品输入方式[1].Value();
    if (近期选项[historyPeriod::sevenDays].Value()) item.sevenDaysOf = today();
    return item;
}

void 主视窗::buildSalesHistory() {
    int period = -1;
    for (int i : 近期选项.indices())
        if (近期选项[i].Value()) period = i;
    for (const YearMonth& month : monthsOfPeriod(period, today()))
        if (!载入出售资料(monthPrefixOf(month))) break;
}

bool 主视窗::载入出售资料(const std::string& monthPrefix) {
    const std::optional<YearMonth> month = parseMonthPrefix(monthPrefix);
    if (!month) return true;
    switch (salesHistory.load(*month, historyItem())) {
    case HistoryLoad::Full:
        showCritical(kHistoryLimitMessage, "错误提示");
        return false;
    case HistoryLoad::Damaged:
        repairAfterSalesReadError(month->year, month->month);
        return false;
    case HistoryLoad::Unreadable:
        reportUnreadableSalesFile(month->year, month->month);
        return false;
    default:
        return true;
    }
}

void 主视窗::fillHistoryList() {
    std::vector<std::string> lines = salesHistory.listLines();
    const double widest = forms::textWidth(历史清单.Font(), lines.front() + "    ");
    历史清单.Clear();
    历史清单.AddItems(std::move(lines));
    历史清单.setHorizontalExtent(static_cast<int>(widest / forms::Screen::TwipsPerPixelX()));
}

// ---- The pick ----

void 主视窗::历史清单_MouseUp(int, int, double, double) {
    resetReturnArea("0");
    确定退货.setEnabled(false);
    确定换货.setEnabled(false);
    selectedHistoryRow = salesHistory.rowOfListLine(历史清单.ListIndex());
    if (selectedHistoryRow < 0) {
        selectedFileLine = -1;
        return;
    }
    const HistoryRow& row = salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)];
    selectedFileLine = row.fileLine;
    退标签[0].setCaption("条码：" + row.barcode);
    showReturnedItem("退换品：" + row.category + " " + row.productName + " " + row.spec);
    退标签[2].setCaption("交易数量：" + row.quantity);
    退标签[3].setCaption("收款金额：" + row.lineAmount);
    退货数量.setText(numberText(numberOf(row.quantity)));
    退款金额.setText(numberText(numberOf(row.lineAmount)));
    if (确定退货.Visible()) 确定退货.setEnabled(true);
    if (确定换货.Visible()) 确定换货.setEnabled(true);
    计算差价();
}

void 主视窗::历史清单_MouseMove(int, int, double, double) {
    if (历史清单.ListCount() <= 1) return;
    点选提示.setVisible(true);
    操纵说明1.setCaption("点选近期 交易记录 选择退货商品");
}

void 主视窗::退换货窗_MouseMove(int, int, double, double) {
    点选提示.setVisible(false);
    操纵说明1.setCaption("");
}

void 主视窗::近期选项_MouseUp(int index, int, int, double, double) {
    近期选项[index].setValue(true);
    if (退换货钮[0].Visible()) 退换货钮_Click(0);
    else if (退换货钮[1].Visible()) 退换货钮_Click(1);
}

void 主视窗::退换货钮_MouseDown(int index, int, int, double, double) {
    退换货钮[index].setPicture(forms::图库::picture(index == 0 ? "退货图" : "换货图", 2));
}

void 主视窗::退换货钮_MouseUp(int index, int, int, double, double) {
    退换货钮[index].setPicture(forms::图库::picture(index == 0 ? "退货图" : "换货图", 0));
}

// ---- Entry ----

void 主视窗::退货数量_KeyPress(int& keyAscii) {
    if (!isDigit(keyAscii) && !isEditingKey(keyAscii)) keyAscii = 0;
}

void 主视窗::换货数量_KeyPress(int& keyAscii) { 退货数量_KeyPress(keyAscii); }

void 主视窗::退款金额_KeyPress(int& keyAscii) {
    if (!isDigit(keyAscii) && keyAscii != '.' && !isEditingKey(keyAscii)) keyAscii = 0;
}

void 主视窗::换款金额_KeyPress(int& keyAscii) { 退款金额_KeyPress(keyAscii); }

// Before a line is picked there is nothing to check against: the refund
// only follows the quantity.  A refused quantity gives back the quantity
// and the refund from before the typing began, selected whole so that the
// next key replaces it.
void 主视窗::退货数量_KeyUp(int&, int) {
    const double quantity = numberOf(退货数量.Text());
    const bool picked = selectedHistoryRow >= 0;
    if (picked &&
        numberOf(salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)].quantity) < quantity) {
        操纵说明1.setCaption(kTooManyReturned);
        msgBox(kTooManyReturned, MsgButtons::Ok, MsgIcon::Information, "错误提示");
        forms::refuseEntry(退货数量);
    } else if (const std::optional<Currency> price = chosenPrice(退选价格)) {
        退款金额.setText((*price * quantity).text());
    }
    if (picked) showKeptAmounts();
}

void 主视窗::退款金额_KeyUp(int&, int) {
    if (selectedHistoryRow < 0) return;
    const HistoryRow& row = salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)];
    if (Currency::fromText(row.lineAmount) < Currency::fromText(退款金额.Text())) {
        操纵说明1.setCaption(kRefundTooLargeHint);
        msgBox(kRefundTooLarge, MsgButtons::Ok, MsgIcon::Information, "错误提示");
        forms::refuseEntry(退款金额);
    }
    showKeptAmounts();
}

void 主视窗::退选价格_MouseUp(int index, int, int, double, double) {
    if (!退选价格[index].Enabled()) return;
    退款金额.setText((Currency::fromText(退选价格[index].Tag()) * numberOf(退货数量.Text())).text());
    if (selectedHistoryRow >= 0) showKeptAmounts();
}

void 主视窗::换货数量_KeyUp(int&, int) {
    if (const std::optional<Currency> price = chosenPrice(换选价格))
        换款金额.setText((*price * numberOf(换货数量.Text())).text());
}

void 主视窗::换选价格_MouseUp(int index, int, int, double, double) {
    if (!换选价格[index].Enabled()) return;
    换款金额.setText((Currency::fromText(换选价格[index].Tag()) * numberOf(换货数量.Text())).text());
}

// What the picked line keeps after the return: its amount less the refund
// and its quantity less the returned quantity.
void 主视窗::showKeptAmounts() {
    const HistoryRow& row = salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)];
    const Currency kept = Currency::fromText(row.lineAmount) - Currency::fromText(退款金额.Text());
    退换标签[0].setCaption("剩余金额：" + kept.text());
    退换标签[1].setCaption("保留数量：" + numberText(heldDifference(numberOf(row.quantity), numberOf(退货数量.Text()))));
}

// The entry checks again at confirmation: a return of more than was sold,
// or a refund of more than was paid, is refused with the entry's message.
bool 主视窗::pickedLineAllowsConfirm() {
    const HistoryRow& row = salesHistory.rows()[static_cast<std::size_t>(selectedHistoryRow)];
    const char* refusal = nullptr;
    if (numberOf(row.quantity) < numberOf(退货数量.Text())) refusal = kTooManyReturned;
    else if (Currency::fromText(row.lineAmount) < Currency::fromText(退款金额.Text())) refusal = kRefundTooLarge;
    if (!refusal) return true;
    msgBox(refusal, MsgButtons::Ok, MsgIcon::Information, "错误提示");
    return false;
}

// ---- The difference ----

void 主视窗::计算差价() {
    const Currency refund = Currency::fromText(退款金额.Text());
    const Currency exchange = returnsMode == 1 ? Currency::fromText(换款金额.Text()) : Currency{};
    const bool giveBack = exchange < refund, collect = refund < exchange;
    退还金额.setCaption(giveBack ? "－" + (refund - exchange).text() : "0");
    收补金额.setCaption(collect ? "＋" + (exchange - refund).text() : "0");
    退还金额.setVisible(giveBack);
    归还图.setVisible(giveBack);
    收补金额.setVisible(collect);
    补收图.setVisible(collect);
}

}  // namespace tallyro
