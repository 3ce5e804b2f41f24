// The member area of the settlement: the match lists, the search as the
// cashier types, choosing a member, the key filters, closing the area, and
// the points discount a chosen member earns.
#include "counter_fixture.h"
#include "members/member_file.h"
#include "monthend/credit_customer_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using forms::testing::widgetShown;

// The figures are kept as text so that a test decides exactly how they stand in the file, such as
// "123.5" or "7.5" for the rounding checks.
struct Member {
    std::string card, name, phone, spent, redeemed = "0";
};

class MemberAreaTest : public test::CounterTest {
protected:
    // Writes eleven fields to a member. The money spent stands third, before the name, and the
    // redeemed points eighth; the date is the same for all, since no test here depends on it.
    void writeMembers(const std::vector<Member>& members) {
        std::string file;
        for (const Member& m : members)
            file += quoted(m.card) + ",\"2020年1月2日\"," + quoted(m.spent) + "," + quoted(m.name) + "," +
                    quoted(m.phone) + ",\"\",\"\"," + quoted(m.redeemed) + ",0,0,\"\"\r\n";
        folder.writeBytes(kMemberFile, test::gbk(file));
    }
    // The points table: the money per point on every line, the given
    // discount tiers, and goods lines for the rest of the 17.
    void writePointsTable(const std::string& perPoint, const std::vector<std::pair<std::string, std::string>>& tiers) {
        std::string file;
        // The table has 17 lines whatever the number of tiers. The tiers come first and the
        // remaining lines are goods at 50 points, so a test also shows that goods lines are not
        // taken for discounts.
        for (int i = 0; i < 17; ++i) {
            const bool tier = i < static_cast<int>(tiers.size());
            const std::string points = tier ? tiers[static_cast<std::size_t>(i)].first : "50";
            const std::string type = tier ? "打折优惠" : "兑换商品";
            const std::string item = tier ? tiers[static_cast<std::size_t>(i)].second : "毛巾";
            file += points + "," + quoted(type) + "," + quoted(item) + ",0,\"\",\"\",\"\"," + perPoint + ",32\r\n";
        }
        folder.writeBytes("\\会员资料\\积分优惠.bat", test::gbk(file));
    }
    // A sale of these list prices with the member area open.
    主视窗& memberSale(const std::vector<std::string>& prices) {
        // Product i gets barcode i + 1 and the barcodes are scanned in that order, so sale line i
        // carries prices[i]. The member area belongs to the settlement, hence the right press on
        // the table before the click on 结算选择[1].
        std::vector<Product> products;
        for (std::size_t i = 0; i < prices.size(); ++i)
            products.push_back({.barcode = std::to_string(i + 1), .category = "c", .name = "p" + std::to_string(i),
                                .list = prices[i]});
        writeCatalogue(products);
        主视窗& w = openInMode("0");
        for (std::size_t i = 0; i < prices.size(); ++i) scan(w, std::to_string(i + 1));
        mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
        click(w.结算选择[1]);
        return w;
    }
    static std::vector<std::string> items(const forms::ListBox& list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.ListCount(); ++i) texts.push_back(list.List(i));
        return texts;
    }
};

TEST_F(MemberAreaTest, TheListsHoldEveryMemberWithTheirNumbers) {
    writeMembers({{"1301", "张三", "0912", "123.5", "7.5"}, {"2201", "李四", "0933", "122.5", "8.5"}});
    主视窗& w = memberSale({"100"});
    ASSERT_TRUE(w.查询窗.Visible());
    EXPECT_EQ(items(w.会卡清单), (std::vector<std::string>{"1301", "2201"}));
    EXPECT_EQ(items(w.姓名清单), (std::vector<std::string>{"张三", "李四"}));
    // The same index means the same member in all three lists, but ItemData differs: the card list
    // holds the member's position in the file, the name list the redeemed points and the phone
    // list the money spent.
    EXPECT_EQ(w.会卡清单.ItemData(1), 1);
    EXPECT_EQ(w.姓名清单.ItemData(0), 8) << "7.5 to even";
    EXPECT_EQ(w.姓名清单.ItemData(1), 8);
    // Halves go to the even number, so 123.5 becomes 124 while 122.5 becomes 122, just as 7.5 and
    // 8.5 both become 8.
    EXPECT_EQ(w.电话清单.ItemData(0), 124);
    EXPECT_EQ(w.电话清单.ItemData(1), 122);

    // A choice in the phone list fills the boxes from all three lists, hides the match window and
    // moves the focus to the amount received. The card box's Tag keeps the member's position, here
    // 1.
    clickItem(w.电话清单, 1);
    EXPECT_EQ(w.会员卡号.Text(), "2201");
    EXPECT_EQ(w.会员姓名.Text(), "李四");
    EXPECT_EQ(w.会员电话.Text(), "0933");
    EXPECT_EQ(w.消费金额.Text(), "122");
    EXPECT_EQ(w.会员卡号.Tag(), "1");
    EXPECT_EQ(w.已兑换点.Caption(), "已兑换点 : 8");
    EXPECT_FALSE(w.查询窗.Visible());
    EXPECT_TRUE(w.实收金额.hasFocus());
    EXPECT_FALSE(w.享有折扣.Visible()) << "no points table: no discount";
    EXPECT_EQ(w.累积金额.Text(), "100");
}

