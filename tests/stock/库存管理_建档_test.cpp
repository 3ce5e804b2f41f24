// The entry workflow: the hint for each missing entry, the end buttons and
// the sale-price panel in add and modify mode, the numbers tidied, the
// pickers opened for a lone or wrong date or shelf life, the reset by its
// tag, the clear button, and the panel's own click and hover.
#include "stock/库存管理.h"

#include "stock_entry_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::kBarcodeHint;
using test::Required;
using test::Stock;

// Adds nothing to its base and only gives these tests a suite name of their own.
class EntryWorkflowTest : public test::StockEntryTest {};

// The one record the tests compare with. Its key is 食品, 饼干 and 小包. It has both a production date
// and a shelf life, so opening it for modification passes the check that refuses one without the
// other.
const std::vector<Stock> kBiscuits = {
    {.barcode = "6901", .category = "食品", .name = "饼干", .spec = "小包", .date = "2008年3月1日",
     .price = "2.5", .quantity = "10", .low = "2", .produced = "2008年1月1日", .shelfLife = "1年",
     .reminder = "1", .supplier = "甲公司", .remark = "防潮"},
};

// ---- What is missing ----

TEST_F(EntryWorkflowTest, TheHintNamesTheFirstMissingEntryAndTheButtonsStayHidden) {
    // Entries a case leaves out keep the defaults of Required. The third case, for example, names
    // no category and still gets as far as the name hint.
    struct Case {
        Required entries;
        const char* hint;
    };
    // The order of the hints is category, name, purchase date, price, quantity. When several are
    // empty the earliest wins: with price and quantity both empty, the price is asked for.
    const Case cases[] = {
        {{.category = "", .name = "", .date = "", .price = "", .quantity = ""}, "请输入库存品 种类"},
        {{.category = "", .name = "饼干"}, "请输入库存品 种类"},
        {{.name = "", .date = "", .price = "", .quantity = ""}, "请输入库存品 名称"},
        {{.date = ""}, "请输入 进货日期"},
        {{.price = "", .quantity = ""}, "请输入 进货价"},
        {{.quantity = ""}, "请输入 库存数量"},
    };
    库存管理& w = openAdding();
    for (const Case& c : cases) {
        // One window serves all the cases, so the reset with tag 1 first empties what the previous
        // case filled in.
        w.恢复预设.setTag("1");
        w.恢复预设.fire();
        fill(w, c.entries);
        w.建档流程();
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        EXPECT_FALSE(w.商品储存.Visible()) << c.hint;
        EXPECT_FALSE(w.商品修改.Visible()) << c.hint;
        EXPECT_FALSE(w.出售资料窗.Visible()) << c.hint;
        EXPECT_FALSE(anyPopupShown(w)) << c.hint;  // the hint alone reports it
    }
}

TEST_F(EntryWorkflowTest, CompleteInAddModeTheSaveButtonShowsAndTheSalePanelForANewItemOnly) {
    // newItem is expected twice over: in the window's flag and in whether the sale-price panel
    // shows.
    struct Case {
        const char *category, *name, *spec;
        bool newItem;
    };
    // The key is category, name and spec joined without a separator, so 食品 + 饼 + 干小包 equals the
    // stored 食品 + 饼干 + 小包 and counts as known. Nothing is trimmed: the blank after 小包 in the last
    // case makes a new item.
    const Case cases[] = {
        {"食品", "饼干", "小包", false},
        {"食品", "饼干", "大包", true},
        {"食品", "饼干", "", true},
        {"食品", "饼", "干小包", false},  // the same key joined
        {"食品", "饼干小", "包", false},
        {"食品", "饼干", "小包 ", true},
    };
    writeStock(kBiscuits);
    库存管理& w = openAdding();
    for (const Case& c : cases) {
        w.恢复预设.setTag("1");
        w.恢复预设.fire();
        // The spec goes in before the fill, so that the checks set off by the filled entries
        // already judge the complete key.
        w.规格名称.setText(c.spec);
        fill(w, {.category = c.category, .name = c.name});
        EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存") << c.name << c.spec;
        EXPECT_TRUE(w.商品储存.Visible()) << c.name << c.spec;
        EXPECT_FALSE(w.商品修改.Visible());
        EXPECT_EQ(w.newItemFlag, c.newItem) << c.name << c.spec;
        EXPECT_EQ(w.出售资料窗.Visible(), c.newItem) << c.name << c.spec;
    }
}

