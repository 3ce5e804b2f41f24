// The address-book window's entry panel, delete, export and print: what
// reaches the file, byte for byte; that nothing but the entry a line stands
// for is changed or deleted; and what a failed write leaves.
#include <gtest/gtest.h>

#include "address_book_window_fixture.h"
#include "frame/P_列印.h"
#include "support/forms/tab_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::mouseDown;
using forms::testing::mouseUp;
using forms::testing::typeInto;

const std::vector<test::Contact> kContacts = {
    {"厂商", "大同公司", "王先生", "0912", "02-1"},
    {"客户", "大安商行", "李小姐", "1380", ""},
    {"厂商", "大成五金", "陈", "", ""},
};

// A line as a rewrite copies it: every item quoted, items 14 to 16 empty.
std::string copiedLine(const test::Contact& c) {
    return "\"" + c.kind + "\",\"\",\"" + c.contact + "\",\"\",\"" + c.phone + "\",\"" + c.fax +
           "\",\"\",\"台北\",\"\",\"" + c.company + "\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"\",\"\",\"\",\"\"\r\n";
}

class AddressEntryTest : public test::AddressBookWindowTest {
protected:
    // Add mode chosen with a kind and a contact: the save button enabled.
    static void startNewEntry(E_1& w, int kind, const std::string& contact) {
        click(w.新增话簿);
        click(w.类别[kind]);
        typeInto(w.姓名, contact);
    }
    // List line `line` double-clicked: the panel in modify mode.
    static void startChange(E_1& w, int line) {
        clickItem(w.话簿清单2, line);
        doubleClickItem(w.话簿清单2, line);
    }
};

TEST_F(AddressEntryTest, ANewEntryIsAppendedCleanedWithTheMarkBareAndListedFirst) {
    writeBook({kContacts[0]});
    E_1& w = open();
    startNewEntry(w, 2, "林");
    typeInto(w.公司名称, "新公司");
    typeInto(w.电话, "0933");
    w.备注2.setText("a b,c\"d");  // pasted before the filter could see it
    ASSERT_TRUE(w.话簿储存2.Enabled());
    messages.expect("电话簿资料新增完成");
    click(w.话簿储存2);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Information);
    EXPECT_EQ(bookBytes(), test::gbk(test::contactLine(kContacts[0]) +
                                     "\"厂商\",\"\",\"林\",\"\",\"0933\",\"\",\"\",\"\",\"\",\"新公司\",\"\",\"\",\"\","
                                     "\"\",\"\",\"\",2,\"\",\"\",\"a\u3000bcd\",\"\"\r\n"));
    EXPECT_FALSE(w.新增话簿窗2.Visible());
    EXPECT_FALSE(w.功能选项[0].Value());
    EXPECT_EQ(w.姓名.Text(), "");
    EXPECT_TRUE(w.entryKindChoice.empty());
    runTimers();
    EXPECT_TRUE(w.话簿清单2.Visible());
    EXPECT_NE(w.话簿清单2.List(1).find("新公司"), std::string::npos);
}

