// The sale-deadline box: nothing is typed into the deadline; a year, then a
// month, then a day picked from the box write it step by step, and the day
// list always offers exactly the days of the chosen month.
#include "catalogue/出售设定.h"

#include "catalogue/entry_rules.h"
#include "frame/window_frame.h"
#include "platform/dates.h"

namespace tallyro {

namespace {

constexpr double kDateBoxLeft = 240;
constexpr double kDateBoxTop = 3240;

}  // namespace

void 出售设定::出售期限_Click() {
    hideDateBoxAndKeypad();
    dateTarget = 1;
    显示日期框();
}

// Nothing can be typed, Backspace included; Delete, which types no
// character, still clears the selected deadline.  Enter opens the date box,
// as a click does.
void 出售设定::出售期限_KeyPress(int& keyAscii) {
    if (keyAscii == 13) 出售期限_Click();
    filterEntryKey(EntryKeys::None, keyAscii);
}

void 出售设定::显示日期框() {
    if (出售期限.Text().empty()) {
        年[1].setText("年");
        月[1].setText("月");
        日[1].setText("日");
    }
    forms::PictureBox& box = 日期选项[1];
    forms::dropFrom(box, 出售期限);
    box.Move(kDateBoxLeft, kDateBoxTop);
    box.Cls();
    drawPanelFrame(box, box.Width(), box.Height());
    box.setVisible(true);
    box.ZOrder(0);
    今天[1].SetFocus();
}

void 出售设定::年_Click(int) {
    出售期限.setText(年[1].Text());
    月[1].setEnabled(true);
    dateTarget = 1;
    天数查询();
}

void 出售设定::月_Click(int) {
    出售期限.setText(年[1].Text() + 月[1].Text());
    日[1].setEnabled(true);
    dateTarget = 1;
    天数查询();
}

void 出售设定::日_Click(int) {
    出售期限.setText(年[1].Text() + 月[1].Text() + 日[1].Text());
    日期选项[1].setVisible(false);
    建档流程();
}

void 出售设定::今天_Click(int) {
    const Date now = today();
    出售期限.setText(dateText(now));
    年[1].setText(std::to_string(now.year) + "年");
    月[1].setText(std::to_string(now.month) + "月");
    日[1].setText(std::to_string(now.day) + "日");
    月[1].setEnabled(true);
    日[1].setEnabled(true);
    日期选项[1].setVisible(false);
    dateTarget = 1;
    天数查询();
    建档流程();
}

// The day chosen before is kept when the new month has it.
void 出售设定::天数查询() {
    forms::ComboBox& day = 日[1];
    day.setTag(day.Text());
    const std::string& year = 年[1].Text();
    const std::string& month = 月[1].Text();
    if (year == "年" || month == "月") return;
    day.Clear();
    for (const std::string& item : dayItems(year, month)) day.AddItem(item);
    day.setText(isDate(year + month + day.Tag()) ? day.Tag() : "日");
    const std::string chosen = year + month + day.Text();
    if (isDate(chosen)) 出售期限.setText(chosen);
}

}  // namespace tallyro
