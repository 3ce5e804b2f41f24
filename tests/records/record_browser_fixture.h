// A fixture for the month-file browser: sale lines, catalogue lines and
// stock lines written in the code page, the browser opened and a month file
// or a year chosen as the user does, with the readers and the list builder
// run by the manual clock.
#pragma once

#include <string>
#include <vector>

#include "record_query_fixture.h"
#include "stores/catalogue_store.h"
#include "stores/options_store.h"
#include "stores/stock_store.h"

namespace tallyro::test {

struct Sale {
    std::string barcode = "69010001", category = "饮料", name = "可乐", spec = "330ml";
    std::string cost = "2", amount = "3", quantity = "1", date = "2009年3月5日";
    std::string customer{}, status{};
};

// A sale line as the counter writes it.
inline std::string saleText(const Sale& s) {
    return "\"" + s.barcode + "\",\"" + s.category + "\",\"" + s.name + "\",\"" + s.spec + "\"," + s.cost + "," +
           s.amount + "," + s.quantity + ",\"\",\"\",\"" + s.date + "\",\"" + s.customer + "\",\"" + s.status +
           "\",\"\",\"C1\",43\r\n";
}

inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A catalogue line of 30 texts: the goods, a sold count and the links.
inline std::string catalogueText(const Sale& s, const std::string& sold, const std::vector<std::string>& links) {
    std::string line = quoted(s.barcode) + "," + quoted(s.category) + "," + quoted(s.name) + "," + quoted(s.spec) +
                       ",\"2\",\"3\",\"3\",\"3\",\"0\",\"0\",\"0\"," + quoted(sold) + ",\"\",\"\",\"\"";
    for (std::size_t k = 0; k < 15; ++k) line += "," + quoted(k < links.size() ? links[k] : "");
    return line + "\r\n";
}

// A stock line of 16 items: category, name and spec make the link key.
inline std::string stockText(const std::string& category, const std::string& name, const std::string& spec,
                             const std::string& quantity) {
    return "\"S1\"," + quoted(category) + "," + quoted(name) + "," + quoted(spec) + ",\"2009年1月5日\",\"1\"," +
           quoted(quantity) + ",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

class RecordBrowserTest : public RecordQueryTest {
protected:
    查询记录* w = nullptr;

    void SetUp() override {
        RecordQueryTest::SetUp();
        dropSoldOut = false;
    }

    void writeSales(int year, int month, const std::vector<Sale>& sales) {
        std::string lines;
        for (const Sale& s : sales) lines += saleText(s);
        writeMonth(year, month, lines);
    }
    void writeCatalogueLines(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line;
        folder.writeBytes(kCatalogueFile, gbk(bytes));
        读取出售设定();
    }
    void writeStockLines(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) bytes += line;
        folder.writeBytes(kStockFile, gbk(bytes));
        读取库存商品();
    }
    std::string catalogueBytes() const { return folder.readBytes(kCatalogueFile); }
    std::string stockBytes() const { return folder.readBytes(kStockFile); }

    // The window in its browser mode (no month file of today: nothing read).
    查询记录& openBrowser() {
        w = &open();
        bool anyMonth = false;
        for (const std::string& name : folder.listFolder("\\出售资料"))
            anyMonth = anyMonth || name.ends_with("出售记录.bat");
        if (!anyMonth) messages.expect("查无纪录资料");
        chooseMode(*w, "档案查询");
        return *w;
    }
    // Clicks the month's entry; `run` lets the reader and the builder run.
    void chooseMonth(int year, int month, bool run = true) {
        const std::string entry = std::to_string(year) + "年" + std::to_string(month) + "月出售记录";
        for (int i = 0; i < w->档案清单.ListCount(); ++i)
            if (w->档案清单.List(i) == entry) forms::testing::clickItem(w->档案清单, i);
        ASSERT_EQ(w->档案清单.Text(), entry);
        if (run) readAndBuild(150);
    }
    void chooseYear(const std::string& year, bool run = true) {
        chooseText(w->详细查年, year);
        if (run) readAndBuild(100);
    }
    void readAndBuild(int readerMs) {
        clock.advance(readerMs);
        clock.advance(100);
    }
    std::vector<std::string> listLines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < w->纪录清单.ListCount(); ++i) lines.push_back(w->纪录清单.List(i));
        return lines;
    }
    // The list line's cell of a column, its padding dropped.
    static std::string trimmed(std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    void clickLine(int line) { forms::testing::clickItem(w->纪录清单, line); }
    std::vector<std::string> column(const RecordTable& table, int c) const {
        std::vector<std::string> cells;
        for (int r = 0; r <= table.rowCount(); ++r) cells.push_back(table.cell(r, c));
        return cells;
    }
};

}  // namespace tallyro::test
