// A new purchase's rows: the new-purchase button, the supplier box of the
// address book's names by kind, the supply list of the picked supplier, and
// the rows a release on its lines adds to the grid.
#include <functional>

#include "purchases/进货商窗.h"

#include "purchase_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::Stock;

// The address book written in SetUp has two 厂商 names with a 客户 name between them, so a test that
// expects 甲厂 then 乙厂 checks both the filter by kind and that the order of the book is kept. A test
// that needs another book writes its own before it clicks.
class SupplyTest : public test::PurchaseWindowTest {
protected:
    void SetUp() override {
        PurchaseWindowTest::SetUp();
        writeAddressBook({{"厂商", "甲厂"}, {"客户", "丙客户"}, {"厂商", "乙厂"}, {"服务业", "丁修理"}});
    }
    // Copies the list out as plain strings, so that one comparison covers the count, the order and
    // the text of the lines.
    static std::vector<std::string> lines(const forms::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    // Copies all cells of one grid row, so a comparison also notices a cell that should have
    // stayed empty. Row 0 is the caption row; the purchases start at row 1.
    static std::vector<std::string> row(const 进货商窗& w, int r) {
        const EntryGridRow& cells = w.entryGrid[static_cast<std::size_t>(r)];
        return {cells.begin(), cells.end()};
    }
};

// ---- The new-purchase button ----

TEST_F(SupplyTest, TheNewPurchaseButtonOpensThePanelAndKeepsTheRowsEntered) {
    进货商窗& w = open();
    w.修改排列窗.setVisible(true);
    // Stale state on purpose: a wrong caption in row 0, which the button must write again, and one
    // purchase in row 1, which it must leave alone. The count of 2 is the caption row plus that
    // purchase.
    w.entryGrid[0][entryColumn::remove] = "旧";
    w.entryGrid[1][entryColumn::productName] = "已输入";
    w.entryRowCount = 2;
    // A supplier left from an earlier purchase; opening the panel has to empty the field and the
    // supply list with it.
    w.进货厂商2.setText("甲厂");
    mouseDown(w.新增进货钮);
    EXPECT_TRUE(shows(w.新增进货钮, "新增进货_凹"));
    EXPECT_TRUE(w.新增进货钮.Visible());  // so that its release reaches it
    mouseUp(w.新增进货钮);
    EXPECT_TRUE(shows(w.新增进货钮, "新增进货_凸"));
    EXPECT_TRUE(w.新进货窗.Visible());
    EXPECT_FALSE(w.年进货表上.Visible());
    EXPECT_FALSE(w.修改排列窗.Visible());
    EXPECT_EQ(w.进货厂商2.Text(), "");
    EXPECT_EQ(w.供货清单.ListCount(), 0);
    for (int c = 0; c < 15; ++c) EXPECT_EQ(cell(w, 0, c), kEntryGridCaptions[static_cast<std::size_t>(c)]);
    EXPECT_EQ(w.entryRowCount, 2);
    EXPECT_EQ(cell(w, 1, entryColumn::productName), "已输入");
}

TEST_F(SupplyTest, TheSupplierFieldTakesNoKey) {
    进货商窗& w = openEntry();
    w.进货厂商2.SetFocus();
    // The keys go to the window while the field has the focus, and the text stays empty: a
    // supplier gets in through the supplier box, not by typing.
    forms::testing::typeText(w, "甲厂");
    EXPECT_EQ(w.进货厂商2.Text(), "");
}

// ---- The supplier box ----

TEST_F(SupplyTest, TheSupplierBoxListsTheNamesOfTheChosenKind) {
    进货商窗& w = openEntry();
    // The click opens the box with the kind 厂商 already listed; the indexes 1 and 2 of 挑选厂商 then
    // switch to 客户 and 服务业, and index 0 goes back to 厂商.
    click(w.进货厂商2);
    ASSERT_TRUE(w.厂商框.Visible());
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"甲厂", "乙厂"}));
    click(w.挑选厂商[1]);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"丙客户"}));
    click(w.挑选厂商[2]);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"丁修理"}));
    // A customer picked is the purchase's supplier.
    clickItem(w.厂商清单, 0);
    EXPECT_EQ(w.进货厂商2.Text(), "丁修理");
    EXPECT_FALSE(w.厂商框.Visible());
    // The list has been filled for three kinds by now, yet the frame is still two drawing
    // operations: drawing it again must replace the old lines, not add to them.
    ASSERT_EQ(w.厂商框.drawOps().size(), 2u);
    EXPECT_EQ(w.厂商框.drawOps()[0].color, forms::rgb(0, 48, 166));
}

