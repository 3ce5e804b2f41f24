#include "stores/record_lines.h"

#include "platform/codepage.h"

namespace tallyro {

namespace {

constexpr char kCtrlZ = '\x1A';

// The line's last item was taken from after its opening quote to the line's
// very end: that text was never closed.
bool cutInsideItsLastText(std::string_view line, const std::vector<std::string_view>& items) {
    if (items.empty()) return false;
    const std::string_view last = items.back();
    return last.data() > line.data() && last.data()[-1] == '"' && last.data() + last.size() == line.data() + line.size();
}

}  // namespace

bool endsInsideQuotedText(std::string_view bytes) {
    while (!bytes.empty() && bytes.back() == kCtrlZ) bytes.remove_suffix(1);
    bool open = false;
    forEachRecordLine(bytes, [&](std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
        open = !damaged && cutInsideItsLastText(line, items);
        return true;
    });
    return open;
}

bool isWholeRecordLine(std::string_view line, const std::vector<std::string_view>& items, bool damaged,
                       int itemsPerRecord) {
    return !damaged && items.size() == static_cast<std::size_t>(itemsPerRecord) && !cutInsideItsLastText(line, items);
}

namespace {

bool isLineEndByte(char c) { return c == '\r' || c == '\n'; }

// Whether the quote before `at` closes its text where an item ends: the
// file's end, a comma or a line end follows (blanks between).
bool endsAnItem(std::string_view bytes, std::size_t at) {
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t')) ++at;
    return at >= bytes.size() || bytes[at] == ',' || isLineEndByte(bytes[at]);
}

// The place after the line's end of the line `at` stands in (or the end).
std::size_t lineEndFrom(std::string_view bytes, std::size_t at) {
    while (at < bytes.size() && !isLineEndByte(bytes[at])) ++at;
    return at;
}

// A quoted text from `itemStart` whose first quote, at `close`, is followed
// by something other than the end of an item: a stray quote.  The text ends
// at the next quote on its line that ends an item, or else with its line.
// Returns where the text ends; `pos` is left behind its closing quote.
std::size_t strayQuotedText(std::string_view bytes, std::size_t close, std::size_t& pos) {
    const std::size_t lineEnd = lineEndFrom(bytes, close);
    for (std::size_t quote = close + 1; quote < lineEnd; ++quote) {
        if (bytes[quote] != '"' || !endsAnItem(bytes, quote + 1)) continue;
        pos = quote + 1;
        return quote;
    }
    pos = lineEnd;
    return lineEnd;
}

// Cuts the items of the line starting at `pos`, as RecordReader::readItem
// reads them (a text cut short inside its quotes aside, and every text
// opened on the line when its line ends end every record), and leaves `pos`
// behind the line's end.  False when the line is damaged (see
// DamagedLineError); its texts are then read whole, stray quotes included.
bool lineItemViews(std::string_view bytes, std::size_t& pos, std::vector<std::string_view>& items,
                   LineEnds lineEnds) {
    items.clear();
    bool sound = true;
    const std::size_t end = bytes.size();
    for (;;) {
        while (pos < end && (bytes[pos] == ' ' || bytes[pos] == '\t')) ++pos;
        std::size_t itemStart = pos, itemEnd;
        if (pos < end && bytes[pos] == '"') {
            itemStart = pos + 1;
            const std::size_t close = std::min(bytes.find('"', itemStart), end);
            // A line end inside the text, looked for only up to its quote.
            std::size_t lineEnd = itemStart;
            while (lineEnd < close && !isLineEndByte(bytes[lineEnd])) ++lineEnd;
            if (lineEnd < close &&
                (lineEnds == LineEnds::EndEveryRecord || close == end || !endsAnItem(bytes, close + 1))) {
                // Cut short inside the text: it ends with its line, as a
                // repair cuts the line, and takes in no line after it.
                itemEnd = pos = lineEnd;
            } else if (close < end && !endsAnItem(bytes, close + 1)) {
                sound = false;
                itemEnd = strayQuotedText(bytes, close, pos);
            } else {
                itemEnd = close;
                pos = close < end ? close + 1 : end;
            }
            while (pos < end && (bytes[pos] == ' ' || bytes[pos] == '\t')) ++pos;
        } else {
            while (pos < end && bytes[pos] != ',' && !isLineEndByte(bytes[pos])) {
                if (bytes[pos] == '"') sound = false;
                ++pos;
            }
            itemEnd = pos;
        }
        items.push_back(bytes.substr(itemStart, itemEnd - itemStart));
        if (pos < end && bytes[pos] == ',') {
            ++pos;
            continue;
        }
        break;
    }
    if (pos < end && bytes[pos] == '\r') ++pos;
    if (pos < end && bytes[pos] == '\n') ++pos;
    return sound;
}

}  // namespace

void forEachRecordLine(std::string_view bytes, const RecordLineVisitor& visit, LineEnds lineEnds) {
    while (!bytes.empty() && bytes.back() == kCtrlZ) bytes.remove_suffix(1);
    std::vector<std::string_view> items;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (isLineEndByte(bytes[pos])) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const bool sound = lineItemViews(bytes, pos, items, lineEnds);
        std::size_t stop = pos;
        while (stop > start && isLineEndByte(bytes[stop - 1])) --stop;
        if (!visit(bytes.substr(start, stop - start), items, !sound)) return;
    }
}

