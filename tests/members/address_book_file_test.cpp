// The address book as its readers see it: 21 items a line read as text, in
// file order, and the company names of one kind.
#include "members/address_book_file.h"

#include <gtest/gtest.h>

#include "stores/record_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

// A line as the entry panel appends it: the kind, the contact, phone, fax,
// address, web address, company, services, e-mail and remark in their
// places, the mark a bare 2.
std::string appendedLine(const std::string& kind, const std::string& company,
                         const std::string& contact = "王先生") {
    return "\"" + kind + "\",\"\",\"" + contact +
           "\",\"\",\"02-1234\",\"02-5678\",\"\",\"台北市\",\"www.a.com\",\"" + company +
           "\",\"\",\"批发\",\"a@b.com\",\"\",\"\",\"\",2,\"\",\"\",\"备注\",\"\"\r\n";
}

class AddressBookFileTest : public test::StoreTest {
protected:
    void writeBook(const std::string& text) { folder.writeBytes(kAddressBookFile, test::gbk(text)); }
};

TEST_F(AddressBookFileTest, EveryItemIsReadAsTextInItsPlace) {
    writeBook(appendedLine("厂商", "大同公司", "李四"));
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 1u);
    const AddressBookEntry& e = entries[0];
    EXPECT_EQ(e.entryKind(), "厂商");
    EXPECT_EQ(e.contactName(), "李四");
    EXPECT_EQ(e.phone(), "02-1234");
    EXPECT_EQ(e.fax(), "02-5678");
    EXPECT_EQ(e.address(), "台北市");
    EXPECT_EQ(e.website(), "www.a.com");
    EXPECT_EQ(e.companyName(), "大同公司");
    EXPECT_EQ(e.services(), "批发");
    EXPECT_EQ(e.email(), "a@b.com");
    EXPECT_EQ(e.remark(), "备注");
    EXPECT_EQ(e.items[addressItem::formatMark], "2");
    EXPECT_EQ(e.items[1], "");
}

TEST_F(AddressBookFileTest, NamesOfOneKindInFileOrderWithRepeats) {
    std::string book = appendedLine("厂商", "甲") + appendedLine("客户", "丙") +
                       appendedLine("厂商", "乙") + appendedLine("服务业", "丁") +
                       appendedLine("厂商", "甲");
    // A line a rewrite copied carries its mark as quoted text.
    book += "\"客户\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"戊\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\","
            "\"\",\"\",\"\",\"\"\r\n";
    writeBook(book);
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(companyNamesOfKind(entries, kSupplierKind), (std::vector<std::string>{"甲", "乙", "甲"}));
    EXPECT_EQ(companyNamesOfKind(entries, kCustomerKind), (std::vector<std::string>{"丙", "戊"}));
    EXPECT_EQ(companyNamesOfKind(entries, kServiceKind), (std::vector<std::string>{"丁"}));
    EXPECT_TRUE(companyNamesOfKind(entries, "服务").empty()) << "kinds compare exactly";
    EXPECT_EQ(entries[5].items[addressItem::formatMark], "2");
}

TEST_F(AddressBookFileTest, AMissingFileHasNoEntries) {
    EXPECT_FALSE(addressBookExists());
    EXPECT_TRUE(readAddressBook().empty());
}

TEST_F(AddressBookFileTest, AnUnreadableFileHasNoEntries) {
    writeBook(appendedLine("厂商", "甲"));
    setReadFaultForTests([](std::string_view) { return true; });
    EXPECT_TRUE(readAddressBook().empty());
    setReadFaultForTests(nullptr);
}

TEST_F(AddressBookFileTest, AFileCutShortGivesTheEntriesBeforeTheDamage) {
    writeBook(appendedLine("厂商", "甲") + appendedLine("厂商", "乙") +
              "\"厂商\",\"\",\"张三\",\"\",\"02\"\r\n");
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].companyName(), "乙");
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace tallyro
