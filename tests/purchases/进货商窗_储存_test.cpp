// Saving the purchase entry grid: the files of the rows' months, the new
// stock batches, the checks that keep a bad grid from being written, and
// the refreshes after a save.
#include "purchase_views_fixture.h"

#include "stores/record_file.h"

namespace tallyro::test {
namespace {

class SavingTest : public PurchaseViewsTest {};

TEST_F(SavingTest, RowsGoToTheFilesOfTheirOwnYearAndMonth) {
    setFixedClock(2027, 1, 5);
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年2月28日"), gridRow("乙厂", "2026年3月1日"),
                 gridRow("甲厂", "2026年12月20日")});
    messages.expect("完成 新增进货记录，并自动增加，库存商品 与 数量");
    pressSave(w);

    EXPECT_EQ(month(2026, 2),
              "\"甲厂\",\"2026年2月28日\",\"饮料\",\"可乐\",\"600ml\",\"2\",\"10\",\"20\",\"月结\",\"\",\"\",35\r\n");
    EXPECT_NE(month(2026, 3).find("\"乙厂\",\"2026年3月1日\""), std::string::npos);
    // A December date saved in January goes to last year's December.
    EXPECT_NE(month(2026, 12).find("\"甲厂\",\"2026年12月20日\""), std::string::npos);
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2027, 12)));
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(w.entryRowCount, 1);  // cleared
}

TEST_F(SavingTest, EachRowBecomesANewStockBatchAndTheStockFileIsWrittenOnce) {
    stockCount = 1;
    stockTable[0].productName = "旧的";
    auto& w = open();
    EntryGridRow remind = gridRow("甲厂", "2026年12月1日");
    remind[entryColumn::expiryReminder] = kRemind;
    remind[entryColumn::lowStockLevel] = "5";
    remind[entryColumn::remark] = "冷藏";
    remind[entryColumn::productionDate] = "2026年11月1日";
    remind[entryColumn::shelfLife] = "30天";
    EntryGridRow noRemind = gridRow("乙厂", "2026年12月2日");
    EntryGridRow other = gridRow("丙厂", "2026年12月3日");
    other[entryColumn::expiryReminder] = "随便";
    fillGrid(w, {remind, noRemind, other});

    int stockWrites = 0;
    setWriteFaultForTests([&](std::string_view path) {
        if (path.find("库存商品") != std::string_view::npos) ++stockWrites;
        return false;
    });
    messages.expect("完成");
    pressSave(w);
    setWriteFaultForTests({});

    EXPECT_EQ(stockWrites, 1);
    ASSERT_EQ(stockCount, 4);
    const StockRow& first = stockTable[1];
    EXPECT_EQ(first.barcode, "6901");
    EXPECT_EQ(first.category, "饮料");
    EXPECT_EQ(first.purchaseDate, "2026年12月1日");
    EXPECT_EQ(first.purchasePrice, "2");
    EXPECT_EQ(first.quantity, "10");
    EXPECT_EQ(first.lowStockLevel, "5");
    EXPECT_EQ(first.productionDate, "2026年11月1日");
    EXPECT_EQ(first.shelfLife, "30天");
    EXPECT_EQ(first.expiryReminder, "1");
    EXPECT_EQ(first.supplier, "甲厂");
    EXPECT_EQ(first.remark, "冷藏");
    EXPECT_EQ(stockTable[2].expiryReminder, "0");
    EXPECT_EQ(stockTable[2].lowStockLevel, "");
    EXPECT_EQ(stockTable[3].expiryReminder, "0");
    const std::string file = fromCodePage(folder.readBytes(kStockFile));
    EXPECT_NE(file.find("\"旧的\""), std::string::npos);
    EXPECT_NE(file.find("\"丙厂\",\"\",\"\",\"\",42"), std::string::npos);
}

