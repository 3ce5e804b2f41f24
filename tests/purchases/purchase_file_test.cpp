// The purchase files and the settlement files: their lines as bytes, and
// both written forms of a settlement entry read back alike.
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "purchases/purchase_file.h"
#include "purchases/settlement_file.h"
#include "stores/record_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Compares the purchase and settlement files with exact bytes, then reads them back as records.
// Appending adds lines at the end and leaves earlier ones alone, while rewriteSettlementFile
// writes the entries anew from a list. The reader passes over lines that are no record but counts
// them, so an index is a line's real place in the file. The last test feeds settlement entries
// straight to the lookups, without a file.
class PurchaseFileTest : public test::StoreTest {};

// The format mark is left unset. The append still writes 35, so a comparison with a record read
// back has to set it first.
PurchaseRecord sample() {
    PurchaseRecord r;
    r.supplier = "甲厂";
    r.purchaseDate = "2024年2月28日";
    r.category = "饮料";
    r.productName = "可乐";
    r.spec = "600ml";
    r.purchasePrice = "2";
    r.quantity = "10";
    r.amount = "20";
    r.paymentMethod = "月结";
    return r;
}

TEST_F(PurchaseFileTest, NamesTheFileByYearAndUnpaddedMonth) {
    EXPECT_EQ(monthlyPurchaseFile(2024, 3), "\\进货资料\\2024年3月进货记录.bat");
    // The year may come as a number or as text that already ends in 年; both lead to the same form
    // of name.
    EXPECT_EQ(monthlyPurchaseFile("2009年", 12), "\\进货资料\\2009年12月进货记录.bat");
    EXPECT_EQ(settlementFile("2009年"), "\\进货资料\\2009年结款状况.bat");
}

TEST_F(PurchaseFileTest, AppendsElevenQuotedTextsAndTheMark) {
    const std::string path = monthlyPurchaseFile(2024, 2);
    ASSERT_TRUE(appendPurchaseRecords(path, {sample()}));
    ASSERT_TRUE(appendPurchaseRecords(path, {sample()}));
    // The two empty texts before the mark belong to the line: nine filled texts, two empty ones,
    // then 35 without quotes.
    const std::string line =
        gbk("\"甲厂\",\"2024年2月28日\",\"饮料\",\"可乐\",\"600ml\",\"2\",\"10\",\"20\",\"月结\",\"\",\"\",35\r\n");
    EXPECT_EQ(folder.readBytes(path), line + line);
}

TEST_F(PurchaseFileTest, ReaderGivesEachLineWithItsIndex) {
    const std::string path = monthlyPurchaseFile(2024, 2);
    folder.writeBytes(path, gbk("\"甲\",\"2024年2月1日\",\"a\",\"b\",\"c\",\"1\",\"2\",\"2\",\"现金\",\"\",\"\",35\r\n"
                                "\"乙\",\"2024年2月2日\",\"d\"\r\n"
                                "\"丙\",\"2024年2月3日\",\"e\",\"f\",\"g\",\"1\",\"3\",\"3\",\"月结\",\"\",\"\",35\r\n"));
    PurchaseFileReader reader;
    ASSERT_TRUE(reader.open(path));
    // Before the first next() there is no current line, which -1 stands for.
    EXPECT_EQ(reader.lineIndex(), -1);
    PurchaseRecord r;
    ASSERT_TRUE(reader.next(r));
    EXPECT_EQ(reader.lineIndex(), 0);
    EXPECT_EQ(r.supplier, "甲");
    EXPECT_EQ(r.paymentMethod, "现金");
    EXPECT_EQ(r.formatMark, "35");
    // A line without a record's twelve items is no record: passed over, named.
    ASSERT_TRUE(reader.next(r));
    // The damaged line took index 1, so the record after it has index 2.
    EXPECT_EQ(reader.lineIndex(), 2);
    EXPECT_EQ(r.supplier, "丙");
    // Damaged lines are numbered from 1, unlike lineIndex(), which starts at 0: index 1 is named
    // as 2.
    EXPECT_EQ(reader.damagedLines(), std::vector<long>{2});
    EXPECT_FALSE(reader.next(r));

    std::vector<PurchaseRecord> all;
    EXPECT_TRUE(readPurchaseFile(path, all));
    EXPECT_EQ(all.size(), 2u);
    // The list still holds two records from the call before; a missing file must empty it as well
    // as return false.
    EXPECT_FALSE(readPurchaseFile(monthlyPurchaseFile(2024, 5), all));
    EXPECT_TRUE(all.empty());
}

