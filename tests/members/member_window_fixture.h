// A fixture for the members window's tests: the main window's fixture (the
// window returns to it), member lines written to the member file, and the
// window opened with its loader and its list layout run.
#pragma once

#include <string>
#include <vector>

#include "frame/main_window_fixture.h"
#include "members/member_file.h"
#include "members/会员视窗.h"

namespace tallyro::test {

struct Member {
    std::string card{}, date = "2026年1月2日", spent = "0", name = "甲", phone{}, birthday{}, address{}, redeemed{},
        remark{};
};

// A line as the members window writes it: numbers quoted, reserved 0 0.
inline std::string memberLine(const Member& m) {
    return "\"" + m.card + "\",\"" + m.date + "\",\"" + m.spent + "\",\"" + m.name + "\",\"" + m.phone + "\",\"" +
           m.birthday + "\",\"" + m.address + "\",\"" + m.redeemed + "\",0,0,\"" + m.remark + "\"\r\n";
}

class MemberWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        forms::setScreenPixels(1023, 768);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        MainWindowTest::TearDown();
    }

    void writeMembers(const std::vector<Member>& members) {
        std::string file;
        for (const Member& m : members) file += memberLine(m);
        folder.writeBytes(kMemberFile, gbk(file));
    }
    std::string fileBytes() const { return folder.readBytes(kMemberFile); }

    // Opens the window as its button does and runs the steps it started.
    会员视窗& open() {
        会员视窗& w = forms::the<会员视窗>();
        w.Show();
        runTimers(w);
        return w;
    }
    // The loader, then the list layout it starts.
    static void runTimers(会员视窗& w) {
        if (w.读取会员资料.Enabled()) w.读取会员资料.fire();
        if (w.自动排列.Enabled()) w.自动排列.fire();
    }
    void closeWindow() {
        forms::unload<会员视窗>();
        forms::testing::settle();
    }
    static std::vector<std::string> lines(const forms::ListBox& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
        return out;
    }
    static bool shows(const forms::Image& image, const char* picture) {
        return image.Picture().sameAs(forms::图库::picture(picture));
    }
};

}  // namespace tallyro::test
