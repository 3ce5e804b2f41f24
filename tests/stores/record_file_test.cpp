#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes_as_read.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

class RecordFileTest : public test::StoreTest {};

TEST_F(RecordFileTest, WritesTheExampleLineInItsKinds) {
    RecordWriter out;
    out.openForOutput("\\a.txt");
    out.writeRecord({T("A1"), N(12.5), I(42)});
    out.writeRecord({T(""), N(-0.5), B(255)});
    ASSERT_TRUE(out.closeFile());
    EXPECT_EQ(folder.readBytes("\\a.txt"), "\"A1\",12.5,42\r\n\"\",-0.5,255\r\n");
}

TEST_F(RecordFileTest, WritesTextInTheCodePage) {
    RecordWriter out;
    out.openForOutput("\\a.txt");
    out.writeRecord({T("出售"), T("品\u3000名")});
    ASSERT_TRUE(out.closeFile());
    EXPECT_EQ(folder.readBytes("\\a.txt"), "\"\xB3\xF6\xCA\xDB\",\"\xC6\xB7\xA1\xA1\xC3\xFB\"\r\n");
}

// A quote inside a text would end the item early: the next reader would cut
// the line wrongly and a repair would drop it.  The writer leaves it out.
TEST_F(RecordFileTest, AQuoteInsideATextIsLeftOutAndTheLineReadsBackWhole) {
    RecordWriter out;
    out.openForOutput("\\a.txt");
    out.writeRecord({T("a\"b"), T("\"\""), N(3)});
    ASSERT_TRUE(out.closeFile());
    EXPECT_EQ(folder.readBytes("\\a.txt"), "\"ab\",\"\",3\r\n");
    std::string buffered;
    appendQuoted(buffered, "x\"y\"z");
    EXPECT_EQ(buffered, "\"xyz\"");

    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\a.txt"));
    EXPECT_EQ(in.readItems(3), (std::vector<std::string>{"ab", "", "3"}));
    EXPECT_TRUE(in.atEnd());
}

// A line the stores put together in one go is the line the writer writes
// item by item, whatever its items: empty ones, quotes, Chinese, four-byte
// characters, the largest numbers as text, long runs of ASCII.
TEST_F(RecordFileTest, ALineOfQuotedItemsIsWrittenAsItemByItem) {
    const std::vector<std::vector<std::string>> lines = {
        {},
        {""},
        {"", "", ""},
        {"\"", "a\"b\"", "\"\"\""},
        {"饮料类", "冰　镇", "𠀀😀", "€ü\u0080"},
        {"1.79769313486232E+308", "-9223372036854775808", "4294967295", "-4.94065645841247E-324"},
        {std::string(1000, 'x') + "\"" + std::string(999, 'y'), "2027年1月1日", "x,y"},
    };
    for (const auto& texts : lines) {
        std::vector<Item> items;
        std::vector<const std::string*> pointers;
        for (const std::string& text : texts) {
            items.push_back(T(text));
            pointers.push_back(&text);
        }
        RecordWriter out;
        out.openForOutput("\\a.txt");
        out.writeRecord(items);
        ASSERT_TRUE(out.closeFile());
        std::string line = "kept";
        appendQuotedLine(line, pointers, "\r\n");
        EXPECT_EQ(line, "kept" + folder.readBytes("\\a.txt"));
        EXPECT_EQ(line, "kept" + toCodePage(recordLine(items) + "\r\n"));
    }
}

