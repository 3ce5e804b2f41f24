// The stock window's splitters, driven by mouse gestures: the bounds, the
// buttons that move nothing, the list heights on release, and the
// positions stored and put back at the next opening.
#include "stock/库存管理.h"

#include "stock_window_fixture.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

using forms::testing::click;
using forms::testing::frontmostAtCentre;
using forms::testing::placeOf;
using forms::testing::shownWhole;

// Fixture for the splitter gestures. The expected numbers rest on the design layout: 高调整A at 3720,
// 高调整B at 8160, 宽调整A at 4560 and 宽调整B at 11760. The stored string lists the four in that order.
class StockSplitterTest : public test::StockWindowTest {
protected:
    void SetUp() override {
        StockWindowTest::SetUp();
        // The screen size is set before a test opens the window, because the far-edge bounds
        // depend on the frame it gets. TearDown resets it so that it does not carry over into
        // other tests.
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
        // One move carries the whole distance, and the release repeats the same point. The
        // expected positions count that distance once, so a release must not move the handle a
        // second time.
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
    // 4560 - 3000 would be 1560, so the bound of 3600 holds and the name pane starts 135 further
    // right. At its old width it would end at 3735 + 7095 = 10830, short of 11580, so it widens by
    // 750 to 7845.
    drag(w.宽调整A, -3000, 0);
    EXPECT_EQ(w.宽调整A.Left(), 3600);
    EXPECT_EQ(w.种类清单窗.Width(), 3600);
    EXPECT_EQ(w.快选种类.Width(), 3600);
    EXPECT_EQ(w.名称清单窗.Left(), 3735);
    // Widened from 7095: the stock list keeps its heading row, 11580 wide.
    EXPECT_EQ(w.名称清单窗.Width(), 11580 - 3735);
    EXPECT_EQ(w.高调整B.Left(), 3735);

    // 3720 - 3000 would be 720, so the bound of 2400 holds. The stock pane moves up whole with its
    // height of 4335, which brings 高调整B to 2505 + 4335 = 6840.
    drag(w.高调整A, 0, -3000);
    EXPECT_EQ(w.高调整A.Top(), 2400);
    EXPECT_EQ(w.种类清单窗.Height(), 1200);
    EXPECT_EQ(w.库存清单窗.Top(), 2505);
    EXPECT_EQ(w.库存清单窗.Height(), 4335);

    // The name pane could go down to 4815, the stock list not below its
    // heading row.
    drag(w.宽调整B, -6000, 0);
    EXPECT_EQ(w.宽调整B.Left(), 11580);
    EXPECT_EQ(w.名称清单窗.Width(), 11580 - 3735);
    EXPECT_EQ(w.高调整B.Width(), 11580 - 3735 - 240);
    EXPECT_EQ(w.查询清单.Width(), w.宽调整B.Left());

    // From 6840 the handle stops where the stock pane is 1215 high, at 2505 + 1215 = 3720, the
    // second number of the stored layout.
    drag(w.高调整B, 0, -6000);
    EXPECT_EQ(w.库存清单窗.Height(), 1215);
    EXPECT_EQ(w.查询清单.Height(), 1215 - 360);
    EXPECT_EQ(storedLayout(), "2400 3720 3600 11580");
}

TEST_F(StockSplitterTest, TheUpperHandlesStopAtTheFarEdges) {
    库存管理& w = open();
    // They stop where the handle beyond the pane that keeps its size
    // reaches the edge, whole inside.
    drag(w.宽调整A, 6000, 0);
    // A free move would put 宽调整B at 4560 + 6000 + 135 + 7095 = 17790, outside a frame 14760 wide.
    // 宽调整A stops early instead, and the name pane keeps its 7095.
    EXPECT_EQ(w.宽调整B.Left() + w.宽调整B.Width(), w.选项框.Width());
    EXPECT_EQ(w.名称清单窗.Width(), 7095);
    drag(w.高调整A, 0, 6000);
    EXPECT_EQ(w.高调整B.Top() + w.高调整B.Height(), w.选项框.Height());
    EXPECT_EQ(w.库存清单窗.Height(), 4335);
    // 宽调整B is at the right edge now: it only moves back.
    const double right = w.宽调整B.Left();
    drag(w.宽调整B, 600, 0);
    EXPECT_EQ(w.宽调整B.Left(), right);
    drag(w.宽调整B, -600, 0);
    EXPECT_EQ(w.宽调整B.Left(), right - 600);
}

TEST_F(StockSplitterTest, OtherButtonsMoveNothingButTheReleaseStillStores) {
    库存管理& w = open();
    // The second value includes the left button and still moves nothing, so testing the left bit
    // alone would fail here. The release stores the unmoved layout both in memory and in the
    // settings file.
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
    // The pane follows the move at once, 3720 + 300 - 1200 = 2820, while the lists wait at their
    // design height of 1950. The first release then adds 510, not 300, because the design height
    // is not the pane's less 360.
    EXPECT_EQ(w.种类清单窗.Height(), 2820);
    EXPECT_EQ(w.快选种类.Height(), 1950);
    EXPECT_EQ(w.快选名称.Height(), 1950);
    mouseUp(w.高调整A, forms::kLeftButton, 0, 30, 330);
    EXPECT_EQ(w.快选种类.Height(), 2820 - 360);
    EXPECT_EQ(w.快选名称.Height(), 2820 - 360);

    // Releasing 高调整A left 查询清单 at 3840. Only this handle changes the stock pane's height, from
    // 4335 to 4935, and the list follows on its release, to 4575.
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
    // With the column boxes shown the list starts at 600, so in a pane of 4935 it is 4335 high.
    // Sizing it as the pane less 360 regardless of the boxes would push its foot 240 below the
    // pane.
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
    // The order of the drags matters, since an upper handle carries the one beyond it. 高调整A takes
    // 高调整B to 8940, so 60 more gives 9000. 宽调整A takes 宽调整B to 6000 + 135 + 7095 = 13230, so -230
    // gives 13000.
    drag(w.高调整A, 0, 780);
    drag(w.高调整B, 0, 60);
    drag(w.宽调整A, 1440, 0);
    drag(w.宽调整B, -230, 0);
    EXPECT_EQ(storedLayout(), "4500 9000 6000 13000");
    EXPECT_NE(settingsFile().find("\"4500 9000 6000 13000\""), std::string::npos);

    reopen();
    // With the value in memory cleared before the settings are read again, the positions can only
    // come from the settings file.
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
    EXPECT_EQ(storedLayout(), "3720 8160 3960 11580");
    reopen();
    库存管理& again = open();
    // The drag to 3960 was allowed and stored, yet the window opens as designed. The name pane at
    // 4680 shows it, since placing it by the handle would give 4560 + 135 = 4695.
    EXPECT_EQ(again.宽调整A.Left(), 4560);
    EXPECT_EQ(again.宽调整B.Left(), 11760);
    EXPECT_EQ(again.名称清单窗.Left(), 4680);
}

TEST_F(StockSplitterTest, StoredPositionsPlaceThePanesAtTheOpening) {
    struct Case { const char* stored; bool moved; };
    // Three numbers are not a layout: none of them may be applied, although they differ from the
    // design. The design string leaves the panes alone too, with 种类清单窗 at 4575 where placing by
    // the handle would give 4560.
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
            // The sizes follow from the four numbers: 4500 - 1200 = 3300, 9000 - 4605 = 4395 and
            // 13000 - 6135 = 6865. Each list is 360 lower than its pane, and 高调整B is 240 narrower
            // than the name pane.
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

// ---- Every button and handle inside the window ----

// A screen and the window on it: 800 x 600 opens it maximised (a frame of
// 11760 x 8310), 1280 x 1024 at 15000 x 10500 (a frame of 14760 x 9810).
struct Screen {
    int width, height;
};
// Tests pick the larger screen as kScreens[1], so the order matters.
constexpr Screen kScreens[] = {{800, 600}, {1280, 1024}};

class StockSplitterReachTest : public StockSplitterTest {
protected:
    库存管理& openOn(const Screen& screen) {
        forms::setScreenPixels(screen.width, screen.height);
        writeStock({{.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "330ml", .date = "2026年1月2日",
                     .price = "2.5", .quantity = "12"}});
        库存管理& w = openLoaded();
        // A pending 最大化设定 is fired by hand, so that the window has its final size before any
        // control is measured or dragged.
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        click(w.功能选项[0]);
        return w;
    }
    // Presses on the handle, moves the pointer by (dx, dy) in `steps` moves
    // as a hand does (each position relative to the handle where it is
    // then, since it follows the pointer) and lets go.
    static void dragBy(forms::Image& handle, double dx, double dy, int steps = 8) {
        const double x = 30, y = 30, left = handle.Left(), top = handle.Top();
        mouseDown(handle, forms::kLeftButton, 0, x, y);
        double px = x, py = y;
        for (int k = 1; k <= steps; ++k) {
            // With dx = 800 and 8 steps, the second move aims 200 from the start. The handle has
            // already gone 100, so px is 30 + 200 - 100 = 130. Once the handle stops at a bound,
            // px keeps growing.
            px = x + dx * k / steps - (handle.Left() - left);
            py = y + dy * k / steps - (handle.Top() - top);
            mouseMove(handle, forms::kLeftButton, 0, px, py);
        }
        mouseUp(handle, forms::kLeftButton, 0, px, py);
    }
    // Every button of the three panes, the lists and the four handles.
    static std::vector<std::pair<std::string, const forms::Control*>> paneControls(const 库存管理& w) {
        // The pointers lead into w, so the list is good only while that window is open.
        std::vector<std::pair<std::string, const forms::Control*>> controls = {
            {"列印", &w.列印},          {"转至Excel", &w.转至Excel}, {"库存显示钮", &w.库存显示钮},
            {"查询资料(0)", &w.查询资料[0]}, {"查询资料(1)", &w.查询资料[1]}, {"查询清单", &w.查询清单},
            {"快选种类", &w.快选种类},  {"快选名称", &w.快选名称},   {"宽调整A", &w.宽调整A},
            {"宽调整B", &w.宽调整B},    {"高调整A", &w.高调整A},     {"高调整B", &w.高调整B}};
        for (int i : w.排列方式.indices()) controls.push_back({"排列方式(" + std::to_string(i) + ")", &w.排列方式[i]});
        for (int i : w.种类排法.indices()) controls.push_back({"种类排法(" + std::to_string(i) + ")", &w.种类排法[i]});
        for (int i : w.名称排法.indices()) controls.push_back({"名称排法(" + std::to_string(i) + ")", &w.名称排法[i]});
        return controls;
    }
    static void expectEveryControlReachable(const 库存管理& w, const std::string& state) {
        for (const auto& [name, control] : paneControls(w)) {
            // Both checks are needed, because a control can lie wholly inside the window and still
            // be covered by another.
            EXPECT_TRUE(shownWhole(*control)) << state << ": " << name << " " << placeOf(*control);
            EXPECT_TRUE(frontmostAtCentre(*control)) << state << ": " << name << " is covered";
        }
    }
};

TEST_F(StockSplitterReachTest, AHandleDraggedToEitherEndLeavesEveryButtonAndHandleInside) {
    const std::pair<const char*, forms::Image 库存管理::*> handles[] = {
        {"宽调整A", &库存管理::宽调整A}, {"宽调整B", &库存管理::宽调整B},
        {"高调整A", &库存管理::高调整A}, {"高调整B", &库存管理::高调整B}};
    for (const Screen& screen : kScreens) {
        for (const auto& [name, member] : handles) {
            for (double far : {-20000.0, 20000.0}) {
                库存管理& w = openOn(screen);
                // Each round opens a new window, so the table holds member pointers and the handle
                // is looked up afresh. The pointer shape tells which way it moves.
                forms::Image& handle = w.*member;
                const bool across = handle.MousePointer() == forms::pointer::SizeWE;
                dragBy(handle, across ? far : 0, across ? 0 : far);
                expectEveryControlReachable(w, std::to_string(screen.width) + ": " + name + " dragged by " +
                                                   std::to_string(static_cast<int>(far)));
                reopen();
            }
        }
    }
}

// The stock list keeps room for its heading row: the name pane widens
// rather than pull the print and export buttons out of sight.
TEST_F(StockSplitterReachTest, TheStockListNeverNarrowsPastItsHeadingRow) {
    库存管理& w = openOn(kScreens[1]);
    dragBy(w.宽调整A, -20000, 0);
    EXPECT_EQ(w.宽调整A.Left(), 3600);
    const double heading = w.转至Excel.Left() + w.转至Excel.Width() + 60;
    EXPECT_EQ(w.库存清单窗.Width(), heading);
    EXPECT_EQ(w.名称清单窗.Left() + w.名称清单窗.Width(), heading);
    // The stock list is already at its heading width, so this drag has no room left and must
    // change nothing.
    dragBy(w.宽调整B, -20000, 0);
    EXPECT_EQ(w.库存清单窗.Width(), heading);
    expectEveryControlReachable(w, "both width handles left");
}

TEST_F(StockSplitterReachTest, ALayoutStoredOnALargerScreenIsKeptInsideTheWindow) {
    // Dragged out on a maximised 1280 x 1024 window (a frame of 18960 x 14670).
    writeSettings({{settingsElement::stockWindowLayout, "9000 14400 9000 18600"}});
    读取设定资料();
    for (const Screen& screen : kScreens) {
        库存管理& w = openOn(screen);
        expectEveryControlReachable(w, std::to_string(screen.width) + ": stored 9000 14400 9000 18600");
        EXPECT_EQ(w.宽调整B.Left() + w.宽调整B.Width(), w.选项框.Width()) << screen.width;
        EXPECT_EQ(w.高调整B.Top() + w.高调整B.Height(), w.选项框.Height()) << screen.width;
        reopen();
    }
}

// Opened maximised, the window puts back the layout it was dragged to
// there; restored, it keeps the panes inside the smaller frame.
TEST_F(StockSplitterReachTest, TheMaximisedWindowGetsItsLargerLayoutBackAndTheRestoredOneKeepsItInside) {
    writeSettings({{settingsElement::stockWindowLayout, "6000 14400 9000 18600"},
                   {settingsElement::windowStates, "2"}});
    读取设定资料();
    库存管理& w = openOn(kScreens[1]);
    ASSERT_EQ(w.WindowState(), forms::WindowState::Maximized);
    // The maximised frame, 18960 x 14670, holds the stored layout, so it comes back exactly. In
    // the restored frame 高调整A still fits at 6000 and stays, while the handles beyond it must come
    // inside.
    EXPECT_EQ(w.高调整B.Top(), 14400);
    EXPECT_EQ(w.宽调整A.Left(), 9000);
    EXPECT_EQ(w.宽调整B.Left(), 18600);
    expectEveryControlReachable(w, "maximised");
    mouseDown(w.放大视窗);
    mouseUp(w.放大视窗);
    ASSERT_EQ(w.WindowState(), forms::WindowState::Normal);
    expectEveryControlReachable(w, "restored");
    EXPECT_EQ(w.高调整A.Top(), 6000);
}

}  // namespace
}  // namespace tallyro
