// The entry form of the add and modify tabs: what a click, a key and a
// change of each field does, the pick list of the catalogue's categories,
// names and specs, the barcode lookup, the per-unit price label with the
// offer row, the form's reset and the tax explanation.
#include "catalogue/出售设定.h"

#include <algorithm>

#include "catalogue/entry_rules.h"
#include "catalogue/material_picker.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "repairs/goods_picker.h"
#include "stock/stock_entry.h"
#include "stores/catalogue_store.h"

namespace tallyro {

namespace {

constexpr const char* kBarcodeHint =
    "若您有条码枪，直接刷入商品编号，会自动查询记录中已有的商品记录档案，若无可不用输入 (建议使用)";
constexpr const char* kPickHints[3] = {"新增出售种类请输入、若有相同的、出售种类请选择",
                                       "新增出售名称请输入、若有相同的、出售名称请选择",
                                       "新增出售规格请输入、若有相同的、出售规格请选择"};
constexpr double kCategoryListTop = 1200;
constexpr double kNameListTop = 1920;
// Beside its widest entry the list keeps room for its edges and scroll bar,
// and the panel for its frame round the list; the panel keeps a margin from
// the fields panel's right edge.
constexpr double kPickListRoom = 360;
constexpr double kPickPanelRoom = 240;
constexpr double kPickListMargin = 60;
constexpr double kOfferRowGap = 60;
constexpr double kSaleLimitLeft = 7980;
constexpr int kSaleLimitCaption = 9;

}  // namespace

void 出售设定::setHint(std::string text) { 操纵说明1.setCaption(std::move(text)); }

void 出售设定::hideDateBoxAndKeypad() {
    日期选项[1].setVisible(false);
    数字框.setVisible(false);
}

// ---- Clicks that tidy up ----

void 出售设定::条码编号_Click() {
    hideDateBoxAndKeypad();
    setHint(kBarcodeHint);
}

void 出售设定::备注_Click() {
    hideDateBoxAndKeypad();
    setHint("对此商品需要注意的问题记录");
}

void 出售设定::增加_Click() { hideDateBoxAndKeypad(); }

// ---- Numeric fields ----
// The number fields' openers: their own steps here, the keypad's in
// 出售设定_数字框.cpp.

bool 出售设定::startNumberEntry(forms::TextBox& field, std::string hint) {
    日期选项[1].setVisible(false);
    if (!field.canTakeFocus()) return false;
    field.SetFocus();
    setHint(std::move(hint));
    return true;
}

void 出售设定::定价_Click() {
    if (startNumberEntry(定价, "请输入 出售价")) openKeypadBeside(3, 定价);
}

void 出售设定::会员价_Click() {
    if (startNumberEntry(会员价, "注意! 会员价需要比，定价，优惠价，多件优待价，还要便宜，若无不需要输入"))
        openKeypadBeside(5, 会员价);
}

void 出售设定::优惠价_Click() {
    if (startNumberEntry(优惠价, "注意! 商品没有优惠活动时请勿输入，若输入优惠价，结算时将会依照此金额结算"))
        openKeypadBeside(6, 优惠价);
}

void 出售设定::税金_Click() {
    if (startNumberEntry(税金,
                         "若出售商品需要加入税金计算，请单独输入，税金金额，以便结帐时，选择加入或不加入，税金计算"))
        openKeypadBeside(10, 税金);
}

// The sold quantity lies in its own small panel, whose place is added; the
// box's own left is not.
void 出售设定::卖出数量_Click() {
    if (!startNumberEntry(卖出数量, "请输入要修改的 卖出数量")) return;
    openKeypad(7, 卖出改窗.Left() + 建立表.Left() + 增加.Left(),
               卖出改窗.Top() + 建立表.Top() + 增加.Top() + 卖出数量.Top(), 卖出数量);
}

void 出售设定::多件数_Click() {
    if (startNumberEntry(多件数, offerHint(多件数))) openKeypadBeside(8, 多件数);
}

// Without a count the count comes first.
void 出售设定::多件价_Click() {
    if (多件数.Text().empty()) {
        多件数_Click();
        return;
    }
    if (startNumberEntry(多件价, offerHint(多件价))) openKeypadBeside(9, 多件价);
}

std::string 出售设定::offerHint(const forms::TextBox& box) const {
    if (&box == &多件价 && !多件数.Text().empty()) return "请输入 购买 " + 多件数.Text() + "件 优惠金额";
    return "请输入 须购买多少数量才有优惠";
}

// ---- Keys ----

void 出售设定::条码编号_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Text, keyAscii);
    if (keyAscii == 13) lookUpBarcode();
}

