// Every text of the main window's frame whole: the window tests' fit check
// on the started window at each screen width, the login panel and the
// status line with its longest texts.
#include "main_window_fixture.h"
#include "stores/text_routines.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::click;
using forms::testing::describe;
using forms::testing::fitFindings;
using forms::testing::fitFindingsOf;

class MainWindowFitTest : public MainWindowTest {
protected:
    void TearDown() override {
        forms::resetScreenPixels();
        MainWindowTest::TearDown();
    }
    // The window started afresh on a screen of these pixels.
    主视窗& startOn(int width, int height) {
        if (forms::isLoaded<主视窗>()) {
            forms::unloadAllForms();
            forms::testing::settle();
            resetSharedTables();
        }
        forms::setScreenPixels(width, height);
        return start();
    }
};

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kScreens[] = {{800, 600}, {1024, 768}, {1280, 1024}};

TEST_F(MainWindowFitTest, TheStartedWindowShowsEveryTextWhole) {
    for (const ScreenSize& screen : kScreens) {
        auto& w = startOn(screen.width, screen.height);
        EXPECT_TRUE(fitFindings(w).empty()) << screen.width << "\n" << describe(fitFindings(w));
    }
}

TEST_F(MainWindowFitTest, TheLoginPanelShowsEveryTextWholeMaskedAndShown) {
    for (const ScreenSize& screen : kScreens) {
        writeSettings({{1, 加密密码("Shop2026Owner!!x")}});
        auto& w = startOn(screen.width, screen.height);
        ASSERT_TRUE(w.登入密码窗.Visible());
        w.输入密码.setText("Shop2026Owner!!");  // one short of the password: still locked
        EXPECT_TRUE(fitFindings(w).empty()) << screen.width << " masked\n" << describe(fitFindings(w));
        click(w.显示);
        EXPECT_TRUE(fitFindings(w).empty()) << screen.width << " shown\n" << describe(fitFindings(w));
    }
}

// The low-stock notice of a twelve-character name with its spec, the
// longest hints, and a ten-character cost at the right end of the line.
TEST_F(MainWindowFitTest, TheStatusLineHoldsItsLongestTextsBesideTheCost) {
    folder.writeBytes("\\出售资料\\库存商品.bat",
                      gbk("\"4712345678901\",\"进口休闲零食\",\"特级原味综合坚果礼盒装特\",\"500克大包装家庭号\",\"\","
                          "\"1234567.89\",\"3\",\"5\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n"));
    const char* const longestHints[] = {
        "若商品有议价可在此修改成交金额   注意!修改后的金额若要恢复定价需要删除重新建立",
        "滑鼠点击左键，关闭商品清单选项     滑鼠移动至下面 [购买表格] 进行，修改或结帐",
        "点击 ╳ 可删除购买商品，若交易有议价 可修改金额     (点击滑鼠 右键，进行结帐)"};
    for (const ScreenSize& screen : kScreens) {
        auto& w = startOn(screen.width, screen.height);
        w.读取档案.fire();
        w.库存不足提示.fire();
        w.切换文字.fire();
        ASSERT_EQ(w.操纵说明1.Caption(), "特级原味综合坚果礼盒装特 500克大包装家庭号 库存量不足");
        w.进货价.setCaption("12345678.90");  // as a deal-price box under the pointer shows its cost
        const auto statusLine = [&w] { return fitFindingsOf(w, {&w.操纵说明1, &w.操纵说明2, &w.进货价}); };
        EXPECT_TRUE(statusLine().empty()) << screen.width << "\n" << describe(statusLine());
        for (const char* hint : longestHints) {
            w.操纵说明1.setCaption(hint);
            EXPECT_TRUE(statusLine().empty()) << screen.width << "\n" << describe(statusLine());
        }
    }
}

}  // namespace
}  // namespace tallyro::test
