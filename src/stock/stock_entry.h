// The rules of the stock window's entry panel that need no window: the
// entries it asks for in turn, its dates, the existing-item and barcode
// searches over the stock, the values of the pick list, the date pickers'
// texts and the shelf-life choices.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "stores/stock_store.h"

namespace tallyro {

// The hint of the barcode field, shown again after the panel is emptied.
inline constexpr const char* kStockBarcodeHint =
    "若有条码枪，直接刷入商品编号，出售时自动查询记录中的商品记录档案，若无可不用输入 (建议使用)";

// The entries a stock item needs, in the order the panel asks for them.
struct RequiredEntries {
    std::string_view category, productName, purchaseDate, purchasePrice, quantity;
};

// The hint naming the first entry that is empty, or nothing when every one
// is given (a text of blanks counts as given).
std::optional<std::string_view> missingEntryHint(const RequiredEntries& entries);

// A date of the entry panel: more than 8 characters that read as a real
// date ("2008年12月" is refused).
bool isEntryDate(std::string_view text);

// A price being typed whose last character may still change its value: it
// ends in the point or, after the point, in a zero ("12.", "1.0", "1.50"),
// so tidying it now would lose what is typed next.
bool isUnfinishedDecimal(std::string_view text);

// Whether `joined` is `first`, `second` and `third` one after another: a
// stock key compared without joining its parts.
bool joinsTo(std::string_view joined, std::string_view first, std::string_view second,
             std::string_view third);

// Whether a stock row holds the item: its category, name and spec joined
// without a separator equal the three texts joined the same way.
bool stockItemExists(std::string_view category, std::string_view productName, std::string_view spec,
                     const std::vector<StockRow>& table, int count);

// The first row whose barcode is exactly `barcode`, or -1.
int firstRowWithBarcode(std::string_view barcode, const std::vector<StockRow>& table, int count);

// What the pick list offers in mode 1 (the categories), 2 (the names of
// `category`) or 3 (the specs of `category` and `productName`): each
// non-empty text once, compared exactly, in table order.  Any other mode
// offers nothing.  The views point into the table.
std::vector<std::string_view> pickListValues(int mode, std::string_view category,
                                             std::string_view productName,
                                             const std::vector<StockRow>& table, int count);

// The hint of a pick-list mode ("" for an unknown mode).
std::string_view pickListHint(int mode);

// The widest of `texts` as `measure` gives it (in twips), measuring few:
// each character is measured once, the texts are taken in the order of
// their characters' sum and measured until that sum is no more than the
// widest found.  In fonts whose characters are whole twips wide (the
// mono-spaced face of 宋体) this is the widest; otherwise a text left
// unmeasured is wider by less than a twip for every two characters.
double widestText(const std::vector<std::string_view>& texts,
                  const std::function<double(std::string_view)>& measure);

// ---- Date pickers ----

// The three list texts of a picker: "2008年", "5月", "7日"; the bare "年",
// "月" and "日" stand for a part not chosen yet.
struct DateTexts {
    std::string year, month, day;
    std::string joined() const { return year + month + day; }
};

// The texts of a complete date, or nothing when the text is not one.
std::optional<DateTexts> dateTextsOf(std::string_view text);
DateTexts dateTextsOf(const Date& date);

// The picker's years: "2006年" to the year after `currentYear`.
std::vector<std::string> pickerYears(int currentYear);

// ---- Shelf life ----

inline constexpr std::array<const char*, 12> kShelfLifeChoices = {
    "7天", "30天", "60天", "180天", "6个月", "10个月", "12个月", "1年", "2年", "3年", "4年", "无限"};
inline constexpr int kUnlimitedShelfLife = 11;

// The index of the choice whose caption is `text`, or -1.
int shelfLifeChoice(std::string_view text);

// ---- Sale prices ----

// The direct sale is offered once a list, member or offer price is given.
bool directSaleOffered(std::string_view listPrice, std::string_view memberPrice,
                       std::string_view offerPrice);

}  // namespace tallyro
