// The income/expense analysis: opening the panel for a year, reading the
// year's income and cost from the sales files with their bars, the expense
// rows stored for the year, and saving the rows shown.
#include <optional>
#include <string>

#include "catalogue/month_chart.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "records/expense_analysis.h"
#include "records/expense_layout.h"
#include "records/查询记录.h"

namespace tallyro {

using expense_layout::fitValueRow;
using expense_layout::kIncomeColumns;
using expense_layout::showValue;

namespace {

constexpr const char* kYearHint = "请输入正确的年份，例如 2009年";
constexpr const char* kSalesReadError = "读取记录档案出现错误、请尝试开启月结功能、看是否会出现自动修复";
constexpr const char* kAnalysisReadError = "读取 收支分析 档案时发现错误";
constexpr const char* kDefaultLabels[kExpenseRows] = {"进货金额", "房租水电", "员工薪资", "自订项目",
                                                      "自订项目", "自订项目", "自订项目", "自订项目"};

IncomeCaptions zeroIncome() {
    IncomeCaptions zero;
    for (MonthValues<std::string>* row : {&zero.income, &zero.cost, &zero.profit}) row->fill("0");
    zero.incomeTotal = zero.costTotal = zero.profitTotal = "0";
    return zero;
}

}  // namespace

void 查询记录::wireAnalysis() {
    统计分析.MouseDown = [this](int b, int s, double x, double y) { 统计分析_MouseDown(b, s, x, y); };
    统计分析.MouseUp = [this](int b, int s, double x, double y) { 统计分析_MouseUp(b, s, x, y); };
    分析年.Click = [this] { 分析年_Click(); };
    储存分析.Click = [this] { 储存分析_Click(); };
    for (int r = 1; r <= kExpenseRows; ++r) {
        forms::ControlArray<forms::TextBox>& row = *expenseRows()[static_cast<std::size_t>(r - 1)];
        row.Change = [this, r](int i) { 扣支格_Change(r, i); };
        row.MouseMove = [this, r](int i, int, int, double, double) { 扣支格_MouseMove(r, i); };
        row.KeyPress = [this](int, int& k) { 扣支格_KeyPress(k); };
        row.GotFocus = [this, r](int i) { 扣支格_GotFocus(r, i); };
    }
    扣支区.MouseMove = [this](int b, int s, double x, double y) { 扣支区_MouseMove(b, s, x, y); };
    扣支区.Click = [this] { 扣支区_Click(); };
    自订标签.Click = [this](int i) { 自订标签_Click(i); };
    自订标签.DblClick = [this](int i) { 自订标签_DblClick(i); };
    标签修改.Change = [this] { 标签修改_Change(); };
    标签修改.KeyPress = [this](int& k) { 标签修改_KeyPress(k); };
    标签修改.setTabEndsEdit(true);
}

// ---- Opening ------------------------------------------------------------------

// While the button is held its pressed picture comes in front of it.  The
// button stays shown: a control hidden under the pointer loses the release
// to the system, and with it the opening.
void 查询记录::统计分析_MouseDown(int, int, double, double) { Image4.ZOrder(0); }

void 查询记录::统计分析_MouseUp(int, int, double, double) {
    Image4.ZOrder(1);
    载入统计();
}

void 查询记录::分析年_Click() { 载入统计(); }

void 查询记录::载入统计() {
    closePrintPage();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&不列入功能, &列印范围, &查询视窗, &字型设定,
                                                                     &列印, &卷轴上下, &卷轴左右})
        c->setVisible(false);
    // The first opening lists the years and shows this one, which differs
    // from the empty tag and so is loaded.
    if (分析年.ListCount() == 0) {
        const int thisYear = today().year;
        for (const std::string& year : analysisYears(thisYear)) 分析年.AddItem(year);
        分析年.setText(std::to_string(thisYear) + "年");
    }
    if (分析年.Text() == 分析年.Tag()) {
        统计分析窗.setVisible(true);
        return;
    }
    const std::optional<int> year = analysisYear(分析年.Text());
    if (!year) {
        showExclamation(kYearHint, "问题提示");
        return;
    }
    loadAnalysisYear(*year);
}

// Reads the year into the panel.  A sales file that does not read stops it
// with the panel emptied under the year chosen (see showNoAnalysisYear).
void 查询记录::loadAnalysisYear(int year) {
    showIncomeRows(zeroIncome());
    for (int m = 1; m <= 12; ++m) {
        收入剂量[m].setPicture(收入剂量[0].Picture());
        剩余剂量[m].setPicture(收入剂量[0].Picture());
        中间[m].setPicture(中间[0].Picture());
        剩余中间[m].setPicture(中间[0].Picture());
        底座[m].setPicture(底座[0].Picture());
        剩余底座[m].setPicture(底座[0].Picture());
    }

    const YearSalesSums sums = sumYearSales(year);
    if (sums.end.status == SalesFileStatus::Damaged || sums.end.status == SalesFileStatus::Unreadable) {
        showNoAnalysisYear();
        showInformation(kSalesReadError, "错误提示");
        return;
    }
    enableExpenseGrid(true);
    const IncomeCaptions captions = incomeCaptions(sums);
    showIncomeRows(captions);
    showIncomeBars(captions.income);
    统计分析窗.setVisible(true);
    统计分析窗.ZOrder(0);

    analysisReady = false;
    for (int k = 0; k < kExpenseRows; ++k) expense_layout::showRowLabel(自订标签[k], kDefaultLabels[k]);
    for (int r = 1; r <= kExpenseRows; ++r)
        for (int m = 1; m <= 12; ++m) expenseBox(r, m).setText("0");
    const bool fileRead = showStoredExpenseRows();
    呼叫计算();
    分析年.setTag(分析年.Text());
    analysisReady = true;
    if (!fileRead) showCritical(kAnalysisReadError, "错误提示");
}

