// The credit-customer file as the counter and the register read it (the
// names, or every text, in file order, up to the limit), its two writers,
// and the rules for a customer's name.
#include "monthend/credit_customer_file.h"

#include <gtest/gtest.h>

#include "monthend/customer_register.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Drives the credit-customer file through its bytes: most tests write GBK text, call a reader or a
// writer, and compare the status, the records and the bytes left behind. A full read gives the
// customers in file order and, beside them, the lines it could not parse; a rewrite takes both
// results, so the damaged lines can go back where they stood. An append needs no read before it.
// The last tests use no file and check the rules for names, the exact lookup and the padded list,
// all on the same record type.
class CreditCustomerFileTest : public test::StoreTest {
protected:
    void writeCustomers(const std::string& utf8) { folder.writeBytes(kCreditCustomerFile, gbk(utf8)); }
    std::string customerFile() const { return folder.readBytes(kCreditCustomerFile); }
    // One good line has eleven fields: six quoted texts (name, two phones, fax, address, remark),
    // four reserved numbers and the format mark 40. The name goes in unescaped, so a quote inside
    // it would damage the line.
    static std::string line(const std::string& name) {
        return "\"" + name + "\",\"0912\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
    }
};

TEST_F(CreditCustomerFileTest, TheNamesInFileOrder) {
    std::vector<std::string> names;
    EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Missing);
    // The third line has quoted texts where the numbers stand, one of them "x". It still counts as
    // a good line, because only the number of fields and their quoting matter here, not what the
    // reserved fields hold.
    writeCustomers(line("大华公司") + line("小李") + "\"老王\",\"\",\"\",\"\",\"\",\"\",\"x\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Read);
    EXPECT_EQ(names, (std::vector<std::string>{"大华公司", "小李", "老王"}));
    // The items come in file order, so item 4 is the address and item 10, the last, is the format
    // mark.
    const CreditCustomerRecord r = CreditCustomerRecord::fromItems(
        {"大华公司", "0912", "", "", "台北", "", "0", "0", "0", "0", "40"});
    EXPECT_EQ(r.address, "台北");
    EXPECT_EQ(r.formatMark, "40");
}

TEST_F(CreditCustomerFileTest, ReadingStopsAtTheLimitAlsoWhenTheFileEndsThere) {
    // Both sizes give Full: the status says that the table is filled, not that something was lost.
    // Only leftOver tells the two files apart, false at exactly the limit and true with one line
    // more.
    for (int count : {kCreditCustomerLimit, kCreditCustomerLimit + 1}) {
        std::string file;
        for (int i = 0; i < count; ++i) file += line("客户" + std::to_string(i));
        writeCustomers(file);
        std::vector<std::string> names;
        EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Full) << count;
        ASSERT_EQ(names.size(), static_cast<std::size_t>(kCreditCustomerLimit));
        // The names count from 0, so with a limit of 32500 the last one read is number 32499; the
        // customer numbered 32500 in the longer file is not taken.
        EXPECT_EQ(names.back(), "客户32499");
        std::vector<CreditCustomerRecord> customers;
        // Starts as true so that the false expected for the file of exactly the limit has to be
        // set by the reader.
        bool leftOver = true;
        EXPECT_EQ(readCreditCustomers(customers, nullptr, &leftOver), CreditCustomerStatus::Full) << count;
        EXPECT_EQ(customers.size(), static_cast<std::size_t>(kCreditCustomerLimit));
        EXPECT_EQ(leftOver, count > kCreditCustomerLimit) << "only lines past the table are left over";
    }
}

