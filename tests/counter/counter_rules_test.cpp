// The counter's rules that need no window: the line a product enters as,
// the barcode lookup, the pick list's lines, the picture grid's geometry and
// files, and the sale table's geometry.
#include <gtest/gtest.h>

#include <algorithm>

#include "counter/line_pricing.h"
#include "counter/pick_list.h"
#include "counter/picture_grid.h"
#include "counter/sale_line.h"
#include "counter/sale_table.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

class CounterRulesTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetCatalogueStore();
    }
    void TearDown() override {
        resetCatalogueStore();
        StoreTest::TearDown();
    }
    CatalogueRow& add(std::string barcode, std::string category = "c", std::string name = "n",
                      std::string spec = "s") {
        CatalogueRow& row = catalogueTable[static_cast<std::size_t>(catalogueCount++)];
        row.barcode = std::move(barcode);
        row.category = std::move(category);
        row.productName = std::move(name);
        row.spec = std::move(spec);
        return row;
    }
};

// ---- A new line ----

TEST_F(CounterRulesTest, ANewLineTakesTheOfferElseTheListPriceAndKeepsOnlyRealOffersAndTaxes) {
    struct Case {
        const char* name;
        std::string list, offer, count, multiPrice, tax;
        std::string amount, countCell, multiPriceCell, taxCell;
        bool taxed;
    };
    const Case cases[] = {
        {"no offer", "12.5", "", "", "", "", "12.5", "0", "0", "0", false},
        {"offer", "40", "10", "", "", "", "10", "0", "0", "0", false},
        {"offer 0 still counts", "40", "0", "", "", "", "0", "0", "0", "0", false},
        {"multi-buy count 1", "40", "", "1", "30", "", "40", "0", "0", "0", false},
        {"multi-buy count 3", "40", "", "3", "100", "", "40", "3", "100", "0", false},
        {"tax 1", "40", "", "", "", "1", "40", "0", "0", "0", false},
        {"tax 2", "40", "", "", "", "2", "40", "0", "0", "2", true},
        {"text that is no number", "abc", "", "", "", "", "0", "0", "0", "0", false},
    };
    for (const Case& c : cases) {
        CatalogueRow row;
        row.barcode = "b";
        row.listPrice = c.list;
        row.offerPrice = c.offer;
        row.multiBuyCount = c.count;
        row.multiBuyPrice = c.multiPrice;
        row.taxAmount = c.tax;
        row.costPrice = "x";
        row.pictureFile = "p.png";
        const SaleLine line = newSaleLine(row, 7, "2026年3月8日");
        EXPECT_EQ(line.amount.text(), c.amount) << c.name;
        EXPECT_EQ(line.prices[salePrice::multiBuyCount].text(), c.countCell) << c.name;
        EXPECT_EQ(line.prices[salePrice::multiBuyPrice].text(), c.multiPriceCell) << c.name;
        EXPECT_EQ(line.prices[salePrice::tax].text(), c.taxCell) << c.name;
        EXPECT_EQ(chargesTax(row), c.taxed) << c.name;
        EXPECT_EQ(line.quantity, 1);
        EXPECT_EQ(line.cost.text(), "0") << "a cost that is no number counts 0";
        EXPECT_EQ(line.catalogueIndex, 7);
        EXPECT_EQ(line.picture, "p.png");
        EXPECT_EQ(line.date, "2026年3月8日");
    }
}

TEST_F(CounterRulesTest, TheBarcodeLookupIsExact) {
    add("A1");
    add("a1");
    add("A1 ");
    add("A1");
    EXPECT_EQ(rowsWithBarcode("A1"), (std::vector<int>{0, 3}));
    EXPECT_EQ(rowsWithBarcode("a1"), (std::vector<int>{1}));
    EXPECT_TRUE(rowsWithBarcode("A").empty());
    EXPECT_EQ(barcodeOutcome(0), BarcodeOutcome::NotFound);
    EXPECT_EQ(barcodeOutcome(1), BarcodeOutcome::One);
    EXPECT_EQ(barcodeOutcome(2), BarcodeOutcome::Several);
}

// ---- The pick list ----

TEST_F(CounterRulesTest, TheMultiBuyTextNeedsCountAndPrice) {
    EXPECT_EQ(multiBuyText("3", "100"), "购买3件100元");
    EXPECT_EQ(multiBuyText("3", ""), "");
    EXPECT_EQ(multiBuyText("", "100"), "");
}

