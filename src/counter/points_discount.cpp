/*
 * Turns spending into points, points into a discount figure, the figure into a factor and the
 * factor into line amounts. SaleDiscount holds the base amounts beside those it last gave, index
 * for index. setBase() has to come before apply(), which works from the base alone and so can be
 * repeated.
 */
#include "counter/points_discount.h"

#include <cmath>

#include "platform/number.h"

namespace tallyro {

int64_t pointsEarned(double spending, double moneyPerPoint) {
    // The negated test also catches a NaN money per point, and no zero divisor gets past it.
    if (!(moneyPerPoint > 0) || moneyPerPoint > spending) return 0;
    return static_cast<int64_t>(std::trunc(spending / moneyPerPoint));
}

TierChoice winningTier(std::span<const DiscountTier> tiers, int64_t points) {
    constexpr int64_t kLargestThreshold = 32767;
    TierChoice choice{"0", false};
    int64_t best = 0;
    // Tiers may stand in any order: with 500 points, thresholds 100, 1000 and 300 pass over 1000
    // and end at 300.
    for (const DiscountTier& tier : tiers) {
        const double threshold = numberOf(tier[0]);
        if (threshold > static_cast<double>(points) || threshold <= static_cast<double>(best)) continue;
        choice.figure = numberText(numberOf(tier[1]));
        best = roundHalfEven(threshold);
        if (best > kLargestThreshold) return {choice.figure, true};
    }
    return choice;
}

double discountFactor(double figure) { return figure < 10 ? figure / 10 : figure / 100; }

void SaleDiscount::setBase(std::span<const Currency> amounts) {
    base_.assign(amounts.begin(), amounts.end());
    given_.clear();
}

std::vector<Currency> SaleDiscount::apply(double factor) {
    given_.clear();
    for (Currency amount : base_) given_.push_back(amount * factor);
    return given_;
}

Currency SaleDiscount::undiscounted(std::size_t line, Currency current) const {
    // Before the first apply() nothing has been given, so `current` comes back.
    if (line < given_.size() && given_[line] == current) return base_[line];
    return current;
}

void SaleDiscount::clear() {
    base_.clear();
    given_.clear();
}

}  // namespace tallyro
