// Every text of the purchase records panel whole: its filter boxes with
// their resting captions and a chosen month, and the faces of its square
// buttons drawn for their size.
#include "purchase_records_fixture.h"
#include "platform/forms/fonts.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::describe;
using forms::testing::FitFinding;
using forms::testing::fitFindings;

class RecordsPanelFitTest : public PurchaseRecordsWindowTest {
protected:
    static std::vector<FitFinding> findingsAmong(const forms::Form& w, std::vector<const forms::Control*> controls) {
        std::vector<FitFinding> own;
        for (const FitFinding& finding : fitFindings(w))
            if (std::find(controls.begin(), controls.end(), finding.control) != controls.end()) own.push_back(finding);
        return own;
    }
    static bool drawnForItsSize(const forms::Image& button) {
        return button.Picture().width() == button.Width() && button.Picture().height() == button.Height();
    }
};

TEST_F(RecordsPanelFitTest, TheFilterBoxesShowTheirCaptionsAndAChosenMonthWhole) {
    writeMonth(2026, 11, recordLine("大同国际贸易股份有限公司", "2026年11月28日", "1234567.89", "1", "1234567.89"));
    auto& w = open();
    const std::vector<const forms::Control*> boxes = {&w.清单年份, &w.清单月份, &w.清单客户, &w.结算选项};
    EXPECT_EQ(w.清单年份.Text(), "查询年");
    EXPECT_EQ(w.清单月份.Text(), "月份");
    EXPECT_EQ(w.清单客户.Text(), "查询厂商");
    EXPECT_EQ(w.结算选项.Text(), "结算");
    EXPECT_TRUE(findingsAmong(w, boxes).empty()) << describe(findingsAmong(w, boxes));
    pickYear(w);
    pick(w.清单月份, "11月");
    EXPECT_TRUE(findingsAmong(w, boxes).empty()) << describe(findingsAmong(w, boxes));
}

// Suppliers of twelve characters: every name reads whole in the filter's
// drop-down list, however narrow its box.
TEST_F(RecordsPanelFitTest, TheSupplierFilterListsEveryNameWhole) {
    writeMonth(2026, 11,
               recordLine("大同国际贸易股份有限公司", "2026年11月2日", "10", "1", "10") +
                   recordLine("广州天成服饰批发部", "2026年11月3日", "10", "1", "10") +
                   recordLine("昆明雪峰食品贸易有限公司", "2026年11月4日", "10", "1", "10"));
    auto& w = open();
    pickYear(w);
    ASSERT_EQ(w.清单客户.ListCount(), 3);
    for (int i = 0; i < w.清单客户.ListCount(); ++i)
        EXPECT_TRUE(forms::testing::droppedItemShownWhole(w.清单客户, i)) << w.清单客户.List(i);
    const auto findings = forms::testing::fitFindingsOf(w, {&w.清单客户});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// A chosen twelve-character supplier is the filter's own text: it shows
// whole in the box, at the smallest size at least.
TEST_F(RecordsPanelFitTest, AChosenTwelveCharacterSupplierShowsWholeInTheFilterBox) {
    writeMonth(2026, 11, recordLine("昆明雪峰食品贸易有限公司", "2026年11月4日", "10", "1", "10"));
    auto& w = open();
    pickYear(w);
    pick(w.清单客户, "昆明雪峰食品贸易有限公司");
    ASSERT_EQ(w.清单客户.Text(), "昆明雪峰食品贸易有限公司");
    EXPECT_GE(w.清单客户.shownFont().size, 6.0);
    const auto findings = fitFindings(w);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// Records of twelve-character texts and ten-figure amounts: scrolled to its
// end, each line of the records list shows its last column whole.
TEST_F(RecordsPanelFitTest, TheRecordsListScrolledToItsEndShowsEveryLineWhole) {
    const std::string longest = "\"大同国际贸易股份有限公司\",\"2026年11月28日\",\"进口高级调味油脂食品礼盒\","
                                "\"特级冷榨山茶花籽食用油瓶\",\"250ml×6\",\"1234567.89\",\"1000\",\"1234567890.00\","
                                "\"月结\",\"\",\"\",35\r\n";
    writeMonth(2026, 11, longest + recordLine("甲厂", "2026年11月2日", "10", "1", "10") + longest);
    auto& w = open();
    pickYear(w);
    ASSERT_GT(w.进货清单.ListCount(), 2);
    for (int i = 0; i < w.进货清单.ListCount(); ++i)
        EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.进货清单, i)) << w.进货清单.List(i);
}

