// The print layout designer in its two hosts, driven through the windows:
// the catalogue window's delivery-note designer and the month-end window's
// statement designer.  Tests that name no host run against both.
#include <filesystem>

#include "designer_fixture.h"
#include "catalogue/出售设定.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "printing/layout_designer.h"
#include "printing/paper_sheet.h"
#include "stores/layout_store.h"
#include "stores/settings_store.h"
#include "support/forms/fit_check.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

// Each TEST_P on BothHosts below runs twice, so its numbers must hold for both windows or be split
// by deliveryNote(). A TEST_F on DesignerTest opens the host it needs itself. A change to shared
// designer code can therefore pass in one host and fail in the other, and hostName tells in the
// test's name which one it was.
INSTANTIATE_TEST_SUITE_P(Hosts, BothHosts, ::testing::Values(Host::DeliveryNote, Host::Statement), hostName);

// ---- Opening and closing ----

TEST_F(DesignerTest, TheDeliveryNoteOpensFillingTheWindowUnderItsStrip) {
    出售设定& w = openDeliveryNote();
    LayoutDesigner& d = w.designer;
    EXPECT_FALSE(w.出货设定窗.Visible());
    EXPECT_TRUE(d.列印范围.Visible());
    EXPECT_EQ(d.列印范围.Left(), 60);
    EXPECT_EQ(d.列印范围.Top(), w.关闭区域.Top() + w.关闭区域.Height() + 45) << "below the title buttons";
    EXPECT_EQ(d.列印范围.Width(), w.Width() - 120);
    EXPECT_EQ(d.列印范围.Top() + d.列印范围.Height(), w.Height() - 405);
    EXPECT_TRUE(d.纸张设定窗.Visible());
    // The portrait sheet of paper 0 is 12000 by 16700 and starts at 240 from the viewport's top,
    // plus 1005 for the settings bar lying over it, so at 1245. The sums 240 + 1005 and "- 600"
    // recur below with these same meanings.
    EXPECT_EQ(d.列印纸张.Width(), 12000);
    EXPECT_EQ(d.列印纸张.Height(), 16700);
    EXPECT_EQ(d.列印纸张.Top(), 240 + 1005);
    EXPECT_GT(d.字型.ListCount(), 0);
    // Windows lists the vertical-writing variants of East Asian fonts under names that begin with
    // '@'; the font list must leave them out.
    for (int i = 0; i < d.字型.ListCount(); ++i) EXPECT_NE(d.字型.List(i).front(), '@');
    EXPECT_FALSE(d.列印功能区[5].Enabled());
    EXPECT_EQ(w.操纵说明1.Caption(), "需 [标签] - [＋增加] 后才能进行 [储存排列]");
    EXPECT_TRUE(w.操纵说明1.Visible());

    click(d.关列印窗[1]);
    EXPECT_FALSE(d.列印范围.Visible());
    EXPECT_FALSE(d.卷轴上下.Visible());
}

TEST_F(DesignerTest, WithALayoutFileTheLoadToolIsEnabledAtOpening) {
    folder.writeBytes(kPrintLayoutFile, "");
    LayoutDesigner& d = openDeliveryNote().designer;
    // The load tool follows the layout file, while the save tool waits for a label: it stays
    // disabled here although the file exists, and addLabel is what enables it in
    // AddingAndDeletingLabels.
    EXPECT_TRUE(d.列印功能区[5].Enabled());
    EXPECT_FALSE(d.列印功能区[4].Enabled());
}

TEST_F(DesignerTest, TheStatementOpensOnlyWithATransaction) {
    月结视窗& w = showTransactions(1);
    mouseMove(w.列印钮[1]);
    EXPECT_EQ(w.操纵说明1.Caption(), "资料不足 无法进行列印");
    click(w.列印钮[1]);
    EXPECT_FALSE(w.列印功能窗.Visible());
    EXPECT_FALSE(w.列印范围.Visible());
    EXPECT_TRUE(w.列印钮[1].Picture().sameAs(forms::图库::picture("列印_凸")));

    // Between the refused click and the accepted one the added item is the sole change to the
    // window's data, so it is 取货清单 that decides whether the print button opens the designer. The
    // hint shown on hover has to switch together with it.
    w.取货清单.AddItem("6901 可乐");
    mouseMove(w.列印钮[1]);
    EXPECT_EQ(w.操纵说明1.Caption(), "将清单中的资料 进行列印");
    click(w.列印钮[1]);
    EXPECT_TRUE(w.列印功能窗.Visible());
    EXPECT_TRUE(w.列印范围.Visible());
    EXPECT_EQ(w.下一页.Tag(), "1");
    EXPECT_FALSE(w.下一页.Enabled());
    EXPECT_FALSE(w.上一页.Enabled());
    EXPECT_EQ(w.列印本页.Tag(), "0");
    // Solved for its lower edge, the viewport ends 45 above a strip as high as the hint box at the
    // window's foot: top plus height equals the window's height minus 说明框's height minus 45.
    EXPECT_EQ(w.列印范围.Height(), w.Height() - (w.说明框.Height() + w.列印范围.Top()) - 45);
    EXPECT_EQ(w.designer.字型.ListCount(), 0) << "the fonts come with the settings button";
}

TEST_F(DesignerTest, TheStatementStripShowsAndHidesTheSettingsBar) {
    月结视窗& w = openStatement();
    LayoutDesigner& d = w.designer;
    // Both tops are remembered because hiding the bar must lift the sheet and the pointer by the
    // bar's 1005, and showing it must put them back exactly. Pressing the settings button while
    // the bar already shows must not add the 1005 a second time, which is what the first click
    // checks.
    const double sheetTop = d.列印纸张.Top(), pointerTop = d.指标.Top();
    click(w.列印功能[2]);  // the bar is shown already: nothing moves
    EXPECT_EQ(d.列印纸张.Top(), sheetTop);
    const int fonts = d.字型.ListCount();
    EXPECT_GT(fonts, 0);
    EXPECT_EQ(w.操纵说明1.Caption(), "需 [标签] - [＋增加] 后才能进行 [储存排列]");

    click(d.关列印窗[1]);
    EXPECT_FALSE(d.纸张设定窗.Visible());
    EXPECT_TRUE(d.列印纸张.Visible());
    EXPECT_EQ(d.列印纸张.Top(), sheetTop - 1005);
    EXPECT_EQ(d.指标.Top(), pointerTop - 1005);

    // The file is written while the bar is hidden, so the load tool can be enabled at the end only
    // if showing the bar looks for the file again, rather than relying on what was found when the
    // designer opened.
    folder.writeBytes(kPrintLayoutFile, "");
    click(w.列印功能[2]);
    EXPECT_TRUE(d.纸张设定窗.Visible());
    EXPECT_EQ(d.列印纸张.Top(), sheetTop);
    EXPECT_EQ(d.指标.Top(), pointerTop);
    EXPECT_EQ(d.色彩选项.Left(), 7680);
    EXPECT_EQ(d.色彩选项.Top(), 540);
    // Showing the bar a second time must not append the fonts again, so the count taken after the
    // first press still holds.
    EXPECT_EQ(d.字型.ListCount(), fonts) << "filled once";
    EXPECT_TRUE(d.列印功能区[5].Enabled());

    click(w.列印功能[3]);
    // The element type is spelled out because a braced list of pointers to different control
    // classes has no single type to deduce; all of them convert to forms::Control*.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&d.列印范围, &w.列印功能窗, &d.纸张设定窗,
                                                                   &d.卷轴上下, &d.卷轴左右})
        EXPECT_FALSE(c->Visible());
}

