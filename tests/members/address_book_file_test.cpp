// The address book as its readers see it: 21 items a line read as text, in
// file order, and the company names of one kind.
#include "members/address_book_file.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "stores/record_file.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

// A line as the entry panel appends it: the kind, the contact, phone, fax,
// address, web address, company, services, e-mail and remark in their
// places, the mark a bare 2.
std::string appendedLine(const std::string& kind, const std::string& company,
                         const std::string& contact = "王先生") {
    return "\"" + kind + "\",\"\",\"" + contact +
           "\",\"\",\"02-1234\",\"02-5678\",\"\",\"台北市\",\"www.a.com\",\"" + company +
           "\",\"\",\"批发\",\"a@b.com\",\"\",\"\",\"\",2,\"\",\"\",\"备注\",\"\"\r\n";
}

class AddressBookFileTest : public test::StoreTest {
protected:
    void TearDown() override {
        setWriteFaultForTests({});
        test::StoreTest::TearDown();
    }
    void writeBook(const std::string& text) { folder.writeBytes(kAddressBookFile, test::gbk(text)); }
    std::string book() const { return folder.readBytes(kAddressBookFile); }
};

// A new entry as the panel gives it: the ten texts in their places.
AddressBookEntry panelEntry(const std::string& kind, const std::string& company, const std::string& contact,
                            const std::string& remark = "") {
    AddressBookEntry e;
    e.items[addressItem::entryKind] = kind;
    e.items[addressItem::contactName] = contact;
    e.items[addressItem::phone] = "0912";
    e.items[addressItem::fax] = "02-5";
    e.items[addressItem::address] = "高雄";
    e.items[addressItem::website] = "w.tw";
    e.items[addressItem::companyName] = company;
    e.items[addressItem::services] = "五金";
    e.items[addressItem::email] = "x@y";
    e.items[addressItem::remark] = remark;
    return e;
}

// A line whose reserved items all hold something, as another program may
// have left them.
std::string filledLine(const std::string& company) {
    std::string line;
    for (int i = 1; i <= 21; ++i) {
        if (i > 1) line += ",";
        line += i == 10 ? "\"" + company + "\"" : i == 17 ? std::string("2") : "\"r" + std::to_string(i) + "\"";
    }
    return line + "\r\n";
}

TEST_F(AddressBookFileTest, EveryItemIsReadAsTextInItsPlace) {
    writeBook(appendedLine("厂商", "大同公司", "李四"));
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 1u);
    const AddressBookEntry& e = entries[0];
    EXPECT_EQ(e.entryKind(), "厂商");
    EXPECT_EQ(e.contactName(), "李四");
    EXPECT_EQ(e.phone(), "02-1234");
    EXPECT_EQ(e.fax(), "02-5678");
    EXPECT_EQ(e.address(), "台北市");
    EXPECT_EQ(e.website(), "www.a.com");
    EXPECT_EQ(e.companyName(), "大同公司");
    EXPECT_EQ(e.services(), "批发");
    EXPECT_EQ(e.email(), "a@b.com");
    EXPECT_EQ(e.remark(), "备注");
    EXPECT_EQ(e.items[addressItem::formatMark], "2");
    EXPECT_EQ(e.items[1], "");
}

TEST_F(AddressBookFileTest, NamesOfOneKindInFileOrderWithRepeats) {
    std::string book = appendedLine("厂商", "甲") + appendedLine("客户", "丙") +
                       appendedLine("厂商", "乙") + appendedLine("服务业", "丁") +
                       appendedLine("厂商", "甲");
    // A line a rewrite copied carries its mark as quoted text.
    book += "\"客户\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"戊\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\","
            "\"\",\"\",\"\",\"\"\r\n";
    writeBook(book);
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(companyNamesOfKind(entries, kSupplierKind), (std::vector<std::string>{"甲", "乙", "甲"}));
    EXPECT_EQ(companyNamesOfKind(entries, kCustomerKind), (std::vector<std::string>{"丙", "戊"}));
    EXPECT_EQ(companyNamesOfKind(entries, kServiceKind), (std::vector<std::string>{"丁"}));
    EXPECT_TRUE(companyNamesOfKind(entries, "服务").empty()) << "kinds compare exactly";
    EXPECT_EQ(entries[5].items[addressItem::formatMark], "2");
}

