// A fixture for the month-end window's tests: the main window's fixture
// (fresh program folder, shared tables emptied, settings file writer) with
// writers of the customer, receipts and sales files and the usual ways to
// open the window.
#pragma once

#include <string>
#include <vector>

#include "../frame/main_window_fixture.h"
#include "monthend/credit_customer_file.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "stores/sales_file.h"

namespace tallyro::test {

// A customer line as the register writes it.
inline std::string customerLine(const std::string& name, const std::string& phone1 = "",
                                const std::string& remark = "") {
    return "\"" + name + "\",\"" + phone1 + "\",\"\",\"\",\"\",\"" + remark + "\",0,0,0,0,40\r\n";
}

// A sale line as the counter writes it, with its customer, status and amount.
inline std::string creditSaleLine(const std::string& customer, const std::string& status,
                                  const std::string& amount) {
    return "\"6901\",\"饮料\",\"可乐\",\"330ml\",2," + amount + ",1,\"\",\"\",\"2026年3月8日\",\"" + customer +
           "\",\"" + status + "\",\"\",\"C1\",43\r\n";
}

// The window shown with its customers loaded and its transactions panel in
// front, holding `lines` lines, the heading included.
inline 月结视窗& showTransactionsPanel(int lines) {
    月结视窗& w = forms::the<月结视窗>();
    w.Show();
    if (w.读取客户资料.Enabled()) w.读取客户资料.fire();
    w.取或资料窗.setVisible(true);
    w.取或资料窗.ZOrder(0);
    w.取货清单.Clear();
    for (int i = 0; i < lines; ++i) w.取货清单.AddItem(i == 0 ? "条码 名称" : "6901 可乐");
    return w;
}

class MonthEndWindowTest : public MainWindowTest {
protected:
    void writeCustomers(const std::string& utf8) { folder.writeBytes(kCreditCustomerFile, gbk(utf8)); }
    std::string customerFile() const { return fromCodePage(folder.readBytes(kCreditCustomerFile)); }
    std::string settingsFile() const { return fromCodePage(folder.readBytes(kSettingsFile)); }
    void writeMonth(int year, int month, const std::string& utf8) {
        folder.writeBytes(monthlySalesFile(year, month), gbk(utf8));
    }
    void writeReceipts(const std::string& name, const std::string& utf8) {
        folder.writeBytes("\\月结资料\\" + name + ".zip", gbk(utf8));
    }
    std::string receipts(const std::string& name) const {
        return fromCodePage(folder.readBytes("\\月结资料\\" + name + ".zip"));
    }

    月结视窗& open() {
        月结视窗& w = forms::the<月结视窗>();
        w.Show();
        return w;
    }
    // Opened with its customers loaded.
    月结视窗& openLoaded() {
        月结视窗& w = open();
        if (w.读取客户资料.Enabled()) w.读取客户资料.fire();
        return w;
    }
    void reopen() {
        forms::unloadAllForms();
        forms::testing::settle();
    }
    static std::vector<std::string> lines(const forms::ListControl& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    static bool shows(const forms::Image& image, const char* picture) {
        return image.Picture().sameAs(forms::图库::picture(picture));
    }
};

}  // namespace tallyro::test
