// The month-end accounts window, opened by the main window's month-end
// button.  It draws its own frame and title buttons and holds one panel per
// job: the credit-customer register, the year analysis of unsettled months
// with its chart, the settlement grid of one customer's year with its
// receipts, one month's transactions, and the statement designer (the
// print layout designer of src/printing/ built into this window).
// The behaviour is in the files named after each concern: 月结视窗_外框
// (start-up, layout, title buttons, tabs and hints), 月结视窗_客户 (the
// register), 月结视窗_结帐 (the settlement grid and its receipts),
// 月结视窗_交易 (a month's transactions and the spreadsheet exports),
// 月结视窗_删退 (deleting or returning a line), 月结视窗_分析 (the year
// analysis) and 月结视窗_列印 (the print buttons and the designer's print
// strip).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "monthend/credit_customer_file.h"
#include "monthend/month_transactions.h"
#include "platform/forms/forms.h"
#include "printing/layout_designer.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

class 月结视窗 : public forms::Form {
public:
    月结视窗();
    ~月结视窗() override;

    // ---- Public operations ----
    // Sizes the panels for the window size and draws the frame.
    void 排列功能位置();
    // The statement designer's: the sheet for the paper, the scroll bars,
    // the statement's rows and its preview.
    void 纸张调整() { designer.纸张调整(); }
    void 卷轴状态() { designer.卷轴状态(); }
    void 写入对帐资料() { designer.写入对帐资料(); }
    void 列印预览() { designer.列印预览(); }
    // The statement's pages: the page after the one shown (page number in
    // 下一页's tag), and printing the whole statement or, with 列印本页's
    // tag "1", the page shown.
    void 写入页面资料();
    void 确定列印();
    // Measures, pads and lists the credit customers, newest on top.
    void 自动排列客户();
    // The year analysis of unsettled months, run after every customer load
    // and every save of receipts.
    void 读取整年分析();
    // Lists month 1 to 12 of the chosen customer and year in the month
    // transactions panel.
    void 读取交易资料(int month);
    // The settlement grid: reset, the year's receipts, the year's sales and
    // the recomputation of unpaid amounts, month totals and the totals row.
    void 结算预设状态();
    void 读取结算记录();
    bool 读取出售记录();
    void 共计加工();
    // Builds transactionRows and the list from monthSaleLines: 0 every
    // line, 1 those on account, 2 the others.
    void 排列交易资料(int mode);

    // ---- Tabs: each lies over its lit picture, its normal one held apart ----
    forms::Image 客户图暗{this}, 结帐图暗{this};
    forms::Image 客户图亮{this}, 结帐图亮{this};
    forms::Image 客户功能{this}, 结帐设定{this};

    // ---- Year analysis ----
    forms::PictureBox 未结帐窗{this};
    forms::ComboBox 年月结表{&未结帐窗};
    forms::PictureBox 查询视窗{this};
    forms::Image 色阶图{&查询视窗};
    forms::Label 计量标签{&查询视窗, "所有客户 交易金额"};
    // Per month 1 to 12: the bar's cap, body and base, the month's caption
    // and its total; element 0 of the first three holds their picture.
    forms::ControlArray<forms::Image> 收入剂量{&查询视窗};
    forms::ControlArray<forms::Image> 中间{&查询视窗};
    forms::ControlArray<forms::Image> 底座{&查询视窗};
    forms::ControlArray<forms::Label> 字{&查询视窗};
    forms::ControlArray<forms::Label> 月收入{&查询视窗};
    forms::Label Label2{&未结帐窗, "未结帐 客户 资料"};
    forms::ListBox 未结客户清单{&未结帐窗};