// Rows written again and again through the cache, their texts changed in
// every way between writes (a byte, a size, a byte moved from one item to
// the next, a text past 255 bytes, an item more): each write is the line the
// texts make now, whatever was written for the row before.
TEST_F(RecordFileTest, ACachedLineIsTheLineOfTheTextsAsTheyAreNow) {
    const std::string longText = std::string(300, 'x') + "出";
    const std::vector<std::vector<std::string>> rounds = {
        {"ab", "c", "饮料"},    {"ab", "c", "饮料"},    {"ab", "d", "饮料"},  {"a", "bc", "饮料"},
        {"ab", "c", "饮料类"},  {"ab", "c", ""},        {"ab", "c", "", ""},  {"ab", "c"},
        {longText, "c", "x"},   {longText, "c", "x"},   {longText + "y", "c", "x"},
        {std::string(300, 'x') + "入", "c", "x"},       {"\"ab\"", "c", "饮料"}, {"ab", "c", "饮料"},
    };
    RecordLineCache cache;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        for (std::size_t row : {0, 5}) {
            std::vector<std::string> texts = rounds[round];
            if (row == 5) texts.insert(texts.begin(), "五");
            std::vector<const std::string*> pointers;
            for (const std::string& text : texts) pointers.push_back(&text);
            std::string expected = "kept", cached = "kept";
            appendQuotedLine(expected, pointers, ",42\r\n");
            cache.appendLine(cached, row, pointers, ",42\r\n");
            EXPECT_EQ(cached, expected) << "round " << round << " row " << row;
        }
    }
}

// A text of the size the row had, one byte changed wherever it lies.
TEST_F(RecordFileTest, ACachedLineChangesWithAnyByteOfItsTexts) {
    RecordLineCache cache;
    for (std::size_t size = 1; size <= 80; ++size) {
        for (std::size_t changed = 0; changed < size; ++changed) {
            const std::string before(size, 'a');
            std::string after = before;
            after[changed] = 'b';
            for (const std::string* text : {&before, static_cast<const std::string*>(&after)}) {
                const std::string other = "x";
                const std::vector<const std::string*> texts = {&other, text, &other};
                std::string expected, cached;
                appendQuotedLine(expected, texts, "\r\n");
                cache.appendLine(cached, 3, texts, "\r\n");
                ASSERT_EQ(cached, expected) << size << " " << changed;
            }
        }
    }
}

TEST_F(RecordFileTest, ReadsItemsAsText) {
    folder.writeBytes("\\a.txt", "\"A1\",12.5,42\r\n\"\",  7 ,\"\xB3\xF6\xCA\xDB\"\r\n");
    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\a.txt"));
    EXPECT_EQ(in.readItems(3), (std::vector<std::string>{"A1", "12.5", "42"}));
    EXPECT_EQ(in.readItems(3), (std::vector<std::string>{"", "7 ", "出售"}));
    EXPECT_TRUE(in.atEnd());
}

