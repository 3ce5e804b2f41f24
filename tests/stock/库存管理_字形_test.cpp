// Every text of the stock window whole, with the longest real values: the
// window tests' fit check on its main states, and the cuts it found.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::describe;
using forms::testing::FitFinding;
using forms::testing::fitFindings;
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

class StockFitTest : public test::StockWindowTest {
protected:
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

TEST_F(StockFitTest, TheDashboardTheListAndTheDetailedQueryShowEveryTextWhole) {
    writeStock(longestStock());
    库存管理& w = openLoaded();
    EXPECT_TRUE(fitFindings(w).empty()) << "the dashboard\n" << describe(fitFindings(w));
    click(w.功能选项[0]);
    EXPECT_TRUE(fitFindings(w).empty()) << "the list\n" << describe(fitFindings(w));
    click(w.详细查询);
    EXPECT_TRUE(fitFindings(w).empty()) << "the detailed query\n" << describe(fitFindings(w));
}

}  // namespace
}  // namespace tallyro
