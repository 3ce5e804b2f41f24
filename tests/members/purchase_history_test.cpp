// A member's purchases read from the monthly sales files: the exact member
// key, the years read, the file line of each purchase, the running total,
// the aligned list and a history of any length.
#include "members/purchase_history.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/dates.h"
#include "purchase_fixture.h"

namespace tallyro {
namespace {

using test::Sale;

constexpr const char* kDate = "2014年1月2日";
constexpr const char* kName = "甲";

class PurchaseHistoryTest : public test::StoreTest {
protected:
    void write(int year, int month, const std::vector<Sale>& sales) { test::writeSales(folder, year, month, sales); }
    SalesWalkEnd read() { return history.read(kDate, kName, today().year); }
    std::vector<std::string> dates() const {
        std::vector<std::string> out;
        for (const PurchaseRow& row : history.rows()) out.push_back(row.date);
        return out;
    }
    PurchaseHistory history;
};

TEST_F(PurchaseHistoryTest, OnlyTheExactKeyFromTheRegistrationYearThroughThisYearIsListed) {
    write(2013, 12, {{.date = "2013年12月1日"}});  // a year before the registration
    write(2014, 1, {{.date = "2014年1月1日"},      // before the registration day, same year
                    {.date = "2014年1月9日", .member = "2014年1月5日甲"},
                    {.date = "2014年1月9日", .member = "2014年1月2日甲乙"},
                    {.date = "2014年1月9日", .member = "2014年1月2日 甲"}});
    write(2015, 7, {{.date = "2015年7月1日"}});
    write(2016, 2, {{.date = "2016年2月1日"}});
    write(2026, 12, {{.date = "2026年12月11日"}});
    write(2027, 1, {{.date = "2027年1月1日"}});  // a year after the clock's

    EXPECT_EQ(read().status, SalesFileStatus::Read);
    EXPECT_EQ(dates(), (std::vector<std::string>{"2014年1月1日", "2015年7月1日", "2016年2月1日", "2026年12月11日"}));
    EXPECT_EQ(history.memberKey(), "2014年1月2日甲");
    const PurchaseRow& last = history.rows().back();
    EXPECT_EQ(last.year, 2026);
    EXPECT_EQ(last.month, 12);
    EXPECT_EQ(saleFileNameOf(last.year, last.month), "2026年12月出售记录");
}

// A name read from a byte the code page cannot decode: the member read from
// the member file and the sale lines that carry the key from the same
// bytes are one member, though the name's text is the replacement
// character, whose own bytes are not these.
TEST_F(PurchaseHistoryTest, AKeyWithAByteTheCodePageCannotDecodeFindsItsLines) {
    const std::string oddKey = test::gbk(std::string(kDate) + "张") + "\xFF" + test::gbk("三");
    std::string lines = test::gbk(test::saleLine({.date = "2014年3月1日", .member = "2014年1月2日张三"}));
    for (const char* date : {"2014年3月2日", "2014年3月3日"}) {
        std::string line = test::gbk(test::saleLine({.date = date, .member = "@"}));
        lines += line.replace(line.find('@'), 1, oddKey);
    }
    folder.writeBytes(monthlySalesFile(2014, 3), lines);

    const std::string name = fromCodePage(test::gbk("张") + "\xFF" + test::gbk("三"));
    ASSERT_EQ(name, "张\uFFFD三");
    history.read(kDate, name, today().year);
    ASSERT_EQ(dates(), (std::vector<std::string>{"2014年3月2日", "2014年3月3日"}));
    EXPECT_EQ(history.rows()[0].fileLine, 1);

    history.read(kDate, "张三", today().year);
    EXPECT_EQ(dates(), (std::vector<std::string>{"2014年3月1日"})) << "the exact key as before";
}

TEST_F(PurchaseHistoryTest, TheFileLineCountsTheLinesOfOtherCustomers) {
    std::vector<Sale> march = test::otherCustomers(40);
    march.push_back({.name = "绿茶", .spec = "", .amount = "12.50", .quantity = "3.0"});
    march.push_back({.member = ""});
    write(2014, 3, march);
    write(2014, 4, {{.name = "饼干", .spec = "大包"}});

    read();
    ASSERT_EQ(history.count(), 2);
    const PurchaseRow& tea = history.rows()[0];
    EXPECT_EQ(tea.fileLine, 40);
    EXPECT_EQ(tea.product, "绿茶 ");
    EXPECT_EQ(tea.quantity, "3");
    EXPECT_EQ(tea.amount, "12.5");
    EXPECT_EQ(tea.lineAmount, "12.50") << "kept as stored, to find the line again";
    EXPECT_EQ(history.rows()[1].fileLine, 0);
    EXPECT_EQ(history.rows()[1].product, "饼干 大包");
    EXPECT_EQ(history.rows()[1].month, 4);
}

TEST_F(PurchaseHistoryTest, RunningTotalsAddUpInScanOrderAndTheListShowsTheLatestFirst) {
    write(2014, 3, {{.amount = "12.50"}, {.amount = "0.1", .date = "2014年3月9日"}});
    write(2015, 1, {{.amount = "0.2", .date = "2015年1月2日"}, {.amount = "3", .date = "2015年1月2日"}});

    read();
    std::vector<std::string> totals;
    for (const PurchaseRow& row : history.rows()) totals.push_back(row.runningTotal);
    EXPECT_EQ(totals, (std::vector<std::string>{"12.5", "12.6", "12.8", "15.8"}));
    EXPECT_EQ(history.total(), "15.8");

    const std::vector<std::string> lines = history.layOut();
    ASSERT_EQ(lines.size(), 5u);
    // The date column is as wide as the widest date (12 bytes) + 2; the
    // product as "可乐 500ml" (10) + 2; quantity, amount and total as their
    // captions (8) + 2.
    EXPECT_EQ(lines[0], "出售日期      商品名称    购买数量  收入金额  累积金额  ");
    EXPECT_EQ(lines[1], "2015年1月2日  可乐 500ml  1         3         15.8      ") << "top: the whole total";
    EXPECT_EQ(lines[4], "2014年3月5日  可乐 500ml  1         12.5      12.5      ") << "bottom: its own amount";
    for (const std::string& line : lines) EXPECT_EQ(byteWidth(line), byteWidth(lines[0]));
    EXPECT_EQ(history.rowOfListLine(1), 3);
    EXPECT_EQ(history.rowOfListLine(4), 0);
    EXPECT_EQ(history.rowOfListLine(0), -1);
    EXPECT_EQ(history.paddedCell(0, 1), "可乐 500ml  ");
    EXPECT_EQ(history.paddedCell(0, 2), "1         ");
}

TEST_F(PurchaseHistoryTest, WithoutPurchasesOrAReadableDateTheListIsTheHeaderAlone) {
    write(2014, 3, {{.member = "2014年1月2日乙"}});
    EXPECT_EQ(read().status, SalesFileStatus::Read);
    EXPECT_EQ(history.count(), 0);
    EXPECT_EQ(history.total(), "0");
    EXPECT_EQ(history.layOut().size(), 1u);

    write(2014, 4, {{.member = "某日甲"}});
    history.read("某日", kName, today().year);
    EXPECT_EQ(history.count(), 0) << "a registration date that is not a date reads no file";
    EXPECT_EQ(history.layOut(), (std::vector<std::string>{"出售日期  商品名称  购买数量  收入金额  累积金额  "}));
}

TEST_F(PurchaseHistoryTest, ABusyMemberHasAsManyRowsAsPurchases) {
    std::vector<Sale> sales;
    for (int i = 0; i < 1200; ++i) sales.push_back({.amount = "1", .number = "C" + std::to_string(i)});
    write(2020, 6, sales);
    read();
    ASSERT_EQ(history.count(), 1200);
    EXPECT_EQ(history.rows().back().fileLine, 1199);
    EXPECT_EQ(history.total(), "1200");
    EXPECT_EQ(history.layOut().size(), 1201u);
}

TEST_F(PurchaseHistoryTest, TheReadingStopsAtADamagedFileAndNamesIt) {
    write(2014, 3, {{}});
    std::vector<Sale> june = {{.date = "2014年6月1日"}};
    test::writeSales(folder, 2014, 6, june);
    folder.writeBytes(monthlySalesFile(2014, 6), folder.readBytes(monthlySalesFile(2014, 6)) + "\"6901\",\"饮料\"\r\n");
    write(2015, 1, {{.date = "2015年1月1日"}});

    const SalesWalkEnd end = read();
    EXPECT_EQ(end.status, SalesFileStatus::Damaged);
    EXPECT_EQ(end.year, 2014);
    EXPECT_EQ(end.month, 6);
    EXPECT_EQ(dates(), (std::vector<std::string>{"2014年3月5日", "2014年6月1日"}));
}

// The running total is kept as its number text after each addition: many
// two-decimal amounts add up to two decimals.
TEST_F(PurchaseHistoryTest, TheRunningTotalOfManyTwoDecimalAmountsShowsNoBinaryNoise) {
    write(2014, 3, std::vector<Sale>(10000, Sale{.amount = "0.1"}));
    read();
    EXPECT_EQ(history.total(), "1000");
    EXPECT_EQ(history.rows()[2999].runningTotal, "300");
}

}  // namespace
}  // namespace tallyro
