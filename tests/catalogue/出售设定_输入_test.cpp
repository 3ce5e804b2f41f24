// The entry form as the user works it: the fields' character rules, limits
// and focus, the arrow and Enter keys, the hints of the clicks, the price
// label with the offer row, the pick list, the barcode lookup, the reset
// and the tax explanation.
#include <array>

#include "catalogue/entry_rules.h"
#include "catalogue/material_picker.h"
#include "catalogue_window_fixture.h"
#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "support/forms/fit_check.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::TextBox;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pasteFromMenu;
using forms::testing::pasteWithKeys;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::Product;

// Shared because a click on the barcode box and a reset with Tag "1" both have to leave this same
// text in the hint.
constexpr const char* kBarcodeHint =
    "若您有条码枪，直接刷入商品编号，会自动查询记录中已有的商品记录档案，若无可不用输入 (建议使用)";

// Works the add and modify tabs as a user would, by keys, clicks and pastes, and checks text,
// focus, hints and visibility afterwards. Many tests run a table of cases through one window, so
// each case first sets by hand whatever the previous one may have changed. Timers do not run by
// themselves here: a test calls fire() where the form would wait for one.
class EntryFormTest : public test::CatalogueWindowFixture {
protected:
    static std::vector<std::string> items(const forms::ListBox& list) { return lines(list); }
};

// ---- Characters, limits and focus ----

TEST_F(EntryFormTest, EachFieldTakesTheCharactersOfItsClassTypedOrPasted) {
    // The order is that of the columns in Case::typed, since the loop below uses each value as an
    // index. A new kind has to go between Quote and Backspace and needs a column of its own.
    enum Kind { Quote, CtrlV, Letter, Point, Digit, Enter, Backspace };
    struct Case {
        const char* name;
        TextBox 出售设定::*field;
        std::array<const char*, 7> typed;   // what each kind leaves of a selected "12"
        std::array<const char*, 4> pasted;  // the quote, a letter, a point and a digit from the menu
    };
    // "12" means the input was refused and the selected text survived; anything else replaced it.
    // Whole-number fields refuse the point that price fields take, and the deadline refuses even
    // Backspace. Only 备注 takes a paste by keys, while the menu paste follows the same character
    // rules as typing.
    const Case cases[] = {
        {"条码编号", &出售设定::条码编号, {"12", "12", "a", ".", "7", "12", ""}, {"12", "a", ".", "7"}},
        {"物品类别", &出售设定::物品类别, {"12", "12", "a", ".", "7", "12", ""}, {"12", "a", ".", "7"}},
        {"商品名称", &出售设定::商品名称, {"12", "12", "a", ".", "7", "12", ""}, {"12", "a", ".", "7"}},
        {"规格名称", &出售设定::规格名称, {"12", "12", "a", ".", "7", "12", ""}, {"12", "a", ".", "7"}},
        {"备注", &出售设定::备注, {"12", "贴上", "a", ".", "7", "12", ""}, {"12", "a", ".", "7"}},
        {"定价", &出售设定::定价, {"12", "12", "12", ".", "7", "12", ""}, {"12", "12", ".", "7"}},
        {"会员价", &出售设定::会员价, {"12", "12", "12", ".", "7", "12", ""}, {"12", "12", ".", "7"}},
        {"优惠价", &出售设定::优惠价, {"12", "12", "12", ".", "7", "12", ""}, {"12", "12", ".", "7"}},
        {"税金", &出售设定::税金, {"12", "12", "12", ".", "7", "12", ""}, {"12", "12", ".", "7"}},
        {"多件价", &出售设定::多件价, {"12", "12", "12", ".", "7", "12", ""}, {"12", "12", ".", "7"}},
        {"多件数", &出售设定::多件数, {"12", "12", "12", "12", "7", "12", ""}, {"12", "12", "12", "7"}},
        {"卖出数量", &出售设定::卖出数量, {"12", "12", "12", "12", "7", "12", ""}, {"12", "12", "12", "7"}},
        {"出售期限", &出售设定::出售期限, {"12", "12", "12", "12", "12", "12", "12"}, {"12", "12", "12", "12"}},
    };
    出售设定& w = openAddTab();
    // 卖出数量 can only take the focus while this frame shows, and the add tab opens with it hidden.
    w.卖出改窗.setVisible(true);
    const char* const pastes[4] = {"\"", "a", ".", "7"};
    for (const auto& c : cases) {
        TextBox& field = w.*c.field;
        // Focused afresh, the field has its whole text selected.
        auto refocus = [&w, &field] {
            (&field == &w.备注 ? w.条码编号 : w.备注).SetFocus();
            // The focus must arrive from another box for the text to be selected, which is why 备注
            // is reached from the barcode and the others from 备注.
            field.SetFocus();
        };
        for (int kind = Quote; kind <= Backspace; ++kind) {
            // Set again for every kind, because the key before may have replaced or emptied the
            // text.
            field.setText("12");
            refocus();
            switch (kind) {
                case Quote: typeText(w, "\""); break;
                case CtrlV: pasteWithKeys(w, "贴上"); break;
                case Letter: typeText(w, "a"); break;
                case Point: typeText(w, "."); break;
                case Digit: typeText(w, "7"); break;
                case Enter: typeText(w, "\r"); break;
                case Backspace: pressKey(w, forms::key::Back); break;
            }
            EXPECT_EQ(field.Text(), c.typed[static_cast<std::size_t>(kind)]) << c.name << " typed kind " << kind;
        }
        for (int k = 0; k < 4; ++k) {
            field.setText("12");
            refocus();
            pasteFromMenu(field, pastes[k]);
            EXPECT_EQ(field.Text(), c.pasted[static_cast<std::size_t>(k)]) << c.name << " pasted " << pastes[k];
        }
    }
}

