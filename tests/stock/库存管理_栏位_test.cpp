// The entry fields as the user works them: the characters each takes,
// typed or pasted, what Enter does, the arrow grid, the whole text chosen
// on the focus, the hints of the clicks, and the barcode lookup.
#include <array>

#include "platform/codepage.h"
#include "stock/库存管理.h"
#include "stock_entry_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::TextBox;
using forms::testing::click;
using forms::testing::pasteFromMenu;
using forms::testing::pasteWithKeys;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::kBarcodeHint;
using test::Required;
using test::Stock;

// Takes the entry form as the stock entry fixture sets it up and adds nothing of its own.
class EntryFieldTest : public test::StockEntryTest {};

// ---- Whole figures ----

// A figure as long as the figures hold, handed over for modifying or typed:
// each box shows it whole on both screens, its text as stored.
TEST_F(EntryFieldTest, ALongFigureShowsWholeInItsBox) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{1280, 1024}, Screen{800, 600}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        forms::setScreenPixels(screen.width, screen.height);
        // The price has thirteen characters and the warning quantity ten, more than everyday
        // figures need. The stock quantity is short here and gets its long figure by typing below,
        // so both ways into a box are covered.
        writeStock({{.barcode = "6901", .category = "食品", .name = "饼干", .spec = "盒", .date = "2026年2月3日",
                     .price = "9999999999.99", .quantity = "1", .low = "1234567890"}});
        库存管理& w = openModifying(1);
        ASSERT_TRUE(w.功能选项[2].Value());
        EXPECT_EQ(w.进货价.Text(), "9999999999.99");
        // A box may make its letters smaller to fit the figure, but not below the smallest size
        // allowed.
        for (TextBox* box : {&w.进货价, &w.库存数量, &w.不足提示量}) {
            EXPECT_TRUE(forms::testing::textShownWhole(*box)) << box->Text();
            EXPECT_GE(box->FontSize(), forms::kSmallestFittingSize) << box->Text();
        }
        // The largest 32-bit signed integer, ten digits, typed this time instead of loaded from a
        // record.
        typeInto(w.库存数量, "2147483647");
        EXPECT_EQ(w.库存数量.Text(), "2147483647");
        EXPECT_TRUE(forms::testing::textShownWhole(w.库存数量));
        const auto findings = forms::testing::fitFindingsOf(w, {&w.进货价, &w.库存数量, &w.不足提示量});
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        // The smaller letters must not stay: once the figure is short, the size goes back to 9.
        typeInto(w.进货价, "2");
        EXPECT_EQ(w.进货价.FontSize(), 9) << "a short figure at the box's own size";
        // The window is closed on the screen it was opened for, and the size is put back
        // afterwards; the next round sets its own.
        reopen();
        forms::resetScreenPixels();
    }
}

// ---- Characters ----

