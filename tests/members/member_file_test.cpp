// The member file as the counter reads and writes it: the reader's
// statuses and limit, the counter's append and its spending rewrite.
#include "members/member_file.h"

#include <gtest/gtest.h>

#include "stores/record_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// A line of the members window (numbers quoted, reserved 0 0) and one the
// counter appended (spending bare, six empty texts).
const std::string kZhang = "\"A001\",\"2008年1月2日\",\"123.5\",\"张三\",\"0912\",\"1月1日\",\"台北\",\"10\",0,0,\"老客\"\r\n";
const std::string kLi = "\"A002\",\"2009年3月8日\",50,\"李四\",\"0933\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

class MemberFileTest : public test::StoreTest {
protected:
    void writeMembers(const std::string& utf8) { folder.writeBytes(kMemberFile, gbk(utf8)); }
    std::string members() const { return folder.readBytes(kMemberFile); }
};

TEST_F(MemberFileTest, ReadsElevenTextsPerMemberInFileOrder) {
    std::vector<MemberRecord> read;
    EXPECT_EQ(readMemberFile(read), MemberFileStatus::Missing);
    writeMembers(kZhang + kLi);
    ASSERT_EQ(readMemberFile(read), MemberFileStatus::Read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], MemberRecord::fromItems({"A001", "2008年1月2日", "123.5", "张三", "0912", "1月1日", "台北",
                                                "10", "0", "0", "老客"}));
    EXPECT_EQ(read[1].amountSpent, "50");
    EXPECT_EQ(read[1].memberName, "李四");
    EXPECT_EQ(memberKeyOf(read[0].registrationDate, read[0].memberName), "2008年1月2日张三");
}

TEST_F(MemberFileTest, ADamagedFileKeepsTheMembersBeforeTheDamage) {
    writeMembers(kZhang + kLi + "\"A003\",\"2009年3月8日\",50,\"王五\"\r\n");
    std::vector<MemberRecord> read;
    EXPECT_EQ(readMemberFile(read), MemberFileStatus::Damaged);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].memberName, "李四");

    setReadFaultForTests([](std::string_view) { return true; });
    EXPECT_EQ(readMemberFile(read), MemberFileStatus::Unreadable);
    setReadFaultForTests(nullptr);
}

TEST_F(MemberFileTest, TheReaderKeepsAtMost32500Members) {
    std::string file;
    for (int i = 0; i < kMemberLimit + 1; ++i) file += kLi;
    writeMembers(file);
    std::vector<MemberRecord> read;
    EXPECT_EQ(readMemberFile(read), MemberFileStatus::Read);
    EXPECT_EQ(read.size(), static_cast<std::size_t>(kMemberLimit));
}

TEST_F(MemberFileTest, TheCounterAppendsANewMemberWithItsSpendingBare) {
    writeMembers(kZhang);
    ASSERT_TRUE(appendCounterMember("B7", "2026年5月4日", 120.5, "王　五", "(02)1234"));
    EXPECT_EQ(members(), gbk(kZhang + "\"B7\",\"2026年5月4日\",120.5,\"王　五\",\"(02)1234\",\"\",\"\",\"\",\"\",\"\","
                                      "\"\"\r\n"));
}

TEST_F(MemberFileTest, TheSpendingRewriteRaisesOneMemberAndRewritesEveryLineTheCountersWay) {
    writeMembers(kZhang + kLi);
    const SpendingUpdate update = addCounterSpending(1, 30.25);
    EXPECT_TRUE(update.written);
    EXPECT_EQ(update.registrationDate, "2009年3月8日");
    EXPECT_EQ(members(),
              gbk("\"A001\",\"2008年1月2日\",\"123.5\",\"张三\",\"0912\",\"1月1日\",\"台北\",10,\"\",\"\",\"老客\"\r\n"
                  "\"A002\",\"2009年3月8日\",\"80.25\",\"李四\",\"0933\",\"\",\"\",0,\"\",\"\",\"\"\r\n"));
    EXPECT_FALSE(folder.exists("\\会员资料\\会员客户_bat"));
}

TEST_F(MemberFileTest, AMemberLineNotInTheFileRaisesNobody) {
    writeMembers(kZhang);
    const SpendingUpdate update = addCounterSpending(5, 30);
    EXPECT_TRUE(update.written);
    EXPECT_FALSE(update.registrationDate.has_value());
    EXPECT_NE(members().find(gbk("\"123.5\"")), std::string::npos);
}

TEST_F(MemberFileTest, AFailedOrUnreadableRewriteLeavesTheFile) {
    writeMembers(kZhang + kLi);
    setWriteFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户.bat");
    EXPECT_FALSE(addCounterSpending(0, 1).written);
    setWriteFaultForTests(nullptr);
    EXPECT_EQ(members(), gbk(kZhang + kLi));

    writeMembers(kZhang + "\"A003\",\"x\"\r\n");
    messages.expect("读取错误");
    const SpendingUpdate update = addCounterSpending(0, 1);
    EXPECT_FALSE(update.written);
    EXPECT_FALSE(update.registrationDate.has_value());
    EXPECT_EQ(members(), gbk(kZhang + "\"A003\",\"x\"\r\n"));
}

}  // namespace
}  // namespace tallyro
