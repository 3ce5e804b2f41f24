/*
 * Walks through the agreement window shown before the program is first used, and the help page
 * addresses it opens. Agreeing and confirming creates the data folders, writes the flag file,
 * thanks the user and resumes the main window's start-up; declining or a failed write ends the
 * program instead. The main window's held timer tells the outcomes apart, as it is enabled again
 * on success alone. The last tests check the addresses without any window.
 */
#include "frame/同意视窗.h"

#include <gtest/gtest.h>

#include "frame/agreement.h"
#include "frame/web_links.h"
#include "frame/主视窗.h"
#include "stores/record_file.h"
#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::testing::click;

const char* const kDataFolders[] = {"\\会员资料", "\\月结资料", "\\出售资料", "\\图形资料"};

class AgreementWindowTest : public forms::testing::FormsTest {
protected:
    // The main window is loaded (and hidden) before the agreement shows, as
    // at start-up; its start-up step is held so that a resume can be seen.
    同意视窗& openAgreement() {
        主视窗& main = forms::the<主视窗>();
        main.调整视窗大小.setEnabled(false);
        main.setVisible(false);
        同意视窗& window = forms::the<同意视窗>();
        window.Show();
        return window;
    }
    // The caller puts the obstacle in place first, because the confirmation runs inside this
    // helper. The argument is the text expected in the message, here the name of the folder or
    // file that could not be made.
    void expectConfirmationFails(const char* named);
    void TearDown() override {
        // The write fault is global to the tests, so it is cleared here even when a check has
        // failed, before the base class takes the fixture down.
        setWriteFaultForTests({});
        FormsTest::TearDown();
    }
};

TEST_F(AgreementWindowTest, OpensWithNoChoiceAndConfirmDisabledUntilAgreed) {
    同意视窗& window = openAgreement();
    EXPECT_FALSE(window.Option1[0].Value());
    EXPECT_FALSE(window.Option1[1].Value());
    EXPECT_EQ(window.同意说明.Caption(), termsOfUse());
    EXPECT_FALSE(window.确定.Enabled());

    // A click on the disabled button must have no effect: no flag file, and the window stays open.
    click(window.确定);
    EXPECT_FALSE(folder.exists(kAgreementFile));
    EXPECT_TRUE(forms::isLoaded<同意视窗>());

    click(window.Option1[0]);
    EXPECT_TRUE(window.Option1[0].Value());
    EXPECT_TRUE(window.确定.Enabled());
}

TEST_F(AgreementWindowTest, DecliningEndsTheProgramAndWritesNothing) {
    // The second round agrees first, so the confirm button is already enabled when the refusal
    // comes; the refusal must still win and leave no folder or file.
    for (bool agreedFirst : {false, true}) {
        SCOPED_TRACE(agreedFirst ? "agreed, then declined" : "declined");
        // Clears the earlier request so that programEndRequested() speaks for this round. The
        // count in programEnd runs on, which is why it reads 2 after the loop.
        resetProgramEnd();
        同意视窗& window = openAgreement();
        if (agreedFirst) click(window.Option1[0]);
        click(window.Option1[1]);
        EXPECT_TRUE(programEndRequested());
        EXPECT_FALSE(folder.exists(kAgreementFile));
        for (const char* data : kDataFolders) EXPECT_FALSE(folderExists(data)) << data;
        EXPECT_FALSE(forms::the<主视窗>().调整视窗大小.Enabled());
        forms::testing::settle();
    }
    EXPECT_EQ(programEnd.count(), 2);
}

