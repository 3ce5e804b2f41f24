// No window makes a picture larger than itself: on the sample shop with a
// member file at its limit, each function window opened as its button opens
// it, its loaders run and the window painted.  A panel's size in twips taken
// for pixels would make a picture fifteen times as wide and as high as the
// panel, filled at every opening.
#include <functional>
#include <string>

#include "catalogue/出售设定.h"
#include "frame/SETUP.h"
#include "frame/main_window_fixture.h"
#include "frame/主视窗.h"
#include "members/E_1.h"
#include "members/member_file.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "sample/sample_shop.h"
#include "stock/库存管理.h"
#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::PixelSize;

class WindowPicturesTest : public forms::testing::FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        test::resetSharedTables();
        sample::SampleShopFacts facts;
        ASSERT_TRUE(sample::writeSampleShop(7, facts));
        fillMemberFileToTheLimit();
        test::resetSharedTables();
        messages.allowUnexpected(true);  // the members window says its table is full
    }
    void TearDown() override {
        forms::resetScreenPixels();
        FormsTest::TearDown();
        test::resetSharedTables();
    }

    void fillMemberFileToTheLimit() {
        std::string text;
        for (int i = 0; i < kMemberLimit; ++i) {
            const std::string n = std::to_string(i);
            text += "\"V" + n + "\",\"2026年1月2日\",\"" + std::to_string(i % 5000) + "\",\"会员" + n +
                    "\",\"0912" + n + "\",\"\",\"北京市朝阳区" + n + "号\",\"0\",0,0,\"\"\r\n";
        }
        folder.writeBytes(kMemberFile, toCodePage(text));
    }

    void startMainWindow() {
        forms::the<主视窗>().调整视窗大小.fire();
        clock.advance(1000);
    }
};

struct FunctionWindow {
    const char* name;
    std::function<forms::Form&()> open;
};

template <class W>
FunctionWindow window(const char* name) {
    return {name, []() -> forms::Form& {
                W& w = forms::the<W>();
                w.Show();
                return w;
            }};
}

TEST_F(WindowPicturesTest, NoFunctionWindowMakesAPictureLargerThanItself) {
    const FunctionWindow windows[] = {
        window<库存管理>("stock"),       window<出售设定>("catalogue"), window<会员视窗>("members"),
        window<维修视窗>("repairs"),     window<月结视窗>("month-end"), window<进货商窗>("suppliers"),
        window<E_1>("address book"),     window<查询记录>("record query"), window<SETUP>("settings"),
    };
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        for (const FunctionWindow& each : windows) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(screen.width()) + " pixels");
            startMainWindow();
            forms::Picture::resetLargestMade();
            forms::Form& w = each.open();
            clock.advance(3000);
            forms::testing::shownPicture(w);  // painted: faces drawn anew at their controls' sizes
            const PixelSize largest = forms::Picture::largestMade();
            const PixelSize own = PixelSize::fromTwips(w.Width(), w.Height());
            EXPECT_LE(largest.width(), own.width());
            EXPECT_LE(largest.height(), own.height());
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
}

}  // namespace
}  // namespace tallyro
