// Goods given back from a sale: the sold count lowered in the catalogue file
// (first or every matching line), the quantity put back on the item's own
// stock row or on the rows its product's links name, stock taken batch by
// batch, and what stays untouched.
#include "stores/sale_returns.h"

#include <gtest/gtest.h>

#include "stores/options_store.h"
#include "stores/stock_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Adds the outer quotes and nothing else. A quote inside the text is not doubled, so a caller
// passing one gets a damaged line.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A catalogue line of 30 texts with its sold count and links.
std::string catalogueLine(const std::string& barcode, const std::string& name, const std::string& sold,
                          const std::vector<std::string>& links) {
    // The sold count is the twelfth text. Three empty texts follow it, and the fifteen link texts
    // then bring the line to thirty.
    std::string line = quoted(barcode) + ",\"c\"," + quoted(name) + ",\"s\",\"5\",\"10\",\"\",\"8\",\"\",\"\",\"\"," +
                       quoted(sold) + ",\"\",\"\",\"\"";
    // Missing links are filled up with empty texts so that the line keeps its thirty items; links
    // past the fifteenth are dropped.
    for (std::size_t k = 0; k < 15; ++k) line += "," + quoted(k < links.size() ? links[k] : "");
    return line + "\r\n";
}

// Builds a stock row of sixteen items with the quantity seventh and a bare 42 last. Category "c"
// and size "s" are fixed to match the catalogue lines, so the row for 可乐 answers to the key
// "c可乐s", the form that links and takeStock use.
std::string stockLine(const std::string& name, const std::string& quantity) {
    return "\"S\",\"c\"," + quoted(name) + ",\"s\",\"2026年1月5日\",\"5\"," + quoted(quantity) +
           ",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

class SaleReturnsTest : public test::StoreTest {
protected:
    // The stock table and dropSoldOut live outside the fixture and would carry over from one test
    // to the next, so both are put back before a test writes its files.
    void SetUp() override {
        StoreTest::SetUp();
        resetStockStore();
        dropSoldOut = false;
    }
    // Writes the rows and then loads them, because the tests look at stockTable as well as at the
    // file. Writing the file alone would leave the table as the previous rows left it.
    void writeStock(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line;
        folder.writeBytes(kStockFile, gbk(bytes));
        读取库存商品();
    }
    // Puts the catalogue on disk without loading anything; the code under test reads it from
    // there.
    void writeCatalogue(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line;
        folder.writeBytes(kCatalogueFile, gbk(bytes));
    }
    std::string catalogue() const { return folder.readBytes(kCatalogueFile); }
    std::string stock() const { return folder.readBytes(kStockFile); }
    static SoldItem cola() { return {"1", "c", "可乐", "s"}; }
};

// The default rules stand for the counter: first matching line, own stock row. Returning 2 takes
// the sold count from 7 to 5 and the first 可乐 row from 10 to 12. The matching line links to 绿茶,
// whose row must stay at 1.
TEST_F(SaleReturnsTest, TheCounterLowersTheFirstLineAndRaisesTheItemsOwnFirstStockRow) {
    const std::string tea = catalogueLine("2", "绿茶", "4", {"c绿茶s"});
    writeCatalogue({tea, catalogueLine("1", "可乐", "7", {"c绿茶s"}), catalogueLine("1", "可乐", "7", {}), tea});
    writeStock({stockLine("绿茶", "1"), stockLine("可乐", "10"), stockLine("可乐", "3")});

    const GiveBack back = giveBackReturnedQuantity(cola(), 2, GiveBackRules{});
    EXPECT_TRUE(back.written);
    EXPECT_TRUE(back.catalogueMatched);
    EXPECT_EQ(back.stockRowsRaised, 1);
    EXPECT_EQ(catalogue(), gbk(tea + catalogueLine("1", "可乐", "5", {"c绿茶s"}) + catalogueLine("1", "可乐", "7", {}) +
                               tea))
        << "only the first matching line changes; every other line stays byte for byte";
    EXPECT_EQ(stock(), gbk(stockLine("绿茶", "1") + stockLine("可乐", "12") + stockLine("可乐", "3")))
        << "the item's own row, not the rows its links name";
}

// Both matching lines are lowered in either case, 7 to 5 and -1 to -3, so a sold count may pass
// below zero. The case decides whose links are raised: 绿茶 goes from 1 to 3, or 饼干 does, while the
// item's own row stays at 10.
TEST_F(SaleReturnsTest, OtherWindowsLowerEveryLineAndRaiseTheLinksOfTheFirstOrLastProduct) {
    struct Case {
        StockReturn raised;
        std::vector<std::string> stockAfter;
    };
    const std::vector<Case> cases = {
        {StockReturn::LinksOfFirstProduct, {stockLine("绿茶", "3"), stockLine("可乐", "10"), stockLine("饼干", "1")}},
        {StockReturn::LinksOfLastProduct, {stockLine("绿茶", "1"), stockLine("可乐", "10"), stockLine("饼干", "3")}},
    };
    for (const Case& c : cases) {
        writeCatalogue({catalogueLine("1", "可乐", "7", {"c绿茶s", "c没有s"}), catalogueLine("1", "可乐", "-1", {"c饼干s"})});
        writeStock({stockLine("绿茶", "1"), stockLine("可乐", "10"), stockLine("饼干", "1")});
        const GiveBack back = giveBackReturnedQuantity(cola(), 2, {CatalogueLines::Every, c.raised});
        EXPECT_EQ(back.stockRowsRaised, 1) << "a link without a stock row changes nothing";
        EXPECT_EQ(catalogue(),
                  gbk(catalogueLine("1", "可乐", "5", {"c绿茶s", "c没有s"}) + catalogueLine("1", "可乐", "-3", {"c饼干s"})));
        std::string expected;
        for (const std::string& line : c.stockAfter) expected += line;
        EXPECT_EQ(stock(), gbk(expected));
    }
}

// Finding no match is not a failure: written stays true, and the caller learns of it from
// catalogueMatched and the zero count of rows.
TEST_F(SaleReturnsTest, AnItemInNeitherFileChangesNothing) {
    const std::string tea = catalogueLine("2", "绿茶", "4", {"c绿茶s"});
    writeCatalogue({tea});
    writeStock({stockLine("绿茶", "1")});
    const std::string stockBefore = stock();
    const GiveBack back = giveBackReturnedQuantity(cola(), 2, GiveBackRules{});
    EXPECT_TRUE(back.written);
    EXPECT_FALSE(back.catalogueMatched);
    EXPECT_EQ(back.stockRowsRaised, 0);
    EXPECT_EQ(catalogue(), gbk(tea));
    EXPECT_EQ(stock(), stockBefore);
}

// The line has three items instead of thirty. The table in memory is checked too, since a stock
// row raised before the catalogue failed would leave the two out of step.
TEST_F(SaleReturnsTest, ADamagedCatalogueIsReportedAndNothingChanges) {
    folder.writeBytes(kCatalogueFile, gbk("\"1\",\"c\",\"可乐\"\r\n"));
    writeStock({stockLine("可乐", "10")});
    messages.expect("读取错误");
    const GiveBack back = giveBackReturnedQuantity(cola(), 2, GiveBackRules{});
    EXPECT_FALSE(back.written);
    EXPECT_EQ(catalogue(), gbk("\"1\",\"c\",\"可乐\"\r\n"));
    EXPECT_EQ(stockTable[0].quantity, "10");
}

// The changes are signed: -3 takes 7 to 4 and +2 takes 4 to 6. The results in matched stand in the
// order of the changes, and the unknown third item does not hold up the other two.
TEST_F(SaleReturnsTest, SoldCountsChangeForEachItemOnItsOwnLines) {
    writeCatalogue({catalogueLine("1", "可乐", "7", {}), catalogueLine("2", "绿茶", "4", {})});
    const SoldCountResult result =
        changeSoldCounts({{cola(), -3}, {{"2", "c", "绿茶", "s"}, 2}, {{"9", "c", "无", "s"}, 1}}, CatalogueLines::First);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.matched, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(catalogue(), gbk(catalogueLine("1", "可乐", "4", {}) + catalogueLine("2", "绿茶", "6", {})));
}

// The lines a return leaves alone go back as they were read, a byte the
// code page cannot decode and bare numbers included; the changed line is
// written anew, all text.
TEST_F(SaleReturnsTest, LinesTheReturnLeavesAloneKeepTheirBytes) {
    // The bytes are altered after the conversion to the code page, as 0xFF could not come out of
    // it. Position 0 is the opening quote, so position 1 is the X.
    std::string odd = gbk(catalogueLine("X2", "绿茶", "4", {}));
    odd[1] = '\xFF';  // the X
    std::string bare = gbk(catalogueLine("3", "乌龙", "5", {}));
    // The first "5" in this line is its fifth item, not the sold count; it loses its quotes and
    // becomes a bare number.
    bare.replace(bare.find("\"5\""), 3, "5");
    folder.writeBytes(kCatalogueFile, odd + gbk(catalogueLine("1", "可乐", "7", {})) + bare);
    const SoldCountResult result = changeSoldCounts({{cola(), -3}}, CatalogueLines::First);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(catalogue(), odd + gbk(catalogueLine("1", "可乐", "4", {})) + bare);
}

// The two 可乐 rows hold 3 and 2. Taking 4 empties the first and leaves 1 in the second; taking 6
// empties both and comes up one short, so covered is false though the item was found. The 绿茶 row
// between them keeps its 9.
TEST_F(SaleReturnsTest, StockIsTakenBatchByBatchInTableOrder) {
    struct Case {
        double quantity;
        std::vector<std::string> after;
        bool covered;
    };
    const std::vector<Case> cases = {
        {2, {"1", "9", "2"}, true},
        {4, {"0", "9", "1"}, true},
        {6, {"0", "9", "0"}, false},
    };
    for (const Case& c : cases) {
        writeStock({stockLine("可乐", "3"), stockLine("绿茶", "9"), stockLine("可乐", "2")});
        const StockTaking taking = takeStock("c可乐s", c.quantity);
        EXPECT_TRUE(taking.found);
        EXPECT_EQ(taking.covered, c.covered) << c.quantity;
        for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(stockTable[row].quantity, c.after[row]) << c.quantity;
    }
    EXPECT_FALSE(takeStock("c饼干s", 1).found);
    // Row numbers count from 0, and -1 stands for no row. The table is the one the last case left.
    EXPECT_EQ(firstStockRow("c绿茶s"), 1);
    EXPECT_EQ(firstStockRow("c绿茶"), -1) << "the whole key, not a part of it";
}

}  // namespace
}  // namespace tallyro
