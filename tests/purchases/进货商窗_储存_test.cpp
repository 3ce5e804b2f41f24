// Saving the purchase entry grid: the files of the rows' months, the new
// stock batches, the checks that keep a bad grid from being written, and
// the refreshes after a save.
#include "purchase_views_fixture.h"

#include "../keypad/keypad_keys.h"
#include "keypad/purchase_keypad.h"
#include "platform/dates.h"
#include "purchases/purchase_saving.h"
#include "stores/record_file.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"

namespace tallyro::test {
namespace {

class SavingTest : public PurchaseViewsTest {};

// Three rows with dates in three different months are saved at once. Each must land in the month
// file named by its own date, whatever the clock says.
TEST_F(SavingTest, RowsGoToTheFilesOfTheirOwnYearAndMonth) {
    // The clock's year differs from that of the rows, so a file name built from the clock's year
    // would show up below as a December 2027 file.
    setFixedClock(2027, 1, 5);
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年2月28日"), gridRow("乙厂", "2026年3月1日"),
                 gridRow("甲厂", "2026年12月20日")});
    messages.expect("完成 新增进货记录，并自动增加，库存商品 与 数量");
    pressSave(w);

    // The whole file is compared, so neither of the other rows may have slipped into February. The
    // amount is price 2 times quantity 10, that is 20, and the line ends in CR LF.
    EXPECT_EQ(month(2026, 2),
              "\"甲厂\",\"2026年2月28日\",\"饮料\",\"可乐\",\"600ml\",\"2\",\"10\",\"20\",\"月结\",\"\",\"\",35\r\n");
    EXPECT_NE(month(2026, 3).find("\"乙厂\",\"2026年3月1日\""), std::string::npos);
    // A December date saved in January goes to last year's December.
    EXPECT_NE(month(2026, 12).find("\"甲厂\",\"2026年12月20日\""), std::string::npos);
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2027, 12)));
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    // entryRowCount counts row 0 of the grid too: one purchase gives 2, thirty give 31, and 1
    // means that no purchase is left.
    EXPECT_EQ(w.entryRowCount, 1);  // cleared
}

// A name typed into the cell editor and ended with Tab is the cell's, and
// is saved: Tab ends the edit as Enter does.
TEST_F(SavingTest, ATextEndedWithTabInTheCellEditorIsSaved) {
    setFixedClock(2027, 1, 5);
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年12月20日")});
    w.今天出售记录();
    clickCell(w, 1, entryColumn::productName);
    // The keys below are sent to the window, not to a named box, so the test stops here if the
    // click did not give the cell editor the focus.
    ASSERT_TRUE(w.修改区.hasFocus());
    forms::testing::typeText(w, "cola9");
    forms::testing::pressKey(w, forms::key::Tab);
    EXPECT_FALSE(w.修改框.Visible());
    messages.expect("完成 新增进货记录，并自动增加，库存商品 与 数量");
    pressSave(w);

    // The file is read as raw bytes and searched for the row's start in the code page. The text
    // sought ends after the spec, so this test says nothing of price or quantity.
    const std::string bytes = folder.readBytes(monthlyPurchaseFile(2026, 12));
    EXPECT_NE(bytes.find(gbk("\"甲厂\",\"2026年12月20日\",\"饮料\",\"cola9\",\"600ml\",")), std::string::npos)
        << fromCodePage(bytes);
}

