// The sale table: drawing the open sale with each line's remove mark,
// quantity and deal-price boxes, removing a line, clearing the sale, and the
// table's scrolling, clicks, hints and keys.
#include "frame/主视窗.h"

#include "platform/number.h"
#include "stores/settings_store.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr const char* kLineLimitMessage = "帐目表格只能记录 99 项商品资料，请先结帐，再继续其他商品输入";
constexpr forms::Color kBlack = rgb(0, 0, 0);

}  // namespace

void 主视窗::今天出售记录() {
    if (saleLineCount > 0) {
        greyButtonsForOpenSale(true);
        清除表格.setVisible(true);
        退换货钮[0].setVisible(saleLineCount == 1);
        退换货钮[1].setVisible(saleLineCount == 2);
    }
    if (saleLineCount > kSaleLineLimit) {
        操纵说明1.setCaption(kLineLimitMessage);
        showCritical(kLineLimitMessage, "错误提示");
        saleLineCount = kSaleLineLimit;
        setSaleLine(kSaleLineLimit, SaleLine{});  // the refused line leaves nothing behind
        return;
    }
    if (saleLineCount > 0) {
        const auto last = static_cast<std::size_t>(saleLineCount - 1);
        操纵说明1.setCaption("出售商品 :   " + saleLineNames[last] + " " + saleLineSpecs[last] +
                             "     进行结帐请按下键盘 [Enter]");
    }
    drawSaleTableInArea();
    if (商品输入方式[0].Value()) 条码编号.SetFocus();
    forms::beep();
}

void 主视窗::drawSaleTableInArea() {
    出售长度.setFontSize(12);
    出售表格.Cls();
    出售表格.setHeight(saleTableHeight(saleLineCount));
    drawSaleTable();
    fitSaleTableScrollBar();
}

// The bar stands beside the area, as high as it, while the table is taller.
void 主视窗::fitSaleTableScrollBar() {
    限制范围.setWidth(Width() - 限制范围.Left() - 240);
    if (出售表格.Height() > 限制范围.Height()) {
        卷轴上下.Move(限制范围.Left() + 限制范围.Width() - 卷轴上下.Width(), 限制范围.Top(), 卷轴上下.Width(),
                     限制范围.Height());
        限制范围.setWidth(限制范围.Width() - 卷轴上下.Width());
        卷轴上下.setVisible(true);
        卷轴上下.ZOrder(0);
        卷轴上下.setMax(saleTableScrollMaximum(出售表格.Height(), 限制范围.Height()));
    } else {
        卷轴上下.setVisible(false);
        卷轴上下.setValue(0);
        出售表格.setTop(0);
    }
    keepKeypadBesideItsBox();
}

// Bands behind the even rows, the texts column by column with a rule under
// every row and one right of every column but the last.
void 主视窗::drawSaleTable() {
    const int rows = saleLineCount + 1;
    auto cell = [this](int row, int column) -> std::string {
        static const char* const header[kSaleTableColumns] = {"序号", "条码", "品名", "规格", "数量", "金额"};
        if (row == 0) return header[column];
        const auto k = static_cast<std::size_t>(row - 1);
        switch (column) {
        case 0: return std::to_string(row);
        case 1: return saleLineBarcodes[k];
        case 2: return saleLineNames[k];
        case 3: return saleLineSpecs[k];
        case 4: return std::to_string(saleLineQuantities[k]);
        default: return saleLineAmounts[k].text();
        }
    };

    const double width = 出售表格.Width();
    if (const auto band = saleBandColour(settings[settingsElement::tableColourScheme])) {
        const forms::Color colour = rgb((*band)[0], (*band)[1], (*band)[2]);
        for (int r = 0; r < rows; ++r)
            if (saleRowBanded(r))
                出售表格.Line(0, saleRowTop(r) - 45, width, saleRowTop(r) + 310, colour, forms::LineKind::FilledBox);
    }

    std::array<double, kSaleTableColumns> widest{};
    for (int c = 0; c < kSaleTableColumns; ++c)
        for (int r = 0; r < rows; ++r)
            widest[static_cast<std::size_t>(c)] =
                std::max(widest[static_cast<std::size_t>(c)], forms::textWidth(出售长度.Font(), cell(r, c)));
    const SaleTableColumns columns = saleTableColumns(widest);

    for (int c = 0; c < kSaleTableColumns; ++c) {
        for (int r = 0; r < rows; ++r) {
            出售表格.setCurrentX(columns.textLeft[static_cast<std::size_t>(c)]);
            出售表格.setCurrentY(saleRowTop(r));
            出售表格.Print(cell(r, c));
            if (c == 0) 出售表格.Line(0, saleRowRule(r), width, saleRowRule(r), kBlack);
        }
        const double rule = columns.rule[static_cast<std::size_t>(c)];
        if (c < kSaleTableColumns - 1) 出售表格.Line(rule, 0, rule, saleRulesFoot(saleLineCount), kBlack);
    }
    placeLineControls(widest, columns);
}

void 主视窗::placeLineControls(const std::array<double, 6>& widest, const SaleTableColumns& columns) {
    loadLineControls(saleLineCount);
    // The box being typed in, on the keypad or the keyboard, keeps what is
    // typed until it is confirmed or left.
    const forms::TextBox* typedOnKeypad = keypadBoxShown();
    const forms::Control* typedIn = ActiveControl();
    for (int k = 0; k < saleLineCount; ++k) {
        const SaleLinePlaces at = saleLinePlaces(k, columns, widest[5]);
        const auto i = static_cast<std::size_t>(k);
        移除商品[k].Move(at.removeLeft, at.top);
        移除商品[k].setVisible(true);
        成交价[k].Move(at.priceLeft, at.top, at.priceWidth, 成交价[k].Height());
        if (&成交价[k] != typedOnKeypad && &成交价[k] != typedIn) 成交价[k].setText(saleLineAmounts[i].text());
        成交价[k].setVisible(true);
        购买量[k].Move(at.quantityLeft, at.top, at.quantityWidth, 购买量[k].Height());
        if (&购买量[k] != typedOnKeypad && &购买量[k] != typedIn)
            购买量[k].setText(std::to_string(saleLineQuantities[i]));
        购买量[k].setVisible(true);
    }
}