TEST_F(SupplyTest, AKindWithoutEntriesShowsTwoLinesThatCannotBePicked) {
    // Replaces the book from SetUp, so that the kind listed first, 厂商, has no entry at all.
    writeAddressBook({{"客户", "丙客户"}});
    进货商窗& w = openEntry();
    click(w.进货厂商2);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"查无进货厂商", "请至 通讯功能中增加"}));
    // Both lines are hints and not names. Picking either must leave the box open and the field
    // empty, or the hint text would become the supplier of a purchase.
    for (int i = 0; i < 2; ++i) {
        clickItem(w.厂商清单, i);
        EXPECT_TRUE(w.厂商框.Visible());
        EXPECT_EQ(w.进货厂商2.Text(), "");
    }
}

TEST_F(SupplyTest, WithoutAnAddressBookTheBoxOpensEmpty) {
    进货商窗& w = openEntry();
    // The file goes after the window has opened, so the empty list also shows that the click reads
    // the book afresh. No file gives no lines, unlike a book without the kind, which gives the two
    // hint lines.
    deleteFile(kAddressBookFile);
    click(w.进货厂商2);
    EXPECT_TRUE(w.厂商框.Visible());
    EXPECT_EQ(w.厂商清单.ListCount(), 0);
}

TEST_F(SupplyTest, ADamagedLastLineOfTheAddressBookIsLeftOut) {
    // The first record is complete and ends with a line break. The second breaks off inside its
    // fourth field, with the quote still open, and must not appear as a half-read name.
    folder.writeBytes(kAddressBookFile,
                      test::gbk("\"厂商\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"甲厂\",\"\",\"\",\"\",\"\",\"\",\"\",2,"
                          "\"\",\"\",\"\",\"\"\r\n\"厂商\",\"\",\"\",\"乙"));
    进货商窗& w = openEntry();
    click(w.进货厂商2);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"甲厂"}));
}

TEST_F(SupplyTest, ANameTooWideBesideTheScrollBarWidensTheBoxWhichNeverNarrows) {
    // A character is 200 twips wide here, so the twelve-character name takes 2400 and the
    // fourteen-character one 2800. The list needs 360 more than its widest name, and the box 240
    // more than the list.
    writeAddressBook({{"厂商", "十二个字的厂商名称好长啊"}, {"客户", "十四个字的客户名称真的好长啊"}, {"服务业", "短"}});
    进货商窗& w = openEntry();
    click(w.挑选厂商[2]);  // a short name: the design width stays
    EXPECT_EQ(w.厂商清单.Width(), 2520);
    EXPECT_EQ(w.厂商框.Width(), 2745);
    // 2400 alone would fit the design width of 2520, but 2400 + 360 = 2760 does not, so the list
    // grows to 2760 and the box to 3000.
    click(w.挑选厂商[0]);  // 2400 twips, cut by the scroll bar at 2520
    EXPECT_EQ(w.厂商清单.Width(), 2400 + 360);
    const auto findings = forms::testing::fitFindingsOf(w, {&w.厂商清单});
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    EXPECT_EQ(w.厂商框.Width(), 2400 + 360 + 240);
    click(w.挑选厂商[1]);  // 2800 twips
    EXPECT_EQ(w.厂商清单.Width(), 2800 + 360);
    EXPECT_EQ(w.厂商框.Width(), 2800 + 360 + 240);
    // At a box width of 2800 + 360 + 240 = 3400 the close button moves to 3025 and the frame is
    // drawn again out to 3385; left at their old places, both would stand inside the wider box.
    EXPECT_EQ(w.关闭视窗[3].Left(), w.厂商框.Width() - 375);
    ASSERT_EQ(w.厂商框.drawOps().size(), 2u);
    EXPECT_EQ(w.厂商框.drawOps()[0].x2, w.厂商框.Width() - 15);
    // The twelve-character name would need just 2760, but the list keeps the 3160 it has reached.
    click(w.挑选厂商[0]);
    EXPECT_EQ(w.厂商清单.Width(), 2800 + 360);
}

TEST_F(SupplyTest, TheBoxOpensUnderTheSupplierField) {
    进货商窗& w = openEntry();
    click(w.进货厂商2);
    // The field lies in the entry panel and the box in the window, so the panel's own offset has
    // to be added to that of the field.
    EXPECT_EQ(w.厂商框.Top(), w.新进货窗.Top() + w.进货厂商2.Top() + 360);
    EXPECT_EQ(w.厂商框.Left(), w.新进货窗.Left() + w.进货厂商2.Left());
    // In front of every control of the window but the title buttons and the
    // font size box that lies on their edge (its timer has no place among them).
    EXPECT_EQ(w.厂商框.zIndex() + 4, static_cast<int>(w.Controls().size()));
    EXPECT_GT(w.关闭区域.zIndex(), w.厂商框.zIndex());
    EXPECT_GT(w.文字大小.zIndex(), w.厂商框.zIndex());
}

