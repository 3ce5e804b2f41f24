// Tab takes a person through a window in the order they read it: on the
// sample shop, at both screen sizes, each window is opened as a person opens
// it, and Tab, pressed as the system delivers it, must reach each run of
// stops in the order the window shows them: row after row from the top,
// each row from the left, a panel where its first box lies, a panel beside
// a column read after that column, a picture button lying among a panel's
// rows where it lies, and a panel's save button after its boxes, before the
// buttons in its corner.
#include <functional>
#include <string>
#include <vector>

#include "every_window_fixture.h"
#include "printing/layout_designer.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::Control;
using forms::PixelSize;
using forms::testing::click;
using forms::testing::describeControl;

class ReadingOrderTest : public test::EveryWindowTest {
public:
    template <class W>
    W& openWindow() {
        startMainWindow();
        W& w = forms::the<W>();
        w.Show();
        clock.advance(3000);
        forms::testing::activateWindow(w);
        return w;
    }
    void advance(int milliseconds) { clock.advance(milliseconds); }
};

// A window as a person opens it, and runs of its stops, each in the order
// Tab must reach them from the first of the run.
struct ReadingOrder {
    const char* name;
    std::function<forms::Form&(ReadingOrderTest&)> open;
    std::function<std::vector<std::vector<Control*>>(forms::Form&)> runs;
};

template <class W>
ReadingOrder readingOrder(const char* name, W& (*open)(ReadingOrderTest&),
                          std::vector<std::vector<Control*>> (*runs)(W&)) {
    return {name, [open](ReadingOrderTest& t) -> forms::Form& { return open(t); },
            [runs](forms::Form& f) { return runs(static_cast<W&>(f)); }};
}

template <class Element>
void addShown(std::vector<Control*>& run, forms::ControlArray<Element>& array) {
    for (int i : array.indices())
        if (array[i].Visible()) run.push_back(&array[i]);
}

SETUP& openSettings(ReadingOrderTest& t) { return t.openWindow<SETUP>(); }

// The password row, the colour row, the picture sizes, the web row, then
// the lock panel beside them, and the leave button.
std::vector<std::vector<Control*>> settingsRuns(SETUP& w) {
    std::vector<Control*> run = {&w.密码};
    addShown(run, w.交易表格色彩);
    addShown(run, w.图形设定);
    addShown(run, w.网页选择);
    run.push_back(&w.开启网页);
    addShown(run, w.限定钮);
    run.push_back(&w.限制密码);
    run.push_back(&w.离开);
    return {run};
}

// A stored product opened for 修改: its sold quantity's panel lies in the
// price row, at the row's end; the tax "?" over that row is read before it.
出售设定& openProductModify(ReadingOrderTest&) {
    出售设定& w = forms::the<出售设定>();
    w.Show();
    if (w.读取档案.Enabled()) w.读取档案.fire();
    click(w.功能选项[0]);
    if (w.读取档案.Enabled()) w.读取档案.fire();
    w.自动排列.fire();
    forms::testing::activateWindow(w);
    forms::testing::clickItem(w.查询清单, 1);
    click(w.功能选项[2]);
    w.恢复预设.fire();
    return w;
}

std::vector<std::vector<Control*>> productModifyRuns(出售设定& w) {
    return {{&w.商品名称, &w.规格名称, &w.提醒说明[0], &w.定价, &w.会员价, &w.优惠价, &w.税金, &w.卖出数量},
            {&w.备注, &w.图档名称, &w.读档}};
}

// The print page of the monthly income, its settings opened.
查询记录& openPrintSettings(ReadingOrderTest& t) {
    查询记录& w = t.openWindow<查询记录>();
    for (int i = 0; i < w.查询功能.ListCount(); ++i)
        if (w.查询功能.List(i) == "每月收入统计") forms::testing::chooseItem(w.查询功能, i);
    t.advance(50);
    click(w.列印);
    forms::testing::mouseDown(w.列印功能[1]);
    forms::testing::mouseUp(w.列印功能[1]);
    return w;
}

