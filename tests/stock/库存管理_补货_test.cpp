// The restock panel: its four ways, the quantity box and its confirm
// button, the quantity added or deducted and written, the quick category
// chosen again after the reload, the same working from its three openers,
// a new batch's quantity typed by keys or keypad and stored whole, the
// quantity's caption in each mode, and a write that fails.
#include "stock/库存管理.h"

#include "../keypad/keypad_keys.h"
#include "keypad/stock_keypad.h"
#include "platform/amounts.h"
#include "platform/dates.h"
#include "stock_storing_fixture.h"
#include "stores/options_store.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::Stock;
using test::stockLine;

const std::vector<Stock> kStock = {
    {.barcode = "1", .category = "饮料", .name = "可乐", .date = "2008年1月2日", .price = "3", .quantity = "10",
     .low = "2", .shelfLife = "1年", .supplier = "甲公司", .remark = "冷藏"},
    {.barcode = "2", .category = "食品", .name = "饼干", .spec = "小包", .date = "2008年1月1日", .price = "2",
     .quantity = "2.5"},
    {.barcode = "3", .category = "饮料", .name = "雪碧", .date = "2008年1月3日", .quantity = "20"},
};

class RestockTest : public test::StockStoringTest {
protected:
    void TearDown() override {
        setWriteFaultForTests({});
        StockStoringTest::TearDown();
    }
    // Loaded on its dashboard, the restock panel opened for `record`.
    库存管理& openFromDashboard(int record) {
        库存管理& w = openLoaded();
        click(w.补货按钮[dashboardRowOf(w, record)]);
        return w;
    }
    // A new batch of the panel's item entered by keys alone: the barcode
    // kept, today taken for both dates, the quantity typed.
    static void enterNewBatchByKeys(库存管理& w, const std::string& quantity) {
        forms::testing::activateWindow(w);
        click(w.捕货方式[2]);
        ASSERT_TRUE(w.条码编号.hasFocus());
        forms::testing::pressKey(w, forms::key::Right);
        typeText(w, "\r");
        ASSERT_TRUE(w.今天[0].hasFocus());
        typeText(w, "\r");
        ASSERT_TRUE(w.库存数量.hasFocus());
        typeText(w, quantity + "\r");
        ASSERT_TRUE(w.今天[1].hasFocus());
        typeText(w, "\r");
    }
    static int dashboardRowOf(const 库存管理& w, int record) {
        for (int i : w.补货按钮.indices())
            if (w.补货按钮[i].Tag() == std::to_string(record)) return i;
        ADD_FAILURE() << "no restock button for record " << record;
        return 0;
    }
};

TEST_F(RestockTest, TheOpenersShowTheFourWaysNarrowAndNoneChosen) {
    writeStock(kStock);
    库存管理& w = openFromDashboard(1);
    EXPECT_TRUE(w.补货窗.isShowing());
    EXPECT_EQ(w.补货窗.Width(), 2115);
    EXPECT_EQ(w.补货窗.Height(), 1170);
    EXPECT_EQ(w.补货窗.Tag(), "1");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w.捕货方式[i].Value()) << i;
        EXPECT_LE(w.捕货方式[i].Left() + w.捕货方式[i].Width(), 2115) << i;
    }
    EXPECT_EQ(w.捕货方式[0].Caption(), "加入 补货数量");
    EXPECT_EQ(w.捕货方式[1].Caption(), "扣除 退货数量");
    EXPECT_EQ(w.捕货方式[2].Caption(), "新增 补货资料");
    EXPECT_EQ(w.捕货方式[3].Caption(), "修改 库存资料");
    for (const forms::Control* wide : std::initializer_list<const forms::Control*>{
             &w.Label6, &w.补货数量, &w.确定补数, &w.关闭窗})
        EXPECT_GE(wide->Left(), 2115);
    EXPECT_EQ(w.Label6.Caption(), "数量");
}