TEST_F(EntryFormTest, LimitsCountCharactersAndOnlyCodeAndNumberFieldsTurnTheInputMethodOff) {
    // maxLength counts characters; inputMethod tells whether the box accepts composed text. The
    // deadline keeps it on although it takes no typed characters.
    struct Case { TextBox 出售设定::*field; int maxLength; bool inputMethod; };
    const Case cases[] = {
        {&出售设定::条码编号, 50, false}, {&出售设定::物品类别, 50, true},  {&出售设定::商品名称, 50, true},
        {&出售设定::规格名称, 50, true},  {&出售设定::定价, 10, false},     {&出售设定::会员价, 10, false},
        {&出售设定::优惠价, 10, false},   {&出售设定::税金, 10, false},     {&出售设定::多件数, 15, false},
        {&出售设定::多件价, 25, false},   {&出售设定::卖出数量, 20, false}, {&出售设定::出售期限, 25, true},
        {&出售设定::备注, 150, true},
    };
    出售设定& w = openAddTab();
    for (const auto& c : cases) {
        EXPECT_EQ((w.*c.field).MaxLength(), c.maxLength);
        EXPECT_FALSE((w.*c.field).maxLengthInBytes());
        EXPECT_EQ((w.*c.field).inputMethodEnabled(), c.inputMethod);
    }
    // Sixty characters against a limit of fifty. Each needs more than one byte, so a limit counted
    // in bytes would leave fewer than the fifty expected below.
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "类";
    forms::testing::composeText(w.物品类别, sixty);
    EXPECT_EQ(charCount(w.物品类别.Text()), 50u);
    EXPECT_EQ(w.多件数.ForeColor(), forms::rgb(192, 0, 0));
    EXPECT_EQ(w.多件价.ForeColor(), forms::rgb(192, 0, 0));
    EXPECT_FALSE(w.卖出改窗.Visible());
}

TEST_F(EntryFormTest, AFieldSelectsItsWholeTextWhenItGetsTheFocus) {
    出售设定& w = openAddTab();
    w.物品类别.setText("饮料");
    w.备注.setText("冷藏保存");
    for (TextBox* field : {&w.物品类别, &w.备注}) {
        field->SetFocus();
        EXPECT_EQ(field->SelStart(), 0);
        // The selection is measured in characters too: 2 for 饮料 and 4 for 冷藏保存.
        EXPECT_EQ(field->SelLength(), static_cast<int>(charCount(field->Text())));
    }
}

// ---- Arrows and Enter ----

TEST_F(EntryFormTest, ArrowsMoveTheFocusByTheTable) {
    using K = int;
    constexpr K L = forms::key::Left, U = forms::key::Up, R = forms::key::Right, D = forms::key::Down;
    struct Case { TextBox 出售设定::*from; K key; TextBox 出售设定::*to; };
    // A row whose target is its own start means the key does nothing there, as with Up in the
    // barcode. The moves are not mirrored: Up from 优惠价 goes to 商品名称, while Down from 商品名称 goes to
    // 定价. Changing one direction therefore says nothing about the way back.
    const Case cases[] = {
        {&出售设定::条码编号, D, &出售设定::商品名称}, {&出售设定::条码编号, R, &出售设定::物品类别},
        {&出售设定::条码编号, U, &出售设定::条码编号}, {&出售设定::物品类别, L, &出售设定::条码编号},
        {&出售设定::物品类别, D, &出售设定::规格名称}, {&出售设定::商品名称, U, &出售设定::条码编号},
        {&出售设定::商品名称, D, &出售设定::定价},     {&出售设定::商品名称, R, &出售设定::规格名称},
        {&出售设定::规格名称, U, &出售设定::物品类别}, {&出售设定::规格名称, D, &出售设定::税金},
        {&出售设定::规格名称, L, &出售设定::商品名称}, {&出售设定::定价, U, &出售设定::商品名称},
        {&出售设定::定价, D, &出售设定::多件数},       {&出售设定::定价, R, &出售设定::会员价},
        {&出售设定::会员价, D, &出售设定::多件价},     {&出售设定::会员价, L, &出售设定::定价},
        {&出售设定::会员价, R, &出售设定::优惠价},     {&出售设定::优惠价, U, &出售设定::商品名称},
        {&出售设定::优惠价, L, &出售设定::会员价},     {&出售设定::优惠价, R, &出售设定::税金},
        {&出售设定::税金, U, &出售设定::规格名称},     {&出售设定::税金, D, &出售设定::多件价},
        {&出售设定::税金, L, &出售设定::优惠价},       {&出售设定::税金, R, &出售设定::税金},
        {&出售设定::多件数, U, &出售设定::定价},       {&出售设定::多件数, D, &出售设定::备注},
        {&出售设定::多件数, R, &出售设定::多件价},     {&出售设定::多件价, U, &出售设定::会员价},
        {&出售设定::多件价, L, &出售设定::多件数},     {&出售设定::多件价, R, &出售设定::优惠价},
        {&出售设定::多件价, D, &出售设定::备注},       {&出售设定::出售期限, U, &出售设定::税金},
        {&出售设定::出售期限, D, &出售设定::备注},     {&出售设定::出售期限, L, &出售设定::多件价},
        {&出售设定::备注, U, &出售设定::多件数},       {&出售设定::备注, R, &出售设定::多件价},
        {&出售设定::备注, D, &出售设定::备注},
    };
    出售设定& w = openAddTab();
    for (const auto& c : cases) {
        (w.*c.from).SetFocus();
        pressKey(w, c.key);
        // The boxes have no name to print here, so a failure gives the position of the starting
        // box and the key code.
        EXPECT_EQ(w.ActiveControl(), &(w.*c.to)) << (w.*c.from).Left() << "," << (w.*c.from).Top() << " key " << c.key;
    }
    // With a loaded product's sold quantity showing, Right in the tax goes there.
    w.卖出改窗.setVisible(true);
    w.税金.SetFocus();
    // While the frame was hidden the table had this same key stay in 税金; the target depends on
    // what is visible at that moment.
    pressKey(w, R);
    EXPECT_EQ(w.ActiveControl(), &w.卖出数量);
    pressKey(w, U);
    EXPECT_EQ(w.ActiveControl(), &w.规格名称);
    w.卖出数量.SetFocus();
    pressKey(w, L);
    EXPECT_EQ(w.ActiveControl(), &w.税金);
}

