#include "stores/record_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/bytes_as_read.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_lines.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr char kCtrlZ = '\x1A';

std::set<RecordReader*>& openReaders() {
    static std::set<RecordReader*> readers;
    return readers;
}

std::set<RecordWriter*>& openWriters() {
    static std::set<RecordWriter*> writers;
    return writers;
}

std::function<bool(std::string_view)>& writeFault() {
    static std::function<bool(std::string_view)> fault;
    return fault;
}

std::function<bool(std::string_view)>& readFault() {
    static std::function<bool(std::string_view)> fault;
    return fault;
}

std::function<void(std::string_view)>& writeStepHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

// Marks the next call that changes the disk, for tests that stop there.
void writeStep(std::string_view path) {
    if (writeStepHook()) writeStepHook()(path);
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string parentFolder(const std::string& full) {
    auto slash = full.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : full.substr(0, slash);
}

void reportWriteFailure(std::string_view path, const std::string& detail) {
    showCritical("无法写入档案 " + std::string(path) + "\r\n" + detail +
                     "\r\n原档案保持不变，请检查磁碟空间或档案权限",
                 "错误提示");
}

// Writes all bytes to an open descriptor; false on any short or failed write.
bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::string& folder) {
    writeStep(folder);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string temporaryNameFor(const std::string& full) {
    static unsigned long counter = 0;
    return full + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

// Removes the temporaries of `full` that a rewrite stopped by a crash left
// beside it (only one instance of the program runs, so none is in use).
void removeStaleTemporaries(const std::string& full) {
    const std::string folder = parentFolder(full);
    const std::string prefix = full.substr(folder.size() + 1) + ".~";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.starts_with(prefix) && name.ends_with(".tmp")) {
            writeStep(full);
            ::unlink((folder + "/" + std::string(name)).c_str());
        }
    }
    ::closedir(dir);
}

std::string numberItemText(const Item& item) {
    switch (item.kind) {
    case ItemKind::Integer:
    case ItemKind::Byte:
        return std::to_string(roundHalfEven(item.number));
    default:
        return numberText(item.number);
    }
}

// The bytes a quoted text holding the replacement character's bytes was
// read from: those of the whole text, or of the texts read that it joins.
std::optional<std::string> bytesOfTextAsRead(std::string_view item) {
    if (const std::optional<std::string_view> whole = bytesAsRead(item)) return std::string(*whole);
    return joinedBytesAsRead(item);
}

// A text read from bytes the code page cannot decode goes into every line
// written as it was read, also into a new line that copies it from another
// file, alone or joined with other texts (a stock item's key in a product's
// links, a member's key in a sales line): each quoted text of `bytes` in
// the replacement character's bytes takes the bytes it was read from.  A
// damaged line is written as it stands.  Returns `bytes`, or `scratch`
// holding them with the texts put back.
std::string_view withTextsAsRead(std::string_view bytes, std::string& scratch,
                                 const LinesAsTheyStand& asTheyStand = {}) {
    if (!anyBytesAsRead() || bytes.find(kReplacementCodePageBytes) == std::string_view::npos) return bytes;
    std::size_t copied = 0;
    auto kept = asTheyStand.begin();
    const auto standsAsItIs = [&](std::string_view line) {
        const auto start = static_cast<std::size_t>(line.data() - bytes.data());
        while (kept != asTheyStand.end() && kept->second <= start) ++kept;
        return kept != asTheyStand.end() && kept->first <= start;
    };
    forEachRecordLine(bytes, [&](std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
        if (damaged || line.find(kReplacementCodePageBytes) == std::string_view::npos || standsAsItIs(line))
            return true;
        for (const std::string_view item : items) {
            const auto at = static_cast<std::size_t>(item.data() - bytes.data());
            const bool quoted = at > 0 && bytes[at - 1] == '"' && at + item.size() < bytes.size() &&
                                bytes[at + item.size()] == '"';
            if (!quoted || item.find(kReplacementCodePageBytes) == std::string_view::npos) continue;
            const std::optional<std::string> read = bytesOfTextAsRead(item);
            if (!read) continue;
            (scratch += bytes.substr(copied, at - copied)) += *read;
            copied = at + item.size();
        }
        return true;
    });
    if (copied == 0) return bytes;
    scratch += bytes.substr(copied);
    return scratch;
}

}  // namespace

// ---- Paths and the file system --------------------------------------------

std::string fullPath(std::string_view relativePath) {
    std::string rel(relativePath);
    for (char& c : rel)
        if (c == '\\') c = '/';
    const std::string& base = programFolder();
    if (!base.empty() && rel.rfind(base + "/", 0) == 0) return rel;
    if (rel.empty() || rel[0] != '/') rel.insert(rel.begin(), '/');
    return base + rel;
}

