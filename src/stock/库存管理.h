// The stock window, opened by the main window's stock button.  It opens on
// the dashboard (the sixteen lowest stocks and nearest expiries with the
// totals); its mode buttons switch to the stock list with its quick lists
// and resizable panes, or to the entry panel for a new or the chosen item.
// The behaviour is in the files named after each concern: 库存管理_外框
// (start-up, layout, window and close buttons, modes), 库存管理_分隔 (the
// pane splitters), 库存管理_清单 (loading and the stock list), 库存管理_快选
// (the quick lists), 库存管理_统计 (the dashboard), 库存管理_查询 (the query
// panel), 库存管理_查询模式 (the quick and detailed query modes),
// 库存管理_排列 (sorting) and 库存管理_汇出 (the spreadsheet export).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keypad/key_engine.h"
#include "platform/forms/forms.h"
#include "printing/table_print.h"
#include "stock/stock_list.h"
#include "stock/stock_panes.h"
#include "stock/stock_queries.h"
#include "stock/stocktaking.h"

namespace tallyro {

struct SalePrices;
struct KeypadSurroundings;
class StockKeypad;
enum class DirectSaleWrite;

class 库存管理 : public forms::Form {
public:
    库存管理();
    ~库存管理() override;

    // ---- Public operations ----
    // Places the list panes and the splitters from the stored positions.
    void 调整清单窗();
    // Sizes the frame-level panels to the window and draws its frame.
    void 排列功能位置();
    // Refills the quick category list: 0 barcodes, 1 categories.
    void 写入现有种类(int mode);
    // Rebuilds the quick name list for the chosen barcode or category.
    void 写入现有规格();
    // Rebuilds the working rows and the totals from every stock record.
    void 重新写入();
    // Lays the working rows out into the stock list.
    void 自动排列();

    // ---- Mode buttons and the buttons beside them ----
    forms::ControlArray<forms::OptionButton> 功能选项{this};
    forms::CommandButton 删除{this, "删除"};
    forms::CommandButton 盘点列印{this, "盘点表"};
    forms::CommandButton 库存分析{this, "库存表"};

    // ---- Dashboard: the lowest stocks, the nearest expiries, the totals ----
    forms::PictureBox 数量表窗{this};
    forms::PictureBox 保质表窗{this};
    forms::ControlArray<forms::Shape> 数量表框{&数量表窗};
    forms::Line 数量线条{&数量表窗}, 数量线条2{&数量表窗};
    // Headings of both tables: 0, 1, 6 and 22 the lowest stocks, 2 to 5 the
    // expiries.
    forms::ControlArray<forms::Label> 说明文字{&数量表窗};
    forms::ControlArray<forms::Label> 排名库存{&数量表窗};
    forms::ControlArray<forms::Label> 排名数量{&数量表窗};
    forms::ControlArray<forms::CommandButton> 补货按钮{&数量表窗};
    forms::ControlArray<forms::Shape> 线框{&保质表窗};
    forms::ControlArray<forms::Label> 排名种类{&保质表窗};
    forms::ControlArray<forms::Label> 排名名称{&保质表窗};
    forms::ControlArray<forms::Label> 排名期限{&保质表窗};
    forms::Label 总数量2{&保质表窗}, 总进货2{&保质表窗};
    forms::Label 总数量{&保质表窗}, 总进货{&保质表窗};

