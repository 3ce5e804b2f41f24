// The record-query window's text table: what its readers found, laid out as
// display text, row first, for the table drawers, the preview and the print.
#pragma once

#include <string>
#include <vector>

namespace tallyro {

// Cells are display text and empty until written; the table grows as cells
// are written, so a reading is never cut at a row or column count.
class DisplayTable {
public:
    void clear() { rows_.clear(); }
    // "" for a cell never written.
    const std::string& cell(int row, int column) const;
    void set(int row, int column, std::string text);
    // Rows that hold a written cell or lie before one.
    int rowCount() const { return static_cast<int>(rows_.size()); }

private:
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace tallyro
