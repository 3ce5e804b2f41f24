#include "platform/codepage.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>
#include <iconv.h>
#include <stdexcept>

namespace tallyro {

namespace {

// One converter per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; a sequence the converter rejects is replaced
    // by `replacement` and one input byte is skipped.
    std::string convert(std::string_view in, std::string_view replacement) {
        std::string out;
        out.resize(in.size() * 2 + 16);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        std::size_t used = 0;
        while (srcLeft > 0) {
            char* dst = out.data() + used;
            std::size_t dstLeft = out.size() - used;
            std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            used = out.size() - dstLeft;
            if (r != static_cast<std::size_t>(-1)) break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
            } else {  // EILSEQ or EINVAL: a byte that starts no valid character
                out.resize(std::max(out.size(), used + replacement.size() + in.size() * 2 + 16));
                out.replace(used, replacement.size(), replacement);
                used += replacement.size();
                ++src;
                --srcLeft;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        out.resize(used);
        return out;
    }

private:
    iconv_t cd_;
};

std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

Converter& encoder() {
    thread_local Converter c("GB18030", "UTF-8");
    return c;
}

Converter& decoder() {
    thread_local Converter c("UTF-8", "GB18030");
    return c;
}

// Conversion tables filled on first use of each character, so the common
// characters go through one lookup instead of a call into iconv each time.
// Characters outside the tables (beyond the BMP, four-byte GB18030) still
// go through iconv.
class FastTables {
public:
    // Writes the code-page bytes of a BMP code point at `out`; returns the
    // place after them.
    [[gnu::always_inline]] char* encodeTo(char32_t cp, char* out) {
        const Entry& e = entry(cp);
        std::memcpy(out, e.bytes, 4);
        return out + e.length;
    }
    // How many code-page bytes a BMP code point takes.
    std::size_t encodedLength(char32_t cp) { return entry(cp).length; }

    // The code point of a two-byte sequence, or 0 when it is not one.
    char32_t decodePair(unsigned char lead, unsigned char trail) {
        uint32_t& slot = decodeTable_[(lead << 8) | trail];
        if (slot == 0) {
            char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            std::string utf8 = decoder().convert(std::string_view(pair, 2), "\xEF\xBF\xBD");
            char32_t cp = 0;
            if (utf8Length(static_cast<unsigned char>(utf8[0])) == utf8.size()) cp = getUtf8(utf8);
            slot = cp == 0 || cp == 0xFFFD ? kNotAPair : cp;
        }
        return slot == kNotAPair ? 0 : slot;
    }

    static std::size_t putUtf8(char32_t cp, char* out) {
        if (cp < 0x80) { out[0] = static_cast<char>(cp); return 1; }
        if (cp < 0x800) {
            out[0] = static_cast<char>(0xC0 | (cp >> 6));
            out[1] = static_cast<char>(0x80 | (cp & 0x3F));
            return 2;
        }
        if (cp < 0x10000) {
            out[0] = static_cast<char>(0xE0 | (cp >> 12));
            out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[2] = static_cast<char>(0x80 | (cp & 0x3F));
            return 3;
        }
        out[0] = static_cast<char>(0xF0 | (cp >> 18));
        out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[3] = static_cast<char>(0x80 | (cp & 0x3F));
        return 4;
    }

    static char32_t getUtf8(std::string_view s) {
        unsigned char c = static_cast<unsigned char>(s[0]);
        if (s.size() == 1) return c;
        char32_t cp = c & (s.size() == 2 ? 0x1F : s.size() == 3 ? 0x0F : 0x07);
        for (std::size_t k = 1; k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
        return cp;
    }

private:
    struct Entry { char bytes[4]; uint8_t length = 0; };
    [[gnu::always_inline]] const Entry& entry(char32_t cp) {
        Entry& e = encodeTable_[cp];
        if (e.length == 0) [[unlikely]] fill(e, cp);
        return e;
    }
    static void fill(Entry& e, char32_t cp) {
        char utf8[4];
        std::size_t n = putUtf8(cp, utf8);
        std::string bytes = encoder().convert(std::string_view(utf8, n), "?");
        e.length = static_cast<uint8_t>(std::min<std::size_t>(bytes.size(), 4));
        std::memcpy(e.bytes, bytes.data(), e.length);
    }
    static constexpr uint32_t kNotAPair = 0xFFFFFFFF;
    std::vector<Entry> encodeTable_ = std::vector<Entry>(0x10000);
    std::vector<uint32_t> decodeTable_ = std::vector<uint32_t>(0x10000, 0);
};

FastTables& tables() {
    thread_local FastTables t;
    return t;
}

// A well-formed UTF-8 BMP character at s[pos] (not a surrogate); its code point and length.
bool bmpCharAt(std::string_view s, std::size_t pos, char32_t& cp, std::size_t& len) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    len = utf8Length(c);
    if (len < 2 || len > 3 || pos + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[pos + k]) & 0xC0) != 0x80) return false;
    cp = FastTables::getUtf8(s.substr(pos, len));
    if (len == 2 && cp < 0x80) return false;
    if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
    return true;
}

