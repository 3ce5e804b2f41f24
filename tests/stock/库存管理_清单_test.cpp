// The stock window's loading and stock list: the lines in the chosen
// columns, the stored column boxes, the sold-out twins, choosing a line,
// the restock panel at the pointer, the search as you type and the
// stocktaking categories.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"
#include "stores/shared_state.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::Stock;

// Padding for the expected lines. A column is filled with blanks up to its widest cell plus two,
// so the counts at the call sites come from that arithmetic.
std::string spaces(std::size_t n) { return std::string(n, ' '); }

class StockListTest : public test::StockWindowTest {};

// Character k of the stored element belongs to 显示选项[k], so "00100010000" ticks boxes 2 and 6, name
// and quantity. The running amount follows in the list without a box of its own.
TEST_F(StockListTest, TheTwoRowExampleWithOnlyNameAndQuantityShown) {
    writeSettings({{settingsElement::stockListColumns, "00100010000"}});
    // Has to run before the window opens, because the load applies the boxes from the settings
    // read here.
    读取设定资料();
    writeStock({{.name = "可乐", .price = "2", .quantity = "12", .supplier = "甲"},
                {.name = "矿泉水", .price = "1", .quantity = "5", .supplier = "乙"}});
    库存管理& w = openList();
    click(w.显示选项[11]);  // the supplier's box is not stored: it starts ticked
    // A Chinese character takes two places and a digit one. The widest name, 矿泉水, takes 6, so the
    // column is 8 wide: 可乐 (4) gets four blanks. The last record stands first, yet amounts add up
    // in file order: 2×12 = 24 for 可乐, then 24 + 1×5 = 29 for 矿泉水.
    EXPECT_EQ(lines(w.查询清单), (std::vector<std::string>{
                                     "名称" + spaces(4) + "库存量" + spaces(2) + "累积金额",
                                     "矿泉水" + spaces(2) + "5" + spaces(7) + "29",
                                     "可乐" + spaces(4) + "12" + spaces(6) + "24"}));
    EXPECT_EQ(w.查询清单.FontName(), "宋体");
    EXPECT_EQ(w.查询清单.FontSize(), 10.5);
    EXPECT_EQ(w.查询清单.horizontalExtent(), 1300);
    EXPECT_TRUE(w.列印.Enabled());
    EXPECT_TRUE(shows(w.列印, "列印_凸"));
    EXPECT_EQ(w.选项框.Tag(), "1");
    // The tags hold the bare totals and the captions show the same figures behind a label: 24 + 5
    // = 29 for the amount, 12 + 5 = 17 for the quantity.
    EXPECT_EQ(w.花费共计.Tag(), "29");
    EXPECT_EQ(w.数量共计.Tag(), "17");
    EXPECT_EQ(w.花费共计.Caption(), "累积金额 : 29");
    EXPECT_EQ(w.数量共计.Caption(), "共计数量 : 17");
    EXPECT_EQ(w.workingRowCount, 2);
    EXPECT_NE(settingsFile().find("\"00100010000\""), std::string::npos);
}

// Starts without a stored element, so every box is ticked and a single click changes exactly one
// character of the eleven.
TEST_F(StockListTest, ABoxClickStoresTheElevenBoxesAndLaysTheListOutAgain) {
    writeSettings({});
    writeStock({{.barcode = "6901", .name = "可乐", .price = "2", .quantity = "1", .supplier = "甲"}});
    库存管理& w = openList();
    mouseMove(w.显示选项[4]);
    EXPECT_EQ(w.操纵说明1.Caption(), "勾选 进货日 关闭或开启，显示资料");
    click(w.显示选项[0]);
    EXPECT_EQ(settings[settingsElement::stockListColumns], "01111111111");
    EXPECT_NE(settingsFile().find("\"01111111111\""), std::string::npos);
    // Lengths here are in bytes, three for a Chinese character: 6 covers 分类, the second column,
    // which moves to the front once the barcode column is gone.
    EXPECT_EQ(w.查询清单.List(0).substr(0, 6), "分类");
    // Box 11 lies beyond the eleven stored characters. Its click takes the supplier out of the
    // list but must leave the stored element as it was.
    click(w.显示选项[11]);
    EXPECT_EQ(settings[settingsElement::stockListColumns], "01111111111");
    EXPECT_EQ(w.查询清单.List(0).find("进货厂商"), std::string::npos);
}

// An element one character short is not applied in part: all boxes stay ticked. The first click
// then stores a full element built from the boxes, with a 0 at position 3.
TEST_F(StockListTest, AnElementOfTenCharactersShowsEveryColumnUntilTheFirstClick) {
    writeSettings({{settingsElement::stockListColumns, "1000000000"}});
    读取设定资料();
    writeStock({{.name = "可乐", .quantity = "1"}});
    库存管理& w = openList();
    for (int k = 0; k < 12; ++k) EXPECT_EQ(w.显示选项[k].Value(), 1) << k;
    EXPECT_EQ(w.查询清单.List(0).substr(0, 9), "条码号");
    click(w.显示选项[3]);
    EXPECT_EQ(settings[settingsElement::stockListColumns], "11101111111");
}

