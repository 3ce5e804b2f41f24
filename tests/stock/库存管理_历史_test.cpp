// The pick list: the categories, names and specs of the stock under their
// fields, the chain of picks, the fill's own clicks, the widths measured,
// and the category field's own handlers.
#include "stock/库存管理.h"

#include "stock_entry_fixture.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::pressKey;
using forms::testing::typeInto;
using test::Stock;

// Every test starts from the same three records unless it writes its own. Lines are picked by
// their sorted position, not by their place in the file.
class PickListTest : public test::StockEntryTest {
protected:
    void SetUp() override {
        StockEntryTest::SetUp();
        // The repeated 食品 and 饼干 show that each value is offered once, 小包 before 大包 shows the
        // sorting, and 牙刷 with its empty spec gives an item that has nothing to offer.
        writeStock({{.category = "食品", .name = "饼干", .spec = "小包"},
                    {.category = "食品", .name = "饼干", .spec = "大包"},
                    {.category = "日用", .name = "牙刷", .spec = ""}});
    }
    // The Tag tells what the list holds and so which field a pick goes to: "1" for categories, "2"
    // for names and "3" for specs. The frame keeps one height for all three and only moves
    // sideways to its field.
    static void expectOpenUnder(const 库存管理& w, const forms::TextBox& field, const char* mode) {
        EXPECT_TRUE(w.历史清单框.Visible());
        EXPECT_EQ(w.历史清单框.Top(), 1080);
        EXPECT_EQ(w.历史清单框.Left(), field.Left());
        EXPECT_EQ(w.历史清单.Tag(), mode);
        // No line may be marked after a fill, or the list would seem to have a choice already.
        EXPECT_EQ(w.历史清单.ListIndex(), -1);
        // Must be off again once the fill is over; left on, it would make the list ignore the
        // user's own clicks.
        EXPECT_FALSE(w.listRefilling);
    }
};

TEST_F(PickListTest, TheCategoryFieldOpensTheCategoriesOnceEachSorted) {
    库存管理& w = openAdding();
    w.数字框.setVisible(true);
    w.日期选项[1].setVisible(true);
    click(w.物品类别);
    expectOpenUnder(w, w.物品类别, "1");
    // The file has 食品 first and twice, so this order comes from sorting and the single entry from
    // dropping repeats.
    EXPECT_EQ(lines(w.历史清单), (std::vector<std::string>{"日用", "食品"}));
    EXPECT_EQ(w.操纵说明1.Caption(), "若有相同的、种类请选择、新增种类请输入");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.日期选项[1].Visible());
}

TEST_F(PickListTest, TheNameFieldOpensTheNamesOfTheCategory) {
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    click(w.商品名称);
    expectOpenUnder(w, w.商品名称, "2");
    EXPECT_EQ(lines(w.历史清单), (std::vector<std::string>{"饼干"}));
    EXPECT_EQ(w.操纵说明1.Caption(), "若有相同的、名称请选择、新增名称请输入");
    EXPECT_TRUE(w.商品名称.hasFocus());
}

TEST_F(PickListTest, TheSpecFieldOpensTheSpecsOfTheCategoryAndName) {
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    click(w.规格名称);
    expectOpenUnder(w, w.规格名称, "3");
    EXPECT_EQ(lines(w.历史清单), (std::vector<std::string>{"大包", "小包"}));
    EXPECT_EQ(w.操纵说明1.Caption(), "若有相同的、规格请选择、新增规格请输入");
}

TEST_F(PickListTest, AnItemWithoutSpecsOffersNoneAndTheListStaysShut) {
    库存管理& w = openAdding();
    w.物品类别.setText("日用");
    w.商品名称.setText("牙刷");
    // A marker text: the click must leave the hint alone when it has no specs to offer.
    w.操纵说明1.setCaption("之前");
    click(w.规格名称);
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.历史清单.ListCount(), 0);
    EXPECT_EQ(w.操纵说明1.Caption(), "之前");
}