TEST_F(EntryFormTest, EnterWalksTheNameFieldsAndThePriceGoesOnToTheVisibleButton) {
    出售设定& w = openAddTab();
    // The return at the end of each text moves the focus, and the next typeText goes to whichever
    // box has it, so the calls depend on one another.
    typeInto(w.物品类别, "饮料\r");
    EXPECT_EQ(w.ActiveControl(), &w.商品名称);
    typeText(w, "可乐\r");
    EXPECT_EQ(w.ActiveControl(), &w.规格名称);
    typeText(w, "600ml\r");
    EXPECT_EQ(w.ActiveControl(), &w.定价);
    typeText(w, "3\r");  // no material yet: no button to go to
    EXPECT_EQ(w.ActiveControl(), &w.定价);
    // Setting the flag directly runs no check, so the save button stays hidden until the price
    // changes.
    w.hasMaterials = -1;
    typeText(w, "\r");  // the guidance runs on a change only
    EXPECT_EQ(w.ActiveControl(), &w.定价);
    // The digit changes the price, which runs the guidance; with category, name, price and
    // material present it shows the save button, and only then does Enter have somewhere to go.
    typeText(w, "5\r");
    EXPECT_TRUE(w.商品储存.Visible());
    EXPECT_EQ(w.ActiveControl(), &w.商品储存);
    typeInto(w.备注, "冷藏\r");
    EXPECT_EQ(w.ActiveControl(), &w.备注);
}

TEST_F(EntryFormTest, OnTheModifyTabThePriceGoesToTheModifyButtonNotTheSaveButtonBehindIt) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐", .list = "3"}});
    出售设定& w = openLoaded();
    w.商品储存.setVisible(true);  // left showing by the add tab
    showList(w);
    // The modify tab needs a chosen product, so the order is list, line, tab, and then the reset
    // that the tab change leaves to the timer.
    clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    w.恢复预设.fire();
    // Category, name, price and a material must all be there before the guidance shows a button,
    // so what the reset may have left out is set here.
    w.hasMaterials = -1;
    w.物品类别.setText("饮料");
    w.商品名称.setText("可乐");
    typeInto(w.定价, "4\r");
    EXPECT_TRUE(w.商品修改.Visible());
    // The save button was made visible at the start, so the focus shows that the choice follows
    // the tab and not mere visibility.
    EXPECT_EQ(w.ActiveControl(), &w.商品修改);
}

// ---- Clicks and their hints ----

TEST_F(EntryFormTest, TheTidyUpClicksHideTheDateBoxAndTheKeypad) {
    出售设定& w = openAddTab();
    struct Case { forms::Control* control; const char* hint; };
    // The panel 增加 writes no hint of its own, so the text set before its click has to survive,
    // while both boxes replace it.
    const Case cases[] = {{&w.条码编号, kBarcodeHint},
                          {&w.备注, "对此商品需要注意的问题记录"},
                          {&w.增加, "keep"}};
    for (const auto& c : cases) {
        w.日期选项[1].setVisible(true);
        w.数字框.setVisible(true);
        w.操纵说明1.setCaption("keep");
        click(*c.control, 30, 30);
        EXPECT_FALSE(w.日期选项[1].Visible());
        EXPECT_FALSE(w.数字框.Visible());
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        // The hint stands in two labels that must carry the same text.
        EXPECT_EQ(w.操纵说明2.Caption(), c.hint);
    }
}