TEST_F(MemberAreaTest, TypingNarrowsTheListsAndOnlyAnEmptyBoxRefillsThem) {
    writeMembers({{"1301", "a", "1", "0"}, {"1402", "b", "2", "0"}, {"1333", "c", "3", "0"}, {"2301", "d", "4", "0"}});
    主视窗& w = memberSale({"100"});
    // The search compares the start of the card: 2301 contains a 1 but does not begin with it and
    // is dropped.
    typeInto(w.会员卡号, "1");
    EXPECT_EQ(items(w.会卡清单), (std::vector<std::string>{"1301", "1402", "1333"}));
    typeText(w, "3");
    EXPECT_EQ(items(w.会卡清单), (std::vector<std::string>{"1301", "1333"}));
    EXPECT_EQ(items(w.姓名清单), (std::vector<std::string>{"a", "c"})) << "all three lists together";
    EXPECT_EQ(w.电话清单.ItemData(1), 0);
    // After 1402 has been removed, 1333 is entry 1, yet its ItemData is still 2. The position in
    // the file must survive the narrowing, because an entry's index no longer tells which member
    // it is.
    EXPECT_EQ(w.会卡清单.ItemData(1), 2);
    // The box goes back to "1", which 1402 would match, but narrowing only removes entries. The
    // lists are filled again when the box becomes empty, as the next key shows.
    pressKey(w, forms::key::Back);
    EXPECT_EQ(items(w.会卡清单), (std::vector<std::string>{"1301", "1333"})) << "deleting brings nobody back";
    w.会员姓名.setText("x");
    w.会员卡号.SetFocus();
    pressKey(w, forms::key::Back);
    EXPECT_EQ(w.会员卡号.Text(), "");
    EXPECT_EQ(w.会卡清单.ListCount(), 4);
    EXPECT_EQ(w.会员姓名.Text(), "") << "the other boxes are emptied";
    EXPECT_TRUE(w.查询窗.Visible());
}

TEST_F(MemberAreaTest, TypingAfterAChoiceKeepsTheChosenMemberOnlyWhileItStillMatches) {
    std::vector<Member> members;
    // Cards run from 1000 to 1199. "10" keeps the hundred from 1000 to 1099 and "100" the ten from
    // 1000 to 1009, with member 1000 first in both cases.
    for (int i = 0; i < 200; ++i) members.push_back({std::to_string(1000 + i), "m" + std::to_string(i), "", "0"});
    writeMembers(members);
    for (const char* narrowed : {"10", "100"}) {  // 100 entries go at once, then 9 of the 10 left
        主视窗& w = memberSale({"100"});
        clickItem(w.会卡清单, 0);
        ASSERT_EQ(w.会员姓名.Text(), "m0");
        typeInto(w.会员卡号, narrowed);
        EXPECT_EQ(w.会卡清单.ListIndex(), 0) << narrowed << ": member 1000 still matches";
        EXPECT_EQ(w.会员卡号.Text(), narrowed) << narrowed << ": not chosen again";
        EXPECT_EQ(w.会卡清单.ItemData(0), 0);
        // The box now reads "105" or "1005". Member 1000 matches neither, so the choice must go
        // with its entry and not slide to the entry that takes its place.
        forms::testing::typeText(w, "5");
        EXPECT_EQ(w.会卡清单.ListIndex(), -1) << narrowed << ": the chosen member left the lists";
        forms::testing::settle();
        // The next pass opens another window within the same test, so the shared tables are reset
        // before it starts.
        test::resetSharedTables();
    }
}