TEST_F(PickListTest, WithoutACategoryTheNameAndSpecFieldsOpenTheCategories) {
    // A single blank counts as no category, just like an empty field. With the two fields below
    // this makes four rounds.
    for (const char* category : {"", " "}) {
        for (bool onSpec : {false, true}) {
            库存管理& w = openAdding();
            w.物品类别.setText(category);
            click(onSpec ? w.规格名称 : w.商品名称);
            expectOpenUnder(w, w.物品类别, "1");
            // The focus moves to the field that has to be filled first, so typing goes there and
            // not into the field clicked.
            EXPECT_TRUE(w.物品类别.hasFocus()) << category << onSpec;
            // Each round needs a fresh window, and so the reference is taken anew at the top of
            // the loop.
            reopen();
        }
    }
}

TEST_F(PickListTest, TheSpecFieldWithoutANameOpensTheNames) {
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText(" ");
    click(w.规格名称);
    expectOpenUnder(w, w.商品名称, "2");
    // Here the focus stays where the click was, although the list hangs under the name. Only a
    // missing category moves it.
    EXPECT_TRUE(w.规格名称.hasFocus());
}

TEST_F(PickListTest, PicksLeadFromCategoryToNameToSpec) {
    库存管理& w = openAdding();
    click(w.物品类别);
    clickItem(w.历史清单, 1);
    EXPECT_EQ(w.物品类别.Text(), "食品");
    expectOpenUnder(w, w.商品名称, "2");
    EXPECT_TRUE(w.商品名称.hasFocus());
    clickItem(w.历史清单, 0);
    EXPECT_EQ(w.商品名称.Text(), "饼干");
    expectOpenUnder(w, w.规格名称, "3");
    clickItem(w.历史清单, 1);
    EXPECT_EQ(w.规格名称.Text(), "小包");
    EXPECT_FALSE(w.历史清单框.Visible());  // closed by the spec's change
    EXPECT_FALSE(w.newItemFlag);
}

TEST_F(PickListTest, TheSameCategoryPickedAgainKeepsNameAndSpecAnotherEmptiesThem) {
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    w.规格名称.setText("小包");
    click(w.物品类别);
    // The chain of picks hangs on the field's text changing. Putting in the same text changes
    // nothing, so name and spec survive and the list stays on the categories.
    clickItem(w.历史清单, 1);  // 食品 again: no change, nothing further
    EXPECT_EQ(w.商品名称.Text(), "饼干");
    EXPECT_EQ(w.规格名称.Text(), "小包");
    EXPECT_TRUE(w.历史清单框.Visible());
    EXPECT_EQ(w.历史清单.Tag(), "1");
    clickItem(w.历史清单, 0);  // 日用
    EXPECT_EQ(w.物品类别.Text(), "日用");
    // Name and spec belonged to 食品, and keeping them would describe an item that 日用 does not have.
    EXPECT_EQ(w.商品名称.Text(), "");
    EXPECT_EQ(w.规格名称.Text(), "");
    expectOpenUnder(w, w.商品名称, "2");
    EXPECT_EQ(lines(w.历史清单), (std::vector<std::string>{"牙刷"}));
}

TEST_F(PickListTest, TheSameNamePickedWithASpecOpensNothingFurther) {
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    w.规格名称.setText("小包");
    click(w.商品名称);
    clickItem(w.历史清单, 0);
    EXPECT_EQ(w.规格名称.Text(), "小包");
    // Still the names: the spec is already filled, so the pick has no reason to move on to the
    // specs.
    EXPECT_EQ(w.历史清单.Tag(), "2");
}

TEST_F(PickListTest, AnotherNamePickedEmptiesTheSpecAndOpensTheSpecs) {
    // Replaces the stock from SetUp before the window opens, because a second name in 食品 is needed
    // to pick a different one.
    writeStock({{.category = "食品", .name = "饼干", .spec = "小包"}, {.category = "食品", .name = "面包", .spec = "整条"}});
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    w.规格名称.setText("小包");
    click(w.商品名称);
    ASSERT_EQ(lines(w.历史清单), (std::vector<std::string>{"饼干", "面包"}));
    clickItem(w.历史清单, 1);
    EXPECT_EQ(w.商品名称.Text(), "面包");
    expectOpenUnder(w, w.规格名称, "3");
    EXPECT_EQ(lines(w.历史清单), (std::vector<std::string>{"整条"}));
    EXPECT_EQ(w.规格名称.Text(), "");
}

