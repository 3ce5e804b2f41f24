// The stock window's dashboard: the lowest stocks with their restock
// buttons, the nearest expiries, the totals, the widening for long names,
// the hover highlight and the restock panel.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;
using test::Stock;

class DashboardTest : public test::StockWindowTest {
protected:
    // Gives each filled row as name:quantity:tag. The tag is the record's index in the stock, not
    // the row's place in the table, and this is how a restock button finds its record.
    std::vector<std::string> lowStockRows(const 库存管理& w) {
        std::vector<std::string> rows;
        for (int i = 0; i < 16; ++i)
            if (!w.排名库存[i].Caption().empty())
                rows.push_back(w.排名库存[i].Caption() + ":" + w.排名数量[i].Caption() + ":" +
                               w.补货按钮[i].Tag());
        return rows;
    }
};

TEST_F(DashboardTest, TheLowestStocksTiesInFileOrderWithTheirRestockButtons) {
    writeStock({{.name = "三", .quantity = "3"}, {.name = "零甲", .quantity = "0"},
                {.name = "零乙", .quantity = ""}, {.name = "七", .quantity = "7"}});
    库存管理& w = openLoaded();
    // An empty quantity counts and is shown as 0, so 零乙 ties with 零甲 and follows it because it
    // comes later in the file. The tags 1, 2, 0, 3 are their places in that file.
    EXPECT_EQ(lowStockRows(w), (std::vector<std::string>{"零甲:0:1", "零乙:0:2", "三:3:0", "七:7:3"}));
    for (int i = 0; i < 16; ++i) {
        // Rows without a record must hide their button and carry no tag, so that no button points
        // to a record that is not there.
        EXPECT_EQ(w.补货按钮[i].Visible(), i < 4) << i;
        EXPECT_EQ(w.补货按钮[i].Tag().empty(), i >= 4) << i;
    }
    EXPECT_FALSE(w.自动计算.Enabled());
}

TEST_F(DashboardTest, OfSeventeenZerosTheFirstSixteen) {
    std::vector<Stock> stock;
    // One more than the table's sixteen rows, all equal, so only the file order can decide that
    // 品16 is the one left out.
    for (int k = 0; k < 17; ++k) stock.push_back({.name = "品" + std::to_string(k), .quantity = "0"});
    writeStock(stock);
    库存管理& w = openLoaded();
    EXPECT_EQ(w.排名库存[0].Caption(), "品0");
    EXPECT_EQ(w.排名库存[15].Caption(), "品15");
    EXPECT_EQ(w.补货按钮[15].Tag(), "15");
}

TEST_F(DashboardTest, FractionsAreListedInTheirPlace) {
    writeStock({{.name = "半", .quantity = "0.5"}, {.name = "三", .quantity = "3"}, {.name = "七", .quantity = "7"}});
    库存管理& w = openLoaded();
    // A quantity of 0.5 keeps its fraction both in the sort and in the caption.
    EXPECT_EQ(lowStockRows(w), (std::vector<std::string>{"半:0.5:0", "三:3:1", "七:7:2"}));
}

