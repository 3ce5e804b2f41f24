/*
 * Turns catalogue data into what a list and a ranking board display. buildCatalogueListing reads
 * the global table, picks the visible columns and matching rows, and returns aligned lines
 * together with the row numbers that lead back to the table. The multi-buy texts come from the
 * caller, one per table row, in the form multiBuyText produces. The column switches travel to and
 * from a twelve-character option text, and rankBySales works only on the table and count it is
 * given.
 */
#include "catalogue/catalogue_list.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/options_store.h"
#include "stores/text_routines.h"

namespace tallyro {

// A heading's position is its column number. catalogueListCell and the stored switches count the
// same way, so a new order here must be followed there, and option texts already stored would
// change meaning.
const std::array<const char*, kCatalogueListColumns> kCatalogueListHeadings = {
    "条码号", "分类", "名称", "规格", "出售成本", "定价",
    "会员价", "优惠价", "税金", "多件优惠价", "卖出数量", "备注"};

// Only the exact text "0" is cleared; "0.0" stays. Once a count or price is cleared, multiBuyText
// treats the offer as absent.
void clearZeroOfferFields(CatalogueRow& row) {
    for (std::string* field : {&row.taxAmount, &row.multiBuyCount, &row.multiBuyPrice})
        if (*field == "0") field->clear();
}

std::string multiBuyText(const CatalogueRow& row) {
    if (row.multiBuyCount.empty() || row.multiBuyPrice.empty()) return "";
    return "购买" + row.multiBuyCount + "件" + row.multiBuyPrice + "元";
}

std::string catalogueListCell(int column, const CatalogueRow& row, const std::string& multiBuy) {
    switch (column) {
        case 0: return row.barcode;
        case 1: return row.category;
        case 2: return row.productName;
        case 3: return row.spec;
        case 4: return row.costPrice;
        case 5: return row.listPrice;
        case 6: return row.memberPrice;
        case 7: return row.offerPrice;
        case 8: return row.taxAmount;
        case 9: return multiBuy;
        case 10: return row.soldQuantity;
        case 11: return row.remark;
        default: return "";
    }
}

CatalogueListing buildCatalogueListing(const std::array<bool, kCatalogueListColumns>& shown,
                                       std::string_view filter,
                                       const std::vector<std::string>& multiBuyTexts) {
    // Maps each visible position to its column number: with boxes 0, 2 and 5 on, columns is {0, 2,
    // 5} and every line gets three cells in that order.
    std::vector<int> columns;
    std::vector<std::string> heading;
    for (int k = 0; k < kCatalogueListColumns; ++k) {
        if (!shown[static_cast<std::size_t>(k)]) continue;
        columns.push_back(k);
        heading.emplace_back(kCatalogueListHeadings[static_cast<std::size_t>(k)]);
    }
    AlignedColumns table(std::move(heading));
    table.reserve(static_cast<std::size_t>(catalogueCount));
    CatalogueListing listing;
    const bool everyCategory = filter == kAllCategories;
    for (int i = 0; i < catalogueCount; ++i) {
        const CatalogueRow& row = catalogueTable[static_cast<std::size_t>(i)];
        if (!everyCategory && row.category != filter) continue;
        const std::size_t at = static_cast<std::size_t>(i);
        // A row beyond the end of multiBuyTexts gets an empty text instead of reading past the
        // vector.
        const std::string& multiBuy = at < multiBuyTexts.size() ? multiBuyTexts[at] : std::string();
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (int k : columns) cells.push_back(catalogueListCell(k, row, multiBuy));
        table.addRow(std::move(cells));
        listing.rows.push_back(i);
    }
    listing.lines = table.lines(AlignedColumns::Order::NewestFirst);
    return listing;
}

std::optional<std::array<int, kCatalogueListColumns>> storedCatalogueColumns() {
    std::optional<std::array<int, kCatalogueListColumns>> values;
    for (int i = 0; i < namedOptionCount; ++i) {
        const OptionPair& pair = namedOptions[static_cast<std::size_t>(i)];
        if (pair.optionName != kOptionCatalogueColumns) continue;
        // Length is counted in characters, as charMid does below, so each box finds one character.
        if (charCount(pair.optionValue) != kCatalogueListColumns) continue;
        values.emplace();
        for (int k = 0; k < kCatalogueListColumns; ++k)
            (*values)[static_cast<std::size_t>(k)] = static_cast<int>(
                numberOf(charMid(pair.optionValue, static_cast<std::size_t>(k), 1)));
    }
    return values;
}

// Each value has to be a single digit. A 10 would stretch the text to 13 characters, and
// storedCatalogueColumns would pass it over.
std::string catalogueColumnsText(const std::array<int, kCatalogueListColumns>& values) {
    std::string text;
    for (int value : values) text += numberText(value);
    return text;
}

SalesRanking rankBySales(const std::vector<CatalogueRow>& table, int count) {
    SalesRanking ranking;
    // Also keeps a negative count from becoming a huge vector size. A count above table.size() is
    // not caught, so the caller must keep within it.
    if (count < 1) return ranking;
    std::vector<double> quantities(static_cast<std::size_t>(count));
    std::vector<std::size_t> rows(quantities.size());
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        // Parsed once here, so that the sort compares plain numbers.
        quantities[i] = numberOf(table[i].soldQuantity);
        // The total takes in every row, not just those that reach a place.
        ranking.total += quantities[i];
        rows[i] = i;
    }
    // Each row once, the greatest quantity first, equal quantities in table order.
    const std::size_t shown = std::min<std::size_t>(rows.size(), kRankingPlaces);
    // Only the first `shown` entries end up in order; the rest are left in no particular order and
    // are not read again.
    std::partial_sort(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(shown), rows.end(),
                      [&](std::size_t a, std::size_t b) {
                          // partial_sort is not stable, so the row number has to settle ties.
                          return quantities[a] != quantities[b] ? quantities[a] > quantities[b] : a < b;
                      });
    for (std::size_t k = 0; k < shown; ++k) {
        const std::size_t row = rows[k];
        // The order is descending, so the first quantity of 0 or less ends the board. Quantities
        // 5, 0, 3 fill two places, 5 and 3; if nothing was sold, the first row still takes first
        // place with 0.
        if (k > 0 && quantities[row] <= 0) break;
        ranking.places[k] = RankedProduct{table[row].productName, quantities[row]};
    }
    return ranking;
}

}  // namespace tallyro
