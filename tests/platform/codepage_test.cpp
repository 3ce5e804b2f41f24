#include <gtest/gtest.h>

#include "platform/bytes_as_read.h"
#include "platform/codepage.h"

#include <iconv.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tallyro {
namespace {

TEST(CodePage, WritesChineseAsGbkBytes) {
    EXPECT_EQ(toCodePage("出售"), "\xB3\xF6\xCA\xDB");
    EXPECT_EQ(toCodePage("A1"), "A1");
    EXPECT_EQ(toCodePage("\u3000"), "\xA1\xA1");
}

// Long texts are written a piece at a time; a character may straddle two.
TEST(CodePage, LongTextsAreWrittenWholeWhereverTheCharactersFall) {
    for (std::size_t lead = 0; lead < 4; ++lead) {
        std::string text(lead, 'a'), expected(lead, 'a');
        for (int i = 0; i < 700; ++i) {
            text += i % 3 ? "出" : "x€";
            expected += i % 3 ? toCodePage("出") : "x" + toCodePage("€");
        }
        std::string out = "pre";
        appendToCodePage(text, out);
        EXPECT_EQ(out, "pre" + expected) << lead;
        EXPECT_EQ(fromCodePage(out.substr(3)), text) << lead;
    }
}

// Written straight into a buffer, a byte left out wherever it falls: among
// ASCII words, next to Chinese and four-byte characters, at either end.
TEST(CodePage, ABufferWriteLeavesOutTheGivenByteAndKeepsTheRest) {
    const std::string texts[] = {"", "\"", "\"\"\"", "abcdefgh\"ijklmnop\"", "12\"可乐\"", "\"𠀀\"😀",
                                 "冰　镇\"备注\"2027年1月1日", std::string(37, 'x') + "\"" + std::string(40, 'y'),
                                 "\xFF\"\xE4\xB8\"ü€"};
    for (const std::string& text : texts) {
        std::string without = text;
        std::erase(without, '"');
        std::vector<char> buffer(maxCodePageSize(text.size()));
        char* end = writeCodePageWithout(text, '"', buffer.data());
        EXPECT_EQ(std::string(buffer.data(), end), toCodePage(without)) << text;
        end = writeCodePage(text, buffer.data());
        EXPECT_EQ(std::string(buffer.data(), end), toCodePage(text)) << text;
    }
}

// A piece of text and its code-page bytes, as the code page defines them.
struct Piece {
    std::string utf8;
    std::string bytes;
};

// Pieces of every width: ASCII, GBK characters, characters of two UTF-8
// bytes, four-byte GB18030 characters from the BMP and beyond it, a quote.
const std::vector<Piece>& pieces() {
    static const std::vector<Piece> kPieces = {
        {"a", "a"},
        {"出", "\xB3\xF6"},
        {"\u3000", "\xA1\xA1"},
        {"€", "\xA2\xE3"},
        {"ü", "\xA8\xB9"},
        {"\u0080", "\x81\x30\x81\x30"},
        {"한", "\x83\x36\x84\x33"},
        {"𠀀", "\x95\x32\x82\x36"},
        {"😀", "\x94\x39\xFC\x36"},
        {"\"", "\""},
    };
    return kPieces;
}

// Writes the text at every place of a buffer filled with a mark, checks that
// nothing is stored past the room maxCodePageSize() gives, and returns what
// was written (the same at every place).
std::string writtenWithinRoom(std::string_view text, bool leaveOutQuotes) {
    std::string written;
    for (std::size_t at = 0; at < 8; ++at) {
        const std::size_t room = maxCodePageSize(text.size());
        std::vector<char> buffer(at + room + 16, '\x5A');
        char* const out = buffer.data() + at;
        char* const end = leaveOutQuotes ? writeCodePageWithout(text, '"', out) : writeCodePage(text, out);
        EXPECT_LE(end, out + room);
        for (std::size_t k = 0; k < at; ++k) EXPECT_EQ(buffer[k], '\x5A') << "before the room";
        for (std::size_t k = at + room; k < buffer.size(); ++k) EXPECT_EQ(buffer[k], '\x5A') << "past the room";
        const std::string here(out, end);
        if (at > 0) {
            EXPECT_EQ(here, written);
        }
        written = here;
    }
    return written;
}

// ASCII runs of every length before and after each piece, the text read from
// every alignment, written word by word: each piece comes out as its own
// bytes (the quote left out when asked), the runs unchanged.
TEST(CodePage, BufferWritesEncodeEveryPieceWhereverItFallsWithinTheirRoom) {
    const std::string ascii = "0123456789ABCDEFGHIJKLMNOPQRS,x y.";
    for (const Piece& piece : pieces()) {
        for (std::size_t lead = 0; lead <= 17; ++lead) {
            for (std::size_t trail = 0; trail <= 9; ++trail) {
                const std::string text = ascii.substr(0, lead) + piece.utf8 + piece.utf8 + ascii.substr(lead, trail);
                const std::string bytes = ascii.substr(0, lead) + piece.bytes + piece.bytes + ascii.substr(lead, trail);
                const std::string without = piece.utf8 == "\"" ? ascii.substr(0, lead) + ascii.substr(lead, trail) : bytes;
                for (std::size_t align = 0; align < 8; ++align) {
                    const std::string placed = std::string(align, '#') + text;
                    const std::string_view view = std::string_view(placed).substr(align);
                    ASSERT_EQ(writtenWithinRoom(view, false), bytes) << text << " at " << align;
                    ASSERT_EQ(writtenWithinRoom(view, true), without) << text << " at " << align;
                }
            }
        }
    }
}

// Random texts of pieces and ASCII runs: the same bytes as the pieces'.
TEST(CodePage, RandomTextsAreWrittenAsTheirPiecesBytes) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text, bytes, without;
        for (int count = static_cast<int>(random() % 9); count > 0; --count) {
            if (random() % 2) {
                std::string run(random() % 20, ' ');
                for (char& c : run) c = static_cast<char>(' ' + random() % 95);
                text += run;
                bytes += run;
                std::erase(run, '"');
                without += run;
            } else {
                const Piece& piece = pieces()[random() % pieces().size()];
                text += piece.utf8;
                bytes += piece.bytes;
                if (piece.utf8 != "\"") without += piece.bytes;
            }
        }
        ASSERT_EQ(writtenWithinRoom(text, false), bytes) << text;
        ASSERT_EQ(writtenWithinRoom(text, true), without) << text;
        ASSERT_EQ(fromCodePage(bytes), text);
    }
}

