// The date pickers of the purchase date (0) and the production date (1):
// nothing is typed into either date; a year, a month and a day chosen from
// the picker's lists, or "今天", write it, and the day list always offers
// the days of the month chosen.
#include "stock/库存管理.h"

#include "catalogue/entry_rules.h"
#include "frame/window_frame.h"
#include "platform/dates.h"
#include "stock/stock_entry.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kCancelRed = rgb(128, 0, 0);
constexpr forms::Color kCancelLit = rgb(255, 0, 0);

}  // namespace

forms::TextBox& 库存管理::dateField(int side) { return side == 0 ? 进货日期 : 生产日期; }

void 库存管理::openDatePicker(int side, std::string hint) {
    操纵说明1.setCaption(std::move(hint));
    closeEntryPopups();
    dateTarget = side;
    显示日期框();
}

void 库存管理::进货日期_Click() { openDatePicker(0, "请输入 进货日期"); }

void 库存管理::生产日期_Click() { openDatePicker(1, "请输入 生产日期"); }

// Nothing is typed; Enter opens the picker.
void 库存管理::dateField_KeyPress(int side, int& keyAscii) {
    if (keyAscii == 13) {
        if (side == 0) 进货日期_Click();
        else 生产日期_Click();
    }
    keyAscii = 0;
}

// Both pickers take their texts from their fields; the one opening has its
// days rebuilt for the month it shows, so no day of another month can be
// picked.
void 库存管理::显示日期框() {
    showDateTexts(0);
    showDateTexts(1);
    rebuildDayList(dateTarget);
    forms::PictureBox& picker = 日期选项[dateTarget];
    forms::dropFrom(picker, dateField(dateTarget));
    picker.setAutoRedraw(true);
    picker.Cls();
    drawPanelFrame(picker, picker.Width(), picker.Height());
    picker.setAutoRedraw(false);
    picker.setVisible(true);
    picker.ZOrder(0);
    今天[dateTarget].SetFocus();
}

// An empty field shows this year and no month or day; a complete date its
// parts; a partial text (a year alone) leaves the parts as they were.
void 库存管理::showDateTexts(int side) {
    const std::string& text = dateField(side).Text();
    if (text.empty()) {
        年[side].setText(std::to_string(today().year) + "年");
        月[side].setText("月");
        日[side].setText("日");
        日[side].setEnabled(false);
        return;
    }
    if (const std::optional<DateTexts> parts = dateTextsOf(text)) {
        年[side].setText(parts->year);
        月[side].setText(parts->month);
        日[side].setText(parts->day);
    }
    日[side].setEnabled(true);
}

// The day chosen before stays when the month has it; otherwise the day
// goes back to "日".
void 库存管理::rebuildDayList(int side) {
    forms::ComboBox& day = 日[side];
    day.setTag(day.Text());
    const std::string year = 年[side].Text(), month = 月[side].Text();
    if (year == "年" || month == "月") return;
    day.Clear();
    for (const std::string& item : dayItems(year, month)) day.AddItem(item);
    day.setText(isDate(year + month + day.Tag()) ? day.Tag() : "日");
}

void 库存管理::天数查询() {
    rebuildDayList(dateTarget);
    for (int side = 0; side < 2; ++side) {
        const std::string chosen = 年[side].Text() + 月[side].Text() + 日[side].Text();
        if (isDate(chosen)) dateField(side).setText(chosen);
    }
}

void 库存管理::年_Click(int index) {
    dateField(index).setText(年[index].Text());
    月[index].setEnabled(true);
    dateTarget = index;
    天数查询();
}

void 库存管理::月_Click(int index) {
    dateField(index).setText(年[index].Text() + 月[index].Text());
    日[index].setEnabled(true);
    dateTarget = index;
    天数查询();
}

void 库存管理::日_Click(int index) {
    dateField(index).setText(年[index].Text() + 月[index].Text() + 日[index].Text());
    日期选项[index].setVisible(false);
    建档流程();
    focusWhereEntryGoesOn();
}

// Today's date, then on to the first of the price and the quantity still
// empty, or where else the entry goes on.
void 库存管理::今天_Click(int index) {
    const Date now = today();
    dateField(index).setText(dateText(now));
    const DateTexts parts = dateTextsOf(now);
    年[index].setText(parts.year);
    月[index].setText(parts.month);
    日[index].setText(parts.day);
    日[index].setEnabled(true);
    日期选项[0].setVisible(false);
    日期选项[1].setVisible(false);
    dateTarget = index;
    天数查询();
    建档流程();
    if (进货价.Text().empty()) 进货价_Click();
    else if (库存数量.Text().empty()) 库存数量_Click();
    else focusWhereEntryGoesOn();
}

void 库存管理::日期选项_MouseMove(int, int, int, double, double) {
    取消日期.setForeColor(kCancelRed);
    关闭视窗[4].setPicture(forms::图库::picture("关闭暗"));
}

// ---- Cancelling the production date ----

void 库存管理::取消日期_MouseDown(int, int, double, double) { 取消日期.setForeColor(kCancelRed); }

void 库存管理::取消日期_MouseMove(int, int, double, double) { 取消日期.setForeColor(kCancelLit); }

// The production date, the shelf life and the reminder go together.
void 库存管理::取消日期_MouseUp(int, int, double, double) {
    生产日期.setText("");
    保质期.setText("");
    过期提醒.setValue(0);
    日期选项[1].setVisible(false);
    focusWhereEntryGoesOn();
}

}  // namespace tallyro
