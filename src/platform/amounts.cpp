#include "platform/amounts.h"

#include <cstdint>

#include "platform/number.h"

namespace tallyro {

namespace {

constexpr int kHeldDigits = 15;

int significantDigits(int64_t units) {
    uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    while (magnitude != 0 && magnitude % 10 == 0) magnitude /= 10;
    int digits = 0;
    for (; magnitude != 0; magnitude /= 10) ++digits;
    return digits;
}

// The product of two four-decimal unit counts, brought back to four
// decimals with halves to even; nothing beyond 64 bits.
std::optional<int64_t> productUnits(int64_t a, int64_t b) {
    const __int128 exact = static_cast<__int128>(a) * b;
    __int128 whole = exact / Currency::kScale;
    const __int128 rest = exact % Currency::kScale;  // same sign as exact
    const __int128 twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > Currency::kScale || (twice == Currency::kScale && whole % 2 != 0)) whole += exact < 0 ? -1 : 1;
    if (whole > INT64_MAX || whole < INT64_MIN) return std::nullopt;
    return static_cast<int64_t>(whole);
}

}  // namespace

bool amountHeldExactly(Currency amount) {
    return amount <= kLargestAmount && -amount <= kLargestAmount &&
           significantDigits(amount.units()) <= kHeldDigits;
}

std::optional<Currency> exactAmountOf(double price, double quantity) {
    const std::optional<Currency> p = currencyOf(price), q = currencyOf(quantity);
    if (!p || !q) return std::nullopt;
    const std::optional<int64_t> units = productUnits(p->units(), q->units());
    if (!units) return std::nullopt;
    const Currency amount = Currency::fromUnits(*units);
    if (!amountHeldExactly(amount)) return std::nullopt;
    return amount;
}

std::string amountBeyondFiguresMessage(std::string_view box) {
    return std::string(box) + "超出范围：金额最多 15 位数字，最大 " + kLargestAmount.text();
}

std::string amountSumText(const std::optional<Currency>& sum) {
    return sum ? sum->text() : std::string(kSumOutOfRange);
}

std::string addedAmountText(std::string_view sum, std::string_view amount) {
    if (sum == kSumOutOfRange || amount == kSumOutOfRange) return std::string(kSumOutOfRange);
    const double value = numberOf(sum) + numberOf(amount);
    if (!currencyOf(value)) return std::string(kSumOutOfRange);
    return numberText(value);
}

}  // namespace tallyro
