// The members window's entry panel as the user works it: the two modes with
// their pictures, the fields' key rules, Enter and hints, the two date
// pickers, saving a new member, storing a change, and closing the panel.
#include <array>

#include "member_window_fixture.h"
#include "platform/codepage.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::composeText;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::pasteWithKeys;
using forms::testing::typeInto;
using test::gbk;
using test::memberLine;

// Part of the refusal message that a save and a change both give when the member's name is empty;
// the two refusal tests below expect it.
constexpr const char* kNameRequired = "会员姓名一定要输入";

// The tests write the member file first and open the window after it, since the window takes its
// list from the file as it stands then. Today counts as 12 December 2026 throughout, in the panel,
// the pickers and the saved lines.
class MemberEntryTest : public test::MemberWindowTest {
protected:
    // The window over a file of two members, 甲 and 乙.
    会员视窗& openTwo() {
        // 甲 fills nearly all of the fields and 乙 leaves most at their defaults, so a test can pick
        // a full or a sparse member. 甲 is row 0 of the file and 乙 row 1.
        writeMembers({{.card = "A1", .date = "2020年5月6日", .spent = "88.5", .name = "甲", .phone = "0912",
                       .redeemed = "4", .remark = "好客"},
                      {.card = "B2", .date = "2021年6月7日", .name = "乙"}});
        return open();
    }
    // The modify mode on the member at list line `line`.
    static void modify(会员视窗& w, int line) {
        clickItem(w.现有客户清单, line);
        click(w.修改会员);
    }
    static std::vector<std::string> items(const forms::ListBox& list) { return lines(list); }
};

// ---- Modes ----

TEST_F(MemberEntryTest, AddModeEmptiesThePanelDatesItTodayAndLeavesTheListUnchosen) {
    会员视窗& w = openTwo();
    // A chosen line and an open keypad give the add mode something to undo; without them the
    // checks for no choice and a hidden keypad would pass on the starting state.
    clickItem(w.现有客户清单, 1);
    w.数字框.setVisible(true);
    click(w.新增会员);
    // 功能选项 holds the mode: index 0 is adding and index 1 is modifying, and at most one of them is
    // expected to be set.
    EXPECT_TRUE(w.功能选项[0].Value());
    EXPECT_FALSE(w.功能选项[1].Value());
    EXPECT_TRUE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.客户储存.Visible());
    EXPECT_FALSE(w.客户修改.Visible());
    // The spending and redeemed boxes stay hidden here because a new member starts with both at 0,
    // whatever the boxes hold.
    EXPECT_FALSE(w.消费金额.Visible());
    EXPECT_FALSE(w.已兑点数.Visible());
    EXPECT_FALSE(w.快速查询窗.Visible());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_TRUE(shows(w.新增会员, "新增图2"));
    EXPECT_TRUE(shows(w.修改会员, "修改灰"));
    EXPECT_TRUE(shows(w.删除, "删除灰"));
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 会员客户 基本资料");
    EXPECT_EQ(w.现有客户清单.ListIndex(), -1);
    EXPECT_EQ(w.登记日期.Text(), "2026年12月12日");
    for (forms::TextBox* box : {&w.会员卡号, &w.消费金额, &w.已兑点数, &w.会员姓名, &w.电话, &w.生日, &w.地址, &w.备注})
        EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(w.ActiveControl(), &w.会员姓名);

    // Clearing the list's choice left the add mode set: a name enables the save.
    EXPECT_FALSE(w.客户储存.Enabled());
    typeInto(w.会员姓名, "丙");
    EXPECT_TRUE(w.客户储存.Enabled());
    // setText changes the box without any key, so the save button has to follow the text itself
    // and not the key presses.
    w.会员姓名.setText("");
    EXPECT_FALSE(w.客户储存.Enabled());
}

TEST_F(MemberEntryTest, ModifyModeFillsThePanelFromTheChosenMemberAndShowsTheNumbers) {
    会员视窗& w = openTwo();
    modify(w, 2);  // 甲, the first in the file
    EXPECT_TRUE(w.功能选项[1].Value());
    EXPECT_TRUE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.客户修改.Visible());
    EXPECT_FALSE(w.客户储存.Visible());
    EXPECT_TRUE(w.消费金额.Visible());
    EXPECT_TRUE(w.已兑点数.Visible());
    EXPECT_TRUE(shows(w.新增会员, "新增图1"));
    EXPECT_TRUE(shows(w.修改会员, "修改图2"));
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入要修改的 客户资料");
    EXPECT_EQ(w.会员姓名.Text(), "甲");
    // The figure appears as the file stores it; it is tidied only when a change is stored.
    EXPECT_EQ(w.消费金额.Text(), "88.5");
    EXPECT_EQ(w.已兑点数.Text(), "4");
    EXPECT_EQ(w.登记日期.Text(), "2020年5月6日");
    EXPECT_EQ(w.ActiveControl(), &w.会员姓名);
}

