// Deleting and editing the purchase record picked in the records list: the
// record's line is left out of its month file or rewritten, after a check
// that the line still holds the record; the stock batch the purchase added
// is removed or changed with it on request; then the purchase views are
// read again.
#include "purchases/进货商窗.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "platform/amounts.h"
#include "platform/currency.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr const char* kTotalCaption = "共计金额：";
constexpr const char* kNotFoundTitle = "提示";
constexpr const char* kRecordGoneMessage =
    "这笔进货记录 已经不在进货记录档案中 (档案已被删除或已被修改)，没有进行任何删除或修改，请重新查询";

std::string productKey(const PurchaseRecord& record) {
    return record.category + record.productName + record.spec;
}

// The keypad's codes of the dialog's boxes.
constexpr int kPriceKeypad = 2, kQuantityKeypad = 3;

bool isDigit(int key) { return key >= '0' && key <= '9'; }
bool passesAlways(int key) { return key == 8 || key == 9 || key == 13 || key == 27; }

// An amount the figures cannot hold is refused in the price box when the
// price alone is beyond them, otherwise in the quantity box; the box keeps
// its text, selected whole, to be typed over.
bool editedAmountHeld(进货商窗& w) {
    const double price = numberOf(w.改进价.Text());
    if (exactAmountOf(price, numberOf(w.改数量.Text()))) return true;
    const bool priceAlone = !exactAmountOf(price, 1);
    showInformation(amountBeyondFiguresMessage(priceAlone ? "进货价" : "数量"), "提示");
    if (w.keypadTarget != (priceAlone ? kPriceKeypad : kQuantityKeypad)) w.数字框.setVisible(false);
    forms::TextBox& box = priceAlone ? w.改进价 : w.改数量;
    box.SetFocus();
    box.selectAll();
    return false;
}

}  // namespace

void 进货商窗::createEditDialog() {
    for (const char* face : {"确定修改", "确定修改_凹", "确定修改_灰"})
        forms::图库::define(face, "确定修改", forms::图库::faceOf(face), 1500, 600);
    placeCaption(改厂商, "厂商：", 120, 150);
    const struct {
        const char* caption;
        double top;
    } captions[] = {{"进货日期", 540}, {"进货价", 1800}, {"数量", 2190}, {"结算法", 2970}};
    int index = 0;
    for (const auto& [caption, top] : captions) placeCaption(修改标签.add(index++), caption, 120, top);
    改日期.Move(1080, 480, 1035, 315);
    placeCaption(改种类, "分类：", 120, 930);
    placeCaption(改名称, "名称：", 120, 1230);
    placeCaption(改规格, "规格：", 120, 1530);
    改进价.setFigureBound(FigureBound::amount(), "进货价");
    改数量.setFigureBound(FigureBound::whole32(), "数量");
    改进价.Move(1080, 1740, 1500, 315);
    改进价.setInputMethodEnabled(false);
    改进价.setPasteAccepted(false);
    改数量.Move(1080, 2130, 1500, 315);
    改数量.setInputMethodEnabled(false);
    改数量.setPasteAccepted(false);
    placeCaption(改金额, kTotalCaption, 120, 2580);
    for (int i = 0; i < 2; ++i) {
        forms::OptionButton& option = 改结法.add(i);
        option.setCaption(i == 0 ? kMonthlyPayment : kCashPayment);
        option.Move(1080 + 960.0 * i, 2940, 900, 255);
        option.setBackColor(修改窗.BackColor());
    }
    placePictureButton(Image3, "确定修改_凹", 3300, 1740, 1500, 600);
    placePictureButton(修改确定, "确定修改", 3300, 1740, 1500, 600);
    placePictureButton(可以修改, "确定修改_灰", 3300, 1740, 1500, 600);
    可以修改.setMousePointer(forms::pointer::Default);
    修改确定.ZOrder(0);
    可以修改.ZOrder(0);
    关闭视窗[6].ZOrder(0);

    删除钮.MouseDown = [this](int b, int s, double x, double y) { 删除钮_MouseDown(b, s, x, y); };
    删除钮.MouseMove = [this](int b, int s, double x, double y) { 删除钮_MouseMove(b, s, x, y); };
    删除钮.MouseUp = [this](int b, int s, double x, double y) { 删除钮_MouseUp(b, s, x, y); };
    修改钮.MouseDown = [this](int b, int s, double x, double y) { 修改钮_MouseDown(b, s, x, y); };
    修改钮.MouseMove = [this](int b, int s, double x, double y) { 修改钮_MouseMove(b, s, x, y); };
    修改钮.MouseUp = [this](int b, int s, double x, double y) { 修改钮_MouseUp(b, s, x, y); };
    修改确定.MouseDown = [this](int b, int s, double x, double y) { 修改确定_MouseDown(b, s, x, y); };
    修改确定.MouseUp = [this](int b, int s, double x, double y) { 修改确定_MouseUp(b, s, x, y); };
    改进价.Change = [this] { 改进价_Change(); };
    改数量.Change = [this] { 改数量_Change(); };
    改进价.Click = [this] { 改进价_Click(); };
    改数量.Click = [this] { 改数量_Click(); };
    改进价.KeyPress = [this](int& key) { 改进价_KeyPress(key); };
    改数量.KeyPress = [this](int& key) { 改数量_KeyPress(key); };
    改进价.GotFocus = [this] { 改进价_GotFocus(); };
    改数量.GotFocus = [this] { 改数量_GotFocus(); };
    改日期.KeyDown = [](int& keyCode, int) { keyCode = 0; };
    改日期.KeyPress = [](int& keyAscii) { keyAscii = 0; };
}

