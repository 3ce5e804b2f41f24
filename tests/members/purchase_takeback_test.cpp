// Taking back a member's purchase without the window: the listed line found
// again or refused, the month file rewritten byte for byte, the goods given
// back to the catalogue and the stock, the spending in both forms, and a
// write that fails.
#include "members/purchase_takeback.h"

#include <gtest/gtest.h>

#include "platform/dates.h"
#include "purchase_fixture.h"
#include "stores/options_store.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"

namespace tallyro {
namespace {

using test::gbk;
using test::Sale;

// Writes month, catalogue and stock files into a test folder, runs the steps of a take-back one by
// one and compares the resulting bytes. checkListedPurchase compares a listed purchase with the
// line at its index, removeListedPurchase takes that line out and hands it over as a
// SaleLineRecord, and giveBackPurchase uses such a record to correct catalogue and stock. The two
// spending functions work on number texts alone. Expected file contents pass through gbk() because
// the files hold code-page bytes. This path is spelled out while the fixture writes through
// monthlySalesFile, so the tests also hold that function to the name.
constexpr const char* kMarch = "\\出售资料\\2014年3月出售记录.bat";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A catalogue line of 30 fields, numbers bare as an older writer left them.
std::string catalogueLine(const std::string& barcode, const std::string& sold, const std::vector<std::string>& links,
                          const std::string& name = "可乐") {
    // `sold` is the twelfth of the fifteen fields before the links, the one a return lowers.
    std::string line = quoted(barcode) + ",\"饮料\"," + quoted(name) + ",\"500ml\",2,3.5,\"\",3," + "\"\",\"\",\"\"," +
                       sold + ",\"\",\"\",\"可乐.bmp\"";
    // Missing links become empty fields, so the line has 15 + 15 = 30 fields however many are
    // given. A link is category, name and spec joined without a separator, as in "饮料可乐500ml".
    for (std::size_t k = 0; k < 15; ++k) line += "," + quoted(k < links.size() ? links[k] : "");
    return line + "\r\n";
}

// The same line as the return writes it back: every field quoted.
std::string quotedCatalogueLine(const std::string& barcode, const std::string& sold,
                                const std::vector<std::string>& links, const std::string& name = "可乐") {
    std::string line = quoted(barcode) + ",\"饮料\"," + quoted(name) +
                       ",\"500ml\",\"2\",\"3.5\",\"\",\"3\",\"\",\"\",\"\"," + quoted(sold) + ",\"\",\"\",\"可乐.bmp\"";
    for (std::size_t k = 0; k < 15; ++k) line += "," + quoted(k < links.size() ? links[k] : "");
    return line + "\r\n";
}

// The quantity is the seventh field. It is quoted here as in the rewritten file, so the same
// helper serves for the lines before and after a return.
std::string stockLine(const std::string& name, const std::string& quantity) {
    return "\"S\",\"饮料\"," + quoted(name) + ",\"500ml\",\"2014年1月5日\",\"2\"," + quoted(quantity) +
           ",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

class PurchaseTakebackTest : public test::StoreTest {
protected:
    // The stock store and dropSoldOut outlive a single test, so both are set afresh. The stock
    // test relies on a row with quantity 0 staying in the file.
    void SetUp() override {
        StoreTest::SetUp();
        resetStockStore();
        dropSoldOut = false;
    }
    // The write fault is global too: left in place, it would make writes of later tests fail.
    void TearDown() override {
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }
    void writeMarch(const std::vector<Sale>& sales) { test::writeSales(folder, 2014, 3, sales); }
    std::string march() const { return folder.readBytes(kMarch); }
    // The member's purchase at line `line` of March 2014 as the history lists it.
    static ListedPurchase listed(long line, const std::string& amount = "3.5") {
        // The line index counts from 0. The fourth value is the member key, registration date and
        // name joined without a blank, and the amount must be the text as the file stores it.
        return {2014, 3, line, "2014年1月2日甲", "可乐", "500ml", amount};
    }
    void writeStock(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line;
        folder.writeBytes(kStockFile, gbk(bytes));
        // The load comes after the write, so that the store takes up the rows just written.
        读取库存商品();
    }
    void writeCatalogue(const std::string& utf8) { folder.writeBytes(kCatalogueFile, gbk(utf8)); }
};

// The numbers carry needless decimals, so a rewrite shows: 12.50 becomes 12.5 and 2.0 becomes 2.
// The empty member makes it another customer's line.
const Sale kOther{.name = "雪碧", .cost = "2.00", .amount = "12.50", .quantity = "2.0", .member = "", .number = "C7"};

TEST_F(PurchaseTakebackTest, TheLineIsRemovedAndEveryOtherLineRewrittenWithTheMark42) {
    writeMarch({kOther, {.amount = "3.50", .number = "C8"}, {.name = "绿茶", .member = "", .mark = "50"}});
    ASSERT_EQ(checkListedPurchase(listed(1, "3.50")), ListedLineCheck::Listed);
    SaleLineRecord removed;
    ASSERT_TRUE(removeListedPurchase(listed(1, "3.50"), removed));
    EXPECT_EQ(removed.transactionNumber, "C8");
    // The record handed out keeps the amount as it was stored, although the lines left in the file
    // get theirs shortened.
    EXPECT_EQ(removed.lineAmount, "3.50");
    EXPECT_EQ(march(), gbk("\"6901\",\"饮料\",\"雪碧\",\"500ml\",2,12.5,2,\"可乐.bmp\",\"\",\"2014年3月5日\",\"\",\"\","
                           "\"\",\"C7\",42\r\n"
                           "\"6901\",\"饮料\",\"绿茶\",\"500ml\",2,3.5,1,\"可乐.bmp\",\"\",\"2014年3月5日\",\"\",\"\","
                           "\"\",\"C1\",42\r\n"))
        << "order kept, the later line moved up, numbers in their shortest form, the picture kept";
    EXPECT_TRUE(folder.listFolder("\\出售资料").size() == 1u) << "no scratch file is left behind";
}

TEST_F(PurchaseTakebackTest, ALineThatNoLongerStandsWhereItWasListedIsRefused) {
    writeMarch({kOther, {}});
    EXPECT_EQ(checkListedPurchase(listed(1)), ListedLineCheck::Listed);
    // Any single difference is enough for a refusal. Index 0 is the other customer's line and
    // index 2 lies behind the last of two. The stored amount is "3.5", so "3.50" is refused though
    // the value is equal: the texts are compared, not the numbers.
    const struct {
        const char* name;
        ListedPurchase listed;
    } cases[] = {
        {"a line moved up", listed(0)},
        {"past the end", listed(2)},
        {"another amount", listed(1, "3.50")},
        {"another member", {2014, 3, 1, "2014年1月2日乙", "可乐", "500ml", "3.5"}},
        {"another product", {2014, 3, 1, "2014年1月2日甲", "可乐", "1L", "3.5"}},
        {"a month without a file", {2014, 4, 1, "2014年1月2日甲", "可乐", "500ml", "3.5"}},
    };
    for (const auto& c : cases) EXPECT_EQ(checkListedPurchase(c.listed), ListedLineCheck::Changed) << c.name;
}

TEST_F(PurchaseTakebackTest, ADamagedFileIsHandedToTheRepair) {
    writeMarch({kOther});
    // A line of two fields makes the file damaged. The check then returns no result: both messages
    // appear, in this order, and the program ends by an exception, so a caller's next step does
    // not run.
    folder.writeBytes(kMarch, march() + gbk("\"6901\",\"饮料\"\r\n"));
    messages.expect("读取交易资料，发现错误，程式将自动修复").expect("完成 : 交易记录 档案修复");
    EXPECT_THROW(checkListedPurchase(listed(1)), ProgramEnded);
    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(PurchaseTakebackTest, AFailedWriteNamesTheFileAndLeavesItAsItWas) {
    writeMarch({kOther, {}});
    const std::string before = march();
    // The fault goes by a part of the path, so writes outside that month's files would still
    // succeed.
    setWriteFaultForTests([](std::string_view path) { return path.find("2014年3月") != std::string_view::npos; });
    messages.expect("无法写入档案 \\出售资料\\2014年3月出售记录.bat");
    SaleLineRecord removed;
    EXPECT_FALSE(removeListedPurchase(listed(1), removed));
    EXPECT_EQ(march(), before);
}

TEST_F(PurchaseTakebackTest, TheGoodsGoBackToEveryCatalogueLineAndTheLinksOfTheLast) {
    const std::string tea = catalogueLine("6902", "4", {"饮料可乐500ml"}, "绿茶");
    // Two lines share the barcode 6901, and the tea between them links to the same stock but has
    // another barcode. The last line has an empty link before its second real one, so an empty
    // link must be skipped and not end the list.
    writeCatalogue(catalogueLine("6901", "10", {"饮料可乐500ml"}) + tea +
                   catalogueLine("6901", "7", {"饮料可乐500ml", "", "饮料杯子500ml"}));
    writeStock({stockLine("杯子", "1"), stockLine("可乐", "10"), stockLine("可乐", "3"), stockLine("杯子", "0")});

    // The seventh item is the quantity, 2.5, which is returned as 2. Sold goes from 10 to 8 and
    // from 7 to 5.
    SaleLineRecord removed = SaleLineRecord::fromItems(
        {"6901", "饮料", "可乐", "500ml", "2", "7", "2.5", "", "", "2014年3月5日", "", "", "2014年1月2日甲", "C1", "43"});
    const GiveBack back = giveBackPurchase(removed);
    EXPECT_TRUE(back.written);
    // One row for each link of the last matching line: 可乐 goes from 10 to 12 and 杯子 from 1 to 3.
    // If the links of both matching lines counted, 可乐 would reach 14.
    EXPECT_EQ(back.stockRowsRaised, 2);
    EXPECT_EQ(folder.readBytes(kCatalogueFile),
              gbk(quotedCatalogueLine("6901", "8", {"饮料可乐500ml"}) + tea +
                  quotedCatalogueLine("6901", "5", {"饮料可乐500ml", "", "饮料杯子500ml"})))
        << "2.5 returns 2 (halves to even); every field of a changed line quoted, a line left alone as it was";
    EXPECT_EQ(folder.readBytes(kStockFile),
              gbk(stockLine("杯子", "3") + stockLine("可乐", "12") + stockLine("可乐", "3") + stockLine("杯子", "0")))
        << "the first row of each link takes the whole quantity";
}

TEST_F(PurchaseTakebackTest, GoodsNoLongerInTheCatalogueChangeNeitherCatalogueNorStock) {
    const std::string catalogue = catalogueLine("6902", "4", {"饮料可乐500ml"}, "绿茶");
    writeCatalogue(catalogue);
    writeStock({stockLine("可乐", "10")});
    const std::string stockBefore = folder.readBytes(kStockFile);
    SaleLineRecord removed = SaleLineRecord::fromItems(
        {"6901", "饮料", "可乐", "500ml", "2", "7", "1", "", "", "2014年3月5日", "", "", "2014年1月2日甲", "C1", "43"});
    const GiveBack back = giveBackPurchase(removed);
    // `written` stays true when there was nothing to change, so a caller must look at
    // catalogueMatched to learn that the goods were not found. The tea's link to 可乐 raises no
    // stock, since its line does not match the sale.
    EXPECT_TRUE(back.written);
    EXPECT_FALSE(back.catalogueMatched);
    EXPECT_EQ(folder.readBytes(kStockFile), stockBefore);
}

// An empty spending counts as 0, and the result may fall below zero: 1 - 2.5 gives -1.5. In the
// delete form 0.3 - 0.1 must give exactly "0.2", where plain binary subtraction leaves
// 0.19999999999999998.
TEST_F(PurchaseTakebackTest, TheSpendingGoesDownAsANumberOrAsCurrency) {
    EXPECT_EQ(spendingAfterReturn("10.05", "0.05"), "10");
    EXPECT_EQ(spendingAfterReturn("1", "2.5"), "-1.5");
    EXPECT_EQ(spendingAfterReturn("", "2"), "-2");
    EXPECT_EQ(spendingAfterDelete("100", "12.50"), "87.5");
    EXPECT_EQ(spendingAfterDelete("0.3", "0.1"), "0.2");
}

}  // namespace
}  // namespace tallyro