TEST_F(EntryFieldTest, EachFieldTakesTheCharactersOfItsKindTypedOrPasted) {
    // The order is that of the columns in the four result rows below. A kind added here needs a
    // column in each row and a higher count.
    enum Kind { Quote, CtrlV, Letter, Minus, Point, Digit, Backspace, Delete, PastedQuote, PastedLetter };
    constexpr int kKinds = 10;
    using Results = std::array<const char*, kKinds>;
    // Each entry is the text left when "12" was wholly selected and the input came. "12" means the
    // input was refused, a single character means it replaced the selection, and an empty text
    // means the selection was deleted. Free text takes nearly everything, but no quotation mark
    // and no Ctrl+V.
    const Results text = {"12", "12", "a", "-", ".", "7", "", "", "12", "a"};
    // Prices take digits and a point. The minus is refused, so no negative price can be typed.
    const Results decimal = {"12", "12", "12", "12", ".", "7", "", "", "12", "12"};
    const Results digits = {"12", "12", "12", "12", "12", "7", "", "", "12", "12"};
    // These fields are filled by pickers and lists. Even Backspace and Delete leave them as they
    // are.
    const Results none = {"12", "12", "12", "12", "12", "12", "12", "12", "12", "12"};
    struct Case {
        const char* name;
        TextBox 库存管理::*field;
        const Results& kept;
    };
    // The fields are named by pointers to members, so the table can be written before a window
    // exists and be applied to it later.
    const Case cases[] = {
        {"条码编号", &库存管理::条码编号, text},     {"物品类别", &库存管理::物品类别, text},
        {"商品名称", &库存管理::商品名称, text},     {"规格名称", &库存管理::规格名称, text},
        {"备注", &库存管理::备注, text},             {"进货价", &库存管理::进货价, decimal},
        {"库存数量", &库存管理::库存数量, digits},   {"不足提示量", &库存管理::不足提示量, digits},
        {"进货日期", &库存管理::进货日期, none},     {"生产日期", &库存管理::生产日期, none},
        {"保质期", &库存管理::保质期, none},         {"进货厂商", &库存管理::进货厂商, none},
        {"定价", &库存管理::定价, decimal},          {"会员价", &库存管理::会员价, decimal},
        {"优惠价", &库存管理::优惠价, decimal},      {"税金", &库存管理::税金, decimal},
        {"多件价", &库存管理::多件价, decimal},      {"多件数", &库存管理::多件数, digits},
    };
    库存管理& w = openAdding();
    for (const Case& c : cases) {
        TextBox& field = w.*c.field;
        for (int kind = 0; kind < kKinds; ++kind) {
            field.setText("12");
            w.出售资料窗.setVisible(true);  // the checks the changes run may hide it
            // The focus goes through two other fields first, so it really arrives anew even when
            // the field under test is one of those two.
            w.备注.SetFocus();
            w.条码编号.SetFocus();
            field.SetFocus();
            // The selection is set by hand after the focus, so the result does not depend on
            // whether the field selects its text by itself.
            field.setSelStart(0);
            field.setSelLength(2);
            switch (kind) {
                case Quote: typeText(w, "\""); break;
                // The pasted sign is an ordinary letter that a text field would accept. That it
                // does not arrive shows that the key combination itself is refused, whatever the
                // clipboard holds.
                case CtrlV: pasteWithKeys(w, "贴"); break;
                case Letter: typeText(w, "a"); break;
                case Minus: typeText(w, "-"); break;
                case Point: typeText(w, "."); break;
                case Digit: typeText(w, "7"); break;
                case Backspace: pressKey(w, forms::key::Back); break;
                case Delete: pressKey(w, forms::key::Delete); break;
                // Pasting from the menu sends no key, so the field has to filter the text by
                // another way than its key handler.
                case PastedQuote: pasteFromMenu(field, "\""); break;
                case PastedLetter: pasteFromMenu(field, "a"); break;
                default: break;
            }
            EXPECT_EQ(field.Text(), c.kept[static_cast<std::size_t>(kind)]) << c.name << " kind " << kind;
        }
        // The field is left empty, so that its figures do not take part in the checks run for the
        // next one.
        field.setText("");
    }
}

TEST_F(EntryFieldTest, LimitsAreOnWhatIsTypedNotOnWhatCodeSets) {
    struct Case {
        TextBox 库存管理::*field;
        int maxLength;
    };
    const Case cases[] = {
        {&库存管理::条码编号, 50}, {&库存管理::物品类别, 0},  {&库存管理::商品名称, 0},
        {&库存管理::规格名称, 0},  {&库存管理::进货日期, 0},  {&库存管理::进货价, 25},
        {&库存管理::库存数量, 0},  {&库存管理::不足提示量, 0}, {&库存管理::生产日期, 25},
        {&库存管理::保质期, 0},    {&库存管理::进货厂商, 25}, {&库存管理::备注, 0},
        {&库存管理::定价, 10},     {&库存管理::会员价, 10},   {&库存管理::优惠价, 10},
        {&库存管理::税金, 10},     {&库存管理::多件数, 15},   {&库存管理::多件价, 25},
    };
    库存管理& w = openAdding();
    for (const Case& c : cases) EXPECT_EQ((w.*c.field).MaxLength(), c.maxLength);
    const std::string sixty(60, '6');
    // Sixty characters go into a box limited to fifty: text set by code, such as a stored
    // record's, is not cut.
    w.条码编号.setText(sixty);
    EXPECT_EQ(w.条码编号.Text(), sixty);
    w.条码编号.setText(std::string(49, '6'));
    // Types nothing but gives the box the focus, which selects the whole text. The caret is then
    // put at the end, or the next key would replace all 49 characters.
    typeInto(w.条码编号, "");
    w.条码编号.setSelStart(49);
    // The 7 makes fifty characters, and the 8 and the 9 are refused.
    typeText(w, "789");
    EXPECT_EQ(w.条码编号.Text(), std::string(49, '6') + "7");
}

