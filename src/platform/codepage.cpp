#include "platform/codepage.h"
#include "platform/bytes_as_read.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>
#include <iconv.h>
#include <stdexcept>
#include <unordered_map>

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

    // Converts the whole input as it stands into `out`; false when any of
    // it is invalid.
    bool convertWhole(std::string_view in, std::string& out) {
        out.resize(in.size() * 4 + 16);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char* dst = out.data();
        std::size_t dstLeft = out.size();
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0) return false;
        out.resize(out.size() - dstLeft);
        return true;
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
    std::vector<Entry> encodeTable_ = std::vector<Entry>(0x10000);
};

FastTables& tables() {
    thread_local FastTables t;
    return t;
}

// The UTF-8 of every two-byte sequence, decoded on first use and kept packed
// in one word: the bytes first, their count in the last byte.  Decoding then
// copies the word and steps by the count.
class PairTable {
public:
    static constexpr uint32_t kUnknown = 0;    // not decoded yet
    static constexpr uint32_t kNotAPair = 1;   // no character: a lead byte on its own
    static constexpr uint32_t kBeyondBmp = 2;  // a character of four UTF-8 bytes

    [[gnu::always_inline]] uint32_t entry(unsigned char lead, unsigned char trail) {
        uint32_t& slot = table_[(lead << 8) | trail];
        if (slot == kUnknown) [[unlikely]] slot = decode(lead, trail);
        return slot;
    }
    // The count of UTF-8 bytes of an entry (its last byte); 0 for the marks above.
    static unsigned length(uint32_t entry) { return (entry >> kCountShift) & 0xFF; }

private:
    static constexpr int kCountShift = std::endian::native == std::endian::little ? 24 : 0;

    static uint32_t decode(unsigned char lead, unsigned char trail) {
        // No character ends in a byte below '0' (the converter agrees): a
        // decode that stops at such a byte never reads it as part of one.
        if (trail < 0x30) return kNotAPair;
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        const std::string utf8 = decoder().convert(std::string_view(pair, 2), "\xEF\xBF\xBD");
        if (utf8Length(static_cast<unsigned char>(utf8[0])) != utf8.size()) return kNotAPair;
        const char32_t cp = FastTables::getUtf8(utf8);
        if (cp == 0 || cp == 0xFFFD) return kNotAPair;
        if (utf8.size() > 3) return kBeyondBmp;
        char packed[4] = {};
        std::memcpy(packed, utf8.data(), utf8.size());
        packed[3] = static_cast<char>(utf8.size());
        uint32_t entry;
        std::memcpy(&entry, packed, 4);
        return entry;
    }

    std::vector<uint32_t> table_ = std::vector<uint32_t>(0x10000, kUnknown);
};

PairTable& pairTable() {
    thread_local PairTable t;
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
    appendFromCodePage(bytes, out);
    return out;
}

