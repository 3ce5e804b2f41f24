// Every text of the address book whole, with the longest real entries: the
// window tests' fit check on the list, each tab, the entry panel in both
// modes, and the export.
#include "address_book_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::describe;
using forms::testing::doubleClickItem;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;

// Every item of the entry filled as long as a real one runs.
std::string longestLine(const std::string& kind, int n) {
    // 21 items in file order, those without a text left empty so the rest keep their places. n %
    // 10 adds one digit to the company, so n = 7 and n = 37 both end in 7 and every row is equally
    // long.
    const std::string items[21] = {kind, "", "欧阳司马诸葛上官东方", "", "(02)2345-6789#123", "(02)2345-6790",
                                   "", "台北市大安区忠孝东路四段123号5楼之12", "http://www.datong-trading.com.tw",
                                   "大同国际贸易股份有限公司" + std::to_string(n % 10), "", "进口休闲零食批发",
                                   "service@datong-trading.com.tw", "", "", "", "2", "", "", "每月五日结账，货到付款", ""};
    std::string line;
    // Only the first item finds the line empty and so goes in without a comma. The mark is quoted
    // like the rest, as a rewrite leaves it.
    for (const std::string& item : items) line += (line.empty() ? "\"" : ",\"") + item + "\"";
    return line + "\r\n";
}

class AddressBookFitTest : public AddressBookWindowTest {
protected:
    void writeLongest() {
        std::string lines;
        for (int n = 0; n < 40; ++n) lines += longestLine(n % 3 == 0 ? "服务业" : n % 3 == 1 ? "客户" : "厂商", n);
        folder.writeBytes(kAddressBookFile, gbk(lines));
    }
};

TEST_F(AddressBookFitTest, TheOpenedWindowShowsEveryTextWhole) {
    auto& w = open();
    // The description is streamed only on failure, so a passing check measures the window once.
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
}

TEST_F(AddressBookFitTest, TheWebAndMailBoxesHoldTheirWholeAddresses) {
    writeLongest();
    auto& w = open();
    clickItem(w.话簿清单2, 1);
    doubleClickItem(w.话簿清单2, 1);
    // Shows that the entry was loaded; empty boxes would fit whatever their width.
    ASSERT_EQ(w.网址.Text(), "http://www.datong-trading.com.tw");
    auto findings = fitFindingsOf(w, {&w.网址, &w.信箱2, &w.栏位说明[6], &w.栏位说明[8]});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// Scrolled to its end, each line of the list shows its last column whole.
TEST_F(AddressBookFitTest, TheListScrolledToItsEndShowsEveryLineWhole) {
    writeLongest();
    auto& w = open();
    ASSERT_GT(w.话簿清单2.ListCount(), 1);
    for (int i = 0; i < w.话簿清单2.ListCount(); ++i)
        EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.话簿清单2, i)) << w.话簿清单2.List(i);
}

TEST_F(AddressBookFitTest, EveryStateShowsEveryTextWholeAtBothSizes) {
    for (int screenWidth : {1023, 1280}) {
        SCOPED_TRACE(screenWidth);
        // Set before open(), so that the window is opened under this width.
        forms::setScreenPixels(screenWidth, 1024);
        writeLongest();
        auto& w = open();
        EXPECT_TRUE(fitFindings(w).empty()) << "the list\n" << describe(fitFindings(w));
        for (int tab : {0, 1, 2}) {
            click(w.文字寻找[tab]);
            // The list is laid out again on a timer; without this the check would measure the
            // previous tab's lines.
            runTimers();
            ASSERT_GT(w.话簿清单2.ListCount(), 1);
            EXPECT_TRUE(fitFindings(w).empty()) << "tab " << tab << "\n" << describe(fitFindings(w));
        }
        click(w.文字寻找[3]);
        runTimers();
        clickItem(w.话簿清单2, 1);
        doubleClickItem(w.话簿清单2, 1);
        ASSERT_TRUE(w.新增话簿窗2.Visible());
        EXPECT_TRUE(fitFindings(w).empty()) << "the change panel\n" << describe(fitFindings(w));
        // The change panel is closed first, so that the next one is opened afresh in add mode.
        click(w.关闭新增窗);
        click(w.新增话簿);
        ASSERT_TRUE(w.新增话簿窗2.Visible());
        EXPECT_TRUE(fitFindings(w).empty()) << "the entry panel\n" << describe(fitFindings(w));
        click(w.关闭新增窗);
        // Queued ahead of the click, because the message comes while the click is handled.
        messages.expect("完成记忆载入");
        click(w.转至Excel);
        EXPECT_TRUE(fitFindings(w).empty()) << "the export\n" << describe(fitFindings(w));
        // Gives the next width a window of its own, without the tab and panel state left by this
        // pass.
        reopen();
    }
}

}  // namespace
}  // namespace tallyro::test