TEST_F(StockListTest, TheStoredBoxesAppliedWhileLoadingStoreNothing) {
    writeSettings({{settingsElement::stockListColumns, "11111111110"}});
    读取设定资料();
    // Taken after the settings are read and before the window opens, so the comparisons at the end
    // cover just what opening, loading and reloading do to the file.
    const std::string before = folder.readBytes(kSettingsFile);
    writeStock({{.name = "可乐", .quantity = "1", .remark = "冷藏"}});
    库存管理& w = openList();
    EXPECT_EQ(w.显示选项[10].Value(), 0);
    EXPECT_EQ(w.查询清单.List(1).find("冷藏"), std::string::npos);
    w.读取档案.fire();  // a reload applies them again
    EXPECT_EQ(folder.readBytes(kSettingsFile), before);
}

TEST_F(StockListTest, WithoutRecordsTheListIsTheHeadingAndNothingElseStarts) {
    // The stock file exists but is empty. The load must cope with zero records and leave the
    // follow-up timers off.
    folder.writeBytes(kStockFile, "");
    库存管理& w = open();
    w.读取档案.fire();
    EXPECT_FALSE(w.自动计算.Enabled());
    EXPECT_FALSE(w.库存分析.Enabled());
    click(w.功能选项[0]);
    EXPECT_EQ(w.查询清单.ListCount(), 1);
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_EQ(w.workingRowCount, 0);
    EXPECT_EQ(w.盘点种类.ListCount(), 1);
}

TEST_F(StockListTest, TheLoadShowsTheListAgainWhenTheStockIsShown) {
    writeStock({{.name = "可乐", .quantity = "1"}});
    库存管理& w = openList();
    writeStock({{.name = "可乐", .quantity = "1"}, {.name = "雪碧", .quantity = "2"}});
    // The first load switched this timer off. Switching it on again lets the check after the
    // firing show that a load turns it off by itself.
    w.读取档案.setEnabled(true);
    w.读取档案.fire();
    EXPECT_FALSE(w.读取档案.Enabled());
    // Two records and the heading line.
    EXPECT_EQ(w.查询清单.ListCount(), 3);
    EXPECT_TRUE(w.查询清单.Visible());
    EXPECT_TRUE(w.库存分析.Enabled());
    EXPECT_TRUE(w.自动计算.Enabled());
}

// A reload while the entry panel shows (after a save) must not leave the
// old lines to be shown over the new working rows, or a line would choose
// another record.
TEST_F(StockListTest, AReloadOutsideTheListViewHasTheListLaidOutAfresh) {
    writeStock({{.name = "可乐", .quantity = "1"}, {.name = "雪碧", .quantity = "2"}});
    库存管理& w = openList();
    click(w.功能选项[1]);
    writeStock({{.name = "可乐", .quantity = "1"}, {.name = "雪碧", .quantity = "2"}, {.name = "芬达", .quantity = "3"}});
    w.读取档案.setEnabled(true);
    w.读取档案.fire();
    click(w.功能选项[0]);
    ASSERT_EQ(w.查询清单.ListCount(), 4);
    clickItem(w.查询清单, 1);
    mouseMove(w.功能选项[2]);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击此纽 进行 (芬达) 资料修改");
}

// ---- Sold-out twins ----

const std::vector<Stock> kTwins = {
    {.category = "饮料", .name = "可乐", .spec = "330ml", .quantity = "0"},   // A
    {.category = "饮料", .name = "雪碧", .spec = "330ml", .quantity = "5"},   // B
    {.category = "饮料", .name = "可乐", .spec = "330ml", .quantity = "8"},   // C
};

// A has quantity 0 and shares category, name and spec with the later C, so A is offered for
// deletion. After a Yes this load stops early, with no categories filled and no analysis started,
// and the timer stays on for another run.
TEST_F(StockListTest, AYesDeletesTheSoldOutRecordAndTheLoadRunsAgain) {
    writeStock(kTwins);
    // The answer must be queued before the firing, since the question comes up in the middle of
    // the load.
    messages.expect("查询到已经出售完的 (饮料 可乐 330ml) 库存商品\r\n此记录档案已无作用，程式会自动删除此记录资料，提高执行速度",
                    MsgAnswer::Yes);
    库存管理& w = open();
    w.读取档案.fire();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "删除提醒");
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    // The rewritten file keeps B and C in their old order, encoded in GBK.
    EXPECT_EQ(folder.readBytes(kStockFile), test::gbk(test::stockLine(kTwins[1]) + test::stockLine(kTwins[2])));
    EXPECT_TRUE(w.读取档案.Enabled()) << "the load runs again on the rewritten file";
    EXPECT_FALSE(w.库存分析.Enabled());
    EXPECT_EQ(w.快选种类.ListCount(), 0);

    w.读取档案.fire();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_EQ(stockCount, 2);
    EXPECT_TRUE(w.库存分析.Enabled());
}