namespace {

// Room for the UTF-8 of `size` code-page bytes while each is ASCII or half
// of a two-byte character (which takes at most three UTF-8 bytes), with the
// slack the word-wide copies below write past their end.  A rarer sequence
// asks for its own room.
constexpr std::size_t kDecodeSlack = 8;
constexpr std::size_t utf8Room(std::size_t size) { return size + size / 2 + kDecodeSlack; }
// Room for any bytes: a broken byte becomes U+FFFD, three UTF-8 bytes.
constexpr std::size_t utf8RoomForAnyBytes(std::size_t size) { return 3 * size + kDecodeSlack; }

// What a decode stops at besides the end: nothing, or one ASCII byte below
// '0', which no character's bytes hold (the second byte of a two-byte
// character is 0x40 or above, the second and fourth of a four-byte one
// digits), so the bytes before it decode as they would on their own.
struct NoStop {
    static constexpr bool kActive = false;
    static constexpr char byte = 0;
    static bool at(char) { return false; }
};
struct StopAt {
    static constexpr bool kActive = true;
    char byte;
    bool at(char c) const { return c == byte; }
};

// Copies the ASCII bytes of s from pos on to p, eight at a time, up to the
// first byte of 0x80 or above, the stop or `limit`; returns where it
// stopped and moves p past the copy.  Writes up to eight bytes at p,
// counted or not.
template <typename Stop>
[[gnu::always_inline]] inline std::size_t copyAscii(const char* s, std::size_t pos, std::size_t limit, Stop stop,
                                                    char*& p) {
    // The high bit of each byte that ends the copy; below the first such
    // byte the marks are exact (a stop's borrow only runs upwards).
    const std::uint64_t stops = kOnes * static_cast<unsigned char>(stop.byte);
    auto marks = [=](std::uint64_t word) { return stopBytes<Stop::kActive>(word, stops); };
    auto plainBytes = [](std::uint64_t marked) { return static_cast<std::size_t>(std::countr_zero(marked) >> 3); };
    for (; pos + 8 <= limit; pos += 8, p += 8) {
        std::uint64_t word;
        std::memcpy(&word, s + pos, 8);
        std::memcpy(p, &word, 8);
        if (const std::uint64_t marked = marks(word)) {
            const std::size_t plain = plainBytes(marked);
            p += plain;
            return pos + plain;
        }
    }
    if (pos < limit && limit >= 8) {  // the last few bytes, from the word that ends with them
        const std::size_t left = limit - pos;
        std::uint64_t word;
        std::memcpy(&word, s + limit - 8, 8);
        word >>= 8 * (8 - left);  // the bytes shifted in are zeros
        std::memcpy(p, &word, 8);
        const std::uint64_t marked = marks(word);
        const std::size_t plain = marked ? plainBytes(marked) : left;
        p += plain;
        return pos + plain;
    }
    while (pos < limit && static_cast<unsigned char>(s[pos]) < 0x80 && !stop.at(s[pos])) *p++ = s[pos++];
    return pos;
}

struct Decoded {
    char* end;
    std::size_t used;  // bytes decoded
};

// Where the decodes under way gave the replacement character.
std::vector<const char*> replacementsDecoded;

// A four-byte sequence, a character beyond the BMP (`wholePair`) or broken
// bytes at the start of `rest`, decoded by iconv to p.  The room for them
// and for utf8Room() of what follows comes from `makeRoom(p, size)`, which
// returns where p now stands.
template <typename Stop, typename MakeRoom>
Decoded decodeRare(std::string_view rest, bool wholePair, Stop stop, char* p, MakeRoom& makeRoom) {
    std::string_view chunk = rest.substr(0, wholePair ? 2 : 4);
    if constexpr (Stop::kActive) chunk = chunk.substr(0, chunk.find(stop.byte));
    const bool fourByte = chunk.size() == 4 && static_cast<unsigned char>(chunk[1]) >= 0x30 &&
                          static_cast<unsigned char>(chunk[1]) <= 0x39;
    std::string utf8;
    // Four bytes that are no character spoil only their first: the bytes
    // after it decode as anywhere else.
    if (wholePair || !fourByte || !decoder().convertWhole(chunk, utf8)) {
        if (!wholePair) chunk = chunk.substr(0, 1);
        utf8 = decoder().convert(chunk, "\xEF\xBF\xBD");
    }
    // Bytes that decode to nothing, or the replacement character's own.
    if (utf8.find("\xEF\xBF\xBD") != std::string::npos) replacementsDecoded.push_back(chunk.data());
    p = makeRoom(p, utf8.size() + utf8Room(rest.size() - chunk.size()));
    std::memcpy(p, utf8.data(), utf8.size());
    return {p + utf8.size(), chunk.size()};
}

// Decodes bytes[pos...] to p up to the stop or the end, starting no
// character at `limit` or beyond (one begun before it is read whole); p has
// utf8Room() of the bytes up to the limit and a character beyond it.
// Returns the place after the text and where the decode stopped.  ASCII is
// copied a word at a time, each two-byte character as the packed word of
// its UTF-8.
template <typename Stop, typename MakeRoom>
[[gnu::always_inline]] inline Decoded decodeTo(std::string_view bytes, std::size_t pos, std::size_t limit, Stop stop,
                                               char* p, MakeRoom makeRoom) {
    const char* const s = bytes.data();
    const std::size_t n = bytes.size();
    PairTable* pairs = nullptr;
    while (pos < limit) {
        if (static_cast<unsigned char>(s[pos]) < 0x80) {
            pos = copyAscii(s, pos, limit, stop, p);
            if (pos >= limit || stop.at(s[pos])) break;
        }
        if (pos + 1 < n) {
            if (!pairs) pairs = &pairTable();
            const std::uint32_t entry =
                pairs->entry(static_cast<unsigned char>(s[pos]), static_cast<unsigned char>(s[pos + 1]));
            if (const unsigned length = PairTable::length(entry)) {
                std::memcpy(p, &entry, 4);
                p += length;
                pos += 2;
                continue;
            }
            if (entry == PairTable::kBeyondBmp) {
                const Decoded d = decodeRare(bytes.substr(pos), true, stop, p, makeRoom);
                p = d.end;
                pos += d.used;
                continue;
            }
        }
        const Decoded d = decodeRare(bytes.substr(pos), false, stop, p, makeRoom);
        p = d.end;
        pos += d.used;
    }
    return {p, pos};
}

// Texts up to this many bytes are decoded on the stack and added at once; a
// longer one is decoded a piece of this size at a time, or, when its end is
// known, straight into the room grown for it.
constexpr std::size_t kPiece = 256;
// Room for a piece, with a character begun at its end.
constexpr std::size_t kPieceRoom = utf8RoomForAnyBytes(kPiece + 4);

template <typename Stop>
std::size_t appendPieces(std::string_view bytes, Stop stop, std::string& out) {
    char buffer[kPieceRoom];
    auto inPlace = [](char* p, std::size_t) { return p; };
    std::size_t pos = 0;
    while (pos < bytes.size() && !stop.at(bytes[pos])) {
        const Decoded d = decodeTo(bytes, pos, std::min(bytes.size(), pos + kPiece), stop, buffer, inPlace);
        out.append(buffer, static_cast<std::size_t>(d.end - buffer));
        pos = d.used;
    }
    return pos;
}

void decodeAppending(std::string_view bytes, std::string& out) {
    if (bytes.size() <= kPiece) {
        appendPieces(bytes, NoStop{}, out);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + utf8Room(bytes.size()));
    auto grow = [&out](char* p, std::size_t size) {
        const auto used = static_cast<std::size_t>(p - out.data());
        if (out.size() < used + size) out.resize(used + size);
        return out.data() + used;
    };
    const Decoded d = decodeTo(bytes, 0, bytes.size(), NoStop{}, out.data() + start, grow);
    out.resize(static_cast<std::size_t>(d.end - out.data()));
}

// ---- Bytes as read ----

struct RunRead {
    std::string bytes;
    bool ambiguous = false;  // another run reads as the same text
};

// Looked up by a view, without making a string: a joined text is searched
// for every text read it may hold.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using RunsRead = std::unordered_map<std::string, RunRead, TextHash, std::equal_to<>>;

RunsRead& runsRead() {
    static RunsRead runs;
    return runs;
}

// The most code-page bytes of a text noted in runsRead().
std::size_t& widestRunRead() {
    static std::size_t widest = 0;
    return widest;
}

// Enough for every odd text of a shop's files; past it the stores' own
// lines still keep the bytes of the texts they write back.
constexpr std::size_t kRunsReadCapacity = 65536;

// A run read from the replacement character's own bytes is noted too, so
// that a text read both from them and from bytes that decode to nothing
// counts as read from neither.
void rememberRun(std::string_view run) {
    std::string encoded = toCodePage(fromCodePage(run));
    auto& runs = runsRead();
    const auto found = runs.find(encoded);
    if (found == runs.end()) {
        if (runs.size() >= kRunsReadCapacity) return;
        widestRunRead() = std::max(widestRunRead(), encoded.size());
        runs.emplace(std::move(encoded), RunRead{std::string(run)});
    } else if (found->second.bytes != run) {
        found->second.ambiguous = true;
    }
}

// Whether `bytes` can be one item of a line as the readers cut it: a text
// never holds a quote, and a run that spans lines or quotes is no item.
bool oneItem(std::string_view bytes) { return bytes.find_first_of("\"\r\n") == std::string_view::npos; }

// Notes `bytes`, when they are one item and a decode since `mark` gave the
// replacement character in them.  A decode of more than one item (a whole
// line or file) notes nothing: the runs between its commas are not the items
// a reader cuts (a quoted text may hold commas), and a run noted from them
// could read as a text that some item holds from other bytes.
void rememberRunsRead(std::string_view bytes, std::size_t mark) {
    // Decoding a run again meets its bytes again: those are not noted twice.
    static bool remembering = false;
    const bool met = std::any_of(replacementsDecoded.begin() + static_cast<std::ptrdiff_t>(mark),
                                 replacementsDecoded.end(),
                                 [bytes](const char* at) { return at >= bytes.data() && at < bytes.data() + bytes.size(); });
    replacementsDecoded.resize(mark);
    if (remembering || !met || !oneItem(bytes)) return;
    remembering = true;
    rememberRun(bytes);
    replacementsDecoded.resize(mark);
    remembering = false;
}

}  // namespace

