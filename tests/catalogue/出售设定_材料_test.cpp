// The stock materials on the entry form: the stock list with its category
// and name filters, putting stock lines into the material rows, removing
// them, and the count, cost and identity the rows give the product.
#include <algorithm>

#include "catalogue/catalogue_list.h"
#include "catalogue/material_picker.h"
#include "catalogue_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::StockItem;

// Drives the stock panel of the add tab through double-clicks and mouse moves, then reads the
// rows, totals and identity fields back from the window. A test writes its stock before it opens
// the tab, so that the list already shows it. Inserting a line fills a material row; the filled
// rows then decide the count, the cost and what the barcode, category, name and spec boxes hold.
class MaterialsTest : public test::CatalogueWindowFixture {
protected:
    // The material rows' names, free rows included.
    static std::vector<std::string> rowNames(出售设定& w) {
        std::vector<std::string> names;
        // Free rows give empty strings, so position i in the result is material row i.
        for (int i = 0; i < kMaterialRows; ++i) names.push_back(w.库存材料[i].Caption());
        return names;
    }
    static int lineOf(出售设定& w, std::string_view barcode) {
        for (int i = 1; i < w.库存清单.ListCount(); ++i)
            if (w.库存清单.List(i).starts_with(barcode)) return i;
        return -1;
    }
    // The result of lineOf goes on unchecked, so the barcode has to be in the list as it is
    // filtered at that moment.
    static void insert(出售设定& w, std::string_view barcode) { doubleClickItem(w.库存清单, lineOf(w, barcode)); }
};

TEST_F(MaterialsTest, TheWindowOffersTheStockCategoriesAndListsEveryStockRowBottomUp) {
    writeStock({{.barcode = "A1", .category = "饮料", .name = "可乐"},
                {.barcode = "B2", .category = "零食", .name = "薯片"},
                {.barcode = "C3", .category = "饮料", .name = "雪碧"}});
    出售设定& w = openAddTab();
    EXPECT_TRUE(w.查询种类.Visible());
    // A repeated category appears once and keeps the place of its first stock row. 饮料 comes from
    // A1 and C3 but counts as A1, so bottom up it stands after 零食 from B2.
    EXPECT_EQ(lines(w.查询种类), (std::vector<std::string>{kAllCategories, "零食", "饮料"}));
    EXPECT_EQ(w.查询种类.Text(), kNoStockCategory);
    EXPECT_FALSE(w.查询名称.Visible());
    ASSERT_EQ(w.库存清单.ListCount(), 4);
    EXPECT_TRUE(w.库存清单.List(0).starts_with("条码号  分类  名称  规格  进货日期"));
    EXPECT_TRUE(w.库存清单.List(1).starts_with("C3"));
    EXPECT_TRUE(w.库存清单.List(2).starts_with("B2"));
    EXPECT_TRUE(w.库存清单.List(3).starts_with("A1"));
    EXPECT_EQ(w.库存清单.horizontalExtent(), 1300);
    EXPECT_EQ(w.库存清单.FontName(), "宋体");
    EXPECT_EQ(w.库存清单.FontSize(), 12);

    // Double-clicking the last line puts the first stock row in.
    doubleClickItem(w.库存清单, 3);
    EXPECT_EQ(w.库存材料[0].Caption(), "可乐");
    // The row's removal mark carries the barcode in its Tag; the row's three labels hold the other
    // values.
    EXPECT_EQ(w.移除商品[0].Tag(), "A1");
    EXPECT_TRUE(w.移除商品[0].Visible());
}

TEST_F(MaterialsTest, AnEmptyStockFileOffersNoCategories) {
    folder.writeBytes(kStockFile, "");
    出售设定& w = openAddTab();
    // Without a stock row even the entry for all categories is left out, and the box stays hidden.
    EXPECT_EQ(w.查询种类.ListCount(), 0);
    EXPECT_FALSE(w.查询种类.Visible());
}

