// The member file as the counter reads and writes it: the reader's
// statuses and limit, the counter's append and its spending rewrite.
#include "members/member_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "stores/record_file.h"
#include "stores/record_lines.h"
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

TEST_F(MemberFileTest, ADamagedLineCostsOnlyItselfAndAnUnreadableFileNothingIsRead) {
    writeMembers(kZhang + "\"A003\",\"2009年3月8日\",50,\"王五\"\r\n" + kLi);
    std::vector<MemberRecord> read;
    EXPECT_EQ(readMemberFile(read), MemberFileStatus::Damaged);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].memberName, "张三");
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

TEST_F(MemberFileTest, TheSpendingRewriteCountsMembersAsTheListsDoBlankLinesForNobody) {
    // A blank line (a lone CR here) once took an item of the rewrite's count
    // while the member lists skip it: the rewrite refused a file the lists read.
    writeMembers("\r" + kZhang + "\r\n" + kLi);
    std::vector<MemberRecord> listed;
    ASSERT_EQ(readMemberFile(listed), MemberFileStatus::Read);
    ASSERT_EQ(listed.size(), 2u);
    const SpendingUpdate update = addCounterSpending(1, 30.25);
    EXPECT_TRUE(update.written);
    EXPECT_EQ(update.registrationDate, listed[1].registrationDate);
    EXPECT_EQ(members(),
              gbk("\"A001\",\"2008年1月2日\",\"123.5\",\"张三\",\"0912\",\"1月1日\",\"台北\",10,\"\",\"\",\"老客\"\r\n"
                  "\"A002\",\"2009年3月8日\",\"80.25\",\"李四\",\"0933\",\"\",\"\",0,\"\",\"\",\"\"\r\n"));
}

TEST_F(MemberFileTest, AFailedOrUnreadableRewriteLeavesTheFile) {
    writeMembers(kZhang + kLi);
    setWriteFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户.bat");
    EXPECT_FALSE(addCounterSpending(0, 1).written);
    setWriteFaultForTests(nullptr);
    EXPECT_EQ(members(), gbk(kZhang + kLi));

    setReadFaultForTests([](std::string_view) { return true; });
    messages.expect("无法开启档案");
    const SpendingUpdate update = addCounterSpending(0, 1);
    setReadFaultForTests(nullptr);
    EXPECT_FALSE(update.written);
    EXPECT_FALSE(update.registrationDate.has_value());
    EXPECT_EQ(members(), gbk(kZhang + kLi));
}

// ---- What the members window reads and writes ----

TEST_F(MemberFileTest, TheWindowsReadTakesBareAndQuotedNumbersAlike) {
    writeMembers(kZhang + kLi + "\"A3\",\"2010年1月1日\",7.5,\"王五\",\"\",\"\",\"\",3,0,0,\"一行\"\r\n");
    std::vector<MemberRecord> members(5, MemberRecord::fromItems({"旧的"}));
    const MemberFileContent read = readMemberFileContent(members);
    EXPECT_EQ(read.status, MemberFileStatus::Read);
    ASSERT_EQ(read.count, 3u);
    EXPECT_EQ(members.size(), 5u);  // the records past the count are left to the caller
    EXPECT_EQ(members[0].cardNumber, "A001");
    EXPECT_EQ(members[0].amountSpent, "123.5");
    EXPECT_EQ(members[0].pointsRedeemed, "10");
    EXPECT_EQ(members[1].amountSpent, "50");
    EXPECT_EQ(members[1].pointsRedeemed, "");
    EXPECT_EQ(members[2].amountSpent, "7.5");
    EXPECT_EQ(members[2].pointsRedeemed, "3");
    EXPECT_EQ(members[2].remark, "一行");
    EXPECT_FALSE(read.full);
    EXPECT_TRUE(read.keptLines.damagedLines().empty());
}

// The file is read strictly a line at a time: a remark over two lines (a
// text opened on one line and closed on the next) is two damaged lines, a
// blank line counts for no line, and the members after them are read.
TEST_F(MemberFileTest, TheWindowsReadNamesEveryDamagedLineAndReadsEveryOtherMember) {
    const std::string twoLines = "\"A2\",\"2009年3月8日\",50,\"李四\",\"\",\"\",\"\",\"\",\"\",\"\",\"上\r\n下\"\r\n";
    writeMembers(kZhang + twoLines + "\r\n\"A3\",\"x\"\r\n" + kLi);
    std::vector<MemberRecord> members;
    const MemberFileContent read = readMemberFileContent(members);
    EXPECT_EQ(read.status, MemberFileStatus::Damaged);
    EXPECT_EQ(read.keptLines.damagedLines(), (std::vector<long>{2, 3, 5}));
    ASSERT_EQ(read.count, 2u);
    EXPECT_EQ(members[1].memberName, "李四");
    EXPECT_EQ(members[1].cardNumber, "A002");
}