void appendFromCodePage(std::string_view bytes, std::string& out) {
    const std::size_t mark = replacementsDecoded.size();
    decodeAppending(bytes, out);
    if (replacementsDecoded.size() != mark) rememberRunsRead(bytes, mark);
}

std::size_t assignFromCodePageUntil(std::string_view bytes, char stop, std::string& out) {
    out.clear();
    const std::size_t mark = replacementsDecoded.size();
    const std::size_t used = appendPieces(bytes, StopAt{stop}, out);
    if (replacementsDecoded.size() != mark) rememberRunsRead(bytes.substr(0, used), mark);
    return used;
}

std::optional<std::string_view> bytesAsRead(std::string_view encoded) {
    const auto& runs = runsRead();
    const auto found = runs.find(encoded);
    if (found == runs.end() || found->second.ambiguous) return std::nullopt;
    return found->second.bytes;
}

namespace {

// Where each character of well-formed code-page bytes starts, and their end.
std::vector<std::size_t> characterStarts(std::string_view bytes) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < bytes.size();) {
        starts.push_back(pos);
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        std::size_t length = 1;
        if (lead >= 0x81 && lead != 0xFF && pos + 1 < bytes.size()) {
            const auto second = static_cast<unsigned char>(bytes[pos + 1]);
            length = second >= 0x30 && second <= 0x39 ? 4 : 2;
        }
        pos = std::min(bytes.size(), pos + length);
    }
    starts.push_back(bytes.size());
    return starts;
}