    // ---- Settlement grid: the selector bar and the grid ----
    forms::PictureBox 结帐窗A{this};
    // 0 the customer, 1 the year.
    forms::ControlArray<forms::ComboBox> 查询选项{&结帐窗A};
    forms::CommandButton 储存结帐{&结帐窗A, "储存"};
    forms::Image 关闭结帐{&结帐窗A};
    forms::PictureBox 结帐窗B{this};
    // Behind the month totals: takes the mouse when it leaves them.
    forms::Label 预设范围{&结帐窗B};
    // Rows 1 to 12 the months, 13 the totals; element 0 the caption.
    forms::ControlArray<forms::Label> 月标签{&结帐窗B};
    forms::ControlArray<forms::Label> 取量表{&结帐窗B};
    // Each month's tag holds its on-account total.
    forms::ControlArray<forms::Label> 未结表{&结帐窗B};
    forms::ControlArray<forms::Label> 状晃标签{&结帐窗B};
    forms::ControlArray<forms::CheckBox> 未收选{&结帐窗B};
    forms::ControlArray<forms::CheckBox> 已收选{&结帐窗B};
    forms::Label 未收次数{&结帐窗B, "0"}, 已收次数{&结帐窗B, "0"};
    forms::Label 已收表签{&结帐窗B, "已收金额"};
    // Element 0 hidden; 13 never editable.
    forms::ControlArray<forms::TextBox> 已收表{&结帐窗B};
    forms::ControlArray<forms::Label> 购买表{&结帐窗B};
    forms::ControlArray<forms::Label> 收现表{&结帐窗B};
    forms::ControlArray<forms::Label> 月共计{&结帐窗B};

    // The month transactions' panel: declared before the button arrays of
    // the register, whose element 1 lives in it and must go first.
    forms::Frame 取或资料窗{this};

    // ---- Register ----
    forms::PictureBox 新增客户窗{this};
    forms::ControlArray<forms::Label> 栏位标签{&新增客户窗};
    forms::TextBox 客户名称{&新增客户窗};
    forms::TextBox 电话一{&新增客户窗};
    forms::TextBox 电话二{&新增客户窗};
    forms::TextBox 传真{&新增客户窗};
    forms::TextBox 地址{&新增客户窗};
    forms::TextBox 备注{&新增客户窗};
    forms::CommandButton 预设清除{&新增客户窗, "清除"};
    forms::CommandButton 客户储存{&新增客户窗, "储存"};
    forms::CommandButton 客户修改{&新增客户窗, "修改"};
    forms::CommandButton 删除{&新增客户窗, "删除"};
    forms::Image 关闭新增{&新增客户窗};
    forms::ListBox 现有客户清单{&新增客户窗};
    // Measures the finished lines; its tag keeps the widest, in twips.
    forms::Label 清单宽度{&新增客户窗};
    // 0 prints the customer list; 1, on the transactions panel, opens the
    // statement designer.
    forms::ControlArray<forms::Image> 列印钮{&新增客户窗};
    // 0 copies the customer list, 1 (in 取或资料窗) a month's transactions.
    forms::ControlArray<forms::Image> 转至Excel{&新增客户窗};

    // ---- Month transactions (its panel is declared above the register) ----
    forms::ListBox 取货清单{&取或资料窗};
    // The list's column switches, captions as kColumnSwitchCaptions.
    forms::ControlArray<forms::CheckBox> 显示选项{&取或资料窗};
    // 0 every line, 1 those on account, 2 the others.
    forms::ControlArray<forms::OptionButton> 交易方式{&取或资料窗};
    // The box a picked line opens: delete or return it.
    forms::PictureBox 删除或退货{&取或资料窗};
    forms::Image 确定删除{&删除或退货}, 确定退货{&删除或退货};
    forms::Label 按钮说明{&删除或退货};
    forms::Label 关闭窗{&删除或退货, "×"};

    // ---- Statement designer and its print strip ----
    LayoutDesigner designer{*this};
    forms::PictureBox& 列印范围 = designer.列印范围;
    forms::VScrollBar& 卷轴上下 = designer.卷轴上下;
    forms::HScrollBar& 卷轴左右 = designer.卷轴左右;
    forms::PictureBox& 纸张设定窗 = designer.纸张设定窗;
    forms::PictureBox& 色彩选项 = designer.色彩选项;
    forms::PictureBox& 显示设定窗 = designer.显示设定窗;
    forms::ControlArray<forms::Image>& 关列印窗 = designer.关列印窗;
    forms::Timer& 功能滑出 = designer.功能滑出;
    forms::PictureBox 列印功能窗{this};
    // 1 print the statement, 2 the settings bar, 3 close the designer.
    forms::ControlArray<forms::Image> 列印功能{&列印功能窗};
    forms::Image 上一页{&列印功能窗}, 下一页{&列印功能窗}, 列印本页{&列印功能窗};

