// Every text of the print layout designers whole, in both hosts: the
// settings bar, the text panel, the pop-out panels, the column panel and
// the preview on each paper, with the longest shop header, the longest
// statement rows and the largest layout values.
#include "designer_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::describe;
using forms::testing::FitAllowance;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;

constexpr const char* kShopHeader = "大同国际贸易股份有限公司 台北市信义区松仁路一百号十二楼 电话02-27581234";

class DesignerFitTest : public DesignerTest, public ::testing::WithParamInterface<Host> {
protected:
    LayoutDesigner& open() {
        if (GetParam() == Host::DeliveryNote) return openDeliveryNote().designer;
        月结视窗& m = showTransactions(2);
        fillLongestStatement(m);
        click(m.列印钮[1]);
        return m.designer;
    }
    // Thirty transactions of twelve-character names and ten-character
    // amounts, every column shown.
    static void fillLongestStatement(月结视窗& m) {
        m.transactionRows.clear();
        for (int i = 0; i < 30; ++i) {
            TransactionRow row;
            row.columns = {"4712345678901", "进口休闲零食",  "特级原味综合坚果礼盒装" + std::to_string(i % 10),
                           "500克大包装",   "1234567.89",    "99999",
                           "12345678.90",   "2026年12月31日", "未结帐",
                           "123456789.00"};
            m.transactionRows.push_back(row);
        }
        m.transactionRowCount = 30;
        for (int column : m.显示选项.indices()) m.显示选项[column].setValue(1);
    }
    // Cuts of the designer that lose nothing.
    static std::vector<FitAllowance> designerAllowances(const LayoutDesigner& d) {
        return {{&d.列印纸张,
                 "the sheet is the paper at full size in a scrolled viewport: what the viewport does not "
                 "show is scrolled to",
                 "cut by the edge of its container"},
                {&d.列印纸张,
                 "the sheet is the paper at the size it prints: its table is drawn in the size the layout "
                 "prints it in, which the screen's floor does not set",
                 "too small to read"},
                {&d.列印纸张,
                 "the table handle's mark is an L three pixels thick in its corner; the table's first "
                 "text starts 90 twips right of and 45 below the corner, clear of it",
                 "partly covered by a control"},
                {&d.文字输入区,
                 "the label's text is typed in a one-line box that scrolls it sideways; the label on the "
                 "sheet shows it whole",
                 "wide in a room"}};
    }
    std::vector<forms::testing::FitFinding> findings(const LayoutDesigner& d,
                                                     std::vector<FitAllowance> more = {}) const {
        std::vector<FitAllowance> allowed = designerAllowances(d);
        allowed.insert(allowed.end(), more.begin(), more.end());
        return fitFindings(*window_, allowed);
    }
    // The shop's header label, above the table moved down to make room.
    forms::Label& addShopHeader(LayoutDesigner& d) {
        mouseDown(d.列印位置, forms::kLeftButton, 0, 0, 0);
        mouseMove(d.列印位置, forms::kLeftButton, 0, 0, 600);
        mouseUp(d.列印位置, forms::kLeftButton, 0, 0, 600);
        forms::Label& header = addLabel(d);  // selected: the text panel shows
        d.文字输入区.setText(kShopHeader);
        return header;
    }
};

INSTANTIATE_TEST_SUITE_P(Hosts, DesignerFitTest, ::testing::Values(Host::DeliveryNote, Host::Statement), hostName);

TEST_P(DesignerFitTest, TheSettingsBarAndThePreviewShowEveryTextWhole) {
    LayoutDesigner& d = open();
    EXPECT_TRUE(findings(d).empty()) << describe(findings(d));
}

TEST_P(DesignerFitTest, OnTheNarrowestScreenTheBarAndItsTextPanelShowEveryTextWhole) {
    forms::setScreenPixels(800, 600);
    LayoutDesigner& d = open();
    if (!d.纸张设定窗.Visible()) click(dynamic_cast<月结视窗&>(*window_).列印功能[2]);
    addShopHeader(d);
    EXPECT_TRUE(findings(d).empty()) << describe(findings(d));
    forms::resetScreenPixels();
}

TEST_P(DesignerFitTest, TheTextPanelShowsEveryToolCaptionWhole) {
    LayoutDesigner& d = open();
    addShopHeader(d);
    ASSERT_TRUE(d.文字选窗.Visible());
    EXPECT_TRUE(findings(d).empty()) << describe(findings(d));
}

TEST_P(DesignerFitTest, EachPopOutPanelShowsItsOwnTextsWhole) {
    LayoutDesigner& d = open();
    d.列印功能区[4].setEnabled(true);
    d.列印功能区[5].setEnabled(true);
    struct Panel {
        int tool;
        forms::PictureBox* panel;
    };
    for (const Panel& p : {Panel{1, &d.纸张选窗}, Panel{2, &d.大小选窗}, Panel{3, &d.份数选窗},
                           Panel{4, &d.储存选窗}, Panel{5, &d.读取选窗}}) {
        mouseDown(d.列印功能区[p.tool]);
        clock.advance(15 * 40);
        ASSERT_TRUE(p.panel->Visible()) << p.tool;
        std::vector<const forms::Control*> own = {p.panel};
        for (const forms::Control* child : p.panel->Controls()) own.push_back(child);
        const auto panelFindings = fitFindingsOf(*window_, own);
        EXPECT_TRUE(panelFindings.empty()) << "tool " << p.tool << "\n" << describe(panelFindings);
    }
}