// A quote inside a name ("王"五") is no closing quote: the line is named as
// damaged, as a line cut short is, not read as a member called 王; the
// counter's spending rewrite raises the member after it and keeps the line
// as it stands, and a new member is added after the lines, which keep their
// bytes.
TEST_F(MemberFileTest, AStrayQuoteInsideATextIsADamagedLineThatStaysAsItStands) {
    const std::string stray = "\"A003\",\"2009年3月8日\",50,\"王\"五\",\"0933\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    writeMembers(kZhang + stray + kLi);
    std::vector<MemberRecord> read;
    const MemberFileContent content = readMemberFileContent(read);
    EXPECT_EQ(content.status, MemberFileStatus::Damaged);
    EXPECT_EQ(content.keptLines.damagedLines(), std::vector<long>{2});
    EXPECT_EQ(content.count, 2u);

    const SpendingUpdate update = addCounterSpending(1, 30.25);
    EXPECT_TRUE(update.written);
    EXPECT_EQ(update.registrationDate, "2009年3月8日");
    EXPECT_EQ(members(),
              gbk("\"A001\",\"2008年1月2日\",\"123.5\",\"张三\",\"0912\",\"1月1日\",\"台北\",10,\"\",\"\",\"老客\"\r\n" +
                  stray + "\"A002\",\"2009年3月8日\",\"80.25\",\"李四\",\"0933\",\"\",\"\",0,\"\",\"\",\"\"\r\n"));

    const std::string before = members();
    ASSERT_TRUE(appendCounterMember("A004", "2026年1月1日", 0, "赵六", "0955"));
    EXPECT_TRUE(members().starts_with(before));
}

// The test program finds its fixture whatever folder it runs in (the build
// folder, or the program folder a test moves to), not only the one it was
// compiled in.
TEST_F(MemberFileTest, TheDamagedLinesFixtureIsFoundFromAnyWorkingDirectory) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const std::string file = test::fixtureBytes("members", "damaged-lines-3-6-9.bat");
    std::filesystem::current_path(before);
    EXPECT_EQ(test::fileLines(file).size(), 12u);
}

// The finding: a stray quote in line 3, line 6 ending inside an opened
// text, line 9 cut inside a text.  Each is named, every other member read,
// and every change (the counter's spending, the window's modify and delete
// of another member) keeps them byte for byte, each before the member that
// followed it.
TEST_F(MemberFileTest, DamagedLinesThreeSixAndNineAreNamedAndKeptByEveryChange) {
    const std::string file = test::fixtureBytes("members", "damaged-lines-3-6-9.bat");
    const std::vector<std::string> lines = test::fileLines(file);
    ASSERT_EQ(lines.size(), 12u);
    folder.writeBytes(kMemberFile, file);
    std::vector<MemberRecord> read;
    MemberFileContent content = readMemberFileContent(read);
    EXPECT_EQ(content.status, MemberFileStatus::Damaged);
    EXPECT_EQ(content.keptLines.damagedLines(), (std::vector<long>{3, 6, 9}));
    ASSERT_EQ(content.count, 9u);
    EXPECT_EQ(read[2].cardNumber, "88000003");
    EXPECT_EQ(read[6].cardNumber, "88000009") << "the member after line 9";
    EXPECT_EQ(read[8].cardNumber, "88000011");

    const auto damagedLinesStay = [&](const std::string& after, std::size_t linesLeftOut) {
        const std::vector<std::string> now = test::fileLines(after);
        ASSERT_EQ(now.size(), lines.size() - linesLeftOut);
        for (std::size_t line : {3u, 6u, 9u}) EXPECT_EQ(now[line - 1 - linesLeftOut], lines[line - 1]) << line;
    };
    const SpendingUpdate update = addCounterSpending(6, 10);
    EXPECT_TRUE(update.written);
    damagedLinesStay(members(), 0);
    EXPECT_NE(members().find(gbk("\"88000009\",\"2015年1月22日\",\"628.7\"")), std::string::npos);

    content = readMemberFileContent(read);
    read[7].phone = "0999";
    ASSERT_TRUE(rewriteMemberFile(std::span<const MemberRecord>(read.data(), content.count), content.keptLines));
    damagedLinesStay(members(), 0);
    content = readMemberFileContent(read);
    ASSERT_TRUE(rewriteMemberFileWithout(std::span<const MemberRecord>(read.data(), content.count), 0,
                                         content.keptLines));
    damagedLinesStay(members(), 1);
}

TEST_F(MemberFileTest, ATextTypedOnSeveralLinesIsWrittenOnOneLine) {
    MemberRecord a = MemberRecord::fromItems({"A1", "2026年1月2日", "0", "张三", "", "", "", "", "", "", "一行\r\n二行"});
    ASSERT_TRUE(appendMember(a));
    ASSERT_TRUE(rewriteMemberFile(std::vector<MemberRecord>{a, a}, {}));
    EXPECT_EQ(test::fileLines(members()).size(), 2u);
    std::vector<MemberRecord> read;
    ASSERT_EQ(readMemberFile(read), MemberFileStatus::Read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].remark, "一行\u3000二行");
}

