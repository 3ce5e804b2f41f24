// Every text of the counter whole, with the longest real values: the window
// tests' fit check on the counter's states (the entry modes, a full sale,
// settlement, the member area, returns, the reprint panel and the keypad).
#include "../keypad/keypad_keys.h"
#include "counter_fixture.h"
#include "keypad/counter_keypad.h"
#include "members/member_file.h"
#include "monthend/credit_customer_file.h"
#include "platform/dates.h"
#include "stores/sales_file.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::describe;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;
using forms::testing::mouseDown;
using forms::testing::typeInto;

// Twelve-character names, ten-character prices.
const char* kName = "特级原味综合坚果礼盒装";
const char* kCategory = "进口休闲零食礼品";

class CounterFitTest : public test::CounterTest {
protected:
    // `count` products, barcodes "1" … , 12-character names, prices of 10 characters.
    void writeLongestCatalogue(int count) {
        std::vector<Product> products;
        for (int i = 1; i <= count; ++i)
            products.push_back({.barcode = "4712345678" + std::to_string(100 + i), .category = kCategory,
                                .name = std::string(kName) + std::to_string(i % 10), .spec = "500克装",
                                .list = "1234567.89", .offer = "", .member = "1034567.89"});
        writeCatalogue(products);
    }
    static void settle(主视窗& w) { mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600); }
    // A sale of the first `lines` products of writeLongestCatalogue.
    主视窗& longestSale(int lines, int products = 99) {
        writeLongestCatalogue(products);
        主视窗& w = openInMode("0");
        for (int i = 1; i <= lines; ++i) scan(w, barcodeOf(i));
        return w;
    }
    static std::string barcodeOf(int product) { return "4712345678" + std::to_string(100 + product); }
    // One point per unit of money, a discount of 85 from 5 points, and a
    // member who has spent ten figures' worth and redeemed nine figures'.
    void writeLongestMember() {
        std::string points;
        for (int i = 0; i < 17; ++i)
            points += i == 0 ? "5,\"打折优惠\",\"85\",0,\"\",\"\",\"\",1,32\r\n"
                             : "50,\"兑换商品\",\"毛巾\",0,\"\",\"\",\"\",1,32\r\n";
        folder.writeBytes("\\会员资料\\积分优惠.bat", test::gbk(points));
        folder.writeBytes(kMemberFile, test::gbk("\"4712345678901234\",\"2020年12月28日\",\"1234567890\",\"欧阳大中华\","
                                                 "\"0912345678901\",\"\",\"\",\"123456789\",0,0,\"\"\r\n"));
    }
    // This month's sales of product 1: a line a day.
    void writeLongestSales() {
        std::string sales;
        for (int day = 1; day <= 28; ++day)
            sales += "\"" + barcodeOf(1) + "\",\"" + kCategory + "\",\"" + kName + "1\",\"500克装\",1234567.89,"
                     "9979519.52,32767,\"\",\"\",\"" + dateText({today().year, today().month, day}) +
                     "\",\"大同国际贸易股份有限公司\",\"未结帐\",\"\",\"L1234\",43\r\n";
        folder.writeBytes(monthlySalesFile(today().year, today().month), test::gbk(sales));
    }
    void writeLongestCustomers() {
        std::string customers;
        for (int i = 0; i < 30; ++i)
            customers += "\"大同国际贸易股份有限公司" + std::to_string(i % 10) + "\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
        folder.writeBytes(kCreditCustomerFile, test::gbk(customers));
    }
};

// A twelve-character category is listed whole: the list and its panel grow
// to it (the name and spec panels beside it move along).
TEST_F(CounterFitTest, TheCategoryListIsAsWideAsItsLongestCategory) {
    const std::string longest = "进口休闲零食礼品精选特级";
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = kName}, {.barcode = "2", .category = longest, .name = kName}});
    主视窗& w = openInMode("1");
    EXPECT_TRUE(fitFindingsOf(w, {&w.分类清单}).empty()) << describe(fitFindingsOf(w, {&w.分类清单}));
    EXPECT_EQ(w.种类清单框.Width(), w.分类清单.Width() + 240);
    clickItem(w.分类清单, 1);
    EXPECT_EQ(w.商品清单框.Left(), w.种类清单框.Left() + w.种类清单框.Width() + 120);

    writeCatalogue({{.barcode = "1", .category = "饮料", .name = kName}});
    click(w.商品输入方式[0]);
    w.读取档案.fire();
    click(w.商品输入方式[1]);
    EXPECT_EQ(w.分类清单.Width(), 2295) << "short categories keep the design width";
    EXPECT_EQ(w.种类清单框.Width(), 2535);
}

