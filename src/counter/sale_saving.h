// What saving a sale does to the catalogue and the stock in memory: the
// product of each line found again, its sold count raised, and its
// quantity taken from the stock items its links name, batch by batch in
// stock-table order.  The caller writes both stores afterwards.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallyro {

// The stock rows of the links of a sale's products (each link the stock
// item's category, name and spec joined without a separator), in table
// order.  Built once for a save with one pass over the stock.
class StockLinkIndex {
public:
    // The links of these catalogue rows (-1 is skipped), found in stock
    // rows 0 to stockCount - 1 as they stand.
    void build(std::span<const int> catalogueRows);
    // Empty for a link the index was not built with.
    std::span<const int> rowsOf(std::string_view link) const;

private:
    // A stock row's category, name and spec as the link text they join to,
    // looked up without joining them.
    struct JoinedText {
        std::string_view category, name, spec;
    };
    struct LinkHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const;
        std::size_t operator()(const JoinedText& text) const;
    };
    struct LinkEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
        bool operator()(const JoinedText& joined, std::string_view link) const;
        bool operator()(std::string_view link, const JoinedText& joined) const { return (*this)(joined, link); }
    };
    std::unordered_map<std::string, std::vector<int>, LinkHash, LinkEqual> rows_;
};

// The catalogue row that holds the sold product: `row` when it still holds
// the barcode, category, name and spec (a reload may have moved the
// products), else the first row that does; -1 when none does.
int soldProductRow(int row, std::string_view barcode, std::string_view category, std::string_view name,
                   std::string_view spec);

// Adds `quantity` to the product's sold count.
void addSoldQuantity(int row, double quantity);

// A message the deduction has for the cashier (exclamation icon, OK).
struct DeductionNotice {
    std::string text;
    std::string title;
};

// The notice for a stock link that was not deducted in full: no row of the
// link found, out of stock, or (with dropSoldOut) sold out.
DeductionNotice shortfallNotice(const std::string& link, bool found, bool dropSoldOut);

struct LineDeduction {
    std::vector<DeductionNotice> notices;
    // With dropSoldOut: the product leaves the catalogue (removeProduct()).
    bool removeProduct = false;
};

// Takes `quantity` from the stock of each of the product's links.  A link's
// batches are used in table order, each brought to 0 before the next is
// touched.  A link that finds no row, or not enough stock, is reported
// unless another link of the line was deducted in full (the rows it found
// end at "0").  With dropSoldOut the product is removed when no link was
// deducted in full, or when a deduction empties the last batch of a link
// that held stock.
LineDeduction deductStock(int catalogueRow, double quantity, bool dropSoldOut, const StockLinkIndex& index);

// The notice for a line whose product is no longer in the catalogue.
DeductionNotice vanishedProductNotice(std::string_view productName);

// Empties the product's barcode, category, name and spec: the catalogue
// store leaves such a row out of the file, so it goes at the next reload.
void removeProduct(int row);

}  // namespace tallyro
