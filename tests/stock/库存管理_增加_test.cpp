// The entry panel as it stands and as a user goes through it: captions and
// places, the sale-price panel with its direct-sale rule, the multi-piece
// pair and the keypad places under its fields, and a new item entered from
// the barcode to the save button.
#include "stock/库存管理.h"

#include "stock_entry_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::Stock;

class EntryPanelTest : public test::StockEntryTest {};

TEST_F(EntryPanelTest, EachFieldHasItsCaptionAboveIt) {
    库存管理& w = openAdding();
    // The first number is the index in 标签, which does not follow the panel's order: the quantity's
    // caption is 3, and 5 and 12 are skipped. texts runs parallel to this table, and the loop
    // counts by this table alone, so a field added here needs its caption at the same place there.
    const std::pair<int, forms::TextBox*> captions[] = {
        {1, &w.条码编号}, {2, &w.物品类别}, {4, &w.商品名称},   {6, &w.规格名称}, {7, &w.进货日期},
        {8, &w.进货价},   {3, &w.库存数量}, {9, &w.不足提示量}, {10, &w.生产日期}, {11, &w.保质期},
        {13, &w.进货厂商}, {14, &w.备注}};
    const char* const texts[] = {"条码编号", "分类", "名称", "规格", "进货日期", "单件进货价", "库存数量",
                                 "不足提示", "生产日期", "保质期", "进货厂商", "备注"};
    for (std::size_t k = 0; k < std::size(captions); ++k) {
        const auto& [index, field] = captions[k];
        EXPECT_EQ(w.标签[index].Caption(), texts[k]);
        EXPECT_EQ(w.标签[index].Left(), field->Left()) << texts[k];
        EXPECT_LT(w.标签[index].Top(), field->Top()) << texts[k];
        EXPECT_EQ(field->Parent(), &w.增加);
    }
    EXPECT_EQ(w.标签[15].Caption(), "当库存量少于以下数量则出现提示");
    EXPECT_EQ(w.标签[0].Caption(), "进货日期选项");
    EXPECT_EQ(w.标签[0].Parent(), &w.日期选项[0]);
    EXPECT_EQ(w.标签[5].Caption(), "生产日期选项");
    EXPECT_EQ(w.取消日期.Parent(), &w.日期选项[1]);
    EXPECT_EQ(w.商品储存.Caption(), "储存");
    EXPECT_EQ(w.商品修改.Caption(), "修改");
    EXPECT_EQ(w.商品修改.ToolTipText(), "完成以上输入后按下修改");
    // The pick list opens just below the first row.
    EXPECT_LT(w.物品类别.Top() + w.物品类别.Height(), 1080);
    // With the line before, this brackets 1080 from both sides: the category box ends above it and
    // the barcode box starts below it, so a list opened at that height leaves its own field free.
    EXPECT_GT(w.条码编号.Top(), 1080);
}

TEST_F(EntryPanelTest, TheSalePricePanelHoldsItsFieldsAndNotes) {
    库存管理& w = openAdding();
    for (forms::TextBox* field : {&w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数, &w.多件价})
        EXPECT_EQ(field->Parent(), &w.出售资料窗);
    const std::pair<int, const char*> captions[] = {
        {16, "定价"}, {17, "会员价"}, {18, "优惠价"}, {19, "税金"}, {30, "多件优待价 :"}, {31, "件"}, {32, "元"},
        {33, "若需要将库存商品，直接进行出售，请在此输入出售金额 资料 "},
        {34, "若出售商品属于 多件合并出售 请至，[出售]功能中设定"}};
    for (const auto& [index, text] : captions) {
        EXPECT_EQ(w.标签[index].Caption(), text);
        EXPECT_EQ(w.标签[index].Parent(), &w.出售资料窗);
        EXPECT_LE(w.标签[index].Left() + w.标签[index].Width(), w.出售资料窗.Width()) << text;
    }
    EXPECT_EQ(w.多件数.ForeColor(), forms::rgb(192, 0, 0));
    EXPECT_EQ(w.多件价.ForeColor(), forms::rgb(192, 0, 0));
    EXPECT_EQ(w.定价.ForeColor(), w.条码编号.ForeColor());
    EXPECT_EQ(w.直接出售.Caption(), "储存 库存 与 出售 记录");
    EXPECT_FALSE(w.直接出售.Visible());
    EXPECT_EQ(w.出售资料窗.drawOps().size(), 2u);
    EXPECT_LE(w.出售资料窗.Top() + w.出售资料窗.Height(), w.增加.Height());
}