TEST_F(EntryFormTest, ANumericFieldsClickHidesTheDateBoxFocusesItAndSaysWhatToType) {
    struct Case { TextBox 出售设定::*field; const char* hint; };
    const Case cases[] = {
        {&出售设定::定价, "请输入 出售价"},
        {&出售设定::会员价, "注意! 会员价需要比，定价，优惠价，多件优待价，还要便宜，若无不需要输入"},
        {&出售设定::优惠价, "注意! 商品没有优惠活动时请勿输入，若输入优惠价，结算时将会依照此金额结算"},
        {&出售设定::卖出数量, "请输入要修改的 卖出数量"},
        {&出售设定::多件数, "请输入 须购买多少数量才有优惠"},
        {&出售设定::税金, "若出售商品需要加入税金计算，请单独输入，税金金额，以便结帐时，选择加入或不加入，税金计算"},
    };
    出售设定& w = openAddTab();
    w.卖出改窗.setVisible(true);
    for (const auto& c : cases) {
        w.日期选项[1].setVisible(true);
        // The focus is moved away first, so that finding it in the clicked box proves the click
        // put it there.
        w.条码编号.SetFocus();
        click(w.*c.field);
        EXPECT_FALSE(w.日期选项[1].Visible());
        EXPECT_EQ(w.ActiveControl(), &(w.*c.field));
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
    }
    // Without a count the multi-piece price opens on the count first.
    click(w.多件价);
    EXPECT_EQ(w.ActiveControl(), &w.多件数);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 须购买多少数量才有优惠");
    // With a count present the click stays in 多件价 and the hint takes the number in: a count of 3
    // gives "购买 3件".
    w.多件数.setText("3");
    click(w.多件价);
    EXPECT_EQ(w.ActiveControl(), &w.多件价);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 购买 3件 优惠金额");
}

// ---- Changes ----

TEST_F(EntryFormTest, APointWaitsForItsDecimalsAndTheOfferRowFollowsTheLabel) {
    出售设定& w = openAddTab();
    typeInto(w.定价, "12");
    EXPECT_EQ(w.单件价格.Caption(), "单件12元");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入出售品 种类");  // the guidance ran
    const double narrow = w.单件价格.Width();
    // A text of the test's own shows whether the guidance runs, since the guidance would write
    // over it.
    w.操纵说明1.setCaption("untouched");
    // A point at the end means the number is unfinished: the price label follows at once, but the
    // tidying and the checks wait. Tidied now, "12." would become "12" and the decimals could not
    // be typed.
    typeText(w, ".");
    EXPECT_EQ(w.定价.Text(), "12.");
    EXPECT_EQ(w.单件价格.Caption(), "单件12.元");
    EXPECT_EQ(w.操纵说明1.Caption(), "untouched");
    typeText(w, "5");
    EXPECT_EQ(w.定价.Text(), "12.5");
    EXPECT_EQ(w.单件价格.Caption(), "单件12.5元");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入出售品 种类");

    const double label = w.单件价格.Width();
    EXPECT_GT(label, narrow);
    // The offer row hangs on the price label as a chain: each part starts 60 after the one before,
    // and each box lies 60 inside its frame. If the label grows by 100, every part moves right by
    // 100; moving one alone would break the spacing.
    EXPECT_EQ(w.多件框[0].Left(), w.单件价格.Left() + label + 60);
    EXPECT_EQ(w.多件数.Left(), w.多件框[0].Left() + 60);
    EXPECT_EQ(w.件标签[0].Left(), w.多件数.Left() + w.多件数.Width() + 60);
    EXPECT_EQ(w.多件框[1].Left(), w.件标签[0].Left() + w.件标签[0].Width() + 60);
    EXPECT_EQ(w.多件价.Left(), w.多件框[1].Left() + 60);
    EXPECT_EQ(w.件标签[1].Left(), w.多件框[1].Left() + w.多件框[1].Width() + 60);
    w.定价.setText("");
    EXPECT_EQ(w.单件价格.Caption(), "单件元");
}

TEST_F(EntryFormTest, EmptyingACategoryOrANameEmptiesWhatDependsOnIt) {
    出售设定& w = openAddTab();
    w.物品类别.setText("饮料");
    w.商品名称.setText("可乐");
    w.规格名称.setText("600ml");
    // Opened by hand to show that a change of the spec closes the pick list.
    w.历史清单框.setVisible(true);
    w.规格名称.setText("1L");
    EXPECT_FALSE(w.历史清单框.Visible());
    // Emptying runs downwards only: the name takes the spec with it and leaves the category, while
    // the category further down takes both.
    w.商品名称.setText("");
    EXPECT_EQ(w.规格名称.Text(), "");
    EXPECT_EQ(w.物品类别.Text(), "饮料");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入出售品 名称");
    w.商品名称.setText("可乐");
    w.规格名称.setText("600ml");
    w.物品类别.setText("");
    EXPECT_EQ(w.商品名称.Text(), "");
    EXPECT_EQ(w.规格名称.Text(), "");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入出售品 种类");
}

// ---- Pick list ----

class PickListTest : public EntryFormTest {
protected:
    void SetUp() override {
        // The inherited set-up runs first, so the fixture is ready before the catalogue is
        // written.
        EntryFormTest::SetUp();
        // 可乐 occurs in two categories and twice with 600ml, so the lists show both what they
        // filter by and that repeats are dropped.
        writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐", .spec = "600ml"},
                        {.barcode = "2", .category = "饮料", .name = "雪碧", .spec = "2L"},
                        {.barcode = "3", .category = "零食", .name = "可乐", .spec = "大包"},
                        {.barcode = "4", .category = "饮料", .name = "可乐", .spec = "1L"},
                        {.barcode = "5", .category = "饮料", .name = "可乐", .spec = "600ml"}});
    }
};

