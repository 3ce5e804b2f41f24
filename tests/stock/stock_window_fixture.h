// A fixture for the stock window's tests: the main window's fixture (fresh
// program folder, shared tables emptied, settings file writer) with a stock
// file writer and the usual ways to open the window.
#pragma once

#include <string>
#include <vector>

#include "../frame/main_window_fixture.h"
#include "platform/codepage.h"
#include "stock/库存管理.h"
#include "stock_fixtures.h"

namespace tallyro::test {

class StockWindowTest : public MainWindowTest {
protected:
    void writeStock(const std::vector<Stock>& records) {
        std::string lines;
        for (const Stock& record : records) lines += stockLine(record);
        folder.writeBytes(kStockFile, gbk(lines));
    }
    std::string stockFile() const { return fromCodePage(folder.readBytes(kStockFile)); }
    std::string settingsFile() const { return fromCodePage(folder.readBytes(kSettingsFile)); }

    库存管理& open() {
        库存管理& w = forms::the<库存管理>();
        w.Show();
        return w;
    }
    // Opened with its stock loaded and the dashboard computed.
    库存管理& openLoaded() {
        库存管理& w = open();
        w.读取档案.fire();
        if (w.自动计算.Enabled()) w.自动计算.fire();
        return w;
    }
    // Loaded, with the stock list shown.
    库存管理& openList() {
        库存管理& w = openLoaded();
        forms::testing::click(w.功能选项[0]);
        return w;
    }
    void reopen() {
        forms::unloadAllForms();
        forms::testing::settle();
    }
    static std::vector<std::string> lines(const forms::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    // One column of the working rows in use, in row order.
    static std::vector<std::string> rowColumn(const 库存管理& w, int column) {
        std::vector<std::string> cells;
        for (int r = 0; r < w.workingRowCount; ++r)
            cells.push_back(w.workingRows[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)]);
        return cells;
    }
    static std::vector<std::string> rowNames(const 库存管理& w) {
        return rowColumn(w, workingColumn::productName);
    }
    static bool shows(const forms::Image& image, const char* picture) {
        return image.Picture().sameAs(forms::图库::picture(picture));
    }
};

}  // namespace tallyro::test
