// RecordFile: the one facility through which every data file is read and
// written.  A record is a fixed count of items; text items stand in double
// quotes, numbers bare, items joined by commas, lines ending CR LF, all in
// the Chinese code page.  Paths are relative to the program folder and begin
// with a backslash ("\出售资料\出售设定.bat").
//
// Every rewrite of a file goes through an atomic replace: the new content is
// written to a temporary file in the same folder, flushed to disk and renamed
// over the original, so a crash or a full disk never loses the file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/codepage.h"

namespace tallyro {

// How a file's records meet its line ends.  Most files let a quoted text
// hold line ends (a remark typed on several lines), so a text opened on one
// line may close on a later one.  A file read strictly a line at a time ends
// every text with its line: no record ever reads with its neighbour, so a
// line reads alike whatever lines stand around it.
enum class LineEnds { InsideTexts, EndEveryRecord };

// ---- Paths and the file system --------------------------------------------

// The program folder plus the relative path, backslashes turned into folder
// separators.  An absolute local path (already under the folder) is kept.
std::string fullPath(std::string_view relativePath);

bool fileExists(std::string_view path);      // a plain file; a folder is not
bool folderExists(std::string_view path);
bool deleteFile(std::string_view path);      // false when it could not be removed
bool renameFile(std::string_view oldPath, std::string_view newPath);
bool createFolder(std::string_view path);    // true when it exists afterwards

// The whole content of a file as it stands on disk (code-page bytes);
// false when it cannot be read.
bool readFileBytes(std::string_view path, std::string& bytes);

// Writes `bytes` as the new content of `path` through the atomic replace.
// On failure a critical message names the file and the original is untouched.
bool replaceFileContent(std::string_view path, std::string_view bytes);
// Lines of a content written as they stand: [start, end) byte offsets, in
// order.  A kept damaged line may hold texts that read like a record's; the
// writer puts no text of them back to the bytes another file was read from.
using LinesAsTheyStand = std::vector<std::pair<std::size_t, std::size_t>>;
bool replaceFileContent(std::string_view path, std::string_view bytes, const LinesAsTheyStand& asTheyStand);

// Tests make writes fail on purpose: while set, a write to a path for which
// the check answers true fails as a full disk would.
void setWriteFaultForTests(std::function<bool(std::string_view path)> shouldFail);

// Tests make reads fail on purpose: while set, a file for which the check
// answers true cannot be opened for reading, as a file without read
// permission cannot.
void setReadFaultForTests(std::function<bool(std::string_view path)> shouldFail);

// Tests stop the program between two steps of a write: while set, the hook
// runs before every call that changes the disk (a file created, written,
// flushed, renamed, linked, cut back or removed) with the path concerned.
void setWriteStepHookForTests(std::function<void(std::string_view path)> hook);

// Appends `bytes` to `path` (creating it) and flushes; reports a failure.
// They start a line of their own; in a file whose texts may hold line ends,
// a last text never closed is closed first (see withLinesAppended), while a
// file read a line at a time keeps its last line as it stands.
bool appendFileContent(std::string_view path, std::string_view bytes,
                       LineEnds lineEnds = LineEnds::InsideTexts);
// The content a file of bytes `existing` has once `lines` are appended as
// appendFileContent appends them, for a writer that puts the whole file in
// place at once.
std::string withLinesAppended(std::string_view existing, std::string_view lines);

// Puts a copy of the file as it stands under `copyPath`, replacing what is
// there in one step.  Where the file system allows, the copy shares the
// file's data (a hard link) rather than writing it again, so it is meant for
// a backup taken just before the file is replaced whole through the atomic
// replace; should that replace fail, the two share their data until it
// succeeds.  A failure is reported and leaves `copyPath` as it was.
bool copyFileForBackup(std::string_view path, std::string_view copyPath);

// ---- Items -----------------------------------------------------------------

enum class ItemKind { Text, Number, Integer, Byte };

struct Item {
    ItemKind kind = ItemKind::Text;
    std::string text;      // for Text
    double number = 0;     // for Number, Integer and Byte

