// The purchases and suppliers window, opened by the main window's supplier
// button.  Its upper strip and table show the year's purchases, below them
// the monthly supplier table and the purchase records sit side by side
// between four splitter bars.  A new purchase is entered in the entry panel:
// a supplier picked from the address book, the supplier's supply list, and
// the hand-drawn grid whose cells are edited in place or from the pickers.
// The behaviour is in the files named after each concern: 进货商窗_外框
// (start-up, layout, window and close buttons, font size, hover pictures),
// 进货商窗_表格 (drawing and clearing the grid, the cell editor's keys),
// 进货商窗_点选 (the cell under the pointer, the click and the pickers),
// 进货商窗_厂商 (the supplier box and the supply list) and 进货商窗_日期
// (the date picker, scrolling and collapsing the supply list).
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "keypad/key_engine.h"
#include "purchases/entry_grid.h"
#include "purchases/purchase_analysis.h"
#include "purchases/purchase_records.h"
#include "purchases/settlement_file.h"
#include "purchases/year_table_layout.h"

namespace tallyro {

class PurchaseKeypad;
struct WindowArea;
struct KeypadSurroundings;

// The picture-store names of the records panel's square print and reset
// button faces ("_凸" ... "_灰" after the first, the face's index in brackets
// after the second).
inline constexpr const char* kPrintFace = "清单列印";
inline constexpr const char* kResetFace = "清单取消图";

class 进货商窗 : public forms::Form {
public:
    进货商窗();
    ~进货商窗() override;

    // ---- Public operations ----
    // Lays out the close area, the window frame and the entry panel for the
    // window size.
    void 排列功能位置();
    // Rebuilds the day list of the date picker for its year and month,
    // keeps the day when the month has it, and shows the picker.
    void 天数查询();
    // Fills the supplier box with the address book's names of the chosen
    // kind and shows it under the field that asked for it.
    void 读取通讯簿();
    // Draws the entry grid again from entryGrid.
    void 今天出售记录();
    // A cell edit ends with the focus in the grid, framing the edited
    // cell, when it lay in the cell editor or a picker of the grid: never
    // on to 进货储存, which the next Enter would press.
    void keepFocusInGrid();

    // Operations the window runs at its start, on a font change and from
    // the assignment panel: the monthly and yearly tables (进货商窗_月表,
    // 进货商窗_年表), the splitters (进货商窗_调整) and the supplier
    // assignment (进货商窗_库存).  Virtual, so that a test can watch them
    // run.
    virtual void 本月出售记录();
    virtual void 读取年资料();
    virtual void 读取合作厂商();
    virtual void 查询月份_Click(int month);
    virtual void 查询库存_Click();
    // Puts the splitter bars back where settings element 15 keeps them.
    virtual void restoreSplitterPositions();

    // ---- Window state ----
    EntryGrid entryGrid = emptyEntryGrid();
    int entryRowCount = 0;
    // (0) the column, (1) the row.
    std::array<int, 2> selectedCell{0, 0};
    std::array<int, 2> hoverCell{0, 0};
    std::array<int, kEntryDrawnColumns> columnRights{};
    std::vector<int> rowBottoms = std::vector<int>(kEntryGridRows, 0);
    int monthlySupplierCount = 0;

    // ---- Title, title buttons and font size ----
    forms::Label 标题栏{this};
    forms::PictureBox 关闭区域{this};
    forms::Image 缩小视窗{&关闭区域};
    forms::Image 放大视窗{&关闭区域};
    forms::ComboBox 文字大小{this};
    forms::Timer 最大化设定{this, 100};

    // ---- The yearly strip and table, the monthly and records panels ----
    forms::PictureBox 年进货表上{this};
    forms::ComboBox 查询年份{&年进货表上};
    forms::PictureBox 年进货表下{this};
    forms::PictureBox 每月货窗{this};
    forms::PictureBox 查档案区{this};
    forms::ComboBox 清单年份{&查档案区};
    forms::ListBox 进货清单{&查档案区};
    forms::Image 列印钮{&查档案区};
    forms::PictureBox 修改窗{&查档案区};
    forms::Image 宽调整A{this}, 宽调整B{this}, 高调整A{this}, 高调整B{this};
    forms::Image 新增进货钮{this};

