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

// The value a number keeps when it is stored as its number text and read
// back: numberOf(numberText(value)), without the text.  A sum held as text
// takes this after each addition, so two-decimal amounts add up to two
// decimals (10,000 x 0.1 gives 1000, not 1000.00000000016).
double asNumberText(double value);

// A value converted strictly: blanks around it are allowed, anything else
// that is not part of the number (or an empty text) gives nothing.
std::optional<double> strictNumber(std::string_view text);

// Whole-number conversion with halves to the even neighbour (2.5 -> 2).
// Beyond the 64-bit range the nearest end of it; not a number gives 0.
int64_t roundHalfEven(double value);

// The readings of the keypads' equals keys.  A text "reads as a number as a
// whole" when strictNumber takes it.
// The whole text as a signed 32-bit whole number, halves to even; nothing
// when the text is no number as a whole or the value does not fit.
std::optional<int32_t> wholeNumberOf(std::string_view text);
// The whole number nearest the lenient reading, halves to even; nothing when
// it does not fit in 32 bits.
std::optional<int32_t> nearestWholeOf(std::string_view text);
// The text of the lenient reading as a four-decimal amount; nothing outside
// the currency range.
std::optional<std::string> currencyTextOf(std::string_view text);
// The same for a text that reads as a number as a whole; nothing otherwise.
std::optional<std::string> strictCurrencyTextOf(std::string_view text);
// The tidy pass: a text neither empty nor a number as a whole becomes the
// text of its lenient reading; any other text is kept.
std::string tidiedUnlessNumber(std::string_view text);

// Integer conversions of the stored kinds.
inline std::string numberText(int64_t value) { return std::to_string(value); }
inline std::string numberText(int value) { return std::to_string(value); }

}  // namespace tallyro
