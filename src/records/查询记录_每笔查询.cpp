// The per-receipt query: a year, a month and a day chosen in three boxes
// or with the today and day-before buttons; a one-shot reader takes the
// day's lines from the month file, numbers them into receipts and shows the
// first; two buttons step between receipts, and a line's mark opens the
// delete/return box for that line.
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "records/查询记录.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;
using forms::图库;

namespace {

constexpr const char* kYearUnit = "年";
constexpr const char* kMonthUnit = "月";
constexpr const char* kDayUnit = "日";
constexpr forms::Color kBoxBack = rgb(212, 255, 212);
constexpr forms::Color kMarkHover = rgb(255, 0, 0);

// The month file the boxes name, built from their texts as they stand.
std::string boxesMonthFile(const std::string& yearText, const std::string& monthText) {
    return "\\出售资料\\" + yearText + monthText + "出售记录.bat";
}

void setPictures(forms::ControlArray<forms::Image>& images, int index, std::string_view caption, ButtonFace face,
                 double width, double height) {
    forms::Image& image = images.add(index);
    image.setPicture(图库::drawButton(caption, face, width, height));
    image.setVisible(false);
}

}  // namespace

void 查询记录::createReceiptQuery() {
    for (forms::ComboBox* box : {&每笔年份, &每笔月份, &每笔日期}) box->setBackColor(kBoxBack);
    const char* days[2] = {"今天", "昨天"};
    for (int i : {0, 1}) {
        setPictures(选天图, i, days[i], ButtonFace::Normal, 645, 375);
        forms::Image& button = 哪天纽.add(i);
        button.Move(3000 + 720.0 * i, 0, 645, 375);
        button.setStretch(true);
        button.setMousePointer(forms::pointer::Hand);
        button.setPicture(选天图[i].Picture());
    }
    setPictures(上下笔图, 0, "上一笔", ButtonFace::Normal, 1155, 375);
    setPictures(上下笔图, 1, "上一笔", ButtonFace::Pressed, 1155, 375);
    setPictures(上下笔图, 2, "下一笔", ButtonFace::Normal, 1155, 375);
    setPictures(上下笔图, 3, "下一笔", ButtonFace::Pressed, 1155, 375);
    setPictures(上下笔图, 4, "上一笔", ButtonFace::Disabled, 1155, 375);
    setPictures(上下笔图, 5, "下一笔", ButtonFace::Disabled, 1155, 375);
    for (int i : {0, 1}) 笔数按钮[i].setPicture(上下笔图[2 * i].Picture());
    查无提示.Move(4560, 60, 3075, 240);
    查无提示.setFont(forms::Font{"宋体", 12, true});
    查无提示.setForeColor(rgb(192, 0, 0));
    查无提示.setBackStyle(0);
    查无提示.setVisible(false);
    // The captions grow with the numbers: the labels take the room they need.
    for (forms::Label* label : {&共计笔数, &显示笔数, &查无提示}) label->setAutoSize(true);
    每笔读取.setTag("0");
}

void 查询记录::wireReceiptQuery() {
    每笔年份.Click = [this] { 每笔年份_Click(); };
    每笔月份.Click = [this] { 每笔月份_Click(); };
    每笔日期.Click = [this] { 每笔日期_Click(); };
    每笔年份.Change = [this] { 每笔年份_Change(); };
    每笔月份.Change = [this] { 每笔月份_Change(); };
    每笔日期.Change = [this] { 每笔日期_Change(); };
    // The boxes are filled only from their lists.
    for (forms::ComboBox* box : {&每笔年份, &每笔月份, &每笔日期}) box->KeyPress = [](int& keyAscii) { keyAscii = 0; };
    哪天纽.Click = [this](int i) { 哪天纽_Click(i); };
    哪天纽.DblClick = [this](int i) { 哪天纽_DblClick(i); };
    哪天纽.MouseDown = [this](int i, int b, int s, double x, double y) { 哪天纽_MouseDown(i, b, s, x, y); };
    哪天纽.MouseUp = [this](int i, int b, int s, double x, double y) { 哪天纽_MouseUp(i, b, s, x, y); };
    每笔读取.Tick = [this] { 每笔读取_Timer(); };
    笔数按钮.Click = [this](int i) { 笔数按钮_Click(i); };
    笔数按钮.DblClick = [this](int i) { 笔数按钮_DblClick(i); };
    笔数按钮.MouseDown = [this](int i, int b, int s, double x, double y) { 笔数按钮_MouseDown(i, b, s, x, y); };
    笔数按钮.MouseUp = [this](int i, int b, int s, double x, double y) { 笔数按钮_MouseUp(i, b, s, x, y); };
    移除商品.MouseMove = [this](int i, int b, int s, double x, double y) { 移除商品_MouseMove(i, b, s, x, y); };
    移除商品.MouseUp = [this](int i, int b, int s, double x, double y) { 移除商品_MouseUp(i, b, s, x, y); };
}

