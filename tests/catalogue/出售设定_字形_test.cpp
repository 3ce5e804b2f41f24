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

}  // namespace
}  // namespace tallyro
