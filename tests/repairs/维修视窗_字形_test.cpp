// Every text of the repairs window whole, with the longest real orders: the
// window tests' fit check on the board, the order panel in each use, the
// calendar, the goods picker, the keypad, the ticket sheet and the collected
// list at both window sizes, and the cuts it found.
#include "repair_window_fixture.h"
#include "support/forms/fit_check.h"

#include <QColor>

namespace tallyro::test {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::describe;
using forms::testing::FitAllowance;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

constexpr const char* kLongestFault = "开机三分钟后自动关机异响";

// An order with every text as long as a real one runs: a name of ten bytes
// (the box's limit), a phone with its extension, twelve-character goods and
// fault, an amount of eleven characters and fees adding up to eight.
Order longestOrder(const std::string& status) {
    Order o;
    o.status = status;
    o.customer = "欧阳司马诸";
    o.phone = "02-2345-6789#123";
    o.goods = "全自动意式咖啡机豪华礼盒";
    o.fault = kLongestFault;
    o.registered = "2026年12月31日";
    o.purchased = "2025年12月28日";
    o.value = "12345678.90";
    o.remark = "外壳有明显刮痕，电源线需一并检查，客人要求周末前取件";
    if (status != "0") {
        o.repaired = "2026年12月28日";
        o.repairFee = "12345.25";
        o.handlingFee = "1234.50";
        o.place = "台北总店二楼维修部";
    }
    return o;
}

class RepairFitTest : public RepairWindowTest {
protected:
    void writeLongest() {
        std::vector<std::string> lines;
        for (int i = 0; i < 60; ++i) lines.push_back(rewrittenLine(longestOrder(std::to_string(i % 3))));
        writeOrders(lines);
        setStockKeys({{"进口休闲零食", "特级原味综合坚果礼盒装", "500克"}});
    }
    // The in-repair panel shows the beginning of a long goods or fault text
    // in its row; the info box beside the pointer and the order panel the
    // row opens show it whole.
    static std::vector<FitAllowance> boardCells(维修视窗& w) {
        std::vector<FitAllowance> allowed;
        for (int row = 0; row < 21; ++row)
            for (auto* cells : {&w.送修字B, &w.送修字C})
                allowed.push_back({&(*cells)[row], "the info box and the order panel show the whole text"});
        return allowed;
    }
    // The calendar drops over the order panel and hides what lies under it
    // until a date is chosen; collapsed, it keeps its year and month columns
    // under its edge strip, as it is drawn on purpose, and widens to show them.
    static std::vector<FitAllowance> underCalendar(维修视窗& w) {
        std::vector<FitAllowance> allowed = boardCells(w);
        const char* under = "the calendar lies over it until a date is chosen";
        for (forms::Control* c : std::initializer_list<forms::Control*>{&w.送修商品, &w.商品金额, &w.新增储存, &w.修好储存,
                                                                        &w.储存修改})
            allowed.push_back({c, under});
        for (int i = 0; i < 10; ++i) allowed.push_back({&w.Label1[i], under});
        for (int i = 1; i <= 12; ++i) {
            allowed.push_back({&w.年字[i], "shown when the calendar widens"});
            allowed.push_back({&w.月字[i], "shown when the calendar widens"});
        }
        return allowed;
    }
};

TEST_F(RepairFitTest, TheOpenedWindowShowsEveryTextWhole) {
    auto& w = open();
    EXPECT_TRUE(forms::testing::fitFindings(w).empty()) << forms::testing::describe(forms::testing::fitFindings(w));
}

TEST_F(RepairFitTest, TheRepairedPanelShowsALongPhoneAndFeeWhole) {
    writeOrders({rewrittenLine(longestOrder("1"))});
    auto& w = open();
    ASSERT_EQ(w.兑换字D[0].Caption(), "13579.75");
    auto findings = fitFindingsOf(w, {&w.兑换字B[0], &w.兑换字C[0], &w.兑换字D[0], &w.确定取走[0]});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// A phone number and the fee beside it never read as one figure, nor the
// phone as part of the name: a digit's width at least lies between them,
// whatever their lengths.
TEST_F(RepairFitTest, ThePhoneAndTheFeeKeepADigitsWidthApart) {
    const std::pair<const char*, const char*> cases[] = {{"13812345678", "1250"},      {"13812345678", "13579.75"},
                                                         {"(02)2345-6789", "13579.75"}, {"02-2345-6789#123", "35"},
                                                         {"02-2345-6789#123", "1357.75"}, {"02-2345-6789#123", "13579.75"},
                                                         {"02-2345-6789#123456789012", "11234567.88"}};
    for (const auto& [phone, fee] : cases) {
        Order o = longestOrder("1");
        o.phone = phone;
        o.repairFee = fee;
        o.handlingFee = "0";
        writeOrders({rewrittenLine(o)});
        auto& w = open();
        const forms::Label& shownPhone = w.兑换字C[0];
        const forms::Label& shownFee = w.兑换字D[0];
        const double phoneEnd = shownPhone.Left() + forms::textWidth(shownPhone.Font(), shownPhone.Caption());
        EXPECT_GE(shownFee.Left() - phoneEnd, forms::textWidth({"宋体", 9}, "0")) << phone << " " << fee;
        const double nameEnd = w.兑换字B[0].Left() + forms::textWidth(w.兑换字B[0].Font(), w.兑换字B[0].Caption());
        EXPECT_GE(shownPhone.Left() - nameEnd, forms::textWidth({"宋体", 9}, "0")) << phone << " " << fee;
        auto findings = fitFindingsOf(w, {&w.兑换字B[0], &shownPhone, &shownFee});
        EXPECT_TRUE(findings.empty()) << describe(findings);
        closeWindow();
    }
}

// A 25-character phone and a fee sum of eleven characters, at the board's
// own size: whole beside the whole name in the wider window; at the design
// size the name of five characters, the most the entry takes, stays whole
// and the phone is cut with "…".  The fee is never cut, and the order panel
// shows every text whole.
TEST_F(RepairFitTest, TheRepairedPanelCutsThePhoneBeforeATypedNameAndNeverTheFee) {
    Order o = longestOrder("1");
    o.phone = "02-2345-6789#123456789012";
    o.repairFee = "11234567.88";
    o.handlingFee = "0";
    for (const int screenWidth : {1280, 800}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        writeOrders({rewrittenLine(o)});
        auto& w = open();
        const std::string& name = w.兑换字B[0].Caption();
        const std::string& phone = w.兑换字C[0].Caption();
        EXPECT_EQ(name, o.customer);
        if (screenWidth == 1280)
            EXPECT_EQ(phone, o.phone);
        else
            EXPECT_EQ(phone.substr(phone.size() - 3), "…") << phone;
        EXPECT_EQ(w.兑换字D[0].Caption(), "11234567.88");
        for (const forms::Label* cell : {&w.兑换字B[0], &w.兑换字C[0], &w.兑换字D[0]})
            EXPECT_EQ(cell->FontSize(), 9) << cell->Caption();
        auto findings = fitFindingsOf(w, {&w.兑换字A[0], &w.兑换字B[0], &w.兑换字C[0], &w.兑换字D[0], &w.确定取走[0]});
        EXPECT_TRUE(findings.empty()) << describe(findings);
        click(w.兑换字B[0]);
        EXPECT_EQ(w.送修人.Text(), o.customer) << "the order panel shows the whole name";
        EXPECT_EQ(w.电话.Text(), o.phone) << "and the whole phone";
        closeWindow();
    }
}

TEST_F(RepairFitTest, TheOrderPanelShowsALongPhoneAndGoodsValueWhole) {
    writeOrders({rewrittenLine(longestOrder("1"))});
    auto& w = open();
    click(w.兑换字A[0]);
    ASSERT_EQ(w.商品金额.Text(), "12345678.90");
    auto findings = fitFindingsOf(w, {&w.电话, &w.商品金额, &w.维修费, &w.手续费, &w.维修总额});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// The largest amount the figures hold (ten figures and two decimals) as the
// goods value and both fees: on both screens each box of the order panel
// shows its figure whole at its own text size.
TEST_F(RepairFitTest, TheOrderPanelShowsTheLargestAmountsAtTheirOwnSizeOnBothScreens) {
    Order o = longestOrder("1");
    o.value = o.repairFee = o.handlingFee = "9999999999.99";
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        writeOrders({rewrittenLine(o)});
        auto& w = open();
        // The size each box is laid out at, before a figure is shown in it.
        const std::pair<forms::TextBox*, double> boxes[] = {
            {&w.商品金额, w.商品金额.FontSize()}, {&w.维修费, w.维修费.FontSize()}, {&w.手续费, w.手续费.FontSize()}};
        click(w.兑换字A[0]);
        ASSERT_TRUE(w.新增维修窗.Visible());
        for (const auto& [box, ownSize] : boxes) EXPECT_EQ(box->FontSize(), ownSize) << box->Text() << " at its own size";
        EXPECT_EQ(w.维修费.Text(), "9999999999.99");
        auto findings = fitFindingsOf(w, {&w.电话, &w.商品金额, &w.维修费, &w.手续费, &w.维修总额});
        EXPECT_TRUE(findings.empty()) << describe(findings);
        closeWindow();
    }
}

// The info box beside the pointer shows the goods whole, the "_" between
// their picked parts too, which lie on the text's lowest pixel row.
TEST_F(RepairFitTest, TheInfoBoxShowsTheUnderscoresBetweenTheGoodsParts) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        Order o = longestOrder("0");
        o.goods = "罐头_旺福低脂鱼罐头_425g";
        writeOrders({rewrittenLine(o)});
        auto& w = open();
        mouseMove(w.送修区, 0, 0, 600, 150);  // over the first row
        forms::Label& goods = w.查询[0];
        ASSERT_EQ(goods.Caption(), o.goods);
        const forms::Picture withUnderscores = forms::testing::shownPicture(goods);
        goods.setCaption("罐头 旺福低脂鱼罐头 425g");
        const forms::Picture withBlanks = forms::testing::shownPicture(goods);
        ASSERT_EQ(withUnderscores.size(), withBlanks.size());
        // Pixels the underscores darken plainly (a thin stroke of a small
        // face is drawn half-tone).
        const auto grey = [](long long rgb) { return qGray(static_cast<QRgb>(rgb)); };
        int shown = 0;
        for (int y = 0; y < withBlanks.heightPixels(); ++y)
            for (int x = 0; x < withBlanks.widthPixels(); ++x) {
                const double at[2] = {x * forms::kTwipsPerPixel, y * forms::kTwipsPerPixel};
                shown += grey(withBlanks.pixel(at[0], at[1])) - grey(withUnderscores.pixel(at[0], at[1])) >= 64;
            }
        EXPECT_GE(shown, 8) << "the underscores are cut off";
        closeWindow();
    }
}

