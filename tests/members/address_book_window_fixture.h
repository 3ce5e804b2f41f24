// A fixture for the address-book window's tests: the main window's fixture
// (fresh program folder with its member folder, shared tables emptied,
// settings file writer) with an address-book writer and the window opened
// with its timers run.
#pragma once

#include <string>
#include <vector>

#include "../frame/main_window_fixture.h"
#include "members/E_1.h"
#include "platform/codepage.h"
#include "stores/record_file.h"

namespace tallyro::test {

struct Contact {
    std::string kind{"厂商"}, company, contact{"王先生"}, phone, fax;
};

// A line as the entry panel appends it.
inline std::string contactLine(const Contact& c) {
    return "\"" + c.kind + "\",\"\",\"" + c.contact + "\",\"\",\"" + c.phone + "\",\"" + c.fax +
           "\",\"\",\"台北\",\"\",\"" + c.company + "\",\"\",\"\",\"\",\"\",\"\",\"\",2,\"\",\"\",\"\",\"\"\r\n";
}

class AddressBookWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        createFolder("\\会员资料");  // both made at start-up
        createFolder("\\出售资料");
    }
    void TearDown() override {
        setWriteFaultForTests({});
        MainWindowTest::TearDown();
    }

    void writeBook(const std::vector<Contact>& contacts) {
        std::string lines;
        for (const Contact& c : contacts) lines += contactLine(c);
        folder.writeBytes(kAddressBookFile, gbk(lines));
    }
    std::string bookBytes() const { return folder.readBytes(kAddressBookFile); }
    std::string bookText() const { return fromCodePage(bookBytes()); }
    std::string settingsBytes() const { return folder.readBytes(kSettingsFile); }

    // Lets the one-shot timers tick: the loader, then the layout.
    void runTimers() { clock.advance(1000); }
    // Opened with the settings read from the file, its timers run.
    E_1& open() {
        读取设定资料();
        E_1& w = forms::the<E_1>();
        w.Show();
        runTimers();
        return w;
    }
    void reopen() {
        forms::unloadAllForms();
        forms::testing::settle();
    }

    static std::vector<std::string> lines(const forms::ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    // The entry index of every listed row, in row order.
    static std::vector<int> listedEntries(const E_1& w) {
        std::vector<int> out;
        for (const AddressRow& row : w.addressListRows) out.push_back(row.entry);
        return out;
    }
    static bool shows(const forms::Image& image, const forms::Picture& picture) {
        return image.Picture().sameAs(picture);
    }
};

}  // namespace tallyro::test
