/*
 * Checks how named options travel between a file of quoted name and value pairs and the table
 * namedOptions. A test typically puts bytes into the test folder, loads them with 载入选项档案, sets an
 * option with 写入选项档案, then compares the table, the file's bytes or both. The table, its count and
 * the write fault outlive a single test, so the fixture resets them. A message the store will show
 * has to be announced with messages.expect before the call that causes it.
 */
#include "stores/options_store.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

const char* kFile = "\\出售资料\\toop.zip";

class OptionsStoreTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetNamedOptions();
    }
    void TearDown() override {
        resetNamedOptions();
        // An empty function takes away the fault a test has set; left in place, it would make
        // writes fail in the tests after it.
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }
    // The literals here are UTF-8 but the file holds code-page bytes, so content is converted on
    // the way in, and expected bytes need gbk as well.
    void writeFile(const std::string& utf8) { folder.writeBytes(kFile, gbk(utf8)); }
    std::string file() const { return folder.readBytes(kFile); }
    std::vector<std::pair<std::string, std::string>> table() const {
        std::vector<std::pair<std::string, std::string>> pairs;
        // Only the entries below namedOptionCount are compared; what lies in the slots after it
        // doesn't matter.
        for (int i = 0; i < namedOptionCount; ++i)
            pairs.emplace_back(namedOptions[i].optionName, namedOptions[i].optionValue);
        return pairs;
    }
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST_F(OptionsStoreTest, LoadsThePairsInFileOrder) {
    writeFile("\"售完列印\",\"1\"\r\n\"出售勾选\",\"110011001100\"\r\n\"售完设定\",\"0\"\r\n");
    载入选项档案();
    EXPECT_EQ(table(), (Pairs{{"售完列印", "1"}, {"出售勾选", "110011001100"}, {"售完设定", "0"}}));
}