TEST_F(RecordFileTest, ReadingTheBytesAsTheyStandSplitsTheItemsAsTheDecodedText) {
    // 出售 and 柒 (\xC6\xE2) and a four-byte character whose second and
    // fourth bytes are digits, next to quotes, commas and line ends.
    const std::string bytes = "\"\xB3\xF6\xCA\xDB\",12.5,\"\xC6\xE2,x\"\r\n"
                              "\x81\x30\x81\x30, 7 ,\"\"\r\n\"a\"\r\n";
    folder.writeBytes("\\a.txt", bytes + "\x1A");
    RecordReader decoded, raw;
    ASSERT_TRUE(decoded.openForInput("\\a.txt"));
    ASSERT_TRUE(raw.openBytesForInput("\\a.txt"));
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
    for (int record = 0; record < 2; ++record) {
        decoded.readItems(3, texts);
        raw.readItemViews(3, views);
        ASSERT_EQ(views.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(std::string(views[k]), gbk(texts[k])) << record << k;
    }
    EXPECT_EQ(views[1], "7 ");
    EXPECT_FALSE(raw.atEnd());
    EXPECT_THROW(raw.readItemViews(2, views), RecordReadError);
}

TEST_F(RecordFileTest, QuotedTextKeepsCommasAndMayHaveBlanksAfterItsQuote) {
    folder.writeBytes("\\a.txt", "\"a,b\" \t,\"c\" \r\n\"d\"");
    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\a.txt"));
    EXPECT_EQ(in.readItems(3), (std::vector<std::string>{"a,b", "c", "d"}));
    EXPECT_TRUE(in.atEnd());
}

// A quoted text ends only at a quote followed by a comma or its line's end:
// a quote followed by anything else stands inside the text, and a quote
// inside a bare item has no place there.  Such a line is damaged, however
// the items are read, and is named by its number; read on as though the
// text had ended at that quote, 引"号 would be taken for 引 and stored so.
TEST_F(RecordFileTest, AQuoteInsideATextMakesItsLineDamaged) {
    struct Case { std::string bytes; long line; };
    const Case cases[] = {
        {gbk("\"0\",\"引\"号\",\"139\"\r\n"), 1},
        {gbk("\"a\",\"b\",1\r\n\"王\"五\",\"c\",2\r\n"), 2},
        {gbk("\"a\",\"b\",1\r\n\"王\"五\"\r\n"), 2},
        {"\"a,b\"xyz,\"c\",1\r\n", 1},
        {"\"a\",\"b\",\"c\"\"\r\n", 1},
        {"\"a\",\"b\" \"c\",1\r\n", 1},
        {"\"a\",1\"2,3\r\n", 1},
        {"\"a\",\"b\",1\r\n\"x\r\ny\"z,1,2\r\n", 2},
        {"\"a\",\"b\",1\r\n\"c\",\"cut\r\n\"d\",\"e\",3\r\n", 2},
    };
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
    std::string decoded[3];
    const std::array<std::string*, 3> into = {&decoded[0], &decoded[1], &decoded[2]};
    using Read = std::function<void(RecordReader&)>;
    const std::pair<const char*, Read> readers[] = {
        {"items", [&](RecordReader& in) { in.readItems(3, texts); }},
        {"views", [&](RecordReader& in) { in.readItemViews(3, views); }},
        {"line views", [&](RecordReader& in) { in.readLineItemViews(3, views); }},
        {"decoded", [&](RecordReader& in) { in.readDecodedItems(into); }},
    };
    for (const Case& c : cases) {
        for (const auto& [name, read] : readers) {
            SCOPED_TRACE(c.bytes + " read as " + name);
            RecordReader in;
            if (std::string_view(name) == "decoded") in.openCodePage(c.bytes);
            else in.openText(fromCodePage(c.bytes));
            if (c.line > 1) read(in);
            try {
                read(in);
                ADD_FAILURE() << "read as sound";
            } catch (const DamagedLineError& damaged) {
                EXPECT_EQ(damaged.line, c.line);
            }
        }
    }
}

TEST_F(RecordFileTest, ItemsAsViewsReadAsItemsAsText) {
    // Quoted texts of every length around eight bytes, blanks after a quote,
    // blanks, bare numbers, items spread over lines, a quote never closed.
    std::string content;
    for (int n = 0; n < 20; ++n) content += "\"" + std::string(n, 'x') + "\"," + std::to_string(n) + ",\r\n";
    content += "\"a,b\"  , 7 ,\"出售记录商品\"\n\"last\",9,\"open";
    folder.writeBytes("\\a.txt", gbk(content));
    RecordReader asText, asViews;
    ASSERT_TRUE(asText.openForInput("\\a.txt"));
    ASSERT_TRUE(asViews.openForInput("\\a.txt"));
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
    int records = 0;
    while (!asText.atEnd()) {
        asText.readItems(3, texts);
        asViews.readItemViews(3, views);
        ASSERT_EQ(std::vector<std::string>(views.begin(), views.end()), texts) << "record " << records;
        ++records;
    }
    EXPECT_TRUE(asViews.atEnd());
    EXPECT_EQ(records, 22);
    EXPECT_EQ(texts, (std::vector<std::string>{"last", "9", "open"}));
    EXPECT_THROW(asViews.readItemViews(1, views), RecordReadError);
}

// Items cut and decoded in one pass from the code-page bytes are the items
// of the decoded file: texts of every length around the words, Chinese and
// four-byte characters, broken bytes next to the closing quote (where a
// decode of the whole file reads across it), blanks, bare numbers, blanks
// after a quote, every line end and a quote never closed.
TEST_F(RecordFileTest, ItemsDecodedStraightFromTheBytesReadAsTheDecodedFile) {
    std::string bytes;
    for (int n = 0; n < 20; ++n)
        bytes += "\"" + std::string(n, 'x') + "\xB3\xF6\"," + std::to_string(n) + ",\"" + std::string(n, 'y') + "\"\r\n";
    bytes += "\"\x81\",\"a\x81\x30\",\"\x95\x32\x82\x36\"\n";
    bytes += "\"\x81\x30\", 7 ,\"\xFF\xFF\"\r";
    bytes += "\"a,b\"\t ,\"\",\"\"\r\n\"last\",9,\"open\xB3";
    folder.writeBytes("\\a.txt", bytes);
    RecordReader decoded, raw;
    ASSERT_TRUE(decoded.openForInput("\\a.txt"));
    ASSERT_TRUE(raw.openBytesForInput("\\a.txt"));
    std::vector<std::string> expected;
    std::string texts[3] = {"held", "held", "held"};
    const std::array<std::string*, 3> into = {&texts[0], &texts[1], &texts[2]};
    int records = 0;
    while (!decoded.atEnd()) {
        decoded.readItems(3, expected);
        raw.readDecodedItems(into);
        ASSERT_EQ(std::vector<std::string>(std::begin(texts), std::end(texts)), expected) << "record " << records;
        ++records;
    }
    EXPECT_TRUE(raw.atEnd());
    EXPECT_EQ(records, 24);
    EXPECT_EQ(expected, (std::vector<std::string>{"last", "9", "open\uFFFD"}));
    EXPECT_THROW(raw.readDecodedItems(std::span(into).first(1)), RecordReadError);
}

// A record has a line of its own, which a store may write back for it, when
// its items fill one line and the line reads back as the record with a line
// end after it.  A quoted text never closed runs to the end of the file, line
// ends included, so a line end written after it would be read as its own.
TEST_F(RecordFileTest, ARecordHasALineOfItsOwnOnlyWhenItFillsOneLineThatEndsOutsideItsTexts) {
    using Lines = std::vector<std::optional<std::string>>;
    struct Case { const char* bytes; Lines lines; };
    const Case cases[] = {
        {"\"a\",1\r\n\"c\",\"d\"", {"\"a\",1", "\"c\",\"d\""}},
        {"\"a\",\"x\r\ny\"\n\"c\",\"d\" \r", {"\"a\",\"x\r\ny\"", "\"c\",\"d\" "}},
        {"\"a\",1,\"c\",2\r\n", {std::nullopt, std::nullopt}},
        {"\"a\"\r\n1\r\n", {std::nullopt}},
        {"\"a\",1\r\n\"c\",\"d", {"\"a\",1", std::nullopt}},
        {"\"a\",1\r\n\"c\",\"", {"\"a\",1", std::nullopt}},
    };
    std::string first, second;
    const std::array<std::string*, 2> into = {&first, &second};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        RecordReader in;
        in.openCodePage(c.bytes);
        Lines lines;
        while (!in.atEnd()) {
            in.readDecodedItems(into);
            const std::optional<std::string_view> line = in.lastRecordLine();
            lines.push_back(line ? std::optional<std::string>(*line) : std::nullopt);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// The file ends inside a quoted text that has taken in a line end: the last
// line was cut short, as a line in the middle whose quote is never closed
// is, and its record does not complete, however the items are read.  Cut
// right after its characters, the text is the rest of its line.
TEST_F(RecordFileTest, AFileEndingInsideATextThatRanPastItsLineIsARecordThatDoesNotComplete) {
    struct Case { const char* bytes; bool completes; };
    const Case cases[] = {
        {"\"a\",1\r\n\"c\",\"d\r\n", false},
        {"\"a\",1\r\n\"c\",\"d\n", false},
        {"\"a\",1\r\n\"c\",\"d\r\nmore", false},
        {"\"a\",1\r\n\"c\",\"\r\n", false},
        {"\"a\",1\r\n\"c\",\"d", true},
        {"\"a\",1\r\n\"c\",\"d\"\r\n", true},
        {"\"a\",1\r\n\"c\",\"x\r\ny\"\r\n", true},
    };
    using Read = std::function<void(RecordReader&)>;
    std::string first, second;
    const std::array<std::string*, 2> into = {&first, &second};
    std::vector<std::string> texts;
    std::vector<std::string_view> views;
    const std::pair<const char*, Read> readers[] = {
        {"items", [&](RecordReader& in) { in.readItems(2, texts); }},
        {"views", [&](RecordReader& in) { in.readItemViews(2, views); }},
        {"line views", [&](RecordReader& in) { in.readLineItemViews(2, views); }},
        {"decoded", [&](RecordReader& in) { in.readDecodedItems(into); }},
    };
    for (const auto& c : cases) {
        for (const auto& [name, read] : readers) {
            SCOPED_TRACE(std::string(c.bytes) + " read as " + name);
            RecordReader in;
            if (std::string_view(name) == "decoded") in.openCodePage(c.bytes);
            else in.openText(c.bytes);
            read(in);
            if (c.completes) {
                EXPECT_NO_THROW(read(in));
                EXPECT_TRUE(in.atEnd());
            } else {
                EXPECT_THROW(read(in), RecordReadError);
            }
        }
    }
}

TEST_F(RecordFileTest, LastRecordWithoutLineEndReadsAndThenEnds) {
    folder.writeBytes("\\a.txt", "\"x\",1\r\n\"y\",2");
    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\a.txt"));
    in.readItems(2);
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.readItems(2), (std::vector<std::string>{"y", "2"}));
    EXPECT_TRUE(in.atEnd());
}

TEST_F(RecordFileTest, ItemsMovedToTheNextLineReadTheSame) {
    folder.writeBytes("\\a.txt", "\"a\",1,\"b\"\r\n2\r\n\"c\"\r\n3,\"d\",4\r\n");
    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\a.txt"));
    EXPECT_EQ(in.readItems(4), (std::vector<std::string>{"a", "1", "b", "2"}));
    EXPECT_EQ(in.readItems(4), (std::vector<std::string>{"c", "3", "d", "4"}));
    EXPECT_TRUE(in.atEnd());
}

TEST_F(RecordFileTest, OlderLineEndsAndATrailingCtrlZAreAccepted) {
    for (const char* bytes : {"\"a\",1\n\"b\",2\n", "\"a\",1\r\"b\",2\r", "\"a\",1\r\n\"b\",2\r\n\x1A"}) {
        folder.writeBytes("\\a.txt", bytes);
        RecordReader in;
        ASSERT_TRUE(in.openForInput("\\a.txt"));
        EXPECT_EQ(in.readItems(2), (std::vector<std::string>{"a", "1"}));
        EXPECT_EQ(in.readItems(2), (std::vector<std::string>{"b", "2"}));
        EXPECT_TRUE(in.atEnd());
    }
}

TEST_F(RecordFileTest, AMissingItemShowsOnlyWhenTheFileRunsOut) {
    folder.writeBytes("\\a.txt", "\"a\",1,2\r\n\"b\",3\r\n\"c\",4,5\r\n");
    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\a.txt"));
    EXPECT_EQ(in.readItems(3), (std::vector<std::string>{"a", "1", "2"}));
    EXPECT_EQ(in.readItems(3), (std::vector<std::string>{"b", "3", "c"}));
    EXPECT_THROW(in.readItems(3), RecordReadError);
}

TEST_F(RecordFileTest, ReadLineTakesTheRestOfTheLine) {
    folder.writeBytes("\\a.txt", "\"a\",1\r\n\r\nlast");
    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\a.txt"));
    EXPECT_EQ(in.readLine(), "\"a\",1");
    EXPECT_EQ(in.readLine(), "");
    EXPECT_EQ(in.readLine(), "last");
    EXPECT_TRUE(in.atEnd());
    EXPECT_THROW(in.readLine(), RecordReadError);
}

TEST_F(RecordFileTest, FileSystemOperations) {
    EXPECT_TRUE(createFolder("\\出售资料"));
    EXPECT_TRUE(folderExists("\\出售资料"));
    EXPECT_FALSE(fileExists("\\出售资料"));  // a folder is not a file
    EXPECT_FALSE(fileExists("\\出售资料\\x.bat"));
    folder.writeBytes("\\出售资料\\x.bat", "1\r\n");
    EXPECT_TRUE(fileExists("\\出售资料\\x.bat"));
    EXPECT_TRUE(renameFile("\\出售资料\\x.bat", "\\出售资料\\y.bat"));
    EXPECT_FALSE(fileExists("\\出售资料\\x.bat"));
    EXPECT_TRUE(fileExists("\\出售资料\\y.bat"));
    EXPECT_TRUE(deleteFile("\\出售资料\\y.bat"));
    EXPECT_FALSE(fileExists("\\出售资料\\y.bat"));
    EXPECT_EQ(fullPath("\\出售资料\\y.bat"), folder.path() + "/出售资料/y.bat");
    RecordReader in;
    EXPECT_FALSE(in.openForInput("\\missing.bat"));
}

TEST_F(RecordFileTest, AppendAddsLinesAtTheEndAndCreatesTheFile) {
    RecordWriter out;
    out.openForAppend("\\a.txt");
    out.writeRecord({T("x")});
    ASSERT_TRUE(out.closeFile());
    out.openForAppend("\\a.txt");
    out.writeRecord({T("y"), N(1)});
    ASSERT_TRUE(out.closeFile());
    EXPECT_EQ(folder.readBytes("\\a.txt"), "\"x\"\r\n\"y\",1\r\n");
}

TEST_F(RecordFileTest, AppendAfterALastLineWithoutLineEndStartsANewLine) {
    folder.writeBytes("\\a.txt", "\"x\",1");
    RecordWriter out;
    out.openForAppend("\\a.txt");
    out.writeRecord({T("y"), N(2)});
    ASSERT_TRUE(out.closeFile());
    EXPECT_EQ(folder.readBytes("\\a.txt"), "\"x\",1\r\n\"y\",2\r\n");
}

TEST_F(RecordFileTest, AFailedRewriteLeavesTheOriginalByteIdentical) {
    const std::string original = "\"keep\",1\r\n";
    folder.writeBytes("\\a.txt", original);
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("a.txt");
    RecordWriter out;
    out.openForOutput("\\a.txt");
    out.writeRecord({T("new"), N(2)});
    EXPECT_FALSE(out.closeFile());
    setWriteFaultForTests({});
    EXPECT_EQ(folder.readBytes("\\a.txt"), original);
    EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Critical);
    EXPECT_EQ(folder.listFolder(""), (std::vector<std::string>{"a.txt"}));  // no temporary left
}

TEST_F(RecordFileTest, ARewriteRemovesTheTemporariesACrashLeftBesideItsFile) {
    folder.writeBytes("\\a.txt", "old\r\n");
    folder.writeBytes("\\a.txt.~4242-7.tmp", "half a rewrite");
    folder.writeBytes("\\b.txt.~4242-8.tmp", "another file's");
    ASSERT_TRUE(replaceFileContent("\\a.txt", "new\r\n"));
    EXPECT_EQ(folder.readBytes("\\a.txt"), "new\r\n");
    EXPECT_EQ(folder.listFolder(""), (std::vector<std::string>{"a.txt", "b.txt.~4242-8.tmp"}));
}

// A file cut short inside a quoted text once took the appended lines into
// that text: the readers saw no new line.
TEST_F(RecordFileTest, AnAppendAfterAnOpenQuotedTextClosesItFirst) {
    for (const std::string& damaged : {std::string("\""), std::string("\"a\",1\r\n\"one line\r\n")}) {
        folder.writeBytes("\\a.txt", damaged);
        RecordWriter out;
        out.openForAppend("\\a.txt");
        out.writeRecord({T("x"), N(1)});
        ASSERT_TRUE(out.closeFile());
        // Closed where its line ends: the text takes in no line end.
        const std::string closed = damaged.substr(0, damaged.find_last_not_of("\r\n") + 1);
        EXPECT_EQ(folder.readBytes("\\a.txt"), closed + "\"\r\n\"x\",1\r\n");
        const std::vector<RecordLine> lines = splitRecordLines(folder.readBytes("\\a.txt"));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().items, (std::vector<std::string>{"x", "1"})) << damaged;
    }
    folder.writeBytes("\\b.txt", "\"closed\"");  // a closed text needs only the line end
    ASSERT_TRUE(appendFileContent("\\b.txt", "\"x\"\r\n"));
    EXPECT_EQ(folder.readBytes("\\b.txt"), "\"closed\"\r\n\"x\"\r\n");
}

