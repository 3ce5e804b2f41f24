// Tab over every window of the program and every panel in it, as a person
// meets them: on the sample shop, at both screen sizes, each window is
// opened, walked by Tab as it stands, then each of its panels is shown in
// turn (found from the window's containers, not from a list) and walked
// again.  Each time a panel opens or closes, exactly one control shows the
// focus in front and takes the keys (focus_check.h).  A stop must be shown, in front, inside the panel in front (the
// window where none is open) and draw its focus; every box and button a
// person can fill in or press there must be reached, and Tab must come
// round (tab_walk_check.h).  The panels the counter, the purchase records,
// the repairs and the members open over their windows are also opened as a
// person opens them, with real data in them.
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "every_window_fixture.h"
#include "frame/P_列印.h"
#include "frame/同意视窗.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::Container;
using forms::Control;
using forms::PixelSize;
using forms::testing::click;
using forms::testing::describeControl;
using forms::testing::tabWalkProblems;

std::string describeAll(const std::vector<const Container*>& controls) {
    std::string text;
    for (const Container* c : controls) text += describeControl(c) + " ";
    return text;
}

// Shows a hidden panel as its window opens it (showPanelAsOpened); exactly
// one control shows the focus in front once it opened.
std::vector<Control*> showPanel(Container& panel) {
    const std::vector<Control*> shown = test::showPanelAsOpened(panel);
    EXPECT_TRUE(forms::testing::focusShownInFront(*panel.ParentForm())) << "the panel opened";
    return shown;
}

// Hides again what showPanel showed, as a press closes it; exactly one
// control shows the focus in front once it closed.
void hide(const std::vector<Control*>& shown) {
    if (shown.empty()) return;
    forms::Form& form = *shown.front()->ParentForm();
    {
        forms::EventScope press;
        for (Control* c : shown) c->setVisible(false);
    }
    EXPECT_TRUE(forms::testing::focusShownInFront(form)) << "the panel closed";
}

class TabWalkTest : public test::EveryWindowTest {
public:
    using test::EveryWindowTest::clock;
    using test::EveryWindowTest::facts;
    using test::EveryWindowTest::closeAll;
    using test::EveryWindowTest::openWindow;
    using test::EveryWindowTest::startMainWindow;

    // What is wrong with Tab over what the window shows in front now.
    std::vector<std::string> walk(forms::Form& form) {
        return tabWalkProblems(form, test::panelsInFront(form));
    }
    // The window as it opens, then each of its hidden panels shown in turn.
    void walkWindowAndPanels(const std::string& window, forms::Form& form) {
        EXPECT_TRUE(form.isShowing()) << window;
        {
            SCOPED_TRACE(window + " as it opens" + size);
            EXPECT_TRUE(forms::testing::focusShownInFront(form));
            const auto problems = walk(form);
            EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
        }
        std::vector<Container*> containers;
        test::collectContainers(form, containers);
        for (Container* panel : containers) {
            if (panel->isShowing()) continue;
            SCOPED_TRACE(window + ", panel " + describeControl(panel) + size);
            // Opened over the window as it stands, the focus on its first
            // stop, and closed again.
            form.focusItself();
            forms::testing::pressTab(form);
            hide(showPanel(*panel));
            // Walked from the window itself.
            const std::vector<Control*> shown = showPanel(*panel);
            form.focusItself();
            const auto problems = walk(form);
            EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
            for (Control* c : shown) c->setVisible(false);
            form.focusItself();
        }
    }

    std::string size;

};

TEST_F(TabWalkTest, TabKeepsToWhatIsInFrontInEveryWindowAndEveryPanel) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        size = " at " + std::to_string(screen.width()) + " pixels";
        forEachWindow([this](const std::string& name, forms::Form& form) { walkWindowAndPanels(name, form); });
        walkWindowAndPanels("agreement", openWindow<同意视窗>());
        closeAll();
    }
}

