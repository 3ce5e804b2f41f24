// A byte the code page cannot decode (0xFF) in a record's texts: every
// rewrite of every store that changes another record writes the untouched
// record's texts back byte for byte, also when it brings the record's line
// to another form (another mark, numbers bare or quoted, unused fields
// emptied).
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/catalogue_edits.h"
#include "members/address_book_file.h"
#include "members/member_file.h"
#include "members/member_list.h"
#include "members/purchase_takeback.h"
#include "monthend/credit_customer_file.h"
#include "platform/codepage.h"
#include "purchases/purchase_file.h"
#include "purchases/purchase_records.h"
#include "repairs/repair_store.h"
#include "stores/catalogue_store.h"
#include "stores/options_store.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"
#include "stores/sale_returns.h"
#include "stores/sales_file.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// "张", 0xFF, "三": a name whose middle byte decodes to nothing.
std::string brokenName() { return gbk("张") + "\xFF" + gbk("三"); }

// The test writes `untouched`, a line end and `other` as the whole file, so `untouched` carries no
// line end of its own while `other` must end in one. The record under test is therefore row 0 and
// the one that changes is row 1, the index used throughout the changes below.
struct Case {
    const char* rewrite;
    std::string path;
    // The untouched record's line as it stands in the file (its first), and
    // as the rewrite leaves it: in the rewrite's form, its texts' bytes kept.
    std::string untouched;
    // Compared with the start of the file together with its line end, so a byte lost, added or
    // replaced anywhere in the line fails the case.
    std::string rewritten;
    // The line of the other record.
    std::string other;
    // The change of the other record through the store's own rewrite, and
    // a text of the file afterwards that shows it was written (or, for a
    // removal, a text of the other record that is gone).
    std::function<bool()> change;
    // Searched as code page bytes in the whole file, so it must not occur in the untouched line,
    // or the case would pass without the change.
    std::string changedText;
    // Turns the search round: when true, `changedText` must be gone from the file instead of
    // present.
    bool removed = false;
};

// The same untouched line kept as it stands.
Case kept(const char* rewrite, std::string path, std::string line, std::string other, std::function<bool()> change,
          std::string changedText, bool removed = false) {
    // `line` fills both `untouched` and `rewritten`, so it is copied rather than moved; a move
    // into the first would leave the second nothing certain to hold.
    return {rewrite, std::move(path), line, line, std::move(other), std::move(change), std::move(changedText),
            removed};
}

const std::string kPurchases = "\\进货资料\\2024年3月进货记录.bat";

// Each item brings its own leading comma, so the result goes straight behind a finished item: 2
// gives `,"",""`. The catalogue lines have 16 items written out and take 14 more this way, 30 in
// all.
std::string quotedItems(int n) {
    std::string items;
    for (int i = 0; i < n; ++i) items += ",\"\"";
    return items;
}

// ---- Catalogue and stock ------------------------------------------------------

// A catalogue line whose name holds the byte, its cost and sold count bare
// (as the catalogue editor appends them), and another product's line.
const std::string kOddProduct = gbk("\"6901\",\"饮料\",\"") + brokenName() +
                                gbk("\",\"罐装\",1.5,\"3\",\"3\",\"3\",\"0\",\"0\",\"0\",12,\"\",\"\",\"\",\"饮料可乐罐装\"") +
                                quotedItems(14);
// All its items are quoted, unlike the bare 1.5 and 12 of the line above. The sold count is the
// twelfth item, "5", which the cases below change to 6 or 3.
const std::string kOtherProduct =
    gbk("\"6902\",\"饮料\",\"绿茶\",\"瓶装\",\"2\",\"4\",\"4\",\"4\",\"0\",\"0\",\"0\",\"5\",\"\",\"\",\"\",\"饮料绿茶瓶装\"") +
    quotedItems(14) + "\r\n";

// The reset clears the rows an earlier case left in the shared table. Demanding exactly two rows
// makes a case fail at its load, before it touches row 1, if either line was not read.
bool loadCatalogue() {
    resetCatalogueStore();
    读取出售设定();
    return catalogueCount == 2;
}