// A year whose sales do not read shows nothing: neither the figures of the
// year shown before under its name nor a year short of its unread months.
// The grid takes no typing, no year counts as loaded (the button and every
// year picked read their files again) and a save is refused.
// The income area's three rows, each month's value and the year's total,
// fitted whole as a row.
void 查询记录::showIncomeRows(const IncomeCaptions& captions) {
    for (int m = 1; m <= 12; ++m) {
        const std::size_t i = static_cast<std::size_t>(m - 1);
        showValue(月收入, m, captions.income[i], kIncomeColumns);
        showValue(月成本, m, captions.cost[i], kIncomeColumns);
        showValue(月利润, m, captions.profit[i], kIncomeColumns);
    }
    showValue(月收入, 0, captions.incomeTotal, kIncomeColumns);
    showValue(月成本, 0, captions.costTotal, kIncomeColumns);
    showValue(月利润, 0, captions.profitTotal, kIncomeColumns);
    placeIncomeArea(fitGrowingRows(incomeArea()));
}

查询记录::GrowingArea 查询记录::incomeArea() {
    const auto row = [this](int k) -> forms::ControlArray<forms::Label>& {
        return k == 0 ? 月收入 : k == 1 ? 月成本 : 月利润;
    };
    return {&expense_layout::kIncomeLayout, Picture1.Height(),
            [this](int k) -> forms::Line& { return incomeRules[k + 1]; },
            [row](int k) -> forms::Label& { return row(k)[0]; },
            [row](int k, double top, double bottom) { return fitValueRow(row(k), kIncomeColumns, top, bottom); }};
}

void 查询记录::showNoAnalysisYear() {
    analysisReady = false;
    showIncomeBars({});
    for (int k = 0; k < kExpenseRows; ++k) expense_layout::showRowLabel(自订标签[k], kDefaultLabels[k]);
    for (int r = 1; r <= kExpenseRows; ++r)
        for (int m = 1; m <= 12; ++m) expenseBox(r, m).setText("");
    enableExpenseGrid(false);
    标签修改.setVisible(false);
    呼叫计算();
    分析年.setTag("");
    统计分析窗.setVisible(true);
    统计分析窗.ZOrder(0);
}

void 查询记录::enableExpenseGrid(bool enabled) {
    for (int r = 1; r <= kExpenseRows; ++r)
        for (int m = 1; m <= 12; ++m) expenseBox(r, m).setEnabled(enabled);
}

// The income bars, the greatest income 1000 twips high where the rows
// under them leave the room.
void 查询记录::showIncomeBars(const std::array<std::string, 12>& incomeCaptions) {
    std::array<double, 12> incomes{};
    for (std::size_t i = 0; i < incomes.size(); ++i) incomes[i] = numberOf(incomeCaptions[i]);
    const std::array<MonthBar, 12> bars =
        scaleMonthBars(incomes, expense_layout::risenBars(expense_layout::kIncomeBars, incomeChartRise));
    for (int m = 1; m <= 12; ++m) {
        const MonthBar& bar = bars[static_cast<std::size_t>(m - 1)];
        收入剂量[m].setTop(bar.capTop);
        中间[m].setTop(bar.bodyTop);
        if (bar.bodyShown) 中间[m].setHeight(bar.bodyHeight);
    }
}

// The labels and amounts stored for the year shown; false when the file is
// damaged (what stood before the damage is shown).
bool 查询记录::showStoredExpenseRows() {
    std::vector<ExpenseAnalysisRow> rows;
    const ExpenseFileStatus status = readExpenseAnalysis(rows);
    const auto stored = storedExpenseRows(rows, 分析年.Text());
    for (int r = 1; r <= kExpenseRows; ++r) {
        const std::optional<ExpenseAnalysisRow>& row = stored[static_cast<std::size_t>(r - 1)];
        if (!row) continue;
        expense_layout::showRowLabel(自订标签[r - 1], row->rowLabel);
        for (int m = 1; m <= 12; ++m) expenseBox(r, m).setText(row->monthAmounts[static_cast<std::size_t>(m - 1)]);
    }
    return status != ExpenseFileStatus::Damaged;
}

// ---- Saving ---------------------------------------------------------------------

// The rows shown are saved for the year they were loaded for; a year typed
// since must be loaded first, or its stored rows would be overwritten with
// another year's.
void 查询记录::储存分析_Click() {
    const std::string yearText = 分析年.Text();
    if (!analysisYear(yearText)) {
        showExclamation(kYearHint, "问题提示");
        return;
    }
    if (分析年.Tag().empty()) {
        showExclamation(yearText + " 的交易记录读取错误，没有可储存的资料", "问题提示");
        return;
    }
    if (yearText != 分析年.Tag()) {
        showExclamation("目前显示的是 " + 分析年.Tag() + " 的资料，请先按 [统计分析] 载入 " + yearText + " 后再储存",
                        "问题提示");
        return;
    }
    std::array<std::string, kExpenseRows> labels;
    ExpenseGrid amounts;
    for (int r = 1; r <= kExpenseRows; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        labels[i] = 自订标签[r - 1].Caption();
        for (int m = 1; m <= 12; ++m) amounts[i][static_cast<std::size_t>(m - 1)] = expenseBox(r, m).Text();
    }
    if (saveExpenseAnalysis(yearText, labels, amounts))
        msgBox("完成 结算表格储存", MsgButtons::Ok, MsgIcon::None, "储存完成");
}

}  // namespace tallyro
