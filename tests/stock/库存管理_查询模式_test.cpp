// The quick and detailed query modes: the detailed layout beside the query
// panel, the panel's lists filled afresh, a second press that changes
// nothing, and the way back to the quick mode with its panes and handles.
#include "stock/库存管理.h"

#include "frame/P_列印.h"
#include "stock_window_fixture.h"
#include "stores/settings_store.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::clickWhereShown;
using forms::testing::frontmostAtCentre;
using forms::testing::mouseMove;
using forms::testing::placeOf;
using forms::testing::shownWhole;
using forms::testing::typeInto;
using test::Stock;

// Category B comes twice with A between, so merging and order can both be seen. The prices rise
// from 1 to 4 in record order, which a descending sort has to turn round; the quantities are all
// 1.
const std::vector<Stock> kStock = {
    {.category = "B", .name = "b1", .price = "1", .quantity = "1"},
    {.category = "A", .name = "a1", .price = "2", .quantity = "1"},
    {.category = "B", .name = "b2", .price = "3", .quantity = "1"},
    {.category = "C", .name = "c1", .price = "4", .quantity = "1"},
};

// Compares the panes with places worked out by the same layout functions the quick mode relies on,
// and keeps the four drag handles together, since they show and hide as one.
class StockQueryModeTest : public test::StockWindowTest {
protected:
    static PaneBox paneOf(const forms::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    static std::vector<forms::Image*> handles(库存管理& w) {
        return {&w.高调整A, &w.宽调整A, &w.宽调整B, &w.高调整B};
    }
    // The panes as the quick mode places them from the stored positions,
    // fitted into the frame (the layouts below leave the stock list wider
    // than its heading row).
    static void expectQuickPanes(库存管理& w, const std::string& stored) {
        // The order matters: the design places come first, the stored positions go over them, and
        // the result is then fitted to the frame's present size. The frame is read from the
        // window, so the check holds for other window sizes.
        StockPanes expected = designPanes();
        applyStoredPositions(expected, stored);
        fitPanes(expected, {w.选项框.Width(), w.选项框.Height(), 0});
        EXPECT_EQ(paneOf(w.种类清单窗), expected.categoryPane);
        EXPECT_EQ(paneOf(w.名称清单窗), expected.namePane);
        EXPECT_EQ(paneOf(w.库存清单窗), expected.listPane);
        EXPECT_EQ(paneOf(w.宽调整A), expected.widthA);
        EXPECT_EQ(paneOf(w.高调整B), expected.heightB);
        EXPECT_EQ(w.快选名称.Width(), expected.nameListWidth);
        EXPECT_EQ(w.查询清单.Width(), expected.stockListWidth);
        // The detailed mode hides the handles, so coming back has to show them again as well as
        // move them.
        for (forms::Image* handle : handles(w)) EXPECT_TRUE(handle->Visible());
    }
};

TEST_F(StockQueryModeTest, TheDetailedModeLaysThePanesBesideTheQueryPanel) {
    writeStock(kStock);
    库存管理& w = openList();
    // A fixed frame width makes the places below exact numbers.
    w.选项框.setWidth(12000);
    w.数字框.setVisible(true);
    click(w.详细查询);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.快速查询.Tag(), "0");
    EXPECT_EQ(w.详细查询.Tag(), "1");
    // The panes start at 2880, to the right of the query panel. The category pane ends at 2880 +
    // 3615 = 6495, a gap of 135 follows, and the name pane runs from 6630 to 6630 + 5370 = 12000,
    // the frame's edge.
    EXPECT_EQ(paneOf(w.种类清单窗).left, 2880);
    EXPECT_EQ(paneOf(w.种类清单窗).width, 3615);
    EXPECT_EQ(paneOf(w.名称清单窗).left, 6630);
    EXPECT_EQ(paneOf(w.名称清单窗).width, 5370);
    EXPECT_EQ(w.快选名称.Width(), 5370);
    // The stock list takes the whole width beside the panel: 2880 + 9120 = 12000. The list inside
    // is as wide as its pane.
    EXPECT_EQ(paneOf(w.库存清单窗).left, 2880);
    EXPECT_EQ(paneOf(w.库存清单窗).width, 9120);
    EXPECT_EQ(w.查询清单.Width(), 9120);
    for (forms::Image* handle : handles(w)) EXPECT_FALSE(handle->Visible());
    EXPECT_TRUE(w.查询视窗.Visible());
    // The panel must lie in front of the panes, or they could cover it where they overlap.
    EXPECT_GT(w.查询视窗.zIndex(), w.种类清单窗.zIndex());
    EXPECT_GT(w.查询视窗.zIndex(), w.库存清单窗.zIndex());
    EXPECT_TRUE(w.查询清单.Visible());
    // Picture 1 is that of a mode button that is off, picture 0 that of one that is on or under
    // the mouse.
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[1].Picture()));
    EXPECT_EQ(w.queryKind, "NO");
    EXPECT_EQ(w.workingRowCount, 4) << "the rows are not touched";
}