TEST_F(SavingTest, ABadRowStopsTheWholeSaveWithItsMessages) {
    struct Case {
        const char* what;
        int column;
        const char* value;
        std::vector<std::string> expected;
    } cases[] = {
        {"no name", entryColumn::productName, "", {"第2行 的 进货资料，尚未输入 种类 或 名称 无法储存"}},
        {"price 0", entryColumn::purchasePrice, "0", {"第2行 的 进货资料，尚未输入 金额 或 数量  无法储存"}},
        {"quantity -1", entryColumn::quantity, "-1", {"第2行 的 进货资料，尚未输入 金额 或 数量  无法储存"}},
        {"bad date", entryColumn::purchaseDate, "2024年2月30日", {"第2行 的 进货资料，进货日期 不正确 无法储存"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = open();
        EntryGridRow bad = gridRow("乙厂", "2026年12月2日");
        bad[static_cast<std::size_t>(c.column)] = c.value;
        fillGrid(w, {gridRow("甲厂", "2026年12月1日"), bad});
        const std::size_t before = messages.shown().size();
        for (const std::string& text : c.expected) messages.expect(text);
        pressSave(w);
        ASSERT_EQ(messages.shown().size(), before + c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(messages.shown()[before + i].text, c.expected[i]);
            EXPECT_EQ(messages.shown()[before + i].title, "资料不足 提示");
            EXPECT_EQ(messages.shown()[before + i].icon, MsgIcon::Exclamation);
        }
        EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 12)));
        EXPECT_FALSE(folder.exists(kStockFile));
        EXPECT_EQ(stockCount, 0);
        EXPECT_EQ(w.entryRowCount, 3);  // the grid is kept
        EXPECT_EQ(w.entryGrid[2][static_cast<std::size_t>(c.column)], c.value);
        EXPECT_TRUE(w.calls.empty());
        reopen();
    }
}

TEST_F(SavingTest, ARowWithoutNameAndPriceGetsBothMessagesInOrder) {
    auto& w = open();
    EntryGridRow bad = gridRow("甲厂", "2026年12月1日", "0");
    bad[entryColumn::category] = "";
    fillGrid(w, {bad});
    messages.expect("第1行 的 进货资料，尚未输入 种类 或 名称 无法储存");
    messages.expect("第1行 的 进货资料，尚未输入 金额 或 数量  无法储存");
    pressSave(w);
    EXPECT_FALSE(messages.anyShownContaining("完成"));
}

TEST_F(SavingTest, AFullStockTableIsSaidBeforeAnythingIsWritten) {
    stockCount = kStockLimit;
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年12月1日")});
    messages.expect("32500");
    pressSave(w);
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 12)));
    EXPECT_EQ(w.entryRowCount, 2);
}

TEST_F(SavingTest, AFailedStockSaveUndoesThePurchaseLinesAndSaysNoCompletion) {
    writeMonth(2026, 12, purchaseLine("旧厂", "1", "1", "现金"));
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年12月1日"), gridRow("乙厂", "2026年11月1日")});
    setWriteFaultForTests([](std::string_view path) { return path.find("库存商品") != std::string_view::npos; });
    messages.allowUnexpected(true);
    pressSave(w);
    setWriteFaultForTests({});
    EXPECT_FALSE(messages.anyShownContaining("完成 新增"));
    EXPECT_EQ(month(2026, 12), purchaseLine("旧厂", "1", "1", "现金"));
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 11)));
    EXPECT_EQ(stockCount, 0);
    EXPECT_EQ(w.entryRowCount, 3);
}

TEST_F(SavingTest, AFailedAppendSaysNoCompletionAndWritesNoStock) {
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年12月1日")});
    setWriteFaultForTests([](std::string_view path) { return path.find("进货记录") != std::string_view::npos; });
    messages.allowUnexpected(true);
    pressSave(w);
    setWriteFaultForTests({});
    EXPECT_FALSE(messages.anyShownContaining("完成 新增"));
    EXPECT_FALSE(folder.exists(kStockFile));
    EXPECT_EQ(stockCount, 0);
}

TEST_F(SavingTest, RefreshesInOrderAndTheRecordsListOnlyWithLines) {
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年3月1日")});
    messages.expect("完成");
    pressSave(w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"读取年资料", "读取合作厂商", "查询月份_Click 12"}));
    EXPECT_FALSE(w.新进货窗.Visible());

    w.calls.clear();
    w.进货清单.AddItem("进货厂商  进货日期");
    fillGrid(w, {gridRow("甲厂", "2026年3月2日")});
    messages.expect("完成");
    pressSave(w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"读取年资料", "读取合作厂商", "查询月份_Click 12",
                                                 "清单年份_Click"}));
    EXPECT_EQ(w.进货数量[3].Caption(), "20");
}

}  // namespace
}  // namespace tallyro::test