TEST_F(MemberEntryTest, TheSpendingAndRedeemedCaptionsShowOnlyWithTheirBoxes) {
    会员视窗& w = openTwo();
    forms::Label& spending = w.栏位标签[5];
    forms::Label& redeemed = w.栏位标签[6];
    // The labels are reached by index, so their captions are asserted first: if the order of the
    // labels changes, the test stops here and does not go on to check two unrelated captions.
    ASSERT_EQ(spending.Caption(), "消费金额");
    ASSERT_EQ(redeemed.Caption(), "已兑点数");
    click(w.新增会员);
    EXPECT_FALSE(spending.Visible()) << "a caption beside nothing";
    EXPECT_FALSE(redeemed.Visible());
    modify(w, 2);
    EXPECT_TRUE(spending.Visible());
    EXPECT_TRUE(redeemed.Visible());
    // The second visit to the add mode matters most: the captions have been shown by the modify
    // mode in between and must be hidden again, not merely start out hidden.
    click(w.新增会员);
    EXPECT_FALSE(spending.Visible());
    EXPECT_FALSE(redeemed.Visible());
}

TEST_F(MemberEntryTest, InModifyModeTheNameTakesNoKeyAndSaysWhy) {
    会员视窗& w = openTwo();
    modify(w, 1);
    // The name has two guards. The key rule drops a typed key and gives a hint, and the change
    // rule restores the stored name when text arrives without keys, as setText does below.
    typeInto(w.会员姓名, "x");
    EXPECT_EQ(w.会员姓名.Text(), "乙");
    EXPECT_EQ(w.操纵说明1.Caption(), "已经建立好的会员姓名是不能修改的，以免无法查询消费资料");
    w.会员姓名.setText("别的名字");  // a change that does get in is put back
    EXPECT_EQ(w.会员姓名.Text(), "乙");
    // A click on the name gives a hint of its own, worded a little differently from the one for a
    // refused key.
    click(w.会员姓名);
    EXPECT_EQ(w.操纵说明1.Caption(), "已经建立好的姓名，是不能修改的，以免无法查询消费资料");
    // Enter is exempt from the refusal, so the keys can still leave the box and go on to the
    // phone.
    typeInto(w.会员姓名, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.电话);
    // The name box is not empty here, yet the add mode's save button stays off: a name enables it
    // only while adding.
    EXPECT_FALSE(w.客户储存.Enabled());
}

TEST_F(MemberEntryTest, ClosingThePanelSavesNothingAndKeepsTheText) {
    会员视窗& w = openTwo();
    clickItem(w.现有客户清单, 1);
    click(w.新增会员);
    typeInto(w.会员姓名, "丙");
    // The year list is shown by hand, so that its being hidden below is the work of the close
    // button.
    w.年.setVisible(true);
    mouseMove(w.关闭新增);
    EXPECT_TRUE(shows(w.关闭新增, "关闭亮"));
    // The button goes dark again through a move over the picture around it, so the background has
    // to handle the pointer as well as the button.
    mouseMove(w.新增底图);
    EXPECT_TRUE(shows(w.关闭新增, "关闭暗"));
    // The press alone closes the panel; no release is sent.
    mouseDown(w.关闭新增);
    EXPECT_FALSE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.快速查询窗.Visible());
    EXPECT_FALSE(w.年.Visible());
    EXPECT_FALSE(w.功能选项[0].Value());
    EXPECT_TRUE(shows(w.新增会员, "新增图1"));
    EXPECT_EQ(w.会员姓名.Text(), "丙");
    EXPECT_EQ(w.memberCount, 2);
    // This timer reloads the member file. It stays off because closing wrote nothing and the list
    // is still current.
    EXPECT_FALSE(w.读取会员资料.Enabled());
}

// ---- Fields ----

