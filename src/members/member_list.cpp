/*
 * Turns the members read from the file into what a list shows: points worked out for each member,
 * a caption row after the last one, then aligned lines and a tab-separated text built from the
 * same cells. fillMemberTable has to run before layOutMemberList, which takes its captions from
 * row memberCount. Between table and lines stands a grid of views, so the table's texts must stay
 * unchanged while the lines are being made.
 */
#include "members/member_list.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/amounts.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr std::size_t kColumns = kMemberListCaptions.size();
// Counted from 0 in the order fillRow lists the cells. No field of MemberRecord backs this column,
// so MemberGrid makes both its cells and its caption.
constexpr std::size_t kRemainingColumn = 6;

// The header row's captions; the two points captions only while the points
// feature is on.
MemberRecord headerRow(bool pointsOn) {
    MemberRecord header;
    header.cardNumber = "会员卡号";
    header.registrationDate = "建档日期";
    header.amountSpent = "消费金额";
    header.memberName = "姓名";
    header.phone = "电话号码";
    header.birthday = "生日";
    header.address = "地址";
    header.remark = "备注";
    if (pointsOn) header.pointsRedeemed = "已兑点";
    return header;
}

// Empties a row, keeping the room of its texts.
void clearTexts(MemberRecord& m) {
    for (std::string* text : {&m.cardNumber, &m.registrationDate, &m.amountSpent, &m.memberName, &m.phone,
                              &m.birthday, &m.address, &m.pointsRedeemed, &m.reserved1, &m.reserved2, &m.remark})
        text->clear();
}

// Every cell is looked at: a plain loop costs less than two library
// searches over each of many short texts.
bool holdsLineBreak(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= '\r' && (c == '\r' || c == '\n')) return true;
    return false;
}

// The cells of the table's rows, as views into the table or into texts
// made for the list (the remaining points, a text on one line).
class MemberGrid {
public:
    MemberGrid(const MemberTable& table, int memberCount) : cells_(static_cast<std::size_t>(memberCount) + 1) {
        for (std::size_t r = 0; r < cells_.size(); ++r) fillRow(table, r);
        // The caption row went through fillRow like a member, so this cell holds a difference
        // worked out from captions until the real caption replaces it.
        cells_.back()[kRemainingColumn] = "剩余点";
    }
    const std::array<std::string_view, kColumns>& row(std::size_t r) const { return cells_[r]; }
    std::size_t rows() const { return cells_.size(); }

private:
    void fillRow(const MemberTable& table, std::size_t r) {
        const MemberRecord& m = table.rows[r];
        const std::string& earned = table.pointsEarned[r];
        made_.push_back(numberText(heldDifference(numberOf(earned), numberOf(m.pointsRedeemed))));
        const std::string_view remaining = made_.back();
        const std::array<std::string_view, kColumns> texts = {
            m.registrationDate, m.cardNumber, m.memberName, m.amountSpent, earned, m.pointsRedeemed,
            remaining,          m.phone,      m.birthday,   m.address,     m.remark};
        for (std::size_t c = 0; c < kColumns; ++c) {
            if (holdsLineBreak(texts[c])) {
                made_.push_back(onOneLine(texts[c]));
                cells_[r][c] = made_.back();
            } else {
                cells_[r][c] = texts[c];
            }
        }
    }

    std::vector<std::array<std::string_view, kColumns>> cells_;
    std::deque<std::string> made_;  // a deque keeps its texts in place as it grows
};

}  // namespace

bool pointsFeatureOn(std::string_view amountPerPoint) { return numberOf(amountPerPoint) > 0; }

std::string pointsEarnedText(std::string_view amountSpent, std::string_view amountPerPoint) {
    const double perPoint = numberOf(amountPerPoint);
    const double spent = numberOf(amountSpent);
    // The negated form also sends a NaN here, and the division never meets a zero. With 100 a
    // point, 250 spent gives 2.5 and so 2 points, while exactly 100 spent gives an empty text.
    if (!(perPoint > 0 && perPoint < spent)) return {};
    return numberText(std::trunc(spent / perPoint));
}