TEST(CodePage, ReadsGbkBytesUnchanged) {
    EXPECT_EQ(fromCodePage("\xB3\xF6\xCA\xDB"), "出售");
    EXPECT_EQ(fromCodePage("\xBF\xE2\xB4\xE6\xC9\xCC\xC6\xB7"), "库存商品");
}

TEST(CodePage, EveryCharacterRoundTrips) {
    // Characters outside the older code page still come back through GB18030.
    for (const char* s : {"€", "𠀀", "é", "한국", "商品 ABC", "\u3000"})
        EXPECT_EQ(fromCodePage(toCodePage(s)), s) << s;
}

TEST(CodePage, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(fromCodePage("A\xFF" "B"), "A\uFFFD" "B");
    EXPECT_EQ(fromCodePage("\xB3"), "\uFFFD");  // a lead byte cut off at the end
}

// Decoding copies ASCII a word at a time: each kind of character, and
// broken bytes, must come out the same wherever the words fall around it,
// in a short text and a long one, appended after what the string held.
TEST(CodePage, DecodesEveryKindOfCharacterAtEveryPlaceInTheWords) {
    struct Piece { std::string bytes, text; };
    const Piece pieces[] = {{"\xB3\xF6\xCA\xDB", "出售"},       {"\x95\x32\x82\x36", "𠀀"},
                            {"\x81\x30\x81\x30", "\u0080"},   {"\xA1\xA1", "\u3000"},
                            {"\xA1\xE8", "¤"},                 {"\xFF", "\uFFFD"},
                            {"\x81\x30", "\uFFFD" "0"},        {"", ""}};
    for (const Piece& piece : pieces)
        for (std::size_t before = 0; before <= 17; ++before)
            for (std::size_t after = 0; after <= 17; ++after)
                for (std::size_t longer : {0, 300}) {
                    const std::string head(before, 'a'), tail(after + longer, 'z');
                    std::string out = "held";
                    appendFromCodePage(head + piece.bytes + tail, out);
                    EXPECT_EQ(out, "held" + head + piece.text + tail) << before << ' ' << after << ' ' << longer;
                }
}

