// The cross table drawn on 统计表格, horizontally and transposed, and the
// viewport and scroll bars fitted to it.
#include <cmath>

#include "record_query_fixture.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::rgb;

// Checks the statistics table as a list of drawing operations, and then the scroll bars that move
// it. A test fills a table, calls 绘出表格 or 绘出直排表格, and picks fills, rules and texts back out of
// drawOps by kind and position. The scrolling tests mostly give the drawing a size by hand, run
// 卷轴分析 and compare ranges and positions. Lengths are in twips, with 255 to a row at font size 10.
// This colour and the next alternate by row, this one on the even rows counted from 0.
constexpr forms::Color kEven = rgb(255, 255, 212);
constexpr forms::Color kOdd = rgb(227, 255, 212);
// The heading row is orange, and the three summary rows at the bottom are orange, green and
// red-orange in that order.
constexpr forms::Color kOrange = rgb(255, 198, 107);
constexpr forms::Color kGreen = rgb(136, 201, 157);
constexpr forms::Color kRedOrange = rgb(255, 143, 107);
constexpr forms::Color kWhite = rgb(255, 255, 255);

using test::regularWidth;

// Opens the window in the monthly statistics mode before each test. The cells come from the test's
// own function and not from sales records, so positions can be worked out by hand.
class TableDrawingTest : public test::RecordQueryTest {
protected:
    查询记录* w = nullptr;
    void SetUp() override {
        RecordQueryTest::SetUp();
        w = &open();
        chooseMode(*w, "每月收入统计");
    }
    // R and C are the highest row and column index, not counts: setTable(4, 1, ...) fills five
    // rows of two cells.
    void setTable(int R, int C, const std::function<std::string(int, int)>& text) { test::fillTable(*w, R, C, text); }
    std::vector<DrawOp> ops(DrawOp::Kind kind) const {
        std::vector<DrawOp> found;
        for (const DrawOp& op : w->统计表格.drawOps())
            if (op.kind == kind) found.push_back(op);
        return found;
    }
    // Gives the first operation with exactly this text, or null when it was not drawn. Where a
    // text occurs in several cells, only the first one drawn is looked at.
    const DrawOp* textOp(const std::string& text) const {
        for (const DrawOp& op : w->统计表格.drawOps())
            if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
        return nullptr;
    }
    // The band fills (from the left edge), as (top, colour) in drawing order.
    std::vector<std::pair<double, forms::Color>> bands() const {
        // Order matters here: a summary colour is painted over the row's own band, so a row can
        // appear twice, and its last entry is the colour that stays visible.
        std::vector<std::pair<double, forms::Color>> found;
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
            if (op.x1 == 0) found.emplace_back(op.y1, op.color);
        return found;
    }
    // The summary boxes (not from the left edge).
    std::vector<DrawOp> boxes() const {
        std::vector<DrawOp> found;
        for (const DrawOp& op : ops(DrawOp::Kind::FilledBox))
            if (op.x1 != 0) found.push_back(op);
        return found;
    }
    // Vertical rules from the top, by x, and horizontal rules from the left, by y.
    std::vector<DrawOp> verticalRules() const {
        // A vertical rule has the same x at both ends. The rules are drawn from left to right, so
        // entry k is the left edge of column k and the last entry closes the table.
        std::vector<DrawOp> found;
        for (const DrawOp& op : ops(DrawOp::Kind::Line))
            if (op.x1 == op.x2) found.push_back(op);
        return found;
    }
    std::vector<DrawOp> horizontalRules() const {
        std::vector<DrawOp> found;
        for (const DrawOp& op : ops(DrawOp::Kind::Line))
            if (op.y1 == op.y2) found.push_back(op);
        return found;
    }
    // The income-shaped table of two categories over two months: R = 5, C = 7.
    void setIncomeShapedTable() {
        // Each cell names its own row and column, so a text found at a position tells which cell
        // was drawn there.
        setTable(5, 7, [](int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); });
    }
};