TEST_F(MemberAreaTest, TheKeyFiltersOfTheMemberBoxes) {
    主视窗& w = memberSale({"100"});
    // The card box keeps digits and capital letters; small letters and the hyphen are dropped as
    // they are typed.
    typeInto(w.会员卡号, "aB1-c9Z");
    EXPECT_EQ(w.会员卡号.Text(), "B19Z");
    // The phone box takes digits, brackets, hyphens and spaces, and drops the letter.
    typeInto(w.会员电话, "(02)-12 3x4");
    EXPECT_EQ(w.会员电话.Text(), "(02)-12 34");
    // The double quote is refused in a name. It is the mark that encloses the text fields of the
    // member file.
    typeInto(w.会员姓名, "王\"五");
    EXPECT_EQ(w.会员姓名.Text(), "王五");
    pressKey(w, forms::key::Return);
    EXPECT_TRUE(w.实收金额.hasFocus());
}

TEST_F(MemberAreaTest, ANameSearchComparesCharacters) {
    writeMembers({{"1", "张三", "", "0"}, {"2", "张大千", "", "0"}, {"3", "李张", "", "0"}});
    主视窗& w = memberSale({"100"});
    // 李张 contains the typed character but does not start with it, so the name search, like the
    // card search, goes by the beginning.
    typeInto(w.会员姓名, "张");
    EXPECT_EQ(items(w.姓名清单), (std::vector<std::string>{"张三", "张大千"}));
}

// A name typed the usual way comes from an input method, or from a key the
// keyboard map does not hold: it narrows the lists as a typed key does.
TEST_F(MemberAreaTest, ANameFromAnInputMethodNarrowsTheLists) {
    // The typed character begins the names of members 2 and 4. Member 3 has it in second place and
    // must drop out.
    writeMembers({{"1", "张三", "", "0"}, {"2", "欧阳锋", "", "0"}, {"3", "李欧", "", "0"}, {"4", "欧小明", "", "0"}});
    struct Case {
        const char* name;
        std::function<void(主视窗&)> enter;
    };
    const Case cases[] = {
        {"committed by an input method", [](主视窗& w) { forms::testing::composeText(w.会员姓名, "欧"); }},
        {"a key the keyboard map does not hold", [](主视窗& w) { forms::testing::typeUnmappedKey(w, "欧"); }},
    };
    for (const Case& c : cases) {
        主视窗& w = memberSale({"100"});
        // The box needs the focus first: the second case sends its key to the window and not to a
        // box, so the text goes wherever the focus is.
        click(w.会员姓名);
        c.enter(w);
        EXPECT_EQ(w.会员姓名.Text(), "欧") << c.name;
        EXPECT_EQ(items(w.姓名清单), (std::vector<std::string>{"欧阳锋", "欧小明"})) << c.name;
        EXPECT_EQ(items(w.会卡清单), (std::vector<std::string>{"2", "4"})) << c.name;
        // Entry 0 of the narrowed list was entry 1 of the full one. Card 2 in the box shows that
        // the choice follows the remaining entry and not the old position.
        clickItem(w.姓名清单, 0);
        EXPECT_EQ(w.会员卡号.Text(), "2") << c.name << ": the first entry is the member it shows";
        forms::testing::settle();
        test::resetSharedTables();
    }
}

TEST_F(MemberAreaTest, WithoutAMemberFileTheListsStayEmpty) {
    主视窗& w = memberSale({"100"});
    EXPECT_TRUE(w.查询窗.Visible());
    EXPECT_EQ(w.会卡清单.ListCount(), 0);
    // The area counts as open even with no member file, so the cashier can still type in a new
    // member.
    EXPECT_NE(w.memberMode, 0);
}

TEST_F(MemberAreaTest, ClosingTheAreaKeepsTheBoxes) {
    writeMembers({{"1301", "张三", "0912", "0"}});
    主视窗& w = memberSale({"100"});
    clickItem(w.会卡清单, 0);
    // Closing takes three steps: moving over the first picture shows the second, pressing that
    // shows the third, and moving over the third closes the area. Afterwards the first picture is
    // back for the next time.
    mouseMove(w.关闭会员1);
    EXPECT_TRUE(w.关闭会员2.Visible());
    mouseDown(w.关闭会员2);
    EXPECT_TRUE(w.关闭会员3.Visible());
    mouseMove(w.关闭会员3);
    EXPECT_EQ(w.memberMode, 0);
    EXPECT_EQ(w.结算框.Height(), 5505);
    EXPECT_FALSE(w.查询窗.Visible());
    EXPECT_TRUE(w.关闭会员1.Visible());
    EXPECT_FALSE(w.关闭会员3.Visible());
    EXPECT_EQ(w.会员姓名.Text(), "张三");
}