bool fileExists(std::string_view path) {
    struct stat st {};
    return ::stat(fullPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(std::string_view path) {
    struct stat st {};
    return ::stat(fullPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool deleteFile(std::string_view path) {
    writeStep(path);
    return ::unlink(fullPath(path).c_str()) == 0;
}

bool renameFile(std::string_view oldPath, std::string_view newPath) {
    writeStep(oldPath);
    return ::rename(fullPath(oldPath).c_str(), fullPath(newPath).c_str()) == 0;
}

bool createFolder(std::string_view path) {
    writeStep(path);
    ::mkdir(fullPath(path).c_str(), 0777);
    return folderExists(path);
}

bool readFileBytes(std::string_view path, std::string& bytes) {
    if (readFault() && readFault()(path)) return false;
    int fd = ::open(fullPath(path).c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    ::close(fd);
    return true;
}

void setWriteFaultForTests(std::function<bool(std::string_view path)> shouldFail) {
    writeFault() = std::move(shouldFail);
}

void setReadFaultForTests(std::function<bool(std::string_view path)> shouldFail) {
    readFault() = std::move(shouldFail);
}

void setWriteStepHookForTests(std::function<void(std::string_view path)> hook) {
    writeStepHook() = std::move(hook);
}

bool replaceFileContent(std::string_view path, std::string_view written) {
    return replaceFileContent(path, written, {});
}

bool replaceFileContent(std::string_view path, std::string_view written, const LinesAsTheyStand& asTheyStand) {
    std::string scratch;
    const std::string_view bytes = withTextsAsRead(written, scratch, asTheyStand);
    const std::string full = fullPath(path);
    const std::string temp = temporaryNameFor(full);
    writeStep(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        reportWriteFailure(path, std::strerror(errno));
        return false;
    }
    writeStep(path);
    bool ok = writeAll(fd, bytes.substr(0, bytes.size() / 2));
    if (ok && writeFault() && writeFault()(path)) {
        errno = ENOSPC;
        ok = false;
    }
    if (ok) writeStep(path);
    ok = ok && writeAll(fd, bytes.substr(bytes.size() / 2));
    if (ok) writeStep(path);
    ok = ok && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok) writeStep(path);
    if (ok && ::rename(temp.c_str(), full.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        writeStep(path);
        ::unlink(temp.c_str());
        reportWriteFailure(path, std::strerror(savedErrno));
        return false;
    }
    syncFolder(parentFolder(full));
    removeStaleTemporaries(full);
    return true;
}

namespace {

// Where the appended lines go in a file whose bytes are `existing`, and what
// goes before them, so that they start a line of their own: an end-of-file
// mark of an older copy (Ctrl-Z), which after them would be read as an
// item, is replaced; a last line without its line end gets CR LF, and one
// cut short inside a quoted text is closed first, before its line end.
struct AppendPlace {
    std::size_t at = 0;
    std::string separator;
};

AppendPlace appendPlace(std::string_view existing, LineEnds lineEnds) {
    std::string_view kept = existing;
    while (!kept.empty() && kept.back() == kCtrlZ) kept.remove_suffix(1);
    AppendPlace place;
    place.at = kept.size();
    if (kept.empty()) return place;
    if (lineEnds == LineEnds::InsideTexts && endsInsideQuotedText(kept)) {
        // Closed where its line ends, as a reader ends it: the text takes
        // in no line end.
        while (place.at > 0 && isLineEnd(kept[place.at - 1])) --place.at;
        place.separator = "\"\r\n";
    } else if (!isLineEnd(kept.back())) {
        place.separator = "\r\n";
    }
    return place;
}

}  // namespace

std::string withLinesAppended(std::string_view existing, std::string_view lines) {
    const AppendPlace place = appendPlace(existing, LineEnds::InsideTexts);
    std::string bytes;
    bytes.reserve(place.at + place.separator.size() + lines.size());
    ((bytes += existing.substr(0, place.at)) += place.separator) += lines;
    return bytes;
}

bool appendFileContent(std::string_view path, std::string_view written, LineEnds lineEnds) {
    std::string scratch;
    const std::string_view bytes = withTextsAsRead(written, scratch);
    const std::string full = fullPath(path);
    writeStep(path);
    int fd = ::open(full.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        reportWriteFailure(path, std::strerror(errno));
        return false;
    }
    struct stat before {};
    ::fstat(fd, &before);
    std::string existing(static_cast<std::size_t>(std::max<off_t>(before.st_size, 0)), '\0');
    if (::pread(fd, existing.data(), existing.size(), 0) != static_cast<ssize_t>(existing.size())) {
        const int readErrno = errno ? errno : EIO;
        ::close(fd);
        reportWriteFailure(path, std::strerror(readErrno));
        return false;
    }
    const AppendPlace place = appendPlace(existing, lineEnds);
    const auto kept = static_cast<off_t>(place.at);
    writeStep(path);
    bool ok = !(writeFault() && writeFault()(path)) && (kept == before.st_size || ::ftruncate(fd, kept) == 0) &&
              writeAll(fd, place.separator + std::string(bytes));
    if (ok) writeStep(path);
    ok = ok && ::fsync(fd) == 0;
    int savedErrno = ok ? 0 : (errno ? errno : ENOSPC);
    if (!ok) {
        // Take back a partly written line, and put back what the lines were
        // to replace, so the file is as it was.
        writeStep(path);
        const std::string_view replaced = std::string_view(existing).substr(place.at);
        if (::ftruncate(fd, kept) != 0 || !writeAll(fd, replaced)) savedErrno = errno;
    }
    ::close(fd);
    if (!ok) reportWriteFailure(path, std::strerror(savedErrno));
    return ok;
}

bool copyFileForBackup(std::string_view path, std::string_view copyPath) {
    const std::string source = fullPath(path), target = fullPath(copyPath);
    if (!(writeFault() && writeFault()(copyPath))) {
        const std::string held = temporaryNameFor(target);
        writeStep(copyPath);
        if (::link(source.c_str(), held.c_str()) == 0) {
            writeStep(copyPath);
            if (::rename(held.c_str(), target.c_str()) == 0) {
                syncFolder(parentFolder(target));
                return true;
            }
            ::unlink(held.c_str());
        }
    }
    // No hard links here: the bytes are written again.
    std::string bytes;
    if (!readFileBytes(path, bytes)) {
        reportWriteFailure(copyPath, "无法读取 " + std::string(path) + " : " + std::strerror(errno));
        return false;
    }
    return replaceFileContent(copyPath, bytes);
}

// ---- Items -----------------------------------------------------------------

std::string recordLine(const std::vector<Item>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) line.push_back(',');
        const Item& item = items[i];
        if (item.kind == ItemKind::Text) {
            appendQuoted(line, item.text);
        } else {
            line += numberItemText(item);
        }
    }
    return line;
}

Item oneLineText(std::string_view s) { return T(onOneLine(s, "\u3000")); }

char* writeQuotedCodePage(std::string_view text, char* out) {
    *out = '"';
    char* end = writeCodePageWithout(text, '"', out + 1);
    *end = '"';
    return end + 1;
}

void appendQuotedCodePage(std::string& bytes, std::string_view text) {
    const std::size_t start = bytes.size();
    bytes.resize(start + maxQuotedItemSize(text.size()));
    const char* end = writeQuotedCodePage(text, bytes.data() + start);
    bytes.resize(static_cast<std::size_t>(end - bytes.data()));
}

void appendQuotedLine(std::string& bytes, std::span<const std::string* const> texts, std::string_view tail) {
    std::size_t room = tail.size();
    for (const std::string* text : texts) room += maxQuotedItemSize(text->size());
    const std::size_t start = bytes.size();
    bytes.resize(start + room);
    char* p = bytes.data() + start;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) *p++ = ',';
        p = writeQuotedCodePage(*texts[i], p);
    }
    std::memcpy(p, tail.data(), tail.size());
    p += tail.size();
    bytes.resize(static_cast<std::size_t>(p - bytes.data()));
}

namespace {

// A text's size before its bytes: one byte below 0xFF, else 0xFF and the
// size's own bytes.
std::size_t sizedLength(std::size_t size) { return (size < 0xFF ? 1 : 1 + sizeof size) + size; }

char* writeSized(std::string_view text, char* out) {
    const std::size_t size = text.size();
    if (size < 0xFF) {
        *out++ = static_cast<char>(size);
    } else {
        *out++ = '\xFF';
        std::memcpy(out, &size, sizeof size);
        out += sizeof size;
    }
    std::memcpy(out, text.data(), size);
    return out + size;
}

// Most texts of a row are short: they are compared a word at a time
// without a call.
[[gnu::always_inline]] inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    const auto same = [a, b]<typename Word>(Word, std::size_t at) {
        Word x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x == y;
    };
    if (n > 64) return std::memcmp(a, b, n) == 0;
    if (n >= 8) {
        for (std::size_t at = 0; at + 8 < n; at += 8)
            if (!same(std::uint64_t{}, at)) return false;
        return same(std::uint64_t{}, n - 8);
    }
    if (n >= 4) return same(std::uint32_t{}, 0) && same(std::uint32_t{}, n - 4);
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

bool sameSizedTexts(std::string_view kept, std::span<const std::string* const> texts) {
    for (const std::string* text : texts) {
        if (kept.empty()) return false;
        std::size_t size = static_cast<unsigned char>(kept[0]);
        kept.remove_prefix(1);
        if (size == 0xFF) {
            if (kept.size() < sizeof size) return false;
            std::memcpy(&size, kept.data(), sizeof size);
            kept.remove_prefix(sizeof size);
        }
        if (size != text->size() || kept.size() < size || !sameBytes(kept.data(), text->data(), size))
            return false;
        kept.remove_prefix(size);
    }
    return kept.empty();
}

}  // namespace

RecordLineCache::Line& RecordLineCache::lineOf(std::size_t row) {
    if (row >= lines_.size()) lines_.resize(row + 1);
    return lines_[row];
}

// The texts' sizes and bytes, then the row's line without its tail.
void RecordLineCache::keep(Line& line, std::span<const std::string* const> texts, std::string_view bytes,
                           bool savedForm) {
    line.textsSize = 0;
    for (const std::string* text : texts) line.textsSize += sizedLength(text->size());
    line.kept.resize(line.textsSize + bytes.size());
    char* out = line.kept.data();
    for (const std::string* text : texts) out = writeSized(*text, out);
    std::memcpy(out, bytes.data(), bytes.size());
    line.savedForm = savedForm;
}

namespace {

// Whether the item at `item` (a view into `line`) stands in double quotes.
bool isQuotedIn(std::string_view line, std::string_view item) {
    const auto at = static_cast<std::size_t>(item.data() - line.data());
    return at > 0 && line[at - 1] == '"' && at + item.size() < line.size() && line[at + item.size()] == '"';
}

// The quoted texts of the lines from `start` on in `bytes`, the lines a
// rewrite wrote for one record in its own form, take the bytes of the same
// texts in `read`, the line the record was read from, item by item wherever
// those read as the same text: the rewrite keeps its form (its mark, bare
// numbers, the fields it empties or changes) and a text written as it was
// read keeps bytes the code page cannot decode.  A read line may hold more
// items than a written one (a mark after its texts); items are paired by
// their place.
void takeReadBytes(std::string& bytes, std::size_t start, std::string_view read) {
    std::vector<std::string_view> readItems;
    forEachRecordLine(read, [&](std::string_view, const std::vector<std::string_view>& items, bool) {
        readItems = items;
        return false;
    });
    const std::string written = bytes.substr(start);
    bytes.resize(start);
    std::size_t copied = 0;
    forEachRecordLine(written, [&](std::string_view, const std::vector<std::string_view>& items, bool) {
        for (std::size_t i = 0; i < items.size() && i < readItems.size(); ++i) {
            const std::string_view item = items[i], readItem = readItems[i];
            if (item == readItem || !isQuotedIn(written, item) || readItem.find('"') != std::string_view::npos ||
                !sameDecodedText(item, readItem))
                continue;
            const auto at = static_cast<std::size_t>(item.data() - written.data());
            (bytes += std::string_view(written).substr(copied, at - copied)) += readItem;
            copied = at + item.size();
        }
        return true;
    });
    bytes += std::string_view(written).substr(copied);
}

}  // namespace

void RecordLineCache::appendLine(std::string& bytes, std::size_t row, std::span<const std::string* const> texts,
                                 std::string_view tail) {
    Line& line = lineOf(row);
    if (line.savedForm && sameSizedTexts(line.texts(), texts)) {
        bytes += line.bytes();
        bytes += tail;
        return;
    }
    const std::size_t start = bytes.size();
    appendQuotedLine(bytes, texts, "");
    // Only a text read from bytes the code page cannot decode is written
    // in other bytes than it was read from.
    if (holdsReplacement(line.texts())) takeReadBytes(bytes, start, line.bytes());
    keep(line, texts, std::string_view(bytes).substr(start));
    bytes += tail;
}

void RecordLineCache::appendLine(std::string& bytes, std::size_t row,
                                 const std::function<void(std::string& bytes)>& writeLine) {
    const std::size_t start = bytes.size();
    writeLine(bytes);
    if (row >= lines_.size()) return;
    const Line& line = lines_[row];
    if (holdsReplacement(line.texts())) takeReadBytes(bytes, start, line.bytes());
}

void RecordLineCache::keepLoadedLine(std::size_t row, std::span<const std::string* const> texts,
                                     std::string_view line, std::string_view tail) {
    while (!tail.empty() && isLineEnd(tail.back())) tail.remove_suffix(1);
    const bool savedForm = line.ends_with(tail);
    if (savedForm) line.remove_suffix(tail.size());
    // The counter reloads the stores after every sale and so reads back the
    // lines the save has just written: a row that already keeps the very line
    // read is left as it is, sparing a copy of every row.  Its kept texts are
    // the ones this line was made from, so it still writes these bytes.
    Line& kept = lineOf(row);
    if (kept.savedForm == savedForm && kept.bytes() == line) return;
    keep(kept, texts, line, savedForm);
}

// ---- Reading ---------------------------------------------------------------

RecordReader::~RecordReader() { closeFile(); }

bool RecordReader::openForInput(std::string_view path) {
    closeFile();
    std::string bytes;
    if (!readFileBytes(path, bytes)) return false;
    while (!bytes.empty() && bytes.back() == kCtrlZ) bytes.pop_back();
    openText(fromCodePage(bytes));
    return true;
}

bool RecordReader::openBytesForInput(std::string_view path) {
    closeFile();
    std::string bytes;
    if (!readFileBytes(path, bytes)) return false;
    openCodePage(std::move(bytes));
    return true;
}

void RecordReader::openCodePage(std::string bytes) {
    while (!bytes.empty() && bytes.back() == kCtrlZ) bytes.pop_back();
    openText(std::move(bytes));
    held_ = Held::Bytes;
}

void RecordReader::openText(std::string text) {
    closeFile();
    text_ = std::move(text);
    held_ = Held::Text;
    pos_ = 0;
    end_ = text_.size();
    open_ = true;
    openReaders().insert(this);
}

void RecordReader::closeFile() {
    filledLine_ = false;
    if (!open_) return;
    open_ = false;
    text_.clear();
    held_ = Held::Text;
    pos_ = end_ = 0;
    openReaders().erase(this);
}

bool RecordReader::atEnd() const {
    for (std::size_t p = pos_; p < end_; ++p)
        if (!isLineEnd(text_[p])) return false;
    return true;
}

void RecordReader::consumeLineEnd() {
    if (pos_ < end_ && text_[pos_] == '\r') {
        ++pos_;
        if (pos_ < end_ && text_[pos_] == '\n') ++pos_;
    } else if (pos_ < end_ && text_[pos_] == '\n') {
        ++pos_;
    }
}

namespace {

// Where a bare item ends: at a separator (a comma or a line end), or at a
// quote, which has no place in it.  They all lie below '-': most characters
// are told apart at once.
bool endsBareItem(char c) {
    return static_cast<unsigned char>(c) <= ',' && (c == ',' || c == '\r' || c == '\n' || c == '"');
}

// The closing quote of a text item, or e, looked for eight bytes at a time.
inline const char* closingQuote(const char* p, const char* e) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
        constexpr std::uint64_t kQuotes = kOnes * static_cast<unsigned char>('"');
        for (; e - p >= 8; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t x = word ^ kQuotes;  // a quote becomes a zero byte
            const std::uint64_t zeros = (x - kOnes) & ~x & kHighBits;
            if (zeros) return p + (std::countr_zero(zeros) >> 3);
        }
    }
    while (p < e && *p != '"') ++p;
    return p;
}