// However a cell's edit ends (Enter or Tab in a text cell, a day or 今天
// picked, a payment chosen, the keypad's equals or Tab over a price or a
// quantity), the focus stays in the grid, framing the cell, and Enter
// pressed again there confirms it and saves nothing: the grid keeps its
// row and no purchase file is written.  Only 进货储存 saves.
TEST_F(SavingTest, ASecondEnterAfterACellEditSavesNothing) {
    using forms::testing::pressKey;
    // One way of ending an edit: the column decides which editor the click opens, end() does the
    // typing and the closing, and stored is the text the cell must then show.
    struct Case {
        const char* edit;
        int column;
        std::function<void(进货商窗&)> end;
        const char* stored;
    };
    const std::vector<Case> cases = {
        {"Enter in a text cell", entryColumn::productName,
         [](进货商窗& w) {
             forms::testing::typeText(w, "cola9");
             pressKey(w, forms::key::Return);
         },
         "cola9"},
        {"Tab in a text cell", entryColumn::remark,
         [](进货商窗& w) {
             forms::testing::typeText(w, "ab");
             pressKey(w, forms::key::Tab);
         },
         "ab"},
        {"a day picked", entryColumn::productionDate,
         [](进货商窗& w) { forms::testing::chooseItem(w.日选项, 4); }, "2027年1月5日"},
        {"今天 picked", entryColumn::productionDate, [](进货商窗& w) { forms::testing::click(w.今天); },
         "2027年1月5日"},
        {"a payment chosen", entryColumn::payment, [](进货商窗& w) { forms::testing::click(w.结算方式[1]); },
         "现金"},
        {"the keypad's equals", entryColumn::quantity,
         [](进货商窗& w) { pressKeypad(w.purchaseKeypad->panel, "7 ="); }, "7"},
        {"Tab in the price editor", entryColumn::purchasePrice,
         [](进货商窗& w) {
             // The figure is pressed without an equals after it, so Tab alone has to close the
             // keypad and put the 3 in the cell.
             pressKeypad(w.purchaseKeypad->panel, "3");
             pressKey(w, forms::key::Tab);
         },
         "3"},
        {"Tab in the quantity editor", entryColumn::quantity,
         [](进货商窗& w) {
             pressKeypad(w.purchaseKeypad->panel, "6");
             pressKey(w, forms::key::Tab);
         },
         "6"},
    };
    // The two date cases rest on this day: item 4 of the day list, counted from 0, is the 5th, and
    // 今天 gives the same 2027年1月5日.
    setFixedClock(2027, 1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto& w = open();
        fillGrid(w, {gridRow("甲厂", "2026年12月20日")});
        w.今天出售记录();
        clickCell(w, 1, c.column);
        c.end(w);
        EXPECT_EQ(cell(w, 1, c.column), c.stored);
        EXPECT_FALSE(w.修改框.Visible());
        EXPECT_FALSE(w.数字框.Visible());
        // The form's active control and the place where keys arrive are checked apart. The Enter
        // presses below prove something about the grid only if both are the grid.
        EXPECT_EQ(w.ActiveControl(), &w.出售表格) << forms::testing::keyReceiverKind(w);
        EXPECT_TRUE(forms::testing::keysGoTo(w, w.出售表格)) << forms::testing::keyReceiverKind(w);
        // Taken while the grid has the focus, before the Enter presses. At the end it is compared
        // with a picture taken after focusItself(), and the two must differ, or a person could not
        // see where the keys go.
        const forms::Picture framed = forms::testing::shownPicture(w.出售表格);
        pressKey(w, forms::key::Return);
        pressKey(w, forms::key::Return);
        // The row is dated December 2026, so this is the file a save would have made. The first
        // test of this class shows that a row built the same way does get saved.
        EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 12)));
        EXPECT_EQ(folder.readBytes(monthlyPurchaseFile(2026, 12)), "");
        // The text after << is evaluated only when the check fails, and then shown() holds at
        // least one message, so front() has something to read.
        EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text;
        EXPECT_EQ(w.entryRowCount, 2);
        EXPECT_EQ(w.ActiveControl(), &w.出售表格);
        w.focusItself();
        EXPECT_GT(forms::testing::differingPixels(framed, forms::testing::shownPicture(w.出售表格)), 0)
            << "the grid draws its focus";
        reopen();
    }
}

