// Every text of the stock window whole, with the longest real values: the
// window tests' fit check on its main states, and the cuts it found.
#include "stock/库存管理.h"

#include "stock_entry_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::describe;
using forms::testing::FitFinding;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;
using forms::testing::typeInto;
using test::Stock;

// Twelve-character names, ten-character amounts, every month.
std::vector<Stock> longestStock() {
    std::vector<Stock> records;
    for (int m = 1; m <= 12; ++m) {
        const std::string month = std::to_string(m);
        records.push_back({.barcode = "471234567890" + std::to_string(m % 10), .category = "进口休闲零食",
                           .name = "特级原味综合坚果礼盒装" + month, .spec = "500克",
                           .date = "2024年" + month + "月28日", .price = "1234567.89", .quantity = "99999",
                           .low = "10", .produced = "2024年" + month + "月1日", .shelfLife = "365",
                           .supplier = "大同国际贸易股份有限公司", .remark = "冷藏"});
    }
    return records;
}

class StockFitTest : public test::StockEntryTest {
protected:
    // The panel and the controls shown inside it, for the check of a panel
    // laid over the window.
    static std::vector<const forms::Control*> panelControls(const forms::Container& panel) {
        std::vector<const forms::Control*> controls = {&panel};
        for (const forms::Control* child : panel.Controls())
            if (child->isShowing()) controls.push_back(child);
        return controls;
    }
    // Opened loaded on a screen of that size, maximised where it opens so.
    库存管理& openLoadedOn(int width, int height) {
        forms::setScreenPixels(width, height);
        库存管理& w = openLoaded();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        return w;
    }
    static std::vector<FitFinding> findingsOf(const std::vector<FitFinding>& findings, const forms::Control& control) {
        std::vector<FitFinding> own;
        for (const FitFinding& finding : findings)
            if (finding.control == &control) own.push_back(finding);
        return own;
    }
};

TEST_F(StockFitTest, TheDetailedQueryShowsEveryMonthAndDayWhole) {
    writeStock(longestStock());
    库存管理& w = openList();
    click(w.详细查询);
    for (forms::ControlArray<forms::ComboBox>* lists : {&w.查询期, &w.查保期}) {
        for (int side : {10, 20}) {
            forms::ComboBox& month = (*lists)[side + 1];
            forms::ComboBox& day = (*lists)[side + 2];
            chooseItem(month, month.ListCount() - 3);  // "10月"
            chooseItem(day, day.ListCount() - 1);      // "31日"
            EXPECT_EQ(month.Text(), "10月");
            auto findings = fitFindings(w);
            EXPECT_TRUE(findingsOf(findings, month).empty()) << describe(findingsOf(findings, month));
            EXPECT_TRUE(findingsOf(findings, day).empty()) << describe(findingsOf(findings, day));
        }
    }
}

// The days are picked from their lists, the names from theirs: every item
// reads whole however narrow its box.
TEST_F(StockFitTest, TheDetailedQuerysListsShowEveryItemWhole) {
    writeStock(longestStock());
    库存管理& w = openList();
    click(w.详细查询);
    chooseItem(w.查询种类, 0);
    std::vector<forms::ComboBox*> lists = {&w.查询种类, &w.查询名称};
    for (forms::ControlArray<forms::ComboBox>* dates : {&w.查询期, &w.查保期})
        for (int index : dates->indices()) lists.push_back(&(*dates)[index]);
    for (forms::ComboBox* list : lists) {
        ASSERT_GT(list->ListCount(), 0);
        for (int i = 0; i < list->ListCount(); ++i)
            EXPECT_TRUE(forms::testing::droppedItemShownWhole(*list, i)) << list->List(i);
        EXPECT_TRUE(fitFindingsOf(w, {list}).empty()) << describe(fitFindingsOf(w, {list}));
    }
}

// Twelve-character texts make the list wider than its scroll range of old:
// scrolled to its end, every line shows its last column.
TEST_F(StockFitTest, TheListScrolledToItsEndShowsTheLastColumnWhole) {
    writeStock(longestStock());
    库存管理& w = openList();
    ASSERT_GT(w.查询清单.ListCount(), 1);
    ASSERT_NE(w.查询清单.List(0).find("累积金额"), std::string::npos);
    for (int i : {0, 1, w.查询清单.ListCount() - 1})
        EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.查询清单, i)) << w.查询清单.List(i);
}

