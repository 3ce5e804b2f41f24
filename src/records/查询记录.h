// The record-query window, opened by the main window's record-query button:
// a strip of controls at its top and one working panel at a time, chosen
// with the mode combo: the daily transactions, the per-receipt query, the
// product sales statistics, the monthly income by category and the
// month-file browser.  Its statistics tables are drawn on one surface,
// `统计表格`, inside the viewport `列印范围`, and scrolled there.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "records/display_table.h"
#include "records/record_rows.h"
#include "records/daily_rows.h"
#include "records/receipt_day.h"

namespace tallyro {

struct RuledTable;
struct IncomeCaptions;
namespace expense_layout {
struct AreaRows;
struct GrownRows;
}

class 查询记录 : public forms::Form {
public:
    查询记录();

    // ---- Public operations ----
    // The cross table of `displayTable` drawn with its rows as drawn rows,
    // or transposed; both fit the viewport afterwards.
    void 绘出表格();
    void 绘出直排表格();
    // Fits the viewport to the window, puts the table at rest and shows and
    // ranges the scroll bars for its size.
    void 卷轴分析();
    // The product statistics table, with the profit trend chart under it in
    // month mode.
    void 绘出统计();
    void 绘走势图();
    // The shown receipt and the daily window's month, drawn or read by their
    // own modes.
    void 今天出售记录();
    void 重置遮掩月份(int month);
    // The print page: sized for the chosen paper, the table laid on it as
    // its rows or transposed, and the same layout printed.
    void 纸张调整();
    void 列印预览();
    void 列印竖览();
    void 确定列印();
    void 确定直向列印();

    // ---- What the readers found ----
    DisplayTable displayTable;
    int displayLimit = 0;    // highest column in use (see each reader)
    int displayLastRow = 0;  // highest row in use
    long fileLineNo = 0;     // sale lines read by the last reading

    // ---- The product statistics asked for ----
    bool dayByDayMode = false;  // one row per day of chosenMonth
    int chosenMonth = 1;
    int chosenMonthDays = 31;

    // ---- Top strip ----
    forms::ComboBox 查询功能{this};
    forms::Image 统计分析{this};
    forms::PictureBox 不列入功能{this};
    forms::CheckBox 不列入计算{&不列入功能};
    forms::ControlArray<forms::Image> 不列入图{&不列入功能};  // 0 unticked, 1 ticked
    forms::PictureBox 字型设定{this};
    forms::Label 字型说明{&字型设定, "表格字体"};
    forms::ComboBox 文字大小{&字型设定};
    forms::Image 列印{this};
    forms::Image 取消{this};  // tag "1" while the hover picture shows

    // ---- The viewport of the statistics modes ----
    forms::PictureBox 列印范围{this};
    // The drawing surface and what lies on it, behind the selectors: a table
    // scrolled up passes under them
    forms::PictureBox 统计表格{&列印范围};
    forms::Label 长度记录{&统计表格};  // measures a cell; tag: widest of the column
    forms::ControlArray<forms::Label> 月份文字{&统计表格};   // 0-13
    forms::ControlArray<forms::Label> 移除商品{&统计表格};   // 0-100
    forms::PictureBox 走势图{&列印范围};
    forms::ControlArray<forms::Label> 走势金额{&走势图};  // 0-4: the value axis
    forms::ControlArray<forms::Label> 月份{&走势图};      // 1-12; 0 marks the baseline
    forms::ControlArray<forms::Shape> 金额点{&走势图};    // 1-12: the month markers
    forms::Label 无法统计{&走势图, "收入金额太少无法统计"};
    forms::Label 分析内容说明{&列印范围};
    // The viewport's strip down to the selectors' lower edge, in front of the
    // drawing: a row scrolled up is hidden there, never shown above them.
    forms::PictureBox 选项遮盖{&列印范围};
    forms::PictureBox 区域图{&列印范围};
    forms::PictureBox Picture2{&列印范围};  // the print page
    forms::Image 列印位置{&Picture2};      // where the table's top left corner goes
    // Product sales statistics selectors
    forms::PictureBox 已售查法{&列印范围};
    forms::ComboBox 查询年份{&已售查法};
    forms::ComboBox 分类清单{&已售查法};
    forms::ComboBox 商品清单{&已售查法};  // tag "1" while one product is shown
    forms::Timer 出售读取{this, 150};
    // Per-receipt query selectors
    forms::PictureBox 每笔查法{&列印范围};
    forms::ComboBox 每笔年份{&每笔查法};
    forms::ComboBox 每笔月份{&每笔查法};
    forms::ComboBox 每笔日期{&每笔查法};
    forms::Label 共计笔数{&每笔查法, "共计交易次数"};
    forms::ControlArray<forms::Image> 笔数按钮{&每笔查法};  // 0 previous, 1 next receipt
    forms::Label 显示笔数{&每笔查法, "显示笔数"};
    // Monthly income by category selectors
    forms::PictureBox 每天功能{&列印范围};
    forms::Label 每天说明{&每天功能, "分类收入统计"};
    forms::ComboBox 每天年份{&每天功能};
    forms::ComboBox 每天月份{&每天功能};
    forms::Image 每月直表{&每天功能};  // offers the transposed table
    forms::Image 每月横表{&每天功能};  // offers the horizontal table
    forms::ControlArray<forms::Image> 直排图{this};  // normal, pressed; never shown
    forms::ControlArray<forms::Image> 横排图{this};
    forms::Timer 查询档案{this, 50};
    forms::PictureBox 删除或退货{&列印范围};
    forms::Image 确定删除{&删除或退货};
    forms::Image 确定退货{&删除或退货};
    forms::VScrollBar 卷轴上下{this};
    forms::HScrollBar 卷轴左右{this};