TEST_F(AddressEntryTest, TheSaveButtonsNeedAKindAndAContactInTheirMode) {
    writeBook(kContacts);
    struct Case {
        const char* name;
        bool modify, kind, contact;
        bool saveEnabled, changeEnabled;
    };
    const Case cases[] = {
        {"add, both", false, true, true, true, false},     {"add, kind only", false, true, false, false, false},
        {"add, contact only", false, false, true, false, false}, {"modify, both", true, true, true, false, true},
        {"modify, contact cleared", true, true, false, false, false},
        {"modify, kind cleared", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        E_1& w = open();
        if (c.modify) startChange(w, 1);
        else click(w.新增话簿);
        if (!c.kind) {
            for (int i = 0; i < 3; ++i) w.类别[i].setValue(false);
            w.entryKindChoice.clear();
        } else if (!c.modify) {
            click(w.类别[1]);
        }
        w.姓名.setText(c.contact ? "某人" : "");
        EXPECT_EQ(w.话簿储存2.Enabled(), c.saveEnabled) << c.name;
        EXPECT_EQ(w.话簿修改2.Enabled(), c.changeEnabled) << c.name;
        reopen();
    }
}

TEST_F(AddressEntryTest, AQuoteOrCtrlVTypedIntoABoxIsDropped) {
    E_1& w = open();
    typeInto(w.公司名称, "A\"B");
    EXPECT_EQ(w.公司名称.Text(), "AB");
    forms::testing::pasteWithKeys(w, "pasted");
    EXPECT_EQ(w.公司名称.Text(), "AB");
}

TEST_F(AddressEntryTest, ADoubleClickLoadsTheEntryAndAChangeMovesItToTheEnd) {
    writeBook(kContacts);
    E_1& w = open();
    startChange(w, 3);  // the oldest line: 大同公司
    EXPECT_TRUE(w.新增话簿窗2.Visible());
    EXPECT_FALSE(w.话簿清单2.Visible());
    EXPECT_TRUE(w.功能选项[1].Value());
    EXPECT_TRUE(w.类别[2].Value());
    EXPECT_EQ(w.entryKindChoice, "厂商");
    EXPECT_EQ(w.公司名称.Text(), "大同公司");
    EXPECT_EQ(w.传真.Text(), "02-1");
    EXPECT_TRUE(w.话簿修改2.Enabled());
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_TRUE(shows(w.修改话簿, forms::图库::picture("修改图2")));

    w.电话.setText("0999");
    messages.expect("电话簿资料修改完成");
    click(w.话簿修改2);
    EXPECT_EQ(messages.shown().back().title, "完成修改提示");
    EXPECT_TRUE(shows(w.修改话簿, forms::图库::picture("修改灰"))) << "the panel is closed";
    EXPECT_EQ(bookBytes(), test::gbk(copiedLine(kContacts[1]) + copiedLine(kContacts[2]) +
                                     "\"厂商\",\"\",\"王先生\",\"\",\"0999\",\"02-1\",\"\",\"台北\",\"\",\"大同公司\","
                                     "\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"));
    runTimers();
    EXPECT_NE(w.话簿清单2.List(1).find("0999"), std::string::npos) << "the changed entry now comes first";
}

TEST_F(AddressEntryTest, AFailedWriteLeavesTheFileAsItWasAndThePanelOpen) {
    writeBook(kContacts);
    E_1& w = open();
    const std::string before = bookBytes();
    setWriteFaultForTests([](std::string_view) { return true; });

    startChange(w, 1);
    w.电话.setText("0999");
    messages.expect("无法写入档案");
    click(w.话簿修改2);
    EXPECT_EQ(bookBytes(), before);
    EXPECT_TRUE(w.新增话簿窗2.Visible());
    EXPECT_EQ(w.电话.Text(), "0999");
    click(w.关闭新增窗);
    runTimers();

    clickItem(w.话簿清单2, 1);
    messages.expect("确定删除", MsgAnswer::Yes).expect("无法写入档案");
    click(w.删除);
    EXPECT_EQ(bookBytes(), before);

    startNewEntry(w, 0, "新");
    messages.expect("无法写入档案");
    click(w.话簿储存2);
    EXPECT_EQ(bookBytes(), before);
    EXPECT_TRUE(w.新增话簿窗2.Visible());
    EXPECT_FALSE(messages.anyShownContaining("完成"));
}

// A damaged line is named, and every change keeps it in its place as it
// was read: no rewrite loses a line it cannot read.
TEST_F(AddressEntryTest, ADamagedLineIsNamedAndEveryRewriteKeepsIt) {
    const std::string damaged = "\"厂商\",\"\",\"张三\",\"\",\"02\"\r\n";
    folder.writeBytes(kAddressBookFile, test::gbk(test::contactLine(kContacts[0]) + test::contactLine(kContacts[1]) + damaged));
    messages.expect("通讯簿档案第 3 行资料不完整");
    E_1& w = open();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1}));
    clickItem(w.话簿清单2, 1);
    messages.expect("确定删除 李小姐", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(bookBytes(), test::gbk(copiedLine(kContacts[0]) + damaged));
    runTimers();
    startChange(w, 1);
    w.电话.setText("0999");
    messages.expect("电话簿资料修改完成");
    click(w.话簿修改2);
    EXPECT_EQ(bookText().rfind(damaged + "\"厂商\",\"\",\"王先生\",\"\",\"0999\"", 0), 0u) << bookText();
    EXPECT_EQ(messages.shown().size(), 3u) << "the damaged line is named once an opening";
}