TEST_F(MemberEntryTest, TheBoxesKeepTheirLimitsAndInputMethods) {
    会员视窗& w = openTwo();
    // Each row gives a box, its limit in characters and whether an input method may be used in it.
    // The boxes for plain figures and codes have it off; the name, address and remark need it for
    // Chinese text.
    const struct {
        forms::TextBox* box;
        int maxLength;
        bool inputMethod;
    } cases[] = {
        {&w.会员卡号, 50, false}, {&w.登记日期, 50, true}, {&w.消费金额, 25, false}, {&w.已兑点数, 25, false},
        {&w.会员姓名, 10, true},  {&w.电话, 25, false},    {&w.生日, 50, false},    {&w.地址, 50, true},
        {&w.备注, 200, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.box->MaxLength(), c.maxLength) << c.box->Name();
        // The limit counts characters. Counted in bytes, ten would hold only five Chinese
        // characters of the name, as each takes two in GBK.
        EXPECT_FALSE(c.box->maxLengthInBytes()) << c.box->Name();
        EXPECT_EQ(c.box->inputMethodEnabled(), c.inputMethod) << c.box->Name();
    }
    EXPECT_TRUE(w.备注.MultiLine());
    // Locked boxes take no typing, so a user's date comes from the pickers, while the code can
    // still set the text.
    EXPECT_TRUE(w.登记日期.Locked());
    EXPECT_TRUE(w.生日.Locked());
    click(w.新增会员);
    // Twelve characters are typed and the first ten stay; the last two are dropped, not the whole
    // entry.
    typeInto(w.会员姓名, "一二三四五六七八九十十一");
    EXPECT_EQ(w.会员姓名.Text(), "一二三四五六七八九十");
}

TEST_F(MemberEntryTest, EachBoxKeepsItsKeyRule) {
    // The order of the kinds is the order of the entries in `kept`, which is indexed by them; a
    // new kind needs its place in both and in the switch.
    enum Kind { Quote, CtrlV, Letter, Composed, Point, Digit };
    struct Case {
        // A pointer to member lets the table stand before the window is open; it is bound to the
        // real box in the loop.
        forms::TextBox 会员视窗::*box;
        std::array<const char*, 6> kept;  // what each kind leaves in the empty box
    };
    // A quote is refused everywhere because the file puts its text fields between quotes. Card and
    // phone take letters but no composed text, address and remark take both, the spending takes
    // digits and a point, and the redeemed points take digits alone.
    const Case cases[] = {
        {&会员视窗::会员卡号, {"", "", "a", "", ".", "7"}}, {&会员视窗::电话, {"", "", "a", "", ".", "7"}},
        {&会员视窗::地址, {"", "", "a", "中文", ".", "7"}}, {&会员视窗::备注, {"", "", "a", "中文", ".", "7"}},
        {&会员视窗::消费金额, {"", "", "", "", ".", "7"}},  {&会员视窗::已兑点数, {"", "", "", "", "", "7"}},
    };
    会员视窗& w = openTwo();
    // The modify mode is needed because the spending and redeemed boxes are shown only there, and
    // the loop has to give them the focus.
    modify(w, 1);
    for (const auto& c : cases) {
        forms::TextBox& box = w.*c.box;
        for (int kind = Quote; kind <= Digit; ++kind) {
            // Each kind starts from an empty box, so what is left afterwards comes from that kind
            // alone.
            box.setText("");
            // The paste goes to the window and not to a named box, so the box must hold the focus
            // to receive it.
            box.SetFocus();
            switch (kind) {
                case Quote: typeInto(box, "\""); break;
                case CtrlV: pasteWithKeys(w, "贴上"); break;
                case Letter: typeInto(box, "a"); break;
                case Composed: composeText(box, "中文"); break;
                case Point: typeInto(box, "."); break;
                case Digit: typeInto(box, "7"); break;
            }
            EXPECT_EQ(box.Text(), c.kept[static_cast<std::size_t>(kind)]) << box.Name() << " kind " << kind;
        }
    }
}

TEST_F(MemberEntryTest, EnterMovesOnAsEachBoxSays) {
    会员视窗& w = openTwo();
    click(w.新增会员);
    // Each pair is the box where Enter is typed and the control expected to have the focus
    // afterwards; the same box twice means that Enter does not move on. The birthday is left out
    // because Enter opens its picker, which has its own test below.
    const struct {
        forms::TextBox* from;
        forms::Control* to;
    } chain[] = {
        {&w.会员卡号, &w.会员姓名}, {&w.会员姓名, &w.电话}, {&w.电话, &w.生日},
        {&w.地址, &w.地址},  // the save button waits for a name
        {&w.备注, &w.备注},
    };
    for (const auto& step : chain) {
        typeInto(*step.from, "\r");
        EXPECT_EQ(w.ActiveControl(), step.to) << step.from->Name();
    }
    // The file's bytes are kept to show that Enter in the address only moves to the save button: a
    // pressed button would have added a line for 丙.
    const std::string before = fileBytes();
    typeInto(w.会员姓名, "丙");
    typeInto(w.地址, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.客户储存);  // focused, not pressed
    EXPECT_EQ(fileBytes(), before);

    // In the modify mode the same Enter leads to the other button, the one that stores a change.
    modify(w, 1);
    typeInto(w.地址, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.客户修改);
    typeInto(w.已兑点数, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.已兑点数);
}