TEST_F(PickListTest, EachClickOpensTheListOfItsModeWhereTheTableSays) {
    // Category and name are the starting texts and clicked is the box pressed; the rest is
    // expected. leftOf is the box whose left edge the panel shares, which need not be the clicked
    // one.
    struct Case {
        const char* category;
        const char* name;
        TextBox 出售设定::*clicked;
        const char* mode;
        double top;
        TextBox 出售设定::*leftOf;
        std::vector<std::string> listed;
        TextBox 出售设定::*focus;
    };
    // A click falls back to the first level still missing: without a category, or with a blank
    // one, name and spec open the categories and pass the focus there. A blank name opens the
    // names but leaves the focus in the spec. The specs go by name alone, so 大包 from 零食 is listed
    // although 饮料 is set.
    const Case cases[] = {
        {"", "", &出售设定::物品类别, "1", 1200, &出售设定::物品类别, {"饮料", "零食"}, &出售设定::物品类别},
        {"饮料", "", &出售设定::商品名称, "2", 1920, &出售设定::商品名称, {"可乐", "雪碧"}, &出售设定::商品名称},
        {"", "", &出售设定::商品名称, "1", 1200, &出售设定::物品类别, {"饮料", "零食"}, &出售设定::物品类别},
        {" ", "", &出售设定::商品名称, "1", 1200, &出售设定::物品类别, {"饮料", "零食"}, &出售设定::物品类别},
        {"饮料", "可乐", &出售设定::规格名称, "3", 1920, &出售设定::规格名称, {"600ml", "大包", "1L"},
         &出售设定::规格名称},
        {"饮料", " ", &出售设定::规格名称, "2", 1920, &出售设定::商品名称, {"可乐", "雪碧"}, &出售设定::规格名称},
        {"", "", &出售设定::规格名称, "1", 1200, &出售设定::物品类别, {"饮料", "零食"}, &出售设定::物品类别},
    };
    const char* const hints[] = {"新增出售种类请输入、若有相同的、出售种类请选择",
                                 "新增出售名称请输入、若有相同的、出售名称请选择",
                                 "新增出售规格请输入、若有相同的、出售规格请选择"};
    出售设定& w = openAddTab();
    for (const auto& c : cases) {
        // The category goes first, because emptying it would also empty a name already set.
        w.物品类别.setText(c.category);
        w.商品名称.setText(c.name);
        w.日期选项[1].setVisible(true);
        w.数字框.setVisible(true);
        click(w.*c.clicked);
        EXPECT_FALSE(w.日期选项[1].Visible());
        EXPECT_FALSE(w.数字框.Visible());
        EXPECT_EQ(w.历史清单.Tag(), c.mode) << c.mode;
        EXPECT_EQ(items(w.历史清单), c.listed) << c.mode;
        EXPECT_TRUE(w.历史清单框.Visible());
        EXPECT_EQ(w.历史清单框.Top(), c.top);
        EXPECT_EQ(w.历史清单框.Left(), (w.*c.leftOf).Left());
        EXPECT_EQ(w.ActiveControl(), &(w.*c.focus));
        // The mode digit picks the hint: "2" gives index 1, the text about names.
        EXPECT_EQ(w.操纵说明1.Caption(), hints[c.mode[0] - '1']);
        // The Tag of 历史宽度 holds the widest entry's width as text. An entry 1000 wide gives a list
        // of 1360 and a panel of 1600.
        EXPECT_EQ(w.历史清单.Width(), std::stod(w.历史宽度.Tag()) + 360);
        EXPECT_EQ(w.历史清单框.Width(), w.历史清单.Width() + 240);
        const auto& frame = w.历史清单框.drawOps();
        ASSERT_EQ(frame.size(), 2u);
        EXPECT_EQ(frame[0].color, forms::rgb(0, 48, 166));
        // The first outline ends 15 short of the panel's width, so it has to be drawn again for
        // each new width.
        EXPECT_EQ(frame[0].x2, w.历史清单框.Width() - 15);
        EXPECT_EQ(frame[1].color, forms::rgb(128, 128, 255));
        // Hidden again so that the next case cannot pass on a panel left open.
        w.历史清单框.setVisible(false);
    }
}

TEST_F(PickListTest, TheWidestEntrySetsTheListWidth) {
    // Replaces the catalogue of the set-up; the long category comes second, so the width cannot
    // simply be taken from the first entry.
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"},
                    {.barcode = "2", .category = "一个很长很长的分类名称", .name = "可乐"}});
    出售设定& w = openAddTab();
    click(w.物品类别);
    // The label takes the width of its caption, so writing the longest category into it gives the
    // measure that the stored Tag is compared with.
    w.历史宽度.setCaption("一个很长很长的分类名称");
    EXPECT_EQ(w.历史宽度.Tag(), numberText(w.历史宽度.Width()));
    EXPECT_EQ(w.历史清单.Width(), w.历史宽度.Width() + 360);
}