// The offer column shows a multi-piece offer only where the sale gives it:
// a count above 1 and a group price above 0.
TEST_F(CounterRulesTest, ThePickListShowsTheMultiBuyOfferOnlyWhereTheSaleGivesIt) {
    struct Case {
        std::string count, price, offer;
    };
    const Case cases[] = {
        {"3", "10", "购买3件10元"},
        {"3", "0", ""},
        {"3", "0.00", ""},
        {"3", "-5", ""},
        {"3", "abc", ""},
        {"3", "", ""},
        {"1", "10", ""},
        {"0", "10", ""},
        {"", "10", ""},
        {"2", "0.5", "购买2件0.5元"},
    };
    for (const Case& c : cases) {
        resetCatalogueStore();
        CatalogueRow& row = add("1", "饮料", "可乐", "大瓶装");
        row.listPrice = "4";
        row.multiBuyCount = c.count;
        row.multiBuyPrice = c.price;
        std::vector<std::size_t> widths;
        const std::vector<std::string> lines = pickListLines({0}, &widths);
        ASSERT_EQ(lines.size(), 2u);
        const std::string what = c.count + " pieces for " + c.price;
        if (c.offer.empty()) {
            EXPECT_EQ(lines[1].find("购买"), std::string::npos) << what;
            EXPECT_EQ(widths[7], 6u) << what << ": only the heading 多件价 widens its column";
        } else {
            EXPECT_TRUE(lines[1].ends_with(c.offer + "  ")) << what << ": " << lines[1];
        }
        // What the list offers, the sale charges: the group price for `count` pieces.
        const SaleLine line = newSaleLine(row, 0, "2026年3月8日");
        const double pieces = std::max(2.0, numberOf(c.count));
        EXPECT_EQ(multiBuyAmount(line.prices, pieces).has_value(), !c.offer.empty()) << what;
    }
}

TEST_F(CounterRulesTest, PickLinesAreAlignedByCodePageBytesHeaderFirstNewestFirst) {
    add("1", "饮料", "可乐", "大瓶装").listPrice = "20";
    add("2", "饮料", "茶", "小瓶").listPrice = "9.5";
    std::vector<std::size_t> widths;
    const std::vector<std::string> lines = pickListLines(pickListRows({"1", "饮料", "", "", ""}), &widths);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(widths[1], 4u);  // "名称" and "可乐"
    EXPECT_EQ(widths[2], 6u);  // "大瓶装"
    const std::string header = "分类  名称  规格    定价  会员价  优惠价  税金  多件价  ";
    EXPECT_EQ(lines[0], header);
    // "小瓶" (4 bytes) in the 6-byte spec column is followed by 4 blanks.
    const std::string emptyTail(8 + 8 + 6 + 8, ' ');  // member, offer, tax, multi-buy
    EXPECT_EQ(lines[1], "饮料  茶    小瓶    9.5   " + emptyTail);
    EXPECT_EQ(lines[2], "饮料  可乐  大瓶装  20    " + emptyTail);
}