// Where the next item starts once a bare item's bytes end at p (at a
// separator or the file's end): past the comma or the one line end.
[[gnu::always_inline]] inline const char* pastSeparator(const char* p, const char* e) {
    if (p < e) {
        if (*p == ',') return p + 1;
        if (*p == '\r') ++p;
        else if (*p == '\n') return p + 1;
        if (p < e && *p == '\n') ++p;
    }
    return p;
}

// Where the next item starts after a quoted text whose closing quote stands
// just before p: past the comma or the one line end that follows, blanks
// between.  Anything else there makes that quote a stray one inside the
// text, and the line damaged: nullptr.
[[gnu::always_inline]] inline const char* pastClosingQuote(const char* p, const char* e) {
    if (p < e && *p == ',') return p + 1;
    while (p < e && (*p == ' ' || *p == '\t')) ++p;
    if (p < e && *p != ',' && *p != '\r' && *p != '\n') return nullptr;
    return pastSeparator(p, e);
}

// A quoted text from `text` that the file ends inside without its closing
// quote, having taken in a line end: the line was cut short, as a line in
// the middle of the file whose quote is never closed is, and its record
// does not complete.  (Cut right after its characters, the text is the rest
// of its line, as a last line without its line end is a whole line.)
bool runsPastItsLine(const char* text, const char* e) {
    return std::find_if(text, e, isLineEnd) != e;
}