TEST_F(DesignerTest, TheStatementOpensTheRememberedSlotsLoadButton) {
    // The statement owns slots 1 to 6. A remembered 3 ticks option 3 and so tries to load it,
    // which raises the expected message; 0 names no slot and 9 lies in the delivery note's range,
    // so both leave all six options off and raise nothing.
    for (const char* memory : {"3", "0", "9"}) {
        printMemory[1] = memory;
        if (std::string(memory) == "3") messages.expect("空白区");  // no layout stored in it
        月结视窗& w = openStatement();
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(w.designer.读取选项[slot].Value(), std::string(memory) == std::to_string(slot)) << memory;
        // The remembered slot is applied while the window opens, so each value needs a newly
        // loaded window; without the unload the next pass would meet the options left by this one.
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

// ---- Paper and canvas ----
TEST_F(DesignerTest, TheDeliveryNoteOpensTheRememberedSlotsLoadButton) {
    // printMemory[0] is the delivery note's entry, printMemory[1] the statement's. The delivery
    // note's slots run from 7 to 12, so 8 ticks the second of its options.
    printMemory[0] = "8";
    messages.expect("空白区");  // no layout stored in it
    LayoutDesigner& d = openDeliveryNote().designer;
    for (int slot = 7; slot <= 12; ++slot) EXPECT_EQ(d.读取选项[slot].Value(), slot == 8) << slot;
}

TEST_F(DesignerTest, TheMonthEndWindowsOtherFunctionsCloseTheStatementDesigner) {
    月结视窗& w = openStatement();
    click(w.客户功能);
    EXPECT_FALSE(w.列印范围.Visible());
    EXPECT_FALSE(w.列印功能窗.Visible());
    EXPECT_FALSE(w.纸张设定窗.Visible());
}

TEST_P(BothHosts, ScrollBarsAndPaletteStartWhereTheirHostPutsThem) {
    LayoutDesigner& d = open();
    // The vertical bar stands beside the viewport, below the title buttons.
    EXPECT_EQ(d.卷轴上下.Top(), d.列印范围.Top());
    // The two hosts place the shared controls a little differently: the horizontal bar starts at
    // 45 in the delivery note and at 60 in the statement, and the palette at 8040, 600 here
    // against 7680, 540 after the statement's settings button.
    EXPECT_EQ(d.卷轴左右.Left(), deliveryNote() ? 45 : 60);
    if (deliveryNote()) {
        EXPECT_EQ(d.色彩选项.Left(), 8040);
        EXPECT_EQ(d.色彩选项.Top(), 600);
    }
}

TEST_F(DesignerTest, TheDeliveryNotesBarsScrollTheSheet) {
    LayoutDesigner& d = openDeliveryNote().designer;
    // A fixed viewport of 10000 by 7000 makes the scroll range independent of the screen. Moving
    // it recomputes nothing by itself, hence the call to 纸张调整. The vertical sum is 11565, and
    // 11565 / 360 = 32.125, cut to 32 steps.
    d.列印范围.Move(60, 60, 10000, 7000);
    d.纸张调整();
    ASSERT_TRUE(d.卷轴上下.Visible());
    // The sheet starts below the settings bar: (1005 + 16700 + 840 - 7000 + 20) / 360.
    EXPECT_EQ(d.卷轴上下.Max(), 32);
    d.卷轴上下.setValue(29);
    // One step is 360 twips: 240 - 29 * 360 = -10200, and the visible settings bar adds its 1005,
    // which puts the sheet's top at -9195. The pointer then stands at 16100 - 9195 - 195 = 6710.
    EXPECT_EQ(d.列印纸张.Top(), -10200 + 1005);
    EXPECT_EQ(d.指标.Top(), d.列印底线.Y1() + d.列印纸张.Top() - 195);
    const double pointerTop = d.指标.Top();
    ASSERT_TRUE(d.卷轴左右.Visible());
    EXPECT_EQ(d.卷轴左右.Max(), paperScrollMaximum(12000 + 720 - 10000));
    d.卷轴左右.setValue(3);
    EXPECT_EQ(d.列印纸张.Left(), 240 - 3 * 360);
    EXPECT_EQ(d.指标.Top(), pointerTop) << "the horizontal bar leaves the pointer";
    // In the delivery note the bars lie over the viewport and leave its size alone. The
    // statement's viewport, in contrast, is narrowed to end where its vertical bar begins.
    EXPECT_EQ(d.列印范围.Width(), 10000);
    EXPECT_EQ(d.列印范围.Height(), 7000);
}

TEST_F(DesignerTest, TheMonthEndLayoutFitsTheStatementsBars) {
    月结视窗& w = openStatement();
    LayoutDesigner& d = w.designer;
    // Growing the window by 3000 changes the viewport, and 排列功能位置 has to carry that into the
    // scroll range as well as into the positions. A range still computed from the old height would
    // let the sheet scroll too far.
    w.setHeight(w.Height() + 3000);
    w.排列功能位置();
    EXPECT_EQ(d.卷轴上下.Max(),
              paperScrollMaximum(d.纸张设定窗.Height() + d.列印纸张.Height() + 840 - d.列印范围.Height()));
    EXPECT_EQ(d.列印范围.Width(), d.卷轴上下.Left() - d.列印范围.Left());
}


TEST_P(BothHosts, PaperChoicesSizeTheSheetAndDotMatrixTurnsToPortrait) {
    LayoutDesigner& d = open();
    struct Case { int paper, orientation; double width, height; };
    // The rows hold the paper index, the orientation and the expected size; landscape swaps the
    // two sides, as 10300 by 14650 becomes 14650 by 10300. The last row returns to paper 0 in
    // portrait, so the part after the loop starts from a known state.
    const Case cases[] = {{1, 0, 8350, 12000}, {2, 0, 10300, 14650}, {2, 1, 14650, 10300},
                          {0, 1, 16700, 12000}, {1, 1, 12000, 8350}, {0, 0, 12000, 16700}};
    for (const Case& c : cases) {
        d.纸张大小[c.paper].setValue(true);
        d.列印方向[c.orientation].setValue(true);
        EXPECT_EQ(d.列印纸张.Width(), c.width) << c.paper << c.orientation;
        EXPECT_EQ(d.列印纸张.Height(), c.height) << c.paper << c.orientation;
        EXPECT_TRUE(d.列印纸张.Visible());
    }
    // Landscape is chosen first on purpose: the loop ended in portrait, and without this step the
    // check that dot-matrix paper turns to portrait would pass even if nothing turned.
    d.列印方向[1].setValue(true);
    d.纸张大小[3].setValue(true);
    EXPECT_TRUE(d.列印方向[0].Value());
    EXPECT_EQ(d.列印纸张.Width(), 13700);
    EXPECT_EQ(d.列印纸张.Height(), 5300);
    // Dot-matrix paper has its own margins: the sheet starts at 480 instead of 240, and its
    // page-end line stands 240 above the foot, at 5060, where the other papers keep 600.
    EXPECT_EQ(d.列印纸张.Top(), 480 + 1005);
    EXPECT_EQ(d.列印底线.Y1(), 5300 - 240);
    EXPECT_TRUE(d.指标.Visible());
}

TEST_P(BothHosts, LandscapeHidesTheLineButGivesItTheLandscapeSheetsPageEnd) {
    LayoutDesigner& d = open();
    EXPECT_TRUE(d.列印底线.Visible());
    EXPECT_EQ(d.列印底线.Y1(), 16700 - 600);
    EXPECT_EQ(d.列印底线.X2(), 12000);
    // After opening, the pointer stands 210 above the line's place in the viewport; a vertical
    // scroll sets it with 195 instead, as the scrolling tests expect. The two offsets differ by 15
    // twips, one pixel, so they cannot be merged into one constant without changing these checks.
    EXPECT_EQ(d.指标.Top(), 16100 + d.列印纸张.Top() - 210);
    EXPECT_EQ(d.指标.Left(), d.列印纸张.Left() - 270);
    d.列印方向[1].setValue(true);
    EXPECT_FALSE(d.列印底线.Visible());
    EXPECT_FALSE(d.指标.Visible());
    // Hidden or not, the line must move to the new sheet: 12000 - 600 = 11400. Left at the
    // portrait value of 16100 it would lie past the foot of a sheet that is only 12000 high.
    EXPECT_EQ(d.列印底线.Y1(), 12000 - 600);
    EXPECT_EQ(d.列印底线.Y2(), 12000 - 600);
}

TEST_P(BothHosts, ScrollingMovesTheSheetAndTheVerticalBarThePointer) {
    LayoutDesigner& d = open();
    const double viewportWidth = d.列印范围.Width();
    ASSERT_TRUE(d.卷轴上下.Visible());
    // The sheet starts below the settings bar.
    EXPECT_EQ(d.卷轴上下.Max(), paperScrollMaximum(d.纸张设定窗.Height() + 16700 + 840 - d.列印范围.Height()));
    // The viewport's height depends on the host's window, so the range may end before 29. The
    // value is capped first and then read back, and the expected top is computed from what the bar
    // really holds.
    d.卷轴上下.setValue(std::min(29, d.卷轴上下.Max()));
    const int value = d.卷轴上下.Value();
    EXPECT_EQ(d.列印纸张.Top(), 240 - value * 360 + 1005);
    EXPECT_EQ(d.指标.Top(), d.列印底线.Y1() + d.列印纸张.Top() - 195);
    const double pointerTop = d.指标.Top();
    // Landscape on paper 0 makes the sheet 16700 wide, which brings up the horizontal bar. It also
    // hides the pointer, so the check further down accepts a hidden pointer as well as one that
    // has kept its height.
    d.纸张大小[0].setValue(true);
    d.列印方向[1].setValue(true);
    ASSERT_TRUE(d.卷轴左右.Visible());
    d.卷轴左右.setValue(2);
    EXPECT_EQ(d.列印纸张.Left(), 240 - 720);
    EXPECT_EQ(d.指标.Top() == pointerTop || !d.指标.Visible(), true);
    // Only the statement's viewport gives way to its bars.
    if (deliveryNote()) EXPECT_EQ(d.列印范围.Width(), viewportWidth);
    else EXPECT_EQ(d.列印范围.Width(), d.卷轴上下.Left() - d.列印范围.Left());
}

// Scrolled to its end, the designer shows the printable-area pointer whole:
// inside the viewport, below the settings bar, above the hint line and the
// horizontal bar.  The bar goes as far as the scroll bar itself lets it.
struct DesignerScreen {
    Host host;
    int width, height;
};
class DesignerAtEachScreen : public DesignerTest, public ::testing::WithParamInterface<DesignerScreen> {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        // The screen size is set before the test body opens its window, because the window and
        // viewport take their sizes from it. It is shared state that outlives the test, so
        // TearDown resets it, which happens even when an ASSERT has ended the body early.
        forms::setScreenPixels(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        DesignerTest::TearDown();
    }
    // The part of the viewport that shows: not under the settings bar, the
    // scroll bars or the hint box.
    static forms::testing::WindowRect shownPart(LayoutDesigner& d, forms::Control& hintBox) {
        using forms::testing::rectOnWindow;
        forms::testing::WindowRect shown = rectOnWindow(d.列印范围);
        // The right and lower edges are taken before shown.top moves down to the settings bar's
        // foot. Computed afterwards, the lower edge would slip down by the same amount and count
        // covered ground as visible.
        double right = shown.left + shown.width, bottom = shown.top + shown.height;
        if (d.纸张设定窗.Visible()) {
            const auto bar = rectOnWindow(d.纸张设定窗);
            shown.top = bar.top + bar.height;
        }
        if (d.卷轴上下.Visible()) right = std::min(right, rectOnWindow(d.卷轴上下).left);
        if (d.卷轴左右.Visible()) bottom = std::min(bottom, rectOnWindow(d.卷轴左右).top);
        // This cut is made without asking whether the hint box is visible: the viewport can reach
        // under it, and what lies there cannot be reached by the pointer.
        bottom = std::min(bottom, rectOnWindow(hintBox).top);
        shown.width = right - shown.left;
        shown.height = bottom - shown.top;
        return shown;
    }
    static bool inside(const forms::testing::WindowRect& inner, const forms::testing::WindowRect& outer) {
        // Touching edges count as inside, so a control that ends exactly where the visible part
        // ends is accepted.
        return inner.left >= outer.left && inner.top >= outer.top &&
               inner.left + inner.width <= outer.left + outer.width &&
               inner.top + inner.height <= outer.top + outer.height;
    }
    forms::Control& hintBox() {
        // A pointer cast gives null for the wrong class, so the first try falls through to the
        // statement's window. The second result is used unchecked: window_ must already hold one
        // of the two hosts, which means calling this after open().
        if (auto* w = dynamic_cast<出售设定*>(window_)) return w->说明框;
        return dynamic_cast<月结视窗*>(window_)->说明框;
    }
};

std::string screenName(const ::testing::TestParamInfo<DesignerScreen>& info) {
    // GoogleTest needs distinct names within a suite, and this one is built from the host and the
    // width alone, such as Statement800. Two screens of equal width for the same host would
    // collide unless the height joined the name.
    return (info.param.host == Host::DeliveryNote ? "DeliveryNote" : "Statement") + std::to_string(info.param.width);
}

INSTANTIATE_TEST_SUITE_P(Screens, DesignerAtEachScreen,
                         ::testing::Values(DesignerScreen{Host::DeliveryNote, 1280, 1024},
                                           DesignerScreen{Host::DeliveryNote, 800, 600},
                                           DesignerScreen{Host::Statement, 1280, 1024},
                                           DesignerScreen{Host::Statement, 800, 600}),
                         screenName);

TEST_P(DesignerAtEachScreen, ScrolledToItsEndThePointerShowsWhole) {
    LayoutDesigner& d = open(GetParam().host);
    ASSERT_TRUE(d.卷轴上下.Visible());
    // The distance of 1000 is meant to overshoot. Dragging the thumb, rather than setting a value,
    // leaves it to the scroll bar to stop at its end, and the ASSERT confirms that it got there
    // before the pointer is measured.
    forms::testing::dragThumb(d.卷轴上下, 1000);
    ASSERT_EQ(d.卷轴上下.Value(), d.卷轴上下.Max()) << "the scroll bar's own end";
    const auto pointer = forms::testing::rectOnWindow(d.指标);
    const auto shown = shownPart(d, hintBox());
    EXPECT_TRUE(d.指标.isShowing());
    // Up and down and on its right wholly in view (its left stands 270
    // left of the sheet, which may be 30 past the viewport's edge).
    EXPECT_GE(pointer.top, shown.top);
    EXPECT_LE(pointer.top + pointer.height, shown.top + shown.height)
        << "pointer " << pointer.top << " to " << pointer.top + pointer.height << ", shown " << shown.top << " to "
        << shown.top + shown.height;
    EXPECT_LE(pointer.left + pointer.width, shown.left + shown.width);
}

// The delivery note's column panel opened from the table handle at the
// sheet's right edge keeps its close button clear of the vertical bar.
class DeliveryNoteAtEachScreen : public DesignerAtEachScreen {};

INSTANTIATE_TEST_SUITE_P(Screens, DeliveryNoteAtEachScreen,
                         ::testing::Values(DesignerScreen{Host::DeliveryNote, 1280, 1024},
                                           DesignerScreen{Host::DeliveryNote, 800, 600}),
                         screenName);

TEST_P(DeliveryNoteAtEachScreen, TheColumnPanelsCloseButtonLiesClearOfTheScrollBar) {
    LayoutDesigner& d = open(GetParam().host);
    forms::Form& window = *d.列印位置.ParentForm();
    const auto handle = forms::testing::rectOnWindow(d.列印位置);
    const double x = handle.left + 60, y = handle.top + 60;
    forms::testing::mouseDownAt(window, x, y);
    // A drag of 20000 is more than the widest sheet, 16700, so the handle is stopped by its own
    // limit, 30 short of the sheet's right edge, and not by where the mouse was let go.
    forms::testing::mouseMoveAt(window, x + 20000, y, forms::kLeftButton);
    forms::testing::mouseUpAt(window, x + 20000, y);
    ASSERT_EQ(d.列印位置.Left(), d.列印纸张.Width() - 30 - d.列印位置.Width()) << "at the sheet's right edge";
    // The handle now sits at the far right of the sheet, which may lie outside the viewport.
    // Scrolling to the end brings it into reach, and its place on the window has to be measured
    // again afterwards for the right press to hit it.
    if (d.卷轴左右.Visible()) forms::testing::dragThumb(d.卷轴左右, 1000);
    const auto moved = forms::testing::rectOnWindow(d.列印位置);
    forms::testing::mouseDownAt(window, moved.left + 60, moved.top + 60, forms::kRightButton);
    forms::testing::mouseUpAt(window, moved.left + 60, moved.top + 60, forms::kRightButton);
    ASSERT_TRUE(d.显示设定窗.isShowing());
    const auto close = forms::testing::rectOnWindow(d.关闭列设);
    EXPECT_TRUE(inside(close, shownPart(d, hintBox()))) << "× at " << close.left << " to " << close.left + close.width;
    if (d.卷轴上下.Visible()) {
        EXPECT_FALSE(close.meets(forms::testing::rectOnWindow(d.卷轴上下)));
    }
    EXPECT_TRUE(forms::testing::frontmostAtCentre(d.关闭列设));
    click(d.关闭列设);
    EXPECT_FALSE(d.显示设定窗.Visible());
}

// Dragged low in the viewport, at its left or its right, the table handle
// still opens the column panel wholly in view: every tick and the close
// button can be reached, none under the scroll bars or the hint box.
TEST_P(DeliveryNoteAtEachScreen, TheColumnPanelOpensWhollyInViewWithTheHandleLow) {
    for (const bool atRight : {false, true}) {
        SCOPED_TRACE(atRight ? "handle low at the right" : "handle low at the left");
        LayoutDesigner& d = open(GetParam().host);
        forms::Form& window = *d.列印位置.ParentForm();
        const auto shown = shownPart(d, hintBox());
        const auto handle = forms::testing::rectOnWindow(d.列印位置);
        const double x = handle.left + 60, y = handle.top + 60;
        // The release point is 200 inside the visible edges while the grip is 60 into the handle,
        // so the handle's corner comes to lie about 260 from them. The ASSERT below makes sure the
        // whole handle is in view there; otherwise the right press would prove nothing about the
        // panel.
        const double toX = atRight ? shown.left + shown.width - 200 : x;
        const double toY = shown.top + shown.height - 200;
        forms::testing::mouseDownAt(window, x, y);
        forms::testing::mouseMoveAt(window, toX, toY, forms::kLeftButton);
        forms::testing::mouseUpAt(window, toX, toY);
        const auto moved = forms::testing::rectOnWindow(d.列印位置);
        ASSERT_TRUE(inside(moved, shown)) << "the handle at " << moved.left << ", " << moved.top;
        forms::testing::mouseDownAt(window, moved.left + 60, moved.top + 60, forms::kRightButton);
        forms::testing::mouseUpAt(window, moved.left + 60, moved.top + 60, forms::kRightButton);
        ASSERT_TRUE(d.显示设定窗.isShowing());
        const auto panel = forms::testing::rectOnWindow(d.显示设定窗);
        EXPECT_TRUE(inside(panel, shownPart(d, hintBox())))
            << "panel " << panel.left << ", " << panel.top << " to " << panel.left + panel.width << ", "
            << panel.top + panel.height << "; shown " << shown.left << ", " << shown.top << " to "
            << shown.left + shown.width << ", " << shown.top + shown.height;
        // Being in view is not enough: the panel must also leave the handle free, so it has to
        // open above or beside a handle that stands low.
        EXPECT_FALSE(panel.meets(moved)) << "the panel covers the handle";
        for (int k = 0; k < 8; ++k) EXPECT_TRUE(forms::testing::frontmostAtCentre(d.列印显项[k])) << k;
        EXPECT_TRUE(forms::testing::frontmostAtCentre(d.关闭列设));
        // The next pass needs a new window with the handle back in its starting corner, since x
        // and y are measured from there.
        forms::unload<出售设定>();
        forms::testing::settle();
    }
}

TEST_F(DesignerTest, AnExactFitGivesNoBarAndTheStatementScrollsWithoutItsBar) {
    月结视窗& w = openStatement();
    LayoutDesigner& d = w.designer;
    click(d.关列印窗[0]);
    d.卷轴上下.setValue(3);
    // With the bar hidden the 1005 drops out of the sum: 240 - 1080 = -840.
    EXPECT_EQ(d.列印纸张.Top(), 240 - 3 * 360) << "the statement scrolls with the bar hidden";

    出售设定& c = openDeliveryNote();
    LayoutDesigner& n = c.designer;
    n.纸张大小[1].setValue(true);
    n.列印方向[1].setValue(true);  // A5 landscape: 12000 x 8350
    // Centred below the bar: its bottom exactly at the viewport's bottom.
    n.列印范围.Move(60, 60, 20000, 8350 + 2 * 1005);
    n.纸张调整();
    EXPECT_EQ(n.列印纸张.Top() + n.列印纸张.Height(), n.列印范围.Height());
    EXPECT_FALSE(n.卷轴上下.Visible());
    n.列印范围.setHeight(n.列印范围.Height() - 1);
    n.纸张调整();
    EXPECT_TRUE(n.卷轴上下.Visible()) << "half a twip over";
    // The viewport reaches under the hint box, which covers the sheet's
    // foot: one step brings it above the hint box.
    EXPECT_EQ(n.卷轴上下.Max(), 1);
    n.卷轴上下.setValue(1);
    EXPECT_LE(n.列印范围.Top() + n.列印纸张.Top() + n.列印纸张.Height(), c.说明框.Top());
    // Back at 0, the later setValue(1) is a real change, so the sheet staying put shows that the
    // delivery note ignores scrolling while its settings bar is hidden, unlike the statement
    // above.
    n.卷轴上下.setValue(0);
    n.纸张大小[0].setValue(true);
    n.列印方向[0].setValue(true);
    n.纸张设定窗.setVisible(false);
    const double top = n.列印纸张.Top();
    n.卷轴上下.setValue(1);
    EXPECT_EQ(n.列印纸张.Top(), top) << "the delivery note's sheet waits for its bar";
}

TEST_P(BothHosts, PanelsSlideOnTheClockAndTheBarResetStopsThem) {
    LayoutDesigner& d = open();
    for (int tool : {1, 2, 3}) {
        mouseDown(d.列印功能区[tool]);
        forms::PictureBox& panel = tool == 1 ? d.纸张选窗 : tool == 2 ? d.大小选窗 : d.份数选窗;
        EXPECT_EQ(panel.Left(), d.列印功能区[tool].Left());
        // These three panels need 18 ticks of 15 to slide out: after 17 the timer is still on, and
        // the next one brings the panel to its end and stops the timer. Starting at the tool's
        // left and ending 630 further, a panel covers 35 per tick on average.
        clock.advance(15 * 17);
        EXPECT_TRUE(d.功能滑出.Enabled());
        clock.advance(15);
        // The paper sizes lie over the orientation tool, the others beside their own.
        EXPECT_EQ(panel.Left(), tool == 2 ? d.列印功能区[1].Left() : d.列印功能区[tool].Left() + 630);
        EXPECT_FALSE(d.功能滑出.Enabled());
    }
    d.列印功能区[4].setEnabled(true);
    d.列印功能区[5].setEnabled(true);
    // Choosing the slots below saves no label and loads an empty slot.
    messages.expect("尚未建立文字标签");
    messages.expect("空白区");
    for (int tool : {4, 5}) {
        forms::PictureBox& panel = tool == 4 ? d.储存选窗 : d.读取选窗;
        forms::ControlArray<forms::OptionButton>& options = tool == 4 ? d.储存选项 : d.读取选项;
        // An option is ticked beforehand so that the press on the tool has something to clear.
        // With all options off when the panel opens, choosing the same slot again still counts as
        // a change.
        options[d.policy().firstSlot + 2].setValue(true);
        mouseDown(d.列印功能区[tool]);
        for (int slot : options.indices()) EXPECT_FALSE(options[slot].Value());
        EXPECT_EQ(panel.Top(), d.列印功能区[4].Top());
        EXPECT_EQ(panel.Height(), 0);
        EXPECT_TRUE(d.无效区.Visible());
        // The slot panels unroll downwards by 45 per tick, 18 * 45 = 810, and one more tick
        // completes 855. They therefore take 19 ticks, one more than the sideways panels, and code
        // that waits for them must allow for it.
        clock.advance(15 * 18);
        EXPECT_EQ(panel.Height(), 810);
        clock.advance(15);
        EXPECT_EQ(panel.Height(), 855);
        EXPECT_FALSE(d.功能滑出.Enabled());
    }
    // The timer's Tag holds the number of the tool whose panel is moving. With 0 a tick moves
    // nothing and does not stop the timer either, so it takes the pointer passing over the
    // settings bar to switch it off, hide the panels and the cover, and clear the hint.
    d.功能滑出.setTag("0");
    d.功能滑出.setEnabled(true);
    const double left = d.纸张选窗.Left();
    clock.advance(150);
    EXPECT_TRUE(d.功能滑出.Enabled());
    EXPECT_EQ(d.纸张选窗.Left(), left);

    mouseMove(d.纸张设定窗, 0, 0, 7000, 950);
    EXPECT_FALSE(d.功能滑出.Enabled());
    EXPECT_EQ(d.功能滑出.Tag(), "0");
    for (forms::PictureBox* panel : {&d.纸张选窗, &d.大小选窗, &d.份数选窗, &d.储存选窗, &d.读取选窗})
        EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(d.无效区.Visible());
    EXPECT_EQ(hintLine().Caption(), "");
}

TEST_F(DesignerTest, WhileTheCatalogueLoadsItsSettingsThePaperAndColumnsWait) {
    出售设定& w = openDeliveryNote();
    LayoutDesigner& d = w.designer;
    const std::string before = folder.exists(kSettingsFile) ? settingsText() : "";
    // While this flag is set, the option takes its new value but the sheet is not resized, and a
    // column tick writes no settings. Once it is cleared, 纸张调整 picks up the paper chosen
    // meanwhile, and the width becomes 8350. Without the flag, filling the controls from the
    // settings would write them back half loaded.
    w.designerLoading = true;
    d.纸张大小[1].setValue(true);
    EXPECT_EQ(d.列印纸张.Width(), 12000);
    d.列印显项[3].setValue(0);
    EXPECT_EQ(folder.exists(kSettingsFile) ? settingsText() : "", before);
    w.designerLoading = false;
    d.纸张调整();
    EXPECT_EQ(d.列印纸张.Width(), 8350);
}

// ---- Labels ----

TEST_P(BothHosts, AddingAndDeletingLabels) {
    LayoutDesigner& d = open();
    forms::Label& first = addLabel(d);
    EXPECT_EQ(first.Index(), 0);
    EXPECT_EQ(first.Caption(), "文字标签 : 0");
    EXPECT_EQ(first.Left(), 120);
    EXPECT_EQ(first.Top(), 120);
    EXPECT_TRUE(first.Visible());
    EXPECT_EQ(d.点选.Text(), "0");
    EXPECT_EQ(d.文字输入区.Text(), "文字标签 : 0");
    EXPECT_TRUE(d.文字选窗.Visible());
    EXPECT_TRUE(d.列印功能区[11].Visible());
    EXPECT_TRUE(d.列印功能区[4].Enabled());

    for (int i = 1; i < 5; ++i) addLabel(d);
    // An unusual font is given to the label before it is deleted, so that the defaults seen after
    // its slot is reused, 新宋体 at 12 and not bold, must have been set anew and cannot be leftovers.
    d.标签文字[2].setFont(forms::Font{"黑体", 20, true});
    mouseDown(d.标签文字[2]);
    mouseUp(d.标签文字[2]);
    mouseDown(d.列印功能区[11]);
    EXPECT_FALSE(d.标签文字[2].Visible());
    EXPECT_FALSE(d.文字选窗.Visible());
    EXPECT_FALSE(d.列印功能区[11].Visible());
    // Deleting hides the label and sets its stored place to 10, but labelCount stays at 5: it
    // counts the slots ever made, not the visible labels. The add tool takes a hidden slot first
    // and raises the count only when none is free.
    EXPECT_EQ(d.labelLeft[2], 10);
    EXPECT_EQ(d.labelCount, 5);

    mouseDown(d.列印功能区[10]);
    EXPECT_TRUE(d.标签文字[2].Visible());
    EXPECT_EQ(d.标签文字[2].Caption(), "文字标签 : 2");
    EXPECT_EQ(d.标签文字[2].FontName(), "新宋体");
    EXPECT_EQ(d.标签文字[2].FontSize(), 12);
    EXPECT_FALSE(d.标签文字[2].FontBold());
    EXPECT_EQ(d.点选.Text(), "") << "a reused slot is not selected";
    EXPECT_EQ(d.labelCount, 5);
    addLabel(d);
    EXPECT_EQ(d.labelCount, 6);
    EXPECT_TRUE(d.标签文字[5].Visible());

    while (d.labelCount < 35) addLabel(d);
    // Slots 0 to 35 are now in use, 36 in all. No slot is hidden, so the next press can neither
    // reuse one nor create another, and must answer with the message alone.
    addLabel(d);
    EXPECT_TRUE(d.标签文字[35].Visible());
    EXPECT_EQ(d.labelCount, 36);
    messages.expect("抱歉_列印标签最多只能使用36个");
    mouseDown(d.列印功能区[10]);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(d.标签文字[36].Visible());
    EXPECT_TRUE(d.列印功能区[13].Visible()) << "no tool is hidden at the limit";
}

TEST_P(BothHosts, PressingALabelLoadsThePanelAndDraggingSnaps) {
    LayoutDesigner& d = open();
    forms::Label& a = addLabel(d);
    forms::Label& b = addLabel(d);
    a.Move(3000, 3000);
    // Moving a label from code does not touch labelLeft and labelTop, which the drag compares
    // with, so entry 0 is set by hand. Label 1 needs no such step, since pressing it overwrites
    // its own entry.
    d.labelLeft[0] = 3000;
    d.labelTop[0] = 3000;
    b.Move(5000, 6000);
    b.setFontSize(9.75);
    b.setFontItalic(true);
    b.setForeColor(rgb(192, 0, 0));

    mouseDown(b, forms::kLeftButton, 0, 30, 30);
    EXPECT_EQ(d.点选.Text(), "1");
    // During the press the label's own entry is set to 10, so its old place at 5000, 6000 is not
    // among the places it can line up with; the release stores where it ended.
    EXPECT_EQ(d.labelLeft[1], 10);
    EXPECT_EQ(d.labelTop[1], 10);
    // The size box shows 9.75 rounded to 10, and the label must keep 9.75: filling the panel from
    // a label may not act as an edit that writes the rounded size back.
    EXPECT_EQ(d.大小.Text(), "10");
    EXPECT_EQ(b.FontSize(), 9.75);
    EXPECT_EQ(d.斜体.Value(), 1);
    EXPECT_EQ(d.粗体.Value(), 0);
    EXPECT_EQ(d.选色.BackColor(), rgb(192, 0, 0));
    EXPECT_TRUE(d.列印功能区[13].Picture().sameAs(forms::图库::picture("斜体图")));

    // Left 129 from entry 0: a guide only; then 99: it snaps.
    mouseMove(b, forms::kLeftButton, 0, 30 + (3129 - 5000), 30);
    EXPECT_EQ(b.Left(), 3129);
    EXPECT_TRUE(d.虚线.Visible());
    mouseMove(b, forms::kLeftButton, 0, 30 - 30, 30);
    EXPECT_EQ(b.Left(), 3000);
    mouseUp(b, forms::kLeftButton, 0, 30, 30);
    EXPECT_FALSE(d.虚线.Visible());
    EXPECT_EQ(d.labelLeft[1], 3000);
    EXPECT_EQ(d.labelTop[1], 6000);

    // A right press selects without moving; the release stores the place.
    mouseDown(a, forms::kRightButton, 0, 30, 30);
    EXPECT_EQ(d.点选.Text(), "0");
    mouseMove(a, forms::kRightButton, 0, 500, 500);
    EXPECT_EQ(a.Left(), 3000);
    EXPECT_EQ(hintLine().Caption(), "按住滑鼠左键，可移动标签位置");
    mouseUp(a, forms::kRightButton, 0, 30, 30);
    EXPECT_EQ(d.labelLeft[0], 3000);

    mouseDown(d.列印纸张, forms::kLeftButton, 0, 9000, 9000);
    EXPECT_EQ(d.点选.Text(), "");
    EXPECT_FALSE(d.文字选窗.Visible());
    EXPECT_FALSE(d.列印功能区[11].Visible());
}

TEST_P(BothHosts, TheTextBoxEditsTheCaption) {
    test::setFixedClock(2024, 5, 3);
    LayoutDesigner& d = open();
    forms::Label& label = addLabel(d);
    d.文字输入区.setText("");
    EXPECT_EQ(label.Caption(), "空白 标签");
    d.文字输入区.setText(" ");
    EXPECT_EQ(label.Caption(), "空白 标签");
    // Two spaces are kept as typed whereas a single one gives the placeholder caption, so the text
    // must not be trimmed before that comparison.
    d.文字输入区.setText("  ");
    EXPECT_EQ(label.Caption(), "  ");
    d.文字输入区.setText("");
    // Double quotes are dropped while commas stay. The paste that follows takes another way into
    // the box than single key presses, so both the box and the caption are checked again.
    typeInto(d.文字输入区, "王\"五,");
    EXPECT_EQ(label.Caption(), "王五,");
    forms::testing::pasteWithKeys(*window_, "\"老\"板");
    EXPECT_EQ(d.文字输入区.Text().find('"'), std::string::npos);
    EXPECT_EQ(label.Caption().find('"'), std::string::npos);

    d.文字输入区.SetFocus();
    // The function keys have consecutive codes, so F1 + 1 is F2 and F1 + 3 is F4. F2 goes first to
    // put a date in the caption; the change made by F1 is then visible in both hosts. The
    // statement has no F3 or F4, and its caption simply stays as F1 left it.
    pressKey(*window_, forms::key::F1 + 1);
    EXPECT_EQ(label.Caption(), "2024年5月3日");
    pressKey(*window_, forms::key::F1);
    EXPECT_EQ(label.Caption(), deliveryNote() ? "客户标签" : "空白 标签");
    pressKey(*window_, forms::key::F1 + 2);
    EXPECT_EQ(label.Caption(), deliveryNote() ? "(会员卡号)" : "空白 标签");
    pressKey(*window_, forms::key::F1 + 3);
    EXPECT_EQ(label.Caption(), deliveryNote() ? "(会员姓名)" : "空白 标签");

    mouseMove(d.文字输入区);
    EXPECT_EQ(hintLine().Caption(), deliveryNote() ? "热键功能　F1:客户　F2:日期　F3:会员卡号　F4:会员姓名"
                                                   : "热键功能   F1:客户  F2:日期");
    EXPECT_EQ(d.文字输入区.BackColor(), rgb(254, 209, 72));
    mouseMove(d.文字选窗, 0, 0, 3000, 300);
    EXPECT_EQ(d.文字输入区.BackColor(), rgb(234, 242, 251));
}

TEST_F(DesignerTest, TheStatementsF1TakesTheCustomerBeingViewed) {
    月结视窗& w = openStatement();
    LayoutDesigner& d = w.designer;
    w.查询选项[0].AddItem("王五");
    w.查询选项[0].setText("王五");
    forms::Label& label = addLabel(d);
    d.文字输入区.SetFocus();
    pressKey(w, forms::key::F1);
    EXPECT_EQ(label.Caption(), "王五");
}

TEST_P(BothHosts, FontSizeAndStyle) {
    LayoutDesigner& d = open();
    // The statement fills its font list when the settings button is pressed, and choosing item 0
    // below needs an entry. The delivery note has filled it on opening.
    if (!deliveryNote()) click(dynamic_cast<月结视窗&>(*window_).列印功能[2]);
    forms::Label& label = addLabel(d);
    ASSERT_GT(d.字型.ListCount(), 0);
    chooseItem(d.字型, 0);
    EXPECT_EQ(label.FontName(), d.字型.List(0));
    int ignored = 'x';
    // The handler must set the key to 0, which swallows it, so that a font comes from the list and
    // not from typing. Were no handler attached, the 'x' would survive and the check after it
    // would fail.
    if (d.字型.KeyPress) d.字型.KeyPress(ignored);
    EXPECT_EQ(ignored, 0);

    d.大小.setText("");
    typeInto(d.大小, "010");
    EXPECT_EQ(d.大小.Text(), "10");
    d.大小.setText("");
    typeInto(d.大小, "12");
    EXPECT_EQ(d.大小.Text(), "12");
    EXPECT_EQ(label.FontSize(), 12) << "the add template's size, not the typed one";
    // Choosing from the list applies the size to the label, while typing changes just the box; the
    // label was at 12 before because new labels start with that size.
    chooseItem(d.大小, 6);  // 16
    EXPECT_EQ(label.FontSize(), 16);
    d.大小.setText("300");
    EXPECT_EQ(d.大小.Text(), "300") << "kept as typed";

    mouseDown(d.列印功能区[12]);
    EXPECT_TRUE(label.FontBold());
    EXPECT_TRUE(d.列印功能区[12].Picture().sameAs(forms::图库::picture("粗体图")));
    mouseDown(d.列印功能区[12]);
    EXPECT_FALSE(label.FontBold());
    EXPECT_TRUE(d.列印功能区[12].Picture().isEmpty());
    mouseDown(d.列印功能区[14]);
    EXPECT_TRUE(label.FontUnderline());
}

TEST_P(BothHosts, ThePaletteColoursTheLabelWithThePointShown) {
    LayoutDesigner& d = open();
    forms::Label& label = addLabel(d);
    struct Case { int x, y; forms::Color colour; };
    const Case cases[] = {{5 + 16 * 4, 28, rgb(79, 129, 189)}, {5 + 16 * 5, 85, rgb(149, 55, 52)},
                          {5 + 16 * 5, 133, rgb(0, 176, 80)},  {4 + 16 * 1, 25, rgb(197, 197, 197)},
                          {80, 112, rgb(221, 231, 238)},       {100, 142, rgb(250, 250, 250)}};
    for (const Case& c : cases) {
        mouseDown(d.列印功能区[15]);
        ASSERT_TRUE(d.色彩选项.Visible());
        // The points are palette pixels and the event wants twips: at 15 per pixel, plus 7 to land
        // in the middle of one, x = 69 becomes 1042. The expected colours are those drawn at these
        // points, so moving a swatch in the picture has to be matched in the table.
        mouseUp(d.色彩选项, forms::kLeftButton, 0, c.x * 15 + 7, c.y * 15 + 7);
        EXPECT_EQ(label.ForeColor(), c.colour) << c.x << "," << c.y;
        EXPECT_EQ(d.选色.BackColor(), c.colour);
        EXPECT_FALSE(d.色彩选项.Visible());
    }
    click(d.选色);
    EXPECT_TRUE(d.色彩选项.Visible());
    mouseMove(d.列印纸张, 0, 0, 9000, 9000);
    EXPECT_FALSE(d.色彩选项.Visible());
    // With no label selected an edit only hides the palette.
    mouseDown(d.列印纸张, forms::kLeftButton, 0, 9000, 9000);
    d.色彩选项.setVisible(true);
    // The style box is set directly with no label selected. The edit has no target, so the earlier
    // label stays as it was, and closing the palette is the one effect left.
    d.粗体.setValue(1);
    EXPECT_FALSE(label.FontBold());
    EXPECT_FALSE(d.色彩选项.Visible());
}

// A new label comes at (120, 120), over the table handle's corner: the
// handle lies in front of the labels, so a press there drags the table.
TEST_P(BothHosts, APressOnTheHandleUnderANewLabelDragsTheTable) {
    LayoutDesigner& d = open();
    forms::Label& label = addLabel(d);
    const forms::testing::WindowRect handle = forms::testing::rectOnWindow(d.列印位置);
    const forms::testing::WindowRect caption = forms::testing::rectOnWindow(label);
    const double x = handle.left + 60, y = handle.top + 60;
    ASSERT_TRUE(x < caption.left + caption.width && y < caption.top + caption.height) << "the label lies there too";
    forms::Form& window = *d.列印位置.ParentForm();
    forms::testing::mouseDownAt(window, x, y);
    forms::testing::mouseMoveAt(window, x + 600, y + 900, forms::kLeftButton);
    forms::testing::mouseUpAt(window, x + 600, y + 900);
    EXPECT_EQ(d.列印位置.Left(), 240 + 600);
    EXPECT_EQ(d.列印位置.Top(), 240 + 900);
    EXPECT_EQ(label.Left(), 120);
    EXPECT_EQ(label.Top(), 120);
}

// Saving or loading a layout closes its slot panel and the cover that lay
// over the middle of the strip with it: the switches there take the next
// click.
TEST_P(BothHosts, AfterASaveOrALoadTheStripsSwitchesTakeTheirClicks) {
    LayoutDesigner& d = open();
    addLabel(d);
    const int slot = d.policy().firstSlot + 1;
    // The order matters: the save fills the slot that the load then reads, which is why no message
    // about an empty slot is expected for tool 5.
    for (int tool : {4, 5}) {
        d.列印功能区[tool].setEnabled(true);
        forms::testing::clickWhereShown(d.列印功能区[tool]);
        // The slot panel needs all 19 ticks to reach its full height; clicked earlier, an option
        // could still be cut off by the panel's lower edge.
        clock.advance(15 * 19);
        forms::ControlArray<forms::OptionButton>& options = tool == 4 ? d.储存选项 : d.读取选项;
        if (tool == 4) messages.expect("完成 列印标签记录");
        forms::testing::clickWhereShown(options[slot]);
        EXPECT_FALSE((tool == 4 ? d.储存选窗 : d.读取选窗).Visible()) << tool;
        const int before = d.总计状态.Value();
        forms::testing::clickWhereShown(d.总计状态);
        EXPECT_NE(d.总计状态.Value(), before) << tool;
    }
}

// The tools act on the press, the close buttons on the click, pressed where
// they show.
TEST_P(BothHosts, RealPressesAddALabelAndCloseTheBar) {
    LayoutDesigner& d = open();
    forms::testing::clickWhereShown(d.列印功能区[10]);
    EXPECT_EQ(d.labelCount, 1);
    EXPECT_TRUE(d.标签文字[0].Visible());
    forms::testing::clickWhereShown(d.关列印窗[1]);
    if (deliveryNote())
        EXPECT_FALSE(d.列印范围.Visible());
    else
        EXPECT_FALSE(d.纸张设定窗.Visible());
}

// The font box shows the longest font name of the system whole, chosen from
// its list or taken from a pressed label.
TEST_P(BothHosts, TheFontBoxShowsTheLongestFontNameWhole) {
    LayoutDesigner& d = open();
    d.fillFontList();
    int longest = 0;
    // The length is compared in bytes, not characters or drawn width, so a name in Chinese
    // characters counts for more than a Latin one with as many letters.
    for (int i = 1; i < d.字型.ListCount(); ++i)
        if (d.字型.List(i).size() > d.字型.List(longest).size()) longest = i;
    const std::string name = d.字型.List(longest);
    forms::Form& window = *d.字型.ParentForm();
    forms::Label& label = addLabel(d);
    mouseDown(label);
    mouseUp(label);
    chooseItem(d.字型, longest);
    EXPECT_EQ(label.FontName(), name);
    auto findings = forms::testing::fitFindingsOf(window, {&d.字型});
    EXPECT_TRUE(findings.empty()) << "chosen\n" << forms::testing::describe(findings);
    // Pressing another label in between loads that label's font into the box. Without it, the box
    // would still show the chosen name and the press on the first label would prove nothing.
    forms::Label& other = addLabel(d);
    mouseDown(other);
    mouseUp(other);
    mouseDown(label);
    mouseUp(label);
    EXPECT_EQ(d.字型.Text(), name);
    findings = forms::testing::fitFindingsOf(window, {&d.字型});
    EXPECT_TRUE(findings.empty()) << "taken from the label\n" << forms::testing::describe(findings);
}

// ---- Tool strip ----

TEST_P(BothHosts, HoverHighlightsAToolAndGivesItsHint) {
    LayoutDesigner& d = open();
    mouseMove(d.列印功能区[6]);
    EXPECT_FALSE(d.列印功能区[6].Picture().isEmpty());
    EXPECT_EQ(hintLine().Caption(), "显示与隐藏 表格线条");
    mouseMove(d.列印功能区[7]);
    EXPECT_TRUE(d.列印功能区[6].Picture().isEmpty());
    EXPECT_FALSE(d.列印功能区[7].Picture().isEmpty());
    EXPECT_EQ(hintLine().Caption(), "增加与关闭 备注栏位");
    mouseMove(d.列印功能区[1]);
    EXPECT_FALSE(d.列印功能区[1].Picture().isEmpty());
    // A tool without a hint leaves the line as it was, so the text of tool 7 is still there
    // although the highlight has moved on.
    EXPECT_EQ(hintLine().Caption(), "增加与关闭 备注栏位") << "tool 1 has no hint";

    mouseDown(d.列印功能区[1]);
    EXPECT_FALSE(d.纸张选图[0].Picture().isEmpty()) << "portrait is chosen";
    EXPECT_TRUE(d.纸张选图[1].Picture().isEmpty());
    mouseDown(d.纸张选图[1]);
    EXPECT_TRUE(d.列印方向[1].Value());
    EXPECT_EQ(d.列印纸张.Width(), 16700);
    EXPECT_TRUE(d.纸张选图[0].Picture().isEmpty());

    // A disabled tool neither highlights nor reacts.
    ASSERT_FALSE(d.列印功能区[4].Enabled());
    mouseDown(d.列印功能区[4]);
    EXPECT_FALSE(d.储存选窗.Visible());
    EXPECT_FALSE(d.功能滑出.Enabled() && d.功能滑出.Tag() == "4");
}

TEST_P(BothHosts, TheColourToolsHighlightEndsByHost) {
    LayoutDesigner& d = open();
    addLabel(d);
    mouseMove(d.列印功能区[15]);
    EXPECT_FALSE(d.列印功能区[15].Picture().isEmpty());
    mouseMove(d.文字选窗, 0, 0, 3000, 300);
    // Moving from the colour tool to the text panel clears the highlight in the statement but
    // leaves it in the delivery note. Passing over the settings bar clears it in both, which the
    // last check relies on.
    EXPECT_EQ(d.列印功能区[15].Picture().isEmpty(), !deliveryNote());
    mouseMove(d.纸张设定窗, 0, 0, 7000, 950);
    EXPECT_TRUE(d.列印功能区[15].Picture().isEmpty());
}

// ---- Switches, text size, columns ----

TEST_P(BothHosts, SwitchCaptionsFollowTheSwitchesAndTheSizeBoxTakesNoKeys) {
    LayoutDesigner& d = open();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d.设定显字[k].Caption(), "隐藏");
    click(d.总计状态);
    EXPECT_EQ(d.设定显字[2].Caption(), "显示");
    click(d.总计状态);
    EXPECT_EQ(d.设定显字[2].Caption(), "隐藏");
    // The two switches begin on opposite sides although their captions start out alike: the first
    // click on 总计状态 leads to 显示, while 表格状态 reaches it with the second. The captions are thus set
    // when a switch changes.
    click(d.表格状态);
    EXPECT_EQ(d.设定显字[0].Caption(), "隐藏");
    click(d.表格状态);
    EXPECT_EQ(d.设定显字[0].Caption(), "显示");

    d.文字大小.SetFocus();
    typeText(*window_, "14");
    pressKey(*window_, forms::key::Down);
    EXPECT_EQ(d.文字大小.Text(), "10");
    chooseItem(d.文字大小, 4);
    EXPECT_EQ(d.文字大小.Text(), "14");
}

TEST_F(DesignerTest, EveryColumnTickShowsItsWholeCaptionOnOneLineBeforeTheNext) {
    出售设定& w = openDeliveryNote();
    LayoutDesigner& d = w.designer;
    ASSERT_EQ(d.列印显项[1].Caption(), "条码编号");
    d.显示设定窗.setVisible(true);
    const auto findings = forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&d.列印显项}));
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    for (int k = 0; k < 8; ++k) {
        const forms::CheckBox& tick = d.列印显项[k];
        EXPECT_GE(tick.Width() - forms::CheckBox::captionIndent(), forms::textWidth(tick.Font(), tick.Caption()))
            << tick.Caption() << " is cut";
        // The last tick has no neighbour, so it is left out here and compared with the panel's
        // width after the loop.
        if (k < 7) {
            EXPECT_LE(tick.Left() + tick.Width(), d.列印显项[k + 1].Left()) << tick.Caption();
        }
    }
    EXPECT_EQ(d.列印显项[1].Left(), 870);
    EXPECT_EQ(d.列印显项[0].Width(), 720) << "a caption that fits keeps its box";
    EXPECT_LE(d.列印显项[7].Left() + d.列印显项[7].Width(), d.显示设定窗.Width());
}

