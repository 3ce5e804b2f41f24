// The quantity and deal-price boxes of the sale lines: their key filters,
// Enter, the values stored at every key release, the arrow keys between
// boxes, leaving a box, and the hints over a deal-price box.  A figure the
// line refuses never reaches it in part: while the box holds one, the line
// keeps the figure it had before the typing began, and the refusal at Enter
// puts that back into the box.  A box left unconfirmed goes back with its
// line to the figure from before the typing.
#include "frame/主视窗.h"

#include <optional>
#include <string>

#include "counter/counter_keys.h"
#include "counter/line_pricing.h"
#include "platform/amounts.h"
#include "platform/forms/entry_edit.h"
#include "platform/number.h"

namespace tallyro {

namespace {

void focusIfShown(forms::ControlArray<forms::TextBox>& boxes, int index) {
    if (boxes.exists(index) && boxes[index].Visible()) boxes[index].SetFocus();
}

// An amount the figures hold exactly, or nothing.
std::optional<Currency> heldAmountOf(const std::string& text) {
    const std::optional<Currency> amount = currencyOf(numberOf(text));
    if (amount && amountHeldExactly(*amount)) return amount;
    return std::nullopt;
}

}  // namespace

// Enter prices the line for the quantity typed (a refused one puts the box
// back) and returns to the barcode box.
void 主视窗::购买量_KeyPress(int index, int& keyAscii) {
    if (saleClosed || !isNumberKey(keyAscii, false)) keyAscii = 0;
    if (keyAscii != 13 || !confirmQuantity(index)) return;
    数字框.setVisible(false);
    if (商品输入方式[0].Value()) 条码编号.SetFocus();
}

// A quantity beyond what a line holds, or one that would price it beyond
// the figures, is not stored: the line keeps its quantity from before the
// typing, and Enter refuses it.
void 主视窗::购买量_KeyUp(int index, int& keyCode, int) {
    if (saleClosed || index < 0 || index >= kSaleSlots) return;
    takeQuantityFromBox(index);
    switch (keyCode) {
    case forms::key::Up: focusIfShown(购买量, index - 1); break;
    case forms::key::Down: focusIfShown(购买量, index + 1); break;
    case forms::key::Right: focusIfShown(成交价, index); break;
    case forms::key::Left:
        if (商品输入方式[0].Value()) 条码编号.SetFocus();
        break;
    default: break;
    }
}

// Enter takes the typed amount over as the line's (marked typed by hand when
// it differs from the amount the box was clicked with); the line is not
// priced and the focus stays.
void 主视窗::成交价_KeyPress(int index, int& keyAscii) {
    if (saleClosed || !isNumberKey(keyAscii, true)) keyAscii = 0;
    if (keyAscii == 13 && confirmDealPrice(index)) 数字框.setVisible(false);
}

// A typed amount is in the sale at once, when the figures hold it;
// otherwise the line keeps its amount from before the typing.  The
// typed-price flag follows at Enter.
void 主视窗::成交价_KeyUp(int index, int& keyCode, int) {
    if (saleClosed || index < 0 || index >= kSaleSlots) return;
    takeAmountFromBox(index);
    switch (keyCode) {
    case forms::key::Up: focusIfShown(成交价, index - 1); break;
    case forms::key::Down: focusIfShown(成交价, index + 1); break;
    case forms::key::Left: focusIfShown(购买量, index); break;
    default: break;
    }
}

void 主视窗::takeQuantityFromBox(int index) {
    const forms::TextBox& box = 购买量[index];
    const std::string before = forms::textBeforeEdit(box);
    for (const std::string* text : {&box.Text(), &before}) {
        const double quantity = numberOf(*text);
        if (quantity >= -32768 && quantity <= kLargestQuantity && lineQuantityHeld(index, quantity)) {
            saleLineQuantities[static_cast<std::size_t>(index)] = static_cast<int>(roundHalfEven(quantity));
            return;
        }
    }
}

void 主视窗::takeAmountFromBox(int index) {
    const forms::TextBox& box = 成交价[index];
    std::optional<Currency> amount = heldAmountOf(box.Text());
    if (!amount) amount = heldAmountOf(forms::textBeforeEdit(box));
    if (amount) saleLineAmounts[static_cast<std::size_t>(index)] = *amount;
}

// Left without Enter or the keypad's OK (a click on another line or box,
// Tab, a panel, the box hidden), a box goes back to the figure it had when
// its edit began, the line's, and the line with it: the sale never holds a
// figure the cashier did not confirm, nor one its box does not show.
void 主视窗::购买量_LostFocus(int index) {
    if (index < 0 || index >= saleLineCount) return;
    forms::putBackEntry(购买量[index]);
    takeQuantityFromBox(index);
}

void 主视窗::成交价_LostFocus(int index) {
    if (index < 0 || index >= saleLineCount) return;
    forms::putBackEntry(成交价[index]);
    takeAmountFromBox(index);
}

// A press that prices the lines (the tax switch) takes no focus, so the
// box holding a figure not yet confirmed is not left: it goes back first,
// as when it is left, and the lines are priced as they stand.
void 主视窗::putBackUnconfirmedFigure() {
    const forms::Control* focused = ActiveControl();
    for (int i = 0; i < saleLineCount; ++i) {
        if (focused == &购买量[i]) 购买量_LostFocus(i);
        if (focused == &成交价[i]) 成交价_LostFocus(i);
    }
}

void 主视窗::成交价_MouseMove(int index, int, int, double, double) {
    操纵说明1.setCaption("若商品有议价可在此修改成交金额   注意!修改后的金额若要恢复定价需要删除重新建立");
    if (数字框.Visible() || index < 0 || index >= kSaleSlots) {
        进货价.setCaption("");
        return;
    }
    进货价.setCaption(saleLinePrices[static_cast<std::size_t>(index)][salePrice::cost].text());
}

}  // namespace tallyro