// A panel opened as a person opens it, with the panels Tab must keep to.
struct OpenedPanel {
    const char* name;
    const char* window;
    std::function<forms::Form&(TabWalkTest&)> open;
    std::function<std::vector<const Container*>(forms::Form&)> panels;
};

// The settlement panel over a sale of one line, as Enter in the empty
// barcode box opens it.
主视窗& openSettlement(TabWalkTest& test) {
    主视窗& w = test.startMainWindow();
    forms::testing::activateWindow(w);
    forms::testing::typeInto(w.条码编号, test.facts.firstBarcode + "\r");
    forms::testing::typeInto(w.条码编号, "\r");
    return w;
}

// The purchase records' edit dialog over the newest record of a year.
进货商窗& openRecordEdit(TabWalkTest& test) {
    进货商窗& w = test.openWindow<进货商窗>();
    for (int year = 0; year < w.清单年份.ListCount() && w.进货清单.ListCount() == 0; ++year)
        forms::testing::chooseItem(w.清单年份, year);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);  // the newest record's line
    forms::testing::mouseDown(w.修改钮);
    forms::testing::mouseUp(w.修改钮);
    return w;
}

// The record browser by receipt, on the newest day with sales.
查询记录& openReceipts(TabWalkTest& test) {
    查询记录& w = test.openWindow<查询记录>();
    for (int i = 0; i < w.查询功能.ListCount(); ++i)
        if (w.查询功能.List(i) == "每笔交易查询") forms::testing::chooseItem(w.查询功能, i);
    test.clock.advance(3000);
    click(w.哪天纽[0]);
    test.clock.advance(3000);
    auto anyMark = [&w] {
        for (int k : w.移除商品.indices())
            if (w.移除商品[k].Visible()) return true;
        return false;
    };
    for (int day = 0; day < 60 && !anyMark(); ++day) {
        click(w.哪天纽[1]);
        test.clock.advance(3000);
    }
    return w;
}

// The delete/return box over the receipt shown, as a press on a line's mark
// opens it.
查询记录& openDeleteReturnBox(TabWalkTest& test) {
    查询记录& w = openReceipts(test);
    for (int k : w.移除商品.indices()) {
        if (!w.移除商品[k].Visible()) continue;
        forms::testing::mouseUp(w.移除商品[k]);
        break;
    }
    return w;
}