    // ---- The print page's panels ----
    // (3) the function bar on the window, (4) the settings panel in the
    // viewport, (5) the paper options inside (4).
    forms::ControlArray<forms::PictureBox> 选项栏{this};
    forms::PictureBox& printBar = 选项栏.add(3);
    forms::PictureBox& printSettings = 选项栏.add(4, &列印范围);
    forms::PictureBox& paperOptions = 选项栏.add(5, &printSettings);
    forms::ControlArray<forms::Image> 列印功能{&printBar};  // 1 settings, 2 print, 3 close
    forms::ControlArray<forms::Image> 列印纽图{this};        // their pictures; never shown
    forms::ControlArray<forms::Image> 列印图{this};          // 列印 normal, pressed; never shown
    forms::ControlArray<forms::Label> 选项说明{&printSettings};
    forms::ControlArray<forms::OptionButton> 纸张大小{&paperOptions};  // A4, A5, B5
    forms::ControlArray<forms::OptionButton> 列印方向{&printSettings};  // 0 portrait, 1 landscape
    forms::ControlArray<forms::CommandButton> 份数按钮{&printSettings};  // 0 one more, 1 one fewer
    forms::TextBox 列印份数{&printSettings, "1"};

    // ---- The month-file browser ----
    forms::PictureBox 查询视窗{this};
    forms::PictureBox 色阶{&查询视窗};
    forms::ControlArray<forms::Label> 查询选项{&查询视窗};
    forms::ComboBox 详细查年{&查询视窗};
    forms::ListBox 档案清单{&查询视窗};  // tag: this month's entry
    forms::ListBox 纪录清单{&查询视窗};
    forms::CommandButton 列印清单{&查询视窗, "列 印"};

    // ---- The daily transactions and the income/expense analysis ----
    forms::PictureBox 日交易窗{this};
    forms::ComboBox 每日查询年{&日交易窗};
    forms::ListBox 交易清单{&日交易窗};
    forms::PictureBox 统计分析窗{this};

    forms::Timer 视窗调整{this, 100};