TEST_F(DashboardTest, TheExpiryTableCountsTheDaysLeftFromToday) {
    // The days left depend on today, so the clock is fixed before the window opens and calculates
    // them.
    test::setFixedClock(2008, 7, 31);
    writeStock({
        {.category = "饼", .name = "一年", .quantity = "1", .produced = "2008年1月31日", .shelfLife = "1年"},
        {.category = "奶", .name = "今天", .quantity = "1", .produced = "2008年1月31日", .shelfLife = "6个月"},
        {.category = "糖", .name = "二月", .quantity = "1", .produced = "2008年8月31日", .shelfLife = "6个月"},
        {.category = "奶", .name = "过期", .quantity = "1", .produced = "2008年7月21日", .shelfLife = "7天"},
        {.category = "米", .name = "无限", .quantity = "1", .produced = "2008年1月1日", .shelfLife = "无限"},
        {.category = "米", .name = "无日", .quantity = "1", .produced = "", .shelfLife = "1年"},
        {.category = "米", .name = "两周", .quantity = "1", .produced = "2008年7月1日", .shelfLife = "2周"},
        {.category = "米", .name = "坏日", .quantity = "1", .produced = "2008年2月30日", .shelfLife = "7天"},
    });
    库存管理& w = openLoaded();
    std::vector<std::string> rows;
    for (int i = 0; i < 16; ++i)
        if (!w.排名名称[i].Caption().empty())
            rows.push_back(w.排名种类[i].Caption() + " " + w.排名名称[i].Caption() + " " + w.排名期限[i].Caption());
    // Sorted by days left, with expired goods first. 31 August plus 6 months ends on 28 February,
    // the last day of that month, 212 days away; 21 July plus 7 days was 3 days ago. Records with
    // 无限, no date, an impossible date or a life in weeks are left out.
    EXPECT_EQ(rows, (std::vector<std::string>{"奶 过期 -3天", "奶 今天 0天", "饼 一年 184天", "糖 二月 212天"}));
    EXPECT_EQ(w.排名期限[4].Caption(), "");
}

// A category of ten characters and a name of twelve: each column starts a
// gap of 240 after the widest text before it (the screen may draw a text a
// few pixels wider than it measures), and the table grows with them.
TEST_F(DashboardTest, TheExpiryColumnsMakeRoomForLongCategoriesAndNames) {
    test::setFixedClock(2008, 7, 31);
    writeStock({
        {.category = "进口高端休闲食品礼盒", .name = "特级原味综合坚果精装礼盒", .quantity = "1",
         .produced = "2008年7月21日", .shelfLife = "7天"},
        {.category = "饼", .name = "一年", .quantity = "1", .produced = "2008年1月31日", .shelfLife = "1年"},
    });
    库存管理& w = openLoaded();
    ASSERT_EQ(w.排名种类[0].Caption(), "进口高端休闲食品礼盒");
    // The pane is checked together with its direct children, so both a text cut off by its label
    // and one running past the pane can be found.
    std::vector<const forms::Control*> table = {&w.保质表窗};
    for (const forms::Control* child : w.保质表窗.Controls()) table.push_back(child);
    const auto findings = forms::testing::fitFindingsOf(w, table);
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    EXPECT_GE(w.排名名称[0].Left(), w.排名种类[0].Left() + w.排名种类[0].Width() + 240);
    EXPECT_GE(w.排名期限[0].Left(), w.排名名称[0].Left() + w.排名名称[0].Width() + 240);
    EXPECT_EQ(w.说明文字[3].Left(), w.排名名称[0].Left()) << "the heading over its column";
    EXPECT_EQ(w.说明文字[2].Left(), w.排名期限[0].Left());
    EXPECT_LE(w.排名期限[0].Left() + w.排名期限[0].Width(), w.线框[2].Width());
    EXPECT_EQ(w.保质表窗.Width(), w.线框[0].Width() + 30);

    // The second stock has only short texts, to show that the columns shrink back and do not keep
    // the widest layout seen so far.
    writeStock({{.category = "饼", .name = "一年", .quantity = "1", .produced = "2008年1月31日", .shelfLife = "1年"}});
    w.读取档案.setEnabled(true);
    // Fired by hand in this order: the table is calculated from the stock in memory, so the file
    // has to be read first.
    w.读取档案.fire();
    w.自动计算.fire();
    EXPECT_EQ(w.排名名称[0].Left(), 2160) << "short texts: the design columns";
    EXPECT_EQ(w.排名期限[0].Left(), 5220);
    EXPECT_EQ(w.保质表窗.Width(), 6375);
}