// The keypad opens at fixed places in the window; each lies below its
// field and reaches across it.
TEST_F(EntryPanelTest, TheKeypadPlacesFallUnderTheSalePriceFields) {
    库存管理& w = openAdding();
    const double keypadWidth = w.数字框.Width();
    struct Place {
        forms::TextBox* field;
        double top, left;
    };
    // The four single prices share one height and step by 1200 from 360 to 3960; the multi-piece
    // pair has its keypad 120 higher, at 2280 and 3600.
    const Place places[] = {{&w.定价, 6840, 360},   {&w.会员价, 6840, 1560}, {&w.优惠价, 6840, 2760},
                            {&w.税金, 6840, 3960},  {&w.多件数, 6720, 2280}, {&w.多件价, 6720, 3600}};
    for (const Place& p : places) {
        // A control's place counts from its own container, so the field's place in the window is
        // the sum over the entry panel, the sale-price panel and the field.
        const double left = w.增加.Left() + w.出售资料窗.Left() + p.field->Left();
        const double bottom = w.增加.Top() + w.出售资料窗.Top() + p.field->Top() + p.field->Height();
        EXPECT_LE(bottom, p.top);
        // With the line before, the field must end at most 540 above the keypad: between 6300 and
        // 6840 for 定价, between 6180 and 6720 for 多件数.
        EXPECT_GE(bottom, p.top - 540);
        EXPECT_GE(left, p.left);
        EXPECT_LE(left + p.field->Width(), p.left + keypadWidth);
    }
}

TEST_F(EntryPanelTest, AListMemberOrOfferPriceOffersTheDirectSale) {
    struct Case {
        forms::TextBox 库存管理::*field;
        bool offers;
    };
    const Case cases[] = {{&库存管理::定价, true},  {&库存管理::会员价, true}, {&库存管理::优惠价, true},
                          {&库存管理::税金, false}, {&库存管理::多件数, false}, {&库存管理::多件价, false}};
    库存管理& w = openAdding();
    fill(w, {.category = "新类"});
    ASSERT_TRUE(w.出售资料窗.Visible());
    for (const Case& c : cases) {
        // A single character, so that one Back empties the field again and the next case starts
        // with no price left over from this one.
        typeInto(w.*c.field, "5");
        EXPECT_EQ(w.直接出售.Visible(), c.offers) << (w.*c.field).Left();
        pressKey(w, forms::key::Back);
        EXPECT_FALSE(w.直接出售.Visible());
    }
    w.定价.setText("5");
    w.会员价.setText("4");
    // 会员价 still holds 4, so the offer must survive; it goes when the second of the two prices is
    // emptied as well. The rule looks at the prices together, not at the field just changed.
    w.定价.setText("");
    EXPECT_TRUE(w.直接出售.Visible());
    w.会员价.setText("");
    EXPECT_FALSE(w.直接出售.Visible());
}

TEST_F(EntryPanelTest, TheSalePriceClicksCloseThePickersAndSayWhatToEnter) {
    struct Case {
        forms::TextBox 库存管理::*field;
        const char* hint;
    };
    const Case cases[] = {
        {&库存管理::定价, "请输入 出售价"},
        {&库存管理::会员价, "注意! 会员价需要比，定价，优惠价，多件优待价，还要便宜，若无不需要输入"},
        {&库存管理::优惠价, "注意! 商品没有优惠活动时请勿输入，若输入优惠价，结算时将会依照此金额结算"},
        {&库存管理::税金, "若出售商品需要加入税金计算，请单独输入，税金金额，以便结帐时，选择加入或不加入，税金计算"},
        {&库存管理::多件数, "请输入 须购买多少数量才有优惠"},
    };
    库存管理& w = openAdding();
    fill(w, {.category = "新类"});
    for (const Case& c : cases) {
        // Done anew in each pass, since the click before has closed the pop-ups and a later case
        // would otherwise find them hidden already.
        showEveryPopup(w);
        (w.*c.field).setText("12");
        click(w.*c.field, 15, 15);
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        EXPECT_TRUE((w.*c.field).hasFocus());
        EXPECT_FALSE(w.保质期限框.Visible() || w.日期选项[0].Visible() || w.日期选项[1].Visible() ||
                     w.历史清单框.Visible());
        EXPECT_TRUE(w.数字框.Visible());
        // The field was given 12 beforehand: on an empty one the selection would be 0 in any case
        // and the check would show nothing.
        EXPECT_EQ((w.*c.field).SelLength(), 0);  // no focus handler here
    }
}

