// The income/expense analysis panel at its design places: the year box and
// the save button, the income area with its bars and the month's income,
// cost and profit, and the expense area with its bars, the expense grid,
// the row labels and the expense and balance lines.
#include <algorithm>
#include <cmath>

#include "frame/window_frame.h"
#include "records/expense_analysis.h"
#include "records/expense_layout.h"
#include "records/查询记录.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kPanelBack = rgb(212, 255, 212);
constexpr forms::Color kMonthCaption = rgb(128, 128, 128);
constexpr forms::Color kPaleRule = rgb(192, 192, 255);
constexpr forms::Color kGreyRule = rgb(128, 128, 128);
constexpr forms::Color kChartEdge = rgb(153, 86, 86);

const forms::Font kPanelFont{"宋体", 9.75};
constexpr double kRowLabelWidth = 780;
// A row label of two lines ends on the row's rule, 240 twips below its top.
constexpr double kTwoLineLabelHeight = 240;

// A label as tall as its face writes a line: the face's glyphs reach below
// the 195 twips a row gives it.
double labelHeight() { return std::max(195.0, forms::textHeight(kPanelFont, "进")); }

void defineAnalysisPictures() {
    forms::图库::define("储存分析图", "储存", forms::ButtonFace::Normal, 735, 615);
}

forms::Label& label(forms::Label& l, double left, double top, std::string caption, forms::Color colour) {
    l.setFont(kPanelFont);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setForeColor(colour);
    l.setCaption(std::move(caption));
    l.Move(left, top);
    return l;
}

void monthCaption(forms::Label& l, int month) {
    const std::string caption = month < 10 ? std::to_string(month) + " 月" : std::to_string(month) + "月";
    label(l, expense_layout::monthCaptionLeft(month), 90, caption, kMonthCaption);
    l.setAutoSize(false);
    l.setFontBold(true);
    l.setAlignment(forms::Alignment::Center);
    l.setWidth(450);
}

// The three pieces of a month's bar: the cap at rest, the body out of
// sight, the base under them.
void bar(forms::Image& body, forms::Image& cap, forms::Image& base, double left, double hiddenTop) {
    body.Move(left, hiddenTop, 465, 0);
    cap.Move(left, expense_layout::kCapRestTop, 465, expense_layout::kCapHeight);
    base.Move(left, expense_layout::kFootTop, 450, 90);
    for (forms::Image* piece : {&body, &cap, &base}) piece->setStretch(true);
}

void chartBackground(forms::Image& image) {
    image.Move(720, 0, 9855, 2010);
    image.setStretch(true);
    image.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), rgb(255, 255, 236)));
}

void rule(forms::Line& line, double x1, double y1, double x2, double y2, forms::Color colour) {
    line.setPoints(x1, y1, x2, y2);
    line.setBorderColor(colour);
}

// A row of month values, 0 the year's total (right-aligned).
void valueRow(forms::ControlArray<forms::Label>& row, double top, const expense_layout::ValueColumns& columns,
              forms::Color totalColour, forms::Color odd, forms::Color even) {
    label(row.add(0), columns.totalLeft, top, "0", totalColour).setAlignment(forms::Alignment::Right);
    for (int m = 1; m <= 12; ++m) {
        const double left = columns.monthLefts[static_cast<std::size_t>(m - 1)];
        label(row.add(m), left, top, "0", m % 2 ? odd : even).setAlignment(forms::Alignment::Center);
    }
}

}  // namespace

