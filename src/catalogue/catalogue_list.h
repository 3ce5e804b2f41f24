// The rules behind the catalogue window's list and its sales ranking board:
// what each list column shows, the list lines with their catalogue rows, the
// stored column switches, and the sixteen best sellers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stores/catalogue_store.h"

namespace tallyro {

inline constexpr int kCatalogueListColumns = 12;
inline constexpr int kRankingPlaces = 16;
// The filter's first item: every category.
inline constexpr const char* kAllCategories = "● 全部种类 ●";

// Heading of each list column, in the order of the column boxes.
extern const std::array<const char*, kCatalogueListColumns> kCatalogueListHeadings;

// A stored "0" in the tax, the multi-buy count or the multi-buy price means
// nothing there: the field becomes "".
void clearZeroOfferFields(CatalogueRow& row);

// "购买3件100元" when the product has both a multi-buy count and price,
// otherwise "".
std::string multiBuyText(const CatalogueRow& row);

// Cell of list column `column` for a product.
std::string catalogueListCell(int column, const CatalogueRow& row, const std::string& multiBuy);

// The list as the window shows it: the heading line first, then one line
// per product in reverse table order (the last one directly under the
// heading).  Line L (1 or more) of c lines belongs to rows[c - L - 1].
struct CatalogueListing {
    std::vector<std::string> lines;
    std::vector<int> rows;  // catalogue row of each listed product, in table order
};

// The catalogue rows 0 to catalogueCount - 1 whose category equals
// `filter` exactly (every row for kAllCategories), with the shown columns
// padded to their widest cell + 2 code-page bytes; hidden columns add
// nothing.  multiBuyTexts holds the multi-buy text of each catalogue row.
CatalogueListing buildCatalogueListing(const std::array<bool, kCatalogueListColumns>& shown,
                                       std::string_view filter,
                                       const std::vector<std::string>& multiBuyTexts);

// The column boxes as stored in the option "出售勾选": one digit a box, box 0
// first.  Reading walks every pair of that name and the last one whose
// value has exactly 12 characters wins; each box takes the numeric value of
// its character.  Nothing when no such pair exists.
std::optional<std::array<int, kCatalogueListColumns>> storedCatalogueColumns();
std::string catalogueColumnsText(const std::array<int, kCatalogueListColumns>& values);

// The ranking board: the total sold and the sixteen places.  The places hold
// the rows by quantity, the greatest first, equal quantities in table order,
// each row once; after the first place only rows that sold more than 0.  A
// place nobody qualifies for stays empty, and so does every place after it.
struct RankedProduct {
    std::string name;
    double quantity = 0;
};
struct SalesRanking {
    double total = 0;
    std::array<std::optional<RankedProduct>, kRankingPlaces> places;
};
// Quantities are the numeric values of soldQuantity; rows 0 to count - 1.
SalesRanking rankBySales(const std::vector<CatalogueRow>& table, int count);

}  // namespace tallyro
