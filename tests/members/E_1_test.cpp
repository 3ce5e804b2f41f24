// The address-book window's list: opening with the stored view, the kind
// tabs, the search boxes, the clear button, the columns and their layout,
// the limit of 3000 entries and the opening without entries.
#include <gtest/gtest.h>

#include "address_book_window_fixture.h"
#include "stores/settings_store.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::typeInto;

// The tests name entries by their position here. Two are 厂商, one 客户 and one 服务业, so the kind tabs
// list different counts. Three companies begin with 大, and 1380 stands in the fourth field while
// 1391 stands in the fifth, so a search for "13" has to look at both to find entries 1 and 2.
const std::vector<test::Contact> kContacts = {
    {"厂商", "大同公司", "王先生", "0912", "02-1"},
    {"客户", "大安商行", "李小姐", "1380", ""},
    {"服务业", "快修行", "张三", "02-9", "1391"},
    {"厂商", "大成五金", "陈", "", ""},
};

class AddressListWindowTest : public test::AddressBookWindowTest {
protected:
    // The settings line as the store writes it, with this view.
    static std::string settingsWithView(const std::string& view) {
        // Every other setting stays empty, so comparing the whole file also shows that storing the
        // view leaves the rest of the line as it was.
        std::string line;
        for (int i = 0; i < kSettingsCount; ++i) line += "\"" + (i == settingsElement::addressBookView ? view : "") + "\",";
        return test::gbk(line + "\"\",\"\",\"47\"\r\n");
    }
    // Reads the column boxes in order as digits, the same form the stored view has after its first
    // character: the view "21011000001" should come back as "1011000001".
    static std::string shownColumns(const E_1& w) {
        std::string digits;
        for (int k = 0; k < kAddressListColumns; ++k) digits += std::to_string(w.显示选项B[k].Value());
        return digits;
    }
};

TEST_F(AddressListWindowTest, OpensOnEveryKindAndColumnWithTheNewestEntryFirst) {
    writeBook(kContacts);
    E_1& w = open();
    EXPECT_TRUE(w.文字寻找[kAllKindsTab].Value());
    EXPECT_EQ(w.查询功能窗.Tag(), "3");
    EXPECT_EQ(shownColumns(w), "1111111111");
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(w.话簿清单2.ListCount(), 5);
    EXPECT_EQ(w.话簿清单2.List(0).rfind("类别    公司名称  服务项目  姓名", 0), 0u);
    EXPECT_EQ(w.话簿清单2.List(1).rfind("厂商    大成五金", 0), 0u);
    EXPECT_EQ(w.话簿清单2.List(4).rfind("厂商    大同公司", 0), 0u);
    for (const forms::Control* shown : std::initializer_list<const forms::Control*>{&w.话簿清单2, &w.显示选项窗2, &w.列印})
        EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(w.新增话簿窗2.Visible());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(w.addressListDrawn);
}

// The first character is the tab, 0 to 3, and the ten after it are the column flags. "21011000001"
// gives tab 2 with columns 1011000001. Ten characters, twelve, none, or the tab 4 make the window
// drop the whole string, flags included, and open on tab 3 with every column ticked.
TEST_F(AddressListWindowTest, TheStoredViewIsRestoredOnlyWhenItIsElevenCharactersNamingATab) {
    struct Case {
        std::string stored;
        int tab;
        std::string columns;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {"21011000001", 2, "1011000001", {0, 3}},
        {"01111111111", 0, "1111111111", {2}},
        {"3111111111", 3, "1111111111", {0, 1, 2, 3}},
        {"311111111110", 3, "1111111111", {0, 1, 2, 3}},
        {"41011000001", 3, "1111111111", {0, 1, 2, 3}},
        {"", 3, "1111111111", {0, 1, 2, 3}},
    };
    writeBook(kContacts);
    for (const Case& c : cases) {
        writeSettings({{settingsElement::addressBookView, c.stored}});
        // Taken after the setting is written and before the window opens, so that a write during
        // opening shows as a difference, also where the stored view was refused and the defaults
        // stand in for it.
        const std::string before = settingsBytes();
        E_1& w = open();
        EXPECT_TRUE(w.文字寻找[c.tab].Value()) << c.stored;
        EXPECT_EQ(w.查询功能窗.Tag(), std::to_string(c.tab)) << c.stored;
        EXPECT_EQ(shownColumns(w), c.columns) << c.stored;
        EXPECT_EQ(listedEntries(w), c.listed) << c.stored;
        EXPECT_EQ(settingsBytes(), before) << c.stored << ": the view is not written back at opening";
        reopen();
    }
}

