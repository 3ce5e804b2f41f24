/*
 * Swaps the program's process-wide services for controllable ones while a test's objects live, and
 * turns text and files into the raw bytes that tests compare. Constructors install a replacement
 * and destructors take it out again, so the services follow the lifetime of these objects. File
 * access goes through one path conversion, which places program-relative paths under the temporary
 * folder. The free functions at the end hold no state, apart from the one that sets the clock.
 */
#include "support/test_support.h"

#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/bytes_as_read.h"
#include "platform/codepage.h"

namespace tallyro::test {

namespace fs = std::filesystem;

// ---- ScriptedMessages ------------------------------------------------------

ScriptedMessages::ScriptedMessages() : previous_(messageService()) { setMessageService(this); }

ScriptedMessages::~ScriptedMessages() {
    // Putting back the service found at construction lets scripts nest, provided they are
    // destroyed in the reverse order of their creation.
    setMessageService(previous_ == this ? nullptr : previous_);
}

ScriptedMessages& ScriptedMessages::expect(std::string textContains, MsgAnswer answer) {
    script_.push_back({std::move(textContains), answer});
    return *this;
}

MsgAnswer ScriptedMessages::show(const MessageRequest& request) {
    // Recorded before anything is checked, so unexpected boxes and boxes with the wrong text also
    // appear in shown().
    shown_.push_back(request);
    const MsgAnswer fallback = request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    if (script_.empty()) {
        if (!allowUnexpected_)
            ADD_FAILURE() << "unexpected message box: [" << request.title << "] " << request.text;
        return fallback;
    }
    // The front entry is used up by whatever box comes, even when its text does not match; its
    // answer is still returned, so the program under test carries on after the failure is noted.
    // allowUnexpected() matters only once the script is empty.
    Expect next = script_.front();
    script_.pop_front();
    if (!next.textContains.empty() && request.text.find(next.textContains) == std::string::npos)
        ADD_FAILURE() << "message box \"" << request.text << "\" does not contain \""
                      << next.textContains << "\"";
    return next.answer;
}

bool ScriptedMessages::anyShownContaining(std::string_view text) const {
    for (const auto& m : shown_)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

// ---- ObservedProgramEnd ----------------------------------------------------

ObservedProgramEnd::ObservedProgramEnd() { setProgramEndService(this); }
ObservedProgramEnd::~ObservedProgramEnd() { setProgramEndService(nullptr); }

// ---- TempProgramFolder -----------------------------------------------------

TempProgramFolder::TempProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "tallyro-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in pattern itself and returns a pointer into it,
    // so path_ must take a copy.
    char* made = ::mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot create a temporary folder");
    path_ = made;
    setProgramFolder(path_);
    forgetBytesAsRead();  // a fresh folder is a fresh run of the program
    setFixedClock(2026, 12, 12);
    setRandomSource([] { return 0.5; });
}

TempProgramFolder::~TempProgramFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, as an exception leaving a
    // destructor would end the whole test run.
    fs::remove_all(path_, ec);
    setProgramFolder("");
    setClock({});
    setRandomSource({});
}

std::string TempProgramFolder::abs(std::string_view relative) const {
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\') c = '/';
    // With the slashes turned, "\a\x.bat" and "a/x.bat" both end as "/a/x.bat" below path_, and an
    // empty path becomes "/".
    if (rel.empty() || rel[0] != '/') rel.insert(rel.begin(), '/');
    return path_ + rel;
}

void TempProgramFolder::writeBytes(std::string_view relative, std::string_view bytes) const {
    fs::path p = abs(relative);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempProgramFolder::readBytes(std::string_view relative) const {
    std::ifstream in(abs(relative), std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened reads as an empty string, so use exists() to tell it from an
    // empty file.
    s << in.rdbuf();
    return s.str();
}

bool TempProgramFolder::exists(std::string_view relative) const { return fs::exists(abs(relative)); }

std::vector<std::string> TempProgramFolder::listFolder(std::string_view relative) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(relative.empty() ? path_ : abs(relative), ec))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so sorting makes lists comparable. Subfolder names are
    // included, and a folder that cannot be opened gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

void setFixedClock(int year, int month, int day, int hour, int minute, int second) {
    // Captured by value because the clock is called after this function has returned.
    setClock([=] { return DateTime{year, month, day, hour, minute, second, 0}; });
}

std::string gbk(std::string_view utf8) { return toCodePage(utf8); }

std::string sourcePath(std::string_view fromRoot) { return (fs::path(TALLYRO_SOURCE_DIR) / fromRoot).string(); }

std::string fixtureBytes(std::string_view testFolder, std::string_view name) {
    const fs::path path = fs::path(sourcePath("tests")) / testFolder / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> fileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.emplace_back(bytes.substr(start, end - start));
        // Steps over CR LF: "a\r\nb" gives "a" from 0, then "b" from 3. A closing CR LF adds no
        // empty last line, while a lone LF stays inside its line.
        start = end + 2;
    }
    return lines;
}

std::string gbkWithByteFF(std::string_view utf8) {
    std::string bytes = gbk(utf8);
    for (std::size_t at; (at = bytes.find(kReplacementBytes)) != std::string::npos;)
        bytes.replace(at, kReplacementBytes.size(), "\xFF");
    return bytes;
}

}  // namespace tallyro::test