TEST_F(SupplyTest, WithTheAssignmentPanelOpenTheBoxServesItsSupplierField) {
    进货商窗& w = open();
    w.修改排列窗.setVisible(true);
    // Called directly, with the assignment panel showing and the entry panel closed: which panel
    // is open decides where the box goes and which field receives the name.
    w.读取通讯簿();
    // Below the field's box, under its left edge.
    EXPECT_EQ(w.厂商框.Top(), w.修改排列窗.Top() + w.厂商选框.Top() + w.厂商选框.Height());
    EXPECT_EQ(w.厂商框.Left(), w.修改排列窗.Left() + w.厂商选框.Left());
    ASSERT_TRUE(w.储存灰.Visible());
    clickItem(w.厂商清单, 1);
    EXPECT_EQ(w.进货厂商.Text(), "乙厂");
    EXPECT_FALSE(w.储存灰.Visible());
    EXPECT_EQ(w.进货厂商2.Text(), "");
    EXPECT_FALSE(w.厂商框.Visible());
}

// However the entry panel closes (its close button, the yearly refresh
// that a settlement tick or a save ends with, the supplier assignment), the
// supplier box opened from its field goes with it instead of staying over
// the yearly view.
TEST_F(SupplyTest, ClosingTheEntryPanelClosesItsSupplierBox) {
    const struct { const char* way; std::function<void(进货商窗&)> close; } ways[] = {
        {"close button", [](进货商窗& w) { click(w.关闭视窗[4]); }},
        {"yearly refresh", [](进货商窗& w) { w.读取年资料(); }},
        {"supplier assignment", [](进货商窗& w) { click(w.查询库存); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        进货商窗& w = openEntry();
        click(w.进货厂商2);
        ASSERT_TRUE(w.厂商框.Visible());
        messages.allowUnexpected(true);  // the assignment says when no item needs a supplier
        way.close(w);
        EXPECT_FALSE(w.新进货窗.Visible());
        EXPECT_FALSE(w.厂商框.Visible());
        // Each way starts from a newly opened window, so a box left open by one cannot disturb the
        // next. The reference w must not be used after this call.
        reopen();
    }
}

// ---- The supply list ----

TEST_F(SupplyTest, TheSupplyListShowsEachItemOnceAndTheNewItem) {
    setStock({{.category = "饼干", .name = "苏打", .supplier = "乙厂"},
              {.category = "饮料", .name = "绿茶", .spec = "大瓶装的", .supplier = "甲厂"},
              {.category = "饮料", .name = "绿茶", .spec = "大瓶装的", .supplier = "甲厂"},
              {.category = "糖果", .name = "软糖", .supplier = "甲厂"}});
    进货商窗& w = openEntry();
    pickSupplier(w, "甲厂");
    EXPECT_EQ(lines(w.供货清单), (std::vector<std::string>{"【新增】进货商品", "饮料绿茶大瓶装的", "糖果软糖"}));
    EXPECT_EQ(w.供货清单.ItemData(0), 0);
    EXPECT_EQ(w.供货清单.ItemData(1), 1);
    EXPECT_EQ(w.供货清单.ItemData(2), 3);
    EXPECT_TRUE(w.供货清单.Visible());
    // The line 饮料绿茶大瓶装的 has 8 characters: 8 * 200 + 360 = 1960.
    EXPECT_EQ(w.供货清单.Width(), 8 * 200 + 360);  // the widest stock line, in 宋体 10
    // Stock row 0 is the supplier's: its item first, the new item second.
    pickSupplier(w, "乙厂");
    // The line of stock row 0 and the new item can both carry 0 as ItemData, so their order in the
    // list matters here.
    EXPECT_EQ(lines(w.供货清单), (std::vector<std::string>{"饼干苏打", "【新增】进货商品"}));
    // Four characters would need 800 + 360 = 1160. The list shrinks from 1960, but stops at its
    // least width of 1760.
    EXPECT_EQ(w.供货清单.Width(), 1400 + 360);  // never narrower
}

TEST_F(SupplyTest, TheSupplyListOpensDownWhileThePointerIsOnIt) {
    setStock({{.category = "饮料", .name = "绿茶", .supplier = "甲厂"}});
    进货商窗& w = openEntry();
    mouseMove(w.供货清单);  // an empty list stays as it is
    EXPECT_EQ(w.供货清单.Height(), 420);
    pickSupplier(w, "甲厂");
    mouseMove(w.供货清单);
    // Opened, the list reaches down the entry panel, and its Tag turns from "0" to "1" to mark
    // that. Moving over the panel, the viewport or the grid closes it to 420 again, and each of
    // the three is tried.
    EXPECT_EQ(w.供货清单.Height(), w.新进货窗.Height() - 720);
    EXPECT_EQ(w.供货清单.Tag(), "1");
    mouseMove(w.新进货窗, 0, 0, 200, 300);
    EXPECT_EQ(w.供货清单.Height(), 420);
    EXPECT_EQ(w.供货清单.Tag(), "0");
    mouseMove(w.供货清单);
    mouseMove(w.限制范围, 0, 0, 9000, 6000);
    EXPECT_EQ(w.供货清单.Height(), 420);
    mouseMove(w.供货清单);
    // The grid shows once it holds a purchase, so a line is added before the pointer can move over
    // it.
    addSupplyLine(w, 1);
    mouseMove(w.出售表格, 0, 0, 30, 30);
    EXPECT_EQ(w.供货清单.Height(), 420);
    EXPECT_EQ(w.供货清单.Tag(), "0");
}

TEST_F(SupplyTest, AStockItemsLineAddsItsRowAndTheNewItemAnEmptyOne) {
    setStock({{.category = "饼干", .supplier = "乙厂"},
              {.barcode = "471", .category = "饮料", .name = "绿茶", .spec = "大", .price = "12.5",
               .quantity = "30", .low = "5", .produced = "2026年1月1日", .shelfLife = "6个月",
               .reminder = "1", .supplier = "甲厂", .remark = "旧备注"}});
    进货商窗& w = openEntry();
    pickSupplier(w, "甲厂");
    ASSERT_TRUE(w.进货储存_遮.Visible());
    addSupplyLine(w, 1);
    // The row takes barcode, names, spec, price, shelf life, reminder and low limit from the
    // stock. The 30 in stock, the production date and the old remark stay out, since they belong
    // to earlier goods: quantity starts at 0.
    EXPECT_EQ(row(w, 1), (std::vector<std::string>{" ╳", "甲厂", "471", "饮料", "绿茶", "大", "12.5", "0",
                                                   "0", "月结", "2026年12月12日", "", "6个月", "提醒", "",
                                                   "5"}));
    EXPECT_EQ(w.entryRowCount, 2);
    EXPECT_FALSE(w.进货储存_遮.Visible());
    EXPECT_TRUE(w.出售表格.Visible());
    // Each row is 255 high and the border adds 30: the caption row and one purchase give 540.
    EXPECT_EQ(w.出售表格.Height(), 255 * 2 + 30);
    addSupplyLine(w, 0);
    // The new item takes over just the supplier; the price starts at 0 and the reminder at 不提醒, to
    // be filled in by hand.
    EXPECT_EQ(row(w, 2), (std::vector<std::string>{" ╳", "甲厂", "", "", "", "", "0", "0", "0", "月结",
                                                   "2026年12月12日", "", "", "不提醒", "", ""}));
    EXPECT_EQ(w.entryRowCount, 3);
}

TEST_F(SupplyTest, ReleasingOnTheListClosesThePopUpsAndWithoutALineAddsNothing) {
    进货商窗& w = openEntry();
    showEntryPopups(w);
    // No supplier was picked, so the list has no line to release on. The pop-ups must close all
    // the same, and the count stays at 1, the caption row.
    mouseUp(w.供货清单);
    EXPECT_FALSE(anyEntryPopupShown(w));
    EXPECT_EQ(w.entryRowCount, 1);
}

TEST_F(SupplyTest, TheGridHoldsAtMost998PurchaseRows) {
    进货商窗& w = openEntry();
    pickSupplier(w, "甲厂");
    // 997 purchases and the caption row make 998 rows. One more gives 999, whose last index is
    // 998; the line after that is refused with the message and changes neither the count nor the
    // height.
    fillGrid(w, 997);
    addSupplyLine(w, 0);
    EXPECT_EQ(w.entryRowCount, 999);
    EXPECT_EQ(cell(w, 998, entryColumn::supplier), "甲厂");
    messages.expect("抱歉进货表格只能记录 999 进货资料，请先储存，再继续其他商品进货");
    addSupplyLine(w, 0);
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(w.entryRowCount, 999);
    EXPECT_EQ(w.出售表格.Height(), 255.0 * 999 + 30);
}

}  // namespace
}  // namespace tallyro
