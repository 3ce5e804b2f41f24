// The stock window's loading and its stock list: reading the stock, the
// stored column boxes, the working rows, the sold-out twins, the list in
// the chosen columns, choosing a line, the restock panel at the pointer and
// the search as you type.
#include "stock/库存管理.h"

#include <algorithm>

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stock/quick_lists.h"
#include "stores/settings_store.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr const char* kAllCategories = "全部种类";
constexpr const char* kNoChangeHint = "说明状况无法修改";
constexpr const char* kChooseLineHint = "点击清单资料进行修改或删除";
constexpr double kRestockPanelWidth = 2115;
// The stock list's top under a heading of one line, over the column boxes.
constexpr double kStockListTop = 360;
// A second heading line lies this much below the first; a row of column
// boxes is this high.
constexpr double kHeadingLineStep = 345, kColumnBoxRowHeight = 240;
// Where the heading row's sort options start on one line; a second line and
// the column boxes start at the pane's left margin.
constexpr double kSortOptionsLeft = 5880, kHeadingLeft = 60;
constexpr double kSortOptionsTop = 60, kHeadingButtonsTop = 15;
// The print and export buttons keep to the stock list's right end: the
// export button this far from it, the print button this far before it.
constexpr double kHeadingRightMargin = 60, kHeadingButtonGap = 45;
constexpr const char* kShowColumnBoxes = "设定清单 显示资料";
constexpr const char* kHideColumnBoxes = "关闭清单 显示设定";

std::string twinQuestion(const StockRow& twin) {
    return "查询到已经出售完的 (" + twin.category + " " + twin.productName + " " + twin.spec +
           ") 库存商品\r\n此记录档案已无作用，程式会自动删除此记录资料，提高执行速度";
}

}  // namespace

// ---- Loading ----

// A deletion leaves the timer running, so the whole load runs again on the
// rewritten file.  The timer is off while the load runs: a question on the
// screen must not let it tick into a second load.
void 库存管理::读取档案_Timer() {
    读取档案.setEnabled(false);
    读取库存商品();
    选项框.setTag("0");
    if (const auto stored = storedStockListBoxes(settings[settingsElement::stockListColumns]))
        for (int i = 0; i < kStoredStockListBoxes; ++i)
            显示选项[i].setValue((*stored)[static_cast<std::size_t>(i)]);
    重新写入();
    if (功能选项[0].Value()) {
        自动排列();
        查询清单.setVisible(true);
        选项框.setVisible(true);
    } else {
        // Its lines no longer match the working rows: showing the stock lays
        // the list out afresh.
        查询清单.Clear();
    }
    if (stockCount > 0) 自动计算.setEnabled(true);
    if (offerSoldOutTwins()) {
        读取档案.setEnabled(true);
        return;
    }
    if (stockCount > 0) 库存分析.setEnabled(true);
    写入现有种类(stockCount > 0 && 种类排法[0].Value() ? 0 : 1);
    if (盘点种类.ListCount() == 0) fillStocktakingCategories();
}

// True when a sold-out record was deleted from the file.  A write that
// failed has been reported by the store; the load then goes on rather than
// asking again and again.
bool 库存管理::offerSoldOutTwins() {
    const std::optional<int> doomed =
        soldOutTwinToDelete(stockTable, stockCount, [](const StockRow& twin) {
            return msgBox(twinQuestion(twin), MsgButtons::YesNo, MsgIcon::Exclamation, "删除提醒") ==
                   MsgAnswer::Yes;
        });
    if (!doomed) return false;
    selectedRecordIndex = *doomed;
    return 删除库存商品();
}

// The stocktaking sheet's categories: each once, in the shared sorted list's
// order, then "全部种类".
void 库存管理::fillStocktakingCategories() {
    std::vector<std::string> texts;
    const int held = 共用清单.ListCount();
    for (int i = 0; i < held; ++i) texts.push_back(共用清单.List(i));
    for (int i = 0; i < stockCount; ++i) texts.push_back(stockTable[static_cast<std::size_t>(i)].category);
    const std::vector<std::string> distinct = distinctIgnoringAsciiCase(texts);
    for (std::size_t k = static_cast<std::size_t>(held); k < distinct.size(); ++k)
        共用清单.AddItem(distinct[k]);
    盘点种类.Clear();
    for (int i = 0; i < 共用清单.ListCount(); ++i) 盘点种类.AddItem(共用清单.List(i));
    盘点种类.AddItem(kAllCategories);
    盘点种类.setText(kAllCategories);
}

