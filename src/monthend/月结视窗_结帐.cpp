// The settlement grid: opening and closing the panel, the query of one
// customer's year (reset, receipts, sales, recomputation), the received
// cells and the ticks with the cascades between them, saving the receipts
// and the month totals that open a month's transactions.
#include "monthend/月结视窗.h"

#include "monthend/credit_receipts_file.h"
#include "monthend/settlement_grid.h"
#include "platform/amounts.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

using forms::rgb;

namespace {

// These three colours also serve as the state of a month total: 月共计_MouseDown accepts a click only
// on a total in the hover colour, so a colour changed here must stay distinct from the other two.
constexpr forms::Color kTotalNormal = rgb(255, 128, 128);
constexpr forms::Color kTotalHover = rgb(192, 0, 0);
constexpr forms::Color kTotalSelected = rgb(0, 0, 255);
constexpr const char* kTotalsHint = "滑鼠点击 [共计金额] 可查询该月的交易资料";

// The grid keeps its figures as text in the cells themselves, so each calculation reads them back
// through these two helpers.
double valueOf(const forms::Label& cell) { return numberOf(cell.Caption()); }
double valueOf(const forms::TextBox& cell) { return numberOf(cell.Text()); }

}  // namespace

// ---- Opening and closing ----

void 月结视窗::结帐设定_Click() {
    hideWorkPanels();
    结帐窗A.ZOrder(0);
    结帐窗B.ZOrder(0);
    forms::ComboBox& customers = 查询选项[0];
    forms::ComboBox& years = 查询选项[1];
    // Both lists are filled only while empty, so reopening the panel adds no entry twice.
    if (customers.ListCount() == 0)
        for (const CreditCustomerRecord& customer : creditCustomers) customers.AddItem(customer.customerName);
    // The range ends one year ahead: in 2024 the list runs from 2008年 to 2025年.
    if (years.ListCount() == 0)
        for (int year = 2008; year <= today().year + 1; ++year) years.AddItem(std::to_string(year) + "年");
    if (customers.ListCount() >= 1) 结帐窗A.setVisible(true);
    if (customers.Text() != kNoCustomerChosen) 结帐窗B.setVisible(true);
    if (取货清单.ListCount() > 0) 取或资料窗.setVisible(true);
}

void 月结视窗::关闭结帐_Click() {
    hideWorkPanels();
    未结帐窗.setVisible(true);
}

// An empty picture marks the tab under the pointer; the other tab goes back to its dark picture
// unless its own panel is open.
void 月结视窗::结帐设定_MouseMove(int, int, double, double) {
    结帐设定.setPicture(forms::Picture());
    if (!新增客户窗.Visible()) 客户功能.setPicture(客户图暗.Picture());
}

void 月结视窗::结帐设定_MouseDown(int, int, double, double) {
    客户功能.setPicture(客户图暗.Picture());
    if (!结帐窗A.Visible()) 结帐设定.setPicture(结帐图暗.Picture());
}

void 月结视窗::结帐设定_MouseUp(int, int, double, double) { 结帐设定.setPicture(forms::Picture()); }

// ---- The query ----

void 月结视窗::查询选项_Click(int) {
    // While this is false, 已收表_Change ignores the texts written by the loading steps, which would
    // otherwise tick and recompute over a half-filled grid. A stopped query leaves it false.
    settlementGridReady = false;
    if (查询选项[0].Text() != kNoCustomerChosen) {
        // The order matters: receipts are read while 未结表 still shows "0", so the handler of a 已收
        // tick finds no unpaid amount to move, and the totals need both receipts and sales in
        // place.
        结算预设状态();
        读取结算记录();
        if (!读取出售记录()) {
            // A damaged month the repair could not mend: the query stops.
            结算预设状态();
            储存结帐.setEnabled(false);
            return;
        }
        共计加工();
        结帐窗B.setVisible(true);
    }
    settlementGridReady = true;
    // The tick handlers enable saving even during a load, so it is switched off last: a freshly
    // read grid has nothing to store.
    储存结帐.setEnabled(false);
}

// Rows 1 to 12 are the months and row 13 holds the sums. A received cell stays disabled until
// 读取出售记录 finds lines on account for its month.
void 月结视窗::结算预设状态() {
    for (int row = 1; row <= 13; ++row) {
        for (forms::ControlArray<forms::Label>* column : {&取量表, &未结表, &购买表, &收现表, &月共计})
            (*column)[row].setCaption("0");
        // The Tag keeps the month's full amount on account, while the caption shows what is still
        // unpaid after receipts.
        未结表[row].setTag("0");
        已收表[row].setText("0");
        已收表[row].setEnabled(false);
        已收选[row].setValue(0);
        未收选[row].setValue(1);
    }
    for (int month = 1; month <= 12; ++month) 月共计[month].setForeColor(kTotalNormal);
    取或资料窗.setVisible(false);
}