    // ---- The entry panel ----
    forms::PictureBox 新进货窗{this};
    forms::ControlArray<forms::Image> 圆角C{&新进货窗};
    forms::Label 厂商标签{&新进货窗};
    forms::TextBox 进货厂商2{&新进货窗};
    forms::Label 现在位置{&新进货窗};
    forms::Label 行位置{&新进货窗};
    forms::Image 进货储存{&新进货窗};
    forms::Image 进货储存_遮{&新进货窗};
    forms::Image 清除表格{&新进货窗};
    forms::PictureBox 限制范围{&新进货窗};
    forms::PictureBox 出售表格{&限制范围};
    forms::PictureBox 修改框{&出售表格};
    forms::TextBox 修改区{&修改框};
    forms::VScrollBar 卷轴上下{&新进货窗};
    forms::HScrollBar 卷轴左右{&新进货窗};
    forms::ListBox 供货清单{&新进货窗};

    // ---- Pickers of the grid's cells ----
    forms::PictureBox 保质期限框{&限制范围};
    forms::Label 保质标签{&保质期限框};
    forms::ControlArray<forms::OptionButton> 保期选择{&保质期限框};
    forms::PictureBox 提醒窗{&限制范围};
    forms::ControlArray<forms::OptionButton> 提醒方式{&提醒窗};
    forms::PictureBox 结算窗{&限制范围};
    forms::ControlArray<forms::OptionButton> 结算方式{&结算窗};
    forms::PictureBox 日期选项{&限制范围};
    forms::Label 功能标签{&日期选项};
    forms::ComboBox 年选项{&日期选项};
    forms::ComboBox 月选项{&日期选项};
    forms::ComboBox 日选项{&日期选项};
    forms::CommandButton 今天{&日期选项, "今天"};

    // ---- The supplier box ----
    forms::PictureBox 厂商框{this};
    forms::ControlArray<forms::OptionButton> 挑选厂商{&厂商框};
    forms::ListBox 厂商清单{&厂商框};

    // ---- The supplier assignment panel ----
    forms::PictureBox 修改排列窗{this};
    forms::ListBox 确认库存{&修改排列窗};
    forms::PictureBox 厂商选框{&修改排列窗};
    forms::TextBox 进货厂商{&厂商选框};
    forms::Image 重新排列{&厂商选框};
    forms::Image 储存灰{&厂商选框};

    // The keypad (see purchase_keypad.h): its panel, the field it types
    // into and its calculator.
    forms::PictureBox 数字框{this};
    int keypadTarget = 0;
    KeypadCalculator keypadCalculator;
    std::unique_ptr<PurchaseKeypad> purchaseKeypad;

    // 0 the window's close button, in the close area; 1 to 6 those of the
    // pop-ups, each in its own (declared after them, so it goes first).
    forms::ControlArray<forms::Image> 关闭视窗{this};

    // ==== Saving, the monthly supplier table, the yearly analysis and the
    // splitter bars (进货商窗_储存, 进货商窗_月表, 进货商窗_年表, 进货商窗_调整) ====

    // Loads the settlement entries of the year in 查询年份.
    void 读取结款记录();
    // Records the settlement of row settlementRow for shownMonth, then
    // refreshes the yearly table and the supplier filter.
    void 记录结款状况();
    // Reloads the records list for its chosen year, its filters cleared
    // (进货商窗_清单).  Virtual, so that a test can watch it run.
    virtual void 清单年份_Click();

    std::vector<SupplierSettlementRecord> settlementTable;
    int settlementCount = 0;
    // False while the year's settlement file cannot be read: a tick would
    // rewrite the file from nothing.
    bool settlementTableComplete = true;
    // Row 0 the captions, then one row a supplier of the month; columns 0
    // to 4.
    std::vector<std::array<std::string, 5>> monthlySupplierTable =
        std::vector<std::array<std::string, 5>>(1);
    int shownMonth = 0;
    // The year text of the month the table shows ("2024年").
    std::string shownYear;
    int settlementRow = 0;
    float dragStartX = 0, dragStartY = 0;