// After a No the same firing carries the load through to the end, unlike the Yes, which needs a
// second one.
TEST_F(StockListTest, ANoKeepsTheFileAndTheLoadGoesOn) {
    writeStock(kTwins);
    const std::string before = folder.readBytes(kStockFile);
    messages.expect("(饮料 可乐 330ml)", MsgAnswer::No);
    库存管理& w = open();
    w.读取档案.fire();
    EXPECT_EQ(folder.readBytes(kStockFile), before);
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_TRUE(w.库存分析.Enabled());
    // All three records share one category, which is entered once.
    EXPECT_EQ(w.快选种类.ListCount(), 1);
}

// Same three records in reverse: the sold-out one now comes last. Just a twin further down the
// file makes a sold-out record a candidate, so no question is queued and none may appear.
TEST_F(StockListTest, ASoldOutRecordAfterItsTwinIsNotOffered) {
    writeStock({kTwins[2], kTwins[1], kTwins[0]});
    库存管理& w = open();
    w.读取档案.fire();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(stockCount, 3);
}

// ---- Choosing a line ----

const std::vector<Stock> kFive = {
    {.barcode = "1234", .name = "甲", .quantity = "1"}, {.barcode = "6902", .name = "乙", .quantity = "1"},
    {.barcode = "69", .name = "丙", .quantity = "1"},   {.barcode = "6901", .name = "丁", .quantity = "1"},
    {.barcode = "7", .name = "乙二", .quantity = "1"},
};

TEST_F(StockListTest, ALineChoosesItsWorkingRowForModifyDeleteAndRestock) {
    writeStock(kFive);
    库存管理& w = openList();
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    clickItem(w.查询清单, 1);
    EXPECT_EQ(w.selectedRow, 4);
    EXPECT_EQ(w.补货窗.Tag(), "4");
    EXPECT_TRUE(w.补货窗.Visible()) << "the release opened it beside the line";
    EXPECT_TRUE(w.功能选项[2].Enabled());
    EXPECT_TRUE(w.删除.Enabled());
    w.查询清单.setListIndex(5);  // chosen from the keyboard: no release
    EXPECT_FALSE(w.补货窗.Visible());
    EXPECT_EQ(w.selectedRow, 0);
    EXPECT_EQ(w.补货窗.Tag(), "0");

    // The heading has no working row, so choosing it must take back the modify and delete buttons
    // that the previous line enabled.
    clickItem(w.查询清单, 0);
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_EQ(w.操纵说明1.Caption(), "说明状况无法修改");
}

// A new layout may put another record on the same line, so the choice is dropped and the buttons
// that act on it are disabled.
TEST_F(StockListTest, ALayoutLeavesNoLineChosen) {
    writeStock(kFive);
    库存管理& w = openList();
    clickItem(w.查询清单, 2);
    w.自动排列();
    EXPECT_EQ(w.查询清单.ListIndex(), -1);
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    mouseMove(w.查询清单, 0, 0, 60, 60);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击清单资料进行修改或删除");
}

TEST_F(StockListTest, ReleasingOnADataLineOpensTheRestockPanelAtThePointer) {
    writeStock(kFive);
    库存管理& w = openList();
    mouseUp(w.查询清单, forms::kLeftButton, 0, 600, 450);
    EXPECT_FALSE(w.补货窗.Visible()) << "no line is chosen";
    clickItem(w.查询清单, 0);
    mouseUp(w.查询清单, forms::kLeftButton, 0, 600, 450);
    EXPECT_FALSE(w.补货窗.Visible()) << "the heading is no data line";

    clickItem(w.查询清单, 3);
    // Set beforehand so that the loop below shows the panel opening with no restock option chosen.
    w.捕货方式[2].setValue(true);
    mouseUp(w.查询清单, forms::kRightButton, 0, 600, 450);
    EXPECT_TRUE(w.补货窗.Visible());
    EXPECT_EQ(w.补货窗.Width(), 2115);
    // The pointer position 600, 450 is added to the offsets of 库存清单窗 and 选项框, which gives the
    // panel's place in the window.
    EXPECT_EQ(w.补货窗.Left(), w.库存清单窗.Left() + w.选项框.Left() + 600);
    EXPECT_EQ(w.补货窗.Top(), w.库存清单窗.Top() + w.选项框.Top() + 450);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.捕货方式[i].Value());
    ASSERT_EQ(w.补货窗.drawOps().size(), 2u);
    EXPECT_EQ(w.补货窗.drawOps()[0].x2, 2100);
    EXPECT_EQ(w.补货窗.drawOps()[1].color, forms::rgb(128, 128, 255));
    EXPECT_GT(w.补货窗.zIndex(), w.选项框.zIndex());
}

