// The yearly stock analysis: for a chosen purchase year, the quantity and
// the purchase value still in stock of the goods bought in each month, with
// a bar per month.
#include "stock/库存管理.h"

#include <algorithm>
#include <cmath>

#include "catalogue/month_chart.h"
#include "frame/window_frame.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stock/stock_analysis.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kRowRule = rgb(128, 128, 255);
constexpr double kMonthStep = 720, kFirstFigureLeft = 1215;
constexpr double kAmountTop = 2550, kQuantityTop = 2835;
// The rules under the amount and the quantity rows, each a pixel high.
constexpr double kAmountRule = 2760, kQuantityRule = 3050, kRuleHeight = 15;
constexpr double kAmountTotalLeft = 10185, kQuantityTotalLeft = 10200;
constexpr double kChartPanelWidth = 10815, kChartAreaWidth = 10455;
constexpr double kChartPanelHeight = 3975, kChartAreaHeight = 3135;
constexpr double kFigureSize = 9;
// The least blank between a month's figure and the next, and between a
// total and the chart's edge.
constexpr double kFigureGap = 45, kEdgeRoom = 60;

}  // namespace

void 库存管理::createStockAnalysis() {
    分析年.Move(240, 165, 1155, 300);
    分析年.setFontName("宋体");
    placeCaption(计量标签, 计量标签.Caption(), 1440, 210);
    Picture1.Move(240, 720, 10455, 3135);
    Picture1.setBackColor(rgb(255, 255, 255));

    收入剂量.add(0).setPicture(forms::Picture::filled(forms::PixelSize(31, 7), rgb(0, 61, 220)));
    中间.add(0).setPicture(forms::Picture::filled(forms::PixelSize(31, 8), rgb(128, 160, 255)));
    底座.add(0).setPicture(forms::Picture::filled(forms::PixelSize(30, 6), rgb(96, 96, 96)));
    for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座}) {
        (*pieces)[0].setStretch(true);
        (*pieces)[0].setVisible(false);
    }
    for (int m = 1; m <= 12; ++m) {
        const double left = 1080 + kMonthStep * (m - 1);
        forms::Label& month = 字.add(m);
        month.setAlignment(forms::Alignment::Center);
        placeCaption(month, m < 10 ? std::to_string(m) + " 月" : std::to_string(m) + "月", left, 90);
        month.setAutoSize(false);
        month.setWidth(465);
        中间.add(m).Move(left, kBarBodyHiddenTop, 465, kBarFullHeight);
        收入剂量.add(m).Move(left, kBarCapRestTop, 465, kBarCapHeight);
        底座.add(m).Move(left, kBarFootTop, 450, 90);
        for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座}) {
            (*pieces)[m].setStretch(true);
            (*pieces)[m].setPicture((*pieces)[0].Picture());
        }
    }
    placeCaption(标签.add(23, &Picture1), "库存金额", 0, kAmountTop);
    placeCaption(标签.add(22, &Picture1), "库存数量", 0, kQuantityTop);
    placeCaption(标签.add(20, &Picture1), "共计", 9960, 2280);
    for (int m = 0; m <= 12; ++m) {
        const double left = kFirstFigureLeft + kMonthStep * (m - 1);
        placeCaption(月收入.add(m), "0", m == 0 ? kAmountTotalLeft : left, kAmountTop);
        placeCaption(月数量.add(m), "0", m == 0 ? kQuantityTotalLeft : left, kQuantityTop);
    }
    Line3.setPoints(0, kAmountRule, 10320, kAmountRule);
    Line5.setPoints(0, kQuantityRule, 10320, kQuantityRule);
    Line1.add(9).setPoints(9600, 0, 9600, 2490);
    for (forms::Line* rule : {&Line3, &Line5, &Line1[9]}) rule->setBorderColor(kRowRule);

    库存分析.Click = [this] { 库存分析_Click(); };
    分析年.Click = [this] { 分析年_Click(); };
    年库存窗.MouseMove = [this](int b, int s, double x, double y) { 年库存窗_MouseMove(b, s, x, y); };
}

