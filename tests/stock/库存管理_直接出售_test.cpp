// The direct sale of a new item: its refusals, the two lines appended as
// the files get them, the prices tidied, the reloads, and the stock file
// put back when the product cannot be written.
#include "stock/库存管理.h"

#include "platform/amounts.h"
#include "platform/dates.h"
#include "stock/stock_changes.h"
#include "stock_storing_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::typeInto;
using test::gbk;
using test::gbkWithByteFF;
using test::stockLine;

// Written to the file in the code page and compared after decoding. Its eleventh field is a quoted
// "0", while the lines the sale appends have that field bare, so the old line would differ if it
// were written anew in their form.
constexpr const char* kOldStock = "\"1\",\"饮料\",\"可乐\",\"\",\"2008年1月2日\",\"3\",\"7\",\"1\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\",42\r\n";

// Each field brings its own leading comma, so the result is put directly after a field: 3 gives
// three commas, each followed by an empty pair of quotes.
std::string emptyLinks(int count) {
    std::string links;
    for (int k = 0; k < count; ++k) links += ",\"\"";
    return links;
}

class DirectSaleTest : public test::StockStoringTest {
protected:
    void TearDown() override {
        // The write fault outlives a test, so it is cleared here even when an assertion left the
        // test early, and before the base class tears down its own state.
        setWriteFaultForTests({});
        StockStoringTest::TearDown();
    }
    // Add mode over a stock of one item, a new item entered complete with
    // the sale-price panel shown.
    库存管理& openWithNewItem() {
        // The stock file must exist before the window opens and reads it. No catalogue is written,
        // so a test can tell from the file's mere existence whether the sale reached it.
        folder.writeBytes(kStockFile, gbk(kOldStock));
        库存管理& w = openAdding();
        w.条码编号.setText("6901");
        fill(w, {.date = "2008年3月1日", .price = "12.5", .quantity = "10"});
        w.进货厂商.setText("甲公司");
        w.备注.setText("防潮");
        w.过期提醒.setValue(1);
        return w;
    }
};

TEST_F(DirectSaleTest, TheRefusalsStoreNothingAndOnlyTheFirstTwoShowABox) {
    struct Case {
        const char* name;
        std::function<void(库存管理&)> arrange;
        const char* box;  // nullptr: the hint and the picker say it
        MsgIcon icon;
        const char* title;
    };
    // Each case breaks one rule of an otherwise complete entry. The first two are the two halves
    // of the multi-item offer, which need each other. The last has no box, so its icon and title
    // are not compared.
    const Case cases[] = {
        {"count without price", [](库存管理& w) { w.多件数.setText("3"); }, "多件优待价 尚未输入完毕 无法储存",
         MsgIcon::Information, "完成提示"},
        {"price without count", [](库存管理& w) { w.多件价.setText("50"); }, "多件优待价 尚未输入完毕 无法储存",
         MsgIcon::Information, "完成提示"},
        {"entry incomplete",
         [](库存管理& w) {
             w.库存数量.setText("");
             w.规格名称.setText("大包");  // the spec's change shows the panel of a new item on its own
         },
         "新增库存资料尚未输入完整 无法新增 直接出售资料", MsgIcon::Critical, "资料不足提示"},
        {"invalid date", [](库存管理& w) { w.进货日期.setText("2008年13月1日"); }, nullptr, MsgIcon::None, ""},
    };
    for (const Case& c : cases) {
        库存管理& w = openWithNewItem();
        // Set before the case is arranged, so that each entry has a sale price and only the broken
        // rule can stop it.
        w.定价.setText("20");
        c.arrange(w);
        ASSERT_TRUE(w.直接出售.isShowing()) << c.name;
        // Counted before the click so that the case without a box can show that the number of
        // messages did not grow.
        const std::size_t shown = messages.shown().size();
        if (c.box) messages.expect(c.box);
        click(w.直接出售);
        if (c.box) {
            EXPECT_EQ(messages.shown().back().icon, c.icon) << c.name;
            EXPECT_EQ(messages.shown().back().title, c.title) << c.name;
        } else {
            EXPECT_EQ(messages.shown().size(), shown) << c.name;
            EXPECT_EQ(w.操纵说明1.Caption(), "进货日期 输入错误");
            EXPECT_TRUE(w.日期选项[0].Visible());
        }
        EXPECT_EQ(fromCodePage(folder.readBytes(kStockFile)), kOldStock) << c.name;
        // After a refusal the entry must stay as typed, no catalogue may appear, and the read
        // timer must stay off, because nothing was stored that would need reading again.
        EXPECT_FALSE(folder.exists(kCatalogueFile)) << c.name;
        EXPECT_EQ(w.商品名称.Text(), "饼干") << c.name;
        EXPECT_FALSE(w.读取档案.Enabled()) << c.name;
        // Gives the next case a fresh window, free of the fields and hints this one left.
        reopen();
    }
}