// A file read a line at a time needs no closing quote: its cut last line
// stays as it stands and the appended lines start after its line end.
TEST_F(RecordFileTest, AnAppendToAFileReadALineAtATimeKeepsItsLastLineAsItStands) {
    for (const std::string& damaged : {std::string("\""), std::string("\"a\",1\r\n\"one line\r\n")}) {
        folder.writeBytes("\\a.txt", damaged);
        RecordWriter out;
        out.openForAppend("\\a.txt", LineEnds::EndEveryRecord);
        out.writeRecord({T("x"), N(1)});
        ASSERT_TRUE(out.closeFile());
        const std::string ended = damaged.ends_with("\n") ? damaged : damaged + "\r\n";
        EXPECT_EQ(folder.readBytes("\\a.txt"), ended + "\"x\",1\r\n");
    }
}

// The smallest file that showed it: a lone Ctrl-Z, an older copy's end
// mark, once stayed before the appended lines and was read as an item.
TEST_F(RecordFileTest, AnAppendReplacesAnEndOfFileMark) {
    for (const std::string& old : {std::string("\x1a"), std::string("\"a\",1\r\n\x1a\x1a")}) {
        folder.writeBytes("\\a.txt", old);
        ASSERT_TRUE(appendFileContent("\\a.txt", "\"x\",2\r\n"));
        const std::string expected = old.substr(0, old.find('\x1a')) + "\"x\",2\r\n";
        EXPECT_EQ(folder.readBytes("\\a.txt"), expected);
        RecordReader in;
        ASSERT_TRUE(in.openForInput("\\a.txt"));
        std::vector<std::string> items;
        while (!in.atEnd()) in.readItems(2, items);
        EXPECT_EQ(items, (std::vector<std::string>{"x", "2"}));
    }
}

