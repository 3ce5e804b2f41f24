// Saving, changing and deleting products, loading a stored product into
// the entry form, and what a failed write leaves behind.
#include "catalogue_window_fixture.h"
#include "platform/codepage.h"
#include "platform/services.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::gbk;
using test::Product;
using test::StockItem;

// The default material. Its category, name and spec joined give the link text 饮料可乐600ml, and its
// price 12.5 becomes the product's cost. Several tests spell both out in the lines they expect, so
// a change here has to be carried into them.
const StockItem kCola{.barcode = "690001", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "12.5"};

// The rest of a line after its first 15 fields: the first link and 14 empty.
std::string linksOf(const std::string& first) {
    // The link is quoted but not escaped, so it must hold no quote mark of its own. The result has
    // neither a leading comma nor a line end; callers add both around it.
    std::string links = "\"" + first + "\"";
    for (int k = 0; k < 14; ++k) links += ",\"\"";
    return links;
}

class SavingTest : public test::CatalogueWindowFixture {
protected:
    // The add tab with the stock item as the product's material and a list
    // price: the save button shows.
    出售设定& readyToSave(const StockItem& material = kCola) {
        // The stock is written before the window opens, so that the picker has a line to
        // double-click.
        writeStock({material});
        出售设定& w = openAddTab();
        fillForm(w);
        return w;
    }
    static void fillForm(出售设定& w) {
        doubleClickItem(w.库存清单, 1);
        typeInto(w.定价, "5");
        EXPECT_TRUE(w.商品储存.Visible());
    }
    std::string catalogueText() const { return fromCodePage(catalogueBytes()); }
    // Looks through every message shown so far, not just the last, and matches both 完成资料纪录 of an
    // add and 完成资料修改 of a change.
    bool completionShown() const { return messages.anyShownContaining("完成"); }
};

// ---- Add ----

TEST_F(SavingTest, AddingAppendsOneLineWithTheCostBareAndTheTypedTextsCleaned) {
    出售设定& w = readyToSave();
    // The material has already put 690001 in the box; emptying it leaves the typed text alone to
    // be checked.
    w.条码编号.setText("");
    typeInto(w.条码编号, "A,B 1");
    typeInto(w.会员价, "4.5");
    typeInto(w.备注, "冷藏 保存");
    messages.expect("完成资料纪录");
    click(w.商品储存);

    // The whole file is compared, byte for byte. The cost, field 5, is the one field without
    // quotes; the list price is field 6, the member price field 7 and the remark field 14.
    EXPECT_EQ(catalogueBytes(),
              gbk("\"AB\u30001\",\"饮料\",\"可乐\",\"600ml\",12.5,\"5\",\"4.5\",\"\",\"\",\"\",\"\",\"\",\"\","
                  "\"冷藏\u3000保存\",\"\"," + linksOf("饮料可乐600ml") + "\r\n"));
    const MessageRequest& done = messages.shown().back();
    EXPECT_EQ(done.title, "完成提示");
    EXPECT_EQ(done.icon, MsgIcon::Information);
    EXPECT_EQ(w.条码编号.Text(), "AB\u30001");  // cleaned in the box itself

    // The form is emptied for the next product, the catalogue reloaded.
    EXPECT_TRUE(w.功能选项[0].Enabled());
    EXPECT_TRUE(w.功能选项[1].Value());
    EXPECT_TRUE(w.读取档案.Enabled());
    // The save only starts the two timers. The test fires them by hand, so the barcode is still in
    // the box until the reset runs, and the count becomes 1 only with the reload.
    ASSERT_TRUE(w.恢复预设.Enabled());
    w.恢复预设.fire();
    EXPECT_EQ(w.条码编号.Text(), "");
    EXPECT_FALSE(w.商品储存.Visible());
    w.读取档案.fire();
    EXPECT_EQ(catalogueCount, 1);
}