// A row added from the supply list of a supplier whose name, like the
// item's, holds a byte the code page cannot decode: the purchase line and
// the new stock batch hold the bytes the texts were read from.
TEST_F(SavingTest, ARowFromTheSupplyListKeepsTheBytesItsTextsWereReadFrom) {
    // U+FFFD marks the place of the undecodable byte in the decoded texts. gbkWithByteFF() builds
    // both the input files and the expected bytes, so the two sides differ only if the program
    // changed something.
    const Stock odd{.barcode = "8", .category = "饮料", .name = "春\uFFFD香", .spec = "小瓶", .date = "2026年1月1日",
                    .price = "2", .quantity = "5", .supplier = "甲\uFFFD公司"};
    folder.writeBytes(kStockFile, gbkWithByteFF(stockLine(odd)));
    folder.writeBytes(kAddressBookFile, gbkWithByteFF(addressBookLines({{"厂商", odd.supplier}})));
    // The stock table is filled from the bytes just written. Setting stockTable directly would
    // skip the decoding, which is the step that could lose the byte.
    读取库存商品();
    auto& w = open();
    forms::testing::click(w.新增进货钮);
    pickSupplier(w, odd.supplier);
    addSupplyLine(w, 0);
    ASSERT_EQ(cell(w, 1, entryColumn::productName), odd.name);
    clickCell(w, 1, entryColumn::quantity);
    // The price 2 comes with the supply line, so 4 bought gives the amount 8 expected in the
    // purchase line.
    pressKeypad(w.purchaseKeypad->panel, "4 =");
    ASSERT_EQ(cell(w, 1, entryColumn::quantity), "4");
    messages.expect("完成 新增进货记录，并自动增加，库存商品 与 数量");
    pressSave(w);

    // This test sets no clock, and the added row is dated with the current day, so the file name
    // and the expected dates are worked out from today().
    const Date day = today();
    const std::string purchases = folder.readBytes(monthlyPurchaseFile(day.year, day.month));
    EXPECT_EQ(purchases, gbkWithByteFF("\"甲\uFFFD公司\",\"" + dateText(day) +
                                       "\",\"饮料\",\"春\uFFFD香\",\"小瓶\",\"2\",\"4\",\"8\",\"月结\",\"\",\"\",35\r\n"))
        << fromCodePage(purchases);
    const std::string stock = folder.readBytes(kStockFile);
    // The old batch must still open the file byte for byte; the new one is looked for only behind
    // it.
    EXPECT_TRUE(stock.starts_with(gbkWithByteFF(stockLine(odd)))) << fromCodePage(stock);
    EXPECT_NE(stock.find(gbkWithByteFF("\"8\",\"饮料\",\"春\uFFFD香\",\"小瓶\",\"" + dateText(day) + "\",\"2\",\"4\""),
                         gbkWithByteFF(stockLine(odd)).size()),
              std::string::npos)
        << fromCodePage(stock);
    // The old batch has the same supplier, so a search from the start of the file would find it
    // there and pass without any new batch. The offset skips the old line.
    EXPECT_NE(stock.find(gbkWithByteFF("\"甲\uFFFD公司\""), gbkWithByteFF(stockLine(odd)).size()), std::string::npos)
        << fromCodePage(stock);
    EXPECT_EQ(stock.find(kReplacementBytes), std::string::npos) << fromCodePage(stock);
}

