// The sale line a user picked for a delete or a return: where it stands
// (its month file and 0-based line) and what it held when it was picked,
// so that the line can be checked before its file is rewritten.
#pragma once

#include "stores/sales_file.h"

namespace tallyro {

struct ChosenSaleLine {
    int year = 0;
    int month = 0;
    long lineIndex = -1;
    SaleLineRecord line;  // the 15 fields as read
};

// True when line `lineIndex` of the month's file still holds exactly the
// picked fields; false when it differs, is gone, or the file cannot be read
// up to it.
bool stillOnFile(const ChosenSaleLine& chosen);

}  // namespace tallyro
