// The sale line a user picked for a delete or a return: where it stands
// (its month file and 0-based line) and what it held when it was picked,
// so that the line can be checked before its file is rewritten.
#pragma once

#include <optional>

#include "stores/sales_file.h"

namespace tallyro {

struct ChosenSaleLine {
    int year = 0;
    int month = 0;
    long lineIndex = -1;
    SaleLineRecord line;  // the 15 fields as read
};

// Line `lineIndex` of the month's file as it stands now; nothing when the
// file is gone, cannot be read up to it or is shorter.
std::optional<SaleLineRecord> readSaleLine(int year, int month, long lineIndex);

// True when the chosen line of its month's file still holds exactly the
// picked fields.
bool stillOnFile(const ChosenSaleLine& chosen);

}  // namespace tallyro
