// Stock records for the stock window's tests: written as designated
// initializers with every field defaulted, turned into table rows or into
// the lines of the stock file.
#pragma once

#include <string>
#include <vector>

#include "stock/stock_list.h"
#include "stores/stock_store.h"

namespace tallyro::test {

struct Stock {
    std::string barcode{}, category{}, name{}, spec{}, date{}, price{}, quantity{}, low{},
        produced{}, shelfLife{}, reminder{}, supplier{}, remark{};
};

inline StockRow stockRow(const Stock& s) {
    StockRow row;
    row.barcode = s.barcode;
    row.category = s.category;
    row.productName = s.name;
    row.spec = s.spec;
    row.purchaseDate = s.date;
    row.purchasePrice = s.price;
    row.quantity = s.quantity;
    row.lowStockLevel = s.low;
    row.productionDate = s.produced;
    row.shelfLife = s.shelfLife;
    row.expiryReminder = s.reminder;
    row.supplier = s.supplier;
    row.remark = s.remark;
    return row;
}

inline std::vector<StockRow> stockRows(const std::vector<Stock>& records) {
    std::vector<StockRow> rows;
    for (const Stock& s : records) rows.push_back(stockRow(s));
    if (rows.empty()) rows.emplace_back();
    return rows;
}

// The working rows of the records, as the full list holds them.
inline std::vector<WorkingRow> workingRowsOf(const std::vector<Stock>& records) {
    std::vector<WorkingRow> rows;
    buildWorkingRows(stockRows(records), static_cast<int>(records.size()), rows);
    return rows;
}

// A line of the stock file: 16 items, the two reserved ones empty, mark 42.
inline std::string stockLine(const Stock& s) {
    const std::string texts[15] = {s.barcode,  s.category, s.name,     s.spec, s.date,
                                   s.price,    s.quantity, s.low,      s.produced,
                                   s.shelfLife, s.reminder, s.supplier, "", "", s.remark};
    std::string line;
    for (const std::string& text : texts) line += "\"" + text + "\",";
    return line + "42\r\n";
}

// A line of the address book as its entry panel appends it: a company of
// `kind` ("厂商" a supplier) with a contact and a phone.
inline std::string addressBookLine(const std::string& kind, const std::string& company) {
    return "\"" + kind + "\",\"\",\"联络人\",\"\",\"02\",\"\",\"\",\"\",\"\",\"" + company +
           "\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n";
}

}  // namespace tallyro::test
