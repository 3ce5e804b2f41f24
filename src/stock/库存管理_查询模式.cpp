// The stock list's two query modes: the quick mode shares the frame between
// the quick lists and the stock list with their splitters; the detailed
// mode puts the query panel at the left, the panes to its right, and fills
// the panel's lists afresh.
#include "stock/库存管理.h"

#include "platform/number.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

// The detailed mode's fixed places: the panes start right of the query
// panel; the name pane follows the category pane after a gap.
constexpr double kDetailedPaneLeft = 2880, kDetailedCategoryWidth = 3615, kPaneGap = 135;

}  // namespace

void 库存管理::快速查询_MouseMove(int, int, double, double) {
    快速查询.setPicture(快速查询图[0].Picture());
}

void 库存管理::详细查询_MouseMove(int, int, double, double) {
    详细查询.setPicture(详细查询图[0].Picture());
}

// Runs even when the quick mode is on.  The working rows stay as they are:
// a query result of the detailed mode stays in the list.
void 库存管理::快速查询_MouseUp(int, int, double, double) {
    数字框.setVisible(false);
    快速查询.setTag("1");
    详细查询.setTag("0");
    查询视窗.setVisible(false);
    查询清单.setVisible(true);
    选项框.setVisible(true);
    快速查询.setPicture(快速查询图[0].Picture());
    详细查询.setPicture(详细查询图[1].Picture());
    showQuickPanes();
}

// From the design places, so that the stored positions (which move only
// beyond them) leave none of the detailed widths behind.
void 库存管理::showQuickPanes() {
    showPanes(designPanes());
    for (forms::Image* handle : {&高调整A, &宽调整A, &宽调整B, &高调整B}) handle->setVisible(true);
    调整清单窗();
}

// Nothing when the mode is on already: the texts typed in the panel stay.
void 库存管理::详细查询_MouseUp(int, int, double, double) {
    if (numberOf(详细查询.Tag()) == 1) return;
    数字框.setVisible(false);
    快速查询.setTag("0");
    详细查询.setTag("1");
    查询预设状态();
    for (forms::Image* handle : {&高调整A, &宽调整A, &宽调整B, &高调整B}) handle->setVisible(false);

    种类清单窗.setLeft(kDetailedPaneLeft);
    种类清单窗.setWidth(kDetailedCategoryWidth);
    // The category list narrows with its pane, its scroll bar in sight.
    快选种类.setWidth(种类清单窗.Width());
    名称清单窗.setLeft(种类清单窗.Left() + 种类清单窗.Width() + kPaneGap);
    名称清单窗.setWidth(选项框.Width() - 名称清单窗.Left());
    快选名称.setWidth(名称清单窗.Width());
    库存清单窗.setLeft(kDetailedPaneLeft);
    库存清单窗.setWidth(选项框.Width() - kDetailedPaneLeft);
    查询清单.setWidth(库存清单窗.Width());
    layListHeading(库存清单窗.Width());

    查询视窗.ZOrder(0);
    查询视窗.setVisible(true);
    查询清单.setVisible(true);
    选项框.setVisible(true);
    if (stockCount > 0) fillQueryCategories();
    载入查询厂商();
    快速查询.setPicture(快速查询图[1].Picture());
}

// Each category once, in the order of its first record; not sorted.
void 库存管理::fillQueryCategories() {
    查询种类.Clear();
    查询名称.Clear();
    for (const std::string& category : distinctCategories(stockKeys, stockCount))
        查询种类.AddItem(category);
    查询种类.setText(kChooseCategoryPrompt);
    查询名称.setText(kCategoryFirstPrompt);
}

}  // namespace tallyro