// A well-formed three-byte UTF-8 character at s[pos] (not a surrogate).
[[gnu::always_inline]] inline bool threeByteCharAt(std::string_view s, std::size_t pos, char32_t& cp) {
    if (pos + 3 > s.size()) return false;
    const auto b0 = static_cast<unsigned char>(s[pos]), b1 = static_cast<unsigned char>(s[pos + 1]),
               b2 = static_cast<unsigned char>(s[pos + 2]);
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return false;
    cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (static_cast<char32_t>(b1 & 0x3F) << 6) | (b2 & 0x3F);
    return cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
}

// Length of the run of ASCII bytes at the start of s.
std::size_t asciiRun(const char* s, std::size_t n) {
    std::size_t i = 0;
    while (i + 8 <= n) {
        uint64_t word;
        std::memcpy(&word, s + i, 8);
        if (word & 0x8080808080808080ULL) break;
        i += 8;
    }
    while (i < n && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

}  // namespace

std::string toCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    appendToCodePage(utf8, out);
    return out;
}

namespace {

static_assert(std::endian::native == std::endian::little,
              "the writers below read and write eight text bytes as one word");

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The n bytes at s (1 to 7) as the low bytes of a word, the others zero,
// read without touching a byte past them.
[[gnu::always_inline]] inline std::uint64_t shortWord(const char* s, std::size_t n) {
    if (n >= 4) {
        std::uint32_t low, high;
        std::memcpy(&low, s, 4);
        std::memcpy(&high, s + n - 4, 4);
        return low | (static_cast<std::uint64_t>(high) << (8 * (n - 4)));
    }
    const auto byteAt = [s](std::size_t k) { return static_cast<std::uint64_t>(static_cast<unsigned char>(s[k])); };
    return byteAt(0) | byteAt(n / 2) << (8 * (n / 2)) | byteAt(n - 1) << (8 * (n - 1));
}

// The high bit of each byte of the word that is not plain ASCII to copy as
// it stands: 0x80 or above, or (when kLeaveOut) the byte left out.  The
// lowest marked byte is exact; bytes above it may be marked falsely.
template <bool kLeaveOut>
[[gnu::always_inline]] inline std::uint64_t stopBytes(std::uint64_t word, std::uint64_t leftOuts) {
    std::uint64_t stop = word & kHighBits;
    if constexpr (kLeaveOut) {
        const std::uint64_t x = word ^ leftOuts;  // the byte left out becomes a zero byte
        stop |= (x - kOnes) & ~x & kHighBits;
    }
    return stop;
}

// The code point of a well-formed three-byte UTF-8 character (not a
// surrogate) at s, which has three bytes to read; 0 when there is none.
[[gnu::always_inline]] inline char32_t threeByteChar(const char* s) {
    std::uint16_t low;
    std::memcpy(&low, s, 2);
    const std::uint32_t w = low | static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 16;
    if ((w & 0xC0C0F0) != 0x8080E0) return 0;
    const char32_t cp = (w & 0x0F) << 12 | (w >> 2 & 0x0FC0) | (w >> 16 & 0x3F);
    return cp >= 0x800 && cp - 0xD800 >= 0x800 ? cp : 0;
}

// Encodes the character of two or more UTF-8 bytes at s, and those right
// after it, until an ASCII byte or the end.  Returns false (writing nothing
// for that character) at a character beyond the BMP or a broken sequence.
[[gnu::always_inline]] inline bool encodeWideRun(std::string_view utf8, const char*& s, char*& p, FastTables& t) {
    const char* const e = utf8.data() + utf8.size();
    do {
        char32_t cp = e - s >= 3 ? threeByteChar(s) : 0;
        std::size_t len = 3;  // most Chinese text: no further checks
        if (!cp && !bmpCharAt(utf8, static_cast<std::size_t>(s - utf8.data()), cp, len)) return false;
        p = t.encodeTo(cp, p);
        s += len;
    } while (s < e && static_cast<unsigned char>(*s) >= 0x80);
    return true;
}

// A word at a time: plain ASCII is copied eight bytes at once (all eight
// are stored, only the plain ones counted, so the output needs the few
// bytes of room maxCodePageSize() adds), the first byte that is not plain
// found from the word's marks; characters of two or more bytes go through
// the table.
template <bool kLeaveOut>
char* encodeInto(std::string_view utf8, char* p, char leftOut) {
    FastTables* t = nullptr;
    const std::uint64_t leftOuts = kOnes * static_cast<unsigned char>(leftOut);
    const char* s = utf8.data();
    const char* const e = s + utf8.size();
    while (s < e) {
        const auto n = std::min<std::size_t>(8, static_cast<std::size_t>(e - s));
        std::uint64_t word;
        if (n == 8) std::memcpy(&word, s, 8);
        else word = shortWord(s, n);
        std::uint64_t stop = stopBytes<kLeaveOut>(word, leftOuts);
        if (n < 8) stop &= (std::uint64_t{1} << (8 * n)) - 1;  // the zero bytes past the text
        std::memcpy(p, &word, 8);
        if (!stop) {
            s += n;
            p += n;
            continue;
        }
        const auto plain = static_cast<std::size_t>(std::countr_zero(stop) >> 3);
        s += plain;
        p += plain;
        if (kLeaveOut && *s == leftOut) {
            ++s;
            continue;
        }
        if (!t) t = &tables();
        if (encodeWideRun(utf8, s, p, *t)) continue;
        const auto pos = static_cast<std::size_t>(s - utf8.data());
        if constexpr (kLeaveOut) {
            // A character beyond the BMP or broken bytes: the rest is
            // written as the text without the byte left out would be.
            std::string rest(utf8.substr(pos));
            std::erase(rest, leftOut);
            return encodeInto<false>(rest, p, leftOut);
        } else {
            const std::size_t len = std::min(utf8Length(static_cast<unsigned char>(*s)), utf8.size() - pos);
            const std::string converted = encoder().convert(utf8.substr(pos, len), "?");
            std::memcpy(p, converted.data(), converted.size());
            p += converted.size();
            s += len;
        }
    }
    return p;
}

}  // namespace

