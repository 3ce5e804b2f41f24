// Sale lines for the tests of a member's purchases, written as the counter
// writes them (numbers bare, mark 43) unless a test says otherwise.
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"
#include "stores/sales_file.h"

namespace tallyro::test {

struct Sale {
    std::string barcode = "6901", category = "饮料", name = "可乐", spec = "500ml", cost = "2", amount = "3.5",
                quantity = "1", picture = "可乐.bmp", date = "2014年3月5日", member = "2014年1月2日甲",
                number = "C1", mark = "43";
};

inline std::string saleLine(const Sale& s) {
    auto q = [](const std::string& text) { return "\"" + text + "\""; };
    return q(s.barcode) + "," + q(s.category) + "," + q(s.name) + "," + q(s.spec) + "," + s.cost + "," + s.amount +
           "," + s.quantity + "," + q(s.picture) + ",\"\"," + q(s.date) + ",\"\",\"\"," + q(s.member) + "," +
           q(s.number) + "," + s.mark + "\r\n";
}

// A month file of the given lines, in code-page bytes.
inline void writeSales(const TempProgramFolder& folder, int year, int month, const std::vector<Sale>& sales) {
    std::string text;
    for (const Sale& s : sales) text += saleLine(s);
    folder.writeBytes(monthlySalesFile(year, month), gbk(text));
}

// `count` lines of another customer.
inline std::vector<Sale> otherCustomers(int count) {
    return std::vector<Sale>(static_cast<std::size_t>(count), Sale{.name = "雪碧", .member = ""});
}

}  // namespace tallyro::test