TEST_F(StockFitTest, TheDashboardTheListAndTheDetailedQueryShowEveryTextWhole) {
    writeStock(longestStock());
    库存管理& w = openLoaded();
    EXPECT_TRUE(fitFindings(w).empty()) << "the dashboard\n" << describe(fitFindings(w));
    click(w.功能选项[0]);
    EXPECT_TRUE(fitFindings(w).empty()) << "the list\n" << describe(fitFindings(w));
    click(w.详细查询);
    EXPECT_TRUE(fitFindings(w).empty()) << "the detailed query\n" << describe(fitFindings(w));
}

// On the smallest screen the query panel takes the frame's left: the list
// beside it still shows its heading row and its column boxes whole.
TEST_F(StockFitTest, TheDetailedQueryShowsEveryTextWholeOnBothScreens) {
    writeStock(longestStock());
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        forms::setScreenPixels(width, height);
        库存管理& w = openLoaded();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        click(w.功能选项[0]);
        click(w.详细查询);
        EXPECT_TRUE(fitFindings(w).empty()) << size << "\n" << describe(fitFindings(w));
        click(w.库存显示钮);
        EXPECT_TRUE(fitFindings(w).empty()) << size << ", the column boxes shown\n" << describe(fitFindings(w));
        reopen();
    }
    forms::resetScreenPixels();
}

// A quantity too long for its column steps down in size; one still too
// long at the smallest size takes the room it lacks from the name beside
// it, which is cut with "…".  No digit is lost, also while a name is bold
// under the pointer.
TEST_F(StockFitTest, TheDashboardShowsEveryDigitOfALongQuantity) {
    std::vector<Stock> records = longestStock();
    records[0].quantity = "1234567890";
    records[1].quantity = "-123456789012.5";
    records[1].name = "特级原味综合坚果礼盒装大包装";  // as wide as the name column takes without widening
    writeStock(records);
    库存管理& w = openLoaded();
    // The smallest first: records 1, then 2 to 11 (99999 each), then 0.
    ASSERT_EQ(w.排名数量[0].Caption(), "-123456789012.5");
    ASSERT_EQ(w.排名数量[11].Caption(), "1234567890");
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
    const std::string& cut = w.排名库存[0].Caption();
    EXPECT_EQ(cut.substr(cut.size() - 3), "…") << cut;
    EXPECT_EQ(w.排名库存[11].Caption(), records[0].name) << "a name beside a figure that fits stays whole";
    EXPECT_LE(w.数量线条.X1(), w.排名数量[0].Left()) << "the column's rule stays left of its figures";
    EXPECT_GE(w.数量线条.X1(), w.排名库存[0].Left() + w.排名库存[0].Width());
    for (int row : {0, 11}) {
        forms::testing::mouseMove(w.补货按钮[row]);
        EXPECT_TRUE(fitFindings(w).empty()) << "row " << row << " bold\n" << describe(fitFindings(w));
    }
}

TEST_F(StockFitTest, TheYearlyAnalysisShowsEveryTextWhole) {
    writeStock(longestStock());
    库存管理& w = openLoaded();
    click(w.库存分析);
    ASSERT_TRUE(w.年库存窗.Visible());
    // The panel is laid over the window's dashboard: its own texts.
    const auto own = fitFindingsOf(w, panelControls(w.年库存窗));
    EXPECT_TRUE(own.empty()) << describe(own);
}

// Quantities of ten and eleven figures stagger the 库存数量 row onto two
// lines: both lines stand between the row's rules, neither crossed by the
// rule under them, with the amounts above as they are, on both screens.
TEST_F(StockFitTest, TheYearlyAnalysisStaggeredRowsStandBetweenTheirRules) {
    test::setFixedClock(2026, 5, 17);
    std::vector<Stock> records;
    for (int m = 1; m <= 12; ++m)
        for (int k = 0; k < 5; ++k)
            records.push_back({.barcode = "47123456789" + std::to_string(m * 10 + k), .category = "进口休闲零食",
                               .name = "特级原味综合坚果礼盒装" + std::to_string(k), .spec = "500克",
                               .date = "2026年" + std::to_string(m) + "月28日",
                               .price = m % 2 == 0 ? "0.01" : "1234567.89",
                               .quantity = m % 2 == 0 ? "2147483647" : "99999"});
    writeStock(records);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        库存管理& w = openLoadedOn(width, height);
        click(w.库存分析);
        ASSERT_TRUE(w.年库存窗.Visible()) << size;
        ASSERT_EQ(w.月数量[2].Caption(), "10737418235") << size;
        ASSERT_GT(w.月数量[2].Top(), w.月数量[1].Top()) << size << ": the quantities stagger";
        std::vector<const forms::Control*> chart = forms::testing::elementsOf({&w.月收入, &w.月数量});
        for (const forms::Control* control : panelControls(w.Picture1)) chart.push_back(control);
        const auto findings = fitFindingsOf(w, chart);
        EXPECT_TRUE(findings.empty()) << size << "\n" << describe(findings);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_LE(w.月数量[m].Top() + w.月数量[m].Height(), w.Line5.Y1()) << size << ": month " << m;
            EXPECT_GE(w.月数量[m].Top(), w.Line3.Y1() + 15) << size << ": month " << m;
        }
        EXPECT_LE(w.Picture1.Top() + w.Picture1.Height(), w.年库存窗.Height() - 60) << size;
        EXPECT_LE(w.年库存窗.Top() + w.年库存窗.Height(), w.说明框.Top()) << size << ": clear of the hint line";
        reopen();
    }
    forms::resetScreenPixels();
}