// A stock line whose name holds the byte, with the mark `mark`, and another.
std::string oddStock(const std::string& mark) {
    // The mark stands bare at the end without a line end, so the same text serves as the line
    // before and after a rewrite that changes the mark.
    return gbk("\"S1\",\"饮料\",\"") + brokenName() +
           gbk("\",\"罐装\",\"2024年3月1日\",\"1\",\"50\",\"\",\"\",\"\",\"0\",\"甲公司\",\"\",\"\",\"\",") + mark;
}
const std::string kOtherStock =
    gbk("\"S2\",\"饮料\",\"绿茶\",\"瓶装\",\"2024年3月1日\",\"2\",\"30\",\"\",\"\",\"\",\"0\",\"甲公司\",\"\",\"\",\"\",42\r\n");

// Works as `loadCatalogue` does, on the stock table. The flag is shared state too, so it is set
// before the read rather than left as an earlier step had it.
bool loadStock() {
    resetStockStore();
    dropSoldOut = false;
    读取库存商品();
    return stockCount == 2;
}

void addCatalogueAndStockCases(std::vector<Case>& all) {
    // Only row 1 is edited, yet the save writes the whole table, so row 0 goes through decoding
    // and encoding as well. Its bare 1.5 and 12 must also come back bare.
    all.push_back(kept("catalogue: the store's save", kCatalogueFile, kOddProduct, kOtherProduct,
                       [] {
                           if (!loadCatalogue()) return false;
                           catalogueTable[1].soldQuantity = "6";
                           return 储存出售设定();
                       },
                       gbk("\"6\"")));
    all.push_back(kept("catalogue: a product deleted in the catalogue window", kCatalogueFile, kOddProduct,
                       kOtherProduct, [] { return loadCatalogue() && rewriteCatalogue(rowsWithout(1)); },
                       gbk("绿茶"), true));
    // The sold count of 5 less 2 gives 3. The text looked for runs on through the three empty
    // items to the joined name, because a lone "3" already stands among the untouched product's
    // prices.
    all.push_back(kept("catalogue: sold counts given back", kCatalogueFile, kOddProduct, kOtherProduct,
                       [] {
                           const SoldItem tea{"6902", "饮料", "绿茶", "瓶装"};
                           return changeSoldCounts({{tea, -2}}, CatalogueLines::First).written;
                       },
                       gbk("\"3\",\"\",\"\",\"\",\"饮料绿茶")));
    all.push_back(kept("stock: the store's save", kStockFile, oddStock("42"), kOtherStock,
                       [] {
                           if (!loadStock()) return false;
                           stockTable[1].quantity = "29";
                           return 储存库存商品();
                       },
                       "\"29\""));
    // Row 0 is loaded with mark 34 and must leave with 42 although only row 1 was edited: the form
    // of the line changes, the bytes of the name do not.
    all.push_back({"stock: a line of the stock window (mark 34) at the next save", kStockFile, oddStock("34"),
                   oddStock("42"), kOtherStock,
                   [] {
                       if (!loadStock()) return false;
                       stockTable[1].quantity = "29";
                       return 储存库存商品();
                   },
                   "\"29\""});
    all.push_back({"stock: a row deleted", kStockFile, oddStock("34"), oddStock("42"), kOtherStock,
                   [] {
                       if (!loadStock()) return false;
                       // The deletion takes no argument; the row it removes is chosen through this
                       // shared index, counted from 0, so it must be set after the load and before
                       // the call.
                       selectedRecordIndex = 1;
                       return 删除库存商品();
                   },
                   gbk("绿茶"), true});
}

// ---- Members --------------------------------------------------------------------