// A stock item whose name holds a byte the code page cannot decode, put
// in as the product's material: the product's name and its link, which
// joins the item's category, name and spec, hold the bytes as read.
TEST_F(SavingTest, AMaterialReadFromAnUndecodableByteIsWrittenWithItsBytes) {
    StockItem odd = kCola;
    odd.name = "春\uFFFD香";
    // U+FFFD marks the place of the odd byte in the test's text. The same helper builds the stock
    // file and the expected catalogue line, so the comparison fails if the byte is changed or lost
    // on the way.
    folder.writeBytes(kStockFile, test::gbkWithByteFF(test::stockLine(odd)));
    出售设定& w = openAddTab();
    fillForm(w);
    // The box shows the replacement character, while the saved file must get the original byte
    // back.
    ASSERT_EQ(w.商品名称.Text(), odd.name);
    messages.expect("完成资料纪录");
    click(w.商品储存);
    EXPECT_EQ(catalogueBytes(),
              test::gbkWithByteFF("\"690001\",\"饮料\",\"春\uFFFD香\",\"600ml\",12.5,\"5\",\"\",\"\",\"\",\"\",\"\","
                                  "\"\",\"\",\"\",\"\"," + linksOf("饮料春\uFFFD香600ml") + "\r\n"))
        << fromCodePage(catalogueBytes());
}

// A multi-piece count typed without its price: a twelve-character name typed
// afterwards keeps every character, and the product is saved with it whole.
TEST_F(SavingTest, ANameTypedWhileTheOfferPriceIsMissingIsSavedWhole) {
    const std::string name = "特级原味综合坚果礼盒装A";
    出售设定& w = readyToSave();
    // The count is left without Enter and without a price, so the offer is half entered when the
    // name box is clicked.
    click(w.多件数);
    typeText(w, "3");
    click(w.商品名称);
    typeText(w, name);
    EXPECT_EQ(w.商品名称.Text(), name);
    EXPECT_EQ(w.ActiveControl(), &w.商品名称);
    typeText(w, "\r");
    EXPECT_EQ(w.ActiveControl(), &w.规格名称) << "Enter goes on to the spec";
    // Focus and keypad target are separate: typed characters go to the focused box even while the
    // keypad stays on another field.
    EXPECT_EQ(w.keypadTarget, 9) << "the keypad waits on the multi-piece price";
    click(w.多件价);
    typeText(w, "12\r");
    ASSERT_TRUE(w.商品储存.Visible());
    messages.expect("完成资料纪录");
    click(w.商品储存);
    // Name and link part ways here: field 3 holds the typed name, while the link still names the
    // stock item, 饮料可乐600ml. The count 3 and the offer price 12 are fields 10 and 11.
    EXPECT_EQ(catalogueBytes(), gbk("\"690001\",\"饮料\",\"" + name +
                                    "\",\"600ml\",12.5,\"5\",\"\",\"\",\"\",\"3\",\"12\",\"\",\"\",\"\",\"\"," +
                                    linksOf("饮料可乐600ml") + "\r\n"));
}

// The four cases are no deadline, one without a day, a day that does not exist (30 February) and a
// real day. The last lies in the past on any current clock and is still saved: the date must be
// complete, not in the future.
TEST_F(SavingTest, OnlyAMissingOrCompleteDeadlineIsSaved) {
    struct Case { const char* deadline; bool saved; };
    const Case cases[] = {{"", true}, {"2010年12月", false}, {"2010年2月30日", false}, {"2010年2月28日", true}};
    writeStock({kCola});
    出售设定& w = openAddTab();
    for (const Case& c : cases) {
        fillForm(w);
        w.出售期限.setText(c.deadline);
        w.操纵说明1.setCaption("");
        // The first round starts with no catalogue file, so its bytes are read only once one
        // exists.
        const std::string before = folder.exists(kCatalogueFile) ? catalogueBytes() : "";
        if (c.saved) messages.expect("完成资料纪录");
        click(w.商品储存);
        if (c.saved) {
            // Every saved product goes into the same file, so the search ties the deadline, field
            // 13, to the two empty fields and the first link after it. Only a line with just this
            // deadline matches.
            EXPECT_NE(catalogueText().find(std::string(",\"") + c.deadline + "\",\"\",\"\",\"饮料可乐600ml\""),
                      std::string::npos) << c.deadline;
            w.恢复预设.fire();
            continue;
        }
        EXPECT_EQ(catalogueBytes(), before) << c.deadline;
        EXPECT_TRUE(w.日期选项[1].Visible()) << c.deadline;
        EXPECT_EQ(w.操纵说明1.Caption(), "出售期限 输入错误") << c.deadline;
        EXPECT_FALSE(w.恢复预设.Enabled());
        // A refused save starts no reset, so the form keeps its contents; the clear button and the
        // timer empty it before the next round fills it again.
        click(w.预设清除);
        w.恢复预设.fire();
    }
}

