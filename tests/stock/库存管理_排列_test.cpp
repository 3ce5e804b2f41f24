// The sort buttons in the window: the working rows reordered with their
// running amounts run again, the stocktaking categories' order with the
// rows it does not list, and the way back to the record order.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseUp;
using test::Stock;

using Names = std::vector<std::string>;

class StockSortTest : public test::StockWindowTest {};

TEST_F(StockSortTest, QuantitiesLargestFirstWithTheRunningAmountsInTheNewOrder) {
    writeStock({{.name = "a", .price = "1", .quantity = "5"},
                {.name = "b", .price = "2", .quantity = "3"},
                {.name = "c", .price = "3", .quantity = "5"},
                {.name = "d", .price = "4", .quantity = "1"}});
    库存管理& w = openList();
    ASSERT_EQ(w.数量共计.Tag(), "14");
    click(w.排列方式[3]);
    EXPECT_EQ(rowNames(w), (Names{"c", "a", "b", "d"}));
    EXPECT_EQ(rowColumn(w, workingColumn::runningAmount), (Names{"15", "20", "26", "30"}));
    EXPECT_EQ(rowColumn(w, workingColumn::recordIndex), (Names{"2", "0", "1", "3"}));
    EXPECT_EQ(w.花费共计.Tag(), "30");
    EXPECT_EQ(w.数量共计.Tag(), "14");
    EXPECT_EQ(w.花费共计.Caption(), "累积金额 : 30");
    // The list shows the last row first under the heading.
    EXPECT_TRUE(w.查询清单.List(1).ends_with(" 30"));
    EXPECT_TRUE(w.查询清单.List(4).ends_with(" 15"));
    EXPECT_TRUE(w.返回.Enabled());
    EXPECT_TRUE(w.返回.Picture().sameAs(w.返回图[1].Picture()));
    EXPECT_TRUE(w.返回二.Visible());
    EXPECT_TRUE(w.排列方式[3].Value());
}

TEST_F(StockSortTest, PricesDatesAndBarcodes) {
    writeStock({{.barcode = "12", .name = "x", .date = "2023年5月1日", .price = "2.5", .quantity = "1"},
                {.barcode = "690123", .name = "y", .date = "2024年1月5日", .price = "10", .quantity = "1"},
                {.barcode = "7", .name = "z", .date = "2024年12月1日", .price = "0", .quantity = "1"},
                {.barcode = "3", .name = "w", .date = "2024年3月2日", .price = "1", .quantity = "1"}});
    库存管理& w = openList();
    click(w.排列方式[2]);
    EXPECT_EQ(rowColumn(w, workingColumn::purchasePrice), (Names{"10", "2.5", "1", "0"}));
    click(w.排列方式[1]);
    EXPECT_EQ(rowColumn(w, workingColumn::purchaseDate),
              (Names{"2024年3月2日", "2024年1月5日", "2024年12月1日", "2023年5月1日"}));
    click(w.排列方式[4]);
    EXPECT_EQ(rowColumn(w, workingColumn::barcode), (Names{"690123", "12", "7", "3"}));
}

// The stocktaking list is sorted and filled once a window opening: a
// category that came later, or one differing in letter case from its item,
// follows the listed ones in its own order; no row is lost or doubled.
TEST_F(StockSortTest, CategoriesInTheStocktakingOrderAndTheUnlistedAfterThem) {
    writeStock({{.category = "B", .name = "B1", .quantity = "1"},
                {.category = "A", .name = "A1", .quantity = "1"},
                {.category = "B", .name = "B2", .quantity = "1"},
                {.category = "A", .name = "A2", .quantity = "1"}});
    库存管理& w = openList();
    ASSERT_EQ(lines(w.盘点种类), (std::vector<std::string>{"A", "B", "全部种类"}));
    click(w.排列方式[0]);
    EXPECT_EQ(rowNames(w), (Names{"A1", "A2", "B1", "B2"}));

    writeStock({{.category = "新", .name = "N1", .quantity = "1"},
                {.category = "B", .name = "B1", .quantity = "-4"},
                {.category = "b", .name = "b1", .quantity = "1"},
                {.category = "A", .name = "A1", .quantity = "1"}});
    w.读取档案.setEnabled(true);
    w.读取档案.fire();
    ASSERT_EQ(lines(w.盘点种类), (std::vector<std::string>{"A", "B", "全部种类"}));
    click(w.排列方式[0]);
    EXPECT_EQ(rowNames(w), (Names{"A1", "B1", "N1", "b1"}));
    EXPECT_EQ(rowColumn(w, workingColumn::runningAmount), (Names{"0", "0", "0", "0"}));
    click(w.排列方式[3]);
    EXPECT_EQ(rowNames(w), (Names{"b1", "N1", "A1", "B1"})) << "the negative quantity goes last, once";
}

