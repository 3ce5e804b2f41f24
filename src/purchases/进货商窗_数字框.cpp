// The purchase window's keypad: created with the window and opened on the
// grid's cell editor over a price or quantity cell or on a box of the
// record edit dialog (the keys are in purchase_keypad.*).
#include "keypad/keypad_place.h"
#include "keypad/purchase_keypad.h"
#include "purchases/进货商窗.h"

namespace tallyro {

void 进货商窗::createPurchaseKeypad() {
    purchaseKeypad = std::make_unique<PurchaseKeypad>(*this);
    数字框.setVisible(false);
}

// The editor lies in the grid, which lies in the scrolled canvas of the
// entry panel: their places add up.
// It opens right of the editor unless it would cover the row's other
// cells, a cell of another row, the headings, an entry box, a button or a
// scroll bar there.
void 进货商窗::openGridKeypad() {
    purchaseKeypad->panel.placeBeside(修改区, [this] { placeGridKeypad(); });
    keypadCalculator.clear();
    keypadTarget = 1;
    数字框.setVisible(true);
    数字框.ZOrder(0);
}

void 进货商窗::placeGridKeypad() {
    const double left = 限制范围.Left() + 新进货窗.Left() + 出售表格.Left() + 修改框.Left() + 修改框.Width() + 60;
    double top = 限制范围.Top() + 新进货窗.Top() + 出售表格.Top() + 修改框.Top() - 800;
    if (top + 数字框.Height() > Height()) top = Height() - 数字框.Height() - 120;
    KeypadSurroundings around = keypadSurroundings(数字框, 修改区, 限制范围);
    around.form = around.form.rowAt(around.box);
    around.neverCover.push_back(around.form);
    around.otherRows = drawnRowsBut(selectedCell[1]);
    placeKeypad(数字框, left, top, around);
}

// The grid's rows as drawn, the headings' row 0 among them, as far as the
// viewport shows them; `row` left out.
std::vector<WindowArea> 进货商窗::drawnRowsBut(int row) const {
    std::vector<double> edges = {0};
    for (int r = 0; r < entryRowCount; ++r) edges.push_back(rowBottoms[static_cast<std::size_t>(r)] - 45);
    return drawnRowsShown(出售表格, 限制范围, edges, row);
}

// The monthly and yearly tables are drawn, their lines read as a list's:
// the keypad keeps off them where there is room elsewhere.
KeypadSurroundings 进货商窗::dialogKeypadSurroundings(const forms::TextBox& box) const {
    KeypadSurroundings around = keypadSurroundings(数字框, box, 修改窗);
    for (const forms::Control* table : {&月进货表, &年进货表上, &年进货表下}) {
        const WindowArea shown = shownAreaOnWindow(*table);
        if (table->isShowing() && shown.width > 0 && shown.height > 0) around.lists.push_back(shown);
    }
    return around;
}

void 进货商窗::openDialogKeypad(int target, const forms::TextBox& box) {
    keypadCalculator.clear();
    keypadTarget = target;
    purchaseKeypad->panel.placeBeside(box, [this, &box] {
        placeKeypad(数字框, 修改窗.Left() + box.Left() + 查档案区.Left() - 480, 6120, dialogKeypadSurroundings(box));
    });
    数字框.setVisible(true);
    数字框.ZOrder(0);
}

}  // namespace tallyro
