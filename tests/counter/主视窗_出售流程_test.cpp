// A cashier rings up one sale through every entry path, by real clicks and
// keys: lists, barcode, pictures, and a line taken out again.
#include "counter_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::typeInto;

class CounterFlowTest : public test::CounterTest {};

TEST_F(CounterFlowTest, ACashierSellsByListsBarcodeAndPicturesAndRemovesALine) {
    copyFixtures();
    主视窗& w = openInMode("0");

    click(w.商品输入方式[1]);
    ASSERT_TRUE(w.分类清单.Visible());
    clickItem(w.分类清单, 0);  // 饮料
    ASSERT_TRUE(w.商品清单框.Visible());
    clickItem(w.商品清单, 0);  // 可乐: two specs
    ASSERT_EQ(w.出售清单.ListCount(), 3);
    clickItem(w.出售清单, 2);  // the first of them, 600ml
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml"}));

    click(w.商品输入方式[0]);
    typeInto(w.条码编号, "4710000000048\r");
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml", "薯片 原味"}));
    EXPECT_TRUE(w.含税选择.Visible()) << "薯片 carries a tax of 2";

    click(w.商品输入方式[2]);
    click(w.图形框[3]);  // 绿茶
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml", "薯片 原味", "绿茶 500ml"}));

    click(w.移除商品[1]);
    EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 600ml", "绿茶 500ml"}));
    EXPECT_EQ(w.成交价[1].Text(), "15");
    EXPECT_FALSE(w.出售功能.Enabled());
    EXPECT_EQ(settings[settingsElement::productInputMode], "2");
}

}  // namespace
}  // namespace tallyro
