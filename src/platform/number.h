// Numbers held as text: the lenient reading of a stored text and the text
// written back for a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyro {

// Reads a number the lenient way: blanks (space, tab, line feed, CR) are
// skipped anywhere, then an optional sign, digits with at most one point and
// an optional exponent (E or D); reading stops at the first other character.
// "&H"/"&h" followed by hexadecimal digits reads a hexadecimal number.
// Text with nothing readable gives 0.  "1 2" gives 12, "0.8.5" gives 0.8.
double numberOf(std::string_view text);

// The text of a number: at most 15 significant digits, plain decimal form
// (no exponent), no separators, no trailing zeros, "0.5" with its zero.
// A value beyond the double range (infinite) or not a number gives "0".
// 0.1 + 0.2 gives "0.3"; 33.33 * 0.9 gives "29.997"; -0 gives "0".
std::string numberText(double value);

// A value converted strictly: blanks around it are allowed, anything else
// that is not part of the number (or an empty text) gives nothing.
std::optional<double> strictNumber(std::string_view text);

// Whole-number conversion with halves to the even neighbour (2.5 -> 2).
// Beyond the 64-bit range the nearest end of it; not a number gives 0.
int64_t roundHalfEven(double value);

// Integer conversions of the stored kinds.
inline std::string numberText(int64_t value) { return std::to_string(value); }
inline std::string numberText(int value) { return std::to_string(value); }

}  // namespace tallyro