TEST_F(AddressEntryTest, ADeleteAsksNamingTheContactAndRemovesOnlyThatEntry) {
    writeBook(kContacts);
    E_1& w = open();
    clickItem(w.话簿清单2, 2);  // 大安商行
    messages.expect("确定删除 李小姐 的通讯记录资料吗 ?", MsgAnswer::No);
    click(w.删除);
    EXPECT_EQ(messages.shown().back().title, "删除资料");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Question);
    EXPECT_EQ(bookBytes(), test::gbk(test::contactLine(kContacts[0]) + test::contactLine(kContacts[1]) +
                                     test::contactLine(kContacts[2])));
    messages.expect("确定删除 李小姐 的通讯记录资料吗 ?", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(bookBytes(), test::gbk(copiedLine(kContacts[0]) + copiedLine(kContacts[2])));
    EXPECT_FALSE(w.删除.Enabled());
    runTimers();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1}));
}

TEST_F(AddressEntryTest, DeletingTheOnlyEntryOpensTheEntryPanel) {
    writeBook({kContacts[0]});
    E_1& w = open();
    clickItem(w.话簿清单2, 1);
    messages.expect("确定删除 王先生", MsgAnswer::Yes);
    click(w.删除);
    runTimers();
    EXPECT_EQ(bookBytes(), "");
    EXPECT_TRUE(w.新增话簿窗2.Visible());
    EXPECT_TRUE(w.功能选项[0].Value());
    EXPECT_EQ(w.话簿清单2.ListCount(), 0);
}

TEST_F(AddressEntryTest, AfterASearchWithoutAMatchNoLineReachesAnEntry) {
    writeBook(kContacts);
    E_1& w = open();
    clickItem(w.话簿清单2, 1);
    ASSERT_TRUE(w.删除.Enabled());
    typeInto(w.查询B[0], "无此公司");
    EXPECT_FALSE(w.删除.Enabled()) << "the rows changed under the chosen line";
    EXPECT_EQ(w.selectedAddressRow, -1);
    // Before the layout the old lines still stand: they load nothing.
    doubleClickItem(w.话簿清单2, 1);
    EXPECT_FALSE(w.新增话簿窗2.Visible());
    runTimers();
    EXPECT_EQ(w.话簿清单2.ListCount(), 0);
    click(w.删除);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(w.新增话簿窗2.Visible());
}

TEST_F(AddressEntryTest, AChangeReplacesTheEntryLoadedEvenAfterTheListChanged) {
    writeBook(kContacts);
    E_1& w = open();
    startChange(w, 2);  // 大安商行, entry 1
    typeInto(w.查询B[0], "大成");  // a search while the panel is open
    runTimers();
    EXPECT_FALSE(w.话簿清单2.Visible()) << "the list stays behind the open panel";
    w.电话.setText("0777");
    messages.expect("电话簿资料修改完成");
    click(w.话簿修改2);
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].companyName(), "大同公司");
    EXPECT_EQ(entries[1].companyName(), "大成五金");
    EXPECT_EQ(entries[2].companyName(), "大安商行");
    EXPECT_EQ(entries[2].phone(), "0777");
}

