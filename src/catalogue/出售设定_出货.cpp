// The sale settings panel: whether the counter offers the delivery note
// after a sale, whether sold-out stock is dropped, the button to the
// delivery-note designer, and the check that rewrites the catalogue without
// the products whose first material has left the stock.
#include "catalogue/出售设定.h"

#include "catalogue/catalogue_edits.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/layout_store.h"
#include "stores/options_store.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr const char* kSoldOutWarning =
    "注意! 此选项会自动删除，没有数量的 (库存资料 & 出售资料)\r\n"
    "若 合并出售商品 有使用此 售完库存 将全部删除\r\n"
    "若发现选错 重新执行后 马上修改回来";
// Characters 3 to 10 of settings element 16 are the delivery note's columns.
constexpr std::size_t kFirstColumnCharacter = 2;

// The option button a stored value names: 0 or 1, nothing for other values.
int storedIndex(const std::string& value) {
    const double index = numberOf(value);
    return index == 0 || index == 1 ? static_cast<int>(index) : -1;
}

}  // namespace

void 出售设定::出货设定_Click() {
    closeTabPanels();
    selectStoredSaleOptions();
    designerLoading = true;
    const std::string& items = settings[settingsElement::deliveryNoteItems];
    for (int k = 0; k < 8; ++k) {
        const std::size_t at = kFirstColumnCharacter + static_cast<std::size_t>(k);
        const double value = at < items.size() ? numberOf(items.substr(at, 1)) : 0;
        列印显项[k].setValue(value == 1 || value == 2 ? static_cast<int>(value) : 0);
    }
    offerDeliveryNoteByLayouts();
    designerLoading = false;
    if (stockCount >= 1) 出售自动检测.setEnabled(true);
    出货设定窗.Cls();
    drawPanelFrame(出货设定窗, 出货设定窗.Width(), 出货设定窗.Height());
    出货设定窗.ZOrder(0);
    出货设定窗.setVisible(true);
}

// Selecting an option moves its label, as the user's choice does.
void 出售设定::selectStoredSaleOptions() {
    for (int i = 0; i < namedOptionCount; ++i) {
        const OptionPair& pair = namedOptions[static_cast<std::size_t>(i)];
        const int index = storedIndex(pair.optionValue);
        if (index < 0) continue;
        if (pair.optionName == kOptionPrintAfterSale) 售完列印选择[index].setValue(true);
        else if (pair.optionName == kOptionDropSoldOut) 售完资料选择[index].setValue(true);
    }
}

// Without a delivery-note layout (slots 7 to 12) there is nothing to print
// after a sale; with no layouts stored at all the choice is left as it is.
void 出售设定::offerDeliveryNoteByLayouts() {
    if (printLayoutCount < 1) return;
    for (int i = 0; i < printLayoutCount; ++i) {
        if (numberOf(printLayouts[static_cast<std::size_t>(i)][layout_field::layoutSlot]) > 6) {
            售完列印选择[1].setEnabled(true);
            return;
        }
    }
    售完列印选择[1].setValue(false);
    售完列印选择[1].setEnabled(false);
}

void 出售设定::售完列印选择_Click(int index) { 售完选说.setTop(售完列印选择[index].Top()); }

void 出售设定::售完资料选择_Click(int index) { 售档选说.setTop(售完资料选择[index].Top()); }

// Only a mouse release stores a choice (a choice by keyboard only moves the
// label).  The flag follows the file: a choice that could not be stored
// changes nothing.
void 出售设定::售完列印选择_MouseUp(int index, int, int, double, double) {
    if (!写入选项档案(kOptionPrintAfterSale, std::to_string(index))) return;
    printAfterSale = index == 1;
}

// The stock table was loaded under the option as it stood: with sold-out
// rows left out or kept.  Read again under the new choice, so that the
// catalogue check, the materials and every save after it act on the stock
// as the file holds it now, not on rows a former choice left out.
void 出售设定::售完资料选择_MouseUp(int index, int, int, double, double) {
    if (!写入选项档案(kOptionDropSoldOut, std::to_string(index))) return;
    const bool drop = index == 1;
    if (drop != dropSoldOut) {
        dropSoldOut = drop;
        loadStock();
        if (stockCount >= 1) 出售自动检测.setEnabled(true);
    }
    if (drop) showExclamation(kSoldOutWarning, "设定完成");
}

// Nothing to check against without stock.  The rewrite is whole or not at
// all: a failure leaves the file as it was and the panel open.
void 出售设定::出售自动检测_Click() {
    if (stockCount < 1) return;
    showInformation("出售资料 检查中 请稍后 ", "提示");
    if (!rewriteCatalogue(rowsWithStock())) return;
    showInformation("出售资料 检查完毕", "提示");
    出货设定窗.setVisible(false);
    查询清单.Clear();
    读取档案.setEnabled(true);
}

// Every panel closes for the delivery-note designer, which fills the
// window below the title buttons and above the hint line, with its bar
// always shown (the bar's close buttons at its right end stay free).
void 出售设定::设定出货单_Click() {
    closeTabPanels();
    designer.fillFontList();
    const double top = 关闭区域.Top() + 关闭区域.Height() + 45;
    列印范围.Move(60, top, Width() - 120, Height() - 405 - top);
    列印范围.setVisible(true);
    列印范围.ZOrder(0);
    关闭区域.ZOrder(0);
    操纵说明1.setVisible(true);
    操纵说明2.setVisible(true);
    纸张调整();
    designer.selectRememberedSlot();
    designer.offerStoredLayouts();
}

}  // namespace tallyro