TEST_F(CounterRulesTest, PickRowsFollowTheTagExactly) {
    add("9", "Food", "Bread", "a");
    add("9", "FOOD", "Rice", "b");
    add("8", "FOOD", "Rice", "c").multiBuyCount = "3";
    struct Case { PickSelection selection; std::vector<int> rows; };
    const Case cases[] = {
        {{"1", "FOOD", "", "", ""}, {1, 2}},
        {{"1", "food", "", "", ""}, {}},
        {{"2", "FOOD", "Rice", "", ""}, {1, 2}},
        {{"3", "FOOD", "Rice", "c", ""}, {2}},
        {{"4", "", "", "", "9"}, {0, 1}},
        {{"5", "FOOD", "", "", "9"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pickListRows(c.selection), c.rows) << c.selection.tag << " " << c.selection.category;
    std::vector<std::size_t> widths;
    pickListLines({2}, &widths);
    EXPECT_EQ(widths[7], 6u) << "a count without a price shows no multi-buy text";
}

TEST_F(CounterRulesTest, NamesAndSpecsAreListedOnceByExactText) {
    add("1", "FOOD", "Rice", "b");
    add("2", "FOOD", "rice", "B");
    add("3", "FOOD", "Rice", "B");
    add("4", "FOOD", "Rice", "b");
    add("5", "Food", "Bread", "");
    add("6", "FOOD", "", "x");
    EXPECT_EQ(namesInCategory("FOOD"), (std::vector<std::string>{"Rice", "rice"}));
    EXPECT_EQ(namesInCategory("food"), std::vector<std::string>{});
    EXPECT_EQ(specsOfProduct("FOOD", "Rice"), (std::vector<std::string>{"b", "B"}));
    EXPECT_EQ(specsOfProduct("Food", "Bread"), std::vector<std::string>{});
}

TEST_F(CounterRulesTest, AListLineNamesItsRowFromTheEnd) {
    EXPECT_EQ(pickRowOfLine(0, 3), -1);
    EXPECT_EQ(pickRowOfLine(1, 3), 1);
    EXPECT_EQ(pickRowOfLine(2, 3), 0);
    EXPECT_EQ(pickRowOfLine(3, 3), -1);
    EXPECT_EQ(pickRowOfLine(-1, 3), -1);
}

// ---- The picture grid ----

TEST_F(CounterRulesTest, SmallCellsOnATenThousandTwipSurfaceWrapAtTheEighth) {
    const GridMetrics small = gridMetrics("1");
    EXPECT_EQ(small.cell, 1135);
    const std::vector<GridPlace> places = gridPlaces(8, 10000, small);
    const double lefts[] = {120, 1375, 2630, 3885, 5140, 6395, 7650};
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(places[static_cast<std::size_t>(n)].left, lefts[n]) << n;
        EXPECT_EQ(places[static_cast<std::size_t>(n)].top, 120) << n;
    }
    // The eighth would start at 8905, more than 10000 - 1135.
    EXPECT_EQ(places[7].left, 120);
    EXPECT_EQ(places[7].top, 120 + 1255);
    EXPECT_EQ(places[8].left, 1375);
}

TEST_F(CounterRulesTest, GridSizesScrollMaximumAndTop) {
    for (const char* setting : {"", "0", "2", "x"}) {
        EXPECT_EQ(gridMetrics(setting).cell, 1500) << setting;
        EXPECT_EQ(gridMetrics(setting).pitch, 1620) << setting;
        EXPECT_EQ(gridMetrics(setting).step, 1700) << setting;
    }
    EXPECT_EQ(gridMetrics("1").pitch, 1255);
    EXPECT_EQ(gridMetrics("1").step, 1240);
    EXPECT_EQ(gridScrollMaximum(37400, ""), 20);
    EXPECT_EQ(gridScrollMaximum(1700 * 4.5, ""), 2);      // 2.5 goes to 2
    EXPECT_EQ(gridScrollMaximum(1700 * 5.5, ""), 4);      // 3.5 goes to 4
    EXPECT_EQ(gridScrollMaximum(1240 * 10, "1"), 7);
    EXPECT_EQ(gridTopAt(20, gridMetrics("")), -34000);
    EXPECT_EQ(gridTopAt(30000, gridMetrics("")), -51000000);
}

// The design's maximum stands where its last step shows the last row
// whole (the row's foot lies 120 above the surface's); a viewport lower
// than two rows gets the fewest steps that do.
TEST_F(CounterRulesTest, TheGridsScrollMaximumReachesItsLastRow) {
    struct Case {
        double surface, viewport;
        const char* size;
        int maximum;
    };
    const Case cases[] = {
        {37400, 6000, "", 20},          // the design's, more than enough
        {9840, 3720, "", 4},            // the design's, just enough: 6800 + 3720 >= 9720
        {11460, 2220, "", 6},           // the design's 5 leaves 620 of the last row below
        {3360, 2220, "", 1},            // the design's 0 shows the second row as a strip
        {7650, 2220, "1", 5},           // the design's 3 for small cells
        {5140, 3720, "1", 2},           // the design's 1 is 60 short
        {1740, 2220, "", 0},            // one row, no scrolling
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridScrollMaximum(c.surface, c.viewport, c.size), c.maximum) << c.surface << " " << c.viewport;
}

// A step (1700) is longer than the rows' pitch (1620): below two rows of
// viewport no step may show the last row whole, and the last one then
// stands the surface's foot at the viewport's.  Elsewhere, and before the
// last value, the top is the steps'.
TEST_F(CounterRulesTest, TheLastStepShowsTheLastRowWhole) {
    struct Case {
        int value, maximum;
        double surface, viewport;
        std::int32_t top;
    };
    const Case cases[] = {
        {6, 6, 11460, 2220, -9240},     // 6 x 1700 would cut the last row (9840 to 11340) at its top
        {5, 6, 11460, 2220, -8500},     // before the last value, the step's place
        {4, 4, 9840, 3720, -6800},      // the last row shows whole at the step's place
        {20, 20, 37400, 6000, -34000},  // so it does here
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridTopAt(c.value, c.maximum, c.surface, c.viewport, gridMetrics("")), c.top) << c.value;
}

TEST_F(CounterRulesTest, OnlyABareFileNameNamesAPicture) {
    for (const char* name : {"a.png", "可乐.jpg", "..x.png", "x..png"})
        EXPECT_TRUE(namesPicture(name)) << name;
    for (const char* name : {"", "0", "..\\x.png", "a/b.png", "\\x.png", "C:x.png", "c:\\x.png", "..", "."})
        EXPECT_FALSE(namesPicture(name)) << name;
}

TEST_F(CounterRulesTest, PictureFilesAreFoundExactlyThenIgnoringLetterCase) {
    folder.writeBytes("\\图形资料\\Cola.PNG", "x");
    folder.writeBytes("\\图形资料\\tea.png", "x");
    folder.writeBytes("\\x.png", "x");
    PictureFolder pictures;
    EXPECT_EQ(pictures.find("Cola.PNG"), "\\图形资料\\Cola.PNG");
    EXPECT_EQ(pictures.find("cola.png"), "\\图形资料\\Cola.PNG");
    EXPECT_EQ(pictures.find("TEA.png"), "\\图形资料\\tea.png");
    EXPECT_EQ(pictures.find("milk.png"), "");
    EXPECT_EQ(pictures.find("..\\x.png"), "");
    EXPECT_EQ(pictures.find("0"), "");
}

TEST_F(CounterRulesTest, AGridCellFindsItsProductAfterTheCatalogueChanged) {
    add("1", "c", "a").pictureFile = "a.png";
    add("2", "c", "b").pictureFile = "0";
    add("3", "c", "d").pictureFile = "d.png";
    const std::vector<GridCellKey> cells = pictureProducts();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].row, 2);
    // A product is put in front of the others: every row moves down.
    catalogueTable[3] = catalogueTable[2];
    catalogueTable[2] = catalogueTable[1];
    catalogueTable[1] = catalogueTable[0];
    catalogueTable[0] = CatalogueRow{"9", "c", "new", "", "", "", "", "", "", "", "", "", "", "", "n.png"};
    catalogueCount = 4;
    EXPECT_EQ(catalogueRowOf(cells[0]), 1);
    EXPECT_EQ(catalogueRowOf(cells[1]), 3);
    catalogueTable[3].productName = "gone";
    EXPECT_EQ(catalogueRowOf(cells[1]), -1);
    EXPECT_NE(pictureProducts(), cells);
}