TEST_F(StockListTest, TypingABarcodeChoosesTheLowestMatchingRow) {
    writeStock(kFive);
    库存管理& w = openList();
    typeInto(w.查询资料[0], "69");
    EXPECT_EQ(w.查询清单.ListIndex(), 4);  // working row 1, the match nearest the bottom
    EXPECT_EQ(w.selectedRow, 1);
    EXPECT_TRUE(w.功能选项[2].Enabled());
    // Typing adds to what the box holds, so the search is now for "6901", which only row 3 fits.
    typeInto(w.查询资料[0], "01");
    EXPECT_EQ(w.selectedRow, 3);
    typeInto(w.查询资料[0], "5");  // "69015" matches nothing: the line stays
    EXPECT_EQ(w.selectedRow, 3);
    w.查询资料[0].setText("");
    EXPECT_EQ(w.查询清单.ListIndex(), -1);
    EXPECT_FALSE(w.功能选项[2].Enabled());

    // The name box follows the same rule: 乙 fits rows 1 and 4 and takes row 1, while 乙二 leaves
    // just row 4.
    w.查询资料[1].setText("乙");
    EXPECT_EQ(w.selectedRow, 1);
    w.查询资料[1].setText("乙二");
    EXPECT_EQ(w.selectedRow, 4);
}

TEST_F(StockListTest, TheColumnBoxButtonUncoversTheBoxesAndCoversThemAgain) {
    writeStock(kFive);
    库存管理& w = openList();
    EXPECT_EQ(w.查询清单.Top(), 360);
    // Remembered before the click: the top moves down by 600 - 360 = 240, so the height has to
    // shrink by 240 for the bottom edge to stay put.
    const double bottom = w.查询清单.Top() + w.查询清单.Height();
    click(w.库存显示钮);
    EXPECT_EQ(w.查询清单.Top(), 600);
    EXPECT_EQ(w.查询清单.Top() + w.查询清单.Height(), bottom);  // shortened by what it moved
    EXPECT_EQ(w.库存显示钮.Caption(), "关闭清单 显示设定");
    click(w.库存显示钮);
    EXPECT_EQ(w.查询清单.Top(), 360);
    EXPECT_EQ(w.查询清单.Top() + w.查询清单.Height(), bottom);
    EXPECT_EQ(w.库存显示钮.Caption(), "设定清单 显示资料");
}

TEST_F(StockListTest, TheWorkingRowsComeBackWhole) {
    writeStock(kFive);
    库存管理& w = openList();
    w.排列方式[2].setValue(true);
    w.排列方式[4].setValue(true);
    // Stands in for a query that left two rows. 重新写入 must bring back the count and also the
    // contents past it, hence the look at row 4.
    w.workingRowCount = 2;
    w.重新写入();
    EXPECT_EQ(w.workingRowCount, 5);
    EXPECT_EQ(w.workingRows[4][workingColumn::productName], "乙二");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.排列方式[i].Value());
    // The reset covers sort options 0 to 3; option 4 keeps its value.
    EXPECT_TRUE(w.排列方式[4].Value());
}

// ---- Stocktaking categories ----

TEST_F(StockListTest, TheStocktakingCategoriesAreFilledOnceSortedWithAllLast) {
    writeStock({{.category = "饮料", .quantity = "1"},
                {.category = "Snack", .quantity = "1"},
                {.category = "零食", .quantity = "1"},
                {.category = "SNACK", .quantity = "1"},
                {.category = "饮料", .quantity = "1"}});
    库存管理& w = openLoaded();
    // Snack and SNACK count as one category and the first spelling is kept. 全部种类 is put after the
    // sorted names rather than sorted among them, and is the one preselected.
    EXPECT_EQ(lines(w.盘点种类), (std::vector<std::string>{"Snack", "零食", "饮料", "全部种类"}));
    EXPECT_EQ(w.盘点种类.Text(), "全部种类");

    writeStock({{.category = "文具", .quantity = "1"}});
    w.读取档案.setEnabled(true);
    w.读取档案.fire();
    // A later load leaves the filled list alone, so 文具 is not added although it is now the sole
    // category in the file.
    EXPECT_EQ(lines(w.盘点种类), (std::vector<std::string>{"Snack", "零食", "饮料", "全部种类"}));
}

}  // namespace
}  // namespace tallyro
