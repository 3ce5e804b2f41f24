// The counter's entry and sale-table controls with their design places, and
// the wiring of every counter event to its handler.
#include "frame/主视窗.h"

#include "platform/number.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kPanelSurface = rgb(214, 224, 255);

void designMeasuringLabel(forms::Label& label) {
    label.setAutoSize(true);
    label.setFontName("宋体");
    label.setFontSize(12);
    label.setVisible(false);
}

}  // namespace

void 主视窗::createSaleControls() {
    条码编号.setPasteAccepted(false);  // codes are scanned or typed, never pasted
    文字框.Move(条码编号.Left() - 45, 条码编号.Top() - 45, 条码编号.Width() + 90, 条码编号.Height() + 90);
    文字框.setBorderColor(rgb(0, 61, 220));
    文字框.setBorderWidth(2);
    文字框.setVisible(false);
    for (forms::ListBox* list : {&分类清单, &商品清单, &规格清单, &出售清单}) list->setFontSize(12);

    图形范围.setBackColor(kPanelSurface);
    显示区.Move(0, 0, 图形范围.Width(), 1740);
    显示区.setBackColor(kPanelSurface);
    forms::Image& templateCell = 图形框.add(0);
    templateCell.Move(kGridMargin, kGridMargin, 1500, 1500);
    templateCell.setStretch(true);
    templateCell.setBorderStyle(forms::BorderStyle::FixedSingle);  // a cell without a picture still shows
    templateCell.setMousePointer(forms::pointer::Hand);
    templateCell.setVisible(false);
    上下卷轴.setSmallChange(1);
    上下卷轴.setLargeChange(3);
    for (int i : {0, 1, 2, 3}) 名称倒角.add(i).Move(0, 0, 120, 120);

    designMeasuringLabel(清单长度);
    清单长度.setTag("0");
    designMeasuringLabel(出售长度);

    出售表格.setFontName("宋体");
    出售表格.setFontSize(12);
    卷轴上下.Move(限制范围.Left() + 限制范围.Width() - 255, 限制范围.Top(), 255, 限制范围.Height());
    卷轴上下.setSmallChange(1);
    卷轴上下.setLargeChange(3);
    卷轴上下.setVisible(false);
    // Line 0's controls are the design; the others are made as lines come.
    forms::Label& remove = 移除商品.add(0);
    remove.setCaption("╳");
    remove.setFontBold(true);
    remove.setFontSize(12);
    remove.setForeColor(rgb(192, 0, 0));
    remove.setBackStyle(0);
    remove.setAutoSize(true);
    remove.setMousePointer(forms::pointer::Hand);
    remove.setVisible(false);
    forms::TextBox& quantity = 购买量.add(0);
    quantity.Move(0, 0, 615, 285);
    quantity.setMaxLength(5);  // a line holds at most 32767 pieces
    quantity.setFigureBound(FigureBound::whole16(), "购买数量");
    forms::TextBox& price = 成交价.add(0);
    price.Move(0, 0, 1200, 285);
    price.setMaxLength(25);
    price.setFigureBound(FigureBound::amount(), "成交金额");
    price.setTag("0");
    for (forms::TextBox* box : {&quantity, &price}) {
        // A full box hides a figure past the bound: the next digit is refused as one.
        box->setRefusesPastLength(true);
        box->setFontName("宋体");
        box->setFontSize(10);
        box->setInputMethodEnabled(false);
        box->setVisible(false);
    }
    createSettlementControls();
    createDeliveryNoteControls();
    createReturnsControls();
}

// The controls of lines 0 to count - 1, made when first needed: empty,
// hidden, the price not typed.
void 主视窗::loadLineControls(int count) {
    for (int k = 1; k < count && k <= kSaleSlots; ++k) {
        if (移除商品.exists(k)) continue;
        移除商品.Load(k);
        购买量.Load(k).setText("");
        forms::TextBox& price = 成交价.Load(k);
        price.setText("");
        price.setTag("0");
    }
}

// An amount wider than the table's widest (a quantity or a price typed, a
// discount) widens its box to the right, as the table's next redraw would.
void 主视窗::widenDealPriceBox(int p) {
    forms::TextBox& box = 成交价[p];
    const double width = salePriceBoxWidth(forms::textWidth(出售长度.Font(), box.Text()));
    if (width > box.Width()) box.setWidth(width);
}

// The typed-price flag of line p ("0" for a line that never had controls).
std::string 主视窗::typedPriceFlag(int p) const {
    return 成交价.exists(p) ? 成交价[p].Tag() : std::string("0");
}

