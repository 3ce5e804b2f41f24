#include "platform/number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <charconv>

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

double readHex(std::string_view digits) {
    double value = 0;
    for (char c : digits) {
        int d = hexDigit(c);
        if (d < 0) break;
        value = value * 16 + d;
    }
    return value;
}

// The common case read in place: a number without blanks, sign "+" or
// exponent ("12.5", "-3", "7元").  False leaves it to the full reading.
bool readPlainNumber(std::string_view text, double& value) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    int digits = 0, decimals = 0;
    std::uint64_t mantissa = 0;
    auto takeDigits = [&](bool afterPoint) {
        while (i < text.size() && isDigit(text[i])) {
            if (digits < 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
            ++digits;
            if (afterPoint) ++decimals;
            ++i;
        }
    };
    takeDigits(false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        takeDigits(true);
    }
    if (digits == 0) return false;
    if (i < text.size()) {
        const char next = text[i];
        if (isBlank(next) || next == 'E' || next == 'e' || next == 'D' || next == 'd') return false;
    }
    // Up to 15 digits the mantissa and the power of ten are exact doubles,
    // so one division gives the correctly rounded value.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits <= 15) {
        value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
        if (negative) value = -value;
        return true;
    }
    return std::from_chars(text.data(), text.data() + i, value).ec == std::errc();
}

}  // namespace

double numberOf(std::string_view text) {
    double plain = 0;
    if (readPlainNumber(text, plain)) return plain;
    std::string s = withoutBlanks(text);
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h'))
        return readHex(std::string_view(s).substr(2));

    // Take the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::string number;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) { number.push_back(s[i++]); anyDigit = true; }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && isDigit(s[i])) { number.push_back(s[i++]); anyDigit = true; }
    }
    if (!anyDigit) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        bool expDigit = false;
        while (j < s.size() && isDigit(s[j])) { exponent.push_back(s[j++]); expDigit = true; }
        if (expDigit) number += exponent;
    }
    const char* begin = number.data();
    if (*begin == '+') ++begin;
    double value = 0;
    auto result = std::from_chars(begin, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) value = std::strtod(begin, nullptr);
    return value;
}

std::string numberText(double value) {
    if (std::isnan(value)) return "0";
    if (value == 0) return "0";
    // 15 significant digits in scientific form, then written out plainly.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s(buf);
    std::size_t ePos = s.find('e');
    int exponent = std::atoi(s.c_str() + ePos + 1);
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
    // nearbyint rounds to nearest with ties to even in the default mode.
    return static_cast<int64_t>(std::nearbyint(value));
}

}  // namespace tallyro
