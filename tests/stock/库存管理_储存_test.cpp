// Saving a new stock item and storing the changes to the chosen one: the
// lines written, the low-stock level of the batches, the cleaning and the
// date check, the full table, the other batches and the catalogue links of
// a modify, the completion only after every write, and the shopkeeper's
// round through real events.
#include "stock/库存管理.h"

#include "members/address_book_file.h"
#include "platform/amounts.h"
#include "platform/dates.h"
#include "stock_storing_fixture.h"
#include "stores/options_store.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::typeInto;
using test::gbk;
using test::Product;
using test::productLines;
using test::Stock;
using test::stockLine;

class StoringTest : public test::StockStoringTest {
protected:
    void TearDown() override {
        setWriteFaultForTests({});
        StockStoringTest::TearDown();
    }
    // The five required entries and the rest of a batch of 食品 饼干 小包.
    static void fillBiscuits(库存管理& w, const std::string& low = "5") {
        w.条码编号.setText("6901");
        w.规格名称.setText("小包");
        fill(w, {.date = "2008年3月1日", .price = "2.5", .quantity = "10"});
        w.不足提示量.setText(low);
        w.进货厂商.setText("甲公司");
    }
    static void failWritesTo(const char* path) {
        const std::string failing = path;
        setWriteFaultForTests([failing](std::string_view p) { return p == failing; });
    }
};

const Stock kCola{.barcode = "2", .category = "饮料", .name = "可乐", .date = "2008年1月2日", .price = "3",
                  .quantity = "7", .low = "1"};
const Stock kOldBiscuits{.barcode = "1", .category = "食品", .name = "饼干", .spec = "小包", .date = "2008年1月1日",
                         .price = "2", .quantity = "5", .low = "2"};

// ---- Save ----

TEST_F(StoringTest, TheSavedLineAndTheLevelSharedByBothBatches) {
    writeStock({kOldBiscuits, kCola});
    库存管理& w = openAdding();
    fillBiscuits(w);
    std::string remark, cleaned;
    for (int i = 0; i < 60; ++i) {
        remark += "ab, \"";
        cleaned += "ab　";
    }
    ASSERT_EQ(remark.size(), 300u);
    w.备注.setText(remark);
    ASSERT_TRUE(w.商品储存.Visible());
    messages.expect("完成资料纪录");
    click(w.商品储存);

    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Information);
    Stock oldBatch = kOldBiscuits;
    oldBatch.low = "5";
    const Stock saved{.barcode = "6901", .category = "食品", .name = "饼干", .spec = "小包", .date = "2008年3月1日",
                      .price = "2.5", .quantity = "10", .low = "5", .reminder = "0", .supplier = "甲公司",
                      .remark = cleaned};
    EXPECT_EQ(stockFile(), stockLine(oldBatch) + stockLine(kCola) + stockLine(saved));
    EXPECT_EQ(w.备注.Text(), cleaned);
    EXPECT_EQ(w.恢复预设.Tag(), "1");
    EXPECT_TRUE(w.恢复预设.Enabled());
    EXPECT_TRUE(w.读取档案.Enabled());
    EXPECT_TRUE(w.功能选项[0].Enabled());
    EXPECT_EQ(w.查询清单.ListCount(), 0);
    clock.advance(150);
    EXPECT_EQ(stockCount, 3);
    EXPECT_EQ(w.条码编号.Text(), "");
    EXPECT_TRUE(w.功能选项[1].Value()) << "the panel stays in add mode";
}

