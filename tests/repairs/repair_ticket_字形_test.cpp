// The repair ticket with the longest order the panel takes: every order
// line stays whole inside its cell of the ticket, on the sheet as on paper.
#include "repair_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::describe;
using forms::testing::elementsOf;
using forms::testing::fitFindingsOf;
using forms::testing::mouseUp;
using forms::testing::typeInto;

class RepairTicketFitTest : public test::RepairWindowTest {};

TEST_F(RepairTicketFitTest, TheLongestOrderStaysWholeInsideEachCellOfTheTicket) {
    维修视窗& w = open();
    mouseUp(w.新增维修);
    typeInto(w.送修人, "欧阳大同明");                                   // 10 bytes, the most it takes
    typeInto(w.电话, "0757-57290849/13912345678");                     // 25 bytes
    typeInto(w.送修商品, "特级原味综合坚果礼盒装特级原味综合坚果礼盒装特级");  // 50 bytes
    typeInto(w.故障现象, "屏幕碎裂不能开机充不进电屏幕碎裂不能开机充不进电");  // 50 bytes
    typeInto(w.商品金额, "12345678.90");
    mouseUp(w.列印钮);
    ASSERT_TRUE(w.列印纸张.Visible());
    const auto findings = fitFindingsOf(w, elementsOf({&w.格式标签}));
    EXPECT_TRUE(findings.empty()) << describe(findings);
    // Each line ends before the rule that closes its cell.
    const std::pair<int, double> cellRights[] = {{6, 5640}, {7, 8640}, {8, 11520}, {9, 11520},
                                                 {11, 7440}, {12, 11520}, {13, 11520}};
    for (const auto& [index, right] : cellRights) {
        const forms::Label& line = w.格式标签[index];
        EXPECT_LE(line.Left() + forms::textWidth(line.Font(), line.Caption()), right) << line.Caption();
    }
}

}  // namespace
}  // namespace tallyro