TEST_F(RecordFileTest, AFailedAppendAddsNothing) {
    const std::string original = "\"keep\",1\r\n";
    folder.writeBytes("\\a.txt", original);
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("a.txt");
    RecordWriter out;
    out.openForAppend("\\a.txt");
    out.writeRecord({T("more")});
    EXPECT_FALSE(out.closeFile());
    setWriteFaultForTests({});
    EXPECT_EQ(folder.readBytes("\\a.txt"), original);
}

TEST_F(RecordFileTest, ABackupCopyKeepsTheContentAfterTheFileIsReplaced) {
    folder.writeBytes("\\a.txt", "first\r\n");
    folder.writeBytes("\\a.bak", "older\r\n");
    ASSERT_TRUE(copyFileForBackup("\\a.txt", "\\a.bak"));
    EXPECT_EQ(folder.readBytes("\\a.bak"), "first\r\n");
    ASSERT_TRUE(replaceFileContent("\\a.txt", "second\r\n"));
    EXPECT_EQ(folder.readBytes("\\a.bak"), "first\r\n");
    EXPECT_EQ(folder.readBytes("\\a.txt"), "second\r\n");
    EXPECT_EQ(folder.listFolder("").size(), 2u);  // no temporary left
}

TEST_F(RecordFileTest, AFailedBackupCopyLeavesTheOlderCopy) {
    folder.writeBytes("\\a.txt", "first\r\n");
    folder.writeBytes("\\a.bak", "older\r\n");
    setWriteFaultForTests([](std::string_view path) { return path == "\\a.bak"; });
    messages.expect("a.bak");
    EXPECT_FALSE(copyFileForBackup("\\a.txt", "\\a.bak"));
    setWriteFaultForTests({});
    EXPECT_EQ(folder.readBytes("\\a.bak"), "older\r\n");
    messages.expect("a.bak");
    EXPECT_FALSE(copyFileForBackup("\\missing.txt", "\\a.bak"));
    EXPECT_EQ(folder.readBytes("\\a.bak"), "older\r\n");
}

