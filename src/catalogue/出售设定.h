// The catalogue window, opened by the main window's catalogue button: the
// editor of what the counter sells.  Its frame holds three function tabs
// (list, add, modify) over the sales ranking board, the catalogue list with
// its column switches and category filter, the entry panel, the sales
// analysis chart and the panels of the other catalogue functions.  The
// behaviour is in the files named after each concern: 出售设定_外框 (frame,
// tabs and window buttons), 出售设定_清单 (catalogue list and ranking
// board), 出售设定_分析 (sales analysis chart), 出售设定_输入 (the entry
// form's fields, keys, pick list, reset and tax panel), 出售设定_材料 (stock
// materials and cost), 出售设定_流程 (the entry guidance) and 出售设定_日期
// (the sale-deadline box), 出售设定_储存 (saving, changing, deleting and
// loading a product), 出售设定_图形 (the picture chooser), 出售设定_出货
// (the sale settings panel with the catalogue check and the opening of the
// delivery-note designer, the print layout designer of src/printing/ built
// into this window) and 出售设定_排列 (the category reorder).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "keypad/key_engine.h"
#include "platform/currency.h"
#include "platform/forms/forms.h"
#include "printing/layout_designer.h"

namespace tallyro {

struct StockRow;
class CatalogueKeypad;

// The sales chart's table below its bars, in twips in the chart area: each
// of the three rows (income, cost, profit) has the room of two lines of
// figures at the chart's size between the rule above it (the first: the
// totals' heading) and its own rule, its title and figures on its middle.
inline constexpr std::array<double, 3> kSalesChartRowTops = {2550, 2940, 3330};
inline constexpr std::array<double, 3> kSalesChartRules = {2835, 3225, 3615};
inline constexpr double kSalesChartAreaHeight = 3630, kSalesChartPanelHeight = 4590;

class 出售设定 : public forms::Form {
public:
    出售设定();
    ~出售设定() override;

    // ---- Public operations, in slot order ----
    // Sizes and places the panels for the window size and draws the frame.
    void 排列功能位置();
    // Hides every panel; the list keeps its lines and the tabs their state.
    void 关闭所有视窗();
    // Fills and shows the pick list for the mode in the tag of 历史清单.
    void 写入历史清单();
    // Refills the deadline box's day list and completes the deadline.
    void 天数查询();
    // Loads the chosen product into the entry form.
    void 写入修改资料();
    // Loads the stock file into the shared stock table under the sold-out
    // option as it now stands, and rebuilds the stock list from it.
    void loadStock();
    // Fills the stock-material category list and rebuilds the stock list.
    void 写入库存种类();
    // Rebuilds the stock list from the stock table and the two filters.
    void 库存排列();
    // Recounts the material rows, sums their cost, takes the product's
    // identity from them and runs the guidance.
    void 查询出售成本();
    // Frames the entry panel with the shadow pieces, shows it and puts the
    // focus on the barcode box.
    void 绘制增加窗();
    // Frames the list with the shadow pieces and shows it with its options.
    void 绘制清单窗();
    // Totals and the ranking board.
    void 自动计算();
    // Places, frames, shows and focuses the deadline box.
    void 显示日期框();
    // Tidies the numbers, walks the checks of a product, shows the save or
    // modify button only for a complete one and tells the next step.
    void 建档流程();
    // The delivery-note designer's: the sheet for the paper, the scroll
    // bars, the table's rows and its preview.
    void 纸张调整() { designer.纸张调整(); }
    void 卷轴状态() { designer.卷轴状态(); }
    void 写入对帐资料() { designer.写入对帐资料(); }
    void 列印预览() { designer.列印预览(); }

    // ---- Tabs and buttons on the window ----
    forms::ControlArray<forms::OptionButton> 功能选项{this};
    forms::CommandButton 删除{this, "删除出售"};
    forms::CommandButton 调整排列{this, "顺序排列"};
    forms::CommandButton 出货设定{this, "出售设定"};
    forms::CommandButton 出售分析{this, "出售表"};
    forms::CommandButton 列印{this};

    // ---- Ranking board (on the window surface, behind the panels) ----
    forms::ControlArray<forms::Shape> 排名表{this};
    forms::Line 分割线{this};
    forms::ControlArray<forms::Label> 说明文字{this};
    forms::ControlArray<forms::Label> 排名商品{this};
    forms::ControlArray<forms::Label> 排名售量{this};
    forms::Label 总项数2{this}, 总出量2{this};
    forms::Label 总项数{this, "贩卖商品"}, 总出量{this};