// The text the bytes decode to, for a decode that only compares: bytes it
// is given need not be read from a file (the replacement character's own,
// written a moment ago), and noted against their text they would stand for
// the bytes that text was read from.
std::string decodedWithoutNoting(std::string_view bytes) {
    const std::size_t mark = replacementsDecoded.size();
    std::string text;
    decodeAppending(bytes, text);
    replacementsDecoded.resize(mark);
    return text;
}

// Whether the bytes are the replacement character's alone, once or more.
bool onlyReplacements(std::string_view bytes) {
    for (; bytes.starts_with(kReplacementCodePageBytes); bytes.remove_prefix(kReplacementCodePageBytes.size())) {}
    return bytes.empty();
}

// A text read so within `encoded` that holds its character `at`: the
// characters [first, last) of it, beginning at `from` or later; the one
// that begins leftmost, of those the widest.  A text of nothing but the
// replacement character is not looked for: within another text it could
// stand for any bytes the code page cannot decode.
struct TextWithin {
    std::size_t first = 0, last = 0;
    std::string_view bytes;
};
std::optional<TextWithin> textReadWithin(std::string_view encoded, const std::vector<std::size_t>& starts,
                                         std::size_t from, std::size_t at) {
    const std::size_t end = starts.size() - 1;
    for (std::size_t first = from; first <= at; ++first) {
        for (std::size_t last = end; last > at; --last) {
            const std::size_t width = starts[last] - starts[first];
            const std::string_view text = encoded.substr(starts[first], width);
            if (width > widestRunRead() || onlyReplacements(text)) continue;
            if (const auto read = bytesAsRead(text)) return TextWithin{first, last, *read};
        }
    }
    return std::nullopt;
}

