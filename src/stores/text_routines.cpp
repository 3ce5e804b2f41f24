/*
 * Cleans, measures and pads texts byte by byte for files, messages and list boxes, and scrambles
 * passwords so that the key travels in front of the text. A table takes one of two paths: addRow()
 * keeps every row until lines() joins them, or widen() sees all rows first and lineOf() then
 * builds each one without keeping it. Both paths share the column widths, which only grow, so a
 * line built before the last row was measured may stand narrower than later ones.
 */
#include "stores/text_routines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

// The scan goes byte by byte: in UTF-8 no byte of a multi-byte character equals a quote, comma or
// blank, so Chinese text passes whole.
std::string 过滤特殊字元(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == ',') continue;
        if (c == ' ') out += "\u3000";
        else out.push_back(c);
    }
    return out;
}

std::string onOneLine(std::string_view text, std::string_view blank) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out.push_back(text[i]);
            continue;
        }
        // The LF of a CR LF pair is skipped here so that the pair gives one blank; LF followed by
        // CR is two breaks and gives two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += blank;
    }
    return out;
}

std::string namedLines(std::span<const long> lines) {
    constexpr std::size_t kMostNamed = 10;
    std::string named = "第 ";
    for (std::size_t i = 0; i < lines.size() && i < kMostNamed; ++i)
        named += (i ? "、" : "") + std::to_string(lines[i]);
    if (lines.size() > kMostNamed) named += " 等共 " + std::to_string(lines.size());
    return named + " 行";
}

int 换算列印行高(double textSize) {
    struct Row { double size; int height; };
    static const Row rows[] = {{9, 225}, {10, 255}, {11, 285}, {12, 325},
                               {14, 345}, {16, 405}, {18, 425}};
    // Sizes are compared exactly, so 9.5 matches no row and gives 0 instead of the nearest height.
    for (const Row& row : rows)
        if (textSize == row.size) return row.height;
    return 0;
}

namespace {

// The letter of a whole value in [first, first + count); "" otherwise.
std::string letterOf(double value, int first, int count) {
    // The tests come before the cast: a NaN differs from its own floor and an infinity falls
    // outside the range, so the cast below sees only small whole values.
    if (value != std::floor(value) || value < first || value >= first + count) return "";
    // With first 2007, the year 2009 gives 'A' + 2, which is "C".
    return std::string(1, static_cast<char>('A' + static_cast<int>(value) - first));
}

std::string hexByte(int v) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
    return buf;
}

}  // namespace

std::string 换算年份代码(double year) { return letterOf(year, 2007, 26); }

std::string 换算月份代码(double month) { return letterOf(month, 1, 12); }

std::string 加密密码(std::string_view password) {
    randomize();
    int key = static_cast<int>(std::floor(rnd() * 26 + 65));
    std::string out = hexByte(key);
    for (unsigned char b : toCodePage(password)) {
        int v = b + key;
        // A sum wraps within one byte: 200 with key 70 gives 270, stored as 14 or "0E". The key is
        // at most 90, so one subtraction is enough.
        if (v > 255) v -= 256;
        out += hexByte(v);
    }
    return out;
}

std::string 解密密码(std::string_view stored) {
    double key = numberOf("&h" + std::string(stored.substr(0, 2)));
    // substr(2) throws on a text shorter than two characters, so a short text leaves nothing to
    // decode.
    std::string_view rest = stored.size() > 2 ? stored.substr(2) : std::string_view{};
    // Halves round to the even count: five digits give 2 and the last digit is dropped, while
    // three give 2 and the second pair is a single digit.
    int64_t n = roundHalfEven(static_cast<double>(rest.size()) / 2);
    if (n <= 0) return "";
    std::string bytes;
    for (int64_t i = 0; i < n; ++i) {
        std::size_t at = static_cast<std::size_t>(2 * i);
        std::string pair(at < rest.size() ? rest.substr(at, 2) : std::string_view{});
        double v = numberOf("&h" + pair) - key;
        // Undoes the wrap: 14 less key 70 is -56, which becomes 200 again.
        if (v < 0) v += 256;
        if (v < 0 || v > 255) return "";
        bytes.push_back(static_cast<char>(static_cast<int>(v)));
    }
    return fromCodePage(bytes);
}

AlignedColumns::AlignedColumns(std::vector<std::string> header)
    : widths_(header.size(), 0), unpadded_(header.size(), false) {
    // header_ is declared before widths_, so it is filled in the body; measured() needs widths_ at
    // its full length.
    header_ = measured(std::move(header));
}

