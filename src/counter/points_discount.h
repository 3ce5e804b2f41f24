// The points discount for members: a member earns a point for every fixed
// amount of spending (the money per point), and the points table of the
// members window turns point thresholds into discount figures ("9" is 10%
// off, "85" 15% off).  The best tier the member's points reach discounts the
// sale: the total and every line by the figure's factor.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/currency.h"

namespace tallyro {

// One tier of the points table: threshold and discount figure, each the
// text of a number.
using DiscountTier = std::array<std::string, 2>;

// The whole points a spending earns, the fraction dropped; 0 when the
// money per point is above the spending (or not above 0).
int64_t pointsEarned(double spending, double moneyPerPoint);

// The tier a member's points win: the highest threshold not above the
// points (the first of equal ones; a threshold of 0 or less never wins).
struct TierChoice {
    std::string figure;       // the winning figure as the text of its number; "0" when none wins
    bool outOfRange = false;  // a winning threshold beyond 32767 points cannot be counted
};
TierChoice winningTier(std::span<const DiscountTier> tiers, int64_t points);

// The factor of a discount figure: a figure below 10 is tenths (8 gives
// 0.8, 8.5 gives 0.85), any other hundredths (85 gives 0.85).
double discountFactor(double figure);

// The line amounts a discount works from.  A member choice sets every line
// to its base x factor, so choosing again (another member, or the same one
// after a search) never multiplies twice; the base is what the lines held
// when the settlement last priced them.
class SaleDiscount {
public:
    // The lines as the settlement priced them: the base of every discount
    // until the next pricing.
    void setBase(std::span<const Currency> amounts);
    // Each line's base x factor, rounded to currency (factor 1 gives the
    // base back); remembered so undiscounted() knows them again.
    std::vector<Currency> apply(double factor);
    // What line `line` holds without the discount: its base while it still
    // holds the amount the last discount gave it, else `current` (a line
    // changed by hand since keeps the change).
    Currency undiscounted(std::size_t line, Currency current) const;
    void clear();

private:
    std::vector<Currency> base_, given_;
};

}  // namespace tallyro