// Positions stored by a drag put the panes back at the next opening: the
// stock list still ends inside its pane, its last line and its sideways
// scroll bar in sight, in the quick query and in the detailed one, on both
// screens.
TEST_F(StockFitTest, TheListAfterStoredSplitterPositionsEndsInsideItsPane) {
    std::vector<Stock> records = longestStock();
    for (int k = 0; k < 3; ++k) records.insert(records.end(), records.begin(), records.begin() + 12);
    writeStock(records);
    for (const char* stored : {"4500 9000 6000 13000", "9000 14400 9000 18600", "3900 8400 4800 12000"}) {
        for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
            const std::string state = std::string(stored) + " at " + std::to_string(width) + " x " +
                                      std::to_string(height);
            writeSettings({{settingsElement::stockWindowLayout, stored}});
            读取设定资料();
            库存管理& w = openLoadedOn(width, height);
            click(w.功能选项[0]);
            ASSERT_TRUE(w.查询清单.isShowing()) << state;
            EXPECT_TRUE(fitFindings(w).empty()) << state << ", quick query\n" << describe(fitFindings(w));
            click(w.详细查询);
            EXPECT_TRUE(fitFindings(w).empty()) << state << ", detailed query\n" << describe(fitFindings(w));
            reopen();
        }
    }
    forms::resetScreenPixels();
}

TEST_F(StockFitTest, TheAddFormWithTheLongestValuesAndItsPickersShowEveryTextWhole) {
    writeStock(longestStock());
    库存管理& w = openLoaded();
    click(w.功能选项[1]);
    w.物品类别.setText("进口休闲零食");
    w.商品名称.setText("特级原味综合坚果礼盒装A");
    w.规格名称.setText("500克");
    w.条码编号.setText("4712345678901");
    w.进货价.setText("1234567.89");
    w.库存数量.setText("99999");
    w.不足提示量.setText("99999");
    w.备注.setText("冷藏保存 开封后请尽快食用完毕 谢谢");
    EXPECT_TRUE(fitFindings(w).empty()) << "the form\n" << describe(fitFindings(w));
    click(w.进货厂商);
    ASSERT_TRUE(w.厂商框.Visible());
    EXPECT_TRUE(fitFindings(w).empty()) << "the supplier list\n" << describe(fitFindings(w));
    click(w.进货价);
    ASSERT_TRUE(w.数字框.Visible());
    EXPECT_TRUE(fitFindings(w).empty()) << "the keypad\n" << describe(fitFindings(w));
}

// The largest amount the figures hold (ten figures and two decimals), and
// quantities of as many figures, in 修改 on both screens: each box shows
// its figure whole at the window's own text size, and nothing of the panel
// is covered or cut.
TEST_F(StockFitTest, TheModifyFormShowsTheLargestFiguresWholeAtItsOwnSizeOnBothScreens) {
    std::vector<Stock> records = longestStock();
    records[0].price = "9999999999.99";
    records[0].quantity = "9999999999";
    records[0].low = "9999999999";
    writeStock(records);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        forms::setScreenPixels(width, height);
        库存管理& w = openList();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        int line = 1;
        while (line < w.查询清单.ListCount() && w.查询清单.List(line).find("9999999999.99") == std::string::npos)
            ++line;
        ASSERT_LT(line, w.查询清单.ListCount()) << size;
        forms::testing::clickItem(w.查询清单, line);
        click(w.功能选项[2]);
        w.恢复预设.fire();
        ASSERT_TRUE(w.增加.Visible()) << size;
        ASSERT_EQ(w.进货价.Text(), "9999999999.99") << size;
        ASSERT_TRUE(w.商品修改.Visible()) << size;
        for (forms::TextBox* box : {&w.进货价, &w.库存数量, &w.不足提示量})
            EXPECT_EQ(box->FontSize(), w.备注.FontSize()) << size << ": " << box->Text() << " at the form's own size";
        EXPECT_TRUE(fitFindings(w).empty()) << size << "\n" << describe(fitFindings(w));
        reopen();
    }
    forms::resetScreenPixels();
}

