// The repair of a damaged store file: the cut of a line into fields, the
// lines kept, dropped and changed, the copy of the damaged file, and the
// messages before and after.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/self_repair.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

TEST(RepairSplit, CutsAtCommasAndKeepsSpacesAsIdeographic) {
    struct Case { const char* line; std::vector<std::string> fields; };
    const Case cases[] = {
        {"\"a b\",12,\"\"", {"a\u3000b", "12", ""}},
        {"\"x\",,\"y\"", {"x", "", "y"}},
        {"plain", {"plain"}},
        {"\"q\"\"q\",1", {"qq", "1"}},
        {",", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(repairSplit(c.line), c.fields) << c.line;
}

class SelfRepairTest : public test::StoreTest {
protected:
    RepairSpec spec(SaveGuard* guard = nullptr) {
        RepairSpec s;
        s.path = "\\出售资料\\x.bat";
        s.fieldCount = 3;
        s.warning = "读取 测试档案时 发现错误，程式将自动修复错误";
        s.completion = "完成 : 测试 档案修复，程式将自动关闭，请重新执行";
        s.toItems = [](const std::vector<std::string>& f) {
            return std::vector<Item>{T(f[0]), T(f[1]), I(static_cast<int>(numberOf(f[2])))};
        };
        s.guard = guard;
        return s;
    }
};

TEST_F(SelfRepairTest, KeepsExactlyTheSoundLinesAndEndsTheProgram) {
    const std::string damaged = gbk("\"a b\",\"x\",1\r\n\"broken\",2\r\n\r\n\"c\",\"y\",3\r\n\"d\",\"z\",4,5\r\n");
    folder.writeBytes("\\出售资料\\x.bat", damaged);
    messages.expect("发现错误").expect("完成 : 测试");
    EXPECT_THROW(SelfRepair(spec()), ProgramEnded);
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat"), gbk("\"a\u3000b\",\"x\",1\r\n\"c\",\"y\",3\r\n"));
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat.损坏1"), damaged);
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(messages.shown()[0].title, "自动修复提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown()[1].title, "完成修复提示");
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::Information);
}

