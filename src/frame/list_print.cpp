/*
 * Checks what the user types for copies and font sizes, and works out how a list can be made to
 * fit the paper. Fitting first tries smaller line sizes. For cutting words, listColumnsOf finds
 * the columns from the blanks that the lines share, ListWordCutter measures the cells and rebuilds
 * lines for a given room, and wordRoomFitting searches for the largest room that fits. Positions
 * and widths in that part are code-page bytes, while the text itself is walked as UTF-8.
 */
#include "frame/list_print.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one decimal point and at least one digit; no sign.
std::optional<double> plainNumber(std::string_view text) {
    text = trimmed(text);
    bool point = false, digit = false;
    for (char c : text) {
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return numberOf(text);
}

}  // namespace

const std::vector<ListPrintSubject>& listPrintSubjects() {
    static const std::vector<ListPrintSubject> subjects = {
        {1, "商品资料是空白_无法列印"},   {2, "资料是空白_无法列印"},
        {3, "资料是空白_无法列印"},       {4, "清单资料是空白_无法列印"},
        {6, "清单资料是空白_无法列印"},   {7, "清单资料是空白_无法列印"},
        {8, "库存资料是空白_无法列印"},   {9, "通讯簿资料是空白_无法列印"},
        {10, "进货清单空白_无法列印"},
    };
    return subjects;
}

std::optional<ListPrintSubject> listPrintSubject(int code) {
    for (const ListPrintSubject& subject : listPrintSubjects())
        if (subject.code == code) return subject;
    return std::nullopt;
}

int printSubjectCode(std::string_view tag) {
    tag = trimmed(tag);
    // Nine digits at most keep the sum below within an int, as 999999999 is still under its limit.
    if (tag.empty() || tag.size() > 9) return 0;
    int code = 0;
    for (char c : tag) {
        if (!isDigit(c)) return 0;
        code = code * 10 + (c - '0');
    }
    return code;
}

const std::vector<std::string>& printFontSizes() {
    static const std::vector<std::string> sizes = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22"};
    return sizes;
}

bool copiesKeyAccepted(int keyAscii) {
    // Besides the digits, the codes are backspace, tab, enter and escape.
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == 9 || keyAscii == 13 ||
           keyAscii == 27;
}

// Past the most copies printed too: the box refuses that figure as it
// refuses a digit typed past it.
std::string oneCopyMore(std::string_view copies) { return numberText(std::floor(numberOf(copies)) + 1); }

std::string oneCopyFewer(std::string_view copies) {
    const double count = std::floor(numberOf(copies));
    // A count that floors to 1 or less comes back exactly as typed, so "1.5" stays "1.5" while
    // "3.7" becomes "2".
    return count > 1 ? numberText(count - 1) : std::string(copies);
}

std::optional<int> copiesToPrint(std::string_view copies) {
    std::optional<double> number = plainNumber(copies);
    if (!number) return std::nullopt;
    // The range is checked after rounding, and halves go to the even number: "2.5" prints 2
    // copies, "0.5" becomes 0 and is refused, and "9999.5" becomes 10000 and is refused.
    const double whole = static_cast<double>(roundHalfEven(*number));
    if (whole < 1 || whole > kMostCopies) return std::nullopt;
    return static_cast<int>(whole);
}

namespace {

// The length is read from the lead byte's high bits: 110 means two bytes, 1110 three, and whatever
// is left counts as four.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return 4;
}

// The characters of a line with the code-page byte each starts at.
template <class Visit>
void forEachCharacter(std::string_view line, Visit visit) {
    std::size_t at = 0;
    for (std::size_t pos = 0; pos < line.size();) {
        // The cap keeps a character cut off at the end of the line from reaching past it.
        const std::size_t length = std::min(utf8Length(static_cast<unsigned char>(line[pos])), line.size() - pos);
        const std::string_view character = line.substr(pos, length);
        const std::size_t width = length == 1 ? 1 : byteWidth(character);
        visit(character, at, width);
        at += width;
        pos += length;
    }
}