    static Item textItem(std::string_view s) { return Item{ItemKind::Text, std::string(s), 0}; }
    static Item numberItem(double v) { return Item{ItemKind::Number, {}, v}; }
    static Item integerItem(int v) { return Item{ItemKind::Integer, {}, static_cast<double>(v)}; }
    static Item byteItem(int v) { return Item{ItemKind::Byte, {}, static_cast<double>(v)}; }
};

// Short forms for writers: T("abc"), N(12.5), I(42), B(3).
inline Item T(std::string_view s) { return Item::textItem(s); }
inline Item N(double v) { return Item::numberItem(v); }
inline Item I(int v) { return Item::integerItem(v); }
inline Item B(int v) { return Item::byteItem(v); }
// A text of a file read a line at a time (KeptLines): each line break in it
// (a remark typed on several lines) is written as a blank, U+3000, as the
// field cleaner writes one, so that the record stays on its line.
Item oneLineText(std::string_view s);

// One record line without its CR LF, as written: "A1",12.5,42
std::string recordLine(const std::vector<Item>& items);

// Appends a text item in its double quotes, for the stores that put a whole
// file together in one buffer.  A double quote inside the text would end the
// item early and break the line for every reader, so it is left out, as the
// field cleaner leaves it out of typed text.
inline void appendQuoted(std::string& line, std::string_view text) {
    line += '"';
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
        line += text.substr(0, quote);
        text.remove_prefix(quote + 1);
    }
    line += text;
    line += '"';
}

// The same in code-page bytes, encoded straight into `bytes` (no temporary
// text): the stores write tens of thousands of items a rewrite.
void appendQuotedCodePage(std::string& bytes, std::string_view text);

// The room a text item of `utf8Size` bytes needs to be written in its
// quotes in code-page bytes, with a comma after it.
constexpr std::size_t maxQuotedItemSize(std::size_t utf8Size) { return maxCodePageSize(utf8Size) + 3; }
// Writes a text item in its double quotes at `out`, which has room for
// maxQuotedItemSize(text.size()) bytes, leaving out every double quote of
// the text; returns the place after the closing quote.
char* writeQuotedCodePage(std::string_view text, char* out);
// Appends a record line of text items in code-page bytes, each in its
// double quotes, joined by commas, then `tail` as it stands (ASCII: the
// line's last items and its line end).  The bytes grow once for the line.
void appendQuotedLine(std::string& bytes, std::span<const std::string* const> texts, std::string_view tail);

// The line of each row of a store, kept beside the texts it holds: the line
// the store read for the row, or the line it last wrote.  A row whose texts
// are all the same again, its line in the form the store writes, is written
// by copying its line instead of encoding it anew, so a row nobody changed
// goes back to the file byte for byte as it was read, bytes the code page
// cannot decode included, and a save encodes only the rows that changed
// (every sale rewrites tens of thousands of rows and changes a few).  A row
// written anew, because a text changed or its line was read in another
// form, keeps the bytes of each text it writes as the kept line holds it.
// The texts are compared whole, so no edit of a row needs to tell the cache.
class RecordLineCache {
public:
    // Appends the line of `row`, then `tail`: its kept line when `texts`
    // are the ones it holds and it is in the form appendQuotedLine() writes,
    // else the line appendQuotedLine() writes, which is kept.
    void appendLine(std::string& bytes, std::size_t row, std::span<const std::string* const> texts,
                    std::string_view tail);
    // For a store whose rewrite writes its own form (bare numbers, a mark):
    // `writeLine` appends the row's line, without its line end, and its
    // quoted texts take the kept line's bytes of the same texts.
    void appendLine(std::string& bytes, std::size_t row, const std::function<void(std::string& bytes)>& writeLine);
    // Keeps `line`, the bytes a load read for `row` (without the line end),
    // as the row's line while it holds `texts`, the row's texts as loaded.
    // A line that ends as a save would end it, with `tail` (without its line
    // end), is in the save's form; any other (another mark) is written anew
    // by a save, in its form, its texts keeping their bytes.  An empty tail
    // takes every line for the save's form.
    void keepLoadedLine(std::size_t row, std::span<const std::string* const> texts, std::string_view line,
                        std::string_view tail = {});
    void clear() { lines_.clear(); }

private:
    // Each text's size and bytes one after another, then the line's
    // code-page bytes without its tail: one allocation a row.
    struct Line {
        std::string kept;
        std::size_t textsSize = 0;
        // The line ends with the save's tail, which it is kept without.
        bool savedForm = true;
        std::string_view texts() const { return std::string_view(kept).substr(0, textsSize); }
        std::string_view bytes() const { return std::string_view(kept).substr(textsSize); }
    };
    Line& lineOf(std::size_t row);
    static void keep(Line& line, std::span<const std::string* const> texts, std::string_view bytes,
                     bool savedForm = true);
    std::vector<Line> lines_;
};

