// The stock materials of a catalogue product without a window: the lines of
// the stock picker with its two filters, the filters' lists, and the count,
// cost and shared identity of the chosen materials.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

inline constexpr int kPickerColumns = 12;
inline constexpr int kMaterialRows = 15;
// What the two filter boxes show while nothing is chosen in them.
inline constexpr const char* kNoStockCategory = "选择库存 种类";
inline constexpr const char* kNoStockName = "选择库存 名称";

extern const std::array<const char*, kPickerColumns> kPickerHeadings;

// The picker as the list shows it: the heading line first, then the taken
// stock rows in reverse table order.  Line L (1 or more) of c lines belongs
// to the stock row rows[c - L - 1].
struct MaterialPicker {
    std::vector<std::string> lines;
    std::vector<int> rows;  // stock row of each taken row, in table order
};

// The stock rows 0 to stockCount - 1 the filters take: every row while the
// category filter shows "● 全部种类 ●" or kNoStockCategory (the name filter
// is then ignored), otherwise the rows of exactly that category, and of
// exactly that name unless the name filter shows kNoStockName.  Columns
// are padded to their widest cell + 2 code-page bytes, however wide.
MaterialPicker buildMaterialPicker(std::string_view category, std::string_view name);

// Each stock category once, exactly as written, in table order.
std::vector<std::string> distinctStockCategories();
// The names of the stock rows of exactly that category, each once, in the
// reverse order of their first row (the name met first comes last); empty
// names left out.
std::vector<std::string> stockNamesNewestFirst(std::string_view category);

// One material row as the form holds it.
struct MaterialRow {
    std::string barcode, category, productName, spec, purchasePrice;
    // A row counts when it has both a name and a purchase price.
    bool counted() const { return !productName.empty() && !purchasePrice.empty(); }
};

// Barcode, category, name and spec that every counted row shares; "" where
// two counted rows differ.
struct MaterialIdentity {
    std::string barcode, category, productName, spec;
};

struct MaterialTotals {
    int count = 0;
    double cost = 0;  // the purchase prices read leniently, summed
    std::optional<MaterialIdentity> identity;  // nothing without a counted row
};

MaterialTotals materialTotals(const std::array<MaterialRow, kMaterialRows>& rows);

}  // namespace tallyro