// The sale-price panel's boxes and the restock quantity with the longest
// figure each takes: an amount of ten figures and two decimals where the
// box takes that many characters, the largest count its field holds.  Each
// shows it whole at the window's own text size.
TEST_F(StockFitTest, TheSalePriceAndRestockBoxesShowTheirLongestFiguresAtTheirOwnSize) {
    struct Case {
        forms::TextBox 库存管理::*box;
        const char* figure;
    };
    const Case salePrices[] = {{&库存管理::定价, "9999999999"}, {&库存管理::会员价, "9999999999"},
                               {&库存管理::优惠价, "9999999999"}, {&库存管理::税金, "9999999999"},
                               {&库存管理::多件数, "32767"}, {&库存管理::多件价, "9999999999.99"}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        forms::setScreenPixels(width, height);
        writeStock(longestStock());
        库存管理& w = openAdding();
        fill(w, {.category = "新类"});
        ASSERT_TRUE(w.出售资料窗.Visible()) << size;
        const double ownSize = w.备注.FontSize();
        for (const Case& c : salePrices) {
            typeInto(w.*c.box, c.figure);
            EXPECT_EQ((w.*c.box).Text(), c.figure) << size;
            EXPECT_EQ((w.*c.box).FontSize(), ownSize) << size << ": " << c.figure << " at the form's own size";
        }
        EXPECT_TRUE(fitFindingsOf(w, panelControls(w.出售资料窗)).empty())
            << size << "\n" << describe(fitFindingsOf(w, panelControls(w.出售资料窗)));
        reopen();

        库存管理& d = openLoaded();
        click(d.补货按钮[d.补货按钮.indices().front()]);
        click(d.捕货方式[0]);
        typeInto(d.补货数量, "2147483647");
        EXPECT_EQ(d.补货数量.Text(), "2147483647") << size;
        EXPECT_EQ(d.补货数量.FontSize(), ownSize) << size << ": the restock quantity at the panel's own size";
        EXPECT_TRUE(fitFindingsOf(d, panelControls(d.补货窗)).empty())
            << size << "\n" << describe(fitFindingsOf(d, panelControls(d.补货窗)));
        reopen();
    }
    forms::resetScreenPixels();
}

TEST_F(StockFitTest, TheStocktakingSheetAndItsPaperSettingsShowEveryTextWhole) {
    writeStock(longestStock());
    库存管理& w = openLoaded();
    click(w.盘点列印);
    ASSERT_TRUE(w.列印范围.Visible());
    // The print-position handle lies on the sheet's corner on purpose; of
    // its square only an L of three pixels over the table's corner lines is
    // drawn, so the first heading shows whole beside it.
    std::vector<FitFinding> sheet;
    for (const FitFinding& finding : fitFindings(w))
        if (!(finding.text == "种类" && finding.problem == "is partly covered by a control")) sheet.push_back(finding);
    EXPECT_TRUE(sheet.empty()) << "the sheet\n" << describe(sheet);
    forms::testing::mouseDown(w.列印功能[2]);
    forms::testing::mouseUp(w.列印功能[2]);
    ASSERT_TRUE(w.列印设定窗.Visible());
    const auto own = fitFindingsOf(w, panelControls(w.列印设定窗));
    EXPECT_TRUE(own.empty()) << "the paper settings\n" << describe(own);
}

TEST_F(StockFitTest, TheRestockPanelShowsEveryTextWhole) {
    writeStock(longestStock());
    库存管理& w = openLoaded();
    click(w.补货按钮[w.补货按钮.indices().front()]);
    ASSERT_TRUE(w.补货窗.isShowing());
    const auto own = fitFindingsOf(w, panelControls(w.补货窗));
    EXPECT_TRUE(own.empty()) << describe(own);
}

}  // namespace
}  // namespace tallyro
