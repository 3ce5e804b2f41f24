// Files of one record a line: the cut of a file's bytes into its lines and
// their items, the test of a whole record, and the files read strictly a line
// at a time (KeptLines), whose damaged lines are kept as they stand.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stores/record_file.h"

namespace tallyro {

// ---- One record per line ---------------------------------------------------

// A line of a file read one record per line: its bytes as they stand on disk
// (so a line a store cannot use can be written back unchanged) and its items.
struct RecordLine {
    std::string bytes;               // code-page bytes, without the line end
    std::vector<std::string> items;  // as RecordReader reads them, in UTF-8
    // Its quotes do not pair with its commas (see DamagedLineError): a store
    // takes no record from it, whatever its item count, and keeps its bytes.
    bool damaged = false;
    long number = 0;  // where it starts in the file, counted from 1 as lineNumberAt counts
};

// Cuts code-page bytes into record lines.  A line ends at a line end (CR LF,
// CR or LF) outside a quoted text, so a text may hold line ends (with
// LineEnds::EndEveryRecord at every line end, a text opened on a line ending
// with it as a cut one does); a damaged line never shifts the items of the
// lines after it.  A quoted
// text the file ends inside, its closing quote missing, was cut short and
// ends with its line, as a repair cuts it.  On a damaged line a text runs to
// the quote that ends an item on that line (stray quotes and all), or else
// to the line's end: no text is read shorter than it stands.  Empty lines
// and a trailing Ctrl-Z are skipped.
std::vector<RecordLine> splitRecordLines(std::string_view bytes);
// The same cut without a copy: `visit` gets each line's bytes (without its
// line end), its items (code-page bytes, quotes removed) as views into
// `bytes`, valid during the call, and whether the line is damaged; it
// returns false to stop.
using RecordLineVisitor = std::function<bool(std::string_view lineBytes,
                                             const std::vector<std::string_view>& items, bool damaged)>;
void forEachRecordLine(std::string_view bytes, const RecordLineVisitor& visit,
                       LineEnds lineEnds = LineEnds::InsideTexts);
// Whether a line that forEachRecordLine cut with LineEnds::EndEveryRecord,
// with its `items` (views into the same bytes) and whether it is damaged,
// is a whole record of `itemsPerRecord` items: not damaged, its last text
// closed (see endsInsideQuotedText) and exactly that many items.  Any other
// line was cut short or broken: it holds no record, even where its items
// could be filled up with empty ones.
bool isWholeRecordLine(std::string_view line, const std::vector<std::string_view>& items, bool damaged,
                       int itemsPerRecord);
// Whether the bytes end inside a quoted text never closed (a line cut short
// by a crash or a hand edit): a line written after them would be read as
// part of that text, as a quoted text may hold line ends.  A damaged last
// line never does: its texts end with it, and it is kept as it stands.
bool endsInsideQuotedText(std::string_view bytes);

// ---- Files read strictly a line at a time ----------------------------------

// A file of one record a line, every record a fixed count of items, read
// strictly a line at a time (LineEnds::EndEveryRecord): no text runs on
// past its line's end, so a line reads alike whatever lines stand around it.
// A line that gives no record is damaged: its quotes do not pair with its
// commas, it holds another count of items, or its last text is never
// closed (the line was cut short).  KeptLines reads such a file and keeps
// every line the store takes no record from (each damaged line, and each
// line past a full table) as it stands, with the count of records before
// it, so that a rewrite of the records puts each one back in its place,
// byte for byte.  Every other record is read, before the damage and after it.
class KeptLines {
public:
    // Gets each sound line's bytes (without the line end) and its items as
    // code-page views into the file's bytes, valid during the call; returns
    // false when the store takes no record after this one (its table is
    // full): the lines after it are kept as they stand, without a name.
    using SoundLine = std::function<bool(std::string_view line, const std::vector<std::string_view>& items)>;

    // Reads `bytes` afresh; `take` gets the sound lines in file order.
    void read(std::string_view bytes, std::size_t itemCount, const SoundLine& take);
    // The numbers (from 1) of the damaged lines, in file order.
    const std::vector<long>& damagedLines() const { return damaged_; }
    // Lines past the full table were kept.
    bool keptPastTheTable() const { return pastTheTable_; }
    // The same lines, byte for byte, each before the same record.
    bool sameLinesAs(const KeptLines& other) const { return lines_ == other.lines_; }
    // Appends records 0 to `records` - 1, each as `writeRecord` appends it
    // (with its line end, or nothing for a record left out), and every kept
    // line with CR LF before the record that followed it in the file; the
    // lines that followed the last record come last.
    // The kept lines' places in `bytes` go to `asTheyStand`, for the writer.
    void write(std::string& bytes, std::size_t records,
               const std::function<void(std::size_t record, std::string& bytes)>& writeRecord,
               LinesAsTheyStand& asTheyStand) const;
    void clear();

private:
    struct Line {
        std::size_t recordsBefore = 0;
        std::string bytes;
        friend bool operator==(const Line&, const Line&) = default;
    };
    std::vector<Line> lines_;
    std::vector<long> damaged_;
    bool pastTheTable_ = false;
};

// The lines of a whole file; false (nothing shown) when it cannot be read.
bool readRecordLines(std::string_view path, std::vector<RecordLine>& lines);
// The number (from 1) of the line of `bytes` that starts at `offset`, for
// a reader that names a damaged line.
long lineNumberAt(std::string_view bytes, std::size_t offset);

}  // namespace tallyro
