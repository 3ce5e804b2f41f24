/*
 * Turns the lines of a sale and the texts of a stored layout into what a printed delivery note
 * needs, without drawing anything itself. DeliveryNoteTable settles its columns at construction as
 * a list of column kinds, and cell, pageTotal and textColumns look a printed place up in that
 * list. The free functions read the layout: its rows, paper, page height, table setup and label
 * styles. To narrow the remark column, a caption comes from remarkCaptionWithin and goes, even
 * when there is none, to narrowRemarkColumn; columnCount may then be one less.
 */
#include "counter/delivery_note.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/number.h"
#include "printing/paper_sheet.h"
#include "stores/options_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// A column's kind is at once its place in the flags, its index into kCaptions and its case in
// cell(), so all of these must change together.
constexpr int kRemarkColumn = 8;
constexpr int kTotalColumn = 6;
const char* const kCaptions[] = {"序号", "条码编号", "品名", "规格", "数量", "单价", kTotalCaption, "累积金额",
                                 kRemarkCaption};

double whole(std::string_view text) { return static_cast<double>(roundHalfEven(numberOf(text))); }

bool flagOn(std::string_view flags, std::size_t position) { return charMid(flags, position, 1) == "1"; }

}  // namespace

// The first pair of that name wins. A missing option and one kept empty both give "", so callers
// cannot tell them apart.
std::string keptDeliveryNoteCopies() {
    for (int i = 0; i < namedOptionCount; ++i) {
        const OptionPair& pair = namedOptions[static_cast<std::size_t>(i)];
        if (pair.optionName == kOptionDeliveryNoteCopies) return pair.optionValue;
    }
    return "";
}

// An unchanged text is not written again; that includes an empty text while no option is kept.
void keepDeliveryNoteCopies(const std::string& copiesText) {
    if (copiesText != keptDeliveryNoteCopies()) 写入选项档案(kOptionDeliveryNoteCopies, copiesText);
}

// Kinds are added in ascending order with the remark column last, which hasRemarkColumn relies on.
// Flags "10100010" with the remark column give the kinds 0, 2, 6, 8. The body must read lines_,
// because the parameter has already been moved from.
DeliveryNoteTable::DeliveryNoteTable(std::string_view columnFlags, bool remarkColumn,
                                     std::vector<DeliveryNoteLine> lines)
    : lines_(std::move(lines)) {
    for (int column = 0; column < kRemarkColumn; ++column)
        if (flagOn(columnFlags, static_cast<std::size_t>(column))) columns_.push_back(column);
    if (remarkColumn) columns_.push_back(kRemarkColumn);
    // One running total per line, in step with lines_, lets cell() answer for a row without
    // summing: amounts 10, 5 and 20 keep 10, 15 and 35.
    Currency running;
    for (const DeliveryNoteLine& line : lines_) runningTotals_.push_back(running += line.amount);
}

std::string DeliveryNoteTable::cell(int row, int column) const {
    // Row 0 holds the captions, so lastRow() equals the number of lines and is itself still a
    // valid row.
    if (column < 0 || column >= columnCount() || row < 0 || row > lastRow()) return "";
    const int kind = columns_[static_cast<std::size_t>(column)];
    if (row == 0) return kind == kRemarkColumn ? remarkCaption_ : kCaptions[kind];
    const auto j = static_cast<std::size_t>(row - 1);
    const DeliveryNoteLine& line = lines_[j];
    switch (kind) {
    case 0: return std::to_string(row);
    case 1: return line.barcode;
    case 2: return line.name;
    case 3: return line.spec;
    case 4: return std::to_string(line.quantity);
    // The unit price is worked back from the amount, so 3 pieces for 60 show 20 whatever price
    // rule made the 60. Without a positive quantity the cell stays blank, which also avoids
    // dividing by zero.
    case 5: return line.quantity > 0 ? (line.amount / line.quantity).text() : std::string();
    case kTotalColumn: return line.amount.text();
    case 7: return runningTotals_[j].text();
    default: return "";
    }
}

// The parameter lastRow hides the method of that name, hence this->lastRow(), which stops a page
// longer than the table. Rows 3 to 6 add lines_[3] to lines_[5]; row 3 itself is left out because
// the captions stand there.
Currency DeliveryNoteTable::pageTotal(int firstRow, int lastRow) const {
    Currency total;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        if (columns_[column] != kTotalColumn) continue;
        for (int row = firstRow + 1; row <= lastRow && row <= this->lastRow(); ++row)
            total += lines_[static_cast<std::size_t>(row - 1)].amount;
    }
    return total;
}

bool isNoteWordColumn(int kind) {
    constexpr int kNameColumn = 2, kSpecColumn = 3;
    return kind == kNameColumn || kind == kSpecColumn;
}

// The result holds printed places, not kinds: with the kinds 0, 2, 3, 6 it is 1 and 2.
std::vector<int> DeliveryNoteTable::textColumns() const {
    std::vector<int> places;
    for (std::size_t column = 0; column < columns_.size(); ++column)
        if (isNoteWordColumn(columns_[column])) places.push_back(static_cast<int>(column));
    return places;
}

bool DeliveryNoteTable::hasRemarkColumn() const { return !columns_.empty() && columns_.back() == kRemarkColumn; }

// Once the column has been left out, further calls do nothing, so a later caption cannot bring it
// back.
void DeliveryNoteTable::narrowRemarkColumn(const std::optional<std::string>& caption) {
    if (!hasRemarkColumn()) return;
    if (caption) remarkCaption_ = *caption;
    else columns_.pop_back();
}

