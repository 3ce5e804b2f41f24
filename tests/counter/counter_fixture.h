// A fixture for the counter's tests: the main window started with its data
// loaded in a chosen input mode, a catalogue (with a stock line for every
// product) written from a table, and the shared fixture files of
// tests/counter/fixtures (catalogue, stock and pictures, with a barcode two
// products share).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../frame/main_window_fixture.h"

namespace tallyro::test {

class CounterTest : public MainWindowTest {
protected:
    struct Product {
        std::string barcode, category, name, spec = "";
        std::string list = "10", offer = "", member = "", tax = "", multiCount = "", multiPrice = "";
        std::string picture = "", cost = "5";
    };

    static std::string quoted(const std::string& text) { return "\"" + text + "\""; }

    // The catalogue file of these products and a stock file with one item each.
    void writeCatalogue(const std::vector<Product>& products) {
        std::string catalogue, stock;
        for (const Product& p : products) {
            const std::vector<std::string> fields = {p.barcode, p.category, p.name, p.spec, p.cost, p.list,
                                                     p.member, p.offer, p.tax, p.multiCount, p.multiPrice,
                                                     "0", "", "", p.picture, p.category + p.name + p.spec};
            for (std::size_t i = 0; i < fields.size(); ++i) catalogue += (i ? "," : "") + quoted(fields[i]);
            for (int i = 0; i < 14; ++i) catalogue += ",\"\"";
            catalogue += "\r\n";
            stock += quoted(p.barcode) + "," + quoted(p.category) + "," + quoted(p.name) + "," + quoted(p.spec) +
                     ",\"2026年1月5日\",\"5\",\"50\",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
        }
        folder.writeBytes("\\出售资料\\出售设定.bat", gbk(catalogue));
        folder.writeBytes("\\出售资料\\库存商品.bat", gbk(stock));
    }

    // Copies tests/counter/fixtures into the program folder.
    void copyFixtures() {
        const std::filesystem::path root = test::sourcePath("tests/counter/fixtures");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string relative = std::filesystem::relative(entry.path(), root).string();
            for (char& c : relative)
                if (c == '/') c = '\\';
            folder.writeBytes("\\" + relative, bytes);
        }
    }

    // Starts the window and runs its data load once, with these settings.
    主视窗& open(std::map<int, std::string> elements = {}) {
        writeSettings(elements);
        主视窗& w = start();
        w.读取档案.fire();
        return w;
    }
    主视窗& openInMode(const std::string& mode) { return open({{2, mode}}); }

    void scan(主视窗& w, const std::string& code) { forms::testing::typeInto(w.条码编号, code + "\r"); }

    // The products of the sale, line by line, as "name spec".
    static std::vector<std::string> saleNames(const 主视窗& w) {
        std::vector<std::string> names;
        for (int k = 0; k < w.saleLineCount; ++k)
            names.push_back(w.saleLineNames[static_cast<std::size_t>(k)] + " " +
                            w.saleLineSpecs[static_cast<std::size_t>(k)]);
        return names;
    }
};

}  // namespace tallyro::test