// Both messages keep the store's own words and go on to name the lines the
// repair drops, counted from 1 as an editor counts them (an empty line and
// each kind of line end included), and the copy the damaged file is kept in.
TEST_F(SelfRepairTest, BothMessagesNameTheDroppedLinesAndTheCopy) {
    struct Case {
        const char* name;
        std::string file;
        std::string dropped;  // as both messages name it
        std::string copy;
        bool earlierCopy = false;
        std::size_t keepAtMost = 0;
    };
    std::string many;
    for (int i = 1; i <= 12; ++i) many += "bad" + std::to_string(i) + "\r\n\"a\",\"b\"," + std::to_string(i) + "\r\n";
    const Case cases[] = {
        {"y.bat", "\"a\",\"x\",1\r\nbroken\r\n\r\n\"c\",\"y\",3\r\n\"d\",\"z\",4,5\r\n", "无法读取的第 2、5 行",
         "y.bat.损坏1"},
        // Lines ended by LF or CR alone; a copy is there already.
        {"z.zip", "\"a\",\"x\",1\nbroken\r\"c\",\"y\",3\n\nbad\n", "无法读取的第 2、5 行", "z.zip.损坏2", true},
        // More than ten dropped: the first ten and the count.
        {"many.bat", many, "无法读取的第 1、3、5、7、9、11、13、15、17、19 等 12 行", "many.bat.损坏1"},
        // A store that keeps at most two lines.
        {"cut.zip", "\"a\",\"x\",1\r\nbad\r\n\"b\",\"x\",2\r\n\r\n\"c\",\"x\",3\r\nbad\r\n",
         "无法读取的第 2 行及第 5 行起超出容量的资料 (最多保留 2 行)", "cut.zip.损坏1", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RepairSpec s = spec();
        s.path = std::string("\\出售资料\\") + c.name;
        s.keepAtMost = c.keepAtMost;
        if (c.earlierCopy) folder.writeBytes(s.path + ".损坏1", "first");
        folder.writeBytes(s.path, c.file);
        const std::size_t before = messages.shown().size();
        messages.expect("").expect("");
        EXPECT_THROW(SelfRepair(s), ProgramEnded);
        ASSERT_EQ(messages.shown().size(), before + 2);
        EXPECT_EQ(messages.shown()[before].text, s.warning + "\r\n修复时将删除" + c.dropped + "\r\n原档案将另存为 " + c.copy);
        EXPECT_EQ(messages.shown()[before + 1].text, s.completion + "\r\n已删除" + c.dropped + "\r\n原档案已另存为 " + c.copy);
        EXPECT_TRUE(folder.exists(std::string("\\出售资料\\") + c.copy));
    }
}

// A kept line the repair writes with other items than a reader takes from
// it as it stands is changed, and both messages name it with the dropped
// ones: a stray quote left out, a blank made U+3000, a text cut short
// closed, a comma inside a text made a separator, a value put in.  How an
// item is written (a number in quotes or bare, a line end of CR alone) is
// no change.  The file is written as before.
TEST_F(SelfRepairTest, BothMessagesNameTheChangedLinesWithTheDroppedOnes) {
    std::string many, manyRepaired;
    for (int i = 1; i <= 12; ++i) {
        many += "\"a b\",\"x\"," + std::to_string(i) + "\r\n";
        manyRepaired += "\"a\u3000b\",\"x\"," + std::to_string(i) + "\r\n";
    }
    struct Case {
        const char* name;
        std::string file;
        std::string repaired;
        std::string before;  // what the warning says the repair will do
        std::string after;   // what the completion says it did
    };
    const Case cases[] = {
        {"a stray quote",
         "\"a\",\"x\",1\r\nbroken\r\n\"绿\"源清爽酱油\",\"y\",3\r\n\"c\",\"z\",4\r\n",
         "\"a\",\"x\",1\r\n\"绿源清爽酱油\",\"y\",3\r\n\"c\",\"z\",4\r\n",
         "修复时将删除无法读取的第 2 行，修改 第 3 行", "已删除无法读取的第 2 行，修改 第 3 行"},
        {"nothing dropped", "\"a b\",\"x\",1\r\n\"c\",\"y\",2\r\n\"d\",\"z,w\"\r\n\"e\",\"v\",\"5\r\n",
         "\"a\u3000b\",\"x\",1\r\n\"c\",\"y\",2\r\n\"d\",\"z\",0\r\n\"e\",\"v\",5\r\n",
         "修复时不删除任何资料行，将修改 第 1、3、4 行", "没有删除任何资料行，已修改 第 1、3、4 行"},
        {"the form only", "\"a\",\"x\",\"1\"\r\"b\",y,2\n", "\"a\",\"x\",1\r\n\"b\",\"y\",2\r\n",
         "修复时不删除任何资料行", "没有删除任何资料行"},
        {"more than ten", many + "bad\r\n", manyRepaired,
         "修复时将删除无法读取的第 13 行，修改 第 1、2、3、4、5、6、7、8、9、10 等 12 行",
         "已删除无法读取的第 13 行，修改 第 1、2、3、4、5、6、7、8、9、10 等 12 行"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RepairSpec s = spec();
        s.path = std::string("\\出售资料\\") + c.name + ".bat";
        folder.writeBytes(s.path, gbk(c.file));
        const std::size_t before = messages.shown().size();
        messages.expect("").expect("");
        EXPECT_THROW(SelfRepair(s), ProgramEnded);
        ASSERT_EQ(messages.shown().size(), before + 2);
        const std::string copy = std::string(c.name) + ".bat.损坏1";
        EXPECT_EQ(messages.shown()[before].text, s.warning + "\r\n" + c.before + "\r\n原档案将另存为 " + copy);
        EXPECT_EQ(messages.shown()[before + 1].text, s.completion + "\r\n" + c.after + "\r\n原档案已另存为 " + copy);
        EXPECT_EQ(folder.readBytes(s.path), gbk(c.repaired));
        EXPECT_EQ(folder.readBytes(s.path + ".损坏1"), gbk(c.file));
    }
}

// The repair's own mark, written whatever the line held, is no change; any
// other item it puts in is one.
TEST_F(SelfRepairTest, ItsOwnMarkIsNoChange) {
    for (const bool ownMark : {true, false}) {
        SCOPED_TRACE(ownMark);
        RepairSpec s = spec();
        s.toItems = [](const std::vector<std::string>& f) { return std::vector<Item>{T(f[0]), T(f[1]), I(42)}; };
        if (ownMark) s.ownMarkItem = 2;
        folder.writeBytes(s.path, "\"a\",\"x\",43\r\n\"b\",\"y\",42\r\nbad\r\n");
        messages.expect("").expect("");
        EXPECT_THROW(SelfRepair(s), ProgramEnded);
        EXPECT_EQ(messages.shown().back().text, s.completion + "\r\n已删除无法读取的第 3 行" +
                                                    (ownMark ? "" : "，修改 第 1 行") +
                                                    "\r\n原档案已另存为 x.bat.损坏1");
        EXPECT_EQ(folder.readBytes(s.path), "\"a\",\"x\",42\r\n\"b\",\"y\",42\r\n");
        deleteFile(s.path + ".损坏1");
    }
}

// Nothing sound: the warning says the file stays as it is.
TEST_F(SelfRepairTest, TheWarningSaysWhenNothingCanBeKept) {
    folder.writeBytes("\\出售资料\\x.bat", "bad\r\nworse,1\r\n");
    messages.expect("");
    EXPECT_EQ(SelfRepair(spec()), RepairOutcome::NothingKept);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, spec().warning + "\r\n档案中没有一行可以读取，档案保持原状，未修复");
}

// A text the repair leaves as it was is written with the bytes it was read
// from, an undecodable byte included; a text it changes (a space, bytes that
// join into another character once a quote between them is left out) is
// written anew.
TEST_F(SelfRepairTest, ATextLeftAsItWasKeepsTheBytesItWasReadFrom) {
    folder.writeBytes("\\出售资料\\x.bat", "\"a\xFF\",\"b c\xFF\",1\r\nbroken\r\n\"\xFF\",x\"y\",2\r\n\"\xC1\"\xA1\",\"\",3\r\n");
    messages.expect("发现错误").expect("完成 : 测试");
    EXPECT_THROW(SelfRepair(spec()), ProgramEnded);
    const std::string replaced = "\x84\x31\xA4\x37";
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat"),
              "\"a\xFF\",\"b\xA1\xA1" "c" + replaced + "\",1\r\n\"\xFF\",\"xy\",2\r\n\"" + replaced + replaced +
                  "\",\"\",3\r\n");
}

