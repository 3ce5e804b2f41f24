// Catalogue products for the tests of storing stock items: a product is a
// barcode, a name and the stock keys it links; its line is written with
// every other field empty and read back with the stock.
#pragma once

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "stock_entry_fixture.h"
#include "stores/catalogue_store.h"

namespace tallyro::test {

struct Product {
    std::string barcode{}, name{};
    std::vector<std::string> links{};
};

// 15 fields of the product, the sold count "0", then its 15 links.
inline std::string productLine(const Product& p) {
    std::string line = "\"" + p.barcode + "\",\"\",\"" + p.name + "\"";
    for (int field = 4; field <= 15; ++field) line += field == 12 ? ",\"0\"" : ",\"\"";
    for (std::size_t k = 0; k < 15; ++k) line += ",\"" + (k < p.links.size() ? p.links[k] : "") + "\"";
    return line + "\r\n";
}

inline std::string productLines(const std::vector<Product>& products) {
    std::string lines;
    for (const Product& p : products) lines += productLine(p);
    return lines;
}

// 饮料 春?香 小瓶 from 甲?公司, each ? the replacement character, which the
// files hold as a byte 0xFF (gbkWithByteFF).
inline const Stock kOddTea{.barcode = "8", .category = "饮料", .name = "春\uFFFD香", .spec = "小瓶",
                           .date = "2008年1月1日", .price = "2", .quantity = "5", .supplier = "甲\uFFFD公司"};

class StockStoringTest : public StockEntryTest {
protected:
    // Written and loaded into the shared tables, as the counter had them.
    void writeCatalogue(const std::vector<Product>& products) {
        folder.writeBytes(kCatalogueFile, gbk(productLines(products)));
        读取出售设定();
    }
    std::string catalogueFile() const { return fromCodePage(folder.readBytes(kCatalogueFile)); }
    // The product names of the catalogue as the tables hold it.
    static std::vector<std::string> productNames() {
        std::vector<std::string> names;
        for (int c = 0; c < catalogueCount; ++c) names.push_back(catalogueTable[static_cast<std::size_t>(c)].productName);
        return names;
    }
    // The names of the stock as the tables hold it.
    static std::vector<std::string> stockNames() {
        std::vector<std::string> names;
        for (int r = 0; r < stockCount; ++r) names.push_back(stockTable[static_cast<std::size_t>(r)].productName);
        return names;
    }
};

}  // namespace tallyro::test
