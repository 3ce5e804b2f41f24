// The sales analysis chart: a year's income, cost and profit month by
// month from the monthly sales files, with a bar per month.
#include "catalogue/出售设定.h"

#include <algorithm>

#include "catalogue/month_chart.h"
#include "catalogue/sales_analysis.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/sales_file.h"

namespace tallyro {

namespace {

constexpr double kFigureSize = 9;
constexpr double kTotalsLeft = 10185;
// Where the months' figures are laid out; the rules between the rows are a
// pixel high.
constexpr double kFirstFigureLeft = 1215, kMonthStep = 720;
constexpr double kRuleHeight = 15;
constexpr double kChartPanelWidth = 10815, kChartAreaWidth = 10455;
// The least blank between a month's figure and the next, and between a
// total and the chart's edge.
constexpr double kFigureGap = 45, kEdgeRoom = 60;

}  // namespace

// The year box only offers its years: a year is picked, never typed, so
// every file read is a month of the sales folder.
void 出售设定::fillAnalysisYears() {
    fillingYears_ = true;
    for (const std::string& year : analysisYears(now().year)) 分析年.AddItem(year);
    分析年.setText(std::to_string(now().year) + "年");
    fillingYears_ = false;
}

void 出售设定::出售分析_Click() {
    for (forms::ControlArray<forms::Label>* row : {&月收入, &月成本, &月利润})
        for (int m = 0; m <= 12; ++m) (*row)[m].setCaption("0");
    for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座})
        for (int m = 1; m <= 12; ++m) (*pieces)[m].setPicture((*pieces)[0].Picture());
    if (分析年.ListCount() == 0) {
        fillAnalysisYears();
        drawWindowFrame(年分析窗, 年分析窗.Width(), 年分析窗.Height());
    }

    const int year = static_cast<int>(numberOf(分析年.Text()));
    const YearSales sales = readYearSales(year);
    if (sales.damagedMonth != 0) {
        repairAfterSalesReadError(year, sales.damagedMonth);
        return;
    }
    if (sales.unreadableMonth != 0) {
        reportUnreadableSalesFile(year, sales.unreadableMonth);
        return;
    }

    std::array<Currency, 12> incomes{};
    Currency totalIncome, totalCost, totalProfit;
    for (int m = 1; m <= 12; ++m) {
        const MonthSales& month = sales.months[static_cast<std::size_t>(m - 1)];
        收入剂量[m].setTop(kBarCapRestTop);
        中间[m].setTop(kBarBodyHiddenTop);
        月成本[m].setCaption(month.cost.text());
        月收入[m].setCaption(month.income.text());
        月利润[m].setCaption(month.profit().text());
        totalCost += month.cost;
        totalIncome += month.income;
        totalProfit += month.profit();
        incomes[static_cast<std::size_t>(m - 1)] = month.income;
    }
    月成本[0].setCaption(totalCost.text());
    月收入[0].setCaption(totalIncome.text());
    月利润[0].setCaption(totalProfit.text());
    fitChartFigures();

    const std::array<MonthBar, 12> bars = scaleMonthBars(incomes);
    for (int m = 1; m <= 12; ++m) {
        const MonthBar& bar = bars[static_cast<std::size_t>(m - 1)];
        收入剂量[m].setTop(bar.capTop);
        if (bar.bodyShown) {
            中间[m].setTop(bar.bodyTop);
            中间[m].setHeight(bar.bodyHeight);
        }
    }
    年分析窗.ZOrder(0);
    年分析窗.setVisible(true);
}

// The totals widen the chart, as far as the window allows; then each row's
// figures are fitted, none cut.
void 出售设定::fitChartFigures() {
    forms::ControlArray<forms::Label>* rows[3] = {&月收入, &月成本, &月利润};
    const forms::Label* titles[3] = {&标签[9], &标签[11], &标签[12]};
    const double rules[3] = {Line3.Y1(), Line5.Y1(), Line4.Y1()};
    double widestTotal = 0;
    for (forms::ControlArray<forms::Label>* row : rows)
        widestTotal = std::max(widestTotal, forms::textWidth(forms::Font{"宋体", kFigureSize}, (*row)[0].Caption()));
    const double areaWidth = widenChartPanel({年分析窗, 查询视窗, 关闭视窗[3], kChartPanelWidth, kChartAreaWidth},
                                             kTotalsLeft + widestTotal + kEdgeRoom);
    // The first row's room starts below the bars' feet and the totals' heading.
    const double firstRoomTop = std::max(kBarFootTop + 底座[1].Height(), 标签[14].Top() + 标签[14].Height());
    for (int r = 0; r < 3; ++r) {
        const double roomTop = r == 0 ? firstRoomTop : rules[r - 1] + kRuleHeight;
        fitMonthFigures({*rows[r], 收入剂量, *titles[r], 标签[14], titles[r]->Top(), kFirstFigureLeft, kMonthStep, kTotalsLeft,
                         areaWidth - kEdgeRoom, roomTop, rules[r]},
                        kFigureSize, kFigureGap);
    }
}

void 出售设定::分析年_Click() {
    if (!fillingYears_) 出售分析_Click();
}

void 出售设定::年分析窗_MouseMove(int, int, double, double) {
    关闭视窗[3].setPicture(forms::图库::picture("关闭暗"));
}

}  // namespace tallyro
