// The entry guidance: the numbers tidied, the checks walked in order with
// their hints and buttons, the multi-piece count of one refused, the sale
// deadline checked; and a product entered from the counter as a user does.
#include "catalogue_window_fixture.h"
#include "platform/services.h"

namespace tallyro {
namespace {

using forms::TextBox;
using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::mouseDown;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::Product;

constexpr const char* kReady = "资料正确可进行储存";
constexpr const char* kCountProblem = "优惠数量需购买数件以上才能设定";

class GuidanceTest : public test::CatalogueWindowFixture {
protected:
    struct Entry {
        const char* category = "饮料";
        const char* name = "可乐";
        const char* price = "5";
        const char* offer = "";
        const char* count = "";
        const char* multiPrice = "";
        int materials = -1;
        const char* deadline = "";
    };
    // Fills the form (the guidance runs on the way) and presses Enter in the
    // member price, which runs it once more with everything in place.
    static void enter(出售设定& w, const Entry& e) {
        w.hasMaterials = 0;
        for (TextBox* field : {&w.物品类别, &w.商品名称, &w.定价, &w.优惠价, &w.多件数, &w.多件价, &w.出售期限})
            field->setText("");
        w.物品类别.setText(e.category);
        w.商品名称.setText(e.name);
        w.定价.setText(e.price);
        w.优惠价.setText(e.offer);
        w.多件数.setText(e.count);
        w.多件价.setText(e.multiPrice);
        w.出售期限.setText(e.deadline);
        w.hasMaterials = e.materials;
        w.日期选项[1].setVisible(false);
        typeInto(w.会员价, "\r");
    }
};

// The list price is tidied while it is typed: typing goes on behind the
// tidied number, and a price with a zero after its point waits for its next
// digit, so that 1.05 can be typed.
TEST_F(GuidanceTest, TypingAListPriceGoesOnBehindTheTidiedNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"075", "75"}, {"1.05", "1.05"}, {"10.5", "10.5"}, {"2.50", "2.50"}, {"3.2.1", "3.2"}};
    出售设定& w = openAddTab();
    for (const auto& [typed, shown] : cases) {
        w.定价.setText("");
        typeInto(w.定价, typed);
        EXPECT_EQ(w.定价.Text(), shown) << typed;
    }
}

// While a category, name or price is typed the guidance asks in the hint
// alone: every key stays in the box.  The entry ends with Enter or when the
// focus moves on; then the hint asks for what the product still needs,
// and the keys go where the person sent them.
TEST_F(GuidanceTest, EveryCharacterTypedStaysInItsBoxAndTheGuidanceActsWhenTheEntryEnds) {
    const char* const askPrice = "请输入 购买 3件 优惠金额";
    struct Case {
        TextBox 出售设定::*box;
        const char* typed;
        const char* kept;  // as the box shows it, tidied
        TextBox 出售设定::*afterEnter;
    };
    const Case cases[] = {
        {&出售设定::物品类别, "进口休闲零食礼盒装AB", "进口休闲零食礼盒装AB", &出售设定::商品名称},
        {&出售设定::商品名称, "特级原味综合坚果礼盒装A", "特级原味综合坚果礼盒装A", &出售设定::规格名称},
        {&出售设定::定价, "01234567.89", "1234567.89", &出售设定::多件价},
    };
    出售设定& w = openAddTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        enter(w, {.count = "3"});
        ASSERT_EQ(w.ActiveControl(), &w.多件价);
        forms::testing::systemClick(w.*c.box);
        typeText(w, c.typed);
        EXPECT_EQ((w.*c.box).Text(), c.kept);
        EXPECT_EQ(w.多件价.Text(), "");
        EXPECT_EQ(w.ActiveControl(), &(w.*c.box));
        EXPECT_EQ(w.操纵说明1.Caption(), askPrice);
        EXPECT_FALSE(w.数字框.Visible() && w.keypadTarget == 9) << "the keypad stays off the multi-piece price";
        EXPECT_FALSE(w.商品储存.Visible());
        typeText(w, "\r");
        EXPECT_EQ(w.ActiveControl(), &(w.*c.afterEnter));
        // The guidance names the multi-piece price; its keypad shows only
        // where the focus went there: no keypad types into a box without it.
        EXPECT_EQ(w.数字框.Visible(), c.afterEnter == &出售设定::多件价);
        EXPECT_EQ(w.keypadTarget, 9);
        EXPECT_EQ(w.操纵说明1.Caption(), askPrice);
    }
}

