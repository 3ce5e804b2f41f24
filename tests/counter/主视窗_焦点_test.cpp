// Where the counter's keys go as its panels open and close: after each, one
// control shows the focus in front and takes the next key, so a scan right
// after a panel's ╳ is sold and digits typed over a panel reach no line
// hidden under it.  Tab from the barcode box reaches what a person uses and
// none of the window's own title buttons nor the splitter's handles.  Every
// case at both screen sizes, by real presses and keys.
#include <algorithm>
#include <functional>

#include "counter_fixture.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::testing::clickWhereShown;
using forms::testing::describeControl;
using forms::testing::focusShownInFront;
using forms::testing::typeAsTheSystemDoes;

class CounterFocusTest : public test::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        writeCatalogue({{"111", "饮料", "可乐", "小"}, {"222", "饮料", "绿茶", "大"}});
    }
    void TearDown() override {
        forms::resetScreenPixels();
        CounterTest::TearDown();
    }
    // The counter in barcode mode with one line sold, the window in front.
    主视窗& openWithALine() {
        主视窗& w = openInMode("0");
        w.Show();
        forms::testing::activateWindow(w);
        scanAsTheSystemDoes(w, "111");
        return w;
    }
    static void scanAsTheSystemDoes(主视窗& w, const std::string& code) { typeAsTheSystemDoes(w, code + "\r"); }
    void closeAll() {
        forms::unloadAllForms();
        forms::testing::settle();
        test::resetSharedTables();
    }
    // Both screen sizes, each case on a freshly opened counter.
    template <class Check>
    void atBothSizes(const Check& check) {
        for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            forms::setScreenPixels(width, height);
            check();
            closeAll();
        }
    }
};

struct PanelClosed {
    const char* name;
    std::function<void(主视窗&)> open;
    std::function<forms::PictureBox&(主视窗&)> panel;
    int cross;
};

// The settlement panel opened by Enter in the empty barcode box, the return
// panel by a press on 退货; each closed with its ╳, pressed where it shows.
TEST_F(CounterFocusTest, AScanRightAfterAPanelsCrossIsSold) {
    const PanelClosed cases[] = {
        {"settlement", [](主视窗& w) { typeAsTheSystemDoes(w, "\r"); }, [](主视窗& w) -> forms::PictureBox& {
             return w.结算框;
         }, 1},
        {"returns", [](主视窗& w) { clickWhereShown(w.退换货钮[0]); }, [](主视窗& w) -> forms::PictureBox& {
             return w.退换货窗;
         }, 4},
    };
    for (const PanelClosed& c : cases) {
        SCOPED_TRACE(c.name);
        atBothSizes([&] {
            主视窗& w = openWithALine();
            c.open(w);
            ASSERT_TRUE(c.panel(w).isShowing()) << "the panel did not open";
            EXPECT_TRUE(focusShownInFront(w)) << "with the panel open";
            clickWhereShown(w.关闭视窗[c.cross]);
            ASSERT_FALSE(c.panel(w).isShowing()) << "the ╳ did not close the panel";
            EXPECT_TRUE(focusShownInFront(w)) << "after the ╳";
            EXPECT_EQ(w.ActiveControl(), &w.条码编号) << describeControl(w.ActiveControl());
            scanAsTheSystemDoes(w, "222");
            EXPECT_EQ(saleNames(w), (std::vector<std::string>{"可乐 小", "绿茶 大"}));
        });
    }
}

// The return panel opens over the sale table: digits typed with line 1's
// quantity focused go into the panel, and the line keeps its quantity.
TEST_F(CounterFocusTest, DigitsTypedAfterTheReturnButtonReachNoHiddenLine) {
    atBothSizes([&] {
        主视窗& w = openWithALine();
        forms::testing::systemClick(w.购买量[0]);
        ASSERT_EQ(w.ActiveControl(), &w.购买量[0]);
        clickWhereShown(w.退换货钮[0]);
        ASSERT_TRUE(w.退换货窗.isShowing());
        EXPECT_TRUE(focusShownInFront(w));
        typeAsTheSystemDoes(w, "44");
        EXPECT_EQ(w.购买量[0].Text(), "1");
        EXPECT_EQ(w.saleLineQuantities[0], 1);
    });
}

