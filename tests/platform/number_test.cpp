/*
 * Pins down how text becomes a number and how a number becomes text again, and what the
 * fixed-point currency type makes of both. Text is read either leniently, where a readable
 * beginning is enough, or strictly, where an empty optional means the text is no number. Numbers
 * are written as plain decimals of at most fifteen significant digits, and asNumberText must give
 * exactly what writing and reading back gives. Currency counts in ten-thousandths held in 64 bits:
 * its plain operators stop at the ends of the range, while the checked functions return nothing
 * there. Most tests run a table of cases, and the tests share no state.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/currency.h"
#include "platform/number.h"

namespace tallyro {
namespace {

struct NumberOfCase { const char* text; double value; };

// Blanks and tabs inside a number are skipped, so "1 2" reads as 12, while a second point or a
// foreign character ends the reading. D works like E as the exponent mark: "-2d-1" is -2 times a
// tenth, -0.2. An exponent mark without digits is dropped, which leaves 1 from "1e+". Text with no
// readable start gives 0, and so do full-width digits.
TEST(NumberOf, ReadsLeniently) {
    const NumberOfCase cases[] = {
        {"12.5", 12.5},   {"42", 42},        {"1 2", 12},      {" -3", -3},
        {"- 3", -3},      {"+7", 7},         {"0.8.5", 0.8},   {".5", 0.5},
        {"5.", 5},        {"1e3", 1000},     {"1E-2", 0.01},   {"2D2", 200},
        {"1e", 1},        {"1e+", 1},        {"12abc", 12},    {"abc", 0},
        {"", 0},          {"-", 0},          {".", 0},         {"&H1F", 31},
        {"&hff", 255},    {"&h", 0},         {"&HZ", 0},       {"3\t4", 34},
        {"１２", 0},      {"12元", 12},      {"0", 0},         {"-0.25", -0.25},
        {"-2d-1", -0.2},  {"1 e 2", 100},    {"+.5", 0.5},     {"+-1", 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place; the exact comparison with the library
    // is left to the next test.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(numberOf(c.text), c.value) << c.text;
}

TEST(NumberOf, PlainDecimalsReadExactlyAsTheLibraryReadsThem) {
    // Up to 15 digits and beyond, the point anywhere, both signs.
    uint64_t seed = 12345;
    for (int n = 0; n < 20000; ++n) {
        // A linear congruential step. Unsigned arithmetic wraps by definition, so each run
        // produces the same 20000 texts and a failure can be repeated.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The remainder runs from 0 to 16, so texts have 1 to 17 digits, two more than the fifteen
        // that a double is sure to keep.
        const int length = 1 + static_cast<int>(seed % 17);
        std::string text = (seed >> 20) % 2 ? "-" : "";
        uint64_t digits = seed >> 8;
        // Digits are taken from the low end, so the text shows them in reverse. That does no harm
        // here, since the expected value is computed from the finished text.
        for (int k = 0; k < length; ++k, digits /= 10) text += static_cast<char>('0' + digits % 10);
        const std::size_t point = static_cast<std::size_t>((seed >> 40) % (text.size() + 1));
        // A point goes in only after a digit. Position 0, or the place right after the minus sign,
        // leaves a whole number, while a position at the very end gives a text such as "12.".
        if (point > 0 && text[point - 1] != '-') text.insert(point, ".");
        // EXPECT_EQ asks for the same double, not a near one. Minus zero and zero compare equal,
        // so a text like "-0" passes with either sign.
        EXPECT_EQ(numberOf(text), std::strtod(text.c_str(), nullptr)) << text;
        // The trailing character must end the reading without changing the value, so the expected
        // number still comes from the bare text.
        EXPECT_EQ(numberOf(text + "元"), std::strtod(text.c_str(), nullptr)) << text;
    }
}

struct NumberTextCase { double value; const char* text; };

// Fifteen significant digits are kept and no exponent is written. 0.1 + 0.2 is
// 0.30000000000000004, whose first fifteen digits leave 0.3. 1234567890123456 has sixteen digits,
// so the last is rounded away and a zero fills its place: 1234567890123460. Minus zero loses its
// sign.
TEST(NumberText, WritesShortestPlainDecimal) {
    const NumberTextCase cases[] = {
        {0.1 + 0.2, "0.3"},       {33.33 * 0.9, "29.997"}, {0.5, "0.5"},
        {-0.5, "-0.5"},           {12.5, "12.5"},          {100, "100"},
        {0, "0"},                 {-0.0, "0"},             {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},                   {0.000001, "0.000001"},
        {1.0 / 3, "0.333333333333333"},                    {123456789.125, "123456789.125"},
        {-42, "-42"},             {2.675, "2.675"},        {1e-10, "0.0000000001"},
        {999999999999999, "999999999999999"},              {-999999999999999, "-999999999999999"},
        {1234567890123456, "1234567890123460"},            {-1e15, "-1000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

// The largest doubles once gave fifteen digits that rounded past the range:
// read back they were no number, and written again "0".
TEST(NumberText, TheLargestDoublesAreWrittenAsATextThatReadsBack) {
    // The largest double is 1.7976931348623157e308. Rounded to fifteen digits it would be
    // 1.79769313486232e308, which is above the range. The third value rounds up to the same
    // digits.
    for (double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                         1.7976931348623155e308}) {
        const std::string text = numberText(value);
        EXPECT_TRUE(std::isfinite(numberOf(text))) << value;
        // Writing what was read must give the same text again, so a figure does not drift when it
        // is stored and loaded repeatedly.
        EXPECT_EQ(numberText(numberOf(text)), text) << value;
        EXPECT_NEAR(numberOf(text) / value, 1.0, 1e-14) << value;
    }
}

// A plain decimal has no spelling for infinity or NaN, so the text is "0". A caller who must tell
// these from a true zero has to test the value before writing it.
TEST(NumberText, AValueBeyondTheDoubleRangeIsWrittenAsZero) {
    EXPECT_EQ(numberText(numberOf("1e999")), "0");
    EXPECT_EQ(numberText(-numberOf("1e999")), "0");
    EXPECT_EQ(numberText(std::nan("")), "0");
}

// The texts are compared, not the doubles. 7.0 / 9 needs more than fifteen digits, so its double
// may change on the first trip while its text stays the same.
TEST(NumberText, ReadsBackTheSameValueOfFifteenDigits) {
    for (double v : {3.14159, 0.07, 99999.99, -1234.5678, 7.0 / 9})
        EXPECT_EQ(numberText(numberOf(numberText(v))), numberText(v));
}

// Serves the table of ties in the RoundHalfEven test further down.
struct RoundCase { double value; int64_t whole; };

// The function has to equal the round trip through text bit for bit, so the comparison is exact.
// 1000.0000000001588, for instance, must become 1000.00000000016.
TEST(AsNumberText, IsTheValueTheNumberTextReadsBackAs) {
    const double values[] = {0.1 + 0.2, 1000.0000000001588, 77414.1000000025, -0.30000000000000004, 12.5, -7,
                             1e15 + 0.5, 123456789012345678.0, 1e-20, 1.7976931348623157e308, -0.0};
    for (double value : values) EXPECT_EQ(asNumberText(value), numberOf(numberText(value))) << value;
    // Infinity and NaN are written as "0", so the numeric result must be 0 as well.
    EXPECT_EQ(asNumberText(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(asNumberText(std::nan("")), 0);
}

// Amounts near their neighbours in binary, near powers of ten and near the
// largest amounts, with a few units of noise either side, and values of more
// decimals: the number text read back decides each.
TEST(AsNumberText, AgreesWithTheTextOnAmountsWithNoise) {
    // The fixed seed repeats the run on one library. The generator's output is set by the standard
    // but that of the distributions is not, so another standard library may draw other amounts.
    std::mt19937_64 random(20261213);
    std::vector<double> amounts = {0.01, 0.3, 9.99, 10, 99.995, 999999.99, 999999999999.99, 99999999999.99,
                                   0.07, 1e11 - 0.01, 123456.785, 29.997, 0.001, 1e-5};
    std::uniform_int_distribution<int64_t> cents(-99999999999999, 99999999999999);
    // Divided by 100 these have fourteen digits before the point and two after, sixteen in all.
    // The second decimal therefore lies past the fifteen digits and has to be rounded off.
    std::uniform_int_distribution<int64_t> largeCents(1000000000000000, 9000000000000000);
    std::uniform_int_distribution<int64_t> smallCents(-100000, 100000);
    for (int i = 0; i < 20000; ++i) {
        amounts.push_back(static_cast<double>(cents(random)) / 100);
        amounts.push_back(static_cast<double>(smallCents(random)) / 100);
        amounts.push_back(static_cast<double>(smallCents(random)) / 1000);
        amounts.push_back(static_cast<double>(largeCents(random)) / 100);
    }
    for (double amount : amounts) {
        double value = amount;
        // Climbs six neighbouring doubles above the amount. The loop below then checks twelve
        // values going down, from six units above to five below, with the amount itself among
        // them.
        for (int step = 0; step < 6; ++step) value = std::nextafter(value, 1e300);
        // ASSERT_EQ ends the test at the first difference instead of printing up to a million of
        // them, and hexfloat shows the exact bits of the value that failed.
        for (int step = 0; step < 12; ++step, value = std::nextafter(value, -1e300))
            ASSERT_EQ(asNumberText(value), numberOf(numberText(value))) << std::hexfloat << value;
    }
    double sum = 0;
    std::uniform_int_distribution<int> price(1, 999999);
    for (int i = 0; i < 200000; ++i) {
        // Each seventh price, beginning with the first, is subtracted, so the running sum also
        // passes through negative values.
        const double raw = sum + price(random) / 100.0 * (i % 7 == 0 ? -1 : 1);
        // The rounded sum feeds the next step, as in a real running total, so binary noise is
        // removed each time and does not build up.
        sum = asNumberText(raw);
        ASSERT_EQ(sum, numberOf(numberText(raw))) << std::hexfloat << raw;
    }
}

TEST(AsNumberText, AddsTwoDecimalAmountsToTwoDecimals) {
    double sum = 0, raw = 0;
    for (int i = 0; i < 10000; ++i) {
        // 0.1 has no exact binary form. Rounding after each addition keeps the sum on the decimal
        // value, whereas raw below collects the error of 10000 additions.
        sum = asNumberText(sum + 0.1);
        raw += 0.1;
    }
    EXPECT_EQ(numberText(sum), "1000");
    EXPECT_EQ(numberText(raw), "1000.00000000016") << "what adding in double alone gives";
}

// An exact half goes to the even side, so 2.5 gives 2 but 3.5 gives 4, and the sign makes no
// difference: -2.5 gives -2. Just off the half, the nearer number wins, as 2.5001 shows.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const RoundCase cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0},
                               {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value;
}

// Units are ten-thousandths. 1.03125 is 10312.5 units and goes down to the even 10312; 1.09375 is
// 10937.5 and goes up to 10938.
TEST(Currency, RoundsToFourDecimalsHalfToEven) {
    struct Case { double value; int64_t units; };
    const Case cases[] = {{1.03125, 10312}, {1.09375, 10938}, {0.00025, 2},
                          {0.00035, 4},     {-0.00025, -2},   {12.5, 125000},
                          {33.33 * 0.9, 299970}};
    for (const auto& c : cases) EXPECT_EQ(Currency::fromDouble(c.value).units(), c.units) << c.value;
}

// 33.33 times 0.9 leaves noise in a double, and rounding to four decimals brings back 29.997. Text
// that is no number gives zero here, with no sign of failure.
TEST(Currency, ProductsGoThroughDoubleAndComeBackRounded) {
    Currency price = Currency::fromText("33.33");
    EXPECT_EQ((price * 0.9).text(), "29.997");
    EXPECT_EQ((Currency::fromText("0.1") + Currency::fromText("0.2")).text(), "0.3");
    EXPECT_EQ((Currency::fromText("10") * Currency::fromText("1.05")).text(), "10.5");
    EXPECT_EQ(Currency::fromText("-3.25").text(), "-3.25");
    EXPECT_EQ(Currency::fromText("abc").text(), "0");
}

// truncated cuts towards zero, so -3.5 gives -3, while rounded goes to the even -4. With -2.5 both
// happen to give -2.
TEST(Currency, WholeNumbersRoundHalfToEvenOrDropTheFraction) {
    struct Case { const char* text; int64_t rounded; int64_t truncated; };
    const Case cases[] = {{"2.5", 2, 2}, {"3.5", 4, 3}, {"-2.5", -2, -2},
                          {"-3.5", -4, -3}, {"2.5001", 3, 2}, {"-0.4", 0, 0}};
    for (const auto& c : cases) {
        Currency v = Currency::fromText(c.text);
        EXPECT_EQ(v.rounded(), c.rounded) << c.text;
        EXPECT_EQ(v.truncated(), c.truncated) << c.text;
    }
}

// A value past the 64-bit range once converted to the most negative number,
// so a huge amount read from a file turned into a huge debt.
TEST(RoundHalfEven, AValueBeyondTheRangeIsHeldAtItsEnd) {
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(roundHalfEven(-1e300), std::numeric_limits<int64_t>::min());
    // This is 2 to the 63rd, one more than the largest 64-bit integer. That integer has no exact
    // double, so a limit check has to be made against this value. The negative counterpart below
    // is exactly the smallest integer and converts without being cut.
    EXPECT_EQ(roundHalfEven(9223372036854775808.0), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
    EXPECT_EQ(roundHalfEven(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    // The text path has to keep the sign of a huge amount too: above zero stays above, below stays
    // below.
    EXPECT_GT(Currency::fromText("1e300"), Currency());
    EXPECT_LT(Currency::fromText("-1e300"), Currency());
}

// Blanks around the number are accepted but not inside it, so "1 2" is refused although the
// lenient reading makes 12 of it. The empty optional also tells "no number" apart from a true 0.
TEST(StrictNumber, AcceptsOnlyAWholeNumber) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const std::vector<Case> cases = {
        {"42", 42}, {" 33 ", 33}, {"-1.5", -1.5}, {"+7", 7}, {"1e2", 100}, {"&H2A", 42},
        {"", std::nullopt}, {" ", std::nullopt}, {"4x", std::nullopt}, {"x", std::nullopt},
        {"inf", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(strictNumber(c.text), c.value) << c.text;
}

// Sixteen hexadecimal digits were once summed as a double digit by digit,
// rounding at each step, so the two readings differed in the last bits.
TEST(StrictNumber, AWideHexNumberReadsTheSameBothWays) {
    // The value takes 62 bits and ends in four zero bits, so 58 bits matter and a double keeps 53.
    // It has to be rounded exactly once, as the conversion from a 64-bit integer does.
    const char* text = "&H2302874000198530";
    EXPECT_EQ(strictNumber(text), static_cast<double>(0x2302874000198530LL));
    EXPECT_EQ(numberOf(text), static_cast<double>(0x2302874000198530LL));
    // Seventeen digits do not fit in 64 bits. The first sixteen round to 2 to the 64th, times 16
    // makes 2 to the 68th, and the added 15 is too small to change a double of that size.
    EXPECT_EQ(numberOf("&HFFFFFFFFFFFFFFFFF"), 16.0 * static_cast<double>(0xFFFFFFFFFFFFFFFFULL) + 15);
}

// The lenient reading stops at the sign and gives 0; the strict one once
// took the sign and gave -31, so the two readings of one text disagreed.
TEST(StrictNumber, ASignAfterTheHexMarkIsNoNumber) {
    // Compared with the bare mark, which the lenient table fixes at 0, so neither the sign nor the
    // digits after it may count.
    for (const char* text : {"&H-1F", "&h+1F"}) {
        EXPECT_EQ(strictNumber(text), std::nullopt) << text;
        EXPECT_EQ(numberOf(text), numberOf("&H")) << text;
    }
}


// Amounts read from a damaged file as 1e300 once overflowed the sum.
TEST(Currency, SumsPastTheRangeStayAtItsEnd) {
    const Currency most = Currency::fromUnits(std::numeric_limits<int64_t>::max());
    const Currency least = Currency::fromUnits(std::numeric_limits<int64_t>::min());
    // Each operand is already held at the top when it is read, so this adds the largest amount to
    // itself.
    EXPECT_EQ(Currency::fromText("1e300") + Currency::fromText("1e300"), most);
    EXPECT_EQ(least + least, least);
    EXPECT_EQ(least - most, least);
    EXPECT_EQ(most - least, most);
    // The negated minimum would be one unit above the maximum, the one negation that does not fit,
    // so it is held at the top.
    EXPECT_EQ(-least, most);
    Currency total = most;
    total += Currency::fromText("1");
    EXPECT_EQ(total, most);
    // Subtracting the minimum would raise the total, so it stays at the top.
    total -= least;
    EXPECT_EQ(total, most);
    EXPECT_EQ(Currency::fromText("2") + Currency::fromText("-3.5"), Currency::fromText("-1.5"));
}

TEST(Currency, CheckedConversionRoundsAsFromDouble) {
    // currencyOf is dereferenced without a check, so a value added to this list has to lie inside
    // the currency range.
    for (double value : {12.5, 1.03125, 0.00025, 0.00035, -0.00025, 33.33 * 0.9})
        EXPECT_EQ(currencyOf(value)->units(), Currency::fromDouble(value).units()) << value;
}

// The largest 64-bit count of units is 922337203685477.5807 as an amount. So 922337203685477 fits
// and the next whole number does not, on either side of zero.
TEST(Currency, CheckedConversionRefusesWhatDoesNotFit) {
    struct Case { double value; bool fits; };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {922337203685477.0, true},   {-922337203685477.0, true},
        {922337203685478.0, false},  {-922337203685478.0, false},
        {1e300, false},              {inf, false},
        {-inf, false},               {std::nan(""), false},
    };
    for (const auto& c : cases) {
        std::optional<Currency> got = currencyOf(c.value);
        ASSERT_EQ(got.has_value(), c.fits) << c.value;
        if (got) {
            // Only the rough size is checked here, because value() returns a double; the exact
            // units are compared in the next test.
            EXPECT_NEAR(got->value(), c.value, 1) << c.value;
        }
    }
}

// A whole number of up to fifteen digits times 10000 lies past the 53 bits
// of a double: 922337203685477 became 922337203685476.9664.  Every figure
// a double holds whole converts whole.
TEST(Currency, LargeFiguresConvertWithEveryDigit) {
    // 461168601842738.5 must become 4611686018427385000 units, which needs more than 53 bits, so a
    // plain product in double could not be relied on for the last digits.
    struct Case { double value; int64_t units; };
    const Case cases[] = {{922337203685477.0, 9223372036854770000},
                          {-922337203685477.0, -9223372036854770000},
                          {123456789012345.0, 1234567890123450000},
                          {999989990001.0, 9999899900010000},
                          {461168601842738.5, 4611686018427385000},
                          {12345678901.2345, 123456789012345}};
    for (const auto& c : cases) {
        EXPECT_EQ(Currency::fromDouble(c.value).units(), c.units) << c.value;
        EXPECT_EQ(currencyOf(c.value)->units(), c.units) << c.value;
    }
    EXPECT_EQ(Currency::fromText("922337203685477").text(), "922337203685477");
}

TEST(Currency, CheckedSumAndDifferenceRefuseAnOverflow) {
    // 9 × 10^18 units. Twice that is 1.8 × 10^19, past the limit of about 9.22 × 10^18, so both
    // the sum and the mirrored difference must be refused.
    const Currency big = *currencyOf(900000000000000);
    const Currency top = Currency::fromUnits(std::numeric_limits<int64_t>::max());
    const Currency bottom = Currency::fromUnits(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(checkedSum(Currency::fromText("1.5"), Currency::fromText("2.25"))->text(), "3.75");
    EXPECT_EQ(checkedDifference(Currency::fromText("5"), Currency::fromText("8"))->text(), "-3");
    // EXPECT_FALSE on an optional tests that it is empty; an amount of zero would still count as a
    // result.
    EXPECT_FALSE(checkedSum(big, big));
    EXPECT_FALSE(checkedDifference(-big, big));
    EXPECT_FALSE(checkedSum(top, Currency::fromUnits(1)));
    EXPECT_FALSE(checkedDifference(bottom, Currency::fromUnits(1)));
    EXPECT_EQ(checkedSum(top, Currency::fromUnits(0))->units(), top.units());
}

// The readings of the keypads' equals keys, each text through all five.
struct KeypadReadingCase {
    const char* text;
    // whole and strictAmount are empty unless the entire text is a number; nearest and amount read
    // leniently, so "12abc" gives them 12. A figure that does not fit is empty in either reading:
    // 2147483648 is too large for the 32-bit fields but not for an amount, and 1e20 is too large
    // for both.
    std::optional<int32_t> whole;
    std::optional<int32_t> nearest;
    std::optional<std::string> amount;
    std::optional<std::string> strictAmount;
    // A text that is a number stays exactly as typed, as with "0050" or " 7 ". Otherwise it is
    // replaced by its lenient amount, except that an empty text stays empty.
    std::string tidied;
};

TEST(KeypadReadings, WholeNearestAmountStrictAmountAndTidy) {
    using std::nullopt;
    const KeypadReadingCase cases[] = {
        {"12.5", 12, 12, "12.5", "12.5", "12.5"},
        {"13.5", 14, 14, "13.5", "13.5", "13.5"},
        {"12abc", nullopt, 12, "12", nullopt, "12"},
        {"abc", nullopt, 0, "0", nullopt, "0"},
        {"1.2.3", nullopt, 1, "1.2", nullopt, "1.2"},
        {"0050", 50, 50, "50", "50", "0050"},
        {" 7 ", 7, 7, "7", "7", " 7 "},
        {"2147483648", nullopt, nullopt, "2147483648", "2147483648", "2147483648"},
        {"-2147483648", -2147483648, -2147483648, "-2147483648", "-2147483648", "-2147483648"},
        {"1e3", 1000, 1000, "1000", "1000", "1e3"},
        {".", nullopt, 0, "0", nullopt, "0"},
        {"3.33333333333333", 3, 3, "3.3333", "3.3333", "3.33333333333333"},
        {"", nullopt, 0, "0", nullopt, ""},
        {"1e20", nullopt, nullopt, nullopt, nullopt, "1e20"},
    };
    for (const KeypadReadingCase& c : cases) {
        // Names the text in a failure of any of the five checks, which otherwise look alike for
        // every row.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wholeNumberOf(c.text), c.whole);
        EXPECT_EQ(nearestWholeOf(c.text), c.nearest);
        EXPECT_EQ(currencyTextOf(c.text), c.amount);
        EXPECT_EQ(strictCurrencyTextOf(c.text), c.strictAmount);
        EXPECT_EQ(tidiedUnlessNumber(c.text), c.tidied);
    }
}

}  // namespace
}  // namespace tallyro
