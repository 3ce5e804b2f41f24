// Taking a new order in, as the user does it: the panel, the intake fields'
// key rules, limits, hints and pop-ups, the goods picker, and one whole
// intake saved to the file and shown on the board.
#include "repair_window_fixture.h"

#include "platform/codepage.h"
#include "platform/number.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::composeText;
using forms::testing::mouseUp;
using forms::testing::pasteFromMenu;
using forms::testing::pasteWithKeys;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::gbk;

// The tests start from the window as open() gives it, with stock set before opening where the
// goods picker needs some. They drive it with keys and clicks, and force a control's state
// directly where the case needs one that input alone would not reach.
class RepairEntryTest : public test::RepairWindowTest {
protected:
    // Presses the new-order button by its mouse release; the returned window has its panel open
    // and its fields empty.
    维修视窗& openPanel() {
        维修视窗& w = open();
        mouseUp(w.新增维修);
        return w;
    }
    // Copies the entries in list order, so one comparison covers the content, the order and the
    // absence of duplicates.
    static std::vector<std::string> listed(const forms::ListBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
};

TEST_F(RepairEntryTest, TheNewOrderButtonOpensAnEmptyPanelDatedToday) {
    维修视窗& w = openPanel();
    EXPECT_TRUE(w.新增维修窗.Visible());
    EXPECT_EQ(w.新增维修窗.Height(), 3560);
    EXPECT_TRUE(w.新增维修.Picture().sameAs(w.新增图2.Picture()));
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 维修基本资料");
    EXPECT_TRUE(w.新增储存.Visible());
    EXPECT_FALSE(w.新增储存.Enabled());
    EXPECT_FALSE(w.储存修改.Visible());
    EXPECT_FALSE(w.修改.Visible());
    // Both save buttons belong to the same panel, so the one for a new order has to lie above the
    // one for a completion.
    EXPECT_GT(w.新增储存.zIndex(), w.修好储存.zIndex());
    for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_FALSE(part->Visible());
    EXPECT_EQ(w.登记日期.Text(), "2026年12月12日");
    // The corner and the drawn edge follow the panel's height: with 3560 the corner sits at 3470,
    // and the line below ends at 3530. A changed height has to move both.
    EXPECT_EQ(w.圆角[3].Top(), 3560 - 90);
    ASSERT_EQ(w.新增维修窗.drawOps().size(), 2u);
    EXPECT_EQ(w.新增维修窗.drawOps()[1].color, forms::rgb(128, 128, 255));
    EXPECT_EQ(w.新增维修窗.drawOps()[1].y2, 3560 - 30);

    // Fills intake and completion fields alike, so the second press has something to clear in each
    // of them. The registration date gets an old day, because it must return to today and not to
    // empty.
    for (forms::TextBox* field : {&w.送修人, &w.电话, &w.送修商品, &w.故障现象, &w.商品金额, &w.备注,
                                  &w.修好日期, &w.维修费, &w.手续费, &w.修理位置})
        field->setText("x");
    w.登记日期.setText("2020年1月1日");
    mouseUp(w.新增维修);  // pressed again: whatever was typed goes
    for (forms::TextBox* field : {&w.送修人, &w.电话, &w.送修商品, &w.故障现象, &w.商品金额, &w.备注,
                                  &w.修好日期, &w.维修费, &w.手续费, &w.修理位置})
        EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(w.登记日期.Text(), "2026年12月12日");
    EXPECT_FALSE(w.新增储存.Enabled());
}

TEST_F(RepairEntryTest, ClosingThePanelKeepsTheTextAndShowsTheBoard) {
    维修视窗& w = openPanel();
    typeInto(w.送修人, "张三");
    // The pop-ups are forced open together, a state the fields' own clicks would not leave, to
    // show that closing the panel hides each of them.
    w.日期框.setVisible(true);
    w.历史清单框.setVisible(true);
    w.数字框.setVisible(true);
    // The pointer lights the button first; otherwise the dark picture expected after the click
    // would prove nothing.
    forms::testing::mouseMove(w.关闭新增);
    EXPECT_TRUE(w.关闭新增.Picture().sameAs(forms::图库::picture("关闭亮")));
    click(w.关闭新增);
    EXPECT_FALSE(w.新增维修窗.Visible());
    for (forms::Control* popup : {static_cast<forms::Control*>(&w.日期框), static_cast<forms::Control*>(&w.历史清单框),
                                  static_cast<forms::Control*>(&w.数字框)})
        EXPECT_FALSE(popup->Visible());
    for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_TRUE(part->Visible());
    EXPECT_TRUE(w.新增维修.Picture().sameAs(w.新增图1.Picture()));
    EXPECT_TRUE(w.关闭新增.Picture().sameAs(forms::图库::picture("关闭暗")));
    EXPECT_FALSE(w.删除.Enabled());
    // Closing keeps what was typed, unlike a second press of the new-order button, which empties
    // the fields. Neither the typing nor the closing writes the order file.
    EXPECT_EQ(w.送修人.Text(), "张三");
    EXPECT_FALSE(folder.exists(kRepairFile));
}

TEST_F(RepairEntryTest, EachFieldKeepsItsKeyRule) {
    // The order matters: each value is the index into a row's kept texts, and the loop below runs
    // from Quote to Digit. A new kind needs its text at the same place in every row.
    enum Kind { Quote, CtrlV, Letter, Composed, KeyedChinese, Point, Digit };
    struct Case {
        const char* name;
        // A pointer to member lets the table name a box before a window is open; w.*c.field turns
        // it into the box of that window.
        forms::TextBox 维修视窗::*field;
        std::array<const char*, 7> kept;  // what each kind leaves in the empty field
    };
    // Read a row by kind: the phone keeps a letter, a point and a digit but drops Chinese,
    // composed or keyed. The value keeps only the point and the digit, and the two dates keep
    // nothing typed, as they are filled from the calendar.
    const Case cases[] = {
        {"送修人", &维修视窗::送修人, {"", "", "a", "中文", "中文", ".", "7"}},
        {"电话", &维修视窗::电话, {"", "", "a", "", "", ".", "7"}},
        {"送修商品", &维修视窗::送修商品, {"", "", "a", "中文", "中文", ".", "7"}},
        {"商品金额", &维修视窗::商品金额, {"", "", "", "", "", ".", "7"}},
        {"故障现象", &维修视窗::故障现象, {"", "", "a", "中文", "中文", ".", "7"}},
        {"备注", &维修视窗::备注, {"", "", "a", "中文", "中文", ".", "7"}},
        {"购买日期", &维修视窗::购买日期, {"", "", "", "", "", "", ""}},
        {"登记日期", &维修视窗::登记日期, {"", "", "", "", "", "", ""}},
    };
    维修视窗& w = openPanel();
    for (const auto& c : cases) {
        forms::TextBox& field = w.*c.field;
        for (int kind = Quote; kind <= Digit; ++kind) {
            // Each kind starts from an empty box, so a text left by the kind before cannot pass
            // for its result. The focus is set because the paste by keys is sent to the window and
            // not to a named field.
            field.setText("");
            field.SetFocus();
            switch (kind) {
                case Quote: typeInto(field, "\""); break;
                case CtrlV: pasteWithKeys(w, "贴上"); break;
                case Letter: typeInto(field, "a"); break;
                case Composed: composeText(field, "中文"); break;
                case KeyedChinese: typeInto(field, "中文"); break;  // as a driver types it
                case Point: typeInto(field, "."); break;
                case Digit: typeInto(field, "7"); break;
            }
            EXPECT_EQ(field.Text(), c.kept[static_cast<std::size_t>(kind)]) << c.name << " kind " << kind;
        }
    }
}

TEST_F(RepairEntryTest, EnterMovesOnAsEachFieldSays) {
    维修视窗& w = openPanel();
    typeInto(w.送修人, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.电话);
    typeInto(w.电话, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.购买日期);
    // Enter in the goods moves on only while the value is empty. Once the value holds "5", the
    // same key leaves the focus where it is.
    typeInto(w.送修商品, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.商品金额);
    typeInto(w.商品金额, "5\r");
    EXPECT_EQ(w.ActiveControl(), &w.商品金额);
    typeInto(w.送修商品, "\r");  // the value holds text now
    EXPECT_EQ(w.ActiveControl(), &w.送修商品);
    typeInto(w.故障现象, "\r");  // the save button is still disabled
    EXPECT_EQ(w.ActiveControl(), &w.故障现象);
    typeInto(w.送修人, "a");
    typeInto(w.电话, "1");
    typeInto(w.送修商品, "c");
    // The letter b fills the last required field and so enables the save button before the Enter
    // behind it arrives; that Enter can then move the focus there.
    typeInto(w.故障现象, "b\r");
    EXPECT_EQ(w.ActiveControl(), &w.新增储存);
    // The remark is the field where Enter is text: it adds a line break of two characters and does
    // not move the focus.
    typeInto(w.备注, "x\ry");
    EXPECT_EQ(w.备注.Text(), "x\r\ny");
    for (forms::TextBox* field : {&w.送修人, &w.电话, &w.送修商品, &w.故障现象})
        EXPECT_EQ(field->Text().find('\r'), std::string::npos);
}

TEST_F(RepairEntryTest, LengthsCountCodePageBytes) {
    维修视窗& w = openPanel();
    // Each of these characters takes two bytes in the code page, so the ten bytes of the box hold
    // five of them and the sixth is dropped.
    typeInto(w.送修人, "一二三四五六");
    EXPECT_EQ(w.送修人.Text(), "一二三四五");
    typeInto(w.电话, "123456789012345678901234567890");
    EXPECT_EQ(byteWidth(w.电话.Text()), 25u);
    // Composed text comes in as one piece, and it too is cut at the limit: of 60 letters the first
    // 50 bytes stay.
    composeText(w.故障现象, std::string(60, 'x'));
    EXPECT_EQ(w.故障现象.Text().size(), 50u);
}

TEST_F(RepairEntryTest, TheValueFieldShowsItsHintHidesTheCalendarAndPickerAndOpensTheKeypad) {
    维修视窗& w = openPanel();
    w.日期框.setVisible(true);
    w.历史清单框.setVisible(true);
    click(w.商品金额);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入: 商品金额 (不需要可不输入)");
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_TRUE(w.数字框.Visible()) << "the keypad opens on the value";
    EXPECT_EQ(w.keypadTarget, "2");
}

TEST_F(RepairEntryTest, FieldClicksSetTheirHintsAndHideThePopUps) {
    struct Case { forms::TextBox 维修视窗::*field; const char* hint; };
    const Case cases[] = {
        {&维修视窗::送修人, "请输入: 维修人姓名，以便联络"},
        {&维修视窗::电话, "请输入: 联系电话，商品维修好后可方便联系"},
        {&维修视窗::故障现象, "请输入: 故障现象以便查询"},
        {&维修视窗::备注, "请输入: 备注资料 (不需要可不输入)"},
    };
    维修视窗& w = openPanel();
    for (const auto& c : cases) {
        // Shown again for every field, since the click of the round before has hidden them.
        for (forms::Control* popup : {static_cast<forms::Control*>(&w.日期框), static_cast<forms::Control*>(&w.历史清单框),
                                      static_cast<forms::Control*>(&w.数字框)})
            popup->setVisible(true);
        click(w.*c.field);
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint);
        EXPECT_FALSE(w.日期框.Visible());
        EXPECT_FALSE(w.历史清单框.Visible());
        EXPECT_FALSE(w.数字框.Visible());
    }
}

