#include "platform/currency.h"

#include <cmath>

#include "platform/number.h"

namespace tallyro {

Currency Currency::fromDouble(double value) {
    if (!std::isfinite(value)) return Currency{};
    return fromUnits(roundHalfEven(value * kScale));
}

Currency Currency::fromText(std::string_view text) { return fromDouble(numberOf(text)); }

std::string Currency::text() const {
    // Exact: whole part, then up to four decimals without trailing zeros.
    int64_t whole = units_ / kScale;
    int64_t frac = units_ % kScale;
    bool negative = units_ < 0;
    if (negative) { whole = -whole; frac = -frac; }
    std::string out = std::to_string(whole);
    if (negative) out.insert(out.begin(), '-');
    if (frac != 0) {
        std::string f = std::to_string(frac);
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
    if (twice > kScale || (twice == kScale && (whole % 2 != 0))) whole += step;
    return whole;
}

std::optional<Currency> currencyOf(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // 2^63 is exact as a double; every double below it converts safely.
    constexpr double kLimit = 9223372036854775808.0;
    double scaled = std::nearbyint(value * Currency::kScale);
    if (!(scaled >= -kLimit && scaled < kLimit)) return std::nullopt;
    return Currency::fromUnits(static_cast<int64_t>(scaled));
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