// A name of six characters read from the file (the entry takes five)
// shows whole in the order panel's 送修人, viewed as in a completion, at
// both window sizes.
TEST_F(RepairFitTest, ASixCharacterNameFromTheFileShowsWholeIn送修人) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        Order o = longestOrder("1");
        o.customer = "欧阳龙飞云天";
        writeOrders({rewrittenLine(o)});
        auto& w = open();
        click(w.兑换字A[0]);
        ASSERT_EQ(w.送修人.Text(), o.customer);
        ASSERT_FALSE(w.送修人.Enabled());
        auto findings = fitFindingsOf(w, {&w.送修人, &w.Label1[0], &w.电话, &w.Label1[1]});
        EXPECT_TRUE(findings.empty()) << describe(findings);
        closeWindow();
    }
}

TEST_F(RepairFitTest, TheTicketOfTheLongestOrderShowsEveryTextWhole) {
    writeOrders({rewrittenLine(longestOrder("1"))});
    auto& w = open();
    click(w.兑换字A[0]);
    mouseUp(w.列印钮);
    ASSERT_TRUE(w.列印纸张.Visible());
    const std::vector<FitAllowance> underSheet{{&w.标题栏, "the ticket sheet lies over it until it closes"}};
    EXPECT_TRUE(fitFindings(w, underSheet).empty()) << describe(fitFindings(w, underSheet));
}

