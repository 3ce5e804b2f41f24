// The cross tables of the record-query window drawn on `统计表格`, with
// their rows as drawn rows or transposed, and the viewport and scroll bars
// fitted to whatever was drawn there.
#include <algorithm>
#include <cmath>

#include "platform/number.h"
#include "records/查询记录.h"
#include "stores/text_routines.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kEvenBand = rgb(255, 255, 212);
constexpr forms::Color kOddBand = rgb(227, 255, 212);
constexpr forms::Color kOrange = rgb(255, 198, 107);
constexpr forms::Color kGreen = rgb(136, 201, 157);
constexpr forms::Color kRedOrange = rgb(255, 143, 107);
constexpr forms::Color kWhite = rgb(255, 255, 255);
constexpr forms::Color kRule = rgb(0, 0, 0);

constexpr double kWorkingWidth = 30000;
constexpr double kInset = 45;
constexpr double kColumnMargin = 120;
constexpr double kEdge = 15;
constexpr double kRestLeft = 240;
constexpr double kRestTop = 600;
constexpr double kScrollUnit = 360;
constexpr double kVerticalSlack = 840;
constexpr double kHorizontalSlack = 720;

// The fills over a drawn row's band, in the order drawn (a later one covers
// an earlier): the three total rows and the header of the horizontal table,
// the four summary rows and the header of the transposed one.
void fillRowColours(forms::Surface& surface, bool transposed, int i, int N, double top, double bottom,
                    double width) {
    auto fill = [&](forms::Color colour) { surface.Line(0, top, width, bottom, colour, forms::LineKind::FilledBox); };
    fill(i % 2 == 0 ? kEvenBand : kOddBand);
    if (!transposed) {
        if (i == N) fill(kRedOrange);
        if (i == N - 1) fill(kGreen);
        if (i == N - 2 || i == 0) fill(kOrange);
    } else {
        if (i == N) fill(kOrange);
        if (i == N - 2) fill(kRedOrange);
        if (i == N - 3) fill(kGreen);
        if (i == N - 4 || i == 0) fill(kOrange);
    }
}

struct SummaryBox {
    double leftOffset;  // from the column's text position
    double bottom;
    forms::Color colour;
};

// The coloured box behind drawn column j, if it has one: the summary
// columns of the horizontal table, the total columns of the transposed one.
bool summaryBox(bool transposed, int j, int M, int R, int C, double h, double workingHeight,
                SummaryBox& box) {
    if (!transposed) {
        if (j == M - 4) box = {-90, (R - 2) * h, kOrange};
        else if (j == M - 3) box = {-100, (R - 1) * h, kGreen};
        else if (j == M - 2) box = {-100, workingHeight, kRedOrange};
        else if (j == M - 1) box = {-100, workingHeight, kWhite};
        else if (j == M) box = {-100, workingHeight, kOrange};
        else return false;
    } else {
        if (j == M - 2) box = {-90, (C - 4) * h + 45, kOrange};
        else if (j == M - 1) box = {-100, (C - 3) * h + 45, kGreen};
        else if (j == M) box = {-100, (C - 2) * h + 45, kRedOrange};
        else return false;
    }
    return true;
}

}  // namespace

void 查询记录::绘出表格() {
    drawCrossTable(false);
    每月直表.setVisible(true);
    每月横表.setVisible(false);
    卷轴分析();
}

void 查询记录::绘出直排表格() {
    drawCrossTable(true);
    卷轴分析();
}

void 查询记录::drawCrossTable(bool transposed) {
    // A table wider than the working surface is drawn again on a surface
    // wide enough, so its bands and boxes reach its last column.
    const double right = drawCrossTableOnce(transposed, kWorkingWidth) + kEdge;
    if (right > kWorkingWidth) drawCrossTableOnce(transposed, right);
    列印.setVisible(true);
    列印.setEnabled(true);
    统计表格.setVisible(true);
}

double 查询记录::beginTableDrawing(int N, double workingWidth) {
    const double size = numberOf(文字大小.Text());
    统计表格.setFontName("宋体");
    统计表格.setFontSize(size);
    长度记录.setTag("0");
    长度记录.setFontSize(size);
    统计表格.Cls();
    统计表格.setHeight(N * 换算列印行高(size) + 360.0);
    统计表格.setWidth(workingWidth);
    return 换算列印行高(size);
}

