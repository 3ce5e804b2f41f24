#include "platform/number.h"

#include <cmath>
#include <cstdlib>
#include <charconv>
#include <limits>

#include "platform/currency.h"

namespace tallyro {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The characters Val would look at, blanks removed.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) out.push_back(c);
    return out;
}

// Whole 64 bits are taken exactly and rounded once, as the strict reading
// rounds them; only digits beyond them are added as a double.
double readHex(std::string_view digits) {
    uint64_t whole = 0;
    std::size_t i = 0;
    for (; i < digits.size() && hexDigit(digits[i]) >= 0 && whole >> 60 == 0; ++i)
        whole = whole * 16 + static_cast<uint64_t>(hexDigit(digits[i]));
    double value = static_cast<double>(whole);
    for (; i < digits.size() && hexDigit(digits[i]) >= 0; ++i) value = value * 16 + hexDigit(digits[i]);
    return value;
}

// Blanks around a whole-text number: spaces and tabs.
std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The common case read in one pass: [sign] digits [. digits], at most 15
// digits, ended by the text's end or by a character that is neither a
// blank nor an exponent letter.  Its digits as a whole number over a power
// of ten are both exact doubles, so one division gives the correctly
// rounded value, as from_chars would.  False sends the text the long way.
bool readPlainDecimal(std::string_view text, double& value) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t digits = 0;
    int count = 0, decimals = 0;
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            if (++count > 15) return false;
            digits = digits * 10 + (c - '0');
            if (afterPoint) ++decimals;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (count == 0) return false;
    if (i < text.size()) {
        const char c = text[i];
        if (isBlank(c) || c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
    }
    value = static_cast<double>(digits) / kPowers[decimals];
    if (negative) value = -value;
    return true;
}

}  // namespace

double numberOf(std::string_view text) {
    double plain = 0;
    if (readPlainDecimal(text, plain)) return plain;
    // A text without blanks is read where it stands.
    std::string stripped;
    std::string_view s = text;
    for (char c : text) {
        if (isBlank(c)) {
            stripped = withoutBlanks(text);
            s = stripped;
            break;
        }
    }
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) return readHex(s.substr(2));

    // Take the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::size_t i = 0, begin = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '+') begin = 1;
        ++i;
    }
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) { ++i; anyDigit = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) { ++i; anyDigit = true; }
    }
    if (!anyDigit) return 0;
    std::size_t end = i;
    bool exponentD = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        bool expDigit = false;
        while (j < s.size() && isDigit(s[j])) { ++j; expDigit = true; }
        if (expDigit) {
            exponentD = s[i] == 'D' || s[i] == 'd';
            end = j;
        }
    }
    std::string_view number = s.substr(begin, end - begin);
    std::string copy;
    if (exponentD) {  // from_chars knows only E
        copy.assign(number);
        copy[i - begin] = 'e';
        number = copy;
    }
    double value = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) value = std::strtod(std::string(number).c_str(), nullptr);
    return value;
}

std::string numberText(double value) {
    // A value too large for a double (a text such as "1e999") has no digits to write.
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    // Fifteen digits of the largest doubles round up past the double range,
    // to a text that would read back as no number: those are written as the
    // largest fifteen digits that stay inside it.
    constexpr double kLargestWritten = 1.79769313486231e308;
    if (std::fabs(value) > kLargestWritten) value = std::copysign(kLargestWritten, value);
    // A whole number of at most 15 digits is its own text.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    // 15 significant digits in scientific form, then written out plainly.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    const std::string_view s(buf, static_cast<std::size_t>(written.ptr - buf));
    std::size_t ePos = s.find('e');
    int exponent = std::atoi(buf + ePos + 1);
    bool negative = s[0] == '-';
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < ePos; ++k)
        if (isDigit(s[k])) digits.push_back(s[k]);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-pointAt), '0');
        out += digits;
    } else if (static_cast<std::size_t>(pointAt) >= digits.size()) {
        out += digits;
        out.append(pointAt - digits.size(), '0');
    } else {
        out += digits.substr(0, pointAt);
        out += '.';
        out += digits.substr(pointAt);
    }
    return out;
}

int64_t roundHalfEven(double value) {
    // nearbyint rounds to nearest with ties to even in the default mode.  A
    // value beyond the 64-bit range is held at its end rather than left to
    // the conversion, which has no result for it (on x86 the most negative
    // number, for large values of either sign).
    constexpr double kLimit = 9223372036854775808.0;  // 2^63, exact
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= kLimit) return std::numeric_limits<int64_t>::max();
    if (rounded < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

namespace {

// Most sums are amounts of at most two decimals with a little binary noise.
// Below 1e12 such an amount has at most 14 digits and lies on the grid of
// the value's fifteenth digit, so when the value is within 3e-16 of itself
// of the amount (the amount's own rounding adds at most 1.2e-16, half that
// grid is over 5e-16), the value's 15-digit text is the amount's, and the
// text need not be made.
std::optional<double> nearbyCentAmount(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e12) return std::nullopt;
    const double cents = std::nearbyint(value * 100);
    if (cents == 0) return std::nullopt;
    const double amount = cents / 100;
    if (std::fabs(value - amount) > magnitude * 3e-16) return std::nullopt;
    return amount;
}

}  // namespace

double asNumberText(double value) {
    if (!std::isfinite(value)) return 0;
    constexpr double kLargestWritten = 1.79769313486231e308;
    if (std::fabs(value) > kLargestWritten) return std::copysign(kLargestWritten, value);
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) return value == 0 ? 0 : value;
    if (const auto amount = nearbyCentAmount(value)) return *amount;
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double rounded = 0;
    std::from_chars(buf, written.ptr, rounded, std::chars_format::scientific);
    return rounded;
}

std::optional<double> strictNumber(std::string_view text) {
    text = trimBlanks(text);
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        // from_chars would take a sign after "&H" as well.
        if (hexDigit(text[2]) < 0) return std::nullopt;
        long long value = 0;
        const char* last = text.data() + text.size();
        auto [end, ec] = std::from_chars(text.data() + 2, last, value, 16);
        if (ec != std::errc() || end != last) return std::nullopt;
        return static_cast<double>(value);
    }
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan": a number starts with a
    // digit or a point.
    if (text.empty() || !(isDigit(text[0]) || text[0] == '.')) return std::nullopt;
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return negative ? -value : value;
}

namespace {

std::optional<int32_t> fittingWhole(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default mode takes halves to even
    if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<int32_t>(rounded);
}

std::optional<std::string> amountText(double value) {
    if (std::optional<Currency> amount = currencyOf(value)) return amount->text();
    return std::nullopt;
}

}  // namespace

std::optional<int32_t> wholeNumberOf(std::string_view text) {
    if (std::optional<double> value = strictNumber(text)) return fittingWhole(*value);
    return std::nullopt;
}

std::optional<int32_t> nearestWholeOf(std::string_view text) { return fittingWhole(numberOf(text)); }

std::optional<std::string> currencyTextOf(std::string_view text) { return amountText(numberOf(text)); }

std::optional<std::string> strictCurrencyTextOf(std::string_view text) {
    if (std::optional<double> value = strictNumber(text)) return amountText(*value);
    return std::nullopt;
}

std::string tidiedUnlessNumber(std::string_view text) {
    if (text.empty() || strictNumber(text)) return std::string(text);
    return numberText(numberOf(text));
}

}  // namespace tallyro
