// The members window's table and list without the window: earned points,
// the header captions, the aligned lines with the spreadsheet text, and the
// quick search.
#include "members/member_list.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace tallyro {
namespace {

// Builds small member tables in memory and compares what the points, layout and search functions
// make of them with texts written out by hand. tableOf() stores records made by member() and lets
// fillMemberTable place the caption row and work out the earned points; the table then goes to
// layOutMemberList or quickSearchRow. Both take the number of members without the caption row, so
// the captions sit at the index equal to that count. line() and tabbed() build the expected list
// line and export row from the same cells. layOutMemberList changes the table it is given, so the
// layout tests pass one that is not const.
MemberRecord member(std::string card, std::string date, std::string spent, std::string name, std::string phone,
                    std::string redeemed = "", std::string birthday = "", std::string address = "",
                    std::string remark = "") {
    // The items stand in another order than the parameters: the redeemed points are the eighth
    // item, behind birthday and address, but come before both as a parameter.
    return MemberRecord::fromItems({card, date, spent, name, phone, birthday, address, redeemed, "0", "0", remark});
}

MemberTable tableOf(std::vector<MemberRecord> members, std::string_view amountPerPoint) {
    MemberTable table;
    // The count is taken before the move empties `members`. fillMemberTable gets the count of
    // members alone and makes room for the caption row itself: two members give three rows.
    const int count = static_cast<int>(members.size());
    table.rows = std::move(members);
    fillMemberTable(table, count, amountPerPoint);
    return table;
}

// A cell as the list pads it: blanks up to `padded` bytes.
std::string cell(std::string_view text, std::size_t padded) { return padToWidth(text, padded); }

// Cells follow each other without a separator, so the padding alone keeps the columns apart.
// `padded` needs an entry for each cell, as it is indexed without a check.
std::string line(const std::vector<std::string>& cells, const std::vector<std::size_t>& padded) {
    std::string out;
    for (std::size_t c = 0; c < cells.size(); ++c) out += cell(cells[c], padded[c]);
    return out;
}

std::string tabbed(const std::vector<std::string>& cells, const std::vector<std::size_t>& padded) {
    std::string out;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        out += cell(cells[c], padded[c]);
        // The last cell gets the line end in place of a tab, so a row has one tab fewer than
        // cells.
        out += c + 1 < cells.size() ? "\t" : "\r\n";
    }
    return out;
}

