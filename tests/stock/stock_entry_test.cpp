// The entry panel's rules without a window: the entries asked for in turn,
// the dates it accepts, the unfinished prices, the item and barcode
// searches, the pick list's values, the pickers' texts and the shelf life.
#include "stock/stock_entry.h"

#include <gtest/gtest.h>

#include <functional>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::Stock;
using test::stockRows;

// Checks the entry panel's rules as plain function calls on literal texts and small stock tables,
// with no window opened. Functions that search a table take a record count beside it, and several
// tests pass a smaller count to show that rows past it are ignored. Text width is supplied by a
// fake measure that logs what it is asked, so the tests can check the amount of measuring as well
// as the result. Failed searches answer with -1, an empty list or an empty optional, depending on
// the function.
TEST(MissingEntry, NamesTheFirstEmptyEntryInTheOrderTheyAreAskedFor) {
    struct Case {
        RequiredEntries entries;
        const char* hint;
    };
    // Several rows leave more than one entry empty to fix the order: with price and quantity both
    // missing, the price is asked for first. The second row shows that a missing category is
    // reported even when the rest is filled in.
    const Case cases[] = {
        {{"", "", "", "", ""}, "请输入库存品 种类"},
        {{"", "饼干", "2008年1月1日", "1", "2"}, "请输入库存品 种类"},
        {{"食品", "", "", "", ""}, "请输入库存品 名称"},
        {{"食品", "饼干", "", "1", "2"}, "请输入 进货日期"},
        {{"食品", "饼干", "2008年1月1日", "", ""}, "请输入 进货价"},
        {{"食品", "饼干", "2008年1月1日", "1", ""}, "请输入 库存数量"},
    };
    for (const Case& c : cases) EXPECT_EQ(missingEntryHint(c.entries), c.hint) << c.hint;
}

TEST(MissingEntry, NothingIsMissingWhenEveryEntryHoldsATextBlanksIncluded) {
    EXPECT_EQ(missingEntryHint({"食品", "饼干", "2008年1月1日", "1", "2"}), std::nullopt);
    // Only an empty text counts as missing; a plain space or a full-width space passes.
    EXPECT_EQ(missingEntryHint({" ", "　", " ", " ", " "}), std::nullopt);
}

