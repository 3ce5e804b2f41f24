// A byte the code page cannot decode (0xFF) in a record's name: a rewrite
// of its file that changes another record writes the untouched record back
// byte for byte, in every file a window rewrites whole.
#include <functional>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/address_book_file.h"
#include "platform/codepage.h"
#include "members/member_file.h"
#include "monthend/credit_customer_file.h"
#include "purchases/purchase_file.h"
#include "purchases/purchase_records.h"
#include "repairs/repair_store.h"
#include "stores/record_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// "张", 0xFF, "三": a name whose middle byte decodes to nothing.
std::string brokenName() { return gbk("张") + "\xFF" + gbk("三"); }

struct Case {
    const char* store;
    std::string path;
    // The untouched record's line, in the form the store's rewrite writes
    // it (the file's first), and the line of the other record.
    std::string untouched;
    std::string other;
    // The change of the other record through the store's own rewrite, and
    // a text of its new line that shows it was written.
    std::function<bool()> change;
    std::string changedText;
};

const std::string kPurchases = "\\进货资料\\2024年3月进货记录.bat";

std::vector<Case> cases() {
    std::vector<Case> all;
    all.push_back({"repairs", kRepairFile,
                   "\"0\",\"" + brokenName() + gbk("\",\"0912\",\"2024年1月1日\",\"手机\",\"1000\",\"屏幕\",\"\",\"2024年1月2日\",\"\",\"\",\"\",\"\",\"\",30"),
                   gbk("0,\"李四\",\"0913\",\"2024年1月1日\",\"相机\",\"900\",\"镜头\",\"\",\"2024年1月3日\",\"\",\"\",\"\",\"\",\"\",50\r\n"),
                   [] {
                       RepairTable table;
                       loadRepairFile(table);
                       RepairRecord done;
                       done.repairedDate = "2024年1月5日";
                       done.repairFee = "120";
                       done.repairPlace = "本店";
                       markRepaired(table.repairRecords[1], done);
                       return rewriteRepairFile(table);
                   },
                   gbk("\"2024年1月5日\",\"120\"")});
    const std::string member = "\"\",\"2024年1月1日\",\"100\",\"" + brokenName() + "\",\"0912\",\"\",\"\",\"0\",0,0,\"\"";
    const std::string counterMember = "\"\",\"2024年1月1日\",\"100\",\"" + brokenName() + "\",\"0912\",\"\",\"\",0,\"\",\"\",\"\"";
    const std::string otherMember = gbk("\"8\",\"2024年2月1日\",50,\"李四\",\"0913\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    all.push_back({"members (members window)", kMemberFile, member, otherMember,
                   [] {
                       std::vector<MemberRecord> members;
                       const MemberFileContent content = readMemberFileContent(members);
                       members.resize(content.count);
                       members[1].phone = "0999";
                       return rewriteMemberFile(members, content.linesPastLimit);
                   },
                   "\"0999\""});
    all.push_back({"members (counter)", kMemberFile, counterMember, otherMember,
                   [] { return addCounterSpending(1, 25).written; }, "\"75\""});
    all.push_back({"address book", kAddressBookFile,
                   gbk("\"厂商\",\"\",\"王\",\"\",\"02\",\"\",\"\",\"台北\",\"\",\"") + brokenName() +
                       gbk("\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"\",\"\",\"\",\"\""),
                   gbk("\"客户\",\"\",\"李\",\"\",\"03\",\"\",\"\",\"高雄\",\"\",\"乙商行\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"),
                   [] {
                       AddressBookEntry edited;
                       edited.items[addressItem::entryKind] = kCustomerKind;
                       edited.items[addressItem::companyName] = "乙商行二";
                       return rewriteAddressBook(1, &edited);
                   },
                   gbk("\"乙商行二\"")});
    all.push_back({"credit customers", kCreditCustomerFile,
                   "\"" + brokenName() + gbk("\",\"0912\",\"\",\"\",\"台北\",\"\",0,0,0,0,40"),
                   gbk("\"李四\",\"0913\",\"\",\"\",\"高雄\",\"\",0,0,0,0,40\r\n"),
                   [] {
                       std::vector<CreditCustomerRecord> customers;
                       readCreditCustomers(customers);
                       customers[1].phone1 = "0999";
                       return rewriteCreditCustomers(customers);
                   },
                   "\"0999\""});
    all.push_back({"purchases", kPurchases,
                   gbk("\"甲公司\",\"2024年3月1日\",\"饮料\",\"") + brokenName() +
                       gbk("\",\"瓶装\",\"5\",\"10\",\"50\",\"月结\",\"\",\"\",35"),
                   gbk("\"甲公司\",\"2024年3月2日\",\"饮料\",\"可乐\",\"罐装\",\"2\",\"10\",\"20\",\"现金\",\"\",\"\",35\r\n"),
                   [] {
                       std::vector<PurchaseRecord> records;
                       readPurchaseFile(kPurchases, records);
                       PurchaseRecord changed = records[1];
                       changed.quantity = "12";
                       changed.amount = "24";
                       return replaceRecordLine(kPurchases, {records[1], 3, 1}, changed) == RecordLineChange::Done;
                   },
                   "\"12\",\"24\""});
    return all;
}

class UndecodableBytesTest : public test::StoreTest {};

TEST_F(UndecodableBytesTest, ARewriteWritesAnUntouchedRecordBackByteForByte) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.store);
        const std::string untouched = c.untouched + "\r\n";
        folder.writeBytes(c.path, untouched + c.other);
        ASSERT_TRUE(c.change());
        const std::string bytes = folder.readBytes(c.path);
        EXPECT_TRUE(bytes.starts_with(untouched)) << fromCodePage(bytes);
        EXPECT_NE(bytes.find(c.changedText), std::string::npos) << "the change is written";
    }
    // A record in another form (as an append wrote it) is brought to the
    // rewrite's form, its texts keeping their bytes.
    const std::pair<std::string, std::function<bool()>> appended[] = {
        {kRepairFile, cases()[0].change}, {kMemberFile, cases()[1].change}, {kAddressBookFile, cases()[3].change}};
    const std::string appendedLines[] = {
        "0,\"" + brokenName() + gbk("\",\"0912\",\"2024年1月1日\",\"手机\",\"1000\",\"屏幕\",\"\",\"2024年1月2日\",\"\",\"\",\"\",\"\",\"\",50\r\n"),
        "\"\",\"2024年1月1日\",100,\"" + brokenName() + "\",\"0912\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
        gbk("\"厂商\",\"\",\"王\",\"\",\"02\",\"\",\"\",\"台北\",\"\",\"") + brokenName() +
            gbk("\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n")};
    const std::string others[] = {cases()[0].other, cases()[1].other, cases()[3].other};
    for (std::size_t i = 0; i < std::size(appended); ++i) {
        SCOPED_TRACE(appended[i].first);
        folder.writeBytes(appended[i].first, appendedLines[i] + others[i]);
        ASSERT_TRUE(appended[i].second());
        EXPECT_NE(folder.readBytes(appended[i].first).find("\"" + brokenName() + "\""), std::string::npos);
    }
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace tallyro
