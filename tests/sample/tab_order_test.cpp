// Tab takes a person through every entry panel as they read it: on the
// sample shop, at both screen sizes, each function window is opened as its
// button opens it and each of its entry panels as its button opens that.
// From the panel's first box, Tab reaches every box in reading order and
// then the save button, every key typed on the way landing in the box that
// has the focus (tab_check.h).  In the purchase grid's cell editor, Tab ends
// the edit as Enter does.
#include <map>
#include <string>

#include "every_window_fixture.h"
#include "purchases/entry_grid.h"
#include "support/forms/tab_check.h"

namespace tallyro {
namespace {

using forms::PixelSize;
using forms::testing::click;
using forms::testing::doubleClickItem;
using forms::testing::tabEndsTheEditAsEnterDoes;
using forms::testing::tabReachesEveryBoxThenSaveAndBack;
using forms::testing::TypedTexts;

// An entry panel: what opens it (the window shown), the panel, the button
// that saves what it holds, and what typed into its boxes makes an entry
// that button saves.
struct EntryPanel {
    const char* name;
    std::function<void(forms::Form&)> open;
    std::function<forms::Container&(forms::Form&)> panel;
    std::function<forms::Control&(forms::Form&)> save;
    std::function<TypedTexts(forms::Form&)> texts;
};

template <class W>
EntryPanel entryPanel(const char* name, void (*open)(W&), forms::Container& (*panel)(W&),
                      forms::Control& (*save)(W&), TypedTexts (*texts)(W&) = nullptr) {
    return {name, [open](forms::Form& w) { open(static_cast<W&>(w)); },
            [panel](forms::Form& w) -> forms::Container& { return panel(static_cast<W&>(w)); },
            [save](forms::Form& w) -> forms::Control& { return save(static_cast<W&>(w)); },
            [texts](forms::Form& w) { return texts ? texts(static_cast<W&>(w)) : TypedTexts{}; }};
}

// Each function window's entry panels, by the window's name.
std::map<std::string, std::vector<EntryPanel>> entryPanels() {
    return {
        {"stock",
         {entryPanel<库存管理>(
             "new stock",
             [](库存管理& w) {
                 click(w.功能选项[1]);
                 // The purchase date takes no typing: it comes from its picker.
                 click(w.进货日期);
                 click(w.今天[0]);
             },
             [](库存管理& w) -> forms::Container& { return w.增加; },
             [](库存管理& w) -> forms::Control& { return w.商品储存; })}},
        {"catalogue",
         {entryPanel<出售设定>(
             "new product",
             [](出售设定& w) {
                 click(w.功能选项[1]);
                 doubleClickItem(w.库存清单, 1);  // a product sells at least one stock item
             },
             [](出售设定& w) -> forms::Container& { return w.建立表; },
             [](出售设定& w) -> forms::Control& { return w.商品储存; },
             [](出售设定& w) {
                 // A multi-piece offer counts two pieces at least; the sale
                 // deadline comes from its date box only.
                 return TypedTexts{"1", {{&w.多件数, "2"}, {&w.出售期限, ""}}};
             })}},
        {"members",
         {entryPanel<会员视窗>(
             "new member", [](会员视窗& w) { click(w.新增会员); },
             [](会员视窗& w) -> forms::Container& { return w.新增客户窗; },
             [](会员视窗& w) -> forms::Control& { return w.客户储存; })}},
        {"repairs",
         {entryPanel<维修视窗>(
             "new order", [](维修视窗& w) { forms::testing::mouseUp(w.新增维修); },
             [](维修视窗& w) -> forms::Container& { return w.新增维修窗; },
             [](维修视窗& w) -> forms::Control& { return w.新增储存; })}},
        {"month-end",
         {entryPanel<月结视窗>(
             "new customer", [](月结视窗& w) { click(w.客户功能); },
             [](月结视窗& w) -> forms::Container& { return w.新增客户窗; },
             [](月结视窗& w) -> forms::Control& { return w.客户储存; })}},
        {"address book",
         {entryPanel<E_1>(
             "new entry",
             [](E_1& w) {
                 click(w.新增话簿);
                 click(w.类别[0]);  // the save button waits for a kind and a contact
             },
             [](E_1& w) -> forms::Container& { return w.新增话簿窗2; },
             [](E_1& w) -> forms::Control& { return w.话簿储存2; })}},
        // The purchase grid is typed into through its cell editor (below).
        {"suppliers", {}},
        // No panel here is filled in and saved with a button.
        {"record query", {}},
        {"settings", {}},
    };
}

class TabOrderTest : public test::EveryWindowTest {
protected:
    // A purchase row in the grid, as a pick from the supply list leaves it.
    static void fillOneRow(进货商窗& w) {
        writeEntryCaptions(w.entryGrid[0]);
        w.entryGrid[1] = suppliedRow(nullptr, "甲厂", {2026, 12, 12});
        w.entryRowCount = 2;
        w.今天出售记录();
    }
    static void clickCell(进货商窗& w, int row, int column) {
        const double x = (w.columnRights[static_cast<std::size_t>(column - 1)] +
                          w.columnRights[static_cast<std::size_t>(column)]) / 2;
        const double y = (w.rowBottoms[static_cast<std::size_t>(row - 1)] + w.rowBottoms[static_cast<std::size_t>(row)]) / 2;
        forms::testing::mouseMove(w.出售表格, 0, 0, x, y);
        click(w.出售表格, x, y);
    }
};

TEST_F(TabOrderTest, TabReachesEveryBoxOfEachEntryPanelInReadingOrderThenItsSaveButton) {
    const auto panels = entryPanels();
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        const std::string size = " at " + std::to_string(screen.width()) + " pixels";
        for (const test::FunctionWindow& each : test::everyFunctionWindow()) {
            ASSERT_TRUE(panels.count(each.name)) << each.name << ": say which entry panels it has";
            for (const EntryPanel& entry : panels.at(each.name)) {
                SCOPED_TRACE(std::string(each.name) + ", " + entry.name + size);
                startMainWindow();
                forms::Form& w = each.open();
                clock.advance(3000);
                entry.open(w);
                ASSERT_TRUE(entry.panel(w).isShowing());
                EXPECT_TRUE(tabReachesEveryBoxThenSaveAndBack(entry.panel(w), entry.save(w), entry.texts(w)));
                forms::unloadAllForms();
                forms::testing::settle();
            }
        }
    }
}

TEST_F(TabOrderTest, TabInThePurchaseGridsCellEditorEndsTheEditAsEnterDoes) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        SCOPED_TRACE("at " + std::to_string(screen.width()) + " pixels");
        startMainWindow();
        进货商窗& w = forms::the<进货商窗>();
        w.Show();
        click(w.新增进货钮);
        fillOneRow(w);
        for (int column : {entryColumn::productName, entryColumn::remark}) {
            SCOPED_TRACE(column);
            EXPECT_TRUE(tabEndsTheEditAsEnterDoes(
                w, w.修改框, [&] { clickCell(w, 1, column); },
                [&] { return w.entryGrid[1][static_cast<std::size_t>(column)]; }));
        }
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

}  // namespace
}  // namespace tallyro