TEST_F(AddressBookFileTest, AMissingFileHasNoEntries) {
    EXPECT_FALSE(addressBookExists());
    EXPECT_TRUE(readAddressBook().empty());
}

TEST_F(AddressBookFileTest, AnUnreadableFileHasNoEntries) {
    writeBook(appendedLine("厂商", "甲"));
    setReadFaultForTests([](std::string_view) { return true; });
    EXPECT_TRUE(readAddressBook().empty());
    setReadFaultForTests(nullptr);
}

TEST_F(AddressBookFileTest, AFileCutShortGivesTheEntriesBeforeTheDamage) {
    writeBook(appendedLine("厂商", "甲") + appendedLine("厂商", "乙") +
              "\"厂商\",\"\",\"张三\",\"\",\"02\"\r\n");
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].companyName(), "乙");
    EXPECT_TRUE(messages.shown().empty());
}

// A line cut short in the middle of the file, as a crash or a hand edit
// leaves one.
const std::string kCutLine = "\"厂商\",\"\",\"张三\",\"\",\"02\",\"\",\"\",\"台北\r\n";

// The file is read a line at a time: the cut line is named and left out,
// and every entry after it is read whole, each item under its heading.
TEST_F(AddressBookFileTest, ACutLineIsNamedAndEveryOtherEntryIsReadWholeUnderItsHeadings) {
    writeBook(appendedLine("厂商", "甲", "王") + kCutLine + appendedLine("客户", "乙", "李") +
              appendedLine("厂商", "丙", "周") + appendedLine("服务业", "丁", "林"));
    std::vector<AddressBookEntry> entries;
    std::vector<long> damagedLines;
    EXPECT_EQ(readAddressBook(entries, &damagedLines), AddressBookStatus::Damaged);
    EXPECT_EQ(damagedLines, std::vector<long>{2});
    ASSERT_EQ(entries.size(), 4u);
    const std::pair<const char*, const char*> kinds[] = {{"厂商", "甲"}, {"客户", "乙"}, {"厂商", "丙"}, {"服务业", "丁"}};
    const char* contacts[] = {"王", "李", "周", "林"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].entryKind(), kinds[i].first);
        EXPECT_EQ(entries[i].companyName(), kinds[i].second);
        EXPECT_EQ(entries[i].contactName(), contacts[i]);
        EXPECT_EQ(entries[i].phone(), "02-1234");
        EXPECT_EQ(entries[i].services(), "批发");
        EXPECT_EQ(entries[i].remark(), "备注");
        EXPECT_EQ(entries[i].items[addressItem::formatMark], "2");
    }
    EXPECT_EQ(companyNamesOfKind(entries, "厂商"), (std::vector<std::string>{"甲", "丙"}));
    EXPECT_TRUE(messages.shown().empty());
}

// A rewrite removes the chosen entry (counted among the entries read) and
// puts the cut line back in its place as it was: no line it cannot read is
// lost.
TEST_F(AddressBookFileTest, ARewriteKeepsACutLineInItsPlace) {
    writeBook(appendedLine("厂商", "甲") + kCutLine + appendedLine("客户", "乙") + appendedLine("厂商", "丙"));
    const AddressBookEntry edited = panelEntry("厂商", "乙二", "林");
    ASSERT_TRUE(rewriteAddressBook(1, &edited));
    // The cut line goes back byte for byte: read a line at a time, its
    // text ends with its line whatever line follows.
    const std::string text = fromCodePage(book());
    EXPECT_NE(text.find("\"甲\",\"\",\"批发\",\"a@b.com\",\"\",\"\",\"\",\"2\",\"\",\"\",\"备注\",\"\"\r\n" +
                        kCutLine + "\"厂商\""),
              std::string::npos)
        << text;
    std::vector<AddressBookEntry> entries;
    std::vector<long> damagedLines;
    EXPECT_EQ(readAddressBook(entries, &damagedLines), AddressBookStatus::Damaged);
    EXPECT_EQ(damagedLines, std::vector<long>{2});
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].companyName(), "乙二");
}

