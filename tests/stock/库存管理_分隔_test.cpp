// The stock window's splitters, driven by mouse gestures: the bounds, the
// buttons that move nothing, the list heights on release, and the
// positions stored and put back at the next opening.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

using forms::testing::click;

class StockSplitterTest : public test::StockWindowTest {
protected:
    void SetUp() override {
        StockWindowTest::SetUp();
        forms::setScreenPixels(1024, 768);  // a frame of 14760 x 9810
        writeSettings({});
    }
    void TearDown() override {
        forms::resetScreenPixels();
        StockWindowTest::TearDown();
    }
    // Presses the left button on the handle, moves by (dx, dy) and lets go.
    static void drag(forms::Image& handle, double dx, double dy, int buttons = forms::kLeftButton) {
        const double x = 30, y = 30;
        mouseDown(handle, buttons, 0, x, y);
        mouseMove(handle, buttons, 0, x + dx, y + dy);
        mouseUp(handle, buttons, 0, x + dx, y + dy);
    }
    std::string storedLayout() const { return settings[settingsElement::stockWindowLayout]; }
};

TEST_F(StockSplitterTest, TheHandlesShowResizePointers) {
    库存管理& w = open();
    EXPECT_EQ(w.宽调整A.MousePointer(), forms::pointer::SizeWE);
    EXPECT_EQ(w.宽调整B.MousePointer(), forms::pointer::SizeWE);
    EXPECT_EQ(w.高调整A.MousePointer(), forms::pointer::SizeNS);
    EXPECT_EQ(w.高调整B.MousePointer(), forms::pointer::SizeNS);
}

TEST_F(StockSplitterTest, EachHandleStopsAtItsBound) {
    库存管理& w = open();
    drag(w.宽调整A, -3000, 0);
    EXPECT_EQ(w.宽调整A.Left(), 3600);
    EXPECT_EQ(w.种类清单窗.Width(), 3600);
    EXPECT_EQ(w.快选种类.Width(), 3600);
    EXPECT_EQ(w.名称清单窗.Left(), 3735);
    EXPECT_EQ(w.名称清单窗.Width(), 7095);
    EXPECT_EQ(w.高调整B.Left(), 3735);

    drag(w.高调整A, 0, -3000);
    EXPECT_EQ(w.高调整A.Top(), 2400);
    EXPECT_EQ(w.种类清单窗.Height(), 1200);
    EXPECT_EQ(w.库存清单窗.Top(), 2505);
    EXPECT_EQ(w.库存清单窗.Height(), 4335);

    drag(w.宽调整B, -6000, 0);
    EXPECT_EQ(w.名称清单窗.Width(), 4815);
    EXPECT_EQ(w.高调整B.Width(), 4815 - 240);
    EXPECT_EQ(w.查询清单.Width(), w.宽调整B.Left());

    drag(w.高调整B, 0, -6000);
    EXPECT_EQ(w.库存清单窗.Height(), 1215);
    EXPECT_EQ(w.查询清单.Height(), 1215 - 360);
    EXPECT_EQ(storedLayout(), "2400 3720 3600 8550");
}

TEST_F(StockSplitterTest, TheUpperHandlesStopAtTheFarEdges) {
    库存管理& w = open();
    drag(w.宽调整A, 6000, 0);
    EXPECT_EQ(w.名称清单窗.Left() + w.名称清单窗.Width(), w.选项框.Width());
    EXPECT_EQ(w.名称清单窗.Width(), 7095);
    drag(w.高调整A, 0, 6000);
    EXPECT_EQ(w.库存清单窗.Top() + w.库存清单窗.Height(), w.选项框.Height());
    EXPECT_EQ(w.库存清单窗.Height(), 4335);
    // The name pane now touches the right edge: 宽调整B only moves back.
    const double right = w.宽调整B.Left();
    drag(w.宽调整B, 600, 0);
    EXPECT_EQ(w.宽调整B.Left(), right);
    drag(w.宽调整B, -600, 0);
    EXPECT_EQ(w.宽调整B.Left(), right - 600);
}

TEST_F(StockSplitterTest, OtherButtonsMoveNothingButTheReleaseStillStores) {
    库存管理& w = open();
    for (int buttons : {forms::kRightButton, forms::kLeftButton | forms::kRightButton}) {
        drag(w.宽调整A, 600, 0, buttons);
        drag(w.高调整B, 0, -600, buttons);
        EXPECT_EQ(w.宽调整A.Left(), 4560) << buttons;
        EXPECT_EQ(w.高调整B.Top(), 8160) << buttons;
        EXPECT_EQ(storedLayout(), "3720 8160 4560 11760");
        EXPECT_NE(settingsFile().find("\"3720 8160 4560 11760\""), std::string::npos);
    }
}

TEST_F(StockSplitterTest, TheListHeightsFollowOnlyOnTheRelease) {
    库存管理& w = open();
    mouseDown(w.高调整A, forms::kLeftButton, 0, 30, 30);
    mouseMove(w.高调整A, forms::kLeftButton, 0, 30, 330);
    EXPECT_EQ(w.种类清单窗.Height(), 2820);
    EXPECT_EQ(w.快选种类.Height(), 1950);
    EXPECT_EQ(w.快选名称.Height(), 1950);
    mouseUp(w.高调整A, forms::kLeftButton, 0, 30, 330);
    EXPECT_EQ(w.快选种类.Height(), 2820 - 360);
    EXPECT_EQ(w.快选名称.Height(), 2820 - 360);

    mouseDown(w.高调整B, forms::kLeftButton, 0, 30, 30);
    mouseMove(w.高调整B, forms::kLeftButton, 0, 30, 630);
    EXPECT_EQ(w.库存清单窗.Height(), 4935);
    EXPECT_EQ(w.查询清单.Height(), 3840);
    mouseUp(w.高调整B, forms::kLeftButton, 0, 30, 630);
    EXPECT_EQ(w.查询清单.Height(), 4935 - 360);
}