    // ---- The income/expense analysis (查询记录_收支面板/_收支分析/_收支计算.cpp) ----
    // Opens the panel for the year in 分析年, loading it when it is not the
    // year loaded last.
    void 载入统计();
    // Works out the expense, balance and total captions, lays out the grid
    // rows by their amounts and totals, then draws the bars.
    void 呼叫计算();
    // The twelve balance bars, on the scale of the greatest balance.
    void 余额剂量();
    bool analysisReady = false;  // false while a loading fills the panel
    int editedMonth = 1;         // the month of the grid box changed last
    forms::Image Image4{this};   // behind 统计分析: its pressed picture
    forms::ComboBox 分析年{&统计分析窗};  // tag: the year loaded last
    forms::CommandButton 储存分析{&统计分析窗};
    // The income area: bars (0 the out-of-sight templates) and the month's
    // income, cost and profit (0 the year's totals).  Both areas come before
    // the arrays with elements in each, which must be destroyed first.
    forms::PictureBox Picture1{&统计分析窗};
    forms::PictureBox 扣支区{&统计分析窗};
    forms::Image Image1{&Picture1};
    forms::ControlArray<forms::Label> 字{&Picture1};    // 1-12 here, 14-25 in 扣支区
    forms::ControlArray<forms::Label> 标签{&Picture1};  // 9, 11, 12, 14 here; 4, 6, 7 in 扣支区
    forms::ControlArray<forms::Image> 中间{&Picture1};
    forms::ControlArray<forms::Image> 收入剂量{&Picture1};
    forms::ControlArray<forms::Image> 底座{&Picture1};
    forms::ControlArray<forms::Label> 月收入{&Picture1};
    forms::ControlArray<forms::Label> 月成本{&Picture1};
    forms::ControlArray<forms::Label> 月利润{&Picture1};
    forms::ControlArray<forms::Line> incomeRules{&Picture1};
    // The expense area: balance bars, the eight expense rows of twelve
    // months, their labels and totals, the month's expenses and balance.
    forms::Image Image2{&扣支区};
    forms::ControlArray<forms::Image> 剩余中间{&扣支区};
    forms::ControlArray<forms::Image> 剩余剂量{&扣支区};
    forms::ControlArray<forms::Image> 剩余底座{&扣支区};
    forms::ControlArray<forms::Label> 自订标签{&扣支区};  // 0-7: the labels of rows 1-8
    forms::ControlArray<forms::TextBox> 月进额{&扣支区};
    forms::ControlArray<forms::TextBox> 月水电{&扣支区};
    forms::ControlArray<forms::TextBox> 月薪资{&扣支区};
    forms::ControlArray<forms::TextBox> 月自订A{&扣支区};
    forms::ControlArray<forms::TextBox> 月自订B{&扣支区};
    forms::ControlArray<forms::TextBox> 月自订C{&扣支区};
    forms::ControlArray<forms::TextBox> 月自订D{&扣支区};
    forms::ControlArray<forms::TextBox> 月自订E{&扣支区};
    forms::ControlArray<forms::Label> 剩余共计A{&扣支区};  // 1-8
    forms::ControlArray<forms::Label> 月支出{&扣支区};
    forms::ControlArray<forms::Label> 月余额{&扣支区};
    forms::ControlArray<forms::Line> expenseRules{&扣支区};
    forms::TextBox 标签修改{&扣支区};  // tag: the label being edited
    // The grid's rows 1 to 8, in order.
    std::array<forms::ControlArray<forms::TextBox>*, 8> expenseRows();
    forms::TextBox& expenseBox(int row, int month) { return (*expenseRows()[static_cast<std::size_t>(row - 1)])[month]; }

    // ---- The month-file browser: reading, the list and its filter, delete
    //      and return (查询记录_档案查询/_纪录清单/_删除退货.cpp) ----
    // The day list of the chosen month file.
    void 天数查询();
    // Clears the column boxes (box 7 keeps its state).
    void 关闭查询选项();
    // Puts the value buttons back and takes the pick away, before a reading.
    void 预设状态();
    RecordTable recordRows;    // the rows of the month or year read last
    RecordTable filteredRows;  // the rows of the last filter
    // The line the delete and the return act on; set by a pick on a month's
    // list (or on a receipt) since the last reading.
    std::optional<ChosenSaleLine> chosenLine;
    forms::ComboBox 查询日{&查询视窗};  // tag: the chosen file's year and month
    forms::ControlArray<forms::CheckBox> 显示选项{&查询视窗};  // 0-9: the listed columns
    forms::Label Label3{&查询视窗, "查询按钮的所有记录"};
    forms::ControlArray<forms::CommandButton> 查询按钮{&查询视窗};  // 0-8: the picked line's values
    forms::CommandButton 退货按钮{&查询视窗, "退货"};
    forms::CommandButton 返回{&查询视窗, "返 回"};
    forms::CommandButton 删除清单{&查询视窗, "删除"};
    forms::Label 查询长度{&查询视窗};   // measures a line; tag: the widest met
    forms::Label 花费共计{&查询视窗};   // tag: the filtered list's running total
    forms::Label 花费共计2{&查询视窗};  // tag: the reading's running total
    // Readers (tag "1" on the one whose list is shown) and list builders
    // (tags: full list "1"/"0", filtered "0"/"1", none "0"/"0", filtering "3"/"3").
    forms::Timer 整年读取{this, 100};
    forms::Timer 读取查询档案{this, 150};
    forms::Timer 自动并排{this, 100};
    forms::Timer 阵列自动排列{this, 100};
    forms::Label 按钮说明{&删除或退货};
    forms::Label 关闭窗{&删除或退货, "×"};

