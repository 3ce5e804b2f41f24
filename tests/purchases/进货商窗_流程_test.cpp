// A new purchase entered as a user does: from the counter's supplier
// button, through the supplier box and the supply list, to a date picked
// for a row; what the grid holds and what it draws.
#include "purchases/进货商窗.h"

#include "../stock/stock_fixtures.h"
#include "purchase_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::clickAt;
using forms::testing::clickItem;
using forms::testing::mouseMove;

class PurchaseFlowTest : public test::PurchaseWindowTest {
protected:
    // The point of the window over the middle of a grid cell.
    static double windowX(const 进货商窗& w, int column) {
        return w.新进货窗.Left() + w.限制范围.Left() + w.出售表格.Left() + cellX(w, column);
    }
    static double windowY(const 进货商窗& w, int row) {
        return w.新进货窗.Top() + w.限制范围.Top() + w.出售表格.Top() + cellY(w, row);
    }
};

TEST_F(PurchaseFlowTest, ASupplierPickedTwoLinesReleasedAndADayPickedForARow) {
    writeAddressBook({{"客户", "丙客户"}, {"厂商", "甲厂"}});
    folder.writeBytes(kStockFile,
                      test::gbk(test::stockLine({.barcode = "471", .category = "饮料", .name = "绿茶",
                                                 .price = "12.5", .quantity = "3", .low = "2",
                                                 .supplier = "甲厂"})));
    主视窗& main = start();
    main.读取档案.fire();
    click(main.进商功能);
    ASSERT_TRUE(forms::isLoaded<进货商窗>());
    进货商窗& w = forms::the<进货商窗>();
    forms::testing::activateWindow(w);

    click(w.新增进货钮);
    ASSERT_TRUE(w.新进货窗.Visible());
    click(w.进货厂商2);
    ASSERT_TRUE(w.厂商框.Visible());
    ASSERT_EQ(w.厂商清单.ListCount(), 1);
    clickItem(w.厂商清单, 0);
    EXPECT_EQ(w.进货厂商2.Text(), "甲厂");
    ASSERT_EQ(w.供货清单.ListCount(), 2);
    EXPECT_EQ(w.供货清单.List(0), "饮料绿茶");
    EXPECT_EQ(w.供货清单.List(1), "【新增】进货商品");

    mouseMove(w.供货清单);
    clickItem(w.供货清单, 0);
    clickItem(w.供货清单, 1);
    ASSERT_EQ(w.entryRowCount, 3);
    EXPECT_EQ(cell(w, 1, entryColumn::productName), "绿茶");
    EXPECT_EQ(cell(w, 1, entryColumn::purchasePrice), "12.5");
    EXPECT_EQ(cell(w, 1, entryColumn::lowStockLevel), "2");
    EXPECT_EQ(cell(w, 2, entryColumn::supplier), "甲厂");
    EXPECT_EQ(cell(w, 2, entryColumn::productName), "");

    // The production date of row 2, picked in the window where the cell shows.
    mouseMove(w.出售表格, 0, 0, cellX(w, entryColumn::productionDate), cellY(w, 2));
    clickAt(w, windowX(w, entryColumn::productionDate), windowY(w, 2));
    ASSERT_TRUE(w.日期选项.Visible());
    EXPECT_EQ(w.功能标签.Caption(), "生产日期选项");
    chooseItem(w.月选项, 1);
    chooseItem(w.日选项, 27);
    EXPECT_FALSE(w.日期选项.Visible());

    EXPECT_EQ(cell(w, 2, entryColumn::productionDate), "2026年2月28日");
    EXPECT_EQ(cell(w, 1, entryColumn::productionDate), "");
    EXPECT_EQ(cell(w, 2, entryColumn::purchaseDate), "2026年12月12日");
    EXPECT_EQ(drawnCell(w, 0, entryColumn::productionDate), "生产日期");
    EXPECT_EQ(drawnCell(w, 1, entryColumn::productName), "绿茶");
    EXPECT_EQ(drawnCell(w, 2, entryColumn::productionDate), "2026年2月28日");
    EXPECT_EQ(drawnCell(w, 2, entryColumn::payment), "月结");
    EXPECT_EQ(w.出售表格.Height(), 255 * 3 + 30);
    EXPECT_TRUE(w.出售表格.Visible());
    EXPECT_FALSE(w.进货储存_遮.Visible());
}

}  // namespace
}  // namespace tallyro