// ---- The sale table ----

TEST_F(CounterRulesTest, TableRowsAndHeightNeedMoreThanSixteenBits) {
    EXPECT_EQ(saleTableHeight(1), 730);
    EXPECT_EQ(saleRowTop(0), 45);
    EXPECT_EQ(saleRowTop(99), 36675);
    EXPECT_EQ(saleTableHeight(99), 36990);
    EXPECT_EQ(saleRulesFoot(99), 36985);
}

TEST_F(CounterRulesTest, ColumnRulesLieRightOfTheWidestTexts) {
    const SaleTableColumns columns = saleTableColumns({480, 1560, 720.4, 480, 480, 600});
    EXPECT_EQ(columns.textLeft[0], 60);
    EXPECT_EQ(columns.rule[0], 595);  // widest + 115
    EXPECT_EQ(columns.textLeft[1], 700);
    EXPECT_EQ(columns.rule[1], 2375);
    EXPECT_EQ(columns.textLeft[2], 2480);
    EXPECT_EQ(columns.rule[2], 3315);  // rounded to a whole twip
    const SaleLinePlaces line = saleLinePlaces(98, columns, 600);
    EXPECT_EQ(line.top, 415 + 370 * 98);
    EXPECT_EQ(line.removeLeft, 300);
    EXPECT_EQ(line.priceLeft, columns.textLeft[5] + 115 - 200);
    EXPECT_EQ(line.priceWidth, 780);
    EXPECT_EQ(line.quantityLeft, columns.textLeft[5] + 115 - 870);
    EXPECT_EQ(line.quantityWidth, 615);
}

TEST_F(CounterRulesTest, BandsByColourSchemeAndTheScrollMaximum) {
    EXPECT_EQ(saleBandColour(""), (std::array<int, 3>{218, 218, 218}));
    EXPECT_EQ(saleBandColour("4"), (std::array<int, 3>{177, 255, 177}));
    EXPECT_FALSE(saleBandColour("7"));
    EXPECT_FALSE(saleBandColour("1.5"));
    EXPECT_TRUE(saleRowBanded(0));
    EXPECT_FALSE(saleRowBanded(1));
    EXPECT_EQ(saleTableScrollMaximum(4800, 4800), 0);
    // (32190 + 20) / 360 = 89.47: at 89 steps the last line would end below the area.
    EXPECT_EQ(saleTableScrollMaximum(36990, 4800), 90);
    EXPECT_EQ(saleTableScrollMaximum(4800 + 340, 4800), 1);
    EXPECT_EQ(saleTableScrollMaximum(4800 + 341, 4800), 2);
    EXPECT_EQ(saleTableTopAt(0), -15);
    EXPECT_EQ(saleTableTopAt(89), -32055);
}

}  // namespace
}  // namespace tallyro
