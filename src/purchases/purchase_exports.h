// The purchase window's tables as spreadsheet text: cells joined by TAB,
// every line, the last one too, ending CR LF, cells copied as they stand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "purchases/purchase_records.h"

namespace tallyro {

// The yearly analysis: one line per row of fourteen cells.
std::string yearAnalysisExport(const std::vector<std::array<std::string, 14>>& rows);

// One supplier of the monthly table: its name, quantity, on-account and
// cash cells, and whether its "已结" box is ticked.
struct MonthlyExportRow {
    std::array<std::string, 4> cells;
    bool settled = false;
};
// The caption line, then each supplier ending in "已结" or "╳未结".
std::string monthlySupplierExport(const std::vector<MonthlyExportRow>& rows);

// The records: the caption line, then the rows last to first with their
// running totals.
std::string purchaseRecordsExport(const std::vector<PurchaseListRow>& rows);

}  // namespace tallyro