TEST_F(DesignerTest, UntickingAColumnStoresTheDeliveryNotesColumns) {
    settings[settingsElement::deliveryNoteItems] = "001111111111";  // as the start-up sets it
    出售设定& w = openDeliveryNote();
    LayoutDesigner& d = w.designer;
    for (int k = 0; k < 8; ++k) EXPECT_EQ(d.列印显项[k].Value(), 1) << k;
    d.显示设定窗.setVisible(true);
    d.显示设定窗.ZOrder(0);
    click(d.列印显项[5]);
    // The stored text has twelve places: two zeros, the eight ticks, then two zeros. Tick 5 is
    // therefore the character at index 7, the one that turns to 0 within the ticks. The last two
    // places were 1 at start-up and become 0, because the text is rebuilt from the ticks and not
    // patched in place.
    EXPECT_EQ(settings[settingsElement::deliveryNoteItems], "001111101100");
    EXPECT_NE(settingsText().find("\"001111101100\""), std::string::npos);
    click(d.关闭列设);
    EXPECT_FALSE(d.显示设定窗.Visible());

    月结视窗& m = openStatement();
    EXPECT_EQ(m.designer.列印显项.Count(), 0) << "the statement's columns are the window's own";
}

// ---- Where the keys go ----

// The copies pop-up slid out beside its tool takes the focus from the gap
// box typed in before, so the copies typed land in it; Enter or Esc in it,
// or Esc on its ▲, closes it and gives the focus back to the gap box.
TEST_P(BothHosts, TheCopiesPopUpTakesTheKeysAndEnterOrEscClosesIt) {
    struct Closing {
        const char* name;
        bool fromTheButton;
        const char* key;
    };
    for (const Closing& c : {Closing{"Enter", false, "\r"}, Closing{"Esc", false, "\x1b"},
                             Closing{"Esc on the arrow", true, "\x1b"}}) {
        SCOPED_TRACE(c.name);
        LayoutDesigner& d = open();
        forms::Form& w = *d.列印份数.ParentForm();
        forms::testing::activateWindow(w);
        forms::testing::systemClick(d.上下距离);
        ASSERT_EQ(w.ActiveControl(), &d.上下距离);
        const std::string gap = d.上下距离.Text();
        mouseDown(d.列印功能区[3]);
        // The timer is fired by hand until it stops itself; the limit of 100 keeps a slide that
        // never ends from hanging the test, and leaves the ASSERT below to report it.
        for (int step = 0; step < 100 && d.功能滑出.Enabled(); ++step) d.功能滑出.fire();
        ASSERT_TRUE(d.份数选窗.isShowing());
        EXPECT_TRUE(forms::testing::focusShownInFront(w)) << "the pop-up opened";
        EXPECT_EQ(w.ActiveControl(), &d.列印份数) << forms::testing::describeControl(w.ActiveControl());
        forms::testing::typeAsTheSystemDoes(w, "3");
        EXPECT_EQ(d.列印份数.Text(), "3");
        EXPECT_EQ(d.上下距离.Text(), gap);
        if (c.fromTheButton) {
            // Tab moves the focus from the copies box to the first arrow, so Esc is then received
            // by another control, which has to close the pop-up just the same.
            forms::testing::pressTab(w);
            ASSERT_EQ(w.ActiveControl(), &d.份数按钮[0]);
        }
        forms::testing::typeAsTheSystemDoes(w, c.key);
        EXPECT_FALSE(d.份数选窗.isShowing());
        EXPECT_EQ(d.列印份数.Text(), "3");
        EXPECT_TRUE(forms::testing::focusShownInFront(w)) << "the pop-up closed";
        EXPECT_EQ(w.ActiveControl(), &d.上下距离) << forms::testing::describeControl(w.ActiveControl());
        forms::unloadAllForms();
        forms::testing::settle();
    }
}

