// Small text routines many windows share: the field cleaner, the printed row
// height of a table text size, the year and month code letters, and the
// scrambling of the stored passwords.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

// Removes double quotes and commas and turns each ASCII space into U+3000,
// so typed text can be stored as a text item.  Any length.
std::string 过滤特殊字元(std::string_view text);

// A text shown on one list line: each line break (CR LF, CR or LF) becomes
// one `blank`.
std::string onOneLine(std::string_view text, std::string_view blank = " ");

// Damaged lines as every store names them in its message: "第 2、5 行",
// the numbers in the order given; past ten numbers the first ten and the
// count of all, "第 1、…、10 等共 12 行".
std::string namedLines(std::span<const long> lines);

// The printed row height in twips of a table text size (9, 10, 11, 12, 14,
// 16, 18); 0 for any other size.
int 换算列印行高(double textSize);

// 2007 "A" ... 2032 "Z"; other years "".
std::string 换算年份代码(double year);
// 1 "A" ... 12 "L"; other values "".
std::string 换算月份代码(double month);

// Scrambles a password with a random key (65..90) drawn from rnd():
// two hex digits of the key, then each code-page byte plus the key, in hex.
std::string 加密密码(std::string_view password);
// The reverse; a damaged or empty text gives "".
std::string 解密密码(std::string_view stored);

// A table shown in a list box as text columns aligned by code-page byte
// width: each cell is padded with blanks to its column's widest cell (header
// included) + 2 bytes and the cells are joined without a separator.  The
// header line comes first; the rows follow newest first (the last added
// directly under the header) or in the order added.  Widths are not capped:
// a 300-byte remark widens its column to 302.
class AlignedColumns {
public:
    enum class Order { NewestFirst, AsAdded };

    explicit AlignedColumns(std::vector<std::string> header);

    // Missing cells count as empty; cells past the header's count are ignored.
    void addRow(std::vector<std::string> cells);
    void reserve(std::size_t rows) { rows_.reserve(rows); }

    std::size_t rowCount() const { return rows_.size(); }
    // Widest cell of each column in code-page bytes, header included.
    const std::vector<std::size_t>& widths() const { return widths_; }
    // One row as a list line.
    std::string line(const std::vector<std::string>& cells) const;
    // Header line, then every row in the given order.
    std::vector<std::string> lines(Order order = Order::NewestFirst) const;

    // For a table too large to keep a copy of: widen() the columns with
    // every row's cells first, then make each row's lineOf() in the order
    // the list shows them, after headerLine().  widen() can hand back each
    // cell's width (one per column), so lineOf() pads without measuring again.
    void widen(std::span<const std::string_view> cells, std::size_t* cellWidths = nullptr);
    std::string lineOf(std::span<const std::string_view> cells, const std::size_t* cellWidths = nullptr) const;
    std::string headerLine() const { return joined(header_); }
    // widen() for cells whose widths were measured before (one per column).
    void widenMeasured(std::span<const std::size_t> cellWidths);

    // A column joined as its cells stand, without blanks (a column a list
    // hides by an empty header caption).
    void leaveUnpadded(std::size_t column);
    // Appends one cell as lineOf() pads it: for a spreadsheet text that
    // takes the cells as the list shows them.
    void appendCell(std::string& out, std::string_view cell, std::size_t column, std::size_t cellWidth) const;

private:
    struct Row {
        std::vector<std::string> cells;
        std::vector<std::size_t> cellWidths;
    };
    Row measured(std::vector<std::string> cells);
    std::string joined(const Row& row) const;

    std::size_t blanksAfter(std::size_t column, std::size_t cellWidth) const {
        const std::size_t padded = widths_[column] + 2;
        return unpadded_[column] || cellWidth >= padded ? 0 : padded - cellWidth;
    }

    Row header_;
    std::vector<Row> rows_;
    std::vector<std::size_t> widths_;
    std::vector<bool> unpadded_;
};

}  // namespace tallyro