// Figures, codes and dates: digits, Latin letters and the marks between
// them, or digits with 年, 月, 日 and the clock's 时, 分, 秒.
bool isFigureCell(std::string_view cell) {
    static const std::string_view kMarks = ".,:;/-+%#()*'";
    static const std::string_view kDateWords[] = {"年", "月", "日", "时", "分", "秒"};
    // An empty cell stays a figure, and so does one in plain Latin letters such as "AB-12"; a
    // single character of several bytes outside the date words makes the cell words.
    bool figure = true;
    forEachCharacter(cell, [&](std::string_view c, std::size_t, std::size_t) {
        if (c.size() == 1) {
            const char ch = c[0];
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != ' ' && kMarks.find(ch) == std::string_view::npos)
                figure = false;
            return;
        }
        if (std::find(std::begin(kDateWords), std::end(kDateWords), c) == std::end(kDateWords)) figure = false;
    });
    return figure;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A line split at the columns' starts, each cell without its padding.
std::vector<std::string> cellsOf(std::string_view line, const std::vector<ListColumn>& columns) {
    std::vector<std::string> cells(columns.size());
    // The column only moves forward, because characters arrive in order of their position; those
    // past the last start all belong to the last column.
    std::size_t column = 0;
    forEachCharacter(line, [&](std::string_view c, std::size_t at, std::size_t) {
        while (column + 1 < columns.size() && at >= columns[column + 1].start) ++column;
        cells[column] += c;
    });
    for (std::string& cell : cells) cell = std::string(withoutTrailingBlanks(cell));
    return cells;
}

}  // namespace

// Marks each byte place that some line fills, then opens a column at a filled place after two or
// more blank ones. With "ab  12" and "c   3" the places 0, 1, 4 and 5 are filled, which gives
// columns at 0 and 4. A single shared blank does not split a column.
std::vector<ListColumn> listColumnsOf(const std::vector<std::string>& lines) {
    std::vector<bool> inked;  // by code-page byte: some line has a character there
    for (const std::string& line : lines) {
        forEachCharacter(line, [&](std::string_view c, std::size_t at, std::size_t width) {
            if (c == " ") return;
            if (inked.size() < at + width) inked.resize(at + width, false);
            for (std::size_t k = at; k < at + width; ++k) inked[k] = true;
        });
    }
    std::vector<ListColumn> columns;
    // Starting at 2 lets the first filled place open a column even at byte 0.
    std::size_t blanks = 2;
    for (std::size_t at = 0; at < inked.size(); ++at) {
        if (!inked[at]) {
            ++blanks;
            continue;
        }
        if (blanks >= 2) columns.push_back({at, false});
        blanks = 0;
    }
    if (columns.empty()) columns.push_back({0, false});
    // Cells keep their leading blanks, so the first column must count from the line's start for
    // its span to agree with its cell widths.
    columns.front().start = 0;
    // The first line is passed over, so that words in it do not turn a column of figures into one
    // of words.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = cellsOf(lines[i], columns);
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!cells[c].empty() && !isFigureCell(cells[c])) columns[c].words = true;
    }
    return columns;
}

// At least one column is required, since the last cell of each line is read; listColumnsOf ensures
// that. The other members are sized from columns_, because the parameter has already been moved
// from.
ListWordCutter::ListWordCutter(const std::vector<std::string>& lines, std::vector<ListColumn> columns)
    : columns_(std::move(columns)), widths_(columns_.size(), 0), after_(columns_.size(), 0) {
    std::size_t widestLast = 0;
    cells_.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cells_.push_back(cellsOf(lines[i], columns_));
        for (std::size_t c = 0; c < columns_.size(); ++c)
            widths_[c] = std::max(widths_[c], byteWidth(cells_.back()[c]));
        // Earlier cells are padded to the same width on every line, so the last cell alone decides
        // which line is widest; a tie keeps the earlier line.
        const std::size_t last = byteWidth(cells_.back().back());
        if (i == 0 || last > widestLast) {
            widestLast = last;
            widestLine_ = i;
        }
    }
    for (std::size_t c = 0; c + 1 < columns_.size(); ++c) {
        const std::size_t span = columns_[c + 1].start - columns_[c].start;
        // Keeps the original gap after the widest cell: starts at 0 and 10 with a widest cell of 7
        // leave 3 blanks.
        after_[c] = span > widths_[c] ? span - widths_[c] : 2;
    }
}