// ---- The points discount ----

TEST_F(MemberAreaTest, TheBestTierTheMembersPointsReachDiscountsTheSale) {
    writePointsTable("100", {{"5", "95"}, {"10", "9"}});
    writeMembers({{"1", "千", "", "1000"}, {"2", "九百", "", "999"}, {"3", "少", "", "99"}});
    主视窗& w = memberSale({"120", "80"});
    ASSERT_EQ(w.兑点金额.Text(), "100");
    ASSERT_EQ(w.discountTierCount, 2);
    clickItem(w.会卡清单, 0);
    EXPECT_EQ(w.累积点数.Caption(), "累积点数 : 10");
    EXPECT_EQ(w.享有折扣.Caption(), "享有折扣 : 9折");
    EXPECT_EQ(w.打折前金额.Caption(), "打折前金额 : 200");
    EXPECT_EQ(w.累积金额.Text(), "180");
    EXPECT_EQ(w.成交价[0].Text(), "108");
    EXPECT_EQ(w.saleLineAmounts[1].text(), "72");
    for (forms::Label* label : {&w.累积点数, &w.已兑换点, &w.享有折扣, &w.打折前金额}) EXPECT_TRUE(label->Visible());

    // Another choice works from the same amounts: no factor on a factor.
    w.会员卡号.setText("");
    w.会员卡号.SetFocus();
    pressKey(w, forms::key::Back);  // a key released in an empty box refills the lists
    EXPECT_EQ(w.累积金额.Text(), "200");
    EXPECT_EQ(w.成交价[0].Text(), "120") << "the lines back with the total";
    // 999 spent is 9.99 points, which must not be rounded up to the tier at 10. The tier at 5
    // applies, charging 95 percent: 200 becomes 190 and 120 becomes 114.
    clickItem(w.会卡清单, 1);
    EXPECT_EQ(w.享有折扣.Caption(), "享有折扣 : 95折");
    EXPECT_EQ(w.累积金额.Text(), "190");
    EXPECT_EQ(w.成交价[0].Text(), "114");
    // Choosing the same member twice must not multiply again; 114 times 0.95 would be 108.3.
    clickItem(w.会卡清单, 1);
    EXPECT_EQ(w.成交价[0].Text(), "114");

    // 99 spent is less than one point and shows as 0. No tier is reached, and the discount of the
    // member chosen before has to be taken off both the total and the lines.
    clickItem(w.会卡清单, 2);
    EXPECT_EQ(w.累积点数.Caption(), "累积点数 : 0");
    EXPECT_EQ(w.享有折扣.Caption(), "享有折扣 : 无");
    EXPECT_EQ(w.累积金额.Text(), "200");
    EXPECT_EQ(w.成交价[0].Text(), "120") << "without a tier the lines are back at their base";
}

// The points, the redeemed points and the total before the discount show
// every figure whole.
TEST_F(MemberAreaTest, TheDiscountLabelsShowTheirFiguresWhole) {
    // One point per unit of money turns 213 spent into 213 points, and the redeemed points are 213
    // too. Together with the total of 1510.4 this gives the labels long figures to fit.
    writePointsTable("1", {{"5", "95"}});
    writeMembers({{"1", "千", "", "213", "213"}});
    主视窗& w = memberSale({"1510.4"});
    clickItem(w.会卡清单, 0);
    ASSERT_EQ(w.打折前金额.Caption(), "打折前金额 : 1510.4");
    ASSERT_EQ(w.累积点数.Caption(), "累积点数 : 213");
    for (forms::Label* label : {&w.累积点数, &w.已兑换点, &w.享有折扣, &w.打折前金额})
        EXPECT_TRUE(forms::testing::captionShownWhole(*label)) << label->Caption();
}

