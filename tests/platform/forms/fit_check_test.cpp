// The window tests' fit check, on small windows of its own.
#include "support/forms/fit_check.h"

#include <algorithm>

#include "platform/forms/picture_store.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::fitFindings;

class 试窗 : public Form {
public:
    试窗() { Move(0, 0, 6000, 4000); }
};

class FitCheckTest : public testing::FormsTest {
protected:
    试窗 window;

    Label& label(std::string caption, double left, double top, double width, double height) {
        labels.push_back(std::make_unique<Label>(&window, std::move(caption)));
        labels.back()->Move(left, top, width, height);
        return *labels.back();
    }
    std::vector<std::unique_ptr<Label>> labels;
};

TEST_F(FitCheckTest, FindsALabelOneCharacterTooNarrow) {
    // Four characters of 宋体 9 points need 4 x 180 twips.
    label("查询厂商", 100, 100, 720, 300);
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
    Label& narrow = label("查询厂商", 100, 400, 540, 300);
    auto findings = fitFindings(window);
    ASSERT_EQ(findings.size(), 1u) << testing::describe(findings);
    EXPECT_EQ(findings[0].control, &narrow);
    EXPECT_EQ(findings[0].text, "查询厂商");
}

TEST_F(FitCheckTest, AWordWrappedLabelThatFitsIsNotFound) {
    Label& hint = label("退回库存数量 : 12", 100, 100, 1440, 600);
    hint.setWordWrap(true);
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
    hint.setHeight(300);  // two lines in a room of one
    EXPECT_EQ(fitFindings(window).size(), 1u);
}

TEST_F(FitCheckTest, AHiddenControlIsIgnored) {
    Label& narrow = label("1460.00", 100, 100, 360, 300);
    narrow.setVisible(false);
    EXPECT_TRUE(fitFindings(window).empty());
    PictureBox panel(&window);
    panel.Move(0, 0, 3000, 3000);
    Label inside(&panel, "1460.00");
    inside.Move(100, 100, 360, 300);
    panel.setVisible(false);
    EXPECT_TRUE(fitFindings(window).empty());
}

TEST_F(FitCheckTest, OneLineOfSongNinePointsFitsAListRowATextBoxAndALabelOf195Twips) {
    Label& caption = label("备注月份", 100, 100, 900, 195);
    TextBox box(&window, "117815.30");
    box.Move(100, 400, 1200, 195);
    box.setBorderStyle(BorderStyle::None);
    ListBox list(&window);
    list.Move(100, 800, 2000, 1200);
    list.AddItem("2026年10月  1460.00");
    ComboBox months(&window, ComboStyle::DropdownList);
    months.Move(100, 2200, 660, 300);
    months.AddItem("10月");
    months.setListIndex(0);
    EXPECT_EQ(textHeight(caption.Font(), "月"), 180);
    EXPECT_LE(list.lineHeight(), 195);
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
}

TEST_F(FitCheckTest, FindsATextPartlyCoveredButNotOneCoveredWhole) {
    label("1460.00", 100, 100, 1200, 300);
    Label& cover = label("", 400, 0, 2000, 400);  // opaque, drawn over the figure's right part
    ASSERT_EQ(fitFindings(window).size(), 1u);
    cover.Move(0, 0, 2000, 400);
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
}

TEST_F(FitCheckTest, FindsFiguresRunningIntoEachOtherButNotATextAndItsShadow) {
    Label& first = label("117815.3", 100, 100, 900, 300);
    first.setAutoSize(true);
    Label& second = label("122183", 700, 100, 900, 300);
    second.setBackStyle(0);
    EXPECT_EQ(fitFindings(window).size(), 1u) << testing::describe(fitFindings(window));
    second.setCaption("117815.3");
    second.Move(115, 115);  // the shadow of the first
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
}

// A hint line and its shadow, one with a trailing blank the other lacks:
// the blank draws nothing, so the two show the same words.
TEST_F(FitCheckTest, AShadowWithATrailingBlankIsStillTheShadow) {
    Label& hint = label(" 问题解说", 100, 100, 900, 300);
    hint.setAutoSize(true);
    Label& shadow = label(" 问题解说 ", 115, 115, 900, 300);
    shadow.setAutoSize(true);
    shadow.setBackStyle(0);
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
}