    forms::ControlArray<forms::Label> 查询月份{&每月货窗};
    forms::PictureBox 月限制区{&每月货窗};
    forms::PictureBox 月进货表{&月限制区};
    forms::ControlArray<forms::CheckBox> 未结选{&月进货表};
    forms::ControlArray<forms::CheckBox> 已结选{&月进货表};
    forms::VScrollBar 月上下卷轴{&每月货窗};
    forms::HScrollBar 月左右卷轴{&每月货窗};
    forms::TextBox Text1{&每月货窗};
    forms::ControlArray<forms::Image> 圆角B{&每月货窗};
    forms::ControlArray<forms::Image> 圆角A{&查档案区};
    forms::ComboBox 合作厂商{&年进货表上};
    forms::ControlArray<forms::Label> 月标签{&年进货表下};
    forms::ControlArray<forms::Label> 进货数量{&年进货表下};
    forms::ControlArray<forms::Label> 月结费用{&年进货表下};
    forms::ControlArray<forms::Label> 现金费用{&年进货表下};
    forms::ControlArray<forms::Label> 已结费用{&年进货表下};
    forms::ControlArray<forms::Label> 未结费用{&年进货表下};
    forms::ControlArray<forms::Label> 上下共计{&年进货表下};
    // Scrolls the months sideways when their figures need more room than
    // the window has.
    forms::HScrollBar 年表卷轴{&年进货表下};

    // ==== The records list with its edit and delete, the supplier
    // assignment and the spreadsheet exports (进货商窗_清单, 进货商窗_修改,
    // 进货商窗_库存, 进货商窗_汇出) ====

    // Reads every record of the year in 清单年份 into yearPurchaseTable.
    void 读取进货记录();
    // Names the damaged lines of the year's month files that the window has
    // not named since it opened; every view of a year reads its files so.
    void reportDamagedLines(std::string_view yearText, const std::vector<DamagedPurchaseLine>& damaged);
    // Takes the shown records as the base of a new kind of filter.
    void 查询定型();
    // Fills 清单客户 with the suppliers of the shown records.
    void 交易厂商();
    // Writes purchaseListTable into 进货清单 as aligned lines.
    void 自动排列();

    std::vector<PurchaseListRow> yearPurchaseTable;
    int yearPurchaseCount = 0;
    std::vector<PurchaseListRow> purchaseListTable;
    int purchaseListCount = 0;
    std::vector<PurchaseListRow> filterBaseTable;
    int filterBaseLast = -1;
    // "★" month, "█" supplier, "▲" payment method.
    std::string filterMark, baseFilterMark;
    // The purchaseListTable row of the line last clicked; -1 when none.
    int selectedListRow = -1;
    // The year text the records were read for ("2024年").
    std::string listYear;
    // The month files whose damaged lines have been named.
    std::set<std::string> damageReportedFiles;
    // The record the edit dialog was filled from.
    PurchaseListRow editedRecord;

    forms::ComboBox 清单月份{&查档案区};
    forms::ComboBox 清单客户{&查档案区};
    forms::ComboBox 结算选项{&查档案区};
    forms::Image 预设钮{&查档案区};
    forms::Image 删除钮{&查档案区};
    forms::Image 修改钮{&查档案区};
    forms::ControlArray<forms::Image> 转至Excel{this};
    forms::Image 圆角右{this};

    forms::Label 改厂商{&修改窗};
    forms::ComboBox 改日期{&修改窗};
    forms::Label 改种类{&修改窗};
    forms::Label 改名称{&修改窗};
    forms::Label 改规格{&修改窗};
    forms::TextBox 改进价{&修改窗};
    forms::TextBox 改数量{&修改窗};
    forms::Label 改金额{&修改窗};
    forms::ControlArray<forms::OptionButton> 改结法{&修改窗};
    forms::Image Image3{&修改窗};
    forms::Image 修改确定{&修改窗};
    forms::Image 可以修改{&修改窗};
    forms::ControlArray<forms::Label> 修改标签{&修改窗};