TEST_F(TableDrawingTest, GeometryOfLabelAndFirstColumn) {
    const std::vector<std::string> labels = {"出售种类", "饮料", "零食类别", "收入共计", "利润"};
    const std::vector<std::string> first = {"1月", "12.5", "300", "312.5", "0"};
    setTable(4, 1, [&](int r, int c) { return c == 0 ? labels[r] : first[r]; });
    w->绘出表格();

    const double h = 255;
    // The label column takes 45 before its widest label, here 零食类别, and 120 after it. The column
    // that follows has 120 on both sides of its widest text.
    const double s0 = 45 + regularWidth("零食类别") + 120;
    const double x1 = s0 + 120;
    const double s1 = x1 + regularWidth("312.5") + 120;
    EXPECT_EQ(textOp("零食类别")->x1, 45);
    EXPECT_EQ(textOp("零食类别")->y1, 45 + 2 * h) << "drawn row 2 at y 555";
    EXPECT_EQ(textOp("300")->x1, x1);
    EXPECT_EQ(textOp("300")->y1, 555);
    std::vector<double> ruleXs;
    for (const DrawOp& rule : verticalRules()) {
        ruleXs.push_back(rule.x1);
        EXPECT_EQ(rule.y1, 0);
        // This is 4 * 255 + 240, so the vertical rules end 15 above the lowest horizontal rule at
        // 1275.
        EXPECT_EQ(rule.y2, 1260);
    }
    EXPECT_EQ(ruleXs, (std::vector<double>{0, s0, s1}));
    const std::vector<DrawOp> across = horizontalRules();
    // Five rows need six horizontal rules, the last one at 5 * 255 = 1275.
    ASSERT_EQ(across.size(), 6u);
    EXPECT_EQ(across.back().y1, 1275);
    EXPECT_EQ(across.back().x2, s1);
    EXPECT_EQ(w->统计表格.Width(), s1 + 15);
    EXPECT_EQ(w->统计表格.Height(), 5 * h + 15);
    EXPECT_TRUE(textOp("出售种类")->font.bold);
    EXPECT_FALSE(textOp("饮料")->font.bold);
    EXPECT_EQ(textOp("饮料")->font.name, "宋体");
    EXPECT_EQ(textOp("饮料")->font.size, 10);
}

TEST_F(TableDrawingTest, OneCellTableIsOneOrangeColumnWithBothOuterRules) {
    setTable(0, 0, [](int, int) { return "出售种类"; });
    w->绘出表格();
    // Row 0 is the heading and the last row at once. Both colours are painted, and orange, coming
    // last, stays visible.
    EXPECT_EQ(bands(), (std::vector<std::pair<double, forms::Color>>{{0, kEven}, {0, kRedOrange}, {0, kOrange}}));
    EXPECT_EQ(ops(DrawOp::Kind::FilledBox).front().x2, 30000) << "bands run across the working width";
    EXPECT_TRUE(boxes().empty());
    const double s0 = 45 + regularWidth("出售种类") + 120;
    ASSERT_EQ(verticalRules().size(), 2u);
    EXPECT_EQ(verticalRules()[0].x1, 0);
    EXPECT_EQ(verticalRules()[1].x1, s0);
    EXPECT_EQ(verticalRules()[1].y2, 240);
    EXPECT_EQ(horizontalRules().size(), 2u);
    EXPECT_EQ(w->统计表格.Width(), s0 + 15);
    EXPECT_EQ(w->统计表格.Height(), 255 + 15);
}

TEST_F(TableDrawingTest, ThreeColumnsGetOnlyTheBoxesThatExistAndNoThickRule) {
    // The five summary boxes belong to columns C - 4 to C. With C = 3 the first two would fall on
    // columns -1 and 0, so only those of columns 1, 2 and 3 are drawn, and the thick rule that
    // goes with the first is left out as well.
    setTable(3, 3, [](int r, int c) { return std::to_string(r * 10 + c); });
    w->绘出表格();
    const std::vector<DrawOp> drawn = boxes();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color, kRedOrange);
    EXPECT_EQ(drawn[1].color, kWhite);
    EXPECT_EQ(drawn[2].color, kOrange);
    // 3 * 255 + 360 gives 1125, which is below the table's own end at 4 * 255 + 15 = 1035, so the
    // last row is covered in full.
    for (const DrawOp& box : drawn) EXPECT_EQ(box.y2, 3 * 255 + 360) << "down to the working height";
    for (const DrawOp& rule : verticalRules()) EXPECT_EQ(rule.drawWidth, 1);
}