    // ---- The stock list frame ----
    forms::PictureBox 选项框{this};
    forms::PictureBox 种类清单窗{&选项框};
    forms::ControlArray<forms::OptionButton> 种类排法{&种类清单窗};
    forms::ListBox 快选种类{&种类清单窗};
    forms::PictureBox 名称清单窗{&选项框};
    forms::ControlArray<forms::OptionButton> 名称排法{&名称清单窗};
    forms::ListBox 快选名称{&名称清单窗};
    forms::PictureBox 库存清单窗{&选项框};
    forms::CommandButton 库存显示钮{&库存清单窗, "设定清单 显示资料"};
    forms::ControlArray<forms::Label> 查询标签{&库存清单窗};
    forms::ControlArray<forms::TextBox> 查询资料{&库存清单窗};
    forms::ControlArray<forms::OptionButton> 排列方式{&库存清单窗};
    forms::Image 列印{&库存清单窗};
    forms::Image 转至Excel{&库存清单窗};
    forms::ControlArray<forms::CheckBox> 显示选项{&库存清单窗};
    forms::ListBox 查询清单{&库存清单窗};
    forms::Image 宽调整A{&选项框}, 宽调整B{&选项框}, 高调整A{&选项框}, 高调整B{&选项框};
    forms::PictureBox 查询视窗{&选项框};
    forms::Label 花费共计{&查询视窗}, 数量共计{&查询视窗};
    forms::Image 快速查询{&选项框}, 详细查询{&选项框};
    forms::ControlArray<forms::Image> 快速查询图{&选项框};
    forms::ControlArray<forms::Image> 详细查询图{&选项框};
    forms::ListBox 共用清单{this};

    // ---- The query panel, the query modes, sorting and the export ----
    // 返回图: 0 the pressed face of 返回, 1 its face while enabled.
    forms::Image 返回{&查询视窗};
    forms::ControlArray<forms::Image> 返回图{&查询视窗};
    forms::ControlArray<forms::Label> 查询说明{&查询视窗};
    forms::ComboBox 查询种类{&查询视窗};
    forms::ComboBox 查询名称{&查询视窗};
    // 0 suppliers, 1 customers, 2 service trades of the address book.
    forms::ControlArray<forms::OptionButton> 选择厂商{&查询视窗};
    forms::ComboBox 查询厂商{&查询视窗};
    // 0 the lowest purchase price, 1 the highest.
    forms::ControlArray<forms::TextBox> 上下金额{&查询视窗};
    // Year, month and day of the start (10, 11, 12) and of the end (20, 21,
    // 22): 查询期 of the purchase date, 查保期 of the production date.
    forms::ControlArray<forms::ComboBox> 查询期{&查询视窗};
    forms::ControlArray<forms::ComboBox> 查保期{&查询视窗};
    // Beside the mode buttons, so that it stays at hand in both query modes.
    forms::CommandButton 返回二{&选项框, "重新排列"};

    // The rows the current kind of query filters (rows 0 to queryBaseLast),
    // and the kind markers of the query running and of the base.
    std::vector<WorkingRow> queryBase;
    int queryBaseLast = -1;
    std::string queryKind, queryBaseKind;

    // Takes the working rows as the query base when the kind changed.  A
    // query fills the working rows anew right after, so they are moved into
    // the base, not copied: the working rows are left to that filter.
    void 查询定型();
    // Resets the query panel; the next query takes the rows shown as its base.
    void 查询预设状态();
    // Refills the supplier list from the address book for the chosen kind.
    void 载入查询厂商();

    // ---- Entry panel ----
    forms::PictureBox 增加{this};
    forms::TextBox 条码编号{&增加}, 物品类别{&增加}, 商品名称{&增加}, 规格名称{&增加},
        进货日期{&增加}, 进货价{&增加}, 库存数量{&增加}, 不足提示量{&增加}, 生产日期{&增加},
        保质期{&增加}, 备注{&增加}, 进货厂商{&增加};
    forms::CommandButton 商品储存{&增加, "储存"};
    forms::CommandButton 商品修改{&增加, "修改"};
    forms::Image 清除表格{&增加};
    // The pick list; its Tag: the mode, "1" categories, "2" names, "3" specs.
    forms::PictureBox 历史清单框{&增加};
    forms::ListBox 历史清单{&历史清单框};
    // Measures the pick list's items; its Tag: the widest of a fill.
    forms::Label 历史宽度{&增加};
    forms::PictureBox 厂商框{&增加};
    // The date pickers: 0 the purchase date, 1 the production date.
    forms::ControlArray<forms::PictureBox> 日期选项{&增加, {0, 1}};
    forms::ControlArray<forms::ComboBox> 年{&增加};
    forms::ControlArray<forms::ComboBox> 月{&增加};
    forms::ControlArray<forms::ComboBox> 日{&增加};
    forms::ControlArray<forms::CommandButton> 今天{&增加};
    forms::Label 取消日期{&日期选项[1], "取消日期"};
    forms::PictureBox 保质期限框{&增加};
    forms::ControlArray<forms::OptionButton> 保期选择{&保质期限框};
    forms::CheckBox 过期提醒{&保质期限框, "过期提醒"};
    forms::PictureBox 出售资料窗{&增加};
    forms::TextBox 定价{&出售资料窗}, 会员价{&出售资料窗}, 优惠价{&出售资料窗}, 税金{&出售资料窗},
        多件数{&出售资料窗}, 多件价{&出售资料窗};
    forms::CommandButton 直接出售{&出售资料窗, "储存 库存 与 出售 记录"};