// The view is stored by the click itself, before any timer runs, while the list is redrawn once
// the timers have run. Tab 2 with all columns gives "2" and ten ones; clearing column 4, the
// company phone, turns the sixth character to 0: "21111011111".
TEST_F(AddressListWindowTest, ATabChangeAndAColumnClickStoreTheView) {
    writeBook(kContacts);
    writeSettings({});
    E_1& w = open();
    click(w.文字寻找[2]);
    EXPECT_EQ(settingsBytes(), settingsWithView("21111111111"));
    click(w.显示选项B[4]);
    EXPECT_EQ(settingsBytes(), settingsWithView("21111011111"));
    runTimers();
    EXPECT_EQ(w.话簿清单2.List(0).find("公司电话"), std::string::npos);

    reopen();
    E_1& again = open();
    EXPECT_TRUE(again.文字寻找[2].Value());
    EXPECT_EQ(shownColumns(again), "1111011111");
    EXPECT_EQ(listedEntries(again), (std::vector<int>{0, 3}));
}

// A line cut short in the middle of the file is named once and left in the
// file; every other entry is listed under its tab and headings and found
// by the search.
TEST_F(AddressListWindowTest, ACutLineIsNamedAndEverySoundEntryIsListedAndFound) {
    // The second line breaks off inside its eighth field, with no closing quote. Sound lines stand
    // before and after it, so a reader that ran on into the next line would lose or shift 大安商行.
    std::string book = test::contactLine(kContacts[0]) + "\"客户\",\"\",\"赵\",\"\",\"0912\",\"\",\"\",\"台\r\n";
    for (std::size_t i = 1; i < kContacts.size(); ++i) book += test::contactLine(kContacts[i]);
    folder.writeBytes(kAddressBookFile, test::gbk(book));
    messages.expect("通讯簿档案第 2 行资料不完整");
    E_1& w = open();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    // The file has five lines, yet the positions still run from 0 to 3: the cut line takes none,
    // and the entries after it keep their places in kContacts.
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(w.话簿清单2.ListCount(), 5);
    EXPECT_EQ(w.话簿清单2.List(1).rfind("厂商    大成五金  ", 0), 0u) << w.话簿清单2.List(1);
    EXPECT_EQ(w.话簿清单2.List(2).rfind("服务业  快修行    ", 0), 0u) << w.话簿清单2.List(2);
    EXPECT_EQ(w.话簿清单2.List(3).rfind("客户    大安商行  ", 0), 0u) << w.话簿清单2.List(3);

    struct Case {
        int tab, box;
        const char* text;
        std::vector<int> listed;
    };
    // Tab and search box apply together. On tab 0, 服务业, "13" finds entry 2 through its 1391, while
    // entry 1 with 1380 stays out because it is a 客户.
    const Case cases[] = {
        {kAllKindsTab, addressSearch::company, "大成", {3}}, {2, addressSearch::company, "大", {0, 3}},
        {1, addressSearch::contact, "李", {1}},             {0, addressSearch::phoneOrFax, "13", {2}},
    };
    for (const Case& c : cases) {
        click(w.文字寻找[c.tab]);
        runTimers();
        typeInto(w.查询B[c.box], c.text);
        runTimers();
        EXPECT_EQ(listedEntries(w), c.listed) << c.text;
    }
    w.读电话簿资料.setEnabled(true);  // as every change starts the loader
    runTimers();
    // The loader has read the damaged file once more by now, so the count of one shows that the
    // message belongs to the opening and not to each load.
    EXPECT_EQ(messages.shown().size(), 1u) << "named once an opening";
    reopen();
    messages.expect("通讯簿档案第 2 行资料不完整");
    open();
    EXPECT_EQ(messages.shown().size(), 2u) << "named again at the next opening";
}

TEST_F(AddressListWindowTest, ATabListsItsKindAndATabWithoutEntriesClearsTheList) {
    // Without 快修行 the tab 服务业 has nothing to list, and 大成五金 moves up from position 3 to 2, which
    // is why the last check expects 0 and 2.
    writeBook({kContacts[0], kContacts[1], kContacts[3]});
    E_1& w = open();
    click(w.文字寻找[1]);
    runTimers();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{1}));
    EXPECT_EQ(w.话簿清单2.ListCount(), 2);
    click(w.文字寻找[0]);
    runTimers();
    EXPECT_TRUE(w.addressListRows.empty());
    EXPECT_EQ(w.话簿清单2.ListCount(), 0) << "no header without entries";
    // Going on from the emptied list to a tab with entries shows that the header and lines come
    // back.
    click(w.文字寻找[2]);
    runTimers();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 2}));
}

