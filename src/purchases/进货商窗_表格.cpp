// The purchase entry grid: drawn whole from entryGrid onto its canvas after
// every change (bands, texts, grey rules, columns fitted to their widest
// text, the scroll bars for what overflows the viewport), emptied by the
// clear button, and its cell editor's keys.
#include "purchases/进货商窗.h"

#include "keypad/purchase_keypad.h"
#include "platform/forms/focus_frame.h"
#include "platform/number.h"
#include "stores/settings_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr forms::Color kRule = forms::rgb(192, 192, 192);
// The width the canvas has while it is drawn, before its columns are known.
constexpr double kDrawingWidth = 30000;
constexpr int kDoubleQuote = 34, kComma = 44, kCtrlV = 22, kEnter = 13;
constexpr int kKeypadEquals = 10;

}  // namespace

// However a cell's edit ends, the picker opened beside its editor closes
// with it, and the focus stays in the grid round the cell; a column widened
// for the editor's figure takes its own width again.
void 进货商窗::endCellEdit() {
    keepFocusInGrid();
    for (forms::Control* popup : std::initializer_list<forms::Control*>{&修改框, &日期选项, &保质期限框, &结算窗, &提醒窗})
        popup->setVisible(false);
    if (columnWidenedForEditor) drawGrid(0);
}

void 进货商窗::hideEntryPopups() {
    endCellEdit();
    数字框.setVisible(false);
    厂商框.setVisible(false);
}

// ---- Drawing ----

void 进货商窗::今天出售记录() {
    keepFocusInGrid();
    修改框.setVisible(false);
    if (const double size = numberOf(文字大小.Text()); size > 0) {
        出售表格.setFont({"宋体", size});
        修改区.setFont({"宋体", size});
    }
    const int rowHeight = entryRowHeight(出售表格.FontSize());
    修改框.setHeight(rowHeight + 15);
    修改区.setHeight(rowHeight + 15);
    drawGrid(0);
}

// The cells, bands and rules drawn afresh, the selected cell's column at
// least `editedRight` wide where an editor open over it needs the room.
void 进货商窗::drawGrid(int editedRight) {
    columnWidenedForEditor = editedRight > 0;
    const int rowHeight = entryRowHeight(出售表格.FontSize());
    出售表格.Cls();
    限制范围.setWidth(新进货窗.Width() - 600);
    出售表格.setWidth(kDrawingWidth);
    出售表格.setHeight(static_cast<double>(rowHeight) * entryRowCount + 30);
    if (const auto band = entryBandColour(settings[settingsElement::tableColourScheme])) {
        double y = 45;
        for (int i = 1; i <= entryRowCount; ++i) {
            if (i % 2 == 1)
                出售表格.Line(0, y - 45, kDrawingWidth, y - 45 + rowHeight, *band,
                              forms::LineKind::FilledBox);
            y += rowHeight;
        }
    }
    drawEntryColumns(rowHeight, editedRight);
    出售表格.setWidth(columnRights[kEntryDrawnColumns - 1]);
    出售表格.setVisible(true);
    出售表格.setTabStop(entryRowCount > 1);
    fitScrollBars();
    frameSelectedCell();
}

// Each column prints its texts, then ends 120 twips after the widest of
// them (the selected cell's no sooner than `editedRight`); the first column
// also rules every row off and keeps its bottom.
void 进货商窗::drawEntryColumns(int rowHeight, int editedRight) {
    int previousRight = 0;
    for (int c = 0; c < kEntryDrawnColumns; ++c) {
        const int textLeft = entryColumnPlace(c, previousRight, 0).textLeft;
        int widest = 0;
        double y = 45;
        for (int r = 0; r < entryRowCount; ++r) {
            const std::string& text = entryGrid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            出售表格.setCurrentX(textLeft);
            出售表格.setCurrentY(y);
            出售表格.Print(text);
            widest = std::max(widest, static_cast<int>(出售表格.TextWidth(text)));
            y += rowHeight;
            if (c == 0) {
                出售表格.Line(0, y - 45, kDrawingWidth, y - 45, kRule);
                rowBottoms[static_cast<std::size_t>(r)] = static_cast<int>(y);
            }
        }
        columnWidest[static_cast<std::size_t>(c)] = widest;
        int right = entryColumnPlace(c, previousRight, widest).right;
        if (c == selectedCell[0]) right = std::max(right, editedRight);
        if (c < kEntryDrawnColumns - 1) 出售表格.Line(right, 0, right, y - 45, kRule);
        columnRights[static_cast<std::size_t>(c)] = right;
        previousRight = right;
    }
}

int 进货商窗::rowSteps() const {
    return scrollSteps(出售表格.Height() - 限制范围.Height(), kEntryScrollStep, kEntryScrollLeadDown);
}

// The vertical bar narrows the viewport at every drawing (its width is
// reset first); the horizontal one shortens it only when it appears, as
// only a clear gives the height back.  Each range brings the far row or
// column whole into view.
void 进货商窗::fitScrollBars() {
    if (出售表格.Height() > 限制范围.Height()) {
        卷轴上下.Move(限制范围.Left() + 限制范围.Width() - 卷轴上下.Width(), 限制范围.Top(),
                     卷轴上下.Width(), 限制范围.Height());
        限制范围.setWidth(限制范围.Width() - 卷轴上下.Width());
        卷轴上下.setVisible(true);
        卷轴上下.ZOrder(0);
        卷轴上下.setMax(rowSteps());
    } else {
        卷轴上下.setVisible(false);
    }
    if (出售表格.Width() > 限制范围.Width()) {
        if (!卷轴左右.Visible()) {
            卷轴左右.Move(限制范围.Left(), 限制范围.Top() + 限制范围.Height() - 卷轴左右.Height(),
                         限制范围.Width(), 卷轴左右.Height());
            限制范围.setHeight(限制范围.Height() - 卷轴左右.Height());
            卷轴左右.setVisible(true);
        }
        if (卷轴上下.Visible()) 卷轴上下.setMax(rowSteps());
        卷轴左右.ZOrder(0);
        卷轴左右.setMax(scrollSteps(出售表格.Width() - 限制范围.Width(), kEntryScrollStep, kEntryScrollLeadAcross));
    } else {
        卷轴左右.setVisible(false);
    }
}