    // ---- Panels of the other stock functions ----
    forms::PictureBox 年库存窗{this};
    forms::Image 色阶图{&年库存窗};
    forms::PictureBox 列印范围{this};
    forms::PictureBox 列印设定窗{this};
    forms::PictureBox 纸张设定窗{this};
    forms::ComboBox 盘点种类{&纸张设定窗, forms::ComboStyle::DropdownList};
    forms::VScrollBar 卷轴上下{this};
    forms::HScrollBar 卷轴左右{this};

    // ---- Stocktaking sheet and yearly analysis ----
    // 库存管理_盘点: the sheet, its category order and its pages;
    // 库存管理_列印: the settings, the drawn paper, the preview and printing;
    // 库存管理_分析: the yearly stock analysis.
    // Empties both order lists and puts every category in 预设种类.
    void 复制盘点种类();
    // Builds the sheet from the stock and the category choice.
    void 写入盘点资料();
    // Sizes the drawn paper for the chosen paper and direction, then draws
    // the current page on it.
    void 纸张调整();
    // Draws the current page (from a rebuilt sheet's first page while
    // 下一页 is off).
    void 列印预览();
    // Prints the whole sheet (scope "0") or the current page (scope "1").
    void 确定列印();

    // The function panel: 列印功能 1 print all, 2 settings, 3 close.
    forms::ControlArray<forms::Image> 列印功能{&列印设定窗};
    forms::Image 列印本页{&列印设定窗};  // its tag is the print scope
    forms::Image 上一页{&列印设定窗};
    forms::Image 下一页{&列印设定窗};  // its tag is the current page number
    // Never shown: 按钮A5 previous page 0 active, 1 greyed, 2 pressed;
    // 按钮6 next page 0 active, 1 greyed; the greyed first page.
    forms::ControlArray<forms::Image> 按钮A5{&列印设定窗};
    forms::ControlArray<forms::Image> 按钮6{&列印设定窗};
    forms::Image 第一页图{&列印设定窗};
    // The settings panel (盘点种类 above is on it too).
    forms::ControlArray<forms::Label> 设定说明{&纸张设定窗};
    forms::PictureBox 纸张选项{&纸张设定窗};  // the paper sizes' own option group
    forms::ControlArray<forms::OptionButton> 纸张大小{&纸张选项};  // A4, A5, B5
    forms::ControlArray<forms::OptionButton> 列印方向{&纸张设定窗};  // 0 upright, 1 lying
    forms::TextBox 列印份数{&纸张设定窗, "1"};
    forms::ControlArray<forms::CommandButton> 份数按钮{&纸张设定窗};  // 0 up, 1 down
    forms::ComboBox 文字大小{&纸张设定窗, forms::ComboStyle::DropdownList};
    forms::CheckBox 页尾列印{&纸张设定窗, "表格尾端增加  盘点人与日期"};  // tag: the footer reserve
    forms::CommandButton 种类排列纽{&纸张设定窗, "列 印 排 列"};
    forms::Image 取消排法{&纸张设定窗};
    forms::Label 预设说明{&纸张设定窗, "预设 盘点表格 排列方式"};
    forms::Label 修改说明{&纸张设定窗, "修改 盘点表格 排列方式"};
    forms::ListBox 预设种类{&纸张设定窗};
    forms::ListBox 列印种类{&纸张设定窗};
    // The preview: the paper with its limit line and the origin handle, the
    // limit marker beside it, the hidden measuring label.
    forms::PictureBox 列印纸张{&列印范围};
    forms::Line 列印底线{&列印纸张};
    forms::Image 列印位置{&列印纸张};
    forms::Image 指标{&列印范围};
    forms::Label 长度记录{&列印范围};
    // The sheet: row 0 the captions, rows 1 to printRowCount the records.
    std::vector<SheetRow> printTable;
    int printRowCount = 0;
    // The sheet row whose line the captions take on the current page, and
    // the page's last row.
    int pageFirstRow = 0;
    int pageLastRow = 0;
    // Entry n: where page n starts (entry 1 is 1), recorded on paging forward.
    std::vector<int> pageStartRows;

