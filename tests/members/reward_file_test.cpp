// The points table on disk: reading its rows (a damaged file too) and
// writing its seventeen lines through the atomic replace.
#include "members/reward_file.h"

#include <gtest/gtest.h>

#include "stores/record_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

class RewardFileTest : public test::StoreTest {
protected:
    // The write fault is shared by the whole test program, so it is cleared here even after a test
    // that stopped at an ASSERT. Left set, it would make later tests' writes fail too.
    void TearDown() override {
        setWriteFaultForTests(nullptr);
        test::StoreTest::TearDown();
    }
    void writeTable(const std::string& utf8) { folder.writeBytes(kRewardFile, gbk(utf8)); }
    std::string table() const { return folder.readBytes(kRewardFile); }
};

TEST_F(RewardFileTest, ReadsTheItemsARowUsesAsTheyStand) {
    // A missing file gives no value at all, which callers can tell apart from a table with empty
    // rows.
    EXPECT_FALSE(readRewardFile().has_value());
    writeTable("10,\"兑换商品\",\"水杯\",2,\"\",\"\",\"蓝色\",100,32\r\n"
               "50,\"打折优惠\",\"9\",0,\"\",\"\",\"\",100,32\r\n");
    const auto rows = readRewardFile();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    // The row keeps items 1 to 4, 7 and 8 of the line as text without their quotes. The two empty
    // texts and the closing 32 are not part of it.
    EXPECT_EQ((*rows)[0], (RewardRow{"10", "兑换商品", "水杯", "2", "蓝色", "100"}));
    EXPECT_EQ((*rows)[1], (RewardRow{"50", "打折优惠", "9", "0", "", "100"}));
}

TEST_F(RewardFileTest, ADamagedFileReadsSeventeenRowsAtMostAndShortLinesWithEmptyItems) {
    std::string file = "5,\"兑换商品\"\r\n";  // a line cut short
    // With the short line in front the file has 18 lines. Index 16 is the row of i = 16 with
    // amount 116; the row of i = 17 with 117 is left out.
    for (int i = 1; i < 18; ++i)
        file += std::to_string(i) + ",\"打折优惠\",\"9\",0,\"\",\"\",\"\"," + std::to_string(100 + i) + ",32\r\n";
    writeTable(file);
    const auto rows = readRewardFile();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 17u);
    EXPECT_EQ((*rows)[0], (RewardRow{"5", "兑换商品", "", "", "", ""}));
    EXPECT_EQ((*rows)[16].amountPerPoint, "116");  // the 18th line is not read
}

TEST_F(RewardFileTest, WritesSeventeenLinesOfNineItemsWithNumbersBareAndMark32) {
    std::vector<RewardRow> rows(2);
    // Numbers are written by value: "010" becomes 10 and "2.50" becomes 2.5. The row's own amount
    // gives way to the argument, "100.0", written as 100 on each line.
    rows[0] = {"010", "兑换商品", "水杯", "2.50", "旧\"款", "ignored"};
    rows[1] = {"50", "打折优惠", "9", "", "", ""};
    ASSERT_TRUE(writeRewardFile(rows, "100.0"));
    std::string expected = "10,\"兑换商品\",\"水杯\",2.5,\"\",\"\",\"旧款\",100,32\r\n"
                           "50,\"打折优惠\",\"9\",0,\"\",\"\",\"\",100,32\r\n";
    for (int i = 2; i < kRewardRowCount; ++i) expected += "0,\"优惠方式\",\"\",0,\"\",\"\",\"\",100,32\r\n";
    EXPECT_EQ(table(), gbk(expected));
}

TEST_F(RewardFileTest, AQuoteInTheGoodsOrTheRemarkIsLeftOutSoTheLineStillReads) {
    std::vector<RewardRow> rows = {{"7", "兑换商品", "\"大\"杯", "1", "a\"b", ""}};
    ASSERT_TRUE(writeRewardFile(rows, "10"));
    const auto read = readRewardFile();
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 17u);
    EXPECT_EQ((*read)[0].rewardItem, "大杯");
    EXPECT_EQ((*read)[0].rewardRemark, "ab");
    EXPECT_EQ((*read)[0].amountPerPoint, "10");
}

TEST_F(RewardFileTest, AFailedWriteLeavesTheOldTableAndSaysSo) {
    writeTable("10,\"兑换商品\",\"水杯\",2,\"\",\"\",\"\",100,32\r\n");
    const std::string before = table();
    // The fault strikes the points table alone. Without it, the empty rows passed below would
    // replace the whole table.
    setWriteFaultForTests([](std::string_view path) { return path == kRewardFile; });
    messages.expect("积分优惠.bat");
    EXPECT_FALSE(writeRewardFile({}, "5"));
    EXPECT_EQ(table(), before);
}

TEST_F(RewardFileTest, TheFirstWriteMakesTheFolder) {
    ASSERT_FALSE(folder.exists("\\会员资料"));
    ASSERT_TRUE(writeRewardFile({}, ""));
    const std::string written = table();
    // An empty amount is written as 0, like the points and stock of a padded row.
    EXPECT_EQ(written.substr(0, written.find("\r\n")), gbk("0,\"优惠方式\",\"\",0,\"\",\"\",\"\",0,32"));
}

}  // namespace
}  // namespace tallyro
