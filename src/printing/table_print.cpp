#include "printing/table_print.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string_view>

#include "frame/list_print.h"
#include "platform/forms/forms.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr forms::Color kRule = forms::rgb(0, 0, 0);
// A row's text stands this far below its upper rule (the printed line
// height of 9 points, 225, is its 180-twip text and these 45).
constexpr double kTextBelowRule = 45;
// The footer stands this much above the line after the last one.
constexpr double kFooterRise = 120;

double whole(double twips) { return static_cast<double>(roundHalfEven(twips)); }

// Where the text of `row` stands on a page that starts at `firstRow`, every
// row one line high.
double rowTextTop(const RuledTable& table, int firstRow, int row) {
    const int line = row - firstRow;
    return table.textTop + (line > 0 ? table.captionGap : 0) + line * table.rowHeight;
}

double roomOf(const RuledTable& table, int column) {
    const auto at = static_cast<std::size_t>(column);
    return at < table.textRooms.size() ? table.textRooms[at] : 0;
}

// The characters of a UTF-8 text.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t start = 0, i = 0; i < text.size(); ++i) {
        if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) {
            characters.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    return characters;
}

bool isBlank(std::string_view character) { return character == " " || character == "\u3000"; }

// A Latin letter, digit or sign: the characters of a word a line should not split.
bool isLatin(std::string_view character) { return character.size() == 1 && !isBlank(character); }

bool breaksWell(std::string_view before, std::string_view after) {
    return isBlank(before) || isBlank(after) || !isLatin(before) || !isLatin(after);
}

}  // namespace

std::vector<std::string> wrappedLines(const std::string& text, double room,
                                      const std::function<double(const std::string&)>& measure) {
    if (measure(text) <= room) return {text};
    const std::vector<std::string_view> characters = charactersOf(text);
    const std::size_t count = characters.size();
    auto lineOf = [&](std::size_t from, std::size_t to) {
        while (to > from && isBlank(characters[to - 1])) --to;
        std::string line;
        for (std::size_t k = from; k < to; ++k) line += characters[k];
        return line;
    };
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        while (start < count && isBlank(characters[start])) ++start;
        if (start == count) break;
        std::size_t end = start + 1;
        while (end < count && measure(lineOf(start, end + 1)) <= room) ++end;
        if (end < count) {
            for (std::size_t k = end; k > start; --k) {
                if (breaksWell(characters[k - 1], characters[k])) {
                    end = k;
                    break;
                }
            }
        }
        lines.push_back(lineOf(start, end));
        start = end;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

namespace {

// A cell as it is laid: on over further lines past its column's room.
std::vector<std::string> cellLines(const RuledTable& table, int row, int column) {
    const double room = roomOf(table, column);
    if (room > 0) return wrappedLines(table.cell(row, column), room, table.measure);
    return {table.cell(row, column)};
}

// A cell of a page that starts at `firstRow`: the captions take the first line.
std::vector<std::string> pageLines(const RuledTable& table, int firstRow, int row, int column) {
    return cellLines(table, row == firstRow ? 0 : row, column);
}

// How much lower than one line a row reaches: its tallest cell's further lines.
double furtherLines(const RuledTable& table, int firstRow, int row) {
    if (row > table.lastRow) return 0;
    std::size_t lines = 1;
    for (int column = 0; column <= table.lastColumn; ++column)
        if (roomOf(table, column) > 0) lines = std::max(lines, pageLines(table, firstRow, row, column).size());
    return static_cast<double>(lines - 1) * table.lineStep;
}

// Where the page's line after `row` starts, `row` starting at `top`.
double nextRowTop(const RuledTable& table, int firstRow, int row, double top) {
    return top + (row == firstRow ? table.captionGap : 0) + table.rowHeight + furtherLines(table, firstRow, row);
}

// The text tops of the page's lines, firstRow to lastRow, and after them
// where the next line would start.
std::vector<double> pageRowTops(const RuledTable& table, int firstRow, int lastRow) {
    std::vector<double> tops{table.textTop};
    for (int row = firstRow; row <= lastRow; ++row) tops.push_back(nextRowTop(table, firstRow, row, tops.back()));
    return tops;
}

template <class PageSurface>
double printCell(PageSurface& page, const RuledTable& table, const std::vector<std::string>& lines, bool caption,
                 double x, double y) {
    page.setFontBold(caption);
    double widest = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        page.setCurrentX(x);
        page.setCurrentY(y + static_cast<double>(k) * table.lineStep);
        if (!lines[k].empty()) page.Print(lines[k], false);
        widest = std::max(widest, table.measure(lines[k]));
    }
    return widest;
}

// Prints column `column` of rows firstRow to lastRow at x, each row at its
// top, and returns the widest line.
template <class PageSurface>
double printColumn(PageSurface& page, const RuledTable& table, int column, double x, int firstRow, int lastRow,
                   const std::vector<double>& tops) {
    double widest = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double width = printCell(page, table, pageLines(table, firstRow, row, column), row == firstRow, x,
                                       tops[static_cast<std::size_t>(row - firstRow)]);
        if (widest < width) widest = width;
    }
    page.setFontBold(false);
    return widest;
}