TEST_F(MemberEntryTest, EachBoxSelectsItsTextOnTheFocusButTheDates) {
    会员视窗& w = openTwo();
    modify(w, 2);
    for (forms::TextBox* box : {&w.会员卡号, &w.会员姓名, &w.电话, &w.地址, &w.备注, &w.消费金额, &w.已兑点数}) {
        // The focus is parked in the registration date first, so that every SetFocus below is a
        // real arrival and runs the box's focus handling.
        w.登记日期.SetFocus();
        box->SetFocus();
        EXPECT_EQ(box->SelStart(), 0) << box->Name();
        // The selection is measured in characters: 好客 gives 2, however many bytes it takes.
        EXPECT_EQ(box->SelLength(), static_cast<int>(charCount(box->Text()))) << box->Name();
    }
}

TEST_F(MemberEntryTest, ClicksSetTheirHintsAndHideWhatEachHides) {
    会员视窗& w = openTwo();
    click(w.新增会员);
    // The two flags say what a click on the box puts away: the keypad, and the three date lists.
    // The name and the two number boxes leave the keypad open, while every box of the table closes
    // the lists.
    const struct {
        forms::Control* box;
        const char* hint;
        bool hidesKeypad, hidesLists;
    } cases[] = {
        {&w.会员卡号, "请输入: 会员卡号，若无会员卡或刷卡机可不用输入 (不需要可不输入)", true, true},
        {&w.会员姓名, "请输入: 姓名", false, true},
        {&w.电话, "请输入: 联系电话，若有输入在结帐时可方便查询", true, true},
        {&w.地址, "请输入: 联系地址 (不需要可不输入)", true, true},
        {&w.备注, "请输入: 备注资料 (不需要可不输入)", true, true},
        {&w.消费金额, "客人，所有消费金额都会在此累积，若无错误不需要修改", false, true},
        {&w.已兑点数, "客人，已经兑换点数，若无错误不需要修改", false, true},
        // A click on the panel itself leaves the focus in the keypad's box,
        // and the keypad open on it.
        {&w.新增客户窗, "", false, false},
    };
    for (const auto& c : cases) {
        // The keypad and the lists are shown again for every case, since the click before may have
        // hidden them.
        w.数字框.setVisible(true);
        for (forms::ListBox* list : {&w.年, &w.月, &w.日}) list->setVisible(true);
        // The add mode hides the spending and redeemed boxes, so they are shown by hand to be
        // clicked.
        c.box->setVisible(true);
        click(*c.box);
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint) << c.hint;
        EXPECT_EQ(w.数字框.Visible(), !c.hidesKeypad) << c.hint;
        // Where the lists are to be hidden, all three must be; where they may stay, one still
        // visible is enough for this check.
        EXPECT_EQ(w.年.Visible() || w.月.Visible() || w.日.Visible(), !c.hidesLists) << c.hint;
    }
}

// ---- Date pickers ----

