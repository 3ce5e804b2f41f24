#include "platform/amounts.h"

#include <cstdint>

#include "platform/number.h"

namespace tallyro {

namespace {

constexpr int kHeldDigits = 15;

int significantDigits(int64_t units) {
    uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    while (magnitude != 0 && magnitude % 10 == 0) magnitude /= 10;
    int digits = 0;
    for (; magnitude != 0; magnitude /= 10) ++digits;
    return digits;
}

// The product of two four-decimal unit counts, brought back to four
// decimals with halves to even; nothing beyond 64 bits.
std::optional<int64_t> productUnits(int64_t a, int64_t b) {
    const __int128 exact = static_cast<__int128>(a) * b;
    __int128 whole = exact / Currency::kScale;
    const __int128 rest = exact % Currency::kScale;  // same sign as exact
    const __int128 twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > Currency::kScale || (twice == Currency::kScale && whole % 2 != 0)) whole += exact < 0 ? -1 : 1;
    if (whole > INT64_MAX || whole < INT64_MIN) return std::nullopt;
    return static_cast<int64_t>(whole);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Units of a plain decimal that starts the text ([sign] digits [. digits],
// ended by the text's end or a character that is neither a blank nor an
// exponent letter); false for any other form, which numberOf reads.
// `units` is empty when the value lies beyond the currency range.
bool plainDecimalUnits(std::string_view text, std::optional<int64_t>& units) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    uint64_t whole = 0, fraction = 0;  // fraction: the first four decimals
    int decimals = 0, digits = 0;
    bool afterPoint = false, beyondRange = false;
    bool roundUp = false, halfWay = false, pastHalf = false;  // the decimals beyond four
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c)) break;
        ++digits;
        const unsigned d = static_cast<unsigned>(c - '0');
        if (!afterPoint) {
            beyondRange = beyondRange || __builtin_mul_overflow(whole, 10u, &whole) ||
                          __builtin_add_overflow(whole, d, &whole);
        } else if (decimals < 4) {
            fraction = fraction * 10 + d;
            ++decimals;
        } else if (decimals++ == 4) {
            roundUp = d > 5;
            halfWay = d == 5;
        } else if (d != 0) {
            pastHalf = true;
        }
    }
    if (digits == 0) return false;
    if (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 'E' || c == 'e' || c == 'D' || c == 'd')
            return false;
    }
    for (int d = decimals; d < 4; ++d) fraction *= 10;
    uint64_t magnitude = 0;
    beyondRange = beyondRange || __builtin_mul_overflow(whole, static_cast<uint64_t>(Currency::kScale), &magnitude) ||
                  __builtin_add_overflow(magnitude, fraction, &magnitude);
    if (roundUp || (halfWay && (pastHalf || magnitude % 2 != 0)))
        beyondRange = beyondRange || __builtin_add_overflow(magnitude, 1u, &magnitude);
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (negative ? 1 : 0);
    if (beyondRange || magnitude > limit) {
        units.reset();
    } else {
        units = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    }
    return true;
}

}  // namespace

std::optional<Currency> amountOf(std::string_view text) {
    std::optional<int64_t> units;
    if (plainDecimalUnits(text, units)) return units ? std::optional(Currency::fromUnits(*units)) : std::nullopt;
    return currencyOf(numberOf(text));
}

bool amountHeldExactly(Currency amount) {
    return amount <= kLargestAmount && -amount <= kLargestAmount &&
           significantDigits(amount.units()) <= kHeldDigits;
}

std::optional<Currency> exactAmountOf(double price, double quantity) {
    const std::optional<Currency> p = currencyOf(price), q = currencyOf(quantity);
    if (!p || !q) return std::nullopt;
    const std::optional<int64_t> units = productUnits(p->units(), q->units());
    if (!units) return std::nullopt;
    const Currency amount = Currency::fromUnits(*units);
    if (!amountHeldExactly(amount)) return std::nullopt;
    return amount;
}

std::string amountBeyondFiguresMessage(std::string_view box) {
    return std::string(box) + "超出范围：金额最多 15 位数字，最大 " + kLargestAmount.text();
}

std::string amountSumText(const std::optional<Currency>& sum) {
    return sum ? sum->text() : std::string(kSumOutOfRange);
}

std::string addedAmountText(std::string_view sum, std::string_view amount) {
    if (sum == kSumOutOfRange || amount == kSumOutOfRange) return std::string(kSumOutOfRange);
    const std::optional<Currency> a = amountOf(sum), b = amountOf(amount);
    return amountSumText(a && b ? checkedSum(*a, *b) : std::nullopt);
}

}  // namespace tallyro
