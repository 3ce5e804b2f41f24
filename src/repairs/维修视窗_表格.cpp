// The repair board: the first page of both panels after each load, paging
// each panel by 20 rows, the collect buttons' highlight, and the frames and
// info box that follow the pointer over the rows.
#include "repairs/维修视窗.h"

#include <algorithm>

#include "frame/window_frame.h"
#include "platform/number.h"
#include "repairs/repair_board.h"

namespace tallyro {

namespace {

int pageOffset(const forms::PictureBox& box) { return static_cast<int>(numberOf(box.Tag())); }

constexpr double kRowHeight = 300;
constexpr double kBoardTextSize = 9;
constexpr int kLastRow = kBoardRows - 1;

// The row under the pointer, from its distance to the top of a row area.
int rowAt(double y) { return static_cast<int>(y / kRowHeight); }

// The widest name the entry takes: as many full-width characters as its
// byte limit holds, two bytes each.
double longestTypedName(const forms::TextBox& entry, const forms::Font& font) {
    std::string name;
    for (int bytes = 0; bytes + 2 <= entry.MaxLength(); bytes += 2) name += "国";
    return forms::textWidth(font, name);
}

}  // namespace

void 维修视窗::clearRowA(int row) {
    兑换字A[row].setCaption("");
    兑换字A[row].setTag("");
    兑换字B[row].setCaption("");
    兑换字C[row].setCaption("");
    兑换字D[row].setCaption("");
    确定取走[row].setVisible(false);
    确定取走[row].setTag("");
}

void 维修视窗::clearRowB(int row) {
    送修字A[row].setCaption("");
    送修字A[row].setTag("");
    送修字B[row].setText("");
    送修字C[row].setText("");
    送修字D[row].setCaption("");
}

void 维修视窗::fillRowA(int row, int slot) {
    const RepairRecord& order = repairTable.repairRecords[static_cast<std::size_t>(slot)];
    兑换字A[row].setCaption(monthDayText(order.repairedDate));
    确定取走[row].setTag(std::to_string(repairTable.repairIndex[static_cast<std::size_t>(slot)]));
    确定取走[row].setVisible(true);
}

// Every name, phone and fee of the page at the board's own text size: the
// columns take the widths the page's texts need where the panel has the
// room.  Short of it, a name longer than the entry takes is cut first, then
// the phone, so that every name as typed stands whole; each cut text ends
// in "…".  The order panel a row opens shows its texts whole.
void 维修视窗::layRepairedColumns(int rows) {
    struct RowTexts {
        std::string name, phone, fee;
    };
    const forms::Font font{"宋体", kBoardTextSize};
    std::vector<RowTexts> texts;
    RepairedWidths widths{表头A[1].Width(), 表头A[2].Width(), 表头A[3].Width()};
    for (int row = 0; row < rows; ++row) {
        const RepairRecord& order =
            repairTable.repairRecords[static_cast<std::size_t>(recordIndexOf(确定取走[row].Tag()))];
        texts.push_back({order.customerName, order.phone, feeSumText(order.repairFee, order.handlingFee)});
        widths.name = std::max(widths.name, forms::textWidth(font, texts.back().name));
        widths.phone = std::max(widths.phone, forms::textWidth(font, texts.back().phone));
        widths.fee = std::max(widths.fee, forms::textWidth(font, texts.back().fee));
    }
    const double gap = forms::textWidth(font, "0");
    const RepairedColumns columns =
        repairedColumns(kBoardColumnAfterDate, 确定取走[0].Left() - gap, gap, widths, longestTypedName(送修人, font));
    表头A[1].setLeft(columns.name.left);
    表头A[2].setLeft(columns.phone.left);
    表头A[3].setLeft(columns.fee.left + columns.fee.width - 表头A[3].Width());
    for (int row = 0; row < kBoardRows; ++row) {
        const bool filled = row < rows;
        const auto place = [&](forms::Label& label, BoardColumn column, const std::string& text) {
            label.setFont(font);
            label.Move(column.left, label.Top(), column.width, label.Height());
            label.setCaption(filled ? forms::shortenedText(font, text, column.width) : std::string());
        };
        const RowTexts shown = filled ? texts[static_cast<std::size_t>(row)] : RowTexts{};
        place(兑换字B[row], columns.name, shown.name);
        place(兑换字C[row], columns.phone, shown.phone);
        place(兑换字D[row], columns.fee, shown.fee);
    }
}

// The goods and fault in their boxes, cut with "…" where too long for them:
// the info box beside the pointer and the order panel show them whole.
void 维修视窗::fillRowB(int row, int slot) {
    const RepairRecord& order = repairTable.repairRecords[static_cast<std::size_t>(slot)];
    送修字A[row].setCaption(monthDayText(order.registrationDate));
    cutBoxText(送修字B[row], order.goods);
    cutBoxText(送修字C[row], order.fault);
    送修字D[row].setCaption(daysInRepairText(order.registrationDate, today()));
    送修字A[row].setTag(std::to_string(repairTable.repairIndex[static_cast<std::size_t>(slot)]));
}

void 维修视窗::写入表格() {
    修选窗A.setTag("0");
    修选窗B.setTag("0");
    续查修好资料();
    续查维修资料();
    for (int slot = 0; slot < repairTable.repairCount; ++slot) {
        if (repairState(repairTable.repairRecords[static_cast<std::size_t>(slot)].repairStatus) != 2) continue;
        修好查询.setPicture(查询图1.Picture());
        修好查询.setEnabled(true);
        break;
    }
    if (!维修资料清单.Visible()) showBoard(true);
}

void 维修视窗::续查维修资料() { redrawPanel(0, 修选窗B, B窗上选, B窗下选); }

void 维修视窗::续查修好资料() { redrawPanel(1, 修选窗A, A窗上选, A窗下选); }

// One page of a panel: its rows from the page offset in the box's Tag, the
// up button while a page precedes, the down button while the page is full.
void 维修视窗::redrawPanel(int state, forms::PictureBox& box, forms::Image& up, forms::Image& down) {
    const int offset = pageOffset(box);
    const BoardPage page = boardPage(repairTable, state, offset);
    for (int row = 0; row < kBoardRows; ++row) {
        const bool filled = row < static_cast<int>(page.slots.size());
        if (state == 0) {
            clearRowB(row);
            if (filled) fillRowB(row, page.slots[static_cast<std::size_t>(row)]);
        } else {
            clearRowA(row);
            if (filled) fillRowA(row, page.slots[static_cast<std::size_t>(row)]);
        }
    }
    if (state == 1) layRepairedColumns(static_cast<int>(page.slots.size()));
    down.setVisible(page.full);
    up.setVisible(offset > 0);
}

void 维修视窗::turnPage(forms::PictureBox& box, int step) {
    box.setTag(numberText(pageOffset(box) + step));
    if (&box == &修选窗A)
        续查修好资料();
    else
        续查维修资料();
}

void 维修视窗::修选窗A_MouseMove(int, int, double, double) {
    A窗上选.setPicture(上图[0].Picture());
    A窗下选.setPicture(下图[0].Picture());
}

void 维修视窗::修选窗B_MouseMove(int, int, double, double) {
    B窗上选.setPicture(上图[0].Picture());
    B窗下选.setPicture(下图[0].Picture());
}

void 维修视窗::确定取走_MouseMove(int index, int, int, double, double) {
    亮起框.setTop(495 + 300.0 * index);
    亮起框.setVisible(true);
    showRepairedOrderInfo(index);
    文字说明[1].setCaption("修理位置");
    setHint("若维修商品已经取走、可点击此按钮");
}

// ---- Pointer tracking ----

void 维修视窗::送修区_MouseMove(int, int, double, double y) {
    亮起框.setVisible(false);
    const int row = rowAt(y);
    const std::string rowText = std::to_string(row);
    if (rowText != 送修区.Tag()) {
        位置框.setVisible(row <= kLastRow);
        位置框.setTop(kRowHeight * row + 510);
        位置框.setTag(rowText);
        送修区.setTag(rowText);
    }
    if (row <= kLastRow) showInRepairOrderInfo(row);
    文字说明[1].setCaption("故障现象");
    setHint("若送修商品修好、可点击(送修商品)完成修好记录");
}

void 维修视窗::已修区_MouseMove(int, int, double, double y) {
    位置框.setVisible(false);
    const int row = rowAt(y);
    const std::string rowText = std::to_string(row);
    if (rowText != 已修区.Tag()) {
        亮起框.setVisible(row <= kLastRow);
        亮起框.setTop(kRowHeight * row + 495);
        已修区.setTag(rowText);
    }
    if (row <= kLastRow) showRepairedOrderInfo(row);
    文字说明[1].setCaption("修理位置");
    setHint("指向送修商敏、显示维修资料");
}

// The goods and fault of an in-repair row's order in the info box, whole;
// empty for an empty row.
void 维修视窗::showInRepairOrderInfo(int row) {
    const int recordIndex = recordIndexOf(送修字A[row].Tag());
    const bool filled = isLoadedOrder(recordIndex);
    const RepairRecord* order = filled ? &repairTable.repairRecords[static_cast<std::size_t>(recordIndex)] : nullptr;
    查询[0].setCaption(order ? order->goods : "");
    查询[1].setCaption(order ? order->fault : "");
}

// The goods and place of a repaired row's order in the info box; empty for an empty row.
void 维修视窗::showRepairedOrderInfo(int row) {
    const int recordIndex = recordIndexOf(确定取走[row].Tag());
    if (确定取走[row].Visible() && isLoadedOrder(recordIndex)) {
        const RepairRecord& order = repairTable.repairRecords[static_cast<std::size_t>(recordIndex)];
        查询[0].setCaption(order.goods);
        查询[1].setCaption(order.repairPlace);
    } else {
        查询[0].setCaption("");
        查询[1].setCaption("");
    }
}

void 维修视窗::维修窗B_MouseMove(int b, int s, double x, double y) {
    修选窗B_MouseMove(b, s, x, y);
    送修区.setTag("99");
    位置框.setVisible(false);
    文字说明[1].setCaption("故障现象");
}

void 维修视窗::维修窗A_MouseMove(int b, int s, double x, double y) {
    修选窗A_MouseMove(b, s, x, y);
    已修区.setTag("99");
    亮起框.setVisible(false);
    文字说明[1].setCaption("修理位置");
}

}  // namespace tallyro