TEST_F(SavingTest, EachRowBecomesANewStockBatchAndTheStockFileIsWrittenOnce) {
    // One batch is in the table beforehand: the three saved rows must follow it at 1 to 3 in grid
    // order, and it must still be in the file afterwards.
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
    // A text other than kRemind in this column is stored as "0", just like the cell noRemind
    // leaves as it was; kRemind itself becomes "1".
    other[entryColumn::expiryReminder] = "随便";
    fillGrid(w, {remind, noRemind, other});

    int stockWrites = 0;
    // The fault hook serves as a counter here: returning false lets the write go ahead, while true
    // would make it fail. Three rows must cause one write of the stock file, not three.
    setWriteFaultForTests([&](std::string_view path) {
        if (path.find("库存商品") != std::string_view::npos) ++stockWrites;
        return false;
    });
    messages.expect("完成");
    pressSave(w);
    // The hook holds a reference to the local stockWrites, so it has to be removed before the test
    // returns; a later write would otherwise touch a variable that is gone.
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

TEST_F(SavingTest, ABadRowStopsTheWholeSaveWithOneMessageNamingIt) {
    // Each case spoils one column of the second row and leaves the first row complete, to show
    // that a good row is not written either when another is refused. 2024 is a leap year, but its
    // February still ends on the 29th.
    struct Case {
        const char* what;
        int column;
        const char* value;
        const char* line;
    } cases[] = {
        {"no name", entryColumn::productName, "", "第2行 的 进货资料，尚未输入 种类 或 名称 无法储存"},
        {"price 0", entryColumn::purchasePrice, "0", "第2行 的 进货资料，尚未输入 金额 或 数量  无法储存"},
        {"quantity -1", entryColumn::quantity, "-1", "第2行 的 进货资料，尚未输入 金额 或 数量  无法储存"},
        {"bad date", entryColumn::purchaseDate, "2024年2月30日", "第2行 的 进货资料，进货日期 不正确 无法储存"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& w = open();
        EntryGridRow bad = gridRow("乙厂", "2026年12月2日");
        bad[static_cast<std::size_t>(c.column)] = c.value;
        fillGrid(w, {gridRow("甲厂", "2026年12月1日"), bad});
        // Messages from earlier cases stay in the list, so the count before the save gives both
        // the index of this case's message and the proof that it was the only one.
        const std::size_t before = messages.shown().size();
        messages.expect(c.line);
        pressSave(w);
        ASSERT_EQ(messages.shown().size(), before + 1) << "one message";
        // The expectation above names just the line about the row; this compares the full text,
        // with the opening that says nothing was saved.
        EXPECT_EQ(messages.shown()[before].text, std::string(kPurchaseNotSaved) + "\n" + c.line);
        EXPECT_EQ(messages.shown()[before].title, "资料不足 提示");
        EXPECT_EQ(messages.shown()[before].icon, MsgIcon::Exclamation);
        EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 12)));
        EXPECT_FALSE(folder.exists(kStockFile));
        EXPECT_EQ(stockCount, 0);
        EXPECT_EQ(w.entryRowCount, 3);  // the grid is kept
        EXPECT_EQ(w.entryGrid[2][static_cast<std::size_t>(c.column)], c.value);
        // None of the refreshes recorded in calls may run after a refusal.
        EXPECT_TRUE(w.calls.empty());
        reopen();
    }
}

TEST_F(SavingTest, ARowWithoutNameAndPriceGetsBothLinesInOrder) {
    auto& w = open();
    EntryGridRow bad = gridRow("甲厂", "2026年12月1日", "0");
    // An empty category is enough for the first line, though the name is still filled in. The row
    // fails two checks and both lines come in one message, category or name first.
    bad[entryColumn::category] = "";
    fillGrid(w, {bad});
    messages.expect(std::string(kPurchaseNotSaved) + "\n第1行 的 进货资料，尚未输入 种类 或 名称 无法储存\n" +
                    "第1行 的 进货资料，尚未输入 金额 或 数量  无法储存");
    pressSave(w);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(messages.anyShownContaining("完成"));
}

// Thirty rows, some of them incomplete: the save is refused with a single
// message that says nothing was saved and names every row to complete,
// runs of rows as a span; nothing is written and the grid stays as typed.
TEST_F(SavingTest, ARefusedSaveOfManyRowsEndsWithOneMessageNamingTheRowsToComplete) {
    auto& w = open();
    std::vector<EntryGridRow> rows;
    for (int r = 1; r <= 30; ++r) rows.push_back(gridRow("甲厂", "2026年12月1日"));
    // The message counts rows from 1 and the vector from 0, hence r - 1. Row 2 gets a second fault
    // in the next loop and must be named in both lines, while 5, 6 and 7 shrink to one span.
    for (int r : {2, 5, 6, 7, 30}) rows[static_cast<std::size_t>(r - 1)][entryColumn::productName] = "";
    for (int r : {1, 2}) rows[static_cast<std::size_t>(r - 1)][entryColumn::quantity] = "0";
    rows[3][entryColumn::purchaseDate] = "2026年13月1日";
    fillGrid(w, rows);
    messages.expect(std::string(kPurchaseNotSaved) +
                    "\n第2、5至7、30行 的 进货资料，尚未输入 种类 或 名称 无法储存"
                    "\n第1、2行 的 进货资料，尚未输入 金额 或 数量  无法储存"
                    "\n第4行 的 进货资料，进货日期 不正确 无法储存");
    pressSave(w);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "资料不足 提示");
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 12)));
    EXPECT_FALSE(folder.exists(kStockFile));
    EXPECT_EQ(w.entryRowCount, 31);
    // Index 30 is the thirtieth purchase because row 0 is not one. Its emptied name stays empty,
    // and its neighbour at 29 keeps its own.
    EXPECT_EQ(w.entryGrid[30][entryColumn::productName], "");
    EXPECT_EQ(w.entryGrid[29][entryColumn::productName], "可乐");
}