// The highlight a tool shows under the pointer keeps its caption above the
// box that lies on the tool: under the box's top the face is bare.
TEST_P(DesignerFitTest, AHighlightedToolKeepsItsCaptionAboveTheBoxOnIt) {
    LayoutDesigner& d = open();
    addLabel(d);  // the text panel shows
    struct OnTool {
        int tool;
        const forms::Control* box;
    };
    for (const OnTool& on : {OnTool{9, &d.文字大小}, OnTool{15, &d.选色}}) {
        forms::Image& tool = d.列印功能区[on.tool];
        mouseMove(tool);
        const forms::Picture face = tool.Picture();
        ASSERT_FALSE(face.isEmpty()) << on.tool;
        const forms::Picture bare = forms::图库::drawButton("", forms::ButtonFace::Hover, tool.Width(), tool.Height());
        for (double y = on.box->Top() - tool.Top(); y < tool.Height(); y += 15)
            for (double x = 0; x < tool.Width(); x += 15) {
                ASSERT_EQ(face.pixel(x, y), bare.pixel(x, y)) << "tool " << on.tool << " at " << x << "," << y;
            }
    }
}

// On an 800-pixel screen the window is as wide as the settings bar: the
// vertical scroll bar starts under the bar and covers none of its tools.
TEST_P(DesignerFitTest, OnTheNarrowestScreenTheScrollBarLeavesTheSettingsBarFree) {
    forms::setScreenPixels(800, 600);
    LayoutDesigner& d = open();
    if (!d.纸张设定窗.Visible()) click(dynamic_cast<月结视窗&>(*window_).列印功能[2]);
    d.纸张调整();
    ASSERT_TRUE(d.卷轴上下.Visible());
    const double barLeft = d.列印范围.Left() + d.纸张设定窗.Left();
    const double barBottom = d.列印范围.Top() + d.纸张设定窗.Top() + d.纸张设定窗.Height();
    const bool besideTheBar = d.卷轴上下.Left() >= barLeft + d.纸张设定窗.Width();
    EXPECT_TRUE(besideTheBar || d.卷轴上下.Top() >= barBottom)
        << "bar top " << d.卷轴上下.Top() << " left " << d.卷轴上下.Left() << "; settings bar bottom " << barBottom;
    if (auto* m = dynamic_cast<月结视窗*>(window_)) {
        const double width = d.列印范围.Width(), height = d.列印范围.Height();
        for (int again = 0; again < 3; ++again) {
            click(d.关列印窗[1]);
            EXPECT_EQ(d.卷轴上下.Top(), d.列印范围.Top()) << "beside the viewport while the bar is hidden";
            click(m->列印功能[2]);
        }
        EXPECT_EQ(d.列印范围.Width(), width);
        EXPECT_EQ(d.列印范围.Height(), height);
        EXPECT_GE(d.卷轴上下.Top(), barBottom);
        const forms::Image& close = d.关列印窗[1];
        EXPECT_LE(d.纸张设定窗.Left() + close.Left() + close.Width(), d.列印范围.Width()) << "the bar's close button shows";
    }
    forms::resetScreenPixels();
}

TEST_F(DesignerFitTest, TheColumnPanelShowsEveryTickWholeBesideTheTable) {
    出售设定& w = openDeliveryNote();
    LayoutDesigner& d = w.designer;
    mouseDown(d.列印位置, forms::kRightButton, 0, 0, 0);
    mouseUp(d.列印位置, forms::kRightButton, 0, 0, 0);
    ASSERT_TRUE(d.显示设定窗.Visible());
    EXPECT_TRUE(findings(d).empty()) << describe(findings(d));
}

// The largest values the bar takes: table text 18, three-digit gaps, four-
// digit copies; the preview on every paper and orientation.  The statement
// shows the columns a statement is usually printed with (every column of
// the longest rows: designer_table_test).
TEST_P(DesignerFitTest, TheLargestLayoutValuesShowWholeOnEveryPaper) {
    LayoutDesigner& d = open();
    if (auto* m = dynamic_cast<月结视窗*>(window_)) {
        for (int column : m->显示选项.indices())
            m->显示选项[column].setValue(column == 0 || column == 2 || (column >= 4 && column <= 6));
        d.列印预览();
    }
    const forms::Label& header = addShopHeader(d);
    chooseItem(d.文字大小, d.文字大小.ListCount() - 1);
    ASSERT_EQ(d.文字大小.Text(), "18");
    // The column gap stands after every column: at 999 five columns are
    // wider than an upright A5 page holds at any text size, and the preview
    // shows the table past the paper's edge.  500 is as wide as A5 takes.
    for (auto [gap, value] : {std::pair{&d.标题距离, "999"}, {&d.上下距离, "999"}, {&d.左右距离, "500"}}) {
        gap->setText("");
        typeInto(*gap, value);
    }
    d.列印份数.setText("9999");
    for (int paper : d.纸张大小.indices()) {
        for (int orientation : {0, 1}) {
            click(d.纸张大小[paper]);
            click(d.列印方向[orientation]);
            const FitAllowance ownLabel = {&header,
                                           "the shop's own label, as long as it typed it: the sheet shows where "
                                           "the paper ends, and the shop sizes its label to it",
                                           "cut by the edge of its container"};
            EXPECT_TRUE(findings(d, {ownLabel}).empty())
                << "paper " << paper << " orientation " << orientation << "\n" << describe(findings(d, {ownLabel}));
        }
    }
}

}  // namespace
}  // namespace tallyro
