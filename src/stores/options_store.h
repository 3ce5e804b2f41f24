// The named options: name/value pairs kept one a line in
// "\出售资料\toop.zip", loaded once at start-up, and the two program-wide
// flags the start-up derives from them.
#pragma once

#include <array>
#include <string>

#include "stores/record_file.h"

namespace tallyro {

inline constexpr const char* kOptionsFile = "\\出售资料\\toop.zip";
inline constexpr int kNamedOptionCapacity = 201;

// Option names the program gives meaning to.
inline constexpr const char* kOptionPrintAfterSale = "售完列印";
inline constexpr const char* kOptionDropSoldOut = "售完设定";
inline constexpr const char* kOptionCatalogueColumns = "出售勾选";
// The copies of each delivery note, as the delivery-note designer's copies
// box last held them.
inline constexpr const char* kOptionDeliveryNoteCopies = "出货份数";

struct OptionPair {
    std::string optionName;
    std::string optionValue;
};

// Pairs 0 to namedOptionCount - 1 are in use, in file order.
extern std::array<OptionPair, kNamedOptionCapacity> namedOptions;
extern int namedOptionCount;

// After a sale the counter asks whether to print the delivery note.
extern bool printAfterSale;
// Sold-out stock rows are dropped by the stock store, and the counter
// empties catalogue rows whose stock ran out.
extern bool dropSoldOut;

// Refuses rewrites once the table may not hold the whole file (a load that
// stopped at the capacity).
extern SaveGuard optionsSaveGuard;

// Appends the file's pairs to namedOptions.  A missing file leaves the table
// as it is; a trailing half pair is dropped; past 201 pairs the load stops
// with a message and later rewrites are refused.
void 载入选项档案();

// Gives every pair of that name the value and rewrites the file, or, when
// no pair has the name, appends the pair to the file and the table.  False
// (reported, table unchanged) when the file could not be written, the table
// is full, or rewrites are refused.
bool 写入选项档案(const std::string& optionName, const std::string& optionValue);

// The start-up's reading of the flags: a pair "售完列印" or "售完设定" whose
// value reads as the number 1 sets its flag; nothing clears one.
void deriveOptionFlags();

// Empties the table, clears both flags and the save guard (tests).
void resetNamedOptions();

}  // namespace tallyro
