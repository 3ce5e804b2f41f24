/*
 * Turns doubles and text into four-decimal fixed-point amounts and back to text or whole numbers.
 * Fitting and rounding a double is done in one place, and its callers differ in what they make of
 * a value that does not fit: one goes to the end of the range, the other returns nothing. The
 * checked sum and difference likewise report an overflow.
 */
#include "platform/currency.h"

#include <cmath>

#include "platform/number.h"

namespace tallyro {

namespace {

// The whole part and the fraction are scaled apart: a whole number of
// fifteen digits times 10000 would lose its last digits in a double.
// Nothing beyond the range.
std::optional<int64_t> unitsOf(double value) {
    // The 1e16 bound keeps the cast to int64_t defined; values between the currency's end, near
    // 9.22e14, and this bound are refused by the overflow checks below.
    if (!std::isfinite(value) || !(std::fabs(value) < 1e16)) return std::nullopt;
    const double whole = std::trunc(value);
    int64_t units = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(whole), Currency::kScale, &units) ||
        __builtin_add_overflow(units, roundHalfEven((value - whole) * Currency::kScale), &units))
        return std::nullopt;
    return units;
}

}  // namespace

Currency Currency::fromDouble(double value) {
    // Infinity gives zero, as NaN does; a finite value past the range goes to its end.
    if (!std::isfinite(value)) return Currency{};
    if (const std::optional<int64_t> units = unitsOf(value)) return fromUnits(*units);
    return fromUnits(value > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min());
}

Currency Currency::fromText(std::string_view text) { return fromDouble(numberOf(text)); }

std::string Currency::text() const {
    // Exact: whole part, then up to four decimals without trailing zeros.
    int64_t whole = units_ / kScale;
    int64_t frac = units_ % kScale;
    bool negative = units_ < 0;
    if (negative) { whole = -whole; frac = -frac; }
    std::string out = std::to_string(whole);
    // The sign is added apart because the whole part may be 0: -5000 units give "-0.5".
    if (negative) out.insert(out.begin(), '-');
    if (frac != 0) {
        std::string f = std::to_string(frac);
        // For 12.05 the fraction is 500, padded to "0500" and trimmed to "05".
        f.insert(0, 4 - f.size(), '0');
        while (f.back() == '0') f.pop_back();
        out += '.' + f;
    }
    return out;
}

int64_t Currency::rounded() const {
    int64_t whole = units_ / kScale;
    int64_t frac = units_ % kScale;  // same sign as units_
    int64_t twice = 2 * (frac < 0 ? -frac : frac);
    int64_t step = units_ < 0 ? -1 : 1;
    // An exact half moves only an odd whole: 2.5 stays 2, -1.5 becomes -2.
    if (twice > kScale || (twice == kScale && (whole % 2 != 0))) whole += step;
    return whole;
}

std::optional<Currency> currencyOf(double value) {
    if (const std::optional<int64_t> units = unitsOf(value)) return Currency::fromUnits(*units);
    return std::nullopt;
}

std::optional<Currency> checkedSum(Currency a, Currency b) {
    int64_t units = 0;
    if (__builtin_add_overflow(a.units(), b.units(), &units)) return std::nullopt;
    return Currency::fromUnits(units);
}

std::optional<Currency> checkedDifference(Currency a, Currency b) {
    int64_t units = 0;
    if (__builtin_sub_overflow(a.units(), b.units(), &units)) return std::nullopt;
    return Currency::fromUnits(units);
}

}  // namespace tallyro
