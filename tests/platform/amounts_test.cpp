#include "platform/amounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/number.h"

namespace tallyro {
namespace {

TEST(ExactAmount, IsHeldUpToFifteenDigitsWithinTheCurrencyRange) {
    struct Case {
        double price, quantity;
        std::optional<std::string> amount;  // its text, nothing when refused
    };
    const Case cases[] = {
        {1234567890, 9876543210, std::nullopt},  // 12193263111263526900
        {922337203685477, 1, "922337203685477"},  // the largest amount
        {922337203685478, 1, std::nullopt},       // one more
        {461168601842738.5, 2, "922337203685477"},
        {922337203685477.5, 1, std::nullopt},  // within the range, sixteen digits
        {-922337203685477, 1, "-922337203685477"},
        {-922337203685478, 1, std::nullopt},
        {99999999999.9999, 1, "99999999999.9999"},  // fifteen digits, four of them decimals
        {99999999999.9999, 11, std::nullopt},       // 1099999999999.9989: seventeen
        {12345678901.2345, 10, "123456789012.345"},
        {12345678901.2345, 11, std::nullopt},  // 135802467913.5795: sixteen
        {0.0001, 1, "0.0001"},
        {12.34567, 3, "37.0371"},  // the price is taken at four decimals
        {33.33, 0.9, "29.997"},
        {1e300, 1, std::nullopt},
        {1, 1e300, std::nullopt},
        {0, 9876543210, "0"},
    };
    for (const auto& c : cases) {
        const std::optional<Currency> amount = exactAmountOf(c.price, c.quantity);
        EXPECT_EQ(amount ? std::optional<std::string>(amount->text()) : std::nullopt, c.amount)
            << c.price << " x " << c.quantity;
    }
}

TEST(ExactAmount, TheRefusalNamesTheBoxAndTheLargestAmount) {
    const std::string message = amountBeyondFiguresMessage("数量");
    EXPECT_EQ(message.rfind("数量", 0), 0u) << message;
    EXPECT_NE(message.find("922337203685477"), std::string::npos) << message;
}

TEST(AmountSums, ASumBeyondTheRangeIsNamedNeverShownAsTheRangeEnd) {
    const Currency top = kLargestAmount;
    EXPECT_EQ(amountSumText(checkedSum(top, Currency::fromText("0.5"))), "922337203685477.5");
    EXPECT_EQ(amountSumText(checkedSum(top, top)), kSumOutOfRange);
    EXPECT_EQ(amountSumText(currencyOf(12193263111263500000.0)), kSumOutOfRange);

    EXPECT_EQ(addedAmountText("1.25", "2"), "3.25");
    EXPECT_EQ(addedAmountText("", "7"), "7");
    EXPECT_EQ(addedAmountText("1", "12193263111263500000"), kSumOutOfRange);
    EXPECT_EQ(addedAmountText(kSumOutOfRange, "-12193263111263500000"), kSumOutOfRange);
    EXPECT_EQ(addedAmountText("5", kSumOutOfRange), kSumOutOfRange);
}

// Two sums of sixteen and seventeen figures: their sum keeps every decimal
// place they have, as each of them does, where a double would cut it to
// fifteen figures (148153789700.237).
TEST(AmountSums, ASumKeepsEveryFigureOfItsAddendsPlaces) {
    struct Case {
        const char *sum, *amount, *expected;
    };
    const Case cases[] = {
        {"74078068746.1371", "74075720954.1", "148153789700.2371"},
        {"922337203685476.9999", "0.0001", "922337203685477"},
        {"922337203685477.5807", "0.0001", kSumOutOfRange.data()},
        {"-99999999999999.9999", "0.0001", "-99999999999999.9998"},
        {"12345678901234.5678", "1", "12345678901235.5678"},
        {"0.1", "0.2", "0.3"},
        {"3月", "2日", "5"},  // each the text's leading number
        {"1.00005", "0", "1"},       // past four decimals, halves to even
        {"1.00015", "0", "1.0002"},
        {"1.000051", "0", "1.0001"},
        {" 1 2", "1e2", "112"},  // blanks and exponents as a number is read
        {"-", "", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(addedAmountText(c.sum, c.amount), c.expected) << c.sum << " + " << c.amount;
}

struct HeldCase {
    double a, b;
    const char* sum;
    const char* difference;
    const char* product;
};

// A sum or difference keeps the most places of its operands, a product the
// places of both; where the double alone shows binary noise, the decimal
// result stands.
TEST(HeldArithmetic, IsExactToTheOperandsPlaces) {
    const HeldCase cases[] = {
        {10363.7, 10000.3, "20364", "363.4", "103640109.11"},
        {10883, 10519.6, "21402.6", "363.4", "114484806.8"},
        {0.3, 0.1, "0.4", "0.2", "0.03"},
        {1.1, 0.3, "1.4", "0.8", "0.33"},
        {10519.6, -10883, "-363.4", "21402.6", "-114484806.8"},
        {2.33, 3, "5.33", "-0.67", "6.99"},
        {1234.5678, 0.0001, "1234.5679", "1234.5677", "0.12345678"},
        {9999999999.99, 0.01, "10000000000", "9999999999.98", "99999999.9999"},
        {123456789012.345, 0.005, "123456789012.35", "123456789012.34", "617283945.061725"},
        {0.123456789012345, 100000, "100000.123456789", "-99999.8765432110", "12345.6789012345"},
        {1e20, 0.5, "100000000000000000000", "100000000000000000000", "50000000000000000000"},
        {0, -0.0, "0", "0", "0"},
        {-7, 7, "0", "-14", "-49"},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(numberText(c.a) + " and " + numberText(c.b));
        EXPECT_EQ(numberText(heldSum(c.a, c.b)), c.sum);
        EXPECT_EQ(numberText(heldDifference(c.a, c.b)), numberText(numberOf(c.difference)));
        EXPECT_EQ(numberText(heldProduct(c.a, c.b)), c.product);
    }
    EXPECT_EQ(numberText(10363.7 - 10000.3), "363.400000000001") << "what the double alone gives";
}

// Every result is the value its text reads back as, so a held figure adds on
// as the text it shows; a running sum of amounts with returns among them
// keeps its places however long.
TEST(HeldArithmetic, HoldsItsResultAsItsText) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<int64_t> cents(-99999999999, 99999999999);
    std::uniform_int_distribution<int> places(0, 4);
    static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    double sum = 0;
    int64_t exactCents = 0;
    for (int i = 0; i < 100000; ++i) {
        const int64_t c = cents(random);
        exactCents += c;
        sum = heldSum(sum, static_cast<double>(c) / 100);
        const double a = static_cast<double>(cents(random)) / kPowers[places(random)];
        const double b = static_cast<double>(cents(random)) / kPowers[places(random)];
        for (double result : {heldSum(a, b), heldDifference(a, b), heldProduct(a, b)})
            ASSERT_EQ(result, numberOf(numberText(result))) << std::hexfloat << a << " " << b;
    }
    EXPECT_EQ(sum, static_cast<double>(exactCents) / 100);
}

}  // namespace
}  // namespace tallyro
