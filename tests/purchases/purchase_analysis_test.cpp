// A month's purchases per supplier and the year's analysis, from files.
#include <gtest/gtest.h>

#include "platform/amounts.h"
#include "purchases/purchase_analysis.h"
#include "purchases/purchase_file.h"
#include "purchases/settlement_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Writes month files as GBK bytes and checks the sums read back from them, as text cells. One path
// gives a month's rows per supplier, the other a year's table of measures by month, for all
// suppliers or for one. In that table index 1 to 12 is the month and 13 the year's sum. Settlement
// entries go through settledSuppliersByMonth first, and its result decides whether an amount
// counts as settled or unsettled. The lines built here end in the bare mark 35 and a CRLF, as the
// reader needs them.
std::string line(const std::string& supplier, const std::string& quantity, const std::string& amount,
                 const std::string& method) {
    return "\"" + supplier + "\",\"2024年3月1日\",\"饮料\",\"可乐\",\"\",\"1\",\"" + quantity + "\",\"" + amount +
           "\",\"" + method + "\",\"\",\"\",35\r\n";
}

class PurchaseAnalysisTest : public test::StoreTest {
protected:
    // The file's month decides where a line counts, not the date inside it: every line built here
    // is dated 3月1日, yet one written to month 2 is expected under index 2.
    void writeMonth(int month, const std::string& utf8) {
        folder.writeBytes(monthlyPurchaseFile(2024, month), gbk(utf8));
    }
    // The full flag is dropped because these tests pass one entry at most.
    static SettledByMonth settled(const std::vector<SupplierSettlementRecord>& entries) {
        bool full = false;
        return settledSuppliersByMonth(entries, kSettledSupplierCapacity, full);
    }
};

TEST_F(PurchaseAnalysisTest, SuppliersInOrderOfFirstLineWithTheirSums) {
    // A sums to 2 + 4 = 6 in quantity, with 10 on account and 5 in cash. B sums to 3 + 1.5 = 4.5,
    // and its 支票 amount of 8 enters neither money column. The line without a supplier gives no
    // row.
    writeMonth(3, line("A", "2", "10", "月结") + line("B", "3", "7", "月结") + line("A", "4", "5", "现金") +
                      line("", "9", "99", "月结") + line("B", "1.5", "8", "支票"));
    MonthReadStatus status{};
    const auto rows = monthSupplierRows(monthlyPurchaseFile(2024, 3), status);
    EXPECT_EQ(status, MonthReadStatus::Read);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (MonthSupplierRow{"A", "6", "10", "5"}));
    // A method without a line leaves its cell empty here, while the year's table shows "0".
    EXPECT_EQ(rows[1], (MonthSupplierRow{"B", "4.5", "7", ""}));  // another method: quantity only
}

TEST_F(PurchaseAnalysisTest, AMonthWithoutFileHasNoRows) {
    MonthReadStatus status{};
    EXPECT_TRUE(monthSupplierRows(monthlyPurchaseFile(2024, 4), status).empty());
    // Missing tells a month without a file from one that was read and held nothing.
    EXPECT_EQ(status, MonthReadStatus::Missing);
}

// Past the 10,000 lines and 999 suppliers the old tables held, every line
// is summed and every supplier listed.
TEST_F(PurchaseAnalysisTest, ABusyMonthIsReadWhole) {
    std::string text;
    for (int i = 0; i < 10001; ++i) text += line("A", "1", "1", "现金");
    writeMonth(5, text);
    MonthReadStatus status{};
    auto rows = monthSupplierRows(monthlyPurchaseFile(2024, 5), status);
    EXPECT_EQ(status, MonthReadStatus::Read);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].quantity, "10001");

    text.clear();
    for (int i = 0; i < 1000; ++i) text += line("厂" + std::to_string(i), "1", "1", "现金");
    writeMonth(6, text);
    rows = monthSupplierRows(monthlyPurchaseFile(2024, 6), status);
    EXPECT_EQ(status, MonthReadStatus::Read);
    ASSERT_EQ(rows.size(), 1000u);
    // The last supplier written comes last, so the rows keep the order of the file past the
    // thousandth.
    EXPECT_EQ(rows.back(), (MonthSupplierRow{"厂999", "1", "", "1"}));
}