// Prints column 0 from firstRow on until the next row's last line would
// start below the limit, a row under the captions at least.  Returns the
// widest line, sets the page's last row and the tops of its lines.
template <class PageSurface>
double printFirstColumn(PageSurface& page, const RuledTable& table, const TablePage& where, int& lastRow,
                        bool& reachedLimit, std::vector<double>& tops) {
    double widest = 0;
    lastRow = where.firstRow;
    tops.assign(1, table.textTop);
    for (int row = where.firstRow; row <= table.lastRow; ++row) {
        const double width = printCell(page, table, pageLines(table, where.firstRow, row, 0), row == where.firstRow,
                                       table.textLeft, tops.back());
        if (widest < width) widest = width;
        lastRow = row;
        tops.push_back(nextRowTop(table, where.firstRow, row, tops.back()));
        if (row > where.firstRow && tops.back() + furtherLines(table, where.firstRow, row + 1) > where.limit) {
            reachedLimit = true;
            break;
        }
    }
    page.setFontBold(false);
    return widest;
}

}  // namespace

template <class PageSurface>
LaidPage printRuledTablePage(PageSurface& page, const RuledTable& table, const TablePage& where) {
    page.setDrawWidth(1);
    page.setDrawStyle(forms::DrawStyle::Solid);
    LaidPage laid;
    std::vector<double> tops;
    const double firstWidest = printFirstColumn(page, table, where, laid.lastRow, laid.reachedLimit, tops);
    laid.endsTable = laid.lastRow >= table.lastRow;

    const int lines = laid.lastRow - where.firstRow + 1;
    const int ruledLines = where.footerLine ? lines + 1 : lines;
    // The footer's own line, one line high.
    tops.push_back(tops.back() + table.rowHeight);
    // The level rule above the page's line k (k = lines: under the last row).
    auto levelRule = [&](int k) { return tops[static_cast<std::size_t>(k)] - table.textDrop; };
    const double top = levelRule(0);
    const double bottom = levelRule(lines);
    const double footBottom = levelRule(ruledLines);
    const double border = table.textLeft - table.firstLead;
    auto rule = [&](double x, double to) {
        if (table.ruled) page.Line(x, top, x, to, kRule, table.ruleKind);
    };

    double x = ruleAfter(table, 0, border, firstWidest);
    rule(border, footBottom);
    rule(x, table.lastColumn == 0 ? footBottom : bottom);
    for (int column = 1; column <= table.lastColumn; ++column) {
        const double widest = printColumn(page, table, column, x + table.lead, where.firstRow, laid.lastRow, tops);
        x = ruleAfter(table, column, x, widest);
        rule(x, column == table.lastColumn ? footBottom : bottom);
    }
    if (table.ruled) {
        for (int k = 0; k <= ruledLines; ++k) page.Line(border, levelRule(k), x, levelRule(k), kRule, table.ruleKind);
    }
    laid.rightEdge = x;

    const std::string footer = where.footerOf ? where.footerOf(where.firstRow, laid.lastRow) : where.footer;
    if (!footer.empty() && (where.footerOnEveryPage || laid.endsTable)) {
        page.setCurrentX(table.textLeft);
        page.setFontBold(where.footerLine);
        const auto belowLastRow = static_cast<std::size_t>(lines);
        page.setCurrentY(where.footerLine ? tops[belowLastRow] : tops[belowLastRow + 1] - kFooterRise);
        page.Print(footer, false);
        page.setFontBold(false);
    }
    return laid;
}