// ---- Choosing the day -----------------------------------------------------------

void 查询记录::每笔年份_Change() {
    if (每笔年份.Text().empty()) 每笔年份.setText(kYearUnit);
}

void 查询记录::每笔月份_Change() {
    if (每笔月份.Text().empty()) 每笔月份.setText(kMonthUnit);
}

void 查询记录::每笔日期_Change() {
    if (每笔日期.Text().empty()) 每笔日期.setText(kDayUnit);
}

// Only the months of the year that have a sales file are offered.
void 查询记录::每笔年份_Click() {
    每笔月份.setEnabled(true);
    if (每笔月份.Text() != kMonthUnit && 每笔年份.Text() != kYearUnit) 日期分析();
    每笔月份.Clear();
    for (int m = 1; m <= 12; ++m) {
        const std::string month = std::to_string(m) + kMonthUnit;
        if (fileExists(boxesMonthFile(每笔年份.Text(), month))) 每笔月份.AddItem(month);
    }
    每笔月份.setText(kMonthUnit);
}

void 查询记录::每笔月份_Click() {
    每笔日期.setEnabled(true);
    if (每笔月份.Text() != kMonthUnit && 每笔年份.Text() != kYearUnit) 日期分析();
}

void 查询记录::日期分析() {
    每笔日期.setTag(每笔日期.Text());
    const std::string& year = 每笔年份.Text();
    const std::string& month = 每笔月份.Text();
    if (year == kYearUnit || month == kMonthUnit) return;
    每笔日期.Clear();
    if (const std::optional<Date> first = parseDate(year + month + "1" + kDayUnit)) {
        const int days = daysInMonth(first->year, first->month);
        for (int d = 1; d <= days; ++d) 每笔日期.AddItem(std::to_string(d) + kDayUnit);
    }
    const std::string remembered = 每笔日期.Tag();
    if (isDate(year + month + remembered)) {
        每笔日期.setText(remembered);
        startDayReading();
    } else {
        每笔日期.setText(kDayUnit);
    }
}

void 查询记录::每笔日期_Click() {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&统计表格, &共计笔数, &显示笔数, &笔数按钮[0], &笔数按钮[1]})
        c->setVisible(false);
    if (每笔日期.Text() != kDayUnit && 每笔月份.Text() != kMonthUnit && 每笔年份.Text() != kYearUnit)
        startDayReading();
}

void 查询记录::startDayReading() {
    每笔读取.setTag(每笔年份.Text() + 每笔月份.Text() + 每笔日期.Text());
    每笔读取.setEnabled(true);
}

// The previous-day button steps from the date a day button showed last,
// not from a day picked in the boxes.
void 查询记录::哪天纽_Click(int index) {
    forms::Image& browse = 哪天纽[1];
    if (browse.Tag().empty()) browse.setTag(dateText(today()));
    Date day = today();
    if (index == 1) day = addDays(parseDate(browse.Tag()).value_or(today()), -1);
    browse.setTag(dateText(day));
    每笔年份.setText(std::to_string(day.year) + kYearUnit);
    每笔月份.setText(std::to_string(day.month) + kMonthUnit);
    每笔日期.setText(std::to_string(day.day) + kDayUnit);
    日期分析();
    for (forms::ComboBox* box : {&每笔年份, &每笔月份, &每笔日期}) box->setEnabled(true);
    每笔日期_Click();
}

// The second click of a double click acts as a click of its own.
void 查询记录::哪天纽_DblClick(int index) {
    哪天纽[index].setPicture(forms::Picture());
    哪天纽_Click(index);
}

void 查询记录::哪天纽_MouseDown(int index, int, int, double, double) { 哪天纽[index].setPicture(forms::Picture()); }

void 查询记录::哪天纽_MouseUp(int index, int, int, double, double) { 哪天纽[index].setPicture(选天图[index].Picture()); }

// ---- The day reader ---------------------------------------------------------------

// Switched off first, so it is off on every way out (a repair that returns
// included).
void 查询记录::每笔读取_Timer() {
    每笔读取.setEnabled(false);
    删除或退货.setVisible(false);
    receiptDay.clear();
    const std::string& yearText = 每笔年份.Text();
    const std::string& monthText = 每笔月份.Text();
    const int year = static_cast<int>(numberOf(yearText));
    const int month = static_cast<int>(numberOf(monthText));
    const std::optional<Date> day = parseDate(每笔读取.Tag());
    if (day && fileExists(boxesMonthFile(yearText, monthText))) {
        switch (readReceiptDay(year, month, *day, 不列入计算.Value() == 1, receiptDay)) {
        case SalesFileStatus::Damaged:
            receiptDay.clear();
            repairAfterSalesReadError(year, month);
            return;
        case SalesFileStatus::Unreadable: reportUnreadableSalesFile(year, month); break;
        case SalesFileStatus::Missing:
        case SalesFileStatus::Read: break;
        }
    }
    showReceiptCount();
}