TEST_F(CreditCustomerFileTest, ADamagedLineCostsOnlyItself) {
    // The middle line has two fields instead of eleven. Reading goes on after it, so 乙 is still
    // found.
    writeCustomers(line("甲") + "\"丙\",\"\"\r\n" + line("乙"));
    std::vector<std::string> names;
    EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Damaged);
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙"}));
    std::vector<CreditCustomerRecord> customers;
    KeptLines kept;
    bool leftOver = true;
    EXPECT_EQ(readCreditCustomers(customers, &kept, &leftOver), CreditCustomerStatus::Damaged);
    EXPECT_EQ(customers.size(), 2u);
    // Damaged lines are numbered from 1 in the file, while the customers vector counts from 0 and
    // has no entry for them.
    EXPECT_EQ(kept.damagedLines(), std::vector<long>{2});
    EXPECT_FALSE(leftOver) << "a rewrite puts the damaged line back";

    // The call before left leftOver false, so the true expected now must come from the failed
    // read. Nothing is known of the file's lines then, and a rewrite from this result could drop
    // them.
    setReadFaultForTests([](std::string_view) { return true; });
    EXPECT_EQ(readCreditCustomers(customers, &kept, &leftOver), CreditCustomerStatus::Unreadable);
    EXPECT_TRUE(leftOver);
    setReadFaultForTests(nullptr);
}

// A quote inside a name ("大"华") is no closing quote: the line is damaged,
// as a line cut short is, and no customer 大 is read; a new customer is
// added after it, a rewrite puts it back in its place, and it keeps its bytes.
TEST_F(CreditCustomerFileTest, AStrayQuoteInsideATextIsADamagedLineThatStaysAsItStands) {
    const std::string stray = "\"大\"华\",\"0912\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
    writeCustomers(line("甲") + stray + line("乙"));
    std::vector<std::string> names;
    EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Damaged);
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙"}));

    ASSERT_TRUE(appendCreditCustomer(CreditCustomerRecord::fromTexts("丙", "", "", "", "", "")));
    const std::string appended = "\"丙\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
    // The append leaves every earlier byte alone, the damaged line included, and writes the new
    // customer behind the last line.
    EXPECT_EQ(customerFile(), gbk(line("甲") + stray + line("乙") + appended));

    std::vector<CreditCustomerRecord> customers;
    KeptLines kept;
    ASSERT_EQ(readCreditCustomers(customers, &kept), CreditCustomerStatus::Damaged);
    ASSERT_EQ(customers.size(), 3u);
    // The last argument is the table index to leave out, here 0 for 甲. The damaged line stood
    // between 甲 and 乙, so it now comes first and still stands directly before 乙.
    ASSERT_TRUE(rewriteCreditCustomers(customers, kept, 0));
    EXPECT_EQ(customerFile(), gbk(stray + line("乙") + appended));
}

// Lines 3, 6 and 9 damaged (a stray quote, a line ending inside an opened
// text, a line cut inside a text): each is named, every other customer is
// read, and a change of another customer keeps them byte for byte.
TEST_F(CreditCustomerFileTest, DamagedLinesThreeSixAndNineAreNamedAndKeptByAChange) {
    const std::string file = test::fixtureBytes("monthend", "damaged-lines-3-6-9.bat");
    folder.writeBytes(kCreditCustomerFile, file);
    std::vector<CreditCustomerRecord> customers;
    KeptLines kept;
    ASSERT_EQ(readCreditCustomers(customers, &kept), CreditCustomerStatus::Damaged);
    EXPECT_EQ(kept.damagedLines(), (std::vector<long>{3, 6, 9}));
    ASSERT_EQ(customers.size(), 9u);
    EXPECT_EQ(customers[2].customerName, "老王五金");
    EXPECT_EQ(customers[8].customerName, "和平餐厅");

    customers[8].phone1 = "0999";
    ASSERT_TRUE(rewriteCreditCustomers(customers, kept, 0));
    const std::vector<std::string> before = test::fileLines(file), after = test::fileLines(customerFile());
    // Only customer 0 is left out; the three damaged lines are written again and count in the
    // size.
    ASSERT_EQ(after.size(), before.size() - 1);
    for (std::size_t line : {2u, 5u, 8u}) EXPECT_EQ(after[line - 1], before[line]) << "line " << line + 1;
    EXPECT_NE(after.back().find("0999"), std::string::npos);
}