// ---- Clearing ----

void 进货商窗::清除表格_Click() {
    hideEntryPopups();
    entryGrid = emptyEntryGrid();
    rowBottoms.assign(rowBottoms.size(), 0);
    columnRights.fill(0);
    出售表格.Cls();
    出售表格.Move(-15, -15);
    出售表格.setVisible(false);
    出售表格.setTabStop(false);
    卷轴上下.setVisible(false);
    卷轴左右.setVisible(false);
    进货储存_遮.setVisible(true);
    限制范围.setWidth(新进货窗.Width() - 600);
    限制范围.setHeight(新进货窗.Height() - 960);
    writeEntryCaptions(entryGrid[0]);
    entryRowCount = 1;
}

void 进货商窗::清除表格_MouseDown(int, int, double, double) {
    清除表格.setPicture(forms::图库::picture("取消图", 2));
}

void 进货商窗::清除表格_MouseMove(int, int, double, double) {
    清除表格.setPicture(forms::图库::picture("取消图", 1));
}

// ---- The cell editor ----

void 进货商窗::修改区_GotFocus() { 修改区.selectAll(); }

// Without a cell chosen the focus goes on as Tab takes it.
void 进货商窗::keepFocusInGrid() {
    const int column = selectedCell[0], row = selectedCell[1];
    if (column < 1 || column >= kEntryDrawnColumns || row < 1 || row >= entryRowCount) return;
    const forms::Control* focused = ActiveControl();
    for (const forms::Control* c = focused; c; c = c->Parent()) {
        if (c != &修改框 && c != &日期选项 && c != &保质期限框 && c != &结算窗 && c != &提醒窗) continue;
        frameSelectedCell();
        keepingFocusInGrid = true;
        出售表格.SetFocus();
        keepingFocusInGrid = false;
        return;
    }
}

// Reached from outside (by Tab, or a click), the grid drops an edit left
// open there as a press on it does, and frames the cell last edited or
// moved to, or else the first cell a click edits.
void 进货商窗::出售表格_GotFocus() {
    if (!keepingFocusInGrid) {
        endCellEdit();
        数字框.setVisible(false);
    }
    if (entryRowCount < 2) return;
    const int column = selectedCell[0], row = selectedCell[1];
    if (column < 1 || column >= kEntryDrawnColumns || row < 1 || row >= entryRowCount)
        selectedCell = {entryColumn::barcode, 1};
    frameSelectedCell();
}

// The grid draws its focus round the cell last edited or moved to.
void 进货商窗::frameSelectedCell() {
    const int column = selectedCell[0], row = selectedCell[1];
    if (column < 1 || column >= kEntryDrawnColumns || row < 1 || row >= entryRowCount) {
        forms::setFocusFrame(出售表格, 0, 0, 0, 0);
        return;
    }
    const double left = columnRights[static_cast<std::size_t>(column - 1)];
    const double top = rowBottoms[static_cast<std::size_t>(row - 1)] - 45;
    forms::setFocusFrame(出售表格, left, top, columnRights[static_cast<std::size_t>(column)] - left + 15,
                         rowBottoms[static_cast<std::size_t>(row)] - 45 - top + 15);
}

// Price and quantity take their figure from the keypad alone, Enter
// included; Tab ends their edit as the keypad's equals key does, as it
// ends a text cell's.
void 进货商窗::修改区_KeyDown(int& keyCode, int) {
    const int column = selectedCell[0];
    if (keyCode != forms::key::Tab || (column != entryColumn::purchasePrice && column != entryColumn::quantity))
        return;
    keyCode = 0;
    pressKeypadKey(*purchaseKeypad, purchaseKeypad->panel, kKeypadEquals);
}

// Price and quantity are entered on the keypad: a digit, the point or
// Backspace typed presses its key there, so that a figure typed by keys
// is refused, worked out and written back as one typed on the keypad;
// every other key, Enter included, is dropped.  In the other cells Enter
// stores the cleaned text as typed, an empty one emptying the cell, and
// leaves the focus in the grid.
void 进货商窗::修改区_KeyPress(int& keyAscii) {
    const int column = selectedCell[0];
    if (column == entryColumn::purchasePrice || column == entryColumn::quantity) {
        const int key = keypadKeyTyped(keyAscii);
        keyAscii = 0;
        if (key >= 0 && 数字框.Visible()) pressKeypadKey(*purchaseKeypad, purchaseKeypad->panel, key);
        return;
    }
    if (keyAscii == kDoubleQuote || keyAscii == kComma || keyAscii == kCtrlV) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    if (refusesAsNoDate(column)) return;
    if (!修改区.Text().empty()) 修改区.setText(过滤特殊字元(修改区.Text()));
    entryGrid[static_cast<std::size_t>(selectedCell[1])][static_cast<std::size_t>(column)] = 修改区.Text();
    endCellEdit();
    今天出售记录();
}

}  // namespace tallyro