// The length is counted in characters, not bytes: "2008年1月1日" has 9 and passes, "2008年12月" has 8
// and fails, and "08年1月1日" has 7 though it takes 13 bytes in UTF-8. 29 February 2009 is long
// enough but does not exist. Slashes are accepted as separators.
TEST(EntryDate, IsLongerThanEightCharactersAndARealDate) {
    const std::pair<const char*, bool> cases[] = {
        {"2008年1月1日", true},   {"2008年12月31日", true}, {"2008年2月29日", true},
        {"2009年2月29日", false}, {"2008年12月", false},    {"2008年", false},
        {"", false},             {"明天", false},          {"2008/12/1", true},
        {"08年1月1日", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(isEntryDate(text), valid) << text;
}

// "1.0" may be on its way to "1.05", so it is still unfinished, while "1.05" ends in another digit
// and "10" has no point for its zero to follow.
TEST(UnfinishedDecimal, APointOrATrailingZeroAfterItMayStillChange) {
    const std::pair<const char*, bool> cases[] = {
        {"12.", true}, {".", true},   {"1.0", true},  {"1.50", true}, {"0.0", true},
        {"12", false}, {"10", false}, {"1.05", false}, {"1.5", false}, {"0", false},
    };
    for (const auto& [text, unfinished] : cases) EXPECT_EQ(isUnfinishedDecimal(text), unfinished) << text;
}

TEST(ItemExists, ComparesTheJoinedKeyExactly) {
    const std::vector<StockRow> table = stockRows({{.category = "食品", .name = "饼干", .spec = "小包"},
                                                   {.category = "Food", .name = "Tea", .spec = ""}});
    EXPECT_TRUE(stockItemExists("食品", "饼干", "小包", table, 2));
    EXPECT_TRUE(stockItemExists("食品", "饼", "干小包", table, 2));  // the same joined key
    EXPECT_TRUE(stockItemExists("Food", "Tea", "", table, 2));
    // Letter case matters, and on the next line a missing spec does not match a record that has
    // one.
    EXPECT_FALSE(stockItemExists("food", "Tea", "", table, 2));
    EXPECT_FALSE(stockItemExists("食品", "饼干", "", table, 2));
    EXPECT_FALSE(stockItemExists("Food", "Tea", "", table, 1));  // beyond the count
    // With a count of 0 nothing is compared, so three empty texts find no match.
    EXPECT_FALSE(stockItemExists("", "", "", table, 0));
}

// The result is a row index, -1 for none. Rows 1 and 2 share "6901" and the lower one wins. Case
// and a trailing blank both prevent a match, and a count of 1 leaves just "690a" to search.
TEST(BarcodeRow, IsTheFirstExactMatchInStockOrder) {
    const std::vector<StockRow> table =
        stockRows({{.barcode = "690a"}, {.barcode = "6901"}, {.barcode = "6901", .name = "second"}});
    EXPECT_EQ(firstRowWithBarcode("6901", table, 3), 1);
    EXPECT_EQ(firstRowWithBarcode("690A", table, 3), -1);
    EXPECT_EQ(firstRowWithBarcode("6901 ", table, 3), -1);
    EXPECT_EQ(firstRowWithBarcode("6901", table, 1), -1);
}

// The rows of the pick list's own example.
std::vector<StockRow> threeRows() {
    // The first two rows differ in spec alone, so their category and name must each be offered
    // once. The last row has an empty spec, which must not turn into an empty choice.
    return stockRows({{.category = "食品", .name = "饼干", .spec = "小包"},
                      {.category = "食品", .name = "饼干", .spec = "大包"},
                      {.category = "日用", .name = "牙刷", .spec = ""}});
}

// Mode 1 lists categories, mode 2 the names within a category, and mode 3 the specs within a
// category and name. The two text arguments narrow the rows by exact comparison, so "食品 " with a
// trailing blank finds nothing.
TEST(PickList, OffersEachCategoryNameOrSpecOnceInTableOrder) {
    const std::vector<StockRow> table = threeRows();
    using Values = std::vector<std::string_view>;
    // The results are views, which own no text, so the table stays in a local variable while they
    // are compared.
    EXPECT_EQ(pickListValues(1, "", "", table, 3), (Values{"食品", "日用"}));
    EXPECT_EQ(pickListValues(2, "食品", "", table, 3), (Values{"饼干"}));
    EXPECT_EQ(pickListValues(3, "食品", "饼干", table, 3), (Values{"小包", "大包"}));
    EXPECT_EQ(pickListValues(3, "日用", "牙刷", table, 3), Values{});
    EXPECT_EQ(pickListValues(3, "日用", "饼干", table, 3), Values{});  // the name of another category
    EXPECT_EQ(pickListValues(2, "食品 ", "", table, 3), Values{});
    // The count of 2 hides the third row and its category "日用".
    EXPECT_EQ(pickListValues(1, "", "", table, 2), (Values{"食品"}));
    // Modes outside 1 to 3 give an empty list, not an error.
    EXPECT_EQ(pickListValues(0, "", "", table, 3), Values{});
    EXPECT_EQ(pickListValues(4, "", "", table, 3), Values{});
}

// Duplicates are dropped by exact text: the second "Tea" goes, "tea" stays, and the order is that
// of first appearance.
TEST(PickList, KeepsTextsThatDifferOnlyInLetterCase) {
    const std::vector<StockRow> table = stockRows({{.category = "Tea"}, {.category = "tea"}, {.category = "Tea"}});
    EXPECT_EQ(pickListValues(1, "", "", table, 3), (std::vector<std::string_view>{"Tea", "tea"}));
}

TEST(PickList, EachModeHasItsHint) {
    EXPECT_EQ(pickListHint(1), "若有相同的、种类请选择、新增种类请输入");
    EXPECT_EQ(pickListHint(2), "若有相同的、名称请选择、新增名称请输入");
    EXPECT_EQ(pickListHint(3), "若有相同的、规格请选择、新增规格请输入");
    EXPECT_EQ(pickListHint(0), "");
}

// A measure of made-up widths: "一" 20, ASCII letters 10, except that
// "fi" together is as wide as one letter (narrower than its characters).
struct FakeMeasure {
    // The texts measured so far, in call order; they are copied because the view passed in may not
    // outlive the call.
    std::vector<std::string> asked;
    double operator()(std::string_view text) {
        asked.emplace_back(text);
        double width = 0;
        for (std::size_t at = 0; at < text.size();) {
            // The pair is tested before single characters, otherwise "fi" would be measured as 20
            // and never come out narrower than its letters.
            if (text.substr(at).starts_with("fi")) {
                width += 10;
                at += 2;
            } else if (text.substr(at).starts_with("一")) {
                width += 20;
                // "一" takes three bytes in UTF-8; a smaller step would land inside the character
                // and count its remaining bytes as letters.
                at += 3;
            } else {
                width += 10;
                at += 1;
            }
        }
        return width;
    }
};

TEST(WidestText, MeasuresEachCharacterOnceAndTheTextsOnlyWhileTheyCanBeWider) {
    FakeMeasure fake;
    const std::vector<std::string_view> texts = {"ab", "一一a", "一b", "一一b", "abc"};
    // std::ref makes the calls land in this very object; a copy would collect the log and leave
    // fake.asked empty. The character sums are 20, 50, 30, 50 and 30, and "一一a" really measures
    // 50, so no other text can be wider and the rest are not measured.
    EXPECT_EQ(widestText(texts, std::ref(fake)), 50);
    // The characters, then the texts of the largest sum until one is as wide.
    EXPECT_EQ(fake.asked, (std::vector<std::string>{"a", "b", "一", "c", "一一a"}));
}

TEST(WidestText, ATextNarrowerThanItsCharactersLetsTheNextBeMeasured) {
    FakeMeasure fake;
    // "fifi" has the largest character sum, 40, but measures 20, so "abc" with a sum of 30 could
    // still win and is measured next. It reaches 30, and "ab" with a sum of 20 is not asked about.
    EXPECT_EQ(widestText({"fifi", "abc", "ab"}, std::ref(fake)), 30);
    EXPECT_EQ(fake.asked.back(), "abc");
    EXPECT_EQ(widestText({}, std::ref(fake)), 0);
    EXPECT_EQ(widestText({""}, std::ref(fake)), 0);
}

// Each part keeps its unit character, so joining the three gives back the date text. A date with a
// missing part yields no parts at all.
TEST(DatePicker, TextsOfACompleteDateOnly) {
    const std::optional<DateTexts> parts = dateTextsOf("2008年5月7日");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->year, "2008年");
    EXPECT_EQ(parts->month, "5月");
    EXPECT_EQ(parts->day, "7日");
    EXPECT_EQ(parts->joined(), "2008年5月7日");
    EXPECT_FALSE(dateTextsOf("2008年"));
    EXPECT_FALSE(dateTextsOf("2008年5月"));
    // A Date value is already complete, so this overload returns the texts directly, without an
    // optional.
    EXPECT_EQ(dateTextsOf(Date{2012, 12, 31}).joined(), "2012年12月31日");
}

TEST(DatePicker, YearsRunFrom2006ToTheYearAfterThisOne) {
    const std::vector<std::string> years = pickerYears(2031);
    // 2006 to 2032 with both ends included makes 27 entries.
    ASSERT_EQ(years.size(), 27u);
    EXPECT_EQ(years.front(), "2006年");
    EXPECT_EQ(years.back(), "2032年");
    EXPECT_EQ(pickerYears(2006), (std::vector<std::string>{"2006年", "2007年"}));
}

TEST(ShelfLife, EachCaptionHasItsIndex) {
    // The index is the caption's position in kShelfLifeChoices, so reordering that table changes
    // the results; the next line pins "10个月" to 5.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(shelfLifeChoice(kShelfLifeChoices[static_cast<std::size_t>(i)]), i);
    EXPECT_EQ(shelfLifeChoice("10个月"), 5);
    EXPECT_EQ(shelfLifeChoice("无限"), kUnlimitedShelfLife);
    EXPECT_EQ(shelfLifeChoice(""), -1);
    EXPECT_EQ(shelfLifeChoice("8天"), -1);
    // The caption must match exactly; a trailing blank is enough to give -1.
    EXPECT_EQ(shelfLifeChoice("1年 "), -1);
}

// One non-empty price out of the three is enough, and it is not checked for being a number: a
// single blank counts as a price.
TEST(DirectSale, IsOfferedByAListMemberOrOfferPrice) {
    EXPECT_FALSE(directSaleOffered("", "", ""));
    EXPECT_TRUE(directSaleOffered("5", "", ""));
    EXPECT_TRUE(directSaleOffered("", "4", ""));
    EXPECT_TRUE(directSaleOffered("", "", "3"));
    EXPECT_TRUE(directSaleOffered(" ", "", ""));
}

}  // namespace
}  // namespace tallyro