TEST_F(PickListTest, TheFillsOwnClicksPutNothingIntoAField) {
    库存管理& w = openAdding();
    std::vector<int> clicks;
    // The original handler is copied into `own` before the new one takes its place. Calling
    // 历史清单.Click from inside the lambda instead would call the lambda itself without end.
    w.历史清单.Click = [&w, &clicks, own = w.历史清单.Click] {
        clicks.push_back(w.历史清单.ListIndex());
        own();
    };
    click(w.物品类别);
    EXPECT_EQ(clicks, (std::vector<int>{0, -1}));
    EXPECT_EQ(w.物品类别.Text(), "");
    EXPECT_EQ(w.商品名称.Text(), "");
}

TEST_F(PickListTest, TheListIsAsWideAsItsWidestItemAndTheFrameIsDrawnAround) {
    // The widest text stands in the middle, so a width taken from the first or the last record
    // alone would fail.
    writeStock({{.category = "短"}, {.category = "一个很长很长的种类名称"}, {.category = "中等长度"}});
    库存管理& w = openAdding();
    click(w.物品类别);
    const double widest = forms::textWidth(w.历史清单.Font(), "一个很长很长的种类名称");
    // The text is measured in 历史宽度, so a different font there would give a width that does not
    // suit the list.
    EXPECT_EQ(w.历史宽度.Font(), w.历史清单.Font());
    EXPECT_EQ(w.历史宽度.Tag(), std::to_string(static_cast<int>(widest)));
    EXPECT_EQ(w.历史清单.Width(), widest + 360);
    // 360 beside the text for the list and 240 more for the frame: a text of 1000 gives a list of
    // 1360 and a frame of 1600.
    EXPECT_EQ(w.历史清单框.Width(), widest + 600);
    const auto& ops = w.历史清单框.drawOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, forms::DrawOp::Kind::Box);
    EXPECT_EQ(ops[0].color, forms::rgb(0, 48, 166));
    EXPECT_EQ(ops[0].x2, w.历史清单框.Width() - 15);
    EXPECT_EQ(ops[0].y2, w.历史清单框.Height() - 15);
    EXPECT_EQ(ops[1].color, forms::rgb(128, 128, 255));
    EXPECT_EQ(ops[1].x1, 15);
    EXPECT_EQ(ops[1].x2, w.历史清单框.Width() - 30);
    EXPECT_EQ(ops[1].y2, w.历史清单框.Height() - 30);
    // Positions count from 0, so the front control stands at the number of controls less one.
    // Further back, the frame would be hidden by the fields it drops over.
    EXPECT_EQ(w.历史清单框.zIndex() + 1, static_cast<int>(w.增加.Controls().size()));  // in front

    writeStock({{.category = "短"}});
    reopen();
    库存管理& again = openAdding();
    click(again.物品类别);
    // A window opened afresh fits the list to its short text and has no least width, unlike the
    // supplier list.
    EXPECT_EQ(again.历史清单.Width(), forms::textWidth(again.历史清单.Font(), "短") + 360);
}

TEST_F(PickListTest, AnEmptyStockLeavesTheListAsItIs) {
    writeStock({});
    库存管理& w = openAdding();
    ASSERT_EQ(stockCount, 0);
    // A leftover line, an open frame and a tag are set up so that any change made by the fill can
    // be seen.
    w.历史清单.AddItem("旧");
    w.历史清单框.setVisible(true);
    w.历史清单.setTag("1");
    // Called directly to separate the fill from the click. With no stock it returns without
    // clearing the list or hiding the frame.
    w.写入历史清单();
    EXPECT_EQ(lines(w.历史清单), (std::vector<std::string>{"旧"}));
    EXPECT_TRUE(w.历史清单框.Visible());
    click(w.物品类别);  // the click itself closes it
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.历史清单.ListCount(), 1);
}

