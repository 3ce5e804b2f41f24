#include "platform/amounts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

}  // namespace
}  // namespace tallyro