TEST_F(MemberAreaTest, EqualThresholdsGoToTheFirstAndHalfFiguresAreTenths) {
    // 30 spent at 10 per point is exactly 3 points, so reaching a threshold is enough. Both tiers
    // ask for 3 and the first in the table wins, charging 85 percent and not 50.
    writePointsTable("10", {{"3", "8.5"}, {"3", "5"}});
    writeMembers({{"1", "甲", "", "30"}});
    主视窗& w = memberSale({"100"});
    clickItem(w.会卡清单, 0);
    EXPECT_EQ(w.享有折扣.Caption(), "享有折扣 : 8.5折");
    // The tag is the tier's figure with "0." put before it, which for 8.5 gives "0.8.5".
    EXPECT_EQ(w.享有折扣.Tag(), "0.8.5");
    EXPECT_EQ(w.累积金额.Text(), "85");
}

TEST_F(MemberAreaTest, ATotalOf3333AtNinetyPercentIsNotRounded) {
    writePointsTable("1", {{"1", "9"}});
    writeMembers({{"1", "甲", "", "5"}});
    主视窗& w = memberSale({"33.33"});
    clickItem(w.会卡清单, 0);
    // 33.33 times 0.9 is 29.997. The third decimal stays, in the total as well as in the line.
    EXPECT_EQ(w.累积金额.Text(), "29.997");
    EXPECT_EQ(w.成交价[0].Text(), "29.997");
}

TEST_F(MemberAreaTest, ATableOfGoodsLinesOnlyGivesNoDiscount) {
    // With no tiers given, all 17 lines are goods at 50 points. The member has 1000 points, far
    // more than that, so it is the type of the line that keeps a discount from applying.
    writePointsTable("100", {});
    writeMembers({{"1", "甲", "", "100000"}});
    主视窗& w = memberSale({"100"});
    EXPECT_EQ(w.兑点金额.Text(), "100");
    EXPECT_EQ(w.discountTierCount, 0);
    clickItem(w.会卡清单, 0);
    EXPECT_EQ(w.享有折扣.Caption(), "享有折扣 : 无");
    EXPECT_EQ(w.累积金额.Text(), "100");
}

TEST_F(MemberAreaTest, AWinningThresholdBeyond32767PointsIsReported) {
    writePointsTable("1", {{"40000", "9"}});
    writeMembers({{"1", "甲", "", "50000"}});
    主视窗& w = memberSale({"100"});
    // The message appears during the click, so it has to be expected beforehand. The member's
    // 50000 points reach the threshold of 40000, but the sale stays at its full 100.
    messages.expect("执行折扣计算时候发生错误，请查看出售金额是否正确");
    clickItem(w.会卡清单, 0);
    EXPECT_EQ(messages.shown().back().title, "折扣计算错误 提示!");
    EXPECT_EQ(w.累积金额.Text(), "100");
}

TEST_F(MemberAreaTest, ReloadingThePointsTableReplacesTheTiersAndWithoutItThereAreNone) {
    writePointsTable("100", {{"5", "95"}, {"10", "9"}, {"20", "8"}});
    writeMembers({{"1", "甲", "", "0"}});
    主视窗& w = memberSale({"100"});
    ASSERT_EQ(w.discountTierCount, 3);
    // Three tiers are replaced by one. A load that added to the tiers already held, or left the
    // old ones behind, would show more than 1 here.
    writePointsTable("50", {{"5", "95"}});
    w.读取点数折扣();
    EXPECT_EQ(w.discountTierCount, 1);
    EXPECT_EQ(w.兑点金额.Text(), "50");
    // With the file gone, the reload clears both the tiers and the money per point instead of
    // keeping the values read last.
    std::remove(folder.abs("\\会员资料\\积分优惠.bat").c_str());
    w.读取点数折扣();
    EXPECT_EQ(w.discountTierCount, 0);
    EXPECT_EQ(w.兑点金额.Text(), "0");
}