// ---- The category field ----

TEST_F(PickListTest, EmptyingTheCategoryEmptiesNameAndSpec) {
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    w.规格名称.setText("小包");
    w.历史清单框.setVisible(true);
    typeInto(w.物品类别, "");
    // One Back has to empty the whole field, both characters of 食品, and that in turn empties the
    // two fields after it.
    pressKey(w, forms::key::Back);
    EXPECT_EQ(w.物品类别.Text(), "");
    EXPECT_EQ(w.商品名称.Text(), "");
    EXPECT_EQ(w.规格名称.Text(), "");
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入库存品 种类");
}

TEST_F(PickListTest, EmptyingTheNameEmptiesTheSpec) {
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    w.商品名称.setText("饼干");
    w.规格名称.setText("小包");
    // Set by code and not by a key, so the clearing follows from the change of text itself. It
    // runs only downwards: the category is kept.
    w.商品名称.setText("");
    EXPECT_EQ(w.规格名称.Text(), "");
    EXPECT_EQ(w.物品类别.Text(), "食品");
}

// ---- By keys ----

// The categories dropped under their field lie over the barcode: Down goes
// into the list, digits typed there reach no box under it, the cursor
// moves without choosing until Enter picks the line under it, and the
// names that drop next close on Esc with the focus in their field.
TEST_F(PickListTest, TheKeysWorkTheCategoriesAndNeverReachTheBarcodeUnderThem) {
    库存管理& w = openAdding();
    // A known value, so that a digit slipping through to the covered field would show.
    w.条码编号.setText("12");
    forms::testing::activateWindow(w);
    forms::testing::systemClick(w.物品类别);
    ASSERT_TRUE(w.历史清单框.isShowing());
    // The test means something only while the list really lies over the barcode.
    ASSERT_TRUE(forms::testing::rectOnWindow(w.历史清单框).meets(forms::testing::rectOnWindow(w.条码编号)));
    pressKey(w, forms::key::Down);
    EXPECT_EQ(w.ActiveControl(), &w.历史清单);
    forms::testing::typeAsTheSystemDoes(w, "99");
    EXPECT_EQ(w.条码编号.Text(), "12");
    EXPECT_EQ(w.物品类别.Text(), "");
    // The second Down moves from 日用 to 食品. Moving the cursor must not count as a click on the
    // line, or the first category passed would be taken.
    pressKey(w, forms::key::Down);
    EXPECT_EQ(w.物品类别.Text(), "") << "the cursor moved and chose";
    EXPECT_TRUE(w.历史清单框.isShowing());
    pressKey(w, forms::key::Return);
    EXPECT_EQ(w.物品类别.Text(), "食品");
    expectOpenUnder(w, w.商品名称, "2");
    // The focus leaves the list for the name field, so the user can type a new name at once or
    // press Down again.
    EXPECT_EQ(w.ActiveControl(), &w.商品名称);
    forms::testing::typeAsTheSystemDoes(w, "\x1b");
    EXPECT_FALSE(w.历史清单框.isShowing());
    EXPECT_EQ(w.ActiveControl(), &w.商品名称);
    EXPECT_EQ(w.条码编号.Text(), "12");
    EXPECT_TRUE(forms::testing::focusShownInFront(w));
}

// Esc closes the categories from their field too, where the focus stays.
TEST_F(PickListTest, EscClosesTheCategoriesOntoTheirField) {
    库存管理& w = openAdding();
    forms::testing::activateWindow(w);
    forms::testing::systemClick(w.物品类别);
    ASSERT_TRUE(w.历史清单框.isShowing());
    // Down was not pressed first, so the focus is still in the field and Esc has to work from
    // there, not only from inside the list.
    pressKey(w, forms::key::Escape);
    EXPECT_FALSE(w.历史清单框.isShowing());
    EXPECT_EQ(w.ActiveControl(), &w.物品类别);
    EXPECT_TRUE(forms::testing::focusShownInFront(w));
}

}  // namespace
}  // namespace tallyro