    // The yearly analysis panel.
    forms::ComboBox 分析年{&年库存窗, forms::ComboStyle::DropdownList};
    forms::Label 计量标签{&年库存窗, "库存 数量 金额"};
    forms::PictureBox Picture1{&年库存窗};
    forms::ControlArray<forms::Label> 字{&Picture1};  // months 1 to 12
    // The bars of months 1 to 12; index 0 holds the pictures.
    forms::ControlArray<forms::Image> 中间{&Picture1};
    forms::ControlArray<forms::Image> 收入剂量{&Picture1};
    forms::ControlArray<forms::Image> 底座{&Picture1};
    forms::ControlArray<forms::Label> 月收入{&Picture1};  // 1 to 12 the months, 0 the year
    forms::ControlArray<forms::Label> 月数量{&Picture1};
    forms::Line Line3{&Picture1}, Line5{&Picture1};
    forms::ControlArray<forms::Line> Line1{&Picture1};
    // Captions: 1 to 4, 6 to 11, 13 and 14 the entry fields' (3 the
    // quantity's, which the restock changes), 0 and 5 the date pickers'
    // titles, 12 the shelf-life title, 15 the low-stock note, 16 to 19 and
    // 30 to 34 the sale-price panel's; 20, 22 and 23 the yearly analysis
    // table's rows.  Declared after every panel that holds some of them, so
    // that it is destroyed before they are.
    forms::ControlArray<forms::Label> 标签{&增加};

    // ---- Restock panel (in 库存管理_补货) ----
    // Its Tag: the stockTable index of the item it works on.
    forms::PictureBox 补货窗{this};
    // 0 add a restocked quantity, 1 deduct a returned one, 2 a new batch of
    // the item, 3 modify the item.
    forms::ControlArray<forms::OptionButton> 捕货方式{&补货窗};
    forms::Label Label6{&补货窗, "数量"};
    forms::TextBox 补货数量{&补货窗};
    // Its Tag: the quick category chosen when a quantity was applied, chosen
    // again after the reload.
    forms::CommandButton 确定补数{&补货窗, "确定 加入数量"};
    forms::Image 关闭窗{&补货窗};

    // ---- Keypad ----
    forms::PictureBox 数字框{this};
    // The field the keypad types into (see stock_keypad.h) and its
    // calculator, both afresh at every load.
    int keypadTarget = 0;
    KeypadCalculator keypadCalculator;
    std::unique_ptr<StockKeypad> stockKeypad;

    // ---- Close buttons, hint strip, window buttons ----
    // 0 the stock list, 1 the entry panel, 2 the shelf-life picker, 3 the
    // supplier list, 4 the date picker, 5 the yearly analysis.
    forms::ControlArray<forms::Image> 关闭视窗{this};
    forms::PictureBox 说明框{this};
    forms::Image 解说底图{&说明框};
    forms::Label 操纵说明2{&说明框};
    forms::Label 操纵说明1{&说明框};
    forms::PictureBox 关闭区域{this};
    forms::Image 离开视窗{&关闭区域}, 放大视窗{&关闭区域}, 缩小视窗{&关闭区域};

    // ---- Timers (one-shot) ----
    forms::Timer 最大化设定{this, 100};
    forms::Timer 读取档案{this, 150};
    forms::Timer 自动计算{this, 150};
    forms::Timer 恢复预设{this, 100};
    forms::Timer 查询出售{this, 200};

