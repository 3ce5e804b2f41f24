// The function windows as they stand so far: their frame, their way back to
// the main window, and how they ask the list-print dialog for their lists.
#include <functional>

#include "catalogue/出售设定.h"
#include "frame/P_列印.h"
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

using forms::testing::click;
using forms::testing::mouseDown;

class FunctionWindowsTest : public test::MainWindowTest {
protected:
    void reopen() {
        // Unloads the main window and the print dialog along with the tested window, so no Tag,
        // list or enabled state carries over into the next case.
        forms::unloadAllForms();
        forms::testing::settle();
    }
    // The main window hidden behind an open function window, with a
    // category list to clear and no reload pending.
    主视窗& mainBehindFunctionWindow() {
        // Sets up the opposite of what an exit may bring about: window hidden, reload off, one
        // category listed. A change seen afterwards is then the work of the exit. The main window
        // has to be started before the function window is shown.
        主视窗& w = start();
        w.读取档案.setEnabled(false);
        w.分类清单.AddItem("饮料");
        w.setVisible(false);
        return w;
    }
};

// A window shown as its button shows it, and the control a test presses.
struct WindowUnderTest {
    const char* name;
    // Functions rather than references, because the table of cases is built before its windows are
    // loaded and they are unloaded again between cases.
    std::function<forms::Form&()> show;
    std::function<forms::Control&()> control;
    std::function<bool()> loaded;
};

// T has to be named in the call: a lambda converts to the function pointer only when the parameter
// type is already fixed, and cannot be used to deduce it.
template <class T>
WindowUnderTest window(const char* name, forms::Control& (*control)(T&)) {
    return {name,
            [] () -> forms::Form& { T& w = forms::the<T>(); w.Show(); return w; },
            [control] () -> forms::Control& { return control(forms::the<T>()); },
            [] { return forms::isLoaded<T>(); }};
}

TEST_F(FunctionWindowsTest, EachExitShowsTheMainWindowAndAsksWhatItsWindowChanged) {
    struct Case {
        WindowUnderTest window;
        bool reloads, clearsCategories;
    };
    const Case cases[] = {
        {window<库存管理>("stock", [](库存管理& w) -> forms::Control& { return w.离开视窗; }), true, true},
        {window<出售设定>("catalogue", [](出售设定& w) -> forms::Control& { return w.离开视窗; }), true, true},
        {window<会员视窗>("members", [](会员视窗& w) -> forms::Control& { return w.离开; }), true, false},
        {window<维修视窗>("repairs", [](维修视窗& w) -> forms::Control& { return w.离开; }), true, false},
        {window<月结视窗>("month-end", [](月结视窗& w) -> forms::Control& { return w.离开视窗; }), true, false},
        {window<进货商窗>("suppliers", [](进货商窗& w) -> forms::Control& { return w.关闭视窗[0]; }), true, true},
        {window<E_1>("address book", [](E_1& w) -> forms::Control& { return w.离开; }), false, false},
        {window<查询记录>("record query", [](查询记录& w) -> forms::Control& { return w.取消; }), false, false},
    };
    // Stock, for instance, must switch the reload on and empty the list; members switches it on
    // but keeps the one category; the address book leaves both alone.
    for (const auto& c : cases) {
        主视窗& main = mainBehindFunctionWindow();
        c.window.show();
        click(c.window.control());
        EXPECT_TRUE(main.Visible()) << c.window.name;
        // Asked through isLoaded, since forms::the would load the window anew and hide the fact
        // that it had closed.
        EXPECT_FALSE(c.window.loaded()) << c.window.name;
        EXPECT_EQ(main.读取档案.Enabled(), c.reloads) << c.window.name;
        // Compares two truth values, so a list emptied without need fails just like one that was
        // kept by mistake.
        EXPECT_EQ(main.分类清单.ListCount() == 0, c.clearsCategories) << c.window.name;
        reopen();
    }
}

