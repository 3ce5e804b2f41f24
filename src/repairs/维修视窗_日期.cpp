// The calendar pop-up that fills the date fields: one month of day cells,
// the today button, and, widened, a column of years in pages of eleven and
// a column of months.  The selected date lives only in `选择日期`.
#include "repairs/维修视窗.h"

#include "platform/number.h"

namespace tallyro {

using forms::rgb;

namespace {

// The two colours carry state as well as looks: hoverLabel lights a label only while it is navy,
// so a new shade must go through these constants.
constexpr forms::Color kNavy = rgb(0, 0, 128);
constexpr forms::Color kYellow = rgb(255, 255, 0);
constexpr int kFirstPageYear = 2005;
// First year of the last page: 2005 + 4 × 11 = 2049. Pages start at 2005, 2016, 2027, 2038 and
// 2049, and the last one runs to 2059.
constexpr int kLastPageYear = 2049;
constexpr int kYearsPerPage = 11;
// In the year column label 12 turns the page; in the month column the same index is December, so
// the loops up to it cover both columns.
constexpr int kPagerLabel = 12;
constexpr double kCollapsedEdge = 2100;
constexpr double kWidenedEdge = 3120;

std::string yearCaption(int year) { return std::to_string(year) + "年"; }

// The date with its day kept, or the month's last day when it has no such day.
Date clampedDate(int year, int month, int day) {
    // Moving 31 January to February 2023 gives min(31, 28), the 28th, so the result is a real date
    // for any month from 1 to 12.
    return {year, month, std::min(day, daysInMonth(year, month))};
}

}  // namespace

// Lays out the month of the date in 选择日期, so callers write that text first. Text that does not
// parse leaves the cells and the marker as they were.
void 维修视窗::排列日期() {
    const auto selected = parseDate(选择日期.Text());
    if (!selected) return;
    const int first = weekday({selected->year, selected->month, 1});
    const int days = daysInMonth(selected->year, selected->month);
    // 37 cells are enough for a 31-day month that starts in the last weekday column, 6 + 31. With
    // `first` 3 and 30 days, cells 3 to 32 show 1 to 30, and the 15th is in cell 17.
    for (int cell = 0; cell < 37; ++cell) {
        const bool shown = cell >= first && cell < first + days;
        日期字[cell].setVisible(shown);
        日期字[cell].setCaption(shown ? std::to_string(cell - first + 1) : "");
    }
    moveMarker(first + selected->day - 1, selected->day);
}

void 维修视窗::moveMarker(int cell, int day) {
    if (cell < 0 || cell > 36) return;
    日期处.setTop(日期字[cell].Top() - 30);
    // A one-digit caption needs the marker further to the left, 75 against 30.
    日期处.setLeft(日期字[cell].Left() - (day >= 10 ? 30 : 75));
}

// Writes the picked date into the field the calendar was opened for and closes it.
void 维修视窗::pickDate(const Date& date) {
    选择日期.setText(dateText(date));
    forms::TextBox* const targets[] = {&购买日期, &登记日期, &修好日期};
    // The list is in the order of the dateTarget values 1 to 3; with any other value the date
    // stays in the calendar's own box.
    if (dateTarget >= 1 && dateTarget <= 3) targets[dateTarget - 1]->setText(选择日期.Text());
}

void 维修视窗::今天_Click() {
    // Tag "1" marks the chosen label and "0" the rest; the hover handlers recolour by this tag, so
    // tag and colour are set together.
    for (int i = 1; i <= kPagerLabel; ++i) {
        for (forms::Label* label : {&年字[i], &月字[i]}) {
            label->setTag("0");
            label->setForeColor(kNavy);
        }
    }
    for (int i = 1; i <= kYearsPerPage; ++i) 年字[i].setCaption(yearCaption(kFirstPageYear + i - 1));
    const Date now = today();
    月字[now.month].setForeColor(kYellow);
    月字[now.month].setTag("1");
    for (int i = 1; i <= kYearsPerPage; ++i) {
        if (年字[i].Caption() != yearCaption(now.year)) continue;
        年字[i].setForeColor(kYellow);
        年字[i].setTag("1");
    }
    // Written before the layout, because 排列日期 reads the month and day back from this box.
    选择日期.setText(dateText(now));
    排列日期();
    pickDate(now);
    日期框.setVisible(false);
}

void 维修视窗::日期字_Click(int index) {
    const auto selected = parseDate(选择日期.Text());
    const int day = static_cast<int>(numberOf(日期字[index].Caption()));
    // The caption supplies the day and the box the month and year; if they do not form a valid
    // date, the click changes nothing.
    if (!selected || !isValidDate(selected->year, selected->month, day)) return;
    moveMarker(index, day);
    pickDate({selected->year, selected->month, day});
    日期框.setVisible(false);
}

// Makes `index` the one chosen label of its column. Gaps in the array are skipped, but `index`
// itself is used unchecked and must exist.
void 维修视窗::highlight(forms::ControlArray<forms::Label>& labels, int index) {
    for (int i = 1; i <= kPagerLabel; ++i) {
        if (!labels.exists(i)) continue;
        labels[i].setForeColor(kNavy);
        labels[i].setTag("0");
    }
    labels[index].setForeColor(kYellow);
    labels[index].setTag("1");
}

void 维修视窗::年字_MouseUp(int index, int, int, double, double) {
    highlight(年字, index);
    if (index == kPagerLabel) {
        const int first = static_cast<int>(numberOf(年字[1].Caption()));
        // The page is recognised from the first caption alone: 2016 is 11 past 2005, so the labels
        // go on to 2027 to 2037. From 2049 the test fails and the page stays.
        const bool known = 年字[1].Caption() == yearCaption(first) && first >= kFirstPageYear &&
                           first < kLastPageYear && (first - kFirstPageYear) % kYearsPerPage == 0;
        if (!known) return;
        for (int i = 1; i <= kYearsPerPage; ++i) 年字[i].setCaption(yearCaption(first + kYearsPerPage + i - 1));
        return;
    }
    const auto selected = parseDate(选择日期.Text());
    if (!selected) return;
    // A year without the day falls back to the month's end: 29 February 2024 moved to 2023 becomes
    // 28 February.
    选择日期.setText(dateText(clampedDate(static_cast<int>(numberOf(年字[index].Caption())), selected->month,
                                          selected->day)));
    排列日期();
}

void 维修视窗::月字_MouseUp(int index, int, int, double, double) {
    highlight(月字, index);
    const auto selected = parseDate(选择日期.Text());
    if (!selected) return;
    // The label's index is the month number itself, so the caption is not read.
    选择日期.setText(dateText(clampedDate(selected->year, index, selected->day)));
    排列日期();
}

void 维修视窗::关闭日期_Click() { 日期框.setVisible(false); }

// The calendar by keys, in its date box: Left and Right move a day, Up and
// Down a week, Page Up and Page Down a month (the day kept where the month
// has it), and Enter picks the date shown, as a click on its day does.
void 维修视窗::选择日期_KeyDown(int& keyCode, int) {
    const auto selected = parseDate(选择日期.Text());
    if (!selected) return;
    Date date = *selected;
    switch (keyCode) {
        case forms::key::Left: date = addDays(date, -1); break;
        case forms::key::Right: date = addDays(date, 1); break;
        case forms::key::Up: date = addDays(date, -7); break;
        case forms::key::Down: date = addDays(date, 7); break;
        case forms::key::PageUp: date = addMonths(date, -1); break;
        case forms::key::PageDown: date = addMonths(date, 1); break;
        case forms::key::Return:
            // The zero goes back to the caller through the reference; keys not handled here keep
            // their code.
            keyCode = 0;
            pickDate(date);
            日期框.setVisible(false);
            return;
        default: return;
    }
    keyCode = 0;
    选择日期.setText(dateText(date));
    highlight(月字, date.month);
    // Not done through `highlight`, since the year may lie outside the page shown, and then no
    // year caption matches.
    for (int i = 1; i <= kPagerLabel; ++i) {
        const bool chosen = 年字[i].Caption() == yearCaption(date.year);
        年字[i].setForeColor(chosen ? kYellow : kNavy);
        年字[i].setTag(chosen ? "1" : "0");
    }
    排列日期();
}

// ---- Hover, widening and collapsing ----

void 维修视窗::setCalendarWidth(bool widened) {
    日期边.setLeft(widened ? kWidenedEdge : kCollapsedEdge);
    const double width = 日期边.Left() + 日期边.Width();
    // Mouse moves repeat at the same width, so the frame is set only when the width changes.
    if (日期框.Width() != width) 日期框.setWidth(width);
}

void 维修视窗::日期底图_MouseMove(int, int, double x, double) {
    // At exactly 2000 neither test holds and the width stays as it is.
    if (x < 2000) setCalendarWidth(false);
    if (x > 2000) setCalendarWidth(true);
    关闭日期.setForeColor(rgb(128, 0, 0));
    今天.setForeColor(kNavy);
    for (auto* labels : {&年字, &月字})
        for (int i = 1; i <= kPagerLabel; ++i)
            if (labels->exists(i) && (*labels)[i].Tag() == "0") (*labels)[i].setForeColor(kNavy);
}

void 维修视窗::日期边_MouseMove(int, int, double, double) { setCalendarWidth(true); }

void 维修视窗::关闭日期_MouseMove(int, int, double, double) {
    关闭日期.setForeColor(rgb(255, 0, 0));
    setCalendarWidth(false);
}

void 维修视窗::今天_MouseMove(int, int, double, double) { 今天.setForeColor(kYellow); }

void 维修视窗::hoverLabel(forms::ControlArray<forms::Label>& labels, int index) {
    for (int i = 1; i <= kPagerLabel; ++i)
        if (labels.exists(i) && labels[i].Tag() == "0") labels[i].setForeColor(kNavy);
    // A chosen label is already yellow and is left alone; its tag "1" also keeps it from being
    // reset above.
    if (labels[index].ForeColor() == kNavy) labels[index].setForeColor(kYellow);
}

void 维修视窗::年字_MouseMove(int index, int, int, double, double) { hoverLabel(年字, index); }

void 维修视窗::月字_MouseMove(int index, int, int, double, double) { hoverLabel(月字, index); }

}  // namespace tallyro