TEST_F(RepairEntryTest, DateFieldsOpenTheCalendarJustBelowThem) {
    维修视窗& w = openPanel();
    w.数字框.setVisible(true);
    w.历史清单框.setVisible(true);
    click(w.购买日期);
    EXPECT_TRUE(w.日期框.Visible());
    // The terms add up to 2520, and for the registration date below to 5955; the calendar's place
    // depends on the field that opened it.
    EXPECT_EQ(w.日期框.Top(), 495 + 1680 + 225 + 120);
    EXPECT_EQ(w.日期框.Left(), 3840 + 240 - 240);
    EXPECT_EQ(w.dateTarget, 1);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入: 购买日期 (不需要可不输入)");

    w.历史清单框.setVisible(true);
    click(w.登记日期);
    // The target tells the calendar which field gets the chosen date: 1 is the purchase date, 2
    // the registration date.
    EXPECT_EQ(w.dateTarget, 2);
    EXPECT_EQ(w.日期框.Top(), 3930 + 1680 + 225 + 120);
    EXPECT_EQ(w.日期框.Left(), 240);
    // The registration date leaves an open goods picker alone, while the purchase date hides it.
    EXPECT_TRUE(w.历史清单框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "送修日期是依，件档日期自动建立的，若无错误不需要修改");
}