void fillMemberTable(MemberTable& table, int memberCount, std::string_view amountPerPoint) {
    const auto header = static_cast<std::size_t>(memberCount);
    if (table.rows.size() <= header) table.rows.resize(header + 1);
    table.pointsEarned.resize(std::max(table.pointsEarned.size(), header + 1));
    for (std::size_t r = 0; r < header; ++r)
        table.pointsEarned[r] = pointsEarnedText(table.rows[r].amountSpent, amountPerPoint);
    const bool pointsOn = pointsFeatureOn(amountPerPoint);
    table.rows[header] = headerRow(pointsOn);
    table.pointsEarned[header] = pointsOn ? "积分点" : "";
    // Rows left over from a longer load are emptied. After 10 members filledRows is 11; loading 7
    // then puts the captions in row 7 and clears rows 8 to 10.
    for (std::size_t r = header + 1; r < table.filledRows; ++r) {
        clearTexts(table.rows[r]);
        table.pointsEarned[r].clear();
    }
    table.filledRows = header + 1;
}

MemberListLayout layOutMemberList(MemberTable& table, int memberCount) {
    // Done before the grid is made, since the grid's views would not follow a text changed
    // afterwards.
    for (int r = 0; r <= memberCount; ++r) {
        std::string& redeemed = table.rows[static_cast<std::size_t>(r)].pointsRedeemed;
        if (redeemed == "0") redeemed.clear();
    }
    const MemberGrid grid(table, memberCount);
    const std::size_t header = grid.rows() - 1;

    std::vector<std::string> captions(grid.row(header).begin(), grid.row(header).end());
    AlignedColumns columns(captions);
    for (std::size_t c = 0; c < kColumns; ++c)
        if (captions[c].empty()) columns.leaveUnpadded(c);
    std::vector<std::array<std::size_t, kColumns>> widths(header);
    // Every member is measured before a line is built, because padding depends on the widest cell
    // of the whole column. The widths are kept for the lines and the export.
    for (std::size_t r = 0; r < header; ++r) columns.widen(grid.row(r), widths[r].data());

    MemberListLayout layout;
    layout.lines.reserve(grid.rows());
    layout.lines.push_back(columns.headerLine());
    // A line's width in bytes, from its cells' widths.
    auto lineBytes = [&](const std::array<std::size_t, kColumns>& cellWidths) {
        std::size_t bytes = 0;
        for (std::size_t c = 0; c < kColumns; ++c)
            bytes += captions[c].empty() ? cellWidths[c] : std::max(cellWidths[c], columns.widths()[c] + 2);
        return bytes;
    };
    std::size_t widestBytes = byteWidth(layout.lines.back());
    std::size_t exportSize = 0;
    for (std::size_t r = header; r-- > 0;) {
        layout.lines.push_back(columns.lineOf(grid.row(r), widths[r].data()));
        // The export repeats these cells with 10 tabs between them and the two bytes of CR LF,
        // hence 12 more.
        exportSize += layout.lines.back().size() + kColumns + 1;
        const std::size_t bytes = lineBytes(widths[r]);
        if (bytes > widestBytes) {
            widestBytes = bytes;
            layout.widestLine = layout.lines.size() - 1;
        }
    }

    layout.exportText.reserve(exportSize + 128);
    // These captions are the fixed ones, so the points columns are headed here even while the
    // feature is off.
    for (std::size_t k = 0; k < kColumns; ++k) {
        layout.exportText += kMemberListCaptions[k];
        layout.exportText += k + 1 < kColumns ? "\t" : "\r\n";
    }
    for (std::size_t r = header; r-- > 0;) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            columns.appendCell(layout.exportText, grid.row(r)[c], c, widths[r][c]);
            if (c + 1 < kColumns) layout.exportText += '\t';
        }
        layout.exportText += "\r\n";
    }
    return layout;
}

// Compares bytes from the start of the field. An empty typed text matches row 0 if there is one,
// and a box other than 0 or 1 searches the phone. A result equal to memberCount is the caption
// row, not a member.
int quickSearchRow(const MemberTable& table, int memberCount, int box, std::string_view typed) {
    for (int b = 0; b <= memberCount && b < static_cast<int>(table.rows.size()); ++b) {
        const MemberRecord& m = table.rows[static_cast<std::size_t>(b)];
        const std::string& field = box == 0 ? m.cardNumber : box == 1 ? m.memberName : m.phone;
        if (field.starts_with(typed)) return b;
    }
    return -1;
}

}  // namespace tallyro