    // ---- The per-receipt query, the receipt drawing and the daily
    //      transactions (查询记录_每笔查询/_今天出售/_日交易.cpp) ----
    // The day list of the chosen month; the remembered day is read again
    // when the month has it.
    void 日期分析();
    // The daily list of the chosen month narrowed to one day.
    void 重置遮掩日期(int day);
    // The daily list of a month ("2009年3月") with the chosen day, kind and
    // columns.
    void 读取本月出售资料(const std::string& monthText);
    ReceiptDay receiptDay;  // the chosen day's lines, numbered into receipts
    DailyTable dailyRows;   // the daily list's rows
    forms::ControlArray<forms::Image> 哪天纽{&每笔查法};  // 0 today, 1 the day before; tag of 1: the browse date
    forms::ControlArray<forms::Image> 选天图{this};        // their pictures; never shown
    // 0-3 previous and next receipt, normal and pressed; 4, 5 both disabled.
    forms::ControlArray<forms::Image> 上下笔图{this};
    forms::Label 查无提示{&每笔查法, "! 查无出售资料、无法显示"};
    forms::Timer 每笔读取{this, 150};  // tag: the chosen date
    forms::ControlArray<forms::OptionButton> 每日查法{&日交易窗};  // 全部, 现金, 月结
    forms::ControlArray<forms::CheckBox> 清单选项{&日交易窗};      // 0-8: the listed columns
    forms::ControlArray<forms::Image> 显示月份{&日交易窗};         // 1-12
    forms::ControlArray<forms::Image> 月份图{this};                // 1-12: highlighted; never shown
    forms::ControlArray<forms::Image> 显示日期{&日交易窗};         // 1-31
    forms::ControlArray<forms::Image> 日期图{this};
    forms::PictureBox 遮盖月份{&日交易窗};  // tag: the chosen month
    forms::PictureBox 遮盖日期{&日交易窗};  // tag: the chosen day, "0" for the whole month
    forms::Image 转至Excel{&日交易窗};
    forms::Image 关闭日窗{&日交易窗};

protected:
    void Form_Load() override;

private:
    void createTopStrip();
    void createViewport();
    void createSelectorPanels();
    void createDrawingSurface();
    void createBrowserAndDailyPanels();
    void createTrendChart();
    void createPrintPage();
    void wireEvents();
    void wireProductStatistics();
    void wirePrintPage();
    void fillYearLists();

    // Frame, close, switch and font size
    void 视窗调整_Timer();
    void Form_MouseMove(int button, int shift, double x, double y);
    void 取消_MouseMove(int button, int shift, double x, double y);
    void 取消_MouseDown(int button, int shift, double x, double y);
    void 取消_Click();
    void 不列入图_MouseUp(int index, int button, int shift, double x, double y);
    void 不列入计算_Click();
    void 文字大小_Change();
    void 文字大小_KeyPress(int& keyAscii);
    void 文字大小_Click();
    void 统计表格_MouseMove(int button, int shift, double x, double y);
    void 列印清单_Click();

    // Mode switch (查询记录_模式切换.cpp)
    void 查询功能_Click();
    void resetFrame(bool fileQuery);
    void showFileBrowser();
    void fillMonthFileList();
    void 档案清单_Click();

    // Table drawing and scrolling (查询记录_统计表格.cpp)
    void drawCrossTable(bool transposed);
    double drawCrossTableOnce(bool transposed, double workingWidth);
    // Clears 统计表格 for a table of rows 0 to N at the chosen size and
    // returns the row height.
    double beginTableDrawing(int N, double workingWidth);
    // Prints a drawn column's cells at x, rows 0 (and N when boldLast) in
    // bold, measures them in the regular face; returns its rule's place.
    double drawTableColumn(const std::function<const std::string&(int row)>& cell, double x, int N,
                           double h, bool boldLast);

    // Product sales statistics (查询记录_商品统计.cpp)
    void 查询年份_Click();
    void 分类清单_Click();
    void 商品清单_Click();
    // The category box's text at its selector size, smaller when too long.
    void fitCategoryText();
    void 月份文字_MouseMove(int index, int button, int shift, double x, double y);
    void 月份文字_MouseUp(int index, int button, int shift, double x, double y);
    void 出售读取_Timer();
    void startSalesReading();
    std::string statisticsTitle() const;

