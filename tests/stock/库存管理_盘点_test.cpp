// The stocktaking sheet: opening its view, what the sheet holds for every
// category, one category or a category order, the order editor, the footer
// option and the pages.
#include "stock/库存管理.h"

#include "stocktaking_fixture.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::Stock;
using Rows = std::vector<std::string>;

// The fixture for the stocktaking tests. Its records deliberately stand in neither category nor
// name order, so a sheet in stock order, one grouped by category and one in the editor's list
// order give three different results.
class StocktakingSheetTest : public test::StocktakingTest {
protected:
    // Two records each of three categories, mixed in the stock order.
    const std::vector<Stock> mixed = {
        {.category = "饮料", .name = "可乐", .quantity = "3"}, {.category = "零食", .name = "薯片", .quantity = "4"},
        {.category = "Snack", .name = "Chips", .quantity = "5"}, {.category = "饮料", .name = "雪碧", .quantity = "6"},
        {.category = "零食", .name = "饼干", .quantity = "7"}, {.category = "Snack", .name = "Nuts", .quantity = "8"},
    };
    static Rows listed(const forms::ListBox& list) { return lines(list); }
    // Opens the settings panel and the category order editor.
    static void openEditor(库存管理& w) {
        // The settings panel has to be open first because the editor's button is on it. A click on
        // that button toggles the editor, so clicking it again while the editor is open closes it.
        openSettings(w);
        click(w.种类排列纽);
    }
    static void pick(forms::ListBox& list, const std::string& category) {
        // Picks by text, since every pick moves an item to the other list and shifts the indexes.
        // The return right after the click also ends the loop before it reads the changed list.
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == category) return clickItem(list, i);
        // A missing category is recorded as a failure but does not end the test, so the checks
        // after it still run against the unchanged lists.
        ADD_FAILURE() << "no item " << category;
    }
};

// ---- Opening ----

TEST_F(StocktakingSheetTest, TheButtonOpensPageOneOfEveryRecordInStockOrder) {
    writeStock(mixed);
    库存管理& w = openList();
    mouseMove(w.盘点列印);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击此纽 列印库存盘点表格");
    // Both panels are shown beforehand so that the check below proves the click hides them.
    w.补货窗.setVisible(true);
    w.年库存窗.setVisible(true);
    click(w.盘点列印);

    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &w.补货窗, &w.年库存窗, &w.保质表窗, &w.数量表窗, &w.查询视窗, &w.增加, &w.数字框, &w.查询清单, &w.选项框})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.功能选项[i].Value());
    EXPECT_TRUE(w.列印设定窗.Visible());
    EXPECT_TRUE(w.列印范围.Visible());
    EXPECT_TRUE(w.列印纸张.Visible());
    EXPECT_EQ(w.列印范围.BackColor(), forms::rgb(142, 171, 255));
    EXPECT_EQ(w.列印纸张.BackColor(), forms::rgb(255, 255, 255));

    EXPECT_EQ(sheetRows(w), (Rows{"饮料 可乐", "零食 薯片", "Snack Chips", "饮料 雪碧", "零食 饼干", "Snack Nuts"}));
    // Row 0 of the table holds the captions, so record i of the sheet stands in row i + 1, and
    // printRowCount counts the records without the captions.
    EXPECT_EQ(w.printTable[0], stocktakingCaptions());
    EXPECT_EQ(w.printTable[1], (SheetRow{"饮料", "可乐", "", "3", "", ""}));
    EXPECT_TRUE(hasText(w.列印纸张.drawOps(), "Snack")) << "the category column is on the page";
    // A page holds the table rows after pageFirstRow up to and including pageLastRow. Here 0 and 6
    // mean rows 1 to 6; row 0 is the captions, which are drawn at the head of the page.
    EXPECT_EQ(w.pageFirstRow, 0);
    EXPECT_EQ(w.pageLastRow, 6);
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_FALSE(w.下一页.Enabled());
    EXPECT_TRUE(showsLike(w.下一页, w.按钮6[1]));
    EXPECT_FALSE(w.上一页.Enabled());
    EXPECT_TRUE(showsLike(w.上一页, w.按钮A5[1]));
    EXPECT_EQ(w.列印本页.Tag(), "0");
    // The tag is the reserve at the foot of the page: 240 with the footer option off, 300 with it
    // on.
    EXPECT_EQ(w.页尾列印.Tag(), "240");
}