TEST_F(RepairEntryTest, SavingChecksTheCustomerThenThePhone) {
    维修视窗& w = openPanel();
    // With required fields empty the button is disabled, so it is enabled by hand to reach the
    // checks behind it. It is enabled again after the name is typed, because a change in a
    // required field can disable it.
    w.新增储存.setEnabled(true);
    messages.expect("送修人姓名一定要输入");
    click(w.新增储存);
    typeInto(w.送修人, "张三");
    w.新增储存.setEnabled(true);
    messages.expect("联络电话一定要输入");
    click(w.新增储存);
    for (const auto& shown : messages.shown()) {
        EXPECT_EQ(shown.title, "错误提示");
        EXPECT_EQ(shown.icon, MsgIcon::Critical);
    }
    EXPECT_FALSE(folder.exists(kRepairFile));
}

TEST_F(RepairEntryTest, TheSaveButtonWaitsForTheFourRequiredFields) {
    维修视窗& w = openPanel();
    // A single blank counts as filled: the button asks only whether the four fields hold text, not
    // whether the text means anything.
    typeInto(w.送修人, " ");
    typeInto(w.电话, " ");
    typeInto(w.送修商品, " ");
    EXPECT_FALSE(w.新增储存.Enabled());
    typeInto(w.故障现象, " ");
    EXPECT_TRUE(w.新增储存.Enabled());
    EXPECT_TRUE(w.储存修改.Enabled());
    // Emptying the field from code counts as well as typing, and one empty field is enough to
    // disable both buttons again.
    w.电话.setText("");
    EXPECT_FALSE(w.新增储存.Enabled());
    EXPECT_FALSE(w.储存修改.Enabled());
}