    // The print page (查询记录_列印.cpp)
    void 列印_Click();
    void 列印_MouseDown(int button, int shift, double x, double y);
    void 列印_MouseUp(int button, int shift, double x, double y);
    void 列印功能_MouseDown(int index, int button, int shift, double x, double y);
    void 列印功能_MouseUp(int index, int button, int shift, double x, double y);
    void Picture2_MouseMove(int button, int shift, double x, double y);
    void 列印位置_MouseDown(int button, int shift, double x, double y);
    void 列印位置_MouseMove(int button, int shift, double x, double y);
    void 列印位置_MouseUp(int button, int shift, double x, double y);
    void 列印方向_Click(int index);
    void 纸张大小_Click(int index);
    void 份数按钮_Click(int index);
    void 列印份数_KeyPress(int& keyAscii);
    // The page drawn in the arrangement on screen (transposed while
    // 每月横表 offers the other one).
    void previewShownArrangement();
    void closePrintPage();
    // The table as a page surface (the page picture or the printer) lays it
    // at the handle, the surface's font set for it.
    template <class PageSurface>
    RuledTable pageTable(PageSurface& page, bool transposed);
    void layPageTable(forms::PictureBox& page, bool transposed);
    void printPageTable(bool transposed);
    double dragStartX = 0, dragStartY = 0;
    // Shows and ranges the scroll bars for what lies in the viewport.
    void fitScrollBars(const forms::Control& subject);
    void fitScrollBars(double left, double top, double width, double height);
    void scrollDrawingTo(double left, double top);
    double titleTopUnderTable() const;
    bool titleAbove() const;
    double titleTopAbove() const;
    void placeStatisticsTitle();
    double drawingTop = 600;  // the drawing's top at rest: lower while the title stands above it
    void 卷轴上下_Change();
    void 卷轴左右_Change();

    // Monthly income by category (查询记录_每月收入.cpp)
    void 每天年份_Click();
    void 每天月份_Click();
    void 查询档案_Timer();
    void 每月直表_MouseDown(int button, int shift, double x, double y);
    void 每月直表_MouseUp(int button, int shift, double x, double y);
    void 每月直表_Click();
    void 每月横表_MouseDown(int button, int shift, double x, double y);
    void 每月横表_MouseUp(int button, int shift, double x, double y);
    void 每月横表_Click();

    // The income/expense analysis (查询记录_收支面板/_收支分析/_收支计算.cpp)
    void createAnalysisPanel();
    void createIncomeArea();
    void createExpenseArea();
    void wireAnalysis();
    void 统计分析_MouseDown(int button, int shift, double x, double y);
    void 统计分析_MouseUp(int button, int shift, double x, double y);
    void 分析年_Click();
    void 储存分析_Click();
    void loadAnalysisYear(int year);
    void showNoAnalysisYear();
    void showIncomeRows(const IncomeCaptions& captions);
    void enableExpenseGrid(bool enabled);
    void showIncomeBars(const std::array<std::string, 12>& incomeCaptions);
    // One of the panel's two areas as its rows grow (查询记录_收支面板.cpp):
    // its rows as laid out, where its last row's room ends, the rule under
    // each row but the last, each row's total, and each row laid in a room
    // (the size of its smallest figure).
    struct GrowingArea {
        const expense_layout::AreaRows* layout;
        double bottom;
        std::function<forms::Line&(int)> ruleUnder;
        std::function<forms::Label&(int)> total;
        std::function<double(int, double, double)> fit;
    };
    GrowingArea incomeArea();
    GrowingArea expenseArea();
    // How far the rows under row k have raised it: its rule tells.
    static double rowRaised(const GrowingArea& area, int row);
    // Lays each row where it shows its figures larger: in a room of its own
    // height where it stands now, or in two lines ending there.  How much
    // each row grows for that.
    static std::vector<double> fitGrowingRows(const GrowingArea& area);
    // Places each area's rows as grown, the chart over them risen by as much.
    static std::vector<double> placeRules(const GrowingArea& area, const expense_layout::GrownRows& rows);
    void placeIncomeArea(const std::vector<double>& growth);
    void placeExpenseArea(const std::vector<double>& growth);
    forms::Line& expenseRuleUnder(int row);
    double expenseAreaBottom();
    double incomeChartRise = 0, expenseChartRise = 0;
    bool showStoredExpenseRows();
    void 扣支格_Change(int row, int index);
    void 扣支格_MouseMove(int row, int index);
    void 扣支格_KeyPress(int& keyAscii);
    void 扣支格_GotFocus(int row, int index);
    void 扣支区_MouseMove(int button, int shift, double x, double y);
    void 扣支区_Click();
    void 自订标签_Click(int index);
    void 自订标签_DblClick(int index);
    void 标签修改_Change();
    void 标签修改_KeyPress(int& keyAscii);

