// The members window as a whole: its start and size, loading the member
// file into the list (the limit, a damaged file), the quick search,
// choosing a member, the export, the list print, deleting, and a whole
// visit from the main window's button to the way back.
#include "frame/P_列印.h"
#include "member_window_fixture.h"
#include "platform/number.h"

namespace tallyro {
namespace {

using forms::Clipboard;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::gbk;
using test::Member;
using test::memberLine;

// The limit is spelled out in this text, so a change of kMemberLimit needs a change here as well.
constexpr const char* kFull = "非常抱歉! 本软体最多只能读取 32500 项客户资料，现在读取资料已满";
constexpr const char* kExported = "完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移";

class MemberWindowTest : public test::MemberWindowTest {
protected:
    // A file of `count` members named 会员0, 会员1, ...
    void writeGenerated(int count) {
        std::string file;
        file.reserve(static_cast<std::size_t>(count) * 60);
        // The number in the card and the name is the member's place in the file, counted from 0,
        // so tests can work out which line a card stands on.
        for (int i = 0; i < count; ++i)
            file += memberLine({.card = "C" + std::to_string(i), .spent = "10", .name = "会员" + std::to_string(i)});
        folder.writeBytes(kMemberFile, gbk(file));
    }
};

// ---- Start and size ----

TEST_F(MemberWindowTest, AtStartTheListIsLoadedNewestFirstAndTheMembersCounted) {
    writeMembers({{.card = "A1", .name = "甲"}, {.card = "B2", .name = "乙"}, {.card = "C3", .name = "丙"}});
    // The window is shown by hand because open() comes back with both timers already run, and this
    // test looks at the states in between.
    会员视窗& w = forms::the<会员视窗>();
    w.Show();
    EXPECT_TRUE(w.读取会员资料.Enabled());
    EXPECT_EQ(w.读取会员资料.Interval(), 250);
    EXPECT_FALSE(w.新增客户窗.Visible());
    EXPECT_FALSE(w.功能选项[0].Value());
    EXPECT_FALSE(w.功能选项[1].Value());
    // Loading takes two steps. The first timer reads the file, counts the members, switches itself
    // off and starts 自动排列; the list is complete once that second timer has fired too.
    w.读取会员资料.fire();
    EXPECT_FALSE(w.读取会员资料.Enabled());
    EXPECT_TRUE(w.自动排列.Enabled());
    EXPECT_EQ(w.自动排列.Interval(), 150);
    EXPECT_EQ(w.memberCount, 3);
    EXPECT_EQ(w.总项数.Caption(), "现有会员 3 个");
    EXPECT_EQ(w.总项数2.Caption(), "现有会员 3 个");
    EXPECT_EQ(w.总项数.Left(), w.说明框.Width() - w.总项数.Width() - 120);
    EXPECT_EQ(w.总项数2.Left(), w.总项数.Left() + 10);
    EXPECT_TRUE(w.总项数.Visible());
    w.自动排列.fire();
    EXPECT_FALSE(w.自动排列.Enabled());
    const std::vector<std::string> listed = lines(w.现有客户清单);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].rfind("建档日期", 0), 0u);
    for (auto [line, card] : {std::pair{1, "C3"}, {2, "B2"}, {3, "A1"}})
        EXPECT_NE(listed[static_cast<std::size_t>(line)].find(card), std::string::npos) << line;
    EXPECT_TRUE(w.删除.Picture().sameAs(forms::图库::picture("删除灰")));
    EXPECT_TRUE(w.修改会员.Picture().sameAs(forms::图库::picture("修改灰")));
    EXPECT_TRUE(w.数字框.Picture().sameAs(forms::图库::picture("数字图")));
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &w.兑换窗A, &w.兑换窗B, &w.兑换商品窗, &w.消费历史资料, &w.消费清单, &w.删除或退货,
             &w.数字框, &w.年, &w.月, &w.日})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
}