// ---- Working rows and the list ----

void 库存管理::重新写入() {
    const WorkingTotals totals = buildWorkingRows(stockTable, stockCount, workingRows);
    花费共计.setTag(totals.amount);
    数量共计.setTag(totals.quantity);
    workingRowCount = stockCount;
    for (int i = 0; i < 4; ++i) 排列方式[i].setValue(false);
}

void 库存管理::自动排列() {
    StockListBoxes shown{};
    for (int k = 0; k < kStockListBoxes; ++k)
        shown[static_cast<std::size_t>(k)] = 显示选项[k].Value() == 1;
    std::vector<std::string> lines = listLayout.lines(workingRows, workingRowCount, shown);
    查询清单.Clear();
    查询清单.setHorizontalExtent(1300);  // while the list is empty: nothing to re-measure
    查询清单.AddItems(std::move(lines));
    功能选项[2].setEnabled(false);
    删除.setEnabled(false);
    if (查询清单.ListCount() >= 2) {
        列印.setEnabled(true);
        列印.setPicture(forms::图库::picture("列印_凸"));
    }
    选项框.setVisible(true);
    选项框.setTag("1");
    花费共计.setCaption("累积金额 : " + 花费共计.Tag());
    数量共计.setCaption("共计数量 : " + 数量共计.Tag());
}

// ---- Column boxes ----

void 库存管理::显示选项_Click(int) {
    if (numberOf(选项框.Tag()) != 1) return;
    std::array<int, kStoredStockListBoxes> values{};
    for (int k = 0; k < kStoredStockListBoxes; ++k) values[static_cast<std::size_t>(k)] = 显示选项[k].Value();
    settings[settingsElement::stockListColumns] = stockListBoxesText(values);
    储存设定资料();
    自动排列();
}

void 库存管理::显示选项_MouseMove(int index, int, int, double, double) {
    操纵说明1.setCaption("勾选 " + 显示选项[index].Caption() + " 关闭或开启，显示资料");
}

void 库存管理::库存显示钮_Click() {
    if (库存显示钮.Caption() == kShowColumnBoxes) 库存显示钮.setCaption(kHideColumnBoxes);
    else if (库存显示钮.Caption() == kHideColumnBoxes) 库存显示钮.setCaption(kShowColumnBoxes);
    layListHeading(库存清单窗.Width());
}

// ---- The heading row ----

// The search boxes, the sort options, then the print and the export button,
// all on one line.
double 库存管理::oneLineHeadingWidth() const {
    double sortOptions = 0;
    for (int i : 排列方式.indices()) sortOptions += 排列方式[i].Width();
    return kSortOptionsLeft + sortOptions + kHeadingButtonGap + 列印.Width() + kHeadingButtonGap +
           转至Excel.Width() + kHeadingRightMargin;
}

// A list narrower than its heading row on one line (the detailed query's,
// beside the query panel on a small screen) takes the sort options and the
// two buttons onto a second line, and the column boxes onto as many rows as
// they need: every one of them stays whole inside the pane.  The list's top
// follows, with its bottom edge where it was.
void 库存管理::layListHeading(double listWidth) {
    const bool oneLine = listWidth >= oneLineHeadingWidth();
    const double shift = oneLine ? 0 : kHeadingLineStep;
    double sortLeft = 排列方式[排列方式.indices().front()].Left();
    for (int i : 排列方式.indices()) sortLeft = std::min(sortLeft, 排列方式[i].Left());
    const double moveBy = (oneLine ? kSortOptionsLeft : kHeadingLeft) - sortLeft;
    double sortRight = 0;
    for (int i : 排列方式.indices()) {
        排列方式[i].Move(排列方式[i].Left() + moveBy, kSortOptionsTop + shift);
        sortRight = std::max(sortRight, 排列方式[i].Left() + 排列方式[i].Width());
    }
    // Never left of the sort options, should a list be narrower still.
    const double right = std::max(listWidth, sortRight + kHeadingButtonGap + 列印.Width() + kHeadingButtonGap +
                                                 转至Excel.Width() + kHeadingRightMargin);
    转至Excel.Move(right - kHeadingRightMargin - 转至Excel.Width(), kHeadingButtonsTop + shift);
    列印.Move(转至Excel.Left() - kHeadingButtonGap - 列印.Width(), kHeadingButtonsTop + shift);

    const double boxesTop = kStockListTop + shift;
    layColumnBoxes(boxesTop, listWidth);
    double boxesBottom = boxesTop;
    for (int k : 显示选项.indices()) boxesBottom = std::max(boxesBottom, 显示选项[k].Top() + 显示选项[k].Height());
    moveStockListTop(库存显示钮.Caption() == kHideColumnBoxes ? boxesBottom : boxesTop);
}

