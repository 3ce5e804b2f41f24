// A cashier rings up one sale through every entry path, by real clicks and
// keys: lists, barcode, pictures, and a line taken out again.
#include "counter_fixture.h"
#include "members/member_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using forms::testing::widgetShown;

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

// Two lines, a quantity changed, a right click on the table, two banknotes
// and Enter; then a sale at member price to a new member.
TEST_F(CounterFlowTest, ACashierSettlesWithBanknotesAndSellsToANewMember) {
    copyFixtures();
    主视窗& w = open({{2, "0"}, {4, "2"}});
    typeInto(w.条码编号, "4710000000017\r");  // 可乐 600ml at 20
    typeText(w, "4710000000031\r");          // 绿茶 500ml at 15, three for 40
    typeInto(w.购买量[1], "4\r");
    EXPECT_EQ(w.成交价[1].Text(), "55") << "three for 40 and one at 15";
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    ASSERT_TRUE(widgetShown(w.结算框));
    EXPECT_EQ(w.累积金额.Text(), "75");
    EXPECT_EQ(w.交易数量.Caption(), "5");
    ASSERT_TRUE(widgetShown(w.金额选择CN[0]));
    click(w.金额选择CN[0]);
    click(w.金额选择CN[2]);
    EXPECT_EQ(w.找零金额.Text(), "45");
    messages.expect("完成交易资料记录");
    pressKey(w, forms::key::Return);
    const std::string file = folder.readBytes("\\出售资料\\2026年12月出售记录.bat");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
    EXPECT_NE(file.find(",\"L1\",43\r\n"), std::string::npos);
    EXPECT_EQ(file.find("L2"), std::string::npos);
    EXPECT_FALSE(widgetShown(w.结算框));
    w.读取档案.fire();
    EXPECT_EQ(stockTable[2].quantity, "46");

    typeInto(w.条码编号, "4710000000017\r");
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    click(w.结算选择[1]);
    EXPECT_EQ(w.成交价[0].Text(), "18") << "the member price";
    ASSERT_TRUE(widgetShown(w.查询窗));
    ASSERT_TRUE(widgetShown(w.会员卡号));
    typeInto(w.会员卡号, "C9");
    typeInto(w.会员姓名, "王五");
    typeInto(w.会员电话, "0912\r");
    EXPECT_TRUE(w.实收金额.hasFocus());
    typeText(w, "20");
    messages.expect("完成交易资料记录");
    pressKey(w, forms::key::Return);
    EXPECT_EQ(folder.readBytes(kMemberFile),
              test::gbk("\"C9\",\"2026年12月12日\",18,\"王五\",\"0912\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    EXPECT_NE(folder.readBytes("\\出售资料\\2026年12月出售记录.bat").find(test::gbk("\"2026年12月12日王五\",\"L2\"")),
              std::string::npos);
}

}  // namespace
}  // namespace tallyro
