#include "platform/amounts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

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

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4};
constexpr int kQuickPlaces = 4;
// Below this many units of its last place a result worked out in double is
// within a quarter unit of the exact decimal, however it was reached.
constexpr double kQuickUnits = 562949953421312.0;  // 2^49

// The places of a value held as its number text, when it has at most four
// and fewer than fourteen digits; none otherwise.
std::optional<int> quickPlaces(double value) {
    constexpr double kFewerDigits = 1e14;
    if (!(std::fabs(value) < kFewerDigits)) return std::nullopt;
    for (int places = 0; places <= kQuickPlaces; ++places) {
        const double scale = kPowersOfTen[places];
        const double units = std::nearbyint(value * scale);
        if (units / scale == value) return std::fabs(units) < kFewerDigits ? std::optional(places) : std::nullopt;
    }
    return std::nullopt;
}

// The value nearest `result` on the grid of `places` decimals, when the
// result is near enough that grid to be read off it.
std::optional<double> onPlaces(double result, int places) {
    const double scale = kPowersOfTen[places];
    const double units = result * scale;
    if (!(std::fabs(units) < kQuickUnits)) return std::nullopt;
    const double whole = std::nearbyint(units);
    return whole == 0 ? 0 : whole / scale;
}

// A number text's digits as a whole number and the places after its point.
struct Decimal {
    __int128 digits = 0;
    int places = 0;
};
constexpr int kMostDigits = 36;  // well within 128 bits

int digitCount(__int128 magnitude) {
    int count = 0;
    for (; magnitude != 0; magnitude /= 10) ++count;
    return count;
}

__int128 powerOfTen(int exponent) {
    __int128 power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

std::optional<Decimal> decimalOf(double value) {
    const std::string text = numberText(value);
    Decimal decimal;
    bool afterPoint = false;
    int count = 0;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (isDigit(c)) {
            if (++count > kMostDigits) return std::nullopt;
            decimal.digits = decimal.digits * 10 + (c - '0');
            if (afterPoint) ++decimal.places;
        }
    }
    if (text[0] == '-') decimal.digits = -decimal.digits;
    return decimal;
}

// The decimal's value as its text reads and is held.
double heldValueOf(const Decimal& decimal) {
    __int128 magnitude = decimal.digits < 0 ? -decimal.digits : decimal.digits;
    std::string digits;
    for (; magnitude != 0; magnitude /= 10) digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    if (digits.empty()) return 0;
    if (static_cast<int>(digits.size()) <= decimal.places)
        digits.insert(0, static_cast<std::size_t>(decimal.places) - digits.size() + 1, '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimal.places), 1, '.');
    if (decimal.digits < 0) digits.insert(digits.begin(), '-');
    return asNumberText(numberOf(digits));
}

std::optional<Decimal> exactSum(const Decimal& a, const Decimal& b) {
    const int places = std::max(a.places, b.places);
    const Decimal* operands[] = {&a, &b};
    __int128 sum = 0;
    for (const Decimal* d : operands) {
        const int shift = places - d->places;
        if (digitCount(d->digits) + shift > kMostDigits) return std::nullopt;
        sum += d->digits * powerOfTen(shift);
    }
    return Decimal{sum, places};
}

std::optional<Decimal> exactProduct(const Decimal& a, const Decimal& b) {
    if (digitCount(a.digits) + digitCount(b.digits) > kMostDigits) return std::nullopt;
    return Decimal{a.digits * b.digits, a.places + b.places};
}

}  // namespace

double heldSum(double a, double b) {
    if (!std::isfinite(a + b)) return a + b;
    const std::optional<int> placesA = quickPlaces(a), placesB = quickPlaces(b);
    if (placesA && placesB) {
        if (auto quick = onPlaces(a + b, std::max(*placesA, *placesB))) return *quick;
    }
    const std::optional<Decimal> decimalA = decimalOf(a), decimalB = decimalOf(b);
    if (decimalA && decimalB)
        if (auto sum = exactSum(*decimalA, *decimalB)) return heldValueOf(*sum);
    return asNumberText(a + b);
}

double heldDifference(double a, double b) { return heldSum(a, -b); }

double heldProduct(double a, double b) {
    if (!std::isfinite(a * b)) return a * b;
    const std::optional<int> placesA = quickPlaces(a), placesB = quickPlaces(b);
    if (placesA && placesB && *placesA + *placesB <= kQuickPlaces) {
        if (auto quick = onPlaces(a * b, *placesA + *placesB)) return *quick;
    }
    const std::optional<Decimal> decimalA = decimalOf(a), decimalB = decimalOf(b);
    if (decimalA && decimalB)
        if (auto product = exactProduct(*decimalA, *decimalB)) return heldValueOf(*product);
    return asNumberText(a * b);
}

}  // namespace tallyro
