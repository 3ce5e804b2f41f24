// A fixture for the record-query window's tests: a fresh program folder, the
// shared tables emptied, and helpers that write sales and catalogue files in
// the code page, open the window and choose a mode as the user does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/main_window_fixture.h"
#include "records/查询记录.h"
#include "stores/sales_file.h"

namespace tallyro::test {

// A sale line of goods as the counter writes it.
struct Goods {
    std::string category, name = "品名", spec = "规格";
};
inline std::string goodsSaleLine(const Goods& goods, const std::string& cost, const std::string& amount,
                                 const std::string& quantity, const std::string& date,
                                 const std::string& status = "") {
    return "\"6901\",\"" + goods.category + "\",\"" + goods.name + "\",\"" + goods.spec + "\"," + cost + "," +
           amount + "," + quantity + ",\"\",\"\",\"" + date + "\",\"" + (status.empty() ? "" : "王五") + "\",\"" +
           status + "\",\"\",\"C1\",43\r\n";
}
inline std::string saleLine(const std::string& category, const std::string& cost, const std::string& amount,
                            const std::string& quantity, const std::string& date,
                            const std::string& status = "") {
    return goodsSaleLine({category}, cost, amount, quantity, date, status);
}

// The width of a text in the table face, as the drawings measure it.
inline double regularWidth(const std::string& text, double size = 10) {
    return forms::textWidth(forms::Font{"宋体", size}, text);
}

// Fills the window's table with rows 0..R and columns 0..C, cells given by
// `text`, bounded as the monthly income bounds it.
inline void fillTable(查询记录& w, int R, int C, const std::function<std::string(int, int)>& text) {
    w.displayTable.clear();
    for (int r = 0; r <= R; ++r)
        for (int c = 0; c <= C; ++c) w.displayTable.set(r, c, text(r, c));
    w.displayLastRow = R;
    w.displayLimit = C;
}

class RecordQueryTest : public MainWindowTest {
protected:
    void TearDown() override {
        setReadFaultForTests({});
        MainWindowTest::TearDown();
    }

    void writeMonth(int year, int month, const std::string& utf8Lines) {
        folder.writeBytes(monthlySalesFile(year, month), gbk(utf8Lines));
    }
    std::string monthBytes(int year, int month) const { return folder.readBytes(monthlySalesFile(year, month)); }

    // A catalogue with one product per category given, in this order, loaded
    // into the shared tables as the main window loads it.
    void writeCatalogue(const std::vector<std::string>& categories) {
        std::vector<Goods> goods;
        for (const std::string& category : categories) goods.push_back({category});
        writeCatalogueGoods(goods);
    }
    void writeCatalogueGoods(const std::vector<Goods>& goods) {
        std::string lines;
        int n = 0;
        for (const Goods& g : goods) {
            lines += "\"69" + std::to_string(n++) + "\",\"" + g.category + "\",\"" + g.name + "\",\"" + g.spec +
                     "\",\"1\",\"2\",\"2\",\"2\",\"0\",\"0\",\"0\",\"0\",\"\",\"\",\"\",\"" + g.category + "料\"";
            for (int k = 0; k < 14; ++k) lines += ",\"\"";
            lines += "\r\n";
        }
        folder.writeBytes(kCatalogueFile, gbk(lines));
        读取出售设定();
    }

    // The window opened from the main window's button, laid out.
    查询记录& open() {
        查询记录& w = forms::the<查询记录>();
        w.Show();
        clock.advance(100);
        return w;
    }

    void chooseMode(查询记录& w, const std::string& mode) {
        for (int i = 0; i < w.查询功能.ListCount(); ++i)
            if (w.查询功能.List(i) == mode) forms::testing::chooseItem(w.查询功能, i);
    }

    static void chooseText(forms::ComboBox& combo, const std::string& text) {
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.List(i) == text) return forms::testing::chooseItem(combo, i);
        ADD_FAILURE() << "no item " << text;
    }
};

}  // namespace tallyro::test