TEST_F(PurchaseAnalysisTest, SettledSupplierCountsInSettledAndOthersInUnsettled) {
    writeMonth(3, line("A", "2", "5", "现金") + line("A", "3", "10", "月结"));
    struct Case {
        const char* flag;
        const char* settledAmount;
        const char* unsettledAmount;
    } cases[] = {{"1", "15", "0"}, {"0", "0", "15"}};
    // The flag moves the supplier's whole month, cash and on account together: 5 + 10 = 15 lands
    // on one side and the other stays 0. An entry with flag "0" counts like no entry at all.
    for (const Case& c : cases) {
        const YearAnalysis a = analyseYearPurchases("2024年", settled({{"3", "A", c.flag}}));
        EXPECT_EQ(a[kYearQuantity][3], "5");
        EXPECT_EQ(a[kYearOnAccount][3], "10");
        EXPECT_EQ(a[kYearCash][3], "5");
        EXPECT_EQ(a[kYearSettled][3], c.settledAmount);
        EXPECT_EQ(a[kYearUnsettled][3], c.unsettledAmount);
        EXPECT_EQ(a[kYearTotal][3], "15");
        EXPECT_EQ(a[kYearTotal][13], "15");
        EXPECT_EQ(a[kYearCash][4], "0");
    }
}

TEST_F(PurchaseAnalysisTest, AThirdMethodCountsInQuantityAndSettlementOnly) {
    // The total is on account plus cash, so the 支票 amount of 5 is missing from it although it
    // counts as unsettled. Settled and unsettled therefore make 2.25 + 5 = 7.25 for the year,
    // against a total of 2.25.
    writeMonth(2, line("A", "2", "5", "支票"));
    writeMonth(7, line("B", "1", "2.25", "月结"));
    const YearAnalysis a = analyseYearPurchases("2024年", settled({{"7", "B", "1"}}));
    EXPECT_EQ(a[kYearQuantity][2], "2");
    EXPECT_EQ(a[kYearUnsettled][2], "5");
    EXPECT_EQ(a[kYearTotal][2], "0");
    EXPECT_EQ(a[kYearSettled][7], "2.25");
    EXPECT_EQ(a[kYearQuantity][13], "3");
    EXPECT_EQ(a[kYearSettled][13], "2.25");
    EXPECT_EQ(a[kYearUnsettled][13], "5");
    EXPECT_EQ(a[kYearTotal][13], "2.25");
}

// A line with a quote inside its date gives no record: every view of the
// month passes it over and names it, so no sum counts it.
TEST_F(PurchaseAnalysisTest, ADamagedLineCountsInNoSumAndIsNamed) {
    std::string stray = line("B", "3", "6", "月结");
    // Replacing zero characters inserts the quote in the middle of the date and leaves the rest of
    // the line whole.
    stray.replace(stray.find("3月1日"), 0, "\"");
    writeMonth(2, line("A", "1", "2", "月结") + stray + line("B", "2", "4", "现金"));

    std::vector<DamagedPurchaseLine> damaged;
    const YearAnalysis a = analyseYearPurchases("2024年", settled({}), &damaged);
    EXPECT_EQ(a[kYearQuantity][2], "3");
    EXPECT_EQ(a[kYearOnAccount][2], "2");
    EXPECT_EQ(a[kYearUnsettled][2], "6");
    EXPECT_EQ(a[kYearTotal][13], "6");
    // The pair is the month and the line's number counted from 1, so the second line of February
    // is {2, 2}.
    EXPECT_EQ(damaged, (std::vector<DamagedPurchaseLine>{{2, 2}}));

    damaged.clear();
    // The damaged line carries B's name too, but its 3 and 6 stay out of B's sums. It is still
    // named in this view.
    const YearAnalysis b = analyseSupplierPurchases("2024年", "B", settled({}), &damaged);
    EXPECT_EQ(b[kYearQuantity][2], "2");
    EXPECT_EQ(b[kYearOnAccount][2], "0");
    EXPECT_EQ(b[kYearTotal][2], "4");
    EXPECT_EQ(damaged, (std::vector<DamagedPurchaseLine>{{2, 2}}));

    std::vector<long> damagedLines;
    MonthReadStatus status{};
    const auto rows = monthSupplierRows(monthlyPurchaseFile(2024, 2), status, &damagedLines);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (MonthSupplierRow{"B", "2", "", "4"}));
    EXPECT_EQ(damagedLines, std::vector<long>{2});
}

