// Every window of the program opened on the sample shop, as its button opens
// it: the sample shop with a member file at its limit, the main window
// started, and each function window shown with its loaders run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalogue/出售设定.h"
#include "frame/P_列印.h"
#include "frame/SETUP.h"
#include "frame/main_window_fixture.h"
#include "frame/主视窗.h"
#include "members/E_1.h"
#include "members/member_file.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "sample/sample_shop.h"
#include "stock/库存管理.h"
#include "support/forms/forms_testing.h"

namespace tallyro::test {

struct FunctionWindow {
    const char* name;
    std::function<forms::Form&()> open;
};

template <class W>
FunctionWindow functionWindow(const char* name) {
    return {name, []() -> forms::Form& {
                W& w = forms::the<W>();
                w.Show();
                return w;
            }};
}

// The nine windows the main window's function buttons open.
inline std::vector<FunctionWindow> everyFunctionWindow() {
    return {
        functionWindow<库存管理>("stock"),       functionWindow<出售设定>("catalogue"),
        functionWindow<会员视窗>("members"),     functionWindow<维修视窗>("repairs"),
        functionWindow<月结视窗>("month-end"),   functionWindow<进货商窗>("suppliers"),
        functionWindow<E_1>("address book"),     functionWindow<查询记录>("record query"),
        functionWindow<SETUP>("settings"),
    };
}

class EveryWindowTest : public forms::testing::FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        resetSharedTables();
        ASSERT_TRUE(sample::writeSampleShop(7, facts));
        fillMemberFileToTheLimit();
        resetSharedTables();
        messages.allowUnexpected(true);  // the members window says its table is full
    }
    void TearDown() override {
        forms::resetScreenPixels();
        FormsTest::TearDown();
        resetSharedTables();
    }

    void fillMemberFileToTheLimit() {
        std::string text;
        for (int i = 0; i < kMemberLimit; ++i) {
            const std::string n = std::to_string(i);
            text += "\"V" + n + "\",\"2026年1月2日\",\"" + std::to_string(i % 5000) + "\",\"会员" + n +
                    "\",\"0912" + n + "\",\"\",\"北京市朝阳区" + n + "号\",\"0\",0,0,\"\"\r\n";
        }
        folder.writeBytes(kMemberFile, toCodePage(text));
    }

    主视窗& startMainWindow() {
        主视窗& w = forms::the<主视窗>();
        w.调整视窗大小.fire();
        clock.advance(1000);
        return w;
    }
    // A window opened by itself, its start-up timers run.
    template <class W>
    W& openWindow() {
        W& w = forms::the<W>();
        w.Show();
        clock.advance(3000);
        return w;
    }
    void closeAll() {
        forms::unloadAllForms();
        forms::testing::settle();
    }
    // Each window in turn as a person opens it, closed again after: the
    // counter, the windows of its function buttons, the list print dialog.
    void forEachWindow(const std::function<void(const std::string& name, forms::Form&)>& visit) {
        visit("counter", startMainWindow());
        closeAll();
        for (const FunctionWindow& each : everyFunctionWindow()) {
            startMainWindow();
            forms::Form& w = each.open();
            clock.advance(3000);
            visit(each.name, w);
            closeAll();
        }
        startMainWindow();
        visit("list print", openWindow<P_列印>());
        closeAll();
    }

    sample::SampleShopFacts facts;
};

// One line each, indented under the failure's first line.
inline std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// The panels open in front, or the window itself where none is.
inline std::vector<const forms::Container*> panelsInFront(forms::Form& form) {
    std::vector<const forms::Container*> open = forms::openPanels(form);
    if (open.empty()) open.push_back(&form);
    return open;
}

// Every container of the window, at any depth, in the order they were made.
inline void collectContainers(const forms::Container& container, std::vector<forms::Container*>& found) {
    for (forms::Control* child : container.Controls()) {
        if (auto* inner = dynamic_cast<forms::Container*>(child)) {
            found.push_back(inner);
            collectContainers(*inner, found);
        }
    }
}

// Shows a hidden panel, with the containers around it, as its window shows
// it when it opens: in an event of its own, as a press opens it, so what the
// window showed before is not taken for part of it; gives back what it had
// to show, to hide again.
inline std::vector<forms::Control*> showPanelAsOpened(forms::Container& panel) {
    forms::EventScope press;
    std::vector<forms::Control*> shown;
    for (forms::Control* c = &panel; c && !dynamic_cast<forms::Form*>(c); c = c->Parent()) {
        if (c->Visible()) continue;
        c->setVisible(true);
        shown.push_back(c);
    }
    return shown;
}

}  // namespace tallyro::test
