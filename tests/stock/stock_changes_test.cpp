// The entry's changes to the stock and the catalogue without a window: the
// batches' shared low-stock level, a modify carried into the other batches
// and the links, the products a delete leaves without their stock, the
// direct sale's lines and its two appends, and the restocked quantity.
#include "stock/stock_changes.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "stock_fixtures.h"
#include "stores/options_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;
using test::Stock;
using test::stockRow;

// The stock and catalogue tables are globals that outlive a test, so they are reset on both sides
// of each one; the tests fill them directly and call the rules on them.
class StockChangesTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetStockStore();
        resetCatalogueStore();
    }
    void TearDown() override {
        // The fault goes first: it stays set until replaced, and one test's fault refers to a
        // local counter that no longer exists once the test body has ended.
        setWriteFaultForTests({});
        resetStockStore();
        resetCatalogueStore();
        StoreTest::TearDown();
    }
    // Fills the table from row 0 and sets the count to match. The rows after the count are left
    // alone, and the records must not outnumber the table's rows.
    static void setStock(const std::vector<Stock>& records) {
        for (std::size_t i = 0; i < records.size(); ++i) stockTable[i] = stockRow(records[i]);
        stockCount = static_cast<int>(records.size());
    }
    // The outer index is the product and the inner one its link slot; slots not given keep what
    // the reset left. The names P0, P1 and so on show which product a saved line came from.
    static void setLinks(const std::vector<std::vector<std::string>>& products) {
        for (std::size_t c = 0; c < products.size(); ++c) {
            catalogueTable[c].productName = "P" + std::to_string(c);
            for (std::size_t k = 0; k < products[c].size(); ++k) catalogueLinks[c][k] = products[c][k];
        }
        catalogueCount = static_cast<int>(products.size());
    }
};

TEST_F(StockChangesTest, ANewBatchGivesItsLowStockLevelToEveryBatchOfItsKeyAlsoWhenEmpty) {
    // The key is category, name and spec joined with nothing between them, so 饼干 + 小包 and 饼 + 干小包
    // both give 食品饼干小包 and count as one item.
    setStock({{.category = "食品", .name = "饼干", .spec = "小包", .low = "3"},
              {.category = "食品", .name = "饼", .spec = "干小包", .low = "4"},  // the same key joined
              {.category = "食品", .name = "饼干", .spec = "大包", .low = "5"}});
    addStockRow(stockRow({.category = "食品", .name = "饼干", .spec = "小包", .low = ""}));
    ASSERT_EQ(stockCount, 4);
    // The empty level replaces 3 and 4; it is not taken as "no change". Row 2 has another spec,
    // hence another key, and keeps its 5.
    EXPECT_EQ(stockTable[0].lowStockLevel, "");
    EXPECT_EQ(stockTable[1].lowStockLevel, "");
    EXPECT_EQ(stockTable[2].lowStockLevel, "5");
    EXPECT_EQ(stockTable[3].lowStockLevel, "");
}

TEST_F(StockChangesTest, TheTableHasRoomForRowsUpToItsLast) {
    // Only the count decides, so no rows need filling: with kStockRows - 1 in use the last row is
    // still free.
    stockCount = kStockRows - 1;
    EXPECT_TRUE(stockTableHasRoom());
    stockCount = kStockRows;
    EXPECT_FALSE(stockTableHasRoom());
}

