// A fixture for the tests of the purchase records list, its edit and
// delete, the supplier assignment and the spreadsheet exports: the purchase
// views' fixture with the window itself (its records list works), purchase
// lines of a chosen product, and the gestures of the records panel.
#pragma once

#include <string>
#include <vector>

#include "purchase_views_fixture.h"

namespace tallyro::test {

// A purchase line of 饮料 可乐 600ml.
inline std::string recordLine(const std::string& supplier, const std::string& date, const std::string& price,
                              const std::string& quantity, const std::string& amount,
                              const std::string& method = "月结") {
    return "\"" + supplier + "\",\"" + date + "\",\"饮料\",\"可乐\",\"600ml\",\"" + price + "\",\"" + quantity +
           "\",\"" + amount + "\",\"" + method + "\",\"\",\"\",35\r\n";
}

class PurchaseRecordsWindowTest : public PurchaseViewsTest {
protected:
    void SetUp() override {
        PurchaseViewsTest::SetUp();
        setFixedClock(2026, 12, 12);
    }
    进货商窗& open() { return PurchaseWindowTest::open(); }

    // March: 甲厂 10 (月结), 乙厂 20.5 (现金); May: 甲厂 30 (现金).
    void writeTwoMonths() {
        writeMonth(2026, 3,
                   recordLine("甲厂", "2026年3月1日", "10", "1", "10") +
                       recordLine("乙厂", "2026年3月2日", "20.5", "1", "20.5", "现金"));
        writeMonth(2026, 5, recordLine("甲厂", "2026年5月3日", "10", "3", "30", "现金"));
    }
    // A busy year: 1,000 lines a month, more than the old tables held, the
    // suppliers 甲厂, 乙厂 and 丙厂 in turn, every line's price and
    // quantity its own.  Returns the month files' texts, January first.
    std::vector<std::string> writeBusyYear() {
        std::vector<std::string> months;
        for (int m = 1; m <= 12; ++m) {
            std::string text;
            for (int j = 0; j < kBusyMonthLines; ++j) text += busyLine(m, j);
            writeMonth(2026, m, text);
            months.push_back(text);
        }
        return months;
    }
    static constexpr int kBusyMonthLines = 1000;
    static std::string busySupplier(int line) {
        static const char* const names[] = {"甲厂", "乙厂", "丙厂"};
        return names[line % 3];
    }
    static std::string busyLine(int month, int line) {
        const int price = line % 50 + 1, quantity = line / 50 + 1;
        return recordLine(busySupplier(line), busyDate(month, line), std::to_string(price),
                          std::to_string(quantity), std::to_string(price * quantity));
    }
    static std::string busyDate(int month, int line) {
        return "2026年" + std::to_string(month) + "月" + std::to_string(line % 28 + 1) + "日";
    }

    static void pickYear(进货商窗& w, const std::string& year = "2026年") { pick(w.清单年份, year); }
    static void pick(forms::ComboBox& box, const std::string& text) {
        for (int i = 0; i < box.ListCount(); ++i) {
            if (box.List(i) != text) continue;
            forms::testing::chooseItem(box, i);
            return;
        }
        ADD_FAILURE() << "no item " << text;
    }
    static std::vector<std::string> items(const forms::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    static std::vector<std::string> suppliersShown(const 进货商窗& w) {
        std::vector<std::string> out;
        for (const PurchaseListRow& row : w.purchaseListTable) out.push_back(row.record.supplier);
        return out;
    }
    static void press(forms::Image& button) {
        forms::testing::mouseDown(button);
        forms::testing::mouseUp(button);
    }
    static bool showsFace(const forms::Image& image, const char* picture) {
        return image.Picture().sameAs(forms::图库::picture(picture));
    }
};

}  // namespace tallyro::test