    forms::Image 查询库存{this};
    forms::ListBox 未确认库存{&修改排列窗};
    forms::Image 储存库存厂商{&厂商选框};
    forms::ControlArray<forms::Label> 标签{&修改排列窗};

protected:
    void Form_Load() override;

private:
    // The keypad (进货商窗_数字框)
    friend class PurchaseKeypad;
    void createPurchaseKeypad();
    // Opens the keypad 60 twips right of the cell editor, 800 above it,
    // never below the window's bottom edge, on the editor.
    void openGridKeypad();
    void placeGridKeypad();
    KeypadSurroundings dialogKeypadSurroundings(const forms::TextBox& box) const;
    std::vector<WindowArea> drawnRowsBut(int row) const;
    // Opens it on a box of the record edit dialog: target 2 the price, 3
    // the quantity.
    void openDialogKeypad(int target, const forms::TextBox& box);

    void createFrameControls();
    void createYearAndRecordPanels();
    void createEntryPanel();
    void createPickers();
    void createSupplierPanels();
    void wireFrameEvents();
    void wireEntryEvents();
    void wirePickerEvents();

    // 进货商窗_外框
    void 最大化设定_Timer();
    void 放大视窗_MouseDown(int button, int shift, double x, double y);
    void 放大视窗_MouseMove(int button, int shift, double x, double y);
    void 放大视窗_MouseUp(int button, int shift, double x, double y);
    void 缩小视窗_MouseDown(int button, int shift, double x, double y);
    void 缩小视窗_MouseMove(int button, int shift, double x, double y);
    void 缩小视窗_MouseUp(int button, int shift, double x, double y);
    void 关闭区域_MouseMove(int button, int shift, double x, double y);
    void 关闭视窗_MouseDown(int index, int button, int shift, double x, double y);
    void 关闭视窗_MouseMove(int index, int button, int shift, double x, double y);
    void 关闭视窗_MouseUp(int index, int button, int shift, double x, double y);
    void 关闭视窗_Click(int index);
    void 列印钮_MouseDown(int button, int shift, double x, double y);
    void 列印钮_MouseMove(int button, int shift, double x, double y);
    void 列印钮_MouseUp(int button, int shift, double x, double y);
    void 重新排列_MouseDown(int button, int shift, double x, double y);
    void 重新排列_MouseMove(int button, int shift, double x, double y);
    void 重新排列_MouseUp(int button, int shift, double x, double y);
    void 文字大小_Click();
    void 查档案区_MouseMove(int button, int shift, double x, double y);
    void 厂商选框_MouseMove(int button, int shift, double x, double y);
    void restoreFromMaximised();
    void placeEntryPanelPieces(double width, double height);
    void placeAssignmentPanelPieces(double width, double height);
    void coverLowerHalf(bool covered);
    // Hides the entry panel with the supplier box opened from its field.
    void hideEntryPanel();

    // 进货商窗_表格
    void 清除表格_Click();
    void 清除表格_MouseDown(int button, int shift, double x, double y);
    void 清除表格_MouseMove(int button, int shift, double x, double y);
    void 修改区_GotFocus();
    void 修改区_KeyPress(int& keyAscii);
    void 修改区_KeyDown(int& keyCode, int shift);
    void 出售表格_KeyDown(int& keyCode, int shift);
    void 出售表格_GotFocus();
    // True while an edit's end hands the focus from the editor or its
    // picker back to the grid.
    bool keepingFocusInGrid = false;
    void frameSelectedCell();
    void endCellEdit();
    void hideEntryPopups();
    void drawGrid(int editedRight);
    void drawEntryColumns(int rowHeight, int editedRight);
    // The width of each column's widest text at the last drawing.
    std::array<int, kEntryDrawnColumns> columnWidest{};
    // The last drawing made room for the open editor's figure.
    bool columnWidenedForEditor = false;
    void fitScrollBars();
    int rowSteps() const;

