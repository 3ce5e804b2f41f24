/*
 * Keeps the purchase entry grid as plain rows of strings and works out its geometry in twips, with
 * no window involved. Row 0 holds the captions, so purchase rows start at 1, and a row count that
 * includes row 0 tells how much of the fixed-size grid is in use. A pick from a supplier's list
 * leads back to a stock row through its index, and that stock row, or none for a new item, becomes
 * a grid row. Column places are chained from left to right, and hit testing reads the resulting
 * edges.
 */
#include "purchases/entry_grid.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/number.h"

namespace tallyro {

using forms::rgb;

// The order must match the entryColumn indices, since captions and cells meet only by position.
const std::array<const char*, kEntryDrawnColumns> kEntryGridCaptions = {
    "删除",     "进货厂商", "条码",     "种类",     "名称",     "规格",     "进货价", "进货量",
    "金额",     "结算方式", "进货日期", "生产日期", "保质日期", "过期提醒", "备注"};

void writeEntryCaptions(EntryGridRow& row) {
    for (int c = 0; c < kEntryDrawnColumns; ++c) row[static_cast<std::size_t>(c)] = kEntryGridCaptions[static_cast<std::size_t>(c)];
}

EntryGrid emptyEntryGrid() { return EntryGrid(kEntryGridRows); }

int entryRowHeight(double fontSize) {
    static const std::array<std::pair<int, int>, 4> heights = {{{9, 225}, {10, 255}, {11, 285}, {12, 325}}};
    int height = heights[0].second;
    double nearest = std::abs(fontSize - heights[0].first);
    for (const auto& [size, rowHeight] : heights) {
        const double distance = std::abs(fontSize - size);
        // The strict comparison leaves a tie with the smaller size: 9.5 gives 225, not 255.
        if (distance < nearest) {
            nearest = distance;
            height = rowHeight;
        }
    }
    return height;
}

std::optional<forms::Color> entryBandColour(std::string_view scheme) {
    static const std::array<forms::Color, 5> colours = {rgb(218, 218, 218), rgb(255, 177, 177),
                                                        rgb(255, 255, 142), rgb(226, 177, 255),
                                                        rgb(177, 255, 177)};
    const double value = numberOf(scheme);
    // The comparison is exact, so a value between two whole numbers gets no bands.
    for (int k = 0; k < static_cast<int>(colours.size()); ++k)
        if (value == k) return colours[static_cast<std::size_t>(k)];
    return std::nullopt;
}

int scrollSteps(double overflow, double step, double lead) {
    if (overflow < 1) return 0;
    const int rounded = static_cast<int>(roundHalfEven((overflow + 20) / step));
    // The last step v must reach v * step + lead >= overflow. With overflow 500, step 360 and lead
    // 15, rounding gives 1 but the far edge needs 2, so 2 is returned.
    return std::max(rounded, static_cast<int>(std::ceil((overflow - lead) / step)));
}

int stepShowing(double start, double end, double viewport, double step, double lead, int current, int max) {
    // At step v the viewport shows the canvas from v * step + lead on.
    const int lowest = static_cast<int>(std::ceil((end - viewport - lead) / step));
    const int highest = static_cast<int>(std::floor((start - lead) / step));
    int chosen = std::max(current, lowest);
    // Applied after the lower bound, so the start wins when no step shows both ends.
    chosen = std::min(chosen, highest);
    return std::clamp(chosen, 0, std::max(0, max));
}

// Each call needs the right edge returned for the column before; column 0 ignores it. Widest texts
// of 500 and then 300 give {60, 620} and {740, 1160}.
EntryColumnPlace entryColumnPlace(int column, int previousRight, int widest) {
    if (column == 0) return {60, widest + 120};
    const int textLeft = previousRight + 120;
    return {textLeft, textLeft + widest + 120};
}

int columnUnder(double x, const std::array<int, kEntryDrawnColumns>& rights, int tracked) {
    if (x < rights[0]) return 0;
    for (int k = 1; k < kEntryDrawnColumns; ++k)
        if (x > rights[static_cast<std::size_t>(k - 1)] && x < rights[static_cast<std::size_t>(k)]) return k;
    return tracked;
}

int rowUnder(double y, const std::vector<int>& rowBottoms, int rowCount) {
    if (rowBottoms.empty()) return -1;
    if (y < rowBottoms[0]) return 0;
    // Rows without a recorded bottom cannot be hit, even when rowCount is larger.
    const int rows = std::min(rowCount, static_cast<int>(rowBottoms.size()));
    for (int r = 1; r < rows; ++r)
        if (y > rowBottoms[static_cast<std::size_t>(r - 1)] && y < rowBottoms[static_cast<std::size_t>(r)]) return r;
    return -1;
}

void deleteEntryRow(EntryGrid& grid, int& rowCount, int row) {
    if (row < 1 || row >= rowCount) return;
    // Keeps i + 1 inside the grid when every row is in use. With rowCount 5 and row 2, rows 2 to 4
    // take the contents of rows 3 to 5.
    const int last = std::min(rowCount, static_cast<int>(grid.size()) - 1);
    for (int i = row; i < last; ++i) grid[static_cast<std::size_t>(i)] = grid[static_cast<std::size_t>(i + 1)];
    --rowCount;
}

std::vector<SupplyLine> supplyLines(std::string_view supplier, const std::vector<StockRow>& table,
                                    int count) {
    // Compared by field because joined texts can coincide: "ab" + "c" and "a" + "bc" are different
    // items. The views point into `table`, which stays unchanged while the set exists.
    struct ItemKey {
        std::string_view category, productName, spec;
        bool operator==(const ItemKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const ItemKey& key) const {
            const std::hash<std::string_view> hash;
            return hash(key.category) ^ (hash(key.productName) * 31) ^ (hash(key.spec) * 131);
        }
    };
    std::vector<SupplyLine> lines;
    std::unordered_set<ItemKey, KeyHash> listed;
    const int rows = std::clamp(count, 0, static_cast<int>(table.size()));
    for (int i = 0; i < rows; ++i) {
        const StockRow& row = table[static_cast<std::size_t>(i)];
        if (row.supplier != supplier) continue;
        if (!listed.insert({row.category, row.productName, row.spec}).second) continue;
        lines.push_back({row.category + row.productName + row.spec, i});
    }
    const bool firstRowListed = !lines.empty() && lines.front().stockRow == 0;
    // Both this line and an item from stock row 0 carry index 0, so stockRow alone cannot tell
    // them apart; their text and order do.
    lines.insert(lines.begin() + (firstRowListed ? 1 : 0), SupplyLine{kNewItemLine, 0});
    return lines;
}

EntryGridRow suppliedRow(const StockRow* item, std::string_view supplier, const Date& day) {
    EntryGridRow row;
    row[entryColumn::remove] = kRemoveMark;
    row[entryColumn::quantity] = "0";
    row[entryColumn::amount] = "0";
    row[entryColumn::payment] = kMonthlyPayment;
    row[entryColumn::purchaseDate] = dateText(day);
    // Cells not assigned stay empty, such as the production date and remark in either case.
    if (!item) {
        row[entryColumn::supplier] = supplier;
        row[entryColumn::purchasePrice] = "0";
        row[entryColumn::expiryReminder] = kNoReminder;
        return row;
    }
    row[entryColumn::supplier] = item->supplier;
    row[entryColumn::barcode] = item->barcode;
    row[entryColumn::category] = item->category;
    row[entryColumn::productName] = item->productName;
    row[entryColumn::spec] = item->spec;
    row[entryColumn::purchasePrice] = item->purchasePrice;
    row[entryColumn::shelfLife] = item->shelfLife;
    const std::optional<double> reminder = strictNumber(item->expiryReminder);
    // Text that does not parse as a number counts as no reminder.
    row[entryColumn::expiryReminder] = reminder && *reminder == 1 ? kRemind : kNoReminder;
    row[entryColumn::lowStockLevel] = item->lowStockLevel;
    return row;
}

// Both ends are included; a first year after the last gives an empty list.
std::vector<std::string> yearTexts(int first, int last) {
    std::vector<std::string> years;
    for (int year = first; year <= last; ++year) years.push_back(std::to_string(year) + "年");
    return years;
}

}  // namespace tallyro