TEST_F(AddressEntryTest, AFieldOfThreeHundredChineseCharactersSavesAndLaysOut) {
    writeBook({kContacts[0]});
    E_1& w = open();
    std::string remark;
    for (int i = 0; i < 300; ++i) remark += "长";
    startNewEntry(w, 2, "林");
    w.备注2.setText(remark);
    messages.expect("电话簿资料新增完成");
    click(w.话簿储存2);
    EXPECT_EQ(readAddressBook().back().remark(), remark);
    runTimers();
    EXPECT_NE(w.话簿清单2.List(1).find(remark + "  "), std::string::npos);
    EXPECT_EQ(byteWidth(w.话簿清单2.List(0)), byteWidth(w.话簿清单2.List(1)));
    EXPECT_GT(w.话簿清单2.horizontalExtent(), 0) << "the list scrolls across";
}

// The file holds an entry a line: a remark typed on several lines is saved
// on one, each line break an ideographic space.
TEST_F(AddressEntryTest, ARemarkOfSeveralLinesIsSavedOnOneLine) {
    writeBook({kContacts[0]});
    E_1& w = open();
    startNewEntry(w, 1, "林");
    w.备注2.setText("第一行\r\n第二行");
    messages.expect("电话簿资料新增完成");
    click(w.话簿储存2);
    EXPECT_EQ(bookBytes(), test::gbk(test::contactLine(kContacts[0]) +
                                     "\"客户\",\"\",\"林\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
                                     "\"\",\"\",\"\",2,\"\",\"\",\"第一行\u3000第二行\",\"\"\r\n"));
    runTimers();
    EXPECT_NE(w.话簿清单2.List(1).find("第一行\u3000第二行"), std::string::npos);
    startChange(w, 1);
    EXPECT_EQ(w.备注2.Text(), "第一行\u3000第二行");
}

// The address book is read a line at a time.  A line ending inside a text
// it opened, and a line cut inside a text, are named; a delete of another
// entry, clicked in the list and confirmed, puts both back byte for byte,
// and the line whose quote the opened text could have paired with stays a
// line of its own.
TEST_F(AddressEntryTest, ADeleteWritesTheDamagedLinesBackByteForByte) {
    const std::string opened = "\"厂商\",\"\",\"王经理\",\"\",\"09\"\",\"王经理\"\",\"\",\"\r\n";
    const std::string closing = "12\",\"02-123\",\"\",\"台北市\",\"www.a.com\"\r\n";
    const std::string cut = "\"厂商\",\"\",\"截断的联系人\",\"\",\"0755-3\r\n";
    folder.writeBytes(kAddressBookFile, test::gbk(copiedLine(kContacts[0]) + opened + test::contactLine(kContacts[1]) +
                                                  closing + cut + copiedLine(kContacts[2])));
    messages.expect("通讯簿档案第 2、4、5 行资料不完整");
    E_1& w = open();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1, 2}));
    clickItem(w.话簿清单2, 2);
    messages.expect("确定删除 李小姐", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(bookBytes(), test::gbk(copiedLine(kContacts[0]) + opened + closing + cut + copiedLine(kContacts[2])));
    runTimers();
    EXPECT_EQ(listedEntries(w), (std::vector<int>{0, 1}));
    EXPECT_EQ(w.话簿清单2.ListCount(), 3);
    reopen();
    messages.expect("通讯簿档案第 2、3、4 行资料不完整");
    EXPECT_EQ(listedEntries(open()), (std::vector<int>{0, 1}));
}

// Records the clipboard as it stands when a message comes.
class ClipboardAtMessage : public MessageService {
public:
    MsgAnswer show(const MessageRequest& request) override {
        shown.push_back(request);
        clipboard = forms::Clipboard::GetText();
        return MsgAnswer::Ok;
    }
    std::vector<MessageRequest> shown;
    std::string clipboard;
};

