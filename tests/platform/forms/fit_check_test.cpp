// The window tests' fit check, on small windows of its own.
#include "support/forms/fit_check.h"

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

// Six points is 8 pixels on screen: the least a figure is drawn at.
TEST_F(FitCheckTest, FindsATextSmallerThanTheSmallestSizeThoughItFits) {
    Label& figure = label("1460", 100, 100, 2000, 300);
    figure.setFontSize(kSmallestFittingSize);
    PictureBox chart(&window);
    chart.Move(0, 600, 3000, 2000);
    chart.setFontSize(kSmallestFittingSize);
    chart.Print("共计");
    EXPECT_TRUE(fitFindings(window).empty()) << testing::describe(fitFindings(window));
    figure.setFontSize(5);
    chart.setFontSize(5.25);
    chart.Print("122183");
    auto findings = fitFindings(window);
    ASSERT_EQ(findings.size(), 2u) << testing::describe(findings);
    EXPECT_EQ(findings[0].text, "1460");
    EXPECT_EQ(findings[1].text, "122183");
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

}  // namespace
}  // namespace tallyro::forms