TEST_F(FitCheckTest, AnAllowanceForOneProblemKeepsTheControlsOtherFindings) {
    Label& word = label("查询厂商", 100, 100, 300, 300);  // too narrow
    label("", 200, 0, 2000, 200);                         // covers its upper part
    ASSERT_EQ(fitFindings(window).size(), 2u) << testing::describe(fitFindings(window));
    const auto kept = fitFindings(window, {{&word, "covered on purpose", "partly covered"}});
    ASSERT_EQ(kept.size(), 1u) << testing::describe(kept);
    EXPECT_NE(kept[0].problem.find("wide"), std::string::npos);
    EXPECT_TRUE(fitFindings(window, {{&word, "the whole text shows elsewhere"}}).empty());
}

// A figure that loses a digit is never kept on purpose: no allowance
// excuses a figure too wide for its room, cut by its container's edge or
// running into another text.  Only a panel laid over it for a while may
// cover it.
TEST_F(FitCheckTest, NoAllowanceExcusesACutFigure) {
    struct Case {
        const char* text;
        bool figure;
    };
    for (const Case c : {Case{"1460.00", true}, Case{"-1234567890", true}, Case{"02-2345-6789#123", true},
                         Case{"(02)2345 6789", true}, Case{"1,234.5", true}, Case{"查询厂商", false},
                         Case{"12月", false}}) {
        labels.clear();
        Label& cell = label(c.text, 100, 100, 150, 300);  // too narrow for any of them
        ASSERT_EQ(fitFindings(window).size(), 1u) << c.text;
        EXPECT_EQ(fitFindings(window, {{&cell, "any reason"}}).size(), c.figure ? 1u : 0u) << c.text;
    }
    labels.clear();
    PictureBox panel(&window);
    panel.Move(0, 0, 1000, 1000);
    Label inside(&panel, "1234567890");
    inside.setAutoSize(true);
    inside.Move(600, 100);  // past the panel's edge
    ASSERT_FALSE(fitFindings(window).empty());
    EXPECT_FALSE(fitFindings(window, {{&inside, "any reason"}}).empty());
    inside.Move(50, 100);
    Label next(&panel, "99");  // over its last digits
    next.setBackStyle(0);
    next.Move(800, 100, 180, 300);
    ASSERT_FALSE(fitFindings(window).empty());
    EXPECT_FALSE(fitFindings(window, {{&inside, "any reason"}, {&next, "any reason"}}).empty());
    PictureBox over(&window);
    over.Move(0, 200, 6000, 300);  // a panel dropped over its lower half
    over.ZOrder(0);
    next.setVisible(false);
    ASSERT_FALSE(fitFindings(window).empty());
    EXPECT_TRUE(fitFindings(window, {{&inside, "the panel lies over it for a while", "partly covered"}}).empty())
        << testing::describe(fitFindings(window));
}

TEST_F(FitCheckTest, FindsDrawnFiguresRunningIntoEachOtherOrPastTheEdge) {
    PictureBox chart(&window);
    chart.Move(0, 0, 3000, 2000);
    chart.setCurrentX(100);
    chart.Print("117815.3", false);
    chart.Print("122183");  // printed right after: the two read as one figure
    EXPECT_TRUE(fitFindings(window).empty());
    chart.setCurrentX(100);
    chart.setCurrentY(600);
    chart.Print("117815.3");
    chart.setCurrentX(500);
    chart.setCurrentY(600);
    chart.Print("122183");
    chart.setCurrentX(2800);
    chart.Print("1460");
    auto findings = fitFindings(window);
    ASSERT_EQ(findings.size(), 2u) << testing::describe(findings);
    EXPECT_EQ(findings[0].problem, "runs into \"122183\" drawn beside it");
    EXPECT_EQ(findings[1].problem, "is drawn past the edge of its surface");
}

// What the screen draws is read: digits and capitals at least 6 pixels
// high (宋体 from 7.5 points, 10 pixels an em), Chinese characters at least
// 8 (from 6.75 points), whatever room the text has.  Six points, the
// smallest size a text may be stepped down to, is too small for either.
TEST_F(FitCheckTest, FindsATextTooSmallToReadThoughItFits) {
    struct Case {
        const char* text;
        double points;
        bool readable;
    };
    for (const Case c : {Case{"1460", 7.5, true}, Case{"1460", 6.75, false}, Case{"A4", 6, false},
                         Case{"共计", 6.75, true}, Case{"共计", 6, false}, Case{"总金额 : 100.5", 6.75, false},
                         Case{"总金额 : 100.5", 7.5, true}, Case{"礼盒装A250ml×6", 9, true}}) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.points));
        labels.clear();
        Label& caption = label(c.text, 100, 100, 3000, 300);
        caption.setFontSize(c.points);
        PictureBox chart(&window);
        chart.Move(0, 600, 3000, 2000);
        chart.setFontSize(c.points);
        chart.Print(c.text);
        const auto findings = fitFindings(window);
        const auto tooSmall = std::count_if(findings.begin(), findings.end(), [](const testing::FitFinding& f) {
            return f.problem.find("too small to read") != std::string::npos;
        });
        EXPECT_EQ(tooSmall, c.readable ? 0 : 2) << testing::describe(findings);
    }
}

