// The counter's keypad on the sale table: opening it on a line's quantity or
// deal-price box, the boxes' focus selection, and confirming a typed quantity
// or deal price on its line (the keypad's OK and the Enter key share these).
#include <algorithm>
#include <optional>

#include "counter/line_pricing.h"
#include "counter/sale_table.h"
#include "frame/主视窗.h"
#include "keypad/counter_keypad.h"
#include "keypad/keypad_place.h"
#include "platform/amounts.h"
#include "platform/forms/entry_edit.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

namespace {

constexpr int kMostQuantity = 32767;
// The widest amount the currency range holds.
constexpr const char* kWidestAmount = "-922337203685477.5807";

// The deal price a box shows; an empty box, a text that is no number as a
// whole or one beyond the currency range reads as 0.
Currency dealPriceOf(const std::string& text) {
    if (std::optional<double> value = strictNumber(text))
        if (std::optional<Currency> amount = currencyOf(*value)) return *amount;
    return Currency{};
}

}  // namespace

void 主视窗::createCounterKeypad() {
    counterKeypad = std::make_unique<CounterKeypad>(*this);
    购买量.Click = [this](int i) { 购买量_Click(i); };
    成交价.Click = [this](int i) { 成交价_Click(i); };
    购买量.GotFocus = [this](int i) { 购买量_GotFocus(i); };
    成交价.GotFocus = [this](int i) { 成交价_GotFocus(i); };
}

void 主视窗::购买量_Click(int index) {
    if (!saleClosed) openKeypadOn(1, index, 购买量[index]);
}

void 主视窗::成交价_Click(int index) {
    if (saleClosed) return;
    priceBeforeEdit = dealPriceOf(成交价[index].Text());
    openKeypadOn(2, index, 成交价[index]);
}

void 主视窗::购买量_GotFocus(int index) { 购买量[index].selectAll(); }
void 主视窗::成交价_GotFocus(int index) { 成交价[index].selectAll(); }

// The panel stands 120 twips left of the box, 800 twips above it, and never
// below the window's bottom edge, unless it would cover the line's other
// box or its remove mark, another line's box, the barcode box, a button or
// the hint line there.  The box lies in the sale table, which scrolls
// inside its area.
void 主视窗::openKeypadOn(int target, int row, const forms::TextBox& box) {
    for (forms::PictureBox* panel : {&商品清单框, &规格清单框, &出售清单框, &结算框, &查询窗})
        panel->setVisible(false);
    keypadTarget = target;
    keypadRow = row;
    counterKeypad->panel.placeBeside(box, [this, row, &box] { placeKeypadBeside(row, box); });
    数字框.Cls();  // no frame of an earlier press shows on the opened keypad
    数字框.ZOrder(0);
    数字框.setVisible(true);
}

void 主视窗::placeKeypadBeside(int row, const forms::TextBox& box) {
    double top = 限制范围.Top() + 出售表格.Top() + box.Top() - 800;
    if (top + 数字框.Height() > Height()) top = Height() - 数字框.Height() - 120;
    const double left = 限制范围.Left() + box.Left() - (数字框.Width() + 120);
    placeKeypad(数字框, left, top, keypadSurroundings(row, box));
}

forms::TextBox* 主视窗::keypadBoxShown() { return 数字框.Visible() ? counterKeypad->keypadBox() : nullptr; }

// Left where it stood, the keypad would lie over other lines while its keys
// typed into a line that moved away or out of sight.  Closed that way, what
// was typed on it and not confirmed goes: the box shows its line's value.
void 主视窗::keepKeypadBesideItsBox() {
    if (!数字框.Visible()) return;
    forms::TextBox* box = counterKeypad->keypadBox();
    if (box && box->Visible() && keypadRow < saleLineCount &&
        areaOnWindow(*box).liesInside(areaOnWindow(限制范围))) {
        placeKeypadBeside(keypadRow, *box);
        return;
    }
    数字框.setVisible(false);
    if (!box || keypadRow >= saleLineCount) return;
    const auto line = static_cast<std::size_t>(keypadRow);
    box->setText(keypadTarget == 1 ? std::to_string(saleLineQuantities[line]) : saleLineAmounts[line].text());
}

