// A quantity or a deal price typed into a sale line and refused: the box
// and the line go back to what they held before the typing began, never to
// a part of the refused figure, and the sale paid afterwards is saved so.
// Every key is a real key event into the box a click chose.
#include <algorithm>
#include <ostream>
#include <string>

#include "counter_fixture.h"
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::enterOnMessageBox;
using forms::testing::typeInto;
using forms::testing::typeText;

struct RefusalCase {
    const char* name;
    const char* price;     // the product's list price
    bool quantity;         // the quantity box, else the deal-price box
    const char* accepted;  // typed and confirmed with Enter first ("" none)
    const char* refused;   // then typed (Enter at its end confirms it)
    const char* message;
    const char* kept;       // the box, and the line's figure, afterwards
    const char* savedLine;  // the numbers of the saved line: cost, amount, quantity
    const char* paid;
    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

class TypedRefusalTest : public test::CounterTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // One 可乐 at its price, scanned in barcode mode.
    主视窗& oneLineSale(const char* price) {
        writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐", .list = price}});
        主视窗& w = open({{2, "0"}});
        scan(w, "6901");
        return w;
    }
    // A click into the box, as a person chooses it, then the keys.
    static void typeIntoClicked(主视窗& w, forms::TextBox& box, const std::string& keys) {
        click(box, 150, 150);
        ASSERT_TRUE(box.hasFocus());
        box.selectAll();
        typeText(w, keys);
    }
    static std::string lineFigure(const 主视窗& w, bool quantity) {
        return quantity ? std::to_string(w.saleLineQuantities[0]) : w.saleLineAmounts[0].text();
    }
};

const RefusalCase kRefusals[] = {
    // Refused as typed, at the digit that passes what a line holds.
    {"QuantityOfFiveDigits", "10", true, "", "98765", "购买数量超出范围：最大 32767", "1", "5,10,1", "100"},
    {"QuantityAfterAConfirmedOne", "10", true, "5", "98765", "购买数量超出范围：最大 32767", "5", "5,50,5", "100"},
    // 32767 pieces at this price come to more than the figures hold: refused at Enter.
    {"QuantityPricedBeyondTheFigures", "900000000000", true, "", "32767\r", "购买数量超出范围", "1",
     "5,900000000000,1", "900000000000"},
    {"DealPriceOfSixteenDigits", "10", false, "", "1219326311126352", "成交金额超出范围", "10", "5,10,1", "100"},
    {"DealPriceAfterAConfirmedOne", "10", false, "8", "999999999999999", "成交金额超出范围", "8", "5,8,1", "100"},
};

TEST_P(TypedRefusalTest, TheBoxAndTheLineKeepTheirFigureFromBeforeAndTheSaleIsSavedSo) {
    const RefusalCase& c = GetParam();
    主视窗& w = oneLineSale(c.price);
    forms::TextBox& box = c.quantity ? w.购买量[0] : w.成交价[0];
    if (*c.accepted) typeIntoClicked(w, box, std::string(c.accepted) + "\r");
    messages.expect(c.message);
    typeIntoClicked(w, box, c.refused);
    enterOnMessageBox(w);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(box.Text(), c.kept);
    EXPECT_EQ(lineFigure(w, c.quantity), c.kept) << "the line keeps its figure";
    EXPECT_EQ(box.SelText(), c.kept) << "selected whole, the next key replaces it";

    typeInto(w.条码编号, "\r");  // the settlement
    ASSERT_TRUE(w.实收金额.hasFocus());
    EXPECT_EQ(w.交易数量.Caption(), c.quantity ? c.kept : "1");
    messages.expect("完成交易资料记录");
    typeText(w, std::string(c.paid) + "\r");
    const std::string saved = folder.readBytes(monthlySalesFile(2026, 12));
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1);
    EXPECT_EQ(saved.find(test::gbk("\"6901\",\"饮料\",\"可乐\",\"\"," + std::string(c.savedLine) + ",")), 0u)
        << saved;
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tallyro