// Each pick list with the longest entry its box takes (fifty characters),
// among more entries than it shows at once: the panel lies whole inside the
// fields panel and the window at both screen sizes, the long line scrolls
// sideways to its end and the list's scroll bar is in reach.
TEST_F(PickListTest, EachListShowsWholeInsideTheWindowWithItsScrollBar) {
    std::string longest;
    for (int k = 0; k < 50; ++k) longest += "长";
    const std::string name = "特级原味综合坚果礼盒装A";
    std::vector<Product> shop;
    // Twenty products of each kind, one kind for each level. With the two long ones added below,
    // the lists hold 21 categories, 22 names and 21 specs.
    for (int k = 10; k < 30; ++k) {
        const std::string n = std::to_string(k);
        shop.push_back({.barcode = "A" + n, .category = "分类" + n, .name = "可乐"});
        shop.push_back({.barcode = "B" + n, .category = longest, .name = "名称" + n});
        shop.push_back({.barcode = "C" + n, .category = longest, .name = name, .spec = "规格" + n});
    }
    shop.push_back({.barcode = "D", .category = longest, .name = longest, .spec = longest});
    // The specs are looked up by name, so the long spec is needed under this name as well as under
    // the long one.
    shop.push_back({.barcode = "E", .category = longest, .name = name, .spec = longest});
    writeCatalogue(shop);
    struct Case { TextBox 出售设定::*clicked; const char* category; const char* name; const char* mode; };
    // The rows point into longest and name, which must stay unchanged while the cases are in use.
    const Case cases[] = {{&出售设定::物品类别, "", "", "1"},
                          {&出售设定::商品名称, longest.c_str(), "", "2"},
                          {&出售设定::规格名称, longest.c_str(), name.c_str(), "3"}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        // Set before the window opens, so that it is laid out for this screen.
        forms::setScreenPixels(width, height);
        出售设定& w = openAddTab();
        // Sizing work still waiting on this timer is done now, before positions are measured.
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(width) + " mode " + c.mode);
            w.物品类别.setText(c.category);
            w.商品名称.setText(c.name);
            forms::testing::clickWhereShown(w.*c.clicked);
            ASSERT_TRUE(w.历史清单框.Visible());
            ASSERT_EQ(w.历史清单.Tag(), c.mode);
            for (const forms::Control* shown : std::initializer_list<const forms::Control*>{&w.历史清单框, &w.历史清单})
                EXPECT_TRUE(forms::testing::shownWhole(*shown)) << forms::testing::placeOf(*shown);
            EXPECT_TRUE(forms::testing::verticalScrollBarReachable(w.历史清单));
            const std::vector<std::string> offered = items(w.历史清单);
            // The position is searched for instead of assumed, so the test does not depend on the
            // order of the entries.
            const auto at = std::find(offered.begin(), offered.end(), longest);
            ASSERT_NE(at, offered.end());
            EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(w.历史清单, static_cast<int>(at - offered.begin())));
            const auto findings = forms::testing::fitFindingsOf(w, {&w.历史清单框, &w.历史清单});
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        }
        reopen();
    }
}

TEST_F(PickListTest, ACategoryWithoutNamesLeavesThePanelHiddenButWritesTheHint) {
    出售设定& w = openAddTab();
    // No product has this category, so there are no names to offer; the hint is written all the
    // same, since a new name may be typed.
    w.物品类别.setText("日用");
    click(w.商品名称);
    EXPECT_EQ(w.历史清单.ListCount(), 0);
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "新增出售名称请输入、若有相同的、出售名称请选择");
    // A panel already open keeps showing: the empty list stops before it.
    w.历史清单框.setVisible(true);
    w.写入历史清单();
    EXPECT_TRUE(w.历史清单框.Visible());
}

TEST_F(PickListTest, ChoosingTheCurrentCategoryEmptiesTheNameAndOpensTheNames) {
    出售设定& w = openAddTab();
    w.物品类别.setText("饮料");
    w.商品名称.setText("可乐");
    w.规格名称.setText("1L");
    click(w.物品类别);
    // The category text stays the same, yet choosing it counts as a fresh choice: name and spec
    // are emptied and the panel moves on to mode "2".
    clickItem(w.历史清单, 0);
    EXPECT_EQ(w.物品类别.Text(), "饮料");
    EXPECT_EQ(w.商品名称.Text(), "");
    EXPECT_EQ(w.规格名称.Text(), "");
    EXPECT_TRUE(w.历史清单框.Visible());
    EXPECT_EQ(w.历史清单.Tag(), "2");
    EXPECT_EQ(items(w.历史清单), (std::vector<std::string>{"可乐", "雪碧"}));
    EXPECT_EQ(w.ActiveControl(), &w.商品名称);
    // A name leads on to its specs, a spec closes the list.
    clickItem(w.历史清单, 1);
    EXPECT_EQ(w.商品名称.Text(), "雪碧");
    EXPECT_EQ(w.历史清单.Tag(), "3");
    EXPECT_EQ(items(w.历史清单), (std::vector<std::string>{"2L"}));
    // The spec is the last level, so the panel closes instead of opening another list.
    clickItem(w.历史清单, 0);
    EXPECT_EQ(w.规格名称.Text(), "2L");
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.物品类别.Text(), "饮料");
}