TEST_F(EntryWorkflowTest, TextsOfBlanksCountAsGiven) {
    库存管理& w = openAdding();
    // The category is an ordinary blank and the name a full-width one. Only an empty text counts
    // as missing, so neither is refused.
    fill(w, {.category = " ", .name = "　", .date = "2008年1月1日"});
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    EXPECT_TRUE(w.商品储存.Visible());
}

TEST_F(EntryWorkflowTest, InModifyModeTheModifyButtonShowsAndTheSalePanelNever) {
    writeStock(kBiscuits);
    库存管理& w = openModifying(1);
    EXPECT_TRUE(w.商品修改.Visible());
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_FALSE(w.出售资料窗.Visible());
    // The flag follows the key in modify mode too. It is the mode that keeps the sale-price panel
    // shut, as the expectations after the next change show.
    w.规格名称.setText("新规格");  // a key the stock lacks
    EXPECT_TRUE(w.newItemFlag);
    // Changing the quantity runs the whole check again, now with the new-item flag set, and the
    // outcome must still be modify without save or sale panel.
    w.库存数量.setText("11");
    EXPECT_TRUE(w.商品修改.Visible());
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_FALSE(w.出售资料窗.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    // An entry emptied later takes the modify button away again, so the button cannot outlive the
    // complete state that showed it.
    w.商品名称.setText("");
    EXPECT_FALSE(w.商品修改.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入库存品 名称");
}

TEST_F(EntryWorkflowTest, ANameOrSpecChangeShowsTheSalePanelForANewKeyUntilTheNextCheck) {
    writeStock(kBiscuits);
    库存管理& w = openAdding();
    w.物品类别.setText("食品");
    // The key is now 食品 + 大包 without a name. The stock has no such key, so the panel shows
    // although other entries are still missing.
    w.规格名称.setText("大包");
    EXPECT_TRUE(w.出售资料窗.Visible());  // the spec's change checks the key alone
    // The workflow finds entries such as the price missing and hides the panel, but the flag keeps
    // its answer for 食品 + 饼干 + 大包.
    w.商品名称.setText("饼干");
    EXPECT_FALSE(w.出售资料窗.Visible());  // the name's change runs the workflow too
    EXPECT_TRUE(w.newItemFlag);
}

// A category changed by hand once name and spec stand would otherwise keep
// the answer of the old key.
TEST_F(EntryWorkflowTest, ACategoryChangedByHandAsksAnewWhetherTheItemIsNew) {
    writeStock(kBiscuits);
    库存管理& w = openAdding();
    w.规格名称.setText("小包");
    // 日用 + 饼干 + 小包 is not in stock, so the item starts out as new. Replacing the category with 食品
    // gives the stored key, and 杂货 a new one again.
    fill(w, {.category = "日用"});
    // Asserted because the later expectations of false would prove nothing if the flag and the
    // panel had never been on.
    ASSERT_TRUE(w.newItemFlag);
    ASSERT_TRUE(w.出售资料窗.Visible());
    typeInto(w.物品类别, "食品");
    EXPECT_FALSE(w.newItemFlag);
    EXPECT_FALSE(w.出售资料窗.Visible());
    EXPECT_TRUE(w.商品储存.Visible());
    typeInto(w.物品类别, "杂货");
    EXPECT_TRUE(w.newItemFlag);
    EXPECT_TRUE(w.出售资料窗.Visible());
}

// ---- Numbers ----

TEST_F(EntryWorkflowTest, NumbersAreRewrittenAsTheirValues) {
    // The field is a pointer to member, so the table can be written before there is a window to
    // take the box from.
    struct Case {
        forms::TextBox 库存管理::*field;
        const char *typed, *shown;
    };
    // Reading stops at the first character that does not fit: 3.2.1 gives 3.2, and abc gives 0. An
    // empty low-stock mark stays empty instead of becoming 0, since that entry is optional.
    const Case cases[] = {
        {&库存管理::进货价, "007.50", "7.5"},     {&库存管理::进货价, ".", "0"},
        {&库存管理::进货价, "12.", "12"},         {&库存管理::进货价, "3.2.1", "3.2"},
        {&库存管理::库存数量, "0010", "10"},      {&库存管理::库存数量, "-3", "-3"},
        {&库存管理::不足提示量, "05", "5"},       {&库存管理::不足提示量, "", ""},
        {&库存管理::不足提示量, "abc", "0"},
    };
    库存管理& w = openAdding();
    fill(w);
    // After each case the box goes back to a plain 1, or to empty for the low-stock mark, so that
    // an odd value does not carry over into the next case.
    for (const Case& c : cases) {
        (w.*c.field).setText(c.typed);
        w.建档流程();
        EXPECT_EQ((w.*c.field).Text(), c.shown) << c.typed;
        (w.*c.field).setText(&(w.*c.field) == &w.不足提示量 ? "" : "1");
    }
}

TEST_F(EntryWorkflowTest, TypingAPriceChecksAfterEachDigitButNotAfterAPoint) {
    库存管理& w = openAdding();
    // The click gives the box the focus, as the keys below are sent to the window and not to a
    // box.
    click(w.进货价);
    std::vector<bool> checked;
    for (const char* key : {"1", "2", "."}) {
        w.历史清单框.setVisible(true);  // each check hides it first
        typeText(w, key);
        // The list frame serves as a probe: hidden after a key means that a check ran. The point
        // leaves it visible, and 12. is not cut to 12 while decimals may still follow.
        checked.push_back(!w.历史清单框.Visible());
    }
    EXPECT_EQ(checked, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(w.进货价.Text(), "12.");
}

TEST_F(EntryWorkflowTest, ALeadingZeroGoesAndTypingGoesOnBehindTheNumber) {
    库存管理& w = openAdding();
    typeInto(w.库存数量, "007");
    EXPECT_EQ(w.库存数量.Text(), "7");
    // The rewrite from 007 to 7 must leave the caret behind the digit. With the caret in front,
    // this key would give 57 instead of 75.
    typeText(w, "5");
    EXPECT_EQ(w.库存数量.Text(), "75");
    EXPECT_EQ(w.库存数量.SelStart(), 2);
}

// Tidying "1.0" as the user types it would turn 1.05 into 15.
TEST_F(EntryWorkflowTest, APriceWithAZeroAfterThePointCanBeTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.05", "1.05"}, {"10.5", "10.5"}, {"0.05", "0.05"}, {"2.50", "2.50"}, {"2.501", "2.501"}};
    库存管理& w = openAdding();
    fill(w);
    for (const auto& [typed, shown] : cases) {
        w.进货价.setText("");
        typeInto(w.进货价, typed);
        EXPECT_EQ(w.进货价.Text(), shown) << typed;
    }
    w.建档流程();  // the next check tidies what was left unfinished
    EXPECT_EQ(w.进货价.Text(), "2.501");
    w.进货价.setText("");
    typeInto(w.进货价, "2.50");
    // The typed 2.50 stands until something else runs the check. Here the change of the quantity
    // does, and the price becomes 2.5.
    w.库存数量.setText("6");
    EXPECT_EQ(w.进货价.Text(), "2.5");
}

// ---- Production date, shelf life and dates ----

TEST_F(EntryWorkflowTest, ALoneProductionDateOpensTheShelfLifeChoices) {
    库存管理& w = openAdding();
    fill(w);
    w.生产日期.setText("2008年1月1日");
    w.建档流程();
    EXPECT_TRUE(w.保质期限框.Visible());
    // The focus moves along with the choices, so the user can answer the hint at once.
    EXPECT_TRUE(w.保质期.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择 商品保质期限");
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_FALSE(w.日期选项[1].Visible());
}

TEST_F(EntryWorkflowTest, ALoneShelfLifeOpensTheProductionDatePicker) {
    库存管理& w = openAdding();
    fill(w);
    w.保质期.setText("30天");  // its change runs the check
    EXPECT_TRUE(w.日期选项[1].Visible());
    // dateTarget holds the index of the picker's date: 0 for the purchase date, 1 for the
    // production date, the same indexes as in 日期选项.
    EXPECT_EQ(w.dateTarget, 1);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 生产日期");
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_FALSE(w.保质期限框.Visible());
}

TEST_F(EntryWorkflowTest, BothOrNeitherOfProductionDateAndShelfLifeAreComplete) {
    库存管理& w = openAdding();
    fill(w);
    EXPECT_TRUE(w.商品储存.Visible());
    // The production date stands alone until the next line. Once the shelf life is there, no
    // pop-up may remain open and the save button must be back.
    w.生产日期.setText("2008年1月1日");
    w.保质期.setText("1年");
    EXPECT_TRUE(w.商品储存.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    EXPECT_FALSE(anyPopupShown(w));
}

TEST_F(EntryWorkflowTest, APurchaseDateOfYearAndMonthIsRefusedAndItsPickerOpens) {
    库存管理& w = openAdding();
    // The date is given but has no day, so the hint speaks of a wrong entry and not of a missing
    // one.
    fill(w, {.date = "2008年12月"});
    EXPECT_EQ(w.操纵说明1.Caption(), "进货日期 输入错误");
    EXPECT_TRUE(w.日期选项[0].Visible());
    EXPECT_EQ(w.dateTarget, 0);
    EXPECT_FALSE(w.商品储存.Visible());
}

TEST_F(EntryWorkflowTest, AProductionDateThatIsNoDateIsRefusedAndItsPickerOpens) {
    库存管理& w = openAdding();
    fill(w);
    // Well formed, but 2009 is no leap year and has no 29 February. The shelf life is filled in as
    // well, so that the date itself is judged and not its standing alone.
    w.生产日期.setText("2009年2月29日");
    w.保质期.setText("1年");
    EXPECT_EQ(w.操纵说明1.Caption(), "生产日期 输入错误");
    EXPECT_TRUE(w.日期选项[1].Visible());
    EXPECT_FALSE(w.日期选项[0].Visible());
    EXPECT_FALSE(w.商品储存.Visible());
}

// While a figure is typed into its box the check names what the dates
// lack in the hint alone, so the next key goes into the box too; the
// picker opens when the figure ends.
TEST_F(EntryWorkflowTest, WhileAFigureIsTypedTheDatesPickerWaitsForItsEnd) {
    // The picker is found through a function because two of the three are elements of an array,
    // which a pointer to member cannot name.
    struct Case {
        const char* name;
        const char *date, *produced, *shelfLife;
        const char* hint;
        forms::PictureBox& (*picker)(库存管理&);
    };
    const Case cases[] = {
        {"a lone shelf life", "2008年1月1日", "", "1年", "请输入 生产日期",
         [](库存管理& w) -> forms::PictureBox& { return w.日期选项[1]; }},
        {"a lone production date", "2008年1月1日", "2008年1月1日", "", "请选择 商品保质期限",
         [](库存管理& w) -> forms::PictureBox& { return w.保质期限框; }},
        {"a purchase date of year and month", "2008年12月", "", "", "进货日期 输入错误",
         [](库存管理& w) -> forms::PictureBox& { return w.日期选项[0]; }},
    };
    for (const Case& c : cases) {
        for (forms::TextBox 库存管理::*figure : {&库存管理::进货价, &库存管理::库存数量}) {
            库存管理& w = openAdding();
            SCOPED_TRACE(std::string(c.name) + (figure == &库存管理::进货价 ? ", price" : ", quantity"));
            // These go in before the fill, so that the dates are already at fault when the fill
            // completes the other entries.
            w.生产日期.setText(c.produced);
            w.保质期.setText(c.shelfLife);
            fill(w, {.date = c.date});
            // Tag 0 closes the pop-ups and keeps the entries. Tag 1 would empty the very dates the
            // case is about.
            w.恢复预设.setTag("0");  // the pop-ups the fill opened closed
            w.恢复预设.fire();
            // Two keys are needed: if a picker opened at the 3 and took the focus, the 0 would
            // miss the box and the text would stay 3.
            typeInto(w.*figure, "30");
            EXPECT_EQ((w.*figure).Text(), "30");
            EXPECT_TRUE((w.*figure).hasFocus());
            EXPECT_FALSE(anyPopupShown(w));
            EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
            EXPECT_FALSE(w.商品储存.Visible());
            // Enter ends the figure, and only now does the picker open. The hint stays the same as
            // during typing.
            typeText(w, "\r");
            EXPECT_TRUE(c.picker(w).Visible());
            EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
            EXPECT_FALSE(w.商品储存.Visible());
            reopen();
        }
    }
}

// A price ended on its point is tidied by the check at its end, and that
// tidying is no typing: the picker held back opens all the same.
TEST_F(EntryWorkflowTest, APriceEndedOnItsPointIsTidiedAndTheHeldBackPickerOpens) {
    库存管理& w = openAdding();
    w.保质期.setText("1年");
    fill(w);
    w.恢复预设.setTag("0");
    w.恢复预设.fire();
    typeInto(w.进货价, "12.");
    EXPECT_FALSE(anyPopupShown(w));
    typeText(w, "\r");
    EXPECT_EQ(w.进货价.Text(), "12");
    EXPECT_TRUE(w.日期选项[1].Visible());
    // The focus goes into the opened picker, in contrast to the typing phase, when it had to stay
    // in the box.
    EXPECT_TRUE(w.今天[1].hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 生产日期");
}

// ---- The reset ----

TEST_F(EntryWorkflowTest, TheResetWithTagOneEmptiesEveryFieldAndStartsAtTheBarcode) {
    writeStock(kBiscuits);
    库存管理& w = openAdding();
    // Every box gets some text first, as a box that was empty from the start would pass without
    // the reset doing anything.
    for (forms::TextBox* box : {&w.条码编号, &w.备注, &w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数,
                                &w.多件价, &w.进货厂商, &w.不足提示量})
        box->setText("7");
    fill(w, {.category = "新类"});
    w.生产日期.setText("2008年1月1日");
    w.保质期.setText("1年");
    w.保期选择[7].setValue(true);
    w.过期提醒.setValue(1);
    w.标签[3].setCaption("补货数量");
    w.直接出售.setVisible(true);
    showEveryPopup(w);
    w.商品修改.setVisible(true);
    // Moves the focus away from the barcode box, so that finding it there afterwards is the work
    // of the reset.
    w.备注.SetFocus();
    w.恢复预设.setTag("1");
    // Switched on as it would be when started by its timer, so that the reset can be seen to
    // switch itself off.
    w.恢复预设.setEnabled(true);
    w.恢复预设.fire();

    for (forms::TextBox* box : {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.进货日期, &w.进货价,
                                &w.库存数量, &w.不足提示量, &w.生产日期, &w.保质期, &w.备注, &w.进货厂商,
                                &w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数, &w.多件价})
        EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(w.标签[3].Caption(), "库存数量");
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(w.保期选择[i].Value());
    EXPECT_EQ(w.过期提醒.Value(), 0);
    EXPECT_FALSE(w.直接出售.Visible());
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_FALSE(w.商品修改.Visible());
    EXPECT_FALSE(anyPopupShown(w));
    EXPECT_TRUE(w.条码编号.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), kBarcodeHint);
    EXPECT_FALSE(w.恢复预设.Enabled());
    // The tag survives the run, so whoever starts the reset next must set the tag it wants or
    // repeat this one.
    EXPECT_EQ(w.恢复预设.Tag(), "1");
}

TEST_F(EntryWorkflowTest, TheResetWithTagTwoShowsModifyAndWithOtherTagsOnlyClosesThePopUps) {
    // The x stands for a tag with no meaning of its own. It must act like 0: pop-ups closed,
    // entries and save button kept.
    for (const char* tag : {"2", "0", "x"}) {
        库存管理& w = openAdding();
        fill(w);
        w.数字框.setVisible(true);
        w.保质期限框.setVisible(true);
        w.恢复预设.setTag(tag);
        w.恢复预设.setEnabled(true);
        w.恢复预设.fire();
        EXPECT_EQ(w.商品修改.Visible(), std::string(tag) == "2") << tag;
        EXPECT_TRUE(w.商品储存.Visible()) << tag;
        EXPECT_EQ(w.物品类别.Text(), "食品") << tag;
        EXPECT_FALSE(w.数字框.Visible()) << tag;
        EXPECT_FALSE(w.保质期限框.Visible()) << tag;
        EXPECT_FALSE(w.恢复预设.Enabled()) << tag;
        // A fresh window for the next tag, or the modify button shown for tag 2 would still be
        // there for tag 0.
        reopen();
    }
}

TEST_F(EntryWorkflowTest, ModifyingAnOddlyWrittenRecordTidiesItAndTheChangesEnd) {
    std::vector<Stock> odd = kBiscuits;
    odd[0].price = "007.50";
    odd[0].quantity = "0010";
    odd[0].low = "02";
    writeStock(odd);
    // Tidying changes the boxes, and a change can run the check again. That comes to an end
    // because a tidy value is rewritten as itself: 007.50 becomes 7.5, and 7.5 stays 7.5.
    库存管理& w = openModifying(1);
    EXPECT_EQ(w.进货价.Text(), "7.5");
    EXPECT_EQ(w.库存数量.Text(), "10");
    EXPECT_EQ(w.不足提示量.Text(), "2");
    EXPECT_TRUE(w.商品修改.Visible());
    EXPECT_FALSE(w.恢复预设.Enabled());
}

// ---- The clear button and the panel ----

TEST_F(EntryWorkflowTest, TheClearButtonEmptiesThePanelOnItsPress) {
    库存管理& w = openAdding();
    fill(w);
    ASSERT_TRUE(w.商品储存.Visible());
    // The press only sets the tag and switches the reset on. The entries go when its timer fires,
    // which the advance of the clock below brings about.
    mouseDown(w.清除表格);
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 2)));
    EXPECT_EQ(w.恢复预设.Tag(), "1");
    EXPECT_TRUE(w.恢复预设.Enabled());
    // The pictures are 0 at rest, 1 lit and 2 pressed. Letting go returns to lit and not to rest,
    // as the pointer is still on the button.
    mouseUp(w.清除表格);
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 1)));
    clock.advance(100);
    EXPECT_EQ(w.物品类别.Text(), "");
    EXPECT_EQ(w.进货价.Text(), "");
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_FALSE(w.商品修改.Visible());
    EXPECT_TRUE(w.条码编号.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), kBarcodeHint);
    EXPECT_EQ(w.清除表格.ToolTipText(), "清除记录表");
}

