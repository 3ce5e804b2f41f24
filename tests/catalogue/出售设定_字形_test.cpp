// Every text of the catalogue's entry form whole, with the longest values
// its boxes take.
#include "catalogue_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::describe;
using forms::testing::FitFinding;
using forms::testing::fitFindings;

class CatalogueFitTest : public test::CatalogueWindowFixture {};

TEST_F(CatalogueFitTest, TheEntryFormsBoxesHoldTheirLinesWhole) {
    出售设定& w = openAddTab();
    w.条码编号.setText("4712345678901");
    w.物品类别.setText("进口休闲零食");
    w.商品名称.setText("特级原味综合坚果礼盒装A");
    w.定价.setText("99999.99");
    w.备注.setText("冷藏保存 开封后请尽快食用完毕 谢谢");
    std::vector<FitFinding> cuts;
    for (const FitFinding& finding : fitFindings(w))
        for (const forms::Control* box : {&w.条码编号, &w.物品类别, &w.商品名称, &w.定价, &w.备注})
            if (finding.control == box) cuts.push_back(finding);
    EXPECT_TRUE(cuts.empty()) << describe(cuts);
}

TEST_F(CatalogueFitTest, TheOpenedWindowTheListAndTheEntryFormShowEveryTextWhole) {
    writeCatalogue({{.barcode = "4712345678901", .category = "进口休闲零食", .name = "特级原味综合坚果礼盒装A",
                     .spec = "500克", .cost = "12345.67", .price = "99999.99"}});
    出售设定& w = openLoaded();
    EXPECT_TRUE(fitFindings(w).empty()) << "opened\n" << describe(fitFindings(w));
    showList(w);
    EXPECT_TRUE(fitFindings(w).empty()) << "the list\n" << describe(fitFindings(w));
    forms::testing::click(w.功能选项[1]);
    w.恢复预设.fire();
    EXPECT_TRUE(fitFindings(w).empty()) << "the entry form\n" << describe(fitFindings(w));
}

// The tax explanation shows every line whole, its last one included, on
// the largest screens and on the smallest.
TEST_F(CatalogueFitTest, TheTaxExplanationShowsEveryLineWhole) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        forms::setScreenPixels(width, height);
        出售设定& w = openAddTab();
        forms::testing::clickWhereShown(w.提醒说明[0]);
        ASSERT_TRUE(w.税金说明.Visible()) << width;
        std::vector<const forms::Control*> panel{&w.税金说明, &w.税金标题, &w.关闭说明窗};
        for (int k : {0, 1}) panel.push_back(&w.详细说明[k]);
        const auto findings = forms::testing::fitFindingsOf(w, panel);
        EXPECT_TRUE(findings.empty()) << width << "\n" << describe(findings);
        forms::testing::settle();
    }
}

// Scrolled to its end, each line of the list shows its last column whole.
TEST_F(CatalogueFitTest, TheListScrolledToItsEndShowsEveryLineWhole) {
    writeCatalogue({{.barcode = "4712345678901", .category = "进口高级调味油脂食品礼盒", .name = "特级冷榨山茶花籽食用油瓶",
                     .spec = "250ml×6", .cost = "12345.67", .price = "99999.99"},
                    {.barcode = "4712345678902", .category = "饮料", .name = "可乐", .spec = "330ml", .cost = "2",
                     .price = "3"}});
    出售设定& w = openLoaded();
    showList(w);
    ASSERT_GT(w.查询清单.ListCount(), 2);
    for (int i = 0; i < w.查询清单.ListCount(); ++i)
        EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.查询清单, i)) << w.查询清单.List(i);
}