// With no file there is nothing to choose, so the window goes straight to adding: the date is
// filled in, the name has the focus, and the save button shows but stays disabled while no name is
// typed.
TEST_F(MemberWindowTest, WithoutAMemberFileTheEntryPanelOpensInAddMode) {
    会员视窗& w = open();
    EXPECT_FALSE(w.读取会员资料.Enabled());
    EXPECT_TRUE(w.功能选项[0].Value());
    EXPECT_TRUE(w.新增客户窗.Visible());
    EXPECT_TRUE(w.客户储存.Visible());
    EXPECT_FALSE(w.客户储存.Enabled());
    EXPECT_FALSE(w.快速查询窗.Visible());
    EXPECT_EQ(w.登记日期.Text(), "2026年12月12日");
    EXPECT_EQ(w.ActiveControl(), &w.会员姓名);
}

TEST_F(MemberWindowTest, From1024PixelsTheWindowGrowsAndItsEdgeControlsFollow) {
    会员视窗& small = open();
    EXPECT_EQ(small.Tag(), "1023");
    EXPECT_EQ(small.Width(), 12000);
    EXPECT_EQ(small.Height(), 9000);
    EXPECT_EQ(small.说明框.Top(), 9000 - 390);
    EXPECT_EQ(small.现有客户清单.Width(), 12000 - 480);
    // The small window has to be closed first, so that the next open() loads a new one that takes
    // its size from the changed screen.
    closeWindow();

    forms::setScreenPixels(1024, 768);
    会员视窗& w = open();
    EXPECT_EQ(w.Tag(), "1024");
    EXPECT_EQ(w.Width(), 15000);
    EXPECT_EQ(w.Height(), 10500);
    // A pixel is 15 units, so the screen is 15360 wide and the window is centred at (15360 -
    // 15000) / 2 = 180.
    EXPECT_EQ(w.Left(), (1024 * 15 - 15000) / 2);
    EXPECT_EQ(w.说明框.Top(), 10500 - 390);
    EXPECT_EQ(w.说明框.Width(), 15000 - 90);
    EXPECT_EQ(w.离开.Left(), 15000 - w.离开.Width() - 120);
    EXPECT_EQ(w.列印.Left(), 15000 - w.列印.Width() - 120);
    EXPECT_EQ(w.列印.Top(), w.说明框.Top() - w.列印.Height() - 60);
    EXPECT_EQ(w.转至Excel.Left(), 15000 - w.转至Excel.Width() - 120);
    EXPECT_EQ(w.现有客户清单.Height(), w.列印.Top() - 60 - w.现有客户清单.Top());  // above the print button
    EXPECT_EQ(w.现有客户清单.Width(), 15000 - w.现有客户清单.Left() - 240);
    EXPECT_EQ(w.消费清单.Width(), 15000 - w.消费清单.Left() - 240);
    // The four outlines of the frame follow the new size.
    ASSERT_GE(w.drawOps().size(), 4u);
    // The outline is looked up by its place in the drawing order, so anything drawn before it
    // would shift the index. Its far corner lies 60 inside the window, at 14940 and 10440.
    EXPECT_EQ(w.drawOps()[3].x2, 15000 - 60);
    EXPECT_EQ(w.drawOps()[3].y2, 10500 - 60);
}

// ---- Loading ----