TEST_F(StockSplitterTest, TheListBelowTheColumnBoxesEndsWhereItWouldWithoutThem) {
    库存管理& w = open();
    click(w.库存显示钮);
    drag(w.高调整B, 0, 600);
    const double paneHeight = w.库存清单窗.Height();
    EXPECT_EQ(w.查询清单.Top(), 600);
    EXPECT_EQ(w.查询清单.Top() + w.查询清单.Height(), paneHeight);
    drag(w.宽调整A, 600, 0);
    EXPECT_EQ(w.查询清单.Top() + w.查询清单.Height(), paneHeight);
    click(w.库存显示钮);
    EXPECT_EQ(w.查询清单.Height(), paneHeight - 360);
}

TEST_F(StockSplitterTest, TheStoredPositionsComeBackAtTheNextOpening) {
    库存管理& w = open();
    drag(w.高调整A, 0, 780);
    drag(w.高调整B, 0, 60);
    drag(w.宽调整A, 1440, 0);
    drag(w.宽调整B, -230, 0);
    EXPECT_EQ(storedLayout(), "4500 9000 6000 13000");
    EXPECT_NE(settingsFile().find("\"4500 9000 6000 13000\""), std::string::npos);

    reopen();
    settings[settingsElement::stockWindowLayout].clear();
    读取设定资料();
    库存管理& again = open();
    EXPECT_EQ(again.高调整A.Top(), 4500);
    EXPECT_EQ(again.高调整B.Top(), 9000);
    EXPECT_EQ(again.宽调整A.Left(), 6000);
    EXPECT_EQ(again.宽调整B.Left(), 13000);
    EXPECT_EQ(again.名称清单窗.Width(), 6865);
    EXPECT_EQ(again.库存清单窗.Height(), 4395);
    EXPECT_EQ(again.查询清单.Width(), 13000);
}

TEST_F(StockSplitterTest, AHandleLeftOfItsDesignPlaceReopensThere) {
    库存管理& w = open();
    drag(w.宽调整A, -600, 0);
    EXPECT_EQ(storedLayout(), "3720 8160 3960 11190");
    reopen();
    库存管理& again = open();
    EXPECT_EQ(again.宽调整A.Left(), 4560);
    EXPECT_EQ(again.宽调整B.Left(), 11760);
    EXPECT_EQ(again.名称清单窗.Left(), 4680);
}

TEST_F(StockSplitterTest, StoredPositionsPlaceThePanesAtTheOpening) {
    struct Case { const char* stored; bool moved; };
    for (const Case& c : {Case{"3720 8160 4560 11760", false}, Case{"4500 9000 6000", false},
                          Case{"4500 9000 6000 13000", true}}) {
        writeSettings({{settingsElement::stockWindowLayout, c.stored}});
        读取设定资料();
        库存管理& w = open();
        if (!c.moved) {
            EXPECT_EQ(w.高调整A.Top(), 3720) << c.stored;
            EXPECT_EQ(w.宽调整B.Left(), 11760) << c.stored;
            EXPECT_EQ(w.种类清单窗.Width(), 4575) << c.stored;
            EXPECT_EQ(w.快选种类.Height(), 1950) << c.stored;
            EXPECT_EQ(w.查询清单.Height(), 3840) << c.stored;
        } else {
            EXPECT_EQ(w.高调整A.Top(), 4500);
            EXPECT_EQ(w.种类清单窗.Height(), 3300);
            EXPECT_EQ(w.名称清单窗.Height(), 3300);
            EXPECT_EQ(w.宽调整A.Height(), 3300);
            EXPECT_EQ(w.快选种类.Height(), 2940);
            EXPECT_EQ(w.快选名称.Height(), 2940);
            EXPECT_EQ(w.库存清单窗.Top(), 4605);
            EXPECT_EQ(w.库存清单窗.Height(), 4395);
            EXPECT_EQ(w.查询清单.Height(), 4035);
            EXPECT_EQ(w.高调整B.Top(), 9000);
            EXPECT_EQ(w.宽调整B.Height(), 7800);
            EXPECT_EQ(w.宽调整A.Left(), 6000);
            EXPECT_EQ(w.种类清单窗.Width(), 6000);
            EXPECT_EQ(w.快选种类.Width(), 6000);
            EXPECT_EQ(w.名称清单窗.Left(), 6135);
            EXPECT_EQ(w.名称清单窗.Width(), 6865);
            EXPECT_EQ(w.快选名称.Width(), 6865);
            EXPECT_EQ(w.宽调整B.Left(), 13000);
            EXPECT_EQ(w.高调整B.Left(), 6135);
            EXPECT_EQ(w.高调整B.Width(), 6625);
            EXPECT_EQ(w.库存清单窗.Width(), 13000);
            EXPECT_EQ(w.高调整A.Width(), 13000);
            EXPECT_EQ(w.查询清单.Width(), 13000);
        }
        reopen();
    }
}

}  // namespace
}  // namespace tallyro