void 查询记录::createAnalysisPanel() {
    defineAnalysisPictures();
    统计分析窗.setBackColor(kPanelBack);
    Image4.Move(2280, 95, 1575, 375);
    Image4.setStretch(true);
    Image4.setPicture(forms::图库::picture("统计分析凹"));
    Image4.ZOrder(1);

    for (forms::PictureBox* area : {&Picture1, &扣支区}) area->setBackColor(kPanelBack);
    // The income area reaches 120 twips lower than its rows need with a
    // face of 195 twips a line, so the profit row shows whole.
    Picture1.Move(480, 240, 11175, 2895 + 120);
    扣支区.Move(480, 3360, 11175, 5055);
    createIncomeArea();
    createExpenseArea();

    分析年.Move(0, 120, 1155, 360);
    分析年.setFont(forms::Font{"宋体", 12, true});
    分析年.setBackColor(rgb(255, 255, 192));
    分析年.setForeColor(rgb(192, 0, 0));
    储存分析.Move(120, 720, 735, 615);
    储存分析.setStyle(forms::ButtonStyle::Graphical);
    储存分析.setPicture(forms::图库::picture("储存分析图"));
    储存分析.setToolTipText("储存本年度的支出资料");
    // Both reach into the areas' margin: they stand in front of them.
    分析年.ZOrder(0);
    储存分析.ZOrder(0);

    // In a window as high as a low screen the panel rises, no further than it
    // must, for its balance row to end above the window's frame.
    const double balanceBottom = 扣支区.Top() + 月余额[0].Top() + labelHeight();
    统计分析窗.setTop(std::min(统计分析窗.Top(), Height() - kWindowFrameWidth - balanceBottom));
}

void 查询记录::createIncomeArea() {
    chartBackground(Image1);
    // The templates: out of sight, they hold the pictures every bar takes.
    中间.add(0).setPicture(forms::Picture::filled(forms::PixelSize(4, 4), rgb(120, 170, 255)));
    收入剂量.add(0).setPicture(forms::Picture::filled(forms::PixelSize(4, 4), rgb(0, 61, 200)));
    底座.add(0).setPicture(forms::Picture::filled(forms::PixelSize(4, 4), rgb(96, 96, 96)));
    for (forms::ControlArray<forms::Image>* pieces : {&中间, &收入剂量, &底座}) {
        (*pieces)[0].Move(-2000, -2000, 465, 105);
        (*pieces)[0].setVisible(false);
    }
    for (int m = 1; m <= 12; ++m) {
        monthCaption(字.add(m), m);
        bar(中间.add(m), 收入剂量.add(m), 底座.add(m), expense_layout::barLeft(m), expense_layout::kIncomeBodyHiddenTop);
    }
    rule(incomeRules.add(0), 10560, 0, 10560, 2010, kChartEdge);

    label(标签.add(9), 0, 2100, "收入金额", rgb(0, 0, 192));
    label(标签.add(11), 0, 2400, "进货成本", rgb(0, 128, 0));
    label(标签.add(12), 0, 2700, "所获利润", rgb(192, 0, 0));
    for (int k : {9, 11, 12}) {
        标签[k].setAutoSize(false);
        标签[k].setWidth(780);
    }
    label(标签.add(14), 10680, 1800, "共计", rgb(0, 0, 0)).setFontBold(true);
    const expense_layout::ValueColumns& columns = expense_layout::kIncomeColumns;
    const forms::Color total = rgb(192, 0, 0);
    valueRow(月收入, 2100, columns, total, rgb(0, 0, 192), rgb(192, 0, 0));
    valueRow(月成本, 2400, columns, total, rgb(0, 128, 0), rgb(0, 0, 255));
    valueRow(月利润, 2700, columns, total, rgb(192, 0, 0), rgb(0, 0, 0));
    rule(incomeRules.add(1), 0, 2340, 11040, 2340, kPaleRule);
    rule(incomeRules.add(2), 0, 2640, 11040, 2640, kGreyRule);
}

