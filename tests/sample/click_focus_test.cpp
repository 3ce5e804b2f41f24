// Where the keys go after a click that reaches no control, in every window
// of the program and in the entry panels a person types in: on the sample
// shop, at both screen sizes, the focus is put in a box (the first one Tab
// reaches), then every empty spot of a panel, the window's background, each
// label and picture that takes no presses and each scroll bar shown is
// clicked in turn.  After each click the box still has the focus, shows it
// and takes the next key (focus_check.h).  The window's own ╳, □ and ─
// take the mouse only: Tab never stops at them.
#include <functional>
#include <string>
#include <vector>

#include "every_window_fixture.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::Control;
using forms::PixelSize;
using forms::testing::click;
using forms::testing::describeControl;

// Tab until a text box has the focus (the first stop when the window holds
// none): a box shows where the next key lands.
void focusTheFirstBox(forms::Form& form) {
    forms::testing::activateWindow(form);
    for (int press = 0; press < 80 && !dynamic_cast<forms::TextBox*>(form.ActiveControl()); ++press)
        forms::testing::pressTab(form);
    if (!form.ActiveControl()) forms::testing::pressTab(form);
}

class ClickFocusTest : public test::EveryWindowTest {
public:
    using test::EveryWindowTest::clock;
    using test::EveryWindowTest::closeAll;
    using test::EveryWindowTest::openWindow;
    using test::EveryWindowTest::startMainWindow;

protected:
    void expectTheFocusKeptByClicksOnNoControl(const std::string& where, forms::Form& form) {
        SCOPED_TRACE(where + size);
        focusTheFirstBox(form);
        const auto spots = forms::testing::spotsOfNoControl(form);
        EXPECT_FALSE(spots.empty()) << "no spot found to click";
        const auto problems = forms::testing::focusProblemsAfterClicksOnNoControl(form);
        EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
    }

    std::string size;
};

TEST_F(ClickFocusTest, AClickOnNoControlLeavesTheFocusWhereItWasInEveryWindow) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        size = " at " + std::to_string(screen.width()) + " pixels";
        forEachWindow([this](const std::string& name, forms::Form& form) {
            expectTheFocusKeptByClicksOnNoControl(name, form);
        });
    }
}

// An entry panel as a person opens it, with boxes to type in.
struct EntryPanel {
    const char* name;
    std::function<forms::Form&(ClickFocusTest&)> open;
};

std::vector<EntryPanel> entryPanels() {
    return {
        // The keypad opened for 进货价 and closed again by Tab: a click
        // where it stood reaches the entry panel.
        {"stock entry, where the keypad stood",
         [](ClickFocusTest& t) -> forms::Form& {
             库存管理& w = t.openWindow<库存管理>();
             click(w.功能选项[1]);
             t.clock.advance(3000);
             forms::testing::activateWindow(w);
             click(w.进货价);
             EXPECT_TRUE(w.数字框.isShowing()) << "the keypad did not open";
             const forms::testing::WindowRect keypad = forms::testing::rectOnWindow(w.数字框);
             forms::testing::pressTab(w);
             EXPECT_FALSE(w.数字框.isShowing()) << "the keypad did not close";
             const Control* focused = w.ActiveControl();
             forms::testing::clickAt(w, keypad.left + keypad.width / 2, keypad.top + keypad.height / 2);
             EXPECT_EQ(w.ActiveControl(), focused) << describeControl(w.ActiveControl());
             EXPECT_TRUE(forms::testing::focusShownInFront(w)) << "after a click where the keypad stood";
             return w;
         }},
        {"catalogue entry",
         [](ClickFocusTest& t) -> forms::Form& {
             出售设定& w = t.openWindow<出售设定>();
             click(w.功能选项[1]);
             t.clock.advance(3000);
             return w;
         }},
        {"new purchase, the grid's empty rows",
         [](ClickFocusTest& t) -> forms::Form& {
             进货商窗& w = t.openWindow<进货商窗>();
             click(w.新增进货钮);
             t.clock.advance(3000);
             return w;
         }},
        {"purchase record edit, the year table beside it",
         [](ClickFocusTest& t) -> forms::Form& {
             进货商窗& w = t.openWindow<进货商窗>();
             for (int year = 0; year < w.清单年份.ListCount() && w.进货清单.ListCount() == 0; ++year)
                 forms::testing::chooseItem(w.清单年份, year);
             forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
             forms::testing::mouseDown(w.修改钮);
             forms::testing::mouseUp(w.修改钮);
             return w;
         }},
    };
}

