// Deleting the chosen stock record: the two questions, the reload before
// the catalogue clean-up on the timer clock, the products the clean-up
// drops and keeps, the exit button while it is pending, and failed writes.
#include "stock/库存管理.h"

#include "stock_storing_fixture.h"
#include "stores/options_store.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseMove;
using test::Product;
using test::productLines;
using test::Stock;
using test::stockLine;

// Asked after the stock question has been answered Yes, and only when there is a catalogue file.
// Tests that queue this text a second time in `expect` rely on the questions arriving in that
// order.
constexpr const char* kCleanUpQuestion = "库存资料已经删除 是否查询 需要删除的 出售资料";

const Stock kBiscuits{.category = "食品", .name = "饼干", .quantity = "5"};
const Stock kCola{.category = "饮料", .name = "可乐", .quantity = "3"};
// Same category and name as kBiscuits, so both records stand behind the one product link 食品饼干, and
// only the quantity tells the batches apart.
const Stock kMoreBiscuits{.category = "食品", .name = "饼干", .quantity = "9"};

// Products of the stock above: each item alone, both together, and one of
// an item the stock never had.
const std::vector<Product> kProducts = {{.barcode = "P0", .name = "饼干", .links = {"食品饼干"}},
                                        {.barcode = "P1", .name = "可乐", .links = {"饮料可乐"}},
                                        {.barcode = "P2", .name = "套餐", .links = {"", "饮料可乐", "食品饼干"}}};

class DeleteTest : public test::StockStoringTest {
protected:
    void TearDown() override {
        // An empty function means no fault. It is cleared here because a failed assertion may
        // leave a test early, and the fault would then make the writes of later tests fail.
        setWriteFaultForTests({});
        StockStoringTest::TearDown();
    }
    // The stock list's line `line` chosen (the list shows the last record
    // first, under its header).
    库存管理& openChoosing(int line) {
        库存管理& w = openList();
        clickItem(w.查询清单, line);
        return w;
    }
};

TEST_F(DeleteTest, TheQuestionNamesTheChosenLinesProductAndNoChangesNothing) {
    writeStock({kBiscuits, kCola});
    writeCatalogue(kProducts);
    // Both files are read before the window opens, so the comparison at the end also catches a
    // write made by opening the list or choosing a line.
    const std::string stock = folder.readBytes(kStockFile), catalogue = folder.readBytes(kCatalogueFile);
    库存管理& w = openChoosing(1);
    mouseMove(w.删除);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击此纽 进行 (可乐) 资料删除");
    // Shown by hand so that the check below can tell that the click hides it even when the answer
    // is No.
    w.补货窗.setVisible(true);
    messages.expect("确定删除 可乐 的资料吗?", MsgAnswer::No);
    click(w.删除);
    const MessageRequest& question = messages.shown().back();
    EXPECT_EQ(question.title, "删除资料");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_FALSE(w.补货窗.Visible());
    EXPECT_EQ(folder.readBytes(kStockFile), stock);
    EXPECT_EQ(folder.readBytes(kCatalogueFile), catalogue);
    // 读取档案 is the timer that reloads the stock. Left disabled, it shows that No schedules nothing,
    // while 删除 stays usable because the line is still chosen.
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_TRUE(w.删除.Enabled());
}

// A deleted item is no longer chosen: neither the hint nor a later hover
// over 删除 names it.
TEST_F(DeleteTest, AfterADeleteNothingNamesTheDeletedItem) {
    writeStock({kBiscuits, kCola});
    库存管理& w = openChoosing(1);
    mouseMove(w.删除);
    messages.expect("确定删除 可乐 的资料吗?", MsgAnswer::Yes);
    click(w.删除);
    // The table and the list change only when the reload timer fires, and 150 is enough for that.
    clock.advance(150);
    ASSERT_EQ(stockNames(), (std::vector<std::string>{"饼干"}));
    EXPECT_EQ(w.操纵说明1.Caption().find("可乐"), std::string::npos);
    // -1 stands for no chosen row. A row number kept from before the reload would point at
    // whatever record has moved into that place.
    EXPECT_EQ(w.selectedRow, -1);
    w.删除.setEnabled(true);  // a hover that reached it all the same
    mouseMove(w.删除);
    EXPECT_EQ(w.操纵说明1.Caption().find("可乐"), std::string::npos);
    EXPECT_EQ(w.操纵说明1.Caption().find("饼干"), std::string::npos);
}