TEST_F(MemberEntryTest, TheRegistrationPickerListsTheYearsFrom2000AndTheBirthdayPickerUpTo15YearsAgo) {
    会员视窗& w = openTwo();
    click(w.新增会员);
    w.数字框.setVisible(true);
    click(w.登记日期);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入: 登记日期");
    EXPECT_FALSE(w.数字框.Visible());
    // dateTarget says which box the chosen day goes to: 1 for the registration date, 2 for the
    // birthday and 0 while no picker is open.
    EXPECT_EQ(w.dateTarget, 1);
    std::vector<std::string> years = items(w.年);
    // Both ends count: 2000 to 2026 makes 27 lines, and a line's index is the year less 2000.
    ASSERT_EQ(years.size(), 27u);
    EXPECT_EQ(years.front(), "2000年");
    EXPECT_EQ(years.back(), "2026年");
    for (forms::ListBox* list : {&w.年, &w.月, &w.日}) {
        EXPECT_TRUE(list->Visible());
        EXPECT_EQ(list->Top(), 2400);
    }
    EXPECT_EQ(w.年.Left(), w.登记日期.Left());
    // Each list starts 15 units inside the right edge of the one before it, so the three overlap
    // slightly and leave no gap.
    EXPECT_EQ(w.月.Left(), w.年.Left() + w.年.Width() - 15);
    EXPECT_EQ(w.日.Left(), w.月.Left() + w.月.Width() - 15);
    EXPECT_EQ(items(w.月).size(), 12u);
    EXPECT_EQ(items(w.日).front(), "1日");
    // With no month chosen yet the day list offers all 31 days.
    EXPECT_EQ(items(w.日).size(), 31u);

    // The birthday is clicked while the registration picker is still open; the same three lists
    // are refilled, moved and aimed at the other box.
    click(w.生日);
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入: 生日日期 (不需要可不输入)");
    EXPECT_EQ(w.dateTarget, 2);
    years = items(w.年);
    EXPECT_EQ(years.front(), "1940年");
    // 2026 less 15 is 2011, and 1940 to 2011 with both ends makes 72 lines.
    EXPECT_EQ(years.back(), "2011年");
    EXPECT_EQ(years.size(), 72u);
    EXPECT_EQ(w.年.Left(), w.生日.Left() + w.生日.Width() + 360);
}

TEST_F(MemberEntryTest, FebruaryHas29DaysIn2024And28In2023AndTheChosenDayFillsTheBox) {
    会员视窗& w = openTwo();
    click(w.新增会员);
    click(w.登记日期);
    // Index 23 is 2000 + 23, and month index 1 is the second month; 2023 is no leap year, so the
    // days drop to 28.
    clickItem(w.年, 23);  // 2023年
    clickItem(w.月, 1);   // 2月
    EXPECT_EQ(items(w.日).size(), 28u);
    // Only the year changes here, so the days must be counted again on a year's choice as well as
    // on a month's.
    clickItem(w.年, 24);  // 2024年
    EXPECT_EQ(items(w.日).size(), 29u);
    EXPECT_EQ(items(w.日).back(), "29日");
    clickItem(w.日, 28);
    EXPECT_EQ(w.登记日期.Text(), "2024年2月29日");
    EXPECT_EQ(w.dateTarget, 0);
    // The day is unchosen once it has been used, so the next picker opens without a day.
    EXPECT_EQ(w.日.ListIndex(), -1);
    for (forms::ListBox* list : {&w.年, &w.月, &w.日}) EXPECT_FALSE(list->Visible());

    click(w.生日);  // the month keeps its choice, the days their count
    EXPECT_EQ(w.月.ListIndex(), 1);
    // The 29 days still come from February 2024, although the year list has been refilled and has
    // no choice.
    EXPECT_EQ(items(w.日).size(), 29u);
    clickItem(w.年, 0);
    clickItem(w.日, 4);
    EXPECT_EQ(w.生日.Text(), "1940年2月5日");
    EXPECT_EQ(w.登记日期.Text(), "2024年2月29日");
}

TEST_F(MemberEntryTest, ADayChosenWithoutYearOrMonthIsIgnored) {
    会员视窗& w = openTwo();
    click(w.新增会员);
    click(w.登记日期);  // the year list is new: nothing chosen in it
    clickItem(w.日, 4);
    EXPECT_EQ(w.登记日期.Text(), "2026年12月12日");
    // The lists stay open and the target stays set, so the user can still choose a year and a
    // month and then the day.
    EXPECT_TRUE(w.日.Visible());
    EXPECT_EQ(w.dateTarget, 1);
}

TEST_F(MemberEntryTest, InModifyModeTheRegistrationDateStaysButTheBirthdayCanBeChosen) {
    会员视窗& w = openTwo();
    modify(w, 1);
    click(w.登记日期);
    EXPECT_EQ(w.操纵说明1.Caption(), "已经建立好的登记日期是不能修改的，以免无法查询消费资料");
    EXPECT_FALSE(w.年.Visible());
    // The block is on the registration date alone: the same lists open for the birthday, with the
    // target set to 2.
    click(w.生日);
    EXPECT_TRUE(w.年.Visible());
    EXPECT_EQ(w.dateTarget, 2);
}

