/*
 * Checks the stores' text helpers on fixed inputs: cleaning a field, print row heights, code
 * letters, password scrambling, column layout, line breaks and the naming of damaged lines. The
 * functions take their input as arguments; the scrambling also draws on a random source that the
 * tests replace, and a fixture puts the default back afterwards. AlignedColumns is measured first,
 * through addRow or widen, and gives its lines after that, as a cell measured later can still
 * widen a column.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/text_routines.h"

namespace tallyro {
namespace {

TEST(FieldCleaner, RemovesQuotesAndCommasAndWidensSpaces) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {",\"", ""},
        {"a  b", "a\u3000\u3000b"},
        {"品名,\"规格\" x", "品名规格\u3000x"},
        {"", ""},
        {"\u3000already", "\u3000already"},
    };
    for (const auto& c : cases) EXPECT_EQ(过滤特殊字元(c.in), c.out) << c.in;
    std::string longText(300, 'a');
    longText[299] = ',';
    EXPECT_EQ(过滤特殊字元(longText), std::string(299, 'a'));
}

// A size must match exactly: 10.5 is not rounded to 10 or 11 but gives 0, like the other unlisted
// sizes.
TEST(RowHeight, ListedSizesOnly) {
    struct Case { double size; int height; };
    const Case cases[] = {{9, 225}, {10, 255}, {11, 285}, {12, 325}, {14, 345}, {16, 405},
                          {18, 425}, {13, 0}, {15, 0}, {17, 0}, {10.5, 0}, {0, 0}, {8, 0}};
    for (const auto& c : cases) EXPECT_EQ(换算列印行高(c.size), c.height) << c.size;
}

// Years 2007 to 2032 map to A to Z, so 2026 is 19 past A, which is T; months 1 to 12 map to A to
// L. Other values, 2007.5 included, give an empty text.
TEST(CodeLetters, YearsAndMonths) {
    struct Case { double value; const char* year; const char* month; };
    const Case cases[] = {{0, "", ""},     {1, "", "A"},      {2, "", "B"},
                          {12, "", "L"},   {13, "", ""},      {2006, "", ""},
                          {2007, "A", ""}, {2008, "B", ""},   {2026, "T", ""},
                          {2032, "Z", ""}, {2033, "", ""},    {2007.5, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(换算年份代码(c.value), c.year) << c.value;
        EXPECT_EQ(换算月份代码(c.value), c.month) << c.value;
    }
}

class Scrambling : public ::testing::Test {
protected:
    void TearDown() override { setRandomSource({}); }
    void setKey(int key) {
        // Aims at the middle of the key's share of the range from 0 to 1, so rounding cannot tip
        // it into the next key: 65 gives 0.5 / 26, about 0.019, and 90 gives 25.5 / 26, about
        // 0.981.
        setRandomSource([key] { return (key - 65 + 0.5) / 26.0; });
    }
};

TEST_F(Scrambling, KeyComesFirstThenEachByteShifted) {
    setKey(65);  // 0x41
    // Key 41 in hex, then A as 41 + 41 = 82 and B as 42 + 41 = 83.
    EXPECT_EQ(加密密码("AB"), "418283");
    setKey(90);  // 0x5A
    EXPECT_EQ(加密密码(""), "5A");
    // B3 C9 plus 0x5A wrap past 255 to 0D and 23.
    EXPECT_EQ(加密密码("成"), "5A0D23");
}

TEST_F(Scrambling, EveryKeyAndTextRoundTrips) {
    for (int key = 65; key <= 90; ++key) {
        setKey(key);
        for (const char* password : {"", "1234", "abcXYZ", "密码", "店长A1", "\u3000"}) {
            std::string stored = 加密密码(password);
            EXPECT_EQ(stored.size(), 2 + 2 * toCodePage(password).size());
            EXPECT_EQ(解密密码(stored), password) << key << " " << password;
        }
    }
}

TEST_F(Scrambling, TheRealSourceScramblesDifferentlyButReadsBack) {
    setRandomSource({});
    std::string a = 加密密码("secret");
    EXPECT_EQ(解密密码(a), "secret");
    // The first two characters are the key; the check fails only if 40 draws all give the same
    // one.
    std::set<std::string> keys;
    for (int i = 0; i < 40; ++i) keys.insert(加密密码("x").substr(0, 2));
    EXPECT_GT(keys.size(), 1u);
}

// The byte count is half the characters after the key, a half going to the even number: 3
// characters are 1.5 and give 2, 5 are 2.5 and give 2, 1 is 0.5 and gives none.
TEST(Unscrambling, OddLengthsAndDamagedTexts) {
    // Key 0x41.  Three characters after the key give two bytes, the third
    // character alone forming the second: F4 -> B3, A -> 0x0A - 0x41 + 256 = C9.
    EXPECT_EQ(解密密码("41F4A"), "成");
    // Five characters give two bytes; the fifth is ignored.
    EXPECT_EQ(解密密码("4182837"), "AB");
    EXPECT_EQ(解密密码(""), "");
    EXPECT_EQ(解密密码("41"), "");
    EXPECT_EQ(解密密码("4"), "");
    EXPECT_EQ(解密密码("418"), "");  // one character rounds to no byte
}

}  // namespace
}  // namespace tallyro

namespace tallyro {
namespace {

// Widths count code-page bytes, two for a Chinese character, and each cell is padded to its width
// plus two blanks: 名称 has 4 bytes in a column of 8 and gets 6 blanks.
TEST(AlignedColumns, PadsByCodePageBytesHeaderFirstNewestFirst) {
    AlignedColumns table({"分类", "名称"});
    table.addRow({"饮料", "可乐"});
    table.addRow({"ab", "雪碧汽水"});
    EXPECT_EQ(table.widths(), (std::vector<std::size_t>{4, 8}));
    EXPECT_EQ(table.lines(), (std::vector<std::string>{
                                 "分类  名称      ",
                                 "ab    雪碧汽水  ",
                                 "饮料  可乐      ",
                             }));
    EXPECT_EQ(table.lines(AlignedColumns::Order::AsAdded)[1], "饮料  可乐      ");
}

TEST(AlignedColumns, FourBytesInASixByteColumnGetFourBlanks) {
    AlignedColumns table({"x"});
    table.addRow({"规格"});
    table.addRow({"规格AB"});
    EXPECT_EQ(table.lines()[2], "规格    ");
}

TEST(AlignedColumns, MissingCellsAreEmptyAndWideCellsAreNotCapped) {
    AlignedColumns table({"a", "b", "c"});
    table.addRow({"1"});
    std::string remark;
    for (int i = 0; i < 150; ++i) remark += "备";
    table.addRow({"", "", remark});
    EXPECT_EQ(table.widths()[2], 300u);
    EXPECT_EQ(table.lines()[1], std::string(6, ' ') + remark + "  ");
    EXPECT_EQ(table.lines()[2], "1  " + std::string(3, ' ') + std::string(302, ' '));
}

TEST(AlignedColumns, EmptyTableIsTheHeaderAlone) {
    AlignedColumns table({"定价", "x"});
    EXPECT_EQ(table.lines(), std::vector<std::string>{"定价  x  "});
    // line does not widen: yy is 2 bytes in a column of 1, so it takes one of the two blanks and
    // leaves one.
    EXPECT_EQ(table.line({"12.5", "yy"}), "12.5  yy ");
}

// A table too large to copy is measured first and its lines made after,
// in any order, the same as the kept rows would give.
TEST(AlignedColumns, WidenedRowsGiveTheLinesKeptRowsWould) {
    const std::vector<std::vector<std::string>> rows = {{"饮料", "可乐"}, {"ab", "雪碧汽水"}, {"x"}};
    AlignedColumns kept({"分类", "名称"}), streamed({"分类", "名称"});
    for (const auto& row : rows) {
        kept.addRow(row);
        const std::vector<std::string_view> cells(row.begin(), row.end());
        streamed.widen(cells);
    }
    EXPECT_EQ(streamed.widths(), kept.widths());
    const std::vector<std::string> lines = kept.lines();
    EXPECT_EQ(streamed.headerLine(), lines[0]);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string_view> cells(rows[i].begin(), rows[i].end());
        // lines holds the header at 0 and the newest row at 1, so of three rows the first is at 3
        // - 0 = 3.
        EXPECT_EQ(streamed.lineOf(cells), lines[rows.size() - i]) << i;
    }
    const std::vector<std::string_view> many = {"1", "2", "ignored"};
    EXPECT_EQ(streamed.lineOf(many), "1     2         ");
}

TEST(LineBreaksAsBlanks, EachBreakOfAnyKindIsOneBlank) {
    EXPECT_EQ(onOneLine("一\r\n二\n三\r四"), "一 二 三 四");
    EXPECT_EQ(onOneLine("\r\n\r\n"), "  ");
    EXPECT_EQ(onOneLine("plain"), "plain");
}

TEST(LineBreaksAsBlanks, TheBlankCanBeAnyText) {
    EXPECT_EQ(onOneLine("一\r\n二\n三", "\u3000"), "一\u3000二\u3000三");
}

// A store names its damaged lines in one wording; a long run is cut short
// after ten numbers with the count of all.
TEST(NamedLines, NumbersJoinedWithTheirCountPastTen) {
    struct Case { std::vector<long> lines; const char* named; };
    const Case cases[] = {
        {{2}, "第 2 行"},
        {{2, 5, 31}, "第 2、5、31 行"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "第 1、2、3、4、5、6、7、8、9、10 行"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 40}, "第 1、2、3、4、5、6、7、8、9、10 等共 12 行"},
    };
    for (const Case& c : cases) EXPECT_EQ(namedLines(c.lines), c.named);
}

// A column left unpadded joins its cells as they stand; a cell appended on
// its own is padded as in the lines.
TEST(AlignedColumns, AnUnpaddedColumnJoinsItsCellsAsTheyStand) {
    AlignedColumns table({"a", "", "名称"});
    table.leaveUnpadded(1);
    const std::vector<std::vector<std::string>> rows = {{"1", "77", "茶"}, {"22", "", "水"}};
    std::vector<std::size_t> widths(3);
    for (const auto& row : rows) {
        const std::vector<std::string_view> cells(row.begin(), row.end());
        table.widen(cells, widths.data());
    }
    EXPECT_EQ(table.headerLine(), "a   名称  ");
    const std::vector<std::string_view> first = {"1", "77", "茶"};
    // Column 0 is 2 wide through 22, so 1 gets three blanks; 77 gets none at all and 茶 follows at
    // once.
    EXPECT_EQ(table.lineOf(first), "1   77茶    ");
    std::string out;
    // The last two arguments are the column and the cell's code-page bytes: 茶 counts 2, though it
    // is 3 bytes in UTF-8.
    table.appendCell(out, "1", 0, 1);
    table.appendCell(out, "77", 1, 2);
    table.appendCell(out, "茶", 2, 2);
    EXPECT_EQ(out, "1   77茶    ");
}

}  // namespace
}  // namespace tallyro