TEST_F(SelfRepairTest, EarlierDamagedCopiesAreNeverOverwritten) {
    folder.writeBytes("\\出售资料\\x.bat.损坏1", "first");
    folder.writeBytes("\\出售资料\\x.bat", "\"a\",\"b\",1\r\nbad\r\n");
    messages.expect("").expect("");
    EXPECT_THROW(SelfRepair(spec()), ProgramEnded);
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat.损坏1"), "first");
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat.损坏2"), "\"a\",\"b\",1\r\nbad\r\n");
}

TEST_F(SelfRepairTest, NothingKeptLeavesTheFileAndRefusesLaterSaves) {
    folder.writeBytes("\\出售资料\\x.bat", "bad\r\nworse,1\r\n");
    SaveGuard guard;
    messages.expect("发现错误");
    EXPECT_EQ(SelfRepair(spec(&guard)), RepairOutcome::NothingKept);
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat"), "bad\r\nworse,1\r\n");
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_TRUE(guard.refused());
    messages.expect("无法储存");
    EXPECT_FALSE(guard.allowSave("测试档案"));
}

TEST_F(SelfRepairTest, KeepsSoundLinesBeyondTheStoreCapacity) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "\"n" + std::to_string(i) + "\",\"v\"," + std::to_string(i) + "\r\n";
    text += "broken\r\n";
    folder.writeBytes("\\出售资料\\x.bat", text);
    messages.expect("").expect("");
    EXPECT_THROW(SelfRepair(spec()), ProgramEnded);
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat"), text.substr(0, text.size() - 8));
}

TEST_F(SelfRepairTest, AFailedRewriteKeepsTheDamagedFile) {
    const std::string damaged = "\"a\",\"b\",1\r\nbad\r\n";
    folder.writeBytes("\\出售资料\\x.bat", damaged);
    SaveGuard guard;
    setWriteFaultForTests([](std::string_view path) { return path == "\\出售资料\\x.bat"; });
    messages.expect("发现错误").expect("无法写入档案");
    EXPECT_EQ(SelfRepair(spec(&guard)), RepairOutcome::WriteFailed);
    setWriteFaultForTests({});
    EXPECT_EQ(folder.readBytes("\\出售资料\\x.bat"), damaged);
    EXPECT_TRUE(guard.refused());
    EXPECT_EQ(programEnd.count(), 0);
}

}  // namespace
}  // namespace tallyro