TEST_F(StockSortTest, OneRowStaysAndItsRunningAmountIsRunAgain) {
    writeStock({{.category = "A", .name = "a", .price = "2", .quantity = "3"},
                {.category = "B", .name = "b", .price = "5", .quantity = "2"}});
    库存管理& w = openList();
    click(w.详细查询);
    chooseItem(w.查询种类, 1);
    ASSERT_EQ(rowNames(w), (Names{"b"}));
    w.workingRows[0][workingColumn::runningAmount] = "stale";
    mouseUp(w.返回);
    chooseItem(w.查询种类, 1);
    click(w.排列方式[3]);
    EXPECT_EQ(rowNames(w), (Names{"b"}));
    EXPECT_EQ(rowColumn(w, workingColumn::runningAmount), (Names{"10"}));
    EXPECT_EQ(w.数量共计.Tag(), "2");
    EXPECT_TRUE(w.返回.Enabled());
}

TEST_F(StockSortTest, BackAfterASortGivesTheRecordOrderAndClearsTheMarks) {
    writeStock({{.name = "a", .price = "1", .quantity = "1"},
                {.name = "b", .price = "1", .quantity = "3"},
                {.name = "c", .price = "1", .quantity = "2"}});
    库存管理& w = openList();
    click(w.排列方式[3]);
    ASSERT_EQ(rowNames(w), (Names{"b", "c", "a"}));
    click(w.返回二);
    EXPECT_EQ(rowNames(w), (Names{"a", "b", "c"}));
    EXPECT_EQ(rowColumn(w, workingColumn::runningAmount), (Names{"1", "4", "6"}));
    EXPECT_FALSE(w.排列方式[3].Value());
    EXPECT_FALSE(w.返回.Enabled());
    EXPECT_FALSE(w.返回二.Visible());
    click(w.排列方式[3]);
    EXPECT_EQ(rowNames(w), (Names{"b", "c", "a"}));
}

// A sort leaves the query markers alone: a query of a new kind filters the
// sorted rows, one of the kind in force its earlier base.
TEST_F(StockSortTest, QueriesAfterASort) {
    writeStock({{.category = "A", .name = "a1", .price = "1", .quantity = "1", .supplier = "甲"},
                {.category = "B", .name = "b1", .price = "1", .quantity = "3", .supplier = "甲"},
                {.category = "A", .name = "a2", .price = "1", .quantity = "2", .supplier = "乙"}});
    库存管理& w = openList();
    click(w.详细查询);
    w.上下金额[0].setText("1");
    click(w.排列方式[3]);
    ASSERT_EQ(rowNames(w), (Names{"b1", "a2", "a1"}));
    chooseItem(w.查询种类, 0);
    EXPECT_EQ(rowNames(w), (Names{"a2", "a1"}));
    click(w.排列方式[4]);  // equal barcodes: the last row first
    EXPECT_EQ(rowNames(w), (Names{"a1", "a2"}));
    chooseItem(w.查询种类, 0);
    EXPECT_EQ(rowNames(w), (Names{"a2", "a1"})) << "the category's base as it was taken";
}

TEST_F(StockSortTest, WithoutRecordsNothingHappens) {
    folder.writeBytes(kStockFile, "");
    库存管理& w = openLoaded();
    click(w.功能选项[0]);
    click(w.排列方式[3]);
    EXPECT_FALSE(w.返回.Enabled());
    EXPECT_FALSE(w.返回二.Visible());
    EXPECT_EQ(w.查询清单.ListCount(), 1);
}

}  // namespace
}  // namespace tallyro
