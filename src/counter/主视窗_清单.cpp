// Entering products from the category, name and spec lists, and the pick
// list that shows the matching products and adds the one clicked.
#include "frame/主视窗.h"

#include <algorithm>

#include "frame/window_frame.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// The entry panel keeps the place it was designed with, below the input
// mode options.
constexpr double kEntryPanelLeft = 240;
constexpr double kEntryPanelTop = 1080;
constexpr double kPickListLeastWidth = 2415;
constexpr double kCategoryListDesignWidth = 2295;

void placeCorners(forms::ControlArray<forms::Image>& corners, double width, double height) {
    corners[1].setLeft(width - corners[1].Width());
    corners[2].Move(0, height - corners[2].Height());
    corners[3].Move(width - corners[3].Width(), height - corners[3].Height());
}

}  // namespace

// Fills a name or spec list; the widest text so far, in twips, is kept in
// the measuring label's tag.
void 主视窗::addMeasured(forms::ListBox& list, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        list.AddItem(text);
        const double width = forms::textWidth(清单长度.Font(), text);
        if (width > numberOf(清单长度.Tag())) 清单长度.setTag(numberText(width));
    }
}

void 主视窗::分类清单_MouseUp(int, int, double, double) {
    stopLowStockNotice();
    for (forms::PictureBox* panel : {&结算框, &查询窗, &商品清单框, &规格清单框}) panel->setVisible(false);
    清单长度.setTag("0");
    商品清单.Clear();
    商品清单.setVisible(false);
    addMeasured(商品清单, namesInCategory(分类清单.Text()));
    商品清单.setListIndex(-1);
    商品清单.setVisible(true);
    if (商品清单.ListCount() > 0) 重排商品框();
    出售清单.setTag("1");
    出售排列();
    显示出售清单();
}

void 主视窗::商品清单_MouseUp(int, int, double, double) {
    stopLowStockNotice();
    清单长度.setTag("0");
    规格清单框.setVisible(false);
    规格清单.Clear();
    addMeasured(规格清单, specsOfProduct(分类清单.Text(), 商品清单.Text()));
    if (规格清单.ListCount() > 0) 重排规格框();
    出售清单.setTag("2");
    出售排列();
    显示出售清单();
}

void 主视窗::规格清单_MouseUp(int, int, double, double) {
    stopLowStockNotice();
    出售清单.setTag("3");
    出售排列();
}

// The lines are made in their final order (header, then the last matching
// product first) and added in one pass; a single product is added at once.
void 主视窗::出售排列() {
    数字框.setVisible(false);
    pickRowCount = 0;
    出售清单.Clear();
    const PickSelection selection{出售清单.Tag(), 分类清单.Text(), 商品清单.Text(), 规格清单.Text(),
                                  条码编号.Text()};
    pickRows = pickListRows(selection);
    pickRowCount = static_cast<int>(pickRows.size());
    std::vector<std::string> lines = pickListLines(pickRows, &pickColumnWidths);
    出售清单.setVisible(false);
    for (std::string& line : lines) 出售清单.AddItem(std::move(line));
    出售清单.setVisible(true);
    fitPickListPanel();
    if (出售清单.ListCount() == 2) 出售清单.setListIndex(1);
}

// The pick-list panel as wide as its lines (its design width at least), up
// to the window buttons, or to the product picture or the tax switch while
// one shows before them; framed again at that width.
void 主视窗::fitPickListPanel() {
    const double lines = forms::textWidth(出售清单.Font(), 出售清单.List(0)) + 480;
    double end = 产品图形.Visible() ? 产品图形.Left() : 关闭区域.Left();
    if (含税选择.Visible()) end = std::min(end, 含税选择.Left());
    const double room = end - 120 - 出售清单框.Left();
    const double width = std::max(kPickListLeastWidth, std::min(lines, room));
    出售清单框.setWidth(width);
    出售清单.setWidth(width - 出售清单.Left() - 120);
    const double height = 出售清单框.Height();
    规格倒角[6].Move(0, height - 规格倒角[6].Height());
    规格倒角[7].Move(width - 规格倒角[7].Width(), height - 规格倒角[7].Height());
    出售清单框.Cls();
    drawPanelFrame(出售清单框, width, height);
}