// Leaving the typed box ends its entry too: the held-back guidance opens the
// keypad on the multi-piece price, and the focus stays where the person
// went, here the spec.
TEST_F(GuidanceTest, LeavingATypedNameRunsTheGuidanceAndKeepsTheFocusWhereThePersonWent) {
    出售设定& w = openAddTab();
    enter(w, {.count = "3"});
    forms::testing::systemClick(w.商品名称);
    typeText(w, "雪碧");
    ASSERT_FALSE(w.数字框.Visible());
    forms::testing::systemClick(w.规格名称);
    typeText(w, "2L");
    EXPECT_EQ(w.规格名称.Text(), "2L");
    EXPECT_EQ(w.商品名称.Text(), "雪碧");
    EXPECT_EQ(w.ActiveControl(), &w.规格名称);
    EXPECT_EQ(w.keypadTarget, 9);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 购买 3件 优惠金额");
}

// The checks that open a message box or the date box hold back as well
// while a name is typed, and act once it is finished.
TEST_F(GuidanceTest, ACountOfOneAndABadDeadlineWaitForTheNameToBeFinished) {
    出售设定& w = openAddTab();
    struct Case { GuidanceTest::Entry entry; const char* hint; };
    const Case cases[] = {{{.count = "1", .multiPrice = "20"}, kCountProblem},
                          {{.deadline = "2010年2月30日"}, "出售期限 输入错误"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        w.dateTarget = 0;
        w.物品类别.setText("饮料");
        w.商品名称.setText("可乐");
        w.定价.setText("5");
        w.多件数.setText(c.entry.count);
        w.多件价.setText(c.entry.multiPrice);
        w.出售期限.setText(c.entry.deadline);
        w.hasMaterials = -1;
        const std::size_t boxes = messages.shown().size();
        forms::testing::systemClick(w.商品名称);
        typeText(w, "雪碧汽水");
        EXPECT_EQ(w.商品名称.Text(), "雪碧汽水");
        EXPECT_EQ(w.ActiveControl(), &w.商品名称);
        EXPECT_EQ(messages.shown().size(), boxes);
        EXPECT_FALSE(w.日期选项[1].Visible());
        EXPECT_FALSE(w.商品储存.Visible());
        EXPECT_NE(w.操纵说明1.Caption().find(c.hint), std::string::npos);
        if (*c.entry.count) messages.expect(kCountProblem);
        typeText(w, "\r");
        EXPECT_EQ(messages.shown().size(), boxes + (*c.entry.count ? 1u : 0u));
        EXPECT_EQ(w.日期选项[1].Visible(), !*c.entry.count);
        EXPECT_EQ(w.商品名称.Text(), "雪碧汽水");
    }
}

TEST_F(GuidanceTest, TheNumericFieldsAreTidiedAndWrittenOnlyWhenTheyChange) {
    const std::pair<const char*, const char*> cases[] = {
        {"012", "12"}, {"1.50", "1.5"}, {"5.", "5"}, {".", "0"}, {"3.2.1", "3.2"}, {" ", "0"}};
    出售设定& w = openAddTab();
    int memberPriceWrites = 0;
    w.会员价.Change = [&memberPriceWrites] { ++memberPriceWrites; };
    for (const auto& [typed, tidied] : cases) {
        w.会员价.setText(typed);
        w.税金.setText(typed);
        enter(w, {.offer = typed, .count = typed, .multiPrice = typed});
        EXPECT_EQ(w.会员价.Text(), tidied) << typed;
        EXPECT_EQ(w.税金.Text(), tidied) << typed;
        EXPECT_EQ(w.多件数.Text(), tidied) << typed;
        EXPECT_EQ(w.多件价.Text(), tidied) << typed;
        // A zero offer price means none.
        EXPECT_EQ(w.优惠价.Text(), std::string(tidied) == "0" ? "" : tidied) << typed;
    }
    memberPriceWrites = 0;
    typeInto(w.会员价, "\r");
    EXPECT_EQ(memberPriceWrites, 0);  // already tidy: not written again
    w.会员价.setText("07");
    memberPriceWrites = 0;
    typeInto(w.会员价, "\r");
    EXPECT_EQ(memberPriceWrites, 1);
    EXPECT_EQ(w.会员价.Text(), "7");
}

TEST_F(GuidanceTest, TidyingThePriceRunsANestedPassThatTidiesTheRest) {
    出售设定& w = openAddTab();
    w.hasMaterials = -1;
    w.物品类别.setText("饮料");
    w.商品名称.setText("可乐");
    w.会员价.setText("04.50");
    int memberPriceWrites = 0;
    w.会员价.Change = [&memberPriceWrites] { ++memberPriceWrites; };
    w.定价.setText("012");
    EXPECT_EQ(w.定价.Text(), "12");
    EXPECT_EQ(w.单件价格.Caption(), "单件12元");
    EXPECT_EQ(w.会员价.Text(), "4.5");
    EXPECT_EQ(memberPriceWrites, 1);  // by the nested pass; the outer found it tidy
    EXPECT_TRUE(w.商品储存.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), kReady);
}