// The stock list of the entry form, scrolled to its end: each line shows its
// last column whole with twelve-character texts and ten-figure amounts.
TEST_F(CatalogueFitTest, TheStockListOfTheEntryFormScrolledToItsEndShowsEveryLineWhole) {
    writeStock({{.barcode = "4712345678901", .category = "进口高级调味油脂食品礼盒", .name = "特级冷榨山茶花籽食用油瓶",
                 .spec = "250ml×6", .price = "1234567.89", .quantity = "1234567890",
                 .supplier = "昆明雪峰食品贸易有限公司", .remark = "送货到后门每月二十五日结帐"},
                {.barcode = "A1", .category = "饮料", .name = "可乐", .spec = "330ml", .price = "2"}});
    出售设定& w = openAddTab();
    ASSERT_GT(w.库存清单.ListCount(), 2);
    for (int i = 0; i < w.库存清单.ListCount(); ++i)
        EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.库存清单, i)) << w.库存清单.List(i);
}

// The per-unit label repeats the price: at the longest price the offer row
// it leads still ends before the sale limit's caption and box.
TEST_F(CatalogueFitTest, TheOfferRowEndsBeforeTheSaleLimitAtTheLongestPrice) {
    出售设定& w = openAddTab();
    w.定价.setText("1234567.89");
    ASSERT_EQ(w.单件价格.Caption(), "单件1234567.89元");
    const forms::Label& limitCaption = w.栏位标签[9];
    ASSERT_EQ(limitCaption.Caption(), "出售期限");
    const double rowEnd = w.件标签[1].Left() + w.件标签[1].Width();
    EXPECT_LT(rowEnd, w.出售期限.Left()) << "the row runs under the sale limit box";
    EXPECT_LT(rowEnd, limitCaption.Left());
    EXPECT_LT(w.多件价.Left() + w.多件价.Width(), w.出售期限.Left());
    const auto findings = forms::testing::fitFindingsOf(
        w, {&w.单件价格, &w.件标签[0], &w.件标签[1], &w.多件数, &w.多件价, &w.出售期限, &limitCaption});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    EXPECT_EQ(w.单件价格.Left(), 4620) << "the row keeps its left";
}

// The largest amount the field holds in 多件价, read from the file and typed
// by keys, on both screens: the box steps its text down and shows every
// figure, as every figure box does.
TEST_F(CatalogueFitTest, TheMultiBuyPriceShowsTheLargestAmountWhole) {
    writeCatalogue({{.barcode = "4712345678901", .category = "进口休闲零食", .name = "特级原味综合坚果礼盒装A",
                     .spec = "500克", .cost = "1234567.89", .list = "1234567.89", .count = "32767",
                     .price = "922337203685477"}});
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        forms::setScreenPixels(width, height);
        出售设定& w = openLoaded();
        showList(w);
        forms::testing::clickItem(w.查询清单, 1);
        forms::testing::click(w.功能选项[2]);
        w.恢复预设.fire();
        ASSERT_EQ(w.多件价.Text(), "922337203685477") << size;
        auto findings = forms::testing::fitFindingsOf(w, {&w.多件数, &w.多件价, &w.件标签[1], &w.出售期限});
        EXPECT_TRUE(findings.empty()) << size << ", read from the file\n" << describe(findings);

        forms::testing::click(w.多件价);
        w.多件价.selectAll();
        forms::testing::typeText(w, "922337203685477");
        ASSERT_EQ(w.多件价.Text(), "922337203685477") << size;
        findings = forms::testing::fitFindingsOf(w, {&w.多件数, &w.多件价, &w.件标签[1], &w.出售期限});
        EXPECT_TRUE(findings.empty()) << size << ", typed\n" << describe(findings);
        reopen();
    }
    forms::resetScreenPixels();
}

// The ranking board with twelve-character names and a big shop's counts.
TEST_F(CatalogueFitTest, TheRankingBoardShowsTheLongestNamesAndCountsWhole) {
    std::vector<test::Product> products;
    for (int k = 0; k < 16; ++k)
        products.push_back({.barcode = "47123456789" + std::to_string(10 + k), .category = "进口休闲零食",
                            .name = "特级原味综合坚果礼盒装" + std::string(1, static_cast<char>('A' + k)),
                            .spec = "500克", .sold = std::to_string(9999999 - k)});
    writeCatalogue(products);
    出售设定& w = openLoaded();
    ASSERT_EQ(w.排名售量[0].Caption(), "9999999");
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
}

}  // namespace
}  // namespace tallyro
