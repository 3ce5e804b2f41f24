// Values the program puts back into a box that is being typed in (a
// cut-back, a refusal, a limit), in every window: each comes back selected
// whole, so the next key typed replaces it instead of joining it.  Every
// case reaches its put-back through the person's own keys and clicks.
#include <filesystem>
#include <ostream>
#include <string>

#include "../counter/counter_fixture.h"
#include "../monthend/monthend_window_fixture.h"
#include "../purchases/purchase_records_fixture.h"
#include "catalogue/出售设定.h"
#include "monthend/credit_customer_file.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "printing/layout_designer.h"
#include "purchases/purchase_file.h"
#include "purchases/进货商窗.h"
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::enterOnMessageBox;
using forms::testing::mouseDown;
using forms::testing::mouseUp;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;

class PutBackTest;

struct PutBackCase {
    const char* name;
    // Drives the window to the put-back; returns the box it went into.
    forms::TextBox& (PutBackTest::*reach)();
    const char* typedNext;
    const char* shownAfter;
    friend void PrintTo(const PutBackCase& c, std::ostream* out) { *out << c.name; }
};

class PutBackTest : public test::CounterTest, public ::testing::WithParamInterface<PutBackCase> {
public:
    // ---- The counter ----

    // A sale of one 可乐 at 10 in barcode mode.
    主视窗& openSale() {
        writeCatalogue({{.barcode = "6901", .category = "饮料", .name = "可乐"}});
        主视窗& w = open({{2, "0"}, {4, "1"}});
        scan(w, "6901");
        return w;
    }
    forms::TextBox& quantityBeyondALine() {
        主视窗& w = openSale();
        messages.expect("购买数量超出范围：最大 32767");
        typeInto(w.购买量[0], "40000");  // refused at its fifth figure
        enterOnMessageBox(w);
        return w.购买量[0];
    }
    forms::TextBox& dealPriceBeyondTheCurrency() {
        主视窗& w = openSale();
        messages.expect("成交金额超出范围");
        typeInto(w.成交价[0], "999999999999999");  // refused at its fifteenth figure
        enterOnMessageBox(w);
        return w.成交价[0];
    }
    forms::TextBox& receivedAfterABanknote() {
        主视窗& w = openSale();
        mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);  // the settlement
        typeText(w, "5");
        click(w.金额选择TW[0]);
        return w.实收金额;
    }

    // ---- The month-end settlement grid ----

    // A received cell emptied is put back to "0" (the month unpaid again).
    forms::TextBox& receivedCellEmptied() {
        folder.writeBytes(kCreditCustomerFile, test::gbk(test::customerLine("大华")));
        folder.writeBytes(monthlySalesFile(2026, 3), test::gbk(test::creditSaleLine("大华", "未结帐", "300")));
        月结视窗& w = forms::the<月结视窗>();
        w.Show();
        if (w.读取客户资料.Enabled()) w.读取客户资料.fire();
        click(w.结帐设定);
        chooseItem(w.查询选项[0], 0);
        for (int i = 0; i < w.查询选项[1].ListCount(); ++i)
            if (w.查询选项[1].List(i) == "2026年") chooseItem(w.查询选项[1], i);
        typeInto(w.已收表[3], "50");
        pressKey(w, forms::key::Back);
        pressKey(w, forms::key::Back);
        return w.已收表[3];
    }

    // ---- The purchase window's edit dialog ----

    // A purchase of 3 at 10, the edit dialog open on it, `box` emptied with
    // Backspace and the confirmation pressed: the box is refused at "0".
    forms::TextBox& purchaseEditRefused(forms::TextBox 进货商窗::*box, const char* refusal) {
        test::setFixedClock(2026, 12, 12);
        folder.writeBytes(monthlyPurchaseFile(2026, 3),
                          test::gbk(test::recordLine("甲厂", "2026年3月1日", "10", "3", "30")));
        进货商窗& w = forms::the<进货商窗>();
        w.Show();
        forms::testing::activateWindow(w);
        for (int i = 0; i < w.清单年份.ListCount(); ++i)
            if (w.清单年份.List(i) == "2026年") chooseItem(w.清单年份, i);
        forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
        mouseDown(w.修改钮);
        mouseUp(w.修改钮);
        typeInto(w.*box, "");
        pressKey(w, forms::key::Back);
        messages.expect(refusal);
        mouseDown(w.修改确定);
        mouseUp(w.修改确定);
        return w.*box;
    }
    forms::TextBox& purchasePriceRefused() { return purchaseEditRefused(&进货商窗::改进价, "进价金额 不能等于 0"); }
    forms::TextBox& purchaseQuantityRefused() {
        return purchaseEditRefused(&进货商窗::改数量, "进货数量 不能等于 0");
    }

    // ---- The print layout designer ----

    // A gap box emptied with Backspace is put back to "0".
    forms::TextBox& gapBoxEmptied() {
        for (const char* data : {"\\出售资料", "\\月结资料"}) std::filesystem::create_directories(folder.abs(data));
        出售设定& w = forms::the<出售设定>();
        w.Show();
        if (w.读取档案.Enabled()) w.读取档案.fire();
        click(w.出货设定);
        click(w.设定出货单);
        forms::TextBox& gap = w.designer.标题距离;
        typeInto(gap, "");
        pressKey(w, forms::key::Back);
        return gap;
    }
};

const PutBackCase kCases[] = {
    {"CounterQuantityAbove32767", &PutBackTest::quantityBeyondALine, "3", "3"},
    {"CounterDealPriceOutOfRange", &PutBackTest::dealPriceBeyondTheCurrency, "8", "8"},
    {"CounterReceivedAfterABanknote", &PutBackTest::receivedAfterABanknote, "150", "150"},
    {"MonthEndReceivedCellEmptied", &PutBackTest::receivedCellEmptied, "40", "40"},
    {"PurchaseEditPriceRefused", &PutBackTest::purchasePriceRefused, "5", "5"},
    {"PurchaseEditQuantityRefused", &PutBackTest::purchaseQuantityRefused, "7", "7"},
    {"DesignerGapEmptied", &PutBackTest::gapBoxEmptied, "5", "5"},
};

TEST_P(PutBackTest, TheValuePutBackIsSelectedWholeAndTheNextKeyReplacesIt) {
    const PutBackCase& c = GetParam();
    forms::TextBox& box = (this->*c.reach)();
    forms::Form& window = *box.ParentForm();
    EXPECT_EQ(window.ActiveControl(), &box) << "the box keeps the focus";
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), static_cast<int>(charCount(box.Text()))) << box.Text();
    typeText(window, c.typedNext);
    EXPECT_EQ(box.Text(), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Places, PutBackTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PutBackCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tallyro