AlignedColumns::Row AlignedColumns::measured(std::vector<std::string> cells) {
    Row row;
    // Every kept row gets exactly one cell per column, which lets joined() index without checks.
    cells.resize(widths_.size());
    row.cellWidths.reserve(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c) {
        std::size_t w = byteWidth(cells[c]);
        row.cellWidths.push_back(w);
        if (w > widths_[c]) widths_[c] = w;
    }
    row.cells = std::move(cells);
    return row;
}

void AlignedColumns::addRow(std::vector<std::string> cells) { rows_.push_back(measured(std::move(cells))); }

std::string AlignedColumns::joined(const Row& row) const {
    // An upper bound used only to reserve: it counts the full padding on top of each cell.
    std::size_t total = 0;
    for (std::size_t c = 0; c < widths_.size(); ++c)
        total += row.cells[c].size() + widths_[c] + 2;
    std::string out;
    out.reserve(total);
    for (std::size_t c = 0; c < widths_.size(); ++c) {
        out += row.cells[c];
        out.append(blanksAfter(c, row.cellWidths[c]), ' ');
    }
    return out;
}

void AlignedColumns::leaveUnpadded(std::size_t column) {
    if (column < unpadded_.size()) unpadded_[column] = true;
}

void AlignedColumns::appendCell(std::string& out, std::string_view cell, std::size_t column,
                                std::size_t cellWidth) const {
    out += cell;
    if (column < widths_.size()) out.append(blanksAfter(column, cellWidth), ' ');
}

std::string AlignedColumns::line(const std::vector<std::string>& cells) const {
    Row row;
    row.cells = cells;
    row.cells.resize(widths_.size());
    for (const std::string& cell : row.cells) row.cellWidths.push_back(byteWidth(cell));
    // A cell wider than its column is kept whole, without padding.
    for (std::size_t c = 0; c < widths_.size(); ++c)
        if (row.cellWidths[c] > widths_[c] + 2) row.cellWidths[c] = widths_[c] + 2;
    return joined(row);
}

std::vector<std::string> AlignedColumns::lines(Order order) const {
    std::vector<std::string> out;
    out.reserve(rows_.size() + 1);
    // Lines are joined only now, because a later row could still have widened a column.
    out.push_back(joined(header_));
    if (order == Order::NewestFirst)
        for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) out.push_back(joined(*it));
    else
        for (const Row& row : rows_) out.push_back(joined(row));
    return out;
}

void AlignedColumns::widen(std::span<const std::string_view> cells, std::size_t* cellWidths) {
    for (std::size_t c = 0; c < widths_.size(); ++c) {
        // cellWidths must have room for one entry per column, as a missing cell is written as 0.
        const std::size_t width = c < cells.size() ? byteWidth(cells[c]) : 0;
        widths_[c] = std::max(widths_[c], width);
        if (cellWidths) cellWidths[c] = width;
    }
}

void AlignedColumns::widenMeasured(std::span<const std::size_t> cellWidths) {
    for (std::size_t c = 0; c < widths_.size() && c < cellWidths.size(); ++c)
        widths_[c] = std::max(widths_[c], cellWidths[c]);
}

std::string AlignedColumns::lineOf(std::span<const std::string_view> cells, const std::size_t* cellWidths) const {
    const std::size_t columns = widths_.size();
    auto cellAt = [&cells](std::size_t c) { return c < cells.size() ? cells[c] : std::string_view(); };
    // Declared outside the if, since cellWidths may point into it until the line is done.
    std::vector<std::size_t> measured;
    if (!cellWidths) {
        measured.reserve(columns);
        for (std::size_t c = 0; c < columns; ++c) measured.push_back(byteWidth(cellAt(c)));
        cellWidths = measured.data();
    }
    // This total must be exact, since the copy below writes straight into the text at positions
    // derived from the same sums.
    std::size_t total = 0;
    for (std::size_t c = 0; c < columns; ++c) total += cellAt(c).size() + blanksAfter(c, cellWidths[c]);
    // The blanks are there from the start; each cell is copied to its place.
    std::string out(total, ' ');
    char* at = out.data();
    for (std::size_t c = 0; c < columns; ++c) {
        const std::string_view cell = cellAt(c);
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!cell.empty()) std::memcpy(at, cell.data(), cell.size());
        at += cell.size() + blanksAfter(c, cellWidths[c]);
    }
    return out;
}

}  // namespace tallyro