TEST_F(RepairFitTest, EveryStateShowsEveryTextWholeAtBothSizes) {
    for (int screenWidth : {1023, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, 1024);
        writeLongest();
        auto& w = open();
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty()) << "the board\n" << describe(fitFindings(w, boardCells(w)));
        mouseMove(w.确定取走[0]);
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty())
            << "a collect button under the pointer\n" << describe(fitFindings(w, boardCells(w)));
        mouseMove(w.送修区, 0, 0, 600, 150);  // over the first row
        ASSERT_EQ(w.查询[1].Caption(), kLongestFault);
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty())
            << "the info box\n" << describe(fitFindings(w, boardCells(w)));
        click(w.兑换字A[0]);
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty())
            << "a repaired order\n" << describe(fitFindings(w, boardCells(w)));
        click(w.关闭新增);
        click(w.送修字B[0]);
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty())
            << "an order to complete\n" << describe(fitFindings(w, boardCells(w)));
        click(w.修好日期);
        ASSERT_TRUE(w.日期框.Visible());
        EXPECT_TRUE(fitFindings(w, underCalendar(w)).empty())
            << "the calendar\n" << describe(fitFindings(w, underCalendar(w)));
        click(w.今天);
        click(w.关闭新增);
        mouseUp(w.新增维修);
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty()) << "a new order\n" << describe(fitFindings(w, boardCells(w)));
        click(w.送修商品);
        ASSERT_TRUE(w.历史清单框.Visible());
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty())
            << "the goods picker\n" << describe(fitFindings(w, boardCells(w)));
        for (int level = 0; level < 3; ++level) clickItem(w.历史清单, 0);
        click(w.商品金额);
        ASSERT_TRUE(w.数字框.Visible());
        EXPECT_TRUE(fitFindings(w, boardCells(w)).empty()) << "the keypad\n" << describe(fitFindings(w, boardCells(w)));
        click(w.送修人);
        mouseUp(w.列印钮);
        // The sheet is laid over the whole window, its title included, until it closes.
        const std::vector<FitAllowance> underSheet{{&w.标题栏, "the ticket sheet lies over it until it closes"}};
        EXPECT_TRUE(fitFindings(w, underSheet).empty()) << "the ticket sheet\n" << describe(fitFindings(w, underSheet));
        closeWindow();
        auto& listed = open();
        mouseUp(listed.修好查询);
        listed.自动排列.fire();
        ASSERT_TRUE(listed.维修资料清单.Visible());
        EXPECT_TRUE(fitFindings(listed).empty()) << "the collected list\n" << describe(fitFindings(listed));
        closeWindow();
    }
}

}  // namespace
}  // namespace tallyro::test
