// The address list without its window: the rows of a tab, the prefix
// search, the aligned lines of the ticked columns, the export and the view
// kept in the settings.
#include "members/address_list.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace tallyro {
namespace {

// Takes the kind, company and contact, then phone and fax, which may be left out. A test that
// needs another item, such as a remark, sets it on the returned entry.
AddressBookEntry entry(const std::string& kind, const std::string& company, const std::string& contact,
                       const std::string& phone = "", const std::string& fax = "") {
    AddressBookEntry e;
    e.items[addressItem::entryKind] = kind;
    e.items[addressItem::companyName] = company;
    e.items[addressItem::contactName] = contact;
    e.items[addressItem::phone] = phone;
    e.items[addressItem::fax] = fax;
    return e;
}

// The position in this vector is the entry number the tests expect, so a new contact belongs at
// the end and still changes the tests that list every entry. Entry 0 has its 02 number as the fax
// and entry 1 as the phone, which lets the search be checked on both cells.
const std::vector<AddressBookEntry> kBook = {
    entry("厂商", "大同公司", "王先生", "0912345", "02-111"), entry("客户", "大安商行", "王小姐", "02-777", "0913"),
    entry("服务业", "快修", "李四", "13800", ""),             entry("厂商", "Abc", "abc", "", "13911"),
    entry("厂商", "大同二厂", "陈", "0912", "")};

// Reduces rows to their entry numbers, so that one comparison checks both which rows were picked
// and their order.
std::vector<int> entriesOf(const std::vector<AddressRow>& rows) {
    std::vector<int> out;
    for (const AddressRow& row : rows) out.push_back(row.entry);
    return out;
}

// The braces start every column unticked. The numbers are cell indexes from 0 to 9, and the order
// they are given in is lost: only({1, 4, 3}) equals only({1, 3, 4}).
AddressColumnChoice only(std::initializer_list<int> columns) {
    AddressColumnChoice shown{};
    for (int k : columns) shown[static_cast<std::size_t>(k)] = true;
    return shown;
}

TEST(AddressListTest, ATabListsItsKindInFileOrderAndTheLastTabEveryEntry) {
    EXPECT_EQ(entriesOf(addressRowsOfTab(kBook, 2)), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(entriesOf(addressRowsOfTab(kBook, 1)), (std::vector<int>{1}));
    EXPECT_EQ(entriesOf(addressRowsOfTab(kBook, 0)), (std::vector<int>{2}));
    EXPECT_EQ(entriesOf(addressRowsOfTab(kBook, kAllKindsTab)), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(AddressListTest, ARowHoldsTheTenColumnsInListOrder) {
    AddressBookEntry e = entry("厂商", "公司", "姓名", "电", "传");
    e.items[addressItem::services] = "服务";
    e.items[addressItem::address] = "地";
    e.items[addressItem::website] = "网";
    e.items[addressItem::email] = "信";
    // One break is CR LF and the other a bare LF; each must become a single space, so that the
    // remark stays on one row.
    e.items[addressItem::remark] = "第一行\r\n第二行\n第三行";
    // The 7 is arbitrary: the row carries the number it is handed.
    const AddressRow row = addressRowOf(e, 7);
    EXPECT_EQ(row.cells, (std::array<std::string, 10>{"厂商", "公司", "服务", "姓名", "电", "传", "地", "网", "信",
                                                      "第一行 第二行 第三行"}));
    EXPECT_EQ(row.entry, 7);
}

TEST(AddressListTest, TheSearchKeepsTheRowsWhoseCellOfTheBoxBeginsWithTheText) {
    const std::vector<AddressRow> all = addressRowsOfTab(kBook, kAllKindsTab);
    struct Case {
        int box;
        const char* text;
        std::vector<int> found;
    };
    // For "091", entries 0 and 4 match by phone and entry 1 by its fax 0913. "02-7" finds entry 1
    // alone, as the fax of entry 0 goes on with 02-1.
    const Case cases[] = {
        {addressSearch::company, "大", {0, 1, 4}},
        {addressSearch::company, "大同", {0, 4}},
        {addressSearch::company, "大同公司有限", {}},  // a shorter cell does not match
        {addressSearch::company, "abc", {}},           // exact: letter case counts
        {addressSearch::company, "Abc", {3}},
        {addressSearch::company, "", {0, 1, 2, 3, 4}},
        {addressSearch::contact, "王", {0, 1}},
        {addressSearch::contact, "王先", {0}},
        {addressSearch::phoneOrFax, "13", {2, 3}},  // a phone or a fax
        {addressSearch::phoneOrFax, "091", {0, 1, 4}},
        {addressSearch::phoneOrFax, "02-7", {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entriesOf(searchAddressRows(all, c.box, c.text)), c.found) << c.box << " " << c.text;
    // The base is the tab's rows: a search never reaches beyond them.
    EXPECT_EQ(entriesOf(searchAddressRows(addressRowsOfTab(kBook, 2), addressSearch::company, "大")),
              (std::vector<int>{0, 4}));
}

TEST(AddressListTest, TheLinesShowTheTickedColumnsByByteWidthNewestFirst) {
    const std::vector<AddressRow> rows = addressRowsOfTab(kBook, 2);
    const std::vector<std::string> lines = addressListLines(rows, only({1, 4}));
    // 公司名称 8 bytes, the phone column as wide as "公司电话" (8), each + 2.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "公司名称  公司电话  ");
    EXPECT_EQ(lines[1], "大同二厂  0912      ");
    EXPECT_EQ(lines[2], "Abc                 ");
    EXPECT_EQ(lines[3], "大同公司  0912345   ");
    // The width counts two bytes for a Chinese character, unlike size() on these UTF-8 strings: 8
    // + 2 for each of the two columns makes 20.
    for (const std::string& line : lines) EXPECT_EQ(byteWidth(line), 20u);
}

TEST(AddressListTest, NoTickedColumnGivesEmptyLines) {
    const std::vector<std::string> lines = addressListLines(addressRowsOfTab(kBook, kAllKindsTab), only({}));
    // Six is the caption line plus one line for each of the five entries.
    EXPECT_EQ(lines, std::vector<std::string>(6, ""));
}

TEST(AddressListTest, ACellOfThreeHundredChineseCharactersLaysOut) {
    std::string remark;
    for (int i = 0; i < 300; ++i) remark += "备";
    AddressBookEntry e = entry("厂商", "甲", "王");
    e.items[addressItem::remark] = remark;
    const std::vector<std::string> lines = addressListLines({addressRowOf(e, 0)}, only({3, 9}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "王    " + remark + "  ");
    EXPECT_EQ(byteWidth(lines[0]), byteWidth(lines[1]));
    // The caption 姓名 is wider than 王, so that column takes 4 + 2 bytes; the remark takes 300 * 2 +
    // 2.
    EXPECT_EQ(byteWidth(lines[1]), 6u + 602u);
}

TEST(AddressListTest, TheExportHasTheCaptionsThenTheRowsLastToFirstEachFieldFollowedByATab) {
    const std::vector<AddressRow> rows = addressRowsOfTab(kBook, 2);
    struct Case {
        const char* name;
        std::vector<AddressRow> rows;
        AddressColumnChoice shown;
        std::string text;
    };
    // Captions are written even with no rows, and with no column each line keeps its line end: one
    // for the captions and three for the rows.
    const Case cases[] = {
        {"no rows", {}, only({0, 1}), "类别\t公司名称\t\r\n"},
        {"no column", rows, only({}), "\r\n\r\n\r\n\r\n"},
        {"rows last to first, an empty cell two tabs", rows, only({1, 4, 3}),
         "公司名称\t姓名\t公司电话\t\r\n大同二厂\t陈\t0912\t\r\nAbc\tabc\t\t\r\n大同公司\t王先生\t0912345\t\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(addressListExport(c.rows, c.shown), c.text) << c.name;
}

TEST(AddressListTest, TheStoredViewNeedsElevenCharactersAndATabDigit) {
    const std::optional<AddressBookView> suppliers = parseAddressBookView("21011000001");
    // Asserted rather than expected, because the lines below dereference the optional.
    ASSERT_TRUE(suppliers);
    EXPECT_EQ(suppliers->tab, 2);
    // After the tab digit 2 come ten flags, 1011000001, for columns 0 to 9.
    EXPECT_EQ(suppliers->shown, only({0, 2, 3, 9}));
    EXPECT_EQ(addressBookViewText(*suppliers), "21011000001");
    EXPECT_EQ(addressBookViewText(AddressBookView{}), "31111111111");
    // Refused for length are the texts of 0, 10 and 12 characters; the other three have eleven but
    // begin with 4, 9 or x.
    for (const char* stored : {"", "3111111111", "311111111111", "41111111111", "91111111111", "x1111111111"})
        EXPECT_FALSE(parseAddressBookView(stored)) << stored;
    // A column counts as shown for "1" only; characters are counted, not bytes.
    const std::optional<AddressBookView> odd = parseAddressBookView("0中2111111111");
    // Twelve characters, so it is refused although it begins with a valid tab digit.
    ASSERT_FALSE(odd);
    const std::optional<AddressBookView> wide = parseAddressBookView("1中211111111");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->tab, 1);
    // Eleven characters: 中 and 2 stand in the places of columns 0 and 1, so these two are hidden
    // and the text is still accepted.
    EXPECT_EQ(wide->shown, only({2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace tallyro