void 主视窗::hideLineControls() {
    for (int p : 移除商品.indices()) {
        移除商品[p].setVisible(false);
        购买量[p].setVisible(false);
        成交价[p].setVisible(false);
    }
}

// Line `index` goes; the lines after it move up with their typed-price flags.
void 主视窗::移除商品_Click(int index) {
    if (saleClosed || index < 0 || index >= saleLineCount) return focusInputMode();
    结算框.setVisible(false);
    查询窗.setVisible(false);
    数字框.setVisible(false);  // the lines move under it
    hideLineControls();
    saleDiscount.clear();  // the lines move: no discount base fits them any more
    --saleLineCount;
    if (saleLineCount == 0) 退换货钮[0].setVisible(false);
    for (int p = index; p <= saleLineCount; ++p) {
        setSaleLine(p, saleLine(p + 1));
        if (成交价.exists(p)) 成交价[p].setTag(typedPriceFlag(p + 1));
    }
    出售表格.Cls();
    if (saleLineCount > 0) {
        今天出售记录();
    } else {
        greyButtonsForOpenSale(false);
        清除表格.setVisible(false);
        closeReprintPanel();
        focusInputMode();
    }
}

// The boxes go first: one left in the middle of an edit gives its line
// back the line's figure before the lines are emptied.
void 主视窗::resetSaleLines() {
    clearMemberChoice();
    hideLineControls();
    for (int p : 成交价.indices()) {
        成交价[p].setTag("0");
        成交价[p].setLocked(false);
        购买量[p].setLocked(false);
    }
    for (int p = 0; p < kSaleSlots; ++p) setSaleLine(p, SaleLine{});
    saleLineCatalogueIndex[kSaleSlots] = 0;
    saleDiscount.clear();
    memberMode = 0;
    saleLineCount = 0;
    saleClosed = false;
    closeReprintPanel();
}

void 主视窗::清除表格_Click() {
    产品图形.setPicture(forms::Picture());
    产品图形.setVisible(false);
    数字框.setVisible(false);
    退换货钮[0].setVisible(false);
    退换货钮[1].setVisible(false);
    resetSaleLines();
    出售表格.Cls();
    结算框.setVisible(false);
    查询窗.setVisible(false);
    resetPricingChoices();
    greyButtonsForOpenSale(false);
    清除表格.setVisible(false);
    focusInputMode();
}

// ---- The clear button's pictures: 0 normal, 1 hover, 2 pressed ----

void 主视窗::清除表格_MouseMove(int, int, double, double) {
    if (numberOf(清除表格.Tag()) != 0) return;
    清除表格.setPicture(forms::图库::picture("取消图", 1));
    清除表格.setTag("1");
}

void 主视窗::清除表格_MouseDown(int, int, double, double) { 清除表格.setPicture(forms::图库::picture("取消图", 2)); }
void 主视窗::清除表格_MouseUp(int, int, double, double) { 清除表格.setPicture(forms::图库::picture("取消图", 1)); }

// ---- Scrolling, clicks, hints and keys ----

void 主视窗::卷轴上下_Change() {
    出售表格.setTop(saleTableTopAt(卷轴上下.Value()));
    keepKeypadBesideItsBox();
}

// The press has given the table the focus; when it opens nothing the keys go
// back where the input mode takes them, so the next scan is not lost.
void 主视窗::saleTable_MouseDown(int button) {
    if (saleLineCount > 0 && button == forms::kLeftButton) {
        for (forms::PictureBox* panel : {&商品清单框, &规格清单框, &出售清单框, &结算框, &查询窗})
            panel->setVisible(false);
    } else if (saleLineCount > 0 && button == forms::kRightButton && !数字框.Visible() && !saleClosed) {
        结算方式();
        return;
    }
    focusInputMode();
}

// The barcode box, the category list, or in picture mode the window itself,
// whose Enter settles.
void 主视窗::focusInputMode() {
    if (商品输入方式[0].Value()) {
        条码编号.SetFocus();
    } else if (商品输入方式[1].Value() && 分类清单.canTakeFocus()) {
        分类清单.SetFocus();
    } else if (商品输入方式[2].Value()) {
        focusItself();
    }
}

void 主视窗::saleTable_MouseMove() {
    进货价.setCaption("");
    if (结算框.Visible())
        操纵说明1.setCaption("在 [购买表格] 中可修改 或 删除，交易金额，请点击滑鼠 左键");
    else if (saleLineCount > 0 && 商品清单框.Visible() && 分类清单.Visible())
        操纵说明1.setCaption("点击滑鼠 左键，关闭清单选项     (点滑鼠击 右键，进行结帐)");
    else if (saleLineCount > 0 && !商品清单框.Visible())
        操纵说明1.setCaption("点击 ╳ 可删除购买商品，若交易有议价 可修改金额     (点击滑鼠 右键，进行结帐)");
}

// Keys reach the window itself only while none of its controls has the focus.
void 主视窗::Form_KeyDown(int& keyCode, int) {
    if (keyCode == forms::key::Return && 条码编号.Text().empty() && saleLineCount > 0) 结算方式();
}

}  // namespace tallyro
