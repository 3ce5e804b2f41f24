// Entering products by barcode, and the one step every entry path shares:
// appending a catalogue product to the sale as a new line.
#include "frame/主视窗.h"

#include <cstdint>

#include "platform/dates.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

// The character a typed key enters, as UTF-8.
std::string characterOf(int keyAscii) {
    const auto c = static_cast<std::uint32_t>(keyAscii);
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

}  // namespace

SaleLine 主视窗::saleLine(int p) const {
    const auto i = static_cast<std::size_t>(p);
    SaleLine line;
    line.barcode = saleLineBarcodes[i];
    line.category = saleLineCategories[i];
    line.name = saleLineNames[i];
    line.spec = saleLineSpecs[i];
    line.cost = saleLineCosts[i];
    line.amount = saleLineAmounts[i];
    line.quantity = saleLineQuantities[i];
    line.picture = saleLinePictures[i];
    line.date = saleLineDates[i];
    line.catalogueIndex = saleLineCatalogueIndex[i];
    line.prices = saleLinePrices[i];
    return line;
}

void 主视窗::setSaleLine(int p, const SaleLine& line) {
    const auto i = static_cast<std::size_t>(p);
    saleLineBarcodes[i] = line.barcode;
    saleLineCategories[i] = line.category;
    saleLineNames[i] = line.name;
    saleLineSpecs[i] = line.spec;
    saleLineCosts[i] = line.cost;
    saleLineAmounts[i] = line.amount;
    saleLineQuantities[i] = line.quantity;
    saleLinePictures[i] = line.picture;
    saleLineDates[i] = line.date;
    saleLineCatalogueIndex[i] = line.catalogueIndex;
    saleLinePrices[i] = line.prices;
}

// Lines past the last slot are dropped without a word: the redraw refuses
// the hundredth line, and a shared barcode takes its lines back anyway.
// The hundredth leaves nothing behind: no tax switch for a taxed product
// the sale does not keep.  A product entered while a saved sale waits for
// its reprints starts the next sale.
void 主视窗::增加出售商品(int row, bool showPicture) {
    if (saleClosed) 恢复出售预设();
    const int n = saleLineCount;
    if (n < 0 || n >= kSaleSlots || row < 0 || row >= catalogueCount) return;
    const CatalogueRow& product = catalogueTable[static_cast<std::size_t>(row)];
    const SaleLine line = newSaleLine(product, row, dateText(today()));
    entryUnitPrice = line.amount;
    if (chargesTax(product) && n < kSaleLineLimit) showTaxSwitch(true);
    setSaleLine(n, line);
    if (成交价.exists(n)) 成交价[n].setTag("0");
    if (showPicture) showProductPicture(line.picture);
    saleLineCount = n + 1;
}

void 主视窗::showProductPicture(const std::string& pictureFile) {
    const std::string path = PictureFolder().find(pictureFile);
    if (!path.empty()) 产品图形.setPicture(forms::Picture::fromFile(fullPath(path)));
    产品图形.setVisible(!path.empty());
}

// Lines from `count` on are taken back whole.
void 主视窗::takeBackLines(int count) {
    for (int p = count; p < saleLineCount; ++p) setSaleLine(p, SaleLine{});
    saleLineCount = count;
}

// ---- The barcode box ----

void 主视窗::条码编号_KeyPress(int& keyAscii) {
    出售清单框.setVisible(false);
    if (keyAscii == 34 || keyAscii == 22) {  // no quotes, no pasting
        keyAscii = 0;
        return;
    }
    if (keyAscii != 13) return;
    if (!条码编号.Text().empty())
        lookUpBarcode();
    else if (saleLineCount != 0)
        结算方式();
}

void 主视窗::lookUpBarcode() {
    产品图形.setPicture(forms::Picture());
    const std::vector<int> rows = rowsWithBarcode(条码编号.Text());
    if (saleClosed && !rows.empty()) 恢复出售预设();
    const int before = saleLineCount;
    const bool taxSwitchShown = 含税选择.Visible();
    for (int row : rows) 增加出售商品(row);
    switch (barcodeOutcome(rows.size())) {
    case BarcodeOutcome::One:
        条码编号.setText("");
        今天出售记录();
        break;
    case BarcodeOutcome::NotFound:
        操纵说明1.setCaption("★☆★ 查无此条码商品 ! ★☆★");
        条码编号_GotFocus();
        break;
    case BarcodeOutcome::Several:
        takeBackLines(before);
        // No product was entered: no picture beside the list, no tax switch
        // for a taxed one among them.
        产品图形.setPicture(forms::Picture());
        产品图形.setVisible(false);
        showTaxSwitch(taxSwitchShown);
        出售清单.setTag("4");
        出售排列();
        显示出售清单();
        // The code stays, selected as on the box's focus: the next scan replaces it.
        条码编号_GotFocus();
        break;
    }
}

void 主视窗::条码编号_GotFocus() { 条码编号.selectAll(); }

void 主视窗::条码编号_Change() {
    stopLowStockNotice();
    操纵说明1.setCaption("请使用条码枪 输入商品条码");
}

void 主视窗::条码编号_KeyUp(int& keyCode, int) {
    if (keyCode != forms::key::Right || saleLineCount == 0) return;
    forms::TextBox& quantity = 购买量[saleLineCount - 1];
    if (quantity.Visible()) quantity.SetFocus();
}

// ---- Keys typed before the counter was ready ----

// In barcode mode they go into the barcode box as if typed now, each code
// looked up at its Enter; in the other modes keys sell nothing, nor do these.
void 主视窗::takeKeysTypedBeforeReady() {
    const std::vector<int> keys = std::move(keysBeforeReady);
    keysBeforeReady.clear();
    if (!商品输入方式[0].Value() || !条码编号.Visible()) return;
    for (int key : keys) typeIntoBarcodeBox(key);
}

void 主视窗::typeIntoBarcodeBox(int keyAscii) {
    条码编号_KeyPress(keyAscii);  // Enter looks the code up
    if (keyAscii == 8) {
        if (条码编号.SelLength() == 0 && 条码编号.SelStart() > 0) {
            条码编号.setSelStart(条码编号.SelStart() - 1);
            条码编号.setSelLength(1);
        }
        条码编号.setSelText("");
    } else if (keyAscii >= 32) {
        条码编号.setSelText(characterOf(keyAscii));
    }
}

// Enter in one of the three product lists opens the settlement of a sale.
void 主视窗::productList_KeyPress(int& keyAscii) {
    if (keyAscii == 13 && saleLineCount != 0) 结算方式();
}

}  // namespace tallyro
