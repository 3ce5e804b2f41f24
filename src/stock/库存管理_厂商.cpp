// The supplier pick list: the company names the address book keeps for one
// kind of entry (suppliers, customers or service trades), in file order,
// offered under the entry panel's supplier field, which takes no typing; a
// pick fills the field.
#include "stock/库存管理.h"

#include <algorithm>

#include "catalogue/entry_rules.h"
#include "frame/window_frame.h"
#include "members/address_book_file.h"
#include "platform/number.h"
#include "stock/stock_design.h"
#include "stock/stock_entry.h"

namespace tallyro {

using stock_design::closeButton;
using stock_design::hiddenPanel;
using stock_design::kPanel;

namespace {

constexpr double kPanelLeft = 3480, kPanelTop = 1800, kPanelWidth = 2745, kPanelHeight = 4620;
// Under the entry panel's foot the pick list keeps this much room.
constexpr double kPanelFootRoom = 60;
constexpr double kListWidth = 2520;
// The list stands 120 twips inside the panel on either side.
constexpr double kListMargin = 120;

// Stand in the list when the address book has no entry of the kind; never taken.
constexpr const char* kNoSupplierHint = "查无进货厂商";
constexpr const char* kAddSupplierHint = "请至 通讯功能中增加";

constexpr const char* kSupplierFieldHint =
    "若在库存商品记录进货厂商，可查询该厂商的库存商品有哪些，若无需要可不用输入 (建议使用)";

}  // namespace

void 库存管理::createSupplierPickList() {
    hiddenPanel(厂商框, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    closeButton(关闭视窗, 3, 厂商框);
    const struct {
        const char* kind;
        double left, width;
    } kinds[3] = {{kSupplierKind, 90, 660}, {kCustomerKind, 750, 660}, {kServiceKind, 1410, 840}};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& choice = 挑选厂商.add(i);
        choice.setCaption(kinds[i].kind);
        choice.Move(kinds[i].left, 90, kinds[i].width, 255);
        choice.setBackColor(kPanel);
    }
    挑选厂商[0].setValue(true);
    厂商清单.Move(kListMargin, 450, kListWidth, kPanelHeight - 450 - kListMargin);
    // The face 历史宽度 measures with.
    厂商清单.setFont(历史宽度.Font());
}

void 库存管理::wireSupplierPickList() {
    进货厂商.Click = [this] { 进货厂商_Click(); };
    // Enter opens the pick list, as a click does; no other key does anything.
    进货厂商.KeyDown = [this](int& keyCode, int) {
        if (keyCode == forms::key::Return) 进货厂商_Click();
        keyCode = 0;
    };
    进货厂商.KeyPress = [](int& keyAscii) { filterEntryKey(EntryKeys::None, keyAscii); };
    挑选厂商.Click = [this](int index) { 挑选厂商_Click(index); };
    厂商清单.Click = [this] { 厂商清单_Click(); };
    厂商框.MouseMove = [this](int b, int s, double x, double y) { 厂商框_MouseMove(b, s, x, y); };
    厂商清单.MouseMove = [this](int b, int s, double x, double y) { 厂商清单_MouseMove(b, s, x, y); };
}

void 库存管理::进货厂商_Click() {
    closeEntryPopups();
    操纵说明1.setCaption(kSupplierFieldHint);
    读取通讯簿();
}

void 库存管理::挑选厂商_Click(int) { 读取通讯簿(); }

// Names in file order, repeats kept.  A missing address book leaves the
// list empty; one without the kind shows the two hint lines.  The panel
// widens for a wide name and never narrows, staying inside the entry panel.
void 库存管理::读取通讯簿() {
    std::string kind;
    for (int i = 0; i < 3; ++i) {
        if (!挑选厂商[i].Value()) continue;
        kind = 挑选厂商[i].Caption();
        break;
    }
    厂商清单.Clear();
    历史宽度.setTag("0");
    if (addressBookExists()) {
        const std::vector<std::string> names = companyNamesOfKind(readAddressBook(), kind);
        for (const std::string& name : names) 厂商清单.AddItem(name);
        const std::vector<std::string_view> measured(names.begin(), names.end());
        历史宽度.setTag(numberText(widestText(measured, [this](std::string_view text) {
            历史宽度.setCaption(std::string(text));
            return 历史宽度.Width();
        })));
        if (names.empty()) {
            厂商清单.AddItem(kNoSupplierHint);
            厂商清单.AddItem(kAddSupplierHint);
        }
    }
    const double widest = numberOf(历史宽度.Tag());
    // A name needs 360 twips beside it for the list's borders and scroll bar.
    if (widest + 360 > 厂商清单.Width()) {
        厂商清单.setWidth(widest + 360);
        厂商框.setWidth(厂商清单.Width() + 2 * kListMargin);
        关闭视窗[3].setLeft(厂商框.Width() - 375);
        厂商框.setLeft(std::max(60.0, std::min(kPanelLeft, 增加.Width() - 厂商框.Width() - 60)));
    }
    dropBelowSupplierField();
    厂商框.setAutoRedraw(true);
    厂商框.Cls();
    drawPanelFrame(厂商框, 厂商框.Width(), 厂商框.Height());
    厂商框.setAutoRedraw(false);
    forms::dropFrom(厂商框, 进货厂商);
    厂商框.ZOrder(0);
    厂商框.setVisible(true);
}

// Just below the field, which stays in sight with the keys, and inside the
// entry panel: the list gives up the height the panel's foot leaves.
void 库存管理::dropBelowSupplierField() {
    const double top = 进货厂商.Top() + 进货厂商.Height();
    const double height = std::min(kPanelHeight, 增加.Height() - top - kPanelFootRoom);
    厂商框.Move(厂商框.Left(), top, 厂商框.Width(), height);
    厂商清单.setHeight(height - 厂商清单.Top() - kListMargin);
}

void 库存管理::厂商清单_Click() {
    if (厂商清单.ListIndex() < 0) return;
    const std::string picked = 厂商清单.Text();
    if (picked == kNoSupplierHint || picked == kAddSupplierHint) return;
    进货厂商.setText(picked);
    操纵说明1.setCaption("");
    厂商框.setVisible(false);
}

void 库存管理::厂商框_MouseMove(int, int, double, double) {
    关闭视窗[3].setPicture(forms::图库::picture("关闭暗"));
}

void 库存管理::厂商清单_MouseMove(int, int, double, double) {
    关闭视窗[3].setPicture(forms::图库::picture("关闭暗"));
}

}  // namespace tallyro