TEST_F(StockQueryModeTest, TheCategoriesComeOnceInTheOrderOfTheirFirstRecord) {
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    // The second B record adds no item, and the order is that of the records, not of the alphabet.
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
    // An upper bound of 3 leaves the prices 1, 2 and 3, which explains the three rows at the end.
    typeInto(w.上下金额[1], "3");
    // The text and the missing item B are marks made by hand. If the second press filled the lists
    // again, the text would be the prompt and B would be back.
    w.查询种类.setText("手写");
    w.查询种类.RemoveItem(0);
    click(w.详细查询);
    EXPECT_EQ(w.上下金额[1].Text(), "3");
    EXPECT_EQ(w.查询种类.Text(), "手写");
    EXPECT_EQ(lines(w.查询种类), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(w.workingRowCount, 3);
}

TEST_F(StockQueryModeTest, TheQuickModeKeepsTheResultAndBringsThePanesAndHandlesBack) {
    // The stored positions must be written and read in before the window opens and lays out its
    // panes.
    writeSettings({{settingsElement::stockWindowLayout, "3900 8160 4800 11760"}});
    读取设定资料();
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    // Item 0 is category B with the records b1 and b2.
    chooseItem(w.查询种类, 0);
    ASSERT_EQ(w.workingRowCount, 2);
    // The mouse over a mode that is off lights its button.
    mouseMove(w.快速查询);
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[0].Picture()));
    w.数字框.setVisible(true);
    click(w.快速查询);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.查询视窗.Visible());
    EXPECT_EQ(w.快速查询.Tag(), "1");
    EXPECT_EQ(w.详细查询.Tag(), "0");
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[1].Picture()));
    // The change of mode lays out panes but does not run or undo a query. The two rows stay with
    // their totals, 1 + 3 = 4 and 1 + 1 = 2, and the heading makes three lines.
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
    // The detailed mode has moved and widened the panes by now, so the quick mode cannot simply
    // leave them where they are.
    click(w.详细查询);
    click(w.快速查询);
    expectQuickPanes(w, "");
}

TEST_F(StockQueryModeTest, ShowingTheStockAgainAfterTheDetailedModeTakesTheQuickPanes) {
    writeStock(kStock);
    库存管理& w = openList();
    click(w.详细查询);
    // Going to another page and back is enough to end the detailed mode; no mode button is
    // pressed.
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
    // A move over the frame itself ends the hover, as the button gets no event of its own for it:
    // the detailed button is off, so it goes back to picture 1.
    mouseMove(w.选项框, 0, 0, 60, 7000);
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[1].Picture()));
    mouseMove(w.详细查询);
    click(w.详细查询);
    // The same kind of move as above, but now the detailed mode is on. The frame has to look at
    // the mode before it darkens a button; only the quick button gets picture 1.
    mouseMove(w.选项框, 0, 0, 60, 300);
    EXPECT_TRUE(w.详细查询.Picture().sameAs(w.详细查询图[0].Picture())) << "the mode that is on stays bright";
    EXPECT_TRUE(w.快速查询.Picture().sameAs(w.快速查询图[1].Picture()));
}

TEST_F(StockQueryModeTest, WithoutRecordsOnlyTheSupplierListIsFilled) {
    folder.writeBytes(kStockFile, "");
    库存管理& w = openLoaded();
    click(w.功能选项[0]);
    // An item put in by hand stands for old contents. With no records the press neither clears nor
    // fills the category list, so the item survives, yet the query panel still opens.
    w.查询种类.AddItem("旧");
    click(w.详细查询);
    EXPECT_EQ(lines(w.查询种类), (std::vector<std::string>{"旧"}));
    EXPECT_TRUE(w.查询视窗.Visible());
}

// ---- Both screen sizes ----

struct Screen {
    int width, height;
};
// 800 x 600 opens the window maximised (a frame of 11760 x 8310), 1280 x
// 1024 at 15000 x 10500 (a frame of 14760 x 9810).
constexpr Screen kScreens[] = {{800, 600}, {1280, 1024}};