TEST_F(AgreementWindowTest, AcceptingCreatesMissingFoldersWritesTheRecordAndResumesStartUp) {
    // Two folders exist already, one of them with a file the program keeps.
    folder.writeBytes("\\出售资料\\库存商品.bat", "kept");
    // An assertion, since the test of a mix of existing and missing folders means nothing if this
    // one was not made.
    ASSERT_TRUE(createFolder("\\会员资料"));
    同意视窗& window = openAgreement();
    messages.expect(agreementThanks());

    click(window.Option1[0]);
    click(window.确定);

    for (const char* data : kDataFolders) EXPECT_TRUE(folderExists(data)) << data;
    // An existing folder must be left with its contents, so creating the missing ones may not
    // clear or replace it.
    EXPECT_EQ(folder.readBytes("\\出售资料\\库存商品.bat"), "kept");

    // "同意使用条约","同意时间2026/12/12","<terms>" in code-page bytes.
    const std::string expected = std::string("\"\xCD\xAC\xD2\xE2\xCA\xB9\xD3\xC3\xCC\xF5\xD4\xBC\",") +
                                 "\"\xCD\xAC\xD2\xE2\xCA\xB1\xBC\xE4" + "2026/12/12\",\"" +
                                 test::gbk(termsOfUse()) + "\"\r\n";
    // The literal above is split before 2026 because a hex escape takes in every hex digit that
    // follows; joined up, \xE4 would swallow the year.
    EXPECT_EQ(folder.readBytes(kAgreementFile), expected);
    EXPECT_NE(test::gbk(termsOfUse()).find("\r\n"), std::string::npos) << "line breaks kept in the field";

    EXPECT_TRUE(forms::the<主视窗>().调整视窗大小.Enabled());
    EXPECT_FALSE(forms::isLoaded<同意视窗>());
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(AgreementWindowTest, AnExistingFlagFileIsReplaced) {
    folder.writeBytes(kAgreementFile, "old content\r\nsecond line\r\n");
    同意视窗& window = openAgreement();
    messages.expect(agreementThanks());
    click(window.Option1[0]);
    click(window.确定);
    const std::string written = folder.readBytes(kAgreementFile);
    EXPECT_EQ(written.find("old content"), std::string::npos);
    // rfind with position 0 can match at the very start alone, so this checks that the new record
    // begins the file.
    EXPECT_EQ(written.rfind("\"\xCD\xAC\xD2\xE2", 0), 0u);
}

// A folder or the flag file that cannot be made: a critical message names
// it, the program ends, and the start-up is not resumed.
void AgreementWindowTest::expectConfirmationFails(const char* named) {
    同意视窗& window = openAgreement();
    messages.expect(named);
    click(window.Option1[0]);
    click(window.确定);
    // The failure message is the last one shown, and the missing thanks below proves the success
    // path was not reached.
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_FALSE(folder.exists(kAgreementFile));
    EXPECT_FALSE(forms::the<主视窗>().调整视窗大小.Enabled());
    EXPECT_FALSE(messages.anyShownContaining(agreementThanks()));
}

TEST_F(AgreementWindowTest, AFolderThatCannotBeMadeIsNamedAndEndsTheProgram) {
    // A plain file under the folder's name blocks its creation. 出售资料 must then be absent too, so
    // the work stops at the first failure.
    folder.writeBytes("\\月结资料", "a file where the folder belongs");
    expectConfirmationFails("月结资料");
    EXPECT_FALSE(folderExists("\\出售资料")) << "nothing after the failed folder";
}

TEST_F(AgreementWindowTest, AFlagFileThatCannotBeWrittenIsNamedAndEndsTheProgram) {
    // The fault strikes paths containing the flag file's name, so the folders can be made and the
    // failure comes at the last step.
    setWriteFaultForTests([](std::string_view path) { return path.find("同意使用条约") != std::string_view::npos; });
    expectConfirmationFails("同意使用条约");
}

TEST_F(AgreementWindowTest, TheWebButtonOpensTheHelpPageBesideTheProgram) {
    // The page must exist for the button to open it; the next test leaves it out and gets a
    // message instead.
    folder.writeBytes("\\help\\index.html", "<html></html>");
    同意视窗& window = openAgreement();
    click(window.Openwww);
    ASSERT_EQ(openedAddresses.size(), 1u);
    EXPECT_EQ(openedAddresses[0], makerWebAddress());
    EXPECT_EQ(openedAddresses[0], fileAddress(folder.path() + "/help/index.html"));
}

TEST_F(AgreementWindowTest, AMissingHelpPageIsReportedAndNothingOpens) {
    同意视窗& window = openAgreement();
    messages.expect("找不到说明网页");
    click(window.Openwww);
    EXPECT_TRUE(openedAddresses.empty());
    EXPECT_TRUE(forms::isLoaded<同意视窗>());
}

// Each UTF-8 byte outside the plain characters becomes % and two hex digits: 店 is E5 BA 97, a
// space 20. The percent sign itself turns into %25, and # into %23, as it would otherwise start a
// fragment. A drive path gets a third slash before its letter, and its backslashes become slashes.
TEST(WebLinks, FileAddressesArePercentEncoded) {
    struct Case {
        std::string path, address;
    };
    const std::vector<Case> cases = {
        {"/opt/tallyro/help/index.html", "file:///opt/tallyro/help/index.html"},
        {"/home/店/a b/index.html", "file:///home/%E5%BA%97/a%20b/index.html"},
        {"/x/50%#1.html", "file:///x/50%25%231.html"},
        {"C:\\收银\\help\\index.html", "file:///C:/%E6%94%B6%E9%93%B6/help/index.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(fileAddress(c.path), c.address) << c.path;
}

// The links differ in the fragment alone: index 0 is the bare page, 1 and 2 add a part of it. No
// page is written here, so the addresses come from the program folder's path without the file
// having to exist.
TEST(WebLinks, EveryLinkIsAPartOfTheShippedHelpPage) {
    test::TempProgramFolder folder;
    const std::string page = fileAddress(folder.path() + "/help/index.html");
    EXPECT_EQ(makerWebAddress(), page);
    EXPECT_EQ(settingsWebAddress(0), page);
    EXPECT_EQ(settingsWebAddress(1), page + "#questions");
    EXPECT_EQ(settingsWebAddress(2), page + "#about");
}

}  // namespace
}  // namespace tallyro