TEST_F(ClickFocusTest, AClickOnNoControlLeavesTheFocusInTheEntryPanelsBox) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        size = " at " + std::to_string(screen.width()) + " pixels";
        for (const EntryPanel& panel : entryPanels()) {
            startMainWindow();
            expectTheFocusKeptByClicksOnNoControl(panel.name, panel.open(*this));
            closeAll();
        }
    }
}

// The windows that draw their own title buttons, with those buttons (╳,
// □ and ─); every other window leaves by a button of its own (离开).
struct TitleButtons {
    const char* window;
    std::function<forms::Form&(ClickFocusTest&)> open;
    std::function<std::vector<const Control*>(forms::Form&)> buttons;
};

template <class W>
std::vector<const Control*> leaveMaximiseMinimise(forms::Form& form) {
    auto& w = static_cast<W&>(form);
    return {&w.离开视窗, &w.放大视窗, &w.缩小视窗};
}

template <class W>
std::vector<const Control*> closeMaximiseMinimise(forms::Form& form) {
    auto& w = static_cast<W&>(form);
    return {&w.关闭视窗[0], &w.放大视窗, &w.缩小视窗};
}

std::vector<TitleButtons> windowsWithTitleButtons() {
    return {
        {"counter", [](ClickFocusTest& t) -> forms::Form& { return t.startMainWindow(); },
         closeMaximiseMinimise<主视窗>},
        {"stock", [](ClickFocusTest& t) -> forms::Form& { return t.openWindow<库存管理>(); },
         leaveMaximiseMinimise<库存管理>},
        {"stock, adding an item",
         [](ClickFocusTest& t) -> forms::Form& {
             库存管理& w = t.openWindow<库存管理>();
             click(w.功能选项[1]);
             t.clock.advance(3000);
             return w;
         },
         leaveMaximiseMinimise<库存管理>},
        {"stock, modifying an item",
         [](ClickFocusTest& t) -> forms::Form& {
             库存管理& w = t.openWindow<库存管理>();
             click(w.功能选项[0]);
             t.clock.advance(3000);
             forms::testing::clickItem(w.查询清单, 1);
             click(w.功能选项[2]);
             t.clock.advance(3000);
             return w;
         },
         leaveMaximiseMinimise<库存管理>},
        {"catalogue", [](ClickFocusTest& t) -> forms::Form& { return t.openWindow<出售设定>(); },
         leaveMaximiseMinimise<出售设定>},
        {"catalogue, adding a product",
         [](ClickFocusTest& t) -> forms::Form& {
             出售设定& w = t.openWindow<出售设定>();
             click(w.功能选项[1]);
             t.clock.advance(3000);
             return w;
         },
         leaveMaximiseMinimise<出售设定>},
        {"month-end", [](ClickFocusTest& t) -> forms::Form& { return t.openWindow<月结视窗>(); },
         leaveMaximiseMinimise<月结视窗>},
        {"suppliers", [](ClickFocusTest& t) -> forms::Form& { return t.openWindow<进货商窗>(); },
         closeMaximiseMinimise<进货商窗>},
    };
}

// Tab goes round every stop in front and never to the window's own ╳, □
// or ─, so a Space never closes the window (and an item typed in 增加库存
// or 修改 is never dropped without a word).
TEST_F(ClickFocusTest, TabNeverStopsAtTheWindowsOwnCloseMaximiseAndMinimise) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        for (const TitleButtons& window : windowsWithTitleButtons()) {
            SCOPED_TRACE(std::string(window.window) + " at " + std::to_string(screen.width()) + " pixels");
            startMainWindow();
            forms::Form& form = window.open(*this);
            forms::testing::activateWindow(form);
            const std::vector<const Control*> titleButtons = window.buttons(form);
            const std::size_t presses = 2 * forms::testing::actedOnIn(form).size() + 12;
            for (std::size_t press = 0; press < presses; ++press) {
                forms::testing::pressTab(form);
                const Control* stop = form.ActiveControl();
                ASSERT_EQ(std::find(titleButtons.begin(), titleButtons.end(), stop), titleButtons.end())
                    << "Tab stops at " << describeControl(stop);
            }
            closeAll();
        }
    }
}


