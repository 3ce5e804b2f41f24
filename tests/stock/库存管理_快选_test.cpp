// The stock window's quick lists: the barcodes or categories, the records
// of the chosen one in each sort order, choosing a record whether or not
// the stock list holds it, and the list chosen again after a restock.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::Stock;

class QuickListTest : public test::StockWindowTest {};

const std::vector<Stock> kStock = {
    {.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "1L", .price = "5", .quantity = "20",
     .produced = "2008年9月1日"},
    {.barcode = "6902", .category = "饮料", .name = "雪碧", .spec = "2L", .price = "3", .quantity = "7",
     .produced = "2008年10月1日"},
    {.barcode = "", .category = "", .name = "无类", .quantity = "1"},
    {.barcode = "AB1", .category = "Snack", .name = "薯片", .price = "1", .quantity = "1"},
    {.barcode = "ab1", .category = "SNACK", .name = "虾条", .price = "1", .quantity = "2"},
    {.barcode = "6903", .category = "饮料", .name = "芬达", .spec = "1L", .price = "5", .quantity = "9",
     .produced = "2008年9月1日"},
};

TEST_F(QuickListTest, CategoriesOnceInOrderWithoutTheEmptyOne) {
    writeStock(kStock);
    库存管理& w = openList();
    EXPECT_TRUE(w.种类排法[1].Value());
    EXPECT_EQ(lines(w.快选种类), (std::vector<std::string>{"Snack", "饮料"}));
    EXPECT_EQ(w.快选种类.ListIndex(), -1);
    EXPECT_TRUE(w.快选种类.Visible());
    EXPECT_FALSE(w.listRefilling);
    EXPECT_EQ(w.快选名称.ListCount(), 0);
}

TEST_F(QuickListTest, BarcodesOnceInOrderWhenTheBarcodeOrderIsChosen) {
    writeStock(kStock);
    库存管理& w = openList();
    clickItem(w.快选种类, 1);
    ASSERT_GT(w.快选名称.ListCount(), 0);
    click(w.种类排法[0]);
    EXPECT_EQ(lines(w.快选种类), (std::vector<std::string>{"6901", "6902", "6903", "AB1"}));
    EXPECT_EQ(w.快选名称.ListCount(), 0);
    clickItem(w.快选种类, 3);
    EXPECT_EQ(w.快选名称.ListCount(), 2);
    EXPECT_EQ(w.快选名称.ItemData(1), 3);

    w.读取档案.setEnabled(true);
    w.读取档案.fire();  // the load keeps the barcode order
    EXPECT_EQ(w.快选种类.List(0), "6901");
}

TEST_F(QuickListTest, ACategoryListsItsRecordsInTheChosenOrder) {
    writeStock(kStock);
    库存管理& w = openList();
    clickItem(w.快选种类, 1);
    EXPECT_EQ(lines(w.快选名称), (std::vector<std::string>{
                                     "名称  规格  日期           进价额  数量  ",
                                     "可乐  1L    2008年9月1日   5       20    ",
                                     "雪碧  2L    2008年10月1日  3       7     ",
                                     "芬达  1L    2008年9月1日   5       9     "}));
    EXPECT_EQ(w.快选名称.ItemData(1), 0);
    EXPECT_EQ(w.快选名称.ItemData(3), 5);

    click(w.名称排法[2]);
    EXPECT_EQ(w.快选名称.List(1), "3       雪碧  2L    2008年10月1日  7     ");
    EXPECT_EQ((std::vector<int>{w.快选名称.ItemData(1), w.快选名称.ItemData(2), w.快选名称.ItemData(3)}),
              (std::vector<int>{1, 0, 5}));
    click(w.名称排法[1]);
    EXPECT_EQ(w.快选名称.List(1).substr(0, 16), "2008年10月1日");
    click(w.名称排法[3]);
    EXPECT_EQ(w.快选名称.ItemData(1), 1);
    EXPECT_EQ(w.快选名称.ItemData(2), 5);
}

TEST_F(QuickListTest, ARecordLineChoosesItsWorkingRowAndTheHeadingNothing) {
    writeStock(kStock);
    库存管理& w = openList();
    clickItem(w.快选种类, 1);
    // As a sort of the stock list would leave them: the rows reversed.
    std::reverse(w.workingRows.begin(), w.workingRows.begin() + w.workingRowCount);
    w.补货窗.setVisible(true);
    w.快选名称.setListIndex(2);
    EXPECT_EQ(w.selectedRow, 4);
    EXPECT_EQ(w.补货窗.Tag(), "1");
    EXPECT_FALSE(w.补货窗.Visible());
    EXPECT_TRUE(w.功能选项[2].Enabled());
    EXPECT_TRUE(w.删除.Enabled());
    mouseMove(w.功能选项[2]);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击此纽 进行 (雪碧) 资料修改");

    w.快选名称.setListIndex(0);
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_EQ(w.操纵说明1.Caption(), "说明状况无法修改");
    w.快选名称.setListIndex(-1);
    mouseMove(w.快选名称, 0, 0, 60, 60);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击清单资料进行修改或删除");
}

// A query may leave the chosen record out of the working rows: modify and
// delete then stay off rather than act on another record, and the restock
// panel still gets the record.
TEST_F(QuickListTest, ARecordOutsideTheWorkingRowsLeavesModifyAndDeleteOff) {
    writeStock(kStock);
    库存管理& w = openList();
    clickItem(w.查询清单, 1);
    ASSERT_TRUE(w.功能选项[2].Enabled());
    w.workingRowCount = 1;  // only record 0 is left
    clickItem(w.快选种类, 1);
    w.快选名称.setListIndex(3);  // record 5
    EXPECT_EQ(w.selectedRow, -1);
    EXPECT_EQ(w.补货窗.Tag(), "5");
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    mouseMove(w.功能选项[2]);
    w.快选名称.setListIndex(1);  // record 0 has its row
    EXPECT_EQ(w.selectedRow, 0);
    EXPECT_TRUE(w.功能选项[2].Enabled());
}

TEST_F(QuickListTest, ReleasingOnARecordOpensTheRestockPanelBelowThePointer) {
    writeStock(kStock);
    库存管理& w = openList();
    clickItem(w.快选种类, 1);
    w.快选名称.setListIndex(0);
    mouseUp(w.快选名称, forms::kLeftButton, 0, 300, 300);
    EXPECT_FALSE(w.补货窗.Visible());
    clickItem(w.快选名称, 2);
    EXPECT_TRUE(w.补货窗.Visible());
    mouseUp(w.快选名称, forms::kRightButton, 0, 300, 300);
    EXPECT_EQ(w.补货窗.Left(), w.名称清单窗.Left() + w.选项框.Left() + 300);
    EXPECT_EQ(w.补货窗.Top(), w.名称清单窗.Top() + w.选项框.Top() + 300 + 420);
    EXPECT_EQ(w.补货窗.Width(), 2115);
}

TEST_F(QuickListTest, AfterARestockTheReloadChoosesTheSameCategoryAgain) {
    writeStock(kStock);
    库存管理& w = openList();
    w.确定补数.setTag("饮料");
    w.读取档案.setEnabled(true);
    w.读取档案.fire();
    EXPECT_EQ(w.快选种类.Text(), "饮料");
    EXPECT_EQ(w.快选名称.ListCount(), 4);
    EXPECT_EQ(w.快选名称.ItemData(2), 1);
}

}  // namespace
}  // namespace tallyro