TEST_F(GuidanceTest, TheFirstCheckThatHoldsActsAndEndsTheWalk) {
    struct Case {
        const char* name;
        GuidanceTest::Entry entry;
        bool button;
        const char* hint;
        TextBox 出售设定::*focus;
        const char* offer, *count, *multiPrice;  // afterwards
    };
    const char* const noCategory = "请输入出售品 种类";
    const char* const noMaterial = "请点击 库存清单二下 插入，要出售的商品";
    const char* const askCount = "请输入 须购买多少数量才有优惠";
    const Case cases[] = {
        {"a", {.category = ""}, false, noCategory, &出售设定::会员价, "", "", ""},
        {"a blank", {.category = " "}, true, kReady, &出售设定::会员价, "", "", ""},
        {"b", {.name = ""}, false, "请输入出售品 名称", &出售设定::会员价, "", "", ""},
        {"c", {.price = ""}, false, "请输入出售 定价", &出售设定::会员价, "", "", ""},
        {"c zero", {.price = "0"}, true, kReady, &出售设定::会员价, "", "", ""},
        {"c before j", {.price = "", .materials = 0}, false, "请输入出售 定价", &出售设定::会员价, "", "", ""},
        {"d", {.offer = "0", .materials = 0}, true, kReady, &出售设定::会员价, "", "", ""},
        {"d blank", {.offer = " ", .materials = 0}, true, kReady, &出售设定::会员价, "", "", ""},
        {"e", {.count = "0", .multiPrice = "20"}, false, askCount, &出售设定::多件数, "", "", "20"},
        {"f", {.count = "3", .multiPrice = "0"}, false, "请输入 购买 3件 优惠金额", &出售设定::多件价, "", "3", ""},
        {"f without count", {.multiPrice = "0"}, false, askCount, &出售设定::多件数, "", "", ""},
        {"g", {.count = "2"}, false, "请输入 购买 2件 优惠金额", &出售设定::多件价, "", "2", ""},
        {"h", {.multiPrice = "20"}, false, askCount, &出售设定::多件数, "", "", "20"},
        {"j", {.offer = "4", .materials = 0}, false, noMaterial, &出售设定::会员价, "4", "", ""},
        {"complete", {.offer = "4", .count = "3", .multiPrice = "12"}, true, kReady, &出售设定::会员价, "4", "3",
         "12"},
    };
    出售设定& w = openAddTab();
    for (const auto& c : cases) {
        enter(w, c.entry);
        EXPECT_EQ(w.商品储存.Visible(), c.button) << c.name;
        EXPECT_FALSE(w.商品修改.Visible()) << c.name;
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint) << c.name;
        EXPECT_EQ(w.ActiveControl(), &(w.*c.focus)) << c.name;
        EXPECT_EQ(w.优惠价.Text(), c.offer) << c.name;
        EXPECT_EQ(w.多件数.Text(), c.count) << c.name;
        EXPECT_EQ(w.多件价.Text(), c.multiPrice) << c.name;
    }
}

TEST_F(GuidanceTest, ACountOfOneIsRefusedWithABoxAndBothOfferFieldsAreEmptied) {
    出售设定& w = openAddTab();
    for (const char* count : {"1", "01"}) {
        messages.expect(kCountProblem);
        enter(w, {.count = count, .multiPrice = "20", .materials = 0});
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().title, "优惠数量问题");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(messages.shown().back().text,
                  "优惠数量需购买数件以上才能设定，若只有一件，请输入 [优惠价] 即可");
        EXPECT_EQ(w.多件数.Text(), "");
        EXPECT_EQ(w.多件价.Text(), "");
        // The walk ended there: the materials were not looked at.
        EXPECT_TRUE(w.商品储存.Visible()) << count;
        EXPECT_EQ(w.操纵说明1.Caption(), kReady);
    }
}

