// The settlement grid's figures without a window: one customer's year from
// the monthly sales files, the unpaid amount after a receipt, the counts.
#include "monthend/settlement_grid.h"

#include <gtest/gtest.h>

#include "platform/number.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// A line as the counter writes it, with its customer, status and amount.
std::string saleLine(const std::string& customer, const std::string& status, const std::string& amount,
                     const std::string& quantity = "1") {
    return "\"6901\",\"饮料\",\"可乐\",\"330ml\",2," + amount + "," + quantity +
           ",\"\",\"\",\"2009年3月8日\",\"" + customer + "\",\"" + status + "\",\"\",\"C1\",43\r\n";
}

class SettlementFiguresTest : public test::StoreTest {
protected:
    void writeMonth(int month, const std::string& utf8) {
        folder.writeBytes(monthlySalesFile(2009, month), gbk(utf8));
    }
};

TEST_F(SettlementFiguresTest, OnlyTheCustomersLinesCountOnAccountOrPaidAtOnce) {
    writeMonth(3, saleLine("大华", "未结帐", "100", "5") + saleLine("大华", "未结帐", "20.5") +
                      saleLine("大华", "", "7") + saleLine("", "", "99") + saleLine("大华公司", "未结帐", "50") +
                      saleLine("大华 ", "未结帐", "50"));
    writeMonth(11, saleLine("大华", "已结帐", "0.1") + saleLine("大华", "已结帐", "0.2"));
    CustomerYearFigures figures;
    const SalesWalkEnd end = customerYearSales(2009, "大华", figures);
    EXPECT_EQ(end.status, SalesFileStatus::Read);
    EXPECT_EQ(figures[3].onAccountLines, 2) << "lines, not quantities";
    EXPECT_DOUBLE_EQ(figures[3].onAccountTotal, 120.5);
    EXPECT_EQ(figures[3].paidLines, 1);
    EXPECT_DOUBLE_EQ(figures[3].paidTotal, 7);
    EXPECT_EQ(figures[11].onAccountLines, 0);
    EXPECT_EQ(figures[11].paidLines, 2);
    EXPECT_EQ(numberText(figures[11].paidTotal), "0.3");
    for (int m : {1, 2, 4, 12}) EXPECT_EQ(figures[static_cast<std::size_t>(m)].paidLines, 0) << m;
}

// Each month's totals are kept as their number text after each addition.
TEST_F(SettlementFiguresTest, ManyTwoDecimalAmountsAddUpWithoutBinaryNoise) {
    std::string lines;
    for (int i = 0; i < 10000; ++i) lines += saleLine("大华", i % 2 ? "未结帐" : "", "0.1");
    writeMonth(4, lines);
    CustomerYearFigures figures;
    customerYearSales(2009, "大华", figures);
    EXPECT_EQ(numberText(figures[4].onAccountTotal), "500");
    EXPECT_EQ(numberText(figures[4].paidTotal), "500");
}

TEST_F(SettlementFiguresTest, AWalkStoppedAtADamagedMonthNamesIt) {
    writeMonth(2, saleLine("大华", "未结帐", "10"));
    writeMonth(5, saleLine("大华", "未结帐", "10") + "\"6901\",\"饮料\"\r\n");
    CustomerYearFigures figures;
    const SalesWalkEnd end = customerYearSales(2009, "大华", figures);
    EXPECT_EQ(end.status, SalesFileStatus::Damaged);
    EXPECT_EQ(end.month, 5);
    EXPECT_EQ(figures[2].onAccountLines, 1);
}

TEST(SettlementRules, AReceiptLeavesTheRestOfTheOnAccountTotalNeverLessThanNothing) {
    struct Case { double shown, total, received, unpaid; };
    const Case cases[] = {
        {300, 300, 0, 300},  // nothing received: as shown
        {0, 300, 0, 0},      // nothing received, shown 0 by the 已收 tick: stays
        {300, 300, 100, 200},
        {300, 300, 300, 0},
        {300, 200, 500, 0},  // received more than the present total
        {0, 0, 80, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unpaidAfterReceipt(c.shown, c.total, c.received), c.unpaid) << c.received << " of " << c.total;
}

TEST(SettlementRules, TheTickCountsAndTheYearOfASelector) {
    EXPECT_EQ(tickCountText(0), "0");
    EXPECT_EQ(tickCountText(2), "2笔");
    EXPECT_EQ(tickCountText(12), "12笔");
    EXPECT_EQ(yearOfText("2009年"), 2009);
    EXPECT_EQ(yearOfText("月结"), 0);
}

}  // namespace
}  // namespace tallyro