TEST_F(MaterialsTest, TheFiltersNarrowTheListAndAllCategoriesForgetsTheName) {
    // 饮料 has three rows with 可乐 twice, and 散装 has one row without a name, so each filter step
    // below leaves a different number of lines.
    writeStock({{.barcode = "A1", .category = "饮料", .name = "可乐"},
                {.barcode = "B2", .category = "饮料", .name = "雪碧"},
                {.barcode = "C3", .category = "饮料", .name = "可乐", .spec = "2L"},
                {.barcode = "D4", .category = "散装", .name = ""},
                {.barcode = "E5", .category = "零食", .name = "薯片"}});
    出售设定& w = openAddTab();
    // Shown by hand, so that choosing a category can be seen to hide it.
    w.数字框.setVisible(true);
    chooseItem(w.查询种类, 3);  // 饮料
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_TRUE(w.查询名称.Visible());
    EXPECT_EQ(w.查询名称.Text(), kNoStockName);
    // 可乐 is offered once although A1 and C3 both have it, again at the place of its first row and
    // so below 雪碧.
    EXPECT_EQ(lines(w.查询名称), (std::vector<std::string>{"雪碧", "可乐"}));
    EXPECT_EQ(w.库存清单.ListCount(), 4);
    chooseItem(w.查询名称, 1);  // 可乐
    // The heading, C3 and A1. The name filter ignores the spec, so the 2L line stays beside the
    // one without a spec.
    ASSERT_EQ(w.库存清单.ListCount(), 3);
    EXPECT_TRUE(w.库存清单.List(1).starts_with("C3"));
    EXPECT_TRUE(w.库存清单.List(2).starts_with("A1"));

    chooseItem(w.查询种类, 0);  // every category: the name chosen before is ignored
    EXPECT_EQ(w.库存清单.ListCount(), 6);
    EXPECT_FALSE(w.查询名称.Visible());

    chooseItem(w.查询种类, 2);  // 散装: stock without names
    EXPECT_FALSE(w.查询名称.Visible());
    ASSERT_EQ(w.库存清单.ListCount(), 2);
    EXPECT_TRUE(w.库存清单.List(1).starts_with("D4"));

    // The category box takes no typed text.
    typeInto(w.查询种类, "零食");
    EXPECT_EQ(w.查询种类.Text(), "散装");
}

TEST_F(MaterialsTest, InsertionFillsTheFirstFreeRowAndNothingGoesInWhenAllAreTaken) {
    writeStock({{.barcode = "A1", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "2.5",
                 .quantity = "12"},
                {.barcode = "B2", .category = "饮料", .name = "雪碧", .spec = "600ml", .price = "2"},
                {.barcode = "C3", .category = "零食", .name = "薯片", .spec = "大包", .price = "4"}});
    出售设定& w = openAddTab();
    insert(w, "A1");
    insert(w, "B2");
    insert(w, "C3");
    // A row spreads its values over captions and Tags: the price label also keeps the spec, the
    // name label the category, and the quantity label category, name and spec joined without a
    // separator.
    EXPECT_EQ(w.库存进价[0].Caption(), "2.5");
    EXPECT_EQ(w.库存进价[0].Tag(), "600ml");
    EXPECT_EQ(w.库存材料[0].Tag(), "饮料");
    EXPECT_EQ(w.库存量[0].Caption(), "12");
    EXPECT_EQ(w.库存量[0].Tag(), "饮料可乐600ml");

    // Releasing the button on a mark empties only that row. Rows 0 and 2 remain, so the count
    // falls from 3 to 2 and row 1 becomes the first free one.
    mouseUp(w.移除商品[1]);
    EXPECT_FALSE(w.移除商品[1].Visible());
    EXPECT_EQ(w.库存材料[1].Caption(), "");
    EXPECT_EQ(w.库存量[1].Tag(), "");
    EXPECT_EQ(w.库存材料[2].Caption(), "薯片");  // the rows keep their places
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 2");
    insert(w, "C3");
    EXPECT_EQ(w.库存材料[1].Caption(), "薯片");

    // Rows 0 to 2 are taken again, so twelve more insertions fill rows 3 to 14 and bring the count
    // to 15.
    for (int i = 3; i < kMaterialRows; ++i) insert(w, "A1");
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 15");
    insert(w, "B2");  // every row taken: nothing, and no message
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 15");
    const std::vector<std::string> names = rowNames(w);
    // The only 雪碧 row was removed earlier, so a count of 0 shows that the refused insertion
    // replaced no other row either.
    EXPECT_EQ(std::count(names.begin(), names.end(), "雪碧"), 0);

    doubleClickItem(w.库存清单, 0);  // the heading
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 15");
}