void 主视窗::出售清单_Click() {
    产品图形.setPicture(forms::Picture());
    产品图形.setVisible(false);
    const int row = pickRowOfLine(出售清单.ListIndex(), 出售清单.ListCount());
    if (row < 0 || row >= pickRowCount) return;
    pickedCatalogueIndex = pickRows[static_cast<std::size_t>(row)];
    增加出售商品(pickedCatalogueIndex);
    今天出售记录();
}

void 主视窗::显示出售清单() {
    // A shared barcode's list, with no name or spec list open, lies beside
    // the barcode panel.
    forms::PictureBox* beside = 规格清单框.Visible() ? &规格清单框
                                : 商品清单框.Visible() ? &商品清单框
                                                       : &种类清单框;
    出售清单框.Move(beside->Left() + beside->Width() + 120, 种类清单框.Top());
    fitPickListPanel();
    出售清单框.ZOrder(0);
    出售清单框.setVisible(true);
}

// ---- Panel sizes ----

// The category list keeps its design width unless a category is wider: then
// it grows to it (with room for the scroll bar of a cut list), as the name
// and spec lists do, and the panel with it.
void 主视窗::重排种类框() {
    种类清单框.Move(kEntryPanelLeft, kEntryPanelTop);
    double widest = 0;
    for (int i = 0; i < 分类清单.ListCount(); ++i)
        widest = std::max(widest, forms::textWidth(分类清单.Font(), 分类清单.List(i)));
    double width = widest + 240;
    分类清单.setHeight((分类清单.ListCount() + 1) * 分类清单.lineHeight());
    if (种类清单框.Top() + 分类清单.Top() + 分类清单.Height() > Height() - 585) {
        分类清单.setHeight(Height() - (分类清单.Top() + 种类清单框.Top()) - 585);
        width += 240;
    }
    分类清单.setWidth(std::max(kCategoryListDesignWidth, width));
    种类清单框.setWidth(分类清单.Width() + 240);
    种类清单框.setHeight(分类清单.Top() + 分类清单.Height() + 160);
    重绘种类框();
    // A long list reaches down into the sale-table area: it lies in front,
    // so that every row takes its click (never over the login panel).
    if (!登入密码窗.Visible()) 种类清单框.ZOrder(0);
}

void 主视窗::重排商品框() {
    sizeListPanel(商品清单框, 商品清单, 种类清单框.Left() + 种类清单框.Width() + 120, 名称倒角,
                  "请点选 要出售的 商品名称");
}

void 主视窗::重排规格框() {
    sizeListPanel(规格清单框, 规格清单, 商品清单框.Left() + 商品清单框.Width() + 120, 规格倒角,
                  "请点选 要出售的 商品规格");
}

// A list panel beside the one before it, as wide as the widest text and as
// tall as the list (cut at the window's foot, with room for a scroll bar).
void 主视窗::sizeListPanel(forms::PictureBox& panel, forms::ListBox& list, double left,
                           forms::ControlArray<forms::Image>& corners, const char* hint) {
    panel.Move(left, 种类清单框.Top());
    double width = numberOf(清单长度.Tag()) + 240;
    double height = (list.ListCount() + 1) * list.lineHeight();
    if (panel.Top() + list.Top() + height > Height() - 585) {
        height = Height() - (panel.Top() + list.Top()) - 585;
        width += 240;
    }
    list.setWidth(width);
    list.setHeight(height);
    panel.setWidth(width + 240);
    panel.setHeight(list.Top() + height + 160);
    placeCorners(corners, panel.Width(), panel.Height());
    panel.setAutoRedraw(true);
    panel.Cls();
    drawPanelFrame(panel, panel.Width(), panel.Height());
    panel.setAutoRedraw(false);
    panel.setVisible(true);
    panel.ZOrder(0);
    操纵说明1.setCaption(hint);
    显示出售清单();
}

}  // namespace tallyro