TEST_F(TableDrawingTest, HorizontalBandsBoxesAndThickRules) {
    setIncomeShapedTable();
    w->绘出表格();
    const double h = 255;
    // Row 0 gets orange over its own band, and rows 3 to 5, the last three of R = 5, get the
    // summary colours the same way.
    EXPECT_EQ(bands(), (std::vector<std::pair<double, forms::Color>>{
                           {0, kEven}, {0, kOrange}, {h, kOdd}, {2 * h, kEven}, {3 * h, kOdd}, {3 * h, kOrange},
                           {4 * h, kEven}, {4 * h, kGreen}, {5 * h, kOdd}, {5 * h, kRedOrange}}));
    const std::vector<DrawOp> rules = verticalRules();  // 0, s0, s1 ... s7
    const std::vector<DrawOp> drawn = boxes();
    ASSERT_EQ(drawn.size(), 5u);
    // Each box runs to the right end of the surface and the next one paints over it, so a column
    // keeps only its own strip. The first two stop at the tops of rows 3 and 4, where the summary
    // rows of the same colours begin.
    const std::vector<std::pair<forms::Color, double>> expected = {
        {kOrange, 3 * h}, {kGreen, 4 * h}, {kRedOrange, 5 * h + 360}, {kWhite, 5 * h + 360}, {kOrange, 5 * h + 360}};
    for (int k = 0; k < 5; ++k) {
        // Box k belongs to column 3 + k, whose left edge is rules[3 + k]. It starts 30 past the
        // thick rule and 20 past a thin one, which leaves the rule itself uncovered.
        const int j = 3 + k;
        EXPECT_EQ(drawn[k].color, expected[k].first) << "column " << j;
        EXPECT_EQ(drawn[k].y2, expected[k].second) << "column " << j;
        EXPECT_EQ(drawn[k].x1, rules[j].x1 + (k == 0 ? 30 : 20)) << "column " << j;
        EXPECT_EQ(drawn[k].x2, 30000);
    }
    // The thick rules part the figures from their summaries: one at the left edge of column 3, the
    // other at the top of row 3.
    for (std::size_t k = 0; k < rules.size(); ++k) EXPECT_EQ(rules[k].drawWidth, k == 3 ? 2 : 1) << "rule " << k;
    for (const DrawOp& rule : horizontalRules()) EXPECT_EQ(rule.drawWidth, rule.y1 == 3 * h ? 2 : 1);
    EXPECT_TRUE(w->每月直表.Visible());
    EXPECT_FALSE(w->每月横表.Visible());
}

TEST_F(TableDrawingTest, TransposedBandsBoxesAndThickRules) {
    setIncomeShapedTable();
    // Set the other way round from the upright drawing, so that the checks at the end would catch
    // a drawing that switches these buttons by itself.
    w->每月直表.setVisible(false);
    w->每月横表.setVisible(true);
    w->绘出直排表格();
    const double h = 255;
    // The table's eight columns are now eight drawn rows. Row 6 shows only its plain band, where
    // the same column of the upright table had a white box.
    EXPECT_EQ(bands(), (std::vector<std::pair<double, forms::Color>>{
                           {0, kEven}, {0, kOrange}, {h, kOdd}, {2 * h, kEven}, {3 * h, kOdd}, {3 * h, kOrange},
                           {4 * h, kEven}, {4 * h, kGreen}, {5 * h, kOdd}, {5 * h, kRedOrange}, {6 * h, kEven},
                           {7 * h, kOdd}, {7 * h, kOrange}}));
    const std::vector<DrawOp> rules = verticalRules();
    const std::vector<DrawOp> drawn = boxes();
    ASSERT_EQ(drawn.size(), 3u);
    // The three summary rows have become columns 3 to 5. Their boxes stop 45 below the top of the
    // drawn row with the same colour, not at its edge as in the upright table.
    const std::vector<std::pair<forms::Color, double>> expected = {
        {kOrange, 3 * h + 45}, {kGreen, 4 * h + 45}, {kRedOrange, 5 * h + 45}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(drawn[k].color, expected[k].first);
        EXPECT_EQ(drawn[k].y2, expected[k].second);
        EXPECT_EQ(drawn[k].x1, rules[3 + k].x1 + (k == 0 ? 30 : 20));
    }
    for (std::size_t k = 0; k < rules.size(); ++k) EXPECT_EQ(rules[k].drawWidth, k == 3 ? 2 : 1) << "rule " << k;
    for (const DrawOp& rule : horizontalRules()) EXPECT_EQ(rule.drawWidth, rule.y1 == 3 * h ? 2 : 1);
    // Drawn row 0 is the table's column 0, in bold; the header row becomes the label column.
    EXPECT_TRUE(textOp("r1c0")->font.bold);
    EXPECT_EQ(textOp("r0c1")->x1, 45);
    EXPECT_EQ(w->统计表格.Height(), 8 * h + 15);
    EXPECT_FALSE(w->每月直表.Visible()) << "the buttons stay as the caller set them";
    EXPECT_TRUE(w->每月横表.Visible());
    EXPECT_TRUE(w->列印.Visible());
    EXPECT_TRUE(w->列印.Enabled());
    EXPECT_TRUE(w->统计表格.Visible());
}

