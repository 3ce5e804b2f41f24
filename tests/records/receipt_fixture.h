// Sale lines with their transaction numbers for the per-receipt query and
// the daily list, written in the code page.
#pragma once

#include <string>
#include <vector>

#include "record_query_fixture.h"

namespace tallyro::test {

struct SoldLine {
    std::string txn = "C1", date = "2009年5月3日", name = "可乐", amount = "3";
    std::string status{}, barcode = "6901", quantity = "1", category = "饮料";
};

inline std::string soldLineText(const SoldLine& l) {
    return "\"" + l.barcode + "\",\"" + l.category + "\",\"" + l.name + "\",\"瓶\",2," + l.amount + "," +
           l.quantity + ",\"\",\"\",\"" + l.date + "\",\"" + (l.status.empty() ? "" : "王五") + "\",\"" + l.status +
           "\",\"\",\"" + l.txn + "\",43\r\n";
}

class ReceiptTest : public RecordQueryTest {
protected:
    void writeLines(int year, int month, const std::vector<SoldLine>& lines) {
        std::string text;
        for (const SoldLine& l : lines) text += soldLineText(l);
        writeMonth(year, month, text);
    }
};

}  // namespace tallyro::test
