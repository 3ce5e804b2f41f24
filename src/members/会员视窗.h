// The members window, opened by the main window's members button.  Every
// member in one list, newest first under a header line, with a quick search
// by card, name or phone; the entry panel that adds a member or changes the
// chosen one, with its two date pickers; deleting a member; the spreadsheet
// export and the list print.  The behaviour is in the files named after
// each concern: 会员视窗_外框 (start-up, size, hints, picture buttons, exit),
// 会员视窗_清单 (loading, the list, the search, the export, modify and
// delete), 会员视窗_新增 (the entry panel), 会员视窗_点数 (the points
// setup with its reward grid) and 会员视窗_兑换 (redeeming goods rewards).
//
// The member file is read into `memberTable` when the window opens and
// again after every change, through the one-shot timer `读取会员资料`; the
// list is laid out after it by `自动排列`.  A file that does not read whole
// is shown as far as it reads, and no change is written to it while the
// window stays open.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "members/member_list.h"
#include "members/purchase_takeback.h"
#include "members/reward_file.h"
#include "platform/forms/forms.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

struct KeypadSurroundings;

class MemberKeypad;

class 会员视窗 : public forms::Form {
public:
    会员视窗();
    ~会员视窗() override;

    // ---- Public operations ----
    // Fills the reward table and the amount per point from the points table.
    void 读取积分();
    // Tidies every row of the reward table and rewrites the points table
    // from it; false when the write failed (said so, the file unchanged).
    bool 积点档案存档();
    // Lists the goods rewards for the chosen member and shows the
    // redemption panel, unless there is none.
    void 可兑换商品();
    // Rewrites the member file from `memberTable` (the caller reloads).
    bool 覆盖会员客户档案();
    // Empties the entry panel, leaves both modes and reloads the list.
    void 新增预设值();
    // Rebuilds the day list for the chosen year and month.
    void 天数查询();

    // ---- Frame ----
    forms::Label 标题栏{this};
    forms::Image 新增会员{this}, 修改会员{this}, 删除{this}, 积分{this};
    forms::Image 转至Excel{this};
    forms::Image 列印{this};
    forms::Image 离开{this};
    // 0 add, 1 modify: set by 新增会员 and 修改会员, never shown.
    forms::ControlArray<forms::OptionButton> 功能选项{this};

    // ---- Member list ----
    forms::ListBox 现有客户清单{this};
    // Measures list lines; its Tag: the widest line of the last layout, in twips.
    forms::Label 清单宽度{this};
    // Frames the list pressed last.
    forms::Shape 选择范围{this};
    forms::PictureBox 快速查询窗{this};
    forms::ControlArray<forms::Label> 查询标签{&快速查询窗};
    // 0 card number, 1 name, 2 phone.
    forms::ControlArray<forms::TextBox> 查询资料{&快速查询窗};

    // ---- Hint strip ----
    forms::PictureBox 说明框{this};
    forms::Label 操纵说明2{&说明框};
    forms::Label 操纵说明1{&说明框};
    forms::Label 总项数2{&说明框};
    forms::Label 总项数{&说明框};

    // ---- Entry panel ----
    forms::PictureBox 新增客户窗{this};
    forms::Image 新增底图{&新增客户窗};
    forms::ControlArray<forms::Label> 栏位标签{&新增客户窗};
    forms::TextBox 会员卡号{&新增客户窗}, 登记日期{&新增客户窗}, 消费金额{&新增客户窗}, 已兑点数{&新增客户窗},
        会员姓名{&新增客户窗}, 电话{&新增客户窗}, 生日{&新增客户窗}, 地址{&新增客户窗}, 备注{&新增客户窗};
    forms::CommandButton 客户储存{&新增客户窗, "储存"};
    forms::CommandButton 客户修改{&新增客户窗, "修改"};
    forms::Image 关闭新增{&新增客户窗};
    // The date pickers' lists, shared by the registration date and the birthday.
    forms::ListBox 年{this}, 月{this}, 日{this};

    // ---- Panels of the points, the rewards and a member's purchases ----
    forms::PictureBox 兑换窗A{this};
    forms::TextBox 兑点金额{&兑换窗A};  // the spending that earns one point
    forms::PictureBox 兑换窗B{this};
    forms::PictureBox 兑换商品窗{this};
    forms::Image 消费历史资料{this};
    forms::ListBox 消费清单{this};
    forms::PictureBox 删除或退货{this};
    forms::Image 确定删除{&删除或退货}, 确定退货{&删除或退货};
    forms::Label 关闭窗{&删除或退货};
    forms::PictureBox 数字框{this};

