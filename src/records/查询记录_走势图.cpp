// The profit trend chart under the product statistics by month: a banded
// background behind a value axis of four steps, a tick per month, a marker
// at the height of each month's profit and a thick line through them.
#include <algorithm>
#include <array>

#include "frame/window_frame.h"
#include "platform/number.h"
#include "records/trend_chart.h"
#include "records/查询记录.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr double kChartWidth = 7245;
constexpr double kChartGap = 120;
constexpr int kMonths = 12;
constexpr double kMarkerSize = 135;
constexpr double kMarkerHalf = 67;
constexpr double kMarkerOffset = 60;

constexpr double kAxisLeft = 1000;
constexpr double kAxisTop = 120;
constexpr double kShadowStep = 15;
constexpr double kBandDrop = 90;    // a band, a grid line and a tick lie this far below their caption's top
constexpr double kTickLength = 200;

constexpr forms::Color kPinkBand = rgb(255, 204, 204);
constexpr forms::Color kGreenBand = rgb(204, 255, 204);
constexpr forms::Color kPaleGreenBand = rgb(204, 240, 204);
constexpr forms::Color kShadow = rgb(154, 154, 154);
constexpr forms::Color kAxis = rgb(255, 0, 0);
constexpr forms::Color kGrid = rgb(255, 255, 204);
constexpr forms::Color kJoin = rgb(153, 51, 255);
constexpr forms::Color kOuterFrame = rgb(0, 48, 166);
constexpr forms::Color kInnerFrame = rgb(128, 128, 255);

// The design places of the value captions (tops and right edges: they
// are sized to their text and end where they were designed to) and of the
// month captions.
constexpr double kValueTops[5] = {2160, 1680, 1200, 720, 240};
constexpr double kValueRights[5] = {945, 930, 930, 930, 930};
constexpr double kMonthLefts[kMonths + 1] = {240,  1200, 1680, 2160, 2640, 3120, 3600,
                                             4080, 4560, 5040, 5505, 6105, 6705};

constexpr double kCaptionSize = 9;
// Inside the chart's two frames.
constexpr double kCaptionRoomLeft = 30;

void chartCaption(forms::Label& label, std::string caption) {
    label.setFont(forms::Font{"宋体", kCaptionSize, true});
    label.setBackStyle(0);
    label.setCaption(std::move(caption));
}

// The value captions at one size, the widest one's: each ends where it was
// designed to, the size stepped down for the widest to keep inside the
// chart's frame.  One too wide even at the smallest size starts at the frame
// and reaches on towards the axis: a figure is never cut by the chart's edge.
void placeValueCaptions(forms::ControlArray<forms::Label>& captions) {
    int widest = 0;
    for (int k = 1; k <= 4; ++k)
        if (forms::textWidth(captions[k].Font(), captions[k].Caption()) >
            forms::textWidth(captions[widest].Font(), captions[widest].Caption()))
            widest = k;
    fitCaptionSize(captions[widest], kCaptionSize, kValueRights[widest] - kCaptionRoomLeft);
    for (int k = 0; k <= 4; ++k) {
        captions[k].setFontSize(captions[widest].FontSize());
        captions[k].setLeft(std::max(kCaptionRoomLeft, kValueRights[k] - captions[k].Width()));
    }
}

}  // namespace

void 查询记录::createTrendChart() {
    for (int k = 0; k <= 4; ++k) {
        forms::Label& value = 走势金额.add(k);
        chartCaption(value, std::to_string(k));
        value.setAlignment(forms::Alignment::Right);
        value.setAutoSize(true);
        value.setTop(kValueTops[k]);
    }
    placeValueCaptions(走势金额);
    for (int i = 0; i <= kMonths; ++i) {
        forms::Label& month = 月份.add(i);
        chartCaption(month, i == 0 ? "月份" : std::to_string(i) + "月");
        month.setAlignment(forms::Alignment::Center);
        // The designed widths place the month ticks; a face taller than the
        // designed height gets its own.
        const double height = std::max(180.0, forms::textHeight(month.Font(), month.Caption()));
        month.Move(kMonthLefts[i], i == 0 ? 2280 : 2400, i == 0 ? 390 : (i <= 9 ? 300 : 435), height);
    }
    月份[0].setVisible(false);
    for (int i = 0; i <= kMonths; ++i) {
        forms::Shape& marker = 金额点.add(i);
        marker.setKind(forms::ShapeKind::Circle);
        marker.Move(0, 0, kMarkerSize, kMarkerSize);
        marker.setFillStyle(0);
        marker.setFillColor(rgb(192, 0, 192));
        marker.setTag("0");
    }
    金额点[0].setVisible(false);
    无法统计.Move(2160, 600, 2550, 240);
    无法统计.setFont(forms::Font{"宋体", 12, true});
    无法统计.setForeColor(rgb(192, 64, 0));
    无法统计.setBackStyle(0);
    无法统计.setVisible(false);
}