const std::string kMemberPrefix = gbk("\"\",\"2024年1月1日\",\"100\",\"");
// A member as the members window's rewrite writes it, and as the counter's.
const std::string kWindowMember = kMemberPrefix + brokenName() + "\",\"0912\",\"\",\"\",\"0\",0,0,\"\"";
// Differs from the window's form only in items 8 to 10: `0,"",""` here against `"0",0,0` there.
// The cases use the pair to send a line from one form to the other.
const std::string kCounterMember = kMemberPrefix + brokenName() + "\",\"0912\",\"\",\"\",0,\"\",\"\",\"\"";
// The members window's list shows a points redeemed of "0" empty, and
// keeps it so in its table: its rewrite writes it empty.
const std::string kWindowMemberAfterList = kMemberPrefix + brokenName() + "\",\"0912\",\"\",\"\",\"\",0,0,\"\"";
// The third item, 50, is what the counter case raises to 75, and the phone 0913 is what the window
// case changes to 0999.
const std::string kOtherMember = gbk("\"8\",\"2024年2月1日\",50,\"李四\",\"0913\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");

// The members as the members window holds them once its list is laid out.
struct WindowMembers {
    // The constructor's steps build on one another: the read fills the rows and gives the count,
    // and the fill and the layout then work on that many rows. The layout comes last because it
    // alters what the table holds, which is what the rewrite later writes.
    MemberTable table;
    MemberFileContent content;
    WindowMembers() {
        content = readMemberFileContent(table.rows);
        const int count = static_cast<int>(content.count);
        fillMemberTable(table, count, "0");
        layOutMemberList(table, count);
    }
    // A view of the table's own rows, cut to the number read so that rows beyond it are not handed
    // to the rewrite. It is valid only as long as this object lives.
    std::span<const MemberRecord> members() const { return {table.rows.data(), content.count}; }
};

// The kept lines from the read are passed back along with the rows, as the deletion below does
// too, so both must come from the same `WindowMembers`.
bool changeInMembersWindow() {
    WindowMembers window;
    window.table.rows[1].phone = "0999";
    return rewriteMemberFile(window.members(), window.content.keptLines);
}

bool deleteInMembersWindow() {
    WindowMembers window;
    return rewriteMemberFileWithout(window.members(), 1, window.content.keptLines);
}

// Row 1 has 50, so adding 25 gives the "75" the counter cases look for.
bool changeAtTheCounter() { return addCounterSpending(1, 25).written; }

void addMemberCases(std::vector<Case>& all) {
    const char* window = "members: a change in the members window";
    const char* removal = "members: a member deleted in the members window";
    const char* counter = "members: a sale of another member at the counter";
    // Three starting forms of the same member go through the window's change: as the window writes
    // it, as the counter writes it, and with a bare 100 and empty items. All three must end with
    // `"",0,0,""`.
    all.push_back({window, kMemberFile, kWindowMember, kWindowMemberAfterList, kOtherMember, changeInMembersWindow,
                   "\"0999\""});
    all.push_back({window, kMemberFile, kCounterMember, kWindowMemberAfterList, kOtherMember, changeInMembersWindow,
                   "\"0999\""});
    const std::string appended =
        gbk("\"\",\"2024年1月1日\",100,\"") + brokenName() + "\",\"0912\",\"\",\"\",\"\",\"\",\"\",\"\"";
    all.push_back({window, kMemberFile, appended,
                   kMemberPrefix + brokenName() + "\",\"0912\",\"\",\"\",\"\",0,0,\"\"", kOtherMember,
                   changeInMembersWindow, "\"0999\""});
    // The deletion ends the line differently from the change: starting from the counter's
    // `0,"","",""`, all four last items come out empty and quoted, with no bare zeros.
    all.push_back({removal, kMemberFile, kCounterMember,
                   kMemberPrefix + brokenName() + "\",\"0912\",\"\",\"\",\"\",\"\",\"\",\"\"", kOtherMember,
                   deleteInMembersWindow, gbk("李四"), true});
    // The counter's own form is stable under its rewrite, so the line is kept as it stands. The
    // next case starts from the window's form, where `"0",0,0,""` must become `0,"","",""`.
    all.push_back(kept(counter, kMemberFile, kCounterMember, kOtherMember, changeAtTheCounter, "\"75\""));
    all.push_back({counter, kMemberFile, kWindowMember, kCounterMember, kOtherMember, changeAtTheCounter, "\"75\""});
}

// ---- Address book, credit customers, purchases, repairs -------------------------