// A joined text is a key of a few short texts.  Each replacement character
// is looked for in every text read that could hold it, which costs the
// cube of the text's length: a longer text, or one with more such
// characters (a damaged line's garbage), is put back only when read whole.
constexpr std::size_t kLongestJoinedText = 128;
constexpr std::size_t kMostReplacementsJoined = 4;

bool worthLookingInto(std::string_view encoded) {
    if (encoded.size() > kLongestJoinedText) return false;
    std::size_t replacements = 0;
    for (std::size_t at = encoded.find(kReplacementCodePageBytes); at != std::string_view::npos;
         at = encoded.find(kReplacementCodePageBytes, at + kReplacementCodePageBytes.size()))
        ++replacements;
    return replacements > 0 && replacements <= kMostReplacementsJoined;
}

}  // namespace

std::optional<std::string> joinedBytesAsRead(std::string_view encoded) {
    if (runsRead().empty() || !worthLookingInto(encoded)) return std::nullopt;
    const std::vector<std::size_t> starts = characterStarts(encoded);
    std::string joined;
    std::size_t copied = 0, from = 0;
    bool putBack = false;
    for (std::size_t at = 0; at + 1 < starts.size(); ++at) {
        if (encoded.substr(starts[at], kReplacementCodePageBytes.size()) != kReplacementCodePageBytes) continue;
        const std::optional<TextWithin> text = textReadWithin(encoded, starts, from, at);
        if (!text) continue;
        (joined += encoded.substr(copied, starts[text->first] - copied)) += text->bytes;
        copied = starts[text->last];
        from = text->last;
        at = text->last - 1;
        putBack = true;
    }
    if (!putBack) return std::nullopt;
    joined += encoded.substr(copied);
    // Bytes put beside others could join them into another character: then
    // the text would read back otherwise, and is written as it stands.
    if (decodedWithoutNoting(joined) != decodedWithoutNoting(encoded)) return std::nullopt;
    return joined;
}

bool anyBytesAsRead() { return !runsRead().empty(); }

void forgetBytesAsRead() {
    runsRead().clear();
    widestRunRead() = 0;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
// The replacement character is drawn an em wide, as two bytes are.
constexpr std::size_t kReplacementWidth = 2;

}  // namespace

// Counted as appendToCodePage() would write it, without writing it, but
// for the replacement character.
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
            width += cp == kReplacement ? kReplacementWidth : t->encodedLength(cp);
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

// Text decoded whole encodes back to the bytes it came from.
std::size_t decodedByteWidth(std::string_view codePageBytes, std::string_view decoded) {
    return holdsReplacement(decoded) ? byteWidth(decoded) : codePageBytes.size();
}

bool holdsReplacement(std::string_view utf8) { return utf8.find(kReplacementUtf8) != std::string_view::npos; }

namespace {

bool holdsNonAscii(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

// ASCII bytes read as themselves and no other bytes read as ASCII: bytes
// that differ read alike only when both hold others, so only those are
// decoded.
bool sameDecodedText(std::string_view a, std::string_view b) {
    if (a == b) return true;
    return holdsNonAscii(a) && holdsNonAscii(b) && decodedWithoutNoting(a) == decodedWithoutNoting(b);
}

CodePageText::CodePageText(std::string_view utf8)
    : text_(utf8), bytes_(toCodePage(utf8)), holdsReplacement_(holdsReplacement(utf8)) {}

bool CodePageText::matchesDecoded(std::string_view bytes) const { return decodedWithoutNoting(bytes) == text_; }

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
