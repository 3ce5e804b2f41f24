// The currency type: a 64-bit fixed-point value with four decimals.  In a
// product a value takes part as a double and the result is brought back to
// four decimals, halves to even.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tallyro {

class Currency {
public:
    static constexpr int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(int64_t units) { Currency c; c.units_ = units; return c; }
    // Rounded to four decimals, halves to even.
    static Currency fromDouble(double value);
    // numberOf() of the text, then fromDouble().
    static Currency fromText(std::string_view text);

    constexpr int64_t units() const { return units_; }
    double value() const { return static_cast<double>(units_) / kScale; }
    // The text of the value (numberText of it): "12.5", "0", "-3.25".
    std::string text() const;
    // Whole number, halves to even.
    int64_t rounded() const;
    // Whole number with the fraction dropped (towards zero).
    constexpr int64_t truncated() const { return units_ / kScale; }

    // Sums and differences past the range stay at its end (an amount read
    // from a damaged file may be anything); checkedSum() tells them apart.
    friend constexpr Currency operator+(Currency a, Currency b) { return fromUnits(sum(a.units_, b.units_)); }
    friend constexpr Currency operator-(Currency a, Currency b) { return fromUnits(difference(a.units_, b.units_)); }
    constexpr Currency operator-() const { return fromUnits(difference(0, units_)); }
    Currency& operator+=(Currency b) { units_ = sum(units_, b.units_); return *this; }
    Currency& operator-=(Currency b) { units_ = difference(units_, b.units_); return *this; }
    friend Currency operator*(Currency a, double b) { return fromDouble(a.value() * b); }
    friend Currency operator*(double a, Currency b) { return fromDouble(a * b.value()); }
    friend Currency operator*(Currency a, Currency b) { return fromDouble(a.value() * b.value()); }
    friend Currency operator/(Currency a, double b) { return fromDouble(a.value() / b); }

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    static constexpr int64_t sum(int64_t a, int64_t b) {
        int64_t units = 0;
        if (!__builtin_add_overflow(a, b, &units)) return units;
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    static constexpr int64_t difference(int64_t a, int64_t b) {
        int64_t units = 0;
        if (!__builtin_sub_overflow(a, b, &units)) return units;
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }

    int64_t units_ = 0;
};

// Checked forms for values that may not fit: nothing when the value is not
// finite or lies outside the currency range (about ±922337203685477.58).
// currencyOf rounds as fromDouble does.
std::optional<Currency> currencyOf(double value);
std::optional<Currency> checkedSum(Currency a, Currency b);
std::optional<Currency> checkedDifference(Currency a, Currency b);

}  // namespace tallyro
