// The title buttons of every function window stay reachable: whatever panel,
// designer, preview or scroll bar is open, a click at a button's centre
// reaches the button, unless a panel has a shown control of its own there
// (its export or close button): then that control takes the click.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/出售设定.h"
#include "frame/SETUP.h"
#include "main_window_fixture.h"
#include "members/E_1.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "stock/库存管理.h"

namespace tallyro {
namespace {

using forms::testing::frontmostAtCentre;

class WindowButtonsTest : public test::MainWindowTest {};

using Opening = std::function<void()>;

struct WindowCase {
    const char* name;
    std::function<forms::Form&()> show;
    std::function<std::vector<forms::Control*>()> buttons;
    // The window's own ways of opening what might cover its buttons.
    std::vector<std::pair<const char*, Opening>> openings;
};

template <class T>
T& shown() {
    T& w = forms::the<T>();
    w.Show();
    return w;
}

template <class T>
WindowCase windowCase(const char* name, std::function<std::vector<forms::Control*>(T&)> buttons,
                      std::vector<std::pair<const char*, Opening>> openings = {}) {
    return {name, [] () -> forms::Form& { return shown<T>(); },
            [buttons] { return buttons(forms::the<T>()); }, std::move(openings)};
}

// Every control of the window itself shown and brought to the front, one
// after the other: each panel, viewport and scroll bar as its opening does.
void raiseEveryControl(forms::Form& window) {
    const std::vector<forms::Control*> controls = window.Controls();
    for (forms::Control* control : controls) {
        control->setVisible(true);
        control->ZOrder(0);
    }
}

// The shown controls of the window that hold no others.
void collectShownLeaves(const forms::Control& control, std::vector<const forms::Control*>& leaves) {
    if (!control.isShowing()) return;
    auto* container = dynamic_cast<const forms::Container*>(&control);
    if (!container || container->Controls().empty()) leaves.push_back(&control);
    if (container)
        for (const forms::Control* child : container->Controls()) collectShownLeaves(*child, leaves);
}

// The button takes a click at its centre, or the buttons kept in front with
// it have given way to a panel whose own control lies under them and takes
// its clicks there.
bool inFrontOrGivenWay(const forms::Control& button) {
    if (frontmostAtCentre(button)) return true;
    const forms::Control* kept = &button;
    while (kept && !kept->keptInFront()) kept = kept->Parent();
    if (!kept) return false;
    std::vector<const forms::Control*> leaves;
    collectShownLeaves(*button.ParentForm(), leaves);
    const forms::testing::WindowRect area = forms::testing::rectOnWindow(*kept);
    return std::any_of(leaves.begin(), leaves.end(), [&](const forms::Control* leaf) {
        const forms::Control* panel = leaf;
        while (panel->Parent() != kept->Parent()) panel = panel->Parent();
        return forms::testing::rectOnWindow(*leaf).meets(area) && panel->zIndex() > kept->zIndex();
    });
}

void expectButtonsInFront(const WindowCase& c, const std::string& state) {
    const std::vector<forms::Control*> buttons = c.buttons();
    for (std::size_t k = 0; k < buttons.size(); ++k)
        EXPECT_TRUE(inFrontOrGivenWay(*buttons[k])) << c.name << ", " << state << ": button " << k;
}

TEST_F(WindowButtonsTest, TheTitleButtonsOfEveryFunctionWindowAreInFrontOfEverythingOpen) {
    start();
    const WindowCase cases[] = {
        windowCase<库存管理>("stock",
            [](库存管理& w) { return std::vector<forms::Control*>{&w.离开视窗, &w.放大视窗, &w.缩小视窗}; },
            {{"stocktaking preview", [] { forms::testing::click(forms::the<库存管理>().盘点列印); }}}),
        windowCase<出售设定>("catalogue",
            [](出售设定& w) { return std::vector<forms::Control*>{&w.离开视窗, &w.放大视窗, &w.缩小视窗}; },
            {{"delivery-note designer", [] {
                 出售设定& w = forms::the<出售设定>();
                 forms::testing::click(w.出货设定);
                 forms::testing::click(w.设定出货单);
             }}}),
        windowCase<月结视窗>("month-end",
            [](月结视窗& w) { return std::vector<forms::Control*>{&w.离开视窗, &w.放大视窗, &w.缩小视窗}; },
            {{"statement designer", [] {
                 月结视窗& w = forms::the<月结视窗>();
                 w.取货清单.AddItem("日期  品名  金额");
                 w.取货清单.AddItem("5月1日  茶  10");
                 forms::testing::mouseDown(w.列印钮[1]);
                 forms::testing::mouseUp(w.列印钮[1]);
             }}}),
        windowCase<进货商窗>("suppliers",
            [](进货商窗& w) { return std::vector<forms::Control*>{&w.关闭视窗[0], &w.放大视窗, &w.缩小视窗}; }),
        windowCase<会员视窗>("members", [](会员视窗& w) { return std::vector<forms::Control*>{&w.离开}; }),
        windowCase<维修视窗>("repairs", [](维修视窗& w) { return std::vector<forms::Control*>{&w.离开}; },
            {{"repair ticket", [] {
                 维修视窗& w = forms::the<维修视窗>();
                 forms::testing::mouseUp(w.新增维修);
                 forms::testing::mouseUp(w.列印钮);
             }}}),
        windowCase<E_1>("address book", [](E_1& w) { return std::vector<forms::Control*>{&w.离开}; }),
        windowCase<查询记录>("record query", [](查询记录& w) { return std::vector<forms::Control*>{&w.取消}; }),
        windowCase<SETUP>("settings", [](SETUP& w) { return std::vector<forms::Control*>{&w.离开}; }),
    };
    for (const WindowCase& c : cases) {
        for (const auto& [state, open] : c.openings) {
            c.show();
            open();
            expectButtonsInFront(c, state);
            forms::unloadAllForms();
            forms::testing::settle();
            start();
        }
        forms::Form& w = c.show();
        expectButtonsInFront(c, "as opened");
        raiseEveryControl(w);
        expectButtonsInFront(c, "every panel raised");
        forms::unloadAllForms();
        forms::testing::settle();
        start();
    }
}

// The main window's own buttons (✕, maximise, minimise) stay in front of
// every counter panel (settlement, member lists, returns, reprint, pick
// list and keypad), or give way to the panel's own controls under them.
TEST_F(WindowButtonsTest, TheMainWindowButtonsAreInFrontOfEveryCounterPanelOrGiveWayToItsControls) {
    const std::vector<std::pair<const char*, std::function<void(主视窗&)>>> panels = {
        {"settlement", [](主视窗& w) { w.结算方式(); }},
        {"member lists", [](主视窗& w) { w.查询窗.setVisible(true); w.查询窗.ZOrder(0); }},
        {"returns", [](主视窗& w) { w.退换货窗.setVisible(true); w.退换货窗.ZOrder(0); }},
        {"reprint", [](主视窗& w) { w.重新列印窗.setVisible(true); w.重新列印窗.ZOrder(0); }},
        {"pick list", [](主视窗& w) { w.出售清单框.setVisible(true); w.出售清单框.ZOrder(0); }},
        {"keypad", [](主视窗& w) { w.数字框.setVisible(true); w.数字框.ZOrder(0); }},
    };
    for (const auto& [name, open] : panels) {
        主视窗& w = start();
        w.Show();
        // Each panel where it would lie over the buttons at worst.
        for (forms::PictureBox* panel : {&w.查询窗, &w.退换货窗, &w.重新列印窗, &w.出售清单框, &w.数字框})
            panel->Move(w.关闭区域.Left() - 600, w.关闭区域.Top());
        open(w);
        for (forms::Control* button : {static_cast<forms::Control*>(&w.关闭视窗[0]),
                                       static_cast<forms::Control*>(&w.放大视窗),
                                       static_cast<forms::Control*>(&w.缩小视窗)})
            EXPECT_TRUE(inFrontOrGivenWay(*button)) << name;
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

// Kept in front, the buttons' area leaves the settlement panel's own close
// button whole.
TEST_F(WindowButtonsTest, TheMainWindowButtonsLeaveTheSettlementCloseButtonWhole) {
    主视窗& w = start();
    w.Show();
    w.结算方式();
    ASSERT_TRUE(w.结算框.Visible());
    using forms::testing::rectOnWindow;
    EXPECT_FALSE(rectOnWindow(w.关闭视窗[1]).meets(rectOnWindow(w.关闭区域)));
    EXPECT_TRUE(frontmostAtCentre(w.关闭视窗[1]));
}

// The buttons are not only in front: a click on them acts.
TEST_F(WindowButtonsTest, TheCatalogueExitLeavesWhileTheDeliveryNoteDesignerIsOpen) {
    主视窗& main = start();
    main.setVisible(false);
    出售设定& w = shown<出售设定>();
    forms::testing::click(w.出货设定);
    forms::testing::click(w.设定出货单);
    ASSERT_TRUE(w.列印范围.Visible());
    const double x = w.关闭区域.Left() + w.离开视窗.Left() + w.离开视窗.Width() / 2;
    const double y = w.关闭区域.Top() + w.离开视窗.Top() + w.离开视窗.Height() / 2;
    forms::testing::clickAt(w, x, y);
    EXPECT_FALSE(forms::isLoaded<出售设定>());
    EXPECT_TRUE(main.Visible());
}

}  // namespace
}  // namespace tallyro
