// The status line of the main window: the hint with its shadow, the
// low-stock notice (scan, rotation, blink) and the close buttons.
#include "frame/主视窗.h"

#include "frame/window_frame.h"
#include "stores/stock_store.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kHintRed = rgb(192, 0, 0);

forms::Color fromNotice(unsigned colour) {
    return rgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
               static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

void 主视窗::操纵说明1_Change() { 操纵说明2.setCaption(操纵说明1.Caption()); }

void 主视窗::库存不足提示_Timer() {
    提示闪烁.setEnabled(false);
    切换文字.setEnabled(false);
    操纵说明1.setForeColor(kHintRed);

    std::vector<LowStockRow> rows;
    rows.reserve(static_cast<std::size_t>(stockCount));
    for (int i = 0; i < stockCount; ++i) {
        const StockRow& row = stockTable[static_cast<std::size_t>(i)];
        rows.push_back({row.productName, row.spec, row.quantity, row.lowStockLevel});
    }
    if (lowStock.scan(rows)) {
        切换文字.setEnabled(true);
        提示闪烁.setEnabled(true);
    }
    切换文字.setTag(std::to_string(lowStock.rotationIndex()));
    提示闪烁.setTag(std::to_string(lowStock.blinkStep()));
    库存不足提示.setEnabled(false);
}

void 主视窗::切换文字_Timer() {
    if (!lowStock.running()) return;
    操纵说明1.setCaption(lowStock.rotate());
    切换文字.setTag(std::to_string(lowStock.rotationIndex()));
    提示闪烁.setTag(std::to_string(lowStock.blinkStep()));
}

void 主视窗::提示闪烁_Timer() {
    unsigned colour = 0;
    if (!lowStock.blink(colour)) return;
    操纵说明1.setForeColor(fromNotice(colour));
    提示闪烁.setTag(std::to_string(lowStock.blinkStep()));
}

// The cashier started entering a product: the notice stops until the next
// data load scans again, also when this load's scan has not run yet (keys
// typed while the data were loading are taken just after it is set).
void 主视窗::stopLowStockNotice() {
    库存不足提示.setEnabled(false);
    lowStock.stop();
    提示闪烁.setTag("0");
    提示闪烁.setEnabled(false);
    切换文字.setEnabled(false);
    操纵说明1.setForeColor(kHintRed);
}

// ---- Close buttons ----

void 主视窗::关闭区域_MouseMove(int, int, double, double) {
    restTitleButtons(关闭视窗[0], 放大视窗, 缩小视窗);
}

void 主视窗::关闭视窗_MouseDown(int index, int, int, double, double) {
    关闭视窗[index].setPicture(forms::图库::picture("关闭凹"));
}

void 主视窗::关闭视窗_MouseMove(int index, int, int, double, double) {
    关闭视窗[index].setPicture(forms::图库::picture("关闭亮"));
}

void 主视窗::关闭视窗_MouseUp(int index, int, int, double, double) {
    关闭视窗[index].setPicture(forms::图库::picture("关闭暗"));
    switch (index) {
    case 0:
        endProgram();
    case 1:
        结算框.setVisible(false);
        查询窗.setVisible(false);
        if (商品输入方式[0].Value()) 条码编号.SetFocus();  // the next scan is sold
        break;
    case 2:
        出货测试单.setVisible(false);
        break;
    case 3:
        恢复出售预设();  // clears the counter with its reprint panel
        break;
    case 4:
        退换货窗.setVisible(false);
        if (商品输入方式[0].Value()) 条码编号.SetFocus();  // the next scan is sold
        break;
    default:
        break;
    }
}

}  // namespace tallyro