void 查询记录::showReceiptCount() {
    const std::string count = std::to_string(receiptDay.receiptCount);
    共计笔数.setCaption("共计交易次数 " + count + " 笔");
    共计笔数.setTag(count);
    查无提示.setVisible(false);
    if (receiptDay.lines.empty()) {
        查无提示.setVisible(true);
        return;
    }
    for (int i : {0, 1}) 笔数按钮[i].setVisible(true);
    笔数按钮[0].setEnabled(false);
    笔数按钮[0].setPicture(上下笔图[4].Picture());
    笔数按钮[1].setEnabled(true);
    笔数按钮[1].setPicture(上下笔图[2].Picture());
    共计笔数.setVisible(true);
    显示笔数.setVisible(true);
    显示笔数.setTag("1");
    今天出售记录();
}

// ---- Stepping between receipts ----------------------------------------------------

void 查询记录::笔数按钮_Click(int index) {
    删除或退货.setVisible(false);
    const double shown = numberOf(显示笔数.Tag());
    const double count = numberOf(共计笔数.Tag());
    if (index == 0 && shown > 1) {
        显示笔数.setTag(numberText(shown - 1));
        今天出售记录();
        if (shown - 1 == 1) {
            笔数按钮[0].setPicture(上下笔图[4].Picture());
            笔数按钮[0].setEnabled(false);
        }
        笔数按钮[1].setEnabled(true);
        笔数按钮[1].setPicture(上下笔图[2].Picture());
    } else if (index == 1 && count > shown) {
        显示笔数.setTag(numberText(shown + 1));
        今天出售记录();
        if (shown + 1 == count) {
            笔数按钮[1].setPicture(上下笔图[5].Picture());
            笔数按钮[1].setEnabled(false);
        }
        笔数按钮[0].setEnabled(true);
        笔数按钮[0].setPicture(上下笔图[0].Picture());
    }
}

void 查询记录::笔数按钮_DblClick(int index) {
    笔数按钮[index].setPicture(上下笔图[2 * index + 1].Picture());
    笔数按钮_Click(index);
}

void 查询记录::笔数按钮_MouseDown(int index, int, int, double, double) {
    笔数按钮[index].setPicture(上下笔图[2 * index + 1].Picture());
}

void 查询记录::笔数按钮_MouseUp(int index, int, int, double, double) {
    笔数按钮[index].setPicture(上下笔图[2 * index].Picture());
}

// ---- The line marks ----------------------------------------------------------------

void 查询记录::移除商品_MouseMove(int index, int, int, double, double) { 移除商品[index].setForeColor(kMarkHover); }

// The box opens only for the line the receipt shows, found unchanged at its
// place in the file; a line that moved or changed is said, and the day is
// read again.
void 查询记录::移除商品_MouseUp(int index, int, int, double, double) {
    const std::string tag = 移除商品[index].Tag();
    const long lineIndex = static_cast<long>(numberOf(tag));
    const ReceiptLine* drawn = nullptr;
    for (const ReceiptLine& line : receiptDay.lines)
        if (line.lineIndex == lineIndex) drawn = &line;
    const std::string& yearText = 每笔年份.Text();
    const std::string& monthText = 每笔月份.Text();
    const int year = static_cast<int>(numberOf(yearText));
    const int month = static_cast<int>(numberOf(monthText));
    std::optional<SaleLineRecord> onFile;
    if (fileExists(boxesMonthFile(yearText, monthText))) {
        const SalesWalkEnd end = walkMonthSales(year, month, [&](const SaleLineView& line) {
            if (line.lineIndex == lineIndex) onFile = line.record();
        });
        if (end.status == SalesFileStatus::Damaged) return repairAfterSalesReadError(year, month);
        if (end.status == SalesFileStatus::Unreadable) return reportUnreadableSalesFile(year, month);
    }
    if (!drawn || !onFile || *onFile != drawn->line) {
        showExclamation("此交易记录已被变更，请重新查询", "问题提示");
        每笔日期_Click();
        return;
    }
    chosenLine = ChosenSaleLine{year, month, lineIndex, *onFile};
    查询日.setTag(yearText + monthText);
    删除或退货.setTag(tag);
    按钮说明.setCaption("");  // an earlier line's hint would name the wrong goods
    删除或退货.Move((列印范围.Width() - 删除或退货.Width()) / 2, (列印范围.Height() - 删除或退货.Height()) / 2);
    删除或退货.setVisible(true);
    删除或退货.ZOrder(0);
}

}  // namespace tallyro
