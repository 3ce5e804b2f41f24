// The yearly purchase analysis: seven rows of labels, a month a column and
// the year last, refreshed from the year's purchase files and settlement
// entries for every supplier or for the one chosen in the supplier filter;
// the filter itself and the change of year.
#include "purchases/进货商窗.h"

#include "frame/window_frame.h"
#include "platform/services.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr const char* kAllSuppliers = "全部厂商";
constexpr double kYearRowHeight = 315;
constexpr double kYearCaptionWidth = 1020;
constexpr double kYearMonthWidth = 770;
constexpr double kYearTotalWidth = 960;
// A busy year's figures step down from this size to stay whole in their cells,
// keeping a digit's gap to the figure before, whose cell abuts theirs.
constexpr double kYearFigureSize = 9;
constexpr double kYearFigureGap = 90;  // a digit's width

constexpr const char* kSettledFullMessage =
    "抱歉! 每个月份最多只能记录 1000 家已结款厂商，之后的厂商以未结金额计算";
constexpr const char* kFilterFullMessage =
    "抱歉! 合作厂商清单最多只能列出 1000 家厂商，之后的厂商没有列入";

double yearColumnLeft(int column) {
    if (column == 0) return 60;
    return 60 + kYearCaptionWidth + kYearMonthWidth * (column - 1);
}

double yearColumnWidth(int column) {
    if (column == 0) return kYearCaptionWidth;
    return column == 13 ? kYearTotalWidth : kYearMonthWidth;
}

}  // namespace

void 进货商窗::createYearTable() {
    合作厂商.Move(1440, 90, 2115, 315);
    合作厂商.setVisible(false);
    合作厂商.Click = [this] { 合作厂商_Click(); };
    查询年份.Click = [this] { 查询年份_Click(); };

    struct RowCaption {
        forms::ControlArray<forms::Label>* labels;
        const char* caption;
    };
    const RowCaption rows[] = {{&月标签, "年分析表"},   {&进货数量, "进货数量"}, {&月结费用, "月结记帐"},
                               {&现金费用, "现金付款"}, {&已结费用, "已结金额"}, {&未结费用, "未结金额"},
                               {&上下共计, "共  计"}};
    double top = 75;
    for (const RowCaption& row : rows) {
        for (int c = 0; c <= 13; ++c) {
            forms::Label& label = row.labels->add(c);
            label.Move(yearColumnLeft(c), top, yearColumnWidth(c), kYearRowHeight - 15);
            label.setAlignment(c == 0 ? forms::Alignment::Left : forms::Alignment::Right);
            label.setFont({"宋体", kYearFigureSize});
            label.setBackColor(row.labels == &月标签 || c == 0 ? rgb(214, 224, 255) : rgb(255, 255, 255));
            label.setCaption(c == 0 ? row.caption : "0");
        }
        top += kYearRowHeight;
    }
    for (int m = 1; m <= 12; ++m) 月标签[m].setCaption(std::to_string(m) + "月份");
    月标签[13].setCaption("共   计");
    for (int c = 0; c <= 13; ++c) 月标签[c].setAlignment(forms::Alignment::Center);
}

// The suppliers settled in each month of the loaded year.
SettledByMonth 进货商窗::settledByMonth() {
    bool full = false;
    SettledByMonth settled = settledSuppliersByMonth(settlementTable, kSettledSupplierCapacity, full);
    if (full) showCritical(kSettledFullMessage);
    return settled;
}

void 进货商窗::showYearAnalysis(const YearAnalysis& analysis) {
    forms::ControlArray<forms::Label>* rows[kYearMeasureCount] = {
        &进货数量, &月结费用, &现金费用, &已结费用, &未结费用, &上下共计};
    for (int measure = 0; measure < kYearMeasureCount; ++measure) {
        for (int c = 1; c <= 13; ++c) {
            forms::Label& cell = (*rows[measure])[c];
            cell.setCaption(analysis[static_cast<std::size_t>(measure)][static_cast<std::size_t>(c)]);
            fitCaptionSize(cell, kYearFigureSize, cell.Width() - kYearFigureGap);
        }
    }
    每月货窗.ZOrder(0);
    每月货窗.setVisible(true);
}

void 进货商窗::读取年资料() {
    新进货窗.setVisible(false);
    coverLowerHalf(false);
    读取结款记录();
    showYearAnalysis(analyseYearPurchases(查询年份.Text(), settledByMonth()));
}

void 进货商窗::合作厂商_Click() {
    if (合作厂商.Text() == kAllSuppliers) {
        读取年资料();
        return;
    }
    读取结款记录();
    showYearAnalysis(analyseSupplierPurchases(查询年份.Text(), 合作厂商.Text(), settledByMonth()));
}

// Only suppliers with a settlement entry in the year are offered; once
// shown, the filter stays shown.
void 进货商窗::读取合作厂商() {
    合作厂商.Clear();
    bool full = false;
    const std::vector<std::string> names =
        settlementSuppliers(settlementTable, kSettledSupplierCapacity, full);
    if (full) showCritical(kFilterFullMessage);
    for (const std::string& name : names) 合作厂商.AddItem(name);
    if (!names.empty()) 合作厂商.setVisible(true);
    合作厂商.AddItem(kAllSuppliers);
    合作厂商.setText(kAllSuppliers);
}

void 进货商窗::查询年份_Click() {
    读取年资料();
    读取合作厂商();
}

}  // namespace tallyro
