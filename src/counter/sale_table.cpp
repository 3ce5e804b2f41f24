#include "counter/sale_table.h"

#include <cmath>

#include "platform/number.h"

namespace tallyro {

SaleTableColumns saleTableColumns(const std::array<double, kSaleTableColumns>& widest) {
    SaleTableColumns columns;
    columns.textLeft[0] = 60;
    columns.rule[0] = static_cast<double>(roundHalfEven(widest[0] + 115));
    for (int c = 1; c < kSaleTableColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        columns.textLeft[i] = columns.rule[i - 1] + 105;
        columns.rule[i] = static_cast<double>(roundHalfEven(columns.textLeft[i] + widest[i] + 115));
    }
    return columns;
}

SaleLinePlaces saleLinePlaces(int line, const SaleTableColumns& columns, double widestAmount) {
    const double anchor = columns.textLeft[5] + 115;
    return {static_cast<double>(saleRowTop(line + 1)), 300, anchor - 200, salePriceBoxWidth(widestAmount),
            anchor - 870, 615};
}

std::optional<std::array<int, 3>> saleBandColour(std::string_view schemeSetting) {
    static const std::array<std::array<int, 3>, 5> colours = {
        {{218, 218, 218}, {255, 177, 177}, {255, 255, 142}, {226, 177, 255}, {177, 255, 177}}};
    const double scheme = numberOf(schemeSetting);
    for (int i = 0; i < 5; ++i)
        if (scheme == i) return colours[static_cast<std::size_t>(i)];
    return std::nullopt;
}

// Rounded up, not to the nearest step: at the bar's last step the table's
// foot, the last line with its boxes and rule, lies inside the area (the
// nearest step left up to 180 twips of it below the area's edge).
int saleTableScrollMaximum(double tableHeight, double areaHeight) {
    const int64_t excess = roundHalfEven(tableHeight - areaHeight);
    if (excess < 1) return 0;
    return static_cast<int>(std::ceil(static_cast<double>(excess + 20) / 360));
}

}  // namespace tallyro
