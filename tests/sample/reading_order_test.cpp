// Tab takes a person through a window in the order they read it: on the
// sample shop, at both screen sizes, each window is opened as a person opens
// it, and Tab, pressed as the system delivers it, must reach each run of
// stops in the order the window shows them: row after row from the top,
// each row from the left, a panel where its first box lies, a panel beside
// a column read after that column, a picture button lying among a panel's
// rows where it lies, a row of buttons across a panel's top where it lies,
// a spin button's ▲ and ▼ right after their box, a row of command buttons
// over a list in its row, a column of options before what stands beside
// it, and a panel's save button after its boxes, before the buttons in its
// title corner (a window's own ╳, □ and ─ take no Tab).
#include <functional>
#include <string>
#include <vector>

#include "every_window_fixture.h"
#include "frame/P_列印.h"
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
    using test::EveryWindowTest::facts;
    using test::EveryWindowTest::startMainWindow;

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

template <class Element>
void addUsable(std::vector<Control*>& run, forms::ControlArray<Element>& array) {
    for (int i : array.indices())
        if (array[i].Visible() && array[i].Enabled()) run.push_back(&array[i]);
}

void addUsable(std::vector<Control*>& run, std::initializer_list<Control*> controls) {
    for (Control* control : controls)
        if (control->Visible() && control->Enabled()) run.push_back(control);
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

// Tab keeps to the label panel: from its font box, the text and its size,
// the panel's close button, then round to its first row, B, I, U, A and
// the font box.
std::vector<std::vector<Control*>> labelPanelRuns(出售设定& w) {
    LayoutDesigner& d = w.designer;
    return {{&d.字型, &d.文字输入区, &d.大小, &d.关列印窗[0], &d.列印功能区[12], &d.列印功能区[13], &d.列印功能区[14],
             &d.列印功能区[15], &d.字型}};
}

// The stock window's row of buttons across its top, mode buttons and
// commands alike, from the left.
void addStockTopRow(std::vector<Control*>& run, 库存管理& w) {
    addUsable(run, w.功能选项);
    addUsable(run, {&w.删除, &w.盘点列印, &w.库存分析});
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

// The entry's close button ends the entry, then round to the row of
// buttons across the top, over the entry: the window's own ╳, □ and ─ take
// no Tab.
std::vector<std::vector<Control*>> newStockItemRuns(库存管理& w) {
    std::vector<Control*> afterEntry = {&w.关闭视窗[1]};
    addStockTopRow(afterEntry, w);
    return {{&w.备注, &w.定价, &w.会员价, &w.优惠价, &w.税金, &w.多件数, &w.多件价, &w.商品储存, &w.直接出售,
             &w.清除表格, &w.关闭视窗[1]},
            afterEntry};
}

// The settlement panel over a sale of one line, as Enter in the empty
// barcode box opens it.
主视窗& openSettlement(ReadingOrderTest& t) {
    主视窗& w = t.startMainWindow();
    forms::testing::activateWindow(w);
    forms::testing::typeInto(w.条码编号, t.facts.firstBarcode + "\r");
    forms::testing::typeInto(w.条码编号, "\r");
    return w;
}

// From the total: the amounts, the close button last, then round to the
// payment and price choices across the panel's top, the banknote sets and
// the total again.
std::vector<std::vector<Control*>> settlementRuns(主视窗& w) {
    std::vector<Control*> run = {&w.累积金额, &w.实收金额, &w.找零金额, &w.关闭视窗[1]};
    addShown(run, w.收费选择);
    addShown(run, w.结算选择);
    addShown(run, w.金额切换);
    run.push_back(&w.累积金额);
    return {run};
}

会员视窗& openMembers(ReadingOrderTest& t) { return t.openWindow<会员视窗>(); }

// From the quick query: its Excel button at the end of that row, the list
// under them, the print button under the list, the leave button in the
// corner last; then round to the buttons across the top, before the query.
std::vector<std::vector<Control*>> membersRuns(会员视窗& w) {
    std::vector<Control*> run;
    addShown(run, w.查询资料);
    for (Control* c : std::initializer_list<Control*>{&w.转至Excel, &w.现有客户清单, &w.列印, &w.离开, &w.新增会员,
                                                      &w.积分, &w.查询资料[0]})
        run.push_back(c);
    return {run};
}

// The reward table: its amount per point, its save button on that row and
// its close button in the corner; then the table's first row.
会员视窗& openRewardTable(ReadingOrderTest& t) {
    会员视窗& w = t.openWindow<会员视窗>();
    click(w.积分);
    return w;
}

std::vector<std::vector<Control*>> rewardTableRuns(会员视窗& w) {
    return {{&w.兑点金额, &w.储存累点, &w.关闭兑换, &w.兑点数[0], &w.优惠方式[0]}};
}

// The month-end register with a customer's name typed: its boxes, the row
// of buttons under them (清除, 储存, 列印, Excel), the list under that row,
// the close button last, and round to the first box.
月结视窗& openRegister(ReadingOrderTest& t) {
    月结视窗& w = t.openWindow<月结视窗>();
    click(w.客户功能);
    forms::testing::typeInto(w.客户名称, "新客户");
    return w;
}

std::vector<std::vector<Control*>> registerRuns(月结视窗& w) {
    return {{&w.客户名称, &w.电话一, &w.电话二, &w.传真, &w.地址, &w.备注, &w.预设清除, &w.客户储存, &w.列印钮[0],
             &w.转至Excel[0], &w.现有客户清单, &w.关闭新增, &w.客户名称}};
}

P_列印& openListPrint(ReadingOrderTest& t) { return t.openWindow<P_列印>(); }

// The copies' ▲ and ▼ right after their box, before the orientation.
std::vector<std::vector<Control*>> listPrintRuns(P_列印& w) {
    return {{&w.标题, &w.标题大小, &w.文字大小, &w.列印份数, &w.按钮上, &w.按钮下, &w.列印方向[0], &w.列印方向[1],
             &w.确定列印, &w.离开列印, &w.标题}};
}

// The restock panel opened from the dashboard, adding, a quantity typed:
// the column of four ways, then the quantity beside it and its confirm
// button, the close button last.
库存管理& openRestock(ReadingOrderTest& t) {
    库存管理& w = t.openWindow<库存管理>();
    for (int i : w.补货按钮.indices()) {
        if (!w.补货按钮[i].Visible()) continue;
        click(w.补货按钮[i]);
        break;
    }
    click(w.捕货方式[0]);
    forms::testing::typeInto(w.补货数量, "5");
    return w;
}

std::vector<std::vector<Control*>> restockRuns(库存管理& w) {
    return {{&w.捕货方式[0], &w.捕货方式[1], &w.捕货方式[2], &w.捕货方式[3], &w.补货数量, &w.确定补数, &w.关闭窗,
             &w.捕货方式[0]}};
}

库存管理& openStock(ReadingOrderTest& t) { return t.openWindow<库存管理>(); }

// No pane open: the top row, the dashboard's 补货 buttons under it, then
// round to the top row (the window's own ╳, □ and ─ take no Tab).
std::vector<std::vector<Control*>> stockRuns(库存管理& w) {
    std::vector<Control*> run;
    addStockTopRow(run, w);
    addShown(run, w.补货按钮);
    run.push_back(run.front());
    return {run};
}

// The purchase records' edit dialog over the newest record of a year: its
// save button, beside the boxes, before its close button.
进货商窗& openRecordEdit(ReadingOrderTest& t) {
    进货商窗& w = t.openWindow<进货商窗>();
    for (int year = 0; year < w.清单年份.ListCount() && w.进货清单.ListCount() == 0; ++year)
        forms::testing::chooseItem(w.清单年份, year);
    forms::testing::clickItem(w.进货清单, w.进货清单.ListCount() - 1);
    forms::testing::mouseDown(w.修改钮);
    forms::testing::mouseUp(w.修改钮);
    forms::testing::typeInto(w.改数量, "3");
    return w;
}

std::vector<std::vector<Control*>> recordEditRuns(进货商窗& w) {
    return {{&w.改日期, &w.改进价, &w.改数量, &w.改结法[0], &w.改结法[1], &w.修改确定, &w.关闭视窗[6], &w.改日期}};
}

std::vector<ReadingOrder> readingOrders() {
    return {
        readingOrder<SETUP>("settings", openSettings, settingsRuns),
        readingOrder<出售设定>("catalogue 修改出售", openProductModify, productModifyRuns),
        readingOrder<查询记录>("statistics print settings", openPrintSettings, printSettingsRuns),
        readingOrder<出售设定>("designer label panel", openLabelPanel, labelPanelRuns),
        readingOrder<库存管理>("stock 增加库存", openNewStockItem, newStockItemRuns),
        readingOrder<主视窗>("counter settlement", openSettlement, settlementRuns),
        readingOrder<会员视窗>("members", openMembers, membersRuns),
        readingOrder<会员视窗>("reward table", openRewardTable, rewardTableRuns),
        readingOrder<月结视窗>("month-end register", openRegister, registerRuns),
        readingOrder<P_列印>("list print", openListPrint, listPrintRuns),
        readingOrder<库存管理>("restock", openRestock, restockRuns),
        readingOrder<库存管理>("stock", openStock, stockRuns),
        readingOrder<进货商窗>("purchase record edit", openRecordEdit, recordEditRuns),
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