TEST_F(RepairEntryTest, NoDoubleQuoteTypedOrPastedReachesTheFile) {
    维修视窗& w = openPanel();
    for (forms::TextBox* field : {&w.送修人, &w.电话, &w.送修商品, &w.故障现象, &w.备注}) {
        // One quote arrives by key and one by paste, at the join of the two letters: a" and then
        // "b must leave ab.
        typeInto(*field, "a\"");
        pasteFromMenu(*field, "\"b");
    }
    messages.expect("完成新增维修客户资料");
    click(w.新增储存);
    runLoader(w);
    // The place drops a typed or pasted quote in the box already.
    w.selectedRepair = 0;
    // The loader has closed the panel, so the completion state is set up by hand: row 0, which is
    // the order just saved, with the panel at the greater height.
    w.新增维修窗.setHeight(5370);
    w.新增维修窗.setVisible(true);
    typeInto(w.修理位置, "c\"");
    pasteFromMenu(w.修理位置, "\"d");
    EXPECT_EQ(w.修理位置.Text(), "cd");
    w.修好日期.setText("2026年12月12日");
    messages.expect("完成商品维修完成记录");
    click(w.修好储存);
    // The completed order has its status as a quoted "1", and the fees, which nobody typed, are
    // written as "0". The comparison is by bytes in the code page, so a stray quote anywhere would
    // show.
    EXPECT_EQ(fileBytes(), gbk("\"1\",\"ab\",\"ab\",\"\",\"ab\",\"\",\"ab\",\"ab\",\"2026年12月12日\","
                               "\"2026年12月12日\",\"0\",\"0\",\"cd\",\"\",30\r\n"));
}

