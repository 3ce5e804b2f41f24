// The delivery note of a saved sale, as far as it needs no window: the
// table of the sale's lines with the columns the shop chose, the texts the
// layout's placeholder labels print, and the page and table setup a stored
// layout gives.  The counter lays the pages out (主视窗_出货单.cpp).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/currency.h"
#include "platform/forms/printer.h"
#include "stores/layout_store.h"

namespace tallyro {

// The caption of the remark column, blanks and all.
inline constexpr const char* kRemarkCaption = "      备     注       ";
inline constexpr const char* kTotalCaption = "总计";

// The copies box's text the delivery-note designer keeps in the named
// options for the counter ("" when it kept none), and keeping a new one.
std::string keptDeliveryNoteCopies();
void keepDeliveryNoteCopies(const std::string& copiesText);

struct DeliveryNoteLine {
    std::string barcode, name, spec;
    int quantity = 0;
    Currency amount;
};

// Whether a column of the note (0 序号 to 7 累积金额) holds words, 品名 or
// 规格: on a paper too narrow they give up width, their words going on over
// further lines in their cells.
bool isNoteWordColumn(int kind);

// The note's table: row 0 the captions of the printed columns, row j + 1
// line j; the columns in the order 序号, 条码编号, 品名, 规格, 数量, 单价,
// 总计, 累积金额, each printed when its flag (characters 3 to 10 of settings
// element 16) is "1", then the remark column when asked for.
class DeliveryNoteTable {
public:
    DeliveryNoteTable(std::string_view columnFlags, bool remarkColumn, std::vector<DeliveryNoteLine> lines);

    int lastRow() const { return static_cast<int>(lines_.size()); }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    std::string cell(int row, int column) const;
    // The sum of the 总计 cells of rows firstRow + 1 to lastRow (the page's
    // first row shows the captions); 0 when 总计 is not printed.
    Currency pageTotal(int firstRow, int lastRow) const;

    // The places of the columns of words (isNoteWordColumn), which give up
    // width on a paper too narrow for the note.
    std::vector<int> textColumns() const;

    bool hasRemarkColumn() const;
    // A narrower remark column with this caption; none leaves it out.
    void narrowRemarkColumn(const std::optional<std::string>& caption);

private:
    std::vector<int> columns_;  // 0 to 7, 8 the remark column
    std::string remarkCaption_ = kRemarkCaption;
    std::vector<DeliveryNoteLine> lines_;
    std::vector<Currency> runningTotals_;
};

// What the counter knows when the note is printed, for the placeholders.
struct NoteContext {
    bool onAccount = false;
    std::string customer;  // the chosen credit customer
    std::string dateText;  // today, "2026年12月12日"
    std::string memberCard, memberName;
};

// The text a label prints: "客户标签" the customer on account (nothing for
// cash), "日期标签" the date, "(会员卡号)" and "(会员姓名)" the member boxes,
// any other text itself.
std::string labelTextToPrint(std::string_view labelText, const NoteContext& context);

// The page height a layout's paper gives: A4, A5 and B5 upright or on
// their side; the dot-matrix height kept in the orientation field; nothing
// (the height stays) for another paper or a negative orientation.
std::optional<double> notePageHeight(std::string_view paperSize, std::string_view paperOrientation);

// The widest form of the remark column's caption that `fits` takes: blanks
// come off, the longest run first, down to "备注"; none when even that does
// not fit.
std::optional<std::string> remarkCaptionWithin(const std::function<bool(const std::string& caption)>& fits);
// The same for any caption of words among blanks (the statement's remark).
std::optional<std::string> captionNarrowedWithin(std::string_view caption,
                                                 const std::function<bool(const std::string& caption)>& fits);

// The printer's paper for a layout: A4, A5 or B5 as it names them, a paper
// of its own size for dot-matrix paper (A4 for any other paper), on its
// side for orientation 1, else upright.
struct NotePaper {
    int paperSize = forms::paper::A4;
    int orientation = forms::kPortrait;
};
NotePaper notePaper(std::string_view paperSize, std::string_view paperOrientation);

// The table's setup from the first row of a layout, in whole twips.
struct NoteTableSetup {
    double top = 0, left = 0;
    double titleGap = 0, rowGap = 0, columnGap = 0;
    bool ruled = false, remarkColumn = false, totalLine = false;
    double textSize = 10;
    double lineHeight = 0;
};
NoteTableSetup noteTableSetup(const PrintLayoutRecord& firstRow);

// Bold, italic and underline of a label by its three style characters.
struct LabelStyle {
    bool bold = false, italic = false, underline = false;
};
LabelStyle labelStyleOf(std::string_view fontStyle);

// "总计金额 : 60 元".
std::string pageTotalText(Currency total);

// The rows of a layout slot, in file order.
std::vector<int> layoutRowsOfSlot(std::string_view slot);

}  // namespace tallyro