// 1234567890 x 2147483647 is an amount no stored figure holds (fifteen
// digits), though each box holds its own figure: saving or modifying such a
// batch is refused, naming the quantity box, and no file is written.  The
// largest price (fifteen figures) with a quantity of 2 is refused too.
TEST_F(StoringTest, APriceAndQuantityBeyondTheFiguresAreRefusedAndNothingIsWritten) {
    struct Case {
        const char* name;
        bool modify;
        const char *price, *quantity, *box;
    };
    const Case cases[] = {
        {"new item", false, "1234567890", "2147483647", "库存数量"},
        {"modified item", true, "1234567890", "2147483647", "库存数量"},
        {"the largest price", false, "922337203685477", "2", "库存数量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStock({kOldBiscuits, kCola});
        const std::string stockBefore = folder.readBytes(kStockFile);
        const bool catalogueBefore = folder.exists(kCatalogueFile);
        库存管理& w = c.modify ? openModifying(1) : openAdding();
        if (!c.modify) fillBiscuits(w);
        typeInto(w.进货价, c.price);
        typeInto(w.库存数量, c.quantity);
        const std::size_t shownBefore = messages.shown().size();
        messages.expect(amountBeyondFiguresMessage(c.box));
        click(c.modify ? w.商品修改 : w.商品储存);
        ASSERT_EQ(messages.shown().size(), shownBefore + 1);
        EXPECT_NE(messages.shown().back().text.find("922337203685477"), std::string::npos);
        EXPECT_EQ(folder.readBytes(kStockFile), stockBefore);
        EXPECT_EQ(folder.exists(kCatalogueFile), catalogueBefore);
        EXPECT_EQ(w.库存数量.Text(), c.quantity);
        reopen();
    }
}

TEST_F(StoringTest, TheTextsAreCleanedBeforeTheyAreStored) {
    writeStock({});
    库存管理& w = openAdding();
    fillBiscuits(w);
    w.条码编号.setText("69 01,\"");
    w.规格名称.setText("小 包");
    w.进货厂商.setText("甲, 公司");
    w.物品类别.setText("食 品");
    w.商品名称.setText("\"饼干\"");
    messages.expect("完成资料纪录");
    click(w.商品储存);
    EXPECT_EQ(stockFile(), stockLine({.barcode = "69　01", .category = "食　品", .name = "饼干", .spec = "小　包",
                                      .date = "2008年3月1日", .price = "2.5", .quantity = "10", .low = "5",
                                      .reminder = "0", .supplier = "甲　公司"}));
}

TEST_F(StoringTest, AnInvalidDateStopsTheSaveWithItsHintAndPicker) {
    struct Case {
        const char *purchase, *production, *hint;
        int picker;
    };
    const Case cases[] = {
        {"2008年13月1日", "", "进货日期 输入错误", 0},
        {"2008年3月", "", "进货日期 输入错误", 0},
        {"2008年3月1日", "2007年2月30日", "生产日期 输入错误", 1},
    };
    writeStock({kCola});
    const std::string before = folder.readBytes(kStockFile);
    库存管理& w = openAdding();
    for (const Case& c : cases) {
        w.生产日期.setText("");
        w.保质期.setText("");
        fillBiscuits(w);
        w.建档流程();
        ASSERT_TRUE(w.商品储存.Visible());
        w.进货日期.setText(c.purchase);  // the pickers' fields raise no check of their own
        w.生产日期.setText(c.production);
        w.日期选项[0].setVisible(false);
        w.日期选项[1].setVisible(false);
        click(w.商品储存);
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint) << c.purchase << c.production;
        EXPECT_TRUE(w.日期选项[c.picker].Visible()) << c.purchase << c.production;
        EXPECT_EQ(folder.readBytes(kStockFile), before);
        EXPECT_EQ(stockCount, 1);
        EXPECT_FALSE(w.读取档案.Enabled());
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(StoringTest, AFullTableRefusesTheSaveInTheStocksOwnWords) {
    writeStock({kCola});
    库存管理& w = openAdding();
    fillBiscuits(w);
    stockCount = kStockRows;
    messages.expect(kStockLimitMessage);
    click(w.商品储存);
    stockCount = 1;
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(stockFile(), stockLine(kCola));
    EXPECT_EQ(w.商品名称.Text(), "饼干");
}

TEST_F(StoringTest, WithSoldOutItemsDroppedAQuantityOfNoneIsGoneAfterTheReload) {
    dropSoldOut = true;
    writeStock({kCola});
    库存管理& w = openAdding();
    fillBiscuits(w);
    w.库存数量.setText("0");
    messages.expect("完成资料纪录");
    click(w.商品储存);
    EXPECT_EQ(stockFile(), stockLine(kCola));
    clock.advance(150);
    EXPECT_EQ(stockNames(), (std::vector<std::string>{"可乐"}));
}

TEST_F(StoringTest, AFailedSaveTellsNoCompletionAndTheTableIsReadAgain) {
    writeStock({kOldBiscuits, kCola});
    const std::string before = folder.readBytes(kStockFile);
    库存管理& w = openAdding();
    fillBiscuits(w);
    failWritesTo(kStockFile);
    messages.expect("无法写入档案");
    click(w.商品储存);
    EXPECT_FALSE(messages.anyShownContaining("完成资料纪录"));
    EXPECT_EQ(folder.readBytes(kStockFile), before);
    EXPECT_EQ(stockCount, 2);
    EXPECT_EQ(stockTable[0].lowStockLevel, "2");
    EXPECT_EQ(w.商品名称.Text(), "饼干") << "what was typed stays";
    EXPECT_FALSE(w.恢复预设.Enabled());
}

// ---- Modify ----

const Stock kOtherBiscuits{.barcode = "3", .category = "食品", .name = "饼干", .spec = "小包", .date = "2008年2月1日",
                           .price = "2.5", .quantity = "6", .low = "2", .shelfLife = "1年", .supplier = "乙"};

// The list shows the last record first: line 3 is record 0.
constexpr int kFirstRecordLine = 3;

TEST_F(StoringTest, AModifyRenamesEveryBatchAndOnlyTheLinksOfTheOldKey) {
    writeStock({kOldBiscuits, kCola, kOtherBiscuits});
    writeCatalogue({{.barcode = "P0", .name = "饼干", .links = {"食品饼干小包"}},
                    {.barcode = "P1", .name = "套餐", .links = {"饮料可乐", "食品饼干小包"}},
                    {.barcode = "P2", .name = "饼干小", .links = {"食品饼干小"}}});
    库存管理& w = openModifying(kFirstRecordLine);
    ASSERT_EQ(w.条码编号.Text(), "1");
    w.商品名称.setText("曲奇");
    w.规格名称.setText("小包");
    w.进货价.setText("2.20");
    w.不足提示量.setText("4");
    ASSERT_TRUE(w.商品修改.Visible());
    messages.expect("完成资料修改");
    click(w.商品修改);

    EXPECT_EQ(messages.shown().back().title, "完成修改提示");
    EXPECT_EQ(catalogueFile(), productLines({{.barcode = "P0", .name = "饼干", .links = {"食品曲奇小包"}},
                                             {.barcode = "P1", .name = "套餐", .links = {"饮料可乐", "食品曲奇小包"}},
                                             {.barcode = "P2", .name = "饼干小", .links = {"食品饼干小"}}}));
    Stock modified = kOldBiscuits, other = kOtherBiscuits;
    modified.name = other.name = "曲奇";
    other.barcode = "1";
    modified.price = "2.2";
    modified.low = other.low = "4";
    modified.reminder = "0";
    EXPECT_EQ(stockFile(), stockLine(modified) + stockLine(kCola) + stockLine(other));
    EXPECT_TRUE(w.功能选项[0].Value()) << "back to the list";
    EXPECT_TRUE(w.读取档案.Enabled());
    clock.advance(150);
    EXPECT_EQ(stockNames(), (std::vector<std::string>{"曲奇", "可乐", "曲奇"}));
    EXPECT_TRUE(w.查询清单.Visible());
}

// The barcode box of an item opened for a change has the focus with its
// whole text selected: a scan replaces the barcode, not joins it, and 修改
// stores the scanned one.
TEST_F(StoringTest, AScanReplacesTheBarcodeOfAnItemBeingModified) {
    Stock cola = kCola;
    cola.barcode = "6900075561175";
    writeStock({cola});
    库存管理& w = openModifying(1);
    ASSERT_EQ(w.ActiveControl(), &w.条码编号);
    forms::testing::typeText(w, "6900075561182\r");
    EXPECT_EQ(w.条码编号.Text(), "6900075561182");
    ASSERT_TRUE(w.商品修改.Visible());
    messages.expect("完成资料修改");
    click(w.商品修改);
    Stock scanned = cola;
    scanned.barcode = "6900075561182";
    scanned.reminder = "0";
    EXPECT_EQ(folder.readBytes(kStockFile), gbk(stockLine(scanned)));
}

// The modify button goes with the entry form: the hint no longer offers a
// save once the change is stored.
TEST_F(StoringTest, AfterAModifyTheHintNoLongerOffersASave) {
    writeStock({kOldBiscuits, kCola});
    库存管理& w = openModifying(1);
    w.库存数量.setText("8");
    ASSERT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    messages.expect("完成资料修改");
    click(w.商品修改);
    clock.advance(150);
    EXPECT_EQ(w.操纵说明1.Caption(), "完成资料修改");
    EXPECT_EQ(w.操纵说明2.Caption(), "完成资料修改");
}

TEST_F(StoringTest, AModifyKeepingTheKeyRewritesBothFiles) {
    // Lines the stores would not write as they stand: a direct sale's stock
    // line, and a product without links, which the catalogue does not keep.
    folder.writeBytes(kStockFile, gbk("\"1\",\"食品\",\"饼干\",\"小包\",\"2008年1月1日\",\"2\",\"5\",\"2\",\"\",\"\",0,"
                                      "\"\",\"\",\"\",\"\",34\r\n"));
    writeCatalogue({{.barcode = "P0", .name = "饼干", .links = {"食品饼干小包"}}, {.barcode = "P9", .name = "旧"}});
    库存管理& w = openModifying(1);
    w.库存数量.setText("8");
    messages.expect("完成资料修改");
    click(w.商品修改);
    EXPECT_EQ(catalogueFile(), productLines({{.barcode = "P0", .name = "饼干", .links = {"食品饼干小包"}}}));
    Stock modified = kOldBiscuits;
    modified.quantity = "8";
    modified.reminder = "0";
    EXPECT_EQ(stockFile(), stockLine(modified));
}

TEST_F(StoringTest, AFailedModifyLeavesBothFilesAsTheyWereAndTellsNoCompletion) {
    struct Case {
        const char* failing;
        std::vector<const char*> messages;
    };
    const Case cases[] = {
        {kCatalogueFile, {"无法写入档案"}},
        {kStockFile, {"无法写入档案"}},
    };
    for (const Case& c : cases) {
        writeStock({kOldBiscuits, kCola});
        writeCatalogue({{.barcode = "P0", .name = "饼干", .links = {"食品饼干小包"}}});
        const std::string stock = folder.readBytes(kStockFile), catalogue = folder.readBytes(kCatalogueFile);
        库存管理& w = openModifying(2);
        w.商品名称.setText("曲奇");
        failWritesTo(c.failing);
        for (const char* text : c.messages) messages.expect(text);
        click(w.商品修改);
        setWriteFaultForTests({});
        EXPECT_FALSE(messages.anyShownContaining("完成资料修改")) << c.failing;
        EXPECT_EQ(folder.readBytes(kStockFile), stock) << c.failing;
        EXPECT_EQ(folder.readBytes(kCatalogueFile), catalogue) << c.failing;
        EXPECT_EQ(catalogueLinks[0][0], "食品饼干小包") << c.failing;
        EXPECT_EQ(stockTable[0].productName, "饼干") << c.failing;
        EXPECT_TRUE(w.功能选项[2].Value()) << c.failing;
        EXPECT_EQ(w.商品名称.Text(), "曲奇") << c.failing;
        reopen();
    }
}

// ---- Through real events ----

// ---- Texts read from a byte the code page cannot decode ----

// A new batch whose category, name and spec are picked from the stock's
// lists and whose supplier from the address book's: the line written
// holds each text with the bytes it was read from, not the replacement
// character's.
TEST_F(StoringTest, TextsPickedFromTheStockAndTheAddressBookAreWrittenWithTheirBytes) {
    folder.writeBytes(kStockFile, test::gbkWithByteFF(stockLine(test::kOddTea)));
    folder.writeBytes(kAddressBookFile, test::gbkWithByteFF(test::addressBookLine("厂商", "大\uFFFD公司")));
    库存管理& w = openAdding();
    click(w.物品类别);
    clickItem(w.历史清单, 0);
    clickItem(w.历史清单, 0);
    clickItem(w.历史清单, 0);
    ASSERT_EQ(w.商品名称.Text(), test::kOddTea.name);
    ASSERT_EQ(w.规格名称.Text(), test::kOddTea.spec);
    click(w.进货日期);
    click(w.今天[0]);
    typeInto(w.进货价, "3");
    typeInto(w.库存数量, "6");
    click(w.进货厂商);
    clickItem(w.厂商清单, 0);
    ASSERT_EQ(w.进货厂商.Text(), "大\uFFFD公司");
    ASSERT_TRUE(w.商品储存.isShowing());
    messages.expect("完成资料纪录");
    click(w.商品储存);

    Stock batch = test::kOddTea;
    batch.barcode = "";
    batch.date = dateText(today());
    batch.price = "3";
    batch.quantity = "6";
    batch.reminder = "0";
    batch.supplier = "大\uFFFD公司";
    const std::string bytes = folder.readBytes(kStockFile);
    EXPECT_EQ(bytes, test::gbkWithByteFF(stockLine(test::kOddTea) + stockLine(batch))) << fromCodePage(bytes);
}

// A change of an item's key is carried into the catalogue's links: the new
// link joins texts read from an undecodable byte, and holds their bytes.
TEST_F(StoringTest, ALinkRekeyedByAModifyIsWrittenWithTheBytesOfItsTexts) {
    folder.writeBytes(kStockFile, test::gbkWithByteFF(stockLine(test::kOddTea)));
    folder.writeBytes(kCatalogueFile,
                      test::gbkWithByteFF(productLines({{.barcode = "P8", .name = "春\uFFFD香",
                                                         .links = {"饮料春\uFFFD香小瓶"}}})));
    读取出售设定();
    库存管理& w = openModifying(1);
    ASSERT_EQ(w.商品名称.Text(), test::kOddTea.name);
    forms::testing::activateWindow(w);
    typeInto(w.规格名称, "装");
    const std::string spec = w.规格名称.Text();
    ASSERT_NE(spec, test::kOddTea.spec);
    ASSERT_TRUE(w.商品修改.isShowing());
    messages.expect("完成资料修改");
    click(w.商品修改);

    const std::string catalogue = folder.readBytes(kCatalogueFile);
    EXPECT_EQ(catalogue, test::gbkWithByteFF(productLines({{.barcode = "P8", .name = "春\uFFFD香",
                                                             .links = {"饮料春\uFFFD香" + spec}}})))
        << fromCodePage(catalogue);
    const std::string stock = folder.readBytes(kStockFile);
    EXPECT_NE(stock.find(test::gbkWithByteFF("\"饮料\",\"春\uFFFD香\",\"" + spec + "\"")), std::string::npos)
        << fromCodePage(stock);
    EXPECT_EQ(stock.find(test::kReplacementBytes), std::string::npos) << fromCodePage(stock);
}

TEST_F(StoringTest, TheShopkeepersRound) {
    writeStock({kCola});
    writeCatalogue({{.barcode = "P1", .name = "可乐", .links = {"饮料可乐"}}});
    库存管理& w = openLoaded();

    // A new item, saved with "储存".
    click(w.功能选项[1]);
    clock.advance(100);
    typeInto(w.物品类别, "食品");
    typeInto(w.商品名称, "饼干");
    click(w.进货日期);
    click(w.今天[0]);
    typeInto(w.进货价, "2");
    typeInto(w.库存数量, "5");
    ASSERT_TRUE(w.商品储存.isShowing());
    messages.expect("完成资料纪录");
    click(w.商品储存);
    clock.advance(150);
    ASSERT_EQ(stockNames(), (std::vector<std::string>{"可乐", "饼干"}));

    // Chosen in the list and renamed with "修改".
    click(w.功能选项[0]);
    clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    clock.advance(100);
    ASSERT_EQ(w.商品名称.Text(), "饼干");
    typeInto(w.商品名称, "曲奇");
    ASSERT_TRUE(w.商品修改.isShowing());
    messages.expect("完成资料修改");
    click(w.商品修改);
    clock.advance(150);
    ASSERT_EQ(stockNames(), (std::vector<std::string>{"可乐", "曲奇"}));

    // Deleted, answering 是 to both questions.
    clickItem(w.查询清单, 1);
    messages.expect("确定删除 曲奇 的资料吗?", MsgAnswer::Yes)
        .expect("库存资料已经删除 是否查询 需要删除的 出售资料", MsgAnswer::Yes);
    click(w.删除);
    clock.advance(400);  // the reload, the clean-up and the dashboard
    EXPECT_EQ(stockNames(), (std::vector<std::string>{"可乐"}));
    EXPECT_EQ(productNames(), (std::vector<std::string>{"可乐"}));
    EXPECT_TRUE(w.离开视窗.Visible());

    // Restocked from the dashboard.
    forms::testing::mouseDown(w.关闭视窗[0]);
    ASSERT_TRUE(w.补货按钮[0].isShowing());
    click(w.补货按钮[0]);
    click(w.捕货方式[0]);
    typeInto(w.补货数量, "5");
    messages.expect("完成库存数量 补充");
    click(w.确定补数);
    clock.advance(150);
    EXPECT_EQ(stockTable[0].quantity, "12");
    EXPECT_EQ(stockFile(), stockLine({.barcode = "2", .category = "饮料", .name = "可乐", .date = "2008年1月2日",
                                      .price = "3", .quantity = "12", .low = "1"}));
}

}  // namespace
}  // namespace tallyro
