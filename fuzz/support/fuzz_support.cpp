/*
 * Lets store code run on many inputs in one process, in a temporary program folder and with no
 * dialog to wait for. The constructor makes the folder first and then registers the services,
 * clock and random source; the destructor unregisters the services and deletes the folder. Between
 * inputs, clear empties the data folders but leaves them standing. A failed require reads the kept
 * messages through the shared folderOfRun pointer before it aborts.
 */
#include "support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tallyro::fuzz {

namespace fs = std::filesystem;

namespace {

// The folder of the run, once made: a broken promise shows what was said.
const FuzzProgramFolder* folderOfRun = nullptr;

}  // namespace

void require(bool holds, std::string_view promise) {
    if (holds) return;
    // The view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "promise broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    if (folderOfRun)
        for (const MessageRequest& m : folderOfRun->messages.shown())
            std::fprintf(stderr, "  said (%s): %s\n", m.title.c_str(), m.text.c_str());
    // SIGABRT is one of the signals the replay driver handles, so an abort here also makes it
    // write out the current input.
    std::abort();
}

MsgAnswer AnsweredMessages::show(const MessageRequest& request) {
    shown_.push_back(request);
    return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

bool AnsweredMessages::anyTitled(std::string_view title) const {
    for (const MessageRequest& m : shown_)
        if (m.title == title) return true;
    return false;
}

FuzzProgramFolder::FuzzProgramFolder() {
    // In memory where the machine has such a folder: the stores flush every
    // file they write, which on a disk would cost most of each run.
    std::error_code noShm;
    const fs::path base = fs::is_directory("/dev/shm", noShm) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tallyro-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern must be writable and afterwards holds the
    // real name.
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    path_ = pattern;
    for (const char* sub : {"出售资料", "月结资料", "会员资料", "维修资料", "进货资料"}) fs::create_directories(fs::path(path_) / sub);
    setProgramFolder(path_);
    setMessageService(&messages);
    setProgramEndService(&programEnd);
    // With a standing clock and a constant random value, an input sees the same values on each
    // replay.
    setClock([] { return DateTime{2026, 12, 12, 12, 0, 0, 0}; });
    setRandomSource([] { return 0.5; });
    folderOfRun = this;
}

FuzzProgramFolder::~FuzzProgramFolder() {
    // The services are members of this object, so they are unregistered before it goes. The clock
    // and random lambdas capture nothing and may outlive it.
    folderOfRun = nullptr;
    setMessageService(nullptr);
    setProgramEndService(nullptr);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

namespace {

// "\出售资料\x.bat" becomes base + "/出售资料/x.bat". The parts are joined as strings because the path
// operator / would drop the base before a part that starts with a slash.
fs::path absolute(const std::string& base, std::string_view relative) {
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\') c = '/';
    return fs::path(base + (rel.starts_with('/') ? "" : "/") + rel);
}

}  // namespace

void FuzzProgramFolder::put(std::string_view relative, std::string_view bytes) const {
    std::ofstream out(absolute(path_, relative), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives "", the same as an empty file.
std::string FuzzProgramFolder::get(std::string_view relative) const {
    std::ifstream in(absolute(path_, relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FuzzProgramFolder::clear() const {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path_, ignored)) {
        if (!entry.is_directory(ignored)) {
            fs::remove(entry.path(), ignored);
            continue;
        }
        // Only the contents go: the constructor creates the data folders once, and put does not
        // create them again.
        for (const auto& file : fs::directory_iterator(entry.path(), ignored)) fs::remove_all(file.path(), ignored);
    }
}

FuzzProgramFolder& programFolderOfRun() {
    static FuzzProgramFolder folder;
    return folder;
}

// Only ProgramEnded is caught; another exception passes on to the caller.
bool endsProgram(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const ProgramEnded&) {
        resetProgramEnd();
        return true;
    }
    return false;
}

}  // namespace tallyro::fuzz