std::string 进货商窗::recordFile(const PurchaseListRow& row) const {
    return monthlyPurchaseFile(listYear, row.fileMonth);
}

// The year's views read again: the yearly table, the records list, and
// the monthly table when it shows the record's month.
void 进货商窗::refreshAfterRecordChange(int month) {
    读取年资料();
    清单年份_Click();
    if (numberOf(月进货表.Tag()) == month) 查询月份_Click(month);
}

// A record whose line is gone or holds something else is left alone, and
// so is its stock batch; the list is read again to show the files as
// they are.
bool 进货商窗::recordLineStillHeld(const PurchaseListRow& row) {
    if (checkRecordLine(recordFile(row), row) == RecordLineChange::Done) return true;
    recordGone(row);
    return false;
}

void 进货商窗::recordGone(const PurchaseListRow& row) {
    showExclamation(kRecordGoneMessage, kNotFoundTitle);
    修改窗.setVisible(false);
    refreshAfterRecordChange(row.fileMonth);
}

// ---- Delete ----

void 进货商窗::删除钮_MouseDown(int, int, double, double) { showFace(删除钮, "删图_凹"); }
void 进货商窗::删除钮_MouseMove(int, int, double, double) { showFace(删除钮, "删图_亮"); }

void 进货商窗::删除钮_MouseUp(int, int, double, double) {
    showFace(删除钮, "删图_凸");
    if (!listRowSelected()) return;
    const PurchaseListRow row = purchaseListTable[static_cast<std::size_t>(selectedListRow)];
    if (!askYesNo("确定删除 " + row.record.supplier + " 的进货资料吗 ?", "删除资料")) return;
    const RecordLineChange removed = removeRecordLine(recordFile(row), row);
    if (removed == RecordLineChange::WriteFailed) return;
    if (removed != RecordLineChange::Done) {
        recordGone(row);
        return;
    }
    if (askYesNo("进货记录已经删除，是否一并删除 " + productKey(row.record) + " 库存数量 ?", "删除库存提示")) {
        const int stockRow = stockRowOfRecord(row.record);
        if (stockRow >= 0) {
            selectedRecordIndex = stockRow;
            if (删除库存商品()) 读取库存商品();
        } else {
            showExclamation("找不到 进货时的库存品，无法进行删除库存数量\r\n"
                            "若进货库存有进行出售了将无法进行删除，需手动到库存功能中查询删除掉",
                            kNotFoundTitle);
        }
    }
    refreshAfterRecordChange(row.fileMonth);
}

// ---- The edit dialog ----

void 进货商窗::修改钮_MouseDown(int, int, double, double) { showFace(修改钮, "修图_凹"); }
void 进货商窗::修改钮_MouseMove(int, int, double, double) { showFace(修改钮, "修图_亮"); }

void 进货商窗::修改钮_MouseUp(int, int, double, double) {
    showFace(修改钮, "修图_凸");
    if (!listRowSelected()) return;
    editedRecord = purchaseListTable[static_cast<std::size_t>(selectedListRow)];
    const PurchaseRecord& record = editedRecord.record;
    改日期.Clear();
    const std::optional<Date> date = parseDate(record.purchaseDate);
    if (date) {
        const int days = daysInMonth(static_cast<int>(numberOf(listYear)), date->month);
        for (int day = 1; day <= days; ++day) 改日期.AddItem(std::to_string(day) + "日");
    }
    改厂商.setCaption("厂商：" + record.supplier);
    改种类.setCaption("分类：" + record.category);
    改名称.setCaption("名称：" + record.productName);
    改规格.setCaption("规格：" + record.spec);
    改日期.setText(date ? std::to_string(date->day) + "日" : "");
    改进价.setText(record.purchasePrice);
    改数量.setText(record.quantity);
    改金额.setCaption(kTotalCaption + record.amount);
    改金额.setTag(numberText(numberOf(record.amount)));
    改结法[record.paymentMethod == kCashPayment ? 1 : 0].setValue(true);
    修改窗.setVisible(true);
    修改窗.ZOrder(0);
}

void 进货商窗::改进价_Change() { numberBoxChanged(改进价); }
void 进货商窗::改数量_Change() { numberBoxChanged(改数量); }