// A member's ten-figure spending, points and total before the discount are
// shown whole, beside their captions and left of the banknote buttons.
TEST_F(CounterFitTest, TheMemberAreaShowsTheLongestFiguresWhole) {
    writeLongestMember();
    主视窗& w = longestSale(8);
    settle(w);
    click(w.结算选择[1]);
    clickItem(w.会卡清单, 0);
    ASSERT_EQ(w.累积点数.Caption(), "累积点数 : 1234567890");
    ASSERT_EQ(w.打折前金额.Caption(), "打折前金额 : 8276543.12");
    const std::vector<const forms::Control*> area = {&w.Label5,   &w.消费金额,   &w.累积点数,
                                                     &w.已兑换点, &w.享有折扣, &w.打折前金额};
    EXPECT_TRUE(fitFindingsOf(w, area).empty()) << describe(fitFindingsOf(w, area));
    for (forms::Label* label : {&w.累积点数, &w.已兑换点, &w.享有折扣, &w.打折前金额})
        EXPECT_LE(label->Left() + label->Width(), w.金额选窗.Left()) << label->Caption();
}

// A line whose amount grows past the widest of the table (a quantity typed
// on the keyboard or the keypad, a price typed by hand) shows it whole.
TEST_F(CounterFitTest, ADealPriceBoxGrowsWithItsLinesAmount) {
    writeCatalogue({{.barcode = "1", .category = "c", .name = kName, .list = "304.56"},
                    {.barcode = "2", .category = "c", .name = kName, .list = "15"}});
    主视窗& w = openInMode("0");
    scan(w, "1");
    scan(w, "2");
    scan(w, "2");
    const std::vector<const forms::Control*> prices = {&w.成交价[0], &w.成交价[1], &w.成交价[2]};
    typeInto(w.购买量[0], "32767\r");
    ASSERT_EQ(w.成交价[0].Text(), "9979517.52");
    EXPECT_TRUE(fitFindingsOf(w, prices).empty()) << describe(fitFindingsOf(w, prices));

    click(w.成交价[1], 150, 150);
    KeypadPanel& keypad = w.counterKeypad->panel;
    test::pressKeypad(keypad, "C 12345678.9 =");
    ASSERT_EQ(w.成交价[1].Text(), "12345678.9");
    EXPECT_TRUE(fitFindingsOf(w, prices).empty()) << describe(fitFindingsOf(w, prices));

    w.成交价[2].setText("");
    typeInto(w.成交价[2], "1234567890\r");
    EXPECT_TRUE(fitFindingsOf(w, prices).empty()) << describe(fitFindingsOf(w, prices));
}

// A month of returns of the longest line: twelve-character names, 32767
// pieces for 9979519.52, a twelve-character credit customer.
TEST_F(CounterFitTest, TheReturnsPanelShowsTheLongestSaleWhole) {
    writeLongestSales();
    主视窗& w = longestSale(1);
    click(w.退换货钮[0]);
    clickItem(w.历史清单, 1);
    ASSERT_EQ(w.退款金额.Text(), "9979519.52");
    EXPECT_TRUE(fitFindings(w).empty()) << "a return\n" << describe(fitFindings(w));

    click(w.关闭视窗[4]);
    scan(w, barcodeOf(2));
    click(w.退换货钮[1]);
    clickItem(w.历史清单, 1);
    EXPECT_TRUE(fitFindings(w).empty()) << "an exchange\n" << describe(fitFindings(w));
}

TEST_F(CounterFitTest, DISABLED_Explore) {
    writeLongestCatalogue(99);
    主视窗& w = openInMode("0");
    EXPECT_TRUE(fitFindings(w).empty()) << "barcode mode\n" << describe(fitFindings(w));
    for (int i = 1; i <= 99; ++i) scan(w, "4712345678" + std::to_string(100 + i));
    EXPECT_TRUE(fitFindings(w).empty()) << "99 lines\n" << describe(fitFindings(w));
    settle(w);
    EXPECT_TRUE(fitFindings(w).empty()) << "settlement\n" << describe(fitFindings(w));
    click(w.结算选择[1]);
    EXPECT_TRUE(fitFindings(w).empty()) << "member\n" << describe(fitFindings(w));
    w.实收金额.setText("9999999999.99");
    EXPECT_TRUE(fitFindings(w).empty()) << "received\n" << describe(fitFindings(w));
}