    // 进货商窗_点选
    void 出售表格_MouseMove(int button, int shift, double x, double y);
    void 出售表格_MouseDown(int button, int shift, double x, double y);
    void 出售表格_MouseUp(int button, int shift, double x, double y);
    void actOnCell(int row, int column);
    void moveSelectedCell(int columns, int rows);
    void scrollCellIntoView(int row, int column);
    void 保期选择_Click(int index);
    void 提醒方式_Click(int index);
    void 结算方式_Click(int index);
    void placeEditor(int row, int column);
    void fitEditorToText();
    void showEditor(int row, int column);
    void openPaymentPicker(int row);
    bool openReminderPicker(int row);
    void openShelfLifePicker(int row);
    void openDatePicker(int row, int column);
    void placeDatePicker();
    void colourPreselection(forms::ControlArray<forms::OptionButton>& options, int chosen);

    // 进货商窗_厂商
    void 新增进货钮_MouseDown(int button, int shift, double x, double y);
    void 新增进货钮_MouseUp(int button, int shift, double x, double y);
    void 进货厂商2_Click();
    void 进货厂商2_Change();
    void 挑选厂商_Click(int index);
    void 厂商清单_Click();
    void 厂商框_MouseMove(int button, int shift, double x, double y);
    void 供货清单_MouseMove(int button, int shift, double x, double y);
    void 供货清单_MouseUp(int button, int shift, double x, double y);
    void 供货清单_KeyDown(int& keyCode, int shift);
    void 进货厂商2_KeyDown(int& keyCode, int shift);
    void addSupplyRow(int line);
    void collapseSupplyList();

    // 进货商窗_日期
    void 今天_Click();
    void 年选项_Click();
    void 月选项_Click();
    void 日选项_Click();
    void 限制范围_MouseUp(int button, int shift, double x, double y);
    void 限制范围_MouseMove(int button, int shift, double x, double y);
    void 卷轴上下_Change();
    void 卷轴左右_Change();
    void 新进货窗_MouseMove(int button, int shift, double x, double y);
    void 日期选项_MouseMove(int button, int shift, double x, double y);
    void 保质期限框_MouseMove(int button, int shift, double x, double y);
    void writeChosenDate();
    // A date cell's editor holding what is no date: refused with a message.
    bool refusesAsNoDate(int column);

    // 进货商窗_储存
    void createPurchaseViews();
    void 进货储存_MouseDown(int button, int shift, double x, double y);
    void 进货储存_MouseUp(int button, int shift, double x, double y);
    void savePurchase();

    // 进货商窗_月表
    void createMonthlyTable();
    void 未结选_MouseUp(int index, int button, int shift, double x, double y);
    void 已结选_MouseUp(int index, int button, int shift, double x, double y);
    void releaseTick(int row, forms::CheckBox& released, forms::CheckBox& partner,
                     forms::Color tickedColour);
    void 月上下卷轴_Change();
    void 月左右卷轴_Change();
    void 查询月份_MouseMove(int index, int button, int shift, double x, double y);
    void 每月货窗_MouseMove(int button, int shift, double x, double y);
    void wireTickRelease(forms::ControlArray<forms::CheckBox>& boxes,
                         void (进货商窗::*handler)(int, int, int, double, double));
    void ensureTickBoxes(int row);
    void drawMonthlyColumns(int rowHeight);
    void fitMonthlyScrollBars();
    void refitMonthlyTable();
    void markSettledRows();
    std::vector<SupplierSettlementRecord> shownYearSettlements(bool& complete);
    int tickReleased = -1;

    // 进货商窗_年表
    void createYearTable();
    void 合作厂商_Click();
    void 查询年份_Click();
    void showYearAnalysis(const YearAnalysis& analysis);
    SettledByMonth settledByMonth();
    // Lays the table's columns out for its figures and the window's width.
    void fitYearTable();
    void placeYearColumns(const YearTableColumns& columns, double rowTop, double rowHeight);
    void 年表卷轴_Change();
    bool fittingYearTable = false;