TEST(CodePage, ALeadByteCutOffAtTheEndOfALongTextBecomesAReplacement) {
    const std::string text(1000, 'x');
    EXPECT_EQ(fromCodePage(text + "\xB3"), text + "\uFFFD");
    EXPECT_EQ(fromCodePage(text + "\x81\x30\x81"), text + "\uFFFD" "0\uFFFD");
}

// Broken bytes take three times their room as replacement characters.
TEST(CodePage, TextsOfBrokenBytesDecodeWhateverTheirLength) {
    for (std::size_t length : {1, 7, 8, 255, 256, 257, 5000}) {
        std::string expected;
        for (std::size_t i = 0; i < length; ++i) expected += "\uFFFD";
        EXPECT_EQ(fromCodePage(std::string(length, '\xFF')), expected) << length;
        EXPECT_EQ(fromCodePage(std::string(length, '\x80') + "A"), expected + "A") << length;
    }
}

TEST(CodePage, EveryTwoByteCharacterDecodesAsTheSystemConverterDoes) {
    iconv_t converter = iconv_open("UTF-8", "GB18030");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char utf8[8];
            char* in = pair;
            char* out = utf8;
            std::size_t inLeft = 2, outLeft = sizeof utf8;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) continue;
            const std::string expected(utf8, out);
            EXPECT_EQ(fromCodePage(std::string("ab") + pair[0] + pair[1] + "c"), "ab" + expected + "c")
                << std::hex << lead << ' ' << trail;
        }
    }
    iconv_close(converter);
}

// A lead byte with a digit after it looks like the start of a four-byte
// character; when the four bytes are none, only the lead byte is broken and
// the bytes after it decode as they would anywhere else, so an item cut
// from a line decodes as it does within the line.
TEST(CodePage, ABrokenFourByteStartSpoilsOnlyItsLeadByte) {
    EXPECT_EQ(fromCodePage("\xD6\x32,\xC9\xC0\xD6\""), "\uFFFD" "2,衫\uFFFD\"");
    EXPECT_EQ(fromCodePage("\x81\x30,\x95\x32\x82\x36"), "\uFFFD" "0,𠀀");
    EXPECT_EQ(fromCodePage("\x81\x30\x81\x22"), "\uFFFD" "0\uFFFD\"");
    EXPECT_EQ(fromCodePage("\x84\x31\xA4\x37"), "\uFFFD");  // the four bytes of U+FFFD itself
}

TEST(CodePage, WidthsCountChineseAsTwo) {
    struct Case { const char* text; std::size_t width; };
    const Case cases[] = {{"", 0}, {"abc", 3}, {"品名", 4}, {"A品", 3}, {"\u3000", 2}};
    for (const auto& c : cases) EXPECT_EQ(byteWidth(c.text), c.width) << c.text;
    for (const char* s : {"€", "𠀀", "é", "한국", "商品 ABC", "A\xFF" "B", "\xE5\x95"})
        EXPECT_EQ(byteWidth(s), toCodePage(s).size()) << s;
    EXPECT_EQ(padToWidth("品名", 6), "品名  ");
    EXPECT_EQ(padToWidth("abcdef", 3), "abcdef");
    EXPECT_EQ(leftBytes("A品名", 4), "A品");
    EXPECT_EQ(leftBytes("A品名", 2), "A");
}

// The replacement character stands for bytes the code page cannot decode.
// The screen and the paper draw it an em wide, as a Chinese character, so
// lists aligned by their bytes count it two, whatever it stood for; a text
// decoded from the bytes of a line counts the same as it measures.
TEST(CodePage, AReplacementCharacterCountsAsWideAsItIsDrawn) {
    EXPECT_EQ(byteWidth("张\uFFFD三"), 6u);
    EXPECT_EQ(padToWidth("张\uFFFD三", 8), "张\uFFFD三  ");
    EXPECT_EQ(leftBytes("\uFFFD三", 3), "\uFFFD");
    for (const std::string bytes : {"\xD5\xC5\xFF\xC8\xFD", "\xFF", "A\x80" "B", "\x84\x31\xA4\x37", "\xB3",
                                    "\xD5\xC5\xC8\xFD", "abc", "\x95\x32\x82\x36", ""}) {
        const std::string decoded = fromCodePage(bytes);
        EXPECT_EQ(decodedByteWidth(bytes, decoded), byteWidth(decoded)) << decoded;
    }
}

