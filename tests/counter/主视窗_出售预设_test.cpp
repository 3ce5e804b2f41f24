// A saved sale kept for its delivery note: closed to every change while the
// reprint panel shows it, ended by the next product entered; the reprint
// panel closed whenever the counter is cleared.
#include <algorithm>
#include <functional>

#include "counter_fixture.h"
#include "members/member_file.h"
#include "stores/layout_store.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::pressKey;
using forms::testing::typeInto;

const char* kDecember = "\\出售资料\\2026年12月出售记录.bat";

class SavedSaleTest : public test::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        Product cola{"1", "饮料", "可乐"};
        cola.list = "20";
        cola.member = "18";
        Product tea{"2", "茶", "绿茶"};
        tea.list = "100";
        writeCatalogue({cola, tea});
        folder.writeBytes("\\出售资料\\toop.zip", test::gbk("\"售完列印\",\"1\"\r\n\"售完设定\",\"0\"\r\n"));
        folder.writeBytes(kPrintLayoutFile,
                          test::gbk("7,\"宋体\",12,\"000\",\"A4\",0,\"0\",\"出货单\",300,300,900,300,0,0,0,\"111\",10\r\n"));
        folder.writeBytes(kMemberFile, test::gbk("\"A1\",\"2020年1月2日\",\"10\",\"张三\",\"0912\",\"\",\"\",\"3\",0,0,\"\"\r\n"));
    }
    主视窗& openIn(const std::string& mode) { return open({{2, mode}, {17, "7 1 0 0 0 0"}}); }
    void rightClickTable(主视窗& w) { mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600); }
    // Settles the open sale for the member 张三 at member price and answers
    // Yes to the print question: the note prints and the reprint panel shows.
    void saveAndPrint(主视窗& w, const std::string& received) {
        rightClickTable(w);
        click(w.结算选择[1]);
        clickItem(w.姓名清单, 0);
        messages.expect("完成交易资料记录，是否列印出货单?", MsgAnswer::Yes);
        typeInto(w.实收金额, received + "\r");
        ASSERT_TRUE(w.重新列印窗.Visible());
    }
    std::string memberSpending() {
        std::vector<MemberRecord> members;
        readMemberFile(members);
        return members.empty() ? std::string() : members[0].amountSpent;
    }
    std::size_t savedLines() const {
        const std::string bytes = folder.exists(kDecember) ? folder.readBytes(kDecember) : std::string();
        return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    }
};

TEST_F(SavedSaleTest, APrintedSaleIsNotSavedAgainByARightClickAndEnter) {
    主视窗& w = openIn("0");
    scan(w, "1");
    scan(w, "1");
    saveAndPrint(w, "40");
    ASSERT_EQ(savedLines(), 2u);
    ASSERT_EQ(memberSpending(), "46");

    rightClickTable(w);
    EXPECT_FALSE(w.结算框.Visible());
    pressKey(w, forms::key::Return);
    typeInto(w.条码编号, "\r");
    typeInto(w.实收金额, "\r");
    EXPECT_EQ(savedLines(), 2u) << "one copy of the sale";
    EXPECT_EQ(memberSpending(), "46") << "the spending grows once";
    w.读取档案.fire();
    EXPECT_EQ(stockTable[0].quantity, "48") << "the stock is taken once";
    EXPECT_EQ(catalogueTable[0].soldQuantity, "2");
    EXPECT_EQ(w.saleLineCount, 2) << "the note still reads the sale";
    EXPECT_TRUE(w.重新列印窗.Visible());
}

// Neither the line boxes, the keypad, the remove marks, the clear button nor
// the tax switch change a closed sale.
TEST_F(SavedSaleTest, AClosedSaleKeepsItsLines) {
    主视窗& w = openIn("0");
    scan(w, "1");
    scan(w, "2");
    saveAndPrint(w, "200");
    const Currency firstAmount = w.saleLineAmounts[0];

    typeInto(w.购买量[0], "5\r");
    typeInto(w.成交价[1], "1\r");
    click(w.购买量[0]);
    EXPECT_FALSE(w.数字框.Visible()) << "no keypad on a closed sale";
    click(w.移除商品[1]);
    click(w.清除表格);
    click(w.含税选择);

    EXPECT_EQ(w.saleLineCount, 2);
    EXPECT_EQ(w.购买量[0].Text(), "1");
    EXPECT_EQ(w.saleLineQuantities[0], 1);
    EXPECT_EQ(w.saleLineAmounts[0], firstAmount);
    EXPECT_EQ(w.成交价[1].Tag(), "0");
    EXPECT_TRUE(w.重新列印窗.Visible());
}

// The next customer's product ends the saved sale as the panel's close
// button does, and starts the next sale with it.
TEST_F(SavedSaleTest, TheNextProductStartsTheNextSale) {
    struct Case {
        const char* mode;
        std::function<void(主视窗&)> enter;
    };
    const Case cases[] = {
        {"0", [this](主视窗& w) { scan(w, "2"); }},
        {"1", [](主视窗& w) { clickItem(w.分类清单, w.分类清单.ListCount() - 1); }},
    };
    for (const Case& c : cases) {
        主视窗& w = openIn(c.mode);
        if (std::string(c.mode) == "0") scan(w, "1");
        else clickItem(w.分类清单, 0);
        ASSERT_EQ(w.saleLineCount, 1) << c.mode;
        saveAndPrint(w, "40");
        click(w.重新列印[1]);
        ASSERT_EQ(w.reprintPage, 1);

        c.enter(w);
        EXPECT_FALSE(w.重新列印窗.Visible()) << c.mode;
        EXPECT_EQ(w.reprintPage, 0) << c.mode;
        EXPECT_EQ(saleNames(w), (std::vector<std::string>{"绿茶 "})) << c.mode;
        EXPECT_EQ(w.memberMode, 0) << c.mode;
        rightClickTable(w);
        EXPECT_TRUE(w.结算框.Visible()) << "the new sale is open: " << c.mode;
        w.Unload();
        forms::testing::settle();
        resetSettingsStore();
    }
}

// Whatever clears the counter closes the reprint panel, and its page
// buttons print nothing without a sale.
TEST_F(SavedSaleTest, ClearingTheCounterClosesTheReprintPanel) {
    主视窗& w = openIn("0");
    scan(w, "1");
    saveAndPrint(w, "20");
    click(w.重新列印[1]);
    const std::size_t documents = printer.documents().size();

    w.清除表格_Click();  // as a return or an exchange clears it
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_FALSE(w.重新列印窗.Visible());
    EXPECT_EQ(w.reprintPage, 0);
    w.重新列印_Click(1);
    EXPECT_EQ(printer.documents().size(), documents);
    EXPECT_FALSE(w.重新列印窗.Visible());

    scan(w, "1");
    w.重新列印窗.setVisible(true);
    click(w.移除商品[0]);
    EXPECT_FALSE(w.重新列印窗.Visible()) << "removing the last line clears the counter";
}

}  // namespace
}  // namespace tallyro