// ---- The goods picker ----

TEST_F(RepairEntryTest, ThePickerWalksCategoryNameAndSpec) {
    // X stands under both A and B, and twice under A, so the lists show where duplicates are
    // merged and which level filters by what. Y has an empty spec.
    setStockKeys({{"A", "X", "s1"}, {"B", "X", "s2"}, {"A", "X", "s3"}, {"A", "Y", ""}});
    维修视窗& w = openPanel();
    typeInto(w.送修商品, "abc");
    w.日期框.setVisible(true);
    click(w.送修商品);
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_TRUE(w.历史清单框.Visible());
    EXPECT_EQ(listed(w.历史清单), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择、维修商品种类");
    EXPECT_EQ(w.历史清单框.Left(), 480);
    EXPECT_EQ(w.历史清单框.Top(), 3240);
    EXPECT_EQ(w.历史清单.Width(), numberOf(w.历史宽度.Tag()) + 360);
    EXPECT_EQ(w.历史清单框.Width(), w.历史清单.Width() + 240);
    // Guards the two sums above: a tag of zero would satisfy them without any text having been
    // measured.
    EXPECT_GT(numberOf(w.历史宽度.Tag()), 0);
    w.送修商品.setSelStart(3);  // the caret at the end of abc

    clickItem(w.历史清单, 0);
    EXPECT_EQ(listed(w.历史清单), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择、维修商品名称");
    EXPECT_EQ(w.历史清单框.Tag(), "A");
    clickItem(w.历史清单, 0);
    // s2 belongs to category B and is still offered after A was picked, since the last list looks
    // at the name and not at the category.
    EXPECT_EQ(listed(w.历史清单), (std::vector<std::string>{"s1", "s2", "s3"}));  // by the name alone
    EXPECT_EQ(w.操纵说明1.Caption(), "请选择、维修商品规格");
    clickItem(w.历史清单, 0);
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.送修商品.Text(), "abcA_X_s1");
    EXPECT_EQ(w.历史清单.Tag(), "4");

    w.送修商品.setText("");
    click(w.送修商品);
    clickItem(w.历史清单, 0);
    // With no spec to choose, the picker closes after the second level and adds no "_" behind the
    // name.
    clickItem(w.历史清单, 1);  // Y has no spec
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.送修商品.Text(), "A_Y");
}

TEST_F(RepairEntryTest, KeysGoOnIntoTheGoodsFieldBehindEveryPick) {
    setStockKeys({{"A", "X", "s1"}});
    维修视窗& w = openPanel();
    typeInto(w.送修商品, "abc");
    click(w.送修商品);
    w.送修商品.setSelStart(3);
    clickItem(w.历史清单, 0);
    typeText(w, "1");
    clickItem(w.历史清单, 0);
    typeText(w, "2");
    clickItem(w.历史清单, 0);
    EXPECT_FALSE(w.历史清单框.Visible());
    typeText(w, "3");
    // Each pick goes in at the caret at once, with "_" before the second and third part: abc, A,
    // 1, _X, 2, _s1, 3. The keys reach the box only if a click in the list gives the focus back to
    // it.
    EXPECT_EQ(w.送修商品.Text(), "abcA1_X2_s13");
    EXPECT_EQ(w.备注.Text(), "");
}

