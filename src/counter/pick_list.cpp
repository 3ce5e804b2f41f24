/*
 * Selects catalogue rows by the choices made so far and lays them out as aligned text. Indexes
 * into catalogueTable go from pickListRows to pickListLines, and pickRowOfLine turns a line of
 * that list back into a place in the same vector. The vector must therefore stay as it was when
 * the lines were made, and the catalogue must not be reordered in between.
 */
#include "counter/pick_list.h"

#include <array>
#include <unordered_set>

#include "counter/line_pricing.h"
#include "counter/sale_line.h"
#include "stores/catalogue_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

bool matches(const PickSelection& s, const CatalogueRow& row) {
    if (s.tag == "1") return row.category == s.category;
    if (s.tag == "2") return row.category == s.category && row.productName == s.productName;
    if (s.tag == "3")
        return row.category == s.category && row.productName == s.productName && row.spec == s.spec;
    if (s.tag == "4") return row.barcode == s.barcode;
    return false;
}

// The distinct non-empty texts of one field among the rows `wanted` takes.
template <class Wanted>
std::vector<std::string> distinctTexts(std::string CatalogueRow::*field, Wanted wanted) {
    std::vector<std::string> texts;
    // The views point at the catalogue's own strings, not at the copies in texts, which may move
    // as that vector grows.
    std::unordered_set<std::string_view> seen;
    for (int r = 0; r < catalogueCount; ++r) {
        const CatalogueRow& row = catalogueTable[static_cast<std::size_t>(r)];
        const std::string& text = row.*field;
        // The insertion has to come last: a name first met in an unwanted category would otherwise
        // count as seen and be missing from the result.
        if (!text.empty() && wanted(row) && seen.insert(text).second) texts.push_back(text);
    }
    return texts;
}

// One row's cells as the first pass measured them.
struct MeasuredRow {
    // Views into catalogueTable and the multi-buy texts, both of which must outlive the second
    // pass.
    std::array<std::string_view, 8> cells;
    std::array<std::size_t, 8> widths;
};

}  // namespace

std::string multiBuyText(std::string_view count, std::string_view price) {
    if (count.empty() || price.empty()) return {};
    std::string text = "购买";
    text += count;
    text += "件";
    text += price;
    text += "元";
    return text;
}

std::string offeredMultiBuyText(const CatalogueRow& row) {
    // The prices decide whether there is an offer, but the text shows count and price as the
    // catalogue spells them.
    if (!multiBuyOffered(salePricesOf(row))) return {};
    return multiBuyText(row.multiBuyCount, row.multiBuyPrice);
}

std::vector<std::string> namesInCategory(std::string_view category) {
    return distinctTexts(&CatalogueRow::productName,
                         [category](const CatalogueRow& row) { return row.category == category; });
}

std::vector<std::string> specsOfProduct(std::string_view category, std::string_view productName) {
    return distinctTexts(&CatalogueRow::spec, [category, productName](const CatalogueRow& row) {
        return row.category == category && row.productName == productName;
    });
}

std::vector<int> pickListRows(const PickSelection& selection) {
    std::vector<int> rows;
    for (int r = 0; r < catalogueCount; ++r)
        if (matches(selection, catalogueTable[static_cast<std::size_t>(r)])) rows.push_back(r);
    return rows;
}

// Measured in a first pass and written in a second, so a category of
// 32,000 products is neither copied cell by cell nor measured twice.
std::vector<std::string> pickListLines(const std::vector<int>& rows, std::vector<std::size_t>* widths) {
    AlignedColumns table({"分类", "名称", "规格", "定价", "会员价", "优惠价", "税金", "多件价"});
    // Given its full size at once, because the measured cells hold views of these strings and
    // growth could move them.
    std::vector<std::string> multiBuy(rows.size());
    std::vector<MeasuredRow> measured(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CatalogueRow& row = catalogueTable[static_cast<std::size_t>(rows[i])];
        multiBuy[i] = offeredMultiBuyText(row);
        MeasuredRow& m = measured[i];
        m.cells = {row.category,    row.productName, row.spec,      row.listPrice,
                   row.memberPrice, row.offerPrice,  row.taxAmount, multiBuy[i]};
        table.widen(m.cells, m.widths.data());
    }
    // The widths are final only after the last row has been measured, so the header line too is
    // made after the loop.
    if (widths) *widths = table.widths();
    std::vector<std::string> lines;
    lines.reserve(rows.size() + 1);
    lines.push_back(table.headerLine());
    for (auto m = measured.rbegin(); m != measured.rend(); ++m) lines.push_back(table.lineOf(m->cells, m->widths.data()));
    return lines;
}

int pickRowOfLine(int line, int lineCount) {
    if (line <= 0 || line >= lineCount) return -1;
    return lineCount - line - 1;
}

}  // namespace tallyro
