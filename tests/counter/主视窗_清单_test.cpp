// Entering products from the category, name and spec lists and the pick list.
#include "counter_fixture.h"
#include "platform/number.h"

namespace tallyro {
namespace {

using forms::testing::clickItem;

// Drives the category, name and spec lists by clicking a line found by its text. Choosing in one
// list fills the next, so a test has to choose from left to right: category, then name, then spec.
// The pick list beside them follows the latest choice, and a choice that leaves a single product
// sells it without a further click.
class ListsTest : public test::CounterTest {
protected:
    // Compares whole texts, case included, and returns the first match, or -1 when no line reads
    // so.
    static int itemOf(forms::ListBox& list, const std::string& text) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == text) return i;
        return -1;
    }
    // A missing text fails the test here, but ASSERT_GE returns only from this helper: the calling
    // test runs on, so its later failures may merely follow from this one.
    void choose(forms::ListBox& list, const std::string& text) {
        const int index = itemOf(list, text);
        ASSERT_GE(index, 0) << text;
        clickItem(list, index);
    }
};

// 饮料 holds three products under two names, so the name list has two lines while the pick list has
// four with its header. No choice sells anything until the spec leaves one product.
TEST_F(ListsTest, ACategoryShowsItsNamesAndAPickListOfItsProducts) {
    copyFixtures();
    主视窗& w = openInMode("1");
    choose(w.分类清单, "饮料");
    EXPECT_EQ(w.saleLineCount, 0);
    ASSERT_EQ(w.商品清单.ListCount(), 2);
    EXPECT_EQ(w.商品清单.List(0), "可乐");
    EXPECT_EQ(w.商品清单.List(1), "绿茶");
    EXPECT_TRUE(w.商品清单框.Visible());
    EXPECT_EQ(w.商品清单框.Top(), w.种类清单框.Top());
    EXPECT_EQ(w.商品清单框.Left(), w.种类清单框.Left() + w.种类清单框.Width() + 120);
    // Two names in a list three lines high: one line more than it holds.
    EXPECT_EQ(w.商品清单.Height(), 3 * w.商品清单.lineHeight());
    // The label's Tag carries the width of the widest name as text; here that is 可乐, which the
    // next check measures afresh.
    EXPECT_EQ(w.商品清单.Width(), numberOf(w.清单长度.Tag()) + 240);
    EXPECT_EQ(w.商品清单.Width(), forms::textWidth(w.清单长度.Font(), "可乐") + 240);
    EXPECT_EQ(w.商品清单框.Width(), w.商品清单.Width() + 240);
    EXPECT_EQ(w.名称倒角[3].Left(), w.商品清单框.Width() - w.名称倒角[3].Width());
    EXPECT_EQ(w.出售清单.Tag(), "1");
    EXPECT_TRUE(w.出售清单框.Visible());
    EXPECT_EQ(w.出售清单框.Left(), w.商品清单框.Left() + w.商品清单框.Width() + 120);
    ASSERT_EQ(w.出售清单.ListCount(), 4);  // the header and three products, last first
    // The smaller of two widths: the header's text plus 480, or the room left up to 120 short of
    // the product picture.
    EXPECT_EQ(w.出售清单框.Width(), std::min(forms::textWidth(w.出售清单.Font(), w.出售清单.List(0)) + 480,
                                             w.产品图形.Left() - 120 - w.出售清单框.Left()))
        << "as wide as its lines, within the window";
    EXPECT_NE(w.出售清单.List(1).find("绿茶"), std::string::npos);
    EXPECT_NE(w.出售清单.List(1).find("购买3件40元"), std::string::npos);
    EXPECT_NE(w.出售清单.List(3).find("600ml"), std::string::npos);

    choose(w.商品清单, "可乐");
    EXPECT_EQ(w.saleLineCount, 0);
    ASSERT_EQ(w.规格清单.ListCount(), 2);
    EXPECT_TRUE(w.规格清单框.Visible());
    EXPECT_EQ(w.规格清单框.Left(), w.商品清单框.Left() + w.商品清单框.Width() + 120);
    // The spec list opens where the pick list stood, so the pick list moves right by the spec
    // list's width and a gap of 120.
    EXPECT_EQ(w.出售清单框.Left(), w.规格清单框.Left() + w.规格清单框.Width() + 120);
    // The Tag tells which choice filled the pick list: 1 a category, 2 a name, 3 a spec.
    EXPECT_EQ(w.出售清单.Tag(), "2");
    EXPECT_EQ(w.出售清单.ListCount(), 3);

    choose(w.规格清单, "1250ml");  // one product: added at once
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 1250ml"}));
    EXPECT_EQ(w.出售清单.Tag(), "3");
    EXPECT_EQ(w.出售清单.ListIndex(), 1);
}