// A line as a rewrite copies it: every item quoted, items 14 to 16 empty,
// so a rewrite writes it back as it stands.
std::string copiedLine(const std::string& company) {
    return "\"厂商\",\"\",\"王\",\"\",\"\",\"\",\"\",\"\",\"\",\"" + company +
           "\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"\",\"\",\"\",\"\"\r\n";
}

// The file is read a line at a time and no text runs on past its line's
// end, so a line never reads otherwise once another has gone from between
// it and its neighbour.  A delete puts every damaged line back byte for
// byte, and the file then reads to one entry fewer and as many damaged lines.
TEST_F(AddressBookFileTest, ADeleteWritesEveryDamagedLineBackByteForByteAndItReadsAlike) {
    // Ends inside a text it opens: its quote would pair with one of a later line.
    const std::string opened = "\"厂商\",\"\",\"王经理\",\"\",\"09\"\",\"王经理\"\",\"\",\"\r\n";
    // Its first quote ends an item: a text opened on the line before would end there.
    const std::string closing = "12\",\"02-123\",\"\",\"台北市\",\"www.a.com\"\r\n";
    const std::string cut = "\"厂商\",\"\",\"截断的联系人\",\"\",\"0755-3";
    // All 21 items, the last text never closed.
    std::string lastTextOpen = copiedLine("丁");
    lastTextOpen.resize(lastTextOpen.size() - 3);
    lastTextOpen += "\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> lines;  // as written, line ends and all
        std::size_t removed;             // an entry's place, counted among the entries
        std::size_t removedLine;         // that entry's line
    };
    const Case cases[] = {
        {"an opened text before an entry and a closing quote", {opened, copiedLine("甲"), closing}, 0, 1},
        {"the same with an entry after them", {opened, copiedLine("甲"), closing, copiedLine("乙")}, 0, 1},
        {"a cut line between two entries", {copiedLine("甲"), cut + "\r\n", copiedLine("乙")}, 1, 2},
        {"a cut line before an entry and a closing quote", {cut + "\r\n", copiedLine("甲"), closing}, 0, 1},
        {"a cut last line without its line end", {copiedLine("甲"), copiedLine("乙"), cut}, 0, 0},
        {"a line of 21 items whose last text is open", {lastTextOpen, copiedLine("甲"), closing}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string before;
        for (const std::string& line : c.lines) before += line;
        writeBook(before);
        std::vector<AddressBookEntry> entries, after;
        std::vector<long> damaged, damagedAfter;
        readAddressBook(entries, &damaged);
        ASSERT_TRUE(rewriteAddressBook(c.removed));
        std::string expected;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            if (i != c.removedLine) expected += c.lines[i].ends_with("\n") ? c.lines[i] : c.lines[i] + "\r\n";
        EXPECT_EQ(book(), test::gbk(expected));
        EXPECT_EQ(readAddressBook(after, &damagedAfter), AddressBookStatus::Damaged);
        EXPECT_EQ(after.size() + 1, entries.size());
        EXPECT_EQ(damagedAfter.size(), damaged.size());
        EXPECT_EQ(damaged.size(), c.lines.size() - entries.size());
    }
}

// A quote inside a contact's name ("王"五") is no closing quote: the line
// is named as damaged, listed under no name, and a deletion of another
// entry puts it back as it stands, not as 王.
TEST_F(AddressBookFileTest, AStrayQuoteInsideATextIsADamagedLineThatARewriteKeepsAsItStands) {
    const std::string stray = appendedLine("厂商", "五金行", "王\"五");
    writeBook(appendedLine("厂商", "甲") + stray + appendedLine("客户", "乙"));
    std::vector<AddressBookEntry> entries;
    std::vector<long> damagedLines;
    EXPECT_EQ(readAddressBook(entries, &damagedLines), AddressBookStatus::Damaged);
    EXPECT_EQ(damagedLines, std::vector<long>{2});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(companyNamesOfKind(entries, "厂商"), std::vector<std::string>{"甲"});

    ASSERT_TRUE(rewriteAddressBook(1));
    const std::string text = fromCodePage(book());
    EXPECT_NE(text.find("\r\n" + stray), std::string::npos) << text;
    EXPECT_EQ(readAddressBook(entries, &damagedLines), AddressBookStatus::Damaged);
    EXPECT_EQ(damagedLines, std::vector<long>{2});
    EXPECT_EQ(entries.size(), 1u);
}