const std::string kRepairOrder =
    "\"0\",\"" + brokenName() + gbk("\",\"0912\",\"2024年1月1日\",\"手机\",\"1000\",\"屏幕\",\"\",\"2024年1月2日\",\"\",\"\",\"\",\"\",\"\",30");
const std::string kOtherRepairOrder =
    gbk("0,\"李四\",\"0913\",\"2024年1月1日\",\"相机\",\"900\",\"镜头\",\"\",\"2024年1月3日\",\"\",\"\",\"\",\"\",\"\",50\r\n");

// Loads the whole file, marks row 1 and writes everything back. Only the three fields set in
// `done` are given; the case then looks for the date and the fee side by side, as
// `"2024年1月5日","120"`.
bool markOtherRepaired() {
    RepairTable table;
    loadRepairFile(table);
    RepairRecord done;
    done.repairedDate = "2024年1月5日";
    done.repairFee = "120";
    done.repairPlace = "本店";
    markRepaired(table.repairRecords[1], done);
    return rewriteRepairFile(table);
}

// An entry has 21 items; the name with the byte is item 10 and the quoted "2" is item 17.
// `kOddSupplier` further down follows the same layout.
const std::string kAddressEntry = gbk("\"厂商\",\"\",\"王\",\"\",\"02\",\"\",\"\",\"台北\",\"\",\"") + brokenName() +
                                  gbk("\",\"\",\"\",\"\",\"\",\"\",\"\",\"2\",\"\",\"\",\"\",\"\"");
const std::string kOtherAddressEntry =
    gbk("\"客户\",\"\",\"李\",\"\",\"03\",\"\",\"\",\"高雄\",\"\",\"乙商行\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n");

// Only the two items set here have a value in the new entry. The new company name is longer than
// the old one, so the quoted search cannot match the old text.
bool changeOtherAddressEntry() {
    AddressBookEntry edited;
    edited.items[addressItem::entryKind] = kCustomerKind;
    edited.items[addressItem::companyName] = "乙商行二";
    return rewriteAddressBook(1, &edited);
}

void addOtherStoreCases(std::vector<Case>& all) {
    all.push_back(kept("repairs: another order marked repaired", kRepairFile, kRepairOrder, kOtherRepairOrder,
                       markOtherRepaired, gbk("\"2024年1月5日\",\"120\"")));
    // The leading 0 is bare and the mark is 50 at first; the rewrite must quote the 0 and write
    // mark 30, although it is the other order that is marked repaired.
    all.push_back({"repairs: an order as the intake appends it", kRepairFile,
                   "0,\"" + brokenName() +
                       gbk("\",\"0912\",\"2024年1月1日\",\"手机\",\"1000\",\"屏幕\",\"\",\"2024年1月2日\",\"\",\"\",\"\",\"\",\"\",50"),
                   kRepairOrder, kOtherRepairOrder, markOtherRepaired, gbk("\"2024年1月5日\",\"120\"")});
    all.push_back(kept("address book: another entry changed", kAddressBookFile, kAddressEntry, kOtherAddressEntry,
                       changeOtherAddressEntry, gbk("\"乙商行二\"")));
    std::string appendedEntry = kAddressEntry;
    // Replaces the three bytes `"2"` with a bare 2. The search includes the opening quote, so it
    // passes over the "02" that comes earlier in the line.
    appendedEntry.replace(appendedEntry.find("\"2\""), 3, "2");
    all.push_back({"address book: an entry as an append writes it", kAddressBookFile, appendedEntry, kAddressEntry,
                   kOtherAddressEntry, changeOtherAddressEntry, gbk("\"乙商行二\"")});
    all.push_back(kept("credit customers: another customer changed", kCreditCustomerFile,
                       "\"" + brokenName() + gbk("\",\"0912\",\"\",\"\",\"台北\",\"\",0,0,0,0,40"),
                       gbk("\"李四\",\"0913\",\"\",\"\",\"高雄\",\"\",0,0,0,0,40\r\n"),
                       [] {
                           std::vector<CreditCustomerRecord> customers;
                           KeptLines keptLines;
                           // The read fills both the records and the kept lines, and the rewrite
                           // needs the two together.
                           readCreditCustomers(customers, &keptLines);
                           customers[1].phone1 = "0999";
                           return rewriteCreditCustomers(customers, keptLines);
                       },
                       "\"0999\""));
    all.push_back(kept("purchases: another purchase changed", kPurchases,
                       gbk("\"甲公司\",\"2024年3月1日\",\"饮料\",\"") + brokenName() +
                           gbk("\",\"瓶装\",\"5\",\"10\",\"50\",\"月结\",\"\",\"\",35"),
                       gbk("\"甲公司\",\"2024年3月2日\",\"饮料\",\"可乐\",\"罐装\",\"2\",\"10\",\"20\",\"现金\",\"\",\"\",35\r\n"),
                       [] {
                           std::vector<PurchaseRecord> records;
                           readPurchaseFile(kPurchases, records);
                           // The change is made on a copy, because the replacement takes the
                           // record as it was read beside the new one. At a price of 2, a quantity
                           // of 12 gives the amount 24.
                           PurchaseRecord changed = records[1];
                           changed.quantity = "12";
                           changed.amount = "24";
                           return replaceRecordLine(kPurchases, {records[1], 3, 1}, changed) ==
                                  RecordLineChange::Done;
                       },
                       "\"12\",\"24\""));
}

