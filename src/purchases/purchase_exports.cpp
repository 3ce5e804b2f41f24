/*
 * Builds the export texts of the three purchase tables in memory, cell by cell, and leaves it to
 * the caller to put them somewhere.
 */
#include "purchases/purchase_exports.h"

namespace tallyro {

namespace {

constexpr const char* kCell = "\t";
constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string yearAnalysisExport(const std::vector<std::array<std::string, 14>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // The separator goes before each cell but the first, so that no line ends in a TAB.
            if (c > 0) text += kCell;
            text += row[c];
        }
        text += kLineEnd;
    }
    return text;
}

std::string monthlySupplierExport(const std::vector<MonthlyExportRow>& rows) {
    std::string text = std::string("厂商") + kCell + "进货量" + kCell + "月结" + kCell + "现金" + kCell +
                       "结帐状况" + kLineEnd;
    for (const MonthlyExportRow& row : rows) {
        // Each cell can take a TAB after it because the settled text follows as the last cell.
        for (const std::string& cell : row.cells) text += cell + kCell;
        text += std::string(row.settled ? "已结" : "╳未结") + kLineEnd;
    }
    return text;
}

std::string purchaseRecordsExport(const std::vector<PurchaseListRow>& rows) {
    std::string text;
    for (std::size_t c = 0; c < kPurchaseTotalColumn; ++c) text += std::string(kPurchaseListCaptions[c]) + kCell;
    text += std::string(kPurchaseListCaptions[kPurchaseTotalColumn]) + kLineEnd;
    // Totals are summed first to last although the lines run last to first. Amounts 10, 20 and 5
    // give 10, 30 and 35, and the export lists 35, 30, 10, with the full sum on top.
    const std::vector<std::string> totals = runningTotals(rows);
    // The index is tested before it is lowered, so the unsigned count stops at row 0 and an empty
    // list gives the caption line alone.
    for (std::size_t r = rows.size(); r-- > 0;) {
        for (const std::string* field : listedFields(rows[r].record)) text += *field + kCell;
        text += totals[r] + kLineEnd;
    }
    return text;
}

}  // namespace tallyro