// Bytes read as the same text when they decode alike: a byte the code page
// cannot decode and the replacement character's own bytes, but never an
// ASCII text and bytes that differ from it.
TEST(CodePage, BytesThatDecodeAlikeReadAsTheSameText) {
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"\xD5\xC5", "\xD5\xC5", true},
        {"\xD5\xC5\xFF", "\xD5\xC5\x84\x31\xA4\x37", true},
        {"\xFF", "\x80", true},
        {"\xFF", "?", false},
        {"", "\xFF", false},
        {"12.5", "12.50", false},
        {"\xD5\xC5\xFF", "\xD5\xC5", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameDecodedText(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(sameDecodedText(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

// A text read from a byte the code page cannot decode is found by those
// bytes as well as by its own; any other text only by its own bytes.
TEST(CodePage, ATextIsFoundInTheBytesItWasReadFrom) {
    const CodePageText odd(fromCodePage("\xD5\xC5\xFF"));
    EXPECT_TRUE(odd.matches("\xD5\xC5\xFF"));
    EXPECT_TRUE(odd.matches("\xD5\xC5\x84\x31\xA4\x37"));
    EXPECT_FALSE(odd.matches("\xD5\xC5"));
    const CodePageText plain("张");
    EXPECT_TRUE(plain.matches("\xD5\xC5"));
    EXPECT_FALSE(plain.matches("\xD5\xC5\xFF"));
}

// A comparison is no reading: bytes compared with a text read from a byte
// the code page cannot decode (the replacement character's own, written a
// moment ago) are not noted as bytes that text was read from.
TEST(CodePage, AComparisonNotesNoBytesAsRead) {
    forgetBytesAsRead();
    const std::string text = fromCodePage("\xD5\xC5\xFF");
    const std::string own = toCodePage(text);
    EXPECT_TRUE(sameDecodedText(own, "\xD5\xC5\xFF"));
    EXPECT_TRUE(CodePageText(text).matches(own));
    EXPECT_EQ(bytesAsRead(own), "\xD5\xC5\xFF");
    forgetBytesAsRead();
}

// A text that joins texts read from bytes the code page cannot decode takes
// their bytes, unless they would read as another text beside their
// neighbours, or were read from two different runs.
TEST(CodePage, AJoinedTextTakesTheBytesOfTheTextsItJoins) {
    struct Case {
        const char* what;
        std::vector<std::string> read;
        std::string joined;  // UTF-8
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"a name in a key", {"\xD5\xC5\xFF"}, "饮料张\uFFFD三", "\xD2\xFB\xC1\xCF\xD5\xC5\xFF\xC8\xFD"},
        {"two names", {"\xD5\xC5\xFF", "\x80\xC8\xFD"}, "张\uFFFD\uFFFD三", "\xD5\xC5\xFF\x80\xC8\xFD"},
        {"a text of the replacement character alone", {"\xFF"}, "张\uFFFD", std::nullopt},
        {"nothing read in it", {"\xD5\xC5\xFF"}, "李\uFFFD", std::nullopt},
        {"a lead byte that would take its neighbour", {"a\x81"}, "a\uFFFDA", std::nullopt},
        {"read from two runs", {"\xD5\xC5\xFF", "\xD5\xC5\x80"}, "饮料张\uFFFD", std::nullopt},
    };
    for (const Case& c : cases) {
        forgetBytesAsRead();
        for (const std::string& bytes : c.read) fromCodePage(bytes);
        EXPECT_EQ(joinedBytesAsRead(toCodePage(c.joined)), c.bytes) << c.what;
    }
    forgetBytesAsRead();
}

TEST(CodePage, CharactersAreCountedAsCodePoints) {
    EXPECT_EQ(charCount("A品名"), 3u);
    EXPECT_EQ(charMid("A品名x", 1, 2), "品名");
    EXPECT_EQ(charMid("A品名x", 3), "x");
    EXPECT_EQ(charMid("A品", 5), "");
}

}  // namespace
}  // namespace tallyro