// A picture button's caption is measured as its face draws it, at the size
// the button shows the face: the word whole on one line (or on lines broken
// at its blanks) and readable, or a picture of its meaning instead.
TEST_F(FitCheckTest, FindsAPictureButtonsCaptionBrokenCutOrTooSmallOnItsFace) {
    struct Case {
        const char* name;
        const char* caption;
        double width, height;
    };
    // The faces of the daily window's and the purchase window's Excel
    // buttons, the repair order panel's 修改, ╳ and 列印, the designers' ╳.
    for (const Case c : {Case{"试Excel21", "Excel", 315, 315}, Case{"试Excel29", "Excel", 435, 435},
                         Case{"试修改", "修改", 315, 315}, Case{"试关闭", "关闭", 315, 315},
                         Case{"试列印", "列印", 315, 315}, Case{"试关窗", "╳", 210, 210},
                         Case{"试储存", "储存 排列", 1065, 420}, Case{"试新增", "新增维修", 1155, 435}}) {
        SCOPED_TRACE(c.name);
        图库::define(c.name, c.caption, ButtonFace::Normal, c.width, c.height);
        Image button(&window);
        button.Move(100, 100, c.width, c.height);
        button.setStretch(true);
        button.setPicture(图库::picture(c.name));
        const auto findings = fitFindings(window);
        EXPECT_TRUE(findings.empty()) << testing::describe(findings);
        const auto laid = 图库::captionShown(button.Picture(), PixelSize(static_cast<int>(c.width / kTwipsPerPixel),
                                                                        static_cast<int>(c.height / kTwipsPerPixel)));
        if (laid) {
            EXPECT_TRUE(readableOnScreen(laid->font, laid->text)) << laid->text;
            EXPECT_EQ(laid->text.find("…"), std::string::npos) << laid->text;
        }
    }
}

TEST_F(FitCheckTest, ReportsACaptionBrokenInsideAWordOrCutOnItsFace) {
    // A face the store lays at the smallest size that reads, broken where
    // it must: a caption it has no picture for.
    图库::define("试长字", "条码编号", ButtonFace::Normal, 315, 315);
    Image button(&window);
    button.Move(100, 100, 315, 315);
    button.setStretch(true);
    button.setPicture(图库::picture("试长字"));
    const auto findings = fitFindings(window);
    ASSERT_FALSE(findings.empty());
    const bool brokenOrCut = std::any_of(findings.begin(), findings.end(), [](const testing::FitFinding& f) {
        return f.problem.find("broken inside a word") != std::string::npos || f.problem.find("is cut to") != std::string::npos;
    });
    EXPECT_TRUE(brokenOrCut) << testing::describe(findings);
}

TEST_F(FitCheckTest, ComboBoxesAndTextBoxesLeaveTheirTextTheRoomOfTheClassicControls) {
    ComboBox month(&window, ComboStyle::DropdownList);
    month.Move(100, 100, 660, 420);
    month.AddItem("10月");
    month.setListIndex(0);
    TextBox amount(&window, "1234567.89");
    amount.Move(100, 500, 990, 420);  // 10 half-width characters, the border and the margins
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
    amount.setText("12345678.90");
    EXPECT_EQ(fitFindings(window).size(), 1u);
}

// The items of a list are read to be chosen: one cut is found whatever the
// window allows, in a combo box's drop-down list as in a list box.
TEST_F(FitCheckTest, FindsAListItemCutThoughItsControlIsAllowedItsCuts) {
    ComboBox days(&window);
    days.Move(100, 100, 660, 300);
    for (int d = 1; d <= 31; ++d) days.AddItem(std::to_string(d) + "日");
    ListBox lines(&window);
    lines.Move(100, 600, 2000, 1200);
    lines.AddItem("2026年10月  1460.00");
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));

    days.AddItem(std::string(300, 'W'));  // wider than any screen
    lines.AddItem("2026年10月  1460.00  昆明雪峰食品贸易有限公司");
    const std::vector<testing::FitAllowance> allowed = {{&days, "loses nothing"}, {&lines, "loses nothing"}};
    const auto findings = fitFindings(window, allowed);
    // The wide day is also too wide for its box once chosen.
    ASSERT_EQ(findings.size(), 3u) << testing::describe(findings);
    for (const auto& finding : findings) EXPECT_TRUE(finding.listItem) << testing::describe({finding});
    EXPECT_NE(findings[0].problem.find("once chosen"), std::string::npos) << findings[0].problem;
    EXPECT_NE(findings[1].problem.find("drop-down"), std::string::npos) << findings[1].problem;
}