// A read past the end of the file, or a value a reader converts strictly and
// cannot convert.
class RecordReadError : public std::runtime_error {
public:
    explicit RecordReadError(const std::string& what) : std::runtime_error(what) {}
};

// A damaged line: its quotes do not pair with its commas.  A quoted text
// ends only at a quote followed by a comma or the line's end (blanks
// between); a quote followed by anything else is a stray one inside the
// text, and so is a quote inside a bare item.  Reading such a line on as if
// its text had ended at the stray quote would take a shorter text for the
// whole one, and a rewrite would store it so.
class DamagedLineError : public RecordReadError {
public:
    explicit DamagedLineError(long line)
        : RecordReadError("line " + std::to_string(line) + " is damaged: a quote stands inside a text"), line(line) {}
    long line;  // from 1
};

// ---- Reading ---------------------------------------------------------------

class RecordReader {
public:
    RecordReader() = default;
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Opens an existing file for reading from its start; false (and nothing
    // shown) when it cannot be read.  The file is decoded whole at once.
    bool openForInput(std::string_view path);
    // Reads from text already in memory (UTF-8), as a file would be read.
    void openText(std::string text);
    // Opens an existing file as it stands, without decoding it: the items
    // are the file's own code-page bytes.  Commas, quotes, blanks and line
    // ends are bytes below 0x30, which no Chinese character contains, so
    // the items split as in the decoded text; a reader that needs only the
    // numbers of a file spares the decoding.
    bool openBytesForInput(std::string_view path);
    // Reads code-page bytes already in memory as openBytesForInput reads a file.
    void openCodePage(std::string bytes);
    bool isOpen() const { return open_; }

    // Reads the next n items; a line end separates items like a comma, so a
    // record may be spread over lines.  Throws RecordReadError when the file
    // ends first, or ends inside a quoted text that has taken in a line end
    // (a line cut short: its record does not complete, wherever it stands),
    // and DamagedLineError at an item of a damaged line.
    std::vector<std::string> readItems(int n);
    void readItems(int n, std::vector<std::string>& out);
    // The same items as views into the reader's text, valid until the
    // reader is opened again or closed.
    void readItemViews(int n, std::vector<std::string_view>& out);
    // The same for a file of one record a line: the n items must fill the
    // line, so a line of any other item count throws RecordReadError there,
    // before it takes an item of the next line or leaves one to it.
    void readLineItemViews(int n, std::vector<std::string_view>& out);
    // The next texts.size() items as text into the strings given (which keep
    // their buffers): a file opened with openBytesForInput too is decoded
    // from the code page, each item cut as readItemViews cuts it.  Throws
    // RecordReadError when the file ends first.
    void readDecodedItems(std::span<std::string* const> texts);
    // After readDecodedItems on a file opened with openBytesForInput: the
    // code-page bytes of the line its items filled, without the line end,
    // when they filled exactly one line and that line, written with a line
    // end after it, reads back as the same items; nothing otherwise (the
    // items spread over lines or shared a line, or the last is a quoted text
    // the file ends inside, which would take in a line end written after
    // it).  Valid like the item views.
    std::optional<std::string_view> lastRecordLine() const;
    // The rest of the current line without its line end.
    std::string readLine();
    // True when nothing but line ends (and a trailing Ctrl-Z) remains.
    bool atEnd() const;
    void closeFile();

private:
    bool readItem(std::string& out);
    bool nextItem(std::string_view& item);
    // Throws why no item could be read at pos_.
    [[noreturn]] void failHere() const;
    void consumeLineEnd();

    // What text_ holds: the text, or the file's code-page bytes.
    enum class Held { Text, Bytes };

    std::string text_;  // the whole file
    Held held_ = Held::Text;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool open_ = false;
    // The line the last readDecodedItems filled: [lineStart_, lineEnd_).
    std::size_t lineStart_ = 0, lineEnd_ = 0;
    bool filledLine_ = false;
};

// ---- Writing ---------------------------------------------------------------

class RecordWriter {
public:
    enum class Mode { Output, Append };

