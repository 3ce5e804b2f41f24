// The stock window's dashboard: the totals, the sixteen lowest stocks with
// their restock buttons and the sixteen nearest expiries.
#include "stock/库存管理.h"

#include <algorithm>

#include "frame/window_frame.h"
#include "platform/number.h"
#include "stock/stock_dashboard.h"

namespace tallyro {

using forms::rgb;

namespace {

// The name column's design width: a wider name widens the table.
constexpr double kNameColumnWidth = 2640;
// The expiry table's columns at their design places, the room its days
// column keeps right of its left edge, and the least gap after the widest
// text of a column (a screen may draw a text a few pixels wider than it
// measures).
constexpr double kExpiryNameLeft = 2160, kExpiryDaysLeft = 5220, kExpiryDaysRoom = 1125;
constexpr double kColumnGap = 240;
// A quantity's room, right-aligned this far before the restock column's
// rule, and the room between a column's rule and the texts beside it.
constexpr double kQuantityWidth = 600, kQuantityEdgeRoom = 240, kRuleGap = 60;
constexpr double kDashboardTextSize = 9;
constexpr double kTotalsTextSize = 10.5, kTotalsGap = 240;
constexpr forms::Color kNameRed = rgb(192, 0, 0);
constexpr forms::Color kNameBlue = rgb(0, 0, 255);

void showName(forms::Label& name, bool highlighted) {
    name.setFontBold(highlighted);
    name.setForeColor(highlighted ? kNameBlue : kNameRed);
}

}  // namespace

void 库存管理::自动计算_Timer() {
    const StockDashboard board = computeDashboard(stockTable, stockCount, today());
    总数量.setTag(board.totalQuantity);
    总进货.setTag(board.totalPurchase);
    double widestName = 0;
    for (int i = 0; i < kDashboardRows; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        补货按钮[i].setVisible(false);
        const LowStockRow low = at < board.lowest.size() ? board.lowest[at] : LowStockRow{};
        排名库存[i].setCaption(low.name);
        排名数量[i].setCaption(low.quantity);
        补货按钮[i].setTag(at < board.lowest.size() ? std::to_string(low.record) : "");
        if (!low.name.empty()) 补货按钮[i].setVisible(true);
        const ExpiryRow expiry = at < board.nearest.size() ? board.nearest[at] : ExpiryRow{};
        排名种类[i].setCaption(expiry.category);
        排名名称[i].setCaption(expiry.name);
        排名期限[i].setCaption(expiry.daysLeft);
        widestName = std::max(widestName, 排名库存[i].Width());
    }
    if (widestName > kNameColumnWidth) widenLowStockTable(widestName);
    layOutExpiryColumns();
    fitQuantities();

    总数量.setCaption("库存总数量 : " + 总数量.Tag());
    总进货.setCaption("全部进价金额 : " + 总进货.Tag());
    fitTotals();
    总进货.setLeft(总数量.Left() + 总数量.Width() + kTotalsGap);
    总数量2.setLeft(总数量.Left() + 10);
    总进货2.setLeft(总进货.Left() + 10);
    线框[23].setWidth(总进货.Left() + 总进货.Width());
    自动计算.setEnabled(false);
}

// The quantity and restock columns move right of the widest name, the
// table grows with them and the expiry table moves along.
void 库存管理::widenLowStockTable(double widestName) {
    const double nameEdge = widestName + 360;
    数量线条.setPoints(nameEdge, 数量线条.Y1(), nameEdge, 数量线条.Y2());
    说明文字[1].setLeft(nameEdge + 60);
    const double quantityEdge = nameEdge + 900;
    数量线条2.setPoints(quantityEdge, 数量线条2.Y1(), quantityEdge, 数量线条2.Y2());
    说明文字[6].setLeft(quantityEdge + 60);
    for (int i = 0; i < kDashboardRows; ++i) {
        排名数量[i].setLeft(quantityEdge - 排名数量[i].Width() - 240);
        补货按钮[i].setLeft(quantityEdge + 15);
    }
    for (int j = 0; j <= 18; ++j) 数量表框[j].setWidth(补货按钮[0].Left() + 补货按钮[0].Width() + 15);
    数量表窗.setWidth(数量表框[0].Width() + 30);
    说明文字[22].setLeft((数量表窗.Width() - 说明文字[22].Width()) / 2);
    说明文字[0].setLeft((nameEdge - 说明文字[0].Width()) / 2);
    保质表窗.setLeft(数量表窗.Left() + 数量表窗.Width() + 120);
}

// Each column of the expiry table starts a gap after the widest text of the
// one before it, at its design place at least; the table is as wide as its
// columns need.
void 库存管理::layOutExpiryColumns() {
    double categoryRight = 0, nameRight = 0;
    for (int i = 0; i < kDashboardRows; ++i) {
        categoryRight = std::max(categoryRight, 排名种类[i].Left() + 排名种类[i].Width());
        nameRight = std::max(nameRight, 排名名称[i].Width());
    }
    const double nameLeft = std::max(kExpiryNameLeft, categoryRight + kColumnGap);
    const double daysLeft = std::max(kExpiryDaysLeft, nameLeft + nameRight + kColumnGap);
    for (int i = 0; i < kDashboardRows; ++i) {
        排名名称[i].setLeft(nameLeft);
        排名期限[i].setLeft(daysLeft);
    }
    说明文字[3].setLeft(nameLeft);
    说明文字[2].setLeft(daysLeft);
    const double width = daysLeft + kExpiryDaysRoom;
    for (int k = 0; k <= 17; ++k) 线框[k].setWidth(width);
    保质表窗.setWidth(width + 30);
    说明文字[4].setLeft((width - 说明文字[4].Width()) / 2);
}

// A quantity too long for its column steps its size down; one too long even
// at the smallest size moves the column's rule left, and the names give up
// that room, cut with "…" (measured bold, as the name under the pointer is
// shown).
void 库存管理::fitQuantities() {
    const double right = 数量线条2.X1() - kQuantityEdgeRoom;
    double figuresLeft = right - kQuantityWidth;
    for (int i = 0; i < kDashboardRows; ++i) {
        forms::Label& quantity = 排名数量[i];
        quantity.Move(right - kQuantityWidth, quantity.Top(), kQuantityWidth, quantity.Height());
        figuresLeft = std::min(figuresLeft, fitFigureSize(quantity, kDashboardTextSize, kQuantityWidth));
    }
    const double rule = std::min(数量线条.X1(), figuresLeft - kRuleGap);
    if (rule < 数量线条.X1()) {
        数量线条.setPoints(rule, 数量线条.Y1(), rule, 数量线条.Y2());
        说明文字[1].setLeft(rule + kRuleGap);
        说明文字[0].setLeft((rule - 说明文字[0].Width()) / 2);
    }
    for (int i = 0; i < kDashboardRows; ++i) {
        forms::Label& name = 排名库存[i];
        const bool bold = name.FontBold();
        name.setFontBold(true);
        if (name.Left() + name.Width() > rule - kRuleGap) cutTextBefore(name, name.Caption(), rule - kRuleGap);
        name.setFontBold(bold);
    }
}

// Totals too long for their strip step their size down together, as far
// from the panel's right edge as the first is from its left.
void 库存管理::fitTotals() {
    forms::Font design = 总数量.Font();
    design.size = kTotalsTextSize;
    const double room = 保质表窗.Width() - 2 * 总数量.Left() - kTotalsGap;
    const double size = forms::fittingFontSize(design, 总数量.Caption() + 总进货.Caption(), room);
    for (forms::Label* total : {&总数量, &总进货, &总数量2, &总进货2}) total->setFontSize(size);
}

void 库存管理::补货按钮_Click(int index) {
    const std::string record = 补货按钮[index].Tag();
    showRestockPanelAt(数量表窗.Left() + 数量表窗.Width() - 60,
                       补货按钮[index].Top() + 数量表窗.Top() - 300);
    补货窗.setTag(record);
    chooseRecord(static_cast<int>(numberOf(record)));
    showNamesPlain();
}

void 库存管理::补货按钮_MouseMove(int index, int, int, double, double) {
    for (int i = 0; i < kDashboardRows; ++i)
        if (i != index) showName(排名库存[i], false);
    if (排名库存[index].Caption().empty()) return;
    showName(排名库存[index], true);
    操纵说明1.setCaption("滑鼠点击 进行快速 补货记录 (建议从第一项开始补货，若不再出售建议删除)");
}

void 库存管理::数量表窗_MouseMove(int, int, double, double) {
    showNamesPlain();
    操纵说明1.setCaption("");
}

void 库存管理::showNamesPlain() {
    for (int i = 0; i < kDashboardRows; ++i) showName(排名库存[i], false);
}

}  // namespace tallyro
