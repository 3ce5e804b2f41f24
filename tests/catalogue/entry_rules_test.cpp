// The entry form's rules without a window: tidied numbers, complete
// deadlines and the deadline box's year and day lists; and the stock
// materials: the picker's lines and filters, the name list, and the count,
// cost and shared identity of the material rows.
#include "catalogue/entry_rules.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_list.h"
#include "catalogue/material_picker.h"
#include "platform/codepage.h"
#include "stores/stock_store.h"

namespace tallyro {
namespace {

// Reading stops at the first character that cannot continue the number, so "3.2.1" gives 3.2 and
// "12.5元" gives 12.5. An exponent is accepted, and text without a leading number becomes "0",
// never an empty text.
TEST(EntryRules, ANumberIsTidiedToItsPlainValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"012", "12"}, {"1.50", "1.5"}, {"5.", "5"},   {".", "0"},        {"3.2.1", "3.2"},
        {" ", "0"},    {"0", "0"},      {"1e3", "1000"}, {"12.5元", "12.5"}, {"abc", "0"},
    };
    for (const auto& [typed, tidied] : cases) EXPECT_EQ(tidiedNumber(typed), tidied) << typed;
}

// Both conditions matter. "2010/1/1" is a real date but has exactly eight characters, while
// "2010年2月30日" is long enough but names no real day. "2010年1月1日" has nine characters and just
// passes.
TEST(EntryRules, ADeadlineIsCompleteOnlyAsARealDateOfMoreThanEightCharacters) {
    const std::pair<const char*, bool> cases[] = {
        {"2010年2月28日", true}, {"2010年2月30日", false}, {"2010年12月", false}, {"2012年", false},
        {"2010年1月1日", true},  {"2010/1/1", false},      {"2010/10/10", true},  {"", false},
        {"2012年2月29日", true}, {"2011年2月29日", false}, {"明天", false},
    };
    for (const auto& [text, complete] : cases) EXPECT_EQ(isCompleteDeadline(text), complete) << text;
}

// The list starts at 2006 whatever the current year: 2006 to 2026 + 6 makes 27 entries.
TEST(EntryRules, TheYearsReachSixYearsPastTheCurrentOne) {
    const std::vector<std::string> years = deadlineYears(2026);
    ASSERT_EQ(years.size(), 27u);
    EXPECT_EQ(years.front(), "2006年");
    EXPECT_EQ(years.back(), "2032年");
    EXPECT_EQ(deadlineYears(2006).back(), "2012年");
}

TEST(EntryRules, TheDayListHoldsTheDaysOfTheChosenMonth) {
    struct Case { const char* year; const char* month; std::size_t days; };
    // 2000 and 1900 test the century rule: a year divisible by 100 is a leap year only if 400
    // divides it too. A year or month without its number, or a month past 12, gives an empty list.
    const Case cases[] = {{"2012年", "2月", 29}, {"2011年", "2月", 28}, {"2000年", "2月", 29},
                          {"1900年", "2月", 28}, {"2025年", "4月", 30}, {"2025年", "12月", 31},
                          {"年", "2月", 0},      {"2025年", "月", 0},   {"2025年", "13月", 0}};
    for (const auto& c : cases) {
        const std::vector<std::string> days = dayItems(c.year, c.month);
        ASSERT_EQ(days.size(), c.days) << c.year << c.month;
        // front() and back() must not be called on an empty list.
        if (c.days == 0) continue;
        EXPECT_EQ(days.front(), "1日");
        EXPECT_EQ(days.back(), std::to_string(c.days) + "日");
    }
}

// ---- Stock materials ----

class MaterialPickerTest : public ::testing::Test {
protected:
    // The stock tables are program-wide, so they are emptied on both sides of each test; row
    // numbers in the expectations count from 0.
    void SetUp() override { resetStockStore(); }
    void TearDown() override { resetStockStore(); }
    // Adds a row the way a window does, raising stockCount along with it. The barcode carries the
    // row number, so a line can be traced back to its row.
    StockRow& add(std::string category, std::string name, std::string price = "1") {
        const std::size_t at = static_cast<std::size_t>(stockCount++);
        StockRow& row = stockTable[at];
        row.barcode = "B" + std::to_string(at);
        row.category = std::move(category);
        row.productName = std::move(name);
        row.purchasePrice = std::move(price);
        // The key is taken after the fields are filled; taken earlier it would not describe this
        // row.
        copyKey(row, stockKeys[at]);
        return row;
    }
};

TEST_F(MaterialPickerTest, TheFiltersTakeRowsExactlyAndAllCategoriesIgnoresTheName) {
    add("饮料", "可乐");
    add("饮料", "雪碧");
    add("零食", "可乐");
    add("Drinks", "Cola");
    struct Case { const char* category; const char* name; std::vector<int> rows; };
    // The first two cases show that the name is ignored when no single category is chosen. An
    // empty name is a filter like any other and matches nothing here, and letter case counts in
    // both fields.
    const Case cases[] = {
        {kAllCategories, "雪碧", {0, 1, 2, 3}},
        {kNoStockCategory, "可乐", {0, 1, 2, 3}},
        {"饮料", kNoStockName, {0, 1}},
        {"饮料", "可乐", {0}},
        {"饮料", "", {}},
        {"drinks", kNoStockName, {}},
        {"Drinks", "cola", {}},
    };
    for (const auto& c : cases) {
        const MaterialPicker picker = buildMaterialPicker(c.category, c.name);
        EXPECT_EQ(picker.rows, c.rows) << c.category << " " << c.name;
        // The heading line is there even when no row passes the filter.
        EXPECT_EQ(picker.lines.size(), c.rows.size() + 1);
    }
}