TEST_F(EntryPanelTest, TheMultiPiecePriceAsksForTheCountFirst) {
    库存管理& w = openAdding();
    fill(w, {.category = "新类"});
    // With no count yet the click lands in 多件数 and gives that field's hint; once 3 is typed there,
    // the same click stays in 多件价 and the hint carries the 3.
    click(w.多件价);
    EXPECT_TRUE(w.多件数.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 须购买多少数量才有优惠");
    typeText(w, "3");
    click(w.多件价);
    EXPECT_TRUE(w.多件价.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 购买 3件 优惠金额");
}

// ---- A user goes through it ----

TEST_F(EntryPanelTest, ANewItemFromBarcodeToSaveButtonWithTheDirectSaleOffered) {
    // Two categories give the first list two lines, and two names under 食品 give the second list
    // two; 面包 has an empty spec, so picking it ends the choosing there.
    writeStock({{.barcode = "6901", .category = "食品", .name = "饼干", .spec = "小包", .date = "2008年3月1日",
                 .price = "2.5", .quantity = "10"},
                {.category = "食品", .name = "面包", .spec = "", .date = "2008年3月1日", .price = "6",
                 .quantity = "2"},
                {.category = "日用", .name = "牙刷", .date = "2008年3月1日", .price = "3", .quantity = "9"}});
    库存管理& w = openLoaded();
    click(w.功能选项[1]);
    clock.advance(100);  // the reset
    EXPECT_EQ(w.操纵说明1.Caption(), test::kBarcodeHint);
    ASSERT_TRUE(w.条码编号.hasFocus());
    typeText(w, "7001\r");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入库存品 种类");

    click(w.物品类别);
    ASSERT_EQ(lines(w.历史清单), (std::vector<std::string>{"日用", "食品"}));
    // The same list box serves twice: the click on 食品 replaces the categories with that category's
    // names, so index 1 means 食品 here and 面包 in the next click.
    clickItem(w.历史清单, 1);
    ASSERT_EQ(lines(w.历史清单), (std::vector<std::string>{"饼干", "面包"}));
    clickItem(w.历史清单, 1);
    EXPECT_EQ(w.商品名称.Text(), "面包");
    EXPECT_FALSE(w.历史清单框.Visible());  // 面包 has no specs
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 进货日期");

    click(w.进货日期);
    click(w.今天[0]);
    EXPECT_EQ(w.进货日期.Text(), "2026年12月12日");
    EXPECT_TRUE(w.进货价.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 进货价 金额");
    typeText(w, "12.5\r");
    EXPECT_TRUE(w.库存数量.hasFocus());
    typeText(w, "24");
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    EXPECT_TRUE(w.商品储存.Visible());
    EXPECT_FALSE(w.出售资料窗.Visible());  // 面包 is in stock

    click(w.规格名称);
    // The spec is part of what tells items apart: 面包 without one is in stock, 面包 with 大个 is not,
    // and that brings up the sale-price panel before Enter is pressed.
    typeText(w, "大个");
    EXPECT_TRUE(w.出售资料窗.Visible());  // a new item
    typeText(w, "\r");
    typeInto(w.库存数量, "\r");
    EXPECT_TRUE(w.商品储存.hasFocus());
    EXPECT_TRUE(w.出售资料窗.Visible());
    click(w.定价);
    typeText(w, "18");
    EXPECT_TRUE(w.直接出售.Visible());
    EXPECT_EQ(w.直接出售.Caption(), "储存 库存 与 出售 记录");
}

}  // namespace
}  // namespace tallyro
