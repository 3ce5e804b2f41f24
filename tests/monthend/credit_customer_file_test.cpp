// The credit-customer file as the counter reads it: the names in file order,
// up to the limit.
#include "monthend/credit_customer_file.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

class CreditCustomerFileTest : public test::StoreTest {
protected:
    void writeCustomers(const std::string& utf8) { folder.writeBytes(kCreditCustomerFile, gbk(utf8)); }
    static std::string line(const std::string& name) {
        return "\"" + name + "\",\"0912\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
    }
};

TEST_F(CreditCustomerFileTest, TheNamesInFileOrder) {
    std::vector<std::string> names;
    EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Missing);
    writeCustomers(line("大华公司") + line("小李") + "\"老王\",\"\",\"\",\"\",\"\",\"\",\"x\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Read);
    EXPECT_EQ(names, (std::vector<std::string>{"大华公司", "小李", "老王"}));
    const CreditCustomerRecord r = CreditCustomerRecord::fromItems(
        {"大华公司", "0912", "", "", "台北", "", "0", "0", "0", "0", "40"});
    EXPECT_EQ(r.address, "台北");
    EXPECT_EQ(r.formatMark, "40");
}

TEST_F(CreditCustomerFileTest, ReadingStopsAtTheLimitAlsoWhenTheFileEndsThere) {
    for (int count : {kCreditCustomerLimit, kCreditCustomerLimit + 1}) {
        std::string file;
        for (int i = 0; i < count; ++i) file += line("客户" + std::to_string(i));
        writeCustomers(file);
        std::vector<std::string> names;
        EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Full) << count;
        ASSERT_EQ(names.size(), static_cast<std::size_t>(kCreditCustomerLimit));
        EXPECT_EQ(names.back(), "客户32499");
    }
}

TEST_F(CreditCustomerFileTest, ADamagedFileKeepsTheNamesBeforeTheDamage) {
    writeCustomers(line("甲") + line("乙") + "\"丙\",\"\"\r\n");
    std::vector<std::string> names;
    EXPECT_EQ(readCreditCustomerNames(names), CreditCustomerStatus::Damaged);
    EXPECT_EQ(names, (std::vector<std::string>{"甲", "乙"}));
}

}  // namespace
}  // namespace tallyro