// The smallest file that showed it: a lone double quote, a line cut short
// inside its first text, once swallowed the purchase appended after it.
// The cut line stays as it stands, a damaged line of its own.
TEST_F(PurchaseFileTest, APurchaseAppendedAfterALineCutShortReadsAsItsOwnLine) {
    const std::string path = monthlyPurchaseFile(2024, 2);
    folder.writeBytes(path, "\"");
    ASSERT_TRUE(appendPurchaseRecords(path, {sample()}));
    // The append first ends the cut line with a CRLF. Without it the open quote would run into the
    // new line's first text.
    EXPECT_EQ(folder.readBytes(path), "\"\r\n" + sample().lineBytes());
    std::vector<PurchaseRecord> all;
    ASSERT_TRUE(readPurchaseFile(path, all));
    ASSERT_EQ(all.size(), 1u);
    PurchaseRecord expected = sample();
    expected.formatMark = "35";
    EXPECT_EQ(all[0], expected);
}

TEST_F(PurchaseFileTest, SettlementAppendIsBareAndRewriteQuotedAndBothReadAlike) {
    const std::string path = settlementFile("2024年");
    ASSERT_TRUE(appendSettlement(path, 3, "A", true));
    // An append writes the month and the flag without quotes.
    EXPECT_EQ(folder.readBytes(path), "3,\"A\",1,\"\",\"\",35\r\n");

    std::vector<SupplierSettlementRecord> entries;
    EXPECT_EQ(readSettlementFile(path, entries), SettlementReadStatus::Read);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], (SupplierSettlementRecord{"3", "A", "1"}));

    entries[0].settledFlag = "0";
    ASSERT_TRUE(rewriteSettlementFile(path, entries));
    // A rewrite quotes the month and the flag too, but the mark stays bare. Reading either form
    // has to give the same three texts.
    EXPECT_EQ(folder.readBytes(path), "\"3\",\"A\",\"0\",\"\",\"\",35\r\n");
    std::vector<SupplierSettlementRecord> again;
    readSettlementFile(path, again);
    EXPECT_EQ(again, entries);
}

TEST_F(PurchaseFileTest, ASettlementFileIsReadWholeHoweverLong) {
    const std::string path = settlementFile("2024年");
    std::string text;
    for (int i = 0; i < 6001; ++i) text += "1,\"A\",1,\"\",\"\",35\r\n";
    folder.writeBytes(path, text + "12,\"B\",0,\"\",\"\",35\r\n");
    std::vector<SupplierSettlementRecord> entries;
    EXPECT_EQ(readSettlementFile(path, entries), SettlementReadStatus::Read);
    ASSERT_EQ(entries.size(), 6002u);
    EXPECT_EQ(entries.back(), (SupplierSettlementRecord{"12", "B", "0"}));
    // Missing also clears the list, which held 6002 entries a moment before.
    EXPECT_EQ(readSettlementFile(settlementFile("2023年"), entries), SettlementReadStatus::Missing);
    EXPECT_TRUE(entries.empty());
}

TEST_F(PurchaseFileTest, SettledLookupsCompareMonthByValueAndNamesExactly) {
    const std::vector<SupplierSettlementRecord> entries = {
        {"3", "A", "1"}, {"3", "a", "0"}, {"4", "B", "1"}, {"3", "B", "0"}, {"3", "C", "1"}, {"3", "C", "1"}};
    // The result is an index from 0. The B at index 2 belongs to month 4 and is passed over.
    EXPECT_EQ(findSettlement(entries, 3, "B"), 3);
    EXPECT_EQ(findSettlement(entries, 5, "A"), -1);
    EXPECT_TRUE(isSettled(entries, 3, "A"));
    EXPECT_FALSE(isSettled(entries, 3, "a"));
    EXPECT_FALSE(isSettled(entries, 3, "B"));

    // Starts as true to show that the call sets the flag back when there is room.
    bool full = true;
    const auto settled = settledSuppliersByMonth(entries, 1000, full);
    EXPECT_FALSE(full);
    // A and C remain for March: C is entered twice but counts once, and the entries flagged "0"
    // are left out.
    EXPECT_EQ(settled[3].size(), 2u);
    // The names in these sets are code page bytes, so a lookup has to convert its text first.
    EXPECT_TRUE(settled[3].count(toCodePage("A")));
    EXPECT_TRUE(settled[4].count(toCodePage("B")));
    // March has two settled suppliers, one more than the room given.
    settledSuppliersByMonth(entries, 1, full);
    EXPECT_TRUE(full);

    // This list takes suppliers of every month and either flag, each once, in order of first
    // appearance. With room for two it keeps the first two and reports full.
    EXPECT_EQ(settlementSuppliers(entries, 1000, full), (std::vector<std::string>{"A", "a", "B", "C"}));
    EXPECT_FALSE(full);
    EXPECT_EQ(settlementSuppliers(entries, 2, full), (std::vector<std::string>{"A", "a"}));
    EXPECT_TRUE(full);
}

}  // namespace
}  // namespace tallyro