// The cells are measured in the regular face with 长度记录, whose tag keeps
// the widest of the column.
double 查询记录::drawTableColumn(const std::function<const std::string&(int row)>& cell, double x, int N,
                                 double h, bool boldLast) {
    长度记录.setTag("0");
    double widest = 0;
    for (int i = 0; i <= N; ++i) {
        const std::string& text = cell(i);
        const bool bold = i == 0 || (boldLast && i == N);
        if (bold != 统计表格.FontBold()) 统计表格.setFontBold(bold);
        if (!text.empty()) {
            统计表格.setCurrentX(x);
            统计表格.setCurrentY(kInset + i * h);
            统计表格.Print(text, false);
        }
        长度记录.setCaption(text);
        if (widest < 长度记录.Width()) {
            widest = 长度记录.Width();
            长度记录.setTag(numberText(widest));
        }
    }
    统计表格.setFontBold(false);
    return static_cast<double>(roundHalfEven(x + numberOf(长度记录.Tag()) + kColumnMargin));
}

// Draws the table on a surface `workingWidth` wide and gives 统计表格 its
// final size; returns the position of the last vertical rule.
double 查询记录::drawCrossTableOnce(bool transposed, double workingWidth) {
    const int R = displayLastRow, C = displayLimit;
    const int N = transposed ? C : R;  // last drawn row
    const int M = transposed ? R : C;  // last drawn column
    auto column = [&](int j) {
        return [this, j, transposed](int i) -> const std::string& {
            return transposed ? displayTable.cell(j, i) : displayTable.cell(i, j);
        };
    };
    const double h = beginTableDrawing(N, workingWidth);
    const double workingHeight = 统计表格.Height();
    const double ruleBottom = (N + 1) * h - kEdge;
    for (int i = 0; i <= N; ++i) fillRowColours(统计表格, transposed, i, N, i * h, (i + 1) * h, workingWidth);

    double rule = drawTableColumn(column(0), kInset, N, h, false);
    统计表格.Line(0, 0, 0, ruleBottom, kRule);
    统计表格.Line(rule, 0, rule, ruleBottom, kRule);
    const int thickAfter = transposed ? M - 3 : M - 5;
    for (int j = 1; j <= M; ++j) {
        const double x = rule + kColumnMargin;
        SummaryBox box;
        if (summaryBox(transposed, j, M, R, C, h, workingHeight, box))
            统计表格.Line(x + box.leftOffset, 0, workingWidth, box.bottom, box.colour, forms::LineKind::FilledBox);
        rule = drawTableColumn(column(j), x, N, h, false);
        统计表格.setDrawWidth(j == thickAfter ? 2 : 1);
        统计表格.Line(rule, 0, rule, ruleBottom, kRule);
    }
    const int thickAbove = transposed ? N - 4 : N - 2;
    for (int i = 0; i <= N + 1; ++i) {
        统计表格.setDrawWidth(i == thickAbove ? 2 : 1);
        统计表格.Line(0, i * h, rule, i * h, kRule);
    }
    统计表格.setWidth(rule + kEdge);
    统计表格.setHeight((N + 1) * h + kEdge);
    return rule;
}

// ---- The product statistics table ---------------------------------------------

namespace {

constexpr forms::Color kStatisticsEnds = rgb(245, 181, 127);
constexpr double kFirstStatisticsText = 90;
constexpr int kLastStatisticsColumn = 4;
constexpr double kTitleGap = 60;
constexpr double kTitleIndent = 30;

}  // namespace