    // ---- Hint strip and title buttons ----
    forms::PictureBox 说明框{this};
    forms::Image 解说底图{&说明框};
    forms::Label 操纵说明2{&说明框};
    forms::Label 操纵说明1{&说明框};
    forms::Label 总项数2{&说明框};
    forms::Label 总项数{&说明框};
    forms::PictureBox 关闭区域{this};
    forms::Image 缩小视窗{&关闭区域}, 放大视窗{&关闭区域}, 离开视窗{&关闭区域};

    // ---- Timers (one-shot but the designer's slide) ----
    forms::Timer 读取客户资料{this, 250};
    forms::Timer 最大化设定{this, 100};

    // ---- Window state ----
    // The loaded customers in file order, their texts as read.
    std::vector<CreditCustomerRecord> creditCustomers;
    int creditCustomerCount = 0;
    // The customer picked in the register list.
    int selectedCustomer = 0;
    // The file's lines that gave no customer (damaged, or past the limit),
    // written back in their places by every rewrite.
    KeptLines customerKeptLines;
    // The damaged lines are named once an opening, not at every reload.
    bool customerDamageReported = false;
    // Refuses rewrites of the customer file while the table lacks lines of it.
    SaveGuard customerFileGuard;
    // Edits of the received cells count only while set.
    bool settlementGridReady = false;

    // The chosen customer's lines of the month last opened, in file order,
    // and the month.
    std::vector<MonthSaleLine> monthSaleLines;
    int monthSaleLineCount = 0;
    int transactionMonth = 0;
    // The year selector's text and the customer the lines were read for.
    std::string transactionYearText, transactionCustomer;
    // The rows of the transaction list in file order, then its header row
    // (entry transactionRowCount); cells of unticked columns are "".
    std::vector<TransactionRow> transactionRows;
    int transactionRowCount = 0;
    // The row of the line picked last in the list (-1: none).
    int selectedTransactionRow = -1;
    // The year text and customer behind each line of 未结客户清单 (line k
    // from 1 is entry k - 1).
    std::vector<std::pair<std::string, std::string>> unsettledListRows;

protected:
    void Form_Load() override;

private:
    void createTabsAndAnalysis();
    void createSettlementPanels();
    void createGridColumns();
    void createRegister();
    void createDesignerPanels();
    void createFrameControls();
    void wireFrame();
    void wireRegister();
    void wireSettlement();

    // Frame, tabs, hints
    void 最大化设定_Timer();
    void 离开视窗_MouseDown(int button, int shift, double x, double y);
    void 离开视窗_MouseMove(int button, int shift, double x, double y);
    void 离开视窗_MouseUp(int button, int shift, double x, double y);
    void 放大视窗_MouseDown(int button, int shift, double x, double y);
    void 放大视窗_MouseMove(int button, int shift, double x, double y);
    void 放大视窗_MouseUp(int button, int shift, double x, double y);
    void 缩小视窗_MouseDown(int button, int shift, double x, double y);
    void 缩小视窗_MouseMove(int button, int shift, double x, double y);
    void 缩小视窗_MouseUp(int button, int shift, double x, double y);
    void 关闭区域_MouseMove(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);
    void hideWorkPanels();