TEST_F(MemberWindowTest, ALoadMixingBareAndQuotedNumbersShowsThemAlike) {
    // Both lines hold the same figures, one mostly bare and the other mostly quoted. The window
    // writes both forms itself, so a file in use can mix them.
    folder.writeBytes(kMemberFile, gbk("\"A1\",\"2026年1月2日\",250,\"甲\",\"\",\"\",\"\",3,\"\",\"\",\"\"\r\n"
                                       "\"A2\",\"2026年1月3日\",\"250\",\"乙\",\"\",\"\",\"\",\"3\",0,0,\"\"\r\n"));
    会员视窗& w = forms::the<会员视窗>();
    // The amount per point must be there before the timers run, because the load works out the
    // points earned: 250 / 100 gives 2 whole points.
    w.兑点金额.setText("100");
    w.Show();
    runTimers(w);
    for (int row : {0, 1}) {
        const MemberRecord& m = w.memberTable.rows[static_cast<std::size_t>(row)];
        EXPECT_EQ(m.amountSpent, "250");
        EXPECT_EQ(m.pointsRedeemed, "3");
        EXPECT_EQ(w.memberTable.pointsEarned[static_cast<std::size_t>(row)], "2");
    }
    // The row after the last member holds the column captions, so the table has one row more than
    // memberCount. Loops over members must stop at the count.
    EXPECT_EQ(w.memberTable.rows[2].pointsRedeemed, "已兑点");
    // The last figure is points earned less points redeemed, 2 - 3 = -1. Each column is padded
    // with blanks before its tab.
    EXPECT_NE(w.转换区.find("250       \t2       \t3       \t-1      \t"), std::string::npos);
}

TEST_F(MemberWindowTest, FilesOf32500And32501MembersBothSayTheLimitAndAModifyKeepsTheLineBeyond) {
    // The message comes as soon as the limit is reached, so a file of exactly 32500 members, which
    // loses nothing, brings it as well.
    for (int count : {kMemberLimit, kMemberLimit + 1}) {
        SCOPED_TRACE(count);
        writeGenerated(count);
        messages.expect(kFull);
        会员视窗& w = open();
        EXPECT_EQ(w.memberCount, kMemberLimit);
        EXPECT_EQ(w.操纵说明1.Caption(), kFull);
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(messages.shown().back().title, "错误提示");
        EXPECT_EQ(w.现有客户清单.ListCount(), kMemberLimit + 1);
        closeWindow();
    }
    // The file of the loop's second pass is still on disk: 32501 lines, the last of them, C32500,
    // never loaded into the table.
    const std::string before = fileBytes();
    const std::string lastLine = gbk(memberLine({.card = "C32500", .spent = "10", .name = "会员32500"}));
    ASSERT_TRUE(before.ends_with(lastLine));

    messages.expect(kFull);
    会员视窗& w = open();
    clickItem(w.现有客户清单, 1);  // the last member read
    ASSERT_EQ(w.selectedMember, kMemberLimit - 1);
    click(w.修改会员);
    w.电话.setText("0912");
    messages.expect("完成会员客户资料修改");
    click(w.客户修改);
    const std::string after = fileBytes();
    // The changed member must come right before the line that was not read. A rewrite from the
    // loaded table alone would drop C32500; the count of line ends below shows that no line went
    // missing or was doubled.
    EXPECT_TRUE(after.ends_with(gbk(memberLine({.card = "C32499", .spent = "10", .name = "会员32499", .phone = "0912", .redeemed = "0"})) +
                                lastLine));
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), kMemberLimit + 1);
}