TEST_F(AddressListWindowTest, TheSearchNarrowsTheTabByTheBeginningOfTheBoxsCell) {
    writeBook(kContacts);
    struct Case {
        int box;
        const char* text;
        std::vector<int> listed;
    };
    // A cell matches when it begins with the text: "大" finds three companies, "大同" one, and
    // "大同公司分店", longer than the cell 大同公司, finds none. The third box compares both number fields,
    // so "02" finds 02-1 in entry 0 and 02-9 in entry 2.
    const Case cases[] = {
        {addressSearch::company, "大", {0, 1, 3}},   {addressSearch::company, "大同", {0}},
        {addressSearch::company, "大同公司分店", {}}, {addressSearch::contact, "李", {1}},
        {addressSearch::phoneOrFax, "13", {1, 2}},   {addressSearch::phoneOrFax, "02", {0, 2}},
    };
    for (const Case& c : cases) {
        E_1& w = open();
        typeInto(w.查询B[c.box], c.text);
        runTimers();
        EXPECT_EQ(listedEntries(w), c.listed) << c.text;
        // The header counts as a line while something is listed; with no match the list box is
        // empty, header included.
        EXPECT_EQ(w.话簿清单2.ListCount(), c.listed.empty() ? 0 : static_cast<int>(c.listed.size()) + 1) << c.text;
        reopen();
    }
}

// The names are typed through an input method: its commit searches as typed keys do.
TEST_F(AddressListWindowTest, ANameFromAnInputMethodSearches) {
    // 欧 begins the contact in entries 0 and 2 but the company in entry 1, so a search that looked
    // in the wrong column would list the wrong entries.
    writeBook({{"厂商", "大同公司", "欧阳锋", "", ""}, {"客户", "欧氏商行", "李小姐", "", ""}, {"服务业", "快修行", "欧小明", "", ""}});
    struct Case {
        int box;
        std::vector<int> listed;
    };
    for (const Case& c : {Case{addressSearch::contact, {0, 2}}, Case{addressSearch::company, {1}}}) {
        E_1& w = open();
        click(w.查询B[c.box]);
        forms::testing::composeText(w.查询B[c.box], "欧");
        runTimers();
        EXPECT_EQ(w.查询B[c.box].Text(), "欧") << c.box;
        EXPECT_EQ(listedEntries(w), c.listed) << c.box;
        reopen();
    }
}

TEST_F(AddressListWindowTest, OnlyTheBoxTypedInSearches) {
    writeBook(kContacts);
    E_1& w = open();
    typeInto(w.查询B[addressSearch::company], "大同");
    runTimers();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0}));
    typeInto(w.查询B[addressSearch::contact], "张");
    runTimers();
    // 张三 works at 快修行, which does not begin with 大同. Had both boxes been applied, nothing would be
    // listed, although the company box still shows its text.
    EXPECT_EQ(listedEntries(w), (std::vector<int>{2})) << "the company box is not applied again";
    EXPECT_EQ(w.查询B[addressSearch::company].Text(), "大同");
}

