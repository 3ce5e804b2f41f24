// The address-book window, opened by the main window's address-book button.
// It lists the shop's suppliers, customers and service trades newest first,
// one kind or all, narrowed by the beginning of a company, a contact or a
// phone or fax number, in the columns the user ticks (the tab and the
// columns are kept in the settings).  Its entry panel adds an entry, or
// changes the one double-clicked in the list; the delete button removes the
// chosen one.  The list is printed through the list-print dialog or copied
// to the clipboard for a spreadsheet.
//
// The behaviour is in the files named after each concern: E_1 (controls and
// opening), E_1_清单 (loading, tabs, search, layout and view), E_1_新增 (the
// entry panel, saving, changing and deleting) and E_1_汇出 (export and print).
#pragma once

#include <string>
#include <vector>

#include "members/address_book_file.h"
#include "members/address_list.h"
#include "platform/forms/forms.h"

namespace tallyro {

class E_1 : public forms::Form {
public:
    E_1();

    // ---- Public operations ----
    // Removes the entry of the chosen list row from the file; false when the
    // file was left as it was (reported).
    bool 删除电话簿();
    // Cleans the panel's texts, appends its entry, closes and clears the
    // panel and starts the loader; false when the write failed (reported),
    // the panel then staying as it is.
    bool 新增电话簿();
    // Enables the mode's save button once a kind is chosen and a contact typed.
    void 可否存档();
    // Lists every loaded entry.
    void 重新写入();
    // Takes the listed rows as the search base.
    void 查询定型();
    // Empties the panel's boxes and kind.
    void 新增预设值();

    // ---- Title and picture buttons ----
    forms::Label 标题栏{this};
    forms::Image 新增话簿{this};
    forms::Image 修改话簿{this};
    forms::Image 删除{this};
    forms::Image 转至Excel{this};
    forms::Image 列印{this};
    forms::Image 离开{this};

    // ---- Search panel; its Tag holds the current kind tab ----
    forms::PictureBox 查询功能窗{this};
    forms::Label 寻找标题{&查询功能窗, "寻找功能"};
    // 0 "服务业", 1 "客户", 2 "厂商", 3 "全部".
    forms::ControlArray<forms::OptionButton> 文字寻找{&查询功能窗};
    // 0 by company, 1 by contact, 2 by phone or fax; 查询说明 their captions.
    forms::ControlArray<forms::Label> 查询说明{&查询功能窗};
    forms::ControlArray<forms::TextBox> 查询B{&查询功能窗};
    forms::Image 清除表格{&查询功能窗};

    // ---- The list ----
    forms::PictureBox 显示选项窗2{this};
    forms::ControlArray<forms::CheckBox> 显示选项B{&显示选项窗2};
    forms::ListBox 话簿清单2{this};
    // Measures list lines; its Tag: the widest of a layout.
    forms::Label 清单宽度{this};
    forms::Label 修改说明{this, "点击清单 二下进行修改"};

    // ---- Entry panel ----
    forms::PictureBox 新增话簿窗2{this};
    // 0 "服务业", 1 "客户", 2 "厂商".
    forms::ControlArray<forms::OptionButton> 类别{&新增话簿窗2};
    forms::TextBox 公司名称{&新增话簿窗2}, 服务项目{&新增话簿窗2}, 姓名{&新增话簿窗2}, 电话{&新增话簿窗2},
        传真{&新增话簿窗2}, 地址2{&新增话簿窗2}, 网址{&新增话簿窗2}, 信箱2{&新增话簿窗2}, 备注2{&新增话簿窗2};
    forms::CommandButton 话簿储存2{&新增话簿窗2, "储存"};
    forms::CommandButton 话簿修改2{&新增话簿窗2, "修改"};
    // The entry's close mark: a picture button, so that Tab reaches it and
    // Space closes the entry as a click does.
    forms::Image 关闭新增窗{&新增话簿窗2};
    // The captions of the kind choice and of the nine boxes.
    forms::ControlArray<forms::Label> 栏位说明{&新增话簿窗2};
    // The panel's mode, never shown: 0 add, 1 modify, neither: closed.
    forms::ControlArray<forms::OptionButton> 功能选项{this};