TEST_F(TableDrawingTest, RowHeightFollowsTheFontSize) {
    // The size is chosen before the drawing. At size 12 a row is 325 high, so eleven rows and the
    // closing 15 give 3590.
    chooseText(w->文字大小, "12");
    setTable(10, 2, [](int r, int c) { return std::to_string(r + c); });
    w->绘出表格();
    EXPECT_EQ(w->统计表格.Height(), 11 * 325 + 15);
    EXPECT_EQ(textOp("10")->font.size, 12);
}

TEST_F(TableDrawingTest, WidthsAreMeasuredInTheRegularFaceByTheMeasuringLabel) {
    // Both columns have the long heading in row 0, so the width left in the Tag is the same
    // whichever was measured last. The Tag holds it cut to a whole number, while the column's rule
    // uses the full value.
    setTable(1, 1, [](int r, int c) { return r == 0 ? std::string("收入金额总计") : std::to_string(c); });
    w->绘出表格();
    EXPECT_FALSE(w->长度记录.FontBold());
    EXPECT_EQ(w->长度记录.FontSize(), 10);
    EXPECT_EQ(w->长度记录.Tag(), std::to_string(static_cast<int>(regularWidth("收入金额总计"))));
    const double s0 = 45 + regularWidth("收入金额总计") + 120;
    EXPECT_EQ(verticalRules()[1].x1, s0);
}

TEST_F(TableDrawingTest, ATableWiderThanTheWorkingSurfaceIsDrawnWhole) {
    // 31 columns of ten digits go past the working width of 30000. Fills that ended there would
    // leave the columns on the right without colour.
    setTable(2, 30, [](int, int) { return std::string("0123456789"); });
    w->绘出表格();
    const double last = verticalRules().back().x1;
    ASSERT_GT(last, 30000);
    EXPECT_EQ(w->统计表格.Width(), last + 15);
    for (const auto& band : ops(DrawOp::Kind::FilledBox)) {
        if (band.x1 == 0) {
            EXPECT_GE(band.x2, last);
        }
    }
    EXPECT_GE(boxes().back().x2, last);
}

// ---- Viewport and scroll bars ----------------------------------------------------

class ScrollingTest : public TableDrawingTest {
protected:
    // A drawn table of this size, fitted.
    void fit(double width, double height) {
        // Size is set directly, so a range can be tested without cells that happen to produce it.
        // 卷轴分析 comes last because it works from the size it finds.
        w->统计表格.setVisible(true);
        w->统计表格.setWidth(width);
        w->统计表格.setHeight(height);
        w->卷轴分析();
    }
};

TEST_F(ScrollingTest, AFittingTableGetsNoScrollBar) {
    fit(3000, 3000);
    EXPECT_FALSE(w->卷轴上下.Visible());
    EXPECT_FALSE(w->卷轴左右.Visible());
    EXPECT_EQ(w->卷轴上下.Value(), 0);
    EXPECT_EQ(w->列印范围.Width(), 12000);
    EXPECT_EQ(w->列印范围.Height(), 8775);
}