// Reads the item that starts at p (blanks first skipped) and returns where
// the next one starts: past its comma or its one line end.  Nullptr when
// only blanks remain, when the file ends inside a quoted text that ran past
// its line, or at a damaged line (see failureAt).  Inlined in the record
// loop, as it runs for every item.
[[gnu::always_inline]] inline const char* scanItem(const char* p, const char* e, std::string_view& out) {
    while (p < e && (*p == ' ' || *p == '\t')) ++p;
    if (p >= e) return nullptr;
    if (*p == '"') {
        const char* itemStart = p + 1;
        const char* itemEnd = closingQuote(itemStart, e);
        if (itemEnd == e && runsPastItsLine(itemStart, e)) return nullptr;
        out = std::string_view(itemStart, static_cast<std::size_t>(itemEnd - itemStart));
        return itemEnd < e ? pastClosingQuote(itemEnd + 1, e) : e;
    }
    const char* itemStart = p;
    while (p < e && !endsBareItem(*p)) ++p;
    if (p < e && *p == '"') return nullptr;
    out = std::string_view(itemStart, static_cast<std::size_t>(p - itemStart));
    return pastSeparator(p, e);
}

// The same item decoded from the code page into `out`; a text item is cut
// and decoded in one pass.
[[gnu::always_inline]] inline const char* decodeItem(const char* p, const char* e, std::string& out) {
    if (e - p >= 3 && p[0] == '"' && p[1] == '"' && p[2] == ',') {  // an empty text, a third of a catalogue
        out.clear();
        return p + 3;
    }
    while (p < e && (*p == ' ' || *p == '\t')) ++p;
    if (p >= e) return nullptr;
    if (*p == '"') {
        const char* text = ++p;
        p += assignFromCodePageUntil(std::string_view(p, static_cast<std::size_t>(e - p)), '"', out);
        if (p >= e && runsPastItsLine(text, e)) return nullptr;
        return p < e ? pastClosingQuote(p + 1, e) : e;
    }
    std::string_view item;
    const char* next = scanItem(p, e, item);
    assignFromCodePage(item, out);
    return next;
}

