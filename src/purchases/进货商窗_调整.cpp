// The splitter bars between and under the monthly and records panels: a
// drag with the left button resizes the panels and what they hold, a
// release keeps the four bar positions in the settings, and the window's
// load puts them back.
#include "purchases/进货商窗.h"

#include "purchases/panel_splitters.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

constexpr double kCornerSize = 90;
constexpr double kPanelInset = 240;      // panel edge to what it holds
constexpr double kClipTopRoom = 600;     // a panel's height less its clip area's or list's
constexpr double kScrollBarInset = 375;  // a panel's right or bottom edge to its scroll bar

bool leftButtonAlone(int button) { return button == forms::kLeftButton; }

float f(double value) { return static_cast<float>(value); }

void placeCorners(forms::ControlArray<forms::Image>& corners, const forms::Control& panel) {
    for (int k : {2, 4}) corners[k].setLeft(panel.Width() - corners[k].Width());
    for (int k : {3, 4}) corners[k].setTop(panel.Height() - corners[k].Height());
}

}  // namespace

void 进货商窗::createSplitterPieces() {
    for (auto* corners : {&圆角B, &圆角A}) {
        for (int k = 2; k <= 4; ++k) {
            forms::Image& piece = corners->add(k);
            piece.setStretch(true);
            piece.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), forms::rgb(0, 29, 160)));
            piece.Move(0, 0, kCornerSize, kCornerSize);
        }
    }
    placeCorners(圆角B, 每月货窗);
    placeCorners(圆角A, 查档案区);

    宽调整A.MouseDown = [this](int b, int s, double x, double y) { 宽调整A_MouseDown(b, s, x, y); };
    宽调整B.MouseDown = [this](int b, int s, double x, double y) { 宽调整B_MouseDown(b, s, x, y); };
    高调整A.MouseDown = [this](int b, int s, double x, double y) { 高调整A_MouseDown(b, s, x, y); };
    高调整B.MouseDown = [this](int b, int s, double x, double y) { 高调整B_MouseDown(b, s, x, y); };
    宽调整A.MouseMove = [this](int b, int s, double x, double y) { 宽调整A_MouseMove(b, s, x, y); };
    宽调整B.MouseMove = [this](int b, int s, double x, double y) { 宽调整B_MouseMove(b, s, x, y); };
    高调整A.MouseMove = [this](int b, int s, double x, double y) { 高调整A_MouseMove(b, s, x, y); };
    高调整B.MouseMove = [this](int b, int s, double x, double y) { 高调整B_MouseMove(b, s, x, y); };
    宽调整A.MouseUp = [this](int b, int s, double x, double y) { 宽调整A_MouseUp(b, s, x, y); };
    宽调整B.MouseUp = [this](int b, int s, double x, double y) { 宽调整B_MouseUp(b, s, x, y); };
    高调整A.MouseUp = [this](int b, int s, double x, double y) { 高调整A_MouseUp(b, s, x, y); };
    高调整B.MouseUp = [this](int b, int s, double x, double y) { 高调整B_MouseUp(b, s, x, y); };
}

// ---- What follows a bar ----

// The monthly panel ends where 宽调整A begins.
void 进货商窗::followMonthlyWidth() {
    每月货窗.setWidth(宽调整A.Left() - 240);
    高调整A.setWidth(每月货窗.Width() - kPanelInset);
    月限制区.setWidth(每月货窗.Width() - kPanelInset);
    placeCorners(圆角B, 每月货窗);
}

// The records panel follows 宽调整A with its width, 宽调整B its right edge.
void 进货商窗::followRecordsLeft() {
    查档案区.setLeft(宽调整A.Left() + 宽调整A.Width());
    宽调整B.setLeft(查档案区.Left() + 查档案区.Width());
    高调整B.setLeft(查档案区.Left() + 120);
}

void 进货商窗::followRecordsWidth() {
    查档案区.setWidth(宽调整B.Left() - 查档案区.Left());
    高调整B.setWidth(查档案区.Width() - kPanelInset);
    进货清单.setWidth(查档案区.Width() - kPanelInset);
    placeCorners(圆角A, 查档案区);
}

void 进货商窗::followMonthlyHeight() {
    每月货窗.setHeight(高调整A.Top() - 每月货窗.Top());
    宽调整A.setHeight(每月货窗.Height());
    月限制区.setHeight(每月货窗.Height() - kClipTopRoom);
    placeCorners(圆角B, 每月货窗);
}

void 进货商窗::followRecordsHeight() {
    查档案区.setHeight(高调整B.Top() - 查档案区.Top());
    宽调整B.setHeight(查档案区.Height());
    placeCorners(圆角A, 查档案区);
}

// ---- Restore at load ----

// Each stored position is applied only beyond its bar's design place, and
// the bars are then kept inside the window: a layout dragged out on a larger
// window is fitted into this one.  Run again once the window is maximised,
// it brings back what the smaller window had to leave out.
void 进货商窗::restoreSplitterPositions() {
    const auto positions = parseSplitterLayout(settings[settingsElement::purchaseWindowLayout]);
    if (!positions) return;
    const auto [monthlyTop, recordsTop, middleLeft, rightLeft] = *positions;
    if (monthlyTop > kHeightBarDesignTop) {
        高调整A.setTop(monthlyTop);
        followMonthlyHeight();
    }
    if (recordsTop > kHeightBarDesignTop) {
        高调整B.setTop(recordsTop);
        followRecordsHeight();
        进货清单.setHeight(查档案区.Height() - kClipTopRoom);
    }
    if (middleLeft > kWidthBarADesignLeft) {
        宽调整A.setLeft(middleLeft);
        followMonthlyWidth();
        followRecordsLeft();
    }
    if (rightLeft > kWidthBarBDesignLeft) {
        宽调整B.setLeft(rightLeft);
        followRecordsWidth();
    }
    keepBarsInside();
    refitMonthlyTable();
}

