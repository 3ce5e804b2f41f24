// The repairs window, opened by the main window's repairs button: the repair
// orders from intake to collection.  Its frame with the hint line and the
// exit; the board of two paged panels (repaired orders on the left with
// their collect buttons, orders in repair on the right); the order panel
// that takes a new order in, with the goods picker over the stock's
// categories, names and specs; the calendar that fills the date fields;
// opening a stored order to view, complete or modify it, with the fee total
// and the board's pointer tracking; the collected list with its export and
// list print; and the repair ticket, laid out and printed from its sheet.
//
// The orders are held in `repairTable` (see repair_store.h); every change
// writes the file, shows its completion message and then starts the loader
// `读取会员资料`, which reads the file again and redraws the board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/forms/forms.h"
#include "repairs/repair_store.h"

namespace tallyro {

class RepairKeypad;

// The hint line as the window opens, and again whenever the board is drawn anew.
inline constexpr const char* kOpeningHint = "请选择 新增 修改 删除 功能 ";

class 维修视窗 : public forms::Form {
public:
    维修视窗();
    ~维修视窗() override;

    // ---- Public operations ----
    // Writes the whole repair file again from the table.
    bool 覆盖档案();
    // Enables the save buttons when customer, phone, goods and fault are filled.
    void 可否储存();
    // Enables the repaired button when date repaired and place are filled.
    void 可否修好();
    // Fills the first page of both board panels.
    void 写入表格();
    // Redraws the in-repair panel at the page offset in the Tag of `修选窗B`.
    void 续查维修资料();
    // Redraws the repaired panel at the page offset in the Tag of `修选窗A`.
    void 续查修好资料();
    // Draws the order panel for its current height and shows it.
    void 绘制资料表();
    // Fills the goods picker for the level in the Tag of `历史清单`.
    void 写入历史清单();
    // Lays out the calendar's day grid for the month of `选择日期`.
    void 排列日期();
    // Shows order `selectedRepair` read-only in the order panel at full height.
    void 修好商品资料();

    // ---- Frame ----
    forms::Label 标题栏{this};
    forms::Image 新增维修{this};
    forms::Image 修好查询{this};
    forms::Image 删除{this};
    forms::Image 转至Excel{this};
    forms::Image 列印清单{this};
    forms::Image 离开{this};
    forms::PictureBox 说明框{this};
    forms::Label 操纵说明2{&说明框};
    forms::Label 操纵说明1{&说明框};
    // The info box: what the row under the pointer holds.
    forms::ControlArray<forms::Label> 文字说明{this};
    forms::ControlArray<forms::Label> 查询{this};
    // The window's own pictures of its buttons.
    forms::Image 新增图1{this}, 新增图2{this};
    forms::Image 删除图1{this}, 删除图2{this}, 删除灰{this};
    forms::Image 查询图1{this}, 查询图2{this}, 查询灰{this};
    forms::ControlArray<forms::Image> 上图{this};
    forms::ControlArray<forms::Image> 下图{this};
    forms::ControlArray<forms::Image> 修改图{this};

    // ---- Board: repaired panel (A) and in-repair panel (B) ----
    forms::PictureBox 维修窗A{this};
    forms::ControlArray<forms::Label> 表头A{&维修窗A};
    // The row areas lie under the rows; their Tags: the row last tracked
    // under the pointer, "99" outside the rows.
    forms::PictureBox 已修区{&维修窗A};
    forms::Shape 亮起框{&维修窗A};
    forms::ControlArray<forms::Label> 兑换字A{&维修窗A};
    forms::ControlArray<forms::Label> 兑换字B{&维修窗A};
    forms::ControlArray<forms::Label> 兑换字C{&维修窗A};
    forms::ControlArray<forms::Label> 兑换字D{&维修窗A};
    forms::ControlArray<forms::CommandButton> 确定取走{&维修窗A};
    forms::PictureBox 维修窗B{this};
    forms::ControlArray<forms::Label> 表头B{&维修窗B};
    forms::PictureBox 送修区{&维修窗B};
    forms::Shape 位置框{&维修窗B};  // its Tag: the row it frames
    forms::ControlArray<forms::Label> 送修字A{&维修窗B};
    forms::ControlArray<forms::TextBox> 送修字B{&维修窗B};
    forms::ControlArray<forms::TextBox> 送修字C{&维修窗B};
    forms::ControlArray<forms::Label> 送修字D{&维修窗B};
    // Page-button boxes; the Tag of each is its panel's page offset.
    forms::PictureBox 修选窗A{this};
    forms::Image A窗上选{&修选窗A}, A窗下选{&修选窗A};
    forms::PictureBox 修选窗B{this};
    forms::Image B窗上选{&修选窗B}, B窗下选{&修选窗B};