// Why no item could be read at p: the file ends, or ends inside a quoted
// text that ran past its line (a line cut short), or the item's line is
// damaged, which is named by its number.
[[noreturn, gnu::cold]] void failAt(std::string_view text, const char* p) {
    const char* const e = text.data() + text.size();
    while (p < e && (*p == ' ' || *p == '\t')) ++p;
    if (p >= e || (*p == '"' && closingQuote(p + 1, e) == e))
        throw RecordReadError("read past the end of the file");
    throw DamagedLineError(lineNumberAt(text, static_cast<std::size_t>(p - text.data())));
}

}  // namespace

bool RecordReader::readItem(std::string& out) {
    std::string_view item;
    if (!nextItem(item)) return false;
    out.assign(item);
    return true;
}

bool RecordReader::nextItem(std::string_view& item) {
    const char* next = scanItem(text_.data() + pos_, text_.data() + end_, item);
    if (!next) return false;
    pos_ = static_cast<std::size_t>(next - text_.data());
    return true;
}

void RecordReader::failHere() const { failAt(std::string_view(text_).substr(0, end_), text_.data() + pos_); }

void RecordReader::readItems(int n, std::vector<std::string>& out) {
    out.resize(static_cast<std::size_t>(std::max(n, 0)));
    if (n > 0 && !open_) throw RecordReadError("read past the end of the file");
    for (int i = 0; i < n; ++i)
        if (!readItem(out[static_cast<std::size_t>(i)])) failHere();
}