    // ---- Points setup and redemption (会员视窗_点数, 会员视窗_兑换) ----
    forms::ControlArray<forms::Label> 兑换标题{&兑换窗A};  // the line around the amount per point
    forms::Image 储存累点{&兑换窗A}, 关闭兑换{&兑换窗A};
    forms::ControlArray<forms::Label> 栏位标题{&兑换窗B};  // the grid's column captions
    // The reward table, rows 0 to 16: the only copy of the points table in memory.
    forms::ControlArray<forms::TextBox> 兑点数{&兑换窗B};
    forms::ControlArray<forms::ComboBox> 优惠方式{&兑换窗B};
    forms::ControlArray<forms::TextBox> 兑商品{&兑换窗B}, 兑存量{&兑换窗B}, 兑备注{&兑换窗B};
    // Frames the grid's box under the pointer; its Tag names it ("3B") or is "N".
    forms::Shape 位置框{&兑换窗B};
    forms::ControlArray<forms::Label> 兑换栏名{&兑换商品窗};
    forms::ControlArray<forms::Line> 上下线{&兑换商品窗};
    forms::ControlArray<forms::Label> 兑换字A{&兑换商品窗}, 兑换字B{&兑换商品窗}, 兑换字C{&兑换商品窗},
        兑换字D{&兑换商品窗};
    forms::ControlArray<forms::CommandButton> 确定兑换{&兑换商品窗};
    // Highlights a display row; its Tag holds the row, "100" for none.
    forms::Shape 亮起框{&兑换商品窗};
    forms::Image 关闭兑换B{&兑换商品窗};

    // ---- Timers (one-shot) ----
    forms::Timer 读取会员资料{this, 250};
    forms::Timer 自动排列{this, 150};

    // ---- Window state ----
    MemberTable memberTable;
    int memberCount = 0;
    // The table row chosen in the list; a load keeps it.
    int selectedMember = 0;
    // The file's lines that gave no member (damaged, or past the member
    // limit), written back in their places by every rewrite.
    KeptLines keptLines;
    // The damaged lines are named once an opening, not at every reload.
    bool damageReported = false;
    // Refuses every write of the member file once it could not be read.
    SaveGuard memberFileGuard;
    // The spreadsheet text of the last layout.
    std::string 转换区;
    // 1 while the registration-date picker is open, 2 the birthday's, 0 none.
    int dateTarget = 0;
    // The code of the box the keypad types into (see member_keypad.h); empty
    // until a box opens it.
    std::string keypadTarget;
    std::unique_ptr<MemberKeypad> memberKeypad;
    // The reward table row each display row of the redemption panel shows.
    std::vector<int> listedRewardRows;

    // Shown with its entry panel open (no member file yet), the window gives
    // the name box the focus, which it cannot take while the window loads.
    void setVisible(bool visible) override;

protected:
    void Form_Load() override;

private:
    // The keypad (会员视窗_数字框)
    void createMemberKeypad();
    // The keypad's steps of an opener: the target, the panel at its design
    // place (left, top) beside the box of `form` or, where that would cover
    // the box or what the person needs next, at the nearest free place;
    // `alsoNeeded` is never covered either.  In front and shown.
    void openKeypad(std::string target, const forms::TextBox& box, const forms::Container& form, double left,
                    double top, const forms::Control* alsoNeeded = nullptr);
    // What the keypad keeps clear of, with the hint line and `alsoNeeded`.
    KeypadSurroundings withHintLine(KeypadSurroundings around, const forms::Control* alsoNeeded) const;
    // Opens the keypad on `box` at the design place (left, top) in the
    // surroundings that `around` works out.
    void showKeypad(std::string target, const forms::TextBox& box, double left, double top,
                    std::function<KeypadSurroundings()> around);
    // Beside row `row` of a reward column: 600 above it, 120 right of it;
    // the row's kind of reward, which shows once the row has its points,
    // stays free.  The table is a grid: its form is the box's row, and the
    // other rows' boxes and the headings are kept clear.
    void openKeypadBesideRow(std::string target, int row, const forms::TextBox& box);
    void 兑点数_Click(int row);
    void 兑存量_Click(int row);

    void createFrame();
    void createList();
    void createHintStrip();
    void createEntryPanel();
    void createOtherPanels();
    void wireFrame();
    void wireList();
    void wireEntryPanel();