// Enter ends the category or name typed: the guidance runs whole, and the
// keys go on to the next box.
void 出售设定::物品类别_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Text, keyAscii);
    if (keyAscii != 13) return;
    finishTypedEntry();
    商品名称.SetFocus();
}

void 出售设定::商品名称_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Text, keyAscii);
    if (keyAscii != 13) return;
    finishTypedEntry();
    规格名称.SetFocus();
}

void 出售设定::规格名称_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Text, keyAscii);
    if (keyAscii == 13) 定价.SetFocus();
}

// Enter ends the price typed: the guidance runs whole, and the keys go on
// to the visible button of the tab, or where the guidance took them.
void 出售设定::定价_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Decimal, keyAscii);
    if (keyAscii != 13) return;
    finishTypedEntry();
    focusTabButton();
}

void 出售设定::会员价_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Decimal, keyAscii);
    if (keyAscii == 13) 建档流程();
}

void 出售设定::优惠价_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Decimal, keyAscii);
    if (keyAscii == 13) 建档流程();
}

void 出售设定::税金_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Decimal, keyAscii);
    if (keyAscii == 13) 建档流程();
}

void 出售设定::多件数_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Digits, keyAscii);
    if (keyAscii == 13) 建档流程();
}

void 出售设定::多件价_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Decimal, keyAscii);
    if (keyAscii == 13) 建档流程();
}

void 出售设定::卖出数量_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Digits, keyAscii);
    if (keyAscii == 13) 建档流程();
}

void 出售设定::备注_KeyPress(int& keyAscii) { filterEntryKey(EntryKeys::Remark, keyAscii); }

// The save button and the modify button lie on one another, so a button
// left visible from the other tab may hide behind the front one: on the
// modify tab only the modify button is the way on.
void 出售设定::focusTabButton() {
    if (功能选项[2].Value()) {
        if (商品修改.Visible()) 商品修改.SetFocus();
        return;
    }
    if (商品储存.Visible()) 商品储存.SetFocus();
    else if (商品修改.Visible()) 商品修改.SetFocus();
}

void 出售设定::moveByArrow(const forms::TextBox& field, int keyCode) {
    if (keyCode < forms::key::Left || keyCode > forms::key::Down) return;
    struct Moves {
        const forms::TextBox* field;
        forms::TextBox *left, *up, *right, *down;
    };
    forms::TextBox* const soldOnRight = 卖出改窗.Visible() ? &卖出数量 : nullptr;
    const Moves table[] = {
        {&条码编号, nullptr, nullptr, &物品类别, &商品名称},
        {&物品类别, &条码编号, nullptr, nullptr, &规格名称},
        {&商品名称, nullptr, &条码编号, &规格名称, &定价},
        {&规格名称, &商品名称, &物品类别, nullptr, &税金},
        {&定价, nullptr, &商品名称, &会员价, &多件数},
        {&会员价, &定价, &商品名称, &优惠价, &多件价},
        {&优惠价, &会员价, &商品名称, &税金, &多件价},
        {&税金, &优惠价, &规格名称, soldOnRight, &多件价},
        {&卖出数量, &税金, &规格名称, nullptr, &多件价},
        {&多件数, nullptr, &定价, &多件价, &备注},
        {&多件价, &多件数, &会员价, &优惠价, &备注},
        {&出售期限, &多件价, &税金, nullptr, &备注},
        {&备注, nullptr, &多件数, &多件价, nullptr},
    };
    for (const Moves& moves : table) {
        if (moves.field != &field) continue;
        forms::TextBox* const targets[] = {moves.left, moves.up, moves.right, moves.down};
        if (forms::TextBox* target = targets[keyCode - forms::key::Left]) target->SetFocus();
        return;
    }
}

// ---- Changes ----

// While the box is typed in the guidance takes no focus (see guide).
void 出售设定::物品类别_Change() {
    noteTyping(物品类别);
    历史清单框.setVisible(false);
    if (物品类别.Text().empty()) {
        商品名称.setText("");
        规格名称.setText("");
    }
    guideAfterChange();
}