TEST_F(AddressListWindowTest, AClickInASearchBoxEmptiesAllThree) {
    writeBook(kContacts);
    E_1& w = open();
    typeInto(w.查询B[0], "大");
    typeInto(w.查询B[2], "13");
    runTimers();
    // The clicked box is the one left empty, so the check shows that the click clears its
    // neighbours too. The full list returns after the timers have run.
    click(w.查询B[1]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.查询B[i].Text(), "") << i;
    runTimers();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(AddressListWindowTest, TheClearButtonListsEveryKindWithEmptySearchBoxes) {
    writeBook(kContacts);
    E_1& w = open();
    click(w.文字寻找[2]);
    typeInto(w.查询B[0], "大同");
    runTimers();
    // The button acts when the mouse goes down. Here it also has to leave tab 2; the second round
    // below starts on the tab for every kind, where no tab change can bring the list back.
    mouseDown(w.清除表格);
    runTimers();
    EXPECT_TRUE(w.文字寻找[kAllKindsTab].Value());
    EXPECT_EQ(w.查询B[0].Text(), "");
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1, 2, 3}));
    // On "全部" already, the emptied box lists everything again.
    typeInto(w.查询B[0], "快");
    runTimers();
    mouseDown(w.清除表格);
    runTimers();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(AddressListWindowTest, TheLinesShowTheTickedColumnsAndTheCellsStayUnpadded) {
    writeBook(kContacts);
    E_1& w = open();
    // Unticks all but columns 1 and 3, company and contact. Their cells are padded to ten and
    // eight places, a Chinese character counting as two: 快修行 takes six and gets four spaces.
    for (int k : {0, 2, 4, 5, 6, 7, 8, 9}) click(w.显示选项B[k]);
    runTimers();
    EXPECT_EQ(lines(w.话簿清单2), (std::vector<std::string>{"公司名称  姓名    ", "大成五金  陈      ",
                                                           "快修行    张三    ", "大安商行  李小姐  ",
                                                           "大同公司  王先生  "}));
    // The rows keep file order, so row 3 is the entry on the first line under the header. Cells
    // are indexed by column number whether or not the columns before them are ticked, and hold the
    // text without the padding.
    EXPECT_EQ(w.addressListRows[3].cells[1], "大成五金");
    EXPECT_EQ(w.addressListRows[3].cells[3], "陈");
    click(w.显示选项B[1]);
    click(w.显示选项B[3]);
    runTimers();
    // With no column ticked the header and the four entries remain as empty lines; the list does
    // not shrink.
    EXPECT_EQ(lines(w.话簿清单2), std::vector<std::string>(5, ""));
}

TEST_F(AddressListWindowTest, AChosenLineEnablesTheDeleteButtonAndTheHeaderDisablesIt) {
    writeBook(kContacts);
    E_1& w = open();
    clickItem(w.话簿清单2, 2);
    EXPECT_EQ(w.selectedAddressRow, 2);
    EXPECT_TRUE(w.删除.Enabled());
    EXPECT_TRUE(shows(w.删除, forms::图库::picture("删除图1")));
    clickItem(w.话簿清单2, 0);
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(shows(w.删除, forms::图库::picture("删除灰")));
}

// The message comes at exactly 3000 entries too, when nothing is left out. With 3001, 公司3000 is
// not loaded, so the top line is 公司2999 in both cases.
TEST_F(AddressListWindowTest, AtMost3000EntriesAreLoadedAndADeleteKeepsTheRest) {
    for (int count : {3000, 3001}) {
        std::vector<test::Contact> many;
        for (int i = 0; i < count; ++i) many.push_back({"厂商", "公司" + std::to_string(i), "人" + std::to_string(i), "", ""});
        writeBook(many);
        messages.expect("本软体最多只能读取 3000 项通讯簿资料");
        E_1& w = open();
        EXPECT_EQ(messages.shown().back().title, "错误提示");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
        EXPECT_EQ(w.addressBookTable.size(), 3000u) << count;
        ASSERT_EQ(w.话簿清单2.ListCount(), 3001) << count;
        EXPECT_NE(w.话簿清单2.List(1).find("公司2999"), std::string::npos) << count;

        clickItem(w.话簿清单2, 3000);  // the first entry of the file
        messages.expect("确定删除 人0 的通讯记录资料吗 ?", MsgAnswer::Yes);
        // Deleting one of 3001 leaves 3000 in the file, and the load after it meets the limit
        // again. From 3000 it leaves 2999, and no message is due.
        if (count == 3001) messages.expect("本软体最多只能读取 3000 项通讯簿资料");
        click(w.删除);
        runTimers();
        // Reads the file, not the window's table: with 3001 entries the last one, 公司3000, was
        // beyond what the window loaded, and deleting 人0 must still leave it in the file.
        const std::vector<AddressBookEntry> left = readAddressBook();
        ASSERT_EQ(left.size(), static_cast<std::size_t>(count - 1)) << count;
        EXPECT_EQ(left.front().companyName(), "公司1") << count;
        EXPECT_EQ(left.back().companyName(), "公司" + std::to_string(count - 1)) << count;
        reopen();
    }
}

// The first pass has no address-book file, the second an empty one; both must lead to the entry
// panel with the list hidden.
TEST_F(AddressListWindowTest, WithoutEntriesTheWindowOpensTheEntryPanel) {
    for (bool emptyFile : {false, true}) {
        if (emptyFile) folder.writeBytes(kAddressBookFile, "");
        E_1& w = open();
        EXPECT_TRUE(w.新增话簿窗2.Visible()) << emptyFile;
        EXPECT_TRUE(w.功能选项[0].Value()) << emptyFile;
        EXPECT_TRUE(w.话簿储存2.Visible()) << emptyFile;
        EXPECT_FALSE(w.话簿清单2.Visible()) << emptyFile;
        EXPECT_FALSE(w.显示选项窗2.Visible()) << emptyFile;
        EXPECT_TRUE(shows(w.新增话簿, forms::图库::picture("新增图2"))) << emptyFile;
        reopen();
    }
}