// Without a stock material the next load would drop the product.
TEST_F(SavingTest, AProductWithoutMaterialIsNotWritten) {
    writeStock({kCola});
    出售设定& w = openAddTab();
    typeInto(w.物品类别, "饮料");
    typeInto(w.商品名称, "可乐");
    typeInto(w.定价, "5");
    typeInto(w.优惠价, "0\r");  // a zero offer price ends the walk before the materials
    // The button shows although no material was chosen, so the refusal has to come from the click
    // itself.
    ASSERT_TRUE(w.商品储存.Visible());
    click(w.商品储存);
    EXPECT_FALSE(folder.exists(kCatalogueFile));
    EXPECT_FALSE(w.商品储存.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请点击 库存清单二下 插入，要出售的商品");
    EXPECT_FALSE(w.恢复预设.Enabled());
}

// Enter never confirmed the count, so the save has to check it. One piece is no multi-piece offer:
// both the count and its price are emptied, and the product is not saved without them.
TEST_F(SavingTest, AMultiPieceCountOfOneTypedWithoutEnterIsRefusedAndNothingWritten) {
    出售设定& w = readyToSave();
    typeInto(w.多件数, "1");
    typeInto(w.多件价, "8");
    messages.expect("优惠数量需购买数件以上才能设定");
    click(w.商品储存);
    EXPECT_FALSE(folder.exists(kCatalogueFile));
    EXPECT_EQ(w.多件数.Text(), "");
    EXPECT_EQ(w.多件价.Text(), "");
}

TEST_F(SavingTest, AFailedAddShowsTheErrorAndLeavesFileFormAndListAlone) {
    // A product already on file gives the failed write something to damage, and makes the
    // unchanged count of 1 below mean something.
    writeCatalogue({{.barcode = "1", .category = "零食", .name = "薯片"}});
    出售设定& w = readyToSave();
    const std::string before = catalogueBytes();
    {
        // The block limits the write fault to this one click.
        test::CatalogueWritesFail failing;
        messages.expect("无法写入档案");
        click(w.商品储存);
    }
    EXPECT_EQ(catalogueBytes(), before);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(completionShown());
    // Neither timer may start: the reset would empty the form the user needs for another try, and
    // the reload belongs to a write that succeeded.
    EXPECT_FALSE(w.恢复预设.Enabled());
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_EQ(catalogueCount, 1);
    EXPECT_EQ(w.商品名称.Text(), "可乐");
    EXPECT_EQ(w.定价.Text(), "5");
    EXPECT_TRUE(w.商品储存.Visible());  // the user may try again
}

// ---- Change ----

class ChangeTest : public SavingTest {
protected:
    void SetUp() override {
        SavingTest::SetUp();
        // The "today" button takes its date from this clock, which is why a test below can expect
        // 2025年3月5日.
        test::setFixedClock(2025, 3, 5);
        // The products are declared further down, but as a member they are built before SetUp
        // runs.
        writeCatalogue(products);
        writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "2.5"},
                    {.barcode = "2", .category = "饮料", .name = "雪碧", .spec = "600ml", .price = "2"},
                    {.barcode = "3", .category = "零食", .name = "薯片", .spec = "大包", .price = "4"},
                    {.barcode = "4", .category = "饮料", .name = "芬达", .spec = "600ml", .price = "3"}});
    }
    // The list built and the product line of catalogue row 1 chosen for the
    // modify tab, which loads it.
    出售设定& openModifyTab() {
        出售设定& w = openLoaded();
        showList(w);
        clickItem(w.查询清单, 2);  // lines: heading, row 2, row 1, row 0
        click(w.功能选项[2]);
        // Choosing the tab only starts the timer. The form holds the product once it has fired, so
        // no box may be read or typed into before.
        w.恢复预设.fire();
        return w;
    }
    // Row 1 is the one opened for change. The rows on either side show whether a rewrite disturbs
    // its neighbours or their order.
    const std::vector<Product> products = {
        {.barcode = "1", .category = "饮料", .name = "可乐", .spec = "600ml", .cost = "2.5", .list = "3",
         .deadline = "2026年1月1日"},
        {.barcode = "2", .category = "饮料", .name = "雪碧", .spec = "600ml", .cost = "2", .list = "3",
         .deadline = "2026年2月2日"},
        {.barcode = "3", .category = "零食", .name = "薯片", .spec = "大包", .cost = "4", .list = "6"}};
};