TEST_F(DeleteTest, WithoutACatalogueFileOnlyOneQuestion) {
    writeStock({kBiscuits, kCola});
    库存管理& w = openChoosing(2);
    messages.expect("确定删除 饼干 的资料吗?", MsgAnswer::Yes);
    click(w.删除);
    // The file is rewritten during the click itself, whereas the table in memory still holds both
    // records until the clock moves.
    EXPECT_EQ(stockFile(), stockLine(kCola));
    EXPECT_EQ(stockCount, 2) << "the table waits for the reload";
    EXPECT_TRUE(w.读取档案.Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    // 查询出售 is the clean-up timer. With no catalogue it is never armed, so the exit button has no
    // reason to hide.
    EXPECT_FALSE(w.查询出售.Enabled());
    EXPECT_TRUE(w.离开视窗.Visible());
    clock.advance(150);
    EXPECT_EQ(stockNames(), (std::vector<std::string>{"可乐"}));
}

TEST_F(DeleteTest, NoToTheCleanUpLeavesTheCatalogue) {
    writeStock({kBiscuits, kCola});
    writeCatalogue(kProducts);
    const std::string catalogue = folder.readBytes(kCatalogueFile);
    库存管理& w = openChoosing(1);
    // Only the start of the first question is given here, and the second answer is used for the
    // question that follows it.
    messages.expect("确定删除 可乐", MsgAnswer::Yes).expect(kCleanUpQuestion, MsgAnswer::No);
    click(w.删除);
    EXPECT_EQ(messages.shown().back().title, "出售资料 自动删除");
    EXPECT_FALSE(w.查询出售.Enabled());
    EXPECT_TRUE(w.离开视窗.Visible());
    // A clean-up would have run by 200, so waiting until 1000 shows that none was left scheduled.
    clock.advance(1000);
    EXPECT_EQ(folder.readBytes(kCatalogueFile), catalogue);
}

TEST_F(DeleteTest, TheReloadRunsBeforeTheCleanUpWhichDropsEveryProductOfTheDeletedItem) {
    writeStock({kBiscuits, kCola});
    writeCatalogue(kProducts);
    库存管理& w = openChoosing(1);
    messages.expect("确定删除 可乐", MsgAnswer::Yes).expect(kCleanUpQuestion, MsgAnswer::Yes);
    click(w.删除);
    EXPECT_FALSE(w.离开视窗.Visible()) << "hidden while the clean-up is pending";
    EXPECT_TRUE(w.查询出售.Enabled());
    // The reload comes first because the clean-up judges products by the stock table. Run the
    // other way round, it would still find 可乐 there and keep its products.
    clock.advance(150);
    EXPECT_EQ(stockNames(), (std::vector<std::string>{"饼干"}));
    EXPECT_EQ(catalogueCount, 3) << "not yet cleaned up";
    EXPECT_FALSE(w.离开视窗.Visible());
    // This brings the clock to 200, where the clean-up fires after the reload at 150.
    clock.advance(50);
    // One link to a missing item is enough to drop a product. P1 links only to 饮料可乐; P2 goes as
    // well, although its other link 食品饼干 is still in stock. The empty link in P2 does not count as
    // an item.
    EXPECT_EQ(catalogueFile(), productLines({kProducts[0]}));
    EXPECT_EQ(productNames(), (std::vector<std::string>{"饼干"}));
    EXPECT_TRUE(w.离开视窗.Visible());
    EXPECT_FALSE(w.查询出售.Enabled());
    EXPECT_TRUE(messages.pending() == 0 && messages.shown().size() == 2) << "the clean-up says nothing";
}

TEST_F(DeleteTest, DeletingOneOfTwoBatchesKeepsEveryProduct) {
    writeStock({kBiscuits, kCola, kMoreBiscuits});
    writeCatalogue(kProducts);
    库存管理& w = openChoosing(1);
    messages.expect("确定删除 饼干", MsgAnswer::Yes).expect(kCleanUpQuestion, MsgAnswer::Yes);
    click(w.删除);
    clock.advance(200);
    EXPECT_EQ(stockNames(), (std::vector<std::string>{"饼干", "可乐"}));
    EXPECT_EQ(productNames(), (std::vector<std::string>{"饼干", "可乐", "套餐"}));
}

// With sold-out items dropped the reloaded stock lacks them, so their
// products go with those of the deleted item.
TEST_F(DeleteTest, WithSoldOutItemsDroppedASavedQuantityOfNoneIsGoneAfterTheReload) {
    dropSoldOut = true;
    writeStock({kBiscuits, kCola, {.category = "零食", .name = "薯片", .quantity = "0"}});
    std::vector<Product> products = kProducts;
    products.push_back({.barcode = "P3", .name = "薯片", .links = {"零食薯片"}});
    writeCatalogue(products);
    库存管理& w = openChoosing(1);
    messages.expect("确定删除 可乐", MsgAnswer::Yes).expect(kCleanUpQuestion, MsgAnswer::Yes);
    click(w.删除);
    clock.advance(200);
    // P1 and P2 go with 可乐, and P3 goes because 零食薯片 is not in the reloaded stock either.
    EXPECT_EQ(productNames(), (std::vector<std::string>{"饼干"}));
}

TEST_F(DeleteTest, TheQueriesAreResetWhenTheirPanelIsShown) {
    writeStock({kBiscuits, kCola});
    库存管理& w = openChoosing(1);
    w.查询视窗.setVisible(true);
    // Set to something other than the reset value, so that the check after the click proves a
    // change. No catalogue is written, hence the single question.
    w.queryKind = queryMarker::category;
    messages.expect("确定删除 可乐", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(w.queryKind, queryMarker::afterReset);
    EXPECT_EQ(w.查询种类.Text(), kChooseCategoryPrompt);
}

TEST_F(DeleteTest, AFailedDeleteAsksNothingMore) {
    writeStock({kBiscuits, kCola});
    writeCatalogue(kProducts);
    const std::string stock = folder.readBytes(kStockFile);
    库存管理& w = openChoosing(1);
    // Every path fails, so the very first write, that of the stock file, is refused. The error
    // then takes the place of the clean-up question, although a catalogue exists.
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("确定删除 可乐", MsgAnswer::Yes).expect("无法写入档案");
    click(w.删除);
    EXPECT_EQ(folder.readBytes(kStockFile), stock);
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_FALSE(w.查询出售.Enabled());
    EXPECT_TRUE(w.离开视窗.Visible());
}

TEST_F(DeleteTest, ACleanUpThatCannotWriteLeavesTheCatalogueAndBringsTheExitBack) {
    writeStock({kBiscuits, kCola});
    writeCatalogue(kProducts);
    const std::string catalogue = folder.readBytes(kCatalogueFile);
    库存管理& w = openChoosing(1);
    messages.expect("确定删除 可乐", MsgAnswer::Yes).expect(kCleanUpQuestion, MsgAnswer::Yes);
    click(w.删除);
    clock.advance(150);
    // Set only after the reload has run, and only for the catalogue, so the delete itself succeeds
    // and the clean-up alone fails.
    setWriteFaultForTests([](std::string_view path) { return path == kCatalogueFile; });
    messages.expect("无法写入档案");
    clock.advance(50);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(folder.readBytes(kCatalogueFile), catalogue);
    // Without reading the file again, the table would hold just 饼干 while the file still has all
    // three products.
    EXPECT_EQ(productNames(), (std::vector<std::string>{"饼干", "可乐", "套餐"})) << "read again from the file";
    EXPECT_TRUE(w.离开视窗.Visible());
}

}  // namespace
}  // namespace tallyro