TEST_F(RecordsPanelFitTest, TheSquareButtonsShowFacesDrawnForTheirSize) {
    writeTwoMonths();
    auto& w = open();
    ASSERT_FALSE(w.列印钮.Enabled());
    for (const forms::Image* button : {&w.预设钮, &w.列印钮, &w.删除钮, &w.修改钮})
        EXPECT_TRUE(drawnForItsSize(*button)) << "disabled";
    pickYear(w);
    pick(w.清单月份, "3月");
    ASSERT_TRUE(w.预设钮.Enabled());
    for (const forms::Image* button : {&w.预设钮, &w.列印钮})
        EXPECT_TRUE(drawnForItsSize(*button)) << "enabled";
}

// Eight-character month amounts: the year table's cells are 770 twips, too
// narrow for nine or ten characters.
TEST_F(RecordsPanelFitTest, TheOpenedWindowAndAListedYearShowEveryTextWhole) {
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m,
                   recordLine("大同国际贸易股份有限公司", "2026年" + std::to_string(m) + "月28日", "12345.67", "1",
                              "12345.67"));
    auto& w = open();
    EXPECT_TRUE(fitFindings(w).empty()) << "opened\n" << describe(fitFindings(w));
    pickYear(w);
    EXPECT_TRUE(fitFindings(w).empty()) << "a year listed\n" << describe(fitFindings(w));
}

// A busy shop's year: ten-character month amounts and an eleven-character
// total step their size down inside their cells instead of being cut or
// running into the next month.
TEST_F(RecordsPanelFitTest, ABusyYearsFiguresStayWholeInTheirCells) {
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m,
                   recordLine("大同国际贸易股份有限公司", "2026年" + std::to_string(m) + "月28日", "1234567.89", "1",
                              "1234567.89"));
    auto& w = open();
    pickYear(w);
    ASSERT_EQ(w.上下共计[13].Caption(), "14814814.68");
    const auto cells = forms::testing::elementsOf({&w.进货数量, &w.月结费用, &w.现金费用, &w.已结费用, &w.未结费用,
                                                   &w.上下共计});
    const auto findings = forms::testing::fitFindingsOf(w, cells);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// Right-aligned in cells that abut, a figure filling its cell would touch the
// one before it ("1671894.31580397.9"): each keeps a gap to its cell's left.
TEST_F(RecordsPanelFitTest, ABusyYearsFiguresKeepAGapToTheFigureBefore) {
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m,
                   recordLine("大同国际贸易股份有限公司", "2026年" + std::to_string(m) + "月28日", "1671894.3", "1",
                              "1671894.3"));
    auto& w = open();
    pickYear(w);
    ASSERT_EQ(w.月结费用[1].Caption(), "1671894.3");
    constexpr double kLeastGap = 90;  // a digit at the design size
    for (forms::ControlArray<forms::Label>* row :
         {&w.进货数量, &w.月结费用, &w.现金费用, &w.已结费用, &w.未结费用, &w.上下共计})
        for (int c = 1; c <= 13; ++c) {
            const forms::Label& cell = (*row)[c];
            EXPECT_LE(forms::textWidth(cell.Font(), cell.Caption()), cell.Width() - kLeastGap)
                << cell.Caption() << " in column " << c;
        }
}

// The edit dialog on a record of the longest real values, and the records
// listed beside it.
TEST_F(RecordsPanelFitTest, TheEditDialogShowsTheLongestRecordWhole) {
    writeMonth(2026, 11,
               "\"大同国际贸易股份有限公司\",\"2026年11月28日\",\"进口休闲零食\",\"特级原味综合坚果礼盒装A\","
               "\"500克\",\"12.3456\",\"99999\",\"1234547.65\",\"月结\",\"\",\"\",35\r\n");
    auto& w = open();
    pickYear(w);
    pick(w.清单月份, "11月");
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    press(w.修改钮);
    ASSERT_TRUE(w.修改窗.Visible());
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
    forms::testing::click(w.改数量);
    ASSERT_TRUE(w.数字框.Visible());
    EXPECT_TRUE(fitFindings(w).empty()) << "with the keypad\n" << describe(fitFindings(w));
}

}  // namespace
}  // namespace tallyro::test