    // ---- Window state ----
    // The stock list's rows: every stock record, or what a query or a sort
    // left; rows 0 to workingRowCount - 1 are in use.
    std::vector<WorkingRow> workingRows;
    int workingRowCount = 0;
    // The stock list's lines as laid out last, kept for the next layout.
    StockListLayout listLayout;
    // The working row chosen for modify and delete; -1 when the chosen
    // record has no working row.
    int selectedRow = 0;
    double dragStartX = 0, dragStartY = 0;
    // True while the quick category list or an entry pick list refills.
    bool listRefilling = false;

    // ---- Stock item entry ----
    // In 库存管理_增加 (the panel's controls), 库存管理_建档 (the workflow and
    // the reset), 库存管理_栏位 (the fields), 库存管理_历史 (the pick list),
    // 库存管理_日期 (the date pickers), 库存管理_保期 (the shelf life) and
    // 库存管理_售价 (the sale prices).
    //
    // Checks the entries in turn after an edit: names the first missing or
    // wrong one in the hint line, opens the picker it needs, and shows the
    // save or modify button once the item is complete (the sale-price panel
    // too for an item the stock lacks).
    void 建档流程();
    // Finds whether the category, name and spec typed name a stock item.
    void 新旧商品查询();
    // Fills the pick list for the mode in its Tag and shows it.
    void 写入历史清单();
    // Sets both date pickers' texts from their fields and shows picker dateTarget.
    void 显示日期框();
    // Rebuilds picker dateTarget's days; a complete date goes into its field.
    void 天数查询();
    // True when no stock item has the category, name and spec of the panel.
    bool newItemFlag = false;
    // The date picker worked on: 0 the purchase date, 1 the production date.
    int dateTarget = 0;

    // ---- The supplier pick list (in 库存管理_厂商) ----
    // The kind of address-book entry listed: 0 "厂商", 1 "客户", 2 "服务业".
    forms::ControlArray<forms::OptionButton> 挑选厂商{&厂商框};
    forms::ListBox 厂商清单{&厂商框};
    // Lists the company names of the chosen kind and shows the pick list.
    void 读取通讯簿();

protected:
    void Form_Load() override;

private:  // the keypad
    friend class StockKeypad;
    void createStockKeypad();
    // The keypad's steps of an opener: a fresh calculator, the panel at
    // its design place (left, top) or beside it, shown and in front, then
    // the field it serves.
    void openKeypad(int target, double left, double top, const forms::TextBox& field);
    // What the keypad keeps clear of beside a field of `form`.
    KeypadSurroundings keypadSurroundingsOf(const forms::TextBox& field, const forms::Container& form) const;
    // The same with the panel 360 twips left of and below the entry form's
    // field.
    void openKeypadBeside(int target, const forms::TextBox& field);
    void 上下金额_Click(int index);

private:  // stocktaking sheet and yearly analysis
    void createStocktakingView();
    void createPaperAndSettings();
    void createSettingsControls();
    void createPaperControls();
    void wirePaperAndSettings();
    void createStockAnalysis();
    // Stocktaking sheet, category order, pages
    void 盘点列印_Click();
    void 盘点列印_MouseMove(int button, int shift, double x, double y);
    void 盘点种类_Click();
    void 种类排列纽_Click();
    void 预设种类_Click();
    void 列印种类_Click();
    void moveChosenCategory(forms::ListBox& from, forms::ListBox& to);
    void 取消排法_Click();
    void 页尾列印_Click();
    void 上一页_MouseDown(int button, int shift, double x, double y);
    void 上一页_MouseUp(int button, int shift, double x, double y);
    void 下一页_MouseDown(int button, int shift, double x, double y);
    void 下一页_MouseUp(int button, int shift, double x, double y);
    void backToPageOne();
    void redrawFromPageOne();
    void showNextPageButton(bool on);
    void drawSettingsFrame();
    // Settings, paper, preview and printing
    void 列印功能_MouseDown(int index, int button, int shift, double x, double y);
    void 列印功能_MouseUp(int index, int button, int shift, double x, double y);
    void 列印本页_MouseDown(int button, int shift, double x, double y);
    void 列印本页_MouseUp(int button, int shift, double x, double y);
    void 纸张大小_Click(int index);
    void 列印方向_Click(int index);
    void 份数按钮_Click(int index);
    void 列印份数_KeyPress(int& keyAscii);
    void 文字大小_Click();
    void 列印位置_MouseDown(int button, int shift, double x, double y);
    void 列印位置_MouseMove(int button, int shift, double x, double y);
    void 列印位置_MouseUp(int button, int shift, double x, double y);
    void 指标_MouseDown(int button, int shift, double x, double y);
    void 指标_MouseMove(int button, int shift, double x, double y);
    void 指标_MouseUp(int button, int shift, double x, double y);
    void hideSettingsPanel();
    void 卷轴上下_Change();
    void 卷轴左右_Change();
    void fitPaperScrollBars();
    // Lays the page from pageFirstRow on and sets pageLastRow.
    template <class PageSurface>
    LaidPage layOutPage(PageSurface& page, bool footerOnEveryPage);
    double sheetTextSize() const;
    // Yearly analysis
    void 库存分析_Click();
    void 分析年_Click();
    void 年库存窗_MouseMove(int button, int shift, double x, double y);
    void fitChartFigures();
    bool fillingAnalysisYears = false;

private:
    void createModeButtons();
    void createDashboard();
    void createLowStockTable();
    void createExpiryTable();
    void createListFrame();
    void createListPane();
    void createEntryPanel();
    void createOtherPanels();
    void createFrameControls();
    void wireFrameEvents();
    void wireListEvents();

