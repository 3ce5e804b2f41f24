// Every pick list and picker of every window, opened on the sample shop as
// a person opens it, by a click on its box, at both screen sizes: Esc closes
// it onto its box, Tab closes it (past the parts of a picker of several),
// and while it is open no key reaches a box it covers.  Once it closed,
// exactly one control shows the focus in front and takes the next key.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "every_window_fixture.h"
#include "stores/stock_store.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::Control;
using forms::Form;
using forms::PixelSize;
using forms::testing::describeControl;
using forms::testing::systemClick;

class PickersTest;

struct OpenPicker {
    Form* form = nullptr;
    std::vector<const Control*> parts;
    const Control* box = nullptr;
};

struct PickerCase {
    const char* name;
    std::function<OpenPicker(PickersTest&)> open;
};

class PickersTest : public test::EveryWindowTest {
public:
    void closeWindows() { closeAll(); }
    template <class W>
    W& openShown() {
        startMainWindow();
        W& w = openWindow<W>();
        forms::testing::activateWindow(w);
        return w;
    }
    // The stock window's entry panel, empty for a new item.
    库存管理& openStockEntry() {
        库存管理& w = openShown<库存管理>();
        systemClick(w.功能选项[1]);
        clock.advance(3000);
        return w;
    }
    出售设定& openCatalogueEntry() {
        出售设定& w = openShown<出售设定>();
        systemClick(w.功能选项[1]);
        clock.advance(3000);
        return w;
    }
    会员视窗& openMemberEntry() {
        会员视窗& w = openShown<会员视窗>();
        systemClick(w.新增会员);
        return w;
    }
    // The purchase panel with one row of the first supplier's first item.
    进货商窗& openPurchaseRow() {
        进货商窗& w = openShown<进货商窗>();
        forms::testing::mouseDown(w.新增进货钮);
        forms::testing::mouseUp(w.新增进货钮);
        forms::testing::clickWhereShown(w.进货厂商2);
        forms::testing::clickItemWhereShown(w, w.厂商清单, 0);
        forms::testing::clickItemWhereShown(w, w.供货清单, 0);
        EXPECT_EQ(w.entryRowCount, 2) << "no purchase row was added";
        return w;
    }
    // The picker a click on the purchase row's cell of `column` opens.
    OpenPicker openCellPicker(int column, forms::PictureBox 进货商窗::*opened);
    static void clickCell(进货商窗& w, int column) {
        const double x = (w.columnRights[static_cast<std::size_t>(column - 1)] +
                          w.columnRights[static_cast<std::size_t>(column)]) / 2;
        const double y = (w.rowBottoms[0] + w.rowBottoms[1]) / 2;
        forms::testing::mouseMove(w.出售表格, 0, 0, x, y);
        forms::testing::click(w.出售表格, x, y);
    }
    维修视窗& openRepairOrder() {
        维修视窗& w = openShown<维修视窗>();
        forms::testing::mouseUp(w.新增维修);
        return w;
    }
};

OpenPicker picker(Form& form, std::vector<const Control*> parts, const Control& box) {
    return {&form, std::move(parts), &box};
}

OpenPicker PickersTest::openCellPicker(int column, forms::PictureBox 进货商窗::*opened) {
    进货商窗& w = openPurchaseRow();
    clickCell(w, column);
    return picker(w, {&(w.*opened)}, w.修改区);
}

// The picker a click on its box opens, as a person opens it.
OpenPicker clickedOpen(Form& form, Control& box, std::vector<const Control*> parts) {
    systemClick(box);
    return picker(form, std::move(parts), box);
}

std::vector<PickerCase> everyPicker() {
    using T = PickersTest;
    return {
        {"stock category list",
         [](T& t) { auto& w = t.openStockEntry(); return clickedOpen(w, w.物品类别, {&w.历史清单框}); }},
        {"stock name list",
         [](T& t) {
             auto& w = t.openStockEntry();
             w.物品类别.setText(stockTable[0].category);
             return clickedOpen(w, w.商品名称, {&w.历史清单框});
         }},
        {"stock purchase date",
         [](T& t) { auto& w = t.openStockEntry(); return clickedOpen(w, w.进货日期, {&w.日期选项[0]}); }},
        {"stock production date",
         [](T& t) { auto& w = t.openStockEntry(); return clickedOpen(w, w.生产日期, {&w.日期选项[1]}); }},
        {"stock shelf life",
         [](T& t) { auto& w = t.openStockEntry(); return clickedOpen(w, w.保质期, {&w.保质期限框}); }},
        {"stock supplier list",
         [](T& t) { auto& w = t.openStockEntry(); return clickedOpen(w, w.进货厂商, {&w.厂商框}); }},
        {"catalogue category list",
         [](T& t) { auto& w = t.openCatalogueEntry(); return clickedOpen(w, w.物品类别, {&w.历史清单框}); }},
        {"catalogue sale deadline",
         [](T& t) { auto& w = t.openCatalogueEntry(); return clickedOpen(w, w.出售期限, {&w.日期选项[1]}); }},
        {"member birthday",
         [](T& t) { auto& w = t.openMemberEntry(); return clickedOpen(w, w.生日, {&w.年, &w.月, &w.日}); }},
        {"member registration date",
         [](T& t) { auto& w = t.openMemberEntry(); return clickedOpen(w, w.登记日期, {&w.年, &w.月, &w.日}); }},
        {"purchase date cell", [](T& t) { return t.openCellPicker(entryColumn::purchaseDate, &进货商窗::日期选项); }},
        {"purchase production date cell",
         [](T& t) { return t.openCellPicker(entryColumn::productionDate, &进货商窗::日期选项); }},
        {"purchase payment cell", [](T& t) { return t.openCellPicker(entryColumn::payment, &进货商窗::结算窗); }},
        {"purchase shelf life cell",
         [](T& t) { return t.openCellPicker(entryColumn::shelfLife, &进货商窗::保质期限框); }},
        {"purchase supplier box",
         [](T& t) {
             进货商窗& w = t.openShown<进货商窗>();
             forms::testing::mouseDown(w.新增进货钮);
             forms::testing::mouseUp(w.新增进货钮);
             forms::testing::clickWhereShown(w.进货厂商2);
             return picker(w, {&w.厂商框}, w.进货厂商2);
         }},
        {"repair goods picker",
         [](T& t) { auto& w = t.openRepairOrder(); return clickedOpen(w, w.送修商品, {&w.历史清单框}); }},
        {"repair purchase date",
         [](T& t) { auto& w = t.openRepairOrder(); return clickedOpen(w, w.购买日期, {&w.日期框}); }},
    };
}