TEST_F(ChangeTest, AChangeStoresTheFormsDeadlineAndLinksButKeepsTheStoredCost) {
    出售设定& w = openModifyTab();
    ASSERT_EQ(w.chosenProductIndex, 1);
    EXPECT_EQ(w.出售期限.Text(), "2026年2月2日");
    // Frees the first material row, so that the stock item double-clicked next becomes the
    // product's first link.
    mouseUp(w.移除商品[0]);
    doubleClickItem(w.库存清单, 1);  // 芬达, the last stock row
    EXPECT_EQ(w.出售成本.Caption(), "共计成本 3");
    // With barcode and name set to their stored values, the expected line differs from the stored
    // one in list price, deadline and link alone.
    w.条码编号.setText("2");
    w.商品名称.setText("雪碧");
    typeInto(w.定价, "3.5");
    click(w.出售期限);
    click(w.今天[1]);
    ASSERT_TRUE(w.商品修改.Visible());
    messages.expect("完成资料修改");
    click(w.商品修改);

    // The form shows a cost of 3 from the new material, yet the stored 2 is kept. A changed row
    // also has its cost in quotes, unlike the bare cost an add writes.
    const std::string changed =
        "\"2\",\"饮料\",\"雪碧\",\"600ml\",\"2\",\"3.5\",\"\",\"\",\"\",\"\",\"\",\"\",\"2025年3月5日\",\"\",\"\"," +
        linksOf("饮料芬达600ml") + "\r\n";
    EXPECT_EQ(catalogueBytes(), gbk(test::catalogueLine(products[0]) + changed + test::catalogueLine(products[2])));
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_TRUE(w.功能选项[0].Value());
    EXPECT_TRUE(w.读取档案.Enabled());  // the emptied list loads afresh
}

// The barcode box of the product opened for a change has the focus with its
// whole text selected: a scan replaces the barcode, not joins it.
TEST_F(ChangeTest, AScanReplacesTheBarcodeOfTheProductBeingChanged) {
    出售设定& w = openModifyTab();
    ASSERT_EQ(w.条码编号.Text(), "2");
    ASSERT_EQ(w.ActiveControl(), &w.条码编号);
    forms::testing::typeText(w, "6900075561182");
    EXPECT_EQ(w.条码编号.Text(), "6900075561182");
}

TEST_F(ChangeTest, AFailedChangePutsTheRowBackAndAnnouncesNothing) {
    出售设定& w = openModifyTab();
    const std::string before = catalogueBytes();
    typeInto(w.定价, "9");
    {
        test::CatalogueWritesFail failing;
        messages.expect("无法写入档案");
        click(w.商品修改);
    }
    EXPECT_EQ(catalogueBytes(), before);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(completionShown());
    // The table in memory has to agree with the file again, at 3, while the box keeps the 9 the
    // user typed.
    EXPECT_EQ(catalogueTable[1].listPrice, "3");
    EXPECT_EQ(catalogueTable[1].saleDeadline, "2026年2月2日");
    EXPECT_EQ(w.定价.Text(), "9");
    EXPECT_TRUE(w.功能选项[2].Value());
    EXPECT_FALSE(w.读取档案.Enabled());
}

// ---- Loading a stored product ----

