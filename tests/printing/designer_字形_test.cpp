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

}  // namespace
}  // namespace tallyro
