// The nine function buttons of the main window: each opens its window while
// the main window hides; the windows come back through their exit buttons.
#include "frame/主视窗.h"

#include "catalogue/出售设定.h"
#include "frame/SETUP.h"
#include "members/E_1.h"
#include "members/address_book_file.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "stock/库存管理.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

// The values are positions in functionButtons(): wireFunctionButtons passes the array index on,
// and showTarget and the release handler compare it with these names. Reordering one side alone
// would open the wrong windows.
enum Button { kStock, kCatalogue, kMembers, kRepairs, kMonthEnd, kSuppliers, kAddressBook,
              kRecords, kSystem };

void showTarget(int which) {
    switch (which) {
    case kStock: forms::the<库存管理>().Show(); break;
    case kCatalogue: forms::the<出售设定>().Show(); break;
    case kMembers: forms::the<会员视窗>().Show(); break;
    case kRepairs: forms::the<维修视窗>().Show(); break;
    case kMonthEnd: forms::the<月结视窗>().Show(); break;
    case kSuppliers: forms::the<进货商窗>().Show(); break;
    case kAddressBook: forms::the<E_1>().Show(); break;
    case kRecords: forms::the<查询记录>().Show(); break;
    case kSystem: forms::the<SETUP>().Show(); break;
    default: break;
    }
}

// The supplier window needs the address book, and is easier to follow once
// the stock is set up.  False when the window may not open.
bool supplierWindowMayOpen() {
    // A missing address book refuses the window, while a missing stock file only brings advice and
    // the window still opens.
    if (!addressBookExists()) {
        showCritical("抱歉! 尚未建立 厂商资料，无法使用此功能，请先在 通讯功能中 建立进货厂商资料",
                     "功能使用 提示");
        return false;
    }
    if (!fileExists(kStockFile))
        showExclamation("使用顺序建议! 建议先了解 【库存功能】 的建立，再使用本功能，会比较容易了解",
                        "使用顺序 建议");
    return true;
}

}  // namespace

// Each handler captures its index by value, so it still knows its button after the loop and the
// local array are gone. The entries hold pointers, so the handlers are attached to the window's
// own controls.
void 主视窗::wireFunctionButtons() {
    auto buttons = functionButtons();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        forms::Image& button = *buttons[static_cast<std::size_t>(i)].button;
        button.MouseDown = [this, i](int, int, double, double) { functionButton_MouseDown(i); };
        button.MouseUp = [this, i](int, int, double, double) { functionButton_MouseUp(i); };
    }
}

void 主视窗::functionButton_MouseDown(int which) {
    FunctionButton b = functionButtons()[static_cast<std::size_t>(which)];
    b.button->setPicture(b.pressed->Picture());
}

void 主视窗::functionButton_MouseUp(int which) {
    FunctionButton b = functionButtons()[static_cast<std::size_t>(which)];
    // The normal picture comes back first, so the button is also raised again when the supplier
    // window is refused below.
    b.button->setPicture(b.normal->Picture());
    // Opening the stock window ends the beginner hint. Both the timer and the outline are switched
    // off, since the timer may have left the outline showing.
    if (which == kStock) {
        新手提示.setEnabled(false);
        新手闪烁.setVisible(false);
    }
    // This check stands before anything is hidden, so a refusal leaves the main window and its
    // open lists as they were.
    if (which == kSuppliers && !supplierWindowMayOpen()) return;
    // The lists are closed along with the window, so they are not still open when it is shown
    // again.
    商品清单框.setVisible(false);
    规格清单框.setVisible(false);
    出售清单框.setVisible(false);
    setVisible(false);
    showTarget(which);
}

// Picture and enabled state change together, so a grey button is also one that cannot be clicked.
// Passing false restores both for the buttons listed here, and buttons outside the list are not
// touched.
void 主视窗::greyButtonsForOpenSale(bool saleOpen) {
    struct Greyed { forms::Image* button; forms::Image* grey; forms::Image* normal; };
    const Greyed greyed[] = {{&库存功能, &库存灰, &库存图1}, {&出售功能, &出售灰, &出售图1},
                             {&会员功能, &会员灰, &会员图1}, {&月结功能, &月结灰, &月结图1},
                             {&进商功能, &进货灰, &进货图1}, {&记录查询, &查询灰, &查询图1}};
    for (const Greyed& g : greyed) {
        g.button->setPicture(saleOpen ? g.grey->Picture() : g.normal->Picture());
        g.button->setEnabled(!saleOpen);
    }
}

}  // namespace tallyro