// Fifteen rows of the longest real materials: names, prices, quantities and
// the totals under them read whole.
TEST_F(MaterialsTest, FifteenLongestMaterialsAndTheirTotalsShowWhole) {
    writeStock({{.barcode = "A1", .category = "进口休闲零食", .name = "特级原味综合坚果礼盒装A", .spec = "500克",
                 .price = "12345.6789", .quantity = "99999"}});
    出售设定& w = openAddTab();
    // The design size is checked before anything is inserted, so the fit check below starts from 9
    // points.
    ASSERT_EQ(w.库存材料[0].FontSize(), 9);
    for (int i = 0; i < kMaterialRows; ++i) insert(w, "A1");
    // The last row must really be filled, or the fit check would pass on empty labels.
    ASSERT_EQ(w.库存材料[14].Caption(), "特级原味综合坚果礼盒装A");
    std::vector<const forms::Control*> rows = forms::testing::elementsOf({&w.库存材料, &w.库存进价, &w.库存量});
    rows.push_back(&w.共计售量);
    rows.push_back(&w.出售成本);
    const auto findings = forms::testing::fitFindingsOf(w, rows);
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
}

// The longest figures a row meets (an 8-figure stock, a 10-figure price)
// and a 12-character name beside short figures keep the design size, 9
// points: the figures end at their columns' right edges, in this order and
// apart, the stock before the multi-piece caption.
TEST_F(MaterialsTest, LongFiguresAndLongNamesKeepTheirSize) {
    struct Case { const char* name; const char* price; const char* quantity; };
    const Case cases[] = {{"可乐", "92.5", "12345678"},
                          {"可乐", "1234567.89", "12345678"},
                          {"特级原味综合坚果礼盒装", "92.5", "150"},
                          {"特级原味综合坚果礼盒装", "1234567.89", "99999999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.price + " " + c.quantity);
        writeStock({{.barcode = "A1", .category = "饮料", .name = c.name, .price = c.price, .quantity = c.quantity}});
        出售设定& w = openAddTab();
        for (int i = 0; i < kMaterialRows; ++i) insert(w, "A1");
        for (int i = 0; i < kMaterialRows; ++i) {
            const forms::Label& name = w.库存材料[i];
            const forms::Label& price = w.库存进价[i];
            const forms::Label& quantity = w.库存量[i];
            EXPECT_EQ(quantity.FontSize(), 9) << i;
            EXPECT_EQ(price.FontSize(), 9) << i;
            // "92.5" has four characters and "1234567.89" has ten, so the name's size is only held
            // to 9 points beside the short price.
            if (std::string_view(c.price).size() < 8) {
                EXPECT_EQ(name.FontSize(), 9) << i;
            }
            // Neighbouring columns may touch but not overlap: name, price, quantity, then the
            // caption to their right.
            EXPECT_LE(name.Left() + name.Width(), price.Left()) << i;
            EXPECT_LE(price.Left() + price.Width(), quantity.Left()) << i;
            EXPECT_LE(quantity.Left() + quantity.Width(), w.栏位标签[8].Left()) << i;
            // Comparing each right edge with that of row 0 keeps the quantities in one straight
            // column whatever their length.
            EXPECT_EQ(quantity.Left() + quantity.Width(), w.库存量[0].Left() + w.库存量[0].Width()) << i;
        }
        const auto findings =
            forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.库存材料, &w.库存进价, &w.库存量}));
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        // The next case writes other stock, which has to be in place before its window opens; w is
        // not used after this.
        reopen();
    }
}

TEST_F(MaterialsTest, PricesAreSummedLenientlyAndAnEmptyPriceIsNotCounted) {
    writeStock({{.barcode = "A1", .category = "饮料", .name = "可乐", .price = "10"},
                {.barcode = "B2", .category = "饮料", .name = "雪碧", .price = "2.5"},
                {.barcode = "C3", .category = "饮料", .name = "芬达", .price = "abc"},
                {.barcode = "D4", .category = "饮料", .name = "绿茶", .price = ""}});
    出售设定& w = openAddTab();
    // The row is filled although its price is empty, but it adds nothing to the count and
    // hasMaterials stays 0.
    insert(w, "D4");
    EXPECT_EQ(w.库存材料[0].Caption(), "绿茶");
    EXPECT_EQ(w.库存量[0].Tag(), "饮料绿茶");
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 0");
    EXPECT_EQ(w.hasMaterials, 0);
    EXPECT_EQ(w.物品类别.Text(), "");  // no counted row: the identity is left alone
    insert(w, "A1");
    insert(w, "B2");
    insert(w, "C3");
    // Four rows are filled and three count: 10, 2.5 and "abc". The unreadable price counts as a
    // material but adds 0, so the cost is 10 + 2.5 + 0 = 12.5. The Tags hold the bare numbers, the
    // captions add the wording.
    EXPECT_EQ(w.共计售量.Tag(), "3");
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 3");
    EXPECT_EQ(w.出售成本.Tag(), "12.5");
    EXPECT_EQ(w.出售成本.Caption(), "共计成本 12.5");
    EXPECT_EQ(w.hasMaterials, -1);
}