// ---- The sales files ------------------------------------------------------------

const std::string kSales = monthlySalesFile(2009, 3);
// A member key whose name holds the byte.
std::string brokenKey() { return gbk("2009年1月1日") + brokenName(); }

// A line as the counter appends it (a picture file, numbers bare, mark 43)
// and as the line edits write it (picture emptied, mark 50).
std::string oddSale(const std::string& picture, const std::string& mark) {
    // The byte stands twice in this line, in the product name and again in the member key, so a
    // rewrite has to keep it in both places.
    return gbk("\"6901\",\"饮料\",\"") + brokenName() + gbk("\",\"罐装\",2,3,1,\"") + picture +
           gbk("\",\"\",\"2009年3月5日\",\"\",\"\",\"") + brokenKey() + "\",\"C1\"," + mark;
}
// The other line, of the same member: three bottles of tea for 4.5.
const std::string kOtherSale = gbk("\"6902\",\"饮料\",\"绿茶\",\"瓶装\",1,4.5,3,\"\",\"\",\"2009年3月6日\",\"\",\"\",\"") +
                               brokenKey() + "\",\"C2\",43\r\n";
// The article handed out in the exchange case; its barcode occurs in neither line, so finding it
// shows that a new line was written.
const SoldItem kSoda{"6903", "饮料", "汽水", "罐装"};

// With "YES" the article and the first amount and quantity describe the new line, one soda for 3,
// and the last pair is what stays of the old one, two bottles for 3.
bool exchangeOtherSale(std::string flag) {
    return 改写出售记录(flag, 2009, 3, 1, kSoda.barcode, kSoda.category, kSoda.productName, kSoda.spec,
                        Currency::fromText("3"), 1, Currency::fromText("3"), 2);
}

