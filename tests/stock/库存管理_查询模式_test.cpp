// The quick and detailed query modes: the detailed layout beside the query
// panel, the panel's lists filled afresh, a second press that changes
// nothing, and the way back to the quick mode with its panes and handles.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"
#include "stores/settings_store.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseMove;
using forms::testing::typeInto;
using test::Stock;

const std::vector<Stock> kStock = {
    {.category = "B", .name = "b1", .price = "1", .quantity = "1"},
    {.category = "A", .name = "a1", .price = "2", .quantity = "1"},
    {.category = "B", .name = "b2", .price = "3", .quantity = "1"},
    {.category = "C", .name = "c1", .price = "4", .quantity = "1"},
};

class StockQueryModeTest : public test::StockWindowTest {
protected:
    static PaneBox placeOf(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    static std::vector<forms::Image*> handles(库存管理& w) {
        return {&w.高调整A, &w.宽调整A, &w.宽调整B, &w.高调整B};
    }
    // The panes as the quick mode places them from the stored positions,
    // fitted into the frame (the layouts below leave the stock list wider
    // than its heading row).
    static void expectQuickPanes(库存管理& w, const std::string& stored) {
        StockPanes expected = designPanes();
        applyStoredPositions(expected, stored);
        fitPanes(expected, {w.选项框.Width(), w.选项框.Height(), 0});
        EXPECT_EQ(placeOf(w.种类清单窗), expected.categoryPane);
        EXPECT_EQ(placeOf(w.名称清单窗), expected.namePane);
        EXPECT_EQ(placeOf(w.库存清单窗), expected.listPane);
        EXPECT_EQ(placeOf(w.宽调整A), expected.widthA);
        EXPECT_EQ(placeOf(w.高调整B), expected.heightB);
        EXPECT_EQ(w.快选名称.Width(), expected.nameListWidth);
        EXPECT_EQ(w.查询清单.Width(), expected.stockListWidth);
        for (forms::Image* handle : handles(w)) EXPECT_TRUE(handle->Visible());
    }
};

TEST_F(StockQueryModeTest, TheDetailedModeLaysThePanesBesideTheQueryPanel) {
    writeStock(kStock);
    库存管理& w = openList();
    w.选项框.setWidth(12000);
    w.数字框.setVisible(true);
    click(w.详细查询);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.快速查询.Tag(), "0");
    EXPECT_EQ(w.详细查询.Tag(), "1");
    EXPECT_EQ(placeOf(w.种类清单窗).left, 2880);
    EXPECT_EQ(placeOf(w.种类清单窗).width, 3615);
    EXPECT_EQ(placeOf(w.名称清单窗).left, 6630);
    EXPECT_EQ(placeOf(w.名称清单窗).width, 5370);
    EXPECT_EQ(w.快选名称.Width(), 5370);
    EXPECT_EQ(placeOf(w.库存清单窗).left, 2880);
    EXPECT_EQ(placeOf(w.库存清单窗).width, 9120);
    EXPECT_EQ(w.查询清单.Width(), 9120);
    for (forms::Image* handle : handles(w)) EXPECT_FALSE(handle->Visible());
    EXPECT_TRUE(w.查询视窗.Visible());
    EXPECT_GT(w.查询视窗.zIndex(), w.种类清单窗.zIndex());
    EXPECT_GT(w.查询视窗.zIndex(), w.库存清单窗.zIndex());
    EXPECT_TRUE(w.查询清单.Visible());
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[1].Picture()));
    EXPECT_EQ(w.queryKind, "NO");
    EXPECT_EQ(w.workingRowCount, 4) << "the rows are not touched";
}

TEST_F(StockQueryModeTest, TheCategoriesComeOnceInTheOrderOfTheirFirstRecord) {
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    EXPECT_EQ(lines(w.查询种类), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(w.查询种类.Text(), "请选择要查询的 种类");
    EXPECT_EQ(w.查询名称.ListCount(), 0);
    EXPECT_EQ(w.查询名称.Text(), "请先选择   种类↑");
    EXPECT_EQ(w.查询厂商.Text(), "请选择要查询的 厂商");
}

TEST_F(StockQueryModeTest, ASecondDetailedPressKeepsWhatWasTyped) {
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    typeInto(w.上下金额[1], "3");
    w.查询种类.setText("手写");
    w.查询种类.RemoveItem(0);
    click(w.详细查询);
    EXPECT_EQ(w.上下金额[1].Text(), "3");
    EXPECT_EQ(w.查询种类.Text(), "手写");
    EXPECT_EQ(lines(w.查询种类), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(w.workingRowCount, 3);
}

TEST_F(StockQueryModeTest, TheQuickModeKeepsTheResultAndBringsThePanesAndHandlesBack) {
    writeSettings({{settingsElement::stockWindowLayout, "3900 8160 4800 11760"}});
    读取设定资料();
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    chooseItem(w.查询种类, 0);
    ASSERT_EQ(w.workingRowCount, 2);
    mouseMove(w.快速查询);
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[0].Picture()));
    w.数字框.setVisible(true);
    click(w.快速查询);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.查询视窗.Visible());
    EXPECT_EQ(w.快速查询.Tag(), "1");
    EXPECT_EQ(w.详细查询.Tag(), "0");
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[1].Picture()));
    EXPECT_EQ(w.workingRowCount, 2);
    EXPECT_EQ(w.查询清单.ListCount(), 3);
    EXPECT_EQ(w.花费共计.Tag(), "4");
    EXPECT_EQ(w.数量共计.Tag(), "2");
    EXPECT_TRUE(w.返回二.Visible()) << "the way back to the full list stays";
    expectQuickPanes(w, "3900 8160 4800 11760");

    // Pressed again while it is on, it lays the panes out again.
    w.种类清单窗.setLeft(500);
    click(w.快速查询);
    expectQuickPanes(w, "3900 8160 4800 11760");
}

// Without stored positions the design places come back whole, not the
// detailed widths behind the restored handles.
TEST_F(StockQueryModeTest, WithoutStoredPositionsTheQuickModeTakesTheDesignPlaces) {
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    click(w.快速查询);
    expectQuickPanes(w, "");
}

TEST_F(StockQueryModeTest, ShowingTheStockAgainAfterTheDetailedModeTakesTheQuickPanes) {
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    click(w.功能选项[1]);
    click(w.功能选项[0]);
    EXPECT_FALSE(w.查询视窗.Visible());
    EXPECT_EQ(w.快速查询.Tag(), "1");
    expectQuickPanes(w, "");
}

TEST_F(StockQueryModeTest, HoverPicturesOfTheModeButtons) {
    writeStock(kStock);
    库存管理& w = openList();
    mouseMove(w.详细查询);
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[0].Picture()));
    mouseMove(w.选项框, 0, 0, 60, 7000);
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[1].Picture()));
    mouseMove(w.详细查询);
    click(w.详细查询);
    mouseMove(w.选项框, 0, 0, 60, 300);
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[0].Picture())) << "the mode that is on stays bright";
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[1].Picture()));
}

TEST_F(StockQueryModeTest, WithoutRecordsOnlyTheSupplierListIsFilled) {
    folder.writeBytes(kStockFile, "");
    库存管理& w = openLoaded();
    click(w.功能选项[0]);
    w.查询种类.AddItem("旧");
    click(w.详细查询);
    EXPECT_EQ(lines(w.查询种类), (std::vector<std::string>{"旧"}));
    EXPECT_TRUE(w.查询视窗.Visible());
}

}  // namespace
}  // namespace tallyro