void 出售设定::商品名称_Change() {
    noteTyping(商品名称);
    历史清单框.setVisible(false);
    if (商品名称.Text().empty()) 规格名称.setText("");
    guideAfterChange();
}

void 出售设定::规格名称_Change() { 历史清单框.setVisible(false); }

// A price typed as 12 and a point, or 1.0, waits for its decimals before
// the guidance tidies the number, or 1.05 could never be typed.
void 出售设定::定价_Change() {
    noteTyping(定价);
    单件价格.setCaption("单件" + 定价.Text() + "元");
    if (!isUnfinishedDecimal(定价.Text())) guideAfterChange();
}

// The offer row follows the per-unit label, which sizes itself to its text.
void 出售设定::单件价格_Change() {
    多件框[0].setLeft(单件价格.Left() + 单件价格.Width() + kOfferRowGap);
    多件数.setLeft(多件框[0].Left() + kOfferRowGap);
    件标签[0].setLeft(多件数.Left() + 多件数.Width() + kOfferRowGap);
    多件框[1].setLeft(件标签[0].Left() + 件标签[0].Width() + kOfferRowGap);
    多件价.setLeft(多件框[1].Left() + kOfferRowGap);
    件标签[1].setLeft(多件框[1].Left() + 多件框[1].Width() + kOfferRowGap);
    // A long price widens the row past the sale limit's place: the limit's
    // caption and box give way to the right by what the row needs.
    const double rowEnd = 件标签[1].Left() + 件标签[1].Width() + 2 * kOfferRowGap;
    const double limitLeft = std::max(kSaleLimitLeft, rowEnd);
    出售期限.setLeft(limitLeft);
    栏位标签[kSaleLimitCaption].setLeft(limitLeft);
}

// ---- Pick list ----

void 出售设定::openPickList(double top, forms::TextBox& box, const char* mode) {
    forms::dropFrom(历史清单框, box);
    历史清单框.Move(box.Left(), top);
    历史清单.setTag(mode);
    写入历史清单();
}

void 出售设定::物品类别_Click() {
    hideDateBoxAndKeypad();
    openPickList(kCategoryListTop, 物品类别, "1");
}

void 出售设定::商品名称_Click() {
    hideDateBoxAndKeypad();
    if (isFilledIn(物品类别.Text())) {
        openPickList(kNameListTop, 商品名称, "2");
        return;
    }
    openPickList(kCategoryListTop, 物品类别, "1");
    物品类别.SetFocus();
}

void 出售设定::规格名称_Click() {
    hideDateBoxAndKeypad();
    if (!isFilledIn(物品类别.Text())) {
        openPickList(kCategoryListTop, 物品类别, "1");
        物品类别.SetFocus();
    } else if (isFilledIn(商品名称.Text())) {
        openPickList(kNameListTop, 规格名称, "3");
    } else {
        openPickList(kNameListTop, 商品名称, "2");
    }
}

// Categories of the catalogue, the names of the category typed, or the
// specs of the name typed (in any category): each text once, in catalogue
// order.  An empty list leaves the panel as it was.
void 出售设定::写入历史清单() {
    历史清单.Clear();
    历史宽度.setTag("0");
    const int mode = static_cast<int>(numberOf(历史清单.Tag()));
    const std::string filter = mode == 2 ? 物品类别.Text() : mode == 3 ? 商品名称.Text() : std::string();
    double widest = 0;
    for (const std::string& entry : pickerEntries(mode, filter, catalogueKeys, catalogueCount)) {
        历史清单.AddItem(entry);
        历史宽度.setCaption(entry);
        widest = std::max(widest, 历史宽度.Width());
    }
    历史宽度.setTag(numberText(widest));
    if (catalogueCount > 0 && mode >= 1 && mode <= 3) setHint(kPickHints[mode - 1]);
    if (历史清单.ListCount() == 0) return;
    fitPickList(widest);
    历史清单框.Cls();
    drawPanelFrame(历史清单框, 历史清单框.Width(), 历史清单框.Height());
    历史清单框.ZOrder(0);
    历史清单框.setVisible(true);
}

