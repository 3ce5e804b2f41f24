// The year analysis: the chart of each month's credit sales, the list of
// the customer-months not received, picking the year, and opening a
// listed customer's year in the settlement grid.
#include "monthend/月结视窗.h"

#include "frame/window_frame.h"
#include "monthend/year_analysis.h"
#include "platform/services.h"

namespace tallyro {

namespace {

constexpr double kChartLeft = 360, kChartTop = 1440, kChartHeight = 2940;
// A month's total steps down from this size to stay whole under its bar.
constexpr double kMonthTotalSize = 8;
constexpr double kBarStep = 720, kCapWidth = 465, kBaseWidth = 450, kBaseHeight = 90, kLabelTop = 2550;
// The least blank between two months' totals, and between a total and the
// chart's edge.
constexpr double kTotalGap = 45, kEdgeRoom = 60;
constexpr double kListPanelTop = kChartTop + kChartHeight + 120;

double barLeft(int month) { return 360 + kBarStep * (month - 1); }

}  // namespace

void 月结视窗::createAnalysisChart() {
    forms::图库::define("收入剂量", "", forms::ButtonFace::Hover, kCapWidth, kChartCapHeight);
    // The body is stretched to any height: one plain colour.
    forms::图库::define("收入中间", forms::Picture::filled(forms::PixelSize(31, 8), forms::rgb(0, 61, 220)));
    forms::图库::define("收入底座", "", forms::ButtonFace::Pressed, kBaseWidth, kBaseHeight);
    查询视窗.Move(kChartLeft, kChartTop, 11280, kChartHeight);
    色阶图.Move(barLeft(13), 420, 2160, 240);
    计量标签.Move(barLeft(13), 120, 2400, 240);
    计量标签.setBackStyle(0);
    计量标签.setFontBold(true);
    for (int month = 0; month <= 12; ++month) {
        forms::Image& cap = 收入剂量.add(month);
        cap.setStretch(true);
        forms::Image& body = 中间.add(month);
        body.setStretch(true);
        forms::Image& base = 底座.add(month);
        base.setStretch(true);
        if (month == 0) {
            cap.setPicture(forms::图库::picture("收入剂量"));
            body.setPicture(forms::图库::picture("收入中间"));
            base.setPicture(forms::图库::picture("收入底座"));
            for (forms::Image* holder : {&cap, &body, &base}) holder->setVisible(false);
            continue;
        }
        const double left = barLeft(month);
        cap.Move(left, kChartCapBase, kCapWidth, kChartCapHeight);
        body.Move(left, -3000, kCapWidth, 0);
        base.Move(left + (kCapWidth - kBaseWidth) / 2, kChartBaseTop, kBaseWidth, kBaseHeight);
        forms::Label& caption = 字.add(month);
        caption.setCaption(month < 10 ? std::to_string(month) + " 月" : std::to_string(month) + "月");
        caption.setBackStyle(0);
        caption.setAlignment(forms::Alignment::Center);
        caption.Move(left, 90, kCapWidth, 240);
        forms::Label& total = 月收入.add(month);
        total.setBackStyle(0);
        total.setAutoSize(true);
        total.setFontSize(kMonthTotalSize);
        total.setCaption("0");
        total.Move(left + (kCapWidth - total.Width()) / 2, kLabelTop);
    }

    未结帐窗.Move(240, kListPanelTop, 11520, 8610 - kListPanelTop);
    Label2.Move(1575, 180, 3000, 240);
    Label2.setBackStyle(0);
    Label2.setFontBold(true);
    未结客户清单.Move(120, 540, 11280, 未结帐窗.Height() - 660);
    未结客户清单.setFontName("宋体");
    未结客户清单.setFontSize(10.5);
}

void 月结视窗::读取整年分析() {
    const YearAnalysis analysis = analyseYear(creditCustomers, 年月结表.Text());
    查询视窗.Move(kChartLeft, kChartTop);
    for (int month = 1; month <= 12; ++month) {
        收入剂量[month].setPicture(收入剂量[0].Picture());
        中间[month].setPicture(中间[0].Picture());
        底座[month].setPicture(底座[0].Picture());
    }
    // A damaged month goes to the repair, which ends the program.
    if (answerStoppedSalesWalk(analysis.salesEnd)) return;
    if (analysis.rowsCapped)
        showExclamation("未收款的 客户月份 超过 " + std::to_string(kUnsettledMonthCapacity) + " 笔，只列出前 " +
                            std::to_string(kUnsettledMonthCapacity) + " 笔",
                        "资料过多 提示");

    std::vector<int> shownRows;
    未结客户清单.Clear();
    未结客户清单.AddItems(unsettledListLines(analysis.rows, shownRows));
    unsettledListRows.clear();
    for (int r : shownRows) {
        const UnsettledMonth& row = analysis.rows[static_cast<std::size_t>(r)];
        unsettledListRows.emplace_back(row.yearText, row.customer);
    }
    drawAnalysisChart(analysis.monthTotals);
}

void 月结视窗::drawAnalysisChart(const std::array<Currency, 13>& monthTotals) {
    const std::array<ChartBar, 13> bars = chartBars(monthTotals);
    for (int month = 1; month <= 12; ++month) {
        const ChartBar& bar = bars[static_cast<std::size_t>(month)];
        收入剂量[month].setTop(bar.capTop);
        中间[month].setTop(bar.bodyTop);
        中间[month].setHeight(bar.bodyHeight);
        月收入[month].setCaption(bar.label);
    }
    fitCentredFigures({月收入, barCentres(收入剂量), kBarStep, kLabelTop, kEdgeRoom, 查询视窗.Width() - kEdgeRoom,
                       kChartBaseTop + kBaseHeight, 查询视窗.Height()},
                      kMonthTotalSize, kTotalGap);
}

void 月结视窗::年月结表_Click() { 读取整年分析(); }

// The row's own year and customer, not its padded text: a name may hold
// blanks, and the grid shows the year of the row.
void 月结视窗::未结客户清单_Click() {
    const int line = 未结客户清单.ListIndex();
    if (line <= 0 || line > static_cast<int>(unsettledListRows.size())) return;
    const auto [yearText, customer] = unsettledListRows[static_cast<std::size_t>(line - 1)];
    结帐设定_Click();
    forms::ComboBox& years = 查询选项[1];
    bool listed = false;
    for (int i = 0; i < years.ListCount() && !listed; ++i) listed = years.List(i) == yearText;
    if (!listed) years.AddItem(yearText, yearText < years.List(0) ? 0 : -1);
    years.setText(yearText);
    查询选项[0].setText(customer);
    查询选项_Click(0);
}

}  // namespace tallyro