    // ---- Timers (one-shot) ----
    forms::Timer 读电话簿资料{this, 250};
    forms::Timer 自动排列{this, 150};

    // ---- Window state ----
    // The loaded entries in file order (at most kAddressBookLimit): an
    // entry's index is its position in the file.
    std::vector<AddressBookEntry> addressBookTable;
    // The rows the list shows, and the rows a search narrows (the tab's).
    std::vector<AddressRow> addressListRows;
    std::vector<AddressRow> addressSearchRows;
    // The row of the list line last chosen; -1 when none (every rebuild of
    // the list forgets it).
    int selectedAddressRow = -1;
    // The entry loaded into the panel for a change; -1 when none.
    int editedEntry = -1;
    // False from the loader until the layout after it.
    bool addressListDrawn = false;
    // True while the opening restores the tab and columns.
    bool viewRestoring = false;
    // The damaged lines of the file have been named since the opening.
    bool damageReported = false;
    // The caption of the kind chosen in the panel, or "".
    std::string entryKindChoice;

protected:
    void Form_Load() override;

private:
    void createButtons();
    void createSearchPanel();
    void createList();
    void createEntryPanel();
    void wireList();
    void wireEntryPanel();
    void wireExport();

    // Loading, tabs, search, layout and view
    void 读电话簿资料_Timer();
    void 文字寻找_Click(int index);
    void 查询B_Change(int index);
    void 查询B_Click(int index);
    void 查询B_GotFocus(int index);
    void 自动排列_Timer();
    void 显示选项B_Click(int index);
    void 话簿清单2_Click();
    void 话簿清单2_MouseDown(int button, int shift, double x, double y);
    void 清除表格_MouseDown(int button, int shift, double x, double y);
    void 清除表格_MouseMove(int button, int shift, double x, double y);
    void 清除表格_MouseUp(int button, int shift, double x, double y);
    void 查询功能窗_MouseMove(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);
    void 离开_Click();
    void 离开_MouseMove(int button, int shift, double x, double y);
    void 离开_MouseDown(int button, int shift, double x, double y);
    void 离开_MouseUp(int button, int shift, double x, double y);
    void reportDamagedLines(const std::vector<long>& lines);
    void restoreView();
    void storeView();
    int currentTab() const;
    AddressColumnChoice shownColumns() const;
    // The rows changed: the list's lines no longer stand for them until the
    // next layout, so no line chosen before may be deleted or changed.
    void forgetChosenRow();
    void emptySearchBoxes();
    bool listLinesMatchRows = false;

    // The entry panel
    void 新增话簿_Click();
    void 功能选项_Click(int index);
    void 话簿清单2_DblClick();
    void 类别_Click(int index);
    void 姓名_Change();
    void 话簿储存2_Click();
    void 话簿修改2_Click();
    void 删除_Click();
    void 删除_MouseDown(int button, int shift, double x, double y);
    void 删除_MouseUp(int button, int shift, double x, double y);
    void 关闭新增窗_Click();
    std::vector<forms::TextBox*> entryBoxes();
    void cleanEntryBoxes();
    AddressBookEntry entryOfPanel() const;
    // After a save or change: closes and clears the panel, starts the loader.
    void closePanelAndReload();
    void openAddMode();
    void disableDelete();

    // Export and print
    void 列印_Click();
    void enablePrint(bool enabled);
    void 列印_MouseDown(int button, int shift, double x, double y);
    void 列印_MouseUp(int button, int shift, double x, double y);
    void 转至Excel_MouseMove(int button, int shift, double x, double y);
    void 转至Excel_MouseDown(int button, int shift, double x, double y);
    void 转至Excel_MouseUp(int button, int shift, double x, double y);
};

}  // namespace tallyro