TEST_F(FunctionWindowsTest, AWindowDrawsTheFourOutlinesOfItsFrame) {
    const forms::Color outlines[4] = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160),
                                      forms::rgb(0, 61, 220), forms::rgb(128, 128, 128)};
    forms::Form& w = forms::the<月结视窗>();
    // Stops the test here if there are too few operations, as the loop indexes the first four.
    ASSERT_GE(w.drawOps().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const forms::DrawOp& op = w.drawOps()[static_cast<std::size_t>(k)];
        EXPECT_EQ(op.kind, forms::DrawOp::Kind::Box);
        EXPECT_EQ(op.color, outlines[k]);
        // Each outline lies one pixel, 15 twips, inside the one before: outline 0 runs from 0 to
        // the width less 15, outline 3 from 45 to the width less 60.
        EXPECT_EQ(op.x1, 15.0 * k);
        EXPECT_EQ(op.x2, w.Width() - 15.0 * (k + 1));
        EXPECT_EQ(op.y2, w.Height() - 15.0 * (k + 1));
    }
    EXPECT_EQ(w.Caption(), "月结管理");
}

TEST_F(FunctionWindowsTest, EachWindowOpensInTheMiddleOfTheScreen) {
    // Set before the windows are created, because they take their place while loading; none of
    // them is shown in this test.
    forms::setScreenPixels(1280, 1024);
    start();  // the settings window stores its colour into the data folder
    const std::vector<std::pair<const char*, std::function<forms::Form&()>>> windows = {
        {"stock", [] () -> forms::Form& { return forms::the<库存管理>(); }},
        {"catalogue", [] () -> forms::Form& { return forms::the<出售设定>(); }},
        {"members", [] () -> forms::Form& { return forms::the<会员视窗>(); }},
        {"repairs", [] () -> forms::Form& { return forms::the<维修视窗>(); }},
        {"month-end", [] () -> forms::Form& { return forms::the<月结视窗>(); }},
        {"suppliers", [] () -> forms::Form& { return forms::the<进货商窗>(); }},
        {"address book", [] () -> forms::Form& { return forms::the<E_1>(); }},
        {"record query", [] () -> forms::Form& { return forms::the<查询记录>(); }},
        {"settings", [] () -> forms::Form& { return forms::the<SETUP>(); }},
    };
    for (const auto& [name, open] : windows) {
        forms::Form& w = open();
        // In twips the screen is 1280 * 15 = 19200 wide, so a window 12000 wide would start at
        // 3600.
        EXPECT_EQ(w.Left(), (1280 * 15 - w.Width()) / 2) << name;
        EXPECT_EQ(w.Top(), (1024 * 15 - w.Height()) / 2) << name;
    }
    // The screen size is shared by all forms, so it is put back for the tests that follow.
    forms::resetScreenPixels();
}

TEST_F(FunctionWindowsTest, PrintButtonsShowTheDialogWithTheirSubjectCode) {
    struct Case {
        WindowUnderTest window;
        const char* code;
    };
    const Case cases[] = {
        // The stock list's button is enabled once its list holds a line.
        {window<库存管理>("stock", [](库存管理& w) -> forms::Control& { w.列印.setEnabled(true); return w.列印; }), "8"},
        // The catalogue's button is enabled once its list holds a product.
        {window<出售设定>("catalogue", [](出售设定& w) -> forms::Control& { w.列印.setEnabled(true); return w.列印; }), "1"},
        {window<维修视窗>("repairs", [](维修视窗& w) -> forms::Control& { return w.列印清单; }), "3"},
        {window<月结视窗>("month-end", [](月结视窗& w) -> forms::Control& { return w.列印钮[0]; }), "2"},
        // The purchase records' button is enabled once a year is listed.
        {window<进货商窗>("suppliers", [](进货商窗& w) -> forms::Control& { w.列印钮.setEnabled(true); return w.列印钮; }), "10"},
        {window<E_1>("address book", [](E_1& w) -> forms::Control& { return w.列印; }), "9"},
        {window<查询记录>("record query", [](查询记录& w) -> forms::Control& { return w.列印清单; }), "4"},
    };
    for (const auto& c : cases) {
        c.window.show();
        click(c.window.control());
        // Fetches the dialog the click has shown. Had the click done nothing, this would load a
        // hidden one and the visibility check would fail.
        P_列印& dialog = forms::the<P_列印>();
        EXPECT_TRUE(dialog.Visible()) << c.window.name;
        EXPECT_EQ(dialog.Tag(), c.code) << c.window.name;
        reopen();
    }
}