TEST_F(ListsTest, ChoosingALinePicksItsProductAndTheHeaderNothing) {
    copyFixtures();
    主视窗& w = openInMode("1");
    choose(w.分类清单, "零食");
    ASSERT_EQ(w.出售清单.ListCount(), 4);
    clickItem(w.出售清单, 0);
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_FALSE(w.产品图形.Visible());
    clickItem(w.出售清单, 3);  // the first catalogue row of the category
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"薯片 原味"}));
    EXPECT_EQ(w.pickedCatalogueIndex, 3);
    EXPECT_TRUE(w.产品图形.Visible());
    clickItem(w.出售清单, 1);
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"薯片 原味", "饼干 牛奶"}));
    EXPECT_TRUE(w.出售清单框.Visible());
}

// Each level adds on its own: three choices add the only product thrice.
TEST_F(ListsTest, OneProductIsAddedAtOnceAtEveryLevel) {
    // The second product lies in another category, so 单品 is left with one product only if the
    // choice really filters.
    writeCatalogue({{"1", "单品", "毛巾", "白"}, {"2", "其他", "牙刷", "软"}});
    主视窗& w = openInMode("1");
    choose(w.分类清单, "单品");
    EXPECT_EQ(w.saleLineCount, 1);
    choose(w.商品清单, "毛巾");
    EXPECT_EQ(w.saleLineCount, 2);
    choose(w.规格清单, "白");
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"毛巾 白", "毛巾 白", "毛巾 白"}));
}

TEST_F(ListsTest, CategoriesNamesAndSpecsAreToldApartByExactText) {
    // Rows differ by case alone. Rice has the specs b, B and b again, which list as b and B; the B
    // of barcode 3 belongs to rice. Were case ignored in names, choosing B would find two products
    // and sell none.
    writeCatalogue({{"1", "Food", "Bread", "a"},
                    {"2", "FOOD", "Rice", "b"},
                    {"3", "FOOD", "rice", "B"},
                    {"4", "FOOD", "Rice", "B"},
                    {"5", "FOOD", "Rice", "b"}});
    主视窗& w = openInMode("1");
    ASSERT_EQ(w.分类清单.ListCount(), 2);
    choose(w.分类清单, "FOOD");
    EXPECT_EQ(w.商品清单.ListCount(), 2);
    EXPECT_EQ(w.出售清单.ListCount(), 5) << "only FOOD's four products";
    choose(w.商品清单, "Rice");
    ASSERT_EQ(w.规格清单.ListCount(), 2);
    EXPECT_EQ(w.规格清单.List(0), "b");
    EXPECT_EQ(w.规格清单.List(1), "B");
    choose(w.规格清单, "B");
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_EQ(w.saleLineBarcodes[0], "4");
    choose(w.分类清单, "Food");
    EXPECT_EQ(w.saleLineBarcodes[1], "1") << "Food's only product";
}

TEST_F(ListsTest, ALongCategoryListIsCutAtTheWindowHeightLess585) {
    std::vector<Product> products;
    for (int i = 0; i < 60; ++i) products.push_back({std::to_string(i), "类" + std::to_string(i), "n"});
    writeCatalogue(products);
    主视窗& w = openInMode("1");
    ASSERT_EQ(w.分类清单.ListCount(), 60);
    EXPECT_EQ(w.种类清单框.Top() + w.分类清单.Top() + w.分类清单.Height(), w.Height() - 585);
    // The frame ends 160 below its list, so it shrinks along with a list that is cut.
    EXPECT_EQ(w.种类清单框.Height(), w.分类清单.Top() + w.分类清单.Height() + 160);
}

// The category list reaches down past the top of the sale-table area; every
// row of it, scrolled into view, takes a click at each window size.
TEST_F(ListsTest, EveryRowOfALongCategoryListTakesAClick) {
    std::vector<Product> products;
    // Each category has one name with its own number, so the first name shown afterwards tells
    // which row took the click: row 17 must show 名17.
    for (int i = 0; i < 40; ++i) products.push_back({std::to_string(i), "类" + std::to_string(i), "名" + std::to_string(i)});
    for (int screenWidth : {800, 1024}) {
        forms::setScreenPixels(screenWidth, screenWidth * 3 / 4);
        writeCatalogue(products);
        主视窗& w = openInMode("1");
        ASSERT_EQ(w.分类清单.ListCount(), 40);
        // Without this overlap the clicks below would say nothing about rows that lie over the
        // table area.
        ASSERT_GT(w.种类清单框.Top() + w.种类清单框.Height(), w.限制范围.Top()) << "the list reaches the table area";
        for (int row = 0; row < 40; ++row) {
            forms::testing::clickItemWhereShown(w, w.分类清单, row);
            EXPECT_EQ(w.商品清单.ListCount() > 0 ? w.商品清单.List(0) : "", "名" + std::to_string(row))
                << screenWidth << " row " << row;
        }
        w.Unload();
        forms::testing::settle();
        test::resetSharedTables();
    }
    // The screen size outlives the window, so it is put back for the tests that follow.
    forms::resetScreenPixels();
}

TEST_F(ListsTest, ALongNameListIsCutAndWidenedForItsScrollBar) {
    std::vector<Product> products;
    for (int i = 0; i < 60; ++i) products.push_back({std::to_string(i), "类", "名" + std::to_string(i)});
    writeCatalogue(products);
    主视窗& w = openInMode("1");
    choose(w.分类清单, "类");
    EXPECT_EQ(w.商品清单框.Top() + w.商品清单.Top() + w.商品清单.Height(), w.Height() - 585);
    // A list that scrolls is 480 wider than its widest name, against 240 for one that does not.
    EXPECT_EQ(w.商品清单.Width(), numberOf(w.清单长度.Tag()) + 480);
}

