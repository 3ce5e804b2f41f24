// The catalogue window, opened by the main window's catalogue button: the
// editor of what the counter sells.  Its frame holds three function tabs
// (list, add, modify) over the sales ranking board, the catalogue list with
// its column switches and category filter, the entry panel, the sales
// analysis chart and the panels of the other catalogue functions.  The
// behaviour is in the files named after each concern: 出售设定_外框 (frame,
// tabs and window buttons), 出售设定_清单 (catalogue list and ranking
// board) and 出售设定_分析 (sales analysis chart).
#pragma once

#include <string>
#include <vector>

#include "platform/currency.h"
#include "platform/forms/forms.h"

namespace tallyro {

class 出售设定 : public forms::Form {
public:
    出售设定();
    ~出售设定() override;

    // ---- Public operations, in slot order ----
    // Sizes and places the panels for the window size and draws the frame.
    void 排列功能位置();
    // Hides every panel; the list keeps its lines and the tabs their state.
    void 关闭所有视窗();
    // Loads the chosen product into the entry form.
    void 写入修改资料();
    // Fills the stock-material category list.
    void 写入库存种类();
    // Frames the entry panel with the shadow pieces, shows it and puts the
    // focus on the barcode box.
    void 绘制增加窗();
    // Frames the list with the shadow pieces and shows it with its options.
    void 绘制清单窗();
    // Totals and the ranking board.
    void 自动计算();

    // ---- Tabs and buttons on the window ----
    forms::ControlArray<forms::OptionButton> 功能选项{this};
    forms::CommandButton 删除{this, "删除出售"};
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

    // ---- Entry panel (its fields come with the entry form) ----
    forms::PictureBox 增加{this};
    forms::ComboBox 查询种类{&增加, forms::ComboStyle::DropdownList};
    forms::ListBox 库存清单{&增加};
    forms::PictureBox 建立表{&增加};
    forms::TextBox 条码编号{&建立表};
    forms::PictureBox 卖出改窗{&建立表};
    forms::ControlArray<forms::PictureBox> 日期选项{&建立表};
    forms::CommandButton 商品修改{&建立表, "修改"};
    forms::CommandButton 商品储存{&建立表, "储存"};
    forms::PictureBox 历史清单框{&增加};
    forms::Image 图形{&增加};

    // ---- Picture chooser frame ----
    forms::PictureBox 外框{this};
    forms::PictureBox 显示区{&外框};
    forms::VScrollBar VScroll1{&外框};

    // ---- Category reorder panel ----
    forms::PictureBox 修改排列窗{this};
    forms::ListBox 预设排列{&修改排列窗};
    forms::ListBox 修改排列{&修改排列窗};
    forms::CommandButton 储存新排列{&修改排列窗, "储存"};

    // ---- Sale settings panel ----
    forms::PictureBox 出货设定窗{this};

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

    // ---- Delivery-note designer (its working comes with the designer) ----
    forms::PictureBox 列印范围{this};
    forms::ControlArray<forms::Image> 关列印窗{&列印范围};
    forms::VScrollBar 卷轴上下{this};
    forms::HScrollBar 卷轴左右{this};
    forms::PictureBox 色彩选项{this};
    forms::PictureBox 显示设定窗{this};
    forms::ControlArray<forms::CheckBox> 列印显项{&显示设定窗};

    // ---- Keypad (placed and shown by the keypad) ----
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
    forms::Timer 功能滑出{this, 15};

    // ---- Window state ----
    int chosenProductIndex = 0;  // catalogue row chosen for modify or delete
    int hasMaterials = 0;
    int keypadTarget = 0;
    int keypadState = 0;
    Currency keypadAccumulator;
    std::string keypadOperator;
    int dateTarget = 0;
    bool designerLoading = false;
    // The catalogue row of each listed product, in table order.
    std::vector<int> listRows;
    // The multi-buy text of each catalogue row.
    std::vector<std::string> multiBuyTexts;

protected:
    void Form_Load() override;

private:
    void createTabsAndBoard();
    void createListControls();
    void createPanels();
    void createChart();
    void createDesignerHost();
    void createFrameControls();
    void wireEvents();

    // Frame, tabs and window buttons
    void 最大化设定_Timer();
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
    void 恢复预设_Timer();
    void clearTabs();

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

    // Sales analysis chart
    void 出售分析_Click();
    void 分析年_Click();
    void 年分析窗_MouseMove(int button, int shift, double x, double y);
    void fillAnalysisYears();
    bool fillingYears_ = false;
};

}  // namespace tallyro
