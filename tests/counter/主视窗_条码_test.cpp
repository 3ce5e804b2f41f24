// Entering products by barcode, and the line a product enters as.
#include "counter_fixture.h"
#include "platform/dates.h"

namespace tallyro {
namespace {

using forms::testing::pasteFromMenu;
using forms::testing::pasteWithKeys;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;

class BarcodeTest : public test::CounterTest {};

TEST_F(BarcodeTest, NewLinesTakeTheOfferOrListPriceAndOnlyRealOffersAndTaxes) {
    struct Case {
        Product product;
        std::string amount, countCell, taxCell;
        bool taxSwitch;
    };
    const Case cases[] = {
        {{"1", "c", "no offer", "", "12.5"}, "12.5", "0", "0", false},
        {{"2", "c", "offer", "", "40", "10"}, "10", "0", "0", false},
        {{"3", "c", "one piece", "", "40", "", "", "", "1", "30"}, "40", "0", "0", false},
        {{"4", "c", "tax 1", "", "40", "", "", "1"}, "40", "0", "0", false},
        {{"5", "c", "tax 2", "", "40", "", "", "2"}, "40", "0", "2", true},
    };
    for (const Case& c : cases) {
        writeCatalogue({c.product});
        主视窗& w = openInMode("0");
        scan(w, c.product.barcode);
        ASSERT_EQ(w.saleLineCount, 1) << c.product.name;
        EXPECT_EQ(w.saleLineAmounts[0].text(), c.amount) << c.product.name;
        EXPECT_EQ(w.saleLinePrices[0][salePrice::multiBuyCount].text(), c.countCell) << c.product.name;
        EXPECT_EQ(w.saleLinePrices[0][salePrice::multiBuyPrice].text(), c.countCell) << c.product.name;
        EXPECT_EQ(w.saleLinePrices[0][salePrice::tax].text(), c.taxCell) << c.product.name;
        EXPECT_EQ(w.含税选择.Visible(), c.taxSwitch) << c.product.name;
        EXPECT_EQ(w.saleLineQuantities[0], 1);
        EXPECT_EQ(w.saleLineCatalogueIndex[0], 0);
        EXPECT_EQ(w.saleLineDates[0], dateText(today()));
        EXPECT_EQ(w.成交价[0].Text(), c.amount);
        EXPECT_EQ(w.成交价[0].Tag(), "0");
        w.Unload();
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// At a big shop the window shows a while before the counter's data are
// loaded: a code scanned in that time is sold once they are.
TEST_F(BarcodeTest, ACodeScannedBeforeTheDataAreLoadedIsSoldOnceTheyAre) {
    copyFixtures();
    writeSettings({{2, "0"}});
    主视窗& w = start();
    ASSERT_TRUE(w.Visible());
    ASSERT_TRUE(w.读取档案.Enabled());
    forms::testing::activateWindow(w);
    typeText(w, "4710000000017\r");
    EXPECT_EQ(w.saleLineCount, 0);
    w.读取档案.fire();
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml"}));
    EXPECT_EQ(w.条码编号.Text(), "");
    EXPECT_TRUE(w.条码编号.hasFocus());
    scan(w, "4710000000017");
    EXPECT_EQ(w.saleLineCount, 2) << "and the counter goes on as usual";
}

// Kept keys are handled in their order as if typed once the counter is
// ready: a scan's Enter sells, the keys after it start the next code, a
// Backspace takes back what it follows.
TEST_F(BarcodeTest, KeysTypedBeforeTheDataAreLoadedAreHandledInTheirOrder) {
    copyFixtures();
    writeSettings({{2, "0"}});
    主视窗& w = start();
    forms::testing::activateWindow(w);
    typeText(w, "4710000000017\r99x");
    pressKey(w, forms::key::Back);
    typeText(w, "9");
    w.读取档案.fire();
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_EQ(w.条码编号.Text(), "999");
    typeText(w, "\r");
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_EQ(w.操纵说明1.Caption(), "★☆★ 查无此条码商品 ! ★☆★");
}

// An unknown code typed before the data are loaded is refused once they
// are, and the refusal stays in the status line as it does after the load:
// the cashier has started entering, so the low-stock notice the load
// starts does not take the line over.
TEST_F(BarcodeTest, AnUnknownCodeTypedBeforeTheLoadKeepsItsRefusalOverTheLowStockNotice) {
    const std::string refusal = "★☆★ 查无此条码商品 ! ★☆★";
    writeCatalogue({{.barcode = "1", .category = "c", .name = "可乐"}});
    folder.writeBytes("\\出售资料\\库存商品.bat",
                      test::gbk("\"1\",\"c\",\"可乐\",\"\",\"2026年1月5日\",\"5\",\"1\",\"5\",\"\",\"\",\"\","
                                "\"好运商行\",\"\",\"\",\"\",42\r\n"));
    writeSettings({{2, "0"}});
    主视窗& w = start();
    forms::testing::activateWindow(w);
    typeText(w, "999\r");
    w.读取档案.fire();
    ASSERT_EQ(w.操纵说明1.Caption(), refusal);
    for (forms::Timer* timer : {&w.库存不足提示, &w.切换文字, &w.提示闪烁, &w.切换文字})
        if (timer->Enabled()) timer->fire();
    EXPECT_EQ(w.操纵说明1.Caption(), refusal);
    EXPECT_EQ(w.操纵说明1.ForeColor(), forms::rgb(192, 0, 0));

    // The next load scans again and the notice runs.
    w.读取档案.setEnabled(true);
    w.读取档案.fire();
    ASSERT_TRUE(w.库存不足提示.Enabled());
    w.库存不足提示.fire();
    ASSERT_TRUE(w.切换文字.Enabled());
    w.切换文字.fire();
    EXPECT_NE(w.操纵说明1.Caption().find("库存量不足"), std::string::npos) << w.操纵说明1.Caption();
}

TEST_F(BarcodeTest, AnExactBarcodeAddsItsProductAndEmptiesTheBox) {
    copyFixtures();
    主视窗& w = openInMode("0");
    scan(w, "4710000000017");
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml"}));
    EXPECT_EQ(w.条码编号.Text(), "");
    EXPECT_TRUE(w.产品图形.Visible()) << "the product's picture";
    EXPECT_FALSE(w.产品图形.Picture().isEmpty());
    scan(w, "4710000000017");
    EXPECT_EQ(w.saleLineCount, 2) << "lines are never merged";
    EXPECT_EQ(w.saleLineQuantities[1], 1);
}

// On every screen size the pick list of a shared barcode and the product
// picture stay clear of the window buttons and of each other.
TEST_F(BarcodeTest, ASharedBarcodesPickListAndThePictureLeaveTheWindowButtonsFree) {
    const auto apart = [](const forms::Control& a, const forms::Control& b) {
        return a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
               a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
    };
    const std::string longName = "特别长的商品名称特别长的商品名称特别长的商品名称";
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{1024, 768}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        forms::setScreenPixels(width, height);
        writeCatalogue({{"S1", "饮料", longName, "大瓶装", "12.5"}, {"S1", "饮料", longName, "小瓶装", "6"}});
        主视窗& w = openInMode("0");
        scan(w, "S1");
        ASSERT_TRUE(w.出售清单框.Visible());
        EXPECT_TRUE(apart(w.出售清单框, w.关闭区域));
        EXPECT_TRUE(apart(w.产品图形, w.关闭区域));
        EXPECT_TRUE(!w.产品图形.Visible() || apart(w.出售清单框, w.产品图形));
        EXPECT_LE(w.出售清单框.Left() + w.出售清单框.Width(), w.Width());
        EXPECT_GE(w.产品图形.Left(), 0);
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

// Several products share a barcode: none is entered, so no picture shows
// beside their pick list, which takes the room up to the window buttons
// (or the tax switch, while it shows): at 1280 x 1024 lines of a shop's
// everyday products show whole, multi-buy column and all.
TEST_F(BarcodeTest, ASharedBarcodesPickListTakesTheRoomUpToTheWindowButtons) {
    copyFixtures();
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        forms::setScreenPixels(width, height);
        writeCatalogue({{.barcode = "S1", .category = "冲调饮品", .name = "雪峰柠檬味八宝罐头", .spec = "500g",
                         .list = "12.5", .offer = "11.5", .member = "11.9", .tax = "2", .multiCount = "3",
                         .multiPrice = "33.5", .picture = "biscuit.png"},
                        {.barcode = "S1", .category = "冲调饮品", .name = "雪峰原味八宝罐头", .spec = "500g",
                         .list = "11", .picture = "cola.png"}});
        主视窗& w = openInMode("0");
        scan(w, "S1");
        ASSERT_TRUE(w.出售清单框.Visible());
        EXPECT_FALSE(w.产品图形.Visible()) << "no product was entered";
        const double right = w.出售清单框.Left() + w.出售清单框.Width();
        if (w.含税选择.Visible()) {
            EXPECT_LE(right, w.含税选择.Left() - 120) << "the tax switch stays free";
        }
        if (width == 1280) {
            const double line = forms::textWidth(w.出售清单.Font(), w.出售清单.List(0));
            EXPECT_GE(w.出售清单.Width(), line + 240) << "every column whole, with room for a scroll bar";
            EXPECT_LT(right, w.关闭区域.Left() - 120);
        } else {
            EXPECT_EQ(right, std::min(w.关闭区域.Left(), w.含税选择.Visible() ? w.含税选择.Left() : w.关闭区域.Left()) - 120)
                << "as wide as the window allows";
        }
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

TEST_F(BarcodeTest, AnotherCaseOrATrailingBlankIsNotFoundAndTheTextIsSelected) {
    writeCatalogue({{"AB12", "c", "n"}});
    主视窗& w = openInMode("0");
    for (const char* typed : {"ab12", "AB12 "}) {
        w.条码编号.setText("");
        scan(w, typed);
        EXPECT_EQ(w.saleLineCount, 0) << typed;
        EXPECT_EQ(w.操纵说明1.Caption(), "★☆★ 查无此条码商品 ! ★☆★") << typed;
        EXPECT_EQ(w.条码编号.Text(), typed);
        EXPECT_EQ(w.条码编号.SelStart(), 0);
        EXPECT_EQ(w.条码编号.SelLength(), static_cast<int>(std::string(typed).size()));
    }
    typeText(w, "AB12\r");  // the selected text is replaced by the next scan
    EXPECT_EQ(w.saleLineCount, 1);
}

TEST_F(BarcodeTest, ASharedBarcodeOpensThePickListLaterRowFirstAndAddsNoLine) {
    copyFixtures();
    主视窗& w = openInMode("0");
    scan(w, "4710000000017");
    scan(w, "4710000000055");
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_EQ(w.saleLineNames[1], "") << "the taken-back line leaves nothing";
    EXPECT_EQ(w.saleLineQuantities[1], 0);
    EXPECT_EQ(w.条码编号.Text(), "4710000000055");
    EXPECT_TRUE(w.出售清单框.Visible());
    EXPECT_EQ(w.出售清单.Tag(), "4");
    ASSERT_EQ(w.出售清单.ListCount(), 3);
    EXPECT_EQ(w.出售清单.List(0).rfind("分类", 0), 0u);
    EXPECT_NE(w.出售清单.List(1).find("牛奶"), std::string::npos);
    EXPECT_NE(w.出售清单.List(2).find("巧克力"), std::string::npos);

    forms::testing::clickItem(w.出售清单, 2);
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml", "饼干 巧克力"}));
    EXPECT_EQ(w.条码编号.Text(), "4710000000055") << "the box keeps the scanned text";
    EXPECT_TRUE(w.出售清单框.Visible()) << "the list stays for further picks";
}

TEST_F(BarcodeTest, QuotesAndPastesChangeNothing) {
    writeCatalogue({{"12", "c", "n"}});
    主视窗& w = openInMode("0");
    typeInto(w.条码编号, "1\"2");
    EXPECT_EQ(w.条码编号.Text(), "12");
    pasteWithKeys(w, "345");
    EXPECT_EQ(w.条码编号.Text(), "12");
    pasteFromMenu(w.条码编号, "678");
    EXPECT_EQ(w.条码编号.Text(), "12");
}

TEST_F(BarcodeTest, EnterInAnEmptyBoxSettlesOnlyASaleWithLines) {
    copyFixtures();
    主视窗& w = openInMode("0");
    typeInto(w.条码编号, "\r");
    EXPECT_EQ(w.settlementRequests, 0);
    scan(w, "4710000000017");
    typeInto(w.条码编号, "\r");
    EXPECT_EQ(w.settlementRequests, 1);
}

TEST_F(BarcodeTest, RightArrowGoesToTheLastLinesQuantity) {
    copyFixtures();
    主视窗& w = openInMode("0");
    pressKey(w, forms::key::Right);
    EXPECT_TRUE(w.条码编号.hasFocus()) << "no line: nowhere to go";
    scan(w, "4710000000017");
    scan(w, "4710000000024");
    ASSERT_TRUE(w.条码编号.hasFocus());
    pressKey(w, forms::key::Right);
    EXPECT_TRUE(w.购买量[1].hasFocus());
}

TEST_F(BarcodeTest, TypingOrClickingInTheBoxStopsTheLowStockNotice) {
    copyFixtures();
    主视窗& w = openInMode("0");
    w.切换文字.setEnabled(true);
    w.提示闪烁.setEnabled(true);
    w.提示闪烁.setTag("3");
    typeInto(w.条码编号, "4");
    EXPECT_FALSE(w.切换文字.Enabled());
    EXPECT_FALSE(w.提示闪烁.Enabled());
    EXPECT_EQ(w.提示闪烁.Tag(), "0");
    EXPECT_EQ(w.操纵说明1.Caption(), "请使用条码枪 输入商品条码");
    EXPECT_EQ(w.操纵说明1.ForeColor(), forms::rgb(192, 0, 0));
    w.切换文字.setEnabled(true);
    forms::testing::click(w.条码编号);
    EXPECT_FALSE(w.切换文字.Enabled());
}

TEST_F(BarcodeTest, EnterInAProductListSettlesASaleWithLines) {
    copyFixtures();
    主视窗& w = openInMode("1");
    w.分类清单.SetFocus();
    pressKey(w, forms::key::Return);
    EXPECT_EQ(w.settlementRequests, 0);
    forms::testing::clickItem(w.分类清单, 3);  // 日用: two products, nothing added
    w.增加出售商品(0);
    w.今天出售记录();
    w.分类清单.SetFocus();
    pressKey(w, forms::key::Return);
    EXPECT_EQ(w.settlementRequests, 1);
}

}  // namespace
}  // namespace tallyro