double lastRowStart(const RuledTable& table, const TablePage& where, double bottom, double textHeight) {
    const double lineDepth = std::max(table.rowHeight - table.textDrop, textHeight);
    return bottom - lineDepth - (where.footerLine ? table.rowHeight : 0);
}

double footerLabelTop(const RuledTable& table, const std::vector<SheetLabelBox>& labels) {
    const double left = table.textLeft - table.firstLead;
    // Below the caption line's lower rule, where the first row's starts.
    const double belowCaptions = table.textTop - table.textDrop + table.captionGap + table.rowHeight;
    double top = std::numeric_limits<double>::infinity();
    std::optional<double> right;
    for (const SheetLabelBox& label : labels) {
        if (label.top < belowCaptions || label.top >= top || label.left + label.width <= left) continue;
        if (!right) right = ruledTableRightEdge(table);
        if (label.left < *right) top = label.top;
    }
    return top;
}

double footerLabelLimit(const RuledTable& table, const TablePage& where, const std::vector<SheetLabelBox>& labels,
                        double textHeight) {
    // The last rule keeps a hair's room above the footer's text.
    constexpr double kRoomAboveFooterLabel = 60;
    const double footer = footerLabelTop(table, labels);
    if (footer == std::numeric_limits<double>::infinity()) return footer;
    return lastRowStart(table, where, footer - kRoomAboveFooterLabel, textHeight);
}

double sheetPageLimit(const RuledTable& table, const TablePage& where, double bottomLineY, double pageBottom,
                      double textHeight, const std::vector<SheetLabelBox>& labels) {
    constexpr double kRoomAboveBottomLine = 240;
    return std::min({bottomLineY - kRoomAboveBottomLine, lastRowStart(table, where, pageBottom, textHeight),
                     footerLabelLimit(table, where, labels, textHeight)});
}

double sheetPrintableRight(double sheetWidth) { return sheetWidth - forms::Printer::kUnprintableMargin; }

double ruleAfter(const RuledTable& table, int column, double x, double widest) {
    if (column == 0) return whole(widest + table.firstTrail + table.textLeft);
    return whole(widest + table.trail + (x + table.lead));
}

