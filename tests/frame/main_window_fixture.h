// A fixture for the main window's tests: a fresh program folder with the
// agreement accepted, the shared tables emptied, and helpers to write the
// settings file and start the window.
#pragma once

#include <map>
#include <string>

#include "frame/主视窗.h"
#include "stores/catalogue_store.h"
#include "stores/layout_store.h"
#include "stores/options_store.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"
#include "support/forms/forms_testing.h"

namespace tallyro::test {

inline void resetSharedTables() {
    resetSettingsStore();
    resetCatalogueStore();
    resetStockStore();
    resetNamedOptions();
    resetPrintLayouts();
}

class MainWindowTest : public forms::testing::FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        resetSharedTables();
        folder.writeBytes("\\同意使用条约", gbk("\"同意使用条约\",\"同意时间2026/1/1\",\"条约\"\r\n"));
    }
    void TearDown() override {
        FormsTest::TearDown();
        resetSharedTables();
    }

    // The settings file with the given elements (the rest empty).
    void writeSettings(const std::map<int, std::string>& elements) {
        std::string line;
        for (int i = 0; i < kSettingsCount; ++i) {
            auto found = elements.find(i);
            line += "\"" + (found == elements.end() ? std::string() : found->second) + "\",";
        }
        line += "\"\",\"\",\"47\"\r\n";
        folder.writeBytes("\\出售资料\\设定资料.bat", gbk(line));
    }

    // Loads the window (its load step runs).
    主视窗& load() { return forms::the<主视窗>(); }
    // Loads the window and runs the start-up step once.
    主视窗& start() {
        主视窗& w = load();
        w.调整视窗大小.fire();
        return w;
    }
};

}  // namespace tallyro::test