TEST_F(PurchaseAnalysisTest, AnEmptyYearShowsZeroEverywhere) {
    const YearAnalysis a = analyseYearPurchases("2024年", settled({}));
    // No month file exists, so all twelve months and the year's sum must read "0" and not an empty
    // text.
    for (const auto& row : a)
        for (int c = 1; c <= 13; ++c) EXPECT_EQ(row[static_cast<std::size_t>(c)], "0");
}

TEST_F(PurchaseAnalysisTest, OneSupplierViewTakesOnlyItsLines) {
    writeMonth(3, line("A", "2", "5", "现金") + line("B", "3", "10", "月结") + line("A", "1", "0.5", "月结"));
    writeMonth(4, line("A", "1", "1", "月结"));
    // Settlement goes by month and supplier: the entry for April settles A's 1 there, while March
    // keeps 5 + 0.5 = 5.5 unsettled.
    const YearAnalysis a = analyseSupplierPurchases("2024年", "A", settled({{"4", "A", "1"}}));
    EXPECT_EQ(a[kYearQuantity][3], "3");
    EXPECT_EQ(a[kYearCash][3], "5");
    EXPECT_EQ(a[kYearOnAccount][3], "0.5");
    EXPECT_EQ(a[kYearUnsettled][3], "5.5");
    EXPECT_EQ(a[kYearSettled][4], "1");
    EXPECT_EQ(a[kYearTotal][13], "6.5");
    EXPECT_EQ(a[kYearQuantity][13], "4");
}

// A line written before amounts were checked where typed holds
// 12193263111263500000, beyond the currency range.  The sums it enters are
// named out of range, never shown as the range's end, in the year's table,
// one supplier's and the month's; the other sums keep their figures.
TEST_F(PurchaseAnalysisTest, ASumBeyondTheRangeIsNamedOutOfRange) {
    writeMonth(11, line("A", "9876543210", "12193263111263500000", "月结") + line("B", "1", "10", "现金"));
    // This amount is the largest whole number inside the range, which ends at
    // 922337203685477.5807, so October's cash still shows its figures.
    writeMonth(10, line("A", "2", "922337203685477", "现金"));
    const YearAnalysis year = analyseYearPurchases("2024年", settled({}));
    const YearAnalysis supplier = analyseSupplierPurchases("2024年", "A", settled({}));
    for (const YearAnalysis* a : {&year, &supplier}) {
        // These three measures take in the on account line of November, and the year's sum in
        // column 13 inherits the overflow from that month.
        for (int measure : {kYearOnAccount, kYearUnsettled, kYearTotal})
            for (std::size_t c : {11u, 13u}) EXPECT_EQ((*a)[static_cast<std::size_t>(measure)][c], kSumOutOfRange);
        EXPECT_EQ((*a)[kYearCash][10], "922337203685477");
        EXPECT_EQ((*a)[kYearSettled][11], "0");
        // A sum held at the end of the range would show this figure, so no cell may contain it.
        for (const auto& row : *a)
            for (const std::string& cell : row) EXPECT_EQ(cell.find("922337203685477.5807"), std::string::npos);
    }
    EXPECT_EQ(year[kYearQuantity][11], "9876543211");
    EXPECT_EQ(supplier[kYearQuantity][11], "9876543210");
    EXPECT_EQ(year[kYearCash][11], "10");
    // The year's cash: 922337203685477 + 10 leaves the range.
    EXPECT_EQ(year[kYearCash][13], kSumOutOfRange);

    MonthReadStatus status{};
    const auto rows = monthSupplierRows(monthlyPurchaseFile(2024, 11), status);
    ASSERT_EQ(rows.size(), 2u);
    // The quantity keeps its figures beside an amount out of range: each cell of a row is judged
    // by itself.
    EXPECT_EQ(rows[0], (MonthSupplierRow{"A", "9876543210", std::string(kSumOutOfRange), ""}));
}

}  // namespace
}  // namespace tallyro