TEST_F(StockChangesTest, AModifyWritesTheRecordAndGivesTheOtherBatchesOnlyNamesAndLevel) {
    setStock({{.barcode = "1", .category = "食品", .name = "饼干", .date = "2008年1月1日", .price = "2",
               .quantity = "5", .low = "1", .supplier = "甲", .remark = "旧"},
              {.barcode = "2", .category = "饮料", .name = "可乐", .price = "3", .quantity = "7"},
              {.barcode = "3", .category = "食品", .name = "饼干", .date = "2008年2月1日", .price = "2.5",
               .quantity = "6", .low = "1", .shelfLife = "1年", .reminder = "1", .supplier = "乙"}});
    // The key is returned as it was before the write, since afterwards the row no longer holds it;
    // rekeyCatalogueLinks needs that old key to find the links.
    const std::string oldKey = modifyStockRecord(
        0, stockRow({.barcode = "9", .category = "零食", .name = "曲奇", .spec = "罐", .date = "2009年1月1日",
                     .price = "007.50", .quantity = "0010", .low = "2", .reminder = "0", .supplier = "丙",
                     .remark = "新"}));
    EXPECT_EQ(oldKey, "食品饼干");
    const StockRow& modified = stockTable[0];
    // Price and quantity are stored as plain numbers: 007.50 becomes 7.5 and 0010 becomes 10.
    // tidiedTypedNumber, by contrast, leaves such zeros in place.
    EXPECT_EQ(modified.purchasePrice, "7.5");
    EXPECT_EQ(modified.quantity, "10");
    EXPECT_EQ(modified.supplier, "丙");
    EXPECT_EQ(modified.remark, "新");
    // Row 2 shared the old key, so it takes the new barcode, category, name, spec and low-stock
    // level. Its date, price, quantity, shelf life, reminder and supplier describe that one
    // purchase and stay; the reminder remains 1 although the modified record now has 0.
    const StockRow& batch = stockTable[2];
    EXPECT_EQ(batch.barcode, "9");
    EXPECT_EQ(stockKeyOf(batch), "零食曲奇罐");
    EXPECT_EQ(batch.lowStockLevel, "2");
    EXPECT_EQ(batch.purchaseDate, "2008年2月1日");
    EXPECT_EQ(batch.purchasePrice, "2.5");
    EXPECT_EQ(batch.quantity, "6");
    EXPECT_EQ(batch.shelfLife, "1年");
    EXPECT_EQ(batch.expiryReminder, "1");
    EXPECT_EQ(batch.supplier, "乙");
    EXPECT_EQ(stockTable[1].barcode, "2");
    EXPECT_EQ(stockKeyOf(stockTable[1]), "饮料可乐");
}

TEST_F(StockChangesTest, OnlyLinksEqualToTheOldKeyAreRekeyed) {
    // A link may match in any slot, also behind an empty one. 食品饼干小 only begins with the old key,
    // so it must stay.
    setLinks({{"食品饼干"}, {"饮料可乐", "食品饼干"}, {"食品饼干小"}, {"", "食品饼干"}});
    rekeyCatalogueLinks("食品饼干", "零食曲奇");
    EXPECT_EQ(catalogueLinks[0][0], "零食曲奇");
    EXPECT_EQ(catalogueLinks[1][0], "饮料可乐");
    EXPECT_EQ(catalogueLinks[1][1], "零食曲奇");
    EXPECT_EQ(catalogueLinks[2][0], "食品饼干小");
    EXPECT_EQ(catalogueLinks[3][0], "");
    EXPECT_EQ(catalogueLinks[3][1], "零食曲奇");
}

TEST_F(StockChangesTest, AProductGoesWhenAnyOfItsLinksNamesNoStockItem) {
    setStock({{.category = "食品", .name = "饼干"}, {.category = "饮料", .name = "可乐", .spec = "罐"}});
    // Products 0 and 1 have all their stock. Product 2 has one dead link, product 3 lacks the 罐 of
    // the key, and product 4 has two links that make a key only when joined, which does not count.
    // Product 5 stays because an empty link is skipped.
    setLinks({{"食品饼干"},
              {"食品饼干", "饮料可乐罐"},
              {"饮料可乐罐", "已删除"},
              {"", "", "饮料可乐", "食品饼干"},
              {"食品", "饼干"},
              {"", "食品饼干"}});
    EXPECT_EQ(productsWithoutTheirStock(), (std::vector<int>{2, 3, 4}));
}

TEST_F(StockChangesTest, TheCleanUpWritesTheKeptProductsThroughTheCatalogueStore) {
    setStock({{.category = "食品", .name = "饼干"}});
    // Product 2 goes with product 1: one link still in stock does not save it.
    setLinks({{"食品饼干"}, {"已删除"}, {"食品饼干", "已删除"}});
    folder.writeBytes(kCatalogueFile, "");
    ASSERT_TRUE(dropProductsWithoutTheirStock());
    // The expected line has 30 fields: 15 for the product, its name being the third, then 15 links
    // of which the first is used.
    std::string kept = "\"\",\"\",\"P0\",\"\"";
    for (int field = 5; field <= 15; ++field) kept += ",\"\"";
    kept += ",\"食品饼干\"";
    for (int link = 2; link <= 15; ++link) kept += ",\"\"";
    EXPECT_EQ(fromCodePage(folder.readBytes(kCatalogueFile)), kept + "\r\n");
}

