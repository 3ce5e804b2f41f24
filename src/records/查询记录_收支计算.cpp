// The expense area of the income/expense analysis: the grid of eight
// expense rows by twelve months with its key filter and hover colour, the
// row labels edited in place, the expense, balance and total captions, and
// the balance bars.
#include <algorithm>

#include "catalogue/month_chart.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "records/expense_analysis.h"
#include "records/expense_layout.h"
#include "records/查询记录.h"

namespace tallyro {

using expense_layout::kExpenseColumns;
using expense_layout::showValue;
using forms::rgb;

namespace {

constexpr forms::Color kBoxBack = rgb(212, 255, 212);
constexpr forms::Color kBoxHover = rgb(255, 255, 192);

}  // namespace

// ---- The grid: the handlers of 月进额 and its seven twins ----------------------

// While the year loads, the rows are laid out once the loading has shown
// their totals.
void 查询记录::扣支格_Change(int row, int index) {
    标签修改.setVisible(false);
    editedMonth = index;
    if (analysisReady) 呼叫计算();
    else expense_layout::fitGridBox(expenseBox(row, index));
}

void 查询记录::扣支格_MouseMove(int row, int index) { expenseBox(row, index).setBackColor(kBoxHover); }

// Digits and the point; Backspace, Tab, Enter and Esc pass unchanged.
void 查询记录::扣支格_KeyPress(int& keyAscii) {
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == 8 ||
                        keyAscii == 9 || keyAscii == 13 || keyAscii == 27;
    if (!passes) keyAscii = 0;
}

// The box is named by its row as the row's label now reads, and its month.
void 查询记录::扣支格_GotFocus(int row, int index) {
    forms::TextBox& box = expenseBox(row, index);
    box.setFigureBound(FigureBound::amount(), 自订标签[row - 1].Caption() + " " + std::to_string(index) + "月");
    box.selectAll();
}

void 查询记录::扣支区_MouseMove(int, int, double, double) {
    for (int r = 1; r <= kExpenseRows; ++r)
        for (int m = 1; m <= 12; ++m) expenseBox(r, m).setBackColor(kBoxBack);
}

// ---- Row labels -----------------------------------------------------------------

void 查询记录::扣支区_Click() { 标签修改.setVisible(false); }

void 查询记录::自订标签_Click(int) { 标签修改.setVisible(false); }

void 查询记录::自订标签_DblClick(int index) {
    标签修改.Move(0, 自订标签[index].Top());
    标签修改.setTag(std::to_string(index));
    标签修改.setText(自订标签[index].Caption());
    标签修改.setVisible(true);
    标签修改.ZOrder(0);
    标签修改.SetFocus();
}

// Every keystroke shows in the label at once: there is no cancel.
void 查询记录::标签修改_Change() {
    if (标签修改.Tag().empty()) return;
    expense_layout::fitGridBox(标签修改);
    expense_layout::showRowLabel(自订标签[static_cast<int>(numberOf(标签修改.Tag()))], 标签修改.Text());
}

// A double quote would break the stored line; Enter closes the editor.
void 查询记录::标签修改_KeyPress(int& keyAscii) {
    if (keyAscii == 34 || keyAscii == 22) keyAscii = 0;
    if (keyAscii == 13) {
        keyAscii = 0;
        标签修改.setVisible(false);
    }
}

// ---- Expenses, balances and their bars ----------------------------------------------

void 查询记录::呼叫计算() {
    MonthValues<std::string> profits;
    ExpenseGrid amounts;
    for (int m = 1; m <= 12; ++m) {
        const std::size_t i = static_cast<std::size_t>(m - 1);
        profits[i] = 月利润[m].Caption();
        for (int r = 1; r <= kExpenseRows; ++r) amounts[static_cast<std::size_t>(r - 1)][i] = expenseBox(r, m).Text();
    }
    const ExpenseSheet sheet = computeExpenseSheet(profits, amounts);
    for (int r = 1; r <= kExpenseRows; ++r)
        showValue(剩余共计A, r, sheet.rowTotal[static_cast<std::size_t>(r - 1)], kExpenseColumns);
    for (int m = 1; m <= 12; ++m) {
        showValue(月支出, m, sheet.expense[static_cast<std::size_t>(m - 1)], kExpenseColumns);
        showValue(月余额, m, sheet.balance[static_cast<std::size_t>(m - 1)], kExpenseColumns);
    }
    showValue(月支出, 0, sheet.expenseTotal, kExpenseColumns);
    showValue(月余额, 0, sheet.balanceTotal, kExpenseColumns);
    placeExpenseArea(fitGrowingRows(expenseArea()));
    余额剂量();
}

// Rows 0 to 7 the grid's, then the expense and the balance rows.
查询记录::GrowingArea 查询记录::expenseArea() {
    const auto values = [this](int k) -> forms::ControlArray<forms::Label>& {
        return k == kExpenseRows ? 月支出 : 月余额;
    };
    return {&expense_layout::kExpenseLayout, expenseAreaBottom(),
            [this](int k) -> forms::Line& { return expenseRuleUnder(k); },
            [this, values](int k) -> forms::Label& { return k < kExpenseRows ? 剩余共计A[k + 1] : values(k)[0]; },
            [this, values](int k, double top, double bottom) {
                if (k < kExpenseRows)
                    return expense_layout::fitGridRow(*expenseRows()[static_cast<std::size_t>(k)], 剩余共计A[k + 1],
                                                      top, bottom);
                return expense_layout::fitValueRow(values(k), kExpenseColumns, top, bottom);
            }};
}

// The area's foot: the balance row ends above the window's frame.
double 查询记录::expenseAreaBottom() {
    const double windowBottom = Height() - kWindowFrameWidth - 统计分析窗.Top() - 扣支区.Top();
    return std::min(扣支区.Height(), windowBottom);
}

// All twelve bars on one scale, after the loading and after every change:
// redrawing only the month typed in would leave it on another scale than
// the others.
void 查询记录::余额剂量() {
    std::array<double, 12> balances{};
    for (int m = 1; m <= 12; ++m) balances[static_cast<std::size_t>(m - 1)] = numberOf(月余额[m].Caption());
    const std::array<MonthBar, 12> bars =
        scaleMonthBars(balances, expense_layout::risenBars(expense_layout::kBalanceBars, expenseChartRise));
    for (int m = 1; m <= 12; ++m) {
        const MonthBar& bar = bars[static_cast<std::size_t>(m - 1)];
        剩余剂量[m].setTop(bar.capTop);
        剩余中间[m].setTop(bar.bodyTop);
        if (bar.bodyShown) 剩余中间[m].setHeight(bar.bodyHeight);
    }
}

}  // namespace tallyro