// Damaged lines 3, 6 and 9 (a stray quote, a line ending inside an opened
// text, a line cut inside a text) are named once an opening; every other
// member is listed, and a modify, an append and a delete of other members
// keep the damaged lines byte for byte.
TEST_F(MemberWindowTest, DamagedLinesAreNamedOnceAndEveryChangeKeepsThem) {
    const std::string file = test::fixtureBytes("members", "damaged-lines-3-6-9.bat");
    folder.writeBytes(kMemberFile, file);
    const std::vector<std::string> lines = test::fileLines(file);
    const auto damagedLinesStay = [&](std::size_t linesLeftOut) {
        const std::vector<std::string> now = test::fileLines(fileBytes());
        for (std::size_t line : {3u, 6u, 9u}) {
            ASSERT_GT(now.size(), line - 1 - linesLeftOut);
            EXPECT_EQ(now[line - 1 - linesLeftOut], lines[line - 1]) << "line " << line;
        }
    };
    messages.expect("会员客户资料档案第 3、6、9 行资料不完整，无法读取，已保留在档案中；其余会员资料照常读取");
    会员视窗& w = open();
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown().back().title, "档案需修复提示");
    EXPECT_EQ(w.memberCount, 9);
    EXPECT_EQ(w.总项数.Caption(), "现有会员 9 个");
    EXPECT_EQ(w.现有客户清单.ListCount(), 10);
    EXPECT_EQ(w.memberTable.rows[6].cardNumber, "88000009");

    clickItem(w.现有客户清单, 3);  // the seventh member, after line 9
    ASSERT_EQ(w.selectedMember, 6);
    click(w.修改会员);
    w.电话.setText("0912");
    messages.expect("完成会员客户资料修改");
    click(w.客户修改);
    runTimers(w);  // the reload names the lines no more
    damagedLinesStay(0);
    EXPECT_EQ(w.memberTable.rows[6].phone, "0912");

    click(w.新增会员);
    typeInto(w.会员姓名, "丁");
    messages.expect("完成新增");
    click(w.客户储存);
    runTimers(w);
    damagedLinesStay(0);
    EXPECT_EQ(w.memberCount, 10);

    // The bottom line of the list is the first line of the file. Deleting it moves each damaged
    // line up by one, hence the 1 passed to the check below.
    clickItem(w.现有客户清单, w.现有客户清单.ListCount() - 1);  // the first member
    ASSERT_EQ(w.selectedMember, 0);
    messages.expect("确定删除", MsgAnswer::Yes);
    click(w.删除);
    runTimers(w);
    damagedLinesStay(1);
    EXPECT_EQ(w.memberCount, 9);
}

TEST_F(MemberWindowTest, AFileThatCannotBeReadIsNotWrittenEither) {
    writeMembers({{.card = "A1", .name = "甲"}});
    const std::string before = fileBytes();
    setReadFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户资料档案无法读取");
    会员视窗& w = open();
    // The fault is lifted before the save, so the refusal below does not come from a second
    // failing read. The window remembers that its load failed and will not write over members it
    // has never seen.
    setReadFaultForTests(nullptr);
    EXPECT_EQ(w.memberCount, 0);
    click(w.新增会员);
    typeInto(w.会员姓名, "乙");
    messages.expect("会员客户资料档案无法读取");
    click(w.客户储存);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(MemberWindowTest, AnEmptyFileLoadsNoMemberAndTheHeaderAlone) {
    folder.writeBytes(kMemberFile, "");
    会员视窗& w = open();
    EXPECT_EQ(w.memberCount, 0);
    EXPECT_EQ(w.现有客户清单.ListCount(), 1);
    EXPECT_EQ(w.总项数.Caption(), "现有会员 0 个");
    // Pressing on a list with nothing but its header draws the selection frame, 15 units outside
    // the list on each side, but offers nothing to print.
    mouseDown(w.现有客户清单);
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "0");
    EXPECT_TRUE(w.选择范围.Visible());
    EXPECT_EQ(w.选择范围.Left(), w.现有客户清单.Left() - 15);
    EXPECT_EQ(w.选择范围.Width(), w.现有客户清单.Width() + 30);
    EXPECT_EQ(w.选择范围.Height(), w.现有客户清单.Height() + 30);
}

TEST_F(MemberWindowTest, TheScrollRangeComesForALineWiderThanTheListOnly) {
    writeMembers({{.name = "甲", .remark = "一段相当长的备注文字"}});
    会员视窗& w = open();
    // The layout leaves the width of the widest line in this Tag as text, which gives the test the
    // exact point where scrolling becomes necessary.
    const double widest = numberOf(w.清单宽度.Tag());
    ASSERT_GT(widest, 0);
    auto layOutWithListWidth = [&](double width) {
        w.现有客户清单.setWidth(width);
        // The layout timer switches itself off after each run, so it is switched on again before
        // it is fired for the new width.
        w.自动排列.setEnabled(true);
        w.自动排列.fire();
        return w.现有客户清单.horizontalExtent();
    };
    EXPECT_EQ(layOutWithListWidth(widest + 15), 0);
    // The range is a fixed 1300 and does not grow with the missing width: 15 units too narrow
    // gives the same as a quarter of the width.
    EXPECT_EQ(layOutWithListWidth(widest - 15), 1300);
    EXPECT_EQ(layOutWithListWidth(widest / 4), 1300);
}