TEST_F(AddressBookFileTest, AnAppendWritesTheTenTextsWithTheMarkBareAndTheReservedItemsEmpty) {
    writeBook(appendedLine("厂商", "甲"));
    AddressBookEntry entry = panelEntry("客户", "乙公司", "陈");
    entry.items[1] = "ignored";  // a reserved item never reaches the file
    ASSERT_TRUE(appendAddressBookEntry(entry));
    EXPECT_EQ(book(), test::gbk(appendedLine("厂商", "甲") +
                                "\"客户\",\"\",\"陈\",\"\",\"0912\",\"02-5\",\"\",\"高雄\",\"w.tw\",\"乙公司\",\"\","
                                "\"五金\",\"x@y\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n"));
}

TEST_F(AddressBookFileTest, TheFirstAppendCreatesTheFile) {
    createFolder("\\会员资料");  // made at start-up
    ASSERT_TRUE(appendAddressBookEntry(panelEntry("厂商", "甲", "王")));
    ASSERT_TRUE(addressBookExists());
    ASSERT_EQ(readAddressBook().size(), 1u);
}

TEST_F(AddressBookFileTest, ADeleteCopiesEveryOtherEntryQuotedWithItems14To16Emptied) {
    writeBook(filledLine("甲") + appendedLine("厂商", "乙") + filledLine("丙"));
    ASSERT_TRUE(rewriteAddressBook(1));
    std::string expected;
    for (const char* company : {"甲", "丙"}) {
        for (int i = 1; i <= 21; ++i) {
            if (i > 1) expected += ",";
            if (i == 10) expected += std::string("\"") + company + "\"";
            else if (i == 17) expected += "\"2\"";
            else if (i >= 14 && i <= 16) expected += "\"\"";
            else expected += "\"r" + std::to_string(i) + "\"";
        }
        expected += "\r\n";
    }
    EXPECT_EQ(book(), test::gbk(expected));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(AddressBookFileTest, DeletingTheOnlyEntryLeavesAnEmptyFile) {
    writeBook(appendedLine("厂商", "甲"));
    ASSERT_TRUE(rewriteAddressBook(0));
    EXPECT_TRUE(addressBookExists());
    EXPECT_EQ(book(), "");
}

TEST_F(AddressBookFileTest, AChangeWritesTheEditedEntryLastInTheSameRewrite) {
    writeBook(appendedLine("厂商", "甲") + appendedLine("厂商", "乙") + appendedLine("客户", "丙"));
    const AddressBookEntry edited = panelEntry("服务业", "甲二", "林");
    ASSERT_TRUE(rewriteAddressBook(0, &edited));
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].companyName(), "乙");
    EXPECT_EQ(entries[1].companyName(), "丙");
    EXPECT_EQ(entries[2].companyName(), "甲二");
    EXPECT_EQ(entries[2].entryKind(), "服务业");
    // The copied lines carry the mark quoted, the edited one bare.
    const std::string text = fromCodePage(book());
    EXPECT_NE(text.find("\"乙\",\"\",\"批发\",\"a@b.com\",\"\",\"\",\"\",\"2\""), std::string::npos);
    EXPECT_NE(text.find("\"甲二\",\"\",\"五金\",\"x@y\",\"\",\"\",\"\",2,"), std::string::npos);
}