TEST_F(StocktakingSheetTest, StockChangesReachTheSheetWhenItStartsAgainFromPageOne) {
    库存管理& w = openSheet(mixed);
    writeStock({{.category = "文具", .name = "笔", .quantity = "1"}});
    // Firing the read replaces the stock in memory while the sheet keeps its own six rows. Only an
    // action that builds the sheet again, here the footer option, brings in the new record.
    w.读取档案.fire();
    EXPECT_EQ(w.printRowCount, 6) << "the sheet is never edited in place";
    click(w.页尾列印);
    EXPECT_EQ(sheetRows(w), Rows{"文具 笔"});
}

// ---- Categories ----

TEST_F(StocktakingSheetTest, APrintOrderListsOnlyItsCategoriesGroupedInItsOrder) {
    库存管理& w = openSheet(mixed);
    openEditor(w);
    EXPECT_EQ(listed(w.预设种类), (Rows{"Snack", "零食", "饮料"})) << "every category but 全部种类";
    EXPECT_TRUE(listed(w.列印种类).empty());
    // Picked in the opposite order to the one in which the two categories first occur in the
    // sheet's final grouping test data, 零食 before Snack as in the stock but against the editor's
    // list. Within a category the records keep their stock order, so 薯片 stays before 饼干.
    pick(w.预设种类, "零食");
    pick(w.预设种类, "Snack");
    EXPECT_EQ(listed(w.列印种类), (Rows{"零食", "Snack"}));
    EXPECT_EQ(listed(w.预设种类), Rows{"饮料"});
    EXPECT_EQ(sheetRows(w), (Rows{"零食 薯片", "零食 饼干", "Snack Chips", "Snack Nuts"}));

    pick(w.列印种类, "零食");
    EXPECT_EQ(listed(w.预设种类), (Rows{"饮料", "零食"})) << "back at the bottom";
    EXPECT_EQ(sheetRows(w), (Rows{"Snack Chips", "Snack Nuts"}));

    // Clearing the order gives the left list its first sequence again, undoing the move of 零食 to
    // the bottom, and an empty print list means every record, ungrouped.
    click(w.取消排法);
    EXPECT_EQ(listed(w.预设种类), (Rows{"Snack", "零食", "饮料"}));
    EXPECT_TRUE(listed(w.列印种类).empty());
    EXPECT_EQ(sheetRows(w).size(), 6u) << "back to the stock order";
    EXPECT_EQ(sheetRows(w).front(), "饮料 可乐");
}

// Each category of the two lists is drawn clear of its neighbours and of
// the list's border: a free pixel row above and below its characters.
TEST_F(StocktakingSheetTest, TheEditorsCategoriesAreDrawnClearOfEachOther) {
    库存管理& w = openSheet(mixed);
    openEditor(w);
    pick(w.预设种类, "零食");
    for (forms::ListBox* list : {&w.预设种类, &w.列印种类}) EXPECT_TRUE(forms::testing::everyLineDrawnClear(*list));
}