void addSalesFileCases(std::vector<Case>& all) {
    // What the untouched line becomes under the deletion, the part return and the exchange alike:
    // the picture name emptied and mark 43 turned into 50.
    const std::string edited = oddSale("", "50");
    all.push_back({"sales file: a line deleted or returned (record browser, day's receipts, month-end, the "
                   "counter's whole return)",
                   kSales, oddSale("a.bmp", "43"), edited, kOtherSale,
                   [] { return 删除出售记录(2009, 3, 1); }, gbk("绿茶"), true});
    // The changed line keeps the bytes of the texts the change leaves.
    all.push_back({"sales file: part of a line returned at the counter", kSales, oddSale("a.bmp", "43"), edited,
                   kOtherSale,
                   [] {
                       std::string flag = "NO";
                       // With "NO" the article is the line's own, the first pair is what remains
                       // of it and the last pair is zero. One of three bottles goes back, so
                       // `1,4.5,3` becomes `1,3,2`.
                       return 改写出售记录(flag, 2009, 3, 1, "6902", "饮料", "绿茶", "瓶装",
                                           Currency::fromText("3"), 2, Currency{}, 0);
                   },
                   gbk("\"绿茶\",\"瓶装\",1,3,2,\"\",\"\",\"2009年3月6日\",\"\",\"\",\"") + brokenKey() + "\""});
    // The text looked for spans two lines, so it also proves that the soda line stands directly
    // behind the changed tea line and carries the same date and member key, bytes included.
    all.push_back({"sales file: part of a line exchanged at the counter", kSales, oddSale("a.bmp", "43"), edited,
                   kOtherSale, [] { return exchangeOtherSale("YES"); },
                   gbk("\"绿茶\",\"瓶装\",1,3,2,\"\",\"\",\"2009年3月6日\",\"\",\"\",\"") + brokenKey() +
                       gbk("\",\"C2\",50\r\n\"6903\",\"饮料\",\"汽水\",\"罐装\",1,3,1,\"\",\"\",\"2009年3月6日\",\"\",\"\",\"") +
                       brokenKey() + "\""});
    // This way of removing a line leaves mark 42 on the untouched line, not the 50 of the cases
    // above, so it has its own expected text.
    all.push_back({"sales file: a member's purchase deleted or returned in the members window", kSales,
                   oddSale("a.bmp", "43"), oddSale("a.bmp", "42"), kOtherSale,
                   [] {
                       SaleLineRecord removed;
                       // The key is given decoded, so its broken byte is already lost and the line
                       // must still be found. Both lines have the same key; the product, spec and
                       // amount tell them apart.
                       const ListedPurchase listed{2009, 3, 1, fromCodePage(brokenKey()), "绿茶", "瓶装", "4.5"};
                       // The order matters: the listed line is checked against the file before it
                       // is removed. The record handed back then shows that the tea line, not the
                       // other, was taken out.
                       return checkListedPurchase(listed) == ListedLineCheck::Listed &&
                              removeListedPurchase(listed, removed) && removed.productName == "绿茶";
                   },
                   gbk("绿茶"), true});
}

std::vector<Case> cases() {
    std::vector<Case> all;
    addCatalogueAndStockCases(all);
    addMemberCases(all);
    addOtherStoreCases(all);
    addSalesFileCases(all);
    return all;
}

class UndecodableBytesTest : public test::StoreTest {
protected:
    // The catalogue and stock tables outlive the test object, so they are emptied here; otherwise
    // the rows of the last case would still be there for the next test.
    void TearDown() override {
        resetCatalogueStore();
        resetStockStore();
        StoreTest::TearDown();
    }
};

// Each case overwrites its file first, so several can use the same path without depending on their
// order. A change that fails ends the test at once, and the cases after it do not run.
TEST_F(UndecodableBytesTest, ARewriteWritesTheTextsOfAnUntouchedRecordBackByteForByte) {
    for (const Case& c : cases()) {
        // The line is decoded for the trace because the raw code page bytes are not readable text
        // in the test's output.
        SCOPED_TRACE(c.rewrite + (" / " + fromCodePage(c.untouched)));
        folder.writeBytes(c.path, c.untouched + "\r\n" + c.other);
        ASSERT_TRUE(c.change());
        const std::string bytes = folder.readBytes(c.path);
        EXPECT_TRUE(bytes.starts_with(c.rewritten + "\r\n")) << fromCodePage(bytes);
        // Both sides are truth values: the text is absent exactly when the case is a removal. One
        // comparison thus covers changed and removed records.
        EXPECT_EQ(bytes.find(c.changedText) == std::string::npos, c.removed) << fromCodePage(bytes);
    }
    // Checked once after all the cases, so a message shown during any one of them fails the test.
    EXPECT_TRUE(messages.shown().empty());
}

// ---- A text copied into a new line of another file ---------------------------

const std::string kOddSupplier = [] {
    // Builds the 21 items in a loop: the kind is item 1, the name with the byte goes to item 10, a
    // bare 2 to item 17, and the rest are empty.
    std::string line = gbk("\"厂商\"");
    for (int item = 2; item <= 21; ++item)
        line += item == 10 ? ",\"" + brokenName() + "\"" : item == 17 ? std::string(",2") : std::string(",\"\"");
    return line + "\r\n";
}();