TEST_F(FunctionWindowsTest, StockAndCatalogueHideTheirKeypadForThePrint) {
    库存管理& stock = forms::the<库存管理>();
    stock.Show();
    // Shown by hand first, so that finding it hidden afterwards proves the print button did it.
    stock.数字框.setVisible(true);
    stock.列印.setEnabled(true);
    click(stock.列印);
    EXPECT_FALSE(stock.数字框.Visible());
    出售设定& catalogue = forms::the<出售设定>();
    catalogue.Show();
    catalogue.数字框.setVisible(true);
    catalogue.列印.setEnabled(true);
    click(catalogue.列印);
    EXPECT_FALSE(catalogue.数字框.Visible());
}

TEST_F(FunctionWindowsTest, MembersPressingAListChoosesItForThePrintWithoutShowingTheDialog) {
    会员视窗& w = forms::the<会员视窗>();
    w.Show();
    w.现有客户清单.AddItem("卡号  姓名");
    // The list holds just its heading so far, so there is nothing to print: the code stays "0" and
    // the button disabled.
    mouseDown(w.现有客户清单);
    EXPECT_EQ(forms::the<P_列印>().Tag(), "0");
    EXPECT_FALSE(w.列印.Enabled());

    w.现有客户清单.AddItem("A01   王小明");
    // With a line below the heading the press counts: it sets the code and enables the button, but
    // the dialog stays hidden until that button is clicked.
    mouseDown(w.现有客户清单);
    EXPECT_EQ(forms::the<P_列印>().Tag(), "6");
    EXPECT_TRUE(w.列印.Enabled());
    EXPECT_FALSE(forms::the<P_列印>().Visible());

    w.消费清单.AddItem("日期  品名");
    w.消费清单.AddItem("5月1日 茶");
    // The list pressed last decides, so 7 replaces the 6 set before.
    mouseDown(w.消费清单);
    EXPECT_EQ(forms::the<P_列印>().Tag(), "7");

    click(w.列印);  // shows the dialog and leaves the code as it is
    EXPECT_TRUE(forms::the<P_列印>().Visible());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "7");
}

TEST_F(FunctionWindowsTest, AddressBookOffersThePrintUnlessItsHeaderLineIsChosen) {
    E_1& w = forms::the<E_1>();
    w.Show();
    for (const char* line : {"名称  电话", "甲公司 123", "乙公司 456"}) w.话簿清单2.AddItem(line);
    forms::the<P_列印>().setTag("0");
    const double belowTheLines = 6000;  // presses the list without choosing another line

    w.话簿清单2.setListIndex(0);
    mouseDown(w.话簿清单2, forms::kLeftButton, 0, 60, belowTheLines);
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "0");

    w.话簿清单2.setListIndex(2);
    mouseDown(w.话簿清单2, forms::kLeftButton, 0, 60, belowTheLines);
    EXPECT_TRUE(w.列印.Enabled());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "9");
    EXPECT_FALSE(forms::the<P_列印>().Visible());

    // Put back to "0", because the 9 left by the previous press would satisfy the last check by
    // itself.
    forms::the<P_列印>().setTag("0");
    w.话簿清单2.setListIndex(-1);  // no line chosen counts as another line
    mouseDown(w.话簿清单2, forms::kLeftButton, 0, 60, belowTheLines);
    EXPECT_EQ(forms::the<P_列印>().Tag(), "9");
}

}  // namespace
}  // namespace tallyro