TEST_F(MaterialsTest, TheSameLineTwiceCountsAndCostsTwice) {
    writeStock({{.barcode = "A1", .category = "饮料", .name = "可乐", .price = "2.5"}});
    出售设定& w = openAddTab();
    insert(w, "A1");
    insert(w, "A1");
    EXPECT_EQ(rowNames(w)[0], "可乐");
    EXPECT_EQ(rowNames(w)[1], "可乐");
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 2");
    // Each row is priced on its own, 2.5 + 2.5, and the sum is shown as 5 without decimals.
    EXPECT_EQ(w.出售成本.Caption(), "共计成本 5");
}

TEST_F(MaterialsTest, TheIdentityKeepsWhatTheMaterialsShareAndEmptiesTheRest) {
    writeStock({{.barcode = "A1", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "2.5"},
                {.barcode = "B2", .category = "饮料", .name = "雪碧", .spec = "600ml", .price = "2"}});
    出售设定& w = openAddTab();
    // A name typed beforehand does not survive: the first counted material writes its own over it.
    typeInto(w.商品名称, "礼盒");
    insert(w, "A1");
    EXPECT_EQ(w.条码编号.Text(), "A1");
    EXPECT_EQ(w.物品类别.Text(), "饮料");
    EXPECT_EQ(w.商品名称.Text(), "可乐");
    EXPECT_EQ(w.规格名称.Text(), "600ml");
    // A1 and B2 share 饮料 and 600ml but differ in barcode and name, so those two boxes are emptied.
    insert(w, "B2");
    EXPECT_EQ(w.条码编号.Text(), "");
    EXPECT_EQ(w.物品类别.Text(), "饮料");
    EXPECT_EQ(w.商品名称.Text(), "");
    EXPECT_EQ(w.规格名称.Text(), "600ml");

    mouseUp(w.移除商品[0]);  // what is left gives the identity
    EXPECT_EQ(w.条码编号.Text(), "B2");
    EXPECT_EQ(w.商品名称.Text(), "雪碧");

    // Removing the last material leaves the identity fields as they are.
    w.商品名称.setText("可乐雪碧");
    mouseUp(w.移除商品[1]);
    EXPECT_EQ(w.共计售量.Caption(), "共计数量 0");
    EXPECT_EQ(w.出售成本.Caption(), "共计成本 0");
    EXPECT_EQ(w.hasMaterials, 0);
    EXPECT_EQ(w.物品类别.Text(), "饮料");
    EXPECT_EQ(w.商品名称.Text(), "可乐雪碧");
    EXPECT_EQ(w.规格名称.Text(), "600ml");
}

TEST_F(MaterialsTest, TheMarksLightUpUnderTheMouseAndTheStockListHintsWhileNothingIsIn) {
    writeStock({{.barcode = "A1", .category = "饮料", .name = "可乐", .price = "2.5"}});
    出售设定& w = openAddTab();
    // The hint depends on the rows: it is written while they are empty, and the same move clears
    // it once materials are in.
    mouseMove(w.库存清单);
    EXPECT_EQ(w.操纵说明1.Caption(), "(点击二下) 库存清单，插入要出售的库存材料");
    insert(w, "A1");
    insert(w, "A1");
    mouseMove(w.库存清单);
    EXPECT_EQ(w.操纵说明1.Caption(), "");
    EXPECT_EQ(w.移除商品[0].ForeColor(), forms::rgb(128, 0, 0));
    // Going straight from one mark to the next does not dim the first; that happens when the mouse
    // reaches the frame around them.
    mouseMove(w.移除商品[0]);
    mouseMove(w.移除商品[1]);
    EXPECT_EQ(w.移除商品[0].ForeColor(), forms::rgb(255, 0, 0));
    // Pressing gives the mark its dark resting colour again, even while the mouse is on it.
    mouseDown(w.移除商品[1]);
    EXPECT_EQ(w.移除商品[1].ForeColor(), forms::rgb(128, 0, 0));
    mouseMove(w.建立表, 0, 0, 6000, 4400);
    EXPECT_EQ(w.移除商品[0].ForeColor(), forms::rgb(128, 0, 0));
    // A button released on the frame itself puts the keypad away.
    w.数字框.setVisible(true);
    mouseUp(w.建立表, forms::kLeftButton, 0, 6000, 4400);
    EXPECT_FALSE(w.数字框.Visible());
}

}  // namespace
}  // namespace tallyro