// The statistics of displayTable rows 0 to displayLimit (its totals row),
// five columns, header and totals bold on orange.  By month the month
// captions stand in the first column; by day the days are its cells.
void 查询记录::绘出统计() {
    const int N = displayLimit;
    统计表格.setVisible(false);
    统计表格.Move(kRestLeft, kRestTop);
    统计表格.setDrawWidth(1);
    const double h = beginTableDrawing(N, kWorkingWidth);
    const double width = 统计表格.Width();
    for (int i = 0; i <= N; ++i) {
        const double top = i * h;
        统计表格.Line(0, top, width, top + h, i % 2 == 0 ? kEvenBand : kOddBand, forms::LineKind::FilledBox);
        if (i == 0 || i == N) 统计表格.Line(0, top, width, top + h, kStatisticsEnds, forms::LineKind::FilledBox);
    }
    auto column = [this](int j) {
        return [this, j](int i) -> const std::string& { return displayTable.cell(i, j); };
    };

    double x = kFirstStatisticsText;
    if (!dayByDayMode) {
        for (int i = 0; i <= N && 月份文字.exists(i); ++i) {
            月份文字[i].setFontSize(统计表格.FontSize());
            月份文字[i].Move(x + kFirstStatisticsText, kInset + i * h);
        }
    }
    const double ruleBottom = (N + 1) * h - kEdge;
    double rule = drawTableColumn(column(0), x, N, h, true);
    统计表格.Line(0, 0, 0, ruleBottom, kRule);
    统计表格.Line(rule, 0, rule, ruleBottom, kRule);
    for (int j = 1; j <= kLastStatisticsColumn; ++j) {
        x = rule + kColumnMargin;
        rule = drawTableColumn(column(j), x, N, h, true);
        统计表格.Line(rule, 0, rule, ruleBottom, kRule);
    }
    for (int i = 0; i <= N + 1; ++i) 统计表格.Line(0, i * h, rule, i * h, kRule);
    统计表格.setWidth(rule + kEdge);
    统计表格.setHeight((N + 1) * h + kEdge);

    分析内容说明.setAutoSize(true);
    分析内容说明.setCaption(statisticsTitle());
    分析内容说明.Move(统计表格.Left() + kTitleIndent, titleTopUnderTable());
    分析内容说明.setVisible(true);
    统计表格.setVisible(true);
    if (!dayByDayMode) 绘走势图();
    卷轴分析();
}

// ---- Viewport and scroll bars -----------------------------------------------

namespace {

// The scroll range for what passes the viewport by `overhang` (with its
// slack): none for nothing.  A range rounded down would leave the last
// `pastView` twips (what lies past the shown part of the viewport, the
// other bar's share taken) out of reach: it then takes the step more.
int scrollMaximum(double overhang, double pastView) {
    const double n = static_cast<double>(roundHalfEven(overhang));
    if (n < 1) return 0;
    const int rounded = static_cast<int>(roundHalfEven((n + 20) / kScrollUnit));
    return std::max(rounded, static_cast<int>(std::ceil(pastView / kScrollUnit)));
}

}  // namespace

// The drawing scrolls with what stands under it: the statistics title and
// the trend chart are part of its extent.
void 查询记录::卷轴分析() {
    列印范围.setWidth(Width());
    列印范围.setHeight(Height() - 列印范围.Top());
    卷轴上下.setValue(0);
    卷轴左右.setValue(0);
    卷轴上下.setVisible(false);
    卷轴左右.setVisible(false);
    drawingTop = titleAbove() ? std::max(kRestTop, titleTopAbove() + 分析内容说明.Height() + kTitleGap) : kRestTop;
    scrollDrawingTo(kRestLeft, drawingTop);
    double right = 统计表格.Left() + 统计表格.Width(), bottom = 统计表格.Top() + 统计表格.Height();
    if (分析内容说明.Visible()) {
        right = std::max(right, kRestLeft + kTitleIndent + 分析内容说明.Width());
        if (drawingTop == kRestTop) bottom = std::max(bottom, titleTopUnderTable() + 分析内容说明.Height());
    }
    if (走势图.Visible()) {
        right = std::max(right, 走势图.Left() + 走势图.Width());
        bottom = std::max(bottom, 走势图.Top() + 走势图.Height());
    }
    fitScrollBars(kRestLeft, kRestTop, right - kRestLeft, bottom - kRestTop);
    placeStatisticsTitle();
}

