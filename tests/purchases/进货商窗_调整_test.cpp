// The splitter bars: the layout put back at load, dragging with its limits,
// and the layout kept in the settings at every release.
#include "purchase_views_fixture.h"
#include "support/forms/reach_check.h"

namespace tallyro::test {
namespace {

using forms::kLeftButton;
using forms::kRightButton;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::click;
using forms::testing::frontmostAtCentre;
using forms::testing::placeOf;
using forms::testing::rectOnWindow;
using forms::testing::shownWhole;
using forms::testing::widgetShown;

// Moves the four splitter bars of the purchase window and checks how the two panels, their lists
// and the other bars follow. 高调整A and 高调整B set the panels' heights, 宽调整A and 宽调整B the widths;
// moving 宽调整A also shifts 查档案区 and 宽调整B. A layout travels as four numbers in one settings text:
// the tops of 高调整A and 高调整B, then the lefts of 宽调整A and 宽调整B. It is read when the window opens and
// written when a bar is released, so stored layouts must be set before open().
class SplitterTest : public PurchaseViewsTest {
protected:
    // A press at (30, 30) on the bar and a move by (dx, dy) with `buttons`.
    static void drag(forms::Image& bar, double dx, double dy, int buttons = kLeftButton) {
        // No release is sent, so what happens at a release, such as storing the layout or resizing
        // 进货清单, has not happened when the test looks. Tests that need it call mouseUp themselves.
        mouseDown(bar, kLeftButton, 0, 30, 30);
        mouseMove(bar, buttons, 0, 30 + dx, 30 + dy);
    }
    static void expectDesignLayout(const 进货商窗& w) {
        EXPECT_EQ(w.每月货窗.Width(), 5415);
        EXPECT_EQ(w.每月货窗.Height(), 5055);
        EXPECT_EQ(w.查档案区.Left(), 5880);
        EXPECT_EQ(w.查档案区.Height(), 5055);
        EXPECT_EQ(w.宽调整A.Left(), 5640);
        EXPECT_EQ(w.宽调整B.Left(), 11640);
        EXPECT_EQ(w.高调整A.Top(), 8400);
        EXPECT_EQ(w.高调整B.Top(), 8400);
    }
};

TEST_F(SplitterTest, LayoutsThatDoNotSplitIntoFourOrStayInsideTheDesignRestoreNothing) {
    // An empty text, three pieces, five pieces, and the design's own four numbers. A wrong count
    // rejects the whole text, even where the first pieces would be usable.
    for (const char* text : {"", "9000 9000 6000", "9000 9000 6000 12000 1", "8400 8400 5640 11640"}) {
        SCOPED_TRACE(text);
        settings[settingsElement::purchaseWindowLayout] = text;
        expectDesignLayout(open());
        reopen();
    }
}

TEST_F(SplitterTest, AStoredLayoutIsAppliedPieceByPiece) {
    // The first number gives the left panel a height of 9000 - 3360 = 5640, the third a width of
    // 6000 - 240 = 5760. The second is the design's place, so the right panel keeps its height of
    // 5055.
    settings[settingsElement::purchaseWindowLayout] = "9000 8400 6000 11640";
    auto& w = open();
    EXPECT_EQ(w.每月货窗.Height(), 5640);
    EXPECT_EQ(w.每月货窗.Width(), 5760);
    EXPECT_EQ(w.宽调整A.Height(), 5640);
    EXPECT_EQ(w.月限制区.Height(), 5040);
    EXPECT_EQ(w.月限制区.Width(), 5520);
    EXPECT_EQ(w.高调整A.Width(), 5520);
    EXPECT_EQ(w.查档案区.Left(), 6255);
    EXPECT_EQ(w.查档案区.Width(), 5775);
    EXPECT_EQ(w.查档案区.Height(), 5055);
    // The stored 11640 does not win here. The middle bar at 6000 puts the records panel at 6255,
    // and with its least width of 5775 the right bar must stand at 12030.
    EXPECT_EQ(w.宽调整B.Left(), 12030);
    EXPECT_EQ(w.高调整B.Left(), 6375);
    EXPECT_EQ(w.圆角B[4].Left(), 5760 - w.圆角B[4].Width());
    EXPECT_EQ(w.圆角B[4].Top(), 5640 - w.圆角B[4].Height());
}

TEST_F(SplitterTest, APieceThatIsNoNumberSkipsOnlyItsBar) {
    // The unreadable first piece leaves 高调整A at its design place while the other three still
    // count: 9000 - 3360 = 5640 for the height and 12640 - 5880 = 6760 for the width. The list
    // inside is 600 lower and 240 narrower than its panel.
    settings[settingsElement::purchaseWindowLayout] = "abc 9000 5640 12640";
    auto& w = open();
    EXPECT_EQ(w.高调整A.Top(), 8400);
    EXPECT_EQ(w.查档案区.Height(), 5640);
    EXPECT_EQ(w.进货清单.Height(), 5040);
    EXPECT_EQ(w.宽调整B.Height(), 5640);
    EXPECT_EQ(w.查档案区.Width(), 6760);
    EXPECT_EQ(w.进货清单.Width(), 6520);
    EXPECT_EQ(w.高调整B.Width(), 6520);
}

TEST_F(SplitterTest, TheMiddleBarStopsAtTheWindowAndAtItsLeftmostPlace) {
    auto& w = open();
    ASSERT_EQ(w.Width(), 15000);
    drag(w.宽调整A, -600, 0);  // the narrowest panel with room only grows
    EXPECT_EQ(w.宽调整A.Left(), 5640);

    drag(w.宽调整A, 20010, 0);
    // The middle bar has to leave room for its own width, the records panel at its least width and
    // the right bar: 15000 - 6285 = 8715. The right bar then starts at 14745 and ends exactly at
    // the window's edge.
    EXPECT_EQ(w.宽调整A.Left(), 15000 - (5775 + 255 + 255));
    EXPECT_EQ(w.每月货窗.Width(), 8475);
    EXPECT_EQ(w.月限制区.Width(), 8235);
    EXPECT_EQ(w.查档案区.Left(), 8970);
    EXPECT_EQ(w.查档案区.Width(), 5775);
    EXPECT_EQ(w.宽调整B.Left(), 14745);
    EXPECT_EQ(w.高调整B.Left(), 9090);

    drag(w.宽调整A, 600, 0);  // at the edge only shrinking is taken
    EXPECT_EQ(w.宽调整A.Left(), 8715);
    drag(w.宽调整A, -20010, 0);
    // The left limit comes from the panel's least width, not from the bar's first place: 5415 +
    // 240 = 5655, which is 15 to the right of the 5640 the bar opens at.
    EXPECT_EQ(w.宽调整A.Left(), 5655);
    EXPECT_EQ(w.每月货窗.Width(), 5415);
}

TEST_F(SplitterTest, TheRightBarKeepsTheRecordsPanelAtLeastItsDesignWidth) {
    auto& w = open();
    drag(w.宽调整B, 1005, 0);
    EXPECT_EQ(w.宽调整B.Left(), 12645);
    EXPECT_EQ(w.查档案区.Width(), 6765);
    EXPECT_EQ(w.进货清单.Width(), 6525);
    drag(w.宽调整B, -6000, 0);
    EXPECT_EQ(w.查档案区.Width(), 5775);
    // Here too the panel's width decides, so the bar comes back to 11655 and not to the 11640 it
    // had at opening.
    EXPECT_EQ(w.宽调整B.Left(), 5880 + 5775);
    drag(w.宽调整B, 20010, 0);
    EXPECT_EQ(w.宽调整B.Left(), 15000 - 255);
}

TEST_F(SplitterTest, TheBottomBarsStayBetweenTheirDesignPlaceAndTheWindowsBottom) {
    auto& w = open();
    ASSERT_EQ(w.Height(), 10500);
    drag(w.高调整A, 0, -600);
    EXPECT_EQ(w.高调整A.Top(), 8400);
    drag(w.高调整A, 0, 9000);
    // The bar is 240 high and must stay inside the window, so its lowest place is 10500 - 240 =
    // 10260. The panel above it then measures 10260 - 3360 = 6900.
    EXPECT_EQ(w.高调整A.Top(), 10500 - 240);
    EXPECT_EQ(w.每月货窗.Height(), 10260 - 3360);
    EXPECT_EQ(w.月限制区.Height(), 10260 - 3360 - 600);
    EXPECT_EQ(w.月左右卷轴.Top(), 10260 - 3360 - 375);
    drag(w.高调整B, 0, 9000);
    EXPECT_EQ(w.高调整B.Top(), 10260);
    EXPECT_EQ(w.查档案区.Height(), 6900);
    EXPECT_EQ(w.进货清单.Height(), 4350);  // the list follows at the release
}

TEST_F(SplitterTest, AMoveWithoutTheLeftButtonAloneMovesNothing) {
    auto& w = open();
    drag(w.宽调整A, 600, 0, kRightButton);
    // Both buttons held together do not count as a drag either; the button state has to be the
    // left one exactly, not merely contain it.
    drag(w.高调整A, 0, 600, kLeftButton | kRightButton);
    EXPECT_EQ(w.宽调整A.Left(), 5640);
    EXPECT_EQ(w.高调整A.Top(), 8400);
}

TEST_F(SplitterTest, AReleaseKeepsTheFourPositionsInTheSettings) {
    auto& w = open();
    // A release stores the layout whichever button it was and even if nothing moved, so the
    // design's numbers appear in the settings and in the file on disk.
    mouseDown(w.宽调整A, kRightButton, 0, 30, 30);
    mouseUp(w.宽调整A, kRightButton, 0, 30, 30);
    EXPECT_EQ(settings[settingsElement::purchaseWindowLayout], "8400 8400 5640 11640");
    EXPECT_NE(settingsFile().find("\"8400 8400 5640 11640\""), std::string::npos);

    drag(w.宽调整A, 600, 0);
    mouseUp(w.宽调整A, kLeftButton, 0, 630, 30);
    drag(w.高调整B, 0, 600);
    mouseUp(w.高调整B, kLeftButton, 0, 30, 630);
    EXPECT_EQ(w.进货清单.Height(), 5640 - 600);
    // The middle bar moved from 5640 to 6240 and pushed the right one along, to 6240 + 255 + 5775
    // = 12270. The stored text has to hold that place too, although the right bar itself was not
    // dragged.
    EXPECT_EQ(settings[settingsElement::purchaseWindowLayout], "8400 9000 6240 12270");

    reopen();
    auto& again = open();
    EXPECT_EQ(again.宽调整A.Left(), 6240);
    EXPECT_EQ(again.高调整B.Top(), 9000);
    EXPECT_EQ(again.宽调整B.Left(), 12270);
}

// ---- Every bar and every control of the two panels inside the window ----

struct Screen {
    int width, height;
};
// 800 x 600 opens the window maximised at 12000 x 9000; 1280 x 1024 at
// 15000 x 10500.
constexpr Screen kScreens[] = {{800, 600}, {1280, 1024}};

class SplitterReachTest : public SplitterTest {
protected:
    // The screen size set by openOn would carry over into the tests that expect a window of 15000
    // x 10500, so it is reset after each test.
    void TearDown() override {
        forms::resetScreenPixels();
        SplitterTest::TearDown();
    }
    WatchedPurchaseWindow& openOn(const Screen& screen) {
        // The screen must be set before the window opens, as its size and the limits of a stored
        // layout depend on it. Firing 最大化设定 while it is enabled finishes the change of size before
        // anything is measured.
        forms::setScreenPixels(screen.width, screen.height);
        WatchedPurchaseWindow& w = open();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        return w;
    }
    // Presses on the bar, moves the pointer by (dx, dy) in `steps` moves as a
    // hand does (each position relative to the bar where it is then) and
    // lets go.
    static void dragBy(forms::Image& bar, double dx, double dy, int steps = 8) {
        // The starting place is remembered so that each move can take off what the bar has
        // travelled since. For dx = 800 in 8 steps, the second move is at 30 + 200 - 100 = 130 if
        // the bar followed the first; if the bar is held at a limit, the pointer runs on ahead of
        // it.
        const double x = 30, y = 30, left = bar.Left(), top = bar.Top();
        mouseDown(bar, kLeftButton, 0, x, y);
        double px = x, py = y;
        for (int k = 1; k <= steps; ++k) {
            px = x + dx * k / steps - (bar.Left() - left);
            py = y + dy * k / steps - (bar.Top() - top);
            mouseMove(bar, kLeftButton, 0, px, py);
        }
        mouseUp(bar, kLeftButton, 0, px, py);
    }
    static void expectEverythingReachable(const 进货商窗& w, const std::string& state) {
        for (const forms::Image* bar : {&w.宽调整A, &w.宽调整B, &w.高调整A, &w.高调整B}) {
            EXPECT_TRUE(shownWhole(*bar)) << state << ": a bar " << placeOf(*bar);
            EXPECT_TRUE(frontmostAtCentre(*bar)) << state << ": a bar is covered";
        }
        for (const forms::PictureBox* panel : {&w.每月货窗, &w.查档案区}) {
            EXPECT_TRUE(shownWhole(*panel)) << state << ": a panel " << placeOf(*panel);
            for (const forms::Control* control : panel->Controls()) {
                // Controls that are not showing are passed over, as a panel may hold hidden ones
                // whose place means nothing. The bars get no such exception: all four must be
                // whole and uncovered.
                if (!control->isShowing()) continue;
                EXPECT_TRUE(shownWhole(*control)) << state << ": a control of a panel " << placeOf(*control);
            }
        }
    }
};

TEST_F(SplitterReachTest, ABarDraggedToEitherEndLeavesEveryBarAndButtonInside) {
    // Pointers to members name the bar without a window, because each case opens a new one and
    // looks the bar up there.
    const std::pair<const char*, forms::Image 进货商窗::*> bars[] = {
        {"宽调整A", &进货商窗::宽调整A}, {"宽调整B", &进货商窗::宽调整B},
        {"高调整A", &进货商窗::高调整A}, {"高调整B", &进货商窗::高调整B}};
    for (const Screen& screen : kScreens) {
        for (const auto& [name, member] : bars) {
            for (double far : {-20000.0, 20000.0}) {
                进货商窗& w = openOn(screen);
                forms::Image& bar = w.*member;
                // The bar's own pointer shape tells its direction: a west-east one is dragged
                // sideways, the others up or down. The distance of 20000 is larger than the
                // windows opened here, so the limit is what stops the bar.
                const bool across = bar.MousePointer() == forms::pointer::SizeWE;
                dragBy(bar, across ? far : 0, across ? 0 : far);
                expectEverythingReachable(w, std::to_string(screen.width) + ": " + name + " dragged by " +
                                                 std::to_string(static_cast<int>(far)));
                reopen();
            }
        }
    }
}

// Dragged out on a maximised 1280 x 1024 window (19200 x 15360).
TEST_F(SplitterReachTest, ALayoutStoredOnALargerScreenIsKeptInsideTheWindow) {
    for (const Screen& screen : kScreens) {
        // None of these places fits the smaller windows. At 15000 wide the middle bar can reach
        // 15000 - 6285 = 8715, short of 9000, so the records panel ends up at its least width and
        // the bars at the window's edges.
        settings[settingsElement::purchaseWindowLayout] = "13500 14000 9000 18600";
        进货商窗& w = openOn(screen);
        expectEverythingReachable(w, std::to_string(screen.width) + ": stored 13500 14000 9000 18600");
        EXPECT_EQ(w.高调整A.Top() + w.高调整A.Height(), w.Height()) << screen.width;
        EXPECT_EQ(w.宽调整B.Left() + w.宽调整B.Width(), w.Width()) << screen.width;
        EXPECT_EQ(w.查档案区.Width(), 5775) << screen.width;
        reopen();
    }
}

// Opened maximised, the window puts back the layout it was dragged to there.
TEST_F(SplitterReachTest, TheMaximisedWindowGetsItsLargerLayoutBack) {
    settings[settingsElement::purchaseWindowLayout] = "13500 14000 9000 18600";
    settings[settingsElement::windowStates] = "00000200000";
    进货商窗& w = openOn(kScreens[1]);
    // The expected places hold only in the maximised window of 19200 x 15360: 14000 + 240 and
    // 18600 + 255 both lie inside it, so nothing is pulled in. In the normal window the same
    // numbers would be limited, hence the ASSERT before them.
    ASSERT_EQ(w.WindowState(), forms::WindowState::Maximized);
    EXPECT_EQ(w.高调整A.Top(), 13500);
    EXPECT_EQ(w.高调整B.Top(), 14000);
    EXPECT_EQ(w.宽调整A.Left(), 9000);
    EXPECT_EQ(w.宽调整B.Left(), 18600);
    expectEverythingReachable(w, "maximised");
}

// A pop-up laid over the lower half (the entry panel, the supplier
// assignment) covers it whole, also where a layout dragged out on a larger
// screen puts the bars at the window's edges: nothing of the two panels or
// their bars shows beside it.
TEST_F(SplitterReachTest, ThePanelsOverTheLowerHalfLeaveNothingOfItShowing) {
    const std::pair<const char*, forms::Image 进货商窗::*> openers[] = {{"查询库存", &进货商窗::查询库存},
                                                                  {"新增进货钮", &进货商窗::新增进货钮}};
    for (const Screen& screen : kScreens) {
        for (const auto& [name, opener] : openers) {
            settings[settingsElement::purchaseWindowLayout] = "13500 14000 9000 18600";
            setStock({{.category = "饮料", .name = "可乐", .spec = "330ml"}});
            进货商窗& w = openOn(screen);
            click(w.*opener);
            // The name is a plain character pointer, so it is turned into a string to compare the
            // text and not the addresses. 查询库存 opens 修改排列窗, the other button 新进货窗.
            const forms::PictureBox& cover = name == std::string("查询库存") ? w.修改排列窗 : w.新进货窗;
            const std::string state = std::to_string(screen.width) + ": " + name;
            ASSERT_TRUE(cover.Visible()) << state;
            const forms::testing::WindowRect over = rectOnWindow(cover);
            // The panels and bars are checked together with the panels' own controls, so that one
            // reaching out beyond the cover is found as well.
            std::vector<const forms::Control*> lower = {&w.每月货窗, &w.查档案区, &w.宽调整A, &w.宽调整B,
                                                        &w.高调整A, &w.高调整B};
            for (const forms::PictureBox* panel : {&w.每月货窗, &w.查档案区})
                for (const forms::Control* control : panel->Controls()) lower.push_back(control);
            for (const forms::Control* control : lower) {
                if (!widgetShown(*control)) continue;
                const forms::testing::WindowRect r = rectOnWindow(*control);
                EXPECT_TRUE(r.left >= over.left && r.top >= over.top && r.left + r.width <= over.left + over.width &&
                            r.top + r.height <= over.top + over.height)
                    << state << ": a control of the lower half shows beside the panel at " << r.left << "," << r.top
                    << " size " << r.width << "x" << r.height << "; the panel at " << over.left << "," << over.top
                    << " size " << over.width << "x" << over.height;
            }
            // Covering the lower half is not enough: the pop-up's own showing controls must also
            // be whole, so it cannot simply be made larger than the window.
            for (const forms::Control* control : cover.Controls()) {
                if (!control->isShowing()) continue;
                EXPECT_TRUE(shownWhole(*control)) << state << ": " << placeOf(*control);
            }
            reopen();
        }
    }
}

}  // namespace
}  // namespace tallyro::test