// The list as wide as its widest entry and the panel around it, both inside
// the fields panel: the panel moves left from its field as far as it must,
// and a list wider than the fields panel allows scrolls sideways, its
// scroll bars in sight.
void 出售设定::fitPickList(double widest) {
    const double room = 建立表.ScaleWidth() - kPickListMargin;
    const double panelWidth = std::min(widest + kPickListRoom + kPickPanelRoom, room);
    历史清单.setWidth(panelWidth - kPickPanelRoom);
    历史清单框.setWidth(panelWidth);
    历史清单框.setLeft(std::min(历史清单框.Left(), room - panelWidth));
    scrollSidewaysWhenNarrow(历史清单, widest);
}

// A category leads on to its names, a name to its specs.
void 出售设定::历史清单_Click() {
    if (历史清单.ListIndex() < 0) return;
    const std::string picked = 历史清单.Text();
    const std::string mode = 历史清单.Tag();
    if (mode == "1") {
        物品类别.setText(picked);
        商品名称.setText("");
        规格名称.setText("");
    } else if (mode == "2") {
        商品名称.setText(picked);
        规格名称.setText("");
    } else if (mode == "3") {
        规格名称.setText(picked);
    }
    历史清单框.setVisible(false);
    if (isFilledIn(商品名称.Text())) {
        if (!isFilledIn(规格名称.Text())) openPickList(kNameListTop, 规格名称, "3");
        return;
    }
    openPickList(kNameListTop, 商品名称, "2");
    商品名称.SetFocus();
}

// ---- Barcode lookup ----

// On the add tab a stored product with the barcode serves as the template
// of the new one; the first in catalogue order when several share it.
void 出售设定::lookUpBarcode() {
    if (!功能选项[1].Value() || 条码编号.Text().empty()) return;
    const std::string barcode = 条码编号.Text();
    for (int i = 0; i < catalogueCount; ++i) {
        if (catalogueTable[static_cast<std::size_t>(i)].barcode != barcode) continue;
        chosenProductIndex = i;
        写入修改资料();
        break;
    }
    建档流程();
}

// ---- Reset ----

// One reset per enabling: tag "1" empties the form, "2" shows the modify
// button, any other only hides the pop-ups.
void 出售设定::恢复预设_Timer() {
    恢复预设.setEnabled(false);
    数字框.setVisible(false);
    商品修改.setVisible(false);
    日期选项[1].setVisible(false);
    if (恢复预设.Tag() == "1") clearEntryForm();
    else if (恢复预设.Tag() == "2") 商品修改.setVisible(true);
}

void 出售设定::clearEntryForm() {
    for (forms::TextBox* field : {&条码编号, &物品类别, &商品名称, &规格名称, &卖出数量, &定价, &税金, &会员价,
                                  &优惠价, &多件数, &多件价, &出售期限, &图档名称, &备注})
        field->setText("");
    图形.setPicture(forms::Picture());
    for (int row = 0; row < kMaterialRows; ++row) clearMaterialRow(row);
    hasMaterials = 0;
    共计售量.setTag("0");
    共计售量.setCaption("共计数量 0");
    出售成本.setTag("0");
    出售成本.setCaption("共计成本 0");
    if (增加.Visible()) 条码编号.SetFocus();
    setHint(kBarcodeHint);
    商品储存.setVisible(false);
}

void 出售设定::预设清除_Click() {
    恢复预设.setTag("1");
    恢复预设.setEnabled(true);
}

// ---- Tax explanation and hover faces ----

void 出售设定::选项框_MouseMove(int, int, double, double) {
    关闭视窗[0].setPicture(forms::图库::picture("关闭暗"));
}

void 出售设定::提醒说明_MouseMove(int, int, int, double, double) {
    提醒说明[0].setVisible(false);
    提醒说明[1].setVisible(true);
}

// The pressed face covers the hover face rather than replacing it: a
// control hidden under the pressed button would never get the release.
void 出售设定::提醒说明_MouseDown(int, int, int, double, double) {
    hideDateBoxAndKeypad();
    提醒说明[2].setVisible(true);
    提醒说明[2].ZOrder(0);
}

void 出售设定::提醒说明_MouseUp(int, int, int, double, double) {
    提醒说明[1].setVisible(true);
    提醒说明[2].setVisible(false);
    税金说明.Move(7200, 税金.Top());
    税金说明.ZOrder(0);
    税金说明.setVisible(true);
}

// Passing over the mark closes the panel; no click is needed.
void 出售设定::关闭说明窗_MouseMove(int, int, double, double) { 税金说明.setVisible(false); }

}  // namespace tallyro