// With a label chosen, Tab goes on from the label panel's size box to what
// shows, never to the boxes that only hold the chosen label and its style
// out of sight below the bar; each stop shows its focus in front.
TEST_P(BothHosts, TabFromTheLabelsSizeBoxStopsOnlyWhereTheFocusShows) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        LayoutDesigner& d = open();
        forms::Form& w = *d.大小.ParentForm();
        forms::testing::activateWindow(w);
        addLabel(d);
        ASSERT_TRUE(d.大小.isShowing());
        d.大小.SetFocus();
        for (int press = 0; press < 30; ++press) {
            forms::testing::pressTab(w);
            SCOPED_TRACE("Tab " + std::to_string(press + 1) + " to " +
                         forms::testing::describeControl(w.ActiveControl()));
            // The casts bring a text box and check boxes to one pointer type, which the braced
            // list needs. These boxes keep the chosen label and its style while lying out of
            // sight, so a stop on one of them would make the focus vanish for the user.
            for (const forms::Control* held : {static_cast<const forms::Control*>(&d.点选),
                                               static_cast<const forms::Control*>(&d.粗体),
                                               static_cast<const forms::Control*>(&d.斜体),
                                               static_cast<const forms::Control*>(&d.底线)})
                ASSERT_NE(w.ActiveControl(), held);
            ASSERT_TRUE(forms::testing::focusShownInFront(w));
        }
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