TEST_F(ScrollingTest, TheVerticalRangeRoundsHalfToEven) {
    // The viewport is 8775 high: n = table height + 840 - 8775.
    for (auto [n, maximum] : {std::pair{241, 1}, {520, 2}, {880, 2}, {1240, 4}}) {
        // The range is (n + 20) / 360, rounded. 241 gives 0.725 and so 1, while 520, 880 and 1240
        // give exactly 1.5, 2.5 and 3.5, which go to the even neighbours 2, 2 and 4.
        fit(3000, 8775 - 840 + n);
        EXPECT_TRUE(w->卷轴上下.Visible()) << n;
        EXPECT_EQ(w->卷轴上下.Max(), maximum) << n;
        EXPECT_EQ(w->卷轴上下.Left(), 12000 - w->卷轴上下.Width());
        EXPECT_EQ(w->卷轴上下.Height(), 8775);
        EXPECT_EQ(w->列印范围.Width(), 12000 - w->卷轴上下.Width());
        EXPECT_FALSE(w->卷轴左右.Visible());
    }
    EXPECT_EQ(w->卷轴上下.SmallChange(), 1);
    EXPECT_EQ(w->卷轴上下.LargeChange(), 5);
}

TEST_F(ScrollingTest, TheVerticalRangeIsTakenBeforeTheHorizontalBarsShare) {
    // Too wide and too tall, so both bars appear. The vertical range is 1085 / 360, rounded to 3,
    // counted against the full 8775 although the horizontal bar then takes part of it. The
    // horizontal range is counted against the width already reduced by the vertical bar.
    fit(20000, 9000);
    const double barWidth = w->卷轴上下.Width();
    EXPECT_EQ(w->卷轴上下.Max(), static_cast<int>(std::nearbyint((9000 + 840 - 8775 + 20) / 360.0)));
    ASSERT_TRUE(w->卷轴左右.Visible());
    EXPECT_EQ(w->卷轴左右.Width(), 12000 - barWidth);
    // The viewport begins at 600 in the window, and the bar lies along its lower edge.
    EXPECT_EQ(w->卷轴左右.Top(), 600 + 8775 - w->卷轴左右.Height());
    EXPECT_EQ(w->列印范围.Height(), 8775 - w->卷轴左右.Height());
    const double n = 20000 + 720 - (12000 - barWidth);
    EXPECT_EQ(w->卷轴左右.Max(), static_cast<int>(std::nearbyint((n + 20) / 360)));
}

TEST_F(ScrollingTest, AStepMovesTheTableAndThePageWithoutDrawing) {
    setIncomeShapedTable();
    w->绘出表格();
    // Comes after the drawing, which sets the size itself and would undo this one.
    fit(20000, 20000);
    const std::size_t drawn = w->统计表格.drawOps().size();
    w->卷轴上下.setValue(3);
    // A step is 360: from the resting top of 600 three steps give -480. Sideways, two steps from
    // the resting 240 give -480 as well.
    EXPECT_EQ(w->统计表格.Top(), -480);
    EXPECT_EQ(w->Picture2.Top(), 240) << "a hidden page stays";
    w->Picture2.setVisible(true);
    // Back to 0 first, because setting 3 while the bar already stands at 3 is no change and would
    // leave the page where it was.
    w->卷轴上下.setValue(0);
    w->卷轴上下.setValue(3);
    w->卷轴左右.setValue(2);
    EXPECT_EQ(w->统计表格.Top(), -480);
    EXPECT_EQ(w->Picture2.Top(), -480);
    EXPECT_EQ(w->统计表格.Left(), -480);
    EXPECT_EQ(w->Picture2.Left(), -480);
    EXPECT_EQ(w->统计表格.drawOps().size(), drawn);

    // No whole number of steps from 600 gives 100, so a move made in spite of the equal value
    // would show.
    w->统计表格.setTop(100);
    w->卷轴上下.setValue(3);  // no change of value, nothing moves
    EXPECT_EQ(w->统计表格.Top(), 100);

    forms::testing::dragThumb(w->卷轴上下, 1);
    EXPECT_EQ(w->统计表格.Top(), 240);
    for (forms::Control* selectors : std::vector<forms::Control*>{&w->已售查法, &w->每笔查法, &w->每天功能})
        EXPECT_GT(selectors->zIndex(), w->统计表格.zIndex()) << "a scrolled table passes under the selectors";
}