    // Start-up, size, hints, picture buttons, exit (会员视窗_外框.cpp)
    void sizeForScreen();
    void setHint(const std::string& text) { 操纵说明1.setCaption(text); }
    void Form_MouseMove(int button, int shift, double x, double y);
    void 操纵说明1_Change();
    void 查询资料_MouseMove(int index, int button, int shift, double x, double y);
    void 删除_MouseMove(int button, int shift, double x, double y);
    void 删除_MouseDown(int button, int shift, double x, double y);
    void 删除_MouseUp(int button, int shift, double x, double y);
    void 修改会员_MouseMove(int button, int shift, double x, double y);
    void 新增会员_MouseMove(int button, int shift, double x, double y);
    void 新增会员_Click();
    void 修改会员_Click();
    void 现有客户清单_MouseMove(int button, int shift, double x, double y);
    void 离开_MouseMove(int button, int shift, double x, double y);
    void 离开_MouseDown(int button, int shift, double x, double y);
    void 离开_MouseUp(int button, int shift, double x, double y);
    void 离开_Click();
    void 转至Excel_MouseDown(int button, int shift, double x, double y);
    void 转至Excel_MouseMove(int button, int shift, double x, double y);
    void 转至Excel_MouseUp(int button, int shift, double x, double y);
    void 现有客户清单_MouseDown(int button, int shift, double x, double y);
    void 消费清单_MouseDown(int button, int shift, double x, double y);
    // Frames the pressed list and hands its print code to the list-print
    // dialog when the list holds more than its header line.
    void choosePrintSubject(const forms::ListBox& pressed, const char* code);
    // Hides the purchase history, and the frame when it marks the history
    // as the list to print.
    void hidePurchaseHistory();
    void fitMemberListToPurchases(bool purchasesShown);
    void 列印_Click();
    void 关闭窗_MouseMove(int button, int shift, double x, double y);
    void showDeleteEnabled(bool enabled);
    void showModifyEnabled(bool enabled);

    // Loading, the list, the search, the export, modify and delete (会员视窗_清单.cpp)
    void 读取会员资料_Timer();
    void reportUnreadFile(const MemberFileContent& content);
    void showMemberCount();
    void 自动排列_Timer();
    void 查询资料_Change(int index);
    void 现有客户清单_Click();
    // Clears the list's choice; its Click runs but leaves the mode as it is.
    void clearListChoice();
    void hidePointsAndPurchasePanels();
    void fillEntryFrom(const MemberRecord& member);
    void 删除_Click();
    void 客户修改_Click();
    // Cleans card, name, phone, address and remark; false (after saying
    // so) when no name is left.  An empty registration date becomes today.
    bool cleanEntry();
    MemberRecord entryRecord() const;
    bool isMemberRow(int row) const { return row >= 0 && row < memberCount; }
    // Whether the member file may be written now (a message when not).
    bool memberFileWritable() const;
    // After a change: the file as it is now, read again.
    void reloadMembers() { 读取会员资料.setEnabled(true); }
    bool clearingListChoice_ = false;

    // Entry panel (会员视窗_新增.cpp)
    bool addMode() const { return 功能选项[0].Value(); }
    bool modifyMode() const { return 功能选项[1].Value(); }
    void 功能选项_Click(int index);
    void showSpendingFields(bool shown);
    void hideDateLists();
    void 会员卡号_Click();
    void 会员卡号_KeyPress(int& keyAscii);
    void 会员姓名_Change();
    void 会员姓名_Click();
    void 会员姓名_KeyPress(int& keyAscii);
    void 电话_Click();
    void 电话_KeyPress(int& keyAscii);
    void 地址_Click();
    void 地址_KeyPress(int& keyAscii);
    void 备注_Click();
    void 备注_KeyPress(int& keyAscii);
    void 已兑点数_Click();
    void 已兑点数_KeyPress(int& keyAscii);
    void 消费金额_Click();
    void 消费金额_KeyPress(int& keyAscii);
    void 登记日期_Click();
    void 登记日期_KeyPress(int& keyAscii);
    void 生日_Click();
    void 生日_KeyPress(int& keyAscii);
    // Shows the three date lists from `left`, the years `first` to `last`.
    void openDatePicker(int target, double left, int firstYear, int lastYear);
    void 年_Click();
    void 月_Click();
    void 日_Click();
    void 客户储存_Click();
    void 新增客户窗_Click();
    void 新增底图_MouseMove(int button, int shift, double x, double y);
    void 关闭新增_MouseMove(int button, int shift, double x, double y);
    void 关闭新增_MouseDown(int button, int shift, double x, double y);

