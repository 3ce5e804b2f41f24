/*
 * Works out what one sale line costs. ruleAmount checks the quantity, takes the member price if
 * that mode is on and the price is set, and otherwise leaves the line to fixedPriceAmount, which
 * prefers the multi-piece offer to the plain price with tax. An amount that cannot be formed
 * travels back as an empty optional.
 */
#include "counter/line_pricing.h"

#include "counter/sale_line.h"
#include "platform/number.h"

namespace tallyro {

namespace {

double price(const LinePrices& prices, int column) { return prices[static_cast<std::size_t>(column)].value(); }

// The price of one piece sold on its own: the offer price when there is one.
Currency singlePiecePrice(const LinePrices& prices) {
    const Currency offer = prices[salePrice::offer];
    return offer > Currency{} ? offer : prices[salePrice::list];
}

std::optional<Currency> fixedPriceAmount(const LinePrices& prices, double quantity, bool taxOn) {
    if (multiBuyApplies(prices, quantity)) return multiBuyAmount(prices, quantity);
    std::optional<Currency> amount = currencyOf(singlePiecePrice(prices).value() * quantity);
    const double tax = price(prices, salePrice::tax);
    if (amount && taxOn && tax > 0) amount = currencyOf(amount->value() + tax * quantity);
    return amount;
}

}  // namespace

// A count without a group price is no offer: the pieces would go for nothing.
bool multiBuyOffered(const LinePrices& prices) {
    return price(prices, salePrice::multiBuyCount) > 1 && prices[salePrice::multiBuyPrice] > Currency{};
}

bool multiBuyApplies(const LinePrices& prices, double quantity) {
    return multiBuyOffered(prices) && price(prices, salePrice::multiBuyCount) <= quantity;
}

std::optional<Currency> multiBuyAmount(const LinePrices& prices, double quantity) {
    // The upper bound also limits the loop below, which may take one piece per turn.
    if (!multiBuyApplies(prices, quantity) || quantity > kLargestQuantity) return std::nullopt;
    const double count = price(prices, salePrice::multiBuyCount);
    const Currency group = prices[salePrice::multiBuyPrice];
    const Currency single = singlePiecePrice(prices);
    std::optional<Currency> amount = Currency{};
    // For 7 pieces with 3 for 100 and single pieces at 40, left goes 7, 4, 1, 0 and the amount
    // 100, 200, 240. The count is above 1 here, so each group lowers left and the loop ends; a
    // failed sum ends it early.
    for (int64_t left = roundHalfEven(quantity); left != 0 && amount;) {
        if (count <= static_cast<double>(left)) {
            left = roundHalfEven(static_cast<double>(left) - count);
            amount = checkedSum(*amount, group);
        } else {
            left -= 1;
            amount = checkedSum(*amount, single);
        }
    }
    return amount;
}

std::optional<Currency> ruleAmount(const LinePrices& prices, double quantity, PriceMode mode, bool taxOn) {
    // Written as a negated range so that a quantity that is not a number fails it too.
    if (!(quantity >= 0 && quantity <= kLargestQuantity)) return std::nullopt;
    const double member = price(prices, salePrice::member);
    if (mode == PriceMode::Member && member > 0) return currencyOf(member * quantity);
    return fixedPriceAmount(prices, quantity, taxOn);
}

}  // namespace tallyro