std::vector<std::vector<Control*>> printSettingsRuns(查询记录& w) {
    return {{&w.列印份数, &w.份数按钮[0], &w.份数按钮[1]}};
}

// The delivery note's designer with a label added: its text panel shows.
出售设定& openLabelPanel(ReadingOrderTest&) {
    出售设定& w = forms::the<出售设定>();
    w.Show();
    if (w.读取档案.Enabled()) w.读取档案.fire();
    forms::testing::activateWindow(w);
    click(w.出货设定);
    click(w.设定出货单);
    forms::testing::mouseDown(w.designer.列印功能区[10]);
    return w;
}

// After the bar's last box, the panel's first row reads B, I, U, A and the
// font box; then the text and its size.
std::vector<std::vector<Control*>> labelPanelRuns(出售设定& w) {
    LayoutDesigner& d = w.designer;
    return {{&d.左右距离, &d.列印功能区[12], &d.列印功能区[13], &d.列印功能区[14], &d.列印功能区[15], &d.字型,
             &d.文字输入区, &d.大小}};
}

// A new stock item filled in up to its sale price: the price panel shows
// under the entry, with its direct sale.
库存管理& openNewStockItem(ReadingOrderTest& t) {
    库存管理& w = t.openWindow<库存管理>();
    click(w.功能选项[1]);
    forms::testing::typeInto(w.物品类别, "新类");
    forms::testing::typeInto(w.商品名称, "新品");
    click(w.进货日期);
    click(w.今天[0]);
    forms::testing::typeInto(w.进货价, "3");
    forms::testing::typeInto(w.库存数量, "4");
    forms::testing::typeInto(w.定价, "5");
    return w;
}

std::vector<std::vector<Control*>> newStockItemRuns(库存管理& w) {
    return {{&w.备注, &w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数, &w.多件价, &w.商品储存, &w.直接出售,
             &w.清除表格, &w.关闭视窗[1]}};
}

std::vector<ReadingOrder> readingOrders() {
    return {
        readingOrder<SETUP>("settings", openSettings, settingsRuns),
        readingOrder<出售设定>("catalogue 修改出售", openProductModify, productModifyRuns),
        readingOrder<查询记录>("statistics print settings", openPrintSettings, printSettingsRuns),
        readingOrder<出售设定>("designer label panel", openLabelPanel, labelPanelRuns),
        readingOrder<库存管理>("stock 增加库存", openNewStockItem, newStockItemRuns),
    };
}

std::string names(const std::vector<Control*>& stops) {
    std::string text;
    for (const Control* stop : stops) text += describeControl(stop) + " ";
    return text;
}

TEST_F(ReadingOrderTest, TabReachesTheStopsOfEachWindowInTheOrderAPersonReadsThem) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        for (const ReadingOrder& order : readingOrders()) {
            SCOPED_TRACE(std::string(order.name) + " at " + std::to_string(screen.width()) + " pixels");
            forms::Form& w = order.open(*this);
            for (const std::vector<Control*>& run : order.runs(w)) {
                for (const Control* stop : run) ASSERT_TRUE(stop->isShowing()) << describeControl(stop);
                run.front()->SetFocus();
                ASSERT_EQ(w.ActiveControl(), run.front()) << describeControl(run.front());
                std::vector<Control*> reached = {w.ActiveControl()};
                while (reached.size() < run.size()) {
                    forms::testing::pressTab(w);
                    reached.push_back(w.ActiveControl());
                }
                if (reached == run) continue;
                // Where Tab goes on from there, for the message.
                std::vector<Control*> further;
                for (int press = 0; press < 30; ++press) {
                    forms::testing::pressTab(w);
                    further.push_back(w.ActiveControl());
                }
                ADD_FAILURE() << "Tab reached: " << names(reached) << "\n  expected: " << names(run)
                              << "\n  then: " << names(further);
            }
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
}

}  // namespace
}  // namespace tallyro