    // ---- Catalogue list ----
    forms::ListBox 查询清单{this};
    forms::PictureBox 选项框{this};
    forms::ComboBox 显示种类{&选项框, forms::ComboStyle::DropdownList};
    forms::ControlArray<forms::CheckBox> 显示选项{&选项框};
    forms::ListBox 共用清单{this};

    // ---- Entry panel: the stock picker above the fields panel ----
    forms::PictureBox 增加{this};
    forms::ComboBox 查询种类{&增加};
    forms::ComboBox 查询名称{&增加};
    forms::ListBox 库存清单{&增加};
    forms::PictureBox 建立表{&增加};
    // Material rows 0 to 14: the remove mark (its tag the barcode), the name
    // (tag the category), the purchase price (tag the spec) and the quantity
    // (tag the link); headings 0 to 2 above them.
    forms::ControlArray<forms::Label> 材料标题{&建立表};
    forms::ControlArray<forms::Label> 移除商品{&建立表};
    forms::ControlArray<forms::Label> 库存材料{&建立表};
    forms::ControlArray<forms::Label> 库存进价{&建立表};
    forms::ControlArray<forms::Label> 库存量{&建立表};
    forms::Label 共计售量{&建立表, "共计数量 0"};
    forms::Label 出售成本{&建立表, "共计成本 0"};
    // The product fields with their captions.
    forms::ControlArray<forms::Label> 栏位标签{&建立表};
    forms::TextBox 条码编号{&建立表};
    forms::TextBox 物品类别{&建立表};
    forms::TextBox 商品名称{&建立表};
    forms::TextBox 规格名称{&建立表};
    forms::TextBox 定价{&建立表};
    forms::TextBox 会员价{&建立表};
    forms::TextBox 优惠价{&建立表};
    forms::TextBox 税金{&建立表};
    forms::Label 单件价格{&建立表};
    forms::ControlArray<forms::Shape> 多件框{&建立表};
    forms::TextBox 多件数{&建立表};
    forms::TextBox 多件价{&建立表};
    forms::ControlArray<forms::Label> 件标签{&建立表};
    forms::TextBox 出售期限{&建立表};
    forms::TextBox 备注{&建立表};
    forms::TextBox 图档名称{&建立表};
    forms::PictureBox 卖出改窗{&建立表};
    forms::Label 卖出标签{&卖出改窗, "卖出数量"};
    forms::TextBox 卖出数量{&卖出改窗};
    // The tax explanation: its button's faces (0 normal, 1 hover, 2 pressed)
    // and the panel.
    forms::ControlArray<forms::Image> 提醒说明{&建立表};
    forms::PictureBox 税金说明{&建立表};
    forms::Label 税金标题{&税金说明, "税金设定说明"};
    forms::ControlArray<forms::Label> 详细说明{&税金说明};
    forms::Label 关闭说明窗{&税金说明, "╳"};
    // The sale-deadline box is element 1 of these arrays.
    forms::ControlArray<forms::PictureBox> 日期选项{&建立表};
    forms::ControlArray<forms::Label> 日期标题{&建立表};
    forms::ControlArray<forms::ComboBox> 年{&建立表};
    forms::ControlArray<forms::ComboBox> 月{&建立表};
    forms::ControlArray<forms::ComboBox> 日{&建立表};
    forms::ControlArray<forms::CommandButton> 今天{&建立表};
    forms::CommandButton 商品修改{&建立表, "修改"};
    forms::CommandButton 商品储存{&建立表, "储存"};
    forms::CommandButton 预设清除{&建立表, "清除"};
    forms::CommandButton 商品取消{&建立表, "取消"};
    forms::CommandButton 读档{&建立表, "选择图片"};
    // The pick list of categories, names and specs; 历史宽度 only measures.
    forms::PictureBox 历史清单框{&建立表};
    forms::ListBox 历史清单{&历史清单框};
    forms::Label 历史宽度{&历史清单框};
    forms::Image 图形{&增加};

    // ---- Picture chooser frame ----
    forms::PictureBox 外框{this};
    forms::PictureBox 显示区{&外框};
    forms::VScrollBar VScroll1{&外框};
    // The picture file of each thumbnail, item i for thumbnail i.
    forms::ListBox List1{&外框};
    // Element 0 is the "无图形" cell; the others are made as the folder needs.
    forms::ControlArray<forms::Image> 图形框{&显示区};