void RecordReader::readItemViews(int n, std::vector<std::string_view>& out) {
    out.resize(static_cast<std::size_t>(std::max(n, 0)));
    if (n > 0 && !open_) throw RecordReadError("read past the end of the file");
    const char* p = text_.data() + pos_;
    const char* const e = text_.data() + end_;
    for (std::string_view& item : out) {
        const char* next = scanItem(p, e, item);
        if (!next) {
            pos_ = static_cast<std::size_t>(p - text_.data());
            failHere();
        }
        p = next;
    }
    pos_ = static_cast<std::size_t>(p - text_.data());
}

void RecordReader::readLineItemViews(int n, std::vector<std::string_view>& out) {
    out.resize(static_cast<std::size_t>(std::max(n, 0)));
    if (out.empty()) return;
    if (!open_) throw RecordReadError("read past the end of the file");
    const char* p = text_.data() + pos_;
    const char* const e = text_.data() + end_;
    const std::size_t last = out.size() - 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char* next = scanItem(p, e, out[i]);
        if (!next) {
            pos_ = static_cast<std::size_t>(p - text_.data());
            failHere();
        }
        p = next;
        // The separator taken after the item: a comma, or the line's end.
        if ((p[-1] == ',') != (i < last)) break;
        if (i == last) {
            pos_ = static_cast<std::size_t>(p - text_.data());
            return;
        }
    }
    pos_ = static_cast<std::size_t>(p - text_.data());
    throw RecordReadError("a line without the record's item count");
}