// In their order from the left, a new row where the next box would pass the
// list's right margin.
void 库存管理::layColumnBoxes(double top, double listWidth) {
    double left = kHeadingLeft;
    for (int k : 显示选项.indices()) {
        forms::CheckBox& box = 显示选项[k];
        if (left > kHeadingLeft && left + box.Width() > listWidth - kHeadingRightMargin) {
            left = kHeadingLeft;
            top += kColumnBoxRowHeight;
        }
        box.Move(left, top);
        left += box.Width();
    }
}

// The list keeps its bottom edge, so that its last line and its scroll bar
// stay inside the pane while it makes room for the column boxes.
void 库存管理::moveStockListTop(double top) {
    const double bottom = 查询清单.Top() + 查询清单.Height();
    查询清单.Move(查询清单.Left(), top, 查询清单.Width(), bottom - top);
}

// How much shorter the list is than the panes make it: the room it gave
// the column boxes above it.
double 库存管理::stockListShortening() const { return 查询清单.Top() - kStockListTop; }

// ---- Choosing a line ----

void 库存管理::查询清单_Click() {
    补货窗.setVisible(false);
    const int line = 查询清单.ListIndex();
    const int row = 查询清单.ListCount() - line - 1;
    const bool dataLine = line > 0 && row >= 0 && row < workingRowCount;
    if (dataLine) {
        selectedRow = row;
        const std::string& record =
            workingRows[static_cast<std::size_t>(row)][workingColumn::recordIndex];
        补货窗.setTag(numberText(numberOf(record)));
    }
    功能选项[2].setEnabled(dataLine);
    删除.setEnabled(dataLine);
    if (line == 0) 操纵说明1.setCaption(kNoChangeHint);
}

// A deleted record is no longer chosen, and the hint stops naming it.
void 库存管理::forgetDeletedRecord() {
    selectedRow = -1;
    删除.setEnabled(false);
    功能选项[2].setEnabled(false);
    操纵说明1.setCaption(kChooseLineHint);
}

bool 库存管理::chooseRecord(int record) {
    const std::optional<int> row = workingRowOfRecord(workingRows, workingRowCount, record);
    selectedRow = row.value_or(-1);
    if (!row) {
        功能选项[2].setEnabled(false);
        删除.setEnabled(false);
    }
    return row.has_value();
}

void 库存管理::查询清单_MouseMove(int, int, double, double) {
    if (查询清单.ListIndex() == -1) 操纵说明1.setCaption(kChooseLineHint);
}

void 库存管理::查询清单_MouseUp(int, int, double x, double y) {
    if (查询清单.ListIndex() <= 0 || 查询清单.ListCount() == 0) return;
    showRestockPanelAt(库存清单窗.Left() + 选项框.Left() + x, 库存清单窗.Top() + 选项框.Top() + y);
}

// The restock panel framed, none of its ways chosen, in front at that place.
void 库存管理::showRestockPanelAt(double left, double top) {
    补货窗.setWidth(kRestockPanelWidth);
    补货窗.Cls();
    drawPanelFrame(补货窗, 补货窗.Width(), 补货窗.Height());
    for (int i = 0; i < 4; ++i) 捕货方式[i].setValue(false);
    补货窗.Move(left, top);
    补货窗.setVisible(true);
    补货窗.ZOrder(0);
}

// The first working row whose barcode (box 0) or name (box 1) starts with
// the text becomes the current line: the matching line nearest the bottom.
void 库存管理::查询资料_Change(int index) {
    const std::string& text = 查询资料[index].Text();
    if (text.empty()) {
        查询清单.setListIndex(-1);
        return;
    }
    const int column = index == 0 ? workingColumn::barcode : workingColumn::productName;
    if (const auto row = firstRowStartingWith(workingRows, workingRowCount, column, text))
        查询清单.setListIndex(workingRowCount - *row);
}

void 库存管理::列印_Click() {
    数字框.setVisible(false);
    showListPrintDialog();
    writeListPrintCode("8");
}

}  // namespace tallyro
