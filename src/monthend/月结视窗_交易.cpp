// The month transactions: the panel with its list, column switches and
// payment filter, reading a customer's month, building the rows and the
// list, picking a line, the hints, and the two spreadsheet exports.
#include "monthend/月结视窗.h"

#include <algorithm>

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "monthend/settlement_grid.h"
#include "platform/codepage.h"
#include "platform/forms/control_metrics.h"
#include "platform/forms/desktop.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/shared_state.h"

namespace tallyro {

namespace {

constexpr forms::Color kPanel = forms::rgb(214, 224, 255);
constexpr const char* kFilterCaptions[] = {"全部", "月结", "现金"};
// A window this wide or narrower lets the list scroll sideways so far, a
// wider one when a line is wider than the list.
constexpr double kNarrowWindow = 12000;
constexpr int kListExtent = 1300;
constexpr double kSwitchTop = 60, kFilterTop = 420, kListTop = 780;
// The room the list's edge and a scroll bar take, and the gap the box keeps
// from them and from the controls above the list.
constexpr double kListBorder = forms::metrics::kSunkenBorder * forms::kTwipsPerPixel;
constexpr double kScrollBarRoom = kListBorder + forms::metrics::kScrollBar * forms::kTwipsPerPixel;
constexpr double kBoxGap = 30;

}  // namespace

// ---- The panel ----

void 月结视窗::createTransactionPanel() {
    取或资料窗.setBorderStyle(forms::BorderStyle::None);
    取货清单.Move(120, kListTop, 11280, 取或资料窗.Height() - kListTop - 120);
    取货清单.setFontName("宋体");
    取货清单.setFontSize(10.5);

    double left = 120;
    for (int k = 0; k < kTransactionColumns; ++k) {
        const char* caption = kColumnSwitchCaptions[static_cast<std::size_t>(k)];
        forms::CheckBox& box = 显示选项.add(k);
        box.setCaption(caption);
        box.setBackColor(kPanel);
        const double width = 300 + 105 * static_cast<double>(byteWidth(caption));
        box.Move(left, kSwitchTop, width, 300);
        box.setValue(1);
        left += width + 45;
    }
    left = 120;
    for (int k = 0; k < 3; ++k) {
        forms::OptionButton& option = 交易方式.add(k);
        option.setCaption(kFilterCaptions[k]);
        option.setBackColor(kPanel);
        option.Move(left, kFilterTop, 780, 300);
        left += 825;
    }
    交易方式[0].setValue(true);
    placePictureButton(转至Excel.add(1, &取或资料窗), "Excel_凸", 11520 - 1155 - 120, kFilterTop - 120, 1155, 435);

    删除或退货.Move(11520 - 3600 - 240, kListTop, 3600, 1320);
    删除或退货.setBorderStyle(forms::BorderStyle::FixedSingle);
    删除或退货.setVisible(false);
    确定删除.Move(120, 120, 1155, 435);
    确定退货.Move(120, 660, 1155, 435);
    按钮说明.Move(1395, 120, 1950, 1080);
    按钮说明.setBackStyle(0);
    按钮说明.setWordWrap(true);
    // A full cross: a "×" of the same size stands too small to read.
    关闭窗.setCaption("╳");
    关闭窗.Move(3600 - 300, 15, 240, 240);
    关闭窗.setBackStyle(0);
    关闭窗.setAlignment(forms::Alignment::Center);
}

void 月结视窗::wireTransactions() {
    显示选项.Click = [this](int i) { 显示选项_Click(i); };
    显示选项.MouseMove = [this](int i, int b, int s, double x, double y) { 显示选项_MouseMove(i, b, s, x, y); };
    交易方式.Click = [this](int i) { 交易方式_Click(i); };
    交易方式.MouseMove = [this](int i, int b, int s, double x, double y) { 交易方式_MouseMove(i, b, s, x, y); };
    取货清单.Click = [this] { 取货清单_Click(); };
    取货清单.MouseMove = [this](int b, int s, double x, double y) { 取货清单_MouseMove(b, s, x, y); };
    取或资料窗.MouseMove = [this](int b, int s, double x, double y) { 取或资料窗_MouseMove(b, s, x, y); };

    确定删除.Click = [this] { 确定删除_Click(); };
    确定退货.Click = [this] { 确定退货_Click(); };
    确定删除.MouseMove = [this](int b, int s, double x, double y) { 确定删除_MouseMove(b, s, x, y); };
    确定退货.MouseMove = [this](int b, int s, double x, double y) { 确定退货_MouseMove(b, s, x, y); };
    // The empty picture is the pressed look.
    确定删除.MouseDown = [this](int, int, double, double) { 确定删除.setPicture(forms::Picture()); };
    确定退货.MouseDown = [this](int, int, double, double) { 确定退货.setPicture(forms::Picture()); };
    确定删除.MouseUp = [this](int, int, double, double) { 确定删除.setPicture(forms::图库::picture("删退货图", 0)); };
    确定退货.MouseUp = [this](int, int, double, double) { 确定退货.setPicture(forms::图库::picture("删退货图", 1)); };
    删除或退货.MouseMove = [this](int b, int s, double x, double y) { 删除或退货_MouseMove(b, s, x, y); };
    关闭窗.MouseMove = [this](int, int, double, double) { 删除或退货.setVisible(false); };

    年月结表.Click = [this] { 年月结表_Click(); };
    未结客户清单.Click = [this] { 未结客户清单_Click(); };

    转至Excel.MouseDown = [this](int i, int b, int s, double x, double y) { 转至Excel_MouseDown(i, b, s, x, y); };
    转至Excel.MouseMove = [this](int i, int b, int s, double x, double y) { 转至Excel_MouseMove(i, b, s, x, y); };
    转至Excel.MouseUp = [this](int i, int b, int s, double x, double y) { 转至Excel_MouseUp(i, b, s, x, y); };
}

// ---- Reading a month ----

// Nothing of an earlier month stays pickable: its positions may no longer
// match the file.
void 月结视窗::forgetMonthLines() {
    monthSaleLines.clear();
    monthSaleLineCount = 0;
    transactionRows.clear();
    transactionRowCount = 0;
    selectedTransactionRow = -1;
    取货清单.Clear();
    删除或退货.setVisible(false);
}

void 月结视窗::读取交易资料(int month) {
    const std::string yearText = 查询选项[1].Text();
    const std::string customer = 查询选项[0].Text();
    monthSaleLines.clear();
    monthSaleLineCount = 0;
    std::vector<MonthSaleLine> lines;
    switch (readCustomerMonthLines(yearText, month, customer, lines)) {
        case MonthLinesStatus::Missing:
            // Gone since the grid was read: nothing to say, nothing to pick.
            forgetMonthLines();
            取或资料窗.setVisible(false);
            return;
        case MonthLinesStatus::Unreadable: reportUnreadableSalesFile(yearOfText(yearText), month); return;
        case MonthLinesStatus::Damaged: repairAfterSalesReadError(yearOfText(yearText), month); return;
        case MonthLinesStatus::Full:
            showExclamation("客户 " + customer + " 在 " + yearText + std::to_string(month) + "月 的交易超过 " +
                                std::to_string(kMonthSaleLineCapacity) + " 笔，只列出前 " +
                                std::to_string(kMonthSaleLineCapacity) + " 笔",
                            "资料过多 提示");
            break;
        case MonthLinesStatus::Read: break;
    }
    if (lines.empty()) {
        forgetMonthLines();
        取或资料窗.setVisible(false);
        msgBox("抱歉查无 " + yearText + std::to_string(month) + " 月份的 取货记录", MsgButtons::Ok, MsgIcon::Critical,
               "查无资料 提示");
        return;
    }
    forgetMonthLines();
    monthSaleLines = std::move(lines);
    monthSaleLineCount = static_cast<int>(monthSaleLines.size());
    transactionMonth = month;
    transactionYearText = yearText;
    transactionCustomer = customer;
    交易方式[0].setValue(true);  // its handler finds the list empty
    排列交易资料(0);
}

// ---- Building the list ----

void 月结视窗::排列交易资料(int mode) {
    ShownColumns shown{};
    for (int k = 0; k < kTransactionColumns; ++k) shown[static_cast<std::size_t>(k)] = 显示选项[k].Value() == 1;
    std::string runningTotal;
    transactionRows = transactionRowsOf(monthSaleLines, mode, shown, runningTotal);
    transactionRowCount = static_cast<int>(transactionRows.size()) - 1;
    取货清单.setTag(runningTotal);
    取货清单.Clear();
    取货清单.AddItems(transactionListLines(transactionRows));
    if (Width() <= kNarrowWindow || 取货清单.widestLine() > 取货清单.Width())
        取货清单.setHorizontalExtent(kListExtent);
    取或资料窗.setVisible(true);
    取或资料窗.ZOrder(0);
}

int 月结视窗::chosenPaymentFilter() const {
    if (交易方式[0].Value()) return 0;
    if (交易方式[1].Value()) return 1;
    return 2;
}

void 月结视窗::显示选项_Click(int) {
    if (monthSaleLineCount > 0 && 取货清单.ListCount() >= 1) 排列交易资料(chosenPaymentFilter());
}

void 月结视窗::交易方式_Click(int index) {
    if (取货清单.ListCount() >= 1) 排列交易资料(index);
}

void 月结视窗::取货清单_Click() {
    删除或退货.setVisible(false);
    const int line = 取货清单.ListIndex();
    if (line <= 0) return;  // the header, or nothing
    const int row = 取货清单.ListCount() - line - 1;
    if (row < 0 || row >= transactionRowCount) return;
    selectedTransactionRow = row;
    selectedRecordIndex = static_cast<int>(numberOf(transactionRows[static_cast<std::size_t>(row)].lineIndex));
    确定删除.setPicture(forms::图库::picture("删退货图", 0));
    确定退货.setPicture(forms::图库::picture("删退货图", 1));
    showPlainFace(删除或退货);
    showDeleteBoxHint();
    placeDeleteReturnBox();
    删除或退货.setVisible(true);
    删除或退货.ZOrder(0);
}

// The box lies over the lines at the list's right, left of its vertical
// scroll bar and above the sideways one.  A list too low for it (a small
// window) lets it rise beside the filter options, below the column
// switches and left of the print button.
void 月结视窗::placeDeleteReturnBox() {
    const double bottom = 取货清单.Top() + 取货清单.Height() - kScrollBarRoom - kBoxGap;
    const double highest = 显示选项[0].Top() + 显示选项[0].Height() + kBoxGap;
    const double top = std::max(highest, std::min(取货清单.Top() + kListBorder, bottom - 删除或退货.Height()));
    double right = 取货清单.Left() + 取货清单.Width() - kScrollBarRoom - kBoxGap;
    if (列印钮.exists(1) && top < 列印钮[1].Top() + 列印钮[1].Height()) right = std::min(right, 列印钮[1].Left() - kBoxGap);
    删除或退货.Move(right - 删除或退货.Width(), top);
}

// ---- Hints ----

void 月结视窗::显示选项_MouseMove(int index, int, int, double, double) {
    const forms::CheckBox& box = 显示选项[index];
    操纵说明1.setCaption(std::string(box.Value() == 1 ? "若不需要" : "若需要") + " 显示 [" + box.Caption() +
                         "] 请点选");
}

void 月结视窗::交易方式_MouseMove(int index, int, int, double, double) {
    操纵说明1.setCaption("排列 " + 交易方式[index].Caption() + " 的交易记录");
}

void 月结视窗::取货清单_MouseMove(int, int, double, double) {
    操纵说明1.setCaption(取货清单.ListCount() < 2 ? "" : "点击 [交易资料] 可对此交易进行 [删除] 或 [退货]");
}

// Nothing starts a drag here: a plain move over the panel puts the hint and
// the hovered buttons back.
void 月结视窗::取或资料窗_MouseMove(int, int, double, double) {
    操纵说明1.setCaption("");
    if (列印钮.exists(1)) 列印钮[1].setPicture(forms::图库::picture("列印_凸"));
    转至Excel[1].setPicture(forms::图库::picture("Excel_凸"));
}

// ---- Spreadsheet exports ----

void 月结视窗::转至Excel_MouseDown(int index, int, int, double, double) {
    转至Excel[index].setPicture(forms::图库::picture("Excel_凹"));
}

void 月结视窗::转至Excel_MouseMove(int index, int, int, double, double) {
    转至Excel[index].setPicture(forms::图库::picture("Excel_亮"));
    const forms::ListBox& list = index == 0 ? 现有客户清单 : 取货清单;
    操纵说明1.setCaption(list.ListCount() < 2 ? "资料不足 无法转移至 EXCEL 中 " : "将清单资料 转移到 EXCEL 中");
}

void 月结视窗::转至Excel_MouseUp(int index, int, int, double, double) {
    std::string 转换区;
    if (index == 0) {
        转换区 = customerTableExport(creditCustomers);
    } else {
        if (取货清单.ListCount() < 2) return;
        转换区 = monthLinesExport(monthSaleLines);
    }
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(转换区);
    showExclamation("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移", "载入完成 提示");
}

}  // namespace tallyro