// A window's list printed through the list print dialog, or the dialog
// left: the window that asked takes the keys back without a click, the
// control that had the focus still shows it, and Tab goes on from there.
struct ListPrintRequest {
    const char* window;
    std::function<forms::Form&(ClickFocusTest&)> open;
    std::function<void(forms::Form&)> request;
};

template <class W>
std::function<forms::Form&(ClickFocusTest&)> opened() {
    return [](ClickFocusTest& t) -> forms::Form& { return t.openWindow<W>(); };
}

std::vector<ListPrintRequest> listPrintRequests() {
    return {
        {"catalogue", opened<出售设定>(), [](forms::Form& f) { click(static_cast<出售设定&>(f).列印); }},
        {"stock", opened<库存管理>(), [](forms::Form& f) { click(static_cast<库存管理&>(f).列印); }},
        {"members", opened<会员视窗>(),
         [](forms::Form& f) {
             auto& w = static_cast<会员视窗&>(f);
             forms::testing::mouseDown(w.现有客户清单);
             click(w.列印);
         }},
        {"repairs", opened<维修视窗>(), [](forms::Form& f) { click(static_cast<维修视窗&>(f).列印清单); }},
        {"month-end", opened<月结视窗>(), [](forms::Form& f) { click(static_cast<月结视窗&>(f).列印钮[0]); }},
        {"suppliers", opened<进货商窗>(), [](forms::Form& f) { click(static_cast<进货商窗&>(f).列印钮); }},
        {"address book", opened<E_1>(), [](forms::Form& f) { click(static_cast<E_1&>(f).列印); }},
        {"record browser", opened<查询记录>(), [](forms::Form& f) { click(static_cast<查询记录&>(f).列印清单); }},
    };
}

// The list each window prints shown as a person shows it.
void showTheListToPrint(ClickFocusTest& t, const std::string& window, forms::Form& form) {
    if (window == "catalogue" || window == "stock") click(*dynamic_cast<forms::OptionButton*>(
        window == "catalogue" ? static_cast<Control*>(&static_cast<出售设定&>(form).功能选项[0])
                              : static_cast<Control*>(&static_cast<库存管理&>(form).功能选项[0])));
    if (window == "repairs") click(static_cast<维修视窗&>(form).修好查询);
    if (window == "month-end") click(static_cast<月结视窗&>(form).客户功能);
    if (window == "suppliers") {
        auto& w = static_cast<进货商窗&>(form);
        for (int year = 0; year < w.清单年份.ListCount() && w.进货清单.ListCount() == 0; ++year)
            forms::testing::chooseItem(w.清单年份, year);
    }
    if (window == "record browser") {
        auto& w = static_cast<查询记录&>(form);
        for (int i = 0; i < w.查询功能.ListCount(); ++i)
            if (w.查询功能.List(i) == "档案查询") forms::testing::chooseItem(w.查询功能, i);
    }
    t.clock.advance(3000);
}

TEST_F(ClickFocusTest, AfterTheListPrintDialogClosesTheWindowThatAskedTakesTheKeysBack) {
    for (const bool printed : {true, false}) {
        for (const ListPrintRequest& request : listPrintRequests()) {
            SCOPED_TRACE(std::string(request.window) + (printed ? ", printed" : ", left"));
            startMainWindow();
            forms::Form& w = request.open(*this);
            showTheListToPrint(*this, request.window, w);
            focusTheFirstBox(w);
            request.request(w);
            const Control* focused = w.ActiveControl();  // a print button pressed keeps it
            P_列印& dialog = forms::the<P_列印>();
            ASSERT_TRUE(dialog.Visible()) << "the dialog did not open";
            forms::testing::activateWindow(dialog);
            click(printed ? dialog.确定列印 : dialog.离开列印);
            ASSERT_FALSE(dialog.Visible()) << "the dialog stayed open";
            const auto problems = forms::testing::focusProblemsAsItStands(w);
            EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
            EXPECT_EQ(w.ActiveControl(), focused) << describeControl(w.ActiveControl());
            if (focused) {
                forms::testing::pressTab(w);
                EXPECT_NE(w.ActiveControl(), focused) << "Tab does nothing";
            }
            closeAll();
        }
    }
}

}  // namespace
}  // namespace tallyro