TEST_F(ChangeTest, LoadingFindsEachMaterialInTheStockAndShowsTheStoredFields) {
    // Replaces the files SetUp wrote, before the window opens. The stored cost of 99 matches no
    // sum of the stock prices, so a cost that was merely copied would show.
    writeCatalogue({products[0],
                    {.barcode = "9", .category = "礼品", .name = "礼盒", .spec = "大", .cost = "99", .list = "20",
                     .sold = "7", .remark = "节日", .deadline = "2026年9月9日", .picture = "box.bmp",
                     .links = {"饮料可乐600ml", "饮料可乐1L", "散装糖"}},
                    products[2]});
    // The first and third items share the link 饮料可乐600ml, at 2.5 and 3. The second has no name, so
    // its link is 散装 and 糖 joined. Nothing answers to 饮料可乐1L.
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "2.5", .quantity = "7"},
                {.barcode = "5", .category = "散装", .name = "", .spec = "糖", .price = "1"},
                {.barcode = "6", .category = "饮料", .name = "可乐", .spec = "600ml", .price = "3", .quantity = "9"}});
    出售设定& w = openModifyTab();

    // Two batches: the first in the stock.  A link to a stock item that is
    // gone: an empty row.  A stock item without a name: no remove mark.
    EXPECT_EQ(w.库存进价[0].Caption(), "2.5");
    EXPECT_EQ(w.库存量[0].Caption(), "7");
    EXPECT_EQ(w.移除商品[0].Tag(), "1");
    EXPECT_TRUE(w.移除商品[0].Visible());
    // The row of the missing item stays in its place: the third link is still shown in row 2 and
    // does not move up.
    EXPECT_EQ(w.库存量[1].Tag(), "");
    EXPECT_FALSE(w.移除商品[1].Visible());
    EXPECT_EQ(w.库存量[2].Tag(), "散装糖");
    EXPECT_EQ(w.库存进价[2].Caption(), "1");
    EXPECT_FALSE(w.移除商品[2].Visible());
    // The sum is row 0 alone; the nameless item in row 2 shows its price of 1 but is not counted.
    EXPECT_EQ(w.出售成本.Caption(), "共计成本 2.5");  // the recount, not the stored 99

    EXPECT_EQ(w.条码编号.Text(), "9");
    EXPECT_EQ(w.商品名称.Text(), "礼盒");
    EXPECT_EQ(w.规格名称.Text(), "大");
    EXPECT_EQ(w.定价.Text(), "20");
    EXPECT_EQ(w.卖出数量.Text(), "7");
    EXPECT_TRUE(w.卖出改窗.Visible());
    EXPECT_EQ(w.备注.Text(), "节日");
    EXPECT_EQ(w.图档名称.Text(), "box.bmp");
    EXPECT_EQ(w.出售期限.Text(), "2026年9月9日");
    EXPECT_TRUE(w.查询种类.Visible());
}

// ---- Delete ----

TEST_F(SavingTest, DeletingAsksFirstAndRewritesTheFileWithoutTheProduct) {
    // The first line as an add writes it: the cost bare.
    const std::string added = "\"1\",\"饮料\",\"可乐\",\"600ml\",12.5,\"5\",\"\",\"\",\"\",\"\",\"\",\"\","
                              "\"2026年1月1日\",\"\",\"\"," + linksOf("饮料可乐600ml") + "\r\n";
    // Written as raw bytes because the file mixes the two forms of a line: a bare cost as an add
    // leaves it, and the helper's own form. The delete must keep the bare one as it is.
    folder.writeBytes(kCatalogueFile, gbk(added + test::catalogueLine({.barcode = "2", .category = "零食",
                                                                        .name = "薯片", .list = "6"})));
    出售设定& w = openLoaded();
    showList(w);
    clickItem(w.查询清单, 1);  // 薯片
    ASSERT_TRUE(w.删除.Enabled());
    const std::string before = catalogueBytes();

    messages.expect("确定删除 薯片 的资料吗?", MsgAnswer::No);
    click(w.删除);
    EXPECT_EQ(catalogueBytes(), before);
    const MessageRequest& asked = messages.shown().back();
    EXPECT_EQ(asked.title, "删除资料");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    EXPECT_FALSE(w.读取档案.Enabled());

    messages.expect("确定删除 薯片 的资料吗?", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(catalogueBytes(), gbk(added)) << "the product left is written back as it was read";
    // The two messages are the two questions, the one answered No and the one answered Yes.
    EXPECT_EQ(messages.shown().size(), 2u);  // no completion box
    EXPECT_EQ(w.查询清单.ListCount(), 0);
    EXPECT_TRUE(w.读取档案.Enabled());
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_FALSE(w.功能选项[2].Enabled());  // the rows moved under the old number

    // The load fills the table and the sort then builds the list from it; both have to run, in
    // this order, before a line can be clicked again.
    w.读取档案.fire();
    w.自动排列.fire();
    clickItem(w.查询清单, 1);
    messages.expect("确定删除 可乐 的资料吗?", MsgAnswer::Yes);
    click(w.删除);
    // Deleting the last product leaves an empty file, not a missing one.
    EXPECT_TRUE(folder.exists(kCatalogueFile));
    EXPECT_EQ(catalogueBytes(), "");
}

TEST_F(SavingTest, AFailedDeleteLeavesTheFileWholeAndTheListAsItWas) {
    writeCatalogue({{.barcode = "1", .category = "饮料", .name = "可乐"},
                    {.barcode = "2", .category = "零食", .name = "薯片"}});
    出售设定& w = openLoaded();
    showList(w);
    clickItem(w.查询清单, 1);
    const std::string before = catalogueBytes();
    {
        test::CatalogueWritesFail failing;
        // Two messages are expected in turn: the question, answered Yes so that the write is tried
        // at all, then the error.
        messages.expect("确定删除", MsgAnswer::Yes).expect("无法写入档案");
        click(w.删除);
    }
    EXPECT_EQ(catalogueBytes(), before);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    // The heading and both products are still listed.
    EXPECT_EQ(w.查询清单.ListCount(), 3);
    EXPECT_TRUE(w.删除.Enabled());
    EXPECT_FALSE(w.读取档案.Enabled());
    EXPECT_EQ(catalogueCount, 2);
}

// ---- Cancel ----

TEST_F(SavingTest, CancelClosesTheEntryPanelAndClearsTheTabs) {
    出售设定& w = readyToSave();
    // Shown by hand first, so that finding it hidden below is the work of the cancel.
    w.数字框.setVisible(true);
    click(w.商品取消);
    EXPECT_FALSE(w.增加.Visible());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.清单阴影[0].Visible());
    EXPECT_FALSE(w.功能选项[1].Value());
    EXPECT_EQ(w.物品类别.Text(), "");
    EXPECT_EQ(w.规格名称.Text(), "");
    EXPECT_EQ(w.定价.Text(), "5");  // kept until the next reset
}