void 查询记录::createExpenseArea() {
    chartBackground(Image2);
    for (int m = 1; m <= 12; ++m) {
        monthCaption(字.add(26 - m, &扣支区), m);
        bar(剩余中间.add(m), 剩余剂量.add(m), 剩余底座.add(m), expense_layout::barLeft(m),
            expense_layout::kBalanceBodyHiddenTop);
    }
    rule(expenseRules.add(0), 10560, 0, 10560, 2010, kChartEdge);

    const forms::Color labelColours[8] = {rgb(192, 0, 0), rgb(0, 192, 0), rgb(192, 0, 192), rgb(0, 0, 192),
                                          rgb(0, 192, 0), rgb(192, 0, 192), rgb(0, 0, 255), rgb(255, 128, 0)};
    const forms::Color totalColours[8] = {rgb(192, 0, 0), rgb(0, 128, 0), rgb(192, 0, 0), rgb(0, 128, 0),
                                          rgb(192, 0, 0), rgb(0, 128, 0), rgb(0, 0, 255), rgb(255, 128, 0)};
    // Created row by row, January to December: the order Tab follows.
    for (int r = 1; r <= 8; ++r) {
        const double top = expense_layout::rowTop(r);
        forms::Label& rowLabel = label(自订标签.add(r - 1), 0, top, "", labelColours[r - 1]);
        rowLabel.setAutoSize(false);
        rowLabel.setAlignment(forms::Alignment::Center);
        rowLabel.Move(0, top, kRowLabelWidth, labelHeight());
        rowLabel.setToolTipText("双击可修改项目名称");
        const bool red = r == 1 || r == 3 || r == 5;
        forms::ControlArray<forms::TextBox>& row = *expenseRows()[static_cast<std::size_t>(r - 1)];
        for (int m = 1; m <= 12; ++m) {
            forms::TextBox& box = row.add(m);
            box.Move(expense_layout::kGridLefts[static_cast<std::size_t>(m - 1)], top, expense_layout::kGridBoxWidth,
                     expense_layout::kGridBoxHeight);
            box.setFont(kPanelFont);
            box.setBorderStyle(forms::BorderStyle::None);
            box.setBackColor(kPanelBack);
            box.setForeColor(red ? rgb(255, 0, 0) : rgb(0, 128, 0));
            box.setAlignment(forms::Alignment::Center);
            box.setInputMethodEnabled(false);
            box.setFigureBound(FigureBound::amount(), std::to_string(m) + "月");
            box.setText("0");
        }
        label(剩余共计A.add(r), expense_layout::kExpenseColumns.totalLeft, top, "0", totalColours[r - 1])
            .setAlignment(forms::Alignment::Right);
    }

    label(标签.add(7, &扣支区), 10680, 1800, "共计", rgb(0, 0, 0));
    label(标签.add(4, &扣支区), 0, 4500, "支出共计", rgb(0, 0, 255));
    label(标签.add(6, &扣支区), 0, 4800, "剩余金额", rgb(192, 0, 0));
    const expense_layout::ValueColumns& columns = expense_layout::kExpenseColumns;
    valueRow(月支出, 4500, columns, rgb(0, 0, 192), rgb(0, 0, 0), rgb(0, 0, 192));
    valueRow(月余额, 4800, columns, rgb(192, 0, 0), rgb(192, 0, 0), rgb(0, 0, 0));
    int k = 1;
    for (double y : {2340, 2640, 2940, 3240, 3540, 3840, 4130, 4740}) rule(expenseRules.add(k++), 0, y, 11040, y, kPaleRule);
    rule(expenseRules.add(k), 0, 4440, 11040, 4440, kGreyRule);

    标签修改.Move(0, 0, 780, 195);
    标签修改.setFont(kPanelFont);
    标签修改.setBorderStyle(forms::BorderStyle::None);
    标签修改.setBackColor(rgb(255, 192, 128));
    标签修改.setAlignment(forms::Alignment::Center);
    标签修改.setVisible(false);
}

// ---- Rows grown for their figures ------------------------------------------------------

