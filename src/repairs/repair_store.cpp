/*
 * Moves repair orders between a line-based file and a table in memory, and applies the entry
 * panel's fields to single orders. Loading gives orders consecutive slots and sets other lines
 * aside with the number of orders before them; a rewrite merges both back into one sequence. The
 * cache of loaded lines is shared by the whole program and indexed by slot, so it belongs to the
 * table loaded last. Marking and modifying change only the record in memory and reach the file
 * through a rewrite, whereas an append goes straight to the file and leaves the table as it is.
 */
#include "repairs/repair_store.h"

#include <array>

#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

// The closing item of a line, different for an appended and a rewritten order. Loading counts it
// among the fifteen items but copies it nowhere.
constexpr int kAppendMark = 50;
constexpr int kRewriteMark = 30;

Item quoted(std::string_view text) { return T(withoutDoubleQuotes(text)); }

// The line each order was read from: each field a rewrite writes as it was
// read takes the bytes it was read from, so an order nobody changed keeps
// its bytes.
RecordLineCache orderLines;

// Pointers into the record itself, in file order; they hold only as long as the record stays where
// it is.
std::array<const std::string*, 13> fieldsOf(const RepairRecord& r) {
    return {&r.repairStatus,     &r.customerName, &r.phone,        &r.purchaseDate, &r.goods,
            &r.goodsValue,       &r.fault,        &r.remark,       &r.registrationDate,
            &r.repairedDate,     &r.repairFee,    &r.handlingFee,  &r.repairPlace};
}

// Fills the struct by position, so its members must stay in file order. Missing items become empty
// texts: a last line cut after four items gives status, customer, phone and purchase date, and
// nine empty fields.
RepairRecord recordOf(const std::vector<std::string>& items) {
    auto item = [&](std::size_t i) { return i < items.size() ? items[i] : std::string(); };
    return {item(0), item(1), item(2), item(3), item(4),  item(5),  item(6),
            item(7), item(8), item(9), item(10), item(11), item(12)};
}

// Thirteen fields, one empty item and the mark make the fifteen items that loading demands of
// every line but the last.
std::vector<Item> rewriteItems(const RepairRecord& r) {
    return {quoted(r.repairStatus),     quoted(r.customerName), quoted(r.phone),
            quoted(r.purchaseDate),     quoted(r.goods),        quoted(r.goodsValue),
            quoted(r.fault),            quoted(r.remark),       quoted(r.registrationDate),
            quoted(r.repairedDate),     quoted(r.repairFee),    quoted(r.handlingFee),
            quoted(r.repairPlace),      T(""),                  I(kRewriteMark)};
}

// Leaves status and registration date alone; a caller that wants them changed sets them itself.
void takeIntakeFields(RepairRecord& order, const RepairRecord& entry) {
    order.customerName = entry.customerName;
    order.phone = entry.phone;
    order.purchaseDate = entry.purchaseDate;
    order.goods = entry.goods;
    order.goodsValue = entry.goodsValue;
    order.fault = entry.fault;
    order.remark = entry.remark;
}

// Fees are turned into number text here, so an empty fee field is stored as "0".
void takeCompletionFields(RepairRecord& order, const RepairRecord& entry) {
    order.repairedDate = entry.repairedDate;
    order.repairFee = feeText(entry.repairFee);
    order.handlingFee = feeText(entry.handlingFee);
    order.repairPlace = entry.repairPlace;
}

}  // namespace

RepairLoad loadRepairFile(RepairTable& table) {
    // The vectors are cleared in place and keep their size, because slots are later written by
    // index without growing them.
    std::fill(table.repairRecords.begin(), table.repairRecords.end(), RepairRecord{});
    std::fill(table.repairIndex.begin(), table.repairIndex.end(), 0);
    table.repairCount = 0;
    table.keptLines.clear();

    RepairLoad load;
    std::vector<RecordLine> lines;
    if (!readRecordLines(kRepairFile, lines)) return load;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RecordLine& line = lines[i];
        const bool last = i + 1 == lines.size();
        const std::size_t count = line.items.size();
        // Fewer than fifteen items are accepted on the last line only, and more than fifteen on
        // none.
        const bool sound = !line.damaged && (count == kRepairFieldCount || (last && count < kRepairFieldCount));
        if (load.full || !sound) {
            // Once the table is full, further lines are kept without being looked at, so they are
            // not reported as damaged.
            if (!load.full) load.damagedLines.push_back(line.number);
            table.keptLines.push_back({table.repairCount, std::move(line.bytes)});
            continue;
        }
        const int slot = table.repairCount;
        table.repairRecords[static_cast<std::size_t>(slot)] = recordOf(line.items);
        if (count == kRepairFieldCount)
            orderLines.keepLoadedLine(static_cast<std::size_t>(slot),
                                      fieldsOf(table.repairRecords[static_cast<std::size_t>(slot)]), line.bytes);
        table.repairIndex[static_cast<std::size_t>(slot)] = slot;
        ++table.repairCount;
        // The limit is one below the number of slots, so the highest slot ever filled is 998.
        if (table.repairCount >= kRepairLimit) load.full = true;
    }
    return load;
}