// A click on the sale table's scroll bar opens nothing: the keys go back to
// the barcode box, so the code scanned next is sold.
TEST_F(CounterFocusTest, AScanAfterAClickOnTheSaleTablesScrollBarIsSold) {
    atBothSizes([&] {
        主视窗& w = openWithALine();
        for (int line = 1; line < 15; ++line) scanAsTheSystemDoes(w, "111");
        ASSERT_EQ(w.saleLineCount, 15);
        ASSERT_TRUE(w.卷轴上下.isShowing());
        const double arrow = w.卷轴上下.Width() / 2;
        forms::testing::systemClick(w.卷轴上下, arrow, w.卷轴上下.Height() - arrow);  // its down arrow
        EXPECT_EQ(w.卷轴上下.Value(), 1) << "the table scrolled one step";
        EXPECT_TRUE(focusShownInFront(w));
        EXPECT_EQ(w.ActiveControl(), &w.条码编号) << describeControl(w.ActiveControl());
        scanAsTheSystemDoes(w, "222");
        ASSERT_EQ(w.saleLineCount, 16);
        EXPECT_EQ(saleNames(w).back(), "绿茶 大");
    });
}

// A barcode two products share opens their pick list and keeps the code,
// selected: the code scanned next replaces it and is sold.
TEST_F(CounterFocusTest, AScanAfterASharedBarcodesPickListReplacesTheKeptCode) {
    writeCatalogue({{"9990000000066", "饮料", "可乐", "小"}, {"9990000000066", "饮料", "雪碧", "小"},
                    {"9990000000001", "饮料", "绿茶", "大"}});
    atBothSizes([&] {
        主视窗& w = openInMode("0");
        w.Show();
        forms::testing::activateWindow(w);
        scanAsTheSystemDoes(w, "9990000000066");
        ASSERT_TRUE(w.出售清单框.isShowing()) << "the pick list";
        EXPECT_EQ(w.ActiveControl(), &w.条码编号) << describeControl(w.ActiveControl());
        EXPECT_EQ(w.条码编号.SelText(), "9990000000066") << "the kept code, selected";
        scanAsTheSystemDoes(w, "9990000000001");
        EXPECT_EQ(w.条码编号.Text(), "");
        EXPECT_EQ(saleNames(w), (std::vector<std::string>{"绿茶 大"}));
    });
}

// Tab from the barcode box goes round what a person uses on the counter,
// each stop showing its focus in front: the sale's line, the function
// buttons and the input modes, never the window's ×, □ and – nor the
// handles that drag the splitter.
TEST_F(CounterFocusTest, TabFromTheBarcodeBoxReachesTheFunctionButtonsAndTheInputModes) {
    atBothSizes([&] {
        主视窗& w = openWithALine();
        w.条码编号.SetFocus();
        std::vector<const forms::Control*> reached;
        for (int press = 0; press < 40; ++press) {
            forms::testing::pressTab(w);
            const forms::Control* stop = w.ActiveControl();
            SCOPED_TRACE("Tab " + std::to_string(press + 1) + " to " + describeControl(stop));
            ASSERT_TRUE(focusShownInFront(w));
            if (stop == &w.条码编号) break;
            reached.push_back(stop);
        }
        const auto reaches = [&reached](const forms::Control& c) {
            return std::find(reached.begin(), reached.end(), &c) != reached.end();
        };
        for (int mode : {0, 1, 2}) EXPECT_TRUE(reaches(w.商品输入方式[mode])) << mode;
        for (const forms::Image* button : {&w.维修功能, &w.通讯功能, &w.系统功能})
            EXPECT_TRUE(reaches(*button)) << describeControl(button);
        EXPECT_TRUE(reaches(w.购买量[0]));
        for (const forms::Control* title : {static_cast<const forms::Control*>(&w.关闭视窗[0]),
                                            static_cast<const forms::Control*>(&w.放大视窗),
                                            static_cast<const forms::Control*>(&w.缩小视窗)})
            EXPECT_FALSE(reaches(*title)) << describeControl(title);
        for (int handle : w.清单阴影.indices()) EXPECT_FALSE(reaches(w.清单阴影[handle])) << handle;
    });
}

}  // namespace
}  // namespace tallyro
