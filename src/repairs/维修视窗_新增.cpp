// The order panel as it takes a new order in: opening, drawing and closing
// it, the intake fields with their key rules, hints and pop-ups, and the
// goods picker over the stock's categories, names and specs.
#include "repairs/维修视窗.h"

#include "frame/window_frame.h"
#include "platform/number.h"
#include "repairs/goods_picker.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr double kIntakeHeight = 3560;
constexpr int kDoubleQuote = 34;
constexpr int kCtrlV = 22;

// The rule of the stored text fields: everything but the double quote and
// Ctrl+V; true when the key is Enter.
bool textFieldKey(int& keyAscii) {
    if (keyAscii == kDoubleQuote || keyAscii == kCtrlV) keyAscii = 0;
    return keyAscii == 13;
}

}  // namespace

// ---- Opening, drawing and closing the panel ----

void 维修视窗::新增维修_MouseMove(int, int, double, double) { setHint("新增维修客户"); }

void 维修视窗::新增维修_MouseUp(int, int, double, double) {
    维修资料清单.setVisible(false);
    关闭清单.setVisible(false);
    新增储存.setVisible(false);
    储存修改.setVisible(false);
    修改.setVisible(false);
    showBoard(false);
    for (forms::TextBox* field : {&送修人, &电话, &购买日期, &送修商品, &商品金额, &故障现象, &备注, &登记日期})
        field->setEnabled(true);
    disableDelete();
    新增维修.setPicture(新增图2.Picture());
    for (forms::TextBox* field : {&送修人, &电话, &购买日期, &送修商品, &商品金额, &故障现象, &备注})
        field->setText("");
    登记日期.setText(dateText(today()));
    for (forms::TextBox* field : {&修好日期, &维修费, &手续费, &修理位置}) field->setText("");
    setHint("请输入 维修基本资料");
    新增维修窗.setHeight(kIntakeHeight);
    绘制资料表();
    新增储存.ZOrder(0);
    新增储存.setVisible(true);
}

void 维修视窗::绘制资料表() {
    新增维修窗.Cls();
    drawPanelFrame(新增维修窗, 新增维修窗.Width(), 新增维修窗.Height());
    for (int corner : {2, 3}) 圆角[corner].setTop(新增维修窗.Height() - 圆角[corner].Height());
    新增维修窗.setVisible(true);
    // The board gives way to the panel.  The keys a box of the board held
    // (the goods box a completion opens from) go first into the panel's
    // first field to fill in, as the panel takes them when it opens: handed
    // on from the hidden board they would land on 离开, and the panel,
    // closed or saved, would give them back there for a Space to leave by.
    if (boardHoldsTheFocus()) focusFirstOpenField();
    showBoard(false);
}

bool 维修视窗::boardHoldsTheFocus() const {
    for (const forms::Control* c = ActiveControl(); c; c = c->Parent())
        if (c == &维修窗A || c == &维修窗B) return true;
    return false;
}

void 维修视窗::focusFirstOpenField() {
    for (forms::TextBox* field : {&送修人, &电话, &购买日期, &送修商品, &商品金额, &故障现象, &备注, &登记日期,
                                  &修好日期, &维修费, &手续费, &修理位置}) {
        if (!field->canTakeFocus()) continue;
        field->SetFocus();
        return;
    }
}

void 维修视窗::关闭新增_MouseMove(int, int, double, double) {
    关闭新增.setPicture(forms::图库::picture("关闭亮"));
}

void 维修视窗::关闭新增_MouseDown(int, int, double, double) {
    关闭新增.setPicture(forms::图库::picture("关闭凹"));
    disableDelete();
}

void 维修视窗::关闭新增_MouseUp(int, int, double, double) {
    hidePopups(true, true, true);
    新增维修.setPicture(新增图1.Picture());
    showBoard(true);
    新增维修窗.setVisible(false);
    关闭新增.setPicture(forms::图库::picture("关闭暗"));
    disableDelete();
}

void 维修视窗::新增维修窗_Click() { setHint(""); }

void 维修视窗::新增维修窗_MouseMove(int, int, double, double) {
    修改.setPicture(修改图[0].Picture());
    列印钮.setPicture(forms::图库::picture("列印_凸"));
    关闭新增.setPicture(forms::图库::picture("关闭暗"));
}

// ---- Field clicks and pop-ups ----

void 维修视窗::hidePopups(bool keypad, bool calendar, bool picker) {
    if (keypad) 数字框.setVisible(false);
    if (calendar) 日期框.setVisible(false);
    if (picker) 历史清单框.setVisible(false);
}

// A pop-up goes just below a field of the panel, in window coordinates.
void 维修视窗::placeBelow(forms::Control& popup, const forms::TextBox& field, double leftShift) {
    popup.Move(field.Left() + 新增维修窗.Left() - leftShift, field.Top() + 新增维修窗.Top() + field.Height() + 120);
    popup.ZOrder(0);
    popup.setVisible(true);
}

void 维修视窗::openCalendarFor(forms::TextBox& field, int target) {
    forms::dropFrom(日期框, field);
    placeBelow(日期框, field, 240);
    dateTarget = target;
}

