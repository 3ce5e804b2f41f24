// The designer's test fixture: the two host windows opened on their
// designers, under a fresh program folder.
#pragma once

#include <filesystem>

#include "../frame/main_window_fixture.h"
#include "../monthend/monthend_window_fixture.h"
#include "catalogue/出售设定.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "printing/layout_designer.h"
#include "stores/settings_store.h"

namespace tallyro {
namespace {

using forms::rgb;
using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;

enum class Host { DeliveryNote, Statement };

// Names the parametrised cases in the test output. Files that include this header without such
// tests leave it unused, hence the attribute.
[[maybe_unused]] std::string hostName(const ::testing::TestParamInfo<Host>& info) {
    return info.param == Host::DeliveryNote ? "DeliveryNote" : "Statement";
}

class DesignerTest : public test::MainWindowTest {
protected:
    // The base set-up has to run first, because both data folders are made under the program
    // folder it prepares.
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::create_directories(folder.abs("\\出售资料"));
        std::filesystem::create_directories(folder.abs("\\月结资料"));
    }

    // Tests call this repeatedly in one run, so 读取档案 is fired only while it is enabled. The two
    // clicks then lead to the designer.
    出售设定& openDeliveryNote() {
        出售设定& w = forms::the<出售设定>();
        w.Show();
        if (w.读取档案.Enabled()) w.读取档案.fire();
        click(w.出货设定);
        click(w.设定出货单);
        window_ = &w;
        return w;
    }
    // The transactions panel with `lines` lines, the heading included.
    月结视窗& showTransactions(int lines) {
        月结视窗& w = test::showTransactionsPanel(lines);
        window_ = &w;
        return w;
    }
    月结视窗& openStatement() {
        月结视窗& w = showTransactions(2);
        click(w.列印钮[1]);
        return w;
    }
    LayoutDesigner& open(Host host) {
        return host == Host::DeliveryNote ? openDeliveryNote().designer : openStatement().designer;
    }
    // Needs a window opened by one of the methods above, since window_ decides whose hint line is
    // returned.
    forms::Label& hintLine() {
        if (auto* w = dynamic_cast<出售设定*>(window_)) return w->操纵说明1;
        return dynamic_cast<月结视窗*>(window_)->操纵说明1;
    }
    // A fresh label added with the add tool.
    static forms::Label& addLabel(LayoutDesigner& d) {
        // The count is read before the press, which raises it, and is then the new label's index.
        // This holds for a fresh slot, not for a deleted one that is used again.
        const int before = d.labelCount;
        mouseDown(d.列印功能区[10]);
        return d.标签文字[before];
    }
    std::string settingsText() const { return fromCodePage(folder.readBytes(kSettingsFile)); }

    // The window opened last, not owned; keys are sent to it.
    forms::Form* window_ = nullptr;
};

class BothHosts : public DesignerTest, public ::testing::WithParamInterface<Host> {
protected:
    // Hides the base method of the same name, so the host comes from the test parameter.
    LayoutDesigner& open() { return DesignerTest::open(GetParam()); }
    bool deliveryNote() const { return GetParam() == Host::DeliveryNote; }
};

}  // namespace
}  // namespace tallyro