    // Start-up, layout, window buttons, close buttons and modes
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
    void 关闭视窗_MouseDown(int index, int button, int shift, double x, double y);
    void 关闭视窗_MouseMove(int index, int button, int shift, double x, double y);
    void 功能选项_Click(int index);
    void 功能选项_MouseMove(int index, int button, int shift, double x, double y);
    void 选项框_MouseMove(int button, int shift, double x, double y);
    void 库存清单窗_MouseMove(int button, int shift, double x, double y);
    void 恢复预设_Timer();
    void copyChosenRecordIntoEntry(bool asTemplate);
    // The stock record of the chosen working row, if it is one.
    const StockRow* chosenRecord() const;

    // Splitters
    StockPanes currentPanes() const;
    PaneRoom paneRoom() const;
    void showPanes(const StockPanes& panes);
    void splitterMouseDown(Splitter handle, double x, double y);
    void splitterMouseMove(Splitter handle, int button, double x, double y);
    void splitterMouseUp(Splitter handle);

    // Loading and the stock list
    void 读取档案_Timer();
    bool offerSoldOutTwins();
    void fillStocktakingCategories();
    void 显示选项_Click(int index);
    void 显示选项_MouseMove(int index, int button, int shift, double x, double y);
    void 库存显示钮_Click();
    double oneLineHeadingWidth() const;
    void layListHeading(double listWidth);
    void layColumnBoxes(double top, double listWidth);
    void moveStockListTop(double top);
    double stockListShortening() const;
    void 查询清单_Click();
    void 查询清单_MouseMove(int button, int shift, double x, double y);
    void 查询清单_MouseUp(int button, int shift, double x, double y);
    void 查询资料_Change(int index);
    void 列印_Click();
    void showRestockPanelAt(double left, double top);
    // Points the chosen row at record `record`: its working row, or none
    // (modify and delete then stay off).
    bool chooseRecord(int record);
    void forgetDeletedRecord();

    // Quick lists
    void 种类排法_Click(int index);
    void 快选种类_Click();
    void 名称排法_Click(int index);
    void 快选名称_Click();
    void 快选名称_MouseMove(int button, int shift, double x, double y);
    void 快选名称_MouseUp(int button, int shift, double x, double y);

    // Dashboard
    void 自动计算_Timer();
    void widenLowStockTable(double widestName);
    void layOutExpiryColumns();
    void fitQuantities();
    void fitTotals();
    void 补货按钮_Click(int index);
    void 补货按钮_MouseMove(int index, int button, int shift, double x, double y);
    void 数量表窗_MouseMove(int button, int shift, double x, double y);
    void showNamesPlain();