// Two neighbouring rows are listed singly, three or more become a span. After ten parts the list
// is cut and the total given, as with the twelve odd numbers; exactly ten are shown in full. A
// span counts as one part, so rows 10 to 30 are not cut.
TEST(PurchaseRowLists, RowsAndRunsOfRowsAsTheMessageNamesThem) {
    const struct {
        std::vector<int> rows;
        const char* named;
    } cases[] = {
        {{2}, "第2行"},
        {{1, 2}, "第1、2行"},
        {{5, 6, 7}, "第5至7行"},
        {{1, 2, 4, 6, 7, 8, 9}, "第1、2、4、6至9行"},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}, "第1、3、5、7、9、11、13、15、17、19……等 共12行"},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, "第1、3、5、7、9、11、13、15、17、19行"},
        {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, "第10至30行"},
    };
    for (const auto& c : cases) EXPECT_EQ(namedRows(c.rows), c.named);
}

TEST_F(SavingTest, AFullStockTableIsSaidBeforeAnythingIsWritten) {
    // The table is exactly full, so a single new row is already one too many. The refusal has to
    // come before the month file is written, or a purchase would be on record without its batch.
    stockCount = kStockLimit;
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年12月1日")});
    messages.expect("32500");
    pressSave(w);
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 12)));
    EXPECT_EQ(w.entryRowCount, 2);
}

TEST_F(SavingTest, AFailedStockSaveUndoesThePurchaseLinesAndSaysNoCompletion) {
    // December has a line beforehand and November has no file, so the undo is tested both ways:
    // one file must return to its old content, the other must be gone again, not left empty.
    writeMonth(2026, 12, purchaseLine("旧厂", "1", "1", "现金"));
    auto& w = open();
    fillGrid(w, {gridRow("甲厂", "2026年12月1日"), gridRow("乙厂", "2026年11月1日")});
    // Only writes to the stock file fail, so the purchase lines can be written first and then have
    // to be taken back, along with the batches added to the table.
    setWriteFaultForTests([](std::string_view path) { return path.find("库存商品") != std::string_view::npos; });
    // The wording of the failure message is left open here; what counts is that no completion is
    // announced.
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
    // The fault now hits the purchase files instead, so the save must end before the stock file or
    // the stock table is changed.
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
    // The records list has no lines yet, so 清单年份_Click is missing. The month clicked is 12
    // although the row is dated March: it does not follow the row.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"读取年资料", "读取合作厂商", "查询月份_Click 12"}));
    EXPECT_FALSE(w.新进货窗.Visible());

    w.calls.clear();
    // A single line put in by hand is enough to make the save refresh the records list as well; no
    // year has to be picked.
    w.进货清单.AddItem("进货厂商  进货日期");
    fillGrid(w, {gridRow("甲厂", "2026年3月2日")});
    messages.expect("完成");
    pressSave(w);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"读取年资料", "读取合作厂商", "查询月份_Click 12",
                                                 "清单年份_Click"}));
    // Both saves put 10 into March, so the yearly table shows 20: the figures were really read
    // again, not just the calls recorded.
    EXPECT_EQ(w.进货数量[3].Caption(), "20");
}

}  // namespace
}  // namespace tallyro::test
