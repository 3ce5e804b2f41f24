// Files of one record a line: the cut into lines and items, the lines a
// rewrite keeps as they stand, and the reading of a whole file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes_as_read.h"
#include "platform/codepage.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

class RecordLinesFileTest : public test::StoreTest {};

std::vector<std::vector<std::string>> itemsOf(const std::vector<RecordLine>& lines) {
    std::vector<std::vector<std::string>> items;
    for (const auto& line : lines) items.push_back(line.items);
    return items;
}

TEST(RecordLines, ALineEndInsideQuotesBelongsToTheText) {
    auto lines = splitRecordLines("\"a\",\"x\r\ny\",1\r\n\"b\",\"\",2\r\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].items, (std::vector<std::string>{"a", "x\r\ny", "1"}));
    EXPECT_EQ(lines[0].bytes, "\"a\",\"x\r\ny\",1");
    EXPECT_EQ(lines[1].items, (std::vector<std::string>{"b", "", "2"}));
}

TEST(RecordLines, AShortLineKeepsItsItemsToItself) {
    // A stream of items would pull "c" into the first record; lines do not.
    auto lines = splitRecordLines("\"a\",1\r\n\"b\"\r\n\"c\",3\r\n");
    EXPECT_EQ(itemsOf(lines), (std::vector<std::vector<std::string>>{{"a", "1"}, {"b"}, {"c", "3"}}));
}

TEST(RecordLines, ItemsReadAsTheRecordReaderReadsThem) {
    auto lines = splitRecordLines(gbk("  \"出售\" ,  7 ,,\"a,b\"\n0,\"\"\r"));
    EXPECT_EQ(itemsOf(lines),
              (std::vector<std::vector<std::string>>{{"出售", "7 ", "", "a,b"}, {"0", ""}}));
}

TEST(RecordLines, EmptyLinesAndATrailingCtrlZAreSkipped) {
    auto lines = splitRecordLines("\r\n\"a\",1\r\n\r\n\r\n\"b\",2\r\n\x1A");
    EXPECT_EQ(itemsOf(lines), (std::vector<std::vector<std::string>>{{"a", "1"}, {"b", "2"}}));
}

// A line cut short inside a quoted text, at the file's end or before other
// lines: the text ends with its line, as a repair cuts the line, and takes
// in no line after it.  A text closed on a later line where an item ends
// holds its line ends.
TEST(RecordLines, ATextCutShortEndsWithItsLine) {
    using Items = std::vector<std::vector<std::string>>;
    struct Case { const char* bytes; Items items; std::vector<bool> open; };
    const Case cases[] = {
        {"\"a\",1\r\n\"b\",\"cut\r\nshort", {{"a", "1"}, {"b", "cut"}, {"short"}}, {false, true, false}},
        {"\"a\",1\r\n\"b\",\"cut\r\n", {{"a", "1"}, {"b", "cut"}}, {false, true}},
        {"\"b\",\"cut\r\n\"c\",3\r\n", {{"b", "cut"}, {"c", "3"}}, {true, false}},
        {"\"b\",\"cut\n\"\",3\n", {{"b", "cut"}, {"", "3"}}, {true, false}},
        {"\"b\",\"\r\n0,\"c\",3\r\n", {{"b", ""}, {"0", "c", "3"}}, {true, false}},
        {"\"a\",\"x\r\ny\",1\r\n\"c\",3", {{"a", "x\r\ny", "1"}, {"c", "3"}}, {false, false}},
        {"\"a\",\"x\r\ny\"\r\n", {{"a", "x\r\ny"}}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(itemsOf(splitRecordLines(c.bytes)), c.items);
        std::vector<bool> open;
        forEachRecordLine(c.bytes, [&](std::string_view line, const std::vector<std::string_view>&, bool) {
            open.push_back(endsInsideQuotedText(line));
            return true;
        });
        EXPECT_EQ(open, c.open);
    }
}

// Read a line at a time, a text ends with its line at the latest: a quote on
// a later line never closes it, so each line reads alike whatever lines
// stand around it.
TEST(RecordLines, WhereLineEndsEndEveryRecordNoTextTakesInALineEnd) {
    using Items = std::vector<std::vector<std::string>>;
    struct Case { const char* bytes; Items items; std::vector<bool> damaged; };
    const Case cases[] = {
        {"\"a\",\"x\r\ny\",1\r\n", {{"a", "x"}, {"y\"", "1"}}, {false, true}},
        {"\"a\",\"\r\n12\",\"b\"\r\n", {{"a", ""}, {"12\"", "b"}}, {false, true}},
        {"\"a\",\"cut\n\"b\",2", {{"a", "cut"}, {"b", "2"}}, {false, false}},
        {"\"a\",1\r\"b\",2\r\n", {{"a", "1"}, {"b", "2"}}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        Items items;
        std::vector<bool> damaged;
        forEachRecordLine(
            c.bytes,
            [&](std::string_view, const std::vector<std::string_view>& lineItems, bool bad) {
                items.emplace_back(lineItems.begin(), lineItems.end());
                damaged.push_back(bad);
                return true;
            },
            LineEnds::EndEveryRecord);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(damaged, c.damaged);
    }
}

// Each line knows where it starts, counted as an editor counts lines.
TEST(RecordLines, EachLineKnowsItsNumber) {
    std::vector<long> numbers;
    for (const RecordLine& line : splitRecordLines("\"a\",\"x\r\ny\"\r\n\r\n\"b\"\r\"c\"\n\"d\""))
        numbers.push_back(line.number);
    EXPECT_EQ(numbers, (std::vector<long>{1, 4, 5, 6}));
}

// A line whose quotes do not pair with its commas is damaged.  Its texts are
// read whole, each to the quote on its line that ends an item, or else to
// the line's end, stray quotes and all; the lines after it are lines of
// their own, and it is never taken for a text left open.
TEST(RecordLines, AQuoteInsideATextMakesTheLineDamagedAndItsTextsWhole) {
    using Items = std::vector<std::vector<std::string>>;
    struct Case { std::string bytes; Items items; std::vector<bool> damaged; };
    const Case cases[] = {
        {gbk("\"0\",\"引\"号\",\"139\"\r\n\"1\",\"b\",2\r\n"), {{"0", "引\"号", "139"}, {"1", "b", "2"}}, {true, false}},
        {gbk("\"王\"五\"\r\n\"c\""), {{"王\"五"}, {"c"}}, {true, false}},
        {"\"a\"b\r\n\"c\",1\r\n", {{"a\"b"}, {"c", "1"}}, {true, false}},
        {"\"a\"b,\"c\r\n\"d\",1", {{"a\"b,\"c"}, {"d", "1"}}, {true, false}},
        {"\"a\",1\"2,3\r\n", {{"a", "1\"2", "3"}}, {true}},
        {"\"a\" ,\"b\"\t\r\n", {{"a", "b"}}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::vector<RecordLine> lines = splitRecordLines(c.bytes);
        EXPECT_EQ(itemsOf(lines), c.items);
        std::vector<bool> damaged;
        for (const RecordLine& line : lines) damaged.push_back(line.damaged);
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_FALSE(endsInsideQuotedText(lines.front().bytes));
    }
}

TEST(RecordLines, BytesAreKeptAsOnDisk) {
    // Bytes that are no GB18030 read as U+FFFD but stay in the line's bytes.
    const std::string raw = "\"\x81\x20\",\"\xB3\xF6\"";
    auto lines = splitRecordLines(raw + "\r\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].bytes, raw);
    EXPECT_EQ(lines[0].items[1], "出");
}

TEST(RecordLines, TheLinesCanBeVisitedAsViewsOfTheirBytesUntilTheVisitorStops) {
    const std::string bytes = gbk("\"出\",1\r\n\"b\r\nc\",2\r\n\"d\",3\r\n");
    std::vector<std::string> seen;
    forEachRecordLine(bytes, [&](std::string_view line, const std::vector<std::string_view>& items, bool) {
        EXPECT_GE(line.data(), bytes.data());
        seen.push_back(std::string(line) + "|" + std::string(items[0]));
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{gbk("\"出\",1|出"), "\"b\r\nc\",2|b\r\nc"}));
}

TEST_F(RecordLinesFileTest, ReadRecordLinesReadsTheWholeFile) {
    folder.writeBytes("\\a.txt", gbk("\"出售\",1\r\n"));
    std::vector<RecordLine> lines;
    ASSERT_TRUE(readRecordLines("\\a.txt", lines));
    EXPECT_EQ(itemsOf(lines), (std::vector<std::vector<std::string>>{{"出售", "1"}}));
    EXPECT_FALSE(readRecordLines("\\missing.txt", lines));
}

// A kept damaged line may hold a text in the replacement character's own
// bytes that reads like a text read elsewhere from a byte the code page
// cannot decode.  Every rewrite that keeps the line writes it as it stands,
// not with that other file's bytes put back into it.
TEST_F(RecordLinesFileTest, ALineKeptAsItStandsTakesNoBytesReadFromAnotherFile) {
    const std::string undecodable = "\"a\xff" "b\"\r\n";
    RecordReader elsewhere;
    elsewhere.openCodePage(undecodable);
    std::string text;
    std::string* texts[] = {&text};
    elsewhere.readDecodedItems(texts);
    ASSERT_TRUE(anyBytesAsRead());
    const std::string damaged = "\",\",\"" + toCodePage(text) + "\"";
    const std::string file = "\"x\",\"y\",\"z\"\r\n" + damaged + "\r\n";

    folder.writeBytes("\\a.txt", file);
    ASSERT_TRUE(RewriteRecordLines("\\a.txt", 3, [](long, const std::vector<std::string>& items, RecordWriter& out) {
        out.writeRecord({T(items[0]), T(items[1]), T(items[2])});
    }));
    EXPECT_EQ(folder.readBytes("\\a.txt"), file);

    KeptLines kept;
    kept.read(file, 3, [](std::string_view, const std::vector<std::string_view>&) { return true; });
    ASSERT_EQ(kept.damagedLines(), std::vector<long>{2});
    RecordWriter out;
    out.openForOutput("\\a.txt");
    kept.write(out.bytes(), 1, [](std::size_t, std::string& bytes) { bytes += "\"x\",\"y\",\"z\"\r\n"; },
               out.linesAsTheyStand());
    ASSERT_TRUE(out.closeFile());
    EXPECT_EQ(folder.readBytes("\\a.txt"), file);
}

}  // namespace
}  // namespace tallyro