TEST_F(EntryFieldTest, AKeyInAStockNumberHidesTheKeypadButNotInTheSalePrices) {
    库存管理& w = openAdding();
    // The sale prices lie in a pane of their own, which has to be visible before its boxes can be
    // typed into.
    w.出售资料窗.setVisible(true);
    for (TextBox* field : {&w.进货价, &w.库存数量, &w.不足提示量}) {
        w.数字框.setVisible(true);
        typeInto(*field, "x");  // dropped, but the keypad goes
        EXPECT_FALSE(w.数字框.Visible());
    }
    for (TextBox* field : {&w.定价, &w.多件数}) {
        w.数字框.setVisible(true);
        // The digit is accepted here and the keypad stays, unlike in the three stock numbers
        // above, where even a refused letter hides it.
        typeInto(*field, "1");
        EXPECT_TRUE(w.数字框.Visible());
    }
}

// ---- Enter ----

TEST_F(EntryFieldTest, EnterInTheNumbersGoesToTheNextEmptyOneOrToTheVisibleEndButton) {
    // The values index the array of controls below, so both must keep the same order.
    enum Field { Price, Quantity, Low, Save };
    struct Case {
        Field typedIn;
        const char *price, *quantity;
        bool complete;
        Field focused;
    };
    // Enter looks for an empty number, the price before the quantity: from the warning quantity
    // with both empty it goes to the price, with a price of 2 to the quantity. With both filled it
    // goes to the save button, but in an incomplete form that button is hidden and the focus
    // stays.
    const Case cases[] = {
        {Price, "2", "", true, Quantity},   {Price, "2", "5", true, Save},
        {Price, "2", "5", false, Price},    {Quantity, "", "5", true, Price},
        {Quantity, "2", "5", true, Save},   {Quantity, "2", "5", false, Quantity},
        {Low, "", "", true, Price},         {Low, "2", "", true, Quantity},
        {Low, "2", "5", true, Save},        {Low, "2", "5", false, Low},
    };
    for (const Case& c : cases) {
        库存管理& w = openAdding();
        forms::Control* const fields[] = {&w.进货价, &w.库存数量, &w.不足提示量, &w.商品储存};
        // Leaving out the category is what makes the form incomplete; the numbers stay as the case
        // gives them.
        fill(w, {.category = c.complete ? "食品" : "", .price = c.price, .quantity = c.quantity});
        typeInto(*fields[c.typedIn], "\r");
        EXPECT_TRUE(fields[c.focused]->hasFocus()) << c.typedIn << ":" << c.price << "/" << c.quantity << "/"
                                                   << c.complete;
        // Each case starts with a fresh form, so neither focus nor texts carry over.
        reopen();
    }
}

TEST_F(EntryFieldTest, EnterInModifyModeGoesToTheModifyButton) {
    writeStock({{.category = "食品", .name = "饼干", .date = "2008年3月1日", .price = "2", .quantity = "4"}});
    库存管理& w = openModifying(1);
    typeInto(w.库存数量, "\r");
    // In this mode the modify button takes the place of the save button as the end of the way.
    EXPECT_TRUE(w.商品修改.hasFocus());
}

TEST_F(EntryFieldTest, EnterInTheTextFields) {
    库存管理& w = openAdding();
    typeInto(w.物品类别, "\r");
    EXPECT_TRUE(w.物品类别.hasFocus());  // empty: nowhere
    // The keys go to whichever field has the focus. The Enter at the end of this text moves it,
    // and the next text therefore lands in the name field.
    typeText(w, "食品\r");
    EXPECT_TRUE(w.商品名称.hasFocus());
    typeText(w, "饼干\r");
    EXPECT_TRUE(w.日期选项[0].Visible());  // no purchase date yet: its picker
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 进货日期");
    // The picker is closed and a date set by hand, so that the second Enter meets a filled date.
    // It must not open the picker again.
    w.日期选项[0].setVisible(false);
    w.进货日期.setText("2008年1月1日");
    typeInto(w.商品名称, "\r");
    EXPECT_FALSE(w.日期选项[0].Visible());
    for (TextBox* field : {&w.规格名称, &w.备注}) {
        // The Enter leaves no trace: the text holds no line break, the focus stays and nothing
        // opens.
        typeInto(*field, "x\r");
        EXPECT_EQ(field->Text(), "x");
        EXPECT_TRUE(field->hasFocus());
        EXPECT_FALSE(anyPopupShown(w));
    }
}

