// The code page: any bytes decode, valid GB18030 decodes as the system's
// converter decodes it and encodes back to the same bytes; any text
// encodes, valid UTF-8 encodes to bytes that decode back to it, and the
// byte widths the lists pad by are the widths encoding gives.
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <memory>
#include <optional>
#include <string>

#include "platform/codepage.h"
#include "support/fuzz_support.h"

using namespace tallyro;
using fuzz::require;

namespace {

// The whole input converted by the system converter, or nothing when any
// of it is invalid.
std::optional<std::string> convertStrictly(iconv_t cd, std::string_view in) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

std::optional<std::string> strictDecode(std::string_view bytes) {
    static iconv_t decoder = iconv_open("UTF-8", "GB18030");
    return convertStrictly(decoder, bytes);
}

std::optional<std::string> strictEncode(std::string_view text) {
    static iconv_t encoder = iconv_open("GB18030", "UTF-8");
    return convertStrictly(encoder, text);
}

void decodeAndEncode(std::string_view bytes) {
    const std::string text = fromCodePage(bytes);
    if (const std::optional<std::string> expected = strictDecode(bytes)) {
        require(text == *expected, "valid GB18030 decodes as the system converter decodes it");
        require(toCodePage(text) == bytes, "valid GB18030 decoded and encoded again is the same bytes");
    }
    std::string appended = "x";
    appendFromCodePage(bytes, appended);
    require(appended == "x" + text, "appending decodes the same way");
}

void encodeAndDecode(std::string_view text) {
    const std::string bytes = toCodePage(text);
    // The replacement character counts two, as it is drawn, where its own
    // code-page bytes are four.
    if (text.find("\xEF\xBF\xBD") == std::string_view::npos)
        require(byteWidth(text) == bytes.size(), "the byte width is the encoded length");
    else
        require(byteWidth(text) <= bytes.size(), "a replacement character counts less than its bytes");
    if (strictEncode(text))
        require(fromCodePage(bytes) == text, "valid UTF-8 encoded and decoded again is the same text");
    const std::string padded = padToWidth(text, 40);
    require(byteWidth(padded) >= 40 || byteWidth(padded) == bytes.size(), "padding reaches the width");
    for (std::size_t width : {0, 1, 2, 7}) require(byteWidth(leftBytes(text, width)) <= width, "left bytes fit");
    (void)charMid(text, 1, 3);
    (void)charCount(text);
}

// The writers that put a whole file together in one buffer: each keeps to
// the room it is given (exactly that much, so the sanitizer sees a byte
// past it), writes what the converter writes for valid UTF-8, and leaves
// out a quote as if the text had none.
void writeWithinRoom(std::string_view text) {
    const std::unique_ptr<char[]> room(new char[maxCodePageSize(text.size())]);
    const std::string written(room.get(), writeCodePage(text, room.get()));
    require(written == toCodePage(text), "a buffer write is the text's code-page bytes");
    if (const std::optional<std::string> expected = strictEncode(text))
        require(written == *expected, "valid UTF-8 encodes as the system converter encodes it");
    std::string without(text);
    std::erase(without, '"');
    const std::string leftOut(room.get(), writeCodePageWithout(text, '"', room.get()));
    require(leftOut == toCodePage(without), "a quote left out is as if the text had none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    decodeAndEncode(input);
    encodeAndDecode(input);
    writeWithinRoom(input);
    return 0;
}
