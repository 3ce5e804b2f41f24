// Numbers held as text: any text reads as a number, the text written for a
// number reads back as the same value (written again it is the same text),
// a text the strict reading accepts reads the same leniently, and amounts
// read from text stay amounts.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/currency.h"
#include "platform/number.h"
#include "support/fuzz_support.h"

using namespace tallyro;
using fuzz::require;

namespace {

void writtenTextReadsBack(double value) {
    const std::string text = numberText(value);
    const double back = numberOf(text);
    require(numberText(back) == text, "a number text read back is written as the same text");
    if (std::isfinite(value)) {
        // 15 significant digits are written.
        require(std::fabs(back - value) <= std::fabs(value) * 1e-14, "a number text reads back as its value");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    const double value = numberOf(text);
    writtenTextReadsBack(value);
    if (size == sizeof(double)) {  // any double, as the bytes give it
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        writtenTextReadsBack(raw);
    }
    if (const std::optional<double> strict = strictNumber(text)) {
        require(std::isfinite(*strict), "a strict number is finite");
        require(numberOf(text) == *strict, "a strict number reads the same leniently");
    }
    const Currency amount = Currency::fromText(text);
    require(Currency::fromText(amount.text()) == amount, "an amount's text reads back as the amount");
    return 0;
}