    // ---- Collected list ----
    forms::ListBox 维修资料清单{this};
    forms::Image 关闭清单{this};
    forms::Label 清单宽度{this};  // its Tag: the list's measured width
    forms::Timer 自动排列{this, 150};

    // ---- Order panel ----
    forms::PictureBox 新增维修窗{this};
    forms::ControlArray<forms::Image> 圆角{&新增维修窗};
    forms::ControlArray<forms::Label> Label1{&新增维修窗};
    forms::TextBox 送修人{&新增维修窗};
    forms::TextBox 电话{&新增维修窗};
    forms::TextBox 购买日期{&新增维修窗};
    forms::TextBox 送修商品{&新增维修窗};
    forms::TextBox 商品金额{&新增维修窗};
    forms::TextBox 故障现象{&新增维修窗};
    forms::TextBox 备注{&新增维修窗};
    forms::TextBox 登记日期{&新增维修窗};
    forms::TextBox 修好日期{&新增维修窗};
    forms::TextBox 维修费{&新增维修窗};
    forms::TextBox 手续费{&新增维修窗};
    forms::TextBox 修理位置{&新增维修窗};
    forms::Label 维修总额{&新增维修窗};
    forms::CommandButton 修好储存{&新增维修窗, "已修好"};
    forms::CommandButton 储存修改{&新增维修窗, "修改"};
    forms::CommandButton 新增储存{&新增维修窗, "储存"};
    forms::Image 列印钮{&新增维修窗};
    forms::Image 修改{&新增维修窗};  // its Tag: the modify mode
    forms::Image 关闭新增{&新增维修窗};

    // ---- Goods picker ----
    forms::PictureBox 历史清单框{this};
    forms::ListBox 历史清单{&历史清单框};  // its Tag: the picker level
    forms::Label 历史宽度{this};         // measures entries; its Tag: the widest

    // ---- Keypad (its keys belong to the keypad) ----
    forms::PictureBox 数字框{this};

    // ---- Calendar ----
    forms::PictureBox 日期框{this};
    forms::Image 日期底图{&日期框};
    forms::Shape 日期处{&日期框};
    forms::TextBox 选择日期{&日期框};
    forms::Label 关闭日期{&日期框, "╳"};
    forms::ControlArray<forms::Label> 星期字{&日期框};
    forms::ControlArray<forms::Label> 日期字{&日期框};
    forms::Label 今天{&日期框, "今 天"};
    forms::ControlArray<forms::Label> 年字{&日期框};
    forms::ControlArray<forms::Label> 月字{&日期框};
    forms::Image 日期边{&日期框};

    // ---- Repair ticket ----
    forms::PictureBox 列印纸张{this};
    forms::Shape 框架{&列印纸张};
    forms::ControlArray<forms::Line> 框线{&列印纸张};
    forms::ControlArray<forms::Label> 格式标签{&列印纸张};
    forms::TextBox 列印备注{&列印纸张};
    forms::TextBox 规定说明{&列印纸张};
    forms::TextBox 修改区{&列印纸张};  // its Tag: the label being edited ("" or "99": none)
    forms::CommandButton 储存标签{&列印纸张, "储存标签"};
    forms::CommandButton 列印签收单{&列印纸张, "确定列印"};
    forms::Image 关闭功能{&列印纸张};

    // ---- Timers ----
    forms::Timer 读取会员资料{this, 250};

