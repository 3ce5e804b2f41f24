// A stored order opened in the order panel: viewed from the repaired panel
// or the collected list, opened from the in-repair panel for completion, and
// unlocked by the modify button; the completion fields with their key rules
// and pop-ups, and the fee total.
#include "repairs/维修视窗.h"

#include "frame/window_frame.h"
#include "repairs/repair_board.h"

namespace tallyro {

namespace {

constexpr double kIntakeHeight = 3560;
constexpr double kFullHeight = 5370;

bool amountKey(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 13 || keyAscii == 8 || keyAscii == 9 ||
           keyAscii == 27;
}

void enableFields(std::initializer_list<forms::TextBox*> fields) {
    for (forms::TextBox* field : fields) field->setEnabled(true);
}

}  // namespace

void 维修视窗::wireOpening() {
    for (auto* labels : {&兑换字A, &兑换字B, &兑换字C, &兑换字D})
        labels->Click = [this](int row) { 兑换字_Click(row); };
    送修字B.Click = [this](int row) { 送修字B_Click(row); };
    修改.MouseMove = [this](int b, int s, double x, double y) { 修改_MouseMove(b, s, x, y); };
    修改.MouseDown = [this](int b, int s, double x, double y) { 修改_MouseDown(b, s, x, y); };
    修改.MouseUp = [this](int b, int s, double x, double y) { 修改_MouseUp(b, s, x, y); };
    修好日期.Click = [this] { 修好日期_Click(); };
    修好日期.KeyPress = [this](int& k) { dateField_KeyPress(k, &维修视窗::修好日期_Click); };
    修理位置.Click = [this] { 修理位置_Click(); };
    维修费.Click = [this] { 维修费_Click(); };
    手续费.Click = [this] { 手续费_Click(); };
    维修费.GotFocus = [this] { 维修费.selectAll(); };
    维修费.KeyPress = [this](int& k) { 维修费_KeyPress(k); };
    手续费.KeyPress = [this](int& k) { 手续费_KeyPress(k); };
    修理位置.KeyPress = [this](int& k) { 修理位置_KeyPress(k); };
    维修费.Change = [this] { 维修费_Change(); };
    手续费.Change = [this] { 维修费_Change(); };
    // A long phone number steps its size down rather than being cut, as the
    // figure boxes do.
    keepFiguresWhole({&电话});
}

// ---- Opening an order ----

void 维修视窗::兑换字_Click(int row) {
    const int recordIndex = recordIndexOf(确定取走[row].Tag());
    if (!确定取走[row].Visible() || !isLoadedOrder(recordIndex)) return;
    selectedRepair = recordIndex;
    修好商品资料();
}

// Each field is disabled as soon as it is filled.
void 维修视窗::fillIntakeFields(const RepairRecord& order) {
    const std::pair<forms::TextBox*, const std::string*> fields[] = {
        {&送修人, &order.customerName}, {&电话, &order.phone},   {&购买日期, &order.purchaseDate},
        {&送修商品, &order.goods},      {&商品金额, &order.goodsValue}, {&故障现象, &order.fault},
        {&备注, &order.remark},         {&登记日期, &order.registrationDate}};
    for (const auto& [field, text] : fields) {
        field->setText(*text);
        field->setEnabled(false);
    }
}

void 维修视窗::showOpenedOrder(double height) {
    新增维修窗.ZOrder(0);
    新增维修窗.setHeight(height);
    绘制资料表();
    enableDelete();
}

void 维修视窗::修好商品资料() {
    if (!isLoadedOrder(selectedRepair)) return;
    const RepairRecord& order = repairTable.repairRecords[static_cast<std::size_t>(selectedRepair)];
    fillIntakeFields(order);
    const std::pair<forms::TextBox*, const std::string*> completion[] = {
        {&修好日期, &order.repairedDate}, {&维修费, &order.repairFee}, {&手续费, &order.handlingFee},
        {&修理位置, &order.repairPlace}};
    for (const auto& [field, text] : completion) {
        field->setText(*text);
        field->setEnabled(false);
    }
    for (forms::CommandButton* save : {&新增储存, &修好储存, &储存修改}) save->setVisible(false);
    修改.setTag("2");
    修改.setVisible(true);
    showOpenedOrder(kFullHeight);
}

// The clicked box's own row is opened.  The hover frame's row is not used:
// the pointer reaches a goods box without crossing the row area, so the
// frame may still mark another row (or none, after the keypad closed).
void 维修视窗::送修字B_Click(int row) {
    新增维修窗.setVisible(false);
    const int recordIndex = recordIndexOf(送修字A[row].Tag());
    if (!isLoadedOrder(recordIndex)) return;
    selectedRepair = recordIndex;
    fillIntakeFields(repairTable.repairRecords[static_cast<std::size_t>(recordIndex)]);
    for (forms::TextBox* field : {&修好日期, &维修费, &手续费, &修理位置}) {
        field->setText("");
        field->setEnabled(true);
    }
    新增储存.setVisible(false);
    修好储存.setVisible(true);
    修好储存.setEnabled(false);
    修好储存.ZOrder(0);
    储存修改.setVisible(false);
    修改.setTag("1");
    修改.setVisible(true);
    showOpenedOrder(kFullHeight);
}

// ---- The modify button; its Tag is the modify mode ----

void 维修视窗::修改_MouseMove(int, int, double, double) { 修改.setPicture(修改图[1].Picture()); }

void 维修视窗::修改_MouseDown(int, int, double, double) { 修改.setPicture(修改图[2].Picture()); }

void 维修视窗::修改_MouseUp(int, int, double, double) {
    const std::string& mode = 修改.Tag();
    if (mode == "1") {
        enableFields({&送修人, &电话, &购买日期, &送修商品, &商品金额, &故障现象, &备注, &登记日期});
        新增维修窗.setHeight(kIntakeHeight);
        绘制资料表();
    } else if (mode == "2" || mode == "3") {
        enableFields({&送修人, &电话, &购买日期, &送修商品, &商品金额, &故障现象, &备注, &登记日期, &修好日期,
                      &维修费, &手续费, &修理位置});
    }
    储存修改.ZOrder(0);
    储存修改.setVisible(true);
    储存修改.setEnabled(true);
}

// ---- Completion fields ----

void 维修视窗::修好日期_Click() {
    hidePopups(true, false, false);
    openCalendarFor(修好日期, 3);
    setHint("请输入: 修好日期 以便查询未取走日期");
}

void 维修视窗::修理位置_Click() { hidePopups(true, true, false); }

// The keypad opens below the box (维修视窗_数字框.cpp).
void 维修视窗::维修费_Click() {
    hidePopups(true, true, false);
    setHint("请输入维修金额费用");
    openKeypadBelow("3", 维修费);
}

void 维修视窗::手续费_Click() {
    hidePopups(true, true, false);
    setHint("请输入维修手续费用");
    openKeypadBelow("4", 手续费);
}

void 维修视窗::维修费_KeyPress(int& keyAscii) {
    数字框.setVisible(false);
    if (!amountKey(keyAscii)) keyAscii = 0;
}

void 维修视窗::手续费_KeyPress(int&) { 数字框.setVisible(false); }

// The place is stored as quoted text, which cannot hold a double quote.
void 维修视窗::修理位置_KeyPress(int& keyAscii) {
    if (keyAscii == '"') keyAscii = 0;
}

void 维修视窗::维修费_Change() { 维修总额.setCaption("总金额 : " + feeTotalText(维修费.Text(), 手续费.Text())); }

}  // namespace tallyro