namespace {

// The widest laid line of each column, every row of the table on one page.
std::vector<double> columnWidths(const RuledTable& table) {
    std::vector<double> widths;
    for (int column = 0; column <= table.lastColumn; ++column) {
        double widest = 0;
        for (int row = 0; row <= table.lastRow; ++row)
            for (const std::string& line : cellLines(table, row, column))
                widest = std::max(widest, table.measure(line));
        widths.push_back(widest);
    }
    return widths;
}

double rightEdgeOf(const RuledTable& table, const std::vector<double>& widths) {
    double x = table.textLeft - table.firstLead;
    for (int column = 0; column <= table.lastColumn; ++column)
        x = ruleAfter(table, column, x, widths[static_cast<std::size_t>(column)]);
    return x;
}

// The remark column after the table's last column, in its narrowest form,
// as a column of words of the table.
void addNarrowestRemark(RuledTable& table, const RemarkCaptionWithin& remarkWithin, TableFit& fit) {
    std::string narrowest;
    remarkWithin([&](const std::string& caption) {
        narrowest = caption;
        return false;  // asks for every form, down to the narrowest
    });
    fit.remarkCaption = narrowest;
    const int remark = ++table.lastColumn;
    table.cell = [cell = table.cell, remark, narrowest](int row, int column) {
        if (column != remark) return cell(row, column);
        return row == 0 ? narrowest : std::string();
    };
    table.textColumns.push_back(remark);
}

// A column of words as it gives up width: its texts, each once, and its
// widest character, the narrowest its lines can be.
struct WordColumn {
    std::size_t at = 0;
    std::vector<std::string> texts;
    double narrowest = 0;
};

WordColumn wordColumnOf(const RuledTable& table, int column) {
    WordColumn words;
    words.at = static_cast<std::size_t>(column);
    std::set<std::string> seen;
    for (int row = 0; row <= table.lastRow; ++row) {
        std::string text = table.cell(row, column);
        if (!seen.insert(text).second) continue;
        for (const std::string& character : wrappedLines(text, 0, table.measure))
            words.narrowest = std::max(words.narrowest, table.measure(character));
        words.texts.push_back(std::move(text));
    }
    return words;
}

// At the smallest size: the text columns' lines laid no wider than one
// room, the widest room with which the table fits `width` (a column's lines
// hold a character each at least).
void wrapTextColumns(const RuledTable& table, double width, TableFit& fit) {
    const std::vector<double> widths = columnWidths(table);
    std::vector<WordColumn> wordColumns;
    for (int column : table.textColumns) wordColumns.push_back(wordColumnOf(table, column));
    auto laidWidth = [&](const WordColumn& words, double room) {
        if (widths[words.at] <= room) return widths[words.at];
        double widest = 0;
        for (const std::string& text : words.texts)
            for (const std::string& line : wrappedLines(text, std::max(room, words.narrowest), table.measure))
                widest = std::max(widest, table.measure(line));
        return widest;
    };
    auto edgeWithRoom = [&](double room) {
        std::vector<double> laid = widths;
        for (const WordColumn& words : wordColumns) laid[words.at] = laidWidth(words, room);
        return rightEdgeOf(table, laid);
    };
    double fitting = 0, over = 0;
    for (const WordColumn& words : wordColumns) over = std::max(over, widths[words.at]);
    fit.fits = edgeWithRoom(0) <= width;
    if (!fit.fits) over = 0;  // the words a character a line, the figures past the edge all the same
    else if (edgeWithRoom(over) <= width) fitting = over;
    while (over - fitting > 1) {
        const double room = std::floor((fitting + over) / 2);
        (edgeWithRoom(room) <= width ? fitting : over) = room;
    }
    fit.textRooms.assign(widths.size(), 0);
    for (const WordColumn& words : wordColumns)
        if (widths[words.at] > fitting) fit.textRooms[words.at] = std::max(fitting, words.narrowest);
}

}  // namespace

double ruledTableRightEdge(const RuledTable& table) { return rightEdgeOf(table, columnWidths(table)); }

namespace {

// The table with `given` twips of each column's trail gap given up.
RuledTable withGapGivenUp(RuledTable table, double given) {
    table.firstTrail -= given;
    table.trail -= given;
    table.trailGap -= given;
    return table;
}

// Whether the table's columns, as wide as `widths`, and its remark column
// (whose widest form that fits goes to `remark`) fit `width`.
bool fitsWidth(const RuledTable& table, const std::vector<double>& widths, double width,
               const RemarkCaptionWithin& remarkWithin, std::optional<std::string>& remark) {
    const double fixedEdge = table.lastColumn >= 0 ? rightEdgeOf(table, widths) : table.textLeft - table.firstLead;
    if (remarkWithin) {
        remark = remarkWithin([&](const std::string& caption) {
            return ruleAfter(table, table.lastColumn + 1, fixedEdge, table.measure(caption)) <= width;
        });
    }
    return fixedEdge <= width && (!remarkWithin || remark);
}

// At the smallest size: the least of the gaps (whole twips) each column
// gives up so that the table fits, or all of them when even that is not
// enough.  True when the table fits so.
bool giveUpGaps(RuledTable& table, double width, const RemarkCaptionWithin& remarkWithin, TableFit& fit) {
    const std::vector<double> widths = columnWidths(table);
    const auto fitsGivingUp = [&](double given) {
        return fitsWidth(withGapGivenUp(table, given), widths, width, remarkWithin, fit.remarkCaption);
    };
    double fitting = table.trailGap, over = 0;
    if (!fitsGivingUp(fitting)) {
        fit.gapGivenUp = table.trailGap;
        table = withGapGivenUp(table, fit.gapGivenUp);
        return false;
    }
    while (fitting - over > 1) {
        const double given = std::floor((fitting + over) / 2);
        (fitsGivingUp(given) ? fitting : over) = given;
    }
    fitsGivingUp(fitting);  // the remark caption of the gap kept
    fit.gapGivenUp = fitting;
    table = withGapGivenUp(table, fitting);
    return true;
}

}  // namespace

