// A list box's horizontal extent: lines wider than the box scroll sideways
// to the end of the widest line, no further, and read whole there, whatever
// the first line's width; lines that fit show no sideways bar; a list
// emptied and filled again starts at the left edge.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

#include <cmath>

#include "platform/forms/control_metrics.h"
#include "platform/forms/detail/qt_bridge.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

const std::string kHeader = "条码      名称      累积金额";
const std::string kLine = "6901234567890  金源原味薯片家庭装  2009年3月28日  18.6  2474290.3";

class WideLines : public Form {
public:
    ListBox list{this};
    WideLines() {
        Move(0, 0, 6000, 4000);
        list.Move(120, 120, 3000, 2400);
        list.setFont(forms::Font{"宋体", 10.5});
    }
    void fill(int extent) {
        list.setHorizontalExtent(extent);
        refill();
    }
    // Emptied and filled again, its extent kept.
    void refill() {
        list.Clear();
        list.AddItems({kHeader, kLine, kLine});
        QCoreApplication::processEvents();  // the list as the user then sees it
    }
};

using ListExtentTest = testing::FormsTest;

QListWidget* widgetOf(ListBox& list) { return static_cast<QListWidget*>(detail::Access::widget(list)); }

void scrollToTheRightEnd(QListWidget* widget) {
    widget->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
}

TEST_F(ListExtentTest, ALineWiderThanTheBoxScrollsToItsEndAndNoFurther) {
    WideLines& w = the<WideLines>();
    w.Show();
    w.fill(1300);
    QListWidget* widget = widgetOf(w.list);
    const int lineWidth = QFontMetrics(widget->font()).horizontalAdvance(QString::fromStdString(kLine));
    ASSERT_GT(lineWidth, widget->viewport()->width()) << "the line is wider than the box";
    ASSERT_LT(lineWidth + 10, 1300) << "and narrower than the extent";

    const int widest = static_cast<int>(std::ceil(w.list.widestLine() / kTwipsPerPixel)) + 2 * metrics::kListTextMargin;
    EXPECT_EQ(widget->horizontalScrollBar()->maximum(), widest - widget->viewport()->width())
        << "the range ends with the widest line, not the extent";
    scrollToTheRightEnd(widget);
    const QRect line = widget->visualItemRect(widget->item(1));
    EXPECT_EQ(line.width(), widest) << "the line is laid out over the widest line, not cut to the header";
    EXPECT_LE(line.left() + lineWidth, widget->viewport()->width()) << "its last column is on screen";
    EXPECT_TRUE(testing::lineShownWholeAtRightEnd(w.list, 1));
}

// Lines that fit the box show no sideways bar, whatever the extent.
TEST_F(ListExtentTest, LinesThatFitShowNoSidewaysBarWhateverTheExtent) {
    WideLines& w = the<WideLines>();
    w.Show();
    w.list.setHorizontalExtent(1300);
    w.list.AddItems({"条码  名称", "A1  可乐"});
    QCoreApplication::processEvents();
    QListWidget* widget = widgetOf(w.list);
    EXPECT_EQ(widget->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(widget->horizontalScrollBar()->isVisible());
}

// Padded lists, whose lines are all as wide as the first, never lose their
// ends to a smaller extent.
TEST_F(ListExtentTest, AFirstLineWiderThanTheExtentIsScrolledOverWhole) {
    WideLines& w = the<WideLines>();
    w.Show();
    w.list.setHorizontalExtent(300);
    w.list.AddItems({kLine, kLine});
    QCoreApplication::processEvents();
    QListWidget* widget = widgetOf(w.list);
    const int lineWidth = QFontMetrics(widget->font()).horizontalAdvance(QString::fromStdString(kLine));
    EXPECT_GE(widget->horizontalScrollBar()->maximum() + widget->viewport()->width(), lineWidth);
}

// The lines of a list filled from the top, one at a time, under a header
// narrower than they are and than the extent: each is scrolled to its end.
TEST_F(ListExtentTest, LinesWiderThanTheExtentAndTheHeaderAreScrolledOverToTheirEnds) {
    WideLines& w = the<WideLines>();
    w.Show();
    w.list.setHorizontalExtent(300);
    std::string wide = kLine;
    for (int i = 0; i < 3; ++i) wide += "  昆明雪峰食品贸易有限公司";
    for (const std::string& line : {wide, kLine + "  250ml×6  累积金额", kHeader}) w.list.AddItem(line, 0);
    for (int i = 0; i < w.list.ListCount(); ++i)
        EXPECT_TRUE(testing::lineShownWholeAtRightEnd(w.list, i)) << w.list.List(i);
}

// The check that a line reads whole at its right end sees the last
// character's strokes lost at the list's edge, a few pixels as well as
// many, in a list that cannot scroll sideways (its bar's range, which Qt
// keeps though it never shows the bar, cannot be used).
TEST_F(ListExtentTest, TheWholeLineCheckSeesAFewPixelsLostAtTheEdge) {
    WideLines& w = the<WideLines>();
    w.Show();
    const std::string line = "鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫";
    w.list.setFont(forms::Font{"宋体", 12});
    w.list.setHorizontalExtent(0);
    w.list.Clear();
    w.list.AddItem(line);
    QListWidget* widget = widgetOf(w.list);
    const int border = widget->width() - widget->viewport()->width();
    const int textPixels = static_cast<int>(std::ceil(textWidth(w.list.Font(), line) / kTwipsPerPixel));
    for (const int spare : {-4, -3, -12, 2, 6}) {
        w.list.setWidth((border + 2 * metrics::kListTextMargin + textPixels + spare) * kTwipsPerPixel);
        QCoreApplication::processEvents();
        EXPECT_EQ(testing::lineShownWholeAtRightEnd(w.list, 0), spare > 0) << spare << " pixels spare";
    }
}

// What a window asks the list before it gives it an extent is the widest
// line as drawn, kept through changed, removed and added lines.
TEST_F(ListExtentTest, TheWidestLineIsTheWidestAsDrawnAsLinesComeAndGo) {
    WideLines& w = the<WideLines>();
    const std::string wide = kLine + "  昆明雪峰食品贸易有限公司";
    const auto width = [&w](const std::string& line) { return textWidth(w.list.Font(), line); };
    for (int extent : {0, 300}) {
        w.list.Clear();
        w.list.setHorizontalExtent(extent);
        for (const std::string& line : {kHeader, kLine, wide}) w.list.AddItem(line);
        EXPECT_EQ(w.list.widestLine(), width(wide)) << extent;
        w.list.RemoveItem(2);
        EXPECT_EQ(w.list.widestLine(), width(kLine)) << extent;
        w.list.setList(0, wide + "  2026年");
        EXPECT_EQ(w.list.widestLine(), width(wide + "  2026年")) << extent;
    }
}

TEST_F(ListExtentTest, WithoutAnExtentThereIsNothingToScroll) {
    WideLines& w = the<WideLines>();
    w.Show();
    w.fill(0);
    EXPECT_EQ(widgetOf(w.list)->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ListExtentTest, AListFilledAgainStartsAtTheLeftEdge) {
    WideLines& w = the<WideLines>();
    w.Show();
    w.fill(1300);
    QListWidget* widget = widgetOf(w.list);
    scrollToTheRightEnd(widget);
    ASSERT_GT(widget->horizontalScrollBar()->value(), 0);
    w.refill();
    EXPECT_EQ(widget->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(widget->visualItemRect(widget->item(1)).left(), 0);
}

}  // namespace
}  // namespace tallyro::forms