    // ---- Category reorder panel ----
    forms::PictureBox 修改排列窗{this};
    forms::ListBox 预设排列{&修改排列窗};
    forms::ListBox 修改排列{&修改排列窗};
    forms::CommandButton 储存新排列{&修改排列窗, "储存"};
    forms::Image 重新排列{&修改排列窗};
    // Element 2: the title over the current order (the new order's title is
    // element 3 of 标签).
    forms::ControlArray<forms::Label> Label3{&修改排列窗};

    // ---- Sale settings panel ----
    forms::PictureBox 出货设定窗{this};
    forms::CommandButton 出售自动检测{&出货设定窗, "检测 有无 错误的 出售资料 并 删除"};
    forms::Frame 售完框{&出货设定窗, "售完 设定"};
    // 0 "保留", 1 "删除": keep or drop sold-out stock.
    forms::ControlArray<forms::OptionButton> 售完资料选择{&售完框};
    forms::Label 售档选说{&售完框, "库存数量售完后        库存 与 出售资料"};
    forms::Frame 出售框{&出货设定窗, "出售 设定"};
    // 0 "不列印", 1 "列印出货单": whether the counter offers the delivery note.
    forms::ControlArray<forms::OptionButton> 售完列印选择{&出售框};
    forms::Label 售完选说{&出售框, "完成出售交易后"};
    forms::CommandButton 设定出货单{&出售框, "设定出货单"};

    // ---- Sales analysis chart ----
    forms::PictureBox 年分析窗{this};
    forms::ComboBox 分析年{&年分析窗, forms::ComboStyle::DropdownList};
    forms::Label 计量标签{&年分析窗, "收入 成本 利润 金额"};
    forms::Image 色阶图{&年分析窗};
    forms::PictureBox 查询视窗{&年分析窗};
    forms::ControlArray<forms::Label> 字{&查询视窗};
    forms::ControlArray<forms::Label> 标签{&查询视窗};
    forms::ControlArray<forms::Label> 月收入{&查询视窗};
    forms::ControlArray<forms::Label> 月成本{&查询视窗};
    forms::ControlArray<forms::Label> 月利润{&查询视窗};
    forms::ControlArray<forms::Image> 中间{&查询视窗};
    forms::ControlArray<forms::Image> 收入剂量{&查询视窗};
    forms::ControlArray<forms::Image> 底座{&查询视窗};
    forms::Line Line3{&查询视窗}, Line5{&查询视窗}, Line4{&查询视窗};

    // ---- Delivery-note designer ----
    LayoutDesigner designer{*this};
    forms::PictureBox& 列印范围 = designer.列印范围;
    forms::ControlArray<forms::Image>& 关列印窗 = designer.关列印窗;
    forms::VScrollBar& 卷轴上下 = designer.卷轴上下;
    forms::HScrollBar& 卷轴左右 = designer.卷轴左右;
    forms::PictureBox& 色彩选项 = designer.色彩选项;
    forms::PictureBox& 显示设定窗 = designer.显示设定窗;
    forms::ControlArray<forms::CheckBox>& 列印显项 = designer.列印显项;
    forms::Timer& 功能滑出 = designer.功能滑出;

    // ---- Keypad ----
    forms::PictureBox 数字框{this};

    // ---- Shadow pieces, hint strip, close buttons, window buttons ----
    forms::ControlArray<forms::Image> 清单阴影{this};
    // 0 the list options, 1 the entry panel, 2 the reorder, 3 the chart,
    // 4 the sale settings.
    forms::ControlArray<forms::Image> 关闭视窗{this};
    forms::PictureBox 说明框{this};
    forms::Image 解说底图{&说明框};
    forms::Label 操纵说明2{&说明框, "问题解说 "};
    forms::Label 操纵说明1{&说明框, "问题解说 "};
    forms::PictureBox 关闭区域{this};
    forms::Image 离开视窗{&关闭区域}, 放大视窗{&关闭区域}, 缩小视窗{&关闭区域};

    // ---- Timers (one-shot) ----
    forms::Timer 最大化设定{this, 100};
    forms::Timer 读取档案{this, 150};
    forms::Timer 自动排列{this, 250};
    forms::Timer 恢复预设{this, 100};

    // ---- Window state ----
    int chosenProductIndex = 0;  // catalogue row chosen for modify or delete
    int hasMaterials = 0;
    // The field the keypad types into (see catalogue_keypad.h) and its
    // calculator, both afresh at every load.
    int keypadTarget = 0;
    KeypadCalculator keypadCalculator;
    std::unique_ptr<CatalogueKeypad> catalogueKeypad;
    int dateTarget = 0;
    bool designerLoading = false;
    // The catalogue row of each listed product, in table order.
    std::vector<int> listRows;
    // The multi-buy text of each catalogue row.
    std::vector<std::string> multiBuyTexts;
    // The stock row of each line of the stock list's data rows, in table order.
    std::vector<int> pickerRows;

protected:
    void Form_Load() override;

private:
    friend class CatalogueKeypad;
    void createTabsAndBoard();
    void createListControls();
    void createPanels();
    void createChart();
    void createSaleSettings();
    void createReorderPanel();
    void createDesignerHost();
    void createFrameControls();
    void wireEvents();