TEST_F(OptionsStoreTest, AMissingFileLeavesTheTableEmptyAndSaysNothing) {
    载入选项档案();
    EXPECT_EQ(namedOptionCount, 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(OptionsStoreTest, AnOddItemCountKeepsTheCompletePairs) {
    writeFile("\"售完列印\",\"1\"\r\n\"售完设定\"\r\n");
    载入选项档案();
    EXPECT_EQ(table(), (Pairs{{"售完列印", "1"}}));
    EXPECT_EQ(programEnd.count(), 0);

    // The next new option rewrites the file, so the half pair cannot take
    // the new name as its value.
    ASSERT_TRUE(写入选项档案("出售勾选", "111111111111"));
    EXPECT_EQ(file(), gbk("\"售完列印\",\"1\"\r\n\"出售勾选\",\"111111111111\"\r\n"));
}

// A quote inside a value ("1111"11111111") is no closing quote: the line is
// named, the pairs before it stand, and no setting rewrites or appends to
// the file, which would lose the pairs after it or hide a new one behind it.
TEST_F(OptionsStoreTest, AStrayQuoteInsideATextIsNamedAndTheFileKeptAsItStands) {
    const std::string bytes = gbk("\"售完列印\",\"1\"\r\n\"出售勾选\",\"1111\"11111111\"\r\n\"售完设定\",\"1\"\r\n");
    folder.writeBytes(kFile, bytes);
    messages.expect("toop.zip 第 2 行");
    载入选项档案();
    EXPECT_EQ(table(), (Pairs{{"售完列印", "1"}}));

    // One message for each refused setting: 售完列印 was loaded and would need a rewrite, while 售完设定
    // stands after the damaged line, is not in the table and would be appended.
    messages.expect("无法储存").expect("无法储存");
    EXPECT_FALSE(写入选项档案("售完列印", "0"));
    EXPECT_FALSE(写入选项档案("售完设定", "0"));
    EXPECT_EQ(file(), bytes);
    EXPECT_EQ(table(), (Pairs{{"售完列印", "1"}}));
}

TEST_F(OptionsStoreTest, FlagsFollowOnlyAValueThatReadsAsOne) {
    struct Case { const char* value; bool flag; };
    // The value counts as a number equal to 1: "1.0" sets the flag though its text differs from
    // "1", and "2" does not though it isn't zero.
    const std::vector<Case> cases = {
        {"1", true}, {"0", false}, {"2", false}, {"", false}, {"1.0", true}, {"abc", false},
    };
    for (const auto& c : cases) {
        resetNamedOptions();
        writeFile(std::string("\"售完列印\",\"") + c.value + "\"\r\n\"售完设定\",\"" + c.value + "\"\r\n");
        载入选项档案();
        deriveOptionFlags();
        EXPECT_EQ(printAfterSale, c.flag) << "value \"" << c.value << "\"";
        EXPECT_EQ(dropSoldOut, c.flag) << "value \"" << c.value << "\"";
    }
}

TEST_F(OptionsStoreTest, SettingANewNameAppendsOneLine) {
    writeFile("\"售完列印\",\"1\"\r\n");
    载入选项档案();
    ASSERT_TRUE(写入选项档案("售完设定", "0"));
    EXPECT_EQ(file(), gbk("\"售完列印\",\"1\"\r\n\"售完设定\",\"0\"\r\n"));
    EXPECT_EQ(table(), (Pairs{{"售完列印", "1"}, {"售完设定", "0"}}));
}

TEST_F(OptionsStoreTest, SettingAKnownNameRewritesTheFileInOrder) {
    writeFile("\"售完列印\",\"1\"\r\n\"售完设定\",\"0\"\r\n\"出售勾选\",\"000000000000\"\r\n");
    载入选项档案();
    // Setting the same name to 1, 0 and 1 again must leave one line for it, in its old place
    // between the other two.
    ASSERT_TRUE(写入选项档案("售完设定", "1"));
    ASSERT_TRUE(写入选项档案("售完设定", "0"));
    ASSERT_TRUE(写入选项档案("售完设定", "1"));
    EXPECT_EQ(file(), gbk("\"售完列印\",\"1\"\r\n\"售完设定\",\"1\"\r\n\"出售勾选\",\"000000000000\"\r\n"));
}

TEST_F(OptionsStoreTest, ANameHeldTwiceGivesBothPairsTheValue) {
    writeFile("\"售完列印\",\"0\"\r\n\"出售勾选\",\"1\"\r\n\"售完列印\",\"0\"\r\n");
    载入选项档案();
    ASSERT_TRUE(写入选项档案("售完列印", "1"));
    EXPECT_EQ(file(), gbk("\"售完列印\",\"1\"\r\n\"出售勾选\",\"1\"\r\n\"售完列印\",\"1\"\r\n"));
}

TEST_F(OptionsStoreTest, TheFirstSettingCreatesTheFile) {
    folder.writeBytes("\\出售资料\\keep", "");
    ASSERT_TRUE(写入选项档案("售完列印", "1"));
    EXPECT_EQ(file(), gbk("\"售完列印\",\"1\"\r\n"));
    EXPECT_EQ(namedOptionCount, 1);
}

TEST_F(OptionsStoreTest, ALoadStoppedAtTheCapacityRefusesRewrites) {
    std::string content;
    // Makes 选项0 to 选项201, 202 pairs, which is more than the table takes.
    for (int i = 0; i < 202; ++i) content += "\"选项" + std::to_string(i) + "\",\"0\"\r\n";
    writeFile(content);
    messages.expect("201");
    载入选项档案();
    EXPECT_EQ(namedOptionCount, kNamedOptionCapacity);

    messages.expect("无法储存 选项档案");
    // 选项0 is in the table, yet a rewrite from the table would drop the pairs that did not fit, so
    // even a known name is refused and keeps its "0".
    EXPECT_FALSE(写入选项档案("选项0", "1"));
    EXPECT_EQ(namedOptions[0].optionValue, "0");
    messages.expect("201");
    EXPECT_FALSE(写入选项档案("新选项", "1"));
    EXPECT_EQ(file(), gbk(content));
}

TEST_F(OptionsStoreTest, AFailedWriteIsReportedAndChangesNothing) {
    writeFile("\"售完列印\",\"1\"\r\n");
    载入选项档案();
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案").expect("无法写入档案");
    // The first call changes a known name and the second adds a new one, so both ways of writing
    // meet the fault; the table must still match the file afterwards.
    EXPECT_FALSE(写入选项档案("售完列印", "0"));
    EXPECT_FALSE(写入选项档案("售完设定", "1"));
    EXPECT_EQ(table(), (Pairs{{"售完列印", "1"}}));
    EXPECT_EQ(file(), gbk("\"售完列印\",\"1\"\r\n"));
}

}  // namespace
}  // namespace tallyro
