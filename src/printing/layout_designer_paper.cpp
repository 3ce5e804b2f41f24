// The designer's paper and canvas: the sheet sized to the paper and placed
// in the viewport, its bottom line and pointer, the scroll bars, the slide
// of the settings bar's pop-out panels and the mouse-over resets.
#include "printing/layout_designer.h"

#include <algorithm>

#include "platform/number.h"
#include "printing/paper_sheet.h"

namespace tallyro {

using forms::rgb;
using forms::图库;

namespace {

constexpr double kRoomBelowWindow = 45;
constexpr double kViewportRightRoom = 240;
// The scroll bars' reach: the sheet may overhang this much before a bar
// scrolls it.
constexpr double kVerticalMargin = 840;
constexpr double kHorizontalMargin = 720;
// After a vertical scroll the pointer sits this far above the line.
constexpr double kPointerAboveLineScrolled = 195;

int chosenIndex(const forms::ControlArray<forms::OptionButton>& options) {
    for (int index : options.indices())
        if (options[index].Value()) return index;
    return -1;
}

}  // namespace

// ---- The sheet ----

void LayoutDesigner::纸张调整() {
    if (policy_.hostLoading && policy_.hostLoading()) return;
    列印纸张.setVisible(false);
    卷轴上下.setVisible(false);
    卷轴左右.setVisible(false);
    if (policy_.viewportFollowsWindow) {
        列印范围.setHeight(host_.Height() - (hintBox_->Height() + 列印范围.Top()) - kRoomBelowWindow);
        列印范围.setWidth(host_.Width() - kViewportRightRoom);
    }
    列印范围.setVisible(true);
    列印范围.ZOrder(0);
    sizeSheet();
    const bool dotMatrix = 纸张大小.exists(kDotMatrixPaper) && 纸张大小[kDotMatrixPaper].Value();
    const SheetPlace place = placeDesignerSheet({列印纸张.Width(), 列印纸张.Height()}, 列印范围.Width(),
                                                列印范围.Height(), dotMatrix, barHeightWhenShown());
    列印纸张.Move(place.left, place.top);
    placeBottomMarks();
    列印纸张.setVisible(true);
    卷轴状态();
    列印预览();
    if (纸张设定窗.Visible()) 纸张设定窗.ZOrder(0);
}

// Dot-matrix paper is only upright: choosing it in landscape turns the
// paper first (that choice runs the whole paper step once more).
void LayoutDesigner::sizeSheet() {
    const int paper = chosenIndex(纸张大小);
    if (paper == kDotMatrixPaper && 列印方向[1].Value()) 列印方向[0].setValue(true);
    PaperTwips size;
    if (designerSheetSize(paper, chosenIndex(列印方向), 列印纸张.Tag(), size)) {
        列印纸张.setWidth(size.width);
        列印纸张.setHeight(size.height);
    }
}

int LayoutDesigner::printerPaper() const { return printerPaperOf(chosenIndex(纸张大小)); }

int LayoutDesigner::printerOrientation() const { return 列印方向[1].Value() ? forms::kLandscape : forms::kPortrait; }

// The line is shown in portrait only, but always takes its place for the
// sheet as it is, so that the page end of a landscape sheet lies on it.
void LayoutDesigner::placeBottomMarks() {
    列印底线.setVisible(false);
    指标.setVisible(false);
    const bool dotMatrix = 纸张大小[kDotMatrixPaper].Value();
    const double lineY = bottomLineY(列印纸张.Height(), dotMatrix);
    列印底线.setPoints(列印底线.X1(), lineY, 列印纸张.Width(), lineY);
    if (!列印方向[0].Value()) return;
    const SheetPlace pointer = pointerPlace(lineY, 列印纸张.Left(), 列印纸张.Top());
    指标.Move(pointer.left, pointer.top);
    列印底线.setVisible(true);
    指标.setVisible(true);
}

// Beside the viewport, so that it leaves the host's title buttons free;
// under the settings bar where the window is too narrow for the bar beside
// it, so that it covers none of the bar's tools.  A viewport the bar
// narrows then reaches under the bar, so that it shows the settings bar whole.
void LayoutDesigner::placeVerticalBar() {
    const bool underTheBar =
        纸张设定窗.Visible() && 列印范围.Left() + 纸张设定窗.Left() + 纸张设定窗.Width() > 卷轴上下.Left();
    const double top = 列印范围.Top() + (underTheBar ? 纸张设定窗.Top() + 纸张设定窗.Height() : 0);
    卷轴上下.setTop(top);
    卷轴上下.setHeight(hintBox_->Top() - kRoomBelowWindow - top);
    if (policy_.barsNarrowViewport)
        列印范围.setWidth(卷轴上下.Left() - 列印范围.Left() + (underTheBar ? 卷轴上下.Width() : 0));
}

// The vertical bar's reach is set last, once the horizontal bar is known:
// scrolled to its end, the sheet's foot with the pointer shows above the
// horizontal bar and the hint box, the sheet starting below the settings
// bar.
void LayoutDesigner::卷轴状态() {
    const double hintTop = hintBox_->Top();
    if (列印纸张.Top() + 列印纸张.Height() > 列印范围.Height()) {
        卷轴上下.setLeft(host_.Width() - 卷轴上下.Width() - kRoomBelowWindow);
        placeVerticalBar();
        卷轴上下.setVisible(true);
        卷轴上下.ZOrder(0);
    } else {
        卷轴上下.setVisible(false);
    }
    const double width = shownWidth();
    if (列印纸张.Left() + 列印纸张.Width() > width) {
        卷轴左右.setTop(hintTop - 卷轴左右.Height());
        卷轴左右.setWidth(卷轴上下.Left() - kRoomBelowWindow);
        if (policy_.barsNarrowViewport) 列印范围.setHeight(列印范围.Height() - 卷轴左右.Height());
        卷轴左右.setVisible(true);
        卷轴左右.ZOrder(0);
        卷轴左右.setMax(paperScrollMaximum(列印纸张.Width() + kHorizontalMargin - width));
    } else {
        卷轴左右.setVisible(false);
    }
    setVerticalReach();
}

void LayoutDesigner::setVerticalReach() {
    if (!卷轴上下.Visible()) return;
    卷轴上下.setMax(paperScrollMaximum(barHeightWhenShown() + 列印纸张.Height() + kVerticalMargin - shownHeight()));
}

// The part of the viewport the vertical bar leaves in view.
double LayoutDesigner::shownWidth() const {
    if (!卷轴上下.Visible()) return 列印范围.Width();
    return std::min(列印范围.Width(), 卷轴上下.Left() - 列印范围.Left());
}

// The part of the viewport above the horizontal bar and the hint box.
double LayoutDesigner::shownHeight() const {
    double height = std::min(列印范围.Height(), hintBox_->Top() - 列印范围.Top());
    if (卷轴左右.Visible()) height = std::min(height, 卷轴左右.Top() - 列印范围.Top());
    return height;
}

void LayoutDesigner::纸张大小_Click(int) { 纸张调整(); }

void LayoutDesigner::列印方向_Click(int) { 纸张调整(); }

// ---- Scrolling ----

void LayoutDesigner::卷轴上下_Change() {
    const bool moves = 列印纸张.Visible() && (policy_.scrollsWithoutSettingsBar || 纸张设定窗.Visible());
    if (moves) 列印纸张.setTop(scrolledSheetOffset(卷轴上下.Value()) + barHeightWhenShown());
    指标.setTop(列印底线.Y1() + 列印纸张.Top() - kPointerAboveLineScrolled);
}

void LayoutDesigner::卷轴左右_Change() {
    if (列印纸张.Visible()) 列印纸张.setLeft(scrolledSheetOffset(卷轴左右.Value()));
}

// ---- The pop-out panels' slide ----

forms::PictureBox* LayoutDesigner::slidingPanel(int tag) {
    switch (tag) {
        case 1: return &纸张选窗;
        case 2: return &大小选窗;
        case 3: return &份数选窗;
        case 4: return &储存选窗;
        case 5: return &读取选窗;
        default: return nullptr;
    }
}

void LayoutDesigner::功能滑出_Timer() {
    const int tag = static_cast<int>(numberOf(功能滑出.Tag()));
    forms::PictureBox* panel = slidingPanel(tag);
    if (!panel) return;
    const bool grows = tag >= 4;
    const forms::Image& tool = 列印功能区[grows ? 4 : tag];
    // The paper sizes go left, over the orientation tool; the others right.
    const double end = tag == 2 ? 列印功能区[1].Left() : tool.Left() + tool.Width();
    const auto step = slideStep(tag, grows ? panel->Height() : panel->Left(), end);
    if (!step) return;
    if (grows) panel->setHeight(step->value);
    else panel->setLeft(step->value);
    if (step->arrived) 功能滑出.setEnabled(false);
}

// ---- Mouse-over resets ----

void LayoutDesigner::纸张设定窗_MouseMove(int, int, double, double) {
    文字输入区.setBackColor(rgb(234, 242, 251));
    无效区.setVisible(false);
    功能滑出.setEnabled(false);
    功能滑出.setTag("0");
    for (int tool : 列印功能区.indices())
        if (tool <= 11 || tool == 15) 列印功能区[tool].setPicture(forms::Picture());
    showSizeUsed();
    for (forms::PictureBox* panel : {&纸张选窗, &大小选窗, &份数选窗, &储存选窗, &读取选窗})
        panel->setVisible(false);
    for (forms::TextBox* gap : {&标题距离, &上下距离, &左右距离}) gap->setBackColor(rgb(234, 242, 251));
    色彩选项.setVisible(false);
    setHint("");
}

void LayoutDesigner::clearUnchosenOrientationPicture() {
    纸张选图[列印方向[0].Value() ? 1 : 0].setPicture(forms::Picture());
}

void LayoutDesigner::纸张选窗_MouseMove(int, int, double, double) { clearUnchosenOrientationPicture(); }

void LayoutDesigner::纸张选图_MouseMove(int index, int, int, double, double) {
    纸张选图[index].setPicture(图库::picture(index == 0 ? "直向图" : "横向图"));
}

void LayoutDesigner::纸张选图_MouseDown(int index, int, int, double, double) {
    列印方向[index].setValue(true);
    clearUnchosenOrientationPicture();
}

void LayoutDesigner::列印范围_MouseMove(int, int, double, double) { 色彩选项.setVisible(false); }

void LayoutDesigner::列印纸张_MouseMove(int, int, double, double) {
    if (!hintLine_->Caption().empty()) setHint("");
    色彩选项.setVisible(false);
}

void LayoutDesigner::列印纸张_MouseDown(int, int, double, double) { 点选.setText(""); }

}  // namespace tallyro