bool isOpen(const OpenPicker& open) {
    for (const Control* part : open.parts)
        if (part->isShowing()) return true;
    return false;
}

bool holds(const OpenPicker& open, const Control* control) {
    for (const Control* c = control; c; c = c->Parent())
        for (const Control* part : open.parts)
            if (c == part) return true;
    return false;
}

bool covered(const OpenPicker& open, const Control& control) {
    const auto place = forms::testing::rectOnWindow(control);
    for (const Control* part : open.parts)
        if (part->isShowing() && forms::testing::rectOnWindow(*part).meets(place)) return true;
    return false;
}

void collectBoxes(const forms::Container& container, std::vector<const forms::TextBox*>& boxes) {
    for (const Control* child : container.Controls()) {
        if (auto* inner = dynamic_cast<const forms::Container*>(child)) collectBoxes(*inner, boxes);
        else if (auto* box = dynamic_cast<const forms::TextBox*>(child)) boxes.push_back(box);
    }
}

// The texts of the boxes shown under the open picker, outside it.
std::map<const forms::TextBox*, std::string> textsUnder(const OpenPicker& open) {
    std::vector<const forms::TextBox*> boxes;
    collectBoxes(*open.form, boxes);
    std::map<const forms::TextBox*, std::string> texts;
    for (const forms::TextBox* box : boxes)
        if (box->isShowing() && !holds(open, box) && box != open.box && covered(open, *box))
            texts[box] = box->Text();
    return texts;
}

template <class Visit>
void forEveryPickerAtBothSizes(PickersTest& t, Visit visit) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        for (const PickerCase& each : everyPicker()) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(screen.width()) + " pixels");
            const OpenPicker open = each.open(t);
            if (isOpen(open)) visit(open);
            else ADD_FAILURE() << "the picker did not open";
            t.closeWindows();
        }
    }
}

TEST_F(PickersTest, EscClosesEachPickerOntoItsBox) {
    forEveryPickerAtBothSizes(*this, [](const OpenPicker& open) {
        forms::testing::typeAsTheSystemDoes(*open.form, "\x1b");
        EXPECT_FALSE(isOpen(open));
        EXPECT_EQ(open.form->ActiveControl(), open.box) << describeControl(open.form->ActiveControl());
        EXPECT_TRUE(forms::testing::focusShownInFront(*open.form));
    });
}

// Tab moves within a picker of several parts and closes it past them; a
// pick list closes at once.  The focus goes on to a control in front.
TEST_F(PickersTest, TabClosesEachPickerAndTheFocusGoesOnInFront) {
    forEveryPickerAtBothSizes(*this, [](const OpenPicker& open) {
        for (int press = 0; press < 20 && isOpen(open); ++press) {
            forms::testing::pressTab(*open.form);
            const Control* focused = open.form->ActiveControl();
            if (isOpen(open)) {
                EXPECT_TRUE(holds(open, focused) || focused == open.box) << describeControl(focused);
            }
        }
        EXPECT_FALSE(isOpen(open)) << "Tab never closed it";
        EXPECT_TRUE(forms::testing::focusShownInFront(*open.form));
    });
}

// The arrows, digits and letters pressed while a picker is open, from its
// box and from within it: the focus never rests on a box under the picker
// while it is open, and no box under it changes.
TEST_F(PickersTest, NoKeyReachesABoxUnderAnOpenPicker) {
    const int keys[] = {forms::key::Down,  forms::key::Digit0 + 1, forms::key::Digit0 + 2, forms::key::Up,
                        forms::key::Right, forms::key::Down,       forms::key::A,          forms::key::Left,
                        forms::key::Digit0 + 9};
    forEveryPickerAtBothSizes(*this, [&keys](const OpenPicker& open) {
        Form& form = *open.form;
        for (const int key : keys) {
            if (!isOpen(open)) break;
            const auto before = textsUnder(open);
            forms::testing::pressKey(form, key);
            for (const auto& [box, text] : before)
                EXPECT_EQ(box->Text(), text) << "key " << key << " reached " << describeControl(box);
            const Control* focused = form.ActiveControl();
            if (isOpen(open) && focused) {
                EXPECT_TRUE(holds(open, focused) || focused == open.box || !covered(open, *focused))
                    << "after key " << key << " " << describeControl(focused) << " has the focus under it";
            }
        }
        EXPECT_TRUE(forms::testing::focusShownInFront(form));
    });
}

}  // namespace
}  // namespace tallyro