TEST_F(StocktakingSheetTest, TheEditorOpensToTheWindowsFootAndClosesBackKeepingItsLists) {
    库存管理& w = openSheet(mixed);
    openSettings(w);
    EXPECT_EQ(w.纸张设定窗.Top(), 240 + 1095 + 60);
    EXPECT_EQ(w.纸张设定窗.Left(), 6360 - 3000);
    EXPECT_EQ(w.纸张设定窗.Height(), 2250);
    click(w.种类排列纽);
    // The open panel reaches down to a fixed distance from the window's height: its top is 1395,
    // so its height is the window's height less 1980. The lists then take what is left after
    // another 3000, which ties them to the window's size too.
    const double height = w.Height() - (w.纸张设定窗.Top() + 585);
    EXPECT_EQ(w.纸张设定窗.Height(), height);
    EXPECT_EQ(w.预设种类.Height(), height - (2760 + 240));
    EXPECT_EQ(w.列印种类.Height(), w.预设种类.Height());
    const std::vector<forms::DrawOp>& frame = w.纸张设定窗.drawOps();
    // Stops the test here if the frame is not exactly two boxes, since the lines below index both
    // of them.
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].color, forms::rgb(0, 48, 166));
    EXPECT_EQ(frame[0].x2, 6825 - 15);
    EXPECT_EQ(frame[0].y2, height - 15);
    EXPECT_EQ(frame[1].color, forms::rgb(128, 128, 255));
    EXPECT_EQ(frame[1].y2, height - 30);

    pick(w.预设种类, "饮料");
    // Copied before the click so that the count compared afterwards is the one from before the
    // editor closed.
    const std::vector<forms::DrawOp> page = w.列印纸张.drawOps();
    click(w.种类排列纽);
    EXPECT_EQ(w.纸张设定窗.Height(), 2250);
    EXPECT_EQ(listed(w.列印种类), Rows{"饮料"});
    EXPECT_EQ(w.列印纸张.drawOps().size(), page.size()) << "the button does not redraw";

    // Closing keeps the built order and opening discards it, so this second click is what resets
    // the lists.
    click(w.种类排列纽);
    EXPECT_EQ(listed(w.预设种类), (Rows{"Snack", "零食", "饮料"})) << "opening drops the order built before";
    EXPECT_TRUE(listed(w.列印种类).empty());
}

TEST_F(StocktakingSheetTest, OneCategoryClosesTheEditorEmptiesItsListsAndHoldsOnlyThatCategory) {
    库存管理& w = openSheet(mixed);
    openEditor(w);
    pick(w.预设种类, "零食");
    // Choosing a single category overrides an order being built: the editor closes, both lists are
    // emptied and its button is disabled until 全部种类 is chosen again.
    chooseText(w.盘点种类, "饮料");
    EXPECT_EQ(w.纸张设定窗.Height(), 2250);
    EXPECT_TRUE(listed(w.预设种类).empty());
    EXPECT_TRUE(listed(w.列印种类).empty());
    EXPECT_FALSE(w.种类排列纽.Enabled());
    EXPECT_EQ(sheetRows(w), (Rows{"饮料 可乐", "饮料 雪碧"}));
    click(w.种类排列纽);
    EXPECT_EQ(w.纸张设定窗.Height(), 2250) << "a disabled button does nothing";

    chooseText(w.盘点种类, "全部种类");
    EXPECT_TRUE(w.种类排列纽.Enabled());
    EXPECT_EQ(sheetRows(w).size(), 6u);
}

TEST_F(StocktakingSheetTest, ACategoryWithoutRecordsGivesTheCaptionsOnlyOnOnePage) {
    库存管理& w = openSheet(mixed);
    // The category is put into the box by hand because no record of the stock has it; choosing it
    // is the way to an empty sheet.
    w.盘点种类.AddItem("文具", 0);
    chooseText(w.盘点种类, "文具");
    EXPECT_EQ(w.printRowCount, 0);
    EXPECT_EQ(w.pageLastRow, 0);
    EXPECT_FALSE(w.下一页.Enabled());
    EXPECT_EQ(textsOf(w.列印纸张.drawOps()).size(), 6u) << "the six captions";
}