    // Statement designer: opening, print strip, closing the settings bar
    void createPrintStrip();
    void wireDesigner();
    void 列印钮_MouseDown(int index, int button, int shift, double x, double y);
    void 列印钮_MouseMove(int index, int button, int shift, double x, double y);
    void 列印钮_MouseUp(int index, int button, int shift, double x, double y);
    void 列印功能_MouseDown(int index, int button, int shift, double x, double y);
    void 列印功能_MouseUp(int index, int button, int shift, double x, double y);
    void 关列印窗_Click(int index);
    void 上一页_MouseDown(int button, int shift, double x, double y);
    void 上一页_MouseUp(int button, int shift, double x, double y);
    void 下一页_MouseDown(int button, int shift, double x, double y);
    void 下一页_MouseUp(int button, int shift, double x, double y);
    void 列印本页_MouseDown(int button, int shift, double x, double y);
    void 列印本页_MouseUp(int button, int shift, double x, double y);
    void offerNextPage(bool offered);
    void restartPaging();
    int pageNumber() const;

    // Register
    void 读取客户资料_Timer();
    void 客户功能_Click();
    void 客户功能_MouseMove(int button, int shift, double x, double y);
    void 客户功能_MouseDown(int button, int shift, double x, double y);
    void 客户功能_MouseUp(int button, int shift, double x, double y);
    void 关闭新增_Click();
    void 新增客户窗_Click();
    void 新增客户窗_MouseMove(int button, int shift, double x, double y);
    void 现有客户清单_Click();
    void 现有客户清单_MouseMove(int button, int shift, double x, double y);
    void 客户名称_Change();
    void 客户储存_Click();
    void 客户修改_Click();
    void 删除_Click();
    void 预设清除_Click();
    void entryField_KeyPress(forms::TextBox& field, int& keyAscii);
    void emptyEntryFields();
    CreditCustomerRecord typedCustomer() const;
    void reportDamagedCustomerLines();
    void showCustomerCount();
    void placeCustomerCount();

    // Settlement grid
    void 结帐设定_Click();
    void 结帐设定_MouseMove(int button, int shift, double x, double y);
    void 结帐设定_MouseDown(int button, int shift, double x, double y);
    void 结帐设定_MouseUp(int button, int shift, double x, double y);
    void 查询选项_Click(int index);
    void 已收表_Change(int index);
    void 已收表_KeyPress(int index, int& keyAscii);
    void 已收选_Click(int index);
    void 未收选_Click(int index);
    void 储存结帐_Click();
    void 关闭结帐_Click();
    void 月共计_MouseMove(int index, int button, int shift, double x, double y);
    void 月共计_MouseDown(int index, int button, int shift, double x, double y);
    void 预设范围_MouseMove(int button, int shift, double x, double y);
    void 结帐窗B_MouseMove(int button, int shift, double x, double y);
    void restoreHoveredTotals();

    // Month transactions
    void createTransactionPanel();
    void wireTransactions();
    void 显示选项_Click(int index);
    void 显示选项_MouseMove(int index, int button, int shift, double x, double y);
    void 交易方式_Click(int index);
    void 交易方式_MouseMove(int index, int button, int shift, double x, double y);
    void 取货清单_Click();
    void placeDeleteReturnBox();
    void 取货清单_MouseMove(int button, int shift, double x, double y);
    void 取或资料窗_MouseMove(int button, int shift, double x, double y);
    int chosenPaymentFilter() const;
    void forgetMonthLines();

    // Deleting and returning a line
    void 确定删除_Click();
    void 确定退货_Click();
    void 确定删除_MouseMove(int button, int shift, double x, double y);
    void 确定退货_MouseMove(int button, int shift, double x, double y);
    void 删除或退货_MouseMove(int button, int shift, double x, double y);
    const MonthSaleLine* selectedSaleLine() const;
    void showDeleteBoxHint();
    bool selectedLineStillStands(const MonthSaleLine& line);
    void afterLineRemoved();

    // Year analysis
    void createAnalysisChart();
    void 年月结表_Click();
    void 未结客户清单_Click();
    void drawAnalysisChart(const std::array<Currency, 13>& monthTotals);

    // Spreadsheet exports
    void 转至Excel_MouseDown(int index, int button, int shift, double x, double y);
    void 转至Excel_MouseMove(int index, int button, int shift, double x, double y);
    void 转至Excel_MouseUp(int index, int button, int shift, double x, double y);
};

}  // namespace tallyro
