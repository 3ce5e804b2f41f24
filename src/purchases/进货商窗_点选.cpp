// The mouse side of the entry grid: the cell under the pointer, and a
// click that deletes the row, edits the cell in place or opens the picker
// of its column (payment, dates, shelf life, expiry reminder) beside the
// editor.  The pickers write their choice into the clicked cell.
#include "purchases/进货商窗.h"

#include <algorithm>
#include <cmath>

#include "platform/dates.h"
#include "platform/forms/control_metrics.h"
#include "platform/services.h"
#include "stock/stock_entry.h"

namespace tallyro {

namespace {

constexpr forms::Color kPreselected = forms::rgb(255, 0, 0);
constexpr forms::Color kOtherChoice = forms::rgb(128, 128, 128);

constexpr const char* kUnlimitedHasNoReminder = "保质日期设定成 [无限] 将无法设定 [过期提醒]";
constexpr const char* kReminderNeedsDates = "请先设定 ( 生产日期 与 保质日期 ) 再设定本功能";

}  // namespace

// ---- Tracking ----

void 进货商窗::出售表格_MouseMove(int, int, double x, double y) {
    collapseSupplyList();
    hoverCell[0] = columnUnder(x, columnRights, hoverCell[0]);
    现在位置.setCaption("位置 " + std::to_string(hoverCell[0]));
    const int row = rowUnder(y, rowBottoms, entryRowCount);
    if (row == 0) {
        行位置.setCaption("行置 0");
    } else if (row > 0) {
        hoverCell[1] = row;
        行位置.setCaption("行置 " + std::to_string(row));
    }
}

// ---- Click ----

void 进货商窗::出售表格_MouseDown(int, int, double, double) { hideEntryPopups(); }

void 进货商窗::出售表格_MouseUp(int, int, double, double) { actOnCell(hoverCell[1], hoverCell[0]); }

// A cell the viewport shows only in part is scrolled whole into view
// first, as the arrow keys bring it, so that its editor and picker open in
// sight.
void 进货商窗::actOnCell(int row, int column) {
    if (row < 1 || row >= entryRowCount) return;
    if (column != entryColumn::remove) {
        scrollCellIntoView(row, column);
        placeEditor(row, column);
    }
    selectedCell = {column, row};
    switch (column) {
        case entryColumn::remove:
            deleteEntryRow(entryGrid, entryRowCount, row);
            今天出售记录();
            return;
        case entryColumn::supplier:
        case entryColumn::amount: return;
        case entryColumn::payment: openPaymentPicker(row); break;
        case entryColumn::purchaseDate:
        case entryColumn::productionDate: openDatePicker(row, column); break;
        case entryColumn::shelfLife: openShelfLifePicker(row); break;
        case entryColumn::expiryReminder:
            if (!openReminderPicker(row)) return;
            break;
        case entryColumn::purchasePrice:
        case entryColumn::quantity: openGridKeypad(); break;
        default: break;  // the text columns: the editor alone
    }
    showEditor(row, column);
}

// ---- Keys ----

// With the focus on the grid after an edit: Enter confirms, as it did the
// cell, and saves nothing; the arrows move the framed cell, and Space acts
// on it as a click does.
void 进货商窗::出售表格_KeyDown(int& keyCode, int) {
    switch (keyCode) {
        case forms::key::Left: moveSelectedCell(-1, 0); break;
        case forms::key::Right: moveSelectedCell(1, 0); break;
        case forms::key::Up: moveSelectedCell(0, -1); break;
        case forms::key::Down: moveSelectedCell(0, 1); break;
        case forms::key::Space:
            hideEntryPopups();
            actOnCell(selectedCell[1], selectedCell[0]);
            break;
        default: return;
    }
    keyCode = 0;
}

// Among the cells a click edits (columns 1 to 14 of the purchase rows),
// scrolled whole into view.
void 进货商窗::moveSelectedCell(int columns, int rows) {
    if (entryRowCount < 2) return;
    selectedCell[0] = std::clamp(selectedCell[0] + columns, 1, kEntryDrawnColumns - 1);
    selectedCell[1] = std::clamp(selectedCell[1] + rows, 1, entryRowCount - 1);
    scrollCellIntoView(selectedCell[1], selectedCell[0]);
    frameSelectedCell();
}

// Scrolling closes the entry panel's pop-ups, as a scroll bar moved by hand
// does.
void 进货商窗::scrollCellIntoView(int row, int column) {
    const auto c = static_cast<std::size_t>(column), r = static_cast<std::size_t>(row);
    if (卷轴左右.Visible())
        卷轴左右.setValue(stepShowing(columnRights[c - 1], columnRights[c], 限制范围.Width(), kEntryScrollStep,
                                       kEntryScrollLeadAcross, 卷轴左右.Value(), 卷轴左右.Max()));
    if (卷轴上下.Visible())
        卷轴上下.setValue(stepShowing(rowBottoms[r - 1] - 45, rowBottoms[r] - 45, 限制范围.Height(),
                                       kEntryScrollStep, kEntryScrollLeadDown, 卷轴上下.Value(), 卷轴上下.Max()));
}

// The editor lies over the cell, inside the canvas, so it scrolls with it.
void 进货商窗::placeEditor(int row, int column) {
    const double left = columnRights[static_cast<std::size_t>(column - 1)];
    const double width = columnRights[static_cast<std::size_t>(column)] - left + 15;
    修改框.Move(left, rowBottoms[static_cast<std::size_t>(row - 1)] - 45, width, 修改框.Height());
    修改区.setWidth(width);
}

// A value wider than its cell (a long price typed on the keypad) widens the
// editor to the right as it is typed, at the grid's own size, and the
// cell's column with it, so that the next cell's figure stays in view
// beside it; a shorter value (one put back after a refusal) gives the room
// back, down to the column's own width.  The editor's left edge stays, so
// the keypad beside it stays where it opened.
void 进货商窗::fitEditorToText() {
    const int column = selectedCell[0];
    if (!修改框.Visible() || column < 1 || column >= kEntryDrawnColumns) return;
    constexpr double kTextMargins = 2 * (forms::metrics::kSunkenBorder + forms::metrics::kEditMargin) *
                                    forms::kTwipsPerPixel;
    constexpr double kCaret = 30;
    const auto c = static_cast<std::size_t>(column);
    const int left = columnRights[c - 1];
    const double needed = forms::textWidth(修改区.Font(), 修改区.Text()) + kTextMargins + kCaret;
    const int right = std::max(entryColumnPlace(column, left, columnWidest[c]).right,
                               left + static_cast<int>(std::ceil(needed)) - 15);
    if (right != columnRights[c]) drawGrid(right);
    修改框.setWidth(columnRights[c] - left + 15);
    修改区.setWidth(修改框.Width());
}

// The editor takes the bound of the cell's figure, or none for a text.
void 进货商窗::showEditor(int row, int column) {
    if (column == entryColumn::purchasePrice)
        修改区.setFigureBound(FigureBound::amount(), kEntryGridCaptions[static_cast<std::size_t>(column)]);
    else if (column == entryColumn::quantity)
        修改区.setFigureBound(FigureBound::whole32(), kEntryGridCaptions[static_cast<std::size_t>(column)]);
    else
        修改区.clearFigureBound();
    修改区.setText(entryGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    修改框.setVisible(true);
    修改区.SetFocus();
}

void 进货商窗::colourPreselection(forms::ControlArray<forms::OptionButton>& options, int chosen) {
    options[chosen].setValue(true);
    for (int i : options.indices()) options[i].setForeColor(i == chosen ? kPreselected : kOtherChoice);
}

// ---- Payment ----

void 进货商窗::openPaymentPicker(int row) {
    const bool monthly = entryGrid[static_cast<std::size_t>(row)][entryColumn::payment] == kMonthlyPayment;
    colourPreselection(结算方式, monthly ? 0 : 1);
    结算窗.Move(修改框.Left() + 出售表格.Left() - 350, 修改框.Top() + 出售表格.Top());
    forms::dropFrom(结算窗, 修改区);
    结算窗.setVisible(true);
    结算窗.ZOrder(0);
}

// Only a choice made while the picker shows counts, not its preselection.
void 进货商窗::结算方式_Click(int index) {
    if (!结算窗.Visible()) return;
    entryGrid[static_cast<std::size_t>(selectedCell[1])][entryColumn::payment] = 结算方式[index].Caption();
    keepFocusInGrid();
    结算窗.setVisible(false);
    今天出售记录();
}

// ---- Expiry reminder ----

// False when an unlimited shelf life leaves nothing to remind of.
bool 进货商窗::openReminderPicker(int row) {
    const EntryGridRow& cells = entryGrid[static_cast<std::size_t>(row)];
    if (cells[entryColumn::shelfLife] == kUnlimitedShelfLifeText) {
        showExclamation(kUnlimitedHasNoReminder, "问题提示");
        return false;
    }
    colourPreselection(提醒方式, cells[entryColumn::expiryReminder] == kRemind ? 1 : 0);
    提醒窗.Move(修改框.Left() + 出售表格.Left() - 350, 修改框.Top() + 出售表格.Top());
    forms::dropFrom(提醒窗, 修改区);
    提醒窗.setVisible(true);
    提醒窗.ZOrder(0);
    return true;
}

// A reminder needs the production date and the shelf life to count from.
void 进货商窗::提醒方式_Click(int index) {
    if (!提醒窗.Visible()) return;
    EntryGridRow& cells = entryGrid[static_cast<std::size_t>(selectedCell[1])];
    const bool remind = 提醒方式[index].Caption() == std::string(kRemind);
    if (remind && (cells[entryColumn::shelfLife].empty() || cells[entryColumn::productionDate].empty())) {
        showCritical(kReminderNeedsDates, "提示");
        keepFocusInGrid();
        提醒窗.setVisible(false);
        修改框.setVisible(false);
        return;
    }
    cells[entryColumn::expiryReminder] = 提醒方式[index].Caption();
    keepFocusInGrid();
    提醒窗.setVisible(false);
    今天出售记录();
}

// ---- Shelf life ----

// The cell's choice is chosen again, which writes it back at once; an
// empty cell has none chosen, and any other text leaves the choices alone.
void 进货商窗::openShelfLifePicker(int row) {
    const std::string& cell = entryGrid[static_cast<std::size_t>(row)][entryColumn::shelfLife];
    if (cell.empty()) {
        for (int i : 保期选择.indices()) 保期选择[i].setValue(false);
    } else if (const int choice = shelfLifeChoice(cell); choice >= 0) {
        保期选择[choice].setValue(true);
    }
    保质期限框.Move(限制范围.Width() - 保质期限框.Width() - 60, 修改框.Top() + 出售表格.Top());
    if (保质期限框.Top() + 保质期限框.Height() > 限制范围.Height())
        保质期限框.setTop(限制范围.Height() - 保质期限框.Height() - 60);
    forms::dropFrom(保质期限框, 修改区);
    保质期限框.setVisible(true);
    保质期限框.ZOrder(0);
}

// An unlimited shelf life takes the reminder away.
void 进货商窗::保期选择_Click(int index) {
    EntryGridRow& cells = entryGrid[static_cast<std::size_t>(selectedCell[1])];
    cells[static_cast<std::size_t>(selectedCell[0])] = 保期选择[index].Caption();
    if (index == kUnlimitedShelfLife) cells[entryColumn::expiryReminder] = kNoReminder;
    keepFocusInGrid();
    保质期限框.setVisible(false);
    今天出售记录();
}

// ---- Dates ----

// A date in the cell opens on that date, anything else on this month with
// no day; a purchase date is always this year's.
void 进货商窗::openDatePicker(int row, int column) {
    const Date now = today();
    const std::string thisYear = std::to_string(now.year) + "年";
    if (const auto parts = dateTextsOf(entryGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])) {
        年选项.setText(parts->year);
        月选项.setText(parts->month);
        日选项.setText(parts->day);
    } else {
        年选项.setText(thisYear);
        月选项.setText(std::to_string(now.month) + "月");
        日选项.setText("日");
    }
    const bool purchase = column == entryColumn::purchaseDate;
    功能标签.setCaption(purchase ? "进货日期选项" : "生产日期选项");
    if (purchase) 年选项.setText(thisYear);
    年选项.setEnabled(!purchase);

    forms::dropFrom(日期选项, 修改区);
    placeDatePicker();
    天数查询();
}

// Just below the cell's editor, or above it near the viewport's bottom: the
// editor stays in sight and keeps the keys, for a date typed whole.
void 进货商窗::placeDatePicker() {
    const double editorTop = 修改框.Top() + 出售表格.Top();
    const double below = editorTop + 修改框.Height(), above = editorTop - 日期选项.Height();
    double top = below;
    if (below + 日期选项.Height() > 限制范围.Height())
        top = above >= 0 ? above : 限制范围.Height() - 日期选项.Height() - 60;
    日期选项.Move(修改框.Left() + 出售表格.Left(), top);
    // A date cell near the viewport's right edge keeps the picker inside it.
    if (日期选项.Left() + 日期选项.Width() > 限制范围.Width())
        日期选项.setLeft(std::max(0.0, 限制范围.Width() - 日期选项.Width() - 60));
}

}  // namespace tallyro