TEST_F(StocktakingSheetTest, KeysInTheCategoryBoxChangeNothing) {
    库存管理& w = openSheet(mixed);
    openSettings(w);
    // The window is made active and the box focused before any key is sent, so that the keys
    // really are aimed at the box. Navigation keys, a letter key and typed text are all tried.
    forms::testing::activateWindow(w);
    w.盘点种类.SetFocus();
    for (int key : {forms::key::Up, forms::key::Down, forms::key::Home, forms::key::A + 1})
        forms::testing::pressKey(w, key);
    forms::testing::typeText(w, "S零");
    EXPECT_EQ(w.盘点种类.Text(), "全部种类");
    EXPECT_EQ(sheetRows(w).size(), 6u);
}

TEST_F(StocktakingSheetTest, TheFooterBoxSetsItsReserveAndStartsFromPageOne) {
    库存管理& w = openSheet(numbered(130));
    // Leaves page one first, so that the return to it below is the work of the footer option. The
    // larger reserve costs one row a page: 60 with the footer, 61 without.
    nextPage(w);
    click(w.页尾列印);
    EXPECT_EQ(w.页尾列印.Tag(), "300");
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_EQ(w.pageFirstRow, 0);
    EXPECT_EQ(w.pageLastRow, 60);
    EXPECT_FALSE(w.上一页.Enabled());
    click(w.页尾列印);
    EXPECT_EQ(w.页尾列印.Tag(), "240");
    EXPECT_EQ(w.pageLastRow, 61);
}

// ---- Pages ----

TEST_F(StocktakingSheetTest, PagingForwardRecordsWherePagesStartAndBackShowsTheSameRows) {
    // At 61 rows a page, 130 records make pages of 61, 61 and 8 rows, which gives one first, one
    // middle and one last page.
    库存管理& w = openSheet(numbered(130));
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()), names(1, 61));
    EXPECT_TRUE(w.下一页.Enabled());
    EXPECT_TRUE(showsLike(w.下一页, w.按钮6[0]));

    mouseDown(w.下一页);
    EXPECT_TRUE(w.下一页.Picture().isEmpty()) << "held down it shows nothing";
    mouseUp(w.下一页);
    EXPECT_TRUE(showsLike(w.下一页, w.按钮6[0]));
    EXPECT_EQ(w.下一页.Tag(), "2");
    // pageStartRows is indexed by page number and holds the pageFirstRow of that page, which
    // equals the pageLastRow of the page before it. Paging back reads these entries, so they must
    // be recorded on the way forward.
    EXPECT_EQ(w.pageStartRows.at(2), 61);
    EXPECT_EQ(w.pageFirstRow, 61);
    EXPECT_EQ(w.pageLastRow, 122);
    EXPECT_TRUE(w.上一页.Enabled());
    EXPECT_TRUE(showsLike(w.上一页, w.按钮A5[0]));
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()), names(62, 122)) << "the captions stand in row 61's place";
    EXPECT_EQ(textsOf(w.列印纸张.drawOps()).front().text, "种类");

    nextPage(w);
    EXPECT_EQ(w.下一页.Tag(), "3");
    EXPECT_EQ(w.pageStartRows.at(3), 122);
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()), names(123, 130));
    EXPECT_FALSE(w.下一页.Enabled());
    EXPECT_TRUE(showsLike(w.下一页, w.按钮6[1]));

    mouseDown(w.上一页);
    EXPECT_TRUE(showsLike(w.上一页, w.按钮A5[2]));
    mouseUp(w.上一页);
    EXPECT_EQ(w.下一页.Tag(), "2");
    EXPECT_TRUE(w.下一页.Enabled());
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()), names(62, 122));
    previousPage(w);
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_EQ(w.pageFirstRow, 0);
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()), names(1, 61));
    EXPECT_FALSE(w.上一页.Enabled());
    // On returning to page one the disabled button shows 第一页图, not the 按钮A5[1] picture it has when
    // the sheet is opened.
    EXPECT_TRUE(showsLike(w.上一页, w.第一页图));
}

