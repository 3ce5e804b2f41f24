// The yearly purchase analysis: seven rows of labels, a month a column and
// the year last, refreshed from the year's purchase files and settlement
// entries for every supplier or for the one chosen in the supplier filter;
// the filter itself and the change of year.
#include "purchases/进货商窗.h"

#include <algorithm>

#include "frame/window_frame.h"
#include "platform/services.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr const char* kAllSuppliers = "全部厂商";
// The rows as laid out, and a little closer while the months scroll, for
// the scroll bar under them.
constexpr double kYearRowsTop = 75, kYearRowHeight = 315;
constexpr double kScrolledRowsTop = 60, kScrolledRowHeight = 285;
constexpr double kYearTableLeft = 60;
constexpr double kYearTableRightMargin = 135;
constexpr double kYearTableDesignWidth = 11415;
constexpr std::array<double, kYearTableColumns> kYearColumnWidths = {1020, 770, 770, 770, 770, 770, 770,
                                                                      770,  770, 770, 770, 770, 770, 960};
// A busy year's figures step down from this size to stay whole in their cells,
// keeping a digit's gap to the figure before, whose cell abuts theirs.
constexpr double kYearFigureSize = 9;
constexpr double kYearFigureGap = 90;  // a digit's width
// Below this size (10 pixels) the months scroll rather than step down
// further to keep every month in view.
constexpr double kYearFiguresInViewSize = 7.5;
// The table may reach as far right as the entry panel laid over it.
constexpr double kWindowRightMargin = 240;

constexpr const char* kSettledFullMessage =
    "抱歉! 每个月份最多只能记录 1000 家已结款厂商，之后的厂商以未结金额计算";
constexpr const char* kFilterFullMessage =
    "抱歉! 合作厂商清单最多只能列出 1000 家厂商，之后的厂商没有列入";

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
    for (const RowCaption& row : rows) {
        for (int c = 0; c <= 13; ++c) {
            forms::Label& label = row.labels->add(c);
            label.setAlignment(c == 0 ? forms::Alignment::Left : forms::Alignment::Right);
            label.setFont({"宋体", kYearFigureSize});
            label.setBackColor(row.labels == &月标签 || c == 0 ? rgb(214, 224, 255) : rgb(255, 255, 255));
            label.setCaption(c == 0 ? row.caption : "0");
        }
    }
    for (int m = 1; m <= 12; ++m) 月标签[m].setCaption(std::to_string(m) + "月份");
    月标签[13].setCaption("共   计");
    for (int c = 0; c <= 13; ++c) 月标签[c].setAlignment(forms::Alignment::Center);
    年表卷轴.setVisible(false);
    年表卷轴.setMax(1);
    年表卷轴.setMin(1);
    年表卷轴.setSmallChange(1);
    年表卷轴.Change = [this] { 年表卷轴_Change(); };
    年表卷轴.Scroll = [this] { 年表卷轴_Change(); };
    placeYearColumns({.widths = kYearColumnWidths}, kYearRowsTop, kYearRowHeight);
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
        }
    }
    fitYearTable();
    每月货窗.ZOrder(0);
    每月货窗.setVisible(true);
}

// A column needs room for its widest figure at a size, and for its heading.
void 进货商窗::fitYearTable() {
    forms::ControlArray<forms::Label>* figureRows[kYearMeasureCount] = {&进货数量, &月结费用, &现金费用,
                                                                        &已结费用, &未结费用, &上下共计};
    const YearTableMeasures measures{
        .designWidths = kYearColumnWidths,
        .gap = kYearFigureGap,
        .designSize = kYearFigureSize,
        .sizeStep = forms::kTwipsPerPixel / 20,
        .inViewSize = kYearFiguresInViewSize,
        .needed =
            [&](int column, double size) {
                double widest = forms::textWidth({"宋体", kYearFigureSize}, 月标签[column].Caption());
                for (forms::ControlArray<forms::Label>* row : figureRows)
                    widest = std::max(widest, forms::textWidth({"宋体", size}, (*row)[column].Caption()));
                return widest;
            },
    };
    const double room = Width() - kWindowRightMargin - 年进货表下.Left() - kYearTableLeft - kYearTableRightMargin;
    const int firstMonth = 年表卷轴.Visible() ? 年表卷轴.Value() : 1;
    const YearTableColumns columns = layOutYearTable(measures, room, firstMonth);
    if (columns.scrolls()) placeYearColumns(columns, kScrolledRowsTop, kScrolledRowHeight);
    else placeYearColumns(columns, kYearRowsTop, kYearRowHeight);
    for (forms::ControlArray<forms::Label>* row : figureRows)
        for (int c = 1; c <= 13; ++c)
            fitCaptionSize((*row)[c], kYearFigureSize, (*row)[c].Width() - kYearFigureGap);
}

// The shown columns side by side from the table's left, the others hidden;
// the panel as wide as they need; the scroll bar under the months while
// they scroll.
void 进货商窗::placeYearColumns(const YearTableColumns& columns, double rowTop, double rowHeight) {
    forms::ControlArray<forms::Label>* rows[] = {&月标签, &进货数量, &月结费用, &现金费用,
                                                 &已结费用, &未结费用, &上下共计};
    double left = kYearTableLeft;
    double monthsLeft = 0, monthsRight = 0;
    for (int c = 0; c <= 13; ++c) {
        const bool shown = columns.shows(c);
        const double width = columns.widths[static_cast<std::size_t>(c)];
        double top = rowTop;
        for (forms::ControlArray<forms::Label>* row : rows) {
            forms::Label& cell = (*row)[c];
            cell.setVisible(shown);
            if (shown) cell.Move(left, top, width, rowHeight - 15);
            top += rowHeight;
        }
        if (!shown) continue;
        if (c == columns.firstMonth) monthsLeft = left;
        left += width;
        if (c == columns.lastMonth) monthsRight = left;
    }
    年进货表下.setWidth(std::max(kYearTableDesignWidth, left + kYearTableRightMargin));

    fittingYearTable = true;
    if (columns.scrolls()) {
        年表卷轴.Move(monthsLeft, rowTop + 7 * rowHeight, monthsRight - monthsLeft, 255);
        年表卷轴.setMax(columns.lastFirstMonth);
        年表卷轴.setLargeChange(columns.lastMonth - columns.firstMonth + 1);
        年表卷轴.setValue(columns.firstMonth);
    }
    年表卷轴.setVisible(columns.scrolls());
    fittingYearTable = false;
}

void 进货商窗::年表卷轴_Change() {
    if (!fittingYearTable) fitYearTable();
}

void 进货商窗::读取年资料() {
    hideEntryPanel();
    coverLowerHalf(false);
    读取结款记录();
    std::vector<DamagedPurchaseLine> damaged;
    showYearAnalysis(analyseYearPurchases(查询年份.Text(), settledByMonth(), &damaged));
    reportDamagedLines(查询年份.Text(), damaged);
}

void 进货商窗::合作厂商_Click() {
    if (合作厂商.Text() == kAllSuppliers) {
        读取年资料();
        return;
    }
    读取结款记录();
    std::vector<DamagedPurchaseLine> damaged;
    showYearAnalysis(analyseSupplierPurchases(查询年份.Text(), 合作厂商.Text(), settledByMonth(), &damaged));
    reportDamagedLines(查询年份.Text(), damaged);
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
