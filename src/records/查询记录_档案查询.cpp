// The month-file browser of the record-query window: a month file or a whole
// year chosen, read into the browser's rows a moment later, the day list
// and the day filter, the reset before every reading and the way back from
// a filtered list.
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "records/查询记录.h"

namespace tallyro {

namespace {

constexpr const char* kNoYearChosen = "请选择年份";

const std::array<const char*, 9> kValueCaptions = {"条码", "分类", "品名", "规格", "进货价",
                                                   "成交价", "数量", "进货日期", "出售日期"};

// "2009年3月出售记录": the year and month of a month file's entry.
bool monthOfEntry(const std::string& entry, int& year, int& month) {
    const std::size_t yearEnd = entry.find("年");
    if (yearEnd == std::string::npos) return false;
    year = static_cast<int>(numberOf(std::string_view(entry).substr(0, yearEnd)));
    month = static_cast<int>(numberOf(std::string_view(entry).substr(yearEnd + std::string_view("年").size())));
    return year > 0 && month >= 1 && month <= 12;
}

// A list that keeps only the newest days names the first of them, which it
// shows whole, unless that day alone holds more lines than the list.
std::string cutListNotice(const RecordReading& reading) {
    const std::string shown = "记录超过 " + std::to_string(kMostRecordRows) + " 笔，清单只显示 " +
                              reading.firstDateKept;
    if (reading.dayCut)
        return shown + " 最后的 " + std::to_string(reading.rowsKept) + " 笔 (此日记录未完整显示)";
    return shown + " 起的 " + std::to_string(reading.rowsKept) + " 笔";
}

}  // namespace

bool 查询记录::chosenMonthFile(int& year, int& month) const { return monthOfEntry(档案清单.Text(), year, month); }

void 查询记录::档案清单_Click() {
    if (readChosenMonthAgain()) 天数查询();
}

// A click on the statistics viewport reads the chosen month again.
void 查询记录::列印范围_Click() { readChosenMonthAgain(); }

bool 查询记录::readChosenMonthAgain() {
    预设状态();
    if (档案清单.ListIndex() < 0) return false;
    读取查询档案.setEnabled(true);
    if (详细查年.Text() != kNoYearChosen) 详细查年.setText(kNoYearChosen);
    return true;
}

void 查询记录::详细查年_Click() {
    // The list on screen goes: no column toggle may rebuild it from older rows.
    预设状态();
    查询日.setEnabled(false);
    纪录清单.Clear();
    档案清单.setListIndex(-1);
    const std::string year = 详细查年.Text();
    if (salesMonthsOfYear(static_cast<int>(numberOf(year))).empty()) {
        纪录清单.AddItem("查无！ " + year + "的出售记录！");
        return;
    }
    整年读取.setEnabled(true);
}

void 查询记录::读取查询档案_Timer() {
    读取查询档案.setEnabled(false);
    关闭查询选项();
    int year = 0, month = 0;
    if (!chosenMonthFile(year, month)) {
        recordRows.clear();
        return;
    }
    finishReading(readMonthRecords(year, month, 不列入计算.Value() == 1, recordRows), false);
}

void 查询记录::整年读取_Timer() {
    整年读取.setEnabled(false);
    预设状态();
    关闭查询选项();
    const int year = static_cast<int>(numberOf(详细查年.Text()));
    finishReading(readYearRecords(year, 不列入计算.Value() == 1, recordRows), true);
}

// The columns the rows fill are ticked, the list is built a moment later,
// and the reader of the list shown is marked.
void 查询记录::finishReading(const RecordReading& reading, bool wholeYear) {
    花费共计2.setTag(recordRows.finalTotal());
    tickFilledColumns(recordRows);
    自动并排.setEnabled(true);
    整年读取.setTag(wholeYear ? "1" : "0");
    读取查询档案.setTag(wholeYear ? "0" : "1");
    reportReadingEnd(reading);
}

void 查询记录::tickFilledColumns(const RecordTable& table) {
    const std::array<bool, kListedColumns> filled = filledColumns(table);
    for (int c = 0; c < kListedColumns; ++c)
        if (c != cPurchaseDate && filled[static_cast<std::size_t>(c)]) 显示选项[c].setValue(1);
}

// A damaged file lists the rows before the damage, which cannot be picked
// for a delete or a return (the table says so), and its repair is offered.
void 查询记录::reportReadingEnd(const RecordReading& reading) {
    switch (reading.end) {
    case RecordReadEnd::Read: break;
    case RecordReadEnd::Damaged: offerSalesFileRepair(reading.year, reading.month); break;
    case RecordReadEnd::Unreadable: reportUnreadableSalesFile(reading.year, reading.month); break;
    case RecordReadEnd::Full: showExclamation(cutListNotice(reading), "问题提示"); break;
    }
}

void 查询记录::天数查询() {
    int year = 0, month = 0;
    if (!chosenMonthFile(year, month)) return;
    const std::string yearMonth = std::to_string(year) + "年" + std::to_string(month) + "月";
    查询日.Clear();
    查询日.setTag(yearMonth);
    std::vector<std::string> days;
    for (int day = 1; day <= daysInMonth(year, month); ++day) days.push_back(std::to_string(day) + "日");
    查询日.AddItems(std::move(days));
    查询日.setText("日");
    查询日.setEnabled(true);
}

void 查询记录::查询日_Change() {
    if (查询日.Text().empty()) 查询日.setText(std::to_string(today().day) + "日");
}

void 查询记录::查询日_Click() {
    查询日.setVisible(false);
    showValueCaption(查询按钮[8], 查询日.Tag() + 查询日.Text());
    查询按钮_Click(8);
}

void 查询记录::关闭查询选项() {
    for (int c = 0; c < kListedColumns; ++c)
        if (c != cPurchaseDate) 显示选项[c].setValue(0);
}

void 查询记录::预设状态() {
    查询长度.setTag("0");
    自动并排.setTag("0");
    阵列自动排列.setTag("0");
    showValueCaption(退货按钮, "退货");
    退货按钮.setEnabled(false);
    删除清单.setEnabled(false);
    for (int c = 0; c < static_cast<int>(kValueCaptions.size()); ++c) {
        showValueCaption(查询按钮[c], kValueCaptions[static_cast<std::size_t>(c)]);
        查询按钮[c].setEnabled(false);
    }
    查询日.setVisible(true);
    查询日.setText("日");
    chosenLine.reset();
}

// Reads the source of the list shown again, in full.
void 查询记录::返回_Click() {
    预设状态();
    if (numberOf(整年读取.Tag()) == 1) 整年读取.setEnabled(true);
    if (numberOf(读取查询档案.Tag()) == 1) 读取查询档案.setEnabled(true);
}

void 查询记录::关闭窗_MouseMove(int, int, double, double) { 删除或退货.setVisible(false); }

}  // namespace tallyro