    // Points setup: the panel, the amount per point, saving (会员视窗_点数.cpp)
    void createPointsPanels();
    void createRewardGrid();
    void wirePointsPanels();
    void 积分_MouseDown(int button, int shift, double x, double y);
    void 积分_MouseUp(int button, int shift, double x, double y);
    void 积分_Click();
    void 关闭兑换_Click();
    void 储存累点_Click();
    void 兑换窗A_MouseMove(int button, int shift, double x, double y);
    void 储存累点_MouseMove(int button, int shift, double x, double y);
    void 关闭兑换_MouseMove(int button, int shift, double x, double y);
    void 兑点金额_Click();
    void drawPanelOutline(forms::PictureBox& panel);
    RewardRow rewardRowOnScreen(int row) const;
    void showRewardRow(int row, const RewardRow& shown);
    // The reward grid's input rules (会员视窗_点数.cpp)
    void 兑点数_Change(int row);
    void 优惠方式_Change(int row);
    void 优惠方式_Click(int row);
    void 兑商品_Change(int row);
    void 兑商品_Click(int row);
    void 兑商品_KeyPress(int row, int& keyAscii);
    void 兑备注_Click(int row);
    void 兑点数_MouseMove(int row, int button, int shift, double x, double y);
    void 兑商品_MouseMove(int row, int button, int shift, double x, double y);
    void 兑存量_MouseMove(int row, int button, int shift, double x, double y);
    void 兑备注_MouseMove(int row, int button, int shift, double x, double y);
    // Frames `box` (its code e.g. "3B") unless the frame is already there,
    // giving the box the focus.
    void frameRewardBox(forms::TextBox& box, const std::string& code, double left, double width, double above);
    void releaseHoverFrame();
    void 兑换窗B_MouseMove(int button, int shift, double x, double y);
    void 总项数_Change();
    bool discountRow(int row) const { return 优惠方式[row].Text() == kDiscountReward; }

    // Redemption (会员视窗_兑换.cpp)
    void createRedemptionPanel();
    void wireRedemptionPanel();
    void 现有客户清单_DblClick();
    void 确定兑换_Click(int index);
    void 确定兑换_MouseMove(int index, int button, int shift, double x, double y);
    void 兑换商品窗_MouseMove(int button, int shift, double x, double y);
    void 关闭兑换B_MouseUp(int button, int shift, double x, double y);
    void highlightRedemptionRow(int row);

    // ---- A member's purchases, with their delete and return (会员视窗_记录.cpp) ----
public:
    // Reads the purchases of the member at `selectedMember` from the sales
    // files and lists them in `消费清单`.
    void 读取购买史();
    // Explains the button of `删除或退货` under the mouse.
    forms::Label 按钮说明{&删除或退货};
    PurchaseHistory purchaseHistory;
    // The history row chosen in the list, and the name of its month file.
    int selectedHistoryRow = -1;
    std::string selectedSaleFile;

private:
    void setUpPurchaseHistory();
    void 消费清单_Click();
    void 消费清单_MouseMove(int button, int shift, double x, double y);
    void 确定删除_Click();
    void 确定退货_Click();
    void 确定删除_MouseMove(int button, int shift, double x, double y);
    void 确定退货_MouseMove(int button, int shift, double x, double y);
    void 确定删除_MouseDown(int button, int shift, double x, double y);
    void 确定退货_MouseDown(int button, int shift, double x, double y);
    void 确定删除_MouseUp(int button, int shift, double x, double y);
    void 确定退货_MouseUp(int button, int shift, double x, double y);
    // The listed line of the chosen row, when it still stands in its file
    // and the chosen member is the history's; otherwise says so, reads the
    // history again and gives nothing.
    std::optional<ListedPurchase> stillListedPurchase();
    // Removes the chosen line from its month file; false (said, the history
    // read again) when it is no longer there or the file was not written.
    bool takeChosenLineOut(SaleLineRecord& removed);
    // Asks whether to delete or return the chosen line.
    bool confirmTakeBack(const char* action, const char* consequence);
    MemberRecord& chosenMember() { return memberTable.rows[static_cast<std::size_t>(selectedMember)]; }
    void readSharedTablesAgain();
};

}  // namespace tallyro