// The confirm button is covered while the box last changed holds no
// amount above 0; the total follows every change (named out of range when
// the figures cannot hold it).
void 进货商窗::numberBoxChanged(const forms::TextBox& box) {
    if (box.Text().empty()) return;
    可以修改.setVisible(!(numberOf(box.Text()) > 0));
    const double price = numberOf(改进价.Text()), quantity = numberOf(改数量.Text());
    const std::string total = numberText(heldProduct(price, quantity));
    改金额.setCaption(kTotalCaption + (exactAmountOf(price, quantity) ? total : std::string(kSumOutOfRange)));
    改金额.setTag(total);
}

// The keypad on the dialog's boxes: a fresh calculator, the target, the
// panel at one height beside the box.
void 进货商窗::改进价_Click() { openDialogKeypad(kPriceKeypad, 改进价); }
void 进货商窗::改数量_Click() { openDialogKeypad(kQuantityKeypad, 改数量); }

void 进货商窗::改进价_KeyPress(int& keyAscii) {
    数字框.setVisible(false);
    if (!isDigit(keyAscii) && keyAscii != '.' && !passesAlways(keyAscii)) keyAscii = 0;
}

void 进货商窗::改数量_KeyPress(int& keyAscii) {
    数字框.setVisible(false);
    if (!isDigit(keyAscii) && !passesAlways(keyAscii)) keyAscii = 0;
}

void 进货商窗::改进价_GotFocus() { 改进价.selectAll(); }
void 进货商窗::改数量_GotFocus() { 改数量.selectAll(); }

// The button shows its pressed face while held rather than hiding: a
// control hidden under the pointer would lose the release.
void 进货商窗::修改确定_MouseDown(int, int, double, double) { showFace(修改确定, "确定修改_凹"); }

void 进货商窗::修改确定_MouseUp(int, int, double, double) {
    showFace(修改确定, "确定修改");
    if (!可以修改.Visible()) confirmEdit();
}

// The refused box takes the focus with its 0 selected whole: the next key,
// typed or from the keypad, replaces the 0 and joins no other box's figure.
// A keypad left open on the other box closes.
void 进货商窗::refuseEditedBox(forms::TextBox& box, int keypadCode, const char* message) {
    showInformation(message, "提示");
    if (keypadTarget != keypadCode) 数字框.setVisible(false);
    box.SetFocus();
    box.setTextSelected("0");
}

void 进货商窗::confirmEdit() {
    if (numberOf(改进价.Text()) == 0) {
        refuseEditedBox(改进价, kPriceKeypad, "进价金额 不能等于 0");
        return;
    }
    if (numberOf(改数量.Text()) == 0) {
        refuseEditedBox(改数量, kQuantityKeypad, "进货数量 不能等于 0");
        return;
    }
    if (!editedAmountHeld(*this)) return;
    改进价.setText(Currency::fromDouble(numberOf(改进价.Text())).text());
    改数量.setText(numberText(numberOf(改数量.Text())));
    const PurchaseListRow row = editedRecord;
    if (!recordLineStillHeld(row)) return;

    const std::string date = editedDate();
    if (askYesNo("修改进货资料时，是否一并修改 " + productKey(row.record) + " 库存的数量 ?", "修改库存提示")) {
        const int stockRow = stockRowOfRecord(row.record);
        if (stockRow >= 0) {
            StockRow& batch = stockTable[static_cast<std::size_t>(stockRow)];
            batch.purchaseDate = date;
            batch.purchasePrice = 改进价.Text();
            batch.quantity = 改数量.Text();
            储存库存商品();
        } else {
            showExclamation("找不到 进货时的库存品，无法进行修改\r\n"
                            "若进货库存有进行出售了将无法进行修改，需手动到库存功能中进行修改",
                            kNotFoundTitle);
        }
    }

    PurchaseRecord changed = row.record;
    changed.purchaseDate = date;
    changed.purchasePrice = numberText(numberOf(改进价.Text()));
    changed.quantity = numberText(numberOf(改数量.Text()));
    changed.amount = numberText(numberOf(改金额.Tag()));
    changed.paymentMethod = 改结法[1].Value() ? kCashPayment : kMonthlyPayment;
    const RecordLineChange result = replaceRecordLine(recordFile(row), row, changed);
    修改窗.setVisible(false);
    if (result == RecordLineChange::WriteFailed) return;
    if (result != RecordLineChange::Done) recordGone(row);
    else refreshAfterRecordChange(row.fileMonth);
}

// The day picked in the record's own month; a record whose date is no
// date keeps it.
std::string 进货商窗::editedDate() const {
    const std::optional<Date> date = parseDate(editedRecord.record.purchaseDate);
    if (!date || 改日期.Text().empty()) return editedRecord.record.purchaseDate;
    return listYear + std::to_string(date->month) + "月" + 改日期.Text();
}

}  // namespace tallyro