TEST_F(StockChangesTest, NothingToDropWritesNothing) {
    setStock({{.category = "食品", .name = "饼干"}});
    setLinks({{"食品饼干"}});
    // True means that nothing failed, not that something was dropped. The absent file shows that
    // no save was made.
    EXPECT_TRUE(dropProductsWithoutTheirStock());
    EXPECT_FALSE(folder.exists(kCatalogueFile));
}

TEST_F(StockChangesTest, ACatalogueThatMayNotBeSavedIsNotCleanedUp) {
    setStock({{.category = "食品", .name = "饼干"}});
    setLinks({{"已删除"}});
    folder.writeBytes(kCatalogueFile, "before");
    // The refusal stops the save with its own message, although there is a product to drop, and
    // the file keeps its bytes.
    catalogueSaveGuard.refuse("读取出售资料时已达上限");
    messages.expect("读取出售资料时已达上限");
    EXPECT_FALSE(dropProductsWithoutTheirStock());
    EXPECT_EQ(folder.readBytes(kCatalogueFile), "before");
}

TEST_F(StockChangesTest, TypedNumbersAreTidiedAsTheKeypadsEqualsKeyLeavesThem) {
    // Text is cut at what can no longer belong to a number: 12.5.1 ends at its second point and 3a
    // at its letter. What has no digits becomes 0, but an empty text stays empty. A number that
    // reads whole keeps its typed form, so 12.50, 5. and 007 are unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"12.5", "12.5"}, {"12.50", "12.50"}, {"12.5.1", "12.5"},
        {".", "0"},       {"5.", "5."},      {"007", "007"},     {"3a", "3"},
        {"abc", "0"},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(tidiedTypedNumber(typed), stored) << typed;
}

// The spec is empty, so this record's stock key is just 食品饼干.
const StockRow kBiscuit = stockRow({.barcode = "6901", .category = "食品", .name = "饼干", .spec = "",
                                    .date = "2008年1月1日", .price = "12.5", .quantity = "10", .low = "2",
                                    .produced = "2007年12月1日", .shelfLife = "1年", .reminder = "1",
                                    .supplier = "甲公司", .remark = "防潮"});

TEST_F(StockChangesTest, TheDirectSaleLinesAsTheFilesGetThem) {
    // The reminder is written as a bare number, while price and quantity are quoted text. The
    // quoting is part of the file's form, so it is compared too.
    EXPECT_EQ(recordLine(directSaleStockItems(kBiscuit)),
              "\"6901\",\"食品\",\"饼干\",\"\",\"2008年1月1日\",\"12.5\",\"10\",\"2\",\"2007年12月1日\",\"1年\","
              "1,\"甲公司\",\"\",\"\",\"防潮\",34");
    StockRow unticked = kBiscuit;
    unticked.expiryReminder = "0";
    EXPECT_NE(recordLine(directSaleStockItems(unticked)).find("\"1年\",0,\"甲公司\""), std::string::npos);
    const SalePrices prices{.listPrice = "20", .memberPrice = "", .offerPrice = "18", .taxAmount = "1",
                            .multiBuyCount = "3", .multiBuyPrice = "50"};
    // Here the purchase price is a bare number, but the sale prices stay quoted and an empty one
    // stays empty. The stock key fills the first of 15 link fields, and the 14 others are added
    // empty.
    EXPECT_EQ(recordLine(directSaleCatalogueItems(kBiscuit, prices)),
              "\"6901\",\"食品\",\"饼干\",\"\",12.5,\"20\",\"\",\"18\",\"1\",\"3\",\"50\",0,\"\",\"\",\"\","
              "\"食品饼干\"" + [] { std::string rest; for (int k = 0; k < 14; ++k) rest += ",\"\""; return rest; }());
    StockRow noPrice = kBiscuit;
    noPrice.purchasePrice = "";
    // An empty purchase price is written as 0, since that field is a bare number.
    EXPECT_NE(recordLine(directSaleCatalogueItems(noPrice, prices)).find("\"\",0,\"20\""), std::string::npos);
}

TEST_F(StockChangesTest, TheDirectSaleAppendsBothLines) {
    // The old line ends in a line break, so the appended line starts on its own; the catalogue
    // file does not exist yet and is created by the append.
    folder.writeBytes(kStockFile, gbk("\"旧\"\r\n"));
    ASSERT_EQ(appendDirectSale(kBiscuit, {.listPrice = "20"}), DirectSaleWrite::Written);
    EXPECT_EQ(fromCodePage(folder.readBytes(kStockFile)),
              "\"旧\"\r\n" + recordLine(directSaleStockItems(kBiscuit)) + "\r\n");
    EXPECT_EQ(fromCodePage(folder.readBytes(kCatalogueFile)),
              recordLine(directSaleCatalogueItems(kBiscuit, {.listPrice = "20"})) + "\r\n");
}

