/*
 * Stores display text in rows that grow when written, while reading outside them changes nothing.
 */
#include "records/display_table.h"

namespace tallyro {

const std::string& DisplayTable::cell(int row, int column) const {
    // Static, so that the reference returned for a position not held outlives the call.
    static const std::string empty;
    if (row < 0 || column < 0 || row >= rowCount()) return empty;
    const auto& cells = rows_[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : empty;
}

void DisplayTable::set(int row, int column, std::string text) {
    if (row < 0 || column < 0) return;
    if (row >= rowCount()) rows_.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = rows_[static_cast<std::size_t>(row)];
    // Only the written row is widened; rows may differ in length.
    if (static_cast<std::size_t>(column) >= cells.size()) cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = std::move(text);
}

}  // namespace tallyro