bool appendRepair(const RepairRecord& entry) {
    if (!folderExists(kRepairFolder)) createFolder(kRepairFolder);
    RecordWriter out;
    out.openForAppend(kRepairFile);
    out.writeRecord({I(0), quoted(entry.customerName), quoted(entry.phone),
                     quoted(entry.purchaseDate), quoted(entry.goods), quoted(entry.goodsValue),
                     quoted(entry.fault), quoted(entry.remark), quoted(entry.registrationDate),
                     T(""), T(""), T(""), T(""), T(""), I(kAppendMark)});
    return out.closeFile();
}

bool rewriteRepairFile(const RepairTable& table, int leaveOut) {
    std::string bytes;
    auto kept = table.keptLines.begin();
    // Relies on keptLines being in rising order of ordersBefore, as loading leaves them, since the
    // iterator only moves forward. For an order, a damaged line and an order, the damaged line has
    // ordersBefore 1 and is written before slot 1.
    auto writeKeptUpTo = [&](int ordersBefore) {
        for (; kept != table.keptLines.end() && kept->ordersBefore <= ordersBefore; ++kept) {
            bytes += kept->bytes;
            bytes += "\r\n";
        }
    };
    for (int slot = 0; slot < table.repairCount; ++slot) {
        // Comes before the test for the order left out, so deleting an order does not drop the
        // kept lines in front of it.
        writeKeptUpTo(slot);
        if (slot == leaveOut) continue;
        const RepairRecord& order = table.repairRecords[static_cast<std::size_t>(slot)];
        orderLines.appendLine(bytes, static_cast<std::size_t>(slot),
                              [&](std::string& out) { appendToCodePage(recordLine(rewriteItems(order)), out); });
        bytes += "\r\n";
    }
    // Writes what stood after the last order, including every line past the limit.
    writeKeptUpTo(table.repairCount);
    return replaceFileContent(kRepairFile, bytes);
}

void markRepaired(RepairRecord& order, const RepairRecord& entry) {
    order.repairStatus = "1";
    takeCompletionFields(order, entry);
}

void storeModification(RepairRecord& order, std::string_view modifyMode, const RepairRecord& entry) {
    if (modifyMode == "1") {
        order.repairStatus = "0";
        takeIntakeFields(order, entry);
    } else if (modifyMode == "2" || modifyMode == "3") {
        // The mode is one above the status it stores: mode "2" stores "1" and mode "3" stores "2".
        order.repairStatus = modifyMode == "2" ? "1" : "2";
        takeIntakeFields(order, entry);
        order.registrationDate = entry.registrationDate;
        takeCompletionFields(order, entry);
    }
}

bool canSaveOrder(const RepairRecord& entry) {
    return !entry.customerName.empty() && !entry.phone.empty() && !entry.goods.empty() &&
           !entry.fault.empty();
}

bool canMarkRepaired(const RepairRecord& entry) {
    return !entry.repairedDate.empty() && !entry.repairPlace.empty();
}

std::string withoutDoubleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out.push_back(c);
    return out;
}

std::string feeText(std::string_view typed) { return numberText(numberOf(typed)); }

int repairState(std::string_view status) {
    // Compares numbers, not texts. An empty status reads as 0 and so counts as in repair, while
    // 1.5 gives -1; such an order matches none of the three states but stays in the table and is
    // still rewritten.
    const double value = numberOf(status);
    if (value == 0) return 0;
    if (value == 1) return 1;
    if (value == 2) return 2;
    return -1;
}

}  // namespace tallyro