TableFit fitRuledTableWidth(RuledTable table, double size, double width,
                            const std::function<std::function<double(const std::string&)>(double size)>& measureAt,
                            const RemarkCaptionWithin& remarkWithin) {
    TableFit fit;
    bool fits = false;
    for (;; size = std::max(kSmallestTableTextSize, size - 1)) {
        table.measure = measureAt(size);
        const double fixedEdge = table.lastColumn >= 0 ? ruledTableRightEdge(table) : table.textLeft - table.firstLead;
        if (remarkWithin) {
            fit.remarkCaption = remarkWithin([&](const std::string& caption) {
                return ruleAfter(table, table.lastColumn + 1, fixedEdge, table.measure(caption)) <= width;
            });
        }
        fits = fixedEdge <= width && (!remarkWithin || fit.remarkCaption);
        if (fits || size <= kSmallestTableTextSize) break;
    }
    fit.size = size;
    if (fits) return fit;
    if (table.trailGap > 0 && giveUpGaps(table, width, remarkWithin, fit)) return fit;
    if (remarkWithin) addNarrowestRemark(table, remarkWithin, fit);
    wrapTextColumns(table, width, fit);
    return fit;
}

void applyTableFit(RuledTable& table, const TableFit& fit) {
    table = withGapGivenUp(std::move(table), fit.gapGivenUp);
    table.textRooms = fit.textRooms;
    table.lineStep = std::round(forms::textHeight(forms::Font{"宋体", fit.size}, "序号"));
}

bool mayPrintFittedTable(const TableFit& fit) { return fit.fits || askYesNo(kListTooWide, kListTooWideTitle); }

double tableLineHeight(double size) {
    const double height = 换算列印行高(size);
    return height > 0 ? height : std::round(forms::textHeight(forms::Font{"宋体", size}, "序号") + kTextBelowRule);
}

template <class PageSurface>
double printRuledTable(PageSurface& page, const RuledTable& table) {
    return printRuledTablePage(page, table, TablePage{}).rightEdge;
}

