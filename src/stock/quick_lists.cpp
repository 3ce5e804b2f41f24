/*
 * Builds the stock window's quick lists from the first count rows of a stock table. quickKeys
 * gathers the barcodes or categories on offer; buildQuickNameList takes one chosen text, picks the
 * matching rows, sorts them and lays them out in aligned columns. Nothing is kept between calls,
 * and both index the table directly, so count must not exceed its size.
 */
#include "stock/quick_lists.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// The folded copy serves only as a comparison key; callers get the text as it was written.
std::string foldedAsciiCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The five shown fields of an item, in their stored order.
enum Field { kName, kSpec, kDate, kPrice, kQuantity, kFieldCount };
constexpr std::array<const char*, kFieldCount> kHeadings = {"名称", "规格", "日期", "进价额", "数量"};

// The fields of a line for each sort option, the sort key first.
constexpr std::array<std::array<int, kFieldCount>, 4> kLineOrder = {{
    {kName, kSpec, kDate, kPrice, kQuantity},
    {kDate, kName, kSpec, kPrice, kQuantity},
    {kPrice, kName, kSpec, kDate, kQuantity},
    {kQuantity, kName, kSpec, kDate, kPrice},
}};

// row points into the caller's table, so an Entry is valid only while that table is neither
// resized nor destroyed.
struct Entry {
    int record;
    const StockRow* row;
};

// Items arrive in record order, so Name has nothing to do and the stable sorts leave equal keys in
// that order. Price and quantity are compared as numbers: 9 comes before 10, which a text
// comparison would reverse.
void sortItems(std::vector<Entry>& items, QuickSort sort) {
    switch (sort) {
        case QuickSort::Name: return;
        case QuickSort::Date:
            std::stable_sort(items.begin(), items.end(), [](const Entry& a, const Entry& b) {
                return a.row->productionDate < b.row->productionDate;
            });
            return;
        case QuickSort::Price:
            std::stable_sort(items.begin(), items.end(), [](const Entry& a, const Entry& b) {
                return numberOf(a.row->purchasePrice) < numberOf(b.row->purchasePrice);
            });
            return;
        case QuickSort::Quantity:
            std::stable_sort(items.begin(), items.end(), [](const Entry& a, const Entry& b) {
                return numberOf(a.row->quantity) < numberOf(b.row->quantity);
            });
            return;
    }
}

// fields must be given in Field order, because the numbers in order index into it. For the date
// sort, order {2, 0, 1, 3, 4} yields date, name, spec, price, quantity.
std::vector<std::string> lineCells(const std::array<const std::string*, kFieldCount>& fields,
                                   const std::array<int, kFieldCount>& order) {
    std::vector<std::string> cells;
    cells.reserve(kFieldCount);
    for (int field : order) cells.push_back(*fields[static_cast<std::size_t>(field)]);
    return cells;
}

}  // namespace

std::vector<std::string> distinctIgnoringAsciiCase(const std::vector<std::string>& texts) {
    std::vector<std::string> distinct;
    std::unordered_set<std::string> seen;
    // insert reports true only for a new key, so the first spelling wins: "Ab", "AB", "c" gives
    // "Ab", "c".
    for (const std::string& text : texts)
        if (seen.insert(foldedAsciiCase(text)).second) distinct.push_back(text);
    return distinct;
}

std::vector<std::string> quickKeys(const std::vector<StockRow>& table, int count, QuickKey key) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        const StockRow& row = table[static_cast<std::size_t>(i)];
        const std::string& text = key == QuickKey::Barcode ? row.barcode : row.category;
        if (!text.empty()) texts.push_back(text);
    }
    return distinctIgnoringAsciiCase(texts);
}

QuickNameList buildQuickNameList(const std::vector<StockRow>& table, int count, QuickKey key,
                                 std::string_view chosen, QuickSort sort) {
    std::vector<Entry> items;
    for (int i = 0; i < count; ++i) {
        const StockRow& row = table[static_cast<std::size_t>(i)];
        const std::string& text = key == QuickKey::Barcode ? row.barcode : row.category;
        if (text == chosen) items.push_back({i, &row});
    }
    sortItems(items, sort);

    // The QuickSort value is the row number in kLineOrder, so the enumerators and those rows must
    // stay in the same order.
    const auto& order = kLineOrder[static_cast<std::size_t>(sort)];
    std::vector<std::string> heading;
    for (int field : order) heading.emplace_back(kHeadings[static_cast<std::size_t>(field)]);
    AlignedColumns columns(std::move(heading));
    columns.reserve(items.size());
    QuickNameList list;
    for (const Entry& item : items) {
        const StockRow& row = *item.row;
        columns.addRow(lineCells(
            {&row.productName, &row.spec, &row.productionDate, &row.purchasePrice, &row.quantity},
            order));
        list.records.push_back(item.record);
    }
    // AsAdded keeps the lines in the order of records; any other order here would make a line
    // point at the wrong stock row.
    list.lines = columns.lines(AlignedColumns::Order::AsAdded);
    return list;
}

}  // namespace tallyro