namespace {

// A chart whose rows have grown by `rise`: its background, its edge rule,
// its heading and its bars' feet rise with them; its bars' caps and bodies
// are set by their scale.
void raiseChart(forms::Image& background, forms::Line& edge, forms::Label& heading,
                forms::ControlArray<forms::Image>& feet, double rise) {
    const double bottom = expense_layout::kChartHeight - rise;
    background.setHeight(bottom);
    edge.setPoints(edge.X1(), 0, edge.X2(), bottom);
    heading.setTop(expense_layout::kTotalHeadingTop - rise);
    for (int m = 1; m <= 12; ++m) feet[m].setTop(expense_layout::kFootTop - rise);
}

void placeRule(forms::Line& rule, double y) { rule.setPoints(rule.X1(), y, rule.X2(), y); }

// A row's figures as fitted, raised with their row: months 1 to 12, the
// total at 0 where the row has one.
template <typename Figure>
void raiseFigures(forms::ControlArray<Figure>& row, double raised) {
    if (raised == 0) return;
    for (int m = row.exists(0) ? 0 : 1; m <= 12; ++m) row[m].setTop(row[m].Top() - raised);
}

}  // namespace

double 查询记录::rowRaised(const GrowingArea& area, int row) {
    const std::size_t k = static_cast<std::size_t>(row);
    return k < area.layout->rulesUnder.size() ? area.layout->rulesUnder[k] - area.ruleUnder(row).Y1() : 0;
}

std::vector<double> 查询记录::fitGrowingRows(const GrowingArea& area) {
    std::vector<double> growth(area.layout->tops.size());
    for (std::size_t k = 0; k < growth.size(); ++k) {
        const int row = static_cast<int>(k);
        const double raised = rowRaised(area, row);
        const expense_layout::RowRoom design = expense_layout::designRoom(*area.layout, k, area.bottom);
        // Every try stands the total on the row's own line again: a grown
        // try may have moved it to the upper line.
        growth[k] = expense_layout::rowGrowth(design.top - raised, design.bottom - raised,
                                              [&](double top, double bottom) {
                                                  area.total(row).setTop(area.layout->tops[k] - raised);
                                                  return area.fit(row, top, bottom);
                                              });
    }
    return growth;
}

// The area's rules placed as its rows grew; how far each row's figures,
// as fitted, rise further with their row.
std::vector<double> 查询记录::placeRules(const GrowingArea& area, const expense_layout::GrownRows& rows) {
    std::vector<double> rising(rows.raised.size());
    for (std::size_t k = 0; k < rising.size(); ++k) rising[k] = rows.raised[k] - rowRaised(area, static_cast<int>(k));
    for (std::size_t k = 0; k < rows.rulesUnder.size(); ++k)
        placeRule(area.ruleUnder(static_cast<int>(k)), rows.rulesUnder[k]);
    return rising;
}

void 查询记录::placeIncomeArea(const std::vector<double>& growth) {
    const GrowingArea area = incomeArea();
    const expense_layout::GrownRows rows = expense_layout::growRows(*area.layout, growth);
    incomeChartRise = rows.rise;
    raiseChart(Image1, incomeRules[0], 标签[14], 底座, rows.rise);
    const std::vector<double> rising = placeRules(area, rows);
    const std::array<forms::Label*, 3> captions = {&标签[9], &标签[11], &标签[12]};
    const std::array<forms::ControlArray<forms::Label>*, 3> values = {&月收入, &月成本, &月利润};
    for (std::size_t k = 0; k < captions.size(); ++k) {
        captions[k]->setTop(rows.tops[k]);
        raiseFigures(*values[k], rising[k]);
    }
}