void 库存管理::库存分析_Click() {
    补货窗.setVisible(false);
    for (forms::ControlArray<forms::Label>* row : {&月收入, &月数量})
        for (int m = 0; m <= 12; ++m) (*row)[m].setCaption("0");
    for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座})
        for (int m = 1; m <= 12; ++m) (*pieces)[m].setPicture((*pieces)[0].Picture());
    if (分析年.ListCount() == 0) {
        const int thisYear = today().year;
        fillingAnalysisYears = true;
        for (const std::string& year : analysisYears(thisYear)) 分析年.AddItem(year);
        分析年.setText(std::to_string(thisYear) + "年");
        fillingAnalysisYears = false;
        drawWindowFrame(年库存窗, 年库存窗.Width(), 年库存窗.Height());
    }

    const StockYear sums = sumStockYear(stockTable, stockCount, static_cast<int>(numberOf(分析年.Text())));
    for (int m = 1; m <= 12; ++m) {
        const std::size_t at = static_cast<std::size_t>(m - 1);
        收入剂量[m].setTop(kBarCapRestTop);
        中间[m].setTop(kBarBodyHiddenTop);
        月数量[m].setCaption(sums.quantity[at].text());
        月收入[m].setCaption(sums.amount[at].text());
    }
    月数量[0].setCaption(sums.totalQuantity.text());
    月收入[0].setCaption(sums.totalAmount.text());
    fitChartFigures();

    const std::array<MonthBar, 12> bars = scaleMonthBars(sums.amount);
    for (int m = 1; m <= 12; ++m) {
        const MonthBar& bar = bars[static_cast<std::size_t>(m - 1)];
        收入剂量[m].setTop(bar.capTop);
        if (bar.bodyShown) {
            中间[m].setTop(bar.bodyTop);
            中间[m].setHeight(bar.bodyHeight);
        }
    }
    年库存窗.setVisible(true);
    年库存窗.ZOrder(0);
    if (!sums.leftOut.empty()) showExclamation(leftOutRowsMessage(stockTable, sums.leftOut), "库存分析 提示");
}

namespace {

// How far the row's lowest figure, its total's included, runs past the
// rule under it, in whole pixels: a row staggered onto two lines where its
// rules leave no room for two lines of figures still readable.
double depthPastRule(const forms::ControlArray<forms::Label>& row, double rule) {
    double lowest = rule;
    for (int m = 0; m <= 12; ++m) lowest = std::max(lowest, row[m].Top() + row[m].Height());
    return std::ceil((lowest - rule) / forms::kTwipsPerPixel) * forms::kTwipsPerPixel;
}

}  // namespace

// The totals widen the chart, as far as the window allows; then each row's
// figures are fitted, none cut.  A row whose figures stagger lower than the
// rule under it grows to them: the rule and what lies below it move down,
// and the chart area and its panel grow by as much, the bars as they are.
void 库存管理::fitChartFigures() {
    const forms::Font design{"宋体", kFigureSize};
    const double right = std::max(kAmountTotalLeft + forms::textWidth(design, 月收入[0].Caption()),
                                  kQuantityTotalLeft + forms::textWidth(design, 月数量[0].Caption()));
    const double areaWidth =
        widenChartPanel({年库存窗, Picture1, 关闭视窗[5], kChartPanelWidth, kChartAreaWidth}, right + kEdgeRoom);
    const double barsEnd = kBarFootTop + 底座[1].Height();
    fitMonthFigures({月收入, 收入剂量, 标签[23], 标签[20], kAmountTop, kFirstFigureLeft, kMonthStep, kAmountTotalLeft,
                     areaWidth - kEdgeRoom, barsEnd, kAmountRule},
                    kFigureSize, kFigureGap);
    const double amountRule = kAmountRule + depthPastRule(月收入, kAmountRule);
    const double quantityTop = kQuantityTop + (amountRule - kAmountRule);
    const double quantityRuleAsLaid = kQuantityRule + (amountRule - kAmountRule);
    标签[22].setTop(quantityTop);
    fitMonthFigures({月数量, 收入剂量, 标签[22], 标签[20], quantityTop, kFirstFigureLeft, kMonthStep, kQuantityTotalLeft,
                     areaWidth - kEdgeRoom, amountRule + kRuleHeight, quantityRuleAsLaid},
                    kFigureSize, kFigureGap);
    const double quantityRule = quantityRuleAsLaid + depthPastRule(月数量, quantityRuleAsLaid);
    Line3.setPoints(Line3.X1(), amountRule, Line3.X2(), amountRule);
    Line5.setPoints(Line5.X1(), quantityRule, Line5.X2(), quantityRule);
    const double growth = quantityRule - kQuantityRule;
    Picture1.setHeight(kChartAreaHeight + growth);
    if (年库存窗.Height() != kChartPanelHeight + growth) {
        年库存窗.setHeight(kChartPanelHeight + growth);
        年库存窗.Cls();
        drawWindowFrame(年库存窗, 年库存窗.Width(), 年库存窗.Height());
    }
}

// Choosing a year computes the chart again (filling the box does not).
void 库存管理::分析年_Click() {
    if (!fillingAnalysisYears) 库存分析_Click();
}

void 库存管理::年库存窗_MouseMove(int, int, double, double) {
    关闭视窗[5].setPicture(forms::图库::picture("关闭暗"));
}

}  // namespace tallyro