    // ---- Window state ----
    RepairTable repairTable;
    int selectedRepair = 0;        // the record index of the order open in the panel
    std::string keypadTarget;      // the field the keypad types into (see repair_keypad.h)
    std::unique_ptr<RepairKeypad> repairKeypad;
    int dateTarget = 0;            // 1 purchase date, 2 registration date, 3 date repaired
    // The record index of each collected order of the list's last build, in file order.
    std::vector<int> collectedRecordIndex = std::vector<int>(kRepairSlots, 0);

protected:
    void Form_Load() override;

private:
    friend class RepairKeypad;
    void createFrame();
    void createBoard();
    // The two panels across the window's width, with what lies on them.
    void placeBoard();
    void createOrderPanel();
    void createPicker();
    void createCalendar();
    void createTicket();
    void wireFrame();
    void wireBoard();
    void wireOrderPanel();
    void wireCalendar();
    void wireOpening();
    void wireCollectedList();
    void wireTicket();

    // Frame (维修视窗_外框.cpp)
    void sizeForScreen();
    void setHint(const std::string& text) { 操纵说明1.setCaption(text); }
    void Form_MouseMove(int button, int shift, double x, double y);
    void 操纵说明1_Change();
    void 离开_MouseMove(int button, int shift, double x, double y);
    void 离开_MouseDown(int button, int shift, double x, double y);
    void 离开_MouseUp(int button, int shift, double x, double y);
    void 离开_Click();
    void 列印清单_MouseUp(int button, int shift, double x, double y);

    // Orders and the file (维修视窗_资料.cpp)
    void 读取会员资料_Timer();
    void 新增储存_Click();
    void 修好储存_Click();
    void 确定取走_Click(int index);
    void 删除_Click();
    void 删除_MouseDown(int button, int shift, double x, double y);
    void 删除_MouseUp(int button, int shift, double x, double y);
    void 储存修改_Click();
    RepairRecord panelFields() const;
    bool isLoadedOrder(int recordIndex) const;
    void forgetChosenOrder();
    void disableDelete();  // with its grey picture
    void enableDelete();
    void showBoard(bool visible);
    bool damageReported_ = false;

    // Board (维修视窗_表格.cpp)
    void clearRowA(int row);
    void clearRowB(int row);
    void fillRowA(int row, int slot);
    // Lays the repaired panel's name, phone and fee columns for the page's
    // rows (the first `rows`), their headings over them.
    void layRepairedColumns(int rows);
    void fillRowB(int row, int slot);
    void 修选窗A_MouseMove(int button, int shift, double x, double y);
    void 修选窗B_MouseMove(int button, int shift, double x, double y);
    void redrawPanel(int state, forms::PictureBox& box, forms::Image& up, forms::Image& down);
    void turnPage(forms::PictureBox& box, int step);
    void 确定取走_MouseMove(int index, int button, int shift, double x, double y);
    void 送修区_MouseMove(int button, int shift, double x, double y);
    void 已修区_MouseMove(int button, int shift, double x, double y);
    void 维修窗B_MouseMove(int button, int shift, double x, double y);
    void 维修窗A_MouseMove(int button, int shift, double x, double y);
    void showInRepairOrderInfo(int row);
    void showRepairedOrderInfo(int row);

    // Opening, completing and modifying an order (维修视窗_修好.cpp)
    void 兑换字_Click(int row);
    void 送修字B_Click(int row);
    void 修改_MouseMove(int button, int shift, double x, double y);
    void 修改_MouseDown(int button, int shift, double x, double y);
    void 修改_MouseUp(int button, int shift, double x, double y);
    void 修好日期_Click();
    void 修理位置_Click();
    void 维修费_Click();
    void 手续费_Click();
    void 维修费_KeyPress(int& keyAscii);
    void 手续费_KeyPress(int& keyAscii);
    void 修理位置_KeyPress(int& keyAscii);
    void 维修费_Change();
    void fillIntakeFields(const RepairRecord& order);
    void showOpenedOrder(double height);