TEST_F(EntryFieldTest, EnterInTheSalePricesChangesNothing) {
    库存管理& w = openAdding();
    // Shown first, so that its boxes can take the focus at all.
    w.出售资料窗.setVisible(true);
    for (TextBox* field : {&w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数, &w.多件价}) {
        typeInto(*field, "3\r");
        EXPECT_EQ(field->Text(), "3");
        EXPECT_TRUE(field->hasFocus());
        EXPECT_FALSE(anyPopupShown(w));
    }
}

// ---- Arrows ----

TEST_F(EntryFieldTest, TheArrowsMoveAlongTheGrid) {
    // The values index the array of controls below. The grid uses them for the start and for the
    // four targets.
    enum Field { 条码, 类别, 名称, 规格, 进货日, 进价, 数量, 不足, 生产, 保期, 备注, 储存, 厂商 };
    // From, then where Left, Up, Right and Down go (the field itself: it stays).
    const std::array<Field, 5> grid[] = {
        {类别, 类别, 类别, 名称, 条码}, {名称, 类别, 名称, 规格, 进货日}, {规格, 名称, 规格, 规格, 数量},
        {条码, 条码, 类别, 进货日, 生产}, {进货日, 条码, 名称, 进价, 保期}, {进价, 进货日, 名称, 数量, 保期},
        {数量, 进价, 规格, 不足, 保期}, {不足, 数量, 规格, 不足, 保期}, {生产, 生产, 条码, 保期, 备注},
        {保期, 生产, 进货日, 保期, 备注}, {备注, 备注, 生产, 保期, 备注}, {储存, 保期, 不足, 储存, 备注},
        {厂商, 厂商, 厂商, 厂商, 厂商},
    };
    // The same order as the target columns of the grid.
    const int keys[4] = {forms::key::Left, forms::key::Up, forms::key::Right, forms::key::Down};
    库存管理& w = openAdding();
    forms::Control* const fields[] = {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.进货日期,
                                      &w.进货价,   &w.库存数量, &w.不足提示量, &w.生产日期, &w.保质期,
                                      &w.备注,     &w.商品储存, &w.进货厂商};
    // A complete form is needed because the save button is one of the grid's places, and it can
    // take the focus only while it is visible.
    fill(w);
    ASSERT_TRUE(w.商品储存.Visible());
    for (const auto& row : grid) {
        for (int k = 0; k < 4; ++k) {
            // The focus is put back before each key, as the last one may have moved it. The ways
            // are not mirrored: Down leads from the warning quantity to the shelf life, but Up
            // from there leads to the purchase date.
            fields[row[0]]->SetFocus();
            pressKey(w, keys[k]);
            // Column 0 holds the start, so the target of key k stands at k + 1. From the save
            // button, for example, Left is k = 0 and leads to the shelf life in column 1.
            EXPECT_TRUE(fields[row[static_cast<std::size_t>(k + 1)]]->hasFocus())
                << "from " << row[0] << " key " << keys[k];
        }
    }
}

TEST_F(EntryFieldTest, TheModifyButtonTakesTheArrowsOfTheSaveButton) {
    writeStock({{.category = "食品", .name = "饼干", .date = "2008年3月1日", .price = "2", .quantity = "4"}});
    库存管理& w = openModifying(1);
    // The same three targets as in the save button's row of the grid.
    const std::pair<int, TextBox*> moves[] = {
        {forms::key::Left, &w.保质期}, {forms::key::Up, &w.不足提示量}, {forms::key::Down, &w.备注}};
    for (const auto& [keyCode, target] : moves) {
        w.商品修改.SetFocus();
        pressKey(w, keyCode);
        EXPECT_TRUE(target->hasFocus()) << keyCode;
    }
}

// ---- Focus and clicks ----