// A member entered by keys alone: Enter in the phone goes to the birthday,
// Enter there opens its picker, Down goes into the years, the cursor moves
// without choosing, Enter chooses in each list and Tab goes on to the next;
// the day chosen closes the lists, uncovering the address, where the keys
// go on.  The saved line holds the birthday.
TEST_F(MemberEntryTest, ABirthdayIsChosenByKeysAloneAndSaved) {
    会员视窗& w = openTwo();
    const std::string before = fileBytes();
    click(w.新增会员);
    forms::testing::activateWindow(w);
    ASSERT_EQ(w.ActiveControl(), &w.会员姓名);
    // Typing goes to whatever has the focus: "li" fills the name, Enter moves to the phone, "0912"
    // fills that and Enter reaches the birthday.
    forms::testing::typeAsTheSystemDoes(w, "li\r0912\r");
    ASSERT_EQ(w.ActiveControl(), &w.生日);
    forms::testing::typeAsTheSystemDoes(w, "\r");
    ASSERT_TRUE(w.年.isShowing());
    // The month list has to overlap the address here, or reaching the address at the end would not
    // show that the lists had been closed over it.
    EXPECT_TRUE(forms::testing::rectOnWindow(w.月).meets(forms::testing::rectOnWindow(w.地址)));
    forms::testing::pressKey(w, forms::key::Down);
    EXPECT_EQ(w.ActiveControl(), &w.年);
    for (int line = 0; line < 50; ++line) forms::testing::pressKey(w, forms::key::Down);
    EXPECT_EQ(w.年.ListIndex(), -1) << "the cursor moved and chose";
    forms::testing::typeAsTheSystemDoes(w, "\r");  // 1990年
    forms::testing::pressTab(w);
    EXPECT_EQ(w.ActiveControl(), &w.月);
    for (int line = 0; line < 4; ++line) forms::testing::pressKey(w, forms::key::Down);
    forms::testing::typeAsTheSystemDoes(w, "\r");  // 5月
    forms::testing::pressTab(w);
    EXPECT_EQ(w.ActiveControl(), &w.日);
    ASSERT_EQ(items(w.日).size(), 31u);
    for (int line = 0; line < 14; ++line) forms::testing::pressKey(w, forms::key::Down);
    // The space key chooses a line just as Enter does.
    forms::testing::typeAsTheSystemDoes(w, " ");  // 15日
    EXPECT_EQ(w.生日.Text(), "1990年5月15日");
    EXPECT_FALSE(w.年.isShowing() || w.月.isShowing() || w.日.isShowing());
    EXPECT_EQ(w.ActiveControl(), &w.地址);
    EXPECT_TRUE(forms::testing::focusShownInFront(w));
    forms::testing::typeAsTheSystemDoes(w, "abc\r");
    ASSERT_EQ(w.ActiveControl(), &w.客户储存);
    messages.expect("完成新增会员客户资料");
    // Enter in the address only brought the focus to the button; the space presses it, so the
    // expected message is queued first.
    forms::testing::typeAsTheSystemDoes(w, " ");
    EXPECT_EQ(fileBytes(), before + gbk("\"\",\"2026年12月12日\",0,\"li\",\"0912\",\"1990年5月15日\",\"abc\",0,"
                                        "\"\",\"\",\"\"\r\n"));
}

// Esc closes the birthday's lists from its box or from a list, the box
// keeping the focus.  Tab goes through the lists from the box (or from the
// first list, entered by Down) and past the day closes them, on to the
// address they covered.
TEST_F(MemberEntryTest, EscAndTabCloseTheBirthdaysLists) {
    会员视窗& w = openTwo();
    click(w.新增会员);
    forms::testing::activateWindow(w);
    for (const bool fromAList : {false, true}) {
        // Esc leaves the focus in the birthday box, so the second round shows that a click opens
        // the lists again without the focus arriving anew.
        forms::testing::systemClick(w.生日);
        ASSERT_TRUE(w.年.isShowing());
        if (fromAList) forms::testing::pressKey(w, forms::key::Down);
        forms::testing::typeAsTheSystemDoes(w, "\x1b");
        EXPECT_FALSE(w.年.isShowing() || w.月.isShowing() || w.日.isShowing());
        EXPECT_EQ(w.ActiveControl(), &w.生日);
        EXPECT_TRUE(forms::testing::focusShownInFront(w));
    }
    for (const bool fromAList : {false, true}) {
        forms::testing::systemClick(w.生日);
        ASSERT_TRUE(w.年.isShowing());
        std::vector<const forms::Control*> reached;
        // Down already stands in the year list, which is recorded as the first stop. From the box
        // it takes four Tabs and from the list three, and both record the same four controls.
        if (fromAList) {
            forms::testing::pressKey(w, forms::key::Down);
            reached.push_back(w.ActiveControl());
        }
        // Six presses are more than the way needs; the cap ends the loop if the lists fail to
        // close.
        for (int press = 0; press < 6 && w.年.isShowing(); ++press) {
            forms::testing::pressTab(w);
            reached.push_back(w.ActiveControl());
        }
        EXPECT_EQ(reached, (std::vector<const forms::Control*>{&w.年, &w.月, &w.日, &w.地址}));
        EXPECT_FALSE(w.年.isShowing() || w.月.isShowing() || w.日.isShowing());
        EXPECT_TRUE(forms::testing::focusShownInFront(w));
    }
}