// A batch of 1234567890 x 9876543210 is an amount no stored figure holds:
// the direct sale refuses it as 储存 does, with the same message naming the
// box, and neither file changes.  Everything is typed and clicked.
TEST_F(DirectSaleTest, APriceAndQuantityBeyondTheFiguresAreRefusedAndNeitherFileChanges) {
    struct Case {
        const char *price, *quantity, *box;
    };
    // Each price fits by itself; it is the product with the quantity that passes 922337203685477.
    // In the second case 922337203685477 x 2 is 1844674407370954. The message names the quantity
    // box both times.
    const Case cases[] = {
        {"1234567890", "2147483647", "库存数量"},
        {"922337203685477", "2", "库存数量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        folder.writeBytes(kStockFile, gbk(kOldStock));
        // Here the catalogue exists beforehand, so the test can compare its bytes and not only its
        // absence. The line has the same thirty fields as one the sale appends.
        folder.writeBytes(kCatalogueFile, gbk("\"1\",\"饮料\",\"可乐\",\"\",3,\"5\"" + emptyLinks(5) + ",0" +
                                              emptyLinks(3) + ",\"饮料可乐\"" + emptyLinks(14) + "\r\n"));
        const std::string stockBefore = folder.readBytes(kStockFile);
        const std::string catalogueBefore = folder.readBytes(kCatalogueFile);
        库存管理& w = openAdding();
        typeInto(w.物品类别, "食品");
        typeInto(w.商品名称, "饼干");
        click(w.进货日期);
        click(w.今天[0]);
        typeInto(w.进货价, c.price);
        typeInto(w.库存数量, c.quantity);
        typeInto(w.定价, "5");
        ASSERT_TRUE(w.直接出售.isShowing());
        const std::size_t shownBefore = messages.shown().size();
        messages.expect(amountBeyondFiguresMessage(c.box));
        click(w.直接出售);
        // Exactly one box: the refusal must not be followed by a second message or by the one for
        // a finished sale.
        ASSERT_EQ(messages.shown().size(), shownBefore + 1);
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(messages.shown().back().title, "错误提示");
        EXPECT_NE(messages.shown().back().text.find("922337203685477"), std::string::npos);
        EXPECT_EQ(folder.readBytes(kStockFile), stockBefore);
        EXPECT_EQ(folder.readBytes(kCatalogueFile), catalogueBefore);
        EXPECT_EQ(w.库存数量.Text(), c.quantity);
        EXPECT_FALSE(w.读取档案.Enabled());
        reopen();
    }
}

TEST_F(DirectSaleTest, BothLinesAreAppendedAsTheFilesGetThem) {
    库存管理& w = openWithNewItem();
    w.定价.setText("20");
    w.优惠价.setText("18");
    w.税金.setText("1");
    w.多件数.setText("3");
    w.多件价.setText("50");
    messages.expect("完成 库存 与 出售 资料纪录");
    click(w.直接出售);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Information);
    // The old line stays in front untouched. The purchase price is quoted in the stock line but
    // bare in the catalogue line, and the tick of 过期提醒 becomes the bare 1.
    EXPECT_EQ(stockFile(), std::string(kOldStock) +
                               "\"6901\",\"食品\",\"饼干\",\"\",\"2008年3月1日\",\"12.5\",\"10\",\"\",\"\",\"\",1,"
                               "\"甲公司\",\"\",\"\",\"防潮\",34\r\n");
    // The prices follow in fixed places: 定价 20, 会员价 left empty, 优惠价 18, 税金 1, then 3 and 50 for
    // the multi-item offer. The first link is category and name joined without a separator.
    EXPECT_EQ(catalogueFile(), "\"6901\",\"食品\",\"饼干\",\"\",12.5,\"20\",\"\",\"18\",\"1\",\"3\",\"50\",0,\"\",\"\",\"\","
                               "\"食品饼干\"" + emptyLinks(14) + "\r\n");
}

// A new item named by picks from the stock's lists, whose name holds a
// byte the code page cannot decode: both new lines, and the product's link
// that joins the item's texts, hold the bytes the name was read from.
TEST_F(DirectSaleTest, ANamePickedFromTheStockIsWrittenWithItsBytesIntoBothFiles) {
    folder.writeBytes(kStockFile, gbkWithByteFF(stockLine(test::kOddTea)));
    库存管理& w = openAdding();
    click(w.物品类别);
    // The same list serves twice: the first click picks the category and refills it with names,
    // the second picks the name. Typing the name instead would not carry the undecodable byte.
    clickItem(w.历史清单, 0);
    clickItem(w.历史清单, 0);
    ASSERT_EQ(w.商品名称.Text(), test::kOddTea.name);
    typeInto(w.规格名称, "大瓶");
    click(w.进货日期);
    click(w.今天[0]);
    typeInto(w.进货价, "3");
    typeInto(w.库存数量, "6");
    typeInto(w.定价, "20");
    ASSERT_TRUE(w.直接出售.isShowing());
    messages.expect("完成 库存 与 出售 资料纪录");
    click(w.直接出售);

    // The date was entered with the today button, so the expected line takes it from the same
    // clock.
    const std::string date = dateText(today());
    const std::string stock = folder.readBytes(kStockFile);
    // Compared as raw bytes, because decoded text shows U+FFFD for the odd byte and could not tell
    // whether the byte itself was kept. The text form is used just for the failure message.
    EXPECT_EQ(stock, gbkWithByteFF(stockLine(test::kOddTea) + "\"\",\"饮料\",\"春\uFFFD香\",\"大瓶\",\"" + date +
                                   "\",\"3\",\"6\",\"\",\"\",\"\",0,\"\",\"\",\"\",\"\",34\r\n"))
        << fromCodePage(stock);
    const std::string catalogue = folder.readBytes(kCatalogueFile);
    EXPECT_EQ(catalogue, gbkWithByteFF("\"\",\"饮料\",\"春\uFFFD香\",\"大瓶\",3,\"20\",\"\",\"\",\"\",\"\",\"\",0,"
                                       "\"\",\"\",\"\",\"饮料春\uFFFD香大瓶\"" + emptyLinks(14) + "\r\n"))
        << fromCodePage(catalogue);
}