// Each month takes the state of its last line of the year: ticking 未收
// for a month not received clears 已收 as a later line expects.
void 月结视窗::读取结算记录() {
    const std::string customer = 查询选项[0].Text();
    YearReceipts months;
    if (readYearReceipts(customer, 查询选项[1].Text(), months) == ReceiptReadStatus::Unreadable) {
        showCritical("无法读取 收款记录档案 " + creditReceiptFile(customer), "错误提示");
        return;
    }
    for (int month = 1; month <= 12; ++month) {
        const MonthReceipt& receipt = months[static_cast<std::size_t>(month)];
        // A month without a stored receipt keeps the state from the reset: not received, amount
        // "0".
        if (!receipt.stored) continue;
        if (receipt.received) 已收选[month].setValue(1);
        else 未收选[month].setValue(1);
        // Written after the tick, because 未收选_Click puts "0" into this cell and would wipe the
        // stored amount.
        已收表[month].setText(receipt.amount);
    }
}

// False when a month's file could not be read (it was handed to the repair
// or reported).
bool 月结视窗::读取出售记录() {
    CustomerYearFigures figures;
    const SalesWalkEnd end = customerYearSales(yearOfText(查询选项[1].Text()), 查询选项[0].Text(), figures);
    // No cell is touched before the whole year has been walked, so a stopped walk leaves no
    // partial sales in the grid.
    if (answerStoppedSalesWalk(end)) return false;
    for (int month = 1; month <= 12; ++month) {
        const MonthSalesFigures& f = figures[static_cast<std::size_t>(month)];
        if (f.onAccountLines > 0) {
            取量表[month].setCaption(numberText(f.onAccountLines));
            未结表[month].setCaption(numberText(f.onAccountTotal));
            未结表[month].setTag(未结表[month].Caption());
            已收表[month].setEnabled(true);
        }
        if (f.paidLines > 0) {
            购买表[month].setCaption(numberText(f.paidLines));
            收现表[month].setCaption(numberText(f.paidTotal));
        }
    }
    return true;
}

// Works out each month's unpaid amount from its Tag and receipt, then sums the columns into row
// 13. A month with 300 unpaid, 200 received and 150 in 收现表 shows 650 in 月共计.
void 月结视窗::共计加工() {
    double lines = 0, unpaid = 0, received = 0, paidLines = 0, paid = 0;
    int notReceivedTicks = 0, receivedTicks = 0;
    for (int month = 1; month <= 12; ++month) {
        const double r = valueOf(已收表[month]);
        const double u = unpaidAfterReceipt(valueOf(未结表[month]), numberOf(未结表[month].Tag()), r);
        未结表[month].setCaption(numberText(u));
        lines = heldSum(lines, valueOf(取量表[month]));
        unpaid = heldSum(unpaid, u);
        received = heldSum(received, r);
        paidLines = heldSum(paidLines, valueOf(购买表[month]));
        paid = heldSum(paid, valueOf(收现表[month]));
        月共计[month].setCaption(numberText(heldSum(heldSum(u, r), valueOf(收现表[month]))));
        if (未收选[month].Value() == 1) ++notReceivedTicks;
        if (已收选[month].Value() == 1) ++receivedTicks;
    }
    取量表[13].setCaption(numberText(lines));
    未结表[13].setCaption(numberText(unpaid));
    // This text change also reaches 已收表_Change, which turns away index 13, so the sum row starts
    // no second recomputation.
    已收表[13].setText(numberText(received));
    购买表[13].setCaption(numberText(paidLines));
    收现表[13].setCaption(numberText(paid));
    未收次数.setCaption(tickCountText(notReceivedTicks));
    已收次数.setCaption(tickCountText(receivedTicks));
    月共计[13].setCaption(numberText(heldSum(heldSum(unpaid, received), paid)));
}

// ---- Received cells and ticks ----

void 月结视窗::已收表_Change(int index) {
    if (index < 1 || index > 12 || !settlementGridReady) return;
    forms::TextBox& cell = 已收表[index];
    // The cap is the full amount in the Tag, not the shrinking caption. With a total of 500,
    // typing 5000 turns the cell into "500"; the nested call finds the text equal to the total and
    // does not set it again.
    const double total = numberOf(未结表[index].Tag());
    // Capped at the month's total with the caret after it: a further key
    // leaves the total as it stands, never a fragment of what was typed.
    // The new text is handled again.
    if (valueOf(cell) >= total && cell.Text() != numberText(total)) cell.setTextCaretAtEnd(numberText(total));
    // An amount above zero ticks 已收 and keeps what was typed, since that handler fills in only a
    // cell worth 0. Zero or an empty cell ticks 未收.
    if (valueOf(cell) > 0) 已收选[index].setValue(1);
    else 未收选[index].setValue(1);
    储存结帐.setEnabled(true);
    共计加工();
}