// ---- Saving a new member ----

TEST_F(MemberEntryTest, SavingCleansTheTextAppendsTheMemberAndResetsThePanel) {
    会员视窗& w = openTwo();
    const std::string before = fileBytes();
    click(w.新增会员);
    w.会员卡号.setText("C,3\"");
    w.会员姓名.setText("王 小,明\"");
    w.电话.setText("02 555");
    w.生日.setText("1990年1月1日 ,\"");
    w.地址.setText("台北, 市");
    w.备注.setText("第一行\r\n第二,行");
    // The figures in the two hidden boxes are ignored: the new line gets a bare 0 for both the
    // spending and the redeemed points.
    w.消费金额.setText("99");
    w.已兑点数.setText("5");
    messages.expect("完成新增会员客户资料");
    click(w.客户储存);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Information);
    EXPECT_EQ(fileBytes(), before + gbk("\"C3\",\"2026年12月12日\",0,\"王　小明\",\"02　555\",\"1990年1月1日 ,\",\"台北　市\",0,"
                                        "\"\",\"\",\"第一行　第二行\"\r\n"))
        << "the file is read a line at a time: the remark's line break is saved as an ideographic space";
    EXPECT_EQ(w.操纵说明1.Caption(), "新增( 王　小明 )会员客户资料，在结帐时可以选择此客户进行消费记录");
    EXPECT_FALSE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.快速查询窗.Visible());
    EXPECT_FALSE(w.功能选项[0].Value());
    EXPECT_EQ(w.会员姓名.Text(), "");
    EXPECT_EQ(w.登记日期.Text(), "2026年12月12日");
    EXPECT_TRUE(w.读取会员资料.Enabled());
    runTimers(w);
    EXPECT_EQ(w.memberCount, 3);
    EXPECT_NE(w.现有客户清单.List(1).find("第一行　第二行"), std::string::npos);
    EXPECT_EQ(w.memberTable.rows[2].remark, "第一行　第二行");
}

TEST_F(MemberEntryTest, ANameThatCleaningEmptiesIsRefusedAndNothingIsWritten) {
    // Without a member file the entry panel can be used at once, so no click on 新增会员 is needed.
    会员视窗& w = open();  // no member file yet
    // None of these names is empty as typed, so the save button is enabled; each becomes empty in
    // cleaning. The name must therefore be checked after cleaning, not before it.
    for (const char* name : {",,\"", "\"", ","}) {
        w.会员姓名.setText(name);
        w.电话.setText("1,2");
        messages.expect(kNameRequired);
        click(w.客户储存);
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(messages.shown().back().title, "错误提示");
        EXPECT_EQ(w.电话.Text(), "12");  // the boxes keep their cleaned text
        EXPECT_FALSE(folder.exists(kMemberFile));
        EXPECT_TRUE(w.新增客户窗.Visible());
    }
}

TEST_F(MemberEntryTest, AnEmptyRegistrationDateIsSavedAsToday) {
    会员视窗& w = open();
    typeInto(w.会员姓名, "丙");
    // The box is emptied after the panel had dated it, so today's date in the file is filled in by
    // the save.
    w.登记日期.setText("");
    messages.expect("完成新增会员客户资料");
    click(w.客户储存);
    EXPECT_EQ(fileBytes(), gbk("\"\",\"2026年12月12日\",0,\"丙\",\"\",\"\",\"\",0,\"\",\"\",\"\"\r\n"));
}

TEST_F(MemberEntryTest, AFailedAppendShowsNoCompletionAndLeavesTheFile) {
    会员视窗& w = openTwo();
    const std::string before = fileBytes();
    click(w.新增会员);
    typeInto(w.会员姓名, "丙");
    // Only writes to the member file fail; the fault is taken away right after the click so that
    // it cannot reach later work.
    setWriteFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户.bat");
    click(w.客户储存);
    setWriteFaultForTests(nullptr);
    EXPECT_FALSE(messages.anyShownContaining("完成新增会员客户资料"));
    EXPECT_EQ(fileBytes(), before);
    // The reload is started even though the append failed, so the list goes back to what the file
    // really holds.
    EXPECT_TRUE(w.读取会员资料.Enabled());
    EXPECT_EQ(w.会员姓名.Text(), "丙");  // kept to try again
}