TEST_F(DashboardTest, TheTotalsAndTheirShadows) {
    writeStock({{.name = "甲", .price = "2.5", .quantity = "4"}, {.name = "乙", .price = "0.1", .quantity = "3"}});
    库存管理& w = openLoaded();
    EXPECT_EQ(w.总数量.Tag(), "7");
    // The sum of price times quantity: 2.5 x 4 + 0.1 x 3 = 10.3. The tag must hold exactly this
    // text, without a rounding remainder.
    EXPECT_EQ(w.总进货.Tag(), "10.3");
    EXPECT_EQ(w.总数量.Caption(), "库存总数量 : 7");
    EXPECT_EQ(w.总进货.Caption(), "全部进价金额 : 10.3");
    EXPECT_EQ(w.总数量2.Caption(), w.总数量.Caption());
    EXPECT_EQ(w.总进货2.Caption(), w.总进货.Caption());
    // The second total follows the first by its actual width, and each shadow follows its label 10
    // to the right, so longer figures move all of them.
    EXPECT_EQ(w.总进货.Left(), w.总数量.Left() + w.总数量.Width() + 240);
    EXPECT_EQ(w.总数量2.Left(), w.总数量.Left() + 10);
    EXPECT_EQ(w.总进货2.Left(), w.总进货.Left() + 10);
    EXPECT_EQ(w.线框[23].Width(), w.总进货.Left() + w.总进货.Width());
}

TEST_F(DashboardTest, ALongNameWidensTheTableAndMovesTheExpiryTable) {
    writeStock({{.name = "短", .quantity = "1"}});
    库存管理& w = openLoaded();
    // The design widths, taken with a short name for comparison with the widened table below.
    EXPECT_EQ(w.数量表窗.Width(), 4695);
    EXPECT_EQ(w.保质表窗.Left(), 4920);

    writeStock({{.name = "特别长的商品名称特别长的商品名称特别长的商品名称", .quantity = "1"}});
    w.读取档案.setEnabled(true);
    w.读取档案.fire();
    w.自动计算.fire();
    const double widest = w.排名库存[0].Width();
    // Names up to 2640 wide fit the design, and the sums below then give its width: 2640 + 360 =
    // 3000, + 900 = 3900, + 765 = 4665, + 30 = 4695. The test needs a wider name, or it would
    // prove nothing.
    ASSERT_GT(widest, 2640);
    const double nameEdge = widest + 360, quantityEdge = nameEdge + 900;
    EXPECT_EQ(w.数量线条.X1(), nameEdge);
    EXPECT_EQ(w.数量线条.X2(), nameEdge);
    EXPECT_EQ(w.说明文字[1].Left(), nameEdge + 60);
    EXPECT_EQ(w.数量线条2.X1(), quantityEdge);
    EXPECT_EQ(w.说明文字[6].Left(), quantityEdge + 60);
    // Quantities are aligned to the right, 240 before the column's edge, so each label's place
    // depends on its own width.
    EXPECT_EQ(w.排名数量[0].Left(), quantityEdge - w.排名数量[0].Width() - 240);
    // The button of an empty row moves as well, so it is in place when a later calculation shows
    // it.
    EXPECT_EQ(w.补货按钮[7].Left(), quantityEdge + 15);
    EXPECT_EQ(w.数量表框[18].Width(), quantityEdge + 15 + 735 + 15);
    EXPECT_EQ(w.数量表窗.Width(), quantityEdge + 15 + 735 + 15 + 30);
    EXPECT_EQ(w.说明文字[22].Left(), (w.数量表窗.Width() - w.说明文字[22].Width()) / 2);
    EXPECT_EQ(w.说明文字[0].Left(), (nameEdge - w.说明文字[0].Width()) / 2);
    // The expiry table follows the right edge of the widened one at a gap of 120, so the two
    // cannot overlap.
    EXPECT_EQ(w.保质表窗.Left(), w.数量表窗.Left() + w.数量表窗.Width() + 120);
}

