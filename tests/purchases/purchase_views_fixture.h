// A fixture for the tests of the purchase window's save, monthly supplier
// table, yearly analysis and splitter bars: the purchase window's fixture with
// writers and readers of the purchase and settlement files, grid rows, and
// a window class that notes the refreshes as they run.
#pragma once

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "purchases/purchase_file.h"
#include "purchases/settlement_file.h"
#include "purchases/进货商窗.h"
#include "purchase_window_fixture.h"

namespace tallyro::test {

// A purchase line as the save writes it.
inline std::string purchaseLine(const std::string& supplier, const std::string& quantity,
                                const std::string& amount, const std::string& method,
                                const std::string& date = "2026年3月1日") {
    return "\"" + supplier + "\",\"" + date + "\",\"饮料\",\"可乐\",\"600ml\",\"2\",\"" + quantity + "\",\"" +
           amount + "\",\"" + method + "\",\"\",\"\",35\r\n";
}

// The purchase window noting the refreshes it runs, in order.
class WatchedPurchaseWindow : public 进货商窗 {
public:
    std::vector<std::string> calls;
    void 读取年资料() override {
        calls.push_back("读取年资料");
        进货商窗::读取年资料();
    }
    void 读取合作厂商() override {
        calls.push_back("读取合作厂商");
        进货商窗::读取合作厂商();
    }
    void 查询月份_Click(int month) override {
        calls.push_back("查询月份_Click " + std::to_string(month));
        进货商窗::查询月份_Click(month);
    }
    void 清单年份_Click() override { calls.push_back("清单年份_Click"); }
};

class PurchaseViewsTest : public PurchaseWindowTest {
protected:
    void writeMonth(int year, int month, const std::string& utf8) {
        folder.writeBytes(monthlyPurchaseFile(year, month), gbk(utf8));
    }
    std::string month(int year, int month) const {
        return fromCodePage(folder.readBytes(monthlyPurchaseFile(year, month)));
    }
    void writeSettlements(const std::string& yearText, const std::string& utf8) {
        folder.writeBytes(settlementFile(yearText), gbk(utf8));
    }
    std::string settlements(const std::string& yearText) const {
        return fromCodePage(folder.readBytes(settlementFile(yearText)));
    }
    WatchedPurchaseWindow& open() {
        WatchedPurchaseWindow& w = forms::the<WatchedPurchaseWindow>();
        w.Show();
        w.calls.clear();
        return w;
    }

    // A complete grid row bought from `supplier` on `date`.
    static EntryGridRow gridRow(const std::string& supplier, const std::string& date,
                                const std::string& price = "2", const std::string& quantity = "10") {
        EntryGridRow row;
        row[entryColumn::remove] = kRemoveMark;
        row[entryColumn::supplier] = supplier;
        row[entryColumn::barcode] = "6901";
        row[entryColumn::category] = "饮料";
        row[entryColumn::productName] = "可乐";
        row[entryColumn::spec] = "600ml";
        row[entryColumn::purchasePrice] = price;
        row[entryColumn::quantity] = quantity;
        row[entryColumn::amount] = "20";
        row[entryColumn::payment] = kMonthlyPayment;
        row[entryColumn::purchaseDate] = date;
        row[entryColumn::expiryReminder] = kNoReminder;
        return row;
    }
    static void fillGrid(进货商窗& w, const std::vector<EntryGridRow>& rows) {
        writeEntryCaptions(w.entryGrid[0]);
        w.entryRowCount = 1;
        for (const EntryGridRow& row : rows) w.entryGrid[static_cast<std::size_t>(w.entryRowCount++)] = row;
        w.新进货窗.setVisible(true);
        w.进货储存_遮.setVisible(false);
    }
    static void pressSave(进货商窗& w) {
        forms::testing::mouseDown(w.进货储存);
        forms::testing::mouseUp(w.进货储存);
    }
    static std::vector<std::string> captions(const forms::ControlArray<forms::Label>& labels) {
        std::vector<std::string> out;
        for (int c = 1; c <= 13; ++c) out.push_back(labels[c].Caption());
        return out;
    }
    // The captions of elements 1 to 13 of a yearly row for one month and the year.
    static std::pair<std::string, std::string> monthAndYear(const forms::ControlArray<forms::Label>& labels,
                                                            int m) {
        return {labels[m].Caption(), labels[13].Caption()};
    }
};

}  // namespace tallyro::test