TEST_F(RestockTest, AddingAndDeductingWidenThePanelWithTheirCaptions) {
    writeStock(kStock);
    库存管理& w = openFromDashboard(0);
    for (const auto& [way, caption] : {std::pair{0, "确定 加入数量"}, std::pair{1, "确定 扣除数量"}}) {
        w.补货数量.setText("7");
        w.确定补数.setTag("饮料");
        click(w.捕货方式[way]);
        EXPECT_EQ(w.补货窗.Width(), 4035) << way;
        EXPECT_EQ(w.确定补数.Caption(), caption);
        EXPECT_EQ(w.补货数量.Text(), "") << way;
        EXPECT_FALSE(w.确定补数.Enabled()) << way;
        EXPECT_EQ(w.确定补数.Tag(), "") << way;
        ASSERT_EQ(w.补货窗.drawOps().size(), 2u);
        EXPECT_EQ(w.补货窗.drawOps()[0].x2, 4020);
        EXPECT_EQ(w.补货窗.drawOps()[1].x2, 4005);
    }
}

TEST_F(RestockTest, TheQuantityIsAddedOrDeductedAndWritten) {
    struct Case {
        int record, way;
        const char* typed;
        bool dropSoldOut;
        const char *quantity, *message;
    };
    const Case cases[] = {
        {0, 0, "5", false, "15", "完成库存数量 补充"},
        {1, 0, "1", false, "3.5", "完成库存数量 补充"},
        {0, 1, "12", false, "-2", "完成库存数量 扣除"},
        {0, 1, "12", true, nullptr, "完成库存数量 扣除"},
    };
    for (const Case& c : cases) {
        dropSoldOut = c.dropSoldOut;
        writeStock(kStock);
        库存管理& w = openFromDashboard(c.record);
        click(w.捕货方式[c.way]);
        typeInto(w.补货数量, c.typed);
        messages.expect(c.message);
        click(w.确定补数);
        EXPECT_EQ(messages.shown().back().title, "完成提示");
        EXPECT_FALSE(w.补货窗.Visible());
        EXPECT_TRUE(w.读取档案.Enabled());
        std::vector<Stock> expected = kStock;
        if (c.quantity) expected[static_cast<std::size_t>(c.record)].quantity = c.quantity;
        else expected.erase(expected.begin() + c.record);
        std::string lines;
        for (const Stock& s : expected) lines += stockLine(s);
        EXPECT_EQ(stockFile(), lines) << c.typed;
        clock.advance(150);
        EXPECT_EQ(stockCount, static_cast<int>(expected.size())) << c.typed;
        reopen();
    }
}

// A batch at 1234567890 restocked by 2147483647 would hold an amount no
// stored figure holds: refused, the panel stays, the file is unchanged.
TEST_F(RestockTest, ARestockMakingAnAmountBeyondTheFiguresIsRefused) {
    std::vector<Stock> stock = kStock;
    stock[0].price = "1234567890";
    writeStock(stock);
    const std::string before = folder.readBytes(kStockFile);
    库存管理& w = openFromDashboard(0);
    click(w.捕货方式[0]);
    typeInto(w.补货数量, "2147483647");
    messages.expect(amountBeyondFiguresMessage("补货数量"));
    click(w.确定补数);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].text.find("922337203685477"), std::string::npos);
    EXPECT_EQ(folder.readBytes(kStockFile), before);
    EXPECT_EQ(stockTable[0].quantity, "10");
    EXPECT_TRUE(w.补货窗.Visible());
    EXPECT_TRUE(w.补货数量.hasFocus());
}

TEST_F(RestockTest, TheQuantityTakesDigitsOnlyAndZeroConfirmsNothing) {
    writeStock(kStock);
    库存管理& w = openFromDashboard(0);
    click(w.捕货方式[0]);
    typeInto(w.补货数量, "1.5-");
    EXPECT_EQ(w.补货数量.Text(), "15");
    EXPECT_TRUE(w.确定补数.Enabled());
    w.补货数量.setText("");
    typeInto(w.补货数量, "0");
    EXPECT_FALSE(w.确定补数.Enabled());
    typeInto(w.补货数量, "00");
    EXPECT_FALSE(w.确定补数.Enabled());
}

