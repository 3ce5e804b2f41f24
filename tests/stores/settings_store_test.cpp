/*
 * Checks loading, saving and repairing the settings file through the global settings array, which
 * a load fills and a save writes out. Each test puts bytes on disk in GBK, or leaves the file out,
 * then calls the load and compares the array, the file and the messages shown. A line of the wrong
 * length goes through the repair, which ends the program by throwing ProgramEnded, so those tests
 * queue the expected messages before they load.
 */
#include "stores/settings_store.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

constexpr const char* kFile = "\\出售资料\\设定资料.bat";

// A settings line as the store writes it: 19 elements, "", "" and "47".
const std::string kLine =
    "\"43\",\"4B3132\",\"1\",\"2\",\"1\",\"保留五\",\"C17\",\"11111111111\",\"保留八\",\"保留九\","
    "\"0\",\"\",\"11111111\",\"00000000000\",\"1200 3000 4500 6000\",\"\",\"001111111111\","
    "\"7 1 0 0 0 0\",\"00000000000\",\"\",\"\",\"47\"\r\n";

class SettingsStoreTest : public test::StoreTest {
protected:
    // The settings outlive a single test, so they are reset once the base fixture is ready.
    void SetUp() override {
        StoreTest::SetUp();
        resetSettingsStore();
    }
    // The fault set by the failing-write test captures a local of that test by reference, so it
    // must be cleared before the base teardown runs.
    void TearDown() override {
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }
};

TEST_F(SettingsStoreTest, LoadsTheFirstRecordOnly) {
    folder.writeBytes(kFile, gbk(kLine + "\"其后的记录\"\r\n"));
    读取设定资料();
    EXPECT_EQ(settings[settingsElement::formatStamp], "43");
    EXPECT_EQ(settings[settingsElement::userPassword], "4B3132");
    // Elements count from 0: "43" is element 0, so the sixth item of the line is element 5.
    EXPECT_EQ(settings[5], "保留五");
    EXPECT_EQ(settings[settingsElement::transactionNumber], "C17");
    EXPECT_EQ(settings[settingsElement::stockWindowLayout], "1200 3000 4500 6000");
    EXPECT_EQ(settings[settingsElement::printMemoryText], "7 1 0 0 0 0");
    EXPECT_EQ(settings[settingsElement::addressBookView], "00000000000");
}

TEST_F(SettingsStoreTest, SaveWritesExactlyOneLineWithReservedElementsUnchanged) {
    // Lines after the first, as an upgrade may have left them.
    folder.writeBytes(kFile, gbk(kLine + kLine + kLine));
    读取设定资料();
    ASSERT_TRUE(储存设定资料());
    EXPECT_EQ(folder.readBytes(kFile), gbk(kLine));
}

// The 21 items are 18 elements and the three closing ones. The repair puts an empty element 18
// before those three, giving 19 + 3 = 22, and leaves the other items as they were.
TEST_F(SettingsStoreTest, LineOf21ItemsIsRepairedTo22AndTheProgramEnds) {
    // An element short: the old 18 elements then "", "", "47".
    const std::string damaged = gbk(
        "\"43\",\"\",\"1\",\"2\",\"1\",\"\",\"C17\",\"\",\"\",\"\",\"0\",\"\",\"11111111\","
        "\"00000000000\",\"\",\"\",\"001111111111\",\"0 0 0 0 0 0\",\"\",\"\",\"47\"\r\n");
    folder.writeBytes(kFile, damaged);
    messages.expect("读取软体设定，发现错误").expect("完成 : 设定记录 档案修复");

    EXPECT_THROW(读取设定资料(), ProgramEnded);

    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(folder.readBytes(kFile),
              gbk("\"43\",\"\",\"1\",\"2\",\"1\",\"\",\"C17\",\"\",\"\",\"\",\"0\",\"\",\"11111111\","
                  "\"00000000000\",\"\",\"\",\"001111111111\",\"0 0 0 0 0 0\",\"\",\"\",\"\",\"47\"\r\n"));
    EXPECT_EQ(settings[settingsElement::addressBookView], "");
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);
    const auto& completion = messages.shown().back();
    EXPECT_EQ(completion.title, "完成修复提示");
    EXPECT_NE(completion.text.find("\r\n若依然故障 请删除程式目录下的 \\出售资料\\设定资料.bat"),
              std::string::npos);
}

TEST_F(SettingsStoreTest, AMissingFileLeavesTheSettingsAndSaysNothing) {
    // A value set beforehand shows that the load neither clears nor replaces it.
    settings[settingsElement::transactionNumber] = "C17";
    读取设定资料();
    EXPECT_EQ(settings[settingsElement::transactionNumber], "C17");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_FALSE(folder.exists(kFile));
}

TEST_F(SettingsStoreTest, FileThatCannotBeOpenedEndsTheProgramWithoutWriting) {
    // A folder under the file's own name makes the open fail although the path exists.
    std::filesystem::create_directories(folder.abs(kFile));
    messages.expect("无法开启 设定记录档案");
    EXPECT_THROW(读取设定资料(), ProgramEnded);
    EXPECT_FALSE(fileExists(kFile));
    EXPECT_TRUE(folderExists(kFile));
    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(SettingsStoreTest, RepairWhoseWriteFailsSaysNoCompletion) {
    const std::string damaged = gbk("\"43\",\"\"\r\n");
    folder.writeBytes(kFile, damaged);
    const std::string full = fullPath(kFile);
    // Both sides go through fullPath, so a relative and an absolute form of the path match alike.
    setWriteFaultForTests([&](std::string_view path) { return fullPath(path) == full; });
    messages.expect("读取软体设定，发现错误").expect("无法写入档案");

    EXPECT_THROW(读取设定资料(), ProgramEnded);

    EXPECT_EQ(folder.readBytes(kFile), damaged);
    EXPECT_FALSE(messages.anyShownContaining("完成"));
}

}  // namespace
}  // namespace tallyro
