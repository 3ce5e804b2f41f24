// A credit customer's receipts file: a year read back month by month, and
// the save that keeps the other years and puts the year saved at the end.
#include "monthend/credit_receipts_file.h"

#include <gtest/gtest.h>

#include "stores/record_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Checks how a customer's year of receipts is read and saved, working on one fixed customer's
// file. A save first reads the file, keeps the lines of the other years, and writes them back with
// the twelve months of the given year behind them. Because of that order, a refused name, an
// unreadable file or too many lines ends the save before anything is written. The helpers build
// the same year twice, as a table of months and as the text expected on disk, so a save of the one
// can be compared with the other.
const char* kFile = "\\月结资料\\大华.zip";

// The fields are year, month, received flag and amount, all quoted, then an empty text and a fixed
// 42. Tests pass odd texts such as "01" or "8.4" through here, so nothing is checked or
// normalised.
std::string receiptLine(const std::string& year, const std::string& month, const std::string& flag,
                        const std::string& amount) {
    return "\"" + year + "\",\"" + month + "\",\"" + flag + "\",\"" + amount + "\",\"\",42\r\n";
}

// Twelve lines of a year: month 3 received with 300, month 5 not with 50.
std::string savedYear(const std::string& year) {
    std::string lines;
    for (int m = 1; m <= 12; ++m)
        lines += receiptLine(year, std::to_string(m), m == 3 ? "1" : "0", m == 3 ? "300" : m == 5 ? "50" : "0");
    return lines;
}

// The index is the month itself, so months[3] is March. The amount "50.0" is spelt differently
// from the "50" in savedYear on purpose of comparison: a save must shorten it. Months left unset
// are written with flag 0 and amount 0.
YearReceipts grid() {
    YearReceipts months;
    months[3] = {true, true, "300"};
    months[5] = {true, false, "50.0"};
    return months;
}

class CreditReceiptsFileTest : public test::StoreTest {
protected:
    void writeFile(const std::string& utf8) { folder.writeBytes(kFile, gbk(utf8)); }
    std::string file() const { return folder.readBytes(kFile); }
};

TEST_F(CreditReceiptsFileTest, TheFileIsNamedAfterTheCustomerExactly) {
    EXPECT_EQ(creditReceiptFile("大华"), kFile);
    // The trailing blank stays in the file name; trimming it here would lead to a different file
    // from the one that belongs to this exact name.
    EXPECT_EQ(creditReceiptFile("王 五 "), "\\月结资料\\王 五 .zip");
}

TEST_F(CreditReceiptsFileTest, TheFirstSaveWritesTwelveLinesOfTheYear) {
    EXPECT_EQ(saveYearReceipts("大华", "2009年", grid()), ReceiptSaveStatus::Saved);
    EXPECT_EQ(file(), gbk(savedYear("2009年")));
}

TEST_F(CreditReceiptsFileTest, SavingAgainMovesTheYearToTheEndAndNormalisesTheOthers) {
    writeFile(savedYear("2009年") + receiptLine("2010年", "1", "01", "") + receiptLine("2010年", "2", "1", "7.50"));
    EXPECT_EQ(saveYearReceipts("大华", "2009年", grid()), ReceiptSaveStatus::Saved);
    // The lines of 2010 are parsed and written anew, not copied: flag "01" becomes "1", an empty
    // amount "0", and "7.50" becomes "7.5".
    EXPECT_EQ(file(), gbk(receiptLine("2010年", "1", "1", "0") + receiptLine("2010年", "2", "1", "7.5") +
                          savedYear("2009年")));
}

TEST_F(CreditReceiptsFileTest, AnotherYearAppendsABlock) {
    writeFile(savedYear("2009年"));
    EXPECT_EQ(saveYearReceipts("大华", "2010年", grid()), ReceiptSaveStatus::Saved);
    EXPECT_EQ(file(), gbk(savedYear("2009年") + savedYear("2010年")));
}

TEST_F(CreditReceiptsFileTest, MoreThan601LinesRefuseTheSaveAndLeaveTheFile) {
    std::string kept;
    // 49 years of twelve lines run from 1960 to 2008, so none of them is the year saved below and
    // all 588 lines have to be kept.
    for (int year = 1960; year < 1960 + 49; ++year) kept += savedYear(std::to_string(year) + "年");
    writeFile(kept);  // 588 lines: with twelve more, 600
    EXPECT_EQ(saveYearReceipts("大华", "2009年", grid()), ReceiptSaveStatus::Saved);
    const std::string full = file();
    // Two more lines make 590, and the twelve new ones would bring the file to 602, one above the
    // limit of 601.
    writeFile(kept + receiptLine("2020年", "1", "0", "0") + receiptLine("2020年", "2", "0", "0"));
    const std::string before = file();  // 590 lines of other years
    EXPECT_EQ(saveYearReceipts("大华", "2009年", grid()), ReceiptSaveStatus::Full);
    EXPECT_EQ(file(), before);
    // Shows that the two files really differ, so the unchanged file above is not just the result
    // of the first save.
    EXPECT_NE(full, before);
}