// Category, name and spec copied from one file's row into another's.
template <typename To, typename From>
void copyItemTexts(const From& from, To& to) {
    // Works for any two record types that have these three fields under the same names, which lets
    // catalogue, stock, sales and purchase rows share it. Barcode and supplier are not copied; the
    // callers set them where needed.
    to.category = from.category;
    to.productName = from.productName;
    to.spec = from.spec;
}

// Unlike a `Case`, the source and the target are different files, so the broken text has to
// survive being held in memory in one record and written out from another.
struct Crossing {
    const char* copy;
    // The file the text is read from, and its content.
    std::string sourcePath;
    std::string sourceBytes;
    // Reads the source and writes a new line that copies the text into `path`.
    std::function<bool()> write;
    std::string path;
};

std::vector<Crossing> crossings() {
    const std::string sales = monthlySalesFile(2009, 3);
    return {
        {"a sales line from the catalogue", kCatalogueFile, kOddProduct + "\r\n" + kOtherProduct,
         [] {
             if (!loadCatalogue()) return false;
             SaleLineRecord line;
             line.barcode = catalogueTable[0].barcode;
             copyItemTexts(catalogueTable[0], line);
             line.quantity = "1";
             return appendCounterSale(2009, 3, {line});
         },
         sales},
        {"a stock line from the catalogue", kCatalogueFile, kOddProduct + "\r\n" + kOtherProduct,
         [] {
             if (!loadCatalogue()) return false;
             // Loading the catalogue leaves the stock table alone, so it is emptied first. Row 0
             // is then filled by hand, and the count of 1 is set so that the save takes it as a
             // row.
             resetStockStore();
             copyItemTexts(catalogueTable[0], stockTable[0]);
             stockTable[0].quantity = "5";
             stockCount = 1;
             return 储存库存商品();
         },
         kStockFile},
        {"a stock line from a supplier of the address book", kAddressBookFile, kOddSupplier,
         [] {
             const std::vector<std::string> suppliers = companyNamesOfKind(readAddressBook(), "厂商");
             // Exactly one name is expected from the single entry; the check also protects the
             // access to the first element below when none was found.
             if (suppliers.size() != 1) return false;
             resetStockStore();
             stockTable[0].productName = "可乐";
             stockTable[0].supplier = suppliers[0];
             stockCount = 1;
             return 储存库存商品();
         },
         kStockFile},
        {"a purchase line from the stock", kStockFile, oddStock("42") + "\r\n" + kOtherStock,
         [] {
             // Row 0 is the stock line with the broken name. The supplier copied with it is an
             // ordinary text, so here the byte travels in the product name.
             if (!loadStock()) return false;
             PurchaseRecord record;
             record.supplier = stockTable[0].supplier;
             copyItemTexts(stockTable[0], record);
             return appendPurchaseRecords(kPurchases, {record});
         },
         kPurchases},
    };
}

// The new line holds the text as it was read, byte for byte, not the
// replacement character's own bytes.
TEST_F(UndecodableBytesTest, ANewLineCopyingATextReadFromAnotherFileWritesItsBytes) {
    for (const Crossing& c : crossings()) {
        SCOPED_TRACE(c.copy);
        folder.writeBytes(c.sourcePath, c.sourceBytes);
        ASSERT_TRUE(c.write());
        const std::string bytes = folder.readBytes(c.path);
        // The quotes on both sides make this a match of the whole item, so a name with something
        // added before or after it does not count.
        EXPECT_NE(bytes.find("\"" + brokenName() + "\""), std::string::npos) << fromCodePage(bytes);
        EXPECT_EQ(bytes.find(gbk("\uFFFD")), std::string::npos) << fromCodePage(bytes);
        // Two of the crossings write the stock file. Deleting the target each time keeps a line
        // written by one from satisfying the search of another.
        deleteFile(c.path);
    }
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace tallyro