TEST_F(GuidanceTest, OnTheModifyTabTheModifyButtonShowsAndAMissingPriceHidesIt) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐", .list = "3"}});
    出售设定& w = openLoaded();
    showList(w);
    clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    w.恢复预设.fire();
    enter(w, {});
    EXPECT_TRUE(w.商品修改.Visible());
    EXPECT_FALSE(w.商品储存.Visible());
    w.定价.setText("");
    EXPECT_FALSE(w.商品修改.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入出售 定价");
}

TEST_F(GuidanceTest, AnIncompleteDeadlineReopensTheDateBoxWhileAButtonShows) {
    struct Case { GuidanceTest::Entry entry; bool refused; const char* hint; };
    const Case cases[] = {
        {{.deadline = "2010年2月30日"}, true, "出售期限 输入错误"},
        {{.deadline = "2010年2月28日"}, false, kReady},
        {{.deadline = "2010年12月"}, true, "出售期限 输入错误"},
        {{.deadline = "2012年"}, true, "出售期限 输入错误"},
        {{.category = "", .deadline = "2010年12月"}, false, "请输入出售品 种类"},
        {{.materials = 0, .deadline = "2010年12月"}, false, "请点击 库存清单二下 插入，要出售的商品"},
    };
    出售设定& w = openAddTab();
    for (const auto& c : cases) {
        w.dateTarget = 0;
        enter(w, c.entry);
        EXPECT_EQ(w.日期选项[1].Visible(), c.refused) << c.entry.deadline;
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint) << c.entry.deadline;
        EXPECT_EQ(w.商品储存.Visible(), !c.refused && std::string(c.hint) == kReady);
        if (!c.refused) continue;
        EXPECT_EQ(w.dateTarget, 1);
        EXPECT_EQ(w.ActiveControl(), &w.今天[1]);
        EXPECT_EQ(w.出售期限.Text(), c.entry.deadline);  // left for the box to replace
    }
}

// ---- From the counter, as a user goes ----

TEST_F(GuidanceTest, FromTheCounterAProductIsTypedGivenAMaterialAnOfferAndADeadline) {
    test::setFixedClock(2025, 3, 5);
    writeStock({{.barcode = "690001", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "2.5"}});
    主视窗& main = start();
    mouseDown(main.出售功能);
    mouseUp(main.出售功能);
    ASSERT_TRUE(forms::isLoaded<出售设定>());
    出售设定& w = forms::the<出售设定>();
    click(w.功能选项[1]);
    w.恢复预设.fire();
    EXPECT_EQ(w.ActiveControl(), &w.条码编号);

    click(w.物品类别);
    typeText(w, "礼品");
    click(w.商品名称);
    typeText(w, "可乐礼盒");
    click(w.定价);
    typeText(w, "12.5");
    EXPECT_EQ(w.单件价格.Caption(), "单件12.5元");
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请点击 库存清单二下 插入，要出售的商品");

    doubleClickItem(w.库存清单, 1);
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 1");
    EXPECT_EQ(w.出售成本.Caption(), "共计成本 2.5");
    EXPECT_EQ(w.条码编号.Text(), "690001");
    EXPECT_EQ(w.物品类别.Text(), "饮料");
    EXPECT_EQ(w.商品名称.Text(), "可乐");
    EXPECT_EQ(w.规格名称.Text(), "600ml");
    EXPECT_TRUE(w.商品储存.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), kReady);

    messages.expect(kCountProblem);
    click(w.多件数);
    typeText(w, "1");
    click(w.多件价);
    typeText(w, "20\r");
    EXPECT_EQ(w.多件数.Text(), "");
    EXPECT_EQ(w.多件价.Text(), "");

    click(w.出售期限);
    ASSERT_TRUE(w.日期选项[1].Visible());
    click(w.今天[1]);
    EXPECT_EQ(w.出售期限.Text(), "2025年3月5日");
    EXPECT_FALSE(w.日期选项[1].Visible());
    EXPECT_TRUE(w.商品储存.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), kReady);
}

}  // namespace
}  // namespace tallyro
