/*
 * Runs the conversion of the old settings file into the new one on files in a test folder and
 * compares the bytes. A conversion that succeeds shows a message and ends the program by throwing
 * ProgramEnded, so the tests catch that and then load the result with 读取设定资料. One that fails shows
 * its messages and simply returns, with both files as they were. The fixture clears the settings
 * store before a test and the write fault after it, since both outlive a test.
 */
#include "stores/settings_upgrade.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stores/record_file.h"
#include "stores/settings_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

constexpr const char* kOldFile = "\\设定.dll";
constexpr const char* kNewFile = "\\出售资料\\设定资料.bat";

const std::string kOldRecord =
    "\"4B3132\",\"1\",\"2\",\"1\",\"旧五\",\"C9\",\"A0012\",\"旧八\",\"旧九\",\"1\",\"不要\"\r\n";
// The old record of 11 items becomes one of 22: the mark 43, old items 1 to 10 in their order,
// then eleven fixed values. The eleventh old item, 不要, is dropped.
const std::string kConverted =
    "\"43\",\"4B3132\",\"1\",\"2\",\"1\",\"旧五\",\"C9\",\"A0012\",\"旧八\",\"旧九\",\"1\",\"\",\"\","
    "\"00000000000\",\"\",\"\",\"001111111111\",\"0 0 0 0 0 0\",\"\",\"\",\"\",\"\"\r\n";

class SettingsUpgradeTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetSettingsStore();
    }
    void TearDown() override {
        // Clears the fault even when a test leaves early by an exception, so that later saves are
        // not made to fail.
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }
};

TEST_F(SettingsUpgradeTest, ConvertsIntoANewFolderAndRemovesTheOldFile) {
    folder.writeBytes(kOldFile, gbk(kOldRecord));
    ASSERT_FALSE(folder.exists("\\出售资料"));
    messages.expect("已经设定记录升级成功");

    EXPECT_THROW(设定记录升级(), ProgramEnded);

    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_FALSE(folder.exists(kOldFile));
    EXPECT_EQ(folder.readBytes(kNewFile), gbk(kConverted));
    读取设定资料();
    // The mark 43 does not shift the numbering: settings[n] is old item n, so C9, the sixth, is at
    // 6.
    EXPECT_EQ(settings[1], "4B3132");
    EXPECT_EQ(settings[6], "C9");
    EXPECT_EQ(settings[10], "1");
}

// The existing line holds the running settings (the transaction number
// above all): it stays first, byte for byte, and the converted records
// follow it on lines of their own, whatever ends the file (a line end,
// none, or the end-of-file mark of an older copy).
TEST_F(SettingsUpgradeTest, AnExistingFileKeepsItsFirstLineAndTheConvertedRecordsFollowIt) {
    const std::string existing =
        "\"43\",\"\",\"0\",\"0\",\"1\",\"\",\"L442\",\"列宽\",\"\",\"\",\"0\",\"限密\",\"01\",\"\",\"\",\"\","
        "\"001111111111\",\"3 5 0 0 0 0\",\"2\",\"\",\"\",\"47\"";
    const std::string second = "\"x1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\"\r\n";
    const std::string secondConverted =
        "\"43\",\"x1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"\",\"\","
        "\"00000000000\",\"\",\"\",\"001111111111\",\"0 0 0 0 0 0\",\"\",\"\",\"\",\"\"\r\n";
    for (const char* fileEnd : {"\r\n", "", "\r\n\x1A"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(fileEnd)));
        test::TempProgramFolder fresh;
        resetSettingsStore();
        fresh.writeBytes(kNewFile, gbk(existing + fileEnd));
        fresh.writeBytes(kOldFile, gbk(kOldRecord + second));
        messages.expect("已经设定记录升级成功");

        EXPECT_THROW(设定记录升级(), ProgramEnded);

        EXPECT_EQ(fresh.readBytes(kNewFile), gbk(existing + "\r\n" + kConverted + secondConverted));
        // Two converted records now stand below the first line, yet the load must take its values
        // from that first line: the number is L442, not the C9 that the converted record has in
        // the same place.
        读取设定资料();
        EXPECT_EQ(settings[settingsElement::transactionNumber], "L442");
        EXPECT_EQ(settings[settingsElement::stockListColumns], "列宽");
        EXPECT_EQ(settings[settingsElement::restrictionPassword], "限密");
        EXPECT_EQ(settings[settingsElement::restrictedFunctions], "01");
        EXPECT_EQ(settings[settingsElement::printMemoryText], "3 5 0 0 0 0");
        EXPECT_EQ(settings[settingsElement::addressBookView], "2");
    }
}

TEST_F(SettingsUpgradeTest, FailuresTellTheUserAndLoseNothing) {
    struct Case {
        const char* name;
        std::string oldBytes;
        bool settingsExist;
        bool salesFolderIsAFile;
        bool writeFails;
    };
    const std::string existing = gbk(std::string(kConverted));
    // The first two cases have 11 + 1 = 12 items, which do not divide into records of 11. The
    // third puts a file where the folder has to go.
    const std::vector<Case> cases = {
        {"item count not a multiple of 11", gbk(kOldRecord + "\"多一项\"\r\n"), false, false, false},
        {"same with a settings file", gbk(kOldRecord + "\"多一项\"\r\n"), true, false, false},
        {"folder cannot be created", gbk(kOldRecord), false, true, false},
        {"the new file cannot be written", gbk(kOldRecord), true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempProgramFolder fresh;
        fresh.writeBytes(kOldFile, c.oldBytes);
        if (c.settingsExist) fresh.writeBytes(kNewFile, existing);
        if (c.salesFolderIsAFile) fresh.writeBytes("\\出售资料", "x");
        // The fault answers true whatever it is passed. This case shows two messages, one for the
        // write and one for the upgrade.
        if (c.writeFails) setWriteFaultForTests([](std::string_view) { return true; });
        if (c.writeFails) messages.expect("无法写入档案");
        messages.expect("升级 设定资料，发现错误");

        设定记录升级();  // returns to the start-up

        setWriteFaultForTests({});
        EXPECT_EQ(fresh.readBytes(kOldFile), c.oldBytes);
        if (c.settingsExist) EXPECT_EQ(fresh.readBytes(kNewFile), existing);
        else EXPECT_FALSE(fileExists(kNewFile));
        // When 出售资料 is itself a file there is no folder to list, so the program folder is searched
        // for leftover .tmp files instead.
        const auto names = fresh.listFolder(c.salesFolderIsAFile ? "" : "\\出售资料");
        for (const auto& name : names) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    EXPECT_EQ(programEnd.count(), 0);
}

}  // namespace
}  // namespace tallyro