void 查询记录::placeExpenseArea(const std::vector<double>& growth) {
    const GrowingArea area = expenseArea();
    const expense_layout::GrownRows rows = expense_layout::growRows(*area.layout, growth);
    expenseChartRise = rows.rise;
    raiseChart(Image2, expenseRules[0], 标签[7], 剩余底座, rows.rise);
    const std::vector<double> rising = placeRules(area, rows);
    for (int r = 1; r <= kExpenseRows; ++r) {
        const std::size_t k = static_cast<std::size_t>(r - 1);
        自订标签[r - 1].setTop(rows.tops[k]);
        raiseFigures(*expenseRows()[k], rising[k]);
        剩余共计A[r].setTop(剩余共计A[r].Top() - rising[k]);
    }
    标签[4].setTop(rows.tops[8]);
    raiseFigures(月支出, rising[8]);
    标签[6].setTop(rows.tops[9]);
    raiseFigures(月余额, rising[9]);
}

// The rule under row k of the expense area (0 to 8): the pale rules under
// the grid rows, the grey rule over the expense line, the balance's rule.
forms::Line& 查询记录::expenseRuleUnder(int row) {
    if (row < 7) return expenseRules[row + 1];
    return row == 7 ? expenseRules[9] : expenseRules[8];
}

std::array<forms::ControlArray<forms::TextBox>*, 8> 查询记录::expenseRows() {
    return {&月进额, &月水电, &月薪资, &月自订A, &月自订B, &月自订C, &月自订D, &月自订E};
}

}  // namespace tallyro