bool ListWordCutter::hasWords() const {
    return std::any_of(columns_.begin(), columns_.end(), [](const ListColumn& c) { return c.words; });
}

std::size_t ListWordCutter::widestWords() const {
    std::size_t widest = 0;
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].words) widest = std::max(widest, widths_[c]);
    return widest;
}

// Room must be at least the width of "…", or the subtraction below would wrap around;
// wordRoomFitting tries nothing under 2.
std::string ListWordCutter::line(std::size_t index, std::size_t room) const {
    static const std::string kEllipsis = "…";
    const std::vector<std::string>& cells = cells_[index];
    std::string line;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        std::string cell = cells[c];
        std::size_t width = widths_[c];
        if (columns_[c].words && width > room) {
            // The column narrows on every line, even where the cell is short enough to stay whole,
            // so that the following columns still line up.
            width = room;
            if (byteWidth(cell) > room)
                cell = std::string(withoutTrailingBlanks(leftBytes(cell, room - byteWidth(kEllipsis)))) + kEllipsis;
        }
        if (c + 1 == columns_.size()) line += cell;
        else line += padToWidth(cell, width + after_[c]);
    }
    return std::string(withoutTrailingBlanks(line));
}

std::optional<std::size_t> wordRoomFitting(std::size_t widest, double width,
                                           const std::function<double(std::size_t room)>& widthAt) {
    constexpr std::size_t kNarrowest = 2;  // "…" alone
    // The search halves the range, so widthAt must not shrink as room grows.
    if (widest < kNarrowest || widthAt(kNarrowest) > width) return std::nullopt;
    // The first always fits and the second is taken as too wide; starting one past widest lets
    // widest itself be the answer. With widest 10 and a limit at 6, the rooms tried are 6, 8 and
    // 7, and 6 is returned.
    std::size_t fitting = kNarrowest, over = widest + 1;
    while (over - fitting > 1) {
        const std::size_t room = (fitting + over) / 2;
        (widthAt(room) <= width ? fitting : over) = room;
    }
    return fitting;
}

void reportFailedPrint(std::string_view error) {
    showExclamation("列印失败 : " + std::string(error) + "\r\n请检查印表机后再按一次 [列印]",
                    kListPrintMessageTitle);
}

std::vector<double> lineSizesToTry(double chosen) {
    std::vector<double> sizes = {chosen};
    for (auto size = printFontSizes().rbegin(); size != printFontSizes().rend(); ++size)
        if (numberOf(*size) < sizes.back()) sizes.push_back(numberOf(*size));
    // Rounding up and taking 1 gives the next whole size strictly below, 7 after either 8 or 7.5.
    // A choice of 12 yields 12, 11, 10, 9, 8, 7, 6; a choice of 5 yields only itself.
    for (double whole = std::ceil(sizes.back()) - 1; whole >= kSmallestLineSize; --whole) sizes.push_back(whole);
    return sizes;
}

LineSizeFit fittingLineSize(double chosen, double room, const std::function<double(double size)>& widestAt) {
    const std::vector<double> sizes = lineSizesToTry(chosen);
    for (double size : sizes)
        if (widestAt(size) <= room) return {size, true};
    // The list holds at least the chosen size, so there is a last one to return.
    return {sizes.back(), false};
}

std::optional<double> fontSizeToPrint(std::string_view size) {
    std::optional<double> number = plainNumber(size);
    if (!number || *number < 1 || *number > kLargestFontSize) return std::nullopt;
    // The size is not rounded: "10.5" stays 10.5.
    return number;
}

}  // namespace tallyro
