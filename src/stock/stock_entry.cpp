/*
 * Answers the entry panel's questions from texts, a stock table and a row count handed in by the
 * caller, and keeps no state between calls. The searches limit the count to the table's size
 * through rowsOf and compare texts exactly. Some results are views: those of pickListValues point
 * into the caller's table and last only while its texts stay unchanged, whereas the hints point to
 * fixed literals.
 */
#include "stock/stock_entry.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/codepage.h"

namespace tallyro {

namespace {

constexpr int kFirstPickerYear = 2006;

int rowsOf(const std::vector<StockRow>& table, int count) {
    return std::clamp(count, 0, static_cast<int>(table.size()));
}

// Calls `each` with every character of a UTF-8 text, as its bytes.
template <class Each>
void forEachCharacter(std::string_view text, Each each) {
    // A character is one byte plus up to three following bytes of the form 10xxxxxx. At least one
    // byte is consumed each time, so malformed text still ends the loop.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        while (length < 4 && at + length < text.size() &&
               (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
            ++length;
        each(text.substr(at, length));
        at += length;
    }
}

// Four bytes at most fit the 32 bits; "年" (E5 B9 B4) becomes 0xE5B9B4.
std::uint32_t packed(std::string_view character) {
    std::uint32_t value = 0;
    for (char byte : character) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

bool joinsTo(std::string_view joined, std::string_view first, std::string_view second,
             std::string_view third) {
    // The length test must come first: it keeps substr within the text and makes the ends_with
    // match start exactly where second ends. Only the joined text counts, so "abc" matches "ab",
    // "c", "" as well as "a", "bc", "".
    return joined.size() == first.size() + second.size() + third.size() &&
           joined.starts_with(first) && joined.substr(first.size()).starts_with(second) &&
           joined.ends_with(third);
}

std::optional<std::string_view> missingEntryHint(const RequiredEntries& entries) {
    const std::pair<std::string_view, std::string_view> checks[] = {
        {entries.category, "请输入库存品 种类"},
        {entries.productName, "请输入库存品 名称"},
        {entries.purchaseDate, "请输入 进货日期"},
        {entries.purchasePrice, "请输入 进货价"},
        {entries.quantity, "请输入 库存数量"},
    };
    for (const auto& [text, hint] : checks)
        if (text.empty()) return hint;
    return std::nullopt;
}

// "2008年5月7日" has 9 characters and passes the length test; "2008年12月" has 8 and fails it.
bool isEntryDate(std::string_view text) { return charCount(text) > 8 && isDate(text); }

bool isUnfinishedDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return false;
    // A point was found, so the text is not empty and back() is valid. "1.05" counts as finished,
    // and "10" never gets here.
    return text.back() == '.' || text.back() == '0';
}

bool stockItemExists(std::string_view category, std::string_view productName, std::string_view spec,
                     const std::vector<StockRow>& table, int count) {
    const std::string typed = std::string(category) + std::string(productName) + std::string(spec);
    const int rows = rowsOf(table, count);
    for (int i = 0; i < rows; ++i) {
        const StockRow& row = table[static_cast<std::size_t>(i)];
        if (joinsTo(typed, row.category, row.productName, row.spec)) return true;
    }
    return false;
}

int firstRowWithBarcode(std::string_view barcode, const std::vector<StockRow>& table, int count) {
    const int rows = rowsOf(table, count);
    for (int i = 0; i < rows; ++i)
        if (table[static_cast<std::size_t>(i)].barcode == barcode) return i;
    return -1;
}

std::vector<std::string_view> pickListValues(int mode, std::string_view category,
                                             std::string_view productName,
                                             const std::vector<StockRow>& table, int count) {
    std::vector<std::string_view> values;
    if (mode < 1 || mode > 3) return values;
    std::unordered_set<std::string_view> offered;
    const int rows = rowsOf(table, count);
    for (int i = 0; i < rows; ++i) {
        const StockRow& row = table[static_cast<std::size_t>(i)];
        std::string_view value = row.category;
        // Mode 3 passes through both filters, the category here and the name below.
        if (mode >= 2) {
            if (row.category != category) continue;
            value = row.productName;
        }
        if (mode == 3) {
            if (row.productName != productName) continue;
            value = row.spec;
        }
        // insert tells whether the value is new, so the vector keeps first-seen order while the
        // set drops repeats.
        if (!value.empty() && offered.insert(value).second) values.push_back(value);
    }
    return values;
}

std::string_view pickListHint(int mode) {
    switch (mode) {
        case 1: return "若有相同的、种类请选择、新增种类请输入";
        case 2: return "若有相同的、名称请选择、新增名称请输入";
        case 3: return "若有相同的、规格请选择、新增规格请输入";
        default: return "";
    }
}

double widestText(const std::vector<std::string_view>& texts,
                  const std::function<double(std::string_view)>& measure) {
    std::unordered_map<std::uint32_t, double> characterWidths;
    std::vector<std::pair<double, std::size_t>> sums;
    sums.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        double sum = 0;
        forEachCharacter(texts[i], [&](std::string_view character) {
            auto [width, added] = characterWidths.try_emplace(packed(character), 0.0);
            if (added) width->second = measure(character);
            sum += width->second;
        });
        sums.emplace_back(sum, i);
    }
    std::stable_sort(sums.begin(), sums.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    double widest = 0;
    for (const auto& [sum, index] : sums) {
        // The sums descend, so once one is no more than the widest, the later ones are too. With
        // sums 30, 28 and 20 and the first text measured at 29, the other two are not measured.
        if (sum <= widest) break;
        widest = std::max(widest, measure(texts[index]));
    }
    return widest;
}

std::optional<DateTexts> dateTextsOf(std::string_view text) {
    const std::optional<Date> date = parseDate(text);
    if (!date) return std::nullopt;
    return dateTextsOf(*date);
}

DateTexts dateTextsOf(const Date& date) {
    return {std::to_string(date.year) + "年", std::to_string(date.month) + "月",
            std::to_string(date.day) + "日"};
}

std::vector<std::string> pickerYears(int currentYear) {
    std::vector<std::string> years;
    // For 2024 the list runs from 2006 to 2025; for a year before 2005 it is empty.
    for (int year = kFirstPickerYear; year <= currentYear + 1; ++year)
        years.push_back(std::to_string(year) + "年");
    return years;
}

int shelfLifeChoice(std::string_view text) {
    // The result is the position in kShelfLifeChoices, and kUnlimitedShelfLife is such a position
    // too, so reordering the choices means changing it.
    for (std::size_t i = 0; i < kShelfLifeChoices.size(); ++i)
        if (text == kShelfLifeChoices[i]) return static_cast<int>(i);
    return -1;
}

bool directSaleOffered(std::string_view listPrice, std::string_view memberPrice,
                       std::string_view offerPrice) {
    // A price of "0" counts as given; only the empty text does not.
    return !listPrice.empty() || !memberPrice.empty() || !offerPrice.empty();
}

}  // namespace tallyro