TEST_F(DirectSaleTest, ThePricesAreTidiedBeforeTheyAreWritten) {
    库存管理& w = openWithNewItem();
    // A price is cut before its second point and loses a point left at its end: 12.5.1 becomes
    // 12.5 and 1..5 becomes 1. A point alone becomes 0, while a box left empty stays empty.
    w.定价.setText("12.5.1");
    w.会员价.setText(".");
    w.税金.setText("1..5");
    messages.expect("完成 库存 与 出售 资料纪录");
    click(w.直接出售);
    EXPECT_NE(catalogueFile().find(",12.5,\"12.5\",\"0\",\"\",\"1\",\"\",\"\",0,"), std::string::npos) << catalogueFile();
}

TEST_F(DirectSaleTest, TheCatalogueIsReadAtOnceAndTheStock150msLater) {
    库存管理& w = openWithNewItem();
    w.会员价.setText("18");
    messages.expect("完成 库存 与 出售 资料纪录");
    click(w.直接出售);
    // No time has passed on the test clock yet, so the catalogue is already read while the stock
    // in memory still has one record, although its file holds two lines.
    EXPECT_EQ(productNames(), (std::vector<std::string>{"饼干"}));
    EXPECT_EQ(catalogueLinks[0][0], "食品饼干");
    EXPECT_EQ(stockCount, 1);
    EXPECT_EQ(w.恢复预设.Tag(), "1");
    EXPECT_TRUE(w.功能选项[0].Enabled());
    EXPECT_EQ(w.查询清单.ListCount(), 0);
    // One millisecond short of the stock's reading. By then the panel has been emptied, so the new
    // item is gone from the boxes before it appears in the stock.
    clock.advance(149);
    EXPECT_EQ(stockCount, 1);
    EXPECT_EQ(w.商品名称.Text(), "") << "the panel is emptied after 100 ms";
    EXPECT_FALSE(w.直接出售.Visible());
    clock.advance(1);
    EXPECT_EQ(stockNames(), (std::vector<std::string>{"可乐", "饼干"}));
    EXPECT_TRUE(w.功能选项[1].Value());
}

TEST_F(DirectSaleTest, AFailedWriteLeavesBothFilesAsTheyWere) {
    struct Case {
        const char* failing;
        std::vector<const char*> messages;
    };
    // The stock is written first. If that fails the catalogue is not tried and one message
    // appears; if the catalogue fails, the stock is put back and a second message says so.
    const Case cases[] = {
        {kStockFile, {"无法写入档案"}},
        {kCatalogueFile, {"无法写入档案", "出售资料无法写入，库存资料已还原"}},
    };
    for (const Case& c : cases) {
        库存管理& w = openWithNewItem();
        w.定价.setText("20");
        const std::string path = c.failing;
        // The fault hits one path only, so the other file can still be written and the stock can
        // be restored.
        setWriteFaultForTests([path](std::string_view p) { return p == path; });
        for (const char* text : c.messages) messages.expect(text);
        click(w.直接出售);
        // Lifted before the files are checked and the window reopened, so that only the writes of
        // the sale met the fault.
        setWriteFaultForTests({});
        EXPECT_FALSE(messages.anyShownContaining("完成 库存 与 出售 资料纪录")) << c.failing;
        EXPECT_EQ(fromCodePage(folder.readBytes(kStockFile)), kOldStock) << c.failing;
        EXPECT_FALSE(folder.exists(kCatalogueFile)) << c.failing;
        EXPECT_EQ(catalogueCount, 0) << c.failing;
        // The entry is still in the boxes after a failure and no reading is scheduled, so the user
        // can try the sale again.
        EXPECT_EQ(w.商品名称.Text(), "饼干") << c.failing;
        EXPECT_FALSE(w.读取档案.Enabled()) << c.failing;
        reopen();
    }
}

}  // namespace
}  // namespace tallyro
