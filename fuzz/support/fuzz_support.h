// What every fuzz target shares: a program folder made once per run and
// emptied after each input, message boxes answered and kept (never shown),
// the program end observed instead of taken, and a check that stops the run
// with a message, as a crash would, when a promise does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace tallyro::fuzz {

// The input as the bytes it is.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run (a finding) when `holds` is false.
void require(bool holds, std::string_view promise);

// Answers every box (OK, or No to a question) and keeps what was shown.
class AnsweredMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest& request) override;
    const std::vector<MessageRequest>& shown() const { return shown_; }
    bool anyTitled(std::string_view title) const;
    void clear() { shown_.clear(); }

private:
    std::vector<MessageRequest> shown_;
};

// Counts endProgram() calls; endProgram() still throws ProgramEnded.
class ObservedEnd : public ProgramEndService {
public:
    void programEnding() override { ++count; }
    int count = 0;
};

// The program folder of the run with the data folders the stores use.
// Installs the message and program-end services and a fixed clock.
class FuzzProgramFolder {
public:
    FuzzProgramFolder();
    ~FuzzProgramFolder();
    // Writes the bytes as a program-relative file ("\出售资料\x.bat").
    void put(std::string_view relative, std::string_view bytes) const;
    std::string get(std::string_view relative) const;
    // Removes every file the input left (the damaged copies a repair keeps too).
    void clear() const;

    AnsweredMessages messages;
    ObservedEnd programEnd;

private:
    std::string path_;
};

// The folder of this run, made on first use.
FuzzProgramFolder& programFolderOfRun();

// Runs a store operation; true when it ended the program (a repair did).
bool endsProgram(const std::function<void()>& operation);

}  // namespace tallyro::fuzz
