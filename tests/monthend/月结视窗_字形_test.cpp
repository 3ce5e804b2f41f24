// Every text of the month-end window whole, with the longest real values:
// the settlement grid of a busy customer's year, the customer register with
// twelve-character names, and the statement's print preview.
#include "monthend_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::describe;
using forms::testing::fitFindings;

constexpr const char* kLongestCustomer = "星光江南便利店维修部总店";

class MonthEndFitTest : public MonthEndWindowTest {
protected:
    // Every month of 2026 on account at ten characters, and paid at once too.
    void writeBusyYear() {
        writeCustomers(customerLine(kLongestCustomer, "13912345678", "每月二十五日结帐 送货到后门"));
        for (int m = 1; m <= 12; ++m)
            writeMonth(2026, m,
                       creditSaleLine(kLongestCustomer, "未结帐", "1234567.89") +
                           creditSaleLine(kLongestCustomer, "", "7654321.98"));
    }
    // The findings but those inside the designer's sheet and bar, whose
    // contents the designer's own tests check.
    static std::vector<forms::testing::FitFinding> windowsOwn(月结视窗& w) {
        std::vector<forms::testing::FitFinding> own;
        for (const forms::testing::FitFinding& finding : fitFindings(w)) {
            bool designers = false;
            for (const forms::Control* c = finding.control; c; c = c->Parent())
                designers = designers || c == &w.designer.列印纸张 || c == &w.designer.纸张设定窗;
            if (!designers) own.push_back(finding);
        }
        return own;
    }
    月结视窗& openBusyYear() {
        月结视窗& w = openLoaded();
        click(w.结帐设定);
        chooseItem(w.查询选项[0], 0);
        for (int i = 0; i < w.查询选项[1].ListCount(); ++i)
            if (w.查询选项[1].List(i) == "2026年") chooseItem(w.查询选项[1], i);
        return w;
    }
};

TEST_F(MonthEndFitTest, ABusyCustomersYearShowsEveryFigureWhole) {
    writeBusyYear();
    月结视窗& w = openBusyYear();
    ASSERT_EQ(w.未结表[3].Caption(), "1234567.89");
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
}

TEST_F(MonthEndFitTest, TheRegisterShowsTheLongestNamesWhole) {
    writeBusyYear();
    月结视窗& w = openLoaded();
    click(w.客户功能);
    ASSERT_TRUE(w.新增客户窗.Visible());
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
}

// Scrolled to its end, each line of the register shows its last column
// whole.
TEST_F(MonthEndFitTest, TheRegisterScrolledToItsEndShowsEveryLineWhole) {
    writeCustomers(customerLine(kLongestCustomer, "13912345678", "每月二十五日结帐 送货到后门") +
                   customerLine("星光江南便利店维修部分店", "(02)2345-6789#123", "送货到后门 每月二十五日结帐 谢谢"));
    月结视窗& w = openLoaded();
    ASSERT_GT(w.现有客户清单.ListCount(), 1);
    for (int i = 0; i < w.现有客户清单.ListCount(); ++i)
        EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.现有客户清单, i)) << w.现有客户清单.List(i);
}

// Twelve-character goods on account: scrolled to its end, each line of the
// month's transactions shows its last column whole, on the largest screens
// and on the smallest.
TEST_F(MonthEndFitTest, TheTransactionsScrolledToTheirEndShowEveryLineWhole) {
    for (int screenWidth : {800, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        writeCustomers(customerLine(kLongestCustomer));
        const std::string line = "\"6900999999991\",\"进口高级调味油脂食品礼盒\",\"特级冷榨山茶花籽食用油瓶\",\"250ml×6\","
                                 "1234567.89,9999999.99,1,\"\",\"\",\"2026年3月8日\",\"" +
                                 std::string(kLongestCustomer) + "\",\"未结帐\",\"\",\"C1\",43\r\n";
        writeMonth(2026, 3, line + line);
        月结视窗& w = openBusyYear();
        forms::testing::mouseMove(w.月共计[3]);
        forms::testing::mouseDown(w.月共计[3]);
        ASSERT_EQ(w.取货清单.ListCount(), 3);
        for (int i = 0; i < w.取货清单.ListCount(); ++i)
            EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.取货清单, i)) << w.取货清单.List(i);
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

// The statement's preview and its designer's bar, on a month of the busy
// customer: the preview names the customer whole.
TEST_F(MonthEndFitTest, TheStatementPreviewAndItsBarShowEveryTextWhole) {
    writeBusyYear();
    月结视窗& w = openBusyYear();
    forms::testing::mouseMove(w.月共计[3]);
    forms::testing::mouseDown(w.月共计[3]);
    ASSERT_GT(w.取货清单.ListCount(), 0);
    click(w.列印钮[1]);
    ASSERT_TRUE(w.列印功能窗.Visible());
    EXPECT_TRUE(windowsOwn(w).empty()) << "the preview\n" << describe(windowsOwn(w));
    click(w.列印功能[2]);
    EXPECT_TRUE(windowsOwn(w).empty()) << "the designer's bar\n" << describe(windowsOwn(w));
}

}  // namespace
}  // namespace tallyro::test