// ---- Storing a change ----

TEST_F(MemberEntryTest, AChangeIsCleanedAndTheWholeFileRewrittenWithItsNumbersTidied) {
    会员视窗& w = openTwo();
    modify(w, 2);  // 甲
    w.会员卡号.setText("A 1,");
    w.电话.setText("");
    w.消费金额.setText("12.50");
    w.已兑点数.setText("");
    w.备注.setText("改\"过");
    w.生日.setText("1 9");
    w.登记日期.setText("");
    messages.expect("完成会员客户资料修改");
    click(w.客户修改);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Information);
    // 乙 comes after 甲 as before: the rewrite keeps the file's order, and a member who was not on
    // the panel keeps his fields.
    EXPECT_EQ(fileBytes(), gbk("\"A　1\",\"2026年12月12日\",\"12.5\",\"甲\",\"\",\"1 9\",\"\",\"0\",0,0,\"改过\"\r\n" +
                               memberLine({.card = "B2", .date = "2021年6月7日", .name = "乙"})));
    EXPECT_FALSE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.读取会员资料.Enabled());
}

// A member the counter wrote last (points redeemed a bare 0), its name
// holding a byte the code page cannot decode: a change of another member
// writes it in the window's form, its name's bytes as they were.
TEST_F(MemberEntryTest, AChangeOfAnotherMemberKeepsTheBytesOfAMemberNobodyChanged) {
    // Decoding this name to text and encoding it again would lose the odd byte, so the test
    // compares bytes and not text.
    const std::string oddName = gbk("张") + "\xFF" + gbk("三");
    folder.writeBytes(kMemberFile, gbk("\"A1\",\"2020年5月6日\",\"88.5\",\"") + oddName +
                                       gbk("\",\"0912\",\"\",\"\",0,\"\",\"\",\"\"\r\n") +
                                       gbk(memberLine({.card = "B2", .date = "2021年6月7日", .name = "乙"})));
    会员视窗& w = open();
    modify(w, 1);  // 乙
    typeInto(w.电话, "0933");
    messages.expect("完成会员客户资料修改");
    click(w.客户修改);
    // In the first line the bare 0 becomes an empty text and the two fields after it become 0. 乙,
    // who was on the panel, gets "0" for his empty redeemed points.
    EXPECT_EQ(fileBytes(), gbk("\"A1\",\"2020年5月6日\",\"88.5\",\"") + oddName +
                               gbk("\",\"0912\",\"\",\"\",\"\",0,0,\"\"\r\n") +
                               gbk(memberLine({.card = "B2", .date = "2021年6月7日", .name = "乙", .phone = "0933",
                                               .redeemed = "0"})));
}

TEST_F(MemberEntryTest, AFailedChangeShowsNoCompletionLeavesTheFileAndReloads) {
    会员视窗& w = openTwo();
    const std::string before = fileBytes();
    modify(w, 1);
    w.电话.setText("0933");
    setWriteFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户.bat");
    click(w.客户修改);
    setWriteFaultForTests(nullptr);
    EXPECT_FALSE(messages.anyShownContaining("完成会员客户资料修改"));
    EXPECT_EQ(fileBytes(), before);
    ASSERT_TRUE(w.读取会员资料.Enabled());
    runTimers(w);
    // The new phone number never reached the file, so after the reload the table must not show it
    // either. Row 1 is 乙.
    EXPECT_EQ(w.memberTable.rows[1].phone, "");
}

TEST_F(MemberEntryTest, AChangeToAMemberStoredWithoutANameIsRefused) {
    writeMembers({{.card = "A1", .name = ""}});
    const std::string before = fileBytes();
    会员视窗& w = open();
    // The name box takes no change in the modify mode, so the user cannot supply the missing name
    // here and the change has to be refused as a whole.
    modify(w, 1);
    messages.expect(kNameRequired);
    click(w.客户修改);
    EXPECT_EQ(fileBytes(), before);
    // Unlike a failed write, a refusal starts no reload, because no write was attempted.
    EXPECT_FALSE(w.读取会员资料.Enabled());
}

}  // namespace
}  // namespace tallyro