// ---- Adding a label, and the paper-size pop-out ----

// Right after ＋增加 the new label's text box takes the keys: what is
// typed at once becomes the label's text, none of it lost in the font box.
TEST_P(BothHosts, TextTypedRightAfterAddingALabelBecomesItsCaption) {
    LayoutDesigner& d = open();
    forms::Form& w = *d.文字输入区.ParentForm();
    forms::testing::activateWindow(w);
    forms::testing::clickPictureButton(d.列印功能区[10]);
    ASSERT_TRUE(d.文字选窗.isShowing());
    const int added = d.labelCount - 1;
    EXPECT_EQ(w.ActiveControl(), &d.文字输入区) << forms::testing::describeControl(w.ActiveControl());
    forms::testing::typeAsTheSystemDoes(w, "abc");
    // The new label arrives with its default caption in the box, yet the text is exactly what was
    // typed. The focus must therefore come with the old text ready to be replaced, not with the
    // caret behind it.
    EXPECT_EQ(d.文字输入区.Text(), "abc");
    EXPECT_EQ(d.标签文字[added].Caption(), "abc");
    EXPECT_TRUE(forms::testing::focusShownInFront(w));
}

// A label added while the sheet is scrolled lands in the part of the sheet
// that shows, 120 twips in from that part's corner, where the person can
// see and drag it; a deleted label shown again by the add tool too.
TEST_P(BothHosts, ANewLabelLandsInThePartOfTheSheetThatShows) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        LayoutDesigner& d = open();
        forms::Label& first = addLabel(d);
        EXPECT_EQ(first.Left(), 120);
        EXPECT_EQ(first.Top(), 120);
        EXPECT_TRUE(forms::testing::frontmostAtCentre(first));
        ASSERT_TRUE(d.卷轴上下.Visible());
        forms::testing::dragThumb(d.卷轴上下, d.卷轴上下.Max());
        if (d.卷轴左右.Visible()) forms::testing::dragThumb(d.卷轴左右, d.卷轴左右.Max());
        ASSERT_FALSE(forms::testing::frontmostAtCentre(first)) << "scrolled out of sight";
        forms::Label& second = addLabel(d);
        EXPECT_TRUE(forms::testing::frontmostAtCentre(second)) << second.Left() << ", " << second.Top();
        // Deleted, dragged off, and shown again by the next add.
        mouseDown(second);
        mouseUp(second);
        mouseDown(d.列印功能区[11]);
        ASSERT_FALSE(second.Visible());
        // The hidden label is put back at 120, 120, which is now scrolled out of sight. If the add
        // tool showed the slot again without giving it a new place, the label would be visible by
        // its flag but not in front anywhere on the screen.
        second.Move(120, 120);
        const int count = d.labelCount;
        mouseDown(d.列印功能区[10]);
        ASSERT_EQ(d.labelCount, count) << "the deleted slot is taken again";
        EXPECT_TRUE(second.Visible());
        EXPECT_TRUE(forms::testing::frontmostAtCentre(second)) << second.Left() << ", " << second.Top();
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