// The longest name of a list that scrolls shows its last strokes clear of
// the scroll bar, at both window sizes: the category list, the names of a
// category and the specs of a name, each holding sixty lines, with longest
// texts of Chinese, full-width and half-width letters and digits, some
// ending in a wide character.
TEST_F(ListsTest, TheLongestNameOfAScrollingListReadsWholeBesideItsScrollBar) {
    for (const std::string longest :
         {"海尔双门风冷变频节能冰箱", "海尔BCD-520WDPD冰箱Ⅱ型3℃", "iPhone 15 Pro Max 256GB", "WWWWWWWWWWMMMMMMMMMM",
          "1111111111llllllllll", "鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫鑫", "海尔Ｗ冰箱12鑫ＷＷＷ", "ＡＢＣ１２３ＷＷＷＷＷＷ",
          "飞利浦剃须刀S9000ＷＷ"}) {
        std::vector<Product> products;
        for (int i = 0; i < 60; ++i) {
            const std::string n = std::to_string(i);
            // The three rows of each pass serve one list each: c rows the categories, n rows the
            // names within the longest category, s rows the specs under the longest name.
            products.push_back({"c" + n, i == 30 ? longest : "类" + n, "名", "规"});
            products.push_back({"n" + n, longest, i == 30 ? longest : "名" + n, "规"});
            products.push_back({"s" + n, longest, longest, i == 30 ? longest : "规" + n});
        }
        for (const int screenWidth : {800, 1280}) {
            SCOPED_TRACE(longest + " at " + std::to_string(screenWidth));
            forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
            writeCatalogue(products);
            主视窗& w = openInMode("1");
            // The order matters: choosing the longest text at the end of each round fills the list
            // that the next round examines.
            for (forms::ListBox* list : {&w.分类清单, &w.商品清单, &w.规格清单}) {
                SCOPED_TRACE(list->Name());
                const int line = itemOf(*list, longest);
                ASSERT_GE(line, 0);
                ASSERT_TRUE(forms::testing::verticalScrollBarReachable(*list));
                EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(*list, line));
                choose(*list, longest);
            }
            w.Unload();
            forms::testing::settle();
            test::resetSharedTables();
        }
    }
    forms::resetScreenPixels();
}

TEST_F(ListsTest, ChoosingAgainStopsTheLowStockNoticeAndHidesTheOpenPanels) {
    copyFixtures();
    主视窗& w = openInMode("1");
    choose(w.分类清单, "饮料");
    choose(w.商品清单, "可乐");
    ASSERT_TRUE(w.规格清单框.Visible());
    // Both are switched on by hand, so that the next category choice has something to stop and to
    // hide.
    w.切换文字.setEnabled(true);
    w.结算框.setVisible(true);
    choose(w.分类清单, "零食");
    EXPECT_FALSE(w.切换文字.Enabled());
    EXPECT_FALSE(w.结算框.Visible());
    EXPECT_FALSE(w.规格清单框.Visible());
    // With the spec list gone, the pick list moves back to stand beside the name list.
    EXPECT_EQ(w.出售清单框.Left(), w.商品清单框.Left() + w.商品清单框.Width() + 120);
}

// The offer column shows what the sale charges: a group price of 0 is no
// offer, and three pieces of that product cost three list prices.
TEST_F(ListsTest, ThePickListOffersOnlyTheMultiBuyTheSaleGives) {
    // Both products list at 4, so three pieces come to 12 without an offer and to 10 with the real
    // one. Two products in the category also keep the category choice from selling either.
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "零元组", .list = "4", .multiCount = "3",
                     .multiPrice = "0"},
                    {.barcode = "2", .category = "饮料", .name = "十元组", .list = "4", .multiCount = "3",
                     .multiPrice = "10"}});
    主视窗& w = openInMode("1");
    choose(w.分类清单, "饮料");
    ASSERT_EQ(w.出售清单.ListCount(), 3);  // the header, then the products last first
    EXPECT_NE(w.出售清单.List(1).find("购买3件10元"), std::string::npos) << w.出售清单.List(1);
    EXPECT_NE(w.出售清单.List(2).find("零元组"), std::string::npos);
    EXPECT_EQ(w.出售清单.List(2).find("购买"), std::string::npos) << w.出售清单.List(2);

    struct Case { int line; std::string amount; };
    const Case cases[] = {{2, "12"}, {1, "10"}};
    for (const Case& c : cases) {
        clickItem(w.出售清单, c.line);
        // The click has just added a line at the end, so its index is the count less one: 0 for
        // the first case, 1 for the second.
        const int k = w.saleLineCount - 1;
        forms::testing::typeInto(w.购买量[k], "3\r");
        EXPECT_EQ(w.成交价[k].Text(), c.amount) << w.出售清单.List(c.line);
    }
}

}  // namespace
}  // namespace tallyro