TEST_F(CreditCustomerFileTest, TheRegisterReadsAllSixTextsAndAnythingInTheReservedFields) {
    // The reserved fields hold 9 and "x" and the mark is 41 instead of 40, yet the line reads
    // without damage. The comma lies inside the quotes and does not split the name.
    writeCustomers("\"大华, 公司 \",\"0912\",\"0913\",\"02-1\",\"台北市\",\"月底结\",9,\"x\",0,0,41\r\n");
    std::vector<CreditCustomerRecord> customers;
    EXPECT_EQ(readCreditCustomers(customers), CreditCustomerStatus::Read);
    ASSERT_EQ(customers.size(), 1u);
    const CreditCustomerRecord& c = customers[0];
    EXPECT_EQ(c.customerName, "大华, 公司 ") << "a comma and the trailing blank stay";
    EXPECT_EQ(c.phone2, "0913");
    EXPECT_EQ(c.fax, "02-1");
    EXPECT_EQ(c.remark, "月底结");
    EXPECT_EQ(c.reserved2, "x");
}

TEST_F(CreditCustomerFileTest, AnAppendAddsOneLineOfSixTextsAndTheFiveNumbers) {
    ASSERT_TRUE(appendCreditCustomer(CreditCustomerRecord::fromTexts("名", "1", "", "", "", "")));
    EXPECT_EQ(customerFile(), gbk("\"名\",\"1\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
    // The texts go in as name, first phone, second phone, fax, address and remark, so "2" is the
    // second phone and "3" the fax. Empty texts are still written as a pair of quotes, which keeps
    // the count at eleven.
    ASSERT_TRUE(appendCreditCustomer(CreditCustomerRecord::fromTexts("王, 五", "", "2", "3", "路", "注")));
    EXPECT_EQ(customerFile(), gbk("\"名\",\"1\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"
                                  "\"王, 五\",\"\",\"2\",\"3\",\"路\",\"注\",0,0,0,0,40\r\n"));
    std::vector<std::string> names;
    readCreditCustomerNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"名", "王, 五"})) << "a comma round-trips";
}

TEST_F(CreditCustomerFileTest, ARewriteWritesTheTableWithTheReservedFieldsAsZeros) {
    writeCustomers("\"甲 \",\"1\",\"\",\"\",\"\",\"\",7,7,7,7,39\r\n" + line("乙") + line("丙"));
    std::vector<CreditCustomerRecord> customers;
    KeptLines kept;
    readCreditCustomers(customers, &kept);
    // Index 1 leaves out 乙. The 7s and the mark 39 of 甲 are not carried over: each customer is
    // written with 0,0,0,0,40, while the trailing blank of the name stays.
    ASSERT_TRUE(rewriteCreditCustomers(customers, kept, 1));
    EXPECT_EQ(customerFile(), gbk("\"甲 \",\"1\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n" + line("丙")));
    // Without an index the whole table is written. 乙 comes back although the file no longer holds
    // it, because a rewrite takes its lines from the vector and not from the disk.
    ASSERT_TRUE(rewriteCreditCustomers(customers, kept));
    EXPECT_EQ(customerFile(), gbk("\"甲 \",\"1\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n" + line("乙") + line("丙")));
}

TEST_F(CreditCustomerFileTest, AFailedWriteIsReportedWithTheFileAndLeavesItAsItWas) {
    writeCustomers(line("甲"));
    setWriteFaultForTests([](std::string_view) { return true; });
    // One message is expected for each of the two failing calls, and each must name the file.
    messages.expect("月结客户.bat").expect("月结客户.bat");
    EXPECT_FALSE(appendCreditCustomer(CreditCustomerRecord::fromTexts("乙", "", "", "", "", "")));
    // An empty table would empty the file if the write went through, so the unchanged bytes
    // checked below show that a failed rewrite does not cut the file first.
    EXPECT_FALSE(rewriteCreditCustomers({}, {}));
    setWriteFaultForTests({});
    EXPECT_EQ(customerFile(), gbk(line("甲")));
}

