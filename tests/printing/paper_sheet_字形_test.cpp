// Every text of the stocktaking sheet whole: the drawn paper with the
// longest records at each text size, its settings panel and the category
// order editor.
#include "../stock/stocktaking_fixture.h"
#include "stock/库存管理.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::describe;
using forms::testing::FitAllowance;
using forms::testing::fitFindings;
using test::Stock;

class StocktakingFitTest : public test::StocktakingTest {
protected:
    // Records of twelve-character names and the longest quantities, in
    // categories of six characters.
    static std::vector<Stock> longest(int n) {
        // The fixed part of the name has eleven characters, and i % 10 adds exactly one digit to
        // make twelve. Record 10 ends in 0, and record 11 repeats the name and category of record
        // 1, so 80 records hold ten different names.
        std::vector<Stock> stock;
        for (int i = 1; i <= n; ++i)
            stock.push_back({.category = i % 2 ? "进口休闲零食" : "冷藏乳制品类",
                             .name = "特级原味综合坚果礼盒装" + std::to_string(i % 10),
                             .spec = "500克大包装家庭号", .quantity = "12345678"});
        return stock;
    }
    // Each allowance is tied to the sheet, so the same finding on another control still fails the
    // test.
    static std::vector<forms::testing::FitFinding> findings(const 库存管理& w, bool settingsOpen = false) {
        std::vector<FitAllowance> allowed = {
            {&w.列印纸张,
             "the sheet is the paper at full size in a scrolled viewport: what the viewport does not show is "
             "scrolled to",
             "cut by the edge of its container"},
            {&w.列印纸张,
             "the table handle's mark is an L three pixels thick in its corner; the table's first text starts "
             "90 twips right of and 45 below the corner, clear of it",
             "partly covered by a control"}};
        // Added only while the panel is open, so a picture box covering the sheet at another time
        // remains a finding.
        if (settingsOpen)
            allowed.push_back({&w.列印纸张, "the settings panel lies over the sheet while it is open",
                               "partly covered by a picture box drawn over it"});
        return fitFindings(w, allowed);
    }
};

TEST_F(StocktakingFitTest, TheSheetShowsTheLongestRecordsWholeAtEveryTextSize) {
    库存管理& w = openSheet(longest(80));
    // The streamed text is evaluated only on failure, so the second search costs nothing in a
    // passing run.
    EXPECT_TRUE(findings(w).empty()) << describe(findings(w));
    openSettings(w);
    EXPECT_TRUE(findings(w, true).empty()) << "settings\n" << describe(findings(w, true));
    for (int size = 0; size < w.文字大小.ListCount(); ++size) {
        forms::testing::chooseItem(w.文字大小, size);
        EXPECT_TRUE(findings(w, true).empty()) << "size " << w.文字大小.Text() << "\n" << describe(findings(w, true));
        // The allowances let the sheet be cut by its container, so the right end of each drawn
        // text is also held to the paper's own width; ending exactly on the edge passes.
        for (const forms::DrawOp& op : w.列印纸张.drawOps())  // none wholly past the paper either
            if (op.kind == forms::DrawOp::Kind::Text) {
                EXPECT_LE(op.x2, w.列印纸张.Width()) << op.text;
            }
    }
    // The settings panel was opened earlier and the last text size is still chosen, so the editor
    // is checked on top of both.
    click(w.种类排列纽);
    EXPECT_TRUE(findings(w, true).empty()) << "order editor\n" << describe(findings(w, true));
}

}  // namespace
}  // namespace tallyro