// ---- Search and choice ----

TEST_F(MemberWindowTest, TheQuickSearchChoosesTheEarliestMatchOrTheHeaderAndAnEmptyBoxChoosesNothing) {
    writeMembers({{.card = "A1", .name = "张三", .phone = "0912"},
                  {.card = "A12", .name = "张四", .phone = "13800"},
                  {.card = "B1", .name = "李五", .phone = "13900"}});
    会员视窗& w = open();
    typeInto(w.查询资料[2], "13");
    EXPECT_EQ(w.现有客户清单.ListIndex(), 2);
    EXPECT_EQ(w.selectedMember, 1);
    EXPECT_EQ(w.会员姓名.Text(), "张四");
    EXPECT_TRUE(w.修改会员.Enabled());
    // Typing adds to what the box holds, so it now reads "139" and only 李五 fits. The X after it
    // makes "139X", which nobody has.
    typeInto(w.查询资料[2], "9");
    EXPECT_EQ(w.selectedMember, 2);
    typeInto(w.查询资料[2], "X");  // no match: the choice stays
    EXPECT_EQ(w.现有客户清单.ListIndex(), 1);

    w.查询资料[0].setText("会");  // only the caption "会员卡号" begins so
    EXPECT_EQ(w.现有客户清单.ListIndex(), 0);
    // The captions take part in the search, but the header is no member, so both buttons go off.
    // selectedMember keeps its old value, so by itself it does not prove that a member is chosen.
    EXPECT_FALSE(w.修改会员.Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(shows(w.删除, "删除灰"));
    EXPECT_EQ(w.selectedMember, 2);  // kept

    w.查询资料[1].setText("张");
    EXPECT_EQ(w.现有客户清单.ListIndex(), 3);
    w.查询资料[1].setText("");
    EXPECT_EQ(w.现有客户清单.ListIndex(), -1);
    EXPECT_FALSE(w.修改会员.Enabled());
}

// A member found near the list's foot stays in view once his purchases
// open over the list's lower part, so the person sees whom 修改 and 删除
// act on; a member found near the top after it stays in view as well.
TEST_F(MemberWindowTest, AMemberFoundByTheQuickSearchStaysInViewAboveThePurchaseList) {
    for (const int screenWidth : {800, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        writeGenerated(300);
        会员视窗& w = open();
        for (const char* card : {"C15", "C298", "C7"}) {
            SCOPED_TRACE(card);
            // The box is emptied first because typing adds to its text; otherwise the second
            // search would look for "C15C298".
            w.查询资料[0].setText("");
            typeInto(w.查询资料[0], card);
            // C150 to C159 begin with the same letters, but C15 comes before them in the file and
            // is the one found.
            ASSERT_EQ(w.会员卡号.Text(), card);
            ASSERT_TRUE(w.消费清单.Visible());
            EXPECT_TRUE(forms::testing::lineShownInFront(w.现有客户清单, w.现有客户清单.ListIndex()));
        }
        closeWindow();
    }
}

TEST_F(MemberWindowTest, ChoosingAMemberFillsTheFieldsAndOffersModifyAndDelete) {
    writeMembers({{.card = "A1", .date = "2020年5月6日", .spent = "88.5", .name = "甲", .phone = "0912",
                   .birthday = "1980年1月2日", .address = "台北", .redeemed = "4", .remark = "好客"}});
    会员视窗& w = open();
    // Both controls are shown beforehand, so that finding them hidden afterwards proves that the
    // choice itself closed them.
    w.数字框.setVisible(true);
    w.删除或退货.setVisible(true);
    clickItem(w.现有客户清单, 1);
    EXPECT_EQ(w.selectedMember, 0);
    EXPECT_EQ(w.会员卡号.Text(), "A1");
    EXPECT_EQ(w.登记日期.Text(), "2020年5月6日");
    EXPECT_EQ(w.消费金额.Text(), "88.5");
    EXPECT_EQ(w.已兑点数.Text(), "4");
    EXPECT_EQ(w.会员姓名.Text(), "甲");
    EXPECT_EQ(w.电话.Text(), "0912");
    EXPECT_EQ(w.生日.Text(), "1980年1月2日");
    EXPECT_EQ(w.地址.Text(), "台北");
    EXPECT_EQ(w.备注.Text(), "好客");
    EXPECT_TRUE(w.修改会员.Enabled());
    EXPECT_TRUE(shows(w.修改会员, "修改图1"));
    EXPECT_TRUE(w.删除.Enabled());
    EXPECT_TRUE(shows(w.删除, "删除图1"));
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.删除或退货.Visible());
    EXPECT_FALSE(w.新增客户窗.Visible());

    clickItem(w.现有客户清单, 0);
    EXPECT_FALSE(w.修改会员.Enabled());
    EXPECT_TRUE(shows(w.修改会员, "修改灰"));
    // Choosing the header switches the buttons off without clearing the index of the member chosen
    // before.
    EXPECT_EQ(w.selectedMember, 0);
}

TEST_F(MemberWindowTest, HintsFollowThePointer) {
    writeMembers({{.name = "甲"}});
    会员视窗& w = open();
    const struct {
        forms::Control* control;
        const char* hint;
    } cases[] = {
        {&w.查询资料[0], "在此输入会员卡号或身份证号"},
        {&w.查询资料[1], "在此输入会员 姓名 快速寻找"},
        {&w.查询资料[2], "在此输入会员 联络电话 快速寻找"},
        {&w.新增会员, "新增会员客户"},
        {&w.现有客户清单, "点击清单中会员，可进行 ( 修改 或 删除 )"},
        {&w.离开, "离开 : 会员管理功能"},
        {&w, ""},
    };
    for (const auto& c : cases) {
        // An old text is put in first, so a hint left over from the previous case cannot pass, and
        // the empty hint of the window itself must really be written.
        w.操纵说明1.setCaption("旧的");
        mouseMove(*c.control);
        EXPECT_EQ(w.操纵说明1.Caption(), c.hint) << c.hint;
        EXPECT_EQ(w.操纵说明2.Caption(), c.hint);
    }
    clickItem(w.现有客户清单, 1);
    mouseMove(w.删除);
    EXPECT_EQ(w.操纵说明1.Caption(), "删除 : 甲 会员资料");
    mouseMove(w.修改会员);
    EXPECT_EQ(w.操纵说明1.Caption(), "修改 : 甲 会员资料");
    // The list's hint depends on the points setup: once an amount per point is set, it offers
    // redemption by double click instead of modify and delete.
    w.兑点金额.setText("100");
    mouseMove(w.现有客户清单);
    EXPECT_EQ(w.操纵说明1.Caption(), "滑鼠点击会员二下，可进行积点兑换商品");
}

TEST_F(MemberWindowTest, TheExitAndExportButtonsShowTheirFaces) {
    writeMembers({{.name = "甲"}});
    会员视窗& w = open();
    mouseMove(w.离开);
    EXPECT_TRUE(w.离开.Picture().sameAs(forms::图库::picture("离开图", 1)));
    EXPECT_EQ(w.离开.Tag(), "1");
    // The button goes back to its resting face when the pointer moves over the window behind it.
    // Its Tag records the face, 1 under the pointer and 0 at rest.
    mouseMove(w);
    EXPECT_TRUE(w.离开.Picture().sameAs(forms::图库::picture("离开图", 0)));
    EXPECT_EQ(w.离开.Tag(), "0");
    mouseDown(w.离开);
    EXPECT_TRUE(w.离开.Picture().sameAs(forms::图库::picture("离开图", 2)));
    mouseDown(w.转至Excel);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_凹"));
    mouseMove(w.转至Excel);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_亮"));
    // The delete button is disabled until a member is chosen, so the choice has to come before its
    // pressed face can be checked.
    clickItem(w.现有客户清单, 1);
    mouseDown(w.删除);
    EXPECT_TRUE(shows(w.删除, "删除图2"));
}

// ---- Export ----

// Answers every box and notes what the clipboard held when it came.
class ClipboardAtMessage : public MessageService {
public:
    MsgAnswer show(const MessageRequest& request) override {
        // The clipboard is read while the box is being shown, which fixes the order: an export
        // that announced itself first would leave the old text here.
        seen.push_back({request.text, Clipboard::GetText()});
        return MsgAnswer::Ok;
    }
    std::vector<std::pair<std::string, std::string>> seen;
};

TEST_F(MemberWindowTest, TheExportPutsTheTextOnTheClipboardBeforeSayingSo) {
    writeMembers({{.card = "A1", .name = "甲"}, {.card = "B2", .name = "乙"}});
    会员视窗& w = open();
    Clipboard::SetText("旧的内容");
    ClipboardAtMessage boxes;
    setMessageService(&boxes);
    // The export answers to the right button too; the test without members below uses a plain
    // click.
    mouseUp(w.转至Excel, forms::kRightButton);
    // The usual service goes back before any ASSERT can leave the test, since boxes is a local
    // object and must not stay registered after its end.
    setMessageService(&messages);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].first, kExported);
    EXPECT_EQ(boxes.seen[0].second, w.转换区);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_凸"));
    const std::string text = Clipboard::GetText();
    EXPECT_EQ(text.rfind("建档日期\t会员卡号\t姓名\t消费金额\t积分点\t已兑点\t剩余点\t电话号码\t生日\t地址\t备注\r\n", 0), 0u);
    EXPECT_LT(text.find("B2"), text.find("A1"));
}

