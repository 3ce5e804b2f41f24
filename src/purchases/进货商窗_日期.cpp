// The date picker of the grid's purchase and production dates: the days of
// the month shown, a day kept when the new month has it, the picks that
// write the date into the clicked cell, and "今天".  Also what closes the
// entry panel's pop-ups around the grid: a click beside it, scrolling it,
// and the pointer leaving the supply list.
#include "purchases/进货商窗.h"

#include "catalogue/entry_rules.h"
#include "platform/dates.h"
#include "platform/forms/entry_edit.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

namespace {

constexpr forms::Color kNoDayChosen = forms::rgb(255, 192, 128);
constexpr forms::Color kDayKept = forms::rgb(255, 255, 255);
constexpr const char* kNoDay = "日";

}  // namespace

// A year and month that make no date leave the day list as it is.
void 进货商窗::天数查询() {
    日选项.setTag(日选项.Text());
    const std::string year = 年选项.Text(), month = 月选项.Text();
    if (isDate(year + month + "1日")) {
        日选项.Clear();
        for (const std::string& day : dayItems(year, month)) 日选项.AddItem(day);
    }
    日选项.setText(kNoDay);
    日选项.setBackColor(kNoDayChosen);
    if (isDate(year + month + 日选项.Tag())) {
        日选项.setText(日选项.Tag());
        日选项.setBackColor(kDayKept);
    }
    日期选项.setVisible(true);
    日期选项.ZOrder(0);
}

// The three texts as they stand, unchecked.
void 进货商窗::writeChosenDate() {
    entryGrid[static_cast<std::size_t>(selectedCell[1])][static_cast<std::size_t>(selectedCell[0])] =
        年选项.Text() + 月选项.Text() + 日选项.Text();
}

// A date cell takes a date, written as the pickers write one, or nothing: a
// text that is no date is refused with a message naming the cell, and the
// editor shows what the cell held, chosen whole for the next key.
bool 进货商窗::refusesAsNoDate(int column) {
    if (column != entryColumn::purchaseDate && column != entryColumn::productionDate) return false;
    if (修改区.Text().empty()) return false;
    if (const std::optional<Date> date = parseDate(修改区.Text())) {
        修改区.setText(dateText(*date));
        return false;
    }
    const std::string cell = kEntryGridCaptions[static_cast<std::size_t>(column)];
    showCritical(cell + " 只能输入日期 (例如 " + dateText(today()) + ")，请重新输入，或在 [" + cell +
                     "选项] 中选择",
                 "错误提示");
    forms::refuseEntry(修改区);
    return true;
}

// A new year or month rewrites the cell at once when a day stays chosen;
// the picker stays open for the other parts.
void 进货商窗::年选项_Click() {
    天数查询();
    if (日选项.Text() == kNoDay) return;
    writeChosenDate();
    今天出售记录();
}

void 进货商窗::月选项_Click() { 年选项_Click(); }

void 进货商窗::日选项_Click() {
    if (日选项.Text() == kNoDay) return;
    writeChosenDate();
    keepFocusInGrid();
    日期选项.setVisible(false);
    今天出售记录();
}

// Today by the clock, whatever the lists show.
void 进货商窗::今天_Click() {
    entryGrid[static_cast<std::size_t>(selectedCell[1])][static_cast<std::size_t>(selectedCell[0])] =
        dateText(today());
    keepFocusInGrid();
    日期选项.setVisible(false);
    今天出售记录();
}

// ---- Around the grid ----

void 进货商窗::限制范围_MouseUp(int, int, double, double) { hideEntryPopups(); }

void 进货商窗::限制范围_MouseMove(int, int, double, double) { collapseSupplyList(); }

void 进货商窗::卷轴上下_Change() {
    出售表格.setTop(-kEntryScrollStep * 卷轴上下.Value() - kEntryScrollLeadDown);
    hideEntryPopups();
}

void 进货商窗::卷轴左右_Change() {
    出售表格.setLeft(-kEntryScrollStep * 卷轴左右.Value() - kEntryScrollLeadAcross);
    hideEntryPopups();
}

void 进货商窗::新进货窗_MouseMove(int, int, double, double) {
    关闭视窗[4].setPicture(forms::图库::picture("关闭暗"));
    清除表格.setPicture(forms::图库::picture("取消图", 0));
    if (numberOf(供货清单.Tag()) == 1) collapseSupplyList();
}

}  // namespace tallyro