TEST_F(RecordFileTest, AWriterNeverClosedChangesNothing) {
    folder.writeBytes("\\a.txt", "old\r\n");
    {
        RecordWriter out;
        out.openForOutput("\\a.txt");
        out.writeRecord({T("new")});
    }
    EXPECT_EQ(folder.readBytes("\\a.txt"), "old\r\n");
}

TEST_F(RecordFileTest, ScratchRewriteChangesDropsAndInsertsRecords) {
    folder.writeBytes("\\s.bat", "\"a\",1\r\n\"b\",2\r\n\"c\",3\r\n");
    bool ok = RewriteScratchFile("\\s.bat", 2, [](long index, const std::vector<std::string>& items,
                                                 RecordWriter& out) {
        if (index == 0) out.writeRecord({T("new"), N(0)});
        if (index == 1) return;  // dropped
        out.writeRecord({T(items[0] + "!"), N(numberOf(items[1]) * 10)});
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(folder.readBytes("\\s.bat"), "\"new\",0\r\n\"a!\",10\r\n\"c!\",30\r\n");
    EXPECT_EQ(folder.listFolder(""), (std::vector<std::string>{"s.bat"}));
}

// A record the rule writes as it was read keeps the bytes of its line, but a
// last text whose quote was never closed is closed: with the line end after
// it, the text would otherwise take in that line end and every line after.
TEST_F(RecordFileTest, ScratchRewriteClosesALastTextNeverClosed) {
    folder.writeBytes("\\s.bat", "\"a\",1\r\n\"b\",\"open");
    auto asRead = [](long, const std::vector<std::string>& items, RecordWriter& out) {
        out.writeRecord({T(items[0]), T(items[1])});
    };
    ASSERT_TRUE(RewriteScratchFile("\\s.bat", 2, asRead));
    EXPECT_EQ(folder.readBytes("\\s.bat"), "\"a\",1\r\n\"b\",\"open\"\r\n");
}

TEST_F(RecordFileTest, ScratchRewriteOfADamagedFileLeavesItUntouched) {
    const std::string damaged = "\"a\",1\r\n\"b\"\r\n";
    folder.writeBytes("\\s.bat", damaged);
    auto copyAll = [](long, const std::vector<std::string>& items, RecordWriter& out) {
        out.writeRecord({T(items[0]), T(items[1])});
    };
    EXPECT_THROW(RewriteScratchFile("\\s.bat", 2, copyAll), RecordReadError);
    EXPECT_EQ(folder.readBytes("\\s.bat"), damaged);
    EXPECT_EQ(folder.listFolder(""), (std::vector<std::string>{"s.bat"}));
}

// A file of one record a line is rewritten line by line: the rule sees the
// items of each sound line with its place among all lines, a line it writes
// back as read keeps its bytes, and a damaged line goes back as it stands.
TEST_F(RecordFileTest, ALineByLineRewriteKeepsADamagedLineAsItStands) {
    const std::string stray = gbk("\"王\"五\",2");
    folder.writeBytes("\\s.bat", gbk("\"a\",1\r\n") + stray + "\r\n\"b\" ,3\r\n\"c\",4\r\n");
    std::vector<long> seen;
    ASSERT_TRUE(RewriteRecordLines("\\s.bat", [&](long index, const std::vector<std::string>& items, RecordWriter& out) {
        seen.push_back(index);
        if (index == 0) return;
        out.writeRecord({T(items[0]), index == 3 ? N(40) : N(numberOf(items[1]))});
    }));
    EXPECT_EQ(seen, (std::vector<long>{0, 2, 3}));
    EXPECT_EQ(folder.readBytes("\\s.bat"), stray + "\r\n\"b\" ,3\r\n\"c\",40\r\n");
}

// Read a line at a time with records of two items: a line cut inside a
// text, or of another item count, goes back as it stands like a damaged one,
// and the rule sees only whole records.
TEST_F(RecordFileTest, ALineByLineRewriteOfRecordsKeepsEveryLineThatIsNoWholeRecord) {
    const std::string kept = gbk("\"王\",\"五\r\n\"王\"\r\n\"王\",1,2\r\n\"王\",\"\r\n\"王\"五\",2\r\n");
    folder.writeBytes("\\s.bat", gbk("\"a\",1\r\n") + kept + "\"b\",\"\"\r\n\"c\",\"月");
    std::vector<long> seen;
    ASSERT_TRUE(RewriteRecordLines("\\s.bat", 2, [&](long index, const std::vector<std::string>& items, RecordWriter& out) {
        seen.push_back(index);
        out.writeRecord({T(items[0]), N(index)});
    }));
    EXPECT_EQ(seen, (std::vector<long>{0, 6}));
    EXPECT_EQ(folder.readBytes("\\s.bat"), "\"a\",0\r\n" + kept + "\"b\",6\r\n\"c\",\"月\r\n");
}

}  // namespace
}  // namespace tallyro