// The points are the whole part of spending divided by amount per point: 1999.99 / 100 gives 19.
// Equal values earn nothing, so 100 / 100 gives an empty text and not "1". A text that is no
// number, a zero or a negative amount per point gives the empty text too, never "0".
TEST(MemberPointsTest, EarnedPointsOnlyWhenTheAmountPerPointLiesBelowTheSpending) {
    const struct {
        const char* spent;
        const char* perPoint;
        const char* earned;
    } cases[] = {
        {"250", "100", "2"}, {"100", "100", ""},  {"99.5", "100", ""}, {"1999.99", "100", "19"},
        {"abc", "100", ""},  {"250", "0", ""},    {"250", "", ""},     {"250", "x", ""},
        {"250", "-5", ""},   {"12.5", "2.5", "5"}, {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointsEarnedText(c.spent, c.perPoint), c.earned) << c.spent << " / " << c.perPoint;
}

TEST(MemberPointsTest, TheTableHoldsTheMembersThenTheCaptionsWithThePointsCaptionsOnlyWhileOn) {
    const std::vector<MemberRecord> members = {member("A1", "2026年1月2日", "250", "甲", ""),
                                               member("A2", "2026年1月3日", "100", "乙", "")};
    const MemberTable on = tableOf(members, "100");
    ASSERT_EQ(on.rows.size(), 3u);
    // One entry per row: 250 earns 2, a spending of exactly 100 earns nothing, and the last entry
    // is the caption.
    EXPECT_EQ(on.pointsEarned, (std::vector<std::string>{"2", "", "积分点"}));
    const MemberRecord& header = on.rows[2];
    EXPECT_EQ(header.cardNumber, "会员卡号");
    EXPECT_EQ(header.registrationDate, "建档日期");
    EXPECT_EQ(header.amountSpent, "消费金额");
    EXPECT_EQ(header.memberName, "姓名");
    EXPECT_EQ(header.phone, "电话号码");
    EXPECT_EQ(header.birthday, "生日");
    EXPECT_EQ(header.address, "地址");
    EXPECT_EQ(header.pointsRedeemed, "已兑点");
    EXPECT_EQ(header.remark, "备注");

    // A load of fewer members leaves every row after the header empty.
    MemberTable reloaded = on;
    reloaded.rows[0] = member("A9", "2026年2月2日", "500", "丙", "");
    // The table keeps its three rows but now holds one member. Row 1, where A2 stood, must become
    // the caption row, and row 2 must lose its old captions or they would stand there twice.
    // filledRows counts the member and the captions, hence 2.
    fillMemberTable(reloaded, 1, "100");
    EXPECT_EQ(reloaded.pointsEarned, (std::vector<std::string>{"5", "积分点", ""}));
    EXPECT_EQ(reloaded.rows[1].cardNumber, "会员卡号");
    EXPECT_EQ(reloaded.rows[2].cardNumber, "");
    EXPECT_EQ(reloaded.rows[2].pointsRedeemed, "");
    EXPECT_EQ(reloaded.filledRows, 2u);

    // A zero, an empty and an unreadable amount all switch the points off. The entries stay, one
    // per row, but are empty, and the caption for the redeemed points goes as well.
    for (const char* off : {"0", "", "x"}) {
        const MemberTable table = tableOf(members, off);
        EXPECT_EQ(table.pointsEarned, (std::vector<std::string>{"", "", ""})) << off;
        EXPECT_EQ(table.rows[2].pointsRedeemed, "") << off;
        EXPECT_FALSE(pointsFeatureOn(off));
    }
}

class MemberLayoutTest : public ::testing::Test {
protected:
    // A, B and C added in that order.
    std::vector<MemberRecord> threeMembers() const {
        return {member("A1", "2026年1月2日", "250", "甲", "0912", "0"),
                member("B22", "2026年1月3日", "100", "乙", "", "1", "1990年5月6日", "台北", "常客"),
                member("", "2026年11月30日", "99.5", "丙丁", "13800")};
    }
};

TEST_F(MemberLayoutTest, HeaderThenTheNewestFirstInTheListAndInTheExport) {
    MemberTable table = tableOf(threeMembers(), "100");
    const MemberListLayout layout = layOutMemberList(table, 3);
    // Each width is the widest cell of the column, caption included, plus 2, with a Chinese
    // character counted as two bytes. "2026年11月30日" takes 14 and gives 16; the phone caption takes
    // 8, more than "13800", and gives 10.
    const std::vector<std::size_t> padded = {16, 10, 6, 10, 8, 8, 8, 10, 14, 6, 6};
    const std::vector<std::string> header = {"建档日期", "会员卡号", "姓名", "消费金额", "积分点", "已兑点",
                                             "剩余点",   "电话号码", "生日", "地址",     "备注"};
    // The seventh cell is earned minus redeemed points, an empty text counting as 0: C has 0, B
    // has 0 - 1 = -1 and A has 2 - 0 = 2.
    const std::vector<std::string> c = {"2026年11月30日", "", "丙丁", "99.5", "", "", "0", "13800", "", "", ""};
    const std::vector<std::string> b = {"2026年1月3日", "B22", "乙", "100", "", "1", "-1", "", "1990年5月6日", "台北", "常客"};
    const std::vector<std::string> a = {"2026年1月2日", "A1", "甲", "250", "2", "", "2", "0912", "", "", ""};
    EXPECT_EQ(layout.lines, (std::vector<std::string>{line(header, padded), line(c, padded), line(b, padded),
                                                      line(a, padded)}));
    // The export's captions are not padded, while its rows keep the padding of the list inside
    // their tabs.
    EXPECT_EQ(layout.exportText, "建档日期\t会员卡号\t姓名\t消费金额\t积分点\t已兑点\t剩余点\t电话号码\t生日\t地址\t备注\r\n" +
                                     tabbed(c, padded) + tabbed(b, padded) + tabbed(a, padded));
    // The redeemed "0" is emptied in the table itself, so a later rewrite stores it empty.
    EXPECT_EQ(table.rows[0].pointsRedeemed, "");
    EXPECT_EQ(table.rows[1].pointsRedeemed, "1");
}

TEST_F(MemberLayoutTest, WithThePointsOffTheirColumnsAreJoinedUnpaddedAndTheExportStillNamesThem) {
    MemberTable table = tableOf(threeMembers(), "");
    const MemberListLayout layout = layOutMemberList(table, 3);
    // Header: the two empty captions take no room.
    EXPECT_NE(layout.lines[0].find(cell("消费金额", 10) + cell("剩余点", 8)), std::string::npos);
    // B redeemed 1 point: the number stands between spending and remaining points.
    EXPECT_NE(layout.lines[2].find(cell("100", 10) + "1" + cell("-1", 8)), std::string::npos);
    EXPECT_NE(layout.lines[3].find(cell("250", 10) + cell("0", 8)), std::string::npos);
    // B's "1" stands in a column without a width, so it lengthens that line alone. The index
    // counts the header as 0 and C as 1.
    EXPECT_EQ(layout.widestLine, 2u);  // one byte wider than the others
    EXPECT_EQ(layout.exportText.substr(0, layout.exportText.find("\r\n")),
              "建档日期\t会员卡号\t姓名\t消费金额\t积分点\t已兑点\t剩余点\t电话号码\t生日\t地址\t备注");
    // The empty earned points still get their tab, so the later values stay under their captions
    // in a spreadsheet.
    EXPECT_NE(layout.exportText.find(cell("100", 10) + "\t\t1\t" + cell("-1", 8) + "\t"), std::string::npos);
}

TEST_F(MemberLayoutTest, ARemarkOf200ChineseCharactersWidensItsColumnWhole) {
    std::string remark;
    for (int i = 0; i < 200; ++i) remark += "字";
    MemberTable table = tableOf({member("A1", "2026年1月2日", "5", "甲", "", "", "", "", remark),
                                 member("A2", "2026年1月3日", "5", "乙", "")},
                                "");
    const MemberListLayout layout = layOutMemberList(table, 2);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_TRUE(layout.lines[0].ends_with("备注" + std::string(398, ' ')));
    EXPECT_TRUE(layout.lines[2].ends_with(remark + "  "));
    EXPECT_TRUE(layout.lines[1].ends_with(std::string(402, ' ')));
    EXPECT_EQ(byteWidth(layout.lines[1]), byteWidth(layout.lines[2]));
}

TEST_F(MemberLayoutTest, ALineBreakInATextShowsAsOneBlank) {
    MemberTable table = tableOf({member("A1", "2026年1月2日", "5", "甲", "", "", "", "北\r\n门", "一\r\n二\n三")}, "");
    const MemberListLayout layout = layOutMemberList(table, 1);
    EXPECT_NE(layout.lines[1].find("北 门"), std::string::npos);
    EXPECT_NE(layout.lines[1].find("一 二 三"), std::string::npos);
    EXPECT_EQ(layout.exportText.find('\n'), layout.exportText.find("\r\n") + 1);
    // Breaks are replaced in the laid-out text only, and the record keeps its own, unlike a
    // redeemed "0", which the layout empties in the table.
    EXPECT_EQ(table.rows[0].remark, "一\r\n二\n三");
}

TEST(MemberQuickSearchTest, TheEarliestMemberWhoseFieldBeginsWithTheTextOrElseTheHeader) {
    const MemberTable table = tableOf({member("A1", "2026年1月2日", "5", "张三", "0912"),
                                       member("A12", "2026年1月3日", "5", "张四", "13800"),
                                       member("B1", "2026年1月4日", "5", "李五", "13900")},
                                      "");
    // Box 0 searches the card number, 1 the name and 2 the phone. "A" fits A1 and A12 and gives
    // the earlier row 0. The text must match from the first character, with case and blanks as
    // typed, so "a", "三" and " 13" find nothing and give -1. Row 3 is the caption row, reached by
    // "会" because no card number begins with it.
    const struct {
        int box;
        const char* typed;
        int row;
    } cases[] = {
        {0, "A", 0},  {0, "A12", 1}, {0, "B", 2},  {0, "a", -1},   {0, "会", 3}, {0, "Z", -1},
        {1, "张", 0}, {1, "张四", 1}, {1, "李", 2}, {1, "姓", 3},    {1, "三", -1},
        {2, "13", 1}, {2, "139", 2}, {2, "0", 0},  {2, "电话", 3}, {2, " 13", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quickSearchRow(table, 3, c.box, c.typed), c.row) << c.box << " " << c.typed;
}

}  // namespace
}  // namespace tallyro
