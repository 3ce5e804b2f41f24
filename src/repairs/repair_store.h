// The repair orders: one line each in "\维修资料\维修记录.bat", held while the
// repairs window is open in a table of its own.  An order has no key: it is
// known by its record index, its place in the table, until the next load.
//
// A new order is appended as   0,"…" x 8,"","","","","",50
// every rewrite writes each as "0"|"1"|"2","…" x 12,"",30
// and both read alike.  Lines the table does not hold (lines that do not
// give the fifteen items of an order, and every line after the 999th order)
// are kept as read and written back unchanged, in their places, by every
// rewrite, so no rewrite loses what it cannot show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

inline constexpr const char* kRepairFolder = "\\维修资料";
inline constexpr const char* kRepairFile = "\\维修资料\\维修记录.bat";
inline constexpr int kRepairFieldCount = 15;
inline constexpr int kRepairSlots = 1000;
inline constexpr int kRepairLimit = 999;

inline constexpr const char* kRepairLimitHint =
    "非常抱歉! 维修记录只能读取 999 项维修资料，现在读取资料已满";
inline constexpr const char* kRepairLimitMessage =
    "非常抱歉! 非常抱歉! 维修记录只能读取 999 项维修资料，现在读取资料已满";
// A new order refused because the table is full: one more would be written
// where no load reaches it.
inline constexpr const char* kRepairFullNotSavedMessage =
    "非常抱歉! 维修记录只能读取 999 项维修资料，现在读取资料已满，这笔维修资料没有储存\r\n"
    "请先删除不再需要的维修资料，再新增这笔维修资料";

// Fields 1 to 13 of an order line, as text.  The entry panel's fields use
// the same shape (its status is not read).
struct RepairRecord {
    std::string repairStatus;  // "0" in repair, "1" repaired, "2" collected
    std::string customerName;
    std::string phone;
    std::string purchaseDate;
    std::string goods;
    std::string goodsValue;
    std::string fault;
    std::string remark;
    std::string registrationDate;
    std::string repairedDate;
    std::string repairFee;
    std::string handlingFee;
    std::string repairPlace;
};

// A line of the file that the table does not hold.
struct KeptLine {
    int ordersBefore = 0;  // the table's orders that stand before it in the file
    std::string bytes;     // as read, without its line end
};

struct RepairTable {
    std::vector<RepairRecord> repairRecords = std::vector<RepairRecord>(kRepairSlots);
    int repairCount = 0;
    // The record index of each slot (the loader makes it the slot number).
    std::vector<int> repairIndex = std::vector<int>(kRepairSlots, 0);
    std::vector<KeptLine> keptLines;
};

struct RepairLoad {
    bool full = false;  // 999 orders were loaded and reading stopped there
    // The numbers (from 1) of the lines that do not give fifteen items.
    std::vector<long> damagedLines;
};

// Empties the table and reads the file into it.  A missing or unreadable
// file loads nothing.  The last line of the file loads even when it is cut
// short, with the fields it lacks left empty.
RepairLoad loadRepairFile(RepairTable& table);

// Appends a new order from the entry panel's intake fields, creating the
// folder and the file when missing.  False (reported) when the write failed.
bool appendRepair(const RepairRecord& entry);

// Writes the whole file again from the table with its kept lines, leaving
// out the order at `leaveOut` (a record index; -1 keeps every order).  The
// file is replaced atomically: a failed write is reported and leaves it as
// it was.
bool rewriteRepairFile(const RepairTable& table, int leaveOut = -1);

// Completes an order from the panel's completion fields: status "1", date
// repaired, both fees as number text, the place.
void markRepaired(RepairRecord& order, const RepairRecord& entry);

// Stores the panel's fields into an order by the modify mode: "1" an order
// in repair (the seven intake texts; its registration date and completion
// fields kept), "2" a repaired and "3" a collected order (the twelve
// fields); any other mode changes nothing.
void storeModification(RepairRecord& order, std::string_view modifyMode, const RepairRecord& entry);

// The save buttons: customer, phone, goods and fault all filled (blanks
// count as filled).
bool canSaveOrder(const RepairRecord& entry);
// The repaired button: date repaired and place both filled.
bool canMarkRepaired(const RepairRecord& entry);

// No stored text may hold a double quote: the line format has no escape for
// it, and one would cut the text and shift every field after it.
std::string withoutDoubleQuotes(std::string_view text);

// A fee as stored: the number at the start of the typed text, in shortest
// form ("12.50" gives "12.5", "" gives "0").
std::string feeText(std::string_view typed);

// The order state of a stored status: 0, 1 or 2, or -1 for any other value.
int repairState(std::string_view status);

}  // namespace tallyro