TEST_F(StocktakingSheetTest, ATextSizeChangeOnTheLastPageRebuildsPageOneWhileThePageNumberStays) {
    库存管理& w = openSheet(numbered(130));
    // Two steps reach page 3, the last one. There a new text size draws from row 0 again although
    // the tag still says 3.
    nextPage(w);
    nextPage(w);
    ASSERT_FALSE(w.下一页.Enabled());
    openSettings(w);
    chooseText(w.文字大小, "12");
    EXPECT_EQ(w.下一页.Tag(), "3");
    EXPECT_TRUE(w.上一页.Enabled());
    EXPECT_EQ(w.pageFirstRow, 0);
    // The first text is a caption and the second is the category of the first row, so the page is
    // drawn column by column. The distance between these two is therefore one line height.
    const std::vector<forms::DrawOp> texts = textsOf(w.列印纸张.drawOps());
    EXPECT_EQ(texts.at(1).text, "饮料");
    EXPECT_EQ(texts.at(1).y1 - texts.at(0).y1, 325) << "the line height of size 12";
    EXPECT_EQ(texts.at(0).font.size, 12);
    // 285 + 48 x 325 passes 15860: the 47th row ends the page.
    EXPECT_EQ(w.pageLastRow, 47);
    // Page 2 starts at row 61, as recorded at the old text size; the change of size did not
    // recompute it.
    previousPage(w);
    EXPECT_EQ(w.pageFirstRow, 61) << "the page recorded for page 2";
}

TEST_F(StocktakingSheetTest, ATextSizeChangeOnAMiddlePageKeepsItsFirstRow) {
    // With 200 records page 2 is not the last page, so the new size keeps its first row and only
    // moves its end, from 122 to 130.
    库存管理& w = openSheet(numbered(200));
    nextPage(w);
    openSettings(w);
    chooseText(w.文字大小, "9");
    EXPECT_EQ(w.下一页.Tag(), "2");
    EXPECT_EQ(w.pageFirstRow, 61);
    // 285 + 70 x 225 passes 15860: 70 lines, the captions and 69 rows.
    EXPECT_EQ(w.pageLastRow, 61 + 69);
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()).front(), "品62");
    const std::vector<forms::DrawOp> texts = textsOf(w.列印纸张.drawOps());
    EXPECT_EQ(texts.at(1).y1 - texts.at(0).y1, 225);
}

TEST_F(StocktakingSheetTest, EveryOneOf32500RecordsIsOnTheSheetPastAHundredPages) {
    writeStock(numbered(kStockLimit));
    // Expected before the window opens because the message appears while the stock is read. A file
    // of exactly the limit is already enough for it.
    messages.expect("最多只能读取 32500 项库存资料");
    库存管理& w = openLoaded();
    ASSERT_EQ(stockCount, kStockLimit);
    click(w.盘点列印);
    ASSERT_EQ(w.printRowCount, kStockLimit);
    // Every record is compared, and the assertion stops at the first wrong one instead of
    // reporting thousands.
    for (int i = 0; i < kStockLimit; ++i)
        ASSERT_EQ(w.printTable[static_cast<std::size_t>(i) + 1][1], "品" + std::to_string(i + 1)) << i;
    int pages = 1;
    // The bound of 1000 ends the loop even if the button were never disabled.
    while (w.下一页.Enabled() && pages < 1000) {
        nextPage(w);
        ++pages;
    }
    // Rounds up to whole pages: (32500 + 60) / 61 is 533. The first 532 pages hold 32452 records
    // and the last one the remaining 48.
    EXPECT_EQ(pages, (kStockLimit + 60) / 61);
    EXPECT_GT(pages, 100);
    EXPECT_EQ(w.下一页.Tag(), std::to_string(pages));
    EXPECT_EQ(w.pageLastRow, kStockLimit);
    EXPECT_EQ(namesOn(w.列印纸张.drawOps()).back(), "品32500");
    previousPage(w);
    // Page 532 must start where it was recorded, at row 531 x 61 = 32391, so the record of page
    // starts has to grow well past a hundred entries.
    EXPECT_EQ(w.pageFirstRow, w.pageStartRows.at(static_cast<std::size_t>(pages) - 1));
}

}  // namespace
}  // namespace tallyro
