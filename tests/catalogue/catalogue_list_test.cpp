// The catalogue list's lines, its stored column switches and the ranking of
// the best sellers, without a window.
#include <set>

#include "catalogue/catalogue_list.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "stores/options_store.h"

namespace tallyro {
namespace {

using Shown = std::array<bool, kCatalogueListColumns>;

// Columns not named stay false through the empty initialiser; the numbers count from 0.
Shown onlyColumns(std::initializer_list<int> columns) {
    Shown shown{};
    for (int k : columns) shown[static_cast<std::size_t>(k)] = true;
    return shown;
}

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class CatalogueListTest : public ::testing::Test {
protected:
    // The catalogue is held in program-wide tables, so rows left by another test would otherwise
    // show up in this one's listing.
    void SetUp() override { resetCatalogueStore(); }
    void TearDown() override {
        resetCatalogueStore();
        // Only one test stores options, and it clears them itself at its start; this keeps its
        // choices from reaching later tests.
        resetNamedOptions();
    }
    // Returns the table's own row, so a test can fill further fields afterwards, even after adding
    // more rows.
    CatalogueRow& add(std::string barcode, std::string category, std::string name, std::string spec) {
        CatalogueRow& row = catalogueTable[static_cast<std::size_t>(catalogueCount++)];
        row.barcode = std::move(barcode);
        row.category = std::move(category);
        row.productName = std::move(name);
        row.spec = std::move(spec);
        return row;
    }
    // One text per row in table order. Call it after the rows are complete, because the texts are
    // made from the fields as they stand at that moment.
    std::vector<std::string> multiBuys() const {
        std::vector<std::string> texts;
        for (int i = 0; i < catalogueCount; ++i) texts.push_back(multiBuyText(catalogueTable[static_cast<std::size_t>(i)]));
        return texts;
    }
};

TEST_F(CatalogueListTest, ChineseAndAsciiCellsAreAlignedByCodePageBytesWithTheNewestProductFirst) {
    add("6901", "饮料", "可乐", "330ml");
    add("ABC123456", "零食", "Potato薯片", "大包");
    // The newest row comes first in the lines, while rows keeps ascending table order, so the two
    // run in opposite directions.
    const CatalogueListing all = buildCatalogueListing(onlyColumns({0, 1, 2, 3}), kAllCategories, multiBuys());
    // Widths: 9, 4, 10 and 5 bytes; every cell padded to its width + 2.
    const std::vector<std::string> expected = {
        "条码号" + spaces(5) + "分类" + spaces(2) + "名称" + spaces(8) + "规格" + spaces(3),
        "ABC123456" + spaces(2) + "零食" + spaces(2) + "Potato薯片" + spaces(2) + "大包" + spaces(3),
        "6901" + spaces(7) + "饮料" + spaces(2) + "可乐" + spaces(8) + "330ml" + spaces(2),
    };
    EXPECT_EQ(all.lines, expected);
    EXPECT_EQ(all.rows, (std::vector<int>{0, 1}));

    // The filter compares exactly and the widths follow the rows it keeps.
    const CatalogueListing drinks = buildCatalogueListing(onlyColumns({0, 2, 3}), "饮料", multiBuys());
    // Without the nine-byte barcode the column shrinks to its heading: 6 bytes + 2, so "6901"
    // takes four blanks.
    EXPECT_EQ(drinks.lines, (std::vector<std::string>{
                                "条码号" + spaces(2) + "名称" + spaces(2) + "规格" + spaces(3),
                                "6901" + spaces(4) + "可乐" + spaces(2) + "330ml" + spaces(2)}));
    // The trailing blank makes the category a different text; no product matches and only the
    // heading line is left.
    EXPECT_EQ(buildCatalogueListing(onlyColumns({0}), "饮料 ", multiBuys()).lines.size(), 1u);
}

TEST_F(CatalogueListTest, ALineBelongsToTheCatalogueRowCountedFromTheBottom) {
    add("1", "A", "甲", "");
    add("2", "B", "乙", "");
    add("3", "A", "丙", "");
    add("4", "A", "丁", "");
    const CatalogueListing listing = buildCatalogueListing(onlyColumns({2}), "A", multiBuys());
    ASSERT_EQ(listing.lines.size(), 4u);
    EXPECT_EQ(listing.rows, (std::vector<int>{0, 2, 3}));
    const int c = static_cast<int>(listing.lines.size());
    const char* names[] = {"", "丁", "丙", "甲"};
    for (int line = 1; line < c; ++line) {
        const int row = listing.rows[static_cast<std::size_t>(c - line - 1)];
        EXPECT_EQ(catalogueTable[static_cast<std::size_t>(row)].productName, names[line]);
        // The heading is 4 bytes wide, so the column takes 6 and each two-byte name is followed by
        // four blanks.
        EXPECT_EQ(listing.lines[static_cast<std::size_t>(line)], std::string(names[line]) + spaces(4));
    }
}

TEST_F(CatalogueListTest, WithEveryColumnHiddenEachLineIsEmpty) {
    add("1", "A", "甲", "");
    add("2", "B", "乙", "");
    add("3", "A", "丙", "");
    const CatalogueListing listing = buildCatalogueListing(Shown{}, kAllCategories, multiBuys());
    // Four lines are the heading and three products: hidden columns add neither text nor padding,
    // but the lines themselves must remain so that positions still match rows.
    EXPECT_EQ(listing.lines, std::vector<std::string>(4, ""));
}

TEST_F(CatalogueListTest, AStoredZeroMeansNoOfferAndNoTax) {
    CatalogueRow& zeroCount = add("1", "A", "甲", "");
    zeroCount.multiBuyCount = "0";
    zeroCount.multiBuyPrice = "5";
    zeroCount.taxAmount = "0";
    CatalogueRow& offer = add("2", "A", "乙", "");
    offer.multiBuyCount = "3";
    offer.multiBuyPrice = "100";
    offer.taxAmount = "0.5";
    CatalogueRow& zeroPrice = add("3", "A", "丙", "");
    zeroPrice.multiBuyCount = "2";
    zeroPrice.multiBuyPrice = "0";
    // Clearing runs before any offer text is made, as multiBuys() reads the cleared fields.
    for (int i = 0; i < catalogueCount; ++i) clearZeroOfferFields(catalogueTable[static_cast<std::size_t>(i)]);

    EXPECT_EQ(zeroCount.multiBuyCount, "");
    // Each field is cleared for its own zero only: the count goes and the price beside it stays.
    EXPECT_EQ(zeroCount.multiBuyPrice, "5");
    EXPECT_EQ(zeroCount.taxAmount, "");
    EXPECT_EQ(offer.taxAmount, "0.5");
    EXPECT_EQ(zeroPrice.multiBuyPrice, "");
    // An offer text needs both count and price; either one missing gives an empty text.
    EXPECT_EQ(multiBuys(), (std::vector<std::string>{"", "购买3件100元", ""}));
    const CatalogueListing listing = buildCatalogueListing(onlyColumns({8, 9}), kAllCategories, multiBuys());
    // lines[2] is the middle product. The offer text is 12 bytes and sets its column to 14 with
    // the gap; the tax column takes 6.
    EXPECT_EQ(listing.lines[2], "0.5" + spaces(3) + "购买3件100元" + spaces(2));
    // The newest product has neither tax nor offer, yet both columns keep their full width in
    // blanks.
    EXPECT_EQ(listing.lines[1], spaces(6) + spaces(14));
}

TEST_F(CatalogueListTest, ARemarkOfAHundredAndFiftyCharactersWidensItsColumnWithoutLimit) {
    std::string remark;
    for (int i = 0; i < 150; ++i) remark += "备";
    add("1", "A", "甲", "").remark = remark;
    add("2", "A", "乙", "").remark = "短";
    const CatalogueListing listing = buildCatalogueListing(onlyColumns({2, 11}), kAllCategories, multiBuys());
    ASSERT_EQ(listing.lines.size(), 3u);
    // The name column gives 4 + 2 from its heading, and 150 two-byte characters give 300 + 2 for
    // the remark.
    for (const std::string& line : listing.lines) EXPECT_EQ(byteWidth(line), 4u + 2 + 300 + 2);
    EXPECT_EQ(listing.lines[2], "甲" + spaces(4) + remark + spaces(2));
    // The short remark is 2 bytes, so 300 blanks bring it to the same 302.
    EXPECT_EQ(listing.lines[1], "乙" + spaces(4) + "短" + spaces(300));
}

TEST_F(CatalogueListTest, ColumnContentsFollowTheBoxes) {
    CatalogueRow& row = add("6901", "饮料", "可乐", "330ml");
    row.costPrice = "1.2";
    row.listPrice = "3";
    row.memberPrice = "2.8";
    row.offerPrice = "2.5";
    row.taxAmount = "0.1";
    row.soldQuantity = "12";
    row.remark = "冰";
    const std::vector<std::string> expected = {"6901", "饮料", "可乐", "330ml", "1.2", "3",
                                               "2.8",  "2.5",  "0.1",  "购买",  "12",  "冰"};
    // The offer column shows the text passed in, not one made from the row, whose offer fields are
    // empty here.
    for (int k = 0; k < kCatalogueListColumns; ++k)
        EXPECT_EQ(catalogueListCell(k, row, "购买"), expected[static_cast<std::size_t>(k)]) << k;
    EXPECT_STREQ(kCatalogueListHeadings[4], "出售成本");
    EXPECT_STREQ(kCatalogueListHeadings[9], "多件优惠价");
    EXPECT_STREQ(kCatalogueListHeadings[10], "卖出数量");
}

TEST_F(CatalogueListTest, TheLaterOfTwoStoredColumnChoicesWinsAndOtherLengthsAreIgnored) {
    resetNamedOptions();
    EXPECT_FALSE(storedCatalogueColumns().has_value());
    // The second full-length choice must win. The 11- and 13-digit texts after it are later still,
    // so they would show if length were not tested, and the entry of another name must not count.
    const std::pair<const char*, const char*> pairs[] = {
        {"出售勾选", "111111111111"}, {"售完列印", "1"}, {"出售勾选", "101010101012"},
        {"出售勾选", "00000000000"}, {"出售勾选", "0000000000000"}};
    for (const auto& [name, value] : pairs) {
        namedOptions[static_cast<std::size_t>(namedOptionCount)] = {name, value};
        ++namedOptionCount;
    }
    const auto stored = storedCatalogueColumns();
    ASSERT_TRUE(stored.has_value());
    // The last digit is 2 and comes back as 2: digits are kept as stored, not reduced to on and
    // off, so writing them out gives the same text.
    EXPECT_EQ(*stored, (std::array<int, 12>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2}));
    EXPECT_EQ(catalogueColumnsText(*stored), "101010101012");
}

// ---- Ranking ----

std::vector<CatalogueRow> products(std::initializer_list<std::pair<const char*, const char*>> sold) {
    std::vector<CatalogueRow> rows;
    for (const auto& [name, quantity] : sold) {
        CatalogueRow row;
        row.productName = name;
        row.soldQuantity = quantity;
        rows.push_back(row);
    }
    return rows;
}

// Unfilled places are skipped, so the length of the result is the number of places taken. The
// quantity is cut to a whole number for the comparison.
std::vector<std::string> placeNames(const SalesRanking& ranking) {
    std::vector<std::string> names;
    for (const auto& place : ranking.places)
        if (place) names.push_back(place->name + " " + std::to_string(static_cast<int>(place->quantity)));
    return names;
}

// Two best sellers of equal quantity once filled every place in turn and
// hid the third; each product now takes one place.
TEST(SalesRanking, EqualQuantitiesTakeOnePlaceEachInTableOrder) {
    const auto rows = products({{"A", "10"}, {"B", "10"}, {"C", "5"}});
    const SalesRanking ranking = rankBySales(rows, 3);
    EXPECT_EQ(ranking.total, 25);
    EXPECT_EQ(placeNames(ranking), (std::vector<std::string>{"A 10", "B 10", "C 5"}));
}

TEST(SalesRanking, SixteenOfManyTiedProductsEachShownOnce) {
    std::vector<CatalogueRow> rows;
    for (int i = 0; i < 40; ++i) {
        CatalogueRow row;
        row.productName = "P" + std::to_string(i);
        // Every third product from P0 to P39 sells 547, which makes 14 tied leaders; the remaining
        // two of the 16 places go to the first products that sold 20.
        row.soldQuantity = i % 3 == 0 ? "547" : "20";
        rows.push_back(row);
    }
    const auto names = placeNames(rankBySales(rows, 40));
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names.front(), "P0 547");
    EXPECT_EQ(names[13], "P39 547");
    EXPECT_EQ(names[14], "P1 20");
    // A set drops duplicates, so 16 distinct names prove that no product took two places.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 16u);
}