char* writeCodePage(std::string_view utf8, char* out) { return encodeInto<false>(utf8, out, 0); }

char* writeCodePageWithout(std::string_view utf8, char leftOut, char* out) {
    return encodeInto<true>(utf8, out, leftOut);
}

// Written straight into the room grown for the most it can take.
void appendToCodePage(std::string_view utf8, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + maxCodePageSize(utf8.size()));
    const char* end = writeCodePage(utf8, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string fromCodePage(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    appendFromCodePage(bytes, out);
    return out;
}

void appendFromCodePage(std::string_view bytes, std::string& out) {
    FastTables& t = tables();
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t run = asciiRun(bytes.data() + pos, bytes.size() - pos);
        out.append(bytes.data() + pos, run);
        pos += run;
        if (pos >= bytes.size()) break;
        unsigned char c = static_cast<unsigned char>(bytes[pos]);
        if (pos + 1 < bytes.size()) {
            if (char32_t cp = t.decodePair(c, static_cast<unsigned char>(bytes[pos + 1]))) {
                char utf8[4];
                out.append(utf8, FastTables::putUtf8(cp, utf8));
                pos += 2;
                continue;
            }
        }
        // Four-byte sequences and broken bytes: let iconv sort them out.
        std::size_t take = std::min<std::size_t>(4, bytes.size() - pos);
        std::string_view chunk = bytes.substr(pos, take);
        bool fourByte = take == 4 && static_cast<unsigned char>(chunk[1]) >= 0x30 &&
                        static_cast<unsigned char>(chunk[1]) <= 0x39;
        if (!fourByte) chunk = chunk.substr(0, 1);
        out += decoder().convert(chunk, "\xEF\xBF\xBD");
        pos += chunk.size();
    }
}

// Counted as appendToCodePage() would write it, without writing it.
std::size_t byteWidth(std::string_view utf8) {
    FastTables* t = nullptr;
    std::size_t width = 0, pos = 0;
    while (pos < utf8.size()) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++width;
            ++pos;
            continue;
        }
        if (!t) t = &tables();
        char32_t cp;
        std::size_t len;
        if (threeByteCharAt(utf8, pos, cp)) {  // most Chinese text: no further checks
            width += t->encodedLength(cp);
            len = 3;
        } else if (bmpCharAt(utf8, pos, cp, len)) {
            width += t->encodedLength(cp);
        } else {
            len = std::min(utf8Length(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
            width += encoder().convert(utf8.substr(pos, len), "?").size();
        }
        pos += len;
    }
    return width;
}

std::string padToWidth(std::string_view utf8, std::size_t width) {
    std::string out(utf8);
    std::size_t w = byteWidth(utf8);
    if (w < width) out.append(width - w, ' ');
    return out;
}

std::string leftBytes(std::string_view utf8, std::size_t width) {
    std::size_t used = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t len = std::min(utf8Length(static_cast<unsigned char>(utf8[pos])), utf8.size() - pos);
        std::size_t w = len == 1 ? 1 : byteWidth(utf8.substr(pos, len));
        if (used + w > width) break;
        used += w;
        pos += len;
    }
    return std::string(utf8.substr(0, pos));
}

std::size_t charCount(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string charMid(std::string_view utf8, std::size_t start, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < start && pos < utf8.size(); ++k)
        pos += utf8Length(static_cast<unsigned char>(utf8[pos]));
    pos = std::min(pos, utf8.size());
    std::size_t end = pos;
    for (std::size_t k = 0; k < count && end < utf8.size(); ++k)
        end += utf8Length(static_cast<unsigned char>(utf8[end]));
    end = std::min(end, utf8.size());
    return std::string(utf8.substr(pos, end - pos));
}

}  // namespace tallyro