    // ---- Storing stock items ----
    // In 库存管理_储存 (save and modify), 库存管理_删除 (delete and the
    // catalogue clean-up), 库存管理_直接出售 (the direct sale) and
    // 库存管理_补货 (restocking).
    //
    // The stockTable row behind the working row `selectedRow`; -1 when it
    // is none.
    int selectedRecord() const;
    void wireStoringEvents();
    void cleanEntryTexts();
    // False, after opening the picker of the wrong date with its hint, when
    // a date of the panel is not valid (the hint alone without `openPicker`).
    bool entryDatesValid(bool openPicker = true);
    // False, after the message that names the box, when the price and
    // quantity typed make an amount no record holds exactly.
    bool enteredAmountHeld();
    StockRow enteredStockRow() const;
    // After a failed or refused write: the tables read again from the files.
    void reloadStockNow();
    void 商品储存_Click();
    void 商品修改_Click();
    bool writeModifiedItem();
    void 删除_Click();
    void 删除_MouseMove(int button, int shift, double x, double y);
    void 查询出售_Timer();
    void 直接出售_Click();
    SalePrices tidiedSalePrices();
    void showDirectSaleFailure(DirectSaleWrite outcome);
    void createRestockPanel();
    void 捕货方式_Click(int index);
    void widenRestockPanel(const char* confirmCaption);
    void startNewBatch(int record);
    void openForModify(int record);
    void 补货数量_KeyPress(int& keyAscii);
    void 补货数量_Change();
    void 确定补数_Click();
    void 关闭窗_Click();
    void 关闭窗_MouseMove(int button, int shift, double x, double y);
    void 补货窗_MouseMove(int button, int shift, double x, double y);

    // Queries, query modes, sorting and the export
    void createQueryPanel();
    void createDateLists(forms::ControlArray<forms::ComboBox>& lists, double top);
    void wireQueryEvents();
    void runQuery(const char* marker, const RowMatch& match);
    void 查询种类_Click();
    void 查询名称_Click();
    void 选择厂商_Click(int index);
    void 查询厂商_Click();
    void 上下金额_Change(int index);
    void 上下金额_GotFocus(int index);
    void 上下金额_KeyPress(int index, int& keyAscii);
    void 查询期_Click(int index);
    void 查保期_Click(int index);
    void dateQuery(const char* marker, forms::ControlArray<forms::ComboBox>& lists, int column);
    void 返回_MouseDown(int button, int shift, double x, double y);
    void 返回_MouseUp(int button, int shift, double x, double y);
    void 返回二_Click();
    void endQueries();
    void showQueryResult();
    void 快速查询_MouseMove(int button, int shift, double x, double y);
    void 详细查询_MouseMove(int button, int shift, double x, double y);
    void 快速查询_MouseUp(int button, int shift, double x, double y);
    void 详细查询_MouseUp(int button, int shift, double x, double y);
    void fillQueryCategories();
    // The panes and splitters of the quick mode.
    void showQuickPanes();
    void 排列方式_Click(int index);
    void 转至Excel_MouseDown(int button, int shift, double x, double y);
    void 转至Excel_MouseMove(int button, int shift, double x, double y);
    void 转至Excel_MouseUp(int button, int shift, double x, double y);
    // Set while the reset puts the price bounds back, so that no query runs.
    bool queryResetting = false;

    // Stock item entry: the panel and its wiring
    void createEntryFields();
    void createEntryButtons();
    void createPickList();
    void createDatePickers();
    void createShelfLifeChoices();
    void createSalePricePanel();
    void wireEntryEvents();
    void wireEntryKeys();
    void wireEntryPopups();