TEST(SalesRanking, TheBestSellerIsShownOnceWhereverItStands) {
    // The best seller stands last in the table, so it must move to the front without appearing
    // again in its own position.
    const auto rows = products({{"A", "5"}, {"B", "3"}, {"C", "2"}, {"D", "9"}});
    EXPECT_EQ(placeNames(rankBySales(rows, 4)),
              (std::vector<std::string>{"D 9", "A 5", "B 3", "C 2"}));
}

TEST(SalesRanking, NothingSoldGivesOnePlaceAndQuantitiesAreReadLeniently) {
    const auto none = products({{"A", "0"}, {"B", ""}, {"C", "abc"}});
    // When every quantity reads as 0, including the empty and the unreadable text, just the first
    // row takes a place.
    EXPECT_EQ(placeNames(rankBySales(none, 3)), (std::vector<std::string>{"A 0"}));
    const auto lenient = products({{"A", "12件"}, {"B", "-3"}, {"C", "1e1"}});
    const SalesRanking ranking = rankBySales(lenient, 3);
    // 12 - 3 + 10: the negative quantity lowers the total, but its product gets no place.
    EXPECT_EQ(ranking.total, 19);
    EXPECT_EQ(placeNames(ranking), (std::vector<std::string>{"A 12", "C 10"}));
    // With no rows in use even the first place stays empty, unlike the case of rows that sold
    // nothing.
    EXPECT_FALSE(rankBySales(lenient, 0).places[0].has_value());
}

TEST(SalesRanking, OnlyTheRowsInUseCount) {
    const auto rows = products({{"A", "1"}, {"B", "2"}, {"C", "99"}});
    // The third row would lead with 99, but a count of 2 keeps it out of the ranking.
    EXPECT_EQ(placeNames(rankBySales(rows, 2)), (std::vector<std::string>{"B 2", "A 1"}));
}

}  // namespace
}  // namespace tallyro
