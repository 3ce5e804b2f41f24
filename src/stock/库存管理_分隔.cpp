// The stock window's pane splitters: placing the panes from the stored
// positions, dragging the four handles and storing where they were let go.
// Wherever they are put, the handles stay inside the stock list frame and
// the stock list keeps room for its heading row.
#include "stock/库存管理.h"

#include <algorithm>

#include "stores/settings_store.h"

namespace tallyro {

namespace {

PaneBox placeOf(const forms::Control& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

void place(forms::Control& control, const PaneBox& box) {
    control.Move(box.left, box.top, box.width, box.height);
}

}  // namespace

StockPanes 库存管理::currentPanes() const {
    StockPanes panes;
    panes.categoryPane = placeOf(种类清单窗);
    panes.namePane = placeOf(名称清单窗);
    panes.listPane = placeOf(库存清单窗);
    panes.widthA = placeOf(宽调整A);
    panes.widthB = placeOf(宽调整B);
    panes.heightA = placeOf(高调整A);
    panes.heightB = placeOf(高调整B);
    panes.categoryListWidth = 快选种类.Width();
    panes.categoryListHeight = 快选种类.Height();
    panes.nameListWidth = 快选名称.Width();
    panes.nameListHeight = 快选名称.Height();
    panes.stockListWidth = 查询清单.Width();
    panes.stockListHeight = 查询清单.Height() + stockListShortening();
    return panes;
}

// In the quick mode the stock list is no narrower than its heading row on
// one line.
PaneRoom 库存管理::paneRoom() const { return {选项框.Width(), 选项框.Height(), oneLineHeadingWidth()}; }

// The lists keep their tops (the stock list's moves with its heading and
// the column boxes, and it is that much shorter than the panes make it).
void 库存管理::showPanes(const StockPanes& panes) {
    place(种类清单窗, panes.categoryPane);
    place(名称清单窗, panes.namePane);
    place(库存清单窗, panes.listPane);
    place(宽调整A, panes.widthA);
    place(宽调整B, panes.widthB);
    place(高调整A, panes.heightA);
    place(高调整B, panes.heightB);
    快选种类.Move(0, 360, panes.categoryListWidth, panes.categoryListHeight);
    快选名称.Move(0, 360, panes.nameListWidth, panes.nameListHeight);
    查询清单.Move(0, 查询清单.Top(), panes.stockListWidth, panes.stockListHeight - stockListShortening());
    layListHeading(panes.listPane.width);
}

// Also when the frame changes its size: a layout larger than the frame, put
// back or left by a larger window, is fitted into it, and one that was
// fitted to a smaller frame comes back as it was dragged.
void 库存管理::调整清单窗() {
    StockPanes panes = currentPanes();
    applyStoredPositions(panes, settings[settingsElement::stockWindowLayout]);
    fitPanes(panes, paneRoom());
    showPanes(panes);
}

void 库存管理::splitterMouseDown(Splitter handle, double x, double y) {
    if (handle == Splitter::WidthA || handle == Splitter::WidthB) dragStartX = x;
    else dragStartY = y;
}

void 库存管理::splitterMouseMove(Splitter handle, int button, double x, double y) {
    if (button != forms::kLeftButton) return;
    StockPanes panes = currentPanes();
    const bool horizontal = handle == Splitter::WidthA || handle == Splitter::WidthB;
    const double delta = horizontal ? x - dragStartX : y - dragStartY;
    dragSplitter(panes, handle, delta, paneRoom());
    showPanes(panes);
}

void 库存管理::splitterMouseUp(Splitter handle) {
    StockPanes panes = currentPanes();
    releaseSplitter(panes, handle);
    showPanes(panes);
    settings[settingsElement::stockWindowLayout] = storedPositions(panes);
    储存设定资料();
}

}  // namespace tallyro
