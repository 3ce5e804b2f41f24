// Where the counter's keys go as its panels open and close: after each, one
// control shows the focus in front and takes the next key, so a scan right
// after a panel's ╳ is sold and digits typed over a panel reach no line
// hidden under it.  Tab from the barcode box reaches what a person uses and
// none of the window's own title buttons nor the splitter's handles.  Every
// case at both screen sizes, by real presses and keys.  And what finding
// the focus costs: the window is walked once per settling of events, not
// once for each picture cell or sale line shown or hidden.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "counter_fixture.h"
#include "platform/forms/detail/window_walks.h"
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
    // n products at 10, each with a picture named (the files need not exist).
    static std::vector<Product> picturedProducts(int n) {
        std::vector<Product> products;
        for (int i = 0; i < n; ++i) {
            Product p{std::to_string(1000 + i), "c" + std::to_string(i % 5), "n" + std::to_string(i)};
            p.picture = "p" + std::to_string(i) + ".png";
            products.push_back(p);
        }
        return products;
    }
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


// ---- What the focus rule costs ----

// The whole windows the focus rule walks and the settlings of events while
// `act` runs.
struct WalksMade {
    unsigned long walks = 0;
    unsigned settlings = 0;
};

template <class Act>
WalksMade walksWhile(const Act& act) {
    const unsigned long walks = forms::detail::windowWalks();
    const unsigned settlings = forms::eventsBegun();
    act();
    return {forms::detail::windowWalks() - walks, forms::eventsBegun() - settlings};
}

// Filling a picture grid of 300 cells walks the window once as the data
// load settles, not once for each panel it lays out.
TEST_F(CounterFocusTest, FillingThePictureGridWalksTheWindowOncePerSettling) {
    writeCatalogue(picturedProducts(300));
    writeSettings({{2, "2"}});
    主视窗& w = start();
    const WalksMade load = walksWhile([&] { w.读取档案.fire(); });
    ASSERT_EQ(w.图形框.Count(), 301);
    EXPECT_EQ(load.settlings, 1u);
    EXPECT_LE(load.walks, load.settlings);
}

// The counter with a sale of 99 lines, entered by pictures or by scans, the
// window in front.
class CounterWalksTest : public CounterFocusTest {
protected:
    主视窗& openWithASaleOf99Lines(const std::string& mode) {
        writeCatalogue(picturedProducts(120));
        writeSettings({{2, mode}});
        主视窗& w = start();
        w.读取档案.fire();
        w.Show();
        forms::testing::activateWindow(w);
        for (int line = 0; line < 99; ++line) {
            if (mode == "2") forms::testing::click(w.图形框[line + 1]);
            else scanAsTheSystemDoes(w, std::to_string(1000 + line));
        }
        return w;
    }
};

// Paying a sale of 99 lines walks the window once as the settlement panel
// goes, to read the Tab order its amount box leaves, and, in picture mode,
// where no barcode box takes the focus back and the window keeps the keys,
// once more as the events settle, to see whether a panel the reset showed
// lies open in front; never once for each line cleared.  The data load that
// follows walks it once.
TEST_F(CounterWalksTest, SavingASaleOf99LinesWalksTheWindowAsItsPanelGoesAndAsItSettlesOnly) {
    for (const std::string mode : {"2", "0"}) {
        SCOPED_TRACE("input mode " + mode);
        主视窗& w = openWithASaleOf99Lines(mode);
        ASSERT_EQ(w.saleLineCount, 99);
        forms::testing::mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
        forms::testing::typeInto(w.实收金额, "1000");
        messages.expect("完成交易资料记录");
        const WalksMade save = walksWhile([&] { forms::testing::pressKey(w, forms::key::Return); });
        ASSERT_EQ(w.saleLineCount, 0) << "the sale was not saved";
        EXPECT_EQ(save.settlings, 1u);
        EXPECT_LE(save.walks, mode == "0" ? 1u : 2u);
        const WalksMade reload = walksWhile([&] { w.读取档案.fire(); });
        EXPECT_LE(reload.walks, reload.settlings);
        closeAll();
    }
}

// Clearing a table of 99 lines while a line's quantity box has the focus
// hides the boxes one by one: the focus is handed on once, as the events
// settle, not from each box to the next one hidden after it.
TEST_F(CounterWalksTest, ClearingATableOf99LinesWalksTheWindowOncePerSettling) {
    atBothSizes([&] {
        主视窗& w = openWithASaleOf99Lines("0");
        forms::testing::systemClick(w.购买量[0]);
        ASSERT_EQ(w.ActiveControl(), &w.购买量[0]);
        const WalksMade clear = walksWhile([&] { forms::testing::click(w.清除表格); });
        ASSERT_EQ(w.saleLineCount, 0) << "the table was not cleared";
        EXPECT_TRUE(focusShownInFront(w));
        EXPECT_LE(clear.walks, clear.settlings);
    });
}

}  // namespace
}  // namespace tallyro
