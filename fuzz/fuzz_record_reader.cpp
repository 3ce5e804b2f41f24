// The record reader over arbitrary bytes: records of 15, 16, 22 and 30
// items (a sale line, a stock line, the settings, a catalogue line) read
// until the end, the items read as copies and as views alike and cut before
// decoding as after it (also in one pass with the cut, as the catalogue and
// the stock load), lines read whole, and the line-by-line cut the
// one-record-a-line files use, each line of which reads alone as it was cut.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"
#include "support/fuzz_support.h"

using namespace tallyro;
using fuzz::require;

namespace {

// Reads records of n items as copies of one text and as views of another
// side by side: both must give the same items (the views decoded first
// when `decodeViews`) and fail at the same record.
void readSideBySide(const std::string& copiesText, const std::string& viewsText, int n, bool decodeViews) {
    RecordReader copies, views;
    copies.openText(copiesText);
    views.openText(viewsText);
    std::vector<std::string> items;
    std::vector<std::string_view> itemViews;
    while (!copies.atEnd()) {
        require(!views.atEnd(), "both readers see the same end");
        bool copyFailed = false, viewFailed = false;
        try {
            copies.readItems(n, items);
        } catch (const RecordReadError&) {
            copyFailed = true;
        }
        try {
            views.readItemViews(n, itemViews);
        } catch (const RecordReadError&) {
            viewFailed = true;
        }
        require(copyFailed == viewFailed, "copies and views fail at the same record");
        if (copyFailed) return;
        require(items.size() == static_cast<std::size_t>(n), "a record holds n items");
        for (int i = 0; i < n; ++i)
            require(items[i] == (decodeViews ? fromCodePage(itemViews[i]) : std::string(itemViews[i])),
                    "copies and views hold the same items");
    }
    require(views.atEnd(), "both readers see the same end");
}

// Reads a file's code-page bytes as openBytesForInput does beside its
// decoded text (without the trailing Ctrl-Z the file reader leaves out),
// each record read a way the input picks (items as copies, decoded into
// strings in one pass with the cut, as views, a whole line): the bytes cut
// and then decoded are the items and lines of the decoded file, and both
// fail at the same record.
void readBytesSideBySide(const std::string& bytes, int n) {
    RecordReader decoded, raw;
    std::string_view file = bytes;
    while (!file.empty() && file.back() == '\x1A') file.remove_suffix(1);
    decoded.openText(fromCodePage(file));
    raw.openCodePage(bytes);
    std::vector<std::string> expected, items, texts(static_cast<std::size_t>(n));
    std::vector<std::string_view> views;
    std::vector<std::string*> into;
    for (std::string& text : texts) into.push_back(&text);
    for (std::size_t record = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]); !decoded.atEnd(); ++record) {
        require(!raw.atEnd(), "both readers see the same end");
        const std::size_t way = record % 4;
        if (way == 3) {
            require(decoded.readLine() == fromCodePage(raw.readLine()), "lines read the same");
            continue;
        }
        bool decodedFailed = false, rawFailed = false;
        try {
            decoded.readItems(n, expected);
        } catch (const RecordReadError&) {
            decodedFailed = true;
        }
        try {
            items.clear();
            if (way == 0) {
                raw.readItemViews(n, views);
                for (std::string_view view : views) items.push_back(fromCodePage(view));
            } else if (way == 1) {
                raw.readDecodedItems(into);
                items = texts;
            } else {
                raw.readItems(n, items);
                for (std::string& item : items) item = fromCodePage(item);
            }
        } catch (const RecordReadError&) {
            rawFailed = true;
        }
        require(decodedFailed == rawFailed, "both fail at the same record");
        if (decodedFailed) return;
        require(items == expected, "items cut from the bytes and decoded are the items of the decoded file");
    }
    require(raw.atEnd(), "both readers see the same end");
}

void readLines(const std::string& text) {
    RecordReader in;
    in.openText(text);
    std::size_t lines = 0;
    while (!in.atEnd()) {
        const std::string line = in.readLine();
        require(line.find_first_of("\r\n") == std::string::npos, "a line holds no line end");
        require(++lines <= text.size(), "every line consumes input");
    }
}

// A record line read alone by the record reader, as many items as it holds:
// the same items when it is sound, a damaged line when it is damaged.  (A
// line ending in a comma, blanks aside, or in an end-of-file mark is left
// out: the reader passes over the empty item after a last comma, and takes
// the mark off.)
void lineReadAlone(const RecordLine& line) {
    std::string_view bytes = line.bytes;
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\t')) bytes.remove_suffix(1);
    if (bytes.empty() || bytes.back() == ',' || bytes.back() == '\x1A') return;
    RecordReader alone;
    alone.openCodePage(line.bytes);
    std::vector<std::string_view> items;
    try {
        alone.readItemViews(static_cast<int>(line.items.size()), items);
    } catch (const DamagedLineError&) {
        require(line.damaged, "a line the record reader finds damaged is damaged");
        return;
    } catch (const RecordReadError&) {
        require(false, "a line read alone reads as many items as it was cut into");
    }
    require(!line.damaged, "a damaged line does not read as sound");
    require(alone.atEnd(), "a sound line read alone ends with its items");
    for (std::size_t i = 0; i < items.size(); ++i)
        require(fromCodePage(items[i]) == line.items[i], "a sound line read alone gives its items");
}

void cutLines(const std::string& bytes) {
    const std::vector<RecordLine> lines = splitRecordLines(bytes);
    std::size_t total = 0;
    for (const RecordLine& line : lines) {
        require(!line.bytes.empty(), "no empty record line");
        require(!line.items.empty(), "a record line has an item");
        total += line.bytes.size();
        lineReadAlone(line);
    }
    require(total <= bytes.size(), "record lines are cut from the input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::bytesOf(data, size));
    for (int n : {15, 16, 22, 30}) {
        readSideBySide(text, text, n, false);
        // Items cut from the code-page bytes and decoded one by one are the
        // items cut from the decoded file (the catalogue and the stock load
        // that way): commas, quotes, blanks and line ends are bytes no
        // character contains.
        readSideBySide(fromCodePage(text), text, n, true);
        readBytesSideBySide(text, n);
    }
    readLines(text);
    cutLines(text);
    return 0;
}