// The line is the sale table's width at the box's height; kept clear are
// the other lines' boxes, the barcode box and the lists in sight, never
// covered the line's boxes and remove mark that show, the buttons (scroll
// bars among them) and the hint line.  A deal-price box widens to the
// amount typed into it: the keypad keeps clear of it as wide as the widest
// amount.
KeypadSurroundings 主视窗::keypadSurroundings(int row, const forms::TextBox& box) const {
    WindowArea boxArea = areaOnWindow(box);
    if (&box == &成交价[row])
        boxArea.width = std::max(boxArea.width, salePriceBoxWidth(forms::textWidth(出售长度.Font(), kWidestAmount)));
    const WindowArea table = areaOnWindow(限制范围);
    KeypadSurroundings around{boxArea, table.rowAt(boxArea),
                              {0, 0, Width(), Height()}, entryBoxesShown(数字框, box),
                              buttonsReached(数字框, box)};
    for (const forms::Control* control : {static_cast<const forms::Control*>(&移除商品[row]),
                                          static_cast<const forms::Control*>(&购买量[row]),
                                          static_cast<const forms::Control*>(&成交价[row])})
        if (control != &box && control->Visible()) around.neverCover.push_back(areaOnWindow(*control));
    around.neverCover.push_back(areaOnWindow(说明框));
    around.lists = listsShown(数字框, box);
    return around;
}

bool 主视窗::confirmQuantity(int row) {
    if (saleClosed || row < 0 || row >= kSaleSlots) return true;
    forms::TextBox& box = 购买量[row];
    if (box.Text().empty() || numberOf(box.Text()) == 0) box.setText("1");
    const double quantity = numberOf(box.Text());
    const auto slot = static_cast<std::size_t>(row);
    if (quantity > kMostQuantity) {
        showCritical("购买数量不能大于 32767", "错误提示");
        // Refused: the line's quantity again, the one from before the edit.
        box.setTextSelected(numberText(saleLineQuantities[slot]));
        return false;
    }
    if (!lineQuantityHeld(row, quantity)) {
        showCritical(amountBeyondFiguresMessage("购买数量"), "错误提示");
        box.setTextSelected(numberText(saleLineQuantities[slot]));
        return false;
    }
    currentLine = row;
    金额计算();
    saleLineQuantities[slot] = static_cast<int>(roundHalfEven(quantity));
    forms::acceptEntry(box);
    return true;
}

// The amount the price rules give the line for the quantity is one the
// figures hold; a line priced by hand keeps its amount and always is.
bool 主视窗::lineQuantityHeld(int row, double quantity) const {
    if (numberOf(typedPriceFlag(row)) != 0 || !(计算方式[0].Value() || 计算方式[1].Value())) return true;
    if (!(quantity >= 0 && quantity <= kLargestQuantity)) return true;
    const PriceMode mode = 计算方式[0].Value() ? PriceMode::Fixed : PriceMode::Member;
    const std::optional<Currency> amount =
        ruleAmount(saleLinePrices[static_cast<std::size_t>(row)], quantity, mode, 含税状况.Value() == 1);
    return amount && amountHeldExactly(*amount);
}

bool 主视窗::confirmDealPrice(int row) {
    if (saleClosed || row < 0 || row >= kSaleSlots) return true;
    forms::TextBox& box = 成交价[row];
    if (box.Text().empty()) box.setText("0");
    const std::optional<Currency> amount = currencyOf(numberOf(box.Text()));
    const auto slot = static_cast<std::size_t>(row);
    if (!amount || !amountHeldExactly(*amount)) {
        showCritical(amountBeyondFiguresMessage("成交金额"), "错误提示");
        box.setTextSelected(saleLineAmounts[slot].text());
        return false;
    }
    box.setText(amount->text());
    forms::acceptEntry(box);
    saleLineAmounts[slot] = *amount;
    if (*amount != priceBeforeEdit) box.setTag("1");
    return true;
}

}  // namespace tallyro