// The profits of months 1 to 12 (column 4) on a scale over the largest of
// the twelve rows, the totals row included when the year ends early; only
// the months before the totals row are plotted.
void 查询记录::绘走势图() {
    走势图.setVisible(false);
    for (int k = 0; k <= 4; ++k) {
        走势金额[k].setCaption("0");
        走势金额[k].setTag("0");
    }
    placeValueCaptions(走势金额);
    走势图.Move(统计表格.Left(), 分析内容说明.Top() + 分析内容说明.Height() + kChartGap);
    走势图.setWidth(kChartWidth);

    std::array<double, kMonths> values{};
    for (int i = 1; i <= kMonths; ++i) {
        values[static_cast<std::size_t>(i - 1)] = numberOf(displayTable.cell(i, 4));
        金额点[i].setTag(numberText(values[static_cast<std::size_t>(i - 1)]));
    }
    const std::int64_t largest = largestChartValue(values);
    const bool drawable = largest >= kLeastChartValue;
    // Too small a profit: the chart area says so and shows nothing else.
    for (int i = 1; i <= kMonths; ++i) {
        月份[i].setVisible(drawable);
        金额点[i].setVisible(drawable);
    }
    for (int k = 0; k <= 4; ++k) 走势金额[k].setVisible(drawable);
    无法统计.setVisible(!drawable);
    if (!drawable) {
        走势图.Cls();
        走势图.setVisible(true);
        return;
    }

    const std::int64_t top = chartScaleTop(largest);
    走势金额[4].setTag(numberText(top));
    const std::int64_t step = top / 4;
    for (int k = 0; k <= 4; ++k) {
        forms::Label& caption = 走势金额[k];
        caption.setCaption(numberText(step * k));
    }
    placeValueCaptions(走势金额);
    auto L = [this](int k) { return 走势金额[k].Top(); };
    const double B = 月份[0].Top();
    const double zeroTop = static_cast<double>(roundHalfEven(L(0) - kMarkerOffset));
    for (int i = 1; i <= kMonths; ++i) {
        const bool plotted = i < displayLimit;
        金额点[i].setTop(markerTop(values[static_cast<std::size_t>(i - 1)], plotted, top, B, zeroTop));
    }

    forms::PictureBox& chart = 走势图;
    const double W = chart.Width(), H = chart.Height();
    chart.setAutoRedraw(true);
    chart.Cls();
    auto box = [&](double y1, double y2, forms::Color colour) {
        chart.Line(kAxisLeft, y1, W, y2, colour, forms::LineKind::FilledBox);
    };
    chart.setDrawWidth(1);
    box(L(4) + kBandDrop, L(3) + kBandDrop, kPinkBand);
    box(L(2) + kBandDrop, L(1) + kBandDrop, kPinkBand);
    box(L(3) + kBandDrop, L(2) + kBandDrop, kGreenBand);
    box(L(1) + kBandDrop, L(0) + kBandDrop, kPaleGreenBand);
    chart.Line(kAxisLeft + 10, B + kShadowStep, W, B + kShadowStep, kShadow);
    chart.Line(kAxisLeft + kShadowStep, B + kShadowStep, kAxisLeft + kShadowStep, kAxisTop, kShadow);
    chart.setDrawWidth(2);
    chart.Line(kAxisLeft, B, W, B, kAxis);
    chart.Line(kAxisLeft, B - kShadowStep, kAxisLeft, kAxisTop, kAxis);
    chart.setDrawWidth(1);
    const double tickLeft = kAxisLeft + kShadowStep;
    for (int k = 1; k <= 4; ++k) {
        const double y = L(k) + kBandDrop;
        chart.Line(tickLeft, y + kShadowStep, tickLeft + 210, y + kShadowStep, kShadow);
        chart.Line(tickLeft, y, tickLeft + 200, y, kAxis);
        chart.Line(tickLeft + 200, y, W, y, kGrid);
    }
    for (int k = 1; k <= 4; ++k) {
        const double half = static_cast<double>(roundHalfEven((L(k) - L(k - 1)) / 2 + L(k - 1)));
        chart.Line(tickLeft, half + kBandDrop, tickLeft + 100, half + kBandDrop, kAxis);
    }
    for (int i = 1; i <= kMonths; ++i) {
        const double x = static_cast<double>(roundHalfEven(月份[i].Left() + 月份[i].Width() / 2));
        金额点[i].setLeft(x - kMarkerOffset);
        chart.Line(x + kShadowStep, B - kTickLength, x + kShadowStep, B, kShadow);
        chart.Line(x, B - kTickLength, x, B, kAxis);
    }
    chart.setDrawWidth(3);
    for (int i = 1; i < kMonths; ++i)
        chart.Line(金额点[i].Left() + kMarkerHalf, 金额点[i].Top() + kMarkerHalf, 金额点[i + 1].Left() + kMarkerHalf,
                   金额点[i + 1].Top() + kMarkerHalf, kJoin);
    chart.setDrawWidth(1);
    chart.Line(0, 0, W - 15, H - 15, kOuterFrame, forms::LineKind::Box);
    chart.Line(15, 15, W - 30, H - 30, kInnerFrame, forms::LineKind::Box);
    chart.setAutoRedraw(false);
    chart.setVisible(true);
}

}  // namespace tallyro