TEST_F(PickListTest, AnEmptyCatalogueWritesNoHintAndEveryRowOfALargeOneIsOffered) {
    出售设定& w = openAddTab();
    // The loaded count is kept because the test lowers the shared catalogueCount to 0 and needs
    // the first five rows again.
    const int loaded = catalogueCount;
    catalogueCount = 0;
    w.操纵说明1.setCaption("keep");
    click(w.物品类别);
    EXPECT_EQ(w.操纵说明1.Caption(), "keep");
    EXPECT_FALSE(w.历史清单框.Visible());

    catalogueCount = loaded;
    // Fills the rows from 5 on with a category already listed; the last one, 12000, is then
    // overwritten with 日用. That category shows up only if the search reaches the very last row.
    for (int i = loaded; i < 12001; ++i) catalogueKeys[static_cast<std::size_t>(i)] = {"饮料", "水", ""};
    catalogueKeys[12000] = {"日用", "毛巾", "大"};
    catalogueCount = 12001;
    click(w.物品类别);
    EXPECT_EQ(items(w.历史清单), (std::vector<std::string>{"饮料", "零食", "日用"}));
}

// ---- Barcode lookup ----

TEST_F(EntryFormTest, TheBarcodeTakesTheFirstOfItsProductsOnTheAddTabOnly) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"},
                    {.barcode = "690001", .category = "饮料", .name = "雪碧"},
                    {.barcode = "690001", .category = "饮料", .name = "芬达"}});
    出售设定& w = openAddTab();
    // Starts at another product, so that a lookup that took nothing would be noticed.
    w.chosenProductIndex = 0;
    w.操纵说明1.setCaption("keep");
    typeInto(w.条码编号, "690001\r");
    // Indexes count from 0: the two products with this barcode are 1 and 2, and the first match
    // wins.
    EXPECT_EQ(w.chosenProductIndex, 1);
    EXPECT_EQ(w.商品名称.Text(), "雪碧");  // the first of the two, loaded as a template
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入出售 定价");  // the guidance ran on it

    w.chosenProductIndex = 0;
    w.条码编号.setText("");
    // "69000" is the beginning of a barcode in the catalogue, so the test also shows that only a
    // whole barcode matches.
    typeInto(w.条码编号, "69000\r");  // no such product: nothing taken, the barcode stays
    EXPECT_EQ(w.chosenProductIndex, 0);
    EXPECT_EQ(w.条码编号.Text(), "69000");

    showList(w);
    clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    EXPECT_EQ(w.chosenProductIndex, 2);
    w.操纵说明1.setCaption("keep");
    w.条码编号.setText("");
    typeInto(w.条码编号, "690001\r");
    EXPECT_EQ(w.chosenProductIndex, 2);
    EXPECT_EQ(w.操纵说明1.Caption(), "keep");
}

// ---- Reset ----

TEST_F(EntryFormTest, ResetOneEmptiesEveryFieldAndMaterialAndFocusesTheBarcodeOnlyWhenThePanelShows) {
    writeStock({{.barcode = "690001", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "2.5"}});
    // The second pass hides the panel between the click and the timer, as when the user has left
    // the tab; the fields must still be emptied but the focus left alone.
    for (bool panelShown : {true, false}) {
        出售设定& w = openAddTab();
        for (TextBox* field : {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.卖出数量, &w.定价, &w.税金,
                               &w.会员价, &w.优惠价, &w.多件数, &w.多件价, &w.出售期限, &w.图档名称, &w.备注})
            field->setText("9");
        // The same line twice fills two rows, so the reset has to clear more than the first.
        doubleClickItem(w.库存清单, 1);
        doubleClickItem(w.库存清单, 1);
        ASSERT_EQ(w.hasMaterials, -1);
        w.商品储存.setVisible(true);
        w.商品修改.setVisible(true);
        w.数字框.setVisible(true);
        w.日期选项[1].setVisible(true);
        w.图形.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), 0));
        w.备注.SetFocus();
        // The click only sets the Tag to "1" and enables the timer; the emptying happens when the
        // timer fires.
        click(w.预设清除);
        EXPECT_EQ(w.恢复预设.Tag(), "1");
        ASSERT_TRUE(w.恢复预设.Enabled());
        if (!panelShown) w.增加.setVisible(false);
        w.恢复预设.fire();
        EXPECT_FALSE(w.恢复预设.Enabled());  // one reset per enabling
        for (TextBox* field : {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.卖出数量, &w.定价, &w.税金,
                               &w.会员价, &w.优惠价, &w.多件数, &w.多件价, &w.出售期限, &w.图档名称, &w.备注})
            EXPECT_EQ(field->Text(), "");
        for (int i = 0; i < kMaterialRows; ++i) {
            EXPECT_FALSE(w.移除商品[i].Visible());
            EXPECT_EQ(w.移除商品[i].Tag(), "");
            // The six texts are joined so that one comparison shows all of them empty.
            EXPECT_EQ(w.库存材料[i].Caption() + w.库存材料[i].Tag() + w.库存进价[i].Caption() + w.库存进价[i].Tag() +
                          w.库存量[i].Caption() + w.库存量[i].Tag(),
                      "");
        }
        EXPECT_EQ(w.hasMaterials, 0);
        EXPECT_EQ(w.共计售量.Caption(), "共计数量 0");
        EXPECT_EQ(w.出售成本.Caption(), "共计成本 0");
        EXPECT_EQ(w.单件价格.Caption(), "单件元");
        EXPECT_TRUE(w.图形.Picture().isEmpty());
        EXPECT_FALSE(w.商品储存.Visible());
        EXPECT_FALSE(w.商品修改.Visible());
        EXPECT_FALSE(w.数字框.Visible());
        EXPECT_FALSE(w.日期选项[1].Visible());
        EXPECT_EQ(w.操纵说明1.Caption(), kBarcodeHint);
        // The equality covers both passes: the barcode has the focus if, and only if, the panel
        // was visible.
        EXPECT_EQ(w.ActiveControl() == &w.条码编号, panelShown) << panelShown;
        reopen();
    }
}