TEST_F(RestockTest, ANewBatchPrefillsTheEntryPanelAndCancelsItsReset) {
    writeStock(kStock);
    库存管理& w = openFromDashboard(0);
    w.进货日期.setText("2009年1月1日");  // left from an earlier entry
    w.生产日期.setText("2008年12月1日");
    w.库存数量.setText("99");
    click(w.捕货方式[2]);
    EXPECT_TRUE(w.功能选项[1].Value());
    EXPECT_TRUE(w.增加.Visible());
    EXPECT_FALSE(w.补货窗.Visible());
    EXPECT_FALSE(w.恢复预设.Enabled());
    EXPECT_EQ(w.恢复预设.Tag(), "0");
    EXPECT_EQ(w.条码编号.Text(), "1");
    EXPECT_EQ(w.物品类别.Text(), "饮料");
    EXPECT_EQ(w.商品名称.Text(), "可乐");
    EXPECT_EQ(w.规格名称.Text(), "");
    EXPECT_EQ(w.进货价.Text(), "3");
    EXPECT_EQ(w.不足提示量.Text(), "2");
    EXPECT_EQ(w.保质期.Text(), "1年");
    EXPECT_EQ(w.备注.Text(), "冷藏");
    EXPECT_EQ(w.进货厂商.Text(), "甲公司");
    EXPECT_EQ(w.进货日期.Text(), "");
    EXPECT_EQ(w.库存数量.Text(), "");
    EXPECT_EQ(w.生产日期.Text(), "");
    EXPECT_EQ(w.过期提醒.Value(), 0);
    EXPECT_EQ(w.标签[3].Caption(), "补货数量");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入 进货日期");
    EXPECT_FALSE(w.日期选项[1].Visible());
    clock.advance(1000);
    EXPECT_EQ(w.商品名称.Text(), "可乐") << "no reset empties it";
}

// The prefilled barcode box has the focus with its whole text selected: a
// scan of the new batch's barcode replaces it.
TEST_F(RestockTest, AScanReplacesThePrefilledBarcodeOfANewBatch) {
    std::vector<Stock> stock = kStock;
    stock[0].barcode = "6900075561175";
    writeStock(stock);
    库存管理& w = openFromDashboard(0);
    click(w.捕货方式[2]);
    ASSERT_EQ(w.ActiveControl(), &w.条码编号);
    forms::testing::typeText(w, "6900075561182");
    EXPECT_EQ(w.条码编号.Text(), "6900075561182");
}

// ---- A new batch's quantity, typed to its end ----

// Fresh milk with a shelf life and no production date, and a batch of it
// with both dates.
const Stock kUndatedMilk = {.barcode = "7", .category = "乳品", .name = "鲜奶", .spec = "1L", .date = "2008年1月2日",
                            .price = "4", .quantity = "5", .low = "2", .shelfLife = "30天", .supplier = "甲公司"};
const Stock kDatedMilk = {.barcode = "7", .category = "乳品", .name = "鲜奶", .spec = "1L", .date = "2008年1月2日",
                          .price = "4", .quantity = "5", .low = "2", .produced = "2008年1月1日", .shelfLife = "30天",
                          .reminder = "1", .supplier = "甲公司"};

// 新增 补货资料 on the item, then its dates as the person gives them: the
// production date first or not, then the purchase date's 今天, which opens
// the keypad on the quantity.
void startNewBatchQuantity(库存管理& w, bool productionDateFirst) {
    forms::testing::activateWindow(w);
    click(w.捕货方式[2]);
    if (productionDateFirst) {
        click(w.生产日期);
        click(w.今天[1]);
    }
    click(w.进货日期);
    click(w.今天[0]);
}

// Keypad keys clicked where the window shows them: a key of a keypad gone
// from view is not reached.
void clickKeypad(库存管理& w, const std::string& keys) {
    for (int key : test::keypadKeysOf(keys)) forms::testing::clickWhereShown(w.stockKeypad->panel.数字按钮(key));
}

// The quantity typed in one go by keys (Enter ends it) or by the keypad's
// keys (its equals key ends it).
void typeQuantity(库存管理& w, const std::string& quantity, bool byKeypad) {
    if (byKeypad) clickKeypad(w, quantity + " =");
    else typeText(w, quantity + "\r");
}