TEST_F(StockChangesTest, AFailedAppendLeavesBothFilesAsTheyWere) {
    struct Case {
        const char* failing;
        bool stockExisted;
        DirectSaleWrite outcome;
    };
    // Each append fails once with a stock file present and once without. A catalogue failure comes
    // after the stock line has been written, so that line has to be taken out again.
    const Case cases[] = {
        {kStockFile, true, DirectSaleWrite::StockFailed},
        {kStockFile, false, DirectSaleWrite::StockFailed},
        {kCatalogueFile, true, DirectSaleWrite::CatalogueFailed},
        {kCatalogueFile, false, DirectSaleWrite::CatalogueFailed},
    };
    createFolder("\\出售资料");
    for (const Case& c : cases) {
        deleteFile(kStockFile);
        deleteFile(kCatalogueFile);
        if (c.stockExisted) folder.writeBytes(kStockFile, gbk("\"旧\",42\r\n"));
        const std::string path = c.failing;
        // Only the one path fails, so after a catalogue failure the stock file can still be put
        // back.
        setWriteFaultForTests([path](std::string_view p) { return p == path; });
        messages.expect("无法写入档案");
        EXPECT_EQ(appendDirectSale(kBiscuit, {}), c.outcome) << c.failing;
        // Cleared at once, because the next round writes its own stock file.
        setWriteFaultForTests({});
        // A stock file that was not there before must be gone again, not left behind empty.
        EXPECT_EQ(folder.exists(kStockFile), c.stockExisted) << c.failing;
        if (c.stockExisted) {
            EXPECT_EQ(folder.readBytes(kStockFile), gbk("\"旧\",42\r\n")) << c.failing;
        }
        EXPECT_FALSE(folder.exists(kCatalogueFile)) << c.failing;
    }
}

TEST_F(StockChangesTest, AStockFileThatCannotBePutBackIsSaid) {
    folder.writeBytes(kStockFile, gbk("\"旧\",42\r\n"));
    // The stock append goes through; the catalogue append and the put-back fail.
    int writes = 0;
    // The counter lets write 1 through and fails writes 2 and 3, each with its own message, hence
    // the two expected below.
    setWriteFaultForTests([&writes](std::string_view) { return ++writes > 1; });
    messages.expect("无法写入档案").expect("无法写入档案");
    // This outcome differs from CatalogueFailed in that the stock file still holds the new line.
    EXPECT_EQ(appendDirectSale(kBiscuit, {}), DirectSaleWrite::CatalogueFailedStuck);
}

TEST_F(StockChangesTest, TheRestockedQuantity) {
    struct Case {
        const char* held;
        double count;
        RestockWay way;
        const char* after;
    };
    // Deducting may go below zero: 10 - 12 gives -2. An empty quantity counts as 0, and 0.1 + 0.2
    // must read 0.3, without the stray digits of a binary sum.
    const Case cases[] = {
        {"10", 5, RestockWay::Add, "15"},     {"2.5", 1, RestockWay::Add, "3.5"},
        {"10", 12, RestockWay::Deduct, "-2"}, {"10", 10, RestockWay::Deduct, "0"},
        {"", 3, RestockWay::Add, "3"},        {"0.1", 0.2, RestockWay::Add, "0.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(restockedQuantity(c.held, c.count, c.way), c.after) << c.held;
}

TEST_F(StockChangesTest, EntryDates) {
    // The production date may be empty, but the purchase date must be a full date that exists:
    // month 13 and a date without its day are both refused. A production date that is given must
    // be complete as well.
    EXPECT_EQ(entryDateFault("2008年1月1日", ""), EntryDateFault::None);
    EXPECT_EQ(entryDateFault("2008年1月1日", "2007年12月1日"), EntryDateFault::None);
    EXPECT_EQ(entryDateFault("2008年13月1日", ""), EntryDateFault::PurchaseDate);
    EXPECT_EQ(entryDateFault("2008年1月", "2007年1月1日"), EntryDateFault::PurchaseDate);
    EXPECT_EQ(entryDateFault("2008年1月1日", "2007年12月"), EntryDateFault::ProductionDate);
}

}  // namespace
}  // namespace tallyro
