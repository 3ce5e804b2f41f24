// Every text of the counter whole, with the longest real values: the window
// tests' fit check on the counter's states (the entry modes, a full sale,
// settlement, the member area, returns, the reprint panel and the keypad).
#include <cmath>
#include <filesystem>
#include <fstream>

#include "../keypad/keypad_keys.h"
#include "counter_fixture.h"
#include "frame/window_frame.h"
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
using forms::testing::FitAllowance;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;
using forms::testing::mouseDown;
using forms::testing::typeInto;

// The stored print layouts of the counter's tests, the delivery note in slot 7.
std::string noteLayouts() {
    std::ifstream in(test::sourcePath("tests/counter/layouts/列印记录.zip"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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

// The return and exchange buttons' faces are drawn at the buttons' own
// size, in every state, so their captions are not squeezed by stretching.
TEST_F(CounterFitTest, TheReturnAndExchangeButtonsAreDrawnAtTheirSize) {
    writeLongestSales();
    主视窗& w = longestSale(2);
    for (int i : {0, 1}) {
        forms::Image& button = w.退换货钮[i];
        const auto pixels = [](double twips) { return static_cast<int>(std::lround(twips / forms::kTwipsPerPixel)); };
        for (bool pressed : {false, true}) {
            if (pressed) forms::testing::mouseDown(button);
            EXPECT_EQ(button.Picture().widthPixels(), pixels(button.Width())) << i << pressed;
            EXPECT_EQ(button.Picture().heightPixels(), pixels(button.Height())) << i << pressed;
            if (pressed) forms::testing::mouseUp(button);
        }
    }
}

// ---- Every state at both window sizes ----

struct ScreenSize {
    int width, height;
};

class CounterStatesFitTest : public CounterFitTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        CounterFitTest::SetUp();
        forms::setScreenPixels(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        CounterFitTest::TearDown();
    }
    // The sale table and its lines' boxes under a pop-up (the settlement and
    // member panels, the keypad, the returns panel), and the hint line under
    // the keypad, which never stands below the window's foot: the pop-up lies
    // over them where it is meant to, and closing it shows them whole (the
    // full sale's own check).
    static std::vector<FitAllowance> underPopUp(const 主视窗& w) {
        std::vector<FitAllowance> allowed = {{&w.出售表格, "the sale table under a pop-up"},
                                             {&w.操纵说明1, "the hint line under the keypad"},
                                             {&w.操纵说明2, "the hint line's shadow under the keypad"}};
        for (int k : w.成交价.indices())
            for (const forms::Control* box : {static_cast<const forms::Control*>(&w.成交价[k]),
                                               static_cast<const forms::Control*>(&w.购买量[k]),
                                               static_cast<const forms::Control*>(&w.移除商品[k])})
                allowed.push_back({box, "a line's box under a pop-up"});
        return allowed;
    }
    // Members of these card numbers and names.
    void writeMembers(const std::vector<std::pair<std::string, std::string>>& members) {
        std::string file;
        for (const auto& [card, name] : members)
            file += quoted(card) + ",\"2020年12月28日\",\"120\"," + quoted(name) +
                    ",\"0912345678\",\"\",\"\",0,0,0,\"\"\r\n";
        folder.writeBytes(kMemberFile, test::gbk(file));
    }
    // A sale being settled at member price: the member area open.
    主视窗& memberArea() {
        主视窗& w = longestSale(1);
        settle(w);
        click(w.结算选择[1]);
        return w;
    }
    // Every entry of the list in front whole in its window, or at the end
    // of a sideways scroll; the lists beside the settlement panel, over none
    // of its boxes and buttons.
    void expectEveryEntryWhole(主视窗& w, forms::ListBox& list) {
        EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << describe(fitFindings(w, underPopUp(w)));
        for (int k = 0; k < list.ListCount(); ++k)
            EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(list, k)) << list.List(k);
        const forms::testing::WindowRect lists = forms::testing::rectOnWindow(w.查询窗);
        for (const forms::Control* control : w.结算框.Controls()) {
            if (control->isShowing()) {
                EXPECT_FALSE(lists.meets(forms::testing::rectOnWindow(*control)))
                    << control->Name() << " under the lists";
            }
        }
    }
    // Twelve categories of twelve characters, each with three names and six specs.
    void writeLongestLists() {
        std::vector<Product> products;
        for (int c = 0; c < 12; ++c)
            for (int i = 0; i < 6; ++i)
                products.push_back({.barcode = barcodeOf(c * 6 + i), .category = kCategory + std::to_string(c) + "精选类",
                                    .name = kName + std::to_string(i % 3), .spec = "500克装" + std::to_string(i),
                                    .list = "1234567.89", .offer = "1034567.89", .member = "1034567.89",
                                    .multiCount = "12", .multiPrice = "12345678.9", .picture = "biscuit.png"});
        products.push_back({.barcode = barcodeOf(0), .category = "其他", .name = kName, .spec = "1", .list = "99999999.99"});
        writeCatalogue(products);
    }
};

TEST_P(CounterStatesFitTest, TheEntryModes) {
    copyFixtures();
    writeLongestLists();
    主视窗& w = openInMode("0");
    EXPECT_TRUE(fitFindings(w).empty()) << "barcode mode\n" << describe(fitFindings(w));
    scan(w, barcodeOf(0));
    ASSERT_TRUE(w.出售清单框.Visible());
    EXPECT_TRUE(fitFindings(w).empty()) << "a shared barcode's pick list\n" << describe(fitFindings(w));

    click(w.商品输入方式[1]);
    EXPECT_TRUE(fitFindings(w).empty()) << "the category list\n" << describe(fitFindings(w));
    clickItem(w.分类清单, 0);
    EXPECT_TRUE(fitFindings(w).empty()) << "the name list\n" << describe(fitFindings(w));
    clickItem(w.商品清单, 0);
    EXPECT_TRUE(fitFindings(w).empty()) << "the spec list\n" << describe(fitFindings(w));

    click(w.商品输入方式[2]);
    EXPECT_TRUE(fitFindings(w).empty()) << "the picture grid\n" << describe(fitFindings(w));
}

TEST_P(CounterStatesFitTest, A99LineSale) {
    主视窗& w = longestSale(99);
    ASSERT_EQ(w.saleLineCount, 99);
    EXPECT_TRUE(fitFindings(w).empty()) << "the table's top\n" << describe(fitFindings(w));
    // Scrolled to its foot by steps of 360 over rows of 370, the rows at the
    // area's top edge are cut as a scrolled list's are; the last line shows
    // whole with its rule.
    forms::testing::dragThumb(w.卷轴上下, w.卷轴上下.Max());
    const std::vector<const forms::Control*> lastLine = {&w.移除商品[98], &w.购买量[98], &w.成交价[98]};
    EXPECT_TRUE(fitFindingsOf(w, lastLine).empty()) << describe(fitFindingsOf(w, lastLine));
    EXPECT_LE(w.出售表格.Top() + saleRowRule(99), w.限制范围.Height());
}

TEST_P(CounterStatesFitTest, TheSettlement) {
    writeLongestMember();
    writeLongestCustomers();
    主视窗& w = longestSale(9);
    settle(w);
    typeInto(w.实收金额, "9999999999.99");
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "cash\n" << describe(fitFindings(w, underPopUp(w)));
    click(w.结算选择[1]);
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "the member lists\n" << describe(fitFindings(w, underPopUp(w)));
    clickItem(w.会卡清单, 0);
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "a member\n" << describe(fitFindings(w, underPopUp(w)));
    click(w.收费选择[1]);
    clickItem(w.月结客户, 29);
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "on account\n" << describe(fitFindings(w, underPopUp(w)));
}

// A member file may hold names of twelve characters: the chosen member's
// name shows whole in its box, beside the card, phone and spending.
TEST_P(CounterStatesFitTest, AChosenMembersTwelveCharacterNameShowsWhole) {
    const std::string name = "欧阳中华国际贸易有限公司";
    folder.writeBytes(kMemberFile, test::gbk("\"4712345678901234\",\"2020年12月28日\",\"1234567890\",\"" + name +
                                             "\",\"0912345678901\",\"\",\"\",\"123456789\",0,0,\"\"\r\n"));
    主视窗& w = longestSale(1);
    settle(w);
    click(w.结算选择[1]);
    clickItem(w.会卡清单, 0);
    ASSERT_EQ(w.会员姓名.Text(), name);
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << describe(fitFindings(w, underPopUp(w)));
    EXPECT_TRUE(forms::testing::textShownWhole(w.会员姓名)) << "as the screen draws it";
}

// The name list offers twelve-character names whole, so that two that begin
// alike can be told apart: beside the settlement panel where the window has
// the room, scrolled sideways to their ends where it has not.  A click on a
// long name where it shows picks that member.
TEST_P(CounterStatesFitTest, TheNameListShowsTwelveCharacterNamesWhole) {
    const std::string longNames[] = {"欧阳中华国际贸易有限公司", "欧阳中华国际贸易股份公司"};
    writeMembers({{"88000001", "张三"}, {"88000002", longNames[0]}, {"88000003", "欧小明"}, {"88000004", longNames[1]}});
    主视窗& w = memberArea();
    click(w.会员姓名);
    forms::testing::composeText(w.会员姓名, "欧");
    ASSERT_EQ(w.姓名清单.ListCount(), 3);
    ASSERT_TRUE(forms::testing::frontmostAtCentre(w.姓名清单));

    expectEveryEntryWhole(w, w.姓名清单);
    if (GetParam().width >= 1280) {
        EXPECT_EQ(w.姓名清单.horizontalExtent(), 0) << "shown whole without scrolling";
    }
    forms::testing::clickItemWhereShown(w, w.姓名清单, 2);
    EXPECT_EQ(w.会员姓名.Text(), longNames[1]);
    EXPECT_EQ(w.会员卡号.Text(), "88000004");
}

// A card number of fifty characters widens the panel no further than the
// window's frame, and scrolls sideways to its end past that.
TEST_P(CounterStatesFitTest, TheCardListReachesTheEndOfAFiftyCharacterCard) {
    writeMembers({{"12345678901234567890123456789012345678901234567890", "张三"}, {"88000002", "李四"}});
    主视窗& w = memberArea();
    ASSERT_TRUE(forms::testing::frontmostAtCentre(w.会卡清单));
    expectEveryEntryWhole(w, w.会卡清单);
    EXPECT_GE(forms::testing::rectOnWindow(w.查询窗).left, kWindowFrameWidth);
}

TEST_P(CounterStatesFitTest, TheReturnsPanelAndItsConfirmation) {
    writeLongestSales();
    主视窗& w = longestSale(2);
    click(w.退换货钮[1]);
    clickItem(w.历史清单, 1);
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "picked\n" << describe(fitFindings(w, underPopUp(w)));
    w.退货数量.setText("");
    typeInto(w.退货数量, "1");
    w.换货数量.setText("");
    typeInto(w.换货数量, "8");
    ASSERT_TRUE(w.收补金额.Visible());
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "to collect\n" << describe(fitFindings(w, underPopUp(w)));

    messages.expect("确定将【", MsgAnswer::Yes);
    messages.expect("完成 换货记录");
    click(w.确定换货);
    w.读取档案.fire();
    EXPECT_FALSE(w.退换货窗.Visible());
    EXPECT_TRUE(fitFindings(w).empty()) << "confirmed\n" << describe(fitFindings(w));
}

// An item of a thirteen-character category, a twelve-character name and a
// spec, brought back and exchanged for another such item: each item keeps
// the area's text size (13 pixels) on lines of its own, every text of the
// panel whole; one longer than its lines hold is cut and shown whole on
// hover.
TEST_P(CounterStatesFitTest, ALongItemInTheReturnsPanelWrapsAtItsSize) {
    const std::string category = "进口高级休闲零食礼品精选类", name = "特级原味综合坚果礼盒装品";
    for (const std::string spec : {"250ml×6", "250ml×6瓶装家庭分享组合礼盒特惠包装"}) {
        SCOPED_TRACE(spec);
        writeCatalogue({{.barcode = "1", .category = category, .name = name, .spec = spec},
                        {.barcode = "2", .category = category, .name = name, .spec = spec + "乙"}});
        folder.writeBytes(monthlySalesFile(today().year, today().month),
                          test::gbk("\"1\",\"" + category + "\",\"" + name + "\",\"" + spec + "\",5,10,1,\"\",\"\",\"" +
                                    dateText(today()) + "\",\"\",\"\",\"\",\"L1\",43\r\n"));
        主视窗& w = openInMode("0");
        scan(w, "1");
        scan(w, "2");
        click(w.退换货钮[1]);
        clickItem(w.历史清单, 1);
        const std::string items[2] = {"退换品：" + category + " " + name + " " + spec,
                                      "交换品：" + category + " " + name + " " + spec + "乙"};
        forms::Label* labels[2] = {&w.退标签[1], &w.换标签[1]};
        for (int k = 0; k < 2; ++k) {
            forms::Label& label = *labels[k];
            EXPECT_EQ(label.Font().size, 10) << items[k];
            EXPECT_GE(label.Font().size * 20 / forms::kTwipsPerPixel, 13) << items[k];
            if (label.Caption() == items[k]) {
                EXPECT_EQ(label.ToolTipText(), "");
            } else {
                EXPECT_TRUE(label.Caption().ends_with("…")) << label.Caption();
                EXPECT_EQ(label.ToolTipText(), items[k]);
            }
        }
        if (spec == "250ml×6") {
            EXPECT_EQ(w.退标签[1].Caption(), items[0]) << "the item fits two lines";
        }
        EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << describe(fitFindings(w, underPopUp(w)));
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

TEST_P(CounterStatesFitTest, TheKeypad) {
    主视窗& w = longestSale(12);
    KeypadPanel& keypad = w.counterKeypad->panel;
    click(w.购买量[11], 150, 150);
    test::pressKeypad(keypad, "C 32767");
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "a quantity\n" << describe(fitFindings(w, underPopUp(w)));
    test::pressKeypad(keypad, "=");
    click(w.成交价[11], 150, 150);
    test::pressKeypad(keypad, "C 9999999.99");
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << "a price\n" << describe(fitFindings(w, underPopUp(w)));
    test::pressKeypad(keypad, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "confirmed\n" << describe(fitFindings(w));
}

TEST_P(CounterStatesFitTest, TheDeliveryNoteAndTheReprintPanel) {
    folder.writeBytes("\\月结资料\\列印记录.zip", noteLayouts());
    writeLongestCatalogue(99);
    主视窗& w = open({{2, "0"}, {16, "001111111111"}, {17, "7 1 0 0 0 0"}});
    for (int i = 1; i <= 99; ++i) scan(w, barcodeOf(i));
    w.列印出货单();
    ASSERT_TRUE(w.重新列印窗.Visible());
    ASSERT_TRUE(w.重新列印[2].Visible()) << printer.documents().back().pages.size() << " pages";
    EXPECT_TRUE(fitFindings(w, underPopUp(w)).empty()) << describe(fitFindings(w, underPopUp(w)));
    // The hidden page surface holds the last page as the printer got it:
    // shown in front, every text on it whole.  Its sizes are the paper's,
    // which reads finer print than the screen: the screen's floor is not its.
    w.出货测试单.ZOrder(0);
    w.出货测试单.setVisible(true);
    std::vector<forms::testing::FitFinding> onThePage = fitFindingsOf(w, {&w.出货测试单});
    std::erase_if(onThePage, [](const forms::testing::FitFinding& finding) {
        return finding.problem.find("too small to read on the screen") != std::string::npos;
    });
    EXPECT_TRUE(onThePage.empty()) << describe(onThePage);
}

INSTANTIATE_TEST_SUITE_P(Screens, CounterStatesFitTest,
                         ::testing::Values(ScreenSize{1280, 1024}, ScreenSize{800, 600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace tallyro