// Whether the viewport shows, above the selectors' lower edge, what it
// shows there with the drawing hidden: no part of a scrolled row.
::testing::AssertionResult nothingDrawnAboveTheSelectors(查询记录& w, const forms::Control& selectors) {
    // The drawing has to be visible on entry: this picture is taken as things stand, and the table
    // is shown again afterwards in any case.
    const forms::Picture shown = forms::testing::shownPicture(w.列印范围);
    // The chart is hidden for the bare picture too and then gets back the state it had.
    const bool chartShown = w.走势图.Visible();
    w.统计表格.setVisible(false);
    w.走势图.setVisible(false);
    const forms::Picture bare = forms::testing::shownPicture(w.列印范围);
    w.统计表格.setVisible(true);
    w.走势图.setVisible(chartShown);
    // The search goes pixel by pixel from the top of the viewport to this edge and stops at the
    // first difference, reported in twips.
    const double bottom = selectors.Top() + selectors.Height();
    for (double y = 0; y < bottom; y += forms::kTwipsPerPixel)
        for (double x = 0; x < shown.width(); x += forms::kTwipsPerPixel)
            if (shown.pixel(x, y) != bare.pixel(x, y))
                return ::testing::AssertionFailure() << "the drawing shows at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

// A tall and wide table in each statistics mode, on both screens, scrolled
// to every step down and to both ends across: the viewport shows nothing
// of it above the selector bar.
TEST_F(ScrollingTest, AScrolledTableShowsNoRowAboveTheSelectors) {
    const auto cell = [](int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); };
    struct Case {
        const char* name;
        const char* mode;
        std::function<void(查询记录&)> draw;
        std::function<const forms::Control&(查询记录&)> selectors;
    };
    const Case cases[] = {
        {"monthly income", "每月收入统计", [&](查询记录& q) { test::fillTable(q, 40, 36, cell); q.绘出表格(); },
         [](查询记录& q) -> const forms::Control& { return q.每天功能; }},
        {"monthly income transposed", "每月收入统计",
         [&](查询记录& q) { test::fillTable(q, 40, 36, cell); q.绘出直排表格(); },
         [](查询记录& q) -> const forms::Control& { return q.每天功能; }},
        {"product statistics by day", "商品出售统计",
         [&](查询记录& q) {
             // The highest row index filled here equals the display limit set next, and both
             // fields are set before the drawing is called.
             test::fillTable(q, 32, 4, cell);
             q.displayLimit = 32;
             q.dayByDayMode = true;
             q.绘出统计();
         },
         [](查询记录& q) -> const forms::Control& { return q.已售查法; }},
    };
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(width) + " x " + std::to_string(height));
            // The screen size changes while no form is loaded, so the window opened next is laid
            // out for it. The window behind w is unloaded here as well, which is why the loop
            // works on its own q.
            forms::unloadAllForms();
            forms::testing::settle();
            forms::setScreenPixels(width, height);
            查询记录& q = open();
            chooseMode(q, c.mode);
            c.draw(q);
            ASSERT_TRUE(q.卷轴上下.Visible());
            // Covers both ends of the horizontal bar. Without such a bar both values are 0 and the
            // same steps down simply run twice.
            for (int across : {0, q.卷轴左右.Visible() ? q.卷轴左右.Max() : 0}) {
                if (q.卷轴左右.Visible()) forms::testing::dragThumb(q.卷轴左右, across);
                for (int step = 0; step <= q.卷轴上下.Max(); ++step) {
                    forms::testing::dragThumb(q.卷轴上下, step);
                    EXPECT_TRUE(nothingDrawnAboveTheSelectors(q, c.selectors(q))) << across << ", " << step;
                }
            }
        }
    }
    // The screen size is not tied to a window, so it is put back for the tests that follow.
    forms::resetScreenPixels();
}

TEST_F(ScrollingTest, ADrawingStartsAtRest) {
    setIncomeShapedTable();
    // The size given by hand lets both bars scroll. The drawing then replaces it with its real
    // height, 6 * 255 + 15 = 1545, which fits the viewport, so the vertical bar goes away.
    fit(20000, 20000);
    w->卷轴上下.setValue(3);
    w->卷轴左右.setValue(1);
    w->绘出表格();
    EXPECT_EQ(w->卷轴上下.Value(), 0);
    EXPECT_EQ(w->卷轴左右.Value(), 0);
    EXPECT_EQ(w->统计表格.Left(), 240);
    EXPECT_EQ(w->统计表格.Top(), 600);
    EXPECT_FALSE(w->卷轴上下.Visible());
}

}  // namespace
}  // namespace tallyro