std::vector<OpenedPanel> panelsOpenedAsAPersonOpensThem() {
    return {
        {"counter settlement, cash", "counter", [](TabWalkTest& t) -> forms::Form& { return openSettlement(t); },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<主视窗&>(f).结算框}; }},
        {"counter settlement, member area", "counter",
         [](TabWalkTest& t) -> forms::Form& {
             主视窗& w = openSettlement(t);
             click(w.结算选择[1]);
             return w;
         },
         [](forms::Form& f) {
             auto& w = static_cast<主视窗&>(f);
             return std::vector<const Container*>{&w.查询窗, &w.结算框};
         }},
        {"purchase record edit", "suppliers", [](TabWalkTest& t) -> forms::Form& { return openRecordEdit(t); },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<进货商窗&>(f).修改窗}; }},
        {"reward table", "members",
         [](TabWalkTest& t) -> forms::Form& {
             会员视窗& w = t.openWindow<会员视窗>();
             click(w.积分);
             return w;
         },
         [](forms::Form& f) {
             auto& w = static_cast<会员视窗&>(f);
             return std::vector<const Container*>{&w.兑换窗A, &w.兑换窗B};
         }},
        {"member entry, new", "members",
         [](TabWalkTest& t) -> forms::Form& {
             会员视窗& w = t.openWindow<会员视窗>();
             click(w.新增会员);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<会员视窗&>(f).新增客户窗}; }},
        {"member entry, modify", "members",
         [](TabWalkTest& t) -> forms::Form& {
             会员视窗& w = t.openWindow<会员视窗>();
             forms::testing::clickItem(w.现有客户清单, 1);
             click(w.修改会员);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<会员视窗&>(f).新增客户窗}; }},
        {"settlement grid", "month-end",
         [](TabWalkTest& t) -> forms::Form& {
             月结视窗& w = t.openWindow<月结视窗>();
             click(w.结帐设定);
             forms::testing::chooseItem(w.查询选项[0], 0);
             t.clock.advance(3000);
             return w;
         },
         [](forms::Form& f) {
             auto& w = static_cast<月结视窗&>(f);
             return std::vector<const Container*>{&w.结帐窗A, &w.结帐窗B};
         }},
        {"month-end register", "month-end",
         [](TabWalkTest& t) -> forms::Form& {
             月结视窗& w = t.openWindow<月结视窗>();
             click(w.客户功能);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<月结视窗&>(f).新增客户窗}; }},
        {"new repair order", "repairs",
         [](TabWalkTest& t) -> forms::Form& {
             维修视窗& w = t.openWindow<维修视窗>();
             forms::testing::mouseUp(w.新增维修);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<维修视窗&>(f).新增维修窗}; }},
        {"repair completion", "repairs",
         [](TabWalkTest& t) -> forms::Form& {
             维修视窗& w = t.openWindow<维修视窗>();
             click(w.送修字B[0]);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<维修视窗&>(f).新增维修窗}; }},
        // The entry pane is part of the stock window: Tab goes on to the
        // window's buttons, past the category's pick list, which closes.
        {"stock entry, category pick list open", "stock",
         [](TabWalkTest& t) -> forms::Form& {
             库存管理& w = t.openWindow<库存管理>();
             click(w.功能选项[1]);
             t.clock.advance(3000);
             forms::testing::activateWindow(w);
             forms::testing::systemClick(w.物品类别);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&f}; }},
        {"catalogue entry", "catalogue",
         [](TabWalkTest& t) -> forms::Form& {
             出售设定& w = t.openWindow<出售设定>();
             click(w.功能选项[1]);
             t.clock.advance(3000);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<出售设定&>(f).增加}; }},
        {"record browser's delete/return box", "record query",
         [](TabWalkTest& t) -> forms::Form& { return openDeleteReturnBox(t); },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<查询记录&>(f).删除或退货}; }},
        {"record browser by receipt, from the date row", "record query",
         [](TabWalkTest& t) -> forms::Form& {
             查询记录& w = openReceipts(t);
             forms::testing::activateWindow(w);
             w.每笔年份.SetFocus();
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&f}; }},
        {"designer's copies pop-up", "catalogue",
         [](TabWalkTest& t) -> forms::Form& {
             出售设定& w = t.openWindow<出售设定>();
             click(w.出货设定);
             click(w.设定出货单);
             forms::testing::mouseDown(w.designer.列印功能区[3]);
             for (int step = 0; step < 100 && w.designer.功能滑出.Enabled(); ++step) w.designer.功能滑出.fire();
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<出售设定&>(f).designer.份数选窗}; }},
        {"address book entry", "address book",
         [](TabWalkTest& t) -> forms::Form& {
             E_1& w = t.openWindow<E_1>();
             click(w.新增话簿);
             return w;
         },
         [](forms::Form& f) { return std::vector<const Container*>{&static_cast<E_1&>(f).新增话簿窗2}; }},
        {"settings", "settings", [](TabWalkTest& t) -> forms::Form& { return t.openWindow<SETUP>(); },
         [](forms::Form& f) { return std::vector<const Container*>{&f}; }},
        {"list print", "list print", [](TabWalkTest& t) -> forms::Form& { return t.openWindow<P_列印>(); },
         [](forms::Form& f) { return std::vector<const Container*>{&f}; }},
    };
}