// The discount labels speak of the member's discount only while it applies
// to the sale on screen.  A member earns 10% off a sale of 120; then the
// sale is saved, cleared, cancelled, booked on account or its member typed
// away, and the settlement that follows shows no discount and charges the
// whole 120.
TEST_F(MemberAreaTest, NoDiscountIsShownOnceTheMembersDiscountNoLongerApplies) {
    writePointsTable("100", {{"10", "9"}});
    writeMembers({{"1301", "千", "0912", "1000"}});
    // Some of the cases switch the sale to an account, so a month-end customer has to exist before
    // the window is opened.
    folder.writeBytes(kCreditCustomerFile, test::gbk("\"客户甲\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
    // The \r at the end of the amount is the Enter key that saves the sale. The completion message
    // is expected first, because it is shown while the text is being typed.
    auto saveInCash = [this](主视窗& w) {
        messages.expect("完成交易资料记录");
        typeInto(w.实收金额, "200\r");
    };
    // Sells the same product again and opens the settlement, so the following sale also costs 120
    // and a discount left behind would show as 108.
    auto settleNext = [](主视窗& w) {
        typeInto(w.条码编号, "1\r");
        mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    };
    struct Case {
        const char* name;
        std::function<void(主视窗&)> then;
    };
    const Case cases[] = {
        {"saved, the next sale in cash", [&](主视窗& w) { saveInCash(w); settleNext(w); }},
        {"saved, the next sale on account",
         [&](主视窗& w) {
             saveInCash(w);
             settleNext(w);
             click(w.收费选择[1]);
         }},
        {"booked on account instead", [](主视窗& w) { click(w.收费选择[1]); }},
        {"the panel closed and opened again",
         [](主视窗& w) {
             click(w.关闭视窗[1]);
             mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
         }},
        {"the table cleared, the next sale in cash",
         [&](主视窗& w) {
             click(w.清除表格);
             settleNext(w);
         }},
        {"the chosen member typed away", [](主视窗& w) { typeInto(w.会员卡号, "9"); }},
    };
    for (const Case& c : cases) {
        主视窗& w = memberSale({"120"});
        clickItem(w.会卡清单, 0);
        // Makes sure the discount was really shown and charged before the step under test, so that
        // a case cannot pass just because no discount was ever given.
        ASSERT_TRUE(widgetShown(w.享有折扣)) << c.name;
        ASSERT_EQ(w.累积金额.Text(), "108") << c.name;
        c.then(w);
        // The labels lie in the settlement panel. It must be on screen here, or they would count
        // as hidden merely because the panel is closed.
        ASSERT_TRUE(widgetShown(w.结算框)) << c.name;
        for (forms::Label* label : {&w.累积点数, &w.已兑换点, &w.享有折扣, &w.打折前金额})
            EXPECT_FALSE(widgetShown(*label)) << c.name << ": " << label->Caption();
        EXPECT_EQ(w.累积金额.Text(), "120") << c.name;
        EXPECT_EQ(w.成交价[0].Text(), "120") << c.name;
        forms::testing::settle();
        test::resetSharedTables();
    }
}

// A sale booked on account carries no member: nor does its delivery note,
// nor the next sale's after a member's sale.
TEST_F(MemberAreaTest, NoMemberIsLeftInTheBoxesForASaleThatHasNone) {
    writeMembers({{"1301", "千", "0912", "1000"}});
    folder.writeBytes(kCreditCustomerFile, test::gbk("\"客户甲\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
    主视窗& w = memberSale({"120"});
    clickItem(w.会卡清单, 0);
    // Switching to an account empties the three member boxes at once, before anything is saved.
    click(w.收费选择[1]);
    for (forms::TextBox* box : {&w.会员卡号, &w.会员姓名, &w.会员电话}) EXPECT_EQ(box->Text(), "") << "on account";
    // Going back to cash and choosing the member again sets up the second path: this time the save
    // itself has to empty the boxes.
    click(w.收费选择[0]);
    click(w.结算选择[1]);
    clickItem(w.会卡清单, 0);
    messages.expect("完成交易资料记录");
    typeInto(w.实收金额, "200\r");
    for (forms::TextBox* box : {&w.会员卡号, &w.会员姓名, &w.会员电话}) EXPECT_EQ(box->Text(), "") << "saved";
}

TEST_F(MemberAreaTest, SettlingAgainPricesTheLinesWithoutTheDiscount) {
    writePointsTable("100", {{"10", "9"}});
    writeMembers({{"1", "千", "", "1000"}});
    主视窗& w = memberSale({"120"});
    clickItem(w.会卡清单, 0);
    ASSERT_EQ(w.成交价[0].Text(), "108");
    w.成交价[0].setTag("1");  // even a line typed by hand gets its amount back
    // The right press on the table starts the settlement anew and prices the lines from their
    // base. The member's 108 must not be taken as the new base, or a later discount would come on
    // top of it.
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    EXPECT_EQ(w.成交价[0].Text(), "120");
    EXPECT_EQ(w.累积金额.Text(), "120");
}

}  // namespace
}  // namespace tallyro