// The title stands under its table.  A table that with its title passes
// the viewport's lower edge has it above instead, where it stays while the
// table scrolls under it as under the selectors: it is the one text that
// names the month of a table by day, and so is in view whenever the table is.
bool 查询记录::titleAbove() const {
    return 分析内容说明.Visible() && kRestTop + 统计表格.Height() + kTitleGap + 分析内容说明.Height() >
                                        列印范围.Height() - 卷轴左右.Height();
}

void 查询记录::fitScrollBars(const forms::Control& subject) {
    fitScrollBars(subject.Left(), subject.Top(), subject.Width(), subject.Height());
}

// The vertical bar takes its width from the viewport first, then the
// horizontal one its height from what is left.
void 查询记录::fitScrollBars(double left, double top, double width, double height) {
    // The vertical range keeps its slack from the viewport's full height.
    const double viewHeightBeforeSideways = 列印范围.Height();
    const auto showVertical = [&] {
        卷轴上下.setLeft(列印范围.Width() - 卷轴上下.Width());
        卷轴上下.setHeight(viewHeightBeforeSideways);
        列印范围.setWidth(列印范围.Width() - 卷轴上下.Width());
        卷轴上下.setVisible(true);
        卷轴上下.ZOrder(0);
    };
    if (height + top > 列印范围.Height()) showVertical();
    if (width + left > 列印范围.Width()) {
        卷轴左右.setTop(列印范围.Top() + 列印范围.Height() - 卷轴左右.Height());
        列印范围.setHeight(列印范围.Height() - 卷轴左右.Height());
        // A drawing that fitted down to the viewport's foot now passes the bar.
        if (!卷轴上下.Visible() && height + top > 列印范围.Height()) showVertical();
        卷轴左右.setWidth(列印范围.Width());
        卷轴左右.setVisible(true);
        卷轴左右.ZOrder(0);
    }
    // Each range is taken once both bars have their share of the viewport.
    if (卷轴上下.Visible())
        卷轴上下.setMax(scrollMaximum(height + kVerticalSlack - viewHeightBeforeSideways,
                                      top + height - 列印范围.Height()));
    if (卷轴左右.Visible())
        卷轴左右.setMax(scrollMaximum(width + kHorizontalSlack - 列印范围.Width(), left + width - 列印范围.Width()));
}

// The table and the chart under it move together; the title follows.
void 查询记录::scrollDrawingTo(double left, double top) {
    const double dx = left - 统计表格.Left(), dy = top - 统计表格.Top();
    统计表格.Move(left, top);
    if (走势图.Visible()) 走势图.Move(走势图.Left() + dx, 走势图.Top() + dy);
    placeStatisticsTitle();
}

double 查询记录::titleTopUnderTable() const { return 统计表格.Top() + 统计表格.Height() + kTitleGap; }

// Above the table the title lies right under the selectors and is as wide
// as the table, so no part of a row scrolled under it shows beside it.
void 查询记录::placeStatisticsTitle() {
    if (!分析内容说明.Visible()) return;
    分析内容说明.setAutoSize(true);
    if (drawingTop == kRestTop) {
        分析内容说明.Move(统计表格.Left() + kTitleIndent, titleTopUnderTable());
        return;
    }
    const double width = std::max(分析内容说明.Width(), 统计表格.Width());
    分析内容说明.setAutoSize(false);
    分析内容说明.Move(kRestLeft, titleTopAbove(), width, 分析内容说明.Height());
}

double 查询记录::titleTopAbove() const { return 已售查法.Top() + 已售查法.Height(); }

// A scroll step only moves the drawing: nothing is drawn again.
void 查询记录::卷轴上下_Change() {
    const double offset = kScrollUnit * 卷轴上下.Value();
    if (统计表格.Visible()) scrollDrawingTo(统计表格.Left(), drawingTop - offset);
    if (Picture2.Visible()) Picture2.setTop(kRestTop - offset);
}

void 查询记录::卷轴左右_Change() {
    const double left = kRestLeft - kScrollUnit * 卷轴左右.Value();
    if (统计表格.Visible()) scrollDrawingTo(left, 统计表格.Top());
    if (Picture2.Visible()) Picture2.setLeft(left);
}

}  // namespace tallyro