    RecordWriter() = default;
    // An open writer that is neither closed nor committed is discarded:
    // an Output file keeps its old content, an Append adds nothing.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Output: the file's new content, put in place when closed.
    void openForOutput(std::string_view path);
    // Append: lines added at the file's end (the file is created when
    // missing), as appendFileContent() adds them.
    void openForAppend(std::string_view path, LineEnds lineEnds = LineEnds::InsideTexts);

    void writeRecord(const std::vector<Item>& items);
    // Writes a line as given (no quoting), followed by CR LF.
    void writeLine(std::string_view line);
    // Adds code-page bytes as they stand: lines a store has built itself.
    void writeBytes(std::string_view bytes) { buffer_ += bytes; }
    // The code-page bytes written so far, for a store that appends its
    // lines to them in place.
    std::string& bytes() { return buffer_; }
    // The lines written as they stand into bytes(), kept so for the file.
    LinesAsTheyStand& linesAsTheyStand() { return asTheyStand_; }

    // Writes the content to disk (atomic replace for Output); a failure is
    // reported with a critical message naming the file.  True on success.
    bool closeFile();
    // Drops what was written without touching the file.
    void discard();

    bool isOpen() const { return open_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string buffer_;  // code-page bytes, encoded as each record is written
    LinesAsTheyStand asTheyStand_;
    Mode mode_ = Mode::Output;
    LineEnds lineEnds_ = LineEnds::InsideTexts;
    bool open_ = false;
};

// Closes every reader and discards every writer still open (a repair calls
// it before it reads the damaged file again).
void closeAllFiles();

// ---- Scratch rewrite -------------------------------------------------------

// Copies `path` record by record (itemsPerRecord items each, counted from 0)
// into a temporary file, letting `rule` write each record as it is, changed,
// left out or preceded by another; then the temporary file replaces `path`.
// A record the rule writes so that it reads back as it was read, whatever
// the kinds of its items, keeps the bytes of its line; one it writes in
// another form (another mark, numbers bare, fields emptied or changed)
// keeps the bytes of each text it writes as it was read.
// A read error propagates as RecordReadError and leaves the file untouched;
// a write failure is reported and returns false.
using ScratchRule = std::function<void(long index, const std::vector<std::string>& items,
                                       RecordWriter& out)>;
bool RewriteScratchFile(std::string_view path, int itemsPerRecord, const ScratchRule& rule);

// The same for a file of one record a line: `path` is copied line by line,
// each cut as forEachRecordLine cuts it and counted from 0, the rule given
// the items of every sound line; a damaged line goes back as it stands, in
// its place.  False when the file cannot be read or the write failed (both
// reported).
bool RewriteRecordLines(std::string_view path, const ScratchRule& rule);
// The same for a file read strictly a line at a time (LineEnds::EndEveryRecord)
// whose records are `itemsPerRecord` items each: a line that is no whole
// record (isWholeRecordLine) goes back as it stands, in its place, as a
// damaged one does, and the rule is given only whole records.
bool RewriteRecordLines(std::string_view path, int itemsPerRecord, const ScratchRule& rule);

// ---- Save guard ------------------------------------------------------------

// A store whose table may not match its file (a load stopped at a limit, a
// repair that kept nothing) refuses to save for the rest of the run, so no
// save overwrites the file from a partial table.
class SaveGuard {
public:
    void refuse(std::string reason) { refused_ = true; reason_ = std::move(reason); }
    bool refused() const { return refused_; }
    const std::string& reason() const { return reason_; }
    // False (after a critical message naming the reason) when saves are refused.
    bool allowSave(std::string_view fileDescription) const;
    void reset() { refused_ = false; reason_.clear(); }

private:
    bool refused_ = false;
    std::string reason_;
};

}  // namespace tallyro
