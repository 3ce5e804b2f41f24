// The yearly purchase analysis: its labels, the supplier filter, the change
// of year.
#include "purchase_views_fixture.h"

namespace tallyro::test {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;

class YearTableTest : public PurchaseViewsTest {
protected:
    static int indexOf(const forms::ComboBox& box, const std::string& text) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == text) return i;
        return -1;
    }
    static std::vector<std::string> items(const forms::ComboBox& box) {
        std::vector<std::string> out;
        for (int i = 0; i < box.ListCount(); ++i) out.push_back(box.List(i));
        return out;
    }
};

TEST_F(YearTableTest, CaptionsAndAnEmptyYear) {
    auto& w = open();
    EXPECT_EQ(w.月标签[0].Caption(), "年分析表");
    EXPECT_EQ(w.月标签[1].Caption(), "1月份");
    EXPECT_EQ(w.月标签[12].Caption(), "12月份");
    EXPECT_EQ(w.月标签[13].Caption(), "共   计");
    EXPECT_EQ(w.上下共计[0].Caption(), "共  计");
    EXPECT_EQ(w.未结费用[0].Caption(), "未结金额");
    for (auto* row : {&w.进货数量, &w.月结费用, &w.现金费用, &w.已结费用, &w.未结费用, &w.上下共计})
        EXPECT_EQ(captions(*row), std::vector<std::string>(13, "0"));
    EXPECT_FALSE(w.合作厂商.Visible());
    EXPECT_EQ(items(w.合作厂商), std::vector<std::string>{"全部厂商"});
    EXPECT_EQ(w.合作厂商.Text(), "全部厂商");
}

TEST_F(YearTableTest, ASettledSupplierSplitsItsMonthIntoTheRows) {
    writeMonth(2026, 3, purchaseLine("A", "2", "5", "现金") + purchaseLine("A", "3", "10", "月结"));
    writeMonth(2026, 4, purchaseLine("A", "1", "4", "现金"));
    writeSettlements("2026年", "3,\"A\",1,\"\",\"\",35\r\n");
    auto& w = open();
    EXPECT_EQ(w.进货数量[3].Caption(), "5");
    EXPECT_EQ(w.月结费用[3].Caption(), "10");
    EXPECT_EQ(w.现金费用[3].Caption(), "5");
    EXPECT_EQ(w.已结费用[3].Caption(), "15");
    EXPECT_EQ(w.未结费用[3].Caption(), "0");
    EXPECT_EQ(w.上下共计[3].Caption(), "15");
    EXPECT_EQ(w.已结费用[4].Caption(), "0");  // settled for March only
    EXPECT_EQ(w.未结费用[4].Caption(), "4");
    EXPECT_EQ(w.上下共计[13].Caption(), "19");
}

TEST_F(YearTableTest, TheFilterOffersSuppliersWithEntriesAndStaysShown) {
    writeMonth(2026, 3, purchaseLine("A", "1", "5", "现金") + purchaseLine("B", "1", "7", "现金") +
                            purchaseLine("C", "1", "9", "月结"));
    writeSettlements("2026年", "3,\"B\",1,\"\",\"\",35\r\n3,\"A\",0,\"\",\"\",35\r\n4,\"B\",0,\"\",\"\",35\r\n");
    auto& w = open();
    EXPECT_TRUE(w.合作厂商.Visible());
    EXPECT_EQ(items(w.合作厂商), (std::vector<std::string>{"B", "A", "全部厂商"}));

    chooseItem(w.合作厂商, indexOf(w.合作厂商, "A"));
    EXPECT_EQ(w.进货数量[3].Caption(), "1");
    EXPECT_EQ(w.现金费用[3].Caption(), "5");
    EXPECT_EQ(w.未结费用[3].Caption(), "5");
    EXPECT_EQ(w.上下共计[13].Caption(), "5");

    chooseItem(w.合作厂商, indexOf(w.合作厂商, "B"));
    EXPECT_EQ(w.已结费用[3].Caption(), "7");
    EXPECT_EQ(w.未结费用[3].Caption(), "0");

    chooseItem(w.合作厂商, indexOf(w.合作厂商, "全部厂商"));
    EXPECT_EQ(w.上下共计[3].Caption(), "21");

    // A year without entries leaves the filter shown, with "全部厂商" alone.
    chooseItem(w.查询年份, indexOf(w.查询年份, "2025年"));
    EXPECT_TRUE(w.合作厂商.Visible());
    EXPECT_EQ(items(w.合作厂商), std::vector<std::string>{"全部厂商"});
    EXPECT_EQ(w.上下共计[3].Caption(), "0");
}

TEST_F(YearTableTest, AYearChangeReloadsTheYearlyViewsOnly) {
    writeMonth(2025, 12, purchaseLine("旧", "1", "3", "现金"));
    writeMonth(2026, 12, purchaseLine("新", "1", "8", "现金"));
    auto& w = open();
    w.calls.clear();
    chooseItem(w.查询年份, indexOf(w.查询年份, "2025年"));
    EXPECT_EQ(w.calls, (std::vector<std::string>{"读取年资料", "读取合作厂商"}));
    EXPECT_EQ(w.现金费用[12].Caption(), "3");
    EXPECT_EQ(w.monthlySupplierTable[1][0], "新");
}

TEST_F(YearTableTest, ATickReturnsTheAnalysisToAllSuppliers) {
    writeMonth(2026, 12, purchaseLine("A", "1", "5", "现金") + purchaseLine("B", "1", "7", "现金"));
    writeSettlements("2026年", "12,\"A\",0,\"\",\"\",35\r\n");
    auto& w = open();
    chooseItem(w.合作厂商, indexOf(w.合作厂商, "A"));
    EXPECT_EQ(w.上下共计[13].Caption(), "5");
    click(w.已结选[2]);
    EXPECT_EQ(w.合作厂商.Text(), "全部厂商");
    EXPECT_EQ(w.上下共计[13].Caption(), "12");
    EXPECT_EQ(w.已结费用[12].Caption(), "7");
    EXPECT_EQ(items(w.合作厂商), (std::vector<std::string>{"A", "B", "全部厂商"}));
}

TEST_F(YearTableTest, TheYearlyRefreshClosesTheEntryPanel) {
    auto& w = open();
    w.新进货窗.setVisible(true);
    w.年进货表上.setVisible(false);
    w.读取年资料();
    EXPECT_FALSE(w.新进货窗.Visible());
    EXPECT_TRUE(w.年进货表上.Visible());
    EXPECT_TRUE(w.每月货窗.Visible());
}

}  // namespace
}  // namespace tallyro::test
