// A fixture for the catalogue window's tests: the main window's fixture
// (the window returns to it), catalogue and stock files written from
// readable rows, and the window opened as its button opens it.
#pragma once

#include <string>
#include <vector>

#include "../frame/main_window_fixture.h"
#include "catalogue/出售设定.h"

namespace tallyro::test {

struct Product {
    std::string barcode{}, category{}, name{}, spec{};
    std::string cost{}, list{}, member{}, offer{}, tax{}, count{}, price{}, sold{}, remark{};
    std::string deadline{}, picture{};
    // The stock links; none given: the first link names the product itself.
    std::vector<std::string> links{};
};

// A catalogue line of 30 texts.
inline std::string catalogueLine(const Product& p) {
    const std::string fields[15] = {p.barcode, p.category, p.name,  p.spec,     p.cost,
                                    p.list,    p.member,   p.offer, p.tax,      p.count,
                                    p.price,   p.sold,     p.deadline, p.remark, p.picture};
    std::string line;
    for (const std::string& field : fields) line += "\"" + field + "\",";
    std::vector<std::string> links = p.links;
    if (links.empty()) links.push_back(p.category + p.name + p.spec);
    links.resize(15);
    for (std::size_t k = 0; k < links.size(); ++k) line += (k ? ",\"" : "\"") + links[k] + "\"";
    return line + "\r\n";
}

// While it lives, every write to the catalogue file fails as on a full disk.
struct CatalogueWritesFail {
    CatalogueWritesFail() {
        setWriteFaultForTests([](std::string_view path) { return path == kCatalogueFile; });
    }
    ~CatalogueWritesFail() { setWriteFaultForTests(nullptr); }
};

struct StockItem {
    std::string barcode{}, category{}, name{}, spec{}, purchaseDate{"2024年3月5日"}, price{}, quantity{"12"};
    std::string lowStock{}, productionDate{}, shelfLife{}, reminder{"0"}, supplier{}, remark{};
};

// A stock line of 16 items as the stock store writes it.
inline std::string stockLine(const StockItem& s) {
    const std::string fields[15] = {s.barcode,      s.category,  s.name,     s.spec,     s.purchaseDate,
                                    s.price,        s.quantity,  s.lowStock, s.productionDate,
                                    s.shelfLife,    s.reminder,  s.supplier, "",         "",
                                    s.remark};
    std::string line;
    for (const std::string& field : fields) line += "\"" + field + "\",";
    return line + "42\r\n";
}

class CatalogueWindowFixture : public MainWindowTest {
protected:
    void writeCatalogue(const std::vector<Product>& products) {
        std::string lines;
        for (const Product& p : products) lines += catalogueLine(p);
        folder.writeBytes(kCatalogueFile, gbk(lines));
    }
    std::string catalogueBytes() const { return folder.readBytes(kCatalogueFile); }
    void writeStock(const std::vector<StockItem>& items) {
        std::string lines;
        for (const StockItem& s : items) lines += stockLine(s);
        folder.writeBytes(kStockFile, gbk(lines));
    }
    出售设定& open() {
        出售设定& w = forms::the<出售设定>();
        w.Show();
        return w;
    }
    // Opens the window and runs its catalogue load.
    出售设定& openLoaded() {
        出售设定& w = open();
        if (w.读取档案.Enabled()) w.读取档案.fire();
        return w;
    }
    // The add tab chosen and its reset run: an empty form.
    出售设定& openAddTab() {
        出售设定& w = openLoaded();
        forms::testing::click(w.功能选项[1]);
        w.恢复预设.fire();
        return w;
    }
    // The list tab chosen and the list built.
    static void showList(出售设定& w) {
        forms::testing::click(w.功能选项[0]);
        if (w.读取档案.Enabled()) w.读取档案.fire();
        w.自动排列.fire();
    }
    static std::vector<std::string> lines(const forms::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    void reopen() {
        forms::unloadAllForms();
        forms::testing::settle();
    }
};

}  // namespace tallyro::test