TEST_F(MaterialPickerTest, LinesReadHeadingThenTheRowsBottomUpPaddedByCodePageBytes) {
    add("饮料", "A");
    add("饮料", "B").expiryReminder = "1";
    add("饮料", "C").remark = "冷藏";
    const MaterialPicker picker = buildMaterialPicker(kAllCategories, kNoStockName);
    ASSERT_EQ(picker.lines.size(), 4u);
    // The barcode column is as wide as its heading (six bytes), the name
    // column as its heading (four): each + 2.
    EXPECT_TRUE(picker.lines[0].starts_with("条码号  分类  名称  规格"));
    // "B2" is 2 bytes in a column of 6 + 2, hence six blanks. The last row added comes directly
    // under the heading.
    EXPECT_TRUE(picker.lines[1].starts_with("B2      饮料  C     "));
    EXPECT_TRUE(picker.lines[2].starts_with("B1      饮料  B     "));
    EXPECT_TRUE(picker.lines[3].starts_with("B0      饮料  A     "));
    // The mark appears only for the row whose reminder is "1"; the row that left it empty shows
    // none.
    EXPECT_NE(picker.lines[2].find("开"), std::string::npos);
    EXPECT_EQ(picker.lines[3].find("开"), std::string::npos);
    // Every line is as wide as the heading in code-page bytes.
    for (const std::string& line : picker.lines) EXPECT_EQ(byteWidth(line), byteWidth(picker.lines[0]));
}

TEST_F(MaterialPickerTest, ARemarkOfThreeHundredBytesWidensItsColumnUncut) {
    const std::string remark(300, 'r');
    add("饮料", "可乐").remark = remark;
    const MaterialPicker picker = buildMaterialPicker(kAllCategories, kNoStockName);
    ASSERT_EQ(picker.lines.size(), 2u);
    // The remark is the last column, so the line ends in its 300 bytes and the two blanks of the
    // gap.
    EXPECT_EQ(picker.lines[1].substr(picker.lines[1].size() - 302), remark + "  ");
    EXPECT_EQ(byteWidth(picker.lines[0]), byteWidth(picker.lines[1]));
}

TEST_F(MaterialPickerTest, CategoriesAndNamesAreReadFromEveryRowNotOnlyTheFirstTenThousand) {
    // The rows that matter are placed behind 12000 equal ones, so a scan that stopped early would
    // miss the second category and the second name.
    for (int i = 0; i < 12000; ++i) add("饮料", "水");
    add("零食", "薯片");
    add("饮料", "可乐");
    EXPECT_EQ(distinctStockCategories(), (std::vector<std::string>{"饮料", "零食"}));
    EXPECT_EQ(stockNamesNewestFirst("饮料"), (std::vector<std::string>{"可乐", "水"}));
    // The rows before it are numbered 0 to 11999, so the only snack is row 12000.
    EXPECT_EQ(buildMaterialPicker("零食", kNoStockName).rows, (std::vector<int>{12000}));
}

TEST_F(MaterialPickerTest, TheNameListPutsTheNameMetFirstLastAndSkipsEmptyNames) {
    add("饮料", "可乐");
    add("饮料", "雪碧");
    add("饮料", "可乐");
    add("饮料", "");
    add("饮料 ", "绿茶");
    add("饮料", "Cola");
    add("饮料", "cola");
    // Names run from the one first met last to the one first met first. The repeated 可乐 does not
    // move forward, the category with a trailing blank is a different one, and the two spellings
    // of Cola are separate names.
    EXPECT_EQ(stockNamesNewestFirst("饮料"), (std::vector<std::string>{"cola", "Cola", "雪碧", "可乐"}));
    EXPECT_TRUE(stockNamesNewestFirst("零食").empty());
}

MaterialRow material(std::string barcode, std::string category, std::string name, std::string spec,
                     std::string price) {
    return {std::move(barcode), std::move(category), std::move(name), std::move(spec), std::move(price)};
}

TEST(MaterialTotals, CountedRowsAreSummedLenientlyAndGiveTheSharedIdentity) {
    // Rows are filled with gaps between them, so the totals must look at every row and not stop at
    // the first empty one.
    std::array<MaterialRow, kMaterialRows> rows;
    rows[0] = material("1", "饮料", "可乐", "600ml", "10");
    rows[2] = material("2", "饮料", "雪碧", "600ml", "2.5");
    rows[5] = material("3", "饮料", "芬达", "600ml", "abc");
    rows[7] = material("4", "零食", "薯片", "大包", "");  // no price: not counted
    const MaterialTotals totals = materialTotals(rows);
    EXPECT_EQ(totals.count, 3);
    // 10 + 2.5 + 0: a price that cannot be read still counts its row but adds nothing.
    EXPECT_DOUBLE_EQ(totals.cost, 12.5);
    // Tested with ASSERT because the lines below dereference it.
    ASSERT_TRUE(totals.identity);
    // A field is kept only where all counted rows agree. The barcodes and names differ and come
    // back empty; the category survives because the row without a price, which has another one,
    // takes no part.
    EXPECT_EQ(totals.identity->barcode, "");
    EXPECT_EQ(totals.identity->category, "饮料");
    EXPECT_EQ(totals.identity->productName, "");
    EXPECT_EQ(totals.identity->spec, "600ml");
}

TEST(MaterialTotals, NoCountedRowGivesNoIdentity) {
    std::array<MaterialRow, kMaterialRows> rows;
    // A fully named material without a price is still not counted, so it lends its identity to
    // nothing.
    rows[3] = material("1", "饮料", "可乐", "600ml", "");
    const MaterialTotals totals = materialTotals(rows);
    EXPECT_EQ(totals.count, 0);
    EXPECT_EQ(totals.cost, 0);
    EXPECT_FALSE(totals.identity);
}

}  // namespace
}  // namespace tallyro
