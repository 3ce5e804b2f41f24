// A purchase entered by keys alone, as a person without a mouse enters it:
// 新增进货 pressed with Space, the supplier chosen in the supplier box its
// field opens, a row taken from the supply list, its quantity typed in the
// grid, and 进货储存 pressed.  The month's purchase file and the stock file
// are read back as bytes.  The keys go where the system sends them, to the
// widget that has the window's focus.
#include <string>

#include "../keypad/keypad_fit.h"
#include "platform/codepage.h"
#include "purchase_views_fixture.h"
#include "stores/stock_store.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro::test {
namespace {

using forms::testing::describeControl;
using forms::testing::pressKey;
using forms::testing::pressTab;
using forms::testing::typeAsTheSystemDoes;

class KeysOnlyPurchaseTest : public AtEachScreen<PurchaseViewsTest> {
protected:
    // Tab until `stop` has the focus; false when it never comes.
    static bool tabTo(进货商窗& w, const forms::Control& stop) {
        for (int press = 0; press < 40 && w.ActiveControl() != &stop; ++press) pressTab(w);
        return w.ActiveControl() == &stop;
    }
};

TEST_P(KeysOnlyPurchaseTest, ASupplierARowItsQuantityAndTheSaveByKeysAlone) {
    setFixedClock(2026, 3, 9);
    writeAddressBook({{"厂商", "甲厂"}, {"厂商", "乙厂"}});
    const Stock tea{.barcode = "471", .category = "饮料", .name = "绿茶", .spec = "瓶", .date = "2026年1月2日",
                    .price = "12.5", .quantity = "3", .low = "2", .shelfLife = "1年", .reminder = "0",
                    .supplier = "甲厂"};
    setStock({tea});
    auto& w = open();
    forms::testing::activateWindow(w);

    ASSERT_TRUE(tabTo(w, w.新增进货钮)) << describeControl(w.ActiveControl());
    pressKey(w, forms::key::Space);
    ASSERT_TRUE(w.新进货窗.isShowing());
    ASSERT_TRUE(tabTo(w, w.进货厂商2)) << describeControl(w.ActiveControl());
    pressKey(w, forms::key::Return);
    ASSERT_TRUE(w.厂商框.isShowing()) << "Enter on the supplier field opens the supplier box";
    pressTab(w);
    EXPECT_EQ(w.ActiveControl(), &w.挑选厂商[0]) << "the box is read right after its field";
    ASSERT_TRUE(tabTo(w, w.厂商清单)) << describeControl(w.ActiveControl());
    typeAsTheSystemDoes(w, " ");  // Space chooses the line under the list's cursor, the first
    EXPECT_EQ(w.进货厂商2.Text(), "甲厂");
    EXPECT_FALSE(w.厂商框.isShowing());
    ASSERT_TRUE(w.供货清单.isShowing());
    EXPECT_EQ(w.ActiveControl(), &w.供货清单) << describeControl(w.ActiveControl());

    ASSERT_TRUE(tabTo(w, w.供货清单)) << describeControl(w.ActiveControl());
    pressKey(w, forms::key::Return);  // the line under the cursor: the tea
    ASSERT_EQ(w.entryRowCount, 2) << "Enter on a supply line adds its row";
    EXPECT_EQ(cell(w, 1, entryColumn::productName), "绿茶");

    ASSERT_TRUE(tabTo(w, w.出售表格)) << "Tab reaches the grid";
    for (int press = 0; press < 10 && w.selectedCell[0] < entryColumn::quantity; ++press)
        pressKey(w, forms::key::Right);
    ASSERT_EQ(w.selectedCell, (std::array<int, 2>{entryColumn::quantity, 1}));
    pressKey(w, forms::key::Space);
    ASSERT_EQ(w.ActiveControl(), &w.修改区) << describeControl(w.ActiveControl());
    typeAsTheSystemDoes(w, "24");
    EXPECT_EQ(w.修改区.Text(), "24") << "digits typed press the keypad's keys";
    pressTab(w);  // ends the edit as the keypad's equals key does
    EXPECT_EQ(cell(w, 1, entryColumn::quantity), "24");
    EXPECT_EQ(cell(w, 1, entryColumn::amount), "300");
    EXPECT_EQ(w.ActiveControl(), &w.出售表格) << describeControl(w.ActiveControl());

    pressTab(w);
    ASSERT_EQ(w.ActiveControl(), &w.进货储存) << describeControl(w.ActiveControl());
    messages.expect("完成 新增进货记录，并自动增加，库存商品 与 数量");
    pressKey(w, forms::key::Space);
    EXPECT_EQ(w.entryRowCount, 1) << "saved and cleared";

    EXPECT_EQ(folder.readBytes(monthlyPurchaseFile(2026, 3)),
              gbk("\"甲厂\",\"2026年3月9日\",\"饮料\",\"绿茶\",\"瓶\",\"12.5\",\"24\",\"300\",\"月结\",\"\",\"\",35\r\n"));
    Stock batch = tea;
    batch.date = "2026年3月9日";
    batch.quantity = "24";
    EXPECT_EQ(folder.readBytes(kStockFile), gbk(stockLine(tea) + stockLine(batch)));
}

INSTANTIATE_TEST_SUITE_P(Screens, KeysOnlyPurchaseTest, bothScreens(), screenName);

}  // namespace
}  // namespace tallyro::test