TEST_F(AddressBookFileTest, EntriesBeyondWhatTheWindowLoadsAreKept) {
    std::string lines;
    for (int i = 0; i < 3001; ++i) lines += appendedLine("厂商", "公司" + std::to_string(i));
    writeBook(lines);
    ASSERT_TRUE(rewriteAddressBook(2));
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 3000u);
    EXPECT_EQ(entries[2].companyName(), "公司3");
    EXPECT_EQ(entries.back().companyName(), "公司3000");
}

// An entry is one line: a remark typed on several lines is written with an
// ideographic space for each line break, as the cleaner writes a blank, by
// the append and by a change alike.
TEST_F(AddressBookFileTest, ARemarkOfSeveralLinesIsWrittenOnOneLine) {
    createFolder("\\会员资料");
    ASSERT_TRUE(appendAddressBookEntry(panelEntry("厂商", "甲", "王", "第一行\r\n第二行\r第三行\n完")));
    ASSERT_TRUE(appendAddressBookEntry(panelEntry("厂商", "乙", "李")));
    const AddressBookEntry edited = panelEntry("客户", "丙", "周", "上\r\n下");
    ASSERT_TRUE(rewriteAddressBook(1, &edited));
    const std::vector<AddressBookEntry> entries = readAddressBook();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].remark(), "第一行\u3000第二行\u3000第三行\u3000完");
    EXPECT_EQ(entries[1].remark(), "上\u3000下");
    const std::string bytes = book();
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 2);
}

// Every refusal leaves the file byte for byte as it was and says why.
TEST_F(AddressBookFileTest, ARewriteThatCannotBeDoneLeavesTheFileAsItWas) {
    const std::string sound = appendedLine("厂商", "甲") + appendedLine("厂商", "乙");
    const AddressBookEntry edited = panelEntry("厂商", "丙", "周");
    struct Case {
        const char* name;
        std::string content;
        std::size_t removed;
        bool writeFault;
        const char* reason;
    };
    const Case cases[] = {
        {"write fault", sound, 0, true, "通讯簿"},
        {"no such entry", sound, 2, false, "已经没有这笔资料"},
    };
    for (const Case& c : cases) {
        writeBook(c.content);
        const std::string before = book();
        setWriteFaultForTests([&](std::string_view) { return c.writeFault; });
        messages.allowUnexpected(true);
        EXPECT_FALSE(rewriteAddressBook(c.removed, &edited)) << c.name;
        EXPECT_FALSE(rewriteAddressBook(c.removed)) << c.name;
        EXPECT_EQ(book(), before) << c.name;
        ASSERT_FALSE(messages.shown().empty()) << c.name;
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical) << c.name;
        EXPECT_NE(messages.shown().back().text.find(c.reason), std::string::npos) << c.name;
        setWriteFaultForTests({});
    }
}

TEST_F(AddressBookFileTest, ARewriteOfAMissingFileIsRefused) {
    messages.expect("找不到通讯簿档案");
    EXPECT_FALSE(rewriteAddressBook(0));
    EXPECT_FALSE(addressBookExists());
}

TEST_F(AddressBookFileTest, AFailedAppendIsReportedAndAddsNothing) {
    writeBook(appendedLine("厂商", "甲"));
    const std::string before = book();
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("");
    EXPECT_FALSE(appendAddressBookEntry(panelEntry("厂商", "乙", "王")));
    EXPECT_EQ(book(), before);
}

TEST_F(AddressBookFileTest, TheStatusTellsADamagedFileFromASoundOne) {
    std::vector<AddressBookEntry> entries;
    EXPECT_EQ(readAddressBook(entries), AddressBookStatus::Missing);
    writeBook(appendedLine("厂商", "甲"));
    EXPECT_EQ(readAddressBook(entries), AddressBookStatus::Read);
    writeBook(appendedLine("厂商", "甲") + "\"厂商\",\"\"\r\n");
    EXPECT_EQ(readAddressBook(entries), AddressBookStatus::Damaged);
    EXPECT_EQ(entries.size(), 1u);
    setReadFaultForTests([](std::string_view) { return true; });
    EXPECT_EQ(readAddressBook(entries), AddressBookStatus::Unreadable);
    setReadFaultForTests(nullptr);
}

}  // namespace
}  // namespace tallyro