TEST(CreditCustomerNames, ANameMustBeAbleToNameItsReceiptsFile) {
    // fileName says whether the name may stand in a receipts file's name, newCustomer whether a
    // new customer may take it. The second rule is the stricter: 月结客户 passes the first and fails
    // the second.
    struct Case { const char* name; bool fileName; bool newCustomer; };
    const Case cases[] = {
        {"大华公司", true, true},  {"a/b", false, false},     {"a\\b", false, false},
        {"..", false, false},      {".", false, false},       {"a..b", true, true},
        {"列印记录", false, false}, {"收支分析", false, false}, {"月结客户", true, false},
        {"", false, false},        {"   ", false, false},      {"x\ty", false, false},
        {"a:b", false, false},     {"a*b", false, false},     {"a?b", false, false},
        {"a\"b", false, false},    {"a<b", false, false},     {"a>b", false, false},
        {"a|b", false, false},     {"con", false, false},     {"LPT1.x", false, false},
        {"COM0", true, true},      {"王, 五", true, true},     {"x ", true, true},
    };
    // Both checks return a text that is empty when the name is accepted. Windows keeps device
    // names for itself in any letter case and also with an extension, hence con and LPT1.x fail;
    // COM0 is accepted.
    for (const Case& c : cases) {
        EXPECT_EQ(customerFileNameProblem(c.name).empty(), c.fileName) << c.name;
        EXPECT_EQ(newCustomerNameProblem(c.name).empty(), c.newCustomer) << c.name;
    }
    // Trimming takes blanks and tabs from both ends and leaves those inside the name.
    EXPECT_EQ(trimmedCustomerName(" x "), "x");
    EXPECT_EQ(trimmedCustomerName("\t大 华  "), "大 华");
}

TEST(CreditCustomerNames, ALookupFindsTheFirstOfAnExactName) {
    const std::vector<CreditCustomerRecord> customers = {
        CreditCustomerRecord::fromTexts("甲", "1", "", "", "", ""),
        CreditCustomerRecord::fromTexts("乙", "", "", "", "", ""),
        CreditCustomerRecord::fromTexts("甲", "2", "", "", "", "")};
    // 甲 stands at 0 and 2 and the first one wins. Blanks are not trimmed for the comparison, so "甲
    // " is not found and gives -1.
    EXPECT_EQ(findCreditCustomer(customers, "甲"), 0);
    EXPECT_EQ(findCreditCustomer(customers, "乙"), 1);
    EXPECT_EQ(findCreditCustomer(customers, "甲 "), -1);
    EXPECT_EQ(findCreditCustomer(customers, ""), -1);
}

TEST(CustomerList, CellsArePaddedToTheWidestPlusTwoAndTheNewestIsOnTop) {
    const std::vector<CreditCustomerRecord> customers = {
        CreditCustomerRecord::fromTexts("大华公司", "0912", "", "", "", "x "),
        CreditCustomerRecord::fromTexts("AB", "1", "", "", "", "")};
    const std::vector<std::string> lines = customerListLines(customers);
    ASSERT_EQ(lines.size(), 3u);
    // Widths: name 8 (captions), phones 10, fax 8, address 4, remark 4.
    EXPECT_EQ(lines[0], "客户名称  电话号码一  电话号码二  传真号码  地址  备注  ");
    // The customer added last comes right under the captions. The name cell is 8 + 2 = 10 bytes
    // wide, so "AB" gets eight blanks; empty cells are filled to their full width, and so is the
    // last column.
    EXPECT_EQ(lines[1], "AB        1           " + std::string(12, ' ') + std::string(10, ' ') + "      " + "      ");
    EXPECT_EQ(lines[2], "大华公司  0912        " + std::string(12, ' ') + std::string(10, ' ') + "      " + "x     ");
    EXPECT_EQ(customers[0].remark, "x ") << "the table keeps its texts";
}

}  // namespace
}  // namespace tallyro