TEST_F(CreditReceiptsFileTest, AYearIsReadByItsExactTextAndALaterLineWins) {
    // "2009" and " 2009年" are other texts than "2009年", so months 4 and 5 stay unstored. Month 3
    // comes twice, and its second line replaces both the flag and the amount.
    writeFile(receiptLine("2009年", "3", "1", "300") + receiptLine("2009", "4", "1", "40") +
              receiptLine(" 2009年", "5", "1", "50") + receiptLine("2009年", "6", "1", "0") +
              receiptLine("2009年", "3", "0", "120.50"));
    YearReceipts months;
    EXPECT_EQ(readYearReceipts("大华", "2009年", months), ReceiptReadStatus::Read);
    EXPECT_TRUE(months[3].stored);
    EXPECT_FALSE(months[3].received) << "the later line wins";
    EXPECT_EQ(months[3].amount, "120.5");
    EXPECT_FALSE(months[4].stored);
    EXPECT_FALSE(months[5].stored);
    // A month can be received with an amount of 0; the flag does not depend on the amount.
    EXPECT_TRUE(months[6].received);
    EXPECT_EQ(months[6].amount, "0");
    EXPECT_FALSE(months[1].stored);
    EXPECT_EQ(months[1].amount, "0");
}

TEST_F(CreditReceiptsFileTest, LinesNoWriterMakesAreSkipped) {
    writeFile(receiptLine("2009年", "0", "1", "1") +      // no line before it
              receiptLine("2009年", "13", "1", "13") +    // no such month
              receiptLine("2009年", "2", "2", "2") +      // no such flag
              receiptLine("2009年", "7", "1", "70") +
              receiptLine("2009年", "", "0", "71") +      // the month of the line before
              receiptLine("2009年", "8.4", "01", "8"));   // rounded; "01" is 1
    YearReceipts months;
    readYearReceipts("大华", "2009年", months);
    // Month 0 is not moved to 1 and month 13 not to 12: such lines leave no trace. Month 2 stays
    // unstored because of its flag "2".
    for (int m : {1, 2, 12}) EXPECT_FALSE(months[static_cast<std::size_t>(m)].stored) << m;
    EXPECT_TRUE(months[7].stored);
    // The line with the empty month counts for month 7, so its flag 0 and amount 71 replace the 1
    // and 70 read just before.
    EXPECT_FALSE(months[7].received);
    EXPECT_EQ(months[7].amount, "71");
    EXPECT_TRUE(months[8].received);
    EXPECT_EQ(months[8].amount, "8");
}

TEST_F(CreditReceiptsFileTest, AMissingFileReadsAsNothingReceived) {
    YearReceipts months;
    EXPECT_EQ(readYearReceipts("大华", "2009年", months), ReceiptReadStatus::Missing);
    for (int m = 1; m <= 12; ++m) EXPECT_FALSE(months[static_cast<std::size_t>(m)].stored);
}

TEST_F(CreditReceiptsFileTest, ANameThatCannotNameAFileIsNeitherReadNorWritten) {
    // This name belongs to another file in the same folder, so a customer called 列印记录 would
    // overwrite it.
    folder.writeBytes("\\月结资料\\列印记录.zip", "layouts");
    for (const char* name : {"../出售资料/x", "列印记录", "a/b"}) {
        YearReceipts months;
        EXPECT_EQ(readYearReceipts(name, "2009年", months), ReceiptReadStatus::Refused) << name;
        EXPECT_EQ(saveYearReceipts(name, "2009年", grid()), ReceiptSaveStatus::Refused) << name;
    }
    EXPECT_EQ(folder.readBytes("\\月结资料\\列印记录.zip"), "layouts");
    // The listing also proves that no refused save created a file or a subfolder here.
    EXPECT_EQ(folder.listFolder("\\月结资料"), (std::vector<std::string>{"列印记录.zip"}));
}

TEST_F(CreditReceiptsFileTest, AFileThatCannotBeReadIsNotOverwritten) {
    writeFile(savedYear("2008年"));
    setReadFaultForTests([](std::string_view) { return true; });
    YearReceipts months;
    EXPECT_EQ(readYearReceipts("大华", "2008年", months), ReceiptReadStatus::Unreadable);
    // The save needs the old lines to keep the other years. If it went on without them, the block
    // of 2008 would be lost.
    EXPECT_EQ(saveYearReceipts("大华", "2009年", grid()), ReceiptSaveStatus::Unreadable);
    setReadFaultForTests({});
    EXPECT_EQ(file(), gbk(savedYear("2008年")));
}

TEST_F(CreditReceiptsFileTest, AFailedWriteIsReportedAndLeavesTheFile) {
    writeFile(savedYear("2008年"));
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("大华.zip");
    EXPECT_EQ(saveYearReceipts("大华", "2009年", grid()), ReceiptSaveStatus::WriteFailed);
    setWriteFaultForTests({});
    EXPECT_EQ(file(), gbk(savedYear("2008年")));
}

}  // namespace
}  // namespace tallyro
