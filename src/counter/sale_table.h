// The geometry of the sale table the counter draws: rows, bands, column
// rules, the places of each line's remove mark, quantity and deal-price
// boxes, and its scrolling.  Lengths in twips, wide enough for 99 lines
// (a full table is more than 32767 twips high).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tallyro {

inline constexpr int kSaleLineLimit = 99;
inline constexpr int kSaleTableColumns = 6;

// Text top of row r (0 the header, k + 1 line k).
constexpr std::int32_t saleRowTop(int row) { return 45 + 370 * row; }
// The table's height for that many lines.
constexpr std::int32_t saleTableHeight(int lines) { return 370 * lines + 360; }
// The horizontal rule under row r and the foot of the vertical rules.
constexpr std::int32_t saleRowRule(int row) { return saleRowTop(row) + 310; }
constexpr std::int32_t saleRulesFoot(int lines) { return 370 * lines + 355; }

// Where each column's text starts and where its right rule lies, from the
// widest text of each column.
struct SaleTableColumns {
    std::array<double, kSaleTableColumns> textLeft{};
    std::array<double, kSaleTableColumns> rule{};
};
SaleTableColumns saleTableColumns(const std::array<double, kSaleTableColumns>& widest);

// Places of line k's controls.
struct SaleLinePlaces {
    double top;
    double removeLeft;
    double priceLeft, priceWidth;
    double quantityLeft, quantityWidth;
};
SaleLinePlaces saleLinePlaces(int line, const SaleTableColumns& columns, double widestAmount);
// A deal-price box's width for an amount of that width in the table's text.
constexpr double salePriceBoxWidth(double amountWidth) { return amountWidth + 180; }

// The band colour of even rows for a colour scheme (0 to 4), as red, green
// and blue; none for any other scheme.
std::optional<std::array<int, 3>> saleBandColour(std::string_view schemeSetting);
constexpr bool saleRowBanded(int row) { return row % 2 == 0; }

// The scroll bar's maximum for a table taller than its area: the fewest
// steps that bring the table's foot into the area.
int saleTableScrollMaximum(double tableHeight, double areaHeight);
// The table's top at a scroll value.
constexpr std::int32_t saleTableTopAt(int scrollValue) { return -(scrollValue * 360) - 15; }

}  // namespace tallyro