    // 进货商窗_调整
    void createSplitterPieces();
    void 宽调整A_MouseDown(int button, int shift, double x, double y);
    void 宽调整B_MouseDown(int button, int shift, double x, double y);
    void 高调整A_MouseDown(int button, int shift, double x, double y);
    void 高调整B_MouseDown(int button, int shift, double x, double y);
    void 宽调整A_MouseMove(int button, int shift, double x, double y);
    void 宽调整B_MouseMove(int button, int shift, double x, double y);
    void 高调整A_MouseMove(int button, int shift, double x, double y);
    void 高调整B_MouseMove(int button, int shift, double x, double y);
    void 宽调整A_MouseUp(int button, int shift, double x, double y);
    void 宽调整B_MouseUp(int button, int shift, double x, double y);
    void 高调整A_MouseUp(int button, int shift, double x, double y);
    void 高调整B_MouseUp(int button, int shift, double x, double y);
    void saveSplitterPositions();
    void keepBarsInside();
    void followMonthlyWidth();
    void followRecordsLeft();
    void followRecordsWidth();
    void followMonthlyHeight();
    void followRecordsHeight();

    // 进货商窗_清单, 进货商窗_修改, 进货商窗_库存, 进货商窗_汇出
    void createRecordViews();
    void createRecordsList();
    void 清单月份_Click();
    void 清单客户_Click();
    void 结算选项_Click();
    void applyFilter(PurchaseFilter kind, const char* mark, forms::ComboBox& box);
    void 进货清单_Click();
    void 预设钮_MouseDown(int button, int shift, double x, double y);
    void 预设钮_MouseMove(int button, int shift, double x, double y);
    void 预设钮_MouseUp(int button, int shift, double x, double y);
    void 圆角右_MouseMove(int button, int shift, double x, double y);
    void 年进货表上_MouseMove(int button, int shift, double x, double y);
    void greyRecordButtons();
    void showListRows(std::vector<PurchaseListRow> rows);
    bool listRowSelected() const;

    void createEditDialog();
    void 删除钮_MouseDown(int button, int shift, double x, double y);
    void 删除钮_MouseMove(int button, int shift, double x, double y);
    void 删除钮_MouseUp(int button, int shift, double x, double y);
    void 修改钮_MouseDown(int button, int shift, double x, double y);
    void 修改钮_MouseMove(int button, int shift, double x, double y);
    void 修改钮_MouseUp(int button, int shift, double x, double y);
    void 修改确定_MouseDown(int button, int shift, double x, double y);
    void 修改确定_MouseUp(int button, int shift, double x, double y);
    void 改进价_Change();
    void 改数量_Change();
    void 改进价_Click();
    void 改数量_Click();
    void 改进价_KeyPress(int& keyAscii);
    void 改数量_KeyPress(int& keyAscii);
    void 改进价_GotFocus();
    void 改数量_GotFocus();
    void numberBoxChanged(const forms::TextBox& box);
    void confirmEdit();
    void refuseEditedBox(forms::TextBox& box, int keypadCode, const char* message);
    bool recordLineStillHeld(const PurchaseListRow& row);
    void recordGone(const PurchaseListRow& row);
    std::string editedDate() const;
    void refreshAfterRecordChange(int month);
    std::string recordFile(const PurchaseListRow& row) const;

    void createAssignmentPanel();
    void 未确认库存_MouseUp(int button, int shift, double x, double y);
    void 确认库存_MouseUp(int button, int shift, double x, double y);
    void 进货厂商_Click();
    void 储存库存厂商_MouseDown(int button, int shift, double x, double y);
    void 储存库存厂商_MouseUp(int button, int shift, double x, double y);

    void createExportButtons();
    void 转至Excel_MouseDown(int index, int button, int shift, double x, double y);
    void 转至Excel_MouseMove(int index, int button, int shift, double x, double y);
    void 转至Excel_MouseUp(int index, int button, int shift, double x, double y);
    std::string exportText(int index);
};

}  // namespace tallyro