std::optional<std::string> remarkCaptionWithin(const std::function<bool(const std::string& caption)>& fits) {
    return captionNarrowedWithin(kRemarkCaption, fits);
}

// Tries the full caption first and takes off one blank per failed try. Runs of 2, 1 and 3 blanks
// become 2,1,2, then 1,1,2, then 1,1,1 and so on to 0,0,0, the last form offered to `fits`.
std::optional<std::string> captionNarrowedWithin(std::string_view caption,
                                                 const std::function<bool(const std::string& caption)>& fits) {
    // The caption as runs of blanks, each followed by its word (the last by none).
    std::vector<std::size_t> blanks;
    std::vector<std::string_view> words;
    for (std::size_t at = 0;;) {
        // A search that finds nothing is clamped to the caption's end, so the loop closes with a
        // final run, possibly of 0 blanks. There is thus one run more than there are words, even
        // for an empty caption.
        const std::size_t word = std::min(caption.find_first_not_of(' ', at), caption.size());
        blanks.push_back(word - at);
        if (word == caption.size()) break;
        at = std::min(caption.find(' ', word), caption.size());
        words.push_back(caption.substr(word, at - word));
    }
    for (;;) {
        std::string narrowed;
        for (std::size_t k = 0; k < blanks.size(); ++k) {
            narrowed.append(blanks[k], ' ');
            if (k < words.size()) narrowed += words[k];
        }
        if (fits(narrowed)) return narrowed;
        // Among equally long runs the leftmost shrinks first. The test for 0 must come before the
        // decrement, as an unsigned count would wrap round.
        std::size_t* longest = &*std::max_element(blanks.begin(), blanks.end());
        if (*longest == 0) return std::nullopt;
        --*longest;
    }
}

// Placeholders are matched whole; one inside a longer text prints as it stands.
std::string labelTextToPrint(std::string_view labelText, const NoteContext& context) {
    if (labelText == "客户标签") return context.onAccount ? context.customer : std::string();
    if (labelText == "日期标签") return context.dateText;
    if (labelText == "(会员卡号)") return context.memberCard;
    if (labelText == "(会员姓名)") return context.memberName;
    return std::string(labelText);
}

std::optional<double> notePageHeight(std::string_view paperSize, std::string_view paperOrientation) {
    // The field has two uses: 0 and 1 are orientations, while a number above 1 is the page height
    // itself and wins over the paper's name.
    const double orientation = numberOf(paperOrientation);
    if (orientation > 1) return orientation;
    if (orientation < 0) return std::nullopt;
    const bool upright = orientation == 0;
    // Only 0 to 1 is left here, so this turns away fractions such as 0.5.
    if (orientation != 0 && orientation != 1) return std::nullopt;
    if (paperSize == "A4") return upright ? 16700 : 12000;
    if (paperSize == "A5") return upright ? 12000 : 8350;
    if (paperSize == "B5") return upright ? 14650 : 10300;
    return std::nullopt;
}

NotePaper notePaper(std::string_view paperSize, std::string_view paperOrientation) {
    NotePaper paper;
    if (paperSize == "A5") paper.paperSize = forms::paper::A5;
    if (paperSize == "B5") paper.paperSize = forms::paper::B5;
    if (paperSize == kDotMatrixPaperName) paper.paperSize = forms::paper::User;
    if (numberOf(paperOrientation) == 1) paper.orientation = forms::kLandscape;
    return paper;
}

NoteTableSetup noteTableSetup(const PrintLayoutRecord& firstRow) {
    using namespace layout_field;
    NoteTableSetup setup;
    // The offset is added before rounding, which matters for halves: a top of 100.5 becomes 145.5
    // and rounds to 146, whereas rounding first would give 145.
    setup.top = static_cast<double>(roundHalfEven(numberOf(firstRow[tableTop]) + 45));
    setup.left = static_cast<double>(roundHalfEven(numberOf(firstRow[tableLeft]) + 90));
    setup.titleGap = whole(firstRow[titleGap]);
    setup.rowGap = whole(firstRow[rowGap]);
    setup.columnGap = whole(firstRow[columnGap]);
    const std::string& flags = firstRow[tableFlags];
    setup.ruled = flagOn(flags, 0);
    setup.remarkColumn = flagOn(flags, 1);
    setup.totalLine = flagOn(flags, 2);
    setup.textSize = numberOf(firstRow[tableTextSize]);
    // Needs textSize set already; unlike the distances, that size is kept unrounded.
    setup.lineHeight = 换算列印行高(setup.textSize);
    return setup;
}

LabelStyle labelStyleOf(std::string_view fontStyle) {
    return {flagOn(fontStyle, 0), flagOn(fontStyle, 1), flagOn(fontStyle, 2)};
}

std::string pageTotalText(Currency total) { return "总计金额 : " + total.text() + " 元"; }

// Slots are compared as numbers, not by spelling. The results are indexes into printLayouts, and
// the list is empty when no row matches.
std::vector<int> layoutRowsOfSlot(std::string_view slot) {
    const double wanted = numberOf(slot);
    std::vector<int> rows;
    for (int row = 0; row < printLayoutCount; ++row)
        if (numberOf(printLayouts[static_cast<std::size_t>(row)][layout_field::layoutSlot]) == wanted)
            rows.push_back(row);
    return rows;
}

}  // namespace tallyro