TEST_F(RestockTest, ANewBatchsQuantityTypedToItsEndIsStoredWhole) {
    struct Case {
        const char* name;
        Stock item;
        bool productionDateFirst, byKeypad;
        std::string quantity;
    };
    const Case cases[] = {
        {"no production date, keys", kUndatedMilk, false, false, "30"},
        {"no production date, keypad", kUndatedMilk, false, true, "30"},
        {"both dates, keys", kDatedMilk, true, false, "30"},
        {"both dates, keypad", kDatedMilk, true, true, "30"},
        {"no production date, 9999 typed fast", kUndatedMilk, false, false, "9999"},
        {"both dates, 9999 on the keypad", kDatedMilk, true, true, "9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStock({c.item});
        库存管理& w = openFromDashboard(0);
        startNewBatchQuantity(w, c.productionDateFirst);
        ASSERT_TRUE(w.数字框.Visible());
        ASSERT_TRUE(w.库存数量.hasFocus());
        typeQuantity(w, c.quantity, c.byKeypad);
        EXPECT_EQ(w.库存数量.Text(), c.quantity);
        if (!c.productionDateFirst) {
            EXPECT_TRUE(w.日期选项[1].Visible()) << "the production date is asked for now";
            EXPECT_FALSE(w.商品储存.Visible());
            click(w.今天[1]);
        }
        ASSERT_TRUE(w.商品储存.Visible());
        messages.expect("完成资料纪录");
        click(w.商品储存);
        Stock batch = c.item;
        batch.date = batch.produced = dateText(today());
        batch.quantity = c.quantity;
        batch.reminder = "0";
        EXPECT_EQ(stockFile(), stockLine(c.item) + stockLine(batch));
        reopen();
    }
}

// While the quantity is typed the entry check opens nothing and leaves the
// focus in the box; the missing production date's picker opens at the
// figure's end: Enter or the keypad's equals key hand it the focus, a
// focus the person moves on stays where it went.
TEST_F(RestockTest, TheMissingDatesPickerWaitsForTheEndOfTheQuantity) {
    struct Ending {
        const char* name;
        bool byKeypad;
        std::function<void(库存管理&)> end;
        bool pickerTakesTheFocus;
    };
    const Ending endings[] = {
        {"Enter", false, [](库存管理& w) { typeText(w, "\r"); }, true},
        {"the keypad's equals key", true, [](库存管理& w) { clickKeypad(w, "="); }, true},
        {"Tab", false, [](库存管理& w) { forms::testing::pressKey(w, forms::key::Tab); }, false},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        writeStock({kUndatedMilk});
        库存管理& w = openFromDashboard(0);
        startNewBatchQuantity(w, false);
        for (const char* digit : {"3", "0"}) {
            if (e.byKeypad) clickKeypad(w, digit);
            else typeText(w, digit);
            EXPECT_TRUE(w.库存数量.hasFocus()) << digit;
            EXPECT_FALSE(w.日期选项[1].Visible()) << digit;
            EXPECT_FALSE(w.保质期限框.Visible()) << digit;
            EXPECT_FALSE(w.商品储存.Visible()) << digit;
            EXPECT_EQ(w.数字框.Visible(), e.byKeypad) << digit;
        }
        EXPECT_EQ(w.库存数量.Text(), "30");
        e.end(w);
        EXPECT_EQ(w.库存数量.Text(), "30");
        EXPECT_TRUE(w.日期选项[1].Visible());
        EXPECT_EQ(w.操纵说明1.Caption(), "请输入 生产日期");
        EXPECT_FALSE(w.商品储存.Visible());
        EXPECT_FALSE(w.库存数量.hasFocus());
        EXPECT_EQ(w.今天[1].hasFocus(), e.pickerTakesTheFocus);
        reopen();
    }
}

// A new batch by keys alone: from the barcode Right to the purchase date,
// Enter opens its picker and Enter takes today; the quantity, Enter; the
// production date's picker, Enter takes today.  The focus then rests on
// 储存, not on 盘点表 after it in the window's order, and the next Enter
// stores the batch with the quantity typed.
TEST_F(RestockTest, ANewBatchTypedByKeysEndsOnTheSaveButtonAndIsStored) {
    writeStock({kUndatedMilk});
    库存管理& w = openFromDashboard(0);
    enterNewBatchByKeys(w, "30");
    ASSERT_TRUE(w.商品储存.Visible());
    EXPECT_EQ(w.ActiveControl(), &w.商品储存);
    messages.expect("完成资料纪录");
    typeText(w, "\r");
    EXPECT_FALSE(w.列印设定窗.Visible()) << "the stocktaking sheet opened";
    Stock batch = kUndatedMilk;
    batch.date = batch.produced = dateText(today());
    batch.quantity = "30";
    batch.reminder = "0";
    EXPECT_EQ(folder.readBytes(kStockFile), test::gbk(stockLine(kUndatedMilk) + stockLine(batch)));
}

// A new batch of an item whose texts were read from a byte the code page
// cannot decode: the batch's line holds the bytes they were read from.
TEST_F(RestockTest, ANewBatchOfAnItemReadFromAnUndecodableByteKeepsItsBytes) {
    Stock odd = kUndatedMilk;
    odd.name = "鲜\uFFFD奶";
    odd.supplier = "甲\uFFFD公司";
    odd.remark = "冷\uFFFD藏";
    folder.writeBytes(kStockFile, test::gbkWithByteFF(stockLine(odd)));
    库存管理& w = openFromDashboard(0);
    enterNewBatchByKeys(w, "30");
    ASSERT_EQ(w.商品名称.Text(), odd.name);
    ASSERT_EQ(w.ActiveControl(), &w.商品储存);
    messages.expect("完成资料纪录");
    typeText(w, "\r");
    Stock batch = odd;
    batch.date = batch.produced = dateText(today());
    batch.quantity = "30";
    batch.reminder = "0";
    const std::string bytes = folder.readBytes(kStockFile);
    EXPECT_EQ(bytes, test::gbkWithByteFF(stockLine(odd) + stockLine(batch))) << fromCodePage(bytes);
}

// ---- The quantity's caption ----

// The stock list shown, its first data line chosen and the restock panel
// opened from it.
void openRestockFromList(库存管理& w) {
    click(w.功能选项[0]);
    clickItem(w.查询清单, 1);
    mouseUp(w.查询清单, forms::kLeftButton, 0, 300, 300);
}

// The stock list shown, the given line chosen and a mode option clicked.
void chooseFromList(库存管理& w, int line, int option) {
    click(w.功能选项[0]);
    clickItem(w.查询清单, line);
    click(w.功能选项[option]);
}

// The box is captioned by what its number does: the stock's quantity when
// adding or modifying, the quantity bought only for a new batch.
TEST_F(RestockTest, TheQuantityIsCaptionedByWhatItsNumberDoesInEachMode) {
    struct Case {
        const char* name;
        std::function<void(库存管理&)> choose;
        const char* caption;
    };
    const Case cases[] = {
        {"modify from the stock list",
         [](库存管理& w) { chooseFromList(w, 1, 2); },
         "库存数量"},
        {"add with a stock line chosen",
         [](库存管理& w) { chooseFromList(w, 1, 1); },
         "库存数量"},
        {"add with the header line chosen",
         [](库存管理& w) { chooseFromList(w, 0, 1); },
         "库存数量"},
        {"modify from the restock panel",
         [](库存管理& w) {
             openRestockFromList(w);
             click(w.捕货方式[3]);
         },
         "库存数量"},
        {"another new batch",
         [](库存管理& w) {
             openRestockFromList(w);
             click(w.捕货方式[2]);
         },
         "补货数量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStock(kStock);
        库存管理& w = openFromDashboard(0);
        click(w.捕货方式[2]);  // a new batch, left unsaved
        ASSERT_EQ(w.标签[3].Caption(), "补货数量");
        c.choose(w);
        clock.advance(200);  // the mode's reset
        EXPECT_EQ(w.标签[3].Caption(), c.caption);
        reopen();
    }
}

TEST_F(RestockTest, ModifyOpensTheSameItemInModifyMode) {
    writeStock(kStock);
    库存管理& w = openFromDashboard(1);
    click(w.捕货方式[3]);
    EXPECT_TRUE(w.功能选项[2].Value());
    EXPECT_FALSE(w.补货窗.Visible());
    EXPECT_EQ(w.商品名称.Text(), "饼干");
    EXPECT_EQ(w.进货日期.Text(), "2008年1月1日");
    clock.advance(100);
    EXPECT_TRUE(w.商品修改.Visible());
}

// A query can leave the item out of the working rows.
TEST_F(RestockTest, ModifyOfAnItemTheWorkingRowsLackBringsTheFullListBack) {
    writeStock(kStock);
    库存管理& w = openLoaded();
    w.workingRowCount = 1;  // only record 0 is left
    click(w.补货按钮[dashboardRowOf(w, 2)]);
    click(w.捕货方式[3]);
    EXPECT_EQ(w.workingRowCount, 3);
    EXPECT_EQ(w.商品名称.Text(), "雪碧");
    w.库存数量.setText("21");
    clock.advance(100);
    messages.expect("完成资料修改");
    click(w.商品修改);
    EXPECT_EQ(stockTable[2].quantity, "21");
}

TEST_F(RestockTest, EachOpenerRestocksItsOwnItem) {
    struct Opener {
        const char* name;
        std::function<void(库存管理&)> open;  // opens the panel for record 1 (饼干)
    };
    const Opener openers[] = {
        {"dashboard", [](库存管理& w) { click(w.补货按钮[dashboardRowOf(w, 1)]); }},
        {"stock list",
         [](库存管理& w) {
             click(w.功能选项[0]);
             clickItem(w.查询清单, 2);  // the list shows the last record first
             mouseUp(w.查询清单, forms::kLeftButton, 0, 300, 300);
         }},
        {"quick name list",
         [](库存管理& w) {
             click(w.功能选项[0]);
             w.快选种类.setText("食品");
             clickItem(w.快选名称, 1);
             mouseUp(w.快选名称, forms::kLeftButton, 0, 300, 300);
         }},
    };
    for (const Opener& opener : openers) {
        writeStock(kStock);
        库存管理& w = openLoaded();
        opener.open(w);
        ASSERT_TRUE(w.补货窗.isShowing()) << opener.name;
        EXPECT_EQ(w.补货窗.Tag(), "1") << opener.name;
        click(w.捕货方式[0]);
        typeInto(w.补货数量, "2");
        messages.expect("完成库存数量 补充");
        click(w.确定补数);
        clock.advance(150);
        EXPECT_EQ(stockTable[1].quantity, "4.5") << opener.name;
        reopen();
    }
}

TEST_F(RestockTest, TheQuickCategoryIsChosenAgainAfterTheReload) {
    writeStock(kStock);
    库存管理& w = openList();
    w.快选种类.setText("食品");
    clickItem(w.快选名称, 1);
    mouseUp(w.快选名称, forms::kLeftButton, 0, 300, 300);
    click(w.捕货方式[1]);
    typeInto(w.补货数量, "1");
    messages.expect("完成库存数量 扣除");
    click(w.确定补数);
    EXPECT_EQ(w.确定补数.Tag(), "食品");
    clock.advance(150);
    EXPECT_EQ(w.快选种类.Text(), "食品");
    EXPECT_EQ(w.快选名称.ListCount(), 2);
    EXPECT_EQ(stockTable[1].quantity, "1.5");
}

TEST_F(RestockTest, AFailedWriteTellsNoCompletionAndTheTableIsReadAgain) {
    writeStock(kStock);
    const std::string before = folder.readBytes(kStockFile);
    库存管理& w = openFromDashboard(0);
    click(w.捕货方式[0]);
    typeInto(w.补货数量, "5");
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案");
    click(w.确定补数);
    EXPECT_FALSE(messages.anyShownContaining("完成库存数量"));
    EXPECT_EQ(folder.readBytes(kStockFile), before);
    EXPECT_EQ(stockTable[0].quantity, "10");
    EXPECT_FALSE(w.补货窗.Visible());
}

TEST_F(RestockTest, TheCloseButtonHidesThePanel) {
    writeStock(kStock);
    库存管理& w = openFromDashboard(0);
    click(w.捕货方式[0]);
    forms::testing::mouseMove(w.关闭窗);
    EXPECT_TRUE(w.关闭窗.Picture().sameAs(forms::图库::picture("关闭亮")));
    forms::testing::mouseMove(w.补货窗, 0, 0, 300, 300);
    EXPECT_TRUE(w.关闭窗.Picture().sameAs(forms::图库::picture("关闭暗")));
    click(w.关闭窗);
    EXPECT_FALSE(w.补货窗.Visible());
}

}  // namespace
}  // namespace tallyro