TEST_F(EntryFormTest, ResetTwoShowsTheModifyButtonAndAnyOtherOnlyHidesThePopUps) {
    出售设定& w = openAddTab();
    w.卖出改窗.setVisible(true);
    w.物品类别.setText("饮料");
    // "2" is the modify tab's reset; "0" stands for a Tag with no reset of its own. Neither
    // touches the fields, so 饮料 stays.
    for (const char* tag : {"2", "0"}) {
        w.数字框.setVisible(true);
        w.日期选项[1].setVisible(true);
        // Visible beforehand in both cases, so "0" has to hide it and "2" has to leave it showing
        // in the end.
        w.商品修改.setVisible(true);
        w.恢复预设.setTag(tag);
        // Each firing turns the timer off, so it is enabled again for the next Tag.
        w.恢复预设.setEnabled(true);
        w.恢复预设.fire();
        EXPECT_EQ(w.商品修改.Visible(), std::string(tag) == "2") << tag;
        EXPECT_FALSE(w.数字框.Visible());
        EXPECT_FALSE(w.日期选项[1].Visible());
        EXPECT_TRUE(w.卖出改窗.Visible());  // not the reset's to hide
        EXPECT_EQ(w.物品类别.Text(), "饮料");
        EXPECT_FALSE(w.恢复预设.Enabled());
    }
}

// ---- Tax explanation and hover faces ----

TEST_F(EntryFormTest, TheTaxButtonShowsItsFacesAndOpensThePanelThatTheMarkCloses) {
    出售设定& w = openAddTab();
    // The button is three controls in one place: index 0 at rest, 1 under the mouse, 2 pressed.
    // Reading them together shows any face left over.
    auto faces = [&w] {
        return std::array<bool, 3>{w.提醒说明[0].Visible(), w.提醒说明[1].Visible(), w.提醒说明[2].Visible()};
    };
    EXPECT_EQ(faces(), (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(w.税金说明.Visible());
    mouseMove(w.提醒说明[0]);
    EXPECT_EQ(faces(), (std::array<bool, 3>{false, true, false}));
    w.数字框.setVisible(true);
    w.日期选项[1].setVisible(true);
    mouseDown(w.提醒说明[1]);
    EXPECT_EQ(faces(), (std::array<bool, 3>{false, true, true}));  // the pressed face on top
    // The lit face stays visible below the pressed one, so only the stacking order makes the
    // pressed one seen.
    EXPECT_GT(w.提醒说明[2].zIndex(), w.提醒说明[1].zIndex());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.日期选项[1].Visible());
    // Releasing takes the pressed face away and opens the panel; pressing alone only closes the
    // keypad and the date box.
    mouseUp(w.提醒说明[1]);
    EXPECT_EQ(faces(), (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(w.税金说明.Visible());
    EXPECT_EQ(w.税金说明.Top(), w.税金.Top());
    EXPECT_EQ(w.税金说明.Left(), 7200);
    EXPECT_EQ(w.税金说明.Width(), 4095);
    EXPECT_EQ(w.税金说明.BackColor(), forms::rgb(255, 255, 192));
    EXPECT_EQ(w.关闭说明窗.Caption(), "╳");
    EXPECT_EQ(w.详细说明[0].Caption(), "输入好税金后、结帐时可以选择、(含税计算)\n含税算法 = ( 出售金额 ＋ 税金 )");
    // Moving onto the mark is enough to close the panel; no click is needed.
    mouseMove(w.关闭说明窗);
    EXPECT_FALSE(w.税金说明.Visible());
    w.关闭视窗[1].setPicture(forms::图库::picture("关闭亮"));
    // Moving over the entry panel is what returns the tax button and the close button to rest, so
    // the lit picture is set by hand before it.
    mouseMove(w.增加, 0, 0, 30, 30);
    EXPECT_EQ(faces(), (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(w.关闭视窗[1].Picture().sameAs(forms::图库::picture("关闭暗")));
}

TEST_F(EntryFormTest, TheListOptionStripGivesItsCloseButtonTheNormalFace) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"}});
    出售设定& w = openLoaded();
    showList(w);
    // Index 0 belongs to the list's strip and index 1, used in the test before, to the entry
    // panel; each is reset by moves over its own surroundings.
    w.关闭视窗[0].setPicture(forms::图库::picture("关闭亮"));
    mouseMove(w.选项框, 0, 0, 15, 15);
    EXPECT_TRUE(w.关闭视窗[0].Picture().sameAs(forms::图库::picture("关闭暗")));
}

}  // namespace
}  // namespace tallyro
