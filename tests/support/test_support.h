// Helpers shared by the tests: a fresh temporary program folder, message
// boxes answered from a script, a settable clock and random source.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/services.h"

namespace tallyro::test {

// Answers message boxes in order from a script.  A box that comes when the
// script is empty fails the test; every box shown is kept for assertions.
class ScriptedMessages : public MessageService {
public:
    struct Expect {
        std::string textContains;  // empty: any text
        MsgAnswer answer = MsgAnswer::Ok;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    ScriptedMessages& expect(std::string textContains, MsgAnswer answer = MsgAnswer::Ok);
    // Accept any number of boxes not in the script (answering OK / No).
    void allowUnexpected(bool allow) { allowUnexpected_ = allow; }

    MsgAnswer show(const MessageRequest& request) override;

    const std::vector<MessageRequest>& shown() const { return shown_; }
    bool anyShownContaining(std::string_view text) const;
    std::size_t pending() const { return script_.size(); }

private:
    std::deque<Expect> script_;
    std::vector<MessageRequest> shown_;
    bool allowUnexpected_ = false;
    MessageService* previous_ = nullptr;
};

// Records endProgram() calls without quitting.
class ObservedProgramEnd : public ProgramEndService {
public:
    ObservedProgramEnd();
    ~ObservedProgramEnd() override;
    void programEnding() override { ++count_; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

// A temporary program folder for one test, removed afterwards; sets the
// program folder, a fixed clock and a fixed random source while it lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    const std::string& path() const { return path_; }
    // Absolute path of a program-relative path ("\出售资料\x.bat").
    std::string abs(std::string_view relative) const;
    // Writes raw bytes to a program-relative path, creating folders.
    void writeBytes(std::string_view relative, std::string_view bytes) const;
    std::string readBytes(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    // Every file name directly inside a program-relative folder ("" = the top).
    std::vector<std::string> listFolder(std::string_view relative) const;

private:
    std::string path_;
};

// Sets the clock to a fixed moment for the test's lifetime.
void setFixedClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

// UTF-8 text to code-page bytes, for building fixtures that read like text.
std::string gbk(std::string_view utf8);
// The code-page bytes of the replacement character (U+FFFD).
inline constexpr std::string_view kReplacementBytes = kReplacementCodePageBytes;
// gbk() of a text, each replacement character in it written as the byte
// 0xFF, which the code page cannot decode: "春\uFFFD香" gives B4 BA FF CF E3,
// the bytes of a name that reads back as that text.
std::string gbkWithByteFF(std::string_view utf8);

// The path of a file or folder of the project's source tree, given from its
// root ("tests/counter/fixtures"): found from any working directory, where a
// test's __FILE__ may be relative to the folder it was compiled in.
std::string sourcePath(std::string_view fromRoot);
// The bytes of file `name` in the folder "fixtures" of a test folder
// (`testFolder` such as "members").
std::string fixtureBytes(std::string_view testFolder, std::string_view name);
// The lines of a file's bytes, each without its line end (CR LF).
std::vector<std::string> fileLines(std::string_view bytes);

// Base fixture: a fresh program folder, scripted messages, observed program end.
class StoreTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScriptedMessages messages;
    ObservedProgramEnd programEnd;
    void SetUp() override { resetProgramEnd(); }
    void TearDown() override {
        EXPECT_EQ(messages.pending(), 0u) << "scripted message boxes that never came";
        resetProgramEnd();
    }
};

}  // namespace tallyro::test