TEST_F(MemberFileTest, TheLinesPastTheLimitAreKeptAsTheyStand) {
    std::string file;
    for (int i = 0; i < kMemberLimit; ++i) file += kLi;
    writeMembers(file);
    std::vector<MemberRecord> members;
    MemberFileContent read = readMemberFileContent(members);
    EXPECT_TRUE(read.full);
    EXPECT_FALSE(read.keptLines.keptPastTheTable());

    const std::string past = "\"Z\",\"2011年1月1日\",9,\"最后\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"";
    writeMembers(file + past + "\r\n");
    read = readMemberFileContent(members);
    EXPECT_TRUE(read.full);
    EXPECT_EQ(read.count, static_cast<std::size_t>(kMemberLimit));
    EXPECT_TRUE(read.keptLines.keptPastTheTable());
    EXPECT_TRUE(read.keptLines.damagedLines().empty()) << "a line past the limit is not damaged";
    std::string written;
    LinesAsTheyStand asTheyStand;
    read.keptLines.write(written, read.count, [](std::size_t, std::string&) {}, asTheyStand);
    EXPECT_EQ(written, gbk(past) + "\r\n");
}

TEST_F(MemberFileTest, TheWindowsThreeWritesLineByLine) {
    writeMembers(kZhang);
    MemberRecord a = MemberRecord::fromItems({"A1", "2026年1月2日", "12.5", "张　三", "0912", "1990年1月1日", "台北",
                                              "3", "x", "y", "备注"});
    MemberRecord b = MemberRecord::fromItems({"", "2026年2月3日", "0", "李四", "", "", "", "", "", "", ""});
    const std::vector<MemberRecord> table = {a, b};

    ASSERT_TRUE(rewriteMemberFile(table, {}));
    EXPECT_EQ(members(), gbk("\"A1\",\"2026年1月2日\",\"12.5\",\"张　三\",\"0912\",\"1990年1月1日\",\"台北\",\"3\",0,0,"
                             "\"备注\"\r\n"
                             "\"\",\"2026年2月3日\",\"0\",\"李四\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"));

    // A line kept after both members (damaged: two items) stays after them.
    KeptLines kept;
    kept.read(gbk(kZhang + kZhang + "\"kept\",1\r\n"), kMemberFieldCount,
              [](std::string_view, const std::vector<std::string_view>&) { return true; });
    ASSERT_TRUE(rewriteMemberFileWithout(table, 1, kept));
    const std::string afterDelete = gbk("\"A1\",\"2026年1月2日\",\"12.5\",\"张　三\",\"0912\",\"1990年1月1日\",\"台北\",\"3\",\"\","
                             "\"\",\"备注\"\r\n\"kept\",1\r\n");
    EXPECT_EQ(members(), afterDelete);

    ASSERT_TRUE(appendMember(b));
    EXPECT_EQ(members(), afterDelete + gbk("\"\",\"2026年2月3日\",0,\"李四\",\"\",\"\",\"\",0,\"\",\"\",\"\"\r\n"));
}

TEST_F(MemberFileTest, TheFirstAppendCreatesTheFolderAndTheFileAndDeletingTheOnlyMemberLeavesNothing) {
    MemberRecord a = MemberRecord::fromItems({"", "2026年1月2日", "", "张三", "", "", "", "", "", "", ""});
    ASSERT_TRUE(appendMember(a));
    EXPECT_EQ(members(), gbk("\"\",\"2026年1月2日\",0,\"张三\",\"\",\"\",\"\",0,\"\",\"\",\"\"\r\n"));
    ASSERT_TRUE(rewriteMemberFileWithout(std::vector<MemberRecord>{a}, 0, {}));
    EXPECT_TRUE(folder.exists(kMemberFile));
    EXPECT_EQ(members(), "");
    std::vector<MemberRecord> read;
    EXPECT_EQ(readMemberFileContent(read).count, 0u);
}

TEST_F(MemberFileTest, AFailedWindowWriteLeavesTheFileAsItWas) {
    writeMembers(kZhang + kLi);
    setWriteFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户.bat").expect("会员客户.bat").expect("会员客户.bat");
    std::vector<MemberRecord> read;
    readMemberFile(read);
    EXPECT_FALSE(rewriteMemberFile(read, {}));
    EXPECT_FALSE(rewriteMemberFileWithout(read, 0, {}));
    EXPECT_FALSE(appendMember(read[0]));
    setWriteFaultForTests(nullptr);
    EXPECT_EQ(members(), gbk(kZhang + kLi));
}

}  // namespace
}  // namespace tallyro
