// Saving a sale: the lines of the four kinds of sale as the month's file
// holds them, the transaction number, the member file, the sold counts and
// the stock deduction, the print question, a write that fails on each file
// in turn, a product gone from the catalogue, and the reset afterwards.
#include "counter_fixture.h"
#include "members/member_file.h"
#include "monthend/credit_customer_file.h"
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseUp;
using forms::testing::pressKey;
using forms::testing::typeInto;

// The month matches the tests' date of 12 December 2026, which is also why the first transaction
// number of most tests is L1, L being the twelfth letter.
const char* kDecember = "\\出售资料\\2026年12月出售记录.bat";

// A product line of the catalogue with its stock links (category + name + spec).
std::string catalogueLine(const std::string& barcode, const std::string& name, const std::string& list,
                          const std::vector<std::string>& links, const std::string& sold = "0") {
    // The sold count is the twelfth of the fifteen fields before the links. The tests compare
    // whole lines, so this order has to be the one the save writes.
    std::string line = "\"" + barcode + "\",\"c\",\"" + name + "\",\"s\",\"5\",\"" + list +
                       "\",\"\",\"\",\"\",\"\",\"\",\"" + sold + "\",\"\",\"\",\"\"";
    // The fifteen link fields are written even when few are used; the unused ones are empty texts,
    // which brings the line to thirty fields.
    for (std::size_t k = 0; k < 15; ++k) line += ",\"" + (k < links.size() ? links[k] : std::string()) + "\"";
    return line + "\r\n";
}