    // Frame, tabs and window buttons
    void 最大化设定_Timer();
    void placePicturePreview();
    void 功能选项_Click(int index);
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
    void 关闭视窗_MouseUp(int index, int button, int shift, double x, double y);
    void 关列印窗_Click(int index);
    void 增加_MouseMove(int button, int shift, double x, double y);
    void clearTabs();
    void closeTabPanels();
    // A list narrower than the widest line it may hold (`widest` twips)
    // scrolls sideways to the end of its widest line; one that shows such a
    // line whole has no sideways bar.
    static void scrollSidewaysWhenNarrow(forms::ListBox& list, double widest);

    // Catalogue list and ranking board
    void 读取档案_Timer();
    void 自动排列_Timer();
    void 查询清单_Click();
    void 显示选项_MouseUp(int index, int button, int shift, double x, double y);
    void 显示种类_Click();
    void 列印_Click();
    void fillCategoryFilter();
    void widenRankingBoard();
    void storeColumnSwitches();
    bool fillingFilter_ = false;

    // Entry form: fields, keys, pick list, reset, tax panel
    void createEntryFields();
    void createMaterialRows();
    void createTaxPanel();
    void createDateBox();
    void wireEntryForm();
    void wireEntryKeys();
    void 条码编号_Click();
    void 备注_Click();
    void 增加_Click();
    void 物品类别_Click();
    void 商品名称_Click();
    void 规格名称_Click();
    void 定价_Click();
    void 会员价_Click();
    void 优惠价_Click();
    void 税金_Click();
    void 多件数_Click();
    void 多件价_Click();
    void 卖出数量_Click();
    void 条码编号_KeyPress(int& keyAscii);
    void 物品类别_KeyPress(int& keyAscii);
    void 商品名称_KeyPress(int& keyAscii);
    void 规格名称_KeyPress(int& keyAscii);
    void 定价_KeyPress(int& keyAscii);
    void 会员价_KeyPress(int& keyAscii);
    void 优惠价_KeyPress(int& keyAscii);
    void 税金_KeyPress(int& keyAscii);
    void 多件数_KeyPress(int& keyAscii);
    void 多件价_KeyPress(int& keyAscii);
    void 卖出数量_KeyPress(int& keyAscii);
    void 备注_KeyPress(int& keyAscii);
    void 物品类别_Change();
    void 商品名称_Change();
    void 规格名称_Change();
    void 定价_Change();
    void 单件价格_Change();
    void 历史清单_Click();
    void 恢复预设_Timer();
    void 预设清除_Click();
    void 选项框_MouseMove(int button, int shift, double x, double y);
    void 提醒说明_MouseMove(int index, int button, int shift, double x, double y);
    void 提醒说明_MouseDown(int index, int button, int shift, double x, double y);
    void 提醒说明_MouseUp(int index, int button, int shift, double x, double y);
    void 关闭说明窗_MouseMove(int button, int shift, double x, double y);
    // Moves the focus by the arrow table; other keys do nothing here.
    void moveByArrow(const forms::TextBox& field, int keyCode);
    // Opens the pick list at (top, left) of the fields panel in a mode.
    void openPickList(double top, forms::TextBox& box, const char* mode);
    void fitPickList(double widest);
    void lookUpBarcode();
    // A numeric field's own part of its click: the date box hidden, the
    // focus and the hint.
    // An opener's own steps: the deadline box closed, the focus, the hint.
    // False when the field cannot take the focus, which ends the opener.
    bool startNumberEntry(forms::TextBox& field, std::string hint);
    // The keypad's steps of an opener: a fresh calculator, the panel 360
    // twips below and left of (left, top), shown and in front, then the
    // field it serves.
    void openKeypad(int target, double left, double top, const forms::TextBox& field);
    void openKeypadBeside(int target, const forms::TextBox& field);
    void createCatalogueKeypad();
    // Enter in the list price: on to the visible button of the tab.
    void focusTabButton();
    // The hint of the multi-piece count, or of its price once a count is in.
    std::string offerHint(const forms::TextBox& box) const;