TEST_F(TabWalkTest, TabKeepsToEachPanelOpenedAsAPersonOpensItAndReachesItsButtons) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        size = " at " + std::to_string(screen.width()) + " pixels";
        for (const OpenedPanel& panel : panelsOpenedAsAPersonOpensThem()) {
            SCOPED_TRACE(panel.name + size);
            startMainWindow();
            forms::Form& w = panel.open(*this);
            std::vector<const Container*> expected = panel.panels(w);
            const bool opened = std::all_of(expected.begin(), expected.end(), [](auto* c) { return c->isShowing(); });
            EXPECT_TRUE(opened) << "the panel did not open";
            std::vector<const Container*> open = test::panelsInFront(w);
            std::sort(expected.begin(), expected.end());
            std::sort(open.begin(), open.end());
            EXPECT_EQ(open, expected) << "the panels in front: " << describeAll(open);
            EXPECT_TRUE(forms::testing::focusShownInFront(w)) << "the panel opened";
            if (opened) {
                const auto problems = tabWalkProblems(w, panel.panels(w));
                EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
            }
            closeAll();
        }
    }
}

// A pick list dropped from a box closes on Tab, Shift+Tab too, and the
// focus goes on to a box, whether it was in the box or in the list (a
// click there picks a category and drops the names under their box); what
// is typed next lands there.
TEST_F(TabWalkTest, APickListDroppedFromABoxClosesOnTabAndTheFocusGoesOn) {
    struct Case {
        const char* name;
        bool fromTheList;
        bool forward;
    };
    for (const Case& c : {Case{"Tab from the box", false, true}, Case{"Tab from the list", true, true},
                          Case{"Shift+Tab from the list", true, false}}) {
        SCOPED_TRACE(c.name);
        startMainWindow();
        库存管理& w = openWindow<库存管理>();
        click(w.功能选项[1]);
        clock.advance(3000);
        forms::testing::activateWindow(w);
        forms::testing::systemClick(w.物品类别);
        ASSERT_TRUE(w.历史清单框.isShowing()) << "the category pick list did not drop";
        if (c.fromTheList) forms::testing::systemClick(w.历史清单);
        forms::testing::pressTab(w, c.forward);
        EXPECT_FALSE(w.历史清单框.isShowing());
        auto* box = dynamic_cast<forms::TextBox*>(w.ActiveControl());
        ASSERT_NE(box, nullptr) << describeControl(w.ActiveControl());
        if (!c.fromTheList) {
            EXPECT_EQ(box, &w.商品名称) << describeControl(box);
        }
        forms::testing::typeAsTheSystemDoes(w, "7");
        EXPECT_EQ(box->Text(), "7") << describeControl(box);
        closeAll();
    }
}

// Keys typed after each Tab in the settlement panel, its member area open,
// go to what the panel shows: the sale's line keeps its quantity and amount.
TEST_F(TabWalkTest, KeysTypedAfterEachTabInTheSettlementLeaveTheSaleLinesAsTheyWere) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        SCOPED_TRACE("at " + std::to_string(screen.width()) + " pixels");
        主视窗& w = openSettlement(*this);
        click(w.结算选择[1]);
        ASSERT_EQ(w.saleLineCount, 1);
        const std::string quantity = w.购买量[0].Text(), amount = w.成交价[0].Text();
        const int quantityHeld = w.saleLineQuantities[0];
        const std::string amountHeld = w.saleLineAmounts[0].text();
        forms::testing::activateWindow(w);
        w.会员电话.SetFocus();
        for (int press = 0; press < 40; ++press) {
            forms::testing::pressTab(w);
            SCOPED_TRACE("after Tab " + std::to_string(press + 1) + " to " + describeControl(w.ActiveControl()));
            forms::testing::typeAsTheSystemDoes(w, "5");
            ASSERT_EQ(w.购买量[0].Text(), quantity);
            ASSERT_EQ(w.成交价[0].Text(), amount);
            ASSERT_EQ(w.saleLineQuantities[0], quantityHeld);
            ASSERT_EQ(w.saleLineAmounts[0].text(), amountHeld);
            ASSERT_TRUE(w.结算框.isShowing());
        }
        closeAll();
    }
}

}  // namespace
}  // namespace tallyro
