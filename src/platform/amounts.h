// What an amount may be so that every file and table holds it exactly.  An
// amount is written as the text of its value, which keeps fifteen
// significant digits, and read back into the currency type, whose range ends
// a little above 922337203685477.  An amount with more digits, or beyond that
// range, would come back as another number; it is refused where it is typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/currency.h"

namespace tallyro {

// The largest amount held exactly: fifteen digits within the currency range.
inline constexpr Currency kLargestAmount = Currency::fromUnits(922337203685477 * Currency::kScale);

// The amount is held exactly: at most fifteen significant digits (its
// decimals count) and at most kLargestAmount either way.
bool amountHeldExactly(Currency amount);

// price x quantity, each rounded to four decimals first, the product exact
// and rounded to four decimals (halves to even); nothing when a factor lies
// outside the currency range or the product is not held exactly.
std::optional<Currency> exactAmountOf(double price, double quantity);

// The one refusal of an amount beyond the figures: names the box typed in
// and the largest amount.
std::string amountBeyondFiguresMessage(std::string_view box);

// A sum of amounts that has left the currency range shows this in place of
// a figure (never the range's end).
inline constexpr std::string_view kSumOutOfRange = "超出范围";

// The text of a sum: its figure, or kSumOutOfRange when there is none.
std::string amountSumText(const std::optional<Currency>& sum);

// The leading number of a text (as numberOf reads it) in the currency
// type, every figure of it taken: a plain decimal is read digit by digit,
// not through a double, which holds only about fifteen of them; past four
// decimals it is rounded, halves to even.  Nothing beyond the currency range.
std::optional<Currency> amountOf(std::string_view text);

// Two sums held as texts added exactly, in the currency type: the sum keeps
// every figure of its addends' places.  kSumOutOfRange when either is, or
// when the sum leaves the currency range; otherwise the text of the value.
std::string addedAmountText(std::string_view sum, std::string_view amount);

// Sums, differences and products of amounts held in double as their number
// texts (numberText), worked out as the texts' decimals give them: a sum or
// a difference exact to the most places of its operands, a product to their
// places together, then held as its own number text (asNumberText).
// 10363.7 - 10000.3 gives 363.4, where the double alone gives
// 363.400000000001.  A result beyond the double range is left as the double
// gives it (infinite).
double heldSum(double a, double b);
double heldDifference(double a, double b);
double heldProduct(double a, double b);

}  // namespace tallyro