    // The workflow, the reset and the clear button
    void hideEndButtons();
    // A production date and a shelf life go together: false, after asking
    // for the missing one, when only one of them is given.
    bool entryDatesPairUp();
    // The figure box (purchase price, quantity, low-stock level) being typed
    // into.  While it keeps the focus the entry check opens no picker and
    // moves no focus, or the next key typed would go astray; the picker it
    // held back opens when the figure ends.
    forms::TextBox* figureBeingTyped = nullptr;
    bool typingFigure() const;
    // A figure box changed: typed when the box has the focus; then the check.
    void figureChanged(forms::TextBox& box);
    // The figure is complete (Enter, the keypad's equals key): the check
    // runs whole.
    void checkTypedFigure();
    // The same on Enter, when a check was held back.
    void endFigure();
    // The box lost the focus with its figure typed: the check held back
    // runs, and the focus stays where the person moved it.
    void figureLeft(const forms::TextBox& box);
    // Hides the shelf-life choices, both date pickers and both pick lists.
    void closePickers();
    // Hides those and the keypad.
    void closeEntryPopups();
    void rewriteAsNumber(forms::TextBox& field);
    void emptyEntry();
    void 清除表格_MouseDown(int button, int shift, double x, double y);
    void 清除表格_MouseMove(int button, int shift, double x, double y);
    void 清除表格_MouseUp(int button, int shift, double x, double y);
    void 增加_Click();
    void 增加_MouseMove(int button, int shift, double x, double y);

    // The fields
    void 条码编号_Click();
    void 备注_Click();
    void 条码编号_KeyPress(int& keyAscii);
    void 商品名称_KeyPress(int& keyAscii);
    void 进货价_KeyPress(int& keyAscii);
    void 库存数量_KeyPress(int& keyAscii);
    void 不足提示量_KeyPress(int& keyAscii);
    void 进货价_Click();
    void 库存数量_Click();
    void 不足提示量_Click();
    // An opener's own steps: the pop-ups closed, the focus, the hint.  False
    // when the field cannot take the focus, which ends the opener.
    bool startNumberEntry(forms::TextBox& field, std::string hint);
    void 商品名称_Click();
    void 规格名称_Click();
    void 商品名称_Change();
    void 规格名称_Change();
    void 进货价_Change();
    void 库存数量_Change();
    void focusEndButton();
    // A picker closed on its choice or its cancel: the focus goes where the
    // entry goes on, never on to the next control of the window, a button
    // of another function.
    void focusWhereEntryGoesOn();
    void lookUpBarcode();

    // The pick list
    void openPickList(forms::TextBox& under, const char* mode);
    void 历史清单_Click();
    void 物品类别_Click();
    void 物品类别_Change();
    void 物品类别_KeyPress(int& keyAscii);

    // The date pickers
    forms::TextBox& dateField(int side);
    void openDatePicker(int side, std::string hint);
    void 进货日期_Click();
    void 生产日期_Click();
    void dateField_KeyPress(int side, int& keyAscii);
    void showDateTexts(int side);
    void rebuildDayList(int side);
    void 年_Click(int index);
    void 月_Click(int index);
    void 日_Click(int index);
    void 今天_Click(int index);
    void 日期选项_MouseMove(int index, int button, int shift, double x, double y);
    void 取消日期_MouseDown(int button, int shift, double x, double y);
    void 取消日期_MouseMove(int button, int shift, double x, double y);
    void 取消日期_MouseUp(int button, int shift, double x, double y);

    // The shelf-life choices
    void 保质期_Click();
    void 保期选择_Click(int index);
    void 过期提醒_Click();
    void 保质期_Change();
    void 保质期_KeyPress(int& keyAscii);
    void 保质期限框_MouseMove(int button, int shift, double x, double y);

    // The sale-price panel
    void 定价_Click();
    void 会员价_Click();
    void 优惠价_Click();
    void 税金_Click();
    void 多件数_Click();
    void 多件价_Click();
    void showDirectSaleRule();

    // The supplier pick list
    void createSupplierPickList();
    void wireSupplierPickList();
    void 进货厂商_Click();
    void 挑选厂商_Click(int index);
    void 厂商清单_Click();
    void dropBelowSupplierField();
    void 厂商框_MouseMove(int button, int shift, double x, double y);
    void 厂商清单_MouseMove(int button, int shift, double x, double y);
};

}  // namespace tallyro