    // The month-file browser (查询记录_档案查询/_纪录清单/_删除退货.cpp)
    void createBrowserList();
    void wireBrowser();
    void 列印范围_Click();
    // Resets the browser and reads the chosen month file again; false when
    // none is chosen.
    bool readChosenMonthAgain();
    void 详细查年_Click();
    void 读取查询档案_Timer();
    void 整年读取_Timer();
    void 查询日_Change();
    void 查询日_Click();
    void 返回_Click();
    void 关闭窗_MouseMove(int button, int shift, double x, double y);
    void finishReading(const RecordReading& reading, bool wholeYear);
    // Ticks the boxes of the columns the rows fill.
    void tickFilledColumns(const RecordTable& table);
    // Says how a reading ended when it did not read everything.
    void reportReadingEnd(const RecordReading& reading);
    // The year and month of the month file chosen in 档案清单.
    bool chosenMonthFile(int& year, int& month) const;
    // The filter of the value buttons and the day list into filteredRows.
    void filterBrowserRows(int column, const std::string& value);
    void 自动并排_Timer();
    void 阵列自动排列_Timer();
    void showRecordList(RecordTable& table);
    // The table the list on screen was built from (none while no list is).
    const RecordTable* listedTable() const;
    void 纪录清单_Click();
    // A value button's caption, shown smaller when it is too long for it.
    static void showValueCaption(forms::CommandButton& button, std::string caption);
    void pickLine(const RecordRow& row);
    void 查询按钮_Click(int index);
    void 显示选项_Click(int index);
    void 确定删除_Click();
    void 删除清单_Click();
    void 退货按钮_Click();
    void 确定退货_Click();
    void 确定删除_MouseDown(int button, int shift, double x, double y);
    void 确定删除_MouseUp(int button, int shift, double x, double y);
    void 确定删除_MouseMove(int button, int shift, double x, double y);
    void 确定退货_MouseDown(int button, int shift, double x, double y);
    void 确定退货_MouseUp(int button, int shift, double x, double y);
    void 确定退货_MouseMove(int button, int shift, double x, double y);
    // A picked line that changed on file since the pick: said, and read again.
    bool pickStillOnFile();
    void returnChosenLine(const ChosenSaleLine& chosen);
    // Reads again what the mode shows after a delete or a return.
    void refreshByMode();
    // The chosen day read again (a day picked, a day button, a refresh).
    void 每笔日期_Click();

    // The per-receipt query (查询记录_每笔查询.cpp)
    void createReceiptQuery();
    void wireReceiptQuery();
    void 每笔年份_Click();
    void 每笔月份_Click();
    void 每笔年份_Change();
    void 每笔月份_Change();
    void 每笔日期_Change();
    void 哪天纽_Click(int index);
    void 哪天纽_DblClick(int index);
    void 哪天纽_MouseDown(int index, int button, int shift, double x, double y);
    void 哪天纽_MouseUp(int index, int button, int shift, double x, double y);
    void 每笔读取_Timer();
    void showReceiptCount();
    void 笔数按钮_Click(int index);
    void 笔数按钮_DblClick(int index);
    void 笔数按钮_MouseDown(int index, int button, int shift, double x, double y);
    void 笔数按钮_MouseUp(int index, int button, int shift, double x, double y);
    void 移除商品_MouseMove(int index, int button, int shift, double x, double y);
    void 移除商品_MouseUp(int index, int button, int shift, double x, double y);
    void startDayReading();
    // The mark of line k + 1 of the shown receipt, made when first needed.
    forms::Label& receiptMark(int k);
    void drawReceiptTable(const ReceiptTable& table, double h);

    // The daily transactions (查询记录_日交易.cpp)
    void createDailyWindow();
    void wireDailyWindow();
    void placeDayButtons(double bottom);
    void 遮盖月份_Click();
    void readChosenDailyMonth();
    void 日交易窗_MouseMove(int button, int shift, double x, double y);
    void 转至Excel_MouseMove(int button, int shift, double x, double y);
    void 转至Excel_MouseDown(int button, int shift, double x, double y);
    void 转至Excel_MouseUp(int button, int shift, double x, double y);
    void 关闭日窗_Click();
    DailyColumns tickedDailyColumns() const;
};

}  // namespace tallyro