// Category, name and spec join to the text a catalogue line uses as its link: stockLine("可乐", ...)
// is what the link c可乐s finds. The seventh field is the quantity the sale is taken from.
std::string stockLine(const std::string& name, const std::string& quantity) {
    return "\"S\",\"c\",\"" + name + "\",\"s\",\"2026年1月5日\",\"5\",\"" + quantity +
           "\",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

class SavingTest : public test::CounterTest {
protected:
    // The base class is set up first because writeFiles needs its folder. The files are written
    // before a window is opened, so that the window finds them when it loads.
    void SetUp() override {
        CounterTest::SetUp();
        // 可乐 at 20 and 绿茶 at 100, each taking its own stock item of 50.
        writeFiles({catalogueLine("1", "可乐", "20", {"c可乐s"}), catalogueLine("2", "绿茶", "100", {"c绿茶s"})},
                   {stockLine("可乐", "50"), stockLine("绿茶", "50")});
    }
    // Replaces both files as a whole. Products and stock rows keep the order given, and tests
    // refer to them by row, such as stockTable[1] for the second stock line.
    void writeFiles(const std::vector<std::string>& catalogue, const std::vector<std::string>& stock) {
        std::string c, s;
        for (const std::string& line : catalogue) c += line;
        for (const std::string& line : stock) s += line;
        folder.writeBytes(kCatalogueFile, test::gbk(c));
        folder.writeBytes(kStockFile, test::gbk(s));
    }
    // The first option asks about the delivery note after a sale; the second removes stock rows,
    // and products, that are sold out.
    void writeOptions(bool printAfter, bool dropSoldOut) {
        folder.writeBytes("\\出售资料\\toop.zip",
                          test::gbk(std::string("\"售完列印\",\"") + (printAfter ? "1" : "0") + "\"\r\n\"售完设定\",\"" +
                                    (dropSoldOut ? "1" : "0") + "\"\r\n"));
    }
    // The order matters to the tests that choose by list index: 大华 is entry 0 and 小李 entry 1.
    void writeCustomers() {
        folder.writeBytes(kCreditCustomerFile,
                          test::gbk("\"大华\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n\"小李\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
    }
    // The window with a sale of the given barcodes, settlement open.
    主视窗& sale(const std::vector<std::string>& codes, std::map<int, std::string> elements = {{2, "0"}}) {
        // The elements are settings values by number and must be given before the window opens. A
        // test can use them to start from an earlier transaction number, such as D57 in element 6.
        主视窗& w = open(elements);
        for (const std::string& code : codes) scan(w, code);
        mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
        return w;
    }
    // Pays in cash with the amount and Enter (the completion is expected).
    void payCash(主视窗& w, const std::string& amount) {
        // The message comes up while the amount is typed, as \r is the Enter that saves. A test
        // for a refused sale therefore types the amount itself instead of calling this.
        messages.expect("完成交易资料记录");
        typeInto(w.实收金额, amount + "\r");
    }
    std::string december() const { return test::gbk("") + folder.readBytes(kDecember); }
    // Puts together one line as the save writes it. The goods are four fields, the numbers are 5,
    // the amount and the quantity, and the tail holds the customer, the account state, the member
    // key and the transaction number.
    static std::string line(const std::string& goods, const std::string& numbers, const std::string& tail) {
        return goods + "," + numbers + ",\"\",\"\",\"2026年12月12日\"," + tail + ",43\r\n";
    }
    // Stock and catalogue as the reload after the save reads them.
    void reload(主视窗& w) { w.读取档案.fire(); }
};

// ---- The four kinds of sale ----

TEST_F(SavingTest, ACashSaleWithoutAMember) {
    主视窗& w = sale({"1", "2"});
    typeInto(w.购买量[0], "3\r");
    // The settlement is opened again after the quantity was changed, so that it counts 3 times 20
    // for the first line and saves 60.
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    payCash(w, "200");
    EXPECT_EQ(folder.readBytes(kDecember),
              test::gbk(line("\"1\",\"c\",\"可乐\",\"s\"", "5,60,3", "\"\",\"\",\"\",\"L1\"") +
                        line("\"2\",\"c\",\"绿茶\",\"s\"", "5,100,1", "\"\",\"\",\"\",\"L1\"")));
    EXPECT_EQ(settings[settingsElement::transactionNumber], "L1");
    EXPECT_NE(folder.readBytes(kSettingsFile).find("\"L1\""), std::string::npos);
    EXPECT_TRUE(w.读取档案.Enabled()) << "the reload is requested";
    // The save changes the files and requests a reload; the shared tables are compared after that
    // reload has run. Stock goes from 50 to 47 and 49, and the sold counts become 3 and 1.
    reload(w);
    EXPECT_EQ(stockTable[0].quantity, "47");
    EXPECT_EQ(stockTable[1].quantity, "49");
    EXPECT_EQ(catalogueTable[0].soldQuantity, "3");
    EXPECT_EQ(catalogueTable[1].soldQuantity, "1");
}

// A row of the catalogue or the stock that the sale leaves alone is written
// back as it was, even a byte the code page cannot decode; the rows the
// sale changed are written anew.
TEST_F(SavingTest, RowsTheSaleLeavesAloneKeepTheirBytes) {
    // 乌龙 and its stock item carry a byte FF in place of the X of their names.
    auto withByteFF = [](std::string bytes) {
        for (char& c : bytes)
            if (c == 'X') c = '\xFF';
        return bytes;
    };
    // The byte is put in after the encoding, since it belongs to no character and could not be
    // written in the source text. The X serves as its place holder in the name and in the link.
    const std::string oddProduct = withByteFF(test::gbk(catalogueLine("3", "乌X龙", "9", {"c乌X龙s"})));
    const std::string oddStock = withByteFF(test::gbk(stockLine("乌X龙", "50")));
    folder.writeBytes(kCatalogueFile, test::gbk(catalogueLine("1", "可乐", "20", {"c可乐s"})) + oddProduct);
    folder.writeBytes(kStockFile, test::gbk(stockLine("可乐", "50")) + oddStock);
    主视窗& w = sale({"1"});
    payCash(w, "20");
    // The sold line is expected with a count of 1 and the untouched product with exactly its old
    // bytes. Writing that one from decoded text would lose the byte FF.
    EXPECT_EQ(folder.readBytes(kCatalogueFile),
              test::gbk(catalogueLine("1", "可乐", "20", {"c可乐s"}, "1")) + oddProduct);
    EXPECT_EQ(folder.readBytes(kStockFile), test::gbk(stockLine("可乐", "49")) + oddStock);
}

// A name holding a byte the code page cannot decode (春, FF, 香), scanned
// and sold: the new sales line holds the name's bytes as the catalogue
// holds them, not the replacement character's own.
TEST_F(SavingTest, ASoldNameHoldsTheBytesTheCatalogueHolds) {
    const std::string name = "\xB4\xBA\xFF\xCF\xE3";
    const auto withName = [&name](std::string bytes) {
        // Replaces each NAME, as a catalogue line holds it twice: in the name and in the link
        // cNAMEs. The loop ends because the bytes put in do not contain NAME themselves.
        for (std::size_t at; (at = bytes.find("NAME")) != std::string::npos;) bytes.replace(at, 4, name);
        return bytes;
    };
    folder.writeBytes(kCatalogueFile, withName(test::gbk(catalogueLine("3", "NAME", "9", {"cNAMEs"}))));
    folder.writeBytes(kStockFile, withName(test::gbk(stockLine("NAME", "50"))));
    主视窗& w = sale({"3"});
    payCash(w, "9");
    EXPECT_EQ(folder.readBytes(kDecember),
              withName(test::gbk(line("\"3\",\"c\",\"NAME\",\"s\"", "5,9,1", "\"\",\"\",\"\",\"L1\""))));
}

TEST_F(SavingTest, ACashSaleAtMemberPriceForANewMember) {
    folder.writeBytes(kMemberFile, test::gbk("\"A1\",\"2020年1月2日\",\"10\",\"王五\",\"0912\",\"\",\"\",\"0\",0,0,\"\"\r\n"));
    主视窗& w = sale({"1"});
    click(w.结算选择[1]);
    typeInto(w.会员卡号, "B7");
    w.会员姓名.setText("王五 ,");  // a name already in the file, typed: a new member all the same
    typeInto(w.会员电话, "09 33");
    payCash(w, "20");
    // The new member is added after the old line, which keeps its form. The typed name loses its
    // comma and its space becomes a full-width one, as does the space in the phone. The 20 paid is
    // the first amount spent.
    EXPECT_EQ(folder.readBytes(kMemberFile),
              test::gbk("\"A1\",\"2020年1月2日\",\"10\",\"王五\",\"0912\",\"\",\"\",\"0\",0,0,\"\"\r\n"
                        "\"B7\",\"2026年12月12日\",20,\"王五　\",\"09　33\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    // The sales line names the member by joining date and stored name, so the full-width space of
    // the cleaned name must appear here as well.
    EXPECT_EQ(folder.readBytes(kDecember),
              test::gbk(line("\"1\",\"c\",\"可乐\",\"s\"", "5,20,1", "\"\",\"\",\"2026年12月12日王五　\",\"L1\"")));
}

TEST_F(SavingTest, ACashSaleAtMemberPriceForAChosenMember) {
    folder.writeBytes(kMemberFile,
                      test::gbk("\"A1\",\"2020年1月2日\",\"10\",\"张三\",\"0912\",\"\",\"\",\"3\",0,0,\"\"\r\n"
                                "\"A2\",\"2021年5月6日\",7.5,\"李四\",\"0933\",\"\",\"台北\",\"\",\"\",\"\",\"好\"\r\n"));
    主视窗& w = sale({"2"});
    click(w.结算选择[1]);
    clickItem(w.姓名清单, 1);
    payCash(w, "100");
    // The chosen member's 7.5 grows by the 100 of the sale to 107.5. The other member's line is
    // written anew as well: its redeemed "3" becomes a plain 3 and its zeros become empty texts,
    // while the figures mean the same.
    EXPECT_EQ(folder.readBytes(kMemberFile),
              test::gbk("\"A1\",\"2020年1月2日\",\"10\",\"张三\",\"0912\",\"\",\"\",3,\"\",\"\",\"\"\r\n"
                        "\"A2\",\"2021年5月6日\",\"107.5\",\"李四\",\"0933\",\"\",\"台北\",0,\"\",\"\",\"好\"\r\n"));
    EXPECT_EQ(folder.readBytes(kDecember),
              test::gbk(line("\"2\",\"c\",\"绿茶\",\"s\"", "5,100,1", "\"\",\"\",\"2021年5月6日李四\",\"L1\"")));
}

// A chosen member whose name holds a byte the code page cannot decode:
// the sale's member key joins the member's date and name, and the sales
// line holds the name's bytes as the member file holds them.
TEST_F(SavingTest, TheMemberKeyOfAMemberReadFromAnUndecodableByteKeepsItsBytes) {
    folder.writeBytes(kMemberFile,
                      test::gbkWithByteFF("\"A2\",\"2021年5月6日\",7.5,\"李\uFFFD四\",\"0933\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    主视窗& w = sale({"2"});
    click(w.结算选择[1]);
    clickItem(w.姓名清单, 0);
    payCash(w, "100");
    // The key is the date joined to the name, so the undecodable byte has to pass through the
    // list, the choice and the join before it reaches this line.
    EXPECT_EQ(folder.readBytes(kDecember),
              test::gbkWithByteFF(line("\"2\",\"c\",\"绿茶\",\"s\"", "5,100,1",
                                       "\"\",\"\",\"2021年5月6日李\uFFFD四\",\"L1\"")))
        << fromCodePage(folder.readBytes(kDecember));
    // Writing the member file must not turn the byte into the encoded replacement character, or
    // the name would no longer agree with the key in the sales file.
    EXPECT_EQ(folder.readBytes(kMemberFile).find(test::kReplacementBytes), std::string::npos);
}

TEST_F(SavingTest, ASaleOnAccountBookedUnsettledOrSettled) {
    writeCustomers();
    主视窗& w = sale({"1", "2"});
    click(w.收费选择[1]);
    clickItem(w.月结客户, 1);
    messages.expect("完成交易资料记录");
    pressKey(w, forms::key::Return);
    // A sale booked as unsettled has 未结帐 after the customer's name; a settled one, further below,
    // leaves that field empty. The member key is empty in both.
    const std::string unsettled = "\"小李\",\"未结帐\",\"\",\"L1\"";
    EXPECT_EQ(folder.readBytes(kDecember), test::gbk(line("\"1\",\"c\",\"可乐\",\"s\"", "5,20,1", unsettled) +
                                                     line("\"2\",\"c\",\"绿茶\",\"s\"", "5,100,1", unsettled)));

    scan(w, "1");
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    EXPECT_TRUE(w.收费方式[1].Value()) << "the payment choice is kept across sales";
    click(w.收费选择[1]);
    // Marks the sale as settled at once. This one is finished by a double click on the customer,
    // where the sale before was finished with Enter, and both ways must save.
    click(w.客户结帐[1]);
    messages.expect("完成交易资料记录");
    forms::testing::doubleClickItem(w.月结客户, 0);
    EXPECT_NE(folder.readBytes(kDecember).find(test::gbk(line("\"1\",\"c\",\"可乐\",\"s\"", "5,20,1",
                                                              "\"大华\",\"\",\"\",\"L2\""))),
              std::string::npos);
}

// The payment choice stays on account after such a sale, but the customer
// does not: an amount typed for the next sale books nothing until a customer
// is chosen again or cash is chosen.
TEST_F(SavingTest, AfterASaleOnAccountAnAmountTypedForTheNextSaleBooksNothingToThatCustomer) {
    writeCustomers();
    主视窗& w = sale({"1"});
    click(w.收费选择[1]);
    clickItem(w.月结客户, 1);
    messages.expect("完成交易资料记录");
    pressKey(w, forms::key::Return);
    const std::string booked = test::gbk(line("\"1\",\"c\",\"可乐\",\"s\"", "5,20,1", "\"小李\",\"未结帐\",\"\",\"L1\""));
    ASSERT_EQ(folder.readBytes(kDecember), booked);
    // The customer must not stay chosen after the save. Otherwise the amount typed for the next
    // sale would be booked to 小李 by Enter alone.
    EXPECT_EQ(w.月结客户.ListIndex(), -1);

    scan(w, "2");
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    ASSERT_TRUE(w.收费方式[1].Value()) << "the payment choice is kept";
    ASSERT_TRUE(w.实收金额.hasFocus());
    // The keys go to whatever has the focus, which is the amount box as the line above asserts.
    // The cashier would do just this when taking the next sale for a cash sale.
    forms::testing::typeText(w, "100\r");
    EXPECT_EQ(folder.readBytes(kDecember), booked) << "no customer chosen: nothing is saved";
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_EQ(w.操纵说明1.Caption(), "清单中选择，月结客户 后，按下键盘 [Enter]，或，[点击清单二下]，完成交易记录");
    // A double click beside the entries gives index -1 and must be ignored, like Enter in the list
    // without a choice.
    forms::testing::doubleClickItem(w.月结客户, -1);
    w.月结客户.SetFocus();
    pressKey(w, forms::key::Return);
    EXPECT_EQ(folder.readBytes(kDecember), booked) << "nor by the list without a choice";

    click(w.收费选择[0]);
    payCash(w, "100");
    // The cash sale gets L2: the refused attempts used up no transaction number and left no line
    // in the file.
    EXPECT_EQ(folder.readBytes(kDecember),
              booked + test::gbk(line("\"2\",\"c\",\"绿茶\",\"s\"", "5,100,1", "\"\",\"\",\"\",\"L2\"")));
    EXPECT_EQ(w.月结客户.ListIndex(), -1);
}

// With the note printed the list is cleared at once; the note and its
// reprints still name the customer the sale was booked to.
TEST_F(SavingTest, ASaleOnAccountWithItsNoteLeavesNoCustomerChosen) {
    writeCustomers();
    // Printing is switched on, so the save asks about the note and leaves the sale on the counter
    // when the answer is Yes.
    writeOptions(true, false);
    folder.writeBytes("\\月结资料\\列印记录.zip",
                      test::gbk("7,\"宋体\",12,\"000\",\"A4\",0,\"0\",\"客户标签\",300,300,900,300,0,0,0,\"111\",10\r\n"));
    主视窗& w = sale({"1"}, {{2, "0"}, {17, "7 1 0 0 0 0"}});
    click(w.收费选择[1]);
    clickItem(w.月结客户, 0);
    messages.expect("是否列印出货单?", MsgAnswer::Yes);
    pressKey(w, forms::key::Return);
    ASSERT_TRUE(w.重新列印窗.Visible());
    EXPECT_EQ(w.月结客户.ListIndex(), -1);
    // Looks in the newest document alone, so after a reprint it is the reprint that must name the
    // customer. The list has no choice by then, so the name cannot be read from there.
    auto namesCustomer = [this] {
        for (const forms::DrawOp& op : forms::testing::printedTexts(printer.documents().back()))
            if (op.text == "大华") return true;
        return false;
    };
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_TRUE(namesCustomer());
    click(w.重新列印[1]);
    ASSERT_EQ(printer.documents().size(), 2u);
    EXPECT_TRUE(namesCustomer()) << "the reprint too";

    // Scanning a product starts the next sale and closes the reprint panel, and this too must
    // leave no customer chosen.
    scan(w, "2");
    EXPECT_FALSE(w.重新列印窗.Visible());
    EXPECT_EQ(w.月结客户.ListIndex(), -1);
}

// ---- The transaction number ----

TEST_F(SavingTest, TheFirstSaleEverIsTheMonthLetterAndOne) {
    // January gives the letter A. No earlier number is in the settings, so counting starts at 1.
    test::setFixedClock(2026, 1, 5);
    主视窗& w = sale({"1"});
    payCash(w, "20");
    EXPECT_EQ(settings[settingsElement::transactionNumber], "A1");
    EXPECT_TRUE(folder.exists("\\出售资料\\2026年1月出售记录.bat"));
}

TEST_F(SavingTest, ANewMonthStartsAgainAtOne) {
    test::setFixedClock(2026, 5, 2);
    // The last number belongs to April, the letter D. In May the letter becomes E and the count
    // starts again at 1 instead of going on to 58; the second sale of the month then counts up to
    // E2.
    主视窗& w = sale({"1"}, {{2, "0"}, {6, "D57"}});
    payCash(w, "20");
    EXPECT_EQ(settings[settingsElement::transactionNumber], "E1");
    scan(w, "2");
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    payCash(w, "100");
    EXPECT_EQ(settings[settingsElement::transactionNumber], "E2");
    const std::string file = folder.readBytes("\\出售资料\\2026年5月出售记录.bat");
    EXPECT_NE(file.find("\"E1\",43"), std::string::npos);
    EXPECT_NE(file.find("\"E2\",43"), std::string::npos);
}

// ---- The stock deduction ----

TEST_F(SavingTest, BatchesAreUsedInTurnAndAnEmptiedBatchLeavesWithDropSoldOut) {
    writeFiles({catalogueLine("1", "可乐", "20", {"c可乐s"})}, {stockLine("可乐", "2"), stockLine("可乐", "5")});
    for (bool drop : {false, true}) {
        writeOptions(false, drop);
        // The stock is written again because the first pass used it up. A sale of 3 empties the
        // batch of 2 and takes 1 from the batch of 5, leaving 0 and 4; with the option on, the row
        // with 0 is removed.
        folder.writeBytes(kStockFile, test::gbk(stockLine("可乐", "2") + stockLine("可乐", "5")));
        主视窗& w = sale({"1"});
        typeInto(w.购买量[0], "3\r");
        mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
        payCash(w, "60");
        EXPECT_EQ(folder.readBytes(kStockFile),
                  test::gbk(drop ? stockLine("可乐", "4") : stockLine("可乐", "0") + stockLine("可乐", "4")))
            << drop;
        // The product stays in the catalogue in both passes, since 4 are left in its second batch.
        // An empty batch alone does not make it sold out.
        EXPECT_NE(folder.readBytes(kCatalogueFile).find(test::gbk("\"可乐\"")), std::string::npos) << drop;
        forms::testing::settle();
        test::resetSharedTables();
    }
}

TEST_F(SavingTest, NotEnoughStockIsReportedAndWithDropSoldOutTheProductIsRemoved) {
    writeFiles({catalogueLine("1", "可乐", "20", {"c可乐s"}), catalogueLine("2", "绿茶", "100", {"c绿茶s"})},
               {stockLine("可乐", "6"), stockLine("绿茶", "50")});
    主视窗& w = sale({"1"});
    typeInto(w.购买量[0], "10\r");
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    // 10 are sold with 6 in stock. The stock stops at 0 and does not go below, the shortage is
    // reported, and the sale itself is still saved with its 10 pieces and 200.
    messages.expect("(c可乐s) 已无库存数量，无法进行数量扣除，请至库存功能中进行补货");
    payCash(w, "200");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown()[0].title, "无法扣除 库存数量提示");
    EXPECT_NE(folder.readBytes(kDecember).find(",5,200,10,"), std::string::npos) << "the line keeps its quantity";
    reload(w);
    EXPECT_EQ(stockTable[0].quantity, "0");
    EXPECT_EQ(catalogueCount, 2);

    forms::testing::settle();
    test::resetSharedTables();
    writeOptions(false, true);
    folder.writeBytes(kStockFile, test::gbk(stockLine("可乐", "6") + stockLine("绿茶", "50")));
    主视窗& again = sale({"1"});
    typeInto(again.购买量[0], "10\r");
    mouseDown(again.出售表格, forms::kRightButton, 0, 600, 600);
    // With the option on, the same shortage gives another message and removes both the stock row
    // and the product. 绿茶 then moves up to row 0 of the catalogue.
    messages.expect("(c可乐s) 库存数量，已经销售完毕，程式将自动删除此 [出售商品] 资料");
    payCash(again, "200");
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    reload(again);
    EXPECT_EQ(catalogueCount, 1);
    EXPECT_EQ(catalogueTable[0].productName, "绿茶");
    EXPECT_EQ(stockCount, 1) << "the sold-out row leaves the stock file";
}

TEST_F(SavingTest, TwoLinksLoseTheWholeQuantityAndAMissingLinkIsReported) {
    // The box is linked to two stock items and loses 4 from each, leaving 6 and 6; the quantity is
    // not shared out between them. The second product's link has no stock row, which is reported
    // without holding up the other deductions.
    writeFiles({catalogueLine("1", "礼盒", "20", {"c可乐s", "c绿茶s"}), catalogueLine("2", "怪", "9", {"c无s"})},
               {stockLine("可乐", "10"), stockLine("绿茶", "10")});
    主视窗& w = sale({"1", "2"});
    typeInto(w.购买量[0], "4\r");
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    messages.expect("库存中找不到 (c无s) 商品，无法进行数量扣除");
    payCash(w, "100");
    EXPECT_EQ(folder.readBytes(kStockFile), test::gbk(stockLine("可乐", "6") + stockLine("绿茶", "6")));
    EXPECT_NE(folder.readBytes(kCatalogueFile).find(test::gbk("\"怪\"")), std::string::npos);
}

TEST_F(SavingTest, AProductGoneFromTheCatalogueIsWrittenButNotDeducted) {
    主视窗& w = sale({"1", "2"});
    // A reload while the sale is open: 可乐 is gone and 绿茶 moved to row 0.
    writeFiles({catalogueLine("2", "绿茶", "100", {"c绿茶s"})}, {stockLine("可乐", "50"), stockLine("绿茶", "50")});
    // The sale lines were scanned when 绿茶 was row 1; now it is row 0. The save has to find the
    // products again, or the deduction would go to the wrong row or past the end of the table.
    reload(w);
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    messages.expect("(可乐) 已不在出售资料中，无法扣除库存数量");
    payCash(w, "120");
    EXPECT_EQ(messages.shown()[0].title, "无法扣除 库存数量提示");
    EXPECT_NE(folder.readBytes(kDecember).find(test::gbk("\"可乐\"")), std::string::npos);
    reload(w);
    // 可乐 keeps its 50 although the stock row still exists: without its catalogue line there is no
    // link to follow. 绿茶 is deducted and counted as usual.
    EXPECT_EQ(stockTable[0].quantity, "50");
    EXPECT_EQ(stockTable[1].quantity, "49");
    EXPECT_EQ(catalogueTable[0].soldQuantity, "1");
}

// ---- The member step ----

TEST_F(SavingTest, AMemberSaleWithoutANameIsRefusedAndWritesNothing) {
    主视窗& w = sale({"1"});
    click(w.结算选择[1]);
    typeInto(w.会员卡号, "B7");
    messages.expect("会员姓名一定要输入");
    // The amount is typed directly, as payCash would expect a completion that must not come. The
    // missing name is found before the first write, so neither file exists, no number is used and
    // the sale stays open.
    typeInto(w.实收金额, "20\r");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_TRUE(w.结算框.Visible());
    EXPECT_FALSE(folder.exists(kMemberFile));
    EXPECT_FALSE(folder.exists(kDecember));
    EXPECT_EQ(settings[settingsElement::transactionNumber], "");
}

TEST_F(SavingTest, AMemberFileThatCannotBeReadStopsTheSaveBeforeAnyWrite) {
    folder.writeBytes(kMemberFile, test::gbk("\"A1\",\"2020年1月2日\",\"10\",\"张三\"\r\n"));
    主视窗& w = sale({"1"});
    click(w.结算选择[1]);
    w.会员姓名.setText("王五");
    // The fault is set after the window and the member area are open, so it strikes the read that
    // the save makes. Going on with an unread file could lose the members it holds.
    setReadFaultForTests([](std::string_view path) { return path == kMemberFile; });
    messages.expect("会员客户.bat 读取错误");
    typeInto(w.实收金额, "20\r");
    setReadFaultForTests(nullptr);
    EXPECT_EQ(w.saleLineCount, 1);
    EXPECT_FALSE(folder.exists(kDecember));
    EXPECT_EQ(folder.readBytes(kMemberFile), test::gbk("\"A1\",\"2020年1月2日\",\"10\",\"张三\"\r\n"));
}

// Damaged lines 3, 6 and 9 (a stray quote, a line ending inside an opened
// text, a line cut inside a text) cost only themselves: the member after
// line 9 is found by typing the card, chosen and sold to, and the sale
// saved with the member's key; the damaged lines stay byte for byte.
TEST_F(SavingTest, AMemberAfterDamagedLinesIsSoldToAndTheDamagedLinesStay) {
    const std::string file = test::fixtureBytes("members", "damaged-lines-3-6-9.bat");
    folder.writeBytes(kMemberFile, file);
    主视窗& w = sale({"1"});
    click(w.结算选择[1]);
    // The list skips the three damaged lines, so a member's position in the list differs from the
    // line in the file. The member sold to stands after all three, where a mix-up of the two would
    // show.
    EXPECT_EQ(w.会卡清单.ListCount(), 9) << "every sound member is listed";
    typeInto(w.会员卡号, "88000009");
    ASSERT_EQ(w.会卡清单.ListCount(), 1);
    clickItem(w.会卡清单, 0);
    EXPECT_EQ(w.会员姓名.Text(), "郭萍");
    payCash(w, "20");
    EXPECT_EQ(w.saleLineCount, 0) << "the sale is saved";
    EXPECT_NE(december().find(test::gbk("\"2015年1月22日郭萍\"")), std::string::npos);
    // The file must have as many lines as before, and the damaged ones must be equal byte for
    // byte. The member's own line is the tenth, index 9, and carries the new amount spent.
    const std::vector<std::string> before = test::fileLines(file), after = test::fileLines(folder.readBytes(kMemberFile));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t line : {3u, 6u, 9u}) EXPECT_EQ(after[line - 1], before[line - 1]) << "line " << line;
    EXPECT_TRUE(after[9].starts_with(test::gbk("\"88000009\",\"2015年1月22日\",\"638.7\",\"郭萍\"")));
}

// ---- After the save ----

TEST_F(SavingTest, PrintingAfterASaleAsksAndYesKeepsTheSaleUntilTheReprintPanelCloses) {
    writeOptions(true, false);
    folder.writeBytes("\\月结资料\\列印记录.zip",
                      test::gbk("7,\"宋体\",12,\"000\",\"A4\",0,\"0\",\"出货单\",300,300,900,300,0,0,0,\"111\",10\r\n"));
    主视窗& w = sale({"1"}, {{2, "0"}, {17, "7 1 0 0 0 0"}});
    messages.expect("完成交易资料记录，是否列印出货单?", MsgAnswer::Yes);
    typeInto(w.实收金额, "20\r");
    EXPECT_EQ(messages.shown()[0].title, "列印提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Question);
    EXPECT_TRUE(w.重新列印窗.Visible());
    // Answering Yes delays the reset, because the note and its reprints take their lines from the
    // open sale. The settlement is hidden meanwhile, and closing the reprint panel makes the
    // reset.
    EXPECT_EQ(w.saleLineCount, 1) << "the note reads the sale from the counter";
    EXPECT_FALSE(w.结算框.Visible()) << "the saved sale is not paid twice";
    click(w.关闭视窗[3]);
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_FALSE(w.重新列印窗.Visible());

    scan(w, "2");
    mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    // Answering No leaves nothing to print, so the counter is reset at once and the reprint panel
    // does not open.
    messages.expect("是否列印出货单?", MsgAnswer::No);
    typeInto(w.实收金额, "100\r");
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_FALSE(w.重新列印窗.Visible());
}

TEST_F(SavingTest, WithoutPrintingTheCompletionIsShownAndTheCounterReset) {
    主视窗& w = sale({"1"});
    // Tax, member price, a name and an amount are all moved away from their starting state first,
    // so that the checks below show each of them being put back.
    click(w.含税选择);
    click(w.结算选择[1]);
    w.会员姓名.setText("王五");
    w.实收金额.setText("50");
    messages.expect("完成交易资料记录");
    pressKey(w, forms::key::Return);
    EXPECT_EQ(messages.shown()[0].title, "完成提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_EQ(w.memberMode, 0);
    EXPECT_EQ(w.实收金额.Text(), "0");
    EXPECT_FALSE(w.结算框.Visible());
    EXPECT_FALSE(w.查询窗.Visible());
    EXPECT_TRUE(w.计算方式[0].Value());
    EXPECT_EQ(w.含税状况.Value(), 0);
    EXPECT_FALSE(w.含税选择.Visible());
    EXPECT_FALSE(w.清除表格.Visible());
    EXPECT_TRUE(w.出售功能.Enabled());
    EXPECT_FALSE(w.购买量[0].Visible());
    EXPECT_EQ(w.购买量[0].Text(), "");
    // The focus returns to the barcode box, so the next product can be scanned without touching
    // the window.
    EXPECT_TRUE(w.条码编号.hasFocus());
    EXPECT_EQ(w.操纵说明1.Caption(), "请使用 条码枪 输入要出售的商品条码，增加出售商品");
    EXPECT_TRUE(w.库存不足提示.Enabled());
}

// ---- A write that fails ----

struct FaultCase {
    // Names the case in the failure messages, as all cases run in one loop.
    const char* name;
    const char* failingPath;  // the file whose write fails
    bool member;              // a new member at member price
    // Decides what is expected after the fault: with true, a second message, an emptied counter
    // and no second try; with false, a sale kept open that can be saved again.
    bool somethingWritten;    // a file was written before the failing one
};

TEST_F(SavingTest, AWriteThatFailsStopsTheSave) {
    // The cases follow the order of the writes: member file, settings, sales file, stock,
    // catalogue. Settings come twice, since they are the first write without a member and the
    // second with one.
    const std::vector<FaultCase> cases = {
        {"member file", "\\会员资料\\会员客户.bat", true, false},
        {"settings, no member", "\\出售资料\\设定资料.bat", false, false},
        {"settings after the member", "\\出售资料\\设定资料.bat", true, true},
        {"sales file", kDecember, false, true},
        {"stock file", kStockFile, false, true},
        {"catalogue file", kCatalogueFile, false, true},
    };
    for (const FaultCase& c : cases) {
        主视窗& w = sale({"1"});
        if (c.member) {
            click(w.结算选择[1]);
            w.会员姓名.setText("王五");
        }
        // Taken for each case anew, because the earlier cases may have sold from this stock.
        const std::string stock = folder.readBytes(kStockFile);
        const std::size_t shownBefore = messages.shown().size();
        const std::string path = c.failingPath;
        // The fault is set after the sale is ready, so it strikes the writes of the save and no
        // others. The lambda holds its own copy of the path.
        setWriteFaultForTests([path](std::string_view p) { return p == path; });
        messages.expect(std::string(path).substr(std::string(path).rfind('\\') + 1));
        // The first message names the file that failed. The second is expected when an earlier
        // file was already written, because the records then hold part of the sale.
        if (c.somethingWritten) messages.expect("本次交易资料未完整储存，请检查后再处理");
        typeInto(w.实收金额, "20\r");
        setWriteFaultForTests(nullptr);
        for (std::size_t m = shownBefore; m < messages.shown().size(); ++m)
            EXPECT_EQ(messages.shown()[m].text.find("完成交易资料记录"), std::string::npos) << c.name;
        EXPECT_TRUE(w.读取档案.Enabled()) << c.name;
        // A sale that is partly written is taken off the counter, so that Enter cannot write its
        // lines a second time. If nothing was written, it stays for another try.
        EXPECT_EQ(w.saleLineCount, c.somethingWritten ? 0 : 1) << c.name;
        // A fault before the stock's turn must leave the stock as it was, as the save stops there
        // and does not go on to the deduction.
        if (path != kStockFile && path != kCatalogueFile) {
            EXPECT_EQ(folder.readBytes(kStockFile), stock) << c.name;
        }
        // The settings failed or were never reached, so the number must be taken back in memory
        // too. The second try then gets L1 and not L2.
        if (!c.somethingWritten) {
            EXPECT_EQ(settings[settingsElement::transactionNumber], "") << c.name;
            EXPECT_FALSE(folder.exists(kDecember)) << c.name;
            // Another try saves the sale once.
            messages.expect("完成交易资料记录");
            pressKey(w, forms::key::Return);
            EXPECT_EQ(settings[settingsElement::transactionNumber], "L1") << c.name;
            EXPECT_EQ(w.saleLineCount, 0) << c.name;
        }
        forms::testing::settle();
        test::resetSharedTables();
        // The next case expects no member, no sales file and an unused transaction number, so what
        // this case wrote is removed. Stock and catalogue may stay, as no check depends on their
        // starting figures.
        for (const char* file : {kDecember, kMemberFile, kSettingsFile}) std::remove(folder.abs(file).c_str());
    }
}

}  // namespace
}  // namespace tallyro