TEST_F(EntryWorkflowTest, TheClearButtonLightsUnderThePointerAndThePanelPutsItOut) {
    库存管理& w = openAdding();
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 0)));
    mouseMove(w.清除表格);
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 1)));
    // The button's tag records that it is lit and goes back to 0 when the panel puts it out.
    EXPECT_EQ(w.清除表格.Tag(), "1");
    mouseMove(w.关闭视窗[1]);
    EXPECT_TRUE(shows(w.关闭视窗[1], "关闭亮"));
    // One move over the panel puts out both the clear button and the close button.
    mouseMove(w.增加);
    EXPECT_TRUE(w.清除表格.Picture().sameAs(forms::图库::picture("取消图", 0)));
    EXPECT_EQ(w.清除表格.Tag(), "0");
    EXPECT_TRUE(shows(w.关闭视窗[1], "关闭暗"));
}

TEST_F(EntryWorkflowTest, AClickOnThePanelEmptiesTheHintAndClosesThePopUps) {
    库存管理& w = openAdding();
    showEveryPopup(w);
    click(w.增加, 7000, 6000);
    // The hint becomes empty here, whereas the reset with tag 1 puts the barcode hint there.
    EXPECT_EQ(w.操纵说明1.Caption(), "");
    EXPECT_FALSE(anyPopupShown(w));
}

}  // namespace
}  // namespace tallyro