    // The guidance: 建档流程 is the whole pass; while a box is typed in it
    // holds back what would take the focus.
    void guide(bool typing);
    void refuseCountOfOne(bool typing);
    // The category, name or price box being typed into.  While it keeps the
    // focus the guidance opens no keypad, date box or message and moves no
    // focus, or the next key typed would go astray: the hint alone asks.
    // What it held back happens when the entry ends: Enter, or the focus
    // moving on.
    const forms::TextBox* boxBeingTyped = nullptr;
    bool typingEntry() const;
    // A change of one of those boxes: typed when the box has the focus.
    void noteTyping(const forms::TextBox& box);
    void guideAfterChange();
    // The entry ended: the whole pass, when a typed change is pending.
    void finishTypedEntry();
    // The box lost the focus with its entry typed: the whole pass, and the
    // focus stays where the person moved it.
    void typedBoxLeft(const forms::TextBox& box);
    void clearEntryForm();
    void setHint(std::string text);
    void hideDateBoxAndKeypad();

    // Stock materials and cost
    void 查询种类_Click();
    void 查询名称_Click();
    void 库存清单_DblClick();
    void 库存清单_MouseMove(int button, int shift, double x, double y);
    void 移除商品_MouseDown(int index, int button, int shift, double x, double y);
    void 移除商品_MouseMove(int index, int button, int shift, double x, double y);
    void 移除商品_MouseUp(int index, int button, int shift, double x, double y);
    void 建立表_MouseMove(int button, int shift, double x, double y);
    void 建立表_MouseUp(int button, int shift, double x, double y);
    void clearMaterialRow(int row);
    void fillMaterialRow(int row, const StockRow& stock);
    void fitMaterialRow(int row);
    // The material rows' figures end at their columns' right edges, the
    // stock's before the multi-piece caption; each column holds its widest
    // figure at the design size (8 figures of stock, 10 of price).
    static constexpr double kMaterialGap = 45, kQuantityColumn = 720, kPriceColumn = 900;
    double quantityColumnRight() const;
    double priceColumnRight() const;

    // Sale-deadline box
    void 出售期限_Click();
    void 出售期限_KeyPress(int& keyAscii);
    void 年_Click(int index);
    void 月_Click(int index);
    void 日_Click(int index);
    void 今天_Click(int index);

    // Saving, changing, deleting and loading products
    void 商品储存_Click();
    void 商品修改_Click();
    void 删除_Click();
    void 商品取消_Click();
    // The guidance run once more before a write: true when it leaves the
    // tab's button showing for a product with materials.
    bool passesGuidance(const forms::CommandButton& button);
    void cleanEntryFields();
    bool deadlineAccepted();
    void loadMaterialRow(int row, const std::string& link);
    // Set by the guidance when it refused a multi-piece count of 1.
    bool offerCountRefused_ = false;

    // Product pictures
    void 读档_MouseMove(int button, int shift, double x, double y);
    void 读档_Click();
    void VScroll1_Change();
    void 图形框_Click(int index);
    void 显示区_MouseMove(int button, int shift, double x, double y);
    void buildThumbnails();
    void layOutCompactGrid();

    // Sale settings panel
    void 出货设定_Click();
    void 售完列印选择_Click(int index);
    void 售完资料选择_Click(int index);
    void 售完列印选择_MouseUp(int index, int button, int shift, double x, double y);
    void 售完资料选择_MouseUp(int index, int button, int shift, double x, double y);
    void 出售自动检测_Click();
    void 设定出货单_Click();
    void selectStoredSaleOptions();
    void offerDeliveryNoteByLayouts();

    // Category reorder
    void 调整排列_Click();
    void 预设排列_MouseUp(int button, int shift, double x, double y);
    void 修改排列_Click();
    void 储存新排列_Click();
    void 重新排列_MouseDown(int button, int shift, double x, double y);
    void 重新排列_MouseMove(int button, int shift, double x, double y);
    void 重新排列_MouseUp(int button, int shift, double x, double y);
    void 预设排列_MouseMove(int button, int shift, double x, double y);
    void 修改排列_MouseMove(int button, int shift, double x, double y);
    void 修改排列窗_MouseMove(int button, int shift, double x, double y);
    // Lays the panel out for the widest category (the tag of 历史宽度) and
    // the window's width.
    void placeReorderPanel();
    void widenReorderLists(double listWidth);

    // Sales analysis chart
    void 出售分析_Click();
    void 分析年_Click();
    void 年分析窗_MouseMove(int button, int shift, double x, double y);
    void fillAnalysisYears();
    void fitChartFigures();
    bool fillingYears_ = false;
};

}  // namespace tallyro