TEST_F(DashboardTest, HoveringARestockButtonHighlightsItsName) {
    writeStock({{.name = "甲", .quantity = "1"}, {.name = "乙", .quantity = "2"}});
    库存管理& w = openLoaded();
    mouseMove(w.补货按钮[1]);
    EXPECT_TRUE(w.排名库存[1].FontBold());
    EXPECT_EQ(w.排名库存[1].ForeColor(), forms::rgb(0, 0, 255));
    EXPECT_FALSE(w.排名库存[0].FontBold());
    EXPECT_EQ(w.排名库存[0].ForeColor(), forms::rgb(192, 0, 0));
    EXPECT_EQ(w.操纵说明1.Caption(), "滑鼠点击 进行快速 补货记录 (建议从第一项开始补货，若不再出售建议删除)");
    // Going straight to another button must also take the highlight off the first, so at most one
    // name is marked.
    mouseMove(w.补货按钮[0]);
    EXPECT_FALSE(w.排名库存[1].FontBold());
    EXPECT_TRUE(w.排名库存[0].FontBold());

    // Emptied first, so that a hint written by the next move would be noticed.
    w.操纵说明1.setCaption("");
    w.补货按钮[2].setVisible(true);  // a row without a name highlights nothing
    mouseMove(w.补货按钮[2]);
    EXPECT_FALSE(w.排名库存[0].FontBold());
    EXPECT_EQ(w.操纵说明1.Caption(), "");

    mouseMove(w.补货按钮[1]);
    // Moving onto the table itself, off the buttons, is what removes the highlight; the hint stays
    // as it was.
    mouseMove(w.数量表窗, 0, 0, 60, 5800);
    EXPECT_FALSE(w.排名库存[1].FontBold());
    EXPECT_EQ(w.排名库存[1].ForeColor(), forms::rgb(192, 0, 0));
    EXPECT_EQ(w.操纵说明1.Caption(), "");
}

TEST_F(DashboardTest, ARestockButtonOpensThePanelForItsRecord) {
    writeStock({{.name = "甲", .quantity = "5"}, {.name = "乙", .quantity = "2"}, {.name = "丙", .quantity = "9"}});
    库存管理& w = openLoaded();
    // Turns the working rows 0, 1, 2 into 2, 1, 0. The buttons go by record index, so the panel
    // must look the record up in these rows and not take its row in the table.
    std::reverse(w.workingRows.begin(), w.workingRows.begin() + w.workingRowCount);  // as a sort leaves them
    // Ticked beforehand to show that opening the panel clears the choice left from an earlier use.
    w.捕货方式[0].setValue(true);
    mouseMove(w.补货按钮[0]);
    click(w.补货按钮[0]);  // 乙, record 1
    EXPECT_TRUE(w.补货窗.Visible());
    // The panel's tag holds the record's index in the stock, while selectedRow holds its position
    // in the working rows. Record 1 is in the middle of the three, so both are 1 here.
    EXPECT_EQ(w.补货窗.Tag(), "1");
    EXPECT_EQ(w.selectedRow, 1);
    EXPECT_EQ(w.补货窗.Width(), 2115);
    EXPECT_EQ(w.补货窗.Left(), w.数量表窗.Left() + w.数量表窗.Width() - 60);
    EXPECT_EQ(w.补货窗.Top(), w.补货按钮[0].Top() + w.数量表窗.Top() - 300);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.捕货方式[i].Value());
    EXPECT_FALSE(w.排名库存[0].FontBold());

    w.workingRowCount = 1;  // a query left only record 2
    // Both are enabled by hand so that the checks below prove the click disables them.
    w.功能选项[2].setEnabled(true);
    w.删除.setEnabled(true);
    click(w.补货按钮[1]);  // 甲, record 0, outside the working rows
    EXPECT_EQ(w.补货窗.Tag(), "0");
    // Record 0 is no longer among the working rows, so nothing is selected and the actions on a
    // selected row are disabled. The panel still opens for the record, because its tag does not
    // depend on the query.
    EXPECT_EQ(w.selectedRow, -1);
    EXPECT_FALSE(w.功能选项[2].Enabled());
    EXPECT_FALSE(w.删除.Enabled());
}

}  // namespace
}  // namespace tallyro