void 主视窗::wireCounterEvents() {
    商品输入方式.Click = [this](int i) { 商品输入方式_Click(i); };
    商品输入方式.MouseUp = [this](int i, int b, int s, double x, double y) { 商品输入方式_MouseUp(i, b, s, x, y); };
    清单阴影.MouseDown = [this](int i, int b, int s, double x, double y) { 清单阴影_MouseDown(i, b, s, x, y); };
    清单阴影.MouseMove = [this](int i, int b, int s, double x, double y) { 清单阴影_MouseMove(i, b, s, x, y); };
    种类清单框.MouseMove = [this](int b, int s, double x, double y) { 种类清单框_MouseMove(b, s, x, y); };

    条码编号.KeyPress = [this](int& k) { 条码编号_KeyPress(k); };
    条码编号.GotFocus = [this] { 条码编号_GotFocus(); };
    // A click in the box stops the low-stock notice as typing does.
    条码编号.Change = [this] { 条码编号_Change(); };
    条码编号.Click = [this] { 条码编号_Change(); };
    条码编号.KeyUp = [this](int& k, int s) { 条码编号_KeyUp(k, s); };
    for (forms::ListBox* list : {&分类清单, &商品清单, &规格清单})
        list->KeyPress = [this](int& k) { productList_KeyPress(k); };

    分类清单.MouseUp = [this](int b, int s, double x, double y) { 分类清单_MouseUp(b, s, x, y); };
    商品清单.MouseUp = [this](int b, int s, double x, double y) { 商品清单_MouseUp(b, s, x, y); };
    规格清单.MouseUp = [this](int b, int s, double x, double y) { 规格清单_MouseUp(b, s, x, y); };
    出售清单.Click = [this] { 出售清单_Click(); };
    商品清单框.MouseMove = [this](int, int, double, double) { 操纵说明1.setCaption("请点选 要出售的 商品名称"); };
    规格清单框.MouseMove = [this](int, int, double, double) { 操纵说明1.setCaption("请点选 要出售的 商品规格"); };

    上下卷轴.Change = [this] { 上下卷轴_Change(); };
    图形框.Click = [this](int i) { 图形框_Click(i); };

    移除商品.Click = [this](int i) { 移除商品_Click(i); };
    移除商品.MouseMove = [this](int, int, int, double, double) { 操纵说明1.setCaption("删除此购买资料"); };
    // A saved sale is not cleared by the button but by closing its reprint
    // panel; a return or an exchange still clears it.
    清除表格.Click = [this] {
        if (saleClosed) focusInputMode();
        else 清除表格_Click();
    };
    清除表格.MouseMove = [this](int b, int s, double x, double y) { 清除表格_MouseMove(b, s, x, y); };
    清除表格.MouseDown = [this](int b, int s, double x, double y) { 清除表格_MouseDown(b, s, x, y); };
    清除表格.MouseUp = [this](int b, int s, double x, double y) { 清除表格_MouseUp(b, s, x, y); };
    卷轴上下.Change = [this] { 卷轴上下_Change(); };
    // A press on the scroll bar opens nothing, as one on the table does.
    卷轴上下.MouseDown = [this](int, int, double, double) { focusInputMode(); };
    for (forms::PictureBox* table : {&出售表格, &限制范围})
        table->MouseDown = [this](int b, int, double, double) { saleTable_MouseDown(b); };
    限制范围.MouseMove = [this](int, int, double, double) { saleTable_MouseMove(); };
    出售表格.MouseMove = [this](int, int, double, double) {
        saleTable_MouseMove();
        if (numberOf(清除表格.Tag()) == 1) {
            清除表格.setPicture(forms::图库::picture("取消图", 0));
            清除表格.setTag("0");
        }
    };
    KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
    购买量.KeyPress = [this](int i, int& k) { 购买量_KeyPress(i, k); };
    购买量.KeyUp = [this](int i, int& k, int s) { 购买量_KeyUp(i, k, s); };
    购买量.LostFocus = [this](int i) { 购买量_LostFocus(i); };
    成交价.KeyPress = [this](int i, int& k) { 成交价_KeyPress(i, k); };
    成交价.KeyUp = [this](int i, int& k, int s) { 成交价_KeyUp(i, k, s); };
    成交价.LostFocus = [this](int i) { 成交价_LostFocus(i); };
    成交价.MouseMove = [this](int i, int b, int s, double x, double y) { 成交价_MouseMove(i, b, s, x, y); };
    成交价.Change = [this](int i) { widenDealPriceBox(i); };
    // The cost hint sizes itself to its text: it keeps its right end in the
    // status strip, as the frame's layout places it.
    进货价.Change = [this] { 进货价.setLeft(说明框.Width() - 进货价.Width() - 60); };
    wireSettlementEvents();
    wireDeliveryNoteEvents();
    wireReturnsEvents();
}

}  // namespace tallyro