void RecordReader::readDecodedItems(std::span<std::string* const> texts) {
    filledLine_ = false;
    if (!texts.empty() && !open_) throw RecordReadError("read past the end of the file");
    if (held_ == Held::Text) {
        for (std::string* text : texts)
            if (!readItem(*text)) failHere();
        return;
    }
    const std::size_t start = pos_;
    const char* p = text_.data() + pos_;
    const char* const e = text_.data() + end_;
    // The items fill one line when it starts there and only the last is
    // followed by its end, not by a comma.
    bool oneLine = start == 0 || isLineEnd(text_[start - 1]);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const char* next = decodeItem(p, e, *texts[i]);
        if (!next) {
            pos_ = static_cast<std::size_t>(p - text_.data());
            failHere();
        }
        p = next;
        oneLine = oneLine && (p[-1] == ',') == (i + 1 < texts.size());
    }
    pos_ = static_cast<std::size_t>(p - text_.data());
    // A quoted text never closed runs to the end of the file, line ends
    // included: a line end written after the line would be read as its own.
    filledLine_ = oneLine && !texts.empty() &&
                  !(pos_ == end_ && endsInsideQuotedText(std::string_view(text_).substr(start, pos_ - start)));
    lineStart_ = start;
    lineEnd_ = pos_;
    if (lineEnd_ > lineStart_ && text_[lineEnd_ - 1] == '\n') --lineEnd_;
    if (lineEnd_ > lineStart_ && text_[lineEnd_ - 1] == '\r') --lineEnd_;
}

std::optional<std::string_view> RecordReader::lastRecordLine() const {
    if (!filledLine_) return std::nullopt;
    return std::string_view(text_).substr(lineStart_, lineEnd_ - lineStart_);
}

std::vector<std::string> RecordReader::readItems(int n) {
    std::vector<std::string> out;
    readItems(n, out);
    return out;
}

std::string RecordReader::readLine() {
    if (!open_ || pos_ >= end_) throw RecordReadError("read past the end of the file");
    std::size_t start = pos_;
    while (pos_ < end_ && !isLineEnd(text_[pos_])) ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    consumeLineEnd();
    return line;
}

// ---- Writing ---------------------------------------------------------------

RecordWriter::~RecordWriter() { discard(); }

void RecordWriter::openForOutput(std::string_view path) {
    discard();
    path_ = std::string(path);
    mode_ = Mode::Output;
    open_ = true;
    openWriters().insert(this);
    // A rewrite is usually about as long as the file it replaces: room for
    // that up front spares the growing buffer its copies.
    struct stat st {};
    if (::stat(fullPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode))
        buffer_.reserve(static_cast<std::size_t>(st.st_size) + st.st_size / 8 + 256);
}

void RecordWriter::openForAppend(std::string_view path, LineEnds lineEnds) {
    discard();
    path_ = std::string(path);
    mode_ = Mode::Append;
    lineEnds_ = lineEnds;
    open_ = true;
    openWriters().insert(this);
}

void RecordWriter::writeRecord(const std::vector<Item>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) buffer_.push_back(',');
        const Item& item = items[i];
        if (item.kind == ItemKind::Text) {
            appendQuotedCodePage(buffer_, item.text);
        } else {
            buffer_ += numberItemText(item);
        }
    }
    buffer_ += "\r\n";
}

void RecordWriter::writeLine(std::string_view line) {
    appendToCodePage(line, buffer_);
    buffer_ += "\r\n";
}

bool RecordWriter::closeFile() {
    if (!open_) return false;
    bool ok = mode_ == Mode::Output ? replaceFileContent(path_, buffer_, asTheyStand_)
                                    : appendFileContent(path_, buffer_, lineEnds_);
    discard();
    return ok;
}

void RecordWriter::discard() {
    if (!open_) return;
    open_ = false;
    std::string().swap(buffer_);
    asTheyStand_.clear();
    openWriters().erase(this);
}

void closeAllFiles() {
    for (RecordReader* r : std::set<RecordReader*>(openReaders())) r->closeFile();
    for (RecordWriter* w : std::set<RecordWriter*>(openWriters())) w->discard();
}

// ---- Scratch rewrite -------------------------------------------------------

