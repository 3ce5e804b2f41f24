/*
 * Holds the print layout rows in one in-memory table, reading them from the layout file and
 * bringing older or out-of-range values to the present form on the way in. Changes go to the file,
 * not to the table: a delete rewrites the file from the table, an append adds one line, and a slot
 * replacement writes both steps at once and then loads again. A delete that follows an append
 * therefore needs a load in between, or the rewrite lacks the appended row. Each change first
 * makes sure an existing file has been read, then asks the save guard.
 */
#include "stores/layout_store.h"

#include <cctype>

#include "platform/number.h"
#include "platform/services.h"
#include "stores/self_repair.h"

namespace tallyro {

std::array<PrintLayoutRecord, kPrintLayoutCapacity> printLayouts;
int printLayoutCount = 0;
std::array<std::string, kPrintMemorySize> printMemory;
SaveGuard layoutSaveGuard;

namespace {

using namespace layout_field;

constexpr const char* kLayoutDescription = "列印记录档案";
constexpr int kOlderReleaseTextSize = 40;

// Whether printLayouts has been filled from the file in this run, and how
// many rows the file holds as far as this store has seen.
bool layoutsLoaded = false;
// Kept apart from printLayoutCount because a delete or an append changes the file while the table
// stays as loaded; the append tests the capacity against this count.
int layoutFileRows = 0;

void emptyTable() {
    printLayouts.fill(PrintLayoutRecord{});
    printLayoutCount = 0;
}

// A row written by the older release carries text size 40: its three style
// fields were kept apart, and its paper was always upright A4.
void convertOlderRow(PrintLayoutRecord& row) {
    // The text size itself stays 40 here. With styles "1", "0" and "1" the row gets the font style
    // "101", paper "A4" and orientation "0".
    if (numberOf(row[tableTextSize]) != kOlderReleaseTextSize) return;
    row[fontStyle] = row[fontStyle] + row[paperSize] + row[paperOrientation];
    row[paperSize] = "A4";
    row[paperOrientation] = "0";
}

// Sizes from 9 to 18 keep their text as it stands; "8" or "40" becomes "10".
void normaliseTextSize(PrintLayoutRecord& row) {
    const double size = numberOf(row[tableTextSize]);
    if (size < 9 || size > 18) row[tableTextSize] = "10";
}

// The order matters: the size 40 that marks an older row is replaced by "10" in the second step.
// Once such a row is written back it no longer carries the mark, so its style fields are not
// joined twice.
void convertLoadedRow(PrintLayoutRecord& row) {
    convertOlderRow(row);
    normaliseTextSize(row);
}

// The last test takes a run of neighbouring fields, so it depends on the order of the field
// constants.
bool isNumberField(int field) {
    return field == layoutSlot || field == paperOrientation || (field >= textTop && field <= columnGap);
}

// The items of a row in the writers' kinds.  A byte field that does not
// convert is written as the text it holds when `keepUnconvertible` is set
// (rows already stored), otherwise the row cannot be written.
std::optional<std::vector<Item>> rowItems(const PrintLayoutRecord& row, bool textSizeAsText,
                                          bool keepUnconvertible) {
    std::vector<Item> items;
    items.reserve(kPrintLayoutFieldCount);
    for (int field = 0; field < kPrintLayoutFieldCount; ++field) {
        const std::string& text = row[static_cast<std::size_t>(field)];
        // The font size is a byte field in every case, the table text size only for the normal
        // writers; the repair asks for it as text.
        const bool byteField = field == fontSize || (field == tableTextSize && !textSizeAsText);
        if (isNumberField(field)) {
            items.push_back(N(numberOf(text)));
        } else if (byteField) {
            std::optional<int> value = strictByteValue(text);
            if (value) items.push_back(B(*value));
            else if (keepUnconvertible) items.push_back(T(text));
            else return std::nullopt;
        } else {
            items.push_back(T(text));
        }
    }
    return items;
}

// Missing fields stay empty and surplus ones are dropped, so a row of the wrong length still gives
// a full record.
PrintLayoutRecord recordOf(const std::vector<std::string>& fields) {
    PrintLayoutRecord row;
    for (std::size_t i = 0; i < row.size() && i < fields.size(); ++i) row[i] = fields[i];
    return row;
}

void repairLayoutFile() {
    RepairSpec spec;
    spec.path = kPrintLayoutFile;
    spec.fieldCount = kPrintLayoutFieldCount;
    spec.warning = "读取 列印记录档案时 发现错误，程式将自动修复错误";
    spec.completion = "完成 : 列印记录 档案修复，程式将自动关闭，请重新执行";
    spec.fixUp = [](std::vector<std::string>& fields) {
        PrintLayoutRecord row = recordOf(fields);
        convertLoadedRow(row);
        fields.assign(row.begin(), row.end());
    };
    spec.toItems = [](const std::vector<std::string>& fields) {
        // With keepUnconvertible set rowItems always returns a value, so it can be dereferenced
        // untested.
        return *rowItems(recordOf(fields), true, true);
    };
    spec.guard = &layoutSaveGuard;
    // A row past the table is damage too: a repair that kept more rows than
    // the table holds would be repaired again at every start.
    spec.keepAtMost = kPrintLayoutCapacity;
    SelfRepair(spec);
}

// Reads the rows; false when the file is damaged or holds a 452nd row.
bool readLayoutRows() {
    RecordReader in;
    if (!in.openForInput(kPrintLayoutFile)) return false;
    std::vector<std::string> items;
    try {
        while (!in.atEnd()) {
            if (printLayoutCount >= kPrintLayoutCapacity) return false;
            // The items are read into a separate list first: when the read throws, the count still
            // covers just the rows completed before the damage.
            in.readItems(kPrintLayoutFieldCount, items);
            PrintLayoutRecord& row = printLayouts[static_cast<std::size_t>(printLayoutCount)];
            row = recordOf(items);
            convertLoadedRow(row);
            ++printLayoutCount;
        }
    } catch (const RecordReadError&) {
        return false;
    }
    return true;
}

// The designers save through delete-then-append; both work on a table that
// holds the file, so an unread file is read first.
void loadIfUnread() {
    // Without a file the flag stays false, so a file created by a first append is read before the
    // next change.
    if (!layoutsLoaded && fileExists(kPrintLayoutFile)) 读取列印记录();
}

void reportLayoutFileFull() {
    showCritical("抱歉! 本软体最多只能储存 " + std::to_string(kPrintLayoutCapacity) +
                 " 项列印标签记录，现在列印记录已满，请删除不用的列印格式");
}

void reportUnconvertibleRow() {
    showCritical("列印标签的字体大小或表格文字大小不是 0 到 255 的数字，无法储存此标签");
}

}  // namespace

std::optional<int> strictByteValue(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    const std::string_view core = text.substr(begin, end - begin);
    std::size_t i = 0;
    if (i < core.size() && (core[i] == '+' || core[i] == '-')) ++i;
    bool digits = false;
    while (i < core.size() && std::isdigit(static_cast<unsigned char>(core[i]))) { ++i; digits = true; }
    if (i < core.size() && core[i] == '.') {
        ++i;
        while (i < core.size() && std::isdigit(static_cast<unsigned char>(core[i]))) { ++i; digits = true; }
    }
    // An exponent counts only when digits follow it: for "5e" the position stays on the "e", and
    // the whole text is refused below.
    if (digits && i < core.size() && (core[i] == 'e' || core[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < core.size() && (core[j] == '+' || core[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < core.size() && std::isdigit(static_cast<unsigned char>(core[j]))) ++j;
        if (j > exponentStart) i = j;
    }
    // The number must fill the whole trimmed text: "12pt", "." and a blank text give nothing,
    // while "5." and ".5" pass.
    if (!digits || i != core.size()) return std::nullopt;
    // Rounding comes before the range test, so "254.6" gives 255, "255.6" is refused and "-0.2"
    // counts as 0.
    const int64_t value = roundHalfEven(numberOf(core));
    if (value < 0 || value > 255) return std::nullopt;
    return static_cast<int>(value);
}

void 读取列印记录() {
    emptyTable();
    layoutFileRows = 0;
    if (!fileExists(kPrintLayoutFile)) {
        // A missing file counts as loaded, with an empty table.
        layoutsLoaded = true;
        return;
    }
    if (!readLayoutRows()) repairLayoutFile();  // returns only when nothing was rewritten
    layoutsLoaded = true;
    layoutFileRows = printLayoutCount;
}

bool 删除列印记录(int slot) {
    loadIfUnread();
    // Asked after the load, because a repair started by that load is handed the same guard.
    if (!layoutSaveGuard.allowSave(kLayoutDescription)) return false;
    RecordWriter out;
    out.openForOutput(kPrintLayoutFile);
    int written = 0;
    for (int i = 0; i < printLayoutCount; ++i) {
        const PrintLayoutRecord& row = printLayouts[static_cast<std::size_t>(i)];
        // Slots are compared as numbers, not as texts.
        if (numberOf(row[layoutSlot]) == slot) continue;
        out.writeRecord(*rowItems(row, false, true));
        ++written;
    }
    if (!out.closeFile()) return false;
    layoutFileRows = written;
    return true;
}

bool 新增列印记录(const PrintLayoutRecord& fields) {
    loadIfUnread();
    if (!layoutSaveGuard.allowSave(kLayoutDescription)) return false;
    // Converted before the file is opened, so a row that cannot be written leaves the file
    // untouched. A table text size such as 20 is accepted here and becomes "10" at the next load.
    std::optional<std::vector<Item>> items = rowItems(fields, false, false);
    if (!items) {
        reportUnconvertibleRow();
        return false;
    }
    if (layoutFileRows >= kPrintLayoutCapacity) {
        reportLayoutFileFull();
        return false;
    }
    RecordWriter out;
    out.openForAppend(kPrintLayoutFile);
    out.writeRecord(*items);
    if (!out.closeFile()) return false;
    ++layoutFileRows;
    return true;
}

bool replaceLayoutSlot(int slot, const std::vector<PrintLayoutRecord>& rows) {
    loadIfUnread();
    if (!layoutSaveGuard.allowSave(kLayoutDescription)) return false;
    // All lines are gathered and checked before the file is opened; a refusal leaves the old rows
    // of the slot in place. The new rows go behind the kept ones and carry their own slot field,
    // which is not compared with the argument.
    std::vector<std::vector<Item>> lines;
    for (int i = 0; i < printLayoutCount; ++i) {
        const PrintLayoutRecord& row = printLayouts[static_cast<std::size_t>(i)];
        if (numberOf(row[layoutSlot]) != slot) lines.push_back(*rowItems(row, false, true));
    }
    for (const PrintLayoutRecord& row : rows) {
        std::optional<std::vector<Item>> items = rowItems(row, false, false);
        if (!items) {
            reportUnconvertibleRow();
            return false;
        }
        lines.push_back(std::move(*items));
    }
    // Counted without the replaced rows: a full file with four rows in the slot takes four new
    // ones, but not five.
    if (lines.size() > static_cast<std::size_t>(kPrintLayoutCapacity)) {
        reportLayoutFileFull();
        return false;
    }
    RecordWriter out;
    out.openForOutput(kPrintLayoutFile);
    for (const std::vector<Item>& line : lines) out.writeRecord(line);
    if (!out.closeFile()) return false;
    // Brings the table and the row count in line with the file just written.
    读取列印记录();
    return true;
}

std::string printMemoryText() {
    std::string text;
    for (std::size_t i = 0; i < printMemory.size(); ++i) {
        if (i) text.push_back(' ');
        text += printMemory[i];
    }
    return text;
}

void applyPrintMemoryText(std::string_view text) {
    // An empty text leaves the memory as it is.
    if (text.empty()) return;
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ' ') parts.emplace_back();
        else parts.back().push_back(c);
    }
    // Two spaces in a row give an empty part, so empty entries written by printMemoryText still
    // count. An entry containing a space would raise the count and set everything to "0". With the
    // right count only the first two entries are taken over.
    if (parts.size() == printMemory.size()) {
        printMemory = {parts[0], parts[1], "0", "0", "0", "0"};
    } else {
        printMemory.fill("0");
    }
}

void resetPrintLayouts() {
    emptyTable();
    printMemory.fill(std::string{});
    layoutSaveGuard.reset();
    // Makes the next change read the file again.
    layoutsLoaded = false;
    layoutFileRows = 0;
}

}  // namespace tallyro