namespace tallyro::expense_layout {

namespace {

// The blank kept between two values.
constexpr double kValueGap = 45;
// About how far apart the months stand.
constexpr double kMonthStep = 780;

// A month's room (index 1 to 12); a total's when `index` is 0.
double valueRoom(const ValueColumns& columns, int index, double designWidth) {
    auto middle = [&](int month) { return columns.monthLefts[static_cast<std::size_t>(month - 1)] + designWidth / 2; };
    if (index == 0) return columns.totalLeft + designWidth - kTotalsColumnLeft;
    const double before = index == 1 ? kRowCaptionsRight : (middle(index - 1) + middle(index)) / 2;
    const double after = index == 12 ? kTotalsColumnLeft : (middle(index) + middle(index + 1)) / 2;
    return 2 * std::min(middle(index) - before, after - middle(index)) - kValueGap;
}

// A total in the totals column, as large as the column lets it show, its
// right edge where its design caption "0" ends.
void fitTotalInColumn(forms::Label& total, const ValueColumns& columns) {
    const double designWidth = forms::textWidth(kPanelFont, "0");
    fitCaptionSize(total, kPanelFont.size, valueRoom(columns, 0, designWidth));
    total.setLeft(columns.totalLeft + designWidth - total.Width());
}

// A row's total: right-aligned where its design caption "0" ends, the
// months ending before the totals column.
RowTotal rowTotal(forms::Label& total, const ValueColumns& columns) {
    return {total, nullptr, kTotalsColumnLeft, columns.totalLeft + forms::textWidth(kPanelFont, "0")};
}

}  // namespace

double fitValueRow(forms::ControlArray<forms::Label>& row, const ValueColumns& columns, double roomTop,
                   double roomBottom) {
    const double designWidth = forms::textWidth(kPanelFont, "0");
    std::array<double, 12> centres{};
    for (std::size_t i = 0; i < centres.size(); ++i) centres[i] = columns.monthLefts[i] + designWidth / 2;
    const RowTotal total = rowTotal(row[0], columns);
    return fitCentredFigures({row, centres, kMonthStep, row[0].Top(), kRowCaptionsRight + kValueGap,
                              kTotalsColumnLeft - kValueGap, roomTop, roomBottom, &total},
                             kPanelFont.size, kValueGap);
}

void fitGridBox(forms::TextBox& box) { fitTextSize(box, kPanelFont.size); }

double fitGridRow(forms::ControlArray<forms::TextBox>& row, forms::Label& total, double roomTop, double roomBottom) {
    const RowTotal rowsTotal = rowTotal(total, kExpenseColumns);
    return fitMonthBoxes({row, kGridLefts, total.Top(), kGridBoxWidth, kGridBoxHeight, kRowCaptionsRight + kValueGap,
                          kTotalsColumnLeft - kValueGap, roomTop, roomBottom, &rowsTotal},
                         kPanelFont.size, kValueGap);
}

double rowGrowth(double roomTop, double roomBottom, const std::function<double(double, double)>& fit) {
    const double twoLines = 2 * labelHeight();
    const double room = roomBottom - roomTop;
    const double size = fit(roomTop, roomBottom);
    if (room >= twoLines || size >= kPanelFont.size) return 0;
    if (fit(roomBottom - twoLines, roomBottom) > size + 1e-9) return twoLines - room;
    fit(roomTop, roomBottom);
    return 0;
}

RowRoom designRoom(const AreaRows& rows, std::size_t k, double areaBottom) {
    const double top = k == 0 ? rows.firstRoomTop : rows.rulesUnder[k - 1] + kRuleHeight;
    return {top, k < rows.rulesUnder.size() ? rows.rulesUnder[k] : areaBottom};
}

GrownRows growRows(const AreaRows& layout, std::span<const double> growth) {
    const std::size_t count = layout.tops.size();
    GrownRows rows{std::vector<double>(count), std::vector<double>(layout.rulesUnder.size()),
                   std::vector<double>(count), 0};
    double grownUnder = 0;  // by the rows under the one being placed
    for (std::size_t k = count; k-- > 0;) {
        rows.raised[k] = grownUnder;
        if (k < layout.rulesUnder.size()) rows.rulesUnder[k] = layout.rulesUnder[k] - grownUnder;
        const double halfGrowth = std::floor(growth[k] / 2 / forms::kTwipsPerPixel) * forms::kTwipsPerPixel;
        rows.tops[k] = layout.tops[k] - grownUnder - halfGrowth;
        grownUnder += growth[k];
    }
    rows.rise = grownUnder;
    return rows;
}

BarChartScale risenBars(const BarChartScale& design, double rise) {
    const double capRestTop = design.capRestTop - rise;
    return {capRestTop, design.footTop - rise, std::min(design.fullHeight, capRestTop - kBarsHighestTop),
            design.bodyHiddenTop};
}

void showRowLabel(forms::Label& label, std::string name) {
    // The row's rule lies under its one-line label's room, where a label of
    // two lines ends.
    const double rule = label.WordWrap() ? label.Top() + label.Height() : label.Top() + kTwoLineLabelHeight;
    label.setCaption(std::move(name));
    label.setWordWrap(false);
    label.Move(0, rule - kTwoLineLabelHeight, kRowLabelWidth, labelHeight());
    fitCaptionSize(label, kPanelFont.size, kRowLabelWidth);
    if (forms::textWidth(label.Font(), label.Caption()) <= kRowLabelWidth) return;
    // Two lines, six Chinese characters each, of the smallest size they
    // read at, ending on the rule.
    constexpr double kTwoLineSize = 6.75;
    forms::Font font = label.Font();
    font.size = kTwoLineSize;
    const double width = std::max(kRowLabelWidth, forms::textWidth(font, "国国国国国国"));
    const double height = 2 * forms::textHeight(font, "");
    label.setWordWrap(true);
    label.setFontSize(kTwoLineSize);
    label.Move(0, rule - height, width, height);
}

void showValue(forms::ControlArray<forms::Label>& row, int index, std::string caption, const ValueColumns& columns) {
    forms::Label& label = row[index];
    label.setCaption(std::move(caption));
    if (label.Alignment() == forms::Alignment::Right) {
        fitTotalInColumn(label, columns);
        return;
    }
    const double designWidth = forms::textWidth(kPanelFont, "0");
    fitCaptionSize(label, kPanelFont.size, valueRoom(columns, index, designWidth));
    const double left = columns.monthLefts[static_cast<std::size_t>(index - 1)];
    label.setLeft(left + (designWidth - label.Width()) / 2);
}

}  // namespace tallyro::expense_layout
