// The pick list of the counter: the catalogue products that match the
// categories, names and specs chosen so far (or a barcode several products
// share), as an aligned table with a header line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

struct CatalogueRow;

// What the list shows, by the list's tag: "1" the chosen category, "2" also
// the chosen name, "3" also the chosen spec, "4" the barcode; any other tag
// no product.  Every comparison is exact.
struct PickSelection {
    std::string tag;
    std::string category, productName, spec;
    std::string barcode;
};

// "购买3件100元" when both the count and the price texts are set, else "".
std::string multiBuyText(std::string_view count, std::string_view price);

// The multi-buy text of a product whose multi-piece offer the sale gives
// (multiBuyOffered of its sale prices), else "": a count of 1 or a group
// price of 0 is no offer.
std::string offeredMultiBuyText(const CatalogueRow& row);

// The product names of a category and the specs of one of its products:
// each non-empty text once, exactly as spelt, in catalogue order.
std::vector<std::string> namesInCategory(std::string_view category);
std::vector<std::string> specsOfProduct(std::string_view category, std::string_view productName);

// The catalogue rows that match, in catalogue order.
std::vector<int> pickListRows(const PickSelection& selection);

// The list's lines: the header first, then the rows newest first (the last
// matching catalogue row directly under the header).  Columns: category,
// name, spec, list, member and offer price, tax and the offered multi-buy
// text, each cell padded to its column's widest cell + 2 code-page bytes;
// `widths` gets the widths.
std::vector<std::string> pickListLines(const std::vector<int>& rows,
                                       std::vector<std::size_t>* widths = nullptr);

// The index into the rows of list line `line`; -1 for the header.
int pickRowOfLine(int line, int lineCount);

}  // namespace tallyro