    // Collected list (维修视窗_清单.cpp)
    void 修好查询_MouseDown(int button, int shift, double x, double y);
    void 修好查询_MouseMove(int button, int shift, double x, double y);
    void 修好查询_MouseUp(int button, int shift, double x, double y);
    void 自动排列_Timer();
    void 维修资料清单_Click();
    void 维修资料清单_DblClick();
    void 关闭清单_MouseMove(int button, int shift, double x, double y);
    void 转至Excel_MouseDown(int button, int shift, double x, double y);
    void 转至Excel_MouseMove(int button, int shift, double x, double y);
    void 转至Excel_MouseUp(int button, int shift, double x, double y);
    void 列印清单_MouseDown(int button, int shift, double x, double y);
    void 列印清单_MouseMove(int button, int shift, double x, double y);
    int listedRecordIndex() const;

    // Repair ticket (维修视窗_列印.cpp)
    void 列印钮_MouseDown(int button, int shift, double x, double y);
    void 列印钮_MouseMove(int button, int shift, double x, double y);
    void 列印钮_MouseUp(int button, int shift, double x, double y);
    void 格式标签_Click(int index);
    void 格式标签_Change(int index);
    void 修改区_Change();
    void 储存标签_Click();
    void 列印签收单_Click();
    void 关闭功能_Click();

    // Order panel and picker (维修视窗_新增.cpp)
    void 新增维修_MouseMove(int button, int shift, double x, double y);
    void 新增维修_MouseUp(int button, int shift, double x, double y);
    void 关闭新增_MouseMove(int button, int shift, double x, double y);
    void 关闭新增_MouseDown(int button, int shift, double x, double y);
    void 关闭新增_MouseUp(int button, int shift, double x, double y);
    void 新增维修窗_Click();
    void 新增维修窗_MouseMove(int button, int shift, double x, double y);
    void hidePopups(bool keypad, bool calendar, bool picker);
    bool boardHoldsTheFocus() const;
    // The order panel's first field, in reading order, that can take the keys.
    void focusFirstOpenField();
    // The keypad on `box` of the order panel: the target, then the panel
    // 120 twips below the box and 360 left of it unless it would cover the
    // box or another box, a button or the hint line there, in front and
    // shown.
    void openKeypadBelow(const char* target, const forms::TextBox& box);
    void createRepairKeypad();
    void placeBelow(forms::Control& popup, const forms::TextBox& field, double leftShift);
    void openCalendarFor(forms::TextBox& field, int target);
    void 送修人_Click();
    void 电话_Click();
    void 故障现象_Click();
    void 备注_Click();
    void 商品金额_Click();
    void 购买日期_Click();
    void 登记日期_Click();
    void 送修商品_Click();
    void dateField_KeyPress(int& keyAscii, void (维修视窗::*open)());
    void 送修人_KeyPress(int& keyAscii);
    void 电话_KeyPress(int& keyAscii);
    void 送修商品_KeyPress(int& keyAscii);
    void 商品金额_KeyPress(int& keyAscii);
    void 故障现象_KeyPress(int& keyAscii);
    void 备注_KeyPress(int& keyAscii);
    void 历史清单_Click();
    void keepTypingGoods();

    // Calendar (维修视窗_日期.cpp)
    void 今天_Click();
    void 日期字_Click(int index);
    void 年字_MouseUp(int index, int button, int shift, double x, double y);
    void 月字_MouseUp(int index, int button, int shift, double x, double y);
    void 关闭日期_Click();
    void 日期底图_MouseMove(int button, int shift, double x, double y);
    void 日期边_MouseMove(int button, int shift, double x, double y);
    void 关闭日期_MouseMove(int button, int shift, double x, double y);
    void 今天_MouseMove(int button, int shift, double x, double y);
    void 年字_MouseMove(int index, int button, int shift, double x, double y);
    void 月字_MouseMove(int index, int button, int shift, double x, double y);
    void pickDate(const Date& date);
    void 选择日期_KeyDown(int& keyCode, int shift);
    void setCalendarWidth(bool widened);
    void highlight(forms::ControlArray<forms::Label>& labels, int index);
    void hoverLabel(forms::ControlArray<forms::Label>& labels, int index);
    void moveMarker(int cell, int day);
};

}  // namespace tallyro
