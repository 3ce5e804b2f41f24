// The Chinese code page of the data files (936), read and written as GB18030,
// its superset, so that no character is lost.  In memory all text is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyro {

// UTF-8 to code-page bytes.  Invalid UTF-8 becomes '?'.
std::string toCodePage(std::string_view utf8);
// The same, appended to `out`.
void appendToCodePage(std::string_view utf8, std::string& out);
// The most code-page bytes a UTF-8 text of `utf8Size` bytes becomes (a
// character of two UTF-8 bytes may take four), with room for the word-sized
// copies the writers below make: they may store up to eight bytes past the
// ones they write, within this room.
constexpr std::size_t maxCodePageSize(std::size_t utf8Size) { return 2 * utf8Size + 8; }
// Writes the code-page bytes of a UTF-8 text at `out`, which has room for
// maxCodePageSize(utf8.size()) bytes; returns the place after them.  For
// writers that put a whole file together in one buffer.
char* writeCodePage(std::string_view utf8, char* out);
// The same, leaving out every `leftOut` (an ASCII byte) of the text.
char* writeCodePageWithout(std::string_view utf8, char leftOut, char* out);
// Code-page bytes to UTF-8.  A byte sequence that is not GB18030 becomes U+FFFD.
std::string fromCodePage(std::string_view bytes);
// The same, appended to `out` (which keeps its buffer: no allocation once warm).
void appendFromCodePage(std::string_view bytes, std::string& out);
// The same in place of what `out` held (keeping its buffer).
inline void assignFromCodePage(std::string_view bytes, std::string& out) {
    out.clear();
    appendFromCodePage(bytes, out);
}
// The bytes up to the first `stop` (or their end) decoded in place of what
// `out` held; returns how many bytes were decoded.  The stop is an ASCII
// byte below '0', which no character's bytes hold, so the text is the one
// the bytes before it decode to on their own: a reader cuts and decodes an
// item in one pass.
std::size_t assignFromCodePageUntil(std::string_view bytes, char stop, std::string& out);

// The code-page bytes of the replacement character (U+FFFD), which a text
// read from bytes the code page cannot decode holds.
inline constexpr std::string_view kReplacementCodePageBytes = "\x84\x31\xA4\x37";
// Whether a decoded text holds the replacement character: it was read from
// bytes the code page cannot decode, which its own bytes are not.  Any
// other decoded text encodes back to the bytes it was read from.
bool holdsReplacement(std::string_view utf8);
// Whether two runs of code-page bytes read as the same text: the same
// bytes, or bytes the code page cannot decode against the replacement
// character's own (or against other such bytes).  A comparison is no
// reading: it notes no bytes as read (bytes_as_read.h).
bool sameDecodedText(std::string_view a, std::string_view b);

// A text looked for in code-page bytes as they stand, for a reader that
// compares without decoding: its own bytes match, and so, when it was read
// from bytes the code page cannot decode, do the bytes it was read from.
class CodePageText {
public:
    explicit CodePageText(std::string_view utf8);
    bool matches(std::string_view bytes) const {
        return bytes == bytes_ || (holdsReplacement_ && matchesDecoded(bytes));
    }

private:
    bool matchesDecoded(std::string_view bytes) const;
    std::string text_;
    std::string bytes_;
    bool holdsReplacement_ = false;
};

// Width of a text in code-page bytes, the measure of lists aligned by their
// bytes: an ASCII character counts one, a Chinese character two.  The
// replacement character, which stands for bytes the code page cannot
// decode, counts two as well: it is drawn an em wide, as a Chinese
// character is (its own code-page bytes are four).
std::size_t byteWidth(std::string_view utf8);
// byteWidth() of a text decoded from code-page bytes: the bytes' count,
// unless the decoding put in replacement characters.
std::size_t decodedByteWidth(std::string_view codePageBytes, std::string_view decoded);
// The text followed by spaces up to `width` bytes (nothing added when it is
// already as wide or wider).
std::string padToWidth(std::string_view utf8, std::size_t width);
// The longest prefix of the text whose byte width is at most `width`.
std::string leftBytes(std::string_view utf8, std::size_t width);

// Characters of a UTF-8 text (code points).
std::size_t charCount(std::string_view utf8);
// Substring by characters, 0-based start, as Mid$ counts them.
std::string charMid(std::string_view utf8, std::size_t start, std::size_t count = std::string::npos);

}  // namespace tallyro