TEST_F(MemberWindowTest, WithoutMembersTheExportOnlySaysSo) {
    folder.writeBytes(kMemberFile, "");
    会员视窗& w = open();
    // The export has to find out that there are no members before it touches the clipboard, so
    // that what the person copied elsewhere is not lost.
    Clipboard::SetText("表格里原有的");
    messages.expect("清单中查无显示资料无法将记忆载入 Excel 中");
    click(w.转至Excel);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown().back().title, "载入完成 提示");
    EXPECT_EQ(Clipboard::GetText(), "表格里原有的");
}

// ---- Delete ----

TEST_F(MemberWindowTest, DeletingAsksFirstAndRewritesTheFileWithoutTheMember) {
    writeMembers({{.card = "A1", .spent = "5", .name = "甲", .redeemed = "2"}, {.card = "B2", .name = "乙"}});
    const std::string before = fileBytes();
    会员视窗& w = open();
    clickItem(w.现有客户清单, 1);  // 乙
    messages.expect("确定删除 乙 的会员资料吗 ?\r\n删除后，将无法查询该会员相关的消费记录", MsgAnswer::No);
    click(w.删除);
    EXPECT_EQ(messages.shown().back().title, "删除资料");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Question);
    EXPECT_EQ(messages.shown().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(fileBytes(), before);
    // After a No the choice stands, so the second click below can delete without choosing the
    // member again.
    EXPECT_TRUE(w.删除.Enabled());

    messages.expect("确定删除 乙", MsgAnswer::Yes);
    click(w.删除);
    // The bytes are spelled out instead of built with memberLine, so the check does not depend on
    // the helper's idea of the format.
    EXPECT_EQ(fileBytes(), gbk("\"A1\",\"2026年1月2日\",\"5\",\"甲\",\"\",\"\",\"\",\"2\",\"\",\"\",\"\"\r\n"));
    // A delete starts the load timer and switches both buttons off, because until the reload the
    // list still shows the old members and its lines no longer match the file.
    EXPECT_TRUE(w.读取会员资料.Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(shows(w.删除, "删除灰"));
    EXPECT_FALSE(w.修改会员.Enabled());
    runTimers(w);
    EXPECT_EQ(w.memberCount, 1);

    clickItem(w.现有客户清单, 1);
    messages.expect("确定删除 甲", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(fileBytes(), "");
    runTimers(w);
    EXPECT_EQ(w.memberCount, 0);
}

TEST_F(MemberWindowTest, AFailedDeleteLeavesTheFileAndReloads) {
    writeMembers({{.card = "A1", .name = "甲"}, {.card = "B2", .name = "乙"}});
    const std::string before = fileBytes();
    会员视窗& w = open();
    clickItem(w.现有客户清单, 2);
    // The fault is set only after the window has loaded. Two boxes follow in this order: the
    // question, answered with Yes, and then the failure, which names the file.
    setWriteFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("确定删除 甲", MsgAnswer::Yes).expect("会员客户.bat");
    click(w.删除);
    setWriteFaultForTests(nullptr);
    EXPECT_EQ(fileBytes(), before);
    // The reload is started after a failed write as well, so the list goes back to what the file
    // really holds.
    EXPECT_TRUE(w.读取会员资料.Enabled());
}

// ---- A whole visit ----

TEST_F(MemberWindowTest, AVisitFromTheMainWindowAddsModifiesAndDeletesAMember) {
    主视窗& main = start();
    // The main window's load timer is switched off here, so that finding it on at the end shows
    // that leaving the members window started it again.
    main.读取档案.setEnabled(false);
    mouseUp(main.会员功能);
    ASSERT_TRUE(forms::isLoaded<会员视窗>());
    会员视窗& w = forms::the<会员视窗>();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(w.功能选项[0].Value());
    EXPECT_TRUE(w.新增客户窗.Visible());

    typeInto(w.会员姓名, "王小明");
    typeInto(w.电话, "0912345");
    messages.expect("完成新增会员客户资料");
    click(w.客户储存);
    // A new member is written with bare zeros for the amount and the points redeemed. The modify
    // further down writes the same figures quoted and puts two bare zeros near the end, so both
    // forms have to load alike.
    EXPECT_EQ(fileBytes(), gbk("\"\",\"2026年12月12日\",0,\"王小明\",\"0912345\",\"\",\"\",0,\"\",\"\",\"\"\r\n"));
    // 400 covers both timers, 250 for the load and 150 for the layout; a shorter step would leave
    // the list unfinished.
    clock.advance(400);
    ASSERT_EQ(w.现有客户清单.ListCount(), 2);
    EXPECT_NE(w.现有客户清单.List(1).find("王小明"), std::string::npos);

    clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    // The field still holds the old number, and typing would add to it, so it is emptied first.
    w.电话.setText("");
    typeInto(w.电话, "02-555");
    messages.expect("完成会员客户资料修改");
    click(w.客户修改);
    EXPECT_EQ(fileBytes(), gbk("\"\",\"2026年12月12日\",\"0\",\"王小明\",\"02-555\",\"\",\"\",\"0\",0,0,\"\"\r\n"));
    clock.advance(400);
    EXPECT_NE(w.现有客户清单.List(1).find("02-555"), std::string::npos);

    clickItem(w.现有客户清单, 1);
    messages.expect("确定删除 王小明", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(fileBytes(), "");
    clock.advance(400);
    EXPECT_EQ(w.现有客户清单.ListCount(), 1);

    click(w.离开);
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(main.读取档案.Enabled());
    // Leaving unloads the window instead of only hiding it, so the next visit starts from a fresh
    // load of the file.
    EXPECT_FALSE(forms::isLoaded<会员视窗>());
}

}  // namespace
}  // namespace tallyro
