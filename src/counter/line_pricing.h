// Pricing one line of the sale from the seven prices it keeps of its
// product (list, member and offer price, multi-piece count and price, tax,
// cost; see salePrice in sale_line.h) and its quantity.  A price takes part
// in a product as a double and each result is brought back to currency.
#pragma once

#include <array>
#include <optional>

#include "platform/currency.h"

namespace tallyro {

using LinePrices = std::array<Currency, 7>;

enum class PriceMode { Fixed, Member };

// The most pieces a line holds; a larger quantity is never priced.
inline constexpr double kLargestQuantity = 32767;

// The product has a multi-piece offer: its count is above 1 and its group
// price above 0.
bool multiBuyOffered(const LinePrices& prices);

// The multi-piece offer applies when the product has one and the quantity
// reaches its count.
bool multiBuyApplies(const LinePrices& prices, double quantity);

// The multi-piece amount: the quantity, rounded half to even, is sold in
// groups at the group price while a whole group remains, and the pieces
// left over one by one at the offer price (the list price without an
// offer).  No tax.  Nothing when the offer does not apply.
std::optional<Currency> multiBuyAmount(const LinePrices& prices, double quantity);

// The amount by the price rules.  Fixed price: the multi-piece amount, else
// offer (or list) price x quantity plus, with the tax on, tax x quantity.
// Member price: member price x quantity without tax when there is one, else
// the fixed-price rules.  Nothing when the quantity lies outside 0 to
// kLargestQuantity or the amount outside the currency range: the line then
// keeps its amount.
std::optional<Currency> ruleAmount(const LinePrices& prices, double quantity, PriceMode mode, bool taxOn);

}  // namespace tallyro
