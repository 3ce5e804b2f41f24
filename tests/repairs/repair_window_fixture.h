// A fixture for the repairs window's tests: the main window's fixture (the
// window returns to it), the repair file written from order lines, the
// window opened with its loader run, and the stock keys the picker reads.
#pragma once

#include <string>
#include <vector>

#include "frame/main_window_fixture.h"
#include "repair_fixtures.h"
#include "repairs/维修视窗.h"
#include "stores/stock_store.h"

namespace tallyro::test {

class RepairWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        forms::setScreenPixels(1023, 768);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        MainWindowTest::TearDown();
    }

    void writeOrders(const std::vector<std::string>& lines) { folder.writeBytes(kRepairFile, fileOf(lines)); }
    std::string fileBytes() const { return folder.readBytes(kRepairFile); }

    // Opens the window as its button does and runs the loader it started.
    维修视窗& open() {
        维修视窗& w = forms::the<维修视窗>();
        w.Show();
        runLoader(w);
        return w;
    }
    // Opened with one order in repair, for the board.
    维修视窗& openWithAnOrder() {
        Order inRepair;
        inRepair.goods = "收音机";
        writeOrders({rewrittenLine(inRepair)});
        return open();
    }
    static void runLoader(维修视窗& w) {
        if (w.读取会员资料.Enabled()) w.读取会员资料.fire();
    }
    void closeWindow() {
        forms::unload<维修视窗>();
        forms::testing::settle();
    }
    // The stock rows' (category, name, spec) as the picker reads them.
    static void setStockKeys(const std::vector<ItemKey>& keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) stockKeys[i] = keys[i];
        stockCount = static_cast<int>(keys.size());
    }
    // The goods in the in-repair panel's rows, empty rows included.
    static std::vector<std::string> inRepairRows(维修视窗& w) {
        std::vector<std::string> rows;
        for (int r = 0; r < 21; ++r) rows.push_back(w.送修字B[r].Text());
        return rows;
    }
    static int filledRows(const std::vector<std::string>& rows) {
        int n = 0;
        for (const auto& row : rows) n += row.empty() ? 0 : 1;
        return n;
    }
};

}  // namespace tallyro::test