std::vector<RecordLine> splitRecordLines(std::string_view bytes) {
    std::vector<RecordLine> lines;
    // Counted on from the line before: every line starts after a whole line end.
    std::size_t counted = 0;
    long number = 1;
    forEachRecordLine(bytes, [&](std::string_view lineBytes, const std::vector<std::string_view>& items,
                                 bool damaged) {
        const auto start = static_cast<std::size_t>(lineBytes.data() - bytes.data());
        number += lineNumberAt(bytes.substr(counted), start - counted) - 1;
        counted = start;
        RecordLine line;
        line.number = number;
        line.bytes.assign(lineBytes);
        line.items.reserve(items.size());
        for (std::string_view item : items) line.items.push_back(fromCodePage(item));
        line.damaged = damaged;
        lines.push_back(std::move(line));
        return true;
    });
    return lines;
}

long lineNumberAt(std::string_view bytes, std::size_t offset) {
    long ends = 0;
    bytes = bytes.substr(0, offset);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!isLineEndByte(bytes[i])) continue;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        ++ends;
    }
    return 1 + ends;
}

bool readRecordLines(std::string_view path, std::vector<RecordLine>& lines) {
    std::string bytes;
    if (!readFileBytes(path, bytes)) return false;
    lines = splitRecordLines(bytes);
    return true;
}

// ---- Files read strictly a line at a time ----------------------------------


void KeptLines::read(std::string_view bytes, std::size_t itemCount, const SoundLine& take) {
    clear();
    std::size_t records = 0, counted = 0;
    long number = 1;
    bool taking = true;
    forEachRecordLine(
        bytes,
        [&](std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
            const bool sound = taking && isWholeRecordLine(line, items, damaged, static_cast<int>(itemCount));
            if (sound) {
                taking = take(line, items);
                ++records;
                return true;
            }
            if (taking) {
                const auto start = static_cast<std::size_t>(line.data() - bytes.data());
                number += lineNumberAt(bytes.substr(counted), start - counted) - 1;
                counted = start;
                damaged_.push_back(number);
            } else {
                pastTheTable_ = true;
            }
            lines_.push_back({records, std::string(line)});
            return true;
        },
        LineEnds::EndEveryRecord);
}

void KeptLines::write(std::string& bytes, std::size_t records,
                      const std::function<void(std::size_t record, std::string& bytes)>& writeRecord,
                      LinesAsTheyStand& asTheyStand) const {
    auto line = lines_.begin();
    const auto writeKept = [&] {
        const std::size_t start = bytes.size();
        (bytes += line->bytes) += "\r\n";
        asTheyStand.emplace_back(start, bytes.size());
    };
    auto keptBefore = [&](std::size_t record) {
        for (; line != lines_.end() && line->recordsBefore <= record; ++line) writeKept();
    };
    for (std::size_t record = 0; record < records; ++record) {
        keptBefore(record);
        writeRecord(record, bytes);
    }
    for (; line != lines_.end(); ++line) writeKept();
}

void KeptLines::clear() {
    lines_.clear();
    damaged_.clear();
    pastTheTable_ = false;
}

}  // namespace tallyro