TEST_F(CounterFitTest, DISABLED_ExploreLists) {
    std::vector<Product> products;
    for (int c = 0; c < 12; ++c)
        for (int i = 0; i < 6; ++i)
            products.push_back({.barcode = "4712345678" + std::to_string(100 + c * 6 + i),
                                .category = std::string(kCategory) + std::to_string(c % 10) + "类",
                                .name = std::string(kName) + std::to_string(i % 3), .spec = "500克装" + std::to_string(i),
                                .list = "1234567.89", .offer = "1034567.89", .member = "1034567.89",
                                .multiCount = "12", .multiPrice = "12345678.9"});
    products.push_back({.barcode = "471234567810", .category = "x", .name = kName, .spec = "1", .list = "99999999.99"});
    writeCatalogue(products);
    主视窗& w = openInMode("1");
    EXPECT_TRUE(fitFindings(w).empty()) << "lists\n" << describe(fitFindings(w));
    clickItem(w.分类清单, 0);
    EXPECT_TRUE(fitFindings(w).empty()) << "category\n" << describe(fitFindings(w));
    clickItem(w.商品清单, 0);
    EXPECT_TRUE(fitFindings(w).empty()) << "name\n" << describe(fitFindings(w));
    click(w.商品输入方式[2]);
    EXPECT_TRUE(fitFindings(w).empty()) << "pictures\n" << describe(fitFindings(w));
    click(w.商品输入方式[0]);
    scan(w, "471234567810");
    EXPECT_TRUE(fitFindings(w).empty()) << "shared\n" << describe(fitFindings(w));
}

TEST_F(CounterFitTest, DISABLED_ExploreMember) {
    std::string points;
    for (int i = 0; i < 17; ++i)
        points += std::string(i < 3 ? "5" : "50") + "," + (i < 3 ? "\"打折优惠\",\"85\"" : "\"兑换商品\",\"毛巾\"") +
                  ",0,\"\",\"\",\"\",1,32\r\n";
    folder.writeBytes("\\会员资料\\积分优惠.bat", test::gbk(points));
    folder.writeBytes(kMemberFile, test::gbk("\"4712345678901234\",\"2020年1月2日\",\"1234567890\",\"欧阳大中华\",\"0912345678901\",\"\",\"\",\"123456789\",0,0,\"\"\r\n"));
    std::string customers;
    for (int i = 0; i < 30; ++i)
        customers += "\"大同国际贸易股份有限公司" + std::to_string(i) + "\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
    folder.writeBytes(kCreditCustomerFile, test::gbk(customers));
    writeLongestCatalogue(99);
    主视窗& w = openInMode("0");
    for (int i = 1; i <= 9; ++i) scan(w, "4712345678" + std::to_string(100 + i));
    settle(w);
    click(w.结算选择[1]);
    clickItem(w.会卡清单, 0);
    EXPECT_TRUE(fitFindings(w).empty()) << "member chosen\n" << describe(fitFindings(w));
    click(w.收费选择[1]);
    clickItem(w.月结客户, 3);
    EXPECT_TRUE(fitFindings(w).empty()) << "on account\n" << describe(fitFindings(w));
}

TEST_F(CounterFitTest, DISABLED_ExploreKeypad) {
    writeLongestCatalogue(99);
    主视窗& w = openInMode("0");
    for (int i = 1; i <= 12; ++i) scan(w, "4712345678" + std::to_string(100 + i));
    click(w.购买量[3], 150, 150);
    for (char c : std::string("32767")) click(w.counterKeypad->panel.数字按钮(c - '0'), 60, 60);
    EXPECT_TRUE(fitFindings(w).empty()) << "keypad quantity\n" << describe(fitFindings(w));
    click(w.counterKeypad->panel.数字按钮(10), 60, 60);
    click(w.成交价[5], 150, 150);
    click(w.counterKeypad->panel.数字按钮(13), 60, 60);
    for (char c : std::string("9999999.99")) click(w.counterKeypad->panel.数字按钮(c == '.' ? 11 : c - '0'), 60, 60);
    EXPECT_TRUE(fitFindings(w).empty()) << "keypad price\n" << describe(fitFindings(w));
    click(w.counterKeypad->panel.数字按钮(10), 60, 60);
    EXPECT_TRUE(fitFindings(w).empty()) << "after\n" << describe(fitFindings(w));
}

TEST_F(CounterFitTest, DISABLED_ExploreReturns) {
    writeLongestCatalogue(99);
    std::string sales;
    for (int d = 1; d <= 28; ++d)
        sales += "\"4712345678101\",\"进口休闲零食礼品\",\"特级原味综合坚果礼盒装1\",\"500克装\",1234567.89,9979519.52,32767,\"\",\"\",\"2026年12月" + std::to_string(d) + "日\",\"大同国际贸易股份有限公司\",\"未结帐\",\"\",\"L1234\",43\r\n";
    folder.writeBytes("\\出售资料\\2026年12月出售记录.bat", test::gbk(sales));
    主视窗& w = openInMode("0");
    scan(w, "4712345678101");
    click(w.退换货钮[0]);
    EXPECT_TRUE(fitFindings(w).empty()) << "returns\n" << describe(fitFindings(w));
    clickItem(w.历史清单, 1);
    EXPECT_TRUE(fitFindings(w).empty()) << "picked\n" << describe(fitFindings(w));
    click(w.关闭视窗[4]);
    scan(w, "4712345678102");
    click(w.退换货钮[1]);
    clickItem(w.历史清单, 1);
    EXPECT_TRUE(fitFindings(w).empty()) << "exchange\n" << describe(fitFindings(w));
}

}  // namespace
}  // namespace tallyro