TEST_F(EntryFieldTest, AFieldChoosesItsWholeTextWhenItGetsTheFocus) {
    库存管理& w = openAdding();
    for (TextBox* field : {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.进货日期, &w.进货价,
                           &w.库存数量, &w.不足提示量, &w.生产日期, &w.保质期, &w.备注}) {
        // The text is set before the focus comes, so its four characters are there to be selected.
        field->setText("1234");
        (field == &w.备注 ? w.条码编号 : w.备注).SetFocus();
        // The focus was sent to another field just before, so it arrives here as a change and the
        // selection is made anew.
        field->SetFocus();
        EXPECT_EQ(field->SelStart(), 0) << field->Left() << "," << field->Top();
        EXPECT_EQ(field->SelLength(), 4) << field->Left() << "," << field->Top();
    }
    typeInto(w.条码编号, "9");  // the first key replaces the whole text
    EXPECT_EQ(w.条码编号.Text(), "9");
}

TEST_F(EntryFieldTest, ClicksCloseThePopUpsAndSayWhatToEnter) {
    struct Case {
        TextBox 库存管理::*field;
        const char* hint;
        // True for the three numbers, where the keypad is of use: the click leaves it open and
        // closes the other pop-ups.
        bool keypadStays;
    };
    const Case cases[] = {
        {&库存管理::条码编号, kBarcodeHint, false},
        {&库存管理::备注, "对此库存需要注意的问题记录", false},
        {&库存管理::进货价, "请输入 进货价 金额", true},
        {&库存管理::库存数量, "请输入 库存数量", true},
        {&库存管理::不足提示量, "请输入 安全提示数量 (当库存数量少于 此设定 将会自动出现提示) 没输入表示不提醒", true},
    };
    库存管理& w = openAdding();
    for (const Case& c : cases) {
        // Everything is opened again before each click, because the click before has closed most
        // of it.
        showEveryPopup(w);
        click(w.*c.field);
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        EXPECT_TRUE((w.*c.field).hasFocus()) << c.hint;
        EXPECT_EQ(w.数字框.Visible(), c.keypadStays) << c.hint;
        // One of the four still being open is enough to fail.
        EXPECT_FALSE(w.保质期限框.Visible() || w.日期选项[0].Visible() || w.日期选项[1].Visible() ||
                     w.历史清单框.Visible())
            << c.hint;
    }
}

// ---- The barcode lookup ----

const std::vector<Stock> kTwins = {
    {.barcode = "AB1", .category = "文具", .name = "铅笔", .spec = "2B", .date = "2001年1月1日",
     .price = "0.5", .quantity = "30", .low = "5", .produced = "2000年6月1日", .shelfLife = "无限",
     .reminder = "0", .supplier = "甲", .remark = "盒装"},
    {.barcode = "6901", .category = "食品", .name = "饼干", .spec = "小包", .date = "2008年3月1日",
     .price = "2.5", .quantity = "10", .low = "2", .produced = "2008年1月1日", .shelfLife = "1年",
     .reminder = "1", .supplier = "乙公司", .remark = "防潮"},
    {.barcode = "6901", .category = "食品", .name = "饼干", .spec = "大包", .date = "2008年4月1日",
     .price = "4", .quantity = "3", .reminder = "0"},
};

// Reads the form in the order in which the lookup fills it. The expected lists are written in the
// same order, so one comparison covers all twelve fields.
std::vector<std::string> entryTexts(const 库存管理& w) {
    return {w.条码编号.Text(), w.物品类别.Text(), w.商品名称.Text(), w.规格名称.Text(),
            w.进货日期.Text(), w.进货价.Text(),   w.库存数量.Text(), w.不足提示量.Text(),
            w.生产日期.Text(), w.保质期.Text(),   w.进货厂商.Text(), w.备注.Text()};
}