// A chosen item becomes a combo box's own text: an item its box cannot show
// whole even stepped down is found before it is chosen, whatever the window
// allows.
TEST_F(FitCheckTest, FindsAComboBoxItemTooWideForTheBoxToShowOnceChosen) {
    ComboBox suppliers(&window);
    suppliers.Move(100, 100, 990, 315);
    suppliers.setText("查询厂商");
    suppliers.AddItem("天成批发部");
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));

    suppliers.AddItem("昆明雪峰食品贸易有限公司");
    const auto findings = fitFindings(window, {{&suppliers, "loses nothing"}});
    ASSERT_EQ(findings.size(), 1u) << testing::describe(findings);
    EXPECT_EQ(findings[0].text, "昆明雪峰食品贸易有限公司");
    EXPECT_NE(findings[0].problem.find("chosen"), std::string::npos) << findings[0].problem;
}

// A table's rule laid through a row of figures crosses them out; one that
// runs under them, or behind an opaque label, does not.
TEST_F(FitCheckTest, FindsATextCrossedByALineDrawnThroughIt) {
    PictureBox chart(&window);
    chart.Move(100, 100, 4000, 2000);
    Label figure(&chart, "2147483647");
    figure.Move(240, 600, 1500, 195);
    Line rule(&chart);
    rule.setPoints(0, 600 + 195, 3000, 600 + 195);
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));

    rule.setPoints(0, 690, 3000, 690);
    auto findings = fitFindings(window);
    ASSERT_EQ(findings.size(), 1u) << testing::describe(findings);
    EXPECT_EQ(findings[0].control, &figure);
    EXPECT_NE(findings[0].problem.find("crossed by a line"), std::string::npos) << findings[0].problem;

    figure.setBackStyle(1);
    figure.ZOrder(0);
    EXPECT_TRUE(fitFindings(window).empty()) << "an opaque label in front hides the line\n"
                                             << testing::describe(fitFindings(window));
}

TEST_F(FitCheckTest, FindsAListWhoseFootIsCutByItsContainer) {
    PictureBox pane(&window);
    pane.Move(100, 100, 3000, 2000);
    ListBox list(&pane);
    list.AddItems({"条码号  名称", "4712345678901  可乐"});
    list.Move(0, 360, 3000, 2000 - 360);
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));

    list.setHeight(2000);
    const auto findings = fitFindings(window);
    ASSERT_EQ(findings.size(), 1u) << testing::describe(findings);
    EXPECT_EQ(findings[0].control, &list);
    EXPECT_NE(findings[0].problem.find("cut by the edge of its container"), std::string::npos);
}

// Lists scroll sideways to the end of their widest line: one whose lines fit
// shows no sideways bar, one wider scrolls to its widest line's end.
TEST_F(FitCheckTest, FindsAListThatScrollsSidewaysPastItsWidestLine) {
    window.Show();
    ListBox list(&window);
    list.Move(100, 100, 3000, 1500);
    list.setFont(Font{"宋体", 10.5});
    list.setHorizontalExtent(1300);
    list.AddItems({"条码  名称", "A1  可乐"});
    EXPECT_TRUE(fitFindings(window).empty()) << "two short lines\n" << testing::describe(fitFindings(window));
    EXPECT_EQ(testing::sidewaysScrollReach(list), 0) << "no sideways bar";

    list.AddItem("6901234567890  金源原味薯片家庭装  2009年3月28日  18.6  2474290.3  昆明雪峰食品贸易有限公司");
    EXPECT_TRUE(fitFindings(window).empty()) << "a wide line\n" << testing::describe(fitFindings(window));
    EXPECT_GT(testing::sidewaysScrollReach(list), list.Width());
    EXPECT_TRUE(testing::lineShownWholeAtRightEnd(list, 2));
}

}  // namespace
}  // namespace tallyro::forms