// Besides digits and the point, only Enter, Backspace, Tab and Esc pass; a minus sign or Ctrl+V is
// dropped.
void 月结视窗::已收表_KeyPress(int, int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool allowed = digit || keyAscii == '.' || keyAscii == 13 || keyAscii == 8 || keyAscii == 9 ||
                         keyAscii == 27;
    if (!allowed) keyAscii = 0;
}

void 月结视窗::已收选_Click(int index) {
    // Only setting a tick does work. Each handler clears the opposite tick, whose own click then
    // returns at this test, so the pair cannot call each other endlessly.
    if (已收选[index].Value() != 1) return;
    未收选[index].setValue(0);
    if (valueOf(已收表[index]) == 0) {
        // Nothing received yet: the whole unpaid amount is taken as received.
        已收表[index].setText(numberText(valueOf(未结表[index])));
        // Zeroed only after the amount has been copied to 已收表; the other way round "0" would be
        // taken as received.
        未结表[index].setCaption("0");
    }
    储存结帐.setEnabled(true);
}

void 月结视窗::未收选_Click(int index) {
    if (未收选[index].Value() != 1) return;
    已收选[index].setValue(0);
    // Restored from the Tag, because the caption may already be reduced by a receipt.
    未结表[index].setCaption(numberText(numberOf(未结表[index].Tag())));
    已收表[index].setTextSelected("0");  // an emptied cell too: typed over next
    储存结帐.setEnabled(true);
}

// ---- Saving the receipts ----

void 月结视窗::储存结帐_Click() {
    const std::string customer = 查询选项[0].Text();
    const std::string yearText = 查询选项[1].Text();
    if (customer == kNoCustomerChosen) return;
    if (const std::string problem = customerFileNameProblem(customer); !problem.empty()) {
        showCritical("客户名称 ( " + customer + " ) 无法作为收款记录的档案名称，结算表格没有储存\r\n" + problem,
                     "错误提示");
        return;
    }
    YearReceipts months;
    for (int month = 1; month <= 12; ++month) {
        MonthReceipt& receipt = months[static_cast<std::size_t>(month)];
        receipt.received = 已收选[month].Value() == 1;
        receipt.amount = 已收表[month].Text();
    }
    const std::string path = creditReceiptFile(customer);
    // Only a successful save goes on to the message and the new year analysis; every other outcome
    // returns with the button still enabled and the entries in the grid.
    switch (saveYearReceipts(customer, yearText, months)) {
        case ReceiptSaveStatus::Saved: break;
        case ReceiptSaveStatus::Full:
            showCritical("收款记录档案 " + path + " 已达 " + std::to_string(kCreditReceiptCapacity) +
                             " 行上限，无法储存 " + yearText + " 的结算表格，档案保持不变",
                         "错误提示");
            return;
        case ReceiptSaveStatus::Unreadable:
            showCritical("无法读取 收款记录档案 " + path + "，结算表格没有储存，档案保持不变", "错误提示");
            return;
        case ReceiptSaveStatus::Refused:
        case ReceiptSaveStatus::WriteFailed: return;  // said above or by the writer
    }
    msgBox("完成 结算表格储存", MsgButtons::Ok, MsgIcon::None, "储存完成");
    读取整年分析();
    储存结帐.setEnabled(false);
}

// ---- Month totals ----

void 月结视窗::restoreHoveredTotals() {
    for (int month = 1; month <= 12; ++month)
        if (月共计[month].ForeColor() == kTotalHover) 月共计[month].setForeColor(kTotalNormal);
}

void 月结视窗::月共计_MouseMove(int index, int, int, double, double) {
    restoreHoveredTotals();
    if (index < 1 || index > 12) return;
    forms::Label& total = 月共计[index];
    // A selected total never takes the hover colour, so clicking it again does not reload its
    // month; a total of zero or less cannot be opened either.
    if (valueOf(total) <= 0 || total.ForeColor() == kTotalSelected) return;
    total.setForeColor(kTotalHover);
    操纵说明1.setCaption("点击 [滑鼠左键] 可查询" + std::to_string(index) + "月份 交易资料");
}

void 月结视窗::月共计_MouseDown(int index, int, int, double, double) {
    if (月共计[index].ForeColor() != kTotalHover) return;
    for (int month = 1; month <= 12; ++month) {
        月共计[month].setForeColor(kTotalNormal);
        月共计[month].setFontBold(false);
    }
    月共计[index].setForeColor(kTotalSelected);
    月共计[index].setFontBold(true);
    读取交易资料(index);
}

// Moving onto this control takes the hover colour off the totals, while the selected month keeps
// its own.
void 月结视窗::预设范围_MouseMove(int, int, double, double) {
    操纵说明1.setCaption(kTotalsHint);
    restoreHoveredTotals();
}

void 月结视窗::结帐窗B_MouseMove(int, int, double, double) { 操纵说明1.setCaption(kTotalsHint); }

}  // namespace tallyro