namespace {

// The rows under the captions whose rules and texts (`textHeight` high) fit
// above `height`, one at least; every row when the row height is unknown.
int rowsPerPage(const RuledTable& table, double height, double textHeight) {
    if (table.rowHeight <= 0) return std::max(1, table.lastRow);
    auto fits = [&](int lines) {
        const double ruleBelow = rowTextTop(table, 0, lines) - table.textDrop;
        return std::max(ruleBelow, rowTextTop(table, 0, lines - 1) + textHeight) <= height;
    };
    int rows = 1;
    while (rows < table.lastRow && fits(rows + 2)) ++rows;
    return rows;
}

// Lays column 0 and the columns from `first` on that fit inside `width` (one
// at least) of rows firstRow to lastRow, the captions on the first line, as
// printRuledTablePage lays a page; returns the first column left over.  A
// column is measured as it is laid and taken back when it passes the width.
int layPagePart(forms::Printer& out, const RuledTable& table, int firstRow, int lastRow, int first,
                double width) {
    out.setDrawWidth(1);
    out.setDrawStyle(forms::DrawStyle::Solid);
    const int lines = lastRow - firstRow + 1;
    const std::vector<double> tops = pageRowTops(table, firstRow, lastRow);
    auto levelRule = [&](int k) { return tops[static_cast<std::size_t>(k)] - table.textDrop; };
    const double top = levelRule(0);
    const double bottom = levelRule(lines);
    const double border = table.textLeft - table.firstLead;
    auto rule = [&](double x) {
        if (table.ruled) out.Line(x, top, x, bottom, kRule, table.ruleKind);
    };

    double x = whole(printColumn(out, table, 0, table.textLeft, firstRow, lastRow, tops) + table.firstTrail +
                     table.textLeft);
    rule(border);
    rule(x);
    int column = first;
    for (; column <= table.lastColumn; ++column) {
        const std::size_t before = out.drawOps().size();
        const double textX = x + table.lead;
        const double right =
            whole(printColumn(out, table, column, textX, firstRow, lastRow, tops) + table.trail + textX);
        if (right > width && column > first) {
            out.eraseDrawingAfter(before);
            break;
        }
        x = right;
        rule(x);
    }
    if (table.ruled) {
        for (int k = 0; k <= lines; ++k) out.Line(border, levelRule(k), x, levelRule(k), kRule, table.ruleKind);
    }
    return column;
}

// Whether `column` repeats column 0 cell for cell (the row labels a wide
// table shows again at its right end), or `row` row 0 (the captions again
// at its foot).
bool repeatsFirstColumn(const RuledTable& table, int column) {
    for (int row = 0; row <= table.lastRow; ++row)
        if (table.cell(row, column) != table.cell(row, 0)) return false;
    return true;
}

bool repeatsFirstRow(const RuledTable& table, int row) {
    for (int column = 0; column <= table.lastColumn; ++column)
        if (table.cell(row, column) != table.cell(0, column)) return false;
    return true;
}

// The table as its pages take it.  Every page starts with the captions and
// the row labels, so a last column or row that only repeats them is left
// off when the table goes over more than one page that way: laid on a page
// of its own it would show the labels twice and not one figure.
RuledTable withoutRepeatedHeads(RuledTable table, double width, double height, double textHeight) {
    while (table.lastColumn > 1 && repeatsFirstColumn(table, table.lastColumn) && ruledTableRightEdge(table) > width)
        --table.lastColumn;
    while (table.lastRow > 1 && repeatsFirstRow(table, table.lastRow) &&
           rowsPerPage(table, height, textHeight) < table.lastRow)
        --table.lastRow;
    return table;
}

}  // namespace

int printRuledTablePages(forms::Printer& out, RuledTable full, double width, double height) {
    full.textRooms.clear();  // every text on its one line: the pages are counted by whole rows
    const RuledTable table = withoutRepeatedHeads(full, width, height, out.TextHeight());
    const int rows = rowsPerPage(table, height, out.TextHeight());
    int pages = 0;
    // A later band of rows starts on the line of the band before's last row,
    // which the captions take.
    for (int firstRow = 0;;) {
        const int lastRow = std::min(table.lastRow, firstRow + rows);
        int column = 1;
        do {
            if (pages++ > 0) out.NewPage();
            column = layPagePart(out, table, firstRow, lastRow, column, width);
        } while (column <= table.lastColumn);
        if (lastRow >= table.lastRow) break;
        firstRow = lastRow;
    }
    return pages;
}

template LaidPage printRuledTablePage(forms::PictureBox& page, const RuledTable& table,
                                      const TablePage& where);
template LaidPage printRuledTablePage(forms::Printer& page, const RuledTable& table,
                                      const TablePage& where);
template double printRuledTable(forms::PictureBox& page, const RuledTable& table);
template double printRuledTable(forms::Printer& page, const RuledTable& table);

}  // namespace tallyro
