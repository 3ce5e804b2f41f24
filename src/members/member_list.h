// The members window's table and its member list, without a window: the
// earned points of each member, the header captions, the aligned list lines
// with the spreadsheet text, and the quick search.
//
// The table holds the members in file order and, in row memberCount, the
// captions the list shows as its header line.  Earned points live only
// here: they come from a member's spending and the amount per point of the
// points table, and are never stored.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "members/member_file.h"

namespace tallyro {

struct MemberTable {
    // The members, then the header row (only fields 1 to 8 and 11 are
    // used).  Rows past the header are empty; the vector keeps them, and
    // their room, for the next load.
    std::vector<MemberRecord> rows;
    // Earned points of each row, as a whole number or empty.
    std::vector<std::string> pointsEarned;
    // Rows 0 to filledRows - 1 may hold text.
    std::size_t filledRows = 0;
};

// The points feature is on while the amount per point is above 0.
bool pointsFeatureOn(std::string_view amountPerPoint);

// The spending divided by the amount per point, truncated, when the amount
// per point is above 0 and below the spending; otherwise empty.
std::string pointsEarnedText(std::string_view amountSpent, std::string_view amountPerPoint);

// Completes the table once the file's members are read into rows 0 to
// memberCount - 1: their earned points, the header row, and every row after
// it emptied.  The two points captions are empty while the points feature
// is off, which leaves their columns unpadded in the list.
void fillMemberTable(MemberTable& table, int memberCount, std::string_view amountPerPoint);

// The captions of the eleven list columns, as the spreadsheet text heads them.
inline constexpr std::array<const char*, 11> kMemberListCaptions = {
    "建档日期", "会员卡号", "姓名", "消费金额", "积分点", "已兑点", "剩余点", "电话号码", "生日", "地址", "备注"};

struct MemberListLayout {
    // The header line, then one line per member, the last in the file first.
    std::vector<std::string> lines;
    // All eleven captions, then the members as listed, cells as padded in
    // the lines, joined by tabs, each line ended by CR LF.
    std::string exportText;
    // The line with the most code-page bytes: the widest on the screen, as
    // the list font draws a Chinese character twice as wide as an ASCII one.
    std::size_t widestLine = 0;
};

// Lays rows 0 to memberCount (the header row included) out as the list
// shows them.  A points redeemed of exactly "0" is emptied in the table
// itself first.  A line break in a text shows as one blank.
MemberListLayout layOutMemberList(MemberTable& table, int memberCount);

// The quick search: the first row, from 0 to memberCount (the header row
// last), whose card number (box 0), name (1) or phone (2) begins with the
// typed text; -1 when none does.
int quickSearchRow(const MemberTable& table, int memberCount, int box, std::string_view typed);

}  // namespace tallyro