TEST_F(EntryFieldTest, EnterOnAKnownBarcodeFillsTheFormFromTheFirstSuchItemBoughtToday) {
    // A day that appears in none of the records, so the purchase date on the form can only come
    // from the clock.
    test::setFixedClock(2030, 2, 3);
    writeStock(kTwins);
    库存管理& w = openAdding();
    typeInto(w.条码编号, "6901\r");
    // Two records have this barcode, and the small pack is stored before the large one, so its
    // values are taken. The purchase date is not the record's 1 March 2008 but today; the
    // production date is copied as it is.
    EXPECT_EQ(entryTexts(w), (std::vector<std::string>{"6901", "食品", "饼干", "小包", "2030年2月3日", "2.5",
                                                       "10", "2", "2008年1月1日", "1年", "乙公司", "防潮"}));
    // The record's "1" becomes the tick. The form is now complete, which makes the save button
    // appear without any further input.
    EXPECT_EQ(w.过期提醒.Value(), 1);
    EXPECT_EQ(w.操纵说明1.Caption(), "资料正确可进行储存");
    EXPECT_TRUE(w.商品储存.Visible());
    EXPECT_FALSE(w.出售资料窗.Visible());  // the item is in stock
    EXPECT_FALSE(w.newItemFlag);
}

TEST_F(EntryFieldTest, TheLookupSetsTheFieldsInRecordOrderEachWithItsChange) {
    writeStock(kTwins);
    库存管理& w = openAdding();
    std::vector<std::string> changed;
    for (TextBox* box : {&w.条码编号, &w.物品类别, &w.商品名称, &w.规格名称, &w.进货日期, &w.进货价, &w.库存数量,
                         &w.不足提示量, &w.生产日期, &w.保质期, &w.进货厂商, &w.备注}) {
        // The box's own handler is copied before it is replaced. The new one notes the text and
        // then calls the old one, so the form still reacts as usual while the order is recorded.
        box->Change = [&changed, box, own = box->Change] {
            changed.push_back(box->Text());
            if (own) own();
        };
    }
    w.过期提醒.Click = [&changed, own = w.过期提醒.Click] {
        changed.emplace_back("reminder");
        if (own) own();
    };
    // The barcode is set and the record of changes cleared, so that only what Enter causes is
    // noted.
    w.条码编号.setText("6901");
    changed.clear();
    typeInto(w.条码编号, "\r");
    // The barcode is not in the list, since its text is already right. The reminder comes between
    // shelf life and supplier, the place it has in a record, and the date is the day of the
    // fixture's clock.
    EXPECT_EQ(changed, (std::vector<std::string>{"食品", "饼干", "小包", "2026年12月12日", "2.5", "10", "2",
                                                 "2008年1月1日", "1年", "reminder", "乙公司", "防潮"}));
}

TEST_F(EntryFieldTest, ABarcodeThatMatchesNoItemOnlyRunsTheChecks) {
    // The match is exact: a trailing space or small letters are enough to miss an item, just like
    // a number that does not exist.
    for (const char* typed : {"6901 ", "ab1", "7000"}) {
        writeStock(kTwins);
        库存管理& w = openAdding();
        // The history list is opened by hand. Its closing, together with the hint asking for the
        // category, shows that the checks ran although nothing was found.
        w.历史清单框.setVisible(true);
        typeInto(w.条码编号, std::string(typed) + "\r");
        EXPECT_EQ(w.条码编号.Text(), typed);
        EXPECT_EQ(w.物品类别.Text(), "") << typed;
        EXPECT_EQ(w.操纵说明1.Caption(), "请输入库存品 种类") << typed;
        EXPECT_FALSE(w.历史清单框.Visible()) << typed;
        reopen();
    }
}

TEST_F(EntryFieldTest, EnterOnAnEmptyBarcodeOrInModifyModeDoesNothing) {
    writeStock(kTwins);
    库存管理& w = openAdding();
    w.历史清单框.setVisible(true);
    // A caption the program would not set itself. It would be overwritten if the checks ran, so it
    // shows together with the open history list that Enter did nothing.
    w.操纵说明1.setCaption("之前");
    typeInto(w.条码编号, "\r");
    EXPECT_TRUE(w.历史清单框.Visible());  // not even the checks
    EXPECT_EQ(w.操纵说明1.Caption(), "之前");
    reopen();

    库存管理& m = openModifying(3);  // the first record
    ASSERT_EQ(m.条码编号.Text(), "AB1");
    // The barcode is one the lookup would find in the adding mode. Here the form keeps the
    // category and the date of the record being modified, so the Enter cannot replace it with
    // another item.
    m.条码编号.setText("6901");
    typeInto(m.条码编号, "\r");
    EXPECT_EQ(m.物品类别.Text(), "文具");
    EXPECT_EQ(m.进货日期.Text(), "2001年1月1日");
}

}  // namespace
}  // namespace tallyro