// The paper-size pop-out leaves the copies tool beside it free to press,
// shows each of its papers whole, and closes when 大小 is pressed again.
TEST_P(BothHosts, TheSizeToolOpensAPanelOffTheCopiesToolAndClosesItWhenPressedAgain) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        LayoutDesigner& d = open();
        forms::Image& sizeTool = d.列印功能区[2];
        mouseMove(sizeTool);
        mouseDown(sizeTool);
        for (int tick = 0; tick < 100 && d.功能滑出.Enabled(); ++tick) d.功能滑出.fire();
        ASSERT_TRUE(d.大小选窗.isShowing());
        for (int paper : d.纸张大小.indices())
            EXPECT_TRUE(forms::testing::frontmostAtCentre(d.纸张大小[paper])) << d.纸张大小[paper].Caption();
        EXPECT_TRUE(forms::testing::frontmostAtCentre(d.列印功能区[3])) << "份数 is covered";
        EXPECT_TRUE(forms::testing::frontmostAtCentre(sizeTool));
        // Choosing a paper leaves the pop-out open, so the following press on the tool meets an
        // open panel and has to close it rather than start the slide again; the stopped timer
        // confirms that. The third press opens it once more with the chosen paper still ticked.
        click(d.纸张大小[1]);
        EXPECT_TRUE(d.大小选窗.isShowing());
        mouseMove(sizeTool);
        mouseDown(sizeTool);
        EXPECT_FALSE(d.大小选窗.isShowing()) << "pressed again";
        EXPECT_FALSE(d.功能滑出.Enabled());
        mouseDown(sizeTool);
        for (int tick = 0; tick < 100 && d.功能滑出.Enabled(); ++tick) d.功能滑出.fire();
        EXPECT_TRUE(d.大小选窗.isShowing()) << "and once more opens it";
        EXPECT_TRUE(d.纸张大小[1].Value());
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

}  // namespace
}  // namespace tallyro
