// A new purchase's rows: the new-purchase button opens the entry panel, the
// supplier field opens the supplier box of the address book's names of one
// kind, a pick fills the field and lists what the supplier supplied before,
// and each release on a line of that list adds a grid row.
#include "purchases/进货商窗.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "members/address_book_file.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stock/stock_entry.h"

namespace tallyro {

namespace {

// Stand in the supplier box when the address book has no entry of the
// kind; never taken.
constexpr const char* kNoSupplierLine = "查无进货厂商";
constexpr const char* kAddSupplierLine = "请至 通讯功能中增加";

constexpr double kSupplyListNarrowest = 1400;
constexpr double kCollapsedSupplyList = 420;

double widestOf(const std::vector<std::string_view>& texts, const forms::Font& font) {
    return widestText(texts, [&font](std::string_view text) { return forms::textWidth(font, text); });
}

}  // namespace

// ---- The new-purchase button ----

// The button shows its pressed picture rather than hiding, so that its
// release still reaches it.
void 进货商窗::新增进货钮_MouseDown(int, int, double, double) {
    新增进货钮.setPicture(forms::图库::picture("新增进货_凹"));
}

// The rows already entered stay; only the captions are written again.
void 进货商窗::新增进货钮_MouseUp(int, int, double, double) {
    coverLowerHalf(true);
    修改排列窗.setVisible(false);
    进货厂商2.setText("");
    供货清单.Clear();
    新进货窗.ZOrder(0);
    新进货窗.setVisible(true);
    writeEntryCaptions(entryGrid[0]);
    新增进货钮.setPicture(forms::图库::picture("新增进货_凸"));
}

// ---- The supplier box ----

void 进货商窗::进货厂商2_Click() { 读取通讯簿(); }

// The field takes no typing: Space or Enter opens the supplier box, as a
// click does.
void 进货商窗::进货厂商2_KeyDown(int& keyCode, int) {
    if (keyCode == forms::key::Space || keyCode == forms::key::Return) 读取通讯簿();
    keyCode = 0;
}

void 进货商窗::挑选厂商_Click(int) { 读取通讯簿(); }

void 进货商窗::读取通讯簿() {
    std::string kind;
    for (int i : 挑选厂商.indices()) {
        if (!挑选厂商[i].Value()) continue;
        kind = 挑选厂商[i].Caption();
        break;
    }
    厂商清单.Clear();
    厂商框.setVisible(false);
    double widest = 0;
    if (addressBookExists()) {
        const std::vector<std::string> names = companyNamesOfKind(readAddressBook(), kind);
        for (const std::string& name : names) 厂商清单.AddItem(name);
        widest = widestOf(std::vector<std::string_view>(names.begin(), names.end()), 厂商清单.Font());
        if (names.empty()) {
            厂商清单.AddItem(kNoSupplierLine);
            厂商清单.AddItem(kAddSupplierLine);
        }
    }
    // The supplier box widens for a name that with the 360 twips of the
    // list's borders and scroll bar is wider than its list; it never narrows.
    if (widest + 360 > 厂商清单.Width()) {
        厂商清单.setWidth(widest + 360);
        厂商框.setWidth(厂商清单.Width() + 240);
        关闭视窗[3].setLeft(厂商框.Width() - 375);
    }
    厂商框.Cls();
    drawPanelFrame(厂商框, 厂商框.Width(), 厂商框.Height());
    // Below the field's box, so that the field and its buttons stay in view.
    if (修改排列窗.Visible())
        厂商框.Move(修改排列窗.Left() + 厂商选框.Left(), 修改排列窗.Top() + 厂商选框.Top() + 厂商选框.Height());
    else if (新进货窗.Visible())
        厂商框.Move(新进货窗.Left() + 进货厂商2.Left(), 新进货窗.Top() + 进货厂商2.Top() + 360);
    forms::dropFrom(厂商框, 修改排列窗.Visible() ? static_cast<forms::Control&>(进货厂商) : 进货厂商2);
    厂商框.setVisible(true);
    厂商框.ZOrder(0);
}

// A pick goes to the field of the panel that is open.
void 进货商窗::厂商清单_Click() {
    if (厂商清单.ListIndex() < 0) return;
    const std::string picked = 厂商清单.Text();
    if (picked == kNoSupplierLine || picked == kAddSupplierLine) return;
    if (修改排列窗.Visible()) {
        进货厂商.setText(picked);
        if (!进货厂商.Text().empty()) 储存灰.setVisible(false);
    } else if (新进货窗.Visible()) {
        进货厂商2.setText(picked);
    }
    厂商框.setVisible(false);
}

// ---- The supply list ----

// What the supplier supplied before, each item once, and a new item.
void 进货商窗::进货厂商2_Change() {
    const std::string supplier = 进货厂商2.Text();
    if (supplier.empty()) return;
    供货清单.Clear();
    std::vector<std::string_view> supplied;
    const std::vector<SupplyLine> lines = supplyLines(supplier, stockTable, stockCount);
    for (const SupplyLine& line : lines) {
        供货清单.AddItem(line.text);
        供货清单.setItemData(供货清单.NewIndex(), line.stockRow);
        if (line.text != kNewItemLine) supplied.push_back(line.text);
    }
    const double widest = std::max(kSupplyListNarrowest, widestOf(supplied, {"宋体", 10}));
    供货清单.setWidth(widest + 360);
    供货清单.setVisible(true);
    供货清单.ZOrder(0);
}

// The list opens down over the grid while the pointer is on it.
void 进货商窗::供货清单_MouseMove(int, int, double, double) {
    const std::string& tag = 供货清单.Tag();
    if ((tag == "0" || tag.empty()) && 供货清单.ListCount() > 0) {
        供货清单.setHeight(新进货窗.Height() - 720);
        供货清单.setTag("1");
    }
}

void 进货商窗::collapseSupplyList() {
    供货清单.setHeight(kCollapsedSupplyList);
    供货清单.setTag("0");
}

// Each release on a line adds a row: the item as last bought, or an
// empty new item of the supplier.
void 进货商窗::供货清单_MouseUp(int, int, double, double) {
    hideEntryPopups();
    addSupplyRow(供货清单.ListIndex());
}

// Space or Enter adds the row of the line chosen by the arrows, or of the
// first line, where the list's cursor stands before any is chosen.
void 进货商窗::供货清单_KeyDown(int& keyCode, int) {
    if (keyCode != forms::key::Space && keyCode != forms::key::Return) return;
    keyCode = 0;
    hideEntryPopups();
    if (供货清单.ListIndex() < 0 && 供货清单.ListCount() > 0) 供货清单.setListIndex(0);
    addSupplyRow(供货清单.ListIndex());
}

void 进货商窗::addSupplyRow(int chosen) {
    if (chosen < 0 || 供货清单.ListCount() == 0) return;
    const int stockRow = 供货清单.ItemData(chosen);
    const bool stocked = 供货清单.List(chosen) != kNewItemLine && stockRow >= 0 && stockRow < stockCount;
    entryGrid[static_cast<std::size_t>(entryRowCount)] = suppliedRow(
        stocked ? &stockTable[static_cast<std::size_t>(stockRow)] : nullptr, 进货厂商2.Text(), today());
    ++entryRowCount;
    进货储存_遮.setVisible(false);
    if (entryRowCount > kEntryRowLimit) {
        showCritical(kEntryGridFullMessage, "错误提示");
        entryRowCount = kEntryRowLimit;
    }
    出售表格.setVisible(false);
    今天出售记录();
}

}  // namespace tallyro
