// The stock list as tab-separated text: the checked columns in box order,
// the rows as the list shows them, the running amount last.
#include "stock/stock_export.h"

#include <gtest/gtest.h>

#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::Stock;
using test::workingRowsOf;

// Turns literal records into working rows with workingRowsOf and checks the full text that
// stockExportText makes of them, tabs and line ends included. Rows come out in reverse, the last
// record first, while the running amount was added up in record order. The helper here switches on
// the named boxes; its numbers index the array unchecked, so they must lie within it.
StockListBoxes only(std::initializer_list<int> boxes) {
    StockListBoxes checked{};
    for (int box : boxes) checked[static_cast<std::size_t>(box)] = true;
    return checked;
}

// A gives 2 x 12 = 24 and B adds 5, making 29. B is written first, so the amounts fall from 29 to
// 24 down the text.
TEST(StockExport, NameAndQuantityOfTwoRows) {
    const std::vector<WorkingRow> rows = workingRowsOf({{.name = "A", .price = "2", .quantity = "12"},
                                                  {.name = "B", .price = "1", .quantity = "5"}});
    EXPECT_EQ(stockExportText(rows, 2, only({2, 6})),
              "名称\t库存量\t累积金额\r\n"
              "B\t5\t29\r\n"
              "A\t12\t24\r\n");
}

// Box 9 brings the reminder column with it. A reminder of "1" is written as "开" and "0" as an
// empty field, which keeps its tab. Without prices the amounts stay 0.
TEST(StockExport, TheShelfLifeBoxGivesTwoFields) {
    const std::vector<WorkingRow> rows = workingRowsOf({{.name = "A", .shelfLife = "1年", .reminder = "1"},
                                                  {.name = "B", .shelfLife = "7天", .reminder = "0"}});
    EXPECT_EQ(stockExportText(rows, 2, only({9})),
              "保质期限\t过期提醒\t累积金额\r\n"
              "7天\t\t0\r\n"
              "1年\t开\t0\r\n");
}

TEST(StockExport, NothingCheckedLeavesTheRunningAmounts) {
    const std::vector<WorkingRow> rows = workingRowsOf({{.price = "2", .quantity = "3"}, {.price = "1", .quantity = "1"}});
    EXPECT_EQ(stockExportText(rows, 2, only({})), "累积金额\r\n7\r\n6\r\n");
}

// Twelve boxes give fourteen fields, because the shelf life brings its reminder and the running
// amount is always added. The on-screen list puts the supplier after the purchase date instead.
TEST(StockExport, EveryBoxInBoxOrderTheSupplierAfterTheRemark) {
    const std::vector<WorkingRow> rows = workingRowsOf({{.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "330ml",
                                                   .date = "2024年3月5日", .price = "2", .quantity = "12", .low = "3",
                                                   .produced = "2024年1月1日", .shelfLife = "1年", .reminder = "1",
                                                   .supplier = "甲公司", .remark = "冷藏"}});
    StockListBoxes all{};
    all.fill(true);
    EXPECT_EQ(stockExportText(rows, 1, all),
              "条码号\t分类\t名称\t规格\t进货日期\t进货价\t库存量\t不足提示\t生产日期\t保质期限\t过期提醒\t备注\t进货厂商\t累积金额\r\n"
              "6901\t饮料\t可乐\t330ml\t2024年3月5日\t2\t12\t3\t2024年1月1日\t1年\t开\t冷藏\t甲公司\t24\r\n");
}

}  // namespace
}  // namespace tallyro
