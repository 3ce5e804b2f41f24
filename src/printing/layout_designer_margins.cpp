// The table's place and spacing: the three gap boxes, the pointer that
// sets the bottom line of the printable area (and the length of dot-matrix
// paper), and the handle dragged to where the table starts.
#include "printing/layout_designer.h"

#include <algorithm>

#include "printing/paper_sheet.h"

namespace tallyro {

namespace {

constexpr forms::Color kGapBack = forms::rgb(234, 242, 251);
constexpr forms::Color kGapHover = forms::rgb(254, 209, 72);
// The line lies this far below the pointer's top while it is dragged.
constexpr double kLineBelowPointerTop = 195;
// Dot-matrix paper ends this far below the line.
constexpr double kPaperBelowLine = 240;
constexpr double kLongestDotMatrixPaper = 32000;

bool passesUnchanged(int keyAscii) { return keyAscii == 13 || keyAscii == 8 || keyAscii == 9 || keyAscii == 27; }

}  // namespace

void LayoutDesigner::wireMargins() {
    forms::TextBox* gaps[3] = {&标题距离, &上下距离, &左右距离};
    const char* const names[3] = {"间距", "距离", "宽度"};
    for (int k = 0; k < 3; ++k) gaps[k]->setFigureBound(FigureBound::whole16(), names[k]);
    for (forms::TextBox* box : gaps) {
        box->setMaxLength(3);
        box->setBackColor(kGapBack);
        box->MouseMove = [this, box](int, int, double, double) { gapBox_MouseMove(*box); };
        box->GotFocus = [box] { box->selectAll(); };
        box->KeyDown = [box](int&, int) { box->setTag(box->Text()); };
        box->KeyPress = [this, box](int& keyAscii) { gapBox_KeyPress(*box, keyAscii); };
        box->KeyUp = [this, box](int&, int) { gapBox_KeyUp(*box); };
    }
    指标.MouseDown = [this](int b, int s, double x, double y) { 指标_MouseDown(b, s, x, y); };
    指标.MouseMove = [this](int b, int s, double x, double y) { 指标_MouseMove(b, s, x, y); };
    指标.MouseUp = [this](int b, int s, double x, double y) { 指标_MouseUp(b, s, x, y); };
    列印位置.MouseDown = [this](int b, int s, double x, double y) { 列印位置_MouseDown(b, s, x, y); };
    列印位置.MouseMove = [this](int b, int s, double x, double y) { 列印位置_MouseMove(b, s, x, y); };
    列印位置.MouseUp = [this](int b, int s, double x, double y) { 列印位置_MouseUp(b, s, x, y); };
}

// ---- Gap boxes ----

void LayoutDesigner::gapBox_MouseMove(forms::TextBox& box) {
    for (forms::TextBox* gap : {&标题距离, &上下距离, &左右距离}) gap->setBackColor(gap == &box ? kGapHover : kGapBack);
}

// Digits only.  The title and column gaps never start from an empty box:
// it is given "0", selected, so that the digit typed replaces it.
void LayoutDesigner::gapBox_KeyPress(forms::TextBox& box, int& keyAscii) {
    if (passesUnchanged(keyAscii)) return;
    if (keyAscii < '0' || keyAscii > '9') {
        keyAscii = 0;
        return;
    }
    if (&box != &上下距离 && box.Text().empty()) box.setTextSelected("0");
}

// An emptied box is put back to "0", selected: the digit typed next replaces it.
void LayoutDesigner::gapBox_KeyUp(forms::TextBox& box) {
    if (box.Text().empty()) box.setTextSelected("0");
    if (box.Text() != box.Tag()) 列印预览();
}

// ---- The pointer ----

void LayoutDesigner::指标_MouseDown(int, int, double x, double y) {
    点选.setText("");
    dragStartX = x;
    dragStartY = y;
}

void LayoutDesigner::指标_MouseMove(int button, int, double, double y) {
    if (button != forms::kLeftButton) return;
    指标.setTop(draggedPointerTop(指标.Top() + y - dragStartY, 列印范围.Height(), 指标.Height()));
    const double lineY = 指标.Top() - 列印纸张.Top() + kLineBelowPointerTop;
    列印底线.setPoints(列印底线.X1(), lineY, 列印底线.X2(), lineY);
}

void LayoutDesigner::指标_MouseUp(int, int, double, double) {
    if (纸张大小[kDotMatrixPaper].Value())
        列印纸张.setHeight(std::min(列印底线.Y1() + kPaperBelowLine, kLongestDotMatrixPaper));
    列印预览();
}

// ---- The table handle ----

void LayoutDesigner::列印位置_MouseDown(int, int, double x, double y) {
    显示设定窗.setVisible(false);
    点选.setText("");
    dragStartX = x;
    dragStartY = y;
}

void LayoutDesigner::列印位置_MouseMove(int button, int, double x, double y) {
    setHint(policy_.handleHint);
    if (button != forms::kLeftButton) return;
    if (policy_.dragRestartsPaging) policy_.dragRestartsPaging();
    const SheetPlace place = clampedHandlePlace(
        {列印位置.Left() + x - dragStartX, 列印位置.Top() + y - dragStartY}, {列印位置.Width(), 列印位置.Height()},
        {列印纸张.Width(), 列印纸张.Height()});
    列印位置.Move(place.left, place.top);
}

void LayoutDesigner::列印位置_MouseUp(int button, int, double, double) {
    if (!policy_.hasColumnPanel || button != forms::kRightButton) {
        列印预览();
        return;
    }
    // Wholly within the part of the viewport in view, below the settings bar.
    const SheetPlace place = columnPanelPlace(
        {列印位置.Left() + 列印纸张.Left(), 列印位置.Top() + 列印纸张.Top()}, {列印位置.Width(), 列印位置.Height()},
        {显示设定窗.Width(), 显示设定窗.Height()}, {barHeightWhenShown(), shownWidth(), shownHeight()});
    显示设定窗.Move(place.left, place.top);
    显示设定窗.setVisible(true);
    显示设定窗.ZOrder(0);
}

}  // namespace tallyro