void 维修视窗::送修人_Click() {
    hidePopups(true, true, true);
    setHint("请输入: 维修人姓名，以便联络");
}

void 维修视窗::电话_Click() {
    hidePopups(true, true, true);
    setHint("请输入: 联系电话，商品维修好后可方便联系");
}

void 维修视窗::故障现象_Click() {
    hidePopups(true, true, true);
    setHint("请输入: 故障现象以便查询");
}

void 维修视窗::备注_Click() {
    hidePopups(true, true, true);
    setHint("请输入: 备注资料 (不需要可不输入)");
}

// The keypad opens below the box (维修视窗_数字框.cpp).
void 维修视窗::商品金额_Click() {
    hidePopups(false, true, true);
    setHint("请输入: 商品金额 (不需要可不输入)");
    openKeypadBelow("2", 商品金额);
}

void 维修视窗::购买日期_Click() {
    hidePopups(true, false, true);
    openCalendarFor(购买日期, 1);
    setHint("请输入: 购买日期 (不需要可不输入)");
}

void 维修视窗::登记日期_Click() {
    hidePopups(true, false, false);
    openCalendarFor(登记日期, 2);
    setHint("送修日期是依，件档日期自动建立的，若无错误不需要修改");
}

// ---- Key rules ----

// A date is picked, never typed: Enter opens the calendar, as a click does.
void 维修视窗::dateField_KeyPress(int& keyAscii, void (维修视窗::*open)()) {
    if (keyAscii == 13) (this->*open)();
    keyAscii = 0;
}

void 维修视窗::送修人_KeyPress(int& keyAscii) {
    if (textFieldKey(keyAscii)) {
        keyAscii = 0;
        电话.SetFocus();
    }
}

void 维修视窗::电话_KeyPress(int& keyAscii) {
    if (textFieldKey(keyAscii)) {
        keyAscii = 0;
        购买日期.SetFocus();
    }
}

void 维修视窗::送修商品_KeyPress(int& keyAscii) {
    if (textFieldKey(keyAscii)) {
        keyAscii = 0;
        if (商品金额.Text().empty()) 商品金额.SetFocus();
    }
}

void 维修视窗::商品金额_KeyPress(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.' && keyAscii != 13 && keyAscii != 8 && keyAscii != 9 && keyAscii != 27)
        keyAscii = 0;
}

void 维修视窗::故障现象_KeyPress(int& keyAscii) {
    if (textFieldKey(keyAscii)) {
        keyAscii = 0;
        if (新增储存.Enabled() && 新增储存.Visible()) 新增储存.SetFocus();
    }
}

void 维修视窗::备注_KeyPress(int& keyAscii) { textFieldKey(keyAscii); }

// ---- Goods picker ----

void 维修视窗::送修商品_Click() {
    hidePopups(true, true, false);
    历史清单框.setTag("");
    历史清单.setTag("1");
    写入历史清单();
}

void 维修视窗::写入历史清单() {
    历史清单.Clear();
    历史宽度.setTag("0");
    const int level = static_cast<int>(numberOf(历史清单.Tag()));
    if (stockCount > 0 && level >= 1 && level <= 3) {
        // Each text once, in the order it first occurs; a text seen again
        // measures the same, so only the kept ones are measured.
        double widest = 0;
        for (const std::string& entry : pickerEntries(level, 历史清单框.Tag(), stockKeys, stockCount)) {
            历史清单.AddItem(entry);
            历史宽度.setCaption(entry);
            widest = std::max(widest, 历史宽度.Width());
        }
        历史宽度.setTag(numberText(widest));
        static const char* const kHints[3] = {"请选择、维修商品种类", "请选择、维修商品名称",
                                              "请选择、维修商品规格"};
        setHint(kHints[level - 1]);
    }
    if (历史清单.ListCount() == 0) {
        历史清单框.setVisible(false);
        return;
    }
    历史清单.setWidth(numberOf(历史宽度.Tag()) + 360);
    历史清单框.setWidth(历史清单.Width() + 240);
    历史清单框.Cls();
    drawPanelFrame(历史清单框, 历史清单框.Width(), 历史清单框.Height());
    forms::dropFrom(历史清单框, 送修商品);
    历史清单框.ZOrder(0);
    历史清单框.setVisible(true);
}

void 维修视窗::历史清单_Click() {
    const std::string picked = 历史清单.Text();
    if (picked.empty()) return;
    历史清单框.setTag(picked);
    const int level = static_cast<int>(numberOf(历史清单.Tag()));
    if (level > 1) 送修商品.setSelText("_");
    送修商品.setSelText(picked);
    历史清单.setTag(std::to_string(level + 1));
    写入历史清单();
    keepTypingGoods();
}

// After a pick the keys go on into the goods field, behind what was put in,
// not to the list (nor, once it hides, to the next field).
void 维修视窗::keepTypingGoods() {
    const int caret = 送修商品.SelStart();
    送修商品.SetFocus();  // its GotFocus selects the whole text
    送修商品.setSelStart(caret);
    送修商品.setSelLength(0);
}

}  // namespace tallyro