class StockDetailedModeScreenTest : public StockQueryModeTest {
protected:
    void TearDown() override {
        // The screen size is set for the whole forms library, not for one window, so it is put
        // back before the base tears down. Otherwise the next test would start on this one's
        // screen.
        forms::resetScreenPixels();
        StockQueryModeTest::TearDown();
    }
    库存管理& openDetailedOn(const Screen& screen) {
        // The size must be set before the window opens, since the window picks its own size from
        // the screen.
        forms::setScreenPixels(screen.width, screen.height);
        writeStock(kStock);
        库存管理& w = openLoaded();
        // The maximising is left to a timer that the test fires by hand instead of waiting. It is
        // asked first because it need not be armed on the larger screen.
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        click(w.功能选项[0]);
        click(w.详细查询);
        return w;
    }
    // The heading row's sort options and its two buttons, and the list.
    static std::vector<std::pair<std::string, const forms::Control*>> headingControls(const 库存管理& w) {
        // The names go with the controls so that a failure tells which one is hidden. The pointers
        // belong to the window and are good only while it is open.
        std::vector<std::pair<std::string, const forms::Control*>> controls = {
            {"列印", &w.列印}, {"转至Excel", &w.转至Excel}, {"库存显示钮", &w.库存显示钮},
            {"查询资料(0)", &w.查询资料[0]}, {"查询资料(1)", &w.查询资料[1]}, {"查询清单", &w.查询清单}};
        // The indices come from the control array itself, so sort options are covered without a
        // count being kept here.
        for (int i : w.排列方式.indices()) controls.push_back({"排列方式(" + std::to_string(i) + ")", &w.排列方式[i]});
        return controls;
    }
    static void expectHeadingReachable(const 库存管理& w, const std::string& state) {
        for (const auto& [name, control] : headingControls(w)) {
            // Two separate conditions: a control can lie wholly inside its frame and still be
            // behind another, or be in front and cut off at an edge. Covering is tested at the
            // centre point.
            EXPECT_TRUE(shownWhole(*control)) << state << ": " << name << " " << placeOf(*control);
            EXPECT_TRUE(frontmostAtCentre(*control)) << state << ": " << name << " is covered";
        }
    }
};

// The column boxes uncovered too: they take room above the list, not the
// heading row's.
TEST_F(StockDetailedModeScreenTest, EverySortOptionAndBothButtonsShowWholeBesideTheQueryPanel) {
    for (const Screen& screen : kScreens) {
        库存管理& w = openDetailedOn(screen);
        const std::string size = std::to_string(screen.width) + " x " + std::to_string(screen.height);
        // Without the panel the heading would have more room and the checks below would prove
        // nothing, so the test stops here if it is missing.
        ASSERT_TRUE(w.查询视窗.Visible()) << size;
        expectHeadingReachable(w, size);
        // Showing the column boxes moves the list, so the whole heading is checked a second time
        // in the new layout.
        click(w.库存显示钮);
        expectHeadingReachable(w, size + ", the column boxes shown");
        for (int k : w.显示选项.indices())
            EXPECT_TRUE(shownWhole(w.显示选项[k]) && frontmostAtCentre(w.显示选项[k]))
                << size << ": 显示选项(" << k << ") " << placeOf(w.显示选项[k]);
        // The next screen size only takes effect on a newly opened window.
        reopen();
    }
}

TEST_F(StockDetailedModeScreenTest, EachSortOptionSortsWhenClickedWhereItShows) {
    库存管理& w = openDetailedOn(kScreens[0]);
    // Another option is clicked first, so the one checked at the end has to be switched on by its
    // own click.
    clickWhereShown(w.排列方式[3]);  // 库存量
    EXPECT_TRUE(w.排列方式[3].Value());
    clickWhereShown(w.排列方式[2]);  // 进价
    EXPECT_TRUE(w.排列方式[2].Value());
    // The records are stored with 1, 2, 3, 4. The reversed order can only come from the sort.
    EXPECT_EQ(rowColumn(w, workingColumn::purchasePrice), (std::vector<std::string>{"4", "3", "2", "1"}));
}

// Clicked where they show at 800 x 600: the print button gives the list to
// the printer through the list-print dialog, the export button puts it on
// the clipboard.
TEST_F(StockDetailedModeScreenTest, ThePrintAndExportButtonsWorkWhenClickedWhereTheyShow) {
    库存管理& w = openDetailedOn(kScreens[0]);
    clickWhereShown(w.列印);
    // The dialog is the program's single instance of this form. It is fetched here to be checked
    // and confirmed, and nothing is printed until its own button is pressed.
    P_列印& dialog = forms::the<P_列印>();
    ASSERT_TRUE(dialog.Visible()) << "the list-print dialog comes up";
    EXPECT_EQ(dialog.Tag(), "8");
    click(dialog.确定列印);
    // The count is asserted before the first document is read; with none printed, the index below
    // would be out of range.
    ASSERT_EQ(printer.documents().size(), 1u);
    const std::vector<forms::DrawOp> printed = forms::testing::printedTexts(printer.documents()[0]);
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(w.查询清单.ListCount()));
    EXPECT_EQ(printed[0].text, w.查询清单.List(0));

    // The clipboard is emptied first, so whatever is found afterwards was put there by the export.
    forms::Clipboard::SetText("");
    // The message has to be announced before the click, because the export shows it while the
    // click is still being handled.
    messages.expect("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移");
    clickWhereShown(w.转至Excel);
    const std::string copied = forms::Clipboard::GetText();
    EXPECT_NE(copied.find("累积金额"), std::string::npos) << copied;
    // The text need not have an exact form: it is enough that the totals line and the name of each
    // record are in it.
    for (const Stock& record : kStock) EXPECT_NE(copied.find(record.name), std::string::npos) << copied;
}

}  // namespace
}  // namespace tallyro