// ---- As a user goes ----

TEST_F(SavingTest, AProductIsAddedChosenChangedAndDeletedThroughTheWindow) {
    writeStock({kCola});
    主视窗& main = start();
    forms::testing::mouseDown(main.出售功能);
    mouseUp(main.出售功能);
    出售设定& w = forms::the<出售设定>();
    EXPECT_FALSE(w.功能选项[0].Enabled());

    click(w.功能选项[1]);
    w.恢复预设.fire();
    doubleClickItem(w.库存清单, 1);
    click(w.定价);
    forms::testing::typeText(w, "3\r");
    EXPECT_EQ(w.ActiveControl(), &w.商品储存);
    messages.expect("完成资料纪录");
    click(w.商品储存);
    // The first %s takes the cost together with any quotes it has, the second the list price,
    // which is quoted here.
    const std::string line = "\"690001\",\"饮料\",\"可乐\",\"600ml\",%s,\"%s\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"," +
                             linksOf("饮料可乐600ml") + "\r\n";
    auto expected = [&line](const char* cost, const char* price) {
        std::string text = line;
        // Each replace finds the first %s still left, so the cost has to go in before the price.
        text.replace(text.find("%s"), 2, cost);
        text.replace(text.find("%s"), 2, price);
        return gbk(text);
    };
    EXPECT_EQ(catalogueBytes(), expected("12.5", "3"));
    w.恢复预设.fire();
    w.读取档案.fire();

    click(w.功能选项[0]);
    w.读取档案.fire();
    w.自动排列.fire();
    clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    w.恢复预设.fire();
    EXPECT_EQ(w.定价.Text(), "3");
    click(w.定价);
    forms::testing::typeText(w, "4.5\r");
    EXPECT_EQ(w.ActiveControl(), &w.商品修改);
    messages.expect("完成资料修改");
    click(w.商品修改);
    // The same product after the change: the price is now 4.5, and the cost 12.5, bare after the
    // add, is in quotes once the row was loaded and rewritten.
    EXPECT_EQ(catalogueBytes(), expected("\"12.5\"", "4.5"));

    w.读取档案.fire();
    w.自动排列.fire();
    clickItem(w.查询清单, 1);
    messages.expect("确定删除 可乐 的资料吗?", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(catalogueBytes(), "");
}

}  // namespace
}  // namespace tallyro