// Closing the panel has a list to return to when there is a file with entries. Without a file the
// panel stands open again, with its function still chosen.
TEST_F(AddressListWindowTest, ClosingThePanelReopensItWithoutAFileAndListsOtherwise) {
    E_1& w = open();
    click(w.关闭新增窗);
    EXPECT_TRUE(w.新增话簿窗2.Visible());
    EXPECT_TRUE(w.功能选项[0].Value());

    reopen();
    writeBook(kContacts);
    E_1& listed = open();
    click(listed.新增话簿);
    EXPECT_TRUE(listed.新增话簿窗2.Visible());
    EXPECT_FALSE(listed.话簿清单2.Visible());
    click(listed.关闭新增窗);
    runTimers();
    EXPECT_FALSE(listed.新增话簿窗2.Visible());
    EXPECT_FALSE(listed.功能选项[0].Value());
    EXPECT_TRUE(listed.话簿清单2.Visible());
    EXPECT_TRUE(shows(listed.新增话簿, forms::图库::picture("新增图1")));
}

TEST_F(AddressListWindowTest, TheExitReturnsWithoutAskingTheCounterToReload) {
    主视窗& main = start();
    // Switched off, and the main window hidden, before the exit is pressed: otherwise the checks
    // below could not tell what the exit did from what was already so.
    main.读取档案.setEnabled(false);
    main.setVisible(false);
    writeBook(kContacts);
    E_1& w = open();
    click(w.离开);
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(main.读取档案.Enabled());
    EXPECT_FALSE(forms::isLoaded<E_1>());
}

TEST_F(AddressListWindowTest, ThePictureButtonsShowHoverAndResetOverTheirSurface) {
    writeBook(kContacts);
    E_1& w = open();
    forms::testing::mouseMove(w.清除表格);
    EXPECT_TRUE(shows(w.清除表格, forms::图库::picture("取消图", 1)));
    EXPECT_EQ(w.清除表格.Tag(), "1");
    forms::testing::mouseMove(w.转至Excel);
    EXPECT_TRUE(shows(w.转至Excel, forms::图库::picture("Excel_亮")));
    // Moving onto the surface around the buttons is what resets them, both at once. The exit
    // button is reset by a move over the window itself.
    forms::testing::mouseMove(w.查询功能窗);
    EXPECT_TRUE(shows(w.清除表格, forms::图库::picture("取消图", 0)));
    EXPECT_TRUE(shows(w.转至Excel, forms::图库::picture("Excel_凸")));
    EXPECT_EQ(w.清除表格.Tag(), "0");

    forms::testing::mouseMove(w.离开);
    EXPECT_EQ(w.离开.Tag(), "1");
    EXPECT_TRUE(shows(w.离开, forms::图库::picture("离开亮")));
    forms::testing::mouseMove(w, 0, 0, 6000, 8800);
    EXPECT_EQ(w.离开.Tag(), "0");
    EXPECT_TRUE(shows(w.离开, forms::图库::picture("离开暗")));
}

TEST_F(AddressListWindowTest, OnAWideScreenTheWindowAndItsListGrow) {
    // Set before open(), as the layout is expected to fit this screen from the start. The list
    // comes to 14520 by 8460, which puts 修改说明 at 1680 + 8460 + 60 = 10200.
    forms::setScreenPixels(1280, 1024);
    writeBook(kContacts);
    E_1& w = open();
    EXPECT_EQ(w.Width(), 15000);
    EXPECT_EQ(w.Height(), 10500);
    EXPECT_EQ(w.话簿清单2.Width(), 15000 - 240 - 240);
    EXPECT_EQ(w.话簿清单2.Height(), 10500 - 1680 - 360);
    EXPECT_EQ(w.修改说明.Top(), 1680 + w.话簿清单2.Height() + 60);
    EXPECT_EQ(w.离开.Left(), 15000 - w.离开.Width() - 120);
    // The screen size outlives the window, so it is put back for the tests that follow. The checks
    // above are EXPECTs, which go on after a failure and still reach this line.
    forms::resetScreenPixels();
}

}  // namespace
}  // namespace tallyro