// The goods box is one line of its face high, and the "_" between the
// picked parts lies on its lowest pixel row: with the box's focus frame
// shown, the "_" still shows (the frame lies under the text).
TEST_F(RepairEntryTest, TheUnderscoresBetweenPickedPartsShowInTheFocusedGoodsBox) {
    setStockKeys({{"罐头", "旺福低脂鱼罐头", "425g"}});
    维修视窗& w = openPanel();
    click(w.送修商品);
    for (int level = 0; level < 3; ++level) clickItem(w.历史清单, 0);
    ASSERT_EQ(w.送修商品.Text(), "罐头_旺福低脂鱼罐头_425g");
    ASSERT_TRUE(w.送修商品.hasFocus());
    const double height = w.送修商品.Height(), width = w.送修商品.Width();
    const double lowestRow = forms::kTwipsPerPixel;
    // Measures the ink in the bottom pixel row alone. The same text with blanks is measured next,
    // so the focus frame and the characters cancel out and the difference is the underscores.
    const int withUnderscores = forms::testing::shownInk(w.送修商品, 0, height - lowestRow, width, lowestRow);
    w.送修商品.setText("罐头 旺福低脂鱼罐头 425g");
    const int withBlanks = forms::testing::shownInk(w.送修商品, 0, height - lowestRow, width, lowestRow);
    EXPECT_GE(withUnderscores - withBlanks, 4) << "the lowest row shows no underscore";
}

TEST_F(RepairEntryTest, WithoutStockThePickerStaysHiddenAndTheHintStays) {
    维修视窗& w = openPanel();
    // Sets a known hint first, so that it can be seen to stay when the picker has nothing to
    // offer.
    click(w.电话);
    click(w.送修商品);
    EXPECT_FALSE(w.历史清单框.Visible());
    EXPECT_EQ(w.历史清单.ListCount(), 0);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入: 联系电话，商品维修好后可方便联系");
}

// ---- One whole intake ----

TEST_F(RepairEntryTest, AWholeIntakeIsSavedToTheFileAndShownOnTheBoard) {
    setStockKeys({{"家电", "电视", "32寸"}, {"家电", "冰箱", "双门"}});
    维修视窗& w = openPanel();
    // The Enter moves the focus to the phone, which is why the number can be typed into the window
    // without naming a field.
    typeInto(w.送修人, "王小明\r");
    forms::testing::typeText(w, "13800000000");
    click(w.送修商品);
    clickItem(w.历史清单, 0);
    clickItem(w.历史清单, 0);
    clickItem(w.历史清单, 0);
    click(w.商品金额);
    typeInto(w.商品金额, "1999");
    click(w.购买日期);
    mouseUp(w.年字[12]);  // 2016 to 2026
    mouseUp(w.年字[10]);  // 2025
    mouseUp(w.月字[3]);
    // The cells count from 0 with Sunday first, so a Saturday the 1st lies in cell 6 and the 5th
    // in cell 10. This click also closes the calendar.
    click(w.日期字[10]);  // 1 March 2025 is a Saturday: the 5th
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_EQ(w.购买日期.Text(), "2025年3月5日");
    // The fault is the last of the four required fields, so the save button is enabled from here
    // on.
    typeInto(w.故障现象, "无画面");
    typeInto(w.备注, "遥控器一起");
    messages.expect("完成新增维修客户资料");
    click(w.新增储存);
    EXPECT_EQ(messages.shown()[0].title, "完成提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(w.新增维修.Picture().sameAs(w.新增图1.Picture()));
    // A new order starts with an unquoted 0, and its completion fields are written as empty quoted
    // texts, so the line has as many fields as a completed one.
    EXPECT_EQ(fileBytes(), gbk("0,\"王小明\",\"13800000000\",\"2025年3月5日\",\"家电_电视_32寸\",\"1999\",\"无画面\",\"遥控器一起\",\"2026年12月12日\","
                               "\"\",\"\",\"\",\"\",\"\",50\r\n"));
    // The save leaves the loader enabled, and the board is checked only after it has run and read
    // the file back.
    ASSERT_TRUE(w.读取会员资料.Enabled());
    runLoader(w);
    EXPECT_FALSE(w.新增维修窗.Visible());
    EXPECT_TRUE(w.维修窗B.Visible());
    EXPECT_EQ(w.送修字B[0].Text(), "家电_电视_32寸");
    EXPECT_EQ(w.送修字C[0].Text(), "无画面");
    EXPECT_EQ(w.送修字A[0].Caption(), "12月12日");
    // Registered today, so the order has waited 0 days; the date beside it is shown without its
    // year.
    EXPECT_EQ(w.送修字D[0].Caption(), "0 天");
}

}  // namespace
}  // namespace tallyro