void 进货商窗::keepBarsInside() {
    const std::array<float, 4> now{f(高调整A.Top()), f(高调整B.Top()), f(宽调整A.Left()), f(宽调整B.Left())};
    const std::array<float, 4> inside =
        barsInsideWindow(now, f(宽调整B.Width()), f(高调整A.Height()), f(Width()), f(Height()));
    if (inside == now) return;
    const auto [monthlyTop, recordsTop, middleLeft, rightLeft] = inside;
    高调整A.setTop(monthlyTop);
    followMonthlyHeight();
    高调整B.setTop(recordsTop);
    followRecordsHeight();
    进货清单.setHeight(查档案区.Height() - kClipTopRoom);
    宽调整A.setLeft(middleLeft);
    followMonthlyWidth();
    followRecordsLeft();
    宽调整B.setLeft(rightLeft);
    followRecordsWidth();
}

// The monthly table was drawn for the panel's size before: its scroll bars
// take their places and ranges for the new size.
void 进货商窗::refitMonthlyTable() {
    if (monthlySupplierCount > 0) fitMonthlyScrollBars();
}

// ---- Dragging ----

void 进货商窗::宽调整A_MouseDown(int, int, double x, double) { dragStartX = f(x); }
void 进货商窗::宽调整B_MouseDown(int, int, double x, double) { dragStartX = f(x); }
void 进货商窗::高调整A_MouseDown(int, int, double, double y) { dragStartY = f(y); }
void 进货商窗::高调整B_MouseDown(int, int, double, double y) { dragStartY = f(y); }

void 进货商窗::宽调整A_MouseMove(int button, int, double x, double) {
    if (!leftButtonAlone(button)) return;
    const float W = f(Width());
    if (!widthMoveAllowed(f(每月货窗.Width()), kMonthlyPanelDesignWidth,
                          f(查档案区.Left() + 查档案区.Width()) + kRightBarRoom, W, dragStartX, f(x)))
        return;
    const float left = f(宽调整A.Left()) + f(x) - dragStartX;
    宽调整A.setLeft(clampMiddleBarLeft(left, f(宽调整A.Width()), f(查档案区.Width()), W));
    followMonthlyWidth();
    月左右卷轴.setWidth(月限制区.Width());
    if (月左右卷轴.Width() > 月进货表.Width()) 月左右卷轴.setVisible(false);
    月上下卷轴.setLeft(每月货窗.Width() - kScrollBarInset);
    refitMonthlyTable();
    followRecordsLeft();
}

void 进货商窗::宽调整B_MouseMove(int button, int, double x, double) {
    if (!leftButtonAlone(button)) return;
    const float W = f(Width());
    if (!widthMoveAllowed(f(查档案区.Width()), kRecordsPanelDesignWidth,
                          f(查档案区.Left() + 查档案区.Width()) + kRightBarRoom, W, dragStartX, f(x)))
        return;
    float left = f(宽调整B.Left()) + f(x) - dragStartX;
    if (left + f(宽调整B.Width()) > W) left = W - f(宽调整B.Width());
    if (left - f(查档案区.Left()) < kRecordsPanelDesignWidth) left = f(查档案区.Left()) + kRecordsPanelDesignWidth;
    宽调整B.setLeft(left);
    followRecordsWidth();
}

void 进货商窗::高调整A_MouseMove(int button, int, double, double y) {
    if (!leftButtonAlone(button)) return;
    高调整A.setTop(clampHeightBarTop(f(高调整A.Top()) + f(y) - dragStartY, f(高调整A.Height()), f(Height())));
    followMonthlyHeight();
    月上下卷轴.setHeight(月限制区.Height());
    if (月上下卷轴.Height() > 月进货表.Height()) 月上下卷轴.setVisible(false);
    月左右卷轴.setTop(每月货窗.Height() - kScrollBarInset);
    refitMonthlyTable();
}

void 进货商窗::高调整B_MouseMove(int button, int, double, double y) {
    if (!leftButtonAlone(button)) return;
    高调整B.setTop(clampHeightBarTop(f(高调整B.Top()) + f(y) - dragStartY, f(高调整B.Height()), f(Height())));
    followRecordsHeight();
}

// ---- Release ----

void 进货商窗::宽调整A_MouseUp(int, int, double, double) { saveSplitterPositions(); }
void 进货商窗::宽调整B_MouseUp(int, int, double, double) { saveSplitterPositions(); }
void 进货商窗::高调整A_MouseUp(int, int, double, double) { saveSplitterPositions(); }

void 进货商窗::高调整B_MouseUp(int, int, double, double) {
    进货清单.setHeight(查档案区.Height() - kClipTopRoom);
    saveSplitterPositions();
}

void 进货商窗::saveSplitterPositions() {
    settings[settingsElement::purchaseWindowLayout] = splitterLayoutText(
        {f(高调整A.Top()), f(高调整B.Top()), f(宽调整A.Left()), f(宽调整B.Left())});
    储存设定资料();
}

}  // namespace tallyro