namespace {

// The items of `bytes` when they are exactly one line (its line end
// included), as code-page views; false otherwise.
bool itemsOfOneLine(std::string_view bytes, std::vector<std::string_view>& items) {
    int lines = 0;
    std::string_view whole;
    bool damaged = false;
    forEachRecordLine(bytes, [&](std::string_view line, const std::vector<std::string_view>& lineItems, bool bad) {
        whole = line;
        items = lineItems;
        damaged = bad;
        return ++lines == 1;
    });
    return lines == 1 && !damaged && whole.data() == bytes.data();
}

// A rule that wrote a record (from `start` on) so that it reads back as the
// line read, whatever the kinds it wrote, left it unchanged: the line read
// goes back instead, byte for byte, bytes the code page cannot decode
// included.  A record written in another form keeps the bytes of each text
// it writes as it was read, when one of its `texts` was read from bytes the
// code page cannot decode: every other text encodes back to the bytes it
// was read from.
void keepReadBytes(std::string& bytes, std::size_t start, std::optional<std::string_view> line,
                   const std::vector<std::string>& texts, std::vector<std::string_view>& written,
                   std::vector<std::string_view>& read) {
    if (!line) return;
    const std::string_view record = std::string_view(bytes).substr(start);
    if (record.size() == line->size() + 2 && record.starts_with(*line)) return;  // the very bytes already
    if (itemsOfOneLine(record, written) && itemsOfOneLine(*line, read) &&
        std::ranges::equal(written, read, sameDecodedText)) {
        bytes.resize(start);
        (bytes += *line) += "\r\n";
    } else if (std::ranges::any_of(texts, [](const std::string& text) { return holdsReplacement(text); })) {
        takeReadBytes(bytes, start, *line);
    }
}

}  // namespace

bool RewriteScratchFile(std::string_view path, int itemsPerRecord, const ScratchRule& rule) {
    RecordReader in;
    if (!in.openBytesForInput(path)) {
        showCritical("无法开启档案 " + std::string(path), "错误提示");
        return false;
    }
    RecordWriter out;
    out.openForOutput(path);
    std::vector<std::string> items(static_cast<std::size_t>(std::max(itemsPerRecord, 0)));
    std::vector<std::string*> itemTexts;
    for (std::string& item : items) itemTexts.push_back(&item);
    std::vector<std::string_view> written, read;
    for (long index = 0; !in.atEnd(); ++index) {
        in.readDecodedItems(itemTexts);
        const std::size_t start = out.bytes().size();
        rule(index, items, out);
        keepReadBytes(out.bytes(), start, in.lastRecordLine(), items, written, read);
    }
    in.closeFile();
    return out.closeFile();
}

namespace {

// RewriteRecordLines: with `itemsPerRecord` above 0, a line that is no whole
// record of that many items is kept as it stands like a damaged one.
bool rewriteLines(std::string_view path, LineEnds lineEnds, int itemsPerRecord, const ScratchRule& rule) {
    std::string bytes;
    if (!readFileBytes(path, bytes)) {
        showCritical("无法开启档案 " + std::string(path), "错误提示");
        return false;
    }
    RecordWriter out;
    out.openForOutput(path);
    std::vector<std::string> items;
    std::vector<std::string_view> written, read;
    long index = 0;
    const auto visit = [&](std::string_view line, const std::vector<std::string_view>& lineItems, bool damaged) {
        if (itemsPerRecord > 0 && !isWholeRecordLine(line, lineItems, damaged, itemsPerRecord))
            damaged = true;
        if (damaged) {
            const std::size_t start = out.bytes().size();
            (out.bytes() += line) += "\r\n";
            out.linesAsTheyStand().emplace_back(start, out.bytes().size());
        } else {
            items.clear();
            for (std::string_view item : lineItems) items.push_back(fromCodePage(item));
            const std::size_t start = out.bytes().size();
            rule(index, items, out);
            // A line whose last text was cut short is written closed, as the rule writes it.
            if (!endsInsideQuotedText(line)) keepReadBytes(out.bytes(), start, line, items, written, read);
        }
        ++index;
        return true;
    };
    forEachRecordLine(bytes, visit, lineEnds);
    return out.closeFile();
}

}  // namespace

bool RewriteRecordLines(std::string_view path, const ScratchRule& rule) {
    return rewriteLines(path, LineEnds::InsideTexts, 0, rule);
}

bool RewriteRecordLines(std::string_view path, int itemsPerRecord, const ScratchRule& rule) {
    return rewriteLines(path, LineEnds::EndEveryRecord, itemsPerRecord, rule);
}

// ---- Save guard ------------------------------------------------------------

bool SaveGuard::allowSave(std::string_view fileDescription) const {
    if (!refused_) return true;
    showCritical("无法储存 " + std::string(fileDescription) + "\r\n" + reason_, "错误提示");
    return false;
}

}  // namespace tallyro