TEST_F(AddressEntryTest, TheExportPutsTheShownColumnsOnTheClipboardBeforeItTells) {
    writeBook(kContacts);
    E_1& w = open();
    for (int k : {0, 2, 5, 6, 7, 8, 9}) click(w.显示选项B[k]);
    typeInto(w.查询B[0], "大");
    runTimers();
    forms::Clipboard::SetText("old");
    ClipboardAtMessage recorder;
    setMessageService(&recorder);
    mouseDown(w.转至Excel);
    EXPECT_TRUE(shows(w.转至Excel, forms::图库::picture("Excel_凹")));
    mouseUp(w.转至Excel);
    setMessageService(&messages);
    const std::string expected =
        "公司名称\t姓名\t公司电话\t\r\n大成五金\t陈\t\t\r\n大安商行\t李小姐\t1380\t\r\n大同公司\t王先生\t0912\t\r\n";
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.clipboard, expected);
    EXPECT_EQ(recorder.shown[0].title, "载入完成 提示");
    EXPECT_EQ(recorder.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(shows(w.转至Excel, forms::图库::picture("Excel_凸")));
}

// Modify mode disables 列印, and it looks it: its disabled face, and a click
// on it prints nothing. A press on a listed line enables it again.
TEST_F(AddressEntryTest, InModifyModeThePrintButtonShowsItCannotBeUsed) {
    writeBook(kContacts);
    E_1& w = open();
    const forms::Picture normal = forms::图库::picture("列印图a", 0), disabled = forms::图库::picture("列印图a", 3);
    ASSERT_TRUE(shows(w.列印, normal));
    startChange(w, 1);
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_TRUE(shows(w.列印, disabled));
    forms::testing::clickWhereShown(w.列印);
    EXPECT_FALSE(forms::the<P_列印>().Visible());

    click(w.关闭新增窗);
    runTimers();
    ASSERT_TRUE(w.话簿清单2.Visible());
    clickItem(w.话簿清单2, 2);
    EXPECT_TRUE(w.列印.Enabled());
    EXPECT_TRUE(shows(w.列印, normal));
}

TEST_F(AddressEntryTest, ThePrintButtonAsksForTheAddressListWhateverWasAskedBefore) {
    writeBook(kContacts);
    E_1& w = open();
    forms::the<P_列印>().setTag("6");
    mouseDown(w.列印);
    EXPECT_TRUE(shows(w.列印, forms::图库::picture("列印图a", 2)));
    mouseUp(w.列印);
    EXPECT_TRUE(shows(w.列印, forms::图库::picture("列印图a", 0)));
    EXPECT_TRUE(forms::the<P_列印>().Visible());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "9");
}

}  // namespace
}  // namespace tallyro

namespace tallyro {
namespace {

// The entry's close mark is a stop: Tab from the last box reaches the save
// button and then ╳, whose focus shows; Space there closes the panel, as a
// click does, and nothing is written.
TEST_F(AddressEntryTest, TabReachesTheEntrysCloseMarkAndSpaceClosesThePanel) {
    writeBook({kContacts[0]});
    const std::string before = bookBytes();
    E_1& w = open();
    startNewEntry(w, 2, "林");
    forms::testing::activateWindow(w);
    w.备注2.SetFocus();
    forms::testing::pressTab(w);
    EXPECT_EQ(w.ActiveControl(), &w.话簿储存2);
    forms::testing::pressTab(w);
    ASSERT_EQ(w.ActiveControl(), &w.关闭新增窗);
    EXPECT_TRUE(forms::testing::keysGoTo(w, w.关闭新增窗)) << forms::testing::keyReceiverKind(w);
    forms::testing::pressKey(w, forms::key::Space);
    EXPECT_FALSE(w.新增话簿窗2.Visible());
    EXPECT_EQ(bookBytes(), before);
}

}  // namespace
}  // namespace tallyro
